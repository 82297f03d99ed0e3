/* Initialization piece 3: the battery's start, the controller's limits and
 * motor 2's limits with their 25 switches, over the state of charge and
 * the supply voltage. */
#include "Zolmar5_equ_init/initialize_front_right_forms.h"
#include "initialize_2_3_fixture.h"

namespace zolmar5_test {
namespace {

namespace i23 = zolmar5::init23;

// Calls the battery and motor step directly, without the rest of piece 3. The parameters are round
// numbers, so the expected limits can be worked out by hand. Each test changes the state or the
// drive and calls run() again on the same model.
class Supply : public Initialize23 {
protected:
    Supply() {
        // With both flags at 0 the step would only follow the stored switches and never turn one.
        model.qel()->atInitial = 1.0;
        model.qel()->atEvent = 1.0;
        model.qel()->events_epsilon = 0.0;
        /* Controller bands, capacity, pack and cells */
        at(9715) = 0.1;   /* u_min */
        at(9714) = 0.2;   /* u_low */
        at(9713) = 0.8;   /* u_high */
        at(9712) = 0.9;   /* u_max */
        at(16487) = 1.0;  /* Q_cap */
        at(14566) = 1.0;
        at(12466) = 100.0; /* discharge current */
        at(12467) = 50.0;  /* charge current */
        at(12464) = 30000.0;
        at(12465) = 20000.0;
        at(20235) = 1e-3;
        at(21726) = 100.0;
        // Multiplied by the 100 set above, this and the next value give the voltage bounds 250 and
        // 420 that the limit tests use.
        at(5360) = 2.5;
        at(5359) = 4.2;
        at(21722) = 1.0;
        at(5349) = 1.0;
        /* Motor 2 */
        at(5531) = 300.0; /* V_dc_min */
        at(5532) = 200.0; /* V_dc_0 */
        at(5577) = 1.0;
        at(9810) = 1.0;
        at(10086) = 200.0;
        at(9792) = 150.0;
        at(9822) = 1.0;
        at(9823) = 1.0;
        at(9826) = 1.0;
        at(9796) = 2.0;
        state(0.5, 350.0);
        drive(10.0, 50.0);
    }
    void state(double soc, double voltage) {
        at(9707) = soc;
        at(19260) = voltage;
    }
    void drive(double command, double speed) {
        at(22035) = command;
        at(21943) = speed;
    }
    void run() { i23::supply_and_motor2(model.qel(), zolmar5::zvec(model.qel())); }
    // Switch k is stored as 1.0 or 0.0 at offs_sw + k.
    double sw(int k) { return at(model.qel()->offs_sw + k); }
};

TEST_F(Supply, TheControllerFactorsFollowTheStateOfCharge) {
    const struct {
        double soc, discharge, charge;
        double sw39, sw40, sw37, sw38;
    } cases[] = {
        {0.05, 0.0, 1.0, 0, 0, 1, 0}, {0.1, 0.0, 1.0, 0, 0, 1, 0},
        {0.15, 0.5, 1.0, 0, 1, 1, 0}, {0.2, 1.0, 1.0, 0, 1, 1, 0},
        {0.5, 1.0, 1.0, 1, 0, 1, 0},  {0.8, 1.0, 1.0, 1, 0, 0, 1},
        {0.85, 1.0, 0.5, 1, 0, 0, 1}, {0.9, 1.0, 0.0, 1, 0, 0, 0},
        {0.95, 1.0, 0.0, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soc);
        // A later switch in a chain is turned only when the earlier one is off. Without this
        // reset, switch 40 would still hold the 1 of the 0.2 case when 0.5 is tested.
        for (int k : {37, 38, 39, 40}) at(model.qel()->offs_sw + k) = 0.0;
        state(c.soc, 350.0);
        run();
        EXPECT_EQ(at(31853), c.soc);
        EXPECT_NEAR(at(31875), c.discharge, 1e-12);
        EXPECT_NEAR(at(31874), c.charge, 1e-12);
        EXPECT_EQ(sw(39), c.sw39);
        EXPECT_EQ(sw(40), c.sw40);
        EXPECT_EQ(sw(37), c.sw37);
        EXPECT_EQ(sw(38), c.sw38);
        EXPECT_EQ(at(32178), qel_min(at(31875) * 100.0, at(31880)));
        EXPECT_EQ(at(32179), qel_min(at(31874) * 50.0, at(31881)));
    }
}

TEST_F(Supply, TheStartVoltageAndTheCellTermsOfTheLimits) {
    state(0.5, 350.0);
    run();
    EXPECT_EQ(at(32254), 350.0);
    EXPECT_EQ(at(22024), 350.0);
    EXPECT_EQ(at(22022), 350.0);
    EXPECT_DOUBLE_EQ(at(31880), 100.0 / 1e-3); /* (350 - 250) over R */
    EXPECT_DOUBLE_EQ(at(31881), 70.0 / 1e-3);  /* (420 - 350) over R */
    EXPECT_EQ(at(32178), 100.0);
    EXPECT_EQ(at(32179), 50.0);
    state(0.5, 600.0); /* capped at half the voltage */
    run();
    // The cell term would be 600 - 250 = 350, but half the voltage, 300, is smaller and wins. On
    // the charge side 420 - 600 is negative, so that limit becomes 0.
    EXPECT_DOUBLE_EQ(at(31880), 300.0 / 1e-3);
    EXPECT_EQ(at(31881), 0.0);
    EXPECT_DOUBLE_EQ(at(31882), at(31880) * 300.0);
}

// The upper bound scales with (v - 200) / (300 - 200) between those two voltages: 250 gives half
// of L. It is L from 300 up and 0 from 200 down to 0. A negative voltage takes the last branch,
// with -L above and 0 below.
TEST_F(Supply, Motor2sBoundsFollowTheSupplyVoltage) {
    const struct {
        double v;
        double upper_over_L; /* 31988 / L */
        bool lower;          /* 31989 = -L */
        bool positive_power;
    } cases[] = {
        {350.0, 1.0, true, true}, {300.0, 1.0, true, true}, {250.0, 0.5, true, true},
        {200.0, 0.0, true, true}, {100.0, 0.0, true, true}, {0.0, 0.0, true, true},
        {-10.0, -1.0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        for (int k = 88; k <= 96; ++k) at(model.qel()->offs_sw + k) = 0.0;
        state(0.5, c.v);
        run();
        // L is the battery's discharge limit from the same run, not a fixed number.
        const double L = at(32178);
        EXPECT_DOUBLE_EQ(at(31988), c.upper_over_L * L);
        EXPECT_EQ(at(31989), c.lower ? -L : 0.0);
        EXPECT_EQ(at(31993), c.v * at(31988));
        EXPECT_EQ(at(31992), c.positive_power ? 50.0 * 10.0 : -10.0 * 50.0);
    }
}

// The sign of command times speed picks the limit: 200 when it is positive, 150 when it is
// negative. So -500 at speed 50 is cut to -150, but at speed -50 the product is positive and the
// cut is -200.
TEST_F(Supply, TheDemandIsClippedToTheLimitOfItsPowersSign) {
    const struct {
        double command, speed, clipped;
    } cases[] = {{10.0, 50.0, 10.0}, {500.0, 50.0, 200.0}, {-500.0, 50.0, -150.0},
                 {-500.0, -50.0, -200.0}, {0.0, 50.0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        drive(c.command, c.speed);
        run();
        EXPECT_EQ(at(31990), c.clipped);
    }
}

TEST_F(Supply, TheLimitedPowerAndTorqueFollowTheirChains) {
    /* Demand within all bounds: the power is the demanded one */
    drive(10.0, 50.0);
    run();
    EXPECT_EQ(at(31999), 500.0);
    EXPECT_EQ(at(32002), 10.0);
    // The torque of 10 times the factor 2 set in 9796.
    EXPECT_EQ(at(22458), 20.0);
    /* More than the battery can give: the available power */
    at(9826) = 0.001;
    run();
    EXPECT_EQ(at(31999), at(31995));
    EXPECT_DOUBLE_EQ(at(32002), at(31995) / 50.0);
}

TEST_F(Supply, AtStandstillThePowerLimitedTorqueIsZero) {
    at(9826) = -1.0; /* no power available: the power-limited case */
    drive(10.0, 0.0);
    run();
    // Confirms that the power-limited case was really reached. There the torque is power over
    // speed, and at speed 0 the result must be 0 and not a quotient by zero.
    EXPECT_EQ(sw(113), 1.0);
    EXPECT_EQ(at(32002), 0.0);
}

TEST_F(Supply, WithoutInitialOrEventFlagNoSwitchTurns) {
    model.qel()->atInitial = 0.0;
    model.qel()->atEvent = 0.0;
    const int switches[] = {37, 38, 39, 40, 88, 89, 90, 91, 92, 93, 94, 95, 96,
                            103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114};
    for (int k : switches) at(model.qel()->offs_sw + k) = 0.0;
    state(0.5, 350.0);
    std::vector<zolmar5_trace::Event> events;
    {
        zolmar5_trace::Recording recording;
        run();
        // The events are copied out before the recording ends with this block.
        events = recording.events();
    }
    EXPECT_EQ(count_calls(events, "qel_turn_switch"), 0);
    for (int k : switches) EXPECT_EQ(sw(k), 0.0) << k;
    /* The factors and bounds follow the stored switches */
    EXPECT_EQ(at(31875), 0.0);
    EXPECT_EQ(at(31874), 0.0);
    // With all its switches stored as 0 the chain ends in its last branch, the one a negative
    // voltage takes, although the voltage here is 350.
    EXPECT_EQ(at(31988), -at(32178));
    EXPECT_EQ(at(31999), 0.0);
    EXPECT_EQ(at(32002), 0.0);
}

}  // namespace
}  // namespace zolmar5_test
