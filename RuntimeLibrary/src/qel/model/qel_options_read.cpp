/* Reading the option parameters of the model into the option records, the
 * log window and the experiment set-up. */
#include <float.h>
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

/* The values an option takes. The modes that map every other value onto
 * one of theirs take any integer; everything else has a range in which
 * the option has a meaning, refused outside it rather than failing later
 * (a relative tolerance of 0 or 1e300 at the first step, a time-event
 * tolerance of infinity in the time-event phase). */
enum range_kind {
    ANY,          /* every integer (modes with a conversion), every number */
    NOT_NAN,      /* a number, infinities included */
    CLOSED,       /* lo <= v <= hi */
    ABOVE_LO,     /* lo < v <= hi */
    BELOW_HI,     /* lo <= v < hi */
    OPEN,         /* lo < v < hi */
    BITS,         /* a combination of the bits of hi */
    MINUS_ONE_OR_ABOVE_LO /* -1, or lo < v <= hi */
};

struct option_range {
    range_kind kind;
    double lo, hi;
    const char* text; /* for the message */
};

constexpr double kLargest = DBL_MAX;
/* The bits of the block solvers' experimental mode. */
constexpr double kExperimentalBits = 1 + 2 + 4 + 8 + 16 + 32 + 64 + 2048 + 4096;

const option_range kBoolean = {CLOSED, 0, 1, "false or true"};
const option_range kAnyMode = {ANY, 0, 0, "any integer"};
const option_range kRelativeTolerance = {OPEN, 0, 1, "(0, 1)"};
const option_range kPositive = {ABOVE_LO, 0, kLargest, "a positive finite number"};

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
    option_range range;
};

#define BSO(member) offsetof(qel_options_t, block_solver_options.member)
#define OPT(member) offsetof(qel_options_t, member)
#define LOG(member) offsetof(qel_log_options_t, member)

const option_row option_rows[] = {
    {"_block_jacobian_check", TRUNCATE, BSO(block_jacobian_check), false, false,
     kBoolean},
    {"_block_jacobian_check_tol", AS_IS, BSO(block_jacobian_check_tol), false, true,
     kPositive},
    {"_block_solver_experimental_mode", TRUNCATE, BSO(experimental_mode), false, false,
     {BITS, 0, kExperimentalBits, "0 or a sum of 1, 2, 4, 8, 16, 32, 64, 2048, 4096"}},
    {"_block_solver_profiling", TRUNCATE, BSO(block_profiling), false, false,
     kBoolean},
    {"_cs_experimental_mode", TRUNCATE, OPT(cs_experimental_mode), false, false,
     {CLOSED, 0, 1, "0 or 1"}},
    {"_cs_profiling", TRUNCATE, OPT(cs_profiling), false, false,
     kBoolean},
    {"_cs_rel_tol", AS_IS, OPT(cs_rel_tol), false, true,
     kRelativeTolerance},
    {"_cs_solver", TRUNCATE, OPT(cs_solver), false, false,
     {CLOSED, 0, 3, "0 to 3"}},
    {"_cs_step_size", AS_IS, OPT(cs_step_size), false, true,
     kPositive},
    {"_enforce_bounds", TRUNCATE, BSO(enforce_bounds_flag), false, false,
     kBoolean},
    {"_events_default_tol", AS_IS, OPT(events_default_tol), false, true,
     {BELOW_HI, 0, 1, "[0, 1)"}},
    {"_events_tol_factor", AS_IS, OPT(events_tol_factor), false, true,
     {CLOSED, 0, 1, "[0, 1]"}},
    {"_iteration_variable_scaling", KEEP_0_2_ELSE_1, BSO(iteration_variable_scaling_mode), false, false,
     kAnyMode},
    {"_log_level", TRUNCATE, LOG(user_log_level), true, false,
     {CLOSED, 0, 6, "0 to 6"}},
    {"_log_start_time", AS_IS, LOG(log_start_time), true, true,
     {NOT_NAN, 0, 0, "a number"}},
    {"_log_stop_time", AS_IS, LOG(log_stop_time), true, true,
     {NOT_NAN, 0, 0, "a number"}},
    {"_mathematical_domain_warnings_limit", TRUNCATE, OPT(mathematical_domain_warnings_limit), false, false,
     kAnyMode},
    {"_nle_active_bounds_mode", KEEP_1_ELSE_0, BSO(active_bounds_mode), false, false,
     kAnyMode},
    {"_nle_brent_ignore_error", TRUNCATE, BSO(brent_ignore_error_flag), false, false,
     kBoolean},
    {"_nle_jacobian_calculation_mode", KEEP_0_TO_9, BSO(jacobian_calculation_mode), false, false,
     kAnyMode},
    {"_nle_jacobian_finite_difference_delta", AS_IS, BSO(jacobian_finite_difference_delta), false, true,
     kRelativeTolerance},
    {"_nle_jacobian_update_mode", KEEP_0_1_ELSE_2, BSO(jacobian_update_mode), false, false,
     kAnyMode},
    {"_nle_solver_check_jac_cond", TRUNCATE, BSO(check_jac_cond_flag), false, false,
     kBoolean},
    {"_nle_solver_default_tol", AS_IS, OPT(nle_solver_default_tol), false, true,
     kRelativeTolerance},
    {"_nle_solver_exit_criterion", KEEP_0_1_2_ELSE_3, BSO(solver_exit_criterion_mode), false, false,
     kAnyMode},
    {"_nle_solver_max_iter", TRUNCATE, BSO(max_iter), false, false,
     {CLOSED, 1, INT_MAX, "1 to 2147483647"}},
    {"_nle_solver_max_iter_no_jacobian", TRUNCATE, BSO(max_iter_no_jacobian), false, false,
     {CLOSED, 0, INT_MAX, "0 to 2147483647"}},
    {"_nle_solver_max_residual_scaling_factor", AS_IS, BSO(max_residual_scaling_factor), false, true,
     {CLOSED, 1, kLargest, "a finite number of at least 1"}},
    {"_nle_solver_min_residual_scaling_factor", AS_IS, BSO(min_residual_scaling_factor), false, true,
     {ABOVE_LO, 0, 1, "(0, 1]"}},
    {"_nle_solver_min_tol", AS_IS, BSO(min_tol), false, true,
     {BELOW_HI, 0, 1, "[0, 1)"}},
    {"_nle_solver_regularization_tolerance", AS_IS, BSO(regularization_tolerance), false, true,
     {MINUS_ONE_OR_ABOVE_LO, 0, kLargest, "-1 or a positive finite number"}},
    {"_nle_solver_step_limit_factor", AS_IS, BSO(step_limit_factor), false, true,
     kPositive},
    {"_nle_solver_tol_factor", AS_IS, OPT(nle_solver_tol_factor), false, true,
     {ABOVE_LO, 0, 1, "(0, 1]"}},
    {"_nle_solver_use_last_integrator_step", TRUNCATE, BSO(start_from_last_integrator_step), false, false,
     kBoolean},
    {"_nle_solver_use_nominals_as_fallback", TRUNCATE, BSO(use_nominals_as_fallback_in_init), false, false,
     kBoolean},
    {"_rescale_after_singular_jac", TRUNCATE, BSO(rescale_after_singular_jac_flag), false, false,
     kBoolean},
    {"_rescale_each_step", TRUNCATE, BSO(rescale_each_step_flag), false, false,
     kBoolean},
    {"_residual_equation_scaling", KEEP_0_TO_5_ELSE_1, BSO(residual_equation_scaling_mode), false, false,
     kAnyMode},
    {"_runtime_log_to_file", TRUNCATE, LOG(copy_log_to_file_flag), true, false,
     kBoolean},
    {"_time_events_default_tol", AS_IS, OPT(time_events_default_tol), false, true,
     kRelativeTolerance},
    {"_use_Brent_in_1d", TRUNCATE, BSO(use_Brent_in_1d_flag), false, false,
     kBoolean},
    {"_use_jacobian_equilibration", TRUNCATE, BSO(use_jacobian_equilibration_flag), false, false,
     kBoolean},
    {"_use_newton_for_brent", TRUNCATE, BSO(use_newton_for_brent), false, false,
     kBoolean},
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

constexpr size_t kOptions = sizeof option_rows / sizeof option_rows[0];

bool within(const option_range& r, double v) {
    switch (r.kind) {
        case ANY: return true;
        case NOT_NAN: return !isnan(v);
        case CLOSED: return v >= r.lo && v <= r.hi;
        case ABOVE_LO: return v > r.lo && v <= r.hi;
        case BELOW_HI: return v >= r.lo && v < r.hi;
        case OPEN: return v > r.lo && v < r.hi;
        case BITS: return v >= 0 && v <= r.hi && ((unsigned)v & ~(unsigned)r.hi) == 0;
        case MINUS_ONE_OR_ABOVE_LO: return v == -1 || (v > r.lo && v <= r.hi);
    }
    return false;
}

/* The type of an option's variable, as the model's option table gives it. */
int option_type(const option_row& row) {
    for (int i = 0; i < fmi_runtime_options_map_length; ++i) {
        if (strcmp(fmi_runtime_options_map_names[i], row.name) == 0) {
            return qel_get_type_from_value_ref((qel_value_reference)fmi_runtime_options_map_vrefs[i]);
        }
    }
    return -1;
}

/* The variable-vector index of each option of the table (0 when the model
 * has none); the model's option table is fixed, so they are found once. */
const int* option_indices() {
    static const struct table {
        int index[kOptions];
        table() {
            for (size_t k = 0; k < kOptions; ++k) index[k] = get_option_index(option_rows[k].name);
        }
    } indices;
    return indices.index;
}

/* The option a value reference names, or null. A reference of another
 * type to an option's index names no option: the setter refuses it as a
 * reference that does not fit its call. */
const option_row* option_at(qel_value_reference vr) {
    const int index = qel_get_index_from_value_ref(vr);
    const int* indices = option_indices();
    for (size_t k = 0; k < kOptions; ++k) {
        if (index != 0 && indices[k] == index) {
            return option_type(option_rows[k]) == qel_get_type_from_value_ref(vr) ? &option_rows[k]
                                                                                   : nullptr;
        }
    }
    return nullptr;
}

/* The value an option's target receives from the parameter value v. */
double effective(const option_row& row, double v) {
    return row.is_double ? v : (double)truncate_to_int(v);
}

int refuse(qel_log_t* log, const option_row& row, double v) {
    qel_log_node(log, logError, "InvalidRuntimeOption",
                 "The runtime option <option: %s> takes <range: %s>; <value: %g> is refused.",
                 row.name, row.range.text, v);
    return -1;
}

}  // namespace

int qel_check_runtime_options(qel_t* qel, const double* z) {
    const int* indices = option_indices();
    for (size_t k = 0; k < kOptions; ++k) {
        const int index = indices[k];
        if (index == 0 || index >= qel->n_z) continue;
        const double v = effective(option_rows[k], z[index]);
        if (!within(option_rows[k].range, v)) return refuse(qel->log, option_rows[k], v);
    }
    return 0;
}

int qel_check_runtime_option_reals(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                                   const double value[]) {
    for (size_t i = 0; vr != NULL && value != NULL && i < nvr; ++i) {
        const option_row* row = option_at(vr[i]);
        if (row == nullptr) continue;
        const double v = effective(*row, qel_value_ref_is_negated(vr[i]) ? -value[i] : value[i]);
        if (!within(row->range, v)) return refuse(qel->log, *row, v);
    }
    return 0;
}

int qel_check_runtime_option_integers(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                                      const int value[]) {
    for (size_t i = 0; vr != NULL && value != NULL && i < nvr; ++i) {
        const option_row* row = option_at(vr[i]);
        if (row == nullptr) continue;
        /* INT_MIN has no negation; it stays as it is, as the setter keeps it. */
        const int stored =
            qel_value_ref_is_negated(vr[i]) && value[i] != INT_MIN ? -value[i] : value[i];
        if (!within(row->range, (double)stored)) return refuse(qel->log, *row, (double)stored);
    }
    return 0;
}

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
