/* The solve operation of the Newton block solver: the set-up at the
 * block's first solve (KINSOL settings, tolerances, scalings, bound
 * tables, compression, the first Jacobian), the preparation of later
 * solves, the KINSOL runs and the chain of attempts after a failed run:
 * steepest descent, rescaled residuals, nominal values as initial guess,
 * solving without bounds, accepting a less accurate solution near the last
 * accepted step and perturbing the worst residual. */
#include <float.h>
#include <math.h>
#include <string.h>

#include "qel_block_residual.h"
#include "qel_kinsol_solver_impl.h"

// Solves one Newton block from the values in bs->x and returns 0 on success. Control enters at
// qel_kinsol_solver_solve, which hands one-variable blocks to the Brent solver when that is asked
// for, runs empty blocks once, and sends the rest through a set-up, an optional rescaling, a
// KINSOL run and, if needed, retry_chain. The attempts communicate through shared state: bs->x
// holds the current point, kin_fval, f_scale and J describe the latest run, and the force_* flags
// ask for extra work. Set-up must precede the runs, since it fixes the tolerances and scalings and
// provides the first Jacobian. A failed set-up ends the solve without writing back, while failed
// runs still reach the write-back.
static int log_level(qel_block_solver_t* bs) { return qel_block_solver_log_level(bs); }

static int uses_brent(qel_block_solver_t* bs) {
    return bs->n == 1 && bs->options->use_Brent_in_1d_flag;
}

/* ---- nominal values as initial guess ---- */

void qel_kinsol_set_nominals_as_start(qel_block_solver_t* bs) {
    // A variable with a start value of its own keeps it; the others get their nominal value, with
    // the sign flipped when the upper bound lies below it. With nominal 5, a maximum of 8 gives 5
    // and a maximum of 0 gives -5.
    for (int i = 0; i < bs->n; i++) {
        if (bs->start_set[i] != 0) {
            bs->x[i] = bs->initial[i];
        } else {
            bs->x[i] = bs->max[i] >= bs->nominal[i] ? bs->nominal[i] : -bs->nominal[i];
        }
    }
}

/* Only in the first solve, when asked for, and when some variable has no
 * start value of its own. */
static int nominal_fallback_applies(qel_block_solver_t* bs) {
    if (!bs->options->use_nominals_as_fallback_in_init || !bs->init) return 0;
    for (int i = 0; i < bs->n; i++) {
        if (bs->start_set[i] == 0) return 1;
    }
    return 0;
}

/* ---- perturbing the worst residual ---- */

int qel_perturb_worst_residual(qel_block_solver_t* bs) {
    // Takes the row with the largest scaled residual and tries a one-variable Newton step in up to
    // three columns with the largest Jacobian entries in that row. Returns 2 with bs->x left at
    // the improved point, from which retry_chain restarts KINSOL, or -1 with bs->x put back. It
    // reads the residual and Jacobian left by the last run, so it has to be called after one.
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    int n = bs->n;
    if (n <= 0) return -1;
    const double* fval = NV_DATA_S(kin_mem->kin_fval);
    const double* fscale = NV_DATA_S(bs->f_scale);
    const double* J = SM_DATA_D(bs->J);

    double* scaled = NV_DATA_S(s->work_vector);
    int r = 0;
    for (int i = 0; i < n; i++) {
        scaled[i] = fscale[i] * fval[i];
        // The strict comparison keeps the first of several equally large residuals.
        if (fabs(scaled[i]) > fabs(scaled[r])) r = i;
    }
    double worst = fabs(scaled[r]);

    /* The three largest entries of row r, largest first; an entry displaces
     * another only when strictly larger, so zeros never enter and ties keep
     * the earlier column. */
    int candidate[3] = {-1, -1, -1};
    // Starting from magnitude 0 keeps zero entries out, so the division by the Jacobian entry
    // further down never sees a zero. For a row 2, -7, 0, 5 the candidates become column 0, then 1
    // and 0, and finally 1, 3 and 0.
    double magnitude[3] = {0, 0, 0};
    for (int j = 0; j < n; j++) {
        // The matrix is stored by columns, so entry (r, j) sits at j * n + r.
        double a = fabs(J[(size_t)j * n + r]);
        for (int p = 0; p < 3; p++) {
            if (a > magnitude[p]) {
                // Entries move down from the last place towards p, so that none is overwritten
                // before it has been copied; the smallest drops out.
                for (int q = 2; q > p; q--) {
                    candidate[q] = candidate[q - 1];
                    magnitude[q] = magnitude[q - 1];
                }
                candidate[p] = j;
                magnitude[p] = a;
                break;
            }
        }
    }
    int n_candidates = 0;
    int references[3];
    // Places fill from the front, so the first -1 ends the list. A row of zeros gives no
    // candidates, and the function then ends with -1.
    while (n_candidates < 3 && candidate[n_candidates] >= 0) {
        references[n_candidates] = bs->value_references[candidate[n_candidates]];
        n_candidates++;
    }

    qel_log_node_t node = qel_log_enter_fmt(
        bs->log, logInfo, "PerturbResidual",
        "Will try to perturb <residual: %d> in <block: %s> by trying to change values of:", r,
        bs->label);
    qel_log_vrefs(bs->log, node, logInfo, "IterationVariables", 'r', references, n_candidates);
    qel_log_reals(bs->log, node, logInfo, "Residuals", scaled, n);
    double saved[3];
    double residual_r = fval[r];
    // Changes accumulate: the second candidate is tried with the first one still moved, and the
    // third with both. The step size, however, uses the residual from before the first change.
    for (int c = 0; c < n_candidates; c++) {
        int j = candidate[c];
        saved[c] = bs->x[j];
        // The step that would bring residual r to zero if it were linear in this variable alone.
        // With x = 5, residual 6 and entry 2, the new value is 5 - 6 / 2 = 2, which is then
        // clipped to the bounds.
        double v = bs->x[j] - residual_r / J[(size_t)j * n + r];
        v = fmin(v, bs->max[j]);
        v = fmax(v, bs->min[j]);
        bs->x[j] = v;
        int e = bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_RESIDUAL);
        qel_log_reals(bs->log, node, logInfo, "new_iv_values", bs->x, n);
        qel_log_reals(bs->log, node, logInfo, "new_residuals", bs->res, n);
        // Only the chosen residual has to shrink, compared with its scaled size before any change;
        // the others may grow. A point where the evaluation failed is not accepted.
        if (e == 0 && fabs(fscale[r] * bs->res[r]) < worst) {
            qel_log_leave(bs->log, node);
            return 2;
        }
    }
    qel_log_leave(bs->log, node);
    // No trial helped, so every moved variable returns to its old value, and the evaluation that
    // follows makes bs->res belong to the restored point again.
    for (int c = n_candidates - 1; c >= 0; c--) bs->x[candidate[c]] = saved[c];
    bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_RESIDUAL);
    return -1;
}

/* ---- the options report ---- */

static void log_solver_options(qel_block_solver_t* bs) {
    const qel_block_solver_options_t* o = bs->options;
    qel_log_t* log = bs->log;
    qel_log_node_t node = qel_log_enter_fmt(log, logInfo, "SolverOptions", "<block:%s>", bs->label);
    qel_log_fmt(log, node, logInfo, "Tolerance <tolerance: %g>", o->res_tol);
    qel_log_fmt(log, node, logInfo, "Max number of iterations <max_iter: %d>", o->max_iter);
    qel_log_fmt(log, node, logInfo, "Step limit <step_limit_factor: %g>", o->step_limit_factor);
    // The experimental bit mask is reported only when some bit is set.
    if (o->experimental_mode != 0) {
        qel_log_fmt(log, node, logInfo, "Experimental <experimental_mode: %d>", o->experimental_mode);
    }
    qel_log_fmt(log, node, logInfo, " <rescale_after_singular_jac: %d>",
                o->rescale_after_singular_jac_flag);
    qel_log_fmt(log, node, logInfo, " <use_Brent_in_1d: %d>", o->use_Brent_in_1d_flag);
    qel_log_fmt(log, node, logInfo, " <check_jac_cond: %d>", o->check_jac_cond_flag);
    qel_log_fmt(log, node, logInfo, " <enforce_bounds: %d>", o->enforce_bounds_flag);
    qel_log_fmt(log, node, logInfo, " <iteration_variable_scaling: %d>",
                (int)o->iteration_variable_scaling_mode);
    qel_log_fmt(log, node, logInfo, " <residual_equation_scaling: %d>",
                (int)o->residual_equation_scaling_mode);
    qel_log_fmt(log, node, logInfo, " <solver_exit_criterion: %d>",
                (int)o->solver_exit_criterion_mode);
    qel_log_fmt(log, node, logInfo, " <regularization_tolerance: %g>", o->regularization_tolerance);
    qel_log_fmt(log, node, logInfo, " <min_residual_scaling_factor: %g>",
                o->min_residual_scaling_factor);
    qel_log_fmt(log, node, logInfo, " <max_residual_scaling_factor: %g>",
                o->max_residual_scaling_factor);
    qel_log_fmt(log, node, logInfo, " <jacobian_finite_difference_delta: %g>",
                o->jacobian_finite_difference_delta);
    qel_log_fmt(log, node, logInfo, " <use_jacobian_equilibration: %d>",
                o->use_jacobian_equilibration_flag);
    qel_log_fmt(log, node, logInfo, " <Brent_ignore_error: %d>", o->brent_ignore_error_flag);
    qel_log_fmt(log, node, logInfo, " <jacobian_update_mode: %d>", (int)o->jacobian_update_mode);
    qel_log_fmt(log, node, logInfo, " <jacobian_calculation_mode: %d>",
                (int)o->jacobian_calculation_mode);
    qel_log_fmt(log, node, logInfo, " <log_level: %d>", log_level(bs));
    qel_log_fmt(log, node, logInfo, " <jacobian_check: %d>", o->block_jacobian_check);
    qel_log_fmt(log, node, logInfo, " <jacobian_check_tolerance: %g>", o->block_jacobian_check_tol);
    qel_log_fmt(log, node, logInfo, " <step_limit_factor: %g>", o->step_limit_factor);
    qel_log_fmt(log, node, logInfo, " <max_iter_no_jacobian: %d>", o->max_iter_no_jacobian);
    qel_log_fmt(log, node, logInfo, " <active_bounds_mode: %d>", (int)o->active_bounds_mode);
    qel_log_fmt(log, node, logInfo, " <start_from_last_integrator_step: %d>",
                o->start_from_last_integrator_step);
    qel_log_leave(log, node);
}

/* ---- set-up of the first solve ---- */

/* KINSOL's sub-interval of residual monitoring must divide its set-up
 * interval. */
static void set_setup_intervals(qel_block_solver_t* bs) {
    void* mem = qel_kinsol_of(bs)->kin_mem;
    int m = bs->options->max_iter_no_jacobian;
    KINSetMaxSetupCalls(mem, m);
    // Other values get the largest divisor among 3, 2 and 1: 9 gives 3, 8 gives 2 and 7 gives 1,
    // while 10 and 15 return here.
    if (m % 5 == 0) return; /* KINSOL's default of 5 divides it */
    KINSetMaxSubSetupCalls(mem, m % 3 == 0 ? 3 : (m % 2 != 0 ? 1 : 2));
}

static void set_up_compression(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    // The set-up is kept once it has succeeded, so a repeated initial_setup does not redo it. It
    // needs a block that supplies its own Jacobian function and the compression mode.
    if (s->has_compression_setup_flag || bs->Jacobian == nullptr ||
        bs->options->jacobian_calculation_mode != qel_compression_jacobian_calculation_mode ||
        n <= 0) {
        return;
    }
    // The dependency pattern is asked for first and the columns are partitioned only if that
    // worked. If either fails, the flag stays 0 and no error is reported.
    if (bs->Jacobian(bs->problem_data, nullptr, SM_COLS_D(s->J_Dependency),
                     QEL_BLOCK_JACOBIAN_DEPENDENCY) != 0 ||
        qel_kin_setup_column_partition(bs) != 0) {
        return;
    }
    s->has_compression_setup_flag = 1;
    int level = log_level(bs);
    if (level >= 4) {
        qel_log_node_t node =
            qel_log_enter_fmt(bs->log, logInfo, "DependencyMatrix", "<block:%s>", bs->label);
        if (level >= 6) {
            qel_log_real_matrix(bs->log, node, logInfo, "dependency_matrix",
                                SM_DATA_D(s->J_Dependency), n, n);
            qel_log_ints(bs->log, node, logInfo, "column_partitioning_groups",
                         s->jac_compression_groups, n);
            qel_log_ints(bs->log, node, logInfo, "column_partitioning_group_index",
                         s->jac_compression_group_index, n);
        }
        qel_log_leave(bs->log, node);
    }
}

/* Returns 0 to go on with the runs, else the result of the solve (which
 * then ends without writing back). */
static int initial_setup(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    const qel_block_solver_options_t* o = bs->options;
    void* mem = s->kin_mem;
    int n = bs->n;

    log_solver_options(bs);

    KINSetPrintLevel(mem, qel_kinsol_print_level(bs));
    // Updates that keep an old Jacobian in use need KINSOL to watch the residual. The setter takes
    // the negated choice, so SUNFALSE turns monitoring on.
    int monitor = o->jacobian_update_mode == qel_broyden_jacobian_update_mode ||
                  o->jacobian_update_mode == qel_reuse_jacobian_update_mode ||
                  (o->experimental_mode & (qel_block_solver_experimental_Sparse_Broyden |
                                           qel_block_solver_experimental_use_modifiedBFGS));
    KINSetNoResMon(mem, monitor ? SUNFALSE : SUNTRUE);
    set_setup_intervals(bs);

    s->kin_stol = n <= 1 && o->use_Brent_in_1d_flag ? o->min_tol : fmax(o->res_tol, o->min_tol);
    // So tight that a run normally ends on the scaled step length instead; retry_chain swaps the
    // two tolerances for its rescaled run.
    s->kin_ftol = 1e-15;
    // The value -1 stands for a tolerance derived from res_tol: 1e-6 gives 1e6.
    s->kin_reg_tol = o->regularization_tolerance == -1 ? 1 / o->res_tol : o->regularization_tolerance;
    KINSetScaledStepTol(mem, s->kin_stol);
    KINSetFuncNormTol(mem, s->kin_ftol);
    KINSetNumMaxIters(mem, o->max_iter);

    // Starting at 1 keeps small nominal values from shrinking the step limit. With a factor of 10,
    // nominals 0.5 and -200 give 2000, and nominals 0.5 and 0.1 give 10.
    double largest_nominal = 1;
    for (int i = 0; i < n; i++) largest_nominal = fmax(largest_nominal, fabs(bs->nominal[i]));
    s->max_nw_step = o->step_limit_factor * largest_nominal;
    KINSetMaxNewtonStep(mem, s->max_nw_step);

    // Puts the last completed step one time unit back, so that the first solve does not pass for
    // one close to an accepted step. At time 0 the value is -1 and near_last_accepted_step tests 1
    // < 0.01, which fails.
    s->time_of_last_completed_step = bs->cur_time - 1;

    // Each variable is weighted by the inverse of its nominal size: -200 gives 0.005. A nominal of
    // 0 would divide by zero and gets 1 / kin_stol, which is why the tolerance has to be set
    // first. For a nominal of size 1 the entry in the vector is left untouched.
    if (o->iteration_variable_scaling_mode != qel_iter_var_scaling_none) {
        double* y = NV_DATA_S(s->kin_y_scale);
        for (int i = 0; i < n; i++) {
            double a = fabs(bs->nominal[i]);
            if (a != 1) y[i] = a == 0 ? 1 / s->kin_stol : 1 / a;
        }
    }

    s->last_xnorm = 1;
    s->has_active_bounds = 0;
    s->has_limiting_bounds = 0;
    /* Solving without bounds runs this set-up again with bounds off; the
     * tables stay for the later solves, which enforce bounds again. A
     * block whose bound tables could not be built is not solved at all:
     * a solution that ignored its bounds would pass as one that kept them. */
    if (o->enforce_bounds_flag && n >= 1 && qel_kinsol_init_bounds(bs) != 0) return -1;

    s->nof_iter_with_same_max_res = 0;
    s->lambda_calc_iter = -1;

    // Evaluates the residual at the start point. The second attempt passes the same kin_y after
    // only bs->x was changed, so it relies on kin_y sharing its values with bs->x.
    int initial = kin_f(s->kin_y, kin_mem->kin_fval, bs);
    if (initial != 0 && nominal_fallback_applies(bs)) {
        qel_kinsol_set_nominals_as_start(bs);
        qel_log_node(bs->log, logWarning, "NominalsAsInitialGuess",
                     "Failed to evaluate the residual using the default initial guess. Attempting "
                     "using the nominal values in <block:%s>",
                     bs->label);
        initial = kin_f(s->kin_y, kin_mem->kin_fval, bs);
    }
    // The failure is logged but not returned yet: compression and the Jacobian are still
    // attempted, and the code is handed back at the end unless the Jacobian fails too, which gives
    // 1.
    if (initial != 0) {
        qel_log_node(bs->log, logError, "InitialEvaluation",
                     "Residual function evaluation failed at initial point for <block: %s>",
                     bs->label);
    }

    // KINSol stores the scaling vector itself when called, but the Jacobian set-up below runs
    // before the first such call, so the pointer has to be set by hand.
    kin_mem->kin_uscale = s->kin_y_scale;
    // Comes before the first Jacobian, so that the column groups are already in place when it is
    // computed.
    set_up_compression(bs);

    if (qel_kin_lsetup(kin_mem) != 0) {
        qel_log_node(bs->log, logError, "InitialEvaluation",
                     "Jacobian evaluation failed at initial point for <block: %s>", bs->label);
        return 1;
    }
    return initial;
}

/* Bounds are to be enforced but their tables are missing: the first solve
 * could not build them. */
static int bound_tables_missing(qel_block_solver_t* bs) {
    // A bound count of 0 is ambiguous: the block may have no bounds, or the tables were never
    // built. The loop decides by looking for a limit other than plus or minus DBL_MAX.
    if (!bs->options->enforce_bounds_flag || qel_kinsol_of(bs)->num_bounds > 0) return 0;
    for (int i = 0; i < bs->n; i++) {
        if (bs->max[i] != DBL_MAX || bs->min[i] != -DBL_MAX) return 1;
    }
    return 0;
}

/* Returns 0 to go on with the runs, else the result of the solve. */
static int later_setup(qel_block_solver_t* bs) {
    // The steps have a fixed order: missing bound tables, the saved state if that behaviour is on,
    // the block's own initial guess, and last the Jacobian, which belongs to the point just read.
    // The first failure ends the solve.
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    if (bound_tables_missing(bs) && qel_kinsol_init_bounds(bs) != 0) return -1;
    if (qel_block_solver_use_save_restore_state_behaviour(bs)) {
        int r = qel_kinsol_restore_state(bs);
        if (r != 0) return r;
    }
    int r = bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_INITIALIZE);
    if (r != 0) {
        qel_log_node(bs->log, logWarning, "ErrorReadingInitialGuess",
                     "<errorCode: %d> returned from <block: %s> when reading initial guess.", r,
                     bs->label);
        return r;
    }
    // The Jacobian in hand is normally reused. retry_chain sets this flag after a failed rescaled
    // run, so the following solve does not start from a matrix that did not lead to a solution.
    if (s->force_new_J_flag && qel_kin_lsetup(qel_kinsol_mem(bs)) != 0) {
        qel_log_node(bs->log, logError, "Error",
                     "Jacobian evaluation failed at initial point for <block: %s>", bs->label);
        return -1;
    }
    return 0;
}

/* ---- the retry chain ---- */

static void rescale(qel_block_solver_t* bs) {
    if (bs->options->residual_equation_scaling_mode != qel_residual_scaling_none) {
        qel_kinsol_append_event(qel_kinsol_of(bs), 's');
    }
    // The residual scale has to be updated first, because the condition estimate works on the
    // Jacobian scaled with it.
    qel_update_f_scale(bs);
    qel_regularize_and_do_condition_estimate_on_scaled_jacobian(bs);
}

/* Whether the solve happens close to the last accepted integrator step:
 * within 1 % of that step's time, and within 0.01 of it near time 0, where
 * a relative distance alone is undefined. */
static int near_last_accepted_step(double cur_time, double last_step_time) {
    // After a step at time 50 the limit is 0.5, so 50.4 is near and 50.6 is not; after one at 0.2
    // the limit is 0.01. A time before the last step gives a negative difference and counts as
    // near.
    return cur_time - last_step_time < 0.01 * fmax(fabs(last_step_time), 1.0);
}

/* The whole first solve again, ignoring bounds; a solution outside them is
 * refused with -100. */
static int solve_without_bounds(qel_block_solver_t* bs) {
    qel_block_solver_options_t* o = bs->options;
    // Clearing the flag does more than drop the bounds: the nested solve passes through
    // retry_chain too, and there the flag being off keeps it from coming back here. The caller
    // comes here only with the flag on, so setting it to 1 at the end restores it.
    o->enforce_bounds_flag = 0;
    // Starts again from the block's initial values, not from the point where the failed attempts
    // stopped or from the nominal values.
    memcpy(bs->x, bs->initial, sizeof(double) * (size_t)bs->n);
    qel_log_node(bs->log, logWarning, "NonlinearSolverIgnoreBounds",
                 "Iteration variable bounds limited the step during solve of <block:%s>. Will try "
                 "to solve ignoring bounds and verify that final solution is within bounds.",
                 bs->label);
    int b = qel_kinsol_solver_solve(bs);
    if (b == 0) {
        for (int i = 0; i < bs->n; i++) {
            // A value exactly on a bound is accepted.
            if (bs->x[i] > bs->max[i] || bs->x[i] < bs->min[i]) b = -100;
        }
    }
    o->enforce_bounds_flag = 1;
    return b;
}

/* After a failed run with the initial scaling; returns the solve's result. */
static int retry_chain(qel_block_solver_t* bs, int flag) {
    // Also entered with flag 0, to confirm a solution under updated scaling. Each later attempt
    // runs only if the earlier ones failed, and the first success returns 0.
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    const qel_block_solver_options_t* o = bs->options;

    qel_log_node(bs->log, logInfo, "Rescaling", "Attempting rescaling in <block:%s>", bs->label);
    // KINSOL counts iterations per run, so those of the finished run are added before the next one
    // starts the count again.
    bs->nb_iters += qel_kinsol_iterations(bs);
    // Stopping on a small step is an expected end under the step-based tolerances and gives no
    // warning.
    if (flag != 0 && flag != KIN_STEP_LT_STPTOL) {
        qel_log_node(bs->log, logWarning, "NonlinearBlockConvergenceWarning",
                     "Failed to converge when solving nonlinear <block: %s> with the initial "
                     "residual equation scaling at <time: %f>. Will update scaling and retry. ",
                     bs->label, bs->cur_time);
    }
    rescale(bs);

    /* The rescaled run stops on the residual, not on the step. */
    KINSetScaledStepTol(s->kin_mem, s->kin_ftol);
    KINSetFuncNormTol(s->kin_mem, s->kin_stol);
    s->force_new_newton_solve = 0;
    int b = qel_kinsol_invoke_kinsol(bs);
    // The normal tolerances return before the result is looked at, so both the early return and
    // the later attempts find them in place.
    KINSetScaledStepTol(s->kin_mem, s->kin_stol);
    KINSetFuncNormTol(s->kin_mem, s->kin_ftol);
    if (b == 0) return 0;

    // Requests for the next solve: later_setup then rebuilds the Jacobian, and the solve rescales
    // even if no other condition asks for it.
    s->force_new_J_flag = 1;
    bs->force_rescaling = 1;
    // The first run had succeeded, so the failure under the new scaling is returned at once,
    // without trying other start points.
    if (flag == 0) {
        qel_log_node(bs->log, logError, "Error",
                     "The equations with initial scaling solved fine, re-scaled equations failed "
                     "in <block: %s>",
                     bs->label);
        return b;
    }

    if (nominal_fallback_applies(bs)) {
        qel_kinsol_set_nominals_as_start(bs);
        qel_log_node(bs->log, logWarning, "NominalsAsInitialGuess",
                     "Failed to compute a solution using the default initial guess. Attempting "
                     "using the nominal values in <block:%s>",
                     bs->label);
        b = qel_kinsol_invoke_kinsol(bs);
    }

    /* A solution the nominal start found is kept. */
    if (b != 0 && o->enforce_bounds_flag && s->has_had_bounds_limitations && bs->init &&
        o->start_from_last_integrator_step == 1) {
        b = solve_without_bounds(bs);
    }
    if (b == 0) return 0;

    qel_log_node(bs->log, logError, "NonlinearBlockConvergenceError",
                 "Failed to find a solution for <block: %s> at <time: %f>. Could not converge even "
                 "after re-scaling the residual equations.",
                 bs->label, bs->cur_time);
    flag = b;
    // The last two attempts are reserved for times close to an accepted step; elsewhere the
    // failure code from above is returned unchanged.
    if (near_last_accepted_step(bs->cur_time, s->time_of_last_completed_step)) {
        double m = 0;
        qel_scaled_vector_norm(NV_DATA_S(kin_mem->kin_fval), NV_DATA_S(bs->f_scale), bs->n, 0, &m);
        // With res_tol 1e-6, a largest scaled residual below 1e-4 is accepted as a solution.
        if (m < 100 * o->res_tol) {
            qel_log_node(bs->log, logWarning, "AcceptedLessAccurateSolution",
                         "Failed to find a solution for nonlinear <block: %s> at <time: %f> with "
                         "tolerance <tol: %f> but accepted solution with max norm <fnorm: %f> "
                         "anyway.",
                         bs->label, bs->cur_time, o->res_tol, m);
            flag = 0;
        } else {
            // The result replaces the earlier failure code: -1 if no change helped. After 2 there
            // is a single new run, whose result is final.
            flag = qel_perturb_worst_residual(bs);
            if (flag == 2) {
                qel_log_node(bs->log, logWarning, "NonlinearSolverRestart",
                             "Restarting Newton at a slightly perturbed position in <block: %s> "
                             "at <time: %f>",
                             bs->label, bs->cur_time);
                flag = qel_kinsol_invoke_kinsol(bs);
            }
        }
    }
    return flag;
}

/* ---- the solve ---- */

int qel_kinsol_solver_solve(qel_block_solver_t* bs) {
    if (uses_brent(bs)) return qel_brent_solver_solve(bs);
    /* Nothing to iterate (KINSOL cannot work on empty vectors): the block's
     * assignments run once. */
    if (bs->n == 0) return bs->F(bs->problem_data, bs->x, nullptr, QEL_BLOCK_MODE_WRITE_BACK);
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    const qel_block_solver_options_t* o = bs->options;
    void* mem = s->kin_mem;

    int r = bs->init ? initial_setup(bs) : later_setup(bs);
    // Leaves before the write-back, so the block's assignments are not run for a point whose
    // set-up failed.
    if (r != 0) return r;

    int scaling = o->residual_equation_scaling_mode;
    // The scaling is renewed in the first solve, on request after a failed one, and, if rescaling
    // at each step is chosen, once time has passed the last scale update, so that repeated solves
    // at the same time keep their scale.
    if (bs->init || (o->rescale_each_step_flag && bs->cur_time > bs->scale_update_time) ||
        bs->force_rescaling) {
        rescale(bs);
    }

    int steepest_first =
        (o->experimental_mode & qel_block_solver_experimental_steepest_descent_first) != 0;
    if (steepest_first) {
        KINSetNoResMon(mem, SUNFALSE);
        s->use_steepest_descent_flag = 1;
    }
    s->is_first_newton_solve_flag = 1;
    s->force_new_newton_solve = 0;
    int flag = qel_kinsol_invoke_kinsol(bs);
    /* Later runs, of this solve and of later ones, start from the Jacobian
     * in hand. */
    KINSetNoInitSetup(mem, SUNTRUE);
    s->is_first_newton_solve_flag = 0;
    if (steepest_first) {
        KINSetNoResMon(mem, SUNTRUE);
        s->use_steepest_descent_flag = 0;
    }

    if ((o->experimental_mode & qel_block_solver_experimental_steepest_descent) && flag != 0) {
        qel_log_node(bs->log, logInfo, "Progress", "<source:%s><block:%s><message:%s>",
                     "qel_kinsol_solver", bs->label, "Attempting steepest descent iterations");
        s->use_steepest_descent_flag = 1;
        // Calls KINSol directly, from the point the failed run left. KIN_INITIAL_GUESS_OK means
        // that this point already meets the tolerance, so it is turned into 0, the only value
        // treated as success below.
        int f = KINSol(mem, s->kin_y, KIN_LINESEARCH, s->kin_y_scale, bs->f_scale);
        flag = f == KIN_INITIAL_GUESS_OK ? 0 : f;
        s->use_steepest_descent_flag = 0;
    }

    // Only a clean success in a later solve, with no new Newton solve requested, skips the chain.
    // The first solve goes through it even with flag 0, because its solution is to hold under the
    // updated scaling too. Without residual scaling there is no chain, and the flag stands as it
    // is.
    if (scaling != qel_residual_scaling_none &&
        !(flag == 0 && !bs->init && !s->force_new_newton_solve)) {
        flag = retry_chain(bs, flag);
    }

    // Runs after failed attempts as well, so the block's assignments then reflect the last point
    // reached; callers have to look at the returned flag.
    bs->F(bs->problem_data, bs->x, nullptr, QEL_BLOCK_MODE_WRITE_BACK);
    // Adds the iterations of the latest run; those of the run before rescaling were added in
    // retry_chain.
    bs->nb_iters += qel_kinsol_iterations(bs);
    return flag;
}
