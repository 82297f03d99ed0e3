/* Initialization piece 11, the driver's longitudinal tracker at rest and
 * the desired velocity it follows.
 *
 * The tracker's controller output pid.y starts at zero. The integrator and
 * the speed filter pdFilterLP start from their start-value parameters, and
 * every block between them and the reference filter lpFilter (pdGain, the
 * feedback difference, pdReference) is solved backwards from the zero
 * output, ending with the lpFilter state. A backward solve divides minus
 * the other terms by minus the solved variable's coefficient and keeps the
 * variable's value on 0/0. The command limiters evaluate the simulation's
 * expressions and assertion sites; only at initialization they may pass
 * the command through unlimited, and then check it against the limits.
 *
 * desiredVelocity and desiredVelocityPreview (the same profile one time
 * unit ahead) are periodic trapezoids; here their period count and the
 * start of the current period come straight from the time, and the
 * period-boundary detection of the simulation's sample clocks starts
 * settled. The dashboard's velocity filter starts at rest. */
#include <math.h>
#include <string.h>

#include "Zolmar5_equ/assertion_texts.h"
#include "initialize_driver_and_dc_bus.h"
#include "initialize_switch_and_latch_forms.h"

namespace zolmar5 {
namespace init_11_12 {
namespace {

/* ---- Command limiters ---- */

struct limiter {
    int input, gain, upper, lower, limits_at_initialization, output;
    int above_lower, below_upper;   /* switches: u not below / not above the 1 % band */
    int consistent_site, ignored_site;
};

constexpr limiter kAccelerator = {22055, 6172, 156, 157, 21758, 22108, 0, 1, 0, 1};
constexpr limiter kBrake = {22054, 6168, 6170, 161, 21759, 22168, 4, 5, 2, 3};

constexpr int kDeadZoneOutput = 22059;

/* Bounded appending at the end of the piece's message buffer, within the
 * size limit of the site's message. */
inline void append(char* buffer, size_t limit, const char* text) {
    const size_t used = strlen(buffer);
    snprintf(buffer + used, limit - used, "%s", text);
}
inline void append(char* buffer, size_t limit, double value) {
    const size_t used = strlen(buffer);
    format_number(buffer + used, limit - used, 6, value);
}

/* The limits must not cross. */
void limits_consistent(piece11_frame& f, const limiter& L) {
    const zvec& z = f.z;
    const double uMax = z[L.upper], uMin = z[L.lower];
    assertion_site(f.qel, L.consistent_site, uMax >= uMin, [&f, uMax, uMin]() {
        constexpr size_t kLimit = 91;
        f.message[0] = '\0';
        append(f.message, kLimit, "Limiter: Limits must be consistent. However, uMax (=");
        append(f.message, kLimit, uMax);
        append(f.message, kLimit, ") < uMin (=");
        append(f.message, kLimit, uMin);
        append(f.message, kLimit, ")");
        qel_assert_failed(f.message, QEL_ASSERT_ERROR);
    });
}

/* The output, unlimited at initialization unless the limiter's flag asks
 * for the limits; an unlimited input more than 1 % of a limit's magnitude
 * outside the limits stops the initialization. */
void limited_output(piece11_frame& f, const limiter& L) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    const double c = (1.0 - z[L.limits_at_initialization]) * qel->atInitial;
    z[L.output] = c == 1.0 ? static_cast<double>(z[L.input])
                           : qel_max(z[L.lower], qel_min(z[L.upper], z[L.input]));
    if (c == 0.0) return;
    turn(qel, z, L.above_lower, z[L.input] - (z[L.lower] - 0.01 * qel_abs(z[L.lower])), QEL_REL_GEQ);
    turn(qel, z, L.below_upper, z[L.input] - (0.01 * qel_abs(z[L.upper]) + z[L.upper]), QEL_REL_LEQ);
    const bool within = switch_value(qel, z, L.below_upper) * switch_value(qel, z, L.above_lower) != 0.0;
    const double u = z[L.input], uMin = z[L.lower], uMax = z[L.upper];
    assertion_site(qel, L.ignored_site, within, [&f, u, uMin, uMax]() {
        constexpr size_t kLimit = kMessageSize;
        f.message[0] = '\0';
        append(f.message, kLimit, "Limiter: During initialization the limits have been ignored.\n");
        append(f.message, kLimit,
               "However, the result is that the input u is not within the required limits:\n");
        append(f.message, kLimit, "  u = ");
        append(f.message, kLimit, u);
        append(f.message, kLimit, ", uMin = ");
        append(f.message, kLimit, uMin);
        append(f.message, kLimit, ", uMax = ");
        append(f.message, kLimit, uMax);
        qel_assert_failed(f.message, QEL_ASSERT_ERROR);
    });
}

/* ---- Trapezoid sources ---- */

struct trapezoid {
    const char* quotient_text;
    const char* rising_text;
    const char* falling_text;
    int amplitude, rising, rising_end, hold_end, falling_end, falling, period, offset, start_time;
    int periods;                        /* integer parameter: 0 none, negative unbounded */
    int count, period_start, output;
    int before_start, in_rise, in_hold, in_fall;            /* time switches */
    int index, index_pre, count_pre, below_index, above_index, edge;
};

constexpr trapezoid kDesiredVelocity = {
    "(time - desiredVelocity.startTime) / desiredVelocity.period",
    "desiredVelocity.amplitude * (time - desiredVelocity.T_start) / desiredVelocity.rising",
    "desiredVelocity.amplitude * (desiredVelocity.T_start + desiredVelocity.T_falling - time) / "
    "desiredVelocity.falling",
    181, 182, 6193, 10218, 12601, 184, 185, 186, 187,
    21517,
    37837, 37835, 22345,
    176, 177, 178, 179,
    37840, 3, 0, 174, 175, 37872,
};

constexpr trapezoid kDesiredVelocityPreview = {
    "(time - desiredVelocityPreview.startTime) / desiredVelocityPreview.period",
    "desiredVelocityPreview.amplitude * (time - desiredVelocityPreview.T_start) / "
    "desiredVelocityPreview.T_rising",
    "desiredVelocityPreview.amplitude * (desiredVelocityPreview.T_start + "
    "desiredVelocityPreview.T_falling - time) / desiredVelocityPreview.falling",
    6194, 6195, 6195, 10219, 12602, 6197, 6198, 6199, 6200,
    21679,
    37838, 37836, 22346,
    180, 181, 182, 183,
    37839, 2, 1, 172, 173, 37873,
};

inline double indicator(bool b) { return b ? 1.0 : 0.0; }

inline double period_quotient(piece11_frame& f, const trapezoid& t) {
    const zvec& z = f.z;
    return qel_divide_equation(f.qel, z[f.qel->offs_t] - z[t.start_time], z[t.period], t.quotient_text);
}

/* Before the start time, without periods, or after a positive number of
 * periods only the offset remains. */
bool source_off(const qel_t* qel, const zvec& z, const trapezoid& t) {
    const double n = z[t.periods];
    const double before_or_none = indicator(indicator(n == 0.0) + switch_value(qel, z, t.before_start) > 0.0);
    return before_or_none + indicator(z[t.count] >= n) * indicator(n > 0.0) > 0.0;
}

void trapezoid_source(piece11_frame& f, const trapezoid& t) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    const int time = qel->offs_t;
    z[t.count] = floor(period_quotient(f, t));
    z[t.period_start] = z[t.period] * z[t.count] + z[t.start_time];
    turn_time(qel, z, t.before_start, z[time] - z[t.start_time], QEL_REL_LT);
    const bool off = source_off(qel, z, t);
    if (!off) {
        turn_time(qel, z, t.in_rise, z[time] - (z[t.rising_end] + z[t.period_start]), QEL_REL_LT);
        if (switch_value(qel, z, t.in_rise) == 0.0) {
            turn_time(qel, z, t.in_hold, z[time] - (z[t.hold_end] + z[t.period_start]), QEL_REL_LT);
            if (switch_value(qel, z, t.in_hold) == 0.0) {
                turn_time(qel, z, t.in_fall, z[time] - (z[t.falling_end] + z[t.period_start]), QEL_REL_LT);
            }
        }
    }
    double v;
    if (off) {
        v = 0.0;
    } else if (switch_value(qel, z, t.in_rise) == 1.0) {
        v = qel_divide_equation(qel, (z[time] - z[t.period_start]) * z[t.amplitude], z[t.rising],
                                t.rising_text);
    } else if (switch_value(qel, z, t.in_hold) == 1.0) {
        v = z[t.amplitude];
    } else if (switch_value(qel, z, t.in_fall) == 1.0) {
        v = qel_divide_equation(qel, (z[t.falling_end] + z[t.period_start] - z[time]) * z[t.amplitude],
                                z[t.falling], t.falling_text);
    } else {
        v = 0.0;
    }
    z[t.output] = v + z[t.offset];
}

/* The sample clock's period index follows floor of the period quotient;
 * at initialization it starts equal to the count, so no edge is seen. */
void period_boundary(piece11_frame& f, const trapezoid& t) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    const int index_pre = qel->offs_pre_integer_d + t.index_pre;
    const int count_pre = qel->offs_pre_integer_d + t.count_pre;
    z[index_pre] = 0.0;
    if (switches_may_turn(qel)) {
        const int below = qel->offs_sw + t.below_index, above = qel->offs_sw + t.above_index;
        z[below] = qel_turn_switch(qel, period_quotient(f, t) - z[index_pre], z[below], QEL_REL_LT);
        z[above] = qel_turn_switch(qel, period_quotient(f, t) - (1.0 + z[index_pre]), z[above], QEL_REL_GEQ);
    }
    const double crossed =
        indicator(switch_value(qel, z, t.above_index) + switch_value(qel, z, t.below_index) > 0.0);
    if (crossed + qel->atInitial > 0.0) {
        z[t.index] = floor(period_quotient(f, t));
    } else {
        z[t.index] = z[index_pre];
    }
    z[count_pre] = z[t.count];
    z[t.edge] = indicator(z[t.index] > z[count_pre]);
}

/* ---- Dashboard velocity filter ---- */

constexpr int kBody = 22238;   /* rows e0_x, e0_y, e0_z of the body */
constexpr int kBodyW = 22743;  /* w_a, body coordinates */

/* Component k of w x r: (-w_k' r_j') + w_j' r_k', (k, j', k') cyclic. */
inline void cross_element(const zvec& z, int t, int w, int r, int k) {
    const int j = k % 3, l = (k + 1) % 3;
    z[t + k - 1] = (-z[w + l]) * z[r + j] + z[w + j] * z[r + l];
}

}  // namespace

void controller_output_at_rest(piece11_frame& f) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    constexpr int kOutput = 22056, kUpper = 160, kLower = 6169;
    z[kOutput] = 0.0;
    turn(qel, z, 2, z[kOutput] - z[kUpper], QEL_REL_GT);
    if (switch_value(qel, z, 2) == 0.0) turn(qel, z, 3, z[kOutput] - z[kLower], QEL_REL_LT);
    z[kDeadZoneOutput] = switch_value(qel, z, 2) == 1.0   ? z[kOutput] - z[kUpper]
                         : switch_value(qel, z, 3) == 1.0 ? z[kOutput] - z[kLower]
                                                          : 0.0;
}

void accelerator_limiter(piece11_frame& f) {
    const zvec& z = f.z;
    z[kBrake.input] = z[kDeadZoneOutput] * z[kBrake.gain];
    limits_consistent(f, kAccelerator);
    z[kAccelerator.input] = z[kDeadZoneOutput] * z[kAccelerator.gain];
    limited_output(f, kAccelerator);
}

void tracker_integrator_start(piece11_frame& f) {
    const zvec& z = f.z;
    z[21979] = z[163];
    z[22071] = qel_divide_hold_equation(
        f.qel, z[21979] * z[159] - z[22056], -z[158],
        "(- driverCommands.longitudinalTracker.pid.y + driverCommands.longitudinalTracker.pid.k2 * "
        "driverCommands.longitudinalTracker.integrator.y) / (- driverCommands.longitudinalTracker.pid.k1)",
        z[22071]);
}

void brake_limiter(piece11_frame& f) {
    limits_consistent(f, kBrake);
    limited_output(f, kBrake);
}

void desired_velocity(piece11_frame& f) { trapezoid_source(f, kDesiredVelocity); }

void desired_velocity_preview(piece11_frame& f) { trapezoid_source(f, kDesiredVelocityPreview); }

void dashboard_filter_at_rest(piece11_frame& f) {
    const zvec& z = f.z;
    using front_forces::load3;
    using front_forces::shifted;
    using front_forces::transformed;
    constexpr int kDirection = 12539, kDirectionWorld = 32277;
    constexpr int kOffset1 = 12552, kW1 = 37614, kVelocity1 = 34250;
    constexpr int kWCopy = 32293, kOffset2 = 14610, kW2 = 37611, kVelocity2 = 32274;
    constexpr int kMeasured = 32271, kW0 = 9969, kDamping = 12527;
    constexpr int kX1 = 21977, kDerX1 = 21921, kDerX2 = 21922;

    z[kDerX2] = 0.0;
    /* The measuring point's velocity and the measuring direction in the
     * world, component by component as their operands become ready. */
    const vec3 n = load3(z, kDirection);
    z[kDirectionWorld] = transformed(z, kBody, 1, n);
    for (int k = 1; k <= 3; ++k) cross_element(z, kW1, kBodyW, kOffset1, k);
    const vec3 c = load3(z, kW1);
    z[kVelocity1] = shifted(z, kBody, 1, c, z[32361]);
    for (int k = 0; k < 3; ++k) z[kWCopy + k] = z[kBodyW + k];
    for (int k = 1; k <= 3; ++k) cross_element(z, kW2, kWCopy, kOffset2, k);
    const vec3 d = load3(z, kW2);
    z[kVelocity2] = shifted(z, kBody, 1, d, z[kVelocity1]);
    for (int k = 2; k <= 3; ++k) {
        z[kDirectionWorld + k - 1] = transformed(z, kBody, k, n);
        z[kVelocity1 + k - 1] = shifted(z, kBody, k, c, z[32360 + k]);
        z[kVelocity2 + k - 1] = shifted(z, kBody, k, d, z[kVelocity1 + k - 1]);
    }
    z[kMeasured] = (z[kVelocity2] * z[kDirectionWorld] + z[kVelocity2 + 1] * z[kDirectionWorld + 1]) +
                   z[kVelocity2 + 2] * z[kDirectionWorld + 2];
    z[kDerX1] = 0.0;
    /* At rest the second filter equation gives the state: x1 = u. */
    const double w0 = z[kW0];
    z[kX1] = qel_divide_hold_equation(
        f.qel, ((-2.0 * z[kDamping]) * w0) * z[kDerX1] + ((w0 * w0) * z[kMeasured] - z[kDerX2]), w0 * w0,
        "(- der(vehicle.dashboard.velocityFilter.x2[1]) + vehicle.dashboard.velocityFilter.w0[1] ^ 2 * "
        "vehicle.dashboard.velocityFilter.z[1] + (- 2 * vehicle.dashboard.velocityFilter.D[1] * "
        "vehicle.dashboard.velocityFilter.w0[1] * der(vehicle.dashboard.velocityFilter.x1[1]))) / "
        "vehicle.dashboard.velocityFilter.w0[1] ^ 2",
        z[kX1]);
    z[32292] = 3.6 * z[kX1];
    z[22115] = z[32292] / 3.6;
}

void tracker_feed_path(piece11_frame& f) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    z[22066] = z[22345] - z[22115];
    z[22058] = z[22066] * z[6171];
    turn(qel, z, 6, z[kDeadZoneOutput] - z[164], QEL_REL_GEQ);
    z[37841] = switch_value(qel, z, 6);
    z[22068] = z[37841] == 1.0 ? z[12563] : z[12564];
    z[22069] = z[kDeadZoneOutput] * z[172] + z[171] * z[22068];
    z[22067] = z[22069] * z[10201];
    z[22057] = z[22067] * z[170] + z[169] * z[22058];
    z[21923] = z[22057] * z[162];

    /* pdFilterLP from its start value */
    z[22031] = z[165];
    const double inverse =
        qel_divide_equation(qel, 1.0, z[10204], "1.0 / driverCommands.longitudinalTracker.pdFilterLP.a_end");
    z[22060] = qel_divide_hold_equation(
        qel, -z[22031], -inverse,
        "(- driverCommands.longitudinalTracker.pdFilterLP.x[1]) / (- 1.0 / "
        "driverCommands.longitudinalTracker.pdFilterLP.a_end)",
        z[22060]);
    z[32359] = qel_divide_equation(
        qel, z[22115] * z[10204] + z[22060] * (-z[6177]), z[6176],
        "((- driverCommands.longitudinalTracker.pdFilterLP.a[2]) * "
        "driverCommands.longitudinalTracker.pdFilterLP.x_scaled[1] + "
        "driverCommands.longitudinalTracker.pdFilterLP.a_end * driverCommands.driverOutputs.v_veh_percepts) / "
        "driverCommands.longitudinalTracker.pdFilterLP.a[1]");
    const double direct = z[22115] * z[12589];
    z[22061] = direct + qel_divide_equation(
                            qel, (z[10203] - z[6177] * z[12589]) * z[22060], z[10204],
                            "(driverCommands.longitudinalTracker.pdFilterLP.bb[2] - "
                            "driverCommands.longitudinalTracker.pdFilterLP.d * "
                            "driverCommands.longitudinalTracker.pdFilterLP.a[2]) * "
                            "driverCommands.longitudinalTracker.pdFilterLP.x_scaled[1] / "
                            "driverCommands.longitudinalTracker.pdFilterLP.a_end");
    z[22062] = z[22115] * z[6178];

    /* pdGain, the feedback difference and pdReference, backwards */
    z[22070] = qel_divide_hold_equation(
        qel, -z[22071], -z[6182],
        "(- driverCommands.longitudinalTracker.pdGain.y) / (- driverCommands.longitudinalTracker.pdGain.k)",
        z[22070]);
    z[22072] = z[22061] * z[174] + z[173] * z[22062];
    z[22073] = z[22072] + z[22070];
    z[22065] = qel_divide_hold_equation(
        qel, z[22345] * z[178] - z[22073], -z[177],
        "(- driverCommands.longitudinalTracker.pdReference.y + driverCommands.longitudinalTracker.pdReference.k2 "
        "* desiredVelocity.y) / (- driverCommands.longitudinalTracker.pdReference.k1)",
        z[22065]);
}

void tracker_reference_filter(piece11_frame& f) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    z[22064] = z[22345] * z[176] + z[175] * z[22346];
    const double inverse = qel_divide_equation(
        qel, 1.0, z[10207], "(1.0 / driverCommands.longitudinalTracker.lpFilter.a_end)");
    z[22063] = qel_divide_hold_equation(
        qel, z[22064] * z[12590] - z[22065], (-(z[10206] - z[6181] * z[12590])) * inverse,
        "(- driverCommands.longitudinalTracker.lpFilter.y + driverCommands.longitudinalTracker.lpFilter.d * "
        "driverCommands.longitudinalTracker.lpFilter.u) / (- (driverCommands.longitudinalTracker.lpFilter.bb[2] "
        "- driverCommands.longitudinalTracker.lpFilter.d * driverCommands.longitudinalTracker.lpFilter.a[2]) * "
        "(1.0 / driverCommands.longitudinalTracker.lpFilter.a_end))",
        z[22063]);
    z[32360] = qel_divide_equation(
        qel, z[22064] * z[10207] + z[22063] * (-z[6181]), z[6180],
        "((- driverCommands.longitudinalTracker.lpFilter.a[2]) * "
        "driverCommands.longitudinalTracker.lpFilter.x_scaled[1] + "
        "driverCommands.longitudinalTracker.lpFilter.a_end * driverCommands.longitudinalTracker.lpFilter.u) / "
        "driverCommands.longitudinalTracker.lpFilter.a[1]");
    z[22032] = qel_divide_equation(
        qel, z[22063], z[10207],
        "driverCommands.longitudinalTracker.lpFilter.x_scaled[1] / "
        "driverCommands.longitudinalTracker.lpFilter.a_end");
}

void trapezoid_period_counters(piece11_frame& f) {
    const zvec& z = f.z;
    period_boundary(f, kDesiredVelocity);
    period_boundary(f, kDesiredVelocityPreview);
    /* copies of the desired and the perceived speed */
    z[22329] = z[22345];
    z[22362] = z[22329];
    z[22339] = z[22115];
    z[22372] = z[22339];
}

}  // namespace init_11_12
}  // namespace zolmar5
