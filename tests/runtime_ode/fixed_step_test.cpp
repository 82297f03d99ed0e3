/* The fixed-step integrators (explicit Euler, midpoint Runge-Kutta) and
 * the no-state kind, called through their solver. */
#include <gtest/gtest.h>

#include <math.h>

#include "test_ode.h"

namespace {

// Each test sets up its own TestOde with a number of states and of event indicators, makes one
// solver for it and calls that solver's solve pointer with an end time. The verdict comes from the
// returned status, from the problem's time and states, and from what the TestOde recorded: step
// times, call counts and log text. The expected numbers follow from y' = -ky with y(0) = 1 unless
// a test sets another start, so they are the exact results of each method's arithmetic, not of the
// true exponential.
struct StepEndCase {
    double tend;
    std::vector<double> steps;
    double start = 0.0;
};

TEST(FixedStep, LastStepOfAnIntervalEndsExactlyAtItsEnd) {
    const StepEndCase cases[] = {
        {0.25, {0.1, 0.2, 0.25}},
        /* 0.1 + 0.1 + 0.1 is 0.30000000000000004. */
        {0.3, {0.1, 0.2, 0.3}},
        /* -1 + 0.1 + 0.1 + 0.1 is -0.7000000000000001, just short of the end:
         * the band around a negative end lies on its near side too. */
        {-0.7, {-0.9, -0.8, -0.7}, -1.0},
    };
    for (const StepEndCase& c : cases) {
        TestOde ode(1, 0);
        ode.problem->time = c.start;
        qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.1);
        ASSERT_EQ(s->solve(s, c.tend, 1), QEL_ODE_OK);
        // The vectors are compared exactly. Up to 0.25 the third step is cut to 0.05; up to 0.3
        // neither an end of 0.30000000000000004 nor an extra sliver step would pass.
        EXPECT_EQ(ode.step_times, c.steps) << c.tend;
        EXPECT_EQ(ode.problem->time, c.tend);
    }
}

TEST(FixedStep, OneStepOfEachMethod) {
    struct Case {
        qel_ode_method_t method;
        // One step with kh = 0.1 from 1: Euler gives 1 - 0.1 = 0.9; the midpoint value is 0.95, so
        // RK2 gives 1 - 0.1 * 0.95 = 0.905.
        double expected;
    } cases[] = {{QEL_ODE_EULER, 0.9}, {QEL_ODE_RK2, 0.905}};
    for (const Case& c : cases) {
        TestOde ode(1, 0);
        qel_ode_solver_t* s = ode.solver(c.method, 0.1);
        ASSERT_EQ(s->solve(s, 0.1, 1), QEL_ODE_OK);
        EXPECT_DOUBLE_EQ(ode.problem->states[0], c.expected) << c.method;
    }
}

TEST(FixedStep, ManyStepsFollowTheDiscreteSolution) {
    /* y' = -2y, h = 0.05, 20 steps: Euler multiplies by 1 - kh, the midpoint
     * method by 1 - kh + (kh)^2 / 2. */
    struct Case {
        qel_ode_method_t method;
        // Here kh = 2 * 0.05 = 0.1, which gives 0.9 and 1 - 0.1 + 0.005 = 0.905.
        double factor;
    } cases[] = {{QEL_ODE_EULER, 0.9}, {QEL_ODE_RK2, 0.905}};
    for (const Case& c : cases) {
        TestOde ode(2, 0);
        ode.k = 2.0;
        ode.problem->states[1] = 3.0;
        qel_ode_solver_t* s = ode.solver(c.method, 0.05);
        ASSERT_EQ(s->solve(s, 1.0, 1), QEL_ODE_OK);
        // Rounding in the repeated addition of 0.05 must not leave a remainder that costs a 21st
        // step.
        EXPECT_EQ(ode.completed_steps, 20);
        EXPECT_NEAR(ode.problem->states[0], pow(c.factor, 20), 1e-14) << c.method;
        EXPECT_NEAR(ode.problem->states[1], 3.0 * pow(c.factor, 20), 3e-14) << c.method;
    }
}

TEST(FixedStep, IntervalOfMoreStepsThanCanBeCountedIsRefused) {
    struct Case {
        qel_ode_method_t method;
        const char* node;
    } cases[] = {{QEL_ODE_EULER, "<EulerSolver"}, {QEL_ODE_RK2, "<RungeKutta2Solver"}};
    for (const Case& c : cases) {
        // With steps of 1e-3 the first end needs 1e16 steps, more than 2^53 (about 9e15), up to
        // which a double holds every integer.
        for (double tend : {1e13, 1e300, (double)INFINITY}) {
            SCOPED_TRACE(testing::Message() << c.node << " to " << tend);
            TestOde ode(1, 0);
            qel_ode_solver_t* s = ode.solver(c.method, 1e-3);
            EXPECT_EQ(s->solve(s, tend, 1), QEL_ODE_ERROR);
            EXPECT_TRUE(ode.log.contains(c.node));
            EXPECT_TRUE(ode.log.contains("steps of")) << ode.log.text();
            // The refusal comes before the first step, so the problem stays at its start.
            EXPECT_EQ(ode.completed_steps, 0);
            EXPECT_EQ(ode.problem->time, 0.0);
        }
    }
}

TEST(FixedStep, NoStepWhenTheEndIsNotAhead) {
    TestOde ode(1, 1);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.1);
    ode.problem->time = 1.0;
    ASSERT_EQ(s->solve(s, 1.0, 1), QEL_ODE_OK);
    EXPECT_EQ(ode.completed_steps, 0);
    // Even without a step, the indicators and the derivatives are each evaluated once.
    EXPECT_EQ(ode.root_calls, 1);
    EXPECT_EQ(ode.rhs_calls, 1);
}

TEST(FixedStep, IndicatorThatChangesSignEndsTheCallAfterItsStep) {
    struct Case {
        qel_ode_method_t method;
        const char* node;
    } cases[] = {{QEL_ODE_EULER, "<EulerEvent>An event was detected at"},
                 {QEL_ODE_RK2, "<RungeKutta2Event>An event was detected at"}};
    for (const Case& c : cases) {
        TestOde ode(1, 1);
        ode.t_root = 0.25;
        qel_ode_solver_t* s = ode.solver(c.method, 0.1);
        ASSERT_EQ(s->solve(s, 1.0, 1), QEL_ODE_EVENT);
        // The crossing at 0.25 is not located: the call stops at the end of the step from 0.2 to
        // 0.3. The tolerance absorbs the rounding of the summed steps.
        EXPECT_NEAR(ode.problem->time, 0.3, 1e-15);
        EXPECT_EQ(ode.completed_steps, 3);
        EXPECT_TRUE(ode.log.contains(c.node)) << c.node;
    }
}

TEST(FixedStep, IndicatorThatReachesZeroIsNoEvent) {
    TestOde ode(1, 1);
    // Both 0.25 and 0.5 are exact in binary, so the second step lands on the root and the
    // indicator is exactly zero there.
    ode.t_root = 0.5;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.25);
    EXPECT_EQ(s->solve(s, 0.5, 1), QEL_ODE_OK);
    EXPECT_EQ(ode.problem->time, 0.5);
}

TEST(FixedStep, StepSizeThatCannotAdvanceTimeIsRefusedAtCreation) {
    for (qel_ode_method_t method : {QEL_ODE_EULER, QEL_ODE_RK2}) {
        // NaN compares false with every number, so a test for h <= 0 alone would let it through.
        for (double h : {0.0, -0.1, (double)NAN, (double)INFINITY}) {
            TestOde ode(1, 0);
            EXPECT_EQ(ode.solver(method, h), nullptr) << method << " " << h;
            EXPECT_TRUE(ode.log.contains("The step size must be positive and finite")) << h;
        }
    }
}

TEST(FixedStep, StepTooSmallForTheTimeIsAnErrorNotAHang) {
    /* 1e-11 is below half the spacing of doubles at 1e6, and the interval
     * takes 1e5 such steps. */
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 1e-11);
    ode.problem->time = 1e6;
    // 1e6 + 1e-11 rounds back to 1e6, so a loop that only waits for the time to reach the end
    // would never finish. The step size itself is positive and finite, so creation accepts it and
    // the error appears only here.
    EXPECT_EQ(s->solve(s, 1e6 + 1e-6, 1), QEL_ODE_ERROR);
    EXPECT_TRUE(ode.log.contains("is too small to advance the time"));
}

TEST(NoState, EvaluatesOnceAtTheEnd) {
    TestOde ode(0, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_NO_STATE);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->solve(s, 1.0, 1), QEL_ODE_OK);
    // The whole interval counts as one step, with the single evaluation at its end and none at its
    // start.
    EXPECT_EQ(ode.rhs_times, std::vector<double>{1.0});
    EXPECT_EQ(ode.completed_steps, 1);
    EXPECT_EQ(ode.problem->time, 1.0);
}

TEST(NoState, ReportsAnIndicatorThatChangedSignOverTheInterval) {
    TestOde ode(0, 1);
    ode.t_root = 0.4;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_NO_STATE);
    EXPECT_EQ(s->solve(s, 1.0, 1), QEL_ODE_EVENT);
    EXPECT_TRUE(ode.log.contains("<NoStateSolver>An event was detected at"));
    // The stored value is the one at the end, 1.0 - 0.4, not the -0.4 of the start.
    EXPECT_EQ(s->event_indicators_previous[0], 0.6);
}

}  // namespace
