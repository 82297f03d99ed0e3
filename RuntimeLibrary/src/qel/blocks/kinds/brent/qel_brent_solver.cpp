/* Brent's method for one-variable blocks: start values and bounds, the
 * bracketing search, the optional Newton start and the narrowing of the
 * bracket.
 *
 * The trace of a solve (the "BrentSolve" node and everything logged about
 * single bracketing and Newton steps) appears only above log level 6;
 * outcomes that change the result (failures, an accepted smallest
 * residual) are logged at their own category. */
#include "qel_brent_solver.h"

#include <float.h>
#include <math.h>
#include <stdlib.h>

#include "qel_block_residual.h"

/* The smallest normal double: a residual at or below it is zero. */
static const double tiny = 2.2250738585072014e-308;
// The gap between 1 and the next larger double; multiplied by the nominal or by a point's
// magnitude it marks a step too small to matter.
static const double eps = 2.220446049250313e-16;
/* The residual is checked only for values that are not numbers. */
static const double brent_residual_nominal = 1.7976931348623157e278;
/* Search interval around the nominal, and initial bracketing steps. */
static const double search_range = 1e30;
// Stands for "no step known". It is far above 0.001 of an ordinary nominal, so bracket() then
// falls back on a step derived from the nominal.
static const double no_newton_step = 1e20;
/* A model error code for a start, nominal or bound that is not a number. */
static const int nan_read_code = 100;
static const int trace_level = 6;
static const qel_log_category_t detail = (qel_log_category_t)8;

static qel_brent_solver_t* brent_record(qel_block_solver_t* bs) {
    return (qel_brent_solver_t*)bs->solver;
}

static int tracing(qel_block_solver_t* bs) { return qel_block_solver_log_level(bs) > trace_level; }

// Hands out a zeroed record and 0, or a null record and -1 when the allocation fails.
int qel_brent_solver_new(qel_brent_solver_t** solver) {
    *solver = (qel_brent_solver_t*)calloc(1, sizeof(qel_brent_solver_t));
    return *solver != nullptr ? 0 : -1;
}

void qel_brent_solver_delete(qel_block_solver_t* bs) {
    free(bs->solver);
    // Clearing the pointer makes a second delete harmless and lets qel_brent_solver_solve notice
    // that the record is gone.
    bs->solver = nullptr;
}

const char* qel_brent_flag_to_name(int flag) {
    switch (flag) {
        case QEL_BRENT_SUCCESS: return "BRENT_SUCCESS";
        case QEL_BRENT_FAILED: return "BRENT_FAILED";
        case QEL_BRENT_ROOT_BRACKETING_FAILED: return "BRENT_ROOT_BRACKETING_FAILED";
        case QEL_BRENT_REPTD_SYSFUNC_ERR: return "QEL_BRENT_REPTD_SYSFUNC_ERR";
        case QEL_BRENT_FIRST_SYSFUNC_ERR: return "QEL_BRENT_FIRST_SYSFUNC_ERR";
        case QEL_BRENT_SYSFUNC_FAIL: return "BRENT_SYSFUNC_FAIL";
        case QEL_BRENT_ILL_INPUT: return "BRENT_ILL_INPUT";
        case QEL_BRENT_MEM_FAIL: return "BRENT_MEM_FAIL";
        // Also reached by model codes from read_start that match no flag, since these go to the
        // closing trace too.
        default: return "BRENT_ERROR";
    }
}

int qel_brent_completed_integrator_step(qel_block_solver_t* bs) {
    if (!qel_block_solver_use_save_restore_state_behaviour(bs)) {
        return 0;
    }
    // INITIALIZE mode makes the model fill last_accepted_x with its current value; read_start
    // writes that value back before a later solve.
    int code = bs->F(bs->problem_data, bs->last_accepted_x, bs->res, QEL_BLOCK_MODE_INITIALIZE);
    if (code != 0) {
        qel_log_node(bs->log, logError, "ReadLastIterationVariables",
                     "Failed to read the iteration variables, <errorCode: %d> in <block: %s>",
                     code, bs->label);
    }
    return code;
}

void qel_brent_solver_print_solve_start(qel_block_solver_t* bs, qel_log_node_t* node) {
    // Set even when no node is opened, because the solve passes the node on in either case.
    node->inner_id = 0;
    if (tracing(bs)) {
        *node = qel_log_enter_fmt(bs->log, logInfo, "BrentSolve",
                                  "Brent solver invoked for <block:%s> with <variable:#r%d#>",
                                  bs->label, bs->value_references[0]);
    }
}

void qel_brent_solver_print_solve_end(qel_block_solver_t* bs, qel_log_node_t node, int flag) {
    // Must be the same condition as in qel_brent_solver_print_solve_start, so that each opened
    // node is closed once.
    if (tracing(bs)) {
        qel_log_fmt(bs->log, node, logInfo, "Brent solver finished with <brent_exit_flag:%s>. ",
                    qel_brent_flag_to_name(flag));
        qel_log_fmt(bs->log, node, logInfo, "<solution:%g>", bs->x[0]);
        qel_log_leave(bs->log, node);
    }
}

/* ---- residual and derivative ---- */

static void log_with_ivs(qel_block_solver_t* bs, qel_log_category_t c, const char* type,
                         const char* fmt, int code, double y) {
    qel_log_node_t node = qel_log_enter_fmt(bs->log, c, type, fmt, code, bs->label);
    qel_log_reals(bs->log, node, c, "ivs", &y, 1);
    qel_log_leave(bs->log, node);
}

static void log_residual_failure(qel_block_solver_t* bs, int code, double y) {
    log_with_ivs(bs, logWarning, "Warning",
                 "<errorCode: %d> returned when calling residual function in <block: %s>", code,
                 y);
}

/* One residual evaluation at y, without checks. */
static int evaluate(qel_block_solver_t* bs, double y, double* f) {
    double x = y;
    bs->nb_fevals++;
    int code = bs->F(bs->problem_data, &x, bs->res, QEL_BLOCK_MODE_RESIDUAL);
    *f = bs->res[0];
    // With a non-zero code *f is just what res[0] happened to hold, so callers look at the code
    // first.
    return code;
}

// The checked residual used for start points, Newton, bracketing and the search. It gives 0 only
// if the input check, the model call and the output check all pass; callers take anything else as
// "cannot be evaluated here".
int brentf(double y, double* f, qel_block_solver_t* bs) {
    double x = y;
    if (qel_check_and_log_illegal_iv_input(bs, &x, 1) != 0) {
        // A rejected input counts as an evaluation although the model is not called.
        bs->nb_fevals++;
        return -1;
    }
    int code = evaluate(bs, y, f);
    if (code != 0) {
        log_residual_failure(bs, code, y);
        return code;
    }
    double nominal = brent_residual_nominal;
    return qel_check_and_log_illegal_residual_output(bs, f, &x, &nominal, 1);
}

static int within_bounds(qel_block_solver_t* bs, double y) {
    // Both ends are inside; a y that is not a number compares false and counts as outside.
    return bs->min[0] <= y && y <= bs->max[0];
}

// Derivative at y, from the model's directional derivative if there is one, otherwise from a
// one-sided difference. The difference reuses f, so f must be the residual at this same y. After a
// non-zero return *df is not usable.
int brentdf(double y, double f, double* df, qel_block_solver_t* bs) {
    double x = y;
    if (qel_check_and_log_illegal_iv_input(bs, &x, 1) != 0) {
        return -1;
    }
    if (bs->dF != nullptr) {
        // A seed of 1 in the only direction makes dres[0] the derivative itself; the seed is
        // cleared again straight after the call.
        bs->dx[0] = 1;
        bs->nb_fevals++;
        int code = bs->dF(bs->problem_data, &x, bs->dx, bs->res, bs->dres, QEL_BLOCK_MODE_RESIDUAL);
        bs->dx[0] = 0;
        if (code != 0) {
            log_with_ivs(bs, logWarning, "Warning",
                         "<errorCode: %d> returned when calling directional derivative function "
                         "in <block: %s>",
                         code, y);
            return code;
        }
        *df = bs->dres[0];
    } else {
        int enforce = bs->options->enforce_bounds_flag;
        // The step is 1e-8 of the larger of |y| and the nominal and points away from zero: y =
        // -200 with nominal 1 gives -2e-6, y = 0 gives 1e-8.
        double h = (y >= 0 ? 1 : -1) * fmax(fabs(y), bs->nominal[0]) * 1e-8;
        // Turns the probe inwards at a bound: with max 5 and y = 5 the step 5e-8 becomes -5e-8.
        if (enforce && !within_bounds(bs, y + h)) {
            h = -h;
        }
        double fh = 0;
        int code = evaluate(bs, y + h, &fh);
        // A failed probe gets one more try on the other side, if that lies within enforced bounds.
        // A step already turned inwards gets none, because its other side is the one found
        // outside.
        if (code != 0 && enforce && within_bounds(bs, y - h)) {
            h = -h;
            code = evaluate(bs, y + h, &fh);
        }
        if (code != 0) {
            log_residual_failure(bs, code, y + h);
            return code;
        }
        *df = (fh - f) / h;
    }
    if (isnan(*df) || isinf(*df)) {
        qel_log_node_t node = qel_log_enter_fmt(bs->log, logWarning, "NaNOutput",
                                                "Not a number in derivative from <block: %s>",
                                                bs->label);
        qel_log_reals(bs->log, node, logWarning, "ivs", &y, 1);
        qel_log_leave(bs->log, node);
        return 1;
    }
    return 0;
}

/* ---- pieces of the search ---- */

int qel_brent_try_bracket(qel_block_solver_t* bs, double x_cur, double f_cur, double x_try,
                          double* f_try) {
    // Tests whether the root lies between x_cur and x_try. Returns -1 if x_try cannot be
    // evaluated, 0 if the sign is unchanged, 1 with both ends stored in the solver record, and 2
    // if x_try itself is a zero, which then stands in bs->x.
    qel_brent_solver_t* brent = brent_record(bs);
    int trace = tracing(bs);
    if (brentf(x_try, f_try, bs) != 0) {
        qel_log_node(bs->log, detail, "BrentTryBracket", "Unable to evaluate residual at <iv: %g>",
                     x_try);
        return -1;
    }
    double ft = *f_try;
    if (trace) {
        qel_log_node(bs->log, logInfo, "BrentTryBracket",
                     "Trying to bracket the root with <iv: %g, f: %g>", x_try, ft);
    }
    // A current residual of exactly zero fits either sign. For f_cur = -2 and ft = 3, x_try
    // becomes the positive end and x_cur the negative one.
    if (ft > tiny && f_cur <= 0) {
        brent->y_pos_min = x_try;
        brent->f_pos_min = ft;
        brent->y_neg_max = x_cur;
        brent->f_neg_max = f_cur;
        return 1;
    }
    if (ft < -tiny && f_cur >= 0) {
        brent->y_neg_max = x_try;
        brent->f_neg_max = ft;
        brent->y_pos_min = x_cur;
        brent->f_pos_min = f_cur;
        return 1;
    }
    if (fabs(ft) <= tiny) {
        bs->x[0] = x_try;
        if (trace) {
            qel_log_node(bs->log, logInfo, "BrentBracketExact", "Got zero residual while bracketing");
        }
        return 2;
    }
    return 0;
}

// Newton iteration meant to supply a better start and a step length for bracketing, not the final
// root. *x_io and *f_io receive the last evaluated point even on failure, and they always belong
// together. *step is written only when 0 is returned.
int qel_brent_newton(qel_block_solver_t* bs, double* x_io, double* f_io, double* step) {
    qel_log_t* log = bs->log;
    int trace = tracing(bs);
    int enforce = bs->options->enforce_bounds_flag;
    double nominal = bs->nominal[0];
    double x = *x_io;
    double f = *f_io;
    double f_entry = f;
    // p holds the previous step. Its large first value keeps the step-size test below from ending
    // the loop before a step has been computed, for any ordinary nominal.
    double p = no_newton_step;
    int k = 0;
    int result = 0;
    qel_log_node_t node = {0};
    if (trace) {
        node = qel_log_enter_fmt(log, logInfo, "BrentNewton",
                                 "Starting Newton to find a good initial for Brent in <block:%s> "
                                 "<initial_f:%f>",
                                 bs->label, f);
    }
    for (;;) {
        if (fabs(f) <= tiny) {
            if (trace) {
                qel_log_fmt(log, node, logInfo,
                            "The residual meets the tolerance requirement <res: %f>. Stopping "
                            "Newton.",
                            f);
            }
            break;
        }
        if (fabs(p) < eps * nominal) {
            if (trace) {
                qel_log_fmt(log, node, logInfo, "The step is too small <delta: %f>. Stopping Newton.",
                            p);
            }
            break;
        }
        double df = 0;
        if (brentdf(x, f, &df, bs) != 0) {
            qel_log_node(log, logError, "Error",
                         "Residual derivative function evaluation failed during Newton for block "
                         "<block: %s>",
                         bs->label);
            result = -1;
            break;
        }
        // Dividing by an almost flat slope would throw the next point far away.
        if (fabs(df) < eps) {
            if (trace) {
                qel_log_fmt(log, node, logInfo,
                            "The residual derivative is too small <df: %f>. Stopping Newton.", df);
            }
            break;
        }
        double d = f / df;
        if (trace) {
            qel_log_fmt(log, node, logInfo,
                        "Iteration variable <ivs: %f>, Function value <f: %f>, Derivative value "
                        "<df: %f>, Delta <delta:%f>",
                        x, f, df, d);
        }
        double x_new = x - d;
        // Only the new point is clamped; d keeps the full Newton step, and that is what the
        // progress test and *step see.
        if (enforce && x_new < bs->min[0]) {
            if (trace) {
                qel_log_fmt(log, node, logInfo,
                            "Clamping iteration variable <ivs: %f> to minimum, <min: %f>", x_new,
                            bs->min[0]);
            }
            x_new = bs->min[0];
        } else if (enforce && x_new > bs->max[0]) {
            if (trace) {
                qel_log_fmt(log, node, logInfo,
                            "Clamping iteration variable <ivs: %f> to maximum, <max: %f>", x_new,
                            bs->max[0]);
            }
            x_new = bs->max[0];
        }
        // From the third step on, a step more than twice as long as the one before counts as
        // divergence: 0.1 followed by 0.25 stops here. The new point is dropped and x stays at the
        // last evaluated one.
        if (k > 1 && fabs(d) > 2 * fabs(p)) {
            p = d;
            if (trace) {
                qel_log_fmt(log, node, logInfo, "Not making progress with Newton. Stopping Newton.");
            }
            break;
        }
        k++;
        p = d;
        // The tenth step is computed but not taken, which limits a run to ten derivatives and nine
        // new residuals and keeps x and f a matching pair.
        if (k >= 10) {
            break;
        }
        double f_new = 0;
        if (brentf(x_new, &f_new, bs) != 0) {
            qel_log_node(log, logError, "Error",
                         "Residual function evaluation failed during Newton for block <block: %s>",
                         bs->label);
            result = -1;
            break;
        }
        x = x_new;
        f = f_new;
    }
    if (trace) {
        qel_log_leave(log, node);
    }
    *x_io = x;
    *f_io = f;
    // Success needs a non-zero step and a residual that fell below 1% of the entry value or below
    // eps. From an entry residual of 5, a final 0.04 passes and 0.06 does not.
    if (result != 0 || p == 0 || (fabs(f) >= 0.01 * fabs(f_entry) && fabs(f) >= eps)) {
        return -1;
    }
    *step = fabs(p);
    return 0;
}

// Brent's root search on a bracket: fa and fb must differ in sign, or one of them be zero. Each
// pass picks an interpolated step or a bisection, evaluates one new point and keeps the root
// enclosed between b and c. Returns 0 or the failing code of func, and in both cases the better
// end in *x_out and *f_out.
int qel_brent_search(qel_brent_residual_func_t func, double a, double b, double fa, double fb,
                     double tolerance, double* x_out, double* f_out, qel_block_solver_t* bs) {
    qel_log_t* log = bs->log;
    int level = qel_block_solver_log_level(bs);
    qel_log_node_t node = {0};
    if (level > 7) {
        node = qel_log_enter(log, logInfo, "BrentSearch");
    }
    /* b is the best end so far, c the end on the other side of the root,
     * a the previous b. */
    double c = a;
    double fc = fa;
    double d = b - a;
    double e = d;
    int code = 0;
    for (;;) {
        // Keeps the smaller residual in b. The exchange also makes a equal to c, so an
        // interpolation in this pass has two distinct points and uses the secant.
        if (fabs(fc) < fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        // The smallest move worth making near b: about 4.4e-16 at b = 1 with a tolerance of 0. m
        // is half the signed distance from b to c.
        double tol = 2 * eps * fabs(b) + tolerance;
        double m = 0.5 * (c - b);
        qel_log_node(log, detail, "BrentIteration",
                     "Root is bracketed between <iv_best: %g> and <iv_second: %g>, residuals "
                     "<f_best: %g> and <f_second: %g>",
                     b, c, fb, fc);
        if (fabs(m) <= tol || fb == 0) {
            break;
        }
        // Bisects if the step before last was already below tol, or if the last move did not
        // reduce the residual; interpolation is not paying off then.
        if (fabs(e) < tol || fabs(fa) <= fabs(fb)) {
            d = m;
            e = m;
        } else {
            double s = fb / fa;
            double p;
            double q;
            // Secant step. With b = 1, fb = -2 and a = c = 3, fa = 4: s = -0.5, m = 1, p = -1, q =
            // 1.5; after the sign change below p = 1 and d = 2/3, so b moves to 1.667, where the
            // line crosses zero.
            if (a == c) {
                p = 2 * m * s;
                q = 1 - s;
            } else {
                // Three distinct points: inverse quadratic interpolation, with x as a quadratic
                // function of the residual, taken at residual zero.
                double qa = fa / fc;
                double r = fb / fc;
                p = s * (2 * m * qa * (qa - r) - (b - a) * (r - 1));
                q = (qa - 1) * (r - 1) * (s - 1);
            }
            // Makes p non-negative and moves the sign into q, so that the tests below need no
            // division and p / q is the step to add to b.
            if (p > 0) {
                q = -q;
            } else {
                p = -p;
            }
            // e moves on to the last step here, while the test below still needs the step before
            // it.
            double e_before_last = e;
            e = d;
            // The first condition says p / q < 1.5 * m, so the step heads towards c and stays
            // within three quarters of the interval, less a margin of tol. The second wants it
            // shorter than half the step before last. Otherwise the pass bisects, which guarantees
            // that the bracket keeps shrinking.
            if (2 * p < 3 * m * q - fabs(tol * q) && p < fabs(0.5 * e_before_last * q)) {
                d = p / q;
            } else {
                d = m;
                e = m;
            }
        }
        a = b;
        fa = fb;
        // Moves by at least tol towards c, so that a tiny step still gives a new point and can
        // carry b across a root lying very close.
        if (fabs(d) > tol) {
            b += d;
        } else {
            b += m > 0 ? tol : -tol;
        }
        code = func(b, &fb, bs);
        if (code != 0) {
            /* The end that was best before the failing trial. */
            b = a;
            fb = fa;
            break;
        }
        // If the new b has the sign of c, the root lies between b and the previous b, which
        // becomes the far end, and the step history starts afresh. A zero residual counts as
        // negative here.
        if ((fb > 0 && fc > 0) || (fb <= 0 && fc <= 0)) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
    }
    // The loop can end with c as the better end, for instance after a failed trial, so the two are
    // compared once more.
    if (fabs(fb) < fabs(fc)) {
        *x_out = b;
        *f_out = fb;
    } else {
        *x_out = c;
        *f_out = fc;
    }
    if (level > 7) {
        qel_log_leave(log, node);
    }
    return code;
}

// Decides whether a point without a sign change around it is good enough: 0 if its scaled residual
// is within res_tol, QEL_BRENT_FAILED otherwise. The derivative goes into bs->J before the
// residual scales are updated, and the norm is taken with the updated scales.
int qel_brent_test_best_guess(qel_block_solver_t* bs, double x_best, double f_best) {
    double df = 0;
    brentdf(x_best, f_best, &df, bs);
    SM_ELEMENT_D(bs->J, 0, 0) = df;
    qel_update_f_scale(bs);
    double scaled = 0;
    qel_scaled_vector_norm(&f_best, qel_solver_get_f_scales(bs), 1, 0, &scaled);
    if (scaled <= bs->options->res_tol) {
        if (tracing(bs)) {
            qel_log_node(bs->log, logInfo, "BrentSmallestResidualSuccess",
                         "The smallest scaled residual computed, <res_scaled: %f>, is small enough "
                         "in <block: %s>",
                         scaled, bs->label);
        }
        return 0;
    }
    if (tracing(bs)) {
        qel_log_node(bs->log, logInfo, "BrentSmallestResidualFailure",
                     "The smallest scaled residual computed is not good enough in <block: %s>. "
                     "Scaled residual <res_scaled: %f>, <iv_lower_bound: %f>, <tolerance: %f> ",
                     bs->label, scaled, x_best, bs->options->res_tol);
    }
    return QEL_BRENT_FAILED;
}

/* ---- the solve ---- */

/* Reads one attribute of the iteration variable through the block; the
 * model's code, or 100 for a value that is not a number (reported). */
static int read_attribute(qel_block_solver_t* bs, double* into, int mode, const char* type,
                          const char* fmt) {
    int code = bs->F(bs->problem_data, into, bs->res, mode);
    // The value is tested only after a successful read; a code from the model takes precedence.
    if (code == 0 && isnan(into[0])) {
        code = nan_read_code;
    }
    if (code != 0) {
        qel_log_node(bs->log, logWarning, type, fmt, code, bs->label);
    }
    return code;
}

/* The start of a later solve: the last accepted value when restarting
 * from the last step, then the model's current value, nominal and bounds,
 * the start clamped into the bounds. 0 or the model's code. */
static int read_start(qel_block_solver_t* bs) {
    int code;
    if (qel_block_solver_use_save_restore_state_behaviour(bs)) {
        // Has to come before the INITIALIZE read below, so that the model holds the last accepted
        // value when it is asked for its start.
        code = bs->F(bs->problem_data, bs->last_accepted_x, bs->res, QEL_BLOCK_MODE_WRITE_BACK);
        if (code != 0) {
            qel_log_node(bs->log, logError, "ErrorSettingInitialGuess",
                         "<errorCode: %d> returned from <block: %s> when setting the initial "
                         "guess.",
                         code, bs->label);
            return code;
        }
    }
    code = read_attribute(bs, bs->x, QEL_BLOCK_MODE_INITIALIZE, "ErrorReadingInitialGuess",
                          "<errorCode: %d> returned from <block: %s> when reading initial guess.");
    if (code != 0) return code;
    // Without scaling the nominal already in the block is kept.
    if (bs->options->iteration_variable_scaling_mode != qel_iter_var_scaling_none) {
        code = read_attribute(bs, bs->nominal, QEL_BLOCK_MODE_NOMINAL, "ErrorReadingNominal",
                              "<errorCode: %d> returned to <block: %s> when reading nominal "
                              "value.");
        if (code != 0) return code;
        // The nominal serves as a magnitude for steps and tolerances, so its sign is dropped: -50
        // becomes 50.
        bs->nominal[0] = fabs(bs->nominal[0]);
    }
    /* A block without bounds answers nothing: the bounds are prepared
     * afresh, so that one narrowed at an unevaluable region during an
     * earlier solve does not hold for ever. */
    bs->min[0] = -DBL_MAX;
    bs->max[0] = DBL_MAX;
    code = read_attribute(bs, bs->min, QEL_BLOCK_MODE_MIN, "ErrorReadingMin",
                          "<errorCode: %d> returned to <block: %s> when reading  min bound "
                          "value.");
    if (code != 0) return code;
    code = read_attribute(bs, bs->max, QEL_BLOCK_MODE_MAX, "ErrorReadingMax",
                          "<errorCode: %d> returned to <block: %s> when reading max bound value.");
    if (code != 0) return code;
    double clamped = qel_block_solver_clamp_start(bs, 0, bs->x[0]);
    if (clamped != bs->x[0]) {
        bs->x[0] = clamped;
        bs->initial[0] = clamped;
    }
    return 0;
}

/* The first point near the start where the residual can be evaluated:
 * the start, the value at the first solve, the bounds, the nominal. */
static int find_evaluable_start(qel_block_solver_t* bs, double* f0) {
    qel_brent_solver_t* brent = brent_record(bs);
    double x = bs->x[0];
    if (brentf(x, f0, bs) == 0) {
        return 0;
    }
    // bs->x keeps the failed start unless one of the candidates below can be evaluated.
    double original = brent->originalStart;
    double lo = bs->min[0];
    double hi = bs->max[0];
    double nominal = bs->nominal[0];
    double candidates[4];
    int k = 0;
    // Values equal to the start or to the original start are left out, so that those points are
    // not evaluated twice.
    if (original != x) candidates[k++] = original;
    if (lo != x && lo != original) candidates[k++] = lo;
    if (hi != x && hi != original) candidates[k++] = hi;
    // A nominal above the upper bound is mirrored: 10 with bounds -20 and 5 gives -10. It is used
    // only if it lies strictly inside the bounds, which are candidates themselves.
    double from_nominal = nominal > hi ? -nominal : nominal;
    if (nominal != x && nominal != original && lo < from_nominal && from_nominal < hi) {
        candidates[k++] = from_nominal;
    }
    for (int i = 0; i < k; i++) {
        qel_log_node(bs->log, logWarning, "Warning",
                     "Residual function evaluation failed at initial point for <block: %s>, will "
                     "try <initial_guess: %g>",
                     bs->label, candidates[i]);
        if (brentf(candidates[i], f0, bs) == 0) {
            bs->x[0] = candidates[i];
            return 0;
        }
    }
    return -1;
}

// A point together with its residual; bracket() uses it to remember the smallest residual met on
// the way.
typedef struct {
    double x;
    double f;
} brent_point_t;

/* Ends a solve: closes the trace with the flag and, for a failure, puts
 * the start value back into the model. */
static int finish(qel_block_solver_t* bs, qel_log_node_t node, int flag, double start,
                  int restore) {
    qel_brent_solver_print_solve_end(bs, node, flag);
    if (restore) {
        bs->x[0] = start;
        bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_WRITE_BACK);
    }
    return flag;
}

/* Widens a bracket from (x, f0) until the residual changes sign. Result:
 * 1 bracketed, 2 exact zero found (x is there), 0 a smallest residual was
 * accepted (x is there), QEL_BRENT_ROOT_BRACKETING_FAILED otherwise. */
static int bracket(qel_block_solver_t* bs, double x, double f0, double newton_step,
                   brent_point_t* best) {
    // Two fronts move outwards from x, xl downwards and xu upwards. Each has its own step, doubled
    // after a successful evaluation and halved after a failed one. The inner loop moves the lower
    // front while that looks more promising; otherwise one upward step is made and the two are
    // compared again.
    qel_brent_solver_t* brent = brent_record(bs);
    qel_log_t* log = bs->log;
    int trace = tracing(bs);
    double nominal = bs->nominal[0];
    // If bounds are not enforced, the search may go beyond the model's min and max and is limited
    // by the range around zero alone.
    double lower = bs->options->enforce_bounds_flag ? bs->min[0] : -DBL_MAX;
    double upper = bs->options->enforce_bounds_flag ? bs->max[0] : DBL_MAX;
    double range = search_range * nominal;
    // A very large nominal overflows the product; the range is then every finite double.
    if (isinf(range)) range = DBL_MAX;
    double lo = fmax(lower, -range);
    double hi = fmin(upper, range);
    double original = brent->originalStart;

    double s0 = newton_step;
    // The first step is at most a thousandth of the nominal. With nominal 100, the 1e20 of a start
    // without Newton becomes 0.1, while a Newton step of 0.02 is kept. If the residual is already
    // almost zero, the cut goes down to 1e-4.
    if (0.001 * nominal < newton_step) {
        s0 = 0.001 * nominal;
        if (fabs(f0) < 2.220446049250313e-13) {
            s0 = 1e-6 * nominal;
        }
    }
    // Written as a negation so that a step that is not a number is caught along with zero.
    if (!(s0 > 0)) {
        /* A step of zero would never move. */
        s0 = 4.9406564584124654e-324;
    }
    double xl = x, fl = f0, sl = s0;
    double xu = x, fu = f0, su = s0;

    for (;;) {
        // Goes down while there is room and either the upper side is used up or the lower residual
        // is closer to changing sign: the smaller one for f0 > 0, the larger one for f0 < 0. At
        // first both are equal, so a positive f0 starts upwards and a negative one downwards.
        while (lo < xl && (xu >= hi || (f0 > 0 && fl < fu) || (f0 < 0 && fu <= fl))) {
            double t = xl - sl;
            // The last step ends exactly on the limit, and sl is set to the distance really
            // covered.
            if (t < lo || isnan(t)) {
                t = lo;
                sl = xl - lo;
            }
            // A long step does not jump over the original start but lands on it and goes on finely
            // from there. With xl = 5, sl = 4, s0 = 0.1 and an original start of 2, t becomes 2
            // instead of 1 and sl becomes 0.1.
            if (t <= original && original < xl && sl > 10 * s0) {
                t = original;
                sl = s0;
            }
            double ft = 0;
            int r = qel_brent_try_bracket(bs, xl, fl, t, &ft);
            if (r == -1) {
                // The front stays where it is and tries a nearer point in the next pass.
                sl /= 2;
                if (trace) {
                    qel_log_node(log, logInfo, "BrentBracketStepReduced",
                                 "Reducing bracketing step in negative direction to <lstep: %g>",
                                 sl);
                }
                // The step is now negligible against the nominal or no longer changes xl, so xl is
                // taken as the edge of the region that can be evaluated. Raising lo to xl ends the
                // downward search.
                if (sl <= eps * nominal || xl - sl == xl) {
                    if (trace) {
                        qel_log_node(log, logInfo, "BrentBracketStepTooSmall",
                                     "Too small bracketing step - modifying <lower_bound: %g> on "
                                     "the iteration variable",
                                     xl);
                    }
                    bs->min[0] = xl;
                    lo = fmax(lo, xl);
                }
            } else if (r > 0) {
                return r;
            } else {
                // Compares the point being left, before xl and fl are overwritten.
                if (fabs(fl) < fabs(best->f)) {
                    best->x = xl;
                    best->f = fl;
                }
                if (trace) {
                    qel_log_node(log, logInfo, "BrentBracketStepIncreased",
                                 "Increasing bracketing step in negative direction to <lstep: %g>",
                                 2 * sl);
                }
                xl = t;
                fl = ft;
                sl *= 2;
            }
        }

        // The inner loop runs down to lo once xu has reached hi, so both directions are exhausted
        // here and only the smallest residual can still save the solve.
        if (xu >= hi) {
            if (qel_brent_test_best_guess(bs, best->x, best->f) == 0) {
                qel_log_node(log, logInfo, "BrentBracketingResidualAccepted",
                             "Could not bracket the root but accepting the smallest residual "
                             "computed during bracketing in <block: %s>.",
                             bs->label);
                bs->x[0] = best->x;
                bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_WRITE_BACK);
                return 0;
            }
            qel_log_node(log, logError, "BrentBracketFailed",
                         "Could not bracket the root in <block: %s>. Iteration variable "
                         "<variable:#r%d#>, search interval bounds: <min: %g>, <max: %g>.",
                         bs->label, bs->value_references[0], bs->min[0], bs->max[0]);
            return QEL_BRENT_ROOT_BRACKETING_FAILED;
        }

        // The upward step mirrors the downward one: cut at hi, stopped at the original start,
        // halved on failure and doubled on success.
        double t = xu + su;
        if (t > hi || isnan(t)) {
            t = hi;
            su = hi - xu;
        }
        if (xu < original && original <= t && su > 10 * s0) {
            t = original;
            su = s0;
        }
        double ft = 0;
        int r = qel_brent_try_bracket(bs, xu, fu, t, &ft);
        if (r == -1) {
            su /= 2;
            if (trace) {
                qel_log_node(log, logInfo, "BrentBracketStepReduced",
                             "Reducing bracketing step in positive direction to <ustep: %g>", su);
            }
            // As below, the last point that worked becomes the limit; hi then equals xu, and only
            // the lower side is left to search.
            if (su <= eps * nominal || xu + su == xu) {
                if (trace) {
                    qel_log_node(log, logInfo, "BrentBracketStepTooSmall",
                                 "Too small bracketing step - modifying <upper_bound: %g> on the "
                                 "iteration variable",
                                 xu);
                }
                bs->max[0] = xu;
                hi = fmin(hi, xu);
            }
        } else if (r > 0) {
            return r;
        } else {
            if (fabs(fu) < fabs(best->f)) {
                best->x = xu;
                best->f = fu;
            }
            if (trace) {
                qel_log_node(log, logInfo, "BrentBracketStepIncreased",
                             "Increasing bracketing step in positive direction to <ustep: %g>",
                             2 * su);
            }
            xu = t;
            fu = ft;
            su *= 2;
        }
    }
}

// Runs a whole solve: start value, first evaluable point, optional Newton, bracketing, search,
// solution back into the model. Returns 0, a flag, or the model's code if reading the start fails.
// brent_ignore_error_flag turns a failed first evaluation and a failed bracketing into 0, but not
// a failure during the search; the trace shows the real flag in each case.
int qel_brent_solver_solve(qel_block_solver_t* bs) {
    qel_brent_solver_t* brent = brent_record(bs);
    qel_log_t* log = bs->log;
    int trace = tracing(bs);
    if (bs->n != 1 || brent == nullptr) {
        qel_log_node(log, logError, "Error",
                     "The Brent solver needs one iteration variable, <block: %s> has <nvars: %d>",
                     bs->label, bs->n);
        return QEL_BRENT_ILL_INPUT;
    }
    qel_log_node_t node;
    qel_brent_solver_print_solve_start(bs, &node);

    double start;
    // The first solve takes start, nominal and bounds as they stand in the block and records the
    // start, which later solves use as a fallback and as a landmark while bracketing.
    if (bs->init) {
        brent->originalStart = bs->x[0];
        qel_setup_f_residual_scaling(bs);
    } else {
        int code = read_start(bs);
        if (code != 0) {
            qel_brent_solver_print_solve_end(bs, node, code);
            return code;
        }
    }
    // Taken before find_evaluable_start can replace bs->x[0], so a failed bracketing or search
    // restores this start and not a substitute.
    start = bs->x[0];
    if (qel_block_solver_log_level(bs) >= 8) {
        qel_log_fmt(log, node, detail, "<max: %g>", bs->max[0]);
        qel_log_fmt(log, node, detail, "<min: %g>", bs->min[0]);
        qel_log_fmt(log, node, detail, "<nominal: %g>", bs->nominal[0]);
        qel_log_fmt(log, node, detail, "<initial_guess: %g>", bs->x[0]);
    }

    double f0 = 0;
    if (find_evaluable_start(bs, &f0) != 0) {
        if (trace) {
            qel_log_fmt(log, node, logInfo, "<initial_f:%g>", f0);
        }
        qel_log_node(log, logError, "Error",
                     "Residual function evaluation failed at initial point for <block: %s> "
                     "<Iter: #r%d#>",
                     bs->label, bs->value_references[0]);
        qel_brent_solver_print_solve_end(bs, node, QEL_BRENT_FIRST_SYSFUNC_ERR);
        return bs->options->brent_ignore_error_flag ? 0 : QEL_BRENT_FIRST_SYSFUNC_ERR;
    }
    if (trace) {
        qel_log_fmt(log, node, logInfo, "<initial_f:%g>", f0);
    }

    double x = bs->x[0];
    brent_point_t best = {x, f0};
    double newton_step = no_newton_step;
    if (bs->options->use_newton_for_brent && fabs(f0) > tiny) {
        double xn = x;
        double fn = f0;
        double step = no_newton_step;
        int flag = qel_brent_newton(bs, &xn, &fn, &step);
        if (trace) {
            qel_log_fmt(log, node, logInfo,
                        "<flag:%d>, <newton_x:%g>, <newton_f:%g>, <newton_step:%g>", flag, xn, fn,
                        step);
        }
        // Newton's end point may become the smallest residual known even if Newton reports
        // failure; the bracketing starts from it only on success.
        if (fabs(fn) < fabs(f0)) {
            best.x = xn;
            best.f = fn;
        }
        if (flag == 0) {
            x = xn;
            f0 = fn;
            newton_step = step;
            bs->x[0] = x;
        }
    }

    // Comes after Newton, so it covers a zero at the start as well as one that Newton reached.
    if (fabs(f0) <= tiny) {
        qel_log_node(log, detail, "BrentBracketExact", "Initial guess has zero residual");
        return finish(bs, node, QEL_BRENT_SUCCESS, start, 0);
    }

    int r = bracket(bs, x, f0, newton_step, &best);
    // Both results leave the solution in bs->x, so no search is needed.
    if (r == 0 || r == 2) {
        return finish(bs, node, QEL_BRENT_SUCCESS, start, 0);
    }
    if (r != 1) {
        finish(bs, node, r, start, 1);
        return bs->options->brent_ignore_error_flag ? 0 : r;
    }

    qel_log_node(log, detail, "BrentBracket",
                 "Bracketed the root between <iv_neg: %g> and <iv_pos: %g>, residuals <res_neg: "
                 "%g> and <res_pos: %g>",
                 brent->y_neg_max, brent->y_pos_min, brent->f_neg_max, brent->f_pos_min);
    double xs = 0;
    double fs = 0;
    // A tolerance of 0 leaves only the rounding term in the search, so the bracket shrinks to
    // about the resolution of a double.
    int code = qel_brent_search(brentf, brent->y_neg_max, brent->y_pos_min, brent->f_neg_max,
                                brent->f_pos_min, 0, &xs, &fs, bs);
    // On failure finish() replaces this value with the start again.
    bs->x[0] = xs;
    if (code != 0) {
        qel_log_node(log, logError, "Error",
                     "Function evaluation failed while iterating in <block: %s>", bs->label);
        return finish(bs, node, QEL_BRENT_SYSFUNC_FAIL, start, 1);
    }
    // The search may have evaluated another point last, so the solution is written into the model
    // explicitly.
    bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_WRITE_BACK);
    return finish(bs, node, QEL_BRENT_SUCCESS, start, 0);
}
