/* Reading the unit before initialization evaluates the dependent values:
 * the dependent start values follow a changed parameter, and a reset gives
 * the start values back. The dependent-parameter pieces that are not built
 * into this unit yet are replaced by pieces that compute nothing. */
#include <gtest/gtest.h>

#include "vehicle_unit.h"
#include "zolmar5_model.h"

namespace {

int nothing(qel_t*) { return 0; }

class DependentValuesRead : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < N_dependent_parameter_pieces; ++i) {
            saved[i] = model_init_eval_dependent_parameters_pieces[i];
            if (i < 17) model_init_eval_dependent_parameters_pieces[i] = nothing;
        }
    }
    void TearDown() override {
        for (int i = 0; i < N_dependent_parameter_pieces; ++i) {
            model_init_eval_dependent_parameters_pieces[i] = saved[i];
        }
    }
    model_piece_t saved[N_dependent_parameter_pieces];
};

TEST_F(DependentValuesRead, FollowAChangedParameterAndComeBackAfterReset) {
    vehicle_test::VehicleUnit unit;
    ASSERT_NE(unit.c, nullptr) << vehicle_test::messages();
    /* wheel 1's further initial parameter starts at independent parameter 4653 */
    const fmi2ValueReference parameter = 4653, start_value = 21465;
    fmi2Real value = -1;
    ASSERT_EQ(fmi2_get_real(unit.c, &start_value, 1, &value), fmi2OK) << vehicle_test::messages();
    EXPECT_EQ(value, 0.0);
    const fmi2Real changed = 1.25;
    ASSERT_EQ(fmi2_set_real(unit.c, &parameter, 1, &changed), fmi2OK);
    ASSERT_EQ(fmi2_get_real(unit.c, &start_value, 1, &value), fmi2OK);
    EXPECT_EQ(value, 1.25);

    const fmi2ValueReference count = 268473296, flag = 536908784,
                             road = (3u << 28) | 187; /* the road file */
    fmi2Integer i = -1;
    fmi2Boolean b = -1;
    fmi2String s = nullptr;
    EXPECT_EQ(fmi2_get_integer(unit.c, &count, 1, &i), fmi2OK);
    EXPECT_EQ(fmi2_get_boolean(unit.c, &flag, 1, &b), fmi2OK);
    EXPECT_EQ(fmi2_get_string(unit.c, &road, 1, &s), fmi2OK);

    ASSERT_EQ(fmi2_reset(unit.c), fmi2OK) << vehicle_test::messages();
    ASSERT_EQ(fmi2_get_real(unit.c, &start_value, 1, &value), fmi2OK);
    EXPECT_EQ(value, 0.0);
}

}  // namespace
