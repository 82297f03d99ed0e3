/* Brent's method for equation blocks with a single iteration variable.
 *
 * The solver looks for a sign change of the scalar residual by a bracketing
 * search that starts at the current value (optionally after a few Newton
 * steps), widens its steps geometrically, respects the bounds and backs off
 * from regions where the residual cannot be evaluated; it then narrows the
 * bracket with Brent's method. Without a sign change it may accept the
 * smallest residual seen when that is within tolerance.
 *
 * It is not a solver kind of its own: the Newton kind hands one-variable
 * blocks to it. The record below heads the Newton kind's private record, so
 * the Brent solver reaches it through the block solver's `solver` pointer. */
#ifndef QEL_BRENT_SOLVER_H
#define QEL_BRENT_SOLVER_H

#include "qel_block_solver.h"

typedef struct qel_brent_solver_t {
    double y;
    double f; /* not used by the Brent solver */
    double originalStart; /* the iteration variable at the block's first solve */
    double y_pos_min;     /* bracket end with positive residual */
    double f_pos_min;
    double y_neg_max; /* bracket end with negative residual */
    double f_neg_max;
} qel_brent_solver_t;

/* Exit flags. */
enum {
    QEL_BRENT_SUCCESS = 0,
    QEL_BRENT_FAILED = -17,
    QEL_BRENT_ROOT_BRACKETING_FAILED = -16,
    QEL_BRENT_REPTD_SYSFUNC_ERR = -15,
    QEL_BRENT_FIRST_SYSFUNC_ERR = -14,
    QEL_BRENT_SYSFUNC_FAIL = -13,
    QEL_BRENT_ILL_INPUT = -2,
    QEL_BRENT_MEM_FAIL = -1
};

/* The residual as a function of the one iteration variable; 0 on success. */
typedef int (*qel_brent_residual_func_t)(double y, double* f, qel_block_solver_t* block_solver);

/* A zeroed standalone record: 0, or -1 when memory is exhausted. */
int qel_brent_solver_new(qel_brent_solver_t** solver);
/* Frees the block solver's `solver` record and clears the pointer. */
void qel_brent_solver_delete(qel_block_solver_t* block_solver);

/* Solves the block; 0 on success, else an exit flag or the model's code. */
int qel_brent_solver_solve(qel_block_solver_t* block_solver);
/* Remembers the accepted iteration variable under the save-and-restore
 * behaviour; 0, or the model's code when it cannot be read. */
int qel_brent_completed_integrator_step(qel_block_solver_t* block_solver);

const char* qel_brent_flag_to_name(int flag);

/* Residual and its derivative at y. */
int brentf(double y, double* f, qel_block_solver_t* block_solver);
int brentdf(double y, double f, double* df, qel_block_solver_t* block_solver);

/* One bracketing trial from (x_cur, f_cur) to x_try: -1 evaluation failed,
 * 0 no sign change, 1 bracketed (the ends are stored in the record), 2 an
 * exact zero was found (the block's x is the trial point). */
int qel_brent_try_bracket(qel_block_solver_t* block_solver, double x_cur, double f_cur,
                          double x_try, double* f_try);
/* A few Newton steps for a better start; 0 when they reduced the residual
 * enough (x, f and the last step length returned), else -1. */
int qel_brent_newton(qel_block_solver_t* block_solver, double* x, double* f, double* step);
/* Brent's method on the bracket [a, b]; 0, or the failing evaluation's
 * code. The result is the end with the smaller residual. */
int qel_brent_search(qel_brent_residual_func_t func, double a, double b, double fa, double fb,
                     double tolerance, double* x_out, double* f_out,
                     qel_block_solver_t* block_solver);
/* 0 when the scaled residual at the best point is within res_tol, else
 * QEL_BRENT_FAILED. */
int qel_brent_test_best_guess(qel_block_solver_t* block_solver, double x_best, double f_best);

/* The "BrentSolve" node, only above log level 6. */
void qel_brent_solver_print_solve_start(qel_block_solver_t* block_solver, qel_log_node_t* node);
void qel_brent_solver_print_solve_end(qel_block_solver_t* block_solver, qel_log_node_t node,
                                      int flag);

#endif
