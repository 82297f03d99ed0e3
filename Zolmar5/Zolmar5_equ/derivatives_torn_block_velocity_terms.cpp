/* Derivative piece 8, last stretch: what the torn multibody block needs at
 * velocity level besides the tyre.
 *
 * - The front-right king pin (vehicle.chassis.frontSuspension.rightLinkage.
 *   steerAndUpperJoints.kingPin): rates of its rod vector, rod direction,
 *   n2_a, its length and e2_a, e3_a, for a rod of length
 *   0.4736032094485847 + motion.s with the universal joint's first axis
 *   c = (0.028500000000000015, 0.00958, 8.000000000000022E-4) in the lower
 *   arm's frame.
 * - Zero rates of body-fixed vectors, velocities of body-fixed points,
 *   angular velocities across joints, rates of world vectors resolved in
 *   moving frames (driver perception frame, steering frame F2), rates of the
 *   steering frame F1's axes, the front-left wheel body's axes, and a few
 *   moments, constants and force terms.
 * - The steering shaft and column (vehicle.chassis.frontSuspension.
 *   steering): rack to shaft angle, column angle and the joint frames. */
#include "derivatives_front_right_tyre.h"
#include "derivatives_common_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

#define KP "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion."
#define ST "vehicle.chassis.frontSuspension.steering."

namespace {

/* Row i (0-based) of the matrix at T times the triple at v. */
inline double row(const zvec& z, int T, int i, int v) {
    return z[T + 3 * i] * z[v] + z[T + 3 * i + 1] * z[v + 1] + z[T + 3 * i + 2] * z[v + 2];
}

/* ---- Zero rates of body-fixed vectors paired with velocities written
 * elsewhere ---- */

/* The hub-velocity chain of this piece. */
constexpr int kChainZeroRates[] = {35854, 35851, 35845, 35842, 35848, 34935, 35058};
/* Products written by pieces 1, 5 and 7. */
constexpr int kOtherZeroRates[] = {35122, 35128, 35167, 35125, 35131, 35134, 35137, 35028,
                                   35025, 34986, 34884, 34968, 34974, 34971, 34962, 34959,
                                   34881, 34893, 34740, 34746, 35939, 34758, 34764, 34761};

/* Velocities of body-fixed points of the front-left lower arm's cross rod
 * (w = z[22910..22912]) and of the driver seat's centre of mass on the
 * chassis body (w = z[22743..22745]). */
constexpr point_velocity kBodyPoints[5] = {
    {22910, 14804, 34671, 34683}, {22910, 12767, 34674, 34686}, {22910, 14791, 34662, 34677},
    {22910, 10402, 34665, 34680}, {22743, 12613, 34602, 34605},
};

/* ---- Rate of a world vector r resolved in a moving frame T with angular
 * velocity W: T rdot, a copy c of rdot, q = T r and d = T c + q x W ---- */
struct resolved_rate {
    int T, W, r, rdot, Trdot, c, q, d;
};
constexpr resolved_rate kDriverFrame = {22238, 22743, 34944, 34947, 36888, 36879, 36882, 34965};
constexpr resolved_rate kSteeringFrame = {25474, 25483, 35951, 35954, 37668, 37659, 37662, 35977};

inline void resolved_Trdot(const zvec& z, const resolved_rate& f, int i) {
    z[f.Trdot + i] = row(z, f.T, i, f.rdot);
}
inline void resolved_copies(const zvec& z, const resolved_rate& f) {
    for (int i = 0; i < 3; ++i) z[f.c + i] = z[f.rdot + i];
}
inline void resolved_q(const zvec& z, const resolved_rate& f, int i) { z[f.q + i] = row(z, f.T, i, f.r); }
inline void resolved_d(const zvec& z, const resolved_rate& f, int i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    z[f.d + i] = z[f.q + j] * z[f.W + k] - z[f.q + k] * z[f.W + j] + row(z, f.T, i, f.c);
}

/* ---- King pin ---- */

void king_pin_rates(qel_t* qel, const zvec& z) {
    const int A = 25149, n = 24771, ndot = 32460, wa = 24108, K = 24635, R = 24688, B = 24726, wk = 24735;
    /* Revolute motion2: the king-pin frame's angular velocity resolved
     * across it. */
    z[36932] = row(z, R, 2, wk);
    z[36931] = row(z, R, 1, wk);
    /* A world vector of the front-right linkage resolved in the king-pin
     * frame, and its rate. */
    resolved_rate kp = {B, wk, 35037, 35040, 36963, 36954, 36957, 35046};
    resolved_Trdot(z, kp, 1);
    resolved_Trdot(z, kp, 0);
    resolved_copies(z, kp);
    resolved_q(z, kp, 0);
    resolved_q(z, kp, 2);
    resolved_d(z, kp, 1);
    resolved_q(z, kp, 1);
    resolved_d(z, kp, 0);
    resolved_Trdot(z, kp, 2);
    resolved_d(z, kp, 2);
    /* Lower-arm angular velocity in the king-pin frame. */
    z[36928] = row(z, K, 1, wa);
    z[36927] = row(z, K, 0, wa);

    /* Rod vector in the lower arm's frame (p = A n) and its rate
     * A ndot - w_a x p; the rod's length is constant, so the rate of the
     * unit direction is that over the length. */
    z[36922] = row(z, A, 1, n);
    z[36921] = row(z, A, 0, n);
    z[33049] = z[36921] * z[wa + 1] - z[36922] * z[wa] + row(z, A, 2, ndot);
    z[33046] = qel_divide_equation(qel, z[33049], 0.4736032094485847 + z[10146],
                                   KP "_der_rRod_a[3] / (0.4736032094485847 + " KP "s)");
    z[36923] = row(z, A, 2, n);
    z[33048] = z[36923] * z[wa] - z[36921] * z[wa + 2] + row(z, A, 1, ndot);
    z[33045] = qel_divide_equation(qel, z[33048], 0.4736032094485847 + z[10146],
                                   KP "_der_rRod_a[2] / (0.4736032094485847 + " KP "s)");
    /* n2_a = c x u. */
    z[33050] = -0.0008000000000000022 * z[33045] + 0.00958 * z[33046];
    z[33047] = z[36922] * z[wa + 2] - z[36923] * z[wa + 1] + row(z, A, 0, ndot);
    z[33044] = qel_divide_equation(qel, z[33047], 0.4736032094485847 + z[10146],
                                   KP "_der_rRod_a[1] / (0.4736032094485847 + " KP "s)");
    z[33051] = -0.028500000000000015 * z[33046] + 0.0008000000000000022 * z[33044];
    z[33052] = -0.00958 * z[33044] + 0.028500000000000015 * z[33045];
    /* Rates of length2_n2_a (each product of the product rule added twice)
     * and of length_n2_a. */
    z[33053] = (z[24620] * z[33052] + (z[33051] * z[24619] + z[33052] * z[24620])) +
               ((z[33050] * z[24618] + z[33050] * z[24618]) + z[33051] * z[24619]);
    z[33054] = qel_divide_equation(qel, z[33053], 2.0 * z[37687], KP "_der_length2_n2_a / (2 * temp_00123667)");
    /* Rate of e2_a = n2_a / length_n2_a. */
    z[33055] = qel_divide_equation(
        qel, z[24622] * z[33050] - z[24618] * z[33054], z[24622] * z[24622],
        "(" KP "_der_n2_a[1] * " KP "length_n2_a - " KP "n2_a[1] * " KP "_der_length_n2_a) / " KP "length_n2_a ^ 2");
    z[33056] = qel_divide_equation(
        qel, z[24622] * z[33051] - z[24619] * z[33054], z[24622] * z[24622],
        "(" KP "_der_n2_a[2] * " KP "length_n2_a - " KP "n2_a[2] * " KP "_der_length_n2_a) / " KP "length_n2_a ^ 2");
    z[33057] = qel_divide_equation(
        qel, z[24622] * z[33052] - z[24620] * z[33054], z[24622] * z[24622],
        "(" KP "_der_n2_a[3] * " KP "length_n2_a - " KP "n2_a[3] * " KP "_der_length_n2_a) / " KP "length_n2_a ^ 2");
    /* Rate of e3_a = u x e2_a: (rate of u) x e2_a + u x (rate of e2_a). */
    {
        const int x = 33044, e = 24623, u = 24602, de = 33055;
        z[33058] = (-z[x + 2] * z[e + 1] + z[de + 1] * -z[u + 2]) + (z[u + 1] * z[de + 2] + z[e + 2] * z[x + 1]);
        z[33059] = (-z[x] * z[e + 2] + z[de + 2] * -z[u]) + (z[u + 2] * z[de] + z[e] * z[x + 2]);
        z[33060] = (-z[x + 1] * z[e] + z[de] * -z[u + 1]) + (z[u] * z[de + 1] + z[e + 1] * z[x]);
    }
    z[36926] = row(z, A, 2, ndot);
    z[36925] = row(z, A, 1, ndot);
    z[36924] = row(z, A, 0, ndot);
    /* The front-right wheel body's spin axis f1 = e1 z[30296]. */
    z[30252] = z[29756] * z[30296];
    z[36929] = row(z, K, 2, wa);
    z[36930] = row(z, R, 0, wk);
}

/* ---- Velocity terms of the torn block ---- */

void torn_block_velocity_terms(const zvec& z) {
    for (int t : kOtherZeroRates) {
        z[t] = 0.0;
        z[t + 1] = 0.0;
        z[t + 2] = 0.0;
    }
    for (const point_velocity& m : kBodyPoints) body_point_velocity(z, m);
    /* Only the third component of this velocity is written here. */
    z[34712] = 0.0;
    z[34703] = -z[23030] * z[12848] + z[23029] * z[12849];

    /* Angular velocities resolved across joints. */
    const int wB = 22743, wFL = 22910;
    z[36869] = row(z, 24382, 2, wB);
    z[36868] = row(z, 24382, 1, wB);
    z[36867] = row(z, 24382, 0, wB);
    z[36829] = row(z, 23992, 1, wB);
    z[36828] = row(z, 23992, 0, wB);
    z[36830] = row(z, 23992, 2, wB);
    z[36676] = row(z, 22794, 1, wB);
    z[36782] = row(z, 23437, 2, wFL);
    z[36783] = z[23490] * z[23537] + z[23491] * z[23538] + z[23492] * z[23539];

    /* Rates of world vectors resolved in the driver perception frame and in
     * the steering frame F2. */
    resolved_Trdot(z, kDriverFrame, 1);
    resolved_Trdot(z, kDriverFrame, 0);
    resolved_copies(z, kDriverFrame);
    resolved_q(z, kDriverFrame, 0);
    resolved_q(z, kDriverFrame, 2);
    resolved_d(z, kDriverFrame, 1);
    resolved_q(z, kDriverFrame, 1);
    resolved_d(z, kDriverFrame, 0);
    resolved_Trdot(z, kDriverFrame, 2);
    resolved_d(z, kDriverFrame, 2);

    resolved_Trdot(z, kSteeringFrame, 0);
    resolved_Trdot(z, kSteeringFrame, 2);
    resolved_copies(z, kSteeringFrame);
    resolved_q(z, kSteeringFrame, 2);
    resolved_q(z, kSteeringFrame, 1);
    resolved_d(z, kSteeringFrame, 0);
    resolved_q(z, kSteeringFrame, 0);
    resolved_d(z, kSteeringFrame, 2);
    resolved_Trdot(z, kSteeringFrame, 1);
    resolved_d(z, kSteeringFrame, 1);

    /* Rates of the steering frame F1's second and first axes, in the world
     * and as seen in F2 (F1 rows z[25450..25458], its angular velocity W1 =
     * z[25209..25211]; F2 rows z[25474..25482], W2 = z[25483..25485]). */
    const int F1 = 25450, W1 = 25209, Fb = 25474, W2 = 25483;
    for (int i = 0; i < 3; ++i) {
        z[37653 + i] = z[F1 + i] * z[35087] + z[F1 + 3 + i] * z[35088] + z[F1 + 6 + i] * z[W1];
    }
    z[37650] = row(z, Fb, 0, 37653);
    z[37652] = row(z, Fb, 2, 37653);
    z[35973] = -z[W1 + 2];
    for (int i = 0; i < 3; ++i) z[37638 + i] = z[W1] * z[F1 + 6 + i] + z[F1 + i] * z[35973];
    z[37643] = row(z, Fb, 2, F1 + 3);
    z[37642] = row(z, Fb, 1, F1 + 3);
    z[35974] = row(z, Fb, 0, 37638) + (z[37642] * z[W2 + 2] - z[37643] * z[W2 + 1]);
    z[37641] = row(z, Fb, 0, F1 + 3);
    z[35976] = row(z, Fb, 2, 37638) + (z[37641] * z[W2 + 1] - z[37642] * z[W2]);
    z[37651] = row(z, Fb, 1, 37653);
    z[35975] = row(z, Fb, 1, 37638) + (z[37643] * z[W2] - z[37641] * z[W2 + 2]);
    z[37645] = -z[W1] * z[W1] + z[W1 + 2] * z[35087];
    for (int i = 0; i < 3; ++i) {
        z[37635 + i] = z[F1 + i] * z[35085] + z[F1 + 3 + i] * z[W1 + 2] + z[F1 + 6 + i] * z[35086];
    }
    z[37632] = row(z, Fb, 0, 37635);
    z[37634] = row(z, Fb, 2, 37635);
    z[35969] = -z[W1 + 1];
    for (int i = 0; i < 3; ++i) z[37620 + i] = z[35969] * z[F1 + 6 + i] + z[F1 + 3 + i] * z[W1 + 2];
    z[37625] = row(z, Fb, 2, F1);
    z[37624] = row(z, Fb, 1, F1);
    z[35970] = row(z, Fb, 0, 37620) + (z[37624] * z[W2 + 2] - z[37625] * z[W2 + 1]);
    z[37623] = row(z, Fb, 0, F1);
    z[35972] = row(z, Fb, 2, 37620) + (z[37623] * z[W2 + 1] - z[37624] * z[W2]);
    z[37633] = row(z, Fb, 1, 37635);
    z[35971] = row(z, Fb, 1, 37620) + (z[37625] * z[W2] - z[37623] * z[W2 + 2]);
    z[37626] = -z[W1 + 2] * z[W1 + 2] + z[W1 + 1] * z[35086];

    /* Front-left wheel body axes f3 (two components) and f1 (component 2;
     * component 1 is the next to last statement of the piece). */
    z[29537] = z[29032] * z[29582] + z[29583] * z[29029];
    z[29538] = z[29033] * z[29582] + z[29583] * z[29030];
    z[29541] = z[29045] * z[29584];

    /* Moment components of two chassis-frame forces f about points offset by
     * (0.025, ., 0.45) and by that plus a parameter vector. */
    z[23891] = 0.45 * z[23887] - 0.025 * z[23889];
    z[23921] = z[23891] - (z[23889] * z[10780] - z[10782] * z[23887]);
    z[23840] = 0.45 * z[23836] - 0.025 * z[23838];
    z[23915] = z[23840] - (z[23838] * z[10773] - z[10775] * z[23836]);
    z[31800] = z[129];
    z[31806] = z[5300] + z[31800];
    z[22778] = -z[463] * z[22775];
}

/* ---- Steering shaft and column ---- */

void steering_shaft_and_column(qel_t* qel, const zvec& z) {
    z[25177] = z[21987] * z[7604];
    z[25329] = z[25177] + z[21441];
    z[25449] = qel_asin_equation(
        qel, qel_min(1.0, qel_max(-1.0, z[25401] * z[25413] + z[25402] * z[25414] + z[25403] * z[25415])),
        "asin(min(1, max(-1, " ST "steeringShaft.p_2[1] * " ST "steeringShaft.q_3[1] + " ST
        "steeringShaft.p_2[2] * " ST "steeringShaft.q_3[2] + " ST "steeringShaft.p_2[3] * " ST
        "steeringShaft.q_3[3])))");
    z[25187] = z[25329] - z[25449];
    z[37703] = qel_cos_equation(qel, z[25187], "cos(" ST "steeringWheel.steeringColumn.phi)");
    z[37704] = qel_sin_equation(qel, z[25187], "sin(" ST "steeringWheel.steeringColumn.phi)");

    /* The column's reference direction w turned about its axis e by the
     * column angle: M w with M[i,i] = (1 - e_i^2) C + e_i^2 and
     * M[i,j] = e_i e_j (1 - C) + S E[i,j]. */
    const int e = 25360, w = 25407;
    auto turned = [&](int i) {
        const double C = z[37703], S = z[37704];
        const double skew[3][3] = {{0.0, -z[e + 2], z[e + 1]}, {z[e + 2], 0.0, -z[e]}, {-z[e + 1], z[e], 0.0}};
        double m[3];
        for (int j = 0; j < 3; ++j) {
            m[j] = j == i ? (1.0 - z[e + i] * z[e + i]) * C + z[e + i] * z[e + i]
                          : z[e + i] * z[e + j] * (1.0 - C) + S * skew[i][j];
        }
        return m[0] * z[w] + m[1] * z[w + 1] + m[2] * z[w + 2];
    };
    z[25372] = turned(2);
    z[25371] = turned(1);
    /* Column-side frame: m = unit(x x turned w) and m x x, x the bisector
     * z[25357..25359]. */
    const int x = 25357, q = 25370;
    z[34411] = z[x + 1] * z[q + 2] - z[x + 2] * z[q + 1];
    z[25370] = turned(0);
    z[34412] = z[x + 2] * z[q] - z[x] * z[q + 2];
    z[34413] = z[x] * z[q + 1] - z[x + 1] * z[q];
    z[37705] = qel_sqrt_equation(qel, z[34411] * z[34411] + z[34412] * z[34412] + z[34413] * z[34413],
                                 "sqrt(temp_00008599 * temp_00008599 + temp_00008600 * temp_00008600 + "
                                 "temp_00008601 * temp_00008601)");
    z[25378] = qel_divide_equation(qel, z[34411], z[37705], "temp_00008599 / temp_00123686");
    z[25379] = qel_divide_equation(qel, z[34412], z[37705], "temp_00008600 / temp_00123686");
    z[25380] = qel_divide_equation(qel, z[34413], z[37705], "temp_00008601 / temp_00123686");
    const int m = 25378;
    z[25367] = z[m + 1] * z[x + 2] - z[m + 2] * z[x + 1];
    z[25368] = z[m + 2] * z[x] - z[m] * z[x + 2];
    z[25369] = z[m] * z[x + 1] - z[m + 1] * z[x];

    /* Pinion side: n = unit(1 + T_2[1,1], T_2[1,2], T_2[1,3]) completed,
     * y = (0, cos phi_2, sin phi_2), k = unit(n x y), b = k x n. */
    z[25356] = qel_divide_equation(qel, z[25332], z[37693], ST "steeringShaft.T_2[1,3] / temp_00123673");
    const int n = 25354;
    z[25363] = 0.0;
    z[37697] = qel_sin_equation(qel, z[25329], "sin(" ST "steeringShaft.phi_2)");
    z[25373] = -z[37697];
    z[34397] = z[n + 2] * z[25363] - z[n] * -z[25373];
    z[37696] = qel_cos_equation(qel, z[25329], "cos(" ST "steeringShaft.phi_2)");
    z[25374] = z[37696];
    z[34396] = z[n + 1] * -z[25373] - z[n + 2] * z[25374];
    z[34398] = z[n] * z[25374] - z[n + 1] * z[25363];
    z[37698] = qel_sqrt_equation(qel, z[34396] * z[34396] + z[34397] * z[34397] + z[34398] * z[34398],
                                 "sqrt(temp_00008350 * temp_00008350 + temp_00008351 * temp_00008351 + "
                                 "temp_00008352 * temp_00008352)");
    const int k = 25375;
    z[25376] = qel_divide_equation(qel, z[34397], z[37698], "temp_00008351 / temp_00123679");
    z[25377] = qel_divide_equation(qel, z[34398], z[37698], "temp_00008352 / temp_00123679");
    z[25364] = z[k + 1] * z[n + 2] - z[k + 2] * z[n + 1];
    z[25375] = qel_divide_equation(qel, z[34396], z[37698], "temp_00008350 / temp_00123679");
    z[25366] = z[k] * z[n + 1] - z[k + 1] * z[n];

    /* Shaft orientation rows 3 (g = unit(a x b)) and 2 (g x a), a = T_2
     * row 1. */
    const int a = 25330, b = 25364;
    z[34400] = z[a + 2] * z[b] - z[a] * z[b + 2];
    z[25365] = z[k + 2] * z[n] - z[k] * z[n + 2];
    z[34399] = z[a + 1] * z[b + 2] - z[a + 2] * z[b + 1];
    z[34401] = z[a] * z[b + 1] - z[a + 1] * z[b];
    z[37699] = qel_sqrt_equation(qel, z[34399] * z[34399] + z[34400] * z[34400] + z[34401] * z[34401],
                                 "sqrt(temp_00008377 * temp_00008377 + temp_00008378 * temp_00008378 + "
                                 "temp_00008379 * temp_00008379)");
    const int g = 25336;
    z[25337] = qel_divide_equation(qel, z[34400], z[37699], "temp_00008378 / temp_00123680");
    z[25338] = qel_divide_equation(qel, z[34401], z[37699], "temp_00008379 / temp_00123680");
    z[25333] = z[g + 1] * z[a + 2] - z[g + 2] * z[a + 1];
    z[25336] = qel_divide_equation(qel, z[34399], z[37699], "temp_00008377 / temp_00123680");
    z[25334] = z[g + 2] * z[a] - z[g] * z[a + 2];
    z[25335] = z[g] * z[a + 1] - z[g + 1] * z[a];

    /* Viscous friction torque of the steering. */
    z[25178] = -z[7515] * z[32476];
}

}  // namespace

void derivatives_8_velocity_terms(qel_t* qel) {
    const zvec z(qel);
    for (int t : kChainZeroRates) {
        z[t] = 0.0;
        z[t + 1] = 0.0;
        z[t + 2] = 0.0;
    }
    king_pin_rates(qel, z);
    torn_block_velocity_terms(z);
    steering_shaft_and_column(qel, z);
    z[29540] = z[29044] * z[29584];
    /* The first real input, for the torn block. */
    z[22045] = z[22033];
}
