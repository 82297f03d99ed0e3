/* The instances of the statement families (initialize_linkage_families.h) that
 * initialization pieces 4 and 5 evaluate: their entries, parameters,
 * literal constants and texts. */
#ifndef ZOLMAR5_INITIALIZE_LINKAGE_FAMILY_INSTANCES_H
#define ZOLMAR5_INITIALIZE_LINKAGE_FAMILY_INSTANCES_H

#include "initialize_linkage_families.h"

namespace zolmar5 {
namespace init45 {

/* ======================= Line forces ======================= */

#define I45_FR_DAMPER "vehicle.chassis.frontSuspension.rightLinkage.damper.lineForce"
// The path has to stay a bare string literal. The I45_LF_ macros join it to their own pieces by
// adjacent-literal concatenation, so I45_LF_DIR(I45_FR_SPRING, 1) becomes "<path>.r_rel_0[1] /
// <path>.length". A const char pointer in its place would not compile.
#define I45_FR_SPRING "vehicle.chassis.frontSuspension.rightLinkage.spring.lineForce"
#define I45_RL_DAMPER "vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce"
#define I45_RL_SPRING "vehicle.chassis.rearSuspension.leftLinkage.spring.lineForce"

/* vehicle.chassis.frontSuspension.rightSpring: F0, x0, c, c1, s1, c2, s2,
 * the transition widths' breakpoints s11, s12, s21, s22 and coefficients. */
constexpr spring_law kFrontRightSpringLaw = {2561, 2560, 2562, 2563, 2564, 2565, 2566,
                                             7787, 7788, 7789, 7790, 11367, 11369};
/* vehicle.chassis.rearSuspension.leftSpring */
constexpr spring_law kRearLeftSpringLaw = {4477, 4476, 4478, 4479, 4480, 4481, 4482,
                                           8933, 8934, 8935, 8936, 12234, 12236};

/* The front-right damper's points, relative position, length, first
 * direction component and first two relative velocities come from earlier
 * pieces. */
constexpr line_force kFrontRightDamper = {
    {I45_LF_LENGTH(I45_FR_DAMPER),
     {I45_LF_DIR(I45_FR_DAMPER, 1), I45_LF_DIR(I45_FR_DAMPER, 2), I45_LF_DIR(I45_FR_DAMPER, 3)},
     I45_LF_SPEED(I45_FR_DAMPER, "temp_00123672")},
    25076, {0.025, -0.55, 0.45}, 25050, 25085, 25038, 37692, 25037, 25041,
    33408, 26011, 2570, 26013,
    -1, 0.0, -1, -1, -1, {},
    36177, 36174, 25088, 25081};

// Initialization is positional and nearly every slot is an integer, so two swapped entries still
// compile. The slots -1 and nullptr mark what this instance lacks; there is no speed text here,
// because only the dampers carry one. The rest length is given as a literal with -1 for its
// parameter, the reverse of kRearLeftSpring. The literal offset and entry 25085 are the same as in
// kFrontRightDamper, so a change to either belongs in both.
constexpr line_force kFrontRightSpring = {
    {I45_LF_LENGTH(I45_FR_SPRING),
     {I45_LF_DIR(I45_FR_SPRING, 1), I45_LF_DIR(I45_FR_SPRING, 2), I45_LF_DIR(I45_FR_SPRING, 3)},
     nullptr},
    25025, {0.025, -0.55, 0.45}, 24999, 25085, 24987, -1, 24986, 24990,
    -1, -1, -1, 26005,
    /* rest length literal, then the reference deflection (a copy of 2098) */
    25124, 0.5399305510896749, -1, 26004, 10150, kFrontRightSpringLaw,
    36168, 36165, 25034, 25030};

// The speed text is the derivative of a square root, the rate of the squared length over twice the
// length, hence "/ (2 * temp_00123704)". A check on the numbers: in all four line forces the entry
// before the literal offset is 26 above the one after it, here 27165 and 27139, and the entry two
// places further on is another 12 lower, here 27127.
constexpr line_force kRearLeftDamper = {
    {I45_LF_LENGTH(I45_RL_DAMPER),
     {I45_LF_DIR(I45_RL_DAMPER, 1), I45_LF_DIR(I45_RL_DAMPER, 2), I45_LF_DIR(I45_RL_DAMPER, 3)},
     I45_LF_SPEED(I45_RL_DAMPER, "temp_00123704")},
    27165, {-2.7, 0.541, 0.325}, 27139, 27174, 27127, 37723, 27126, 27130,
    34076, 28868, 4494, 28870,
    -1, 0.0, -1, -1, -1, {},
    -1, 36289, -1, 27170};

// The rest length comes from parameter 3389, so the literal beside it is only the filler 0.0;
// kFrontRightSpring fills the same two slots the other way round. Entry 27174 and the literal
// offset are shared with kRearLeftDamper and must stay equal to the ones there.
constexpr line_force kRearLeftSpring = {
    {I45_LF_LENGTH(I45_RL_SPRING),
     {I45_LF_DIR(I45_RL_SPRING, 1), I45_LF_DIR(I45_RL_SPRING, 2), I45_LF_DIR(I45_RL_SPRING, 3)},
     nullptr},
    27114, {-2.7, 0.541, 0.325}, 27088, 27174, 27076, -1, 27075, 27079,
    -1, -1, -1, 28865,
    /* rest length 3389, reference deflection a copy of 3388 */
    27228, 0.0, 3389, 28864, 10158, kRearLeftSpringLaw,
    -1, 36280, -1, 27119};

/* Chassis mount offsets of the springs and the rear-left damper
 * (springMount.translation.r, damperMount.translation.r) and the arm
 * offset of the rear-left lower spring and damper mount. */
constexpr int kFrontRightSpringMount = 11123;
// These are plain integers, so the compiler cannot tell a spring mount from a damper mount if two
// are exchanged. The front-right damper has no constant in this group because its points come from
// earlier pieces.
constexpr int kRearLeftSpringMount = 11787;
constexpr int kRearLeftDamperMount = 11794;
// Unlike the three constants before it, this offset belongs to the arm and not to the chassis. It
// must be paired with the arm's frame, and one value serves both the spring and the damper at
// their lower end.
constexpr int kRearLeftArmMount = 13880;

#undef I45_FR_DAMPER
#undef I45_FR_SPRING
#undef I45_RL_DAMPER
#undef I45_RL_SPRING

/* ======================= Revolute joints with length constraint ======================= */

constexpr length_revolute kFrontStabilizerLeft = {
    I45_REV_TEXTS("vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion",
                  "temp_00123690"),
    func_Zolmar5_vehicle_chassis_frontSuspension_stabilizer_leftLinkage_revolute_motion_selectBranch_exp83,
    21913, 17071, 17134, 17155, 18564, 7668, 7669,
    25622, 25641, 25639, 25642, 25640, 25643, 25645, 25646, 37709, 25644, 25648, 25647, 25638,
    37707, 37708, 25626,
    33284, 33288, 33291, 33290, 33289, 33292, 33294, 33295, 33293, 33297, 33296, 33287, 32485,
    25635};

// Mirrors kFrontStabilizerLeft by fixed shifts, which gives a quick check after renumbering: the
// position entries lie 187 higher (25622 becomes 25809), the entries from 37707 to 37709 lie 3
// higher, and the velocity entries lie 64 higher (33284 becomes 33348). The selectBranch function
// must belong to the same joint as the path. Its suffix and the first entry rise together over the
// four joints, from 83 with 21913 to 86 with 21916.
constexpr length_revolute kFrontStabilizerRight = {
    I45_REV_TEXTS("vehicle.chassis.frontSuspension.stabilizer.rightLinkage.revolute.motion",
                  "temp_00123693"),
    func_Zolmar5_vehicle_chassis_frontSuspension_stabilizer_rightLinkage_revolute_motion_selectBranch_exp84,
    21914, 17156, 17220, 17241, 18606, 7720, 7721,
    25809, 25828, 25826, 25829, 25827, 25830, 25832, 25833, 37712, 25831, 25835, 25834, 25825,
    37710, 37711, 25813,
    33348, 33352, 33355, 33354, 33353, 33356, 33358, 33359, 33357, 33361, 33360, 33351, 32489,
    25822};

// This joint has its velocity level here: the last fourteen entries are filled, where
// kRearLeftKingPinTurn has -1 throughout. The texts follow the same order, first the root, the
// angle and its cosine and sine, then the two rates. The angle rate is the derivative of atan2, so
// its denominator is the sum of the squares of ksin_angle and kcos_angle.
constexpr length_revolute kRearLeftUpperInner = {
    I45_REV_TEXTS(
        "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion",
        "temp_00123698"),
    func_Zolmar5_vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion_selectBranch_exp85,
    21915, 15641, 15764, 10155, 17402, 8029, 8030,
    26462, 26482, 26480, 26483, 26481, 26484, 26486, 26487, 37717, 26485, 26489, 26488, 26479,
    37715, 37716, 26467,
    33548, 33552, 33555, 33554, 33553, 33556, 33558, 33559, 33557, 33561, 33560, 33551, 32511,
    26476};

/* Position level only in these pieces. */
constexpr length_revolute kRearLeftKingPinTurn = {
    I45_REV_TEXTS("vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2",
                  "temp_00123702"),
    func_Zolmar5_vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2_selectBranch_exp86,
    21916, 11659, 10105, 10157, 13803, 8175, 8176,
    26766, 26786, 26784, 26787, 26785, 26788, 26790, 26791, 37721, 26789, 26793, 26792, 26783,
    37719, 37720, 26771,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

/* ======================= Rods ======================= */

#define I45_FL_KINGPIN "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin"
// Rod paths stop at the component, because the I45_ROD_ macros append ".motion" themselves. The
// revolute texts differ: their path already ends in ".motion" or ".motion2". A path with the wrong
// ending still compiles and shows up only as a misnamed expression in a warning.
#define I45_FL_STEER "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink"
#define I45_FS_LEFT "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2"
#define I45_FS_RIGHT "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.link2"
#define I45_RL_KINGPIN "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin"
// Text form of the steer link's length, which kFrontLeftSteerLink repeats as a number; change both
// together, or the warnings quote a length that is not the one given to the rod. The rotation
// literals depend on it too. The first numbers of their three rows times this length give 0.055,
// 0.305 and 0.03, and sqrt(0.003025 + 0.093025 + 0.0009) is 0.31137 again.
#define I45_STEER_LENGTH "0.31136794953880526"

/* Front-left king pin: its position level and rod frame come from earlier
 * pieces; here the lever guard and the velocity level. */
constexpr rod kFrontLeftKingPinRod = {
    {{nullptr, nullptr, nullptr}, nullptr, {nullptr, nullptr, nullptr},
     I45_ROD_DU_TEXTS(I45_FL_KINGPIN, I45_ROD_LENGTH_NAME(I45_FL_KINGPIN)),
     I45_ROD_X5(I45_FL_KINGPIN, "temp_00123656"), I45_ROD_DE2_TEXTS(I45_FL_KINGPIN),
     {nullptr, nullptr, nullptr}, nullptr},
    23957, 22910, 23579, 32419, 10613, 0.0, 10140,
    {-0.028500000000000015, 0.00958, -0.0008000000000000022},
    {}, {15008, 18296, 19369},
    -1, {23404, 23405, 23406}, false,
    {23420, 23421, 23422}, -1, 37676, 23424, {23425, 23426, 23427}, -1, -1, -1,
    36066, 23402, 23403, 23161, 16659, 16671,
    36774, 36777, 32807, 32804, 32810, 32813, 32814, 32815, 32818,
    -1, -1, -1, -1, -1};

/* Steer link: frame a is the chassis; its rod length and rod frame
 * rotation are literals of the model. */
constexpr rod kFrontLeftSteerLink = {
    {I45_ROD_U_TEXTS(I45_FL_STEER, I45_STEER_LENGTH), I45_ROD_X2(I45_FL_STEER),
     I45_ROD_E2_TEXTS(I45_FL_STEER), I45_ROD_DU_TEXTS(I45_FL_STEER, I45_STEER_LENGTH),
     I45_ROD_X5(I45_FL_STEER, "temp_00123660"), I45_ROD_DE2_TEXTS(I45_FL_STEER),
     {"(driverCommands.perceptsOut.e0_x[1] * " I45_FL_STEER "._der_n1_axial_vector[1] + "
      "driverCommands.perceptsOut.e0_x[2] * " I45_FL_STEER "._der_n1_axial_vector[2] + "
      "driverCommands.perceptsOut.e0_x[3] * " I45_FL_STEER "._der_n1_axial_vector[3] - "
      "(vehicle.chassis.body.massProperties.body.w_a[2] * " I45_FL_STEER ".motion.rRod_a[3] - "
      "vehicle.chassis.body.massProperties.body.w_a[3] * " I45_FL_STEER ".motion.rRod_a[2])) / "
      "(" I45_STEER_LENGTH " + " I45_FL_STEER ".motion.s)",
      "(driverCommands.perceptsOut.e0_y[1] * " I45_FL_STEER "._der_n1_axial_vector[1] + "
      "driverCommands.perceptsOut.e0_y[2] * " I45_FL_STEER "._der_n1_axial_vector[2] + "
      "driverCommands.perceptsOut.e0_y[3] * " I45_FL_STEER "._der_n1_axial_vector[3] - "
      "(vehicle.chassis.body.massProperties.body.w_a[3] * " I45_FL_STEER ".motion.rRod_a[1] - "
      "vehicle.chassis.body.massProperties.body.w_a[1] * " I45_FL_STEER ".motion.rRod_a[3])) / "
      "(" I45_STEER_LENGTH " + " I45_FL_STEER ".motion.s)",
      "(driverCommands.perceptsOut.e0_z[1] * " I45_FL_STEER "._der_n1_axial_vector[1] + "
      "driverCommands.perceptsOut.e0_z[2] * " I45_FL_STEER "._der_n1_axial_vector[2] + "
      "driverCommands.perceptsOut.e0_z[3] * " I45_FL_STEER "._der_n1_axial_vector[3] - "
      "(vehicle.chassis.body.massProperties.body.w_a[1] * " I45_FL_STEER ".motion.rRod_a[2] - "
      "vehicle.chassis.body.massProperties.body.w_a[2] * " I45_FL_STEER ".motion.rRod_a[1])) / "
      "(" I45_STEER_LENGTH " + " I45_FL_STEER ".motion.s)"},
     "(" I45_FL_STEER ".motion.e3_a[1] * (-0.05499999999999999 * " I45_FL_STEER
     ".motion.der_rRod_a_L[3]) + " I45_FL_STEER ".motion.e3_a[2] * (- 0.30499999999999994 * "
     I45_FL_STEER ".motion.der_rRod_a_L[3]) + " I45_FL_STEER ".motion.e3_a[3] * "
     "(0.30499999999999994 * " I45_FL_STEER ".motion.der_rRod_a_L[2] - -0.05499999999999999 * "
     I45_FL_STEER ".motion.der_rRod_a_L[1])) / " I45_FL_STEER ".motion.length_n2_a"},
    kChassisFrame, kChassisRate, 23779, 32429, -1, 0.31136794953880526, 10142,
    {0.30499999999999994, -0.05499999999999999, 0.0},
    {0.1766398888564651, -0.01709863150644064, 0.9841270174450971,
     0.97954847456767, -0.09481968380844354, -0.17746552773600113,
     0.09634903028534461, 0.9953476098143169, 0.0},
    {-1, -1, -1},
    23662, {23659, 23660, 23661}, false,
    {23675, 23676, 23677}, 23678, 37680, 23679, {23680, 23681, 23682}, 23683, 23692, 23743,
    36083, 23651, 23652, 23945, 12996, 10096,
    36786, 36789, 32839, 32836, 32842, 32845, 32846, 32847, 32850,
    23686, 23689, 23701, 36792, 23719};

/* The front stabilizer's drop links: direction and lever guard only; the
 * second direction component is stored negated. */
constexpr rod kFrontStabilizerLeftLink = {
    {I45_ROD_U_TEXTS(I45_FS_LEFT, I45_ROD_LENGTH_NAME(I45_FS_LEFT)), nullptr,
     {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}, nullptr,
     {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}, nullptr},
    23957, -1, 25737, -1, 17144, 0.0, 10152, {0.0, 0.0, 0.0}, {}, {-1, -1, -1},
    25740, {25745, 25744, 25743}, true,
    {-1, -1, -1}, -1, -1, -1, {-1, -1, -1}, -1, -1, -1,
    36199, 25734, 25735, 25613, 18529, 18541,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

// Only the direction texts are present, so the other text slots are nullptr and the velocity
// entries -1. The direction entries run downwards, 25932 to 25930, and the flag true goes with the
// negated second component. Most position entries are those of the left link plus 187 (25737
// becomes 25924), but the first one, the frame the rod starts from, is not: the left link uses
// 23957 and this one 25149. The length is entry 17230, so its literal is 0.0.
constexpr rod kFrontStabilizerRightLink = {
    {I45_ROD_U_TEXTS(I45_FS_RIGHT, I45_ROD_LENGTH_NAME(I45_FS_RIGHT)), nullptr,
     {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}, nullptr,
     {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}, nullptr},
    25149, -1, 25924, -1, 17230, 0.0, 10153, {0.0, 0.0, 0.0}, {}, {-1, -1, -1},
    25927, {25932, 25931, 25930}, true,
    {-1, -1, -1}, -1, -1, -1, {-1, -1, -1}, -1, -1, -1,
    36209, 25921, 25922, 25800, 18571, 18583,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

/* Rear-left king pin: position level; n1 has a single component, so
 * n2_a[1] and e2_a[1] do not exist. C[k,j] is the parameter
 * C_columns[j-1] + k. */
constexpr rod kRearLeftKingPinRod = {
    {I45_ROD_U_TEXTS(I45_RL_KINGPIN, I45_ROD_LENGTH_NAME(I45_RL_KINGPIN)),
     I45_ROD_X2(I45_RL_KINGPIN), I45_ROD_E2_TEXTS(I45_RL_KINGPIN), {nullptr, nullptr, nullptr},
     nullptr, {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}, nullptr},
    27244, -1, 26860, -1, 11627, 0.0, 10154, {-0.016600000000000004, 0.0, 0.0},
    {}, {15780, 18723, 19636},
    26690, {26687, 26688, 26689}, false,
    {-1, 26703, 26704}, 26705, 37718, 26706, {-1, 26707, 26708}, 26709, 26718, 26809,
    -1, -1, -1, -1, -1, -1,
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

#undef I45_FL_KINGPIN
#undef I45_FL_STEER
#undef I45_FS_LEFT
#undef I45_FS_RIGHT
#undef I45_RL_KINGPIN
#undef I45_STEER_LENGTH

/* ======================= Body-point rate terms ======================= */

/* Front-left wheel body and its neighbours (piece 4): zero rates only. */
constexpr zero_rate kBodyPointA = {23029, 12864, -1, 34716};
// The slots are the body's rate, the point's offset, the start of the c terms and the start of the
// d terms. A zero_rate has no c terms, hence the -1 in third place.
constexpr zero_rate kBodyPointB = {23110, 10516, -1, 35812};
// C, D and E name the same rate entry 23107 and differ in offset and target only. The targets of B
// to F step by three from 35806 to 35818, but not in the order of the letters: C, D, B, E, F.
constexpr zero_rate kBodyPointC = {23107, 10509, -1, 35806};
constexpr zero_rate kBodyPointD = {23107, 12902, -1, 35809};
constexpr zero_rate kBodyPointE = {23107, 12880, -1, 35815};
constexpr zero_rate kBodyPointF = {29631, 14233, -1, 35818};
/* The spinning front-left wheel body; its terms are interleaved with the
 * wheel's own statements. */
constexpr point_rates kWheelBody = {29604, 12246, 35785, 35803};
/* c3 and d3 of G are written by another piece. */
constexpr body_point<d2, d1, c2, c1> kBodyPointG = {23029, 12848, 34701, 34710};
// A full set, so both starts are given, in contrast to G on the same rate entry 23029, whose list
// leaves out c3 and d3.
constexpr point_rates kBodyPointH = {23029, 13020, 34848, 34851};
/* On the front-left lower arm (w_a 22910). */
constexpr point_rates kBodyPointI = {22910, 12831, 34692, 34698};
// All six terms are listed, but in an order of their own: the list ends d2, c2 where
// kChassisPointF2 ends c2, d2. The two are therefore different types and cannot share an array.
constexpr body_point<d1, d3, c1, c3, d2, c2> kBodyPointJ = {22910, 14817, 34689, 34695};
// K to P share rate entry 23304 and are laid out in interleaved pairs. For K and L the order is c
// of L at 34797, c of K at 34800, d of L at 34803, d of K at 34806.
constexpr point_rates kBodyPointK = {23304, 14981, 34800, 34806};
constexpr point_rates kBodyPointL = {23304, 16718, 34797, 34803};
// The distance from the c terms to the d terms is 9 for M and N but 6 for K, L, O and P, so the
// second start cannot be derived from the first by a fixed step.
constexpr point_rates kBodyPointM = {23304, 14910, 34773, 34782};
constexpr point_rates kBodyPointN = {23304, 16692, 34770, 34779};
constexpr point_rates kBodyPointO = {23304, 14917, 34788, 34794};
constexpr point_rates kBodyPointP = {23304, 16705, 34785, 34791};

/* Front-left steering side (piece 4). */
constexpr body_point<d1, d3, c1, c3, c2, d2> kChassisPointF2 = {kChassisRate, 11250, 35143,
                                                                 35149};
constexpr point_rates kSteeringPointR1 = {23029, 12861, 34704, 34713};
// The rate entry 23719 is also the last entry of kFrontLeftSteerLink, so the two instances have to
// be renumbered together.
constexpr point_rates kSteerLinkPointR2 = {23719, 13053, 34860, 34863};
constexpr point_rates kSteeringPointR3 = {23029, 12986, 34809, 34812};
// Takes its rate from entry 25209 and not from kChassisRate, so it cannot simply join the
// kChassisPoints array.
constexpr point_rates kChassisFramePointR4 = {25209, 11168, 35155, 35164};
// The last three elements run backwards, so an array position does not give the offset directly.
// The targets follow the offset instead: each step of 12 in the offset moves both starts by 6.
// Offset 12697 is six steps above 12625, which gives 34608 + 36 = 34644 for c, and d starts 3
// later at 34647.
constexpr point_rates kChassisPoints[7] = {
    {kChassisRate, 12625, 34608, 34611}, {kChassisRate, 12637, 34614, 34617},
    {kChassisRate, 12649, 34620, 34623}, {kChassisRate, 12661, 34626, 34629},
    {kChassisRate, 12697, 34644, 34647}, {kChassisRate, 12685, 34638, 34641},
    {kChassisRate, 12673, 34632, 34635}};

/* Rear-left linkage (piece 5). */
constexpr zero_rate kRearMountPoint = {kChassisRate, 12424, -1, 35945};
constexpr zero_rate kUpperMountPoint = {kChassisRate, 11773, -1, 35383};
// Both upper points with c terms keep a distance of 12 between their starts: 35374 and 35386 here,
// 35368 and 35380 for kUpperJointCentre. The d start of kUpperMountPoint, 35383, lies between the
// two d starts.
constexpr point_rates kUpperArmMountPoint = {kChassisRate, 11780, 35374, 35386};
constexpr point_rates kUpperJointCentre = {kChassisRate, 15652, 35368, 35380};
// The mirror case of a zero_rate: only c terms are formed, so the -1 stands in the last slot. A
// and B sit on the same arm rate, 26193, with adjacent targets 35272 and 35275.
constexpr body_point<c1, c2, c3> kLowerArmPointA = {26193, 11423, 35272, -1};
constexpr body_point<c1, c2, c3> kLowerArmPointB = {26193, 13646, 35275, -1};
// Only d3 is formed for this point, so no other term of it may be expected from this instance. The
// c start is -1 because the list names no c term.
constexpr body_point<d3> kUpperArmFramePoint = {26587, 15676, -1, 35398};
constexpr zero_rate kLowerArmMountPoint = {kChassisRate, 11808, -1, 35317};
constexpr zero_rate kLowerJointCentre = {kChassisRate, 13536, -1, 35293};
// Uses the lower arm's rate entry 26193, as kLowerArmPointA and kLowerArmPointB do, while
// kLowerJointCentre just before it uses the chassis rate. Their d starts are neighbours, 35293 and
// 35296.
constexpr body_point<d3> kLowerJointFramePoint = {26193, 13557, -1, 35296};

/* ======================= Normalisations with floor ======================= */

/* The rear-left wheel's contact frames and its resulting contact
 * direction. */
constexpr floored_unit kRollingDirection = {
    34566, 37818, 30465, D35_UNIT_TEXTS("temp_00025020", "temp_00025021", "temp_00025022")};
// The three names handed to D35_UNIT_TEXTS are consecutive temporaries and must stay in component
// order, or a warning names the wrong component.
constexpr floored_unit kWheelPlaneNormal = {
    34572, 37820, 30471, D35_UNIT_TEXTS("temp_00025116", "temp_00025117", "temp_00025118")};
// Declared after kWheelPlaneNormal but numbered before it. Sorted by entry, the rolling direction,
// road lateral, wheel plane normal and patch direction go up by 3 in the first slot (34566 to
// 34575) and by 1 in the second (37818 to 37821).
constexpr floored_unit kRoadLateral = {
    34569, 37819, 30459, D35_UNIT_TEXTS("temp_00025068", "temp_00025069", "temp_00025070")};
// Stands outside that numbering run, with 34429 and 37748, so its entries cannot be worked out
// from its neighbours.
constexpr floored_unit kRoadNormal = {
    34429, 37748, 30496, D35_UNIT_TEXTS("temp_00015085", "temp_00015086", "temp_00015087")};
constexpr floored_unit kPatchDirection = {
    34575, 37821, 30909, D35_UNIT_TEXTS("temp_00025254", "temp_00025255", "temp_00025256")};

}  // namespace init45
}  // namespace zolmar5

#endif
