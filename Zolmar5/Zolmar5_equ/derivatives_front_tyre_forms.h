/* Tyre of a front wheel: vertical load with the hub velocity it needs,
 * slips and relaxation lengths with the low-speed damping, Magic Formula
 * forces, tyre moments with the lateral deflection rate, and the
 * resolution of forces and moments at the hub with the wheel body's
 * rows, angular velocity and zero rates.
 *
 * Written once for both front wheels. A right wheel sees its lateral
 * inputs mirrored: with the side sign s (+1 left, -1 right) the lateral
 * equations take s * gamma, s * summary_alpha, s * summary_vW_y and
 * s * f_y, and store the lateral force, the overturning moment and the
 * aligning torque mirrored back, as negations written into the
 * statements and their message texts. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_TYRE_FORMS_H
#define ZOLMAR5_DERIVATIVES_FRONT_TYRE_FORMS_H

#include "derivatives_front_wheel_contact_forms.h"

namespace zolmar5 {
namespace d67 {

/* ---- Vertical load ---- */

struct vertical_load_indexes {
    int rho_transition, CZ, DZ, rho_rate_slope, rho_rate_limit, Fz0prime, gamma_limit;
    int rho_Fz0, R0, BREFF, DREFF, FREFF;
    int chain_offset[7];               /* r1 .. r7 */
    int bearing_rotation, mount_rotation;
    double toe_camber[8];              /* c11 c12 c21 c22 c23 c31 c32 c33 */
    int rho, w_A, R_A, v_start, R_B;
    int hub_row1, hub_row2, hub_row3;  /* spin axis eC_y, hub axes 2 and 3 */
    int eW1_0_z, rW1_0;
    int ratio_stiffness, cz_effective, fz_spring, ratio_damping, dz_effective;
    int cross[7];
    int chain[6][3];                   /* velocity after stages 1 .. 6, per component */
    int w_A_copy1, w_A_copy2, w_B, w_C, w_D, hub_velocity, w_hub_local, w_hub;
    int rho_rate_raw, rho_rate, fz_damper, fz_total, Fz, dfz, gamma_raw, gamma, rho_d, Re;
};

struct vertical_load_texts {
    const char* rho_ratio;
    const char* dfz;
    const char* gamma;
    const char* rho_d;
    const char* Re;
};

/* ---- Slips ---- */

struct slip_indexes {
    int FNOMIN, LFZ0, PKX1, PKX2, PKX3, LKX, PTX1, PTX2, PTX3, LSGKP, Vlow, kVlow0;
    int PTY1, PTY2, LSGAL, LGAY, PKY1, PKY2, PKY3, LKY;
    int eW1_0_x, eW1_0_y, spin_rate, u, v;
    int Kx, sigma_kappa, contact_velocity, vW_x, vx_ratio_low, kVlow, w, Vsx, kappa;
    int sigma_alpha, vW_y, gammaY, Ky, alpha;
};

struct slip_texts {
    const char* Kx;
    const char* sigma_kappa_exp;
    const char* sigma_kappa_radius;
    const char* vx_ratio_low;
    const char* kappa_deflection;
    const char* kappa_damping;
    const char* sigma_alpha_division;
    const char* sigma_alpha_atan;
    const char* sigma_alpha_sine;
    const char* Ky_division;
    const char* Ky_atan;
    const char* Ky_sine;
    const char* alpha_deflection;
    const char* alpha_damping;
    const char* alpha;
};

/* ---- Forces ---- */

struct force_indexes {
    int LGAX, PDX1, PDX2, PDX3, LMUX, Cx, PHX1, PHX2, LHX, PEX1, PEX2, PEX3, PEX4, LEX;
    int PVX1, PVX2, LVX, RBX1, RBX2, LXAL, RCX1, REX1, REX2, RHX1;
    int PDY1, PDY2, PDY3, LMUY, Cy, PHY1, PHY2, PHY3, LHY, PEY1, PEY2, PEY3, PEY4, LEY;
    int PVY1, PVY2, PVY3, PVY4, LVY, RBY1, RBY2, RBY3, LYKA, RCY1, REY1, REY2, RHY1, RHY2;
    int RVY1, RVY2, RVY3, RVY4, RVY5, RVY6, LVYKA, mu_default, road_u, road_v;
    double wheel_number;
    int gammaX, friction, mux, Dx, DxCx, Bx, SHx, kappax, Ex, SVx, Fx0, Bxalpha, alphas, Exalpha;
    int Gxalpha, Fx, muy, Dy, DyCy, By, SHy, alphay, Ey, SVy, Fy0, Bykappa, SHykappa, kappas;
    int Eykappa, Gykappa, DVykappa, SVykappa, fy;
};

/* The three checked calls of one Magic Formula curve, in call order. */
struct curve_texts {
    const char* inner;
    const char* outer;
    const char* trig;
};

struct force_texts {
    const char* Bx;
    curve_texts Fx0;
    const char* Bxalpha_atan;
    const char* Bxalpha_cos;
    curve_texts Gxalpha_denominator, Gxalpha_numerator;
    const char* Gxalpha;
    const char* By;
    curve_texts Fy0;
    const char* Bykappa_atan;
    const char* Bykappa_cos;
    curve_texts Gykappa_denominator, Gykappa_numerator;
    const char* Gykappa;
    const char* DVykappa_atan;
    const char* DVykappa_cos;
    const char* SVykappa_atan;
    const char* SVykappa_sin;
};

/* ---- Moments ---- */

struct moment_indexes {
    int LTR, LRES, LGAZ, LMX, LVMX, LS, QBZ1, QBZ2, QBZ3, QBZ4, QBZ5, QBZ9, QBZ10, QCZ1;
    int QDZ1, QDZ2, QDZ3, QDZ4, QDZ6, QDZ7, QDZ8, QDZ9, QEZ1, QEZ2, QEZ3, QEZ4, QEZ5;
    int QHZ1, QHZ2, QHZ3, QHZ4, SSZ1, SSZ2, SSZ3, SSZ4, QSX1, QSX2, QSX3, QSY3, QSY4;
    int LONGVL, MBELT, cgyr;
    int Mx, vx_by_R0, My, gammaz, Dt, Bt, SHt, alphat, alphateq, Et, cos_alpha, trail, FyPrime;
    int Dr, Br, Ky_ratio, SHf, alphar, alphareq, cos_Br_alphar, Mzr, lever, MzTyre, Vr;
    int dv_relax, alpha_slide, slide_excess, slide_blend, vx_ratio_low, low_speed_blend;
    int outward_rate, outward_blend, roll_ratio_low, standstill_blend, v_rate, Mgyr, Mz;
};

struct moment_texts {
    const char* Mx;
    const char* vx_by_R0;
    const char* My_linear;
    const char* My_factor;
    const char* Dt;
    const char* Bt;
    const char* tan_alphat;
    const char* Kx_by_Ky;
    const char* alphateq_root;
    const char* alphateq_atan;
    const char* Et_atan;
    const char* cos_alpha;
    curve_texts trail;
    const char* Br;
    const char* SHf;
    const char* tan_alphar;
    const char* alphareq_root;
    const char* alphareq_atan;
    const char* cos_Br_alphar_atan;
    const char* cos_Br_alphar;
    const char* lever;
    const char* dv_relax;
    const char* alpha_slide_Kx;
    const char* alpha_slide_Ky;
    const char* vx_ratio_low;
    const char* roll_ratio_low;
};

/* ---- Hub resolution and wheel body ---- */

struct hub_indexes {
    int TW1, rW1_0_copy, angle_neg_sin, angle_cos, rCM;
    int Q;                    /* H . TW1^T, row-major; Q[3][1] comes with the contact point */
    int force, contact;       /* contact: components 1 and 3 here, 2 with the contact point */
    int torque, revolute_22, w_WB, w_WB_x_rCM, R_WB;
    int torque_balance_zero;
    int rate_zeros[7];        /* triples: the wheel body's, then those of cross2 .. cross7 */
};

struct tyre_wheel {
    int side;
    vertical_load_indexes vertical;
    slip_indexes slip;
    force_indexes force;
    moment_indexes moment;
    hub_indexes hub;
    vertical_load_texts vertical_text;
    slip_texts slip_text;
    force_texts force_text;
    moment_texts moment_text;
};

/* The friction lookup's five empty patch arrays. */
struct friction_records {
    empty_record mu, x_min, x_max, y_min, y_max;

    void prepare() {
        mu.prepare(1, 0);
        x_min.prepare(1, 0);
        x_max.prepare(1, 0);
        y_min.prepare(1, 0);
        y_max.prepare(1, 0);
    }
};

/* x, or its negation on a right wheel. */
inline double sided(const tyre_wheel& t, double x) { return t.side > 0 ? x : -x; }

/* ====================================================================
 * Vertical load
 * ==================================================================== */

/* Component k of R^T c, R stored row-major from z[R]. */
inline double transposed(const zvec& z, int R, int c, int k) {
    return (z[R + k] * z[c] + z[R + 3 + k] * z[c + 1]) + z[R + 6 + k] * z[c + 2];
}

/* The same with the three rows at separate places. */
inline double transposed_rows(const zvec& z, int r1, int r2, int r3, int c, int k) {
    return (z[r1 + k] * z[c] + z[r2 + k] * z[c + 1]) + z[r3 + k] * z[c + 2];
}

inline void offset_cross(const zvec& z, int w, int r, int c) {
    for (int k = 0; k < 3; ++k) z[c + k] = cross_component(z, w, r, k);
}

/* Component k of the velocities along the carrier chain to the hub:
 * stages 1 to 6 add the carrier offsets, stage 7 takes the hub offset
 * away. */
inline void chain_velocities(const zvec& z, const vertical_load_indexes& v, int k) {
    const int R[6] = {v.R_A, v.R_A, v.R_A, v.R_B, v.R_B, v.R_B};
    int prev = v.v_start + k;
    for (int s = 0; s < 6; ++s) {
        z[v.chain[s][k]] = z[prev] + transposed(z, R[s], v.cross[s], k);
        prev = v.chain[s][k];
    }
    z[v.hub_velocity + k] =
        z[prev] - transposed_rows(z, v.hub_row1, v.hub_row2, v.hub_row3, v.cross[6], k);
}

/* Component k of the hub's angular velocity in world axes, from its hub
 * components in the axis order x, y (spin), z. */
inline void hub_angular_velocity(const zvec& z, const vertical_load_indexes& v, int k) {
    const int l = v.w_hub_local;
    z[v.w_hub + k] = (z[v.hub_row3 + k] * z[l] + z[v.hub_row1 + k] * z[l + 1]) +
                     z[v.hub_row2 + k] * z[l + 2];
}

/* Statements 1 to 12 of the vertical load: stiffness and damping faded in
 * over the transition, the hub's velocity along the carrier chain, the
 * deflection rate, the load, its relative change and the inclination. */
inline void vertical_load(qel_t* qel, const zvec& z, const tyre_wheel& t) {
    const vertical_load_indexes& v = t.vertical;
    const vertical_load_texts& x = t.vertical_text;
    z[v.ratio_stiffness] = qel_divide_equation(qel, z[v.rho], z[v.rho_transition], x.rho_ratio);
    z[v.cz_effective] = step_up(z[v.ratio_stiffness]) * z[v.CZ];
    z[v.fz_spring] = z[v.rho] * z[v.cz_effective];
    z[v.ratio_damping] = qel_divide_equation(qel, z[v.rho], z[v.rho_transition], x.rho_ratio);
    z[v.dz_effective] = step_up(z[v.ratio_damping]) * z[v.DZ];

    /* Carrier chain, first components; the angular velocity passes the
     * static toe and camber, the bearing and the mount on the way. */
    const int* r = v.chain_offset;
    offset_cross(z, v.w_A, r[0], v.cross[0]);
    z[v.chain[0][0]] = z[v.v_start] + transposed(z, v.R_A, v.cross[0], 0);
    offset_cross(z, v.w_A, r[1], v.cross[1]);
    z[v.chain[1][0]] = z[v.chain[0][0]] + transposed(z, v.R_A, v.cross[1], 0);
    z[v.w_A_copy1 + 1] = z[v.w_A + 1];
    z[v.w_A_copy1 + 2] = z[v.w_A + 2];
    z[v.cross[2]] = cross_component(z, v.w_A_copy1, r[2], 0);
    z[v.w_A_copy1] = z[v.w_A];
    z[v.cross[2] + 1] = cross_component(z, v.w_A_copy1, r[2], 1);
    z[v.cross[2] + 2] = cross_component(z, v.w_A_copy1, r[2], 2);
    z[v.chain[2][0]] = z[v.chain[1][0]] + transposed(z, v.R_A, v.cross[2], 0);
    for (int k = 0; k < 3; ++k) z[v.w_A_copy2 + k] = z[v.w_A_copy1 + k];
    {
        const double* c = v.toe_camber;
        const int a = v.w_A_copy2, b = v.w_B;
        z[b + 1] = c[4] * z[a + 2] + (z[a] * c[2] + c[3] * z[a + 1]);
        z[b + 2] = c[7] * z[a + 2] + (z[a] * c[5] + c[6] * z[a + 1]);
        z[b] = c[1] * z[a + 1] + z[a] * c[0];
    }
    for (int s = 3; s < 6; ++s) {
        offset_cross(z, v.w_B, r[s], v.cross[s]);
        z[v.chain[s][0]] = z[v.chain[s - 1][0]] + transposed(z, v.R_B, v.cross[s], 0);
    }
    {
        const int P = v.bearing_rotation, b = v.w_B;
        for (int i = 0; i < 3; ++i) {
            z[v.w_C + i] = z[P + 3 * i + 2] * z[b + 2] +
                           (z[P + 3 * i] * z[b] + z[b + 1] * z[P + 3 * i + 1]);
        }
        const int order[3] = {1, 2, 0};
        for (int j : order) z[v.w_D + j] = transposed(z, v.mount_rotation, v.w_C, j);
    }
    offset_cross(z, v.w_D, r[6], v.cross[6]);
    z[v.hub_velocity] =
        z[v.chain[5][0]] - transposed_rows(z, v.hub_row1, v.hub_row2, v.hub_row3, v.cross[6], 0);
    z[v.w_hub_local] = z[v.w_D + 2];
    z[v.w_hub_local + 1] = z[v.w_D];
    z[v.w_hub_local + 2] = z[v.w_D + 1];
    hub_angular_velocity(z, v, 1);
    hub_angular_velocity(z, v, 2);
    chain_velocities(z, v, 1);
    hub_angular_velocity(z, v, 0);
    chain_velocities(z, v, 2);

    /* Deflection rate: the contact point's approach to the road along
     * the normal, soft-limited. */
    {
        const int N = v.eW1_0_z, h = v.hub_velocity, o = v.w_hub, c = v.rW1_0;
        z[v.rho_rate_raw] =
            -((z[N] * (z[h] + (z[o + 1] * z[c + 2] - z[o + 2] * z[c + 1])) +
               z[N + 1] * (z[h + 1] + (z[o + 2] * z[c] - z[o] * z[c + 2]))) +
              z[N + 2] * (z[h + 2] + (z[o] * z[c + 1] - z[o + 1] * z[c])));
    }
    z[v.rho_rate] = rate_soft_limit(z[v.rho_rate_raw], z[v.rho_rate_limit], z[v.rho_rate_slope]);
    z[v.fz_damper] = z[v.rho_rate] * z[v.dz_effective];
    z[v.fz_total] = z[v.fz_damper] + z[v.fz_spring];
    z[v.Fz] = qel_max(z[v.fz_total], 0.0);
    z[v.dfz] = qel_divide_equation(qel, z[v.Fz] - z[v.Fz0prime], z[v.Fz0prime], x.dfz);
    {
        const int N = v.eW1_0_z, e = v.hub_row1;
        const double d = z[N + 2] * z[e + 2] + (z[N] * z[e] + z[e + 1] * z[N + 1]);
        z[v.gamma_raw] = -qel_asin_equation(qel, qel_max(-1.0, qel_min(1.0, d)), x.gamma);
    }
    z[v.gamma] = qel_min(z[v.gamma_limit], qel_max(-z[v.gamma_limit], z[v.gamma_raw]));
}

/* ====================================================================
 * Slips, forces, moments and hub resolution
 * ==================================================================== */

/* trig(C atan(B x - E (B x - atan(B x)))), the three checked calls in the
 * order inner arctangent, outer arctangent, trig. */
inline double magic_curve(qel_t* qel, double B, double x, double E, double C, bool sine,
                          const curve_texts& t) {
    const double inner = qel_atan_equation(qel, B * x, t.inner);
    const double outer = qel_atan_equation(qel, B * x - E * (B * x - inner), t.outer);
    return sine ? qel_sin_equation(qel, C * outer, t.trig) : qel_cos_equation(qel, C * outer, t.trig);
}

/* A combined-slip weighting: numerator curve over the denominator curve
 * floored at 0.001, the denominator evaluated first. */
inline double weighting(qel_t* qel, double B, double x_denominator, double x_numerator, double E,
                        double C, const curve_texts& denominator, const curve_texts& numerator,
                        const char* text) {
    const double d = magic_curve(qel, B, x_denominator, E, C, false, denominator);
    const double n = magic_curve(qel, B, x_numerator, E, C, false, numerator);
    return qel_divide_equation(qel, n, qel_max(0.001, d), text);
}

/* sign(a) atan(sqrt((kappa kappa) (q q) + tan(a) tan(a))) with
 * q = Kx / max(|Ky|, 0.001): both tangents, both quotients, the root,
 * the arctangent. */
inline double equivalent_angle(qel_t* qel, const zvec& z, const tyre_wheel& t, int angle,
                               const char* tan_text, const char* root_text,
                               const char* atan_text) {
    const slip_indexes& s = t.slip;
    const double t1 = qel_tan_equation(qel, z[angle], tan_text);
    const double t2 = qel_tan_equation(qel, z[angle], tan_text);
    const double q1 =
        qel_divide_equation(qel, z[s.Kx], qel_max(qel_abs(z[s.Ky]), 0.001), t.moment_text.Kx_by_Ky);
    const double q2 =
        qel_divide_equation(qel, z[s.Kx], qel_max(qel_abs(z[s.Ky]), 0.001), t.moment_text.Kx_by_Ky);
    const double root =
        qel_sqrt_equation(qel, (z[s.kappa] * z[s.kappa]) * (q1 * q2) + t1 * t2, root_text);
    const double a = qel_atan_equation(qel, root, atan_text);
    return qel_sign(z[angle]) * a;
}

/* Entry Q[j][i] (0-based) of the rotation from W1 to the hub axes:
 * hub axis j . row i of TW1, the hub axes x, y (spin), z. */
inline void hub_rotation_entry(const zvec& z, const tyre_wheel& t, int j, int i) {
    const int H[3] = {t.vertical.hub_row3, t.vertical.hub_row1, t.vertical.hub_row2};
    z[t.hub.Q + 3 * j + i] = dot(z, H[j], t.hub.TW1 + 3 * i);
}

/* Component j of the tyre force in hub axes. */
inline void hub_force(const zvec& z, const tyre_wheel& t, int j) {
    const int Q = t.hub.Q + 3 * j;
    z[t.hub.force + j] = (z[Q] * z[t.force.Fx] + z[Q + 1] * z[t.force.fy]) +
                         z[Q + 2] * z[t.vertical.Fz];
}

/* Component j (0 or 2) of the contact point in hub axes. */
inline void hub_contact(const zvec& z, const tyre_wheel& t, int j) {
    const int H[3] = {t.vertical.hub_row3, t.vertical.hub_row1, t.vertical.hub_row2};
    z[t.hub.contact + j] = dot(z, H[j], t.hub.rW1_0_copy);
}

/* Component j of the hub torque: the tyre moments plus the moment of the
 * tyre force about the hub origin. */
inline void hub_torque(const zvec& z, const tyre_wheel& t, int j) {
    const int Q = t.hub.Q + 3 * j, r = t.hub.contact, f = t.hub.force;
    const moment_indexes& m = t.moment;
    const int a = (j + 1) % 3, b = (j + 2) % 3;
    const double arm = z[r + a] * z[f + b] + (-z[r + b]) * z[f + a];
    z[t.hub.torque + j] = (z[Q + 1] * z[m.My] + z[Q + 2] * z[m.Mz]) + (arm + z[Q] * z[m.Mx]);
}

/* The tyre's slips, forces and moments, interleaved with their resolution
 * at the hub, then the wheel body's angular velocity, rows and zero
 * rates. The hub torque about the spin axis follows separately. */
inline void tyre_forces_and_moments(qel_t* qel, const zvec& z, const tyre_wheel& t,
                                    friction_records& f) {
    const vertical_load_indexes& v = t.vertical;
    const slip_indexes& s = t.slip;
    const force_indexes& p = t.force;
    const moment_indexes& m = t.moment;
    const hub_indexes& hb = t.hub;
    const vertical_load_texts& vx = t.vertical_text;
    const slip_texts& sx = t.slip_text;
    const force_texts& px = t.force_text;
    const moment_texts& mx = t.moment_text;

    /* Inclination, road friction, longitudinal friction and peak */
    z[p.gammaX] = z[p.LGAX] * sided(t, z[v.gamma]);
    {
        qel_array_t* mu = f.mu.shape(0);
        qel_array_t* x_min = f.x_min.shape(0);
        qel_array_t* x_max = f.x_max.shape(0);
        qel_array_t* y_min = f.y_min.shape(0);
        qel_array_t* y_max = f.y_max.shape(0);
        z[p.friction] = func_Zolmar5_ground_mu_exp91(qel, z[p.road_u], z[p.road_v], p.wheel_number,
                                                     z[p.mu_default], mu, x_min, x_max, y_min,
                                                     y_max, 0.04);
    }
    z[p.mux] = (((1.0 - (z[p.gammaX] * z[p.gammaX]) * z[p.PDX3]) *
                 (z[p.PDX1] + z[v.dfz] * z[p.PDX2])) *
                z[p.LMUX]) *
               z[p.friction];
    z[p.Dx] = z[v.Fz] * z[p.mux];

    /* Longitudinal slip stiffness and stiffness factor */
    {
        const double e = qel_exp_equation(qel, z[v.dfz] * z[s.PKX3], sx.Kx);
        z[s.Kx] = (e * (z[v.Fz] * (z[v.dfz] * z[s.PKX2] + z[s.PKX1]))) * z[s.LKX];
    }
    z[p.DxCx] = z[p.Dx] * z[p.Cx];
    z[p.Bx] = qel_divide_equation(qel, z[s.Kx], away_from_zero(z[p.DxCx], 0.001), px.Bx);

    /* Longitudinal relaxation length, contact velocity, low-speed factor,
     * wheel spin */
    {
        const double e = qel_exp_equation(qel, (-z[s.PTX3]) * z[v.dfz], sx.sigma_kappa_exp);
        const double ratio = qel_divide_equation(qel, z[v.R0], z[s.FNOMIN], sx.sigma_kappa_radius);
        z[s.sigma_kappa] = qel_max(
            0.1, (ratio * ((z[v.Fz] * (z[v.dfz] * z[s.PTX2] + z[s.PTX1])) * e)) * z[s.LSGKP]);
    }
    {
        const int V = s.contact_velocity, N = v.eW1_0_z, h = v.hub_velocity, o = v.w_hub,
                  c = v.rW1_0;
        const double rate = z[v.rho_rate];
        z[V] = (z[N] * rate + z[c + 1] * (-z[o + 2])) + (z[h] + z[c + 2] * z[o + 1]);
        z[V + 1] = (z[N + 1] * rate + z[c + 2] * (-z[o])) + (z[h + 1] + z[c] * z[o + 2]);
        z[V + 2] = (z[N + 2] * rate + z[c] * (-z[o + 1])) + (z[h + 2] + z[c + 1] * z[o]);
        const int x = s.eW1_0_x;
        z[s.vW_x] = z[V + 2] * z[x + 2] + (z[x] * z[V] + z[V + 1] * z[x + 1]);
    }
    z[s.vx_ratio_low] = qel_divide_equation(qel, qel_abs(z[s.vW_x]), z[s.Vlow], sx.vx_ratio_low);
    z[s.kVlow] = step_down(z[s.vx_ratio_low]) * z[s.kVlow0];
    z[s.w] = z[v.w_C] + z[s.spin_rate];

    /* Effective rolling radius */
    z[v.rho_d] = qel_divide_equation(qel, z[v.rho], z[v.rho_Fz0], vx.rho_d);
    {
        const double a = qel_atan_equation(qel, z[v.rho_d] * z[v.BREFF], vx.Re);
        z[v.Re] = (z[v.rho_d] * z[v.FREFF] + z[v.DREFF] * a) * (-z[v.rho_Fz0]) + z[v.R0];
    }

    /* Longitudinal slip */
    z[s.Vsx] = (-z[s.w]) * z[v.Re] + z[s.vW_x];
    {
        const double deflection = qel_divide_equation(qel, z[s.u], z[s.sigma_kappa], sx.kappa_deflection);
        const double damping = qel_divide_equation(qel, z[s.Vsx] * z[s.kVlow],
                                                   qel_max(qel_abs(z[s.Kx]), 1.0), sx.kappa_damping);
        z[s.kappa] = deflection - damping;
    }

    /* Pure longitudinal force */
    z[p.SHx] = (z[v.dfz] * z[p.PHX2] + z[p.PHX1]) * z[p.LHX];
    z[p.kappax] = z[p.SHx] + z[s.kappa];
    z[p.Ex] = qel_min(((1.0 - qel_sign(z[p.kappax]) * z[p.PEX4]) *
                       ((z[p.PEX1] + z[v.dfz] * z[p.PEX2]) + (z[v.dfz] * z[v.dfz]) * z[p.PEX3])) *
                          z[p.LEX],
                      1.0);
    z[p.SVx] =
        ((((z[v.dfz] * z[p.PVX2] + z[p.PVX1]) * z[v.Fz]) * z[p.LVX]) * z[p.LMUX]) * z[p.friction];
    z[p.Fx0] = magic_curve(qel, z[p.Bx], z[p.kappax], z[p.Ex], z[p.Cx], true, px.Fx0) * z[p.Dx] +
               z[p.SVx];
    {
        const double a = qel_atan_equation(qel, z[s.kappa] * z[p.RBX2], px.Bxalpha_atan);
        z[p.Bxalpha] = (qel_cos_equation(qel, a, px.Bxalpha_cos) * z[p.RBX1]) * z[p.LXAL];
    }

    /* Lateral relaxation length, lateral velocity, inclination, cornering
     * stiffness, slip angle */
    {
        const double q = qel_divide_equation(
            qel, qel_max(z[v.Fz], 1.0), (z[s.FNOMIN] * z[s.PTY2]) * z[s.LFZ0], sx.sigma_alpha_division);
        const double a = qel_atan_equation(qel, q, sx.sigma_alpha_atan);
        const double sn = qel_sin_equation(qel, a + a, sx.sigma_alpha_sine);
        z[s.sigma_alpha] = qel_max(
            0.1, ((((1.0 - qel_abs(sided(t, z[v.gamma])) * z[s.PKY3]) * (z[s.PTY1] * sn)) *
                   z[v.R0]) *
                  z[s.LFZ0]) *
                     z[s.LSGAL]);
    }
    {
        const int V = s.contact_velocity, y = s.eW1_0_y;
        z[s.vW_y] = z[V + 2] * z[y + 2] + (z[y] * z[V] + z[V + 1] * z[y + 1]);
    }
    z[s.gammaY] = z[s.LGAY] * sided(t, z[v.gamma]);
    {
        const double q = qel_divide_equation(qel, z[v.Fz], (z[s.FNOMIN] * z[s.PKY2]) * z[s.LFZ0],
                                             sx.Ky_division);
        const double a = qel_atan_equation(qel, q, sx.Ky_atan);
        const double sn = qel_sin_equation(qel, a + a, sx.Ky_sine);
        z[s.Ky] = (((1.0 - qel_abs(z[s.gammaY]) * z[s.PKY3]) * ((z[s.PKY1] * z[s.FNOMIN]) * sn)) *
                   z[s.LFZ0]) *
                  z[s.LKY];
    }
    {
        const double deflection =
            qel_divide_equation(qel, z[s.v], z[s.sigma_alpha], sx.alpha_deflection);
        const double damping = qel_divide_equation(qel, sided(t, z[s.vW_y]) * z[s.kVlow],
                                                   qel_max(qel_abs(z[s.Ky]), 1.0), sx.alpha_damping);
        z[s.alpha] = sided(t, qel_atan_equation(qel, deflection + damping, sx.alpha));
    }

    /* Combined-slip longitudinal force */
    z[p.alphas] = z[p.RHX1] + sided(t, z[s.alpha]);
    z[p.Exalpha] = z[v.dfz] * z[p.REX2] + z[p.REX1];
    z[p.Gxalpha] = weighting(qel, z[p.Bxalpha], z[p.RHX1], z[p.alphas], z[p.Exalpha], z[p.RCX1],
                             px.Gxalpha_denominator, px.Gxalpha_numerator, px.Gxalpha);
    z[p.Fx] = z[p.Gxalpha] * z[p.Fx0];
    hub_rotation_entry(z, t, 2, 1);

    /* Lateral force, pure and combined */
    z[p.muy] = (((1.0 - (z[s.gammaY] * z[s.gammaY]) * z[p.PDY3]) *
                 (z[p.PDY1] + z[v.dfz] * z[p.PDY2])) *
                z[p.LMUY]) *
               z[p.friction];
    z[p.Dy] = z[v.Fz] * z[p.muy];
    z[p.DyCy] = z[p.Dy] * z[p.Cy];
    z[p.By] = qel_divide_equation(qel, z[s.Ky], away_from_zero(z[p.DyCy], 0.001), px.By);
    z[p.SHy] = z[s.gammaY] * z[p.PHY3] + z[p.LHY] * (z[v.dfz] * z[p.PHY2] + z[p.PHY1]);
    z[p.alphay] = z[p.SHy] + sided(t, z[s.alpha]);
    z[p.Ey] = qel_min(((1.0 - qel_sign(z[p.alphay]) * (z[p.PEY3] + z[s.gammaY] * z[p.PEY4])) *
                       (z[p.PEY1] + z[v.dfz] * z[p.PEY2])) *
                          z[p.LEY],
                      1.0);
    z[p.SVy] = ((((z[v.dfz] * z[p.PVY4] + z[p.PVY3]) * z[s.gammaY] +
                  z[p.LVY] * (z[v.dfz] * z[p.PVY2] + z[p.PVY1])) *
                 z[v.Fz]) *
                z[p.LMUY]) *
               z[p.friction];
    z[p.Fy0] = magic_curve(qel, z[p.By], z[p.alphay], z[p.Ey], z[p.Cy], true, px.Fy0) * z[p.Dy] +
               z[p.SVy];
    {
        const double a = qel_atan_equation(qel, (sided(t, z[s.alpha]) - z[p.RBY3]) * z[p.RBY2],
                                           px.Bykappa_atan);
        z[p.Bykappa] = (qel_cos_equation(qel, a, px.Bykappa_cos) * z[p.RBY1]) * z[p.LYKA];
    }
    z[p.SHykappa] = z[v.dfz] * z[p.RHY2] + z[p.RHY1];
    z[p.kappas] = z[p.SHykappa] + z[s.kappa];
    z[p.Eykappa] = z[v.dfz] * z[p.REY2] + z[p.REY1];
    z[p.Gykappa] = weighting(qel, z[p.Bykappa], z[p.SHykappa], z[p.kappas], z[p.Eykappa],
                             z[p.RCY1], px.Gykappa_denominator, px.Gykappa_numerator, px.Gykappa);
    {
        const double a =
            qel_atan_equation(qel, sided(t, z[s.alpha]) * z[p.RVY4], px.DVykappa_atan);
        const double c = qel_cos_equation(qel, a, px.DVykappa_cos);
        z[p.DVykappa] = c * ((z[p.muy] * z[v.Fz]) * (sided(t, z[v.gamma]) * z[p.RVY3] +
                                                      (z[p.RVY1] + z[v.dfz] * z[p.RVY2])));
    }
    {
        const double a = qel_atan_equation(qel, z[s.kappa] * z[p.RVY6], px.SVykappa_atan);
        z[p.SVykappa] =
            (qel_sin_equation(qel, a * z[p.RVY5], px.SVykappa_sin) * z[p.DVykappa]) * z[p.LVYKA];
    }
    if (t.side > 0) {
        z[p.fy] = z[p.Gykappa] * z[p.Fy0] + z[p.SVykappa];
    } else {
        z[p.fy] = (-z[p.Fy0] * z[p.Gykappa]) - z[p.SVykappa];
    }

    /* Hub rows of the force resolution */
    hub_rotation_entry(z, t, 2, 2);
    hub_force(z, t, 2);
    hub_contact(z, t, 2);
    hub_rotation_entry(z, t, 1, 0);
    hub_rotation_entry(z, t, 1, 1);
    hub_rotation_entry(z, t, 1, 2);
    hub_force(z, t, 1);
    hub_rotation_entry(z, t, 0, 0);

    /* Overturning moment */
    {
        const double q = qel_divide_equation(qel, sided(t, z[p.fy]) * z[m.QSX3], z[s.FNOMIN], mx.Mx);
        z[m.Mx] = (sided(t, z[v.R0]) * z[v.Fz]) *
                  ((q - z[m.QSX2] * sided(t, z[v.gamma])) * z[m.LMX] + z[m.QSX1] * z[m.LVMX]);
    }
    hub_rotation_entry(z, t, 0, 1);

    /* Rolling-resistance moment */
    z[m.vx_by_R0] = qel_divide_equation(qel, z[s.vW_x], z[v.R0], mx.vx_by_R0);
    {
        const double linear =
            qel_divide_equation(qel, z[m.QSY3] * z[s.vW_x], z[m.LONGVL], mx.My_linear);
        const double d1 = qel_divide_equation(qel, z[s.vW_x], z[m.LONGVL], mx.My_factor);
        const double d2 = qel_divide_equation(qel, z[s.vW_x], z[m.LONGVL], mx.My_factor);
        const double d3 = qel_divide_equation(qel, z[s.vW_x], z[m.LONGVL], mx.My_factor);
        const double d4 = qel_divide_equation(qel, z[s.vW_x], z[m.LONGVL], mx.My_factor);
        const double x = z[m.vx_by_R0];
        const double blend =
            x < -1.0 ? -0.01
                     : (x > 1.0 ? 0.01 : 0.01 * (((1.0 + x) * (1.0 + x)) * (2.0 - x) / 2.0 - 1.0));
        z[m.My] = ((-z[v.R0]) * z[v.Fz]) *
                  ((blend + linear) +
                   (((d1 * d2) * d3) * d4) * (smooth_sign(z[s.vW_x]) * z[m.QSY4]));
    }
    hub_rotation_entry(z, t, 0, 2);

    /* Aligning torque: pneumatic trail */
    z[m.gammaz] = z[m.LGAZ] * sided(t, z[v.gamma]);
    {
        const double ratio = qel_divide_equation(qel, z[v.R0], z[s.FNOMIN], mx.Dt);
        const double g = z[m.gammaz];
        z[m.Dt] = (ratio * ((z[v.Fz] * (z[v.dfz] * z[m.QDZ2] + z[m.QDZ1])) *
                            ((g * g) * z[m.QDZ4] + (1.0 + g * z[m.QDZ3])))) *
                  z[m.LTR];
    }
    {
        const double g = z[m.gammaz];
        z[m.Bt] = qel_divide_equation(
            qel,
            ((qel_abs(g) * z[m.QBZ5] + (g * z[m.QBZ4] + 1.0)) *
             ((z[m.QBZ1] + z[v.dfz] * z[m.QBZ2]) + (z[v.dfz] * z[v.dfz]) * z[m.QBZ3])) *
                z[s.LKY],
            z[p.LMUY] * z[p.friction], mx.Bt);
    }
    z[m.SHt] = (z[v.dfz] * z[m.QHZ4] + z[m.QHZ3]) * z[m.gammaz] +
               (z[m.QHZ1] + z[v.dfz] * z[m.QHZ2]);
    z[m.alphat] = z[m.SHt] + sided(t, z[s.alpha]);
    z[m.alphateq] =
        equivalent_angle(qel, z, t, m.alphat, mx.tan_alphat, mx.alphateq_root, mx.alphateq_atan);
    {
        const double a = qel_atan_equation(qel, (z[m.QCZ1] * z[m.Bt]) * z[m.alphat], mx.Et_atan);
        z[m.Et] = qel_min(
            (a * ((z[m.gammaz] * z[m.QEZ5] + z[m.QEZ4]) * 0.6366197723675814) + 1.0) *
                ((z[m.QEZ1] + z[v.dfz] * z[m.QEZ2]) + (z[v.dfz] * z[v.dfz]) * z[m.QEZ3]),
            1.0);
    }
    z[m.cos_alpha] = qel_cos_equation(qel, sided(t, z[s.alpha]), mx.cos_alpha);
    {
        const double b = z[m.Bt] * z[m.alphateq];
        const double inner = qel_atan_equation(qel, b, mx.trail.inner);
        const double outer = qel_atan_equation(qel, b - (b - inner) * z[m.Et], mx.trail.outer);
        z[m.trail] = (qel_cos_equation(qel, outer * z[m.QCZ1], mx.trail.trig) * z[m.Dt]) *
                     z[m.cos_alpha];
    }
    z[m.FyPrime] = sided(t, z[p.fy]) - z[p.SVykappa];

    /* Aligning torque: residual torque and the lever of Fx */
    z[m.Dr] = (((((z[v.dfz] * z[m.QDZ9] + z[m.QDZ8]) * z[m.gammaz] +
                  z[m.LRES] * (z[v.dfz] * z[m.QDZ7] + z[m.QDZ6])) *
                 z[v.Fz]) *
                z[v.R0]) *
               z[p.LMUY]) *
              z[p.friction];
    {
        const double q = qel_divide_equation(qel, z[m.QBZ9] * z[s.LKY], z[p.LMUY] * z[p.friction],
                                             mx.Br);
        z[m.Br] = (z[p.By] * z[m.QBZ10]) * z[p.Cy] + q;
    }
    z[m.Ky_ratio] = z[s.Ky] / 0.001;
    {
        const double q =
            qel_divide_equation(qel, z[p.SVy], qel_max(qel_abs(z[s.Ky]), 0.001), mx.SHf);
        z[m.SHf] = smooth_sign(z[m.Ky_ratio]) * q + z[p.SHy];
    }
    z[m.alphar] = z[m.SHf] + sided(t, z[s.alpha]);
    z[m.alphareq] =
        equivalent_angle(qel, z, t, m.alphar, mx.tan_alphar, mx.alphareq_root, mx.alphareq_atan);
    {
        const double a =
            qel_atan_equation(qel, z[m.alphareq] * z[m.Br], mx.cos_Br_alphar_atan);
        z[m.cos_Br_alphar] = qel_cos_equation(qel, a, mx.cos_Br_alphar);
    }
    z[m.Mzr] = (z[m.cos_Br_alphar] * z[m.Dr]) * z[m.cos_alpha];
    {
        const double q = qel_divide_equation(qel, sided(t, z[p.fy]), z[s.FNOMIN], mx.lever);
        z[m.lever] = (((z[v.dfz] * z[m.SSZ4] + z[m.SSZ3]) * sided(t, z[v.gamma]) +
                       (z[m.SSZ1] + q * z[m.SSZ2])) *
                      z[v.R0]) *
                     z[m.LS];
    }
    z[m.MzTyre] = z[p.Fx] * z[m.lever] + (z[m.Mzr] - z[m.trail] * z[m.FyPrime]);

    /* Lateral deflection rate, blended at low speed and at saturation */
    z[m.Vr] = z[s.w] * z[v.Re];
    z[m.dv_relax] = sided(t, z[s.vW_y]) -
                    qel_divide_equation(qel, qel_abs(z[s.vW_x]) * z[s.v], z[s.sigma_alpha],
                                        mx.dv_relax);
    {
        const double by_Kx = qel_divide_equation(qel, qel_abs(z[p.Dy] + z[p.Dy]),
                                                 qel_max(qel_abs(z[s.Kx]), 1.0), mx.alpha_slide_Kx);
        const double by_Ky = qel_divide_equation(qel, qel_abs(z[p.Dy]),
                                                 qel_max(qel_abs(z[s.Ky]), 1.0), mx.alpha_slide_Ky);
        z[m.alpha_slide] = by_Ky + by_Kx;
    }
    z[m.slide_excess] = (qel_abs(sided(t, z[s.alpha])) - z[m.alpha_slide]) * 10.0;
    z[m.slide_blend] = step_up(z[m.slide_excess]);
    z[m.vx_ratio_low] = qel_divide_equation(qel, qel_abs(z[s.vW_x]), z[s.Vlow], mx.vx_ratio_low);
    z[m.low_speed_blend] = step_down(z[m.vx_ratio_low]);
    z[m.outward_rate] = (10.0 * z[m.dv_relax]) * z[s.v];
    z[m.outward_blend] = step_up(z[m.outward_rate]);
    z[m.roll_ratio_low] =
        qel_divide_equation(qel, qel_abs(z[s.w] * z[v.Re]), z[s.Vlow], mx.roll_ratio_low);
    z[m.standstill_blend] = step_down(z[m.roll_ratio_low]);
    z[m.v_rate] = ((-z[s.v]) * z[m.standstill_blend]) * z[m.slide_blend] +
                  z[m.dv_relax] * (1.0 - (z[m.low_speed_blend] * z[m.slide_blend]) *
                                             z[m.outward_blend]);
    z[m.Mgyr] = (((z[m.MBELT] * z[m.cgyr]) * z[m.Vr]) * z[m.v_rate]) * z[m.cos_Br_alphar];
    if (t.side > 0) {
        z[m.Mz] = z[m.Mgyr] + z[m.MzTyre];
    } else {
        z[m.Mz] = (-z[m.MzTyre]) - z[m.Mgyr];
    }

    /* Hub torque about x, the wheel body's angular velocity, the rest of
     * the force resolution and the hub torque about z */
    hub_torque(z, t, 0);
    {
        const int wl = v.w_hub_local, S = hb.angle_neg_sin, C = hb.angle_cos, w = hb.w_WB;
        z[w] = z[wl + 2] * z[S] + z[C] * z[wl];
        z[hb.revolute_22] = 1.0;
        z[w + 1] = z[wl + 1] * z[hb.revolute_22] + z[s.spin_rate];
        z[w + 2] = z[wl + 2] * z[C] + z[wl] * (-z[S]);
    }
    hub_contact(z, t, 0);
    hub_force(z, t, 0);
    hub_torque(z, t, 2);

    /* Zero rates and the wheel body's centre-of-mass term */
    {
        const int w = hb.w_WB, r = hb.rCM, c = hb.w_WB_x_rCM, zb = hb.rate_zeros[0];
        z[hb.torque_balance_zero] = 0.0;
        z[zb + 1] = 0.0;
        z[zb] = 0.0;
        z[c + 1] = (-z[w]) * z[r + 2] + z[w + 2] * z[r];
        z[c] = (-z[w + 2]) * z[r + 1] + z[w + 1] * z[r + 2];
        z[zb + 2] = 0.0;
        z[c + 2] = (-z[w + 1]) * z[r] + z[w] * z[r + 1];
        for (int n = 1; n < 7; ++n) {
            for (int k = 0; k < 3; ++k) z[hb.rate_zeros[n] + k] = 0.0;
        }
    }

    /* Wheel-body rows: the hub rows turned by the hub joint's angle */
    {
        const int R = hb.R_WB, S = hb.angle_neg_sin, C = hb.angle_cos;
        const int x = v.hub_row3, y = v.hub_row1, zr = v.hub_row2;
        z[R + 2] = z[zr + 2] * z[S] + z[C] * z[x + 2];
        z[R + 5] = z[y + 2] * z[hb.revolute_22];
        z[R + 8] = z[zr + 2] * z[C] + z[x + 2] * (-z[S]);
        z[R + 6] = z[zr] * z[C] + z[x] * (-z[S]);
        z[R + 7] = z[zr + 1] * z[C] + z[x + 1] * (-z[S]);
    }
}

/* The hub torque about the spin axis, which the derivative piece places
 * between the motor's drive and damping torques. */
inline void hub_spin_torque(const zvec& z, const tyre_wheel& t) { hub_torque(z, t, 1); }

}  // namespace d67
}  // namespace zolmar5

#endif
