/* Discrete iteration inside blocks at events: switches that settle, that
 * cycle (detected over the iteration history), discrete variables that
 * never settle, and the change check with its tolerance for discrete
 * reals. Each block is x = b + sw * b_sw with sw = x > threshold. */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "block_test_support.h"
#include "qel_block_discrete.h"

namespace qel_test {
namespace {

TestBlock switch_block(double b, double b_sw, double threshold) {
    TestBlock block;
    block.n = 1;
    block.A = {1};
    block.b = {b};
    block.b_sw = {b_sw};
    block.sw = kSw;
    block.sw_threshold = threshold;
    return block;
}

/* The "iter" attribute of the first line that holds the fragment. */
int iteration_of(const BlockInstance& instance, const std::string& fragment) {
    std::string text = instance.text();
    size_t at = text.find(fragment);
    if (at == std::string::npos) return -1;
    size_t value = text.find("name=\"iter\" flags=\"index\">", at);
    if (value == std::string::npos) return -1;
    return std::stoi(text.substr(value + 26));
}

TEST(BlockEventIteration, SwitchThatSettlesEndsWithAConsistentSolution) {
    BlockInstance instance;
    instance.qel()->atEvent = 1;
    TestBlock block = switch_block(2, 1, 1.5); /* sw=0 gives 2, which sets sw; sw=1 gives 3 */
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_EQ(instance.z()[kIv], 3);
    EXPECT_EQ(instance.z()[kSw], 1);
    EXPECT_TRUE(instance.has("Info", "Found consistent solution using fixed point iteration"));
    EXPECT_EQ(iteration_of(instance, "Found consistent solution using fixed point"), 1);
    EXPECT_TRUE(instance.has("Progress", "BeginEventIteration"));
}

TEST(BlockEventIteration, UnchangedDiscreteValuesEndAfterOneSolve) {
    BlockInstance instance;
    instance.qel()->atEvent = 1;
    TestBlock block = switch_block(2, 1, 10);
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_EQ(iteration_of(instance, "Found consistent solution using fixed point"), 0);
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_JACOBIAN], 1);
}

/* Event blocks have no iteration variables: the latch below follows a
 * model value (held where an iteration variable would be) and settles
 * once its pre value has caught up. */
TEST(BlockEventIteration, BlockWithoutIterationVariablesSettlesItsDiscreteValues) {
    BlockInstance instance;
    instance.qel()->atEvent = 1;
    TestBlock block;
    block.sw = kSw;
    block.sw_threshold = 1;
    block.mirror = kIntegerD;
    instance.z()[kIv] = 5;
    ASSERT_EQ(instance.add(0, &block, "latch"), 0);
    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_EQ(instance.z()[kSw], 1);
    EXPECT_EQ(instance.z()[kIntegerD], 1);
    EXPECT_EQ(instance.z()[kPreIntegerD], 1);
    EXPECT_EQ(iteration_of(instance, "Found consistent solution using fixed point"), 1);
    EXPECT_FALSE(instance.has("EnhancedBlockIterations"));
}

struct CycleCase {
    const char* name;
    bool with_non_real; /* an integer mirroring the switch */
    int detected_at;
};

void PrintTo(const CycleCase& c, std::ostream* os) { *os << c.name; }

class SwitchCycle : public ::testing::TestWithParam<CycleCase> {};

/* sw=0 gives x=2, which sets sw; sw=1 gives x=1, which clears it. The
 * start x=2 makes the state after the first update recur two updates
 * later; with a non-real the cycle test needs a further update. */
TEST_P(SwitchCycle, IsDetectedAndTheIterationFails) {
    const CycleCase& c = GetParam();
    BlockInstance instance;
    instance.qel()->atEvent = 1;
    TestBlock block = switch_block(2, -1, 1.5);
    if (c.with_non_real) block.mirror = kIntegerD;
    instance.z()[kIv] = 2;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 1) << instance.text();
    EXPECT_EQ(iteration_of(instance, "Detected infinite loop in fixed point iteration"),
              c.detected_at);
    EXPECT_TRUE(instance.has("EnhancedBlockIterations", "Starting enhanced event iteration"));
    EXPECT_TRUE(instance.has("Error", "Failed to find a consistent solution in event iteration"));
    EXPECT_FALSE(instance.has("InfiniteLoopAccepted"));
    EXPECT_EQ(instance.qel()->block_level, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchCycle,
                         ::testing::Values(CycleCase{"SwitchesOnly", false, 2},
                                           CycleCase{"WithNonReal", true, 3}),
                         [](const ::testing::TestParamInfo<CycleCase>& info) {
                             return std::string(info.param.name);
                         });

/* The two sides of the cycle differ by 1e-9 only: away from the initial
 * event the first solution is accepted. */
TEST(BlockEventIteration, CycleBetweenNumericallyEqualSolutionsIsAcceptedAwayFromInitial) {
    BlockInstance instance;
    instance.qel()->atEvent = 1;
    TestBlock block = switch_block(2 + 1e-9, -1e-9, 2 + 0.3e-9);
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_TRUE(instance.has("InfiniteLoopAccepted", "Accepted first solution in event iteration"));
}

TEST(BlockEventIteration, CycleIsNeverAcceptedAtTheInitialEvent) {
    BlockInstance instance;
    instance.qel()->atInitial = 1;
    TestBlock block = switch_block(2 + 1e-9, -1e-9, 2 + 0.3e-9);
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 1) << instance.text();
    EXPECT_FALSE(instance.has("InfiniteLoopAccepted"));
}

/* A counter that grows at every update never settles: the update after
 * index 30 gives up. */
TEST(BlockEventIteration, DiscreteVariableThatNeverSettlesHitsTheIterationLimit) {
    BlockInstance instance;
    instance.qel()->atEvent = 1;
    TestBlock block = switch_block(2, 0, 10);
    block.counter = kIntegerD + 1;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    instance.solve(0);
    EXPECT_TRUE(instance.has("TooManyEventIterations", "Failed to converge during switches iteration"))
        << instance.text();
    EXPECT_EQ(iteration_of(instance, "Failed to converge during switches iteration"), 30);
}

TEST(BlockEventIteration, FailedDiscreteEvaluationFailsTheSolve) {
    BlockInstance instance;
    instance.qel()->atEvent = 1;
    TestBlock block = switch_block(2, 1, 1.5);
    block.failing_modes = {QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 1);
    EXPECT_TRUE(instance.has("Error", "Error updating discrete variables"));
}

TEST(BlockEventIteration, PreValuesAreCopiedAndLogged) {
    BlockInstance instance;
    instance.qel()->atEvent = 1;
    TestBlock block = switch_block(2, 1, 1.5);
    block.mirror = kIntegerD;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_EQ(instance.z()[kPreIntegerD], 1);
    EXPECT_TRUE(instance.has("Info", "#i268435500#")) << instance.text();
}

struct ChangeCase {
    const char* name;
    double dr_factor;
    double move_x; /* added to x before the check */
    int expected;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangeCheck : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeCheck, ReportsWhatWouldChangeAndLeavesTheModelAsItWas) {
    const ChangeCase& c = GetParam();
    BlockInstance instance;
    TestBlock block = switch_block(2, 0, 2.5);
    block.dr = kRealD;
    instance.z()[kRealD] = 1;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    block.dr_factor = c.dr_factor;
    double x = 2 + c.move_x;
    EXPECT_EQ(qel_block_check_discrete_variables_change(instance.block(0), &x), c.expected);
    EXPECT_EQ(instance.z()[kIv], 2);
    EXPECT_EQ(instance.z()[kSw], 0);
    EXPECT_EQ(instance.z()[kRealD], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeCheck,
    ::testing::Values(ChangeCase{"Nothing", 1, 0, QEL_BLOCK_NO_DISCRETE_CHANGE},
                      ChangeCase{"DiscreteRealWithinTolerance", 1 + 1e-15, 0,
                                 QEL_BLOCK_NO_DISCRETE_CHANGE},
                      ChangeCase{"DiscreteReal", 1 + 1e-13, 0, QEL_BLOCK_CHANGE_D},
                      ChangeCase{"Switch", 1, 1, QEL_BLOCK_CHANGE_S},
                      ChangeCase{"SwitchAndDiscreteReal", 2, 1, QEL_BLOCK_CHANGE_S_D}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qel_test
