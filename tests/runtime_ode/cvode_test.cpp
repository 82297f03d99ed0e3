/* The CVODE integrator: accuracy, stop times, root finding, the dummy
 * state of a model without states, and its saved state. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "qel_ode_cvode.h"
#include "qel_ode_solver_state.h"
#include "test_ode.h"

namespace {

TEST(Cvode, FollowsTheExactSolutionToItsTolerance) {
    TestOde ode(2, 0);
    ode.problem->states[1] = -4.0;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE, 0.1, 1e-8);
    ASSERT_NE(s, nullptr);
    for (int i = 1; i <= 10; ++i) {
        ASSERT_EQ(qel_ode_solver_solve(s, 0.2 * i), QEL_ODE_OK);
        EXPECT_EQ(ode.problem->time, 0.2 * i);
        EXPECT_NEAR(ode.problem->states[0], exp(-0.2 * i), 1e-6);
        EXPECT_NEAR(ode.problem->states[1], -4.0 * exp(-0.2 * i), 4e-6);
    }
    /* Every accepted internal step went through the completed-step hook. */
    EXPECT_GT(ode.completed_steps, 10);
}

TEST(Cvode, StopTimeIsReachedExactly) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ASSERT_EQ(s->solve(s, 0.7, 1), QEL_ODE_OK);
    EXPECT_EQ(ode.problem->time, 0.7);
}

TEST(Cvode, RestartTowardsAStopTimeWithinRoundingIsNoFailure) {
    /* A time event one rounding error after the current point, with a
     * restart: CVODE itself would refuse to start. */
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ASSERT_EQ(s->solve(s, 0.3, 1), QEL_ODE_OK);
    const double x = ode.problem->states[0];
    const double tend = nextafter(0.3, 1.0);
    ASSERT_EQ(s->solve(s, tend, 1), QEL_ODE_OK);
    EXPECT_EQ(ode.problem->time, tend);
    EXPECT_EQ(ode.problem->states[0], x);
    ASSERT_EQ(s->solve(s, 1.0, 0), QEL_ODE_OK);
    EXPECT_NEAR(ode.problem->states[0], exp(-1.0), 1e-5);
}

TEST(Cvode, RootOfAStateIndicatorIsLocated) {
    TestOde ode(1, 1);
    ode.root_on_state = true;
    ode.y_root = 0.5;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE, 0.1, 1e-8);
    ASSERT_EQ(s->solve(s, 2.0, 1), QEL_ODE_EVENT);
    EXPECT_NEAR(ode.problem->time, log(2.0), 1e-7);
    EXPECT_NEAR(ode.problem->states[0], 0.5, 1e-7);
}

TEST(Cvode, ModelWithoutIndicatorsIsNeverAskedForThem) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ASSERT_EQ(s->solve(s, 1.0, 1), QEL_ODE_OK);
    EXPECT_EQ(ode.root_calls, 0);
}

TEST(Cvode, ModelWithoutStatesRunsOnADummyState) {
    TestOde ode(0, 1);
    ode.t_root = 0.5;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ASSERT_NE(s, nullptr);
    const qel_ode_cvode_t* cvode = (const qel_ode_cvode_t*)s->integrator;
    EXPECT_EQ(N_VGetLength(cvode->y_work), 1);
    EXPECT_DOUBLE_EQ(N_VGetArrayPointer(cvode->atol)[0], 0.01 * 1e-6);
    ASSERT_EQ(s->solve(s, 1.0, 1), QEL_ODE_EVENT);
    EXPECT_NEAR(ode.problem->time, 0.5, 1e-9);
}

TEST(Cvode, AbsoluteToleranceScalesWithTheNominal) {
    TestOde ode(2, 0);
    ode.problem->nominals[1] = 10.0;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE, 0.1, 1e-6);
    const qel_ode_cvode_t* cvode = (const qel_ode_cvode_t*)s->integrator;
    EXPECT_DOUBLE_EQ(N_VGetArrayPointer(cvode->atol)[0], 1e-8);
    EXPECT_DOUBLE_EQ(N_VGetArrayPointer(cvode->atol)[1], 1e-7);
}

TEST(Cvode, FailingRightHandSideIsReported) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ode.problem->ode_callbacks.rhs_func = [](double, double*, double*, qel_ode_sizes_t, void*) {
        return -1;
    };
    EXPECT_EQ(s->solve(s, 1.0, 1), QEL_ODE_ERROR);
    EXPECT_TRUE(ode.log.contains("Evaluating the derivatives failed (recoverable error)"));
    EXPECT_TRUE(ode.log.contains("Failed to calculate the next step. Returned with"));
}

/* A failed step names the options that may have caused it: a relative
 * tolerance beyond what doubles resolve (CVODE asks for less accuracy, or
 * the absolute tolerances derived from it vanish), or the experimental
 * mode in which a changed input does not restart the integrator; and
 * neither when they are not in play. An absolute tolerance that is zero
 * because a state's nominal value is 0 names that state, by the model's
 * name where it has one, and not the relative tolerance unless that
 * vanishes too. The second state starts at 0, where an absolute tolerance
 * of zero leaves CVODE no weight for its error. */
TEST(Cvode, AFailedStepNamesTheOptionsThatMayHaveCausedIt) {
    const char* const kTooMuchAccuracy =
        "The relative tolerance _cs_rel_tol of <value name=\"rel_tol\">";
    const char* const kExperimental = "The option _cs_experimental_mode is 1: a changed input does "
                                      "not restart the integrator, which suits inputs that change "
                                      "smoothly";
    const char* const kZeroNominal = "is zero because its nominal value is 0.";
    const struct {
        const char* name;
        double rel_tol;
        bool experimental;
        bool rhs_fails;
        const char* expected; /* or none */
        /* The second state's nominal value is 0; the states are named x
         * and y when `named`. */
        bool zero_nominal = false;
        bool named = false;
    } kCases[] = {
        {"too much accuracy", 1e-300, false, false,
         "asks for more accuracy than the arithmetic of doubles gives: choose a larger one."},
        {"absolute tolerances of zero", 4.9406564584124654e-324, false, false,
         "is so small that the absolute tolerances derived from it are zero: choose a larger one."},
        {"experimental mode", 1e-6, true, true, kExperimental},
        {"neither", 1e-6, false, true, nullptr},
        {"a nominal of zero", 1e-6, false, false,
         "The absolute tolerance of the state <value name=\"state\">y</value> is zero because its "
         "nominal value is 0.",
         true, true},
        {"a nominal of zero and absolute tolerances of zero, the states unnamed",
         4.9406564584124654e-324, false, false,
         "is so small that the absolute tolerances derived from it are zero: choose a larger one. "
         "The absolute tolerance of the state of index <value name=\"index\">1</value> is zero "
         "because its nominal value is 0.",
         true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TestOde ode(2, 0);
        ode.problem->states[1] = 0.0;
        if (c.zero_nominal) ode.problem->nominals[1] = 0.0;
        if (c.named) {
            ode.problem->ode_callbacks.state_name_func = [](size_t index, void*) {
                return index == 0 ? "x" : "y";
            };
        }
        qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE, 0.1, c.rel_tol);
        ASSERT_NE(s, nullptr);
        if (c.experimental) s->experimental_mode = qel_cs_experimental_no_reinit_for_input_change;
        if (c.rhs_fails) {
            ode.problem->ode_callbacks.rhs_func = [](double, double*, double*, qel_ode_sizes_t,
                                                     void*) { return -1; };
        }
        EXPECT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_ERROR);
        EXPECT_TRUE(ode.log.contains("Failed to calculate the next step. Returned with"))
            << ode.log.text();
        if (c.expected != nullptr) {
            EXPECT_TRUE(ode.log.contains(c.expected)) << ode.log.text();
        }
        EXPECT_EQ(ode.log.contains(kTooMuchAccuracy), c.rel_tol < 1e-100) << ode.log.text();
        EXPECT_EQ(ode.log.contains("_cs_experimental_mode"), c.experimental) << ode.log.text();
        EXPECT_EQ(ode.log.contains(kZeroNominal), c.zero_nominal) << ode.log.text();
    }
}

TEST(Cvode, ReleaseWritesTheStatistics) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ASSERT_EQ(s->solve(s, 1.0, 1), QEL_ODE_OK);
    qel_free_ode_solver(s);
    ode.ode_solver = nullptr;
    EXPECT_TRUE(ode.log.contains("<CVodeStatistics>Simulation statistics"));
    EXPECT_TRUE(ode.log.contains("<value name=\"nsteps\">"));
}

/* y' = 50 y over 10 s grows by e^500: one call takes the thousands of
 * internal steps it needs and reaches its end, as calls of 0.1 s do. */
TEST(Cvode, OneCallTakesAsManyStepsAsItNeeds) {
    double reached[2] = {0, 0};
    int steps[2] = {0, 0};
    const int calls[2] = {1, 100};
    for (int c = 0; c < 2; ++c) {
        TestOde ode(1, 0);
        ode.k = -50.0;
        qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
        for (int i = 1; i <= calls[c]; ++i) {
            ASSERT_EQ(qel_ode_solver_solve(s, 10.0 * i / calls[c]), QEL_ODE_OK) << ode.log.text();
        }
        EXPECT_EQ(ode.problem->time, 10.0);
        reached[c] = ode.problem->states[0];
        steps[c] = ode.completed_steps;
    }
    EXPECT_GT(steps[0], 4000);
    EXPECT_NEAR(reached[0] / exp(500.0), 1.0, 1e-2);
    EXPECT_NEAR(reached[1] / exp(500.0), 1.0, 1e-2);
}

/* The number a message gave as <value name="NAME">. */
double logged_value(const TestOde& ode, const char* name) {
    const std::string text = ode.log.text();
    const std::string key = std::string("<value name=\"") + name + "\">";
    const size_t at = text.find(key);
    return at == std::string::npos ? NAN : strtod(text.c_str() + at + key.size(), nullptr);
}

/* x'' = -w^2 x, with w = `fast` (by default 1e5, a period of 63 us) from
 * `fast_from` on and w = 100 before: at the default tolerance the fast
 * oscillation takes steps near a microsecond, far below the mean step of
 * 2e-5 s a window of 2,000 steps must reach. The states are named x and
 * v. */
struct Oscillator {
    explicit Oscillator(double fast_from, double fast = 1e5) : ode(2, 0) {
        ode.t_root = fast_from;
        ode.k = fast; /* the rate of the test's own decay, unused here */
        ode.problem->states[0] = 1.0;
        ode.problem->states[1] = 0.0;
        ode.problem->ode_callbacks.rhs_func = [](double t, double* y, double* dy, qel_ode_sizes_t,
                                                 void* data) {
            const TestOde* o = (const TestOde*)data;
            const double w = t >= o->t_root ? o->k : 1e2;
            dy[0] = y[1];
            dy[1] = -w * w * y[0];
            return 0;
        };
        ode.problem->ode_callbacks.state_name_func = [](size_t index, void*) {
            return index == 0 ? "x" : "v";
        };
    }
    TestOde ode;
};

/* Ten windows: the completed step of this number asks for termination, so
 * that a fast oscillation the crawl check wrongly lets through ends after
 * a fraction of a second instead of stepping on at a microsecond or less
 * to the call's end (minutes, or for ever). */
constexpr int kTenWindows = 10 * 2000;

/* The window's check ends a crawling call after 2,000 steps whatever the
 * call's length, and says how far it came, at what pace, why it may have
 * happened and which states hold the steps down. */
TEST(Cvode, ACrawlEndsTheCallAfterOneWindowWhateverItsLength) {
    for (const double length : {0.02, 0.1, 25.0, 1e6}) {
        SCOPED_TRACE(length);
        Oscillator osc(0.0);
        TestOde& ode = osc.ode;
        ode.terminate_at = kTenWindows;
        qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
        EXPECT_EQ(qel_ode_solver_solve(s, length), QEL_ODE_ERROR);
        EXPECT_EQ(s->internal_steps, 2000);
        const double t = ode.problem->time;
        EXPECT_GT(t, 0.0);
        EXPECT_LT(t, 0.04);
        EXPECT_TRUE(ode.log.contains("The communication step takes too many internal steps: after "
                                     "<value name=\"steps\">2000</value> steps"))
            << ode.log.text();
        EXPECT_TRUE(ode.log.contains("A parameter or start value may be mistyped, or a restored "
                                     "state damaged."));
        EXPECT_EQ(logged_value(ode, "t"), t);
        EXPECT_EQ(logged_value(ode, "final_time"), length);
        EXPECT_EQ(logged_value(ode, "covered"), t);
        EXPECT_DOUBLE_EQ(logged_value(ode, "mean_h"), t / 2000);
        EXPECT_DOUBLE_EQ(logged_value(ode, "least_advance"), 0.04);
        /* The default tolerance is no cause. */
        EXPECT_FALSE(ode.log.contains("A relative tolerance far tighter"));
        /* Both states oscillate fast; each is named. */
        EXPECT_TRUE(ode.log.contains("<value name=\"state\">x</value>")) << ode.log.text();
        EXPECT_TRUE(ode.log.contains("<value name=\"state\">v</value>"));
    }
}

/* The slow oscillation alone takes the steps it needs, in long calls as
 * in short ones. */
TEST(Cvode, StepsAtAnOrdinaryPaceRunOnInCallsOfAnyLength) {
    for (const int calls : {1, 50}) {
        Oscillator osc(1e10);
        TestOde& ode = osc.ode;
        qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
        for (int i = 1; i <= calls; ++i) {
            ASSERT_EQ(qel_ode_solver_solve(s, 5.0 * i / calls), QEL_ODE_OK) << ode.log.text();
        }
        EXPECT_EQ(ode.problem->time, 5.0);
        EXPECT_GT(ode.completed_steps, 2000);
        EXPECT_NEAR(ode.problem->states[0], cos(500.0), 1e-2);
    }
}

/* A tighter tolerance makes the steps of a sane run finer, and the least
 * advance of a window follows it below the default 1e-6, with the cube
 * root of the tolerance's ratio to 1e-6, and never rises above 0.04 s.
 * An oscillation at w = 3000 covers less than 0.04 s in some windows at
 * 1e-9 and 1e-12 and runs on; the fast one still crawls at every
 * tolerance, and the message names the tolerance and the least advance
 * that follows from it, and below 1e-6 says that a far tighter tolerance
 * than the model needs makes the steps finer. */
TEST(Cvode, TheLeastAdvanceOfAWindowFollowsATighterTolerance) {
    const struct {
        double rel_tol;
        double least_advance;
    } kCases[] = {{1e-3, 0.04}, {1e-6, 0.04}, {1e-9, 0.004}, {1e-12, 0.0004}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.rel_tol);
        Oscillator fast(0.0);
        fast.ode.terminate_at = kTenWindows;
        qel_ode_solver_t* s = fast.ode.solver(QEL_ODE_CVODE, 0.1, c.rel_tol);
        EXPECT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_ERROR);
        EXPECT_EQ(s->internal_steps, 2000);
        EXPECT_NEAR(logged_value(fast.ode, "least_advance") / c.least_advance, 1.0, 1e-5)
            << fast.ode.log.text();
        EXPECT_NEAR(logged_value(fast.ode, "smallest_mean_h") / (c.least_advance / 2000), 1.0, 1e-5);
        EXPECT_EQ(logged_value(fast.ode, "rel_tol"), c.rel_tol);
        EXPECT_TRUE(fast.ode.log.contains(
            "at the relative tolerance _cs_rel_tol of <value name=\"rel_tol\">"));
        EXPECT_EQ(fast.ode.log.contains(
                      "A relative tolerance far tighter than the model needs also makes the steps "
                      "finer."),
                  c.rel_tol < 1e-6);
        if (c.rel_tol >= 1e-6) continue;

        Oscillator moderate(0.0, 3000.0);
        TestOde& ode = moderate.ode;
        s = ode.solver(QEL_ODE_CVODE, 0.1, c.rel_tol);
        ASSERT_EQ(qel_ode_solver_solve(s, 0.5), QEL_ODE_OK) << ode.log.text();
        double least_covered = INFINITY;
        for (size_t end = 2000; end <= ode.step_times.size(); end += 2000) {
            const double from = end == 2000 ? 0.0 : ode.step_times[end - 2001];
            least_covered = fmin(least_covered, ode.step_times[end - 1] - from);
        }
        EXPECT_LT(least_covered, 0.04);
        EXPECT_GT(least_covered, 4 * c.least_advance);
    }
}

/* A crawl that begins late in a long call ends it within two windows of
 * its start, not after a budget that grows with the call's length. The
 * oscillation turns fast at a time event, where the integrator restarts. */
TEST(Cvode, ACrawlThatBeginsLateEndsWithinTwoWindowsOfItsStart) {
    Oscillator osc(0.5);
    TestOde& ode = osc.ode;
    ode.next_time_event = 0.5;
    ode.terminate_at = kTenWindows;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ode.start();
    EXPECT_EQ(qel_ode_solver_solve(s, 1e4), QEL_ODE_ERROR);
    int before = 0;
    while (before < (int)ode.step_times.size() && ode.step_times[before] <= 0.5) ++before;
    EXPECT_GT(before, 0);
    EXPECT_GT(s->internal_steps - before, 2000);
    EXPECT_LE(s->internal_steps - before, 4000);
    EXPECT_EQ(s->internal_steps % 2000, 0);
    EXPECT_GT(ode.problem->time, 0.5);
    EXPECT_LT(ode.problem->time, 0.5 + 0.04);
    EXPECT_TRUE(ode.log.contains("The communication step takes too many internal steps"))
        << ode.log.text();
}

/* Time events every 1e-5 s restart the integrator after a few steps each:
 * the windows run on across the restarts, so that the call ends after
 * 2,000 steps in all (counting afresh at each restart, it would step
 * through the whole second, some 100,000 events), and the step that ends
 * a restart is counted as any other. */
TEST(Cvode, WindowsRunOnAcrossTheRestartsAtEvents) {
    TestOde ode(1, 0);
    ode.time_event_period = 1e-5;
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ode.start();
    EXPECT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_ERROR);
    EXPECT_EQ(s->internal_steps, 2000);
    EXPECT_GT(ode.update_times.size(), 100u);
    EXPECT_LT(ode.problem->time, 0.04);
    EXPECT_TRUE(ode.log.contains("The communication step takes too many internal steps: after "
                                 "<value name=\"steps\">2000</value> steps"))
        << ode.log.text();
    /* A model that gives no names has its states named by index. */
    EXPECT_TRUE(ode.log.contains("the state of index <value name=\"index\">0</value>"));
}

/* y' = y^2 from y(0) = 1 is 1 / (1 - t): it has no solution beyond t = 1.
 * Close to it the steps fall below the rounding of the time, and never
 * grow back; the call ends with an error soon after, instead of stepping
 * on in place. */
TEST(Cvode, StepsThatCollapseBelowTheRoundingOfTheTimeEndTheCall) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ode.problem->ode_callbacks.rhs_func = [](double, double* y, double* dy, qel_ode_sizes_t, void*) {
        dy[0] = y[0] * y[0];
        return 0;
    };
    EXPECT_EQ(qel_ode_solver_solve(s, 2.0), QEL_ODE_ERROR);
    EXPECT_GT(ode.problem->time, 0.999);
    EXPECT_LT(ode.problem->time, 1.0);
    EXPECT_LT(ode.completed_steps, 2000);
    EXPECT_TRUE(ode.log.contains("The integration makes no progress: <value name=\"steps\">10</value> "
                                 "steps in a row were shorter than the rounding of the time"))
        << ode.log.text();
}

/* ---- Saved state -------------------------------------------------------------- */

size_t saved_size(qel_ode_problem_t* problem, qel_save_ode_problem_t* saved) {
    size_t size = 0;
    EXPECT_EQ(qel_get_ode_problem_state_size(problem, saved, &size), 0);
    return size;
}

TEST(CvodeSavedState, SizeFollowsTheLayout) {
    TestOde ode(56, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ASSERT_EQ(s->solve(s, 1e-6, 1), QEL_ODE_OK);
    qel_save_ode_problem_t* saved = qel_new_ode_problem_state(ode.problem);
    ASSERT_EQ(qel_get_ode_problem_state(ode.problem, saved), 0);
    qel_save_ode_cvode_t* part = (qel_save_ode_cvode_t*)saved->saved_ode_solver->integrator;
    /* The layout of order 1: the integrator part is 53,272 bytes. */
    part->cv_q = 1;
    EXPECT_EQ(saved_size(ode.problem, saved), 476u + 53272u + 8u);
    qel_free_ode_problem_state(saved);
}

TEST(CvodeSavedState, SerializedStreamStartsWithItsOrderAndReadsBackWhole) {
    TestOde ode(3, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ASSERT_EQ(qel_ode_solver_solve(s, 0.5), QEL_ODE_OK);
    qel_save_ode_problem_t* saved = qel_new_ode_problem_state(ode.problem);
    ASSERT_EQ(qel_get_ode_problem_state(ode.problem, saved), 0);
    const qel_save_ode_cvode_t* part = (const qel_save_ode_cvode_t*)saved->saved_ode_solver->integrator;
    EXPECT_GE(part->cv_q, 1);
    EXPECT_EQ(part->cv_tretlast, 0.5);
    /* The history starts with the solution at CVODE's own time. */
    EXPECT_NEAR(part->cv_zn[0][0], exp(-part->cv_tn), 1e-5);

    const size_t size = saved_size(ode.problem, saved);
    std::vector<qel_byte_t> bytes(size);
    ASSERT_EQ(qel_ode_problem_serialize_state(ode.problem, saved, bytes.data()), bytes.data() + size);
    int order = 0;
    memcpy(&order, bytes.data() + 8 * 3 + 28, 4);
    EXPECT_EQ(order, part->cv_q);

    qel_save_ode_problem_t* read = qel_new_ode_problem_state(ode.problem);
    ASSERT_EQ(qel_ode_problem_de_serialize_state(ode.problem, bytes.data(), read), bytes.data() + size);
    const qel_save_ode_cvode_t* back = (const qel_save_ode_cvode_t*)read->saved_ode_solver->integrator;
    EXPECT_EQ(back->cv_q, part->cv_q);
    EXPECT_EQ(back->cv_nst, part->cv_nst);
    EXPECT_EQ(back->cv_hu, part->cv_hu);
    EXPECT_EQ(back->cv_tretlast, 0.5);
    EXPECT_EQ(memcmp(back->cv_zn[part->cv_q], part->cv_zn[part->cv_q], 3 * sizeof(double)), 0);
    qel_free_ode_problem_state(saved);
    qel_free_ode_problem_state(read);
}

TEST(CvodeSavedState, StreamWithAnImpossibleOrderIsRefused) {
    TestOde ode(2, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE);
    ASSERT_EQ(qel_ode_solver_solve(s, 0.5), QEL_ODE_OK);
    qel_save_ode_problem_t* saved = qel_new_ode_problem_state(ode.problem);
    ASSERT_EQ(qel_get_ode_problem_state(ode.problem, saved), 0);
    std::vector<qel_byte_t> bytes(saved_size(ode.problem, saved));
    qel_ode_problem_serialize_state(ode.problem, saved, bytes.data());
    const int order = 1000;
    memcpy(bytes.data() + 8 * 2 + 28, &order, 4);
    EXPECT_EQ(qel_ode_problem_de_serialize_state(ode.problem, bytes.data(), saved), nullptr);
    EXPECT_TRUE(ode.log.contains("The serialized integrator state is malformed."));
    qel_free_ode_problem_state(saved);
}

TEST(CvodeSavedState, RestoredRunRepeatsTheOriginal) {
    TestOde ode(1, 0);
    qel_ode_solver_t* s = ode.solver(QEL_ODE_CVODE, 0.1, 1e-8);
    ASSERT_EQ(qel_ode_solver_solve(s, 0.5), QEL_ODE_OK);
    qel_save_ode_problem_t* saved = qel_new_ode_problem_state(ode.problem);
    ASSERT_EQ(qel_get_ode_problem_state(ode.problem, saved), 0);

    ASSERT_EQ(qel_ode_solver_solve(s, 1.5), QEL_ODE_OK);
    ASSERT_EQ(qel_set_ode_problem_state(ode.problem, saved), 0);
    EXPECT_EQ(ode.problem->time, 0.5);
    /* Back before the point the integrator had reached. */
    ASSERT_EQ(qel_ode_solver_solve(s, 1.0), QEL_ODE_OK);
    EXPECT_NEAR(ode.problem->states[0], exp(-1.0), 1e-6);
    qel_free_ode_problem_state(saved);
}

}  // namespace
