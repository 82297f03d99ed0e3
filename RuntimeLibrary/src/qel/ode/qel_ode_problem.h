/* The co-simulation ODE problem and the solver object that owns one
 * integrator of a chosen kind behind a table of operations. */
#ifndef QEL_ODE_PROBLEM_H
#define QEL_ODE_PROBLEM_H

#include <stddef.h>

#include "qel.h"

typedef enum qel_ode_status_e : int {
    QEL_ODE_ERROR = -1,
    QEL_ODE_OK = 0,
    QEL_ODE_EVENT = 1,
    QEL_ODE_TERMINATE = 2
} qel_ode_status_t;

typedef enum qel_ode_method_e : int {
    QEL_ODE_CVODE = 0,
    QEL_ODE_EULER = 1,
    QEL_ODE_RK2 = 2,
    QEL_ODE_NO_STATE = 3
} qel_ode_method_t;

typedef enum qel_cs_experimental_mode_e : int {
    qel_cs_experimental_none = 0,
    qel_cs_experimental_no_reinit_for_input_change = 1
} qel_cs_experimental_mode_t;

typedef struct qel_ode_sizes_t {
    size_t states;
    size_t event_indicators;
} qel_ode_sizes_t;

typedef struct qel_ode_problem_t qel_ode_problem_t;
typedef struct qel_ode_solver_t qel_ode_solver_t;

typedef int (*qel_rhs_func_t)(double t, double* y, double* rhs, qel_ode_sizes_t sizes,
                              void* problem_data);
typedef int (*qel_root_func_t)(double t, double* y, double* root, qel_ode_sizes_t sizes,
                               void* problem_data);
typedef int (*qel_complete_step_func_t)(char* step_event, char* terminate, void* problem_data);
typedef qel_ode_status_t (*qel_event_update_func_t)(qel_ode_problem_t* problem);
/* The name of the state at `index`, or null when the model has none for it. */
typedef const char* (*qel_state_name_func_t)(size_t index, void* problem_data);

typedef struct qel_ode_callbacks_t {
    qel_rhs_func_t rhs_func;
    qel_root_func_t root_func;
    qel_complete_step_func_t complete_step_func;
    qel_event_update_func_t event_update_func;
    /* Optional (null): names the states in the integrator's diagnostics. */
    qel_state_name_func_t state_name_func;
} qel_ode_callbacks_t;

typedef struct qel_ode_event_info_t {
    int nominals_updated;
    int exists_time_event;
    double next_time_event;
} qel_ode_event_info_t;

struct qel_ode_problem_t {
    qel_callbacks_t* qel_callbacks;
    void* problem_data;
    qel_ode_solver_t* ode_solver;
    qel_log_t* log;
    qel_ode_callbacks_t ode_callbacks;
    qel_ode_event_info_t event_info;
    qel_ode_sizes_t sizes;
    double time;
    double* states;
    double* nominals;
};

typedef struct qel_ode_cvode_options_t {
    double rel_tol;
} qel_ode_cvode_options_t;

typedef struct qel_ode_euler_options_t {
    double step_size;
} qel_ode_euler_options_t;

typedef struct qel_ode_rk2_options_t {
    double step_size;
} qel_ode_rk2_options_t;

typedef struct qel_ode_solver_options_t {
    qel_ode_method_t method;
    qel_ode_cvode_options_t cvode_options;
    qel_ode_euler_options_t euler_options;
    qel_ode_rk2_options_t rk2_options;
    qel_cs_experimental_mode_t experimental_mode;
} qel_ode_solver_options_t;

typedef char qel_byte_t;

typedef qel_ode_status_t (*qel_ode_solve_func_t)(qel_ode_solver_t* solver, double final_time,
                                                 int initialize);
typedef void (*qel_ode_delete_func_t)(qel_ode_solver_t* solver);

struct qel_ode_solver_t {
    qel_ode_problem_t* ode_problem;
    void* integrator;
    double step_size;
    double rel_tol;
    qel_cs_experimental_mode_t experimental_mode;
    qel_ode_solve_func_t solve;
    qel_ode_delete_func_t delete_solver;
    void* (*new_integrator_state)(void* integrator);
    void (*free_integrator_state)(void* saved);
    int (*set_integrator_state)(void* integrator, void* saved);
    int (*get_integrator_state)(void* integrator, void* saved);
    int (*get_integrator_state_size)(void* integrator, void* saved, size_t* size);
    qel_byte_t* (*get_serialized_integrator_state)(void* integrator, void* saved, qel_byte_t* out);
    const qel_byte_t* (*get_deserialized_integrator_state)(void* integrator, void* saved,
                                                           const qel_byte_t* in);
    /* Whether a deserialized saved state holds values a run that reached
     * `time` could have left; 0, or -1 after logging what is wrong. */
    int (*check_integrator_state)(void* integrator, const void* saved, double time, qel_log_t* log);
    int initialize_solver;
    int need_event_update;
    double* event_indicators;
    double* event_indicators_previous;
    double* states_derivative;
    double* work_1;
    double* work_2;
    /* Internal steps taken since the loop began its current call (up to
     * INT_MAX), across the integrator's restarts, and the times it runs
     * from and to; the current window of the crawl check: the time it
     * began at and the steps taken in it. */
    int internal_steps;
    double call_start;
    double call_end;
    double window_start;
    int window_steps;
};

/* ODE problem. */
qel_ode_callbacks_t qel_ode_problem_default_callbacks(void);
qel_ode_problem_t* qel_new_ode_problem(qel_callbacks_t* cb, void* problem_data,
                                       qel_ode_callbacks_t callbacks, qel_ode_sizes_t sizes,
                                       qel_log_t* log);
void qel_free_ode_problem(qel_ode_problem_t* problem);
void qel_reset_ode_problem(qel_ode_problem_t* problem);

/* ODE solver. */
qel_ode_solver_options_t qel_ode_solver_default_options(void);
qel_ode_solver_t* qel_new_ode_solver(qel_ode_problem_t* problem, qel_ode_solver_options_t options);
void qel_free_ode_solver(qel_ode_solver_t* solver);
void qel_ode_solver_external_event(qel_ode_solver_t* solver);
void qel_ode_solver_need_to_initialize(qel_ode_solver_t* solver);
qel_ode_status_t qel_ode_solver_solve(qel_ode_solver_t* solver, double final_time);

#endif
