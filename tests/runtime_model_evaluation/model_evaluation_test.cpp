/* Model evaluation: switch turning, shifted event indicators, derivative
 * requests with their retry, lazy parameter evaluation and the restore of
 * internal variables. */
#include <gtest/gtest.h>

#include <math.h>

#include "ball_instance.h"
#include "qel_model_evaluation.h"
#include "qel_try.h"

namespace {

/* ---- Switches ----------------------------------------------------------- */

struct SwitchCase {
    // One of the QEL_REL_ constants, or a number that is none of them.
    int kind;
    // Stored as the instance's event epsilon before the switch is turned; 0 removes the band.
    double epsilon;
    double before;
    // The value that the relation compares with zero.
    double x;
    double after;
};

// Rows with the same x and a different earlier value show the band: at 5e-7 a '>' that is off
// stays off, and one that is on stays on.
const SwitchCase kSwitchCases[] = {
    /* With a hysteresis band: '>' needs e to turn on, '>=' needs -e to turn off. */
    {QEL_REL_GT, 1e-6, 0.0, 5e-7, 0.0},
    {QEL_REL_GT, 1e-6, 0.0, 1e-6, 1.0},
    {QEL_REL_GT, 1e-6, 1.0, 5e-7, 1.0},
    {QEL_REL_GT, 1e-6, 1.0, 0.0, 0.0},
    {QEL_REL_GEQ, 1e-6, 1.0, -5e-7, 1.0},
    {QEL_REL_GEQ, 1e-6, 1.0, -1e-6, 0.0},
    {QEL_REL_GEQ, 1e-6, 0.0, 0.0, 1.0},
    {QEL_REL_LT, 1e-6, 0.0, -5e-7, 0.0},
    {QEL_REL_LT, 1e-6, 0.0, -1e-6, 1.0},
    {QEL_REL_LT, 1e-6, 1.0, 0.0, 0.0},
    {QEL_REL_LEQ, 1e-6, 0.0, 0.0, 1.0},
    {QEL_REL_LEQ, 1e-6, 1.0, 5e-7, 1.0},
    {QEL_REL_LEQ, 1e-6, 1.0, 1e-6, 0.0},
    /* Without it, the plain relations against zero. */
    {QEL_REL_GT, 0.0, 0.0, 1e-300, 1.0},
    {QEL_REL_GT, 0.0, 1.0, 0.0, 0.0},
    {QEL_REL_GEQ, 0.0, 0.0, 0.0, 1.0},
    {QEL_REL_GEQ, 0.0, 1.0, -1e-300, 0.0},
    {QEL_REL_LT, 0.0, 0.0, -1e-300, 1.0},
    {QEL_REL_LT, 0.0, 1.0, 0.0, 0.0},
    {QEL_REL_LEQ, 0.0, 0.0, 0.0, 1.0},
    {QEL_REL_LEQ, 0.0, 1.0, 1e-300, 0.0},
    /* Unknown kinds and NaN leave the switch alone; any value but 1 is off. */
    {3, 1e-6, 0.5, 10.0, 0.5},
    {QEL_REL_GT, 1e-6, 0.5, 1.0, 1.0},
    {QEL_REL_GT, 1e-6, 1.0, NAN, 1.0},
};

TEST(Switches, TurnWithTheEventHysteresis) {
    BallInstance ball;
    for (const SwitchCase& c : kSwitchCases) {
        // The switch value is passed in and returned, so a single instance serves the whole table
        // once the epsilon is set.
        ball.qel->events_epsilon = c.epsilon;
        EXPECT_EQ(qel_turn_switch(ball.qel, c.x, c.before, c.kind), c.after)
            << "kind " << c.kind << " e " << c.epsilon << " sw " << c.before << " x " << c.x;
    }
}

TEST(Switches, TimeRelationsCountATimeWithinTheToleranceAsReached) {
    BallInstance ball;
    ball.qel->time_events_epsilon = 2.220446049250313e-14;
    ball.z(BB_TIME) = 10.0;
    // The tolerance grows with time: 2.22e-14 * 10 = 2.22e-13. Were it not scaled, the first check
    // would find '>' already turned on at e.
    const double e = 2.220446049250313e-13;
    EXPECT_EQ(qel_turn_switch_time(ball.qel, e, 0.0, QEL_REL_GT), 0.0);
    EXPECT_EQ(qel_turn_switch_time(ball.qel, 2 * e, 0.0, QEL_REL_GT), 1.0);
    EXPECT_EQ(qel_turn_switch_time(ball.qel, -e, 0.0, QEL_REL_GEQ), 1.0);
    EXPECT_EQ(qel_turn_switch_time(ball.qel, -2 * e, 1.0, QEL_REL_GEQ), 0.0);
    EXPECT_EQ(qel_turn_switch_time(ball.qel, e, 0.0, QEL_REL_LEQ), 1.0);
    // Slightly before the event already counts as reached, so '<' is over and turns off.
    EXPECT_EQ(qel_turn_switch_time(ball.qel, -e, 1.0, QEL_REL_LT), 0.0);
}

TEST(Switches, ComparisonsOfDiscreteValues) {
    const double a[] = {1.0, 2.0};
    const double b[] = {1.0, NAN};
    EXPECT_EQ(qel_compare_switches(a, a, 2), 1);
    EXPECT_EQ(qel_compare_switches(a, b, 2), 0);
    // With a count of 0 nothing is compared, so the differing second entries don't matter.
    EXPECT_EQ(qel_compare_switches(a, b, 0), 1);
    const double one = 1.0, nominal = 1.0;
    // The tolerance of the comparison lies between these two, at a nominal value of 1.
    const double close = 1.0 + 1e-15, far = 1.0 + 1e-13;
    EXPECT_EQ(qel_compare_discrete_reals(&one, &close, &nominal, 1), 1);
    EXPECT_EQ(qel_compare_discrete_reals(&one, &far, &nominal, 1), 0);
    const char* s1[] = {"x", "y"};
    const char* s2[] = {"x", "z"};
    EXPECT_EQ(qel_compare_strings(s1, s1, 2), 1);
    EXPECT_EQ(qel_compare_strings(s1, s2, 2), 0);
    EXPECT_EQ(qel_in_stream_eps(), 1e-8);
}

/* ---- Event indicators ------------------------------------------------------ */

TEST(EventIndicators, AreShiftedToWhereTheSwitchTurns) {
    BallInstance ball;
    ball.qel->is_initialized = 1;
    ball.qel->recomputeVariables = 0;
    ball.qel->events_epsilon = 1e-6;
    double res = 0;
    /* The ball's relation is h <= 0: off, it is not shifted. */
    ball.z(BB_H) = 0.25;
    // A '<=' that is off turns on at exactly zero, so the indicator stays at h = 0.25.
    ball.z(BB_SWITCH) = 0.0;
    ASSERT_EQ(qel_dae_R_perturbed(ball.qel, &res), 0);
    EXPECT_EQ(res, 0.25);
    /* On, it turns off at h >= e: the shifted indicator crosses zero there. */
    ball.z(BB_SWITCH) = 1.0;
    // The indicator is h - e = 1e-6 - 1e-6 = 0, the point where the switch turns off. Unshifted it
    // would be 1e-6, and its zero crossing would not coincide with the turn.
    ball.z(BB_H) = 1e-6;
    ASSERT_EQ(qel_dae_R_perturbed(ball.qel, &res), 0);
    EXPECT_EQ(res, 0.0);
    ASSERT_EQ(qel_get_event_indicators(ball.qel, &res, 1), 0);
    EXPECT_EQ(res, 0.0);
    EXPECT_TRUE(ball.logged("GetEventIndicators"));
}

/* ---- Derivative requests ---------------------------------------------------- */

int calls = 0;
// Globals, because the model's callback is a plain function pointer. SetUp resets the call counter
// but not this one, so a test using the flaky callback has to set it.
int fail_first_calls = 0;

int flaky_derivatives(qel_t* qel) {
    ++calls;
    if (calls <= fail_first_calls) {
        // Throws out of the callback before any derivative is written.
        qel_assert_failed("flaky", QEL_ASSERT_ERROR);
    }
    (*qel->z)[BB_DER_H] = 1.0;
    (*qel->z)[BB_DER_V] = -9.81;
    return 0;
}

int nan_derivatives(qel_t* qel) {
    (*qel->z)[BB_DER_H] = 1.0;
    (*qel->z)[BB_DER_V] = NAN;
    // Reports success, so the NaN can be noticed only by a check of the values themselves.
    return 0;
}

class DerivativeRequests : public ::testing::Test {
protected:
    void SetUp() override {
        calls = 0;
        ball.qel->is_initialized = 1;
        // Marks the computed values as stale, so that the request has to call the model.
        ball.qel->recomputeVariables = 1;
        ball.z(BB_TIME) = 1.5;
    }
    BallInstance ball;
};

TEST_F(DerivativeRequests, RetryOnceFromTheLastSuccessfulValues) {
    ball.qel->model->ode_derivatives = flaky_derivatives;
    fail_first_calls = 1;
    double dx[2] = {0, 0};
    ASSERT_EQ(qel_get_derivatives(ball.qel, dx, 2), 0);
    // The first call throws and the second succeeds. The flag for recomputing is then cleared, and
    // the try depth of 0 shows that the throw left no try point open.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(dx[1], -9.81);
    EXPECT_EQ(ball.count("retrying with restored values."), 1);
    EXPECT_EQ(ball.qel->recomputeVariables, 0);
    EXPECT_EQ(ball.qel->current_try_depth, 0);
}

TEST_F(DerivativeRequests, FailTwiceAndReport) {
    ball.qel->model->ode_derivatives = flaky_derivatives;
    // The retry fails too, and there is no third attempt. The values stay marked as stale, so a
    // later request evaluates again.
    fail_first_calls = 2;
    double dx[2] = {0, 0};
    EXPECT_EQ(qel_get_derivatives(ball.qel, dx, 2), -1);
    EXPECT_TRUE(ball.logged("Evaluating the derivatives failed at"));
    EXPECT_EQ(ball.qel->recomputeVariables, 1);
}

TEST_F(DerivativeRequests, RefuseNonFiniteDerivatives) {
    ball.qel->model->ode_derivatives = nan_derivatives;
    double dx[2] = {0, 0};
    EXPECT_EQ(qel_get_derivatives(ball.qel, dx, 2), -1);
    EXPECT_TRUE(ball.logged("Produced NaN in"));
    EXPECT_TRUE(ball.logged("index"));
}

TEST_F(DerivativeRequests, RestoreKeepsStatesInputsAndTime) {
    ball.z(BB_ENERGY) = 5.0;
    // Takes the snapshot with an energy of 5. Everything changed below differs from it, yet the
    // restore brings back just the energy: the state, the input and the time are given from
    // outside, not computed.
    qel_save_last_successful_values(ball.qel);
    ball.z(BB_ENERGY) = 99.0;
    ball.z(BB_H) = 0.3;
    ball.z(BB_WIND) = 2.0;
    ball.z(BB_TIME) = 4.0;
    ball.z(BB_E) = 0.7; /* a parameter: never touched by a restore */
    qel_reset_internal_variables(ball.qel);
    EXPECT_EQ(ball.z(BB_ENERGY), 5.0);
    EXPECT_EQ(ball.z(BB_H), 0.3);
    EXPECT_EQ(ball.z(BB_WIND), 2.0);
    EXPECT_EQ(ball.z(BB_TIME), 4.0);
    EXPECT_EQ(ball.z(BB_E), 0.7);
    EXPECT_TRUE(ball.logged("ResettingInternalVariables"));
}

/* ---- Parameters --------------------------------------------------------------- */

TEST(Parameters, AreEvaluatedLazilyAndFrozenAfterInitialization) {
    BallInstance ball;
    ASSERT_EQ(qel_init_eval_dependent(ball.qel), 0);
    // The impact speed is sqrt(2 * 9.81 * h0), which for a start height of 1 gives sqrt(2 * 9.81).
    EXPECT_DOUBLE_EQ(ball.z(BB_V_IMPACT), sqrt(2 * 9.81));
    EXPECT_EQ(ball.qel->recompute_init_dependent, 0);

    ball.z(BB_H0) = 2.0;
    // Writing into the vector directly doesn't mark anything as changed; without this call the old
    // result would stand.
    qel_init_eval_dependent_set_dirty(ball.qel);
    ASSERT_EQ(qel_init_eval_dependent(ball.qel), 0);
    EXPECT_DOUBLE_EQ(ball.z(BB_V_IMPACT), sqrt(4 * 9.81));

    ball.qel->is_initialized = 1;
    ball.z(BB_H0) = 8.0;
    qel_init_eval_dependent_set_dirty(ball.qel);
    ASSERT_EQ(qel_init_eval_dependent(ball.qel), 0);
    // The height of 8 would give sqrt(16 * 9.81). The old value remains, because after
    // initialization the dirty mark no longer leads to an evaluation.
    EXPECT_DOUBLE_EQ(ball.z(BB_V_IMPACT), sqrt(4 * 9.81));
}

TEST(Parameters, FailedEvaluationIsNamedAndStaysDirty) {
    BallInstance ball;
    // A negative height has no real impact speed, so the evaluation can't succeed.
    ball.z(BB_H0) = -1.0;
    ball.qel->recompute_init_independent = 0;
    EXPECT_NE(qel_init_eval_dependent(ball.qel), 0);
    EXPECT_TRUE(ball.logged("DependentParametersEvaluationFailed"));
    EXPECT_TRUE(ball.logged("Error evaluating dependent parameters and start values"));
    // The mark stays, so the failure isn't taken for a finished evaluation and the next request
    // tries again.
    EXPECT_EQ(ball.qel->recompute_init_dependent, 1);
}

/* ---- The cause of a failed evaluation ------------------------------------------ */

/* An equation block as the solvers run it: its residual under a try point
 * of its own, tried once more after a throw when the block retries. The
 * residual fails its assertion on the first try only. */
int residual_tries = 0;

int residual_failing_first(qel_t*) {
    if (++residual_tries == 1) {
        qel_assert_failed("h must be positive", QEL_ASSERT_ERROR);
    }
    return 0;
}

// Returns the result of the last try. With a retry that is 0, since the residual fails once;
// without one it is the failure of the first.
int solve_block(qel_t* qel, bool retries) {
    residual_tries = 0;
    int result = qel_generic_func(qel, residual_failing_first);
    if (result != 0 && retries) {
        result = qel_generic_func(qel, residual_failing_first);
    }
    return result;
}

int assertion_ends_it(qel_t*) {
    qel_assert_failed("h must be positive", QEL_ASSERT_ERROR);
    return 0;
}

// The throw was caught inside the block, so the evaluation ends with an error code, not a throw.
// The assertion is still the cause.
int block_gives_up(qel_t* qel) { return solve_block(qel, false); }

int block_gives_up_then_internal_error(qel_t* qel) {
    // The block's result is dropped on purpose: the internal error that follows is what ends the
    // evaluation.
    block_gives_up(qel);
    qel_internal_error(qel, "bad state");
    return 0;
}

int block_recovers_then_internal_error(qel_t* qel) {
    solve_block(qel, true);
    qel_internal_error(qel, "bad state");
    return 0;
}

// Ends without any throw after the block has recovered, so the text of the earlier assertion must
// not be picked up as the cause.
int block_recovers_then_error_code(qel_t* qel) {
    solve_block(qel, true);
    return -1;
}

/* The error names the text of a throw as its cause while that throw is
 * what failed the evaluation; not once a later failure of another kind
 * ended it, whether the block that caught the throw tried again and
 * succeeded or gave up (a throw without text is a failure of its own). */
TEST(Parameters, FailedEvaluationNamesTheThrownErrorOnlyWhenItIsTheCause) {
    const struct {
        const char* name;
        qel_generic_func_t evaluation;
        // Includes the closing tag, so it fixes what follows "start values": either the
        // assertion's text or nothing. A shorter text would match in both situations.
        const char* error;
    } kCases[] = {
        {"an assertion ends it", assertion_ends_it,
         "start values: h must be positive</DependentParametersEvaluationFailed>"},
        {"a block gives up after an assertion", block_gives_up,
         "start values: h must be positive</DependentParametersEvaluationFailed>"},
        {"a block gives up, then an internal error", block_gives_up_then_internal_error,
         "start values</DependentParametersEvaluationFailed>"},
        {"a recovered block, then an internal error", block_recovers_then_internal_error,
         "start values</DependentParametersEvaluationFailed>"},
        {"a recovered block, then an error code", block_recovers_then_error_code,
         "start values</DependentParametersEvaluationFailed>"},
    };
    for (const auto& c : kCases) {
        // A new instance for each case, so that its log can't contain the message of an earlier
        // one.
        BallInstance ball;
        ball.qel->recompute_init_independent = 0;
        ball.qel->model->init_eval_dependent = c.evaluation;
        EXPECT_NE(qel_init_eval_dependent(ball.qel), 0) << c.name;
        EXPECT_TRUE(ball.logged(c.error)) << c.name << "\n" << ball.log;
        // Nested try points, some left by a throw, must have been closed again by the time the
        // request returns.
        EXPECT_EQ(ball.qel->current_try_depth, 0) << c.name;
    }
}

}  // namespace
