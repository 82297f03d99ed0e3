/* Sample clocks of the two periodic desired-velocity sources: simulation
 * block 2 for desiredVelocity and block 1 for desiredVelocityPreview.
 *
 * Each source starts a period whenever the time reaches startTime +
 * k * period. At events the clock counts the periods elapsed (floor of the
 * quotient, changed only when the quotient has left the window of the last
 * count), raises its sample flag while the count is ahead of the periods
 * started, and on the flag's rising edge starts a period: the counter
 * advances and T_start takes the time. */
#include <math.h>

#include "block_frame.h"

namespace {

using namespace zolmar5;

struct sample_clock {
    int start_time, period; /* parameters */
    const char* quotient_text;
    int lower_switch, upper_switch; /* switch numbers */
    int count, pre_count;           /* integer discrete: periods elapsed */
    int flag, pre_flag;             /* boolean discrete: sample flag */
    int counter, pre_counter;       /* integer discrete: periods started */
    int t_start, pre_t_start;       /* real discrete: start of the current period */
};

constexpr sample_clock kDesiredVelocity = {
    187, 185, "(time - desiredVelocity.startTime) / desiredVelocity.period",
    174, 175, 37840, 3, 37872, 31, 37837, 0, 37835, 0};
constexpr sample_clock kDesiredVelocityPreview = {
    6200, 6198,
    "(time - desiredVelocityPreview.startTime) / desiredVelocityPreview.period",
    172, 173, 37839, 2, 37873, 32, 37838, 1, 37836, 1};

inline double quotient(qel_t* qel, const zvec& z, const sample_clock& c) {
    return qel_divide_equation(qel, z[qel->offs_t] - z[c.start_time], z[c.period],
                               c.quotient_text);
}

inline void evaluate(qel_t* qel, const sample_clock& c, int mode) {
    const zvec z(qel);
    const int pre_count = pre_integer_entry(qel, c.pre_count);
    const int pre_flag = pre_boolean_entry(qel, c.pre_flag);
    const int pre_counter = pre_integer_entry(qel, c.pre_counter);
    const int lower = switch_entry(qel, c.lower_switch);
    const int upper = switch_entry(qel, c.upper_switch);
    if (discrete_section(mode)) {
        z[lower] = qel_turn_switch(qel, quotient(qel, z, c) - z[pre_count], z[lower], QEL_REL_LT);
        z[upper] = qel_turn_switch(qel, quotient(qel, z, c) - (1.0 + z[pre_count]), z[upper],
                                   QEL_REL_GEQ);
        const double left_window = truth(z[lower] + z[upper] > 0.0);
        if (left_window + qel->atInitial > 0.0) {
            z[c.count] = floor(quotient(qel, z, c));
        } else {
            z[c.count] = z[pre_count];
        }
        z[c.flag] = truth(z[c.count] > z[pre_counter]);
    }
    if ((1.0 - z[pre_flag]) * z[c.flag] == 1.0) {
        z[c.t_start] = z[qel->offs_t];
    } else {
        z[c.t_start] = z[pre_real_entry(qel, c.pre_t_start)];
    }
    if (discrete_section(mode)) {
        if ((1.0 - z[pre_flag]) * z[c.flag] == 1.0) {
            z[c.counter] = z[pre_counter] + 1.0;
        } else {
            z[c.counter] = z[pre_counter];
        }
    }
}

/* Requests: the solved and discrete real (T_start), the solved non-reals
 * (count, flag, counter) and the directly acting non-real (flag). */
inline void answer(const sample_clock& c, double* x, int mode) {
    switch (mode) {
        case QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE:
            x[0] = real_reference(c.t_start);
            break;
        case QEL_BLOCK_MODE_DISCRETE_REAL_VALUE_REFERENCE:
            x[0] = real_reference(c.t_start);
            break;
        case QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE:
            x[0] = integer_reference(c.count);
            x[1] = boolean_reference(c.flag);
            x[2] = integer_reference(c.counter);
            break;
        case QEL_BLOCK_MODE_DIRECT_NON_REAL_VALUE_REFERENCE:
            x[0] = boolean_reference(c.flag);
            break;
        default:
            break;
    }
}

inline int sample_clock_block(qel_t* qel, const sample_clock& c, double* x, int mode) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    if (evaluates(mode)) {
        evaluate(qel, c, mode);
    } else {
        answer(c, x, mode);
    }
    qel_dynamic_function_free(&mark);
    return 0;
}

}  // namespace

int dae_block_1(qel_t* qel, double* x, double*, int mode) {
    return sample_clock_block(qel, kDesiredVelocityPreview, x, mode);
}

int dae_block_2(qel_t* qel, double* x, double*, int mode) {
    return sample_clock_block(qel, kDesiredVelocity, x, mode);
}
