/* fmi2DoStep as an importer sees it: its refusals, the last successful
 * time, discards when the model stops, time and state events, and changed
 * inputs between steps. */
#include <gtest/gtest.h>

#include <math.h>

#include "bouncing_ball_layout.h"
#include "decay_layout.h"
#include "running_unit.h"

namespace {

using qel_test::RunningUnit;

const char kDecayToken[] = "d3ca70000000000000000000000000d1";
const char kBallToken[] = "0123456789abcdef0123456789abcdef";

class DoStep : public ::testing::Test {
protected:
    RunningUnit decay{QEL_UNIT_DECAY, kDecayToken};
    std::string log() const { return decay.unit.log(); }
    bool logged(const std::string& text) const { return decay.unit.logged(text); }
    /* Information messages of the unit reach the importer from level 4. */
    void verbose() { ASSERT_EQ(decay.set_integer(DC_LOG_LEVEL, 4), fmi2OK); }
};

/* ---- Refusals ----------------------------------------------------------------- */

struct Refusal {
    const char* name;
    double point_offset; /* communication point minus the unit's time */
    double h;
    const char* message;
};

const Refusal kRefusals[] = {
    {"negative step", 0.0, -0.1, "Cannot take a step of negative or non-finite size"},
    {"non-finite step", 0.0, INFINITY, "Cannot take a step of negative or non-finite size"},
    {"point ahead of the unit", 0.5, 0.1, "is not the current time of the unit"},
    {"point behind the unit", -0.25, 0.1, "is not the current time of the unit"},
    {"past the stop time", 0.0, 2.0, "Cannot take a step past the"},
    {"infinite point", INFINITY, 0.1, "non-finite communication point"},
    {"point at minus infinity", -INFINITY, 0.1, "non-finite communication point"},
    {"point not a number", NAN, 0.1, "non-finite communication point"},
};

TEST_F(DoStep, RefusesStepsThatDoNotContinueTheUnitsTime) {
    ASSERT_EQ(decay.initialize(0.0, 2.0), fmi2OK);
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    for (const Refusal& r : kRefusals) {
        decay.unit.clear_messages();
        EXPECT_EQ(decay.fmi.DoStep(decay.c, 0.5 + r.point_offset, r.h, fmi2True), fmi2Error) << r.name;
        EXPECT_TRUE(logged(r.message)) << r.name << "\n" << log();
        EXPECT_EQ(decay.last_successful_time(), 0.5) << r.name;
    }
    /* The unit steps on afterwards. */
    EXPECT_EQ(decay.step(0.5), fmi2OK);
    EXPECT_NEAR(decay.real(DC_X), exp(-0.3) * exp(-2.0 * 0.7), 1e-5);
}

TEST_F(DoStep, AcceptsPointsThatDifferOnlyByRounding) {
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    /* The importer's points may differ from the unit's accumulated time by
     * rounding. */
    EXPECT_EQ(decay.fmi.DoStep(decay.c, 0.2 + 1e-15, 0.1, fmi2True), fmi2OK);
    EXPECT_EQ(decay.fmi.DoStep(decay.c, 0.3, 0.0, fmi2True), fmi2OK);
}

TEST_F(DoStep, StepThatEndsWithinRoundingOfTheStopTimeIsTaken) {
    ASSERT_EQ(decay.initialize(0.0, 1.0), fmi2OK);
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    EXPECT_EQ(decay.fmi.DoStep(decay.c, 0.5, 0.5 + 1e-15, fmi2True), fmi2OK);
    EXPECT_EQ(decay.fmi.DoStep(decay.c, 1.0 + 1e-15, 1e-9, fmi2True), fmi2Error);
    EXPECT_TRUE(logged("Cannot take a step past the <value name=\"stop_time\">"));
}

/* At 1e15 the doubles lie 0.125 apart: a step of 0.02 would leave the time
 * where it is while reporting success, and is refused. A step of zero stays
 * allowed. */
TEST_F(DoStep, RefusesAStepTooShortToMoveTheTime) {
    const double t = 1e15;
    /* The model asks to stop at t_terminate: not before this run. */
    ASSERT_EQ(decay.set_real(DC_T_TERMINATE, 1e16), fmi2OK);
    ASSERT_EQ(decay.initialize(t, 2e15), fmi2OK) << log();
    EXPECT_EQ(decay.fmi.DoStep(decay.c, t, 0.02, fmi2True), fmi2Error);
    EXPECT_TRUE(logged("Cannot take a step of <value name=\"h\">")) << log();
    EXPECT_TRUE(logged(" 2.0000000000000000E-02</value> from <value name=\"t\">")) << log();
    EXPECT_TRUE(logged(" 1.0000000000000000E+15</value>: the step is too short to move the time "
                       "at that point."))
        << log();
    EXPECT_EQ(decay.last_successful_time(), t);
    EXPECT_EQ(decay.fmi.DoStep(decay.c, t, 0.0, fmi2True), fmi2OK) << log();
}

/* Negative times are legal: a run from -1 reaches its stop time -0.5 and
 * continues from there, with every integrator. */
TEST(NegativeTimes, StepsEndWhereTheyShould) {
    /* x' = -x from 1 over five steps of 0.1 (the fixed-step kinds take one
     * step of their own per communication step). */
    const struct {
        int solver;
        const char* name;
        double x, tolerance;
    } integrators[] = {{0, "CVODE", exp(-0.5), 1e-5},
                       {1, "Euler", pow(0.9, 5), 1e-12},
                       {2, "RK2", pow(0.905, 5), 1e-12}};
    for (const auto& i : integrators) {
        SCOPED_TRACE(i.name);
        RunningUnit decay(QEL_UNIT_DECAY, kDecayToken);
        ASSERT_EQ(decay.set_integer(DC_CS_SOLVER, i.solver), fmi2OK);
        ASSERT_EQ(decay.initialize(-1.0, -0.5), fmi2OK);
        ASSERT_EQ(decay.step(0.1), fmi2OK) << decay.unit.log();
        EXPECT_EQ(decay.last_successful_time(), -0.9);
        ASSERT_EQ(decay.run_to(-0.5, 0.1), fmi2OK) << decay.unit.log();
        EXPECT_EQ(decay.last_successful_time(), -0.5);
        EXPECT_NEAR(decay.real(DC_X), i.x, i.tolerance);
    }
}

TEST_F(DoStep, RefusedBeforeInitializationAndInEventMode) {
    EXPECT_EQ(decay.step(0.1), fmi2Error);
    EXPECT_TRUE(logged("Can only do a step if the model is an initialized slave."));
    ASSERT_EQ(decay.fmi.SetupExperiment(decay.c, fmi2False, 0, 0, fmi2False, 0), fmi2OK);
    ASSERT_EQ(decay.fmi.EnterInitializationMode(decay.c), fmi2OK);
    decay.unit.clear_messages();
    EXPECT_EQ(decay.step(0.1), fmi2Error);
    EXPECT_TRUE(logged("Can only do a step if the model is an initialized slave."));
}

/* With both rates 0, x' = u: from x0 = 8e307 an input of 2e307 carries x to 1e308
 * in one second, where the output y = 2 x is no longer a number although
 * the integration itself went well. The step must not report success. */
TEST_F(DoStep, StepThatEndsOnAValueThatIsNotFiniteFails) {
    ASSERT_EQ(decay.set_real(DC_K, 0.0), fmi2OK);
    ASSERT_EQ(decay.set_real(DC_K_AFTER, 0.0), fmi2OK);
    ASSERT_EQ(decay.set_real(DC_X0, 8e307), fmi2OK);
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    ASSERT_EQ(decay.set_real(DC_U, 2e307), fmi2OK);
    EXPECT_EQ(decay.step(1.0), fmi2Error);
    EXPECT_TRUE(isfinite(decay.real(DC_X)));
    EXPECT_TRUE(isinf(decay.real(DC_Y)));
    EXPECT_TRUE(logged("The communication step ended with a variable that is not finite: "
                       "<value name=\"variable\">\"#r16#\"</value>"))
        << log();
}

/* Every refusal reaches the importer's logger with its reason. */
TEST_F(DoStep, RefusalsAfterTerminationAndOfOutputDerivativesSayWhy) {
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    decay.unit.clear_messages();
    const fmi2ValueReference y = DC_Y;
    const fmi2Integer order = 1;
    double dy = -1.0;
    EXPECT_EQ(decay.fmi.GetRealOutputDerivatives(decay.c, &y, 1, &order, &dy), fmi2Error);
    EXPECT_TRUE(logged("The unit provides no derivatives of its outputs")) << log();
    EXPECT_EQ(dy, -1.0);

    ASSERT_EQ(decay.fmi.Terminate(decay.c), fmi2OK);
    decay.unit.clear_messages();
    EXPECT_EQ(decay.fmi.DoStep(decay.c, 0.1, 0.1, fmi2True), fmi2Error);
    EXPECT_TRUE(logged("Cannot do a step after fmi2Terminate: the unit is terminated.")) << log();
    EXPECT_EQ(decay.last_successful_time(), 0.1);
}

/* ---- Status --------------------------------------------------------------------- */

TEST_F(DoStep, LastSuccessfulTimeIsTheEndOfTheLastStep) {
    ASSERT_EQ(decay.initialize(0.0, 10.0), fmi2OK);
    EXPECT_EQ(decay.last_successful_time(), 0.0);
    ASSERT_EQ(decay.run_to(1.0, 0.25), fmi2OK);
    EXPECT_EQ(decay.last_successful_time(), 1.0);
    fmi2Status status = fmi2OK;
    EXPECT_EQ(decay.fmi.GetStatus(decay.c, fmi2DoStepStatus, &status), fmi2Discard);
}

TEST_F(DoStep, ModelThatAsksToStopEndsTheStepWithDiscard) {
    ASSERT_EQ(decay.set_real(DC_T_TERMINATE, 0.55), fmi2OK);
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.run_to(0.5, 0.1), fmi2OK);
    EXPECT_EQ(decay.step(0.1), fmi2Discard);
    EXPECT_EQ(decay.last_successful_time(), 0.55);
    EXPECT_TRUE(logged("The decay has reached its end time"));
    /* The unit stays in event mode: no further step. */
    EXPECT_EQ(decay.fmi.DoStep(decay.c, 0.55, 0.05, fmi2True), fmi2Error);
    EXPECT_TRUE(logged("Can only do a step if the model is an initialized slave."));
}

/* A master tells a model's stop from a failed step by asking fmi2Terminated
 * after the discard, and then fmi2LastSuccessfulTime for when. */
TEST_F(DoStep, TerminatedStatusSaysWhetherTheModelHasAskedToStop) {
    const auto terminated = [&](fmi2Status expected = fmi2OK) {
        fmi2Boolean value = 7;
        EXPECT_EQ(decay.fmi.GetBooleanStatus(decay.c, fmi2Terminated, &value), expected);
        EXPECT_TRUE(value == fmi2True || value == fmi2False) << (int)value;
        return value == fmi2True;
    };
    ASSERT_EQ(decay.set_real(DC_T_TERMINATE, 0.35), fmi2OK);
    EXPECT_FALSE(terminated());
    ASSERT_EQ(decay.initialize(), fmi2OK);
    EXPECT_FALSE(terminated());
    ASSERT_EQ(decay.run_to(0.2, 0.1), fmi2OK);
    EXPECT_FALSE(terminated());
    fmi2FMUstate before = nullptr;
    ASSERT_EQ(decay.fmi.GetFMUstate(decay.c, &before), fmi2OK);
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    EXPECT_FALSE(terminated());
    EXPECT_EQ(decay.step(0.1), fmi2Discard);
    EXPECT_TRUE(terminated());
    EXPECT_EQ(decay.last_successful_time(), 0.35);
    fmi2FMUstate after = nullptr;
    ASSERT_EQ(decay.fmi.GetFMUstate(decay.c, &after), fmi2OK);

    /* Other kinds of status stay unanswered, as does a question without
     * a place for its answer. */
    fmi2Boolean value = 7;
    EXPECT_EQ(decay.fmi.GetBooleanStatus(decay.c, fmi2DoStepStatus, &value), fmi2Discard);
    EXPECT_EQ(decay.fmi.GetBooleanStatus(decay.c, fmi2LastSuccessfulTime, &value), fmi2Discard);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(decay.fmi.GetBooleanStatus(decay.c, fmi2Terminated, nullptr), fmi2Discard);
    EXPECT_EQ(decay.fmi.GetBooleanStatus(nullptr, fmi2Terminated, &value), fmi2Fatal);

    /* Back before the stop the model no longer asks for it; at it, again. */
    ASSERT_EQ(decay.fmi.SetFMUstate(decay.c, before), fmi2OK);
    EXPECT_FALSE(terminated());
    ASSERT_EQ(decay.fmi.SetFMUstate(decay.c, after), fmi2OK);
    EXPECT_TRUE(terminated());
    ASSERT_EQ(decay.fmi.SetFMUstate(decay.c, before), fmi2OK);
    decay.t = 0.2;
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    EXPECT_EQ(decay.step(0.1), fmi2Discard);
    EXPECT_TRUE(terminated());
    EXPECT_EQ(decay.last_successful_time(), 0.35);
    EXPECT_EQ(decay.fmi.FreeFMUstate(decay.c, &before), fmi2OK);
    EXPECT_EQ(decay.fmi.FreeFMUstate(decay.c, &after), fmi2OK);

    /* After a reset the model runs past the old stop without asking. */
    ASSERT_EQ(decay.fmi.Reset(decay.c), fmi2OK);
    EXPECT_FALSE(terminated());
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.run_to(0.5, 0.1), fmi2OK);
    EXPECT_FALSE(terminated());
}

TEST_F(DoStep, ProfilingReportsTheElapsedTime) {
    verbose();
    ASSERT_EQ(decay.set_integer(DC_CS_PROFILING, 1), fmi2OK);
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    EXPECT_TRUE(logged("<DoStepProfiling>Elapsed time for doStep"));
}

/* ---- Events --------------------------------------------------------------------- */

TEST_F(DoStep, TimeEventIsHitExactly) {
    verbose();
    ASSERT_EQ(decay.set_real(DC_T_EVENT, 0.35), fmi2OK);
    ASSERT_EQ(decay.set_real(DC_CS_REL_TOL, 1e-9), fmi2OK);
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.run_to(1.0, 0.1), fmi2OK);
    EXPECT_TRUE(logged("A next time event is defined and computed to occur at <value name=\"t\">"
                       "        3.4999999999999998E-01</value>"));
    EXPECT_TRUE(logged("Starting global event iteration at <value name=\"t\">        "
                       "3.4999999999999998E-01</value>"));
    EXPECT_EQ(decay.real(DC_K_NOW), 2.0);
    EXPECT_NEAR(decay.real(DC_X), exp(-0.35) * exp(-2.0 * 0.65), 1e-7);
}

TEST(StateEvents, BallBouncesWhereItReachesTheGround) {
    RunningUnit ball(QEL_UNIT_BOUNCING_BALL, kBallToken);
    ASSERT_EQ(ball.initialize(0.0, 10.0), fmi2OK);
    ASSERT_EQ(ball.run_to(1.0, 0.1), fmi2OK);
    const double g = 9.81;
    const double t1 = sqrt(2.0 / g);
    const double v1 = 0.8 * g * t1;
    const double dt = 1.0 - t1;
    EXPECT_NEAR(ball.real(BB_V), v1 - g * dt, 1e-4);
    EXPECT_NEAR(ball.real(BB_H), v1 * dt - 0.5 * g * dt * dt, 1e-4);
    EXPECT_TRUE(ball.boolean(BB_IN_CONTACT) == false);
}

/* ---- Inputs changed between steps ------------------------------------------ */

TEST_F(DoStep, ChangedDiscreteInputStartsTheNextStepWithAnEventUpdate) {
    verbose();
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    struct Case {
        const char* name;
        fmi2Status (*set)(RunningUnit&);
        bool event;
    } cases[] = {
        {"integer unchanged", [](RunningUnit& u) { return u.set_integer(DC_M, 0); }, false},
        {"integer changed", [](RunningUnit& u) { return u.set_integer(DC_M, 3); }, true},
        {"boolean unchanged", [](RunningUnit& u) { return u.set_boolean(DC_B, false); }, false},
        {"boolean changed", [](RunningUnit& u) { return u.set_boolean(DC_B, true); }, true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.set(decay), fmi2OK) << c.name;
        decay.unit.clear_messages();
        ASSERT_EQ(decay.step(0.1), fmi2OK) << c.name;
        EXPECT_EQ(logged("Starting global event iteration at"), c.event) << c.name;
    }
}

TEST_F(DoStep, InputThatMovesAnIndicatorAcrossZeroLeadsToAnEventUpdate) {
    verbose();
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    decay.unit.clear_messages();
    ASSERT_EQ(decay.set_real(DC_U, 0.5), fmi2OK);
    EXPECT_TRUE(logged("Detected change of inputs, will re-initialize the solver."));
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    EXPECT_FALSE(logged("Detected changes in the event indicators"));
    EXPECT_FALSE(decay.boolean(DC_ABOVE));

    ASSERT_EQ(decay.set_real(DC_U, 1.5), fmi2OK);
    decay.unit.clear_messages();
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    EXPECT_TRUE(logged("Detected changes in the event indicators between invocations of the solve "
                       "method. Will perform an event update."));
    EXPECT_TRUE(decay.boolean(DC_ABOVE));
}

TEST(Reset, UnitStepsAgainAfterAReset) {
    RunningUnit decay(QEL_UNIT_DECAY, kDecayToken);
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.run_to(0.5, 0.1), fmi2OK);
    ASSERT_EQ(decay.fmi.Reset(decay.c), fmi2OK);
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.run_to(0.2, 0.1), fmi2OK);
    EXPECT_NEAR(decay.real(DC_X), exp(-0.2), 1e-5);
}

}  // namespace
