/* Limit monitors of the battery pack and the motors: simulation blocks 5
 * to 14, 17, 18 and 20 to 23, in pairs (upper limit, lower limit) on one
 * quantity.
 *
 * A monitor becomes active (Q) at the first event at or after its start
 * time T0 at which it is armed (R): with the wait flag W set, only while the
 * quantity is strictly within the limit. While active it reports a
 * quantity beyond the limit through an assertion: at error level the
 * evaluation fails, at warning level one warning is logged per excursion
 * (the assertion's latch holds it back until the limit holds again). */
#include <string.h>

#include "Zolmar5_funcs.h"
#include "assertion_texts.h"
#include "block_frame.h"
#include "qel_try.h"

namespace {

using namespace zolmar5;

struct limit_monitor {
    bool upper;         /* upper-limit monitor, else lower */
    int x, limit, t0, wait;
    int name, hint;     /* string parameters of the message */
    int level;          /* QEL_ASSERT_ERROR or QEL_ASSERT_WARNING */
    double report;      /* 1.0 when the monitor reports, 0.0 when it only keeps its booleans */
    int violation, armed, active; /* booleans V, R, Q */
    int beyond, started, within;  /* switches A, B, C */
    int started_initially, within_initially; /* switches D, E of the initial rule */
    int holds;          /* switch F, the assertion's condition */
    int latch;          /* entry of the instance's assertion latches */
    bool constant_lower_limit; /* the limit is the constant -1e60 (block 18) */
};

/* The terminate-on-violation mode is selected by no monitor of the model. */
constexpr double kTerminate = 0.0;

/* block 5: state of charge, upper limit */
constexpr limit_monitor kMonitor5 = {true, 31853, 12456, 21480, 21786, 77, 76, QEL_ASSERT_ERROR, 1.0,
    37876, 37874, 37842, 9, 184, 7, 214, 215, 10, 36, false};
/* block 6: state of charge, lower limit */
constexpr limit_monitor kMonitor6 = {false, 31853, 12457, 21480, 21786, 77, 76, QEL_ASSERT_ERROR, 1.0,
    37877, 37875, 37843, 11, 185, 8, 216, 217, 12, 37, false};
/* block 7: battery cell OCV, upper limit */
constexpr limit_monitor kMonitor7 = {true, 22022, 10111, 21481, 21788, 79, 78, QEL_ASSERT_ERROR, 1.0,
    37880, 37878, 37844, 15, 186, 13, 218, 219, 16, 40, false};
/* block 8: battery cell OCV, lower limit */
constexpr limit_monitor kMonitor8 = {false, 22022, 10112, 21481, 21788, 79, 78, QEL_ASSERT_ERROR, 1.0,
    37881, 37879, 37845, 17, 187, 14, 220, 221, 18, 41, false};
/* block 9: battery cell voltage, upper limit */
constexpr limit_monitor kMonitor9 = {true, 31884, 10113, 21482, 21790, 81, 80, QEL_ASSERT_ERROR, 0.0,
    37884, 37882, 37846, 21, 188, 19, 222, 223, 22, 47, false};
/* block 10: battery cell voltage, lower limit */
constexpr limit_monitor kMonitor10 = {false, 31884, 10114, 21482, 21790, 81, 80, QEL_ASSERT_ERROR, 0.0,
    37885, 37883, 37847, 23, 189, 20, 224, 225, 24, 48, false};
/* block 11: cell current, upper limit */
constexpr limit_monitor kMonitor11 = {true, 31886, 10115, 21483, 21792, 83, 82, QEL_ASSERT_WARNING, 1.0,
    37888, 37886, 37848, 27, 190, 25, 226, 227, 28, 51, false};
/* block 12: cell current, lower limit */
constexpr limit_monitor kMonitor12 = {false, 31886, 10116, 21483, 21792, 83, 82, QEL_ASSERT_WARNING, 1.0,
    37889, 37887, 37849, 29, 191, 26, 228, 229, 30, 52, false};
/* block 13: cell power, upper limit */
constexpr limit_monitor kMonitor13 = {true, 31859, 10117, 21484, 21794, 85, 84, QEL_ASSERT_WARNING, 1.0,
    37892, 37890, 37850, 33, 192, 31, 230, 231, 34, 53, false};
/* block 14: cell power, lower limit */
constexpr limit_monitor kMonitor14 = {false, 31859, 10118, 21484, 21794, 85, 84, QEL_ASSERT_WARNING, 1.0,
    37893, 37891, 37851, 35, 193, 32, 232, 233, 36, 54, false};
/* block 17: battery discharge current, upper limit */
constexpr limit_monitor kMonitor17 = {true, 31878, 31879, 21486, 21803, 92, 91, QEL_ASSERT_WARNING, 1.0,
    37898, 37896, 37854, 43, 196, 41, 236, 237, 44, 65, false};
/* block 18: battery discharge current, lower limit */
constexpr limit_monitor kMonitor18 = {false, 31878, 125, 21486, 21803, 92, 91, QEL_ASSERT_WARNING, 1.0,
    37899, 37897, 37855, 45, 197, 42, 238, 239, 46, 66, true};
/* block 20: converter/inverter temperature, upper limit */
constexpr limit_monitor kMonitor20 = {true, 31929, 12570, 21487, 21805, 93, 189, QEL_ASSERT_WARNING, 1.0,
    37902, 37900, 37856, 77, 198, 75, 240, 241, 78, 70, false};
/* block 21: converter/inverter temperature, lower limit */
constexpr limit_monitor kMonitor21 = {false, 31929, 12571, 21487, 21805, 93, 189, QEL_ASSERT_WARNING, 1.0,
    37903, 37901, 37857, 79, 199, 76, 242, 243, 80, 71, false};
/* block 22: machine temperature, upper limit */
constexpr limit_monitor kMonitor22 = {true, 31930, 12572, 21488, 21807, 94, 190, QEL_ASSERT_WARNING, 1.0,
    37906, 37904, 37858, 83, 200, 81, 244, 245, 84, 72, false};
/* block 23: machine temperature, lower limit */
constexpr limit_monitor kMonitor23 = {false, 31930, 12573, 21488, 21807, 94, 190, QEL_ASSERT_WARNING, 1.0,
    37907, 37905, 37859, 85, 201, 82, 246, 247, 86, 73, false};

/* x - L as the switches of the monitor see it; the constant lower limit
 * -1e60 enters A, C and E as a literal. */
inline double excess(const zvec& z, const limit_monitor& m) {
    if (m.constant_lower_limit) return z[m.x] + 1e60;
    return z[m.x] - z[m.limit];
}

inline int pre_boolean(qel_t* qel, int index) {
    return qel->offs_pre_boolean_d + (index - qel->offs_boolean_d);
}

inline void discrete_update(qel_t* qel, const zvec& z, const limit_monitor& m) {
    const int kind_beyond = m.upper ? QEL_REL_GT : QEL_REL_LT;
    const int kind_within = m.upper ? QEL_REL_LT : QEL_REL_GT;
    const int a = switch_entry(qel, m.beyond);
    const int b = switch_entry(qel, m.started);
    const int c = switch_entry(qel, m.within);
    const int d = switch_entry(qel, m.started_initially);
    const int e = switch_entry(qel, m.within_initially);
    z[a] = qel_turn_switch(qel, excess(z, m), z[a], kind_beyond);
    z[m.violation] = z[a];
    z[b] = qel_turn_switch_time(qel, z[qel->offs_t] - z[m.t0], z[b], QEL_REL_GEQ);
    z[c] = qel_turn_switch(qel, excess(z, m), z[c], kind_within);
    const double arming = truth(z[c] * z[m.wait] + (1.0 - z[m.wait]) > 0.0);
    z[m.armed] = arming * z[b] * (1.0 - z[pre_boolean(qel, m.active)]);
    if (qel->atInitial != 0.0) {
        z[d] = qel_turn_switch_time(qel, z[qel->offs_t] - z[m.t0], z[d], QEL_REL_GEQ);
        if (z[d] == 1.0 && z[m.wait] == 1.0) {
            z[e] = qel_turn_switch(qel, excess(z, m), z[e], kind_within);
        }
    }
    if (qel->atInitial == 1.0) {
        if (z[d] != 1.0) {
            z[m.active] = 0.0;
        } else if (z[m.wait] == 1.0) {
            z[m.active] = z[e];
        } else {
            z[m.active] = 1.0;
        }
    } else if ((1.0 - z[pre_boolean(qel, m.armed)]) * z[m.armed] == 1.0) {
        z[m.active] = 1.0;
    } else {
        z[m.active] = z[pre_boolean(qel, m.active)];
    }
}

inline const char* string_parameter(qel_t* qel, int k) {
    const char* s = qel->z_t.strings.values[k];
    return s != NULL ? s : "";
}

/* "<name> above limit <L>!\n  <hint>" (below for a lower monitor). */
inline const char* assertion_message(qel_t* qel, const zvec& z, const limit_monitor& m,
                                     qel_local_dynamic_function_memory_t* mark) {
    const char* name = string_parameter(qel, m.name);
    const char* hint = string_parameter(qel, m.hint);
    assertion_text text = assertion_text_begin(mark, strlen(name) + strlen(hint), 30);
    assertion_text_append(&text, name);
    assertion_text_append(&text, m.upper ? " above limit " : " below limit ");
    assertion_text_append_number(&text, z[m.limit]);
    assertion_text_append(&text, "!\n  ");
    assertion_text_append(&text, hint);
    return text.buffer != NULL ? text.buffer : "";
}

/* "Simulation terminated due to <name> above limit <L>.\n  <hint>". */
inline const char* termination_message(qel_t* qel, const zvec& z, const limit_monitor& m,
                                       qel_local_dynamic_function_memory_t* mark) {
    const char* name = string_parameter(qel, m.name);
    const char* hint = string_parameter(qel, m.hint);
    assertion_text text = assertion_text_begin(mark, strlen(name) + strlen(hint),
                                               m.constant_lower_limit ? 58 : 59);
    assertion_text_append(&text, "Simulation terminated due to ");
    assertion_text_append(&text, name);
    assertion_text_append(&text, m.upper ? " above limit " : " below limit ");
    if (m.constant_lower_limit) {
        assertion_text_append(&text, "-1.00000e+60");
    } else {
        assertion_text_append_number(&text, z[m.limit]);
    }
    assertion_text_append(&text, ".\n  ");
    assertion_text_append(&text, hint);
    return text.buffer != NULL ? text.buffer : "";
}

inline void report(qel_t* qel, const zvec& z, const limit_monitor& m, int mode,
                   qel_local_dynamic_function_memory_t* mark) {
    const int f = switch_entry(qel, m.holds);
    if (!(kTerminate * z[m.active] == 0.0)) {
        if ((1.0 - z[pre_boolean(qel, m.violation)]) * z[m.violation] != 0.0) {
            func_Modelica_Utilities_Streams_print_def73(qel, termination_message(qel, z, m, mark),
                                                        "");
            qel_flag_termination(qel, "  ");
        }
        return;
    }
    if (m.report * z[m.active] == 0.0) return;
    if (discrete_section(mode)) {
        z[f] = qel_turn_switch(qel, z[m.x] - z[m.limit], z[f], m.upper ? QEL_REL_LEQ : QEL_REL_GEQ);
    }
    qel_boolean* latch = &qel->has_generated_assert_message[m.latch];
    if (z[f] == 1.0) {
        *latch = 0;
    } else if (*latch == 0) {
        qel_assert_failed(assertion_message(qel, z, m, mark), m.level);
        *latch = 1;
    }
}

int limit_monitor_block(qel_t* qel, const limit_monitor& m, double* x, int mode) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    const zvec z(qel);
    if (evaluates(mode)) {
        if (discrete_section(mode)) discrete_update(qel, z, m);
        report(qel, z, m, mode, &mark);
    } else if (mode == QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE) {
        x[0] = boolean_reference(m.violation);
        x[1] = boolean_reference(m.armed);
        x[2] = boolean_reference(m.active);
    } else if (mode == QEL_BLOCK_MODE_DIRECT_NON_REAL_VALUE_REFERENCE) {
        x[0] = boolean_reference(m.violation);
        x[1] = boolean_reference(m.active);
    }
    qel_dynamic_function_free(&mark);
    return 0;
}

}  // namespace

int dae_block_5(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor5, x, mode);
}

int dae_block_6(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor6, x, mode);
}

int dae_block_7(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor7, x, mode);
}

int dae_block_8(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor8, x, mode);
}

int dae_block_9(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor9, x, mode);
}

int dae_block_10(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor10, x, mode);
}

int dae_block_11(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor11, x, mode);
}

int dae_block_12(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor12, x, mode);
}

int dae_block_13(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor13, x, mode);
}

int dae_block_14(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor14, x, mode);
}

int dae_block_17(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor17, x, mode);
}

int dae_block_18(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor18, x, mode);
}

int dae_block_20(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor20, x, mode);
}

int dae_block_21(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor21, x, mode);
}

int dae_block_22(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor22, x, mode);
}

int dae_block_23(qel_t* qel, double* x, double*, int mode) {
    return limit_monitor_block(qel, kMonitor23, x, mode);
}
