/* Derivative piece 16, last checks: the model's assertions and, among
 * them, the checks of the parameter monitors.
 *
 * Every check owns one slot of the instance's assertion flags. A check
 * whose condition holds clears its slot; a failing check with a clear slot
 * reports its message and sets the slot once the report returns. A warning
 * is thus logged once per violation episode; an error's report leaves the
 * evaluation through the try point before the slot is written, so it is
 * reported again at every failing evaluation and the checks after it do
 * not run. A comparison with a NaN fails its check.
 *
 * The checks cover the two signal limiters behind the driver's
 * longitudinal tracker, the universal-spherical joints, springs and
 * dampers of the four suspension linkages, the steering shaft, the bump
 * stops of the four suspension springs, the battery pack's ratings, cell
 * counts and the temperature range of its resistance model, the loss
 * power of the battery pack and of the drive motors, and the temperatures
 * of the battery and of motors 2 to 4, which are parameters watched
 * against their limits once their monitor's latch is active. They run in
 * the table's order. */
#include <math.h>
#include <string.h>

#include <utility>

#include "Zolmar5_funcs.h"
#include "assertion_texts.h"
#include "derivatives_summaries.h"
#include "derivatives_summary_forms.h"
#include "qel_try.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

/* ---- Parameter monitors ---- */

/* A temperature s (a parameter) watched against an upper or lower limit L
 * while the latch's active boolean is set; the message names the monitor,
 * the limit and a hint. */
struct parameter_monitor {
    bool upper;
    int s, L, active;
    int violation; /* boolean parameter: s beyond L, read in terminate mode only */
    int slot;
    int name, hint; /* string variables */
};
constexpr parameter_monitor kParameterMonitors[14] = {
    {true, 12460, 12568, 37852, 21895, 59, 88, 188},  /* battery temperature */
    {false, 12460, 12569, 37853, 21896, 60, 88, 188},
    {true, 12482, 12574, 37860, 21897, 75, 100, 191}, /* motor 2 converter/inverter temperature */
    {false, 12482, 12575, 37861, 21898, 76, 100, 191},
    {true, 12483, 12576, 37862, 21899, 77, 101, 192}, /* motor 2 machine temperature */
    {false, 12483, 12577, 37863, 21900, 78, 101, 192},
    {true, 12497, 12578, 37864, 21901, 80, 107, 193}, /* motor 3 converter/inverter temperature */
    {false, 12497, 12579, 37865, 21902, 81, 107, 193},
    {true, 12498, 12580, 37866, 21903, 82, 108, 194}, /* motor 3 machine temperature */
    {false, 12498, 12581, 37867, 21904, 83, 108, 194},
    {true, 12512, 12582, 37868, 21905, 85, 114, 195}, /* motor 4 converter/inverter temperature */
    {false, 12512, 12583, 37869, 21906, 86, 114, 195},
    {true, 12513, 12584, 37870, 21907, 87, 115, 196}, /* motor 4 machine temperature */
    {false, 12513, 12585, 37871, 21908, 88, 115, 196},
};

/* The terminate-on-violation mode is selected by no monitor of the model. */
constexpr double kTerminate = 0.0;

inline const char* string_variable(qel_t* qel, int k) {
    const char* s = qel->z_t.strings.values[k];
    return s != NULL ? s : "";
}

/* "<name> above limit <L>!\n  <hint>" (" below limit " for a lower
 * monitor), in a buffer from the pool under the piece's mark; "Simulation
 * terminated due to <name> above limit <L>.\n  <hint>" in terminate mode. */
const char* monitor_text(qel_t* qel, const zvec& z, const parameter_monitor& m,
                         qel_local_dynamic_function_memory_t* mark, bool terminate) {
    const char* name = string_variable(qel, m.name);
    const char* hint = string_variable(qel, m.hint);
    assertion_text text = assertion_text_begin(mark, strlen(name) + strlen(hint), terminate ? 59 : 30);
    if (terminate) assertion_text_append(&text, "Simulation terminated due to ");
    assertion_text_append(&text, name);
    assertion_text_append(&text, m.upper ? " above limit " : " below limit ");
    assertion_text_append_number(&text, z[m.L]);
    assertion_text_append(&text, terminate ? ".\n  " : "!\n  ");
    assertion_text_append(&text, hint);
    return text.buffer != NULL ? text.buffer : "";
}

void parameter_monitor_check(qel_t* qel, const zvec& z, const parameter_monitor& m,
                             qel_local_dynamic_function_memory_t* mark) {
    if (kTerminate * z[m.active] != 0.0) {
        if ((1.0 - z[m.violation]) * z[m.violation] != 0.0) {
            func_Modelica_Utilities_Streams_print_def73(qel, monitor_text(qel, z, m, mark, true), "");
            qel_flag_termination(qel, "  ");
        }
        return;
    }
    if (z[m.active] == 0.0) return;
    qel_boolean* slot = &qel->has_generated_assert_message[m.slot];
    const bool within = m.upper ? z[m.s] <= z[m.L] : z[m.s] >= z[m.L];
    if (within) {
        *slot = 0;
    } else if (*slot == 0) {
        qel_assert_failed(monitor_text(qel, z, m, mark, false), QEL_ASSERT_WARNING);
        *slot = 1;
    }
}

/* ---- Model checks ---- */

enum check_kind {
    kLimiterLimits,     /* a = uMax >= b = uMin */
    kLimiterStart,      /* u = a within [uMin - 1 %, uMax + 1 %] (uMax b, uMin c) at initialization
                         * with the limits ignored (flag d false); lower switch e, upper switch f */
    kAboveTiny,         /* a > 1e-10 */
    kSameSigns,         /* a b > 0 */
    kApart,             /* the triple at a has a nonzero length */
    kBumpStopOrder,     /* s2 = b > s1 = a */
    kBumpStopOverlap,   /* s2 - s1 > (w2 + w1) / 2 with w1 = c, w2 = d */
    kAtMost,            /* a <= b */
    kAtLeast,           /* a >= b */
    kDischargePower,    /* a <= b / max(1e-15, c) */
    kGroupedCells,      /* a >= 1 */
    kWholeCells,        /* a whole */
    kTemperatureScope,  /* (a - b) c + 1 >= 1e-15 */
    kLossPower,         /* switch e on a >= 0, turned at events */
    kParameterMonitor,  /* kParameterMonitors[a] */
};

struct model_check {
    check_kind kind;
    int slot;
    int level;
    int a, b, c, d, e, f;
    const char* message;
};

constexpr const char* kJointSingularityText =
    "\n"
    "        A Quorvel.Mechanics.MultiBody.Joints.UniversalSpherical joint is in the singular configuration of the\n"
    "        universal joint. This typically occurs when the universal joint has been rotated close to 90 degrees. \n"
    "        Try another \"n1_a\" vector or a joint with two spherical joints if possible";
constexpr const char* kLineForceDistanceText =
    "\n"
    "The distance between the origin of frame_a and the origin of frame_b\n"
    "of a line force component became smaller as parameter s_small\n"
    "(= a small number, defined in the \"Advanced\" menu). The distance is\n"
    "set to s_small, although it is smaller, to avoid a division by zero\n"
    "when computing the direction of the line force. Possible reasons\n"
    "for this situation:\n"
    "- At initial time the distance may already be zero: Change the initial\n"
    "  positions of the bodies connected by this element.\n"
    "- Hardware stops are not modeled or are modeled not stiff enough.\n"
    "  Include stops, e.g., stiff springs, or increase the stiffness\n"
    "  if already present.\n"
    "- Another error in your model may lead to unrealistically large forces\n"
    "  and torques that would in reality destroy the stops.\n"
    "- The flange_b connector might be defined by a pre-defined motion,\n"
    "  e.g., with Modelica.Mechanics.Translational.Position and the\n"
    "  predefined flange_b.s is zero or negative.\n";
constexpr const char* kShaftEndsOppositeText =
    "Shaft end spin axes point in opposite directions:\n"
    "  flange_a.frame and flange_b.frame have their x-axes\n"
    "  pointing in opposite directions. This is due to the\n"
    "  parameter n defining the spin axis in nearby components.\n"
    "  This can be visualized by removing the shaft and connect\n"
    "  a Quorvel.Mechanics.Rotational3D.Flange, to each shaft end.\n";
constexpr const char* kShaftEndsCoincideText =
    "Shaft ends are at the same location:\n"
    " This is due to the mount points of the nearby components, verify that you have specified a proper geometry.\n"
    "  This can be visualized by removing the shaft and connect\n"
    "  a Quorvel.Mechanics.Rotational3D.Flange, to each shaft end.\n";
constexpr const char* kBumpStopsEngagedText =
    "Invalid bump-stop settings (both bump stops engaged)";
constexpr const char* kBumpStopsOverlapText =
    "Invalid bump stop settings (transition regions overlapping)";
constexpr const char* kGroupedCellsText =
    "The number of grouped cells in series, gs, must be less than or equal to the actual number of cells in series, ns.";
constexpr const char* kWholeCellsText =
    "The actual number of cells in series, ns, must be an even multiple of the number of grouped cells in series, gs.";
constexpr const char* kTemperatureScopeText =
    "Temperature outside scope of model!";

constexpr const char* kRatingOcvAboveMaxText =
    "The open circuit voltage (calculated) is larger than the maximum voltage limit (vCellMax)";
constexpr const char* kRatingOcvBelowMinText =
    "The open circuit voltage (calculated) is smaller than the minimum voltage limit (vCellMin)";
constexpr const char* kRatingNominalAboveMaxText =
    "The nominal voltage (vNom) is larger than the maximum voltage limit (vCellMax)";
constexpr const char* kRatingNominalBelowMinText =
    "The nominal voltage (vNom) is smaller than the minimum voltage limit (vCellMin)";
constexpr const char* kRatingDischargeCurrentText =
    "The maximum discharge current is exceeded for the specified nominal load. Increase the maximum "
    "current or decrease the nominal load!";
constexpr const char* kRatingDischargePowerText =
    "The maximum discharge power is exceeded for the nominal load. Increase the maximum power or "
    "decrease the nominal load!";
constexpr const char* kNegativeLossText = "Negative power loss in component!";

constexpr int E = QEL_ASSERT_ERROR, W = QEL_ASSERT_WARNING;

/* Suspension joints (squared length of n2_a) and line forces (length) */
#define JOINT(slot, entry) {kAboveTiny, slot, E, entry, 0, 0, 0, 0, 0, kJointSingularityText}
#define LINE(slot, entry) {kAboveTiny, slot, E, entry, 0, 0, 0, 0, 0, kLineForceDistanceText}
/* A spring's two bump stops: centres s1, s2, widths w1, w2 */
#define BUMP_STOPS(slot, s1, s2, w1, w2)                                        \
    {kBumpStopOrder, slot, E, s1, s2, 0, 0, 0, 0, kBumpStopsEngagedText},          \
    {kBumpStopOverlap, slot + 1, E, s1, s2, w1, w2, 0, 0, kBumpStopsOverlapText}
/* A cell count in series against the grouping of one cell */
#define CELLS(slot, ns)                                                          \
    {kGroupedCells, slot, E, ns, 0, 0, 0, 0, 0, kGroupedCellsText},                 \
    {kWholeCells, slot + 1, E, ns, 0, 0, 0, 0, 0, kWholeCellsText}
#define LOSS(slot, power, sw) {kLossPower, slot, W, power, 0, 0, 0, sw, 0, kNegativeLossText}
#define MONITOR(k) {kParameterMonitor, kParameterMonitors[k].slot, W, k, 0, 0, 0, 0, 0, nullptr}

constexpr model_check kChecks[] = {
    /* The limiters after the longitudinal tracker: limits, input range at
     * initialization */
    {kLimiterLimits, 0, E, 156, 157, 0, 0, 0, 0, nullptr},
    {kLimiterStart, 1, E, 22055, 156, 157, 21758, 0, 1, nullptr},
    {kLimiterLimits, 2, E, 6170, 161, 0, 0, 0, 0, nullptr},
    {kLimiterStart, 3, E, 22054, 6170, 161, 21759, 4, 5, nullptr},
    /* Front suspension: left king pin, steer link, spring, damper; right */
    JOINT(4, 23423), JOINT(5, 23678), LINE(6, 23794), LINE(7, 23845),
    JOINT(8, 24621), JOINT(9, 24870), LINE(10, 24986), LINE(11, 25037),
    /* Steering shaft: end orientations, end positions */
    {kSameSigns, 12, E, 21462, 21463, 0, 0, 0, 0, kShaftEndsOppositeText},
    {kApart, 13, E, 25437, 0, 0, 0, 0, 0, kShaftEndsCoincideText},
    /* Front springs' bump stops */
    BUMP_STOPS(14, 2555, 2557, 2558, 2559), BUMP_STOPS(16, 2564, 2566, 2567, 2568),
    /* Rear suspension, left then right */
    JOINT(18, 26705), JOINT(19, 26959), LINE(20, 27075), LINE(21, 27126),
    JOINT(22, 27907), JOINT(23, 28151), LINE(24, 28267), LINE(25, 28318),
    BUMP_STOPS(26, 4480, 4482, 4483, 4484), BUMP_STOPS(28, 4489, 4491, 4492, 4493),
    /* Battery ratings: open-circuit voltage, nominal voltage, nominal load */
    {kAtMost, 30, E, 19260, 5359, 0, 0, 0, 0, kRatingOcvAboveMaxText},
    {kAtLeast, 31, E, 19260, 5360, 0, 0, 0, 0, kRatingOcvBelowMinText},
    {kAtMost, 32, E, 5337, 5359, 0, 0, 0, 0, kRatingNominalAboveMaxText},
    {kAtLeast, 33, E, 5337, 5360, 0, 0, 0, 0, kRatingNominalBelowMinText},
    {kAtMost, 34, E, 12454, 5361, 0, 0, 0, 0, kRatingDischargeCurrentText},
    {kDischargePower, 35, E, 12454, 5363, 5360, 0, 0, 0, kRatingDischargePowerText},
    /* Cell counts and the resistance model's temperature range */
    CELLS(38, 21683), CELLS(42, 21683),
    {kTemperatureScope, 44, E, 9710, 9699, 9700, 0, 0, 0, kTemperatureScopeText},
    CELLS(45, 21683), CELLS(49, 21683), CELLS(55, 21683), CELLS(57, 21692),
    MONITOR(0), MONITOR(1),
    CELLS(61, 21692), CELLS(63, 21694),
    /* Loss powers of the pack and the motors, with the latter's
     * temperatures */
    LOSS(67, 21967, 47), CELLS(68, 21564),
    LOSS(74, 21971, 87), MONITOR(2), MONITOR(3), MONITOR(4), MONITOR(5),
    LOSS(79, 21972, 115), MONITOR(6), MONITOR(7), MONITOR(8), MONITOR(9),
    LOSS(84, 21973, 143), MONITOR(10), MONITOR(11), MONITOR(12), MONITOR(13),
    LOSS(89, 21974, 171),
};

/* Bounded composition of a limiter message in a buffer of fixed size. */
template <size_t N>
struct fixed_text {
    char buffer[N] = {0};
    void append(const char* piece) {
        const size_t used = strlen(buffer);
        snprintf(buffer + used, N - used, "%s", piece);
    }
    void append(double value) {
        const size_t used = strlen(buffer);
        format_number(buffer + used, N - used, 6, value);
    }
};

/* Clears the slot when the condition holds; else reports once while the
 * slot is clear. `compose` gives the message only when it is reported. */
template <typename Compose>
inline void check_step(qel_t* qel, bool holds, const model_check& c, Compose compose) {
    qel_boolean* slot = &qel->has_generated_assert_message[c.slot];
    if (holds) {
        *slot = 0;
    } else if (*slot == 0) {
        compose(c);
        *slot = 1;
    }
}

inline void report_message(qel_t* qel, bool holds, const model_check& c) {
    check_step(qel, holds, c, [](const model_check& m) { qel_assert_failed(m.message, m.level); });
}

inline void run_check(qel_t* qel, const zvec& z, qel_local_dynamic_function_memory_t* mark,
                      const model_check& c) {
    switch (c.kind) {
    case kLimiterLimits: {
        const double uMax = z[c.a], uMin = z[c.b];
        check_step(qel, uMax >= uMin, c, [uMax, uMin](const model_check& m) {
            fixed_text<91> text;
            text.append("Limiter: Limits must be consistent. However, uMax (=");
            text.append(uMax);
            text.append(") < uMin (=");
            text.append(uMin);
            text.append(")");
            qel_assert_failed(text.buffer, m.level);
        });
        break;
    }
    case kLimiterStart: {
        if ((1.0 - z[c.d]) * qel->atInitial != 0.0) {
            const int lower = switch_entry(qel, c.e), upper = switch_entry(qel, c.f);
            if (switches_may_turn(qel)) {
                z[lower] = qel_turn_switch(qel, z[c.a] - (z[c.c] - 0.01 * qel_abs(z[c.c])), z[lower], QEL_REL_GEQ);
                z[upper] = qel_turn_switch(qel, z[c.a] - (0.01 * qel_abs(z[c.b]) + z[c.b]), z[upper], QEL_REL_LEQ);
            }
            const double u = z[c.a], uMin = z[c.c], uMax = z[c.b];
            check_step(qel, !(z[upper] * z[lower] == 0.0), c, [u, uMin, uMax](const model_check& m) {
                fixed_text<200> text;
                text.append("Limiter: During initialization the limits have been ignored.\n");
                text.append("However, the result is that the input u is not within the required limits:\n");
                text.append("  u = ");
                text.append(u);
                text.append(", uMin = ");
                text.append(uMin);
                text.append(", uMax = ");
                text.append(uMax);
                qel_assert_failed(text.buffer, m.level);
            });
        }
        break;
    }
    case kAboveTiny:
        report_message(qel, z[c.a] > 1e-10, c);
        break;
    case kSameSigns:
        report_message(qel, z[c.a] * z[c.b] > 0.0, c);
        break;
    case kApart:
        report_message(qel, squares(z, c.a) > 0.0, c);
        break;
    case kBumpStopOrder:
        report_message(qel, z[c.b] > z[c.a], c);
        break;
    case kBumpStopOverlap:
        report_message(qel, z[c.b] - z[c.a] > 0.5 * (z[c.d] + z[c.c]), c);
        break;
    case kAtMost:
        report_message(qel, z[c.a] <= z[c.b], c);
        break;
    case kAtLeast:
        report_message(qel, z[c.a] >= z[c.b], c);
        break;
    case kDischargePower: {
        const double limit = qel_divide_equation(
            qel, z[c.b], qel_max(1e-15, z[c.c]),
            "vehicle.powertrain.batteryPack.core.pCellMaxDch / max(1.0E-15, vehicle.powertrain.batteryPack.core.vCellMin)");
        report_message(qel, z[c.a] <= limit, c);
        break;
    }
    case kGroupedCells:
        report_message(qel, z[c.a] >= 1.0, c);
        break;
    case kWholeCells:
        report_message(qel, z[c.a] - floor(z[c.a]) == 0.0, c);
        break;
    case kTemperatureScope:
        report_message(qel, (z[c.a] - z[c.b]) * z[c.c] + 1.0 >= 1e-15, c);
        break;
    case kLossPower: {
        const int sw = switch_entry(qel, c.e);
        if (switches_may_turn(qel)) z[sw] = qel_turn_switch(qel, z[c.a], z[sw], QEL_REL_GEQ);
        report_message(qel, !(z[sw] == 0.0), c);
        break;
    }
    case kParameterMonitor:
        parameter_monitor_check(qel, z, kParameterMonitors[c.a], mark);
        break;
    }
}

template <size_t... I>
inline void run_checks(qel_t* qel, const zvec& z, qel_local_dynamic_function_memory_t* mark,
                       std::index_sequence<I...>) {
    (run_check(qel, z, mark, kChecks[I]), ...);
}

}  // namespace

void derivatives_16_checks(qel_t* qel, qel_local_dynamic_function_memory_t* mark) {
    const zvec z(qel);
    run_checks(qel, z, mark, std::make_index_sequence<sizeof kChecks / sizeof kChecks[0]>());
}
