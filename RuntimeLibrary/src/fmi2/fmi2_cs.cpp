/* The co-simulation component. Stepping is not available in this build:
 * the integrators are missing, so a step reports an error. */
#include "fmi2_cs.h"

#include <stdlib.h>

#include "qel_ode_problem.h"

// Builds the record and its slot array together or not at all: if the second allocation fails, the
// first is undone and NULL is returned.
qel_cs_data_t* qel_new_cs_data(void* fmix_me, size_t n_real_inputs) {
    qel_cs_data_t* data = (qel_cs_data_t*)calloc(1, sizeof *data);
    if (data == NULL) {
        return NULL;
    }
    // At least one slot is requested, because calloc may answer a request for zero elements with
    // NULL.
    data->real_inputs =
        (qel_cs_real_input_t*)calloc(n_real_inputs > 0 ? n_real_inputs : 1, sizeof(qel_cs_real_input_t));
    if (data->real_inputs == NULL) {
        free(data);
        return NULL;
    }
    data->n_real_inputs = n_real_inputs;
    data->fmix_me = fmix_me;
    qel_reset_cs_data(data);
    return data;
}

// Accepts NULL. The slot array goes first, as its address is held in the record. The component
// behind fmix_me is not touched.
void qel_free_cs_data(qel_cs_data_t* cs_data) {
    if (cs_data == NULL) {
        return;
    }
    free(cs_data->real_inputs);
    free(cs_data);
}

// Frees every slot for reuse and sets the factors 1, 2 and 6 again, which zeroed memory does not
// supply.
void qel_reset_cs_data(qel_cs_data_t* cs_data) {
    for (size_t i = 0; i < cs_data->n_real_inputs; ++i) {
        qel_cs_real_input_t* slot = &cs_data->real_inputs[i];
        slot->active = 0;
        slot->tn = 0;
        slot->value = 0;
        for (int k = 0; k < 3; ++k) {
            slot->input_derivatives[k] = 0;
        }
        slot->input_derivatives_factor[0] = 1;
        slot->input_derivatives_factor[1] = 2;
        slot->input_derivatives_factor[2] = 6;
    }
}

// Answers 0, meaning no change, without looking at the values.
int qel_cs_check_discrete_input_change(qel_t*, const fmi2ValueReference[], size_t, const void*) {
    return 0;
}

int qel_cs_check_input_change(qel_t*, const fmi2ValueReference[], size_t, const fmi2Real[]) {
    return 0;
}

// The model-exchange part is set up first, in the same memory, because the input, state and
// relation counts read below come from its runtime instance. If that fails, its status is passed
// on and the co-simulation fields are not touched.
fmi2Status fmi2_cs_instantiate(fmi2Component c, fmi2String instanceName, fmi2Type fmuType,
                               fmi2String fmuGUID, fmi2String fmuResourceLocation,
                               const fmi2CallbackFunctions* functions, fmi2Boolean visible,
                               fmi2Boolean loggingOn) {
    fmi2Status status = fmi2_me_instantiate(c, instanceName, fmuType, fmuGUID, fmuResourceLocation,
                                            functions, visible, loggingOn);
    if (status != fmi2OK) {
        return status;
    }
    fmi2_cs_t* cs = (fmi2_cs_t*)c;
    qel_t* qel = &cs->fmi2_me.qel;
    // The data comes before the ODE problem, which is handed the pointer to it.
    cs->cs_data = qel_new_cs_data(c, (size_t)qel->n_real_u);
    qel_ode_sizes_t sizes = {(size_t)qel->n_real_x, (size_t)qel->n_relations};
    cs->ode_problem = qel_new_ode_problem(&qel->qel_callbacks, cs->cs_data,
                                          qel_ode_problem_default_callbacks(), sizes, qel->log);
    return fmi2OK;
}

// Releases in reverse order of creation: the solver while the problem still holds its pointer,
// then the problem, then the data it was given, and the model-exchange part last. The component's
// own memory stays allocated for fmi2_free_instance to return.
void fmi2_cs_free_instance(fmi2Component c) {
    if (c == NULL) {
        return;
    }
    fmi2_cs_t* cs = (fmi2_cs_t*)c;
    if (cs->ode_problem != NULL) {
        qel_free_ode_solver(cs->ode_problem->ode_solver);
        qel_free_ode_problem(cs->ode_problem);
        cs->ode_problem = NULL;
    }
    qel_free_cs_data(cs->cs_data);
    cs->cs_data = NULL;
    fmi2_me_free_instance(c);
}

// Both error paths leave the component's time and mode as they were. The log text tells them
// apart: a wrong mode is reported under FMIState, a step in the right mode under DoStep.
fmi2Status fmi2_do_step(fmi2Component c, fmi2Real, fmi2Real, fmi2Boolean) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_cs_t* cs = (fmi2_cs_t*)c;
    if (cs->fmi2_me.fmu_mode != continuousTimeMode) {
        qel_log_node(cs->fmi2_me.qel.log, logError, "FMIState",
                     "Can only do a step if the model is an initialized slave.");
        return fmi2Error;
    }
    qel_log_node(cs->fmi2_me.qel.log, logError, "DoStep", "Failed to perform a step.");
    return fmi2Error;
}

// A NULL component is answered first, since the log is reached through it.
fmi2Status fmi2_set_real_input_derivatives(fmi2Component c, const fmi2ValueReference[], size_t,
                                           const fmi2Integer[], const fmi2Real[]) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    qel_log_node(((fmi2_cs_t*)c)->fmi2_me.qel.log, logError, "SetInputDerivativeFailed",
                 "Input derivatives are not available in this build of the runtime");
    return fmi2Error;
}

fmi2Status fmi2_get_real_output_derivatives(fmi2Component, const fmi2ValueReference[], size_t,
                                            const fmi2Integer[], fmi2Real[]) {
    return fmi2Error;
}

// fmi2_do_step finishes before it returns and never answers fmi2Pending, so there is no running
// step to cancel.
fmi2Status fmi2_cancel_step(fmi2Component) { return fmi2OK; }

// fmi2Discard tells the importer that no such status is at hand. The output argument is not
// written.
fmi2Status fmi2_get_status(fmi2Component, const fmi2StatusKind, fmi2Status*) { return fmi2Discard; }

// Only the last successful time is answered, from the ODE problem's clock. Any other kind, a
// component without an ODE problem or a NULL value gives fmi2Discard and writes nothing.
fmi2Status fmi2_get_real_status(fmi2Component c, const fmi2StatusKind s, fmi2Real* value) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_cs_t* cs = (fmi2_cs_t*)c;
    if (s == fmi2LastSuccessfulTime && cs->ode_problem != NULL && value != NULL) {
        *value = cs->ode_problem->time;
        return fmi2OK;
    }
    return fmi2Discard;
}

fmi2Status fmi2_get_integer_status(fmi2Component, const fmi2StatusKind, fmi2Integer*) {
    return fmi2Discard;
}

// Asking whether the slave has terminated also ends here, so the caller must check the status
// before reading its variable.
fmi2Status fmi2_get_boolean_status(fmi2Component, const fmi2StatusKind, fmi2Boolean*) {
    return fmi2Discard;
}

fmi2Status fmi2_get_string_status(fmi2Component, const fmi2StatusKind, fmi2String*) {
    return fmi2Discard;
}
