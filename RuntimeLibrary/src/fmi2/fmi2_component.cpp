/* Creation and release of a component: the type the importer asks for
 * decides which layer builds it. */
#include "fmi2_component.h"

#include "fmi2_cs.h"
#include "fmi2_me.h"

// The arguments are checked before anything is allocated, so these early returns have nothing to
// release. The result is NULL on every failure, and otherwise a component to be released with
// fmi2_free_instance.
fmi2Component fmi2_instantiate(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID,
                               fmi2String fmuResourceLocation,
                               const fmi2CallbackFunctions* functions, fmi2Boolean visible,
                               fmi2Boolean loggingOn) {
    // Without the callbacks there is no logger to report through, so this failure is silent.
    if (functions == NULL) {
        return NULL;
    }
    if (functions->allocateMemory == NULL || functions->freeMemory == NULL) {
        fmi2_log_to_importer(functions, instanceName,
                             "Memory management functions allocateMemory/freeMemory are required.");
        return NULL;
    }
    if (functions->logger == NULL) {
        return NULL;
    }
    if (instanceName == NULL) {
        fmi2_log_to_importer(functions, instanceName, "Argument instanceName must not be null.");
        return NULL;
    }
    if (fmuGUID == NULL) {
        fmi2_log_to_importer(functions, instanceName, "Argument fmuGUID must not be null.");
        return NULL;
    }
    fmi2Component c;
    fmi2Status status;
    if (fmuType == fmi2CoSimulation) {
        // The size has to match the layer: the co-simulation record contains the model-exchange
        // part and more.
        c = functions->allocateMemory(1, sizeof(fmi2_cs_t));
        if (c == NULL) {
            return NULL;
        }
        status = fmi2_cs_instantiate(c, instanceName, fmuType, fmuGUID, fmuResourceLocation,
                                     functions, visible, loggingOn);
    } else if (fmuType == fmi2ModelExchange) {
        c = functions->allocateMemory(1, sizeof(fmi2_me_t));
        if (c == NULL) {
            return NULL;
        }
        status = fmi2_me_instantiate(c, instanceName, fmuType, fmuGUID, fmuResourceLocation,
                                     functions, visible, loggingOn);
    } else {
        fmi2_log_to_importer(functions, instanceName,
                             "Valid choises for fmuType are fmi2ModelExchange and fmi2CoSimulation");
        return NULL;
    }
    // Only the record itself is released here. Whatever the layer acquired before it failed is the
    // layer's own to release.
    if (status != fmi2OK) {
        functions->freeMemory(c);
        return NULL;
    }
    return c;
}

void fmi2_free_instance(fmi2Component c) {
    if (c == NULL) {
        return;
    }
    // Both kinds of component are read as fmi2_me_t to find their type, which relies on the
    // co-simulation record beginning with its model-exchange part.
    fmi2_me_t* me = (fmi2_me_t*)c;
    if (me->fmu_type == fmi2ModelExchange) {
        fmi2_me_free_instance(c);
    } else if (me->fmu_type == fmi2CoSimulation) {
        fmi2_cs_free_instance(c);
    } else {
        return;
    }
    // The record came from the importer's allocateMemory, so it goes back through the matching
    // freeMemory and not free. The layer's release above must leave fmi_functions readable for
    // this call.
    me->fmi_functions->freeMemory(c);
}
