/* Initialization piece 1: the front-left linkage at velocity level and
 * the wheel's vertical load.
 *
 * Each point velocity is the time derivative of a position that piece 0
 * forms from the same offset: the previous point's velocity plus the
 * frame's transpose applied to w x r. The two loop-closing joints get
 * their angle rates from the rates of their loop vectors; the angular
 * velocities pass through the lower and upper inner joints, the king pin
 * and its second joint to the upright, the toe-camber frame, the carrier
 * and the hub. The vertical load combines the deflection (stiffness part)
 * with its rate at the resulting contact point (damping part). */
#include "Zolmar5_equ/derivatives_front_wheel_instances.h"
#include "initialize_front_left_forms.h"

#define LINKAGE "vehicle.chassis.frontSuspension.leftLinkage."
#define KING_PIN LINKAGE "steerAndUpperJoints.kingPin."
#define UPPER_JOINTS LINKAGE "steerAndUpperJoints.upperInnerJoints.motion."
#define KING_PIN2 KING_PIN "motion2."

namespace zolmar5 {
namespace init01 {

namespace {

enum {
    kS = 23957, kU = 23161, kKP = 23528, kP = 23945, kM = 23098,
    kLowerArmRate = 22910, kUpperArmRate = 23304, kKingPinRate = 23537, kUprightRate = 23029,
    kHubRow1 = 29044, kHubRow2 = 29032, kHubRow3 = 29029,
};

/* A velocity step across a fixed offset: w x r into c, then the velocity
 * components (the signs marks a step taken backwards). */
struct velocity_link {
    int w, r, c, frame;
    int from[3], to[3];
    bool back;
};

void link_cross(const zvec& z, const velocity_link& l) { cross3_into(z, l.w, l.r, l.c); }
void link_component(const zvec& z, const velocity_link& l, int k) {
    z[l.to[k - 1]] = l.back ? velocity_step_back(z, l.from[k - 1], l.frame, l.c, k)
                            : velocity_step(z, l.from[k - 1], l.frame, l.c, k);
}

/* The chassis side: body-fixed offsets from the front mount. */
constexpr velocity_link kLowerArmMount = {kBodyRate, 10794, 34668, kBody,
                                          {32493, 32494, 32495}, {32639, 32643, 32647}, false};
constexpr velocity_link kLowerJointCentre = {kBodyRate, 12728, 34656, kBody,
                                             {32639, 32643, 32647}, {32636, 32640, 32644}, false};
/* Along the lower arm to the king pin's lower end. */
constexpr velocity_link kLowerArm[] = {
    {kLowerArmRate, 12749, 34659, kS, {32636, 32640, 32644}, {32638, 32642, 32646}, false},
    {kLowerArmRate, 10409, 34719, kS, {32638, 32642, 32646}, {32681, 32682, 32683}, false},
    {kLowerArmRate, 12838, 34722, kS, {32681, 32682, 32683}, {32704, 32705, 32706}, false},
};
/* The upper mount, the upper arm mount and the upper inner joints' centre. */
constexpr velocity_link kUpperBody[] = {
    {kBodyRate, 10759, 34734, kBody, {32493, 32494, 32495}, {32707, 32708, 32709}, false},
    {kBodyRate, 10766, 34737, kBody, {32707, 32708, 32709}, {32684, 32685, 32686}, false},
    {kBodyRate, 14879, 34731, kBody, {32684, 32685, 32686}, {32701, 32702, 32703}, false},
};
/* Along the upper arm to the king pin's upper end (a step back). */
constexpr velocity_link kUpperArm[] = {
    {kUpperArmRate, 14903, 34767, kU, {32701, 32702, 32703}, {32748, 32752, 32756}, false},
    {kUpperArmRate, 10600, 34824, kU, {32748, 32752, 32756}, {32795, 32888, 32894}, false},
    {kUpperArmRate, 14988, 34827, kU, {32795, 32888, 32894}, {32797, 32890, 32896}, false},
    {kUpperArmRate, 10655, 34830, kU, {32797, 32890, 32896}, {32796, 32889, 32895}, true},
};
/* The steering side from the intermediate point by the support mount, the
 * steer mount and the inner steer link mount. */
constexpr velocity_link kSupportMount = {kBodyRate, 11231, 35104, kBody,
                                         {33217, 33232, 33246}, {33215, 33230, 33244}, false};
constexpr velocity_link kSteerMount = {kBodyRate, 11238, 35107, kBody,
                                       {33216, 33231, 33245}, {33213, 33228, 33242}, false};
constexpr velocity_link kSteerLinkMount = {kBodyRate, 10787, 35140, kBody,
                                           {33256, 33258, 33260}, {32789, 32790, 32791}, false};
/* Along the upright, the toe-camber frame and the hub mount. */
constexpr velocity_link kUpright[] = {
    {kUprightRate, 10709, 34854, kP, {32704, 32705, 32706}, {32666, 32670, 32674}, false},
    {kUprightRate, 12864, 34707, kP, {32666, 32670, 32674}, {32667, 32671, 32675}, false},
    {23110, 10516, 35794, kP, {32667, 32671, 32675}, {34111, 34120, 34129}, false},
    {23107, 10509, 35788, kM, {34111, 34120, 34129}, {34110, 34119, 34128}, false},
    {23107, 12902, 35791, kM, {34110, 34119, 34128}, {34112, 34121, 34130}, false},
    {23107, 12880, 35797, kM, {34112, 34121, 34130}, {34109, 34118, 34127}, false},
};
/* The hub centre: a step back by K^T along the hub's rows. */
double hub_velocity(const zvec& z, int k) {
    const int c = 35800;
    return z[34109 + 9 * (k - 1)] - ((z[kHubRow1 + k - 1] * z[c] + z[kHubRow2 + k - 1] * z[c + 1]) +
                                      z[kHubRow3 + k - 1] * z[c + 2]);
}

/* The rack step: w x (0, s, 0) plus the rack's sliding (0, s', 0). */
double rack_velocity(const zvec& z, int k) {
    return z[(k == 1 ? 33215 : k == 2 ? 33230 : 33244)] +
           ((z[at(kBody, 1, k)] * z[35102] + z[at(kBody, 2, k)] * z[21931]) +
            z[at(kBody, 3, k)] * z[35103]);
}
/* The step back by the constant offset (0, -0.79, 0). */
double rack_end_velocity(const zvec& z, int k) {
    return velocity_step_back(z, k == 1 ? 33213 : k == 2 ? 33228 : 33242, kBody, 35152, k);
}

/* The angular velocity behind a revolute joint of rate `rate` about the
 * axis n (w_rel = n rate, then w_b), rows 2, 3, the first w x r of the
 * next link, row 1, the link's other two w x r components. */
void joint_rate_through(const zvec& z, int rate, int n, int w_rel, int rotation, int w_a, int w_b,
                        const velocity_link& next) {
    z[w_rel + 1] = z[n + 1] * z[rate];
    z[w_b + 1] = angular_velocity(z, w_rel, rotation, w_a, 2);
    z[w_rel + 2] = z[n + 2] * z[rate];
    z[w_b + 2] = angular_velocity(z, w_rel, rotation, w_a, 3);
    cross_into(z, next.w, next.r, next.c, 1);
    z[w_rel] = z[n] * z[rate];
    z[w_b] = angular_velocity(z, w_rel, rotation, w_a, 1);
    cross_into(z, next.w, next.r, next.c, 2);
    cross_into(z, next.w, next.r, next.c, 3);
}

constexpr relative_rate kUpperLoopRate = {kBody, 36054, 34725, 34728, kBodyRate, 36708, 32687};
constexpr relative_rate kKingPinLoopRate = {kKP, 36079, 34815, 34818, kKingPinRate, 36771, 32772};

constexpr closure_rate kUpperClosureRate = {
    32687, 23179, 14868, 14991, 16732,
    23198, 23199, 23200, 23203, 23202, 37675, 23205, 23206, 21909,
    32691, 32694, 32693, 32692, 32695, 32697, 32698, 32696, 32700, 32699, 32690, 32409,
    UPPER_JOINTS "_der_k1b / (2 * temp_00123655)",
    "(" UPPER_JOINTS "_der_ksin_angle * " UPPER_JOINTS "kcos_angle - " UPPER_JOINTS
    "ksin_angle * " UPPER_JOINTS "_der_kcos_angle) / (" UPPER_JOINTS "ksin_angle * " UPPER_JOINTS
    "ksin_angle + " UPPER_JOINTS "kcos_angle * " UPPER_JOINTS "kcos_angle)"};
constexpr closure_rate kKingPinClosureRate = {
    32772, 23485, 10645, 10096, 12995,
    23504, 23505, 23506, 23509, 23508, 37679, 23511, 23512, 21910,
    32776, 32779, 32778, 32777, 32780, 32782, 32783, 32781, 32785, 32784, 32775, 32425,
    KING_PIN2 "_der_k1b / (2 * temp_00123659)",
    "(" KING_PIN2 "_der_ksin_angle * " KING_PIN2 "kcos_angle - " KING_PIN2
    "ksin_angle * " KING_PIN2 "_der_kcos_angle) / (" KING_PIN2 "ksin_angle * " KING_PIN2
    "ksin_angle + " KING_PIN2 "kcos_angle * " KING_PIN2 "kcos_angle)"};

/* The king pin rod's direction rate in S: row k of S against the rate of
 * the king pin's axial vector, less w x rRod_a, over the rod length. */
#define RT(i, j) LINKAGE "stabilizerFrame.R.T[" #i "," #j "]"
#define DN1(k) KING_PIN "_der_n1_axial_vector[" #k "]"
#define WA(k) LINKAGE "lowerArm.crossRod.body.w_a[" #k "]"
#define ROD(k) KING_PIN "motion.rRod_a[" #k "]"
#define ROD_RATE_TEXT(i, a, b, c, d)                                                             \
    "(" RT(i, 1) " * " DN1(1) " + " RT(i, 2) " * " DN1(2) " + " RT(i, 3) " * " DN1(3) " - (" WA(a) \
    " * " ROD(b) " - " WA(c) " * " ROD(d) ")) / (" KING_PIN "motion.rod_length + " KING_PIN        \
    "motion.s)"
const char* const kRodRateText[3] = {ROD_RATE_TEXT(1, 2, 3, 3, 2), ROD_RATE_TEXT(2, 3, 1, 1, 3),
                                     ROD_RATE_TEXT(3, 1, 2, 2, 1)};
#define E3A(k) KING_PIN "motion.e3_a[" #k "]"
#define DROD(k) KING_PIN "motion.der_rRod_a_L[" #k "]"

void rod_rate(qel_t* qel, const zvec& z, int k) {
    const int w = kLowerArmRate, m = 23407;
    const int p = k % 3, q = (k + 1) % 3;
    z[23431 + k - 1] = qel_divide_equation(
        qel, row_dot(z, kS, k, 32419) - (z[w + p] * z[m + q] - z[w + q] * z[m + p]),
        z[10613] + z[10140], kRodRateText[k - 1]);
}

}  // namespace

void arm_velocities(qel_t* qel) {
    const zvec z(qel);
    /* Load weights: stiffness and damping faded in over the transition
     * compression. */
    const char* ratio_text = d67::kWheel1Tyre.vertical_text.rho_ratio;
    z[36601] = qel_divide_equation(qel, z[28942], z[4641], ratio_text);
    z[29020] = d67::step_up(z[36601]) * z[8946];
    z[29022] = z[28942] * z[29020];
    z[36602] = qel_divide_equation(qel, z[28942], z[4641], ratio_text);
    z[29021] = d67::step_up(z[36602]) * z[8947];

    /* The lower inner joint, at rest relative to the body. */
    link_cross(z, kLowerArmMount);
    link_component(z, kLowerArmMount, 1);
    link_cross(z, kLowerJointCentre);
    link_component(z, kLowerJointCentre, 1);
    z[21984] = 0.0;
    z[21927] = z[21984];
    joint_rate_through(z, 21927, 12721, 22803, 22794, kBodyRate, kLowerArmRate, kLowerArm[0]);

    /* First components of the lower arm and the upper body chain. */
    link_component(z, kLowerArm[0], 1);
    for (int n = 1; n < 3; ++n) {
        link_cross(z, kLowerArm[n]);
        link_component(z, kLowerArm[n], 1);
    }
    for (const velocity_link& l : kUpperBody) {
        link_cross(z, l);
        link_component(z, l, 1);
    }
    z[34728] = z[32704] - z[32701];
    for (int k = 2; k <= 3; ++k) {
        link_component(z, kLowerArmMount, k);
        link_component(z, kLowerJointCentre, k);
        for (const velocity_link& l : kLowerArm) link_component(z, l, k);
        for (const velocity_link& l : kUpperBody) link_component(z, l, k);
        z[34728 + k - 1] = z[32704 + k - 1] - z[32701 + k - 1];
    }

    /* The upper inner joint's angle rate and the upper arm. */
    relative_position_rate(z, kUpperLoopRate);
    loop_closure_rate(qel, z, kUpperClosureRate);
    joint_rate_through(z, 32409, 14868, 23193, 23184, kBodyRate, kUpperArmRate, kUpperArm[0]);
    for (int k = 1; k <= 3; ++k) {
        for (int n = 0; n < 4; ++n) {
            if (k == 1 && n > 0) link_cross(z, kUpperArm[n]);
            link_component(z, kUpperArm[n], k);
        }
        z[32419 + k - 1] = z[kUpperArm[3].to[k - 1]] - z[32704 + k - 1];
    }

    /* The king pin: the rod direction's rate and the joint's three rates,
     * then its relative angular velocity (W) and the one behind it. */
    rod_rate(qel, z, 3);
    rod_rate(qel, z, 2);
    rod_rate(qel, z, 1);
    {
        const int E = 23428, D = 23431, F = 23425;
        z[23434] = qel_divide_equation(
            qel,
            (z[E] * (0.00958 * z[D + 2] + 0.0008000000000000022 * z[D + 1]) +
             z[E + 1] * (-0.0008000000000000022 * z[D] + 0.028500000000000015 * z[D + 2])) +
                z[E + 2] * (-0.028500000000000015 * z[D + 1] - 0.00958 * z[D]),
            z[23424],
            "(" E3A(1) " * (0.00958 * " DROD(3) " - -8.000000000000022E-4 * " DROD(2) ") + " E3A(2)
            " * (-8.000000000000022E-4 * " DROD(1) " - -0.028500000000000015 * " DROD(3) ") + " E3A(3)
            " * (-0.028500000000000015 * " DROD(2) " - 0.00958 * " DROD(1) ")) / " KING_PIN
            "motion.length_n2_a");
        z[23435] = -dot(z, E, D);
        z[23436] = dot(z, F, D);
    }
    for (int i = 1; i <= 3; ++i) {
        z[23446 + i - 1] = (z[15008 + i] * z[23434] + z[18296 + i] * z[23435]) + z[19369 + i] * z[23436];
        z[kKingPinRate + i - 1] = angular_velocity(z, 23446, 23437, kLowerArmRate, i);
    }
}

void upright_velocities(qel_t* qel) {
    const zvec z(qel);
    /* The steering side to the steer link's inner joint, relative to the
     * king pin's lower end. */
    for (int k = 1; k <= 3; ++k) {
        if (k == 1) link_cross(z, kSupportMount);
        link_component(z, kSupportMount, k);
        if (k == 1) {
            z[35101] = z[36193];
            z[35102] = -(z[kBodyRate + 2] * z[35101]);
            z[35103] = z[kBodyRate] * z[35101];
        }
        z[(k == 1 ? 33216 : k == 2 ? 33231 : 33245)] = rack_velocity(z, k);
        if (k == 1) link_cross(z, kSteerMount);
        link_component(z, kSteerMount, k);
        if (k == 1) {
            z[35152] = 0.79 * z[kBodyRate + 2];
            z[35153] = 0.0;
            z[35154] = -0.79 * z[kBodyRate];
        }
        z[(k == 1 ? 33256 : k == 2 ? 33258 : 33260)] = rack_end_velocity(z, k);
        if (k == 1) link_cross(z, kSteerLinkMount);
        link_component(z, kSteerLinkMount, k);
        z[34818 + k - 1] = z[32789 + k - 1] - z[32704 + k - 1];
    }

    /* The second king-pin joint's angle rate and the upright. */
    relative_position_rate(z, kKingPinLoopRate);
    loop_closure_rate(qel, z, kKingPinClosureRate);
    joint_rate_through(z, 32425, 10645, 23499, 23490, kKingPinRate, kUprightRate, kUpright[0]);

    /* Upright chain, first components; the angular velocity passes on to
     * the toe-camber frame (constant rotation Cf). */
    link_component(z, kUpright[0], 1);
    link_cross(z, kUpright[1]);
    link_component(z, kUpright[1], 1);
    z[23111] = z[23030];
    z[23112] = z[23031];
    cross_into(z, 23110, 10516, 35794, 1);
    z[23110] = z[23029];
    cross_into(z, 23110, 10516, 35794, 2);
    cross_into(z, 23110, 10516, 35794, 3);
    link_component(z, kUpright[2], 1);
    z[23119] = z[23110];
    z[23120] = z[23111];
    z[23121] = z[23112];
    z[23108] = 0.008726535498373886 * z[23121] +
               (z[23119] * 0.005235764461960782 + 0.9999482158335473 * z[23120]);
    z[23109] = 0.9999619230641713 * z[23121] +
               (z[23119] * -4.569182424308481e-05 + -0.008726415877184453 * z[23120]);
    z[23107] = -0.005235963831419592 * z[23120] + z[23119] * 0.9999862922474267;
    for (int n = 3; n < 6; ++n) {
        link_cross(z, kUpright[n]);
        link_component(z, kUpright[n], 1);
    }

    /* Carrier (Q) and hub (G^T) components of the angular velocity; the
     * hub centre's velocity. */
    for (int i = 1; i <= 3; ++i) {
        z[32308 + i - 1] = z[at(12883, i, 3)] * z[23109] +
                           (z[at(12883, i, 1)] * z[23107] + z[23108] * z[at(12883, i, 2)]);
    }
    z[29632] = column_dot(z, 14236, 2, 32308);
    z[29633] = column_dot(z, 14236, 3, 32308);
    z[29631] = column_dot(z, 14236, 1, 32308);
    cross3_into(z, 29631, 14233, 35800);
    z[32614] = hub_velocity(z, 1);

    /* The hub's angular velocity in world axes (hub components in the
     * order x, y = spin, z) and the contact point in world axes, with the
     * remaining components of the chain. */
    z[29534] = z[29633];
    z[29535] = z[29631];
    z[29536] = z[29632];
    auto hub_rate = [&](int j) {
        z[29514 + j - 1] = (z[kHubRow3 + j - 1] * z[29534] + z[kHubRow1 + j - 1] * z[29535]) +
                           z[kHubRow2 + j - 1] * z[29536];
    };
    auto contact_point = [&](int j) {
        z[29510 + j - 1] = (z[29041 + j - 1] * z[29479] + z[29044 + j - 1] * z[29480]) +
                           z[29047 + j - 1] * z[29481];
    };
    hub_rate(2);
    contact_point(3);
    hub_rate(3);
    contact_point(2);
    for (const velocity_link& l : kUpright) link_component(z, l, 2);
    z[32615] = hub_velocity(z, 2);
    contact_point(1);
    hub_rate(1);
    for (const velocity_link& l : kUpright) link_component(z, l, 3);
    z[32616] = hub_velocity(z, 3);

    /* The deflection rate at the contact point (each component summed from
     * the hub velocity on: (V1 + W2 a3) - W3 a2), soft-limited, and the
     * vertical load. */
    {
        const int e = 29498, V = 32614, o = 29514, a = 29510;
        z[29477] = -((z[e] * ((z[V] + z[o + 1] * z[a + 2]) - z[o + 2] * z[a + 1]) +
                      z[e + 1] * ((z[V + 1] + z[o + 2] * z[a]) - z[o] * z[a + 2])) +
                     z[e + 2] * ((z[V + 2] + z[o] * z[a + 1]) - z[o + 1] * z[a]));
    }
    z[29530] = d67::rate_soft_limit(z[29477], z[4656], z[4654]);
    z[29023] = z[29530] * z[29021];
    z[29024] = z[29023] + z[29022];
    z[29025] = qel_max(z[29024], 0.0);
}

}  // namespace init01
}  // namespace zolmar5
