/* The linear step of the Newton block solver: the solve hook KINSOL calls
 * once per iteration (Jacobian updates between evaluations, residual
 * rescaling, the Newton, steepest-descent, regularized or minimum-norm
 * step, the step limitation and the two scalars of KINSOL's line search),
 * the factorization with equilibration and singular-Jacobian handling, the
 * regularization matrix, the condition estimate and the LU wrappers.
 *
 * Notation: b is the right-hand side KINSOL passes (the negated residual),
 * Df the residual scaling, Du the iteration-variable scaling. */
#include <float.h>
#include <math.h>
#include <string.h>

#include "qel_block_residual.h"
#include "qel_kinsol_solver_impl.h"
#include "qel_lapack.h"
#include "qel_linear_algebra.h"

static const double epsilon = 2.220446049250313e-16;

static int log_level(qel_block_solver_t* bs) { return qel_block_solver_log_level(bs); }

double qel_kinsol_calc_v1twwv2(N_Vector a, N_Vector c, N_Vector w) {
    long n = NV_LENGTH_S(a);
    const double* ad = NV_DATA_S(a);
    const double* cd = NV_DATA_S(c);
    const double* wd = w != nullptr ? NV_DATA_S(w) : nullptr;
    double sum = 0;
    for (long i = 0; i < n; i++) {
        double weight = wd != nullptr ? wd[i] * wd[i] : 1.0;
        sum += ad[i] * weight * cd[i];
    }
    return sum;
}

/* ---- LU wrappers ---- */

static int use_sundials_lu(qel_block_solver_t* bs) {
    return (bs->options->experimental_mode & qel_block_solver_experimental_LU_through_sundials) != 0;
}

int qel_LU_factorization(qel_block_solver_t* bs, SUNMatrix matrix) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    if (n <= 0) return 0;
    if (use_sundials_lu(bs)) {
        return (int)SUNDlsMat_denseGETRF(SM_COLS_D(matrix), n, n, s->sundials_permutationwork);
    }
    int info = 0;
    dgetrf_(&n, &n, SM_DATA_D(matrix), &n, s->lapack_ipiv, &info);
    return info;
}

int qel_LU_solve(qel_block_solver_t* bs, SUNMatrix factored, double* xd) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    if (n <= 0) return 0;
    if (use_sundials_lu(bs)) {
        SUNDlsMat_denseGETRS(SM_COLS_D(factored), n, s->sundials_permutationwork, xd);
        return 0;
    }
    int one = 1;
    int info = 0;
    dgetrs_("N", &n, &one, SM_DATA_D(factored), &n, s->lapack_ipiv, xd, &n, &info, 1);
    return info;
}

/* ---- condition estimate and regularization ---- */

/* The estimate factorizes a scratch copy of J, so that the factor the
 * linear step uses (J_LU, possibly equilibrated) is left alone. */
double qel_calculate_jacobian_condition_number(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    if (n <= 0) return 1;
    double norm = dlange_("I", &n, &n, SM_DATA_D(bs->J), &n, s->lapack_work, 1);
    double* scratch = bs->jac;
    memcpy(scratch, SM_DATA_D(bs->J), sizeof(double) * (size_t)n * (size_t)n);
    int info = 0;
    dgetrf_(&n, &n, scratch, &n, s->lapack_iwork, &info);
    if (info != 0) return 1e100;
    double rcond = 0;
    dgecon_("I", &n, scratch, &n, &norm, &rcond, s->lapack_work, s->lapack_iwork, &info, 1);
    return 1 / rcond;
}

void qel_kinsol_reg_matrix(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    const double* J = SM_DATA_D(bs->J);
    double* JTJ = SM_DATA_D(s->JTJ);
    const double* f = NV_DATA_S(bs->f_scale);
    const double* y = NV_DATA_S(s->kin_y_scale);
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < i; j++) {
            double sum = 0;
            for (int k = 0; k < n; k++) {
                sum += f[k] * f[k] * J[(size_t)i * n + k] * J[(size_t)j * n + k];
            }
            JTJ[(size_t)j * n + i] = sum;
            JTJ[(size_t)i * n + j] = sum;
        }
        double diagonal = y[i] * y[i];
        for (int k = 0; k < n; k++) {
            double v = f[k] * J[(size_t)i * n + k];
            diagonal += v * v;
        }
        JTJ[(size_t)i * n + i] = diagonal;
    }
    int level = log_level(bs);
    if (level >= 4) {
        qel_log_node_t node =
            qel_log_enter_fmt(bs->log, logInfo, "RegularizedJacobian", "<block:%s>", bs->label);
        if (level >= 6) {
            qel_log_real_matrix(bs->log, node, logInfo, "regularized_jacobian", JTJ, n, n);
        }
        qel_log_leave(bs->log, node);
    }
}

/* The substitute for a Jacobian found singular by its condition: the
 * regularized matrix, or a current copy for the minimum-norm solve. */
static void prepare_singular_substitute(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    if (s->handling_of_singular_jacobian_flag == 2) {
        SUNMatCopy(bs->J, s->J_sing);
        return;
    }
    /* No singular factorization has chosen yet: the first singular
     * Jacobian in a row is regularized. */
    s->handling_of_singular_jacobian_flag = 1;
    qel_kinsol_reg_matrix(bs);
    qel_LU_factorization(bs, s->JTJ);
}

void qel_regularize_and_do_condition_estimate_on_scaled_jacobian(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    if (bs->using_max_min_scaling_flag && !s->J_is_singular_flag) {
        double cond = qel_calculate_jacobian_condition_number(bs);
        qel_log_node(bs->log, logInfo, "Regularization",
                     "Calculated condition number in <block: %s>. Regularizing if <cond: %E> is "
                     "greater than <regtol: %E>",
                     bs->label, cond, s->kin_reg_tol);
        if (cond > s->kin_reg_tol) {
            if (n > 1) prepare_singular_substitute(bs);
            s->J_is_singular_flag = 1;
        }
    }
    if (n > 1 && bs->options->check_jac_cond_flag) {
        double* J_scale = SM_DATA_D(bs->J_scale);
        if (bs->options->residual_equation_scaling_mode != qel_residual_scaling_none) {
            const double* f = NV_DATA_S(bs->f_scale);
            for (int j = 0; j < n; j++) {
                for (int i = 0; i < n; i++) J_scale[(size_t)j * n + i] *= f[i];
            }
        } else {
            SUNMatCopy(bs->J, bs->J_scale);
        }
        qel_kinsol_log_jacobian_cond_nbr(bs);
    }
}

/* ---- factorization ---- */

static void equilibrate(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    double rowcnd = 0, colcnd = 0, amax = 0;
    int info = 0;
    double* A = SM_DATA_D(s->J_LU);
    dgeequ_(&n, &n, A, &n, s->rScale, s->cScale, &rowcnd, &colcnd, &amax, &info);
    if (info == 0) {
        char equed = 'N';
        dlaqge_(&n, &n, A, &n, s->rScale, s->cScale, &rowcnd, &colcnd, &amax, &equed, 1);
        s->equed = equed;
        return;
    }
    s->equed = 'N';
    if (info <= n) {
        qel_log_node(bs->log, logWarning, "ZeroRow",
                     "<Row: %d> of the Jacobian is exactly zero in <block: %s>.", info, bs->label);
    } else {
        qel_log_node(bs->log, logWarning, "ZeroColumn",
                     "<Column: %d> of the Jacobian is exactly zero in <block: %s>.", info - n,
                     bs->label);
    }
}

int qel_kin_factorize_jacobian(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    clock_t start = qel_block_solver_start_clock(bs);
    int n = bs->n;
    if (n <= 0) return 0;
    SUNMatCopy(bs->J, s->J_LU);
    s->equed = 'N';
    if (n > 1 && bs->options->use_jacobian_equilibration_flag) equilibrate(bs);
    int r = qel_LU_factorization(bs, s->J_LU);
    if (r != 0 && qel_kinsol_zero_column_jacobian_handling(bs)) {
        /* Refactorized without equilibration, so the factor matches no
         * row and column factors. */
        SUNMatCopy(bs->J, s->J_LU);
        s->equed = 'N';
        r = qel_LU_factorization(bs, s->J_LU);
    }
    if (r == 0) {
        s->J_is_singular_flag = 0;
    } else if (n > 1) {
        s->handling_of_singular_jacobian_flag = s->J_is_singular_flag ? 2 : 1;
        if (log_level(bs) >= 5) {
            qel_log_node(bs->log, logInfo, "SingularJacobian",
                         "Singular Jacobian detected when factorizing in linear solver in "
                         "<block: %s>",
                         bs->label);
        }
        if (s->handling_of_singular_jacobian_flag == 1) {
            qel_log_node_t node = qel_log_enter_fmt(
                bs->log, logWarning, "Regularization",
                "Singular Jacobian detected when factorizing in linear solver. Will try to "
                "regularize the equations in <block: %s>",
                bs->label);
            if (log_level(bs) >= 3) qel_log_reals(bs->log, node, logWarning, "ivs", bs->x, n);
            qel_log_leave(bs->log, node);
            qel_kinsol_reg_matrix(bs);
            qel_LU_factorization(bs, s->JTJ);
        } else {
            qel_log_node(bs->log, logWarning, "MinimumNorm",
                         "Singular Jacobian detected when factorizing in linear solver. Will try "
                         "to find the minimum norm solution in <block: %s>",
                         bs->label);
            SUNMatZero(s->J_sing);
            SUNMatCopy(bs->J, s->J_sing);
        }
        s->J_is_singular_flag = 1;
    }
    bs->factorization_time += qel_block_solver_elapsed_time(bs, start);
    return 0;
}

/* ---- Jacobian updates between evaluations ---- */

static void log_update(qel_block_solver_t* bs, const char* type) {
    int level = log_level(bs);
    if (level < 4) return;
    qel_log_node_t node = qel_log_enter_fmt(bs->log, logInfo, type, "<block:%s>", bs->label);
    if (level >= 6) {
        qel_log_real_matrix(bs->log, node, logInfo, "jacobian", SM_DATA_D(bs->J), bs->n, bs->n);
    }
    qel_log_leave(bs->log, node);
}

/* sum_j s_j^2 Du_j^2 */
static double scaled_step_square(qel_kinsol_solver_t* s, const double* step, int n) {
    const double* y = NV_DATA_S(s->kin_y_scale);
    double sum = 0;
    for (int j = 0; j < n; j++) sum += step[j] * step[j] * y[j] * y[j];
    return sum;
}

/* z = y - J s, with components at rounding level of the residuals cut. */
static void secant_defect(qel_block_solver_t* bs, const double* step, const double* residual_change,
                          const double* b_prev, const double* b, double* z) {
    int n = bs->n;
    memcpy(z, residual_change, sizeof(double) * (size_t)n);
    qel_linear_algebra_dgemv(-1.0, SM_DATA_D(bs->J), step, 1.0, z, n, 0);
    for (int i = 0; i < n; i++) {
        if (fabs(z[i]) < (fabs(b_prev[i]) + fabs(b[i])) * epsilon) z[i] = 0;
    }
}

void qel_kin_make_Broyden_update(qel_block_solver_t* bs, const double* step,
                                 const double* residual_change, const double* b_prev,
                                 const double* b) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    clock_t start = qel_block_solver_start_clock(bs);
    int n = bs->n;
    double denominator = scaled_step_square(s, step, n);
    /* A zero step carries no secant information. */
    if (denominator > 0) {
        double* z = NV_DATA_S(s->work_vector);
        secant_defect(bs, step, residual_change, b_prev, b, z);
        const double* y = NV_DATA_S(s->kin_y_scale);
        double* J = SM_DATA_D(bs->J);
        int keep_zeros =
            (bs->options->experimental_mode & qel_block_solver_experimental_Broyden_with_zeros) != 0;
        for (int i = 0; i < n; i++) {
            double zi = z[i] / denominator;
            if (zi == 0) continue;
            for (int j = 0; j < n; j++) {
                double* entry = &J[(size_t)j * n + i];
                if (keep_zeros && *entry == 0) continue;
                *entry += zi * step[j] * y[j] * y[j];
            }
        }
        log_update(bs, "BroydenJacobianUpdate");
    }
    bs->broyden_update_time += qel_block_solver_elapsed_time(bs, start);
}

void qel_kin_make_modifiedBFGS_update(qel_block_solver_t* bs, const double* step,
                                      const double* residual_change) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    clock_t start = qel_block_solver_start_clock(bs);
    int n = bs->n;
    const double* f = NV_DATA_S(bs->f_scale);
    const double* y = NV_DATA_S(s->kin_y_scale);
    double* J = SM_DATA_D(bs->J);
    double* v = NV_DATA_S(s->work_vector);
    double* w = NV_DATA_S(s->gradient);
    double* q = NV_DATA_S(s->work_vector2);
    for (int i = 0; i < n; i++) v[i] = f[i] * f[i] * residual_change[i];
    qel_linear_algebra_dgemv(1.0, J, v, 0.0, w, n, 1);
    qel_linear_algebra_dgemv(1.0, J, step, 0.0, q, n, 0);
    double sigma = 0;
    for (int i = 0; i < n; i++) sigma += f[i] * f[i] * residual_change[i] * q[i];
    double denominator = scaled_step_square(s, step, n);
    if (denominator > 0 && sigma != 0) {
        for (int j = 0; j < n; j++) {
            double sj = step[j] * y[j] * y[j] / denominator;
            for (int i = 0; i < n; i++) {
                J[(size_t)j * n + i] += residual_change[i] * sj - q[i] * w[j] / sigma;
            }
        }
        log_update(bs, "ModifiedBFGSJacobianUpdate");
    }
    bs->broyden_update_time += qel_block_solver_elapsed_time(bs, start);
}

void qel_kin_make_sparse_Broyden_update(qel_block_solver_t* bs, const double* step,
                                        const double* residual_change, const double* b_prev,
                                        const double* b) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    clock_t start = qel_block_solver_start_clock(bs);
    int n = bs->n;
    double* z = NV_DATA_S(s->work_vector);
    secant_defect(bs, step, residual_change, b_prev, b, z);
    double* J = SM_DATA_D(bs->J);
    for (int i = 0; i < n; i++) {
        double e = 0;
        for (int j = 0; j < n; j++) {
            double v = J[(size_t)j * n + i] * step[j];
            e += v * v;
        }
        if (!(e >= epsilon)) continue;
        for (int j = 0; j < n; j++) {
            double* entry = &J[(size_t)j * n + i];
            *entry += z[i] * step[i] * (*entry) * (*entry) / e;
        }
    }
    log_update(bs, "SparseBroydenJacobianUpdate");
    bs->broyden_update_time += qel_block_solver_elapsed_time(bs, start);
}

/* ---- the solve hook ---- */

static int largest_scaled(const double* v, const double* scale, int n, double* value) {
    int index = 0;
    double largest = -1;
    for (int i = 0; i < n; i++) {
        double a = fabs(v[i] * scale[i]);
        if (a > largest) {
            largest = a;
            index = i;
        }
    }
    *value = largest < 0 ? 0 : largest;
    return index;
}

static void log_scaling(qel_block_solver_t* bs, qel_log_node_t node, double* work) {
    int n = bs->n;
    const double* f = NV_DATA_S(bs->f_scale);
    for (int i = 0; i < n; i++) work[i] = 1 / f[i];
    qel_log_reals(bs->log, node, logInfo, "scaling", work, n);
}

static void updates_between_evaluations(qel_block_solver_t* bs, KINMem kin_mem, const double* b) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    /* KINSOL's last step is still in the vector the new step goes to. */
    const double* step = NV_DATA_S(kin_mem->kin_pp);
    const double* b_prev = NV_DATA_S(s->last_residual);
    /* y = b_prev - b, the change of the residual over the step. */
    double* change = bs->dres;
    for (int i = 0; i < n; i++) change[i] = b_prev[i] - b[i];
    int experimental = bs->options->experimental_mode;
    if (bs->options->jacobian_update_mode == qel_broyden_jacobian_update_mode) {
        qel_kin_make_Broyden_update(bs, step, change, b_prev, b);
        qel_kin_factorize_jacobian(bs);
    }
    if (experimental & qel_block_solver_experimental_use_modifiedBFGS) {
        qel_kin_make_modifiedBFGS_update(bs, step, change);
        qel_kin_factorize_jacobian(bs);
    }
    if (experimental & qel_block_solver_experimental_Sparse_Broyden) {
        qel_kin_make_sparse_Broyden_update(bs, step, change, b_prev, b);
        qel_kin_factorize_jacobian(bs);
    }
}

static void aggressive_rescaling(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    qel_log_node_t node = qel_log_enter_fmt(bs->log, logInfo, "AggressiveResidualScalingUpdate",
                                            "Updating f_scale aggressively");
    double* old = NV_DATA_S(s->work_vector);
    double* f = NV_DATA_S(bs->f_scale);
    memcpy(old, f, sizeof(double) * (size_t)n);
    qel_kinsol_append_event(s, 's');
    qel_update_f_scale(bs);
    qel_regularize_and_do_condition_estimate_on_scaled_jacobian(bs);
    /* Never raise a residual's factor. */
    for (int i = 0; i < n; i++) f[i] = fmin(old[i], f[i]);
    int level = log_level(bs);
    if (level >= 4) {
        qel_log_node_t updated =
            qel_log_enter_fmt(bs->log, logInfo, "ResidualScalingUpdated", "<block:%s>", bs->label);
        if (level >= 5) log_scaling(bs, updated, NV_DATA_S(s->work_vector2));
        qel_log_leave(bs->log, updated);
    }
    qel_log_leave(bs->log, node);
}

/* A residual that stays the worst while the line search keeps cutting the
 * step is probably scaled too heavily: its factor is lowered and the run
 * repeated. */
static void single_residual_rescaling(qel_block_solver_t* bs, long c, const double* b) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    double* f = NV_DATA_S(bs->f_scale);
    if (s->lambda >= 0.1) {
        s->nof_iter_with_same_max_res = 0;
        return;
    }
    double value = 0;
    int k = largest_scaled(b, f, n, &value);
    if (s->nof_iter_with_same_max_res == 0) {
        s->nof_iter_with_same_max_res = 1;
        s->iter_of_first_occurence = c;
        s->idx_for_max_res = k;
        s->first_res_val_for_idx = value;
        return;
    }
    s->nof_iter_with_same_max_res = 0;
    if (k != s->idx_for_max_res || s->first_res_val_for_idx / value >= 2 ||
        c == s->iter_of_first_occurence) {
        return;
    }
    f[k] /= 100;
    s->force_new_newton_solve = 1;
    qel_kinsol_append_event(s, 's');
    int level = log_level(bs);
    if (level >= 4) {
        qel_log_node_t node = qel_log_enter_fmt(bs->log, logInfo, "ResidualScalingUpdated",
                                                "Updated <residual: %d> in <block:%s>", k, bs->label);
        if (level >= 5) log_scaling(bs, node, NV_DATA_S(s->work_vector));
        qel_log_leave(bs->log, node);
    }
}

/* Switches and discrete variables may depend on where a singular step
 * went: at an event they are evaluated again. */
static void discrete_update_after_singular_step(qel_block_solver_t* bs) {
    int logs = log_level(bs) >= 5 && bs->log_discrete_variables != nullptr;
    qel_log_node_t node = {0};
    if (logs) {
        node = qel_log_enter_fmt(bs->log, logInfo, "RegularizationDiscreteUpdate",
                                 "Evaluating switches after regularization.");
        qel_log_fmt(bs->log, node, logInfo, "Pre discrete variables");
        bs->log_discrete_variables(bs->problem_data, node);
    }
    bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
    if (logs) {
        qel_log_fmt(bs->log, node, logInfo, "Post discrete variables");
        bs->log_discrete_variables(bs->problem_data, node);
        qel_log_leave(bs->log, node);
    }
}

static void after_singular_step(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    s->force_new_J_flag = 1;
    if (bs->options->rescale_after_singular_jac_flag) bs->force_rescaling = 1;
}

/* A 1 x 1 singular Jacobian: a tenth of the nominal in the direction
 * sign(J) sign(b). */
static void one_variable_singular_step(qel_block_solver_t* bs, const double* b, double* x) {
    double j = SM_DATA_D(bs->J)[0];
    double sj = j > 0 ? 1.0 : -1.0;
    double sb = b[0] > 0 ? 1.0 : -1.0;
    x[0] = sj * sb * 0.1 * bs->nominal[0];
}

static int regularized_step(qel_block_solver_t* bs, KINMem kin_mem, const double* b, N_Vector xx) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    double* x = NV_DATA_S(xx);
    const double* f = NV_DATA_S(bs->f_scale);
    const double* y = NV_DATA_S(s->kin_y_scale);
    const double* J = SM_DATA_D(bs->J);
    /* x holds Df^2 b: the descent direction J^T Df^2 b. */
    double* direction = NV_DATA_S(s->work_vector);
    for (int j = 0; j < n; j++) {
        double sum = 0;
        for (int i = 0; i < n; i++) sum += J[(size_t)j * n + i] * x[i];
        direction[j] = sum;
    }
    memcpy(x, direction, sizeof(double) * (size_t)n);
    double g = N_VWL2Norm(xx, kin_mem->kin_uscale);
    if (log_level(bs) >= 5) {
        qel_log_node(bs->log, logInfo, "Gradient",
                     "Singular point with gradient (<norm:%g>) in <block: %s>.", g, bs->label);
    }
    if (g < s->kin_stol) {
        qel_log_node(bs->log, logWarning, "ZeroGradient",
                     "Singular point with near-zero gradient (<norm:%g>) detected in <block: %s>.",
                     g, bs->label);
        double value = 0;
        for (int j = 0; j < n; j++) value += f[j] * f[j] * b[j] / y[j];
        for (int i = 0; i < n; i++) x[i] = value;
    }
    int info = qel_LU_solve(bs, s->JTJ, x);
    qel_kinsol_append_event(s, 'r');
    after_singular_step(bs);
    return info;
}

static int minimum_norm_step(qel_block_solver_t* bs, const double* b, double* x) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    memcpy(x, b, sizeof(double) * (size_t)n);
    int one = 1;
    int rank = 0;
    int info = 0;
    int lwork = 5 * n;
    double rcond = -1;
    dgelss_(&n, &n, &one, SM_DATA_D(s->J_sing), &n, x, &n, s->singular_values, &rcond, &rank,
            s->dgelss_rwork, &lwork, &info);
    after_singular_step(bs);
    if (log_level(bs) >= 5) {
        qel_log_node_t node =
            qel_log_enter_fmt(bs->log, logInfo, "MinimumNorm", "Found the minimum norm solution.");
        qel_log_reals(bs->log, node, logInfo, "singular_values", s->singular_values, n);
        qel_log_fmt(bs->log, node, logInfo, "<rank:%d>", rank);
        qel_log_leave(bs->log, node);
    }
    qel_kinsol_append_event(s, 'm');
    return info;
}

/* The step of a projected Newton iteration with active bounds in the
 * steepest-descent mode: a step that does not descend is replaced by a
 * scaled steepest-descent step. Then the line-search scalars of the step
 * actually taken. */
static void project_step(qel_block_solver_t* bs, KINMem kin_mem, N_Vector xx, N_Vector bb,
                         double* sJpnorm, double* sFdotJp) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    double t = N_VDotProd(xx, s->gradient);
    if (t <= 0) {
        if (log_level(bs) >= 5) {
            qel_log_reals(bs->log, qel_log_get_current_node(bs->log), logInfo,
                          "projected_newton_step", NV_DATA_S(xx), n);
        }
        qel_kinsol_append_event(s, 'd');
        qel_log_node(bs->log, logInfo, "StepNotDescent",
                     "Projected Newton step is not descent in <block: %s>, scaled scalar product "
                     "with gradient <spxg: %g>, trying steepest descent",
                     bs->label, t);
        kin_mem->kin_nbcf = 0;
        double fnorm = 0;
        KINGetFuncNorm(s->kin_mem, &fnorm);
        double gamma = fnorm * fnorm / N_VDotProd(s->gradient, s->gradient);
        if (log_level(bs) >= 5) {
            qel_log_node(bs->log, logInfo, "GradientScaling",
                         "Used gradient scaling is <gs: %g> in <block: %s>", gamma, bs->label);
        }
        N_VScale(gamma, s->gradient, xx);
        qel_kinsol_limit_step(kin_mem, xx, bb, sJpnorm, sFdotJp);
        t = N_VDotProd(xx, s->gradient);
        if (t == 0) {
            qel_log_node(bs->log, logWarning, "StepIsZero",
                         "Projected steepest descent step is zero in <block: %s>", bs->label);
        }
    }
    qel_linear_algebra_dgemv(1.0, SM_DATA_D(bs->J), NV_DATA_S(xx), 0.0, NV_DATA_S(bb), n, 0);
    *sJpnorm = N_VWL2Norm(bb, bs->f_scale);
    s->sJpnorm = *sJpnorm;
    *sFdotJp = -t;
}

int qel_kin_lsolve(KINMem kin_mem, N_Vector xx, N_Vector bb, double* sJpnorm, double* sFdotJp) {
    qel_block_solver_t* bs = qel_kinsol_block_of(kin_mem);
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    clock_t start = qel_block_solver_start_clock(bs);
    int n = bs->n;
    int level = log_level(bs);
    const qel_block_solver_options_t* o = bs->options;
    double* x = NV_DATA_S(xx);
    double* b = NV_DATA_S(bb);
    int scaling = o->residual_equation_scaling_mode;

    /* The iteration in progress, counted from 0; a host that follows the
     * iterations hears of it. */
    long c = qel_kinsol_iterations_completed_in_hook(kin_mem);
    s->current_nni = c;
    if (bs->update_results != nullptr) bs->update_results(bs->callbacks);

    /* No fresh Jacobian this iteration: the one in hand is updated from the
     * last step and the change of the residuals it caused (Broyden-type),
     * and factorized again. */
    if (!s->updated_jacobian_flag && c > 0) updates_between_evaluations(bs, kin_mem, b);

    /* Aggressive residual scaling, only in the first KINSOL run of a solve:
     * the factors may only shrink. */
    if (((scaling == qel_residual_scaling_aggressive_auto && c > 1) ||
         (scaling == qel_residual_scaling_full_jacobian_auto && c > 1 &&
          s->updated_jacobian_flag)) &&
        s->is_first_newton_solve_flag) {
        aggressive_rescaling(bs);
    }

    /* Keep this right-hand side: the next iteration's Jacobian update
     * needs the change of the residuals. */
    N_VScale(1.0, bb, s->last_residual);

    /* The step length the previous line search chose, from the scaled norm
     * of J p it reports against the one handed to it; a rescaling in
     * progress counts as a full step. */
    if (s->is_first_newton_solve_flag && c != s->lambda_calc_iter && !s->J_is_singular_flag &&
        scaling == qel_residual_scaling_auto) {
        double lambda = s->sJpnorm == 0 ? 1 : kin_mem->kin_sJpnorm / s->sJpnorm;
        if (s->last_num_active_bounds > 0) lambda *= s->max_step_ratio;
        s->lambda = lambda;
        s->lambda_calc_iter = c;
    }
    if (bs->force_rescaling == 1) {
        s->lambda_calc_iter = c;
        s->lambda = 1;
    }

    /* A residual that stays the worst while the line search keeps cutting
     * the step gets a smaller scaling factor, and the run is repeated. */
    if (c > 0 && s->last_xnorm > 0 && n > 1 && s->is_first_newton_solve_flag &&
        s->updated_jacobian_flag == 1 && !s->J_is_singular_flag &&
        scaling == qel_residual_scaling_auto) {
        single_residual_rescaling(bs, c, b);
    }

    /* The Jacobian in hand counts as used from here on. When a fresh one is
     * due, KINSOL evaluates it through the set-up hook and calls this hook
     * again. */
    int force_new_J = s->force_new_J_flag;
    s->updated_jacobian_flag = 0;
    if (force_new_J) {
        bs->step_calc_time += qel_block_solver_elapsed_time(bs, start);
        return 1;
    }

    qel_log_node_t node = {0};
    if (level >= 6) {
        node = qel_log_enter_fmt(bs->log, logInfo, "KinsolLinearSolver",
                                 "Solving the linear system in <block:%s>", bs->label);
    }

    /* Both line-search scalars follow from J p = b before solving:
     * |Df b| and fval^T Df^2 b; x holds Df^2 b from here on. */
    *sJpnorm = N_VWL2Norm(bb, bs->f_scale);
    s->sJpnorm = *sJpnorm;
    N_VProd(bb, bs->f_scale, xx);
    N_VProd(xx, bs->f_scale, xx);
    *sFdotJp = N_VDotProd(kin_mem->kin_fval, xx);

    int steepest_descent = s->use_steepest_descent_flag;
    int singular = !steepest_descent && s->J_is_singular_flag;
    /* A 1 x 1 Jacobian that stays singular after the zero-column repair
     * keeps its flags, but its factor has a zero pivot. */
    if (!steepest_descent && !singular && n == 1 && !(SM_DATA_D(s->J_LU)[0] != 0)) singular = 1;
    /* The row and column factors belong to the equilibrated LU factor;
     * singular steps work on the Jacobian itself. */
    int equilibrated = !singular;

    /* The factor in J_LU is that of the equilibrated Jacobian: its row
     * factors scale the right-hand side. */
    if (equilibrated && (s->equed == 'R' || s->equed == 'B')) {
        for (int i = 0; i < n; i++) b[i] *= s->rScale[i];
    }
    /* The steepest-descent direction J^T Df^2 b, needed by a steepest-descent
     * step and by the projection of a step with active bounds. */
    int uses_gradient = steepest_descent ||
                        o->active_bounds_mode == qel_use_steepest_descent_active_bounds_mode;
    if (uses_gradient) {
        qel_linear_algebra_dgemv(1.0, SM_DATA_D(bs->J), x, 0.0, NV_DATA_S(s->gradient), n, 1);
    }

    /* The step: steepest descent, a tenth of the nominal for a singular
     * 1 x 1 Jacobian, the minimum-norm or regularized step for a singular
     * one, else the Newton step from the LU factor. */
    int info = 0;
    if (steepest_descent) {
        N_VScale(1.0, s->gradient, xx);
        qel_kinsol_append_event(s, 'd');
    } else if (singular && n == 1) {
        one_variable_singular_step(bs, b, x);
    } else if (singular && s->handling_of_singular_jacobian_flag == 2) {
        info = minimum_norm_step(bs, b, x);
    } else if (singular) {
        if (s->handling_of_singular_jacobian_flag != 1) prepare_singular_substitute(bs);
        info = regularized_step(bs, kin_mem, b, xx);
    } else {
        memcpy(x, b, sizeof(double) * (size_t)n);
        if (level >= 6) {
            qel_log_real_matrix(bs->log, node, logInfo, "jacobian", SM_DATA_D(bs->J), n, n);
            qel_log_reals(bs->log, node, logInfo, "rhs", x, n);
        }
        info = qel_LU_solve(bs, s->J_LU, x);
        if (level >= 6) qel_log_reals(bs->log, node, logInfo, "solution", x, n);
    }
    if (singular && bs->at_event) discrete_update_after_singular_step(bs);

    /* A failed solve is KINSOL's failure of this iteration. */
    if (level >= 6) qel_log_leave(bs->log, node);
    if (info != 0) {
        bs->step_calc_time += qel_block_solver_elapsed_time(bs, start);
        return info;
    }

    /* Back from the equilibrated system: the column factors scale the
     * solution to the iteration variables, and the gradient alike when a
     * step uses it. */
    if (equilibrated && (s->equed == 'C' || s->equed == 'B')) {
        double* g = NV_DATA_S(s->gradient);
        for (int i = 0; i < n; i++) {
            x[i] *= s->cScale[i];
            if (uses_gradient) g[i] *= s->cScale[i];
        }
    }

    /* The time so far went into the linear solve. At high log levels the
     * full step is shown before the bounds change it. */
    bs->step_calc_time += qel_block_solver_elapsed_time(bs, start);
    clock_t restart = qel_block_solver_start_clock(bs);
    qel_log_node_t direction = {0};
    if (level >= 5) {
        direction = qel_log_enter(bs->log, logInfo, "StepDirection");
        qel_log_reals(bs->log, direction, logInfo, "unbounded_step", x, n);
    }

    /* Limit the step against the bounds and ranges of the iteration
     * variables; this may put variables on their bounds and shorten the
     * step and the two line-search scalars. */
    qel_kinsol_limit_step(kin_mem, xx, bb, sJpnorm, sFdotJp);

    /* With variables on active bounds in the projected mode, a step that
     * no longer descends is replaced by a steepest-descent step, and the
     * line-search scalars are those of the step actually taken. */
    if (s->last_num_active_bounds > 0 &&
        o->active_bounds_mode == qel_use_steepest_descent_active_bounds_mode) {
        project_step(bs, kin_mem, xx, bb, sJpnorm, sFdotJp);
    }

    /* The step as taken: the projected one, or the full step scaled by the
     * ratio KINSOL's line search will apply. */
    if (level >= 5) {
        if (s->last_num_active_bounds > 0) {
            qel_log_reals(bs->log, direction, logInfo, "projected_step", x, n);
        } else {
            double* shown = NV_DATA_S(s->work_vector2);
            for (int i = 0; i < n; i++) shown[i] = s->max_step_ratio * x[i];
            qel_log_reals(bs->log, direction, logInfo, "projected_step", shown, n);
        }
        qel_log_leave(bs->log, direction);
    }
    bs->step_calc_time += qel_block_solver_elapsed_time(bs, restart);
    return 0;
}
