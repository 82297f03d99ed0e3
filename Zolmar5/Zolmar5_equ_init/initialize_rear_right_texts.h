/* Source texts of the checked operations of initialization pieces 8 and 9
 * that the wheel family's tables (derivatives_rear_wheel_texts.h) do not hold:
 * the rear-right king pin and steer link, the initial wheel spin, the
 * wheel_4 hub, motor 4, the rear stabilizer's right linkage and the
 * steering shaft. */
#ifndef ZOLMAR5_INITIALIZE_REAR_RIGHT_TEXTS_H
#define ZOLMAR5_INITIALIZE_REAR_RIGHT_TEXTS_H

namespace zolmar5 {
namespace init89 {

/* Rear-right king pin: rod direction rates and the rod frame (vertical-load stretch). */
constexpr const char* kKingPinRodRate2 =
    "(vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[2,1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[1] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[2,2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[2] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[2,3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[3] - (vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[1] - vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[3])) / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
// Row 3 of the frame's rotation turns the world-axis rate into the rod's axes, then component 3 of
// w × r (w1 r2 - w2 r1) is taken off for the turning of that frame. The divisor is the fixed
// length plus the offset s.
constexpr const char* kKingPinRodRate3 =
    "(vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[3,1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[1] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[3,2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[2] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[3,3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[3] - (vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[2] - vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[1])) / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
// This is e3 · (a × d) / |n2| with a = (0.0166, 0, 0) and d the rod's direction rate. The vector a
// lies along axis 1, so a × d = (0, -0.0166 d3, 0.0166 d2) and no e3[1] term appears, unlike the
// three-term kSteerFrameRate1.
constexpr const char* kKingPinFrameRate1 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.e3_a[2] * (- 0.016600000000000004 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.der_rRod_a_L[3]) + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.e3_a[3] * (0.016600000000000004 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.der_rRod_a_L[2])) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a";
// Component 1 takes row 1 of the rotation and subtracts w2 r3 - w3 r2. The row, the cross-product
// indices and the component number must change together across the three rod-rate texts.
constexpr const char* kKingPinRodRate1 =
    "(vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[1,1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[1] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[1,2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[2] + vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.R.T[1,3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin._der_n1_axial_vector[3] - (vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[3] - vehicle.chassis.rearSuspension.rightLinkage.lowerArm.crossRod.body.w_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[2])) / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
// Chain rule for a square root: the rate of sqrt(x) is x' / (2 sqrt(x)). A k1b rate of 6 with a
// root of 3 gives 1; the quotient has no finite value when the root reaches zero.
constexpr const char* kKingPinRootRate =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2._der_k1b / (2 * temp_00123713)";
// Rate of an angle known only through k sin and k cos: (s' c - s c') / (s² + c²). The common
// factor k cancels, even when it varies. With k = 2 at angle 0 and angle rate w, s' = 2w and c =
// 2, so the result is 4w / 4 = w.
constexpr const char* kKingPinAngleRate =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2._der_ksin_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.kcos_angle - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.ksin_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2._der_kcos_angle) / (vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.ksin_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.ksin_angle + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.kcos_angle * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2.kcos_angle)";

/* Initial wheel spin. */
constexpr const char* kInitialSpin =
    "vehicle.chassis.wheel_4.contact.vW_x_start / vehicle.chassis.wheel_4.forces.Re_start";

/* King-pin rod vector rates, the hub angle and motor 4. */
constexpr const char* kKingPinUnitRate2 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_rRod_a[2] / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
// Differs from kKingPinRodRate3 in that the numerator is already the rate of the rod vector in the
// rod's axes, so no cross product is subtracted here.
constexpr const char* kKingPinUnitRate3 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_rRod_a[3] / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
// Same square-root rule as kKingPinRootRate, applied to the squared length of n2_a; the result
// enters the quotient rule of the axis-rate texts below.
constexpr const char* kKingPinLengthRate =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_length2_n2_a / (2 * temp_00123710)";
// Quotient rule for a component of n2_a / |n2_a|: (n' L - n L') / L². The second term removes the
// part of the rate that only stretches n2_a, which leaves the turning of the unit axis.
constexpr const char* kKingPinAxisRate3 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_n2_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.n2_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a ^ 2";
// The offset s is in the divisor, but its own rate is not in the quotient, so the rod's length
// counts as constant during differentiation.
constexpr const char* kKingPinUnitRate1 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_rRod_a[1] / (0.28071337695236404 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.s)";
// Components 2 and 3 alone have an axis-rate text for the king pin: a reference vector along axis
// 1 gives a cross product whose first component is zero.
constexpr const char* kKingPinAxisRate2 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_n2_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.n2_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a ^ 2";
// Cosine and sine are taken of the same hub angle, so the two results belong to one rotation and
// must come from the same value of the angle.
constexpr const char* kHubCos =
    "cos(vehicle.chassis.wheel_4.hub.rev.angle)";
constexpr const char* kHubSin =
    "sin(vehicle.chassis.wheel_4.hub.rev.angle)";
// Linear position of the supply voltage between two limits: 0 at V_dc_0 and 1 at V_dc_min. With
// 400 and 300 as limits, 350 gives -50 / -100 = 0.5. The expression does not limit the result,
// which is negative above V_dc_0 and exceeds 1 below V_dc_min, and the two limits must differ.
constexpr const char* kMotor4VoltageRatio =
    "((vehicle.powertrain.initVoltage.v - vehicle.powertrain.motor4.core.limits.V_dc_0) / (vehicle.powertrain.motor4.core.limits.V_dc_min - vehicle.powertrain.motor4.core.limits.V_dc_0))";
// Torque available from the power limit, power / |speed|. The absolute value makes the result
// independent of the direction of rotation: 1000 at a speed of -50 gives 20. At standstill the
// floor of 1.0E-15 keeps the divisor above zero, so the quotient becomes very large instead of
// undefined.
constexpr const char* kMotor4Torque =
    "vehicle.powertrain.motor4.core.limits.power / max(abs(vehicle.powertrain.motor4.mechanical.inertia._der_phi), 1.0E-15)";

/* Rear-right steer link. */
constexpr const char* kSteerUnit3 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[3] / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
// The constant is the length of (0, -0.026, -0.333), that is sqrt(0.026² + 0.333²). The quotient
// is a true unit vector only while the rod vector's length equals this constant plus s.
constexpr const char* kSteerUnit2 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[2] / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
// steer_link_position evaluates this component last, because components 2 and 3 of n2_a are both
// multiples of it: -0.333 u1 and 0.026 u1.
constexpr const char* kSteerUnit1 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[1] / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
// The argument is n2_a · n2_a, so it cannot be negative. It falls to zero when the rod direction
// is parallel to (0, -0.026, -0.333), and the three axis quotients below then have no defined
// value.
constexpr const char* kSteerNormalLength =
    "sqrt(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length2_n2_a)";
// The negated axis components form the first row of the rod frame against the chassis, which is
// why steer_link_position also stores -e2 beside e2.
constexpr const char* kSteerAxis1 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.n2_a[1] / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a";
constexpr const char* kSteerAxis2 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.n2_a[2] / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a";
// All three components of e2 must exist before e3 = u × e2 is complete; its first component is
// formed directly after this quotient.
constexpr const char* kSteerAxis3 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.n2_a[3] / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a";
// The text calls the third row of the chassis orientation driverCommands.perceptsOut.e0_z, while
// the code reads it as the row at kB + 6. The names e0_y and e0_x in the next two texts stand for
// the rows at kB + 3 and kB in the same way.
constexpr const char* kSteerDirectionRate3 =
    "(driverCommands.perceptsOut.e0_z[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut.e0_z[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_z[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - (vehicle.chassis.body.massProperties.body.w_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[2] - vehicle.chassis.body.massProperties.body.w_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[1])) / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
constexpr const char* kSteerDirectionRate2 =
    "(driverCommands.perceptsOut.e0_y[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut.e0_y[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_y[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - (vehicle.chassis.body.massProperties.body.w_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[1] - vehicle.chassis.body.massProperties.body.w_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[3])) / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
// steer_link_rates evaluates components 3, 2 and 1 in that order, and the frame rates that follow
// need all three.
constexpr const char* kSteerDirectionRate1 =
    "(driverCommands.perceptsOut.e0_x[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut.e0_x[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_x[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - (vehicle.chassis.body.massProperties.body.w_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[3] - vehicle.chassis.body.massProperties.body.w_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[2])) / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
// The doubled signs come from the negative components of (0, -0.026, -0.333). The code writes them
// resolved: -0.026 d3 - -0.333 d2 becomes 0.333 d2 - 0.026 d3. With e3 = (1, 0, 0), d = (0, 1, 0)
// and a length of 0.333, the rate about the rod is 1.
constexpr const char* kSteerFrameRate1 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.e3_a[1] * (-0.026 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[3] - -0.333 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[2]) + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.e3_a[2] * (-0.333 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[1]) + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.e3_a[3] * (- -0.026 * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[1])) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a";
// Second form of the direction rate: the rod vector's rate is completed and stored first, then
// divided. It agrees mathematically with kSteerDirectionRate1 but has its own slot, and the rates
// of n2_a are built from this form.
constexpr const char* kSteerUnitRate1 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_rRod_a[1] / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
constexpr const char* kSteerUnitRate3 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_rRod_a[3] / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
// Components 2 and 3 both precede the first component of the rate of n2_a, which is 0.333 u2' -
// 0.026 u3'.
constexpr const char* kSteerUnitRate2 =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_rRod_a[2] / (0.3340134727821619 + vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)";
// The temporary is the square root taken under kSteerNormalLength. A squared length of 0.25 with a
// rate of 0.1 has a root of 0.5, so the length changes at 0.1 / 1 = 0.1.
constexpr const char* kSteerLengthRate =
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_length2_n2_a / (2 * temp_00123714)";
// Indices in the texts start at 1, while the axis_rate helper takes offsets from 0: this text goes
// with offset 2, kSteerAxisRate2 with offset 1 and kSteerAxisRate1 with offset 0.
constexpr const char* kSteerAxisRate3 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_n2_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.n2_a[3] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a ^ 2";
constexpr const char* kSteerAxisRate2 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_n2_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.n2_a[2] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a ^ 2";
// Evaluated after the first component of the rate of e3, which does not use it; the second and
// third components do, so it must come before them.
constexpr const char* kSteerAxisRate1 =
    "(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_n2_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a - vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.n2_a[1] * vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion._der_length_n2_a) / vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a ^ 2";

/* Rear stabilizer, right revolute and drop link. */
constexpr const char* kStabilizerCos =
    "cos(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.angle)";
// Uses the same revolute angle as kStabilizerCos, so the pair describes a single rotation.
constexpr const char* kStabilizerSin =
    "sin(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.angle)";
// Square-root rate as for the king pin, with the stabilizer revolute's own temporary in the
// divisor; the temporaries are not interchangeable between joints.
constexpr const char* kStabilizerRootRate =
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion._der_k1b / (2 * temp_00123721)";
// The divisor is the squared common scale of ksin_angle and ksin_angle's partner kcos_angle, so
// neither needs to be normalized first, but they must not both be zero.
constexpr const char* kStabilizerAngleRate =
    "(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion._der_ksin_angle * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.kcos_angle - vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.ksin_angle * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion._der_kcos_angle) / (vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.ksin_angle * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.ksin_angle + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.kcos_angle * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.kcos_angle)";
constexpr const char* kDropLinkUnit1 =
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_a[1] / (vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rod_length + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.s)";
// Unlike the king pin and the steer link, whose fixed lengths appear as literals, the drop link
// takes its length from the variable rod_length. The divisor must be the same in all three
// components, or the direction would be distorted as well as scaled.
constexpr const char* kDropLinkUnit2 =
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_a[2] / (vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rod_length + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.s)";
constexpr const char* kDropLinkUnit3 =
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_a[3] / (vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rod_length + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.s)";

/* Steering shaft axis. */
constexpr const char* kShaftAxis2 =
    "temp_00008600 / temp_00123686";
// Shares its divisor with kShaftAxis2, so the ratio between the two components stays that of their
// numerators.
constexpr const char* kShaftAxis3 =
    "temp_00008601 / temp_00123686";

}  // namespace init89
}  // namespace zolmar5

#endif
