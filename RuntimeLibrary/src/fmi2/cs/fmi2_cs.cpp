/* The co-simulation component: instantiation and release of its ODE
 * problem and input data, one communication step, input derivatives and
 * the status queries. */
#include "fmi2_cs.h"

#include <math.h>
#include <string.h>
#include <time.h>

#include "qel_event.h"

namespace {

/* Relative distance below which two times are the same point. */
constexpr double kTimeTolerance = 2.220446049250313e-14;
/* How far the importer's communication point may lie from the unit's
 * current time: a few rounding errors of accumulated step sizes. */
constexpr double kPointRelativeTolerance = 1e-10;
// Carries the comparison near time zero, where the relative part shrinks to nothing.
constexpr double kPointAbsoluteTolerance = 1e-12;

fmi2_cs_t* cs_of(fmi2Component c) { return (fmi2_cs_t*)c; }

// Reaches the runtime instance through the embedded model-exchange component, so both interfaces
// work on the same model data.
qel_t* qel_of(fmi2Component c) { return &cs_of(c)->fmi2_me.qel; }

bool usable(fmi2Component c) { return fmi2_me_usable(c); }

// Frees in order of dependence: the integrator hangs off the ODE problem, and the problem was
// created with the co-simulation data as its problem data, so that data goes last. The problem may
// be null when instantiation stopped halfway.
void release_cs_parts(fmi2_cs_t* cs) {
    if (cs->ode_problem != NULL) {
        qel_free_ode_solver(cs->ode_problem->ode_solver);
        qel_free_ode_problem(cs->ode_problem);
        cs->ode_problem = NULL;
    }
    qel_free_cs_data(cs->cs_data);
    cs->cs_data = NULL;
}

/* The importer's communication point must be the unit's own time: the
 * step always starts there. */
bool is_current_point(double point, double time) {
    // The larger magnitude sets the scale, so the test gives the same answer with the arguments
    // swapped. At time 1000 the allowed distance is about 1e-7; at time 0 it is about 1e-12.
    const double scale = fabs(point) > fabs(time) ? fabs(point) : fabs(time);
    return fabs(point - time) <= kPointAbsoluteTolerance + kPointRelativeTolerance * scale;
}

/* Reads the current value of every input that has derivatives for this
 * step; they are extrapolated from there. */
int start_inputs(fmi2Component c, qel_cs_data_t* data, double tn) {
    for (size_t i = 0; i < data->n_real_inputs; ++i) {
        qel_cs_real_input_t* slot = &data->real_inputs[i];
        // Inputs without derivatives are left alone and keep the value the importer set.
        if (slot->active != 1) {
            continue;
        }
        // Time and value together form the base point that fmi2_cs_set_real_inputs extrapolates
        // from; at this time it gives back exactly the value read here.
        slot->tn = tn;
        if (fmi2_get_real(c, &slot->vr, 1, &slot->value) != fmi2OK) {
            return -1;
        }
    }
    return 0;
}

/* What the model-exchange operations need of this component. */
qel_ode_problem_t* hook_ode_problem(fmi2_me_t* me) { return ((fmi2_cs_t*)me)->ode_problem; }

// The cast from the model-exchange component is valid only because fmi2_me is the first member of
// fmi2_cs_t; the other hooks rely on this too.
fmi2Status hook_enter_initialization_mode(fmi2_me_t* me) {
    fmi2_cs_t* cs = (fmi2_cs_t*)me;
    return fmi2_enter_init_mode_cs(cs->ode_problem, cs->cs_data, &me->qel);
}

// Clears the stop flag but not model_stopped_at, which is read only while the flag is set. The
// problem's callbacks and log are pointed at this instance again after the problem's own reset.
void hook_reset(fmi2_me_t* me) {
    fmi2_cs_t* cs = (fmi2_cs_t*)me;
    qel_reset_cs_data(cs->cs_data);
    qel_reset_ode_problem(cs->ode_problem);
    cs->model_stopped = 0;
    cs->ode_problem->qel_callbacks = &me->qel.qel_callbacks;
    cs->ode_problem->log = me->qel.log;
}

// Tells the integrator that the importer is changing inputs between steps. The new values are
// compared with the current ones, so this has to run before they are stored; afterwards no
// difference would be found.
void hook_note_input_change(fmi2_me_t* me, const fmi2ValueReference vr[], size_t nvr,
                            const void* discrete_values, const fmi2Real* real_values) {
    qel_ode_solver_t* solver = ((fmi2_cs_t*)me)->ode_problem->ode_solver;
    // No integrator exists before initialization mode is entered, so there is nothing to notify. A
    // caller with real values must pass discrete_values as well, since a null there ends the call
    // before the real comparison.
    if (solver == NULL || vr == NULL || discrete_values == NULL) {
        return;
    }
    // A changed integer or boolean input is reported as an external event, while a changed real
    // input only asks the integrator to initialize again. One call can trigger both.
    if (qel_cs_check_discrete_input_change(&me->qel, vr, nvr, discrete_values)) {
        qel_ode_solver_external_event(solver);
    }
    if (real_values != NULL && qel_cs_check_input_change(&me->qel, vr, nvr, real_values)) {
        qel_ode_solver_need_to_initialize(solver);
    }
}

const fmi2_me_co_simulation_t kCoSimulation = {hook_ode_problem, hook_enter_initialization_mode,
                                               hook_reset, hook_note_input_change};

}  // namespace

// Builds the model-exchange component first and then adds the co-simulation parts to it. The
// memory behind c must be large enough for a whole fmi2_cs_t, because the fields after fmi2_me are
// written here.
fmi2Status fmi2_cs_instantiate(fmi2Component c, fmi2String instanceName, fmi2Type fmuType,
                               fmi2String fmuGUID, fmi2String fmuResourceLocation,
                               const fmi2CallbackFunctions* functions, fmi2Boolean visible,
                               fmi2Boolean loggingOn) {
    fmi2Status status = fmi2_me_instantiate(c, instanceName, fmuType, fmuGUID, fmuResourceLocation,
                                            functions, visible, loggingOn);
    // Nothing of the co-simulation side has been allocated yet, so there is nothing to release.
    if (status != fmi2OK) {
        return status;
    }
    fmi2_cs_t* cs = cs_of(c);
    // Gives the model-exchange operations their way into this component; the table is constant and
    // shared by all instances.
    cs->fmi2_me.co_simulation = &kCoSimulation;
    cs->model_stopped = 0;
    cs->model_stopped_at = 0.0;
    qel_t* qel = qel_of(c);
    qel_ode_callbacks_t callbacks = qel_ode_problem_default_callbacks();
    // These callbacks receive the co-simulation data as their problem data and get back to the
    // component through its fmix_me, which is why c is handed to qel_new_cs_data below.
    callbacks.rhs_func = fmi2_cs_rhs_fcn;
    callbacks.root_func = fmi2_cs_root_fcn;
    callbacks.complete_step_func = fmi2_cs_completed_integrator_step;
    callbacks.event_update_func = fmi2_cs_event_update;
    callbacks.state_name_func = fmi2_cs_state_name;
    // Sized by the number of real inputs of the model.
    cs->cs_data = qel_new_cs_data(c, (size_t)qel->n_real_u);
    qel_ode_sizes_t sizes = {(size_t)qel->n_real_x, (size_t)qel->n_relations};
    // The problem stores the data pointer for its callbacks, so it is created only once the data
    // exists. Otherwise ode_problem is expected to be null still, which the check below relies on.
    if (cs->cs_data != NULL) {
        cs->ode_problem =
            qel_new_ode_problem(&qel->qel_callbacks, cs->cs_data, callbacks, sizes, qel->log);
    }
    /* A unit without these parts could not step: it is not instantiated. */
    if (cs->cs_data == NULL || cs->ode_problem == NULL) {
        qel_log_node(qel->log, logError, "Error",
                     "Failed to allocate the co-simulation data of the instance.");
        // The parts are reached through the instance, so they have to be released before the
        // instance itself.
        release_cs_parts(cs);
        fmi2_me_free_instance(c);
        return fmi2Error;
    }
    return fmi2OK;
}

void fmi2_cs_free_instance(fmi2Component c) {
    if (c == NULL) {
        return;
    }
    // Same order as on the failed instantiation: the parts first, then the component that holds
    // their pointers.
    release_cs_parts(cs_of(c));
    fmi2_me_free_instance(c);
}

fmi2Status fmi2_enter_init_mode_cs(qel_ode_problem_t* ode_problem, qel_cs_data_t* cs_data,
                                   qel_t* qel) {
    return fmi2_enter_init_mode_cs_with(ode_problem, cs_data, qel, &qel->options);
}

// Loads the starting states into the ODE problem, turns the chosen options into integrator options
// and replaces the integrator. On an error found before the replacement, the previous integrator
// stays in place.
fmi2Status fmi2_enter_init_mode_cs_with(qel_ode_problem_t* ode_problem, qel_cs_data_t* cs_data,
                                        qel_t* qel, const qel_options_t* chosen) {
    if (ode_problem == NULL) {
        return fmi2Error;
    }
    const size_t nx = ode_problem->sizes.states;
    // Copies the model's present states and nominal values into the problem before the integrator
    // is created on it. Without a component behind the data, the problem keeps the arrays it has.
    if (cs_data != NULL && cs_data->fmix_me != NULL) {
        memcpy(ode_problem->states, qel_get_real_x(qel), nx * sizeof(double));
        qel_get_nominal_continuous_states(qel, ode_problem->nominals, nx);
    }
    qel_ode_solver_options_t options = qel_ode_solver_default_options();
    // A model without states gets the 'no state' method whatever cs_solver says. The reverse is
    // refused below, since that method could not advance any states.
    if (nx == 0) {
        options.method = QEL_ODE_NO_STATE;
    } else {
        options.method = (qel_ode_method_t)chosen->cs_solver;
        if (options.method == QEL_ODE_NO_STATE) {
            qel_log_node(qel->log, logError, "FMIState",
                         "Can only use the 'no state' solver for models without states, please "
                         "choose another solver.");
            return fmi2Error;
        }
    }
    // The settings of each method are filled in regardless of which one was chosen; Euler and RK2
    // share the one step size option.
    options.cvode_options.rel_tol = chosen->cs_rel_tol;
    options.euler_options.step_size = chosen->cs_step_size;
    options.rk2_options.step_size = chosen->cs_step_size;
    options.experimental_mode = (qel_cs_experimental_mode_t)chosen->cs_experimental_mode;
    /* A unit whose integrator came with a restored snapshot gets a fresh one. */
    qel_free_ode_solver(ode_problem->ode_solver);
    // The problem holds the integrator from here on, and release_cs_parts frees it. A non-null
    // pointer is also what fmi2_do_step and the input-change hook take as the sign that stepping
    // is possible.
    ode_problem->ode_solver = qel_new_ode_solver(ode_problem, options);
    return ode_problem->ode_solver != NULL ? fmi2OK : fmi2Error;
}

// Checks the request, fixes the base values of the inputs, lets the integrator run to the final
// time and then checks the result. Refusals before the integrator runs leave the unit's time where
// it was. fmi2Discard is returned only when the model itself asked to stop.
fmi2Status fmi2_do_step(fmi2Component c, fmi2Real currentCommunicationPoint,
                        fmi2Real communicationStepSize, fmi2Boolean noSetFMUStatePriorToCurrentPoint) {
    (void)noSetFMUStatePriorToCurrentPoint;
    if (c == NULL) {
        return fmi2Fatal;
    }
    if (!usable(c)) {
        return fmi2Error;
    }
    fmi2_cs_t* cs = cs_of(c);
    qel_t* qel = qel_of(c);
    qel_log_t* log = qel->log;
    qel_ode_problem_t* problem = cs->ode_problem;
    // Tested ahead of the mode so that a terminated unit gets its own message instead of the
    // general one about an uninitialized slave.
    if (qel->user_terminate == 1) {
        qel_log_node(log, logError, "FMIState",
                     "Cannot do a step after fmi2Terminate: the unit is terminated. Reset or free "
                     "the instance.");
        return fmi2Error;
    }
    if (cs->fmi2_me.fmu_mode != continuousTimeMode || problem->ode_solver == NULL) {
        qel_log_node(log, logError, "FMIState", "Can only do a step if the model is an initialized slave.");
        return fmi2Error;
    }
    const double h = communicationStepSize;
    // Written as a negated condition so that NaN is refused along with infinities and negative
    // sizes. Zero passes.
    if (!(isfinite(h) && h >= 0)) {
        qel_log_node(log, logError, "DoStep",
                     "Cannot take a step of negative or non-finite size <h: %g>.", h);
        return fmi2Error;
    }
    /* An infinite point passes the test below (its distance to any time is
     * no more than infinity times the tolerance) and would integrate for
     * ever. */
    if (!isfinite(currentCommunicationPoint) || !isfinite(currentCommunicationPoint + h)) {
        qel_log_node(log, logError, "DoStep",
                     "Cannot take a step from the non-finite communication point <t: %g> or to "
                     "a non-finite time <final_time: %g>.",
                     currentCommunicationPoint, currentCommunicationPoint + h);
        return fmi2Error;
    }
    // Both sides must agree because the integrator continues from problem->time, whatever point
    // the importer names.
    if (!is_current_point(currentCommunicationPoint, problem->time)) {
        qel_log_node(log, logError, "DoStep",
                     "The communication point <t: %g> is not the current time of the unit "
                     "<time: %g>.",
                     currentCommunicationPoint, problem->time);
        return fmi2Error;
    }
    // Added to the importer's point, not to the unit's time, so that the small difference
    // tolerated above does not shift the end of the step.
    const double final_time = currentCommunicationPoint + h;
    /* Far from zero a short step rounds away (at 1e15 the doubles lie 0.125
     * apart): taken, it would report success with the time standing still,
     * and an importer adding the step to its own time would never reach its
     * end. A step of zero is an importer's own choice and stays allowed. */
    if (h > 0 && final_time == currentCommunicationPoint) {
        qel_log_node(log, logError, "DoStep",
                     "Cannot take a step of <h: %g> from <t: %g>: the step is too short to move "
                     "the time at that point.",
                     h, currentCommunicationPoint);
        return fmi2Error;
    }
    // The relative margin lets rounding in summed step sizes reach the stop time. With a stop time
    // of 1, an end of 1 + 1e-14 is accepted because the margin is about 2.2e-14, while 1 + 1e-13
    // is refused.
    if (final_time - kTimeTolerance * fabs(final_time) > cs->fmi2_me.stopTime) {
        qel_log_node(log, logError, "DoStep",
                     "Cannot take a step past the <stop_time: %g>. Asked <final_time: %g>.",
                     cs->fmi2_me.stopTime, final_time);
        return fmi2Error;
    }

    // Opens a log node that each return below has to close: the early returns unwind to it and the
    // successful one leaves it.
    qel_log_node_t node = qel_log_enter_fmt(
        log, logInfo, "DoStep", "Starting doStep at <t:%E> with final time <t:%E> (step-size <h:%E>)",
        currentCommunicationPoint, final_time, h);
    const bool profiling = qel->options.cs_profiling != 0;
    // clock() counts processor time, so the reported figure leaves out time spent waiting.
    const clock_t started = profiling ? clock() : 0;
    qel_cs_data_t* data = cs->cs_data;
    // Must precede the integration, whose callbacks extrapolate the active inputs from the values
    // read here.
    if (start_inputs(c, data, problem->time) != 0) {
        qel_log_node(log, logError, "CoSimulationInputs",
                     "Failed to get the current value of real inputs.");
        qel_log_unwind(log, node);
        return fmi2Error;
    }
    const qel_ode_status_t s = qel_ode_solver_solve(problem->ode_solver, final_time);
    if (s == QEL_ODE_ERROR) {
        qel_log_node(log, logError, "DoStep", "Failed to perform a step.");
        qel_log_unwind(log, node);
        return fmi2Error;
    }
    if (s == QEL_ODE_TERMINATE) {
        // Remembers the stop and its time for fmi2_get_boolean_status, which the importer can ask
        // after receiving fmi2Discard.
        cs->model_stopped = 1;
        cs->model_stopped_at = problem->time;
        qel_log_unwind(log, node);
        return fmi2Discard;
    }
    /* The test leaving initialization makes: a step that ends on values
     * that are not numbers has not computed anything the importer can use,
     * and the steps after it would go on from them. */
    if (qel_check_finite_values(qel, *qel->z, "DoStep", "The communication step ended with") != 0) {
        qel_log_unwind(log, node);
        return fmi2Error;
    }
    // Derivatives hold for one completed step; the importer has to give them again before the next
    // one, or the inputs are no longer extrapolated.
    for (size_t i = 0; i < data->n_real_inputs; ++i) {
        data->real_inputs[i].active = 0;
    }
    if (profiling) {
        const double elapsed = (double)(clock() - started) / CLOCKS_PER_SEC;
        qel_log_node(log, logInfo, "DoStepProfiling", "Elapsed time for doStep <time: %f>", elapsed);
    }
    qel_log_leave(log, node);
    return fmi2OK;
}

// Only stores the derivatives; they take effect when the next fmi2_do_step extrapolates the
// inputs. Null arrays are accepted when nvr is 0.
fmi2Status fmi2_set_real_input_derivatives(fmi2Component c, const fmi2ValueReference vr[],
                                           size_t nvr, const fmi2Integer order[],
                                           const fmi2Real value[]) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    if (!usable(c)) {
        return fmi2Error;
    }
    fmi2_cs_t* cs = cs_of(c);
    qel_log_t* log = cs->ode_problem->log;
    if (nvr > 0 && (vr == NULL || order == NULL || value == NULL)) {
        qel_log_node(log, logError, "SetInputDerivativeFailed",
                     "Arguments vr, order and value must not be null when <nvr:%d> are given",
                     (int)nvr);
        return fmi2Error;
    }
    // An error does not undo the entries stored before the refused one.
    return qel_cs_set_real_input_derivatives(cs->cs_data, log, vr, nvr, order, value) == 0
               ? fmi2OK
               : fmi2Error;
}

// Refuses every request, even one for zero values, and leaves the output array untouched.
fmi2Status fmi2_get_real_output_derivatives(fmi2Component c, const fmi2ValueReference[], size_t,
                                            const fmi2Integer[], fmi2Real[]) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    if (!usable(c)) {
        return fmi2Error;
    }
    qel_log_node(qel_of(c)->log, logError, "GetRealOutputDerivatives",
                 "The unit provides no derivatives of its outputs: its model description declares "
                 "a maxOutputDerivativeOrder of 0.");
    return fmi2Error;
}

// There is never a step to cancel, as fmi2_do_step finishes its work before it returns.
fmi2Status fmi2_cancel_step(fmi2Component c) { return c == NULL ? fmi2Fatal : fmi2OK; }

// No status of this kind is kept, so the output is not written.
fmi2Status fmi2_get_status(fmi2Component, const fmi2StatusKind, fmi2Status*) { return fmi2Discard; }

// Does not ask whether the instance is still usable, so the time reached can also be read after a
// failed step.
fmi2Status fmi2_get_real_status(fmi2Component c, const fmi2StatusKind s, fmi2Real* value) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_cs_t* cs = cs_of(c);
    if (s == fmi2LastSuccessfulTime && cs->ode_problem != NULL && value != NULL) {
        *value = cs->ode_problem->time;
        return fmi2OK;
    }
    return fmi2Discard;
}

fmi2Status fmi2_get_integer_status(fmi2Component, const fmi2StatusKind, fmi2Integer*) {
    return fmi2Discard;
}

// With a stop recorded at 2.5, the answer is true at time 2.5 and false if the problem's time is
// back at 2.0, even while the flag is set.
fmi2Status fmi2_get_boolean_status(fmi2Component c, const fmi2StatusKind s, fmi2Boolean* value) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    if (s == fmi2Terminated && value != NULL) {
        /* A state restored from before the stop goes on to it again. */
        const fmi2_cs_t* cs = cs_of(c);
        const bool stopped = cs->model_stopped != 0 && cs->ode_problem != NULL &&
                             cs->ode_problem->time >= cs->model_stopped_at;
        *value = stopped ? fmi2True : fmi2False;
        return fmi2OK;
    }
    return fmi2Discard;
}

fmi2Status fmi2_get_string_status(fmi2Component, const fmi2StatusKind, fmi2String*) {
    return fmi2Discard;
}
