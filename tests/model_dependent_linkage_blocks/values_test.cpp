/* Values of dependent-parameter pieces 0 and 1: the stated results for the
 * model's start values and for chosen parameters, values that always
 * equal each other, and right-linkage values against their mirrored left
 * counterparts. */
#include <gtest/gtest.h>

#include <math.h>

#include <string>
#include <utility>
#include <vector>

#include "linkage_blocks_support.h"

namespace {

using dependent_test::same;
using zolmar5_test::Zolmar5Model;

using Entries = std::vector<std::pair<int, double>>;

/* z[first], z[first+1], ... */
Entries run_of(int first, std::vector<double> values) {
    // Spreads a list over consecutive indices: run_of(6220, {-1.3, 0.4, 0.5}) gives (6220, -1.3),
    // (6221, 0.4) and (6222, 0.5).
    Entries out;
    for (size_t k = 0; k < values.size(); ++k) out.emplace_back(first + (int)k, values[k]);
    return out;
}
// Joins lists so that a table row can mix runs and single entries. At least one operand must
// already have the type Entries, which is why the tables write Entries{...} around single pairs: a
// bare brace list cannot be an operand. The left list is taken by value and extended, so the
// caller's copy stays as it was.
Entries operator+(Entries a, const Entries& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// Matrices are listed row by row. These three vectors are filled at start-up in the order they are
// defined, so they must stay above kStated, which copies from them.
const std::vector<double> kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const std::vector<double> kSmallDiagonal = {0.001, 0, 0, 0, 0.001, 0, 0, 0, 0.001};
// Symmetric tensor from six components 1 to 6 in the order 11, 22, 33, 21, 31, 32. The first three
// go to the diagonal and each of the others appears twice: 4 at [1,2] and [2,1], 5 at [1,3] and
// [3,1], 6 at [2,3] and [3,2].
const std::vector<double> kTensorOf123456 = {1, 4, 5, 4, 2, 6, 5, 6, 3};

struct Stated {
    // Becomes the test's name suffix, so it must be unique and free of spaces.
    const char* name;
    Entries set;    /* independent parameters changed from the start values */
    Entries expect; /* dependent parameters after pieces 0 and 1, bitwise */
};

// KingPinJoint345: the joint {3, 0, 4} has length 5 and direction {0.6, 0, 0.8}; an extension of 5
// along it gives {6, 0, 8}. A zero joint has no direction, so an extension of 2 leaves it zero. In
// RowsNormalisedNotOrthogonalised each row is scaled alone: {1, 1, 0} becomes {0.707, 0.707, 0}
// and stays oblique to {0.6, 0, 0.8}. In SignOfBooleansNotTrue the values 0.0, NaN and 0.5 all
// give 1.0, while the untouched fourth flag gives -1.0.
const Stated kStated[] = {
    {"DriverDefaults", {},
     {{6148, 314.1592653589793}, {6167, 0.5}, {6171, 0.5}, {6173, 3.3333333333333335},
      {6174, -0.03333333333333333}, {6175, -1e-12}, {6178, 1.000001}, {6188, 40.0},
      {6200, 4.0}, {6201, -1.0}, {6202, -1.0}, {6203, -1.0}, {6204, -1.0}}},
    {"PositiveOffsetNegated", {{154, 3.0}}, {{6169, -3.0}}},
    {"NegativeOffsetNegated", {{154, -3.0}}, {{6169, -3.0}}},
    {"SignOfBooleansNotTrue", {{21767, 0.0}, {21768, NAN}, {21769, 0.5}},
     {{6201, 1.0}, {6202, 1.0}, {6203, 1.0}, {6204, -1.0}}},
    {"IntegerCopies",
     {{21509, 7}, {21510, 8}, {21514, 9}, {21516, 10}, {21517, 11}, {21518, 12}},
     run_of(21674, {7, 8, 8, 9, 10, 11, 12})},
    {"SeatItemDefaults", {},
     run_of(6220, {-1.3, 0.4, 0.5}) + run_of(6232, kIdentity) + run_of(6241, kIdentity) +
         run_of(6430, {-2.5, 0, 0})},
    {"SeatTensorFromComponents", run_of(274, {1, 2, 3, 4, 5, 6}), run_of(6223, kTensorOf123456)},
    {"RowsNormalisedNotOrthogonalised", run_of(416, {3, 0, 4, 0, 2, 0, 1, 1, 0}),
     run_of(6442, {0.6, 0, 0.8, 0, 1, 0, 0.7071067811865475, 0.7071067811865475, 0}) +
         run_of(6451, {0.6, 0, 0.8, 0, 1, 0, 0.7071067811865475, 0.7071067811865475, 0})},
    {"BodyItemDefaults", {},
     run_of(6460, {-1.3, 0, 0.261, 1426, 530, 2700, 2815, 0.0001, 0.0001, 0.0001}) +
         run_of(6470, kIdentity) + run_of(6479, kIdentity)},
    {"FrontLeftLowerArmDefaults", {},
     Entries{{6501, 3000}, {6529, 3000}, {6557, 3000}} + run_of(6511, kIdentity) +
         run_of(6520, kIdentity) + run_of(6502, {0, 0, 0, 0, 0, 0, 0, 0, 0}) +
         run_of(6594, {-0.31, 0, 0.1, -0.014, 0.32999999999999996, 0}) +
         run_of(6600, kSmallDiagonal)},
    {"RearLeftLowerArmDefaults", {},
     run_of(7899, {-0.29300000000000015, 0, -0.1, -0.29300000000000015, 0.37099999999999994,
                   -0.1}) +
         run_of(7905, kSmallDiagonal)},
    {"FrontRightLowerArmEndsWithItsTensor", {}, run_of(7132, kSmallDiagonal)},
    {"UprightDefaults", {},
     run_of(6609, {-0.044, -0.09999999999999998, 0.37}) + Entries{{6612, 3000}, {6643, 3000}} +
         run_of(6681, {0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1}) + run_of(6693, {0, 1, 0, 0, 0, 1}) +
         run_of(6709, kSmallDiagonal) + run_of(6718, {0.105, 0.42, 0.35, -0.105, 0.42, 0.34}) +
         run_of(6726, {0.02, 0.02, 0.02, 0.02}) + Entries{{6671, 0.02}} +
         run_of(8023, {-2.6, 0.35, 0.115, -2.8, 0.35, 0.115})},
    {"FrontRightUprightFromTheFixedPointC", run_of(1729, {0, 0, 0}),
     run_of(7169, {0.014, -0.050000000000000044, 0.1}) +
         run_of(7235, {0.014, -0.050000000000000044, 0.1})},
    {"FrontRightUprightBarRowsAreTheIdentity", {},
     run_of(7151, kIdentity) + run_of(7160, kIdentity) + run_of(7182, kIdentity) +
         run_of(7191, kIdentity)},
    {"UprightAngles", {{930, 180.0}, {931, 90.0}},
     {{6724, 3.141592653589793}, {6725, 1.5707963267948966}}},
    {"UpperArmDefaults", {},
     Entries{{6730, 3000}, {6758, 3000}, {6786, 3000}} + run_of(6740, kIdentity) +
         run_of(6820, kSmallDiagonal)},
    {"UpperArmTensorFromComponents", run_of(962, {1, 2, 3, 4, 5, 6}),
     run_of(6731, kTensorOf123456)},
    {"KingPinZeroJoint", run_of(1147, {0, 0, 0}) + Entries{{1150, 2.0}},
     run_of(6832, {0, 0, 0}) + run_of(6886, {0, 0, 0}) +
         run_of(6873, {-0.03, -0.04999999999999993, 0.47})},
    {"KingPinShortJoint", run_of(1147, {1e-14, 0, 0}) + Entries{{1150, 1.0}},
     run_of(6832, {0.10000000000001, 0, 0}) + run_of(6886, {0.09999999999999999, 0, 0})},
    {"KingPinJoint345", run_of(1147, {3, 0, 4}) + Entries{{1150, 5.0}},
     run_of(6832, {6, 0, 8}) + run_of(6867, {-3, -0.0, -4}) +
         run_of(6873, {-3.03, -0.04999999999999993, -3.5300000000000002}) +
         run_of(6886, {0.6, 0, 0.8})},
    {"KingPinNaNJoint", run_of(1147, {NAN, 3, 4}) + Entries{{1150, 0.0}},
     run_of(6832, {NAN, 3, 4}) + run_of(6886, {NAN, 30000000000000, 40000000000000})},
    {"KingPinComponents", run_of(1171, {1, 2, 3, 4, 5, 6}),
     run_of(6843, {1, 2, 3, 4, 5, 6}) + run_of(6877, kTensorOf123456) +
         run_of(6849, kIdentity) + run_of(6858, kIdentity)},
    {"ZeroExtensionLengths", {{1150, 0.0}, {1982, 0.0}, {1244, 0.0}, {2070, 0.0}},
     run_of(6832, {-0.03, -0.04999999999999993, 0.47}) +
         run_of(7352, {-0.03, 0.04999999999999993, 0.47}) +
         run_of(6939, {0.05499999999999999, 0.30499999999999994, 0.030000000000000002}) +
         run_of(7445, {0.05499999999999999, -0.30499999999999994, 0.030000000000000002})},
    {"RightLeverLengthOverWidthFraction", {{5928, 20.0}}, {{7432, 0.007294518489934755}}},
    {"FrontLinkageOffsetsAndMirroredPoint", {},
     run_of(6993, {-0.0, 0.28, 0.020000000000000004, -0.105, 0.23000000000000004, -0.43, -0.0,
                   0.33, -0.345, -0.0, 0.38, 0.1}) +
         run_of(7023, {0, -0.37, -0.1})},
    {"SpringQuarterValue", {{1273, 0.539931}}, {{6985, 0.13498275}}},
    {"MountTranslationCopied", run_of(1298, {1, 2, 3}), run_of(7005, {1, 2, 3})},
    {"SteeringDefaults", {},
     run_of(7528, {1, 0, 0}) + run_of(7543, {1, 0, 0}) + run_of(7608, {0, -0.093, 0.5925}) +
         Entries{{7594, 0.037583240945932274}, {7604, -142.85714285714286},
                 {7627, 0.022079741846316954}, {7655, 2.133083732533723}} +
         run_of(7628, kSmallDiagonal) + run_of(7637, kIdentity) + run_of(7646, kIdentity)},
    {"SteeringColumnAlongZ", run_of(2177, {0, 0, 2}),
     run_of(7528, {0, 0, 1}) + run_of(7543, {0, 0, 1})},
    {"SteeringColumnWithoutDirection", run_of(2177, {0, 0, 0}),
     run_of(7528, {1, 0, 0}) + run_of(7543, {1, 0, 0})},
    {"SteeringColumnScalarsOrder", run_of(2146, {1, 2, 3, 4}), run_of(7515, {1, 2, 4, 3})},
    {"StabilizerDefaults", {},
     run_of(7682, {0.001, 0.001, 0.001, 0, 0, 0}) + run_of(7709, kSmallDiagonal) +
         run_of(7688, kIdentity) + run_of(7775, {-0.241, 0, 0.035}) +
         run_of(7779, {-3764, 3130, -0.085, -0.075, 0.095, 0.10500000000000001})},
    {"StabilizerAngles", {{2355, 180.0}, {2356, 0.0}}, {{7668, 3.141592653589793}, {7669, 0.0}}},
    {"BumpStopWithoutTransitionWidths", {{2558, 0.0}, {2559, 0.0}},
     run_of(7781, {-0.08, -0.08, 0.1, 0.1})},
};

class StatedValues : public ::testing::TestWithParam<Stated> {};

// The expected entries come from both pieces, so the two are run together on a fresh model before
// anything is read.
TEST_P(StatedValues, HoldAfterPieces0And1) {
    Zolmar5Model model;
    for (const auto& s : GetParam().set) model.at(s.first) = s.second;
    // Stops here on failure, since the targets would otherwise be compared half written.
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    for (const auto& e : GetParam().expect) {
        // The bitwise comparison matters for the -0.0 entries, which come from negating zeros, and
        // for the NaN ones.
        EXPECT_TRUE(same(model.at(e.first), e.second))
            << "z[" << e.first << "] = " << model.at(e.first) << ", expected " << e.second;
    }
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, StatedValues, ::testing::ValuesIn(kStated),
                         [](const ::testing::TestParamInfo<Stated>& info) {
                             return std::string(info.param.name);
                         });

/* Runs that always hold the same values, whatever the parameters:
 * (first target, other target or source, length). */
struct EqualRun {
    // Compares z[a + k] with z[b + k] for k from 0 to n - 1; {6176, 6180, 2} pairs 6176 with 6180
    // and 6177 with 6181.
    int a, b, n;
};
// Where b lies below 6148 it is a source and the run is a plain copy, as in {6703, 888, 3}.
// Listing 7531 against both 7546 and 2177 ties two target runs to one source.
const EqualRun kEqualRuns[] = {
    {6176, 6180, 2},  {6184, 6186, 1}, {6150, 6153, 2},  {6492, 6498, 3}, {6232, 6241, 9},
    {6470, 6479, 9},  {6640, 6706, 3}, {6703, 888, 3},   {6612, 6643, 1}, {6501, 6529, 1},
    {6501, 6557, 1},  {6849, 6858, 9}, {6906, 6915, 9},  {7369, 7378, 9}, {7414, 7423, 9},
    {7797, 7803, 3},  {7528, 7543, 3}, {7531, 7546, 6}, {7531, 2177, 6}, {7601, 2235, 3},
    {7618, 2250, 3},  {6889, 6924, 3}, {7806, 7834, 1}, {7945, 8011, 3},
};

// Overwrites the entries from 131 up to 6147, just below the first target 6148, so that the
// equalities cannot rest on start values such as zeros and identity matrices.
TEST(DependentValues, RunsThatAlwaysHoldTheSameValues) {
    Zolmar5Model model;
    /* Every independent parameter distinct, none zero. */
    for (int i = 131; i <= 6147; ++i) model.at(i) = 0.5 + 0.001 * (i % 997);
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    for (const EqualRun& r : kEqualRuns) {
        for (int k = 0; k < r.n; ++k) {
            EXPECT_TRUE(same(model.at(r.a + k), model.at(r.b + k)))
                << "z[" << r.a + k << "] and z[" << r.b + k << "]";
        }
    }
}

// Runs the pieces twice on one model with a single source changed in between, then compares all
// the targets. A statement that reads the wrong density shows up as one change too many or one too
// few.
TEST(DependentValues, UprightDensityChangesItsTwoBarsOnly) {
    Zolmar5Model model;
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    // Copies z[6148] to z[8091]; the end pointer is one past the last. The copy is needed because
    // the second run overwrites the same entries.
    std::vector<double> before(model.z() + 6148, model.z() + 8092);
    // Has to differ from the start value, 3000, or the two bars would not change and the test
    // would fail.
    model.at(907) = 2500.0;
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    for (int t = 6148; t <= 8091; ++t) {
        const bool bar_density = t == 6612 || t == 6643;
        // Works in both directions: the two bar densities must change and every other target must
        // stay bit-identical. Index 0 of the copy is z[6148], hence the offset.
        EXPECT_EQ(same(model.at(t), before[t - 6148]), !bar_density) << "z[" << t << "]";
    }
    // The loop only shows that the bars changed; this checks that the new value arrives unaltered.
    EXPECT_EQ(model.at(6612), 2500.0);
}

// Same method as for the upright: one arm density feeds the two links and the third body, and no
// other target.
TEST(DependentValues, ArmDensityChangesItsThreeBodiesOnly) {
    Zolmar5Model model;
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    std::vector<double> before(model.z() + 6148, model.z() + 8092);
    model.at(666) = 2500.0; /* front-left lower arm */
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    for (int t = 6148; t <= 8091; ++t) {
        const bool body_density = t == 6501 || t == 6529 || t == 6557;
        EXPECT_EQ(same(model.at(t), before[t - 6148]), !body_density) << "z[" << t << "]";
    }
}

TEST(DependentValues, OffDiagonalComponentFeedsTwoTensorEntries) {
    Zolmar5Model model;
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    // The nine tensor entries z[6223] to z[6231], row by row.
    std::vector<double> before(model.z() + 6223, model.z() + 6232);
    // Fifth of the six components that start at z[274].
    model.at(278) = 7.0; /* driverSeat I_31 */
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    for (int k = 0; k < 9; ++k) {
        // Offsets 2 and 6 in row order are elements [1,3] and [3,1], the two places of this
        // component in the symmetric tensor.
        const bool i31 = k == 2 || k == 6;
        EXPECT_EQ(model.at(6223 + k), i31 ? 7.0 : before[k]) << "tensor element " << k;
    }
}

/* ---- Right linkage against the left one ---- */

TEST(MirroredValues, RightHardPointsAreTheLeftOnesAcrossTheCentrePlane) {
    Zolmar5Model model;
    // Gives the four left points values from -0.01 to 0.1. z[470], the lateral element of the
    // first point, becomes exactly 0.0, which the sign check at the end relies on.
    for (int i = 469; i <= 480; ++i) model.at(i) = 0.01 * (i - 470);
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_0), 0);
    for (int k = 0; k < 4; ++k) {
        // Four points of three elements each: point k = 1 reads z[472..474] and is mirrored into
        // z[7026..7028].
        const int h = 469 + 3 * k, t = 7023 + 3 * k;
        EXPECT_TRUE(same(model.at(t), model.at(h)));
        EXPECT_TRUE(same(model.at(t + 1), -model.at(h + 1)));
        EXPECT_TRUE(same(model.at(t + 2), model.at(h + 2)));
    }
    // Negating +0.0 gives -0.0, whereas computing 0 - x would give +0.0. An ordinary comparison
    // with zero could not tell the two apart.
    EXPECT_TRUE(std::signbit(model.at(7024))) << "a +0.0 lateral element mirrors to -0.0";
}

/* With equal extension lengths, a right rod vector built from the fixed
 * literals equals the left one computed from the parameters, mirrored. */
struct MirroredRun {
    const char* name;
    // Index of the first of three elements on each side; the second one is lateral and changes
    // sign.
    int left, right;
    // Brings both extension lengths to the same value where the rod depends on one; empty where
    // the start values already match.
    std::vector<std::pair<int, double>> set;
};

// The left joint and point parameters are left at their start values on purpose: the right side
// uses fixed literals, so changing only the left would break the mirror image. For the rods,
// z[1150] and z[1244] are the left lengths, z[1982] and z[2070] the right ones.
const MirroredRun kMirroredRuns[] = {
    {"KingPinRod", 6832, 7352, {{1150, 0.1}, {1982, 0.1}}},
    {"SteerLinkRod", 6939, 7445, {{1244, 0.07}, {2070, 0.07}}},
    {"UprightToFrameC", 6640, 7169, {}},
    {"UprightHubMount2", 6672, 7201, {}},
    {"UpperArmMountA", 6814, 7337, {}},
};

class MirroredRuns : public ::testing::TestWithParam<MirroredRun> {};

// Exact equality is required, not closeness, so both sides have to round alike.
TEST_P(MirroredRuns, RightIsLeftWithTheLateralElementNegated) {
    Zolmar5Model model;
    for (const auto& s : GetParam().set) model.at(s.first) = s.second;
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    const int l = GetParam().left, r = GetParam().right;
    EXPECT_TRUE(same(model.at(r), model.at(l))) << model.at(r) << " " << model.at(l);
    EXPECT_TRUE(same(model.at(r + 1), -model.at(l + 1))) << model.at(r + 1) << " " << model.at(l + 1);
    EXPECT_TRUE(same(model.at(r + 2), model.at(l + 2))) << model.at(r + 2) << " " << model.at(l + 2);
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, MirroredRuns, ::testing::ValuesIn(kMirroredRuns),
                         [](const ::testing::TestParamInfo<MirroredRun>& info) {
                             return std::string(info.param.name);
                         });

/* The start values agree with the literals that the right linkage's
 * statements carry: its fixed joint, point C and lever are the left
 * parameters' start values mirrored. */
TEST(MirroredValues, LeftStartValuesMatchTheRightLiterals) {
    // No piece is run here; the checks read the start values of a new model.
    Zolmar5Model model;
    EXPECT_EQ(model.at(1147), -0.03);
    EXPECT_EQ(model.at(1148), -0.04999999999999993);
    EXPECT_EQ(model.at(1149), 0.47);
    EXPECT_EQ(model.at(894), 0.014);
    EXPECT_EQ(model.at(895), 0.050000000000000044);
    EXPECT_EQ(model.at(896), 0.1);
    // The lever's length must equal the literal that the right linkage divides by
    // world.defaultWidthFraction. The grouping of the sum matters, because adding the squares in
    // another order may round differently and break the exact comparison.
    const double g1 = model.at(1180), g2 = model.at(1181), g3 = model.at(1182);
    EXPECT_EQ(sqrt((g1 * g1 + g2 * g2) + g3 * g3), 0.1458903697986951);
    /* Scalars of the right linkage equal their left counterparts. */
    const std::pair<int, int> counterparts[] = {{482, 1323}, {483, 1324}, {484, 1325},
                                                {488, 1329}, {1272, 2098}, {1281, 2106},
                                                {1282, 2107}, {1284, 2109}, {1293, 2117},
                                                {1294, 2118}, {907, 1742}, {1114, 1949}};
    // Holds for the start values only. The two sides are separate parameters, such as the upright
    // densities z[907] and z[1742], and can be set independently.
    for (const auto& c : counterparts) {
        EXPECT_EQ(model.at(c.first), model.at(c.second)) << c.first << " / " << c.second;
    }
}

}  // namespace
