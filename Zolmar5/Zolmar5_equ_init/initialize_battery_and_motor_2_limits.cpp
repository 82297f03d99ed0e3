/* Initialization piece 3: the battery pack's start (charge, supply
 * voltage), the controller's charge and discharge limits, and motor 2's
 * limits, in the merged order of the two. The 25 switches are turned by
 * their relations while the unit initializes or handles an event. */
#include "initialize_front_right_forms.h"

namespace zolmar5 {
namespace init23 {

namespace {

/* Switch k takes the relation's new value at the initial time or at an
 * event (atInitial tested first), else keeps its value. */
inline void turn(qel_t* qel, const zvec& z, int k, double indicator, int kind) {
    if (qel->atInitial != 0.0 || qel->atEvent != 0.0) {
        const int s = qel->offs_sw + k;
        z[s] = qel_turn_switch(qel, indicator, z[s], kind);
    }
}
/* Two switches of one logical and, turned under one guard. */
inline void turn_pair(qel_t* qel, const zvec& z, int a, double ia, int b, double ib, int kind_a,
                      int kind_b) {
    if (qel->atInitial != 0.0 || qel->atEvent != 0.0) {
        const int sa = qel->offs_sw + a, sb = qel->offs_sw + b;
        z[sa] = qel_turn_switch(qel, ia, z[sa], kind_a);
        z[sb] = qel_turn_switch(qel, ib, z[sb], kind_b);
    }
}

inline double sw(const qel_t* qel, const zvec& z, int k) { return z[qel->offs_sw + k]; }
/* Motor 2's switches count as on above zero; a pair as both on when
 * A (1.0 if B > 0 else 0.0) > 0. */
inline bool on(const qel_t* qel, const zvec& z, int k) { return sw(qel, z, k) > 0.0; }
inline bool both_on(const qel_t* qel, const zvec& z, int a, int b) {
    return sw(qel, z, a) * (sw(qel, z, b) > 0.0 ? 1.0 : 0.0) > 0.0;
}

enum : int {
    SoC = 31853, u_min = 9715, u_low = 9714, u_high = 9713, u_max = 9712,
    v_start = 32254, ngs = 21726, cell_min = 5360, cell_max = 5359, R_max = 20235,
    v = 22024, P = 31992, Pmax = 31993, Pmin = 31994, Pav = 31995, speed = 32599,
    clipped = 31990, demanded_power = 31991,
    V_dc_min = 5531, V_dc_0 = 5532,
};

#define I23_BAT "vehicle.powertrain.batteryPack."

/* A voltage chain of three switches: each further relation is turned only
 * while the earlier ones are off. */
void voltage_chain(qel_t* qel, const zvec& z, int first) {
    turn(qel, z, first, z[v] - z[V_dc_min], QEL_REL_GEQ);
    if (!on(qel, z, first)) {
        turn(qel, z, first + 1, z[v] - z[V_dc_0], QEL_REL_GEQ);
        if (!on(qel, z, first + 1)) turn(qel, z, first + 2, z[v], QEL_REL_GEQ);
    }
}

/* A power chain of six switches (two pairs and two singles). */
void power_chain(qel_t* qel, const zvec& z, int first) {
    turn_pair(qel, z, first, z[P] - z[Pmax], first + 1, z[Pav] - z[Pmax], QEL_REL_GEQ, QEL_REL_GEQ);
    if (!both_on(qel, z, first, first + 1)) {
        turn_pair(qel, z, first + 2, z[P] - z[Pmin], first + 3, -z[Pav] - z[Pmin], QEL_REL_LEQ,
                  QEL_REL_LEQ);
        if (!both_on(qel, z, first + 2, first + 3)) {
            turn(qel, z, first + 4, qel_abs(z[P]) - z[Pav], QEL_REL_GT);
            if (!on(qel, z, first + 4)) turn(qel, z, first + 5, qel_abs(z[v]), QEL_REL_GT);
        }
    }
}

/* The battery's current limit that applies: discharge for a demanded
 * power of at least 0, else charge (also for NaN). */
inline double current_limit(const zvec& z) {
    return z[demanded_power] >= 0.0 ? z[32178] : z[32179];
}

}  // namespace

void supply_and_motor2(qel_t* qel, const zvec& z) {
    /* Motor 2, steps 1 to 6: demand, speed, demanded power and the clip */
    z[31850] = z[22035];
    z[31997] = z[31850] * z[5577];
    z[speed] = z[21943] * z[9810];
    z[demanded_power] = z[31997] * z[speed];
    z[31996] = z[demanded_power] >= 0.0 ? z[10086] : z[9792];
    {
        const double sign = qel_sign(z[31997]);
        const double magnitude = qel_abs(z[31997]);
        z[clipped] = qel_min(qel_max(0.0, z[31996]), magnitude) * sign;
    }

    /* Battery, steps 1 to 3: the start voltage */
    z[22022] = z[19260];
    z[v_start] = z[21722] * z[22022] * z[5349];
    z[v] = z[v_start];

    /* Motor 2, steps 7 and 8: the electric power signed by the voltage */
    voltage_chain(qel, z, 94);
    z[P] = (on(qel, z, 94) || on(qel, z, 95) || on(qel, z, 96)) ? z[speed] * z[clipped]
                                                               : (-z[clipped]) * z[speed];

    /* Battery, steps 4 to 17: charge, state of charge, the controller's
     * factors and the current limits */
    z[22021] = z[9707] * z[14566];
    z[SoC] = qel_divide_equation(qel, z[22021], z[16487],
                                 I23_BAT "core.capacity.Q / " I23_BAT "summary.Q_cap");
    turn(qel, z, 39, z[SoC] - z[u_low], QEL_REL_GT);
    if (sw(qel, z, 39) == 0.0) turn(qel, z, 40, z[SoC] - z[u_min], QEL_REL_GT);
    if (sw(qel, z, 39) == 1.0) {
        z[31875] = 1.0;
    } else if (sw(qel, z, 40) == 1.0) {
        z[31875] = qel_divide_equation(
            qel, z[u_min] - z[SoC], z[u_min] - z[u_low],
            "(" I23_BAT "controller.dischargeFactor.u_min - " I23_BAT "core.capacity.SoC) / (" I23_BAT
            "controller.dischargeFactor.u_min - " I23_BAT "controller.dischargeFactor.u_low)");
    } else {
        z[31875] = 0.0;
    }
    z[31870] = z[31875] * z[12466];
    {
        const double R = qel_max(1e-15, z[R_max]);
        const double headroom = qel_max(0.0, z[v_start] - z[cell_min] * z[ngs]);
        z[31880] = qel_divide_equation(
            qel, qel_min(z[v_start] / 2.0, headroom), R,
            "min(vehicle.powertrain.initVoltage.v_start / 2, max(0, vehicle.powertrain.initVoltage."
            "v_start - " I23_BAT "core.ngs * " I23_BAT "core.vCellMin)) / max(1.0E-15, " I23_BAT
            "summary.core_R_max_dch[1,1])");
    }
    z[32178] = qel_min(z[31870], z[31880]);
    turn(qel, z, 37, z[SoC] - z[u_high], QEL_REL_LT);
    if (sw(qel, z, 37) == 0.0) turn(qel, z, 38, z[SoC] - z[u_max], QEL_REL_LT);
    if (sw(qel, z, 37) == 1.0) {
        z[31874] = 1.0;
    } else if (sw(qel, z, 38) == 1.0) {
        z[31874] = qel_divide_equation(
            qel, z[u_max] - z[SoC], z[u_max] - z[u_high],
            "(" I23_BAT "controller.chargeFactor.u_max - " I23_BAT "core.capacity.SoC) / (" I23_BAT
            "controller.chargeFactor.u_max - " I23_BAT "controller.chargeFactor.u_high)");
    } else {
        z[31874] = 0.0;
    }
    z[31871] = z[31874] * z[12467];
    {
        const double R = qel_max(1e-15, z[R_max]);
        z[31881] = qel_divide_equation(
            qel, qel_max(0.0, z[cell_max] * z[ngs] - z[v_start]), R,
            "max(0, " I23_BAT "core.ngs * " I23_BAT "core.vCellMax - vehicle.powertrain.initVoltage."
            "v_start) / max(1.0E-15, " I23_BAT "summary.core_R_max_dch[1,1])");
    }
    z[32179] = qel_min(z[31871], z[31881]);

    /* Motor 2, steps 9 to 11: the upper current and power bounds */
    voltage_chain(qel, z, 88);
    {
        const double L = current_limit(z);
        if (on(qel, z, 88)) {
            z[31988] = L;
        } else if (on(qel, z, 89)) {
            z[31988] = qel_divide_equation(
                           qel, z[v] - z[V_dc_0], z[V_dc_min] - z[V_dc_0],
                           "((vehicle.powertrain.initVoltage.v - vehicle.powertrain.motor2.core.limits."
                           "V_dc_0) / (vehicle.powertrain.motor2.core.limits.V_dc_min - "
                           "vehicle.powertrain.motor2.core.limits.V_dc_0))") *
                       L;
        } else if (on(qel, z, 90)) {
            z[31988] = 0.0;
        } else {
            z[31988] = -L;
        }
    }
    z[Pmax] = z[v] * z[31988];

    /* Battery, steps 18 to 20: the discharge power limit */
    z[31872] = z[31875] * z[12464];
    z[31882] = z[31880] * qel_max(z[v_start] / 2.0, z[ngs] * z[cell_min]);
    z[31877] = qel_min(z[31872], z[31882]);

    /* Motor 2, steps 12 and 13 */
    z[32042] = z[31877] * z[9823];
    z[32000] = z[32042] * z[9826];

    /* Battery, steps 21 to 23: the charge power limit */
    z[31873] = z[31874] * z[12465];
    z[31883] = z[cell_max] * z[ngs] * z[31881];
    z[31876] = qel_min(z[31873], z[31883]);

    /* Motor 2, steps 14 to 24: available power, lower bounds, the limited
     * power and torque */
    z[32044] = z[31876] * z[9822];
    z[32001] = z[32044] * z[9826];
    z[Pav] = z[demanded_power] >= 0.0 ? z[32000] : z[32001];
    voltage_chain(qel, z, 91);
    z[31989] = (on(qel, z, 91) || on(qel, z, 92) || on(qel, z, 93)) ? -current_limit(z) : 0.0;
    z[Pmin] = qel_max(z[v], 0.0) * z[31989];

    power_chain(qel, z, 103);
    if (both_on(qel, z, 103, 104)) {
        z[31999] = z[Pmax];
    } else if (both_on(qel, z, 105, 106)) {
        z[31999] = z[Pmin];
    } else if (on(qel, z, 107)) {
        z[31999] = (z[P] < 0.0 ? -1.0 : 1.0) * z[Pav];
    } else if (on(qel, z, 108)) {
        z[31999] = z[P];
    } else {
        z[31999] = 0.0;
    }

    power_chain(qel, z, 109);
    if (both_on(qel, z, 109, 110) || both_on(qel, z, 111, 112) || on(qel, z, 113)) {
        const double q = qel_divide_equation(
            qel, z[31999], qel_max(qel_abs(z[speed]), 1e-15),
            "vehicle.powertrain.motor2.core.limits.power / max(abs(vehicle.powertrain.motor2."
            "mechanical.inertia._der_phi), 1.0E-15)");
        z[32002] = qel_sign(z[speed]) * q;
    } else if (on(qel, z, 114)) {
        z[32002] = (z[v] < 0.0 ? -1.0 : 1.0) * z[clipped];
    } else {
        z[32002] = 0.0;
    }
    z[22458] = z[32002] * z[9796];
}

#undef I23_BAT

}  // namespace init23
}  // namespace zolmar5
