/*
 * Creates a co-simulation component with logging on and frees it with its owner, while the logger
 * appends each formatted message to one string shared by all units.
 */
#include "vehicle_unit.h"

#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "Zolmar5_model.h"

namespace vehicle_test {

std::string& messages() {
    static std::string all;
    return all;
}

namespace {

void logger(fmi2ComponentEnvironment, fmi2String, fmi2Status, fmi2String category,
            fmi2String message, ...) {
    char text[4096];
    va_list args;
    va_start(args, message);
    // Bounded by the buffer: a message beyond 4095 characters is cut.
    vsnprintf(text, sizeof text, message, args);
    va_end(args);
    messages().append(category).append(": ").append(text).append("\n");
}

const fmi2CallbackFunctions kCallbacks = {logger, calloc, free, nullptr, nullptr};

}  // namespace

VehicleUnit::VehicleUnit() {
    const std::string resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    c = fmi2_instantiate("vehicle", fmi2CoSimulation, Zolmar5_guid, resources.c_str(),
                         &kCallbacks, fmi2False, fmi2True);
}

VehicleUnit::~VehicleUnit() {
    // A failed instantiation leaves null, and then there is nothing to free.
    if (c != nullptr) fmi2_free_instance(c);
}

}  // namespace vehicle_test
