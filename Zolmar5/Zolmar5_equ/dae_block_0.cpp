/* Block 0 of the simulation system: the torn multibody block, solved once
 * per derivative evaluation by the sparse torn linear solver. */
#include "Zolmar5_torn_block.h"
#include "torn_block/torn_block_dispatch.h"

// This and the six wrappers below forward their arguments unchanged to the shared torn-block
// routines and return the result as is. They hold no state; their addresses fill the table that
// dae_block_0 hands over.
int evaluate_start_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_start(qel, x, residual, mode);
}
int evaluate_start_set_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_start_set(qel, x, residual, mode);
}
int evaluate_value_reference_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_value_reference(qel, x, residual, mode);
}
int evaluate_solved_real_value_reference_0(qel_t* qel, qel_real_t* x, qel_real_t* residual,
                                           int mode) {
    return torn_block_0_solved_real_value_reference(qel, x, residual, mode);
}
int evaluate_equation_nominal_auto_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_equation_nominal_auto(qel, x, residual, mode);
}
int evaluate_initialize_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_initialize(qel, x, residual, mode);
}
int evaluate_evaluate_jacobian_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_evaluate_jacobian(qel, x, residual, mode);
}

// Entries bind to the struct's fields by position, not by name. All seven functions share one
// signature, so the compiler cannot be relied on to notice two swapped entries; keep the order in
// step with torn_block_0_routines.
static const torn_block_0_routines simulation_routines = {
    evaluate_start_0,
    evaluate_start_set_0,
    evaluate_value_reference_0,
    evaluate_solved_real_value_reference_0,
    evaluate_equation_nominal_auto_0,
    evaluate_initialize_0,
    evaluate_evaluate_jacobian_0,
};

// Does not look at mode itself: the shared function receives it together with the table. The table
// is constant and static, so its pointer stays valid after the call.
int dae_block_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_function(qel, x, residual, mode, &simulation_routines);
}
