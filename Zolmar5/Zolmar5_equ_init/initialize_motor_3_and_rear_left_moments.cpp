/* Initialization piece 6, sections 5 and 6: motor 3's torque and power
 * limits at the start with the only switches of pieces 6 and 7, the
 * rear-left rim across its spin joint, the rear-left tyre's moments and
 * deflection rate, and the tyre wrench on the hub with the point-velocity
 * terms of the rear-left linkage among its statements. */
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "initialize_rear_corner_sections.h"

namespace zolmar5 {
namespace i67 {

using namespace d35;

namespace {

/* A guarded switch update happens at the initial evaluation and at events
 * (a NaN flag counts as set). */
bool switches_turn(const qel_t* qel) { return qel->atInitial != 0.0 || qel->atEvent != 0.0; }

/* Switch k turned by its relation of the indicator against 0. */
void turn(qel_t* qel, const zvec& z, int k, double indicator, int relation) {
    const int s = qel->offs_sw + k;
    z[s] = qel_turn_switch(qel, indicator, z[s], relation);
}
bool on(const qel_t* qel, const zvec& z, int k) { return z[qel->offs_sw + k] > 0.0; }

/* One voltage chain: v >= V_min, else v >= V_0, else v >= 0, each switch
 * turned only while the earlier ones are off. Returns the first switch on
 * (0, 1, 2) or 3. */
int voltage_chain(qel_t* qel, const zvec& z, int first, bool turning) {
    const double v = z[22024];
    const double indicators[3] = {v - z[5643], v - z[5644], v};
    for (int i = 0; i < 3; ++i) {
        if (turning) turn(qel, z, first + i, indicators[i], QEL_REL_GEQ);
        if (on(qel, z, first + i)) return i;
    }
    return 3;
}

/* One power chain over the upper limit (pair), the lower limit (pair), the
 * battery limit and the voltage. Returns the first condition that holds
 * (0 to 3) or 4. */
int power_chain(qel_t* qel, const zvec& z, int first, bool turning) {
    const double P_mech = z[32080], P_hi = z[32081], P_bat = z[32083], P_lo = z[32082];
    if (turning) {
        turn(qel, z, first, P_mech - P_hi, QEL_REL_GEQ);
        turn(qel, z, first + 1, P_bat - P_hi, QEL_REL_GEQ);
    }
    if (on(qel, z, first) && on(qel, z, first + 1)) return 0;
    if (turning) {
        turn(qel, z, first + 2, P_mech - P_lo, QEL_REL_LEQ);
        turn(qel, z, first + 3, -P_bat - P_lo, QEL_REL_LEQ);
    }
    if (on(qel, z, first + 2) && on(qel, z, first + 3)) return 1;
    if (turning) turn(qel, z, first + 4, qel_abs(P_mech) - P_bat, QEL_REL_GT);
    if (on(qel, z, first + 4)) return 2;
    if (turning) turn(qel, z, first + 5, qel_abs(z[22024]), QEL_REL_GT);
    if (on(qel, z, first + 5)) return 3;
    return 4;
}

/* The rear-left rim's point velocities of the linkage: w x r beside the
 * lever's three zero rates. */
constexpr int kWu = 26312, kWp = 26193;
constexpr transport_term kPointTerms[] = {
    {35347, kWu, 13669, {35358, 35357, 35356}}, {35464, kWu, 13828, {35469, 35468, 35467}},
    {35335, kWp, 13639, {35343, 35342, 35341}}, {35332, kWp, 15590, {35340, 35339, 35338}},
    {35269, kWp, 11416, {35304, 35303, 35302}}, {35266, kWp, 15564, {35301, 35300, 35299}},
    {35323, kWp, 13575, {35331, 35330, 35329}}, {35320, kWp, 15577, {35328, 35327, 35326}}};

/* Rows of the spin joint's hub-side frame Ha (the middle one the spin
 * axis) and of the contact frame T. */
constexpr int kHa1 = 30453, kHa2 = 30468, kHa3 = 30456, kT = 30982;

}  // namespace

/* ======================= Section 5 ======================= */

void motor3_limits_and_rim(qel_t* qel) {
    zvec z(qel);
    const bool turning = switches_turn(qel);
    constexpr int u_m = 31851, tau_dem = 32085, omega = 32600, P_dem = 32079, tau_max = 32084;
    constexpr int tau_lim = 32078, P_mech = 32080, I_hi = 32076, P_hi = 32081, P_bat = 32083;
    constexpr int I_lo = 32077, P_lo = 32082, P = 32087, tau = 32090;

    z[u_m] = z[22036];
    z[tau_dem] = z[u_m] * z[5689];
    z[omega] = z[21947] * z[9869];
    z[P_dem] = z[tau_dem] * z[omega];
    /* A demand of zero power counts as motoring; NaN as generating. */
    const bool motoring = z[P_dem] >= 0.0;
    z[tau_max] = motoring ? z[10087] : z[9851];
    z[tau_lim] = qel_min(qel_max(0.0, z[tau_max]), qel_abs(z[tau_dem])) * qel_sign(z[tau_dem]);

    if (voltage_chain(qel, z, 122, turning) < 3) {
        z[P_mech] = z[omega] * z[tau_lim];
    } else {
        z[P_mech] = -(z[tau_lim] * z[omega]);
    }
    {
        /* The upper current limit, derated linearly between V_0 and V_min. */
        const double L = motoring ? z[32178] : z[32179];
        switch (voltage_chain(qel, z, 116, turning)) {
        case 0:
            z[I_hi] = L;
            break;
        case 1:
            z[I_hi] = qel_divide_equation(
                          qel, z[22024] - z[5644], z[5643] - z[5644],
                          "((vehicle.powertrain.initVoltage.v - "
                          "vehicle.powertrain.motor3.core.limits.V_dc_0) / "
                          "(vehicle.powertrain.motor3.core.limits.V_dc_min - "
                          "vehicle.powertrain.motor3.core.limits.V_dc_0))") *
                      L;
            break;
        case 2:
            z[I_hi] = 0.0;
            break;
        default:
            z[I_hi] = -L;
            break;
        }
    }
    z[P_hi] = z[22024] * z[I_hi];
    z[32130] = z[31877] * z[9882];
    z[32088] = z[32130] * z[9885];
    z[32132] = z[31876] * z[9881];
    z[32089] = z[32132] * z[9885];
    z[P_bat] = motoring ? z[32088] : z[32089];
    {
        const double L = motoring ? z[32178] : z[32179];
        z[I_lo] = voltage_chain(qel, z, 119, turning) < 3 ? -L : 0.0;
    }
    z[P_lo] = qel_max(z[22024], 0.0) * z[I_lo];

    switch (power_chain(qel, z, 131, turning)) {
    case 0:
        z[P] = z[P_hi];
        break;
    case 1:
        z[P] = z[P_lo];
        break;
    case 2:
        z[P] = z[P_mech] < 0.0 ? -z[P_bat] : static_cast<double>(z[P_bat]);
        break;
    case 3:
        z[P] = z[P_mech];
        break;
    default:
        z[P] = 0.0;
        break;
    }
    switch (power_chain(qel, z, 137, turning)) {
    case 0:
    case 1:
    case 2:
        /* The torque that gives the limited power at the present speed. */
        z[tau] = qel_sign(z[omega]) *
                 qel_divide_equation(qel, z[P], qel_max(qel_abs(z[omega]), 1.0E-15),
                                     "vehicle.powertrain.motor3.core.limits.power / "
                                     "max(abs(vehicle.powertrain.motor3.mechanical.inertia._der_"
                                     "phi), 1.0E-15)");
        break;
    case 3:
        z[tau] = z[22024] < 0.0 ? -z[tau_lim] : static_cast<double>(z[tau_lim]);
        break;
    default:
        z[tau] = 0.0;
        break;
    }
    z[22459] = z[tau] * z[9855];

    /* The rim across the spin joint: Rrel(phi) Ha with rows (c, 0, -s),
     * (0, e, 0), (s, 0, c), s = -(31006); its angular velocity. */
    constexpr int c = 31007, msin = 31006, e = 31008, wa = 30958, wb = 31028;
    const auto row1 = [&](int j) { z[30961 + j] = z[kHa3 + j] * z[msin] + z[c] * z[kHa1 + j]; };
    const auto row2 = [&](int j) { z[30964 + j] = z[e] * z[kHa2 + j]; };
    const auto row3 = [&](int j) { z[30967 + j] = -z[msin] * z[kHa1 + j] + z[c] * z[kHa3 + j]; };
    const auto rim_point = [&](int i) { z[35857 + i] = cross_c(z, wb, 12326, i); };
    z[wb + 2] = z[wa + 2] * z[c] + z[wa] * -z[msin];
    z[wb] = z[c] * z[wa] + z[msin] * z[wa + 2];
    row1(1);
    row2(1);
    z[35875] = 0.0;
    rim_point(0);
    rim_point(2);
    row3(1);
    z[35876] = 0.0;
    rim_point(1);
    row1(2);
    row2(2);
    row3(2);
    row3(0);
}

/* ======================= Section 6 ======================= */

void rear_left_moments_and_wrench(qel_t* qel) {
    zvec z(qel);
    const lateral_texts& m = kLateralTexts3;
    constexpr int mf = 9302, wp = 12321, ip = 5028;
    constexpr int Fz = 30449, Fx = 22505, Fy = 22504, vx = 30364, vy = 30365, alpha = 30370;
    constexpr int mu = 30371, w = 30363, Re = 30368, dfz = 30378, Kx = 30375, Ky = 30374;
    constexpr int kappa = 30451, gam = 30367, v = 22002, rho = 36440;
    constexpr int Mx = 30360, My = 30361, Mz = 30362, Fh1 = 31058, Fh2 = 31059, Fh3 = 31060;
    const auto P = [&](int offset) { return static_cast<double>(z[mf + offset]); };

    /* Q = Ha transpose(T): the contact frame's axes on the hub axes; the
     * tyre force Fh = Q (Fx, Fy, Fz). */
    z.copy(rho, 30934, 3);
    z[36445] = dot(z, rho, kHa3);
    for (int j = 0; j < 3; ++j) z[30991 + j] = dot(z, kHa1, kT + 3 * j);
    z[Fh1] = (z[30991] * z[Fx] + z[30992] * z[Fy]) + z[30993] * z[Fz];
    z[36443] = dot(z, rho, kHa1);
    for (int j = 0; j < 3; ++j) z[30997 + j] = dot(z, kHa3, kT + 3 * j);
    z[Fh3] = (z[30997] * z[Fx] + z[30998] * z[Fy]) + z[30999] * z[Fz];

    /* Overturning and rolling-resistance moments. */
    {
        const double q = qel_divide_equation(qel, z[Fy] * P(QSX3), P(FNOMIN), m.twx_div);
        z[Mx] = (P(LMX) * (q - P(QSX2) * z[gam]) + P(QSX1) * P(LVMX)) * (z[wp + R0] * z[Fz]);
    }
    z[36433] = qel_divide_equation(qel, z[vx], z[wp + R0], m.vx_r0);
    {
        const double lin = qel_divide_equation(qel, z[vx] * P(QSY3), P(LONGVL), m.qsy3_div);
        const double d1 = qel_divide_equation(qel, z[vx], P(LONGVL), m.vx_longvl);
        const double d2 = qel_divide_equation(qel, z[vx], P(LONGVL), m.vx_longvl);
        const double d3 = qel_divide_equation(qel, z[vx], P(LONGVL), m.vx_longvl);
        const double d4 = qel_divide_equation(qel, z[vx], P(LONGVL), m.vx_longvl);
        z[My] = ((-z[wp + R0]) * z[Fz]) * ((0.01 * smooth_sign(z[36433]) + lin) +
                                           (P(QSY4) * smooth_sign(z[vx])) * (((d1 * d2) * d3) * d4));
    }

    /* Aligning moment: pneumatic trail. */
    const int gz = 30404;
    z[gz] = P(LGAZ) * z[gam];
    {
        const double q = qel_divide_equation(qel, z[wp + R0], P(FNOMIN), m.r0_fnomin);
        z[30399] = (((q * z[Fz]) * (P(QDZ1) + P(QDZ2) * z[dfz])) *
                    ((1.0 + P(QDZ3) * z[gz]) + (P(QDZ4) * z[gz]) * z[gz])) *
                   P(LTR);
    }
    z[30400] = qel_divide_equation(
        qel,
        (((P(QBZ1) + P(QBZ2) * z[dfz]) + P(QBZ3) * (z[dfz] * z[dfz])) *
         ((1.0 + P(QBZ4) * z[gz]) + P(QBZ5) * qel_abs(z[gz]))) *
            P(LKY),
        P(LMUY) * z[mu], m.bt_div);
    z[30403] = (P(QHZ3) + P(QHZ4) * z[dfz]) * z[gz] + (P(QHZ1) + P(QHZ2) * z[dfz]);
    z[30401] = z[30403] + z[alpha];
    z[30427] = equivalent_slip(qel, z[30401], z[Kx], z[Ky], z[kappa], m.tan_alphat, m.kx_ky,
                               m.root_t, m.atan_t);
    {
        const double a = qel_atan_equation(qel, (z[30400] * P(QCZ1)) * z[30401], m.et_atan);
        z[30402] = qel_min((1.0 + (a * (P(QEZ4) + P(QEZ5) * z[gz])) * 0.6366197723675814) *
                               ((P(QEZ1) + P(QEZ2) * z[dfz]) + (P(QEZ3) * z[dfz]) * z[dfz]),
                           1.0);
    }
    z[37746] = qel_cos_equation(qel, z[alpha], m.cos_alpha);
    z[30423] = (curve_cos(qel, z[30400], z[30427], z[30402], P(QCZ1), m.trail) * z[30399]) *
               z[37746];
    z[30424] = z[Fy] - z[30419];

    /* Aligning moment: residual moment and the lever of Fx. */
    z[30406] = (((((P(QDZ8) + P(QDZ9) * z[dfz]) * z[gz] + P(LRES) * (P(QDZ6) + P(QDZ7) * z[dfz])) *
                  z[Fz]) *
                 z[wp + R0]) *
                P(LMUY)) *
               z[mu];
    z[30407] = (z[30390] * P(QBZ10)) * z[wp + CY] +
               qel_divide_equation(qel, P(QBZ9) * P(LKY), P(LMUY) * z[mu], m.br_div);
    z[36432] = z[Ky] / 0.001;
    z[30409] = smooth_sign(z[36432]) *
                   qel_divide_equation(qel, z[30393], qel_max(qel_abs(z[Ky]), 0.001), m.shf_div) +
               z[30394];
    z[30408] = z[30409] + z[alpha];
    z[30428] = equivalent_slip(qel, z[30408], z[Kx], z[Ky], z[kappa], m.tan_alphar, m.kx_ky,
                               m.root_r, m.atan_r);
    {
        const double a = qel_atan_equation(qel, z[30407] * z[30428], m.cr_atan);
        z[37747] = qel_cos_equation(qel, a, m.cr_cos);
    }
    z[30425] = (z[37747] * z[30406]) * z[37746];
    {
        const double q = qel_divide_equation(qel, z[Fy], P(FNOMIN), m.lever_div);
        z[30426] = (((P(SSZ3) + P(SSZ4) * z[dfz]) * z[gam] + (P(SSZ1) + q * P(SSZ2))) * z[wp + R0]) *
                   P(LS);
    }
    z[30422] = z[Fx] * z[30426] + (z[30425] - z[30423] * z[30424]);

    /* Lateral deflection rate: the free rate below saturation, its growth
     * cut when saturated at low speed, decaying at low rolling speed. */
    z[30377] = z[w] * z[Re];
    z[30436] = z[vy] - qel_divide_equation(qel, z[v] * qel_abs(z[vx]), z[30430], m.dv0_div);
    {
        const double by_kx = qel_divide_equation(qel, qel_abs(z[30389] + z[30389]),
                                                 qel_max(qel_abs(z[Kx]), 1.0), m.as_kx);
        const double by_ky = qel_divide_equation(qel, qel_abs(z[30389]),
                                                 qel_max(qel_abs(z[Ky]), 1.0), m.as_ky);
        z[30433] = by_ky + by_kx;
    }
    z[36434] = (qel_abs(z[alpha]) - z[30433]) * 10.0;
    z[30437] = smooth_step(z[36434]);
    z[36437] = qel_divide_equation(qel, qel_abs(z[vx]), z[ip + VLOW], m.vx_vlow);
    z[30439] = smooth_step_down(z[36437]);
    z[36439] = (10.0 * z[30436]) * z[v];
    z[30441] = smooth_step(z[36439]);
    z[36436] = qel_divide_equation(qel, qel_abs(z[w] * z[Re]), z[ip + VLOW], m.roll_div);
    z[30442] = smooth_step_down(z[36436]);
    z[21946] = ((-z[v]) * z[30442]) * z[30437] + z[30436] * (1.0 - (z[30439] * z[30437]) * z[30441]);

    /* Gyroscopic term, the aligning moment and the hub moment about the
     * contact frame's lateral axis. */
    z[30431] = (((P(MBELT) * z[wp + GYRO]) * z[30377]) * z[21946]) * z[37747];
    z[Mz] = z[30431] + z[30422];
    z[31062] = ((z[30994] * z[Mx] + z[30995] * z[My]) + z[30996] * z[Mz]) +
               (z[36445] * z[Fh1] - z[36443] * z[Fh3]);

    /* Motor 3's spin-proportional torque on the wheel's rotation. */
    z[32116] = (-z[21947]) * z[9871];

    for (const transport_term& t : kPointTerms) transport_3_2_1(z, t);
    z[31049] = 0.0;

    z[36444] = dot(z, rho, kHa2);
    z[31063] = ((z[30997] * z[Mx] + z[30998] * z[My]) + z[30999] * z[Mz]) +
               (z[36443] * z[Fh2] - z[36444] * z[Fh1]);
    z[31061] = ((z[30991] * z[Mx] + z[30992] * z[My]) + z[30993] * z[Mz]) +
               (z[36444] * z[Fh3] - z[36445] * z[Fh2]);
    z[32136] = 0.0;
}

}  // namespace i67
}  // namespace zolmar5
