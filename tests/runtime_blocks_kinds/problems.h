/* Small nonlinear systems shared by the solver-kind tests. */
#ifndef QEL_TEST_PROBLEMS_H
#define QEL_TEST_PROBLEMS_H

#include <math.h>

namespace qel_test {

/* x^3 - 2x - 5 = 0, the classic test of Newton's method. */
constexpr double kCubicRoot = 2.0945514815423265;
inline void cubic(const double* x, double* r) { r[0] = x[0] * x[0] * x[0] - 2 * x[0] - 5; }
inline void cubic_jacobian(const double* x, double* J) { J[0] = 3 * x[0] * x[0] - 2; }

/* A circle of radius 2 cut by the diagonal: (sqrt 2, sqrt 2) from the
 * positive quadrant. */
inline void circle_line(const double* x, double* r) {
    r[0] = x[0] * x[0] + x[1] * x[1] - 4;
    r[1] = x[0] - x[1];
}
inline void circle_line_jacobian(const double* x, double* J) {
    J[0] = 2 * x[0];
    J[1] = 1;
    J[2] = 2 * x[1];
    J[3] = -1;
}

/* Three variables, root (1, 2, 3) near the start used. */
inline void three_variables(const double* x, double* r) {
    r[0] = x[0] + x[1] + x[2] - 6;
    r[1] = x[0] * x[1] - 2;
    r[2] = exp(x[2] - 3) - 1;
}

/* log x = 1: root e; not defined for x <= 0. */
inline void log_minus_one(const double* x, double* r) { r[0] = log(x[0]) - 1; }
/* log x = 0: root 1; Newton from 3 jumps below zero. */
inline void log_plain(const double* x, double* r) { r[0] = log(x[0]); }
inline bool positive(const double* x) { return x[0] > 0; }

/* Two equations that say the same thing: the Jacobian is singular
 * everywhere, and the system has no isolated root. */
inline void dependent(const double* x, double* r) {
    double s = x[0] + x[1];
    r[0] = s - 2;
    r[1] = s * s - 4;
}

/* No real root; the derivative vanishes at 0. */
inline void no_root(const double* x, double* r) { r[0] = x[0] * x[0] + 1; }

/* sqrt x = 2: root 4; not a number below zero. */
inline void sqrt_minus_two(const double* x, double* r) { r[0] = sqrt(x[0]) - 2; }

}  // namespace qel_test

#endif
