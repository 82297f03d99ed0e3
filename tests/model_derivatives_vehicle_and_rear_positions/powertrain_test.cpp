/* Derivative piece 0's battery pack limits, motor limits and DC bus, by
 * their values. The ready vehicle: a pack of 100 cells at 4 V (start
 * voltage 400 V) with 0.1 ohm, maximum currents 300 A (discharge) and
 * 200 A (charge), maximum powers 100 kW and 50 kW; each motor a quarter
 * of the pack's power, gear 10, torque limit 75 N m. */
#include <gtest/gtest.h>
#include <math.h>

#include <string>

#include "vehicle_and_rear_positions_fixture.h"

namespace piece0_test {
namespace {

struct FactorCase {
    const char* label;
    double soc, discharge_factor, charge_factor;
};

class PackFactors : public ::testing::TestWithParam<FactorCase> {};

/* Discharge factor: 1 above u_low 0.2, down to 0 at u_min 0.1; charge
 * factor: 1 below u_high 0.8, down to 0 at u_max 0.9. Each current limit
 * is the factor times the pack maximum, bounded by the cells' headroom:
 * (400 - 280) / 0.1 for discharging, (420 - 400) / 0.1 for charging. */
TEST_P(PackFactors, FollowTheStateOfCharge) {
    const FactorCase& c = GetParam();
    Piece0 p;
    p.vehicle_ready();
    p.at(16487) = 1.0, p.at(22021) = c.soc;
    for (int n = 37; n <= 40; ++n) p.at(sw(n)) = 0.0;
    p.at_event();
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(31853), c.soc);
    EXPECT_DOUBLE_EQ(p.at(31875), c.discharge_factor);
    EXPECT_DOUBLE_EQ(p.at(31874), c.charge_factor);
    EXPECT_DOUBLE_EQ(p.at(31880), 1200.0);
    EXPECT_DOUBLE_EQ(p.at(31881), 200.0);
    EXPECT_DOUBLE_EQ(p.at(32178), fmin(c.discharge_factor * 300.0, 1200.0));
    EXPECT_DOUBLE_EQ(p.at(32179), fmin(c.charge_factor * 200.0, 200.0));
    /* the pack's power limits, which motor 1 forms */
    EXPECT_DOUBLE_EQ(p.at(31877), fmin(c.discharge_factor * 100000.0, 1200.0 * 280.0));
    EXPECT_DOUBLE_EQ(p.at(31876), fmin(c.charge_factor * 50000.0, 4.2 * 100.0 * 200.0));
}

INSTANTIATE_TEST_SUITE_P(
    Battery, PackFactors,
    ::testing::Values(FactorCase{"middle", 0.5, 1.0, 1.0},
                      FactorCase{"discharge_ramp", 0.15, 0.5, 1.0},
                      /* continuous at the upper ends of both ramps */
                      FactorCase{"at_u_low", 0.2, 1.0, 1.0},
                      FactorCase{"at_u_high", 0.8, 1.0, 1.0},
                      FactorCase{"empty", 0.05, 0.0, 1.0},
                      FactorCase{"at_u_min", 0.1, 0.0, 1.0},
                      FactorCase{"charge_ramp", 0.85, 1.0, (0.9 - 0.85) / (0.9 - 0.8)},
                      FactorCase{"full", 0.95, 1.0, 0.0}),
    [](const ::testing::TestParamInfo<FactorCase>& info) { return std::string(info.param.label); });

/* Motor 1's entries */
constexpr int kTauMax = 31904, kTauLim = 31898, kPMech = 31900, kIMax = 31896, kPMax = 31901;
constexpr int kPBat = 31903, kIMin = 31897, kPMin = 31902, kPower = 31907, kIdc = 31911;
constexpr int kISup = 31983;

struct RegionCase {
    const char* label;
    double v, command, hub_speed;
    double tau_max, tau_lim, P_mech, i_max, P_max, P_bat, i_min, P_min, power, i_dc;
};

class MotorRegions : public ::testing::TestWithParam<RegionCase> {};

/* Motor 1 with V_dc_0 100 V and V_dc_min 300 V, a torque limit of 60 N m
 * when generating; each case an event evaluation with fresh switches. */
TEST_P(MotorRegions, LimitTorqueCurrentAndPower) {
    const RegionCase& c = GetParam();
    Piece0 p;
    p.vehicle_ready();
    p.at(5420) = 300.0, p.at(5421) = 100.0, p.at(9733) = 60.0;
    p.at(22024) = c.v;
    p.at(22034) = c.command;
    p.at(21996) = c.hub_speed;
    for (int n = 48; n <= 68; ++n) p.at(sw(n)) = 0.0;
    p.at_event();
    ASSERT_EQ(p.run(), 0) << p.model().text();
    EXPECT_EQ(p.at(kTauMax), c.tau_max);
    EXPECT_EQ(p.at(kTauLim), c.tau_lim);
    EXPECT_DOUBLE_EQ(p.at(kPMech), c.P_mech);
    EXPECT_DOUBLE_EQ(p.at(kIMax), c.i_max);
    EXPECT_DOUBLE_EQ(p.at(kPMax), c.P_max);
    EXPECT_DOUBLE_EQ(p.at(kPBat), c.P_bat);
    EXPECT_DOUBLE_EQ(p.at(kIMin), c.i_min);
    EXPECT_DOUBLE_EQ(p.at(kPMin), c.P_min);
    EXPECT_DOUBLE_EQ(p.at(kPower), c.power);
    EXPECT_DOUBLE_EQ(p.at(kIdc), c.i_dc);
    EXPECT_DOUBLE_EQ(p.at(kISup), c.i_dc);
}

INSTANTIATE_TEST_SUITE_P(
    Motor1, MotorRegions,
    ::testing::Values(
        /* motoring at 500 W on a full bus: its own power, 1.25 A */
        RegionCase{"full_bus", 400, 10, 5, 75, 10, 500, 300, 120000, 25000, -300, -120000, 500, 1.25},
        /* derated between V_dc_0 and V_dc_min: half the limit at 200 V */
        RegionCase{"derated", 200, 10, 5, 75, 10, 500, 150, 30000, 25000, -300, -60000, 500, 2.5},
        /* below V_dc_0: no drive current, power bound 0 */
        RegionCase{"below_v0", 50, 10, 5, 75, 10, 500, 0, 0, 25000, -300, -15000, 0, 0},
        /* negative bus: the mechanical power is negated, lower bound 0 */
        RegionCase{"negative_bus", -10, 10, 5, 75, 10, -500, -300, 3000, 25000, 0, 0, 0, 0},
        /* no request counts as motoring: discharge limits */
        RegionCase{"zero_request", 400, 0, 5, 75, 0, 0, 300, 120000, 25000, -300, -120000, 0, 0},
        /* battery-limited drive: its share of the pack, 62.5 A */
        RegionCase{"battery_limited", 400, 75, 50, 75, 75, 37500, 300, 120000, 25000, -300, -120000,
                   25000, 62.5},
        /* generating beyond its share: minus the charge share */
        RegionCase{"regenerating", 400, -75, 50, 60, -60, -30000, 200, 80000, 12500, -200, -80000,
                   -12500, -31.25},
        /* a request beyond the limit is clipped with its sign */
        RegionCase{"clipped", 400, 100, 5, 75, 75, 3750, 300, 120000, 25000, -300, -120000, 3750,
                   9.375}),
    [](const ::testing::TestParamInfo<RegionCase>& info) { return std::string(info.param.label); });

/* A request whose power is not a number selects the generating side.
 * Between events, with the power chains left on their upper bound, the
 * motor still draws a finite current. */
TEST(MotorLimits, NaNRequestSelectsTheGeneratingSide) {
    Piece0 p;
    p.vehicle_ready();
    p.at(9733) = 60.0;
    p.at(22034) = 10.0;
    p.at_event();
    ASSERT_EQ(p.run(), 0);
    p.between_events();
    p.at(21996) = NAN;
    for (int n : {48, 63, 64, 57, 58}) p.at(sw(n)) = 1.0;
    ASSERT_EQ(p.run(), 0) << p.model().text();
    EXPECT_EQ(p.at(kIdc), 200.0);
    EXPECT_EQ(p.at(kTauMax), 60.0);
    EXPECT_EQ(p.at(kIMax), 200.0);
    EXPECT_EQ(p.at(kPBat), 12500.0);
}

/* A negative torque limit clips every request to 0. */
TEST(MotorLimits, NegativeTorqueLimitClipsToZero) {
    Piece0 p;
    p.vehicle_ready();
    p.at(10085) = -5.0;
    p.at(22034) = 10.0;
    p.at(21996) = 5.0;
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(kTauLim), 0.0);
}

/* The four motors are one design on their own entries. */
TEST(MotorLimits, AllFourMotorsAgree) {
    Piece0 p;
    p.vehicle_ready();
    for (int input : {22034, 22035, 22036, 22037}) p.at(input) = 75.0;
    for (int hub : {21996, 22000, 22004, 22008}) p.at(hub) = 50.0;
    p.at_event();
    ASSERT_EQ(p.run(), 0);
    /* power and supply current of motors 1, 2, 3, 4 */
    for (int i : {31907, 31999, 32087, 32175}) EXPECT_EQ(p.at(i), 25000.0) << i;
    for (int i : {31983, 32072, 32160, 32250}) EXPECT_EQ(p.at(i), 62.5) << i;
    for (int i : {21939, 21943, 21947, 21951}) EXPECT_EQ(p.at(i), 50.0) << i;
    for (int i : {32598, 32599, 32600, 32601}) EXPECT_EQ(p.at(i), 500.0) << i;
}

/* ---- DC bus ---- */

/* Without supply currents the bus voltage rises by the battery current
 * over the four link capacitances (0.4). */
TEST(DcBus, ZeroSupplyCurrentsChargeTheLinkCapacitances) {
    Piece0 p;
    p.vehicle_ready();
    p.at(22024) = 390.0;
    p.at_event();
    ASSERT_EQ(p.run(), 0);
    p.between_events();
    ASSERT_EQ(p.run(), 0) << p.model().text();
    for (int i : {31983, 32072, 32160, 32250}) EXPECT_EQ(p.at(i), 0.0);
    EXPECT_DOUBLE_EQ(p.at(31862), -10.0);  /* v_drop */
    EXPECT_DOUBLE_EQ(p.at(31878), 100.0);  /* (v_start - v) / R */
    EXPECT_NEAR(p.at(21968), 100.0 / 0.4, 1e-9);
    EXPECT_NEAR(p.at(31922), 25.0, 1e-9);  /* motor 1's capacitor current */
    /* motor 1 meters its supply current: nothing flows */
    EXPECT_EQ(p.at(22465), 0.0);
    EXPECT_EQ(p.at(der(3)), 0.0);

    /* metering the bus current instead: the capacitor's share, four times */
    p.at(21877) = 0.0;
    ASSERT_EQ(p.run(), 0);
    EXPECT_NEAR(p.at(22465), 25.0, 1e-9);
    EXPECT_NEAR(p.at(22382), 4.0 * 390.0 * 25.0, 1e-6);
    EXPECT_NEAR(p.at(der(3)), 4.0 * 390.0 * 25.0, 1e-6);
}

/* The model's own bus block gives what the double gives. */
TEST(DcBus, ModelsOwnBlockAgreesWithTheBalance) {
    Piece0 p;
    p.vehicle_ready();
    p.use_model_block(3);
    p.at(22024) = 390.0;
    p.at(22034) = 20.0, p.at(21996) = 30.0; /* motor 1 draws 15 A */
    p.at_event();
    ASSERT_EQ(p.run(), 0) << p.model().text();
    p.between_events();
    ASSERT_EQ(p.run(), 0) << p.model().text();
    EXPECT_DOUBLE_EQ(p.at(31983), 20.0 * 300.0 / 390.0);
    EXPECT_NEAR(p.at(21968), (100.0 - p.at(31983)) / 0.4, 1e-9);
    EXPECT_NEAR(p.at(31982), p.at(31983) + 0.1 * p.at(21968), 1e-9);
}

TEST(DcBus, BusAtTheStartVoltageDrawsNoBatteryCurrent) {
    Piece0 p;
    p.vehicle_ready();
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(31862), 0.0);
    EXPECT_EQ(p.at(31878), 0.0);
    EXPECT_NEAR(p.at(21968), 0.0, 1e-12);
}

}  // namespace
}  // namespace piece0_test
