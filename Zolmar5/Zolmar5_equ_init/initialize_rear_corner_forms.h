/* Statement forms of initialization pieces 6 and 7: the rear-left tyre and
 * linkage, the rear stabilizer, the rear-right linkage and the rear-right
 * wheel's road contact.
 *
 * The products, guards and guarded normalisation are the rear wheels'
 * forms of the derivative pieces (derivatives_rear_wheel_forms.h); this header
 * adds the joint families of the rear linkages as these pieces group them:
 * the revolute joint closed by a length constraint (position and velocity
 * level), the planar rotation of a revolute about its axis, the spring law
 * of the rear springs and the transport terms with their zero companions.
 * Every form keeps the exact grouping of its sums and products. */
#ifndef ZOLMAR5_INITIALIZE_REAR_CORNER_FORMS_H
#define ZOLMAR5_INITIALIZE_REAR_CORNER_FORMS_H

#include "Zolmar5_funcs.h"
#include "Zolmar5_equ/derivatives_rear_wheel_forms.h"
#include "Zolmar5_equ/derivatives_rear_wheel_frame.h"
#include "Zolmar5_equ/derivatives_linkage_velocity_forms.h"

namespace zolmar5 {
namespace i67 {

using d35::array_arg;
using d35::arg_shape;
using d35::col_dot;
using d35::cross;
using d35::cross_c;
using d35::dot;
using d35::row_dot;
using d35::shaped;
using d35::unit_texts;

/* Element (r, c) (1-based) of the matrix stored row by row at m. */
constexpr int el(int m, int r, int c) { return m + 3 * (r - 1) + (c - 1); }

/* Entries set to 0, in the order given. */
template <int N>
inline void zeros(const zvec& z, const int (&entries)[N]) {
    for (int e : entries) z[e] = 0.0;
}

/* A transport term cross(w, r) of a body-fixed lever with the three zero
 * rates of the lever beside it, in the order: first zero, second zero,
 * component 3, component 2, third zero, component 1. */
struct transport_term {
    int out, w, r;
    int zero[3];
};
inline void transport_3_2_1(const zvec& z, const transport_term& t) {
    z[t.zero[0]] = 0.0;
    z[t.zero[1]] = 0.0;
    z[t.out + 2] = cross_c(z, t.w, t.r, 2);
    z[t.out + 1] = cross_c(z, t.w, t.r, 1);
    z[t.zero[2]] = 0.0;
    z[t.out] = cross_c(z, t.w, t.r, 0);
}

/* A point carried over a lever of a body with orientation T: component c
 * of p_prev + transpose(T) lever (the lever resolved in the world). */
inline double carried(const zvec& z, int p_prev, int T, int c, int lever) {
    return z[p_prev] + col_dot(z, T, c, lever);
}

/* ---- Planar rotation of a revolute about its unit axis e ----
 * T = e e' + (I - e e') cos - skew(e) sin. The rear linkages' stabilizer
 * and lower inner joints write the off-diagonal entries as the sine term
 * plus (e_i e_j - e_i e_j cos), the upper inner joints as e_i e_j (1 - cos)
 * plus the sine term. */
inline double rotation_diagonal(double ei, double c) { return (1.0 - ei * ei) * c + ei * ei; }
inline double rotation_off(double sine_term, double ei, double ej, double c) {
    return sine_term + (ei * ej - (ei * ej) * c);
}
inline double rotation_off_generic(double ei, double ej, double c, double sine_term) {
    return (ei * ej) * (1.0 - c) + sine_term;
}

/* Row r (1-based) of the rotation, stabilizer form, into rot, columns in
 * order; the diagonal element is left out when it was formed before the
 * sine. Element (r, col) off the diagonal is the sine term of -skew(e)
 * (+e_o sin when col follows r cyclically, -e_o sin otherwise, o the third
 * axis) plus (e_r e_col - e_r e_col cos). */
inline void rotation_row(const zvec& z, int rot, int e, int c, int s, int r,
                         bool diagonal = true) {
    const int i = r - 1;
    for (int col = 0; col < 3; ++col) {
        if (col == i) {
            if (diagonal) z[rot + 3 * i + col] = rotation_diagonal(z[e + i], z[c]);
            continue;
        }
        const int other = 3 - i - col;
        const double sine_term =
            col == (i + 1) % 3 ? z[s] * z[e + other] : -z[e + other] * z[s];
        z[rot + 3 * i + col] = rotation_off(sine_term, z[e + i], z[e + col], z[c]);
    }
}

/* Row r of the rotation, upper inner joints' form. */
inline void rotation_row_generic(const zvec& z, int rot, int e, int c, int s, int r) {
    const double e1 = z[e], e2 = z[e + 1], e3 = z[e + 2], cs = z[c], sn = z[s];
    switch (r) {
    case 1:
        z[el(rot, 1, 1)] = rotation_diagonal(e1, cs);
        z[el(rot, 1, 2)] = rotation_off_generic(e1, e2, cs, e3 * sn);
        z[el(rot, 1, 3)] = (e1 * e3) * (1.0 - cs) - e2 * sn;
        break;
    case 2:
        z[el(rot, 2, 1)] = (e1 * e2) * (1.0 - cs) - e3 * sn;
        z[el(rot, 2, 2)] = rotation_diagonal(e2, cs);
        z[el(rot, 2, 3)] = rotation_off_generic(e2, e3, cs, e1 * sn);
        break;
    default:
        z[el(rot, 3, 1)] = rotation_off_generic(e1, e3, cs, e2 * sn);
        z[el(rot, 3, 2)] = (e2 * e3) * (1.0 - cs) - e1 * sn;
        z[el(rot, 3, 3)] = rotation_diagonal(e3, cs);
        break;
    }
}

/* Element (i, j) of the product A B of two matrices stored row by row. */
inline double mat_mul(const zvec& z, int A, int B, int i, int j) {
    return (z[el(A, i, 1)] * z[el(B, 1, j)] + z[el(A, i, 2)] * z[el(B, 2, j)]) +
           z[el(A, i, 3)] * z[el(B, 3, j)];
}

/* ---- Revolute joint closed by a length constraint ----
 * A cos(angle) + B sin(angle) + C = 0 ties the near point r_a (frame a) to
 * the far point r_b (frame b) at the distance L; the branch flag picks one
 * of the two solutions. */
struct closing_joint {
    int e, r_b, e_rb, L;        /* axis, far point, e . r_b, constraint length */
    int r_a, e_ra, A, B, C, K, D, k1b, root_temp, root, flag, ksin, kcos, angle;
    const char *root_text, *angle_text;
};

/* B = 2 r_b . (e x r_a), each factor 2 r_b[i] formed as r_b[i] + r_b[i]. */
inline double closing_B(const zvec& z, const closing_joint& j) {
    const int b = j.r_b;
    return ((z[b] + z[b]) * cross_c(z, j.e, j.r_a, 0) +
            (z[b + 1] + z[b + 1]) * cross_c(z, j.e, j.r_a, 1)) +
           (z[b + 2] + z[b + 2]) * cross_c(z, j.e, j.r_a, 2);
}

/* A = -2 (r_a . r_b - (e . r_a)(e . r_b)). */
inline double closing_A(const zvec& z, const closing_joint& j) {
    return -2.0 * (dot(z, j.r_a, j.r_b) - z[j.e_ra] * z[j.e_rb]);
}

/* K, D, the floored discriminant and its root (temporary, then the
 * joint's own entry). */
inline void closing_root(qel_t* qel, const zvec& z, const closing_joint& j) {
    z[j.K] = z[j.A] * z[j.A] + z[j.B] * z[j.B];
    z[j.D] = -z[j.C] * z[j.C] + z[j.K];
    z[j.k1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, z[j.D],
                                                                                     1e-12);
    z[j.root_temp] = qel_sqrt_equation(qel, z[j.k1b], j.root_text);
    z[j.root] = z[j.root_temp];
}

/* The branch chosen once at initialization: the selector sees e, r_a and
 * r_b as three-element arrays (args, in that order) filled from the
 * vector or from the joint's constants. */
typedef double (*select_branch_t)(qel_t*, double, qel_array_t*, double, qel_array_t*,
                                  qel_array_t*);

inline qel_array_t* vector_arg(const zvec& z, array_arg* a, int first) {
    qel_array_t* r = shaped(a, 3);
    z.load(r->var, first, 3);
    return r;
}
inline qel_array_t* vector_arg(array_arg* a, double x, double y, double w) {
    qel_array_t* r = shaped(a, 3);
    r->var[0] = x;
    r->var[1] = y;
    r->var[2] = w;
    return r;
}

/* ksin, kcos and the angle from the stored flag (only exactly 1.0 selects
 * the first branch). */
inline void closing_angle(qel_t* qel, const zvec& z, const closing_joint& j) {
    const bool first = z[j.flag] == 1.0;
    const double A = z[j.A], B = z[j.B], C = z[j.C], Q = z[j.root];
    z[j.ksin] = (first ? -A : A) * Q + C * (-B);
    z[j.kcos] = (first ? B : -B) * Q + C * (-A);
    z[j.angle] = qel_atan2_equation(qel, z[j.ksin], z[j.kcos], j.angle_text);
}

/* Velocity level: the rates of e . r_a, C, B, A, K and D from the rate of
 * r_a (rr), the floored discriminant's rate, the root's rate and the rates
 * of ksin and kcos, then the angle rate. */
struct closing_rates {
    int rr, e_ra, C, B, A, K, D, der_k1b, root, ksin, kcos, rate;
    const char *root_text, *rate_text;
};

inline void closing_rate_e_ra(const zvec& z, const closing_joint& j, const closing_rates& d) {
    z[d.e_ra] = dot(z, j.e, d.rr);
}
/* C' = -2 (e . r_b) (e . r_a)' + 2 r_a . r_a'. */
inline void closing_rate_C(const zvec& z, const closing_joint& j, const closing_rates& d) {
    z[d.C] = (-2.0 * z[j.e_rb]) * z[d.e_ra] + 2.0 * dot(z, j.r_a, d.rr);
}
/* B' = 2 r_b . (e x r_a'). */
inline void closing_rate_B(const zvec& z, const closing_joint& j, const closing_rates& d) {
    const int b = j.r_b;
    z[d.B] = 2.0 * ((z[b] * cross_c(z, j.e, d.rr, 0) + z[b + 1] * cross_c(z, j.e, d.rr, 1)) +
                    z[b + 2] * cross_c(z, j.e, d.rr, 2));
}
/* A' = -2 (r_b . r_a' - (e . r_a)' (e . r_b)). */
inline void closing_rate_A(const zvec& z, const closing_joint& j, const closing_rates& d) {
    z[d.A] = -2.0 * (dot(z, j.r_b, d.rr) - z[d.e_ra] * z[j.e_rb]);
}
/* K' = 2 B B' + 2 A A'; D' = -C' C + (K' - C C'); the floored
 * discriminant's rate and the root's rate. */
inline void closing_rate_root(qel_t* qel, const zvec& z, const closing_joint& j,
                              const closing_rates& d) {
    z[d.K] = (2.0 * z[j.B]) * z[d.B] + (2.0 * z[j.A]) * z[d.A];
    z[d.D] = -z[d.C] * z[j.C] + (z[d.K] - z[j.C] * z[d.C]);
    z[d.der_k1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[j.D], 1e-12, z[d.D], 0.0);
    z[d.root] = qel_divide_equation(qel, z[d.der_k1b], 2.0 * z[j.root_temp], d.root_text);
}
/* ksin' = s1' Q + Q' s1 - C' B - B' C and kcos' = s2' Q + Q' s2 - C' A -
 * A' C with (s1, s2) = (-A, B) for the first branch, (A, -B) otherwise;
 * then the angle rate. */
inline void closing_rate_angle(qel_t* qel, const zvec& z, const closing_joint& j,
                               const closing_rates& d) {
    const bool first = z[j.flag] == 1.0;
    const double A = z[j.A], B = z[j.B], C = z[j.C], Q = z[j.root];
    const double dA = z[d.A], dB = z[d.B], dC = z[d.C], dQ = z[d.root];
    z[d.ksin] = (((first ? -dA : dA) * Q + dQ * (first ? -A : A)) - dC * B) - dB * C;
    z[d.kcos] = (((first ? dB : -dB) * Q + dQ * (first ? B : -B)) - dC * A) - dA * C;
    z[d.rate] = qel_divide_equation(
        qel, z[d.ksin] * z[j.kcos] - z[j.ksin] * z[d.kcos],
        z[j.ksin] * z[j.ksin] + z[j.kcos] * z[j.kcos], d.rate_text);
}

/* ---- The rear springs' force law ----
 * f = F0 - g(x), g by the first case whose breakpoint lies above x: the
 * stiffened ends below s11 and above s22, quadratic transitions between
 * s11 and s12 and between s21 and s22, the linear rate c in the middle. */
struct spring_law {
    int F0, x0, c, c1, c2, s11, s12, s21, s22, m1, m2, q1, q2;
};
inline double spring_force(const zvec& z, const spring_law& s, double x) {
    const double c = z[s.c], x0 = z[s.x0];
    double g;
    if (z[s.s11] > x) {
        g = (x - z[s.m1]) * (c + z[s.c1]) + c * (z[s.m1] - x0);
    } else if (z[s.s12] > x) {
        g = ((x - z[s.s12]) * (x - z[s.s12])) * z[s.q1] + c * (x - x0);
    } else if (z[s.s21] > x) {
        g = (x - x0) * c;
    } else if (z[s.s22] > x) {
        g = ((x - z[s.s21]) * (x - z[s.s21])) * z[s.q2] + c * (x - x0);
    } else {
        g = (x - z[s.m2]) * (c + z[s.c2]) + c * (z[s.m2] - x0);
    }
    return z[s.F0] - g;
}

}  // namespace i67
}  // namespace zolmar5

#endif
