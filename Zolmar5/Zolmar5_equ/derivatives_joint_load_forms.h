/* The statement forms of derivative pieces 13 and 14 (rear linkage joint
 * forces, the front stabilizer's right linkage closing loads, front
 * summaries and wheel angles, the rear stabilizer's left linkage head),
 * each written once with the grouping of its sums, and the calls of the
 * compiled frame functions with array records of their own.
 *
 * Orientation matrices are nine consecutive entries, row by row; a matrix
 * M at entry m has M[r,c] (from 1) at m + 3(r-1) + (c-1). M maps world
 * vectors into its frame (M x), its transpose maps back (M^T x).
 *
 * A statement reads its operands where it stands: a form that takes a
 * vector by its entry reads the three components when it is evaluated, so
 * the components of a vector being written are never read early.
 *
 * Everything here is plain data: the force pair's assertion leaves the
 * piece by a jump to the evaluation's try point, which finds nothing to
 * destroy. */
#ifndef ZOLMAR5_DERIVATIVES_JOINT_LOAD_FORMS_H
#define ZOLMAR5_DERIVATIVES_JOINT_LOAD_FORMS_H

#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"
#include "derivatives_common_forms.h"

namespace zolmar5 {
namespace joint_forces {

/* Entry of M[r,c], r and c from 1. */
constexpr int at(int m, int r, int c) { return m + 3 * (r - 1) + (c - 1); }

/* Three values, components 1 to 3. */
struct vec3 {
    double c[3];
    double operator[](int k) const { return c[k - 1]; }
};
inline vec3 entries(const zvec& z, int v) { return {{z[v], z[v + 1], z[v + 2]}}; }
inline vec3 negated(const zvec& z, int v) { return {{-z[v], -z[v + 1], -z[v + 2]}}; }
/* A vector whose components lie at three separate entries. */
inline vec3 entries(const zvec& z, const int (&v)[3]) { return {{z[v[0]], z[v[1]], z[v[2]]}}; }

/* ---- Sums of products, with the grouping the model evaluates ---- */

/* Squared length (x1 x1 + x2 x2) + x3 x3 of the vector at v; the square of
 * a negated component is the same, so a negated vector shares it. */
inline double sumsq(const zvec& z, int v) { return (z[v] * z[v] + z[v + 1] * z[v + 1]) + z[v + 2] * z[v + 2]; }
inline double sumsq3(double a, double b, double c) { return (a * a + b * b) + c * c; }

/* Scalar product (x1 y1 + x2 y2) + x3 y3. */
inline double dot(const vec3& x, const vec3& y) { return (x[1] * y[1] + x[2] * y[2]) + x[3] * y[3]; }

/* M x, component i: (M[i,1] x1 + M[i,2] x2) + M[i,3] x3. */
inline double into(const zvec& z, int m, int i, const vec3& x) {
    return (z[at(m, i, 1)] * x[1] + z[at(m, i, 2)] * x[2]) + z[at(m, i, 3)] * x[3];
}
/* M^T x, component i: (M[1,i] x1 + M[2,i] x2) + M[3,i] x3. */
inline double out_of(const zvec& z, int m, int i, const vec3& x) {
    return (z[at(m, 1, i)] * x[1] + z[at(m, 2, i)] * x[2]) + z[at(m, 3, i)] * x[3];
}
/* Shifted point p + M^T x, component i: (M[3,i] x3 + M[2,i] x2) + (p + M[1,i] x1). */
inline double shifted(const zvec& z, int m, int i, const vec3& x, double p) {
    return (z[at(m, 3, i)] * x[3] + z[at(m, 2, i)] * x[2]) + (p + z[at(m, 1, i)] * x[1]);
}
/* Offset rotated vector o + A x, component r: (A[r,3] x3 + o) + (A[r,1] x1 + A[r,2] x2). */
inline double offset_into(const zvec& z, int a, int r, const vec3& x, double o) {
    return (z[at(a, r, 3)] * x[3] + o) + (z[at(a, r, 1)] * x[1] + z[at(a, r, 2)] * x[2]);
}
/* Matrix product A M, element (r, c): (A[r,1] M[1,c] + A[r,2] M[2,c]) + A[r,3] M[3,c]. */
inline double product(const zvec& z, int a, int m, int r, int c) {
    return (z[at(a, r, 1)] * z[at(m, 1, c)] + z[at(a, r, 2)] * z[at(m, 2, c)]) + z[at(a, r, 3)] * z[at(m, 3, c)];
}
/* Carried-back vector -M g, component r: ((-M[r,1]) g1 - g2 M[r,2]) - g3 M[r,3]. */
inline double carried_back(const zvec& z, int m, int r, const vec3& g) {
    return ((-z[at(m, r, 1)]) * g[1] - g[2] * z[at(m, r, 2)]) - g[3] * z[at(m, r, 3)];
}
/* A resolved vector less a vector, M x - f, component r:
 * (M[r,1] x1 - f) + (M[r,2] x2 + M[r,3] x3). */
inline double into_less(const zvec& z, int m, int r, const vec3& x, double f) {
    return (z[at(m, r, 1)] * x[1] - f) + (z[at(m, r, 2)] * x[2] + z[at(m, r, 3)] * x[3]);
}

/* Stores the matrix product A M row by row from entry t. */
inline void store_product(const zvec& z, int t, int a, int m) {
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) z[at(t, r, c)] = product(z, a, m, r, c);
    }
}
/* Stores the shifted point p + M^T x (x at entry x) into t .. t+2. */
inline void store_shifted(const zvec& z, int t, int m, int x, int p) {
    for (int i = 1; i <= 3; ++i) z[t + i - 1] = shifted(z, m, i, entries(z, x), z[p + i - 1]);
}
/* Stores o + A x (x and o at entries) into t .. t+2. */
inline void store_offset_into(const zvec& z, int t, int a, int x, int o) {
    for (int r = 1; r <= 3; ++r) z[t + r - 1] = offset_into(z, a, r, entries(z, x), z[o + r - 1]);
}
/* Stores M^T x (x at entry x) into t .. t+2. */
inline void store_out_of(const zvec& z, int t, int m, const vec3& x) {
    for (int i = 1; i <= 3; ++i) z[t + i - 1] = out_of(z, m, i, x);
}
/* The vector at v, resolved in frame M, taken to the world frame (into
 * `world`) and carried back negated (into `back`): -M (M^T v), which is -v
 * to rounding; the model forms it through the world-resolved vector. */
inline void carry_back(const zvec& z, int world, int back, int m, int v) {
    store_out_of(z, world, m, entries(z, v));
    for (int r = 1; r <= 3; ++r) z[back + r - 1] = carried_back(z, m, r, entries(z, world));
}
/* Stores a - b component by component into t .. t+2. */
inline void store_difference(const zvec& z, int t, int a, int b) {
    for (int k = 0; k < 3; ++k) z[t + k] = z[a + k] - z[b + k];
}

/* ---- Domain-checked lengths, the normalisation guard, joint angles ---- */

/* The message texts of one unit vector: its length and the quotient of
 * each component by it. */
struct unit_texts {
    const char* length;
    const char* component[3];
};

/* Unit vector of the vector at v (of its negation when `negate`) into
 * t .. t+2, its length stored at `length`. At a length of 1e-13 or more
 * each component is divided by the length formed again; below, or for a
 * length that is not a number, by 1e-13, with no checked call. */
inline void unit_vector(qel_t* qel, const zvec& z, int length, int t, int v, bool negate,
                        const unit_texts& text) {
    z[length] = qel_sqrt_equation(qel, sumsq(z, v), text.length);
    for (int k = 0; k < 3; ++k) {
        if (z[length] >= 1e-13) {
            const double root = qel_sqrt_equation(qel, sumsq(z, v), text.length);
            const double x = negate ? -z[v + k] : z[v + k];
            z[t + k] = qel_divide_equation(qel, x, root, text.component[k]);
        } else {
            const double x = negate ? -z[v + k] : z[v + k];
            z[t + k] = x / 1e-13;
        }
    }
}

/* Signed axial force of the axial vector at v: its length times the
 * negated sign of its scalar product with the joint's reference axis. The
 * sign is taken first, then the length. Positive when the axial part
 * points against the axis, zero when the product is zero. */
inline double signed_axial(qel_t* qel, const zvec& z, int v, double axis_product, const char* text) {
    const double s = -qel_sign(axis_product);
    const double length = qel_sqrt_equation(qel, sumsq(z, v), text);
    return length * s;
}

struct angle_texts {
    const char* atan2;
    const char* quotient;
    const char* factor;
    const char* rate;
};

/* From sin_phi, cos_phi, der_sin_phi and der_cos_phi at s .. s+3: the angle
 * -atan2(sin_phi, cos_phi) at s+4 and its rate at s+5, the derivative of
 * -atan(sin_phi / cos_phi) formed through the quotient as the model
 * differentiates it. */
inline void joint_angle(qel_t* qel, const zvec& z, int s, const angle_texts& text) {
    z[s + 4] = -qel_atan2_equation(qel, z[s], z[s + 1], text.atan2);
    const double q1 = qel_divide_equation(qel, z[s], z[s + 1], text.quotient);
    const double q2 = qel_divide_equation(qel, z[s], z[s + 1], text.quotient);
    const double factor = qel_divide_equation(qel, -1.0, q1 * q2 + 1.0, text.factor);
    z[s + 5] = qel_divide_equation(qel, (z[s + 1] * z[s + 2] - z[s + 3] * z[s]) * factor,
                                   z[s + 1] * z[s + 1], text.rate);
}

/* ---- Compiled-function calls, each with array records of its own ---- */

using deriv::local_orientation;
using deriv::vector3;

inline qel_array_t* vector_record(vector3& r, const vec3& v) {
    r.enter();
    qel_array_t* a = r.shape(3);
    for (int k = 0; k < 3; ++k) a->var[k] = v.c[k];
    return a;
}
inline qel_array_t* vector_record(vector3& r, const zvec& z, int v) {
    r.enter();
    qel_array_t* a = r.shape(3);
    z.load(a->var, v, 3);
    return a;
}
inline qel_array_t* result_record(vector3& r) {
    r.enter();
    return r.shape(3);
}

/* A frame given by the entries of its orientation matrix and its angular
 * velocity. */
struct frame_entries {
    int T;
    int w;
};
inline Modelica_Mechanics_MultiBody_Frames_Orientation* orientation_record(local_orientation& o,
                                                                           const zvec& z,
                                                                           frame_entries f) {
    o.enter();
    Modelica_Mechanics_MultiBody_Frames_Orientation* r = o.shape();
    z.load(r->T->var, f.T, 9);
    z.load(r->w->var, f.w, 3);
    return r;
}

/* The force that joint 1 ("f1") or joint 2 ("f2") of the points r1, r2
 * takes of the force f and torque t at their centre, into t .. t+2. */
inline void force_pair(qel_t* qel, const zvec& z, int target, int force, int torque, int r1, int r2,
                       const char* label) {
    vector3 out, f, t, p1, p2;
    qel_array_t* o = result_record(out);
    qel_array_t* fa = vector_record(f, z, force);
    qel_array_t* ta = vector_record(t, z, torque);
    qel_array_t* a1 = vector_record(p1, z, r1);
    qel_array_t* a2 = vector_record(p2, z, r2);
    func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15(qel, fa, ta, a1, a2, label, o);
    z.store(target, o->var, 3);
}

/* The part of v along n, into t .. t+2. */
inline void project_onto_vector(qel_t* qel, const zvec& z, int target, const vec3& v, const vec3& n) {
    vector3 out, va, na;
    qel_array_t* o = result_record(out);
    qel_array_t* a = vector_record(va, v);
    qel_array_t* d = vector_record(na, n);
    func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19(qel, a, d, o);
    z.store(target, o->var, 3);
}

/* The part of v in the plane normal to n, into t .. t+2. */
inline void project_onto_plane(qel_t* qel, const zvec& z, int target, const vec3& v, const vec3& n) {
    vector3 out, va, na;
    qel_array_t* o = result_record(out);
    qel_array_t* a = vector_record(va, v);
    qel_array_t* d = vector_record(na, n);
    func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21(qel, a, d, o);
    z.store(target, o->var, 3);
}

/* The torque t plus the moment about point r2 of the force f at point r1,
 * both resolved in frame a, re-resolved in frame b; into t .. t+2. */
inline void transform_torques(qel_t* qel, const zvec& z, int target, frame_entries a, frame_entries b,
                              int r1, int r2, int force, const vec3& torque) {
    vector3 out, p1, p2, f, t;
    local_orientation ra, rb;
    qel_array_t* o = result_record(out);
    Modelica_Mechanics_MultiBody_Frames_Orientation* oa = orientation_record(ra, z, a);
    Modelica_Mechanics_MultiBody_Frames_Orientation* ob = orientation_record(rb, z, b);
    qel_array_t* a1 = vector_record(p1, z, r1);
    qel_array_t* a2 = vector_record(p2, z, r2);
    qel_array_t* fa = vector_record(f, z, force);
    qel_array_t* ta = vector_record(t, torque);
    func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20(qel, oa, ob, a1, a2, fa, ta, o);
    z.store(target, o->var, 3);
}

/* The torque that the model fixes at zero: three negative zeros. */
constexpr vec3 kZeroTorque = {{-0.0, -0.0, -0.0}};

/* A length held at 1e-06 or more, without an event. */
inline double bounded_length(qel_t* qel, double length) {
    return func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, length, 1e-06);
}

}  // namespace joint_forces
}  // namespace zolmar5

/* ---- Message texts ----
 * The Modelica source texts of the checked expressions, assembled from a
 * component path P (a string literal) as the model writes them. */
#define JF_SQ(P, k) P "[" #k "] * " P "[" #k "]"
#define JF_NEG(P, k) "(- " P "[" #k "])"
#define JF_NEG_SQ(P, k) JF_NEG(P, k) " * " JF_NEG(P, k)
/* sqrt(P[1] * P[1] + P[2] * P[2] + P[3] * P[3]) */
#define JF_LENGTH(P) "sqrt(" JF_SQ(P, 1) " + " JF_SQ(P, 2) " + " JF_SQ(P, 3) ")"
/* the same of the negated vector, every component written (- P[k]) */
#define JF_NEG_LENGTH(P) "sqrt(" JF_NEG_SQ(P, 1) " + " JF_NEG_SQ(P, 2) " + " JF_NEG_SQ(P, 3) ")"
/* sqrt(A * A + B * B + C * C) of three scalars */
#define JF_LENGTH3(A, B, C) "sqrt(" A " * " A " + " B " * " B " + " C " * " C ")"
/* The texts of P normalised, and of -P normalised. */
#define JF_UNIT(P) \
    { JF_LENGTH(P), { P "[1] / " JF_LENGTH(P), P "[2] / " JF_LENGTH(P), P "[3] / " JF_LENGTH(P) } }
#define JF_NEG_UNIT(P)                                                                           \
    {                                                                                            \
        JF_NEG_LENGTH(P), {                                                                      \
            JF_NEG(P, 1) " / " JF_NEG_LENGTH(P), JF_NEG(P, 2) " / " JF_NEG_LENGTH(P),            \
                JF_NEG(P, 3) " / " JF_NEG_LENGTH(P)                                              \
        }                                                                                        \
    }
/* The texts of a joint angle whose motion record has the path M. */
#define JF_ANGLE(M)                                                                             \
    {                                                                                           \
        "atan2(" M ".sin_phi, " M ".cos_phi)", "(" M ".sin_phi / " M ".cos_phi)",               \
            "-1 / (1 + (" M ".sin_phi / " M ".cos_phi) ^ 2)",                                   \
            "-1 / (1 + (" M ".sin_phi / " M ".cos_phi) ^ 2) * (" M ".der_sin_phi * " M          \
            ".cos_phi - " M ".sin_phi * " M ".der_cos_phi) / " M ".cos_phi ^ 2"                 \
    }

#endif
