/* The generic block solver's front end: nominal heuristics, bounds and
 * start values at the first solve, the retry from start values, profiling
 * and the comparison of iteration variables. */
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "block_test_support.h"

namespace qel_test {
namespace {

// Marks a missing bound in the cases below.
const double kInf = std::numeric_limits<double>::infinity();

/* A one-variable block x = 4 whose set-up is under test. */
TestBlock one_variable_block() {
    // Returned by value so that a test can add bounds, nominals or start values before it hands
    // the block to add.
    TestBlock block;
    block.n = 1;
    block.A = {1};
    block.b = {4};
    return block;
}

// Bounds, start value and model nominal of the single variable, with the nominal, the initial
// value and the warnings expected from them.
struct NominalCase {
    const char* name;
    // An infinite lo or hi means that there is no bound on that side.
    double lo, hi, start;
    std::vector<double> model_nominal; /* empty: the model gives none */
    int scaling_mode;
    double expected_nominal;
    double expected_initial;
    bool warns_nominal;
    bool warns_start;
};

void PrintTo(const NominalCase& c, std::ostream* os) { *os << c.name; }

class FirstSolveSetup : public ::testing::TestWithParam<NominalCase> {};

// Seeds the vector and the block's answers, solves once, and then reads what the set-up left in
// the solver.
TEST_P(FirstSolveSetup, DerivesNominalAndClampsStart) {
    const NominalCase& c = GetParam();
    BlockInstance instance;
    instance.options()->iteration_variable_scaling_mode =
        (qel_block_solver_iv_scaling_mode_t)c.scaling_mode;
    TestBlock block = one_variable_block();
    // The block answers with the largest finite double in place of infinity, which is how an
    // absent bound reaches the solver.
    block.min = {c.lo > -kInf ? c.lo : -DBL_MAX};
    block.max = {c.hi < kInf ? c.hi : DBL_MAX};
    block.nominal = c.model_nominal;
    // Away from the initial event the start value is read from the vector, so it is planted there.
    instance.z()[kIv] = c.start;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);

    // The result is left unchecked because the solution 4 can lie outside the bounds, as with an
    // upper bound of -4; the set-up alone matters here.
    instance.solve(0);
    qel_block_solver_t* bs = instance.block(0)->block_solver;
    // Exact comparison is intended: the nominals derived from a single bound differ from it by one
    // unit in the last place.
    EXPECT_EQ(bs->nominal[0], c.expected_nominal);
    EXPECT_EQ(bs->initial[0], c.expected_initial);
    EXPECT_EQ(instance.has("NominalOutOfBounds", "may be unsuitable given bounds"), c.warns_nominal);
    EXPECT_EQ(instance.has("StartOutOfBounds", "Clamping to"), c.warns_start);
}

// With mode 2 and no model nominal, one is derived: bounds 0 and 10 give the midpoint 5, while -10
// and 10 have midpoint 0 and give 0.1 instead. A start of 3 inside its bounds is used as it is,
// and without bounds the nominal is 1. With mode 1, a model nominal of 50 against an upper bound
// of 10 passes silently, 1000 draws the warning but is kept, and -7 becomes 7. A start of 20 is
// clamped to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstSolveSetup,
    ::testing::Values(
        NominalCase{"MidpointOfBounds", 0, 10, 0, {}, 2, 5, 0, false, false},
        NominalCase{"SmallFractionOfUpperBoundAroundZero", -10, 10, 0, {}, 2, 0.1, 0, false, false},
        NominalCase{"JustInsideLowerBound", 2, kInf, 0, {}, 2, 2.0000000000000004, 2, false, true},
        NominalCase{"NegativeUpperBoundMadePositive", -kInf, -4, 0, {}, 2, 4.000000000000001, -4,
                    false, true},
        NominalCase{"StartInsideBounds", 0, 10, 3, {}, 2, 3, 3, false, false},
        NominalCase{"NoBounds", -kInf, kInf, 0, {}, 2, 1, 0, false, false},
        NominalCase{"ModelNominalFarOutsideBounds", 0, 10, 0, {1000}, 1, 1000, 0, true, false},
        NominalCase{"ModelNominalNearBounds", 0, 10, 0, {50}, 1, 50, 0, false, false},
        NominalCase{"NegativeModelNominal", -kInf, kInf, 0, {-7}, 1, 7, 0, false, false},
        NominalCase{"StartAboveUpperBound", 0, 10, 20, {}, 1, 1, 10, false, true}),
    [](const ::testing::TestParamInfo<NominalCase>& info) { return std::string(info.param.name); });

// A failed set-up must not count as done. The second solve asks for the nominals again, hence two
// calls, and init stays 1.
TEST(FirstSolveSetup, ZeroNominalFailsAndIsRepeatedAtTheNextSolve) {
    BlockInstance instance;
    TestBlock block = one_variable_block();
    block.nominal = {0};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), -1);
    EXPECT_TRUE(instance.has("NominalEqualZero", "is zero and thus invalid"));
    EXPECT_EQ(instance.solve(0), -1);
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_NOMINAL], 2);
    EXPECT_EQ(instance.block(0)->block_solver->init, 1);
}

// The start value 3 lies above the maximum 2, so the initial value becomes 2. It comes from the
// model's start attribute rather than from the vector, which is why the initialize mode is never
// called.
TEST(FirstSolveSetup, AtTheInitialEventStartValuesAreUsedAndWrittenBack) {
    BlockInstance instance;
    instance.qel()->atInitial = 1;
    TestBlock block = one_variable_block();
    block.start = {3};
    block.min = {0};
    block.max = {2};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    instance.solve(0);
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_START], 1);
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_INITIALIZE], 0);
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_WRITE_BACK], 1);
    EXPECT_EQ(instance.block(0)->block_solver->initial[0], 2);
}

// With n = 0 there is nothing to iterate, yet the block is still asked for its bounds, start
// values and equation nominals. The second solve must not repeat the write-back.
TEST(FirstSolveSetup, BlockWithoutIterationVariablesIsStillPreparedAndWrittenBackOnce) {
    BlockInstance instance;
    instance.qel()->atInitial = 1;
    TestBlock block;
    ASSERT_EQ(instance.add(0, &block, "event"), 0);
    EXPECT_EQ(instance.solve(0), 0);
    for (int mode : {QEL_BLOCK_MODE_MIN, QEL_BLOCK_MODE_MAX, QEL_BLOCK_MODE_START,
                     QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO, QEL_BLOCK_MODE_WRITE_BACK}) {
        EXPECT_EQ(block.calls[mode], 1) << mode;
    }
    instance.solve(0);
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_WRITE_BACK], 1);
}

/* A singular block whose current values are not a number fails its first
 * solve; with start_from_last_integrator_step it tries the start values. */
TEST(RetryFromStartValues, FailedFirstSolveIsRetriedFromClampedStartValues) {
    BlockInstance instance;
    instance.options()->start_from_last_integrator_step = 1;
    TestBlock block;
    block.n = 1;
    // With A and b both zero, the residual 0 * x - 0 vanishes for any finite x but is not a number
    // when x is not. The first attempt therefore fails on the value in the vector.
    block.A = {0};
    block.b = {0};
    block.start = {7};
    // Below the start value 7, so the retry begins at 5, where the residual is already zero and
    // the solve can succeed.
    block.max = {5};
    instance.z()[kIv] = std::numeric_limits<double>::quiet_NaN();
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_TRUE(instance.has("BlockInitilizationFailure", "at"));
    EXPECT_TRUE(instance.has("StartOutOfBounds"));
    // The value the retry started from is also the solution and has to arrive in the vector.
    EXPECT_EQ(instance.z()[kIv], 5);
}

// The same singular block with the option left alone: the failure is final and the start value 7
// goes unused.
TEST(RetryFromStartValues, IsNotTriedWithoutTheOption) {
    BlockInstance instance;
    TestBlock block;
    block.n = 1;
    block.A = {0};
    block.b = {0};
    block.start = {7};
    instance.z()[kIv] = std::numeric_limits<double>::quiet_NaN();
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), -1);
    EXPECT_FALSE(instance.has("BlockInitilizationFailure"));
}

TEST(Profiling, WithoutItNoTimeIsAccountedOrLogged) {
    BlockInstance instance;
    TestBlock block = one_variable_block();
    // Gives the solve measurable work, so that a time of zero shows that nothing was accounted.
    block.burn_seconds = 0.02;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    instance.solve(0);
    EXPECT_EQ(instance.block(0)->block_solver->time_spent, 0);
    EXPECT_FALSE(instance.has("BlockSolverProfiling"));
}

/* The processor clock counts CLOCKS_PER_SEC ticks per second: 0.1 s of
 * work in the block must be accounted as about 0.1 s. */
TEST(Profiling, AccountsProcessorTimeInSeconds) {
    BlockInstance instance;
    instance.options()->block_profiling = 1;
    TestBlock block = one_variable_block();
    // Spent in each residual evaluation; two of them make up the 0.1 s.
    block.burn_seconds = 0.05;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    instance.solve(0);
    double spent = instance.block(0)->block_solver->time_spent;
    // The lower limit leaves a little slack below 0.1 s. The upper one is wide enough for a slow
    // machine, yet far below a count of raw clock ticks.
    EXPECT_GE(spent, 0.09);
    EXPECT_LT(spent, 2.0);
    // The block's own time encloses that of its solver.
    EXPECT_GE(instance.block(0)->time_spent, spent);
    EXPECT_TRUE(instance.has("BlockSolverProfiling", "Elapsed time for solving block"));
}

struct CompareCase {
    double pre, post;
    int expected;
};

TEST(CompareIterationVariables, UsesRelativeAndNominalScaledTolerance) {
    BlockInstance instance;
    TestBlock block = one_variable_block();
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    qel_block_solver_t* bs = instance.block(0)->block_solver;
    // Set by hand because the block is never solved, so no set-up has filled in the nominal.
    bs->nominal[0] = 1;
    // Around 1 a difference of 1.5e-6 counts as equal and 3e-6 does not; around 0 the limit falls
    // between 9e-7 and 2e-6. A value that is not a number must compare as different, although
    // every ordered comparison with it is false.
    const CompareCase cases[] = {{1.0, 1.0000015, 1}, {1.0, 1.000003, 0}, {0, 9e-7, 1},
                                 {0, 2e-6, 0}, {1.0, std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const CompareCase& c : cases) {
        double pre = c.pre;
        double post = c.post;
        EXPECT_EQ(qel_block_solver_compare_iter_vars(bs, &pre, &post), c.expected)
            << c.pre << " " << c.post;
    }
    // With no variables there is nothing to differ, and the null arrays must not be read. The size
    // is put back before the instance deletes the solver.
    bs->n = 0;
    EXPECT_EQ(qel_block_solver_compare_iter_vars(bs, nullptr, nullptr), 1);
    bs->n = 1;
}

}  // namespace
}  // namespace qel_test
