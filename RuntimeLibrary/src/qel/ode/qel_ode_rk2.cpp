/* The explicit midpoint Runge-Kutta method of order 2 with the fixed step
 * of the runtime option _cs_step_size. */
#include <stdlib.h>

#include "qel_ode_fixed_step.h"
#include "qel_ode_integrators.h"

namespace {

// The first name is the log node for stage failures below; both are handed to the shared
// fixed-step code.
const qel_ode_fixed_step_kind_t kRk2 = {"RungeKutta2Solver", "RungeKutta2Event"};

// Returns -1 so that a failing stage can log and leave advance in one statement.
int stage_failed(qel_ode_problem_t* problem, const char* message) {
    qel_log_node(problem->log, logError, kRk2.solver_node, message);
    return -1;
}

/* k1 at (t, y), k2 at the midpoint (t + h/2, y + h/2 k1), y += h k2. */
int advance(qel_ode_solver_t* solver, double t, double t_next) {
    qel_ode_problem_t* problem = solver->ode_problem;
    const size_t n = problem->sizes.states;
    double* y = problem->states;
    double* k1 = solver->states_derivative;
    double* k2 = solver->work_1;
    double* y_mid = solver->work_2;
    // The slope goes to the solver's own buffer, and y is still unchanged if this stage fails.
    if (problem->ode_callbacks.rhs_func(t, y, k1, problem->sizes, problem->problem_data) != 0) {
        return stage_failed(problem, "Could not retrieve time derivatives when computing stage k1.");
    }
    const double hcur = t_next - t;
    const double half = hcur * 0.5;
    // The problem's time is moved along with the argument, so that code reading either one sees
    // the midpoint.
    problem->time = t + half;
    // The midpoint gets its own buffer because the final update still needs the starting y. For y'
    // = y with y = 1 and h = 0.1, k1 is 1, y_mid is 1.05, k2 is 1.05 and the new y is 1.105.
    for (size_t k = 0; k < n; ++k) {
        y_mid[k] = k1[k] * half + y[k];
    }
    if (problem->ode_callbacks.rhs_func(t + half, y_mid, k2, problem->sizes, problem->problem_data) != 0) {
        return stage_failed(problem, "Could not retrieve time derivatives when computing stage k2.");
    }
    // Assigned from the argument and not summed from the two halves, so the time lands exactly on
    // t_next without rounding error.
    problem->time = t_next;
    for (size_t k = 0; k < n; ++k) {
        y[k] = k2[k] * hcur + y[k];
    }
    return 0;
}

}  // namespace

int qel_ode_rk2_new(void** out, qel_ode_solver_t* solver) {
    return qel_ode_fixed_step_new(out, solver, &kRk2);
}

// The initialize flag is ignored: each step starts from the current states alone, with no history
// to rebuild.
qel_ode_status_t qel_ode_rk2_solve(qel_ode_solver_t* solver, double tend, int initialize) {
    (void)initialize;
    const qel_ode_rk2_t* rk2 = (const qel_ode_rk2_t*)solver->integrator;
    return qel_ode_fixed_step_solve(solver, tend, rk2->step_size, &kRk2, advance);
}

void qel_ode_rk2_delete(qel_ode_solver_t* solver) {
    free(solver->integrator);
    solver->integrator = NULL;
}
