/* Explicit Euler with the fixed step of the runtime option _cs_step_size. */
#include <stdlib.h>

#include "qel_ode_fixed_step.h"
#include "qel_ode_integrators.h"

namespace {

const qel_ode_fixed_step_kind_t kEuler = {"EulerSolver", "EulerEvent"};

// One explicit Euler step, y + dy * (t_next - t), done in place. The derivatives of all states are
// evaluated before any state changes. A failed evaluation returns before this function touches
// time or states.
int advance(qel_ode_solver_t* solver, double t, double t_next) {
    qel_ode_problem_t* problem = solver->ode_problem;
    double* y = problem->states;
    double* dy = solver->states_derivative;
    if (problem->ode_callbacks.rhs_func(t, y, dy, problem->sizes, problem->problem_data) != 0) {
        qel_log_node(problem->log, logError, kEuler.solver_node, "Could not retrieve time derivatives");
        return -1;
    }
    problem->time = t_next;
    for (size_t k = 0; k < problem->sizes.states; ++k) {
        // Uses the actual distance, since the last step may be cut at the end time: y = 2, dy = -4
        // from 0.9 to 1.0 gives 1.6.
        y[k] = dy[k] * (t_next - t) + y[k];
    }
    return 0;
}

}  // namespace

int qel_ode_euler_new(void** out, qel_ode_solver_t* solver) {
    return qel_ode_fixed_step_new(out, solver, &kEuler);
}

qel_ode_status_t qel_ode_euler_solve(qel_ode_solver_t* solver, double tend, int initialize) {
    (void)initialize;
    // The step size was fixed when the record was created.
    const qel_ode_euler_t* euler = (const qel_ode_euler_t*)solver->integrator;
    return qel_ode_fixed_step_solve(solver, tend, euler->step_size, &kEuler, advance);
}

void qel_ode_euler_delete(qel_ode_solver_t* solver) {
    free(solver->integrator);
    solver->integrator = NULL;
}
