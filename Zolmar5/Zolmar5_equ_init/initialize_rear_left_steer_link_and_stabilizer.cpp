/* Initialization piece 6, sections 7 to 10: the rear-left linkage's point
 * velocities and loop coefficients around its steering link, and the rear
 * stabilizer's position level with the rear-right lower arm's frame. */
#include "initialize_rear_corner_sections.h"

namespace zolmar5 {
namespace i67 {

using d35::away_from_zero;
using d35::guarded_determinant;
using d35::guarded_determinant_rear;

namespace {

// Index bases into z, with matrices stored row by row: element (k, j), counted from 0, lies at
// base + 3k + j. kRc and kWc are the chassis frame and rate, and kRL is the lower arm frame that
// piece 4 fills. kWu and kWU differ in case alone: the first is the upright's rate, the second the
// upper arm's, so a mistyped letter still compiles.
constexpr int kRc = 22238, kWc = 22743, kWu = 26312, kWU = 26587, kRL = 27244;

/* ---- The rear-left steering link (rod joint from the chassis to the
 * steering lever on the upright) ---- */
#define SU "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints."
#define SL SU "steerLink.motion."
#define SLEN "(0.3340134727821619 + " SL "s)"
// The rod's length at s = 0, equal to sqrt(0.333^2 + 0.026^2). SLEN spells out the same number
// inside the equation texts, so both must change together.
constexpr double kL0 = 0.3340134727821619;
// Cosine and sine of the fixed tilt: 0.333 / kL0 = 0.99697 and 0.026 / kL0 = 0.07784. They depend
// on the same two offsets as kL0 and the n2_a formula, so a new offset means new values here too.
constexpr double kCb = 0.9969657727464698, kSb = 0.0778411714456703;
const char* const kRodDirTexts[3] = {SL "rRod_a[1] / " SLEN, SL "rRod_a[2] / " SLEN,
                                     SL "rRod_a[3] / " SLEN};
#define DN SU "steerLink._der_n1_axial_vector"
#define WC "vehicle.chassis.body.massProperties.body.w_a"
const char* const kDerRodLTexts[3] = {
    "(driverCommands.perceptsOut.e0_x[1] * " DN "[1] + driverCommands.perceptsOut.e0_x[2] * " DN
    "[2] + driverCommands.perceptsOut.e0_x[3] * " DN "[3] - (" WC "[2] * " SL "rRod_a[3] - " WC
    "[3] * " SL "rRod_a[2])) / " SLEN,
    "(driverCommands.perceptsOut.e0_y[1] * " DN "[1] + driverCommands.perceptsOut.e0_y[2] * " DN
    "[2] + driverCommands.perceptsOut.e0_y[3] * " DN "[3] - (" WC "[3] * " SL "rRod_a[1] - " WC
    "[1] * " SL "rRod_a[3])) / " SLEN,
    "(driverCommands.perceptsOut.e0_z[1] * " DN "[1] + driverCommands.perceptsOut.e0_z[2] * " DN
    "[2] + driverCommands.perceptsOut.e0_z[3] * " DN "[3] - (" WC "[1] * " SL "rRod_a[2] - " WC
    "[2] * " SL "rRod_a[1])) / " SLEN};
const char* const kE2Texts[3] = {SL "n2_a[1] / " SL "length_n2_a", SL "n2_a[2] / " SL "length_n2_a",
                                 SL "n2_a[3] / " SL "length_n2_a"};
// The bracket is e3_a . ((0, -0.026, 0.333) x der_rRod_a_L). The text keeps the double minus in "-
// -0.026", which the computation below writes as +0.026.
constexpr const char* kRelRateText =
    "(" SL "e3_a[1] * (-0.026 * " SL "der_rRod_a_L[3] - 0.333 * " SL "der_rRod_a_L[2]) + " SL
    "e3_a[2] * (0.333 * " SL "der_rRod_a_L[1]) + " SL "e3_a[3] * (- -0.026 * " SL
    "der_rRod_a_L[1])) / " SL "length_n2_a";
const char* const kRodRateTexts[3] = {SL "_der_rRod_a[1] / " SLEN, SL "_der_rRod_a[2] / " SLEN,
                                      SL "_der_rRod_a[3] / " SLEN};
// Quotient rule for e2_a = n2_a / length, matching the operands that rate_e2 passes.
#define E2RATE(I)                                                                       \
    "(" SL "_der_n2_a[" I "] * " SL "length_n2_a - " SL "n2_a[" I "] * " SL            \
    "_der_length_n2_a) / " SL "length_n2_a ^ 2"
const char* const kE2RateTexts[3] = {E2RATE("1"), E2RATE("2"), E2RATE("3")};

/* ---- The rear stabilizer's bar-arm revolutes ---- */
#define STAB(SIDE) "vehicle.chassis.rearSuspension.stabilizer." SIDE "Linkage.revolute.motion."
// The entries are positional and must follow the field order of closing_joint. The first one,
// 17712, appears again as eL in rear_stabilizer_position, where it supplies the axis of the left
// arm's rotation; keep the two equal.
constexpr closing_joint kLeftBar = {17712, 17775, 18962, 17796, 28484, 28501, 28502, 28503,
                                    28504, 28505, 28507, 28508, 37736, 28506, 21919, 28510,
                                    28509, 28500, "sqrt(" STAB("left") "k1b)",
                                    "atan2(" STAB("left") "ksin_angle, " STAB("left") "kcos_angle)"};
constexpr closing_joint kRightBar = {17797, 17861, 19004, 17882, 28671, 28688, 28689, 28690,
                                     28691, 28692, 28694, 28695, 37739, 28693, 21920, 28697,
                                     28696, 28687, "sqrt(" STAB("right") "k1b)",
                                     "atan2(" STAB("right") "ksin_angle, " STAB("right")
                                     "kcos_angle)"};
// Also positional. The first entry, 33964, is the slot that rear_stabilizer_position fills as dra,
// so r_a' has to be written there before the closing_rate calls run.
constexpr closing_rates kLeftBarRates = {
    33964, 33968, 33971, 33970, 33969, 33972, 33974, 33975, 33973, 33977, 33976, 33967,
    STAB("left") "_der_k1b / (2 * temp_00123718)",
    "(" STAB("left") "_der_ksin_angle * " STAB("left") "kcos_angle - " STAB("left")
    "ksin_angle * " STAB("left") "_der_kcos_angle) / (" STAB("left") "ksin_angle * " STAB("left")
    "ksin_angle + " STAB("left") "kcos_angle * " STAB("left") "kcos_angle)"};

/* Position level of a bar arm: r_a = R_c r_rel (components 3, 2, 1), the
 * coefficients, the root, the branch chosen once, the angle and the joint
 * angle against its offset. */
void bar_arm_position(qel_t* qel, const zvec& z, const closing_joint& j, int r_rel,
                      select_branch_t select, array_arg* sel, int guess, int offset,
                      int joint_angle) {
    for (int i = 2; i >= 0; --i) z[j.r_a + i] = row_dot(z, kRc, i, r_rel);
    z[j.B] = closing_B(z, j);
    z[j.e_ra] = dot(z, j.e, j.r_a);
    // The part of the length condition |r_a - R r_b|^2 = L^2 that does not depend on the angle; it
    // needs e_ra from the line before. With both vectors normal to the axis, |r_a| = 5, |r_b| = 3
    // and L = 4, C = 0 - 16 + 9 + 25 = 18.
    z[j.C] = (((-2.0 * z[j.e_rb]) * z[j.e_ra] - z[j.L] * z[j.L]) + dot(z, j.r_b, j.r_b)) +
             dot(z, j.r_a, j.r_a);
    z[j.A] = closing_A(z, j);
    closing_root(qel, z, j);
    // Two angles can satisfy the length condition, so the choice is stored before closing_angle
    // runs. The guess is a joint angle and gets the offset added, because the selector works on
    // the full angle: guess 0.1 and offset 0.2 are passed as 0.3.
    z[j.flag] = select(qel, z[j.L], vector_arg(z, &sel[0], j.e), z[guess] + z[offset],
                       vector_arg(z, &sel[1], j.r_a), vector_arg(z, &sel[2], j.r_b));
    closing_angle(qel, z, j);
    z[joint_angle] = z[j.angle] - z[offset];
}

}  // namespace

/* ======================= Section 7 ======================= */

void rear_left_linkage_first(qel_t* qel) {
    zvec z(qel);
    z[32262] = z[19278] + z[32136];
    // Stored before the next sum reads it, so 32263 starts equal to z[19279].
    z[32137] = 0.0;
    z[32263] = z[19279] + z[32137];
    /* The upright's bar midpoint. */
    zeros(z, {35353, 35355});
    z[35344] = cross_c(z, kWu, 13656, 0);
    z[35346] = cross_c(z, kWu, 13656, 2);
    z[35354] = 0.0;
    z[35345] = cross_c(z, kWu, 13656, 1);
}

/* ======================= Section 8 ======================= */

void rear_left_steering_link(qel_t* qel) {
    // Needs the results of piece 5: the rotated king pin Ru, the lower arm's outer point pu and
    // the steering link's chassis-side point pa. The rates further down also need the velocities
    // of pu and pa.
    zvec z(qel);
    constexpr int Ru = 27232, pu = 26821, pa = 27033, q = 11716, s = 10156;
    constexpr int lever = 26911, tip = 27039, r0 = 27060, rod = 26943, d = 26940, n2 = 26956;
    constexpr int len2 = 26959, root = 37722, len = 26960, e2 = 26961, x = 35290, e3 = 26964;
    constexpr int wq = 35278, g = 26967, dn = 32531, y = 26973, zz = 26976;
    constexpr int vu[3] = {33428, 33482, 33502}, va[3] = {33430, 33483, 33503};
    constexpr int term[3] = {33429, 33436, 33435}, tipv[3] = {33431, 33484, 33504};
    constexpr int dRod = 33443, dd = 33440, dn2 = 33446, de2 = 33451, de3 = 33454;

    for (int j = 0; j < 3; ++j) {
        // Ru resolves into the upright's frame, so its columns (the transpose) bring the lever q
        // back to the common frame before it is added to pu.
        z[lever + j] = col_dot(z, Ru, j, q);
        z[tip + j] = z[pu + j] + z[lever + j];
        z[r0 + j] = z[tip + j] - z[pa + j];
    }
    const auto direction = [&](int i) {
        z[rod + i] = row_dot(z, kRc, i, r0);
        // The division is by the constrained length kL0 + s, not by the measured length of r0. d
        // is therefore a unit vector as far as the steering position s fits the geometry.
        z[d + i] = qel_divide_equation(qel, z[rod + i], kL0 + z[s], kRodDirTexts[i]);
    };
    /* n2_a = (0, -0.026, 0.333) x d, its unit vector e2_a and -e2_a. */
    const auto unit_e2 = [&](int i) {
        z[e2 + i] = qel_divide_equation(qel, z[n2 + i], z[len], kE2Texts[i]);
        z[x + i] = -z[e2 + i];
    };
    direction(2);
    direction(1);
    // Needs d[1] and d[2], hence the descending calls; the other two components wait for d[0]. In
    // the pose d = (0, kCb, kSb), n2_a = (-0.33401, 0, 0), so e2_a = (-1, 0, 0) and the body's x
    // axis, -e2_a, is (1, 0, 0).
    z[n2] = -0.333 * z[d + 1] - 0.026 * z[d + 2];
    direction(0);
    z[n2 + 1] = 0.333 * z[d];
    z[n2 + 2] = 0.026 * z[d];
    z[len2] = dot(z, n2, n2);
    z[root] = qel_sqrt_equation(qel, z[len2], "sqrt(" SL "length2_n2_a)");
    z[len] = z[root];
    unit_e2(0);
    unit_e2(1);
    unit_e2(2);
    z[e3] = cross_c(z, d, e2, 0);

    /* The lever tip's velocity and the rate of the rod vector. */
    cross(z, wq, kWu, q);
    // Velocity of the tip: the upright's rate crossed with the lever, turned back by Ru's columns,
    // plus the velocity of pu. Subtracting the velocity of pa gives dn, the rate of r0 in the
    // common frame.
    for (int j = 0; j < 3; ++j) {
        z[term[j]] = col_dot(z, Ru, j, wq);
        z[tipv[j]] = z[term[j]] + z[vu[j]];
        z[dn + j] = z[tipv[j]] - z[va[j]];
    }
    const auto der_rod = [&](int i) {
        // Rate of d as seen from the chassis: the rate of r0 resolved by R_c, less the part due to
        // the chassis turning. The length is treated as constant, so no term in the rate of s
        // appears.
        z[g + i] = qel_divide_equation(qel, row_dot(z, kRc, i, dn) - cross_c(z, kWc, rod, i),
                                       kL0 + z[s], kDerRodLTexts[i]);
    };
    der_rod(2);
    der_rod(1);
    z[e3 + 1] = cross_c(z, d, e2, 1);
    der_rod(0);
    z[e3 + 2] = cross_c(z, d, e2, 2);

    /* Relative rates of the triad (d, e2_a, e3_a) and the rod body's axes
     * (the triad turned about e2_a by the fixed tilt cb, sb). */
    z[26970] = qel_divide_equation(qel,
                                   (z[e3] * (-0.026 * z[g + 2] - 0.333 * z[g + 1]) +
                                    z[e3 + 1] * (0.333 * z[g])) +
                                       z[e3 + 2] * (0.026 * z[g]),
                                   z[len], kRelRateText);
    // With e3_a = d x e2_a the triad is right-handed, so its rate about e3_a is e2_a . d'. The
    // rate about d is in 26970, and the one about e2_a follows later as -e3_a . d'.
    z[26972] = dot(z, e2, g);
    z[26980] = kCb * z[26970] - kSb * z[26972];
    // Continuing the pose d = (0, kCb, kSb): e3_a = (0, -kSb, kCb), so this axis becomes (0, 0, 1)
    // and y below becomes (0, 1, 0). The link's frame then coincides with the chassis frame.
    for (int i = 0; i < 3; ++i) z[zz + i] = kCb * z[e3 + i] + kSb * z[d + i];
    z[37136] = dot(z, zz, kWc);
    z[26981] = kSb * z[26970] + kCb * z[26972];
    for (int i = 0; i < 3; ++i) z[y + i] = kCb * z[d + i] - kSb * z[e3 + i];
    z[37135] = dot(z, y, kWc);

    /* Second velocity form and the rates for the torn block. */
    zeros(z, {35311, 35312, 35313});
    z[37133] = row_dot(z, kRc, 2, dn);
    z[37132] = row_dot(z, kRc, 1, dn);
    z[37129] = row_dot(z, kRc, 1, r0);
    z[37128] = row_dot(z, kRc, 0, r0);
    // The same rate as the numerator in der_rod, written as (R_c r0) x w_c + R_c dn. dRod and dd
    // therefore agree with the first form up to rounding, and a change to one form must be made in
    // the other.
    z[dRod + 2] = (z[37128] * z[kWc + 1] - z[37129] * z[kWc]) + row_dot(z, kRc, 2, dn);
    z[37130] = row_dot(z, kRc, 2, r0);
    z[dRod + 1] = (z[37130] * z[kWc] - z[37128] * z[kWc + 2]) + row_dot(z, kRc, 1, dn);
    z[dRod] = (z[37129] * z[kWc + 2] - z[37130] * z[kWc + 1]) + row_dot(z, kRc, 0, dn);
    const auto rate_d = [&](int i) {
        z[dd + i] = qel_divide_equation(qel, z[dRod + i], kL0 + z[s], kRodRateTexts[i]);
    };
    rate_d(0);
    z[dn2 + 2] = 0.026 * z[dd];
    rate_d(2);
    rate_d(1);
    z[dn2] = -0.333 * z[dd + 1] - 0.026 * z[dd + 2];
    z[dn2 + 1] = 0.333 * z[dd];
    // This is 2 n2_a . n2_a'. Dividing by twice the root leaves n2_a . n2_a' / length, the rate of
    // the length, which rate_e2 then uses.
    z[33449] = ((z[n2] * z[dn2] + z[n2] * z[dn2]) + (z[n2 + 1] * z[dn2 + 1] + z[n2 + 1] * z[dn2 + 1])) +
               (z[n2 + 2] * z[dn2 + 2] + z[n2 + 2] * z[dn2 + 2]);
    z[33450] = qel_divide_equation(qel, z[33449], 2.0 * z[root],
                                   SL "_der_length2_n2_a / (2 * temp_00123703)");
    const auto rate_e2 = [&](int i) {
        z[de2 + i] = qel_divide_equation(qel, z[dn2 + i] * z[len] - z[n2 + i] * z[33450],
                                         z[len] * z[len], kE2RateTexts[i]);
    };
    /* e3_a' = d' x e2_a + d x e2_a'. */
    const auto rate_e3 = [&](int i) {
        const int a = (i + 1) % 3, b = (i + 2) % 3;
        // Component i reads components a and b of e2_a', which sets the order of the calls below:
        // component 0 needs de2[1] and de2[2], while components 1 and 2 also need de2[0].
        z[de3 + i] = ((z[dd + a] * z[e2 + b] + z[d + a] * z[de2 + b]) - z[dd + b] * z[e2 + a]) -
                     z[d + b] * z[de2 + a];
    };
    rate_e2(2);
    rate_e2(1);
    rate_e3(0);
    z[37131] = row_dot(z, kRc, 0, dn);
    rate_e2(0);
    rate_e3(1);
    rate_e3(2);

    /* The rod body's angular velocity and orientation, and its centre of
     * mass's transport term. */
    z[37134] = dot(z, x, kWc);
    z[26971] = -dot(z, e3, g);
    // The body's x axis is -e2_a, so the rate about e2_a changes sign here.
    z[26979] = -z[26971];
    // Angular velocity in the link's own axes: the chassis rate projected on each axis plus the
    // relative rate about it. All three components must be set before the cross products with
    // 27000 below.
    z[27001] = dot(z, y, kWc) + z[26980];
    z[27000] = dot(z, x, kWc) + z[26979];
    z[27002] = dot(z, zz, kWc) + z[26981];
    const int axis[3] = {x, y, zz};
    // The axes are held in chassis components, so multiplying by R_c's columns gives row k of the
    // link's orientation in the common frame. An x axis of (1, 0, 0) simply reproduces the first
    // row of R_c.
    const auto Rs = [&](int k, int j) { z[27024 + 3 * k + j] = col_dot(z, kRc, j, axis[k]); };
    Rs(2, 0);
    Rs(0, 0);
    zeros(z, {35481, 35480});
    z[35478] = cross_c(z, 27000, 13861, 2);
    z[35477] = cross_c(z, 27000, 13861, 1);
    Rs(1, 0);
    z[35479] = 0.0;
    z[35476] = cross_c(z, 27000, 13861, 0);
    for (int j = 1; j < 3; ++j) {
        Rs(2, j);
        Rs(0, j);
        Rs(1, j);
    }

    /* The loop coefficient coupling the link to the king-pin revolute. */
    const guarded_determinant loop = {d, d + 1, d + 2, 1.0, kRc, 36267, Ru, 13804, 10105, 26932,
                                      26933};
    // The table passes the components of d together with the frames R_c and Ru, so all of these
    // must be final before this call.
    guarded_determinant_rear(z, loop);
}

/* ======================= Section 9 ======================= */

void rear_left_linkage_second(qel_t* qel) {
    zvec z(qel);
    /* A second upright point. */
    zeros(z, {35436, 35435});
    z[35433] = cross_c(z, kWu, 13794, 2);
    z[35432] = cross_c(z, kWu, 13794, 1);
    z[35434] = 0.0;
    z[35431] = cross_c(z, kWu, 13794, 0);
    /* Points of the upper arm: its cross rod and two links, each lever and
     * centre of mass. */
    static constexpr transport_term kUpperArm[] = {
        {35422, kWU, 15754, {35430, 35429, 35428}}, {35419, kWU, 17388, {35427, 35426, 35425}},
        {35395, kWU, 15683, {35406, 35405, 35404}}, {35392, kWU, 17362, {35403, 35402, 35401}},
        {35410, kWU, 15690, {35418, 35417, 35416}}, {35407, kWU, 17375, {35415, 35414, 35413}}};
    for (const transport_term& t : kUpperArm) transport_3_2_1(z, t);

    /* The king pin's loop coefficient, with the upper arm's frame. */
    const guarded_determinant loop = {26687, 26688, 26689, 1.0, kRL, 36250, 26444, 17329, 17341,
                                      26685, 26686};
    guarded_determinant_rear(z, loop);

    /* Spring and damper load on the lower arm, components 1 and 3, and the
     * moment's middle component about the arm-side mount o. */
    constexpr int fd = 36292, fs = 36283;
    // A scalar force times the line's vector in the common frame. The rows of kRL then resolve it
    // into the lower arm's axes, with the sign reversed for the load on the arm.
    for (int k = 0; k < 3; ++k) z[fd + k] = z[28870] * z[27130 + k];
    z[27177] = -row_dot(z, kRL, 0, fd);
    for (int k = 0; k < 3; ++k) z[fs + k] = z[28865] * z[27079 + k];
    z[27123] = -row_dot(z, kRL, 0, fs);
    z[27180] = z[27123] + z[27177];
    z[27179] = -row_dot(z, kRL, 2, fd);
    z[27125] = -row_dot(z, kRL, 2, fs);
    z[27182] = z[27125] + z[27179];
    // The middle component of r x F is r3 F1 - r1 F3, which is why component 2 of the load is not
    // formed. With r1 = 0.1, r3 = 0.2, F1 = 100 and F3 = 50 it is 20 - 5 = 15.
    z[27184] = z[13882] * z[27180] - z[13880] * z[27182];
}

/* ======================= Section 10 ======================= */

void rear_stabilizer_position(qel_t* qel, array_arg* selectors) {
    // Starts from the rear mount pm and the lower arm's frame point pL, whose positions and
    // velocities piece 4 computes. selectors must hold at least six entries: the left arm uses 0
    // to 2 and the right arm 3 to 5.
    zvec z(qel);
    constexpr int pm = 31842, pL = 26235;
    constexpr int rrelL = 36367, rrelR = 36377;

    /* Left geometry: the drop-link foot on the rear-left lower arm and the
     * bearing on the chassis. */
    for (int c = 0; c < 3; ++c) {
        z[27241 + c] = carried(z, pL + c, kRL, c, 13887);
        z[28614 + c] = carried(z, 27241 + c, kRL, c, 17782);
        z[28840 + c] = carried(z, pm + c, kRc, c, 14220);
        // This chassis point is shared: right_points builds the right bearing from it, so this
        // loop has to run before the right side.
        z[28463 + c] = carried(z, 28840 + c, kRc, c, 12197);
        z[28529 + c] = carried(z, 28463 + c, kRc, c, 17722);
        z[rrelL + c] = z[28614 + c] - z[28529 + c];
    }
    bar_arm_position(qel, z, kLeftBar, rrelL,
                     func_Zolmar5_vehicle_chassis_rearSuspension_stabilizer_leftLinkage_revolute_motion_selectBranch_exp89,
                     &selectors[0], 8821, 8820, 28849);

    /* The rear-right lower arm: its angle state starts at 0; its frame by
     * columns, each followed by the right drop-link foot and bearing. */
    constexpr int Rq = 27279, RR = 28436, e = 15903, cs = 37724, sn = 37725;
    const auto chassis_points = [&](int c) {
        z[28411 + c] = carried(z, pm + c, kRc, c, 12158);
        z[27294 + c] = carried(z, 28411 + c, kRc, c, 15910);
    };
    const auto right_points = [&](int c) {
        z[27437 + c] = carried(z, 27294 + c, RR, c, 15917);
        z[28433 + c] = carried(z, 27437 + c, RR, c, 15900);
        z[28801 + c] = carried(z, 28433 + c, RR, c, 17868);
        z[28716 + c] = carried(z, 28463 + c, kRc, c, 17808);
        z[rrelR + c] = z[28801 + c] - z[28716 + c];
    };
    chassis_points(0);
    // With the state at 0 the angle equals the offset z[3438]. The state must be written before
    // the sum reads it.
    z[21991] = 0.0;
    z[27272] = z[3438] + z[21991];
    z[cs] = qel_cos_equation(qel, z[27272],
                             "cos(vehicle.chassis.rearSuspension.rightLinkage.lowerInnerJoints.motion.angle)");
    // The diagonal element needs the cosine alone; the rest of row 1 waits for the sine.
    z[Rq] = rotation_diagonal(z[e], z[cs]);
    z[sn] = qel_sin_equation(qel, z[27272],
                             "sin(vehicle.chassis.rearSuspension.rightLinkage.lowerInnerJoints.motion.angle)");
    rotation_row(z, Rq, e, cs, sn, 1, false);
    z[el(RR, 1, 1)] = mat_mul(z, Rq, kRc, 1, 1);
    rotation_row(z, Rq, e, cs, sn, 2);
    z[el(RR, 2, 1)] = mat_mul(z, Rq, kRc, 2, 1);
    rotation_row(z, Rq, e, cs, sn, 3);
    z[el(RR, 3, 1)] = mat_mul(z, Rq, kRc, 3, 1);
    right_points(0);
    for (int c = 1; c < 3; ++c) {
        chassis_points(c);
        // el and mat_mul count from 1 and c counts from 0, hence c + 1. The whole column must be
        // ready before right_points(c), which carries its offsets through column c of RR.
        for (int r = 1; r <= 3; ++r) z[el(RR, r, c + 1)] = mat_mul(z, Rq, kRc, r, c + 1);
        right_points(c);
    }
    bar_arm_position(qel, z, kRightBar, rrelR,
                     func_Zolmar5_vehicle_chassis_rearSuspension_stabilizer_rightLinkage_revolute_motion_selectBranch_exp90,
                     &selectors[3], 8873, 8872, 28850);

    /* Torsion of the bar: tau = P2 + P3 (twist + P1). */
    z[28856] = z[28850] - z[28849];
    // The twist is right minus left, so it is positive when the right arm's angle is larger. With
    // angles 0.05 and 0.02, P1 = P2 = 0 and P3 = 1000, tau = 0 - (-0.03) * 1000 = 30.
    z[28878] = z[4497] - ((-z[28856]) - z[4496]) * z[4498];

    /* The left bar arm's relative rotation, first row, then its angle rate
     * with the other two rows. */
    const closing_joint& j = kLeftBar;
    constexpr int Rrel = 28488, cl = 37734, sl = 37735, eL = 17712;
    z[cl] = qel_cos_equation(qel, z[j.angle], "cos(" STAB("left") "angle)");
    z[Rrel] = rotation_diagonal(z[eL], z[cl]);
    z[sl] = qel_sin_equation(qel, z[j.angle], "sin(" STAB("left") "angle)");
    rotation_row(z, Rrel, eL, cl, sl, 1, false);

    constexpr int wL = 26193, pm_v[3] = {33434, 33487, 33507}, pL_v[3] = {33426, 33480, 33500};
    constexpr int v27241[3] = {33958, 33959, 33960}, v28614[3] = {33981, 33982, 33983};
    constexpr int v28840[3] = {33984, 33985, 33986}, v28463[3] = {33961, 33962, 33963};
    constexpr int v28529[3] = {33978, 33979, 33980}, drrel = 35701;
    for (int c = 0; c < 3; ++c) {
        // Each cross product fills all three components at once, so it is formed in the first pass
        // and reused for the other two. The rate and offset are in body axes, and the columns of
        // the body's frame turn the result into the common frame.
        if (c == 0) cross(z, 35695, wL, 13887);
        z[v27241[c]] = z[pL_v[c]] + col_dot(z, kRL, c, 35695);
        if (c == 0) cross(z, 35707, wL, 17782);
        z[v28614[c]] = z[v27241[c]] + col_dot(z, kRL, c, 35707);
        if (c == 0) cross(z, 35713, kWc, 14220);
        z[v28840[c]] = z[pm_v[c]] + col_dot(z, kRc, c, 35713);
        if (c == 0) cross(z, 35710, kWc, 12197);
        z[v28463[c]] = z[v28840[c]] + col_dot(z, kRc, c, 35710);
        if (c == 0) cross(z, 35704, kWc, 17722);
        z[v28529[c]] = z[v28463[c]] + col_dot(z, kRc, c, 35704);
        z[drrel + c] = z[v28614[c]] - z[v28529[c]];
    }
    /* r_a' = R_c r_rel' - w_c x (R_c r_rel), written as (R_c r_rel) x w_c
     * + R_c r_rel'. */
    constexpr int copy = 35698, Rr = 37441, dra = 33964;
    z.copy(copy, rrelL, 3);
    z[Rr + 2] = row_dot(z, kRc, 2, copy);
    z[Rr + 1] = row_dot(z, kRc, 1, copy);
    // Component 0 of the cross product reads Rr[1] and Rr[2], so it can precede the line that sets
    // Rr[0]; component 1 cannot.
    z[dra] = cross_c(z, Rr, kWc, 0) + row_dot(z, kRc, 0, drrel);
    z[Rr] = row_dot(z, kRc, 0, copy);
    z[dra + 1] = cross_c(z, Rr, kWc, 1) + row_dot(z, kRc, 1, drrel);
    z[dra + 2] = cross_c(z, Rr, kWc, 2) + row_dot(z, kRc, 2, drrel);

    const closing_rates& d = kLeftBarRates;
    closing_rate_e_ra(z, j, d);
    // Derivative of C with L, r_b and e . r_b constant: their squares drop out and two terms
    // remain. It reads e_ra', so closing_rate_e_ra has to come first.
    z[d.C] = (-2.0 * z[j.e_rb]) * z[d.e_ra] + 2.0 * dot(z, d.rr, j.r_a);
    closing_rate_B(z, j, d);
    closing_rate_A(z, j, d);
    closing_rate_root(qel, z, j, d);
    closing_rate_angle(qel, z, j, d);
    z[32578] = z[d.rate];
    // The relative angular velocity is the angle rate times the joint axis; components 2 and 3 are
    // stored here.
    z[28498] = z[d.rate] * z[eL + 1];
    rotation_row(z, Rrel, eL, cl, sl, 3);
    // Chassis rate resolved in the left bar arm's axes. Row index 2 counts from 0 and means the
    // third row, which rotation_row has just written.
    z[37440] = row_dot(z, Rrel, 2, kWc);
    z[28499] = z[d.rate] * z[eL + 2];
    rotation_row(z, Rrel, eL, cl, sl, 2);
    z[37439] = row_dot(z, Rrel, 1, kWc);
}

}  // namespace i67
}  // namespace zolmar5
