/* The compiled functions pieces 13 and 14 call: how often, with records of
 * their own shapes (vectors of 3, matrices of 3 x 3, owning no storage),
 * with the force pair's labels, the zero torques as negative zeros, the
 * angle sequence {3, 1, 2} with its guesses and the lengths' floor 1e-06. */
#include <gtest/gtest.h>

#include <math.h>

#include <map>

#include "joint_forces_fixture.h"

namespace {

using joint_forces_test::compiled_calls;
using joint_forces_test::count;
using zolmar5_test::Zolmar5Model;

class CompiledCalls : public ::testing::Test {
protected:
    void SetUp() override { joint_forces_test::prepare_inputs(model); }
    Zolmar5Model model{3};
};

TEST_F(CompiledCalls, EachPieceCallsItsFunctionsAsOftenAsItsStatementsSay) {
    struct Case {
        model_piece_t piece;
        std::map<std::string, int> calls;
    };
    const Case cases[] = {
        {model_ode_derivatives_13,
         {{"force_pair", 2}, {"onto_vector", 9}, {"onto_plane", 4}, {"torques", 3}, {"angles", 2}, {"max", 0}}},
        {model_ode_derivatives_14,
         {{"force_pair", 2}, {"onto_vector", 8}, {"onto_plane", 3}, {"torques", 3}, {"angles", 0}, {"max", 8}}},
    };
    for (const Case& c : cases) {
        compiled_calls().clear();
        ASSERT_EQ(model.run(c.piece), 0);
        for (const auto& [function, n] : c.calls) EXPECT_EQ(count(function), n) << function;
        /* Records: 76 vectors and 8 matrices in piece 13, 64 and 6 in piece 14. */
        int vectors = 0, matrices = 0;
        for (const auto& call : compiled_calls()) {
            for (size_t k = 0; k < call.dims.size(); ++k) {
                const bool matrix = call.dims[k].size() == 2;
                EXPECT_EQ(call.dims[k], matrix ? std::vector<int>({3, 3}) : std::vector<int>({3})) << call.function;
                EXPECT_EQ(call.elements[k], matrix ? 9 : 3);
                EXPECT_EQ(call.allocated[k], 0);
                (matrix ? matrices : vectors) += 1;
            }
        }
        EXPECT_EQ(vectors, c.piece == model_ode_derivatives_13 ? 76 : 64);
        EXPECT_EQ(matrices, c.piece == model_ode_derivatives_13 ? 8 : 6);
    }
}

TEST_F(CompiledCalls, PassTheirScalarArgumentsAsTheModelWritesThem) {
    ASSERT_EQ(joint_forces_test::run_both(model), 0);
    std::vector<std::string> labels;
    std::vector<std::vector<double>> torques, angles;
    for (const auto& call : compiled_calls()) {
        if (call.function == "force_pair") labels.push_back(call.label);
        if (call.function == "torques") torques.push_back(call.scalars);
        if (call.function == "angles") angles.push_back(call.scalars);
        if (call.function == "max") {
            EXPECT_EQ(call.scalars[1], 1e-06);
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"f1", "f2", "f1", "f2"}));
    /* Front left and right hub frames, with their guesses. */
    ASSERT_EQ(angles.size(), 2u);
    EXPECT_EQ(angles[0], (std::vector<double>{3.0, 1.0, 2.0, model.at(2580)}));
    EXPECT_EQ(angles[1], (std::vector<double>{3.0, 1.0, 2.0, model.at(2581)}));
    /* Torque transfers in order: the front stabilizer's left and right rods
     * (minus link2.fromJoint2.r x fJ2), the left king pin (its extra torque),
     * the left steer link, the right king pin and the right steer link
     * (zero: three negative zeros). */
    ASSERT_EQ(torques.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(torques[0][k], -model.at(25719 + k));
        EXPECT_EQ(torques[1][k], -model.at(25906 + k));
        EXPECT_EQ(torques[2][k], model.at(26833 + k));
        for (int z : {3, 4, 5}) {
            EXPECT_EQ(torques[z][k], 0.0);
            EXPECT_TRUE(signbit(torques[z][k])) << z;
        }
    }
}

}  // namespace
