/* Derivative piece 10, first stretch: the state derivatives.
 *
 * Joint, wheel-spin and body accelerations from the torn block's unknowns;
 * the tyres' longitudinal deflection relaxing towards the contact patch's
 * slip, with the low-speed limiter; the body's orientation accelerations
 * through block 4; the battery pack, motor 1's thermal masses (block 19)
 * and the motors' loss accumulators; the driver's two tracker filters. */
#include "derivatives_states_and_outputs.h"
#include "derivatives_common_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

/* One tyre's longitudinal deflection u relaxing over sigmakappa, limited
 * at low travel and rolling speed once the slip passes the saturation slip
 * 3 |Dx| / max(|Kx|, 1). */
struct slip_relaxation {
    int u, vx, sigmakappa, vsx, dx, kx, kappa;
    int low_rolling, low_speed;        /* A = 1 - H(|w Re| / Vlow), B = 1 - H(|vx| / Vlow) */
    int rate, saturation, sat_ratio, sat_factor, growth_ratio, growth_factor;
    int derivative;
    int spin_derivative, spin_acceleration; /* the wheel's spin derivative from block 0 */
    const char* rate_text;
    const char* saturation_text;
};

#define WHEEL_TEXTS(W)                                                                             \
    "abs(vehicle.chassis." W ".summary_vW_x) * vehicle.chassis." W ".forces.patchForces.u / "     \
    "vehicle.chassis." W ".forces.patchForces.sigmakappa",                                         \
        "abs(3 * vehicle.chassis." W ".forces.patchForces.Dx) / max(abs(vehicle.chassis." W        \
        ".forces.patchForces.Kx), 1)"

constexpr slip_relaxation kWheels[4] = {
    {21993, 28940, 29005, 28952, 28956, 28951, 29027, 29018, 29015, 29011, 29010, 36403, 29014, 36406, 29016,
     21937, 21940, 31939, WHEEL_TEXTS("wheel_1")},
    {21997, 29652, 29717, 29664, 29668, 29663, 29739, 29730, 29727, 29723, 29722, 36419, 29726, 36422, 29728,
     21941, 21944, 32027, WHEEL_TEXTS("wheel_2")},
    {22001, 30364, 30429, 30376, 30380, 30375, 30451, 30442, 30439, 30435, 30434, 36435, 30438, 36438, 30440,
     21945, 21948, 32115, WHEEL_TEXTS("wheel_3")},
    {22005, 31076, 31141, 31088, 31092, 31087, 31163, 31154, 31151, 31147, 31146, 36451, 31150, 36454, 31152,
     21949, 21952, 32205, WHEEL_TEXTS("wheel_4")},
};

inline void relax_slip(qel_t* qel, const zvec& z, const slip_relaxation& w) {
    z[w.rate] = -qel_divide_equation(qel, z[w.u] * qel_abs(z[w.vx]), z[w.sigmakappa], w.rate_text) - z[w.vsx];
    z[w.saturation] = qel_divide_equation(qel, qel_abs(3.0 * z[w.dx]), qel_max(qel_abs(z[w.kx]), 1.0),
                                          w.saturation_text);
    z[w.sat_ratio] = (qel_abs(z[w.kappa]) - z[w.saturation]) * 10.0;
    z[w.sat_factor] = smooth_step(z[w.sat_ratio]);
    z[w.growth_ratio] = (10.0 * z[w.rate]) * z[w.u];
    z[w.growth_factor] = smooth_step(z[w.growth_ratio]);
    z[w.derivative] = ((-z[w.u]) * z[w.low_rolling]) * z[w.sat_factor] +
                      z[w.rate] * (1.0 - (z[w.low_speed] * z[w.sat_factor]) * z[w.growth_factor]);
    /* Block 0 holds the spin acceleration with the opposite sign. */
    z[w.spin_derivative] = -z[w.spin_acceleration];
}

/* Loss accumulator of a motor without thermal masses: the spin damping's
 * power p, the remaining flow q = -b - p, the derivative a + q. */
struct motor_losses {
    int power, remaining, derivative, spin, torque, b, a;
};
constexpr motor_losses kMotors[3] = {
    {32033, 32075, 21972, 21943, 32028, 5555, 10137},
    {32121, 32163, 21973, 21947, 32116, 5667, 10138},
    {32211, 32253, 21974, 21951, 32206, 5779, 10139},
};

}  // namespace

int derivatives_10_state_derivatives(qel_t* qel) {
    const zvec z(qel);
    int status = 0;

    /* Joint accelerations of the front and rear linkages and the rack. */
    z[21928] = z[32632];
    z[21930] = z[32900];
    z[21932] = z[33220];
    z[21934] = z[33420];
    z[21936] = z[33694];
    for (const slip_relaxation& w : kWheels) relax_slip(qel, z, w);

    /* Body: translational acceleration, then the orientation angles'
     * accelerations (block 4 gives phi_dd1 and phi_dd2). */
    z[21956] = z[32629];
    z[21957] = z[32630];
    z[21958] = z[32631];
    z[35929] = -z[22243] * z[21960];
    status |= qel_solve_block_residual(qel->dae_block_residuals[4]);
    z[21962] = z[34244];
    z[21963] = z[34245];
    z[34246] = (z[22747] - z[34244] * z[22243]) - (z[21960] * z[34438]) * z[21959];
    z[21964] = z[34246];

    /* Battery pack: charge, a constant state, resistive loss energy. */
    z[21965] = -z[31878];
    z[21966] = 0.0;
    z[21967] = -z[31878] * z[31862];
    /* Motor 1's converter and machine masses, joined through block 19. */
    status |= qel_solve_block_residual(qel->dae_block_residuals[19]);
    z[31987] = 0.0;
    z[31926] = z[31987] - z[31923];
    z[21969] = qel_divide_hold_equation(
        qel, z[31926], z[9746],
        "vehicle.powertrain.motor1.thermal.converterMass.port.Q_flow / vehicle.powertrain.motor1.thermal.converterMass.C",
        z[21969]);
    z[31917] = 0.0;
    z[31945] = z[21939] * z[31940];
    z[31927] = (z[31923] - z[31917]) - z[31945];
    z[21970] = qel_divide_hold_equation(
        qel, z[31927], z[9748],
        "vehicle.powertrain.motor1.thermal.machineMass.port.Q_flow / vehicle.powertrain.motor1.thermal.machineMass.C",
        z[21970]);
    z[31986] = -z[31917] - z[31945];
    z[21971] = z[31987] + z[31986];
    for (const motor_losses& m : kMotors) {
        z[m.power] = z[m.spin] * z[m.torque];
        z[m.remaining] = -z[m.b] - z[m.power];
        z[m.derivative] = z[m.a] + z[m.remaining];
    }

    /* The driver's tracker filters: a1 x_scaled' + a2 x_scaled = a_end u,
     * x = x_scaled / a_end. */
    z[32359] = qel_divide_equation(
        qel, z[22115] * z[10204] + z[22060] * -z[6177], z[6176],
        "((- driverCommands.longitudinalTracker.pdFilterLP.a[2]) * "
        "driverCommands.longitudinalTracker.pdFilterLP.x_scaled[1] + "
        "driverCommands.longitudinalTracker.pdFilterLP.a_end * driverCommands.driverOutputs.v_veh_percepts) / "
        "driverCommands.longitudinalTracker.pdFilterLP.a[1]");
    z[21975] = qel_divide_equation(qel, z[32359], z[10204],
                                   "driverCommands.longitudinalTracker.pdFilterLP._der_x_scaled[1] / "
                                   "driverCommands.longitudinalTracker.pdFilterLP.a_end");
    z[32360] = qel_divide_equation(
        qel, z[22064] * z[10207] + z[22063] * -z[6181], z[6180],
        "((- driverCommands.longitudinalTracker.lpFilter.a[2]) * "
        "driverCommands.longitudinalTracker.lpFilter.x_scaled[1] + "
        "driverCommands.longitudinalTracker.lpFilter.a_end * driverCommands.longitudinalTracker.lpFilter.u) / "
        "driverCommands.longitudinalTracker.lpFilter.a[1]");
    z[21976] = qel_divide_equation(qel, z[32360], z[10207],
                                   "driverCommands.longitudinalTracker.lpFilter._der_x_scaled[1] / "
                                   "driverCommands.longitudinalTracker.lpFilter.a_end");
    return status;
}
