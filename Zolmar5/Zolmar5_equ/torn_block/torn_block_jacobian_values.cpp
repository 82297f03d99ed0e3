/* The values of the torn block's Jacobian as both registrations answer
 * them: four part functions each, which write the values that the block's
 * description gives (torn_block_0_values.h) for the variable vector of the
 * moment. The sparse torn solver asks for them at every solve of the block
 * (for L, after the first solve, only for the values that read the
 * variable vector): the values read only parameters and variables computed
 * before the block, so they hold for the whole solve. */
#include "torn_block_0_values.h"
#include "torn_block_jacobian.h"

namespace {

void write_values(qel_t* qel, qel_real_t** out, void (*values)(qel_t*, qel_real_t*)) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    values(qel, *out);
    qel_dynamic_function_free(&mark);
}

}  // namespace

/* ---- Simulation registration ---- */

void L_0_eval(qel_t* qel, qel_real_t** out) { write_values(qel, out, torn_block_0_L_values); }
void A12_0_eval(qel_t* qel, qel_real_t** out) { write_values(qel, out, torn_block_0_A12_values); }
void A21_0_eval(qel_t* qel, qel_real_t** out) { write_values(qel, out, torn_block_0_A21_values); }
void A22_0_eval(qel_t* qel, qel_real_t** out) { write_values(qel, out, torn_block_0_A22_values); }

/* ---- Both registrations: the values of L that read the variable vector ---- */

void L_0_varying_eval(qel_t* qel, qel_real_t** out) {
    write_values(qel, out, torn_block_0_L_varying_values);
}

/* ---- Initialization registration: the same values ---- */

void L_0_eval_init(qel_t* qel, qel_real_t** out) {
    write_values(qel, out, torn_block_0_L_values);
}
void A12_0_eval_init(qel_t* qel, qel_real_t** out) {
    write_values(qel, out, torn_block_0_A12_values);
}
void A21_0_eval_init(qel_t* qel, qel_real_t** out) {
    write_values(qel, out, torn_block_0_A21_values);
}
void A22_0_eval_init(qel_t* qel, qel_real_t** out) {
    write_values(qel, out, torn_block_0_A22_values);
}
