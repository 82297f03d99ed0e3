/* The driver's loop closed around the vehicle unit, as the importer and a
 * co-simulation master close it by the variables' names. */
#ifndef QEL_TEST_ZOLMAR5_DRIVER_LOOP_H
#define QEL_TEST_ZOLMAR5_DRIVER_LOOP_H

#include <vector>

#include "cosim_harness.h"
#include "zolmar5_entries.h"

namespace qel_test {

/* The driver inside the unit only commands; the importer closes the loop
 * before every step. Each motor gets the accelerator command times the
 * motor torque limit, 75 N m, less the brake command read as a wheel brake
 * torque of 7.5 N m per unit, made by the motor through its gear of 10
 * (0.75 N m at the motor): per metre per second of the tracker's output
 * the accelerator (0.3 of full travel) and the brake (30 units) then ask
 * for the same 22.5 N m. A brake acts against its wheel's spin: fully
 * above 1 rad/s (about 0.3 m/s), in proportion to the spin below, so
 * that at rest it holds the car instead of flipping from step to step.
 * The steering input takes the driver's look-ahead command, which keeps
 * the car on the road's reference line. */
inline constexpr double kMotorTorqueLimit = 75.0;
inline constexpr double kBrakeTorquePerBrakeUnit = 0.75;
inline constexpr double kBrakeFullAboveSpin = 1.0; /* rad/s */
inline const std::vector<Connection>& driver_coupling() {
    using namespace zolmar5_entries;
    static const std::vector<Connection> coupling = [] {
        std::vector<Connection> c = {{kSteeringInput, {{1.0, kSteeringCommand}}}};
        for (int k = 0; k < 4; ++k) {
            CouplingTerm brake{-kBrakeTorquePerBrakeUnit, kBrakeCommand};
            brake.against_motion = true;
            brake.motion = kWheelSpinRates[k];
            brake.width = kBrakeFullAboveSpin;
            c.push_back({kMotorTorqueInputs[k], {{kMotorTorqueLimit, kAcceleratorCommand}, brake}});
        }
        return c;
    }();
    return coupling;
}

}  // namespace qel_test

#endif
