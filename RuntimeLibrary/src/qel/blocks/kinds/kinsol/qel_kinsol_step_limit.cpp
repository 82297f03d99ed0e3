/* Limitation of the Newton step against the bounds and ranges of the
 * iteration variables. Variables that would cross a bound either limit the
 * whole step (a step ratio below 1, which KINSOL's line search applies
 * through its maximum step) or become active: they are put exactly on the
 * bound while the rest of the step goes on. */
#include <float.h>
#include <math.h>
#include <stdlib.h>

#include "qel_kinsol_solver_impl.h"

/* Just short of a bound, so that rounding never puts a variable past it. */
static const double just_inside = 0.9999999999999998;

// Nulls the pointers and zeroes the count as well, so a repeated call is harmless and
// qel_kinsol_init_bounds can start from here. With num_bounds at 0 the loops over bounds do
// nothing and range_check does not read active_bounds.
void qel_kinsol_free_bounds(qel_kinsol_solver_t* s) {
    free(s->bound_vindex);
    free(s->bound_kind);
    free(s->bound_limiting);
    free(s->bounds);
    free(s->active_bounds);
    s->bound_vindex = nullptr;
    s->bound_kind = nullptr;
    s->bound_limiting = nullptr;
    s->bounds = nullptr;
    s->active_bounds = nullptr;
    s->num_bounds = 0;
}

// Works in two passes: the first counts the bounds and sets the range limits, the second fills
// arrays of exactly that size. DBL_MAX and -DBL_MAX mean no bound. Variables with ranges [0, none]
// and [-1, 1] give three entries: lower of 0, upper of 1, lower of 1.
int qel_kinsol_init_bounds(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    qel_kinsol_free_bounds(s);
    int count = 0;
    for (int i = 0; i < n; i++) {
        if (bs->max[i] != DBL_MAX) count++;
        if (bs->min[i] != -DBL_MAX) count++;
        if (bs->min[i] == bs->max[i]) {
            qel_log_node(bs->log, logWarning, "MinAndMaxEqual", "Min and max equal for <Iter: #r%d#>.",
                         bs->value_references[i]);
        }
        double range = bs->max[i] - bs->min[i];
        int finite = bs->max[i] != DBL_MAX && bs->min[i] != -DBL_MAX;
        // The range caps a step only when both bounds exist and lie strictly on the same side of
        // zero. With a factor of 0.5, [1, 5] gives 2, while [-1, 5] and [0, 5] give DBL_MAX, which
        // leaves the cap to range_check's magnitude rule.
        s->range_limits[i] = finite && range > 0 && bs->max[i] * bs->min[i] > 0
                                 ? range * bs->options->step_limit_factor
                                 : DBL_MAX;
    }
    if (count == 0) return 0;
    s->bound_vindex = (int*)calloc((size_t)count, sizeof(int));
    s->bound_kind = (int*)calloc((size_t)count, sizeof(int));
    s->bound_limiting = (int*)calloc((size_t)count, sizeof(int));
    s->bounds = (double*)calloc((size_t)count, sizeof(double));
    // Indexed by variable, unlike the four arrays above, which are indexed by bound. A nonzero
    // entry is the signed move of a variable on an active bound, so the array has to start zeroed.
    s->active_bounds = (double*)calloc((size_t)n, sizeof(double));
    if (s->bound_vindex == nullptr || s->bound_kind == nullptr || s->bound_limiting == nullptr ||
        s->bounds == nullptr || s->active_bounds == nullptr) {
        qel_kinsol_free_bounds(s);
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for the bounds of <block: %s>", bs->label);
        return -1;
    }
    int k = 0;
    for (int i = 0; i < n; i++) {
        if (bs->max[i] != DBL_MAX) {
            s->bound_vindex[k] = i;
            s->bound_kind[k] = 1;
            s->bounds[k] = bs->max[i];
            k++;
        }
        if (bs->min[i] != -DBL_MAX) {
            s->bound_vindex[k] = i;
            s->bound_kind[k] = -1;
            s->bounds[k] = bs->min[i];
            k++;
        }
    }
    // Set last, so a failed allocation leaves the count at 0 and no loop reaches missing arrays.
    s->num_bounds = count;
    return 0;
}

/* Whether a bound the full step crosses becomes active (the variable is
 * put on it) rather than limiting the whole step. */
static int becomes_active(double u, double p, double beta, int kind, double d, double nu,
                          double mu) {
    // The full step overshoots the bound by less than nu. With a bound of 10, nu 0.01 and u 9, a
    // step of 1.005 ends at 10.005, below 10.01, and the variable is simply put on the bound.
    if (kind == 1 ? u + p < beta + nu : u + p > beta - nu) return 1;
    // Reaching the bound would take less than the fraction mu of the step; limiting the whole step
    // to that would nearly stop the other variables.
    if (d / p < mu) return 1;
    // The variable already starts within nu of the bound on its permitted side.
    if (kind == 1 ? (beta - nu < u && u <= beta) : (beta <= u && u < beta + nu)) return 1;
    // The same fraction test as for d, but measured to the point nu short of the bound. With a
    // bound of 10, u 9, nu 0.01 and p 100 the fraction is 0.0099 rather than 0.01.
    return (u + kind * nu - beta) / (-p) < mu;
}

// Returns the largest fraction of the step that the limiting bounds allow, 1 if none limits it.
// Tests read the untouched copy p, because x is zeroed for active variables and a variable may
// have a second bound still to be checked.
static double bounds_check(qel_block_solver_t* bs, KINMem kin_mem, double* x, const double* p) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    const double* u = NV_DATA_S(kin_mem->kin_uu);
    double mu = (bs->options->experimental_mode &
                 qel_block_solver_experimental_active_bounds_threshold)
                    ? bs->options->active_bounds_threshold
                    : 2 * s->kin_stol;
    double ratio = 1;
    for (int k = 0; k < s->num_bounds; k++) {
        int i = s->bound_vindex[k];
        int kind = s->bound_kind[k];
        double beta = s->bounds[k];
        // Signed distance, positive towards an upper bound and negative towards a lower one for a
        // variable inside its range. It has the sign of a step that crosses the bound, so d / p is
        // the usable fraction.
        double d = (beta - u[i]) * just_inside;
        double nu = fabs(bs->nominal[i]) * s->kin_stol;
        if (kind == 1 ? p[i] <= d : p[i] >= d) {
            s->bound_limiting[k] = 0;
            continue;
        }
        s->bound_limiting[k] = 1;
        s->last_num_limiting_bounds++;
        s->has_limiting_bounds = 1;
        // Unlike the flags and counts beside it, this one is not reset by qel_kinsol_limit_step,
        // so it records limitations across steps.
        s->has_had_bounds_limitations = 1;
        if (becomes_active(u[i], p[i], beta, kind, d, nu, mu)) {
            s->bound_limiting[k] = 2;
            s->has_active_bounds = 1;
            s->last_num_active_bounds++;
            // Zeroing x takes the variable out of the common step, and its own move is kept in
            // active_bounds. For a variable exactly on the bound d is 0, which later reads as not
            // active, but the zero in x still holds it in place.
            x[i] = 0;
            s->active_bounds[i] = d;
        } else if (d / p[i] < ratio) {
            ratio = d / p[i];
            s->last_bounding_index = i;
            s->range_most_limiting = 0;
        }
    }
    return ratio;
}

// Lowers the ratio from bounds_check further where a variable would move too far for its size. It
// must run after that check, since it recognises active variables by a zero in x and a nonzero
// entry in active_bounds.
static double range_check(qel_block_solver_t* bs, KINMem kin_mem, const double* x, double ratio) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    int n = bs->n;
    const double* u = NV_DATA_S(kin_mem->kin_uu);
    double factor = bs->options->step_limit_factor;
    double* limits = NV_DATA_S(s->work_vector2);
    int any_limited = 0;
    for (int i = 0; i < n; i++) {
        double q = fabs(x[i]);
        int on_active_bound = 0;
        if (q == 0) {
            if (s->num_bounds > 0 && s->active_bounds[i] != 0) {
                q = fabs(s->active_bounds[i]);
                on_active_bound = 1;
            } else {
                s->range_limited[i] = 0;
                limits[i] = DBL_MAX;
                continue;
            }
        }
        // The nominal value keeps the limit from collapsing when u is near zero. With u 3, nominal
        // 1 and factor 0.2 the limit is 0.6, so a step of 1.5 gives a ratio of 0.4.
        double limit = fmin(fmax(fabs(u[i]), fabs(bs->nominal[i])) * factor, s->range_limits[i]);
        limits[i] = limit;
        if (limit > q) {
            s->range_limited[i] = 0;
            continue;
        }
        s->range_limited[i] = 1;
        any_limited = 1;
        // An active variable has its own move shortened, with its direction kept, and then stops
        // short of its bound. The common ratio is left alone because that move is not scaled by
        // it.
        if (on_active_bound) {
            s->active_bounds[i] = copysign(limit, s->active_bounds[i]);
        } else if (limit / q < ratio) {
            ratio = limit / q;
            s->last_bounding_index = i;
            s->range_most_limiting = 1;
        }
    }
    if (qel_block_solver_log_level(bs) >= 5) {
        qel_log_node_t node = qel_log_enter(bs->log, logInfo, "StepLimits");
        qel_log_reals(bs->log, node, logInfo, "range", limits, n);
        qel_log_leave(bs->log, node);
        qel_log_node(bs->log, logInfo, "RangeMaxStepRatio",
                     "Step ratio after range check <lambda_max_range: %g>", ratio);
        if (any_limited) {
            qel_log_node_t limited = qel_log_enter(bs->log, logInfo, "RangeLimited");
            qel_log_node_t vector = qel_log_enter_vector_(bs->log, limited, logInfo, "range");
            for (int i = 0; i < n; i++) {
                if (s->range_limited[i]) qel_log_vref_(bs->log, 'r', bs->value_references[i]);
            }
            qel_log_leave(bs->log, vector);
            qel_log_leave(bs->log, limited);
        }
    }
    return ratio;
}

/* The value references of the upper and of the lower bounds whose state is
 * at least `least` (1 limiting or active, 2 active). */
static void log_bound_references(qel_block_solver_t* bs, const char* type, int least) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    qel_log_node_t node = qel_log_enter(bs->log, logInfo, type);
    for (int kind = 1; kind >= -1; kind -= 2) {
        qel_log_node_t vector =
            qel_log_enter_vector_(bs->log, node, logInfo, kind == 1 ? "max" : "min");
        for (int k = 0; k < s->num_bounds; k++) {
            if (s->bound_kind[k] == kind && s->bound_limiting[k] >= least) {
                qel_log_vref_(bs->log, 'r', bs->value_references[s->bound_vindex[k]]);
            }
        }
        qel_log_leave(bs->log, vector);
    }
    qel_log_leave(bs->log, node);
}

// On entry xx holds the full Newton step; bb is overwritten. Without active bounds xx is left as
// it is and just the maximum step length is lowered. With active bounds xx is rewritten to the
// mixed step, already scaled by the ratio.
void qel_kinsol_limit_step(KINMem kin_mem, N_Vector xx, N_Vector bb, double* sJpnorm,
                           double* sFdotJp) {
    qel_block_solver_t* bs = qel_kinsol_block_of(kin_mem);
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    clock_t start = qel_block_solver_start_clock(bs);
    int n = bs->n;
    int level = qel_block_solver_log_level(bs);
    double* x = NV_DATA_S(xx);
    double* b = NV_DATA_S(bb);

    s->has_active_bounds = 0;
    s->has_limiting_bounds = 0;
    // Taken before bounds_check zeroes entries of xx, so it is the length of the full step.
    s->last_xnorm = N_VWL2Norm(xx, kin_mem->kin_uscale);
    s->last_bounding_index = -1;
    s->last_num_limiting_bounds = 0;
    s->last_num_active_bounds = 0;
    s->range_most_limiting = 0;
    if (!bs->options->enforce_bounds_flag || s->last_xnorm == 0) {
        /* KINSOL never shortens the step. */
        kin_mem->kin_mxnewtstep = 2 * s->last_xnorm;
        bs->bounds_handling_time += qel_block_solver_elapsed_time(bs, start);
        return;
    }

    /* b keeps the full step p. */
    N_VScale(1.0, xx, bb);
    double ratio = bounds_check(bs, kin_mem, x, b);
    if (level >= 5) {
        qel_log_node(bs->log, logInfo, "BoundsMaxStepRatio",
                     "Step ratio after bounds check <lambda_max_bounds: %g>", ratio);
    }
    // A factor above 1 switches the range check off, leaving the bounds as the sole limit.
    if (bs->options->step_limit_factor <= 1) ratio = range_check(bs, kin_mem, x, ratio);
    if (level >= 5 && s->has_limiting_bounds) log_bound_references(bs, "LimitationBounds", 1);
    if (level >= 5 && s->has_active_bounds) log_bound_references(bs, "ActiveBounds", 2);

    // KINSOL counts consecutive steps of maximum length and gives up after five. Steps limited
    // here reach that length by design, so the count is restarted.
    kin_mem->kin_ncscmx = 0;
    s->max_step_ratio = ratio;
    if (!s->has_active_bounds) {
        /* The full step stays; KINSOL's line search cuts it to this length. */
        kin_mem->kin_mxnewtstep = s->last_xnorm * ratio;
    } else {
        for (int i = 0; i < n; i++) {
            // Active variables make their whole stored move while the others are scaled: at a
            // ratio of 0.5 an ordinary step of 4 becomes 2. The entry is cleared here because
            // bounds_check writes new entries but does not remove old ones.
            if (s->active_bounds[i] != 0) {
                b[i] = s->active_bounds[i];
                s->active_bounds[i] = 0;
            } else {
                b[i] = ratio < 1 ? x[i] * ratio : x[i];
            }
        }
        if (ratio < 1) {
            *sFdotJp *= ratio;
            *sJpnorm *= ratio;
            s->sJpnorm = *sJpnorm;
        }
        N_VScale(1.0, bb, xx);
        // The ratio is already contained in xx, so the norm is taken anew and not multiplied by it
        // again. The maximum is set a rounding step below the actual length.
        s->last_xnorm = N_VWL2Norm(xx, kin_mem->kin_uscale) * just_inside;
        kin_mem->kin_mxnewtstep = s->last_xnorm;
    }
    bs->bounds_handling_time += qel_block_solver_elapsed_time(bs, start);
}
