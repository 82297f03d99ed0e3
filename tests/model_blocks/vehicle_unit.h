/* The vehicle unit instantiated in the test's own process through the FMI
 * layer, with a logger that keeps every message. The component is also the
 * runtime instance, so tests can reach the model's blocks directly. */
#ifndef QEL_TEST_VEHICLE_UNIT_H
#define QEL_TEST_VEHICLE_UNIT_H

#include <string>

#include "fmi2_component.h"
#include "fmi2_me.h"

namespace vehicle_test {

/* Messages of all units of the test program, one line each. */
std::string& messages();

struct VehicleUnit {
    VehicleUnit();
    ~VehicleUnit();
    VehicleUnit(const VehicleUnit&) = delete;
    VehicleUnit& operator=(const VehicleUnit&) = delete;

    fmi2Component c = nullptr;
    qel_t* qel() { return static_cast<qel_t*>(c); }
};

}  // namespace vehicle_test

#endif
