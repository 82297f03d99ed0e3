/* Boolean latches that enable the model's temperature limit checks:
 * simulation blocks 15, 16, 25 to 28, 30 to 33 and 35 to 38, in pairs
 * (upper limit, lower limit) on one quantity.
 *
 * At events only, a latch arms (a pulse of one event iteration) once the
 * time has reached its start time and, with the wait flag set, the
 * quantity is strictly within its limit; the arming's rising edge sets the
 * active boolean, which then stays set. At initialization the active
 * boolean follows the arming condition directly. */
#include "block_frame.h"

namespace {

using namespace zolmar5;

struct boolean_latch {
    int armed, armed_number;   /* arming boolean: entry, number among the discrete booleans */
    int active, active_number; /* active boolean */
    int start_switch, initial_start_switch;
    int start_time, wait, quantity, limit;
    bool upper; /* within the limit: quantity < limit, else quantity > limit */
};

constexpr boolean_latch kLatch15 = {37894, 53, 37852, 11, 194, 234, 21485, 21797, 12460, 12568, true}; /* battery temperature, upper limit */
constexpr boolean_latch kLatch16 = {37895, 54, 37853, 12, 195, 235, 21485, 21797, 12460, 12569, false}; /* battery temperature, lower limit */
constexpr boolean_latch kLatch25 = {37908, 67, 37860, 19, 202, 248, 21489, 21816, 12482, 12574, true}; /* converter/inverter temperature, upper limit */
constexpr boolean_latch kLatch26 = {37909, 68, 37861, 20, 203, 249, 21489, 21816, 12482, 12575, false}; /* converter/inverter temperature, lower limit */
constexpr boolean_latch kLatch27 = {37910, 69, 37862, 21, 204, 250, 21490, 21818, 12483, 12576, true}; /* machine temperature, upper limit */
constexpr boolean_latch kLatch28 = {37911, 70, 37863, 22, 205, 251, 21490, 21818, 12483, 12577, false}; /* machine temperature, lower limit */
constexpr boolean_latch kLatch30 = {37912, 71, 37864, 23, 206, 252, 21491, 21828, 12497, 12578, true}; /* converter/inverter temperature, upper limit */
constexpr boolean_latch kLatch31 = {37913, 72, 37865, 24, 207, 253, 21491, 21828, 12497, 12579, false}; /* converter/inverter temperature, lower limit */
constexpr boolean_latch kLatch32 = {37914, 73, 37866, 25, 208, 254, 21492, 21830, 12498, 12580, true}; /* machine temperature, upper limit */
constexpr boolean_latch kLatch33 = {37915, 74, 37867, 26, 209, 255, 21492, 21830, 12498, 12581, false}; /* machine temperature, lower limit */
constexpr boolean_latch kLatch35 = {37916, 75, 37868, 27, 210, 256, 21493, 21840, 12512, 12582, true}; /* converter/inverter temperature, upper limit */
constexpr boolean_latch kLatch36 = {37917, 76, 37869, 28, 211, 257, 21493, 21840, 12512, 12583, false}; /* converter/inverter temperature, lower limit */
constexpr boolean_latch kLatch37 = {37918, 77, 37870, 29, 212, 258, 21494, 21842, 12513, 12584, true}; /* machine temperature, upper limit */
constexpr boolean_latch kLatch38 = {37919, 78, 37871, 30, 213, 259, 21494, 21842, 12513, 12585, false}; /* machine temperature, lower limit */

inline void discrete_section_of(qel_t* qel, const boolean_latch& l) {
    const zvec z(qel);
    const int start = switch_entry(qel, l.start_switch);
    const int initial_start = switch_entry(qel, l.initial_start_switch);
    const int pre_armed = pre_boolean_entry(qel, l.armed_number);
    const int pre_active = pre_boolean_entry(qel, l.active_number);
    z[start] = qel_turn_switch_time(qel, z[qel->offs_t] - z[l.start_time], z[start], QEL_REL_GEQ);
    const double within =
        truth(l.upper ? z[l.quantity] < z[l.limit] : z[l.quantity] > z[l.limit]);
    const double arming = truth((1.0 - z[l.wait]) + within * z[l.wait] > 0.0);
    z[l.armed] = z[start] * (1.0 - z[pre_active]) * arming;
    if (qel->atInitial != 0.0) {
        z[initial_start] = qel_turn_switch_time(qel, z[qel->offs_t] - z[l.start_time],
                                                z[initial_start], QEL_REL_GEQ);
    }
    double active;
    if (qel->atInitial == 1.0) {
        if (z[initial_start] != 1.0) {
            active = 0.0;
        } else if (z[l.wait] != 1.0) {
            active = 1.0;
        } else {
            active = within;
        }
    } else if ((1.0 - z[pre_armed]) * z[l.armed] == 1.0) {
        active = 1.0;
    } else {
        active = z[pre_active];
    }
    z[l.active] = active;
}

int boolean_latch_block(qel_t* qel, const boolean_latch& l, double* x, int mode) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    if (evaluates(mode)) {
        if (discrete_section(mode)) discrete_section_of(qel, l);
    } else if (mode == QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE) {
        x[0] = boolean_reference(l.armed);
        x[1] = boolean_reference(l.active);
    }
    qel_dynamic_function_free(&mark);
    return 0;
}

}  // namespace

int dae_block_15(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch15, x, mode);
}

int dae_block_16(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch16, x, mode);
}

int dae_block_25(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch25, x, mode);
}

int dae_block_26(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch26, x, mode);
}

int dae_block_27(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch27, x, mode);
}

int dae_block_28(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch28, x, mode);
}

int dae_block_30(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch30, x, mode);
}

int dae_block_31(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch31, x, mode);
}

int dae_block_32(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch32, x, mode);
}

int dae_block_33(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch33, x, mode);
}

int dae_block_35(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch35, x, mode);
}

int dae_block_36(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch36, x, mode);
}

int dae_block_37(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch37, x, mode);
}

int dae_block_38(qel_t* qel, double* x, double*, int mode) {
    return boolean_latch_block(qel, kLatch38, x, mode);
}
