/* The torn multibody block, block 0 of both equation systems: the
 * evaluation-mode dispatch and the attribute answers that its two
 * registrations (dae_block_0, label "1", and dae_init_block_0, label
 * "(init)1") share. Each registration keeps its own function names and
 * hands its own seven attribute routines to the dispatch. */
#ifndef TORN_BLOCK_DISPATCH_H
#define TORN_BLOCK_DISPATCH_H

#include "torn_block_0_data.h"

/* The attribute routines of one registration; each answers the one
 * evaluation mode named beside it. */
struct torn_block_0_routines {
    qel_block_residual_func_t start;                       /* answers mode 0x4000 */
    qel_block_residual_func_t start_set;                   /* answers mode 0x80000 */
    qel_block_residual_func_t value_reference;             /* answers mode 1024 */
    qel_block_residual_func_t solved_real_value_reference; /* answers mode 0x20000 */
    qel_block_residual_func_t equation_nominal_auto;       /* answers mode 0x100000 */
    qel_block_residual_func_t initialize;                  /* answers mode 1 */
    qel_block_residual_func_t evaluate_jacobian;           /* answers mode 256 */
};

/* The block function: evaluation (modes with bit 2 or 4: write-back unless
 * bit 16, torn assignments, residuals for bit 2) or the attribute routine
 * whose mode equals `mode`; anything else writes nothing. Returns 0. */
int torn_block_0_function(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode,
                          const torn_block_0_routines* routines);

/* The answers themselves; both registrations' routines call these. */
int torn_block_0_start(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int torn_block_0_start_set(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int torn_block_0_value_reference(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
/* Writes torn_block_0_n_torn entries: the framework sizes the vector by
 * the n_sr of the registration, which therefore must be that count. */
int torn_block_0_solved_real_value_reference(qel_t* qel, qel_real_t* x, qel_real_t* residual,
                                             int mode);
int torn_block_0_equation_nominal_auto(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int torn_block_0_initialize(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
/* The block's Jacobian comes in sparse parts; the dense request is refused
 * with -1, which the block function drops. */
int torn_block_0_evaluate_jacobian(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);

#endif
