#include "qel_ode_fixed_step.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>

namespace {

constexpr double kTimeTolerance = 2.220446049250313e-14;

qel_ode_status_t failed(qel_log_t* log, const char* node, const char* message) {
    qel_log_node(log, logError, node, message);
    return QEL_ODE_ERROR;
}

int evaluate_roots(qel_ode_problem_t* problem, double t, double* out) {
    return problem->ode_callbacks.root_func(t, problem->states, out, problem->sizes,
                                            problem->problem_data);
}

/* A sign change in the strict sense: a zero on either side is none. */
bool any_sign_change(const double* current, const double* previous, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (current[i] * previous[i] < 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int qel_ode_fixed_step_new(void** out, qel_ode_solver_t* solver,
                           const qel_ode_fixed_step_kind_t* kind) {
    qel_log_t* log = solver->ode_problem->log;
    const double h = solver->step_size;
    /* Time would never advance, or go backwards. */
    if (!(isfinite(h) && h > 0)) {
        qel_log_node(log, logError, kind->solver_node,
                     "The step size must be positive and finite, got <step_size:%g>.", h);
        return -1;
    }
    /* Both fixed-step records are {step_size}. */
    qel_ode_euler_t* record = (qel_ode_euler_t*)calloc(1, sizeof *record);
    if (record == NULL) {
        qel_log_node(log, logError, kind->solver_node, "Failed to allocate the internal struct.");
        return -1;
    }
    record->step_size = h;
    *out = record;
    return 0;
}

double qel_ode_fixed_step_end(double t, double h, double tend) {
    /* The band is relative to the magnitude: a negative end time would
     * otherwise get a band beyond it. */
    return t + h >= tend - kTimeTolerance * fabs(tend) ? tend : t + h;
}

qel_ode_status_t qel_ode_fixed_step_solve(qel_ode_solver_t* solver, double tend, double h,
                                          const qel_ode_fixed_step_kind_t* kind,
                                          qel_ode_fixed_step_advance_t advance) {
    qel_ode_problem_t* problem = solver->ode_problem;
    qel_log_t* log = problem->log;
    const size_t ni = problem->sizes.event_indicators;
    char step_event = 0;
    char terminate = 0;
    double t = problem->time;

    /* A call takes at most as many steps as an int counts: an interval
     * that needs more (1e300 s at a 1 ms step) would never end, and is
     * refused before the first step. */
    if (tend > t && !((tend - t) / h <= (double)INT_MAX)) {
        qel_log_node(log, logError, kind->solver_node,
                     "The step from <t:%g> to <tend:%g> needs more than <max_steps:%d> steps of "
                     "<h:%g>.",
                     t, tend, INT_MAX, h);
        return QEL_ODE_ERROR;
    }
    if (ni > 0 && evaluate_roots(problem, t, solver->event_indicators_previous) != 0) {
        return failed(log, kind->solver_node, "Could not retrieve event indicators");
    }
    while (tend > t) {
        const double t_next = qel_ode_fixed_step_end(t, h, tend);
        /* A step too small to change the time would repeat forever. */
        if (!(t_next > t)) {
            qel_log_node(log, logError, kind->solver_node,
                         "The step size <h:%g> is too small to advance the time from <t:%g>.", h, t);
            return QEL_ODE_ERROR;
        }
        if (advance(solver, t, t_next) != 0) {
            return QEL_ODE_ERROR;
        }
        bool indicator_event = false;
        if (ni > 0) {
            if (evaluate_roots(problem, t_next, solver->event_indicators) != 0) {
                return failed(log, kind->solver_node, "Could not retrieve event indicators");
            }
            indicator_event =
                any_sign_change(solver->event_indicators, solver->event_indicators_previous, ni);
            for (size_t i = 0; i < ni; ++i) {
                solver->event_indicators_previous[i] = solver->event_indicators[i];
            }
        }
        const int r = problem->ode_callbacks.complete_step_func(&step_event, &terminate,
                                                                problem->problem_data);
        if (r != 0) {
            qel_log_node(log, logError, "Error",
                         "Failed to complete an integrator step. Returned with <error_flag: %d>", r);
            return QEL_ODE_ERROR;
        }
        if (indicator_event || step_event == 1) {
            qel_log_node(log, logInfo, kind->event_node, "An event was detected at <t:%g>", t_next);
            return QEL_ODE_EVENT;
        }
        if (terminate == 1) {
            qel_log_node(log, logInfo, "Terminate",
                         "Terminating simulation after a signal from the model at <t:%g>", t_next);
            return QEL_ODE_TERMINATE;
        }
        t = t_next;
    }
    /* Leaves the model at the end point. */
    if (problem->ode_callbacks.rhs_func(t, problem->states, solver->states_derivative, problem->sizes,
                                        problem->problem_data) != 0) {
        return failed(log, kind->solver_node, "Could not retrieve time derivatives");
    }
    return QEL_ODE_OK;
}
