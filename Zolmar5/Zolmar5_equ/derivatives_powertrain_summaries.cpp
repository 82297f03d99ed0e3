/* Derivative piece 16, middle stretch: the battery pack and the four drive
 * motors, with the event blocks that watch them.
 *
 * The battery pack's summaries (charge rate, cell voltage, current and
 * power, power flows, states of charge) stand just ahead of the switch
 * groups of the limit monitors that watch them; each monitor's group turns
 * its switches at initialization and events only, and its block (a signal
 * monitor, or the latch of a parameter monitor) is solved at every
 * evaluation. Each motor reports its speeds, powers, current and power
 * limits, selected current and power and its mount frame; the thermal
 * networks of motors 2 to 4 are solved as blocks 24, 29 and 34 (motor 1's
 * is block 19 of piece 10). The stretch ends with the frames of the
 * dashboard's velocity sensor and of the steering wheel's torque sensor. */
#include "derivatives_summaries.h"
#include "derivatives_summary_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

/* ---- Limit monitors' switch groups ---- */

/* A signal monitor watches s against an upper or lower limit L (block 18:
 * the constant -1e60). Its group turns the violation, start, arming,
 * initial start and initial arming switches; its within-limit switch is the
 * block's own. */
struct signal_monitor_group {
    int block;
    bool upper;
    int s, L; /* L < 0: the constant lower limit -1e60 */
    int t0;
    int violation, start, arming, initial_start, initial_arming;
};
constexpr int kConstantLowerLimit = -1;

constexpr signal_monitor_group kStateOfChargeUpper = {5, true, 31853, 12456, 21480, 9, 184, 7, 214, 215};
constexpr signal_monitor_group kStateOfChargeLower = {6, false, 31853, 12457, 21480, 11, 185, 8, 216, 217};
constexpr signal_monitor_group kCellOcvUpper = {7, true, 22022, 10111, 21481, 15, 186, 13, 218, 219};
constexpr signal_monitor_group kCellOcvLower = {8, false, 22022, 10112, 21481, 17, 187, 14, 220, 221};
constexpr signal_monitor_group kCellVoltageUpper = {9, true, 31884, 10113, 21482, 21, 188, 19, 222, 223};
constexpr signal_monitor_group kCellVoltageLower = {10, false, 31884, 10114, 21482, 23, 189, 20, 224, 225};
constexpr signal_monitor_group kCellCurrentUpper = {11, true, 31886, 10115, 21483, 27, 190, 25, 226, 227};
constexpr signal_monitor_group kCellCurrentLower = {12, false, 31886, 10116, 21483, 29, 191, 26, 228, 229};
constexpr signal_monitor_group kCellPowerUpper = {13, true, 31859, 10117, 21484, 33, 192, 31, 230, 231};
constexpr signal_monitor_group kCellPowerLower = {14, false, 31859, 10118, 21484, 35, 193, 32, 232, 233};
constexpr signal_monitor_group kDischargeCurrentUpper = {17, true, 31878, 31879, 21486, 43, 196, 41, 236, 237};
constexpr signal_monitor_group kDischargeCurrentLower = {18, false, 31878, kConstantLowerLimit, 21486,
                                                         45, 197, 42, 238, 239};
constexpr signal_monitor_group kConverterTemperatureUpper = {20, true, 31929, 12570, 21487, 77, 198, 75, 240, 241};
constexpr signal_monitor_group kConverterTemperatureLower = {21, false, 31929, 12571, 21487, 79, 199, 76, 242, 243};
constexpr signal_monitor_group kMachineTemperatureUpper = {22, true, 31930, 12572, 21488, 83, 200, 81, 244, 245};
constexpr signal_monitor_group kMachineTemperatureLower = {23, false, 31930, 12573, 21488, 85, 201, 82, 246, 247};

/* A parameter monitor's latch: its start switch and initial start switch,
 * both on time - t0. */
struct latch_group {
    int block, t0, start, initial_start;
};
constexpr latch_group kLatches[14] = {
    {15, 21485, 194, 234}, {16, 21485, 195, 235}, /* battery temperature */
    {25, 21489, 202, 248}, {26, 21489, 203, 249}, /* motor 2 converter/inverter temperature */
    {27, 21490, 204, 250}, {28, 21490, 205, 251}, /* motor 2 machine temperature */
    {30, 21491, 206, 252}, {31, 21491, 207, 253}, /* motor 3 converter/inverter temperature */
    {32, 21492, 208, 254}, {33, 21492, 209, 255}, /* motor 3 machine temperature */
    {35, 21493, 210, 256}, {36, 21493, 211, 257}, /* motor 4 converter/inverter temperature */
    {37, 21494, 212, 258}, {38, 21494, 213, 259}, /* motor 4 machine temperature */
};

inline int solve(qel_t* qel, int block) { return qel_solve_block_residual(qel->dae_block_residuals[block]); }

inline int signal_monitor(qel_t* qel, const zvec& z, const signal_monitor_group& m) {
    if (switches_may_turn(qel)) {
        const int violation = switch_entry(qel, m.violation), start = switch_entry(qel, m.start);
        const int arming = switch_entry(qel, m.arming), initial_start = switch_entry(qel, m.initial_start);
        const int initial_arming = switch_entry(qel, m.initial_arming);
        const int beyond = m.upper ? QEL_REL_GT : QEL_REL_LT;
        const int inside = m.upper ? QEL_REL_LT : QEL_REL_GT;
        const bool constant = m.L == kConstantLowerLimit;
        z[violation] = qel_turn_switch(qel, constant ? z[m.s] + 1e60 : z[m.s] - z[m.L], z[violation], beyond);
        z[start] = qel_turn_switch_time(qel, z[qel->offs_t] - z[m.t0], z[start], QEL_REL_GEQ);
        z[arming] = qel_turn_switch(qel, constant ? z[m.s] + 1e60 : z[m.s] - z[m.L], z[arming], inside);
        z[initial_start] = qel_turn_switch_time(qel, z[qel->offs_t] - z[m.t0], z[initial_start], QEL_REL_GEQ);
        z[initial_arming] =
            qel_turn_switch(qel, constant ? z[m.s] + 1e60 : z[m.s] - z[m.L], z[initial_arming], inside);
    }
    return solve(qel, m.block);
}

inline int parameter_monitor_latch(qel_t* qel, const zvec& z, const latch_group& l) {
    if (switches_may_turn(qel)) {
        const int start = switch_entry(qel, l.start), initial_start = switch_entry(qel, l.initial_start);
        z[start] = qel_turn_switch_time(qel, z[qel->offs_t] - z[l.t0], z[start], QEL_REL_GEQ);
        z[initial_start] = qel_turn_switch_time(qel, z[qel->offs_t] - z[l.t0], z[initial_start], QEL_REL_GEQ);
    }
    return solve(qel, l.block);
}

/* A temperature in the display unit of motor 1's unit parameter (TempUnit:
 * 1 Kelvin, 2 Celsius, 3 Fahrenheit; any other value leaves kelvin). */
inline double display_temperature(const zvec& z, double kelvin) {
    const double unit = z[21748];
    if (unit == 2.0) return kelvin - 273.15;
    if (unit == 3.0) return (kelvin - 273.15) * 1.8 + 32.0;
    return kelvin;
}

/* ---- Drive motors ---- */

constexpr int kPackVoltage = 22024;
constexpr int kChargeCurrentLimit = 32179, kDischargeCurrentLimit = 32178;
constexpr int kChargePowerLimit = 31876, kDischargePowerLimit = 31877;

struct drive_motor {
    int phi, omega;                    /* driven wheel's angle and spin rate */
    int ratio, speed, torque, wheel_torque;
    int converter_current, pack_current, loss_rate;
    int limits;                        /* a, b, c, d at limits .. limits + 3 */
    int discharge_share, charge_share; /* of the pack's power limits */
    int selects_converter;             /* boolean parameter */
    int hub, hub_frame, hub_rate;      /* hub bearing frame: position, orientation, angular velocity */
    int mount_offset, mount_rotation;
    int head[8];                       /* speed, ic v, speed, torque power, ib v, ic v, ic v, v ib */
    int low_shift, high_shift;         /* tail entries below / from 31958 relative to motor 1's */
    int selected_current;              /* motors 2 to 4 */
};

constexpr drive_motor kMotors[4] = {
    {21995, 21939, 9751, 32598, 22457, 31845, 31983, 31982, 21971, 9757, 31954, 31956, 21877,
     22401, 32299, 32308, 18098, 18101,
     {31906, 31913, 31914, 31915, 31918, 31919, 31920, 31921}, 0, 0, -1},
    {21999, 21943, 9810, 32599, 22458, 31846, 32072, 32071, 21972, 9816, 32042, 32044, 21879,
     22404, 32311, 32320, 18117, 18120,
     {31998, 32005, 32006, 32007, 32008, 32009, 32010, 32011}, 88, 89, 32046},
    {22003, 21947, 9869, 32600, 22459, 31847, 32160, 32159, 21973, 9875, 32130, 32132, 21881,
     22407, 32323, 32332, 18136, 18139,
     {32086, 32093, 32094, 32095, 32096, 32097, 32098, 32099}, 176, 177, 32134},
    {22007, 21951, 9928, 32601, 22460, 31848, 32250, 32249, 21974, 9934, 32220, 32222, 21883,
     22410, 32335, 32344, 18155, 18158,
     {32174, 32183, 32184, 32185, 32186, 32187, 32188, 32189}, 266, 267, 32224},
};

/* The thermal network of motors 2 to 4: block solve, then the heat flows
 * into the converter and the machine side. */
struct thermal_network {
    int block;
    int converter_source, machine_source, loss_power;
    int flow, converter_flow, machine_flow;
};
constexpr thermal_network kThermal[3] = {
    {24, 10137, 5555, 32033, 32013, 32016, 32017},
    {29, 10138, 5667, 32121, 32101, 32104, 32105},
    {34, 10139, 5779, 32211, 32191, 32194, 32195},
};

void motor_head(const zvec& z, const drive_motor& m, bool source_difference) {
    const int v = kPackVoltage;
    z[m.head[0]] = z[m.speed];
    z[m.head[1]] = z[m.converter_current] * z[v];
    z[m.head[2]] = z[m.speed];
    z[m.head[3]] = z[m.torque] * z[m.speed];
    /* Motor 1: machine-side minus converter-side source term */
    if (source_difference) z[31916] = z[31917] - z[31987];
    z[m.head[4]] = z[m.pack_current] * z[v];
    z[m.head[5]] = z[m.converter_current] * z[v];
    z[m.head[6]] = z[m.converter_current] * z[v];
    z[m.head[7]] = z[v] * z[m.pack_current];
}

int thermal(qel_t* qel, const zvec& z, const thermal_network& t) {
    const int status = solve(qel, t.block);
    z[t.converter_flow] = z[t.converter_source] - z[t.flow];
    z[t.machine_flow] = (z[t.flow] - z[t.machine_source]) - z[t.loss_power];
    return status;
}

void motor_tail(const zvec& z, const drive_motor& m) {
    const int v = kPackVoltage;
    auto low = [&m](int motor_1_entry) { return motor_1_entry + m.low_shift; };
    auto high = [&m](int motor_1_entry) { return motor_1_entry + m.high_shift; };

    /* Angles and speeds */
    z[low(31935)] = z[m.phi] * z[m.ratio];
    z[low(31931)] = z[m.phi] - z[low(31935)];
    z[low(31936)] = z[m.speed];
    z[low(31938)] = -z[m.omega];
    z[low(31941)] = z[m.speed];
    z[low(31942)] = z[m.omega];
    z[low(31943)] = z[m.torque] * z[m.speed];
    z[low(31944)] = z[m.wheel_torque] * z[m.omega];
    z[low(31947)] = z[m.speed];

    /* The motor's current and power limits against the pack's */
    const int a = m.limits, b = m.limits + 1, c = m.limits + 2, d = m.limits + 3;
    z[low(31948)] = qel_min(z[a], z[kChargeCurrentLimit]);
    z[low(31949)] = qel_min(z[b], z[kDischargeCurrentLimit]);
    z[low(31950)] = qel_min(z[c], z[kChargePowerLimit]);
    z[low(31951)] = qel_min(z[d], z[kDischargePowerLimit]);
    z[low(31952)] = qel_min(z[a], z[kDischargeCurrentLimit]);
    z[low(31953)] = qel_min(z[b], z[kChargeCurrentLimit]);
    z[low(31955)] = qel_min(z[c], z[m.discharge_share]);
    z[low(31957)] = qel_min(z[d], z[m.charge_share]);

    /* Selected current (motor 1's is piece 0's) and power */
    if (m.selected_current >= 0) {
        z[m.selected_current] = z[m.selects_converter] == 1.0 ? z[m.converter_current] : z[m.pack_current];
    }
    z[high(31958)] = z[m.selects_converter] == 1.0 ? z[m.head[6]] : z[m.head[7]];

    /* Mount frame: C = M^T B, the point from which the mount offset r,
     * resolved in C, reaches the hub bearing frame, and M^T wB */
    const int C = high(31964), M = m.mount_rotation, B = m.hub_frame, r = m.mount_offset;
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            z[C + 3 * i + j] = element(z, M, 2, i) * element(z, B, 2, j) +
                               (element(z, M, 0, i) * element(z, B, 0, j) + element(z, M, 1, i) * element(z, B, 1, j));
        }
        z[high(31961) + j] = (z[m.hub + j] - z[r] * element(z, C, 0, j)) -
                             (z[r + 2] * element(z, C, 2, j) + z[r + 1] * element(z, C, 1, j));
    }
    for (int i = 0; i < 3; ++i) {
        z[high(31973) + i] = element(z, M, 2, i) * z[m.hub_rate + 2] +
                             (element(z, M, 0, i) * z[m.hub_rate] + element(z, M, 1, i) * z[m.hub_rate + 1]);
    }

    z[high(31977)] = z[m.loss_rate];
    z[high(31978)] = z[m.omega];
    z[high(31979)] = z[m.speed];
    z[high(31980)] = z[m.torque] * z[m.speed];
    z[high(31981)] = -z[m.omega] * z[m.wheel_torque];
    z[high(31984)] = -z[v] * z[m.pack_current];
    z[high(31985)] = z[m.converter_current] * z[v];
}

/* The dashboard's velocity sensor frame and the steering wheel's torque
 * sensor frame; three-term sums as t3 + (t1 + t2), the two position sums
 * as (t3 + t2) + (base + t1). */
void sensor_frames(const zvec& z) {
    z[32267] = z[21939];
    z[32268] = z[21943];
    z[32269] = z[21947];
    z[32270] = z[21951];

    const int T = 12539, e = 22238, vS = 32274, wb = 32293;
    const int Y = 32280, Z = 32283;
    for (int i = 0; i < 3; ++i) {
        z[Y + i] = element(z, T, 1, 2) * element(z, e, 2, i) +
                   (element(z, T, 1, 0) * element(z, e, 0, i) + element(z, T, 1, 1) * element(z, e, 1, i));
    }
    z[32272] = z[vS + 2] * z[Y + 2] + (z[vS] * z[Y] + z[vS + 1] * z[Y + 1]);
    for (int i = 0; i < 3; ++i) {
        z[Z + i] = element(z, T, 2, 2) * element(z, e, 2, i) +
                   (element(z, T, 2, 0) * element(z, e, 0, i) + element(z, T, 2, 1) * element(z, e, 1, i));
    }
    z[32273] = z[vS + 2] * z[Z + 2] + (z[vS] * z[Z] + z[vS + 1] * z[Z + 1]);
    for (int i = 0; i < 3; ++i) {
        z[32286 + i] = element(z, T, i, 2) * z[wb + 2] + (element(z, T, i, 0) * z[wb] + element(z, T, i, 1) * z[wb + 1]);
    }
    const int d = 12552, sd = 14610;
    for (int i = 0; i < 3; ++i) {
        z[32296 + i] = (z[d + 2] * element(z, e, 2, i) + z[d + 1] * element(z, e, 1, i)) +
                       (z[22165 + i] + z[d] * element(z, e, 0, i));
        z[32289 + i] = (z[sd + 2] * element(z, e, 2, i) + z[sd + 1] * element(z, e, 1, i)) +
                       (z[32296 + i] + z[sd] * element(z, e, 0, i));
    }

    const int A = 13384, m1 = 25273, u = 25282;
    for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < 3; ++c) {
            z[32347 + 3 * i + c] = element(z, A, i, 2) * z[m1 + 6 + c] +
                                   (element(z, A, i, 0) * z[m1 + c] + element(z, A, i, 1) * z[m1 + 3 + c]);
        }
    }
    for (int i = 0; i < 3; ++i) {
        z[32356 + i] = element(z, A, i, 2) * z[u + 2] + (element(z, A, i, 0) * z[u] + element(z, A, i, 1) * z[u + 1]);
    }
}

}  // namespace

int derivatives_16_powertrain(qel_t* qel) {
    const zvec z(qel);
    int status = 0;
    const int i = 31878;      /* vehicle.powertrain.batteryPack.limitDischarge.x, positive discharging */
    const int v = kPackVoltage;
    const int voc = 32254, dv = 31862, Q = 22021;

    z[31854] = 3600.0 * qel_divide_equation(qel, -z[i], z[14565],
                                            "(- vehicle.powertrain.batteryPack.limitDischarge.x) / "
                                            "vehicle.powertrain.batteryPack.Q_cap_all_nom");
    status |= signal_monitor(qel, z, kStateOfChargeUpper);
    status |= signal_monitor(qel, z, kStateOfChargeLower);
    status |= signal_monitor(qel, z, kCellOcvUpper);
    status |= signal_monitor(qel, z, kCellOcvLower);

    z[31855] = -z[i] * z[dv];
    z[31884] = qel_divide_equation(qel, z[v], z[21725],
                                   "vehicle.powertrain.initVoltage.v / vehicle.powertrain.batteryPack.core.summary.ngs");
    status |= signal_monitor(qel, z, kCellVoltageUpper);
    status |= signal_monitor(qel, z, kCellVoltageLower);

    z[31856] = qel_divide_equation(qel, z[v], z[21724],
                                   "vehicle.powertrain.initVoltage.v / vehicle.powertrain.batteryPack.core.sensors.ngs");
    z[31857] = qel_divide_equation(
        qel, z[voc], z[21724],
        "vehicle.powertrain.initVoltage.v_start / vehicle.powertrain.batteryPack.core.sensors.ngs");
    z[31858] = qel_divide_equation(
        qel, -z[i], z[21730],
        "(- vehicle.powertrain.batteryPack.limitDischarge.x) / vehicle.powertrain.batteryPack.core.sensors.ngp");
    z[31886] = qel_divide_equation(
        qel, -z[i], z[21731],
        "(- vehicle.powertrain.batteryPack.limitDischarge.x) / vehicle.powertrain.batteryPack.core.summary.ngp");
    status |= signal_monitor(qel, z, kCellCurrentUpper);
    status |= signal_monitor(qel, z, kCellCurrentLower);

    z[31859] = z[31884] * z[31886];
    status |= signal_monitor(qel, z, kCellPowerUpper);
    status |= signal_monitor(qel, z, kCellPowerLower);

    z[31860] = -z[i] * z[v];
    z[31861] = z[v] * z[i];
    z[31863] = 1.0 - z[31853];
    z[31864] = qel_divide_equation(
        qel, z[dv], z[21725],
        "vehicle.powertrain.batteryPack.core.summary.v_drop / vehicle.powertrain.batteryPack.core.summary.ngs");
    z[31865] = -z[i] * z[v];
    z[31866] = -z[i] * z[v];
    z[31867] = 0.0;
    z[31868] = -z[i] * z[v];
    z[31869] = -z[i] * z[v];
    status |= parameter_monitor_latch(qel, z, kLatches[0]);
    status |= parameter_monitor_latch(qel, z, kLatches[1]);

    /* The discharge-current limit: the cell-voltage limit's current plus a
     * margin, so that a zero current stays below it */
    z[31879] = z[5415] + z[31880];
    status |= signal_monitor(qel, z, kDischargeCurrentUpper);
    status |= signal_monitor(qel, z, kDischargeCurrentLower);

    z[31885] = qel_divide_equation(
        qel, z[voc], z[21725],
        "vehicle.powertrain.initVoltage.v_start / vehicle.powertrain.batteryPack.core.summary.ngs");
    z[31887] = -z[i] * z[v];
    z[31888] = z[i] * z[v];
    z[31889] = -z[i] * z[v];
    z[31890] = z[v] * z[i];
    z[31891] = z[21967];
    z[31892] = qel_divide_equation(
        qel, z[Q], z[16487],
        "vehicle.powertrain.batteryPack.core.capacity.Q / vehicle.powertrain.batteryPack.summary.Q_cap");
    z[31893] = qel_divide_equation(
        qel, z[Q], z[14565],
        "vehicle.powertrain.batteryPack.core.capacity.Q / vehicle.powertrain.batteryPack.Q_cap_all_nom");
    z[31894] = 1.0 - z[31892];
    z[31895] = qel_divide_equation(
        qel, z[Q], z[21731],
        "vehicle.powertrain.batteryPack.core.capacity.Q / vehicle.powertrain.batteryPack.core.summary.ngp");

    /* Motor 1, its converter and machine temperatures in their display
     * unit with their monitors */
    motor_head(z, kMotors[0], true);
    z[31929] = display_temperature(z, z[22025]);
    status |= signal_monitor(qel, z, kConverterTemperatureUpper);
    status |= signal_monitor(qel, z, kConverterTemperatureLower);
    z[31930] = display_temperature(z, z[22026]);
    status |= signal_monitor(qel, z, kMachineTemperatureUpper);
    status |= signal_monitor(qel, z, kMachineTemperatureLower);
    motor_tail(z, kMotors[0]);

    /* Motors 2 to 4: head, thermal network, their temperature latches,
     * tail */
    for (int k = 1; k < 4; ++k) {
        motor_head(z, kMotors[k], false);
        status |= thermal(qel, z, kThermal[k - 1]);
        for (int l = 4 * k - 2; l < 4 * k + 2; ++l) status |= parameter_monitor_latch(qel, z, kLatches[l]);
        motor_tail(z, kMotors[k]);
    }

    sensor_frames(z);
    return status;
}
