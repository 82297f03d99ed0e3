/* What each of the pieces 12 to 16 writes, reads and calls: its run of the
 * vector once each in ascending order, no read of an element before it is
 * written, its statements by form, its array descriptors, its checked
 * runtime calls and the compiled functions it calls. */
#include <math.h>

#include <algorithm>

#include "geometry_fixture.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;
using zolmar5_trace::Kind;

TEST_F(GeometryPieces, EachPieceWritesItsRunOnceInAscendingOrderAndReadsOnlyEarlierValues) {
    // Four inputs with indices above the runs of all five pieces, which end at 19975. They are
    // listed one by one because the index test below would refuse them.
    const std::set<int> integer_parameters = {21620, 21723, 21727, 21729};
    for (const PieceRun& p : kPieces) {
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(p.piece, &events), 0) << "piece " << p.number;
        EXPECT_EQ(writes(events), range(p.first, p.last)) << "piece " << p.number;
        EXPECT_TRUE(reads_before_write(events).empty()) << "piece " << p.number;
        // Together with the order check above, this lets a piece depend on earlier values alone:
        // an input at or after p.first would point into the piece's own run or beyond it.
        for (int input : inputs(events)) {
            EXPECT_TRUE(input < p.first || integer_parameters.count(input))
                << "piece " << p.number << " reads z[" << input << "]";
        }
    }
}

TEST_F(GeometryPieces, TheFivePiecesWriteAllTheirParametersInOrder) {
    // One recording spans the five runs, so the checks see a single stream: the runs must join
    // from 15932 to 19975 with no gap or overlap, and a piece that reads an entry written by a
    // later one is caught.
    zolmar5_trace::Recording recording;
    for (const PieceRun& p : kPieces) ASSERT_EQ(model.run(p.piece), 0);
    EXPECT_EQ(writes(recording.events()), range(15932, 19975));
    EXPECT_TRUE(reads_before_write(recording.events()).empty());
}

TEST_F(GeometryPieces, EveryPieceReleasesItsFunctionMemoryMarkOnceAtTheEnd) {
    for (const PieceRun& p : kPieces) {
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(p.piece, &events), 0);
        EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1) << p.number;
        // back() on an empty vector is undefined, so this must stop the test first. The line after
        // it allows for an event without a name: the empty string fails the comparison, where
        // building a string from a null pointer would be undefined too.
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(std::string(events.back().name ? events.back().name : ""),
                  "qel_dynamic_function_free")
            << p.number;
    }
}

/* Elements written per form (for the compiled-function call groups: calls). */
struct FormCounts {
    const char* form;
    // Indexed by piece number minus 12, so n[0] belongs to piece 12 and n[4] to piece 16.
    int n[5];
};
// Several rows tie in with tables further down and have to change with them. Guarded unit vectors
// match kUnitElements, and widths from length match the sizes of the kComponents lists. The call
// totals follow too: piece 12 has 8 checked lengths and 6 unit elements with two roots each, 8 + 2
// * 6 = 20 roots, and its 6 unit elements and 6 widths make 12 divisions.
const FormCounts kFormsByPiece[] = {
    {"copy", {521, 336, 501, 291, 540}},
    {"zero element", {0, 2, 2, 0, 0}},
    {"negation", {6, 0, 0, 0, 0}},
    {"sum", {3, 12, 9, 18, 0}},
    {"difference", {51, 0, 0, 0, 0}},
    {"product", {28, 45, 45, 27, 129}},
    {"half", {7, 15, 15, 0, 0}},
    {"half offsets", {24, 0, 0, 0, 0}},
    {"midpoint", {3, 0, 0, 0, 0}},
    {"offset from midpoint", {9, 0, 0, 0, 0}},
    {"point at one third", {3, 0, 0, 0, 0}},
    {"difference of third points", {3, 0, 0, 0, 0}},
    {"row product", {45, 46, 57, 68, 165}},
    {"row product plus offset", {9, 24, 3, 30, 0}},
    {"negated row product", {0, 0, 0, 0, 13}},
    {"cross-product element", {6, 3, 3, 9, 9}},
    {"constant rotation", {7, 11, 6, 0, 0}},
    {"checked length", {8, 33, 31, 0, 0}},
    {"planar checked length", {0, 0, 0, 0, 60}},
    {"parameter plus checked length", {0, 2, 2, 0, 0}},
    {"guarded unit vector", {6, 20, 24, 21, 9}},
    {"width from length", {6, 9, 5, 13, 1}},
    {"checked quotient", {0, 0, 0, 0, 4}},
    {"box mass", {3, 8, 1, 10, 0}},
    {"box inertia", {15, 9, 10, 27, 30}},
    {"near-zero flag", {0, 6, 0, 0, 0}},
    {"orthogonal vector", {16, 33, 5, 54, 2}},
    {"frame from x and y directions", {2, 5, 9, 0, 0}},
    {"frame from x and z directions", {1, 0, 0, 0, 0}},
    {"axes rotation angles", {0, 0, 1, 0, 1}},
    {"ground path position", {3, 0, 0, 0, 0}},
    {"table abscissa limits", {4, 0, 0, 0, 0}},
    {"singles", {4, 0, 5, 0, 4}},
};

TEST_F(GeometryPieces, StatementsByFormAreTheTabulatedOnes) {
    for (const PieceRun& p : kPieces) {
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(p.piece, &events), 0);
        std::map<std::string, int> expected;
        for (const FormCounts& f : kFormsByPiece) {
            // A zero in the table means that the form must be absent, so it gets no map entry. The
            // maps are compared whole, and a form that the table doesn't list fails as well.
            if (f.n[p.number - 12] != 0) expected[f.form] = f.n[p.number - 12];
        }
        EXPECT_EQ(form_counts(events), expected) << "piece " << p.number;
    }
}

TEST_F(GeometryPieces, ArrayDescriptorsAreLaidOutAtEntryAndEachServesOneArgument) {
    // Columns follow kShapes: vectors of 3, matrices of 3 by 3, vectors of 2. Piece 15 shows how
    // the numbers arise: its 54 compiled calls take two vectors each, hence 108.
    const int kDescriptors[5][3] = {{38, 3, 3}, {76, 5, 0}, {30, 10, 0}, {108, 0, 0}, {6, 1, 0}};
    for (const PieceRun& p : kPieces) {
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(p.piece, &events), 0);
        std::map<std::string, int> expected;
        const char* const kShapes[3] = {"{3}", "{3,3}", "{2}"};
        for (int s = 0; s < 3; ++s) {
            if (kDescriptors[p.number - 12][s] != 0) expected[kShapes[s]] = kDescriptors[p.number - 12][s];
        }
        EXPECT_EQ(descriptor_counts(events, "array descriptor"), expected) << p.number;
        // Uses are held to the same counts as layouts, shape by shape, so a descriptor passed a
        // second time would raise the number.
        EXPECT_EQ(descriptor_counts(events, "array descriptor use"), expected) << p.number;
        /* all laid out before the first statement writes */
        size_t last_layout = 0, first_write = events.size();
        for (size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind == Kind::Call && std::string(events[i].name) == "array descriptor") {
                last_layout = i;
            }
            // events.size() stands for no write seen yet, so later writes leave the first position
            // alone.
            if (events[i].kind == Kind::Write && first_write == events.size()) first_write = i;
        }
        EXPECT_LT(last_layout, first_write) << p.number;
    }
}

TEST_F(GeometryPieces, CheckedAndPlainRuntimeCallsAndCompiledFunctionCalls) {
    /* Inputs that reach every call site but the r_int branches not
     * selected: both near-zero flag groups test their second element, and
     * the resistance is selected by minimum cell voltage. */
    model.at(15131) = 0.05;
    model.at(15903) = 0.05;
    model.at(21620) = 3.0;
    install_limit_tables();
    struct Expected {
        int sqrt, divide, abs, min, max, compiled;
    };
    // Columns are sqrt, divide, abs, min, max and compiled calls. The last one is the sum of the
    // compiled-function rows of kFormsByPiece: for piece 12, 16 orthogonal vectors, 2 + 1 frames,
    // 3 ground path positions and 4 table limits make 26.
    const Expected kCalls[5] = {
        {20, 12, 0, 0, 2, 26},
        {75, 29, 10, 0, 0, 38},
        {82, 34 - 3, 0, 1, 1, 15}, /* the branches of selectors 2 and 4 not taken */
        {42, 34, 0, 0, 0, 54},
        {78, 14, 0, 0, 0, 3},
    };
    for (const PieceRun& p : kPieces) {
        std::vector<Event> events;
        // A new counter per piece starts from zero, and it has to be alive during the run to see
        // the calls.
        Counting counted;
        ASSERT_EQ(model.run_traced(p.piece, &events), 0);
        const Expected& e = kCalls[p.number - 12];
        // The checked calls, which carry a quoted text, are counted from the trace, while abs,
        // min, max and the compiled functions come from the separate counter.
        EXPECT_EQ(count_calls(events, "qel_sqrt_equation"), e.sqrt) << p.number;
        EXPECT_EQ(count_calls(events, "qel_divide_equation"), e.divide) << p.number;
        EXPECT_EQ(counted["qel_abs"], e.abs) << p.number;
        EXPECT_EQ(counted["qel_min"], e.min) << p.number;
        EXPECT_EQ(counted["qel_max"], e.max) << p.number;
        EXPECT_EQ(counted.compiled_calls(), e.compiled) << p.number;
    }
}

TEST_F(GeometryPieces, EachHalfOfAPieceMakesItsOwnCheckedCalls) {
    /* A checked call belongs to the statement that writes next. */
    struct Half {
        int piece, first, last, sqrt, divide;
    };
    // Two rows split one piece's run at an index, and their counts add up to that piece's row in
    // the totals above: for piece 13, 20 + 55 = 75 roots and 6 + 23 = 29 divisions. Pieces 14 and
    // 16 have no rows here.
    const Half kHalves[] = {
        {12, 15932, 16467, 4, 1},  {12, 16468, 16783, 16, 11}, {13, 16784, 17070, 20, 6},
        {13, 17071, 17508, 55, 23}, {15, 18327, 18615, 24, 20}, {15, 18616, 19002, 18, 14},
    };
    std::vector<Event> events[5];
    for (const PieceRun& p : kPieces) ASSERT_EQ(model.run_traced(p.piece, &events[p.number - 12]), 0);
    for (const Half& h : kHalves) {
        int sqrt_calls = 0, divide_calls = 0, pending_sqrt = 0, pending_divide = 0;
        for (const Event& e : events[h.piece - 12]) {
            if (e.kind == Kind::Call && std::string(e.name) == "qel_sqrt_equation") ++pending_sqrt;
            if (e.kind == Kind::Call && std::string(e.name) == "qel_divide_equation") ++pending_divide;
            if (e.kind == Kind::Write) {
                if (e.index >= h.first && e.index <= h.last) {
                    sqrt_calls += pending_sqrt;
                    divide_calls += pending_divide;
                }
                // Cleared after any write, inside the half or not; otherwise calls of the other
                // half would be carried into the first write of this one. Calls after the last
                // write are claimed by no statement and drop out.
                pending_sqrt = pending_divide = 0;
            }
        }
        EXPECT_EQ(sqrt_calls, h.sqrt) << h.first;
        EXPECT_EQ(divide_calls, h.divide) << h.first;
    }
}

TEST_F(GeometryPieces, UnitVectorDivisionsQuoteTheRootTheyDivideBy) {
    /* Every element of a guarded unit vector calls the root twice with the
     * same text and then divides under "name / root". */
    for (const PieceRun& p : kPieces) {
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(p.piece, &events), 0);
        std::vector<std::pair<std::string, std::string>> c = calls(events);
        int checked = 0;
        // Looks for three calls in a row: a root, the same root again, and the division that uses
        // it. Starting at 2 keeps i - 2 in range.
        for (size_t i = 2; i < c.size(); ++i) {
            if (c[i].first != "qel_divide_equation" || c[i - 1].first != "qel_sqrt_equation" ||
                c[i - 2].first != "qel_sqrt_equation" || c[i - 1].second != c[i - 2].second) {
                // Divisions of another form, such as the widths, aren't preceded by two equal
                // roots and drop out here.
                continue;
            }
            const std::string& root = c[i - 1].second;
            const std::string& division = c[i].second;
            // The 3 is the length of the separator " / ". The assertion comes first because sizes
            // are unsigned: with a shorter text the subtractions below would wrap to a huge
            // position and substr would throw.
            ASSERT_GT(division.size(), root.size() + 3);
            EXPECT_EQ(division.substr(division.size() - root.size() - 3), " / " + root);
            // For "a / sqrt(a * a + b * b + c * c)" the root is the text from "sqrt" on and the
            // name is "a". Its square must occur in the root, which shows that the element divided
            // is one of the vector's own components.
            const std::string name = division.substr(0, division.size() - root.size() - 3);
            EXPECT_NE(root.find(name + " * " + name), std::string::npos) << division;
            ++checked;
        }
        const int kUnitElements[5] = {6, 20, 24, 21, 9};
        // Without this count the test would pass even if no group of three calls matched.
        EXPECT_EQ(checked, kUnitElements[p.number - 12]) << p.number;
    }
}

TEST_F(GeometryPieces, WidthsDivideTheNamedLengthsInOrder) {
#define FLU "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints"
#define FR "vehicle.chassis.frontSuspension.rightLinkage"
#define RLU "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints"
#define RR "vehicle.chassis.rearSuspension.rightLinkage"
// #n turns the argument into a string, so MOTOR(2) starts with "vehicle.powertrain.motor" "2", and
// the neighbouring literals join to one name.
#define MOTOR(n) "vehicle.powertrain.motor" #n ".multibody3D.bearingMount.translation"
#define COLUMN "vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn"
    // The outer index is the piece number minus 12, and the inner order is that of the calls, as
    // the lists are compared as sequences. A list can mix several linkages, and a linkage can be
    // spread over two lists, because a piece's run doesn't end where a component does.
    const std::vector<std::vector<std::string>> kComponents = {
        {RR ".upright.hub.fixedOffset", "vehicle.chassis.motion.toSummary", FLU ".upperArm.toLink1",
         FLU ".upperArm.toLink2", FLU ".upperArm.toCrossRod", FLU ".upperArm.toFrameB"},
        {FR ".lowerArm.toCrossRod", FR ".lowerArm.toFrameB", FR ".lowerArm.toLink2",
         RLU ".upperArm.toLink1", RLU ".upperArm.toLink2", RLU ".upperArm.toCrossRod",
         RLU ".upperArm.toFrameB", RR ".lowerArm.toCrossRod", RR ".lowerArm.toFrameB"},
        {RR ".lowerArm.toLink2", MOTOR(1), MOTOR(2), MOTOR(3), MOTOR(4)},
        {FR ".steerAndUpperJoints.upperArm.toLink1", FR ".steerAndUpperJoints.upperArm.toLink2",
         FR ".steerAndUpperJoints.upperArm.toCrossRod", FR ".steerAndUpperJoints.upperArm.toFrameB",
         COLUMN ".mountA.translation", COLUMN ".mountB.translation",
         "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link1.toFrameB",
         "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.link1.toFrameB",
         RR ".steerAndUpperJoints.upperArm.toLink1", RR ".steerAndUpperJoints.upperArm.toLink2",
         RR ".steerAndUpperJoints.upperArm.toCrossRod", RR ".steerAndUpperJoints.upperArm.toFrameB",
         "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link1.toFrameB"},
        {"vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.toFrameB"},
    };
    // Makes the divisor of the width quotients zero. That turns each of them into a logged event,
    // so the log can be checked against the list of names.
    model.at(5928) = 0.0; /* world.defaultWidthFraction */
    for (const PieceRun& p : kPieces) {
        std::vector<Event> events;
        // Emptied per piece, since the count below is for one piece and the earlier ones have
        // logged their own divisions.
        model.clear_log();
        ASSERT_EQ(model.run_traced(p.piece, &events), 0);
        std::vector<std::string> widths;
        for (const std::string& t : texts_of(events, "qel_divide_equation")) {
            const std::string suffix = ".length / world.defaultWidthFraction";
            // The length test comes first so that the unsigned difference can't wrap. Cutting the
            // suffix leaves the component name: "X.length / world.defaultWidthFraction" yields
            // "X".
            if (t.size() > suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0) {
                widths.push_back(t.substr(0, t.size() - suffix.size()));
            }
        }
        EXPECT_EQ(widths, kComponents[p.number - 12]) << p.number;
        /* each logs its division by zero and the run goes on */
        EXPECT_EQ(model.count("DivideByZero"), (int)kComponents[p.number - 12].size()) << p.number;
    }
    // Infinity rather than NaN shows that the length above the zero divisor was not zero itself.
    // Entry 16064 lies in the run of piece 12, and 19003 opens that of piece 16.
    EXPECT_TRUE(isinf(model.at(16064)));
    EXPECT_TRUE(isinf(model.at(19003)));
}

/* Texts that the model quotes in full. */
struct QuotedText {
    int piece;
    // Name of the checked call that must receive the text, spelled as the trace records it.
    const char* function;
    const char* text;
};
// The texts are matched character by character. Squares appear as products in the vector roots but
// as ^ 2 in the contact point root of piece 16, and a numerator that is a difference keeps its
// parentheses. The numbers in the temp_ names are part of the text, so renumbering those variables
// breaks a match.
const QuotedText kQuotedTexts[] = {
    {12, "qel_sqrt_equation",
     "sqrt(vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.r[1] * "
     "vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.r[1] + "
     "vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.r[2] * "
     "vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.r[2] + "
     "vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.r[3] * "
     "vehicle.chassis.rearSuspension.rightLinkage.lowerArm.link2.r[3])"},
    {12, "qel_sqrt_equation",
     "sqrt(vehicle.powertrain.motor1.multibody3D.bearingMount.translation.r[1] * "
     "vehicle.powertrain.motor1.multibody3D.bearingMount.translation.r[1] + "
     "vehicle.powertrain.motor1.multibody3D.bearingMount.translation.r[2] * "
     "vehicle.powertrain.motor1.multibody3D.bearingMount.translation.r[2] + "
     "vehicle.powertrain.motor1.multibody3D.bearingMount.translation.r[3] * "
     "vehicle.powertrain.motor1.multibody3D.bearingMount.translation.r[3])"},
    {12, "qel_divide_equation",
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.revolute_axis[2] / "
     "sqrt(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.revolute_axis[1] * "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.revolute_axis[1] + "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.revolute_axis[2] * "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.revolute_axis[2] + "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.revolute_axis[3] * "
     "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.revolute_axis[3])"},
    {12, "qel_divide_equation",
     "temp_00034910 / sqrt(temp_00034908 * temp_00034908 + temp_00034909 * temp_00034909 + "
     "temp_00034910 * temp_00034910)"},
    {13, "qel_sqrt_equation",
     "sqrt(vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.r[1] * "
     "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.r[1] + "
     "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.r[2] * "
     "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.r[2] + "
     "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.r[3] * "
     "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.r[3])"},
    {13, "qel_sqrt_equation",
     "sqrt(temp_00039587 * temp_00039587 + temp_00039588 * temp_00039588 + temp_00039589 * "
     "temp_00039589)"},
    {13, "qel_sqrt_equation",
     "sqrt(vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.toJointCenter.r[1] * "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.toJointCenter.r[1] + "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.toJointCenter.r[2] * "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.toJointCenter.r[2] + "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.toJointCenter.r[3] * "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.toJointCenter.r[3])"},
    {13, "qel_divide_equation",
     "temp_00044286 / sqrt(temp_00044286 * temp_00044286 + temp_00044287 * temp_00044287 + "
     "temp_00044288 * temp_00044288)"},
    {13, "qel_sqrt_equation",
     "sqrt(temp_00044334 * temp_00044334 + temp_00044335 * temp_00044335 + temp_00044336 * "
     "temp_00044336)"},
    {13, "qel_sqrt_equation",
     "sqrt(temp_00020598 * temp_00020598 + temp_00020599 * temp_00020599 + temp_00020600 * "
     "temp_00020600)"},
    {13, "qel_divide_equation",
     "temp_00049809 / sqrt(temp_00049808 * temp_00049808 + temp_00049809 * temp_00049809)"},
    {13, "qel_divide_equation",
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.n[1] / "
     "sqrt(vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.n[1] * "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.n[1] + "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.n[2] * "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.n[2] + "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.n[3] * "
     "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion.n[3])"},
    {14, "qel_sqrt_equation",
     "sqrt(temp_00054474 * temp_00054474 + temp_00054475 * temp_00054475 + temp_00054476 * "
     "temp_00054476)"},
    {14, "qel_sqrt_equation",
     "sqrt(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.toJointCenter.r[1] * "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.toJointCenter.r[1] + "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.toJointCenter.r[2] * "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.toJointCenter.r[2] + "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.toJointCenter.r[3] * "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.toJointCenter.r[3])"},
    {14, "qel_sqrt_equation",
     "sqrt(temp_00058317 * temp_00058317 + temp_00058318 * temp_00058318 + temp_00058319 * "
     "temp_00058319)"},
    {14, "qel_divide_equation",
     "temp_00058338 / sqrt(temp_00058338 * temp_00058338 + temp_00058339 * temp_00058339 + "
     "temp_00058340 * temp_00058340)"},
    {14, "qel_sqrt_equation",
     "sqrt(temp_00058386 * temp_00058386 + temp_00058387 * temp_00058387 + temp_00058388 * "
     "temp_00058388)"},
    {14, "qel_divide_equation",
     "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion.n[1] / "
     "sqrt(vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion.n[1] * "
     "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion.n[1] + "
     "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion.n[2] * "
     "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion.n[2] + "
     "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion.n[3] * "
     "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion.n[3])"},
    {14, "qel_sqrt_equation",
     "sqrt(temp_00002163 * temp_00002163 + temp_00002164 * temp_00002164 + temp_00002165 * "
     "temp_00002165)"},
    {14, "qel_divide_equation",
     "temp_00030197 / sqrt(temp_00030195 * temp_00030195 + temp_00030196 * temp_00030196 + "
     "temp_00030197 * temp_00030197)"},
    {15, "qel_divide_equation",
     "temp_00045095 / sqrt(temp_00045095 * temp_00045095 + temp_00045096 * temp_00045096 + "
     "temp_00045097 * temp_00045097)"},
    {15, "qel_divide_equation",
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.revolute_axis[1] / "
     "sqrt(vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.revolute_axis[1] * "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.revolute_axis[1] + "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.revolute_axis[2] * "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.revolute_axis[2] + "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.revolute_axis[3] * "
     "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.revolute_axis[3])"},
    {16, "qel_sqrt_equation",
     "sqrt(vehicle.chassis.wheel_1.contact.resultingContactPoint.geometric.compressionProfile.r0_C_grid[3,1,1] ^ 2 + "
     "vehicle.chassis.wheel_1.contact.resultingContactPoint.geometric.compressionProfile.r0_C_grid[1,1,1] ^ 2)"},
    {16, "qel_divide_equation",
     "temp_00036678 / sqrt(temp_00036678 * temp_00036678 + temp_00036679 * temp_00036679 + "
     "temp_00036680 * temp_00036680)"},
    {16, "qel_divide_equation",
     "temp_00051566 / sqrt(temp_00051565 * temp_00051565 + temp_00051566 * temp_00051566 + "
     "temp_00051567 * temp_00051567)"},
    {16, "qel_divide_equation",
     "vehicle.powertrain.batteryPack.core.impedance.k_R * vehicle.powertrain.batteryPack.core.r_int * "
     "vehicle.powertrain.batteryPack.core.impedance.ngs / "
     "vehicle.powertrain.batteryPack.core.impedance.ngp"},
    {16, "qel_divide_equation",
     "(vehicle.chassis.motion.initialization.eG_0_x_p[1] - "
     "vehicle.chassis.motion.initialization.eG_0_x_n[1]) / vehicle.chassis.motion.initialization.ds1"},
};

TEST_F(GeometryPieces, QuotedTextsArePassedToTheirCheckedCalls) {
    std::vector<Event> events[5];
    // All five pieces run once, in order, before any lookup, so the table may list its texts in
    // any order without further runs.
    for (const PieceRun& p : kPieces) ASSERT_EQ(model.run_traced(p.piece, &events[p.number - 12]), 0);
    for (const QuotedText& q : kQuotedTexts) {
        const std::vector<std::string> texts = texts_of(events[q.piece - 12], q.function);
        // A text has to occur at least once as a whole. How often it is quoted is not checked
        // here, as the same root can serve several elements.
        EXPECT_NE(std::find(texts.begin(), texts.end(), q.text), texts.end())
            << "piece " << q.piece << ": " << q.text;
    }
}

}  // namespace
}  // namespace zolmar5_test
