/* Statement forms of derivative pieces 1 and 2 (front suspension and
 * steering, rear-right linkage rates and rear-right wheel contact).
 *
 * Each form is one statement, or a short fixed run of statements, with the
 * exact grouping of its operations; the pieces call them in the sorted
 * order of the model's equations. Vectors are given by the index of their
 * first component, matrices by the index of their element [1,1] (row by
 * row). Components k are numbered from 1 as in the model. */
#ifndef ZOLMAR5_DERIVATIVES_LOOP_CLOSURE_FORMS_H
#define ZOLMAR5_DERIVATIVES_LOOP_CLOSURE_FORMS_H

#include <initializer_list>

#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"

namespace zolmar5 {
namespace d12 {

/* The chassis orientation (rows: the chassis axes in world coordinates)
 * and its angular velocity in chassis coordinates, both from piece 0. */
constexpr int kB = 22238;
constexpr int kW = 22743;
/* The chassis's front mount point and its velocity. */
constexpr int kFrontMount = 31839;

/* Row i, column k of the matrix at m. */
constexpr int el(int m, int i, int k) { return m + 3 * (i - 1) + (k - 1); }

/* Component k of P + Xᵀ·v with v in the variable vector:
 * (P[k] + X[1,k]·v[1]) + (X[2,k]·v[2] + X[3,k]·v[3]). */
inline void chain(const zvec& z, int out, int from, int x, int v, int k) {
    z[out + k - 1] = (z[from + k - 1] + z[el(x, 1, k)] * z[v]) +
                     (z[el(x, 2, k)] * z[v + 1] + z[el(x, 3, k)] * z[v + 2]);
}
/* The same with a constant vector v. */
inline void chain_c(const zvec& z, int out, int from, int x, const double v[3], int k) {
    z[out + k - 1] = (z[from + k - 1] + z[el(x, 1, k)] * v[0]) +
                     (z[el(x, 2, k)] * v[1] + z[el(x, 3, k)] * v[2]);
}
/* The subtracting chain step P − Xᵀ·v:
 * (P[k] − X[1,k]·v[1]) − (X[2,k]·v[2] + X[3,k]·v[3]). */
inline void chain_minus(const zvec& z, int out, int from, int x, int v, int k) {
    z[out + k - 1] = (z[from + k - 1] - z[el(x, 1, k)] * z[v]) -
                     (z[el(x, 2, k)] * z[v + 1] + z[el(x, 3, k)] * z[v + 2]);
}

/* Row i of the matrix at m times the vector at v: (m1·v1 + m2·v2) + m3·v3. */
inline double row_dot(const zvec& z, int m, int i, int v) {
    return (z[el(m, i, 1)] * z[v] + z[el(m, i, 2)] * z[v + 1]) + z[el(m, i, 3)] * z[v + 2];
}
/* a·b of two vectors: (a1·b1 + a2·b2) + a3·b3. */
inline double dot(const zvec& z, int a, int b) {
    return (z[a] * z[b] + z[a + 1] * z[b + 1]) + z[a + 2] * z[b + 2];
}
/* Element [i,k] of X·Y: (X[i,1]·Y[1,k] + X[i,2]·Y[2,k]) + X[i,3]·Y[3,k]. */
inline void mat_mul(const zvec& z, int out, int x, int y, int i, int k) {
    z[el(out, i, k)] = (z[el(x, i, 1)] * z[el(y, 1, k)] + z[el(x, i, 2)] * z[el(y, 2, k)]) +
                       z[el(x, i, 3)] * z[el(y, 3, k)];
}

/* Element [i,j] of the rotation about the unit axis n (at index n) by the
 * angle whose cosine and sine are at c and s:
 * n·nᵀ + (I − n·nᵀ)·cos − [n×]·sin, grouped as the joints' equations
 * form it. */
inline void rot(const zvec& z, int out, int n, int c, int s, int i, int j) {
    const int o = el(out, i, j);
    const int a = n + i - 1, b = n + j - 1;
    if (i == j) {
        z[o] = (1.0 - z[a] * z[a]) * z[c] + z[a] * z[a];
        return;
    }
    /* s·n[k] when (i, j, k) is an even permutation, −n[k]·s when odd. */
    const int k = 6 - i - j;
    const bool even = (j - i + 3) % 3 == 1;
    if (even) {
        z[o] = z[s] * z[n + k - 1] + (z[a] * z[b] - z[a] * z[b] * z[c]);
    } else {
        z[o] = -z[n + k - 1] * z[s] + (z[a] * z[b] - z[a] * z[b] * z[c]);
    }
}

/* One length-condition loop closure k1·sin φ + k2·cos φ + k3 = 0 after
 * its coefficients: k1a, k1a − k3², the discriminant floored at 1e-12
 * without an event, its root and the root's copy, ksin and kcos on the
 * branch that the boolean selects (exactly 1.0 selects the first). */
struct closure_tail_t {
    int k1, k2, k3, k1a, diff, k1b, root, copy, ksin, kcos, branch;
    const char* root_text;
};
inline void closure_tail(qel_t* qel, const zvec& z, const closure_tail_t& c) {
    z[c.k1a] = z[c.k1] * z[c.k1] + z[c.k2] * z[c.k2];
    z[c.diff] = z[c.k1a] - z[c.k3] * z[c.k3];
    z[c.k1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, z[c.diff],
                                                                                      1e-12);
    z[c.root] = qel_sqrt_equation(qel, z[c.k1b], c.root_text);
    z[c.copy] = z[c.root];
    const bool first = z[c.branch] == 1.0;
    z[c.ksin] = (first ? -z[c.k2] : z[c.k2]) * z[c.copy] - z[c.k3] * z[c.k1];
    z[c.kcos] = (first ? z[c.k1] : -z[c.k1]) * z[c.copy] - z[c.k3] * z[c.k2];
}

/* The coefficients of a revolute's loop closure with the unit axis n, the
 * arm point d, e = d·n and the length L, from the relative position ρ:
 * k1 = 2·d·(n × ρ), ρ·n, k3 = |ρ|² + |d|² − L² − 2·e·(ρ·n),
 * k2 = −2·(ρ·d − e·(ρ·n)), written in this order. */
struct closure_coefficients_t {
    int rho, n, d, e, L;
    int k1, rho_n, k3, k2;
};
inline void closure_coefficients(const zvec& z, const closure_coefficients_t& c) {
    const int r = c.rho, n = c.n, d = c.d;
    z[c.k1] = ((z[d] + z[d]) * (z[r + 2] * z[n + 1] - z[r + 1] * z[n + 2]) +
               (z[r] * z[n + 2] - z[r + 2] * z[n]) * (z[d + 1] + z[d + 1])) +
              (z[r + 1] * z[n] - z[r] * z[n + 1]) * (z[d + 2] + z[d + 2]);
    z[c.rho_n] = (z[n] * z[r] + z[r + 1] * z[n + 1]) + z[r + 2] * z[n + 2];
    z[c.k3] = (((-2.0 * z[c.e]) * z[c.rho_n] - z[c.L] * z[c.L]) +
               (z[d + 1] * z[d + 1] + z[d + 2] * z[d + 2])) +
              ((z[r] * z[r] + z[r + 1] * z[r + 1]) + (z[d] * z[d] + z[r + 2] * z[r + 2]));
    z[c.k2] = (((z[d] * z[r] + z[r + 1] * z[d + 1]) + z[r + 2] * z[d + 2]) - z[c.rho_n] * z[c.e]) *
              (-2.0);
}

/* w × c of piece 2's velocity chains, component k:
 * (w2·c3 − w3·c2, w3·c1 − w1·c3, w1·c2 − w2·c1). */
inline double cross_k(const zvec& z, int w, int c, int k) {
    switch (k) {
        case 1: return z[w + 1] * z[c + 2] - z[w + 2] * z[c + 1];
        case 2: return z[w + 2] * z[c] - z[w] * z[c + 2];
        default: return z[w] * z[c + 1] - z[w + 1] * z[c];
    }
}
inline void cross3(const zvec& z, int out, int w, int c) {
    for (int k = 1; k <= 3; ++k) z[out + k - 1] = cross_k(z, w, c, k);
}

/* Piece 2's sums of three products, t3 + (t1 + t2). */
inline double dot_312(const zvec& z, int a, int b) {
    return z[a + 2] * z[b + 2] + (z[a] * z[b] + z[a + 1] * z[b + 1]);
}
/* Piece 2's chain component p_k + (Tᵀ·x)_k:
 * (x3·R3_k + x2·R2_k) + (p_k + x1·R1_k). */
inline double chain_312(const zvec& z, int p, int t, int x, int k) {
    return (z[x + 2] * z[el(t, 3, k)] + z[x + 1] * z[el(t, 2, k)]) +
           (z[p] + z[x] * z[el(t, 1, k)]);
}
/* A joint's angular-velocity component (S row i)·w + r:
 * (S_i3·w3 + r) + (S_i1·w1 + S_i2·w2). */
inline double joint_rate(const zvec& z, int s, int i, int w, int r) {
    return (z[el(s, i, 3)] * z[w + 2] + z[r]) + (z[el(s, i, 1)] * z[w] + z[el(s, i, 2)] * z[w + 1]);
}
/* Piece 2's resolved-vector derivative: (first cross term − second cross
 * term) + ((t1 + t2) + t3) with T row i · d. */
inline double resolved_rate(double first, double second, const zvec& z, int t, int i, int d) {
    return (first - second) + row_dot(z, t, i, d);
}

/* The rods' lever-arm clamp: x kept away from zero by 1e-10; 0.0 and NaN
 * give −1e-10. */
inline double lever_clamp(double x) { return x > 0.0 ? qel_max(x, 1e-10) : qel_min(x, -1e-10); }

}  // namespace d12
}  // namespace zolmar5

#endif
