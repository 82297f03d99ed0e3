/* The co-simulation data: one slot per real input with the derivatives the
 * importer gave for the next communication step, and the checks that tell
 * the integrator about inputs changed between steps. */
#include <stdlib.h>

#include "fmi2_cs.h"

namespace {

/* Factorials of the derivative orders 1, 2 and 3. */
const double kFactors[3] = {1, 2, 6};

// A value reference carries a type as well as an index, and the index says nothing about which
// type it belongs to. Test the type before using the index with a table of one kind of variable.
bool has_type(fmi2ValueReference vr, qel_type_t type) {
    return qel_get_type_from_value_ref(vr) == (int)type;
}

// The sign that turns a value given through a negated alias into the one kept in z. For example,
// 2.5 given through a negated reference is compared as -2.5.
double sign_of(fmi2ValueReference vr) { return qel_value_ref_is_negated(vr) ? -1.0 : 1.0; }

/* The runtime instance of the component the data belongs to. */
qel_t* instance_of(const qel_cs_data_t* cs_data) { return (qel_t*)cs_data->fmix_me; }

// The type test comes first and short-circuits, so an integer or boolean reference whose index
// happens to match a real input is turned away.
bool is_real_input(qel_t* qel, fmi2ValueReference vr) {
    return has_type(vr, QEL_REAL) && qel_is_real_input(qel, qel_get_index_from_value_ref(vr));
}

}  // namespace

// Marks the slot free and clears what an earlier use left in it. The vr field keeps its old
// content, which means nothing while active is 0, so test active before comparing vr. The result
// is 0 in every case.
int qel_cs_init_real_input_struct(qel_cs_real_input_t* slot) {
    slot->active = 0;
    slot->tn = 0;
    slot->value = 0;
    // Index k stands for derivative order k + 1, so order 3 lies at index 2 with the factor 6.
    for (int k = 0; k < 3; ++k) {
        slot->input_derivatives[k] = 0;
        slot->input_derivatives_factor[k] = kFactors[k];
    }
    return 0;
}

// The caller owns the result and releases it with qel_free_cs_data. The fmix_me pointer is only
// stored, so it has to outlive the data. NULL means that one of the two allocations failed, and
// nothing is left allocated then.
qel_cs_data_t* qel_new_cs_data(void* fmix_me, size_t n_real_inputs) {
    qel_cs_data_t* data = (qel_cs_data_t*)calloc(1, sizeof *data);
    if (data == NULL) {
        return NULL;
    }
    // calloc may return NULL for zero elements, which would look like a failed allocation. A unit
    // without real inputs therefore gets one spare slot, while n_real_inputs stays 0 and the loops
    // never visit it.
    data->real_inputs =
        (qel_cs_real_input_t*)calloc(n_real_inputs > 0 ? n_real_inputs : 1, sizeof(qel_cs_real_input_t));
    if (data->real_inputs == NULL) {
        free(data);
        return NULL;
    }
    // The count has to be set before the reset, which loops over it. With the count still 0 the
    // factors would stay at calloc's zeros.
    data->n_real_inputs = n_real_inputs;
    data->fmix_me = fmix_me;
    qel_reset_cs_data(data);
    return data;
}

void qel_free_cs_data(qel_cs_data_t* cs_data) {
    if (cs_data == NULL) {
        return;
    }
    free(cs_data->real_inputs);
    free(cs_data);
}

void qel_reset_cs_data(qel_cs_data_t* cs_data) {
    for (size_t i = 0; i < cs_data->n_real_inputs; ++i) {
        qel_cs_init_real_input_struct(&cs_data->real_inputs[i]);
    }
}

// Entries are handled one by one: the reference is checked, its slot is found or claimed, and the
// derivative is stored. An error at entry i returns -1 at once, and the entries before it stay
// stored.
int qel_cs_set_real_input_derivatives(qel_cs_data_t* cs_data, qel_log_t* log,
                                      const fmi2ValueReference vr[], size_t nvr,
                                      const fmi2Integer order[], const fmi2Real value[]) {
    const char kInconsistent[] =
        "Failed to set the input derivative, inconsistent number of real inputs.";
    qel_t* qel = instance_of(cs_data);
    for (size_t i = 0; i < nvr; ++i) {
        // The order becomes an index into a three-element array below, so only 1 to 3 may pass.
        if (order[i] < 1 || order[i] > 3) {
            qel_log_node(log, logError, "SetInputDerivativeFailed",
                         "Failed to set the input derivative, un-supported order: <order:%d>",
                         order[i]);
            return -1;
        }
        if (cs_data->n_real_inputs == 0) {
            qel_log_node(log, logError, "CoSimulationInputs", kInconsistent);
            return -1;
        }
        /* Extrapolation writes the slot's variable during integration: a
         * state or an algebraic variable must not be overwritten. */
        if (!is_real_input(qel, vr[i])) {
            qel_log_node(log, logError, "SetInputDerivativeFailed",
                         "Failed to set the input derivative, the value reference <vr:%d> is not "
                         "a real input.",
                         (int)vr[i]);
            return -1;
        }
        const int k = order[i] - 1;
        qel_cs_real_input_t* slot = NULL;
        // Look first for the slot the reference already holds, so that all orders given for one
        // input end up together. With two slots, the entries (A, 1), (B, 1), (A, 2) use slot 0,
        // slot 1 and slot 0 again.
        for (size_t j = 0; j < cs_data->n_real_inputs && slot == NULL; ++j) {
            qel_cs_real_input_t* s = &cs_data->real_inputs[j];
            if (s->active && s->vr == vr[i]) {
                slot = s;
            }
        }
        // Runs only when the first search found nothing, and claims the first free slot. The reset
        // makes orders the importer does not give count as zero.
        for (size_t j = 0; j < cs_data->n_real_inputs && slot == NULL; ++j) {
            qel_cs_real_input_t* s = &cs_data->real_inputs[j];
            if (!s->active) {
                qel_cs_init_real_input_struct(s);
                s->active = 1;
                s->vr = vr[i];
                slot = s;
            }
        }
        // Reached when every slot is held by a different reference.
        if (slot == NULL) {
            qel_log_node(log, logError, "CoSimulationInputs", kInconsistent);
            return -1;
        }
        slot->input_derivatives[k] = value[i];
    }
    return 0;
}

// Returns 1 at the first input whose given value differs from z, and 0 if none does. It stores
// nothing, so call it before the new values are written, or the comparison finds no difference.
int qel_cs_check_discrete_input_change(qel_t* qel, const fmi2ValueReference vr[], size_t nvr,
                                       const void* value) {
    const double* z = qel_get_z(qel);
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        double given;
        /* Only a reference of the input's own type describes a value of
         * that type; any other would read the caller's array as the wrong
         * width. */
        if (has_type(vr[i], QEL_INTEGER) && qel_is_integer_input(qel, index)) {
            // z holds doubles, and a 32-bit integer converts to double exactly, so the equality
            // test below loses nothing.
            given = sign_of(vr[i]) * (double)((const fmi2Integer*)value)[i];
        } else if (has_type(vr[i], QEL_BOOLEAN) && qel_is_boolean_input(qel, index)) {
            // Booleans are read as one byte per element, so the caller's array must have that
            // layout.
            given = (double)((const unsigned char*)value)[i];
        } else {
            continue;
        }
        if (!(given == z[index])) {
            return 1;
        }
    }
    return 0;
}

// The real counterpart of the discrete check, with the same need to run before the values are
// stored. It logs at most once per call, since the first difference ends the search.
int qel_cs_check_input_change(qel_t* qel, const fmi2ValueReference vr[], size_t nvr,
                              const fmi2Real values[]) {
    const double* z = qel_get_z(qel);
    for (size_t i = 0; i < nvr; ++i) {
        const int index = qel_get_index_from_value_ref(vr[i]);
        if (!qel_is_real_input(qel, index)) {
            continue;
        }
        // NaN equals nothing, itself included, so a NaN on either side counts as a change.
        if (!(sign_of(vr[i]) * values[i] == z[index])) {
            qel_log_node(qel->log, logInfo, "CoSimulationInputs",
                         "Detected change of inputs, will re-initialize the solver.");
            return 1;
        }
    }
    return 0;
}
