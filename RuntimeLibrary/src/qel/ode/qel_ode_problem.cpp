/*
 * Creates, resets and frees the record that describes one ODE to the integrators: its sizes,
 * current time, state and nominal arrays, event information and model callbacks. A caller can
 * start from the default callbacks, replace the ones its model implements and pass the table on
 * when creating the problem, which copies it. The problem owns its two arrays, while the log, the
 * model data and the solver are borrowed pointers that outlive or are freed apart from it.
 */
#include "qel_ode_problem.h"

#include <stdlib.h>
#include <string.h>

namespace {

// Succeeds for a model without states, where there is nothing to compute. With states it fails, so
// a forgotten callback stops the integration instead of leaving the derivatives unset.
int default_rhs_fcn(double, double*, double*, qel_ode_sizes_t sizes, void*) {
    return sizes.states > 0 ? -1 : 0;
}

int default_root_fcn(double, double*, double*, qel_ode_sizes_t sizes, void*) {
    return sizes.event_indicators > 0 ? -1 : 0;
}

int default_completed_integrator_step(char* step_event, char* terminate, void*) {
    *step_event = 0;
    *terminate = 0;
    return 0;
}

qel_ode_status_t default_event_update(qel_ode_problem_t*) { return QEL_ODE_OK; }

}  // namespace

qel_ode_callbacks_t qel_ode_problem_default_callbacks(void) {
    qel_ode_callbacks_t callbacks;
    callbacks.rhs_func = default_rhs_fcn;
    callbacks.root_func = default_root_fcn;
    callbacks.complete_step_func = default_completed_integrator_step;
    callbacks.event_update_func = default_event_update;
    // Null is allowed here: naming the states is optional.
    callbacks.state_name_func = NULL;
    return callbacks;
}

qel_ode_problem_t* qel_new_ode_problem(qel_callbacks_t* cb, void* problem_data,
                                       qel_ode_callbacks_t callbacks, qel_ode_sizes_t sizes,
                                       qel_log_t* log) {
    qel_ode_problem_t* problem = (qel_ode_problem_t*)calloc(1, sizeof *problem);
    if (problem == NULL) {
        return NULL;
    }
    // At least one element is requested, because calloc of zero elements may return null and would
    // look like a failed allocation.
    problem->states = (double*)calloc(sizes.states > 0 ? sizes.states : 1, sizeof(double));
    problem->nominals = (double*)calloc(sizes.states > 0 ? sizes.states : 1, sizeof(double));
    if (problem->states == NULL || problem->nominals == NULL) {
        // The record came zeroed from calloc, so an array that was not allocated is null and free
        // ignores it.
        qel_free_ode_problem(problem);
        return NULL;
    }
    problem->qel_callbacks = cb;
    problem->problem_data = problem_data;
    problem->ode_solver = NULL;
    problem->log = log;
    problem->ode_callbacks = callbacks;
    problem->event_info.nominals_updated = 0;
    problem->event_info.exists_time_event = 0;
    // Has no effect on the solver loop while exists_time_event is 0, but it must be finite, since
    // restoring a serialized state rejects a value that is not.
    problem->event_info.next_time_event = 1e20;
    problem->sizes = sizes;
    problem->time = 0.0;
    return problem;
}

void qel_free_ode_problem(qel_ode_problem_t* problem) {
    if (problem == NULL) {
        return;
    }
    free(problem->states);
    free(problem->nominals);
    free(problem);
}

void qel_reset_ode_problem(qel_ode_problem_t* problem) {
    problem->event_info.exists_time_event = 0;
    problem->event_info.next_time_event = 1e20;
    if (problem->sizes.states > 0) {
        memset(problem->states, 0, problem->sizes.states * sizeof(double));
        memset(problem->nominals, 0, problem->sizes.states * sizeof(double));
    }
}
