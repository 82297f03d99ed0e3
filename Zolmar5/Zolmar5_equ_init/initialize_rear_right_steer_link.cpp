/* Initialization piece 8, sixth stretch: velocity terms of points fixed on
 * the rear-right linkage's bodies (upright, lower arm's cross rod, upper
 * arm), the rear-right wheel's torque on the hub carrier's axes 1 and 3,
 * the position and velocity kinematics of the rear-right steer link (rod
 * vector, unit direction, its frame and their rates), the steer link's and
 * the king pin's lever arms kept away from zero, and the rear-right spring
 * and damper forces in the lower-arm frame.
 *
 * The equations are the simulation's, grouped as the simulation groups
 * them. */
#include "Zolmar5_equ/derivatives_loop_closure_forms.h"
#include "Zolmar5_equ/derivatives_rear_wheel_forms.h"
#include "initialize_rear_right_tyre.h"
#include "initialize_rear_right_texts.h"

namespace zolmar5 {
namespace init89 {

namespace {

using d12::cross_k;
using d12::dot;
using d12::el;
using d12::lever_clamp;
using d12::row_dot;

constexpr int kB = d12::kB, kW = d12::kW; /* chassis orientation and angular velocity */
constexpr int kEx = kB, kEy = kB + 3, kEz = kB + 6;
constexpr int kTup = 28424;               /* upright */
constexpr int kWup = 27514;               /* its angular velocity */
constexpr int kTs = 28436, kWs = 27395;   /* lower arm and its angular velocity */
constexpr int kTu = 27646, kWu = 27789;   /* upper arm and its angular velocity */
constexpr int kSteerS = 10162;            /* steer link length offset s */

/* Component k of transpose(T) c: (c1 R1k + c2 R2k) + c3 R3k. */
double transpose_123(const zvec& z, int t, int c, int k) {
    return (z[c] * z[el(t, 1, k)] + z[c + 1] * z[el(t, 2, k)]) + z[c + 2] * z[el(t, 3, k)];
}
/* Component k of transpose(T) c: c3 R3k + (c1 R1k + c2 R2k). */
double transpose_312(const zvec& z, int t, int c, int k) {
    return z[c + 2] * z[el(t, 3, k)] + (z[c] * z[el(t, 1, k)] + z[c + 1] * z[el(t, 2, k)]);
}

/* The velocity term w × r of a vector r fixed on a body with angular
 * velocity w, beside the zero rates of r: third and second zero, third
 * and second component, first zero, first component. */
struct fixed_vector {
    int w, r, out, zeros;
};
void fixed_vector_term(const zvec& z, const fixed_vector& f) {
    z[f.zeros + 2] = 0.0;
    z[f.zeros + 1] = 0.0;
    z[f.out + 2] = cross_k(z, f.w, f.r, 3);
    z[f.out + 1] = cross_k(z, f.w, f.r, 2);
    z[f.zeros] = 0.0;
    z[f.out] = cross_k(z, f.w, f.r, 1);
}

/* Points fixed on the upright and on the lower arm's cross rod. */
constexpr fixed_vector kFirstRun[] = {
    {kWup, 14089, 35668, 35671}, {kWs, 15879, 35527, 35533}, {kWs, 17513, 35524, 35530},
    {kWs, 11875, 35491, 35506},  {kWs, 17458, 35488, 35503}, {kWs, 15976, 35515, 35521},
    {kWs, 17500, 35512, 35518},
};
/* A further point on the upright and six on the upper arm. */
constexpr fixed_vector kSecondRun[] = {
    {kWup, 14071, 35647, 35650}, {kWu, 17636, 35626, 35632}, {kWu, 18870, 35623, 35629},
    {kWu, 17565, 35599, 35608},  {kWu, 18844, 35596, 35605}, {kWu, 17572, 35614, 35620},
    {kWu, 18857, 35611, 35617},
};

void first_velocity_terms(const zvec& z) {
    /* The upright's first point: its second and third zero rates come
     * with the tyre moments. */
    z[35541] = cross_k(z, kWup, 14000, 3);
    z[35540] = cross_k(z, kWup, 14000, 2);
    z[35548] = 0.0;
    z[35539] = cross_k(z, kWup, 14000, 1);
    for (const fixed_vector& f : kFirstRun) fixed_vector_term(z, f);
}

/* The tyre moment on the hub carrier's axes 3 and 1 with the torque of the
 * tyre force about the wheel centre, and the motor's zero torque terms. */
void hub_torque(const zvec& z) {
    z[31761] = 0.0;
    z[36460] = d35::dot(z, 36456, 31180);
    z[31775] = d35::hub_torque(z, 31709, 31072, 36459, 31771, 36460, 31770);
    z[31773] = d35::hub_torque(z, 31703, 31072, 36460, 31772, 36461, 31771);
    z[32226] = 0.0;
    z[32265] = z[19284] + z[32226];
    z[32227] = 0.0;
    z[32266] = z[19285] + z[32227];
}

/* A third point fixed on the upright. */
void upright_point(const zvec& z) {
    z[35545] = 0.0;
    z[35547] = 0.0;
    z[35536] = cross_k(z, kWup, 11902, 1);
    z[35538] = cross_k(z, kWup, 11902, 3);
    z[35546] = 0.0;
    z[35537] = cross_k(z, kWup, 11902, 2);
}

/* The steer link: the rod vector from its chassis point to the upright's
 * steering point p_L = (0.15, 0.037, 0.13), the unit direction u in chassis
 * axes, n2_a = (0, -0.026, -0.333) × u and its unit vector e2. */
void steer_link_position(qel_t* qel, const zvec& z) {
    constexpr int P = 28252, r = 28135, u = 28132, n2 = 28148;
    for (int i = 1; i <= 3; ++i) {
        z[28102 + i] = 0.13 * z[el(kTup, 3, i)] +
                       (z[el(kTup, 1, i)] * 0.15000000000000036 +
                        0.03699999999999992 * z[el(kTup, 2, i)]);
        z[28230 + i] = z[28102 + i] + z[28018 + i];
        z[P + i - 1] = z[28230 + i] - z[28224 + i];
    }
    z[r + 2] = (z[P] * z[kEz] + z[P + 1] * z[kEz + 1]) + z[P + 2] * z[kEz + 2];
    z[u + 2] = qel_divide_equation(qel, z[r + 2], 0.3340134727821619 + z[kSteerS], kSteerUnit3);
    z[r + 1] = d12::dot_312(z, kEy, P);
    z[u + 1] = qel_divide_equation(qel, z[r + 1], 0.3340134727821619 + z[kSteerS], kSteerUnit2);
    z[n2] = 0.333 * z[u + 1] + z[u + 2] * -0.026;
    z[r] = d12::dot_312(z, kEx, P);
    z[u] = qel_divide_equation(qel, z[r], 0.3340134727821619 + z[kSteerS], kSteerUnit1);
    z[n2 + 1] = -0.333 * z[u];
    z[n2 + 2] = 0.026 * z[u];

    z[28151] = dot(z, n2, n2);
    z[37732] = qel_sqrt_equation(qel, z[28151], kSteerNormalLength);
    z[28152] = z[37732];
    z[28153] = qel_divide_equation(qel, z[n2], z[28152], kSteerAxis1);
    z[28154] = qel_divide_equation(qel, z[n2 + 1], z[28152], kSteerAxis2);
    z[35662] = -z[28153];
    z[35663] = -z[28154];
    z[28155] = qel_divide_equation(qel, z[n2 + 2], z[28152], kSteerAxis3);
    z[35664] = -z[28155];
    z[28156] = z[u + 1] * z[28155] - z[u + 2] * z[28154];
}

/* The rates: the steering point's velocity (v_K + transpose(T_up) (w_up ×
 * p_L)), the rod vector's rate, the unit direction's rate in its two forms
 * and the rates of n2_a, its length, e2 and e3. */
void steer_link_rates(qel_t* qel, const zvec& z) {
    constexpr int u = 28132, e2 = 28153, e3 = 28156, d = 28159, dP = 32572, r = 28135;
    constexpr int P = 28252, n2 = 28148, len = 28152, b2 = 28165, b3 = 28168;
    z[35659] = 0.13 * z[kWup + 1] - 0.03699999999999992 * z[kWup + 2];
    z[35660] = 0.15000000000000036 * z[kWup + 2] - 0.13 * z[kWup];
    z[35661] = 0.03699999999999992 * z[kWup] - 0.15000000000000036 * z[kWup + 1];
    for (int i = 1; i <= 3; ++i) {
        z[33887 + i] = transpose_312(z, kTup, 35659, i);
        z[33893 + i] = z[33887 + i] + z[33771 + i];
        z[dP + i - 1] = z[33893 + i] - z[33890 + i];
    }
    const auto direction_rate = [&](int k, const char* text) {
        return qel_divide_equation(qel, dot(z, kB + 3 * (k - 1), dP) - cross_k(z, kW, r, k),
                                   z[kSteerS] + 0.3340134727821619, text);
    };
    z[d + 2] = direction_rate(3, kSteerDirectionRate3);
    z[d + 1] = direction_rate(2, kSteerDirectionRate2);
    z[e3 + 1] = z[u + 2] * z[e2] - z[u] * z[e2 + 2];
    z[d] = direction_rate(1, kSteerDirectionRate1);
    z[e3 + 2] = z[u] * z[e2 + 1] - z[u + 1] * z[e2];

    /* The rod frame against the chassis: rows -e2, -c u - d e3 and
     * d u - c e3 (c = 0.333 / L0, d = 0.026 / L0), and its relative angular
     * velocity (z[28162], z[28163], z[28164]) about u, e2, e3. */
    z[28162] = qel_divide_equation(
        qel,
        (z[e3] * (0.333 * z[d + 1] - 0.026 * z[d + 2]) - (0.333 * z[d]) * z[e3 + 1]) +
            (0.026 * z[d]) * z[e3 + 2],
        z[len], kSteerFrameRate1);
    z[28164] = dot(z, e2, d);
    z[28172] = -0.0778411714456703 * z[28164] - 0.9969657727464698 * z[28162];
    for (int i = 0; i < 3; ++i) z[b3 + i] = -0.9969657727464698 * z[e3 + i] + z[u + i] * 0.0778411714456703;
    z[37407] = dot(z, b3, kW);
    z[28173] = -0.9969657727464698 * z[28164] + 0.0778411714456703 * z[28162];
    for (int i = 0; i < 3; ++i) z[b2 + i] = -0.0778411714456703 * z[e3 + i] + z[u + i] * -0.9969657727464698;
    z[37406] = dot(z, b2, kW);

    /* The rod vector's rate in chassis axes (T_ch dP − ω × T_ch P) and the
     * unit direction's rate, second form; n2_a's, its length's, e2's and
     * e3's rates. */
    constexpr int nb = 37399, dr = 33903, de = 33900, dn2 = 33906;
    z[37404] = dot(z, kEz, dP);
    z[37403] = dot(z, kEy, dP);
    z[nb + 1] = dot(z, kEy, P);
    z[nb] = dot(z, kEx, P);
    z[dr + 2] = (z[nb] * z[kW + 1] - z[nb + 1] * z[kW]) + dot(z, kEz, dP);
    z[nb + 2] = dot(z, kEz, P);
    z[dr + 1] = (z[nb + 2] * z[kW] - z[nb] * z[kW + 2]) + dot(z, kEy, dP);
    z[dr] = (z[nb + 1] * z[kW + 2] - z[nb + 2] * z[kW + 1]) + dot(z, kEx, dP);
    z[de] = qel_divide_equation(qel, z[dr], 0.3340134727821619 + z[kSteerS], kSteerUnitRate1);
    z[dn2 + 2] = 0.026 * z[de];
    z[de + 2] = qel_divide_equation(qel, z[dr + 2], 0.3340134727821619 + z[kSteerS], kSteerUnitRate3);
    z[de + 1] = qel_divide_equation(qel, z[dr + 1], 0.3340134727821619 + z[kSteerS], kSteerUnitRate2);
    z[dn2] = 0.333 * z[de + 1] - 0.026 * z[de + 2];
    z[dn2 + 1] = -0.333 * z[de];
    z[33909] = 2.0 * dot(z, n2, dn2);
    z[33910] = qel_divide_equation(qel, z[33909], z[37732] + z[37732], kSteerLengthRate);
    constexpr int de2 = 33911, de3 = 33914;
    const auto axis_rate = [&](int k, const char* text) {
        return qel_divide_equation(qel, z[len] * z[dn2 + k] - z[33910] * z[n2 + k],
                                   z[len] * z[len], text);
    };
    z[de2 + 2] = axis_rate(2, kSteerAxisRate3);
    z[de2 + 1] = axis_rate(1, kSteerAxisRate2);
    z[de3] = ((-z[de + 2]) * z[e2 + 1] - z[de2 + 1] * z[u + 2]) +
             (z[u + 1] * z[de2 + 2] + z[e2 + 2] * z[de + 1]);
    z[37402] = dot(z, kEx, dP);
    z[de2] = axis_rate(0, kSteerAxisRate1);
    z[de3 + 1] = ((-z[de]) * z[e2 + 2] - z[de2 + 2] * z[u]) + (z[u + 2] * z[de2] + z[e2] * z[de + 2]);
    z[de3 + 2] = ((-z[de + 1]) * z[e2] - z[de2] * z[u + 1]) + (z[u] * z[de2 + 1] + z[e2 + 1] * z[de]);
}

/* The rod frame's angular velocity in its own axes (the chassis's, turned,
 * plus the relative rate) and its world orientation (the rows against the
 * chassis times T_ch), with the velocity term of a point fixed on the
 * rod. */
void steer_link_frame(const zvec& z) {
    constexpr int e2 = 28153, e3 = 28156, d = 28159, b2 = 28165, b3 = 28168, wr = 28192;
    z[37405] = dot(z, 35662, kW);
    z[28163] = -dot(z, e3, d);
    z[28171] = -z[28163];
    z[wr + 1] = dot(z, b2, kW) + z[28172];
    z[wr] = z[28171] - dot(z, e2, kW);
    z[wr + 2] = dot(z, b3, kW) + z[28173];
    const auto row1 = [&](int k) {
        return ((-z[e2]) * z[el(kB, 1, k)] + (-z[e2 + 1]) * z[el(kB, 2, k)]) +
               (-z[e2 + 2]) * z[el(kB, 3, k)];
    };
    constexpr int g = 14118;
    z[28222] = transpose_123(z, kB, b3, 1);
    z[28216] = row1(1);
    z[35685] = 0.0;
    z[35684] = 0.0;
    z[35682] = cross_k(z, wr, g, 3);
    z[35681] = cross_k(z, wr, g, 2);
    z[28219] = transpose_123(z, kB, b2, 1);
    z[35683] = 0.0;
    z[35680] = cross_k(z, wr, g, 1);
    z[28223] = transpose_123(z, kB, b3, 2);
    z[28217] = row1(2);
    z[28220] = transpose_123(z, kB, b2, 2);
    z[28224] = transpose_123(z, kB, b3, 3);
    z[28218] = row1(3);
    z[28221] = transpose_123(z, kB, b2, 3);
}

/* Lever arms of the steer link's and of the king pin's unit directions
 * about the axes that the torn block divides by, kept at least 1e-10 away
 * from zero. */
void steer_link_lever(const zvec& z) {
    constexpr int u = 28132, m = 36338;
    for (int k = 1; k <= 3; ++k) z[m + k - 1] = transpose_123(z, kB, u, k);
    /* k = (0, -0.0712..., -0.9974...) × p_L: the steering axis crossed
     * with the steering point. */
    z[28124] = (row_dot(z, kTup, 3, m) * 0.01068705749818642 +
                0.027643855395308906 * row_dot(z, kTup, 1, m)) +
               row_dot(z, kTup, 2, m) * (-0.1496188049746106);
    z[28125] = lever_clamp(z[28124]);
}

void king_pin_lever(const zvec& z) {
    constexpr int n = 36321, ek = 18811, rk = 18823;
    for (int k = 1; k <= 3; ++k) z[n + k - 1] = transpose_123(z, kTs, 27889, k);
    const double c1 = z[ek + 1] * z[rk + 2] - z[ek + 2] * z[rk + 1];
    const double c2 = z[ek + 2] * z[rk] - z[ek] * z[rk + 2];
    const double c3 = z[ek] * z[rk + 1] - z[ek + 1] * z[rk];
    z[27887] = (row_dot(z, kTu, 3, n) * c3 + c1 * row_dot(z, kTu, 1, n)) + row_dot(z, kTu, 2, n) * c2;
    z[27888] = lever_clamp(z[27887]);
}

/* The rear-right damper's and spring's force vectors, and components 1 and
 * 3 of their negated sum in lower-arm axes. */
void spring_and_damper(const zvec& z) {
    constexpr int df = 36361, sf = 36352;
    for (int k = 0; k < 3; ++k) z[df + k] = z[28875] * z[28322 + k];
    z[28369] = -row_dot(z, kTs, 1, df);
    for (int k = 0; k < 3; ++k) z[sf + k] = z[28867] * z[28271 + k];
    z[28315] = -row_dot(z, kTs, 1, sf);
    z[28372] = z[28315] + z[28369];
    z[28371] = -row_dot(z, kTs, 3, df);
    z[28317] = -row_dot(z, kTs, 3, sf);
    z[28374] = z[28317] + z[28371];
}

}  // namespace

void rear_right_steer_link(qel_t* qel) {
    const zvec z(qel);
    first_velocity_terms(z);
    hub_torque(z);
    upright_point(z);
    steer_link_position(qel, z);
    steer_link_rates(qel, z);
    steer_link_frame(z);
    steer_link_lever(z);
    for (const fixed_vector& f : kSecondRun) fixed_vector_term(z, f);
    king_pin_lever(z);
    spring_and_damper(z);
}

}  // namespace init89
}  // namespace zolmar5
