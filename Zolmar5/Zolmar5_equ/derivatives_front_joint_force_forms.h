/* The statement forms of derivative pieces 11 and 12, each written once
 * with the grouping of its sums, and the calls of compiled functions with
 * the descriptors of the piece.
 *
 * Orientation matrices are nine consecutive entries, row by row; a matrix
 * M at entry m has M[r,c] (from 1) at m + 3(r-1) + (c-1). M maps world
 * vectors into its frame (M x), its transpose maps back (M^T x). Vector
 * operands that are not read from the vector (the right linkage's
 * constants, negated or resolved vectors) are passed as three doubles. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_JOINT_FORCE_FORMS_H
#define ZOLMAR5_DERIVATIVES_FRONT_JOINT_FORCE_FORMS_H

#include "derivatives_front_joint_force_frame.h"
#include "qel_math.h"

namespace zolmar5 {
namespace front_forces {

/* Entry of M[r,c], r and c from 1. */
constexpr int at(int m, int r, int c) { return m + 3 * (r - 1) + (c - 1); }

struct vec3 {
    double x[3];
    double operator[](int k) const { return x[k - 1]; }
};

inline vec3 load3(const zvec& z, int v) { return {{z[v], z[v + 1], z[v + 2]}}; }
/* A vector whose components lie at three separate entries. */
inline vec3 load3(const zvec& z, const int (&v)[3]) { return {{z[v[0]], z[v[1]], z[v[2]]}}; }
inline vec3 neg(const vec3& v) { return {{-v.x[0], -v.x[1], -v.x[2]}}; }

/* ---- Sums of products ---- */

/* Squared length: (x1 x1 + x2 x2) + x3 x3. */
inline double sumsq(const vec3& x) { return (x[1] * x[1] + x[2] * x[2]) + x[3] * x[3]; }

/* Shifted point p + M^T x, element i: (M[3,i] x3 + M[2,i] x2) + (p + M[1,i] x1). */
inline double shifted(const zvec& z, int m, int i, const vec3& x, double p) {
    return (z[at(m, 3, i)] * x[3] + z[at(m, 2, i)] * x[2]) + (p + z[at(m, 1, i)] * x[1]);
}

/* Transformed vector M^T x, element i: M[3,i] x3 + (M[1,i] x1 + M[2,i] x2). */
inline double transformed(const zvec& z, int m, int i, const vec3& x) {
    return z[at(m, 3, i)] * x[3] + (z[at(m, 1, i)] * x[1] + z[at(m, 2, i)] * x[2]);
}

/* Rotated vector A x, element r: A[r,3] x3 + (A[r,1] x1 + A[r,2] x2). */
inline double rotated(const zvec& z, int a, int r, const vec3& x) {
    return z[at(a, r, 3)] * x[3] + (z[at(a, r, 1)] * x[1] + z[at(a, r, 2)] * x[2]);
}

/* Offset rotated vector o + A x, element r: (A[r,3] x3 + o) + (A[r,1] x1 + A[r,2] x2). */
inline double offset_rotated(const zvec& z, int a, int r, const vec3& x, double o) {
    return (z[at(a, r, 3)] * x[3] + o) + (z[at(a, r, 1)] * x[1] + z[at(a, r, 2)] * x[2]);
}

/* Matrix product A M, element (r, i): A[r,3] M[3,i] + (A[r,1] M[1,i] + A[r,2] M[2,i]). */
inline double product(const zvec& z, int a, int m, int r, int i) {
    return z[at(a, r, 3)] * z[at(m, 3, i)] +
           (z[at(a, r, 1)] * z[at(m, 1, i)] + z[at(a, r, 2)] * z[at(m, 2, i)]);
}

/* Carried-back vector -M g, element r: ((-M[r,1]) g1 - g2 M[r,2]) - g3 M[r,3]. */
inline double carried_back(const zvec& z, int m, int r, const vec3& g) {
    return ((-z[at(m, r, 1)]) * g[1] - g[2] * z[at(m, r, 2)]) - g[3] * z[at(m, r, 3)];
}

/* Scalar products, grouped as the joint angles and king pins sum them,
 * x3 y3 + (x1 y1 + x2 y2), and as the joint loads do, (x1 y1 + x2 y2) + x3 y3. */
inline double dot3_12(const vec3& x, const vec3& y) { return x[3] * y[3] + (x[1] * y[1] + x[2] * y[2]); }
inline double dot12_3(const vec3& x, const vec3& y) { return (x[1] * y[1] + x[2] * y[2]) + x[3] * y[3]; }

/* M x and M^T x as the joint loads sum them. */
inline double into(const zvec& z, int m, int i, const vec3& x) {
    return (z[at(m, i, 1)] * x[1] + z[at(m, i, 2)] * x[2]) + z[at(m, i, 3)] * x[3];
}
inline double out_of(const zvec& z, int m, int i, const vec3& x) {
    return (z[at(m, 1, i)] * x[1] + z[at(m, 2, i)] * x[2]) + z[at(m, 3, i)] * x[3];
}

/* Matrix product A M, elements stored row by row from entry t. */
inline void store_product(const zvec& z, int t, int a, int m) {
    for (int r = 1; r <= 3; ++r) {
        for (int i = 1; i <= 3; ++i) z[t + 3 * (r - 1) + (i - 1)] = product(z, a, m, r, i);
    }
}

/* Shifted point p + M^T x into t .. t+2. */
inline void store_shifted(const zvec& z, int t, int m, const vec3& x, int p) {
    for (int i = 1; i <= 3; ++i) z[t + i - 1] = shifted(z, m, i, x, z[p + i - 1]);
}

/* A vector operand that the left linkage reads from the vector and the
 * right linkage may hold as model data (at < 0). */
struct vector_operand {
    int at;
    vec3 value;
};
constexpr vector_operand entries(int at) { return {at, {{0.0, 0.0, 0.0}}}; }
constexpr vector_operand constant(double x1, double x2, double x3) { return {-1, {{x1, x2, x3}}}; }
inline vec3 load3(const zvec& z, const vector_operand& v) { return v.at >= 0 ? load3(z, v.at) : v.value; }

struct scalar_operand {
    int at;
    double value;
};
inline double load1(const zvec& z, const scalar_operand& v) { return v.at >= 0 ? z[v.at] : v.value; }

/* ---- Domain-checked lengths and the normalisation guard ---- */

/* The message literals of one unit vector: its length and the division of
 * each element by it. */
struct unit_texts {
    const char* length;
    const char* element[3];
};

/* Unit vector of the stored vector at v (negated when `negated`) into
 * t .. t+2, its length stored at `length`. Below 1e-13, or for a length
 * that is not a number, each element is divided by 1e-13 instead, with no
 * checked call; otherwise the length is formed again for each element and
 * the element divided by it. */
inline void unit_vector(piece_frame& f, int length, int t, int v, bool negated,
                        const unit_texts& text) {
    const zvec& z = f.z;
    z[length] = qel_sqrt_equation(f.qel, sumsq(load3(z, v)), text.length);
    for (int i = 0; i < 3; ++i) {
        if (z[length] >= 1e-13) {
            const double root = qel_sqrt_equation(f.qel, sumsq(load3(z, v)), text.length);
            const double x = negated ? -z[v + i] : z[v + i];
            z[t + i] = qel_divide_equation(f.qel, x, root, text.element[i]);
        } else {
            const double x = negated ? -z[v + i] : z[v + i];
            z[t + i] = x / 1e-13;
        }
    }
}

/* ---- Joint angle of a universal joint ---- */

struct angle_texts {
    const char* atan2;
    const char* quotient;
    const char* fraction;
    const char* rate;
};

/* From sin_phi, cos_phi, der_sin_phi and der_cos_phi at s .. s+3: the angle
 * -atan2(sin_phi, cos_phi) at s+4 and its time derivative at s+5, formed
 * through the quotient sin_phi / cos_phi as the model differentiates it. */
inline void joint_angle(piece_frame& f, int s, const angle_texts& text) {
    const zvec& z = f.z;
    z[s + 4] = -qel_atan2_equation(f.qel, z[s], z[s + 1], text.atan2);
    const double c2 = z[s + 1] * z[s + 1];
    const double q1 = qel_divide_equation(f.qel, z[s], z[s + 1], text.quotient);
    const double q2 = qel_divide_equation(f.qel, z[s], z[s + 1], text.quotient);
    const double g = qel_divide_equation(f.qel, -1.0, q2 * q1 + 1.0, text.fraction);
    z[s + 5] = qel_divide_equation(f.qel, (z[s + 1] * z[s + 2] - z[s + 3] * z[s]) * g, c2, text.rate);
}

/* ---- Compiled-function calls ---- */

inline qel_array_t* vector_argument(piece_frame& f, const vec3& v) {
    qel_array_t* a = next_vector(f);
    for (int k = 0; k < 3; ++k) a->var[k] = v.x[k];
    return a;
}

inline qel_array_t* vector_argument(piece_frame& f, int v) {
    qel_array_t* a = next_vector(f);
    f.z.load(a->var, v, 3);
    return a;
}

/* The force that joint 1 ("f1") or joint 2 ("f2") of a pair of points j1,
 * j2 takes of the force f and torque t at their centre, into t .. t+2. */
inline void force_pair(piece_frame& f, int target, int force, int torque, int j1, int j2,
                       const char* name) {
    qel_array_t* out = next_vector(f);
    qel_array_t* fa = vector_argument(f, force);
    qel_array_t* ta = vector_argument(f, torque);
    qel_array_t* r1 = vector_argument(f, j1);
    qel_array_t* r2 = vector_argument(f, j2);
    func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15(f.qel, fa, ta, r1, r2, name, out);
    f.z.store(target, out->var, 3);
}

/* The component of v along n (onto_vector) or normal to n; the result is
 * left in the returned buffer for the caller to copy. */
inline const double* project_onto_vector(piece_frame& f, const vec3& v, const vec3& n) {
    qel_array_t* out = next_vector(f);
    qel_array_t* va = vector_argument(f, v);
    qel_array_t* na = vector_argument(f, n);
    func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19(f.qel, va, na, out);
    return out->var;
}

inline const double* project_onto_plane(piece_frame& f, const vec3& v, const vec3& n) {
    qel_array_t* out = next_vector(f);
    qel_array_t* va = vector_argument(f, v);
    qel_array_t* na = vector_argument(f, n);
    func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21(f.qel, va, na, out);
    return out->var;
}

/* A frame given by its orientation matrix and angular velocity entries. */
struct frame_entries {
    int T;
    int w;
};

inline Modelica_Mechanics_MultiBody_Frames_Orientation* orientation_argument(piece_frame& f,
                                                                             frame_entries e) {
    Modelica_Mechanics_MultiBody_Frames_Orientation* r = next_orientation(f);
    f.z.load(r->T->var, e.T, 9);
    f.z.load(r->w->var, e.w, 3);
    return r;
}

/* The torque t plus the moment of force f at point r1 about point r2, both
 * resolved in frame a, re-resolved in frame b; into t .. t+2. */
inline void transform_torques(piece_frame& f, int target, frame_entries a, frame_entries b,
                              int r1, int r2, int force, const vec3& torque) {
    qel_array_t* out = next_vector(f);
    Modelica_Mechanics_MultiBody_Frames_Orientation* ra = orientation_argument(f, a);
    Modelica_Mechanics_MultiBody_Frames_Orientation* rb = orientation_argument(f, b);
    qel_array_t* p1 = vector_argument(f, r1);
    qel_array_t* p2 = vector_argument(f, r2);
    qel_array_t* fa = vector_argument(f, force);
    qel_array_t* ta = vector_argument(f, torque);
    func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20(f.qel, ra, rb, p1, p2,
                                                                         fa, ta, out);
    f.z.store(target, out->var, 3);
}

/* The torque that the model fixes at zero: three negative zeros. */
constexpr vec3 kZeroTorque = {{-0.0, -0.0, -0.0}};

}  // namespace front_forces
}  // namespace zolmar5

/* ---- Message literals ----
 * The Modelica source texts of the checked expressions, assembled from a
 * component path P (a string literal) as the model writes them. */
#define ZF_SQ(P, k) P "[" #k "] * " P "[" #k "]"
#define ZF_NEG(P, k) "(- " P "[" #k "])"
#define ZF_NEG_SQ(P, k) ZF_NEG(P, k) " * " ZF_NEG(P, k)
/* sqrt(P[1] * P[1] + P[2] * P[2] + P[3] * P[3]) */
#define ZF_LENGTH(P) "sqrt(" ZF_SQ(P, 1) " + " ZF_SQ(P, 2) " + " ZF_SQ(P, 3) ")"
/* the same of the negated vector, every element written (- P[k]) */
#define ZF_NEG_LENGTH(P) "sqrt(" ZF_NEG_SQ(P, 1) " + " ZF_NEG_SQ(P, 2) " + " ZF_NEG_SQ(P, 3) ")"
/* sqrt(P[1] * P[1] + P[3] * P[3]): a vector whose second element is zero */
#define ZF_LENGTH_13(P) "sqrt(" ZF_SQ(P, 1) " + " ZF_SQ(P, 3) ")"
/* sqrt(A * A + B * B + C * C) of three scalars */
#define ZF_LENGTH3(A, B, C) "sqrt(" A " * " A " + " B " * " B " + " C " * " C ")"
/* The texts of P normalised and of -P normalised. */
#define ZF_UNIT(P) \
    { ZF_LENGTH(P), { P "[1] / " ZF_LENGTH(P), P "[2] / " ZF_LENGTH(P), P "[3] / " ZF_LENGTH(P) } }
/* The texts of a joint angle whose motion record has the path M. */
#define ZF_ANGLE_TEXTS(M)                                                                      \
    {                                                                                          \
        "atan2(" M ".sin_phi, " M ".cos_phi)", "(" M ".sin_phi / " M ".cos_phi)",             \
            "-1 / (1 + (" M ".sin_phi / " M ".cos_phi) ^ 2)",                                  \
            "-1 / (1 + (" M ".sin_phi / " M ".cos_phi) ^ 2) * (" M ".der_sin_phi * " M         \
            ".cos_phi - " M ".sin_phi * " M ".der_cos_phi) / " M ".cos_phi ^ 2"                \
    }
#define ZF_NEG_UNIT(P)                                                            \
    {                                                                             \
        ZF_NEG_LENGTH(P), {                                                       \
            ZF_NEG(P, 1) " / " ZF_NEG_LENGTH(P), ZF_NEG(P, 2) " / " ZF_NEG_LENGTH(P), \
                ZF_NEG(P, 3) " / " ZF_NEG_LENGTH(P)                               \
        }                                                                         \
    }

#endif
