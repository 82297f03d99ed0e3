/* Forms shared by derivative pieces 8 (front-right wheel, king pin,
 * steering) and 10 (state derivatives, driver and sensor outputs).
 *
 * A repeated statement form is written here once, with the grouping of its
 * operations fixed; the pieces call it with the entries of each instance.
 * Every form reaches the variable vector through zvec, so the traced test
 * build sees each access.
 *
 * The local array records of a piece are plain data on its stack: a
 * compiled function that raises a Modelica error leaves the piece by a
 * non-local jump, which must find nothing to destroy. */
#ifndef ZOLMAR5_DERIVATIVES_COMMON_FORMS_H
#define ZOLMAR5_DERIVATIVES_COMMON_FORMS_H

#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"
#include "block_frame.h"

namespace zolmar5 {
namespace deriv {

/* ---- Local array records of compiled-function calls ---- */

/* One array argument position of one call: the record, its extents list and
 * its element storage. At the piece's entry it holds its rank and element
 * count, no extents list, no storage and zero elements; it is shaped right
 * before the call that uses it. */
template <int Dims, int Elems>
struct local_array {
    qel_array_t rec;
    int size[Dims];
    double var[Elems > 0 ? Elems : 1];

    void enter() {
        rec.size = nullptr;
        rec.num_dims = Dims;
        rec.num_elems = Elems;
        rec.num_elems_alloced = 0;
        rec.var = nullptr;
        for (int k = 0; k < Elems; ++k) var[k] = 0.0;
    }
    qel_array_t* shape(int d1, int d2 = 0, int d3 = 0) {
        rec.size = size;
        rec.var = var;
        const int extents[3] = {d1, d2, d3};
        for (int k = 0; k < Dims; ++k) size[k] = extents[k];
        return &rec;
    }
};

using vector3 = local_array<1, 3>;
using vector2 = local_array<1, 2>;
using matrix33 = local_array<2, 9>;
using empty_vector = local_array<1, 0>;

/* The orientation record of the multibody frame functions, with its two
 * member records: T (3 x 3) and w (3). */
struct local_orientation {
    matrix33 T;
    vector3 w;
    Modelica_Mechanics_MultiBody_Frames_Orientation rec;

    void enter() {
        T.enter();
        w.enter();
        rec.T = nullptr;
        rec.w = nullptr;
    }
    Modelica_Mechanics_MultiBody_Frames_Orientation* shape() {
        rec.T = T.shape(3, 3);
        rec.w = w.shape(3);
        return &rec;
    }
};

/* ---- Blends and guards ---- */

/* Cubic smooth step: 0 below 0, 1 above 1, the polynomial between (and for
 * NaN, which fails both tests). */
inline double smooth_step(double x) {
    if (x < 0.0) return 0.0;
    if (x > 1.0) return 1.0;
    return (x * x) * (3.0 - (x + x));
}

/* Its complement, evaluated branchwise. */
inline double smooth_step_down(double x) {
    if (x < 0.0) return 1.0;
    if (x > 1.0) return 0.0;
    return 1.0 - (x * x) * (3.0 - (x + x));
}

/* Cubic smooth sign: -1 below -1, 1 above 1, the polynomial between. */
inline double smooth_sign_polynomial(double x) { return (((1.0 + x) * (x + 1.0)) * (2.0 - x)) / 2.0 - 1.0; }
inline double smooth_sign(double x) {
    if (x < -1.0) return -1.0;
    if (x > 1.0) return 1.0;
    return smooth_sign_polynomial(x);
}

/* A denominator kept at least `floor` away from zero with its sign; zero
 * itself takes the negative side. */
inline double signed_floor(double t, double floor) {
    return t > 0.0 ? qel_max(t, floor) : qel_min(t, -floor);
}

/* Event-gated switch updates run while the instance is initializing or
 * handling an event (a NaN flag counts as set). */
inline bool switches_may_turn(const qel_t* qel) { return qel->atInitial != 0.0 || qel->atEvent != 0.0; }

/* ---- Vector forms over entries ---- */

/* Dot product of the triples at a and b, (a1 b1 + a2 b2) + a3 b3. */
inline double dot(const zvec& z, int a, int b) {
    return z[a] * z[b] + z[a + 1] * z[b + 1] + z[a + 2] * z[b + 2];
}

/* Guarded normalisation of the triple at src, whose length is stored at
 * len: each component divided by the length computed again when that
 * length is at least 1e-13, else plainly by 1e-13 (also for NaN). */
struct guarded_unit {
    int target, src, len;
    const char* length_text;
    const char* component_text[3];
};
inline void normalise_guarded(qel_t* qel, const zvec& z, const guarded_unit& u) {
    for (int c = 0; c < 3; ++c) {
        if (z[u.len] >= 1e-13) {
            const double length = qel_sqrt_equation(
                qel, z[u.src] * z[u.src] + z[u.src + 1] * z[u.src + 1] + z[u.src + 2] * z[u.src + 2],
                u.length_text);
            z[u.target + c] = qel_divide_equation(qel, z[u.src + c], length, u.component_text[c]);
        } else {
            z[u.target + c] = z[u.src + c] / 1e-13;
        }
    }
}

/* Velocity of a body-fixed point: w x r into result, with the rate of the
 * body-fixed vector (three zero entries) stored beside it, in the order
 * zero 2, zero 1, result 2, result 1, zero 3, result 3; each component is
 * -(first product) + (second product). */
struct point_velocity {
    int w, r, result, zero;
};
inline void body_point_velocity(const zvec& z, const point_velocity& m) {
    const int w = m.w, r = m.r, v = m.result, o = m.zero;
    z[o + 1] = 0.0;
    z[o] = 0.0;
    z[v + 1] = -z[w] * z[r + 2] + z[w + 2] * z[r];
    z[v] = -z[w + 2] * z[r + 1] + z[w + 1] * z[r + 2];
    z[o + 2] = 0.0;
    z[v + 2] = -z[w + 1] * z[r] + z[w] * z[r + 1];
}

}  // namespace deriv
}  // namespace zolmar5

#endif
