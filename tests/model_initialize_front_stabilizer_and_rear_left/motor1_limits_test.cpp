/* Motor 1's operating limits in initialization piece 4: which switches a
 * region turns and which keep their value, and the power and torque that
 * follow. */
#include <gtest/gtest.h>

#include <set>

#include "Zolmar5_equ_init/initialize_front_stabilizer_and_rear_left.h"
#include "support_4_5.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

int motor1(qel_t* qel) {
    zolmar5::init45::motor1_limits(qel);
    return 0;
}

/* vehicle.powertrain.initVoltage.v, the motor speed's source (the
 * front-left wheel's spin), the derated limit value, the power demand, the
 * power limits, the limited power and torque, and motor 1's torque. */
enum {
    kVoltage = 22024, kSpin = 21939, kLimitValue = 31896, kPowerDemand = 31900,
    kPowerMax = 31901, kPowerMin = 31902, kLimitValueLow = 31897, kPower = 31907, kTau = 31910,
    kMotorTorque = 22457
};

class Motor1Limits : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        configure();
    }

    /* A motor turning at 70 on a 350 V bus, every switch false, while the
     * instance initializes. */
    void configure() {
        model.at(5420) = 300.0; /* V_dc_min */
        model.at(5421) = 250.0; /* V_dc_0 */
        model.at(22034) = 1.0;  /* command */
        model.at(5465) = 100.0; /* torque request per command */
        model.at(9751) = 1.0;   /* motor speed per wheel spin */
        model.at(10085) = 50.0; /* torque bound, motoring */
        model.at(9733) = 40.0;  /* torque bound, generating */
        model.at(32178) = 10.0; /* limit value, motoring */
        model.at(32179) = 8.0;  /* limit value, generating */
        model.at(9764) = 1.0;
        model.at(9763) = 1.0;
        model.at(9767) = 1.0;
        model.at(31877) = 4000.0; /* power-magnitude base, motoring */
        model.at(31876) = 3000.0; /* power-magnitude base, generating */
        model.at(9737) = 2.0;     /* torque scale */
        model.at(kSpin) = 70.0;
        model.at(kVoltage) = 350.0;
        for (int n = 48; n <= 74; ++n) sw(n) = 0.0;
        model.qel()->atInitial = 1.0;
        model.qel()->atEvent = 0.0;
    }

    double& sw(int n) { return model.at(model.qel()->offs_sw + n); }

    /* The switches among first .. last that the run wrote. */
    std::set<int> turned(int first, int last) {
        std::vector<Event> events;
        EXPECT_EQ(model.run_traced(motor1, &events), 0);
        std::set<int> out;
        for (int i : writes(events)) {
            const int n = i - model.qel()->offs_sw;
            if (n >= first && n <= last) out.insert(n);
        }
        return out;
    }

    Zolmar5Model model{3};
};

TEST_F(Motor1Limits, VoltageLaddersTurnUntilTheirFirstTrueRelation) {
    struct Case {
        double v;
        std::set<int> turned, on;
        double demand, limit_value, low_limit_value;
    };
    const Case cases[] = {
        /* v >= V_dc_min: the full limit value */
        {350.0, {48, 51, 54}, {48, 51, 54}, 3500.0, 10.0, -10.0},
        /* V_dc_0 <= v < V_dc_min: the limit value's linear fraction */
        {275.0, {48, 49, 51, 52, 54, 55}, {49, 52, 55}, 3500.0, 5.0, -10.0},
        /* 0 <= v < V_dc_0: no upper limit value */
        {100.0, {48, 49, 50, 51, 52, 53, 54, 55, 56}, {50, 53, 56}, 3500.0, 0.0, -10.0},
        /* v < 0: every relation false */
        {-5.0, {48, 49, 50, 51, 52, 53, 54, 55, 56}, {}, -3500.0, -10.0, 0.0},
    };
    for (const Case& c : cases) {
        configure();
        model.at(kVoltage) = c.v;
        EXPECT_EQ(turned(48, 56), c.turned) << c.v;
        std::set<int> on;
        for (int n = 48; n <= 56; ++n) {
            if (sw(n) == 1.0) on.insert(n);
        }
        EXPECT_EQ(on, c.on) << c.v;
        EXPECT_EQ(model.at(kPowerDemand), c.demand) << c.v;
        EXPECT_EQ(model.at(kLimitValue), c.limit_value) << c.v;
        EXPECT_EQ(model.at(kPowerMax), c.v * c.limit_value) << c.v;
        EXPECT_EQ(model.at(kLimitValueLow), c.low_limit_value) << c.v;
        EXPECT_EQ(model.at(kPowerMin), qel_max(c.v, 0.0) * c.low_limit_value) << c.v;
    }
}

TEST_F(Motor1Limits, DeratingDivisionCarriesItsText) {
    model.at(kVoltage) = 275.0;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(motor1, &events), 0);
    EXPECT_EQ(texts_of(events, "qel_divide_equation").front(),
              "((vehicle.powertrain.initVoltage.v - vehicle.powertrain.motor1.core.limits.V_dc_0) "
              "/ (vehicle.powertrain.motor1.core.limits.V_dc_min - "
              "vehicle.powertrain.motor1.core.limits.V_dc_0))");
}

TEST_F(Motor1Limits, LimitersTurnUntilTheirFirstRegion) {
    struct Case {
        const char* region;
        double spin, limit_value_pos, base_pos;
        std::set<int> power_turned;
        double power, tau;
    };
    const Case cases[] = {
        /* demand at the upper limit, the magnitude limit above it */
        {"upper", 70.0, 10.0, 4000.0, {63, 64}, 3500.0, 50.0},
        /* generating: demand at the lower limit */
        {"lower", -70.0, 10.0, 4000.0, {63, 64, 65, 66}, -2800.0, 40.0},
        /* demand beyond the magnitude limit */
        {"magnitude", 70.0, 20.0, 1000.0, {63, 64, 65, 66, 67}, 1000.0, 1000.0 / 70.0},
        /* within all limits: the demand, and the bounded torque */
        {"demand", 70.0, 20.0, 10000.0, {63, 64, 65, 66, 67, 68}, 3500.0, 50.0},
    };
    for (const Case& c : cases) {
        configure();
        model.at(kSpin) = c.spin;
        model.at(32178) = c.limit_value_pos;
        model.at(31877) = c.base_pos;
        EXPECT_EQ(turned(63, 68), c.power_turned) << c.region;
        EXPECT_EQ(model.at(kPower), c.power) << c.region;
        EXPECT_EQ(model.at(kTau), c.tau) << c.region;
        EXPECT_EQ(model.at(kMotorTorque), 2.0 * c.tau) << c.region;
        /* The torque limiter's relations are the power limiter's. */
        for (int n = 63; n <= 68; ++n) EXPECT_EQ(sw(n + 6), sw(n)) << c.region << n;
    }
}

TEST_F(Motor1Limits, StandingMotorHasNoTorqueInALimitingRegion) {
    /* Speed 0 and a negative magnitude limit: beyond the magnitude limit,
     * with a non-zero power but no torque. */
    model.at(kSpin) = 0.0;
    model.at(31877) = -1.0;
    ASSERT_EQ(model.run(motor1), 0);
    EXPECT_EQ(sw(73), 1.0);
    EXPECT_EQ(model.at(kPower), -1.0);
    EXPECT_EQ(model.at(kTau), 0.0);
    /* Request power 0 counts as motoring. */
    EXPECT_EQ(model.at(31904), 50.0);
}

TEST_F(Motor1Limits, SwitchesMoveOnlyAtInitializationOrEvents) {
    model.qel()->atInitial = 0.0;
    sw(54) = 1.0;
    sw(63) = 1.0;
    sw(64) = 1.0;
    EXPECT_TRUE(turned(48, 74).empty());
    /* The values follow the stored switches. */
    EXPECT_EQ(model.at(kPowerDemand), 3500.0);
    EXPECT_EQ(model.at(kPower), model.at(kPowerMax));

    model.qel()->atEvent = NAN;
    EXPECT_EQ(turned(48, 56), (std::set<int>{48, 51, 54}));
}

}  // namespace
}  // namespace zolmar5_test
