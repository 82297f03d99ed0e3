/* Initialization piece 8, second stretch: the rear-right tyre's vertical
 * load at the start time. The fade-in of its vertical stiffness and damping
 * over the first deflection, the rear-right linkage's velocities from the
 * upper inner joints over the king pin (rod frame and steering revolute) to
 * the wheel carrier, the hub's velocity and the tyre's deflection rate.
 *
 * The equations are the simulation's; sums are grouped as the simulation
 * groups them (the linkage's dot products t3 + (t1 + t2), its chain steps
 * (x3 R3 + x2 R2) + (p + x1 R1)), and the wheel's as the wheel family
 * does. */
#include "Zolmar5_equ/derivatives_loop_closure_forms.h"
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "initialize_rear_right_tyre.h"
#include "initialize_rear_right_texts.h"

namespace zolmar5 {
namespace init89 {

namespace {

using d12::chain_312;
using d12::cross_k;
using d12::dot_312;
using d12::el;
using d12::joint_rate;
using d12::resolved_rate;

constexpr int kB = d12::kB, kW = d12::kW; /* chassis orientation and angular velocity */
constexpr int kTs = 28436;                /* lower arm (stabilizer frame) */
constexpr int kWs = 27395;                /* its angular velocity */
constexpr int kTu = 27646, kSu = 27669;   /* upper arm and its joint rotation */
constexpr int kWu = 27789;                /* upper arm's angular velocity */
constexpr int kTK = 28007, kWK = 28016;   /* king pin rod frame and its angular velocity */
constexpr int kS2 = 27970, kWup = 27514;  /* steering revolute's rotation; upright's rate */
constexpr int kTup = 28424, kTmount = 27583;
constexpr int kVJ[3] = {33769, 33770, 33771}; /* upper inner joint's centre */
constexpr int kVK[3] = {33772, 33773, 33774}; /* king pin's lower joint */

/* Vertical stiffness and damping grow in over the first rho_transition of
 * deflection. */
void fade_in(qel_t* qel, const zvec& z) {
    const d35::longitudinal_texts& m = d35::kLongitudinalTexts4;
    z[36634] = qel_divide_equation(qel, z[31078], z[5226], m.rho_ratio);
    z[31156] = d35::smooth_step(z[36634]) * z[9480];
    z[31158] = z[31078] * z[31156];
    z[36635] = qel_divide_equation(qel, z[31078], z[5226], m.rho_ratio);
    z[31157] = d35::smooth_step(z[36635]) * z[9481];
}

/* The upper arm's angular velocity and the velocities along it from the
 * upper inner joint's centre to the king pin's upper joint: the rate of
 * the king pin's axial vector. */
void upper_arm_to_king_pin(const zvec& z) {
    constexpr int wt = 35593, wmu = 35635, wfu = 35638, hdot = 32562;
    constexpr int Vt[3] = {33807, 33811, 33815}, Vmu[3] = {33831, 33833, 33870};
    constexpr int Vfu[3] = {33832, 33834, 33871};
    z[kWu + 2] = joint_rate(z, kSu, 3, kW, 27680);
    z[wt] = cross_k(z, kWu, 17558, 1);
    z[kWu] = joint_rate(z, kSu, 1, kW, 27678);
    z[wt + 1] = cross_k(z, kWu, 17558, 2);
    z[wt + 2] = cross_k(z, kWu, 17558, 3);
    z[Vt[0]] = chain_312(z, kVJ[0], kTu, wt, 1);
    d12::cross3(z, wmu, kWu, 12010);
    z[Vmu[0]] = chain_312(z, Vt[0], kTu, wmu, 1);
    d12::cross3(z, wfu, kWu, 17643);
    z[Vfu[0]] = chain_312(z, Vmu[0], kTu, wfu, 1);
    z[hdot] = z[Vfu[0]] - z[kVK[0]];
    for (int k = 2; k <= 3; ++k) {
        z[Vt[k - 1]] = chain_312(z, kVJ[k - 1], kTu, wt, k);
        z[Vmu[k - 1]] = chain_312(z, Vt[k - 1], kTu, wmu, k);
        z[Vfu[k - 1]] = chain_312(z, Vmu[k - 1], kTu, wfu, k);
        z[hdot + k - 1] = z[Vfu[k - 1]] - z[kVK[k - 1]];
    }
}

/* The king pin rod's direction rate in lower-arm axes and the rod frame's
 * angular velocity (the frame's rows e3 and two fixed combinations of the
 * rod direction and its second axis). */
void king_pin_rod_frame(qel_t* qel, const zvec& z) {
    constexpr int hdot = 32562, rRod = 27892;
    z[27915] = qel_divide_equation(
        qel, dot_312(z, el(kTs, 2, 1), hdot) - (z[kWs + 2] * z[rRod] - z[kWs] * z[rRod + 2]),
        0.28071337695236404 + z[10160], kKingPinRodRate2);
    z[27916] = qel_divide_equation(
        qel, dot_312(z, el(kTs, 3, 1), hdot) - (z[kWs] * z[rRod + 1] - z[kWs + 1] * z[rRod]),
        0.28071337695236404 + z[10160], kKingPinRodRate3);
    z[27919] = z[27916] * z[27910] + z[27909] * z[27915];
    z[27926] = z[27919];
    z[kWK] = (z[kWs + 2] * z[27913] + z[27926]) + (z[27911] * z[kWs] + z[kWs + 1] * z[27912]);
    z[27917] = qel_divide_equation(qel,
                                   (0.016600000000000004 * z[27915]) * z[27913] +
                                       z[27912] * (-0.016600000000000004 * z[27916]),
                                   z[27908], kKingPinFrameRate1);
    z[27914] = qel_divide_equation(
        qel, dot_312(z, el(kTs, 1, 1), hdot) - (z[kWs + 1] * z[rRod + 2] - z[kWs + 2] * z[rRod + 1]),
        0.28071337695236404 + z[10160], kKingPinRodRate1);
    z[27918] = (-z[27913]) * z[27916] + ((-z[27914]) * z[27911] - z[27912] * z[27915]);
    z[27927] = -0.9974586998307351 * z[27918] + 0.0712470499879093 * z[27917];
    z[kWK + 1] = (z[27922] * z[kWs + 2] + z[27927]) + (z[27920] * z[kWs] + z[27921] * z[kWs + 1]);
    z[27928] = 0.07124704998790932 * z[27918] + 0.997458699830735 * z[27917];
    z[kWK + 2] = (z[27925] * z[kWs + 2] + z[27928]) + (z[27923] * z[kWs] + z[27924] * z[kWs + 1]);
}

/* The steer link's inner joint on the chassis and its velocity relative to
 * the king pin's lower joint. */
void steer_link_inner_joint(const zvec& z) {
    constexpr int wi = 35689, wc = 35686, d2 = 35656;
    constexpr int Vi[3] = {33948, 33950, 33952}, VL[3] = {33891, 33892, 33893};
    constexpr int V0[3] = {33434, 33487, 33507};
    d12::cross3(z, wi, kW, 12151);
    z[Vi[0]] = chain_312(z, V0[0], kB, wi, 1);
    /* w × (-2.55, -0.33, -0.026) */
    z[wc] = 0.33 * z[kW + 2] + (-0.026) * z[kW + 1];
    z[wc + 1] = 0.026 * z[kW] + (-2.55) * z[kW + 2];
    z[wc + 2] = 2.55 * z[kW + 1] + (-0.33) * z[kW];
    z[VL[0]] = chain_312(z, Vi[0], kB, wc, 1);
    z[d2] = z[VL[0]] - z[kVK[0]];
    for (int k = 2; k <= 3; ++k) {
        z[Vi[k - 1]] = chain_312(z, V0[k - 1], kB, wi, k);
        z[VL[k - 1]] = chain_312(z, Vi[k - 1], kB, wc, k);
        z[d2 + k - 1] = z[VL[k - 1]] - z[kVK[k - 1]];
    }
}

/* The steering revolute's loop closure differentiated in time: the rates
 * of its coefficients, of the clipped discriminant and of its angle. */
void steering_revolute_rate(qel_t* qel, const zvec& z) {
    constexpr int uc = 35653, rk = 37396, rd = 33874, rho = 27965, d2 = 35656;
    constexpr int k2 = 27983, k1 = 27984, k3 = 27985, root = 27987;
    constexpr int arn = 33878, dk3 = 33881, dk1 = 33880, dk2 = 33879, dk1a = 33882, ddisc = 33884;
    constexpr int dk1b = 33885, droot = 33883, dksin = 33887, dkcos = 33886, dphi = 33877;
    for (int k = 0; k < 3; ++k) z[uc + k] = z[36334 + k];
    z[rk + 2] = dot_312(z, el(kTK, 3, 1), uc);
    z[rk + 1] = dot_312(z, el(kTK, 2, 1), uc);
    z[rd] = resolved_rate(z[rk + 1] * z[kWK + 2], z[rk + 2] * z[kWK + 1], z, kTK, 1, d2);
    z[rk] = dot_312(z, el(kTK, 1, 1), uc);
    z[rd + 1] = resolved_rate(z[rk + 2] * z[kWK], z[rk] * z[kWK + 2], z, kTK, 2, d2);
    z[rd + 2] = resolved_rate(z[rk] * z[kWK + 1], z[rk + 1] * z[kWK], z, kTK, 3, d2);

    z[arn] = -0.997458699830735 * z[rd + 2] - 0.0712470499879093 * z[rd + 1];
    z[dk3] = (0.26461154365509637 * z[arn] + (z[rd + 2] * z[rho + 2] + z[rd + 2] * z[rho + 2])) +
             ((z[rd] * z[rho] + z[rd] * z[rho]) + (z[rd + 1] * z[rho + 1] + z[rd + 1] * z[rho + 1]));
    z[dk1] = (0.0712470499879093 * z[rd]) * 0.26 +
             (0.3000000000000007 * (0.997458699830735 * z[rd + 1] - 0.0712470499879093 * z[rd + 2]) +
              (-0.997458699830735 * z[rd]) * 0.07399999999999984);
    z[dk2] = (0.13230577182754819 * z[arn] +
              ((0.15000000000000036 * z[rd] + 0.03699999999999992 * z[rd + 1]) + 0.13 * z[rd + 2])) *
             (-2.0);
    z[dk1a] = (2.0 * z[k1]) * z[dk1] + (2.0 * z[k2]) * z[dk2];
    z[ddisc] = (-z[dk3]) * z[k3] + (z[dk1a] - z[k3] * z[dk3]);
    z[dk1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[27988], 1e-12, z[ddisc], 0.0);
    z[droot] = qel_divide_equation(qel, z[dk1b], z[37731] + z[37731], kKingPinRootRate);
    /* The branch that piece 7 chose: its boolean exactly 1.0 takes the
     * first sign. */
    const double sigma = z[21918] == 1.0 ? -1.0 : 1.0;
    z[dksin] = ((sigma * z[dk2]) * z[root] + (z[droot] * sigma) * z[k2]) +
               ((-z[dk3]) * z[k1] - z[dk1] * z[k3]);
    z[dkcos] = ((-sigma * z[dk1]) * z[root] - (z[droot] * sigma) * z[k1]) +
               ((-z[dk3]) * z[k2] - z[dk2] * z[k3]);
    z[dphi] = qel_divide_equation(qel, z[27990] * z[dksin] - z[dkcos] * z[27991],
                                  z[27991] * z[27991] + z[27990] * z[27990], kKingPinAngleRate);
    z[32568] = z[dphi];
}

/* The upright's angular velocity: the rod frame's, turned by the steering
 * revolute, plus its rate about the fixed axis (0, -0.0712..., -0.9974...). */
void upright_rate(const zvec& z) {
    z[27979] = -0.0712470499879093 * z[32568];
    z[kWup + 1] = joint_rate(z, kS2, 2, kWK, 27979);
    z[27980] = -0.997458699830735 * z[32568];
    z[kWup + 2] = joint_rate(z, kS2, 3, kWK, 27980);
    z[35674] = cross_k(z, kWup, 12079, 1);
    z[kWup] = dot_312(z, el(kS2, 1, 1), kWK);
    z[35675] = cross_k(z, kWup, 12079, 2);
    z[35676] = cross_k(z, kWup, 12079, 3);
}

/* Velocity chain from the upright over the fixed offsets of the wheel
 * carrier to the hub: a chain point adds transpose(T) (w × r) to the one
 * before. */
double link(const zvec& z, int v_prev, int t, int c, int x) {
    return z[v_prev] + d35::col_dot(z, t, c, x);
}

void carrier_chain_to_hub(const zvec& z) {
    const d35::tyre_wheel& t = d35::kTyreWheel4;
    const auto p = [&](int k, int c) { return t.p[k].c[c]; };
    constexpr int c1 = 35674, c2 = 35542, c3 = 35902, c4 = 35896, c5 = 35899, c6 = 35905;
    constexpr int w1 = 27595, w1b = 27604, w2 = 27592, w3 = 32344, w4 = 31767, c7 = 35908;
    constexpr int hub = 32623, hub_w = 31670, hub_w_world = 31650, point = 31646;
    /* The hub frame F4 has the rows eC_y, R2 and R3. */
    constexpr int eCy = 31180, R2 = 31168, R3 = 31165, eCx = 31177, eCz = 31183, pointC = 31615;
    const double* Q = t.Q;

    z[p(0, 0)] = link(z, kVK[0], kTup, 0, c1);
    d35::cross(z, c2, kWup, 14003);
    z[p(1, 0)] = link(z, p(0, 0), kTup, 0, c2);
    z[w1 + 1] = z[kWup + 1];
    z[w1 + 2] = z[kWup + 2];
    z[c3] = d35::cross_c(z, w1, 11944, 0);
    z[w1] = z[kWup];
    z[c3 + 1] = d35::cross_c(z, w1, 11944, 1);
    z[c3 + 2] = d35::cross_c(z, w1, 11944, 2);
    z[p(2, 0)] = link(z, p(1, 0), kTup, 0, c3);
    z[w1b] = z[w1];
    z[w1b + 1] = z[w1 + 1];
    z[w1b + 2] = z[w1 + 2];
    /* The mounting rotation Q of frame F2 against the upright. */
    z[w2 + 1] = (Q[3] * z[w1b] + Q[4] * z[w1b + 1]) + Q[5] * z[w1b + 2];
    z[w2 + 2] = (Q[6] * z[w1b] + Q[7] * z[w1b + 1]) + Q[8] * z[w1b + 2];
    z[c4] = d35::cross_c(z, w2, 11937, 0);
    z[w2] = Q[0] * z[w1b] + Q[1] * z[w1b + 1];
    z[c4 + 1] = d35::cross_c(z, w2, 11937, 1);
    z[c4 + 2] = d35::cross_c(z, w2, 11937, 2);
    z[p(3, 0)] = link(z, p(2, 0), kTmount, 0, c4);
    d35::cross(z, c5, w2, 14041);
    z[p(4, 0)] = link(z, p(3, 0), kTmount, 0, c5);
    d35::cross(z, c6, w2, 14019);
    z[p(5, 0)] = link(z, p(4, 0), kTmount, 0, c6);
    for (int k = 0; k < 3; ++k) z[w3 + k] = d35::row_dot(z, 14022, k, w2);
    z[w4 + 1] = d35::col_dot(z, 14464, 1, w3);
    z[w4 + 2] = d35::col_dot(z, 14464, 2, w3);
    z[c7] = d35::cross_c(z, w4, 14461, 0);
    z[w4] = d35::col_dot(z, 14464, 0, w3);
    z[c7 + 1] = d35::cross_c(z, w4, 14461, 1);
    z[c7 + 2] = d35::cross_c(z, w4, 14461, 2);

    /* The hub's velocity: the last lever walked back, its image on the hub
     * frame's rows eC_y, R2, R3 summed first, as the simulation sums it. */
    const auto hub_velocity = [&](int c) {
        return z[p(5, c)] -
               ((z[c7] * z[eCy + c] + z[c7 + 1] * z[R2 + c]) + z[c7 + 2] * z[R3 + c]);
    };
    /* The hub's angular velocity on the hub axes (F4's axes 3, 1, 2) and
     * in world coordinates. */
    const auto hub_w_in_world = [&](int c) {
        return d35::hub_rate_in_world(z, hub_w, eCy, R2, R3, c);
    };
    /* The contact point from the wheel centre, in world coordinates. */
    const auto contact_lever = [&](int c) {
        return (z[eCx + c] * z[pointC] + z[eCy + c] * z[pointC + 1]) + z[eCz + c] * z[pointC + 2];
    };
    z[hub] = hub_velocity(0);
    z[hub_w] = z[w4 + 2];
    z[hub_w + 1] = z[w4];
    z[hub_w + 2] = z[w4 + 1];
    z[hub_w_world + 1] = hub_w_in_world(1);
    z[point + 2] = contact_lever(2);
    z[hub_w_world + 2] = hub_w_in_world(2);
    z[point + 1] = contact_lever(1);
    z[p(0, 1)] = link(z, kVK[1], kTup, 1, c1);
    z[p(1, 1)] = link(z, p(0, 1), kTup, 1, c2);
    z[p(2, 1)] = link(z, p(1, 1), kTup, 1, c3);
    z[p(3, 1)] = link(z, p(2, 1), kTmount, 1, c4);
    z[p(4, 1)] = link(z, p(3, 1), kTmount, 1, c5);
    z[p(5, 1)] = link(z, p(4, 1), kTmount, 1, c6);
    z[hub + 1] = hub_velocity(1);
    z[point] = contact_lever(0);
    z[hub_w_world] = hub_w_in_world(0);
    z[p(0, 2)] = link(z, kVK[2], kTup, 2, c1);
    z[p(1, 2)] = link(z, p(0, 2), kTup, 2, c2);
    z[p(2, 2)] = link(z, p(1, 2), kTup, 2, c3);
    z[p(3, 2)] = link(z, p(2, 2), kTmount, 2, c4);
    z[p(4, 2)] = link(z, p(3, 2), kTmount, 2, c5);
    z[p(5, 2)] = link(z, p(4, 2), kTmount, 2, c6);
    z[hub + 2] = hub_velocity(2);
}

/* Deflection rate (minus the normal velocity of the wheel point at the
 * contact), its limit and the vertical load. */
void vertical_load(qel_t* qel, const zvec& z) {
    constexpr int n = 31634, h = 32623, wH = 31650, d = 31646, rate = 31613, limited = 31666;
    z[rate] = d35::compression_rate(z, n, h, wH, d);
    {
        /* Unit slope inside the knee, the parameter slope beyond it. */
        const double s = z[5239], knee = z[5241], r = z[rate];
        z[limited] = s * r + (1.0 - s) * qel_min(qel_max(-knee, r), knee);
    }
    z[31159] = z[limited] * z[31157];
    z[31160] = z[31159] + z[31158];
    z[31161] = qel_max(z[31160], 0.0); /* the tyre never pulls */
    z[31090] = qel_divide_equation(qel, z[31161] - z[12362], z[12362],
                                   d35::kLongitudinalTexts4.dfz);
}

}  // namespace

void rear_right_vertical_load(qel_t* qel) {
    const zvec z(qel);
    fade_in(qel, z);
    upper_arm_to_king_pin(z);
    king_pin_rod_frame(qel, z);
    steer_link_inner_joint(z);
    steering_revolute_rate(qel, z);
    upright_rate(z);
    carrier_chain_to_hub(z);
    vertical_load(qel, z);
}

}  // namespace init89
}  // namespace zolmar5
