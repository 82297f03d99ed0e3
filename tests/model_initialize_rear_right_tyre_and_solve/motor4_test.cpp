/* Motor 4's torque and power limits at initialization (the hub and motor
 * stretch of piece 8): one table over the supply voltage's regions and the
 * power limiter's cases, the shaft at rest, a speed that is not a number
 * and a speed too small to divide by. Thresholds V_dc_0 = 300 and
 * V_dc_min = 400, a torque bound of 200, a magnitude bound of 50. */
#include <gtest/gtest.h>

#include <math.h>

#include "Zolmar5_equ_init/initialize_rear_right_tyre.h"
#include "support.h"

namespace zolmar5_test {
namespace {

int hub_and_motor(qel_t* qel) {
    zolmar5::init89::rear_right_hub_and_motor4(qel);
    return 0;
}

class Motor4 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        model.qel()->atInitial = 1.0;
        model.qel()->atEvent = 1.0;
        sw = model.qel()->offs_sw;
        set(model, 5755, {400.0});
        set(model, 5756, {300.0});
        set(model, 5801, {1.0});
        set(model, 9928, {1.0});
        set(model, 10088, {200.0});
        set(model, 9910, {200.0});
        set(model, 31876, {1.0, 1.0});
        set(model, 9940, {1.0, 1.0});
        set(model, 9944, {50.0});
        power(100.0);
    }
    void power(double s) { set(model, 32178, {s, s}); }
    void drive(double voltage, double torque, double speed) {
        model.fill(sw + 144, sw + 170, 0.0);
        model.at(22024) = voltage;
        model.at(22037) = torque;
        model.at(21951) = speed;
    }
    Zolmar5Model model{3};
    int sw = 0;
};

struct MotorCase {
    const char* what;
    double voltage, torque, speed, power;
    double limited_power, torque_out; /* z[32175], z[32180] */
};

TEST_F(Motor4, LimitsPowerAndTorqueByVoltageRegionAndCase) {
    const MotorCase cases[] = {
        {"full voltage, within the limits", 500, 10, 2, 100, 20, 10},
        {"between the thresholds", 350, 10, 2, 100, 20, 10},
        {"below V_dc_0: no power to give", 100, 10, 2, 100, 0, 0},
        {"negative supply: at the lower bound", -10, 10, 2, 100, 0, 0},
        {"beyond the magnitude bound", 500, 100, 1, 100, 50, 50},
        {"beyond the magnitude bound, braking", 500, -100, 1, 100, -50, -50},
        {"at the upper power bound", 500, 10, 2, 0.01, 5, 2.5},
        {"shaft at rest: the clamped demand", 500, 10, 0, 100, 0, 10},
        {"demand beyond the torque bound", 500, 300, 0, 100, 0, 200},
    };
    for (const MotorCase& c : cases) {
        power(c.power);
        drive(c.voltage, c.torque, c.speed);
        ASSERT_EQ(model.run(hub_and_motor), 0);
        EXPECT_EQ(model.at(32175), c.limited_power) << c.what;
        EXPECT_EQ(model.at(32180), c.torque_out) << c.what;
    }
}

TEST_F(Motor4, SetsTheVoltageRegionsSwitches) {
    struct Region {
        double voltage;
        double first, second, third; /* sw[144..146], as sw[147..149] and sw[150..152] */
        double ratio;                /* z[32164] / S */
    };
    const Region regions[] = {
        {400, 1, 0, 0, 1}, {350, 0, 1, 0, 0.5}, {300, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {-1, 0, 0, 0, -1}};
    for (const Region& r : regions) {
        drive(r.voltage, 10, 2);
        ASSERT_EQ(model.run(hub_and_motor), 0);
        for (int first : {144, 147, 150}) {
            EXPECT_EQ(model.at(sw + first), r.first) << r.voltage;
            EXPECT_EQ(model.at(sw + first + 1), r.second) << r.voltage;
            EXPECT_EQ(model.at(sw + first + 2), r.third) << r.voltage;
        }
        EXPECT_EQ(model.at(32164), 100.0 * r.ratio) << r.voltage;
        EXPECT_EQ(model.at(32165), r.voltage >= 0 ? -100.0 : 0.0) << r.voltage;
    }
}

/* A speed too small to divide by is floored at 1e-15. */
TEST_F(Motor4, DividesTheLimitedPowerByAtLeast1e15) {
    power(1e-20);
    drive(500, 10, 1e-16);
    ASSERT_EQ(model.run(hub_and_motor), 0);
    EXPECT_EQ(model.at(32175), 500 * 1e-20);
    EXPECT_EQ(model.at(32180), (500 * 1e-20) / 1e-15);
}

/* A speed that is not a number leaves the switches where they were; with
 * the magnitude case set from before, the torque is sign(NaN) = 0 times
 * the power over 1e-15. */
TEST_F(Motor4, GivesNoTorqueForASpeedThatIsNotANumber) {
    drive(500, 10, NAN);
    model.at(sw + 163) = 1.0;
    model.at(sw + 169) = 1.0;
    ASSERT_EQ(model.run(hub_and_motor), 0);
    EXPECT_EQ(model.at(32175), 50.0);
    EXPECT_EQ(model.at(32180), 0.0);
}

}  // namespace
}  // namespace zolmar5_test
