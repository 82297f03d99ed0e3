/* Stepping of a model without states: the model is evaluated at the end
 * of the interval, and a sign change of an event indicator over the
 * interval is reported there. */
#include <stdlib.h>

#include "qel_ode_fixed_step.h"
#include "qel_ode_integrators.h"

namespace {

// The node name under which this integrator's own failures and detected events are logged.
const char kNode[] = "NoStateSolver";

// Logs and yields the error status in one expression, so that a failing callback can be answered
// with a single return.
qel_ode_status_t failed(qel_log_t* log, const char* message) {
    qel_log_node(log, logError, kNode, message);
    return QEL_ODE_ERROR;
}

}  // namespace

// The zeroed record passes to the caller through out and is released by qel_ode_no_state_delete.
// On failure -1 is returned and out is not written. The solver must already point to its problem,
// since the log is reached through it.
int qel_ode_no_state_new(void** out, qel_ode_solver_t* solver) {
    qel_ode_no_state_t* record = (qel_ode_no_state_t*)calloc(1, sizeof *record);
    if (record == NULL) {
        qel_log_node(solver->ode_problem->log, logError, kNode, "Failed to allocate the internal struct.");
        return -1;
    }
    *out = record;
    return 0;
}

// Covers the whole interval in one jump to tend, whatever its length, so an event is reported at
// tend and not at the time the indicator crossed zero. The initialize flag is ignored because no
// history is kept between calls.
qel_ode_status_t qel_ode_no_state_solve(qel_ode_solver_t* solver, double tend, int initialize) {
    (void)initialize;
    qel_ode_problem_t* problem = solver->ode_problem;
    qel_ode_callbacks_t* cb = &problem->ode_callbacks;
    qel_log_t* log = problem->log;
    const size_t ni = problem->sizes.event_indicators;
    char step_event = 0;
    char terminate = 0;
    bool indicator_event = false;

    // The starting indicators are evaluated afresh, so an event update since the last call cannot
    // leave stale values to compare with. This has to come before the time is moved, as it reads
    // the old problem->time.
    if (ni > 0 && cb->root_func(problem->time, NULL, solver->event_indicators_previous,
                                problem->sizes, problem->problem_data) != 0) {
        return failed(log, "Could not retrieve event indicators");
    }
    problem->time = tend;
    // With no states to pass and no derivatives to receive, both arrays are null; the call serves
    // to evaluate the model at tend before its indicators are read.
    if (cb->rhs_func(tend, NULL, NULL, problem->sizes, problem->problem_data) != 0) {
        return failed(log, "Could not retrieve time derivatives");
    }
    if (ni > 0) {
        if (cb->root_func(tend, NULL, solver->event_indicators, problem->sizes,
                          problem->problem_data) != 0) {
            return failed(log, "Could not retrieve event indicators");
        }
        for (size_t i = 0; i < ni; ++i) {
            // A negative product means opposite signs: 2 before and -1 now give -2, an event,
            // while 2 and 3 give 6, none.
            if (solver->event_indicators[i] * solver->event_indicators_previous[i] < 0) {
                indicator_event = true;
            }
            solver->event_indicators_previous[i] = solver->event_indicators[i];
        }
    }
    const int r = cb->complete_step_func(&step_event, &terminate, problem->problem_data);
    if (r != 0) {
        qel_log_node(log, logError, "Error",
                     "Failed to complete an integrator step. Returned with <error_flag: %d>", r);
        return QEL_ODE_ERROR;
    }
    // Events are tested before termination, so a step that raises both returns QEL_ODE_EVENT.
    if (indicator_event || step_event == 1) {
        qel_log_node(log, logInfo, kNode, "An event was detected at <t:%g>", tend);
        return QEL_ODE_EVENT;
    }
    if (terminate == 1) {
        qel_log_node(log, logInfo, "Terminate",
                     "Terminating simulation after a signal from the model at <t:%g>", tend);
        return QEL_ODE_TERMINATE;
    }
    return QEL_ODE_OK;
}

// Releases the record but not the solver; the pointer is cleared so that a repeated call frees
// nothing twice.
void qel_ode_no_state_delete(qel_ode_solver_t* solver) {
    free(solver->integrator);
    solver->integrator = NULL;
}
