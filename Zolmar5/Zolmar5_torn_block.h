/* The torn multibody block (block 0) of the simulation and of the
 * initialization system: block functions and attribute routines, each
 * registration with its own names. */
#ifndef ZOLMAR5_TORN_BLOCK_H
#define ZOLMAR5_TORN_BLOCK_H

#include "Zolmar5_model.h"

int dae_block_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_start_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_start_set_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_value_reference_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_solved_real_value_reference_0(qel_t* qel, qel_real_t* x, qel_real_t* residual,
                                           int mode);
int evaluate_equation_nominal_auto_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_initialize_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_evaluate_jacobian_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);

int dae_init_block_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_start_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_start_set_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_value_reference_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_solved_real_value_reference_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual,
                                                int mode);
int evaluate_equation_nominal_auto_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual,
                                          int mode);
int evaluate_initialize_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
int evaluate_evaluate_jacobian_init_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);

/* Number of solved real variables of block 0: the n_sr of both
 * registrations, and the count that the solved-value-reference answer
 * writes into the framework's vector. */
enum { torn_block_0_solved_count = 3670 };

#endif
