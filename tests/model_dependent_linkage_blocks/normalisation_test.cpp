/* The guarded row normalisation as the pieces evaluate it, the texts that
 * their checked operations pass, and the warnings of the checked divisions
 * by parameters. */
#include <gtest/gtest.h>

#include <math.h>

#include <string>
#include <utility>
#include <vector>

#include "linkage_blocks_support.h"

namespace {

using dependent_test::calls_of;
using dependent_test::Events;
using dependent_test::run_traced;
using dependent_test::same;
using zolmar5_test::Zolmar5Model;

/* ---- Guarded row normalisation ----
 * Row 1 of the front-left lower arm's link1 R_cm.T (z[520..522]) into
 * z[6511..6513]. */
struct RowCase {
    // Suffix of the generated test's name. GoogleTest wants it non-empty, unique in the table and
    // made of letters, digits or underscores.
    const char* name;
    // Written to z[520..522] before the run.
    double x[3];
    // Required in z[6511..6513], compared with same(), so the sign of a zero counts and NaN
    // matches NaN.
    double expect[3];
    // Checked calls made by the three element statements together. Each statement takes one root
    // for the guard; where the guard passes it takes a second root and then divides. That gives 3
    // and 0 below the threshold, 6 and 3 from the threshold upwards.
    int square_roots, divisions;
};

// The guard passes when the length is at least 1e-13; otherwise the element is scaled by 1e13
// instead, so 5e-14 becomes 0.5 and a zero row stays zero. {3, 0, 4} has length 5 and gives {0.6,
// 0, 0.8}. A NaN length fails the comparison, so the finite neighbour 1 becomes 1e13. An infinite
// length passes it: INFINITY / INFINITY is NaN and 1 / INFINITY is 0. The squares of 1e200
// overflow to infinity, so that row divides down to zeros although its elements are finite.
const RowCase kRowCases[] = {
    {"UnitLength", {3, 0, 4}, {0.6, 0, 0.8}, 6, 3},
    {"Zeros", {0, 0, 0}, {0, 0, 0}, 3, 0},
    {"ShorterThanThreshold", {5e-14, 0, 0}, {0.5, 0, 0}, 3, 0},
    {"TenthOfThreshold", {1e-14, 0, 0}, {0.09999999999999999, 0, 0}, 3, 0},
    {"ExactlyThreshold", {1e-13, 0, 0}, {1, 0, 0}, 6, 3},
    {"NaNElement", {NAN, 1, 0}, {NAN, 1e13, 0}, 3, 0},
    {"InfiniteElement", {INFINITY, 1, 0}, {NAN, 0, 0}, 6, 3},
    {"SumOverflows", {1e200, 1e200, 0}, {0, 0, 0}, 6, 3},
};

class GuardedNormalisation : public ::testing::TestWithParam<RowCase> {};

// Checks one row from three sides: the values stored, the number of checked calls that produced
// them, and the silence of the log.
TEST_P(GuardedNormalisation, DividesByTheLengthOrBy1e13WithoutReport) {
    const RowCase& c = GetParam();
    Zolmar5Model model;
    // Only this source row changes; the rest of the model keeps its start values.
    for (int k = 0; k < 3; ++k) model.at(520 + k) = c.x[k];
    // Emptied so that the line count at the end covers this run alone.
    model.clear_log();
    Events events = run_traced(model, model_init_eval_dependent_parameters_0);
    for (int k = 0; k < 3; ++k) {
        // EXPECT_EQ would reject the NaN rows, since NaN never equals itself, and would accept
        // -0.0 for 0.0.
        EXPECT_TRUE(same(model.at(6511 + k), c.expect[k]))
            << "element " << k + 1 << ": " << model.at(6511 + k);
    }
    int roots = 0, divisions = 0;
    // The piece normalises many other rows too, so the count is limited to the statements that
    // write this row's three targets.
    for (const auto& call : calls_of(events, 6511, 6513)) {
        // The comparison yields 0 or 1, so adding it counts the matches.
        roots += call.first == "qel_sqrt_equation";
        divisions += call.first == "qel_divide_equation";
    }
    EXPECT_EQ(roots, c.square_roots);
    EXPECT_EQ(divisions, c.divisions);
    // Even the all-zero row must leave the log empty: the guard keeps a zero length from ever
    // reaching the checked division.
    EXPECT_EQ(model.lines().size(), 0u) << model.text();
}

// The prefix makes the suite name "Zolmar5/GuardedNormalisation". That keeps it apart from the
// plain TEST of the same suite name below, which uses a different fixture class; GoogleTest does
// not allow two fixture classes in one suite.
INSTANTIATE_TEST_SUITE_P(Zolmar5, GuardedNormalisation, ::testing::ValuesIn(kRowCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             return std::string(info.param.name);
                         });

// Runs at the start values, where the row is long enough to pass the guard, and pins the order of
// the calls as well as their number.
TEST(GuardedNormalisation, EachElementTakesItsRowsRootAgainBeforeDividing) {
    Zolmar5Model model;
    Events events = run_traced(model, model_init_eval_dependent_parameters_0);
    auto calls = calls_of(events, 6511, 6513);
    // Must stop the test on a mismatch, because the loop indexes up to calls[8] without a further
    // check.
    ASSERT_EQ(calls.size(), 9u);
    // Three calls belong to each element: guard root, divisor root, division. Element 2 (k = 1),
    // for example, owns calls[3], calls[4] and calls[5].
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(calls[3 * k].first, "qel_sqrt_equation");
        EXPECT_EQ(calls[3 * k + 1].first, "qel_sqrt_equation");
        // The divisor is the same expression as the one the guard tested, so both roots must pass
        // the same text.
        EXPECT_EQ(calls[3 * k + 1].second, calls[3 * k].second);
        EXPECT_EQ(calls[3 * k + 2].first, "qel_divide_equation");
    }
}

/* Every division of a normalised element names the element and divides by
 * the root taken just before it. */
TEST(NormalisationTexts, EveryDivisionQuotesTheRootBeforeIt) {
    // Each piece gets a fresh model, so the second one does not depend on what the first wrote.
    for (model_piece_t piece : {model_init_eval_dependent_parameters_0,
                                model_init_eval_dependent_parameters_1}) {
        Zolmar5Model model;
        auto calls = zolmar5_test::calls(run_traced(model, piece));
        // Starts at 1 because each call is compared with the one before it; an empty list or a
        // single call skips the loop.
        for (size_t i = 1; i < calls.size(); ++i) {
            // Divisions without a root directly before them, such as those by plain parameters,
            // are not normalisations and are passed over.
            if (calls[i].first != "qel_divide_equation" ||
                calls[i - 1].first != "qel_sqrt_equation") {
                continue;
            }
            const std::string& root = calls[i - 1].second;
            const std::string& division = calls[i].second;
            // The spaces belong to the separator: for "a / sqrt(...)" the dividend is all that
            // stands before it, and the divisor starts three characters after its beginning.
            const size_t slash = division.find(" / ");
            // Without this stop, npos + 3 would wrap round to 2 and the comparison below would run
            // on a meaningless piece of text.
            ASSERT_NE(slash, std::string::npos) << division;
            EXPECT_EQ(division.substr(slash + 3), root);
            const std::string element = division.substr(0, slash);
            // The element must appear squared inside the root. This catches a division by the
            // length of some other row, which the text comparison above would accept.
            EXPECT_NE(root.find(element + " * " + element), std::string::npos) << division;
        }
    }
}

/* Texts as the model writes them. */
const char kDriverSeatDivision23[] =
    "vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,3] / "
    "sqrt(vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,1] * "
    "vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,1] + "
    "vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,2] * "
    "vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,2] + "
    "vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,3] * "
    "vehicle.chassis.body.massProperties.driverSeat.bodyShape.R_I.T[2,3])";
// Every element of a row shares this root text, because the length does not depend on which
// element is being divided. The table can therefore look for it at the second element, z[6512].
const char kLowerArmLink1RcmRoot1[] =
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,1] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,1] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,2] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,2] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,3] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,3])";
// The divisor repeats the root text above in full; only the dividend, [1,2], is specific to the
// target.
const char kLowerArmLink1RcmDivision12[] =
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,2] / "
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,1] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,1] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,2] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,2] + "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,3] * "
    "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.link1.body.R_cm.T[1,3])";
// Serves twice in the table: alone as the text of a root, and appended to an element's name and "
// / " as the text of a division.
const char kUprightToFrameBRcmRoot1[] =
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,1] * "
    "vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,1] + "
    "vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,2] * "
    "vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,2] + "
    "vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,3] * "
    "vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,3])";
const char kUpperArmLink1RcmRoot1[] =
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,1] * "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,1] + "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,2] * "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,2] + "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,3] * "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm.T[1,3])";
const char kSteeringColumnRoot1[] =
    "sqrt(vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.inertia.body.R_cm.T[1,1] * "
    "vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.inertia.body.R_cm.T[1,1] + "
    "vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.inertia.body.R_cm.T[1,2] * "
    "vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.inertia.body.R_cm.T[1,2] + "
    "vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.inertia.body.R_cm.T[1,3] * "
    "vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.inertia.body.R_cm.T[1,3])";
const char kStabilizerDivision11[] =
    "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,1] / "
    "sqrt(vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,1] * "
    "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,1] + "
    "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,2] * "
    "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,2] + "
    "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,3] * "
    "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link1.body.body.R_cm.T[1,3])";

// One text that the statement writing a given target has to pass to a given checked operation.
struct TextCase {
    const char* name;
    model_piece_t piece;
    // Index in z of the entry whose statement must make the call.
    int target;
    // Name of the checked operation as the trace records it.
    const char* function;
    // A std::string rather than a pointer, because some rows join two pieces when the table is
    // built and the result needs an owner.
    std::string text;
};

// Targets follow from the row-major layout of the nine matrix entries. The driver seat's first
// copy starts at z[6232], so z[6237] is offset 5, which is element [2,3]; the second copy starts
// at z[6241], so z[6246] is the same element and must quote the same text. In the lower arm,
// z[6512] is offset 1 from z[6511], element [1,2].
const TextCase kTextCases[] = {
    {"DriverSeatFirstRun", model_init_eval_dependent_parameters_0, 6237, "qel_divide_equation",
     kDriverSeatDivision23},
    {"DriverSeatSecondRun", model_init_eval_dependent_parameters_0, 6246, "qel_divide_equation",
     kDriverSeatDivision23},
    {"LowerArmRoot", model_init_eval_dependent_parameters_0, 6512, "qel_sqrt_equation",
     kLowerArmLink1RcmRoot1},
    {"LowerArmDivision", model_init_eval_dependent_parameters_0, 6512, "qel_divide_equation",
     kLowerArmLink1RcmDivision12},
    {"UprightRoot", model_init_eval_dependent_parameters_0, 6622, "qel_sqrt_equation",
     kUprightToFrameBRcmRoot1},
    {"UprightDivision", model_init_eval_dependent_parameters_0, 6622, "qel_divide_equation",
     std::string("vehicle.chassis.frontSuspension.leftLinkage.upright.toFrame_b.body.R_cm.T[1,1] / ") +
         kUprightToFrameBRcmRoot1},
    {"UpperArmRoot", model_init_eval_dependent_parameters_0, 6740, "qel_sqrt_equation",
     kUpperArmLink1RcmRoot1},
    {"UpperArmDivision", model_init_eval_dependent_parameters_0, 6740, "qel_divide_equation",
     std::string("vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1."
                 "body.R_cm.T[1,1] / ") +
         kUpperArmLink1RcmRoot1},
    {"SteeringColumnRoot", model_init_eval_dependent_parameters_1, 7520, "qel_sqrt_equation",
     kSteeringColumnRoot1},
    {"StabilizerDivision", model_init_eval_dependent_parameters_1, 7688, "qel_divide_equation",
     kStabilizerDivision11},
    {"KingPinJointVector", model_init_eval_dependent_parameters_0, 6886, "qel_sqrt_equation",
     "sqrt(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[1] * "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[1] + "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[2] * "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[2] + "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[3] * "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2[3])"},
};

class NormalisationTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(NormalisationTexts, AreTheModelsSourceTexts) {
    const TextCase& c = GetParam();
    Zolmar5Model model;
    // The same index as both bounds narrows the trace to the statement of a single target.
    auto calls = calls_of(run_traced(model, c.piece), c.target, c.target);
    int found = 0;
    // Function and text must match in the same call; a root with the right text does not satisfy a
    // division case.
    for (const auto& call : calls) found += call.first == c.function && call.second == c.text;
    // At least one, not exactly one: a normalising statement that divides takes its root twice
    // with the same text.
    EXPECT_GE(found, 1) << c.text;
}

// As above, the prefix separates these cases from the plain NormalisationTexts tests, which do not
// use this fixture.
INSTANTIATE_TEST_SUITE_P(Zolmar5, NormalisationTexts, ::testing::ValuesIn(kTextCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                             return std::string(info.param.name);
                         });

/* Elements named by component path in the texts of the pieces. */
TEST(NormalisationTexts, NameTheRightLinkagesOwnParts) {
    Zolmar5Model model;
    // Joins the texts of all the calls into one string. The line break after each keeps a search
    // from matching across the end of one text and the start of the next.
    const std::string all = [&] {
        std::string s;
        for (const auto& c : zolmar5_test::calls(run_traced(model, model_init_eval_dependent_parameters_1))) {
            s += c.second + "\n";
        }
        return s;
    }();
    for (const char* element :
         {"vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.R_I.T[3,1]",
          "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steeringLever.R_I.T[2,2]",
          "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body.R_cm.T[1,2]",
          "vehicle.chassis.frontSuspension.rightLinkage.upright.toFrame_c.body.R_I.T[3,3]",
          "vehicle.chassis.frontSuspension.steering.rack.body.R_I.T[2,1]",
          "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body.R_I.T[3,3]"}) {
        // With " / sqrt(" appended, only a division of that very element matches; its mention
        // among the squares inside a root does not.
        EXPECT_NE(all.find(std::string(element) + " / sqrt(" ), std::string::npos) << element;
    }
    // The path stops at the component, so any matrix or element of that cross rod would be found.
    EXPECT_EQ(all.find("rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod"),
              std::string::npos)
        << "the rear-left cross rod's rows belong to the next piece";
}

/* ---- Checked divisions by parameters ---- */

struct DivisionCase {
    // Also the suffix of the test's name, so it must be unique in the table.
    const char* name;
    model_piece_t piece;
    // Index and value pairs written to z before the run.
    std::vector<std::pair<int, double>> set;
    // Index and value pairs required in z afterwards. They need not cover every quotient: the
    // width fraction case lists three targets for four warnings.
    std::vector<std::pair<int, double>> expect;
    std::vector<const char*> texts; /* each warned exactly once */
};

// A zero divisor does not stop the piece; the IEEE quotient is stored. So 1 / 0.0 gives INFINITY,
// -1 / 0.0 gives -INFINITY and 0.0 / 0.0 gives NaN. The further entries, such as 0.0 in z[6172]
// and -0.0 in z[6168], pin other targets of the same run, sign of zero included.
const DivisionCase kDivisionCases[] = {
    {"TrackerKaccZero", model_init_eval_dependent_parameters_0, {{149, 0.0}},
     {{6173, INFINITY}, {6172, 0.0}},
     {"1 / driverCommands.longitudinalTracker.K_acc"}},
    {"TrackerKbrkZero", model_init_eval_dependent_parameters_0, {{148, 0.0}},
     {{6174, -INFINITY}, {6168, -0.0}},
     {"-1 / driverCommands.longitudinalTracker.K_brk"}},
    {"TrackerTiZero", model_init_eval_dependent_parameters_0, {{151, 0.0}},
     {{6171, INFINITY}, {6167, 0.0}},
     {"driverCommands.longitudinalTracker.K / driverCommands.longitudinalTracker.Ti"}},
    {"TrackerKAndTiZero", model_init_eval_dependent_parameters_0, {{150, 0.0}, {151, 0.0}},
     {{6171, NAN}},
     {"driverCommands.longitudinalTracker.K / driverCommands.longitudinalTracker.Ti"}},
    {"WorldWidthFractionZero", model_init_eval_dependent_parameters_1, {{5928, 0.0}},
     {{7432, INFINITY}, {7594, INFINITY}, {7627, INFINITY}},
     {"0.1458903697986951 / world.defaultWidthFraction",
      "vehicle.chassis.frontSuspension.steering.upperBearing.translation.length / "
      "world.defaultWidthFraction",
      "vehicle.chassis.frontSuspension.steering.rackPinion.bearing.translation.length / "
      "world.defaultWidthFraction",
      "0.4415948369263391 / world.defaultWidthFraction"}},
    {"GearLengthZero", model_init_eval_dependent_parameters_1, {{2239, 0.0}},
     {{7604, INFINITY}},
     {"1 / vehicle.chassis.frontSuspension.steering.rackPinion.gear.length"}},
};

class CheckedDivisions : public ::testing::TestWithParam<DivisionCase> {};

// Sets the divisors to zero, runs one piece, then checks the stored values and that the log holds
// the expected warnings and nothing else.
TEST_P(CheckedDivisions, StoreTheQuotientAndWarnOnceEachWithTheirText) {
    const DivisionCase& c = GetParam();
    Zolmar5Model model;
    for (const auto& s : c.set) model.at(s.first) = s.second;
    // Both counts below must see only the lines of this run.
    model.clear_log();
    // The warning does not turn into a failure: the piece still returns 0.
    EXPECT_EQ(model.run(c.piece), 0);
    for (const auto& e : c.expect) {
        // same() is needed for the NaN quotient and to tell -0.0 from 0.0.
        EXPECT_TRUE(same(model.at(e.first), e.second)) << "z[" << e.first << "] = " << model.at(e.first);
    }
    EXPECT_EQ(model.count("<DivideByZero "), (int)c.texts.size()) << model.text();
    // Together with the count above, this shows that no other kind of message was logged.
    EXPECT_EQ(model.lines().size(), c.texts.size()) << model.text();
    for (const char* text : c.texts) {
        // The quotation marks anchor both ends, so "1 / x" cannot be found inside "-1 / x" or
        // inside a longer expression.
        EXPECT_EQ(model.count(std::string("<value name=\"exp\">\"") + text + "\"</value>"), 1)
            << text << "\n"
            << model.text();
    }
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, CheckedDivisions, ::testing::ValuesIn(kDivisionCases),
                         [](const ::testing::TestParamInfo<DivisionCase>& info) {
                             return std::string(info.param.name);
                         });

/* The operands of the warning, as the log shows them. */
TEST(CheckedDivisions, WarningShowsBothOperands) {
    // The expression keeps its literal as written, while the operands are printed with 14
    // decimals: 0.1458903697986951 appears as 1.45890369798695E-01.
    Zolmar5Model model;
    model.at(5928) = 0.0;
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_1), 0);
    EXPECT_TRUE(model.logged(
        "<DivideByZero category=\"warning\"><value name=\"exp\">\"0.1458903697986951 / "
        "world.defaultWidthFraction\"</value>, <value name=\"val\">\"1.45890369798695E-01, "
        "0.00000000000000E+00\"</value></DivideByZero>"))
        << model.text();
}

}  // namespace
