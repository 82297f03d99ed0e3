/* Initialization piece 17 after the wheels: the chassis at its summary
 * point, the battery pack's summaries, the motors' speed and power
 * outputs with the driver tracker's filter derivatives, the chassis
 * sensor's angular acceleration and the suspension arms' body loads, and
 * the closing initial equations. */
#include "initialize_joint_loads.h"
#include "initialize_joint_load_forms.h"

namespace zolmar5 {
namespace init_loads {
namespace {

/* Column i (1 .. 3) entry k (1 .. 3) of the body axes: e0_k[i]. */
inline double axis(const zvec& z, int k, int i) { return z[at(kBodyAxes, k, i)]; }

/* One motor m (1 .. 4) driving wheel m. */
struct motor {
    int inertia_rate, torque, hub_rate, hub_torque, total_current, converter_current;
    int power_terms[5];
    int outputs[11];
};
constexpr motor kMotors[4] = {
    {32598, 22457, 21939, 31845, 31982, 31983, {31913, 31914, 31915, 31918, 31919},
     {31941, 31943, 31942, 31944, 31947, 31978, 31979, 31980, 31981, 31984, 31985}},
    {32599, 22458, 21943, 31846, 32071, 32072, {32005, 32006, 32007, 32008, 32009},
     {32029, 32031, 32030, 32032, 32035, 32067, 32068, 32069, 32070, 32073, 32074}},
    {32600, 22459, 21947, 31847, 32159, 32160, {32093, 32094, 32095, 32096, 32097},
     {32117, 32119, 32118, 32120, 32123, 32155, 32156, 32157, 32158, 32161, 32162}},
    {32601, 22460, 21951, 31848, 32249, 32250, {32183, 32184, 32185, 32186, 32187},
     {32207, 32209, 32208, 32210, 32213, 32245, 32246, 32247, 32248, 32251, 32252}},
};
constexpr int kBusVoltage = 22024; /* vehicle.powertrain.initVoltage.v */

/* One suspension linkage's arm body loads: the negated body sums, formed
 * from their world-axis vectors resolved back into the arm. */
struct arm_loads {
    int lower_force, lower_torque, lower_orientation, world_lower_force, world_lower_torque;
    int upper_force, upper_orientation, world_upper_force;
};
constexpr arm_loads kArmLoads[4] = {
    {23014, 23017, 23957, 36046, 36049, 23393, 23161, 36060},
    {24212, 24215, 25149, 36117, 36120, 24591, 24359, 36131},
    {26297, 26300, 27244, 36230, 36233, 26676, 26444, 36244},
    {27499, 27502, 28436, 36301, 36304, 27878, 27646, 36315},
};

void carried_back(const zvec& z, int target, int m, int world) {
    for (int r = 1; r <= 3; ++r) z[target + r - 1] = joint_forces::carried_back(z, m, r, entries(z, world));
}

/* The boolean pre values that no earlier piece sets: the tracker's copy of
 * switch 6, the two velocity sources' period conditions, the limit
 * monitors' set conditions and the latches' set conditions. */
constexpr int kClosingBooleanPre[] = {0,  31, 32, 33, 34, 37, 38, 41, 42, 45, 46, 49, 50, 53, 54, 55, 56,
                                      59, 60, 63, 64, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};
static_assert(sizeof(kClosingBooleanPre) / sizeof(kClosingBooleanPre[0]) == 33, "33 boolean pre values");

}  // namespace

void rear_axle_summary(qel_t* qel) {
    const zvec z(qel);
    /* The rear wheel-side points against the nominal -2.7 along and +-0.75
     * across the chassis; the left angle mirrored. */
    z[28885] = 2.7 + z[28879];
    z[28886] = 2.7 + z[28880];
    z[28887] = z[28881] - 0.75;
    z[28888] = 0.75 + z[28882];
    z[28891] = -z[37831];
    z[28894] = z[28891] + z[28892];
    z[28895] = z[28881] - z[28882];
}

void chassis_motion_summary(qel_t* qel) {
    const zvec z(qel);
    const int w = kBodyRate, a = 22746; /* body rate and acceleration, body axes */
    const int r = 14532;                /* vehicle.chassis.motion.toSummary.r */
    const int c = 35930, r_rate = 35933, d = 37602;
    const int vP = 32626, aP = 34247;
    const int vx = 31829, vy = 31830, vz = 31831, ax = 31834, ay = 31836, az = 31838;

    z[c] = z[w + 1] * z[r + 2] - z[w + 2] * z[r + 1];
    z[c + 1] = z[w + 2] * z[r] - z[w] * z[r + 2];
    z[c + 2] = z[w] * z[r + 1] - z[w + 1] * z[r];
    for (int i = 1; i <= 3; ++i) {
        z[vP + i - 1] =
            ((z[32361 + i - 1] + z[c] * axis(z, 1, i)) + z[c + 1] * axis(z, 2, i)) + z[c + 2] * axis(z, 3, i);
        z[31793 + i - 1] = z[vP + i - 1];
    }
    z[vx] = into(z, kBodyAxes, 1, entries(z, vP));
    z[vy] = into(z, kBodyAxes, 2, entries(z, vP));
    z[vz] = into(z, kBodyAxes, 3, entries(z, vP));

    /* w x c + a x r + w x (rate of r, zero) */
    z[r_rate + 2] = 0.0;
    z[r_rate + 1] = 0.0;
    z[d] = ((z[w + 1] * z[c + 2] - z[w + 2] * z[c + 1]) + (z[a + 1] * z[r + 2] - z[a + 2] * z[r + 1])) +
           (z[w + 1] * z[r_rate + 2] - z[w + 2] * z[r_rate + 1]);
    z[r_rate] = 0.0;
    z[d + 1] = ((z[w + 2] * z[c] - z[w] * z[c + 2]) + (z[a + 2] * z[r] - z[a] * z[r + 2])) +
               (z[w + 2] * z[r_rate] - z[w] * z[r_rate + 2]);
    z[d + 2] = ((z[w] * z[c + 1] - z[w + 1] * z[c]) + (z[a] * z[r + 1] - z[a + 1] * z[r])) +
               (z[w] * z[r_rate + 1] - z[w + 1] * z[r_rate]);
    for (int i = 1; i <= 3; ++i) {
        z[aP + i - 1] =
            ((z[32629 + i - 1] + z[d] * axis(z, 1, i)) + z[d + 1] * axis(z, 2, i)) + z[d + 2] * axis(z, 3, i);
    }
    z[ax] = into(z, kBodyAxes, 1, entries(z, aP));
    z[ay] = into(z, kBodyAxes, 2, entries(z, aP));
    z[az] = into(z, kBodyAxes, 3, entries(z, aP));

    /* vehicle.chassis.motion.dv_summary2: body-axis acceleration less
     * w x body-axis velocity */
    z[31796] = (z[ax] + z[w + 2] * z[vy]) - z[w + 1] * z[vz];
    z[31797] = (z[ay] + z[w] * z[vz]) - z[w + 2] * z[vx];
    z[31798] = (z[az] + z[w + 1] * z[vx]) - z[w] * z[vy];

    /* Sideslip angle with the longitudinal speed floored at 0.25; its rate
     * where the speed is not zero. */
    z[31832] = qel_atan2_equation(qel, z[vy], qel_max(0.25, z[vx]),
                                  "atan2(vehicle.chassis.summary_v_y, max(0.25, vehicle.chassis.summary_v_x))");
    if (z[vy] * z[vy] + z[vx] * z[vx] > 0.0) {
        z[31833] = qel_divide_equation(
            qel, z[vx] * z[31797] - z[31796] * z[vy], z[vx] * z[vx] + z[vy] * z[vy],
            "(vehicle.chassis.motion.dv_summary2[2] * vehicle.chassis.summary_v_x - vehicle.chassis.summary_v_y * "
            "vehicle.chassis.motion.dv_summary2[1]) / (vehicle.chassis.summary_v_x ^ 2 + vehicle.chassis.summary_v_y ^ 2)");
    } else {
        z[31833] = 0.0;
    }
    z[31835] = z[ax] / 9.80665;
    z[31837] = z[ay] / 9.80665;
}

void battery_pack_summary(qel_t* qel) {
    const zvec z(qel);
    const int v = kBusVoltage, v_start = 32254, v_drop = 31862, x = 31878, Q = 22021;
#define BP "vehicle.powertrain.batteryPack."
#define V "vehicle.powertrain.initVoltage.v"
    z[31855] = -z[x] * z[v_drop];
    z[31856] = qel_divide_equation(qel, z[v], z[21724], V " / " BP "core.sensors.ngs");
    z[31857] = qel_divide_equation(qel, z[v_start], z[21724], V "_start / " BP "core.sensors.ngs");
    z[31858] = qel_divide_equation(qel, -z[x], z[21730], "(- " BP "limitDischarge.x) / " BP "core.sensors.ngp");
    z[31860] = -z[x] * z[v];
    z[31861] = z[v] * z[x];
    z[31863] = 1 - z[31853];
    z[31885] = qel_divide_equation(qel, z[v_start], z[21725], V "_start / " BP "core.summary.ngs");
    z[31864] = qel_divide_equation(qel, z[v_drop], z[21725], BP "core.summary.v_drop / " BP "core.summary.ngs");
    z[31895] = qel_divide_equation(qel, z[Q], z[21731], BP "core.capacity.Q / " BP "core.summary.ngp");
    z[31865] = -z[x] * z[v];
    z[31866] = -z[x] * z[v];
    z[31887] = -z[x] * z[v];
    z[31888] = z[x] * z[v];
    z[31889] = -z[x] * z[v];
    z[31890] = z[v] * z[x];
    z[31892] = qel_divide_equation(qel, z[Q], z[16487], BP "core.capacity.Q / " BP "summary.Q_cap");
    z[31893] = qel_divide_equation(qel, z[Q], z[14565], BP "core.capacity.Q / " BP "Q_cap_all_nom");
    z[31894] = 1 - z[31892];
#undef BP
#undef V
}

void motor_summary(qel_t* qel) {
    const zvec z(qel);
    const int v = kBusVoltage;
    for (int m = 0; m < 4; ++m) {
        const motor& e = kMotors[m];
        const int* p = e.power_terms;
        z[p[0]] = z[e.converter_current] * z[v];
        z[p[1]] = z[e.inertia_rate];
        z[p[2]] = z[e.torque] * z[e.inertia_rate];
        /* Motor 1's two heat flows of its thermal model. */
        if (m == 0) z[31916] = z[31917] - z[31987];
        z[p[3]] = z[e.total_current] * z[v];
        z[p[4]] = z[e.converter_current] * z[v];

        const int* o = e.outputs;
        z[o[0]] = z[e.inertia_rate];
        z[o[1]] = z[e.torque] * z[e.inertia_rate];
        z[o[2]] = z[e.hub_rate];
        z[o[3]] = z[e.hub_torque] * z[e.hub_rate];
        z[o[4]] = z[e.inertia_rate];
        z[o[5]] = z[e.hub_rate];
        z[o[6]] = z[e.inertia_rate];
        z[o[7]] = z[e.torque] * z[e.inertia_rate];
        z[o[8]] = -z[e.hub_rate] * z[e.hub_torque];
        z[o[9]] = -z[v] * z[e.total_current];
        z[o[10]] = z[e.converter_current] * z[v];
    }
    for (int m = 0; m < 4; ++m) z[32267 + m] = z[kMotors[m].hub_rate];

    /* The driver tracker's two first-order filters: the scaled state's
     * derivative over a_end. */
    z[21975] = qel_divide_equation(
        qel, z[32359], z[10204],
        "driverCommands.longitudinalTracker.pdFilterLP._der_x_scaled[1] / driverCommands.longitudinalTracker.pdFilterLP.a_end");
    z[21976] = qel_divide_equation(
        qel, z[32360], z[10207],
        "driverCommands.longitudinalTracker.lpFilter._der_x_scaled[1] / driverCommands.longitudinalTracker.lpFilter.a_end");
}

void arm_body_loads(qel_t* qel) {
    const zvec z(qel);
    /* sensorPackage.chassisStates: the body's angular acceleration in the
     * sensor frame. */
    for (int r = 1; r <= 3; ++r) z[22469 + r - 1] = into(z, 10230, r, entries(z, 22746));
    for (const arm_loads& e : kArmLoads) {
        carried_back(z, e.lower_force, e.lower_orientation, e.world_lower_force);
        carried_back(z, e.lower_torque, e.lower_orientation, e.world_lower_torque);
        carried_back(z, e.upper_force, e.upper_orientation, e.world_upper_force);
    }
}

void closing_initial_equations(qel_t* qel) {
    const zvec z(qel);
    /* Second angles of the front-left and rear-left frames, mirrored. */
    z[26025] = -z[37830];
    z[28889] = -z[37832];
    /* Each wheel's parameter from its contact-point velocity along the
     * contact's first axis at the initial point. */
    z[21465] = z[29070];
    z[21469] = z[29782];
    z[21473] = z[30494];
    z[21477] = z[31206];
    /* The loss energies of the battery pack and the four motors start at
     * zero. */
    z[22023] = 0.0;
    for (int i = 22027; i <= 22030; ++i) z[i] = 0.0;
    /* Pre values: the two velocity sources' period start times, and the
     * booleans no earlier piece sets. */
    z[qel->offs_pre_real_d] = z[37835];
    z[qel->offs_pre_real_d + 1] = z[37836];
    for (int k : kClosingBooleanPre) z[qel->offs_pre_boolean_d + k] = 0.0;
}

}  // namespace init_loads
}  // namespace zolmar5
