/* What the Newton block solver reports: the progress table with one line
 * per iteration, the iteration reports built from KINSOL's info messages,
 * KINSOL's error messages, the bracket around each KINSOL run, the
 * condition of the Jacobian and the failure reports listing residuals and
 * iteration variables. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qel_kinsol_solver_impl.h"
#include "qel_lapack.h"

// Spacing of doubles at 1.0 (2^-52), the threshold for the conditioning test in
// qel_kinsol_log_jacobian_cond_nbr.
static const double epsilon = 2.220446049250313e-16;
static const char source_name[] = "qel_kinsol_solver";

static int log_level(qel_block_solver_t* bs) { return qel_block_solver_log_level(bs); }

// Returns string literals, with "UNKNOWN" for an unlisted flag, so the result can go straight to a
// %s placeholder and must not be freed.
const char* qel_kinsol_flag_to_name(int flag) {
    switch (flag) {
        case KIN_SUCCESS: return "KIN_SUCCESS";
        case KIN_INITIAL_GUESS_OK: return "KIN_INITIAL_GUESS_OK";
        case KIN_STEP_LT_STPTOL: return "KIN_STEP_LT_STPTOL";
        case KIN_WARNING: return "KIN_WARNING";
        case KIN_MEM_NULL: return "KIN_MEM_NULL";
        case KIN_ILL_INPUT: return "KIN_ILL_INPUT";
        case KIN_NO_MALLOC: return "KIN_NO_MALLOC";
        case KIN_MEM_FAIL: return "KIN_MEM_FAIL";
        case KIN_LINESEARCH_NONCONV: return "KIN_LINESEARCH_NONCONV";
        case KIN_MAXITER_REACHED: return "KIN_MAXITER_REACHED";
        case KIN_MXNEWT_5X_EXCEEDED: return "KIN_MXNEWT_5X_EXCEEDED";
        case KIN_LINESEARCH_BCFAIL: return "KIN_LINESEARCH_BCFAIL";
        case KIN_LINSOLV_NO_RECOVERY: return "KIN_LINSOLV_NO_RECOVERY";
        case KIN_LINIT_FAIL: return "KIN_LINIT_FAIL";
        case KIN_LSETUP_FAIL: return "KIN_LSETUP_FAIL";
        case KIN_LSOLVE_FAIL: return "KIN_LSOLVE_FAIL";
        case KIN_SYSFUNC_FAIL: return "KIN_SYSFUNC_FAIL";
        case KIN_FIRST_SYSFUNC_ERR: return "KIN_FIRST_SYSFUNC_ERR";
        case KIN_REPTD_SYSFUNC_ERR: return "KIN_REPTD_SYSFUNC_ERR";
        default: return "UNKNOWN";
    }
}

// qsort comparator for descending order: the larger norm returns -1 and moves to the front, so
// norms 2 and 5 end up as 5, 2. Equal norms return 0, and qsort leaves their relative order
// unspecified.
int compare_temp_type_t(const void* a, const void* b) {
    double x = ((const temp_type_t*)a)->norm;
    double y = ((const temp_type_t*)b)->norm;
    if (x < y) return 1;
    if (x > y) return -1;
    return 0;
}

// Zero is KIN_SUCCESS and stays silent. Every other flag is logged as an error, including positive
// ones such as KIN_INITIAL_GUESS_OK.
void qel_kinsol_error_handling(qel_block_solver_t* bs, int flag) {
    if (flag == 0) return;
    qel_log_node(bs->log, logError, "KinsolError", "KINSOL returned with <kinsol_flag: %s>",
                 qel_kinsol_flag_to_name(flag));
}

/* ---- progress table ---- */

void qel_kinsol_print_progress(qel_block_solver_t* bs, int residual_only, int flag) {
    if (log_level(bs) < 4) return;
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    long c = qel_kinsol_iterations(bs);
    // The header goes out while the iteration count is still 0. Mode 2 suppresses it, although
    // that mode can still print a row below.
    if (c == 0 && residual_only != 2) {
        qel_log_node(bs->log, logInfo, "Progress", "<source:%s><message:%s><isheader:%d>",
                     source_name,
                     "iter       res_norm      max_res: ind   nlb  nab   lambda_max: ind      "
                     "lambda",
                     1);
    }
    // Modes 1 and 2 number the row one past the iteration count, so a count of 3 prints as 4.
    // After KIN_LINESEARCH_BCFAIL the count is used as it stands.
    if ((residual_only == 1 || residual_only == 2) && flag != KIN_LINESEARCH_BCFAIL) c += 1;
    // At count 0 a full report ends here with just the header written. The markers in char_log are
    // kept for the next row that is printed.
    if (c < 1) return;
    char line[160];
    // The residual index is stored from zero and printed from one. snprintf returns the length the
    // full text would have had, which the check before the append relies on.
    int length = snprintf(line, sizeof line, "%4d%-4s%11.4e % 11.4e:%4d", (int)c, s->char_log,
                          s->last_fnorm, s->last_max_residual, s->last_max_residual_index + 1);
    // The markers have now been copied into the row. Emptying the buffer keeps them from showing
    // up again in the next one.
    s->char_log_length = 0;
    s->char_log[0] = '\0';
    // The bound and lambda columns belong to full reports. The length test rules out a failed or
    // truncated snprintf; without it, rest could point past the buffer and the subtraction for
    // room would wrap around.
    if (residual_only == 0 && length > 0 && length < (int)sizeof line) {
        char* rest = line + length;
        size_t room = sizeof line - (size_t)length;
        // A negative bounding index means there is no variable to name, so blanks fill that column
        // and lambda stays aligned.
        if (s->last_bounding_index < 0) {
            snprintf(rest, room, "  %4d %4d  %11.4e       %11.4e", s->last_num_limiting_bounds,
                     s->last_num_active_bounds, s->lambda_max, s->lambda);
        } else {
            // The "r" after the index marks a step limited most by a range rather than by a bound.
            // It takes the place of one blank, so both formats have the same width.
            snprintf(rest, room,
                     s->range_most_limiting ? "  %4d %4d  %11.4e:%4dr %11.4e"
                                            : "  %4d %4d  %11.4e:%4d  %11.4e",
                     s->last_num_limiting_bounds, s->last_num_active_bounds, s->lambda_max,
                     s->last_bounding_index + 1, s->lambda);
        }
    }
    qel_log_node(bs->log, logInfo, "Progress", "<source:%s><block:%s><message:%s>", source_name,
                 bs->label, line);
}

/* ---- KINSOL's handlers ---- */

/* The largest scaled residual (first index wins ties), with its sign. */
static int largest_scaled_residual(qel_block_solver_t* bs, double* value) {
    KINMem kin_mem = qel_kinsol_mem(bs);
    const double* fval = NV_DATA_S(kin_mem->kin_fval);
    const double* f = NV_DATA_S(bs->f_scale);
    int index = 0;
    // Starts at 1 because index 0 is the initial candidate. Scaled residuals -3, 2, 3 give index 0
    // and value -3, since the comparison is strict. With n = 0 the loop is skipped and the result
    // is index 0 with value 0.
    for (int i = 1; i < bs->n; i++) {
        if (fabs(f[i] * fval[i]) > fabs(f[index] * fval[index])) index = i;
    }
    *value = bs->n > 0 ? f[index] * fval[index] : 0;
    return index;
}

// Reports one iteration from KINSOL's internal memory and then stores the residual figures for the
// next report. The order matters: lambda must be stored before the progress row is printed, and
// the old norm must be compared before it is overwritten. Called from kin_info, which has already
// checked for log level 4.
static void iteration_report(qel_block_solver_t* bs, qel_log_node_t node) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    int n = bs->n;
    int level = log_level(bs);
    long c = qel_kinsol_iterations(bs);
    // Nonzero if a KINStop message has arrived since the last report. Without one, step and lambda
    // are reported as zero.
    int progress = s->iterationProgressFlag;
    if (level >= 5 && c > 0) {
        if (progress) {
            qel_log_reals(bs->log, node, logInfo, "actual_step", NV_DATA_S(kin_mem->kin_pp), n);
        } else {
            // Writes n explicit zeros, so that the vector has the same length as a real step and
            // readers of the log can match entries to variables.
            qel_log_node_t vector = qel_log_enter_vector_(bs->log, node, logInfo, "actual_step");
            for (int i = 0; i < n; i++) qel_log_real_(bs->log, 0.0);
            qel_log_leave(bs->log, vector);
        }
    }
    qel_log_fmt(bs->log, node, logInfo, "<iteration_index:%I>", (int)c);
    qel_log_fmt(bs->log, node, logInfo, "<scaled_step_norm:%E>",
                progress ? N_VWL2Norm(kin_mem->kin_pp, kin_mem->kin_uscale) : 0.0);

    double lambda = 0;
    double lambda_max = 0;
    // Both factors stay 0 at the initial point, or when no positive norm of the iterate has been
    // stored.
    if (c > 0 && s->last_xnorm > 0) {
        lambda_max = s->max_step_ratio;
        if (progress) {
            // Lambda is the ratio of KINSOL's current sJpnorm to the stored one, with 1 standing
            // in where the stored one is zero. Active bounds multiply it by lambda_max: a ratio of
            // 1/4 = 0.25 with lambda_max 0.5 gives 0.125.
            lambda = s->sJpnorm == 0 ? 1 : kin_mem->kin_sJpnorm / s->sJpnorm;
            if (s->last_num_active_bounds > 0) lambda *= lambda_max;
        }
    }
    // qel_kinsol_print_progress reads both values from the solver struct, so they have to be
    // stored before the call.
    s->lambda = lambda;
    s->lambda_max = lambda_max;
    // Printed before last_fnorm and the largest residual are replaced below, so the row carries
    // the values stored earlier.
    qel_kinsol_print_progress(bs, 0, 0);
    if (c > 0) {
        qel_log_fmt(bs->log, node, logInfo, "<lambda_max:%E>", lambda_max);
        qel_log_fmt(bs->log, node, logInfo, "<lambda:%E>", lambda);
    }
    qel_log_reals(bs->log, node, logInfo, "ivs", NV_DATA_S(kin_mem->kin_uu), n);

    // Residuals are reported for the initial point and after progress. Otherwise the stored norm,
    // largest residual and index stay as they were.
    if (progress || c == 0) {
        double fnorm = 0;
        KINGetFuncNorm(s->kin_mem, &fnorm);
        qel_log_fmt(bs->log, node, logInfo, "<scaled_residual_norm:%E>", fnorm);
        const double* fval = NV_DATA_S(kin_mem->kin_fval);
        const double* f = NV_DATA_S(bs->f_scale);
        if (level >= 5) {
            // work_vector serves as scratch space here, and its previous contents are lost at log
            // level 5 and above.
            double* scaled = NV_DATA_S(s->work_vector);
            for (int i = 0; i < n; i++) scaled[i] = f[i] * fval[i];
            qel_log_reals(bs->log, node, logInfo, "scaled_residuals", scaled, n);
        }
        double largest = 0;
        int index = largest_scaled_residual(bs, &largest);
        // An empty block has no residual for the index 0 returned above to refer to.
        if (n >= 1) {
            qel_log_fmt(bs->log, node, logInfo, "<max_scaled_residual_value:%E>", largest);
            // This index counts from zero, while the progress table adds one: index 4 here appears
            // as 5 there.
            qel_log_fmt(bs->log, node, logInfo, "<max_scaled_residual_index:%I>", index);
        }
        // The warning needs an earlier norm to compare with, hence c > 0. The norms are KINSOL's
        // scaled ones, whereas the list below compares the entries of last_residual and fval
        // directly, without applying f_scale.
        if (fnorm > s->last_fnorm && c > 0) {
            const double* previous = NV_DATA_S(s->last_residual);
            qel_log_node_t warning = qel_log_enter_fmt(
                bs->log, logWarning, "ResidualIncreaseAfterLineSearch",
                "The residual L2 norm has increased, from <norm_old: %E> to <norm_new: %E>",
                s->last_fnorm, fnorm);
            qel_log_node_t vector = qel_log_enter_index_vector_(bs->log, warning, logWarning,
                                                                "increased_residuals", 'R');
            for (int i = 0; i < n; i++) {
                if (fabs(previous[i]) < fabs(fval[i])) qel_log_int_(bs->log, i);
            }
            qel_log_leave(bs->log, vector);
            qel_log_leave(bs->log, warning);
        }
        // Stored last, because the comparison above and the progress row both needed the old
        // values.
        s->last_fnorm = fnorm;
        s->last_max_residual = largest;
        s->last_max_residual_index = index;
    }
    // Consumes the flag, so the next report counts as progress only after another KINStop message.
    s->iterationProgressFlag = 0;
}

// KINSOL's info handler; data is the block. It works as a small state machine over the message
// stream: a KINStop message sets the progress flag, and a later message starting with "nni" from
// KINSolInit or KINSol triggers the iteration report that reads and clears it. Matching is by
// function name and message prefix, so it depends on KINSOL's wording.
void kin_info(const char* module, const char* function, char* msg, void* data) {
    (void)module;
    qel_block_solver_t* bs = (qel_block_solver_t*)data;
    // Below level 4 nothing after this runs, so neither the progress flag nor the stored residual
    // figures are updated from here.
    if (log_level(bs) < 4) return;
    clock_t start = qel_block_solver_start_clock(bs);
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    qel_log_node_t node = qel_log_enter_fmt(bs->log, logInfo, "KinsolInfo",
                                            "<calling_function:%s>", function);
    qel_log_fmt(bs->log, node, logInfo, "<message:%s>", msg);
    if (strcmp(function, "KINStop") == 0) s->iterationProgressFlag = 1;
    if ((strcmp(function, "KINSolInit") == 0 || strcmp(function, "KINSol") == 0) &&
        strncmp(msg, "nni", 3) == 0) {
        iteration_report(bs, node);
    }
    qel_log_leave(bs->log, node);
    // Time spent on reporting is added up separately. It covers the iteration report too, since
    // the clock starts before the node is opened.
    bs->logging_time += qel_block_solver_elapsed_time(bs, start);
}

// KINSOL's error handler; data is the block. Unlike kin_info it does not check the log level
// itself.
void kin_err(int error_code, const char* module, const char* function, char* msg, void* data) {
    (void)module;
    qel_block_solver_t* bs = (qel_block_solver_t*)data;
    /* Blocks handed to the Brent solver, and the line-search failures that
     * have reports of their own. */
    if (bs->n == 1 && bs->options->use_Brent_in_1d_flag) return;
    if (error_code == KIN_LINESEARCH_NONCONV || error_code == KIN_LINESEARCH_BCFAIL) return;
    clock_t start = qel_block_solver_start_clock(bs);
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    // KINSOL uses negative codes for errors and positive ones for warnings. A negative code is
    // logged as an error only when bs->init is nonzero; otherwise it is a warning.
    qel_log_category_t category = error_code < 0 && bs->init ? logError : logWarning;
    // Zero defaults give the message defined numbers even if a query below fails and leaves its
    // output untouched.
    double fnorm = 0;
    double step = 0;
    KINGetFuncNorm(s->kin_mem, &fnorm);
    KINGetStepLength(s->kin_mem, &step);
    qel_log_node_t node = qel_log_enter_fmt(
        bs->log, category, "KinsolError",
        "Error occured in <function: %s> at <t: %f> when solving <block: %s>", function,
        bs->cur_time, bs->label);
    qel_log_fmt(bs->log, node, category, "<msg: %s>", msg);
    qel_log_fmt(bs->log, node, category, "<functionL2Norm: %g, scaledStepLength: %g, tolerance: %g>",
                fnorm, step, s->kin_stol);
    qel_log_leave(bs->log, node);
    // Runs once the error node is closed. It overwrites J_scale with LU factors, so the scaled
    // Jacobian cannot be read from there afterwards.
    if (bs->options->check_jac_cond_flag) qel_kinsol_report_scaled_jacobian_condition(bs);
    bs->logging_time += qel_block_solver_elapsed_time(bs, start);
}

/* ---- bracket of a run ---- */

void qel_kinsol_solver_print_solve_start(qel_block_solver_t* bs, qel_log_node_t* node) {
    int level = log_level(bs);
    // Below level 4 *node is left unset. qel_kinsol_solver_print_solve_end makes the same test
    // before using the node, so the log level must not change between the two calls.
    if (level < 4) return;
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    *node = qel_log_enter_fmt(bs->log, logInfo, "NewtonSolve", "Newton solver invoked for <block:%s>",
                              bs->label);
    if (level >= 5) {
        qel_log_vrefs(bs->log, *node, logInfo, "variables", 'r', bs->value_references, n);
        qel_log_reals(bs->log, *node, logInfo, "max", bs->max, n);
        qel_log_reals(bs->log, *node, logInfo, "min", bs->min, n);
        qel_log_reals(bs->log, *node, logInfo, "nominal", bs->nominal, n);
        qel_log_reals(bs->log, *node, logInfo, "initial_guess", bs->x, n);
        qel_log_reals(bs->log, *node, logInfo, "ranges", s->range_limits, n);
    }
}

// Closes the node opened by qel_kinsol_solver_print_solve_start, and must therefore be called once
// for each start.
void qel_kinsol_solver_print_solve_end(qel_block_solver_t* bs, qel_log_node_t node, int flag) {
    if (log_level(bs) < 4) return;
    qel_log_fmt(bs->log, node, logInfo, "Newton solver finished with <kinsol_exit_flag:%s>",
                qel_kinsol_flag_to_name(flag));
    qel_log_leave(bs->log, node);
}

/* ---- condition of the scaled Jacobian ---- */

void qel_kinsol_log_jacobian_cond_nbr(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    if (n <= 0) return;
    double* A = SM_DATA_D(bs->J_scale);
    int info = 0;
    // Factorizes in place: J_scale holds the LU factors afterwards and lapack_iwork the pivots.
    dgetrf_(&n, &n, A, &n, s->lapack_iwork, &info);
    // A positive info means an exactly zero pivot. The matrix is singular, so there is no inverse
    // whose norm could be estimated.
    if (info > 0) {
        qel_log_node(bs->log, logWarning, "SingularJacobian",
                     "Singular Jacobian detected when checking condition number in <block:%s>. "
                     "Solver may fail to converge.",
                     bs->label);
        return;
    }
    // dgecon_ divides by the matrix norm it is given. Passing 1 makes r the reciprocal of the
    // estimated infinity norm of the inverse alone: for diag(2, 0.001) the inverse has norm 1000
    // and r is 0.001.
    double one = 1;
    double r = 0;
    // The pivots in lapack_iwork may be overwritten, since dgecon_ does not need them. It does
    // need 4n doubles in lapack_work. The final 1 is the length of the "I" string, as Fortran
    // expects.
    dgecon_("I", &n, A, &n, &one, &r, s->lapack_work, s->lapack_iwork, &info, 1);
    // The tolerance sets how small r may get. With kin_stol 1e-6, r = 1e-11 gives 1e-17 and a
    // warning, while r = 1e-9 gives 1e-15 and just the informational message.
    if (s->kin_stol * r < epsilon) {
        qel_log_node_t node = qel_log_enter_fmt(
            bs->log, logWarning, "IllConditionedJacobian",
            "<JacobianInverseConditionEstimate:%E> Solver may fail to converge in <block: %s>.", r,
            bs->label);
        if (log_level(bs) >= 4) qel_log_reals(bs->log, node, logWarning, "ivs", bs->x, n);
        qel_log_leave(bs->log, node);
    } else {
        qel_log_node(bs->log, logInfo, "JacobianCondition", "<JacobianInverseConditionEstimate:%E>",
                     r);
    }
}

// Builds the scaled Jacobian in J_scale and has its condition logged. Working on a copy leaves
// bs->J intact, because the factorization destroys its input.
void qel_kinsol_report_scaled_jacobian_condition(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    if (n <= 0) return;
    const double* J = SM_DATA_D(bs->J);
    double* J_scale = SM_DATA_D(bs->J_scale);
    if (bs->options->residual_equation_scaling_mode == qel_residual_scaling_none) {
        SUNMatCopy(bs->J, bs->J_scale);
    } else {
        const double* f = NV_DATA_S(bs->f_scale);
        for (int j = 0; j < n; j++) {
            // Each column is scaled by the variable's magnitude: nominal 2 and x = -5 give 5. The
            // floor kin_stol keeps a column from being wiped out when both nominal and x are zero.
            double column_scale = fmax(fmax(fabs(bs->nominal[j]), fabs(bs->x[j])), s->kin_stol);
            for (int i = 0; i < n; i++) {
                // Storage is column by column, so entry (i, j) sits at j * n + i. The cast makes
                // the product size_t, which avoids int overflow for large blocks.
                J_scale[(size_t)j * n + i] = J[(size_t)j * n + i] * column_scale * f[i];
            }
        }
    }
    qel_kinsol_log_jacobian_cond_nbr(bs);
}

/* ---- zero columns and rows ---- */

void qel_kinsol_zero_column_jacobian_logging(qel_block_solver_t* bs) {
    int n = bs->n;
    for (int j = 0; j < n; j++) {
        if (!qel_kinsol_is_zero_column(SM_COLUMN_D(bs->J, j), n)) continue;
        qel_log_node_t node = qel_log_enter_fmt(
            bs->log, logError, "ZeroColumnJacobian",
            "<column: %d> is zero, meaning the partial derivative of all residuals is zero with "
            "respect to",
            j + 1);
        // The message counts columns from one, but the variable is looked up with the zero-based
        // j.
        qel_log_vrefs(bs->log, node, logError, "iv:", 'r', &bs->value_references[j], 1);
        qel_log_leave(bs->log, node);
    }
}

void qel_kinsol_zero_row_jacobian_logging(qel_block_solver_t* bs) {
    int n = bs->n;
    const double* J = qel_kinsol_mat(bs->J);
    for (int i = 0; i < n; i++) {
        int zero = 1;
        // Walks along row i with a stride of n and stops at the first nonzero entry. A NaN does
        // not compare equal to zero, so a row containing one is not reported.
        for (int j = 0; j < n && zero; j++) zero = J[(size_t)j * n + i] == 0;
        if (!zero) continue;
        // The row is counted from one and the residual from zero: the third row is reported as row
        // 3, residual 2.
        qel_log_node(bs->log, logError, "ZeroRowJacobian",
                     "<row: %d> is zero, meaning the partial derivative of <residual: %d> with "
                     "respect to all iteration variables is zero",
                     i + 1, i);
    }
}

/* ---- failure reports ---- */

/* Residuals and iteration variables; for large blocks the ten largest
 * residuals and the variables of the same indices. */
static void log_listing(qel_block_solver_t* bs, qel_log_node_t node, qel_log_category_t category) {
    KINMem kin_mem = qel_kinsol_mem(bs);
    int n = bs->n;
    const double* fval = NV_DATA_S(kin_mem->kin_fval);
    const double* f = NV_DATA_S(bs->f_scale);
    const int shown_max = 10;
    /* The log's format language reads only the values between angle
     * brackets; these lines are plain text made here. */
    char line[160];
    temp_type_t* order = nullptr;
    int shown = n;
    // Up to ten entries are listed in their natural order. With n = 12 the sorted order picks ten
    // and two are left out. If the allocation fails, order stays null and the full list is printed
    // instead.
    if (n > shown_max) {
        order = (temp_type_t*)malloc(sizeof(temp_type_t) * (size_t)n);
        if (order != nullptr) {
            for (int i = 0; i < n; i++) {
                // Sorts by magnitude and keeps the original index, since the sort moves the
                // entries while both listings need the index to find value and name.
                order[i].norm = fabs(f[i] * fval[i]);
                order[i].index = i;
            }
            qsort(order, (size_t)n, sizeof(temp_type_t), compare_temp_type_t);
            shown = shown_max;
            snprintf(line, sizeof line,
                     "Suppressing output due to large amount of residual equations, displaying "
                     "%d out of %d (residuals with the largest absolute value)",
                     shown_max, n);
            qel_log_fmt(bs->log, node, category, line);
        }
    }
    qel_log_fmt(bs->log, node, category, "Residuals:");
    for (int k = 0; k < shown; k++) {
        // Translates the position in the listing to a block index; without a sorted order the two
        // are the same.
        int i = order != nullptr ? order[k].index : k;
        snprintf(line, sizeof line, "%d: %e", i, f[i] * fval[i]);
        qel_log_fmt(bs->log, node, category, line);
    }
    qel_log_fmt(bs->log, node, category, "Iteration variables:");
    for (int k = 0; k < shown; k++) {
        int j = order != nullptr ? order[k].index : k;
        snprintf(line, sizeof line, "%d: value=%e", j, bs->x[j]);
        qel_log_fmt(bs->log, node, category, line);
        qel_log_vrefs(bs->log, node, category, "name", 'r', &bs->value_references[j], 1);
    }
    // order is null for small blocks or after a failed allocation, and free accepts that.
    free(order);
}

// Figures shared by the two failure reports, gathered before either opens its log node.
struct failure_numbers {
    double condition;
    double fnorm;
    double step;
    long iterations;
};

// The function has the same name as the struct, so the type has to be written with the struct
// keyword.
static struct failure_numbers failure_numbers(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    struct failure_numbers numbers;
    numbers.condition = qel_calculate_jacobian_condition_number(bs);
    // Defaults in case KINSOL's queries fail without writing a result.
    numbers.fnorm = 0;
    numbers.step = 0;
    KINGetFuncNorm(s->kin_mem, &numbers.fnorm);
    KINGetStepLength(s->kin_mem, &numbers.step);
    numbers.iterations = qel_kinsol_iterations(bs);
    return numbers;
}

/* The active bounds of one kind: their variables and their values. */
static void log_active_bounds(qel_block_solver_t* bs, qel_log_node_t node, int kind) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int any = 0;
    for (int k = 0; k < s->num_bounds; k++) {
        if (s->bound_kind[k] == kind && s->bound_limiting[k] == 2) any = 1;
    }
    // Checked in a pass of its own, so that no empty vectors are logged when no bound of this kind
    // is active.
    if (!any) return;
    qel_log_node_t vector = qel_log_enter_vector_(bs->log, node, logError,
                                                  kind == 1 ? "variables_at_max" : "variables_at_min");
    for (int k = 0; k < s->num_bounds; k++) {
        if (s->bound_kind[k] == kind && s->bound_limiting[k] == 2) {
            qel_log_vref_(bs->log, 'r', bs->value_references[s->bound_vindex[k]]);
        }
    }
    qel_log_leave(bs->log, vector);
    vector = qel_log_enter_vector_(bs->log, node, logError,
                                   kind == 1 ? "variables_max_limits" : "variables_min_limits");
    // Uses the same filter and order as the loop over variables, so the entry at a given position
    // in one vector belongs to the same position in the other. The two conditions must be kept
    // alike.
    for (int k = 0; k < s->num_bounds; k++) {
        if (s->bound_kind[k] == kind && s->bound_limiting[k] == 2) {
            qel_log_real_(bs->log, s->bounds[k]);
        }
    }
    qel_log_leave(bs->log, vector);
}

// Full report for a failed line search, for which kin_err stays silent. message is the explanation
// supplied by the caller and is logged as an argument, not as a format.
void qel_kinsol_linesearch_error_message(qel_block_solver_t* bs, const char* message) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    struct failure_numbers numbers = failure_numbers(bs);
    qel_log_t* log = bs->log;
    qel_log_node_t node = qel_log_enter_fmt(
        log, logError, "NonlinearBlockConvergenceError",
        "Failed to find a solution for nonlinear <block: %s> at <time: %f>.", bs->label,
        bs->cur_time);
    qel_log_fmt(log, node, logError,
                "Could not compute next set of values for the iteration variables that would get "
                "us closer to a solution.");
    if (s->has_active_bounds) {
        qel_log_fmt(log, node, logError,
                    "Possible reason: Boundary conditions (max or min values) for the following "
                    "variables limited the Newton step:");
        log_active_bounds(bs, node, 1);
        log_active_bounds(bs, node, -1);
    }
    qel_log_fmt(log, node, logError, "The <function: %s> outputs:", "KINSol");
    qel_log_fmt(log, node, logError, "<msg: %s>", message);
    qel_log_fmt(log, node, logError, "<functionL2Norm: %g, scaledStepLength: %g, tolerance: %g>",
                numbers.fnorm, numbers.step, s->kin_stol);
    qel_log_fmt(log, node, logError, "<conditionNumber: %g>", numbers.condition);
    // The search for zero rows and columns can name the variable or residual behind a singularity,
    // so it is run only when the Jacobian was flagged singular. Its messages are written while
    // this node is still open.
    if (s->J_is_singular_flag) {
        qel_kinsol_zero_column_jacobian_logging(bs);
        qel_kinsol_zero_row_jacobian_logging(bs);
    }
    log_listing(bs, node, logError);
    qel_log_fmt(log, node, logError, "Number of iterations in nonlinear <solver: %d>",
                (int)numbers.iterations);
    qel_log_leave(log, node);
}

// Report for a run that stopped because the step became small while the residual norm was still
// too large.
void qel_kinsol_small_step_nonconv_info_message(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    struct failure_numbers numbers = failure_numbers(bs);
    qel_log_t* log = bs->log;
    // It counts as an error only when the exit criterion demands both step and residual; under the
    // other modes the outcome is logged as information.
    qel_log_category_t category =
        bs->options->solver_exit_criterion_mode != qel_exit_criterion_step_residual ? logInfo
                                                                                     : logError;
    qel_log_node_t node = qel_log_enter_fmt(
        log, category, "NonlinearBlockConvergenceError",
        "Failed to find a solution for nonlinear <block: %s> at <time: %f>.", bs->label,
        bs->cur_time);
    qel_log_fmt(log, node, category,
                "The convergence criterion for step length (norm) is satisfied, but the residual "
                "norm is still above the tolerance limit.");
    qel_log_fmt(log, node, category, "Error occured in <function: %s> with", "KINSol");
    qel_log_fmt(log, node, category, "<functionL2Norm: %g, scaledStepLength: %g, tolerance: %g>",
                numbers.fnorm, numbers.step, s->kin_stol);
    qel_log_fmt(log, node, logError, "<conditionNumber: %g>", numbers.condition);
    if (s->J_is_singular_flag) {
        qel_kinsol_zero_column_jacobian_logging(bs);
        qel_kinsol_zero_row_jacobian_logging(bs);
    }
    log_listing(bs, node, category);
    // Both wordings take the same two arguments in the same order, so a change to one format has
    // to be matched in the other.
    qel_log_fmt(log, node, category,
                bs->n <= 10 ? "Number of iterations in nonlinear solver <nniters: %d> in <block: %s>"
                            : "Number of iterations in nonlinear solver is <nniters: %d> in "
                              "<block: %s>",
                (int)numbers.iterations, bs->label);
    qel_log_leave(log, node);
}
