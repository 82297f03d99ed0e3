/* Node derivatives of piecewise cubic Hermite interpolation, shared by the
 * combi tables here and the support code's one-argument tables.
 *
 * A node lies between the slope s1 (interval width h1) on its left and s2
 * (width h2) on its right; the Akima forms look at the four slopes a, b | e,
 * f around it (b and e adjacent to the node). */
#ifndef QEL_CUBIC_HERMITE_NODES_H
#define QEL_CUBIC_HERMITE_NODES_H

#include <math.h>

/* Akima (1970): weighted by the differences of the outer slope pairs; both
 * differences zero gives the mean of the adjacent slopes. */
inline double akimaNodeDerivative(double a, double b, double e, double f) {
    double wa = fabs(f - e);
    double wb = fabs(b - a);
    if (wa + wb == 0.0) {
        wa = 0.5;
        wb = 0.5;
    }
    return (wa * b + wb * e) / (wa + wb);
}

/* Modified Akima: the weights also grow with the slopes' size, so that
 * flat stretches stay flat; zero weights give 0. */
inline double makimaNodeDerivative(double a, double b, double e, double f) {
    double w1 = fabs(f - e) + fabs(f + e) / 2.0;
    double w2 = fabs(b - a) + fabs(b + a) / 2.0;
    return w1 + w2 > 0.0 ? (w1 * b + w2 * e) / (w1 + w2) : 0.0;
}

/* The monotone forms keep a node flat where the data turn or stay level. */
inline bool monotoneNodeIsFlat(double s1, double s2) {
    return s1 == 0.0 || s2 == 0.0 || (s1 > 0.0) != (s2 > 0.0);
}

/* Fritsch-Butland: weighted harmonic mean of the two slopes. */
inline double fritschButlandNodeDerivative(double s1, double s2, double h1, double h2) {
    if (monotoneNodeIsFlat(s1, s2)) {
        return 0.0;
    }
    return 3.0 * (h1 + h2) / ((2.0 * h2 + h1) / s1 + (2.0 * h1 + h2) / s2);
}

/* Steffen: the width-weighted mean, limited to twice the smaller slope. */
inline double steffenNodeDerivative(double s1, double s2, double h1, double h2) {
    if (monotoneNodeIsFlat(s1, s2)) {
        return 0.0;
    }
    double p = (s1 * h2 + s2 * h1) / (h1 + h2);
    double a1 = fabs(s1);
    double a2 = fabs(s2);
    if (fabs(p) / 2.0 > a1 || fabs(p) / 2.0 > a2) {
        return (s1 > 0.0 ? 2.0 : -2.0) * (a1 < a2 ? a1 : a2);
    }
    return p;
}

#endif
