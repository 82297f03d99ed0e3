/* Reading the option parameters of the model into the option records, the
 * log window and the experiment set-up. */
#include <limits.h>
#include <math.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>

#include "qel.h"
#include "qel_model.h"
#include "qel_options.h"

int compare_option_names(const void* name, const void* entry) {
    return strcmp((const char*)name, *(const char* const*)entry);
}

int get_option_index(const char* name) {
    const void* found = bsearch(name, fmi_runtime_options_map_names,
                                (size_t)fmi_runtime_options_map_length,
                                sizeof fmi_runtime_options_map_names[0], compare_option_names);
    if (found == NULL) {
        return 0;
    }
    size_t p = (size_t)((const char* const*)found - fmi_runtime_options_map_names);
    return qel_get_index_from_value_ref((qel_value_reference)fmi_runtime_options_map_vrefs[p]);
}

namespace {

/* Drops the fraction (toward zero). The parameter comes from the importer,
 * so values an int cannot hold saturate and NaN reads as 0 instead of
 * leaving the conversion undefined. */
int truncate_to_int(double v) {
    if (isnan(v)) return 0;
    if (v >= (double)INT_MAX) return INT_MAX;
    if (v <= (double)INT_MIN) return INT_MIN;
    return (int)v;
}

/* How one option parameter reaches its target. */
enum option_conversion {
    AS_IS,        /* real, stored as is */
    TRUNCATE,     /* integer or boolean, fraction dropped */
    KEEP_0_TO_9,  /* any other value reads as 0 */
    KEEP_0_TO_5_ELSE_1,
    KEEP_0_1_ELSE_2,
    KEEP_0_1_2_ELSE_3,
    KEEP_0_2_ELSE_1,
    KEEP_1_ELSE_0
};

struct option_row {
    const char* name;
    option_conversion conversion;
    size_t offset;      /* of the target within its record */
    bool in_log_options; /* target lives in the log options, not in qel_options_t */
    bool is_double;
};

#define BSO(member) offsetof(qel_options_t, block_solver_options.member)
#define OPT(member) offsetof(qel_options_t, member)
#define LOG(member) offsetof(qel_log_options_t, member)

const option_row option_rows[] = {
    {"_block_jacobian_check", TRUNCATE, BSO(block_jacobian_check), false, false},
    {"_block_jacobian_check_tol", AS_IS, BSO(block_jacobian_check_tol), false, true},
    {"_block_solver_experimental_mode", TRUNCATE, BSO(experimental_mode), false, false},
    {"_block_solver_profiling", TRUNCATE, BSO(block_profiling), false, false},
    {"_cs_experimental_mode", TRUNCATE, OPT(cs_experimental_mode), false, false},
    {"_cs_profiling", TRUNCATE, OPT(cs_profiling), false, false},
    {"_cs_rel_tol", AS_IS, OPT(cs_rel_tol), false, true},
    {"_cs_solver", TRUNCATE, OPT(cs_solver), false, false},
    {"_cs_step_size", AS_IS, OPT(cs_step_size), false, true},
    {"_enforce_bounds", TRUNCATE, BSO(enforce_bounds_flag), false, false},
    {"_events_default_tol", AS_IS, OPT(events_default_tol), false, true},
    {"_events_tol_factor", AS_IS, OPT(events_tol_factor), false, true},
    {"_iteration_variable_scaling", KEEP_0_2_ELSE_1, BSO(iteration_variable_scaling_mode), false, false},
    {"_log_level", TRUNCATE, LOG(user_log_level), true, false},
    {"_log_start_time", AS_IS, LOG(log_start_time), true, true},
    {"_log_stop_time", AS_IS, LOG(log_stop_time), true, true},
    {"_mathematical_domain_warnings_limit", TRUNCATE, OPT(mathematical_domain_warnings_limit), false, false},
    {"_nle_active_bounds_mode", KEEP_1_ELSE_0, BSO(active_bounds_mode), false, false},
    {"_nle_brent_ignore_error", TRUNCATE, BSO(brent_ignore_error_flag), false, false},
    {"_nle_jacobian_calculation_mode", KEEP_0_TO_9, BSO(jacobian_calculation_mode), false, false},
    {"_nle_jacobian_finite_difference_delta", AS_IS, BSO(jacobian_finite_difference_delta), false, true},
    {"_nle_jacobian_update_mode", KEEP_0_1_ELSE_2, BSO(jacobian_update_mode), false, false},
    {"_nle_solver_check_jac_cond", TRUNCATE, BSO(check_jac_cond_flag), false, false},
    {"_nle_solver_default_tol", AS_IS, OPT(nle_solver_default_tol), false, true},
    {"_nle_solver_exit_criterion", KEEP_0_1_2_ELSE_3, BSO(solver_exit_criterion_mode), false, false},
    {"_nle_solver_max_iter", TRUNCATE, BSO(max_iter), false, false},
    {"_nle_solver_max_iter_no_jacobian", TRUNCATE, BSO(max_iter_no_jacobian), false, false},
    {"_nle_solver_max_residual_scaling_factor", AS_IS, BSO(max_residual_scaling_factor), false, true},
    {"_nle_solver_min_residual_scaling_factor", AS_IS, BSO(min_residual_scaling_factor), false, true},
    {"_nle_solver_min_tol", AS_IS, BSO(min_tol), false, true},
    {"_nle_solver_regularization_tolerance", AS_IS, BSO(regularization_tolerance), false, true},
    {"_nle_solver_step_limit_factor", AS_IS, BSO(step_limit_factor), false, true},
    {"_nle_solver_tol_factor", AS_IS, OPT(nle_solver_tol_factor), false, true},
    {"_nle_solver_use_last_integrator_step", TRUNCATE, BSO(start_from_last_integrator_step), false, false},
    {"_nle_solver_use_nominals_as_fallback", TRUNCATE, BSO(use_nominals_as_fallback_in_init), false, false},
    {"_rescale_after_singular_jac", TRUNCATE, BSO(rescale_after_singular_jac_flag), false, false},
    {"_rescale_each_step", TRUNCATE, BSO(rescale_each_step_flag), false, false},
    {"_residual_equation_scaling", KEEP_0_TO_5_ELSE_1, BSO(residual_equation_scaling_mode), false, false},
    {"_runtime_log_to_file", TRUNCATE, LOG(copy_log_to_file_flag), true, false},
    {"_time_events_default_tol", AS_IS, OPT(time_events_default_tol), false, true},
    {"_use_Brent_in_1d", TRUNCATE, BSO(use_Brent_in_1d_flag), false, false},
    {"_use_jacobian_equilibration", TRUNCATE, BSO(use_jacobian_equilibration_flag), false, false},
    {"_use_newton_for_brent", TRUNCATE, BSO(use_newton_for_brent), false, false},
};

#undef BSO
#undef OPT
#undef LOG

/* Maps a truncated integer onto the values a mode accepts. */
int convert_mode(option_conversion conversion, int v) {
    switch (conversion) {
        case KEEP_0_TO_9: return (v >= 0 && v <= 9) ? v : 0;
        case KEEP_0_TO_5_ELSE_1: return (v >= 0 && v <= 5) ? v : 1;
        case KEEP_0_1_ELSE_2: return (v == 0 || v == 1) ? v : 2;
        case KEEP_0_1_2_ELSE_3: return (v >= 0 && v <= 2) ? v : 3;
        case KEEP_0_2_ELSE_1: return (v == 0 || v == 2) ? v : 1;
        case KEEP_1_ELSE_0: return v == 1 ? 1 : 0;
        default: return v;
    }
}

}  // namespace

void qel_read_runtime_options(const qel_t* qel, const double* z, qel_options_t* options) {
    for (const option_row& row : option_rows) {
        int index = get_option_index(row.name);
        if (index == 0 || index >= qel->n_z) {
            continue;
        }
        char* base = row.in_log_options ? (char*)options->log_options : (char*)options;
        double v = z[index];
        if (row.is_double) {
            *(double*)(base + row.offset) = v;
        } else {
            *(int*)(base + row.offset) = convert_mode(row.conversion, truncate_to_int(v));
        }
    }
}

void qel_update_runtime_options(qel_t* qel) {
    qel_read_runtime_options(qel, *qel->z, &qel->options);
    qel->options.block_solver_options.res_tol = qel->newton_tolerance;
    qel->options.block_solver_options.events_epsilon = qel->events_epsilon;
}

void qel_set_log_level(qel_t* qel) {
    qel_log_options_t* o = qel->options.log_options;
    double t = (*qel->z)[qel->offs_t];
    if (o->log_start_time <= t && t <= o->log_stop_time) {
        o->log_level = o->user_log_level;
    } else {
        o->log_level = o->default_log_level;
    }
}

void qel_setup_experiment(qel_t* qel, int tolerance_defined, double relative_tolerance,
                          double start_time, int stop_time_defined, double stop_time) {
    double step = (stop_time - start_time) / 500;
    qel_update_runtime_options(qel);
    qel_set_log_level(qel);
    if (tolerance_defined) {
        qel->events_epsilon = qel->options.events_tol_factor * relative_tolerance;
        qel->newton_tolerance = qel->options.nle_solver_tol_factor * relative_tolerance;
    } else {
        qel->events_epsilon = qel->options.events_default_tol;
        qel->newton_tolerance = qel->options.nle_solver_default_tol;
    }
    qel->options.block_solver_options.res_tol = qel->newton_tolerance;
    qel->options.block_solver_options.events_epsilon = qel->events_epsilon;
    qel->time_events_epsilon = qel->options.time_events_default_tol;
    qel->options.block_solver_options.time_events_epsilon = qel->options.time_events_default_tol;
    model_propagate_fmi_parameters(qel, relative_tolerance, start_time, stop_time, step);
}
