/* The real-time kind of the block solver. */
#include "qel_realtime_solver.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qel_block_residual.h"
#include "qel_linear_algebra.h"

// Solves a block's equations by Newton steps capped in number, so a solve takes at most 10 of
// them. The solve entry evaluates the residual, builds and factorizes a Jacobian when one is due,
// then runs a loop that steps until the weighted step norm falls below 1. The block solver's
// residual array doubles as right-hand side and step, which fixes the order of the copies in that
// loop. In Broyden mode the Jacobian and its factors stay in the private record from one solve to
// the next, so the first solve needs a fresh Jacobian. Failures are logged through one handler and
// returned as -1.
static const int max_iterations = 10;
/* Broyden steps shorter than this (squared length) carry no information. */
static const double min_broyden_step = 1e-14;
static const char* const progress_source = "qel_realtime_solver";

// On failure the caller's pointer is set to null as well, because the constructor clears its
// result before the first allocation and fills it in as its last act.
static int realtime_create(void** solver, qel_block_solver_t* bs) {
    qel_realtime_solver_t* s = nullptr;
    int result = qel_realtime_solver_new(&s, bs);
    *solver = s;
    return result;
}

const qel_block_solver_kind_ops_t qel_realtime_solver_kind_ops = {
    "realtime",
    realtime_create,
    qel_realtime_solver_solve,
    qel_realtime_solver_delete,
    nullptr,
};

// Also serves a half-built record: calloc left the members not yet allocated null, and free
// accepts null.
static void free_realtime_solver(qel_realtime_solver_t* s) {
    free(s->jacobian);
    free(s->dx);
    free(s->df);
    free(s->factorization);
    free(s->pivots);
    free(s->weights);
    free(s);
}

int qel_realtime_solver_new(qel_realtime_solver_t** solver, qel_block_solver_t* bs) {
    // An empty block still gets arrays of one element. calloc may return null for a size of zero,
    // and the check below would take that for a lack of memory.
    size_t n = bs->n > 0 ? (size_t)bs->n : 1;
    *solver = nullptr;
    // The zero fill matters beyond the pointers: it makes the letter log an empty string and
    // starts the counters at 0.
    qel_realtime_solver_t* s = (qel_realtime_solver_t*)calloc(1, sizeof *s);
    if (s == nullptr) {
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        return -1;
    }
    s->jacobian = (double*)calloc(n * n, sizeof(double));
    s->dx = (double*)calloc(n, sizeof(double));
    s->df = (double*)calloc(n, sizeof(double));
    s->factorization = (double*)calloc(n * n, sizeof(double));
    s->pivots = (int*)calloc(n, sizeof(int));
    s->weights = (double*)calloc(n, sizeof(double));
    if (s->jacobian == nullptr || s->dx == nullptr || s->df == nullptr ||
        s->factorization == nullptr || s->pivots == nullptr || s->weights == nullptr) {
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        free_realtime_solver(s);
        return -1;
    }
    s->last_wrms = 0;
    // -1 marks an index, norm or condition estimate that has not been computed yet; they are
    // filled in at log levels above 3.
    s->last_wrms_id = -1;
    s->last_jacobian_norm = -1.0;
    s->last_jacobian_rcond = -1.0;
    *solver = s;
    return 0;
}

void qel_realtime_solver_delete(qel_block_solver_t* bs) {
    qel_realtime_solver_t* s = (qel_realtime_solver_t*)bs->solver;
    if (s != nullptr) {
        free_realtime_solver(s);
    }
    // Clearing the pointer makes a second delete a no-op.
    bs->solver = nullptr;
}

// Each weight is 1 / (tolerance * (|x| + |nominal|)), so a weighted step of 1 is a step as large
// as the tolerance allows. With x = 3, nominal 1 and tolerance 1e-4 the weight is 2500, and a step
// of 4e-4 weighs exactly 1. A nonzero nominal keeps the divisor above zero when x is 0.
void qel_realtime_compute_weights(const double* x, const double* nominals, double* weights,
                                  double tolerance, int n) {
    for (int i = 0; i < n; i++) {
        weights[i] = 1 / (fabs(x[i]) * tolerance + fabs(nominals[i]) * tolerance);
    }
}

// Holds up to 8 letters plus the terminator in the 9 bytes of the log. A ninth letter is not
// stored; it turns the last one into '?' to show that the row is incomplete.
static void add_char_log(qel_realtime_solver_t* s, char letter) {
    if (s->char_log_length < 8) {
        s->char_log[s->char_log_length++] = letter;
        s->char_log[s->char_log_length] = '\0';
    } else {
        s->char_log[7] = '?';
    }
}

typedef struct {
    const char* node;
    const char* text;
} realtime_failure_t;

// The texts are format strings: each takes the error code, the block label and the time, in that
// order, and the handler passes them so. A new text has to keep these three conversions.
static realtime_failure_t failure_message(int code) {
    switch (code) {
        case QEL_REALTIME_SOLVER_BLOCK_EVALUATION_FAIL:
            return {"BlockEvaluationFailed",
                    "Failed to evaulation block function, <errorCode: %d> returned in <block: %s> "
                    "at <t: %f>."};
        case QEL_REALTIME_SOLVER_JACOBIAN_APPROXIMATION_FAIL:
            return {"BlockJacobianFailed",
                    "Failed to approximate the block Jacobian, <errorCode: %d> returned in "
                    "<block: %s> at <t: %f>."};
        case QEL_REALTIME_SOLVER_LU_FACTORIZATION_FAIL:
            return {"BlockJacobianFactorizationFailed",
                    "Failed to perform the LU factorization of the block Jacobian, "
                    "<errorCode: %d> returned in <block: %s> at <t: %f>."};
        case QEL_REALTIME_SOLVER_LU_SOLVE_FAIL:
            return {"BlockJacobianSolveFailed",
                    "Failed to solve the linear system using the LU factorization of the block "
                    "Jacobian, <errorCode: %d> returned in <block: %s> at <t: %f>."};
        default:
            return {"UnknownFailure",
                    "Unknown <errorCode: %d> returned from the realtime solver in <block: %s> "
                    "at <t: %f>."};
    }
}

// Reports a failure as a warning and changes no solver state; the callers turn it into their -1.
// The iterate x is added at log levels above 2.
void qel_realtime_solver_error_handling(qel_block_solver_t* bs, const double* x, int code) {
    realtime_failure_t m = failure_message(code);
    qel_log_node_t node =
        qel_log_enter_fmt(bs->log, logWarning, m.node, m.text, code, bs->label, bs->cur_time);
    if (qel_block_solver_log_level(bs) > 2) {
        qel_log_reals(bs->log, node, logWarning, "ivs", x, bs->n);
    }
    qel_log_leave(bs->log, node);
}

/* The residual at the block's x into `residual`. Values that are not
 * finite count as a failed evaluation: an iterate computed from them would
 * be no solution, whatever the step norm says. */
static int evaluate(qel_block_solver_t* bs, double* residual) {
    // Counts failed evaluations too, and those made for the finite differences.
    bs->nb_fevals++;
    int code = bs->F(bs->problem_data, bs->x, residual, QEL_BLOCK_MODE_RESIDUAL);
    if (code != 0) {
        return code;
    }
    for (int i = 0; i < bs->n; i++) {
        if (isnan(residual[i]) || isinf(residual[i])) {
            qel_check_and_log_illegal_residual_output(bs, residual, bs->x,
                                                      bs->residual_heuristic_nominal, bs->n);
            return 1;
        }
    }
    return 0;
}

// Fills the matrix column by column, entry (k, i) at i * n + k, and uses `dres` as scratch so that
// f, which may be the block's `res`, stays intact. The block's x is perturbed in place, one
// component at a time, and put back before any return. Costs n evaluations, or up to 2n when the
// first side fails.
int qel_realtime_solver_jacobian(qel_block_solver_t* bs, const double* f, double* jacobian) {
    qel_realtime_solver_t* s = (qel_realtime_solver_t*)bs->solver;
    int n = bs->n;
    double* x = bs->x;
    double delta = bs->options->jacobian_finite_difference_delta;
    if (qel_block_solver_log_level(bs) > 3) {
        add_char_log(s, 'J');
    }
    for (int i = 0; i < n; i++) {
        double xi = x[i];
        // The step is relative to the larger of |x| and |nominal| and points away from zero. With
        // delta 1e-6 and nominal 1, x = -3 gives h = -3e-6 and x = 0 gives h = 1e-6; without the
        // nominal the latter would be 0 and the quotient undefined.
        double h = (xi >= 0 ? 1 : -1) * delta * fmax(fabs(xi), fabs(bs->nominal[i]));
        x[i] = xi + h;
        int code = evaluate(bs, bs->dres);
        if (code != 0) {
            // The point may lie outside the region where the block can be evaluated, so the other
            // side is tried once. h keeps its sign for the division below, which makes the
            // quotient right for either side.
            h = -h;
            x[i] = xi + h;
            code = evaluate(bs, bs->dres);
        }
        // Restored before the failure check, so that the caller gets its iterate back unchanged
        // either way.
        x[i] = xi;
        if (code != 0) {
            return -1;
        }
        double* column = jacobian + (size_t)i * (size_t)n;
        for (int k = 0; k < n; k++) {
            column[k] = (bs->dres[k] - f[k]) / h;
        }
    }
    bs->nb_jevals++;
    return 0;
}

int qel_realtime_solver_broyden_update(double* jacobian, double* df, const double* dx, int n) {
    /* The step taken was -dx: J += (df - J (-dx)) (-dx)^T / (dx . dx). */
    double dx_dx = qel_linear_algebra_ddot(dx, dx, n);
    // For a step shorter than 1e-7 the scale is 0 and the Jacobian stays as it was, which also
    // avoids dividing by zero. Scalar example: J = 2, dx = 0.5, df = -0.8 give df + J dx = 0.2 and
    // scale -4, so J changes by -4 * 0.2 * 0.5 to 1.6, which is the secant slope -0.8 / -0.5.
    double scale = dx_dx < min_broyden_step ? 0 : -1 / dx_dx;
    qel_linear_algebra_dgemv(1, jacobian, dx, 1, df, n, 0);
    qel_linear_algebra_dger(scale, df, dx, jacobian, n);
    return 0;
}

int qel_realtime_solver_perform_broyden_update(qel_block_solver_t* bs, double* df,
                                               const double* dx) {
    qel_realtime_solver_t* s = (qel_realtime_solver_t*)bs->solver;
    int n = bs->n;
    clock_t start = qel_block_solver_start_clock(bs);
    qel_realtime_solver_broyden_update(s->jacobian, df, dx, n);
    // The factorization works in place, so it gets a copy; the plain Jacobian is needed for the
    // next update.
    memcpy(s->factorization, s->jacobian, sizeof(double) * (size_t)n * (size_t)n);
    if (qel_block_solver_log_level(bs) > 3) {
        add_char_log(s, 'B');
    }
    int info = qel_linear_algebra_LU_factorize(s->factorization, s->pivots, n);
    bs->broyden_update_time += qel_block_solver_elapsed_time(bs, start);
    if (info != 0) {
        qel_realtime_solver_error_handling(bs, bs->x, QEL_REALTIME_SOLVER_LU_FACTORIZATION_FAIL);
        return -1;
    }
    return 0;
}

static void log_progress(qel_block_solver_t* bs, qel_realtime_solver_t* s, int* header_logged) {
    qel_log_t* log = bs->log;
    int n = bs->n;
    if (!*header_logged) {
        qel_log_node(log, logInfo, "Progress", "<source:%s><message:%s><isheader:%d>",
                     progress_source,
                     "iter       res_norm      max_res: ind   wrms: ind      rcond ", 1);
        *header_logged = 1;
    }
    int imax = qel_linear_algebra_idamax(bs->res, n);
    // An empty block has no entry to read at the index.
    double max_res = n > 0 ? bs->res[imax] : 0;
    char row[128];
    snprintf(row, sizeof row, "%4d%-4s%11.4e % 11.4e:%4d %11.4e:%4d %11.4e", s->nbr_iterations,
             s->char_log, qel_linear_algebra_norm(bs->res, n), max_res, imax, s->last_wrms,
             s->last_wrms_id, s->last_jacobian_rcond);
    qel_log_node(log, logInfo, "Progress", "<source:%s><block:%s><message:%s>", progress_source,
                 bs->label, row);
    // The letters belong to one row. In Broyden mode the first row after a fresh Jacobian shows
    // "JB", since the update runs before the row is written, and the later ones "B".
    s->char_log_length = 0;
    s->char_log[0] = '\0';
}

/* Jacobian and its LU factors for this solve; 0 or -1 (reported). */
static int prepare_factorization(qel_block_solver_t* bs, qel_realtime_solver_t* s, int broyden,
                                 double* jac_time, double* lu_time) {
    int n = bs->n;
    int level = qel_block_solver_log_level(bs);
    clock_t start = qel_block_solver_start_clock(bs);
    // The Jacobian is built directly in the array that is factorized below. What needs the
    // unfactorized matrix, the norm and the Broyden copy, must therefore come before the
    // factorization.
    if (qel_realtime_solver_jacobian(bs, bs->res, s->factorization) != 0) {
        qel_realtime_solver_error_handling(bs, bs->x,
                                           QEL_REALTIME_SOLVER_JACOBIAN_APPROXIMATION_FAIL);
        return -1;
    }
    *jac_time = qel_block_solver_elapsed_time(bs, start);
    bs->jac_eval_time += *jac_time;
    if (level > 3) {
        s->last_jacobian_norm = qel_linear_algebra_dlange(s->factorization, n, 'I');
    }
    if (broyden) {
        memcpy(s->jacobian, s->factorization, sizeof(double) * (size_t)n * (size_t)n);
    }
    start = qel_block_solver_start_clock(bs);
    int info = qel_linear_algebra_LU_factorize(s->factorization, s->pivots, n);
    *lu_time = qel_block_solver_elapsed_time(bs, start);
    bs->factorization_time += *lu_time;
    if (info != 0) {
        qel_realtime_solver_error_handling(bs, bs->x, QEL_REALTIME_SOLVER_LU_FACTORIZATION_FAIL);
        return -1;
    }
    if (level > 3) {
        // The estimate combines the factors with the norm taken before factorizing, both in the
        // infinity norm. Broyden updates do not refresh it, so progress rows go on showing the
        // value of the last finite-difference Jacobian.
        s->last_jacobian_rcond =
            qel_linear_algebra_dgecon(s->factorization, s->last_jacobian_norm, n, 'I');
    }
    return 0;
}

/* The iterations; 0, or -1 after a reported failure. *k receives the
 * number of completed iterations without convergence. */
static int iterate(qel_block_solver_t* bs, qel_realtime_solver_t* s, int broyden, int* k) {
    int n = bs->n;
    int level = qel_block_solver_log_level(bs);
    double tol = bs->options->res_tol;
    double* step = bs->res; /* the linear solve overwrites the residual */
    int header_logged = 0;
    *k = 0;
    for (;;) {
        s->nbr_iterations++;
        bs->nb_iters++;
        if (broyden) {
            // Keeps the old residual, which the linear solve is about to replace by the step.
            memcpy(s->df, bs->res, sizeof(double) * (size_t)n);
        }
        if (qel_linear_algebra_LU_solve(s->factorization, s->pivots, step, n) != 0) {
            qel_realtime_solver_error_handling(bs, bs->x, QEL_REALTIME_SOLVER_LU_SOLVE_FAIL);
            return -1;
        }
        for (int i = 0; i < n; i++) {
            bs->x[i] -= step[i];
        }
        // The weights use the new iterate, so the norm is measured against the size of the values
        // just reached.
        qel_realtime_compute_weights(bs->x, bs->nominal, s->weights, tol, n);
        s->last_wrms = qel_linear_algebra_wrms(s->weights, step, n);
        if (broyden) {
            // The step has to be saved here, because the next evaluation writes the new residual
            // over it.
            memcpy(s->dx, step, sizeof(double) * (size_t)n);
        }
        if (level > 3) {
            // Finds the component that dominates the norm. It reuses the weights array, which is
            // filled anew in the next iteration, and must run while `step` still holds the step.
            qel_linear_algebra_dxemy(step, s->weights, n);
            s->last_wrms_id = qel_linear_algebra_idamax(s->weights, n);
        }
        if (evaluate(bs, bs->res) != 0) {
            qel_realtime_solver_error_handling(bs, bs->x,
                                               QEL_REALTIME_SOLVER_BLOCK_EVALUATION_FAIL);
            return -1;
        }
        if (broyden) {
            // Turns the saved residual into the change, new minus old, that belongs to the step
            // -dx.
            qel_linear_algebra_daxpby(1, bs->res, -1, s->df, s->df, n);
            if (qel_realtime_solver_perform_broyden_update(bs, s->df, s->dx) != 0) {
                return -1;
            }
        }
        if (level > 3) {
            log_progress(bs, s, &header_logged);
        }
        // Tested after the Broyden update, so the carried Jacobian takes in the last step as well.
        // A norm that is not a number fails the test and counts as not converged.
        if (s->last_wrms < 1) {
            return 0;
        }
        // Convergence on the first step leaves *k at 0; reaching the cap leaves it at 10. Both
        // return 0, and the caller tells them apart by the norm.
        if (++*k >= max_iterations) {
            return 0;
        }
    }
}

int qel_realtime_solver_solve(qel_block_solver_t* bs) {
    qel_realtime_solver_t* s = (qel_realtime_solver_t*)bs->solver;
    qel_log_t* log = bs->log;
    int level = qel_block_solver_log_level(bs);
    int broyden = bs->options->jacobian_update_mode == qel_broyden_jacobian_update_mode;
    clock_t start = qel_block_solver_start_clock(bs);

    bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_INITIALIZE);
    s->nbr_iterations = 0;
    if (evaluate(bs, bs->res) != 0) {
        qel_realtime_solver_error_handling(bs, bs->x, QEL_REALTIME_SOLVER_BLOCK_EVALUATION_FAIL);
        return -1;
    }

    double jac_time = 0;
    double lu_time = 0;
    // Outside Broyden mode each solve starts with a fresh Jacobian. In Broyden mode one is built
    // at initialization and at events; otherwise the factors left by the previous solve are used
    // as they are.
    if (!broyden || bs->init || bs->at_event) {
        if (prepare_factorization(bs, s, broyden, &jac_time, &lu_time) != 0) {
            return -1;
        }
    }

    qel_log_node_t node = {0};
    if (level > 4) {
        node = qel_log_enter_fmt(log, logInfo, "RealtimeSolver",
                                 "Realtime solver invoked for <block:%s>", bs->label);
        qel_log_reals(log, node, logInfo, "ivs", bs->x, bs->n);
        if (level > 5) {
            qel_log_real_matrix(log, node, logInfo, "LU", s->factorization, bs->n, bs->n);
        }
    }
    int k = 0;
    int result = iterate(bs, s, broyden, &k);
    // The node is closed before the result is examined, so a failed iteration leaves no open node
    // in the log.
    if (level > 4) {
        if (result == 0) {
            qel_log_reals(log, node, logInfo, "ivs", bs->x, bs->n);
            qel_log_reals(log, node, logInfo, "residual", bs->res, bs->n);
        }
        qel_log_leave(log, node);
    }
    if (result != 0) {
        return -1;
    }

    double elapsed = qel_block_solver_elapsed_time(bs, start);
    // At least one iteration has run when this is reached, so the norm belongs to this solve and
    // not to an earlier one.
    if (s->last_wrms < 1) {
        qel_log_node(log, logInfo, "RealtimeConvergence",
                     "Succeeded to converge <block: %s> at <t: %f> with <WRMS: %f> after "
                     "<iteration: %d> and after elapsed <time: %f> whereof <Jac: %f> and <LU: %f>.",
                     bs->label, bs->cur_time, s->last_wrms, k, elapsed, jac_time, lu_time);
    } else {
        s->nbr_non_convergence++;
        qel_log_node(log, logWarning, "RealtimeNonConvergence",
                     "Failed to converge <block: %s> at <t: %f> due to <WRMS: %f> after "
                     "<iteration: %d> and after elapsed <time: %f> whereof <Jac: %f> and <LU: %f>. "
                     "Continuing...",
                     bs->label, bs->cur_time, s->last_wrms, k, elapsed, jac_time, lu_time);
    }
    return 0;
}
