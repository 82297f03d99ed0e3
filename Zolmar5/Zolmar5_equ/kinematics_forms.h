/* Statement forms of the vehicle's kinematics in the derivative pieces.
 *
 * Each form writes one entry of the variable vector with the operation
 * grouping of the model's equations; callers pass the entries by index
 * (vectors take three consecutive entries, 3x3 matrices nine in row-major
 * order) and call the forms in the order of the model's statements. */
#ifndef ZOLMAR5_KINEMATICS_FORMS_H
#define ZOLMAR5_KINEMATICS_FORMS_H

#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"

namespace zolmar5 {

/* Entry [i,j] (1-based) of the 3x3 matrix whose first entry is m. */
constexpr int at(int m, int i, int j) { return m + 3 * (i - 1) + (j - 1); }

/* Switches move only at the initial time or while an event is handled;
 * a NaN flag counts as set. */
inline bool switches_may_move(const qel_t* qel) {
    return qel->atInitial != 0.0 || qel->atEvent != 0.0;
}

/* Component k of a point fixed by the vector r in a frame of orientation
 * m, seen from the point x: x + m^T r. */
inline void translate(const zvec& z, int target, int x, int r, int m, int k) {
    z[target + k - 1] = (z[r + 2] * z[at(m, 3, k)] + z[at(m, 2, k)] * z[r + 1]) +
                        (z[x + k - 1] + z[r] * z[at(m, 1, k)]);
}

/* The same step by a vector that the model fixes as numbers. */
inline void translate_by(const zvec& z, int target, int x, double r1, double r2, double r3,
                         int m, int k) {
    z[target + k - 1] =
        (r3 * z[at(m, 3, k)] + z[at(m, 2, k)] * r2) + (z[x + k - 1] + r1 * z[at(m, 1, k)]);
}

/* Component k of the cross product w x r. */
inline void cross(const zvec& z, int target, int w, int r, int k) {
    switch (k) {
        case 1: z[target] = -z[w + 2] * z[r + 1] + z[w + 1] * z[r + 2]; break;
        case 2: z[target + 1] = -z[w] * z[r + 2] + z[w + 2] * z[r]; break;
        default: z[target + 2] = -z[w + 1] * z[r] + z[w] * z[r + 1]; break;
    }
}

inline void cross3(const zvec& z, int target, int w, int r) {
    cross(z, target, w, r, 1);
    cross(z, target, w, r, 2);
    cross(z, target, w, r, 3);
}

/* Entry [i,j] of the product a b of two 3x3 matrices. */
inline void product(const zvec& z, int target, int a, int b, int i, int j) {
    z[at(target, i, j)] = z[at(b, 3, j)] * z[at(a, i, 3)] +
                          (z[at(a, i, 1)] * z[at(b, 1, j)] + z[at(b, 2, j)] * z[at(a, i, 2)]);
}

/* Component i of m x for a direction x. */
inline void resolve(const zvec& z, int target, int m, int x, int i) {
    z[target + i - 1] = z[at(m, i, 3)] * z[x + 2] +
                        (z[at(m, i, 1)] * z[x] + z[x + 1] * z[at(m, i, 2)]);
}

/* Entries of the rotation by an angle (cosine c, sine s, entries given)
 * about the unit axis u: u u^T (1 - c) + c I - s [u x]. */
inline double rotation_diagonal(double ui, double c) { return (1.0 - ui * ui) * c + ui * ui; }
inline double rotation_off_diagonal(double sine_term, double ui, double uj, double c) {
    return sine_term + (ui * uj + -ui * uj * c);
}

/* A revolute joint's relative rotation, written in the order the model's
 * statements take it: row by row, each row followed by the first column
 * entry of the child orientation child = rotation parent. Entry [1,1]
 * is written by the caller, between the cosine and the sine. */
inline void rotation_rest_with_first_column(const zvec& z, int rot, int u, int c, int s,
                                            int parent, int child) {
    z[at(rot, 1, 2)] = rotation_off_diagonal(z[s] * z[u + 2], z[u], z[u + 1], z[c]);
    z[at(rot, 1, 3)] = rotation_off_diagonal(-z[u + 1] * z[s], z[u], z[u + 2], z[c]);
    product(z, child, rot, parent, 1, 1);
    z[at(rot, 2, 1)] = rotation_off_diagonal(-z[u + 2] * z[s], z[u + 1], z[u], z[c]);
    z[at(rot, 2, 2)] = rotation_diagonal(z[u + 1], z[c]);
    z[at(rot, 2, 3)] = rotation_off_diagonal(z[s] * z[u], z[u + 1], z[u + 2], z[c]);
    product(z, child, rot, parent, 2, 1);
    z[at(rot, 3, 1)] = rotation_off_diagonal(z[s] * z[u + 1], z[u + 2], z[u], z[c]);
    z[at(rot, 3, 2)] = rotation_off_diagonal(-z[u] * z[s], z[u + 2], z[u + 1], z[c]);
    z[at(rot, 3, 3)] = rotation_diagonal(z[u + 2], z[c]);
    product(z, child, rot, parent, 3, 1);
}

/* ---- Revolute joint whose angle closes a loop through a length ----
 *
 * Frame b turns about the unit axis u of frame a; the b-side point q
 * (frame b) must stay at distance L from the a-side point P. With p the
 * vector from the joint centre C to P in frame a, the constraint reads
 * alpha cos + beta sin + gamma = 0; the branch flag, fixed at
 * initialization, picks one of its two solutions. */
struct closing_revolute {
    /* Texts of the checked calls: sqrt(<path>.k1b),
     * atan2(<path>.ksin_angle, <path>.kcos_angle), cos(<path>.angle),
     * sin(<path>.angle). */
    const char* sqrt_text;
    const char* atan2_text;
    const char* cos_text;
    const char* sin_text;
    /* parameters: unit axis, b-side vector, u.q, length, branch flag */
    int u, q, h, L, flag;
    /* P - C (world) and p (frame a) */
    int d, p;
    int beta, g, gamma, alpha, N, D, k1b, root_temp, root, ksin, kcos, angle, c, s;
    /* relative rotation, nine entries */
    int rot;
};

/* Component k of d = P - C. */
inline void closing_difference(const zvec& z, const closing_revolute& j, int P, int C, int k) {
    z[j.d + k - 1] = z[P + k - 1] - z[C + k - 1];
}

/* One component of p = M_a d. */
inline void closing_p(const zvec& z, const closing_revolute& j, int m_a, int i) {
    z[j.p + i - 1] = z[at(m_a, i, 3)] * z[j.d + 2] +
                     (z[at(m_a, i, 1)] * z[j.d] + z[at(m_a, i, 2)] * z[j.d + 1]);
}

/* The discriminant N - gamma^2 is floored without an event; the root of
 * the floored value, then the branch's sine and cosine terms (each N
 * times the solution's) and the angle. */
inline void closing_root_and_angle(qel_t* qel, const zvec& z, const closing_revolute& j) {
    z[j.k1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(
        qel, z[j.D], 1e-12);
    z[j.root_temp] = qel_sqrt_equation(qel, z[j.k1b], j.sqrt_text);
    z[j.root] = z[j.root_temp];
    z[j.ksin] = (z[j.flag] == 1.0 ? -z[j.alpha] : z[j.alpha]) * z[j.root] +
                z[j.gamma] * -z[j.beta];
    z[j.kcos] = (z[j.flag] == 1.0 ? z[j.beta] : -z[j.beta]) * z[j.root] +
                z[j.gamma] * -z[j.alpha];
    z[j.angle] = qel_atan2_equation(qel, z[j.ksin], z[j.kcos], j.atan2_text);
}

/* From p on: the coefficients of the constraint, N, the discriminant and
 * the angle, for axis and b-side vector read from parameters. */
inline void closing_angle(qel_t* qel, const zvec& z, const closing_revolute& j) {
    const int u = j.u, q = j.q, p = j.p;
    z[j.beta] = (z[p + 1] * z[u] - z[p] * z[u + 1]) * (z[q + 2] + z[q + 2]) +
                ((z[q] + z[q]) * (z[p + 2] * z[u + 1] - z[p + 1] * z[u + 2]) +
                 (z[p] * z[u + 2] - z[p + 2] * z[u]) * (z[q + 1] + z[q + 1]));
    z[j.g] = z[p + 2] * z[u + 2] + (z[u] * z[p] + z[p + 1] * z[u + 1]);
    z[j.gamma] = ((-2.0 * z[j.h] * z[j.g] + z[j.L] * -z[j.L]) +
                  (z[q + 1] * z[q + 1] + z[q + 2] * z[q + 2])) +
                 ((z[p] * z[p] + z[p + 1] * z[p + 1]) + (z[q] * z[q] + z[p + 2] * z[p + 2]));
    z[j.alpha] = ((z[p + 2] * z[q + 2] + (z[q] * z[p] + z[p + 1] * z[q + 1])) -
                  z[j.g] * z[j.h]) *
                 -2.0;
    z[j.N] = z[j.beta] * z[j.beta] + z[j.alpha] * z[j.alpha];
    z[j.D] = -z[j.gamma] * z[j.gamma] + z[j.N];
    closing_root_and_angle(qel, z, j);
}

inline void closing_cos(qel_t* qel, const zvec& z, const closing_revolute& j, int target) {
    z[target] = qel_cos_equation(qel, z[j.angle], j.cos_text);
}
inline void closing_sin(qel_t* qel, const zvec& z, const closing_revolute& j) {
    z[j.s] = qel_sin_equation(qel, z[j.angle], j.sin_text);
}

/* ---- Revolute joint driven by its angle state ---- */
struct state_revolute {
    const char* cos_text;  /* cos(<path>.motion.angle) */
    const char* sin_text;  /* sin(<path>.motion.angle) */
    int angle_state, offset, u, angle, c, s, rot;
    /* orientation of the parent and of the child: child = rot parent */
    int parent, child;
};

/* Angle, its cosine and sine, the relative rotation and the first column
 * of the child's orientation (the other columns follow with the points
 * that need them). */
inline void state_revolute_first_column(qel_t* qel, const zvec& z, const state_revolute& j) {
    z[j.angle] = z[j.offset] + z[j.angle_state];
    z[j.c] = qel_cos_equation(qel, z[j.angle], j.cos_text);
    z[at(j.rot, 1, 1)] = rotation_diagonal(z[j.u], z[j.c]);
    z[j.s] = qel_sin_equation(qel, z[j.angle], j.sin_text);
    rotation_rest_with_first_column(z, j.rot, j.u, j.c, j.s, j.parent, j.child);
}

/* Column k of the child's orientation. */
inline void child_column(const zvec& z, int child, int rot, int parent, int k) {
    product(z, child, rot, parent, 1, k);
    product(z, child, rot, parent, 2, k);
    product(z, child, rot, parent, 3, k);
}

}  // namespace zolmar5

#endif
