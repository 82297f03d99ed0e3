/* Jacobian of the Newton block solver: the set-up hook KINSOL calls, the
 * choice among the block's own Jacobian, its directional derivatives,
 * compressed finite differences over column groups and finite differences
 * column by column, the repair of columns that come out exactly zero, the
 * column partitioning for compression and the check of a Jacobian against
 * finite differences. Entry (i, j) is the derivative of residual i with
 * respect to iteration variable j, stored by columns. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "qel_block_residual.h"
#include "qel_kinsol_solver_impl.h"

// Zero counts as positive, so a difference step built from this sign never vanishes for a variable
// that sits at zero.
static double sign_of(double v) { return v >= 0 ? 1.0 : -1.0; }

/* The step base of variable j: its magnitude, at least its nominal size. */
static double step_base(qel_kinsol_solver_t* s, const double* u, int j) {
    // The scale holds reciprocals of nominal sizes. With a scale of 0.01 the nominal size is 100,
    // so a variable at 3 still gets the base 100, while one at 250 gets 250. The floor keeps the
    // step from collapsing as the variable nears zero.
    return fmax(fabs(u[j]), 1.0 / NV_Ith_S(s->kin_y_scale, j));
}

/* ---- the set-up ---- */

static int setup(qel_block_solver_t* bs, long iteration) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    if (iteration == s->current_nni && iteration > 0) {
        /* KINSOL asks again in an iteration whose linear solve wanted a
         * fresh Jacobian. */
        qel_kinsol_append_event(s, 'x');
    }
    // The solve hook clears this flag once it starts to use the Jacobian. While it is still set,
    // the matrix has been evaluated but not yet used, and a second set-up call has nothing to do.
    if (s->updated_jacobian_flag) {
        return 0;
    }
    long n = bs->n;
    if (n > 0) SUNMatZero(bs->J);
    int r = kin_dF(n, s->kin_y, kin_mem->kin_fval, bs->J, bs, kin_mem->kin_vtemp1,
                   kin_mem->kin_vtemp2);
    s->updated_jacobian_flag = 1;
    if (r != 0) {
        // Only a failed compressed evaluation gets a second try. Every other source reports its
        // failure straight to KINSOL.
        if (!(s->has_compression_setup_flag &&
              bs->options->jacobian_calculation_mode == qel_compression_jacobian_calculation_mode)) {
            return r;
        }
        // kin_dF picks compression whenever this flag is set, so clearing it for one call is what
        // steers the retry to another source. It is set again afterwards, so the next Jacobian
        // starts with compression once more.
        s->has_compression_setup_flag = 0;
        qel_log_node(bs->log, logWarning, "CompressedJacobianEvaluation",
                     "Failed to evaluate Jacobian using compression. Will try full finite "
                     "differences.");
        if (n > 0) SUNMatZero(bs->J);
        r = kin_dF(n, s->kin_y, kin_mem->kin_fval, bs->J, bs, kin_mem->kin_vtemp1,
                   kin_mem->kin_vtemp2);
        s->has_compression_setup_flag = 1;
        if (r != 0) return r;
    }
    // A steepest-descent step multiplies by the Jacobian and never solves with it, so no factor is
    // needed.
    if (s->use_steepest_descent_flag) {
        return 0;
    }
    // Factorizing comes before the rescaling below because it settles J_is_singular_flag, which
    // the condition estimate reads to decide whether it still has to run.
    qel_kin_factorize_jacobian(bs);
    // qel_kin_lsolve returns 1 without a step while this flag is set. It has to be cleared here,
    // or the solve that follows this set-up would ask for yet another Jacobian.
    s->force_new_J_flag = 0;
    if (bs->force_rescaling) {
        if (bs->options->residual_equation_scaling_mode != qel_residual_scaling_none) {
            qel_kinsol_append_event(s, 's');
        }
        // The scaling must be renewed first, since the regularized matrix and the scaled Jacobian
        // built by the next call both use f_scale.
        qel_update_f_scale(bs);
        qel_regularize_and_do_condition_estimate_on_scaled_jacobian(bs);
    }
    return 0;
}

/* Between runs KINSOL's count is the number of completed iterations. */
int qel_kin_lsetup(KINMem kin_mem) {
    qel_block_solver_t* bs = qel_kinsol_block_of(kin_mem);
    return setup(bs, qel_kinsol_iterations(bs));
}

// This variant runs inside a KINSOL iteration and takes its count from the same helper as
// qel_kin_lsolve, so the comparison with current_nni in setup sees matching numbers.
int qel_kin_lsetup_hook(KINMem kin_mem) {
    return setup(qel_kinsol_block_of(kin_mem), qel_kinsol_iterations_completed_in_hook(kin_mem));
}

/* ---- finite differences ---- */

int qel_kinsol_one_sided_differences_for_one_column(qel_block_solver_t* bs, double delta, int j,
                                                     double* jthCol) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    int n = bs->n;
    double* u = NV_DATA_S(s->kin_y);
    const double* fval = NV_DATA_S(kin_mem->kin_fval);
    const double* stepped = NV_DATA_S(s->work_vector);
    double saved = u[j];
    // The step points away from zero: a variable at -2 with nominal size 1 and delta 1e-8 moves by
    // -2e-8. If that would cross a bound, the direction is reversed below.
    double inc = sign_of(saved) * step_base(s, u, j) * delta;
    if (saved + inc > bs->max[j] || saved + inc < bs->min[j]) {
        inc = -inc;
    }
    u[j] = saved + inc;
    int r = kin_f(s->kin_y, s->work_vector, bs);
    // A positive code is KINSOL's sign for a recoverable failure, so the opposite side is tried
    // once. A negative code is passed on without a retry.
    if (r > 0) {
        inc = -inc;
        u[j] = saved + inc;
        r = kin_f(s->kin_y, s->work_vector, bs);
    }
    // The column is written only after a successful evaluation. On failure it keeps its old
    // content, which the zero-column repair relies on when it gives up. Dividing by the signed
    // increment makes both directions yield the same derivative sign.
    if (r == 0) {
        for (int i = 0; i < n; i++) jthCol[i] = (stepped[i] - fval[i]) / inc;
    }
    // kin_y is KINSOL's current iterate and is stepped in place, so it is restored on success and
    // failure alike.
    u[j] = saved;
    return r;
}

static int central_wanted(qel_block_solver_t* bs, int mode, double u, double h, double d_R,
                          double d_L, double lo, double hi) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    if (mode >= qel_central_diffs_solve2_jacobian_calculation_mode &&
        mode <= qel_central_diffs_at_bound_and_zero_solve2_jacobian_calculation_mode) {
        // The "solve2" modes use one-sided differences during the first Newton solve. In later
        // solves they behave like their plain counterparts, whose mode numbers are 3 lower.
        if (s->is_first_newton_solve_flag) return 0;
        mode -= 3;
    }
    // Near means within two steps of a bound, and the upper bound counts only if positive, the
    // lower only if negative. With h = 0.1, an upper bound of 5 and u = 4.85, the distance 0.15 is
    // below 0.2, so central differences are chosen.
    int at_bound = (d_R < 2 * h && hi > 0) || (d_L < 2 * h && lo < 0);
    switch (mode) {
        case qel_central_diffs_jacobian_calculation_mode: return 1;
        case qel_central_diffs_at_bound_jacobian_calculation_mode: return at_bound;
        case qel_central_diffs_at_bound_and_zero_jacobian_calculation_mode:
            // A bound that lies exactly at zero switches off the test for closeness to zero.
            return at_bound || (lo != 0 && hi != 0 && fabs(u) < h);
        case qel_central_diffs_at_small_res_jacobian_calculation_mode:
            // A norm of zero does not count as small here; only values strictly between 0 and 0.01
            // switch to central differences.
            return s->last_fnorm > 0 && s->last_fnorm < 0.01;
        default: return 0;
    }
}

/* One central column; the right and left quotients go to the record's two
 * work vectors. Returns the result of the left-side evaluation and sets
 * *ends_loop when neither side could be used. */
static int central_column(qel_block_solver_t* bs, int mode, int j, double h, const double* fu,
                          N_Vector tmp1, double* column, int* ends_loop) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    double* u = NV_DATA_S(s->kin_y);
    double* right = NV_DATA_S(s->work_vector2);
    double* left = NV_DATA_S(s->work_vector);
    const double* f = NV_DATA_S(tmp1);
    double saved = u[j];
    double d_R = bs->max[j] - saved;
    double d_L = saved - bs->min[j];

    // The step is cut at the bound: with h = 0.1, a maximum of 5 and a value of 4.96, the right
    // step is 0.04. Exactly on the bound it is 0, and the right side is then marked unusable
    // instead of dividing by zero.
    double inc_R = fmin(d_R, h);
    u[j] = saved + inc_R;
    int r = kin_f(s->kin_y, tmp1, bs);
    u[j] = saved;
    int right_ok = 0;
    if (r == 0) {
        for (int i = 0; i < n; i++) right[i] = inc_R > 0 ? (f[i] - fu[i]) / inc_R : 0;
        right_ok = inc_R != 0;
    } else {
        // A zero increment gives the failed side zero weight in the general formula further down,
        // which leaves the other side with weight 1.
        inc_R = 0;
    }

    double inc_L = fmin(d_L, h);
    u[j] = saved - inc_L;
    int result = kin_f(s->kin_y, tmp1, bs);
    u[j] = saved;
    int left_ok = 0;
    if (result == 0) {
        for (int i = 0; i < n; i++) left[i] = inc_L > 0 ? (f[i] - fu[i]) / (-inc_L) : 0;
        left_ok = inc_L != 0;
    } else {
        inc_L = 0;
    }

    // One usable side is enough to build the column. Only when both are missing is the caller told
    // to leave its loop.
    if (!right_ok && !left_ok) {
        *ends_loop = 1;
        return result;
    }
    /* Near a bound or near zero the nearer side is weighted in smoothly;
     * these rules apply only when both sides were evaluated. */
    int near_bound_mode = mode == 2 || mode == 3 || mode == 5 || mode == 6;
    int near_zero_mode = mode == 3 || mode == 6;
    double w_R, w_L;
    if (right_ok && left_ok && near_bound_mode && saved >= 0 && h < d_R && d_R < 2 * h) {
        // The weight moves from equal shares to purely right-sided: d_R = h gives 0.5, d_R = 1.5 h
        // gives 0.75, and d_R = 2 h gives 1. At that last distance the one-sided formula takes
        // over, which for a non-negative value also steps right, so the column does not jump.
        w_R = 0.5 + 0.5 * (d_R - h) / h;
        w_L = 1 - w_R;
    } else if (right_ok && left_ok && near_bound_mode && saved < 0 && h < d_L && d_L < 2 * h) {
        w_L = 0.5 + 0.5 * (d_L - h) / h;
        w_R = 1 - w_L;
    } else if (right_ok && left_ok && near_zero_mode && fabs(saved) < h) {
        // The same blend around zero: the side pointing away from zero has weight 0.5 at zero and
        // approaches 1 as the magnitude reaches h, where the one-sided step in that direction
        // takes over.
        double w = 0.5 + 0.5 * fabs(saved) / h;
        if (saved >= 0) {
            w_R = w;
            w_L = 1 - w;
        } else {
            w_L = w;
            w_R = 1 - w;
        }
    } else {
        // Each side counts in proportion to its step. Two full steps give 0.5 each, the usual
        // central difference; steps of 0.04 and 0.1 give about 0.29 and 0.71.
        w_R = inc_R / (inc_R + inc_L);
        w_L = inc_L / (inc_R + inc_L);
    }
    for (int i = 0; i < n; i++) {
        column[i] = (right_ok ? w_R * right[i] : 0) + (left_ok ? w_L * left[i] : 0);
    }
    return result;
}

static int finite_differences(qel_block_solver_t* bs, N_Vector u_vec, N_Vector fu_vec,
                              SUNMatrix J, N_Vector tmp1) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    // The base residual is evaluated afresh at the unperturbed point. The one-sided helper reads
    // it from kin_fval and steps kin_y itself, so callers must pass those two vectors here, as
    // setup does.
    int r = kin_f(u_vec, fu_vec, bs);
    if (r != 0) return r;
    const double* u = NV_DATA_S(u_vec);
    const double* fu = NV_DATA_S(fu_vec);
    int mode = bs->options->jacobian_calculation_mode;
    double delta = bs->options->jacobian_finite_difference_delta;
    for (int j = 0; j < n; j++) {
        double* column = SM_COLUMN_D(J, j);
        double h = delta * step_base(s, u, j);
        double d_R = bs->max[j] - u[j];
        double d_L = u[j] - bs->min[j];
        if (!central_wanted(bs, mode, u[j], h, d_R, d_L, bs->min[j], bs->max[j])) {
            r = qel_kinsol_one_sided_differences_for_one_column(bs, delta, j, column);
            if (r != 0) break;
        } else {
            int ends_loop = 0;
            r = central_column(bs, mode, j, h, fu, tmp1, column, &ends_loop);
            if (ends_loop) break;
        }
    }
    return r;
}

/* Columns of one group are stepped together; each takes the group's
 * difference only in the residuals that depend on it. */
static int compressed_differences(qel_block_solver_t* bs, N_Vector u_vec, N_Vector fu_vec,
                                  SUNMatrix J, N_Vector tmp1) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    int r = kin_f(u_vec, fu_vec, bs);
    if (r != 0) return r;
    double* u = NV_DATA_S(u_vec);
    const double* fu = NV_DATA_S(fu_vec);
    const double* f = NV_DATA_S(tmp1);
    double* copy = NV_DATA_S(s->work_vector2);
    double* inc = NV_DATA_S(s->work_vector);
    double delta = bs->options->jacobian_finite_difference_delta;
    // The copy is the unperturbed point. It restores all variables of a group at once and is the
    // base from which each step is measured.
    memcpy(copy, u, sizeof(double) * (size_t)n);
    int group_start = 0;
    for (int k = 0; k < n; k++) {
        int j = s->jac_compression_group_index[k];
        double step = sign_of(u[j]) * step_base(s, copy, j);
        if (delta > 0) step *= delta;
        if (u[j] + step > bs->max[j] || u[j] + step < bs->min[j]) step = -step;
        u[j] = copy[j] + step;
        inc[j] = step;
        // Group numbers are stored in ascending runs, so a group ends where the next number
        // differs or the list is exhausted. Residuals are evaluated only there, once per group.
        int last_of_group = k + 1 == n ||
                            s->jac_compression_groups[k + 1] != s->jac_compression_groups[k];
        if (!last_of_group) continue;
        r = kin_f(u_vec, tmp1, bs);
        // Restoring comes before the result is checked, so that a failed evaluation does not leave
        // KINSOL's iterate stepped.
        memcpy(u, copy, sizeof(double) * (size_t)n);
        if (r != 0) return r;
        for (int g = group_start; g <= k; g++) {
            int col = s->jac_compression_group_index[g];
            double* column = SM_COLUMN_D(J, col);
            const double* dependency = SM_COLUMN_D(s->J_Dependency, col);
            // The difference holds the effect of the whole group. Since no two of its columns
            // share a residual, multiplying by the dependency entry keeps a column's own rows and
            // zeroes those that belong to its neighbours.
            for (int i = 0; i < n; i++) column[i] = (f[i] - fu[i]) / inc[col] * dependency[i];
        }
        group_start = k + 1;
    }
    return 0;
}

static int directional_derivatives(qel_block_solver_t* bs, N_Vector u_vec, SUNMatrix J) {
    int n = bs->n;
    const double* u = NV_DATA_S(u_vec);
    if (u != bs->x) memcpy(bs->x, u, sizeof(double) * (size_t)n);
    int result = 0;
    for (int k = 0; k < n; k++) {
        // With dx the k-th unit vector, dres is column k. This relies on dx being zero on entry,
        // and resetting the entry after each pass keeps that true for the next column.
        bs->dx[k] = 1;
        // The codes are combined bit by bit, so the result tells only that some column failed; it
        // need not equal a code the model returned.
        result |= bs->dF(bs->problem_data, bs->x, bs->dx, bs->res, bs->dres, QEL_BLOCK_MODE_RESIDUAL);
        memcpy(SM_COLUMN_D(J, k), bs->dres, sizeof(double) * (size_t)n);
        bs->dx[k] = 0;
    }
    return result;
}

void qel_kinsol_check_jacobian(qel_block_solver_t* bs, const double* analytic,
                               const double* finite_differences) {
    int n = bs->n;
    double tol = bs->options->block_jacobian_check_tol;
    const char* format =
        bs->options->jacobian_calculation_mode == qel_calculate_externally_jacobian_calculation_mode
            ? "<j: %d, i: %d, external: %e, finiteDifference: %e, relativeError: %e>"
            : "<j: %d, i: %d, analytic: %e, finiteDifference: %e, relativeError: %e>";
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++) {
            // Both matrices are stored by columns, so here i is the iteration variable and j the
            // residual.
            double a = analytic[(size_t)i * n + j];
            double d = finite_differences[(size_t)i * n + j];
            // Adding 1 makes the measure relative for large entries and nearly absolute for small
            // ones. For 2.1 against 2 it is 0.1 / 3, about 0.033.
            double e = fabs(a - d) / (1 + fabs(d));
            if (e >= tol) qel_log_node(bs->log, logError, "JacobianCheck", format, j, i, a, d, e);
        }
    }
}

enum jacobian_source { source_compressed, source_external, source_directional, source_differences };

int kin_dF(long n, N_Vector u, N_Vector fu, SUNMatrix J, qel_block_solver_t* bs, N_Vector tmp1,
           N_Vector tmp2) {
    (void)tmp2;
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    clock_t start = qel_block_solver_start_clock(bs);
    int level = qel_block_solver_log_level(bs);
    s->kin_jac_update_time = bs->cur_time;
    bs->nb_jevals++;
    qel_kinsol_append_event(s, 'J');
    if (level >= 6) {
        char message[64];
        snprintf(message, sizeof message, "Updating Jacobian (evaluations: %d)", (int)bs->nb_jevals);
        qel_log_node(bs->log, logInfo, "Progress", "<source:%s><block:%s><message:%s>",
                     "qel_kinsol_solver", bs->label, message);
    }

    int mode = bs->options->jacobian_calculation_mode;
    int check = bs->options->block_jacobian_check;
    int external = mode == qel_calculate_externally_jacobian_calculation_mode;
    enum jacobian_source source;
    // Compression takes precedence over the other sources. If external calculation was asked for
    // but no Jacobian function exists, finite differences are used even when directional
    // derivatives are available.
    if (s->has_compression_setup_flag) {
        source = source_compressed;
    } else if (bs->Jacobian != nullptr && external) {
        source = source_external;
    } else if (bs->dF != nullptr && !(external && bs->Jacobian == nullptr)) {
        source = source_directional;
    } else {
        source = source_differences;
    }

    int result = 0;
    /* The finite-difference Jacobian set aside for the check. */
    double* differences = bs->jac;
    if (check) {
        // The differences are computed into J first and then moved to bs->jac, so J is free for
        // the source under test. The condition estimate uses bs->jac as scratch too, so the copy
        // is good only for the comparison in this call.
        result = finite_differences(bs, u, fu, J, tmp1);
        if (n > 0 && source != source_differences) {
            memcpy(differences, SM_DATA_D(J), sizeof(double) * (size_t)(n * n));
            SUNMatZero(J);
        }
    }
    switch (source) {
        case source_compressed:
            result = compressed_differences(bs, u, fu, J, tmp1);
            if (bs->dF != nullptr) {
                int r = directional_derivatives(bs, u, J);
                if (result == 0) result = r;
            }
            break;
        case source_external:
            result = bs->Jacobian(bs->problem_data, NV_DATA_S(u), n > 0 ? SM_COLS_D(J) : nullptr,
                                  QEL_BLOCK_JACOBIAN_DENSE_VALUES);
            break;
        case source_directional: result = directional_derivatives(bs, u, J); break;
        case source_differences:
            // With the check on, J already holds the finite differences and the result code is
            // set, so they are not computed twice.
            if (!check) result = finite_differences(bs, u, fu, J, tmp1);
            break;
    }
    if (check) {
        if (source != source_differences) {
            qel_kinsol_check_jacobian(bs, qel_kinsol_mat(J), differences);
        } else if (!(bs->dF != nullptr && external && bs->Jacobian == nullptr)) {
            qel_log_node(bs->log, logError, "JacobianCheck",
                         "No block jacobian specified, unable to do jacobian check");
        }
    }
    if (level >= 4 && result == 0) {
        qel_log_node_t node = qel_log_enter_fmt(bs->log, logInfo, "JacobianUpdated", "<block:%s>",
                                                bs->label);
        if (level >= 6) {
            qel_log_real_matrix(bs->log, node, logInfo, "jacobian", qel_kinsol_mat(J), (int)n,
                                (int)n);
        }
        qel_log_leave(bs->log, node);
    }
    bs->jac_eval_time += qel_block_solver_elapsed_time(bs, start);
    return result;
}

/* ---- zero columns ---- */

int qel_kinsol_is_zero_column(const double* column, int n) {
    for (int i = 0; i < n; i++) {
        // Written as a negated equality so that a NaN counts as non-zero; such a column is not
        // taken for a zero one.
        if (!(column[i] == 0)) return 0;
    }
    return 1;
}

int qel_kinsol_zero_column_jacobian_handling(qel_block_solver_t* bs) {
    int n = bs->n;
    double base = bs->options->jacobian_finite_difference_delta;
    int recomputed = 0;
    for (int j = 0; j < n; j++) {
        double* column = SM_COLUMN_D(bs->J, j);
        if (!qel_kinsol_is_zero_column(column, n)) continue;
        // The step grows tenfold per try, which allows two tries: a base of 1e-8 gives 1e-7 and
        // 1e-6, and 1e-5 is past the limit of 2e-6. Larger steps can reveal a dependency that the
        // normal step lost in rounding.
        for (double delta = 10 * base; delta < 200 * base && delta < 1; delta *= 10) {
            if (qel_kinsol_one_sided_differences_for_one_column(bs, delta, j, column) != 0) break;
            if (!qel_kinsol_is_zero_column(column, n)) {
                qel_log_node_t node = qel_log_enter_fmt(
                    bs->log, logInfo, "ZeroColumnJacobianUpdate",
                    "The column for <iter: #r%d#> was zero but is now recalculated with one-sided "
                    "differences with <delta: %E>",
                    bs->value_references[j], delta);
                qel_log_reals(bs->log, node, logInfo, "column", column, n);
                qel_log_leave(bs->log, node);
                recomputed = 1;
                break;
            }
        }
    }
    // A return of 1 tells qel_kin_factorize_jacobian that bs->J has changed and that copying and
    // factorizing it again is worthwhile.
    return recomputed;
}

/* ---- column partition ---- */

int qel_kin_setup_column_partition(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    double* assigned = NV_DATA_S(s->work_vector);
    double* pattern = NV_DATA_S(s->work_vector2);
    for (int j = 0; j < n; j++) assigned[j] = 0;
    int n_assigned = 0;
    int group = 0;
    int position = 0;
    // Greedy grouping: each pass opens a group and adds every free column that shares no residual
    // with those already in it. For a tridiagonal 4 x 4 pattern the passes collect columns 0 and
    // 3, then 1, then 2, so three evaluations replace four.
    while (n_assigned < n && group < n) {
        for (int i = 0; i < n; i++) pattern[i] = 0;
        group++;
        for (int j = 0; j < n; j++) {
            if (assigned[j] != 0) continue;
            const double* dependency = SM_COLUMN_D(s->J_Dependency, j);
            double overlap = 0;
            // The pattern sums the dependencies of the group so far, so with non-negative entries
            // the product sum is zero only when no residual is shared.
            for (int i = 0; i < n; i++) overlap += pattern[i] * dependency[i];
            if (overlap != 0) continue;
            for (int i = 0; i < n; i++) pattern[i] += dependency[i];
            s->jac_compression_groups[position] = group;
            s->jac_compression_group_index[position] = j;
            position++;
            assigned[j] = 1;
            n_assigned++;
        }
    }
    // An empty pattern overlaps with nothing, so each pass places at least one column as long as
    // the entries are finite. Columns can be left over only if an entry such as NaN spoils the
    // comparison.
    if (n_assigned < n) {
        qel_log_node(bs->log, logWarning, "ColumnPartitioning",
                     "Column partitioning error, dependency data may be corrupt.");
        return -1;
    }
    return 0;
}
