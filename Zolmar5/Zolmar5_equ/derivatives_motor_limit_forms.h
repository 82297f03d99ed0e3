/* Torque limit of a drive motor: the requested torque, or in the
 * power-limited regions the limited power over the motor speed, through
 * six event switches; then the drive torque on the motor inertia and the
 * drive line's damping torque. */
#ifndef ZOLMAR5_DERIVATIVES_MOTOR_LIMIT_FORMS_H
#define ZOLMAR5_DERIVATIVES_MOTOR_LIMIT_FORMS_H

#include "derivatives_front_wheel_frame.h"

namespace zolmar5 {
namespace d67 {

struct motor_limit {
    int first_switch;  /* six consecutive switches */
    int tau_demand, power_demand, power_upper, power_lower, power_available, power;
    int speed, supply_voltage, tau_multiplier, hub_spin, damping;
    int tau, tau_drive, tau_damping;
    const char* division_text;
};

/* Supply voltage shared by all motors. */
enum { kSupplyVoltage = 22024 };

constexpr motor_limit kMotor1 = {
    69,
    31898, 31900, 31901, 31902, 31903, 31907,
    32598, kSupplyVoltage, 9737, 21939, 9753,
    31910, 22457, 31940,
    "vehicle.powertrain.motor1.core.limits.power / "
    "max(abs(vehicle.powertrain.motor1.mechanical.inertia._der_phi), 1.0E-15)",
};

/* The if-elseif chain of the three power-limited regions and the
 * requested-torque branch: a later branch's switches are updated only
 * when every earlier condition is false, judged with the switch values
 * just updated. */
inline void torque_limit(qel_t* qel, const zvec& z, const motor_limit& m) {
    const int sw = qel->offs_sw + m.first_switch;
    if (at_initial_or_event(qel)) {
        z[sw] = qel_turn_switch(qel, z[m.power_demand] - z[m.power_upper], z[sw], 2);
    }
    if (at_initial_or_event(qel)) {
        z[sw + 1] = qel_turn_switch(qel, z[m.power_available] - z[m.power_upper], z[sw + 1], 2);
    }
    if (!(z[sw] > 0.0 && z[sw + 1] > 0.0)) {
        if (at_initial_or_event(qel)) {
            z[sw + 2] = qel_turn_switch(qel, z[m.power_demand] - z[m.power_lower], z[sw + 2], 8);
        }
        if (at_initial_or_event(qel)) {
            z[sw + 3] =
                qel_turn_switch(qel, -z[m.power_available] - z[m.power_lower], z[sw + 3], 8);
        }
        if (!(z[sw + 2] > 0.0 && z[sw + 3] > 0.0)) {
            if (at_initial_or_event(qel)) {
                z[sw + 4] = qel_turn_switch(
                    qel, qel_abs(z[m.power_demand]) - z[m.power_available], z[sw + 4], 0);
            }
            if (!(z[sw + 4] > 0.0) && at_initial_or_event(qel)) {
                z[sw + 5] = qel_turn_switch(qel, qel_abs(z[m.supply_voltage]), z[sw + 5], 0);
            }
        }
    }
    if ((z[sw] > 0.0 && z[sw + 1] > 0.0) || (z[sw + 2] > 0.0 && z[sw + 3] > 0.0) ||
        z[sw + 4] > 0.0) {
        const double q = qel_divide_equation(qel, z[m.power], qel_max(qel_abs(z[m.speed]), 1e-15),
                                             m.division_text);
        z[m.tau] = qel_sign(z[m.speed]) * q;
    } else if (z[sw + 5] > 0.0) {
        z[m.tau] = (z[m.supply_voltage] < 0.0 ? -1.0 : 1.0) * z[m.tau_demand];
    } else {
        z[m.tau] = 0.0;
    }
}

inline void drive_torque(const zvec& z, const motor_limit& m) {
    z[m.tau_drive] = z[m.tau] * z[m.tau_multiplier];
}

inline void damping_torque(const zvec& z, const motor_limit& m) {
    z[m.tau_damping] = (-z[m.hub_spin]) * z[m.damping];
}

}  // namespace d67
}  // namespace zolmar5

#endif
