/* The simple Newton kind: a plain Newton iteration with a fresh
 * forward-difference Jacobian and an LU solve at every step. It has no
 * private record and works in the block solver's `jac` and `ipiv`. */
#ifndef QEL_SIMPLE_NEWTON_H
#define QEL_SIMPLE_NEWTON_H

#include "qel_block_solver.h"

extern const qel_block_solver_kind_ops_t qel_simple_newton_kind_ops;

/* 0 when the residual norm fell below 1e-8, -1 when the residual could not
 * be evaluated or was not a number, the linear solve failed, or 101 steps
 * did not converge. */
int qel_simple_newton_solve(qel_block_solver_t* block_solver);
/* Forward differences with the absolute step 1e-4 into `jac`, around the
 * residual in `res`; 0, or the code of a failing evaluation. */
int qel_simple_newton_jac(qel_block_solver_t* block_solver);
void qel_simple_newton_delete(qel_block_solver_t* block_solver);

#endif
