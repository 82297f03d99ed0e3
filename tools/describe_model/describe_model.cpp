/* Writes the FMI 2.0 model description of the model it is linked with to
 * standard output: the instantiation token, the co-simulation capabilities
 * and the model's variables with their start values, taken from the
 * model's own tables so that the description never disagrees with the
 * code. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qel.h"
#include "qel_delay.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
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

void print_variable(const char* name, qel_value_reference vr, double start) {
    static const char* const type_names[] = {"Real", "Integer", "Boolean", "String"};
    const int type = qel_get_type_from_value_ref(vr);
    printf("    <ScalarVariable name=\"");
    print_escaped(name);
    printf("\" valueReference=\"%u\" causality=\"parameter\" variability=\"fixed\">\n", vr);
    if (type == QEL_REAL) {
        printf("      <Real start=\"%.17g\"/>\n", start);
    } else if (type == QEL_INTEGER) {
        printf("      <Integer start=\"%d\"/>\n", (int)start);
    } else if (type == QEL_BOOLEAN) {
        printf("      <Boolean start=\"%s\"/>\n", start != 0.0 ? "true" : "false");
    } else {
        printf("      <%s/>\n", type_names[type < 0 ? 3 : type]);
    }
    printf("    </ScalarVariable>\n");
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
    for (int i = 0; i < fmi_runtime_options_map_length; ++i) {
        const qel_value_reference vr = (qel_value_reference)fmi_runtime_options_map_vrefs[i];
        print_variable(fmi_runtime_options_map_names[i], vr, z[qel_get_index_from_value_ref(vr)]);
    }
    printf("  </ModelVariables>\n");
    printf("  <ModelStructure/>\n");
    printf("</fmiModelDescription>\n");
    qel_delete(qel);
    free(qel);
    return 0;
}
