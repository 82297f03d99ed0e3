/* Built-in defaults of the runtime options. */
#include "qel_options.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "qel.h"

void qel_block_solver_init_default_options(qel_block_solver_options_t* o) {
    o->res_tol = 1e-6;
    o->min_tol = 1e-12;
    o->step_limit_factor = 10;
    o->regularization_tolerance = -1;
    o->max_iter = 100;
    o->max_iter_no_jacobian = 10;
    o->solver_exit_criterion_mode = qel_exit_criterion_hybrid;
    o->enforce_bounds_flag = 1;
    o->use_jacobian_equilibration_flag = 0;
    o->use_Brent_in_1d_flag = 0;
    o->block_jacobian_check = 0;
    o->block_jacobian_check_tol = 1e-6;
    o->jacobian_update_mode = qel_reuse_jacobian_update_mode;
    o->jacobian_calculation_mode = qel_onesided_diffs_jacobian_calculation_mode;
    o->residual_equation_scaling_mode = qel_residual_scaling_auto;
    o->active_bounds_mode = qel_project_newton_step_active_bounds_mode;
    o->max_residual_scaling_factor = 1e10;
    o->min_residual_scaling_factor = 1e-10;
    o->iteration_variable_scaling_mode = qel_iter_var_scaling_nominal;
    o->rescale_each_step_flag = 0;
    o->rescale_after_singular_jac_flag = 0;
    o->check_jac_cond_flag = 0;
    o->brent_ignore_error_flag = 0;
    o->experimental_mode = 0;
    o->events_epsilon = 1e-10;
    o->time_events_epsilon = 2.220446049250313e-14;
    o->use_newton_for_brent = 0;
    o->active_bounds_threshold = 0;
    o->use_nominals_as_fallback_in_init = 0;
    o->start_from_last_integrator_step = 0;
    o->jacobian_finite_difference_delta = 1.4901161193847656e-08; /* 2^-26 */
    o->block_profiling = 0;
    o->solver = QEL_KINSOL_SOLVER;
    o->jacobian_variability = QEL_CONTINUOUS_VARIABILITY;
    o->label = "";
}

void qel_init_runtime_options(qel_t* qel, qel_options_t* options) {
    qel_block_solver_init_default_options(&options->block_solver_options);
    options->log_options = &qel->qel_callbacks.log_options;
    options->nle_solver_default_tol = 1e-10;
    options->nle_solver_tol_factor = 1e-4;
    options->events_default_tol = 1e-10;
    options->time_events_default_tol = 2.220446049250313e-14;
    options->events_tol_factor = 1e-4;
    options->cs_solver = 0;
    options->cs_rel_tol = 1e-6;
    options->cs_step_size = 1e-3;
    options->cs_experimental_mode = 0;
    options->cs_profiling = 0;
    options->mathematical_domain_warnings_limit = -1;
}
