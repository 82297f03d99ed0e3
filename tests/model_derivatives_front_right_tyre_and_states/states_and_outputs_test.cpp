/* Derivative piece 10: state derivatives from the torn block's result, the
 * solves of blocks 4 and 19, and the outputs read by value reference. */
#include <gtest/gtest.h>

#include <math.h>

#include <set>
#include <string>

#include "derivative_expectations.h"
#include "derivative_support.h"

namespace {

using derivative_test::compiled_calls;
using derivative_test::prepare;
using derivative_test::solves;
using zolmar5_test::Zolmar5Model;

class Piece10 : public ::testing::Test {
protected:
    void SetUp() override { prepare(model, model_ode_derivatives_10); }
    int run() { return model.run_traced(model_ode_derivatives_10, &events); }
    Zolmar5Model model{3};
    std::vector<zolmar5_trace::Event> events;
};

TEST_F(Piece10, WritesItsEntriesOnceEachInOrder) {
    ASSERT_EQ(run(), 0);
    std::vector<int> expected;
    for (const derivative_test::Run& r : derivative_test::kPiece10Writes) {
        for (int k = 0; k < r.count; ++k) expected.push_back(r.first + k);
    }
    const std::vector<int> w = zolmar5_test::writes(events);
    EXPECT_EQ(w, expected);
    EXPECT_EQ(std::set<int>(w.begin(), w.end()).size(), w.size());
}

/* Only the value-holding divisions read their entry first: its previous
 * value. */
TEST_F(Piece10, ReadsBeforeWritingOnlyThePreviousValuesOfTheHeldDerivatives) {
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(zolmar5_test::reads_before_write(events), (std::vector<int>{21969, 21970}));
}

TEST_F(Piece10, ChecksItsMathsWithTheModelsTextsInOrder) {
    ASSERT_EQ(run(), 0);
    const auto calls = zolmar5_test::calls(events);
    const size_t n = sizeof derivative_test::kPiece10Calls / sizeof(derivative_test::Call);
    ASSERT_EQ(calls.size(), n);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(calls[i].first, derivative_test::kPiece10Calls[i].function) << "call " << i;
        EXPECT_EQ(calls[i].second, derivative_test::kPiece10Calls[i].text) << "call " << i;
    }
    EXPECT_EQ(solves().solved, (std::vector<int>{4, 19}));
}

TEST_F(Piece10, GivesEachCallARecordOfItsOwn) {
    ASSERT_EQ(run(), 0);
    std::map<std::string, int> count;
    for (const derivative_test::CompiledCall& c : compiled_calls()) ++count[c.function];
    EXPECT_EQ(count, (std::map<std::string, int>{{"axesRotationsAngles", 5}, {"from_nxy", 2}, {"rP_G", 12},
                                                 {"sG", 1}, {"table", 6}, {"uv2ex", 7}, {"uv2ez", 7},
                                                 {"uv2xyz", 13}, {"vP", 3}}));
    /* Records by shape: vectors of 3, of 2 and 3 x 3 matrices. */
    std::map<std::vector<int>, int> shapes;
    for (const derivative_test::CompiledCall& c : compiled_calls()) {
        for (const std::vector<int>& d : c.arrays) ++shapes[d];
    }
    EXPECT_EQ(shapes, (std::map<std::vector<int>, int>{{{3}, 48}, {{2}, 12}, {{3, 3}, 7}}));
    /* The sensor's angles about 1, 2, 3, each wheel carrier's about 3, 1, 2
     * with the wheel's guess. */
    std::vector<std::vector<double>> angle_calls;
    for (const derivative_test::CompiledCall& c : compiled_calls()) {
        if (c.function == "axesRotationsAngles") angle_calls.push_back(c.scalars);
    }
    ASSERT_EQ(angle_calls.size(), 5u);
    EXPECT_EQ(angle_calls[0], (std::vector<double>{1, 2, 3, model.at(217)}));
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(angle_calls[k], (std::vector<double>{3, 1, 2, model.at(200 + k)}));
}

/* ---- State derivatives ---- */

TEST_F(Piece10, SpinDerivativesAreTheNegatedBlockUnknowns) {
    const int unknown[4] = {31939, 32027, 32115, 32205};
    const int derivative[4] = {21940, 21944, 21948, 21952};
    for (int w = 0; w < 4; ++w) model.at(unknown[w]) = 5.0 + w;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    for (int w = 0; w < 4; ++w) EXPECT_EQ(model.at(derivative[w]), -(5.0 + w)) << "wheel " << w + 1;
}

/* The saturation factor H(e), e = (|kappa| - L) 10, L = 3 |Dx| / max(|Kx|, 1),
 * across the band. */
struct SaturationCase {
    const char* name;
    double kappa, dx, kx;
    double e, factor;
};

class Saturation : public Piece10, public ::testing::WithParamInterface<SaturationCase> {};

TEST_P(Saturation, SmoothStepAcrossTheBand) {
    const SaturationCase& c = GetParam();
    model.at(29027) = c.kappa;
    model.at(28956) = c.dx;
    model.at(28951) = c.kx;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(model.at(36403), c.e);
    EXPECT_EQ(model.at(29014), c.factor);
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, Saturation,
                         ::testing::Values(SaturationCase{"BelowTheBand", 0.2, 1.0, 6.0, -3.0, 0.0},
                                           SaturationCase{"AtTheLowerEdge", 0.0, 0.0, 1.0, 0.0, 0.0},
                                           SaturationCase{"InTheMiddle", 0.05, 0.0, 0.5, 0.5, 0.5},
                                           SaturationCase{"AtTheUpperEdge", 0.1, 0.0, 0.0, 1.0, 1.0},
                                           SaturationCase{"AboveTheBand", 0.2, 0.0, 1.0, 2.0, 1.0}),
                         [](const ::testing::TestParamInfo<SaturationCase>& info) {
                             return std::string(info.param.name);
                         });

/* At speed (both low-speed factors 0) the deflection relaxes plainly;
 * growing beyond saturation at standstill it is pulled back. */
TEST_F(Piece10, SlipRelaxationIsPlainAtSpeedAndLimitedAtStandstill) {
    model.at(21993) = 0.02;  /* u */
    model.at(28940) = 10.0;  /* travel speed */
    model.at(29005) = 0.5;   /* sigmakappa */
    model.at(28952) = -0.3;  /* Vsx */
    model.at(29018) = 0.0;
    model.at(29015) = 0.0;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(model.at(29011), -(0.02 * 10.0 / 0.5) - -0.3);
    EXPECT_EQ(model.at(21937), model.at(29011));

    model.at(21993) = 0.2;
    model.at(28940) = 0.0;
    model.at(28952) = -1.0; /* r = 1, g = 10 r u = 2 */
    model.at(29018) = 1.0;
    model.at(29015) = 1.0;
    model.at(29027) = 1.0;
    model.at(28956) = 0.0;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(model.at(29014), 1.0);
    EXPECT_EQ(model.at(29016), 1.0);
    EXPECT_EQ(model.at(21937), -0.2);
}

TEST_F(Piece10, BatteryChargeAndLossFollowThePackCurrentAndDrop) {
    model.at(31878) = 2.0;
    model.at(31862) = -0.5;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(model.at(21965), -2.0);
    EXPECT_EQ(model.at(21966), 0.0);
    EXPECT_EQ(model.at(21967), 1.0);
}

/* A thermal mass without heat capacity and without heat flow keeps its
 * previous temperature derivative. */
TEST_F(Piece10, ZeroHeatCapacityAndFlowKeepThePreviousDerivative) {
    Zolmar5Model verbose(5);
    prepare(verbose, model_ode_derivatives_10);
    verbose.at(9746) = 0.0;  /* converter mass C */
    verbose.at(9748) = 0.0;  /* machine mass C */
    verbose.at(31923) = 0.0; /* flow through the first conductance (block 19) */
    verbose.at(21939) = 0.0; /* wheel 1 at rest: no damping power */
    verbose.at(21969) = 0.25;
    verbose.at(21970) = -0.75;
    verbose.clear_log();
    ASSERT_EQ(verbose.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(verbose.at(21969), 0.25);
    EXPECT_EQ(verbose.at(21970), -0.75);
    EXPECT_EQ(verbose.count("ZeroDividedByZero"), 2) << verbose.text();
    EXPECT_TRUE(verbose.logged(
        "vehicle.powertrain.motor1.thermal.converterMass.port.Q_flow / vehicle.powertrain.motor1.thermal.converterMass.C"));
    EXPECT_TRUE(verbose.logged(
        "vehicle.powertrain.motor1.thermal.machineMass.port.Q_flow / vehicle.powertrain.motor1.thermal.machineMass.C"));
}

TEST_F(Piece10, FailedSolvesOfBlocks4And19CombineAndTheStatementsAfterThemRun) {
    solves().status = {{4, 2}, {19, 8}};
    model.at(34244) = 1.5;
    model.at(34245) = -2.5;
    EXPECT_EQ(model.run(model_ode_derivatives_10), 10);
    EXPECT_EQ(solves().solved, (std::vector<int>{4, 19}));
    EXPECT_EQ(model.at(21962), 1.5);
    EXPECT_EQ(model.at(21963), -2.5);
}

/* Block 4 is the orientation-angle block: solved for real it satisfies its
 * two equations, and phi_dd3 follows from the third. */
TEST_F(Piece10, OrientationAccelerationsSatisfyTheirEquations) {
    solves().stubbed = false;
    model.at(34438) = cos(0.1);  /* cos phi2 */
    model.at(22243) = sin(0.1);  /* sin phi2 */
    model.at(34437) = cos(0.3);  /* cos phi3 */
    model.at(34439) = sin(0.3);  /* sin phi3 */
    model.at(21959) = 0.2;
    model.at(21960) = -0.1;
    model.at(21961) = 0.05;
    model.at(22746) = 0.4;
    model.at(22747) = -0.3;
    model.at(22748) = 0.7;
    model.at(22025) = 300.0;
    model.at(22026) = 310.0;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    const double c2 = cos(0.1), c3 = cos(0.3), s3 = sin(0.3);
    const double dd1 = model.at(21962), dd2 = model.at(21963);
    const double dc2 = -sin(0.1) * -0.1;
    EXPECT_EQ(model.at(35929), dc2);
    EXPECT_NEAR((((-s3) * 0.05 * c2 + c3 * dc2) * 0.2 + dd1 * (c2 * c3)) + (s3 * dd2 + 0.05 * c3 * -0.1), 0.7, 1e-12);
    EXPECT_NEAR((((-c3) * 0.05 * c2 + dc2 * (-s3)) * 0.2 + dd1 * ((-s3) * c2)) + (c3 * dd2 + (-s3) * 0.05 * -0.1),
                0.4, 1e-12);
    EXPECT_EQ(model.at(21964), (-0.3 - dd1 * sin(0.1)) - (-0.1 * cos(0.1)) * 0.2);
}

TEST_F(Piece10, TrackerFiltersAtRestHaveNoDerivatives) {
    /* a1 = 1, a2 = 2, a_end = 2 and x_scaled = a_end u / a2. */
    model.at(6176) = 1.0;
    model.at(6177) = 2.0;
    model.at(10204) = 2.0;
    model.at(22115) = 3.0;
    model.at(22060) = 3.0;
    model.at(6180) = 1.0;
    model.at(6181) = 2.0;
    model.at(10207) = 2.0;
    model.at(22064) = 0.0;
    model.at(22063) = 1.0;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(model.at(32359), 0.0);
    EXPECT_EQ(model.at(21975), 0.0);
    EXPECT_EQ(model.at(32360), -2.0);
    EXPECT_EQ(model.at(21976), -1.0);
}

/* ---- Outputs ---- */

/* At rest the side slip is atan2(0, 0), with its warning, and the yaw rate
 * is divided by the speed's floor 0.01. */
TEST_F(Piece10, AtRestTheYawRatePerSpeedUsesTheFloor) {
    Zolmar5Model verbose(5);
    prepare(verbose, model_ode_derivatives_10);
    for (int k = 0; k < 3; ++k) verbose.at(32361 + k) = 0.0;
    verbose.clear_log();
    ASSERT_EQ(verbose.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(verbose.at(22247), 0.0);
    EXPECT_TRUE(verbose.logged("IllegalAtan2Input"));
    EXPECT_EQ(verbose.at(22254), verbose.at(22250) / 0.01);
}

/* The limiters pass their input during initialization unless their flag
 * asks for the limits, and clamp it otherwise. */
TEST_F(Piece10, PedalLimitersIgnoreTheirLimitsDuringInitializationOnlyWithoutTheirFlag) {
    model.at(22059) = 1000.0;
    model.at(6172) = 1.0;   /* K_acc */
    model.at(156) = 1.0;    /* accelerator upper limit */
    model.at(157) = 0.0;
    model.at(21758) = 0.0;  /* no limits at initialization */
    model.qel()->atInitial = 1.0;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(model.at(22108), 1000.0);
    model.at(21758) = 1.0;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(model.at(22108), 1.0);
    model.at(21758) = 0.0;
    model.qel()->atInitial = 0.0;
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    EXPECT_EQ(model.at(22108), 1.0);
}

/* A chassis that does not turn moves all its mass elements with its
 * origin, and their inertia frames turn only at their own rates. */
TEST_F(Piece10, MassElementsOfANonTurningChassisMoveWithItsOrigin) {
    for (int k = 0; k < 3; ++k) model.at(22743 + k) = 0.0;
    const int q[9] = {34602, 34608, 34614, 34620, 34626, 34632, 34638, 34644, 34650};
    for (int e : q) {
        for (int k = 0; k < 3; ++k) model.at(e + k) = 0.0;
    }
    ASSERT_EQ(model.run(model_ode_derivatives_10), 0);
    const int V[9] = {32367, 32370, 32373, 32376, 32379, 32382, 32385, 32388, 32391};
    const int P[9] = {22518, 22545, 22572, 22599, 22626, 22653, 22680, 22707, 22734};
    const int W[9] = {22536, 22563, 22590, 22617, 22644, 22671, 22698, 22725, 22758};
    const int omega[9] = {271, 293, 315, 337, 359, 381, 403, 425, 446};
    for (int e = 0; e < 9; ++e) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(model.at(V[e] + k), model.at(32361 + k)) << e;
            EXPECT_EQ(model.at(P[e] + 3 + k), model.at(32361 + k)) << e;
        }
        for (int k = 0; k < (e < 8 ? 3 : 2); ++k) EXPECT_EQ(model.at(W[e] + k), model.at(omega[e] + k)) << e;
    }
}

}  // namespace
