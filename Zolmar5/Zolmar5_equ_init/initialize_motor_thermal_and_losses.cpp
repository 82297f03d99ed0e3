/* Initialization piece 14, the drive motors (vehicle.powertrain.motor1 to
 * motor4; motor k drives wheel k): each motor's thermal path between its
 * converter and its machine, solved by initialization block k + 2; motor
 * 1's thermal masses (temperature states from their start parameters, port
 * heat flows, temperature rates, display temperatures for its limit
 * monitors); then the motor's scaled angle and speed copies, its limit caps
 * against the pack's limits, its flag selections, its frame products and
 * its power loss, whose sign turns a switch and is checked. */
#include "initialize_latch_and_rear_frame_forms.h"
#include "initialize_wheels_battery_and_monitors.h"

namespace zolmar5 {
namespace init1314 {
namespace {

constexpr int kNone = -1;

struct motor {
    int speed, I1, I2, phi, phi_rate, ratio, loss_factor, speed_factor, limits, flag, R, r, M, v, u;
    int converter_loss, machine_loss; /* Lc and Le: motor 1's are set to zero here */
    int block;
    /* outputs */
    int speed_before, Pa, Pb, scaled_angle, angle_difference, speed_after, mechanical_loss, negated_rate;
    int scaled_speed, caps, selection_1, selection_2, c, A, d, negative_machine_loss, power_loss, power_loss_copy;
    int loss_switch, latch;
};

constexpr motor kMotors[4] = {
    {32598, 31983, 31982, 21995, 21939, 9751, 31940, 22457, 9757, 21877, 18101, 18098, 32299, 32308, 22401, 31987,
     31917, 3, 31906, 31920, 31921, 31935, 31931, 31936, 31945, 31938, 22461, 31948, kNone, 31958, 31973, 31964,
     31961, 31986, 21971, 31977, 87, 74},
    {32599, 32072, 32071, 21999, 21943, 9810, 32028, 22458, 9816, 21879, 18120, 18117, 32311, 32320, 22404, 10137,
     5555, 4, 31998, 32010, 32011, 32023, 32019, 32024, 32033, 32026, 22462, 32036, 32046, 32047, 32062, 32053,
     32050, 32075, 21972, 32066, 115, 79},
    {32600, 32160, 32159, 22003, 21947, 9869, 32116, 22459, 9875, 21881, 18139, 18136, 32323, 32332, 22407, 10138,
     5667, 5, 32086, 32098, 32099, 32111, 32107, 32112, 32121, 32114, 22463, 32124, 32134, 32135, 32150, 32141,
     32138, 32163, 21973, 32154, 143, 84},
    {32601, 32250, 32249, 22007, 21951, 9928, 32206, 22460, 9934, 21883, 18158, 18155, 32335, 32344, 22410, 10139,
     5779, 6, 32174, 32188, 32189, 32201, 32197, 32202, 32211, 32204, 22464, 32214, 32224, 32225, 32240, 32231,
     32228, 32253, 21974, 32244, 171, 89},
};

/* The pack voltage, and the pack-level limits the caps read. */
constexpr int kVoltage = 22024;
constexpr int kPackLimit1 = 32179, kPackLimit2 = 32178, kPackLimit3 = 31876, kPackLimit4 = 31877;

/* A temperature in the display unit of motor 1's monitors: Celsius for
 * selector 2, Fahrenheit for 3, kelvin otherwise. */
double display_temperature(const zvec& z, double T) {
    constexpr int kUnitSelector = 21748;
    if (z[kUnitSelector] == 2.0) return T - 273.15;
    if (z[kUnitSelector] == 3.0) return (T - 273.15) * 1.8 + 32.0;
    return T;
}

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

using namespace zolmar5;
using namespace zolmar5::init1314;

int initialize_14_motor_before_block(qel_t* qel, int k) {
    const zvec z(qel);
    const motor& m = kMotors[k - 1];
    z[m.speed_before] = z[m.speed];
    if (k == 1) {
        z[m.converter_loss] = 0.0;
        z[m.machine_loss] = 0.0;
    }
    z[m.Pa] = z[m.I1] * z[kVoltage];
    z[m.Pb] = z[kVoltage] * z[m.I2];
    if (k == 1) {
        /* The thermal masses' temperature states, machine first. */
        z[22026] = z[9749];
        z[22025] = z[9747];
    }
    return qel_solve_block_residual(qel->dae_init_block_residuals[m.block]);
}

void initialize_14_motor_1_converter(qel_t* qel) {
    const zvec z(qel);
    /* Port heat flows Lc - Q and (Q - Le) - Pm of the converter and the
     * machine; the temperatures' rates, kept on 0/0. */
    z[31926] = z[31987] - z[31923];
    z[21969] = qel_divide_hold_equation(qel, z[31926], z[9746],
                                        "vehicle.powertrain.motor1.thermal.converterMass.port.Q_flow / "
                                        "vehicle.powertrain.motor1.thermal.converterMass.C",
                                        z[21969]);
    z[31945] = z[21939] * z[31940];
    z[31927] = (z[31923] - z[31917]) - z[31945];
    z[21970] = qel_divide_hold_equation(qel, z[31927], z[9748],
                                        "vehicle.powertrain.motor1.thermal.machineMass.port.Q_flow / "
                                        "vehicle.powertrain.motor1.thermal.machineMass.C",
                                        z[21970]);
    z[31929] = display_temperature(z, z[22025]);
}

void initialize_14_motor_1_machine(qel_t* qel) {
    const zvec z(qel);
    z[31930] = display_temperature(z, z[22026]);
}

void initialize_14_motor_after_monitors(qel_t* qel, int k) {
    const zvec z(qel);
    const motor& m = kMotors[k - 1];
    z[m.scaled_angle] = z[m.phi] * z[m.ratio];
    z[m.angle_difference] = z[m.phi] - z[m.scaled_angle];
    z[m.speed_after] = z[m.speed];
    if (k != 1) z[m.mechanical_loss] = z[m.phi_rate] * z[m.loss_factor];
    z[m.negated_rate] = -z[m.phi_rate];
    z[m.scaled_speed] = z[m.speed_factor] * z[m.speed];

    /* Limit caps: the motor's four limits against the pack's. */
    const int b = m.caps, L = m.limits;
    z[b] = qel_min(z[L], z[kPackLimit1]);
    z[b + 1] = qel_min(z[L + 1], z[kPackLimit2]);
    z[b + 2] = qel_min(z[L + 2], z[kPackLimit3]);
    z[b + 3] = qel_min(z[L + 3], z[kPackLimit4]);
    z[b + 4] = qel_min(z[L], z[kPackLimit2]);
    z[b + 5] = qel_min(z[L + 1], z[kPackLimit1]);
    z[b + 7] = qel_min(z[L + 2], z[b + 6]);
    z[b + 9] = qel_min(z[L + 3], z[b + 8]);

    if (k != 1) z[m.selection_1] = z[m.flag] == 1.0 ? z[m.I1] : z[m.I2];
    z[m.selection_2] = z[m.flag] == 1.0 ? z[m.Pa] : z[m.Pb];

    /* c = R^T v, A = R^T M, d = u - A^T r. */
    for (int i = 1; i <= 3; ++i) z[m.c + i - 1] = to_world(z, m.R, i, entries(z, m.v));
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            z[at(m.A, i, j)] = (z[at(m.R, 1, i)] * z[at(m.M, 1, j)] + z[at(m.M, 2, j)] * z[at(m.R, 2, i)]) +
                               z[at(m.M, 3, j)] * z[at(m.R, 3, i)];
        }
    }
    for (int j = 1; j <= 3; ++j) {
        z[m.d + j - 1] = (z[m.u + j - 1] - z[m.r] * z[at(m.A, 1, j)]) -
                         (z[m.r + 2] * z[at(m.A, 3, j)] + z[at(m.A, 2, j)] * z[m.r + 1]);
    }

    /* Power loss: the converter loss plus the machine losses; a negative
     * loss is only warned of, once per episode. */
    z[m.negative_machine_loss] = (-z[m.machine_loss]) - z[m.mechanical_loss];
    z[m.power_loss] = z[m.converter_loss] + z[m.negative_machine_loss];
    z[m.power_loss_copy] = z[m.power_loss];
    if (switches_may_turn(qel)) {
        z[sw(qel, m.loss_switch)] = qel_turn_switch(qel, z[m.power_loss], z[sw(qel, m.loss_switch)], 2);
    }
    latched_check(qel, m.latch, z[sw(qel, m.loss_switch)] != 0.0, "Negative power loss in component!",
                  QEL_ASSERT_WARNING);
}
