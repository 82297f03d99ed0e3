/* The 176 state-event indicators: the relation kinds of the model's table
 * by family, agreement with the switches that the blocks turn, guards and
 * keyed values. */
#include <gtest/gtest.h>

#include <math.h>

#include <vector>

#include "block_test_support.h"
#include "qel_model.h"

namespace {

using vehicle_test::switch_turns;
using zolmar5_test::Zolmar5Model;

// The model keeps its values in one vector. Entry kTime is the time, and kSw + i is the stored
// value of switch i, the same i that indexes the indicators and the relation kinds. Switch 48, for
// example, is entry 37968. Switch values from 176 on have no indicator, and the tests use them
// only as guards.
constexpr int kTime = 37833;
constexpr int kSw = 37920;

// Every entry starts as NAN, so an indicator that the model function leaves unwritten shows up as
// NAN instead of a plausible number. The check is an EXPECT because an ASSERT cannot be used in a
// function that returns a value.
std::vector<double> indicators(Zolmar5Model& m) {
    std::vector<double> res(176, NAN);
    double* out = res.data();
    EXPECT_EQ(model_ode_event_indicators(m.qel(), &out), 0);
    return res;
}

/* The relation kinds, family by family in index order. */
TEST(EventIndicators, FamiliesMatchTheModelsRelationKinds) {
    const int GT = QEL_REL_GT, GEQ = QEL_REL_GEQ, LT = QEL_REL_LT, LEQ = QEL_REL_LEQ;
    std::vector<int> kinds;
    auto add = [&](std::initializer_list<int> k) { kinds.insert(kinds.end(), k); };
    // One sextet covers an upper and a lower monitor. In the one starting at 7, entries 7 and 8
    // are the within relations of blocks 5 and 6, 9 and 10 belong to the upper limit, and 11 and
    // 12 to the lower. Each limit has a strict relation followed by its complement.
    auto sextet = [&] { add({LT, GT, GT, LEQ, LT, GEQ}); };
    // A motor takes 1 + 9 + 18 = 28 entries. The first starts at 7 + 30 + 4 + 6 = 47, so its
    // voltage chains start at 48, 51 and 54, and its six-relation chains at 57, 63 and 69. The
    // indices in the chain test below rest on this layout.
    auto motor = [&] {
        add({GEQ});                                            /* derivative sign */
        for (int c = 0; c < 9; ++c) add({GEQ});                /* three DC-voltage chains */
        for (int c = 0; c < 3; ++c) add({GEQ, GEQ, LEQ, LEQ, GT, GT});
    };
    add({GEQ, LEQ, GT, LT, GEQ, LEQ, GEQ});
    for (int p = 0; p < 5; ++p) sextet();
    // These are entries 37 to 40, which no row of kMonitors names.
    add({LT, LT, GT, GT});
    sextet();
    motor();
    sextet();
    sextet();
    motor();
    motor();
    motor();
    // Entries 171 to 175. The last four are the two sample clocks, each with its lower bound (LT)
    // before its upper bound (GEQ).
    add({GEQ, LT, GEQ, LT, GEQ});
    // A wrong length has to stop the test here, since the loop below reads kinds up to index 175.
    ASSERT_EQ(kinds.size(), 176u);
    Zolmar5Model m;
    for (int i = 0; i < 176; ++i) EXPECT_EQ(m.qel()->relations[i], kinds[i]) << i;
}

// The members are listed in the order in which the block turns the switches, which is not index
// order: block 5 turns 9, then 7, then 10.
struct MonitorSwitches {
    qel_block_residual_func_t F;
    int a, c, f; /* switches; f < 0 for a monitor that does not report */
};

// Blocks 9 and 10 turn two switches only, although the table still holds a full sextet for them at
// 19 to 24.
const MonitorSwitches kMonitors[] = {
    {dae_block_5, 9, 7, 10},    {dae_block_6, 11, 8, 12},   {dae_block_7, 15, 13, 16},
    {dae_block_8, 17, 14, 18},  {dae_block_9, 21, 19, -1},  {dae_block_10, 23, 20, -1},
    {dae_block_11, 27, 25, 28}, {dae_block_12, 29, 26, 30}, {dae_block_13, 33, 31, 34},
    {dae_block_14, 35, 32, 36}, {dae_block_17, 43, 41, 44}, {dae_block_18, 45, 42, 46},
    {dae_block_20, 77, 75, 78}, {dae_block_21, 79, 76, 80}, {dae_block_22, 83, 81, 84},
    {dae_block_23, 85, 82, 86},
};

/* Every monitor armed and active within its limits, and waiting for it. */
void monitors_within_limits(Zolmar5Model& m) {
    // The arrays run in parallel, one position for each upper and lower pair of monitors, which
    // share the quantity, the wait flag and the start time.
    const int x[] = {31853, 22022, 31884, 31886, 31859, 31878, 31929, 31930};
    const int upper[] = {12456, 10111, 10113, 10115, 10117, 31879, 12570, 12572};
    const int lower[] = {12457, 10112, 10114, 10116, 10118, 125, 12571, 12573};
    const int wait[] = {21786, 21788, 21790, 21792, 21794, 21803, 21805, 21807};
    const int t0[] = {21480, 21481, 21482, 21483, 21484, 21486, 21487, 21488};
    for (int p = 0; p < 8; ++p) {
        m.at(x[p]) = 0.5;
        m.at(upper[p]) = 2.0;
        // Entry 125 holds the constant lower limit -1e60, which the sextet test expects to find
        // unchanged.
        if (lower[p] != 125) m.at(lower[p]) = -2.0;
        m.at(wait[p]) = 1.0;
        m.at(t0[p]) = 5.0;
    }
    m.at(kTime) = 10.0;
    // These are the start-time conditions, set directly because the indicators read stored switch
    // values and do not compare the times themselves.
    for (int b : {184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 196, 197, 198, 199, 200, 201}) {
        m.at(kSw + b) = 1.0;
    }
}

/* A block passes qel_turn_switch the indicator of the switch and its kind. */
TEST(EventIndicators, MonitorsTurnTheirSwitchesWithTheIndicatorsAndKinds) {
    Zolmar5Model m;
    monitors_within_limits(m);
    for (const MonitorSwitches& mon : kMonitors) {
        // The log of turns keeps growing across calls, so it is emptied before each block. Nothing
        // copies the new booleans into their previous values here, so a monitor's own activation
        // does not close its guard before the indicators are read.
        switch_turns().clear();
        mon.F(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
        const std::vector<double> res = indicators(m);
        std::vector<int> turned = {mon.a, mon.c};
        if (mon.f >= 0) turned.push_back(mon.f);
        ASSERT_EQ(switch_turns().size(), turned.size()) << mon.a;
        for (size_t k = 0; k < turned.size(); ++k) {
            const int i = turned[k];
            EXPECT_EQ(switch_turns()[k].indicator, res[i]) << "switch " << i;
            EXPECT_EQ(switch_turns()[k].kind, m.qel()->relations[i]) << "switch " << i;
        }
    }
}

TEST(EventIndicators, SampleClocksTurnTheirSwitchesWithTheIndicatorsAndKinds) {
    Zolmar5Model m;
    m.at(187) = 5.0;
    m.at(185) = 20.0;
    m.at(6200) = 2.0;
    m.at(6198) = 8.0;
    // For the clock at 172 the elapsed periods are (12 - 2) / 8 = 1.25.
    m.at(kTime) = 12.0;
    for (auto [block, lower] : {std::pair<qel_block_residual_func_t, int>{dae_block_2, 174},
                                {dae_block_1, 172}}) {
        switch_turns().clear();
        block(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
        const std::vector<double> res = indicators(m);
        ASSERT_EQ(switch_turns().size(), 2u);
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(switch_turns()[k].indicator, res[lower + k]) << lower + k;
            EXPECT_EQ(switch_turns()[k].kind, m.qel()->relations[lower + k]) << lower + k;
        }
    }
}

TEST(EventIndicators, EvaluateAllEntriesAndWriteNothingElse) {
    Zolmar5Model m;
    // The fill spreads values from -0.1 to 0.11 over the entries below the time, so the guards and
    // relations see both signs. It runs before the recording starts, so its own writes are not
    // counted.
    for (int i = 22038; i < 37833; ++i) m.at(i) = 0.001 * (i % 211) - 0.1;
    m.at(6198) = 8.0; /* the preview source's period */
    std::vector<zolmar5_trace::Event> events;
    std::vector<double> res;
    {
        zolmar5_trace::Recording recording;
        res = indicators(m);
        events = recording.events();
    }
    for (int i = 0; i < 176; ++i) EXPECT_FALSE(isnan(res[i])) << i;
    EXPECT_TRUE(zolmar5_test::writes(events).empty());
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_divide_equation"), 4);
}

TEST(EventIndicators, RestAtOneWhileTheirGuardFails) {
    Zolmar5Model m;
    m.at(6200) = 2.0;
    m.at(6198) = 0.0; /* a division would warn */
    m.at(kTime) = 30.0;
    // During initialization the clocks are guarded off, and the zero period proves that the
    // division is skipped rather than its result thrown away.
    m.qel()->atInitial = 1.0;
    std::vector<double> res = indicators(m);
    for (int i = 172; i < 176; ++i) EXPECT_EQ(res[i], 1.0) << i;
    EXPECT_FALSE(m.logged("DivideByZero"));

    m.qel()->atInitial = 0.0;
    m.at(6198) = 8.0;
    // The previous sample count is 3 and (30 - 2) / 8 is 3.5. The lower bound therefore gives 3.5
    // - 3 = 0.5. The upper bound gives 3.5 - 4 = -0.5, but only while switch 172 is off.
    m.at(m.qel()->offs_pre_integer_d + 2) = 3.0;
    m.at(kSw + 172) = 1.0;
    res = indicators(m);
    EXPECT_EQ(res[172], (30.0 - 2.0) / 8.0 - 3.0);
    EXPECT_EQ(res[173], 1.0);
    m.at(kSw + 172) = 0.0;
    res = indicators(m);
    EXPECT_EQ(res[173], (30.0 - 2.0) / 8.0 - (1.0 + 3.0));
}

TEST(EventIndicators, LimiterRangeWidensBothLimits) {
    Zolmar5Model m;
    m.at(22055) = 0.5;
    m.at(157) = -2.0;
    m.at(156) = 4.0;
    m.at(kSw + 0) = 0.0;
    std::vector<double> res = indicators(m);
    EXPECT_EQ(res[0], 0.5 - (-2.0 - 0.01 * 2.0));
    EXPECT_EQ(res[1], 1.0);
    // A positive lower limit shows that the margin comes from the magnitude: 2 - 0.02 = 1.98,
    // where -2 gave -2.02. Both widen the range downwards.
    m.at(157) = 2.0;
    m.at(kSw + 0) = 1.0;
    res = indicators(m);
    EXPECT_EQ(res[0], 0.5 - (2.0 - 0.01 * 2.0));
    EXPECT_EQ(res[1], 0.5 - (0.01 * 4.0 + 4.0));
    m.at(kSw + 0) = NAN; /* a guard that is not a number fails */
    res = indicators(m);
    EXPECT_EQ(res[1], 1.0);
}

TEST(EventIndicators, ChainsTakeTheirBranchesInOrder) {
    Zolmar5Model m;
    m.at(22024) = -3.0;
    m.at(5420) = 1.0;
    m.at(5421) = 0.5;
    // Guards follow the stored switch, not the sign of the indicator. Switch 48 is on here
    // although its indicator is -3 - 1 = -4, and so the later relations rest at 1.
    m.at(kSw + 48) = 1.0;
    std::vector<double> res = indicators(m);
    EXPECT_EQ(res[48], -4.0);
    EXPECT_EQ(res[49], 1.0);
    EXPECT_EQ(res[50], 1.0);
    m.at(kSw + 48) = NAN; /* pos treats it as not positive */
    m.at(kSw + 49) = 1.0;
    res = indicators(m);
    EXPECT_EQ(res[49], -3.5);
    EXPECT_EQ(res[50], 1.0);
    m.at(kSw + 48) = 0.0;
    m.at(kSw + 49) = 0.0;
    res = indicators(m);
    EXPECT_EQ(res[50], -3.0);

    /* six-relation chain at 57 on a = 31900, b, c, d = 31901 .. 31903 */
    m.at(31900) = 2.0;
    m.at(31901) = 1.0;
    m.at(31902) = 5.0;
    m.at(31903) = 0.25;
    m.at(kSw + 57) = 1.0;
    m.at(kSw + 58) = 1.0;
    res = indicators(m);
    EXPECT_EQ(res[57], 1.0);
    EXPECT_EQ(res[58], 0.25 - 1.0);
    for (int i = 59; i <= 62; ++i) EXPECT_EQ(res[i], 1.0) << i;
    m.at(kSw + 58) = 0.0;
    res = indicators(m);
    EXPECT_EQ(res[59], 2.0 - 5.0);
    EXPECT_EQ(res[60], 1.0); /* needs switch 59 */
    EXPECT_EQ(res[61], 2.0 - 0.25);
    EXPECT_EQ(res[62], 3.0); /* |v| */
    /* unguarded copies of one chain agree */
    EXPECT_EQ(res[63], res[57]);
    EXPECT_EQ(res[69], res[57]);
    EXPECT_EQ(res[51], res[48]);
}

TEST(EventIndicators, MonitorSextetGuardsTheWithinRelation) {
    Zolmar5Model m;
    monitors_within_limits(m);
    std::vector<double> res = indicators(m);
    EXPECT_EQ(res[7], 0.5 - 2.0);
    EXPECT_EQ(res[8], 0.5 - -2.0);
    EXPECT_EQ(res[9], res[10]);
    EXPECT_EQ(res[11], res[12]);
    EXPECT_EQ(res[45], 0.5 + 1e60);
    EXPECT_EQ(res[46], 0.5 - -1e60);
    m.at(m.qel()->offs_pre_boolean_d + 1) = 1.0; /* block 5 active */
    m.at(21786) = 1.0;
    res = indicators(m);
    EXPECT_EQ(res[7], 1.0);
    // Each guard is put back before the next one is broken, so that every 1.0 has a single cause.
    m.at(m.qel()->offs_pre_boolean_d + 1) = 0.0;
    m.at(kSw + 184) = 0.0; /* start time not reached */
    res = indicators(m);
    EXPECT_EQ(res[7], 1.0);
    m.at(kSw + 184) = 1.0;
    m.at(21786) = 0.0; /* not waiting */
    res = indicators(m);
    EXPECT_EQ(res[7], 1.0);
    // Both monitors of the pair share this wait flag, so the lower relation rests as well.
    EXPECT_EQ(res[8], 1.0);
}

}  // namespace
