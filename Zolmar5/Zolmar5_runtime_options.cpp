/* The runtime options of Zolmar5: the option parameters by name, sorted in
 * increasing strcmp order, with their value references. */
#include "qel_options.h"

#define REAL(index) (index)
#define INTEGER(index) (0x10000000 + (index))
#define BOOLEAN(index) (0x20000000 + (index))

const char* const fmi_runtime_options_map_names[] = {
    "_block_jacobian_check",
    "_block_jacobian_check_tol",
    "_block_solver_experimental_mode",
    "_block_solver_profiling",
    "_cs_experimental_mode",
    "_cs_profiling",
    "_cs_rel_tol",
    "_cs_solver",
    "_cs_step_size",
    "_enforce_bounds",
    "_events_default_tol",
    "_events_tol_factor",
    "_iteration_variable_scaling",
    "_log_level",
    "_log_start_time",
    "_log_stop_time",
    "_mathematical_domain_warnings_limit",
    "_nle_active_bounds_mode",
    "_nle_brent_ignore_error",
    "_nle_jacobian_calculation_mode",
    "_nle_jacobian_finite_difference_delta",
    "_nle_jacobian_update_mode",
    "_nle_solver_check_jac_cond",
    "_nle_solver_default_tol",
    "_nle_solver_exit_criterion",
    "_nle_solver_max_iter",
    "_nle_solver_max_iter_no_jacobian",
    "_nle_solver_max_residual_scaling_factor",
    "_nle_solver_min_residual_scaling_factor",
    "_nle_solver_min_tol",
    "_nle_solver_regularization_tolerance",
    "_nle_solver_step_limit_factor",
    "_nle_solver_tol_factor",
    "_nle_solver_use_last_integrator_step",
    "_nle_solver_use_nominals_as_fallback",
    "_rescale_after_singular_jac",
    "_rescale_each_step",
    "_residual_equation_scaling",
    "_runtime_log_to_file",
    "_time_events_default_tol",
    "_use_Brent_in_1d",
    "_use_jacobian_equilibration",
    "_use_newton_for_brent",
};

const int fmi_runtime_options_map_vrefs[] = {
    BOOLEAN(21858), /* _block_jacobian_check */
    REAL(5970),     /* _block_jacobian_check_tol */
    INTEGER(21599), /* _block_solver_experimental_mode */
    BOOLEAN(21859), /* _block_solver_profiling */
    INTEGER(21600), /* _cs_experimental_mode */
    BOOLEAN(21860), /* _cs_profiling */
    REAL(5971),     /* _cs_rel_tol */
    INTEGER(21601), /* _cs_solver */
    REAL(5972),     /* _cs_step_size */
    BOOLEAN(21861), /* _enforce_bounds */
    REAL(5973),     /* _events_default_tol */
    REAL(5974),     /* _events_tol_factor */
    INTEGER(21602), /* _iteration_variable_scaling */
    INTEGER(21603), /* _log_level */
    REAL(5975),     /* _log_start_time */
    REAL(5976),     /* _log_stop_time */
    INTEGER(21604), /* _mathematical_domain_warnings_limit */
    INTEGER(21605), /* _nle_active_bounds_mode */
    BOOLEAN(21862), /* _nle_brent_ignore_error */
    INTEGER(21606), /* _nle_jacobian_calculation_mode */
    REAL(5977),     /* _nle_jacobian_finite_difference_delta */
    INTEGER(21607), /* _nle_jacobian_update_mode */
    BOOLEAN(21863), /* _nle_solver_check_jac_cond */
    REAL(5978),     /* _nle_solver_default_tol */
    INTEGER(21608), /* _nle_solver_exit_criterion */
    INTEGER(21609), /* _nle_solver_max_iter */
    INTEGER(21610), /* _nle_solver_max_iter_no_jacobian */
    REAL(5979),     /* _nle_solver_max_residual_scaling_factor */
    REAL(5980),     /* _nle_solver_min_residual_scaling_factor */
    REAL(5981),     /* _nle_solver_min_tol */
    REAL(5982),     /* _nle_solver_regularization_tolerance */
    REAL(5983),     /* _nle_solver_step_limit_factor */
    REAL(5984),     /* _nle_solver_tol_factor */
    BOOLEAN(21864), /* _nle_solver_use_last_integrator_step */
    BOOLEAN(21865), /* _nle_solver_use_nominals_as_fallback */
    BOOLEAN(21866), /* _rescale_after_singular_jac */
    BOOLEAN(21867), /* _rescale_each_step */
    INTEGER(21611), /* _residual_equation_scaling */
    BOOLEAN(21868), /* _runtime_log_to_file */
    REAL(5985),     /* _time_events_default_tol */
    BOOLEAN(21869), /* _use_Brent_in_1d */
    BOOLEAN(21870), /* _use_jacobian_equilibration */
    BOOLEAN(21871), /* _use_newton_for_brent */
};

const int fmi_runtime_options_map_length = 43;

static_assert(sizeof fmi_runtime_options_map_names / sizeof fmi_runtime_options_map_names[0] == 43,
              "one name per option");
static_assert(sizeof fmi_runtime_options_map_vrefs / sizeof fmi_runtime_options_map_vrefs[0] == 43,
              "one value reference per option");
