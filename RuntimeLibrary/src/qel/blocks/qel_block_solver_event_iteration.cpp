/* The block-local event iteration of the front end: solve the continuous
 * equations for the current discrete values, update the discrete values
 * at the solution, repeat until nothing changes. When the plain iteration
 * cycles or does not converge, the enhanced iteration searches by bisection
 * along the path between two solutions for the point where the discrete
 * values change, and steps through the changes one at a time. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include "qel_block_discrete.h"
#include "qel_block_residual.h"
#include "qel_block_solver.h"

/* Bisection stops when the interval is this short. */
static const double bisection_tolerance = 1e-10;

// The two branches differ only in the iter field: with with_iter at 0 the iter argument is
// ignored, so the message that opens the enhanced iteration can pass 0 for it.
static void progress(qel_block_solver_t* bs, const char* message, const char* kind, int iter,
                     int with_iter) {
    if (with_iter) {
        qel_log_node(bs->log, logInfo, "Progress",
                     "<source:%s><block:%s><message:%s><kind:%s><iter:%I>", "qel_block_solver",
                     bs->label, message, kind, iter);
    } else {
        qel_log_node(bs->log, logInfo, "Progress", "<source:%s><block:%s><message:%s><kind:%s>",
                     "qel_block_solver", bs->label, message, kind);
    }
}

// Evaluates F in write-back mode so that the model takes over x, with bs->res passed as the
// residual argument. The iterations call this before checking or updating discrete values at a
// point other than the one the last solve left.
static void write_back(qel_block_solver_t* bs, double* x) {
    bs->F(bs->problem_data, x, bs->res, QEL_BLOCK_MODE_WRITE_BACK);
}

// A zero or negative n copies nothing; without the clamp a negative n would turn into a huge
// size_t. The two arrays must not overlap.
static void copy(double* to, const double* from, int n) {
    memcpy(to, from, sizeof(double) * (size_t)(n > 0 ? n : 0));
}

// Maps a status of the discrete update to a log format. The caller passes label, iteration and
// time in that order, so each format must take exactly those three. A code without a text gives
// nullptr: the caller then logs nothing here but still ends the iteration.
static const char* enhanced_update_error(int r) {
    switch (r) {
        case qel_block_solver_status_err_event_eval:
            return "Error evaluating switches <block:%s, iter:%I> at <t:%E>";
        case qel_block_solver_status_inf_event_loop:
            return "Detected infinite loop in enhanced fixed point iteration in <block:%s, iter:%I> "
                   "at <t:%E>";
        case qel_block_solver_status_event_non_converge:
            return "Failed to converge during switches iteration due to too many iterations in "
                   "<block:%s, iter:%I> at <t:%E>";
        case qel_block_solver_status_err_f_eval:
            return "Error updating discrete variables <block:%s, iter:%I> at <t:%E>";
        default: return nullptr;
    }
}

/* The first point on the segment from x_a to x_b (as a fraction, within
 * the bisection tolerance from above) where the discrete values change. */
static double find_switching_point(qel_block_solver_t* bs, const double* x_a, const double* x_b,
                                   double* y) {
    int n = bs->n;
    double a = 0;
    double b = 1;
    // The loop keeps two ends: b is a fraction where a change is known, a one where none was seen.
    // The start b = 1 relies on the caller having found a change at x_b. If 0.5 shows no change, a
    // becomes 0.5 and 0.75 is tried next; if that shows a change, b becomes 0.75. Since 2^-34 is
    // the first halving below 1e-10, the search ends at the 34th check.
    for (;;) {
        double h = (b - a) / 2;
        double tau = a + h;
        for (int i = 0; i < n; i++) {
            y[i] = x_a[i] + (x_b[i] - x_a[i]) * tau;
        }
        if (bs->check_discrete_variables_change(bs->problem_data, y) == QEL_BLOCK_NO_DISCRETE_CHANGE) {
            // Here b - tau is the half interval that would remain, so b is already close enough to
            // the last unchanged point.
            if (b - tau < bisection_tolerance) break;
            a = tau;
        } else {
            b = b - h;
            if (b - a < bisection_tolerance) break;
        }
    }
    // Returning b, not a, puts the caller on the changed side, where an update of the discrete
    // values is expected to do something.
    return b;
}

/* The enhanced iteration. Returns 1 when it ended the event iteration,
 * with *result the solve's result (0 for a consistent or accepted solution,
 * the solve's status after a first consistent try); 0 when the event
 * iteration has failed. */
static int enhanced_iteration(qel_block_solver_t* bs, int at_initial, int iter, int u,
                              const double* x_first, int* result) {
    qel_log_t* log = bs->log;
    qel_block_residual_t* block = (qel_block_residual_t*)bs->problem_data;
    int n = bs->n;
    double t = bs->cur_time;
    // event_work holds four stretches of n values: x_first, kept by the caller and needed at the
    // end, then x_a, x_b and y. It must have room for 4 * n doubles.
    double* x_a = bs->event_work + n;
    double* x_b = bs->event_work + 2 * n;
    double* y = bs->event_work + 3 * n;
    int flag = 0;

    qel_log_node_t enhanced = qel_log_enter_fmt(log, logInfo, "EnhancedBlockIterations",
                                                "Starting enhanced event iteration at <t:%E>", t);
    progress(bs, "Starting enhanced event iterations", "BeginEnhancedEventIterations", 0, 0);

    // x_a is the iterate at which the plain iteration gave up and x_b the solution after one more
    // discrete update. These two are the ends of the first path to search.
    copy(x_a, bs->x, n);
    bs->update_discrete_variables(bs->problem_data, &flag);
    int g = bs->kind->solve(bs);
    copy(x_b, bs->x, n);

    /* A cycle between numerically identical iterates away from the initial
     * event may end with the first solution. */
    int accept_first = !at_initial && n > 0 && iter <= 2 &&
                       u == qel_block_solver_status_inf_event_loop &&
                       block->inf_loop_condition != 1;
    // One component that moved too far is enough to rule out acceptance. With res_tol 1e-6 and a
    // nominal of 10, the two iterates must differ by less than 1e-3 in that component.
    for (int i = 0; accept_first && i < n; i++) {
        accept_first = fabs(x_a[i] - x_b[i]) < 100 * bs->options->res_tol * bs->nominal[i];
    }

    // The solve has moved the model, so it is put back at x_a before x_b is checked against it.
    write_back(bs, x_a);
    if (bs->check_discrete_variables_change(bs->problem_data, x_b) == QEL_BLOCK_NO_DISCRETE_CHANGE) {
        write_back(bs, x_b);
        qel_log_node(log, logInfo, "FirstEnhancedSolutionConsistent",
                     "Found consistent solution on first try in enhanced fixed point iteration in "
                     "<block:%s, iter:%I> at <t:%E>",
                     bs->label, iter, t);
        qel_log_leave(log, enhanced);
        *result = g;
        return 1;
    }

    // If the solve failed there is no usable end point x_b, so the stepping is skipped and only
    // the acceptance test below remains.
    int status = g;
    if (g == 0) {
        // The loop sets no limit on k. It ends on a consistent solution, a failed solve, an error
        // status from the discrete update, or an update that changes nothing.
        for (int k = 0;; k++) {
            qel_log_node_t it = qel_log_enter_fmt(log, logInfo, "BlockIteration",
                                                  "Enhanced block iteration <iter:%I> at <t:%g>", k, t);
            char message[64];
            snprintf(message, sizeof message, "Enhanced event iteration %d", k + 1);
            progress(bs, message, "BeginEnhancedEventIteration", k, 1);

            double b = find_switching_point(bs, x_a, x_b, y);
            // Moves x_a just past the switching point. With x_a = 2, x_b = 6 and b = 0.25 it
            // becomes 3. As b is at most 1, the step does not go beyond x_b.
            for (int i = 0; i < n; i++) {
                x_a[i] = x_a[i] + (x_b[i] - x_a[i]) * b;
            }
            qel_log_reals(log, it, logInfo, "step", &b, 1);
            write_back(bs, x_a);
            int r = bs->update_discrete_variables(bs->problem_data, &flag);
            // The bisection found a change at this point, so an update that reports none
            // contradicts it and no progress is possible. The status stays 0, which also rules out
            // the acceptance below, and the function reports failure.
            if (r == 0 && !flag) {
                qel_log_node(log, logError, "Error",
                             "Error updating discrete variables with the new x <block:%s, iter:%I> "
                             "at <t:%E>",
                             bs->label, k, t);
                qel_log_leave(log, it);
                status = r;
                break;
            }
            if (r != 0) {
                const char* fmt = enhanced_update_error(r);
                if (fmt != nullptr) {
                    qel_log_node(log, logError, "Error", fmt, bs->label, k, t);
                }
                qel_log_leave(log, it);
                status = r;
                break;
            }
            // Solves again with the discrete values just updated; the solution becomes the far end
            // of the next path, which starts at the switching point.
            int s = bs->kind->solve(bs);
            if (s != 0) {
                qel_log_leave(log, it);
                status = s;
                break;
            }
            copy(x_b, bs->x, n);
            // As before the loop, the model goes back to x_a so that x_b is checked from there.
            write_back(bs, x_a);
            qel_log_reals(log, it, logInfo, "ivs (old)", x_a, n);
            qel_log_reals(log, it, logInfo, "ivs (new)", x_b, n);
            bs->log_discrete_variables(bs->problem_data, it);
            int c = bs->check_discrete_variables_change(bs->problem_data, x_b);
            bs->log_discrete_variables(bs->problem_data, it);
            if (c == QEL_BLOCK_NO_DISCRETE_CHANGE) {
                // bs->x already equals x_b, so only the model has to be brought to the solution.
                write_back(bs, x_b);
                qel_log_node(log, logInfo, "Info",
                             "Found consistent solution using enhanced fixed point iteration in "
                             "<block:%s, iter:%I> at <t:%E>",
                             bs->label, k, t);
                qel_log_leave(log, it);
                qel_log_leave(log, enhanced);
                *result = 0;
                return 1;
            }
            qel_log_leave(log, it);
        }
    }

    // Acceptance needs both iterations to have ended in a loop: accept_first covers the plain one,
    // status this one. The restored x_first is the iterate from before the first solve of the
    // event iteration.
    if (accept_first && status == qel_block_solver_status_inf_event_loop) {
        qel_log_node(log, logInfo, "InfiniteLoopAccepted",
                     "Accepted first solution in event iteration in <block: %s> at <t:%E> due to "
                     "that the iteration variable values are seen as numerically identical "
                     "in-between the discrete updates.",
                     bs->label, t);
        /* The accepted values stay the iterate as well as the model's. */
        copy(bs->x, x_first, n);
        write_back(bs, bs->x);
        bs->update_discrete_variables(bs->problem_data, &flag);
        qel_log_leave(log, enhanced);
        *result = 0;
        return 1;
    }
    qel_log_leave(log, enhanced);
    return 0;
}

// Returns 0 for a consistent solution, the result of the enhanced iteration if that settled the
// matter, and 1 for a failure. If the first solve leads to a discrete change and the second does
// not, the call ends after two solves. Each log node entered must be left on every path out.
int qel_block_solver_event_iteration(qel_block_solver_t* bs, int at_initial) {
    qel_log_t* log = bs->log;
    int n = bs->n;
    double t = bs->cur_time;
    double* x_first = bs->event_work;
    int flag = 0;

    qel_log_node_t outer =
        qel_log_enter_fmt(log, logInfo, "BlockEventIterations",
                          "Starting block (local) event iteration at <t:%E> in <block:%s>", t,
                          bs->label);
    qel_log_reals(log, outer, logInfo, "ivs", bs->x, n);
    // The discrete values are brought in line with the starting iterate before the first solve;
    // flag is not looked at here.
    bs->update_discrete_variables(bs->problem_data, &flag);
    bs->log_discrete_variables(bs->problem_data, outer);
    copy(x_first, bs->x, n);

    int iter = 0;
    for (;; iter++) {
        qel_log_node_t it = qel_log_enter_fmt(log, logInfo, "BlockIteration",
                                              "Event iteration <iter:%I> at <t:%E>", iter, t);
        char message[64];
        snprintf(message, sizeof message, "Event iteration %d", iter + 1);
        progress(bs, message, "BeginEventIteration", iter, 1);

        int r = bs->kind->solve(bs);
        // Cleared before the status is tested, so a failed solve clears it too.
        bs->init = 0;
        if (r != 0) {
            qel_log_leave(log, it);
            break;
        }
        int u = bs->update_discrete_variables(bs->problem_data, &flag);
        qel_log_reals(log, it, logInfo, "ivs", bs->x, n);
        bs->log_discrete_variables(bs->problem_data, it);
        if (u != 0) {
            qel_log_node(log, logInfo, "Info",
                         "Error in discrete variables update: <block:%s, iter:%I> at <t:%E>",
                         bs->label, iter, t);
            qel_log_leave(log, it);
            // Only a cycle or too many iterations leads to the enhanced search. It also needs the
            // check callback for its bisection and at least one iteration variable to form a path.
            if ((u == qel_block_solver_status_inf_event_loop ||
                 u == qel_block_solver_status_event_non_converge) &&
                bs->check_discrete_variables_change != nullptr && n > 0) {
                int result = 0;
                if (enhanced_iteration(bs, at_initial, iter, u, x_first, &result)) {
                    qel_log_leave(log, outer);
                    return result;
                }
            }
            break;
        }
        if (!flag) {
            qel_log_node(log, logInfo, "Info",
                         "Found consistent solution using fixed point iteration in "
                         "<block:%s, iter:%I> at <t:%E>",
                         bs->label, iter, t);
            qel_log_leave(log, it);
            qel_log_leave(log, outer);
            return 0;
        }
        qel_log_node(log, logInfo, "Info",
                     "Detected discrete variables change in <block:%s, iter:%I> at <t:%E>",
                     bs->label, iter, t);
        qel_log_leave(log, it);
    }

    // Failed solves, update errors and a failed enhanced iteration all end here. The caller gets 1
    // and not the underlying status.
    qel_log_node(log, logError, "Error",
                 "Failed to find a consistent solution in event iteration in <block:%s, iter:%I> "
                 "at <t:%E>",
                 bs->label, iter, t);
    qel_log_leave(log, outer);
    return 1;
}
