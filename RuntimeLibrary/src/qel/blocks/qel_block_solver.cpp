/* The generic block solver: creation, deletion and the
 * front end that prepares a block at its first solve and hands it to its
 * solver kind. */
#include "qel_block_solver.h"

#include <float.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "qel_block_residual.h"

// Fills a caller-owned options struct field by field without clearing it first, so a field added
// to the struct stays uninitialised until it gets a line here.
void qel_block_solver_init_default_options(qel_block_solver_options_t* o) {
    o->res_tol = 1e-6;
    o->min_tol = 1e-12;
    o->step_limit_factor = 10;
    o->regularization_tolerance = -1;
    o->max_iter = 100;
    o->max_iter_no_jacobian = 10;
    o->solver_exit_criterion_mode = qel_exit_criterion_hybrid;
    o->enforce_bounds_flag = 1;
    o->use_jacobian_equilibration_flag = 0;
    o->use_Brent_in_1d_flag = 0;
    o->block_jacobian_check = 0;
    o->block_jacobian_check_tol = 1e-6;
    o->jacobian_update_mode = qel_reuse_jacobian_update_mode;
    o->jacobian_calculation_mode = qel_onesided_diffs_jacobian_calculation_mode;
    o->residual_equation_scaling_mode = qel_residual_scaling_auto;
    o->active_bounds_mode = qel_project_newton_step_active_bounds_mode;
    o->max_residual_scaling_factor = 1e10;
    o->min_residual_scaling_factor = 1e-10;
    o->iteration_variable_scaling_mode = qel_iter_var_scaling_nominal;
    o->rescale_each_step_flag = 0;
    o->rescale_after_singular_jac_flag = 0;
    o->check_jac_cond_flag = 0;
    o->brent_ignore_error_flag = 0;
    o->experimental_mode = 0;
    o->events_epsilon = 1e-10;
    o->time_events_epsilon = 2.220446049250313e-14;
    o->use_newton_for_brent = 0;
    o->active_bounds_threshold = 0;
    o->use_nominals_as_fallback_in_init = 0;
    o->start_from_last_integrator_step = 0;
    o->jacobian_finite_difference_delta = 1.4901161193847656e-08; /* 2^-26 */
    o->block_profiling = 0;
    o->solver = QEL_KINSOL_SOLVER;
    o->jacobian_variability = QEL_CONTINUOUS_VARIABILITY;
    // A string literal, so nobody may free it through the options; qel_new_block_solver takes its
    // own copy of the label.
    o->label = "";
}

// Default for a block without discrete variables: it succeeds and reports that nothing changed.
qel_block_solver_status_t qel_block_default_update_discrete_variables(void*,
                                                                      int* non_reals_changed_flag) {
    *non_reals_changed_flag = 0;
    return qel_block_solver_status_success;
}

int qel_block_default_log_discrete_variables(void*, qel_log_node_t) { return 0; }

// Returning 1 leaves the decision in qel_block_solver_use_save_restore_state_behaviour to the
// start_from_last_integrator_step option alone.
int qel_block_default_restore_solver_state_mode(void*) { return 1; }

qel_block_solver_callbacks_t qel_block_solver_default_callbacks(void) {
    qel_block_solver_callbacks_t cb;
    // Zeroing leaves every callback without a default null. The caller must at least supply F,
    // because the first solve calls it without a null test.
    memset(&cb, 0, sizeof cb);
    cb.update_discrete_variables = qel_block_default_update_discrete_variables;
    cb.log_discrete_variables = qel_block_default_log_discrete_variables;
    cb.restore_solver_state_mode = qel_block_default_restore_solver_state_mode;
    return cb;
}

int qel_block_solver_log_level(qel_block_solver_t* bs) {
    // A block created without host callbacks reports level 0.
    return bs->callbacks != nullptr ? bs->callbacks->log_options.log_level : 0;
}

clock_t qel_block_solver_start_clock(qel_block_solver_t* bs) {
    // The 0 returned with profiling off is only a placeholder; qel_block_solver_elapsed_time tests
    // the same option and then ignores it.
    return bs->options->block_profiling ? clock() : 0;
}

double qel_block_solver_elapsed_time(qel_block_solver_t* bs, clock_t start) {
    if (!bs->options->block_profiling) {
        return 0;
    }
    // The option must not be switched on between the two calls, or the placeholder 0 is taken as
    // the start and the result covers the whole processor time so far.
    return (double)(clock() - start) / CLOCKS_PER_SEC;
}

int qel_block_solver_compare_iter_vars(qel_block_solver_t* bs, qel_real_t* x_pre,
                                       qel_real_t* x_post) {
    double tol = bs->options->res_tol;
    for (int i = 0; i < bs->n; i++) {
        // The allowed difference grows with the first argument, so swapping the vectors can change
        // the answer. With res_tol 1e-6, x_pre 100 and nominal 1 it is 1e-4 + 1e-6 = 1.01e-4. The
        // negated <= makes a NaN count as a disagreement, which a plain > would miss.
        if (!(fabs(x_pre[i] - x_post[i]) <= tol * fabs(x_pre[i]) + tol * bs->nominal[i])) {
            return 0;
        }
    }
    return 1;
}

int qel_block_solver_use_save_restore_state_behaviour(qel_block_solver_t* bs) {
    // The option is tested first, so the problem callback is not called at all when the option is
    // off.
    return bs->options->start_from_last_integrator_step &&
           bs->restore_solver_state_mode(bs->problem_data);
}

int qel_block_solver_completed_integrator_step(qel_block_solver_t* bs) {
    // The hook is optional for a kind; without it there is nothing to save and the step counts as
    // a success.
    if (bs->kind == nullptr || bs->kind->completed_integrator_step == nullptr) {
        return 0;
    }
    return bs->kind->completed_integrator_step(bs);
}

/* ---- creation and deletion ---- */

static qel_real_t* alloc_reals(int k) {
    // At least one element is requested because calloc may return null for a size of zero, which
    // allocate_arrays would take for a failed allocation in a block with n = 0.
    return (qel_real_t*)calloc(k > 0 ? (size_t)k : 1, sizeof(qel_real_t));
}

static int* alloc_ints(int k) { return (int*)calloc(k > 0 ? (size_t)k : 1, sizeof(int)); }

/* Frees every array, vector and matrix of the record and the record. */
static void free_block_solver_record(qel_block_solver_t* bs) {
    // Also works on a half-built record: free accepts null and the SUNDIALS objects are tested
    // first. The options, callbacks, log and problem data are borrowed and stay untouched, and the
    // kind's private record must already have been released.
    free(bs->label);
    if (bs->f_scale != nullptr) N_VDestroy(bs->f_scale);
    if (bs->J != nullptr) SUNMatDestroy(bs->J);
    if (bs->J_scale != nullptr) SUNMatDestroy(bs->J_scale);
    // The context goes after the vector and the matrices, since they were created in it and still
    // refer to it while being destroyed.
    if (bs->sunctx != nullptr) SUNContext_Free(&bs->sunctx);
    free(bs->x);
    free(bs->last_accepted_x);
    free(bs->dx);
    free(bs->res);
    free(bs->dres);
    free(bs->jac);
    free(bs->ipiv);
    free(bs->min);
    free(bs->max);
    free(bs->nominal);
    free(bs->residual_nominal);
    free(bs->residual_heuristic_nominal);
    free(bs->initial);
    free(bs->start_set);
    free(bs->value_references);
    free(bs->residual_error_indicator);
    free(bs->event_work);
    free(bs->message_buffer);
    free(bs);
}

// Returns -1 on failure without undoing anything. The caller passes the record to
// free_block_solver_record, which copes with members that are still null.
static int allocate_arrays(qel_block_solver_t* bs) {
    int n = bs->n;
    bs->x = alloc_reals(n);
    bs->last_accepted_x = alloc_reals(n);
    bs->dx = alloc_reals(n);
    if (SUNContext_Create(nullptr, &bs->sunctx) != 0) {
        // Keeps the clean-up from passing a context that was not created to SUNContext_Free.
        bs->sunctx = nullptr;
        return -1;
    }
    bs->f_scale = N_VNew_Serial(n, bs->sunctx);
    // A block without iteration variables gets no matrices, so J and J_scale stay null and are
    // left out of the null test at the end.
    if (n > 0) {
        bs->J = SUNDenseMatrix(n, n, bs->sunctx);
        bs->J_scale = SUNDenseMatrix(n, n, bs->sunctx);
        if (bs->J == nullptr || bs->J_scale == nullptr) return -1;
        // SUNDenseMatrix does not promise zeroed entries, unlike the calloc used for the plain
        // arrays.
        SUNMatZero(bs->J);
    }
    bs->res = alloc_reals(n);
    bs->dres = alloc_reals(n);
    bs->jac = alloc_reals(n * n);
    bs->ipiv = alloc_ints(2 * n + 1);
    bs->min = alloc_reals(n);
    bs->max = alloc_reals(n);
    bs->nominal = alloc_reals(n);
    bs->residual_nominal = alloc_reals(n + 1);
    bs->residual_heuristic_nominal = alloc_reals(n + 1);
    bs->initial = alloc_reals(n);
    bs->start_set = alloc_reals(n);
    bs->value_references = alloc_ints(n);
    bs->residual_error_indicator = alloc_ints(n);
    bs->event_work = alloc_reals(4 * n);
    if (bs->x == nullptr || bs->last_accepted_x == nullptr || bs->dx == nullptr ||
        bs->f_scale == nullptr || bs->res == nullptr || bs->dres == nullptr ||
        bs->jac == nullptr || bs->ipiv == nullptr || bs->min == nullptr || bs->max == nullptr ||
        bs->nominal == nullptr || bs->residual_nominal == nullptr ||
        bs->residual_heuristic_nominal == nullptr || bs->initial == nullptr ||
        bs->start_set == nullptr || bs->value_references == nullptr ||
        bs->residual_error_indicator == nullptr || bs->event_work == nullptr) {
        return -1;
    }
    return 0;
}

// Stores the options, log, callbacks and problem data as pointers, so they must outlive the
// solver, whereas the solver callbacks are copied one by one. The caller's pointer stays null
// unless every step succeeds.
int qel_new_block_solver(qel_block_solver_t** block_solver_ptr, qel_callbacks_t* cb, qel_log_t* log,
                         qel_block_solver_callbacks_t solver_callbacks, int n,
                         qel_block_solver_options_t* options, void* problem_data) {
    *block_solver_ptr = nullptr;
    // The zeroed record matters: each failure exit below frees it, and members not yet allocated
    // must read as null.
    qel_block_solver_t* bs = (qel_block_solver_t*)calloc(1, sizeof *bs);
    if (bs == nullptr) {
        qel_log_node(log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        return 1;
    }
    bs->canari = qel_block_solver_canari;
    bs->log = log;
    bs->callbacks = cb;
    bs->options = options;
    bs->n = n;
    bs->problem_data = problem_data;
    bs->label = strdup(options->label != nullptr ? options->label : "");
    bs->n_sr = 0;
    bs->scale_update_time = -1;
    if (bs->label == nullptr || allocate_arrays(bs) != 0) {
        qel_log_node(log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        free_block_solver_record(bs);
        return 1;
    }
    bs->jacobian_variability = options->jacobian_variability;
    bs->solver_type = options->solver;
    bs->cur_time = 0;
    bs->using_max_min_scaling_flag = 0;
    double* f_scale = NV_DATA_S(bs->f_scale);
    // Starts with neutral factors of 1, so the scaling arrays hold usable values before the first
    // solve sets up the real scaling.
    for (int i = 0; i < n; i++) {
        f_scale[i] = 1;
        bs->residual_nominal[i] = 1;
        bs->residual_heuristic_nominal[i] = 1;
    }

    /* A kind outside the table is an error of the generated model; it is
     * refused here instead of stopping the importer's process. */
    if ((int)bs->solver_type < 0 || (int)bs->solver_type > QEL_REALTIME_SOLVER) {
        qel_log_node(log, logError, "UnknownBlockSolverKind",
                     "Unknown solver <kind:%d> requested by <block: %s>", (int)bs->solver_type,
                     bs->label);
        free_block_solver_record(bs);
        return 1;
    }
    const qel_block_solver_kind_ops_t* kind = qel_block_solver_kind_ops(bs->solver_type);
    if (kind == nullptr) {
        qel_log_node(log, logError, "BlockSolverKindUnavailable",
                     "The solver <kind:%d> requested by <block: %s> is not available",
                     (int)bs->solver_type, bs->label);
        free_block_solver_record(bs);
        return 1;
    }
    // The kind sees the sizes, options and arrays here, but F and the other problem callbacks are
    // not yet in the record, so a create must not use them. If it fails, delete_solver is not
    // called, and the create has to release its own partial record.
    if (kind->create(&bs->solver, bs) != 0) {
        free_block_solver_record(bs);
        return 1;
    }
    bs->kind = kind;

    // Makes the next qel_block_solver_solve run the set-up. It is postponed until then because the
    // set-up has to call the model for bounds, nominals and start values.
    bs->init = 1;
    bs->at_event = 1;
    bs->nb_calls = bs->nb_iters = bs->nb_jevals = bs->nb_fevals = 0;
    bs->time_spent = 0;
    bs->F = solver_callbacks.F;
    bs->dF = solver_callbacks.dF;
    bs->Jacobian = solver_callbacks.Jacobian;
    bs->Jacobian_structure = solver_callbacks.Jacobian_structure;
    bs->check_discrete_variables_change = solver_callbacks.check_discrete_variables_change;
    bs->update_discrete_variables = solver_callbacks.update_discrete_variables;
    bs->log_discrete_variables = solver_callbacks.log_discrete_variables;
    bs->restore_solver_state_mode = solver_callbacks.restore_solver_state_mode;
    bs->update_results = solver_callbacks.update_results;
    *block_solver_ptr = bs;
    return 0;
}

void qel_delete_block_solver(qel_block_solver_t** block_solver_ptr) {
    // Deleting a null handle does nothing. As the handle is set to null below, a second call
    // through the same pointer is harmless too.
    if (block_solver_ptr == nullptr || *block_solver_ptr == nullptr) {
        return;
    }
    qel_block_solver_t* bs = *block_solver_ptr;
    if (bs->canari != qel_block_solver_canari) {
        /* Not a live record (freed twice or overwritten): releasing its
         * pointers would corrupt the heap, so it is left alone. */
        qel_log_node(bs->log, logError, "Error", "Internal error <msg:%s>",
                     "block solver record is corrupt and was not released");
        *block_solver_ptr = nullptr;
        return;
    }
    // The private record goes first, while the generic record and its arrays still exist for
    // delete_solver to use. The kind is null if creation never got that far.
    if (bs->kind != nullptr && bs->kind->delete_solver != nullptr) {
        bs->kind->delete_solver(bs);
    }
    bs->canari = 0;
    free_block_solver_record(bs);
    *block_solver_ptr = nullptr;
}

/* ---- first-solve set-up ---- */

/* A nominal for a variable the model gave none, from its start value and
 * bounds; a nominal on a finite bound is moved just inside it. */
static double heuristic_nominal(double lo, double hi, double s) {
    // A bound still at plus or minus DBL_MAX, the value first_solve_setup puts there, counts as
    // absent.
    int lo_finite = lo > -DBL_MAX;
    int hi_finite = hi < DBL_MAX;
    // A nonzero start strictly between the bounds is the best guess of the magnitude. It may be
    // negative, as the caller drops the sign.
    if (lo < s && s < hi && s != 0) {
        return s;
    }
    if (lo_finite && hi_finite) {
        double c = (hi + lo) / 2;
        // When the bounds straddle zero, their midpoint can nearly vanish and would make a useless
        // scale. For -10 and 10.1 the midpoint is 0.05, below 0.01 * 10.1, so 0.101 is returned;
        // for 2 and 6 with start 0 the midpoint 4 is used.
        if (hi * lo < 0 && fabs(c) < 0.01 * hi) {
            return 0.01 * hi;
        }
        return c;
    }
    if (lo_finite) {
        if (lo == 0) return 1;
        // The factor depends on the sign because the result must rise in both cases: 5 is enlarged
        // slightly, while -5 is shrunk towards zero. The upper bound below mirrors this to move
        // down.
        return lo > 0 ? lo * 1.0000000000000002 : lo * 0.9999999999999998;
    }
    if (hi_finite) {
        if (hi == 0) return -1;
        return hi > 0 ? hi * 0.9999999999999998 : hi * 1.0000000000000002;
    }
    return 1;
}

/* Warns about a nominal outside the bounds that is far from their range. */
static void judge_nominal(qel_block_solver_t* bs, int i, double lo, double hi) {
    double nominal = bs->nominal[i];
    if (lo <= nominal && nominal <= hi) {
        return;
    }
    double a = fabs(nominal);
    int warn;
    double shown = a;
    if (lo >= 0 && hi >= 0) {
        // For a range on one side of zero only the magnitude counts, with a factor of ten to
        // spare. With bounds 10 and 100, a nominal of 500 passes silently, while 1001 or 0.5 is
        // reported.
        warn = a / 10 > hi || a < lo / 10;
    } else if (lo <= 0 && hi <= 0) {
        // In a range below zero the lower bound has the larger magnitude, so the two bounds swap
        // roles.
        warn = a / 10 > -lo || a < -hi / 10;
    } else {
        // With zero inside the range the magnitude has no useful lower limit, so any nominal
        // outside the bounds is reported, with its sign.
        warn = 1;
        shown = nominal;
    }
    if (warn) {
        qel_log_node(bs->log, logWarning, "NominalOutOfBounds",
                     "Nominal value <nominal: %g> may be unsuitable given bounds <min: %g> and "
                     "<max: %g> for the iteration variable <iv: #r%d#> in <block: %s>.",
                     shown, lo, hi, bs->value_references[i], bs->label);
    }
}

qel_real_t qel_block_solver_clamp_start(qel_block_solver_t* bs, int i, qel_real_t s) {
    double lo = bs->min[i];
    double hi = bs->max[i];
    double clamped;
    // Needs the bounds and value references that first_solve_setup loads. A value equal to a bound
    // is kept without a warning, and a NaN fails both comparisons and is returned unchanged.
    if (s > hi) {
        clamped = hi;
    } else if (s < lo) {
        clamped = lo;
    } else {
        return s;
    }
    qel_log_node(bs->log, logWarning, "StartOutOfBounds",
                 "Start value <start: %g> is not between <min: %g> and <max: %g> for the "
                 "iteration variable <iv: #r%d#> in <block: %s>. Clamping to <clamped_start: %g>.",
                 s, lo, hi, bs->value_references[i], bs->label, clamped);
    return clamped;
}

static int first_solve_setup(qel_block_solver_t* bs, int at_initial) {
    int n = bs->n;
    int m = bs->options->iteration_variable_scaling_mode;
    for (int i = 0; i < n; i++) {
        // These defaults survive wherever the model writes nothing. DBL_MAX marks a nominal as not
        // given, so that the loop below can derive one in heuristics mode; the other modes fall
        // back to 1.
        bs->nominal[i] = m == qel_iter_var_scaling_heuristics ? DBL_MAX : 1;
        bs->max[i] = DBL_MAX;
        bs->min[i] = -DBL_MAX;
    }
    // Without variable scaling the model is not asked, and each nominal stays 1.
    if (m != qel_iter_var_scaling_none) {
        bs->F(bs->problem_data, bs->nominal, bs->res, QEL_BLOCK_MODE_NOMINAL);
    }
    bs->F(bs->problem_data, bs->min, bs->res, QEL_BLOCK_MODE_MIN);
    bs->F(bs->problem_data, bs->max, bs->res, QEL_BLOCK_MODE_MAX);
    bs->F(bs->problem_data, bs->initial, bs->res,
          at_initial ? QEL_BLOCK_MODE_START : QEL_BLOCK_MODE_INITIALIZE);

    /* The references arrive as doubles; dres serves as the temporary. */
    memset(bs->dres, 0, sizeof(qel_real_t) * (size_t)(n > 0 ? n : 1));
    bs->F(bs->problem_data, bs->dres, bs->res, QEL_BLOCK_MODE_VALUE_REFERENCE);
    for (int i = 0; i < n; i++) {
        bs->value_references[i] = (int)bs->dres[i];
        bs->dres[i] = 0;
    }
    bs->F(bs->problem_data, bs->start_set, bs->res, QEL_BLOCK_MODE_START_SET);
    // Runs before the loop below, so a nominal the model left open in heuristics mode is still
    // DBL_MAX at this point.
    qel_setup_f_residual_scaling(bs);

    for (int i = 0; i < n; i++) {
        double lo = bs->min[i];
        double hi = bs->max[i];
        double s = bs->initial[i];
        if (bs->nominal[i] == DBL_MAX) {
            bs->nominal[i] = heuristic_nominal(lo, hi, s);
        } else {
            judge_nominal(bs, i, lo, hi);
        }
        // The nominal above was derived from the unclamped start, which heuristic_nominal ignores
        // when it lies outside the bounds.
        bs->initial[i] = qel_block_solver_clamp_start(bs, i, s);
        // A zero nominal cannot serve as a scale. It can come from the model or from the
        // heuristic, for instance when both bounds are 0.
        if (bs->nominal[i] == 0) {
            qel_log_node(bs->log, logError, "NominalEqualZero",
                         "The nominal value for iteration variable <iv: #r%d#> in <block: %s> "
                         "is zero and thus invalid.",
                         bs->value_references[i], bs->label);
            return -1;
        }
        // Only the magnitude is used for scaling; a negative nominal would shrink the tolerance in
        // qel_block_solver_compare_iter_vars. judge_nominal has already seen the signed value.
        if (bs->nominal[i] < 0) {
            bs->nominal[i] = -bs->nominal[i];
        }
        bs->x[i] = bs->initial[i];
    }
    // Gives the model the clamped start values, which may differ from those it supplied.
    if (at_initial) {
        bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_WRITE_BACK);
    }
    return 0;
}

/* A failed first solve away from the initial event starts once more from
 * the model's start values. */
static int retry_from_start_values(qel_block_solver_t* bs) {
    qel_log_t* log = bs->log;
    qel_log_node_t node = qel_log_enter_fmt(log, logWarning, "BlockInitilizationFailure",
                                            "at <t:%E>.", bs->cur_time);
    qel_log_fmt(log, node, logWarning,
                "Failed to initialize block <block: %s> with solution from initial system, "
                "trying start values instead.",
                bs->label);
    qel_log_reals(log, node, logWarning, "ivs (failed block-initialization)     ", bs->x, bs->n);
    // The set-up away from the initial event read the values with QEL_BLOCK_MODE_INITIALIZE; this
    // overwrites them with the model's own start values, which need clamping again. Bounds,
    // nominals and scaling are kept.
    bs->F(bs->problem_data, bs->initial, bs->res, QEL_BLOCK_MODE_START);
    for (int i = 0; i < bs->n; i++) {
        bs->initial[i] = qel_block_solver_clamp_start(bs, i, bs->initial[i]);
        bs->x[i] = bs->initial[i];
    }
    qel_log_reals(log, node, logWarning, "ivs (new block-initialization attempt)", bs->x, bs->n);
    qel_log_leave(log, node);
    // There is one retry only, and its result becomes the result of the whole solve.
    return bs->kind->solve(bs);
}

int qel_block_solver_solve(qel_block_solver_t* bs, double cur_time, int handle_discrete_changes,
                           int at_initial) {
    clock_t start = qel_block_solver_start_clock(bs);
    bs->cur_time = cur_time;
    bs->at_event = handle_discrete_changes;

    /* A failed set-up keeps init set, so the next solve repeats it. */
    if (bs->init && first_solve_setup(bs, at_initial) != 0) {
        // Leaves before the accounting, so a failed set-up adds neither to nb_calls nor to
        // time_spent.
        return -1;
    }

    int result;
    if (handle_discrete_changes) {
        result = qel_block_solver_event_iteration(bs, at_initial);
    } else {
        result = bs->kind->solve(bs);
        // The retry is limited to the very first solve, which is why init may be cleared only
        // after this test. Solves through the event iteration do not get it here.
        if (result != 0 && !at_initial && bs->init &&
            bs->options->start_from_last_integrator_step == 1) {
            result = retry_from_start_values(bs);
        }
    }

    // Cleared even when the solve itself failed, so later calls neither repeat the set-up nor
    // retry from the start values.
    bs->init = 0;
    bs->nb_calls++;
    double elapsed = qel_block_solver_elapsed_time(bs, start);
    // The measured time includes the set-up and a possible retry, so the first call can look much
    // slower than later ones.
    bs->time_spent += elapsed;
    if (bs->options->block_profiling) {
        qel_log_node(bs->log, logInfo, "BlockSolverProfiling",
                     "Elapsed time for solving block <block:%s> <time: %f>", bs->label, elapsed);
    }
    return result;
}
