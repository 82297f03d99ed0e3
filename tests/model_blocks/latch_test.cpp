/* The boolean latches that enable the temperature checks: the active
 * boolean set at the first event at or after the start time at which the
 * latch arms, held from then on, and its initial rule. */
#include <gtest/gtest.h>

#include <vector>

#include "block_test_support.h"

namespace {

using vehicle_test::copy_pre;
using zolmar5_test::Zolmar5Model;

constexpr int kTime = 37833;
/* Blocks 15 (upper) and 16 (lower) on the battery temperature. */
constexpr int kStartTime = 21485, kWait = 21797, kQuantity = 12460;
// The cases below place the quantity around the range from 250 to 320.
constexpr int kUpperLimit = 12568, kLowerLimit = 12569;
constexpr int kArmed15 = 37894, kActive15 = 37852, kArmed16 = 37895, kActive16 = 37853;

// One event, with the state before it and the result expected from both blocks. previous_active
// applies to both latches.
struct LatchCase {
    const char* name;
    double time, wait, quantity;
    double previous_active;
    double at_initial;
    double active15, active16; /* after the event */
};

class Latches : public ::testing::TestWithParam<LatchCase> {};

TEST_P(Latches, SetTheirActiveBooleansByTheirRules) {
    const LatchCase& c = GetParam();
    Zolmar5Model m;
    m.at(kStartTime) = 10.0;
    m.at(kUpperLimit) = 320.0;
    m.at(kLowerLimit) = 250.0;
    m.at(kTime) = c.time;
    m.at(kWait) = c.wait;
    m.at(kQuantity) = c.quantity;
    // This has to come before copy_pre, which carries it into the previous values that the latches
    // hold on to.
    m.at(kActive15) = m.at(kActive16) = c.previous_active;
    copy_pre(m);
    m.qel()->atInitial = c.at_initial;
    m.qel()->atEvent = 1.0;
    // The solve repeats the discrete update until the booleans settle, so the results are those at
    // the end of the event iteration.
    ASSERT_EQ(vehicle_test::solve(m, m.qel()->dae_block_residuals[15]), 0) << m.text();
    ASSERT_EQ(vehicle_test::solve(m, m.qel()->dae_block_residuals[16]), 0) << m.text();
    EXPECT_EQ(m.at(kActive15), c.active15);
    EXPECT_EQ(m.at(kActive16), c.active16);
    // The rows for initialization place no expectation on the armed booleans.
    if (c.at_initial == 0.0) {
        EXPECT_EQ(m.at(kArmed15), 0.0); /* a pulse inside the event iteration */
        EXPECT_EQ(m.at(kArmed16), 0.0);
    }
}

// The start time counts as reached at exactly 10, while a waiting latch needs the quantity
// strictly inside its limit: 320 keeps block 15 off and 250 keeps block 16 off. Each block looks
// at its own limit only, so 330 still sets block 16 and 200 still sets block 15.
INSTANTIATE_TEST_SUITE_P(
    Events, Latches,
    ::testing::Values(
        LatchCase{"BeforeTheStartTime", 9.0, 0.0, 300.0, 0.0, 0.0, 0.0, 0.0},
        LatchCase{"AtTheStartTimeWithoutWaiting", 10.0, 0.0, 400.0, 0.0, 0.0, 1.0, 1.0},
        LatchCase{"WaitingWithinBothLimits", 10.0, 1.0, 300.0, 0.0, 0.0, 1.0, 1.0},
        LatchCase{"WaitingBeyondTheUpperLimit", 12.0, 1.0, 330.0, 0.0, 0.0, 0.0, 1.0},
        LatchCase{"WaitingAtTheUpperLimit", 12.0, 1.0, 320.0, 0.0, 0.0, 0.0, 1.0},
        LatchCase{"WaitingAtTheLowerLimit", 12.0, 1.0, 250.0, 0.0, 0.0, 1.0, 0.0},
        LatchCase{"OnceSetStaysSet", 20.0, 1.0, 400.0, 1.0, 0.0, 1.0, 1.0},
        LatchCase{"InitiallyAfterTheStartTime", 11.0, 1.0, 300.0, 0.0, 1.0, 1.0, 1.0},
        LatchCase{"InitiallyWaitingBeyondTheLimit", 11.0, 1.0, 200.0, 0.0, 1.0, 1.0, 0.0},
        LatchCase{"InitiallyBeforeTheStartTime", 0.0, 0.0, 300.0, 0.0, 1.0, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<LatchCase>& info) { return std::string(info.param.name); });

// Calling the block directly shows the single passes that a solve runs through. The first pass
// arms and activates. After copy_pre the latch was already active, so the second pass disarms it
// and holds the active boolean.
TEST(Latch, ArmsForOneEvaluationAndSetsTheActiveBoolean) {
    Zolmar5Model m;
    m.at(kStartTime) = 10.0;
    m.at(kTime) = 10.0;
    copy_pre(m);
    dae_block_15(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
    EXPECT_EQ(m.at(kArmed15), 1.0);
    EXPECT_EQ(m.at(kActive15), 1.0);
    copy_pre(m);
    dae_block_15(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
    EXPECT_EQ(m.at(kArmed15), 0.0);
    EXPECT_EQ(m.at(kActive15), 1.0);
}

// Without the discrete bit neither a residual nor a write-back request may write to the model,
// even though the start time is reached and the latch would arm.
TEST(Latch, OutsideTheDiscreteUpdateDoesNothingAndAnswersItsBooleans) {
    Zolmar5Model m;
    m.at(kStartTime) = 10.0;
    m.at(kTime) = 10.0;
    std::vector<zolmar5_trace::Event> events;
    {
        zolmar5_trace::Recording recording;
        dae_block_15(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL);
        dae_block_15(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_WRITE_BACK);
        events = recording.events();
    }
    EXPECT_TRUE(zolmar5_test::writes(events).empty());
    double x[3] = {-1, -1, -1};
    dae_block_15(m.qel(), x, nullptr, QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE);
    // A boolean's value reference is 2 << 28 plus its entry: 536870912 + 37894 for the armed
    // boolean, and + 37852 for the active one. The -1 left in x[2] shows that just two are
    // answered.
    EXPECT_EQ(x[0], 536908806.0);
    EXPECT_EQ(x[1], 536908764.0);
    EXPECT_EQ(x[2], -1.0);
    double y = -1;
    dae_block_15(m.qel(), &y, &y, QEL_BLOCK_MODE_START);
    EXPECT_EQ(y, -1.0);
}

}  // namespace
