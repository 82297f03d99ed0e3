/* Statement forms shared by initialization pieces 0 and 1.
 *
 * Each form writes or returns one value with the operation grouping of the
 * model's equations; operands are read from the variable vector when the
 * statement runs. Vectors take three consecutive entries, 3x3 matrices
 * nine in row-major order (rows are a frame's axes in world components).
 * The array records, the guarded unit vector, the smooth steps and the
 * Magic Formula curves are those of the derivative pieces, which hold the
 * same equations. */
#ifndef ZOLMAR5_INITIALIZE_FRONT_LEFT_FORMS_H
#define ZOLMAR5_INITIALIZE_FRONT_LEFT_FORMS_H

#include "Zolmar5_equ/derivatives_front_tyre_forms.h"
#include "Zolmar5_zvec.h"
#include "initialize_front_left_sections.h"

namespace zolmar5 {
namespace init01 {

using d67::array_record;
using d67::vector3_record;
using d67::matrix33_record;
using d67::grid_record;
using d67::layer_record;
using d67::cells_record;
using d67::cell_layer_record;
using d67::empty_record;
using d67::unit_texts;
using d67::normalise_temporaries;

/* The body's orientation, its angular velocity (body axes), and the rows
 * of the steering shaft's frame a. */
enum { kBody = 22238, kBodyRate = 22743, kFrameA = 25474 };

/* Entry [i,j] (1-based) of the matrix stored from m. */
constexpr int at(int m, int i, int j) { return m + 3 * (i - 1) + (j - 1); }

/* (a1 b1 + a2 b2) + a3 b3 */
inline double dot(const zvec& z, int a, int b) {
    return (z[a] * z[b] + z[a + 1] * z[b + 1]) + z[a + 2] * z[b + 2];
}

/* Row i of the matrix m times the vector x, summed in component order. */
inline double row_dot(const zvec& z, int m, int i, int x) { return dot(z, at(m, i, 1), x); }

/* Column k of the matrix m times the vector x: component k of m^T x. */
inline double column_dot(const zvec& z, int m, int k, int x) {
    return (z[at(m, 1, k)] * z[x] + z[at(m, 2, k)] * z[x + 1]) + z[at(m, 3, k)] * z[x + 2];
}

/* Component k (1-based) of a x b: a_i b_j - a_j b_i. */
inline double cross(const zvec& z, int a, int b, int k) {
    const int i = k % 3, j = (k + 1) % 3;
    return z[a + i] * z[b + j] - z[a + j] * z[b + i];
}

/* Component k of a point fixed by the offset r in the frame m, seen from
 * the point p: (p + m[1,k] r1) + (m[2,k] r2 + m[3,k] r3). */
inline double chain_step(const zvec& z, int p, int m, int r, int k) {
    return (z[p + k - 1] + z[at(m, 1, k)] * z[r]) +
           (z[at(m, 2, k)] * z[r + 1] + z[at(m, 3, k)] * z[r + 2]);
}

/* The same step taken backwards: (p - m[1,k] r1) - (m[2,k] r2 + m[3,k] r3). */
inline double chain_step_back(const zvec& z, int p, int m, int r, int k) {
    return (z[p + k - 1] - z[at(m, 1, k)] * z[r]) -
           (z[at(m, 2, k)] * z[r + 1] + z[at(m, 3, k)] * z[r + 2]);
}

/* Entry [i,k] of the product a b: (a[i,1] b[1,k] + a[i,2] b[2,k]) + a[i,3] b[3,k]. */
inline double product(const zvec& z, int a, int b, int i, int k) {
    return (z[at(a, i, 1)] * z[at(b, 1, k)] + z[at(a, i, 2)] * z[at(b, 2, k)]) +
           z[at(a, i, 3)] * z[at(b, 3, k)];
}

/* ---- Revolute joints ---- */

/* Entries of the rotation about the unit axis e by an angle of cosine c
 * and sine s: e e^T (1 - c) + c I - s [e x]. */
inline double rotation_diagonal(double ei, double c) { return (1.0 - ei * ei) * c + ei * ei; }
/* ei ej - ei ej c + sine_term, the sine term signed by the entry. */
inline double rotation_off_diagonal(double ei, double ej, double c, double sine_term) {
    return (ei * ej - ei * ej * c) + sine_term;
}

/* Entry [i,j] of the rotation about the axis at z[e ..]: the sine term
 * is +s e_k for (i, j, k) in cyclic order, -s e_k otherwise. */
inline double rotation_entry(const zvec& z, int e, int c, int s, int i, int j) {
    const double ei = z[e + i - 1], ej = z[e + j - 1];
    if (i == j) return rotation_diagonal(ei, z[c]);
    const int k = 6 - i - j;
    const double sine = z[s] * z[e + k - 1];
    return rotation_off_diagonal(ei, ej, z[c], j == i % 3 + 1 ? sine : -sine);
}

/* A revolute joint whose angle closes a loop through a length: with the
 * loop vector u resolved in the frame in front of the joint, the angle
 * solves A cos + B sin + C = 0; the branch selector, decided here once by
 * the compiled selectBranch, picks one of the two solutions. */
struct loop_closure {
    int e, u, w, L, ew;             /* axis, loop vector, joint-side vector, length, e.w */
    int guess1, guess2;             /* the guess is their sum */
    int pu, A, B, C, q, d, k1b, root_temp, root, branch, ksin, kcos, angle;
    const char* root_text;
    const char* angle_text;
};

/* The records of one selectBranch call: e, u, w. */
struct branch_records {
    vector3_record e, u, w;
    void prepare() {
        e.prepare(1, 3);
        u.prepare(1, 3);
        w.prepare(1, 3);
    }
};

typedef double (*select_branch_t)(qel_t*, double, qel_array_t*, double, qel_array_t*,
                                  qel_array_t*);

/* The closure's statements, from the coefficients to the angle. */
inline void close_loop(qel_t* qel, const zvec& z, const loop_closure& j, branch_records& r,
                       select_branch_t select) {
    const int e = j.e, u = j.u, w = j.w;
    z[j.B] = ((z[w] + z[w]) * (z[e + 1] * z[u + 2] - z[e + 2] * z[u + 1]) +
              (z[e + 2] * z[u] - z[e] * z[u + 2]) * (z[w + 1] + z[w + 1])) +
             (z[e] * z[u + 1] - z[e + 1] * z[u]) * (z[w + 2] + z[w + 2]);
    z[j.pu] = (z[e] * z[u] + z[u + 1] * z[e + 1]) + z[u + 2] * z[e + 2];
    z[j.C] = (((-2.0 * z[j.ew]) * z[j.pu] - z[j.L] * z[j.L]) +
              (z[w + 1] * z[w + 1] + z[w + 2] * z[w + 2])) +
             ((z[u] * z[u] + z[u + 1] * z[u + 1]) + (z[w] * z[w] + z[u + 2] * z[u + 2]));
    z[j.A] = (((z[w] * z[u] + z[u + 1] * z[w + 1]) + z[u + 2] * z[w + 2]) - z[j.pu] * z[j.ew]) *
             (-2.0);
    z[j.q] = z[j.B] * z[j.B] + z[j.A] * z[j.A];
    z[j.d] = z[j.q] - z[j.C] * z[j.C];
    z[j.k1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(
        qel, z[j.d], 1e-12);
    z[j.root_temp] = qel_sqrt_equation(qel, z[j.k1b], j.root_text);
    z[j.root] = z[j.root_temp];
    {
        qel_array_t* ea = r.e.shape(3);
        qel_array_t* ua = r.u.shape(3);
        qel_array_t* wa = r.w.shape(3);
        z.load(r.e.data, e, 3);
        z.load(r.u.data, u, 3);
        z.load(r.w.data, w, 3);
        z[j.branch] = select(qel, z[j.L], ea, z[j.guess1] + z[j.guess2], ua, wa);
    }
    const bool first = z[j.branch] == 1.0;
    z[j.ksin] = (first ? -z[j.A] : z[j.A]) * z[j.root] - z[j.C] * z[j.B];
    z[j.kcos] = (first ? z[j.B] : -z[j.B]) * z[j.root] - z[j.C] * z[j.A];
    z[j.angle] = qel_atan2_equation(qel, z[j.ksin], z[j.kcos], j.angle_text);
}

/* ---- Velocity level ---- */

/* Component k of w x r into z[c + k - 1]. */
inline void cross_into(const zvec& z, int w, int r, int c, int k) {
    z[c + k - 1] = cross(z, w, r, k);
}
inline void cross3_into(const zvec& z, int w, int r, int c) {
    for (int k = 1; k <= 3; ++k) cross_into(z, w, r, c, k);
}

/* Component k of a velocity across a fixed offset: the previous velocity
 * plus m^T c, the bracket summed first. */
inline double velocity_step(const zvec& z, int previous, int m, int c, int k) {
    return z[previous] + ((z[at(m, 1, k)] * z[c] + z[at(m, 2, k)] * z[c + 1]) +
                          z[at(m, 3, k)] * z[c + 2]);
}
inline double velocity_step_back(const zvec& z, int previous, int m, int c, int k) {
    return z[previous] - ((z[at(m, 1, k)] * z[c] + z[at(m, 2, k)] * z[c + 1]) +
                          z[at(m, 3, k)] * z[c + 2]);
}

/* Component i of the angular velocity behind a revolute joint: the
 * relative part plus the relative rotation r applied to w_a. */
inline double angular_velocity(const zvec& z, int w_rel, int r, int w_a, int i) {
    return (z[at(r, i, 3)] * z[w_a + 2] + z[w_rel + i - 1]) +
           (z[at(r, i, 1)] * z[w_a] + z[at(r, i, 2)] * z[w_a + 1]);
}

/* The rate of a relative position resolved in a moving frame m with
 * angular velocity w: p copied, u = m p, u' = u x w + m dv. */
struct relative_rate {
    int m, p, copies, dv, w, u, rate;
};
inline void relative_position_rate(const zvec& z, const relative_rate& r) {
    for (int k = 0; k < 3; ++k) z[r.copies + k] = z[r.p + k];
    const int u = r.u, w = r.w;
    z[u + 2] = row_dot(z, r.m, 3, r.copies);
    z[u + 1] = row_dot(z, r.m, 2, r.copies);
    z[r.rate] = (z[u + 1] * z[w + 2] - z[u + 2] * z[w + 1]) + row_dot(z, r.m, 1, r.dv);
    z[u] = row_dot(z, r.m, 1, r.copies);
    z[r.rate + 1] = (z[u + 2] * z[w] - z[u] * z[w + 2]) + row_dot(z, r.m, 2, r.dv);
    z[r.rate + 2] = (z[u] * z[w + 1] - z[u + 1] * z[w]) + row_dot(z, r.m, 3, r.dv);
}

/* The angle rate of a loop-closing revolute joint from the rate of its
 * loop vector: the rates of its coefficients, of the floored radicand and
 * of its root, of the two products and of the angle. */
struct closure_rate {
    int du, u, e, w, ew;
    int A, B, C, d, root, root_temp, kcos, ksin, branch;
    int dpu, dC, dB, dA, dq, dd, dk1b, droot, dksin, dkcos, rate, rate_copy;
    const char* droot_text;
    const char* rate_text;
};
inline void loop_closure_rate(qel_t* qel, const zvec& z, const closure_rate& j) {
    const int e = j.e, u = j.u, du = j.du, w = j.w;
    const double ew = z[j.ew];
    z[j.dpu] = dot(z, e, du);
    z[j.dC] = ((-2.0 * ew) * z[j.dpu] + (z[u + 2] * z[du + 2] + z[u + 2] * z[du + 2])) +
              ((z[u] * z[du] + z[u] * z[du]) + (z[u + 1] * z[du + 1] + z[u + 1] * z[du + 1]));
    z[j.dB] = ((z[w] + z[w]) * (z[du + 2] * z[e + 1] - z[du + 1] * z[e + 2]) +
               (z[du] * z[e + 2] - z[du + 2] * z[e]) * (z[w + 1] + z[w + 1])) +
              (z[du + 1] * z[e] - z[du] * z[e + 1]) * (z[w + 2] + z[w + 2]);
    z[j.dA] = (dot(z, w, du) - z[j.dpu] * ew) * (-2.0);
    z[j.dq] = (z[j.B] * z[j.dB] + z[j.B] * z[j.dB]) + (z[j.A] * z[j.dA] + z[j.A] * z[j.dA]);
    z[j.dd] = (z[j.dq] + (-z[j.C]) * z[j.dC]) + (-z[j.dC]) * z[j.C];
    z[j.dk1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[j.d], 1e-12, z[j.dd], 0.0);
    z[j.droot] = qel_divide_equation(qel, z[j.dk1b], z[j.root_temp] + z[j.root_temp], j.droot_text);
    const bool first = z[j.branch] == 1.0;
    z[j.dksin] = ((first ? -z[j.dA] : z[j.dA]) * z[j.root] + z[j.droot] * (first ? -z[j.A] : z[j.A])) +
                 (z[j.dC] * (-z[j.B]) + (-z[j.dB]) * z[j.C]);
    z[j.dkcos] = ((first ? z[j.dB] : -z[j.dB]) * z[j.root] + z[j.droot] * (first ? z[j.B] : -z[j.B])) +
                 (z[j.dC] * (-z[j.A]) + (-z[j.dA]) * z[j.C]);
    z[j.rate] = qel_divide_equation(qel, z[j.kcos] * z[j.dksin] - z[j.dkcos] * z[j.ksin],
                                    z[j.ksin] * z[j.ksin] + z[j.kcos] * z[j.kcos], j.rate_text);
    z[j.rate_copy] = z[j.rate];
}

}  // namespace init01
}  // namespace zolmar5

#endif
