/*
 * Gives checked access to the model's variables by value reference, and to its time and continuous
 * states. A set call runs its refusals first, then an _impl function stores the values that differ
 * and marks what has become stale instead of evaluating the model. A get call validates its
 * arguments, lets qel_get_update bring stale results up to date, and then copies the values out.
 * Reals, integers and booleans share one vector of doubles, *qel->z, divided by the offs_ fields;
 * strings have their own table in qel->z_t.strings with its own offsets.
 */
#include "qel_get_set.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "qel_model_evaluation.h"
#include "qel_model_variables.h"
#include "qel_options.h"

// The table starts zero-filled and belongs to qel until qel_get_set_module_destroy. When the
// allocation fails, mod_get_set is left null and the result is -1.
int qel_get_set_module_init(qel_t* qel) {
    qel->modules.mod_get_set = (qel_get_set_module_t*)calloc(1, sizeof(qel_get_set_module_t));
    return qel->modules.mod_get_set != NULL ? 0 : -1;
}

// free accepts null, so this also works after a failed init, and clearing the pointer makes a
// second call harmless.
void qel_get_set_module_destroy(qel_t* qel) {
    free(qel->modules.mod_get_set);
    qel->modules.mod_get_set = NULL;
}

namespace {

/* A refusal of one variable: the words before it and those after it.
 * Between them the message names the variable (see log_refusal). */
struct refusal_text {
    // Ends with a space where a name follows, because open_refusal joins the pieces without adding
    // any separator; the text after the variable likewise brings its own punctuation or is empty.
    const char* before;
    const char* after;
};

/* The messages of one variable type. */
struct type_texts {
    // A complete message without a variable, since a terminated model refuses the whole call
    // before any reference is looked at.
    const char* terminated;
    refusal_text constant;
    refusal_text structural;
    refusal_text final_;
    refusal_text evaluated;
    refusal_text dependent;
    refusal_text output;
    refusal_text local;
    refusal_text derivative;
    refusal_text calculated;
    refusal_text parameter_after_initialization;
    refusal_text after_initialization;
    const char* name;
};

// The initialisers are positional, so their order must stay that of the members of type_texts;
// swapping two of them compiles and reports the wrong reason. T has to be a string literal,
// because it is joined to its neighbours at compile time.
#define QEL_TYPE_TEXTS(T)                                                                      \
    {"Cannot set " T " variables when the model is terminated",                               \
     {"Cannot set " T " constant ", ""},                                                       \
     {"Cannot set " T " structural parameter ", ""},                                           \
     {"Cannot set " T " final parameter ", ""},                                                \
     {"Cannot set " T " evaluated parameter ", ""},                                            \
     {"Cannot set " T " dependent parameter ", ""},                                            \
     {"Cannot set " T " output ", ": outputs are computed by the model"},                      \
     {"Cannot set " T " local variable ", ": it is computed by the model"},                    \
     {"Cannot set " T " state derivative ", ": it is computed by the model"},                  \
     {"Cannot set " T " calculated parameter ", ": it is computed from other parameters"},     \
     {"Cannot set " T " parameter ",                                                           \
      " after initialization: its dependent parameters are not evaluated again; set it "       \
      "before fmi2EnterInitializationMode"},                                                   \
     {"Cannot set " T " variable ", " after initialization: only inputs can be set then"},     \
     T}

const type_texts real_texts = QEL_TYPE_TEXTS("Real");
const type_texts integer_texts = QEL_TYPE_TEXTS("Integer");
const type_texts boolean_texts = QEL_TYPE_TEXTS("Boolean");
const type_texts string_texts = QEL_TYPE_TEXTS("String");

#undef QEL_TYPE_TEXTS

/* Write-protected ranges of one type, in the order they are checked. */
struct protected_ranges {
    // Each pair is half open, the first index and the one past the last, so an empty category has
    // equal bounds and matches nothing.
    size_t constant[2], structural[2], final_[2], evaluated[2], dependent[2];
};

// Indices in none of the five ranges are left for refuse_by_causality to judge. With
// offs_integer_pi 10, pi_s 14, pi_f 16, pi_e 17, pd 18 and offs_boolean_ci 20, indices 14 and 15
// are structural, 16 is final, 17 evaluated, 18 and 19 dependent, while 10 to 13 are ordinary
// parameters and match no range.
protected_ranges vector_ranges(qel_t* q, qel_type_t type) {
    switch (type) {
        case QEL_INTEGER:
            // Each range ends where the next category begins, so this relies on the order of the
            // blocks in the vector; moving a block means changing the bounds here, in is_parameter
            // and in index_in_categories.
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
            // The string table records counts, so an end is an offset plus a count. The cd entries
            // are counted apart from the ci entries but directly follow them here, and both are
            // refused as constants.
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
    // A linear search over the whole table. The decoded type and index are compared instead of the
    // raw reference, which is how a negated alias finds the same row; if several rows share an
    // index, the first one in the table is returned.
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

// The end is excluded, so adjacent categories can use the same offset as end and beginning without
// overlapping.
bool in_range(int index, int begin, int end) { return begin <= index && index < end; }

/* The row of the model's table for the state whose derivative a real
 * reference names, whatever its negation bit, or null: the derivative of a
 * state at offs_real_x + k lies at offs_real_dx + k. */
const qel_model_variable_t* state_of_derivative(qel_t* q, qel_value_reference vr) {
    const int index = qel_get_index_from_value_ref(vr);
    // The type is tested as well as the index, since the result is looked up as a real state. A
    // model without states has n_real_x 0 and an empty range, so the answer is null.
    if (qel_get_type_from_value_ref(vr) != QEL_REAL ||
        !in_range(index, q->offs_real_dx, q->offs_real_dx + q->n_real_x)) {
        return nullptr;
    }
    // With offs_real_dx 100, offs_real_x 104 and four states, derivative index 102 is the third
    // derivative and gives state index 104 + 2 = 106.
    const int state = q->offs_real_x + (index - q->offs_real_dx);
    return published(qel_get_value_ref_from_index(state, QEL_REAL));
}

/* The name the model description gives exactly this reference: a row of
 * the model's table, a runtime option, or der(<state>) for the derivative
 * of a state of the table (see tools/describe_model). */
struct description_name {
    const char* name; /* null: the description does not list the reference */
    bool derivative;  /* the name is der(<name>) */
};

description_name name_in_description(qel_t* q, qel_value_reference vr) {
    // Compares the whole reference, negation bit included, unlike published(): a negated alias has
    // to be listed under its own reference to be named here.
    for (int k = 0; k < model_variables_length; ++k) {
        if (model_variables[k].vr == vr) {
            return {model_variables[k].name, false};
        }
    }
    for (int k = 0; k < fmi_runtime_options_map_length; ++k) {
        if ((qel_value_reference)fmi_runtime_options_map_vrefs[k] == vr) {
            return {fmi_runtime_options_map_names[k], false};
        }
    }
    // Derivatives have no name of their own in the table, so the state's name is returned with a
    // flag and the caller writes the der( ) around it. A negated reference gets no name, because
    // the description lists der(<state>) for the plain one.
    const qel_model_variable_t* state = state_of_derivative(q, vr);
    if (state != nullptr && !qel_value_ref_is_negated(vr)) {
        return {state->name, true};
    }
    return {nullptr, false};
}

/* Opens an error node of `node_type` that begins with the words `before`
 * and the refused variable: its name where the model description lists
 * it, and FMI's placeholder #<type><value reference>#, which an importer
 * that reads the description replaces by the name (beside the name, for
 * the importers that do not). The caller writes the rest and leaves the
 * node. The name goes out as plain text, escaped like any text of the
 * log. */
qel_log_node_t open_refusal(qel_t* qel, const char* node_type, const char* before,
                            qel_type_t type, qel_value_reference vr) {
    // Indexed by qel_type_t, so the entries have to keep the enum's order of Real, Integer,
    // Boolean, String.
    static const char* const placeholders[] = {"<variable: #r%d#>", "<variable: #i%d#>",
                                               "<variable: #b%d#>", "<variable: #s%d#>"};
    qel_log_t* log = qel->log;
    const qel_log_node_t node = qel_log_enter_(log, logError, node_type);
    qel_log_comment_(log, logError, before);
    // For a Real output listed as y with reference 7 the pieces are "Cannot set Real output ",
    // "y", " (", the placeholder with #r7#, ")" and then the caller's ": outputs are computed by
    // the model". An unlisted reference gets the placeholder alone, without brackets.
    const description_name listed = name_in_description(qel, vr);
    if (listed.name != nullptr) {
        if (listed.derivative) qel_log_comment_(log, logError, "der(");
        qel_log_comment_(log, logError, listed.name);
        qel_log_comment_(log, logError, listed.derivative ? ") (" : " (");
    }
    // Prints the reference as the importer passed it, not the decoded index, because the
    // placeholder is resolved by reference.
    qel_log_fmt_(log, node, logError, placeholders[type], (int)vr);
    if (listed.name != nullptr) {
        qel_log_comment_(log, logError, ")");
    }
    return node;
}

void log_refusal(qel_t* qel, const refusal_text& text, qel_type_t type, qel_value_reference vr) {
    // open_refusal leaves the node open, so the closing words must be written before qel_log_leave
    // ends it.
    const qel_log_node_t node = open_refusal(qel, "CannotSetVariable", text.before, type, vr);
    qel_log_comment_(qel->log, logError, text.after);
    qel_log_leave(qel->log, node);
}

/* Refuses the first reference whose index lies in [start, end). */
int refuse_in_range(qel_t* qel, const qel_value_reference vr[], size_t nvr, size_t start,
                    size_t end, qel_type_t type, const refusal_text& text) {
    // Stops at the first match, so a call logs one refusal however many of its references are
    // protected.
    for (size_t i = 0; i < nvr; ++i) {
        const size_t index = (size_t)qel_get_index_from_value_ref(vr[i]);
        if (start <= index && index < end) {
            log_refusal(qel, text, type, vr[i]);
            return -1;
        }
    }
    return 0;
}

/* Inputs by the layout of the variable vector. */
bool is_input(qel_t* q, int index, qel_type_t type) {
    // The end of each input block is the start of whatever follows it in the vector: offs_real_w
    // for reals, offs_boolean_d for integers, offs_sw for booleans.
    switch (type) {
        case QEL_REAL: return in_range(index, q->offs_real_u, q->offs_real_w);
        case QEL_INTEGER: return in_range(index, q->offs_integer_u, q->offs_boolean_d);
        case QEL_BOOLEAN: return in_range(index, q->offs_boolean_u, q->offs_sw);
        // There are no string inputs, so after initialization a string can be set only if the
        // table publishes it as a tunable parameter.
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
            // A string index counts within the string table and not within the vector, hence the
            // separate offsets; everything from pi up to w is a parameter.
            const qel_z_strings_t& s = q->z_t.strings;
            return (size_t)index >= s.offs.pi && (size_t)index < s.offs.w;
        }
    }
    return false;
}

/* What the importer may set and when, as FMI 2.0 allows it for the
 * variables the model description publishes: outputs, locals (states
 * among them: the unit calculates their start; and the derivatives of
 * the states, the description's locals der(<state>)) and calculated
 * parameters never; parameters, published or not, until the unit
 * computes its initial state on entering initialization mode, since the
 * dependent parameters are not evaluated again after that; from then on
 * only inputs and tunable parameters. A reference is judged whatever its
 * negation bit. */
int refuse_by_causality(qel_t* qel, const qel_value_reference vr[], size_t nvr, qel_type_t type,
                        const type_texts& texts) {
    // The first refused reference ends the check. Since nothing has been stored yet, a call that
    // mixes settable and refused references changes no variable.
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        // May be null: an unpublished variable is not refused by causality and is judged by its
        // place in the layout alone.
        const qel_model_variable_t* row = published(vr[i]);
        const refusal_text* refusal = nullptr;
        // The order picks the message. The tests for output, local, calculated parameter and
        // derivative apply before and after initialization; placed after the is_initialized test,
        // they would give way to its more general texts.
        if (row != nullptr && row->causality == QEL_CAUSALITY_OUTPUT) {
            refusal = &texts.output;
        } else if (row != nullptr && row->causality == QEL_CAUSALITY_LOCAL) {
            refusal = &texts.local;
        } else if (row != nullptr && row->causality == QEL_CAUSALITY_CALCULATED_PARAMETER) {
            refusal = &texts.calculated;
        } else if (state_of_derivative(qel, vr[i]) != nullptr) {
            refusal = &texts.derivative;
        } else if (qel->is_initialized && !is_input(qel, index, type) &&
                   !(row != nullptr && row->causality == QEL_CAUSALITY_PARAMETER &&
                     row->variability == QEL_VARIABILITY_TUNABLE)) {
            // Chooses between two reasons for the same refusal. After initialization a non-tunable
            // parameter is told to be set before fmi2EnterInitializationMode, while an unpublished
            // time-varying variable is told that only inputs can be set.
            refusal = is_parameter(qel, index, type) ? &texts.parameter_after_initialization
                                                     : &texts.after_initialization;
        }
        if (refusal != nullptr) {
            log_refusal(qel, *refusal, type, vr[i]);
            return -1;
        }
    }
    return 0;
}

/* The string setter's own refusal of a reference of another type. */
int refuse_non_strings(qel_t* qel, const qel_value_reference vr[], size_t nvr) {
    // Runs ahead of qel_check_value_references so that a wrong type gets this message; the later
    // check is then left with string indices outside the table.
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
    // Tested first, so a terminated model gives this reason whatever else is wrong with the
    // arguments, even when nvr is 0.
    if (qel->user_terminate == 1) {
        qel_log_node(qel->log, logError, "CannotSetVariable", texts.terminated);
        return -1;
    }
    // Has to precede the loops below, which read vr[i]. A null vr with nvr 0 is accepted, since
    // those loops then do nothing.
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
    // The ranges are checked one category at a time over the whole array, so the message follows
    // the category order and not the array order: for {output, constant} the constant is reported,
    // although it comes second.
    const protected_ranges r = vector_ranges(qel, type);
    if (refuse_in_range(qel, vr, nvr, r.constant[0], r.constant[1], type, texts.constant) ||
        refuse_in_range(qel, vr, nvr, r.structural[0], r.structural[1], type, texts.structural) ||
        refuse_in_range(qel, vr, nvr, r.final_[0], r.final_[1], type, texts.final_) ||
        refuse_in_range(qel, vr, nvr, r.evaluated[0], r.evaluated[1], type, texts.evaluated) ||
        refuse_in_range(qel, vr, nvr, r.dependent[0], r.dependent[1], type, texts.dependent) ||
        refuse_by_causality(qel, vr, nvr, type, texts) != 0) {
        return -1;
    }
    return 0;
}

// Real is the default, matching the default branch of vector_ranges.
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
    // Each numeric type owns two separate stretches of the vector, its constants and parameters
    // before offs_real_dx and its time-varying variables from there on. An index between the two
    // belongs to another type, and one at or beyond offs_sw belongs to none.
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
            // The sign is tested before the cast, because a negative int would turn into a huge
            // size_t.
            return index >= 0 && (size_t)index < q->z_t.strings.n;
    }
    return false;
}

/* Converts a stored integer or boolean to int; the vector may hold any
 * double, so values an int cannot hold saturate and NaN reads as 0. */
int to_int(double v) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it; the
    // same holds for values outside the range of int. What remains is truncated toward zero, so
    // 2.7 gives 2 and -2.7 gives -2.
    if (isnan(v)) return 0;
    if (v >= (double)INT_MAX) return INT_MAX;
    if (v <= (double)INT_MIN) return INT_MIN;
    return (int)v;
}

}  // namespace

// Runs the refusals of the setters without storing anything. It does not look at values, so a set
// call can still fail on a null or non-finite value after this returns 0.
int qel_check_settable(qel_t* qel, const qel_value_reference vr[], size_t nvr, qel_type_t type) {
    return check_settable(qel, vr, nvr, type, texts_of(type));
}

int qel_check_value_references(qel_t* qel, const qel_value_reference vr[], size_t nvr,
                               qel_type_t type) {
    // Indexed by the requested type, in the same order as the placeholders in open_refusal.
    static const char* const type_names[] = {"Real", "Integer", "Boolean", "String"};
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        // A reference of another type and one of the right type with an index outside its
        // categories get the same message. The getters and setters index storage without further
        // bounds checks, so they depend on this test having passed.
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

// The caller's fmt must take exactly one int, the reference. Unlike log_refusal, this does not
// look up the variable's name.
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

// The two flags are raised here and not cleared, so the caller sets both to 0 once and calls this
// for each changed value.
void qel_set_recompute(qel_t* qel, int index, int offset, int* needRecomputeVars,
                       int* needParameterUpdate) {
    (void)qel;
    *needRecomputeVars = 1;
    // In the vector the parameters of all three numeric types lie before offs_real_dx. With that
    // offset at 100, changing index 40 asks for a parameter update as well, while changing an
    // input at 130 asks only for recomputation.
    if (index < offset) {
        *needParameterUpdate = 1;
    }
}

// Applies what a whole set call has gathered. Nothing is evaluated here; the work waits for the
// next read through qel_get_update, so several set calls in a row cost one evaluation.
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
    // The vector holds doubles for every numeric type; an int converts to double exactly, so the
    // comparison below is reliable for integers too.
    double* z = *qel->z;
    int need_recompute = 0;
    int need_parameter_update = 0;
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        const double v = (double)value[i];
        // Written as a negated equality so that NaN always counts as a change. Storing an equal
        // value raises no flag, which avoids a needless evaluation; 0.0 and -0.0 are equal here,
        // so one does not replace the other.
        if (!(z[index] == v)) {
            z[index] = v;
            qel_set_recompute(qel, index, qel->offs_real_dx, &need_recompute,
                              &need_parameter_update);
        }
    }
    return qel_set_update(qel, need_parameter_update, need_recompute);
}

// Returns true when the call must be refused, and has logged the reason by then. With nvr 0 a null
// value array is accepted.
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

// Performs no checks and ignores the negation bit: the references must already have been
// validated, and the signs applied, as qel_set_real does.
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
        // Only references in the Real input range are examined. This runs before the copy and
        // before any store, which is what lets one bad value leave the whole call without effect.
        if (in_range(index, qel->offs_real_u, qel->offs_real_w) && !isfinite(value[i])) {
            const qel_log_node_t node =
                open_refusal(qel, "InvalidInputValue", "Real input ", QEL_REAL, vr[i]);
            qel_log_fmt_(qel->log, node, logError,
                         " must be a finite number; <value:%g> is refused and nothing of the call "
                         "is stored",
                         value[i]);
            qel_log_leave(qel->log, node);
            return -1;
        }
    }
    return 0;
}

int qel_set_real(qel_t* qel, const qel_value_reference vr[], size_t nvr, const double value[]) {
    // The order matters: the finite check reads vr[i] and value[i], so the null checks must come
    // first, and short-circuiting stops at the first refusal.
    if (check_settable(qel, vr, nvr, QEL_REAL, real_texts) != 0 ||
        values_missing(qel, nvr, value, "Real") || check_finite_inputs(qel, vr, nvr, value) != 0) {
        return -1;
    }
    // The caller's array is const, so the sign changes are made in a work array. A null result
    // counts as a failure only when there is something to copy.
    double* copy = qel_get_real_work_array(qel->real_work, (int)nvr);
    if (copy == NULL && nvr > 0) {
        return -1;
    }
    for (size_t i = 0; i < nvr; ++i) {
        /* A negated alias stores the value with its sign bit flipped. */
        copy[i] = qel_value_ref_is_negated(vr[i]) ? -value[i] : value[i];
    }
    // Passes the copy, not value: the implementation does not look at the negation bit.
    return qel_set_real_impl(qel, vr, nvr, copy);
}

int qel_set_integer(qel_t* qel, const qel_value_reference vr[], size_t nvr, const int value[]) {
    if (check_settable(qel, vr, nvr, QEL_INTEGER, integer_texts) != 0 ||
        values_missing(qel, nvr, value, "Integer")) {
        return -1;
    }
    // Sign changes go into the integer work array for the same reason as in qel_set_real. Negating
    // INT_MIN would overflow, hence the exception in the loop below.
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
    // Repeated here although qel_set_string has already checked, so that a direct call cannot
    // index outside the string table.
    if (refuse_non_strings(qel, vr, nvr) != 0 ||
        qel_check_value_references(qel, vr, nvr, QEL_STRING) != 0) {
        return -1;
    }
    // A separate pass before the storing loop: a null at position 2 found while storing would
    // leave positions 0 and 1 already changed.
    for (size_t i = 0; i < nvr; ++i) {
        if (value[i] == NULL) {
            const qel_log_node_t node =
                open_refusal(qel, "SetValueFailed", "Error setting string ", QEL_STRING, vr[i]);
            qel_log_comment_(qel->log, logError, ": the value is null");
            qel_log_leave(qel->log, node);
            return -1;
        }
    }
    qel_string_t* strings = qel->z_t.strings.values;
    int need_recompute = 0;
    int need_parameter_update = 0;
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        // An equal string keeps its storage. A different one frees the old storage, which
        // invalidates any pointer qel_get_string returned for it earlier.
        if (strcmp(strings[index], value[i]) != 0) {
            free(strings[index]);
            qel_set_str(&strings[index], value[i], NULL);
            // String parameters end at offs.w of the string table, which takes the place that
            // offs_real_dx has for the numeric types.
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
    // Runs on every read, even one of parameters alone, because a dependent parameter may be stale
    // without any model evaluation being needed. On failure the equations are not evaluated.
    if (qel_init_eval_dependent(qel) != 0) {
        return -1;
    }
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        // Values before offset and inputs are not results of the equations, so they can be read
        // without evaluating them. With offset 100, reading indices 40 and 60 leaves
        // recomputeVariables as it was for a later read.
        if ((size_t)index < offset || qel_is_real_input(qel, index) ||
            qel_is_integer_input(qel, index) || qel_is_boolean_input(qel, index)) {
            continue;
        }
        // Evaluates only when something changed, and not before initialization or after
        // termination; in those cases the stored values are read as they are.
        if (qel->recomputeVariables == 1 && qel->is_initialized && qel->user_terminate == 0) {
            if (qel_ode_derivatives(qel) != 0) {
                qel_log_node(qel->log, logError, "ModelEquationsEvaluationFailed",
                             "Error evaluating model equations.");
                // recomputeVariables is still 1 on this path, so the next read of a computed
                // variable tries the evaluation again.
                qel_reset_internal_variables(qel);
                return -1;
            }
            qel->recomputeVariables = 0;
        }
        // One evaluation serves the whole model, so the first computed variable settles the matter
        // and the remaining references need no look.
        return 0;
    }
    return 0;
}

int qel_get_real_impl(qel_t* qel, const qel_value_reference vr[], size_t nvr, double value[]) {
    const double* z = *qel->z;
    for (size_t i = 0; i < nvr; ++i) {
        // Copies the stored value without its alias sign; qel_get_real applies that afterwards.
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
        // Hands out the stored pointers, not copies. The strings stay owned by the runtime, and a
        // later set that changes one frees it.
        value[i] = qel->z_t.strings.values[qel_get_index_from_value_ref(vr[i])];
    }
    return 0;
}

namespace {

// The null tests come before the reference check, which reads vr[i]. Unlike the setters, reading
// is not refused on a terminated model, nor for constants or protected parameters.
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
    // A failed update does not stop the copy below: the stored values are still written to value
    // and the result is -1, so the caller has to look at the result before using them.
    int result = qel_get_update(qel, vr, nvr, (size_t)qel->offs_real_dx);
    qel_get_real_impl(qel, vr, nvr, value);
    for (size_t i = 0; i < nvr; ++i) {
        // Undoes the sign applied when setting: 3 written through a negated reference is stored as
        // -3 and reads back as 3 through that reference, but as -3 through the plain one.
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
        // INT_MIN is left alone as in qel_set_integer, so it survives a round trip through a
        // negated reference.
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
    // The offset is the start of the w strings, because these indices refer to the string table
    // and cannot be compared with offs_real_dx.
    int result = qel_get_update(qel, vr, nvr, qel->z_t.strings.offs.w);
    qel_get_string_impl(qel, vr, nvr, value);
    return result;
}

/* ---- Time and states ---------------------------------------------------- */

int qel_set_time_impl(qel_t* qel, double time) {
    double* t = qel_get_t(qel);
    // Setting the same time again raises no flag, so it costs no evaluation.
    if (*t == time) {
        return 0;
    }
    // Compared with the old time, so this must happen before the new one is stored. Going back,
    // say from 2.0 to 1.5, resets the internal variables once the model is initialized; moving
    // forward does not.
    if (time < *t && qel->is_initialized) {
        qel_reset_internal_variables(qel);
    }
    *t = time;
    // The equations may depend on time, so computed variables count as stale until the next
    // evaluation.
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
        // As in store_values, NaN counts as a change and an unchanged state vector causes no
        // recomputation.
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
    // nx may be smaller than n_real_x, in which case the first nx states are set and the rest keep
    // their values; a larger nx would write past the state block. A null x passes only when nx is
    // 0.
    if (nx > (size_t)qel->n_real_x || (nx > 0 && x == NULL)) {
        qel_log_node(qel->log, logError, "CannotSetVariable",
                     "Cannot set <count:%d> continuous states of a model with <states:%d>",
                     (int)nx, qel->n_real_x);
        return -1;
    }
    return qel_set_continuous_states_impl(qel, x, nx);
}
