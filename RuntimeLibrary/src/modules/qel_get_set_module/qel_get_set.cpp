#include "qel_get_set.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "qel_model_evaluation.h"
#include "qel_model_variables.h"

int qel_get_set_module_init(qel_t* qel) {
    qel->modules.mod_get_set = (qel_get_set_module_t*)calloc(1, sizeof(qel_get_set_module_t));
    return qel->modules.mod_get_set != NULL ? 0 : -1;
}

void qel_get_set_module_destroy(qel_t* qel) {
    free(qel->modules.mod_get_set);
    qel->modules.mod_get_set = NULL;
}

namespace {

/* The messages of one variable type. */
struct type_texts {
    const char* terminated;
    const char* constant;
    const char* structural;
    const char* final_;
    const char* evaluated;
    const char* dependent;
    const char* output;
    const char* local;
    const char* calculated;
    const char* parameter_after_initialization;
    const char* after_initialization;
    const char* name;
};

const type_texts real_texts = {
    "Cannot set Real variables when the model is terminated",
    "Cannot set Real constant <variable: #r%d#>",
    "Cannot set Real structural parameter <variable: #r%d#>",
    "Cannot set Real final parameter <variable: #r%d#>",
    "Cannot set Real evaluated parameter <variable: #r%d#>",
    "Cannot set Real dependent parameter <variable: #r%d#>",
    "Cannot set Real output <variable: #r%d#>: outputs are computed by the model",
    "Cannot set Real local variable <variable: #r%d#>: it is computed by the model",
    "Cannot set Real calculated parameter <variable: #r%d#>: it is computed from other "
    "parameters",
    "Cannot set Real parameter <variable: #r%d#> after initialization: its dependent "
    "parameters are not evaluated again; set it before fmi2EnterInitializationMode",
    "Cannot set Real variable <variable: #r%d#> after initialization: only inputs can be set "
    "then",
    "Real"};

const type_texts integer_texts = {
    "Cannot set Integer variables when the model is terminated",
    "Cannot set Integer constant <variable: #i%d#>",
    "Cannot set Integer structural parameter <variable: #i%d#>",
    "Cannot set Integer final parameter <variable: #i%d#>",
    "Cannot set Integer evaluated parameter <variable: #i%d#>",
    "Cannot set Integer dependent parameter <variable: #i%d#>",
    "Cannot set Integer output <variable: #i%d#>: outputs are computed by the model",
    "Cannot set Integer local variable <variable: #i%d#>: it is computed by the model",
    "Cannot set Integer calculated parameter <variable: #i%d#>: it is computed from other "
    "parameters",
    "Cannot set Integer parameter <variable: #i%d#> after initialization: its dependent "
    "parameters are not evaluated again; set it before fmi2EnterInitializationMode",
    "Cannot set Integer variable <variable: #i%d#> after initialization: only inputs can be set "
    "then",
    "Integer"};

const type_texts boolean_texts = {
    "Cannot set Boolean variables when the model is terminated",
    "Cannot set Boolean constant <variable: #b%d#>",
    "Cannot set Boolean structural parameter <variable: #b%d#>",
    "Cannot set Boolean final parameter <variable: #b%d#>",
    "Cannot set Boolean evaluated parameter <variable: #b%d#>",
    "Cannot set Boolean dependent parameter <variable: #b%d#>",
    "Cannot set Boolean output <variable: #b%d#>: outputs are computed by the model",
    "Cannot set Boolean local variable <variable: #b%d#>: it is computed by the model",
    "Cannot set Boolean calculated parameter <variable: #b%d#>: it is computed from other "
    "parameters",
    "Cannot set Boolean parameter <variable: #b%d#> after initialization: its dependent "
    "parameters are not evaluated again; set it before fmi2EnterInitializationMode",
    "Cannot set Boolean variable <variable: #b%d#> after initialization: only inputs can be set "
    "then",
    "Boolean"};

const type_texts string_texts = {
    "Cannot set String variables when the model is terminated",
    "Cannot set String constant <variable: #r%d#>",
    "Cannot set String structural parameter <variable: #r%d#>",
    "Cannot set String final parameter <variable: #r%d#>",
    "Cannot set String evaluated parameter <variable: #r%d#>",
    "Cannot set String dependent parameter <variable: #r%d#>",
    "Cannot set String output <variable: #r%d#>: outputs are computed by the model",
    "Cannot set String local variable <variable: #r%d#>: it is computed by the model",
    "Cannot set String calculated parameter <variable: #r%d#>: it is computed from other "
    "parameters",
    "Cannot set String parameter <variable: #r%d#> after initialization: its dependent "
    "parameters are not evaluated again; set it before fmi2EnterInitializationMode",
    "Cannot set String variable <variable: #r%d#> after initialization: only inputs can be set "
    "then",
    "String"};

/* Write-protected ranges of one type, in the order they are checked. */
struct protected_ranges {
    size_t constant[2], structural[2], final_[2], evaluated[2], dependent[2];
};

protected_ranges vector_ranges(qel_t* q, qel_type_t type) {
    switch (type) {
        case QEL_INTEGER:
            return {{(size_t)q->offs_integer_ci, (size_t)q->offs_integer_pi},
                    {(size_t)q->offs_integer_pi_s, (size_t)q->offs_integer_pi_f},
                    {(size_t)q->offs_integer_pi_f, (size_t)q->offs_integer_pi_e},
                    {(size_t)q->offs_integer_pi_e, (size_t)q->offs_integer_pd},
                    {(size_t)q->offs_integer_pd, (size_t)q->offs_boolean_ci}};
        case QEL_BOOLEAN:
            return {{(size_t)q->offs_boolean_ci, (size_t)q->offs_boolean_pi},
                    {(size_t)q->offs_boolean_pi_s, (size_t)q->offs_boolean_pi_f},
                    {(size_t)q->offs_boolean_pi_f, (size_t)q->offs_boolean_pi_e},
                    {(size_t)q->offs_boolean_pi_e, (size_t)q->offs_boolean_pd},
                    {(size_t)q->offs_boolean_pd, (size_t)q->offs_real_dx}};
        case QEL_STRING: {
            const qel_z_strings_t& s = q->z_t.strings;
            return {{s.offs.ci, s.offs.ci + s.nums.ci + s.nums.cd},
                    {s.offs.ps, s.offs.ps + s.nums.ps},
                    {s.offs.pf, s.offs.pf + s.nums.pf},
                    {s.offs.pe, s.offs.pe + s.nums.pe},
                    {s.offs.pd, s.offs.pd + s.nums.pd}};
        }
        default:
            return {{(size_t)q->offs_real_ci, (size_t)q->offs_real_pi},
                    {(size_t)q->offs_real_pi_s, (size_t)q->offs_real_pi_f},
                    {(size_t)q->offs_real_pi_f, (size_t)q->offs_real_pi_e},
                    {(size_t)q->offs_real_pi_e, (size_t)q->offs_real_pd},
                    {(size_t)q->offs_real_pd, (size_t)q->offs_integer_ci}};
    }
}

/* The row of the model's table of published variables for a reference,
 * whatever its negation bit, or null for a variable the model does not
 * publish. */
const qel_model_variable_t* published(qel_value_reference vr) {
    const int index = qel_get_index_from_value_ref(vr);
    const int type = qel_get_type_from_value_ref(vr);
    for (int k = 0; k < model_variables_length; ++k) {
        const qel_model_variable_t& v = model_variables[k];
        if (qel_get_type_from_value_ref(v.vr) == type && qel_get_index_from_value_ref(v.vr) == index) {
            return &v;
        }
    }
    return nullptr;
}

bool in_range(int index, int begin, int end) { return begin <= index && index < end; }

/* Inputs by the layout of the variable vector. */
bool is_input(qel_t* q, int index, qel_type_t type) {
    switch (type) {
        case QEL_REAL: return in_range(index, q->offs_real_u, q->offs_real_w);
        case QEL_INTEGER: return in_range(index, q->offs_integer_u, q->offs_boolean_d);
        case QEL_BOOLEAN: return in_range(index, q->offs_boolean_u, q->offs_sw);
        case QEL_STRING: return false;
    }
    return false;
}

/* Parameters by the layout: every parameter category of the type (the
 * protected ones are refused before this is asked). */
bool is_parameter(qel_t* q, int index, qel_type_t type) {
    switch (type) {
        case QEL_REAL: return in_range(index, q->offs_real_pi, q->offs_integer_ci);
        case QEL_INTEGER: return in_range(index, q->offs_integer_pi, q->offs_boolean_ci);
        case QEL_BOOLEAN: return in_range(index, q->offs_boolean_pi, q->offs_real_dx);
        case QEL_STRING: {
            const qel_z_strings_t& s = q->z_t.strings;
            return (size_t)index >= s.offs.pi && (size_t)index < s.offs.w;
        }
    }
    return false;
}

/* What the importer may set and when, as FMI 2.0 allows it for the
 * variables the model description publishes: outputs, locals (states
 * among them: the unit calculates their start) and calculated parameters
 * never; parameters, published or not, until the unit computes its
 * initial state on entering initialization mode, since the dependent
 * parameters are not evaluated again after that; from then on only inputs
 * and tunable parameters. A reference is judged whatever its negation
 * bit. */
int refuse_by_causality(qel_t* qel, const qel_value_reference vr[], size_t nvr, qel_type_t type,
                        const type_texts& texts) {
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        const qel_model_variable_t* row = published(vr[i]);
        const char* refusal = nullptr;
        if (row != nullptr && row->causality == QEL_CAUSALITY_OUTPUT) {
            refusal = texts.output;
        } else if (row != nullptr && row->causality == QEL_CAUSALITY_LOCAL) {
            refusal = texts.local;
        } else if (row != nullptr && row->causality == QEL_CAUSALITY_CALCULATED_PARAMETER) {
            refusal = texts.calculated;
        } else if (qel->is_initialized && !is_input(qel, index, type) &&
                   !(row != nullptr && row->causality == QEL_CAUSALITY_PARAMETER &&
                     row->variability == QEL_VARIABILITY_TUNABLE)) {
            refusal = is_parameter(qel, index, type) ? texts.parameter_after_initialization
                                                     : texts.after_initialization;
        }
        if (refusal != nullptr) {
            qel_log_node(qel->log, logError, "CannotSetVariable", refusal, (int)vr[i]);
            return -1;
        }
    }
    return 0;
}

/* The string setter's own refusal of a reference of another type. */
int refuse_non_strings(qel_t* qel, const qel_value_reference vr[], size_t nvr) {
    for (size_t i = 0; i < nvr; ++i) {
        if (qel_get_type_from_value_ref(vr[i]) != QEL_STRING) {
            qel_log_node(qel->log, logError, "SetValueFailed",
                         "Error setting string, value reference points to non-string.");
            return -1;
        }
    }
    return 0;
}

/* The refusals every setter runs before it writes anything. */
int check_settable(qel_t* qel, const qel_value_reference vr[], size_t nvr, qel_type_t type,
                   const type_texts& texts) {
    if (qel->user_terminate == 1) {
        qel_log_node(qel->log, logError, "CannotSetVariable", texts.terminated);
        return -1;
    }
    if (nvr > 0 && vr == NULL) {
        qel_log_node(qel->log, logError, "CannotSetVariable",
                     "Argument vr must not be null when setting <count:%d> <type:%s> values", (int)nvr,
                     texts.name);
        return -1;
    }
    /* A reference that does not fit the call is refused as such, before
     * the rules of what it would name. */
    if ((type == QEL_STRING && refuse_non_strings(qel, vr, nvr) != 0) ||
        qel_check_value_references(qel, vr, nvr, type) != 0) {
        return -1;
    }
    const protected_ranges r = vector_ranges(qel, type);
    if (qel_cannot_set(qel, vr, nvr, r.constant[0], r.constant[1], texts.constant) ||
        qel_cannot_set(qel, vr, nvr, r.structural[0], r.structural[1], texts.structural) ||
        qel_cannot_set(qel, vr, nvr, r.final_[0], r.final_[1], texts.final_) ||
        qel_cannot_set(qel, vr, nvr, r.evaluated[0], r.evaluated[1], texts.evaluated) ||
        qel_cannot_set(qel, vr, nvr, r.dependent[0], r.dependent[1], texts.dependent) ||
        refuse_by_causality(qel, vr, nvr, type, texts) != 0) {
        return -1;
    }
    return 0;
}

const type_texts& texts_of(qel_type_t type) {
    switch (type) {
        case QEL_INTEGER: return integer_texts;
        case QEL_BOOLEAN: return boolean_texts;
        case QEL_STRING: return string_texts;
        default: return real_texts;
    }
}

/* Whether a vector index belongs to one of the categories of its type:
 * constants and parameters of the type, and its time-varying variables. */
bool index_in_categories(qel_t* q, int index, qel_type_t type) {
    switch (type) {
        case QEL_REAL:
            return in_range(index, q->offs_real_ci, q->offs_integer_ci) ||
                   in_range(index, q->offs_real_dx, q->offs_integer_d);
        case QEL_INTEGER:
            return in_range(index, q->offs_integer_ci, q->offs_boolean_ci) ||
                   in_range(index, q->offs_integer_d, q->offs_boolean_d);
        case QEL_BOOLEAN:
            return in_range(index, q->offs_boolean_ci, q->offs_real_dx) ||
                   in_range(index, q->offs_boolean_d, q->offs_sw);
        case QEL_STRING:
            return index >= 0 && (size_t)index < q->z_t.strings.n;
    }
    return false;
}

/* Converts a stored integer or boolean to int; the vector may hold any
 * double, so values an int cannot hold saturate and NaN reads as 0. */
int to_int(double v) {
    if (isnan(v)) return 0;
    if (v >= (double)INT_MAX) return INT_MAX;
    if (v <= (double)INT_MIN) return INT_MIN;
    return (int)v;
}

}  // namespace

int qel_check_settable(qel_t* qel, const qel_value_reference vr[], size_t nvr, qel_type_t type) {
    return check_settable(qel, vr, nvr, type, texts_of(type));
}

int qel_check_value_references(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                               qel_type_t type) {
    static const char* const type_names[] = {"Real", "Integer", "Boolean", "String"};
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        if (qel_get_type_from_value_ref(vr[i]) != (int)type ||
            !index_in_categories(qel, index, type)) {
            qel_log_node(qel->log, logError, "InvalidValueReference",
                         type == QEL_INTEGER
                             ? "The value reference <vr:%u> does not refer to an <type:%s> "
                               "variable of the model"
                             : "The value reference <vr:%u> does not refer to a <type:%s> "
                               "variable of the model",
                         (int)vr[i], type_names[type]);
            return -1;
        }
    }
    return 0;
}

int qel_cannot_set(qel_t* qel, const qel_value_reference vr[], size_t nvr, size_t start,
                   size_t end, const char* fmt) {
    for (size_t i = 0; i < nvr; ++i) {
        const size_t index = (size_t)qel_get_index_from_value_ref(vr[i]);
        if (start <= index && index < end) {
            qel_log_node(qel->log, logError, "CannotSetVariable", fmt, (int)vr[i]);
            return -1;
        }
    }
    return 0;
}

void qel_set_recompute(qel_t* qel, int index, int offset, int* needRecomputeVars,
                       int* needParameterUpdate) {
    (void)qel;
    *needRecomputeVars = 1;
    if (index < offset) {
        *needParameterUpdate = 1;
    }
}

int qel_set_update(qel_t* qel, int needParameterUpdate, int needRecomputeVars) {
    if (needParameterUpdate) {
        qel_init_eval_dependent_set_dirty(qel);
    }
    if (needRecomputeVars) {
        qel->recomputeVariables = 1;
    }
    return 0;
}

/* ---- Setting ------------------------------------------------------------ */

namespace {

/* Stores each value that differs from the stored one; a comparison with
 * NaN counts as different. */
template <typename T>
int store_values(qel_t* qel, const qel_value_reference vr[], size_t nvr, const T value[]) {
    double* z = *qel->z;
    int need_recompute = 0;
    int need_parameter_update = 0;
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        const double v = (double)value[i];
        if (!(z[index] == v)) {
            z[index] = v;
            qel_set_recompute(qel, index, qel->offs_real_dx, &need_recompute,
                              &need_parameter_update);
        }
    }
    return qel_set_update(qel, need_parameter_update, need_recompute);
}

bool values_missing(qel_t* qel, size_t nvr, const void* value, const char* what) {
    if (nvr > 0 && value == NULL) {
        qel_log_node(qel->log, logError, "InvalidArgument",
                     "Argument value must not be null when accessing <count:%d> <type:%s> values",
                     (int)nvr, what);
        return true;
    }
    return false;
}

}  // namespace

int qel_set_real_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr, const double value[]) {
    return store_values(qel, vr, nvr, value);
}

int qel_set_integer_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr, const int value[]) {
    return store_values(qel, vr, nvr, value);
}

int qel_set_boolean_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                         const qel_boolean value[]) {
    return store_values(qel, vr, nvr, value);
}

/* Real inputs feed the equations directly, where a NaN slips through
 * comparisons unnoticed (a NaN steering command would be clamped to full
 * lock): a value that is not a finite number is refused with an error, and
 * nothing of the call is stored. */
static int check_finite_inputs(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                               const double value[]) {
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        if (in_range(index, qel->offs_real_u, qel->offs_real_w) && !isfinite(value[i])) {
            qel_log_node(qel->log, logError, "InvalidInputValue",
                         "Real input <variable: #r%d#> must be a finite number; <value:%g> is "
                         "refused and nothing of the call is stored",
                         (int)vr[i], value[i]);
            return -1;
        }
    }
    return 0;
}

int qel_set_real(qel_t* qel, const qel_value_reference vr[], size_t nvr, const double value[]) {
    if (check_settable(qel, vr, nvr, QEL_REAL, real_texts) != 0 ||
        values_missing(qel, nvr, value, "Real") || check_finite_inputs(qel, vr, nvr, value) != 0) {
        return -1;
    }
    double* copy = qel_get_real_work_array(qel->real_work, (int)nvr);
    if (copy == NULL && nvr > 0) {
        return -1;
    }
    for (size_t i = 0; i < nvr; ++i) {
        /* A negated alias stores the value with its sign bit flipped. */
        copy[i] = qel_value_ref_is_negated(vr[i]) ? -value[i] : value[i];
    }
    return qel_set_real_impl(qel, vr, nvr, copy);
}

int qel_set_integer(qel_t* qel, const qel_value_reference vr[], size_t nvr, const int value[]) {
    if (check_settable(qel, vr, nvr, QEL_INTEGER, integer_texts) != 0 ||
        values_missing(qel, nvr, value, "Integer")) {
        return -1;
    }
    int* copy = qel_get_int_work_array(qel->int_work, (int)nvr);
    if (copy == NULL && nvr > 0) {
        return -1;
    }
    for (size_t i = 0; i < nvr; ++i) {
        /* INT_MIN has no negation; it stays as it is. */
        copy[i] = (qel_value_ref_is_negated(vr[i]) && value[i] != INT_MIN) ? -value[i] : value[i];
    }
    return qel_set_integer_impl(qel, vr, nvr, copy);
}

int qel_set_boolean(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                    const qel_boolean value[]) {
    if (check_settable(qel, vr, nvr, QEL_BOOLEAN, boolean_texts) != 0 ||
        values_missing(qel, nvr, value, "Boolean")) {
        return -1;
    }
    return qel_set_boolean_impl(qel, vr, nvr, value);
}

int qel_set_string_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                        const char* value[]) {
    if (refuse_non_strings(qel, vr, nvr) != 0 ||
        qel_check_value_references(qel, vr, nvr, QEL_STRING) != 0) {
        return -1;
    }
    for (size_t i = 0; i < nvr; ++i) {
        if (value[i] == NULL) {
            qel_log_node(qel->log, logError, "SetValueFailed",
                         "Error setting string <variable: #s%d#>: the value is null", (int)vr[i]);
            return -1;
        }
    }
    qel_string_t* strings = qel->z_t.strings.values;
    int need_recompute = 0;
    int need_parameter_update = 0;
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        if (strcmp(strings[index], value[i]) != 0) {
            free(strings[index]);
            qel_set_str(&strings[index], value[i], NULL);
            qel_set_recompute(qel, index, (int)qel->z_t.strings.offs.w, &need_recompute,
                              &need_parameter_update);
        }
    }
    return qel_set_update(qel, need_parameter_update, need_recompute);
}

int qel_set_string(qel_t* qel, const qel_value_reference vr[], size_t nvr, const char* value[]) {
    if (check_settable(qel, vr, nvr, QEL_STRING, string_texts) != 0 ||
        values_missing(qel, nvr, value, "String")) {
        return -1;
    }
    return qel_set_string_impl(qel, vr, nvr, value);
}

/* ---- Reading ------------------------------------------------------------ */

int qel_get_update(qel_t* qel, const qel_value_reference vr[], size_t nvr, size_t offset) {
    if (qel_init_eval_dependent(qel) != 0) {
        return -1;
    }
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        if ((size_t)index < offset || qel_is_real_input(qel, index) ||
            qel_is_integer_input(qel, index) || qel_is_boolean_input(qel, index)) {
            continue;
        }
        if (qel->recomputeVariables == 1 && qel->is_initialized && qel->user_terminate == 0) {
            if (qel_ode_derivatives(qel) != 0) {
                qel_log_node(qel->log, logError, "ModelEquationsEvaluationFailed",
                             "Error evaluating model equations.");
                qel_reset_internal_variables(qel);
                return -1;
            }
            qel->recomputeVariables = 0;
        }
        return 0;
    }
    return 0;
}

int qel_get_real_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr, double value[]) {
    const double* z = *qel->z;
    for (size_t i = 0; i < nvr; ++i) {
        value[i] = z[qel_get_index_from_value_ref(vr[i])];
    }
    return 0;
}

int qel_get_integer_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr, int value[]) {
    const double* z = *qel->z;
    for (size_t i = 0; i < nvr; ++i) {
        value[i] = to_int(z[qel_get_index_from_value_ref(vr[i])]);
    }
    return 0;
}

int qel_get_boolean_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                         qel_boolean value[]) {
    const double* z = *qel->z;
    for (size_t i = 0; i < nvr; ++i) {
        value[i] = (qel_boolean)to_int(z[qel_get_index_from_value_ref(vr[i])]);
    }
    return 0;
}

int qel_get_string_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                        const char* value[]) {
    for (size_t i = 0; i < nvr; ++i) {
        value[i] = qel->z_t.strings.values[qel_get_index_from_value_ref(vr[i])];
    }
    return 0;
}

namespace {

bool readable(qel_t* qel, const qel_value_reference vr[], size_t nvr, const void* value,
              qel_type_t type) {
    static const char* const names[] = {"Real", "Integer", "Boolean", "String"};
    if (nvr > 0 && vr == NULL) {
        qel_log_node(qel->log, logError, "InvalidArgument",
                     "Argument vr must not be null when reading <count:%d> <type:%s> values", (int)nvr,
                     names[type]);
        return false;
    }
    return !values_missing(qel, nvr, value, names[type]) &&
           qel_check_value_references(qel, vr, nvr, type) == 0;
}

}  // namespace

int qel_get_real(qel_t* qel, const qel_value_reference vr[], size_t nvr, double value[]) {
    if (!readable(qel, vr, nvr, value, QEL_REAL)) {
        return -1;
    }
    int result = qel_get_update(qel, vr, nvr, (size_t)qel->offs_real_dx);
    qel_get_real_impl(qel, vr, nvr, value);
    for (size_t i = 0; i < nvr; ++i) {
        if (qel_value_ref_is_negated(vr[i])) {
            value[i] = -value[i];
        }
    }
    return result;
}

int qel_get_integer(qel_t* qel, const qel_value_reference vr[], size_t nvr, int value[]) {
    if (!readable(qel, vr, nvr, value, QEL_INTEGER)) {
        return -1;
    }
    int result = qel_get_update(qel, vr, nvr, (size_t)qel->offs_real_dx);
    qel_get_integer_impl(qel, vr, nvr, value);
    for (size_t i = 0; i < nvr; ++i) {
        if (qel_value_ref_is_negated(vr[i]) && value[i] != INT_MIN) {
            value[i] = -value[i];
        }
    }
    return result;
}

int qel_get_boolean(qel_t* qel, const qel_value_reference vr[], size_t nvr, qel_boolean value[]) {
    if (!readable(qel, vr, nvr, value, QEL_BOOLEAN)) {
        return -1;
    }
    int result = qel_get_update(qel, vr, nvr, (size_t)qel->offs_real_dx);
    qel_get_boolean_impl(qel, vr, nvr, value);
    return result;
}

int qel_get_string(qel_t* qel, const qel_value_reference vr[], size_t nvr, const char* value[]) {
    if (!readable(qel, vr, nvr, value, QEL_STRING)) {
        return -1;
    }
    int result = qel_get_update(qel, vr, nvr, qel->z_t.strings.offs.w);
    qel_get_string_impl(qel, vr, nvr, value);
    return result;
}

/* ---- Time and states ---------------------------------------------------- */

int qel_set_time_impl(qel_t* qel, double time) {
    double* t = qel_get_t(qel);
    if (*t == time) {
        return 0;
    }
    if (time < *t && qel->is_initialized) {
        qel_reset_internal_variables(qel);
    }
    *t = time;
    qel->recomputeVariables = 1;
    return 0;
}

int qel_set_time(qel_t* qel, double time) {
    if (qel->user_terminate == 1) {
        qel_log_node(qel->log, logError, "CannotSetVariable",
                     "Cannot set time when the model is terminated");
        return -1;
    }
    return qel_set_time_impl(qel, time);
}

int qel_set_continuous_states_impl(qel_t* qel, const double x[], size_t nx) {
    double* states = qel_get_real_x(qel);
    for (size_t i = 0; i < nx; ++i) {
        if (!(states[i] == x[i])) {
            states[i] = x[i];
            qel->recomputeVariables = 1;
        }
    }
    return 0;
}

int qel_set_continuous_states(qel_t* qel, const double x[], size_t nx) {
    if (qel->user_terminate == 1) {
        qel_log_node(qel->log, logError, "CannotSetVariable",
                     "Cannot set continuous states when the model is terminated");
        return -1;
    }
    if (nx > (size_t)qel->n_real_x || (nx > 0 && x == NULL)) {
        qel_log_node(qel->log, logError, "CannotSetVariable",
                     "Cannot set <count:%d> continuous states of a model with <states:%d>",
                     (int)nx, qel->n_real_x);
        return -1;
    }
    return qel_set_continuous_states_impl(qel, x, nx);
}
