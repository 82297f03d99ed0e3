/* Derivative piece 8: the front-right wheel (wheel_2), motor 2's torque
 * limit, the front-right king pin, the steering and the torn block's
 * velocity terms. */
#include <gtest/gtest.h>

#include <math.h>

#include <algorithm>
#include <set>

#include "derivative_expectations.h"
#include "derivative_support.h"

namespace {

using derivative_test::compiled_calls;
using derivative_test::prepare;
using derivative_test::switch_entry;
using zolmar5_test::Zolmar5Model;

std::vector<int> expand(const derivative_test::Run* runs, size_t n) {
    std::vector<int> out;
    for (size_t r = 0; r < n; ++r) {
        for (int k = 0; k < runs[r].count; ++k) out.push_back(runs[r].first + k);
    }
    return out;
}

class Piece8 : public ::testing::Test {
protected:
    void SetUp() override { prepare(model, model_ode_derivatives_8); }
    int run() { return model.run_traced(model_ode_derivatives_8, &events); }
    std::set<int> written() {
        std::vector<int> w = zolmar5_test::writes(events);
        return std::set<int>(w.begin(), w.end());
    }
    Zolmar5Model model{3};
    std::vector<zolmar5_trace::Event> events;
};

TEST_F(Piece8, WritesItsEntriesOnceEachInOrder) {
    ASSERT_EQ(run(), 0);
    const std::vector<int> expected =
        expand(derivative_test::kPiece8Writes, sizeof derivative_test::kPiece8Writes / sizeof(derivative_test::Run));
    EXPECT_EQ(zolmar5_test::writes(events), expected);
    EXPECT_EQ(written().size(), expected.size());
}

TEST_F(Piece8, ReadsNoEntryBeforeWritingIt) {
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(zolmar5_test::reads_before_write(events).empty());
}

TEST_F(Piece8, ChecksItsMathsWithTheModelsTextsInOrder) {
    ASSERT_EQ(run(), 0);
    const auto calls = zolmar5_test::calls(events);
    const size_t n = sizeof derivative_test::kPiece8Calls / sizeof(derivative_test::Call);
    ASSERT_EQ(calls.size(), n);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(calls[i].first, derivative_test::kPiece8Calls[i].function) << "call " << i;
        EXPECT_EQ(calls[i].second, derivative_test::kPiece8Calls[i].text) << "call " << i;
    }
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_sqrt_equation"), 13);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_divide_equation"), 60);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch"), 0);
}

TEST_F(Piece8, CallsItsCompiledFunctionsWithRecordsOfTheirOwnShapes) {
    ASSERT_EQ(run(), 0);
    using Dims = std::vector<std::vector<int>>;
    const std::vector<std::pair<std::string, Dims>> expected = {
        {"projectedAreasXY", {{3, 5, 3}, {1, 4, 2}}},
        {"elementwiseMax", {{1, 5, 3}, {1, 5, 3}, {1, 5, 3}}},
        {"meanValues22", {{1, 5, 3}, {1, 4, 2}}},
        {"weightedMeanValues2", {{3, 4, 2}, {1, 4, 2}, {3}, {3}}},
        {"normals", {{3, 5, 3}, {3, 4, 2}}},
        {"weightedMeanValues2", {{3, 4, 2}, {1, 4, 2}, {3}, {3}}},
        {"from_nxy", {{3}, {3}, {3, 3}}},
        {"mu", {{0}, {0}, {0}, {0}, {0}}},
    };
    ASSERT_EQ(compiled_calls().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(compiled_calls()[i].function, expected[i].first);
        EXPECT_EQ(compiled_calls()[i].arrays, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(compiled_calls()[3].scalars, std::vector<double>{1e-9});
    /* The friction at the contact point's road coordinates, wheel 2, the
     * ground's default friction and a transition length of 0.04. */
    EXPECT_EQ(compiled_calls()[7].scalars,
              (std::vector<double>{model.at(30239), model.at(30240), 2.0, model.at(5911), 0.04}));
}

/* ---- Contact patch ---- */

/* A flat road under the upright wheel: the C frame is the world frame and
 * the grid's road points all lie at the depth R0 - compression below the
 * wheel centre (as piece 7 leaves them, with its cell centres). */
void flat_road(Zolmar5Model& model, double compression) {
    const double R0 = model.at(12305);
    const double d = R0 - compression;
    const double angle[5] = {-0.2, -0.1, 0.0, 0.1, 0.2};
    const double lateral[3] = {-0.05, 0.0, 0.05};
    for (int k = 0; k < 9; ++k) model.at(29753 + k) = (k % 4 == 0) ? 1.0 : 0.0;
    model.at(29784) = 0.0;
    model.at(29785) = 0.0;
    model.at(29786) = 1.0;
    double x[5][3], y[5][3], zc[5][3];
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int k = 3 * i + j;
            const double rho = d / cos(angle[i]);
            model.at(29832 + k) = angle[i];
            model.at(29847 + k) = lateral[j];
            model.at(29862 + k) = rho;
            model.at(29787 + k) = R0 - rho;
            x[i][j] = model.at(29802 + k) = rho * sin(angle[i]);
            y[i][j] = lateral[j];
            zc[i][j] = model.at(29817 + k) = -rho * cos(angle[i]);
        }
    }
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            const int c = 2 * i + j;
            model.at(30101 + c) = (x[i][j] + x[i + 1][j] + x[i][j + 1] + x[i + 1][j + 1]) * 0.25;
            model.at(30109 + c) = (y[i][j] + y[i + 1][j] + y[i][j + 1] + y[i + 1][j + 1]) * 0.25;
            model.at(30117 + c) = (zc[i][j] + zc[i + 1][j] + zc[i][j + 1] + zc[i + 1][j + 1]) * 0.25;
        }
    }
}

TEST_F(Piece8, FlatRoadUnderAnUprightWheelGivesTheWheelFrameAndTheCentreDepth) {
    const double R0 = model.at(12305);
    flat_road(model, 0.02);
    ASSERT_EQ(model.run(model_ode_derivatives_8), 0);

    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(model.at(30270 + k), identity[k], 1e-12) << k;
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(model.at(30125 + k), 0.0, 1e-12);
        EXPECT_NEAR(model.at(30141 + k), 1.0, 1e-12);
    }
    EXPECT_NEAR(model.at(30191), 0.0, 1e-12);
    EXPECT_NEAR(model.at(30193), -(R0 - 0.02), 1e-6);
    EXPECT_EQ(model.at(30186), R0 - (R0 - 0.02));
    EXPECT_NEAR(model.at(30188), 0.02, 1e-12);
    /* Within the band of the characteristic the penetration is the depth. */
    EXPECT_NEAR(model.at(29654), 0.02, 1e-12);
}

/* Beyond the band +-0.025 the penetration continues with slope 2.5: 0.04
 * gives 2.5 * 0.04 - 1.5 * 0.025. */
TEST_F(Piece8, PenetrationCharacteristicTurnsToItsSlopeBeyondTheBand) {
    ASSERT_EQ(model.at(4850), 2.5);
    ASSERT_EQ(model.at(4852), 0.025);
    flat_road(model, 0.04);
    ASSERT_EQ(model.run(model_ode_derivatives_8), 0);
    EXPECT_NEAR(model.at(30188), 0.04, 1e-12);
    EXPECT_NEAR(model.at(29654), 0.0625, 1e-12);
}

/* ---- Tyre ---- */

/* The front-right tyre runs the front-left tyre's equations on its own
 * entries: the variable at the front-left index plus the offset of its
 * group. */
TEST_F(Piece8, FrontRightTyreEntriesFollowTheFrontLeftTyreTable) {
    ASSERT_EQ(run(), 0);
    struct Group {
        std::vector<int> front_left;
        int offset;
    };
    const std::vector<Group> written_groups = {
        /* contact point, contact frame, penetration */
        {{29381, 29388, 29437, 29451, 29452, 29459, 29460, 29467, 29479, 29510, 29512, 29471, 29473, 29485,
          29504, 29413, 29436, 29468, 29482, 29488, 29501, 29558, 29566, 29573, 29474, 29491, 29498, 29507,
          29476, 28942},
         712},
        {{36408, 36410, 36412}, 16},
        {{34545, 34547, 34548, 34550}, 15},
        {{37811, 37812}, 5},
        /* vertical force, slips, relaxation, forces */
        {{29020, 29022, 29021, 29477, 29530, 29023, 29024, 29025, 28954, 29478, 28943, 29019, 28944, 28951,
          29005, 29523, 29525, 28940, 29008, 28939, 28952, 29027, 29006, 28941, 28971, 28950, 28946, 28962,
          28947, 28963, 28956, 28957, 28961, 28958, 28959, 28960, 28955, 28988, 28987, 28989, 28990, 28972,
          28965, 28966, 28970, 28967, 28968, 28969, 28964, 28992, 28994, 28991, 28993, 28997, 28996, 28995},
         712},
        {{36601, 36602}, 11},
        {{36399}, 16},
        {{34417, 34418}, 5},
        {{22496, 22497}, 4},
        /* velocity chain of the wheel carrier */
        {{32614, 32615, 32616}, 3},
        {{32308, 32309, 32310}, 12},
    };
    const std::set<int> w = written();
    for (const Group& g : written_groups) {
        for (int i : g.front_left) EXPECT_TRUE(w.count(i + g.offset)) << i << " + " << g.offset;
    }
    const std::vector<Group> read_groups = {
        {{4641, 4654, 4656, 4658, 4638, 4639}, 195},
        {{8946, 8947, 8948, 8949, 8950, 8951, 8952, 8954, 8956, 8959, 8981, 8988, 8990, 9003, 9005, 9038, 9043,
          9047, 9057, 9068, 9070, 9071, 9072},
         178},
        {{12241, 12242, 12243, 12244, 12265}, 40},
        {{21939, 21993, 21994}, 4},
    };
    const std::vector<int> in = zolmar5_test::inputs(events);
    const std::set<int> read(in.begin(), in.end());
    for (const Group& g : read_groups) {
        for (int i : g.front_left) EXPECT_TRUE(read.count(i + g.offset)) << i << " + " << g.offset;
    }
}

/* With the coefficients that shift the lateral laws off the origin set to
 * zero, a deflection -v mirrors the tyre seen with +v: lateral force,
 * slip angle, overturning and aligning moments change sign, longitudinal
 * and vertical quantities stay. */
TEST_F(Piece8, MirroredLateralDeflectionMirrorsTheLateralForceAndMoments) {
    const int zeroed[] = {4853, /* camber limit: no camber */
                          9184, 9185, 9179, 9187, 9188, /* PHY1, PHY2, PEY3, PVY1, PVY2 */
                          9221, 9224,                   /* RHX1, RBY3 */
                          9240, 9212, 9213, 9210,       /* QSX1, QHZ1, QHZ2, QEZ4 */
                          9203, 9204, 9236};            /* QDZ6, QDZ7, SSZ1 */
    for (int i : zeroed) model.at(i) = 0.0;
    model.at(4833) = 1e-9; /* Vlow: no low-speed damping */
    model.at(21997) = 0.0; /* longitudinal deflection: no slip */
    flat_road(model, 0.02);

    model.at(21998) = 0.01;
    ASSERT_EQ(model.run(model_ode_derivatives_8), 0);
    const double plus[] = {model.at(22500), model.at(29658), model.at(29648), model.at(29710),
                           model.at(22501), model.at(29737), model.at(29649)};
    model.at(21998) = -0.01;
    ASSERT_EQ(model.run(model_ode_derivatives_8), 0);
    const double minus[] = {model.at(22500), model.at(29658), model.at(29648), model.at(29710),
                            model.at(22501), model.at(29737), model.at(29649)};

    ASSERT_NE(plus[0], 0.0);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(minus[k], -plus[k]) << k;
    for (int k = 4; k < 7; ++k) EXPECT_DOUBLE_EQ(minus[k], plus[k]) << k;
    /* A right wheel: a positive deflection is a negative summary_alpha. */
    EXPECT_LT(plus[1], 0.0);
}

/* ---- Motor 2 ---- */

struct MotorCase {
    const char* name;
    double demand_power, upper, lower, magnitude; /* z[31992], z[31993], z[31994], z[31995] */
    double speed, voltage;                         /* z[32599], z[22024] */
    double at_event;
    double switches_before[6];                     /* 109 .. 114 */
    double switches_after[6];
    int torque; /* 0: none, 1: limited power over speed, 2: +demand, -2: -demand */
};

class Motor2 : public Piece8, public ::testing::WithParamInterface<MotorCase> {};

TEST_P(Motor2, TorqueFollowsTheSwitchedCase) {
    const MotorCase& c = GetParam();
    model.at(31992) = c.demand_power;
    model.at(31993) = c.upper;
    model.at(31994) = c.lower;
    model.at(31995) = c.magnitude;
    model.at(31999) = 500.0;
    model.at(31990) = 40.0;
    model.at(32599) = c.speed;
    model.at(22024) = c.voltage;
    model.at(9796) = 2.0;
    model.qel()->atEvent = c.at_event;
    for (int k = 0; k < 6; ++k) switch_entry(model, 109 + k) = c.switches_before[k];
    ASSERT_EQ(model.run(model_ode_derivatives_8), 0);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(switch_entry(model, 109 + k), c.switches_after[k]) << 109 + k;
    double expected = 0.0;
    if (c.torque == 1) expected = 500.0 / std::max(fabs(c.speed), 1.0E-15) * (c.speed > 0 ? 1.0 : c.speed < 0 ? -1.0 : 0.0);
    if (c.torque == 2) expected = 40.0;
    if (c.torque == -2) expected = -40.0;
    EXPECT_EQ(model.at(32002), expected);
    EXPECT_EQ(model.at(22458), expected * 2.0);
}

INSTANTIATE_TEST_SUITE_P(
    Zolmar5, Motor2,
    ::testing::Values(
        /* Demand and magnitude limit at or above the upper bound during an
         * event: 109 and 110 turn on and freeze 111 to 114. */
        MotorCase{"UpperBoundFreezesTheLowerChain", 900, 800, -800, 850, 100, 300, 1,
                  {0, 0, 1, 0, 1, 0}, {1, 1, 1, 0, 1, 0}, 1},
        MotorCase{"LimitedPowerAtStandstillGivesNoTorque", 900, 800, -800, 850, 0, 300, 1,
                  {0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, 0},
        MotorCase{"NoVoltageNoTorque", 100, 800, -800, 850, 100, 0, 1,
                  {0, 0, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 0}, 0},
        MotorCase{"NegativeVoltageReversesTheDemand", 100, 800, -800, 850, 100, -300, 1,
                  {0, 0, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 1}, -2},
        MotorCase{"PowerBeyondTheMagnitudeLimit", -900, 800, -950, 850, -100, 300, 1,
                  {0, 0, 0, 0, 0, 0}, {0, 1, 0, 0, 1, 0}, 1},
        /* Outside events the switches hold: 109 on with 110 off lets the
         * lower chain decide, here the supply voltage. */
        MotorCase{"SwitchesHoldOutsideEvents", 900, 800, -800, 850, 100, 300, 0,
                  {1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 0, 1}, 2}),
    [](const ::testing::TestParamInfo<MotorCase>& info) { return std::string(info.param.name); });

/* ---- King pin ---- */

TEST_F(Piece8, KingPinAtRestHasNoRates) {
    for (int k = 0; k < 3; ++k) {
        model.at(24108 + k) = 0.0; /* lower-arm angular velocity */
        model.at(32460 + k) = 0.0; /* rate of the king-pin axial vector */
    }
    ASSERT_EQ(model.run(model_ode_derivatives_8), 0);
    for (int i = 33044; i <= 33060; ++i) EXPECT_EQ(model.at(i), 0.0) << i;
    for (int i = 36924; i <= 36926; ++i) EXPECT_EQ(model.at(i), 0.0) << i;
}

/* A rod along the universal joint's first axis is the joint's singular
 * position: n2_a and its length vanish, and the four divisions by them
 * warn. */
TEST_F(Piece8, RodAlongTheJointAxisWarnsAtEachDivisionByTheVanishingLength) {
    Zolmar5Model verbose(5);
    prepare(verbose, model_ode_derivatives_8);
    const double c[3] = {0.028500000000000015, 0.00958, 8.000000000000022E-4};
    const double len = sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    for (int k = 0; k < 3; ++k) {
        verbose.at(24602 + k) = c[k] / len;
        verbose.at(24618 + k) = 0.0;
    }
    verbose.at(24622) = 0.0;
    verbose.at(37687) = 0.0;
    verbose.clear_log();
    ASSERT_EQ(verbose.run(model_ode_derivatives_8), 0);
    EXPECT_EQ(verbose.count("DivideByZero"), 4) << verbose.text();
    const char* kp = "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.";
    EXPECT_TRUE(verbose.logged(std::string(kp) + "_der_length2_n2_a / (2 * temp_00123667)"));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(verbose.logged("(" + std::string(kp) + "_der_n2_a[" + std::to_string(i) + "] * " + kp +
                                   "length_n2_a - " + kp + "n2_a[" + std::to_string(i) + "] * " + kp +
                                   "_der_length_n2_a) / " + kp + "length_n2_a ^ 2"))
            << i;
    }
}

}  // namespace
