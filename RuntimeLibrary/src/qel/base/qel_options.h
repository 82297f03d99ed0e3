/* Runtime options: the effective values of the model's option parameters
 * (names beginning with an underscore) and the block-solver options record
 * that every equation block of an instance shares. */
#ifndef QEL_OPTIONS_H
#define QEL_OPTIONS_H

#include "qel_log.h"
#include "qel_types.h"

typedef enum qel_block_solver_exit_criterion_mode_e : int {
    qel_exit_criterion_step_residual = 0,
    qel_exit_criterion_step = 1,
    qel_exit_criterion_residual = 2,
    qel_exit_criterion_hybrid = 3
} qel_block_solver_exit_criterion_mode_t;

typedef enum qel_block_solver_jacobian_update_mode_e : int {
    qel_full_jacobian_update_mode = 0,
    qel_broyden_jacobian_update_mode = 1,
    qel_reuse_jacobian_update_mode = 2
} qel_block_solver_jacobian_update_mode_t;

typedef enum qel_block_solver_jacobian_calculation_mode_e : int {
    qel_onesided_diffs_jacobian_calculation_mode = 0,
    qel_central_diffs_jacobian_calculation_mode = 1,
    qel_central_diffs_at_bound_jacobian_calculation_mode = 2,
    qel_central_diffs_at_bound_and_zero_jacobian_calculation_mode = 3,
    qel_central_diffs_solve2_jacobian_calculation_mode = 4,
    qel_central_diffs_at_bound_solve2_jacobian_calculation_mode = 5,
    qel_central_diffs_at_bound_and_zero_solve2_jacobian_calculation_mode = 6,
    qel_central_diffs_at_small_res_jacobian_calculation_mode = 7,
    qel_calculate_externally_jacobian_calculation_mode = 8,
    qel_compression_jacobian_calculation_mode = 9
} qel_block_solver_jacobian_calculation_mode_t;

typedef enum qel_block_solver_residual_scaling_mode_e : int {
    qel_residual_scaling_none = 0,
    qel_residual_scaling_auto = 1,
    qel_residual_scaling_manual = 2,
    qel_residual_scaling_hybrid = 3,
    qel_residual_scaling_aggressive_auto = 4,
    qel_residual_scaling_full_jacobian_auto = 5
} qel_block_solver_residual_scaling_mode_t;

typedef enum qel_block_solver_active_bounds_mode_e : int {
    qel_project_newton_step_active_bounds_mode = 0,
    qel_use_steepest_descent_active_bounds_mode = 1
} qel_block_solver_active_bounds_mode_t;

typedef enum qel_block_solver_iv_scaling_mode_e : int {
    qel_iter_var_scaling_none = 0,
    qel_iter_var_scaling_nominal = 1,
    qel_iter_var_scaling_heuristics = 2
} qel_block_solver_iv_scaling_mode_t;

typedef enum qel_block_solver_kind_e : int {
    QEL_SIMPLE_NEWTON_SOLVER = 0,
    QEL_KINSOL_SOLVER = 1,
    QEL_LINEAR_SOLVER = 2,
    QEL_MINPACK_SOLVER = 3,
    QEL_REALTIME_SOLVER = 4
} qel_block_solver_kind_t;

/* Variability of a block's Jacobian; 4 means it changes continuously. */
typedef enum qel_block_solver_jac_variability_e : int {
    QEL_CONSTANT_VARIABILITY = 0,
    QEL_PARAMETER_VARIABILITY = 1,
    QEL_DISCRETE_VARIABILITY = 2,
    QEL_CONTINUOUS_VARIABILITY = 4
} qel_block_solver_jac_variability_t;

typedef struct qel_block_solver_options_t {
    double res_tol;
    double min_tol;
    double step_limit_factor;
    double regularization_tolerance;
    int max_iter;
    int max_iter_no_jacobian;
    qel_block_solver_exit_criterion_mode_t solver_exit_criterion_mode;
    int enforce_bounds_flag;
    int use_jacobian_equilibration_flag;
    int use_Brent_in_1d_flag;
    int block_jacobian_check;
    double block_jacobian_check_tol;
    qel_block_solver_jacobian_update_mode_t jacobian_update_mode;
    qel_block_solver_jacobian_calculation_mode_t jacobian_calculation_mode;
    qel_block_solver_residual_scaling_mode_t residual_equation_scaling_mode;
    qel_block_solver_active_bounds_mode_t active_bounds_mode;
    double max_residual_scaling_factor;
    double min_residual_scaling_factor;
    qel_block_solver_iv_scaling_mode_t iteration_variable_scaling_mode;
    int rescale_each_step_flag;
    int rescale_after_singular_jac_flag;
    int check_jac_cond_flag;
    int brent_ignore_error_flag;
    int experimental_mode;
    double events_epsilon;
    double time_events_epsilon;
    int use_newton_for_brent;
    double active_bounds_threshold;
    int use_nominals_as_fallback_in_init;
    int start_from_last_integrator_step;
    double jacobian_finite_difference_delta;
    int block_profiling;
    qel_block_solver_kind_t solver;
    qel_block_solver_jac_variability_t jacobian_variability;
    const char* label;
} qel_block_solver_options_t;

typedef struct qel_options_t {
    qel_block_solver_options_t block_solver_options;
    qel_log_options_t* log_options;
    double nle_solver_default_tol;
    double nle_solver_tol_factor;
    double events_default_tol;
    double time_events_default_tol;
    double events_tol_factor;
    int cs_solver;
    double cs_rel_tol;
    double cs_step_size;
    int cs_experimental_mode;
    int cs_profiling;
    int mathematical_domain_warnings_limit;
} qel_options_t;

/* Built-in defaults of the block-solver options record. */
void qel_block_solver_init_default_options(qel_block_solver_options_t* options);

/* Built-in defaults of all options; called when the instance is laid out. */
void qel_init_runtime_options(qel_t* qel, qel_options_t* options);

/* The variable-vector index of a named option, 0 when the model has none. */
int get_option_index(const char* name);
int compare_option_names(const void* name, const void* entry);

/* Reads every option from the model's parameters. */
void qel_update_runtime_options(qel_t* qel);
/* Reads every option from the parameters in z (a variable vector of the
 * instance's model, for example a snapshot's) into options and the log
 * options it points at. */
void qel_read_runtime_options(const qel_t* qel, const double* z, qel_options_t* options);

/* Each option takes values in a range of its own. 0 when every option
 * parameter in z (the instance's variable vector or a snapshot's) is in
 * its range; otherwise logs the first that is not, naming the option and
 * its range, and gives -1. */
int qel_check_runtime_options(qel_t* qel, const double* z);
/* The same for values about to be set by value reference; the value
 * references that are not options pass. */
int qel_check_runtime_option_reals(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                                   const double value[]);
int qel_check_runtime_option_integers(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                                      const int value[]);

/* Applies the log window: the user's level inside it, the default outside. */
void qel_set_log_level(qel_t* qel);

void qel_setup_experiment(qel_t* qel, int tolerance_defined, double relative_tolerance,
                          double start_time, int stop_time_defined, double stop_time);

/* The option table the model supplies, sorted by name. */
extern const char* const fmi_runtime_options_map_names[];
extern const int fmi_runtime_options_map_vrefs[];
extern const int fmi_runtime_options_map_length;

#endif
