/* Derivative piece 0: the rear suspension's kinematics.
 *
 * Each rear linkage hangs its lower arm on the body by a revolute joint
 * whose angle is a state; the rear stabilizer's arms turn about revolutes
 * fixed to the body, tied to the lower arms by links of fixed length. The
 * upper arm's inner revolute follows from the king-pin rod's length, and
 * the upright's turn about the king pin (the king pin's second motion)
 * from the steer link's length. On the rear right the king pin's fixed
 * geometry is numbers of the model; on the rear left it comes from
 * parameters. Points are built component by component in sweeps (all
 * first components, then second, then third), as the model orders them. */
#include "derivatives_vehicle_and_rear_positions.h"
#include "linkage_instances.h"

namespace zolmar5 {

namespace {

constexpr int T = kBodyT;

/* rear right: lower arm T_b, frame-b point, mount-A point, king-pin lower
 * point, upper mount, upper-arm mount, upper inner joint centre */
constexpr int kRRArm = 28436, kRRFrameB = 27437, kRRMountA = 27449, kRRKingPinLow = 28019;
constexpr int kRRUpperMount = 28390, kRRUpperArmMount = 27634, kRRUpperCentre = 27710;
constexpr int kRRUpperArm = 27646;  /* M_u */
constexpr int kRRKingPinUp = 28025, kRRKingPinAxis = 28052;  /* kingPin.n1_axial_vector */
constexpr int kRRRod = 27892, kRRRodUnit = 27889;            /* kingPin.motion.rRod_a, e */
constexpr int kRRKingPinFrame = 28007;                       /* M_k */
constexpr int kRRUpright = 28424;                            /* uprightFrame.R.T */

/* rear left */
constexpr int kRLArm = 27244, kRLFrameB = 26235, kRLMountA = 26247, kRLKingPinLow = 26821;
constexpr int kRLUpperMount = 27198, kRLUpperArmMount = 26432, kRLUpperCentre = 26508;
constexpr int kRLUpperArm = 26444;
constexpr int kRLArmOuter = 26830, kRLKingPinUp = 26827, kRLKingPinAxis = 26860;
constexpr int kRLRod = 26690, kRLRodUnit = 26687;
constexpr int kRLKingPinRotation = 26718;  /* Q */
constexpr int kRLKingPinFrame = 26809;
constexpr int kRLUpright = 27232;

/* Rows of the rear-right king pin's frame rotation Q: row 1 is e3_a. */
constexpr int kRRE3 = 27911, kRRQ2 = 27920, kRRQ3 = 27923;

/* Entry [i,j] of a product whose left factor's row i starts at row. */
inline void row_product(const zvec& z, int target, int row, int b, int j) {
    z[target] = z[at(b, 3, j)] * z[row + 2] + (z[row] * z[at(b, 1, j)] + z[at(b, 2, j)] * z[row + 1]);
}

/* Third column of a relative rotation. */
inline void rotation_third_column(const zvec& z, int rot, int u, int c, int s) {
    z[at(rot, 1, 3)] = rotation_off_diagonal(-z[u + 1] * z[s], z[u], z[u + 2], z[c]);
    z[at(rot, 2, 3)] = rotation_off_diagonal(z[s] * z[u], z[u + 1], z[u + 2], z[c]);
    z[at(rot, 3, 3)] = rotation_diagonal(z[u + 2], z[c]);
}

inline void stabilizer_revolute(qel_t* qel, const zvec& z, const closing_revolute& j) {
    closing_p(z, j, T, 3);
    closing_p(z, j, T, 2);
    closing_p(z, j, T, 1);
    closing_angle(qel, z, j);
    closing_cos(qel, z, j, j.c);
    closing_sin(qel, z, j);
    rotation_third_column(z, j.rot, j.u, j.c, j.s);
}

/* Component k of the chains to the rear-right lower inner joint centre. */
inline void rear_right_joint_chain(const zvec& z, int k) {
    translate(z, kRearMount, kBodyOrigin, 12424, T, k);  /* rearMount.translation.r */
    translate(z, 28411, kRearMount, 12158, T, k);        /* lower arm mount */
    translate(z, 27294, 28411, 15910, T, k);             /* lower inner joint centre */
}

/* Component k of the points beyond the rear-right joint and of the rear
 * stabilizer's base, and of d of the right stabilizer revolute. */
inline void rear_right_stabilizer_chain(const zvec& z, int k) {
    translate(z, kRRFrameB, 27294, 15917, kRRArm, k);
    translate(z, 28433, kRRFrameB, 15900, kRRArm, k);    /* arm stabilizer mount */
    translate(z, 28801, 28433, 17868, kRRArm, k);        /* link2.toJoint1.r: link joint */
    translate(z, 28840, kRearMount, 14220, T, k);        /* stabilizer centre */
    translate(z, 28463, 28840, 12197, T, k);             /* stabilizer base */
    translate(z, 28716, 28463, 17808, T, k);             /* right revolute centre */
    closing_difference(z, kRearRightStabilizer, 28801, 28716, k);
}

inline void rear_left_joint_chain(const zvec& z, int k) {
    translate(z, 27219, kRearMount, 11808, T, k);        /* lower arm mount */
    translate(z, 26092, 27219, 13536, T, k);             /* lower inner joint centre */
}

inline void rear_left_stabilizer_chain(const zvec& z, int k) {
    translate(z, kRLFrameB, 26092, 13557, kRLArm, k);
    translate(z, 27241, kRLFrameB, 13887, kRLArm, k);    /* arm stabilizer mount */
    translate(z, 28614, 27241, 17782, kRLArm, k);        /* link joint */
    translate(z, 28529, 28463, 17722, T, k);             /* left revolute centre */
    closing_difference(z, kRearLeftStabilizer, 28614, 28529, k);
}

/* Component k of the chains to the king pin's lower point and to the
 * upper inner joint centre, and d of the upper inner joint. */
inline void rear_right_upper_chain(const zvec& z, int k) {
    translate(z, kRRMountA, kRRFrameB, 11882, kRRArm, k);
    translate(z, kRRKingPinLow, kRRMountA, 15886, kRRArm, k);
    translate(z, kRRUpperMount, kRearMount, 12123, T, k);
    translate(z, kRRUpperArmMount, kRRUpperMount, 12130, T, k);
    translate(z, kRRUpperCentre, kRRUpperArmMount, 17534, T, k);
    closing_difference(z, kRearRightUpper, kRRKingPinLow, kRRUpperCentre, k);
}

inline void rear_left_upper_chain(const zvec& z, int k) {
    translate(z, kRLMountA, kRLFrameB, 11423, kRLArm, k);
    translate(z, kRLKingPinLow, kRLMountA, 13646, kRLArm, k);
    translate(z, kRLUpperMount, kRearMount, 11773, T, k);
    translate(z, kRLUpperArmMount, kRLUpperMount, 11780, T, k);
    translate(z, kRLUpperCentre, kRLUpperArmMount, 15652, T, k);
    closing_difference(z, kRearLeftUpper, kRLKingPinLow, kRLUpperCentre, k);
}

/* Component k of the upper arm's points and of the king pin's axial
 * vector (upper point minus lower point). */
inline void rear_right_upper_arm(const zvec& z, int k) {
    translate(z, 27643, kRRUpperCentre, 17558, kRRUpperArm, k);
    translate(z, 27840, 27643, 12010, kRRUpperArm, k);
    translate(z, kRRKingPinUp, 27840, 17643, kRRUpperArm, k);
    z[kRRKingPinAxis + k - 1] = z[kRRKingPinUp + k - 1] - z[kRRKingPinLow + k - 1];
}

/* On the rear left the king pin's upper point lies kingPin.fromJoint2.r
 * back from the arm's outer point. */
inline void rear_left_upper_arm(const zvec& z, int k) {
    constexpr int kFromJoint2 = 11669;
    translate(z, 26441, kRLUpperCentre, 15676, kRLUpperArm, k);
    translate(z, 26638, 26441, 11614, kRLUpperArm, k);
    translate(z, kRLArmOuter, 26638, 15761, kRLUpperArm, k);
    z[kRLKingPinUp + k - 1] =
        (z[kRLArmOuter + k - 1] - z[kFromJoint2] * z[at(kRLUpperArm, 1, k)]) -
        (z[kFromJoint2 + 2] * z[at(kRLUpperArm, 3, k)] +
         z[at(kRLUpperArm, 2, k)] * z[kFromJoint2 + 1]);
    z[kRLKingPinAxis + k - 1] = z[kRLKingPinUp + k - 1] - z[kRLKingPinLow + k - 1];
}

/* Component k of the steer link's chassis point (inner steer-link mount,
 * then a fixed offset) and of d of the second motion. */
inline void steer_link_chassis_point(const zvec& z, const closing_revolute& motion2, int mount,
                                     int mount_r, int chassis_point, double lateral,
                                     int king_pin_low, int k) {
    translate(z, mount, kRearMount, mount_r, T, k);
    translate_by(z, chassis_point, mount, -2.55, lateral, -0.026, T, k);
    closing_difference(z, motion2, chassis_point, king_pin_low, k);
}

/* Component k of the lever point and of the steer link's axial vector. */
inline void steer_link_vector(const zvec& z, int lever, int king_pin_low, int chassis_point,
                              int lever_point, int link, int k) {
    z[lever_point + k - 1] = z[lever + k - 1] + z[king_pin_low + k - 1];
    z[link + k - 1] = z[lever_point + k - 1] - z[chassis_point + k - 1];
}

/* Rear-right second motion: the king pin's frame turned about the
 * steering axis u = (0, -0.0712470499879093, -0.997458699830735) (the
 * rod's direction reversed), with the b-side vector
 * q = (0.15000000000000036, 0.03699999999999992, 0.13) folded in. */
void rear_right_second_motion(qel_t* qel, const zvec& z) {
    const closing_revolute& j = kRearRightSecondMotion;
    const int p = j.p;
    z[j.beta] = 0.0712470499879093 * z[p] * 0.26 +
                (0.3000000000000007 * (0.997458699830735 * z[p + 1] + z[p + 2] * -0.0712470499879093) +
                 -0.997458699830735 * z[p] * 0.07399999999999984);
    z[j.g] = -0.997458699830735 * z[p + 2] + z[p + 1] * -0.0712470499879093;
    z[j.gamma] = (0.26461154365509637 * z[j.g] + (0.040769000000000104 + -z[j.L] * z[j.L])) +
                 ((z[p] * z[p] + z[p + 1] * z[p + 1]) + z[p + 2] * z[p + 2]);
    z[j.alpha] = (0.13230577182754819 * z[j.g] +
                  ((z[p] * 0.15000000000000036 + 0.03699999999999992 * z[p + 1]) + 0.13 * z[p + 2])) *
                 -2.0;
    z[j.N] = z[j.beta] * z[j.beta] + z[j.alpha] * z[j.alpha];
    z[j.D] = -z[j.gamma] * z[j.gamma] + z[j.N];
    closing_root_and_angle(qel, z, j);
    closing_cos(qel, z, j, at(j.rot, 1, 1));
    closing_sin(qel, z, j);

    /* R2 with the axis folded in, and the upright M_up = R2 M_k */
    const int R = j.rot, c = at(j.rot, 1, 1), s = j.s;
    z[at(R, 1, 2)] = -0.997458699830735 * z[s];
    z[at(R, 1, 3)] = 0.0712470499879093 * z[s];
    product(z, kRRUpright, R, kRRKingPinFrame, 1, 1);
    z[at(R, 2, 1)] = 0.997458699830735 * z[s];
    z[at(R, 2, 2)] = 0.9949238578680204 * z[c] + 0.005076142131979647;
    z[at(R, 2, 3)] = -0.0710659898477154 * z[c] + 0.0710659898477154;
    product(z, kRRUpright, R, kRRKingPinFrame, 2, 1);
    z[at(R, 3, 1)] = -0.0712470499879093 * z[s];
    z[at(R, 3, 2)] = -0.0710659898477154 * z[c] + 0.0710659898477154;
    z[at(R, 3, 3)] = 0.005076142131979711 * z[c] + 0.9949238578680203;
    product(z, kRRUpright, R, kRRKingPinFrame, 3, 1);
}

/* Component k of the rear-right steering lever, M_up^T q2 with the
 * lever's vector q2 of the model. */
inline void rear_right_lever(const zvec& z, int k) {
    constexpr int kLever = 28103;
    z[kLever + k - 1] = 0.13 * z[at(kRRUpright, 3, k)] +
                        (z[at(kRRUpright, 1, k)] * 0.15000000000000036 +
                         0.03699999999999992 * z[at(kRRUpright, 2, k)]);
    steer_link_vector(z, kLever, kRRKingPinLow, 28225, 28231, 28252, k);
}

/* Component k of the rear-left steering lever, M_up^T
 * steeringLever.toFrameB.r. */
inline void rear_left_lever(const zvec& z, int k) {
    constexpr int kLever = 26911, kToFrameB = 11716;
    z[kLever + k - 1] = z[kToFrameB + 2] * z[at(kRLUpright, 3, k)] +
                        (z[at(kRLUpright, 1, k)] * z[kToFrameB] +
                         z[kToFrameB + 1] * z[at(kRLUpright, 2, k)]);
    steer_link_vector(z, kLever, kRLKingPinLow, 27033, 27039, 27060, k);
}

/* Component k of row i of the rear-left king pin's frame rotation Q:
 * b1[i] e + b2[i] e2_a + b3[i] e3_a (e2_a[1] is zero). */
inline void rear_left_king_pin_rotation(const zvec& z, int i, int k) {
    constexpr int kB1 = 15781, kB2 = 18724, kB3 = 19637;
    constexpr int kE2 = 26707, kE3 = 26709;
    const int target = at(kRLKingPinRotation, i, k);
    if (k == 1) {
        z[target] = z[kE3] * z[kB3 + i - 1] + z[kB1 + i - 1] * z[kRLRodUnit];
    } else {
        z[target] = z[kE3 + k - 1] * z[kB3 + i - 1] +
                    (z[kB1 + i - 1] * z[kRLRodUnit + k - 1] + z[kE2 + k - 2] * z[kB2 + i - 1]);
    }
}

#define ZOLMAR5_RR_KING_PIN "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion"
#define ZOLMAR5_RL_KING_PIN "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion"

void rear_right_king_pin(qel_t* qel, const zvec& z) {
    constexpr int kS = 10160;                /* kingPin.motion.s */
    constexpr int kN2 = 27904, kLength2 = 27907, kLengthTemp = 37729, kLength = 27908;
    constexpr int kE2 = 27908;               /* e2_a[2] at kE2 + 1, e2_a[3] at kE2 + 2 */
    const int e = kRRRodUnit;

    resolve(z, kRRRod, kRRArm, kRRKingPinAxis, 1);
    rod_direction(qel, z, e, kRRRod, 1, 0.28071337695236404 + z[kS],
                  ZOLMAR5_RR_KING_PIN ".rRod_a[1] / (0.28071337695236404 + " ZOLMAR5_RR_KING_PIN ".s)");
    z[kRRQ3] = 0.997458699830735 * z[e];
    resolve(z, kRRRod, kRRArm, kRRKingPinAxis, 2);
    rod_direction(qel, z, e, kRRRod, 2, 0.28071337695236404 + z[kS],
                  ZOLMAR5_RR_KING_PIN ".rRod_a[2] / (0.28071337695236404 + " ZOLMAR5_RR_KING_PIN ".s)");
    resolve(z, kRRRod, kRRArm, kRRKingPinAxis, 3);
    rod_direction(qel, z, e, kRRRod, 3, 0.28071337695236404 + z[kS],
                  ZOLMAR5_RR_KING_PIN ".rRod_a[3] / (0.28071337695236404 + " ZOLMAR5_RR_KING_PIN ".s)");
    /* n2_a = v x e with the universal joint's axis v = (0.0166..., 0, 0) */
    z[kN2 + 1] = -0.016600000000000004 * z[e + 2];
    z[kN2 + 2] = 0.016600000000000004 * z[e + 1];
    z[kLength2] = z[kN2 + 2] * z[kN2 + 2] + z[kN2 + 1] * z[kN2 + 1];
    z[kLengthTemp] = qel_sqrt_equation(qel, z[kLength2], "sqrt(" ZOLMAR5_RR_KING_PIN ".length2_n2_a)");
    z[kLength] = z[kLengthTemp];
    z[kE2 + 1] = qel_divide_equation(qel, z[kN2 + 1], z[kLength],
                                     ZOLMAR5_RR_KING_PIN ".n2_a[2] / " ZOLMAR5_RR_KING_PIN ".length_n2_a");
    z[kRRQ3 + 1] = 0.07124704998790932 * z[kE2 + 1] + z[e + 1] * 0.997458699830735;
    z[kE2 + 2] = qel_divide_equation(qel, z[kN2 + 2], z[kLength],
                                     ZOLMAR5_RR_KING_PIN ".n2_a[3] / " ZOLMAR5_RR_KING_PIN ".length_n2_a");
    z[kRRQ3 + 2] = 0.07124704998790932 * z[kE2 + 2] + z[e + 2] * 0.997458699830735;
}

/* The king pin's frame M_k = Q T_b, the steer link's chassis point and p
 * of the second motion, row by row from the third. */
void rear_right_king_pin_frame(const zvec& z) {
    const closing_revolute& m2 = kRearRightSecondMotion;
    const int e = kRRRodUnit, e2 = 27908;
    for (int k = 1; k <= 3; ++k) {
        row_product(z, at(kRRKingPinFrame, 3, k), kRRQ3, kRRArm, k);
        steer_link_chassis_point(z, m2, 28399, 12151, 28225, -0.33, kRRKingPinLow, k);
    }
    closing_p(z, m2, kRRKingPinFrame, 3);

    z[kRRQ2] = 0.0712470499879093 * z[e];
    z[kRRQ2 + 1] = -0.9974586998307351 * z[e2 + 1] + z[e + 1] * 0.0712470499879093;
    z[kRRQ2 + 2] = -0.9974586998307351 * z[e2 + 2] + z[e + 2] * 0.0712470499879093;
    for (int k = 1; k <= 3; ++k) row_product(z, at(kRRKingPinFrame, 2, k), kRRQ2, kRRArm, k);
    closing_p(z, m2, kRRKingPinFrame, 2);

    /* e3_a = e x e2_a, the king pin frame's first row */
    z[kRRE3] = -z[e + 2] * z[e2 + 1] + z[e + 1] * z[e2 + 2];
    z[kRRE3 + 1] = -z[e] * z[e2 + 2];
    z[kRRE3 + 2] = z[e2 + 1] * z[e];
    for (int k = 1; k <= 3; ++k) row_product(z, at(kRRKingPinFrame, 1, k), kRRE3, kRRArm, k);
    closing_p(z, m2, kRRKingPinFrame, 1);
}

void rear_left_king_pin(qel_t* qel, const zvec& z) {
    constexpr int kS = 10154, kRodLength = 11627;  /* kingPin.motion.s, rod_length */
    constexpr int kN2 = 26702, kLength2 = 26705, kLengthTemp = 37718, kLength = 26706;
    constexpr int kE2 = 26706, kE3 = 26709;
    const int e = kRLRodUnit;

    resolve(z, kRLRod, kRLArm, kRLKingPinAxis, 1);
    rod_direction(qel, z, e, kRLRod, 1, z[kRodLength] + z[kS],
                  ZOLMAR5_RL_KING_PIN ".rRod_a[1] / (" ZOLMAR5_RL_KING_PIN ".rod_length + " ZOLMAR5_RL_KING_PIN ".s)");
    resolve(z, kRLRod, kRLArm, kRLKingPinAxis, 2);
    rod_direction(qel, z, e, kRLRod, 2, z[kRodLength] + z[kS],
                  ZOLMAR5_RL_KING_PIN ".rRod_a[2] / (" ZOLMAR5_RL_KING_PIN ".rod_length + " ZOLMAR5_RL_KING_PIN ".s)");
    /* n2_a = v x e with v = (-0.0166..., 0, 0) */
    z[kN2 + 2] = -0.016600000000000004 * z[e + 1];
    resolve(z, kRLRod, kRLArm, kRLKingPinAxis, 3);
    rod_direction(qel, z, e, kRLRod, 3, z[kRodLength] + z[kS],
                  ZOLMAR5_RL_KING_PIN ".rRod_a[3] / (" ZOLMAR5_RL_KING_PIN ".rod_length + " ZOLMAR5_RL_KING_PIN ".s)");
    z[kN2 + 1] = 0.016600000000000004 * z[e + 2];
    z[kLength2] = z[kN2 + 2] * z[kN2 + 2] + z[kN2 + 1] * z[kN2 + 1];
    z[kLengthTemp] = qel_sqrt_equation(qel, z[kLength2], "sqrt(" ZOLMAR5_RL_KING_PIN ".length2_n2_a)");
    z[kLength] = z[kLengthTemp];
    z[kE2 + 2] = qel_divide_equation(qel, z[kN2 + 2], z[kLength],
                                     ZOLMAR5_RL_KING_PIN ".n2_a[3] / " ZOLMAR5_RL_KING_PIN ".length_n2_a");
    z[kE2 + 1] = qel_divide_equation(qel, z[kN2 + 1], z[kLength],
                                     ZOLMAR5_RL_KING_PIN ".n2_a[2] / " ZOLMAR5_RL_KING_PIN ".length_n2_a");
    z[kE3] = -z[e + 2] * z[kE2 + 1] + z[e + 1] * z[kE2 + 2];
    rear_left_king_pin_rotation(z, 3, 1);
    z[kE3 + 1] = -z[e] * z[kE2 + 2];
    rear_left_king_pin_rotation(z, 3, 2);
    z[kE3 + 2] = z[kE2 + 1] * z[e];
    rear_left_king_pin_rotation(z, 3, 3);
}

void rear_left_king_pin_frame(const zvec& z) {
    const closing_revolute& m2 = kRearLeftSecondMotion;
    for (int k = 1; k <= 3; ++k) {
        product(z, kRLKingPinFrame, kRLKingPinRotation, kRLArm, 3, k);
        steer_link_chassis_point(z, m2, 27207, 11801, 27033, 0.33, kRLKingPinLow, k);
    }
    closing_p(z, m2, kRLKingPinFrame, 3);
    for (int k = 1; k <= 3; ++k) rear_left_king_pin_rotation(z, 2, k);
    for (int k = 1; k <= 3; ++k) product(z, kRLKingPinFrame, kRLKingPinRotation, kRLArm, 2, k);
    closing_p(z, m2, kRLKingPinFrame, 2);
    for (int k = 1; k <= 3; ++k) rear_left_king_pin_rotation(z, 1, k);
    for (int k = 1; k <= 3; ++k) product(z, kRLKingPinFrame, kRLKingPinRotation, kRLArm, 1, k);
    closing_p(z, m2, kRLKingPinFrame, 1);
}

#undef ZOLMAR5_RR_KING_PIN
#undef ZOLMAR5_RL_KING_PIN

}  // namespace

void rear_linkages(qel_t* qel) {
    zvec z(qel);

    /* rear right lower arm and right stabilizer revolute */
    rear_right_joint_chain(z, 1);
    state_revolute_first_column(qel, z, kRearRightLower);
    rear_right_stabilizer_chain(z, 1);
    for (int k = 2; k <= 3; ++k) {
        rear_right_joint_chain(z, k);
        child_column(z, kRRArm, kRearRightLower.rot, T, k);
        rear_right_stabilizer_chain(z, k);
    }
    stabilizer_revolute(qel, z, kRearRightStabilizer);

    /* rear left lower arm and left stabilizer revolute */
    rear_left_joint_chain(z, 1);
    state_revolute_first_column(qel, z, kRearLeftLower);
    rear_left_stabilizer_chain(z, 1);
    for (int k = 2; k <= 3; ++k) {
        rear_left_joint_chain(z, k);
        child_column(z, kRLArm, kRearLeftLower.rot, T, k);
        rear_left_stabilizer_chain(z, k);
    }
    stabilizer_revolute(qel, z, kRearLeftStabilizer);

    /* two fixed directions across the rear-right joint's axis, turned
     * with the lower arm (w2, then w1) */
    for (int i = 1; i <= 3; ++i) resolve(z, 27276, kRearRightLower.rot, 20487, i);
    for (int i = 1; i <= 3; ++i) resolve(z, 27273, kRearRightLower.rot, 19658, i);

    /* rear right upper arm, king pin, upright and steer link */
    for (int k = 1; k <= 3; ++k) rear_right_upper_chain(z, k);
    upper_inner_joint(qel, z, kRearRightUpper, kRRUpperArm);
    rear_right_upper_arm(z, 1);
    for (int k = 2; k <= 3; ++k) {
        child_column(z, kRRUpperArm, kRearRightUpper.rot, T, k);
        rear_right_upper_arm(z, k);
    }
    rear_right_king_pin(qel, z);
    rear_right_king_pin_frame(z);
    rear_right_second_motion(qel, z);
    rear_right_lever(z, 1);
    for (int k = 2; k <= 3; ++k) {
        child_column(z, kRRUpright, kRearRightSecondMotion.rot, kRRKingPinFrame, k);
        rear_right_lever(z, k);
    }
    resolve(z, 28135, T, 28252, 1);  /* steerLink.motion.rRod_a[1], [2] */
    resolve(z, 28135, T, 28252, 2);

    /* rear left: the fixed directions across its lower joint's axis, then
     * the same as on the right with the king pin's geometry from
     * parameters */
    for (int i = 1; i <= 3; ++i) resolve(z, 26074, kRearLeftLower.rot, 20040, i);
    for (int i = 1; i <= 3; ++i) resolve(z, 26071, kRearLeftLower.rot, 18613, i);
    for (int k = 1; k <= 3; ++k) rear_left_upper_chain(z, k);
    upper_inner_joint(qel, z, kRearLeftUpper, kRLUpperArm);
    rear_left_upper_arm(z, 1);
    for (int k = 2; k <= 3; ++k) {
        child_column(z, kRLUpperArm, kRearLeftUpper.rot, T, k);
        rear_left_upper_arm(z, k);
    }
    rear_left_king_pin(qel, z);
    rear_left_king_pin_frame(z);
    {
        const closing_revolute& j = kRearLeftSecondMotion;
        closing_angle(qel, z, j);
        closing_cos(qel, z, j, j.c);
        z[at(j.rot, 1, 1)] = rotation_diagonal(z[j.u], z[j.c]);
        closing_sin(qel, z, j);
        rotation_rest_with_first_column(z, j.rot, j.u, j.c, j.s, kRLKingPinFrame, kRLUpright);
    }
    rear_left_lever(z, 1);
    for (int k = 2; k <= 3; ++k) {
        child_column(z, kRLUpright, kRearLeftSecondMotion.rot, kRLKingPinFrame, k);
        rear_left_lever(z, k);
    }
    resolve(z, 26943, T, 27060, 1);
    resolve(z, 26943, T, 27060, 2);
}

}  // namespace zolmar5
