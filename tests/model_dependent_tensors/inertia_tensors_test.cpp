/* Dependent-parameter piece 17: what it writes and reads, its checked
 * operations and texts, and the arithmetic of its statement families on
 * small keyed inputs. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <algorithm>

#include <set>
#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace {

using zolmar5_test::Zolmar5Model;
using zolmar5_trace::Event;

/* Distinct, well-scaled values in every entry the earlier pieces write. */
void fill_earlier_pieces(Zolmar5Model& m) {
    // Values run from 0.25 to 1.246 and repeat every 997 entries. Inputs below 6148, such as 5303
    // and 5316, are not set here.
    for (int i = 6148; i < 19976; ++i) m.at(i) = 0.25 + 0.001 * (i % 997);
    // These are divisors and factors of the battery shares; non-zero counts keep the quotients
    // finite, and tests that need other counts overwrite them after this call.
    for (int i : {21724, 21725, 21730, 21731}) m.at(i) = 2.0; /* cell-group counts */
}

// Both bounds are inclusive. The set drops repeated reads and leaves the result in ascending
// order.
std::vector<int> distinct_reads_in(const std::vector<Event>& events, int first, int last) {
    std::set<int> seen;
    for (const Event& e : events) {
        if (e.kind == zolmar5_trace::Kind::Read && e.index >= first && e.index <= last) {
            seen.insert(e.index);
        }
    }
    return std::vector<int>(seen.begin(), seen.end());
}

TEST(Piece17, WritesItsEntriesOnceInOrderAndReadsOnlyEarlierResults) {
    Zolmar5Model m;
    fill_earlier_pieces(m);
    m.poison(19976, 20972);
    std::vector<Event> events;
    ASSERT_EQ(m.run_traced(model_init_eval_dependent_parameters_17, &events), 0);
    EXPECT_EQ(zolmar5_test::writes(events), zolmar5_test::range(19976, 20972));
    EXPECT_TRUE(zolmar5_test::reads_before_write(events).empty());
    const std::vector<int> inputs = zolmar5_test::inputs(events);
    EXPECT_EQ(inputs.size(), 742u);
    for (int i : inputs) {
        // The four cell counts lie above the piece's own range, so they need naming one by one
        // beside the bound for earlier entries.
        EXPECT_TRUE(i < 19976 || i == 21724 || i == 21725 || i == 21730 || i == 21731) << i;
    }
    for (int i : {5303, 5316, 5317, 5318, 21724, 21725, 21730, 21731, 9699, 9700, 9710}) {
        EXPECT_TRUE(std::find(inputs.begin(), inputs.end(), i) != inputs.end()) << i;
    }
    // The piece reads back 571 of its own 997 entries; the check on reads before writes above
    // makes sure that each was written first.
    EXPECT_EQ(distinct_reads_in(events, 19976, 20972).size(), 571u);
    for (int i = 19976; i <= 20972; ++i) ASSERT_FALSE(isnan(m.at(i))) << i;
}

TEST(Piece17, ChecksEveryLengthAndQuotientWithItsText) {
    Zolmar5Model m;
    fill_earlier_pieces(m);
    std::vector<Event> events;
    ASSERT_EQ(m.run_traced(model_init_eval_dependent_parameters_17, &events), 0);
    const auto calls = zolmar5_test::calls(events);
    // Three vectors with three components each take two square roots and one quotient per
    // component: 18 roots and 9 quotients. The battery adds the other 3 quotients.
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_sqrt_equation"), 18);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_divide_equation"), 12);
    const std::string length =
        "sqrt(temp_00045143 * temp_00045143 + temp_00045144 * temp_00045144 + "
        "temp_00045145 * temp_00045145)";
    ASSERT_GE(calls.size(), 3u);
    // Each component makes three calls, root, root, quotient, so a vector takes nine. That puts
    // the second component's quotient at 5 and the third components of the second and third
    // vectors at 17 and 26; the battery quotients follow from 27. The positions hold only while no
    // vector is shorter than 1e-13, because a short one skips its quotients.
    EXPECT_EQ(calls[0], std::make_pair(std::string("qel_sqrt_equation"), length));
    EXPECT_EQ(calls[1], std::make_pair(std::string("qel_sqrt_equation"), length));
    EXPECT_EQ(calls[2], std::make_pair(std::string("qel_divide_equation"),
                                       "temp_00045143 / " + length));
    EXPECT_EQ(calls[5].second, "temp_00045144 / " + length);
    EXPECT_EQ(calls[17].second,
              "temp_00036728 / sqrt(temp_00036726 * temp_00036726 + temp_00036727 * "
              "temp_00036727 + temp_00036728 * temp_00036728)");
    EXPECT_EQ(calls[27].second,
              "vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1] / "
              "vehicle.powertrain.batteryPack.core.sensors.ngs");
    // Two separate evaluations share one text, so a zero divisor there is reported twice.
    EXPECT_EQ(calls[28].second, calls[29].second);
    EXPECT_EQ(calls[28].second,
              "vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1] / "
              "vehicle.powertrain.batteryPack.core.summary.ngs");
    EXPECT_EQ(calls[26].second,
              "temp_00051615 / sqrt(temp_00051613 * temp_00051613 + temp_00051614 * "
              "temp_00051614 + temp_00051615 * temp_00051615)");
    EXPECT_EQ(calls.back().first, "qel_dynamic_function_free");
}

TEST(Piece17, ResolvesASixValueTensorWithTheIdentity) {
    Zolmar5Model m;
    const double s[6] = {1, 2, 3, 0.5, 0.25, 0.125};
    for (int k = 0; k < 6; ++k) m.at(19478 + k) = s[k];
    // Indices 0, 4 and 8 are the diagonal of a matrix stored row by row.
    for (int k = 0; k < 9; ++k) m.at(7191 + k) = (k % 4 == 0) ? 1.0 : 0.0;
    ASSERT_EQ(m.run(model_init_eval_dependent_parameters_17), 0);
    // With the identity, S * R is S itself, so this shows the storage order 11, 12, 13, 21, 31,
    // 22, 32, 23, 33: the 2 of S22 stands sixth, not fifth as in full.
    const double half[9] = {1, 0.5, 0.25, 0.5, 0.25, 2, 0.125, 0.125, 3};
    const double full[9] = {1, 0.5, 0.25, 0.5, 2, 0.125, 0.25, 0.125, 3};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(m.at(19992 + k), half[k]) << k; /* front-right upright toFrame_c */
        EXPECT_EQ(m.at(20370 + k), full[k]) << k;
        EXPECT_EQ(m.at(20709 + k), full[k]) << k; /* its copy */
    }
}

TEST(Piece17, ResolvesADiagonalTensorAndExtractsItsSixValues) {
    Zolmar5Model m;
    const double rotation[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) m.at(17115 + k) = rotation[k];
    m.at(19511) = 1;
    m.at(19512) = 2;
    m.at(19513) = 3;
    ASSERT_EQ(m.run(model_init_eval_dependent_parameters_17), 0);
    // D * R scales row i of R by D's i-th value: row 2, (-1, 0, 0), becomes (-2, 0, 0).
    // transpose(R) then swaps the first two axes, so the diagonal (1, 2, 3) turns into (2, 1, 3).
    const double half[9] = {0, 1, 0, -2, 0, 0, 0, 0, 3};
    const double full[9] = {2, 0, 0, 0, 1, 0, 0, 0, 3};
    // The order is 11, 22, 33, 21, 31, 32, the same in which the six-value tensors are given as
    // inputs.
    const double six[6] = {2, 1, 3, 0, 0, 0};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(m.at(20019 + k), half[k]) << k;
        EXPECT_EQ(m.at(20388 + k), full[k]) << k;
    }
    for (int k = 0; k < 6; ++k) EXPECT_EQ(m.at(20727 + k), six[k]) << k;
}

TEST(Piece17, CompletesTheDiagonalTensorThatPiece16Began) {
    Zolmar5Model m;
    // The nine products start at 19974, but this piece's range starts at 19976. The first two are
    // given marker values that must survive the run.
    m.at(19974) = 7.0; /* entries 1 and 2 belong to piece 16 */
    m.at(19975) = 8.0;
    for (int k = 0; k < 3; ++k) m.at(19457 + k) = k + 1.0;
    // R is 10 to 18 row by row, so R13 = 12, R21 = 13 and R33 = 18; with D = (1, 2, 3) the
    // products are 12, 26 and 54.
    for (int k = 0; k < 9; ++k) m.at(16950 + k) = 10.0 + k;
    ASSERT_EQ(m.run(model_init_eval_dependent_parameters_17), 0);
    EXPECT_EQ(m.at(19974), 7.0);
    EXPECT_EQ(m.at(19976), 12.0); /* D11 R13 */
    EXPECT_EQ(m.at(19977), 26.0); /* D22 R21 */
    EXPECT_EQ(m.at(19982), 54.0); /* D33 R33 */
}

/* Sums in the order of the summation index: (1 + 1e16) - 1e16 is 0. */
TEST(Piece17, KeepsTheGroupingOfItsSums) {
    Zolmar5Model m;
    for (int k = 0; k < 9; ++k) m.at(7471 + k) = 0.0;
    m.at(7471) = 1.0;          /* R11 */
    m.at(7474) = 1.0;          /* R21 */
    m.at(7477) = 1.0;          /* R31 */
    m.at(19484) = 1.0;         /* S11 */
    m.at(19487) = 1e16;        /* S21 */
    m.at(19488) = -1e16;       /* S31 */
    m.at(19837) = 0.0;         /* no weighted sum */
    m.at(19838) = 0.0;
    m.at(19251) = m.at(19252) = m.at(19253) = 1.0;
    m.at(5316) = 1.0;
    m.at(5317) = 1e16;
    m.at(5318) = -1e16;
    ASSERT_EQ(m.run(model_init_eval_dependent_parameters_17), 0);
    // The sum is S11 * R11 + S21 * R21 + S31 * R31, with S21 and S31 standing in for S12 and S13
    // by symmetry. 1 is lost when 1e16 is added to it, so the result is 0; any order that cancels
    // the large terms first would give 1.
    EXPECT_EQ(m.at(20001), 0.0); /* H11 of the front-right steer-link rod */
    EXPECT_EQ(m.at(20898), 1.0); /* chassis start position[1] */
}

struct NormalisationCase {
    const char* name;
    double x[3];
    double expected[3];
    int checked_divisions; /* of this vector */
};

class Piece17Normalisation : public ::testing::TestWithParam<NormalisationCase> {};

TEST_P(Piece17Normalisation, DividesByTheLengthOrBy1e13) {
    const NormalisationCase& c = GetParam();
    Zolmar5Model m;
    fill_earlier_pieces(m);
    // Has to come after the fill, which also writes 19556 to 19558.
    for (int k = 0; k < 3; ++k) m.at(19556 + k) = c.x[k];
    std::vector<Event> events;
    ASSERT_EQ(m.run_traced(model_init_eval_dependent_parameters_17, &events), 0);
    for (int k = 0; k < 3; ++k) {
        // NaN compares unequal to itself, so an expected NaN needs its own check.
        if (isnan(c.expected[k])) {
            EXPECT_TRUE(isnan(m.at(20040 + k))) << k;
        } else {
            EXPECT_EQ(m.at(20040 + k), c.expected[k]) << k;
            EXPECT_EQ(m.at(20406 + k), c.expected[k]) << k; /* its copy */
        }
    }
    int divisions = 0;
    for (const auto& call : zolmar5_test::calls(events)) {
        // A quotient's text starts with its dividend, and this prefix fits temp_00045143 to
        // temp_00045145, the components of this vector. Quotients of the other vectors and of the
        // battery are not counted.
        if (call.first == "qel_divide_equation" && call.second.rfind("temp_0004514", 0) == 0) {
            ++divisions;
        }
    }
    EXPECT_EQ(divisions, c.checked_divisions);
    // Holds for the zero vector too, because it is divided by 1e-13 and never by its own length.
    EXPECT_FALSE(m.logged("DivideByZero"));
}

// A length of 5e-14 lies below the limit, so 3e-14 becomes about 0.3 and the result is not a unit
// vector. A NaN length fails the comparison with the limit and takes the same branch, so the two
// finite components become 1e13 and 2e13 instead of NaN.
INSTANTIATE_TEST_SUITE_P(
    Vectors, Piece17Normalisation,
    ::testing::Values(NormalisationCase{"Length5", {3, 4, 0}, {0.6, 0.8, 0}, 3},
                      NormalisationCase{"ZeroVector", {0, 0, 0}, {0, 0, 0}, 0},
                      NormalisationCase{"LengthBelow1eMinus13", {3e-14, 4e-14, 0},
                                        {3e-14 / 1e-13, 4e-14 / 1e-13, 0}, 0},
                      NormalisationCase{"NaNComponent", {NAN, 1, 2}, {NAN, 1.0 / 1e-13, 2.0 / 1e-13}, 0}),
    [](const ::testing::TestParamInfo<NormalisationCase>& info) {
        return std::string(info.param.name);
    });

TEST(Piece17, ZeroCellGroupsWarnTwiceWithTheSameText) {
    Zolmar5Model m;
    fill_earlier_pieces(m);
    m.at(21724) = 2.0;
    // Only this count is zero. It divides in 20575 and 20576, which gives the two warnings, while
    // 20574 divides by 21724 and stays finite.
    m.at(21725) = 0.0;
    ASSERT_EQ(m.run(model_init_eval_dependent_parameters_17), 0);
    EXPECT_EQ(m.count("DivideByZero"), 2);
    EXPECT_EQ(m.count("vehicle.powertrain.batteryPack.core.summary.ngs"), 2);
    EXPECT_TRUE(isinf(m.at(20575)) || isnan(m.at(20575)));
    // Compares bytes so that the check also holds when both results are NaN.
    EXPECT_EQ(memcmp(&m.at(20575), &m.at(20576), sizeof(double)), 0);
    EXPECT_FALSE(isinf(m.at(20574)));
}

TEST(Piece17, ComputesTheBatteryResistanceAndItsShares) {
    Zolmar5Model m;
    m.at(19823) = 0.002;
    m.at(9700) = 0.5;
    m.at(9710) = 313.15;
    m.at(9699) = 293.15;
    m.at(21724) = 4.0;
    m.at(21730) = 3.0;
    m.at(21725) = 8.0;
    m.at(21731) = 2.0;
    ASSERT_EQ(m.run(model_init_eval_dependent_parameters_17), 0);
    // About 0.002 * (0.5 * 20 + 1) = 0.022. The shares are then about 0.0165 (over 4, times 3) and
    // 0.0055 (over 8, times 2). The comparisons are exact, so the expressions here must keep the
    // piece's order of operations, dividing before multiplying.
    const double r = 0.002 * ((0.5 * (313.15 - 293.15)) + 1.0);
    EXPECT_EQ(m.at(20235), r);
    EXPECT_EQ(m.at(20574), r / 4.0 * 3.0);
    EXPECT_EQ(m.at(20575), r / 8.0 * 2.0);
    EXPECT_EQ(m.at(20576), m.at(20575));
}

TEST(Piece17, CopiesBitForBitAndLeavesThePoolAsItWas) {
    Zolmar5Model m;
    fill_earlier_pieces(m);
    const double negative_zero = -0.0;
    // A quiet NaN with a recognisable payload. Copying through memcpy sets the exact bits, and
    // only a byte comparison can tell afterwards whether they survived.
    uint64_t payload = 0x7ff800000000abcdULL;
    double tagged_nan;
    memcpy(&tagged_nan, &payload, sizeof payload);
    m.at(19490) = negative_zero; /* block copy to 20010 */
    m.at(19491) = tagged_nan;
    m.at(19658) = tagged_nan;    /* vector copy to 20127 */
    // The position is taken before the run; equality afterwards shows that the piece gave back
    // whatever pool memory it took.
    char* before = m.qel()->dyn_fcn_mem->cur_pos;
    ASSERT_EQ(m.run(model_init_eval_dependent_parameters_17), 0);
    EXPECT_EQ(m.qel()->dyn_fcn_mem->cur_pos, before);
    EXPECT_EQ(memcmp(&m.at(20010), &negative_zero, 8), 0);
    EXPECT_EQ(memcmp(&m.at(20011), &tagged_nan, 8), 0);
    EXPECT_EQ(memcmp(&m.at(20127), &tagged_nan, 8), 0);
}

}  // namespace
