/* Forms shared by derivative pieces 15 and 16.
 *
 * Each repeated statement form is written here once with the grouping of
 * its operations fixed; the stretches call it with the entries of each
 * instance. The expression texts that the checked mathematics receives are
 * built at compile time from the model's component paths by the macros
 * below, so that every instance names its own variables. */
#ifndef ZOLMAR5_DERIVATIVES_SUMMARY_FORMS_H
#define ZOLMAR5_DERIVATIVES_SUMMARY_FORMS_H

#include "derivatives_common_forms.h"

/* Texts of the length of a vector X, of its negation, and of a component
 * of the unit vector along X or along -X (components 1, 2, 3 as "1", "2",
 * "3"). */
#define Z5_NEGATED(X, i) "(- " X "[" i "])"
#define Z5_NORM_TEXT(X) \
    "sqrt(" X "[1] * " X "[1] + " X "[2] * " X "[2] + " X "[3] * " X "[3])"
#define Z5_NEGATED_NORM_TEXT(X)                                                         \
    "sqrt(" Z5_NEGATED(X, "1") " * " Z5_NEGATED(X, "1") " + " Z5_NEGATED(X, "2") " * " \
        Z5_NEGATED(X, "2") " + " Z5_NEGATED(X, "3") " * " Z5_NEGATED(X, "3") ")"
#define Z5_UNIT_TEXT(X, i) X "[" i "] / " Z5_NORM_TEXT(X)
#define Z5_NEGATED_UNIT_TEXT(X, i) Z5_NEGATED(X, i) " / " Z5_NEGATED_NORM_TEXT(X)

namespace zolmar5 {
namespace deriv {

/* x1 x1 + x2 x2 + x3 x3 of the triple at x, the first two squares added
 * first. */
inline double squares(const zvec& z, int x) {
    return (z[x] * z[x] + z[x + 1] * z[x + 1]) + z[x + 2] * z[x + 2];
}

/* (a1 b1 + a2 b2) + a3 b3 of the triples at a and b. */
inline double dot3(const zvec& z, int a, int b) {
    return (z[a] * z[b] + z[a + 1] * z[b + 1]) + z[a + 2] * z[b + 2];
}

/* Entry (i, j), 0-based, of the matrix stored row by row at M. */
inline double element(const zvec& z, int M, int i, int j) { return z[M + 3 * i + j]; }

/* Component i (0-based) of base + M^T x, grouped as (t3 + t2) + (base + t1)
 * with tk = M[k,i] x[k]: a point reached from base by the vector x given in
 * the frame M. */
inline double point_in_frame(const zvec& z, int base, int M, int x, int i) {
    return (element(z, M, 2, i) * z[x + 2] + element(z, M, 1, i) * z[x + 1]) +
           (z[base + i] + element(z, M, 0, i) * z[x]);
}

/* A unit vector along x (or along -x) whose length is stored first: each
 * component is divided by the length computed again while the stored
 * length is at least 1e-13, else plainly by 1e-13 (also for a NaN length). */
struct guarded_direction {
    int x;        /* the vector */
    bool negated; /* the unit vector along -x */
    int length;   /* entry of the stored length */
    int unit;     /* first entry of the unit vector */
    const char* length_text;
    const char* component_text[3];
};
inline void guarded_unit_vector(qel_t* qel, const zvec& z, const guarded_direction& g) {
    z[g.length] = qel_sqrt_equation(qel, squares(z, g.x), g.length_text);
    for (int c = 0; c < 3; ++c) {
        const double component = g.negated ? -z[g.x + c] : z[g.x + c];
        if (z[g.length] >= 1e-13) {
            const double length = qel_sqrt_equation(qel, squares(z, g.x), g.length_text);
            z[g.unit + c] = qel_divide_equation(qel, component, length, g.component_text[c]);
        } else {
            z[g.unit + c] = component / 1e-13;
        }
    }
}

/* Road coordinates and the road-surface handle of wheel k's contact point
 * (k = 1 .. 4). */
inline int road_u(int k) { return 29527 + 712 * (k - 1); }
inline int road_v(int k) { return 29528 + 712 * (k - 1); }
inline void* road_surface(qel_t* qel) { return qel->ext_objs[1]; }

}  // namespace deriv
}  // namespace zolmar5

#endif
