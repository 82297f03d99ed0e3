/* Derivative piece 2, groups 1 to 4: the rates that finish the front-left
 * upper arm, the rear stabilizer arms' orientations, and the rear-right
 * linkage's velocities and loop-closure rates (upper inner joints, king
 * pin, steer link, the rear stabilizer's right linkage), up to the
 * rear-right wheel hub's angle. */
#include "derivatives_loop_closure_forms.h"
#include "derivatives_rear_right_rates_and_contact.h"

namespace zolmar5 {

using namespace d12;

namespace {

// The kT strings spell out, in Modelica terms, the quotients formed further down, and each is
// handed to qel_divide_equation as the last argument of its own division. A change to a numerator
// or divisor in the code needs the same change here, or the text will describe another equation.
// This one follows the square root rule: the rate of √x is x's rate over 2·√x, and the code writes
// the doubling as z[37728] + z[37728].
constexpr const char* kT103_0 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion._der_k1b / (2 * temp_00123709)";
// The rate of an angle given by its sine and cosine terms, (s'·c − s·c') / (s² + c²). The two
// terms need not be normalised, since the divisor takes out their common scale.
constexpr const char* kT103_1 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion._der_ksin_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion.kcos_angle - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion.ksin_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion._der_kcos_angle) / (vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion.ksin_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion.ksin_angle + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion.kcos_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion.kcos_angle)";
// Unit direction rate as vector rate over rod length, where the length is a constant plus the slot
// s. No rate of s appears, so the form holds for a rod whose length error is treated as constant.
constexpr const char* kT103_2 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_rRod_a[3] / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
constexpr const char* kT103_3 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_rRod_a[2] / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
constexpr const char* kT103_4 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_length2_n2_a / (2 * temp_00123710)";
// Quotient rule for a component of a normalised vector: (n'·L − n·L') / L². The code forms L² as
// the slot times itself instead of calling a power function.
constexpr const char* kT103_5 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_n2_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.n2_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a ^ 2";
// The same direction rate as kT103_3, reached another way: the relative velocity is resolved into
// lower-arm axes and the frame's own rotation, w × r, is subtracted.
constexpr const char* kT103_6 =
    "(vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[2,1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[1] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[2,2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[2] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[2,3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[3] - (vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[1] - vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[3])) / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
constexpr const char* kT103_7 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_n2_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.n2_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a ^ 2";
constexpr const char* kT103_8 =
    "(vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[3,1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[1] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[3,2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[2] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[3,3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[3] - (vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[2] - vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[1])) / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
// Only the second and third components of e3_a appear, because the 0.0166 vector lies along the
// first axis and its cross product with the rod direction has no first component.
constexpr const char* kT104_0 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.e3_a[2] * (- 0.016600000000000004 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.der_rRod_a_L[3]) + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.e3_a[3] * (0.016600000000000004 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.der_rRod_a_L[2])) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a";
constexpr const char* kT104_1 =
    "(vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[1,1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[1] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[1,2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[2] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[1,3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[3] - (vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[3] - vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[2])) / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
constexpr const char* kT104_2 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2._der_k1b / (2 * temp_00123713)";
constexpr const char* kT104_3 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2._der_ksin_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.kcos_angle - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.ksin_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2._der_kcos_angle) / (vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.ksin_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.ksin_angle + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.kcos_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.kcos_angle)";
// The quotient in the text is positive; the code negates the result after the division, so the
// sign is not part of this string.
constexpr const char* kT105_M1 =
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_a[2] / (vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rod_length + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.s)";
constexpr const char* kT105_M2 =
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_a[3] / (vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rod_length + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.s)";
constexpr const char* kT105_M3 =
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion._der_k1b / (2 * temp_00123721)";
constexpr const char* kT105_M4 =
    "(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion._der_ksin_angle * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.kcos_angle - vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.ksin_angle * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion._der_kcos_angle) / (vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.ksin_angle * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.ksin_angle + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.kcos_angle * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.kcos_angle)";
constexpr const char* kT105_M5 =
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_a[1] / (vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rod_length + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.s)";
// N1 to N3 are picked by index in steer_link_rates, so their order must stay x, y, z to match the
// row of the body orientation used for each component.
constexpr const char* kT107_N1 =
    "(driverCommands.perceptsOut.e0_x[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut.e0_x[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_x[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - (vehicle.chassis.body.massProperties.body.w_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[3] - vehicle.chassis.body.massProperties.body.w_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[2])) / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
constexpr const char* kT107_N2 =
    "(driverCommands.perceptsOut.e0_y[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut.e0_y[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_y[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - (vehicle.chassis.body.massProperties.body.w_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[1] - vehicle.chassis.body.massProperties.body.w_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[3])) / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
constexpr const char* kT107_N3 =
    "(driverCommands.perceptsOut.e0_z[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut.e0_z[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_z[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - (vehicle.chassis.body.massProperties.body.w_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[2] - vehicle.chassis.body.massProperties.body.w_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[1])) / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
// The steer link's counterpart of kT104_0. Its fixed vector has two nonzero components, 0.333 and
// 0.026, so three components of e3_a take part here instead of two.
constexpr const char* kT107_N4 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.e3_a[1] * (-0.026 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[3] - -0.333 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[2]) + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.e3_a[2] * (-0.333 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[1]) + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.e3_a[3] * (- -0.026 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[1])) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a";
constexpr const char* kT107_N5 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_rRod_a[3] / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
constexpr const char* kT107_N6 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_rRod_a[2] / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
constexpr const char* kT107_N7 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_rRod_a[1] / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
constexpr const char* kT107_N8 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_length2_n2_a / (2 * temp_00123714)";
// N9 to N11 are likewise chosen by component index, one for each component of the e2_a rate.
constexpr const char* kT107_N9 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_n2_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.n2_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a ^ 2";
constexpr const char* kT107_N10 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_n2_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.n2_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a ^ 2";
constexpr const char* kT107_N11 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_n2_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.n2_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a ^ 2";

/* The rear linkage statements sum their three-term products as
 * t3 + (t1 + t2) (dot_312, chain_312); the rear stabilizer's and the
 * steer link's as (t1 + t2) + t3 (dot, row_dot). */

constexpr int kEx = kB, kEy = kB + 3, kEz = kB + 6;
// Start slot of a 3×3 orientation stored row by row, so row 2 occupies 28439 to 28441. Those slots
// are also used as plain numbers below, and moving this block means changing them too.
constexpr int kTs = 28436;   /* rear-right lower arm (stabilizer frame) */
// Three consecutive slots, expressed in the lower arm's own axes. Terms built from it must be
// turned by the transpose of kTs before they are added to world velocities.
constexpr int kWs = 27395;   /* its angular velocity */
// Filled by carried_over as the first entry of kArms. The position chain and the lever arm further
// down read it, so that step has to run first.
constexpr int kTarm = 28662; /* rear stabilizer's right arm */

/* σ of a closure's branch: −1 when the boolean is exactly 1.0. */
double branch_sign(const zvec& z, int flag) { return z[flag] == 1.0 ? -1.0 : 1.0; }

/* Component k of Tᵀ·c summed t3 + (t1 + t2). */
double transpose_312(const zvec& z, int t, int c, int k) {
    // Uses column k of T, which turns a vector from the moving frame's axes into world axes. The
    // first two products are added together before the third joins. With products 1e16, −1e16 and
    // 1 this grouping gives 1, whereas adding the last two first would round to 0.
    return z[c + 2] * z[el(t, 3, k)] + (z[c] * z[el(t, 1, k)] + z[c + 1] * z[el(t, 2, k)]);
}
/* Component k of Tᵀ·c summed (c1·R1_k + c2·R2_k) + c3·R3_k. */
double transpose_123(const zvec& z, int t, int c, int k) {
    // The same column product with the third term written last. The first pair is still summed
    // first, so regrouping the brackets can change the last digits of a result.
    return (z[c] * z[el(t, 1, k)] + z[c + 1] * z[el(t, 2, k)]) + z[c + 2] * z[el(t, 3, k)];
}

/* A fixed vector u on a moving frame with angular velocity w: its zero
 * rate and w × u, in the order dr2, dr1, c2, c1, dr3, c3. */
void fixed_vector_terms(const zvec& z, int w, int u, int c, int dr) {
    // The view is const, but its elements are writable, so these assignments land in the model's
    // shared vector. For a point that does not move within its frame the velocity is w × u alone,
    // hence the zero rates. All three components of w must already be current, because each cross
    // component reads two of them.
    z[dr + 1] = 0.0;
    z[dr] = 0.0;
    z[c + 1] = cross_k(z, w, u, 2);
    z[c] = cross_k(z, w, u, 1);
    z[dr + 2] = 0.0;
    z[c + 2] = cross_k(z, w, u, 3);
}

/* ---- Part of group 1: carried-over rates and frames. ---- */
void carried_over(const zvec& z) {
    /* The front-left upper arm's angular velocity. */
    constexpr int rate = 32409, e = 14868, S = 23184;
    // The joint contributes its speed times its unit axis; joint_rate then adds the body's angular
    // velocity turned by the relative rotation S. Each relative component must be stored before
    // the joint_rate call that reads it.
    z[23194] = z[rate] * z[e + 1];
    z[23305] = joint_rate(z, S, 2, kW, 23194);
    z[23193] = z[rate] * z[e];
    z[23304] = joint_rate(z, S, 1, kW, 23193);
    z[23195] = z[rate] * z[e + 2];
    z[23306] = joint_rate(z, S, 3, kW, 23195);

    /* The front-left upper inner joint's relative position in body axes,
     * its rate evaluated a second time for the torn block. */
    constexpr int d = 34728, u = 34725, dc = 36726, ub = 36729, db = 36735, der = 34755;
    // The two groups interleave but have a fixed dependence: dc must hold d, and the two ub
    // components of each cross term must be filled, before the matching resolved_rate. For
    // component 2 these are ub[3]·w[1] and ub[1]·w[3].
    z[db + 1] = dot_312(z, kEy, d);
    z[db] = dot_312(z, kEx, d);
    z[dc] = z[d];
    z[dc + 1] = z[d + 1];
    z[dc + 2] = z[d + 2];
    z[ub] = dot_312(z, kEx, u);
    z[ub + 2] = dot_312(z, kEz, u);
    // In rotating axes the rate of T·u is T·(rate of u) minus w × (T·u). The first argument is the
    // positive product of that cross term, the second the one subtracted, and swapping them flips
    // the sign of the frame's rotation.
    z[der + 1] = resolved_rate(z[ub + 2] * z[kW], z[ub] * z[kW + 2], z, kB, 2, dc);
    z[ub + 1] = dot_312(z, kEy, u);
    z[der] = resolved_rate(z[ub + 1] * z[kW + 2], z[ub + 2] * z[kW + 1], z, kB, 1, dc);
    z[db + 2] = dot_312(z, kEz, d);
    z[der + 2] = resolved_rate(z[ub] * z[kW + 1], z[ub + 1] * z[kW], z, kB, 3, dc);

    /* Zero rates of three fixed vectors of the front-left lower arm. */
    for (int i : {34753, 34752, 34754, 34750, 34749, 34751, 34744, 34743, 34745}) z[i] = 0.0;

    /* The rear stabilizer arms' orientations S·T_b, rows 3, 2, 1. */
    static const int kArms[2][2] = {{28662, 28675}, {28475, 28488}};
    // Element (i, j) is row i of the relative rotation times column j of the body orientation. If
    // the relative rotation were the identity, the arm would take over the body orientation
    // unchanged. The right arm's result is read again by the position chain and by the lever arm
    // of the drop link.
    for (const auto& arm : kArms) {
        for (int i = 3; i >= 1; --i) {
            for (int j = 1; j <= 3; ++j) {
                z[el(arm[0], i, j)] = z[el(arm[1], i, 3)] * z[el(kB, 3, j)] +
                                      (z[el(arm[1], i, 1)] * z[el(kB, 1, j)] +
                                       z[el(arm[1], i, 2)] * z[el(kB, 2, j)]);
            }
        }
    }

    /* Third components of the rear steer links' e3_a and rod-frame rows. */
    z[28158] = z[28132] * z[28154] - z[28133] * z[28153];
    // The two factors are 0.026 / 0.33401 and 0.333 / 0.33401, where 0.33401 = √(0.333² + 0.026²).
    // Their squares add up to 1, so this pair of lines turns e3 and e into two perpendicular unit
    // axes. The other side below uses different signs and cannot share these two formulas by
    // swapping indices alone.
    z[28167] = -0.0778411714456703 * z[28158] - 0.9969657727464698 * z[28134];
    z[28170] = -0.9969657727464698 * z[28158] + 0.0778411714456703 * z[28134];
    z[26966] = z[26940] * z[26962] - z[26941] * z[26961];
    z[26975] = -0.0778411714456703 * z[26966] + 0.9969657727464698 * z[26942];
    z[26978] = 0.9969657727464698 * z[26966] + 0.0778411714456703 * z[26942];
}

/* ---- Rest of group 1: the rear-right upper inner joint and the king
 * pin's rod. ---- */
void upper_joint_and_kingpin_rod(qel_t* qel, const zvec& z) {
    /* Velocities of the loop's two chains: lower arm to the king pin's
     * lower joint, body to the upper inner joint's centre. */
    constexpr int wm = 35554, wf = 35557, wp = 35572, wj = 35566, d = 35563;
    // The V arrays list the world x, y and z slots of one point's velocity. The slots are not
    // always consecutive, as with 33700, 33708 and 33716, so they must be looked up and not
    // stepped through.
    constexpr int Vm[3] = {33749, 33750, 33751}, VK[3] = {33772, 33773, 33774};
    constexpr int Vp[3] = {33752, 33753, 33754}, VJ[3] = {33769, 33770, 33771};
    constexpr int Vl[3] = {33700, 33708, 33716}, Vu[3] = {33775, 33776, 33777};
    // Each cross3 fills all three components of w × c in moving axes. Component 1 of the chain is
    // worked out here between these calls, while components 2 and 3 follow in the loop and reuse
    // the stored products.
    cross3(z, wm, kWs, 11882);
    z[Vm[0]] = chain_312(z, Vl[0], kTs, wm, 1);
    cross3(z, wf, kWs, 15886);
    z[VK[0]] = chain_312(z, Vm[0], kTs, wf, 1);
    cross3(z, wp, kW, 12130);
    z[Vp[0]] = chain_312(z, Vu[0], kB, wp, 1);
    cross3(z, wj, kW, 17534);
    z[VJ[0]] = chain_312(z, Vp[0], kB, wj, 1);
    // Velocity of the lower arm's end minus that of the body's end. Both must have been stored for
    // the same component first. VK is read again for the king pin rod below and in
    // kingpin_frame_and_steering.
    z[d] = z[VK[0]] - z[VJ[0]];
    // Within one k the order runs along the two chains: Vm before VK, Vp before VJ, and the
    // difference last. Reading a later point before the earlier one is stored would use a stale
    // velocity.
    for (int k = 2; k <= 3; ++k) {
        z[Vm[k - 1]] = chain_312(z, Vl[k - 1], kTs, wm, k);
        z[VK[k - 1]] = chain_312(z, Vm[k - 1], kTs, wf, k);
        z[Vp[k - 1]] = chain_312(z, Vu[k - 1], kB, wp, k);
        z[VJ[k - 1]] = chain_312(z, Vp[k - 1], kB, wj, k);
        z[d + k - 1] = z[VK[k - 1]] - z[VJ[k - 1]];
    }

    /* The loop closure's rates. */
    constexpr int uc = 35560, rb = 37326, dr = 33755, r = 27664;
    constexpr int e = 17523, a = 17646, ea = 18884;
    constexpr int k2 = 27683, k1 = 27684, k3 = 27685;
    constexpr int drn = 33759, dk2 = 33760, dk1 = 33761, dk3 = 33762, dk1a = 33763, ddisc = 33765;
    constexpr int dk1b = 33766, droot = 33764, root = 27687;
    // Takes a copy of the relative position in world axes. Both evaluations of its rate in this
    // method start from this copy.
    z[uc] = z[36309];
    z[uc + 1] = z[36310];
    z[uc + 2] = z[36311];
    z[rb + 2] = dot_312(z, kEz, uc);
    z[rb + 1] = dot_312(z, kEy, uc);
    z[dr] = resolved_rate(z[rb + 1] * z[kW + 2], z[rb + 2] * z[kW + 1], z, kB, 1, d);
    z[rb] = dot_312(z, kEx, uc);
    z[dr + 1] = resolved_rate(z[rb + 2] * z[kW], z[rb] * z[kW + 2], z, kB, 2, d);
    z[dr + 2] = resolved_rate(z[rb] * z[kW + 1], z[rb + 1] * z[kW], z, kB, 3, d);
    // Rate of the relative position along the joint axis e. Both dk2 and dk3 subtract this axial
    // part, because a turn about e does not change it.
    z[drn] = dot_312(z, e, dr);
    // Rate of −2·(a·r − (e·r)(e·a)), with ea holding the constant product e·a. The arm vector a
    // and the axis e are fixed, so only r contributes a rate.
    z[dk2] = (dot_312(z, a, dr) - z[drn] * z[ea]) * (-2.0);
    // Rate of r·r − 2·(e·a)·(e·r); the constant terms of k3 drop out. Each square contributes
    // 2·r·dr, written as a sum of two equal products. With r = (1, 0, 0), dr = (0.5, 0, 0) and
    // e·dr = 0 the result is 1.
    z[dk3] = ((-2.0 * z[ea]) * z[drn] + (z[r + 2] * z[dr + 2] + z[r + 2] * z[dr + 2])) +
             ((z[r] * z[dr] + z[r] * z[dr]) + (z[r + 1] * z[dr + 1] + z[r + 1] * z[dr + 1]));
    // Rate of 2·a·(e × r). The three brackets are the components of e × dr, taken here in the
    // order 3, 1, 2.
    z[dk1] = (z[dr + 1] * z[e] - z[dr] * z[e + 1]) * (z[a + 2] + z[a + 2]) +
             ((z[a] + z[a]) * (z[dr + 2] * z[e + 1] - z[dr + 1] * z[e + 2]) +
              (z[dr] * z[e + 2] - z[dr + 2] * z[e]) * (z[a + 1] + z[a + 1]));
    z[dk1a] = (2.0 * z[k1]) * z[dk1] + (2.0 * z[k2]) * z[dk2];
    // Completes the rate of k1² + k2² − k3². The term 2·k3·dk3 is taken off in two halves.
    z[ddisc] = (-z[dk3]) * z[k3] + (z[dk1a] - z[k3] * z[dk3]);
    // The value is floored at 1e-12 so that the root below stays positive. Above the floor the
    // rate passes through; on the floor it is 0, the rate of the constant. This keeps the later
    // division finite near the limit of the linkage's reach, where the root goes to zero.
    z[dk1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[27688], 1e-12, z[ddisc], 0.0);
    z[droot] = qel_divide_equation(qel, z[dk1b], z[37728] + z[37728], kT103_0);
    constexpr int db = 37344, dcopy = 37335, rb2 = 37338, dr2 = 35581;
    // Repeats the rate from the same inputs into separate slots. Each copy has its own readers, so
    // storing a change in only one of them would let the two drift apart.
    z[db + 1] = dot_312(z, kEy, d);
    z[db] = dot_312(z, kEx, d);
    z[dcopy] = z[d];
    z[dcopy + 1] = z[d + 1];
    z[dcopy + 2] = z[d + 2];
    z[rb2] = dot_312(z, kEx, uc);
    z[rb2 + 2] = dot_312(z, kEz, uc);
    z[dr2 + 1] = resolved_rate(z[rb2 + 2] * z[kW], z[rb2] * z[kW + 2], z, kB, 2, dcopy);
    z[rb2 + 1] = dot_312(z, kEy, uc);
    z[dr2] = resolved_rate(z[rb2 + 1] * z[kW + 2], z[rb2 + 2] * z[kW + 1], z, kB, 1, dcopy);
    z[db + 2] = dot_312(z, kEz, d);
    z[dr2 + 2] = resolved_rate(z[rb2] * z[kW + 1], z[rb2 + 1] * z[kW], z, kB, 3, dcopy);
    // The sign multiplies only the terms that carry the root. It must come from the same flag that
    // chose the joint angle, or the angle and its rate would belong to different assembly
    // positions.
    const double sigma = branch_sign(z, 21917);
    constexpr int dksin = 33768, dkcos = 33767, dphi = 33758, rate = 32552;
    // Product rule on ksin = σ·k2·√k1b − k1·k3. The root and its rate both appear, so droot has to
    // be computed before this line.
    z[dksin] = ((sigma * z[dk2]) * z[root] + (z[droot] * sigma) * z[k2]) +
               ((-z[dk3]) * z[k1] - z[dk1] * z[k3]);
    z[dkcos] = ((-sigma * z[dk1]) * z[root] - (z[droot] * sigma) * z[k1]) +
               ((-z[dk3]) * z[k2] - z[dk2] * z[k3]);
    // Arc tangent rate from the two terms and their rates. With kcos = 3, ksin = 4, dksin = 1 and
    // dkcos = 0 it gives 3 / 25 = 0.12.
    z[dphi] = qel_divide_equation(qel, z[27690] * z[dksin] - z[dkcos] * z[27691],
                                  z[27691] * z[27691] + z[27690] * z[27690], kT103_1);
    z[rate] = z[dphi];

    /* The upper arm's angular velocity and the velocities along the upper
     * arm to the king pin's upper joint. */
    constexpr int Su = 27669, Tu = 27646, wu = 27789, rel = 27678;
    constexpr int wt = 35593, wmu = 35635, wfu = 35638, hdot = 32562;
    constexpr int Vt[3] = {33807, 33811, 33815}, Vmu[3] = {33831, 33833, 33870};
    constexpr int Vfu[3] = {33832, 33834, 33871};
    constexpr int t = 17558;
    // Components 2 and 3 of the angular velocity come first because the first cross component
    // below needs exactly those two. Component 1 follows before the remaining cross components are
    // formed.
    z[rel + 1] = z[rate] * z[e + 1];
    z[wu + 1] = joint_rate(z, Su, 2, kW, rel + 1);
    z[rel + 2] = z[rate] * z[e + 2];
    z[wu + 2] = joint_rate(z, Su, 3, kW, rel + 2);
    z[wt] = z[wu + 1] * z[t + 2] - z[wu + 2] * z[t + 1];
    z[rel] = z[rate] * z[e];
    z[wu] = joint_rate(z, Su, 1, kW, rel);
    z[wt + 1] = z[wu + 2] * z[t] - z[wu] * z[t + 2];
    z[wt + 2] = z[wu] * z[t + 1] - z[wu + 1] * z[t];
    // This chain starts at the upper inner joint's velocity VJ and is turned by the upper arm's
    // orientation Tu, not by the body's. The joint centre is thus the point where the two bodies
    // share a velocity.
    z[Vt[0]] = chain_312(z, VJ[0], Tu, wt, 1);
    cross3(z, wmu, wu, 12010);
    z[Vmu[0]] = chain_312(z, Vt[0], Tu, wmu, 1);
    cross3(z, wfu, wu, 17643);
    z[Vfu[0]] = chain_312(z, Vmu[0], Tu, wfu, 1);
    // Upper joint velocity minus lower joint velocity, the rate of the king pin's vector in world
    // axes. The slots starting at 32562 are read again for the remaining component in
    // kingpin_frame_and_steering.
    z[hdot] = z[Vfu[0]] - z[VK[0]];
    for (int k = 2; k <= 3; ++k) {
        z[Vt[k - 1]] = chain_312(z, VJ[k - 1], Tu, wt, k);
        z[Vmu[k - 1]] = chain_312(z, Vt[k - 1], Tu, wmu, k);
        z[Vfu[k - 1]] = chain_312(z, Vmu[k - 1], Tu, wfu, k);
        z[hdot + k - 1] = z[Vfu[k - 1]] - z[VK[k - 1]];
    }

    /* The king pin rod's rates in lower-arm coordinates. */
    constexpr int h = 28052, hs = 37377, rRod = 27892;
    // The king pin's vector in lower-arm axes. Components 1 and 2 are enough for the third rate
    // component, so they are formed first and component 3 follows when the second rate component
    // needs it.
    z[hs + 1] = dot_312(z, el(kTs, 2, 1), h);
    z[hs] = dot_312(z, el(kTs, 1, 1), h);
    z[33843] = resolved_rate(z[hs] * z[kWs + 1], z[hs + 1] * z[kWs], z, kTs, 3, hdot);
    // Dividing by the rod's length turns the vector's rate into the rate of its unit direction.
    // The constant equals √(0.28² + 0.02²), and z[10160] is added to it as the deviation from that
    // length.
    z[33840] = qel_divide_equation(qel, z[33843], 0.28071337695236404 + z[10160], kT103_2);
    // The vector n2_a is (0.0166, 0, 0) × e, which gives (0, −0.0166·e3, 0.0166·e2). Its first
    // component stays zero, so only these two rates are needed.
    z[33844] = -0.016600000000000004 * z[33840];
    z[hs + 2] = dot_312(z, el(kTs, 3, 1), h);
    z[33842] = resolved_rate(z[hs + 2] * z[kWs], z[hs] * z[kWs + 2], z, kTs, 2, hdot);
    z[33839] = qel_divide_equation(qel, z[33842], 0.28071337695236404 + z[10160], kT103_3);
    z[33845] = 0.016600000000000004 * z[33839];
    // Rate of the squared length, 2·n2·dn2. The first component is left out because it is zero,
    // and the next line converts the result to the rate of the length itself.
    z[33846] = (2.0 * z[33845]) * z[27906] + (2.0 * z[33844]) * z[27905];
    z[33847] = qel_divide_equation(qel, z[33846], z[37729] + z[37729], kT103_4);
    z[33848] = qel_divide_equation(qel, z[27908] * z[33844] - z[33847] * z[27905],
                                   z[27908] * z[27908], kT103_5);
    // Second form of the direction's rate: the world velocity difference is resolved into
    // lower-arm axes and w × r is then removed. The result is kept in its own slot, which the king
    // pin's rod frame reads.
    z[27915] = qel_divide_equation(
        qel, dot_312(z, el(kTs, 2, 1), hdot) - (z[kWs + 2] * z[rRod] - z[kWs] * z[rRod + 2]),
        z[10160] + 0.28071337695236404, kT103_6);
    z[33849] = qel_divide_equation(qel, z[27908] * z[33845] - z[33847] * z[27906],
                                   z[27908] * z[27908], kT103_7);
    z[27916] = qel_divide_equation(
        qel, dot_312(z, el(kTs, 3, 1), hdot) - (z[kWs] * z[rRod + 1] - z[kWs + 1] * z[rRod]),
        z[10160] + 0.28071337695236404, kT103_8);

    /* The rear-right spring's and damper's force vectors and the second
     * component of their negated sum in lower-arm axes. */
    for (int k = 0; k < 3; ++k) z[36361 + k] = z[28875] * z[28322 + k];
    // Slots 28439 to 28441 are row 2 of kTs. The minus sign is applied to each product, giving the
    // opposite of the force's second component. Components 1 and 3 follow in
    // rear_stabilizer_right.
    z[28370] = ((-z[28439]) * z[36361] - z[36362] * z[28440]) - z[36363] * z[28441];
    for (int k = 0; k < 3; ++k) z[36352 + k] = z[28867] * z[28271 + k];
    z[28316] = ((-z[28439]) * z[36352] - z[36353] * z[28440]) - z[36354] * z[28441];
    z[28373] = z[28316] + z[28370];

    /* Positions along the rear stabilizer's right arm and the drop link's
     * vector. */
    constexpr int q = 17832, l1 = 17858, g = 17876;
    // Two offsets fixed in the arm, q and l1, are turned to world axes and added to the start
    // point, then the offset g is taken off. Subtracting the other end's position leaves the drop
    // link's vector in 28786 to 28788. The slot bases are one lower than the first slot because k
    // starts at 1.
    for (int k = 1; k <= 3; ++k) {
        z[28718 + k] = chain_312(z, 28715 + k, kTarm, q, k);
        z[28770 + k] = transpose_312(z, kTarm, l1, k);
        z[28764 + k] = z[28770 + k] + z[28718 + k];
        z[28806 + k] = (z[28764 + k] - z[g] * z[el(kTarm, 1, k)]) -
                       (z[g + 2] * z[el(kTarm, 3, k)] + z[g + 1] * z[el(kTarm, 2, k)]);
        z[28785 + k] = z[28806 + k] - z[28800 + k];
    }
    // Only the second lower-arm component is formed here. The next method opens with it, so these
    // two must keep their order.
    z[28790] = dot_312(z, el(kTs, 2, 1), 28786);
}

/* ---- Group 2, first part: the rear stabilizer's right linkage. ---- */
void rear_stabilizer_right(qel_t* qel, const zvec& z) {
    constexpr int rod = 10167, rod_length = 17871;
    // The stored value is the negated direction component: a quotient of 0.5 is kept as −0.5. The
    // later turn into world axes negates it again, so both signs must be changed together.
    z[28793] = -qel_divide_equation(qel, z[28790], z[rod] + z[rod_length], kT105_M1);
    constexpr int df = 36361, sf = 36352;
    z[28369] = -row_dot(z, kTs, 1, df);
    z[28315] = -row_dot(z, kTs, 1, sf);
    z[28372] = z[28315] + z[28369];
    // Third component of a moment, x·Fy − y·Fx, from the summed spring and damper forces. It needs
    // component 2 from the previous method and component 1 from the line above.
    z[28377] = z[15893] * z[28373] - z[15894] * z[28372];
    z[28371] = -row_dot(z, kTs, 3, df);
    z[28317] = -row_dot(z, kTs, 3, sf);
    z[28374] = z[28317] + z[28371];
    z[28791] = row_dot(z, kTs, 3, 28786);
    z[28792] = qel_divide_equation(qel, z[28791], z[rod] + z[rod_length], kT105_M2);

    /* Velocities of the loop's two chains: lower arm to the drop link's
     * lower joint, body to the revolute's joint centre. */
    struct link_t {
        int w, c, x, T;
        int Vin[3], Vout[3];
    };
    // Rows 1 and 2 follow the lower arm, rows 3 to 5 the body. Rows 2, 4 and 5 read as Vin what
    // the row above stores as Vout, so the order within each chain matters.
    static const link_t kLinks[5] = {
        {kWs, 15900, 35746, kTs, {33700, 33708, 33716}, {34025, 34026, 34027}},
        {kWs, 17868, 35758, kTs, {34025, 34026, 34027}, {34045, 34046, 34047}},
        {kW, 14220, 35713, kB, {33434, 33487, 33507}, {33984, 33985, 33986}},
        {kW, 12197, 35710, kB, {33984, 33985, 33986}, {33961, 33962, 33963}},
        {kW, 17808, 35755, kB, {33961, 33962, 33963}, {34042, 34043, 34044}},
    };
    constexpr int d = 35752;
    for (int k = 1; k <= 3; ++k) {
        for (const link_t& l : kLinks) {
            // cross3 fills all three components at once, so it is needed only in the first pass.
            // Later passes read the stored x.
            if (k == 1) cross3(z, l.x, l.w, l.c);
            z[l.Vout[k - 1]] = z[l.Vin[k - 1]] + transpose_123(z, l.T, l.x, k);
        }
        // Row 2's end velocity minus row 5's, for example 34045 − 34042 when k is 1. It must
        // follow the inner loop, which fills both.
        z[d + k - 1] = z[34044 + k] - z[34041 + k];
    }

    /* The relative position's rate in body axes. */
    constexpr int uc = 35749, rb = 37480, dr = 34028;
    for (int k = 0; k < 3; ++k) z[uc + k] = z[36377 + k];
    z[rb + 2] = dot(z, kEz, uc);
    z[rb + 1] = dot(z, kEy, uc);
    z[dr] = (z[rb + 1] * z[kW + 2] - z[rb + 2] * z[kW + 1]) + dot(z, kEx, d);
    z[rb] = dot(z, kEx, uc);
    z[dr + 1] = (z[rb + 2] * z[kW] - z[rb] * z[kW + 2]) + dot(z, kEy, d);
    z[dr + 2] = (z[rb] * z[kW + 1] - z[rb + 1] * z[kW]) + dot(z, kEz, d);

    /* The loop closure's rates and the arm's angular speed. */
    constexpr int r = 28671, e = 17797, a = 17861, ea = 19004;
    constexpr int k2 = 28689, k1 = 28690, k3 = 28691, root = 28693;
    constexpr int drn = 34032, dk3 = 34035, dk1 = 34034, dk2 = 34033, dk1a = 34036, ddisc = 34038;
    constexpr int dk1b = 34039, droot = 34037, dksin = 34041, dkcos = 34040, dphi = 34031;
    // The flag differs from those of the upper arm and the king pin, so each closure can sit on
    // its own branch. The rest follows the same steps as in upper_joint_and_kingpin_rod, with sums
    // grouped differently.
    const double sigma = branch_sign(z, 21920);
    z[drn] = dot(z, e, dr);
    z[dk3] = (-2.0 * z[ea]) * z[drn] + 2.0 * dot(z, dr, r);
    {
        // The three locals are the components of e × dr, so that dk1 is 2·a·(e × dr).
        const double c1 = z[e + 1] * z[dr + 2] - z[e + 2] * z[dr + 1];
        const double c2 = z[e + 2] * z[dr] - z[e] * z[dr + 2];
        const double c3 = z[e] * z[dr + 1] - z[e + 1] * z[dr];
        z[dk1] = 2.0 * ((z[a] * c1 + z[a + 1] * c2) + z[a + 2] * c3);
    }
    z[dk2] = -2.0 * (dot(z, a, dr) - z[drn] * z[ea]);
    z[dk1a] = (2.0 * z[dk1]) * z[k1] + (2.0 * z[dk2]) * z[k2];
    z[ddisc] = z[dk1a] - (2.0 * z[dk3]) * z[k3];
    // Here too the rate becomes zero once the value has reached its floor of 1e-12.
    z[dk1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[28694], 1e-12, z[ddisc], 0.0);
    z[droot] = qel_divide_equation(qel, z[dk1b], z[37739] + z[37739], kT105_M3);
    z[dksin] = (sigma * (z[dk2] * z[root] + z[droot] * z[k2]) - z[dk3] * z[k1]) - z[dk1] * z[k3];
    z[dkcos] = ((-sigma) * (z[dk1] * z[root] + z[droot] * z[k1]) - z[dk3] * z[k2]) - z[dk2] * z[k3];
    z[dphi] = qel_divide_equation(qel, z[28696] * z[dksin] - z[dkcos] * z[28697],
                                  z[28697] * z[28697] + z[28696] * z[28696], kT105_M4);
    constexpr int rate = 32582;
    z[rate] = z[dphi];

    /* The arm's angular velocity and the velocity terms of two points fixed
     * on it. */
    constexpr int Rrel = 28675, wr = 28684, warm = 28738;
    // The joint's own share, speed times axis, is stored first, since the second line adds it to
    // the body's angular velocity resolved in arm axes. The fixed-vector calls below need all
    // three sums.
    for (int i = 0; i < 3; ++i) {
        z[wr + i] = z[rate] * z[e + i];
        z[warm + i] = row_dot(z, Rrel, i + 1, kW) + z[wr + i];
    }
    fixed_vector_terms(z, warm, 18994, 35776, 35782);
    fixed_vector_terms(z, warm, 17832, 35773, 35779);

    /* Second copies for the torn block. */
    z[37478] = row_dot(z, Rrel, 2, kW);
    z[37477] = row_dot(z, Rrel, 1, kW);
    z[37479] = row_dot(z, Rrel, 3, kW);
    constexpr int db = 37495, dcopy = 37486, rb2 = 37489, dr2 = 35764;
    z[db + 1] = dot(z, kEy, d);
    z[db] = dot(z, kEx, d);
    for (int k = 0; k < 3; ++k) z[dcopy + k] = z[d + k];
    z[rb2] = dot(z, kEx, uc);
    z[rb2 + 2] = dot(z, kEz, uc);
    // Reads the copy of d, not d itself, so the copying loop above has to come first. The cross
    // terms again use r × w, the negative of w × r.
    z[dr2 + 1] = (z[rb2 + 2] * z[kW] - z[rb2] * z[kW + 2]) + dot(z, kEy, dcopy);
    z[rb2 + 1] = dot(z, kEy, uc);
    z[dr2] = (z[rb2 + 1] * z[kW + 2] - z[rb2 + 2] * z[kW + 1]) + dot(z, kEx, dcopy);
    z[db + 2] = dot(z, kEz, d);
    z[dr2 + 2] = (z[rb2] * z[kW + 1] - z[rb2 + 1] * z[kW]) + dot(z, kEz, dcopy);
    for (int i : {35768, 35767, 35769, 35771, 35770, 35772, 35762, 35761, 35763}) z[i] = 0.0;

    /* The stabilizer's twist and the torque of its torsional compliance. */
    z[28849] = z[28500] - z[8820];
    z[28850] = z[28687] - z[8872];
    z[28856] = z[28850] - z[28849];
    z[28878] = z[4497] - ((-z[28856]) - z[4496]) * z[4498];

    /* The drop link's direction in world axes and its lever arm about the
     * arm's axis, kept away from zero for the torn block's division. */
    z[28789] = row_dot(z, kTs, 1, 28786);
    z[28794] = qel_divide_equation(qel, z[28789], z[rod] + z[rod_length], kT105_M5);
    // Combines the rows of kTs with the three direction components, which turns the direction from
    // lower-arm to world axes. The minus on 28793 undoes the negation made when it was stored.
    for (int k = 1; k <= 3; ++k) {
        z[36380 + k] = (z[28794] * z[el(kTs, 1, k)] + (-z[28793]) * z[el(kTs, 2, k)]) +
                       z[28792] * z[el(kTs, 3, k)];
    }
    constexpr int n = 36381, e2 = 18969, r2 = 18981;
    const double c1 = z[e2 + 1] * z[r2 + 2] - z[e2 + 2] * z[r2 + 1];
    const double c2 = z[e2 + 2] * z[r2] - z[e2] * z[r2 + 2];
    const double c3 = z[e2] * z[r2 + 1] - z[e2 + 1] * z[r2];
    // The direction is resolved into arm axes and multiplied by e2 × r2, a triple product. It goes
    // to zero when the link's line meets or runs parallel to the axis, since a force along it then
    // has no moment about that axis.
    z[28783] = (row_dot(z, kTarm, 3, n) * c3 + c1 * row_dot(z, kTarm, 1, n)) + row_dot(z, kTarm, 2, n) * c2;
    z[28784] = lever_clamp(z[28783]);
}

/* ---- Group 2, second part: the rear-right upper arm's velocity terms
 * and the king pin rod's lever arm. ---- */
void upper_arm_terms(const zvec& z) {
    constexpr int wu = 27789;
    // Each row holds the fixed vector's slot, the slot for w × u and the slot for the zero rate,
    // in the order in which fixed_vector_terms takes them.
    static const int kFixed[6][3] = {{18857, 35611, 35617}, {17572, 35614, 35620},
                                     {18844, 35596, 35605}, {17565, 35599, 35608},
                                     {18870, 35623, 35629}, {17636, 35626, 35632}};
    for (const auto& f : kFixed) fixed_vector_terms(z, wu, f[0], f[1], f[2]);
    constexpr int n = 36321, Tu = 27646, ek = 18811, rk = 18823;
    // Turns the king pin rod's unit direction from lower-arm to world axes, so that it can be
    // resolved into the upper arm's axes for the lever arm.
    for (int k = 1; k <= 3; ++k) z[n + k - 1] = transpose_123(z, kTs, 27889, k);
    const double c1 = z[ek + 1] * z[rk + 2] - z[ek + 2] * z[rk + 1];
    const double c2 = z[ek + 2] * z[rk] - z[ek] * z[rk + 2];
    const double c3 = z[ek] * z[rk + 1] - z[ek + 1] * z[rk];
    // Same triple product as for the drop link, with the upper arm's orientation and vectors. The
    // raw value and the clamped one keep separate slots.
    z[27887] = (row_dot(z, Tu, 3, n) * c3 + c1 * row_dot(z, Tu, 1, n)) + row_dot(z, Tu, 2, n) * c2;
    z[27888] = lever_clamp(z[27887]);
    // Rate of the rod direction taken along e2_a. Only components 2 and 3 enter because e2_a, like
    // n2_a, has no first component.
    z[27919] = z[27916] * z[27910] + z[27909] * z[27915];
    z[27926] = z[27919];
    // First component of the rod frame's angular velocity: the lower arm's rate along e3_a plus
    // the frame's own rate. The other two components are added in kingpin_frame_and_steering,
    // which reads this one.
    z[28016] = (z[kWs + 2] * z[27913] + z[27926]) + (z[27911] * z[kWs] + z[kWs + 1] * z[27912]);
}

/* ---- Group 3: the rear-right king pin's rod frame and steering
 * revolute. ---- */
void kingpin_frame_and_steering(qel_t* qel, const zvec& z) {
    constexpr int hdot = 32562, rRod = 27892;
    // The numerator is e3_a times the rate of n2_a, written with the direction's rate. Dividing by
    // the length of n2_a gives the turn of the frame about the rod.
    z[27917] = qel_divide_equation(
        qel, (0.016600000000000004 * z[27915]) * z[27913] + z[27912] * (-0.016600000000000004 * z[27916]),
        z[27908], kT104_0);
    z[27914] = qel_divide_equation(
        qel, dot_312(z, el(kTs, 1, 1), hdot) - (z[kWs + 1] * z[rRod + 2] - z[kWs + 2] * z[rRod + 1]),
        z[10160] + 0.28071337695236404, kT104_1);
    // The direction's rate along e3_a, negated. All three components are needed, so 27914 just
    // above has to be ready.
    z[27918] = (-z[27913]) * z[27916] + ((-z[27914]) * z[27911] - z[27912] * z[27915]);
    // The factors are 0.28 / 0.28071 and 0.02 / 0.28071, a plane rotation by a fixed angle. It
    // moves the two rates from the rod's axes to the axes of the joint frame.
    z[27927] = -0.9974586998307351 * z[27918] + 0.0712470499879093 * z[27917];
    /* w_K = Q·w_s plus the rates; Q's rows 2 and 3 are z[27920..27925]. */
    z[28017] = (z[27922] * z[kWs + 2] + z[27927]) + (z[27920] * z[kWs] + z[27921] * z[kWs + 1]);
    z[27928] = 0.07124704998790932 * z[27918] + 0.997458699830735 * z[27917];
    z[28018] = (z[27925] * z[kWs + 2] + z[27928]) + (z[27923] * z[kWs] + z[27924] * z[kWs + 1]);
    constexpr int wK = 28016, wup = 27514, S2 = 27970;
    // Component 1 gets no joint share because the steering axis, (0, −0.07125, −0.99746), has no
    // first component. Components 2 and 3 must wait for the joint's rate further down.
    z[wup] = z[el(S2, 1, 3)] * z[wK + 2] + (z[el(S2, 1, 1)] * z[wK] + z[el(S2, 1, 2)] * z[wK + 1]);

    /* The steer link's inner joint on the body. */
    constexpr int wi = 35689, wc = 35686, d2 = 35656;
    constexpr int Vi[3] = {33948, 33950, 33952}, VL[3] = {33891, 33892, 33893};
    constexpr int V0[3] = {33434, 33487, 33507}, VK[3] = {33772, 33773, 33774};
    cross3(z, wi, kW, 12151);
    z[Vi[0]] = chain_312(z, V0[0], kB, wi, 1);
    // These three lines are w × c with c = (−2.55, −0.33, −0.026) written out. The first
    // component, for instance, is w2·(−0.026) − w3·(−0.33).
    z[wc] = 0.33 * z[kW + 2] + (-0.026) * z[kW + 1];
    z[wc + 1] = 0.026 * z[kW] + (-2.55) * z[kW + 2];
    z[wc + 2] = 2.55 * z[kW + 1] + (-0.33) * z[kW];
    z[VL[0]] = chain_312(z, Vi[0], kB, wc, 1);
    // The difference is body side minus lower-arm side. VK was stored by
    // upper_joint_and_kingpin_rod and is only read here.
    z[d2] = z[VL[0]] - z[VK[0]];
    for (int k = 2; k <= 3; ++k) {
        z[Vi[k - 1]] = chain_312(z, V0[k - 1], kB, wi, k);
        z[VL[k - 1]] = chain_312(z, Vi[k - 1], kB, wc, k);
        z[d2 + k - 1] = z[VL[k - 1]] - z[VK[k - 1]];
    }

    /* The second loop closure's rates. */
    constexpr int uc = 35653, TK = 28007, rk = 37396, rd = 33874, rho = 27965;
    constexpr int k2 = 27983, k1 = 27984, k3 = 27985, root = 27987;
    constexpr int arn = 33878, dk3 = 33881, dk1 = 33880, dk2 = 33879, dk1a = 33882, ddisc = 33884;
    constexpr int dk1b = 33885, droot = 33883, dksin = 33887, dkcos = 33886, dphi = 33877, rate = 32568;
    for (int k = 0; k < 3; ++k) z[uc + k] = z[36334 + k];
    // This closure is resolved in the rod frame TK, not in the body. The cross terms therefore use
    // wK, whose three components have just been completed.
    z[rk + 2] = dot_312(z, el(TK, 3, 1), uc);
    z[rk + 1] = dot_312(z, el(TK, 2, 1), uc);
    z[rd] = resolved_rate(z[rk + 1] * z[wK + 2], z[rk + 2] * z[wK + 1], z, TK, 1, d2);
    z[rk] = dot_312(z, el(TK, 1, 1), uc);
    z[rd + 1] = resolved_rate(z[rk + 2] * z[wK], z[rk] * z[wK + 2], z, TK, 2, d2);
    z[rd + 2] = resolved_rate(z[rk] * z[wK + 1], z[rk + 1] * z[wK], z, TK, 3, d2);
    // Product with the constant axis e = (0, −0.07125, −0.99746). The closure has the same form as
    // the upper joint's, with the fixed values of e and a put in directly.
    z[arn] = -0.997458699830735 * z[rd + 2] - 0.0712470499879093 * z[rd + 1];
    // The factor 0.26461 is −2·e·a for a = (0.15, 0.037, 0.13): e·a = −0.07125·0.037 −
    // 0.99746·0.13 = −0.13231. Changing a or e means changing this factor, the one in dk2 and the
    // doubled components in dk1.
    z[dk3] = (0.26461154365509637 * z[arn] + (z[rd + 2] * z[rho + 2] + z[rd + 2] * z[rho + 2])) +
             ((z[rd] * z[rho] + z[rd] * z[rho]) + (z[rd + 1] * z[rho + 1] + z[rd + 1] * z[rho + 1]));
    // This is 2·a·(e × dr) with 0.3, 0.074 and 0.26 as the doubled components of a. The terms are
    // summed in the order 3, 1, 2.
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
    z[droot] = qel_divide_equation(qel, z[dk1b], z[37731] + z[37731], kT104_2);
    // The steering closure reads its own flag. Its sign affects both of the following sums, with
    // opposite signs on the root terms.
    const double sigma = branch_sign(z, 21918);
    z[dksin] = ((sigma * z[dk2]) * z[root] + (z[droot] * sigma) * z[k2]) +
               ((-z[dk3]) * z[k1] - z[dk1] * z[k3]);
    z[dkcos] = ((-sigma * z[dk1]) * z[root] - (z[droot] * sigma) * z[k1]) +
               ((-z[dk3]) * z[k2] - z[dk2] * z[k3]);
    // The divisor is the sum of the squares of the sine and cosine terms, so their common scale
    // has no effect on the angle's rate.
    z[dphi] = qel_divide_equation(qel, z[27990] * z[dksin] - z[dkcos] * z[27991],
                                  z[27991] * z[27991] + z[27990] * z[27990], kT104_3);
    z[rate] = z[dphi];

    /* The upright's angular velocity, two points fixed on it and the steer
     * link's axial-vector rate. */
    constexpr int cK = 14071, Tup = 28424, wn = 35659;
    // The joint's rate times the axis components −0.07125 and −0.99746. Each is stored before the
    // joint_rate call that adds it to the rod frame's velocity.
    z[27979] = -0.0712470499879093 * z[rate];
    z[wup + 1] = joint_rate(z, S2, 2, wK, 27979);
    z[27980] = -0.997458699830735 * z[rate];
    z[wup + 2] = joint_rate(z, S2, 3, wK, 27980);
    z[35651] = 0.0;
    z[35650] = 0.0;
    // The components of w × c for the upright, written out with c starting at cK. They come after
    // both joint_rate calls because each needs components of the finished angular velocity.
    z[35648] = z[wup + 2] * z[cK] - z[wup] * z[cK + 2];
    z[35647] = z[wup + 1] * z[cK + 2] - z[wup + 2] * z[cK + 1];
    z[35652] = 0.0;
    z[35649] = z[wup] * z[cK + 1] - z[wup + 1] * z[cK];
    // Cross product with the fixed vector (0.15, 0.037, 0.13), the same a as in the steering
    // closure. It is turned to world axes in the loop below.
    z[wn] = 0.13 * z[wup + 1] - 0.03699999999999992 * z[wup + 2];
    z[wn + 1] = 0.15000000000000036 * z[wup + 2] - 0.13 * z[wup];
    z[wn + 2] = 0.03699999999999992 * z[wup] - 0.15000000000000036 * z[wup + 1];
    for (int k = 1; k <= 3; ++k) {
        // Turns the offset's velocity to world axes, adds it to the king pin joint's velocity and
        // takes off the body-side joint's. The difference lands in 32572 to 32574, where
        // steer_link_rates picks it up as dn.
        z[33887 + k] = transpose_312(z, Tup, wn, k);
        z[33893 + k] = z[33887 + k] + z[VK[k - 1]];
        z[32571 + k] = z[33893 + k] - z[VL[k - 1]];
    }
}

/* ---- Group 4: the rear-right steer link's rates and the wheel hub's
 * angle. ---- */
void steer_link_rates(qel_t* qel, const zvec& z) {
    constexpr int e = 28132, e2 = 28153, e3 = 28156, b2 = 28165, b3 = 28168;
    constexpr int dn = 32572, rRod = 28135, nax = 28252, len = 28152, n2 = 28148;
    constexpr int d = 28159, wr = 28192;
    const char* const kDirectionRate[3] = {kT107_N1, kT107_N2, kT107_N3};
    for (int k = 1; k <= 3; ++k) {
        // Row k of the body orientation resolves the velocity difference, and the body's rotation
        // of the rod vector is subtracted. Dividing by the rod's length gives the unit direction's
        // rate in body axes.
        z[d + k - 1] = qel_divide_equation(qel, dot(z, kB + 3 * (k - 1), dn) - cross_k(z, kW, rRod, k),
                                           z[10162] + 0.3340134727821619, kDirectionRate[k - 1]);
    }
    z[28163] = -dot(z, e3, d);
    z[28171] = -z[28163];
    // The rod frame's first axis is −e2, so the body's share of the angular velocity enters with a
    // minus sign. The relative rate along e3 is added to it.
    z[wr] = z[28171] - dot(z, e2, kW);
    // The numerator is e3 times the rate of n2_a, which is (0.333·d2 − 0.026·d3, −0.333·d1,
    // 0.026·d1). Its terms are grouped by component of d here.
    z[28162] = qel_divide_equation(
        qel,
        (z[e3] * (0.333 * z[d + 1] - 0.026 * z[d + 2]) - (0.333 * z[d]) * z[e3 + 1]) +
            (0.026 * z[d]) * z[e3 + 2],
        z[len], kT107_N4);
    z[28164] = dot(z, e2, d);
    // Uses the same fixed factors as the frame's axes b2 and b3, so the rates and the axes refer
    // to the same frame.
    z[28172] = -0.0778411714456703 * z[28164] - 0.9969657727464698 * z[28162];
    z[wr + 1] = dot(z, b2, kW) + z[28172];
    z[28173] = -0.9969657727464698 * z[28164] + 0.0778411714456703 * z[28162];
    z[wr + 2] = dot(z, b3, kW) + z[28173];

    /* The rod frame's axes in world coordinates. */
    for (int k = 1; k <= 3; ++k) {
        z[28215 + k] = ((-z[e2]) * z[el(kB, 1, k)] + (-z[e2 + 1]) * z[el(kB, 2, k)]) +
                       (-z[e2 + 2]) * z[el(kB, 3, k)];
    }
    for (int k = 1; k <= 3; ++k) z[28218 + k] = transpose_123(z, kB, b2, k);
    z[28224] = transpose_123(z, kB, b3, 3);
    z[28223] = transpose_123(z, kB, b3, 2);
    // Needs the finished angular velocity of the rod frame, so it has to come after wr + 2 has
    // been set.
    fixed_vector_terms(z, wr, 14118, 35680, 35683);
    z[28222] = transpose_123(z, kB, b3, 1);
    z[37406] = dot(z, b2, kW);
    for (int k = 0; k < 3; ++k) z[35662 + k] = -z[e2 + k];
    // Reads the negated e2 just stored at 35662. Together with 37406 and 37407 it gives the body's
    // angular velocity along the three frame axes, without the frame's own rates.
    z[37405] = dot(z, 35662, kW);

    /* The end-to-end vector's rate in body axes and the second form of the
     * direction's rate. */
    constexpr int nb = 37399, dr = 33903, de = 33900, dn2 = 33906;
    // Resolves the end-to-end vector into body axes. Components 1 and 2 suffice for the third rate
    // component; the third is formed before the rates of components 2 and 1.
    z[nb + 1] = dot(z, kEy, nax);
    z[nb] = dot(z, kEx, nax);
    z[dr + 2] = (z[nb] * z[kW + 1] - z[nb + 1] * z[kW]) + dot(z, kEz, dn);
    z[de + 2] = qel_divide_equation(qel, z[dr + 2], 0.3340134727821619 + z[10162], kT107_N5);
    z[nb + 2] = dot(z, kEz, nax);
    z[dr + 1] = (z[nb + 2] * z[kW] - z[nb] * z[kW + 2]) + dot(z, kEy, dn);
    z[de + 1] = qel_divide_equation(qel, z[dr + 1], 0.3340134727821619 + z[10162], kT107_N6);
    // Uses components 2 and 3 of the direction's rate, which is why the first one is computed
    // last. The two components below depend on that first one alone.
    z[dn2] = 0.333 * z[de + 1] - 0.026 * z[de + 2];
    z[dr] = (z[nb + 1] * z[kW + 2] - z[nb + 2] * z[kW + 1]) + dot(z, kEx, dn);
    z[de] = qel_divide_equation(qel, z[dr], 0.3340134727821619 + z[10162], kT107_N7);
    z[dn2 + 1] = -0.333 * z[de];
    z[dn2 + 2] = 0.026 * z[de];

    /* Rates of n2_a's length, e2_a and e3_a. */
    constexpr int dlen2 = 33909, dlen = 33910, de2 = 33911, de3 = 33914;
    z[dlen2] = 2.0 * dot(z, n2, dn2);
    // Rate of the length from that of its square, divided by twice the length. It has to be known
    // before the quotient rule in the following loop.
    z[dlen] = qel_divide_equation(qel, z[dlen2], z[37732] + z[37732], kT107_N8);
    const char* const kE2Rate[3] = {kT107_N9, kT107_N10, kT107_N11};
    for (int k = 0; k < 3; ++k) {
        // Normalising n2_a makes its rate depend on the change of length as well. The second
        // product removes the part that only stretches the vector.
        z[de2 + k] = qel_divide_equation(qel, z[len] * z[dn2 + k] - z[dlen] * z[n2 + k],
                                         z[len] * z[len], kE2Rate[k]);
    }
    // Product rule on e3 = e × e2. Each component sums two products with the rate of e and two
    // with the rate of e2, so both rates must be complete.
    z[de3] = ((-z[de + 2]) * z[e2 + 1] - z[de2 + 1] * z[e + 2]) + (z[e + 1] * z[de2 + 2] + z[e2 + 2] * z[de + 1]);
    z[de3 + 1] = ((-z[de]) * z[e2 + 2] - z[de2 + 2] * z[e]) + (z[e + 2] * z[de2] + z[e2] * z[de + 2]);
    z[de3 + 2] = ((-z[de + 1]) * z[e2] - z[de2] * z[e + 1]) + (z[e] * z[de2 + 1] + z[e2 + 1] * z[de]);
    z[37407] = dot(z, b3, kW);
    z[37403] = dot(z, kEy, dn);
    z[37402] = dot(z, kEx, dn);
    z[37404] = dot(z, kEz, dn);

    /* The rod's lever arm about the upright's steering axis, kept away from
     * zero for the torn block's division. */
    constexpr int m = 36338, Tup = 28424;
    // Turns the rod's unit direction from body to world axes before it is resolved into the
    // upright's axes below.
    for (int k = 1; k <= 3; ++k) z[m + k - 1] = transpose_123(z, kB, e, k);
    // The constants are e × a for e = (0, −0.07125, −0.99746) and a = (0.15, 0.037, 0.13). The
    // third is e1·a2 − e2·a1 = 0.07125·0.15 = 0.010687. They must change together with the
    // steering closure's constants.
    z[28124] = (row_dot(z, Tup, 3, m) * 0.01068705749818642 + 0.027643855395308906 * row_dot(z, Tup, 1, m)) +
               row_dot(z, Tup, 2, m) * (-0.1496188049746106);
    z[28125] = lever_clamp(z[28124]);

    // Index 27514 is the upright's angular velocity, completed by kingpin_frame_and_steering.
    fixed_vector_terms(z, 27514, 11902, 35536, 35545);

    /* Torque terms of the rear-right motor that are zero in this model, and
     * the hub's angle. */
    z[32227] = 0.0;
    // The sums read the zero just stored beside them, so a nonzero term placed there would flow
    // into the result without further changes.
    z[32266] = z[19285] + z[32227];
    z[32226] = 0.0;
    z[32265] = z[19284] + z[32226];
    z[31717] = z[5244] + z[22007];
}

}  // namespace

// The steps share results through the model's vector, so their order is part of the calculation.
// The arm orientation feeds the position chain, the upper joint's rates feed the stabilizer and
// upper-arm terms, and upper_arm_terms supplies the first component of wK. The steering step then
// leaves the velocity difference and the upright's angular velocity for the steer link. Moving a
// call ahead of its source would make it read values from an earlier evaluation.
void derivatives_2_rear_right_linkage(qel_t* qel) {
    const zvec z(qel);
    carried_over(z);
    upper_joint_and_kingpin_rod(qel, z);
    rear_stabilizer_right(qel, z);
    upper_arm_terms(z);
    kingpin_frame_and_steering(qel, z);
    steer_link_rates(qel, z);
}

}  // namespace zolmar5
