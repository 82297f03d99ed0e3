/* The co-simulation component and the operations of a communication step. */
#ifndef FMI2_CS_H
#define FMI2_CS_H

#include "fmi2_me.h"
#include "qel_ode_problem.h"

/* One real input with the derivatives the importer gave for the current
 * communication step. */
typedef struct qel_cs_real_input_t {
    qel_value_reference vr;
    double tn;
    double value;
    char active;
    double input_derivatives[3];
    double input_derivatives_factor[3];
} qel_cs_real_input_t;

typedef struct qel_cs_data_t {
    qel_cs_real_input_t* real_inputs;
    size_t n_real_inputs;
    void* fmix_me;
} qel_cs_data_t;

typedef struct fmi2_cs_t {
    fmi2_me_t fmi2_me; /* first: the component is also the model-exchange component */
    struct qel_ode_problem_t* ode_problem;
    qel_cs_data_t* cs_data;
    /* A step ended because the model asked to stop, at the time
     * `model_stopped_at`: fmi2Terminated answers true from then on, but
     * not after a reset or in a state restored from before that time. */
    int model_stopped;
    double model_stopped_at;
} fmi2_cs_t;

fmi2Status fmi2_cs_instantiate(fmi2Component c, fmi2String instanceName, fmi2Type fmuType,
                               fmi2String fmuGUID, fmi2String fmuResourceLocation,
                               const fmi2CallbackFunctions* functions, fmi2Boolean visible,
                               fmi2Boolean loggingOn);
void fmi2_cs_free_instance(fmi2Component c);

/* Chooses and creates the integrator when the unit enters initialization
 * mode, from the instance's options. */
fmi2Status fmi2_enter_init_mode_cs(qel_ode_problem_t* ode_problem, qel_cs_data_t* cs_data,
                                   qel_t* qel);
/* The same with the integrator chosen by the given options instead of the
 * instance's own (those a snapshot's parameters set). */
fmi2Status fmi2_enter_init_mode_cs_with(qel_ode_problem_t* ode_problem, qel_cs_data_t* cs_data,
                                        qel_t* qel, const qel_options_t* options);

fmi2Status fmi2_do_step(fmi2Component c, fmi2Real currentCommunicationPoint,
                        fmi2Real communicationStepSize,
                        fmi2Boolean noSetFMUStatePriorToCurrentPoint);
fmi2Status fmi2_set_real_input_derivatives(fmi2Component c, const fmi2ValueReference vr[],
                                           size_t nvr, const fmi2Integer order[],
                                           const fmi2Real value[]);
fmi2Status fmi2_get_real_output_derivatives(fmi2Component c, const fmi2ValueReference vr[],
                                            size_t nvr, const fmi2Integer order[],
                                            fmi2Real value[]);
fmi2Status fmi2_cancel_step(fmi2Component c);
fmi2Status fmi2_get_status(fmi2Component c, const fmi2StatusKind s, fmi2Status* value);
fmi2Status fmi2_get_real_status(fmi2Component c, const fmi2StatusKind s, fmi2Real* value);
fmi2Status fmi2_get_integer_status(fmi2Component c, const fmi2StatusKind s, fmi2Integer* value);
/* fmi2Terminated: whether the model has asked to stop (fmi2True after a
 * step that returned fmi2Discard for it). Other kinds are not provided. */
fmi2Status fmi2_get_boolean_status(fmi2Component c, const fmi2StatusKind s, fmi2Boolean* value);
fmi2Status fmi2_get_string_status(fmi2Component c, const fmi2StatusKind s, fmi2String* value);

/* Co-simulation data. */
qel_cs_data_t* qel_new_cs_data(void* fmix_me, size_t n_real_inputs);
void qel_free_cs_data(qel_cs_data_t* cs_data);
void qel_reset_cs_data(qel_cs_data_t* cs_data);
int qel_cs_init_real_input_struct(qel_cs_real_input_t* slot);
/* Stores input derivatives for the next step; only real inputs take them.
 * 0, or -1 at the first refused entry (earlier entries stay stored). */
int qel_cs_set_real_input_derivatives(qel_cs_data_t* cs_data, qel_log_t* log,
                                      const fmi2ValueReference vr[], size_t nvr,
                                      const fmi2Integer order[], const fmi2Real value[]);
/* 1 when a value to be set differs from the current value of an integer or
 * boolean input (integers read as 32-bit values, booleans as one byte each),
 * else 0. */
int qel_cs_check_discrete_input_change(qel_t* qel, const fmi2ValueReference vr[], size_t nvr,
                                       const void* value);
/* 1 (after an information message) when a real value to be set differs
 * from the current value of a real input, else 0. */
int qel_cs_check_input_change(qel_t* qel, const fmi2ValueReference vr[], size_t nvr,
                              const fmi2Real values[]);

/* The callbacks through which the ODE problem reaches the model; the
 * problem data is the co-simulation data. */
int fmi2_cs_rhs_fcn(double t, double* y, double* rhs, qel_ode_sizes_t sizes, void* problem_data);
int fmi2_cs_root_fcn(double t, double* y, double* root, qel_ode_sizes_t sizes, void* problem_data);
int fmi2_cs_completed_integrator_step(char* step_event, char* terminate, void* problem_data);
qel_ode_status_t fmi2_cs_event_update(qel_ode_problem_t* problem);
/* The name the model publishes for the state at `index`, or null. */
const char* fmi2_cs_state_name(size_t index, void* problem_data);
/* Writes the real inputs extrapolated from their derivatives to `time`. */
fmi2Status fmi2_cs_set_real_inputs(qel_cs_data_t* cs_data, double time);

#endif
