/* The integrator kinds behind the ODE solver's table of operations. Each
 * kind has a creation function that stores its own record through `out`
 * (0, or -1 after logging its failure), a solve and a delete operation;
 * CVODE also has the operations of its saved state. */
#ifndef QEL_ODE_INTEGRATORS_H
#define QEL_ODE_INTEGRATORS_H

#include <float.h>
#include <math.h>

#include "qel_ode_problem.h"

/* The rounding of the time on the way from t to tend: one unit of
 * roundoff of the larger magnitude. A step shorter than that leaves the
 * time where it was, or moves it by a unit or two in its last place
 * whatever the step's size: the integration makes no progress. CVODE
 * starts after a restart with a step of at least 100 times it. */
inline double qel_ode_time_rounding(double t, double tend) {
    return DBL_EPSILON * fmax(fabs(t), fabs(tend));
}

/* A crawl of the integrator: `qel_ode_crawl_window` internal steps in a
 * row that cover less than the least advance, which ends the call of the
 * solver loop with an error. The windows are counted from the call's
 * start across the integrator's restarts at events, so that a call ends
 * within two windows of the crawl's start whatever its length, and a call
 * shorter than a window's least advance ends after one window.
 *
 * At the default relative tolerance 1e-6 and above, the least advance is
 * `qel_ode_crawl_window` times `qel_ode_smallest_mean_step`, 0.04 s. A
 * tighter tolerance makes the steps of a sane run finer too: BDF steps
 * shrink roughly as a power of the tolerance, the cube root at order 2.
 * Below 1e-6 the least advance therefore shrinks with the cube root of
 * rel_tol / 1e-6: 8.6e-3 s at 1e-8, 1.9e-3 s at 1e-10, 4e-4 s at 1e-12.
 * The vehicle model's manoeuvre covers more than ten times that in every
 * window at each of these tolerances, in every communication step tried,
 * while its mistyped values cover a six-hundredth of it or less; such a run
 * (or a damaged saved state) could otherwise take hours to end. The
 * fixed-step integrators take the number of steps their step size gives,
 * and are not checked. */
inline constexpr int qel_ode_crawl_window = 2000;
inline constexpr double qel_ode_smallest_mean_step = 2e-5;
inline constexpr double qel_ode_crawl_reference_tolerance = 1e-6;
inline constexpr double qel_ode_crawl_tolerance_power = 1.0 / 3.0;

/* The time a window of the crawl check must cover at the relative
 * tolerance `rel_tol`. */
inline double qel_ode_crawl_least_advance(double rel_tol) {
    const double advance = qel_ode_crawl_window * qel_ode_smallest_mean_step;
    if (!(rel_tol < qel_ode_crawl_reference_tolerance)) {
        return advance;
    }
    return advance * pow(rel_tol / qel_ode_crawl_reference_tolerance, qel_ode_crawl_tolerance_power);
}

/* CVODE: variable-order BDF with Newton iteration on a dense Jacobian and
 * root finding on the event indicators. */
int qel_ode_cvode_new(void** out, qel_ode_solver_t* solver);
qel_ode_status_t qel_ode_cvode_solve(qel_ode_solver_t* solver, double tend, int initialize);
void qel_ode_cvode_delete(qel_ode_solver_t* solver);
void* qel_new_ode_cvode_state(void* integrator);
void qel_free_ode_cvode_state(void* saved);
int qel_get_ode_cvode_state(void* integrator, void* saved);
int qel_set_ode_cvode_state(void* integrator, void* saved);
int qel_get_ode_cvode_state_size(void* integrator, void* saved, size_t* size);
qel_byte_t* qel_get_serialized_ode_cvode_state(void* integrator, void* saved, qel_byte_t* out);
const qel_byte_t* qel_get_deserialized_ode_cvode_state(void* integrator, void* saved,
                                                       const qel_byte_t* in);
int qel_check_ode_cvode_state(void* integrator, const void* saved, double time, qel_log_t* log);

/* Explicit Euler with a fixed step. */
int qel_ode_euler_new(void** out, qel_ode_solver_t* solver);
qel_ode_status_t qel_ode_euler_solve(qel_ode_solver_t* solver, double tend, int initialize);
void qel_ode_euler_delete(qel_ode_solver_t* solver);

/* Explicit midpoint Runge-Kutta of order 2 with a fixed step. */
int qel_ode_rk2_new(void** out, qel_ode_solver_t* solver);
qel_ode_status_t qel_ode_rk2_solve(qel_ode_solver_t* solver, double tend, int initialize);
void qel_ode_rk2_delete(qel_ode_solver_t* solver);

/* Stepping of a model without states: one evaluation at the end point. */
int qel_ode_no_state_new(void** out, qel_ode_solver_t* solver);
qel_ode_status_t qel_ode_no_state_solve(qel_ode_solver_t* solver, double tend, int initialize);
void qel_ode_no_state_delete(qel_ode_solver_t* solver);

#endif
