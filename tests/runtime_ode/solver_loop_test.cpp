/* The ODE solver loop: integration to a communication point with time
 * events, state events, step events, events between calls, termination,
 * and the creation of solvers. */
#include <gtest/gtest.h>

#include <math.h>

#include <algorithm>

#include "qel_ode_solver_state.h"
#include "test_ode.h"

namespace {

TEST(SolverLoop, WithoutEventsIntegratesOnceToTheFinalTime) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.25);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK);
    EXPECT_EQ(ode.problem->time, 1.0);
    EXPECT_TRUE(ode.update_times.empty());
    EXPECT_EQ(s->initialize_solver, 0);
    /* The last evaluation leaves the model at the final point. */
    EXPECT_EQ(ode.rhs_times.back(), 1.0);
}

TEST(SolverLoop, TimeEventInsideTheStepStopsTheIntegratorAndRestartsIt) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.1);
    ode.problem->event_info.exists_time_event = 1;
    ode.problem->event_info.next_time_event = 0.35;
    ASSERT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK);
    ASSERT_EQ(ode.update_times.size(), 1u);
    EXPECT_EQ(ode.update_times[0], 0.35);
    EXPECT_EQ(ode.problem->time, 1.0);
    /* The step before the event ends on it; the next starts there. */
    EXPECT_NE(std::find(ode.step_times.begin(), ode.step_times.end(), 0.35), ode.step_times.end());
    EXPECT_NE(std::find(ode.step_times.begin(), ode.step_times.end(), 0.35 + 0.1), ode.step_times.end());
}

TEST(SolverLoop, TimeEventAtTheFinalTimeIsHandledAtTheStartOfTheNextCall) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.5);
    ode.problem->event_info.exists_time_event = 1;
    ode.problem->event_info.next_time_event = 1.0;
    ASSERT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK);
    EXPECT_TRUE(ode.update_times.empty());
    EXPECT_TRUE(ode.log.contains("Detected time event at the final time. Will perform an event "
                                 "update in the beginning of the next invocation of the solve "
                                 "function."));
    EXPECT_EQ(s->need_event_update, 1);
    ASSERT_EQ(qel_ode_solver_solve(s, 2.0), QEL_ODE_OK);
    ASSERT_EQ(ode.update_times.size(), 1u);
    EXPECT_EQ(ode.update_times[0], 1.0);
}

TEST(SolverLoop, StateEventIsHandledWhereTheIntegratorFoundIt) {
    TestOde ode(1, 1);
    ode.t_root = 0.5;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ode.start();
    ASSERT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK);
    ASSERT_EQ(ode.update_times.size(), 1u);
    EXPECT_NEAR(ode.update_times[0], 0.5, 1e-9);
    EXPECT_EQ(ode.problem->time, 1.0);
    EXPECT_NEAR(ode.problem->states[0], exp(-1.0), 1e-5);
    EXPECT_TRUE(ode.log.contains("<StateEvent>An event was detected at"));
}

TEST(SolverLoop, StepEventIsHandledLikeAStateEvent) {
    TestOde ode(1, 0);
    ode.step_event_at = 3;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.1);
    ASSERT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK);
    ASSERT_EQ(ode.update_times.size(), 1u);
    EXPECT_NEAR(ode.update_times[0], 0.3, 1e-15);
    EXPECT_EQ(ode.problem->time, 1.0);
}

TEST(SolverLoop, TerminationEndsTheCall) {
    TestOde ode(1, 0);
    ode.terminate_at = 2;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.1);
    EXPECT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_TERMINATE);
    EXPECT_NEAR(ode.problem->time, 0.2, 1e-15);
    EXPECT_TRUE(ode.log.contains("Terminating simulation after a signal from the model at"));
}

TEST(SolverLoop, AtTheFinalTimeAlreadyNothingIsIntegrated) {
    TestOde ode(1, 1);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.1);
    ode.start();
    qel_ode_solver_need_to_initialize(s);
    ode.problem->time = 1.0 - 1e-15;
    ASSERT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK);
    EXPECT_EQ(ode.rhs_calls, 0);
    EXPECT_EQ(ode.completed_steps, 0);
    /* The opening and the end-of-call indicators only. */
    EXPECT_EQ(ode.root_calls, 2);
}

TEST(SolverLoop, IndicatorChangedBetweenCallsLeadsToAnEventUpdateFirst) {
    TestOde ode(1, 1);
    ode.t_root = 5.0;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.5);
    ode.start();
    ASSERT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK);
    EXPECT_TRUE(ode.update_times.empty());
    /* An input moves the indicator across zero between two calls. */
    ode.t_root = 0.5;
    qel_ode_solver_need_to_initialize(s);
    ASSERT_EQ(qel_ode_solver_solve(s, 2.0), QEL_ODE_OK);
    ASSERT_EQ(ode.update_times.size(), 1u);
    EXPECT_EQ(ode.update_times[0], 1.0);
    EXPECT_TRUE(ode.log.contains("Detected changes in the event indicators between invocations of "
                                 "the solve method. Will perform an event update."));
}

/* Between two calls an indicator changes sign only between a negative and
 * a non-negative value; a NaN on either side is no change. */
TEST(SolverLoop, SignChangesOfIndicatorsBetweenCalls) {
    const double nan = NAN;
    const struct {
        double previous, current;
        bool event;
    } cases[] = {
        {-1, 1, true}, {1, -1, true}, {-1, 0, true}, {0, -1, true}, {1, 0, false},
        {1, nan, false}, {-1, nan, false}, {nan, 1, false}, {nan, -1, false}, {nan, nan, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.previous << " -> " << c.current);
        TestOde ode(1, 1);
        qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.5);
        ode.start();
        s->event_indicators_previous[0] = c.previous;
        ode.fixed_indicator = true;
        ode.indicator = c.current;
        qel_ode_solver_need_to_initialize(s);
        ode.problem->time = 1.0;
        ASSERT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK);
        EXPECT_EQ(ode.update_times.size(), c.event ? 1u : 0u);
    }
}

/* With nothing to integrate, the indicators are evaluated twice: at the
 * opening (the integrator restarts) and at the end of the call. */
TEST(SolverLoop, FailedIndicatorsAtEitherEndOfTheCallAreErrors) {
    const char* kOpening =
        "Failed to compute the event indicators at the beginning of the solve function.";
    const char* kEnd = "Failed to compute the event indicators at the end of the solve function.";
    const struct {
        int failing_call;
        const char* message;
        const char* not_message;
    } cases[] = {{1, kOpening, kEnd}, {2, kEnd, kOpening}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        TestOde ode(1, 1);
        qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.5);
        ode.start();
        qel_ode_solver_need_to_initialize(s);
        ode.problem->time = 1.0;
        ode.fail_root_call = c.failing_call;
        EXPECT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_ERROR);
        int reported = 0;
        for (const qel_test::LogLine& line : ode.log.lines()) {
            if (line.text.find(c.message) == std::string::npos) continue;
            EXPECT_NE(line.text.find("<StateEventEvaluationFailure"), std::string::npos);
            EXPECT_EQ(line.category, logError);
            ++reported;
        }
        EXPECT_EQ(reported, 1) << ode.log.text();
        EXPECT_FALSE(ode.log.contains(c.not_message));
    }
}

TEST(SolverLoop, ExperimentalModeKeepsTheIntegratorRunningOnInputChanges) {
    TestOde ode(1, 0);
    qel_ode_solver_options_t options = qel_ode_solver_default_options();
    options.method = QEL_ODE_EULER;
    options.experimental_mode = qel_cs_experimental_no_reinit_for_input_change;
    qel_ode_solver_t* s = qel_new_ode_solver(ode.problem, options);
    ASSERT_NE(s, nullptr);
    s->initialize_solver = 0;
    qel_ode_solver_need_to_initialize(s);
    EXPECT_EQ(s->initialize_solver, 0);
    qel_ode_solver_external_event(s);
    EXPECT_EQ(s->initialize_solver, 1);
    EXPECT_EQ(s->need_event_update, 1);
    qel_free_ode_solver(s);
}

/* A model that announces its time event again once it has been handled
 * never passes it: the events leave the time where it was, and the call
 * ends with an error after 100 of them instead of handling them for ever. */
TEST(SolverLoop, EventsThatLeaveTheTimeWhereItWasEndTheCall) {
    for (qel_ode_method_t method : {QEL_ODE_EULER, QEL_ODE_CVODE}) {
        SCOPED_TRACE(method);
        TestOde ode(1, 0);
        ode.next_time_event = 0.5;
        ode.time_event_repeats = true;
        qel_ode_solver_t* s = ode.solver(method, 0.1);
        ode.start();
        EXPECT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_ERROR);
        EXPECT_EQ(ode.problem->time, 0.5);
        EXPECT_EQ(ode.update_times.size(), 100u);
        EXPECT_TRUE(ode.log.contains("The integration makes no progress: <value name=\"events\">100"
                                     "</value> events in a row at"))
            << ode.log.text();
    }
}

/* Events one after the other that move the time on are no such case: a
 * thousand of them within one call all run. */
TEST(SolverLoop, EventsThatMoveTheTimeOnRunWithoutLimit) {
    for (qel_ode_method_t method : {QEL_ODE_EULER, QEL_ODE_CVODE}) {
        SCOPED_TRACE(method);
        TestOde ode(1, 0);
        ode.time_event_period = 1e-3;
        qel_ode_solver_t* s = ode.solver(method, 0.1);
        ode.start();
        EXPECT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK) << ode.log.text();
        EXPECT_EQ(ode.problem->time, 1.0);
        EXPECT_GE(ode.update_times.size(), 999u);
        EXPECT_NEAR(ode.problem->states[0], exp(-1.0), 1e-3);
    }
}

TEST(SolverLoop, ChangedNominalsAreRefused) {
    TestOde ode(1, 0);
    ode.nominals_change = true;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.1);
    qel_ode_solver_external_event(s);
    EXPECT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_ERROR);
    EXPECT_TRUE(ode.log.contains("Changed nominals is currently unsupported."));
}

TEST(SolverCreation, RefusesAnUnknownMethod) {
    TestOde ode(1, 0);
    EXPECT_EQ(ode.solver((qel_ode_method_t)4), nullptr);
    EXPECT_TRUE(ode.log.contains("Unknown integration method"));
}

TEST(SolverCreation, NewSolverRestartsWithoutAnEventUpdate) {
    TestOde ode(2, 1);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_RK2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->initialize_solver, 1);
    EXPECT_EQ(s->need_event_update, 0);
    EXPECT_EQ(s->step_size, 0.1);
    EXPECT_EQ(s->new_integrator_state, nullptr);
}

TEST(SavedProblem, SizeOfAProblemWithoutSolverPart) {
    TestOde ode(56, 0);
    qel_save_ode_problem_t* saved = qel_new_ode_problem_state(ode.problem);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->has_saved_ode_solver, 0);
    size_t size = 0;
    ASSERT_EQ(qel_get_ode_problem_state_size(ode.problem, saved, &size), 0);
    EXPECT_EQ(size, 476u);
    std::vector<qel_byte_t> bytes(size);
    EXPECT_EQ(qel_ode_problem_serialize_state(ode.problem, saved, bytes.data()), bytes.data() + size);
    qel_free_ode_problem_state(saved);
}

TEST(SavedProblem, FixedStepSolverPartHoldsItsTwoFlags) {
    TestOde ode(3, 0);
    ode.problem->time = 2.5;
    ode.problem->states[1] = 7.0;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.1);
    s->need_event_update = 1;
    qel_save_ode_problem_t* saved = qel_new_ode_problem_state(ode.problem);
    ASSERT_EQ(qel_get_ode_problem_state(ode.problem, saved), 0);
    size_t size = 0;
    ASSERT_EQ(qel_get_ode_problem_state_size(ode.problem, saved, &size), 0);
    EXPECT_EQ(size, 8u * 3 + 28 + 8);
    std::vector<qel_byte_t> bytes(size);
    ASSERT_EQ(qel_ode_problem_serialize_state(ode.problem, saved, bytes.data()), bytes.data() + size);

    ode.problem->time = 9.0;
    ode.problem->states[1] = 0.0;
    s->need_event_update = 0;
    qel_save_ode_problem_t* read = qel_new_ode_problem_state(ode.problem);
    ASSERT_EQ(qel_ode_problem_de_serialize_state(ode.problem, bytes.data(), read), bytes.data() + size);
    ASSERT_EQ(qel_set_ode_problem_state(ode.problem, read), 0);
    EXPECT_EQ(ode.problem->time, 2.5);
    EXPECT_EQ(ode.problem->states[1], 7.0);
    EXPECT_EQ(s->need_event_update, 1);
    qel_free_ode_problem_state(saved);
    qel_free_ode_problem_state(read);
}

TEST(SavedProblem, IntegratorPartWithoutAnIntegratorIsRefused) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_EULER, 0.1);
    qel_save_ode_problem_t* saved = qel_new_ode_problem_state(ode.problem);
    ASSERT_EQ(qel_get_ode_problem_state(ode.problem, saved), 0);
    ASSERT_EQ(saved->has_saved_ode_solver, 1);
    ode.problem->ode_solver = nullptr;
    EXPECT_EQ(qel_set_ode_problem_state(ode.problem, saved), -1);
    EXPECT_TRUE(ode.log.contains("holds an integrator state, but the unit has no integrator"));
    ode.problem->ode_solver = s;
    qel_free_ode_problem_state(saved);
}

}  // namespace
