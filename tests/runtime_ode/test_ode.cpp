#include "test_ode.h"

namespace {

TestOde* ode_of(void* data) { return static_cast<TestOde*>(data); }

int rhs(double t, double* y, double* dy, qel_ode_sizes_t sizes, void* data) {
    TestOde* ode = ode_of(data);
    ode->rhs_calls++;
    ode->rhs_times.push_back(t);
    for (size_t i = 0; i < sizes.states; ++i) {
        dy[i] = -ode->k * y[i];
    }
    return 0;
}

int root(double t, double* y, double* g, qel_ode_sizes_t sizes, void* data) {
    TestOde* ode = ode_of(data);
    ode->root_calls++;
    if (ode->root_calls == ode->fail_root_call) {
        return -1;
    }
    if (sizes.event_indicators > 0) {
        g[0] = ode->fixed_indicator ? ode->indicator
               : ode->root_on_state ? y[0] - ode->y_root
                                    : t - ode->t_root;
    }
    return 0;
}

int complete_step(char* step_event, char* terminate, void* data) {
    TestOde* ode = ode_of(data);
    ode->completed_steps++;
    ode->step_times.push_back(ode->problem->time);
    *step_event = ode->completed_steps == ode->step_event_at;
    *terminate = ode->completed_steps == ode->terminate_at;
    return 0;
}

qel_ode_status_t event_update(qel_ode_problem_t* problem) {
    TestOde* ode = ode_of(problem->problem_data);
    ode->update_times.push_back(problem->time);
    problem->event_info.nominals_updated = ode->nominals_change;
    problem->event_info.exists_time_event = ode->next_time_event >= 0;
    problem->event_info.next_time_event = ode->next_time_event >= 0 ? ode->next_time_event : 1e20;
    /* A time event is handled once, unless it repeats. */
    if (ode->next_time_event >= 0 && problem->time >= ode->next_time_event &&
        !ode->time_event_repeats) {
        problem->event_info.exists_time_event = 0;
        problem->event_info.next_time_event = 1e20;
    }
    if (ode->time_event_period > 0) {
        problem->event_info.exists_time_event = 1;
        problem->event_info.next_time_event = problem->time + ode->time_event_period;
    }
    return QEL_ODE_OK;
}

}  // namespace

TestOde::TestOde(size_t states, size_t indicators, int log_level) : log(log_level) {
    qel_ode_callbacks_t callbacks = {rhs, root, complete_step, event_update, nullptr};
    qel_ode_sizes_t sizes = {states, indicators};
    problem = qel_new_ode_problem(&log.qel()->qel_callbacks, this, callbacks, sizes, log.log());
    for (size_t i = 0; i < states; ++i) {
        problem->states[i] = 1.0;
        problem->nominals[i] = 1.0;
    }
}

TestOde::~TestOde() {
    qel_free_ode_solver(ode_solver);
    qel_free_ode_problem(problem);
}

qel_ode_solver_t* TestOde::solver(qel_ode_method_t method, double step_size, double rel_tol) {
    qel_ode_solver_options_t options = qel_ode_solver_default_options();
    options.method = method;
    options.euler_options.step_size = step_size;
    options.rk2_options.step_size = step_size;
    options.cvode_options.rel_tol = rel_tol;
    ode_solver = qel_new_ode_solver(problem, options);
    problem->ode_solver = ode_solver;
    return ode_solver;
}

void TestOde::start() {
    qel_ode_solver_external_event(ode_solver);
    qel_ode_solver_solve(ode_solver, problem->time);
    rhs_calls = root_calls = completed_steps = 0;
    step_times.clear();
    update_times.clear();
    rhs_times.clear();
}
