/* Dependent-parameter piece 18: its write set and inputs, and the resolved
 * tensors of one upper-arm link for two orientations. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <vector>

#include "zolmar5_model.h"

namespace {

using zolmar5_test::Zolmar5Model;
using zolmar5_trace::Event;

TEST(Piece18, WritesItsEntriesOnceInOrderFromOrientationsAndPiece17) {
    Zolmar5Model m;
    // Gives values from 0.5 to 1.49 that repeat every 991 entries. The fill also covers 9078 to
    // 19975, which the piece must not read, so a stray read there would yield an ordinary number
    // and show up only in the index check below.
    for (int i = 6148; i <= 20972; ++i) m.at(i) = 0.5 + 0.001 * (i % 991);
    m.poison(20973, 21440);
    std::vector<Event> events;
    ASSERT_EQ(m.run_traced(model_init_eval_dependent_parameters_18, &events), 0);
    EXPECT_EQ(zolmar5_test::writes(events), zolmar5_test::range(20973, 21440));
    EXPECT_TRUE(zolmar5_test::reads_before_write(events).empty());
    const std::vector<int> inputs = zolmar5_test::inputs(events);
    // Counts distinct entries, 348 in all, however often each one is read.
    EXPECT_EQ(inputs.size(), 153u + 195u);
    for (int i : inputs) {
        EXPECT_TRUE((i >= 6148 && i <= 9077) || (i >= 19976 && i <= 20972)) << i;
    }
    EXPECT_EQ(zolmar5_test::calls(events).size(), 1u); /* the pool release only */
    for (int i = 20973; i <= 21440; ++i) ASSERT_FALSE(isnan(m.at(i))) << i;
}

// rows is the orientation R row by row and full is transpose(R) * S * R, also row by row. half is
// S * R in the order 11, 12, 13, 21, 31, 22, 32, 23, 33, so it cannot be compared as a row-wise
// matrix.
struct Orientation {
    const char* name;
    double rows[9];
    double half[9];
    double full[9];
};

class Piece18Resolution : public ::testing::TestWithParam<Orientation> {};

/* vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperArm
 * .link1.body: six values at 20691, orientation at 7272. */
TEST_P(Piece18Resolution, ResolvesTheLinkTensor) {
    const Orientation& o = GetParam();
    Zolmar5Model m;
    // The order is S11, S22, S33, S21, S31, S32, so S has the rows (1, 0.5, 0.25), (0.5, 2, 0.125)
    // and (0.25, 0.125, 3).
    const double s[6] = {1, 2, 3, 0.5, 0.25, 0.125};
    for (int k = 0; k < 6; ++k) m.at(20691 + k) = s[k];
    for (int k = 0; k < 9; ++k) m.at(7272 + k) = o.rows[k];
    ASSERT_EQ(m.run(model_init_eval_dependent_parameters_18), 0);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(m.at(20982 + k), o.half[k]) << k;
        EXPECT_EQ(m.at(21207 + k), o.full[k]) << k;
        EXPECT_EQ(m.at(21351 + k), o.full[k]) << k; /* its copy */
    }
}

// For the quarter turn, the first column of R is (0, -1, 0), so the first column of S * R is minus
// the second column of S: -0.5, -2, -0.125. Multiplying by transpose(R) then gives the first row
// of full as minus the second row of S * R: 2, -0.5, -0.125.
INSTANTIATE_TEST_SUITE_P(
    Orientations, Piece18Resolution,
    ::testing::Values(
        Orientation{"identity",
                    {1, 0, 0, 0, 1, 0, 0, 0, 1},
                    {1, 0.5, 0.25, 0.5, 0.25, 2, 0.125, 0.125, 3},
                    {1, 0.5, 0.25, 0.5, 2, 0.125, 0.25, 0.125, 3}},
        Orientation{"quarter turn",
                    {0, 1, 0, -1, 0, 0, 0, 0, 1},
                    {-0.5, 1, 0.25, -2, -0.125, 0.5, 0.25, 0.125, 3},
                    {2, -0.5, -0.125, -0.5, 1, 0.25, -0.125, 0.25, 3}}),
    [](const ::testing::TestParamInfo<Orientation>& info) {
        // Test names may not contain spaces, so "quarter turn" cannot be used as it stands.
        return info.param.name[0] == 'i' ? std::string("Identity") : std::string("QuarterTurn");
    });

TEST(Piece18, SumsInTheOrderOfTheSummationIndex) {
    Zolmar5Model m;
    /* H11 of front-right crossRod (H at 20682, R at 7114): terms 1, 1e16, -1e16 */
    m.at(20682) = 1.0;    /* H11 */
    m.at(20685) = 1e16;   /* H21 */
    m.at(20686) = -1e16;  /* H31 */
    m.at(7114) = m.at(7117) = m.at(7120) = 1.0;
    ASSERT_EQ(m.run(model_init_eval_dependent_parameters_18), 0);
    // 1 + 1e16 rounds to 1e16, and taking 1e16 away leaves 0. Adding the two large terms first
    // would give 1.
    EXPECT_EQ(m.at(20973), 0.0);
}

TEST(Piece18, CopiesBitForBitAndReturnsZeroForNaNInputs) {
    Zolmar5Model m;
    const double negative_zero = -0.0;
    m.at(20739) = negative_zero;
    m.at(20740) = NAN;
    char* before = m.qel()->dyn_fcn_mem->cur_pos;
    EXPECT_EQ(m.run(model_init_eval_dependent_parameters_18), 0);
    EXPECT_EQ(m.qel()->dyn_fcn_mem->cur_pos, before);
    // A plain comparison would accept +0.0 for -0.0, so the bytes are compared.
    EXPECT_EQ(memcmp(&m.at(21027), &negative_zero, 8), 0);
    EXPECT_TRUE(isnan(m.at(21028)));
    EXPECT_TRUE(m.lines().empty() || !m.logged("Warning"));
}

}  // namespace
