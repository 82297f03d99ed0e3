/* Statement families of initialization pieces 4 and 5, each written once.
 *
 * - Line force of a suspension spring or damper: attachment points,
 *   relative position, length, direction, force law, force vectors and
 *   their projections (line_force).
 * - Revolute joint closed by a length constraint: the loop-closure
 *   coefficients, the discriminant floored at 1e-12, the branch chosen at
 *   initialization, the angle, the relative rotation and their rates
 *   (length_revolute).
 * - Rod: direction, the two further unit axes, the rod frame, the guarded
 *   lever product and the rates (rod).
 * - Body-point rate terms: the zero rate of a body-fixed vector and the
 *   cross product of the body's angular velocity with it (body_point).
 * - Normalisation with a floor of 1e-13 on the length (floored_unit).
 *
 * Each form writes one entry with the operation grouping of the model's
 * equations; an instance record carries what differs between instances:
 * entries, parameters, literal constants (with the terms that a zero
 * constant drops), negated storage and message texts. The pieces call the
 * forms in the order of the model's statements. Vectors are three
 * consecutive entries unless an instance lists its components one by one;
 * a 3x3 matrix is nine entries, row by row, and an orientation matrix holds
 * its frame's axes in world coordinates as rows. */
#ifndef ZOLMAR5_INITIALIZE_LINKAGE_FAMILIES_H
#define ZOLMAR5_INITIALIZE_LINKAGE_FAMILIES_H

#include "Zolmar5_equ/derivatives_rear_wheel_forms.h"
#include "Zolmar5_equ/derivatives_rear_wheel_texts.h"
#include "Zolmar5_equ/derivatives_front_wheel_frame.h"
#include "Zolmar5_equ/kinematics_forms.h"
#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"
#include "initialize_linkage_family_texts.h"

namespace zolmar5 {
namespace init45 {

/* Chassis orientation (rows driverCommands.perceptsOut.e0_x, e0_y, e0_z)
 * and angular velocity (vehicle.chassis.body.massProperties.body.w_a). */
constexpr int kChassisFrame = 22238;
constexpr int kChassisRate = 22743;

/* ======================= Common forms ======================= */

/* Component k (1-based) of the point base + transpose(M) t, with base the
 * entry of that component: (t3 M[3,k] + M[2,k] t2) + (base + t1 M[1,k]).
 * A velocity is carried the same way with a cross product for t. */
inline double placed(const zvec& z, int base, int t, int M, int k) {
    return (z[t + 2] * z[at(M, 3, k)] + z[at(M, 2, k)] * z[t + 1]) +
           (z[base] + z[t] * z[at(M, 1, k)]);
}
inline double placed_by(const zvec& z, int base, const double t[3], int M, int k) {
    return (t[2] * z[at(M, 3, k)] + z[at(M, 2, k)] * t[1]) + (z[base] + t[0] * z[at(M, 1, k)]);
}

/* Component i of M v: v3 M[i,3] + (M[i,1] v1 + v2 M[i,2]). */
inline double resolved(const zvec& z, int M, int v, int i) {
    return z[v + 2] * z[at(M, i, 3)] + (z[at(M, i, 1)] * z[v] + z[v + 1] * z[at(M, i, 2)]);
}

/* Component k of w x r: ((-w3) r2 + w2 r3, (-w1) r3 + w3 r1, (-w2) r1 + w1 r2). */
inline double crossed(const zvec& z, int w, int r, int k) {
    switch (k) {
        case 1: return -z[w + 2] * z[r + 1] + z[w + 1] * z[r + 2];
        case 2: return -z[w] * z[r + 2] + z[w + 2] * z[r];
        default: return -z[w + 1] * z[r] + z[w] * z[r + 1];
    }
}
inline double crossed_by(const zvec& z, int w, const double r[3], int k) {
    switch (k) {
        case 1: return -z[w + 2] * r[1] + z[w + 1] * r[2];
        case 2: return -z[w] * r[2] + z[w + 2] * r[0];
        default: return -z[w + 1] * r[0] + z[w] * r[1];
    }
}

/* The rate of a vector a = M d whose frame M turns at w (resolved in M),
 * from the rate dd of d and a copy a' of a: component i of M dd + a' x w,
 * the matrix sum grouped (1 + 2) + 3. */
inline double turning_rate(const zvec& z, int M, int dd, int a, int w, int i) {
    const double matrix = (z[at(M, i, 1)] * z[dd] + z[dd + 1] * z[at(M, i, 2)]) +
                          z[dd + 2] * z[at(M, i, 3)];
    switch (i) {
        case 1: return (z[a + 1] * z[w + 2] + z[a + 2] * -z[w + 1]) + matrix;
        case 2: return (z[a + 2] * z[w] + z[a] * -z[w + 2]) + matrix;
        default: return (z[a] * z[w + 1] + z[a + 1] * -z[w]) + matrix;
    }
}

/* ======================= Line force ======================= */

/* Piecewise spring law: linear rate K between s12 and s21, progressive end
 * stops of additional rates c1 (below s11) and c2 (from s22 on), joined by
 * quadratic transitions with the coefficients a1 and a2. */
struct spring_law {
    int F0, x0, K, c1, s1, c2, s2, s11, s12, s21, s22, a1, a2;
};

/* Force F0 - g(x); the comparisons are strict and taken in order, so a
 * breakpoint takes the next case and a NaN deflection the last. */
inline double spring_force(const zvec& z, const spring_law& s, double x) {
    double g;
    if (x < z[s.s11]) {
        g = (x - z[s.s1]) * (z[s.K] + z[s.c1]) + z[s.K] * (z[s.s1] - z[s.x0]);
    } else if (x < z[s.s12]) {
        g = ((x - z[s.s12]) * (x - z[s.s12])) * z[s.a1] + z[s.K] * (x - z[s.x0]);
    } else if (x < z[s.s21]) {
        g = (x - z[s.x0]) * z[s.K];
    } else if (x < z[s.s22]) {
        g = ((x - z[s.s21]) * (x - z[s.s21])) * z[s.a2] + z[s.K] * (x - z[s.x0]);
    } else {
        g = (x - z[s.s2]) * (z[s.K] + z[s.c2]) + z[s.K] * (z[s.s2] - z[s.x0]);
    }
    return z[s.F0] - g;
}

struct line_force_texts {
    const char* length;
    const char* direction[3];
    const char* speed; /* dampers */
};

/* A spring or damper acting along the line from its chassis point p_a to
 * its arm point p_b. Entries not evaluated by an instance are -1. */
struct line_force {
    line_force_texts texts;
    int q;               /* chassis mount point (world) */
    double c[3];         /* offset of p_a from q, chassis coordinates */
    int p_a, p_b, r;     /* points and r_rel_0 = p_b - p_a */
    int length_temp;     /* dampers: the temporary named in the speed text */
    int length;
    int e;               /* unit direction */
    int u;               /* dampers: _der_r_rel_0 */
    int speed, d;        /* dampers: elongation speed and damping parameter */
    int f;               /* line force */
    /* springs: length offset L - rest (rest the parameter, or the literal
     * when rest_entry is -1), then the deflection offset - x_ref */
    int offset;
    double rest_literal;
    int rest_entry, deflection, x_ref;
    spring_law law;
    int vector_b, vector_a; /* f e and (-f) e */
    int projection_b;       /* side-b vector on rows 1..3 of the arm frame */
    int projection_a;       /* side-a vector on row 3 of the chassis frame */
};

/* Component k of a chassis point placed from base by the chassis frame. */
inline void line_mount(const zvec& z, int target, int base, int offset, int k) {
    z[target + k - 1] = placed(z, base + k - 1, offset, kChassisFrame, k);
}
inline void line_side_a(const zvec& z, const line_force& l, int k) {
    z[l.p_a + k - 1] = placed_by(z, l.q + k - 1, l.c, kChassisFrame, k);
}
inline void line_relative(const zvec& z, const line_force& l, int k) {
    z[l.r + k - 1] = z[l.p_b + k - 1] - z[l.p_a + k - 1];
}

/* The root of (r3 r3) + ((r1 r1) + (r2 r2)); a damper keeps it in its
 * temporary first. */
inline void line_length(qel_t* qel, const zvec& z, const line_force& l) {
    const int r = l.r;
    const double radicand = z[r + 2] * z[r + 2] + (z[r] * z[r] + z[r + 1] * z[r + 1]);
    if (l.length_temp >= 0) {
        z[l.length_temp] = qel_sqrt_equation(qel, radicand, l.texts.length);
        z[l.length] = z[l.length_temp];
    } else {
        z[l.length] = qel_sqrt_equation(qel, radicand, l.texts.length);
    }
}

inline void line_direction(qel_t* qel, const zvec& z, const line_force& l, int k) {
    z[l.e + k - 1] =
        qel_divide_equation(qel, z[l.r + k - 1], z[l.length], l.texts.direction[k - 1]);
}

/* Elongation speed (r . u + u . r) / (2 T), each product added to itself,
 * the components summed (1 + 2) + 3; then the damper force (-d) s'. */
inline void damper_speed_and_force(qel_t* qel, const zvec& z, const line_force& l) {
    const int r = l.r, u = l.u;
    const double n = ((z[r] * z[u] + z[u] * z[r]) + (z[r + 1] * z[u + 1] + z[u + 1] * z[r + 1])) +
                     (z[r + 2] * z[u + 2] + z[u + 2] * z[r + 2]);
    z[l.speed] = qel_divide_equation(qel, n, z[l.length_temp] + z[l.length_temp], l.texts.speed);
    z[l.f] = -z[l.d] * z[l.speed];
}

/* Length offset, deflection and force of a spring. */
inline void spring_deflection_and_force(const zvec& z, const line_force& l) {
    z[l.offset] = l.rest_entry >= 0 ? z[l.length] - z[l.rest_entry] : z[l.length] - l.rest_literal;
    z[l.deflection] = z[l.offset] - z[l.x_ref];
    z[l.f] = spring_force(z, l.law, z[l.deflection]);
}

inline void line_vector_b(const zvec& z, const line_force& l, int k) {
    z[l.vector_b + k - 1] = z[l.f] * z[l.e + k - 1];
}
inline void line_vector_a(const zvec& z, const line_force& l, int k) {
    z[l.vector_a + k - 1] = -z[l.f] * z[l.e + k - 1];
}

/* A force vector V on row i of the frame M, negated:
 * ((-M[i,1] V1) - V2 M[i,2]) - V3 M[i,3]. */
inline double negated_on_row(const zvec& z, int M, int i, int V) {
    return (-z[at(M, i, 1)] * z[V] - z[V + 1] * z[at(M, i, 2)]) - z[V + 2] * z[at(M, i, 3)];
}
inline void line_projection_b(const zvec& z, const line_force& l, int arm_frame, int i) {
    z[l.projection_b + i - 1] = negated_on_row(z, arm_frame, i, l.vector_b);
}
inline void line_projection_a(const zvec& z, const line_force& l) {
    z[l.projection_a] = negated_on_row(z, kChassisFrame, 3, l.vector_a);
}

/* ======================= Revolute joint with length constraint ======================= */

typedef double (*select_branch_fn)(qel_t*, double, qel_array_t*, double, qel_array_t*,
                                   qel_array_t*);

struct length_revolute_texts {
    const char *root, *angle, *cos, *sin, *root_rate, *angle_rate;
};

/* A joint whose frame_b turns about the unit axis e so that the b-side
 * point b (frame_b) stays at distance L from the a-side point a (frame_a):
 * A cos + B sin + C = 0. Rate entries are -1 for an instance evaluated at
 * position level only. */
struct length_revolute {
    length_revolute_texts texts;
    select_branch_fn select_branch;
    int flag;                          /* branch choice (boolean parameter) */
    int e, b, L, eb, G0, G1;           /* parameters */
    int a;
    int B, ea, C, A, S, D, k1b, root_temp, root, ksin, kcos, angle, c, s;
    int R;                             /* relative rotation, nine entries */
    int da;
    int eda, dC, dB, dA, dS, dD, der_k1b, droot, der_ksin, der_kcos, dangle, w;
    int w_rel;
};

/* B, e.a, C, A, S = A^2 + B^2 and the discriminant D = S - C^2. */
inline void revolute_coefficients(const zvec& z, const length_revolute& j) {
    const int a = j.a, e = j.e, b = j.b;
    z[j.B] = (z[a + 1] * z[e] - z[a] * z[e + 1]) * (z[b + 2] + z[b + 2]) +
             ((z[b] + z[b]) * (z[a + 2] * z[e + 1] - z[a + 1] * z[e + 2]) +
              (z[a] * z[e + 2] - z[a + 2] * z[e]) * (z[b + 1] + z[b + 1]));
    z[j.ea] = z[a + 2] * z[e + 2] + (z[e] * z[a] + z[a + 1] * z[e + 1]);
    z[j.C] = ((-2.0 * z[j.eb] * z[j.ea] + z[j.L] * -z[j.L]) +
              (z[b + 1] * z[b + 1] + z[b + 2] * z[b + 2])) +
             ((z[a] * z[a] + z[a + 1] * z[a + 1]) + (z[b] * z[b] + z[a + 2] * z[a + 2]));
    z[j.A] = ((z[a + 2] * z[b + 2] + (z[b] * z[a] + z[a + 1] * z[b + 1])) - z[j.ea] * z[j.eb]) *
             -2.0;
    z[j.S] = z[j.B] * z[j.B] + z[j.A] * z[j.A];
    z[j.D] = -z[j.C] * z[j.C] + z[j.S];
}

/* k1b = D floored at 1e-12 without an event (1e-12 also for a D that is
 * not a number), and its root (a temporary, then its copy). */
inline void revolute_root(qel_t* qel, const zvec& z, const length_revolute& j) {
    z[j.k1b] =
        func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, z[j.D], 1e-12);
    z[j.root_temp] = qel_sqrt_equation(qel, z[j.k1b], j.texts.root);
    z[j.root] = z[j.root_temp];
}

/* The position level up to the root. */
inline void revolute_position(qel_t* qel, const zvec& z, const length_revolute& j) {
    revolute_coefficients(z, j);
    revolute_root(qel, z, j);
}

/* The branch nearer to the guess G0 + G1, chosen by the joint's compiled
 * selectBranch from copies of e, a and b taken just before the call. */
inline void revolute_branch(qel_t* qel, const zvec& z, const length_revolute& j,
                            d67::vector3_record* e, d67::vector3_record* a,
                            d67::vector3_record* b) {
    qel_array_t* ed = e->shape(3);
    z.load(e->data, j.e, 3);
    qel_array_t* ad = a->shape(3);
    z.load(a->data, j.a, 3);
    qel_array_t* bd = b->shape(3);
    z.load(b->data, j.b, 3);
    z[j.flag] = j.select_branch(qel, z[j.L], ed, z[j.G0] + z[j.G1], ad, bd);
}

/* The flag selects the first solution only when it is exactly 1.0. */
inline bool first_branch(const zvec& z, const length_revolute& j) { return z[j.flag] == 1.0; }

/* ksin_angle, kcos_angle (S times the sine and cosine of the chosen
 * solution) and the angle. */
inline void revolute_angle(qel_t* qel, const zvec& z, const length_revolute& j) {
    z[j.ksin] = (first_branch(z, j) ? -z[j.A] : z[j.A]) * z[j.root] + z[j.C] * -z[j.B];
    z[j.kcos] = (first_branch(z, j) ? z[j.B] : -z[j.B]) * z[j.root] + z[j.C] * -z[j.A];
    z[j.angle] = qel_atan2_equation(qel, z[j.ksin], z[j.kcos], j.texts.angle);
}

inline void revolute_cos(qel_t* qel, const zvec& z, const length_revolute& j) {
    z[j.c] = qel_cos_equation(qel, z[j.angle], j.texts.cos);
}
inline void revolute_sin(qel_t* qel, const zvec& z, const length_revolute& j) {
    z[j.s] = qel_sin_equation(qel, z[j.angle], j.texts.sin);
}

/* Element (i, k) of the relative rotation e e^T + (I - e e^T) c - [e x] s;
 * a diagonal element does not read s. */
inline void revolute_R(const zvec& z, const length_revolute& j, int i, int k) {
    const int e = j.e, c = j.c, s = j.s;
    double v;
    if (i == k) {
        v = rotation_diagonal(z[e + i - 1], z[c]);
    } else if (i == 1 && k == 2) {
        v = rotation_off_diagonal(z[s] * z[e + 2], z[e], z[e + 1], z[c]);
    } else if (i == 1 && k == 3) {
        v = rotation_off_diagonal(-z[e + 1] * z[s], z[e], z[e + 2], z[c]);
    } else if (i == 2 && k == 1) {
        v = rotation_off_diagonal(-z[e + 2] * z[s], z[e + 1], z[e], z[c]);
    } else if (i == 2 && k == 3) {
        v = rotation_off_diagonal(z[s] * z[e], z[e + 1], z[e + 2], z[c]);
    } else if (i == 3 && k == 1) {
        v = rotation_off_diagonal(z[s] * z[e + 1], z[e + 2], z[e], z[c]);
    } else {
        v = rotation_off_diagonal(-z[e] * z[s], z[e + 2], z[e + 1], z[c]);
    }
    z[at(j.R, i, k)] = v;
}
inline void revolute_R_row(const zvec& z, const length_revolute& j, int i) {
    revolute_R(z, j, i, 1);
    revolute_R(z, j, i, 2);
    revolute_R(z, j, i, 3);
}

/* The rates of e.a, C, B, A, S and D from the rate da of a, the floored
 * discriminant's rate (0 while D is floored), the root's, ksin_angle's and
 * kcos_angle's, and the angle's rate with its copy w. */
inline void revolute_rates(qel_t* qel, const zvec& z, const length_revolute& j) {
    const int a = j.a, e = j.e, b = j.b, da = j.da;
    z[j.eda] = z[da + 2] * z[e + 2] + (z[e] * z[da] + z[da + 1] * z[e + 1]);
    z[j.dC] = (-2.0 * z[j.eb] * z[j.eda] + (z[da + 2] * z[a + 2] + z[da + 2] * z[a + 2])) +
              ((z[da] * z[a] + z[da] * z[a]) + (z[da + 1] * z[a + 1] + z[da + 1] * z[a + 1]));
    z[j.dB] = (z[da + 1] * z[e] - z[da] * z[e + 1]) * (z[b + 2] + z[b + 2]) +
              ((z[b] + z[b]) * (z[da + 2] * z[e + 1] - z[da + 1] * z[e + 2]) +
               (z[da] * z[e + 2] - z[da + 2] * z[e]) * (z[b + 1] + z[b + 1]));
    z[j.dA] = ((z[da + 2] * z[b + 2] + (z[b] * z[da] + z[da + 1] * z[b + 1])) -
               z[j.eda] * z[j.eb]) *
              -2.0;
    z[j.dS] = (z[j.dB] * z[j.B] + z[j.dB] * z[j.B]) + (z[j.dA] * z[j.A] + z[j.dA] * z[j.A]);
    z[j.dD] = -z[j.dC] * z[j.C] + (z[j.dS] + -z[j.C] * z[j.dC]);
    z[j.der_k1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[j.D], 1e-12, z[j.dD], 0.0);
    z[j.droot] =
        qel_divide_equation(qel, z[j.der_k1b], z[j.root_temp] + z[j.root_temp], j.texts.root_rate);
    const bool first = first_branch(z, j);
    z[j.der_ksin] = ((first ? -z[j.dA] : z[j.dA]) * z[j.root] +
                     z[j.droot] * (first ? -z[j.A] : z[j.A])) +
                    (z[j.dC] * -z[j.B] + -z[j.dB] * z[j.C]);
    z[j.der_kcos] = ((first ? z[j.dB] : -z[j.dB]) * z[j.root] +
                     z[j.droot] * (first ? z[j.B] : -z[j.B])) +
                    (z[j.dC] * -z[j.A] + -z[j.dA] * z[j.C]);
    z[j.dangle] = qel_divide_equation(
        qel, z[j.kcos] * z[j.der_ksin] - z[j.der_kcos] * z[j.ksin],
        z[j.ksin] * z[j.ksin] + z[j.kcos] * z[j.kcos], j.texts.angle_rate);
    z[j.w] = z[j.dangle];
}

/* Component i of the relative angular velocity w e. */
inline void revolute_w_rel(const zvec& z, const length_revolute& j, int i) {
    z[j.w_rel + i - 1] = z[j.w] * z[j.e + i - 1];
}

/* Element (i, k) of frame_b's orientation R T_a. */
inline void revolute_frame_b(const zvec& z, const length_revolute& j, int T_a, int T_b, int i,
                             int k) {
    product(z, T_b, j.R, T_a, i, k);
}

/* Component i of R w_a, and of frame_b's angular velocity R w_a + w_rel:
 * (w_a3 R[i,3] + w_rel_i) + (R[i,1] w_a1 + w_a2 R[i,2]). */
inline double revolute_R_w(const zvec& z, const length_revolute& j, int w_a, int i) {
    return z[w_a + 2] * z[at(j.R, i, 3)] +
           (z[at(j.R, i, 1)] * z[w_a] + z[w_a + 1] * z[at(j.R, i, 2)]);
}
inline double revolute_w_b(const zvec& z, const length_revolute& j, int w_a, int i) {
    return (z[w_a + 2] * z[at(j.R, i, 3)] + z[j.w_rel + i - 1]) +
           (z[at(j.R, i, 1)] * z[w_a] + z[w_a + 1] * z[at(j.R, i, 2)]);
}

/* ======================= Rod ======================= */

struct rod_texts {
    const char* u[3];       /* rRod_a[i] / L */
    const char* root;       /* sqrt(length2_n2_a) */
    const char* e2[3];      /* n2_a[i] / length_n2_a */
    const char* du[3];      /* _der_rRod_a[i] / L */
    const char* der_length; /* _der_length2_n2_a / (2 q) */
    const char* de2[3];
    const char* rate_L[3];  /* der_rRod_a_L[i] */
    const char* W1;
};

/* A rod from the origin of frame a to the origin of frame b, of length
 * rod_length + s, with the fixed axis n1 of frame a. Its rod frame has the
 * axes C (u, e2_a, e3_a)^T. What an instance does not evaluate in these
 * pieces is -1; a component of n2_a and e2_a that a zero component of n1
 * makes identically zero has no entry (-1) and takes no term. */
struct rod {
    rod_texts texts;
    int R_a, w_a, rRod_0, v_rod;
    int rod_length;            /* -1: the literal below */
    double rod_length_literal;
    int s;
    double n1[3];
    /* C[k,j]: literals when C_columns[0] is -1, else the parameters
     * C_columns[j-1] + k */
    double C_literal[9];
    int C_columns[3];
    int rRod_a;
    int u[3];
    bool u2_negated;           /* the second component is stored negated */
    int n2_a[3], length2, q, length, e2_a[3], e3_a, R_rel, R_b;
    int d, g, aux2, R_k, e, lever;
    int r_prime, R_a_v, der_rRod_a, du, der_n2_a, der_length2, der_length, de2, der_e3_a;
    int der_rRod_a_L, W, w_rel, R_rel_w, w_b;
};

/* rod_length + s, one addition per use. */
inline double rod_L(const zvec& z, const rod& r) {
    return (r.rod_length >= 0 ? z[r.rod_length] : r.rod_length_literal) + z[r.s];
}

/* u[i] as the equations use it. */
inline double rod_u(const zvec& z, const rod& r, int i) {
    return (i == 2 && r.u2_negated) ? -z[r.u[1]] : z[r.u[i - 1]];
}

inline double rod_C(const zvec& z, const rod& r, int k, int j) {
    return r.C_columns[0] < 0 ? r.C_literal[3 * (k - 1) + (j - 1)] : z[r.C_columns[j - 1] + k];
}
inline bool rod_C_zero(const rod& r, int k, int j) {
    return r.C_columns[0] < 0 && r.C_literal[3 * (k - 1) + (j - 1)] == 0.0;
}

/* Component i of n1 x x, x given by the accessor x(k): the coefficient
 * forms ((-n1_3) x2 + x3 n1_2, (-n1_1) x3 + x1 n1_3, (-n1_2) x1 + x2 n1_1),
 * a zero component of n1 dropping its term (and its read). */
template <typename Component>
inline double n1_cross(const rod& r, int i, Component x) {
    int a, b;
    double a_coef, b_coef;
    switch (i) {
        case 1: a_coef = -r.n1[2]; a = 2; b_coef = r.n1[1]; b = 3; break;
        case 2: a_coef = -r.n1[0]; a = 3; b_coef = r.n1[2]; b = 1; break;
        default: a_coef = -r.n1[1]; a = 1; b_coef = r.n1[0]; b = 2; break;
    }
    if (b_coef == 0.0) return a_coef * x(a);
    if (a_coef == 0.0) return x(b) * b_coef;
    return a_coef * x(a) + x(b) * b_coef;
}

/* <x, y> = x3 y3 + (x1 y1 + x2 y2) over a row of R_a and a vector. */
inline double rod_row_dot(const zvec& z, int M, int i, int v) {
    return z[at(M, i, 3)] * z[v + 2] + (z[at(M, i, 1)] * z[v] + z[at(M, i, 2)] * z[v + 1]);
}

/* P1, P2: rRod_a[i] = <R_a[i,.], rRod_0>, and u[i] = rRod_a[i] / L. */
inline void rod_rRod_a(const zvec& z, const rod& r, int i) {
    z[r.rRod_a + i - 1] = rod_row_dot(z, r.R_a, i, r.rRod_0);
}
inline void rod_direction(qel_t* qel, const zvec& z, const rod& r, int i) {
    const double q = qel_divide_equation(qel, z[r.rRod_a + i - 1], rod_L(z, r), r.texts.u[i - 1]);
    z[r.u[i - 1]] = (i == 2 && r.u2_negated) ? -q : q;
}

/* P3: n2_a = n1 x u. */
inline void rod_n2(const zvec& z, const rod& r, int i) {
    z[r.n2_a[i - 1]] = n1_cross(r, i, [&](int k) { return rod_u(z, r, k); });
}

/* P4, P5: length2_n2_a = <n2_a, n2_a> (two squares when n2_a[1] has no
 * entry), its root q and the copy length_n2_a. */
inline void rod_n2_length(qel_t* qel, const zvec& z, const rod& r) {
    const int a = r.n2_a[0], b = r.n2_a[1], c = r.n2_a[2];
    z[r.length2] = a < 0 ? z[c] * z[c] + z[b] * z[b] : z[c] * z[c] + (z[a] * z[a] + z[b] * z[b]);
    z[r.q] = qel_sqrt_equation(qel, z[r.length2], r.texts.root);
    z[r.length] = z[r.q];
}

/* P6: e2_a[i] = n2_a[i] / length_n2_a. */
inline void rod_e2(qel_t* qel, const zvec& z, const rod& r, int i) {
    z[r.e2_a[i - 1]] =
        qel_divide_equation(qel, z[r.n2_a[i - 1]], z[r.length], r.texts.e2[i - 1]);
}

/* P7: e3_a = u x e2_a, products with a missing e2_a component dropped. */
inline void rod_e3(const zvec& z, const rod& r, int i) {
    const int* e2 = r.e2_a;
    int j, k; /* e3[i] = (-u[k]) e2[j] + u[j] e2[k] */
    switch (i) {
        case 1: j = 2; k = 3; break;
        case 2: j = 3; k = 1; break;
        default: j = 1; k = 2; break;
    }
    double v;
    if (e2[k - 1] < 0) {
        v = -rod_u(z, r, k) * z[e2[j - 1]];
    } else if (e2[j - 1] < 0) {
        v = rod_u(z, r, j) * z[e2[k - 1]];
    } else {
        v = -rod_u(z, r, k) * z[e2[j - 1]] + rod_u(z, r, j) * z[e2[k - 1]];
    }
    z[r.e3_a + i - 1] = v;
}

/* P8: R_rel[k,j] = C[k,3] e3_a[j] + (C[k,1] u[j] + C[k,2] e2_a[j]). */
inline void rod_R_rel(const zvec& z, const rod& r, int k, int j) {
    const double t1 = rod_C(z, r, k, 1) * rod_u(z, r, j);
    double v;
    if (r.e2_a[j - 1] < 0) {
        v = rod_C(z, r, k, 3) * z[r.e3_a + j - 1] + t1;
    } else if (rod_C_zero(r, k, 3)) {
        v = rod_C(z, r, k, 2) * z[r.e2_a[j - 1]] + t1;
    } else {
        v = rod_C(z, r, k, 3) * z[r.e3_a + j - 1] + (t1 + rod_C(z, r, k, 2) * z[r.e2_a[j - 1]]);
    }
    z[at(r.R_rel, k, j)] = v;
}

/* P9: R_b = R_rel R_a. */
inline void rod_R_b(const zvec& z, const rod& r, int k, int j) {
    product(z, r.R_b, r.R_rel, r.R_a, k, j);
}

/* G1 to G3: the rod direction in world coordinates, the lever product g =
 * (R_k d) . (e x lever) and aux2, g kept at least 1e-10 from zero with its
 * sign (0 and NaN taking the negative side), without an event. */
inline void rod_world_direction(const zvec& z, const rod& r, int j) {
    z[r.d + j - 1] = z[at(r.R_a, 3, j)] * rod_u(z, r, 3) +
                     (z[at(r.R_a, 1, j)] * rod_u(z, r, 1) + z[at(r.R_a, 2, j)] * rod_u(z, r, 2));
}
inline void rod_lever_guard(const zvec& z, const rod& r) {
    double m[3];
    for (int i = 1; i <= 3; ++i) m[i - 1] = rod_row_dot(z, r.R_k, i, r.d);
    const int e = r.e, l = r.lever;
    /* e x lever */
    const double x1 = z[l + 2] * z[e + 1] - z[l + 1] * z[e + 2];
    const double x2 = z[l] * z[e + 2] - z[l + 2] * z[e];
    const double x3 = z[l + 1] * z[e] - z[l] * z[e + 1];
    z[r.g] = m[2] * x3 + (x1 * m[0] + m[1] * x2);
    const double g = z[r.g];
    z[r.aux2] = g > 0.0 ? qel_max(g, 1e-10) : qel_min(g, -1e-10);
}
inline void rod_lever(const zvec& z, const rod& r) {
    rod_world_direction(z, r, 1);
    rod_world_direction(z, r, 2);
    rod_world_direction(z, r, 3);
    rod_lever_guard(z, r);
}

/* V0: rRod_a again (r'), and R_a v_rod, both as <R_a[i,.], x>. */
inline void rod_r_prime(const zvec& z, const rod& r, int i) {
    z[r.r_prime + i - 1] = rod_row_dot(z, r.R_a, i, r.rRod_0);
}
inline void rod_R_a_v(const zvec& z, const rod& r, int i) {
    z[r.R_a_v + i - 1] = rod_row_dot(z, r.R_a, i, r.v_rod);
}

/* V1: _der_rRod_a = R_a v_rod - w_a x r', the matrix sum grouped
 * (1 + 2) + 3. */
inline void rod_der_rRod_a(const zvec& z, const rod& r, int i) {
    z[r.der_rRod_a + i - 1] = turning_rate(z, r.R_a, r.v_rod, r.r_prime, r.w_a, i);
}

/* V2: du[i] = _der_rRod_a[i] / L. */
inline void rod_du(qel_t* qel, const zvec& z, const rod& r, int i) {
    z[r.du + i - 1] =
        qel_divide_equation(qel, z[r.der_rRod_a + i - 1], rod_L(z, r), r.texts.du[i - 1]);
}

/* V3: _der_n2_a = n1 x du. */
inline void rod_der_n2(const zvec& z, const rod& r, int i) {
    const auto du = [&](int k) { return static_cast<double>(z[r.du + k - 1]); };
    z[r.der_n2_a + i - 1] = n1_cross(r, i, du);
}

/* V4, V5: _der_length2_n2_a = (p3 + (p2 + p3)) + ((p1 + p1) + p2),
 * p[i] = n2_a[i] _der_n2_a[i], and _der_length_n2_a = it / (q + q). */
inline void rod_der_length(qel_t* qel, const zvec& z, const rod& r) {
    const int dn = r.der_n2_a;
    const double q1 = z[dn] * z[r.n2_a[0]], q2 = z[dn + 1] * z[r.n2_a[1]],
                 q3 = z[r.n2_a[2]] * z[dn + 2];
    z[r.der_length2] = (q3 + (q2 + q3)) + ((q1 + q1) + q2);
    z[r.der_length] =
        qel_divide_equation(qel, z[r.der_length2], z[r.q] + z[r.q], r.texts.der_length);
}

/* V6: de2[i] = (length _der_n2_a[i] - _der_length n2_a[i]) / length^2. */
inline void rod_de2(qel_t* qel, const zvec& z, const rod& r, int i) {
    const double len = z[r.length];
    z[r.de2 + i - 1] = qel_divide_equation(
        qel, len * z[r.der_n2_a + i - 1] - z[r.der_length] * z[r.n2_a[i - 1]], len * len,
        r.texts.de2[i - 1]);
}

/* V7: _der_e3_a = du x e2_a + u x de2. */
inline void rod_der_e3(const zvec& z, const rod& r, int i) {
    int j, k;
    switch (i) {
        case 1: j = 2; k = 3; break;
        case 2: j = 3; k = 1; break;
        default: j = 1; k = 2; break;
    }
    const int du = r.du, de2 = r.de2;
    z[r.der_e3_a + i - 1] =
        (-z[du + k - 1] * z[r.e2_a[j - 1]] + z[de2 + j - 1] * -rod_u(z, r, k)) +
        (rod_u(z, r, j) * z[de2 + k - 1] + z[r.e2_a[k - 1]] * z[du + j - 1]);
}

/* W0: der_rRod_a_L[i] = (<R_a[i,.], v_rod> - (w_a x rRod_a)[i]) / L. */
inline void rod_rate_L(qel_t* qel, const zvec& z, const rod& r, int i) {
    const int p = r.rRod_a, w = r.w_a;
    double wr;
    switch (i) {
        case 1: wr = z[p + 2] * z[w + 1] - z[p + 1] * z[w + 2]; break;
        case 2: wr = z[p] * z[w + 2] - z[p + 2] * z[w]; break;
        default: wr = z[p + 1] * z[w] - z[p] * z[w + 1]; break;
    }
    z[r.der_rRod_a_L + i - 1] = qel_divide_equation(
        qel, rod_row_dot(z, r.R_a, i, r.v_rod) - wr, rod_L(z, r), r.texts.rate_L[i - 1]);
}

/* W1 to W3: the rod frame's relative angular velocity on (u, e2_a, e3_a). */
inline void rod_W1(qel_t* qel, const zvec& z, const rod& r) {
    const int x = r.der_rRod_a_L, e3 = r.e3_a;
    const auto rate = [&](int k) { return static_cast<double>(z[x + k - 1]); };
    const double y1 = n1_cross(r, 1, rate);
    const double y2 = n1_cross(r, 2, rate);
    const double y3 = n1_cross(r, 3, rate);
    z[r.W] = qel_divide_equation(qel, y3 * z[e3 + 2] + (z[e3] * y1 + y2 * z[e3 + 1]),
                                 z[r.length], r.texts.W1);
}
inline void rod_W2(const zvec& z, const rod& r) {
    const int x = r.der_rRod_a_L, e3 = r.e3_a;
    z[r.W + 1] = -z[e3 + 2] * z[x + 2] + (z[x] * -z[e3] + -z[e3 + 1] * z[x + 1]);
}
inline void rod_W3(const zvec& z, const rod& r) {
    const int x = r.der_rRod_a_L;
    const int* e2 = r.e2_a;
    z[r.W + 2] = z[x + 2] * z[e2[2]] + (z[e2[0]] * z[x] + z[x + 1] * z[e2[1]]);
}

/* W4: w_rel[k] = C[k,3] W3 + (W1 C[k,1] + C[k,2] W2). */
inline void rod_w_rel(const zvec& z, const rod& r, int k) {
    const int W = r.W;
    if (rod_C_zero(r, k, 3)) {
        z[r.w_rel + k - 1] = rod_C(z, r, k, 2) * z[W + 1] + z[W] * rod_C(z, r, k, 1);
    } else {
        z[r.w_rel + k - 1] = rod_C(z, r, k, 3) * z[W + 2] +
                             (z[W] * rod_C(z, r, k, 1) + rod_C(z, r, k, 2) * z[W + 1]);
    }
}

/* W5: <R_rel[k,.], w_a>, and w_b[k] = R_rel w_a + w_rel. */
inline void rod_R_rel_w(const zvec& z, const rod& r, int k) {
    const int M = r.R_rel, w = r.w_a;
    z[r.R_rel_w + k - 1] =
        z[w + 2] * z[at(M, k, 3)] + (z[at(M, k, 1)] * z[w] + z[w + 1] * z[at(M, k, 2)]);
}
inline void rod_w_b(const zvec& z, const rod& r, int k) {
    const int M = r.R_rel, w = r.w_a;
    z[r.w_b + k - 1] = (z[w + 2] * z[at(M, k, 3)] + z[r.w_rel + k - 1]) +
                       (z[at(M, k, 1)] * z[w] + z[w + 1] * z[at(M, k, 2)]);
}

/* ======================= Body-point rate terms ======================= */

/* The terms of one instance: d1..d3, the zero rate of the body-fixed
 * vector r, and c1..c3 = w x r. */
enum rate_term { d1, d2, d3, c1, c2, c3 };

/* An instance stores its terms in the order of its type's parameters. */
template <rate_term... Order>
struct body_point {
    int w, r, c, d;
};

template <rate_term... Order>
inline void body_point_term(const zvec& z, const body_point<Order...>& b, rate_term t) {
    switch (t) {
        case d1: z[b.d] = 0.0; break;
        case d2: z[b.d + 1] = 0.0; break;
        case d3: z[b.d + 2] = 0.0; break;
        case c1: z[b.c] = crossed(z, b.w, b.r, 1); break;
        case c2: z[b.c + 1] = crossed(z, b.w, b.r, 2); break;
        case c3: z[b.c + 2] = crossed(z, b.w, b.r, 3); break;
    }
}

template <rate_term... Order>
inline void body_point_rates(const zvec& z, const body_point<Order...>& b) {
    (body_point_term(z, b, Order), ...);
}

/* The two orders most instances use. */
using zero_rate = body_point<d3, d2, d1>;
using point_rates = body_point<d3, d2, c3, c2, d1, c1>;

/* ======================= Normalisation with floor ======================= */

/* The vector in z[temps .. temps+2] divided by its length: the length into
 * z[length] by the checked root, then each component by the checked
 * division by the root taken again while the stored length is at least
 * 1e-13, else divided plainly by 1e-13 (a length that is not a number
 * included). */
struct floored_unit {
    int temps, length, result;
    d35::unit_texts texts;
};

inline void normalise_with_floor(qel_t* qel, const zvec& z, const floored_unit& n) {
    d35::guarded_length(qel, z, n.temps, n.length, n.texts);
    for (int k = 0; k < 3; ++k) {
        d35::guarded_component(qel, z, n.temps, n.length, n.result, k, n.texts);
    }
}

}  // namespace init45
}  // namespace zolmar5

#endif
