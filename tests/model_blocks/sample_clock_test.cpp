/* The sample clocks of the desired-velocity sources (simulation blocks 2
 * and 1): period counting at events, the rising edge of the sample flag,
 * the requests they answer, and a zero period. */
#include <gtest/gtest.h>

#include <limits.h>
#include <math.h>

#include <string>
#include <vector>

#include "block_test_support.h"
#include "qel_try.h"
#include "vehicle_unit.h"

namespace {

using vehicle_test::copy_pre;
using zolmar5_test::Zolmar5Model;

constexpr int kTime = 37833;
constexpr int kStartTime = 187, kPeriod = 185;
// Entries of the variable array; the value references expected further down are built from the
// same numbers.
constexpr int kCount = 37840, kFlag = 37872, kCounter = 37837, kTStart = 37835;
constexpr int kLower = 37920 + 174, kUpper = 37920 + 175;

/* desiredVelocity: start 5 s, period 20 s; the first period runs from 5 s,
 * as the initialization leaves it (count and counter 0, flag down). */
void one_period_started(Zolmar5Model& m, double time) {
    // The copy into the previous values comes last, so current and previous agree on return. A
    // test that changes an entry afterwards makes just that entry differ from its previous value.
    m.at(kStartTime) = 5.0;
    m.at(kPeriod) = 20.0;
    m.at(kTime) = time;
    m.at(kCount) = 0.0;
    m.at(kCounter) = 0.0;
    m.at(kFlag) = 0.0;
    m.at(kTStart) = 5.0;
    copy_pre(m);
}

TEST(SampleClock, StartsAPeriodWhenTheTimeReachesTheNextBoundary) {
    Zolmar5Model m;
    one_period_started(m, 25.0); /* q = 1 exactly: the count advances */
    m.qel()->atEvent = 1.0;
    EXPECT_EQ(vehicle_test::solve(m, m.qel()->dae_block_residuals[2]), 0) << m.text();
    EXPECT_EQ(m.at(kCount), 1.0);
    EXPECT_EQ(m.at(kCounter), 1.0);
    // The new period starts at 5 + 1 * 20 = 25 s; the next boundary is at 45 s, so both switches
    // are down again.
    EXPECT_EQ(m.at(kTStart), 25.0);
    EXPECT_EQ(m.at(kFlag), 0.0); /* up for one evaluation, down once settled */
    EXPECT_EQ(m.at(kLower), 0.0);
    EXPECT_EQ(m.at(kUpper), 0.0);
}

TEST(SampleClock, FirstDiscreteEvaluationRaisesTheFlagAndStartsThePeriod) {
    Zolmar5Model m;
    one_period_started(m, 25.0);
    // A single direct evaluation shows the state that the settled solution no longer has: upper
    // switch and flag still up.
    dae_block_2(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
    EXPECT_EQ(m.at(kUpper), 1.0);
    EXPECT_EQ(m.at(kCount), 1.0);
    EXPECT_EQ(m.at(kFlag), 1.0);
    EXPECT_EQ(m.at(kTStart), 25.0);
    EXPECT_EQ(m.at(kCounter), 1.0);
}

TEST(SampleClock, BetweenEventsOnlyRewritesTheStartTime) {
    Zolmar5Model m;
    one_period_started(m, 12.0);
    // Set after the copy, so that writing back the previous 5 can be told from leaving the entry
    // alone.
    m.at(kTStart) = 7.0; /* its previous value is 5 */
    std::vector<zolmar5_trace::Event> events;
    {
        zolmar5_trace::Recording recording;
        dae_block_2(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL);
        events = recording.events();
    }
    // Comparing the whole list of writes also rules out any write to the count, counter, flag or
    // switches.
    EXPECT_EQ(zolmar5_test::writes(events), std::vector<int>{kTStart});
    EXPECT_EQ(m.at(kTStart), 5.0);
    {
        zolmar5_trace::Recording recording;
        dae_block_2(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_DISCRETE);
        events = recording.events();
    }
    EXPECT_TRUE(zolmar5_test::writes(events).empty());
}

/* An undefined previous count leaves both switches as they were; at the
 * initial event the count still comes from the quotient, at other events
 * it keeps its previous value. */
TEST(SampleClock, CountsFromTheQuotientAtTheInitialEvent) {
    Zolmar5Model m;
    one_period_started(m, 47.0); /* q = 2.1 */
    // Comparisons with NaN are false, so neither switch can go up, while the count still becomes
    // floor((47 - 5) / 20) = 2.
    m.at(m.qel()->offs_pre_integer_d + 3) = NAN;
    m.qel()->atInitial = 1.0;
    dae_block_2(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
    EXPECT_EQ(m.at(kLower), 0.0);
    EXPECT_EQ(m.at(kUpper), 0.0);
    EXPECT_EQ(m.at(kCount), 2.0);
    m.qel()->atInitial = 0.0;
    m.at(m.qel()->offs_pre_integer_d + 3) = 2.0;
    // The 7 differs from both the previous count and the old result's source, so reading 2
    // afterwards shows that the entry was rewritten.
    m.at(kCount) = 7.0;
    dae_block_2(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
    EXPECT_EQ(m.at(kCount), 2.0);
}

TEST(SampleClock, ANotANumberFlagIsNoEdge) {
    Zolmar5Model m;
    one_period_started(m, 12.0);
    // Only the current flag is undefined; its previous value stays 0 from the copy.
    m.at(kFlag) = NAN;
    dae_block_2(m.qel(), nullptr, nullptr, QEL_BLOCK_MODE_WRITE_BACK);
    EXPECT_EQ(m.at(kTStart), 5.0);
}

// The expected list holds just the entries that the block should write; an empty one means that
// the mode writes nothing.
struct Answer {
    const char* name;
    qel_block_residual_func_t block;
    int mode;
    std::vector<double> expected;
};

class SampleClockRequests : public ::testing::TestWithParam<Answer> {};

TEST_P(SampleClockRequests, AnswerWithTheirValueReferences) {
    const Answer& a = GetParam();
    Zolmar5Model m;
    // No value reference is negative, so an entry still at -1 was not written.
    double x[4] = {-1, -1, -1, -1};
    EXPECT_EQ(a.block(m.qel(), x, nullptr, a.mode), 0);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(x[k], k < a.expected.size() ? a.expected[k] : -1.0) << k;
    }
}

// The non-real references are an offset plus the entry: 268473296 is 2^28 + 37840 (kCount),
// 268473293 is 2^28 + 37837 (kCounter) and 536908784 is 2^29 + 37872 (kFlag). Real references are
// the bare entry. In the last case the added bit makes the mode match no request.
INSTANTIATE_TEST_SUITE_P(
    Modes, SampleClockRequests,
    ::testing::Values(
        Answer{"Block2SolvedRealValueReferences", dae_block_2,
               QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE, {37835}},
        Answer{"Block2DiscreteRealValueReferences", dae_block_2,
               QEL_BLOCK_MODE_DISCRETE_REAL_VALUE_REFERENCE, {37835}},
        Answer{"Block2SolvedNonRealValueReferences", dae_block_2,
               QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE, {268473296, 536908784, 268473293}},
        Answer{"Block2DirectNonRealValueReferences", dae_block_2,
               QEL_BLOCK_MODE_DIRECT_NON_REAL_VALUE_REFERENCE, {536908784}},
        Answer{"Block1SolvedNonRealValueReferences", dae_block_1,
               QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE, {268473295, 536908785, 268473294}},
        Answer{"Block1DiscreteRealValueReferences", dae_block_1,
               QEL_BLOCK_MODE_DISCRETE_REAL_VALUE_REFERENCE, {37836}},
        Answer{"Block1ValueReferences", dae_block_1, QEL_BLOCK_MODE_VALUE_REFERENCE, {}},
        Answer{"Block1Start", dae_block_1, QEL_BLOCK_MODE_START, {}},
        Answer{"Block2SolvedNonRealValueReferencesWithInitialize", dae_block_2,
               QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE | 1, {}}),
    [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

/* A zero period: three checked divisions warn, and the count holds the
 * floor of an infinite or undefined quotient. */
TEST(SampleClock, ZeroPeriodWarnsAndKeepsGoing) {
    Zolmar5Model m;
    one_period_started(m, 12.0);
    m.at(kPeriod) = 0.0;
    // The initial event makes the count come from the quotient, here (12 - 5) / 0, which is
    // infinite; at other events it would keep its previous 0.
    m.qel()->atInitial = 1.0;
    std::vector<zolmar5_trace::Event> events;
    {
        zolmar5_trace::Recording recording;
        EXPECT_EQ(dae_block_2(m.qel(), nullptr, nullptr,
                              QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE),
                  0);
        events = recording.events();
    }
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_divide_equation"), 3);
    EXPECT_EQ(m.count("DivideByZero"), 3);
    EXPECT_TRUE(m.logged("(time - desiredVelocity.startTime) / desiredVelocity.period"));
    EXPECT_TRUE(isinf(m.at(kCount)));
}

int nothing(qel_t*) { return 0; }

/* Reading such a count through the FMI layer gives a defined integer: the
 * conversion saturates, and an undefined quotient reads as 0. */
TEST(SampleClock, ACountFromAZeroPeriodReadsAsASaturatedInteger) {
    // The table of pieces is global, so the original entries are saved here and put back at the
    // end for later tests.
    model_piece_t saved[N_dependent_parameter_pieces];
    for (int i = 0; i < N_dependent_parameter_pieces; ++i) {
        saved[i] = model_init_eval_dependent_parameters_pieces[i];
        if (i < 17) model_init_eval_dependent_parameters_pieces[i] = nothing;
    }
    vehicle_test::VehicleUnit unit;
    ASSERT_NE(unit.c, nullptr) << vehicle_test::messages();
    qel_t* qel = unit.qel();
    double* z = *qel->z;
    const fmi2ValueReference count = 268473296;
    // With start 5 and period 0 the quotients are 7/0, -4/0 and 0/0: plus infinity, minus infinity
    // and undefined.
    const struct {
        double time;
        int expected;
    } cases[] = {{12.0, INT_MAX}, {1.0, INT_MIN}, {5.0, 0}};
    for (const auto& c : cases) {
        z[kStartTime] = 5.0;
        z[kPeriod] = 0.0;
        z[kTime] = c.time;
        qel->atInitial = 1.0;
        // The block is called directly here, so the test sets the current instance itself and
        // clears it before going through the FMI layer.
        qel_set_current(qel);
        dae_block_2(qel, nullptr, nullptr, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
        qel_set_current(nullptr);
        qel->atInitial = 0.0;
        // 42 is none of the expected results, so a read that left it unwritten would fail.
        fmi2Integer value = 42;
        EXPECT_EQ(fmi2_get_integer(unit.c, &count, 1, &value), fmi2OK) << vehicle_test::messages();
        EXPECT_EQ(value, c.expected) << c.time;
    }
    for (int i = 0; i < N_dependent_parameter_pieces; ++i) {
        model_init_eval_dependent_parameters_pieces[i] = saved[i];
    }
}

}  // namespace
