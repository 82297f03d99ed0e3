/* Values and expression texts of the statements: the Modelica texts the
 * checked operations carry, and the values the model's formulas give in
 * cases that are easy to tell by hand. */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "dependent_inputs.h"
#include "dependent_frame.h"

namespace {

using zolmar5_test::Zolmar5Model;

/* Texts of checked operations that the pieces must pass. */
const char* const kTexts[] = {
    "0.5 * (- vehicle.chassis.rearSuspension.leftSpring.c1) / "
    "(vehicle.chassis.rearSuspension.leftSpring.s12 - "
    "vehicle.chassis.rearSuspension.leftSpring.s11)",
    "0.5 * vehicle.chassis.rearSuspension.leftSpring.c2 / "
    "(vehicle.chassis.rearSuspension.leftSpring.s22 - "
    "vehicle.chassis.rearSuspension.leftSpring.s21)",
    "0.7071067811865475 / vehicle.dashboard.velocityFilter.w0[1]",
    "1 / vehicle.chassis.body.massProperties.summary_m",
    "1 / vehicle.dashboard.velocityFilter.w0[1]",
    "300.0 / vehicle.powertrain.batteryPack.core.voltage.ngs",
    "300.0 / vehicle.powertrain.batteryPack.core.voltage.ngs / "
    "vehicle.powertrain.batteryPack.core.voltage.k_OCV",
    "cos(vehicle.chassis.motion.initialization.pV_G[1])",
    "div(vehicle.powertrain.batteryPack.controller.np, 1)",
    "div(vehicle.powertrain.batteryPack.controller.ns, 1)",
    "div(vehicle.powertrain.batteryPack.core.np, 1)",
    "div(vehicle.powertrain.batteryPack.core.ns, 1)",
    "div(vehicle.powertrain.batteryPack.geometry.np, 1)",
    "div(vehicle.powertrain.batteryPack.geometry.ns, 1)",
    "div(vehicle.powertrain.batteryPack.summary.np, 1)",
    "div(vehicle.powertrain.batteryPack.summary.ns, 1)",
    "div(vehicle.powertrain.batteryPack.thermal.np, 1)",
    "div(vehicle.powertrain.batteryPack.thermal.ns, 1)",
    "driverCommands.longitudinalTracker.lpFilter.bb[1] / "
    "driverCommands.longitudinalTracker.lpFilter.a[1]",
    "driverCommands.longitudinalTracker.pdFilterLP.bb[1] / "
    "driverCommands.longitudinalTracker.pdFilterLP.a[1]",
    "sensorPackage.chassisStates.toSensor.length / world.defaultWidthFraction",
    "sin(vehicle.chassis.motion.initialization.pV_G[1])",
    "sqrt(max(0, 1 - vehicle.powertrain.batteryPack.core.vNom * "
    "vehicle.powertrain.batteryPack.core.iNom_int / max(1.0E-15, "
    "vehicle.powertrain.batteryPack.core.pCellMaxDch)))",
    "sqrt(temp_00033144 * temp_00033144 + temp_00033145 * temp_00033145 + temp_00033146 * "
    "temp_00033146)",
    "sqrt(temp_00048044 * temp_00048044 + temp_00048045 * temp_00048045 + temp_00048046 * "
    "temp_00048046)",
    "sqrt(temp_00060894 * temp_00060894 + temp_00060895 * temp_00060895 + temp_00060896 * "
    "temp_00060896)",
    "sqrt(vehicle.chassis.frontMount.translation.r[1] * "
    "vehicle.chassis.frontMount.translation.r[1] + "
    "vehicle.chassis.frontMount.translation.r[2] * "
    "vehicle.chassis.frontMount.translation.r[2] + "
    "vehicle.chassis.frontMount.translation.r[3] * "
    "vehicle.chassis.frontMount.translation.r[3])",
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink2.r[1] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink2.r[1] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink2.r[2] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink2.r[2] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink2.r[3] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink2.r[3])",
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[1] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[1] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[2] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[2] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[3] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[3])",
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.toJointCenter.r[1] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.toJointCenter.r[1] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.toJointCenter.r[2] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.toJointCenter.r[2] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.toJointCenter.r[3] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.toJointCenter.r[3])",
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.rRod_ia[1] "
    "* "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.rRod_ia[1] "
    "+ "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.rRod_ia[2] "
    "* "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.rRod_ia[2] "
    "+ "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.rRod_ia[3] "
    "* "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.rRod_ia[3])",
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.r[1] "
    "* "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.r[1] "
    "+ "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.r[2] "
    "* "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.r[2] "
    "+ "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.r[3] "
    "* "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.r[3])",
    "sqrt(vehicle.chassis.motion.toSummary.r[1] * vehicle.chassis.motion.toSummary.r[1] + "
    "vehicle.chassis.motion.toSummary.r[2] * vehicle.chassis.motion.toSummary.r[2] + "
    "vehicle.chassis.motion.toSummary.r[3] * vehicle.chassis.motion.toSummary.r[3])",
    "sqrt(vehicle.chassis.rearSuspension.leftLinkage.upperMount.translation2.r[1] * "
    "vehicle.chassis.rearSuspension.leftLinkage.upperMount.translation2.r[1] + "
    "vehicle.chassis.rearSuspension.leftLinkage.upperMount.translation2.r[2] * "
    "vehicle.chassis.rearSuspension.leftLinkage.upperMount.translation2.r[2] + "
    "vehicle.chassis.rearSuspension.leftLinkage.upperMount.translation2.r[3] * "
    "vehicle.chassis.rearSuspension.leftLinkage.upperMount.translation2.r[3])",
    "sqrt(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.rod.r[1] * "
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.rod.r[1] + "
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.rod.r[2] * "
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.rod.r[2] + "
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.rod.r[3] * "
    "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.rod.r[3])",
    "sqrt(vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0H[1] * "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0H[1] + "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0H[2] * "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0H[2] + "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0H[3] * "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0H[3])",
    "sqrt(vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.r[1] * "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.r[1] + "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.r[2] * "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.r[2] + "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.r[3] * "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.toFrame_c.r[3])",
    "sqrt(vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link1.toFrameN[1].r[1] * "
    "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link1.toFrameN[1].r[1] + "
    "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link1.toFrameN[1].r[2] * "
    "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link1.toFrameN[1].r[2] + "
    "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link1.toFrameN[1].r[3] * "
    "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link1.toFrameN[1].r[3])",
    "sqrt(vehicle.chassis.wheel_1.hub.rotationalMount.translation.r[1] * "
    "vehicle.chassis.wheel_1.hub.rotationalMount.translation.r[1] + "
    "vehicle.chassis.wheel_1.hub.rotationalMount.translation.r[2] * "
    "vehicle.chassis.wheel_1.hub.rotationalMount.translation.r[2] + "
    "vehicle.chassis.wheel_1.hub.rotationalMount.translation.r[3] * "
    "vehicle.chassis.wheel_1.hub.rotationalMount.translation.r[3])",
    "sqrt(vehicle.dashboard.translation.r[1] * vehicle.dashboard.translation.r[1] + "
    "vehicle.dashboard.translation.r[2] * vehicle.dashboard.translation.r[2] + "
    "vehicle.dashboard.translation.r[3] * vehicle.dashboard.translation.r[3])",
    "sqrt(vehicle.dashboard.velX.toSensor.r[1] * vehicle.dashboard.velX.toSensor.r[1] + "
    "vehicle.dashboard.velX.toSensor.r[2] * vehicle.dashboard.velX.toSensor.r[2] + "
    "vehicle.dashboard.velX.toSensor.r[3] * vehicle.dashboard.velX.toSensor.r[3])",
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.toLink1.length / "
    "world.defaultWidthFraction",
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[1] / "
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[1] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[1] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[2] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[2] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[3] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.n[3])",
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.toFrameN[1].length "
    "/ world.defaultWidthFraction",
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion.n[1] "
    "/ "
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion.n[1] "
    "* "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion.n[1] "
    "+ "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion.n[2] "
    "* "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion.n[2] "
    "+ "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion.n[3] "
    "* "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion.n[3])",
    "vehicle.chassis.frontSuspension.leftLinkage.upright.hub.bearing.translation.length / "
    "world.defaultWidthFraction",
    "vehicle.chassis.frontSuspension.leftLinkage.upright.hub.fixedOffset.length / "
    "world.defaultWidthFraction",
    "vehicle.chassis.frontSuspension.leftLinkage.upright.toFrameN[1].length / "
    "world.defaultWidthFraction",
    "vehicle.chassis.frontSuspension.steering.steeringWheel.torqueSensor.rotationalMountA.translation.length "
    "/ world.defaultWidthFraction",
    "vehicle.chassis.frontSuspension.steering.steeringWheel.torqueSensor.rotationalMountB.translation.length "
    "/ world.defaultWidthFraction",
    "vehicle.chassis.motion.fixed.length / world.defaultWidthFraction",
    "vehicle.chassis.rearSuspension.rightLinkage.lowerArm.toFrameN[1].length / "
    "world.defaultWidthFraction",
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0C[2] / "
    "sqrt(vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0C[1] * "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0C[1] + "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0C[2] * "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0C[2] + "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0C[3] * "
    "vehicle.chassis.rearSuspension.rightLinkage.upright.hub.n0C[3])",
    "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link1.toFrameN[1].length / "
    "world.defaultWidthFraction",
    "vehicle.chassis.wheel_1.forces.FNOMIN / vehicle.chassis.wheel_1.forces.CZ",
    "vehicle.chassis.wheel_1.hub.rotationalMount.translation.length / "
    "world.defaultWidthFraction",
    "vehicle.dashboard.translation.length / world.defaultWidthFraction",
    "vehicle.dashboard.velX.toSensor.length / world.defaultWidthFraction",
    "vehicle.powertrain.batteryPack.core.pCellMaxDch / "
    "vehicle.powertrain.batteryPack.core.iNom_int",
    "vehicle.powertrain.batteryPack.core.vNom * vehicle.powertrain.batteryPack.core.iNom_int "
    "/ max(1.0E-15, vehicle.powertrain.batteryPack.core.pCellMaxDch)",
    "world.gravityArrowLength / world.defaultWidthFraction",};

// Runs the pieces in order on one prepared model, gathers the text of every traced call in a set,
// and then looks up the expected texts there. A text may come from any of the pieces and any
// number of times; only its presence counts.
TEST(ExpressionTexts, ThePiecesPassTheModelsTexts) {
    Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    std::set<std::string> passed;
    // The pieces share one model, so each starts from the values the earlier ones left. A failing
    // piece ends the test at once, since the texts of the pieces after it would be absent and bury
    // the cause under many failed lookups.
    for (int n = 6; n <= 11; ++n) {
        // A new vector for each piece ties the piece number in the message below to calls of that
        // piece alone.
        std::vector<zolmar5_trace::Event> events;
        ASSERT_EQ(model.run_traced(dependent_test::piece(n), &events), 0) << model.text();
        for (const auto& call : zolmar5_test::calls(events)) {
            // The first member is the called function's name and the second its text. The free
            // function is exempt from the check, as its entry may have no text.
            if (call.first != "qel_dynamic_function_free") {
                EXPECT_FALSE(call.second.empty()) << call.first << " without a text in piece " << n;
            }
            // Outside the condition, so an empty text can enter the set as well. It does no harm:
            // no expected text is empty, and the prefix test in the last loop skips it.
            passed.insert(call.second);
        }
    }
    // A set holds a text at most once, so the count is 1 or 0 however often the pieces passed it.
    for (const char* text : kTexts) EXPECT_EQ(passed.count(text), 1u) << text;
    /* Every length names the three elements of one vector. */
    for (const std::string& text : passed) {
        // rfind with position 0 matches only at the start of the text. Roots over temp_ variables,
        // the root of max(0, ...) and quotients that merely contain a root are passed over, as
        // they do not have the plain vector form.
        if (text.rfind("sqrt(vehicle.", 0) != 0 && text.rfind("sqrt(sensor", 0) != 0) continue;
        // The blank and the star are part of the search so that an index inside the name is not
        // taken for the element: in link1.toFrameN[1].r[1] * ... the first [1] is followed by a
        // dot, and the search goes on to the one after r.
        const size_t bracket = text.find("[1] * ");
        ASSERT_NE(bracket, std::string::npos) << text;
        // 5 is the length of "sqrt(", so x is the vector's name without its index:
        // "sqrt(vehicle.chassis.motion.toSummary.r[1] * ..." gives
        // "vehicle.chassis.motion.toSummary.r".
        const std::string x = text.substr(5, bracket - 5);
        // The whole text is rebuilt from the one name and compared, so a second or third element,
        // or a second factor, taken from another vector is found. It covers the passed texts that
        // kTexts does not list, too.
        EXPECT_EQ(text, "sqrt(" + x + "[1] * " + x + "[1] + " + x + "[2] * " + x + "[2] + " + x +
                            "[3] * " + x + "[3])");
    }
}

/* A case: inputs set before the pieces run (after pieces 6 to `before`
 * have run, when before >= 6), the pieces 6 .. last to run, and the checks. */
struct ValueCase {
    // Becomes part of the test's name through the generator at the instantiation, so it must be
    // unique among the cases and consist of letters, digits and underscores.
    const char* name;
    // Any value below 6 means that no piece runs ahead of setup; the cases use 5 for it. With 7,
    // pieces 6 and 7 run first, and setup then replaces values they left in the model.
    int before;
    // Inclusive. It must reach the piece that writes the last value the check reads.
    int last;
    // Writes straight into the model's variables by index, after prepare_inputs, so it has to set
    // only what the case needs to differ.
    std::function<void(Zolmar5Model&)> setup;
    // Called only when the pieces returned 0.
    std::function<void(Zolmar5Model&)> check;
};

// Writes the three elements of a vector, which lie at consecutive indices from i on.
void set3(Zolmar5Model& m, int i, double a, double b, double c) {
    m.at(i) = a;
    m.at(i + 1) = b;
    m.at(i + 2) = c;
}

// 0.0 and -0.0 compare equal, so only the sign bit tells them apart. The comparison with zero is
// needed too, because the sign bit is also set for every negative number.
bool negative_zero(double x) { return x == 0.0 && std::signbit(x); }

// The table is built on the first call and kept for the rest of the run, so it is complete
// whenever the instantiation below asks for it. The numbers in the cases are indices into the
// model's variables and must follow its layout.
const std::vector<ValueCase>& value_cases() {
    static const std::vector<ValueCase> cases = {
        {"LowerInnerJointAxisIsNormalised", 5, 7,
         [](Zolmar5Model& m) { set3(m, 10356, 3, 0, 4); },
         [](Zolmar5Model& m) {
             // The length of (3, 0, 4) is sqrt(9 + 0 + 16) = 5, so the unit vector is (3/5, 0,
             // 4/5). The zero is exact and is compared without tolerance.
             EXPECT_DOUBLE_EQ(m.at(12721), 0.6);
             EXPECT_EQ(m.at(12722), 0.0);
             EXPECT_DOUBLE_EQ(m.at(12723), 0.8);
         }},
        {"ShortOrUndefinedAxisIsDividedByTheThreshold", 5, 8,
         [](Zolmar5Model& m) {
             // A NaN element makes the length NaN, which no comparison finds large enough to
             // divide by. The elements are then divided by the threshold 1e-13: NaN stays NaN, 0
             // stays 0, and 1e-20 / 1e-13 = 1e-7.
             set3(m, 10356, NAN, 0, 1e-20);
             // Defined but shorter than the threshold: 5e-14 / 1e-13 = 0.5, where a division by
             // the true length would give 1.
             set3(m, 11624, 5e-14, 0, 0);
         },
         [](Zolmar5Model& m) {
             EXPECT_TRUE(std::isnan(m.at(12721)));
             EXPECT_EQ(m.at(12722), 0.0);
             EXPECT_DOUBLE_EQ(m.at(12723), 1e-7);
             EXPECT_DOUBLE_EQ(m.at(13782), 0.5); /* rear-left kingPin.motion.rRod_ia */
             // The threshold stands in for the length as divisor, so even these vectors must not
             // raise the division error.
             EXPECT_FALSE(m.logged("DivideByZero"));
         }},
        {"StartOrientationOfZeroAnglesIsTheIdentity", 5, 10,
         [](Zolmar5Model& m) {
             // Ones here, then zeros and negative zeros: the cosines, sines and negated sines of
             // the angle 0. The twelve values expected from 14550 on show the same pattern in
             // index order, with 9675 left out: 9667 to 9674 match the first eight and 9676 to
             // 9679 the last four.
             const int cosines[] = {9667, 9670, 9671, 9674, 9676, 9679};
             for (int i : cosines) m.at(i) = 1;
             for (int i : {9668, 9672, 9678}) m.at(i) = 0;
             for (int i : {9669, 9673, 9677}) m.at(i) = -0.0;
             m.at(9675) = 0;
             set3(m, 9691, 0, 0, 0); /* pV_G */
         },
         [](Zolmar5Model& m) {
             // In a 3 by 3 matrix stored in nine places, k = 0, 4 and 8 are the diagonal. A
             // negative zero off the diagonal passes here, since it equals 0.0.
             for (int k = 0; k < 9; ++k) EXPECT_EQ(m.at(14535 + k), k % 4 == 0 ? 1.0 : 0.0) << k;
             const double e[12] = {1, 0, -0.0, 1, 1, 0, -0.0, 1, 1, -0.0, 0, 1};
             for (int k = 0; k < 12; ++k) {
                 EXPECT_EQ(m.at(14550 + k), e[k]) << k;
                 // The comparison above accepts either zero for the other, so the sign is checked
                 // on its own. Without this line a lost minus sign on a zero sine would go unseen.
                 EXPECT_EQ(negative_zero(m.at(14550 + k)), negative_zero(e[k])) << k;
             }
         }},
        {"WheelTyreQuantitiesAndRunningSurface", 5, 10,
         [](Zolmar5Model& m) {
             m.at(8946) = 200000;  /* forces.CZ */
             m.at(8948) = 4100;    /* forces.FNOMIN */
             m.at(8952) = 1;       /* forces.LFZ0 */
             // Half of 17 inches in metres: 25.4 * 17 / 2000 = 0.2159. With the width 0.205 and
             // the 55 percent set below, the side wall adds 0.205 * 0.55 = 0.11275, which gives
             // the R0 of 0.32865 expected in the check.
             m.at(9121) = 25.4 * 17 / 2000;
             m.at(9122) = 0.205;
             m.at(4700) = 55;
             m.at(9077) = 0.7853981633974475;
         },
         [](Zolmar5Model& m) {
             // FNOMIN / CZ = 4100 / 200000 = 0.0205.
             EXPECT_DOUBLE_EQ(m.at(12241), 0.0205);
             EXPECT_EQ(m.at(12242), 4100.0);
             EXPECT_DOUBLE_EQ(m.at(12265), 0.32865); /* R0 */
             /* surf(2, i, j) is the profile's first row, surf(1, 3, j) and
              * surf(3, 3, j) the point straight below the hub. */
             const int grid = 14223 + 22;
             // Element surf(a, b, j) lies at grid + 15 * (a - 1) + 3 * (b - 1) + (j - 1), so the
             // 15 selects a = 2 and i steps through the five values of b. Across j the values run
             // from minus half the width to plus half of it: 0.205 / 2 = 0.1025.
             for (int i = 0; i < 5; ++i) {
                 EXPECT_DOUBLE_EQ(m.at(grid + 15 + 3 * i), -0.1025);
                 EXPECT_EQ(m.at(grid + 15 + 3 * i + 1), 0.0);
                 EXPECT_DOUBLE_EQ(m.at(grid + 15 + 3 * i + 2), 0.1025);
             }
             // surf(1, 3, 1): b = 3 is the middle of the five angles, which is 0, so the sine
             // vanishes exactly.
             EXPECT_EQ(m.at(grid + 6), 0.0);
             // surf(3, 3, 1), at 15 * 2 + 3 * 2 = 36: one full radius below the hub.
             EXPECT_DOUBLE_EQ(m.at(grid + 36), -0.32865);
             // The first angle is minus half of the value set at 9077, the second a quarter of it
             // further on, at half the first. Five such points run symmetrically through 0.
             EXPECT_DOUBLE_EQ(m.at(grid), sin(-0.39269908169872375) * 0.32865);
             EXPECT_DOUBLE_EQ(m.at(grid + 3), sin(-0.19634954084936188) * 0.32865);
         }},
        {"SteerLinkRodInertia", 7, 10,
         [](Zolmar5Model& m) {
             // Set after pieces 6 and 7, so it replaces whatever they left here and pieces 8 to 10
             // work with it.
             m.at(13052) = 1; /* rod product */
             m.at(10724) = 0; /* rod length */
         },
         [](Zolmar5Model& m) {
             EXPECT_DOUBLE_EQ(m.at(15054), 0.00015);
             // At length 0 the moments across the rod are half the one along its axis, as for any
             // thin disc: 0.00015 / 2 = 0.000075. A length other than 0 would add to these two
             // only.
             EXPECT_DOUBLE_EQ(m.at(15055), 0.000075);
             EXPECT_EQ(m.at(15055), m.at(15056));
         }},
        {"RearRightFirstStageMatrixAndHalfRod", 5, 6,
         [](Zolmar5Model& m) {
             // The six values are the diagonal 1, 2, 3 followed by (2,1) = 4, (3,1) = 5 and (3,2)
             // = 6. Being all different, they show an element that lands in the wrong place of the
             // symmetric matrix.
             for (int k = 0; k < 6; ++k) m.at(8668 + k) = k + 1;
             set3(m, 8750, 0.2, -0.4, 0.6);
         },
         [](Zolmar5Model& m) {
             const double e[9] = {1, 4, 5, 4, 2, 6, 5, 6, 3};
             for (int k = 0; k < 9; ++k) EXPECT_EQ(m.at(12042 + k), e[k]);
             // The length is sqrt(0.04 + 0.16 + 0.36) = sqrt(0.56). The three values after it are
             // half of each element, with the sign kept.
             EXPECT_DOUBLE_EQ(m.at(12094), sqrt(0.56));
             EXPECT_DOUBLE_EQ(m.at(12095), 0.1);
             EXPECT_DOUBLE_EQ(m.at(12096), -0.2);
             EXPECT_DOUBLE_EQ(m.at(12097), 0.3);
         }},
        {"CellCountsTruncateAndAreDefinedForNotANumber", 5, 6,
         [](Zolmar5Model& m) {
             // Tells truncation from rounding: 96.9 must give 96, not 97.
             m.at(21683) = 96.9;
             m.at(21684) = NAN;
         },
         [](Zolmar5Model& m) {
             for (int i = 21721; i <= 21726; ++i) EXPECT_EQ(m.at(i), 96.0);
             // The smallest 32-bit integer is the fixed result for NaN. Converting NaN to an
             // integer is undefined in C++, so the value has to come from an explicit choice and
             // not from the cast.
             for (int i = 21727; i <= 21732; ++i) EXPECT_EQ(m.at(i), -2147483648.0);
         }},
        {"NominalCurrentBySelector", 5, 6,
         [](Zolmar5Model& m) {
             // With selector 3 the current is found from the value at 5344 and the voltage: 740 /
             // 3.7 = 200.
             m.at(21621) = 3;
             m.at(5344) = 740;
             m.at(5337) = 3.7;
         },
         [](Zolmar5Model& m) { EXPECT_DOUBLE_EQ(m.at(12454), 200.0); }},
        {"ZeroCellPowerClampsTheDischargeFactorToZero", 5, 10,
         [](Zolmar5Model& m) {
             m.at(21621) = 2;
             m.at(5343) = 200;
             // With no cell power the divisor max(1.0E-15, pCellMaxDch) becomes 1.0E-15. The
             // quotient is then huge, for instance 3.7 * 200 / 1.0E-15 = 7.4e17, and 1 minus it is
             // far below 0. The outer max(0, ...) lifts that to 0, so the root gives 0 and not
             // NaN.
             m.at(5363) = 0;
             m.at(5337) = 3.7;
         },
         [](Zolmar5Model& m) { EXPECT_EQ(m.at(14562), 0.0); }},
        {"PathPositionDataIsTheSameOnBothBranches", 5, 6,
         [](Zolmar5Model& m) { m.at(21856) = 0; },
         [](Zolmar5Model& m) {
             // Read back from the model, since the case does not set it. It is expected as the
             // third element of both points, (0, 0, s) and (100, 100, s).
             const double s = m.at(5910);
             const double e[6] = {0, 0, s, 100, 100, s};
             for (int k = 0; k < 6; ++k) EXPECT_EQ(m.at(12555 + k), e[k]);
         }},
        {"RightHubDirectionIsNegated", 5, 7,
         [](Zolmar5Model& m) {
             set3(m, 10936 + 10, 0, 1, 0); /* normalised n0H, front right */
             set3(m, 10936 + 13, 0, 0, 1); /* normalised n0C */
             set3(m, 10522 + 10, 0, 1, 0); /* front left */
             set3(m, 10522 + 13, 0, 0, 1);
         },
         [](Zolmar5Model& m) {
             EXPECT_EQ(m.at(12879 + 14), 1.0);  /* left: +n0H */
             EXPECT_EQ(m.at(12879 + 16), 1.0);  /* (0, 1, 0) x (0, 0, 1) */
             // On the right the negated first factor turns the product round as well: (0, -1, 0) x
             // (0, 0, 1) = (-1, 0, 0), hence the -1 in both places there.
             EXPECT_EQ(m.at(13211 + 14), -1.0); /* right: -n0H */
             EXPECT_EQ(m.at(13211 + 16), -1.0);
         }},
        {"FrontSteeringVectorsFollowTheFlags", 7, 8,
         [](Zolmar5Model& m) {
             m.at(21774) = 1;
             m.at(21775) = 0;
             // The vectors differ in size so that the result shows which was used: the check
             // expects (10, 20, 30) - (1, 1, 1) = (9, 19, 29) and (10, 20, 30) itself, while (1,
             // 2, 3) must have no part in either.
             set3(m, 2171, 1, 2, 3);
             set3(m, 2174, 10, 20, 30);
             set3(m, 11171, 1, 1, 1);
         },
         [](Zolmar5Model& m) {
             const double first[3] = {9, 19, 29}, second[3] = {10, 20, 30};
             for (int k = 0; k < 3; ++k) {
                 EXPECT_EQ(m.at(13356 + k), first[k]);
                 EXPECT_EQ(m.at(13365 + k), second[k]);
             }
         }},
        {"RackInertiaProductIsStoredColumnWiseBelowTheDiagonal", 10, 11,
         [](Zolmar5Model& m) {
             const double entries[6] = {1, 2, 3, 4, 5, 6}; /* I11 I22 I33 I21 I31 I32 */
             for (int k = 0; k < 6; ++k) m.at(13439 + k) = entries[k];
             // An identity rotation leaves the product equal to the inertia matrix, so the
             // expected values can be read off the six entries directly.
             for (int k = 0; k < 9; ++k) m.at(7646 + k) = k % 4 == 0 ? 1.0 : 0.0;
         },
         [](Zolmar5Model& m) {
             /* I R = I; stored (1,1) (1,2) (1,3) (2,1) (3,1) (2,2) (3,2) (2,3) (3,3). */
             const double e[9] = {1, 4, 5, 4, 5, 2, 6, 6, 3};
             for (int k = 0; k < 9; ++k) EXPECT_EQ(m.at(15402 + k), e[k]) << k;
         }},
        {"BodyElementWithIdentityOrientation", 5, 7,
         [](Zolmar5Model& m) {
             for (int k = 0; k < 9; ++k) {
                 m.at(6232 + k) = k % 4 == 0 ? 1.0 : 0.0;
                 m.at(6241 + k) = k % 4 == 0 ? 1.0 : 0.0;
                 // Nine different values, so that an element moved by the multiplication with the
                 // identity matrices, for example by a transposed matrix, would show.
                 m.at(10242 + k) = k + 1;
             }
             set3(m, 258, 1, 2, 3);
             set3(m, 10239, 10, 20, 30);
         },
         [](Zolmar5Model& m) {
             // With identity orientation the offset is added unrotated: (10, 20, 30) + (1, 2, 3) =
             // (11, 22, 33). The sums are exact in double.
             EXPECT_EQ(m.at(12613), 11.0);
             EXPECT_EQ(m.at(12614), 22.0);
             EXPECT_EQ(m.at(12615), 33.0);
             for (int k = 0; k < 9; ++k) EXPECT_EQ(m.at(12616 + k), k + 1.0);
         }},
        {"RightLinkageFrameBSitsAtJointOne", 5, 9,
         [](Zolmar5Model& m) {
             /* Piece 4 copies the front-right P1 twice, as piece 6 does the
              * rear-right one. */
             for (int k = 0; k < 3; ++k) m.at(10800 + k) = m.at(10797 + k);
         },
         [](Zolmar5Model& m) {
             // The two linkages start at these indices and share one layout. Two stored vectors
             // are compared with each other, so the case needs no expected number for the
             // position.
             for (int F : {13100, 13908}) {
                 for (int k = 0; k < 3; ++k) EXPECT_EQ(m.at(F + 24 + k), m.at(F + 27 + k));
             }
         }},
    };
    return cases;
}

// GoogleTest finds this overload by the argument's type, so it must stay in the same namespace as
// ValueCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class StatementValues : public ::testing::TestWithParam<ValueCase> {};

// Each case gets a model of its own, so the values one case sets cannot reach another.
TEST_P(StatementValues, GiveTheModelsValues) {
    const ValueCase& c = GetParam();
    Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    if (c.before >= 6) {
        ASSERT_EQ(dependent_test::run_pieces(model, 6, c.before), 0) << model.text();
    }
    c.setup(model);
    // Goes on where the first run stopped: with before = 7 and last = 10, pieces 6 and 7 run, then
    // setup, then 8 to 10. With before = 5 the run starts at 6.
    ASSERT_EQ(dependent_test::run_pieces(model, c.before >= 6 ? c.before + 1 : 6, c.last), 0)
        << model.text();
    c.check(model);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatementValues, ::testing::ValuesIn(value_cases()),
                         [](const ::testing::TestParamInfo<ValueCase>& info) {
                             // The default suffix would be the case's index; with the name, a case
                             // can be picked by a filter and keeps its name when others are added
                             // ahead of it.
                             return std::string(info.param.name);
                         });

/* The front stabilizer's first stage, written by piece 5 with the same
 * statements as the rear one in piece 6 but for the fixed points' x: 0 at
 * the front against -2.7 at the rear. */
TEST(FrontStabilizerSection, MeasuresFromTheFrontAxleAsTheRearFromTheRear) {
    Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    // Both bars get the same centre, so that a difference between front and rear can come only
    // from the fixed points.
    set3(model, 7775, 0.1, 0.2, 0.3); /* front bar centre */
    set3(model, 8927, 0.1, 0.2, 0.3); /* rear bar centre */
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_5), 0) << model.text();
    ASSERT_EQ(model.run(dependent_test::piece(6)), 0) << model.text();
    EXPECT_EQ(model.at(11290 + 51), -0.1);       /* KL - c, front */
    // Written as a subtraction because the comparison is exact: -2.7 - 0.1 rounds as the model's
    // own subtraction does, whereas the literal -2.8 may differ in the last bit.
    EXPECT_EQ(model.at(12161 + 51), -2.7 - 0.1); /* the same, rear */
    EXPECT_EQ(model.at(11290 + 52), 0.75 - 0.2);
    // The left and right points lie at y = 0.75 and -0.75, so subtracting the centre's 0.2 gives
    // 0.55 on the left and -0.95 on the right. The right vector is stored 15 places after the left
    // one.
    EXPECT_EQ(model.at(11290 + 67), -0.75 - 0.2); /* KR - c */
    EXPECT_EQ(model.at(11290 + 53), -0.3);
}

}  // namespace
