/* The frame shared by the fixed-step integrators (explicit Euler and the
 * midpoint Runge-Kutta method): the step-end rule, the event-indicator
 * check after every step, the completed-step hook, events, termination and
 * the final evaluation. A kind supplies only how one step advances the
 * states. */
#ifndef QEL_ODE_FIXED_STEP_H
#define QEL_ODE_FIXED_STEP_H

#include "qel_ode_problem.h"

typedef struct qel_ode_euler_t {
    double step_size;
} qel_ode_euler_t;

typedef struct qel_ode_rk2_t {
    double step_size;
} qel_ode_rk2_t;

typedef struct qel_ode_no_state_t {
    double dummy;
} qel_ode_no_state_t;

/* The log node names of a kind. */
typedef struct qel_ode_fixed_step_kind_t {
    const char* solver_node; /* failures of its callbacks */
    const char* event_node;  /* "An event was detected" */
} qel_ode_fixed_step_kind_t;

/* Advances the problem's states from t to t_next and sets the problem's
 * time to t_next; 0, or -1 after logging a failed evaluation. */
typedef int (*qel_ode_fixed_step_advance_t)(qel_ode_solver_t* solver, double t, double t_next);

/* Creates the record of a fixed-step kind ({step_size}) from the solver's
 * step size; refuses a step that is not positive and finite. */
int qel_ode_fixed_step_new(void** out, qel_ode_solver_t* solver,
                           const qel_ode_fixed_step_kind_t* kind);

/* The end of a step of size h from t towards tend: tend itself when the
 * step reaches it up to a relative 2.220446049250313e-14, else t + h. */
double qel_ode_fixed_step_end(double t, double h, double tend);

qel_ode_status_t qel_ode_fixed_step_solve(qel_ode_solver_t* solver, double tend, double h,
                                          const qel_ode_fixed_step_kind_t* kind,
                                          qel_ode_fixed_step_advance_t advance);

#endif
