/* Equation block records: registration into the block lists, the lists a
 * block reports at its first solve, the conditions for iterating its
 * discrete variables, and the completed-step bookkeeping. */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "block_test_support.h"
#include "qel_block_residual.h"

namespace qel_test {
namespace {

// Succeeds without touching x or residual, which is enough for blocks that are registered here but
// never solved.
int no_answer(qel_t*, double*, double*, int) { return 0; }

// Passes zero for the counts other than n and n_sr, so the block has no switches or discrete
// variables. The default variability 4 is the value that reads back as QEL_CONTINUOUS_VARIABILITY.
int register_block(qel_t* qel, int index, const char* label, int n, int n_sr,
                   qel_block_solver_kind_t kind = QEL_LINEAR_SOLVER, int variability = 4) {
    return qel_dae_add_equation_block(qel, no_answer, nullptr, nullptr, nullptr, n, n_sr, 0, 0, 0,
                                      0, 0, 0, 0, variability, 0, kind, index, label, -1);
}

TEST(BlockRegistration, RefusesIndicesOutsideTheBlockList) {
    // Log level 5 and four entries, so the valid indices run from 0 to 3.
    BlockInstance instance(5, 4);
    // -1 lies just below the range, and 4 equals the number of entries, so it is the first index
    // past the end.
    for (int index : {-1, 4, 100}) {
        // Without this, a message left by the previous index would satisfy the check below.
        instance.bare().clear_lines();
        EXPECT_EQ(register_block(instance.qel(), index, "x", 1, 0), -1) << index;
        EXPECT_TRUE(instance.has("BlockRegistrationFailed", "Cannot register")) << index;
    }
    // A refusal must leave the list as the constructor allocated it, with null entries.
    for (int i = 0; i < 4; i++) EXPECT_EQ(instance.block(i), nullptr);
}

// BlockInstance sets up the simulation list alone, so even index 0 has no place in the
// initialization list.
TEST(BlockRegistration, RefusesTheInitializationListWhenItHasNoBlocks) {
    BlockInstance instance;
    EXPECT_EQ(qel_dae_init_add_equation_block(instance.qel(), no_answer, nullptr, nullptr, nullptr,
                                              1, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, QEL_LINEAR_SOLVER,
                                              0, "(init)1", -1),
              -1);
    EXPECT_TRUE(instance.has("BlockRegistrationFailed", "initialization"));
}

TEST(BlockRegistration, RefusesSolverKindsThatAreUnknownOrUnavailable) {
    BlockInstance instance;
    // The cast forces in a kind number that registration has to reject by itself, since the
    // compiler no longer can.
    EXPECT_EQ(register_block(instance.qel(), 0, "k", 1, 0, (qel_block_solver_kind_t)7), -1);
    EXPECT_TRUE(instance.has("UnknownBlockSolverKind"));
    EXPECT_EQ(instance.block(0), nullptr);
    /* A failed registration leaves an empty entry, which solves as a failure. */
    EXPECT_EQ(qel_solve_block_residual(instance.block(0)), -1);
}

// The options are shared by the whole instance and hold the values of the latest registration. A
// solver must therefore keep its own copies, or registering "second" would change the label and
// variability of "first".
TEST(BlockRegistration, EachSolverKeepsItsOwnLabelKindAndVariability) {
    BlockInstance instance;
    ASSERT_EQ(register_block(instance.qel(), 0, "first", 2, 3, QEL_LINEAR_SOLVER, 0), 0);
    ASSERT_EQ(register_block(instance.qel(), 1, "second", 1, 0, QEL_LINEAR_SOLVER, 4), 0);
    // Fetched after both registrations, so the checks see whatever the second one did to the first
    // solver.
    qel_block_solver_t* first = instance.block(0)->block_solver;
    EXPECT_STREQ(first->label, "first");
    EXPECT_EQ(first->jacobian_variability, QEL_CONSTANT_VARIABILITY);
    EXPECT_EQ(first->solver_type, QEL_LINEAR_SOLVER);
    EXPECT_EQ(first->n_sr, 3);
    EXPECT_STREQ(instance.options()->label, "second");
    EXPECT_EQ(instance.options()->jacobian_variability, QEL_CONTINUOUS_VARIABILITY);
    EXPECT_STREQ(instance.block(1)->label, "second");
}

TEST(BlockRegistration, LinearBlocksGetZeroedWorkMatrices) {
    BlockInstance instance;
    ASSERT_EQ(register_block(instance.qel(), 0, "torn", 2, 3), 0);
    qel_block_residual_t* block = instance.block(0);
    ASSERT_NE(block->Q1, nullptr);
    ASSERT_NE(block->Q2, nullptr);
    // Two iteration variables times n_sr = 3 gives six entries in both matrices.
    for (int k = 0; k < 6; k++) {
        EXPECT_EQ(block->Q1[k], 0);
        EXPECT_EQ(block->Q2[k], 0);
    }
}

// The instance's destructor deletes what the entry holds at the end, so a replaced block is
// already out of its reach when the second registration returns.
TEST(BlockRegistration, RegisteringTheSameIndexAgainReplacesTheBlock) {
    BlockInstance instance;
    ASSERT_EQ(register_block(instance.qel(), 0, "old", 1, 0), 0);
    ASSERT_EQ(register_block(instance.qel(), 0, "new", 1, 0), 0);
    EXPECT_STREQ(instance.block(0)->label, "new");
}

TEST(BlockLists, AreReadOnceAtTheFirstSolve) {
    BlockInstance instance;
    TestBlock block;
    block.n = 1;
    block.A = {1};
    block.b = {1};
    // One past the start of the switch area, so that a list holding the base offset instead of the
    // real index would be noticed.
    block.sw = kSw + 1;
    block.mirror = kIntegerD + 2;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    instance.solve(0);
    // A copy of the counters, not a reference; the second solve goes on counting in block.calls.
    std::map<int, int> first = block.calls;
    instance.solve(0);
    qel_block_residual_t* b = instance.block(0);
    /* The block's lists and the solver's set-up each ask once. */
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_VALUE_REFERENCE], 2);
    for (int mode : {QEL_BLOCK_MODE_VALUE_REFERENCE, QEL_BLOCK_MODE_SWITCH_INDEX,
                     QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE, QEL_BLOCK_MODE_NOMINAL})
        EXPECT_EQ(block.calls[mode], first[mode]) << mode;
    EXPECT_EQ(b->value_references[0], kIv);
    EXPECT_EQ(b->sw_index[0], kSw + 1);
    EXPECT_EQ(b->nr_index[0], kIntegerD + 2);
    // The pre value sits at the same distance from its own base: 46 - 44 + 64 = 66.
    EXPECT_EQ(b->nr_pre_index[0], kPreIntegerD + 2);
    EXPECT_EQ(b->nr_vref[0], 0x10000000 + kIntegerD + 2);
    EXPECT_EQ(b->nb_calls, 2);
}

// One situation in which a block is solved, with whether its discrete variables are then expected
// to be iterated.
struct DiscreteHandlingCase {
    const char* name;
    double at_event, at_initial;
    int block_level; /* before the solve */
    bool with_switch;
    bool iterates;
};

void PrintTo(const DiscreteHandlingCase& c, std::ostream* os) { *os << c.name; }

class DiscreteHandling : public ::testing::TestWithParam<DiscreteHandlingCase> {};

// The log node BlockEventIterations serves as the evidence that the iteration ran. The block
// solves x = 1, above the switch threshold 0, so the switch turns on if it is updated.
TEST_P(DiscreteHandling, HappensOnlyAtEventsForTopLevelBlocksWithDiscreteParts) {
    const DiscreteHandlingCase& c = GetParam();
    BlockInstance instance;
    instance.qel()->atEvent = c.at_event;
    instance.qel()->atInitial = c.at_initial;
    instance.qel()->block_level = c.block_level;
    TestBlock block;
    block.n = 1;
    block.A = {1};
    block.b = {1};
    // Must be set before add, which derives the number of switches from it; left at -1, the block
    // is registered with none.
    if (c.with_switch) block.sw = kSw;
    block.dr = kRealD; /* discrete reals alone never call for the iteration */
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_EQ(instance.has("BlockEventIterations"), c.iterates) << instance.text();
    // Whatever the solve does to the nesting level must be undone on return, or later blocks would
    // be taken for nested ones.
    EXPECT_EQ(instance.qel()->block_level, c.block_level);
}

// The first two cases show that either event flag is enough. The other three each take away one
// condition: the event, the top level (block_level is already 1), or the switch.
INSTANTIATE_TEST_SUITE_P(
    Cases, DiscreteHandling,
    ::testing::Values(DiscreteHandlingCase{"AtEvent", 1, 0, 0, true, true},
                      DiscreteHandlingCase{"AtInitialEvent", 0, 1, 0, true, true},
                      DiscreteHandlingCase{"BetweenEvents", 0, 0, 0, true, false},
                      DiscreteHandlingCase{"InsideAnotherBlock", 1, 0, 1, true, false},
                      DiscreteHandlingCase{"OnlyDiscreteReals", 1, 0, 0, false, false}),
    [](const ::testing::TestParamInfo<DiscreteHandlingCase>& info) {
        // GoogleTest builds the test name from this, so case names must be unique and made of
        // letters, digits and underscores.
        return std::string(info.param.name);
    });

TEST(SolverInvocation, IsLoggedAroundTheSolveFromLogLevelFour) {
    // The two levels on either side of the threshold.
    for (int level : {3, 4}) {
        BlockInstance instance(level);
        TestBlock block;
        block.n = 1;
        block.A = {1};
        block.b = {1};
        ASSERT_EQ(instance.add(0, &block, "blk"), 0);
        instance.solve(0);
        EXPECT_EQ(instance.has("SolverInvocation", "Starting solver at"), level >= 4) << level;
    }
}

/* With the save/restore behaviour the first solve hands its solution to
 * the completed-step operation, whatever the result. */
TEST(CompletedStep, FirstSolveSavesTheLastAcceptedValues) {
    BlockInstance instance;
    instance.options()->start_from_last_integrator_step = 1;
    instance.qel()->save_restore_solver_state_mode = 1;
    TestBlock block;
    block.n = 2;
    // A diagonal system: 2 x0 = 2 and 4 x1 = 2 give x = (1, 0.5).
    block.A = {2, 0, 0, 4};
    block.b = {2, 2};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    qel_block_solver_t* bs = instance.block(0)->block_solver;
    EXPECT_EQ(bs->last_accepted_x[0], 1);
    EXPECT_EQ(bs->last_accepted_x[1], 0.5);

    // The block function reads the TestBlock through a pointer, so the change takes effect without
    // registering again. The new solution is (2, 1).
    block.b = {4, 4};
    ASSERT_EQ(instance.solve(0), 0);
    EXPECT_EQ(bs->last_accepted_x[0], 1); /* only an accepted step moves it */
    // Reads the current iteration variables back through the block function, which takes them from
    // the vector; that is how the 2 of the second solve arrives.
    EXPECT_EQ(qel_block_residual_completed_integrator_step(instance.block(0)), 0);
    EXPECT_EQ(bs->last_accepted_x[0], 2);
}

TEST(CompletedStep, FailedReadIsReported) {
    BlockInstance instance;
    instance.options()->start_from_last_integrator_step = 1;
    instance.qel()->save_restore_solver_state_mode = 1;
    TestBlock block;
    block.n = 1;
    block.A = {1};
    block.b = {1};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    // Set after the solve on purpose: the first solve reads its values through the same mode and
    // would fail already there.
    block.failing_modes = {QEL_BLOCK_MODE_INITIALIZE};
    EXPECT_EQ(qel_block_residual_completed_integrator_step(instance.block(0)), -1);
    EXPECT_TRUE(instance.has("ReadLastIterationVariables", "Failed to read the iteration variables"));
}

// The instance's destructor relies on this, because it passes unregistered entries along without a
// check.
TEST(BlockDeletion, AcceptsNull) { EXPECT_EQ(qel_delete_block_residual(nullptr), 0); }

}  // namespace
}  // namespace qel_test
