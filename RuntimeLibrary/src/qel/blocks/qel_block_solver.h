/* The generic block solver: one record per equation block that holds the
 * iteration variables with their bounds, nominals and start values, the
 * residual scaling, the dense Jacobian storage and the statistics, and that
 * reaches its block only through problem callbacks.
 *
 * The numeric work is done by a solver kind. Each kind fills one row of
 * operations (create, solve, delete, completed integrator step) and keeps
 * its own private record behind `solver`; the front end and the callers
 * never look inside it. A new kind is a new file that defines its row and
 * adds it to the kind table in kinds/qel_block_solver_kinds.cpp. */
#ifndef QEL_BLOCK_SOLVER_H
#define QEL_BLOCK_SOLVER_H

#include <stddef.h>
#include <stdint.h>
#include <time.h>

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sunmatrix/sunmatrix_dense.h>

#include "qel.h"
#include "qel_log.h"
#include "qel_options.h"

/* Results of a discrete update of a block. */
typedef enum qel_block_solver_status_e : int {
    qel_block_solver_status_success = 0,
    qel_block_solver_status_err_event_eval = 1,
    qel_block_solver_status_inf_event_loop = 2,
    qel_block_solver_status_event_non_converge = 3,
    qel_block_solver_status_err_f_eval = 4,
    qel_block_solver_status_err_jac_eval = 5
} qel_block_solver_status_t;

/* Experimental switches of the Newton kinds (bit set). */
typedef enum qel_block_solver_experimental_mode_e : int {
    qel_block_solver_experimental_none = 0,
    qel_block_solver_experimental_steepest_descent = 1,
    qel_block_solver_experimental_steepest_descent_first = 2,
    qel_block_solver_experimental_Brent = 4,
    qel_block_solver_experimental_LU_through_sundials = 8,
    qel_block_solver_experimental_Brent_with_newton = 16,
    qel_block_solver_experimental_active_bounds_threshold = 32,
    qel_block_solver_experimental_Broyden_with_zeros = 64,
    qel_block_solver_experimental_Sparse_Broyden = 2048,
    qel_block_solver_experimental_use_modifiedBFGS = 4096
} qel_block_solver_experimental_mode_t;

/* Problem callbacks; the first argument is the block record. */
typedef int (*qel_block_solver_residual_func_t)(void* problem_data, qel_real_t* x,
                                                 qel_real_t* residual, int mode);
typedef int (*qel_block_solver_dir_der_func_t)(void* problem_data, qel_real_t* x, qel_real_t* dx,
                                                qel_real_t* residual, qel_real_t* dRes, int mode);
typedef int (*qel_block_solver_jacobian_func_t)(void* problem_data, qel_real_t* x,
                                                 qel_real_t** jac, int mode);
typedef int (*qel_block_solver_jacobian_structure_func_t)(void* problem_data, qel_real_t* x,
                                                           qel_int_t** jac, int mode);
typedef int (*qel_block_solver_check_discrete_variables_change_func_t)(void* problem_data,
                                                                        double* x);
typedef qel_block_solver_status_t (*qel_block_solver_update_discrete_variables_func_t)(
    void* problem_data, int* non_reals_changed_flag);
typedef int (*qel_block_solver_log_discrete_variables_func_t)(void* problem_data,
                                                               qel_log_node_t node);
typedef int (*qel_block_solver_restore_solver_state_mode_func_t)(void* problem_data);
typedef void (*qel_block_solver_update_results_func_t)(qel_callbacks_t* callbacks);

typedef struct qel_block_solver_callbacks_t {
    qel_block_solver_residual_func_t F;
    qel_block_solver_dir_der_func_t dF;
    qel_block_solver_jacobian_func_t Jacobian;
    qel_block_solver_jacobian_structure_func_t Jacobian_structure;
    qel_block_solver_check_discrete_variables_change_func_t check_discrete_variables_change;
    qel_block_solver_update_discrete_variables_func_t update_discrete_variables;
    qel_block_solver_log_discrete_variables_func_t log_discrete_variables;
    qel_block_solver_restore_solver_state_mode_func_t restore_solver_state_mode;
    qel_block_solver_update_results_func_t update_results;
} qel_block_solver_callbacks_t;

typedef struct qel_block_solver_t qel_block_solver_t;

/* The operations of one solver kind. `create` allocates the kind's private
 * record into *solver (0 on success); `solve` starts from x and leaves the
 * solution in x and in the model (0 on success); `delete_solver` releases
 * the private record; `completed_integrator_step` (may be null) saves what
 * the kind needs to restart from the last accepted step. */
typedef struct qel_block_solver_kind_ops_t {
    const char* name;
    int (*create)(void** solver, qel_block_solver_t* block_solver);
    int (*solve)(qel_block_solver_t* block_solver);
    void (*delete_solver)(qel_block_solver_t* block_solver);
    int (*completed_integrator_step)(qel_block_solver_t* block_solver);
} qel_block_solver_kind_ops_t;

/* Operations of a solver kind that keeps a saved state of its own (the
 * Newton state of the KINSOL kind); a kind without one has no row. */
typedef struct qel_block_saved_state_ops_t {
    /* A fresh record for the block's size. */
    void* (*saved_state_new)(qel_block_solver_t* block_solver);
    void (*delete_saved_state)(void* record);
    /* The record the solver keeps for its own restarts. */
    void* (*solver_saved_state)(qel_block_solver_t* block_solver);
    int (*copy_saved_state)(qel_block_solver_t* block_solver, const void* source,
                            void* destination);
    /* The solver's current state into a record, and back. */
    int (*save_state)(qel_block_solver_t* block_solver, void* record);
    int (*restore_state_set)(qel_block_solver_t* block_solver, void* record);
    /* Serialized bytes of one record for a block of n variables. */
    size_t (*saved_state_size)(int n);
    uint8_t* (*serialize_saved_state)(uint8_t* position, const void* record, int n);
    /* Allocates *record and reads it; the caller has checked that
     * saved_state_size(n) bytes remain. */
    const uint8_t* (*deserialize_saved_state)(const uint8_t* position, void** record, int n);
} qel_block_saved_state_ops_t;

/* Guard value that marks a live record. */
#define qel_block_solver_canari 3.14159

struct qel_block_solver_t {
    void* problem_data;
    qel_block_solver_options_t* options;
    qel_callbacks_t* callbacks;
    qel_log_t* log;
    char* label;
    N_Vector f_scale;
    double scale_update_time;
    int n;
    int n_sr;
    qel_real_t* x;
    qel_real_t* last_accepted_x;
    SUNMatrix J;
    SUNMatrix J_scale;
    int using_max_min_scaling_flag;
    qel_real_t* dx;
    qel_real_t* res;
    qel_real_t* dres;
    qel_real_t* jac;
    int* ipiv;
    double func_eval_time;
    double jac_eval_time;
    double broyden_update_time;
    double step_calc_time;
    double factorization_time;
    double bounds_handling_time;
    double logging_time;
    qel_real_t* min;
    qel_real_t* max;
    qel_real_t* nominal;
    qel_real_t* residual_nominal;
    qel_real_t* residual_heuristic_nominal;
    qel_real_t* initial;
    qel_real_t* start_set;
    qel_block_solver_jac_variability_t jacobian_variability;
    qel_block_solver_kind_t solver_type;
    int* value_references;
    double cur_time;
    int force_rescaling;
    void* solver;
    const qel_block_solver_kind_ops_t* kind;
    int init;
    int at_event;
    qel_block_solver_residual_func_t F;
    qel_block_solver_dir_der_func_t dF;
    qel_block_solver_jacobian_func_t Jacobian;
    qel_block_solver_jacobian_structure_func_t Jacobian_structure;
    qel_block_solver_check_discrete_variables_change_func_t check_discrete_variables_change;
    qel_block_solver_update_discrete_variables_func_t update_discrete_variables;
    qel_block_solver_log_discrete_variables_func_t log_discrete_variables;
    qel_block_solver_restore_solver_state_mode_func_t restore_solver_state_mode;
    qel_block_solver_update_results_func_t update_results;
    long nb_calls;
    long nb_iters;
    long nb_jevals;
    long nb_fevals;
    double time_spent;
    char* message_buffer;
    double canari;
    int* residual_error_indicator;
    /* The SUNDIALS context that owns f_scale, J and J_scale. */
    SUNContext sunctx;
    /* Four vectors of n for the block-local event iteration: the first
     * solution and the two ends and the probe of the bisection. */
    qel_real_t* event_work;
};

/* Creation and deletion. Creation returns 0, or 1 when the record cannot
 * be allocated or the kind cannot be created. */
int qel_new_block_solver(qel_block_solver_t** block_solver_ptr, qel_callbacks_t* cb, qel_log_t* log,
                         qel_block_solver_callbacks_t solver_callbacks, int n,
                         qel_block_solver_options_t* options, void* problem_data);
void qel_delete_block_solver(qel_block_solver_t** block_solver_ptr);

/* The front end: set-up at the first solve, one solve or the block-local
 * event iteration, the retry from start values, accounting. 0 on success. */
int qel_block_solver_solve(qel_block_solver_t* block_solver, double cur_time,
                           int handle_discrete_changes, int at_initial);
int qel_block_solver_completed_integrator_step(qel_block_solver_t* block_solver);

/* The kind operations of a solver kind, or null when the kind is unknown
 * or not available in this runtime. */
const qel_block_solver_kind_ops_t* qel_block_solver_kind_ops(qel_block_solver_kind_t kind);

void qel_block_solver_init_default_options(qel_block_solver_options_t* options);
qel_block_solver_callbacks_t qel_block_solver_default_callbacks(void);
qel_block_solver_status_t qel_block_default_update_discrete_variables(void* problem_data,
                                                                      int* non_reals_changed_flag);
int qel_block_default_log_discrete_variables(void* problem_data, qel_log_node_t node);
int qel_block_default_restore_solver_state_mode(void* problem_data);

/* Processor-clock profiling, active only with the block_profiling option. */
clock_t qel_block_solver_start_clock(qel_block_solver_t* block_solver);
double qel_block_solver_elapsed_time(qel_block_solver_t* block_solver, clock_t start);

/* 1 when x_pre and x_post agree within res_tol, relative and nominal-scaled. */
int qel_block_solver_compare_iter_vars(qel_block_solver_t* block_solver, qel_real_t* x_pre,
                                       qel_real_t* x_post);
int qel_block_solver_use_save_restore_state_behaviour(qel_block_solver_t* block_solver);

/* The host's log level. */
int qel_block_solver_log_level(qel_block_solver_t* block_solver);

/* Clamps a start value into [min, max] with a warning; returns the value
 * to use. */
qel_real_t qel_block_solver_clamp_start(qel_block_solver_t* block_solver, int i, qel_real_t start);

/* The block-local event iteration; its result is the solve's result. */
int qel_block_solver_event_iteration(qel_block_solver_t* block_solver, int at_initial);

/* Residual scaling. */
void qel_setup_f_residual_scaling(qel_block_solver_t* block_solver);
void qel_update_f_scale(qel_block_solver_t* block_solver);
double* qel_solver_get_f_scales(qel_block_solver_t* block_solver);
int qel_scaled_vector_norm(qel_real_t* x, qel_real_t* scale, qel_int_t n, qel_int_t NORM,
                           qel_real_t* out);

/* Illegal-value checks and their reports. */
int qel_check_illegal_values(int* error_indicator, qel_real_t* nominal, qel_real_t* inputs, int n,
                             int* nans_present, int* infs_present, int* lim_vals_present);
void qel_log_illegal_input(qel_log_t* log, int* error_indicator, int n, int nans_present,
                           int infs_present, int lim_vals_present, qel_real_t* inputs,
                           const char* label, int is_iter_var_flag, int* value_references,
                           int log_level, const char* label_type);
void qel_log_illegal_output(qel_log_t* log, int* error_indicator, int n_outputs, int n_inputs,
                            qel_real_t* inputs, qel_real_t* outputs, int nans_present,
                            int infs_present, int lim_vals_present, const char* label,
                            int is_iter_var_flag, int log_level, const char* label_type);
int qel_check_and_log_illegal_residual_output(qel_block_solver_t* block_solver, double* f,
                                              double* ivs, double* residual_heuristic_nominal,
                                              int N);
int qel_check_and_log_illegal_iv_input(qel_block_solver_t* block_solver, double* ivs, int N);

#endif
