/* The MINPACK kind: Powell's hybrid method (cminpack's hybrj), a
 * trust-region combination of Newton and steepest-descent steps with
 * rank-one Jacobian updates between full Jacobian evaluations. This kind
 * supplies the scaling, tolerances and step bound, the callback that
 * evaluates residuals and Jacobians through the block, and the report of
 * hybrj's exit code. */
#ifndef QEL_MINPACK_SOLVER_H
#define QEL_MINPACK_SOLVER_H

#include "qel_block_solver.h"

typedef struct qel_minpack_solver_t {
    int lr;      /* n(n+1)/2 + 1, the packed triangular factor */
    double ytol; /* relative step tolerance, fixed at the first solve */
    double* yscale; /* variable scaling (diag) */
    double* ytemp;  /* copy of x for the difference Jacobian */
    double* qTf;
    double* qr;
    double* rwork1;
    double* rwork2;
    double* rwork3;
    double* rwork4;
    double* rworkj1;
    double* rworkj2;
} qel_minpack_solver_t;

extern const qel_block_solver_kind_ops_t qel_minpack_solver_kind_ops;

/* 0, or -1 when memory is exhausted (reported). */
int qel_minpack_solver_new(qel_minpack_solver_t** solver, qel_block_solver_t* block_solver);
void qel_minpack_solver_delete(qel_block_solver_t* block_solver);

/* 0 when hybrj ends with a relative step below its tolerance, else -1. */
int qel_minpack_solver_solve(qel_block_solver_t* block_solver);

#endif
