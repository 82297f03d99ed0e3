/* The communication points of a run, where the importer steps the unit to
 * and writes a row, and the step that reaches the next one without passing
 * the stop time. */
#ifndef QEL_IMPORT_COMMUNICATION_POINTS_H
#define QEL_IMPORT_COMMUNICATION_POINTS_H

#include <math.h>

namespace qel_import {

/* The communication points of a run.
 *
 * For a unit that can handle a variable step: start + k step for k = 1,
 * 2, ..., computed from the start rather than accumulated, and last the
 * stop time. A stop time that lies no further past a point than the
 * rounding of the times can reach is that point: the start and the stop
 * time each carry up to half a unit in the last place from their decimal
 * text, the span computed from them another half unit of its own, and k
 * steps the step's relative rounding times the span (from 99999.999 to
 * 100000.009 is 2.000000001862645 steps of 0.005). A remainder beyond that
 * bound is a step of its own, however short: from 1e10 to
 * 10000000000.00011 in steps of 0.0001 takes a step of 0.0001 and then one
 * of 0.00001.
 *
 * For a unit that takes one step size throughout (its description's
 * canHandleVariableCommunicationStepSize false): every step the same, bit
 * for bit, each point the one before plus the step, as the unit adds them;
 * the stop time must then lie within that same bound of a whole number of
 * steps, on either side (0.9 is 3 steps of 0.3, whose sum is
 * 0.8999999999999999), and the last point is the sum, not the stop time. */
struct CommunicationPoints {
    /* Beyond this count the points' numbers are no longer exact as
     * doubles, and some points would repeat. */
    static constexpr double kMostPoints = 9007199254740992.0; /* 2^53 */

    CommunicationPoints(double start, double step, double stop, bool one_step_size = false);

    /* How many points follow the start; may exceed kMostPoints or be
     * infinite, and then the run cannot be made. */
    double count() const { return count_; }

    /* Whether the span from the start to the stop time is too large for a
     * double (and so is the count). */
    bool span_overflows() const { return stop_ > start_ && !isfinite(stop_ - start_); }

    /* With one step size, whether the stop time lies a whole number of
     * steps from the start; where it does not, the number of the point
     * before it (the one after is the next), which start + k step gives. */
    bool on_grid() const { return on_grid_; }
    double point_before_stop() const { return before_stop_; }

    /* The k-th point after the start, 1 <= k <= count(), which follows
     * `t`, the (k-1)-th; `last` tells whether it is the last one. */
    double point(double k, double t, bool& last) const;

    /* The point after the k-th, `t` (the start is the 0th), or INFINITY
     * after the last one. */
    double after(double k, double t) const;

    /* Where the last step ends as the unit computes it: the stop time, or
     * with one step size the sum of the steps, which may lie a rounding
     * past it (three steps of 0.1 end at 0.30000000000000004). Summed
     * here, one addition a step, as the run will add them. */
    double last_point() const;

private:
    /* One unit in the last place of x: the spacing of the doubles above
     * |x|. */
    static double ulp(double x) { return nextafter(fabs(x), INFINITY) - fabs(x); }

    double start_, step_, stop_;
    bool one_step_size_;
    double count_;
    bool on_grid_ = true;
    double before_stop_ = 0.0;
};

/* The step from t to the point `next`. Where t + h, the step's end as the
 * unit computes it, would round past the stop time (from -1 to the stop
 * time 0.00001 the step 1.00001 ends at 1.0000000000065512e-05), the
 * longest shorter step whose end does not: a search over the doubles
 * between 0 and h, which are ordered as their bit patterns, in at most 64
 * halvings. */
double step_within(double t, double next, double stop);

}  // namespace qel_import

#endif
