/* The real-time kind: a dense Newton iteration of bounded cost per solve.
 * At most one finite-difference Jacobian and one factorization, at most 10
 * iterations, and in Broyden mode rank-one updates that carry the
 * Jacobian from one solve to the next. Convergence is judged by a weighted
 * root-mean-square norm of the step; not converging is reported and the
 * last iterate kept. */
#ifndef QEL_REALTIME_SOLVER_H
#define QEL_REALTIME_SOLVER_H

#include "qel_block_solver.h"

typedef enum qel_realtime_solver_error_codes_e : int {
    QEL_REALTIME_SOLVER_BLOCK_EVALUATION_FAIL = 0,
    QEL_REALTIME_SOLVER_JACOBIAN_APPROXIMATION_FAIL = 1,
    QEL_REALTIME_SOLVER_LU_FACTORIZATION_FAIL = 2,
    QEL_REALTIME_SOLVER_LU_SOLVE_FAIL = 4
} qel_realtime_solver_error_codes_t;

typedef struct qel_realtime_solver_t {
    double* jacobian;      /* n x n, carried between solves for Broyden updates */
    double* dx;            /* the last Newton step */
    double* df;            /* residual before the step, then the residual change */
    double* factorization; /* LU factors of the Jacobian in use */
    int* pivots;
    double* weights; /* of the root-mean-square norm */
    int char_log_length;
    char char_log[9]; /* 'J' Jacobian, 'B' Broyden update, for the next progress row */
    int nbr_non_convergence;
    int nbr_iterations;
    double last_wrms;
    int last_wrms_id;
    double last_jacobian_norm;
    double last_jacobian_rcond;
} qel_realtime_solver_t;

extern const qel_block_solver_kind_ops_t qel_realtime_solver_kind_ops;

int qel_realtime_solver_new(qel_realtime_solver_t** solver, qel_block_solver_t* block_solver);
void qel_realtime_solver_delete(qel_block_solver_t* block_solver);

/* 0 whether converged or not; -1 when the residual, the Jacobian, the
 * factorization or the linear solve failed. */
int qel_realtime_solver_solve(qel_block_solver_t* block_solver);

/* Forward-difference Jacobian at the block's x with residual f. */
int qel_realtime_solver_jacobian(qel_block_solver_t* block_solver, const double* f,
                                 double* jacobian);
/* Good Broyden update for the step x_new = x - dx with residual change df
 * (df is overwritten); returns 0. */
int qel_realtime_solver_broyden_update(double* jacobian, double* df, const double* dx, int n);
/* The update of the carried Jacobian and its re-factorization. */
int qel_realtime_solver_perform_broyden_update(qel_block_solver_t* block_solver, double* df,
                                               const double* dx);
void qel_realtime_solver_error_handling(qel_block_solver_t* block_solver, const double* x,
                                        int code);
void qel_realtime_compute_weights(const double* x, const double* nominals, double* weights,
                                  double tolerance, int n);

#endif
