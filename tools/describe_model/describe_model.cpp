/* Writes the FMI 2.0 model description of the model it is linked with to
 * standard output: what the model is, the instantiation token, the
 * co-simulation capabilities, the units and enumeration types the
 * variables use, the log categories, the default experiment, the runtime
 * options and the variables the model publishes by name (inputs, outputs,
 * states with their derivatives, named variables and parameters), with the
 * start values of the model's own start-value evaluation, and the model
 * structure: every output with what it depends on, every derivative, and
 * every unknown of initialization. Everything comes from the model's
 * tables, so that the description never disagrees with the code. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "qel.h"
#include "qel_delay.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_model_variables.h"
#include "qel_options.h"
#include "runtime_option_docs.h"

namespace {

void silent_emit(qel_callbacks_t*, qel_log_category_t, qel_log_category_t, const char* message) {
    fprintf(stderr, "%s\n", message);
}

int errors_only(qel_callbacks_t*, qel_log_category_t category) { return category == logError; }

std::string escaped(const char* text) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        switch (*p) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            default: out += *p;
        }
    }
    return out;
}

const char* causality_name(qel_causality_t c) {
    switch (c) {
        case QEL_CAUSALITY_PARAMETER: return "parameter";
        case QEL_CAUSALITY_CALCULATED_PARAMETER: return "calculatedParameter";
        case QEL_CAUSALITY_INPUT: return "input";
        case QEL_CAUSALITY_OUTPUT: return "output";
        case QEL_CAUSALITY_LOCAL: break;
    }
    return "local";
}

const char* variability_name(qel_variability_t v) {
    switch (v) {
        case QEL_VARIABILITY_CONSTANT: return "constant";
        case QEL_VARIABILITY_FIXED: return "fixed";
        case QEL_VARIABILITY_TUNABLE: return "tunable";
        case QEL_VARIABILITY_DISCRETE: return "discrete";
        case QEL_VARIABILITY_CONTINUOUS: break;
    }
    return "continuous";
}

/* ---- Units ------------------------------------------------------------------ */

/* The units a variable may carry, by their exponents of the SI base units
 * (kg, m, s, A, K, mol, cd) and of rad. A derivative's unit is the one
 * whose exponents are its state's less one second. */
struct Unit {
    const char* name;
    int kg, m, s, A, K, mol, cd, rad;
};
const Unit kUnits[] = {
    {"1", 0, 0, 0, 0, 0, 0, 0, 0},      {"1/s", 0, 0, -1, 0, 0, 0, 0, 0},
    {"s", 0, 0, 1, 0, 0, 0, 0, 0},      {"m", 0, 1, 0, 0, 0, 0, 0, 0},
    {"m/s", 0, 1, -1, 0, 0, 0, 0, 0},   {"m/s2", 0, 1, -2, 0, 0, 0, 0, 0},
    {"rad", 0, 0, 0, 0, 0, 0, 0, 1},    {"rad/s", 0, 0, -1, 0, 0, 0, 0, 1},
    {"rad/s2", 0, 0, -2, 0, 0, 0, 0, 1}, {"kg", 1, 0, 0, 0, 0, 0, 0, 0},
    {"kg.m2", 1, 2, 0, 0, 0, 0, 0, 0},  {"N", 1, 1, -2, 0, 0, 0, 0, 0},
    {"N.m", 1, 2, -2, 0, 0, 0, 0, 0},   {"J", 1, 2, -2, 0, 0, 0, 0, 0},
    {"W", 1, 2, -3, 0, 0, 0, 0, 0},     {"A", 0, 0, 0, 1, 0, 0, 0, 0},
    {"C", 0, 0, 1, 1, 0, 0, 0, 0},      {"V", 1, 2, -3, -1, 0, 0, 0, 0},
    {"V/s", 1, 2, -4, -1, 0, 0, 0, 0},  {"K", 0, 0, 0, 0, 1, 0, 0, 0},
    {"K/s", 0, 0, -1, 0, 1, 0, 0, 0},
};

const Unit* find_unit(const char* name) {
    for (const Unit& u : kUnits) {
        if (strcmp(u.name, name) == 0) return &u;
    }
    return nullptr;
}

/* The unit of the time derivative of a quantity in `unit`. N.m and J share
 * their exponents; the first unit of the table with the exponents wins, so
 * the rate of an energy is W. */
const Unit* per_second(const Unit& unit) {
    for (const Unit& u : kUnits) {
        if (u.kg == unit.kg && u.m == unit.m && u.s == unit.s - 1 && u.A == unit.A &&
            u.K == unit.K && u.mol == unit.mol && u.cd == unit.cd && u.rad == unit.rad &&
            strcmp(u.name, "N.m") != 0) {
            return &u;
        }
    }
    return nullptr;
}

std::string base_unit(const Unit& u) {
    std::string out = "<BaseUnit";
    const struct {
        const char* name;
        int exponent;
    } exps[] = {{"kg", u.kg}, {"m", u.m}, {"s", u.s}, {"A", u.A}, {"K", u.K},
                {"mol", u.mol}, {"cd", u.cd}, {"rad", u.rad}};
    for (const auto& e : exps) {
        if (e.exponent != 0) out += " " + std::string(e.name) + "=\"" + std::to_string(e.exponent) + "\"";
    }
    return out + "/>";
}

/* ---- The variables ---------------------------------------------------------- */

/* One variable of the description. Its start value is written where the
 * importer must know it (parameters, inputs and constants); everything else
 * the unit calculates. */
struct Entry {
    std::string name;
    qel_value_reference vr;
    qel_causality_t causality;
    qel_variability_t variability;
    std::string description;
    const Unit* unit;                   /* null: none */
    const EnumerationType* enumeration; /* an integer option that chooses */
    qel_dependency_t dependencies;
    int derivative_of; /* 1-based index of the state whose derivative this is, or 0 */
    bool is_state;
    bool with_start;
};

void print_entry(const Entry& e, const double* z) {
    static const char* const type_names[] = {"Real", "Integer", "Boolean", "String"};
    const int type = qel_get_type_from_value_ref(e.vr);
    printf("    <ScalarVariable name=\"%s\" valueReference=\"%u\" description=\"%s\" "
           "causality=\"%s\" variability=\"%s\">\n",
           escaped(e.name.c_str()).c_str(), e.vr, escaped(e.description.c_str()).c_str(),
           causality_name(e.causality), variability_name(e.variability));
    const double start = z[qel_get_index_from_value_ref(e.vr)];
    std::string attributes;
    if (e.unit != nullptr) attributes += " unit=\"" + std::string(e.unit->name) + "\"";
    if (e.derivative_of > 0) attributes += " derivative=\"" + std::to_string(e.derivative_of) + "\"";
    char number[40] = "";
    if (e.with_start && type == QEL_REAL) {
        snprintf(number, sizeof number, " start=\"%.17g\"", start);
    } else if (e.with_start && type == QEL_INTEGER) {
        snprintf(number, sizeof number, " start=\"%d\"", (int)start);
    } else if (e.with_start && type == QEL_BOOLEAN) {
        snprintf(number, sizeof number, " start=\"%s\"", start != 0.0 ? "true" : "false");
    }
    if (e.enumeration != nullptr) {
        printf("      <Enumeration declaredType=\"%s\"%s/>\n", e.enumeration->name, number);
    } else {
        printf("      <%s%s%s/>\n", type_names[type < 0 || type > 3 ? 3 : type], attributes.c_str(), number);
    }
    printf("    </ScalarVariable>\n");
}

bool is_state(const qel_t* qel, qel_value_reference vr) {
    const int index = qel_get_index_from_value_ref(vr);
    return qel_get_type_from_value_ref(vr) == QEL_REAL && index >= qel->offs_real_x &&
           index < qel->offs_real_x + qel->n_real_x;
}

/* A table the model hands over must not contradict its own layout: a row
 * outside the vector, a name given twice, a state's derivative placed
 * where the unit would not find it or a unit the description cannot define
 * would give the importer a description that lies. Nor may the model leave
 * out what it is. */
bool check_table(const qel_t* qel) {
    bool ok = true;
    if (model_summary == nullptr || model_summary[0] == '\0') {
        fprintf(stderr, "describe_model: the model gives no summary of what it is\n");
        ok = false;
    }
    for (int i = 0; i < model_variables_length; ++i) {
        const qel_model_variable_t& v = model_variables[i];
        const int index = qel_get_index_from_value_ref(v.vr);
        const int type = qel_get_type_from_value_ref(v.vr);
        if (v.name == nullptr || v.name[0] == '\0' || index < 0 || index >= qel->n_z ||
            type < QEL_REAL || type > QEL_BOOLEAN) {
            fprintf(stderr, "describe_model: variable row %d has no name or lies outside the vector\n", i);
            ok = false;
            continue;
        }
        for (int j = 0; j < i; ++j) {
            if (strcmp(model_variables[j].name, v.name) == 0 || model_variables[j].vr == v.vr) {
                fprintf(stderr, "describe_model: %s is listed twice\n", v.name);
                ok = false;
            }
        }
        for (int j = 0; j < fmi_runtime_options_map_length; ++j) {
            if (strcmp(fmi_runtime_options_map_names[j], v.name) == 0) {
                fprintf(stderr, "describe_model: %s is a runtime option\n", v.name);
                ok = false;
            }
        }
        if (is_state(qel, v.vr) && v.variability != QEL_VARIABILITY_CONTINUOUS) {
            fprintf(stderr, "describe_model: state %s must be continuous\n", v.name);
            ok = false;
        }
        if (v.description == nullptr || v.description[0] == '\0') {
            fprintf(stderr, "describe_model: %s has no description\n", v.name);
            ok = false;
        }
        if (v.unit != nullptr && (type != QEL_REAL || find_unit(v.unit) == nullptr)) {
            fprintf(stderr, "describe_model: %s has the unit %s, which is not a unit of the description\n",
                    v.name, v.unit);
            ok = false;
        }
        if (is_state(qel, v.vr) && v.unit != nullptr && find_unit(v.unit) != nullptr &&
            per_second(*find_unit(v.unit)) == nullptr) {
            fprintf(stderr, "describe_model: the derivative of %s has no unit of the description\n", v.name);
            ok = false;
        }
    }
    for (int i = 0; i < fmi_runtime_options_map_length; ++i) {
        if (find_runtime_option_doc(fmi_runtime_options_map_names[i]) == nullptr) {
            fprintf(stderr, "describe_model: %s is not a runtime option\n", fmi_runtime_options_map_names[i]);
            ok = false;
        }
    }
    return ok;
}

/* The log categories the unit accepts in fmi2SetDebugLogging: each asks
 * for the log level of its number (the highest one asked for holds). */
const char* const kLogCategories[6] = {
    "errors only",
    "errors only (as logLevel1)",
    "errors and warnings",
    "errors, warnings and information: initialization, equation block solves, integrator steps",
    "everything of logLevel4 and the details of each evaluation: states, inputs and derivatives, "
    "event iterations, block updates",
    "everything of logLevel5 and the most detail: switches, discrete values, directional derivatives",
};

/* What each category's description adds: the runtime sets the log level
 * again from its option _log_level in fmi2SetupExperiment,
 * fmi2EnterInitializationMode and fmi2SetFMUstate and after every
 * integrator step, so that the level a category asks for holds only until
 * then. Empty for a model without the option. */
std::string log_category_lasts(const double* z) {
    for (int i = 0; i < fmi_runtime_options_map_length; ++i) {
        if (strcmp(fmi_runtime_options_map_names[i], "_log_level") == 0) {
            const qel_value_reference vr = (qel_value_reference)fmi_runtime_options_map_vrefs[i];
            const int index = qel_get_index_from_value_ref(vr);
            return "; it holds only until the unit's next integrator step (or fmi2SetupExperiment, "
                   "fmi2EnterInitializationMode, fmi2SetFMUstate), when the level of the runtime option "
                   "_log_level (default " +
                   std::to_string((int)z[index]) + ") applies again: choose the detail with _log_level";
        }
    }
    return "";
}

/* The shortest text that reads back as the same double. */
std::string shortest(double value) {
    char text[40];
    for (int digits = 1; digits <= 17; ++digits) {
        snprintf(text, sizeof text, "%.*g", digits, value);
        if (strtod(text, nullptr) == value) break;
    }
    return text;
}

std::string index_list(const std::vector<int>& indices) {
    std::string out;
    for (int i : indices) out += (out.empty() ? "" : " ") + std::to_string(i);
    return out;
}

}  // namespace

int main() {
    qel_t* qel = (qel_t*)calloc(1, sizeof(qel_t));
    qel_callbacks_t* cb = &qel->qel_callbacks;
    cb->log_options.logging_on_flag = 1;
    cb->log_options.log_level = 1;
    cb->emit_log = silent_emit;
    cb->is_log_category_emitted = errors_only;
    cb->allocate_memory = calloc;
    cb->free_memory = free;
    cb->model_name = qel_get_model_identifier();
    cb->instance_name = "describe";
    if (qel_new(&qel, cb) != 0 || qel_init_eval_independent(qel) != 0) {
        fprintf(stderr, "describe_model: the model's start values could not be evaluated\n");
        return 1;
    }
    if (!check_table(qel)) {
        return 1;
    }

    /* The variables in the order they are written: runtime options, then
     * the model's table, then one derivative per state the table lists. */
    std::vector<Entry> entries;
    for (int i = 0; i < fmi_runtime_options_map_length; ++i) {
        const RuntimeOptionDoc* doc = find_runtime_option_doc(fmi_runtime_options_map_names[i]);
        const qel_value_reference vr = (qel_value_reference)fmi_runtime_options_map_vrefs[i];
        const bool integer = qel_get_type_from_value_ref(vr) == QEL_INTEGER;
        entries.push_back({fmi_runtime_options_map_names[i], vr, QEL_CAUSALITY_PARAMETER,
                           QEL_VARIABILITY_FIXED, std::string("runtime option: ") + doc->description,
                           doc->unit != nullptr ? find_unit(doc->unit) : nullptr,
                           integer ? doc->enumeration : nullptr, QEL_DEPENDS_ON_ALL, 0, false, true});
    }
    for (int i = 0; i < model_variables_length; ++i) {
        const qel_model_variable_t& v = model_variables[i];
        const bool with_start = v.causality == QEL_CAUSALITY_PARAMETER ||
                                v.causality == QEL_CAUSALITY_INPUT ||
                                v.variability == QEL_VARIABILITY_CONSTANT;
        entries.push_back({v.name, v.vr, v.causality, v.variability, v.description,
                           v.unit != nullptr ? find_unit(v.unit) : nullptr, nullptr, v.dependencies,
                           0, is_state(qel, v.vr), with_start});
    }
    const size_t n_named = entries.size();
    for (size_t i = 0; i < n_named; ++i) {
        if (entries[i].is_state) {
            const int k = qel_get_index_from_value_ref(entries[i].vr) - qel->offs_real_x;
            entries.push_back({"der(" + entries[i].name + ")", (qel_value_reference)(qel->offs_real_dx + k),
                               QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_CONTINUOUS,
                               "time derivative of " + entries[i].name + ": " + entries[i].description,
                               entries[i].unit != nullptr ? per_second(*entries[i].unit) : nullptr,
                               nullptr, QEL_DEPENDS_ON_ALL, (int)i + 1, false, false});
        }
    }
    const size_t n = entries.size();

    const char* id = qel_get_model_identifier();
    printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    /* The generation tool tells qel_import that the unit is this project's,
     * whose value references encode their types in bits 28 to 31, so that
     * it takes a number the description does not list. */
    printf("<fmiModelDescription fmiVersion=\"2.0\" modelName=\"%s\" guid=\"%s\" description=\"%s\" "
           "generationTool=\"qel describe_model\" numberOfEventIndicators=\"%d\" "
           "variableNamingConvention=\"structured\">\n",
           id, qel->guid, escaped(model_summary).c_str(), qel->n_relations);
    printf("  <CoSimulation modelIdentifier=\"%s\" canHandleVariableCommunicationStepSize=\"true\" "
           "canInterpolateInputs=\"true\" maxOutputDerivativeOrder=\"0\" "
           "canGetAndSetFMUstate=\"true\" canSerializeFMUstate=\"true\" "
           "providesDirectionalDerivative=\"false\"/>\n",
           id);

    /* The units in use, in the order of the unit table. */
    bool any = false;
    for (const Unit& u : kUnits) {
        bool used = false;
        for (const Entry& e : entries) used = used || e.unit == &u;
        if (used) {
            fputs(any ? "" : "  <UnitDefinitions>\n", stdout);
            printf("    <Unit name=\"%s\">%s</Unit>\n", u.name, base_unit(u).c_str());
            any = true;
        }
    }
    fputs(any ? "  </UnitDefinitions>\n" : "", stdout);
    any = false;
    for (int t = 0; t < kOptionEnumerationCount; ++t) {
        const EnumerationType* type = kOptionEnumerations[t];
        bool used = false;
        for (const Entry& e : entries) used = used || e.enumeration == type;
        if (!used) continue;
        fputs(any ? "" : "  <TypeDefinitions>\n", stdout);
        printf("    <SimpleType name=\"%s\" description=\"%s\">\n      <Enumeration>\n", type->name,
               escaped(type->description).c_str());
        for (int k = 0; k < type->n_items; ++k) {
            printf("        <Item name=\"%s\" value=\"%d\" description=\"%s\"/>\n", type->items[k].name,
                   type->items[k].value, escaped(type->items[k].description).c_str());
        }
        printf("      </Enumeration>\n    </SimpleType>\n");
        any = true;
    }
    fputs(any ? "  </TypeDefinitions>\n" : "", stdout);

    printf("  <LogCategories>\n");
    const std::string lasts = log_category_lasts(*qel->z);
    for (int level = 1; level <= 6; ++level) {
        printf("    <Category name=\"logLevel%d\" description=\"log level %d: %s%s\"/>\n", level, level,
               kLogCategories[level - 1], lasts.c_str());
    }
    printf("  </LogCategories>\n");
    const qel_default_experiment_t& x = model_default_experiment;
    printf("  <DefaultExperiment startTime=\"%s\" stopTime=\"%s\" tolerance=\"%s\" stepSize=\"%s\"/>\n",
           shortest(x.start_time).c_str(), shortest(x.stop_time).c_str(), shortest(x.tolerance).c_str(),
           shortest(x.step_size).c_str());

    printf("  <ModelVariables>\n");
    const double* z = *qel->z;
    for (size_t i = 0; i < n; ++i) {
        print_entry(entries[i], z);
    }
    printf("  </ModelVariables>\n");

    /* Indices are 1-based positions in ModelVariables, in increasing order.
     * An output that is a state depends on itself; one computed from the
     * states lists every state (which of them it reads the tables do not
     * say) and no input; one of time alone depends on no state or input;
     * of the rest nothing is claimed, which means everything. Derivatives
     * and the unknowns of initialization claim nothing either: the
     * derivatives of a model with a torn multibody block depend on nearly
     * every state and input, and initialization on every parameter. */
    std::vector<int> states;
    for (size_t i = 0; i < n; ++i) {
        if (entries[i].is_state) states.push_back((int)i + 1);
    }
    printf("  <ModelStructure>\n");
    any = false;
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = entries[i];
        if (e.causality != QEL_CAUSALITY_OUTPUT) continue;
        fputs(any ? "" : "    <Outputs>\n", stdout);
        if (e.is_state) {
            printf("      <Unknown index=\"%zu\" dependencies=\"%zu\"/>\n", i + 1, i + 1);
        } else if (e.dependencies == QEL_DEPENDS_ON_STATES) {
            printf("      <Unknown index=\"%zu\" dependencies=\"%s\"/>\n", i + 1, index_list(states).c_str());
        } else if (e.dependencies == QEL_DEPENDS_ON_TIME) {
            printf("      <Unknown index=\"%zu\" dependencies=\"\"/>\n", i + 1);
        } else {
            printf("      <Unknown index=\"%zu\"/>\n", i + 1);
        }
        any = true;
    }
    fputs(any ? "    </Outputs>\n" : "", stdout);
    if (n > n_named) {
        printf("    <Derivatives>\n");
        for (size_t i = n_named; i < n; ++i) {
            printf("      <Unknown index=\"%zu\"/>\n", i + 1);
        }
        printf("    </Derivatives>\n");
    }
    /* Outputs and calculated parameters, the states (their initial values
     * are calculated: the description gives them no start) and the
     * derivatives. */
    any = false;
    for (size_t i = 0; i < n; ++i) {
        const Entry& e = entries[i];
        if (e.causality == QEL_CAUSALITY_OUTPUT || e.causality == QEL_CAUSALITY_CALCULATED_PARAMETER ||
            e.is_state || e.derivative_of > 0) {
            fputs(any ? "" : "    <InitialUnknowns>\n", stdout);
            printf("      <Unknown index=\"%zu\"/>\n", i + 1);
            any = true;
        }
    }
    fputs(any ? "    </InitialUnknowns>\n" : "", stdout);
    printf("  </ModelStructure>\n");
    printf("</fmiModelDescription>\n");
    qel_delete(qel);
    free(qel);
    return 0;
}
