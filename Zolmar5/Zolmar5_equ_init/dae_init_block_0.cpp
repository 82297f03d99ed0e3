/* Block 0 of the initialization system: the torn multibody block, solved once
 * by initialization piece 10; the twin of the simulation system's block 0. */
#include "../Zolmar5_equ/torn_block/torn_block_dispatch.h"
#include "Zolmar5_torn_block.h"

// Gives the initialization system its own entry to the torn block: seven thin wrappers pass their
// arguments unchanged to the shared torn_block_0 routines, a constant table collects them, and
// dae_init_block_0 hands that table to torn_block_0_function with the caller's mode. The wrappers
// hold no state and return the shared routine's status as it comes.
int evaluate_start_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_start(qel, x, residual, mode);
}
int evaluate_start_set_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_start_set(qel, x, residual, mode);
}
int evaluate_value_reference_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_value_reference(qel, x, residual, mode);
}
int evaluate_solved_real_value_reference_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual,
                                                int mode) {
    return torn_block_0_solved_real_value_reference(qel, x, residual, mode);
}
int evaluate_equation_nominal_auto_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual,
                                          int mode) {
    return torn_block_0_equation_nominal_auto(qel, x, residual, mode);
}
int evaluate_initialize_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_initialize(qel, x, residual, mode);
}
int evaluate_evaluate_jacobian_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_evaluate_jacobian(qel, x, residual, mode);
}

// Filled by position: the seven wrappers share one signature, so two entries in the wrong order
// would still compile and answer for each other.
static const torn_block_0_routines initialization_routines = {
    evaluate_start_init_0,
    evaluate_start_set_init_0,
    evaluate_value_reference_init_0,
    evaluate_solved_real_value_reference_init_0,
    evaluate_equation_nominal_auto_init_0,
    evaluate_initialize_init_0,
    evaluate_evaluate_jacobian_init_0,
};

// The table has static storage, so its address stays valid after this call returns.
int dae_init_block_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    return torn_block_0_function(qel, x, residual, mode, &initialization_routines);
}
