/* The FMI 2.0 boundary: the model-exchange component, its mode machine and
 * the internal operations behind the exported functions. Everything below
 * this layer speaks qel_t and returns 0 or a negative number; only this
 * layer speaks FMI status codes. */
#ifndef FMI2_ME_H
#define FMI2_ME_H

#include "fmi2_types.h"
#include "qel.h"

typedef enum fmi2_mode_e : int {
    initializationMode = 0,
    eventMode = 1,
    continuousTimeMode = 2,
    instantiatedMode = 3,
    slaveInitialized = 4,
    terminated = 5
} fmi2_mode_t;

/* Shared with the event iteration. */
typedef struct qel_event_info_t {
    char iteration_converged;
    char state_value_references_changed;
    char state_values_changed;
    char nominals_of_states_changed;
    char terminate_simulation;
    char next_event_time_defined;
    double next_event_time;
} qel_event_info_t;

typedef struct fmi2_me_t {
    qel_t qel; /* first: the component is also the runtime instance */
    fmi2_mode_t fmu_mode;
    fmi2Type fmu_type;
    char* fmu_instance_name;
    char* fmu_GUID;
    fmi2Boolean initial_logging_on;
    double stopTime;
    const fmi2CallbackFunctions* fmi_functions;
    qel_event_info_t* event_info;
    int has_entered_continuous_mode;
    char* fmu_resource_location;
} fmi2_me_t;

struct qel_ode_problem_t;
struct qel_cs_data_t;

/* Exported operations (see fmi2_exports.cpp). */
const char* fmi2_get_types_platform(void);
const char* fmi2_get_version(void);
fmi2Status fmi2_set_debug_logging(fmi2Component c, fmi2Boolean loggingOn, size_t nCategories,
                                  const fmi2String categories[]);
int can_instantiate(fmi2Type fmuType, fmi2String instanceName,
                    const fmi2CallbackFunctions* functions);
fmi2Component fmi2_instantiate(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID,
                               fmi2String fmuResourceLocation,
                               const fmi2CallbackFunctions* functions, fmi2Boolean visible,
                               fmi2Boolean loggingOn);
void fmi2_free_instance(fmi2Component c);
fmi2Status fmi2_setup_experiment(fmi2Component c, fmi2Boolean toleranceDefined,
                                 fmi2Real tolerance, fmi2Real startTime,
                                 fmi2Boolean stopTimeDefined, fmi2Real stopTime);
fmi2Status fmi2_enter_initialization_mode(fmi2Component c);
fmi2Status fmi2_exit_initialization_mode(fmi2Component c);
fmi2Status fmi2_terminate(fmi2Component c);
fmi2Status fmi2_reset(fmi2Component c);
fmi2Status fmi2_get_real(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                         fmi2Real value[]);
fmi2Status fmi2_get_integer(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                            fmi2Integer value[]);
fmi2Status fmi2_get_boolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                            fmi2Boolean value[]);
fmi2Status fmi2_get_string(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                           fmi2String value[]);
fmi2Status fmi2_set_real(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                         const fmi2Real value[]);
fmi2Status fmi2_set_integer(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                            const fmi2Integer value[]);
fmi2Status fmi2_set_boolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                            const fmi2Boolean value[]);
fmi2Status fmi2_set_string(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                           const fmi2String value[]);
fmi2Status fmi2_get_fmu_state(fmi2Component c, fmi2FMUstate* FMUstate);
fmi2Status fmi2_set_fmu_state(fmi2Component c, fmi2FMUstate FMUstate);
fmi2Status fmi2_free_fmu_state(fmi2Component c, fmi2FMUstate* FMUstate);
fmi2Status fmi2_serialized_fmu_state_size(fmi2Component c, fmi2FMUstate FMUstate, size_t* size);
fmi2Status fmi2_serialize_fmu_state(fmi2Component c, fmi2FMUstate FMUstate,
                                    fmi2Byte serializedState[], size_t size);
fmi2Status fmi2_de_serialize_fmu_state(fmi2Component c, const fmi2Byte serializedState[],
                                       size_t size, fmi2FMUstate* FMUstate);
fmi2Status fmi2_get_directional_derivative(fmi2Component c, const fmi2ValueReference vUnknown_ref[],
                                           size_t nUnknown, const fmi2ValueReference vKnown_ref[],
                                           size_t nKnown, const fmi2Real dvKnown[],
                                           fmi2Real dvUnknown[]);

/* Internal model-exchange operations, driven by the co-simulation layer. */
fmi2Status fmi2_enter_event_mode(fmi2Component c);
fmi2Status fmi2_new_discrete_state(fmi2Component c, fmi2EventInfo* eventInfo);
fmi2Status fmi2_enter_continuous_time_mode(fmi2Component c);
fmi2Status fmi2_completed_integrator_step(fmi2Component c,
                                          fmi2Boolean noSetFMUStatePriorToCurrentPoint,
                                          int* enterEventMode, int* terminateSimulation);
fmi2Status fmi2_set_time(fmi2Component c, fmi2Real time);
fmi2Status fmi2_set_continuous_states(fmi2Component c, const fmi2Real x[], size_t nx);
fmi2Status fmi2_get_derivatives(fmi2Component c, fmi2Real derivatives[], size_t nx);
fmi2Status fmi2_get_event_indicators(fmi2Component c, fmi2Real indicators[], size_t ni);
fmi2Status fmi2_get_continuous_states(fmi2Component c, fmi2Real x[], size_t nx);
fmi2Status fmi2_get_nominals_of_continuous_states(fmi2Component c, fmi2Real x_nominal[],
                                                  size_t nx);
fmi2Status fmi2_me_instantiate(fmi2Component c, fmi2String instanceName, fmi2Type fmuType,
                               fmi2String fmuGUID, fmi2String fmuResourceLocation,
                               const fmi2CallbackFunctions* functions, fmi2Boolean visible,
                               fmi2Boolean loggingOn);
void fmi2_me_free_instance(fmi2Component c);
fmi2Status fmi2_enter_init_mode_cs(struct qel_ode_problem_t* ode_problem,
                                   struct qel_cs_data_t* cs_data, qel_t* qel);
/* The same with the integrator chosen by the given options instead of the
 * instance's own (those a snapshot's parameters set). */
fmi2Status fmi2_enter_init_mode_cs_with(struct qel_ode_problem_t* ode_problem,
                                        struct qel_cs_data_t* cs_data, qel_t* qel,
                                        const qel_options_t* options);

/* Whether the component's runtime instance exists. A component whose
 * instance a failed reset could not rebuild refuses every call through the
 * importer's logger until it is freed or reset again. */
bool fmi2_me_usable(fmi2Component c);

/* Runtime instance set-up after allocation; also used by reset. */
int qel_me_init(qel_callbacks_t* callbacks, qel_t* qel, const char* token,
                const char* resource_path);

/* The resources URI as a local path; 0 on success, 1 for a malformed URI. */
int uri_to_path(char* path, const char* uri);

/* Callbacks installed into the runtime. */
void fmi2_me_emit_log(qel_callbacks_t* callbacks, qel_log_category_t category,
                      qel_log_category_t severest_category, const char* message);
int fmi2_me_is_log_category_emitted(qel_callbacks_t* callbacks, qel_log_category_t category);

#endif
