/* fmi2GetDirectionalDerivative on units: answered by a model that
 * propagates directional derivatives, refused by the vehicle model and the
 * small test models, which have none (their descriptions say
 * providesDirectionalDerivative="false"). */
#include <gtest/gtest.h>

#include <string>

#include "Zolmar5_model.h"
#include "bouncing_ball_layout.h"
#include "decay_layout.h"
#include "importer.h"
#include "oscillator_layout.h"
#include "stateless.h"

namespace qel_test {
namespace {

TEST(UnitDirectionalDerivative, ModelWithDerivativesAnswersThroughTheUnit) {
    Importer importer(QEL_UNIT_OSCILLATOR);
    const UnitFunctions& f = importer.fmi();
    fmi2Component c = importer.instantiate("05c111a7000000000000000000000001", "file:///tmp/r");
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(f.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2True, 1.0), fmi2OK);
    ASSERT_EQ(f.EnterInitializationMode(c), fmi2OK);
    ASSERT_EQ(f.ExitInitializationMode(c), fmi2OK);
    const fmi2ValueReference known[] = {OS_X1, OS_FORCE};
    const fmi2ValueReference unknown[] = {OS_DER_X2, OS_DER_X1, OS_Y};
    const double seeds[] = {1.0, 2.0};
    double result[3] = {-9, -9, -9};
    ASSERT_EQ(f.GetDirectionalDerivative(c, unknown, 3, known, 2, seeds, result), fmi2OK);
    EXPECT_DOUBLE_EQ(result[0], -4.0 + 2.0 + (2.0 / 3) / 100);
    EXPECT_EQ(result[1], 0.0);
    EXPECT_DOUBLE_EQ(result[2], 2.0 / 3);
    f.FreeInstance(c);
}

TEST(UnitDirectionalDerivative, VehicleUnitRefusesInsteadOfAnsweringZeros) {
    Importer importer(QEL_UNIT_ZOLMAR5);
    const std::string resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    fmi2Component c = importer.instantiate(Zolmar5_guid, resources, "car");
    ASSERT_NE(c, nullptr) << importer.log();
    const fmi2ValueReference known[] = {0};
    const fmi2ValueReference unknown[] = {1};
    const double seeds[] = {1.0};
    double result[1] = {-9};
    EXPECT_EQ(importer.fmi().GetDirectionalDerivative(c, unknown, 1, known, 1, seeds, result),
              fmi2Error);
    EXPECT_EQ(result[0], -9);
    EXPECT_TRUE(importer.logged("provides no directional derivatives")) << importer.log();
    importer.fmi().FreeInstance(c);
}

/* A unit without directional derivatives refuses the request, after
 * initialization as before it, and leaves the result as it was: the
 * derivatives asked for are not zero (der(x) of the decay by x is -1, y of
 * the stateless model by u is 3), so an answer of zeros would be wrong. */
TEST(UnitDirectionalDerivative, TestUnitsWithoutDerivativesRefuseInsteadOfAnsweringZeros) {
    const struct {
        const char* unit;
        const char* token;
        fmi2ValueReference known, unknown;
    } cases[] = {
        {QEL_UNIT_DECAY, "d3ca70000000000000000000000000d1", DC_X, DC_DER_X},
        {QEL_UNIT_BOUNCING_BALL, "0123456789abcdef0123456789abcdef", BB_V, BB_DER_H},
        {QEL_UNIT_STATELESS, "5a7e1e5500000000000000000000005a", SL_U, SL_Y},
    };
    for (const auto& k : cases) {
        for (int initialized = 0; initialized < 2; ++initialized) {
            SCOPED_TRACE(std::string(k.unit) + (initialized ? " initialized" : " instantiated"));
            Importer importer(k.unit);
            const UnitFunctions& f = importer.fmi();
            fmi2Component c = importer.instantiate(k.token, "file:///tmp/r");
            ASSERT_NE(c, nullptr) << importer.log();
            if (initialized) {
                ASSERT_EQ(f.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2True, 1.0), fmi2OK);
                ASSERT_EQ(f.EnterInitializationMode(c), fmi2OK) << importer.log();
                ASSERT_EQ(f.ExitInitializationMode(c), fmi2OK) << importer.log();
            }
            const double seed = 1.0;
            double result = -9;
            EXPECT_EQ(f.GetDirectionalDerivative(c, &k.unknown, 1, &k.known, 1, &seed, &result),
                      fmi2Error);
            EXPECT_EQ(result, -9);
            EXPECT_TRUE(importer.logged("The model provides no directional derivatives (its "
                                        "description says providesDirectionalDerivative=false)."))
                << importer.log();
            f.FreeInstance(c);
        }
    }
}

}  // namespace
}  // namespace qel_test
