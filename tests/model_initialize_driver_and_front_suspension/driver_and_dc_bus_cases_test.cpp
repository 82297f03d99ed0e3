/* Initialization piece 11: the command limiters with their messages, the
 * tracker's backward start, the trapezoid sources and their counters, the
 * dashboard filter at rest, the motors' DC currents and a failed solve of
 * block 1. */
#include <gtest/gtest.h>

#include <math.h>

#include <algorithm>
#include <string>

#include "init_fixture.h"

namespace {

using namespace init_11_12_test;
using zolmar5_test::Zolmar5Model;

/* The dead zone passes the zero controller output on as -z[160] once its
 * upper limit is negative: the accelerator command is then u. */
void accelerator_input(Zolmar5Model& m, double u) {
    m.at(160) = -u;
    m.at(6172) = 1.0;
    m.at(21759) = 1.0; /* the brake side stays clamped and unchecked */
}

TEST(InitializationLimiters, ReportCrossedLimitsWithTheirValues) {
    Zolmar5Model m;
    prepare_inputs(m);
    m.at(156) = 0.5, m.at(157) = 1.0;
    EXPECT_EQ(m.run(model_ode_initialize_11), -1);
    EXPECT_TRUE(m.logged("\"Limiter: Limits must be consistent. However, uMax (=0.5) &lt; uMin (=1)\""))
        << m.text();
    EXPECT_EQ(latch(m, 0), 0);

    Zolmar5Model n;
    prepare_inputs(n);
    n.at(156) = NAN, n.at(157) = 0.0;
    EXPECT_EQ(n.run(model_ode_initialize_11), -1);
    EXPECT_EQ(n.count("AssertionError"), 1);
}

TEST(InitializationLimiters, StopAnUnlimitedInputOutsideTheLimitsAtInitialization) {
    Zolmar5Model m;
    prepare_inputs(m);
    accelerator_input(m, 2.0);
    m.at(157) = 0.0, m.at(156) = 1.0, m.at(21758) = 0.0;
    EXPECT_EQ(m.run(model_ode_initialize_11), -1);
    EXPECT_EQ(m.at(22108), 2.0); /* passed unlimited */
    EXPECT_EQ(switch_of(m, 0), 1.0);
    EXPECT_EQ(switch_of(m, 1), 0.0);
    EXPECT_TRUE(m.logged("\"Limiter: During initialization the limits have been ignored.&##10;"
                         "However, the result is that the input u is not within the required limits:&##10;"
                         "  u = 2, uMin = 0, uMax = 1\""))
        << m.text();
}

TEST(InitializationLimiters, LetAnInputWithinOnePercentOfTheLimitPass) {
    Zolmar5Model m;
    prepare_inputs(m);
    accelerator_input(m, 1.005);
    m.at(157) = 0.0, m.at(156) = 1.0, m.at(21758) = 0.0;
    EXPECT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(22108), 1.005);
    EXPECT_EQ(switch_of(m, 0), 1.0);
    EXPECT_EQ(switch_of(m, 1), 1.0);
    EXPECT_EQ(m.count("AssertionError"), 0);
}

TEST(InitializationLimiters, ClampAndTurnNothingWhenTheLimitsApplyAtInitialization) {
    Zolmar5Model m;
    prepare_inputs(m);
    accelerator_input(m, 2.0);
    m.at(157) = 0.0, m.at(156) = 1.0, m.at(21758) = 1.0;
    /* what turning would change: switch 1 to 0, and the latch to 0 */
    switch_of(m, 0) = 1.0, switch_of(m, 1) = 1.0;
    latch(m, 1) = 1;
    EXPECT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(22108), 1.0);
    EXPECT_EQ(switch_of(m, 0), 1.0);
    EXPECT_EQ(switch_of(m, 1), 1.0);
    EXPECT_EQ(latch(m, 1), 1);
}

TEST(InitializationTracker, SolvesTheControllersFirstInputBackwardsFromZeroOutput) {
    Zolmar5Model m;
    prepare_inputs(m);
    m.at(158) = 1.0, m.at(159) = 1.0, m.at(163) = 2.0;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(22056), 0.0);
    EXPECT_EQ(m.at(21979), 2.0);
    EXPECT_EQ(m.at(22071), -2.0);
}

TEST(InitializationTracker, KeepsTheFirstInputOnZeroOverZero) {
    Zolmar5Model m;
    prepare_inputs(m);
    m.at(158) = 0.0, m.at(163) = 0.0;
    m.at(22071) = 7.5;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(22071), 7.5);
    EXPECT_TRUE(m.logged("ZeroDividedByZero")) << m.text();
}

/* The whole chain from the zero controller output back to the reference
 * filter's state, with every weight and filter coefficient its own value:
 * each entry is the double its equation gives, and the reference filter's
 * forward output equation, evaluated on the solved x_scaled, gives back
 * its output. */
TEST(InitializationTracker, SolvesTheChainBackToTheReferenceFilterState) {
    Zolmar5Model m;
    prepare_inputs(m);
    const struct {
        int entry;
        double value;
    } parameters[] = {
        {158, 0.8},    {159, 1.25},  {163, 0.4},   {162, 0.5},   /* pid k1, k2; integrator */
        {6182, 2.0},   {177, 1.5},   {178, -0.5},  {6171, 0.3},  /* pdGain, pdReference, K/Ti */
        {164, -100.0}, {12563, 0.7}, {12564, -0.2},              /* switch 6 on: 0.7 */
        {171, 0.6},    {172, 1.9},   {10201, 0.25}, {169, 1.1}, {170, -0.4},
        {165, 3.0},    {6176, 0.5},  {6177, 2.0},  {10203, 1.5}, {10204, 2.0}, {12589, 0.1},
        {6178, 1.02},  {173, 0.9},   {174, 0.1},                /* pdFilterLP, feedback sum */
        {175, 0.3},    {176, 0.7},   {6180, 0.5},  {6181, 4.0}, {10206, 3.0}, {10207, 2.5},
        {12590, 0.2},                                           /* lpFilter */
        {186, 2.0},    {6199, 1.5}, /* the desired velocities' offsets, their output at time 0 */
    };
    for (const auto& p : parameters) m.at(p.entry) = p.value;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    const double* z = m.z();
    const double y = z[22056], dead = z[22059], desired = z[22345], preview = z[22346];
    const double v = z[22115];
    ASSERT_EQ(y, 0.0);
    ASSERT_NE(desired, preview);

    /* steps 1-11: pid and integrator input */
    const double integrator = 0.4;
    const double pd_gain_y = (integrator * 1.25 - y) / -0.8;
    const double error = desired - v, scaled_error = error * 0.3;
    const double selected = 0.7;
    const double feedback = dead * 1.9 + 0.6 * selected;
    const double scaled_feedback = feedback * 0.25;
    const double integrator_input = scaled_feedback * -0.4 + 1.1 * scaled_error;
    EXPECT_EQ(z[21979], integrator);
    EXPECT_EQ(z[22071], pd_gain_y);
    EXPECT_EQ(z[22066], error);
    EXPECT_EQ(z[22058], scaled_error);
    EXPECT_EQ(z[37841], 1.0);
    EXPECT_EQ(z[22068], selected);
    EXPECT_EQ(z[22069], feedback);
    EXPECT_EQ(z[22067], scaled_feedback);
    EXPECT_EQ(z[22057], integrator_input);
    EXPECT_EQ(z[21923], integrator_input * 0.5);

    /* steps 12-20: pdFilterLP from its start, pdGain, feedback, pdReference */
    const double x_scaled_pd = -3.0 / -(1.0 / 2.0);
    const double pd_filter_out = v * 0.1 + (1.5 - 2.0 * 0.1) * x_scaled_pd / 2.0;
    const double gain_input = -pd_gain_y / -2.0;
    const double speed_feedback = pd_filter_out * 0.1 + 0.9 * (v * 1.02);
    const double reference = speed_feedback + gain_input;
    const double lp_out = (desired * -0.5 - reference) / -1.5;
    EXPECT_EQ(z[22031], 3.0);
    EXPECT_EQ(z[22060], x_scaled_pd);
    EXPECT_EQ(z[32359], (v * 2.0 + x_scaled_pd * -2.0) / 0.5);
    EXPECT_EQ(z[22061], pd_filter_out);
    EXPECT_EQ(z[22062], v * 1.02);
    EXPECT_EQ(z[22070], gain_input);
    EXPECT_EQ(z[22072], speed_feedback);
    EXPECT_EQ(z[22073], reference);
    EXPECT_EQ(z[22065], lp_out);

    /* steps 21-24: lpFilter's input, x_scaled, its rate and its state */
    const double u = desired * 0.7 + 0.3 * preview;
    const double bracket = 3.0 - 4.0 * 0.2;
    const double x_scaled = (u * 0.2 - lp_out) / ((-bracket) * (1.0 / 2.5));
    EXPECT_EQ(z[22064], u);
    EXPECT_EQ(z[22063], x_scaled);
    EXPECT_EQ(z[32360], (u * 2.5 + x_scaled * -4.0) / 0.5);
    EXPECT_EQ(z[22032], x_scaled / 2.5);
    /* forward, as the simulation evaluates the filter */
    const double forward = u * 0.2 + bracket * z[22063] / 2.5;
    EXPECT_NEAR(forward, z[22065], 1e-12 * (fabs(forward) + fabs(u)));
    EXPECT_NEAR(z[22032] * 2.5, z[22063], 1e-12 * fabs(z[22063]));
    EXPECT_NE(z[22063], 0.0);
}

/* desiredVelocity: start 1, period 10, ramp up to 3 (rising 2), held to 6,
 * down to 8, amplitude 3 over the offset 0.5, unbounded periods. */
void trapezoid(Zolmar5Model& m, double time) {
    m.at(187) = 1.0, m.at(185) = 10.0;
    m.at(182) = m.at(6193) = 2.0;
    m.at(10218) = 5.0, m.at(12601) = 7.0, m.at(184) = 2.0;
    m.at(181) = 3.0, m.at(186) = 0.5, m.at(21517) = -1.0;
    m.at(m.qel()->offs_t) = time;
}

TEST(InitializationTrapezoid, StartsItsFirstPeriodAtTheStartTime) {
    Zolmar5Model m;
    prepare_inputs(m);
    trapezoid(m, 1.0);
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(37837), 0.0);
    EXPECT_EQ(m.at(37835), 1.0);
    EXPECT_EQ(switch_of(m, 176), 0.0);
    EXPECT_EQ(switch_of(m, 177), 1.0);
    EXPECT_EQ(m.at(22345), 0.5);
}

TEST(InitializationTrapezoid, CountsPeriodMinusOneBeforeTheStartTime) {
    Zolmar5Model m;
    prepare_inputs(m);
    trapezoid(m, 0.0);
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(37837), -1.0);
    EXPECT_EQ(m.at(37835), -9.0);
    EXPECT_EQ(switch_of(m, 176), 1.0);
    EXPECT_EQ(m.at(22345), 0.5);
}

TEST(InitializationTrapezoid, GivesTheOffsetWithoutPeriods) {
    Zolmar5Model m;
    prepare_inputs(m);
    trapezoid(m, 2.0);
    m.at(21517) = 0.0;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(22345), 0.5);
    EXPECT_EQ(switch_of(m, 177), 0.0); /* not turned */
}

TEST(InitializationTrapezoid, HoldsTheAmplitudeWithoutTurningTheFallingSwitch) {
    Zolmar5Model m;
    prepare_inputs(m);
    trapezoid(m, 4.0);
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(switch_of(m, 177), 0.0);
    EXPECT_EQ(switch_of(m, 178), 1.0);
    EXPECT_EQ(switch_of(m, 179), 0.0); /* turning would set it: 4 < 8 */
    EXPECT_EQ(m.at(22345), 3.5);
}

TEST(InitializationTrapezoid, LeavesThePeriodDetectionSettled) {
    Zolmar5Model m;
    prepare_inputs(m);
    trapezoid(m, 13.0);
    for (int k = 0; k < 4; ++k) pre_integer(m, k) = 5.0;
    m.at(37872) = m.at(37873) = 1.0;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(37837), 1.0);
    EXPECT_EQ(pre_integer(m, 0), m.at(37837));
    EXPECT_EQ(pre_integer(m, 1), m.at(37838));
    EXPECT_EQ(pre_integer(m, 2), 0.0);
    EXPECT_EQ(pre_integer(m, 3), 0.0);
    EXPECT_EQ(m.at(37840), 1.0);
    EXPECT_EQ(m.at(37872), 0.0);
    EXPECT_EQ(m.at(37873), 0.0);
}

/* The body aligned with the world, moving along x without rotation; the
 * dashboard measures along the body's x axis. */
void dashboard(Zolmar5Model& m, double speed, double w0) {
    set_matrix(m, 22238, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    set_vector(m, 32361, speed, 0.0, 0.0);
    set_vector(m, 22743, 0.0, 0.0, 0.0);
    set_vector(m, 12539, 1.0, 0.0, 0.0);
    m.at(9969) = w0;
}

TEST(InitializationDashboardFilter, StartsAtRestOnTheMeasuredSpeed) {
    Zolmar5Model m;
    prepare_inputs(m);
    dashboard(m, 10.0, 2.0);
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(21921), 0.0);
    EXPECT_EQ(m.at(21922), 0.0);
    EXPECT_EQ(m.at(32271), 10.0);
    EXPECT_EQ(m.at(21977), 10.0);
    EXPECT_EQ(m.at(32292), 36.0);
    EXPECT_EQ(m.at(22115), 36.0 / 3.6);
}

TEST(InitializationDashboardFilter, KeepsItsStateWithoutAFrequency) {
    Zolmar5Model m;
    prepare_inputs(m);
    dashboard(m, 0.0, 0.0);
    m.at(21977) = 4.5;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(32271), 0.0);
    EXPECT_EQ(m.at(21977), 4.5);
    const bool kept = std::any_of(m.lines().begin(), m.lines().end(), [](const zolmar5_test::LogLine& l) {
        return l.text.find("ZeroDividedByZero") != std::string::npos &&
               l.text.find("vehicle.dashboard.velocityFilter.w0[1] ^ 2") != std::string::npos;
    });
    EXPECT_TRUE(kept) << m.text();
}

/* Motor 1's request and bounds. */
void motor1(Zolmar5Model& m, double P, double P_hi, double P_lo, double P_max) {
    m.at(31900) = P, m.at(31901) = P_hi, m.at(31902) = P_lo, m.at(31903) = P_max;
    m.at(31896) = 7.5, m.at(31897) = -7.5, m.at(31907) = 100.0;
    m.at(9738) = 1.0, m.at(5430) = 1.0;
}

TEST(InitializationMotorCurrents, TakeTheUpperBoundFirstAndTurnNothingElse) {
    Zolmar5Model m;
    prepare_inputs(m);
    motor1(m, 2.0, 1.0, 3.0, 5.0); /* also at or below the lower bound */
    for (int k = 59; k <= 62; ++k) switch_of(m, k) = 0.5;
    ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
    EXPECT_EQ(m.at(31911), 7.5);
    EXPECT_EQ(m.at(31983), 7.5);
    for (int k = 59; k <= 62; ++k) EXPECT_EQ(switch_of(m, k), 0.5) << k;
}

TEST(InitializationMotorCurrents, DrawTheLimitedPowerAtTheVoltageWithItsSign) {
    for (double v : {-400.0, 0.0}) {
        SCOPED_TRACE(v);
        Zolmar5Model m;
        prepare_inputs(m);
        motor1(m, 0.5, 1.0, -1.0, 1.0);
        for (int P_max : {31995, 32083, 32171}) m.at(P_max) = 1.0; /* the others likewise */
        m.at(22024) = v;
        ASSERT_EQ(m.run(model_ode_initialize_11), 0) << m.text();
        EXPECT_EQ(switch_of(m, 61), 0.0);
        EXPECT_EQ(switch_of(m, 62), v != 0.0 ? 1.0 : 0.0);
        EXPECT_EQ(m.at(31911), v != 0.0 ? -0.25 : 0.0);
    }
}

TEST(InitializationMotorCurrents, GoOnAfterAFailedSolveOfBlock1AndReportIt) {
    Zolmar5Model m;
    prepare_inputs(m);
    /* no current term depends on the voltage's rate: the block is singular */
    for (int factor : {9920, 9861, 9743, 9802}) m.at(factor) = 0.0;
    const std::vector<int> all = piece11_writes(m.qel());
    const std::vector<int> after(std::find(all.begin(), all.end(), 22465), all.end());
    for (int i : after) m.at(i) = NAN;
    EXPECT_NE(m.run(model_ode_initialize_11), 0);
    for (int i : after) EXPECT_FALSE(isnan(m.at(i))) << i;
}

}  // namespace
