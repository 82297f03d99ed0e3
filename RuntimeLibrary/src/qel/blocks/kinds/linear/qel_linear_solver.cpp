/* The linear solver kind (dense LU, minimum-norm fallback for singular
 * Jacobians, active set of switch-flipping iteration variables). */
#include "qel_linear_solver.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qel_block_residual.h"
#include "qel_lapack.h"

/* A singular value at or below this is taken as zero, and a singular-vector
 * component at or below it as absent from a dependent set. */
static const double singular_threshold = 1e-15;

// Passes on the null pointer that qel_linear_solver_new leaves on failure, so the solver slot is
// defined for either result.
static int linear_create(void** solver, qel_block_solver_t* bs) {
    qel_linear_solver_t* s = nullptr;
    int result = qel_linear_solver_new(&s, bs);
    *solver = s;
    return result;
}

// Initialised by position, so the entries have to stay in the member order of the ops struct.
const qel_block_solver_kind_ops_t qel_linear_solver_kind_ops = {
    "linear",
    linear_create,
    qel_linear_solver_solve,
    qel_linear_solver_delete,
    qel_linear_completed_integrator_step,
};

// Asks for at least one element, since calloc of size zero may return null and a block without
// iteration variables would then look like a failed allocation.
static double* alloc_reals(long k) {
    return (double*)calloc(k > 0 ? (size_t)k : 1, sizeof(double));
}

// Also works on a partly allocated record: the record comes from calloc and free accepts null. Jsp
// is not released here, so qel_linear_solver_delete deals with the sparse part beforehand.
static void free_linear_solver(qel_linear_solver_t* s) {
    free(s->ipiv);
    free(s->factorization);
    free(s->jacobian_temp);
    free(s->singular_values);
    free(s->singular_vectors);
    free(s->jacobian_extension);
    free(s->rhs);
    free(s->dependent_set);
    free(s->rScale);
    free(s->cScale);
    free(s->zero_vector);
    free(s->rwork);
    free(s->dgesdd_work);
    free(s->dgesdd_iwork);
    free(s);
}

// Sizes the work arrays for the largest case of the minimum-norm path, n equations plus n extra
// rows. On failure everything is released, *solver stays null and -1 is returned.
int qel_linear_solver_new(qel_linear_solver_t** solver, qel_block_solver_t* bs) {
    long n = bs->n;
    qel_linear_solver_t* s = (qel_linear_solver_t*)calloc(1, sizeof *s);
    *solver = nullptr;
    if (s == nullptr) {
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        return -1;
    }
    s->ipiv = (int*)calloc(n > 0 ? (size_t)n : 1, sizeof(int));
    s->factorization = alloc_reals(n * n);
    // Holds the extended Jacobian of up to 2n rows by n columns. For the same reason rhs has 2n
    // entries.
    s->jacobian_temp = alloc_reals(2 * n * n);
    s->singular_values = alloc_reals(2 * n);
    s->singular_vectors = alloc_reals(n * n);
    s->jacobian_extension = alloc_reals(n * n);
    s->rhs = alloc_reals(2 * n);
    s->dependent_set = alloc_reals(n * n);
    s->rScale = alloc_reals(n);
    s->cScale = alloc_reals(n);
    s->equed = 'N';
    s->cached_jacobian = 0;
    s->singular_jacobian = 0;
    // Despite its name this is the length of rwork as passed to dgelss, which needs 5n for at most
    // 2n rows and one right-hand side. The two must be changed together.
    s->iwork = (int)(10 * n);
    s->update_active_set = 1;
    s->n_extra_rows = 0;
    s->zero_vector = alloc_reals(n);
    s->rwork = alloc_reals(10 * n);
    // dgesdd with job O needs up to 5n*n + 7n reals for a square matrix, which this covers from n
    // = 1 on (14 against 12). Its integer workspace must have 8n entries.
    s->dgesdd_lwork = (int)(10 * n * n + 4 * n);
    s->dgesdd_work = alloc_reals(s->dgesdd_lwork);
    s->dgesdd_iwork = (int*)calloc(n > 0 ? (size_t)(8 * n) : 1, sizeof(int));
    s->Jsp = nullptr;
    if (s->ipiv == nullptr || s->factorization == nullptr || s->jacobian_temp == nullptr ||
        s->singular_values == nullptr || s->singular_vectors == nullptr ||
        s->jacobian_extension == nullptr || s->rhs == nullptr || s->dependent_set == nullptr ||
        s->rScale == nullptr || s->cScale == nullptr || s->zero_vector == nullptr ||
        s->rwork == nullptr || s->dgesdd_work == nullptr || s->dgesdd_iwork == nullptr) {
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        free_linear_solver(s);
        return -1;
    }
    *solver = s;
    return 0;
}

// The sparse part goes first, while bs->solver still points to the record. A null solver, as after
// a failed creation, is accepted, and clearing the pointer makes a second call do nothing.
void qel_linear_solver_delete(qel_block_solver_t* bs) {
    qel_linear_solver_t* s = (qel_linear_solver_t*)bs->solver;
    if (s == nullptr) {
        return;
    }
    qel_linear_solver_sparse_delete(bs);
    free_linear_solver(s);
    bs->solver = nullptr;
}

// Reads the model's iteration variables into last_accepted_x, from which qel_linear_solver_solve
// restarts a singular solve. Without the save and restore behaviour nothing is stored and the step
// counts as successful.
int qel_linear_completed_integrator_step(qel_block_solver_t* bs) {
    if (!qel_block_solver_use_save_restore_state_behaviour(bs)) {
        return 0;
    }
    int result = bs->F(bs->problem_data, bs->last_accepted_x, bs->res, QEL_BLOCK_MODE_INITIALIZE);
    if (result != 0) {
        qel_log_node(bs->log, logError, "ReadLastIterationVariables",
                     "Failed to read the iteration variables, <errorCode: %d> in <block: %s>",
                     result, bs->label);
        return result;
    }
    if (qel_block_solver_log_level(bs) >= 6) {
        qel_log_node_t node = qel_log_enter_fmt(bs->log, logInfo, "LinearSaveState",
                                                "Saving the Linear state in <block:%s>", bs->label);
        qel_log_reals(bs->log, node, logInfo, "ivs", bs->last_accepted_x, bs->n);
        qel_log_leave(bs->log, node);
    }
    return 0;
}

/* ---- pieces of a solve ---- */

/* The node "LinearSolve" is open only at log level 5 and above. */
typedef struct {
    // Carries the log node through the solve so that each early return can close it without
    // knowing the log level.
    qel_log_t* log;
    qel_log_node_t node;
    int open;
} linear_solve_node_t;

// Does nothing when the node was not opened or is already closed, so error paths can call it
// unconditionally.
static void close_solve_node(linear_solve_node_t* ln) {
    if (ln->open) {
        qel_log_leave(ln->log, ln->node);
        ln->open = 0;
    }
}

static void report_eval_failure(qel_block_solver_t* bs) {
    // A failed evaluation is an error during initialization but just a warning afterwards.
    if (bs->init) {
        qel_log_node(bs->log, logError, "ErrEvalEq", "Failed to evaluate equations in <block: %s>",
                     bs->label);
    } else {
        qel_log_node(bs->log, logWarning, "WarnEvalEq",
                     "Failed to evaluate equations in <block: %s>", bs->label);
    }
}

/* The log's format language reads conversions only inside attributes, so
 * the routine's description is placed into the text first. */
static void report_routine_failure(qel_block_solver_t* bs, const char* what, int info) {
    char fmt[160];
    // The doubled percent signs survive this first formatting, giving for example "LU
    // back-substitution failed in <block: %s> with <errorCode: %d>", which the log call then fills
    // in. The description itself must not contain a percent sign.
    snprintf(fmt, sizeof fmt, "%s failed in <block: %%s> with <errorCode: %%d>", what);
    qel_log_node(bs->log, logError, "Error", fmt, bs->label, info);
}

/* Forms the Jacobian into J and its (equilibrated) copy into the
 * factorization; 0 or -1. */
static int evaluate_jacobian(qel_block_solver_t* bs, qel_linear_solver_t* s) {
    // The matrices are stored by columns, so entry (i, j) is at j * n + i. On success bs->J keeps
    // the unequilibrated matrix for logging and the singular path, while the copy in factorization
    // is destroyed by the LU step.
    int n = bs->n;
    double* J = SM_DATA_D(bs->J);
    int result;
    if (bs->Jacobian_structure != nullptr) {
        /* The torn structure is built at the first solve; after a failed
         * build it is attempted again rather than used half-made. */
        if (s->Jsp == nullptr && qel_linear_solver_sparse_setup(bs) != 0) {
            qel_log_node(bs->log, logError, "JacobianSparseSetup",
                         "Failed to setup the sparse Jacobian for <block: %s>", bs->label);
            return -1;
        }
        result = qel_linear_solver_sparse_compute_jacobian(bs);
    } else {
        result = bs->F(bs->problem_data, nullptr, J, QEL_BLOCK_MODE_JACOBIAN);
    }
    if (result != 0) {
        if (bs->init) {
            qel_log_node(bs->log, logError, "ErrJac",
                         "Failed in Jacobian calculation for <block: %s>", bs->label);
        } else {
            qel_log_node(bs->log, logWarning, "WarnJac",
                         "Failed in Jacobian calculation for <block: %s>", bs->label);
        }
        return -1;
    }
    // Scaling column j by its nominal value makes the unknown x[j] / nominal[j], and the solve
    // multiplies back. An entry of 2 with nominal 100 becomes 200; a solution of 0.03 then means x
    // = 3. The scaled matrix stays in bs->J, so both solve paths work in these units.
    if (bs->options->iteration_variable_scaling_mode != qel_iter_var_scaling_none) {
        for (int j = 0; j < n; j++) {
            for (int i = 0; i < n; i++) {
                J[j * n + i] *= bs->nominal[j];
            }
        }
    }
    memcpy(s->factorization, J, sizeof(double) * (size_t)n * (size_t)n);
    if (n > 1 && bs->options->use_jacobian_equilibration_flag) {
        double rowcnd, colcnd, amax;
        int info = 0;
        // A nonzero info here includes an exactly zero row or column, for which no scale exists.
        // The matrix is then left unscaled, and equed must say so, or the solve would apply scales
        // that do not belong to the factors.
        dgeequ_(&n, &n, s->factorization, &n, s->rScale, s->cScale, &rowcnd, &colcnd, &amax, &info);
        if (info != 0) {
            s->equed = 'N';
        } else {
            // dlaqge decides whether scaling is worthwhile and reports it in equed: N for none, R
            // for rows, C for columns, B for both. The solve relies on that letter to scale the
            // right-hand side and the solution.
            dlaqge_(&n, &n, s->factorization, &n, s->rScale, s->cScale, &rowcnd, &colcnd, &amax,
                    &s->equed, 1);
        }
    }
    for (int j = 0; j < n; j++) {
        for (int i = 0; i < n; i++) {
            double v = J[j * n + i];
            // The difference is nonzero for infinities as well as for NaN, since both give NaN.
            // Stopping here keeps such values out of the factorization.
            if (v - v != 0) {
                qel_log_node(bs->log, logError, "NaNOutput",
                             "Not a number in the Jacobian <row: %I> <col: %I> from <block: %s>", i,
                             j, bs->label);
                return -1;
            }
        }
    }
    return 0;
}

/* Null-space directions of a singular Jacobian: each lists the iteration
 * variables that move together without changing the residuals. Set s is
 * column s of dependent_set; its member count is row s of the last column
 * (0 when every variable is a member). The last column holds the counts,
 * so at most n - 1 sets are kept. */
static void build_dependent_sets(qel_block_solver_t* bs, qel_linear_solver_t* s) {
    int n = bs->n;
    // The singular values come in descending order, so the first one at the threshold starts the
    // null space and the rest belong to it. If none qualifies, i0 stays n and no set is built.
    int i0 = n;
    for (int k = 0; k < n; k++) {
        if (s->singular_values[k] <= singular_threshold) {
            i0 = k;
            break;
        }
    }
    double* counts = s->dependent_set + (size_t)(n - 1) * n;
    // The second condition keeps the sets out of the last column, where the counts live. For n = 1
    // it fails at once and no set is stored.
    for (int k = i0; k < n && k - i0 <= n - 2; k++) {
        int set = k - i0;
        int c = 0;
        for (int j = 0; j < n; j++) {
            // Row k of the transposed right singular vectors is the direction for singular value
            // k. For n = 3 with values 4, 2, 0 and last row (0.7, -0.7, 0), set 0 gets members 0
            // and 1 and a count of 2.
            if (fabs(s->singular_vectors[k + j * n]) > singular_threshold) {
                s->dependent_set[set * n + c] = j;
                c++;
            }
        }
        counts[set] = c == n ? 0 : c;
    }
}

static void factorize(qel_block_solver_t* bs, qel_linear_solver_t* s) {
    int n = bs->n;
    int info = 0;
    // LAPACK reports a singular matrix only for an exactly zero pivot, so a nearly singular
    // Jacobian still takes the LU path.
    dgetrf_(&n, &n, s->factorization, &n, s->ipiv, &info);
    if (info == 0) {
        s->singular_jacobian = 0;
    } else {
        qel_log_node(bs->log, logWarning, "SingularJacobian",
                     "Singular Jacobian detected for <block: %s> at <t: %f>", bs->label,
                     bs->cur_time);
        s->singular_jacobian = 1;
        // The counts are cleared first, so that if the decomposition fails search_active_set finds
        // no sets instead of those of an earlier Jacobian.
        memset(s->dependent_set + (size_t)(n - 1) * n, 0, sizeof(double) * (size_t)n);
        // The decomposition starts from bs->J because factorization now holds LU factors. With job
        // O it overwrites its input, hence the copy, and returns the right vectors in
        // singular_vectors without using the separate U argument.
        memcpy(s->jacobian_temp, SM_DATA_D(bs->J), sizeof(double) * (size_t)n * (size_t)n);
        int ldu = 1;
        int svd_info = 0;
        double u_unused = 0;
        dgesdd_("O", &n, &n, s->jacobian_temp, &n, s->singular_values, &u_unused, &ldu,
                s->singular_vectors, &n, s->dgesdd_work, &s->dgesdd_lwork, s->dgesdd_iwork,
                &svd_info, 1);
        if (svd_info != 0) {
            report_routine_failure(bs, "Singular value decomposition", svd_info);
        } else {
            build_dependent_sets(bs, s);
            if (qel_block_solver_log_level(bs) >= 5) {
                qel_log_node_t node =
                    qel_log_enter_fmt(bs->log, logInfo, "LinearSolveDependentSet",
                                      "Linear solver set calculation invoked for <block:%s>",
                                      bs->label);
                qel_log_real_matrix(bs->log, node, logInfo, "DependentSet", s->dependent_set, n, n);
                qel_log_real_matrix(bs->log, node, logInfo, "SingularVectors", s->singular_vectors,
                                    n, n);
                qel_log_leave(bs->log, node);
            }
        }
        // A new singular Jacobian has new dependent sets, so the extra rows have to be searched
        // for again.
        s->update_active_set = 1;
    }
    // With constant or parameter variability the factors, or the finding that the matrix is
    // singular, are kept, and later solves skip both evaluation and factorization.
    if (bs->jacobian_variability == QEL_CONSTANT_VARIABILITY ||
        bs->jacobian_variability == QEL_PARAMETER_VARIABILITY) {
        s->cached_jacobian = 1;
    }
}

/* A change check result that includes switches. */
static int switches_would_change(int code) { return code == -1 || code == -3 || code == -5 || code == -6; }

/* Iteration variables of a dependent set whose perturbation by the event
 * hysteresis would flip a switch are held at their values by extra unit
 * rows; a set whose members are all active adds no rows. */
static void search_active_set(qel_block_solver_t* bs, qel_linear_solver_t* s) {
    int n = bs->n;
    double* x = bs->x;
    double eps = bs->options->events_epsilon;
    const double* counts = s->dependent_set + (size_t)(n - 1) * n;
    int rows = 0;
    for (int set = 0; set <= n - 2; set++) {
        int c = (int)counts[set];
        // A count of 0 marks an unused slot or a set containing every variable; neither adds rows.
        if (c <= 0) continue;
        int first_row = rows;
        int all_active = 1;
        for (int m = 0; m < c; m++) {
            int j = (int)s->dependent_set[set * n + m];
            double xj = x[j];
            // Moves the variable just beyond the hysteresis width, first upwards and then, if no
            // switch reacts, downwards. This works directly on bs->x with the other variables at
            // their current values.
            x[j] = xj + eps + 1e-15;
            int active = switches_would_change(bs->check_discrete_variables_change(bs->problem_data, x));
            if (!active) {
                x[j] = xj - eps - 1e-15;
                active = switches_would_change(bs->check_discrete_variables_change(bs->problem_data, x));
            }
            // Restored from the saved value rather than by subtracting, so no rounding error stays
            // in x before the next variable is tried.
            x[j] = xj;
            if (!active) {
                all_active = 0;
                continue;
            }
            qel_log_node(bs->log, logInfo, "ActiveVariable",
                         "Found active iteration variable, number <iv: %I> in <set: %I> from "
                         "<block: %s>",
                         j, set, bs->label);
            if (rows < n) {
                // Writes the unit row for variable j. With its zero right-hand side it asks for
                // dx[j] = 0: if only variable 0 of the set {0, 1} is active, the row holds 0 and
                // lets 1 take up the correction.
                for (int k = 0; k < n; k++) {
                    s->jacobian_extension[rows + k * n] = k == j ? 1 : 0;
                }
                rows++;
            }
        }
        // Holding every member would block the whole null-space direction, so the rows added for
        // this set are taken back by resetting the count. Rows of earlier sets are kept.
        if (all_active) {
            rows = first_row;
        }
    }
    s->n_extra_rows = rows;
}

/* Minimum-norm solution of J dx = rhs, extended by the active rows. */
static int solve_singular(qel_block_solver_t* bs, qel_linear_solver_t* s) {
    int n = bs->n;
    const double* J = SM_DATA_D(bs->J);
    // The search is skipped when the model offers no switch check, or when the last solve was also
    // singular with the same Jacobian. In the latter case the rows found before stay in use.
    if (bs->check_discrete_variables_change != nullptr && s->update_active_set) {
        search_active_set(bs, s);
    }
    int e = s->n_extra_rows;
    int m = n + e;
    // The extended matrix has m rows, so its columns lie m apart and bs->J cannot be copied in one
    // block. With n = 3 and one extra row, column 1 starts at index 4 instead of 3.
    if (e > 0) {
        for (int j = 0; j < n; j++) {
            for (int i = 0; i < n; i++) {
                s->jacobian_temp[j * m + i] = J[j * n + i];
            }
            for (int r = 0; r < e; r++) {
                s->jacobian_temp[j * m + n + r] = s->jacobian_extension[r + j * n];
            }
        }
        for (int r = 0; r < e; r++) {
            s->rhs[n + r] = 0;
        }
        if (qel_block_solver_log_level(bs) >= 5) {
            qel_log_node_t node = qel_log_enter_fmt(
                bs->log, logInfo, "LinearSolveDependentSet",
                "Linear solver set calculation invoked for <block:%s>", bs->label);
            qel_log_real_matrix(bs->log, node, logInfo, "ExtendedJacobian", s->jacobian_temp, m, n);
            qel_log_reals(bs->log, node, logInfo, "ExtendedRightHandSide", s->rhs, m);
            qel_log_leave(bs->log, node);
        }
    } else {
        memcpy(s->jacobian_temp, J, sizeof(double) * (size_t)n * (size_t)n);
    }
    s->update_active_set = 0;
    int nrhs = 1;
    // A negative value makes dgelss use machine precision to decide which singular values count as
    // zero.
    double rcond = -1;
    int rank = 0;
    int info = 0;
    // Overwrites its inputs: jacobian_temp is lost, the first n entries of rhs become the
    // correction, and singular_values no longer belongs to the decomposition made in factorize.
    dgelss_(&m, &n, &nrhs, s->jacobian_temp, &m, s->rhs, &m, s->singular_values, &rcond, &rank,
            s->rwork, &s->iwork, &info);
    if (info != 0) {
        report_routine_failure(bs, "Minimum norm solution", info);
        return -1;
    }
    return 0;
}

/* After a minimum-norm correction the residuals must be within tolerance. */
static int check_minimum_norm_solution(qel_block_solver_t* bs, qel_linear_solver_t* s) {
    // The residual scales are brought up to date before the norm is taken with them. At this point
    // rhs holds the residuals of the final evaluation at the new x, not the correction.
    qel_update_f_scale(bs);
    double norm = 0;
    if (qel_scaled_vector_norm(s->rhs, qel_solver_get_f_scales(bs), bs->n, 0, &norm) != 0) {
        qel_log_node(bs->log, logError, "NormFailure",
                     "Failed to compute the scaled residual norm to the linear system in "
                     "<block: %s>",
                     bs->label);
        return -1;
    }
    double tol = bs->options->res_tol;
    // Written so that a norm that is NaN fails the comparison and ends in the error branch.
    if (tol >= norm) {
        if (qel_block_solver_log_level(bs) >= 5) {
            qel_log_node(bs->log, logInfo, "Info",
                         "Successfully calculated the minimum norm solution to the linear system "
                         "in <block: %s>",
                         bs->label);
        }
        return 0;
    }
    qel_log_node_t node = qel_log_enter_fmt(
        bs->log, logError, "UnsolveableLinearSystem",
        "Failed to calculate a valid minimum norm solution to the linear system in <block: %s> "
        "at <t: %f>",
        bs->label, bs->cur_time);
    qel_log_reals(bs->log, node, logError, "residuals", s->rhs, bs->n);
    qel_log_reals(bs->log, node, logError, "scaled_max_norm", &norm, 1);
    qel_log_reals(bs->log, node, logError, "tolerance", &tol, 1);
    qel_log_leave(bs->log, node);
    return -1;
}

// The residual has the form b - A x with A the Jacobian. In the regular case it is taken at x = 0,
// which gives b, and the LU solution is x itself: for 6 - 2x, b = 6 and x = 3. In the singular
// case it is taken at the current x and the minimum-norm solution is a correction to it.
int qel_linear_solver_solve(qel_block_solver_t* bs) {
    qel_linear_solver_t* s = (qel_linear_solver_t*)bs->solver;
    int n = bs->n;
    int level = qel_block_solver_log_level(bs);

    if (n == 0) {
        /* Blocks without iteration variables: one evaluation, whose failure
         * is the solve's failure. */
        if (bs->F(bs->problem_data, s->zero_vector, s->rhs, QEL_BLOCK_MODE_RESIDUAL) != 0) {
            report_eval_failure(bs);
            return -1;
        }
        return 0;
    }

    // A failed evaluation returns before the log node is opened, and a cached Jacobian is not
    // touched.
    if (!s->cached_jacobian && evaluate_jacobian(bs, s) != 0) {
        return -1;
    }

    linear_solve_node_t ln = {bs->log, {0}, 0};
    if (level >= 5) {
        ln.node = qel_log_enter_fmt(bs->log, logInfo, "LinearSolve",
                                    "Linear solver invoked for <block:%s>", bs->label);
        ln.open = 1;
        qel_log_reals(bs->log, ln.node, logInfo, "ivs", bs->x, n);
        qel_log_real_matrix(bs->log, ln.node, logInfo, "A", SM_DATA_D(bs->J), n, n);
    }

    if (!s->cached_jacobian) {
        factorize(bs, s);
    }
    int singular = s->singular_jacobian;
    /* The equilibration factors belong to the LU factors; the minimum-norm
     * path works on the unequilibrated Jacobian and must not use them. */
    int equilibrated_rows = !singular && (s->equed == 'R' || s->equed == 'B');
    int equilibrated_cols = !singular && (s->equed == 'C' || s->equed == 'B');

    int result;
    if (singular) {
        // A singular system has many solutions and the minimum-norm correction picks the one
        // nearest the starting point. Starting from the last accepted values makes the result
        // independent of what earlier attempts left in x.
        if (qel_block_solver_use_save_restore_state_behaviour(bs)) {
            memcpy(bs->x, bs->last_accepted_x, sizeof(double) * (size_t)n);
        }
        result = bs->F(bs->problem_data, bs->x, s->rhs, QEL_BLOCK_MODE_RESIDUAL);
    } else {
        // Zero is just the point at which the residual equals b, not a candidate solution, and it
        // may lie outside the bounds. The option is put back before the result is tested, so a
        // failure does not leave it switched off.
        int enforce_bounds = bs->options->enforce_bounds_flag;
        bs->options->enforce_bounds_flag = 0;
        result = bs->F(bs->problem_data, s->zero_vector, s->rhs, QEL_BLOCK_MODE_RESIDUAL);
        bs->options->enforce_bounds_flag = enforce_bounds;
    }
    if (result != 0) {
        close_solve_node(&ln);
        report_eval_failure(bs);
        return -1;
    }
    for (int i = 0; i < n; i++) {
        if (s->rhs[i] - s->rhs[i] != 0) {
            close_solve_node(&ln);
            qel_log_node(bs->log, logError, "NaNOutput",
                         "Not a number in block <rhs: %I> from <block: %s>", i, bs->label);
            return -1;
        }
    }
    // The factors belong to the row-scaled matrix R A C, so b must be multiplied by R before the
    // back-substitution.
    if (equilibrated_rows) {
        for (int i = 0; i < n; i++) {
            s->rhs[i] *= s->rScale[i];
        }
    }
    if (level >= 5) {
        qel_log_reals(bs->log, ln.node, logInfo, "b", s->rhs, n);
    }

    if (singular) {
        if (solve_singular(bs, s) != 0) {
            close_solve_node(&ln);
            return -1;
        }
    } else {
        int nrhs = 1;
        int info = 0;
        dgetrs_("N", &n, &nrhs, s->factorization, &n, s->ipiv, s->rhs, &n, &info, 1);
        // The model may be in another state when a singular Jacobian next turns up, so the rows of
        // the last active set are not reused after a regular solve.
        s->update_active_set = 1;
        if (info != 0) {
            close_solve_node(&ln);
            report_routine_failure(bs, "LU back-substitution", info);
            return -1;
        }
    }

    // Turns the scaled unknowns back into real ones. It applies to the correction of the singular
    // path as well, because that path also uses the scaled bs->J.
    if (bs->options->iteration_variable_scaling_mode != qel_iter_var_scaling_none) {
        for (int i = 0; i < n; i++) {
            s->rhs[i] *= bs->nominal[i];
        }
    }
    // The LU path solved for y in R A C y = R b, so the unknowns are C y. With a column scale of
    // 0.5 a solved value of 8 means 4.
    if (equilibrated_cols) {
        for (int i = 0; i < n; i++) {
            s->rhs[i] *= s->cScale[i];
        }
    }
    // The singular result is a correction and is added to x; the regular result replaces x, whose
    // former value did not enter the solution.
    for (int i = 0; i < n; i++) {
        if (singular) {
            bs->x[i] += s->rhs[i];
        } else {
            bs->x[i] = s->rhs[i];
        }
    }
    if (level >= 5) {
        qel_log_reals(bs->log, ln.node, logInfo, "x", s->rhs, n);
        qel_log_reals(bs->log, ln.node, logInfo, "ivs", bs->x, n);
    }
    close_solve_node(&ln);

    /* Leaves the solution and the torn variables in the model. */
    bs->F(bs->problem_data, bs->x, s->rhs, QEL_BLOCK_MODE_RESIDUAL);

    // A least-squares solver returns an answer even for contradictory equations, so success is
    // decided by the residuals that remain after the final evaluation.
    if (singular) {
        return check_minimum_norm_solution(bs, s);
    }
    return 0;
}
