/* The model's checks at the end of derivative piece 16: one case per
 * reachable slot with its exact message and level, an error reported at
 * every failing evaluation and ending the piece, a warning once per
 * episode and again after recovery; the limiters' input range at
 * initialization. */
#include <gtest/gtest.h>

#include <math.h>

#include <string>
#include <utility>
#include <vector>

#include "summaries_support.h"
#include "qel_try.h"

namespace {

using piece_test::assertions;
using piece_test::prepare;
using piece_test::switch_entry;
using zolmar5_test::Zolmar5Model;

// The tests compare the whole text with EXPECT_EQ, so the leading newline, the indents, the blank
// before the second line break and the missing final newline all count. Eight rows of kSlots share
// it, two joints at each of the four wheels.
const std::string kJointSingularity =
    "\n"
    "        A Quorvel.Mechanics.MultiBody.Joints.UniversalSpherical joint is in the singular configuration of the\n"
    "        universal joint. This typically occurs when the universal joint has been rotated close to 90 degrees. \n"
    "        Try another \"n1_a\" vector or a joint with two spherical joints if possible";
// Unlike the joint text, this one both starts and ends with a newline. The spring and damper rows
// of the four wheels expect it.
const std::string kLineForceDistance =
    "\n"
    "The distance between the origin of frame_a and the origin of frame_b\n"
    "of a line force component became smaller as parameter s_small\n"
    "(= a small number, defined in the \"Advanced\" menu). The distance is\n"
    "set to s_small, although it is smaller, to avoid a division by zero\n"
    "when computing the direction of the line force. Possible reasons\n"
    "for this situation:\n"
    "- At initial time the distance may already be zero: Change the initial\n"
    "  positions of the bodies connected by this element.\n"
    "- Hardware stops are not modeled or are modeled not stiff enough.\n"
    "  Include stops, e.g., stiff springs, or increase the stiffness\n"
    "  if already present.\n"
    "- Another error in your model may lead to unrealistically large forces\n"
    "  and torques that would in reality destroy the stops.\n"
    "- The flange_b connector might be defined by a pre-defined motion,\n"
    "  e.g., with Modelica.Mechanics.Translational.Position and the\n"
    "  predefined flange_b.s is zero or negative.\n";
const std::string kShaftEndsOpposite =
    "Shaft end spin axes point in opposite directions:\n"
    "  flange_a.frame and flange_b.frame have their x-axes\n"
    "  pointing in opposite directions. This is due to the\n"
    "  parameter n defining the spin axis in nearby components.\n"
    "  This can be visualized by removing the shaft and connect\n"
    "  a Quorvel.Mechanics.Rotational3D.Flange, to each shaft end.\n";
const std::string kShaftEndsCoincide =
    "Shaft ends are at the same location:\n"
    " This is due to the mount points of the nearby components, verify that you have specified a proper geometry.\n"
    "  This can be visualized by removing the shaft and connect\n"
    "  a Quorvel.Mechanics.Rotational3D.Flange, to each shaft end.\n";
// Expected when the first stop position is not below the second; equal positions count too, as the
// rows with 0.1 and 0.1 show.
const std::string kBumpStopsEngaged =
    "Invalid bump-stop settings (both bump stops engaged)";
const std::string kBumpStopsOverlap =
    "Invalid bump stop settings (transition regions overlapping)";
// Shared by the four rows that set a cell count to 0.0, which is below any positive number of
// grouped cells.
const std::string kGroupedCells =
    "The number of grouped cells in series, gs, must be less than or equal to the actual number of cells in series, ns.";
// Shared by the four rows with a fractional count such as 2.5 or 100.5, which passes the
// grouped-cells check and then fails this one.
const std::string kWholeCells =
    "The actual number of cells in series, ns, must be an even multiple of the number of grouped cells in series, gs.";
const std::string kTemperatureScope =
    "Temperature outside scope of model!";

// Short forms that keep the table rows readable. The level also decides what a row expects: E
// makes the evaluation return -1, W lets it return 0.
constexpr int E = QEL_ASSERT_ERROR, W = QEL_ASSERT_WARNING;
// The five loss-power checks log this same text, so the message alone can't tell which component
// raised it; tests that care look at the switch and the slot.
const std::string kNegativeLoss = "Negative power loss in component!";

// One failing check: what to write into a prepared model, and the message, level and slot that
// must result. The name becomes part of the test's name, so it must be unique and hold only
// letters and digits.
struct SlotCase {
    const char* name;
    // The slot is the check's index in has_generated_assert_message; the level is E or W.
    int slot, level;
    std::vector<std::pair<int, double>> entries; /* values that make the check fail */
    // Switch entries forced to 0.0 for checks that read a stored switch. This works because the
    // evaluation runs outside an event and so doesn't work the switch out again.
    std::vector<int> switches_off;
    // Copied to atInitial; 1.0 only for the limiter input rows, whose check applies during
    // initialization.
    double at_initial;
    std::string message;
};

// A consistent set in which these checks pass: 3.7 and 3.6 lie between 2.5 and 4.2, the load of 10
// is below the current limit of 100, and below the power limit of 400 / 2.5 = 160. A row can then
// break one rating without tripping an earlier check.
const std::vector<std::pair<int, double>> kCellRatings = {{5359, 4.2}, {5360, 2.5}, {19260, 3.7}, {5337, 3.6},
                                                          {5361, 100.0}, {5363, 400.0}, {12454, 10.0}};
// The changes go after the base values and the test writes the entries in order, so a repeated
// index ends with the changed value: ratings_with({{19260, 4.3}}) writes 3.7 first and then 4.3.
std::vector<std::pair<int, double>> ratings_with(std::vector<std::pair<int, double>> changes) {
    std::vector<std::pair<int, double>> out = kCellRatings;
    out.insert(out.end(), changes.begin(), changes.end());
    return out;
}

// The numbers in the text are the values the two limits rows write, 2.0 and 3.0; change them
// together.
const std::string kLimitsTwoThree = "Limiter: Limits must be consistent. However, uMax (=2) < uMin (=3)";
// The input may pass a limit by 1 %, here 0.1, so -10.2 is outside while -10.1 would be the edge.
// The printed values must match those in the two input rows.
const std::string kInputOutOfRange =
    "Limiter: During initialization the limits have been ignored.\n"
    "However, the result is that the input u is not within the required limits:\n"
    "  u = -10.2, uMin = -10, uMax = 10";

// This table copies the strings and ratings above while it is itself initialized, so they must
// stay defined before it. Several rows sit on a boundary or show a formula. Overlap: 0.75 - 0.25 =
// 0.5 equals (0.5 + 0.5) / 2, and equality fails. NominalPower: 100 / 2.5 = 40 is below the load
// of 50, which is still under the current limit of 100. ResistanceTemperature: (300 - 299) * -2 +
// 1 = -1. The input rows also write 0.0 to 21758 or 21759, without which the range isn't checked.
const SlotCase kSlots[] = {
    {"LimiterOneLimits", 0, E, {{156, 2.0}, {157, 3.0}}, {}, 0.0, kLimitsTwoThree},
    {"LimiterOneInput", 1, E, {{21758, 0.0}, {156, 10.0}, {157, -10.0}, {22055, -10.2}}, {}, 1.0, kInputOutOfRange},
    {"LimiterTwoLimits", 2, E, {{6170, 2.0}, {161, 3.0}}, {}, 0.0, kLimitsTwoThree},
    {"LimiterTwoInput", 3, E, {{21759, 0.0}, {6170, 10.0}, {161, -10.0}, {22054, -10.2}}, {}, 1.0, kInputOutOfRange},
    {"FrontLeftKingPin", 4, E, {{23423, 1e-10}}, {}, 0.0, kJointSingularity},
    {"FrontLeftSteerLink", 5, E, {{23678, 1e-10}}, {}, 0.0, kJointSingularity},
    {"FrontLeftSpring", 6, E, {{23794, 1e-10}}, {}, 0.0, kLineForceDistance},
    {"FrontLeftDamper", 7, E, {{23845, 0.0}}, {}, 0.0, kLineForceDistance},
    {"FrontRightKingPin", 8, E, {{24621, 1e-10}}, {}, 0.0, kJointSingularity},
    {"FrontRightSteerLink", 9, E, {{24870, 1e-10}}, {}, 0.0, kJointSingularity},
    {"FrontRightSpring", 10, E, {{24986, 1e-10}}, {}, 0.0, kLineForceDistance},
    {"FrontRightDamper", 11, E, {{25037, 1e-10}}, {}, 0.0, kLineForceDistance},
    {"ShaftEndsOpposite", 12, E, {{21462, 1.0}, {21463, -1.0}}, {}, 0.0, kShaftEndsOpposite},
    {"ShaftEndsCoincide", 13, E, {{25437, 0.0}, {25438, 0.0}, {25439, 0.0}}, {}, 0.0, kShaftEndsCoincide},
    {"FrontLeftStopsEngaged", 14, E, {{2555, 0.1}, {2557, 0.1}}, {}, 0.0, kBumpStopsEngaged},
    {"FrontLeftStopsOverlap", 15, E, {{2555, 0.25}, {2557, 0.75}, {2558, 0.5}, {2559, 0.5}}, {}, 0.0,
     kBumpStopsOverlap},
    {"FrontRightStopsEngaged", 16, E, {{2564, 0.2}, {2566, 0.1}}, {}, 0.0, kBumpStopsEngaged},
    {"FrontRightStopsOverlap", 17, E, {{2564, 0.25}, {2566, 0.75}, {2567, 0.5}, {2568, 0.5}}, {}, 0.0,
     kBumpStopsOverlap},
    {"RearLeftKingPin", 18, E, {{26705, 1e-10}}, {}, 0.0, kJointSingularity},
    {"RearLeftSteerLink", 19, E, {{26959, 1e-10}}, {}, 0.0, kJointSingularity},
    {"RearLeftSpring", 20, E, {{27075, 1e-10}}, {}, 0.0, kLineForceDistance},
    {"RearLeftDamper", 21, E, {{27126, 1e-10}}, {}, 0.0, kLineForceDistance},
    {"RearRightKingPin", 22, E, {{27907, 1e-10}}, {}, 0.0, kJointSingularity},
    {"RearRightSteerLink", 23, E, {{28151, 1e-10}}, {}, 0.0, kJointSingularity},
    {"RearRightSpring", 24, E, {{28267, 1e-10}}, {}, 0.0, kLineForceDistance},
    {"RearRightDamper", 25, E, {{28318, 1e-10}}, {}, 0.0, kLineForceDistance},
    {"RearLeftStopsEngaged", 26, E, {{4480, 0.1}, {4482, 0.1}}, {}, 0.0, kBumpStopsEngaged},
    {"RearLeftStopsOverlap", 27, E, {{4480, 0.25}, {4482, 0.75}, {4483, 0.5}, {4484, 0.5}}, {}, 0.0,
     kBumpStopsOverlap},
    {"RearRightStopsEngaged", 28, E, {{4489, 0.1}, {4491, 0.1}}, {}, 0.0, kBumpStopsEngaged},
    {"RearRightStopsOverlap", 29, E, {{4489, 0.25}, {4491, 0.75}, {4492, 0.5}, {4493, 0.5}}, {}, 0.0,
     kBumpStopsOverlap},
    {"OcvAboveMaximum", 30, E, ratings_with({{19260, 4.3}}), {}, 0.0,
     "The open circuit voltage (calculated) is larger than the maximum voltage limit (vCellMax)"},
    {"OcvBelowMinimum", 31, E, ratings_with({{19260, 2.4}}), {}, 0.0,
     "The open circuit voltage (calculated) is smaller than the minimum voltage limit (vCellMin)"},
    {"NominalAboveMaximum", 32, E, ratings_with({{5337, 4.3}}), {}, 0.0,
     "The nominal voltage (vNom) is larger than the maximum voltage limit (vCellMax)"},
    {"NominalBelowMinimum", 33, E, ratings_with({{5337, 2.4}}), {}, 0.0,
     "The nominal voltage (vNom) is smaller than the minimum voltage limit (vCellMin)"},
    {"NominalCurrent", 34, E, ratings_with({{12454, 101.0}}), {}, 0.0,
     "The maximum discharge current is exceeded for the specified nominal load. Increase the maximum current "
     "or decrease the nominal load!"},
    {"NominalPower", 35, E, ratings_with({{12454, 50.0}, {5363, 100.0}}), {}, 0.0,
     "The maximum discharge power is exceeded for the nominal load. Increase the maximum power or decrease "
     "the nominal load!"},
    {"CoreCellsGrouped", 38, E, {{21683, 0.0}}, {}, 0.0, kGroupedCells},
    {"CoreCellsWhole", 39, E, {{21683, 100.5}}, {}, 0.0, kWholeCells},
    {"ResistanceTemperature", 44, E, {{9710, 300.0}, {9699, 299.0}, {9700, -2.0}}, {}, 0.0, kTemperatureScope},
    {"ThermalCellsGrouped", 57, E, {{21692, 0.0}}, {}, 0.0, kGroupedCells},
    {"ThermalCellsWhole", 58, E, {{21692, 2.5}}, {}, 0.0, kWholeCells},
    {"ControllerCellsGrouped", 63, E, {{21694, 0.0}}, {}, 0.0, kGroupedCells},
    {"ControllerCellsWhole", 64, E, {{21694, 2.5}}, {}, 0.0, kWholeCells},
    {"PackLoss", 67, W, {}, {47}, 0.0, kNegativeLoss},
    {"PackCellsGrouped", 68, E, {{21564, 0.0}}, {}, 0.0, kGroupedCells},
    {"PackCellsWhole", 69, E, {{21564, 2.5}}, {}, 0.0, kWholeCells},
    {"MotorOneLoss", 74, W, {}, {87}, 0.0, kNegativeLoss},
    {"MotorTwoLoss", 79, W, {}, {115}, 0.0, kNegativeLoss},
    {"MotorThreeLoss", 84, W, {}, {143}, 0.0, kNegativeLoss},
    {"MotorFourLoss", 89, W, {}, {171}, 0.0, kNegativeLoss},
};

// Holds no state of its own; the test body builds a new model for each row, so no slot or switch
// carries over from another row.
class ModelCheck : public ::testing::TestWithParam<SlotCase> {};

/* An error is reported at every failing evaluation, which fails; a warning
 * once, and the evaluation goes on. */
TEST_P(ModelCheck, ReportsItsMessageAtItsLevel) {
    Zolmar5Model model(3);
    prepare(model);
    const SlotCase& c = GetParam();
    // Written after prepare, so that the row's values replace the prepared ones, and in order, so
    // that the last value for a repeated index wins.
    for (const auto& e : c.entries) model.at(e.first) = e.second;
    for (int k : c.switches_off) switch_entry(model, k) = 0.0;
    model.qel()->atInitial = c.at_initial;
    const int expected_result = c.level == E ? -1 : 0;
    EXPECT_EQ(model.run(model_ode_derivatives_16), expected_result);
    // Exactly one message also proves that no other check fails with the row's values. It is an
    // ASSERT because the next lines read element 0.
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].text, c.message);
    EXPECT_EQ(assertions()[0].level, c.level);
    EXPECT_TRUE(model.logged(c.level == E ? "AssertionError" : "AssertionWarning"));
    // The slot is what silences a repeat. A warning sets it to 1; an error leaves it at 0 and is
    // therefore reported again.
    EXPECT_EQ(model.qel()->has_generated_assert_message[c.slot], c.level == E ? 0 : 1);

    // Nothing is reset between the two evaluations, so the second shows the repeat rule: two
    // messages for an error, still one for a warning.
    EXPECT_EQ(model.run(model_ode_derivatives_16), expected_result);
    EXPECT_EQ(assertions().size(), c.level == E ? 2u : 1u);
}

// The row's name replaces the default numeric suffix, so a failing case can be found and filtered
// by name, for example LimiterOneLimits.
INSTANTIATE_TEST_SUITE_P(Zolmar5, ModelCheck, ::testing::ValuesIn(kSlots),
                         [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

// GoogleTest builds a new fixture for each test, so each starts from its own prepared model. A
// test that loops over cases must call prepare again or use a model of its own.
class ModelChecks : public ::testing::Test {
protected:
    void SetUp() override { prepare(model); }
    int run() { return model.run(model_ode_derivatives_16); }
    Zolmar5Model model{3};
};

// The baseline for the other tests: they count messages after changing a few values, which means
// something only if the unchanged model reports none.
TEST_F(ModelChecks, AllPassWithTheModelsParameters) {
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(assertions().empty());
}

/* An error ends the piece: the check after it does not run. */
TEST_F(ModelChecks, AnErrorStopsTheLaterChecks) {
    // With both stops at 0.1 the distance is 0, so the engaged check fails, and the overlap check
    // would fail as well if it were reached.
    model.at(2555) = 0.1;
    model.at(2557) = 0.1;  /* both stops engaged (slot 14) */
    model.at(2558) = 0.5;  /* and overlapping (slot 15) */
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].text, kBumpStopsEngaged);
    // Entry 47 is the switch of the pack loss check, slot 67. Had that check run, it would have
    // logged a warning and set its slot; the second message is the bump-stop error repeated.
    switch_entry(model, 47) = 0.0; /* a warning further on is not reached either */
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(assertions().size(), 2u);
    EXPECT_EQ(model.qel()->has_generated_assert_message[67], 0);
}

/* A negative loss power is warned once per episode: the switch turns only
 * at events, so recovery shows at the next event. */
TEST_F(ModelChecks, ALossPowerWarningReturnsAfterRecovery) {
    model.at(21967) = -5.0;
    // The switch is worked out from the power only at an event. Without this the negative power
    // would go unnoticed and the switch would keep its old value.
    model.qel()->atEvent = 1.0;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(switch_entry(model, 47), 0.0);
    model.qel()->atEvent = 0.0;
    // Between events the switch stays off and the check keeps failing, but the set slot holds the
    // message back.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(run(), 0);
    model.qel()->atEvent = 1.0;
    EXPECT_EQ(run(), 0); /* later events of the same episode */
    // Five evaluations have failed by now, one at the first event, three between events and one at
    // a later event, and they give a single message.
    EXPECT_EQ(assertions().size(), 1u);

    // atEvent is still 1.0, so this evaluation turns the switch on again and the passing check
    // clears the slot, which allows the next warning.
    model.at(21967) = 5.0;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(model.qel()->has_generated_assert_message[67], 0);
    model.at(21967) = -5.0;
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(assertions().size(), 2u);
    EXPECT_EQ(assertions()[1].text, kNegativeLoss);
    EXPECT_EQ(assertions()[1].level, W);
}

/* Each loss-power check turns its switch on its own component's power: at
 * an event with one power negative and the others positive, only that
 * component's switch goes off and only its warning is logged. */
TEST_F(ModelChecks, EachLossPowerCheckReadsItsOwnComponentsPower) {
    // Indices for one component: its power among the model's variables, its switch entry and its
    // message slot.
    struct Loss {
        const char* component;
        int power, sw, slot;
    };
    // The switch and slot numbers are those of the five loss rows in kSlots and must stay in step
    // with them.
    const Loss losses[] = {{"battery pack", 21967, 47, 67}, {"motor 1", 21971, 87, 74},
                           {"motor 2", 21972, 115, 79},     {"motor 3", 21973, 143, 84},
                           {"motor 4", 21974, 171, 89}};
    for (const Loss& negative : losses) {
        SCOPED_TRACE(negative.component);
        // Empties the recorded messages of the pass before; otherwise the count of one below would
        // fail from the second pass on.
        prepare(model);
        for (const Loss& l : losses) model.at(l.power) = l.power == negative.power ? -5.0 : 5.0;
        model.qel()->atEvent = 1.0;
        EXPECT_EQ(run(), 0);
        ASSERT_EQ(assertions().size(), 1u);
        EXPECT_EQ(assertions()[0].text, kNegativeLoss);
        // Since the text is the same for each component, the switches and slots are what show that
        // the right check reacted and the other four did not.
        for (const Loss& l : losses) {
            const bool off = l.power == negative.power;
            EXPECT_EQ(switch_entry(model, l.sw), off ? 0.0 : 1.0) << l.component;
            EXPECT_EQ(model.qel()->has_generated_assert_message[l.slot], off ? 1 : 0) << l.component;
        }
    }
}

/* The transition regions overlap once s2 - s1 <= (w1 + w2) / 2: with the
 * stops 1 apart, widths 0.25 and 1.5 in either order leave a gap, 0.75
 * and 1.5 do not. */
TEST_F(ModelChecks, BumpStopOverlapCountsBothWidths) {
    // Indices of the two stop positions and the two transition widths of one wheel's spring.
    struct Spring {
        const char* name;
        int s1, s2, w1, w2, slot;
    };
    const Spring springs[] = {{"front left", 2555, 2557, 2558, 2559, 15},
                              {"front right", 2564, 2566, 2567, 2568, 17},
                              {"rear left", 4480, 4482, 4483, 4484, 27},
                              {"rear right", 4489, 4491, 4492, 4493, 29}};
    struct Widths {
        double w1, w2;
        bool apart;
    };
    // With a distance of 1, (0.25 + 1.5) / 2 = 0.875 leaves a gap and (0.75 + 1.5) / 2 = 1.125
    // overlaps. Both orders are needed: a check that used the 1.5 twice would wrongly reject a
    // pair that fits, and one that used the smaller width twice would accept a pair that overlaps.
    const Widths widths[] = {{0.25, 1.5, true}, {1.5, 0.25, true}, {0.75, 1.5, false},
                             {1.5, 0.75, false}};
    for (const Spring& s : springs) {
        for (const Widths& w : widths) {
            SCOPED_TRACE(testing::Message() << s.name << ", widths " << w.w1 << " and " << w.w2);
            Zolmar5Model m(3); /* the other springs keep the model's stops */
            prepare(m);
            // Both positions and their difference of exactly 1 are exact in binary. The first lies
            // below the second, so the engaged check passes and the overlap check is reached.
            m.at(s.s1) = 0.25;
            m.at(s.s2) = 1.25;
            m.at(s.w1) = w.w1;
            m.at(s.w2) = w.w2;
            EXPECT_EQ(m.run(model_ode_derivatives_16), w.apart ? 0 : -1);
            if (w.apart) {
                EXPECT_TRUE(assertions().empty());
            } else {
                ASSERT_EQ(assertions().size(), 1u);
                EXPECT_EQ(assertions()[0].text, kBumpStopsOverlap);
            }
        }
    }
}

/* The resistance model's temperature factor (T - Tref) alpha + 1 must
 * reach 1e-15. Near 1e-15 it takes only multiples of 2^-53 (the sum with 1
 * is exact), so the nearest values on either side are 10 and 9 times
 * 2^-53: 1.11e-15 passes, 0.999e-15 fails. */
TEST_F(ModelChecks, TemperatureFactorMustReach1e15) {
    for (int k : {10, 9}) {
        SCOPED_TRACE(k);
        prepare(model);
        // The difference is exactly 1, so the product with the coefficient adds no rounding.
        model.at(9710) = 301.0;
        model.at(9699) = 300.0;
        // Doubles just below 1 are spaced 2^-53 apart, so 1 - k * 2^-53 is exact and the factor
        // comes out as k * 2^-53.
        model.at(9700) = -(1.0 - k * 0x1p-53);
        // Confirms the intended factor before the check is judged; if the arithmetic rounded, the
        // pass or fail below would prove nothing.
        ASSERT_EQ((model.at(9710) - model.at(9699)) * model.at(9700) + 1.0, k * 0x1p-53);
        EXPECT_EQ(run(), k == 10 ? 0 : -1);
        if (k == 10) {
            EXPECT_TRUE(assertions().empty());
        } else {
            ASSERT_EQ(assertions().size(), 1u);
            EXPECT_EQ(assertions()[0].text, kTemperatureScope);
        }
    }
}

/* The limiter's input may lie 1 % beyond its limits. */
TEST_F(ModelChecks, ALimitersInputOnePercentBeyondItsLimitsPasses) {
    model.qel()->atInitial = 1.0;
    // Turns the input range check on for the first limiter, as in its kSlots row; with the model's
    // own setting it would be skipped.
    model.at(21758) = 0.0;
    model.at(156) = 10.0;
    model.at(157) = -10.0;
    // The limit of -10 with 1 % of slack reaches -10.1, so -10.05 passes; likewise 10.09 below
    // stays under 10.1.
    model.at(22055) = -10.05;
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(assertions().empty());
    EXPECT_EQ(switch_entry(model, 0), 1.0);
    EXPECT_EQ(switch_entry(model, 1), 1.0);
    model.at(22055) = 10.09;
    EXPECT_EQ(run(), 0);
    model.at(22055) = -10.2;
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(assertions().size(), 1u);
    // Compares only the last line of the message, found by its start. If that line were absent,
    // rfind would give npos and substr would throw, which also fails the test.
    EXPECT_EQ(assertions()[0].text.substr(assertions()[0].text.rfind("  u = ")), "  u = -10.2, uMin = -10, uMax = 10");
}

/* With the limits applied at initialization (the model's setting), the
 * input range is not checked, not even at initialization. */
TEST_F(ModelChecks, LimitersAppliedAtInitializationCheckNoInputRange) {
    model.qel()->atInitial = 1.0;
    model.at(156) = 10.0;
    model.at(157) = -10.0;
    // Both inputs are far more than 1 % outside limits of 10, and 21758 and 21759 are left alone,
    // so only the model's setting keeps the range checks from failing.
    model.at(22055) = -50.0;
    model.at(22054) = 50.0;
    // Set before the run so that the reads after it can show that both entries were left as they
    // were.
    switch_entry(model, 0) = 0.0;
    switch_entry(model, 4) = 0.0;
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(assertions().empty());
    EXPECT_EQ(switch_entry(model, 0), 0.0);
    EXPECT_EQ(switch_entry(model, 4), 0.0);
}

/* A NaN limit fails the consistency check and is printed. */
TEST_F(ModelChecks, ANotANumberLimitFailsAndIsPrinted) {
    // Comparisons with NaN are false, so the test that the upper limit is at least the lower one
    // fails whatever the other limit is.
    model.at(156) = NAN;
    model.at(157) = -10.0;
    EXPECT_EQ(run(), -1);
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_NE(assertions()[0].text.find("uMax (=nan) < uMin (=-10)"), std::string::npos) << assertions()[0].text;
}

/* Equal limits, ratings on their bounds: the non-strict checks pass. */
TEST_F(ModelChecks, BoundsOfTheNonStrictChecksPass) {
    model.at(156) = 3.0;
    model.at(157) = 3.0;
    // The base ratings come first because the next lines replace three of them; in the other order
    // they would undo the boundary values.
    for (const auto& e : kCellRatings) model.at(e.first) = e.second;
    model.at(19260) = 4.2;   /* OCV at its maximum */
    model.at(12454) = 100.0; /* nominal load at the maximum current */
    // 250 / 2.5 = 100 equals the nominal load, so the load sits exactly on the power limit as well
    // as on the current limit.
    model.at(5363) = 250.0;  /* and at the maximum power */
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(assertions().empty());
}

/* A minimum cell voltage of 0 divides the power by 1e-15, without a
 * division warning. */
TEST_F(ModelChecks, AZeroMinimumCellVoltageDividesByTheFloor) {
    // Dividing by 1e-15 in place of 0 makes the current allowed by the power limit enormous, so
    // the nominal load passes.
    model.at(5360) = 0.0;
    // Keeps both voltages above the new minimum of 0 and at the values used in kCellRatings, so
    // that the voltage checks pass and the power check is reached.
    model.at(19260) = 3.7;
    model.at(5337) = 3.6;
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(model.logged("DivideByZero"));
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
