/* Initialization piece 13: its write set and calls, the grouping of the
 * upper arm's link frames, and its error-level checks (bump stops,
 * universal joints, line-force distances) with their latches. */
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "expected_writes.h"
#include "init_fixture.h"

namespace {

using zolmar5_test::Zolmar5Model;

// Exercises one initialization piece by preparing the instance, changing a few inputs and running
// it either traced, under a try point, or with no try point open. Traced runs give the order of
// writes and the texts of checked operations; the other runs are judged by the return value, the
// reported assertions, the log and the latches. Under a try point the first failed check throws,
// giving -1 and leaving later entries unwritten. With none open the report returns and the piece
// goes on to 0. Assertions and latches live in shared records and in the instance, so loops call
// prepare again before each case.
const double kNaN = nan("");

// The two texts are compared byte for byte, and they differ in spelling: "bump-stop" with a hyphen
// here, "bump stop" without one below.
const char* const kBothEngaged = "Invalid bump-stop settings (both bump stops engaged)";
const char* const kOverlapping = "Invalid bump stop settings (transition regions overlapping)";

class Piece13 : public ::testing::Test {
protected:
    Piece13() : m(3) { init_test::prepare(m); }
    Zolmar5Model m;
};

// Order matters as much as the set: an entry read before the piece has written it would carry
// whatever an earlier evaluation left there. The size is checked apart from the list, so a missing
// or extra write shows up as a plain number.
TEST_F(Piece13, WritesEachOfItsEntriesOnceInOrderReadingNoneBeforeAndReturnsZero) {
    std::vector<zolmar5_trace::Event> events;
    EXPECT_EQ(m.run_traced(model_ode_initialize_13, &events), 0);
    const std::vector<int> written = zolmar5_test::writes(events);
    EXPECT_EQ(written.size(), 964u);
    EXPECT_EQ(written, init_test::piece13_writes());
    EXPECT_TRUE(zolmar5_test::reads_before_write(events).empty());
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch"), 0);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_solve_block_residual"), 0);
    EXPECT_TRUE(init_test::assertions().empty());
    // Latches 14 to 29 cover the piece's sixteen checks: 14 to 17 for the front springs, 18 to 25
    // for joints and line forces, 26 to 29 for the rear springs. Each spring takes two, engaged
    // stops first and overlapping regions second.
    for (int k = 14; k <= 29; ++k) {
        EXPECT_EQ(init_test::latch(m, k), 0) << k;
    }
}

TEST_F(Piece13, MakesItsCheckedOperationsAndFunctionCalls) {
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(m.run_traced(model_ode_initialize_13, &events), 0);
    // The 40 divisions, 8 roots and 5 arctangents add up to the 53 texts that the next test
    // expects. Four rear joints take 1 arctangent and 4 divisions each, four line forces take 2
    // roots and 6 divisions each, and the front slip angle adds the fifth arctangent.
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_divide_equation"), 40);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_sqrt_equation"), 8);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_atan2_equation"), 5);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_dynamic_function_free"), 1);
    EXPECT_EQ(init_test::plain_math().abs, 1);
    EXPECT_EQ(init_test::plain_math().max, 1);
    EXPECT_EQ(init_test::count_compiled("axesRotationsAngles"), 2);
    EXPECT_EQ(init_test::count_compiled("maxWithoutEvent"), 8);
    /* Both orientation-angle calls get the axis sequence 3, 1, 2 as reals
     * and the guess of their side. */
    std::vector<double> guesses;
    // The orientation's matrix and vector fill array places 0 and 1, so the axis sequence is at
    // place 2. Comparing the guesses as a list also fixes the order of the calls, entry 2580
    // before 2581.
    for (const init_test::CompiledCall& c : init_test::compiled_calls()) {
        if (c.function != "axesRotationsAngles") continue;
        EXPECT_EQ(c.dims, (std::vector<std::vector<int>>{{3, 3}, {3}, {3}, {3}}));
        EXPECT_EQ(c.arrays[2], (std::vector<double>{3.0, 1.0, 2.0}));
        guesses.push_back(c.scalars[0]);
    }
    EXPECT_EQ(guesses, (std::vector<double>{m.at(2580), m.at(2581)}));
}

/* The checked operations' texts in the order of the calls: the front slip
 * angle, then per rear joint the angle, the tangent twice, its derivative
 * factor and the rate; the line forces' length, direction and visual
 * line. */
TEST_F(Piece13, ChecksItsOperationsWithTheModelsTexts) {
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(m.run_traced(model_ode_initialize_13, &events), 0);
    std::vector<std::pair<std::string, std::string>> calls;
    for (const auto& c : zolmar5_test::calls(events)) {
        // The memory release is recorded among the calls but is no checked operation; left in, it
        // would spoil the count of 53.
        if (c.first != "qel_dynamic_function_free") calls.push_back(c);
    }
    ASSERT_EQ(calls.size(), 53u);
    const std::string kp = "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.";
    EXPECT_EQ(calls[0].second,
              "atan2(vehicle.chassis.frontSuspension.slipAngle.slipAngle.vy, "
              "vehicle.chassis.frontSuspension.slipAngle.slipAngle.vx)");
    EXPECT_EQ(calls[1], std::make_pair(std::string("qel_atan2_equation"),
                                       "atan2(" + kp + "sin_phi, " + kp + "cos_phi)"));
    // The parentheses belong to the text: the quotient is pasted whole into the derivative factor
    // and the rate, where it is squared.
    const std::string tangent = "(" + kp + "sin_phi / " + kp + "cos_phi)";
    EXPECT_EQ(calls[2].second, tangent);
    EXPECT_EQ(calls[3].second, tangent);
    EXPECT_EQ(calls[4].second, "-1 / (1 + " + tangent + " ^ 2)");
    EXPECT_EQ(calls[5].second, "-1 / (1 + " + tangent + " ^ 2) * (" + kp + "der_sin_phi * " + kp + "cos_phi - " +
                                   kp + "sin_phi * " + kp + "der_cos_phi) / " + kp + "cos_phi ^ 2");
    // The expected texts are assembled from shared parts, so fixed lengths catch a slip in a part
    // such as kp. For the arctangent, kp has 78 characters and each operand 85, giving 6 + 85 + 2
    // + 85 + 1 = 179.
    const size_t lengths[] = {179, 175, 175, 190, 644};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(calls[1 + k].second.size(), lengths[k]) << k;
    }
    EXPECT_EQ(calls[6].second, "atan2(vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion."
                               "sin_phi, vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink."
                               "motion.cos_phi)");
    const std::string spring = "vehicle.chassis.rearSuspension.leftLinkage.spring.";
    // Each component enters as the negated relative position times itself, not as a power, so the
    // text repeats the same parenthesized term on both sides of the product.
    std::string length = "sqrt(";
    for (int i = 1; i <= 3; ++i) {
        const std::string r = "(- " + spring + "lineForce.r_rel_0[" + std::to_string(i) + "])";
        length += (i > 1 ? " + " : "") + r + " * " + r;
    }
    EXPECT_EQ(calls[11], std::make_pair(std::string("qel_sqrt_equation"), length + ")"));
    EXPECT_EQ(calls[13].second, "(- " + spring + "lineForce.r_rel_0[2]) / " + spring + "vis.length");
    // Index 18 closes the first line force's group of eight, which starts at 11: length, three
    // direction components, visual length, three visual components.
    EXPECT_EQ(calls[18].second, spring + "vis.r_rel_a[3] / " + spring + "vis.s");
    /* The right linkage's texts name it; the last is its damper's. */
    EXPECT_EQ(calls[52].second,
              "vehicle.chassis.rearSuspension.rightLinkage.damper.vis.r_rel_a[3] / "
              "vehicle.chassis.rearSuspension.rightLinkage.damper.vis.s");
}

/* The upper arm's link frames add in the model's grouping; on these
 * operands any other grouping rounds to another double. Rear-left link2:
 * attachment point z[26569] (point rule), body frame entry (1,1) z[26557]
 * (rotation rule), body rate component 1 z[26566] (rate rule). */
TEST_F(Piece13, UpperArmLinkFramesAddInTheModelsGrouping) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, double>> inputs;
        int output;
        double expected;
    };
    // Doubles near 1e16 are 2 apart, so 1 + 1e16 rounds back to 1e16. The point expects 2 because
    // 1e16 and -1e16 cancel before the first product joins them; summing the three products from
    // the left would give 0, and the point 1. The rotation expects 0 because there the 1 is
    // absorbed by 1e16 before -1e16 arrives.
    const Case cases[] = {
        {"point", {{26444, 1}, {26447, 1}, {26450, 1}, {15690, 1}, {15691, 1e16}, {15692, -1e16}, {26441, 1}},
         26569, 2.0},
        {"rotation", {{8073, 1}, {8074, 1}, {8075, 1}, {26444, 1}, {26447, 1e16}, {26450, -1e16}}, 26557, 0.0},
        {"angular velocity",
         {{8073, 1}, {8074, 1}, {8075, 1}, {26587, 1e16}, {26588, 1}, {26589, -1e16}, {3160, 1}},
         26566,
         0.0},
    };
    for (const Case& c : cases) {
        init_test::prepare(m);
        for (const auto& in : c.inputs) m.at(in.first) = in.second;
        ASSERT_EQ(init_test::run(m, model_ode_initialize_13), 0) << c.name;
        EXPECT_EQ(m.at(c.output), c.expected) << c.name;
    }
}

/* The bump-stop checks of one spring: positions p1, p2 and widths w1, w2
 * at z[first .. first+4] skipping the stiffness entry between them. */
TEST_F(Piece13, BumpStopChecksRejectEngagedStopsAndOverlappingRegions) {
    struct Case {
        const char* name;
        double p1, p2, w1, w2;
        const char* report; /* nullptr: both checks pass */
    };
    // The first check needs p2 strictly above p1, so equal positions fail, while a gap of 1e-12 is
    // enough when the widths are zero. At distance 1, widths of 0.5 pass and widths of 1.0 fail.
    // NaN makes a comparison false and so fails the check it enters: a NaN position stops at the
    // first check, a NaN width only at the second.
    const Case cases[] = {
        {"apart", 0.0, 1.0, 0.5, 0.5, nullptr},
        {"equal positions", 0.5, 0.5, 0.0, 0.0, kBothEngaged},
        {"reversed positions", 0.6, 0.5, 0.0, 0.0, kBothEngaged},
        {"touching regions", 0.0, 1.0, 1.0, 1.0, kOverlapping},
        {"zero widths", 0.0, 1e-12, 0.0, 0.0, nullptr},
        {"negative widths", 0.0, 0.1, -1.0, 0.5, nullptr},
        {"negative widths, too close", 0.0, -0.1, -1.0, 0.5, kBothEngaged},
        {"NaN position", kNaN, 1.0, 0.1, 0.1, kBothEngaged},
        {"NaN width", 0.0, 1.0, kNaN, 0.1, kOverlapping},
    };
    // The latch is that of the engaged-stops check; the overlap check of the same spring uses the
    // next one.
    struct Spring {
        int p1, p2, w1, w2, latch;
    };
    const Spring springs[] = {
        {2555, 2557, 2558, 2559, 14},
        {2564, 2566, 2567, 2568, 16},
        {4480, 4482, 4483, 4484, 26},
        {4489, 4491, 4492, 4493, 28},
    };
    /* The model's own settings, valid, put back before each case. */
    std::vector<double> settings;
    // Saves sixteen values in the order spring, then p1, p2, w1, w2. The restoring loop below
    // counts through them with n, so both loops must keep this order.
    for (const Spring& s : springs) {
        for (int k : {s.p1, s.p2, s.w1, s.w2}) settings.push_back(m.at(k));
    }
    for (const Spring& s : springs) {
        for (const Case& c : cases) {
            init_test::prepare(m);
            size_t n = 0;
            // All four springs are restored, not just the one under test: a bad setting left on
            // another spring could raise its own report and end the run first.
            for (const Spring& t : springs) {
                for (int k : {t.p1, t.p2, t.w1, t.w2}) m.at(k) = settings[n++];
            }
            m.at(s.p1) = c.p1;
            m.at(s.p2) = c.p2;
            m.at(s.w1) = c.w1;
            m.at(s.w2) = c.w2;
            const int result = init_test::run(m, model_ode_initialize_13);
            const std::string where = std::string(c.name) + " at latch " + std::to_string(s.latch);
            if (c.report == nullptr) {
                EXPECT_EQ(result, 0) << where;
                EXPECT_TRUE(init_test::assertions().empty()) << where;
            } else {
                EXPECT_EQ(result, -1) << where;
                // Exactly one report is expected even where both conditions are broken, as with
                // equal positions, because the throw at the first check keeps the second from
                // running.
                ASSERT_EQ(init_test::assertions().size(), 1u) << where;
                EXPECT_EQ(init_test::assertions()[0].text, c.report) << where;
                EXPECT_EQ(init_test::assertions()[0].level, 0) << where;
                EXPECT_EQ(m.count("AssertionError"), 1) << where;
                EXPECT_TRUE(m.logged(c.report)) << where;
            }
        }
    }
}

/* The universal joints' and the line forces' checks: the quantity must
 * exceed 1e-10 strictly. */
TEST_F(Piece13, JointAndLineForceChecksNeedMoreThanTheSmallLength) {
    // The message length tells the two kinds of check apart: 304 characters for a universal joint,
    // 930 for a line force. The wording itself is compared in the next test.
    struct Site {
        int latch, entry;
        size_t length; /* of the message */
    };
    const Site sites[] = {
        {18, 26705, 304}, {19, 26959, 304}, {20, 27075, 930}, {21, 27126, 930},
        {22, 27907, 304}, {23, 28151, 304}, {24, 28267, 930}, {25, 28318, 930},
    };
    struct Case {
        double value;
        bool fails;
    };
    // The first two values straddle the limit: 1e-10 itself must fail and a value about 2e-26
    // larger must pass, so a comparison with "at least" would be caught. The -1.0 case shows that
    // the sign counts and no magnitude is taken.
    const Case cases[] = {{1e-10, true}, {1.0000000000000002e-10, false}, {kNaN, true}, {-1.0, true}, {0.3, false}};
    for (const Site& s : sites) {
        for (const Case& c : cases) {
            init_test::prepare(m);
            m.at(s.entry) = c.value;
            const int result = init_test::run(m, model_ode_initialize_13);
            // std::to_string prints six decimals, so both values around the limit appear as
            // 0.000000 in a failure message; the expected result tells them apart.
            const std::string where = "latch " + std::to_string(s.latch) + " value " + std::to_string(c.value);
            if (!c.fails) {
                EXPECT_EQ(result, 0) << where;
                EXPECT_TRUE(init_test::assertions().empty()) << where;
                continue;
            }
            EXPECT_EQ(result, -1) << where;
            ASSERT_EQ(init_test::assertions().size(), 1u) << where;
            EXPECT_EQ(init_test::assertions()[0].text.size(), s.length) << where;
            // The latch is set only after the report has come back. Here the report throws, so the
            // latch stays clear and a later run would report again.
            EXPECT_EQ(init_test::latch(m, s.latch), 0) << where;
        }
    }
}

TEST_F(Piece13, JointAndLineForceMessagesAreTheModelsTexts) {
    m.at(26705) = 0.0;
    ASSERT_EQ(init_test::run(m, model_ode_initialize_13), -1);
    ASSERT_EQ(init_test::assertions().size(), 1u);
    EXPECT_EQ(init_test::assertions()[0].text,
              "\n        A Quorvel.Mechanics.MultiBody.Joints.UniversalSpherical joint is in the singular "
              "configuration of the\n        universal joint. This typically occurs when the universal joint "
              "has been rotated close to 90 degrees. \n        Try another \"n1_a\" vector or a joint with two "
              "spherical joints if possible");
    // Gives entry 26705 a valid value again; left at zero, its joint check would throw before the
    // line force check is reached.
    init_test::prepare(m);
    m.at(28318) = 0.0;
    ASSERT_EQ(init_test::run(m, model_ode_initialize_13), -1);
    ASSERT_EQ(init_test::assertions().size(), 1u);
    const std::string& text = init_test::assertions()[0].text;
    EXPECT_EQ(text.size(), 930u);
    EXPECT_EQ(text.substr(0, 70), "\nThe distance between the origin of frame_a and the origin of frame_b\n");
    EXPECT_EQ(text.substr(text.size() - 45), "  predefined flange_b.s is zero or negative.\n");
    EXPECT_NE(text.find("(= a small number, defined in the \"Advanced\" menu). The distance is\n"), std::string::npos);
}

// Equal positions break the first check of the first front spring. The seven entries listed are
// thus all that the piece writes ahead of that check, and moving a write across it changes this
// list.
TEST_F(Piece13, AFailedFrontBumpStopCheckLeavesOnlyTheFirstSevenEntriesWritten) {
    m.at(2557) = m.at(2555);
    std::vector<zolmar5_trace::Event> events;
    EXPECT_EQ(m.run_traced(model_ode_initialize_13, &events), -1);
    EXPECT_EQ(zolmar5_test::writes(events), (std::vector<int>{25893, 25894, 25895, 25896, 25797, 25798, 25799}));
    EXPECT_EQ(m.count(kBothEngaged), 1);
    EXPECT_EQ(init_test::latch(m, 14), 0);
}

TEST_F(Piece13, AFailedRearBumpStopCheckStopsBeforeTheRearClosingQuantities) {
    // A second width of 100 breaks only the overlap condition of the first rear spring. The last
    // 11 of the 964 entries come after the rear checks, so 953 must have been written, in the
    // usual order.
    m.at(4484) = 100.0;
    std::vector<zolmar5_trace::Event> events;
    EXPECT_EQ(m.run_traced(model_ode_initialize_13, &events), -1);
    const std::vector<int> all = init_test::piece13_writes();
    EXPECT_EQ(zolmar5_test::writes(events), std::vector<int>(all.begin(), all.end() - 11));
    EXPECT_EQ(m.count(kOverlapping), 1);
}

/* Without a try point a failed check comes back: the latch is set, the
 * piece runs to its end, a second failure is not reported again, and a
 * holding condition clears the latch. */
TEST_F(Piece13, LatchReportsAFailureOnceUntilTheConditionHoldsAgain) {
    qel_t* qel = m.qel();
    // Clears the records before each run so that the counts below belong to that run alone, while
    // the latches carry over, which is what this test relies on. The start value -2 is neither of
    // the piece's results, so it would show that the piece never ran.
    auto run_without_try_point = [&] {
        init_test::clear_records(m);
        int result = -2;
        init_test::without_try_point(m, [&] { result = model_ode_initialize_13(qel); });
        return result;
    };
    // Equal positions break both conditions of the spring. With no throw the overlap check runs
    // too, which is why latches 26 and 27 both end up set.
    m.at(4482) = m.at(4480);
    EXPECT_EQ(run_without_try_point(), 0);
    EXPECT_EQ(m.count(kBothEngaged), 1);
    EXPECT_TRUE(m.logged("Could not throw an exception from Assert call"));
    EXPECT_EQ(init_test::latch(m, 26), 1);
    /* Both checks of the spring failed; the rear closing quantities ran. */
    EXPECT_EQ(init_test::latch(m, 27), 1);

    // Nothing has changed since the last run, so the conditions still fail, but the set latches
    // hold back both reports.
    EXPECT_EQ(run_without_try_point(), 0);
    EXPECT_EQ(m.count("AssertionError"), 0);

    m.at(4482) = m.at(4480) + 1.0;
    EXPECT_EQ(run_without_try_point(), 0);
    EXPECT_EQ(init_test::latch(m, 26), 0);
    EXPECT_EQ(init_test::latch(m, 27), 0);

    // The same fault as at the start is reported once more, because the valid run in between
    // cleared the latch.
    m.at(4482) = m.at(4480);
    EXPECT_EQ(run_without_try_point(), 0);
    EXPECT_EQ(m.count(kBothEngaged), 1);
}

}  // namespace
