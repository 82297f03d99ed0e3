/* Statement forms shared by derivative pieces 3, 4 and 5.
 *
 * Each form keeps the exact grouping of its sums and products (IEEE
 * results depend on it) and passes the model's source text of every
 * checked operation. Vectors are three consecutive entries, matrices nine
 * entries row by row; an orientation matrix holds the frame's axes in world
 * coordinates as its rows. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_WHEEL_FORMS_H
#define ZOLMAR5_DERIVATIVES_REAR_WHEEL_FORMS_H

#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"

namespace zolmar5 {
namespace d35 {

/* ---- Products ---- */

/* a . b, summed in component order. */
inline double dot(const zvec& z, int a, int b) {
    return (z[a] * z[b] + z[a + 1] * z[b + 1]) + z[a + 2] * z[b + 2];
}

/* Row r (0-based) of the matrix at m dotted with the vector at v:
 * component r of resolve2(m, v). */
inline double row_dot(const zvec& z, int m, int r, int v) { return dot(z, m + 3 * r, v); }

/* Column c (0-based) of the matrix at m dotted with the vector at v:
 * component c of resolve1(m, v) = transpose(m) v. */
inline double col_dot(const zvec& z, int m, int c, int v) {
    return (z[m + c] * z[v] + z[m + 3 + c] * z[v + 1]) + z[m + 6 + c] * z[v + 2];
}

/* Component c (0-based) of cross(w, r). */
inline double cross_c(const zvec& z, int w, int r, int c) {
    const int i = (c + 1) % 3, j = (c + 2) % 3;
    return z[w + i] * z[r + j] - z[w + j] * z[r + i];
}

/* out = cross(w, r), components 1, 2, 3. */
inline void cross(const zvec& z, int out, int w, int r) {
    z[out] = cross_c(z, w, r, 0);
    z[out + 1] = cross_c(z, w, r, 1);
    z[out + 2] = cross_c(z, w, r, 2);
}

/* A transport term cross(w, r) beside its three zero companions (the rate
 * of a body-fixed lever, which the torn block multiplies): second zero,
 * first zero, component 2, component 1, third zero, component 3. */
inline void cross_with_zeros(const zvec& z, int out, int zeros, int w, int r) {
    z[zeros + 1] = 0.0;
    z[zeros] = 0.0;
    z[out + 1] = cross_c(z, w, r, 1);
    z[out] = cross_c(z, w, r, 0);
    z[zeros + 2] = 0.0;
    z[out + 2] = cross_c(z, w, r, 2);
}

/* The first two components of a transport term and its first two zeros
 * (the third pair is formed later in the sequence). */
inline void cross_with_zeros_first_two(const zvec& z, int out, int zeros, int w, int r) {
    z[zeros + 1] = 0.0;
    z[zeros] = 0.0;
    z[out + 1] = cross_c(z, w, r, 1);
    z[out] = cross_c(z, w, r, 0);
}

/* Entries set to 0, in the order given. */
template <int N>
inline void zeros(const zvec& z, const int (&entries)[N]) {
    for (int e : entries) z[e] = 0.0;
}

/* ---- Point-velocity chains ----
 * A link carries the velocity of a point over a fixed lever on a body with
 * orientation T: v_next = v_prev + transpose(T) x, x = cross(w, lever).
 * The rear linkages sum v_prev + (transpose(T) x); the front-left linkage
 * sums (x3 T31 + T21 x2) + (v_prev + x1 T11). A link walked backwards
 * subtracts its term. */
inline double link_rear(const zvec& z, int v_prev, int t, int c, int x) {
    return z[v_prev] + col_dot(z, t, c, x);
}
inline double link_rear_back(const zvec& z, int v_prev, int t, int c, int x) {
    return z[v_prev] - col_dot(z, t, c, x);
}
inline double link_front(const zvec& z, int v_prev, int t, int c, int x) {
    return (z[x + 2] * z[t + 6 + c] + z[t + 3 + c] * z[x + 1]) + (z[v_prev] + z[x] * z[t + c]);
}
inline double link_front_back(const zvec& z, int v_prev, int t, int c, int x) {
    return (z[v_prev] - z[x] * z[t + c]) - (z[x + 2] * z[t + 6 + c] + z[t + 3 + c] * z[x + 1]);
}

/* ---- Tyre loads at the hub ----
 * The tyre torque along a hub axis: the tyre's moments (tW_x, tW_y and the
 * torque about the contact normal, three entries from tw) along the axis,
 * the contact axes dotted with it being three entries from g, plus the
 * axis's component of p x F, the contact point p and the tyre force F on
 * the hub axes; summed left to right, g1 tW_x + g2 tW_y + g3 t_n + pa Fa -
 * pb Fb. */
inline double hub_torque(const zvec& z, int g, int tw, int pa, int Fa, int pb, int Fb) {
    return (((z[g] * z[tw] + z[g + 1] * z[tw + 1]) + z[g + 2] * z[tw + 2]) + z[pa] * z[Fa]) -
           z[pb] * z[Fb];
}

/* ---- Guards without events ---- */

/* Cubic smooth step s(u): 0 below 0, 1 above 1, u u (3 - 2u) between
 * (2u formed as u + u); a NaN takes the polynomial. */
inline double smooth_step(double u) {
    if (u < 0.0) return 0.0;
    if (u > 1.0) return 1.0;
    return (u * u) * (3.0 - (u + u));
}

/* 1 - s(u), with its exact branch values 1 and 0. */
inline double smooth_step_down(double u) {
    if (u < 0.0) return 1.0;
    if (u > 1.0) return 0.0;
    return 1.0 - (u * u) * (3.0 - (u + u));
}

/* Smooth sign: -1 below -1, 1 above 1, (1 + x)^2 (2 - x) / 2 - 1 between. */
inline double smooth_sign(double x) {
    if (x < -1.0) return -1.0;
    if (x > 1.0) return 1.0;
    return (((1.0 + x) * (1.0 + x)) * (2.0 - x)) / 2.0 - 1.0;
}

/* 0.01 times the smooth sign, with the branch values -0.01 and 0.01. */
inline double smooth_sign_hundredth(double x) {
    if (x < -1.0) return -0.01;
    if (x > 1.0) return 0.01;
    return 0.01 * ((((1.0 + x) * (1.0 + x)) * (2.0 - x)) / 2.0 - 1.0);
}

/* noEvent(if t > 0.0 then max(t, floor) else min(t, -floor)): t kept at
 * least floor away from zero with its sign; 0 and NaN take the negative
 * side. */
inline double away_from_zero(double t, double floor) {
    return t > 0.0 ? qel_max(t, floor) : qel_min(t, -floor);
}

/* ---- Guarded normalisation ----
 * The direction's three temporaries are stored at t; its norm is stored at
 * len through the checked square root; each component is the temporary
 * divided by the norm, the root taken again and the quotient checked, or,
 * for a norm below 1e-13 (NaN included), divided by 1e-13 plainly. */
struct unit_texts {
    const char* root;
    const char* division[3];
};

inline double sum_of_squares(const zvec& z, int t) {
    return (z[t] * z[t] + z[t + 1] * z[t + 1]) + z[t + 2] * z[t + 2];
}

inline void guarded_length(qel_t* qel, const zvec& z, int t, int len, const unit_texts& tx) {
    z[len] = qel_sqrt_equation(qel, sum_of_squares(z, t), tx.root);
}

inline void guarded_component(qel_t* qel, const zvec& z, int t, int len, int out, int k,
                              const unit_texts& tx) {
    if (z[len] >= 1e-13) {
        const double root = qel_sqrt_equation(qel, sum_of_squares(z, t), tx.root);
        z[out + k] = qel_divide_equation(qel, z[t + k], root, tx.division[k]);
    } else {
        z[out + k] = z[t + k] / 1e-13;
    }
}

/* Temporaries = cross(a, b), then the norm and the three components. */
inline void guarded_unit_cross(qel_t* qel, const zvec& z, int t, int len, int out, int a, int b,
                               const unit_texts& tx) {
    cross(z, t, a, b);
    guarded_length(qel, z, t, len, tx);
    for (int k = 0; k < 3; ++k) guarded_component(qel, z, t, len, out, k, tx);
}

}  // namespace d35
}  // namespace zolmar5

#endif
