/* Initialization piece 4, group 6: the operating limits of motor 1
 * (vehicle.powertrain.motor1.core.limits).
 *
 * The torque request is bounded by the quadrant's torque limit (motoring
 * when the request's power is not negative, generating otherwise); the
 * limit values are derated with the bus voltage v between V_dc_0 and
 * V_dc_min; the limited power is the upper or lower power limit, the
 * signed power-magnitude limit or the demand, and the torque follows from
 * it. The relations are switches 48 to 56 and 63 to 74, turned only while
 * the instance initializes or handles an event; a later relation of a
 * ladder or limiter is turned only while the earlier ones are false. */
#include "Zolmar5_equ/derivatives_motor_limit_forms.h"
#include "initialize_linkage_families.h"
#include "initialize_front_stabilizer_and_rear_left.h"

namespace zolmar5 {
namespace init45 {

namespace {

enum relation { kGreater = 0, kGreaterEqual = 2, kLessEqual = 8 };

/* vehicle.powertrain.initVoltage.v, V_dc_min and V_dc_0 */
constexpr int kVoltage = 22024, kVdcMin = 5420, kVdc0 = 5421;
/* command, its copy, torque request, motor speed, the request's power */
constexpr int kCommand = 22034, kCommandCopy = 31849, kRequest = 31905, kSpeed = 32598,
              kRequestPower = 31899;
constexpr int kTorqueBound = 31904, kTorqueLimited = 31898;
constexpr int kPowerDemand = 31900, kLimitValue = 31896, kPowerMax = 31901;
constexpr int kPowerLimit = 31903, kLimitValueLow = 31897, kPowerMin = 31902, kPower = 31907;

/* A switch counts as true when it is greater than 0. */
bool on(const zvec& z, int sw) { return z[sw] > 0.0; }

/* The quadrant value: x_pos for a request power of at least 0, x_neg
 * otherwise (also for NaN). */
double quadrant(const zvec& z, int x_pos, int x_neg) {
    return z[kRequestPower] >= 0.0 ? z[x_pos] : z[x_neg];
}

/* A voltage ladder of three switches: v >= V_dc_min, else v >= V_dc_0,
 * else v >= 0. */
void turn_voltage_ladder(qel_t* qel, const zvec& z, int sw) {
    if (switches_may_move(qel)) {
        z[sw] = qel_turn_switch(qel, z[kVoltage] - z[kVdcMin], z[sw], kGreaterEqual);
    }
    if (!on(z, sw)) {
        if (switches_may_move(qel)) {
            z[sw + 1] = qel_turn_switch(qel, z[kVoltage] - z[kVdc0], z[sw + 1], kGreaterEqual);
        }
        if (!on(z, sw + 1)) {
            if (switches_may_move(qel)) {
                z[sw + 2] = qel_turn_switch(qel, z[kVoltage], z[sw + 2], kGreaterEqual);
            }
        }
    }
}

bool any_on(const zvec& z, int sw) { return on(z, sw) || on(z, sw + 1) || on(z, sw + 2); }

/* The power limiter's relations (six switches from sw): at the upper
 * limit (U), else at the lower limit (D), else beyond the magnitude
 * limit, else a bus voltage at all. */
void turn_power_limiter(qel_t* qel, const zvec& z, int sw) {
    if (switches_may_move(qel)) {
        z[sw] = qel_turn_switch(qel, z[kPowerDemand] - z[kPowerMax], z[sw], kGreaterEqual);
    }
    if (switches_may_move(qel)) {
        z[sw + 1] = qel_turn_switch(qel, z[kPowerLimit] - z[kPowerMax], z[sw + 1], kGreaterEqual);
    }
    if (on(z, sw) && on(z, sw + 1)) return;
    if (switches_may_move(qel)) {
        z[sw + 2] = qel_turn_switch(qel, z[kPowerDemand] - z[kPowerMin], z[sw + 2], kLessEqual);
    }
    if (switches_may_move(qel)) {
        z[sw + 3] = qel_turn_switch(qel, -z[kPowerLimit] - z[kPowerMin], z[sw + 3], kLessEqual);
    }
    if (on(z, sw + 2) && on(z, sw + 3)) return;
    if (switches_may_move(qel)) {
        z[sw + 4] =
            qel_turn_switch(qel, qel_abs(z[kPowerDemand]) - z[kPowerLimit], z[sw + 4], kGreater);
    }
    if (on(z, sw + 4)) return;
    if (switches_may_move(qel)) {
        z[sw + 5] = qel_turn_switch(qel, qel_abs(z[kVoltage]), z[sw + 5], kGreater);
    }
}

}  // namespace

void motor1_limits(qel_t* qel) {
    zvec z(qel);
    const int sw = qel->offs_sw;
    z[34859] = 0.0;
    z[34858] = 0.0;
    z[34857] = 0.0;

    z[kCommandCopy] = z[kCommand];
    z[kRequest] = z[kCommandCopy] * z[5465];
    z[kSpeed] = z[21939] * z[9751];
    z[kRequestPower] = z[kRequest] * z[kSpeed];
    z[kTorqueBound] = quadrant(z, 10085, 9733);
    z[kTorqueLimited] =
        qel_min(qel_max(0.0, z[kTorqueBound]), qel_abs(z[kRequest])) * qel_sign(z[kRequest]);

    /* Power demand of the bounded torque (switches 54 to 56). */
    turn_voltage_ladder(qel, z, sw + 54);
    z[kPowerDemand] = any_on(z, sw + 54) ? z[kSpeed] * z[kTorqueLimited]
                                         : -z[kTorqueLimited] * z[kSpeed];

    /* Derated limit value and the upper power limit (switches 48 to 50). */
    turn_voltage_ladder(qel, z, sw + 48);
    const double limit_value = quadrant(z, 32178, 32179);
    if (on(z, sw + 48)) {
        z[kLimitValue] = limit_value;
    } else if (on(z, sw + 49)) {
        z[kLimitValue] =
            qel_divide_equation(qel, z[kVoltage] - z[kVdc0], z[kVdcMin] - z[kVdc0],
                                "((vehicle.powertrain.initVoltage.v - "
                                "vehicle.powertrain.motor1.core.limits.V_dc_0) / "
                                "(vehicle.powertrain.motor1.core.limits.V_dc_min - "
                                "vehicle.powertrain.motor1.core.limits.V_dc_0))") *
            limit_value;
    } else if (on(z, sw + 50)) {
        z[kLimitValue] = 0.0;
    } else {
        z[kLimitValue] = -limit_value;
    }
    z[kPowerMax] = z[kVoltage] * z[kLimitValue];

    /* The power-magnitude limit of each quadrant. */
    z[31954] = z[31877] * z[9764];
    z[31908] = z[31954] * z[9767];
    z[31956] = z[31876] * z[9763];
    z[31909] = z[31956] * z[9767];
    z[kPowerLimit] = quadrant(z, 31908, 31909);

    /* Lower power limit (switches 51 to 53). */
    turn_voltage_ladder(qel, z, sw + 51);
    z[kLimitValueLow] = any_on(z, sw + 51) ? -quadrant(z, 32178, 32179) : 0.0;
    z[kPowerMin] = qel_max(z[kVoltage], 0.0) * z[kLimitValueLow];

    /* Limited power (switches 63 to 68). */
    turn_power_limiter(qel, z, sw + 63);
    if (on(z, sw + 63) && on(z, sw + 64)) {
        z[kPower] = z[kPowerMax];
    } else if (on(z, sw + 65) && on(z, sw + 66)) {
        z[kPower] = z[kPowerMin];
    } else if (on(z, sw + 67)) {
        z[kPower] = (z[kPowerDemand] < 0.0 ? -1.0 : 1.0) * z[kPowerLimit];
    } else if (on(z, sw + 68)) {
        z[kPower] = z[kPowerDemand];
    } else {
        z[kPower] = 0.0;
    }

    /* Limited torque (switches 69 to 74) and the motor torque, as the
     * simulation forms them. */
    d67::torque_limit(qel, z, d67::kMotor1);
    d67::drive_torque(z, d67::kMotor1);
}

}  // namespace init45
}  // namespace zolmar5
