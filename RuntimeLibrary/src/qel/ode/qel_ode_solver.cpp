/* The ODE solver: one integrator of a chosen kind behind a table of
 * operations, and the loop that integrates the problem to a communication
 * point while it handles time events, state events, step events, events
 * caused between calls by changed inputs, and termination. */
#include <math.h>
#include <stdlib.h>

#include "qel_ode_integrators.h"
#include "qel_ode_problem.h"

namespace {

/* Relative distance below which two times are the same point; relative to
 * the magnitude of the time, so that negative times have the same band. */
constexpr double kTimeTolerance = 2.220446049250313e-14;

/* Events in a row that leave the time where it was before the loop gives
 * up: each is handled by an event update with its own iteration limit, so
 * that a model announcing event after event at the same time (a time event
 * it never passes, an indicator that keeps flipping) has no end of them. */
constexpr int kMaxEventsWithoutProgress = 100;

struct integrator_kind {
    qel_ode_method_t method;
    int (*create)(void** out, qel_ode_solver_t* solver);
    qel_ode_solve_func_t solve;
    qel_ode_delete_func_t delete_solver;
    bool has_saved_state;
};

const integrator_kind kKinds[] = {
    {QEL_ODE_CVODE, qel_ode_cvode_new, qel_ode_cvode_solve, qel_ode_cvode_delete, true},
    {QEL_ODE_EULER, qel_ode_euler_new, qel_ode_euler_solve, qel_ode_euler_delete, false},
    {QEL_ODE_RK2, qel_ode_rk2_new, qel_ode_rk2_solve, qel_ode_rk2_delete, false},
    {QEL_ODE_NO_STATE, qel_ode_no_state_new, qel_ode_no_state_solve, qel_ode_no_state_delete,
     false},
};

const integrator_kind* kind_of(qel_ode_method_t method) {
    for (const integrator_kind& kind : kKinds) {
        if (kind.method == method) {
            return &kind;
        }
    }
    return NULL;
}

/* Zero-filled; an empty array still gets one element so that success is
 * never confused with a failed allocation. */
double* zeroed(size_t n) { return (double*)calloc(n > 0 ? n : 1, sizeof(double)); }

int evaluate_roots(qel_ode_problem_t* problem, double* out) {
    return problem->ode_callbacks.root_func(problem->time, problem->states, out, problem->sizes,
                                            problem->problem_data);
}

/* A sign change in the strict sense of the event indicators: a comparison
 * with a NaN never counts. */
bool sign_changed(double current, double previous) {
    return (current >= 0 && previous < 0) || (current < 0 && previous >= 0);
}

/* Runs the event-update callback; -1 (after logging) when it reports
 * changed state nominals, which the integrators cannot take. */
int event_update(qel_ode_solver_t* solver, qel_ode_status_t* status) {
    qel_ode_problem_t* problem = solver->ode_problem;
    *status = problem->ode_callbacks.event_update_func(problem);
    if (problem->event_info.nominals_updated != 0) {
        qel_log_node(problem->log, logError, "Error", "Changed nominals is currently unsupported.");
        return -1;
    }
    return 0;
}

}  // namespace

qel_ode_solver_options_t qel_ode_solver_default_options(void) {
    qel_ode_solver_options_t options;
    options.method = QEL_ODE_CVODE;
    options.cvode_options.rel_tol = 1e-6;
    options.euler_options.step_size = 1e-3;
    options.rk2_options.step_size = 1e-3;
    options.experimental_mode = qel_cs_experimental_none;
    return options;
}

qel_ode_solver_t* qel_new_ode_solver(qel_ode_problem_t* problem, qel_ode_solver_options_t options) {
    qel_ode_solver_t* solver = (qel_ode_solver_t*)calloc(1, sizeof *solver);
    if (solver == NULL) {
        qel_log_node(problem->log, logError, "Error", "Failed to allocate the ODE solver.");
        return NULL;
    }
    const size_t nx = problem->sizes.states;
    const size_t ni = problem->sizes.event_indicators;
    solver->states_derivative = zeroed(nx);
    solver->work_1 = zeroed(nx);
    solver->work_2 = zeroed(nx);
    solver->event_indicators_previous = zeroed(ni);
    solver->event_indicators = zeroed(ni);
    if (solver->states_derivative == NULL || solver->work_1 == NULL || solver->work_2 == NULL ||
        solver->event_indicators_previous == NULL || solver->event_indicators == NULL) {
        qel_log_node(problem->log, logError, "Error", "Failed to allocate the ODE solver.");
        qel_free_ode_solver(solver);
        return NULL;
    }
    solver->ode_problem = problem;
    solver->initialize_solver = 1;
    solver->need_event_update = 0;
    solver->step_size = options.euler_options.step_size;
    solver->rel_tol = options.cvode_options.rel_tol;
    solver->experimental_mode = options.experimental_mode;
    /* The crawl check's first window, until the loop's first call opens
     * its own. */
    solver->call_start = problem->time;
    solver->call_end = problem->time;
    solver->window_start = problem->time;

    const integrator_kind* kind = kind_of(options.method);
    if (kind == NULL) {
        qel_log_node(problem->log, logError, "Error", "Unknown integration method <method:%d>.",
                     (int)options.method);
        qel_free_ode_solver(solver);
        return NULL;
    }
    if (kind->create(&solver->integrator, solver) != 0) {
        qel_free_ode_solver(solver);
        return NULL;
    }
    solver->solve = kind->solve;
    solver->delete_solver = kind->delete_solver;
    if (kind->has_saved_state) {
        solver->new_integrator_state = qel_new_ode_cvode_state;
        solver->free_integrator_state = qel_free_ode_cvode_state;
        solver->set_integrator_state = qel_set_ode_cvode_state;
        solver->get_integrator_state = qel_get_ode_cvode_state;
        solver->get_integrator_state_size = qel_get_ode_cvode_state_size;
        solver->get_serialized_integrator_state = qel_get_serialized_ode_cvode_state;
        solver->get_deserialized_integrator_state = qel_get_deserialized_ode_cvode_state;
        solver->check_integrator_state = qel_check_ode_cvode_state;
    }
    return solver;
}

void qel_free_ode_solver(qel_ode_solver_t* solver) {
    if (solver == NULL) {
        return;
    }
    free(solver->states_derivative);
    free(solver->work_1);
    free(solver->work_2);
    free(solver->event_indicators_previous);
    free(solver->event_indicators);
    if (solver->delete_solver != NULL) {
        solver->delete_solver(solver);
    }
    free(solver);
}

void qel_ode_solver_external_event(qel_ode_solver_t* solver) {
    solver->initialize_solver = 1;
    solver->need_event_update = 1;
}

void qel_ode_solver_need_to_initialize(qel_ode_solver_t* solver) {
    if (solver->experimental_mode != qel_cs_experimental_no_reinit_for_input_change) {
        solver->initialize_solver = 1;
    }
}

qel_ode_status_t qel_ode_solver_solve(qel_ode_solver_t* solver, double final_time) {
    qel_ode_problem_t* problem = solver->ode_problem;
    qel_ode_callbacks_t* callbacks = &problem->ode_callbacks;
    qel_log_t* log = problem->log;
    qel_ode_status_t s = QEL_ODE_OK;
    solver->internal_steps = 0;
    solver->call_start = problem->time;
    solver->call_end = final_time;
    solver->window_start = problem->time;
    solver->window_steps = 0;

    /* Opening: a pending event update, or one caused by indicators that
     * changed sign since the end of the previous call. */
    if (!solver->need_event_update && solver->initialize_solver) {
        if (evaluate_roots(problem, solver->event_indicators) != 0) {
            qel_log_node(log, logError, "StateEventEvaluationFailure",
                         "Failed to compute the event indicators at the beginning of the solve "
                         "function.");
            return QEL_ODE_ERROR;
        }
        for (size_t i = 0; i < problem->sizes.event_indicators; ++i) {
            if (sign_changed(solver->event_indicators[i], solver->event_indicators_previous[i])) {
                qel_log_node(log, logInfo, "EventUpdate",
                             "Detected changes in the event indicators between invocations of the "
                             "solve method. Will perform an event update.");
                solver->need_event_update = 1;
                break;
            }
        }
    }
    if (solver->need_event_update) {
        const int result = event_update(solver, &s);
        solver->need_event_update = 0;
        if (result != 0) {
            return QEL_ODE_ERROR;
        }
    }

    int events_without_progress = 0;
    while (s == QEL_ODE_EVENT ||
           (s == QEL_ODE_OK && final_time > problem->time + kTimeTolerance * fabs(final_time))) {
        const qel_ode_event_info_t* info = &problem->event_info;
        const double tend = info->exists_time_event && info->next_time_event < final_time
                                ? info->next_time_event
                                : final_time;
        const double from = problem->time;
        s = solver->solve(solver, tend, solver->initialize_solver);
        solver->initialize_solver = 0;
        if (s == QEL_ODE_OK || s == QEL_ODE_EVENT) {
            /* Puts the model at the point reached. */
            if (callbacks->rhs_func(problem->time, problem->states, solver->states_derivative,
                                    problem->sizes, problem->problem_data) != 0) {
                return QEL_ODE_ERROR;
            }
        }
        if (s == QEL_ODE_EVENT || (s == QEL_ODE_OK && tend != final_time)) {
            if (problem->time - from > qel_ode_time_rounding(problem->time, final_time)) {
                events_without_progress = 0;
            } else if (++events_without_progress >= kMaxEventsWithoutProgress) {
                qel_log_node(log, logError, "NoProgress",
                             "The integration makes no progress: <events: %d> events in a row "
                             "at <t: %g> without the time advancing, on the way to "
                             "<final_time: %g>.",
                             events_without_progress, problem->time, final_time);
                return QEL_ODE_ERROR;
            }
            const int result = event_update(solver, &s);
            solver->initialize_solver = 1;
            if (result != 0) {
                return QEL_ODE_ERROR;
            }
        }
    }

    if (problem->event_info.exists_time_event && problem->event_info.next_time_event == final_time) {
        solver->initialize_solver = 1;
        solver->need_event_update = 1;
        qel_log_node(log, logInfo, "EventUpdate",
                     "Detected time event at the final time. Will perform an event update in the "
                     "beginning of the next invocation of the solve function.");
    }
    if (evaluate_roots(problem, solver->event_indicators_previous) != 0) {
        qel_log_node(log, logError, "StateEventEvaluationFailure",
                     "Failed to compute the event indicators at the end of the solve function.");
        return QEL_ODE_ERROR;
    }
    return s;
}
