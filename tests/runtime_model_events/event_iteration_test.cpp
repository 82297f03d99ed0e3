/* Initialization and the global event iteration: convergence, its limit,
 * intermediate results, reinits and termination requests. */
#include <gtest/gtest.h>

#include "fmi2_me.h"
#include "qel_event.h"
#include "qel_try.h"
#include "scripted_model.h"

namespace {

const char kTooManyIterations[] =
    "Failed to converge during global fixed point iteration due to too many iterations at";

/* der(x) = -x; at events d follows the sign of p (settles at once). */
int settling(qel_t* qel) {
    // Outside events d keeps its value, so a change of p made between events takes effect only at
    // the next one.
    if (qel->atEvent == 1.0) {
        sm(qel, SM_D) = sm(qel, SM_P) > 0 ? 1.0 : 0.0;
    }
    sm(qel, SM_DER_X) = -sm(qel, SM_X);
    return 0;
}

/* At events a switch turns over in every evaluation. */
int flipping(qel_t* qel) {
    if (qel->atEvent == 1.0) {
        // Computed from the previous value, so a repeated evaluation within one iteration gives
        // the same result, while the result differs from the previous value each time: 0 gives 1,
        // then 1 gives 0.
        sm(qel, SM_SW0) = 1.0 - sm_pre(qel, SM_SW0);
    }
    return 0;
}

/* At the first iteration of an event x jumps to 2: a reinit. */
int reinitializing(qel_t* qel) {
    // The atInitial test keeps the jump out of initialization, which runs the same function. The
    // test of the previous value ends the iteration: once 2.0 has become the previous value of x,
    // no further reinit is triggered and the event can converge.
    if (qel->atEvent == 1.0 && qel->atInitial == 0.0 && sm_pre(qel, SM_X) != 2.0) {
        sm(qel, SM_X) = 2.0;
        qel->reinit_triggered = 1;
    }
    return 0;
}

/* Claims a reinit without changing a state. */
int false_reinit(qel_t* qel) {
    if (qel->atEvent == 1.0 && qel->atInitial == 0.0) {
        qel->reinit_triggered = 1;
    }
    return 0;
}

// Stays quiet during initialization so that initialize() succeeds; the request is then made at the
// event itself.
int asks_to_stop(qel_t* qel) {
    if (qel->atEvent == 1.0 && qel->atInitial == 0.0) {
        qel_flag_termination(qel, "enough");
    }
    return 0;
}

// The failed assertion leaves the function, so callers see a failure and not the 0 below.
int failing(qel_t*) {
    qel_assert_failed("x must stay positive", QEL_ASSERT_ERROR);
    return 0;
}

class EventIteration : public ::testing::Test {
protected:
    /* Initializes with `equations`, then changes p so that the next event
     * has something to settle. */
    void initialize(int (*equations)(qel_t*)) {
        // One function serves as both the initial equations and the event equations, which is why
        // several of them test atInitial. A failed ASSERT in this helper ends only the helper, not
        // the calling test.
        script.derivatives = equations;
        script.initialize = equations;
        ASSERT_EQ(qel_initialize(qel), 0);
        sm(qel, SM_P) = 1.0;
        unit.clear_log();
    }
    int event(qel_boolean intermediate = 0) {
        // A count of 0 means that no event is in progress, so event mode is entered first. With an
        // iteration pending, the call continues that event instead of starting a new one.
        if (qel->nbr_event_iter == 0 && qel_enter_event_mode(qel) != 0) {
            return -1;
        }
        return qel_event_iteration(qel, intermediate, &info);
    }

    // Its destructor clears `script`, so the equations of one test do not reach the next.
    ScriptedInstance unit{5};
    qel_t* qel = unit.qel();
    qel_event_info_t info{};
};

TEST_F(EventIteration, InitializesOnlyOnce) {
    initialize(settling);
    EXPECT_EQ(qel->is_initialized, 1);
    EXPECT_EQ(qel->atEvent, 0.0);
    EXPECT_EQ(qel->atInitial, 0.0);
    EXPECT_EQ(qel_initialize(qel), -1);
    EXPECT_TRUE(unit.logged("FMU is already initialized: only one initialization is allowed"));
}

TEST_F(EventIteration, FailedInitializationIsReportedAndLeavesTheModelUninitialized) {
    script.initialize = failing;
    EXPECT_EQ(qel_initialize(qel), -1);
    EXPECT_TRUE(unit.logged("Initialization failed."));
    EXPECT_EQ(qel->is_initialized, 0);
    /* The log is well formed again: nothing of the failed call stays open. */
    EXPECT_EQ(qel_log_get_current_node(qel->log).inner_id, 0);
}

TEST_F(EventIteration, EventThatSettlesInTheFirstIterationTakesTwo) {
    initialize(settling);
    EXPECT_EQ(event(), 0);
    // The first iteration moves d from 0 to 1; the second finds nothing changed and ends the
    // event.
    EXPECT_EQ(unit.count("<GlobalIteration>"), 2);
    EXPECT_EQ(sm(qel, SM_D), 1.0);
    EXPECT_EQ(info.iteration_converged, 1);
    EXPECT_EQ(qel->nbr_event_iter, 0);
    EXPECT_EQ(qel->atEvent, 0.0);
    /* The change is reported by category at log level 5. */
    EXPECT_TRUE(unit.logged("<value name=\"discrete_real\">\"#r8#\"</value>"));
    EXPECT_TRUE(unit.logged("Starting global event iteration at"));
    EXPECT_EQ(qel_log_get_current_node(qel->log).inner_id, 0);
}

TEST_F(EventIteration, EventWithoutChangesConvergesInOneIteration) {
    initialize(settling);
    // With p back at 0 the equations give d = 0, the value it already has, so the first iteration
    // confirms convergence.
    sm(qel, SM_P) = 0.0;
    EXPECT_EQ(event(), 0);
    EXPECT_EQ(unit.count("<GlobalIteration>"), 1);
}

// The switch never equals its previous value, so only the limit can end the loop. The node id of 0
// shows that the failure path closes the log nodes it opened.
TEST_F(EventIteration, SwitchThatNeverSettlesFailsAfterTwentyNineIterations) {
    initialize(flipping);
    EXPECT_EQ(event(), -1);
    EXPECT_TRUE(unit.logged(kTooManyIterations));
    EXPECT_EQ(unit.count("<GlobalIteration>"), 30);
    EXPECT_EQ(qel_log_get_current_node(qel->log).inner_id, 0);
}

TEST_F(EventIteration, FailedIterationDoesNotSpillIntoTheNextEvent) {
    initialize(flipping);
    ASSERT_EQ(event(), -1);
    EXPECT_EQ(qel->nbr_event_iter, 0);

    /* The next event starts afresh: it clears the record, opens its node and
     * has its full budget of iterations. */
    script.derivatives = settling;
    // Set to 1 beforehand so that the 0 expected below proves the record was cleared.
    info.state_values_changed = 1;
    unit.clear_log();
    EXPECT_EQ(event(), 0);
    EXPECT_TRUE(unit.logged("Starting global event iteration at"));
    EXPECT_FALSE(unit.logged(kTooManyIterations));
    EXPECT_EQ(info.state_values_changed, 0);
}

TEST_F(EventIteration, IntermediateResultsRunOneIterationPerCall) {
    initialize(settling);
    info.iteration_converged = 0;
    // d changed in this single iteration, so the event is not converged and the model stays in
    // event mode for the next call.
    ASSERT_EQ(event(1), 0);
    EXPECT_EQ(info.iteration_converged, 0);
    EXPECT_EQ(qel->nbr_event_iter, 1);
    EXPECT_EQ(qel->atEvent, 1.0);

    ASSERT_EQ(qel_event_iteration(qel, 1, &info), 0);
    EXPECT_EQ(info.iteration_converged, 1);
    EXPECT_EQ(qel->nbr_event_iter, 0);
    EXPECT_TRUE(unit.logged("Continuing global event iteration at"));
    EXPECT_EQ(qel_log_get_current_node(qel->log).inner_id, 0);
}

TEST_F(EventIteration, ReinitReportsChangedStateValues) {
    // x jumps to 2.0 in the first iteration only, yet the flag must still be set after the later
    // one that converges.
    initialize(reinitializing);
    EXPECT_EQ(event(), 0);
    EXPECT_EQ(info.state_values_changed, 1);
    EXPECT_EQ(sm(qel, SM_X), 2.0);
    EXPECT_TRUE(unit.logged("A reinit triggered during the last event iteration."));
    EXPECT_TRUE(unit.logged("<StateUpdated>"));
}

TEST_F(EventIteration, ReinitWithoutAChangedStateIsAnError) {
    initialize(false_reinit);
    EXPECT_EQ(event(), -1);
    EXPECT_TRUE(unit.logged("No state was changed despite a reinit triggered which indicates an "
                            "error at"));
    EXPECT_EQ(qel->nbr_event_iter, 0);
    EXPECT_EQ(qel_log_get_current_node(qel->log).inner_id, 0);
}

TEST_F(EventIteration, FailedEvaluationEndsTheEvent) {
    initialize(settling);
    // Event mode is entered with working equations, so the failure can only come from the
    // iteration.
    ASSERT_EQ(qel_enter_event_mode(qel), 0);
    script.derivatives = failing;
    EXPECT_EQ(qel_event_iteration(qel, 0, &info), -1);
    EXPECT_TRUE(unit.logged("Evaluation of model equations during event iteration failed at"));
    EXPECT_EQ(qel->nbr_event_iter, 0);
    EXPECT_EQ(qel_log_get_current_node(qel->log).inner_id, 0);
}

TEST_F(EventIteration, TerminationRequestOfTheModelReachesTheEventRecord) {
    initialize(asks_to_stop);
    EXPECT_EQ(event(), 0);
    EXPECT_EQ(info.terminate_simulation, 1);
}

TEST_F(EventIteration, CompletedStepSavesTheLastSuccessfulValues) {
    initialize(settling);
    sm(qel, SM_X) = 0.25;
    // Starts at a value that is neither true nor false, so the 0.0 below must have been written by
    // the call.
    double triggered = -1;
    EXPECT_EQ(qel_completed_integrator_step(qel, &triggered), 0);
    EXPECT_EQ(triggered, 0.0);
    EXPECT_EQ((*qel->z_last)[SM_X], 0.25);
    EXPECT_TRUE(unit.logged("indicating a successful step."));
}

TEST_F(EventIteration, CompletedStepAppliesTheLogWindow) {
    initialize(settling);
    qel_log_options_t* o = &qel->qel_callbacks.log_options;
    o->user_log_level = 5;
    o->default_log_level = 1;
    // The time is still before 2.0 at the first completed step, so the default level 1 applies; at
    // 3.0 the window is open and the user's level 5 takes over.
    o->log_start_time = 2.0;
    double triggered = 0;
    ASSERT_EQ(qel_completed_integrator_step(qel, &triggered), 0);
    EXPECT_EQ(o->log_level, 1);
    unit.set_time(3.0);
    ASSERT_EQ(qel_completed_integrator_step(qel, &triggered), 0);
    EXPECT_EQ(o->log_level, 5);
}

}  // namespace
