/* The ODE solver object. Integrators are not available in this build: a
 * solver cannot be created and a solve reports an error. */
#include <stdlib.h>

#include "qel_ode_problem.h"

qel_ode_solver_options_t qel_ode_solver_default_options(void) {
    qel_ode_solver_options_t options;
    options.method = QEL_ODE_CVODE;
    options.cvode_options.rel_tol = 1e-6;
    options.euler_options.step_size = 1e-3;
    options.rk2_options.step_size = 1e-3;
    options.experimental_mode = qel_cs_experimental_none;
    return options;
}

qel_ode_solver_t* qel_new_ode_solver(qel_ode_problem_t* problem, qel_ode_solver_options_t) {
    qel_log_node(problem->log, logError, "IntegratorUnavailable",
                 "No integrator is available in this build of the runtime");
    return NULL;
}

void qel_free_ode_solver(qel_ode_solver_t* solver) {
    if (solver == NULL) {
        return;
    }
    if (solver->delete_solver != NULL) {
        solver->delete_solver(solver);
    }
    free(solver->states_derivative);
    free(solver->work_1);
    free(solver->work_2);
    free(solver->event_indicators_previous);
    free(solver->event_indicators);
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

qel_ode_status_t qel_ode_solver_solve(qel_ode_solver_t* solver, double) {
    qel_log_node(solver->ode_problem->log, logError, "IntegratorUnavailable",
                 "No integrator is available in this build of the runtime");
    return QEL_ODE_ERROR;
}
