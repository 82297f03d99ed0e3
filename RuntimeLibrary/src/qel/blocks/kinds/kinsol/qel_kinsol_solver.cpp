/* The Newton block solver kind: its private record, creation and deletion,
 * the system function handed to KINSOL and one KINSOL run with the
 * classification of its result. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qel_block_residual.h"
#include "qel_kinsol_solver_impl.h"

/* The residual-norm tolerance in the normal setting: KINSOL's own residual
 * test is kept out of the way, the block's tolerance works on the step. */
static const double kinsol_ftol = 1e-15;

// Ties a block solver to KINSOL. Creation sizes a record of vectors, matrices and work arrays by
// the block's n, hangs it on the block and puts this kind's own linear-solver functions into
// KINSOL's memory. During a run KINSOL calls back into kin_f for residuals and into those
// functions for steps; the callbacks find the block through KINSOL's user data and the record
// through the block. A run sets its tolerances first, then translates KINSOL's ending into 0 or a
// failure flag. The iterate is a view of the block's x, so a result needs no copying.
static int kinsol_create(void** solver, qel_block_solver_t* block_solver) {
    qel_kinsol_solver_t* s = nullptr;
    qel_kinsol_solver_new(&s, block_solver);
    *solver = s;
    /* A failed hand-over of the user data is logged at creation and leaves
     * a usable record; only a missing record stops the block. */
    return s != nullptr ? 0 : -1;
}

// The entries are matched by position, so their order has to follow the declaration of the
// operations type.
const qel_block_solver_kind_ops_t qel_kinsol_kind_ops = {
    "kinsol",
    kinsol_create,
    qel_kinsol_solver_solve,
    qel_kinsol_solver_delete,
    qel_kinsol_completed_integrator_step,
};

long qel_kinsol_iterations(qel_block_solver_t* bs) {
    long nni = 0;
    KINGetNumNonlinSolvIters(qel_kinsol_of(bs)->kin_mem, &nni);
    return nni;
}

// While KINSOL works on its first iteration kin_nni is already 1, which gives 0 completed
// iterations here.
long qel_kinsol_iterations_completed_in_hook(KINMem kin_mem) { return kin_mem->kin_nni - 1; }

// Host levels up to 3 keep KINSOL quiet, 4 gives its level 2, and 5 or more gives 3.
int qel_kinsol_print_level(qel_block_solver_t* bs) {
    int level = qel_block_solver_log_level(bs);
    if (level <= 3) return 0;
    return level == 4 ? 2 : 3;
}

// The buffer has nine bytes: eight letters and the terminator. From the ninth event on, the eighth
// letter is replaced by '?' to show that letters were dropped; the terminator at index 8 stays in
// place.
void qel_kinsol_append_event(qel_kinsol_solver_t* s, char letter) {
    if (s->char_log_length < 8) {
        s->char_log[s->char_log_length++] = letter;
        s->char_log[s->char_log_length] = '\0';
    } else {
        s->char_log[7] = '?';
    }
}

/* ---- creation and deletion ---- */

static void destroy_vector(N_Vector* v) {
    if (*v != nullptr) N_VDestroy(*v);
    *v = nullptr;
}

static void destroy_matrix(SUNMatrix* m) {
    if (*m != nullptr) SUNMatDestroy(*m);
    *m = nullptr;
}

// Also accepts a half-built record: calloc left its members null, and null is skipped or accepted
// by the calls below. kin_y only wraps the block's x, so destroying it leaves x to its owner.
static void free_record(qel_kinsol_solver_t* s) {
    destroy_vector(&s->kin_y);
    destroy_vector(&s->last_residual);
    destroy_vector(&s->kin_y_scale);
    destroy_vector(&s->gradient);
    destroy_vector(&s->work_vector);
    destroy_vector(&s->work_vector2);
    destroy_vector(&s->work_vector3);
    destroy_matrix(&s->JTJ);
    destroy_matrix(&s->J_LU);
    destroy_matrix(&s->J_sing);
    destroy_matrix(&s->J_Dependency);
    free(s->rScale);
    free(s->cScale);
    free(s->lapack_work);
    free(s->lapack_iwork);
    free(s->lapack_ipiv);
    free(s->sundials_permutationwork);
    free(s->dgelss_rwork);
    free(s->singular_values);
    free(s->range_limits);
    free(s->range_limited);
    free(s->jac_compression_groups);
    free(s->jac_compression_group_index);
    qel_kinsol_free_bounds(s);
    qel_kinsol_solver_delete_saved_state(s->saved_state);
    if (s->kin_mem != nullptr) KINFree(&s->kin_mem);
    free(s);
}

// calloc may return null for zero elements, which the checks after allocation would take for
// exhausted memory. A block with n = 0 therefore still gets one element per array.
static size_t count(long k) { return k > 0 ? (size_t)k : 1; }

/* Every vector, matrix and work array, sized by n, so that the Newton
 * iterations allocate nothing. Matrices exist only for n > 0. */
static int allocate_record(qel_kinsol_solver_t* s, qel_block_solver_t* bs) {
    long n = bs->n;
    SUNContext ctx = bs->sunctx;
    // The vector borrows the block's x instead of allocating: what KINSOL writes to its iterate
    // appears in x at once, and x must outlive this record.
    s->kin_y = N_VMake_Serial(n, bs->x, ctx);
    s->kin_y_scale = N_VNew_Serial(n, ctx);
    s->gradient = N_VNew_Serial(n, ctx);
    s->last_residual = N_VNew_Serial(n, ctx);
    s->work_vector = N_VNew_Serial(n, ctx);
    s->work_vector2 = N_VNew_Serial(n, ctx);
    // This one has no data array until a pointer is attached to it, which is why it is left out of
    // the zeroing at the end.
    s->work_vector3 = N_VNewEmpty_Serial(n, ctx);
    if (n > 0) {
        s->JTJ = SUNDenseMatrix(n, n, ctx);
        s->J_LU = SUNDenseMatrix(n, n, ctx);
        s->J_sing = SUNDenseMatrix(n, n, ctx);
        s->J_Dependency = SUNDenseMatrix(n, n, ctx);
        if (s->JTJ == nullptr || s->J_LU == nullptr || s->J_sing == nullptr ||
            s->J_Dependency == nullptr) {
            // Whatever was allocated so far stays in the record; the caller releases it with
            // free_record.
            return -1;
        }
        SUNMatZero(s->JTJ);
        SUNMatZero(s->J_LU);
        SUNMatZero(s->J_sing);
        SUNMatZero(s->J_Dependency);
    }
    s->rScale = (double*)calloc(count(n + 1), sizeof(double));
    s->cScale = (double*)calloc(count(n + 1), sizeof(double));
    s->lapack_work = (double*)calloc(count(4 * (n + 1)), sizeof(double));
    s->lapack_iwork = (int*)calloc(count(n + 2), sizeof(int));
    // The saved-state code copies n + 2 pivots from and to this array, so its length and the one
    // in the saved record must change together.
    s->lapack_ipiv = (int*)calloc(count(n + 2), sizeof(int));
    s->sundials_permutationwork = (sunindextype*)calloc(count(n + 1), sizeof(sunindextype));
    s->dgelss_rwork = (double*)calloc(count(5 * n), sizeof(double));
    s->singular_values = (double*)calloc(count(n), sizeof(double));
    s->range_limits = (double*)calloc(count(n + 1), sizeof(double));
    s->range_limited = (int*)calloc(count(n + 1), sizeof(int));
    s->jac_compression_groups = (int*)calloc(count(n + 1), sizeof(int));
    s->jac_compression_group_index = (int*)calloc(count(n + 1), sizeof(int));
    if (s->kin_y == nullptr || s->kin_y_scale == nullptr || s->gradient == nullptr ||
        s->last_residual == nullptr || s->work_vector == nullptr || s->work_vector2 == nullptr ||
        s->work_vector3 == nullptr || s->rScale == nullptr || s->cScale == nullptr ||
        s->lapack_work == nullptr || s->lapack_iwork == nullptr || s->lapack_ipiv == nullptr ||
        s->sundials_permutationwork == nullptr || s->dgelss_rwork == nullptr ||
        s->singular_values == nullptr || s->range_limits == nullptr ||
        s->range_limited == nullptr || s->jac_compression_groups == nullptr ||
        s->jac_compression_group_index == nullptr) {
        return -1;
    }
    N_VConst(0.0, s->gradient);
    N_VConst(0.0, s->last_residual);
    N_VConst(0.0, s->work_vector);
    N_VConst(0.0, s->work_vector2);
    /* No range limit until the bound tables are built. */
    for (long i = 0; i <= n; i++) s->range_limits[i] = 1.7976931348623157e308;
    return 0;
}

// Until the record is handed to the block, a failure frees everything and returns -1. After that
// point a KINSOL error is reported through qel_kinsol_error_handling and creation goes on.
int qel_kinsol_solver_new(qel_kinsol_solver_t** solver_ptr, qel_block_solver_t* bs) {
    *solver_ptr = nullptr;
    void* mem = KINCreate(bs->sunctx);
    // No record is allocated when KINCreate fails, so a null s covers both failures, and mem tells
    // whether there is KINSOL memory to free.
    qel_kinsol_solver_t* s = mem != nullptr ? (qel_kinsol_solver_t*)calloc(1, sizeof *s) : nullptr;
    if (s == nullptr) {
        if (mem != nullptr) KINFree(&mem);
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        return -1;
    }
    // Stored before the arrays are allocated, so that free_record releases the KINSOL memory too
    // if one of them fails.
    s->kin_mem = mem;
    if (allocate_record(s, bs) != 0) {
        free_record(s);
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        return -1;
    }
    s->has_compression_setup_flag = 0;
    s->kin_jac_update_time = -1;
    s->is_first_newton_solve_flag = 1;
    s->current_nni = 0;
    // Both tolerances are kept in the record because set_tolerances_by_exit_criterion passes them
    // to KINSOL again before a run, in swapped roles for the residual criterion.
    s->kin_ftol = kinsol_ftol;
    s->kin_stol = bs->options->min_tol;
    s->J_is_singular_flag = 0;
    s->equed = 'N';
    s->range_most_limiting = 0;
    s->has_had_bounds_limitations = 0;
    s->max_step_ratio = 1;
    s->char_log_length = 0;
    s->char_log[0] = '\0';
    s->last_bounding_index = -1;
    s->lambda_calc_iter = -1;
    // KINSOL requires positive scales; ones leave the iteration variables unscaled until other
    // values are stored.
    N_VConst(1.0, s->kin_y_scale);

    /* The record is the block's from here on, so that the KINSOL handlers
     * and the creation reports below can reach it. */
    bs->solver = s;
    // kin_y serves as the template from which KINSOL clones its internal vectors, so it must
    // already have the block's length.
    int flag = KINInit(mem, kin_f, s->kin_y);
    if (flag != KIN_SUCCESS) qel_kinsol_error_handling(bs, flag);

    // The hooks are written straight into KINSOL's private record. This has to come after KINInit,
    // which resets the linear-solver members to null.
    KINMem kin_mem = (KINMem)mem;
    /* Our own linear solver: KINSOL calls the set-up whenever its hook is
     * set (the KINSOL generation this was first written for also had a
     * separate flag for that). */
    kin_mem->kin_inexact_ls = SUNFALSE;
    kin_mem->kin_lsetup = qel_kin_lsetup_hook;
    kin_mem->kin_lsolve = qel_kin_lsolve;
    // KINSOL skips these two when they are null. The matrices and work arrays belong to our
    // record, and free_record releases them.
    kin_mem->kin_linit = nullptr;
    kin_mem->kin_lfree = nullptr;

    // kin_f and qel_kinsol_block_of cast this pointer back to the block solver, so nothing else
    // may be set as user data.
    int result = KINSetUserData(mem, bs);
    if (result != KIN_SUCCESS) qel_kinsol_error_handling(bs, result);
    KINSetFuncNormTol(mem, kinsol_ftol);
    KINSetScaledStepTol(mem, bs->options->min_tol);
    KINSetNumMaxIters(mem, bs->options->max_iter);
    KINSetPrintLevel(mem, qel_kinsol_print_level(bs));
    KINSetErrHandlerFn(mem, kin_err, bs);
    KINSetInfoHandlerFn(mem, kin_info, bs);
    // SUNFALSE keeps the set-up call at the start of a run, so that the first step does not rely
    // on an older factorization by default.
    KINSetNoInitSetup(mem, SUNFALSE);

    s->saved_state = qel_kinsol_solver_saved_state_new(bs);
    *solver_ptr = s;
    return result;
}

// Clearing the block's pointer makes a second call do nothing; the block's x is not freed.
void qel_kinsol_solver_delete(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    if (s != nullptr) free_record(s);
    bs->solver = nullptr;
}

/* ---- the system function ---- */

int kin_f(N_Vector yy, N_Vector ff, void* user_data) {
    // The return value steers KINSOL: 0 accepts the residual, a positive value lets it try a
    // shorter step, a negative one ends the run. At the first evaluation of a run a positive value
    // ends it as well, since there is no step to shorten yet.
    qel_block_solver_t* bs = (qel_block_solver_t*)user_data;
    clock_t start = qel_block_solver_start_clock(bs);
    int n = bs->n;
    double* y = NV_DATA_S(yy);
    double* f = NV_DATA_S(ff);
    int result = 0;
    // Counted before the input check, so a rejected iterate counts as an evaluation even though
    // the model is not called.
    bs->nb_fevals++;
    if (qel_check_and_log_illegal_iv_input(bs, y, n) != 0) {
        /* KINSOL stops the run: the iterate itself is unusable. */
        result = -1;
    } else {
        // The residual values are checked only when the model returns 0; after an error code f
        // need not hold usable values.
        int r = bs->F(bs->problem_data, y, f, QEL_BLOCK_MODE_RESIDUAL);
        if (r != 0) {
            qel_log_node_t node = qel_log_enter_fmt(
                bs->log, logWarning, "ErrOutput",
                "<errorCode: %d> returned from function evaluation in <block: %s>", r, bs->label);
            if (qel_block_solver_log_level(bs) >= 3) {
                qel_log_reals(bs->log, node, logWarning, "ivs", y, n);
            }
            qel_log_leave(bs->log, node);
            /* Recoverable: KINSOL shortens the step. */
            result = 1;
        } else if (qel_check_and_log_illegal_residual_output(bs, f, y,
                                                             bs->residual_heuristic_nominal, n)) {
            result = 1;
        }
    }
    bs->func_eval_time += qel_block_solver_elapsed_time(bs, start);
    return result;
}

/* ---- one KINSOL run ---- */

static void set_tolerances_by_exit_criterion(qel_block_solver_t* bs) {
    // Makes one test decisive by giving the other the tiny tolerance. With kin_stol = 1e-6 and
    // kin_ftol = 1e-15, a step criterion tests the step against 1e-6 and the residual against
    // 1e-15; the residual criterion swaps the two numbers.
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    switch (bs->options->solver_exit_criterion_mode) {
        case qel_exit_criterion_step_residual:
        case qel_exit_criterion_step:
            KINSetFuncNormTol(s->kin_mem, s->kin_ftol);
            KINSetScaledStepTol(s->kin_mem, s->kin_stol);
            break;
        case qel_exit_criterion_residual:
            KINSetFuncNormTol(s->kin_mem, s->kin_stol);
            KINSetScaledStepTol(s->kin_mem, s->kin_ftol);
            break;
        default: /* hybrid: the tolerances in force stay */
            break;
    }
}

/* The initial iterate already solves the block: the iteration report and
 * the progress line that KINSOL itself does not produce in this case. */
static void report_initial_guess_ok(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    int n = bs->n;
    const double* fval = NV_DATA_S(kin_mem->kin_fval);
    const double* fscale = NV_DATA_S(bs->f_scale);
    double largest = 0;
    int index = 0;
    // Finds the largest scaled residual and its index. Values 3e-9 and 1e-9 with scales 1 and 10
    // give 3e-9 and 1e-8, so index 1 is recorded. On a tie the lower index stays.
    for (int i = 0; i < n; i++) {
        double v = fabs(fscale[i] * fval[i]);
        if (i == 0 || v > largest) {
            largest = v;
            index = i;
        }
    }
    s->last_max_residual = largest;
    s->last_max_residual_index = index;
    // The weighted 2-norm over all residuals, unlike the largest single entry above. It goes to
    // both the record and KINSOL's member, so the two agree.
    double fnorm = N_VWL2Norm(kin_mem->kin_fval, bs->f_scale);
    s->last_fnorm = fnorm;
    kin_mem->kin_fnorm = fnorm;
    long nni = 0;
    long nfe = 0;
    KINGetNumNonlinSolvIters(s->kin_mem, &nni);
    KINGetNumFuncEvals(s->kin_mem, &nfe);
    // Two 20-character counts and a 26-character norm make 92 characters with the fixed text,
    // which fits.
    char message[128];
    snprintf(message, sizeof message, "nni = %4ld   nfe = %6ld   fnorm = %26.16g", nni, nfe, fnorm);
    // Sent through the same handler that KINSOL's own messages take, in the name of its
    // initialization function.
    kin_info("", "KINSolInit", message, bs);
    qel_kinsol_print_progress(bs, 2, KIN_INITIAL_GUESS_OK);
}

/* Small-step and line-search endings are judged on the scaled residual:
 * 0 when the run is accepted after all, else the flag. */
static int classify_stalled_run(qel_block_solver_t* bs, int flag) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    int criterion = bs->options->solver_exit_criterion_mode;
    double m = 0;
    // The norm is computed from KINSOL's latest residual with the block's current scaling.
    qel_scaled_vector_norm(NV_DATA_S(kin_mem->kin_fval), NV_DATA_S(bs->f_scale), bs->n, 0, &m);
    int result;
    // A small scaled residual excuses a stalled run. Under the combined step and residual
    // criterion it does so only if the step test ended the run, because a line-search failure says
    // nothing about the step tolerance. With kin_stol = 1e-6 and m = 1e-7, KIN_LINESEARCH_NONCONV
    // is kept as a failure there but becomes 0 under the other criteria.
    if (m <= s->kin_stol &&
        (criterion != qel_exit_criterion_step_residual || flag == KIN_STEP_LT_STPTOL)) {
        // The pure step criterion accepts a small step whatever the residual: m = 1e-3 still gives
        // 0.
        result = 0;
    } else if (criterion == qel_exit_criterion_step && flag == KIN_STEP_LT_STPTOL) {
        result = 0;
    } else {
        if (flag == KIN_STEP_LT_STPTOL) {
            qel_kinsol_small_step_nonconv_info_message(bs);
        } else if (flag == KIN_LINESEARCH_NONCONV) {
            qel_kinsol_linesearch_error_message(
                bs,
                "The line search algorithm was unable to find an iterate sufficiently distinct "
                "from the current iterate.");
        } else {
            // Only KIN_LINESEARCH_BCFAIL is left here, as the caller passes just three flags.
            long fails = 0;
            KINGetNumBetaCondFails(s->kin_mem, &fails);
            char message[160];
            snprintf(message, sizeof message,
                     "The line search algorithm was unable to to satisfy the beta-condition for "
                     "%ld iterations.",
                     fails);
            qel_kinsol_linesearch_error_message(bs, message);
        }
        result = flag;
    }
    // Reported for accepted runs too, not only for failures.
    if (bs->options->check_jac_cond_flag) qel_kinsol_report_scaled_jacobian_condition(bs);
    return result;
}

// KINSOL's flags for a good initial guess and for a small step are positive, so they are
// translated here before callers, who take any nonzero value as failure, see them.
int qel_kinsol_invoke_kinsol(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    set_tolerances_by_exit_criterion(bs);
    qel_log_node_t node = {0};
    qel_kinsol_solver_print_solve_start(bs, &node);

    // The last iterate is left in the block's x even when the run fails, because kin_y is a view
    // of it.
    int flag = KINSol(s->kin_mem, s->kin_y, KIN_LINESEARCH, s->kin_y_scale, bs->f_scale);
    int result;
    if (flag == KIN_INITIAL_GUESS_OK) {
        report_initial_guess_ok(bs);
        result = 0;
    } else {
        qel_kinsol_print_progress(bs, 1, flag);
        if (flag == KIN_STEP_LT_STPTOL || flag == KIN_LINESEARCH_NONCONV ||
            flag == KIN_LINESEARCH_BCFAIL) {
            result = classify_stalled_run(bs, flag);
        } else {
            /* Success, or a failure KINSOL reported through its error
             * handler. */
            result = flag;
        }
    }
    // Closes the log node opened before the run and reports the classified result, not KINSOL's
    // raw flag.
    qel_kinsol_solver_print_solve_end(bs, node, result);
    return result;
}
