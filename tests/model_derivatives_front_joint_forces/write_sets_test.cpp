/* Derivative pieces 11 and 12 write their 1,546 entries once each, in the
 * model's order, from parameters, earlier pieces and their own earlier
 * statements only; piece 12 starts by copying what piece 11 stored last. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <algorithm>
#include <set>

#include "front_forces_fixture.h"

namespace {

using front_forces_test::piece11_writes;
using front_forces_test::piece12_writes;
using zolmar5_test::Zolmar5Model;
using zolmar5_trace::Event;

void poison(Zolmar5Model& m, const std::vector<int>& entries) {
    for (int i : entries) m.at(i) = NAN;
}

TEST(FrontJointForcePieces, WriteTheirEntriesOnceInOrderOverAPoisonedVector) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    const std::vector<int> w11 = piece11_writes();
    const std::vector<int> w12 = piece12_writes();
    ASSERT_EQ(w11.size(), 790u);
    ASSERT_EQ(w12.size(), 756u);
    poison(m, w11);
    poison(m, w12);

    std::vector<Event> e11, e12;
    ASSERT_EQ(m.run_traced(model_ode_derivatives_11, &e11), 0) << m.text();
    ASSERT_EQ(m.run_traced(model_ode_derivatives_12, &e12), 0) << m.text();
    EXPECT_EQ(zolmar5_test::writes(e11), w11);
    EXPECT_EQ(zolmar5_test::writes(e12), w12);
    EXPECT_TRUE(zolmar5_test::reads_before_write(e11).empty());
    EXPECT_TRUE(zolmar5_test::reads_before_write(e12).empty());

    /* Each entry is written by one piece only, and piece 11 reads nothing
     * that piece 12 writes. */
    std::set<int> all(w11.begin(), w11.end());
    all.insert(w12.begin(), w12.end());
    EXPECT_EQ(all.size(), 1546u);
    const std::set<int> written12(w12.begin(), w12.end());
    for (int i : zolmar5_test::inputs(e11)) EXPECT_EQ(written12.count(i), 0u) << i;

    /* Finite inputs give finite results everywhere: nothing poisoned was
     * read, and nothing was left unwritten. */
    for (int i : all) EXPECT_FALSE(isnan(m.at(i))) << i;
    for (const zolmar5_test::LogLine& line : m.lines()) {
        EXPECT_NE(line.category, logWarning) << line.text;
    }
}

TEST(FrontJointForcePieces, CutTheRightLowerArmInsideAnUprightBodysVelocity) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    std::vector<Event> e11, e12;
    ASSERT_EQ(m.run_traced(model_ode_derivatives_11, &e11), 0);
    m.at(24221) = NAN;
    ASSERT_EQ(m.run_traced(model_ode_derivatives_12, &e12), 0);
    /* The first element of the right toFrame_b body's velocity is the last
     * store of piece 11; piece 12 opens with its copy. */
    EXPECT_EQ(zolmar5_test::writes(e11).back(), 32444);
    EXPECT_EQ(zolmar5_test::writes(e12).front(), 24221);
    const std::vector<int> in12 = zolmar5_test::inputs(e12);
    EXPECT_TRUE(std::find(in12.begin(), in12.end(), 32444) != in12.end());
    EXPECT_EQ(memcmp(&m.at(24221), &m.at(32444), sizeof(double)), 0);
}

TEST(FrontJointForcePieces, ReleaseTheirMarkLastAndRepeatBitForBit) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    std::vector<Event> events;
    ASSERT_EQ(m.run_traced(model_ode_derivatives_11, &events), 0);
    ASSERT_FALSE(events.empty());
    EXPECT_STREQ(events.back().name, "qel_dynamic_function_free");
    ASSERT_EQ(m.run_traced(model_ode_derivatives_12, &events), 0);
    EXPECT_STREQ(events.back().name, "qel_dynamic_function_free");

    std::vector<int> all = piece11_writes();
    const std::vector<int> w12 = piece12_writes();
    all.insert(all.end(), w12.begin(), w12.end());
    std::vector<double> first;
    for (int i : all) first.push_back(m.at(i));
    ASSERT_EQ(m.run(model_ode_derivatives_11), 0);
    ASSERT_EQ(m.run(model_ode_derivatives_12), 0);
    for (size_t k = 0; k < all.size(); ++k) {
        EXPECT_EQ(memcmp(&first[k], &m.at(all[k]), sizeof(double)), 0) << all[k];
    }
}

TEST(FrontJointForcePieces, StandInTheDerivativeSequenceBetweenPiecesTenAndThirteen) {
    EXPECT_EQ(model_ode_derivatives_pieces[11], &model_ode_derivatives_11);
    EXPECT_EQ(model_ode_derivatives_pieces[12], &model_ode_derivatives_12);
}

}  // namespace
