/* Front stabilizer: on each side a revolute joint carries the stabilizer
 * arm, whose angle the drop link's length fixes. These forms give the
 * arm's orientation and the drop link's geometry, the velocity chains of
 * both link ends, the rates of the constraint coefficients and the angle,
 * the arm's angular velocity and the torsion torque of the bar. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_STABILIZER_FORMS_H
#define ZOLMAR5_DERIVATIVES_FRONT_STABILIZER_FORMS_H

#include "derivatives_front_linkage_velocity_forms.h"

namespace zolmar5 {
namespace d67 {

struct stabilizer_side {
    /* inputs */
    int wA, S, VA[3], ta, tj, tq, tb, tl, tf, n, a, c, e, q, mu, rod_length, s;
    int T, P, Q, d, r, k1, u, h, root_temp, kc, phi, phi0, branch;
    /* arm and drop link */
    int B, A, N, tip, U, R0, Ra, g1, g2_negated, g3, D, chi, aux2;
    /* velocity chains: lower-arm mount, rod lower end, joint centre */
    int Ca, V1[3], Cb, V2[3], Ce, V5[3], dv;
    /* rates */
    int dc, rho, v, axial_rate, k1_rate, k2_rate, k3_rate, norm_rate, root_rate, u_rate;
    int k1b_rate, ksin_rate, kcos_rate, angle_rate, joint_speed, wr, wb, relative_angle;
    /* acceleration-level terms */
    int X, Y, Wv, Ev, dvc, rho_c, vc;
    const char* rod_text[3];
    const char* root_rate_text;
    const char* angle_rate_text;
};

/* ---- Arm orientation and drop-link geometry ---- */

/* B[i,j] = T[i,.] . E[.,j], the arm frame (0-based). */
inline void arm_orientation(const zvec& z, const stabilizer_side& p, int i, int j) {
    const int T = p.T + 3 * i, E = kChassisOrientation;
    z[p.B + 3 * i + j] = (z[T + 2] * z[E + 6 + j]) + ((z[T] * z[E + j]) + (z[E + 3 + j] * z[T + 1]));
}
inline void arm_orientation_row(const zvec& z, const stabilizer_side& p, int i) {
    for (int j = 0; j < 3; ++j) arm_orientation(z, p, i, j);
}

/* Component k of the arm root, the arm's axial vector and tip, the rod's
 * upper end and the rod vector. */
inline void arm_chain(const zvec& z, const stabilizer_side& p, int k) {
    const int B = p.B + k, tb = p.tb, tl = p.tl, tf = p.tf;
    z[p.A + k] = ((z[tb + 2] * z[B + 6]) + (z[B + 3] * z[tb + 1])) + (z[p.P + k] + (z[tb] * z[B]));
    z[p.N + k] = (z[tl + 2] * z[B + 6]) + ((z[B] * z[tl]) + (z[tl + 1] * z[B + 3]));
    z[p.tip + k] = z[p.N + k] + z[p.A + k];
    z[p.U + k] = (z[p.tip + k] - (z[tf] * z[B])) - ((z[tf + 2] * z[B + 6]) + (z[B + 3] * z[tf + 1]));
    z[p.R0 + k] = z[p.U + k] - z[p.Q + k];
}

/* Component k of the rod vector in the lower-arm frame and of its
 * direction; component 2 of the direction is stored negated. */
inline void rod_direction(qel_t* qel, const zvec& z, const stabilizer_side& p, int k) {
    const int S = p.S + 3 * k, R = p.R0;
    z[p.Ra + k] = (z[R + 2] * z[S + 2]) + ((z[S] * z[R]) + (z[R + 1] * z[S + 1]));
    const double g = qel_divide_equation(qel, z[p.Ra + k], z[p.rod_length] + z[p.s], p.rod_text[k]);
    const int target[3] = {p.g1, p.g2_negated, p.g3};
    z[target[k]] = k == 1 ? -g : g;
}

/* The rod direction in world axes and the guarded pivot determinant. */
inline void pivot_determinant(const zvec& z, const stabilizer_side& p) {
    const double g1 = z[p.g1], g3 = z[p.g3];
    const int S = p.S;
    for (int j = 0; j < 3; ++j) {
        const double g2 = -z[p.g2_negated];
        z[p.D + j] = (g3 * z[S + 6 + j]) + ((z[S + j] * g1) + (g2 * z[S + 3 + j]));
    }
    double b[3];
    for (int i = 0; i < 3; ++i) {
        const int B = p.B + 3 * i, D = p.D;
        b[i] = (z[D + 2] * z[B + 2]) + ((z[B] * z[D]) + (z[D + 1] * z[B + 1]));
    }
    const int e = p.e, q = p.q;
    const double l1 = (z[q + 2] * z[e + 1]) - (z[q + 1] * z[e + 2]);
    const double l2 = (z[q] * z[e + 2]) - (z[q + 2] * z[e]);
    const double l3 = (z[q + 1] * z[e]) - (z[q] * z[e + 1]);
    z[p.chi] = (b[2] * l3) + ((l1 * b[0]) + (b[1] * l2));
    z[p.aux2] = away_from_zero(z[p.chi], 1e-10);
}

/* ---- Rates ---- */

/* Component k of the rate of the resolved joint-to-rod-end vector r:
 * E . dv - w x rho, rho = E . (copy of d). */
inline void resolved_rod_vector(const zvec& z, int rho, int dc, int k) {
    z[rho + k] = row_times(z, kChassisOrientation, k, dc);
}
inline void resolved_rod_rate(const zvec& z, int v, int rho, int dv, int k) {
    const int w = kChassisAngularVelocity, E = kChassisOrientation + 3 * k;
    const int j = (k + 1) % 3, l = (k + 2) % 3;
    z[v + k] = ((z[rho + j] * z[w + l]) + (z[rho + l] * (-z[w + j]))) +
               (((z[E] * z[dv]) + (z[dv + 1] * z[E + 1])) + (z[dv + 2] * z[E + 2]));
}
/* Copy of d, rho 3 and 2, v1, rho 1, v2, v3. */
inline void rod_vector_rate(const zvec& z, const stabilizer_side& p) {
    z.copy(p.dc, p.d, 3);
    resolved_rod_vector(z, p.rho, p.dc, 2);
    resolved_rod_vector(z, p.rho, p.dc, 1);
    resolved_rod_rate(z, p.v, p.rho, p.dv, 0);
    resolved_rod_vector(z, p.rho, p.dc, 0);
    resolved_rod_rate(z, p.v, p.rho, p.dv, 1);
    resolved_rod_rate(z, p.v, p.rho, p.dv, 2);
}

/* The coefficient rates, the discriminant and root rates, the rates of
 * the angle's sine and cosine terms by branch and the angle rate. */
inline void stabilizer_angle_rate(qel_t* qel, const zvec& z, const stabilizer_side& p) {
    const int n = p.n, v = p.v, a = p.a, r = p.r;
    const int k1 = p.k1, k2 = p.k1 + 1, k3 = p.k1 + 2;
    const double c = z[p.c];
    const bool flipped = z[p.branch] == 1.0; /* s = -1 */
    z[p.axial_rate] = (z[v + 2] * z[n + 2]) + ((z[n] * z[v]) + (z[v + 1] * z[n + 1]));
    const double m = z[p.axial_rate];
    z[p.k3_rate] = (((-2.0 * c) * m) + (z[v + 2] * z[r + 2] + z[v + 2] * z[r + 2])) +
                   ((z[v] * z[r] + z[v] * z[r]) + (z[v + 1] * z[r + 1] + z[v + 1] * z[r + 1]));
    z[p.k2_rate] =
        (((z[v + 1] * z[n]) - (z[v] * z[n + 1])) * (z[a + 2] + z[a + 2])) +
        (((z[a] + z[a]) * ((z[v + 2] * z[n + 1]) - (z[v + 1] * z[n + 2]))) +
         (((z[v] * z[n + 2]) - (z[v + 2] * z[n])) * (z[a + 1] + z[a + 1])));
    z[p.k1_rate] =
        (((z[v + 2] * z[a + 2]) + ((z[a] * z[v]) + (z[v + 1] * z[a + 1]))) - (m * c)) * (-2.0);
    z[p.norm_rate] = (z[p.k2_rate] * z[k2] + z[p.k2_rate] * z[k2]) +
                     (z[p.k1_rate] * z[k1] + z[p.k1_rate] * z[k1]);
    z[p.u_rate] = ((-z[p.k3_rate]) * z[k3]) + (z[p.norm_rate] + ((-z[k3]) * z[p.k3_rate]));
    z[p.k1b_rate] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[p.u], 1e-12, z[p.u_rate], 0.0);
    z[p.root_rate] = qel_divide_equation(qel, z[p.k1b_rate], z[p.root_temp] + z[p.root_temp],
                                         p.root_rate_text);
    const double s_k1_rate = flipped ? -z[p.k1_rate] : z[p.k1_rate];
    const double s_k1 = flipped ? -z[k1] : z[k1];
    z[p.ksin_rate] = ((s_k1_rate * z[p.h]) + (z[p.root_rate] * s_k1)) +
                     ((z[p.k3_rate] * (-z[k2])) + ((-z[p.k2_rate]) * z[k3]));
    const double ms_k2_rate = flipped ? z[p.k2_rate] : -z[p.k2_rate];
    const double ms_k2 = flipped ? z[k2] : -z[k2];
    z[p.kcos_rate] = ((ms_k2_rate * z[p.h]) + (z[p.root_rate] * ms_k2)) +
                     ((z[p.k3_rate] * (-z[k1])) + ((-z[p.k1_rate]) * z[k3]));
    const int kc = p.kc, ks = p.kc + 1;
    z[p.angle_rate] =
        qel_divide_equation(qel, (z[kc] * z[p.ksin_rate]) - (z[p.kcos_rate] * z[ks]),
                            (z[ks] * z[ks]) + (z[kc] * z[kc]), p.angle_rate_text);
    z[p.joint_speed] = z[p.angle_rate];
}

/* The joint's own rotation and the arm's angular velocity. */
inline void arm_angular_velocity(const zvec& z, const stabilizer_side& p) {
    const int w = kChassisAngularVelocity;
    for (int i = 0; i < 3; ++i) {
        const int T = p.T + 3 * i;
        z[p.wr + i] = z[p.joint_speed] * z[p.n + i];
        z[p.wb + i] = ((z[w + 2] * z[T + 2]) + z[p.wr + i]) + ((z[T] * z[w]) + (z[w + 1] * z[T + 1]));
    }
}

/* Twist of the bar and its torque. */
enum {
    kStabilizerAngleOffset = 2571,
    kStabilizerTorqueOffset = 2572,
    kStabilizerStiffness = 2573,
    kStabilizerTwist = 25994,
    kStabilizerTorque = 26016
};
inline void stabilizer_torsion(const zvec& z, const stabilizer_side& left,
                               const stabilizer_side& right) {
    z[left.relative_angle] = z[left.phi] - z[left.phi0];
    z[right.relative_angle] = z[right.phi] - z[right.phi0];
    z[kStabilizerTwist] = z[right.relative_angle] - z[left.relative_angle];
    z[kStabilizerTorque] = z[kStabilizerTorqueOffset] -
                           (((-z[kStabilizerTwist]) - z[kStabilizerAngleOffset]) *
                            z[kStabilizerStiffness]);
}

/* ---- Acceleration-level terms ---- */

/* Component k of the chassis angular velocity in arm axes. */
inline void arm_chassis_rate(const zvec& z, const stabilizer_side& p, int k) {
    const int w = kChassisAngularVelocity, T = p.T + 3 * k;
    z[p.Wv + k] = (z[w + 2] * z[T + 2]) + ((z[T] * z[w]) + (z[w + 1] * z[T + 1]));
}
/* Component k of the relative velocity in chassis axes. */
inline void chassis_relative_velocity(const zvec& z, const stabilizer_side& p, int k) {
    z[p.Ev + k] = row_times(z, kChassisOrientation, k, p.dv);
}

}  // namespace d67
}  // namespace zolmar5

#endif
