/* Initialization piece 7, sections 11 to 14: the rest of the rear
 * stabilizer's left side, the rear-left spring and damper load and upper
 * inner joints' rates, the rear-right coil-over unit and the rear-right
 * linkage's upper inner joints, king pin and steering revolute. */
#include "initialize_rear_corner_sections.h"

namespace zolmar5 {
namespace i67 {

using d35::guarded_determinant;
using d35::guarded_determinant_rear;

namespace {

// Matrices are stored row by row from these start slots: kRc the chassis, kRL and kRR the left and
// right lower arms, kRq the right arm relative to the chassis. Products with rows (row_dot) take a
// vector into the body's axes, products with columns (col_dot, top_offset) bring it back out. el,
// mat_mul and rotation_row_generic count rows from 1, while row_dot, col_dot and cross_c count
// from 0.
constexpr int kRc = 22238, kWc = 22743, kRL = 27244, kRR = 28436, kRq = 27279;
constexpr int kPm = 31842;
// Velocity of the point whose position starts at kPm. Its three components do not lie side by
// side, so they are reached through this table and not as base + c.
constexpr int kVm[3] = {33434, 33487, 33507};

// These prefixes are pasted into the equation texts handed to the divide, sqrt and trigonometric
// helpers. They take no part in the arithmetic, but a text should be changed together with the
// expression beside it.
#define RR "vehicle.chassis.rearSuspension.rightLinkage."
#define UIJ RR "steerAndUpperJoints.upperInnerJoints.motion."
#define KPR RR "steerAndUpperJoints.kingPin."
#define LINK2 "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.motion."
// The parentheses belong to the text: it is pasted after a "/", where the whole sum has to read as
// the divisor.
#define LINK2_LEN "(" LINK2 "rod_length + " LINK2 "s)"

/* Upper inner joints: a revolute closed by the king-pin rod. */
constexpr closing_joint kUpperInner = {17523, 17646, 18884, 10161, 27664, 27682, 27683, 27684,
                                       27685, 27686, 27688, 27689, 37728, 27687, 21917, 27691,
                                       27690, 27681, "sqrt(" UIJ "k1b)",
                                       "atan2(" UIJ "ksin_angle, " UIJ "kcos_angle)"};
// The slots are filled by position, so their order must follow the members of closing_rates. The
// two texts are the derivatives of those in kUpperInner: der(sqrt(u)) = u' / (2 sqrt(u)), and
// der(atan2(s, c)) = (s' c - s c') / (s s + c c).
constexpr closing_rates kUpperInnerRates = {
    33755, 33759, 33762, 33761, 33760, 33763, 33765, 33766, 33764, 33768, 33767, 33758,
    UIJ "_der_k1b / (2 * temp_00123709)",
    "(" UIJ "_der_ksin_angle * " UIJ "kcos_angle - " UIJ "ksin_angle * " UIJ
    "_der_kcos_angle) / (" UIJ "ksin_angle * " UIJ "ksin_angle + " UIJ "kcos_angle * " UIJ
    "kcos_angle)"};

/* The king pin's steering revolute, closed by the steering link; its axis
 * and far point are numbers of the model. */
constexpr double kSteerAxis[3] = {0.0, -0.0712470499879093, -0.997458699830735};
// The axis and this point go as they stand to the branch selection only. The closing coefficients,
// the revolute's matrix and part of the king pin's fixed rotation hold them again as folded
// numbers, so a change here must be carried into section 14 as well.
constexpr double kSteerFar[3] = {0.15000000000000036, 0.03699999999999992, 0.13};

/* The damper's and spring's top mounts sit at this chassis offset from
 * their intermediate points. */
constexpr double kTop[3] = {-2.7, -0.541, 0.325};
// Column c of R_c times kTop, which turns the chassis offset into world axes. c runs from 0 while
// el counts from 1, hence c + 1. With R_c the identity the result is kTop[c].
inline double top_offset(const zvec& z, int c) {
    return (z[el(kRc, 1, c + 1)] * kTop[0] + z[el(kRc, 2, c + 1)] * kTop[1]) +
           z[el(kRc, 3, c + 1)] * kTop[2];
}

// Slots of the right spring's parameters, by position. spring_force reads them together with the
// deflection worked out in section 13.
constexpr spring_law kRightSpring = {4486, 4485, 4487, 4488, 4490, 8939, 8940,
                                     8941, 8942, 4489, 4491, 12238, 12240};

}  // namespace

/* ======================= Section 11 ======================= */

void rear_stabilizer_rest(qel_t* qel) {
    // The sections share no variables: a result reaches a later section through its z slot alone,
    // so the slot numbers repeated from one function to the next must stay equal.
    zvec z(qel);
    zeros(z, {35718, 35717, 35716, 35727, 35726, 35725, 35733, 35732, 35731, 35730, 35729, 35728,
              35724, 35723, 35722});

    /* The left revolute's near-point rate again, for the torn block. */
    constexpr int drrel = 35701, drcopy = 37447, copy = 35698, Rr = 37450, dra = 35719;
    z[37458] = row_dot(z, kRc, 2, drrel);
    z[37457] = row_dot(z, kRc, 1, drrel);
    z.copy(drcopy, drrel, 3);
    // The result is (R_c r) x w_c + R_c r', the rate of r as seen in the turning chassis. The
    // lines interleave, but each cross component needs two components of R_c r first: component 2
    // needs 0 and 1, so the third one may follow it, yet it must be there before components 1 and
    // 0 are formed.
    z[Rr + 1] = row_dot(z, kRc, 1, copy);
    z[Rr] = row_dot(z, kRc, 0, copy);
    z[dra + 2] = cross_c(z, Rr, kWc, 2) + row_dot(z, kRc, 2, drcopy);
    z[Rr + 2] = row_dot(z, kRc, 2, copy);
    z[dra + 1] = cross_c(z, Rr, kWc, 1) + row_dot(z, kRc, 1, drcopy);
    z[37456] = row_dot(z, kRc, 0, drrel);
    z[dra] = cross_c(z, Rr, kWc, 0) + row_dot(z, kRc, 0, drcopy);

    /* The left bar arm: angular velocity, orientation R_b = R_rel R_c and
     * its two transport terms. */
    constexpr int Rrel = 28488, wb = 28551, Rb = 28475, a1 = 17746, a2 = 18952;
    constexpr int rate = 33967, e = 17712;
    z[37438] = row_dot(z, Rrel, 0, kWc);
    // Only the first component of the arm's relative angular velocity is formed here. The other
    // two, z[28498] and z[28499], are read below as they stand and must have been set earlier.
    z[28497] = z[rate] * z[e];
    z[wb + 1] = row_dot(z, Rrel, 1, kWc) + z[28498];
    z[wb] = row_dot(z, Rrel, 0, kWc) + z[28497];
    z[wb + 2] = row_dot(z, Rrel, 2, kWc) + z[28499];
    // Each element depends on Rrel and R_c alone, so the calls may run in any order. All nine must
    // be done before the drop link's loop, which reads whole columns of R_b.
    const auto Rb_el = [&](int i, int j) { z[el(Rb, i, j)] = mat_mul(z, Rrel, kRc, i, j); };
    Rb_el(3, 1);
    Rb_el(1, 1);
    zeros(z, {35742, 35741});
    // w_b x a1 in the arm's own axes: the velocity that the arm's turning gives to a point fixed
    // at a1. The block for a2 works the same way.
    z[35736] = cross_c(z, wb, a1, 2);
    z[35735] = cross_c(z, wb, a1, 1);
    Rb_el(2, 1);
    z[35740] = 0.0;
    z[35734] = cross_c(z, wb, a1, 0);
    zeros(z, {35745, 35744});
    z[35739] = cross_c(z, wb, a2, 2);
    z[35738] = cross_c(z, wb, a2, 1);
    z[35743] = 0.0;
    z[35737] = cross_c(z, wb, a2, 0);
    Rb_el(3, 2);
    Rb_el(1, 2);
    Rb_el(2, 2);
    Rb_el(3, 3);
    Rb_el(1, 3);
    Rb_el(2, 3);

    /* The left drop link from the bar arm's end to the lower arm. */
    for (int c = 0; c < 3; ++c) {
        // The points are built one from another in world axes, so the order within the loop
        // matters: start point plus a1, plus the offset at 17772, minus the one at 17790. The last
        // line leaves the link vector from the point at 28614 to the end so reached.
        z[28532 + c] = carried(z, 28529 + c, Rb, c, a1);
        z[28584 + c] = col_dot(z, Rb, c, 17772);
        z[28578 + c] = z[28584 + c] + z[28532 + c];
        z[28620 + c] = z[28578 + c] - col_dot(z, Rb, c, 17790);
        z[28599 + c] = z[28620 + c] - z[28614 + c];
    }
    // The link vector is turned into the lower arm's axes and divided by the nominal length plus
    // the length state, not by its own norm. The quotients form a unit vector only as far as that
    // sum matches the real distance.
    z[28602] = row_dot(z, kRL, 0, 28599);
    z[28607] = qel_divide_equation(qel, z[28602], z[10166] + z[17785],
                                   LINK2 "rRod_a[1] / " LINK2_LEN);
    z[28603] = row_dot(z, kRL, 1, 28599);
    // With a component of 0.1 and a length of 0.5 this slot gets -0.2. The -1.0 in the record
    // below accompanies this sign, so the two have to be changed together.
    z[28606] = -qel_divide_equation(qel, z[28603], z[10166] + z[17785],
                                    LINK2 "rRod_a[2] / " LINK2_LEN);
    z[28604] = row_dot(z, kRL, 2, 28599);
    z[28605] = qel_divide_equation(qel, z[28604], z[10166] + z[17785],
                                   LINK2 "rRod_a[3] / " LINK2_LEN);
    /* The drop link's guard; its middle direction component is stored
     * negated. */
    const guarded_determinant loop = {28607, 28606, 28605, -1.0, kRL, 36371, Rb, 18927, 18939,
                                      28596, 28597};
    // The record holds slot numbers, not values, so the three direction components and all of R_b
    // must be in place before this call.
    guarded_determinant_rear(z, loop);
}

/* ======================= Section 12 ======================= */

void rear_left_load_and_joint_rates(qel_t* qel) {
    zvec z(qel);
    constexpr int fd = 36292, fs = 36283, o = 13880;
    // Row 2 of the left arm's orientation times the damper force, sign reversed: the load's second
    // component in arm axes. The next statement does the same for the spring force, and the two
    // are then added.
    z[27178] = (-z[el(kRL, 2, 1)] * z[fd] - z[fd + 1] * z[el(kRL, 2, 2)]) -
               z[fd + 2] * z[el(kRL, 2, 3)];
    z[27124] = (-z[el(kRL, 2, 1)] * z[fs] - z[fs + 1] * z[el(kRL, 2, 2)]) -
               z[fs + 2] * z[el(kRL, 2, 3)];
    z[27181] = z[27124] + z[27178];
    // Third component of the moment o x F, that is o1 F2 - o2 F1; the next line is the first
    // component, o2 F3 - o3 F2. F2 is the sum just formed, while F1 and F3 (z[27180] and z[27182])
    // must already be set.
    z[27185] = -z[27180] * z[o + 1] + z[o] * z[27181];
    z[27183] = -z[27181] * z[o + 2] + z[o + 1] * z[27182];

    /* The rear-left upper inner joints' constraint vector r and its rate,
     * resolved in the chassis frame. */
    constexpr int r = 35362, dr = 35365, copy = 37194, Rr = 37197, out = 35377;
    z[37205] = row_dot(z, kRc, 2, dr);
    z[37204] = row_dot(z, kRc, 1, dr);
    z.copy(copy, dr, 3);
    // Same form and same order of steps as the near-point rate in section 11: two components of
    // R_c r come before the first cross component, and the third before the other two.
    z[Rr + 1] = row_dot(z, kRc, 1, r);
    z[Rr] = row_dot(z, kRc, 0, r);
    z[out + 2] = cross_c(z, Rr, kWc, 2) + row_dot(z, kRc, 2, copy);
    z[Rr + 2] = row_dot(z, kRc, 2, r);
    z[out + 1] = cross_c(z, Rr, kWc, 1) + row_dot(z, kRc, 1, copy);
    z[37203] = row_dot(z, kRc, 0, dr);
    z[out] = cross_c(z, Rr, kWc, 0) + row_dot(z, kRc, 0, copy);
}

/* ======================= Section 13 ======================= */

void rear_right_spring_damper(qel_t* qel) {
    zvec z(qel);
    constexpr int Q3 = 27437, Pb = 28366, P1 = 28390, P2 = 28357;
    constexpr int Pd = 28331, rd = 28319, Ld = 28318, Ld_root = 37733, ed = 28322;
    constexpr int P3 = 28306, Ps = 28280, rs = 28268, Ls = 28267, es = 28271;
    constexpr int wR = 27395;
    constexpr int vQ1[3] = {33701, 33709, 33717}, vQ2[3] = {33698, 33706, 33714};
    constexpr int vQ3[3] = {33700, 33708, 33716}, vPb = 34097, vP1 = 33775, vP2 = 34094;
    constexpr int vPd = 34091, drd = 34088;
#define DAMP RR "damper.lineForce."
#define SPR RR "spring.lineForce."

    /* Damper: from its top mount on the chassis to the common bottom mount
     * on the lower arm. */
    for (int c = 0; c < 3; ++c) {
        // rd points from the top mount to the bottom mount, in world axes. Pb and P1 are used
        // again for the spring further down, and P1 also by rear_right_kingpin, which therefore
        // has to run after this function.
        z[Pb + c] = carried(z, Q3 + c, kRR, c, 15893);
        z[P1 + c] = carried(z, kPm + c, kRc, c, 12123);
        z[P2 + c] = carried(z, P1 + c, kRc, c, 12144);
        z[Pd + c] = z[P2 + c] + top_offset(z, c);
        z[rd + c] = z[Pb + c] - z[Pd + c];
    }
    // The root is kept in two slots: the directions divide by z[Ld], the length rate by twice
    // z[Ld_root].
    z[Ld_root] = qel_sqrt_equation(
        qel, dot(z, rd, rd),
        "sqrt(" DAMP "r_rel_0[1] * " DAMP "r_rel_0[1] + " DAMP "r_rel_0[2] * " DAMP "r_rel_0[2] + " DAMP
        "r_rel_0[3] * " DAMP "r_rel_0[3])");
    z[Ld] = z[Ld_root];
    static const char* const kDamperDir[3] = {DAMP "r_rel_0[1] / " DAMP "length",
                                              DAMP "r_rel_0[2] / " DAMP "length",
                                              DAMP "r_rel_0[3] / " DAMP "length"};
    z[ed] = qel_divide_equation(qel, z[rd], z[Ld], kDamperDir[0]);

    // Velocities follow the pattern of the positions: w x arm is formed in body axes, then col_dot
    // turns it into world axes and adds it to the previous point's velocity.
    cross(z, 35494, kWc, 12158);
    cross(z, 35482, kWc, 15910);
    for (int c = 0; c < 3; ++c) {
        z[vQ1[c]] = z[kVm[c]] + col_dot(z, kRc, c, 35494);
        z[vQ2[c]] = z[vQ1[c]] + col_dot(z, kRc, c, 35482);
    }
    /* The lower arm's angle-rate state starts at 0. */
    z[21992] = 0.0;
    // With the state at 0 the joint adds nothing, so the arm's angular velocity w_R starts as the
    // chassis one turned into arm axes. It has to be complete before the products with wR below.
    z[21935] = z[21992];
    for (int k = 0; k < 3; ++k) z[27288 + k] = z[21935] * z[15903 + k];
    for (int k = 0; k < 3; ++k) z[wR + k] = row_dot(z, kRq, k, kWc) + z[27288 + k];
    cross(z, 35485, wR, 15917);
    cross(z, 37522, wR, 15893);
    cross(z, 35569, kWc, 12123);
    cross(z, 37525, kWc, 12144);
    {
        /* w_c x (-2.7, -0.541, 0.325) */
        const int w = kWc, t = 37519;
        // These are the numbers of kTop written out a second time, so both places must change
        // together. For w_c = (0, 0, 1) the result is (0.541, -2.7, 0).
        z[t] = 0.541 * z[w + 2] + 0.325 * z[w + 1];
        z[t + 1] = -0.325 * z[w] - 2.7 * z[w + 2];
        z[t + 2] = 2.7 * z[w + 1] - 0.541 * z[w];
    }
    // Each velocity needs the one above it, just as each position did. vQ3 and vP1 are read again
    // by rear_right_kingpin.
    for (int c = 0; c < 3; ++c) {
        z[vQ3[c]] = z[vQ2[c]] + col_dot(z, kRR, c, 35485);
        z[vPb + c] = z[vQ3[c]] + col_dot(z, kRR, c, 37522);
        z[vP1 + c] = z[kVm[c]] + col_dot(z, kRc, c, 35569);
        z[vP2 + c] = z[vP1 + c] + col_dot(z, kRc, c, 37525);
        z[vPd + c] = z[vP2 + c] + col_dot(z, kRc, c, 37519);
        z[drd + c] = z[vPb + c] - z[vPd + c];
    }
    // Twice the product r_k r'_k, so the sum over 2 L equals (r . r') / L, the rate of the length.
    // With r = (0, 0, -0.5) and r' = (0, 0, 0.1) the sum is -0.1, the divisor 1.0 and the rate
    // -0.1: the damper is getting shorter.
    const auto twice = [&](int k) { return z[rd + k] * z[drd + k] + z[drd + k] * z[rd + k]; };
    z[28873] = qel_divide_equation(
        qel, (twice(0) + twice(1)) + twice(2), 2.0 * z[Ld_root],
        "(" DAMP "r_rel_0[1] * " DAMP "_der_r_rel_0[1] + " DAMP "_der_r_rel_0[1] * " DAMP
        "r_rel_0[1] + (" DAMP "r_rel_0[2] * " DAMP "_der_r_rel_0[2] + " DAMP "_der_r_rel_0[2] * " DAMP
        "r_rel_0[2]) + (" DAMP "r_rel_0[3] * " DAMP "_der_r_rel_0[3] + " DAMP "_der_r_rel_0[3] * " DAMP
        "r_rel_0[3])) / (2 * temp_00123715)");
    // The sign is turned here and again in the force below, so the force vector is coefficient *
    // rate * direction. At a coefficient of 1000 and a rate of -0.1 this slot holds 100 and the
    // force is -100 times the direction, pointing from the bottom mount to the top mount.
    z[28875] = (-z[4495]) * z[28873];
    for (int k = 0; k < 3; ++k) {
        // Component 0 was divided before the velocities were formed, so only the other two are
        // still open; each must be set before the force line reads it.
        if (k > 0) z[ed + k] = qel_divide_equation(qel, z[rd + k], z[Ld], kDamperDir[k]);
        z[36358 + k] = (-z[28875]) * z[ed + k];
    }
    // The force's third component in chassis axes, sign reversed. The spring's counterpart goes to
    // z[28311].
    z[28362] = -row_dot(z, kRc, 2, 36358);

    /* Spring: from its top mount to the same bottom mount. */
    for (int c = 0; c < 3; ++c) {
        z[P3 + c] = carried(z, P1 + c, kRc, c, 12137);
        z[Ps + c] = z[P3 + c] + top_offset(z, c);
        z[rs + c] = z[Pb + c] - z[Ps + c];
    }
    z[Ls] = qel_sqrt_equation(
        qel, dot(z, rs, rs),
        "sqrt(" SPR "r_rel_0[1] * " SPR "r_rel_0[1] + " SPR "r_rel_0[2] * " SPR "r_rel_0[2] + " SPR
        "r_rel_0[3] * " SPR "r_rel_0[3])");
    static const char* const kSpringDir[3] = {SPR "r_rel_0[1] / " SPR "length",
                                              SPR "r_rel_0[2] / " SPR "length",
                                              SPR "r_rel_0[3] / " SPR "length"};
    z[es] = qel_divide_equation(qel, z[rs], z[Ls], kSpringDir[0]);
    // Length less a fixed length, and then less z[10164]. A length of 0.4 gives about -0.044
    // before the second subtraction, so a negative value means a shorter spring.
    z[28420] = z[Ls] - 0.44401126111845407;
    z[28866] = z[28420] - z[10164];
    z[28867] = spring_force(z, kRightSpring, z[28866]);
    for (int k = 0; k < 3; ++k) {
        if (k > 0) z[es + k] = qel_divide_equation(qel, z[rs + k], z[Ls], kSpringDir[k]);
        z[36349 + k] = (-z[28867]) * z[es + k];
    }
    z[28311] = -row_dot(z, kRc, 2, 36349);
#undef DAMP
#undef SPR
}

/* ======================= Section 14 ======================= */

void rear_right_kingpin(qel_t* qel, array_arg* selectors) {
    // Needs P1, vQ3, vP1 and w_R from rear_right_spring_damper. selectors must hold six arrays: 0
    // to 2 serve the upper inner joints' branch, 3 to 5 the steering revolute's.
    zvec z(qel);
    constexpr int Q3 = 27437, Q4 = 27449, rb = 28019, P1 = 28390, P4 = 27634, Pu = 27710;
    constexpr int delta = 36309, TU = 27669, RU = 27646, cs = 37726, sn = 37727;
    constexpr int wR = 27395;

    // delta is the gap from the upper inner joint to the king pin's lower end, in world axes. It
    // is the vector that the joint's angle has to fit to the rod length.
    for (int c = 0; c < 3; ++c) {
        z[Q4 + c] = carried(z, Q3 + c, kRR, c, 11882);
        z[rb + c] = carried(z, Q4 + c, kRR, c, 15886);
        z[P4 + c] = carried(z, P1 + c, kRc, c, 12130);
        z[Pu + c] = carried(z, P4 + c, kRc, c, 17534);
        z[delta + c] = z[rb + c] - z[Pu + c];
    }

    /* Upper inner joints, position level. */
    const closing_joint& j = kUpperInner;
    // r_a is delta in chassis axes. From here on the joint solves A cos(angle) + B sin(angle) + C
    // = 0, the condition that the two end points stay L apart; the steering revolute below spells
    // out the same steps with numbers.
    for (int i = 2; i >= 0; --i) z[j.r_a + i] = row_dot(z, kRc, i, delta);
    z[j.B] = closing_B(z, j);
    z[j.e_ra] = dot(z, j.e, j.r_a);
    z[j.C] = ((dot(z, j.r_a, j.r_a) + dot(z, j.r_b, j.r_b)) - z[j.L] * z[j.L]) -
             (2.0 * z[j.e_rb]) * z[j.e_ra];
    z[j.A] = closing_A(z, j);
    closing_root(qel, z, j);
    // Such a loop closes at two angles, and the flag picks one. It is set before closing_angle,
    // which gets it through the record j.
    z[j.flag] =
        func_Zolmar5_vehicle_chassis_rearSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion_selectBranch_exp87(
            qel, z[j.L], vector_arg(z, &selectors[0], j.e), z[8553] + z[8552],
            vector_arg(z, &selectors[1], j.r_a), vector_arg(z, &selectors[2], j.r_b));
    closing_angle(qel, z, j);
    z[cs] = qel_cos_equation(qel, z[j.angle], "cos(" UIJ "angle)");
    z[sn] = qel_sin_equation(qel, z[j.angle], "sin(" UIJ "angle)");
    rotation_row_generic(z, TU, j.e, cs, sn, 1);
    // This one element needs just row 1 of the joint's matrix. The loop over the columns further
    // down relies on it and starts column 1 at row 2.
    z[RU] = mat_mul(z, TU, kRc, 1, 1);
    zeros(z, {35584, 35585, 35586});
    cross(z, 35572, kWc, 12130);
    zeros(z, {35587, 35588, 35589});
    cross(z, 35566, kWc, 17534);
    zeros(z, {35590, 35591, 35592});
    rotation_row_generic(z, TU, j.e, cs, sn, 2);

    /* Velocity level. */
    constexpr int vQ3[3] = {33700, 33708, 33716}, vP1 = 33775;
    constexpr int vQ4 = 33749, vrb = 33772, vP4 = 33752, vPu = 33769, ddelta = 35563;
    cross(z, 35554, wR, 11882);
    cross(z, 35557, wR, 15886);
    // Velocities of the same points as in the position loop, so ddelta is the rate of delta.
    for (int c = 0; c < 3; ++c) {
        z[vQ4 + c] = z[vQ3[c]] + col_dot(z, kRR, c, 35554);
        z[vrb + c] = z[vQ4 + c] + col_dot(z, kRR, c, 35557);
        z[vP4 + c] = z[vP1 + c] + col_dot(z, kRc, c, 35572);
        z[vPu + c] = z[vP4 + c] + col_dot(z, kRc, c, 35566);
        z[ddelta + c] = z[vrb + c] - z[vPu + c];
    }
    const closing_rates& d = kUpperInnerRates;
    z.copy(35560, delta, 3);
    for (int i = 0; i < 3; ++i) z[37326 + i] = row_dot(z, kRc, i, 35560);
    // Again (R_c r) x w_c + R_c r'. All three components of R_c r were filled by the loop before,
    // so the order is free here.
    for (int i = 0; i < 3; ++i) z[d.rr + i] = cross_c(z, 37326, kWc, i) + row_dot(z, kRc, i, ddelta);
    // The chain rule taken through the position steps: first the rates of the coefficients, then
    // of the root, then of the angle. These calls read position values, so the angle must be
    // solved first.
    closing_rate_e_ra(z, j, d);
    closing_rate_C(z, j, d);
    closing_rate_B(z, j, d);
    closing_rate_A(z, j, d);
    closing_rate_root(qel, z, j, d);
    closing_rate_angle(qel, z, j, d);
    z[32552] = z[d.rate];
    for (int k = 0; k < 3; ++k) z[27678 + k] = z[32552] * z[j.e + k];
    rotation_row_generic(z, TU, j.e, cs, sn, 3);
    z[37323] = row_dot(z, TU, 0, kWc);
    z[37325] = row_dot(z, TU, 2, kWc);
    // z[27679] is the middle component of rate times axis from the loop above, so that loop must
    // run first. The slots 37323 and 37325 take the chassis part alone.
    z[27790] = row_dot(z, TU, 1, kWc) + z[27679];
    zeros(z, {35604, 35497, 35498, 35499, 35502, 35509, 35510, 35511});
    z[37284] = row_dot(z, kRq, 0, kWc);
    z[37286] = row_dot(z, kRq, 2, kWc);

    /* The upper arm's orientation by columns, each with the points along
     * the arm to the king pin's upper end. */
    constexpr int Pu2 = 27643, Pu3 = 27840, Pk = 28025, n1 = 28052;
    // Column by column, because each point needs only its own column of the arm's matrix. Rows 2
    // and 3 of the joint's matrix have to be set by now. n1 ends as the vector from the king pin's
    // lower end to its upper end.
    for (int c = 0; c < 3; ++c) {
        for (int r = (c == 0 ? 2 : 1); r <= 3; ++r) z[el(RU, r, c + 1)] = mat_mul(z, TU, kRc, r, c + 1);
        z[Pu2 + c] = carried(z, Pu + c, RU, c, 17558);
        z[Pu3 + c] = carried(z, Pu2 + c, RU, c, 12010);
        z[Pk + c] = carried(z, Pu3 + c, RU, c, 17643);
        z[n1 + c] = z[Pk + c] - z[rb + c];
    }

    /* The king pin's rod from the lower arm to the upper arm, with
     * n_a = (0.0166, 0, 0) and the fixed rotation of its frame b. */
    constexpr int rod = 27892, dk = 27889, n2 = 27904, len2 = 27907, root = 37729, len = 27908;
    // e2 starts at the same slot as len, so z[27908] holds the length of n2 and not a component of
    // e2. The first component of e2 is 0 and is left out of the formulas; never read or write it
    // as z[e2].
    constexpr int e2 = 27908, e3 = 27911, Rrel = 27917, Rb = 28007;
    constexpr double na = 0.016600000000000004;
    static const char* const kDirTexts[3] = {
        KPR "motion.rRod_a[1] / (0.28071337695236404 + " KPR "motion.s)",
        KPR "motion.rRod_a[2] / (0.28071337695236404 + " KPR "motion.s)",
        KPR "motion.rRod_a[3] / (0.28071337695236404 + " KPR "motion.s)"};
    // The rod in lower-arm axes over nominal length plus s. dk is a unit vector only when s makes
    // up the difference to the real length.
    for (int i = 0; i < 3; ++i) {
        z[rod + i] = row_dot(z, kRR, i, n1);
        z[dk + i] = qel_divide_equation(qel, z[rod + i], 0.28071337695236404 + z[10160],
                                        kDirTexts[i]);
    }
    // n2 = n_a x dk, whose first component is 0. If the rod lay along the arm's first axis, dk[2]
    // and dk[3] would both be 0, and so would the length that e2 is divided by.
    z[n2 + 1] = -na * z[dk + 2];
    z[n2 + 2] = na * z[dk + 1];
    z[len2] = z[n2 + 1] * z[n2 + 1] + z[n2 + 2] * z[n2 + 2];
    z[root] = qel_sqrt_equation(qel, z[len2], "sqrt(" KPR "motion.length2_n2_a)");
    z[len] = z[root];
    z[e2 + 1] = qel_divide_equation(qel, z[n2 + 1], z[len],
                                    KPR "motion.n2_a[2] / " KPR "motion.length_n2_a");
    z[e2 + 2] = qel_divide_equation(qel, z[n2 + 2], z[len],
                                    KPR "motion.n2_a[3] / " KPR "motion.length_n2_a");
    // e3 = dk x e2 with the zero component dropped. For dk = (0, 0, 1), n2 is (0, -0.0166, 0), e2
    // is (0, -1, 0) and e3 comes out as (1, 0, 0).
    z[e3] = z[dk + 1] * z[e2 + 2] - z[dk + 2] * z[e2 + 1];
    z[e3 + 1] = -z[dk] * z[e2 + 2];
    z[e3 + 2] = z[dk] * z[e2 + 1];
    /* Rows 2 and 3 of the relative rotation (row 1 is e3_a; e2_a[1] = 0). */
    z[el(Rrel, 2, 1)] = 0.0712470499879093 * z[dk];
    z[el(Rrel, 2, 2)] = 0.0712470499879093 * z[dk + 1] - 0.9974586998307351 * z[e2 + 1];
    z[el(Rrel, 2, 3)] = 0.0712470499879093 * z[dk + 2] - 0.9974586998307351 * z[e2 + 2];
    z[el(Rrel, 3, 1)] = 0.997458699830735 * z[dk];
    z[el(Rrel, 3, 2)] = 0.997458699830735 * z[dk + 1] + 0.07124704998790932 * z[e2 + 1];
    z[el(Rrel, 3, 3)] = 0.997458699830735 * z[dk + 2] + 0.07124704998790932 * z[e2 + 2];
    /* Rb = R_rel R_R, row 1 from e3_a. */
    const auto Rb_row = [&](int r, int c) {
        // Row 1 is taken straight from e3, since this function does not fill the first row of
        // Rrel.
        const int row = r == 1 ? e3 : el(Rrel, r, 1);
        z[el(Rb, r, c)] = (z[row] * z[el(kRR, 1, c)] + z[row + 1] * z[el(kRR, 2, c)]) +
                          z[row + 2] * z[el(kRR, 3, c)];
    };

    /* The steering link's inner end on the chassis, seen from the king
     * pin's lower end. */
    constexpr int P5 = 28399, Pst = 28225, diff = 36334;
    for (int c = 0; c < 3; ++c) {
        z[P5 + c] = carried(z, kPm + c, kRc, c, 12151);
        // The three numbers are a further chassis offset, (-2.55, -0.33, -0.026), turned into
        // world axes by the columns of R_c.
        z[Pst + c] = z[P5 + c] + ((z[el(kRc, 1, c + 1)] * -2.55 + z[el(kRc, 2, c + 1)] * -0.33) +
                                  z[el(kRc, 3, c + 1)] * -0.026);
        z[diff + c] = z[Pst + c] - z[rb + c];
        Rb_row(3, c + 1);
    }
    for (int c = 1; c <= 3; ++c) Rb_row(2, c);
    for (int c = 1; c <= 3; ++c) Rb_row(1, c);

    /* The steering revolute, position level, with its axis and far point
     * folded into the coefficients. */
    constexpr int ra = 27965, era = 27982, A = 27983, B = 27984, C = 27985, K = 27986, D = 27988;
    constexpr int k1b = 27989, rootS = 37731, rootC = 27987, flag = 21918, ksin = 27991;
    constexpr int kcos = 27990, angle = 27981, Rk = 27970, sinS = 37730;
#define M2R KPR "motion2."
    // Needs all three rows of Rb, so it has to follow the loops above.
    for (int i = 2; i >= 0; --i) z[ra + i] = row_dot(z, Rb, i, diff);
    // B = 2 ra . (far x axis), with the doubled coordinates of kSteerFar written in: 0.26 = 2 *
    // 0.13, 0.3 = 2 * 0.15 and 0.074 = 2 * 0.037.
    z[B] = (0.26 * (0.0712470499879093 * z[ra]) +
            0.3000000000000007 * (0.997458699830735 * z[ra + 1] - 0.0712470499879093 * z[ra + 2])) -
           0.07399999999999984 * (0.997458699830735 * z[ra]);
    z[era] = -0.997458699830735 * z[ra + 2] - 0.0712470499879093 * z[ra + 1];
    // C = |ra|^2 + |far|^2 - L^2 - 2 (axis . far)(axis . ra). Here |far|^2 = 0.0225 + 0.001369 +
    // 0.0169 = 0.040769 and axis . far = -0.1323..., which gives the positive factor 0.2646.
    // z[era] must be set before this line and before A.
    z[C] = ((0.26461154365509637 * z[era] + 0.040769000000000104) - z[10163] * z[10163]) +
           dot(z, ra, ra);
    z[A] = -2.0 * (((0.15000000000000036 * z[ra] + 0.03699999999999992 * z[ra + 1]) +
                    0.13 * z[ra + 2]) +
                   0.13230577182754819 * z[era]);
    z[K] = z[A] * z[A] + z[B] * z[B];
    z[D] = -z[C] * z[C] + z[K];
    // D = A^2 + B^2 - C^2 turns negative when the link cannot reach at any angle. The lower bound
    // of 1e-12 keeps the root real and at least 1e-6.
    z[k1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, z[D],
                                                                                   1e-12);
    z[rootS] = qel_sqrt_equation(qel, z[k1b], "sqrt(" M2R "k1b)");
    z[rootC] = z[rootS];
    z[flag] =
        func_Zolmar5_vehicle_chassis_rearSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2_selectBranch_exp88(
            qel, z[10163], vector_arg(&selectors[3], kSteerAxis[0], kSteerAxis[1], kSteerAxis[2]),
            z[8693] + z[8692], vector_arg(z, &selectors[4], ra),
            vector_arg(&selectors[5], kSteerFar[0], kSteerFar[1], kSteerFar[2]));
    {
        const bool first = z[flag] == 1.0;
        const double a = z[A], b = z[B], c = z[C], q = z[rootC];
        // Both choices solve A cos + B sin + C = 0. The common factor A^2 + B^2 is left in, as
        // atan2 needs only the ratio and the signs. With A = 0, B = 1, C = 0 the root is 1: the
        // first branch gives (sin, cos) = (0, 1), angle 0, and the other gives (0, -1), half a
        // turn away.
        z[ksin] = (first ? -a : a) * q + c * (-b);
        z[kcos] = (first ? b : -b) * q + c * (-a);
    }
    z[angle] = qel_atan2_equation(qel, z[ksin], z[kcos],
                                  "atan2(" M2R "ksin_angle, " M2R "kcos_angle)");
    z[Rk] = qel_cos_equation(qel, z[angle], "cos(" M2R "angle)");
    z[sinS] = qel_sin_equation(qel, z[angle], "sin(" M2R "angle)");
    // The matrix of a turn about kSteerAxis. As the axis has no first component, element (1,1) is
    // the plain cosine, and the other factors are products of the axis numbers.
    z[el(Rk, 1, 2)] = -0.997458699830735 * z[sinS];
    z[el(Rk, 1, 3)] = 0.0712470499879093 * z[sinS];

    /* The wheel carrier chain's first column: R1 = Rk Rb, R2 = Rtoe R1,
     * R3 = P R2 and Rh[1,1] = M[.,1] . R3[.,1]. */
    constexpr int R1 = 28424;
    // Takes the whole of row 1 of Rk, so each row is finished just before its product with Rb is
    // formed.
    z[el(R1, 1, 1)] = mat_mul(z, Rk, Rb, 1, 1);
    z[el(Rk, 2, 1)] = 0.997458699830735 * z[sinS];
    // 0.9949 and 0.0051 are 1 - axis_2^2 and axis_2^2. They add up to 1, so at angle 0 this
    // element is 1, the mixed terms cancel to 0 and the matrix is the identity.
    z[el(Rk, 2, 2)] = 0.9949238578680204 * z[Rk] + 0.005076142131979647;
    z[el(Rk, 2, 3)] = -0.0710659898477154 * z[Rk] + 0.0710659898477154;
    z[el(R1, 2, 1)] = mat_mul(z, Rk, Rb, 2, 1);
    z[el(Rk, 3, 1)] = -0.0712470499879093 * z[sinS];
    z[el(Rk, 3, 2)] = -0.0710659898477154 * z[Rk] + 0.0710659898477154;
    z[el(Rk, 3, 3)] = 0.005076142131979711 * z[Rk] + 0.9949238578680203;
    z[el(R1, 3, 1)] = mat_mul(z, Rk, Rb, 3, 1);
    // The call receives nothing but qel, so the first column of R1 must be in its slots by now.
    rear_right_carrier_first_column(qel);
#undef M2R
}

}  // namespace i67
}  // namespace zolmar5
