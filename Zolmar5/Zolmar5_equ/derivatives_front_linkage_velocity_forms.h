/* Velocity kinematics of the front suspension linkages and the front
 * stabilizer: point velocities along the arms, rates of relative
 * positions resolved in moving frames, angle rates of the revolute joints
 * whose angle a length constraint fixes, angular velocities through the
 * joints, the rod joints' rates (king pin, steer link) and the guarded
 * constraint denominators.
 *
 * Conventions of all forms: a row of a stored matrix T times a vector y is
 * y3 T[k][3] + (T[k][1] y1 + y2 T[k][2]), a column likewise; a cross
 * product component is (a x b)1 = -a3 b2 + a2 b3 and cyclic; a doubled
 * value 2x is x + x. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_LINKAGE_VELOCITY_FORMS_H
#define ZOLMAR5_DERIVATIVES_FRONT_LINKAGE_VELOCITY_FORMS_H

#include "derivatives_front_wheel_frame.h"

namespace zolmar5 {
namespace d67 {

/* Chassis body orientation (rows e0_x, e0_y, e0_z) and angular velocity. */
enum { kChassisOrientation = 22238, kChassisAngularVelocity = 22743 };

/* ---- Products (k 0-based) ---- */

inline double row_times(const zvec& z, int T, int k, int y) {
    return z[y + 2] * z[T + 3 * k + 2] + (z[T + 3 * k] * z[y] + z[y + 1] * z[T + 3 * k + 1]);
}
inline double column_times(const zvec& z, int T, int k, int y) {
    return z[y + 2] * z[T + 6 + k] + (z[T + k] * z[y] + z[y + 1] * z[T + 3 + k]);
}
inline double cross_of(const zvec& z, int a, int b, int k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    return (-z[a + j]) * z[b + i] + z[a + i] * z[b + j];
}
/* Component k of r x d with r literal; a zero component of r drops its
 * product. */
inline double literal_cross(const double r[3], const zvec& z, int d, int k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    if (r[j] == 0.0) return r[i] * z[d + j];
    if (r[i] == 0.0) return -(r[j] * z[d + i]);
    return r[i] * z[d + j] - r[j] * z[d + i];
}

/* ---- Offsets fixed in a body ---- */

/* w x r into z[c ..], three components in order (inside a chain). */
inline void fixed_offset(const zvec& z, int w, int r, int c) {
    for (int k = 0; k < 3; ++k) z[c + k] = cross_of(z, w, r, k);
}

/* w x r with the three rates of the offset relative to its body, which
 * are zero: two zeros, c2, c1, the third zero, c3. */
inline void fixed_offset_with_zeros(const zvec& z, int w, int r, int c, int zero_a, int zero_b,
                                    int zero_c) {
    z[zero_a] = 0.0;
    z[zero_b] = 0.0;
    z[c + 1] = cross_of(z, w, r, 1);
    z[c] = cross_of(z, w, r, 0);
    z[zero_c] = 0.0;
    z[c + 2] = cross_of(z, w, r, 2);
}

/* Component k of a point velocity: the previous one plus T^T c. */
inline void point_velocity(const zvec& z, int c, int T, int prev, int next, int k) {
    z[next] = (z[c + 2] * z[T + 6 + k] + z[T + 3 + k] * z[c + 1]) + (z[prev] + z[c] * z[T + k]);
}

/* ---- Rate of a relative position resolved in a moving frame ---- */

struct relative_rate {
    int T, w, dv, p, copies, q, rate;
};

inline void resolved_position(const zvec& z, const relative_rate& r, int k) {
    z[r.q + k] = row_times(z, r.T, k, r.copies);
}
/* T . dv - w x q, component k. */
inline void resolved_rate(const zvec& z, const relative_rate& r, int k) {
    const int j = (k + 1) % 3, l = (k + 2) % 3, T = r.T + 3 * k;
    z[r.rate + k] = (z[r.q + j] * z[r.w + l] - z[r.q + l] * z[r.w + j]) +
                    ((z[T] * z[r.dv] + z[r.dv + 1] * z[T + 1]) + z[r.dv + 2] * z[T + 2]);
}
/* Copies, q rows 3 and 2, rate 1, q row 1, rates 2 and 3. */
inline void relative_position_rate(const zvec& z, const relative_rate& r) {
    z.copy(r.copies, r.p, 3);
    resolved_position(z, r, 2);
    resolved_position(z, r, 1);
    resolved_rate(z, r, 0);
    resolved_position(z, r, 0);
    resolved_rate(z, r, 1);
    resolved_rate(z, r, 2);
}

/* ---- Angle rate of a revolute joint with a length constraint ---- */

struct constrained_revolute {
    int axis, r_a, r_b, a_dot_r_b;
    int Kc, Rk, Dk, root_temp, branch, kcos;  /* Ks, K0 follow Kc; ksin follows kcos */
    int d;                                     /* rate of r_a */
    int e_rate, K0_rate, Ks_rate, Kc_rate, Sk_rate, Dk_rate, k1b_rate, Rk_rate;
    int ksin_rate, kcos_rate, angle_rate, angle_rate_copy;
    const char* Rk_rate_text;
    const char* angle_rate_text;
};

/* Statements 1 to 4 from the joint's axis and constraint vector. */
inline void constraint_coefficient_rates(const zvec& z, const constrained_revolute& j) {
    const int a = j.axis, r = j.r_a, b = j.r_b, d = j.d;
    const double ab = z[j.a_dot_r_b];
    z[j.e_rate] = z[d + 2] * z[a + 2] + (z[a] * z[d] + z[d + 1] * z[a + 1]);
    z[j.K0_rate] = ((-(ab + ab)) * z[j.e_rate] + (z[d + 2] + z[d + 2]) * z[r + 2]) +
                   ((z[d] + z[d]) * z[r] + (z[d + 1] + z[d + 1]) * z[r + 1]);
    z[j.Ks_rate] = ((z[d + 1] * z[a] - z[d] * z[a + 1]) * (z[b + 2] + z[b + 2])) +
                   ((z[b] + z[b]) * (z[d + 2] * z[a + 1] - z[d + 1] * z[a + 2]) +
                    (z[d] * z[a + 2] - z[d + 2] * z[a]) * (z[b + 1] + z[b + 1]));
    z[j.Kc_rate] =
        ((z[d + 2] * z[b + 2] + (z[b] * z[d] + z[d + 1] * z[b + 1])) - z[j.e_rate] * ab) * (-2.0);
}

/* Statements 5 to 12: discriminant and root rates, the rates of the
 * angle's sine and cosine terms by branch, and the angle rate. */
inline void constrained_angle_rate(qel_t* qel, const zvec& z, const constrained_revolute& j) {
    const int Kc = j.Kc, Ks = j.Kc + 1, K0 = j.Kc + 2;
    const bool b = z[j.branch] == 1.0;
    z[j.Sk_rate] = (z[j.Ks_rate] + z[j.Ks_rate]) * z[Ks] + (z[j.Kc_rate] + z[j.Kc_rate]) * z[Kc];
    z[j.Dk_rate] =
        (-z[j.K0_rate]) * z[K0] + (z[j.Sk_rate] + (-z[K0]) * z[j.K0_rate]);
    z[j.k1b_rate] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[j.Dk], 1e-12, z[j.Dk_rate], 0.0);
    z[j.Rk_rate] = qel_divide_equation(qel, z[j.k1b_rate], z[j.root_temp] + z[j.root_temp],
                                       j.Rk_rate_text);
    z[j.ksin_rate] = ((b ? -z[j.Kc_rate] : z[j.Kc_rate]) * z[j.Rk] +
                      z[j.Rk_rate] * (b ? -z[Kc] : z[Kc])) +
                     (z[j.K0_rate] * (-z[Ks]) + (-z[j.Ks_rate]) * z[K0]);
    z[j.kcos_rate] = ((b ? z[j.Ks_rate] : -z[j.Ks_rate]) * z[j.Rk] +
                      z[j.Rk_rate] * (b ? z[Ks] : -z[Ks])) +
                     ((-z[Kc]) * z[j.K0_rate] + (-z[j.Kc_rate]) * z[K0]);
    const int kc = j.kcos, ks = j.kcos + 1;
    z[j.angle_rate] = qel_divide_equation(
        qel, z[kc] * z[j.ksin_rate] - z[j.kcos_rate] * z[ks], z[ks] * z[ks] + z[kc] * z[kc],
        j.angle_rate_text);
    z[j.angle_rate_copy] = z[j.angle_rate];
}

/* ---- Angular velocity through a joint ---- */

/* Component k: w_b = T_rel . w_a + h, h already stored. */
inline void angular_velocity(const zvec& z, int T_rel, int w_a, int h, int w_b, int k) {
    const int T = T_rel + 3 * k;
    z[w_b + k] = (z[w_a + 2] * z[T + 2] + z[h + k]) + (z[T] * z[w_a] + z[w_a + 1] * z[T + 1]);
}

/* ---- Rod joints (king pin, steer link) ---- */

/* The rod length plus the joint's s as the model forms it: a literal rod
 * length stands where the length is no parameter. */
struct rod_length_sum {
    int s;
    int rod_length;   /* parameter, or -1 */
    double literal;   /* used when rod_length is -1 */
};
inline double rod_denominator(const zvec& z, const rod_length_sum& L) {
    return L.rod_length >= 0 ? z[L.s] + z[L.rod_length] : z[L.s] + L.literal;
}

struct rod_joint {
    int T_a, w_a, n1rate, rRod;
    rod_length_sum length;
    int e2_a, e3_a, length_n2_a;
    double r_o[3];
    double M[3][3];  /* relative angular velocity per joint rate */
    int der_rRod_L, omega, h;
    const char* der_rRod_L_text[3];
    const char* omega1_text;
};

/* Statement 1 for component k: the rod direction's rate in frame a. */
inline void rod_direction_rate(qel_t* qel, const zvec& z, const rod_joint& j, int k) {
    const int w = j.w_a, r = j.rRod, T = j.T_a + 3 * k, n = j.n1rate;
    double cross;
    if (k == 2) {
        cross = z[r + 1] * z[w] - z[r] * z[w + 1];
    } else if (k == 1) {
        cross = z[r] * z[w + 2] - z[r + 2] * z[w];
    } else {
        cross = z[r + 2] * z[w + 1] - z[r + 1] * z[w + 2];
    }
    const double along = z[n + 2] * z[T + 2] + (z[T] * z[n] + z[n + 1] * z[T + 1]);
    z[j.der_rRod_L + k] =
        qel_divide_equation(qel, along - cross, rod_denominator(z, j.length), j.der_rRod_L_text[k]);
}

/* Statements 2 to 4: the joint's three rate components. */
inline void rod_joint_rates(qel_t* qel, const zvec& z, const rod_joint& j) {
    const int d = j.der_rRod_L, e3 = j.e3_a, e2 = j.e2_a;
    const double t1 = z[e3] * literal_cross(j.r_o, z, d, 0);
    const double t2 = z[e3 + 1] * literal_cross(j.r_o, z, d, 1);
    const double t3 = z[e3 + 2] * literal_cross(j.r_o, z, d, 2);
    z[j.omega] = qel_divide_equation(qel, t3 + (t1 + t2), z[j.length_n2_a], j.omega1_text);
    z[j.omega + 1] = (-z[e3 + 2]) * z[d + 2] + (z[d] * (-z[e3]) + (-z[e3 + 1]) * z[d + 1]);
    z[j.omega + 2] = z[d + 2] * z[e2 + 2] + (z[e2] * z[d] + z[d + 1] * z[e2 + 1]);
}

/* Component k of the joint's relative angular velocity M . omega; a zero
 * entry of M drops its term. */
inline void rod_relative_rotation(const zvec& z, const rod_joint& j, int k) {
    const int o = j.omega;
    const double* M = j.M[k];
    const double inner = z[o] * M[0] + M[1] * z[o + 1];
    z[j.h + k] = M[2] == 0.0 ? inner : z[o + 2] * M[2] + inner;
}

/* Rod rates, then the body's angular velocity through the joint:
 * der_rRod_a_L 3, 2, 1, the rate components, then h and w_b per
 * component. */
inline void rod_joint_body(qel_t* qel, const zvec& z, const rod_joint& j, int T_rel, int w_a,
                           int w_b) {
    rod_direction_rate(qel, z, j, 2);
    rod_direction_rate(qel, z, j, 1);
    rod_direction_rate(qel, z, j, 0);
    rod_joint_rates(qel, z, j);
    for (int k = 0; k < 3; ++k) {
        rod_relative_rotation(z, j, k);
        angular_velocity(z, T_rel, w_a, j.h, w_b, k);
    }
}

/* The `_der_` chain of a rod joint's direction vectors. */
struct rod_direction_chain {
    int T_a, w_a, N, n1rate;
    rod_length_sum length;
    int u, n2_a, length_n2_a, e2_a, root_temp;
    double r_o[3];
    int q, der_rRod, x, n2_rate, length2_rate, length_rate, e2_rate, e3_rate, n1_resolved;
    const char* x_text[3];
    const char* length_rate_text;
    const char* e2_rate_text[3];
};

/* Step 1, row k: the axial vector in frame a. */
inline void chain_axial(const zvec& z, const rod_direction_chain& c, int k) {
    z[c.q + k] = row_times(z, c.T_a, k, c.N);
}
/* Steps 2 and 3, component k: the rod's rate in frame a and its ratio to
 * the rod length. */
inline void chain_rod_rate(qel_t* qel, const zvec& z, const rod_direction_chain& c, int k) {
    const int q = c.q, w = c.w_a, T = c.T_a + 3 * k, n = c.n1rate;
    double cross;
    if (k == 2) {
        cross = z[q] * z[w + 1] - z[q + 1] * z[w];
    } else if (k == 1) {
        cross = z[q + 2] * z[w] - z[q] * z[w + 2];
    } else {
        cross = z[q + 1] * z[w + 2] - z[q + 2] * z[w + 1];
    }
    z[c.der_rRod + k] = cross + ((z[T] * z[n] + z[n + 1] * z[T + 1]) + z[n + 2] * z[T + 2]);
    z[c.x + k] = qel_divide_equation(qel, z[c.der_rRod + k], rod_denominator(z, c.length),
                                     c.x_text[k]);
}
/* Step 4, component k. */
inline void chain_n2_rate(const zvec& z, const rod_direction_chain& c, int k) {
    z[c.n2_rate + k] = literal_cross(c.r_o, z, c.x, k);
}
/* Steps 5 to 8. */
inline void chain_unit_rates(qel_t* qel, const zvec& z, const rod_direction_chain& c) {
    const int n = c.n2_a, nd = c.n2_rate, len = c.length_n2_a;
    z[c.length2_rate] = (z[n + 2] * z[nd + 2] + (z[nd + 1] * z[n + 1] + z[nd + 2] * z[n + 2])) +
                        ((z[nd] * z[n] + z[nd] * z[n]) + z[nd + 1] * z[n + 1]);
    z[c.length_rate] = qel_divide_equation(qel, z[c.length2_rate], z[c.root_temp] + z[c.root_temp],
                                           c.length_rate_text);
    for (int k = 0; k < 3; ++k) {
        z[c.e2_rate + k] =
            qel_divide_equation(qel, z[len] * z[nd + k] - z[c.length_rate] * z[n + k],
                                z[len] * z[len], c.e2_rate_text[k]);
    }
    const int x = c.x, e2 = c.e2_a, u = c.u, ed = c.e2_rate, o = c.e3_rate;
    z[o] = ((-z[x + 2]) * z[e2 + 1] + z[ed + 1] * (-z[u + 2])) + (z[u + 1] * z[ed + 2] + z[e2 + 2] * z[x + 1]);
    z[o + 1] = ((-z[x]) * z[e2 + 2] + z[ed + 2] * (-z[u])) + (z[u + 2] * z[ed] + z[e2] * z[x + 2]);
    z[o + 2] = ((-z[x + 1]) * z[e2] + z[ed] * (-z[u + 1])) + (z[u] * z[ed + 1] + z[e2 + 1] * z[x]);
}
/* Step 9: the axial vector's rate in frame a, rows 3, 2, 1. */
inline void chain_resolved_axial_rate(const zvec& z, const rod_direction_chain& c) {
    for (int k = 2; k >= 0; --k) z[c.n1_resolved + k] = row_times(z, c.T_a, k, c.n1rate);
}

/* ---- Guarded constraint denominators ---- */

struct constraint_denominator {
    int u, T_y, g, T_x;
    int e, f;           /* m = e x f from two parameter vectors, or */
    double m[3];        /* a literal m when e is -1 */
    int raw, aux2;
};

inline void guarded_denominator(const zvec& z, const constraint_denominator& c) {
    for (int k = 0; k < 3; ++k) z[c.g + k] = column_times(z, c.T_y, k, c.u);
    double m[3];
    if (c.e >= 0) {
        const int e = c.e, f = c.f;
        m[0] = z[f + 2] * z[e + 1] - z[f + 1] * z[e + 2];
        m[1] = z[f] * z[e + 2] - z[f + 2] * z[e];
        m[2] = z[f + 1] * z[e] - z[f] * z[e + 1];
    } else {
        m[0] = c.m[0];
        m[1] = c.m[1];
        m[2] = c.m[2];
    }
    const double P1 = row_times(z, c.T_x, 0, c.g);
    const double P2 = row_times(z, c.T_x, 1, c.g);
    const double P3 = row_times(z, c.T_x, 2, c.g);
    z[c.raw] = P3 * m[2] + (m[0] * P1 + P2 * m[1]);
    z[c.aux2] = away_from_zero(z[c.raw], 1e-10);
}

}  // namespace d67
}  // namespace zolmar5

#endif
