/* Initialization piece 8, third stretch: the rear-right tyre's (wheel_4)
 * slip forces at the start time, with the Magic Formula's coefficient
 * names. The wheel mirrors the lateral sense: its inclination and lateral
 * velocity enter negated, its slip angle and lateral force leave negated.
 *
 * Only here: the longitudinal contact velocity and the rolling radius are
 * frozen into `vW_x_start` and `Re_start`, their quotient starts the spin
 * state, and the slip-relaxation states start at 0. Every other equation is
 * the simulation's, grouped as the wheel family groups it for all four
 * wheels. */
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "initialize_rear_right_tyre.h"
#include "initialize_rear_right_texts.h"

namespace zolmar5 {
namespace init89 {

using namespace d35;

void rear_right_slip_forces(qel_t* qel, piece8_arrays* a) {
    zvec z(qel);
    const tyre_wheel& t = kTyreWheel4;
    const longitudinal_texts& m = kLongitudinalTexts4;
    const lateral_texts& l = kLateralTexts4;
    const int mf = t.mf, wp = t.wp, ip = t.ip, fz = t.fz, dfz = t.dfz;
    constexpr int kSpinStart = 21479, kSpinState = 22008, kSpinRate = 21951;
    constexpr int kReStart = 21476, kVxStart = 21478;

    /* Inclination against the contact plane, limited. */
    z[t.inclination_raw] =
        -qel_asin_equation(qel, qel_max(-1.0, qel_min(1.0, dot(z, t.normal, t.eC_y))), m.inclination);
    {
        const double lim = z[ip + INCLINATION_LIMIT];
        z[t.inclination] = qel_min(lim, qel_max(-lim, z[t.inclination_raw]));
    }
    z[t.camber_x] = (-z[t.inclination]) * z[mf + LGAX];
    {
        /* Road friction at the contact point; the model configures no
         * friction patches, so the five patch lists are empty. */
        qel_array_t* lists[5];
        for (int k = 0; k < 5; ++k) lists[k] = bind(a, 19 + k);
        z[t.mu] = func_Zolmar5_ground_mu_exp91(qel, z[t.road_uv], z[t.road_uv + 1],
                                               t.contact_point, z[5911], lists[0], lists[1],
                                               lists[2], lists[3], lists[4], 0.04);
    }

    /* Longitudinal peak, slip stiffness, stiffness factor and relaxation
     * length. */
    z[t.mux] = (((1.0 - (z[t.camber_x] * z[t.camber_x]) * z[mf + PDX3]) *
                 (z[mf + PDX1] + z[dfz] * z[mf + PDX2])) *
                z[mf + LMUX]) *
               z[t.mu];
    z[t.Dx] = z[fz] * z[t.mux];
    {
        const double e = qel_exp_equation(qel, z[mf + PKX3] * z[dfz], m.kx_exp);
        z[t.Kx] = ((e * z[fz]) * (z[mf + PKX1] + z[dfz] * z[mf + PKX2])) * z[mf + LKX];
    }
    z[t.DxCx] = z[t.Dx] * z[wp + CX];
    z[t.Bx] = qel_divide_equation(qel, z[t.Kx], away_from_zero(z[t.DxCx], 0.001), m.bx);
    {
        const double e = qel_exp_equation(qel, (-z[mf + PTX3]) * z[dfz], m.sigk_exp);
        const double q = qel_divide_equation(qel, z[wp + R0], z[mf + FNOMIN], m.r0_fnomin);
        z[t.sigma_kappa] = longitudinal_relaxation_length(z, t, q, e);
    }

    /* Velocity of the contact point, with the limited deflection rate along
     * the normal, its longitudinal component and the low-speed factor. */
    const int n = t.normal, h = t.hub_velocity, wH = t.hub_w_world, d = t.point;
    for (int c = 0; c < 3; ++c) {
        z[t.velocity + c] = (z[h + c] + cross_c(z, wH, d, c)) + z[n + c] * z[t.rate_limited];
    }
    z[t.vx] = dot(z, t.velocity, t.dir_x);
    z[t.vx_ratio] = qel_divide_equation(qel, qel_abs(z[t.vx]), z[ip + VLOW], m.vx_ratio);
    z[t.kVlow] = smooth_step_down(z[t.vx_ratio]) * z[ip + KVLOW0];

    /* The wheel starts rolling without slip: spin = vW_x / Re, with the
     * rolling radius kept above 0.45 R0. */
    z[kVxStart] = z[t.vx];
    z[t.rho_d] = qel_divide_equation(qel, z[t.rho], z[wp + RHO_FZ0], m.rho_d);
    z[t.Re] = z[wp + R0] -
              z[wp + RHO_FZ0] *
                  (z[t.rho_d] * z[mf + FREFF] +
                   z[mf + DREFF] * qel_atan_equation(qel, z[mf + BREFF] * z[t.rho_d], m.re_atan));
    z[kReStart] = z[t.Re] > 0.45 * z[wp + R0] ? z[t.Re] : 0.96 * z[wp + R0];
    z[kSpinStart] = qel_divide_equation(qel, z[kVxStart], z[kReStart], kInitialSpin);
    z[kSpinState] = z[kSpinStart];
    z[kSpinRate] = z[kSpinState];
    z[t.w] = z[t.w3] + z[kSpinRate];
    z[t.Vsx] = z[t.vx] - z[t.w] * z[t.Re];

    /* Longitudinal slip (relaxation state at 0) and the pure longitudinal
     * force. */
    z[t.u_state] = 0.0;
    {
        const double relaxed = qel_divide_equation(qel, z[t.u_state], z[t.sigma_kappa], m.kappa_u);
        const double damped = qel_divide_equation(qel, z[t.kVlow] * z[t.Vsx],
                                                  qel_max(qel_abs(z[t.Kx]), 1.0), m.kappa_damp);
        z[t.kappa] = relaxed - damped;
    }
    z[t.SHx] = (z[mf + PHX1] + z[dfz] * z[mf + PHX2]) * z[mf + LHX];
    z[t.kappax] = z[t.SHx] + z[t.kappa];
    z[t.Ex] = qel_min(((1.0 - qel_sign(z[t.kappax]) * z[mf + PEX4]) *
                       ((z[mf + PEX1] + z[dfz] * z[mf + PEX2]) + (z[dfz] * z[dfz]) * z[mf + PEX3])) *
                          z[mf + LEX],
                      1.0);
    z[t.SVx] = ((((z[mf + PVX1] + z[dfz] * z[mf + PVX2]) * z[fz]) * z[mf + LVX]) * z[mf + LMUX]) *
               z[t.mu];
    {
        const curve_texts fx0 = {m.fx0_inner, m.fx0_outer, m.fx0_sin};
        z[t.Fx0] = z[t.Dx] * curve_sin(qel, z[t.Bx], z[t.kappax], z[t.Ex], z[wp + CX], fx0) +
                   z[t.SVx];
    }

    /* Combined-slip stiffness factor and lateral relaxation length. */
    {
        const double at = qel_atan_equation(qel, z[mf + RBX2] * z[t.kappa], m.bxa_atan);
        z[t.Bxalpha] = (qel_cos_equation(qel, at, m.bxa_cos) * z[mf + RBX1]) * z[mf + LXAL];
    }
    {
        const double q = qel_divide_equation(
            qel, qel_max(z[fz], 1.0), (z[mf + PTY2] * z[mf + FNOMIN]) * z[mf + LFZ0], m.siga_div);
        const double at = qel_atan_equation(qel, q, m.siga_atan);
        const double s = qel_sin_equation(qel, at + at, m.siga_sin);
        z[t.sigma_alpha] =
            qel_max(0.1, (((((1.0 - qel_abs(-z[t.inclination]) * z[mf + PKY3]) * z[mf + PTY1]) *
                            s) *
                           z[wp + R0]) *
                          z[mf + LFZ0]) *
                             z[mf + LSGAL]);
    }
    z[t.vy] = dot(z, t.velocity, t.dir_y);

    /* Cornering stiffness and the slip angle (relaxation state at 0). */
    z[t.camber_y] = (-z[t.inclination]) * z[mf + LGAY];
    {
        const double q = qel_divide_equation(qel, z[fz], (z[mf + PKY2] * z[mf + FNOMIN]) * z[mf + LFZ0],
                                             l.ky_div);
        const double at = qel_atan_equation(qel, q, l.ky_atan);
        const double s = qel_sin_equation(qel, at + at, l.ky_sin);
        z[t.Ky] = ((((z[mf + PKY1] * z[mf + FNOMIN]) * s) *
                    (1.0 - qel_abs(z[t.camber_y]) * z[mf + PKY3])) *
                   z[mf + LFZ0]) *
                  z[mf + LKY];
    }
    z[t.v_state] = 0.0;
    {
        const double relaxed = qel_divide_equation(qel, z[t.v_state], z[t.sigma_alpha], l.alpha_div);
        const double damped = qel_divide_equation(qel, z[t.kVlow] * (-z[t.vy]),
                                                  qel_max(qel_abs(z[t.Ky]), 1.0), l.alpha_damp);
        z[t.alpha] = -qel_atan_equation(qel, relaxed + damped, l.alpha_atan);
    }

    /* Combined-slip longitudinal force. */
    z[t.alphas] = z[mf + RHX1] + (-z[t.alpha]);
    z[t.Exalpha] = z[mf + REX1] + z[mf + REX2] * z[dfz];
    z[t.Gxalpha] = combined_weight(qel, z[t.Bxalpha], z[t.alphas], z[mf + RHX1], z[t.Exalpha],
                                   z[mf + RCX1], l.gxa_den, l.gxa_num, l.gxa_div);
    z[t.Fx] = z[t.Gxalpha] * z[t.Fx0];
    z[t.ey_t1] = dot(z, t.frame + 3, t.eC_y);

    /* Pure lateral force. */
    const int gy = t.camber_y;
    z[t.muy] = (((1.0 - (z[gy] * z[gy]) * z[mf + PDY3]) * (z[mf + PDY1] + z[dfz] * z[mf + PDY2])) *
                z[mf + LMUY]) *
               z[t.mu];
    z[t.Dy] = z[fz] * z[t.muy];
    z[t.DyCy] = z[t.Dy] * z[wp + CY];
    z[t.By] = qel_divide_equation(qel, z[t.Ky], away_from_zero(z[t.DyCy], 0.001), l.by);
    z[t.SHy] = z[gy] * z[mf + PHY3] + z[mf + LHY] * (z[mf + PHY1] + z[dfz] * z[mf + PHY2]);
    z[t.alphay] = z[t.SHy] + (-z[t.alpha]);
    z[t.Ey] = qel_min(((1.0 - qel_sign(z[t.alphay]) * (z[mf + PEY3] + z[gy] * z[mf + PEY4])) *
                       (z[mf + PEY1] + z[dfz] * z[mf + PEY2])) *
                          z[mf + LEY],
                      1.0);
    z[t.SVy] = ((((z[mf + PVY3] + z[dfz] * z[mf + PVY4]) * z[gy] +
                  z[mf + LVY] * (z[mf + PVY1] + z[dfz] * z[mf + PVY2])) *
                 z[fz]) *
                z[mf + LMUY]) *
               z[t.mu];
    z[t.Fy0] = z[t.Dy] * curve_sin(qel, z[t.By], z[t.alphay], z[t.Ey], z[wp + CY], l.fy0) +
               z[t.SVy];

    /* Combined-slip lateral force. */
    {
        const double at =
            qel_atan_equation(qel, z[mf + RBY2] * ((-z[t.alpha]) - z[mf + RBY3]), l.byk_atan);
        z[t.Bykappa] = (qel_cos_equation(qel, at, l.byk_cos) * z[mf + RBY1]) * z[mf + LYKA];
    }
    z[t.SHykappa] = z[mf + RHY1] + z[dfz] * z[mf + RHY2];
    z[t.kappas] = z[t.SHykappa] + z[t.kappa];
    z[t.Eykappa] = z[mf + REY1] + z[dfz] * z[mf + REY2];
    z[t.Gykappa] = combined_weight(qel, z[t.Bykappa], z[t.kappas], z[t.SHykappa], z[t.Eykappa],
                                   z[mf + RCY1], l.gyk_den, l.gyk_num, l.gyk_div);
    {
        const double at = qel_atan_equation(qel, z[mf + RVY4] * (-z[t.alpha]), l.dvyk_atan);
        const double c = qel_cos_equation(qel, at, l.dvyk_cos);
        z[t.DVykappa] = ((z[t.muy] * z[fz]) *
                         ((z[mf + RVY1] + z[dfz] * z[mf + RVY2]) +
                          (-z[t.inclination]) * z[mf + RVY3])) *
                        c;
    }
    {
        const double at = qel_atan_equation(qel, z[mf + RVY6] * z[t.kappa], l.svyk_atan);
        const double s = qel_sin_equation(qel, z[mf + RVY5] * at, l.svyk_sin);
        z[t.SVykappa] = (s * z[t.DVykappa]) * z[mf + LVYKA];
    }
    z[t.fy] = -(z[t.Fy0] * z[t.Gykappa] + z[t.SVykappa]);

    /* The tyre force on the spin axis, and constants of the hub's planar
     * rotation and of the torn block. */
    z[t.ez_t1] = dot(z, t.frame + 6, t.eC_y);
    z[t.F_t1] = (z[t.ex_t1] * z[t.Fx] + z[t.ey_t1] * z[t.fy]) + z[t.ez_t1] * z[fz];
    z[t.axle] = 1.0;
    z[31676] = z[t.eC_y] * z[t.axle];
    z[35679] = 0.0;
    z[35678] = 0.0;
}

}  // namespace init89
}  // namespace zolmar5
