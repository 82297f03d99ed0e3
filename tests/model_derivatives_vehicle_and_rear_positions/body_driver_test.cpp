/* Derivative piece 0's body motion, dashboard filter, desired-velocity
 * sources and longitudinal tracker, by their values. */
#include <gtest/gtest.h>
#include <math.h>

#include <string>
#include <vector>

#include "vehicle_and_rear_positions_fixture.h"

namespace piece0_test {
namespace {

constexpr int kT = 22238, kW = 22743;

TEST(BodyMotion, ZeroAnglesGiveUnitRowsAndRatesInBodyOrder) {
    Piece0 p;
    p.vehicle_ready();
    /* phi1', phi2', phi3' */
    p.at(state(41)) = 0.3, p.at(state(42)) = -0.2, p.at(state(43)) = 0.7;
    ASSERT_EQ(p.run(), 0);
    const std::vector<double> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.at(kT + i), identity[i]) << "T entry " << i;
    EXPECT_EQ(p.at(kW), -0.2);
    EXPECT_EQ(p.at(kW + 1), 0.7);
    EXPECT_EQ(p.at(kW + 2), 0.3);
    EXPECT_EQ(p.at(der(38)), 0.3);
    EXPECT_EQ(p.at(der(39)), -0.2);
    EXPECT_EQ(p.at(der(40)), 0.7);
}

/* T's rows are the body axes in world coordinates: T is orthonormal with
 * determinant 1 for any angles, and turning by phi1 alone about z gives
 * the plain rotation. */
TEST(BodyMotion, OrientationIsARotation) {
    Piece0 p;
    p.vehicle_ready();
    p.at(state(38)) = 0.4, p.at(state(39)) = -1.1, p.at(state(40)) = 2.3;
    ASSERT_EQ(p.run(), 0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            double dot = 0;
            for (int k = 0; k < 3; ++k) dot += p.at(kT + 3 * i + k) * p.at(kT + 3 * j + k);
            EXPECT_NEAR(dot, i == j ? 1.0 : 0.0, 1e-15) << i << j;
        }
    }
    p.at(state(39)) = 0.0, p.at(state(40)) = 0.0;
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(kT), cos(0.4));
    EXPECT_EQ(p.at(kT + 1), sin(0.4));
    EXPECT_EQ(p.at(kT + 3), -sin(0.4));
    EXPECT_EQ(p.at(kT + 8), 1.0);
}

/* The dashboard measures along its axis at the sensor point; moving along
 * that axis at V without rotation it reads V, and the filter settles
 * there. */
TEST(Dashboard, SensorMovingAlongItsAxisReadsItsSpeed) {
    Piece0 p;
    p.vehicle_ready();
    p.at(12539) = 1.0, p.at(12540) = 0.0, p.at(12541) = 0.0; /* measuring direction */
    p.at(9969) = 10.0, p.at(12527) = 0.7;                     /* w0[1], D[1] */
    p.at(state(35)) = 12.5;
    p.at(state(0)) = 12.5, p.at(state(1)) = 0.0;
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(32271), 12.5);
    EXPECT_EQ(p.at(der(0)), 0.0);
    EXPECT_EQ(p.at(der(1)), 0.0);
    /* perceived speed through km/h and back */
    EXPECT_DOUBLE_EQ(p.at(22115), 12.5);

    /* below the measured speed the filter accelerates: w0^2 (z - x1) */
    p.at(state(0)) = 10.0;
    ASSERT_EQ(p.run(), 0);
    EXPECT_DOUBLE_EQ(p.at(der(1)), 100.0 * 2.5);
}

/* ---- desired-velocity sources ---- */

struct TrapezoidCase {
    const char* label;
    double time, period_start, counter, periods;
    double expected;  /* output minus the offset */
};

class Trapezoid : public ::testing::TestWithParam<TrapezoidCase> {};

/* desiredVelocity: start 5, rising, width and falling 5 each, period 20,
 * amplitude 15, offset 2. Each case is an event evaluation at its time
 * with the sample clock's period start and counter as the clock left
 * them. */
TEST_P(Trapezoid, FollowsThePhasesOverTime) {
    const TrapezoidCase& c = GetParam();
    Piece0 p;
    p.vehicle_ready();
    p.at(186) = 2.0, p.at(6199) = 2.0; /* offset */
    p.at(21517) = c.periods, p.at(21679) = c.periods;
    p.at(kTime) = c.time;
    p.at(37835) = c.period_start;
    p.at(37837) = c.counter;
    for (int n = 174; n <= 179; ++n) p.at(sw(n)) = 0.0;
    p.at_event();
    Events events;
    ASSERT_EQ(p.run_traced(&events), 0);
    EXPECT_DOUBLE_EQ(p.at(22345), 2.0 + c.expected);
    /* before the start, with no periods or after the last one the phase
     * switches are not turned */
    const bool off = c.time < 5.0 || c.periods == 0.0 || (c.periods > 0 && c.counter >= c.periods);
    for (int n : {177, 178, 179}) {
        bool turned = false;
        for (int i : zolmar5_test::writes(events)) turned |= i == sw(n);
        if (off) {
            EXPECT_FALSE(turned) << "switch " << n;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    DesiredVelocity, Trapezoid,
    ::testing::Values(
        TrapezoidCase{"before_start", 2.0, -15.0, -1.0, 1.0, 0.0},
        TrapezoidCase{"at_start_from_offset", 5.0, 5.0, 0.0, 1.0, 0.0},
        TrapezoidCase{"rising", 7.5, 5.0, 0.0, 1.0, 7.5},
        TrapezoidCase{"plateau", 12.0, 5.0, 0.0, 1.0, 15.0},
        TrapezoidCase{"falling", 17.5, 5.0, 0.0, 1.0, 7.5},
        TrapezoidCase{"rest_of_period", 22.0, 5.0, 0.0, 1.0, 0.0},
        TrapezoidCase{"one_period_used_up", 27.5, 25.0, 1.0, 1.0, 0.0},
        TrapezoidCase{"zero_periods", 7.5, 5.0, 0.0, 0.0, 0.0},
        TrapezoidCase{"without_end", 27.5, 25.0, 1.0, -1.0, 7.5}),
    [](const ::testing::TestParamInfo<TrapezoidCase>& info) { return std::string(info.param.label); });

/* With the model's own sample clock: at the end of the first period the
 * clock latches the new period's start and counts it, and the rising
 * phase begins again from the offset. */
TEST(DesiredVelocity, NewPeriodStartsAtThePeriodBoundary) {
    Piece0 p;
    p.vehicle_ready();
    p.use_model_block(2);
    p.at(21517) = 2.0, p.at(21679) = 2.0;
    p.at(kTime) = 25.0;
    p.at_event();
    ASSERT_EQ(p.run(), 0) << p.model().text();
    EXPECT_EQ(p.at(37835), 25.0); /* desiredVelocity.T_start */
    EXPECT_EQ(p.at(37837), 1.0);  /* the second period has begun */
    EXPECT_EQ(p.at(sw(177)), 1.0);
    EXPECT_EQ(p.at(22345), 0.0);
    p.between_events();
    p.at(kTime) = 27.5;
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(22345), 7.5);
}

/* The sample clock's period switches at an event: with q = (time - start)
 * / period and n the period index before the event, the lower switch is
 * on while q < n and the upper one once q >= n + 1. desiredVelocity
 * starts at 5, its preview at 4, both with period 20. */
TEST(DesiredVelocity, PeriodSwitchesCompareTheQuotientWithTheIndexAndTheNextOne) {
    struct Case {
        double time;
        double index;         /* pre value of the period index */
        double lower, upper;  /* the switches before the event */
        double lower_after, upper_after;
    };
    const Case cases[] = {
        {15.0, 0.0, 0.0, 0.0, 0.0, 0.0}, /* q 0.5: inside period 0 */
        {25.0, 0.0, 0.0, 0.0, 0.0, 1.0}, /* q 1: period 0 is over */
        {26.0, 1.0, 0.0, 1.0, 0.0, 0.0}, /* q 1.05 inside period 1: upper off again */
        {44.0, 1.0, 0.0, 0.0, 0.0, 0.0}, /* q 1.95 */
        {45.0, 1.0, 0.0, 0.0, 0.0, 1.0}, /* q 2: period 1 is over */
        {4.0, 0.0, 0.0, 0.0, 1.0, 0.0},  /* q -0.05: before period 0 */
    };
    struct Source {
        const char* name;
        double start;
        int start_time, period, index_pre, lower, upper;
    };
    const Source sources[] = {{"desiredVelocity", 5.0, 187, 185, 3, 174, 175},
                              {"desiredVelocityPreview", 4.0, 6200, 6198, 2, 172, 173}};
    for (const Source& s : sources) {
        for (const Case& c : cases) {
            Piece0 p;
            p.vehicle_ready();
            p.at(s.start_time) = s.start;
            p.at(s.period) = 20.0;
            const double time = c.time - (5.0 - s.start); /* the same quotient */
            p.at(kTime) = time;
            p.at(p.qel()->offs_pre_integer_d + s.index_pre) = c.index;
            p.at(sw(s.lower)) = c.lower;
            p.at(sw(s.upper)) = c.upper;
            p.at_event();
            ASSERT_EQ(p.run(), 0) << p.model().text();
            EXPECT_EQ(p.at(sw(s.lower)), c.lower_after) << s.name << " at " << time;
            EXPECT_EQ(p.at(sw(s.upper)), c.upper_after) << s.name << " at " << time;
        }
    }
}

/* With its bound parameters the preview's output at t is the desired
 * velocity's at t + 1. */
TEST(DesiredVelocity, PreviewIsTheProfileOneSecondAhead) {
    for (double t : {3.0, 4.5, 8.25, 13.0, 18.6, 21.0}) {
        Piece0 p;
        p.vehicle_ready();
        /* each source's period start as its clock leaves it */
        auto period_start = [](double time, double start) {
            return time < start ? start - 20.0 : start + 20.0 * floor((time - start) / 20.0);
        };
        p.at(37836) = period_start(t, 4.0);
        p.at(37838) = t < 4.0 ? -1.0 : 0.0;
        p.at(kTime) = t;
        p.at_event();
        ASSERT_EQ(p.run(), 0);
        const double preview = p.at(22346);

        p.at(37835) = period_start(t + 1.0, 5.0);
        p.at(37837) = t + 1.0 < 5.0 ? -1.0 : 0.0;
        p.at(kTime) = t + 1.0;
        ASSERT_EQ(p.run(), 0);
        EXPECT_DOUBLE_EQ(preview, p.at(22345)) << "t = " << t;
    }
}

/* ---- tracker ---- */

struct DeadZoneCase {
    const char* label;
    double pid, sw2_before, sw3_before;
    double sw2, sw3, output, side;
};

class DeadZone : public ::testing::TestWithParam<DeadZoneCase> {};

/* Controller output = integrator state (pid.k1 0, pid.k2 1); limits 1 and
 * -2; side threshold 0. */
TEST_P(DeadZone, SplitsTheControllerOutput) {
    const DeadZoneCase& c = GetParam();
    Piece0 p;
    p.vehicle_ready();
    p.at(158) = 0.0, p.at(159) = 1.0;
    p.at(160) = 1.0, p.at(6169) = -2.0, p.at(164) = 0.0;
    p.at(state(2)) = c.pid;
    p.at(sw(2)) = c.sw2_before, p.at(sw(3)) = c.sw3_before;
    p.at_event();
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(22056), c.pid);
    EXPECT_EQ(p.at(sw(2)), c.sw2);
    EXPECT_EQ(p.at(sw(3)), c.sw3);
    EXPECT_EQ(p.at(22059), c.output);
    EXPECT_EQ(p.at(37841), c.side);
    EXPECT_EQ(p.at(p.qel()->offs_pre_boolean_d), c.side);
    /* the side flag picks the saturation reference */
    EXPECT_EQ(p.at(22068), c.side == 1.0 ? p.at(12563) : p.at(12564));
}

INSTANTIATE_TEST_SUITE_P(
    Tracker, DeadZone,
    ::testing::Values(DeadZoneCase{"above", 3.0, 0.0, 0.0, 1.0, 0.0, 2.0, 1.0},
                      DeadZoneCase{"inside", 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0},
                      DeadZoneCase{"below", -5.0, 0.0, 0.0, 0.0, 1.0, -3.0, 0.0},
                      /* switch 2 on: switch 3 keeps its value unread */
                      DeadZoneCase{"above_keeps_lower", 3.0, 0.0, 1.0, 1.0, 1.0, 2.0, 1.0},
                      DeadZoneCase{"at_threshold", 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0}),
    [](const ::testing::TestParamInfo<DeadZoneCase>& info) { return std::string(info.param.label); });

/* Between events the dead zone keeps the branch of the last event. */
TEST(Tracker, DeadZoneBranchIsFrozenBetweenEvents) {
    Piece0 p;
    p.vehicle_ready();
    p.at(158) = 0.0, p.at(159) = 1.0, p.at(160) = 1.0, p.at(6169) = -2.0;
    p.at(state(2)) = 3.0;
    p.at_event();
    ASSERT_EQ(p.run(), 0);
    p.between_events();
    p.at(state(2)) = 0.5;
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(22059), 0.5 - 1.0);
}

struct HoldCase {
    const char* label;
    int target;
    void (*setup)(Piece0& p);
};

/* A 0/0 of a divide-hold keeps the value of the last evaluation, with the
 * runtime's warning. */
class DivideHold : public ::testing::TestWithParam<HoldCase> {};

TEST_P(DivideHold, ZeroOverZeroKeepsThePreviousValue) {
    const HoldCase& c = GetParam();
    Piece0 p;
    p.vehicle_ready();
    c.setup(p);
    p.at(c.target) = 42.5;
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(c.target), 42.5);
    EXPECT_EQ(p.model().count("ZeroDividedByZero"), 1) << p.model().text();
}

INSTANTIATE_TEST_SUITE_P(
    Piece0, DivideHold,
    ::testing::Values(
        /* an infinite a_end makes 1 / a_end zero; the state is 0 */
        HoldCase{"lpFilter_scaled_state", 22063,
                 [](Piece0& p) { p.at(10207) = INFINITY, p.at(state(55)) = 0.0; }},
        HoldCase{"pdFilterLP_scaled_state", 22060,
                 [](Piece0& p) { p.at(10204) = INFINITY, p.at(state(54)) = 0.0; }},
        /* no resistance and the bus at the start voltage */
        HoldCase{"battery_current", 31878, [](Piece0& p) { p.at(20235) = 0.0; }}),
    [](const ::testing::TestParamInfo<HoldCase>& info) { return std::string(info.param.label); });

/* The filters' scaled states and outputs with a_end 1: x_scaled = x and the
 * output is bb[2] x (d = 0). */
TEST(Tracker, FiltersWithUnitScaling) {
    Piece0 p;
    p.vehicle_ready();
    p.at(10207) = 1.0, p.at(10206) = 0.5, p.at(state(55)) = 3.0;
    p.at(10204) = 1.0, p.at(10203) = -0.25, p.at(state(54)) = 8.0;
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(22063), 3.0);
    EXPECT_EQ(p.at(22065), 1.5);
    EXPECT_EQ(p.at(22060), 8.0);
    EXPECT_EQ(p.at(22061), -2.0);
}

}  // namespace
}  // namespace piece0_test
