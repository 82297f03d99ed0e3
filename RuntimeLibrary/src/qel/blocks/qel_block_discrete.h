/* The discrete part of an equation block: the problem callbacks that
 * update, check and log the block's switches, non-reals, strings and
 * discrete reals during the block-local event iteration, the copying of
 * pre values, and the cycle detection over the iteration history. */
#ifndef QEL_BLOCK_DISCRETE_H
#define QEL_BLOCK_DISCRETE_H

#include "qel_block_residual.h"
#include "qel_block_solver.h"

/* Codes of the change check: 1 when nothing would change, otherwise what
 * would (S switches, N non-reals or strings, D discrete reals). */
enum {
    QEL_BLOCK_NO_DISCRETE_CHANGE = 1,
    QEL_BLOCK_CHANGE_S_N = -1,
    QEL_BLOCK_CHANGE_N = -2,
    QEL_BLOCK_CHANGE_S = -3,
    QEL_BLOCK_CHANGE_D = -4,
    QEL_BLOCK_CHANGE_S_D = -5,
    QEL_BLOCK_CHANGE_S_N_D = -6,
    QEL_BLOCK_CHANGE_N_D = -7
};

/* Relative change of a discrete real below which it counts as unchanged
 * (100 times the double precision). */
#define QEL_BLOCK_DISCRETE_REAL_TOLERANCE 2.220446049250313e-14

qel_block_solver_status_t qel_block_update_discrete_variables(void* block,
                                                              int* non_reals_changed_flag);
int qel_block_check_discrete_variables_change(void* block, double* x);
int qel_block_log_discrete_variables(void* block, qel_log_node_t node);

int qel_block_update_pre(qel_block_residual_t* block);
int qel_block_get_sw_nr_dr(qel_block_residual_t* block, qel_real_t* switches,
                           qel_real_t* non_reals, qel_real_t* discrete_reals, char** strings);
int qel_block_set_sw_nr_dr(qel_block_residual_t* block, qel_real_t* switches,
                           qel_real_t* non_reals, qel_real_t* discrete_reals, char** strings);
int qel_block_check_infinite_loop(qel_block_residual_t* block, qel_real_t* switches,
                                  qel_real_t* x, int iter);

#endif
