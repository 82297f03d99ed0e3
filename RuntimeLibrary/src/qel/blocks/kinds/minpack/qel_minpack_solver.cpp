/* The MINPACK kind of the block solver, on cminpack's hybrj. */
#include "qel_minpack_solver.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <cminpack.h>

#include "qel_block_residual.h"

// Solves a block's nonlinear equations by handing its residual function to hybrj and turning the
// exit code into 0 or -1. The ops table is the way in: create allocates the work arrays, solve may
// then run any number of times, and delete releases them. During a solve hybrj calls minpack_f,
// which sends each request to an iteration report, a residual evaluation or a Jacobian evaluation.
// The block solver travels through hybrj as the opaque pointer p, so the callbacks share its
// arrays, counters and log. The step tolerance set by a solve with bs->init stays in force for
// later solves.
static const int max_function_evaluations = 200;
/* Relative error of the residuals for the difference Jacobian; cminpack
 * steps by its square root, 1e-4 relative. */
static const double difference_epsfcn = 1e-8;

static int minpack_create(void** solver, qel_block_solver_t* bs) {
    // Stays null when the allocation fails, so the caller's pointer is never left unset.
    qel_minpack_solver_t* s = nullptr;
    int result = qel_minpack_solver_new(&s, bs);
    *solver = s;
    return result;
}

const qel_block_solver_kind_ops_t qel_minpack_solver_kind_ops = {
    "MINPACK",
    minpack_create,
    qel_minpack_solver_solve,
    qel_minpack_solver_delete,
    nullptr,
};

// Also cleans up after a partly failed set-up: the record comes zeroed from calloc, so arrays not
// yet allocated are null and free ignores them.
static void free_minpack_solver(qel_minpack_solver_t* s) {
    free(s->yscale);
    free(s->ytemp);
    free(s->qTf);
    free(s->qr);
    free(s->rwork1);
    free(s->rwork2);
    free(s->rwork3);
    free(s->rwork4);
    free(s->rworkj1);
    free(s->rworkj2);
    free(s);
}

// At least one element is requested, because calloc may return null for zero elements and an empty
// block would then look like exhausted memory.
static double* alloc_reals(size_t k) { return (double*)calloc(k > 0 ? k : 1, sizeof(double)); }

int qel_minpack_solver_new(qel_minpack_solver_t** solver, qel_block_solver_t* bs) {
    size_t n = bs->n > 0 ? (size_t)bs->n : 0;
    *solver = nullptr;
    qel_minpack_solver_t* s = (qel_minpack_solver_t*)calloc(1, sizeof *s);
    if (s == nullptr) {
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        return -1;
    }
    // hybrj needs room for the upper triangle of R packed by rows; n = 3 gives 3 * 4 / 2 + 1 = 7.
    s->lr = (int)(n * (n + 1) / 2 + 1);
    s->yscale = alloc_reals(n);
    s->ytemp = alloc_reals(n);
    s->qTf = alloc_reals(n);
    s->qr = alloc_reals((size_t)s->lr);
    s->rwork1 = alloc_reals(n);
    s->rwork2 = alloc_reals(n);
    s->rwork3 = alloc_reals(n);
    s->rwork4 = alloc_reals(n);
    s->rworkj1 = alloc_reals(n);
    s->rworkj2 = alloc_reals(n);
    if (s->yscale == nullptr || s->ytemp == nullptr || s->qTf == nullptr || s->qr == nullptr ||
        s->rwork1 == nullptr || s->rwork2 == nullptr || s->rwork3 == nullptr ||
        s->rwork4 == nullptr || s->rworkj1 == nullptr || s->rworkj2 == nullptr) {
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        free_minpack_solver(s);
        return -1;
    }
    *solver = s;
    return 0;
}

void qel_minpack_solver_delete(qel_block_solver_t* bs) {
    qel_minpack_solver_t* s = (qel_minpack_solver_t*)bs->solver;
    if (s != nullptr) {
        free_minpack_solver(s);
    }
    // Cleared so that a second delete finds nothing to free.
    bs->solver = nullptr;
}

/* ---- callbacks of cminpack ---- */

static void log_function_failure(qel_block_solver_t* bs, int code) {
    qel_log_node(bs->log, logWarning, "ErrOutput",
                 "<errorCode: %d> returned from function evaluation in <block: %s>", code,
                 bs->label);
}

/* The residual at x, for fdjac1. The block reads x in residual mode and
 * never writes it. */
static int fcn(void* p, int, const double* x, double* fvec, int) {
    qel_block_solver_t* bs = (qel_block_solver_t*)p;
    // The code goes back without a log entry. fdjac1 breaks off at a negative one, and
    // evaluate_jacobian then logs the failure as -1.
    return bs->F(bs->problem_data, (double*)x, fvec, QEL_BLOCK_MODE_RESIDUAL);
}

static int report_iteration(qel_block_solver_t* bs, int n, const double* x, const double* fvec) {
    // Iterations are counted here, from the reports hybrj asks for, and not from a value hybrj
    // returns.
    bs->nb_iters++;
    double norm = 0;
    for (int i = 0; i < n; i++) {
        // Largest absolute residual: entries -3 and 2 give 3. fmax passes over a NaN entry, so the
        // norm alone does not reveal one.
        norm = fmax(norm, fabs(fvec[i]));
    }
    qel_log_node_t node = qel_log_enter_fmt(bs->log, logInfo, "MinpackInfo",
                                            "<iteration_index:%I>", (int)bs->nb_iters);
    qel_log_reals(bs->log, node, logInfo, "ivs", x, n);
    qel_log_reals(bs->log, node, logInfo, "residual", fvec, n);
    qel_log_fmt(bs->log, node, logInfo, "<residual_norm:%E>", norm);
    qel_log_leave(bs->log, node);
    return 0;
}

static int evaluate_residual(qel_block_solver_t* bs, int n, const double* x, double* fvec) {
    int code = bs->F(bs->problem_data, (double*)x, fvec, QEL_BLOCK_MODE_RESIDUAL);
    if (code != 0) {
        log_function_failure(bs, code);
        return code;
    }
    int result = 0;
    // The loop runs on after a bad entry, so each one gets its own warning.
    for (int i = 0; i < n; i++) {
        if (isnan(fvec[i]) || isinf(fvec[i])) {
            qel_log_node(bs->log, logWarning, "NANOutput",
                         "Not a number in <output: %I> from <block: %s>", i, bs->label);
            result = 1;
        }
    }
    return result;
}

static int evaluate_jacobian(qel_block_solver_t* bs, int n, const double* x, double* fvec,
                             double* fjac, int ldfjac) {
    qel_minpack_solver_t* s = (qel_minpack_solver_t*)bs->solver;
    int result = 0;
    bs->nb_jevals++;
    if (bs->dF != nullptr) {
        for (int i = 0; i < n; i++) {
            // With a one in place i and zeros elsewhere, the directional derivative is column i of
            // the Jacobian. For n = 2 the seeds are (1, 0) and (0, 1). This relies on dx being all
            // zero on entry, which the reset below restores for the next column and the next call.
            bs->dx[i] = 1;
            // Codes are merged by OR: one failing column makes the result nonzero, and a negative
            // code keeps it negative. The logged number can therefore be a mixture, as 1 and 2
            // give 3.
            result |= bs->dF(bs->problem_data, (double*)x, bs->dx, bs->res, bs->dres,
                             QEL_BLOCK_MODE_RESIDUAL);
            // hybrj stores the matrix by columns, ldfjac values apart.
            memcpy(fjac + (size_t)i * (size_t)ldfjac, bs->dres, sizeof(double) * (size_t)n);
            bs->dx[i] = 0;
        }
    } else {
        bs->F(bs->problem_data, (double*)x, fvec, QEL_BLOCK_MODE_RESIDUAL);
        // fdjac1 shifts one component at a time in the array it is given, while hybrj's x is
        // read-only here.
        memcpy(s->ytemp, x, sizeof(double) * (size_t)n);
        // Both bandwidths are n - 1, which declares the Jacobian full, so each variable is
        // perturbed separately.
        if (fdjac1(fcn, bs, n, s->ytemp, fvec, fjac, ldfjac, n - 1, n - 1, difference_epsfcn,
                   s->rworkj1, s->rworkj2) < 0) {
            result = -1;
        }
    }
    int level = qel_block_solver_log_level(bs);
    if (level >= 4) {
        qel_log_node_t node =
            qel_log_enter_fmt(bs->log, logInfo, "JacobianUpdated", "<block:%s>", bs->label);
        if (level >= 6) {
            // Printed as an n by n array without gaps, which holds because the solve passes n as
            // ldfjac.
            qel_log_real_matrix(bs->log, node, logInfo, "jacobian", fjac, n, n);
        }
        qel_log_leave(bs->log, node);
    }
    if (result != 0) {
        log_function_failure(bs, result);
    }
    return result;
}

/* The hybrj callback: iflag 0 reports an iteration, 1 asks the residual,
 * 2 the Jacobian. A negative result ends hybrj. */
static int minpack_f(void* p, int n, const double* x, double* fvec, double* fjac, int ldfjac,
                     int iflag) {
    qel_block_solver_t* bs = (qel_block_solver_t*)p;
    bs->nb_fevals++;
    // Checked before the block is evaluated, so a non-finite iterate never reaches the model. The
    // -1 ends hybrj, and the solve fails.
    for (int i = 0; i < n; i++) {
        if (isnan(x[i]) || isinf(x[i])) {
            qel_log_node(bs->log, logWarning, "NaNInput", "Not a number in <input: #r%d#> to <block: %s>",
                         bs->value_references[i], bs->label);
            return -1;
        }
    }
    switch (iflag) {
        case 0: return report_iteration(bs, n, x, fvec);
        case 1: return evaluate_residual(bs, n, x, fvec);
        default: return evaluate_jacobian(bs, n, x, fvec, fjac, ldfjac);
    }
}

/* ---- the solve ---- */

typedef struct {
    qel_log_category_t category;
    const char* node;
    const char* text;
} minpack_exit_message_t;

// Indexed by hybrj's exit code, 0 to 5, so the order matters. Every text gets the same arguments:
// code, block label, tolerance.
static const minpack_exit_message_t exit_messages[] = {
    {logError, "Error", "<returnCode: %d> returned from <block: %s> improper input parameters."},
    {logInfo, "Info",
     "<returnCode: %d> returned from <block: %s> relative error between two consecutive iterates "
     "is at most <xtol: %f>."},
    {logError, "Error",
     "<returnCode: %d> returned from <block: %s> reached the maximum number of function calls "
     "allowed."},
    {logError, "Error",
     "<returnCode: %d> returned from <block: %s> <xtol: %f> is too small. no further improvement "
     "in the approximate solution x is possible."},
    {logError, "Error",
     "<returnCode: %d> returned from <block: %s> iteration is not making good progress, as "
     "measured by the improvement from the last five jacobian evaluations."},
    {logError, "Error",
     "<returnCode: %d> returned from <block: %s> iteration is not making good progress, as "
     "measured by the improvement from the last ten iterations."},
};

/* A block without iteration variables only runs its assignments. */
static int solve_empty_block(qel_block_solver_t* bs) {
    int code = bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_RESIDUAL);
    if (code != 0) {
        log_function_failure(bs, code);
        return -1;
    }
    return 0;
}

int qel_minpack_solver_solve(qel_block_solver_t* bs) {
    qel_minpack_solver_t* s = (qel_minpack_solver_t*)bs->solver;
    qel_block_solver_options_t* o = bs->options;
    qel_log_t* log = bs->log;
    int n = bs->n;
    if (n == 0) {
        return solve_empty_block(bs);
    }

    double factor = 10 * o->step_limit_factor;
    // Mode 1 lets hybrj choose the scaling and write it into yscale; mode 2 makes it use the
    // values filled in below.
    int mode = 1;
    if (o->iteration_variable_scaling_mode != qel_iter_var_scaling_heuristics) {
        for (int i = 0; i < n; i++) {
            // A nominal of 100 gives 0.01, so variables of different magnitude weigh alike in the
            // step bound. hybrj rejects scale factors that are not positive.
            s->yscale[i] = 1 / bs->nominal[i];
        }
        mode = 2;
    }
    if (bs->init) {
        // For example, res_tol 1e-6 and min_tol 1e-12 give 1e-6. A single variable with the Brent
        // option uses min_tol directly.
        s->ytol = n < 2 && o->use_Brent_in_1d_flag ? o->min_tol : fmax(o->res_tol, o->min_tol);
    }

    bs->nb_iters = 0;
    // Read once, so that entering and leaving the log node stay paired.
    int open = qel_block_solver_log_level(bs) >= 5;
    qel_log_node_t node = {0};
    if (open) {
        node = qel_log_enter_fmt(log, logInfo, "PowellHybridMethod", "MINPACK invoked for <block:%s>",
                                 bs->label);
        qel_log_vrefs(log, node, logInfo, "variables", 'r', bs->value_references, n);
        qel_log_reals(log, node, logInfo, "max", bs->max, n);
        qel_log_reals(log, node, logInfo, "min", bs->min, n);
        qel_log_reals(log, node, logInfo, "nominal", bs->nominal, n);
        qel_log_reals(log, node, logInfo, "initial_guess", bs->initial, n);
    }

    int nfev = 0;
    int njev = 0;
    // Starts from bs->x and overwrites it with the last iterate, leaving its residual in bs->res.
    // On return bs->jac holds the orthogonal factor of hybrj's QR factorization, not the Jacobian.
    // The 1 after factor requests a report at each iteration, without which nb_iters would stay 0.
    int info = hybrj(minpack_f, bs, n, bs->x, bs->res, bs->jac, n, s->ytol,
                     max_function_evaluations, s->yscale, mode, factor, 1, &nfev, &njev, s->qr,
                     s->lr, s->qTf, s->rwork1, s->rwork2, s->rwork3, s->rwork4);

    // A negative info comes from the callback, which has already logged the cause, and has no
    // place in the table.
    if (info >= 0 && info <= 5) {
        const minpack_exit_message_t* m = &exit_messages[info];
        qel_log_node(log, m->category, m->node, m->text, info, bs->label, s->ytol);
    }
    if (open) {
        qel_log_fmt(log, node, logInfo, "Minpack solver finished with <minpack_exit_flag: %d>",
                    info);
        qel_log_leave(log, node);
    }
    // Only convergence of the step counts as success; after codes 2 to 5 bs->x still holds the
    // last iterate.
    return info == 1 ? 0 : -1;
}
