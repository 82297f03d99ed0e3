/* Joint families of the suspension linkages' velocity kinematics in
 * derivative pieces 3, 4 and 5: rates of resolved vectors, revolute joints
 * closed by a length constraint, guarded loop determinants and the
 * linkage's spring and damper force on its stabilizer frame. The stages
 * that use them are in derivatives_rear_suspension_velocities.cpp and
 * derivatives_left_linkage_velocities.cpp. */
#ifndef ZOLMAR5_DERIVATIVES_LINKAGE_VELOCITY_FORMS_H
#define ZOLMAR5_DERIVATIVES_LINKAGE_VELOCITY_FORMS_H

#include "derivatives_rear_wheel_forms.h"

namespace zolmar5 {
namespace d35 {

/* Rate of a vector resolved in a moving frame: out = resolve2(T, v) +
 * cross(U, w), U = resolve2(T, u) stored. With a copy (the rear linkages'
 * D2 with its temporaries): the copy Vc of v is stored and used, and
 * resolve2(T, v) is kept as a further temporary V; the statements run V2,
 * V1, Vc, U1, U3, out2, U2, out1, V3, out3. */
struct resolved_rate {
    int out, T, u, v, w, U, Vc, V;
};

inline double resolved_rate_c(const zvec& z, const resolved_rate& d, int v, int c) {
    return row_dot(z, d.T, c, v) + cross_c(z, d.U, d.w, c);
}

inline void resolved_rate_with_copy(const zvec& z, const resolved_rate& d) {
    z[d.V + 1] = row_dot(z, d.T, 1, d.v);
    z[d.V] = row_dot(z, d.T, 0, d.v);
    z.copy(d.Vc, d.v, 3);
    z[d.U] = row_dot(z, d.T, 0, d.u);
    z[d.U + 2] = row_dot(z, d.T, 2, d.u);
    z[d.out + 1] = resolved_rate_c(z, d, d.Vc, 1);
    z[d.U + 1] = row_dot(z, d.T, 1, d.u);
    z[d.out] = resolved_rate_c(z, d, d.Vc, 0);
    z[d.V + 2] = row_dot(z, d.T, 2, d.v);
    z[d.out + 2] = resolved_rate_c(z, d, d.Vc, 2);
}

/* Without the copy: U3, U2, out1, U1, out2, out3. */
inline void resolved_rate_plain(const zvec& z, const resolved_rate& d) {
    z[d.U + 2] = row_dot(z, d.T, 2, d.u);
    z[d.U + 1] = row_dot(z, d.T, 1, d.u);
    z[d.out] = resolved_rate_c(z, d, d.v, 0);
    z[d.U] = row_dot(z, d.T, 0, d.u);
    z[d.out + 1] = resolved_rate_c(z, d, d.v, 1);
    z[d.out + 2] = resolved_rate_c(z, d, d.v, 2);
}

/* The angle rate of a revolute joint whose angle closes a loop by a
 * length constraint (the rear linkages' upper inner joints and the rear
 * stabilizer's revolute). Position level from earlier in the sequence: the
 * coefficients A, B, C of A cos + B sin + C = 0, K = A^2 + B^2 - C^2, its
 * floored root Q (and the named temporary Q' holding it), ksin and kcos. */
struct revolute_rate {
    int rb_rate, n, r_a, ea, r_b, A, B, C, K, Q, Qp, kcos, ksin, flag, R_rel, w_a;
    int g, dA, dC, dB, dS, dK, der_k1b, dQ, dsin, dcos, rate, rate_copy, w_rel, w_b;
    bool w_b_split; /* frame_b's angular velocity summed as (T3 w3 + w_rel) + (T1 w1 + T2 w2) */
    const char *dq_text, *rate_text;
};

inline double branch_sign(double flag) { return flag == 1.0 ? 1.0 : -1.0; }

/* J1 to J8: the rates of the coefficients and of the root. C before B
 * before A when c_first (the stabilizer's order). */
inline void revolute_coefficient_rates(qel_t* qel, const revolute_rate& j, bool c_first) {
    zvec z(qel);
    z[j.g] = dot(z, j.n, j.rb_rate);
    const auto dA = [&]() { z[j.dA] = -2.0 * (dot(z, j.r_a, j.rb_rate) - z[j.g] * z[j.ea]); };
    if (!c_first) dA();
    z[j.dC] = 2.0 * dot(z, j.rb_rate, j.r_b) - (2.0 * z[j.ea]) * z[j.g];
    {
        /* rb_rate . cross(r_a, n) */
        const int r = j.r_a, n = j.n, v = j.rb_rate;
        z[j.dB] = 2.0 * ((z[v] * (z[r + 1] * z[n + 2] - z[r + 2] * z[n + 1]) +
                          z[v + 1] * (z[r + 2] * z[n] - z[r] * z[n + 2])) +
                         z[v + 2] * (z[r] * z[n + 1] - z[r + 1] * z[n]));
    }
    if (c_first) dA();
    z[j.dS] = (2.0 * z[j.dB]) * z[j.B] + (2.0 * z[j.dA]) * z[j.A];
    z[j.dK] = z[j.dS] - (2.0 * z[j.C]) * z[j.dC];
    z[j.der_k1b] =
        func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(qel, z[j.K], 1e-12,
                                                                                z[j.dK], 0.0);
    z[j.dQ] = qel_divide_equation(qel, z[j.der_k1b], z[j.Qp] + z[j.Qp], j.dq_text);
}

/* J9 to J14: the rates of ksin and kcos, the angle rate and its copy, and
 * frame_b's relative and total angular velocity. */
inline void revolute_angle_rate(qel_t* qel, const revolute_rate& j) {
    zvec z(qel);
    const double sigma = branch_sign(z[j.flag]);
    z[j.dsin] = -(z[j.B] * z[j.dC] + z[j.C] * z[j.dB]) - sigma * (z[j.dA] * z[j.Q] + z[j.A] * z[j.dQ]);
    z[j.dcos] = -(z[j.A] * z[j.dC] + z[j.C] * z[j.dA]) + sigma * (z[j.dB] * z[j.Q] + z[j.B] * z[j.dQ]);
    z[j.rate] = qel_divide_equation(qel, z[j.dsin] * z[j.kcos] - z[j.ksin] * z[j.dcos],
                                    z[j.ksin] * z[j.ksin] + z[j.kcos] * z[j.kcos], j.rate_text);
    z[j.rate_copy] = z[j.rate];
    for (int c = 0; c < 3; ++c) {
        z[j.w_rel + c] = z[j.rate] * z[j.n + c];
        const int T = j.R_rel + 3 * c, w = j.w_a;
        if (j.w_b_split) {
            z[j.w_b + c] = (z[T + 2] * z[w + 2] + z[j.w_rel + c]) + (z[T] * z[w] + z[T + 1] * z[w + 1]);
        } else {
            z[j.w_b + c] = dot(z, T, w) + z[j.w_rel + c];
        }
    }
}

/* The guarded loop determinant of a rod joint: the rod's unit vector e in
 * world coordinates x = resolve1(S, e), aux = resolve2(T_B, x) .
 * cross(e_J, q), summed third term first as the rear linkages do, and aux2
 * kept at least 1e-10 away from zero (aux 0 and NaN give -1e-10). The rod
 * vector's components are read from e1, e2, e3 (one may be stored
 * negated: e2_sign). */
struct guarded_determinant {
    int e1, e2, e3;
    double e2_sign;
    int S, x, T_B, e_J, q, aux, aux2;
};

inline void guarded_determinant_rear(const zvec& z, const guarded_determinant& g) {
    for (int c = 0; c < 3; ++c) {
        z[g.x + c] = (z[g.S + c] * z[g.e1] + z[g.S + 3 + c] * (g.e2_sign * z[g.e2])) +
                     z[g.S + 6 + c] * z[g.e3];
    }
    const int e = g.e_J, q = g.q;
    const double m1 = z[e + 1] * z[q + 2] - z[e + 2] * z[q + 1];
    const double m2 = z[e + 2] * z[q] - z[e] * z[q + 2];
    const double m3 = z[e] * z[q + 1] - z[e + 1] * z[q];
    z[g.aux] = (row_dot(z, g.T_B, 2, g.x) * m3 + m1 * row_dot(z, g.T_B, 0, g.x)) +
               row_dot(z, g.T_B, 1, g.x) * m2;
    z[g.aux2] = away_from_zero(z[g.aux], 1e-10);
}

}  // namespace d35
}  // namespace zolmar5

#endif
