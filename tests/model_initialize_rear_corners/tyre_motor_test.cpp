/* The rear-left tyre at the start and motor 3's limits, section by
 * section on small fixtures: a lifted wheel, a wheel at rest, a rolling
 * wheel above the low-speed threshold, the floor of the longitudinal
 * stiffness factor, the guarded start radius and the deflection rate; the
 * motor's voltage regions and limiter cases with the switches they turn. */
#include <gtest/gtest.h>

#include <set>

#include "Zolmar5_equ_init/initialize_rear_corner_sections.h"
#include "support.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::i67;
using zolmar5::d35::arg_shape;

int tyre_forces(qel_t* qel) {
    array_arg empty[5];
    const arg_shape shapes[5] = {zolmar5::d35::kEmpty, zolmar5::d35::kEmpty,
                                 zolmar5::d35::kEmpty, zolmar5::d35::kEmpty,
                                 zolmar5::d35::kEmpty};
    zolmar5::d35::args_enter(empty, shapes, 5);
    rear_left_tyre_forces(qel, empty);
    return 0;
}
int tyre_and_moments(qel_t* qel) {
    tyre_forces(qel);
    rear_left_moments_and_wrench(qel);
    return 0;
}
int motor(qel_t* qel) {
    motor3_limits_and_rim(qel);
    return 0;
}

/* An upright rear-left wheel on a level road, heading along x, loaded by
 * a compression of 1 cm, its hub at rest. */
class RearLeftTyre : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        place_vehicle(model);
        set(model, 30922, {0, 0, 1});
        set(model, 30468, {0, 1, 0});
        set(model, 30925, {0, 1, 0});
        set_identity(model, 30982);
        set(model, 30994, {0.0});
        set(model, 30366, {0.01});
        set(model, 30444, {200000.0, 100.0, 2000.0}); /* stiffness, damping, spring force */
        set(model, 32620, {0, 0, 0});
        set(model, 30938, {0, 0, 0});
        set(model, 30934, {0, 0, -0.3});
        set(model, 32332, {0.0});
    }
    double z(int i) { return model.at(i); }
    Zolmar5Model model{3};
};

TEST_F(RearLeftTyre, LiftedWheelCarriesNothing) {
    set(model, 30366, {0.0});
    set(model, 30445, {0.0, 0.0});
    ASSERT_EQ(model.run(tyre_forces), 0) << model.text();
    EXPECT_EQ(z(30449), 0.0);
    EXPECT_EQ(z(30378), -1.0);
    EXPECT_EQ(z(30380), 0.0);
    EXPECT_EQ(z(30389), 0.0);
    EXPECT_EQ(z(30375), 0.0);
    EXPECT_EQ(z(30374), 0.0);
    EXPECT_EQ(z(30381), 0.0);
    EXPECT_EQ(z(30390), 0.0);
    EXPECT_EQ(z(30384), 0.0);
    EXPECT_EQ(z(30393), 0.0);
    EXPECT_EQ(z(30429), 0.1);
    EXPECT_GE(z(30430), 0.1);
}

TEST_F(RearLeftTyre, AtRestTheSlipIsTheLowSpeedDampingOfTheHubSpin) {
    set(model, 32332, {0.2});
    ASSERT_EQ(model.run(tyre_forces), 0) << model.text();
    EXPECT_EQ(z(30364), 0.0);
    EXPECT_EQ(z(36431), 0.0);
    EXPECT_EQ(z(30432), z(5029));
    EXPECT_EQ(z(21475), 0.0);
    EXPECT_EQ(z(22004), 0.0);
    EXPECT_EQ(z(30363), 0.2);
    EXPECT_EQ(z(30376), -(0.2 * z(30368)));
    EXPECT_EQ(z(22001), 0.0);
    EXPECT_EQ(z(30451), 0.0 - z(5029) * z(30376) / fmax(fabs(z(30375)), 1.0));
}

TEST_F(RearLeftTyre, AboveTheLowSpeedThresholdSlipsVanishAndForcesArePure) {
    set(model, 32620, {2.0 * z(5028), 0.5, 0.0});
    ASSERT_EQ(model.run(tyre_forces), 0) << model.text();
    EXPECT_EQ(z(30432), 0.0);
    EXPECT_EQ(z(30451), 0.0);
    EXPECT_EQ(z(30370), 0.0);
    EXPECT_EQ(z(30382), z(30385));
    EXPECT_EQ(z(30391), z(30394));
    EXPECT_EQ(z(30419), 0.0);
    EXPECT_EQ(z(22505), z(30379));
    EXPECT_EQ(z(22504), z(30388));
    /* The start spin rolls the wheel at its contact point's speed. */
    EXPECT_EQ(z(21474), z(30364));
    EXPECT_EQ(z(21947), z(21474) / z(21472));
}

TEST_F(RearLeftTyre, ZeroPeakTimesShapeFactorTakesTheNegativeFloor) {
    set(model, 12323, {0.0});
    ASSERT_EQ(model.run(tyre_forces), 0) << model.text();
    EXPECT_EQ(z(34427), 0.0);
    EXPECT_NE(z(30375), 0.0);
    EXPECT_EQ(z(30381), z(30375) / -0.001);
}

TEST_F(RearLeftTyre, StartRadiusFallsBackBelowFortyFivePercent) {
    set(model, 12345, {20.0});
    set(model, 12321, {1.0});
    set(model, 30366, {1.0});
    set(model, 9306, {0.0});
    const struct {
        double freff, re_start;
    } cases[] = {{11.0, 0.96 * 20.0}, {10.5, 9.5}, {NAN, 0.96 * 20.0}};
    for (const auto& c : cases) {
        set(model, 9307, {c.freff});
        ASSERT_EQ(model.run(tyre_forces), 0) << model.text();
        EXPECT_EQ(z(21472), c.re_start) << "FREFF " << c.freff;
    }
}

TEST_F(RearLeftTyre, UndeflectedTyreGivesDeflectionRateOfTheLateralVelocity) {
    set(model, 32620, {3.0, 0.4, 0.0});
    set(model, 32332, {-1.0});
    ASSERT_EQ(model.run(tyre_and_moments), 0) << model.text();
    EXPECT_EQ(z(22002), 0.0);
    EXPECT_NE(z(30365), 0.0);
    EXPECT_EQ(bits(z(21946)), bits(z(30365)));
}

/* ---- Motor 3 ---- */

class Motor3 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        place_vehicle(model);
        qel_t* qel = model.qel();
        qel->atInitial = 1.0;
        qel->atEvent = 1.0;
        qel->events_epsilon = 0.0;
        for (int k = 116; k <= 142; ++k) model.at(qel->offs_sw + k) = 0.0;
        set(model, 5643, {300.0, 200.0});        /* V_dc_min, V_dc_0 */
        set(model, 22036, {1.0});                 /* torque request */
        set(model, 5689, {100.0});
        set(model, 21947, {10.0});                /* wheel spin */
        set(model, 9869, {10.0});
        set(model, 10087, {150.0});
        set(model, 9851, {120.0});
        set(model, 32178, {200.0, -150.0});      /* current limits */
        set(model, 31876, {-50000.0, 60000.0});  /* charge, discharge power limits */
        set(model, 9881, {1.0, 1.0});
        set(model, 9885, {0.25});
        set(model, 9855, {2.0});
    }
    /* Runs the section and returns the switches it turned. */
    std::set<int> run() {
        std::vector<zolmar5_trace::Event> events;
        EXPECT_EQ(model.run_traced(motor, &events), 0) << model.text();
        std::set<int> turned;
        for (int i : writes(events)) {
            if (i >= model.qel()->offs_sw) turned.insert(i - model.qel()->offs_sw);
        }
        EXPECT_EQ(count_calls(events, "qel_turn_switch"), static_cast<int>(turned.size()));
        return turned;
    }
    bool on(int k) { return model.at(model.qel()->offs_sw + k) == 1.0; }
    double z(int i) { return model.at(i); }
    Zolmar5Model model{3};
};

TEST_F(Motor3, VoltageRegionsSetCurrentLimitsAndTheirSwitches) {
    const double L = 200.0;
    const struct {
        double v;
        std::set<int> voltage_turned;  /* of 116 to 124 */
        std::set<int> voltage_on;
        double I_hi, I_lo;
        bool powered; /* P_mech = omega tau_lim rather than its negation */
    } cases[] = {
        {400.0, {116, 119, 122}, {116, 119, 122}, L, -L, true},
        {250.0, {116, 117, 119, 120, 122, 123}, {117, 120, 123}, 0.5 * L, -L, true},
        {100.0, {116, 117, 118, 119, 120, 121, 122, 123, 124}, {118, 121, 124}, 0.0, -L, true},
        {-50.0, {116, 117, 118, 119, 120, 121, 122, 123, 124}, {}, -L, 0.0, false},
    };
    for (const auto& c : cases) {
        for (int k = 116; k <= 142; ++k) model.at(model.qel()->offs_sw + k) = 0.0;
        set(model, 22024, {c.v});
        const std::set<int> turned = run();
        std::set<int> voltage_turned, voltage_on;
        for (int k : turned) {
            if (k <= 124) voltage_turned.insert(k);
        }
        for (int k = 116; k <= 124; ++k) {
            if (on(k)) voltage_on.insert(k);
        }
        EXPECT_EQ(voltage_turned, c.voltage_turned) << "v = " << c.v;
        EXPECT_EQ(voltage_on, c.voltage_on) << "v = " << c.v;
        EXPECT_EQ(z(32076), c.I_hi) << "v = " << c.v;
        EXPECT_EQ(z(32077), c.I_lo) << "v = " << c.v;
        EXPECT_EQ(z(32080), c.powered ? z(32600) * z(32078) : -(z(32078) * z(32600)));
        EXPECT_EQ(z(32082), fmax(c.v, 0.0) * c.I_lo);
    }
}

TEST_F(Motor3, LimiterCasesChooseThePowerAndTorque) {
    set(model, 22024, {400.0});
    /* Within limits: the demanded torque, signed by the voltage. */
    {
        const std::set<int> turned = run();
        EXPECT_EQ(z(32078), 100.0);
        EXPECT_EQ(z(32087), z(32080));
        EXPECT_EQ(z(32090), 100.0);
        EXPECT_EQ(z(22459), 200.0);
        EXPECT_TRUE(turned.count(136) && turned.count(142));
        EXPECT_TRUE(on(136) && on(142));
    }
    /* The mechanical power beyond the battery's share (60000 x 0.25):
     * limited power at the present speed. */
    {
        set(model, 22036, {100.0});
        set(model, 10087, {1000.0});
        run();
        EXPECT_EQ(z(32080), 100.0 * 1000.0);
        EXPECT_TRUE(on(135) && on(141));
        EXPECT_EQ(z(32087), 15000.0);
        EXPECT_EQ(z(32090), 15000.0 / 100.0);
    }
    /* Generating: the mechanical power and the negated charge share at or
     * below the lower limit (the charge current limit is negative, so the
     * lower current limit is positive): the lower power limit. */
    {
        set(model, 22036, {-100.0});
        set(model, 9851, {1000.0});
        run();
        EXPECT_LT(z(32080), 0.0);
        EXPECT_TRUE(on(133) && on(134) && on(139) && on(140));
        EXPECT_EQ(z(32087), z(32082));
        EXPECT_EQ(z(32090), z(32082) / 100.0);
    }
    /* No voltage: no power and no torque. */
    {
        set(model, 22024, {0.0});
        set(model, 22036, {0.0});
        run();
        EXPECT_EQ(z(32087), 0.0);
        EXPECT_EQ(z(32090), 0.0);
    }
}

TEST_F(Motor3, StandingMotorAtItsPowerLimitHasNoTorque) {
    /* Between V_0 and 0 the upper current limit is 0, so the standing
     * motor's zero power reaches it. */
    set(model, 22024, {100.0});
    set(model, 21947, {0.0});
    run();
    EXPECT_EQ(z(32600), 0.0);
    EXPECT_TRUE(on(137) && on(138));
    EXPECT_EQ(z(32090), 0.0);
}

TEST_F(Motor3, OutsideEventsNoSwitchTurns) {
    model.qel()->atInitial = 0.0;
    model.qel()->atEvent = 0.0;
    for (int k = 116; k <= 142; ++k) model.at(model.qel()->offs_sw + k) = 1.0;
    set(model, 22024, {-50.0});
    EXPECT_TRUE(run().empty());
    for (int k = 116; k <= 142; ++k) EXPECT_EQ(model.at(model.qel()->offs_sw + k), 1.0) << k;
    /* The equations still read the stored switches. */
    EXPECT_EQ(z(32076), 200.0);
}

}  // namespace
}  // namespace zolmar5_test
