/* Motor 4's torque limit (derivative piece 3): the chain of switched
 * conditions, turned only in event evaluations, and the torque each
 * branch gives. */
#include <gtest/gtest.h>

#include "Zolmar5_equ/derivatives_rear_motor_limit.h"
#include "support.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::d35;

int motor4(qel_t* qel) {
    motor_torque_limit(qel, kMotor4);
    return 0;
}

enum { kCompared = 32168, kUpper = 32169, kLower = 32170, kMagnitude = 32171, kPower = 32175,
       kSpeed = 32601, kTorqueValue = 32166, kVoltage = 22024, kLimit = 32180, kSign = 9914,
       kOutput = 22460 };

class MotorLimit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        model.qel()->events_epsilon = 0.0;
        set_switches({0, 0, 0, 0, 0, 0});
        /* Below the upper bound, above the lower one, inside the magnitude
         * bound, with a supply voltage: no limit holds. */
        model.at(kCompared) = 10.0;
        model.at(kUpper) = 50.0;
        model.at(kLower) = -50.0;
        model.at(kMagnitude) = 60.0;
        model.at(kPower) = 30000.0;
        model.at(kSpeed) = 100.0;
        model.at(kTorqueValue) = 80.0;
        model.at(kVoltage) = 400.0;
        model.at(kSign) = 1.0;
    }
    void set_switches(std::vector<double> values) {
        for (size_t k = 0; k < values.size(); ++k) model.at(sw(k)) = values[k];
    }
    std::vector<double> switches() {
        std::vector<double> out;
        for (int k = 0; k < 6; ++k) out.push_back(model.at(sw(k)));
        return out;
    }
    int sw(int k) { return model.qel()->offs_sw + 165 + k; }
    void guard(double value) {
        model.qel()->atInitial = value;
        model.qel()->atEvent = 0.0;
    }
    Zolmar5Model model{3};
};

TEST_F(MotorLimit, SwitchesTurnOnlyInEventEvaluations) {
    /* The compared quantity is at its upper bound now. */
    model.at(kCompared) = 55.0;
    struct Case {
        double at_initial, at_event;
        bool turned;
    };
    const Case cases[] = {{0.0, 0.0, false}, {1.0, 0.0, true}, {0.0, 1.0, true},
                          {NAN, 0.0, true},  {0.0, NAN, true}};
    for (const Case& c : cases) {
        set_switches({0, 0, 0, 0, 0, 1});
        model.qel()->atInitial = c.at_initial;
        model.qel()->atEvent = c.at_event;
        std::vector<zolmar5_trace::Event> events;
        ASSERT_EQ(model.run_traced(motor4, &events), 0);
        if (c.turned) {
            EXPECT_EQ(switches(), (std::vector<double>{1, 1, 0, 0, 0, 1}));
            EXPECT_EQ(model.at(kLimit), 300.0); /* 30000 W at 100 rad/s */
            EXPECT_EQ(count_calls(events, "qel_turn_switch"), 2);
        } else {
            EXPECT_EQ(switches(), (std::vector<double>{0, 0, 0, 0, 0, 1}));
            EXPECT_EQ(model.at(kLimit), 80.0); /* the stored switches decide */
            EXPECT_EQ(count_calls(events, "qel_turn_switch"), 0);
        }
    }
}

TEST_F(MotorLimit, EachConditionTurnsTheNextOnlyWhenFalse) {
    guard(1.0);
    struct Case {
        double compared, magnitude, voltage;
        std::vector<double> before, after;
        int turned;
        double limit;
    };
    const Case cases[] = {
        /* A holds: the later switches keep their old values. */
        {55.0, 60.0, 400.0, {0, 0, 1, 0, 1, 0}, {1, 1, 1, 0, 1, 0}, 2, 300.0},
        /* B: at the lower bound (both bound switches hold, the upper one
         * alone does not limit). */
        {-55.0, 60.0, 400.0, {0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 0, 0}, 4, 300.0},
        /* C: beyond the magnitude bound (the bounds wider than it). */
        {-45.0, 40.0, 400.0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0}, 5, 300.0},
        /* D: no limit, a supply voltage: the torque value. */
        {10.0, 60.0, 400.0, {0, 0, 0, 0, 0, 0}, {0, 1, 0, 1, 0, 1}, 6, 80.0},
        /* No limit and no voltage: no torque. */
        {10.0, 60.0, 0.0, {0, 0, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 0}, 6, 0.0},
    };
    for (const Case& c : cases) {
        model.at(kCompared) = c.compared;
        model.at(kMagnitude) = c.magnitude;
        model.at(kVoltage) = c.voltage;
        set_switches(c.before);
        std::vector<zolmar5_trace::Event> events;
        ASSERT_EQ(model.run_traced(motor4, &events), 0);
        EXPECT_EQ(switches(), c.after) << c.compared;
        EXPECT_EQ(count_calls(events, "qel_turn_switch"), c.turned) << c.compared;
        EXPECT_EQ(model.at(kLimit), c.limit) << c.compared;
    }
}

TEST_F(MotorLimit, TorqueOfEachBranch) {
    guard(0.0);
    struct Case {
        std::vector<double> switches;
        double speed, voltage, limit;
    };
    const Case cases[] = {
        {{1, 1, 0, 0, 0, 0}, -100.0, 400.0, -300.0}, /* the limit power against the speed */
        {{1, 1, 0, 0, 0, 0}, 0.0, 400.0, 0.0},       /* sign 0 over the floor 1e-15 */
        {{1, 1, 0, 0, 0, 0}, NAN, 400.0, 0.0},       /* sign 0 for NaN as well */
        {{0, 1, 1, 1, 0, 0}, 50.0, 400.0, 600.0},    /* B */
        {{0, 0, 0, 0, 1, 0}, 50.0, 400.0, 600.0},    /* C */
        {{0, 0, 0, 0, 0, 1}, 50.0, -400.0, -80.0},   /* D, negative voltage */
        {{0, 0, 0, 0, 0, 1}, 50.0, 0.0, 80.0},       /* D still set at zero voltage */
        {{1, 0, 0, 1, 0, 0}, 50.0, 400.0, 0.0},      /* half conditions hold nothing */
    };
    for (const Case& c : cases) {
        set_switches(c.switches);
        model.at(kSpeed) = c.speed;
        model.at(kVoltage) = c.voltage;
        ASSERT_EQ(model.run(motor4), 0);
        EXPECT_EQ(model.at(kLimit), c.limit) << c.speed << " " << c.voltage;
    }
}

TEST_F(MotorLimit, OutputIsTheLimitTimesTheSignFactorAndTheScaledSpin) {
    guard(0.0);
    set_switches({1, 1, 0, 0, 0, 0});
    model.at(kSign) = -1.0;
    model.at(21951) = 12.0;
    ASSERT_EQ(model.run(motor4), 0);
    EXPECT_EQ(model.at(kLimit), 300.0);
    EXPECT_EQ(model.at(kOutput), -300.0);
    EXPECT_EQ(model.at(32206), -12.0 * model.at(9930));
}

TEST_F(MotorLimit, HysteresisOfTheEventBand) {
    /* With a band, a >= switch becomes true at 0 and false only at -band. */
    guard(1.0);
    model.qel()->events_epsilon = 1e-3;
    set_switches({1, 1, 0, 0, 0, 0});
    model.at(kCompared) = 50.0 - 5e-4;
    ASSERT_EQ(model.run(motor4), 0);
    EXPECT_EQ(model.at(sw(0)), 1.0);
    model.at(kCompared) = 50.0 - 2e-3;
    ASSERT_EQ(model.run(motor4), 0);
    EXPECT_EQ(model.at(sw(0)), 0.0);
}

}  // namespace
}  // namespace zolmar5_test
