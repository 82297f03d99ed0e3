/* The FMI component as the importer creates and frees it: a co-simulation
 * or a model-exchange component, by the type asked for. */
#ifndef FMI2_COMPONENT_H
#define FMI2_COMPONENT_H

#include "fmi2_types.h"

fmi2Component fmi2_instantiate(fmi2String instanceName, fmi2Type fmuType, fmi2String fmuGUID,
                               fmi2String fmuResourceLocation,
                               const fmi2CallbackFunctions* functions, fmi2Boolean visible,
                               fmi2Boolean loggingOn);
void fmi2_free_instance(fmi2Component c);

#endif
