/* Dependent-parameter piece 2: rear suspension bodies and linkages, rear
 * stabilizer and springs, wheel 1's tyre coefficients. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <set>

#include "dependent_test_support.h"
#include "wrapped_calls.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

// RL_JOINTS relies on adjacent string literals being joined at compile time, so RL_JOINTS
// "kingPin.r0J2" is one literal that begins with all of RS. Both prefixes end in a dot, and the
// rest of a parameter name must follow without one.
#define RS "vehicle.chassis.rearSuspension."
#define RL_JOINTS RS "leftLinkage.steerAndUpperJoints."

int piece2(qel_t* qel) { return model_init_eval_dependent_parameters_2(qel); }

// The trace is compared as one whole list, so an entry that is skipped, repeated or moved fails
// the test just as an unexpected one does. The boolean 21872 has to come after the last real
// entry.
TEST(DependentPiece2, WritesItsEntriesOnceInAscendingOrderFromIndependentParameters) {
    Zolmar5Model model;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece2, &events), 0);
    EXPECT_EQ(writes(events), join(range(8092, 9085), {21872}));
    EXPECT_TRUE(reads_before_write(events).empty());
    std::vector<int> in = inputs(events);
    // The upper bound 5928 lies below 8092, the piece's first own entry, so a result of the piece
    // cannot pass as an input. The single index outside the range, 21780, is the boolean source of
    // 21872.
    for (int i : in) {
        EXPECT_TRUE((i >= 2585 && i <= 5928) || i == 21780) << i;
    }
    // The exact count catches a statement that stops reading a parameter, or reads one more, while
    // staying inside the range checked above.
    EXPECT_EQ(in.size(), 810u + 1u);
}

// The totals fit together: 312 elements are normalised with two square roots and one division
// each, giving 624 roots and 312 divisions. The remaining two divisions are the shape widths over
// world.defaultWidthFraction.
TEST(DependentPiece2, MakesItsRuntimeCallsAndReplacesFiveStrings) {
    Zolmar5Model model;
    // The pointers must be collected before the run, because the run releases the strings they
    // point to. Afterwards they serve only as addresses to look up and must not be dereferenced.
    std::vector<const char*> old;
    for (int s = 149; s <= 153; ++s) old.push_back(string_value(model, s));
    std::vector<Event> events;
    // Constructed after the model and directly before the run, so that the counts belong to the
    // run and not to the building of the model.
    WrappedCalls wrapped;
    ASSERT_EQ(model.run_traced(piece2, &events), 0);
    EXPECT_EQ(count_calls(events, "qel_sqrt_equation"), 624);
    EXPECT_EQ(count_calls(events, "qel_divide_equation"), 314);
    EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
    // The cleanup call has to close the trace; any equation call after it would fail here.
    EXPECT_EQ(calls(events).back().first, "qel_dynamic_function_free");
    EXPECT_EQ(wrapped.count("qel_set_str"), 5);
    for (const char* p : old) EXPECT_TRUE(wrapped.freed(p));
    for (const LogLine& line : model.lines()) EXPECT_NE(line.category, logWarning) << line.text;
    for (int s = 149; s <= 153; ++s) EXPECT_STREQ(string_value(model, s), "unspecified") << s;
}

/* Square-root and division texts of the orientation records, by their
 * lengths, and the number of elements that quote them. */
TEST(DependentPiece2, QuotesEveryOrientationRecordWithItsFullName) {
    // The lengths follow from the name's length L. A root text quotes six elements and takes 6 L +
    // 63 characters, a division text quotes seven and takes 7 L + 73. The first name has 86
    // characters, hence 516 + 63 = 579 and 602 + 73 = 675. When a record is renamed, both numbers
    // must be recomputed.
    struct Record {
        const char* name;
        size_t root_length, division_length;
        int blocks;
    };
    const Record records[] = {
        {RL_JOINTS "steerLink.rod.body.R_cm", 579, 675, 1},
        {RL_JOINTS "steerLink.rod.body.R_I", 573, 668, 1},
        {RS "rightLinkage.lowerArm.link1.body.R_cm", 471, 549, 1},
        {RS "rightLinkage.lowerArm.link1.body.R_I", 465, 542, 1},
        {RS "rightLinkage.lowerArm.link2.body.R_cm", 471, 549, 1},
        {RS "rightLinkage.lowerArm.link2.body.R_I", 465, 542, 1},
        {RS "rightLinkage.steerAndUpperJoints.upperArm.link1.body.R_cm", 591, 689, 1},
        {RS "rightLinkage.steerAndUpperJoints.upperArm.link1.body.R_I", 585, 682, 1},
        {RS "rightLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_cm", 609, 710, 1},
        {RS "rightLinkage.steerAndUpperJoints.upperArm.crossRod.body.R_I", 603, 703, 1},
        {RS "rightLinkage.steerAndUpperJoints.kingPin.R_I", 513, 598, 2},
        {RS "rightLinkage.steerAndUpperJoints.steeringLever.R_I", 549, 640, 2},
        {RS "rightLinkage.steerAndUpperJoints.steerLink.rod.body.R_cm", 585, 682, 1},
        {RS "rightLinkage.steerAndUpperJoints.steerLink.rod.body.R_I", 579, 675, 1},
        {RS "stabilizer.leftLinkage.link1.body.body.R_cm", 507, 591, 1},
        {RS "stabilizer.leftLinkage.link1.body.body.R_I", 501, 584, 1},
        {RS "stabilizer.rightLinkage.link1.body.body.R_cm", 513, 598, 1},
        {RS "stabilizer.rightLinkage.link1.body.body.R_I", 507, 591, 1},
    };
    Zolmar5Model model;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece2, &events), 0);
    const std::vector<std::string> roots = texts_of(events, "qel_sqrt_equation");
    const std::vector<std::string> divisions = texts_of(events, "qel_divide_equation");
    for (const Record& r : records) {
        // The prefix runs on to ".T[" so that the whole record name has to match, and a longer
        // name with the same beginning is not counted.
        const std::string root_prefix = std::string("sqrt(") + r.name + ".T[";
        const std::string division_prefix = std::string(r.name) + ".T[";
        int n_roots = 0, n_divisions = 0;
        for (const std::string& t : roots) {
            if (t.compare(0, root_prefix.size(), root_prefix) != 0) continue;
            ++n_roots;
            EXPECT_EQ(t.size(), r.root_length) << t;
        }
        for (const std::string& t : divisions) {
            if (t.compare(0, division_prefix.size(), division_prefix) != 0) continue;
            ++n_divisions;
            EXPECT_EQ(t.size(), r.division_length) << t;
        }
        // A block is a 3 by 3 matrix. Each of its nine elements evaluates the root twice, once for
        // the guard and once as the divisor, and divides once, which gives 18 roots and 9
        // divisions. A record with two blocks is normalised twice and doubles both counts.
        EXPECT_EQ(n_roots, 18 * r.blocks) << r.name;
        EXPECT_EQ(n_divisions, 9 * r.blocks) << r.name;
    }
}

// The position of a call in the trace is part of what is checked. An element takes three
// consecutive calls, root, root, division, so the 18 elements before the rod fill calls 0 to 53
// and the rod begins at 54.
TEST(DependentPiece2, KingPinTextsAreTheModelExpressions) {
    Zolmar5Model model;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece2, &events), 0);
    const std::string r0 = RL_JOINTS "kingPin.r0J2";
    const std::string root = "sqrt(" + r0 + "[1] * " + r0 + "[1] + " + r0 + "[2] * " + r0 +
                             "[2] + " + r0 + "[3] * " + r0 + "[3])";
    const std::string rows = RL_JOINTS "kingPin.R_I.T";
    const std::string row1 = "sqrt(" + rows + "[1,1] * " + rows + "[1,1] + " + rows + "[1,2] * " +
                             rows + "[1,2] + " + rows + "[1,3] * " + rows + "[1,3])";
    const auto c = calls(events);
    /* The rod (8137..8139) opens the piece's calls after the cross rod's
     * 18 normalised elements. */
    ASSERT_GE(c.size(), 54u + 9u);
    // The three rod components share the same root text and differ only in the numerator. Their
    // divisions are therefore three calls apart, at 56, 59 and 62, and the first row of the
    // inertia frame starts at 63.
    EXPECT_EQ(c[54], std::make_pair(std::string("qel_sqrt_equation"), root));
    EXPECT_EQ(c[55], c[54]);
    EXPECT_EQ(c[56], std::make_pair(std::string("qel_divide_equation"), r0 + "[1] / " + root));
    EXPECT_EQ(c[59].second, r0 + "[2] / " + root);
    EXPECT_EQ(c[62].second, r0 + "[3] / " + root);
    EXPECT_EQ(c[63].second, row1);
    EXPECT_EQ(c[65].second, rows + "[1,1] / " + row1);
}

TEST(DependentPiece2, KingPinRodMotionAndJointVectors) {
    Zolmar5Model model;
    set(model, 3263, {0.0, 0.0, 0.5, 0.25});
    ASSERT_EQ(model.run(piece2), 0);
    // The input vector (0, 0, 0.5) lies along the third axis, so its unit vector is exactly (0, 0,
    // 1) and the expected values need no tolerance.
    EXPECT_EQ(get(model, 8134, 3), (std::vector<double>{0.0, 0.0, 0.5}));
    EXPECT_EQ(get(model, 8137, 3), (std::vector<double>{0.0, 0.0, 0.75}));
    EXPECT_EQ(get(model, 8191, 3), (std::vector<double>{0.0, 0.0, 1.0}));
    /* motion2.n = -r0J2 and fromJoint2.r = (0, -0.019999999999999907,
     * 0.28) - r0J2, zero components with their sign bit set. */
    const double n[3] = {-0.0, -0.0, -0.5};
    const double from_joint[3] = {-0.0, -0.019999999999999907, -0.21999999999999997};
    for (int k = 0; k < 3; ++k) {
        // The comparison is by bits because -0.0 == 0.0 is true for doubles, and a lost sign of
        // zero would go unnoticed. The third component of from_joint is 0.28 - 0.5, with the
        // rounding of double arithmetic kept.
        EXPECT_EQ(bits(model.at(8172 + k)), bits(n[k])) << k;
        EXPECT_EQ(bits(model.at(8178 + k)), bits(from_joint[k])) << k;
    }
}

/* One row of the king pin's inertia frame, normalised into both of its
 * blocks. */
TEST(DependentPiece2, GuardedNormalisationOfARow) {
    // An element is divided by the row's length if that length is at least 1e-13, and by the plain
    // constant 1e-13 otherwise. The row (3, 4, 0) has length 5 and gives 0.6 and 0.8, while
    // (1e-14, 0, 0) is divided by 1e-13 and stays far from unit length.
    const double nan = NAN, inf = INFINITY;
    struct Case {
        double row[3];
        double unit[3];
        int roots, divisions; /* per block */
    };
    // The counts show which branch ran: 3 roots and no division call for the plain divisor, 6 and
    // 3 for the length. A length of exactly 1e-13 takes the second way, so the guard includes
    // equality. A NaN length fails the comparison and falls to the plain divisor, which turns 1
    // into 1e13. For 1e200 the square overflows, the length is infinite and the quotient is 0.
    const Case cases[] = {
        {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 3, 0},
        {{-0.0, 0.0, 0.0}, {-0.0, 0.0, 0.0}, 3, 0},
        {{3.0, 4.0, 0.0}, {0.6, 0.8, 0.0}, 6, 3},
        {{2.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, 6, 3},
        {{1e-13, 0.0, 0.0}, {1.0, 0.0, 0.0}, 6, 3},
        {{1e-14, 0.0, 0.0}, {0.09999999999999999, 0.0, 0.0}, 3, 0},
        {{nan, 1.0, 0.0}, {nan, 1e13, 0.0}, 3, 0},
        {{1e200, 0.0, 0.0}, {0.0, 0.0, 0.0}, 6, 3},
        {{inf, 1.0, 0.0}, {nan, 0.0, 0.0}, 6, 3},
    };
    const std::string rows = RL_JOINTS "kingPin.R_I.T";
    const std::string row1 = "sqrt(" + rows + "[1,1] * " + rows + "[1,1] + " + rows + "[1,2] * " +
                             rows + "[1,2] + " + rows + "[1,3] * " + rows + "[1,3])";
    for (const Case& c : cases) {
        Zolmar5Model model(3);
        set(model, 3275, {c.row[0], c.row[1], c.row[2]});
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(piece2, &events), 0);
        // Both blocks are normalised from the same source row, so they must agree element by
        // element. They lie nine entries apart, one matrix after the other.
        for (int block : {8154, 8163}) {
            for (int k = 0; k < 3; ++k) {
                const double v = model.at(block + k);
                // A NaN is only tested for being one, since its sign and payload are not part of
                // the expectation.
                if (isnan(c.unit[k])) {
                    EXPECT_TRUE(isnan(v)) << c.row[0];
                } else {
                    EXPECT_EQ(bits(v), bits(c.unit[k])) << c.row[0] << " " << k;
                }
            }
        }
        int roots = 0, divisions = 0;
        for (const auto& call : calls(events)) {
            // Roots are matched by the whole text, because a division text contains the root text
            // as well and would otherwise be counted twice.
            roots += call.second == row1;
            divisions += call.second.find("/ " + row1) != std::string::npos;
        }
        EXPECT_EQ(roots, 2 * c.roots) << c.row[0];
        EXPECT_EQ(divisions, 2 * c.divisions) << c.row[0];
        // Neither an overflowing square nor a zero length may leave a message in the log: the
        // guard keeps the logged division away from a zero divisor.
        EXPECT_FALSE(model.logged("RangeError"));
        EXPECT_FALSE(model.logged("DivideByZero"));
    }
}

/* Each literal read back from a statement that isolates it: a zero input
 * leaves the offset or the constant alone; an input of 2^600 swamps the
 * offset, so the product divided by 2^600 is the factor exactly. */
TEST(DependentPiece2, LiteralsHaveTheirBitPatterns) {
    // A power of two only changes the exponent, so multiplying by it and dividing it out again
    // adds no rounding. At this size an offset such as 0.333 is far below the last bit of the
    // product.
    const double big = ldexp(1.0, 600);
    struct Case {
        int input;
        double value;
        int entry;
        double scale;
        uint64_t literal;
    };
    const Case cases[] = {
        {3360, 0.0, 8245, 1.0, 0x3FD54FDF3B645A1Dull},  /* 0.333 */
        {3360, 0.0, 8246, 1.0, 0x3F9A9FBE76C8B439ull},  /* 0.026 */
        {3360, big, 8245, big, 0x3FEFE724C3A5ADB8ull},  /* 0.9969657727464698 */
        {3360, big, 8246, big, 0x3FB3ED6625A4383Bull},  /* 0.0778411714456703 */
        {2585, 0.0, 8298, 1.0, 0xC00599999999999Aull},  /* -2.7 */
        {2586, 0.0, 8299, 1.0, 0x3FE428F5C28F5C29ull},  /* 0.63 */
        {2587, 0.0, 8300, 1.0, 0xBFBC28F5C28F5C29ull},  /* -0.11 */
        {3264, 0.0, 8179, 1.0, 0xBF947AE147AE1460ull},  /* -0.019999999999999907 */
        {3265, 0.0, 8180, 1.0, 0x3FD1EB851EB851ECull},  /* 0.28 */
        {4098, 0.0, 8658, 1.0, 0x3F947AE147AE1460ull},  /* 0.019999999999999907 */
        {4098, 0.0, 8659, 1.0, 0x3FD1EB851EB851ECull},  /* 0.28 */
        {4098, big, 8658, big, 0x3FB23D3F25A271B7ull},  /* 0.0712470499879093 */
        {4098, big, 8659, big, 0x3FEFEB2E81DC472Bull},  /* 0.997458699830735 */
        {4186, big, 8751, big, 0xBFEFE724C3A5ADB8ull},  /* -0.9969657727464698 */
        {4186, 0.0, 8752, 1.0, 0x3F9A9FBE76C8B439ull},  /* 0.026 */
        {3259, 1.0, 8175, 1.0, 0x3F91DF46A2529D39ull},  /* pi / 180 */
        {5928, 1.0, 8737, 1.0, 0x3FC9D84BEC9BAE07ull},  /* 0.20191334775096 */
        {5928, 1.0, 8945, 1.0, 0x400599999999999Aull},  /* 2.7 */
    };
    // Each case starts from a fresh model, so that an extreme input such as 2^600 does not remain
    // set for the next one.
    for (const Case& c : cases) {
        Zolmar5Model model;
        model.at(c.input) = c.value;
        ASSERT_EQ(model.run(piece2), 0);
        EXPECT_EQ(bits(model.at(c.entry) / c.scale), c.literal) << c.entry;
    }
    /* 0.333 subtracted on the right: the lateral component at s = 0. */
    Zolmar5Model model;
    // At s = 0 the product vanishes and what remains is -0.333, the pattern of 0.333 with the sign
    // bit set.
    model.at(4186) = 0.0;
    ASSERT_EQ(model.run(piece2), 0);
    EXPECT_EQ(bits(model.at(8751)), 0xBFD54FDF3B645A1Dull);
    /* The threshold and plain divisor 1e-13 of every normalisation: a row
     * (2^-44, 0, 0) lies below it and is divided by it. */
    const double tiny = ldexp(1.0, -44);
    set(model, 3275, {tiny, 0.0, 0.0});
    ASSERT_EQ(model.run(piece2), 0);
    EXPECT_EQ(bits(model.at(8154)), bits(tiny / from_bits(0x3D3C25C268497682ull)));
}

TEST(DependentPiece2, InertiaMatricesAreSymmetricFromSixComponents) {
    // Each pair holds the first entry of a matrix and the first of its six source components. The
    // components come as the three diagonal elements followed by (2,1), (3,1) and (3,2), so 1 to 6
    // become the rows 1 4 5, 4 2 6 and 5 6 3.
    const int matrices[][2] = {{8092, 3188}, {8182, 3287}, {8235, 3322}, {8345, 3468},
                               {8437, 3643}, {8587, 3968}, {8861, 4346}, {8913, 4436}};
    Zolmar5Model model;
    for (const auto& m : matrices) set(model, m[1], {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(model.run(piece2), 0);
    for (const auto& m : matrices) {
        EXPECT_EQ(get(model, m[0], 9), (std::vector<double>{1, 4, 5, 4, 2, 6, 5, 6, 3})) << m[0];
    }
    /* The stabilizer link's components are also copied one to one. */
    EXPECT_EQ(get(model, 8834, 6), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(DependentPiece2, SteerLinkRodsOfBothSides) {
    struct Case {
        double s;
        double left[3];
    };
    // The second and third components are linear in s: at s = 1 they are 0.9969657727464698 +
    // 0.333 and 0.0778411714456703 + 0.026. The last s is -0.333 / 0.9969657727464698, where both
    // offsets cancel and the whole vector becomes zero.
    const Case cases[] = {
        {0.0, {0.0, 0.333, 0.026}},
        {1.0, {0.0, 1.3299657727464698, 0.1038411714456703}},
        {-0.3340134727821619, {0.0, 0.0, 0.0}},
    };
    for (const Case& c : cases) {
        Zolmar5Model model;
        model.at(3360) = c.s;
        model.at(4186) = c.s;
        ASSERT_EQ(model.run(piece2), 0);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(bits(model.at(8244 + k)), bits(c.left[k])) << c.s;
        EXPECT_EQ(bits(model.at(8750)), bits(0.0));
    }
    Zolmar5Model model;
    // The first component has to be a constant zero. Had it been formed as 0 * s, a NaN or
    // infinite s would turn it into NaN.
    model.at(3360) = NAN;
    model.at(4098) = INFINITY;
    model.at(4186) = -INFINITY;
    ASSERT_EQ(model.run(piece2), 0);
    EXPECT_EQ(bits(model.at(8244)), bits(0.0));
    EXPECT_EQ(bits(model.at(8657)), bits(0.0));
    EXPECT_EQ(bits(model.at(8750)), bits(0.0));
}

/* The right steer link's lateral component, formed with the negative
 * literal minus 0.333, is the left one's form negated, bit for bit,
 * wherever it is not zero. */
TEST(DependentPiece2, RightSteerLinkLateralComponentIsTheNegatedLeftForm) {
    Zolmar5Model model;
    // A fixed seed gives the same values on each run with the same C library, so a failing s can
    // be reproduced.
    srand(19);
    // The chosen values include the extremes: with 1e-300 the product is lost beside 0.333, with
    // -1e300 the offset is lost beside the product.
    std::vector<double> values = {0.0, 1.0, -1.0, 0.5, 1e-300, -1e300, 3.5e7, -0.25};
    for (int i = 0; i < 2000; ++i) {
        values.push_back(ldexp((double)rand() / RAND_MAX - 0.5, rand() % 40 - 20));
    }
    for (double s : values) {
        const double left = (0.9969657727464698 * s) + 0.333;
        // The two forms agree because rounding to nearest treats both signs alike. Zero is the
        // exception: an exact cancellation gives +0.0 in either form, while negating the left
        // result gives -0.0.
        if (left == 0.0) continue;
        model.at(4186) = s;
        ASSERT_EQ(model.run(piece2), 0);
        ASSERT_EQ(bits(model.at(8751)), bits(-left)) << s;
    }
}

TEST(DependentPiece2, RearLeftVectorsAndMirroredPoints) {
    Zolmar5Model model;
    set(model, 2585, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // In the twelve copies the second component of each triple changes sign, which mirrors the
    // point to the other side of the vehicle's middle plane.
    ASSERT_EQ(model.run(piece2), 0);
    EXPECT_EQ(get(model, 8328, 12),
              (std::vector<double>{1, -2, 3, 4, -5, 6, 7, -8, 9, 10, -11, 12}));

    set(model, 2585, {0, 0, 0});
    set(model, 2591, {0, 0, 0, 0, 0, 0});
    ASSERT_EQ(model.run(piece2), 0);
    // With zero inputs only the offsets remain. The last component of the third and fourth points
    // is a negated zero, so it is written as -0.0 and compared by bits.
    const double expected[12] = {-2.7, 0.63, -0.11, -2.7, 0.63, -0.11,
                                 -2.7, 0.75, -0.0,  -2.7, 0.75, -0.0};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(bits(model.at(8298 + k)), bits(expected[k])) << k;
    EXPECT_EQ(bits(model.at(8329)), bits(-0.0));

    set(model, 2591, {1, 2, 3, 3, 4, 5});
    ASSERT_EQ(model.run(piece2), 0);
    // The midpoint of (1, 2, 3) and (3, 4, 5) is (2, 3, 4), and subtracting it from (-2.7, 0.75,
    // 0) gives the expected vector.
    EXPECT_EQ(get(model, 8304, 3), (std::vector<double>{-4.7, -2.25, -4.0}));
}

TEST(DependentPiece2, UprightTranslationAndItsRecomputedTwin) {
    Zolmar5Model model;
    set(model, 3845, {0.0, 0.0, 0.05});
    ASSERT_EQ(model.run(piece2), 0);
    // The same translation is held at two places, and both must carry the same bits. The digits of
    // -0.050000000000000044 are a rounding residue and must not be shortened to -0.05, which is a
    // different double.
    for (int t : {8474, 8540}) {
        EXPECT_EQ(bits(model.at(t)), bits(-0.0));
        EXPECT_EQ(bits(model.at(t + 1)), bits(-0.050000000000000044));
        EXPECT_EQ(model.at(t + 2), 0.13 - 0.05);
    }
    EXPECT_EQ(get(model, 8537, 3), (std::vector<double>{0.0, 0.0, 0.05}));
}

TEST(DependentPiece2, AnglesInDegreesBecomeRadians) {
    Zolmar5Model model;
    const int angles[][2] = {{8175, 3259}, {8552, 3881}, {8692, 4094}, {8820, 4280}, {8872, 4370}};
    for (const auto& a : angles) model.at(a[1]) = 180.0;
    // 4281 directly follows 4280, and its result 8821 follows 8820. Giving it 90 instead of 180
    // shows that the two neighbours are not mixed up.
    model.at(4281) = 90.0;
    ASSERT_EQ(model.run(piece2), 0);
    for (const auto& a : angles) EXPECT_EQ(model.at(a[0]), 3.141592653589793) << a[0];
    EXPECT_EQ(model.at(8821), 1.5707963267948966);
}

TEST(DependentPiece2, ShapeWidthsOverTheWorldsWidthFraction) {
    Zolmar5Model model(3);
    // The expected quotients are 0.20191334775096 / 20 and 2.7 / 20.
    model.at(5928) = 20.0;
    ASSERT_EQ(model.run(piece2), 0);
    EXPECT_EQ(model.at(8737), 0.010095667387548);
    EXPECT_EQ(model.at(8945), 0.135);
    EXPECT_FALSE(model.logged("DivideByZero"));

    // A zero divisor does not stop the piece: the status stays 0, both widths become infinite, and
    // each division logs one message that quotes its own expression.
    model.at(5928) = 0.0;
    ASSERT_EQ(model.run(piece2), 0);
    EXPECT_EQ(model.at(8737), INFINITY);
    EXPECT_EQ(model.at(8945), INFINITY);
    EXPECT_EQ(model.count("DivideByZero"), 2);
    EXPECT_TRUE(model.logged("0.20191334775096 / world.defaultWidthFraction"));
    EXPECT_TRUE(model.logged("2.7 / world.defaultWidthFraction"));
}

TEST(DependentPiece2, RearSpringTransitionRegions) {
    Zolmar5Model model;
    set(model, 4476, {2.0, 99.0, 4.0, 8.0, 0.5, 16.0, 1.0, 0.25, 0.5});
    set(model, 4485, {0.0, 0.0, 0.0, 0.0, 0.1, 0.0, 0.2, 0.02, 0.02});
    ASSERT_EQ(model.run(piece2), 0);
    // The last four values are the bounds of two regions, each a centre plus and minus half a
    // width: 0.5 with width 0.25 gives 0.375 and 0.625, 1.0 with width 0.5 gives 0.75 and 1.25.
    // The 99.0 in the input would stand out if it were read by mistake.
    EXPECT_EQ(get(model, 8931, 6), (std::vector<double>{9.0, 16.0, 0.375, 0.625, 0.75, 1.25}));
    // The second set has the same layout nine inputs further on: centre 0.1 and width 0.02 give
    // 0.1 - 0.01 and 0.1 + 0.01.
    EXPECT_EQ(model.at(8939), 0.09000000000000001);
    EXPECT_EQ(model.at(8940), 0.11);
}

TEST(DependentPiece2, StabilizerMidpoint) {
    Zolmar5Model model;
    set(model, 4268, {1, 2, 3});
    set(model, 4277, {3, 4, 5});
    ASSERT_EQ(model.run(piece2), 0);
    EXPECT_EQ(get(model, 8927, 3), (std::vector<double>{2.0, 3.0, 4.0}));
}

TEST(DependentPiece2, WheelOneCoefficientsAreCopiedBitForBit) {
    Zolmar5Model model;
    // Each source gets a quiet NaN with its own payload. The payload tells which source an entry
    // came from, and the bit comparison works where == would fail on NaN.
    for (int k = 0; k < 144; ++k) model.at(4509 + k) = from_bits(0x7ff8000000000000ull + k);
    model.at(4509) = -0.0;
    model.at(4698) = 4321.0;
    model.at(21780) = 0.0;
    ASSERT_EQ(model.run(piece2), 0);
    // The first 129 sources are copied in one run. After that the sources jump from 4637 to 4643,
    // and 9076 takes its value from 4698, outside the block filled above, which is why 4698 has a
    // value of its own.
    for (int k = 0; k <= 128; ++k) EXPECT_EQ(bits(model.at(8946 + k)), bits(model.at(4509 + k)));
    EXPECT_EQ(bits(model.at(9075)), bits(model.at(4643)));
    EXPECT_EQ(model.at(9076), 4321.0);
    EXPECT_EQ(bits(model.at(9077)), bits(model.at(4644)));
    for (int k = 0; k < 8; ++k) EXPECT_EQ(bits(model.at(9078 + k)), bits(model.at(4645 + k)));
    EXPECT_EQ(model.at(21872), 0.0);
}

TEST(DependentPiece2, StringCopiesFollowTheirSourcesAndReleaseTheOldCopies) {
    Zolmar5Model model;
    const char* texts[3] = {"tyre.tir", "rim", "left"};
    for (int k = 0; k < 3; ++k) {
        // The slot owns its string on the heap, so the old one is freed and the new one comes from
        // strdup. A literal stored here could not be released later.
        free(model.qel()->z_t.strings.values[47 + k]);
        model.qel()->z_t.strings.values[47 + k] = strdup(texts[k]);
    }
    ASSERT_EQ(model.run(piece2), 0);
    std::vector<const char*> first;
    for (int s = 149; s <= 153; ++s) first.push_back(string_value(model, s));
    EXPECT_STREQ(string_value(model, 149), "tyre.tir");
    EXPECT_STREQ(string_value(model, 150), "rim");
    EXPECT_STREQ(string_value(model, 151), "left");
    // Three sources feed five copies: string 47 goes to 149 and 152, 48 to 150 and 153, and 49 to
    // 151 alone.
    EXPECT_STREQ(string_value(model, 152), "tyre.tir");
    EXPECT_STREQ(string_value(model, 153), "rim");

    WrappedCalls wrapped;
    ASSERT_EQ(model.run(piece2), 0);
    for (const char* p : first) EXPECT_TRUE(wrapped.freed(p));
}

TEST(DependentPiece2, ALongSourceStringIsCutTo16383Characters) {
    Zolmar5Model model;
    std::string long_text(20000, 'a');
    free(model.qel()->z_t.strings.values[47]);
    model.qel()->z_t.strings.values[47] = strdup(long_text.c_str());
    ASSERT_EQ(model.run(piece2), 0);
    // The cut does not show in the status, which is still 0; only the length of the copy reveals
    // it.
    EXPECT_EQ(strlen(string_value(model, 149)), 16383u);
}

TEST(DependentPiece2, RunsAgainToTheSameBits) {
    Zolmar5Model model;
    ASSERT_EQ(model.run(piece2), 0);
    const std::vector<double> first = get(model, 8092, 9085 - 8092 + 1);
    // Overwriting the first results ensures that the second run has to write each entry again;
    // otherwise stale values could make the comparison pass.
    model.poison(8092, 9085);
    ASSERT_EQ(model.run(piece2), 0);
    const std::vector<double> second = get(model, 8092, 9085 - 8092 + 1);
    // memcmp also tells -0.0 from 0.0 and accepts equal NaNs, which a comparison of doubles would
    // not do.
    EXPECT_EQ(memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0);
}

}  // namespace
}  // namespace zolmar5_test
