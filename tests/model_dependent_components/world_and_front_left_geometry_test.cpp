/* Dependent-parameter piece 4: world sizes, gravity and parameter copies,
 * king pins, the longitudinal tracker, the chassis-state sensor, the
 * body's resolved inertias, the front-left linkage and the first part of
 * the front-right linkage. Pieces 0 and 1 are not part of these tests:
 * the entries they would write are set here directly. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <algorithm>
#include <set>

#include "dependent_test_support.h"
#include "wrapped_calls.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

// The compiler joins this prefix to the literal beside it, so FL "lowerArm.toLink1.r[1]" is one
// full name.
#define FL "vehicle.chassis.frontSuspension.leftLinkage."

int piece4(qel_t* qel) { return model_init_eval_dependent_parameters_4(qel); }

/* Unit axes of the front-left hub and king pin, as pieces 0 and 1 would
 * leave them: long enough to be divided by their length. */
void give_axes(Zolmar5Model& model) {
    set(model, 6693, {0.0, 1.0, 0.0, 0.0, 0.0, 1.0});
    set(model, 6867, {0.0, 0.1, -0.5});
}

// The order matters as well as the set: the run 9996 to 10878 is interrupted by 21884 after 10002
// and by 21885 to 21893 after 10088. Whole sequences are compared, so a skipped, repeated or
// swapped write fails.
TEST(DependentPiece4, WritesItsEntriesOnceInOrder) {
    Zolmar5Model model;
    give_axes(model);
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece4, &events), 0);
    const std::vector<int> expected =
        join(join(join(join(range(9996, 10002), {21884}), range(10003, 10088)),
                  range(21885, 21893)),
             range(10089, 10878));
    EXPECT_EQ(writes(events), expected);
    EXPECT_TRUE(reads_before_write(events).empty());
    const std::set<int> flags = {21754, 21763, 21764, 21766};
    int earlier_pieces = 0;
    // Sorts the inputs by origin. Indices 6148 to 8091 count as entries of earlier pieces, and of
    // these 7132 to 7140 and those above 7141 are refused. The rest must lie in 131 to 6147 or be
    // one of the four flags, which sit far above both ranges.
    for (int i : inputs(events)) {
        if (i >= 6148 && i <= 8091) {
            ++earlier_pieces;
            EXPECT_TRUE(i <= 7131 || i == 7141) << i;
        } else {
            EXPECT_TRUE((i >= 131 && i <= 6147) || flags.count(i)) << i;
        }
    }
    EXPECT_EQ(earlier_pieces, 463);
}

TEST(DependentPiece4, MakesItsRuntimeAndFrameFunctionCalls) {
    Zolmar5Model model;
    give_axes(model);
    std::vector<Event> events;
    // Has to exist before the run, because calls made without a live recorder are not kept.
    WrappedCalls wrapped;
    ASSERT_EQ(model.run_traced(piece4, &events), 0);
    EXPECT_EQ(count_calls(events, "qel_sqrt_equation"), 50);
    EXPECT_EQ(count_calls(events, "qel_divide_equation"), 10);
    EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
    EXPECT_EQ(calls(events).back().first, "qel_dynamic_function_free");
    EXPECT_EQ(wrapped.count("qel_min"), 1);
    EXPECT_EQ(wrapped.count("from_nxy"), 6);
    EXPECT_EQ(wrapped.count("from_nxz"), 1);
    /* Lengths and unit axes quote their vectors by their full names. */
    const std::vector<std::string> roots = texts_of(events, "qel_sqrt_equation");
    const std::string rod_length = "sqrt(" FL "steerAndUpperJoints.kingPin.motion.r[1] * " FL
                                   "steerAndUpperJoints.kingPin.motion.r[1] + " FL
                                   "steerAndUpperJoints.kingPin.motion.r[2] * " FL
                                   "steerAndUpperJoints.kingPin.motion.r[2] + " FL
                                   "steerAndUpperJoints.kingPin.motion.r[3] * " FL
                                   "steerAndUpperJoints.kingPin.motion.r[3])";
    EXPECT_EQ(std::count(roots.begin(), roots.end(), rod_length), 1);
    const std::string to_link1 = "sqrt(" FL "lowerArm.toLink1.r[1] * " FL
                                 "lowerArm.toLink1.r[1] + " FL "lowerArm.toLink1.r[2] * " FL
                                 "lowerArm.toLink1.r[2] + " FL "lowerArm.toLink1.r[3] * " FL
                                 "lowerArm.toLink1.r[3])";
    EXPECT_EQ(std::count(roots.begin(), roots.end(), to_link1), 1);
    const std::vector<std::string> divisions = texts_of(events, "qel_divide_equation");
    // Texts come in call order, which makes the tracker's reciprocal the first division. The next
    // one is compared by its start alone, since the quoted root goes on after it.
    EXPECT_EQ(divisions[0], "1 / driverCommands.longitudinalTracker.Tt");
    EXPECT_EQ(divisions[1].substr(0, strlen(FL "upright.hub.n0H[1] / sqrt(")),
              FL "upright.hub.n0H[1] / sqrt(");
}

// The index runs hold 9, 23 and 27 entries, and the four single ones bring the total to 63.
TEST(DependentPiece4, GravityIsNegatedIntoSixtyThreeEntries) {
    std::vector<int> negated;
    for (int t = 10004; t <= 10012; ++t) negated.push_back(t);
    for (int t = 10017; t <= 10039; ++t) negated.push_back(t);
    for (int t = 10041; t <= 10067; ++t) negated.push_back(t);
    for (int t : {10069, 10071, 10073, 10075}) negated.push_back(t);
    ASSERT_EQ(negated.size(), 63u);
    for (double g : {9.80665, 0.0}) {
        Zolmar5Model model;
        model.at(5916) = g;
        ASSERT_EQ(model.run(piece4), 0);
        // Compared by bits because -0.0 == 0.0: with g = 0.0 the entries must hold -0.0, which an
        // ordinary comparison could not tell from a plain copy.
        for (int t : negated) EXPECT_EQ(bits(model.at(t)), bits(-g)) << t;
    }
}

TEST(DependentPiece4, WorldDisplaySizes) {
    Zolmar5Model model;
    model.at(5918) = 1.0;
    model.at(5919) = 0.025;
    ASSERT_EQ(model.run(piece4), 0);
    // The match is exact, down to the rounding: 3 * 0.025 in doubles is 0.07500000000000001, one
    // step above 0.075. The second value is entry 5924 passed through unchanged.
    EXPECT_EQ(get(model, 9996, 7),
              (std::vector<double>{0.5, model.at(5924), 0.125, 0.07500000000000001, 0.025,
                                   0.07500000000000001, 1.05}));
}

TEST(DependentPiece4, KingPinAxialVectorsAndRodLengthPlusSlide) {
    Zolmar5Model model;
    set(model, 1147, {0.0, 0.0, 0.3, 0.05});
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(model.at(10140), 0.05);
    // The rod vector (0, 0, 0.3) has length 0.3, and the slide of 0.05 is added to it.
    EXPECT_EQ(model.at(10141), 0.35);
    EXPECT_EQ(get(model, 10090, 3), (std::vector<double>{0.0, 0.0, 0.3}));
    const double negated[3] = {-0.0, -0.0, -0.3};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(bits(model.at(10093 + k)), bits(negated[k]));
    model.at(4098) = 0.0;
    model.at(4186) = 0.0;
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(model.at(10161), 0.28071337695236404);
    EXPECT_EQ(model.at(10163), 0.3340134727821619);
}

TEST(DependentPiece4, FilterEndCoefficient) {
    const double nan = NAN;
    // The second coefficient is kept when it is big enough beside the first, otherwise 1.0
    // replaces it: {0.5, 2.0} gives 2.0, {1.0, 1e-14} gives 1.0. The limit is relative, as 1e-300
    // beside 0.0 is kept. A negative second value or a NaN in either place also ends in 1.0.
    const double cases[][3] = {
        {1.0, 0.0, 1.0}, {0.5, 2.0, 2.0}, {1.0, 1e-14, 1.0}, {0.0, 1e-300, 1e-300},
        {1.0, -2.0, 1.0}, {nan, 2.0, 1.0}, {1.0, nan, 1.0},
    };
    for (const auto& c : cases) {
        Zolmar5Model model;
        set(model, 6176, {c[0], c[1]});
        set(model, 6180, {c[0], c[1]});
        ASSERT_EQ(model.run(piece4), 0);
        EXPECT_EQ(model.at(10204), c[2]) << c[0] << " " << c[1];
        EXPECT_EQ(model.at(10207), c[2]) << c[0] << " " << c[1];
    }
}

TEST(DependentPiece4, TrackerTimeConstantOfZero) {
    for (double tt : {0.0, -0.0}) {
        Zolmar5Model model(3);
        model.at(6167) = tt;
        ASSERT_EQ(model.run(piece4), 0);
        // 0.0 and -0.0 compare equal, so signbit decides which infinity is due: 1 / -0.0 is
        // -INFINITY. The run still returns 0 and logs the division once.
        EXPECT_EQ(model.at(10201), tt == 0.0 && !signbit(tt) ? INFINITY : -INFINITY);
        EXPECT_EQ(model.count("DivideByZero"), 1);
        EXPECT_TRUE(model.logged("1 / driverCommands.longitudinalTracker.Tt"));
    }
}

TEST(DependentPiece4, SensorLengthAndFrame) {
    Zolmar5Model model;
    set(model, 6205, {3, 4, 12});
    set(model, 6214, {1, 0, 0, 0, 1, 0});
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(model.at(10223), 13.0);
    EXPECT_EQ(get(model, 10230, 9), (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    set(model, 6205, {0, 0, 0});
    ASSERT_EQ(model.run(piece4), 0);
    // A zero vector is a valid input: its root is +0.0 and no range error is logged.
    EXPECT_EQ(bits(model.at(10223)), bits(0.0));
    EXPECT_FALSE(model.logged("RangeError"));
}

TEST(DependentPiece4, BodyInertiasResolvedWithTheShapesOrientation) {
    Zolmar5Model model;
    /* driverSeat with M the identity, frontPassengerSeat turned about z. */
    set(model, 6241, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    set(model, 274, {1, 2, 3, 0.1, 0.2, 0.3});
    set(model, 6271, {0, 1, 0, -1, 0, 0, 0, 0, 1});
    set(model, 296, {1, 2, 3, 0, 0, 0});
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(get(model, 10242, 9), (std::vector<double>{1, 0.1, 0.2, 0.1, 2, 0.3, 0.2, 0.3, 3}));
    // These entries hold one product, the transpose of M times the inertia, not the two-sided
    // form. The transpose has -1 in row 1, column 2, and the diagonal 1, 2, 3 scales its columns,
    // which gives -2 there and 1 in row 2, column 1.
    EXPECT_EQ(get(model, 10254, 9), (std::vector<double>{0, -2, 0, 1, 0, 0, 0, 0, 3}));
}

TEST(DependentPiece4, MainBodyPointAndLowerInnerJoints) {
    Zolmar5Model model;
    set(model, 6470, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    set(model, 6460, {1, 2, 3});
    set(model, 434, {10, 20, 30});
    set(model, 6492, {0, 0.25, 0, 0, 0.75, 0, 0, 0.25, 0});
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(get(model, 10344, 3), (std::vector<double>{11, 22, 33}));
    // 0.5 is the middle of 0.25 and 0.75, and the last three vectors are the offsets of the three
    // given points from it.
    EXPECT_EQ(get(model, 10356, 15), (std::vector<double>{0, 0.5, 0, 0, 0.5, 0, 0, -0.25, 0, 0,
                                                          0.25, 0, 0, -0.25, 0}));
}

TEST(DependentPiece4, LowerArmPointsAndFrame) {
    Zolmar5Model model;
    set(model, 660, {0, 0, 0});
    set(model, 6594, {3, 0, 0, 0, 3, 0});
    ASSERT_EQ(model.run(piece4), 0);
    // With P at the origin, A = (3, 0, 0) and B = (0, 3, 0), the first two vectors are B - P and B
    // - A; the last two equal two thirds of A and one third of B.
    EXPECT_EQ(get(model, 10422, 12), (std::vector<double>{0, 3, 0, -3, 3, 0, 2, 0, 0, 0, 1, 0}));
    /* x along P - A, z along (B - P) x (A - P) = (0, 0, -9). */
    EXPECT_EQ(get(model, 10437, 9), (std::vector<double>{-1, 0, 0, 0, 1, 0, 0, 0, -1}));

    /* A on P: both directions vanish and the frame is the identity. */
    set(model, 6594, {0, 0, 0});
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(get(model, 10437, 9), (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST(DependentPiece4, ZeroRodHasNoLengthNoHalfAndTheDefaultFrame) {
    Zolmar5Model model;
    set(model, 6609, {0, 0, 0});
    ASSERT_EQ(model.run(piece4), 0);
    // Seven zeros come first, then the identity in entries 10456 to 10464, then three more zeros.
    // A division by the zero length would show up as NaN.
    EXPECT_EQ(get(model, 10449, 19), (std::vector<double>{0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0,
                                                          0, 0, 1, 0, 0, 0}));
}

TEST(DependentPiece4, UprightDifferenceAndPointPair) {
    Zolmar5Model model;
    set(model, 888, {0.1, 0.2, 0.3});
    set(model, 6703, {0.1, 0.2, 0.3});
    set(model, 6718, {0, 0, 0, 0, 0, 0});
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(get(model, 10548, 3), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(get(model, 10566, 3), (std::vector<double>{-0.044, 0.65, 0.37}));
    set(model, 6718, {1, 1, 1, 3, 5, 7});
    ASSERT_EQ(model.run(piece4), 0);
    // The pair (1, 1, 1) and (3, 5, 7) is copied, its midpoint (2, 3, 4) follows, then each point
    // less the midpoint: (-1, -2, -3) and (1, 2, 3).
    EXPECT_EQ(get(model, 10551, 15),
              (std::vector<double>{1, 1, 1, 3, 5, 7, 2, 3, 4, -1, -2, -3, 1, 2, 3}));
}

TEST(DependentPiece4, FrontRightHardpointVectors) {
    Zolmar5Model model;
    for (int i = 7023; i <= 7034; ++i) model.at(i) = 0.0;
    model.at(7141) = 1.0;
    ASSERT_EQ(model.run(piece4), 0);
    const double expected[] = {-0.014, -0.7, -0.1, -0.0, -0.65, -0.08, -0.0, -0.75, -0.0};
    // The expected -0.0 values are negations of 0.0; a difference such as 0.0 - 0.0 would give
    // +0.0 and fail the bit comparison.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(bits(model.at(10803 + k)), bits(expected[k])) << k;
    EXPECT_EQ(bits(model.at(10827)), bits(-0.0));
    EXPECT_EQ(model.at(10828), -0.75);
    EXPECT_EQ(bits(model.at(10829)), bits(-0.0));
    // Rounding depends on the order of the products, so the parentheses must match the order in
    // which the entry is computed.
    EXPECT_EQ(model.at(10878), ((0.3857926904439741 * 1.0) * 0.02) * 0.02);
}

TEST(DependentPiece4, RunsAgainToTheSameBits) {
    Zolmar5Model model;
    give_axes(model);
    ASSERT_EQ(model.run(piece4), 0);
    const std::vector<double> first = get(model, 9996, 10878 - 9996 + 1);
    // Spoils the outputs in between, so that the second run can't pass by leaving old values in
    // place or by reading them.
    model.poison(9996, 10878);
    ASSERT_EQ(model.run(piece4), 0);
    const std::vector<double> second = get(model, 9996, 10878 - 9996 + 1);
    EXPECT_EQ(memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0);
}

}  // namespace
}  // namespace zolmar5_test
