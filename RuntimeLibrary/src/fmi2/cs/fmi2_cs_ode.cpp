/* The callbacks through which the integrators reach the model: the
 * right-hand side and the event indicators at a point with extrapolated
 * inputs, the completed-step hook, and the event update that takes the
 * unit through event mode and back. */
#include "fmi2_cs.h"

#include <math.h>

#include "qel_model_variables.h"

namespace {

// The component pointer was stored as fmix_me when the co-simulation data was created.
fmi2Component component_of(void* problem_data) {
    return ((qel_cs_data_t*)problem_data)->fmix_me;
}

/* Puts the model at (t, y) with the inputs extrapolated to t. */
int set_point(double t, double* y, qel_ode_sizes_t sizes, void* problem_data) {
    // The checks run left to right and end at the first failure, so a failed call can leave the
    // model with new states but the old time or inputs. The model is not put back afterwards: it
    // stays at the last point evaluated.
    fmi2Component c = component_of(problem_data);
    if (fmi2_set_continuous_states(c, y, sizes.states) != fmi2OK || fmi2_set_time(c, t) != fmi2OK ||
        fmi2_cs_set_real_inputs((qel_cs_data_t*)problem_data, t) != fmi2OK) {
        return -1;
    }
    return 0;
}

qel_ode_status_t update_failed(qel_ode_problem_t* problem, const char* message) {
    qel_log_node(problem->log, logError, "Error", message);
    return QEL_ODE_ERROR;
}

}  // namespace

// Evaluates a polynomial of up to third order around the base point that fmi2_do_step recorded.
// With value 2, a first derivative of 3 with factor 1, no higher derivatives and dt = 0.5, the
// input becomes 2 + 0.5 * 3 / 1 = 3.5.
fmi2Status fmi2_cs_set_real_inputs(qel_cs_data_t* cs_data, double time) {
    for (size_t i = 0; i < cs_data->n_real_inputs; ++i) {
        const qel_cs_real_input_t* slot = &cs_data->real_inputs[i];
        if (!slot->active) {
            continue;
        }
        const double dt = time - slot->tn;
        double value = slot->value;
        for (int j = 0; j < 3; ++j) {
            // Index j holds the derivative of order j + 1, hence the shifted exponent.
            value += pow(dt, j + 1) * slot->input_derivatives[j] / slot->input_derivatives_factor[j];
        }
        if (fmi2_set_real(cs_data->fmix_me, &slot->vr, 1, &value) != fmi2OK) {
            return fmi2Error;
        }
    }
    return fmi2OK;
}

// Moves the model to the requested point before reading derivatives, because the integrator may
// evaluate at trial points in any order.
int fmi2_cs_rhs_fcn(double t, double* y, double* rhs, qel_ode_sizes_t sizes, void* problem_data) {
    if (set_point(t, y, sizes, problem_data) != 0 ||
        fmi2_get_derivatives(component_of(problem_data), rhs, sizes.states) != fmi2OK) {
        return -1;
    }
    return 0;
}

// Uses the same placement as the right-hand side, so event indicators and derivatives see
// identical inputs at a given time.
int fmi2_cs_root_fcn(double t, double* y, double* root, qel_ode_sizes_t sizes, void* problem_data) {
    if (set_point(t, y, sizes, problem_data) != 0 ||
        fmi2_get_event_indicators(component_of(problem_data), root, sizes.event_indicators) !=
            fmi2OK) {
        return -1;
    }
    return 0;
}

// Narrows the model's two int flags to the char flags the integrator expects. They start at 0 and
// are written out even when the call fails.
int fmi2_cs_completed_integrator_step(char* step_event, char* terminate, void* problem_data) {
    int enter_event_mode = 0;
    int terminate_simulation = 0;
    const fmi2Status status = fmi2_completed_integrator_step(
        component_of(problem_data), fmi2False, &enter_event_mode, &terminate_simulation);
    *step_event = (char)enter_event_mode;
    *terminate = (char)terminate_simulation;
    return status != fmi2OK ? -1 : 0;
}

const char* fmi2_cs_state_name(size_t index, void* problem_data) {
    const qel_t* qel = &((fmi2_me_t*)component_of(problem_data))->qel;
    if (index >= (size_t)qel->n_real_x) {
        return NULL;
    }
    // The state index counts from the first real state, so the offset is added before forming the
    // reference: offset 10 and index 2 look up real variable 12. If several variables share the
    // reference, the first in the table gives the name.
    const qel_value_reference state = qel_get_value_ref_from_index(qel->offs_real_x + (int)index, QEL_REAL);
    for (int k = 0; k < model_variables_length; ++k) {
        if (model_variables[k].vr == state) {
            return model_variables[k].name;
        }
    }
    return NULL;
}

qel_ode_status_t fmi2_cs_event_update(qel_ode_problem_t* problem) {
    fmi2Component c = component_of(problem->problem_data);
    if (fmi2_enter_event_mode(c) != fmi2OK) {
        return update_failed(problem, "Failed to enter the event mode.");
    }
    fmi2EventInfo info = {};
    // Set by hand so that the loop runs at least once.
    info.newDiscreteStatesNeeded = fmi2True;
    while (info.newDiscreteStatesNeeded) {
        if (fmi2_new_discrete_state(c, &info) != fmi2OK) {
            return update_failed(problem, "Failed to handle the event.");
        }
        // Leaves before the states are read back and before continuous time mode is entered.
        if (info.terminateSimulation) {
            return QEL_ODE_TERMINATE;
        }
    }
    // Event handling may have changed the states, so the integrator's copy is refreshed before it
    // goes on.
    if (fmi2_get_continuous_states(c, problem->states, problem->sizes.states) != fmi2OK) {
        return update_failed(problem, "Failed to get the continuous states.");
    }
    problem->event_info.nominals_updated = 0;
    if (info.nextEventTimeDefined) {
        problem->event_info.exists_time_event = 1;
        problem->event_info.next_time_event = info.nextEventTime;
    } else {
        problem->event_info.exists_time_event = 0;
        // The flag marks that no time event is scheduled; the time itself is set far ahead.
        problem->event_info.next_time_event = 1e20;
    }
    if (fmi2_enter_continuous_time_mode(c) != fmi2OK) {
        return update_failed(problem, "Failed to enter the continuous time mode after handling an event.");
    }
    return QEL_ODE_OK;
}
