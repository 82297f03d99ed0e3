/* The unit's exported FMI 2.0 entry points. Each forwards its arguments to
 * the internal operation of the same name in lower case. Compiled into
 * every unit; the version script keeps everything else hidden. */
#include "fmi2_component.h"
#include "fmi2_cs.h"
#include "fmi2_me.h"

// C linkage keeps the names unmangled, so an importer can look them up by their FMI names, and
// default visibility keeps them exported when the unit is compiled with hidden symbols. An entry
// point defined without this macro would not be found.
#define FMI2_EXPORT extern "C" __attribute__((visibility("default")))

// Takes no component, so an importer can call it before it instantiates the unit, to check that
// the basic types match its own.
FMI2_EXPORT const char* fmi2GetTypesPlatform(void) { return fmi2_get_types_platform(); }

// Like the types platform, this can be asked before any component exists.
FMI2_EXPORT const char* fmi2GetVersion(void) { return fmi2_get_version(); }

// The array holds nCategories names, and loggingOn applies to the categories listed.
FMI2_EXPORT fmi2Status fmi2SetDebugLogging(fmi2Component c, fmi2Boolean loggingOn,
                                           size_t nCategories, const fmi2String categories[]) {
    return fmi2_set_debug_logging(c, loggingOn, nCategories, categories);
}

// can_instantiate acts as a gate before any memory is requested, and a refusal returns a null
// component. fmi2_instantiate then makes its own argument checks, so a null result can come from
// either.
FMI2_EXPORT fmi2Component fmi2Instantiate(fmi2String instanceName, fmi2Type fmuType,
                                          fmi2String fmuGUID, fmi2String fmuResourceLocation,
                                          const fmi2CallbackFunctions* functions,
                                          fmi2Boolean visible, fmi2Boolean loggingOn) {
    if (!can_instantiate(fmuType, instanceName, functions)) {
        return nullptr;
    }
    return fmi2_instantiate(instanceName, fmuType, fmuGUID, fmuResourceLocation, functions,
                            visible, loggingOn);
}

// A null component is accepted and ignored. The memory goes back through the importer's freeMemory
// callback, so the callbacks must still be valid at this point.
FMI2_EXPORT void fmi2FreeInstance(fmi2Component c) { fmi2_free_instance(c); }

// The two flags decide whether their partners count: tolerance has a meaning only with
// toleranceDefined, and stopTime only with stopTimeDefined.
FMI2_EXPORT fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean toleranceDefined,
                                           fmi2Real tolerance, fmi2Real startTime,
                                           fmi2Boolean stopTimeDefined, fmi2Real stopTime) {
    return fmi2_setup_experiment(c, toleranceDefined, tolerance, startTime, stopTimeDefined,
                                 stopTime);
}

// Opens the initialization phase, which fmi2ExitInitializationMode closes. The two are called as a
// pair, in this order.
FMI2_EXPORT fmi2Status fmi2EnterInitializationMode(fmi2Component c) {
    return fmi2_enter_initialization_mode(c);
}

FMI2_EXPORT fmi2Status fmi2ExitInitializationMode(fmi2Component c) {
    return fmi2_exit_initialization_mode(c);
}

FMI2_EXPORT fmi2Status fmi2Terminate(fmi2Component c) { return fmi2_terminate(c); }

// Takes the component back for another run without a new fmi2Instantiate, so the importer keeps
// using the same handle.
FMI2_EXPORT fmi2Status fmi2Reset(fmi2Component c) { return fmi2_reset(c); }

// In this and the other getters and setters, vr and value run in parallel: value[i] belongs to
// vr[i], and both hold nvr elements.
FMI2_EXPORT fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                                   fmi2Real value[]) {
    return fmi2_get_real(c, vr, nvr, value);
}

FMI2_EXPORT fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                                      fmi2Integer value[]) {
    return fmi2_get_integer(c, vr, nvr, value);
}

// The values are fmi2Boolean elements here, so the importer's array must have that element width
// and not that of char.
FMI2_EXPORT fmi2Status fmi2GetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                                      fmi2Boolean value[]) {
    return fmi2_get_boolean(c, vr, nvr, value);
}

FMI2_EXPORT fmi2Status fmi2GetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                                     fmi2String value[]) {
    return fmi2_get_string(c, vr, nvr, value);
}

FMI2_EXPORT fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                                   const fmi2Real value[]) {
    return fmi2_set_real(c, vr, nvr, value);
}

FMI2_EXPORT fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                                      const fmi2Integer value[]) {
    return fmi2_set_integer(c, vr, nvr, value);
}

FMI2_EXPORT fmi2Status fmi2SetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                                      const fmi2Boolean value[]) {
    return fmi2_set_boolean(c, vr, nvr, value);
}

FMI2_EXPORT fmi2Status fmi2SetString(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                                     const fmi2String value[]) {
    return fmi2_set_string(c, vr, nvr, value);
}

// FMUstate is both input and output. In fmi2_state.cpp a null handle gets a new snapshot, while a
// non-null one is filled again, so the importer must set the handle to null before its first call.
FMI2_EXPORT fmi2Status fmi2GetFMUstate(fmi2Component c, fmi2FMUstate* FMUstate) {
    return fmi2_get_fmu_state(c, FMUstate);
}

// The handle is passed by value, so the snapshot stays with the importer and can be restored again
// until it is freed.
FMI2_EXPORT fmi2Status fmi2SetFMUstate(fmi2Component c, fmi2FMUstate FMUstate) {
    return fmi2_set_fmu_state(c, FMUstate);
}

// Takes the handle's address so that it can be cleared after the release. In fmi2_state.cpp,
// freeing a null handle is accepted and gives fmi2OK.
FMI2_EXPORT fmi2Status fmi2FreeFMUstate(fmi2Component c, fmi2FMUstate* FMUstate) {
    return fmi2_free_fmu_state(c, FMUstate);
}

// Call this before fmi2SerializeFMUstate to learn how large the buffer must be.
FMI2_EXPORT fmi2Status fmi2SerializedFMUstateSize(fmi2Component c, fmi2FMUstate FMUstate,
                                                  size_t* size) {
    return fmi2_serialized_fmu_state_size(c, FMUstate, size);
}

// size is the capacity of the importer's buffer. In fmi2_state.cpp a buffer smaller than the state
// needs is refused before a byte is written.
FMI2_EXPORT fmi2Status fmi2SerializeFMUstate(fmi2Component c, fmi2FMUstate FMUstate,
                                             fmi2Byte serializedState[], size_t size) {
    return fmi2_serialize_fmu_state(c, FMUstate, serializedState, size);
}

// In fmi2_state.cpp size has to be the exact length of the state, as bytes left over at the end
// are refused too. The new handle is written only on success.
FMI2_EXPORT fmi2Status fmi2DeSerializeFMUstate(fmi2Component c, const fmi2Byte serializedState[],
                                               size_t size, fmi2FMUstate* FMUstate) {
    return fmi2_de_serialize_fmu_state(c, serializedState, size, FMUstate);
}

// Mind the order: the references come unknown first, but the vectors come known first. dvKnown has
// nKnown elements and dvUnknown has nUnknown.
FMI2_EXPORT fmi2Status fmi2GetDirectionalDerivative(fmi2Component c,
                                                    const fmi2ValueReference vUnknown_ref[],
                                                    size_t nUnknown,
                                                    const fmi2ValueReference vKnown_ref[],
                                                    size_t nKnown, const fmi2Real dvKnown[],
                                                    fmi2Real dvUnknown[]) {
    return fmi2_get_directional_derivative(c, vUnknown_ref, nUnknown, vKnown_ref, nKnown,
                                           dvKnown, dvUnknown);
}

// Each entry is a triple of vr[i], order[i] and value[i], so an input with two derivatives appears
// twice in vr, once per order.
FMI2_EXPORT fmi2Status fmi2SetRealInputDerivatives(fmi2Component c, const fmi2ValueReference vr[],
                                                   size_t nvr, const fmi2Integer order[],
                                                   const fmi2Real value[]) {
    return fmi2_set_real_input_derivatives(c, vr, nvr, order, value);
}

FMI2_EXPORT fmi2Status fmi2GetRealOutputDerivatives(fmi2Component c,
                                                    const fmi2ValueReference vr[], size_t nvr,
                                                    const fmi2Integer order[], fmi2Real value[]) {
    return fmi2_get_real_output_derivatives(c, vr, nvr, order, value);
}

// The step runs from currentCommunicationPoint over communicationStepSize: the second time is a
// length, not an end point.
FMI2_EXPORT fmi2Status fmi2DoStep(fmi2Component c, fmi2Real currentCommunicationPoint,
                                  fmi2Real communicationStepSize,
                                  fmi2Boolean noSetFMUStatePriorToCurrentPoint) {
    return fmi2_do_step(c, currentCommunicationPoint, communicationStepSize,
                        noSetFMUStatePriorToCurrentPoint);
}

FMI2_EXPORT fmi2Status fmi2CancelStep(fmi2Component c) { return fmi2_cancel_step(c); }

// In this and the typed status queries below, value may be read only when the result is fmi2OK,
// since fmi2Discard leaves it unwritten.
FMI2_EXPORT fmi2Status fmi2GetStatus(fmi2Component c, const fmi2StatusKind s, fmi2Status* value) {
    return fmi2_get_status(c, s, value);
}

// The one status query that can succeed here, for the last successful time.
FMI2_EXPORT fmi2Status fmi2GetRealStatus(fmi2Component c, const fmi2StatusKind s,
                                         fmi2Real* value) {
    return fmi2_get_real_status(c, s, value);
}

FMI2_EXPORT fmi2Status fmi2GetIntegerStatus(fmi2Component c, const fmi2StatusKind s,
                                            fmi2Integer* value) {
    return fmi2_get_integer_status(c, s, value);
}

FMI2_EXPORT fmi2Status fmi2GetBooleanStatus(fmi2Component c, const fmi2StatusKind s,
                                            fmi2Boolean* value) {
    return fmi2_get_boolean_status(c, s, value);
}

FMI2_EXPORT fmi2Status fmi2GetStringStatus(fmi2Component c, const fmi2StatusKind s,
                                           fmi2String* value) {
    return fmi2_get_string_status(c, s, value);
}
