/* Derivative piece 0: the desired-velocity sources and the driver's
 * longitudinal tracker.
 *
 * desiredVelocity and desiredVelocityPreview (the same profile one second
 * ahead) are periodic trapezoids: from the offset up over the rising time,
 * held at offset + amplitude, down over the falling time, at the offset
 * for the rest of the period, for a number of periods (negative: without
 * end). Each source's sample clock, a small block, latches the start of
 * the current period and counts the periods.
 *
 * The tracker compares the perceived speed with the desired speed through
 * two first-order filters, a gain, an integrator with a tracking feedback
 * and a dead zone on the controller output. */
#include "derivatives_vehicle_and_rear_positions.h"
#include "kinematics_forms.h"

namespace zolmar5 {

namespace {

/* One trapezoid source. */
struct trapezoid {
    const char* period_text;
    const char* rising_text;
    const char* falling_text;
    int amplitude, rising_divisor, rising_end, width_end, falling, falling_end, period;
    int periods, offset, start_time;
    int period_start;          /* real discrete T_start */
    int counter;               /* integer discrete: periods begun */
    int period_index_pre;      /* pre value of the sample clock's period index, by offset */
    int block;
    int lower, upper, start, rising, width, falling_switch;
    int output;
};

constexpr trapezoid kDesiredVelocity = {
    "(time - desiredVelocity.startTime) / desiredVelocity.period",
    "desiredVelocity.amplitude * (time - desiredVelocity.T_start) / desiredVelocity.rising",
    "desiredVelocity.amplitude * (desiredVelocity.T_start + desiredVelocity.T_falling - time) / "
    "desiredVelocity.falling",
    181, 182, 6193, 10218, 184, 12601, 185,
    21517, 186, 187,
    37835, 37837, 3, 2,
    174, 175, 176, 177, 178, 179,
    22345,
};

constexpr trapezoid kDesiredVelocityPreview = {
    "(time - desiredVelocityPreview.startTime) / desiredVelocityPreview.period",
    "desiredVelocityPreview.amplitude * (time - desiredVelocityPreview.T_start) / "
    "desiredVelocityPreview.T_rising",
    "desiredVelocityPreview.amplitude * (desiredVelocityPreview.T_start + "
    "desiredVelocityPreview.T_falling - time) / desiredVelocityPreview.falling",
    6194, 6195, 6195, 10219, 6197, 12602, 6198,
    21679, 6199, 6200,
    37836, 37838, 2, 1,
    172, 173, 180, 181, 182, 183,
    22346,
};

/* Off before the start time, with no periods, and after the last of a
 * positive number of periods. */
inline bool trapezoid_off(const zvec& z, const trapezoid& t, int sw) {
    const double periods = z[t.periods];
    const double before_or_none =
        (z[sw + t.start] + (periods == 0.0 ? 1.0 : 0.0)) > 0.0 ? 1.0 : 0.0;
    const double done = (z[t.counter] >= periods ? 1.0 : 0.0) * (periods > 0.0 ? 1.0 : 0.0);
    return before_or_none + done > 0.0;
}

inline int trapezoid_source(qel_t* qel, const trapezoid& t) {
    zvec z(qel);
    const int sw = qel->offs_sw;
    const int time = qel->offs_t;
    const int index_pre = qel->offs_pre_integer_d + t.period_index_pre;

    /* the sample clock's period switches, then the clock itself */
    if (switches_may_move(qel)) {
        z[sw + t.lower] = qel_turn_switch(
            qel,
            qel_divide_equation(qel, z[time] - z[t.start_time], z[t.period], t.period_text) -
                z[index_pre],
            z[sw + t.lower], QEL_REL_LT);
        z[sw + t.upper] = qel_turn_switch(
            qel,
            qel_divide_equation(qel, z[time] - z[t.start_time], z[t.period], t.period_text) -
                (1.0 + z[index_pre]),
            z[sw + t.upper], QEL_REL_GEQ);
    }
    const int status = qel_solve_block_residual(qel->dae_block_residuals[t.block]);

    if (switches_may_move(qel)) {
        z[sw + t.start] =
            qel_turn_switch_time(qel, z[time] - z[t.start_time], z[sw + t.start], QEL_REL_LT);
    }
    /* the phase switches, each only while the phase before it is over */
    if (!trapezoid_off(z, t, sw)) {
        if (switches_may_move(qel)) {
            z[sw + t.rising] = qel_turn_switch_time(
                qel, z[time] - (z[t.rising_end] + z[t.period_start]), z[sw + t.rising], QEL_REL_LT);
        }
        if (z[sw + t.rising] == 0.0) {
            if (switches_may_move(qel)) {
                z[sw + t.width] = qel_turn_switch_time(
                    qel, z[time] - (z[t.width_end] + z[t.period_start]), z[sw + t.width],
                    QEL_REL_LT);
            }
            if (z[sw + t.width] == 0.0) {
                if (switches_may_move(qel)) {
                    z[sw + t.falling_switch] = qel_turn_switch_time(
                        qel, z[time] - (z[t.falling_end] + z[t.period_start]),
                        z[sw + t.falling_switch], QEL_REL_LT);
                }
            }
        }
    }

    double profile;
    if (trapezoid_off(z, t, sw)) {
        profile = 0.0;
    } else if (z[sw + t.rising] == 1.0) {
        profile = qel_divide_equation(qel, z[t.amplitude] * (z[time] - z[t.period_start]),
                                      z[t.rising_divisor], t.rising_text);
    } else if (z[sw + t.width] == 1.0) {
        profile = z[t.amplitude];
    } else if (z[sw + t.falling_switch] == 1.0) {
        profile = qel_divide_equation(
            qel, z[t.amplitude] * (z[t.period_start] + z[t.falling_end] - z[time]),
            z[t.falling], t.falling_text);
    } else {
        profile = 0.0;
    }
    z[t.output] = profile + z[t.offset];
    return status;
}

/* driverCommands.longitudinalTracker */
constexpr int kDashboardSpeed = 32292;      /* km/h */
constexpr int kPerceivedSpeed = 22115;      /* driverCommands.driverOutputs.v_veh_percepts */
constexpr int kVelocityError = 22066, kIntegralInput = 22058, kIntegralGain = 6171;
constexpr int kFilteredSpeed = 21977;       /* vehicle.dashboard.velocityFilter.x1[1] */

/* One first-order filter (bb[1] s + bb[2]) / (a[1] s + a[2]) whose state
 * x[1] is held scaled: x_scaled[1] = a_end x[1]. */
struct first_order_filter {
    const char* inverse_text;
    const char* scaled_text;
    const char* output_text;
    int state, a2, bb2, a_end, d, x_scaled;
};

constexpr first_order_filter kLpFilter = {
    "1.0 / driverCommands.longitudinalTracker.lpFilter.a_end",
    "(- driverCommands.longitudinalTracker.lpFilter.x[1]) / (- 1.0 / "
    "driverCommands.longitudinalTracker.lpFilter.a_end)",
    "(driverCommands.longitudinalTracker.lpFilter.bb[2] - "
    "driverCommands.longitudinalTracker.lpFilter.d * "
    "driverCommands.longitudinalTracker.lpFilter.a[2]) * "
    "driverCommands.longitudinalTracker.lpFilter.x_scaled[1] / "
    "driverCommands.longitudinalTracker.lpFilter.a_end",
    22032, 6181, 10206, 10207, 12590, 22063,
};

constexpr first_order_filter kPdFilterLP = {
    "1.0 / driverCommands.longitudinalTracker.pdFilterLP.a_end",
    "(- driverCommands.longitudinalTracker.pdFilterLP.x[1]) / (- 1.0 / "
    "driverCommands.longitudinalTracker.pdFilterLP.a_end)",
    "(driverCommands.longitudinalTracker.pdFilterLP.bb[2] - "
    "driverCommands.longitudinalTracker.pdFilterLP.d * "
    "driverCommands.longitudinalTracker.pdFilterLP.a[2]) * "
    "driverCommands.longitudinalTracker.pdFilterLP.x_scaled[1] / "
    "driverCommands.longitudinalTracker.pdFilterLP.a_end",
    22031, 6177, 10203, 10204, 12589, 22060,
};

/* The scaled state from the integrated one; a 0/0 keeps the value of the
 * last evaluation. */
inline void filter_scaled_state(qel_t* qel, const zvec& z, const first_order_filter& f) {
    const double previous = z[f.x_scaled];
    const double inverse = qel_divide_equation(qel, 1.0, z[f.a_end], f.inverse_text);
    z[f.x_scaled] =
        qel_divide_hold_equation(qel, -z[f.state], -inverse, f.scaled_text, previous);
}

/* input d + (bb[2] - d a[2]) x_scaled[1] / a_end */
inline void filter_output(qel_t* qel, const zvec& z, const first_order_filter& f, int input,
                          int output) {
    z[output] = z[input] * z[f.d] +
                qel_divide_equation(qel, (z[f.bb2] - z[f.d] * z[f.a2]) * z[f.x_scaled],
                                    z[f.a_end], f.output_text);
}

}  // namespace

int desired_velocity(qel_t* qel) { return trapezoid_source(qel, kDesiredVelocity); }

int desired_velocity_preview(qel_t* qel) { return trapezoid_source(qel, kDesiredVelocityPreview); }

void tracker_inputs(qel_t* qel) {
    zvec z(qel);
    z[kDashboardSpeed] = 3.6 * z[kFilteredSpeed];
    z[kPerceivedSpeed] = z[kDashboardSpeed] / 3.6;
    z[kVelocityError] = z[kDesiredVelocity.output] - z[kPerceivedSpeed];
    z[kIntegralInput] = z[kVelocityError] * z[kIntegralGain];
    filter_scaled_state(qel, z, kLpFilter);
}

void longitudinal_tracker(qel_t* qel) {
    zvec z(qel);
    const int sw = qel->offs_sw;
    constexpr int kLpInput = 22064, kLpOutput = 22065, kPdReference = 22073;
    constexpr int kProportional = 22062, kPdFilterOutput = 22061, kFeedback = 22072;
    constexpr int kGainInput = 22070, kGainOutput = 22071, kPidOutput = 22056;
    constexpr int kIntegratorState = 21979, kDerIntegrator = 21923;
    constexpr int kDeadZoneOutput = 22059, kSideFlag = 37841;
    constexpr int kSaturationReference = 22068, kTrackingSum = 22069;
    constexpr int kTrackingFeedback = 22067, kIntegratorInput = 22057;
    /* dead-zone limits and the side threshold */
    constexpr int kUpperLimit = 160, kLowerLimit = 6169, kSideThreshold = 164;

    z[kLpInput] = z[175] * z[kDesiredVelocityPreview.output] + z[176] * z[kDesiredVelocity.output];
    filter_output(qel, z, kLpFilter, kLpInput, kLpOutput);
    /* pdReference.k1, pdReference.k2 */
    z[kPdReference] = z[177] * z[kLpOutput] + z[178] * z[kDesiredVelocity.output];
    z[kProportional] = z[kPerceivedSpeed] * z[6178];
    filter_scaled_state(qel, z, kPdFilterLP);
    filter_output(qel, z, kPdFilterLP, kPerceivedSpeed, kPdFilterOutput);
    z[kFeedback] = z[173] * z[kProportional] + z[174] * z[kPdFilterOutput];
    z[kGainInput] = z[kPdReference] - z[kFeedback];
    z[kGainOutput] = z[kGainInput] * z[6182]; /* pdGain.k */
    /* pid.k1, pid.k2 */
    z[kPidOutput] = z[158] * z[kGainOutput] + z[159] * z[kIntegratorState];

    /* dead zone: switch 2 above the upper limit, switch 3 below the lower
     * one (turned only while switch 2 is off) */
    if (switches_may_move(qel)) {
        z[sw + 2] = qel_turn_switch(qel, z[kPidOutput] - z[kUpperLimit], z[sw + 2], QEL_REL_GT);
    }
    if (z[sw + 2] == 0.0) {
        if (switches_may_move(qel)) {
            z[sw + 3] = qel_turn_switch(qel, z[kPidOutput] - z[kLowerLimit], z[sw + 3], QEL_REL_LT);
        }
    }
    z[kDeadZoneOutput] = z[sw + 2] == 1.0   ? z[kPidOutput] - z[kUpperLimit]
                         : z[sw + 3] == 1.0 ? z[kPidOutput] - z[kLowerLimit]
                                            : 0.0;

    /* side of the dead-zone output, kept with its pre value */
    if (switches_may_move(qel)) {
        z[sw + 6] = qel_turn_switch(qel, z[kDeadZoneOutput] - z[kSideThreshold], z[sw + 6],
                                    QEL_REL_GEQ);
    }
    z[kSideFlag] = z[sw + 6];
    z[qel->offs_pre_boolean_d] = z[kSideFlag];

    z[kSaturationReference] = z[kSideFlag] == 1.0 ? z[12563] : z[12564];
    z[kTrackingSum] = z[171] * z[kSaturationReference] + z[172] * z[kDeadZoneOutput];
    z[kTrackingFeedback] = z[kTrackingSum] * z[10201]; /* 1 / Tt */
    z[kIntegratorInput] = z[169] * z[kIntegralInput] + z[170] * z[kTrackingFeedback];
    z[kDerIntegrator] = z[kIntegratorInput] * z[162];
}

}  // namespace zolmar5
