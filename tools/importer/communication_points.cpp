/*
 * Counts a run's communication points once, in the constructor, and finds each of them from that
 * count without changing any state. The caller walks k upward from 1 and hands back the previous
 * time, to which the step is added when there is one step size. step_within stands apart and
 * shortens a step whose end would round past the stop time.
 */
#include "communication_points.h"

#include <float.h>
#include <stdint.h>
#include <string.h>

namespace qel_import {

CommunicationPoints::CommunicationPoints(double start, double step, double stop,
                                         bool one_step_size)
    : start_(start), step_(step), stop_(stop), one_step_size_(one_step_size) {
    const double span = stop - start;
    if (!(stop > start)) {
        count_ = 0.0;
    } else if (!isfinite(span)) {
        count_ = INFINITY;
    } else {
        /* The nearest whole number of steps, and how far the stop
         * time lies past it (computed with one rounding). */
        const double whole = nearbyint(span / step);
        const double beyond = fma(-whole, step, span);
        const double rounding = 0.5 * (ulp(start) + ulp(stop) + ulp(span) + DBL_EPSILON * span);
        /* The bound's own three roundings. */
        const double margin = rounding * (1.0 + 4.0 * DBL_EPSILON);
        if (!one_step_size) {
            // Where the quotient rounds up, whole already counts the short last step: 0.7 in steps
            // of 0.25 gives 3. For 0.6 it is 2 with 0.1 left over, so again 3. The floor of 1
            // keeps a point where whole is 0.
            count_ = fmax(1.0, beyond <= margin ? whole : whole + 1.0);
        } else {
            count_ = whole;
            on_grid_ = fabs(beyond) <= margin;
            before_stop_ = beyond > 0 ? whole : whole - 1.0;
        }
    }
}

double CommunicationPoints::point(double k, double t, bool& last) const {
    if (one_step_size_) {
        last = k >= count_;
        return t + step_;
    }
    const double p = start_ + k * step_;
    last = k >= count_ || !(p < stop_);
    return last ? stop_ : p;
}

double CommunicationPoints::last_point() const {
    if (!one_step_size_ || !(count_ >= 1.0)) return count_ >= 1.0 ? stop_ : start_;
    double t = start_;
    // Needs a count within kMostPoints, since beyond it ++k no longer changes k.
    for (double k = 0.0; k < count_; ++k) t += step_;
    return t;
}

double CommunicationPoints::after(double k, double t) const {
    bool last = k >= count_; /* the start, where no point follows it, among them */
    if (k >= 1 && !one_step_size_) {
        // Called for `last` alone: a rounded point can reach the stop time before k reaches the
        // count.
        point(k, t, last);
    }
    bool next_is_last = false;
    return last ? INFINITY : point(k + 1, t, next_is_last);
}

double step_within(double t, double next, double stop) {
    const double h = next - t;
    if (!(t + h > stop)) {
        return h;
    }
    uint64_t fits = 0; /* the bits of 0.0: t + 0 = t lies below the stop time */
    uint64_t passes;
    memcpy(&passes, &h, sizeof h);
    // t plus fits stays within the stop time and t plus passes lies beyond it, so once the two are
    // neighbours fits is the longest step.
    while (passes - fits > 1) {
        const uint64_t middle = fits + (passes - fits) / 2;
        double shorter;
        memcpy(&shorter, &middle, sizeof shorter);
        if (t + shorter > stop) {
            passes = middle;
        } else {
            fits = middle;
        }
    }
    double longest;
    memcpy(&longest, &fits, sizeof longest);
    return longest;
}

}  // namespace qel_import
