/* Residual scaling of a block solver: the residual nominals read at the
 * first solve, the scaling factors computed from the Jacobian, and the
 * scaled maximum norm. A factor is the reciprocal of a residual's typical
 * size, so that residual times factor is of order one. */
#include <math.h>

#include "qel_block_residual.h"
#include "qel_block_solver.h"

// Reads the nominals that qel_update_f_scale later relies on, so it has to run first. Specified
// nominals are limited so that their reciprocals stay within the allowed factors: with a maximum
// factor of 1e10, a nominal of 1e-12 is raised to 1e-10.
void qel_setup_f_residual_scaling(qel_block_solver_t* bs) {
    qel_block_solver_options_t* o = bs->options;
    int n = bs->n;
    int mode = o->residual_equation_scaling_mode;
    if (mode == qel_residual_scaling_manual || mode == qel_residual_scaling_hybrid) {
        bs->F(bs->problem_data, nullptr, bs->residual_nominal, QEL_BLOCK_MODE_EQUATION_NOMINAL);
        for (int i = 0; i < n; i++) {
            double a = bs->residual_nominal[i];
            // A nominal of 0 counts as not specified. In hybrid mode it stays 0, which later lets
            // the Jacobian decide. Manual mode has no other source and would divide by it, so it
            // becomes 1.
            if (a != 0) {
                if (a < 1 / o->max_residual_scaling_factor) {
                    bs->residual_nominal[i] = 1 / o->max_residual_scaling_factor;
                    qel_log_node(bs->log, logWarning, "MaxScalingUsed",
                                 "Using maximum scaling factor in <block: %s>, <equation: %I> "
                                 "since specified residual nominal is too small.",
                                 bs->label, i);
                } else if (a > 1 / o->min_residual_scaling_factor) {
                    bs->residual_nominal[i] = 1 / o->min_residual_scaling_factor;
                    qel_log_node(bs->log, logWarning, "MinScalingUsed",
                                 "Using minimal scaling factor in <block: %s>, <equation: %I> "
                                 "since specified residual nominal is too big.",
                                 bs->label, i);
                }
            } else if (mode == qel_residual_scaling_manual) {
                bs->residual_nominal[i] = 1;
            }
        }
    }
    // Both calls fill the same array, so what the second one writes takes precedence over the
    // automatic values of the first.
    bs->F(bs->problem_data, nullptr, bs->residual_heuristic_nominal,
          QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO);
    bs->F(bs->problem_data, nullptr, bs->residual_heuristic_nominal,
          QEL_BLOCK_MODE_EQUATION_NOMINAL);
    // The heuristic nominals are used as divisors in the update and must not be 0.
    for (int i = 0; i < n; i++) {
        if (bs->residual_heuristic_nominal[i] == 0) {
            bs->residual_heuristic_nominal[i] = 1;
        }
    }
}

/* The column whose scaled entry in row i is largest in magnitude. */
static int dominant_column(qel_block_solver_t* bs, int i) {
    int k = 0;
    // Starting below 0 lets the first column win even in a row of zeros. On a tie the lower column
    // is kept.
    double best = -1;
    for (int j = 0; j < bs->n; j++) {
        double v = fabs(SM_ELEMENT_D(bs->J_scale, i, j));
        if (v > best) {
            best = v;
            k = j;
        }
    }
    return k;
}

// Points to the iteration variable with the largest scaled derivative as the one that dominates
// the row. The format must take label, equation, value reference and the plain and scaled
// derivative, in that order.
static void log_poor_scaling(qel_block_solver_t* bs, int i, const char* type, const char* fmt) {
    int k = dominant_column(bs, i);
    qel_log_node(bs->log, logWarning, type, fmt, bs->label, i, bs->value_references[k],
                 SM_ELEMENT_D(bs->J, i, k), SM_ELEMENT_D(bs->J_scale, i, k));
}

static const char* const poor_scaling_fmt =
    "Poor scaling in <block: %s>. Consider changes in the model. Partial derivative of "
    "<equation: %I> with respect to <Iter: #r%d#> is <dRes_dIter: %g> (<dRes_dIter_scaled: %g>).";
static const char* const allowed_poor_scaling_fmt =
    "Poor scaling in <block: %s> but will allow it based on structure of block. Consider "
    "changes in the model. Partial derivative of <equation: %I> with respect to <Iter: #r%d#> "
    "is <dRes_dIter: %g> (<dRes_dIter_scaled: %g>).";

// The factor array first collects the typical size of each residual and is then inverted in place.
// The sizes come from the Jacobian, from the specified nominals or from both. With scaling
// switched off the factors are left alone, but the update time is still recorded and the request
// for rescaling cleared.
void qel_update_f_scale(qel_block_solver_t* bs) {
    qel_block_solver_options_t* o = bs->options;
    int n = bs->n;
    int mode = o->residual_equation_scaling_mode;
    double* factor = NV_DATA_S(bs->f_scale);

    bs->scale_update_time = bs->cur_time;
    bs->force_rescaling = 0;
    if (mode == qel_residual_scaling_none) {
        return;
    }
    for (int i = 0; i < n; i++) {
        factor[i] = 0;
    }
    // The range test depends on the order in which the scaling modes are declared.
    if (mode >= qel_residual_scaling_auto && mode <= qel_residual_scaling_full_jacobian_auto) {
        for (int j = 0; j < n; j++) {
            // A column is weighted by the size of its variable, with res_tol as a floor. For a
            // nominal of 2 and x = -5 the weight is 5, so a derivative of 4 counts as 20. If that
            // is the largest in its row, the factor becomes 1 / 20 = 0.05.
            double s = fmax(o->res_tol, fmax(fabs(bs->nominal[j]), fabs(bs->x[j])));
            for (int i = 0; i < n; i++) {
                double v = SM_ELEMENT_D(bs->J, i, j) * s;
                SM_ELEMENT_D(bs->J_scale, i, j) = v;
                if (fabs(v) > factor[i]) {
                    factor[i] = fabs(v);
                }
            }
        }
    }
    if (mode == qel_residual_scaling_manual || mode == qel_residual_scaling_hybrid) {
        for (int i = 0; i < n; i++) {
            // A specified nominal replaces the size found from the Jacobian; 0 leaves that size in
            // place.
            if (bs->residual_nominal[i] != 0) {
                factor[i] = bs->residual_nominal[i];
            }
        }
    }
    if (mode == qel_residual_scaling_manual) {
        // No division by 0 occurs here, because the setup has replaced unspecified nominals by 1
        // in this mode.
        for (int i = 0; i < n; i++) {
            factor[i] = 1 / factor[i];
        }
    } else {
        bs->using_max_min_scaling_flag = 0;
        for (int i = 0; i < n; i++) {
            double a = factor[i];
            double h = bs->residual_heuristic_nominal[i];
            if (a == 0) {
                qel_log_node(bs->log, logInfo, "JacobianZeroRow",
                             "The derivatives for <residual: %d> are all equal 0. Using heuristic "
                             "residual nominals for scaling in <block: %s>",
                             i, bs->label);
                /* A factor is a reciprocal size: the heuristic nominal is the
                 * size, so its reciprocal is the factor. */
                factor[i] = 1 / h;
            } else if (a < 1 / o->max_residual_scaling_factor) {
                // The cap keeps a nearly flat residual from being blown up: with a maximum factor
                // of 1e10, a size of 1e-12 gets 1e10 instead of 1e12.
                factor[i] = o->max_residual_scaling_factor;
                bs->using_max_min_scaling_flag = 1;
                log_poor_scaling(bs, i, "MaxScalingUsed", poor_scaling_fmt);
            } else if (a > 1 / o->min_residual_scaling_factor) {
                // The heuristic nominal h widens or narrows the limit. With a minimum factor of
                // 1e-10 and h = 100 the limit is 1e12: a size of 1e13 gets the factor 1e-12, while
                // 5e11 is accepted with its own reciprocal, 2e-12.
                if (a > h / o->min_residual_scaling_factor) {
                    factor[i] = o->min_residual_scaling_factor / h;
                    log_poor_scaling(bs, i, "MinScalingUsed", poor_scaling_fmt);
                } else {
                    factor[i] = 1 / a;
                    log_poor_scaling(bs, i, "MinScalingExceeded", allowed_poor_scaling_fmt);
                }
            } else {
                factor[i] = 1 / a;
            }
        }
    }

    int level = qel_block_solver_log_level(bs);
    if (level >= 4) {
        qel_log_node_t node =
            qel_log_enter_fmt(bs->log, logInfo, "ResidualScalingUpdated", "<block:%s>", bs->label);
        if (level >= 5) {
            /* The effective residual nominals, written one by one so that
             * the update allocates nothing. */
            qel_log_node_t vector = qel_log_enter_vector_(bs->log, node, logInfo, "scaling");
            for (int i = 0; i < n; i++) {
                qel_log_real_(bs->log, 1 / factor[i]);
            }
            qel_log_leave(bs->log, vector);
        }
        qel_log_leave(bs->log, node);
    }
}

// Hands out the solver's own array, not a copy, so writing to it changes the scaling and later
// updates show through it.
double* qel_solver_get_f_scales(qel_block_solver_t* bs) { return NV_DATA_S(bs->f_scale); }

// Only NORM 0, the maximum norm, is supported; other values return -1 and leave out untouched. For
// x = (3, -4) and scale = (0.1, 0.5) the products are 0.3 and 2 in magnitude, so the norm is 2. An
// empty vector gives 0.
int qel_scaled_vector_norm(qel_real_t* x, qel_real_t* scale, qel_int_t n, qel_int_t NORM,
                           qel_real_t* out) {
    if (NORM != 0) {
        return -1;
    }
    double norm = 0;
    for (int i = 0; i < n; i++) {
        double v = fabs(x[i] * scale[i]);
        if (v > norm) {
            norm = v;
        }
    }
    *out = norm;
    return 0;
}
