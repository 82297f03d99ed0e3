/* What a failed initialization leaves behind, and the check of the initial
 * values before the unit leaves initialization mode. */
#include <gtest/gtest.h>

#include <math.h>

#include "qel_dyn_mem.h"
#include "qel_event.h"
#include "qel_try.h"
#include "scripted_model.h"

namespace {

int failing(qel_t*) {
    qel_assert_failed("x must stay positive", QEL_ASSERT_ERROR);
    return 0;
}

// Starts at -1.0, which differs from both the 0.0 and the 2.5e-9 of the test, so a run that never
// reached the equations would be noticed.
double g_epsilon_seen = -1.0;
int settling(qel_t* qel) {
    g_epsilon_seen = qel->events_epsilon;
    sm(qel, SM_DER_X) = -sm(qel, SM_X);
    return 0;
}

/* An equation that builds its report in the function memory pool (small, or
 * beyond the main block) before its assertion fails. */
size_t g_report_size = 0;
// The size must be set to at least 1 before this runs, because the first byte is written. The
// failed assertion skips the free at the end, so the caller of the equations has to put the pool
// back.
int reporting_then_failing(qel_t*) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    char* report = (char*)qel_dynamic_function_pool_alloc(&mark, g_report_size, 1);
    report[0] = 'x';
    qel_assert_failed("the report of a failed check", QEL_ASSERT_ERROR);
    qel_dynamic_function_free(&mark);
    return 0;
}

// Returns success, so the bad value is left for the check after initialization to find.
int nan_derivative(qel_t* qel) {
    sm(qel, SM_DER_X) = NAN;
    return 0;
}
int infinite_algebraic(qel_t* qel) {
    sm(qel, SM_A) = -INFINITY;
    return 0;
}

class InitializationRecovery : public ::testing::Test {
protected:
    ScriptedInstance unit{3};
    qel_t* qel = unit.qel();
};

TEST_F(InitializationRecovery, FailedRunGivesTheHysteresisBackForTheRetry) {
    // Initialization runs with a hysteresis of 0 and keeps the real one aside. If a failed run
    // left the 0 in place, the retry would put that 0 aside and the first event would restore the
    // wrong value.
    qel->events_epsilon = 2.5e-9;
    script.initialize = failing;
    ASSERT_EQ(qel_initialize(qel), -1);
    EXPECT_EQ(qel->events_epsilon, 2.5e-9);

    script.initialize = settling;
    ASSERT_EQ(qel_initialize(qel), 0);
    EXPECT_EQ(g_epsilon_seen, 0.0);
    /* Kept for the first event, which restores it. */
    EXPECT_EQ(qel->tmp_events_epsilon, 2.5e-9);
}

TEST_F(InitializationRecovery, PoolStandsWhereItStoodAfterAThrownReport) {
    // The sizes cover both kinds of allocation: 64 bytes, and four times the pool size. The second
    // pass also needs an instance that can be initialized again after a failure.
    for (size_t size : {size_t(64), size_t(4) * QEL_DYNAMIC_FUNCTION_POOL_SIZE}) {
        SCOPED_TRACE(size);
        qel_dynamic_function_memory_t* pool = qel->dyn_fcn_mem;
        // Both the position and the remaining memory are recorded before the run, since the pool
        // is restored only if the two agree afterwards.
        char* const position = pool->cur_pos;
        const size_t trailing = pool->cur_trailing_memory;
        g_report_size = size;
        script.initialize = reporting_then_failing;
        ASSERT_EQ(qel_initialize(qel), -1);
        EXPECT_TRUE(unit.logged("the report of a failed check"));
        EXPECT_EQ(pool->cur_pos, position);
        EXPECT_EQ(pool->cur_trailing_memory, trailing);
    }
}

TEST_F(InitializationRecovery, FiniteInitialValuesPass) {
    script.initialize = settling;
    ASSERT_EQ(qel_initialize(qel), 0);
    EXPECT_EQ(qel_check_initial_values(qel), 0);
    EXPECT_FALSE(unit.logged("not finite"));
}

TEST_F(InitializationRecovery, NonFiniteInitialValueIsNamed) {
    struct Case {
        int (*equations)(qel_t*);
        const char* message;
    };
    const Case cases[] = {
        {nan_derivative,
         "Initialization ended with a state derivative that is not finite: "
         "<value name=\"variable\">\"#r2#\"</value> <value name=\"value\">"},
        {infinite_algebraic,
         "Initialization ended with a variable that is not finite: "
         "<value name=\"variable\">\"#r5#\"</value> <value name=\"value\">"},
    };
    for (const Case& c : cases) {
        // Each case needs its own instance because a successful initialization cannot be repeated.
        // The destructor clears `script` at the end of each pass, so the equations are assigned
        // inside the loop.
        ScriptedInstance fresh{3};
        script.initialize = c.equations;
        // Initialization itself accepts the value; only the separate check refuses it.
        ASSERT_EQ(qel_initialize(fresh.qel()), 0);
        EXPECT_EQ(qel_check_initial_values(fresh.qel()), -1);
        EXPECT_TRUE(fresh.logged("InitializationFailed")) << fresh.log();
        EXPECT_TRUE(fresh.logged(c.message)) << fresh.log();
        EXPECT_TRUE(fresh.logged("<value name=\"count\">1</value> values are not finite")) << fresh.log();
    }
}

}  // namespace
