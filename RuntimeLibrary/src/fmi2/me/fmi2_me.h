/* The FMI 2.0 boundary: the model-exchange component, its mode machine and
 * the internal operations behind the exported functions. Everything below
 * this layer speaks qel_t and returns 0 or a negative number; only this
 * layer speaks FMI status codes. */
#ifndef FMI2_ME_H
#define FMI2_ME_H

#include "fmi2_types.h"
#include "qel.h"
#include "qel_event.h"

typedef enum fmi2_mode_e : int {
    initializationMode = 0,
    eventMode = 1,
    continuousTimeMode = 2,
    instantiatedMode = 3,
    slaveInitialized = 4,
    terminated = 5
} fmi2_mode_t;

struct fmi2_me_t;
struct qel_ode_problem_t;

/* What the model-exchange operations need of a co-simulation component
 * built on this one. The co-simulation layer fills the table in when it
 * instantiates; a model-exchange component has none. */
typedef struct fmi2_me_co_simulation_t {
    /* The unit's ODE problem. */
    struct qel_ode_problem_t* (*ode_problem)(struct fmi2_me_t* me);
    /* Creates the integrator when the unit enters initialization mode. */
    fmi2Status (*enter_initialization_mode)(struct fmi2_me_t* me);
    /* Clears the co-simulation data and the problem once a reset has
     * rebuilt the runtime instance. */
    void (*reset)(struct fmi2_me_t* me);
    /* Values the importer set: a changed discrete input makes the
     * integrator handle an event first, a changed real input restarts it. */
    void (*note_input_change)(struct fmi2_me_t* me, const fmi2ValueReference vr[], size_t nvr,
                              const void* discrete_values, const fmi2Real* real_values);
} fmi2_me_co_simulation_t;

/* The arguments of the importer's last fmi2SetupExperiment, applied again
 * when initialization begins. */
typedef struct fmi2_experiment_t {
    int set_up;
    fmi2Boolean tolerance_defined;
    double tolerance;
    double start_time;
    fmi2Boolean stop_time_defined;
    double stop_time;
} fmi2_experiment_t;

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
    const fmi2_me_co_simulation_t* co_simulation;
    fmi2_experiment_t experiment;
} fmi2_me_t;

/* Exported operations (see fmi2_exports.cpp). */
const char* fmi2_get_types_platform(void);
const char* fmi2_get_version(void);
fmi2Status fmi2_set_debug_logging(fmi2Component c, fmi2Boolean loggingOn, size_t nCategories,
                                  const fmi2String categories[]);
int can_instantiate(fmi2Type fmuType, fmi2String instanceName,
                    const fmi2CallbackFunctions* functions);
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
/* Reports a failure through the importer's logger, when it has one: for
 * failures before the runtime instance and its log exist. */
void fmi2_log_to_importer(const fmi2CallbackFunctions* functions, fmi2String instanceName,
                          const char* message);

/* Whether the component's runtime instance exists. A component whose
 * instance a failed reset could not rebuild refuses every call through the
 * importer's logger until it is freed or reset again. */
bool fmi2_me_usable(fmi2Component c);

/* Runtime instance set-up after allocation; also used by reset. */
int qel_me_init(qel_callbacks_t* callbacks, qel_t* qel, const char* token,
                const char* resource_path);
/* Releases what qel_me_init built: the value-access module and the
 * instance. */
void qel_me_delete(qel_t* qel);

/* The resources URI as a local path; 0 on success, 1 for a malformed URI.
 * file:///p, file:/p and file://localhost/p (the host in any case) give the
 * same path p, percent escapes decoded and one trailing separator dropped. */
int uri_to_path(char* path, const char* uri);

/* Callbacks installed into the runtime. */
void fmi2_me_emit_log(qel_callbacks_t* callbacks, qel_log_category_t category,
                      qel_log_category_t severest_category, const char* message);
int fmi2_me_is_log_category_emitted(qel_callbacks_t* callbacks, qel_log_category_t category);

#endif
