/* A small ODE problem for tests of the solver loop and the integrators:
 * y' = -k y for every state, an optional event indicator t - t_root (or
 * y[0] - y_root), and hooks that count calls and can ask for step events,
 * termination, time events or changed nominals. */
#ifndef TEST_ODE_H
#define TEST_ODE_H

#include <vector>

#include "bare_instance.h"
#include "qel_ode_problem.h"

struct TestOde {
    /* states: number of states; indicators: 0 or 1. */
    TestOde(size_t states, size_t indicators, int log_level = 4);
    ~TestOde();
    TestOde(const TestOde&) = delete;
    TestOde& operator=(const TestOde&) = delete;

    /* Creates the solver of `method` with the given step size. */
    qel_ode_solver_t* solver(qel_ode_method_t method, double step_size = 0.1, double rel_tol = 1e-6);
    /* What a unit does when it leaves initialization: an event update at
     * the start time, which also records the indicators there; then the
     * counters start from zero. */
    void start();

    qel_test::BareInstance log{4};
    qel_ode_problem_t* problem = nullptr;
    qel_ode_solver_t* ode_solver = nullptr;

    double k = 1.0;
    /* The indicator: t - t_root, or y[0] - y_root when root_on_state. */
    double t_root = 1e10;
    bool root_on_state = false;
    double y_root = 0.0;
    /* The indicator reads this value instead when set. */
    bool fixed_indicator = false;
    double indicator = 0.0;
    /* The indicator evaluation of this number (1 based, counted like
     * root_calls) fails. */
    int fail_root_call = -1;
    /* The completed step of this number (1 based) asks for an event, or
     * for termination. */
    int step_event_at = -1;
    int terminate_at = -1;
    /* The event update reports changed nominals, or sets the next time
     * event to next_time_event (none when negative). */
    bool nominals_change = false;
    double next_time_event = -1;
    /* The event update announces next_time_event again once it has been
     * handled, as a model that never passes its time event would. */
    bool time_event_repeats = false;
    /* The event update announces a time event this long after the current
     * time (none when not positive), one after the other. */
    double time_event_period = -1;

    int rhs_calls = 0;
    int root_calls = 0;
    int completed_steps = 0;
    std::vector<double> step_times;   /* time of every completed step */
    std::vector<double> update_times; /* time of every event update */
    std::vector<double> rhs_times;    /* time of every right-hand side */
};

#endif
