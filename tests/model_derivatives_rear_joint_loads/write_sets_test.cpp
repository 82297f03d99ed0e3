/* What pieces 13 and 14 write: exactly their entries, each once, in the
 * model's order, reading nothing of their own before writing it; the cut
 * between them inside the rear-left steerLink.fJ1_perpendicular_vector. */
#include <gtest/gtest.h>

#include <math.h>

#include <set>

#include "joint_forces_fixture.h"

namespace {

using joint_forces_test::prepare_inputs;
using zolmar5_test::Zolmar5Model;

class WriteSets : public ::testing::Test {
protected:
    void SetUp() override { prepare_inputs(model); }
    Zolmar5Model model{3};
};

TEST_F(WriteSets, EachPieceWritesItsEntriesOnceEachInTheModelsOrder) {
    struct Case {
        model_piece_t piece;
        std::vector<int> expected;
        size_t count;
    };
    const Case cases[] = {
        {model_ode_derivatives_13, joint_forces_test::piece13_writes(), 700},
        {model_ode_derivatives_14, joint_forces_test::piece14_writes(), 745},
    };
    for (const Case& c : cases) {
        /* Poisoned: a write that goes astray or a read of an unwritten
         * entry of the piece would show as NaN below. */
        for (int i : c.expected) model.at(i) = NAN;
        std::vector<zolmar5_trace::Event> events;
        ASSERT_EQ(model.run_traced(c.piece, &events), 0);
        const std::vector<int> w = zolmar5_test::writes(events);
        EXPECT_EQ(w.size(), c.count);
        EXPECT_EQ(std::set<int>(w.begin(), w.end()).size(), c.count);
        EXPECT_EQ(w, c.expected);
        EXPECT_TRUE(zolmar5_test::reads_before_write(events).empty());
        for (int i : c.expected) EXPECT_FALSE(isnan(model.at(i))) << "entry " << i;
    }
}

TEST_F(WriteSets, NoEntryIsWrittenByBothPieces) {
    const std::vector<int> a = joint_forces_test::piece13_writes();
    const std::vector<int> b = joint_forces_test::piece14_writes();
    std::set<int> both(a.begin(), a.end());
    for (int i : b) EXPECT_FALSE(both.count(i)) << i;
}

/* Piece 13 ends with components 1 and 2 of the rear-left
 * steerLink.fJ1_perpendicular_vector; piece 14 opens with its third. */
TEST_F(WriteSets, TheCutFallsInsideTheRearLeftSteerLinkPerpendicularVector) {
    const std::vector<int> a = joint_forces_test::piece13_writes();
    const std::vector<int> b = joint_forces_test::piece14_writes();
    EXPECT_EQ(std::vector<int>(a.end() - 2, a.end()), (std::vector<int>{27051, 27052}));
    EXPECT_EQ(b.front(), 27053);

    model.at(27053) = 123.0;
    ASSERT_EQ(model.run(model_ode_derivatives_13), 0);
    EXPECT_EQ(model.at(27053), 123.0);
    ASSERT_EQ(model.run(model_ode_derivatives_14), 0);
    /* The joint-1 force -innerSteerLinkMount.frame_b.f less its axial part. */
    for (int k = 0; k < 3; ++k) EXPECT_EQ(model.at(27051 + k), -model.at(27210 + k) - model.at(27048 + k));
}

/* Only the damper length excesses are read by a later piece: the entries
 * piece 15 reads are written here, last by piece 14. */
TEST_F(WriteSets, TheRearDampersLengthExcessesAreWrittenByPiece14) {
    const std::vector<int> b = joint_forces_test::piece14_writes();
    EXPECT_TRUE(std::set<int>(b.begin(), b.end()).count(28871));
    EXPECT_TRUE(std::set<int>(b.begin(), b.end()).count(28876));
    ASSERT_EQ(model.run(model_ode_derivatives_14), 0);
    EXPECT_EQ(model.at(28871), model.at(27126) - model.at(3401));
    EXPECT_EQ(model.at(28876), model.at(28318) - 0.44401126111845407);
}

}  // namespace
