/* Initialization piece 14, the fifteen limit monitors at the initial
 * instant: monitors 1 to 7 watch the battery pack, 8 to 15 the drive
 * motors' converter and machine temperatures.
 *
 * A monitor fixes its start time, turns its time switches (start time
 * reached) and, in the signal form, its relation switches (value inside a
 * limit, beyond it, check holding), and computes its arm conditions and
 * armed flags. An armed limit is checked; a violation is reported once per
 * episode through the assertion latch, as "<name> above limit <limit>!\n
 * <hint>" (or below), at the monitor's level. The parameter form watches a
 * parameter by plain comparisons, without relation switches.
 *
 * The pre values of the monitors' edge-detected booleans are cleared
 * before they are read, so at the initial instant a limit is armed by its
 * start condition alone. */
#include <string.h>

#include "Zolmar5_equ/assertion_texts.h"
#include "initialize_latch_and_rear_frame_forms.h"
#include "initialize_wheels_battery_and_monitors.h"

namespace zolmar5 {
namespace init1314 {
namespace {

constexpr int kNone = -1;

struct limit_monitor {
    bool signal;
    int value, upper, lower; /* lower kNone: no effective lower limit */
    int use_start_time, start_time_parameter, start_time, arm_when_inside;
    /* Switches. Signal form: T1, T2 at a, a+1; U1, L1, A, C1, B, C2 at
     * b .. b+5; T3, U2, T4, L2 at c .. c+3. Parameter form: T1, T2 at a,
     * a+1 and T3, T4 at c, c+1. */
    int a, b, c;
    int arm_upper, arm_lower, above, below, armed_upper, armed_lower;
    int pre_armed; /* pre values of armedUpper, armedLower at k, k+1 */
    int pre_edge;  /* of aboveUpper, belowLower (signal form) */
    int latch;     /* upper check at k, lower at k+1; kNone: no checks */
    int name, hint;
    int level;
};

constexpr int S = 1, P = 0;
constexpr limit_monitor kMonitors[15] = {
    /* 1 battery state of charge */
    {S, 31853, 12456, 12457, 21785, 9706, 21480, 21786, 184, 7, 214, 37874, 37875, 37876, 37877, 37842, 37843, 1,
     35, 36, 77, 76, QEL_ASSERT_ERROR},
    /* 2 battery cell open-circuit voltage */
    {S, 22022, 10111, 10112, 21787, 9698, 21481, 21788, 186, 13, 218, 37878, 37879, 37880, 37881, 37844, 37845, 3,
     39, 40, 79, 78, QEL_ASSERT_ERROR},
    /* 3 battery cell voltage: watched, never checked here */
    {S, 31884, 10113, 10114, 21789, 9703, 21482, 21790, 188, 19, 222, 37882, 37883, 37884, 37885, 37846, 37847, 5,
     43, kNone, 81, 80, QEL_ASSERT_WARNING},
    /* 4 battery cell current */
    {S, 31886, 10115, 10116, 21791, 9704, 21483, 21792, 190, 25, 226, 37886, 37887, 37888, 37889, 37848, 37849, 7,
     47, 51, 83, 82, QEL_ASSERT_WARNING},
    /* 5 battery cell power */
    {S, 31859, 10117, 10118, 21793, 9705, 21484, 21794, 192, 31, 230, 37890, 37891, 37892, 37893, 37850, 37851, 9,
     51, 53, 85, 84, QEL_ASSERT_WARNING},
    /* 6 battery temperature in the display unit */
    {P, 12460, 12568, 12569, 21796, 9711, 21485, 21797, 194, kNone, 234, 37894, 37895, kNone, kNone, 37852, 37853,
     11, kNone, 59, 88, 188, QEL_ASSERT_WARNING},
    /* 7 battery discharge current */
    {S, 31878, 31879, kNone, 21802, 9732, 21486, 21803, 196, 41, 236, 37896, 37897, 37898, 37899, 37854, 37855, 13,
     57, 65, 92, 91, QEL_ASSERT_WARNING},
    /* 8 motor 1 converter temperature in the display unit */
    {S, 31929, 12570, 12571, 21804, 9750, 21487, 21805, 198, 75, 240, 37900, 37901, 37902, 37903, 37856, 37857, 15,
     61, 70, 93, 189, QEL_ASSERT_WARNING},
    /* 9 motor 1 machine temperature in the display unit */
    {S, 31930, 12572, 12573, 21806, 9750, 21488, 21807, 200, 81, 244, 37904, 37905, 37906, 37907, 37858, 37859, 17,
     65, 72, 94, 190, QEL_ASSERT_WARNING},
    /* 10, 11 motor 2 converter and machine temperatures */
    {P, 12482, 12574, 12575, 21815, 9809, 21489, 21816, 202, kNone, 248, 37908, 37909, kNone, kNone, 37860, 37861,
     19, kNone, 75, 100, 191, QEL_ASSERT_WARNING},
    {P, 12483, 12576, 12577, 21817, 9809, 21490, 21818, 204, kNone, 250, 37910, 37911, kNone, kNone, 37862, 37863,
     21, kNone, 77, 101, 192, QEL_ASSERT_WARNING},
    /* 12, 13 motor 3 */
    {P, 12497, 12578, 12579, 21827, 9868, 21491, 21828, 206, kNone, 252, 37912, 37913, kNone, kNone, 37864, 37865,
     23, kNone, 80, 107, 193, QEL_ASSERT_WARNING},
    {P, 12498, 12580, 12581, 21829, 9868, 21492, 21830, 208, kNone, 254, 37914, 37915, kNone, kNone, 37866, 37867,
     25, kNone, 82, 108, 194, QEL_ASSERT_WARNING},
    /* 14, 15 motor 4 */
    {P, 12512, 12582, 12583, 21839, 9927, 21493, 21840, 210, kNone, 256, 37916, 37917, kNone, kNone, 37868, 37869,
     27, kNone, 85, 114, 195, QEL_ASSERT_WARNING},
    {P, 12513, 12584, 12585, 21841, 9927, 21494, 21842, 212, kNone, 258, 37918, 37919, kNone, kNone, 37870, 37871,
     29, kNone, 87, 115, 196, QEL_ASSERT_WARNING},
};

/* The discharge-current monitor's missing lower limit: its arming
 * switches watch the value against -1e+60 as a number, its check against
 * the model constant holding the same. */
constexpr int kNoLowerLimit = 125;

inline const char* string_variable(qel_t* qel, int k) {
    const char* s = qel->z_t.strings.values[k];
    return s != NULL ? s : "";
}

/* "<name> above limit <limit>!\n  <hint>" (" below limit " for the lower
 * limit) in a buffer from the piece's mark, at the monitor's level. */
void report(qel_t* qel, const limit_monitor& m, bool upper, double limit, qel_local_dynamic_function_memory_t* mark) {
    const char* name = string_variable(qel, m.name);
    const char* hint = string_variable(qel, m.hint);
    assertion_text text = assertion_text_begin(mark, strlen(name) + strlen(hint), 30);
    assertion_text_append(&text, name);
    assertion_text_append(&text, upper ? " above limit " : " below limit ");
    assertion_text_append_number(&text, limit);
    assertion_text_append(&text, "!\n  ");
    assertion_text_append(&text, hint);
    qel_assert_failed(text.buffer != NULL ? text.buffer : "", m.level);
}

/* A limit's check while it is armed (finite and non-zero): holding clears
 * its latch, a violation with the latch clear is reported and sets it. */
void check_armed(qel_t* qel, const limit_monitor& m, bool upper, bool holds, double limit,
                 qel_local_dynamic_function_memory_t* mark) {
    qel_boolean* latch = &qel->has_generated_assert_message[m.latch + (upper ? 0 : 1)];
    if (holds) {
        *latch = 0;
    } else if (*latch == 0) {
        report(qel, m, upper, limit, mark);
        *latch = 1;
    }
}

inline bool armed(double flag) { return 0.0 * flag == 0.0 && flag != 0.0; }

inline double flag(bool b) { return b ? 1.0 : 0.0; }

void fix_start_time(qel_t* qel, const zvec& z, const limit_monitor& m) {
    z[m.start_time] = z[m.use_start_time] == 1.0 ? z[m.start_time_parameter] : z[time_entry(qel)];
}

/* Start time reached, within the runtime's time-event tolerance. */
void turn_time_switch(qel_t* qel, const zvec& z, const limit_monitor& m, int k) {
    z[sw(qel, k)] = qel_turn_switch_time(qel, z[time_entry(qel)] - z[m.start_time], z[sw(qel, k)], 2);
}

void turn_relation_switch(qel_t* qel, const zvec& z, int k, double indicator, int kind) {
    z[sw(qel, k)] = qel_turn_switch(qel, indicator, z[sw(qel, k)], kind);
}

void signal_monitor(qel_t* qel, const zvec& z, const limit_monitor& m, qel_local_dynamic_function_memory_t* mark) {
    const int T1 = m.a, T2 = m.a + 1, U1 = m.b, L1 = m.b + 1, A = m.b + 2, C1 = m.b + 3, B = m.b + 4, C2 = m.b + 5;
    const int T3 = m.c, U2 = m.c + 1, T4 = m.c + 2, L2 = m.c + 3;
    const int inside = m.arm_when_inside;
    const bool lower_limit = m.lower != kNone;

    z[pre_b(qel, m.pre_armed)] = 0.0;
    fix_start_time(qel, z, m);
    if (switches_may_turn(qel)) {
        turn_time_switch(qel, z, m, T1);
        turn_relation_switch(qel, z, U1, z[m.value] - z[m.upper], 4);
    }
    z[m.arm_upper] = flag(z[sw(qel, U1)] * z[inside] + (1.0 - z[inside]) > 0.0) *
                     (z[sw(qel, T1)] * (1.0 - z[pre_b(qel, m.pre_armed)]));

    z[pre_b(qel, m.pre_armed + 1)] = 0.0;
    if (switches_may_turn(qel)) {
        turn_time_switch(qel, z, m, T2);
        turn_relation_switch(qel, z, L1, lower_limit ? z[m.value] - z[m.lower] : z[m.value] + 1e+60, 0);
    }
    z[m.arm_lower] = flag(z[sw(qel, L1)] * z[inside] + (1.0 - z[inside]) > 0.0) *
                     (z[sw(qel, T2)] * (1.0 - z[pre_b(qel, m.pre_armed + 1)]));

    if (switches_may_turn(qel)) turn_relation_switch(qel, z, A, z[m.value] - z[m.upper], 0);
    z[m.above] = z[sw(qel, A)];
    if (switches_may_turn(qel)) turn_time_switch(qel, z, m, T3);
    if (z[sw(qel, T3)] != 0.0 && z[inside] != 0.0) {
        if (switches_may_turn(qel)) turn_relation_switch(qel, z, U2, z[m.value] - z[m.upper], 4);
    }
    z[m.armed_upper] = z[sw(qel, T3)] != 1.0 ? 0.0 : (z[inside] != 1.0 ? 1.0 : z[sw(qel, U2)]);
    z[pre_b(qel, m.pre_edge)] = 0.0;
    if (m.latch != kNone && armed(z[m.armed_upper])) {
        if (switches_may_turn(qel)) turn_relation_switch(qel, z, C1, z[m.value] - z[m.upper], 8);
        check_armed(qel, m, true, z[sw(qel, C1)] != 0.0, z[m.upper], mark);
    }

    if (switches_may_turn(qel)) {
        turn_relation_switch(qel, z, B, lower_limit ? z[m.value] - z[m.lower] : z[m.value] + 1e+60, 4);
    }
    z[m.below] = z[sw(qel, B)];
    if (switches_may_turn(qel)) turn_time_switch(qel, z, m, T4);
    if (z[sw(qel, T4)] != 0.0 && z[inside] != 0.0) {
        if (switches_may_turn(qel)) {
            turn_relation_switch(qel, z, L2, lower_limit ? z[m.value] - z[m.lower] : z[m.value] + 1e+60, 0);
        }
    }
    z[m.armed_lower] = z[sw(qel, T4)] != 1.0 ? 0.0 : (z[inside] != 1.0 ? 1.0 : z[sw(qel, L2)]);
    z[pre_b(qel, m.pre_edge + 1)] = 0.0;
    if (m.latch != kNone && armed(z[m.armed_lower])) {
        const int lower = lower_limit ? m.lower : kNoLowerLimit;
        if (switches_may_turn(qel)) turn_relation_switch(qel, z, C2, z[m.value] - z[lower], 2);
        check_armed(qel, m, false, z[sw(qel, C2)] != 0.0, z[lower], mark);
    }
}

void parameter_monitor(qel_t* qel, const zvec& z, const limit_monitor& m, qel_local_dynamic_function_memory_t* mark) {
    const int T1 = m.a, T2 = m.a + 1, T3 = m.c, T4 = m.c + 1;
    const int inside = m.arm_when_inside;

    z[pre_b(qel, m.pre_armed)] = 0.0;
    fix_start_time(qel, z, m);
    if (switches_may_turn(qel)) turn_time_switch(qel, z, m, T1);
    z[m.arm_upper] = flag(flag(z[m.value] < z[m.upper]) * z[inside] + (1.0 - z[inside]) > 0.0) *
                     (z[sw(qel, T1)] * (1.0 - z[pre_b(qel, m.pre_armed)]));
    z[pre_b(qel, m.pre_armed + 1)] = 0.0;
    if (switches_may_turn(qel)) turn_time_switch(qel, z, m, T2);
    z[m.arm_lower] = flag(flag(z[m.value] > z[m.lower]) * z[inside] + (1.0 - z[inside]) > 0.0) *
                     (z[sw(qel, T2)] * (1.0 - z[pre_b(qel, m.pre_armed + 1)]));

    if (switches_may_turn(qel)) turn_time_switch(qel, z, m, T3);
    z[m.armed_upper] = z[sw(qel, T3)] != 1.0 ? 0.0 : flag(z[inside] != 1.0 || z[m.value] < z[m.upper]);
    if (armed(z[m.armed_upper])) {
        check_armed(qel, m, true, z[m.value] <= z[m.upper], z[m.upper], mark);
    }
    if (switches_may_turn(qel)) turn_time_switch(qel, z, m, T4);
    z[m.armed_lower] = z[sw(qel, T4)] != 1.0 ? 0.0 : flag(z[inside] != 1.0 || z[m.value] > z[m.lower]);
    if (armed(z[m.armed_lower])) {
        check_armed(qel, m, false, z[m.value] >= z[m.lower], z[m.lower], mark);
    }
}

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

void initialize_14_limit_monitor(qel_t* qel, int n, qel_local_dynamic_function_memory_t* mark) {
    using namespace zolmar5::init1314;
    const zolmar5::zvec z(qel);
    const limit_monitor& m = kMonitors[n - 1];
    if (m.signal) {
        signal_monitor(qel, z, m, mark);
    } else {
        parameter_monitor(qel, z, m, mark);
    }
}
