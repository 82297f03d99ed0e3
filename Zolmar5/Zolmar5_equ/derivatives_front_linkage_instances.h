/* The front linkages and the front stabilizer as instances of the
 * velocity forms: the joints and chains that derivative pieces 6 and 7
 * evaluate, with their entry indexes and message texts. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_LINKAGE_INSTANCES_H
#define ZOLMAR5_DERIVATIVES_FRONT_LINKAGE_INSTANCES_H

#include "derivatives_front_stabilizer_forms.h"

namespace zolmar5 {
namespace d67 {

// Adjacent string literals are joined at compile time, so the message texts cost nothing during an
// evaluation. D67_JOINTS begins with a dot because it is appended to one of the two linkage paths.
#define D67_LEFT "vehicle.chassis.frontSuspension.leftLinkage"
#define D67_RIGHT "vehicle.chassis.frontSuspension.rightLinkage"
#define D67_JOINTS ".steerAndUpperJoints"

/* Texts of the root rate and the angle rate of joint J with its root
 * temporary T. */
#define D67_ROOT_RATE(J, T) J "._der_k1b / (2 * " T ")"
// Derivative of atan2(ksin, kcos) by the quotient rule. With ksin = 3, kcos = 4, a sine rate of 1
// and a cosine rate of 0 it gives 4 / 25 = 0.16. The denominator is zero only when both arguments
// are.
#define D67_ANGLE_RATE(J)                                                                      \
    "(" J "._der_ksin_angle * " J ".kcos_angle - " J ".ksin_angle * " J "._der_kcos_angle) / (" \
    J ".ksin_angle * " J ".ksin_angle + " J ".kcos_angle * " J ".kcos_angle)"

/* ---- Front-right linkage ---- */

constexpr relative_rate kRightUpperInnerPosition = {kChassisOrientation, kChassisAngularVelocity,
                                                    34947, 36125, 34944, 36870, 32961};

// Index 32961 closes the record above and appears here as the joint's d. It links the two: the
// resolved rate has to be in place before the coefficient rates read it.
constexpr constrained_revolute kRightUpperInnerJoint = {
    16853, 24377, 16976, 18457,
    24396, 24400, 24401, 37686, 21911, 24403,
    32961,
    32965, 32968, 32967, 32966, 32969, 32971, 32972, 32970, 32974, 32973, 32964, 32450,
    D67_ROOT_RATE(D67_RIGHT D67_JOINTS ".upperInnerJoints.motion", "temp_00123666"),
    D67_ANGLE_RATE(D67_RIGHT D67_JOINTS ".upperInnerJoints.motion"),
};

// 24726 and 36150 are the reference frame M and the vector r of derivatives_1_front_right_kingpin.
// Their product is entry 24683, and 33084 holds the rate of that product, which the joint below
// takes as its d.
constexpr relative_rate kRightKingPinMotion2Position = {24726, 24735, 35040, 36150,
                                                        35037, 36942, 33084};

/* Its axis and constraint vector are folded into the literals of
 * king_pin_motion2_right_coefficient_rates. */
constexpr constrained_revolute kRightKingPinMotion2 = {
    -1, 24683, -1, -1,
    24702, 24706, 24707, 37690, 21912, 24709,
    33084,
    33088, 33091, 33090, 33089, 33092, 33094, 33095, 33093, 33097, 33096, 33087, 32466,
    D67_ROOT_RATE(D67_RIGHT D67_JOINTS ".kingPin.motion2", "temp_00123670"),
    D67_ANGLE_RATE(D67_RIGHT D67_JOINTS ".kingPin.motion2"),
};

/* Statements 1 to 4 of the right king pin's second joint, whose axis and
 * constraint vector are literals. */
inline void king_pin_motion2_right_coefficient_rates(const zvec& z) {
    // These are the time derivatives of rho_n, k3, k1 and k2 in derivatives_1_front_right_kingpin,
    // with d as the rate of rho. The axis, lever and link length are constant, so the literals are
    // the same as there. The rate of rho_n comes first because two later statements use it.
    const constrained_revolute& j = kRightKingPinMotion2;
    const int d = j.d, r = j.r_a;
    z[j.e_rate] = -0.9923919234990406 * z[d + 2] +
                  (z[d] * 0.063344165329726 + (-0.10557360888287652) * z[d + 1]);
    // The squared length of rho contributes 2 rho . d, written as sums of equal terms. The
    // constant 0.021284 - L * L has no rate and drops out.
    z[j.K0_rate] = (0.17423868410029963 * z[j.e_rate] + (z[d + 2] + z[d + 2]) * z[r + 2]) +
                   ((z[d] + z[d]) * z[r] + (z[d + 1] + z[d + 1]) * z[r + 1]);
    // k1 is linear in rho, so its rate is the same expression with d in place of rho. A changed
    // literal in one has to be changed in the other.
    z[j.Ks_rate] = ((0.10557360888287652 * z[d] + z[d + 1] * 0.063344165329726) * 0.16) +
                   ((-0.24400000000000002) *
                    (0.9923919234990406 * z[d + 1] + z[d + 2] * (-0.10557360888287652)));
    // 0.08711934205014982 is half of the factor 0.17423868410029963 used for K0_rate, because the
    // factor -2 is applied to the whole sum here.
    z[j.Kc_rate] =
        ((0.08711934205014982 * z[j.e_rate]) + (z[d] * (-0.12200000000000001) + 0.08 * z[d + 2])) *
        (-2.0);
}

/* Row i of the frame-a matrix T times the axial-vector rate N, as the
 * rod-rate texts write it. */
#define D67_ROW(T, N, i) T "[" #i ",1] * " N "[1] + " T "[" #i ",2] * " N "[2] + " T "[" #i ",3] * " N "[3]"

#define D67_RKP D67_RIGHT D67_JOINTS ".kingPin"
#define D67_RSL D67_RIGHT D67_JOINTS ".steerLink"
// The argument is turned into text, not evaluated: D67_E0(z) yields a name ending in e0_z and has
// nothing to do with a variable z.
#define D67_E0(r) "driverCommands.perceptsOut.e0_" #r
#define D67_WC "vehicle.chassis.body.massProperties.body.w_a"

// Frame, rod and unit-vector indexes agree with derivatives_1_front_right_kingpin: 25149 is its T,
// 24623 its e2 and 24626 its e3. The 3 by 3 literals are the factors of u, e2 and e3 in rows 1 to
// 3 of its matrix A. The rod length is z[10146] plus the literal 0.4736032094485847, and -1 stands
// where no second entry is added.
constexpr rod_joint kRightKingPin = {
    25149, 24108, 32460, 24605,
    {10146, -1, 0.4736032094485847},
    24623, 24626, 24622,
    {0.028500000000000015, 0.00958, 0.0008000000000000022},
    {{-0.063344165329726, 0.3132774203712622, 0.9475467136791766},
     {0.10557360888287652, -0.9420225213915587, 0.31850868480864936},
     {0.9923919234990406, 0.12021159293769307, 0.026597802489240117}},
    24629, 24632, 24644,
    {"(" D67_ROW(D67_RIGHT ".stabilizerFrame.R.T", D67_RKP "._der_n1_axial_vector", 1) " - (" D67_RIGHT
     ".lowerArm.crossRod.body.w_a[2] * " D67_RKP ".motion.rRod_a[3] - " D67_RIGHT
     ".lowerArm.crossRod.body.w_a[3] * " D67_RKP ".motion.rRod_a[2])) / (0.4736032094485847 + " D67_RKP
     ".motion.s)",
     "(" D67_ROW(D67_RIGHT ".stabilizerFrame.R.T", D67_RKP "._der_n1_axial_vector", 2) " - (" D67_RIGHT
     ".lowerArm.crossRod.body.w_a[3] * " D67_RKP ".motion.rRod_a[1] - " D67_RIGHT
     ".lowerArm.crossRod.body.w_a[1] * " D67_RKP ".motion.rRod_a[3])) / (0.4736032094485847 + " D67_RKP
     ".motion.s)",
     "(" D67_ROW(D67_RIGHT ".stabilizerFrame.R.T", D67_RKP "._der_n1_axial_vector", 3) " - (" D67_RIGHT
     ".lowerArm.crossRod.body.w_a[1] * " D67_RKP ".motion.rRod_a[2] - " D67_RIGHT
     ".lowerArm.crossRod.body.w_a[2] * " D67_RKP ".motion.rRod_a[1])) / (0.4736032094485847 + " D67_RKP
     ".motion.s)"},
    "(" D67_RKP ".motion.e3_a[1] * (0.00958 * " D67_RKP ".motion.der_rRod_a_L[3] - 8.000000000000022E-4 * " D67_RKP
    ".motion.der_rRod_a_L[2]) + " D67_RKP ".motion.e3_a[2] * (8.000000000000022E-4 * " D67_RKP
    ".motion.der_rRod_a_L[1] - 0.028500000000000015 * " D67_RKP ".motion.der_rRod_a_L[3]) + " D67_RKP
    ".motion.e3_a[3] * (0.028500000000000015 * " D67_RKP ".motion.der_rRod_a_L[2] - 0.00958 * " D67_RKP
    ".motion.der_rRod_a_L[1])) / " D67_RKP ".motion.length_n2_a",
};

// The frame is the chassis itself, and 24854 is where piece 1 stores the link's axial vector
// resolved on the chassis axes. The constant vector (-0.305, -0.055, 0) has no third component, so
// the last text lacks the terms that the king pin's text has for it.
constexpr rod_joint kRightSteerLink = {
    kChassisOrientation, kChassisAngularVelocity, 32470, 24854,
    {10148, -1, 0.31136794953880526},
    24872, 24875, 24871,
    {-0.30499999999999994, -0.05499999999999999, 0.0},
    {{0.1766398888564651, -0.01709863150644064, -0.9841270174450971},
     {-0.97954847456767, 0.09481968380844354, -0.17746552773600113},
     {0.09634903028534461, 0.9953476098143169, 0.0}},
    24878, 24881, 24893,
    {"(" D67_E0(x) "[1] * " D67_RSL "._der_n1_axial_vector[1] + " D67_E0(x) "[2] * " D67_RSL
     "._der_n1_axial_vector[2] + " D67_E0(x) "[3] * " D67_RSL "._der_n1_axial_vector[3] - (" D67_WC
     "[2] * " D67_RSL ".motion.rRod_a[3] - " D67_WC "[3] * " D67_RSL
     ".motion.rRod_a[2])) / (0.31136794953880526 + " D67_RSL ".motion.s)",
     "(" D67_E0(y) "[1] * " D67_RSL "._der_n1_axial_vector[1] + " D67_E0(y) "[2] * " D67_RSL
     "._der_n1_axial_vector[2] + " D67_E0(y) "[3] * " D67_RSL "._der_n1_axial_vector[3] - (" D67_WC
     "[3] * " D67_RSL ".motion.rRod_a[1] - " D67_WC "[1] * " D67_RSL
     ".motion.rRod_a[3])) / (0.31136794953880526 + " D67_RSL ".motion.s)",
     "(" D67_E0(z) "[1] * " D67_RSL "._der_n1_axial_vector[1] + " D67_E0(z) "[2] * " D67_RSL
     "._der_n1_axial_vector[2] + " D67_E0(z) "[3] * " D67_RSL "._der_n1_axial_vector[3] - (" D67_WC
     "[1] * " D67_RSL ".motion.rRod_a[2] - " D67_WC "[2] * " D67_RSL
     ".motion.rRod_a[1])) / (0.31136794953880526 + " D67_RSL ".motion.s)"},
    "(" D67_RSL ".motion.e3_a[1] * (-0.05499999999999999 * " D67_RSL ".motion.der_rRod_a_L[3]) + " D67_RSL
    ".motion.e3_a[2] * (- -0.30499999999999994 * " D67_RSL ".motion.der_rRod_a_L[3]) + " D67_RSL
    ".motion.e3_a[3] * (-0.30499999999999994 * " D67_RSL ".motion.der_rRod_a_L[2] - -0.05499999999999999 * " D67_RSL
    ".motion.der_rRod_a_L[1])) / " D67_RSL ".motion.length_n2_a",
};

/* Texts of the direction chain of rod joint J (its motion's path), with
 * the denominator DEN and root temporary T. */
#define D67_CHAIN_X(J, k, DEN) J "._der_rRod_a[" #k "] / " DEN
// Quotient rule for a component of the unit vector n2_a / length. With n2_a = 3, length 5, and
// rates 1 and 0.6, it gives (5 - 1.8) / 25 = 0.128. The length must not be zero.
#define D67_CHAIN_E2(J, k)                                                                      \
    "(" J "._der_n2_a[" #k "] * " J ".length_n2_a - " J ".n2_a[" #k "] * " J "._der_length_n2_a) / " J \
    ".length_n2_a ^ 2"

// Shares the frame, the rod length terms, the constant vector and the entries 32470, 24871 and
// 24872 with kRightSteerLink, so an index changed in one record has to be changed in the other.
// 24971 is the axial vector that piece 1 forms in world axes.
constexpr rod_direction_chain kRightSteerLinkChain = {
    kChassisOrientation, kChassisAngularVelocity, 24971, 32470,
    {10148, -1, 0.31136794953880526},
    24851, 24867, 24871, 24872, 37691,
    {-0.30499999999999994, -0.05499999999999999, 0.0},
    36945, 33113, 33110, 33116, 33119, 33120, 33121, 33124, 36948,
    {D67_CHAIN_X(D67_RSL ".motion", 1, "(0.31136794953880526 + " D67_RSL ".motion.s)"),
     D67_CHAIN_X(D67_RSL ".motion", 2, "(0.31136794953880526 + " D67_RSL ".motion.s)"),
     D67_CHAIN_X(D67_RSL ".motion", 3, "(0.31136794953880526 + " D67_RSL ".motion.s)")},
    D67_RSL ".motion._der_length2_n2_a / (2 * temp_00123671)",
    {D67_CHAIN_E2(D67_RSL ".motion", 1), D67_CHAIN_E2(D67_RSL ".motion", 2),
     D67_CHAIN_E2(D67_RSL ".motion", 3)},
};

#define D67_LKP D67_LEFT D67_JOINTS ".kingPin"
#define D67_LKP_DEN "(" D67_LKP ".motion.rod_length + " D67_LKP ".motion.s)"

// Takes its positions from derivatives_1_front_left_kingpin: 23579 is K, 23404 u, 23420 n2, 23424
// its length, 23425 e2 and 37676 the root. The rod length is the sum of two entries here, so the
// literal part is 0, and the denominator text names rod_length instead of a number.
constexpr rod_direction_chain kLeftKingPinChain = {
    23957, 22910, 23579, 32419,
    {10613, 10140, 0.0},
    23404, 23420, 23424, 23425, 37676,
    {-0.028500000000000015, 0.00958, -0.0008000000000000022},
    36774, 32807, 32804, 32810, 32813, 32814, 32815, 32818, 36777,
    {D67_CHAIN_X(D67_LKP ".motion", 1, D67_LKP_DEN), D67_CHAIN_X(D67_LKP ".motion", 2, D67_LKP_DEN),
     D67_CHAIN_X(D67_LKP ".motion", 3, D67_LKP_DEN)},
    D67_LKP ".motion._der_length2_n2_a / (2 * temp_00123656)",
    {D67_CHAIN_E2(D67_LKP ".motion", 1), D67_CHAIN_E2(D67_LKP ".motion", 2),
     D67_CHAIN_E2(D67_LKP ".motion", 3)},
};

// A record gives its constant vector in one of two ways: through two entry indexes with a zero
// triple, as here, or as a literal triple with both indexes set to -1.
constexpr constraint_denominator kRightKingPinDenominator = {24602, 25149, 36137, 24359,
                                                             18384, 18396, {0.0, 0.0, 0.0},
                                                             24600, 24601};
// The triple is the cross product of the king pin's axis (0.0633, -0.1056, -0.9924) and its lever
// (-0.122, 0, 0.08). The first component is -0.10557360888287652 * 0.08 = -0.008445888710630121.
// It has to follow any change of the lever in piece 1.
constexpr constraint_denominator kRightSteerLinkDenominator = {
    24851, kChassisOrientation, 36154, 25137, -1, -1,
    {-0.008445888710630121, 0.11600428144050488, -0.012879980283710938},
    24843, 24844};
// 23945 is the left upright's orientation U, all three rows of which
// derivatives_1_front_left_kingpin fills.
constexpr constraint_denominator kLeftSteerLinkDenominator = {23659, kChassisOrientation, 36083,
                                                              23945, 12996, 10096, {0.0, 0.0, 0.0},
                                                              23651, 23652};

/* ---- Front stabilizer ---- */

#define D67_STAB(side) "vehicle.chassis.frontSuspension.stabilizer." side
// Here side is passed as a quoted string and joined, while k is a bare number that the macro turns
// into text.
#define D67_STAB_ROD(side, k)                                                                    \
    D67_STAB(side) ".link2.motion.rRod_a[" #k "] / (" D67_STAB(side) ".link2.motion.rod_length + " \
    D67_STAB(side) ".link2.motion.s)"

// 23957 is the left lower arm's frame, filled in piece 1, so that piece has to run before this
// side is evaluated. Triples in braces list each index because the entries need not be adjacent:
// 32638, 32642 and 32646 lie 4 apart.
constexpr stabilizer_side kStabilizerLeft = {
    22910, 23957, {32638, 32642, 32646}, 13079, 17141, 17081, 17105, 17131, 17149, 17071, 17134,
    18564, 18529, 18541, 18554, 10152, 17144,
    25626, 25667, 25752, 36195, 25622, 25640, 25645, 25644, 37709, 25647, 25638, 7668, 21913,
    25613, 25670, 25722, 25716, 25758, 25737, 25740, 25745, 25744, 25743, 36199, 25734, 25735,
    35170, {33278, 33279, 33280}, 35182, {33301, 33302, 33303}, 35179, {33298, 33299, 33300}, 35176,
    35173, 37038, 33284, 33288, 33289, 33290, 33291, 33292, 33293, 33294,
    33295, 33297, 33296, 33287, 32485, 25635, 25689, 25987,
    35212, 35209, 37035, 37053, 37044, 37047, 35194,
    {D67_STAB_ROD("leftLinkage", 1), D67_STAB_ROD("leftLinkage", 2), D67_STAB_ROD("leftLinkage", 3)},
    D67_ROOT_RATE(D67_STAB("leftLinkage") ".revolute.motion", "temp_00123690"),
    D67_ANGLE_RATE(D67_STAB("leftLinkage") ".revolute.motion"),
};

// Holds the fields in the same order as the left side, but no fixed shift leads from one to the
// other: 25626 becomes 25813, 187 higher, while 36195 becomes 36205, only 10 higher. Each index
// has to be maintained separately.
constexpr stabilizer_side kStabilizerRight = {
    24108, 25149, {32906, 32914, 32922}, 15128, 17227, 17167, 17191, 17217, 17235, 17156, 17220,
    18606, 18571, 18583, 18596, 10153, 17230,
    25813, 25854, 25939, 36205, 25809, 25827, 25832, 25831, 37712, 25834, 25825, 7720, 21914,
    25800, 25857, 25909, 25903, 25945, 25924, 25927, 25932, 25931, 25930, 36209, 25921, 25922,
    35221, {33345, 33346, 33347}, 35233, {33365, 33366, 33367}, 35230, {33362, 33363, 33364}, 35227,
    35224, 37077, 33348, 33352, 33353, 33354, 33355, 33356, 33357, 33358,
    33359, 33361, 33360, 33351, 32489, 25822, 25876, 25988,
    35251, 35248, 37074, 37092, 37083, 37086, 35239,
    {D67_STAB_ROD("rightLinkage", 1), D67_STAB_ROD("rightLinkage", 2),
     D67_STAB_ROD("rightLinkage", 3)},
    D67_ROOT_RATE(D67_STAB("rightLinkage") ".revolute.motion", "temp_00123693"),
    D67_ANGLE_RATE(D67_STAB("rightLinkage") ".revolute.motion"),
};

/* The stabilizer centre and mount, on the left side's chain only. */
enum {
    kStabilizerReferenceVelocity = 32493,
    kStabilizerToCenter = 13526,
    kStabilizerMountOffset = 11326,
    kStabilizerCentreCross = 35188,
    kStabilizerMountCross = 35185
};
// Subscripts count from 0, so the third component is element 2, entry 33306.
constexpr int kStabilizerCentreVelocity[3] = {33304, 33305, 33306};
constexpr int kStabilizerMountVelocity[3] = {33281, 33282, 33283};

}  // namespace d67
}  // namespace zolmar5

#endif
