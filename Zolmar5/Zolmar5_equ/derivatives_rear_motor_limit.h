/* The torque limit of a rear motor (motor 4 in derivative piece 3, motor 3
 * in piece 5).
 *
 * While the compared quantity reaches its upper or lower bound (each bound
 * within the magnitude bound), or exceeds the magnitude bound, the motor
 * delivers its limit power at the rotor speed; otherwise the torque value,
 * signed by the supply voltage, while the voltage is not zero; else 0. The
 * relations are held in six switches, turned only in event evaluations
 * (atInitial or atEvent set, NaN counting as set); a switch of a later
 * condition is turned only when every earlier condition is false. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_MOTOR_LIMIT_H
#define ZOLMAR5_DERIVATIVES_REAR_MOTOR_LIMIT_H

#include "Zolmar5_zvec.h"

namespace zolmar5 {
namespace d35 {

struct motor_limit {
    int spin_rate, speed_scale, scaled_spin;
    int compared, upper, lower, magnitude;
    int power, rotor_speed, torque_value, voltage;
    int limit, sign_factor, signed_limit;
    int first_switch; /* the six switches follow in order */
    const char* text;
};

constexpr motor_limit kMotor4 = {
    21951, 9930, 32206, 32168, 32169, 32170, 32171, 32175, 32601, 32166, 22024, 32180, 9914, 22460,
    165,
    "vehicle.powertrain.motor4.core.limits.power / "
    "max(abs(vehicle.powertrain.motor4.mechanical.inertia._der_phi), 1.0E-15)"};

constexpr motor_limit kMotor3 = {
    21947, 9871, 32116, 32080, 32081, 32082, 32083, 32087, 32600, 32078, 22024, 32090, 9855, 22459,
    137,
    "vehicle.powertrain.motor3.core.limits.power / "
    "max(abs(vehicle.powertrain.motor3.mechanical.inertia._der_phi), 1.0E-15)"};

/* Relation kinds of qel_turn_switch. */
enum { kGreater = 0, kGreaterEqual = 2, kLessEqual = 8 };

inline bool event_evaluation(const qel_t* qel) {
    return qel->atInitial != 0.0 || qel->atEvent != 0.0; /* NaN counts as set */
}

inline void motor_torque_limit(qel_t* qel, const motor_limit& m) {
    zvec z(qel);
    const bool event = event_evaluation(qel);
    const int s = qel->offs_sw + m.first_switch;
    z[m.scaled_spin] = (-z[m.spin_rate]) * z[m.speed_scale];

    /* A: at the upper bound, the magnitude bound not below it. */
    if (event) {
        z[s] = qel_turn_switch(qel, z[m.compared] - z[m.upper], z[s], kGreaterEqual);
        z[s + 1] = qel_turn_switch(qel, z[m.magnitude] - z[m.upper], z[s + 1], kGreaterEqual);
    }
    bool limiting = z[s] * (z[s + 1] > 0.0 ? 1.0 : 0.0) > 0.0;
    /* B: at the lower bound, the negated magnitude bound not above it. */
    if (!limiting) {
        if (event) {
            z[s + 2] = qel_turn_switch(qel, z[m.compared] - z[m.lower], z[s + 2], kLessEqual);
            z[s + 3] =
                qel_turn_switch(qel, (-z[m.magnitude]) - z[m.lower], z[s + 3], kLessEqual);
        }
        limiting = z[s + 2] * (z[s + 3] > 0.0 ? 1.0 : 0.0) > 0.0;
    }
    /* C: beyond the magnitude bound. */
    if (!limiting) {
        if (event) {
            z[s + 4] = qel_turn_switch(qel, qel_abs(z[m.compared]) - z[m.magnitude], z[s + 4],
                                       kGreater);
        }
        limiting = z[s + 4] > 0.0;
    }
    bool powered = false;
    if (!limiting) {
        /* D: a supply voltage. */
        if (event) {
            z[s + 5] = qel_turn_switch(qel, qel_abs(z[m.voltage]), z[s + 5], kGreater);
        }
        powered = z[s + 5] > 0.0;
    }

    if (limiting) {
        const double speed = z[m.rotor_speed];
        z[m.limit] = qel_sign(speed) *
                     qel_divide_equation(qel, z[m.power], qel_max(qel_abs(speed), 1.0E-15), m.text);
    } else if (powered) {
        z[m.limit] = (z[m.voltage] < 0.0 ? -1.0 : 1.0) * z[m.torque_value];
    } else {
        z[m.limit] = 0.0;
    }
    z[m.signed_limit] = z[m.limit] * z[m.sign_factor];
}

}  // namespace d35
}  // namespace zolmar5

#endif
