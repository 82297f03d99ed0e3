/* Initialization piece 11, powertrain and tracking metrics: the driver's
 * speed error, the DC current of each of the four motors at its limited
 * power, the battery current from the DC voltage's drop, the solve of
 * initialization block 1 (the DC bus balance, which fixes the voltage's
 * rate), and the inputs of the three integrating metrics (electrical
 * power, squared speed error, squared lateral deviation from the road's
 * reference path). */
#include "initialize_switch_and_latch_forms.h"
#include "initialize_driver_and_dc_bus_calls.h"

namespace zolmar5 {
namespace init_11_12 {
namespace {

constexpr int kVoltage = 22024; /* vehicle.powertrain.initVoltage.v */

/* One motor: its power request P, the bounds P_hi and P_lo with their
 * currents, the bound P_max on |P|, the limited power, the DC current and
 * its two scaled copies, and the six switches that pick the case. */
struct motor {
    int P, P_hi, P_lo, P_max, I_hi, I_lo, P_lim;
    int I, F1, scaled, F2, output;
    int a, b, c, d, e, g;
    const char* by_voltage;
    const char* by_guarded_voltage;
};

#define ZI_MOTOR_TEXTS(M)                                                                       \
    "vehicle.powertrain." M ".core.limits.power / vehicle.powertrain.initVoltage.v",            \
        "vehicle.powertrain." M ".core.limits.power / max(abs(vehicle.powertrain.initVoltage.v), " \
        "1.0E-15)"

constexpr motor kMotors[4] = {
    {31900, 31901, 31902, 31903, 31896, 31897, 31907, 31911, 9738, 31912, 5430, 31983,
     57, 58, 59, 60, 61, 62, ZI_MOTOR_TEXTS("motor1")},
    {31992, 31993, 31994, 31995, 31988, 31989, 31999, 32003, 9797, 32004, 5541, 32072,
     97, 98, 99, 100, 101, 102, ZI_MOTOR_TEXTS("motor2")},
    {32080, 32081, 32082, 32083, 32076, 32077, 32087, 32091, 9856, 32092, 5653, 32160,
     125, 126, 127, 128, 129, 130, ZI_MOTOR_TEXTS("motor3")},
    {32168, 32169, 32170, 32171, 32164, 32165, 32175, 32181, 9915, 32182, 5765, 32250,
     153, 154, 155, 156, 157, 158, ZI_MOTOR_TEXTS("motor4")},
};

inline double positive(double x) { return x > 0.0 ? 1.0 : 0.0; }

/* The upper bound wins over the lower one; between the bounds the limited
 * power is drawn at the DC voltage, through a guarded divisor while |P|
 * stays within P_max, and no current flows at zero voltage. */
void motor_current(piece11_frame& f, const motor& m) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    turn(qel, z, m.a, z[m.P] - z[m.P_hi], QEL_REL_GEQ);
    turn(qel, z, m.b, z[m.P_max] - z[m.P_hi], QEL_REL_GEQ);
    auto upper = [&]() { return switch_value(qel, z, m.a) * positive(switch_value(qel, z, m.b)) > 0.0; };
    auto lower = [&]() { return switch_value(qel, z, m.c) * positive(switch_value(qel, z, m.d)) > 0.0; };
    if (!upper()) {
        turn(qel, z, m.c, z[m.P] - z[m.P_lo], QEL_REL_LEQ);
        turn(qel, z, m.d, -z[m.P_max] - z[m.P_lo], QEL_REL_LEQ);
        if (!lower()) {
            turn(qel, z, m.e, qel_abs(z[m.P]) - z[m.P_max], QEL_REL_GT);
            if (!(switch_value(qel, z, m.e) > 0.0)) turn(qel, z, m.g, qel_abs(z[kVoltage]), QEL_REL_GT);
        }
    }
    double I;
    if (upper()) {
        I = z[m.I_hi];
    } else if (lower()) {
        I = z[m.I_lo];
    } else if (switch_value(qel, z, m.e) > 0.0) {
        I = qel_divide_equation(qel, z[m.P_lim], z[kVoltage], m.by_voltage);
    } else if (switch_value(qel, z, m.g) > 0.0) {
        I = qel_divide_equation(qel, z[m.P_lim], qel_max(qel_abs(z[kVoltage]), 1.0E-15), m.by_guarded_voltage) *
            qel_sign(z[kVoltage]);
    } else {
        I = 0.0;
    }
    z[m.I] = I;
    z[m.scaled] = z[m.I] * z[m.F1];
    z[m.output] = z[m.scaled] * z[m.F2];
}

}  // namespace

int motor_currents_and_block(piece11_frame& f) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    z[22384] = z[22362] - z[22372];
    motor_current(f, kMotors[0]);
    /* The battery current from the voltage's drop below its start value. */
    z[31862] = z[kVoltage] - z[32254];
    z[31878] = qel_divide_hold_equation(
        qel, -z[31862], z[20235],
        "(- vehicle.powertrain.batteryPack.core.summary.v_drop) / (- (- "
        "vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1]))",
        z[31878]);
    motor_current(f, kMotors[1]);
    motor_current(f, kMotors[2]);
    motor_current(f, kMotors[3]);
    return qel_solve_block_residual(qel->dae_init_block_residuals[1]);
}

void integrator_inputs(piece11_frame& f) {
    const zvec& z = f.z;
    /* electrical power: the selected current at the DC voltage, four
     * weighted channels */
    z[22465] = z[21877] == 1.0 ? z[31983] : z[31982];
    for (int k = 0; k < 4; ++k) z[22378 + k] = z[kVoltage] * z[22465];
    z[22382] = (z[191] * z[22381] + z[190] * z[22380]) + (z[188] * z[22378] + z[189] * z[22379]);
    z[21924] = z[22382] * z[192];
    z[22383] = z[22384] * z[22384];
    z[21925] = z[22383] * z[194];
    /* lateral deviation of the chassis point from the reference path */
    z[22388] = z[22165];
    z[22389] = z[22166];
    z[22390] = z[22167];
    road_contact(f, 22388, 21680, 22391);
    road(f, kRoadPoint, 21680, 22391, 22392, 22394);
    path_point(f, z[22391], 21519, 22385, 34306);
    z[22386] = z[34306] - z[22392];
    z[22387] = path_velocity(f, z[22385], 21519);
    z[22397] = z[22386] * z[22386];
    z[21926] = z[22397] * z[196];
}

}  // namespace init_11_12
}  // namespace zolmar5
