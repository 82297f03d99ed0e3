/* Derivative piece 0: battery pack limits, the four motors' torque,
 * current and power limits, and the DC-bus balance.
 *
 * The pack's controller scales its maximum currents by a discharge and a
 * charge factor over the state of charge; each current limit is also
 * bounded by the headroom of the series cells' voltage over the pack's
 * resistance. Each motor clips its requested torque, derates its current
 * limit between V_dc_0 and V_dc_min of the bus voltage v and bounds its
 * power by v times that limit and by its share of the pack's power limit.
 * The bus voltage is a state: the link capacitances take the battery
 * current minus the motors' supply currents (block 3). */
#include "derivatives_vehicle_and_rear_positions.h"
#include "kinematics_forms.h"

namespace zolmar5 {

namespace {

/* vehicle.powertrain.initVoltage.v and v_start */
constexpr int kBusVoltage = 22024, kStartVoltage = 32254;
/* Pack: current limits for discharging and charging, factors, the
 * voltage-based current limits, the power limits. */
constexpr int kDischargeLimit = 32178, kChargeLimit = 32179;
constexpr int kDischargeFactor = 31875, kChargeFactor = 31874;
constexpr int kVoltageDischargeLimit = 31880, kVoltageChargeLimit = 31881;
constexpr int kDischargePowerLimit = 31877, kChargePowerLimit = 31876;
/* vehicle.powertrain.batteryPack.core: ngs, vCellMin, vCellMax */
constexpr int kSeriesCells = 21726, kCellMin = 5360, kCellMax = 5359;
/* vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1] */
constexpr int kResistance = 20235;

/* One motor: its variable-vector entries and switches. */
struct motor {
    const char* ramp_text;
    const char* power_text;
    const char* floored_power_text;
    int input, tau_cmd, gain, tau_ref, der_hub_angle, hub_speed, ratio, w_m, P_ref;
    int tau_limit_motoring, tau_limit_generating, tau_max, tau_lim;
    int V_dc_min, V_dc_0, P_mech, i_max, P_max;
    int discharge_scale, P_dch_avail, share, P_dch_share;
    int charge_scale, P_ch_avail, P_ch_share, P_bat, i_min, P_min, power;
    int i_dc, multiplier, i_dc_n, supply_scale, i_sup;
    /* first switch of: the voltage sets for P_mech, i_max and i_min (three
     * each), the power set for power and for i_dc (six each) */
    int mech_switches, max_switches, min_switches, power_switches, current_switches;
};

#define ZOLMAR5_MOTOR_TEXTS(n)                                                              \
    "((vehicle.powertrain.initVoltage.v - vehicle.powertrain.motor" #n                       \
    ".core.limits.V_dc_0) / (vehicle.powertrain.motor" #n                                    \
    ".core.limits.V_dc_min - vehicle.powertrain.motor" #n ".core.limits.V_dc_0))",           \
        "vehicle.powertrain.motor" #n                                                        \
        ".core.limits.power / vehicle.powertrain.initVoltage.v",                             \
        "vehicle.powertrain.motor" #n                                                        \
        ".core.limits.power / max(abs(vehicle.powertrain.initVoltage.v), 1.0E-15)"

constexpr motor kMotor1 = {
    ZOLMAR5_MOTOR_TEXTS(1),
    22034, 31849, 5465, 31905, 21939, 21996, 9751, 32598, 31899,
    10085, 9733, 31904, 31898,
    5420, 5421, 31900, 31896, 31901,
    9764, 31954, 9767, 31908,
    9763, 31956, 31909, 31903, 31897, 31902, 31907,
    31911, 9738, 31912, 5430, 31983,
    54, 48, 51, 63, 57,
};
constexpr motor kMotor4 = {
    ZOLMAR5_MOTOR_TEXTS(4),
    22037, 31852, 5801, 32173, 21951, 22008, 9928, 32601, 32167,
    10088, 9910, 32172, 32166,
    5755, 5756, 32168, 32164, 32169,
    9941, 32220, 9944, 32176,
    9940, 32222, 32177, 32171, 32165, 32170, 32175,
    32181, 9915, 32182, 5765, 32250,
    150, 144, 147, 159, 153,
};
constexpr motor kMotor3 = {
    ZOLMAR5_MOTOR_TEXTS(3),
    22036, 31851, 5689, 32085, 21947, 22004, 9869, 32600, 32079,
    10087, 9851, 32084, 32078,
    5643, 5644, 32080, 32076, 32081,
    9882, 32130, 9885, 32088,
    9881, 32132, 32089, 32083, 32077, 32082, 32087,
    32091, 9856, 32092, 5653, 32160,
    122, 116, 119, 131, 125,
};
constexpr motor kMotor2 = {
    ZOLMAR5_MOTOR_TEXTS(2),
    22035, 31850, 5577, 31997, 21943, 22000, 9810, 32599, 31991,
    10086, 9792, 31996, 31990,
    5531, 5532, 31992, 31988, 31993,
    9823, 32042, 9826, 32000,
    9822, 32044, 32001, 31995, 31989, 31994, 31999,
    32003, 9797, 32004, 5541, 32072,
    94, 88, 91, 103, 97,
};
#undef ZOLMAR5_MOTOR_TEXTS

/* In the motor equations a switch is on when it is greater than 0. */
inline bool on(double sw) { return 0.0 + sw > 0.0; }

/* A voltage switch set: v >= V_dc_min, else v >= V_dc_0, else v >= 0,
 * each turned only while the ones before it are off. */
inline void turn_voltage_set(qel_t* qel, const zvec& z, const motor& m, int first) {
    const int sw = qel->offs_sw + first;
    if (switches_may_move(qel)) {
        z[sw] = qel_turn_switch(qel, z[kBusVoltage] - z[m.V_dc_min], z[sw], QEL_REL_GEQ);
    }
    if (!on(z[sw])) {
        if (switches_may_move(qel)) {
            z[sw + 1] = qel_turn_switch(qel, z[kBusVoltage] - z[m.V_dc_0], z[sw + 1], QEL_REL_GEQ);
        }
        if (!on(z[sw + 1])) {
            if (switches_may_move(qel)) {
                z[sw + 2] = qel_turn_switch(qel, z[kBusVoltage], z[sw + 2], QEL_REL_GEQ);
            }
        }
    }
}

/* A power switch set: (P_mech >= P_max and P_bat >= P_max), else
 * (P_mech <= P_min and -P_bat <= P_min), else |P_mech| > P_bat, else
 * |v| > 0; each pair or switch turned only while the tests before it
 * fail. */
inline void turn_power_set(qel_t* qel, const zvec& z, const motor& m, int first) {
    const int sw = qel->offs_sw + first;
    if (switches_may_move(qel)) {
        z[sw] = qel_turn_switch(qel, z[m.P_mech] - z[m.P_max], z[sw], QEL_REL_GEQ);
        z[sw + 1] = qel_turn_switch(qel, z[m.P_bat] - z[m.P_max], z[sw + 1], QEL_REL_GEQ);
    }
    if (!(on(z[sw]) && on(z[sw + 1]))) {
        if (switches_may_move(qel)) {
            z[sw + 2] = qel_turn_switch(qel, z[m.P_mech] - z[m.P_min], z[sw + 2], QEL_REL_LEQ);
            z[sw + 3] = qel_turn_switch(qel, -z[m.P_bat] - z[m.P_min], z[sw + 3], QEL_REL_LEQ);
        }
        if (!(on(z[sw + 2]) && on(z[sw + 3]))) {
            if (switches_may_move(qel)) {
                z[sw + 4] = qel_turn_switch(qel, qel_abs(z[m.P_mech]) - z[m.P_bat], z[sw + 4],
                                            QEL_REL_GT);
            }
            if (!on(z[sw + 4])) {
                if (switches_may_move(qel)) {
                    z[sw + 5] = qel_turn_switch(qel, qel_abs(z[kBusVoltage]), z[sw + 5], QEL_REL_GT);
                }
            }
        }
    }
}

/* The pack current limit that applies to the sign of the request. */
inline double selected_current_limit(const zvec& z, const motor& m) {
    return z[m.P_ref] >= 0.0 ? z[kDischargeLimit] : z[kChargeLimit];
}

/* Torque request, hub speed, mechanical power of the clipped torque. */
inline void motor_request(qel_t* qel, const zvec& z, const motor& m) {
    const int sw = qel->offs_sw + m.mech_switches;
    z[m.tau_cmd] = z[m.input];
    z[m.tau_ref] = z[m.tau_cmd] * z[m.gain];
    z[m.der_hub_angle] = z[m.hub_speed];
    z[m.w_m] = z[m.der_hub_angle] * z[m.ratio];
    z[m.P_ref] = z[m.tau_ref] * z[m.w_m];
    z[m.tau_max] = z[m.P_ref] >= 0.0 ? z[m.tau_limit_motoring] : z[m.tau_limit_generating];
    z[m.tau_lim] =
        qel_min(qel_max(0.0, z[m.tau_max]), qel_abs(z[m.tau_ref])) * qel_sign(z[m.tau_ref]);
    turn_voltage_set(qel, z, m, m.mech_switches);
    z[m.P_mech] = on(z[sw]) || on(z[sw + 1]) || on(z[sw + 2]) ? z[m.w_m] * z[m.tau_lim]
                                                               : -z[m.tau_lim] * z[m.w_m];
}

/* Current and power bounds, limited power and supply current; motor 1
 * forms the pack's discharge and charge power limits on the way. */
inline void motor_bounds(qel_t* qel, const zvec& z, const motor& m, bool forms_pack_limits) {
    const int max_sw = qel->offs_sw + m.max_switches;
    turn_voltage_set(qel, z, m, m.max_switches);
    z[m.i_max] = on(z[max_sw]) ? selected_current_limit(z, m)
                 : on(z[max_sw + 1])
                     ? qel_divide_equation(qel, z[kBusVoltage] - z[m.V_dc_0],
                                           z[m.V_dc_min] - z[m.V_dc_0], m.ramp_text) *
                           selected_current_limit(z, m)
                 : on(z[max_sw + 2]) ? 0.0
                                     : -selected_current_limit(z, m);
    z[m.P_max] = z[kBusVoltage] * z[m.i_max];

    if (forms_pack_limits) {
        constexpr int kDischargeCap = 31872, kVoltageDischargePower = 31882;
        /* pack maximum discharge power */
        z[kDischargeCap] = z[kDischargeFactor] * z[12464];
        z[kVoltageDischargePower] =
            z[kVoltageDischargeLimit] *
            qel_max(z[kStartVoltage] / 2.0, z[kSeriesCells] * z[kCellMin]);
        z[kDischargePowerLimit] = qel_min(z[kDischargeCap], z[kVoltageDischargePower]);
    }
    z[m.P_dch_avail] = z[kDischargePowerLimit] * z[m.discharge_scale];
    z[m.P_dch_share] = z[m.P_dch_avail] * z[m.share];
    if (forms_pack_limits) {
        constexpr int kChargeCap = 31873, kVoltageChargePower = 31883;
        /* pack maximum charge power */
        z[kChargeCap] = z[kChargeFactor] * z[12465];
        z[kVoltageChargePower] = z[kCellMax] * z[kSeriesCells] * z[kVoltageChargeLimit];
        z[kChargePowerLimit] = qel_min(z[kChargeCap], z[kVoltageChargePower]);
    }
    z[m.P_ch_avail] = z[kChargePowerLimit] * z[m.charge_scale];
    z[m.P_ch_share] = z[m.P_ch_avail] * z[m.share];
    z[m.P_bat] = z[m.P_ref] >= 0.0 ? z[m.P_dch_share] : z[m.P_ch_share];

    const int min_sw = qel->offs_sw + m.min_switches;
    turn_voltage_set(qel, z, m, m.min_switches);
    z[m.i_min] = on(z[min_sw]) || on(z[min_sw + 1]) || on(z[min_sw + 2])
                     ? -selected_current_limit(z, m)
                     : 0.0;
    z[m.P_min] = qel_max(z[kBusVoltage], 0.0) * z[m.i_min];

    const int p_sw = qel->offs_sw + m.power_switches;
    turn_power_set(qel, z, m, m.power_switches);
    z[m.power] = on(z[p_sw]) && on(z[p_sw + 1])         ? z[m.P_max]
                 : on(z[p_sw + 2]) && on(z[p_sw + 3])   ? z[m.P_min]
                 : on(z[p_sw + 4]) ? (z[m.P_mech] < 0.0 ? -z[m.P_bat] : z[m.P_bat])
                 : on(z[p_sw + 5]) ? z[m.P_mech]
                                   : 0.0;

    const int c_sw = qel->offs_sw + m.current_switches;
    turn_power_set(qel, z, m, m.current_switches);
    z[m.i_dc] = on(z[c_sw]) && on(z[c_sw + 1])         ? z[m.i_max]
                : on(z[c_sw + 2]) && on(z[c_sw + 3])   ? z[m.i_min]
                : on(z[c_sw + 4]) ? qel_divide_equation(qel, z[m.power], z[kBusVoltage], m.power_text)
                : on(z[c_sw + 5])
                    ? qel_divide_equation(qel, z[m.power], qel_max(qel_abs(z[kBusVoltage]), 1e-15),
                                          m.floored_power_text) *
                          qel_sign(z[kBusVoltage])
                    : 0.0;
    z[m.i_dc_n] = z[m.i_dc] * z[m.multiplier];
    z[m.i_sup] = z[m.i_dc_n] * z[m.supply_scale];
}

}  // namespace

void motor1_request(qel_t* qel) {
    zvec z(qel);
    motor_request(qel, z, kMotor1);
}

void battery_limits(qel_t* qel) {
    zvec z(qel);
    const int sw = qel->offs_sw;
    constexpr int kCharge = 22021;          /* core.capacity.Q */
    constexpr int kOpenCircuitState = 22022;
    constexpr int kSoC = 31853, kCapacity = 16487;
    constexpr int kULow = 9714, kUMin = 9715, kUHigh = 9713, kUMax = 9712;
    constexpr int kDischargeAllowance = 31870, kChargeAllowance = 31871;

    z[kSoC] = qel_divide_equation(
        qel, z[kCharge], z[kCapacity],
        "vehicle.powertrain.batteryPack.core.capacity.Q / vehicle.powertrain.batteryPack.summary.Q_cap");

    /* discharge factor: 1 above u_low, down to 0 at u_min */
    if (switches_may_move(qel)) {
        z[sw + 39] = qel_turn_switch(qel, z[kSoC] - z[kULow], z[sw + 39], QEL_REL_GT);
    }
    if (z[sw + 39] == 0.0) {
        if (switches_may_move(qel)) {
            z[sw + 40] = qel_turn_switch(qel, z[kSoC] - z[kUMin], z[sw + 40], QEL_REL_GT);
        }
    }
    z[kDischargeFactor] =
        z[sw + 39] == 1.0 ? 1.0
        : z[sw + 40] == 1.0
            ? qel_divide_equation(
                  qel, z[kUMin] - z[kSoC], z[kUMin] - z[kULow],
                  "(vehicle.powertrain.batteryPack.controller.dischargeFactor.u_min - "
                  "vehicle.powertrain.batteryPack.core.capacity.SoC) / "
                  "(vehicle.powertrain.batteryPack.controller.dischargeFactor.u_min - "
                  "vehicle.powertrain.batteryPack.controller.dischargeFactor.u_low)")
            : 0.0;
    z[kDischargeAllowance] = z[kDischargeFactor] * z[12466]; /* pack maximum discharge current */
    /* core.voltage.ngs, core.voltage.k_OCV */
    z[kStartVoltage] = z[21722] * z[kOpenCircuitState] * z[5349];
    {
        const double resistance = qel_max(1.0E-15, z[kResistance]);
        const double headroom = qel_max(0.0, z[kStartVoltage] - z[kCellMin] * z[kSeriesCells]);
        const double numerator = qel_min(z[kStartVoltage] / 2.0, headroom);
        z[kVoltageDischargeLimit] = qel_divide_equation(
            qel, numerator, resistance,
            "min(vehicle.powertrain.initVoltage.v_start / 2, max(0, "
            "vehicle.powertrain.initVoltage.v_start - vehicle.powertrain.batteryPack.core.ngs * "
            "vehicle.powertrain.batteryPack.core.vCellMin)) / max(1.0E-15, "
            "vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1])");
    }
    z[kDischargeLimit] = qel_min(z[kDischargeAllowance], z[kVoltageDischargeLimit]);

    /* charge factor: 1 below u_high, down to 0 at u_max */
    if (switches_may_move(qel)) {
        z[sw + 37] = qel_turn_switch(qel, z[kSoC] - z[kUHigh], z[sw + 37], QEL_REL_LT);
    }
    if (z[sw + 37] == 0.0) {
        if (switches_may_move(qel)) {
            z[sw + 38] = qel_turn_switch(qel, z[kSoC] - z[kUMax], z[sw + 38], QEL_REL_LT);
        }
    }
    z[kChargeFactor] =
        z[sw + 37] == 1.0 ? 1.0
        : z[sw + 38] == 1.0
            ? qel_divide_equation(
                  qel, z[kUMax] - z[kSoC], z[kUMax] - z[kUHigh],
                  "(vehicle.powertrain.batteryPack.controller.chargeFactor.u_max - "
                  "vehicle.powertrain.batteryPack.core.capacity.SoC) / "
                  "(vehicle.powertrain.batteryPack.controller.chargeFactor.u_max - "
                  "vehicle.powertrain.batteryPack.controller.chargeFactor.u_high)")
            : 0.0;
    z[kChargeAllowance] = z[kChargeFactor] * z[12467]; /* pack maximum charge current */
    {
        const double resistance = qel_max(1.0E-15, z[kResistance]);
        z[kVoltageChargeLimit] = qel_divide_equation(
            qel, qel_max(0.0, z[kCellMax] * z[kSeriesCells] - z[kStartVoltage]), resistance,
            "max(0, vehicle.powertrain.batteryPack.core.ngs * "
            "vehicle.powertrain.batteryPack.core.vCellMax - vehicle.powertrain.initVoltage.v_start) "
            "/ max(1.0E-15, vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1])");
    }
    z[kChargeLimit] = qel_min(z[kChargeAllowance], z[kVoltageChargeLimit]);
}

void motor_limits(qel_t* qel) {
    zvec z(qel);
    motor_bounds(qel, z, kMotor1, true);
    motor_request(qel, z, kMotor4);
    motor_bounds(qel, z, kMotor4, false);
    motor_request(qel, z, kMotor3);
    motor_bounds(qel, z, kMotor3, false);
    motor_request(qel, z, kMotor2);
    motor_bounds(qel, z, kMotor2, false);
}

int battery_current(qel_t* qel) {
    zvec z(qel);
    constexpr int kVoltageDrop = 31862;     /* batteryPack.core.summary.v_drop */
    constexpr int kBatteryCurrent = 31878;  /* batteryPack.limitDischarge.x */
    constexpr int kMeteredCurrent = 22465, kMeteredPower = 22378, kMeteredSum = 22382;
    constexpr int kMotor1BusCurrent = 31982;
    constexpr int kDerEnergyMetric = 21924;

    z[kVoltageDrop] = z[kBusVoltage] - z[kStartVoltage];
    const double previous = z[kBatteryCurrent];
    z[kBatteryCurrent] = qel_divide_hold_equation(
        qel, -z[kVoltageDrop], z[kResistance],
        "(- vehicle.powertrain.batteryPack.core.summary.v_drop) / (- (- "
        "vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1]))",
        previous);
    const int status = qel_solve_block_residual(qel->dae_block_residuals[3]);

    /* motor 1's metering flag selects its supply current or its bus current */
    z[kMeteredCurrent] = z[21877] == 1.0 ? z[kMotor1.i_sup] : z[kMotor1BusCurrent];
    for (int k = 0; k < 4; ++k) z[kMeteredPower + k] = z[kBusVoltage] * z[kMeteredCurrent];
    /* metering weights 188..191 */
    z[kMeteredSum] = (z[kMeteredPower + 3] * z[191] + z[190] * z[kMeteredPower + 2]) +
                     (z[188] * z[kMeteredPower] + z[kMeteredPower + 1] * z[189]);
    z[kDerEnergyMetric] = z[kMeteredSum] * z[192]; /* energy-metric gain */
    return status;
}

}  // namespace zolmar5
