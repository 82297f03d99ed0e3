/* The expression texts that the model quotes for the checked operations of
 * initialization pieces 4 and 5: each reaches its runtime call verbatim. */
#include <gtest/gtest.h>

#include <set>

#include "support_4_5.h"

namespace zolmar5_test {
namespace {

// Lists expression texts that a run of pieces 4 and 5 has to pass to its checked calls; the test
// below runs both pieces with tracing, gathers the texts of the recorded calls and looks up each
// entry among them. Whole strings are compared, so spaces, parentheses, indices, digits and the
// temp_ names all count: one entry holds both "(-0.05499999999999999 *" and "(-
// 0.30499999999999994 *", and both spellings have to stay as they are. The order of entries has no
// effect. Each entry needs its trailing comma, because C++ joins adjacent string literals and two
// entries would become one long text.
const char* const kQuotedTexts[] = {
    "sqrt(vehicle.chassis.rearSuspension.leftLinkage.spring.lineForce.r_rel_0[1] * vehicle.chassis.rearSuspension.leftLinkage.spring.lineForce.r_rel_0[1] + vehicle.chassis.rearSuspension.leftLinkage.spring.lineForce.r_rel_0[2] * vehicle.chassis.rearSuspension.leftLinkage.spring.lineForce.r_rel_0[2] + vehicle.chassis.rearSuspension.leftLinkage.spring.lineForce.r_rel_0[3] * vehicle.chassis.rearSuspension.leftLinkage.spring.lineForce.r_rel_0[3])",
    "vehicle.chassis.frontSuspension.rightLinkage.damper.lineForce.r_rel_0[2] / vehicle.chassis.frontSuspension.rightLinkage.damper.lineForce.length",
    "(vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce.r_rel_0[1] * vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce._der_r_rel_0[1] + vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce._der_r_rel_0[1] * vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce.r_rel_0[1] + (vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce.r_rel_0[2] * vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce._der_r_rel_0[2] + vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce._der_r_rel_0[2] * vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce.r_rel_0[2]) + (vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce.r_rel_0[3] * vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce._der_r_rel_0[3] + vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce._der_r_rel_0[3] * vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce.r_rel_0[3])) / (2 * temp_00123704)",
    "atan2(vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.ksin_angle, vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.kcos_angle)",
    "cos(vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.angle)",
    "sin(vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.angle)",
    "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion._der_k1b / (2 * temp_00123690)",
    "(vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion._der_ksin_angle * vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.kcos_angle - vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.ksin_angle * vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion._der_kcos_angle) / (vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.ksin_angle * vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.ksin_angle + vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.kcos_angle * vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.kcos_angle)",
    "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.rRod_a[1] / (vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.rod_length + vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.s)",
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[1] / (0.31136794953880526 + vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.s)",
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.length2_n2_a)",
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.n2_a[1] / vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a",
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion._der_rRod_a[2] / (vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.rod_length + vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.s)",
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion._der_rRod_a[2] / (0.31136794953880526 + vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.s)",
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion._der_length2_n2_a / (2 * temp_00123656)",
    "(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion._der_n2_a[3] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a - vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.n2_a[3] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion._der_length_n2_a) / vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a ^ 2",
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion._der_length2_n2_a / (2 * temp_00123660)",
    "(driverCommands.perceptsOut.e0_z[1] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut.e0_z[2] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_z[3] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - (vehicle.chassis.body.massProperties.body.w_a[1] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[2] - vehicle.chassis.body.massProperties.body.w_a[2] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[1])) / (0.31136794953880526 + vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.s)",
    "(driverCommands.perceptsOut.e0_y[1] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut.e0_y[2] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_y[3] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - (vehicle.chassis.body.massProperties.body.w_a[3] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[1] - vehicle.chassis.body.massProperties.body.w_a[1] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[3])) / (0.31136794953880526 + vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.s)",
    "(driverCommands.perceptsOut.e0_x[1] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut.e0_x[2] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_x[3] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - (vehicle.chassis.body.massProperties.body.w_a[2] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[3] - vehicle.chassis.body.massProperties.body.w_a[3] * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[2])) / (0.31136794953880526 + vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.s)",
    "(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.e3_a[1] * (-0.05499999999999999 * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[3]) + vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.e3_a[2] * (- 0.30499999999999994 * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[3]) + vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.e3_a[3] * (0.30499999999999994 * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[2] - -0.05499999999999999 * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[1])) / vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a",
    "vehicle.chassis.wheel_1.forces.QSX3 * sensorPackage.wheelOutputs[1].f_y / vehicle.chassis.wheel_1.forces.FNOMIN",
    "vehicle.chassis.wheel_1.summary_vW_x / vehicle.chassis.wheel_1.R0",
    "vehicle.chassis.wheel_1.forces.QSY3 * vehicle.chassis.wheel_1.summary_vW_x / vehicle.chassis.wheel_1.forces.LONGVL",
    "(vehicle.chassis.wheel_1.summary_vW_x / vehicle.chassis.wheel_1.forces.LONGVL)",
    "(vehicle.chassis.wheel_1.R0 / vehicle.chassis.wheel_1.forces.FNOMIN)",
    "(vehicle.chassis.wheel_1.forces.QBZ1 + vehicle.chassis.wheel_1.forces.QBZ2 * vehicle.chassis.wheel_1.forces.patchForces.dfz + vehicle.chassis.wheel_1.forces.QBZ3 * vehicle.chassis.wheel_1.forces.patchForces.dfz ^ 2) * (1 + vehicle.chassis.wheel_1.forces.QBZ4 * vehicle.chassis.wheel_1.forces.patchForces.gammaz + vehicle.chassis.wheel_1.forces.QBZ5 * abs(vehicle.chassis.wheel_1.forces.patchForces.gammaz)) * vehicle.chassis.wheel_1.forces.LKY / (vehicle.chassis.wheel_1.forces.LMUY * vehicle.chassis.wheel_1.summary_friction)",
    "tan(vehicle.chassis.wheel_1.forces.patchForces.alphat)",
    "(vehicle.chassis.wheel_1.forces.patchForces.Kx / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Ky), 0.001))",
    "sqrt(tan(vehicle.chassis.wheel_1.forces.patchForces.alphat) ^ 2 + (vehicle.chassis.wheel_1.forces.patchForces.Kx / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Ky), 0.001)) ^ 2 * vehicle.chassis.wheel_1.forces.kappa ^ 2)",
    "atan(sqrt(tan(vehicle.chassis.wheel_1.forces.patchForces.alphat) ^ 2 + (vehicle.chassis.wheel_1.forces.patchForces.Kx / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Ky), 0.001)) ^ 2 * vehicle.chassis.wheel_1.forces.kappa ^ 2))",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bt * vehicle.chassis.wheel_1.forces.QCZ1 * vehicle.chassis.wheel_1.forces.patchForces.alphat)",
    "cos(vehicle.chassis.wheel_1.summary_alpha)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bt * vehicle.chassis.wheel_1.forces.patchForces.alphateq)",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Bt * vehicle.chassis.wheel_1.forces.patchForces.alphateq - vehicle.chassis.wheel_1.forces.patchForces.Et * (vehicle.chassis.wheel_1.forces.patchForces.Bt * vehicle.chassis.wheel_1.forces.patchForces.alphateq - atan(vehicle.chassis.wheel_1.forces.patchForces.Bt * vehicle.chassis.wheel_1.forces.patchForces.alphateq)))",
    "cos(vehicle.chassis.wheel_1.forces.QCZ1 * atan(vehicle.chassis.wheel_1.forces.patchForces.Bt * vehicle.chassis.wheel_1.forces.patchForces.alphateq - vehicle.chassis.wheel_1.forces.patchForces.Et * (vehicle.chassis.wheel_1.forces.patchForces.Bt * vehicle.chassis.wheel_1.forces.patchForces.alphateq - atan(vehicle.chassis.wheel_1.forces.patchForces.Bt * vehicle.chassis.wheel_1.forces.patchForces.alphateq))))",
    "vehicle.chassis.wheel_1.forces.QBZ9 * vehicle.chassis.wheel_1.forces.LKY / (vehicle.chassis.wheel_1.forces.LMUY * vehicle.chassis.wheel_1.summary_friction)",
    "vehicle.chassis.wheel_1.forces.patchForces.SVy / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Ky), 0.001)",
    "tan(vehicle.chassis.wheel_1.forces.patchForces.alphar)",
    "sqrt(tan(vehicle.chassis.wheel_1.forces.patchForces.alphar) ^ 2 + (vehicle.chassis.wheel_1.forces.patchForces.Kx / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Ky), 0.001)) ^ 2 * vehicle.chassis.wheel_1.forces.kappa ^ 2)",
    "atan(sqrt(tan(vehicle.chassis.wheel_1.forces.patchForces.alphar) ^ 2 + (vehicle.chassis.wheel_1.forces.patchForces.Kx / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Ky), 0.001)) ^ 2 * vehicle.chassis.wheel_1.forces.kappa ^ 2))",
    "atan(vehicle.chassis.wheel_1.forces.patchForces.Br * vehicle.chassis.wheel_1.forces.patchForces.alphareq)",
    "cos(atan(vehicle.chassis.wheel_1.forces.patchForces.Br * vehicle.chassis.wheel_1.forces.patchForces.alphareq))",
    "(sensorPackage.wheelOutputs[1].f_y / vehicle.chassis.wheel_1.forces.FNOMIN)",
    "abs(vehicle.chassis.wheel_1.summary_vW_x) * vehicle.chassis.wheel_1.forces.patchForces.v / vehicle.chassis.wheel_1.forces.patchForces.sigmaalpha",
    "abs(2 * vehicle.chassis.wheel_1.forces.patchForces.Dy) / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Kx), 1)",
    "abs(vehicle.chassis.wheel_1.forces.patchForces.Dy) / max(abs(vehicle.chassis.wheel_1.forces.patchForces.Ky), 1)",
    "abs(vehicle.chassis.wheel_1.summary_vW_x) / vehicle.chassis.wheel_1.forces.patchForces.Vlow",
    "abs(vehicle.chassis.wheel_1.summary_w * vehicle.chassis.wheel_1.summary_Re) / vehicle.chassis.wheel_1.forces.patchForces.Vlow",
    "cos(vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.motion.angle)",
    "sin(vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.motion.angle)",
    "sqrt(vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion.k1b)",
    "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion._der_k1b / (2 * temp_00123698)",
    "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.rRod_a[1] / (vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.rod_length + vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.s)",
    "sqrt(vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.length2_n2_a)",
    "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.n2_a[3] / vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.length_n2_a",
    "atan2(vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2.ksin_angle, vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2.kcos_angle)",
    "6.283185307179586 * vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r1_G_grid[1,1,1] / ground.longitudinal_wavelength",
    "sin(6.283185307179586 * vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r1_G_grid[1,1,1] / ground.longitudinal_wavelength)",
    "6.283185307179586 * vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r1_G_grid[2,1,1] / ground.lateral_wavelength",
    "sin(6.283185307179586 * vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r1_G_grid[2,1,1] / ground.lateral_wavelength)",
    "sqrt(vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r1_C_grid[3,1,1] ^ 2 + vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r1_C_grid[1,1,1] ^ 2)",
    "atan2(vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r1_C_grid[1,1,1], - vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r1_C_grid[3,1,1])",
    "sin(vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r_S_grid[1,1,1])",
    "cos(vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r_S_grid[1,1,1])",
    "6.283185307179586 * vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r1_G_grid[2,5,3] / ground.lateral_wavelength",
    "cos(vehicle.chassis.wheel_3.contact.resultingContactPoint.geometric.compressionProfile.r_S_grid[1,5,3])",
    "sqrt(temp_00025020 * temp_00025020 + temp_00025021 * temp_00025021 + temp_00025022 * temp_00025022)",
    "temp_00025020 / sqrt(temp_00025020 * temp_00025020 + temp_00025021 * temp_00025021 + temp_00025022 * temp_00025022)",
    "sqrt(temp_00025254 * temp_00025254 + temp_00025255 * temp_00025255 + temp_00025256 * temp_00025256)",
};

// The check runs one way: each listed text has to turn up among the recorded calls, while recorded
// texts that the list lacks go unreported. The list can therefore sample repeated work. The
// rear-left wheel's road grid, for instance, has 15 points, numbered 1,1 to 5,3 by the last two
// indices, and only the first and the last of them are quoted. An expression newly quoted by the
// model is covered here only once it gets its own entry.
TEST(ExpressionTexts, EveryQuotedTextReachesItsCall) {
    // This test has no fixture, so it repeats by hand the steps that the WheelsAndLinkages fixture
    // takes in SetUp, with the same constructor argument 3. The model is local, so the pose and
    // the flags written into it below end with this test.
    Zolmar5Model model(3);
    // Parameters come first because the pieces compute with them; several listed divisions have
    // parameters such as a rod length or a tyre coefficient in the divisor. Evaluating them before
    // the pose is set also means that the pose is written last and is what the run starts from.
    // ASSERT leaves the test on a non-zero status, so a failed evaluation shows up as itself and
    // not as a long list of missing texts.
    ASSERT_EQ(model.evaluate_parameters(), 0);
    // The entries for wheel_3 depend on this pose. They come from the road contact of the
    // rear-left wheel, and the pose puts that wheel's hub over the road so that its queries find a
    // contact. The helper also sets atInitial to 1 and atEvent to 0, so the pieces run as they do
    // during initialization. When changing the pose, expect the texts of the contact and of its
    // grid points to be the first at risk.
    standing_chassis(model);
    // Filled by run_traced through the pointer. The events are kept in a vector of their own
    // because the run's return value is already taken by the status, and the texts are extracted
    // only after that status has been checked.
    std::vector<zolmar5_trace::Event> events;
    // Both pieces go into a single trace, so an entry may come from either one and the list need
    // not say which. pieces4and5 joins the two statuses with a bitwise or, which is zero only if
    // both are zero: 0 | 1 gives 1 and fails here. The operator does not short-circuit, so a
    // failure in one piece does not keep the other from running. As an ASSERT it stops the test
    // before a trace from a failed run is searched.
    ASSERT_EQ(model.run_traced(pieces4and5, &events), 0);
    // A set, because only presence matters: the same text may be passed by many calls, and repeats
    // collapse into one element. This also fixes what count can return below, 0 for an absent text
    // and 1 for a present one, however often the call was made. The elements are std::string, so
    // lookups compare characters; a container of const char* would compare addresses.
    std::set<std::string> passed;
    // Each recorded call is a pair of the runtime function's name and the text passed to it, and
    // only the text is kept. The test thus shows that a text was passed, not which function
    // received it: a quotient handed to a different checked function would still be found. Where
    // the function matters, texts_of in the support header filters by name, as the derating test
    // does for qel_divide_equation.
    for (const auto& c : calls(events)) passed.insert(c.second);
    // A match needs a call whose whole text equals the entry; being contained in a longer text is
    // not enough. The wheel_1 entries show this: tan(...alphat) also occurs inside the sqrt(...)
    // entry, and that one inside atan(sqrt(...)), yet each of the three needs a call of its own.
    // EXPECT instead of ASSERT lets the loop go on after a miss, so one run names all the missing
    // texts, each printed in full by the streamed entry. The 1u matches the unsigned result of
    // count and avoids a signed comparison.
    for (const char* text : kQuotedTexts) EXPECT_EQ(passed.count(text), 1u) << text;
}

}  // namespace
}  // namespace zolmar5_test
