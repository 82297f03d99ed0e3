/* Writes the FMI 2.0 model description of the model it is linked with to
 * standard output: the instantiation token, the co-simulation capabilities,
 * the runtime options and the variables the model publishes by name
 * (inputs, outputs, states with their derivatives, named variables and
 * parameters), with the start values of the model's own start-value
 * evaluation, so that the description never disagrees with the code. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qel.h"
#include "qel_delay.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_model_variables.h"
#include "qel_options.h"

namespace {

void silent_emit(qel_callbacks_t*, qel_log_category_t, qel_log_category_t, const char* message) {
    fprintf(stderr, "%s\n", message);
}

int errors_only(qel_callbacks_t*, qel_log_category_t category) { return category == logError; }

void print_escaped(const char* text) {
    for (const char* p = text; *p; ++p) {
        switch (*p) {
            case '<': fputs("&lt;", stdout); break;
            case '>': fputs("&gt;", stdout); break;
            case '&': fputs("&amp;", stdout); break;
            case '"': fputs("&quot;", stdout); break;
            default: fputc(*p, stdout);
        }
    }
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

/* One variable of the description. Its start value is written where the
 * importer must know it (parameters, inputs and constants); everything else
 * the unit calculates. `derivative_of` is the 1-based index of the state
 * whose derivative this is, or 0. */
struct Entry {
    const char* name;
    const char* der_of_name;  /* for a derivative: the state's name, printed as der(name) */
    qel_value_reference vr;
    const char* causality;
    const char* variability;
    const char* description;
    int derivative_of;
    bool with_start;
};

void print_entry(const Entry& e, const double* z) {
    static const char* const type_names[] = {"Real", "Integer", "Boolean", "String"};
    const int type = qel_get_type_from_value_ref(e.vr);
    printf("    <ScalarVariable name=\"");
    if (e.der_of_name != nullptr) {
        printf("der(");
        print_escaped(e.der_of_name);
        printf(")");
    } else {
        print_escaped(e.name);
    }
    printf("\" valueReference=\"%u\"", e.vr);
    if (e.description != nullptr) {
        printf(" description=\"");
        print_escaped(e.description);
        printf("\"");
    }
    printf(" causality=\"%s\" variability=\"%s\">\n", e.causality, e.variability);
    const double start = z[qel_get_index_from_value_ref(e.vr)];
    if (!e.with_start) {
        if (e.derivative_of > 0) {
            printf("      <Real derivative=\"%d\"/>\n", e.derivative_of);
        } else {
            printf("      <%s/>\n", type_names[type < 0 || type > 3 ? 3 : type]);
        }
    } else if (type == QEL_REAL) {
        printf("      <Real start=\"%.17g\"/>\n", start);
    } else if (type == QEL_INTEGER) {
        printf("      <Integer start=\"%d\"/>\n", (int)start);
    } else if (type == QEL_BOOLEAN) {
        printf("      <Boolean start=\"%s\"/>\n", start != 0.0 ? "true" : "false");
    } else {
        printf("      <String/>\n");
    }
    printf("    </ScalarVariable>\n");
}

bool is_state(const qel_t* qel, qel_value_reference vr) {
    const int index = qel_get_index_from_value_ref(vr);
    return qel_get_type_from_value_ref(vr) == QEL_REAL && index >= qel->offs_real_x &&
           index < qel->offs_real_x + qel->n_real_x;
}

/* A table the model hands over must not contradict its own layout: a row
 * outside the vector, a name given twice or a state's derivative placed
 * where the unit would not find it would give the importer a description
 * that lies. */
bool check_table(const qel_t* qel) {
    bool ok = true;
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
    }
    return ok;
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
    const int n_entries = fmi_runtime_options_map_length + 2 * model_variables_length;
    Entry* entries = (Entry*)calloc((size_t)n_entries + 1, sizeof(Entry));
    int n = 0;
    for (int i = 0; i < fmi_runtime_options_map_length; ++i) {
        entries[n++] = {fmi_runtime_options_map_names[i], nullptr,
                        (qel_value_reference)fmi_runtime_options_map_vrefs[i], "parameter", "fixed",
                        nullptr, 0, true};
    }
    for (int i = 0; i < model_variables_length; ++i) {
        const qel_model_variable_t& v = model_variables[i];
        const bool with_start = v.causality == QEL_CAUSALITY_PARAMETER ||
                                v.causality == QEL_CAUSALITY_INPUT ||
                                v.variability == QEL_VARIABILITY_CONSTANT;
        entries[n++] = {v.name, nullptr, v.vr, causality_name(v.causality),
                        variability_name(v.variability), v.description, 0, with_start};
    }
    const int n_named = n;
    for (int i = fmi_runtime_options_map_length; i < n_named; ++i) {
        if (is_state(qel, entries[i].vr)) {
            const int k = qel_get_index_from_value_ref(entries[i].vr) - qel->offs_real_x;
            entries[n++] = {entries[i].name, entries[i].name,
                            (qel_value_reference)(qel->offs_real_dx + k), "local", "continuous",
                            nullptr, i + 1, false};
        }
    }

    const char* id = qel_get_model_identifier();
    printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    printf("<fmiModelDescription fmiVersion=\"2.0\" modelName=\"%s\" guid=\"%s\" "
           "numberOfEventIndicators=\"%d\" variableNamingConvention=\"structured\">\n",
           id, qel->guid, qel->n_relations);
    printf("  <CoSimulation modelIdentifier=\"%s\" canHandleVariableCommunicationStepSize=\"true\" "
           "canInterpolateInputs=\"true\" maxOutputDerivativeOrder=\"0\" "
           "canGetAndSetFMUstate=\"true\" canSerializeFMUstate=\"true\" "
           "providesDirectionalDerivative=\"false\"/>\n",
           id);
    printf("  <LogCategories>\n");
    for (int level = 1; level <= 6; ++level) {
        printf("    <Category name=\"logLevel%d\"/>\n", level);
    }
    printf("  </LogCategories>\n");
    printf("  <ModelVariables>\n");
    const double* z = *qel->z;
    for (int i = 0; i < n; ++i) {
        print_entry(entries[i], z);
    }
    printf("  </ModelVariables>\n");

    /* Indices are 1-based positions in ModelVariables. Outputs and
     * calculated parameters are what initialization computes. */
    printf("  <ModelStructure>\n");
    bool any = false;
    for (int i = 0; i < n; ++i) {
        if (strcmp(entries[i].causality, "output") == 0) {
            fputs(any ? "" : "    <Outputs>\n", stdout);
            printf("      <Unknown index=\"%d\"/>\n", i + 1);
            any = true;
        }
    }
    fputs(any ? "    </Outputs>\n" : "", stdout);
    if (n > n_named) {
        printf("    <Derivatives>\n");
        for (int i = n_named; i < n; ++i) {
            printf("      <Unknown index=\"%d\"/>\n", i + 1);
        }
        printf("    </Derivatives>\n");
    }
    any = false;
    for (int i = 0; i < n; ++i) {
        if (strcmp(entries[i].causality, "output") == 0 ||
            strcmp(entries[i].causality, "calculatedParameter") == 0) {
            fputs(any ? "" : "    <InitialUnknowns>\n", stdout);
            printf("      <Unknown index=\"%d\"/>\n", i + 1);
            any = true;
        }
    }
    fputs(any ? "    </InitialUnknowns>\n" : "", stdout);
    printf("  </ModelStructure>\n");
    printf("</fmiModelDescription>\n");
    free(entries);
    qel_delete(qel);
    free(qel);
    return 0;
}
