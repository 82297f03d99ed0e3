/* Derivative piece 10, second stretch: the chassis-states sensor
 * (sensorPackage.chassisStates), the driver's perception of speed and of
 * the first preview point, and the four wheel-carrier records.
 *
 * Chassis body frame: rotation R = z[22238..22246] (rows e0_x, e0_y, e0_z),
 * origin z[22165..22167] moving at z[32361..32363] and accelerating at
 * z[32629..32631] (torn block), angular velocity w_a = z[22743..22745] and
 * acceleration z_a = z[22746..22748] in chassis axes. */
#include "derivatives_states_and_outputs.h"
#include "derivatives_common_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

constexpr int kR = 22238;  /* chassis rotation, rows */
constexpr int kWa = 22743; /* chassis angular velocity */

/* Element [i][j] (0-based) of the matrix stored by rows at m. */
inline double at(const zvec& z, int m, int i, int j) { return z[m + 3 * i + j]; }

/* ---- Chassis-states sensor: T_s = Q R, Q = z[10230..10238] ---- */

void chassis_sensor(qel_t* qel, const zvec& z) {
    const int Q = 10230, Ts = 22481, M = 34383, ws = 22493, s = 12610;
    auto Ts_element = [&](int i, int j) {
        z[Ts + 3 * i + j] = at(z, Q, i, 0) * at(z, kR, 0, j) + at(z, Q, i, 1) * at(z, kR, 1, j) +
                            at(z, Q, i, 2) * at(z, kR, 2, j);
    };
    auto M_element = [&](int i, int j) {
        z[M + 3 * i + j] = at(z, Ts, i, 0) * at(z, Ts, 0, j) + at(z, Ts, i, 1) * at(z, Ts, 1, j) +
                           at(z, Ts, i, 2) * at(z, Ts, 2, j);
    };
    Ts_element(0, 0);
    Ts_element(0, 1);
    Ts_element(1, 0);
    Ts_element(0, 2);
    Ts_element(2, 0);
    M_element(0, 0);
    Ts_element(1, 1);
    Ts_element(2, 1);
    M_element(0, 1);
    Ts_element(1, 2);
    Ts_element(2, 2);
    M_element(0, 2);
    for (int i = 1; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) M_element(i, j);
    }
    for (int i = 0; i < 3; ++i) {
        z[ws + i] = at(z, Q, i, 0) * z[kWa] + at(z, Q, i, 1) * z[kWa + 1] + at(z, Q, i, 2) * z[kWa + 2];
    }
    for (int j = 0; j < 3; ++j) {
        z[36028 + j] = -(at(z, Ts, 0, j) * z[ws] + at(z, Ts, 1, j) * z[ws + 1] + at(z, Ts, 2, j) * z[ws + 2]);
    }

    /* Cardan angles (1, 2, 3) of M T_s^T, the frame turned by T_s twice,
     * relative to the sensor frame. */
    {
        local_orientation R;
        vector3 sequence, angles;
        R.enter();
        sequence.enter();
        angles.enter();
        Modelica_Mechanics_MultiBody_Frames_Orientation* rec = R.shape();
        qel_array_t* seq = sequence.shape(3);
        qel_array_t* out = angles.shape(3);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                R.T.var[3 * i + j] = at(z, M, i, 0) * at(z, Ts, j, 0) + at(z, M, i, 1) * at(z, Ts, j, 1) +
                                     at(z, M, i, 2) * at(z, Ts, j, 2);
            }
        }
        sequence.var[0] = 1.0;
        sequence.var[1] = 2.0;
        sequence.var[2] = 3.0;
        func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(qel, rec, seq, z[217], out);
        z.store(22347, angles.var, 3);
    }
    z[22273] = z[22347];
    z[22274] = z[22348];
    z[22275] = z[22349];
    for (int j = 0; j < 3; ++j) {
        z[36031 + j] = at(z, Ts, 0, j) * z[ws] + at(z, Ts, 1, j) * z[ws + 1] + at(z, Ts, 2, j) * z[ws + 2];
    }
    for (int i = 0; i < 3; ++i) {
        z[22350 + i] = at(z, Ts, i, 0) * z[36031] + at(z, Ts, i, 1) * z[36032] + at(z, Ts, i, 2) * z[36033];
        z[22276 + i] = z[22350 + i];
    }

    /* Motion of the sensor point at the offset s: c = w_a x s, its offset
     * rate d = 0, a_rel = w_a x c + z_a x s + w_a x d. */
    const int w = kWa, za = 22746, d = 34599, c = 34596;
    z[34601] = 0.0;
    z[34600] = 0.0;
    z[34598] = z[w] * z[s + 1] - z[w + 1] * z[s];
    z[34597] = z[w + 2] * z[s] - z[w] * z[s + 2];
    z[36645] = (z[w + 1] * z[c + 2] - z[w + 2] * z[c + 1]) + (z[za + 1] * z[s + 2] - z[za + 2] * z[s + 1]) +
               (z[w + 1] * z[d + 2] - z[w + 2] * z[d + 1]);
    z[34599] = 0.0;
    z[34596] = z[w + 1] * z[s + 2] - z[w + 2] * z[s + 1];
    z[36646] = (z[w + 2] * z[c] - z[w] * z[c + 2]) + (z[za + 2] * z[s] - z[za] * z[s + 2]) +
               (z[w + 2] * z[d] - z[w] * z[d + 2]);
    z[36647] = (z[w] * z[c + 1] - z[w + 1] * z[c]) + (z[za] * z[s + 1] - z[za + 1] * z[s]) +
               (z[w] * z[d + 1] - z[w + 1] * z[d]);
    /* World acceleration and velocity of the sensor point: the origin's
     * plus R^T times the relative term. */
    for (int j = 0; j < 3; ++j) {
        z[22478 + j] = z[32629 + j] + (at(z, kR, 0, j) * z[36645] + at(z, kR, 1, j) * z[36646] +
                                       at(z, kR, 2, j) * z[36647]);
    }
    /* Resolved in the sensor frame, stored components 3, 2, 1. */
    z[22353] = at(z, Ts, 2, 0) * z[22478] + at(z, Ts, 2, 1) * z[22479] + at(z, Ts, 2, 2) * z[22480];
    z[22279] = z[22353];
    z[22354] = at(z, Ts, 1, 0) * z[22478] + at(z, Ts, 1, 1) * z[22479] + at(z, Ts, 1, 2) * z[22480];
    z[22280] = z[22354];
    z[22355] = at(z, Ts, 0, 0) * z[22478] + at(z, Ts, 0, 1) * z[22479] + at(z, Ts, 0, 2) * z[22480];
    z[22281] = z[22355];
    for (int j = 0; j < 3; ++j) {
        z[32364 + j] = z[32361 + j] + (at(z, kR, 0, j) * z[c] + at(z, kR, 1, j) * z[c + 1] +
                                       at(z, kR, 2, j) * z[c + 2]);
    }
    z[22356] = at(z, Ts, 2, 0) * z[32364] + at(z, Ts, 2, 1) * z[32365] + at(z, Ts, 2, 2) * z[32366];
    z[22282] = z[22356];
    z[22357] = at(z, Ts, 1, 0) * z[32364] + at(z, Ts, 1, 1) * z[32365] + at(z, Ts, 1, 2) * z[32366];
    z[22283] = z[22357];
    z[22358] = at(z, Ts, 0, 0) * z[32364] + at(z, Ts, 0, 1) * z[32365] + at(z, Ts, 0, 2) * z[32366];
    z[22284] = z[22358];
    z[22285] = z[22024];
}

/* ---- Driver: speed perception and the first preview point ---- */

/* A value copied on through the first-level and second-level driver output
 * signals and into the output-signal entries. */
inline void output_chain(const zvec& z, int source, int first, int second, int output) {
    z[first] = z[source];
    z[second] = z[first];
    z[output] = z[second];
}

void driver_perception(qel_t* qel, const zvec& z) {
    vector3 n_x, n_y, road_point, road_coordinates, preview_point;
    matrix33 heading;
    vector2 station, preview_station;
    n_x.enter();
    n_y.enter();
    heading.enter();
    road_point.enter();
    road_coordinates.enter();
    station.enter();
    preview_station.enter();
    preview_point.enter();

    /* Heading frame T0 from the chassis x and y axes. */
    {
        qel_array_t* a = n_x.shape(3);
        qel_array_t* b = n_y.shape(3);
        qel_array_t* T = heading.shape(3, 3);
        z.load(n_x.var, 22238, 3);
        z.load(n_y.var, 22241, 3);
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, a, b, T);
        z.store(35980, heading.var, 9);
    }
    z[22139] = z[32361];
    z[22140] = z[32362];
    z[22141] = z[32363];
    z[22116] = z[22238] * z[22139] + z[22239] * z[22140] + z[22240] * z[22141];
    z[22117] = z[22241] * z[22139] + z[22242] * z[22140] + z[22243] * z[22141];
    z[22164] = z[22244] * z[22139] + z[22245] * z[22140] + z[22246] * z[22141];
    z[22247] = qel_sqrt_equation(
        qel, z[22164] * z[22164] + (z[22116] * z[22116] + z[22117] * z[22117]),
        "sqrt(driverCommands.driverOutputs.vV_x_percepts * driverCommands.driverOutputs.vV_x_percepts + "
        "driverCommands.driverOutputs.vV_y_percepts * driverCommands.driverOutputs.vV_y_percepts + "
        "driverCommands.perception.speed.u[3] * driverCommands.perception.speed.u[3])");
    /* First preview distance over the perceived speed. */
    z[22113] = func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65(qel, qel->ext_objs[3], 1.0, z[22247]);
    z[22235] = z[22165];
    z[22236] = z[22166];
    z[22237] = z[22167];
    /* Where the vehicle stands on the road and on the path. */
    {
        qel_array_t* p = road_point.shape(3);
        qel_array_t* out = road_coordinates.shape(3);
        z.load(road_point.var, 22235, 3);
        func_Tarmacor_Grounds_External_OpenCRG_sG_def67(qel, p, z[21675], qel->ext_objs[1], out);
        z.store(22148, road_coordinates.var, 3);
    }
    {
        qel_array_t* r = station.shape(2);
        func_Zolmar5_ground_rP_G_def41(qel, z[22148], z[21676], qel->ext_objs[5], z[14639], r);
        z[22251] = station.var[0];
        z[34304] = station.var[1];
    }
    /* First preview point: station s1 = s0 + L1, its road coordinates and
     * surface point, and the vector to it in the heading frame. */
    z[22201] = z[22251] + z[22113];
    {
        qel_array_t* r = preview_station.shape(2);
        func_Zolmar5_ground_rP_G_def41(qel, z[22201], z[21513], qel->ext_objs[5], z[14639], r);
        z[22120] = preview_station.var[0];
        z[22119] = preview_station.var[1];
    }
    {
        qel_array_t* out = preview_point.shape(3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel, qel->ext_objs[1], z[21513], z[22120], z[22119], out);
        z.store(22256, preview_point.var, 3);
    }
    z[36004] = z[22256] - z[22235];
    z[36005] = z[22257] - z[22236];
    z[36006] = z[22258] - z[22237];
    z[22110] = z[35983] * z[36004] + z[35984] * z[36005] + z[35985] * z[36006];
    output_chain(z, 22110, 22332, 22365, 22286);
    z[22109] = z[35980] * z[36004] + z[35981] * z[36005] + z[35982] * z[36006];
    output_chain(z, 22109, 22331, 22364, 22287);
    output_chain(z, 22119, 22343, 22376, 22288);
    output_chain(z, 22120, 22344, 22377, 22289);
}

/* ---- Wheel carriers: records and angles (sequence 3, 1, 2) relative to
 * the chassis ---- */

struct wheel_record {
    int base, torque, speed, power;
    int carrier_rows[3];  /* A's rows 1, 2, 3 */
    int carrier_w[3];     /* carrier angular velocity, components 1, 2, 3 */
    int w_copy, wa_copy, resolved;
    int guess;
    int angles[3];
    int fz, fy, fx, spin, spin_copy, kappa, slip_factor, slip_product;
};
constexpr wheel_record kWheelRecords[4] = {
    {22290, 22457, 32598, 22461, {32305, 32299, 32302}, {32310, 32308, 32309}, 22418, 22421, 36016, 201,
     {22416, 22413, 22415}, 29025, 22496, 22497, 21939, 22498, 29027, 9075, 22499},
    {22299, 22458, 32599, 22462, {32317, 32311, 32314}, {32322, 32320, 32321}, 22429, 22432, 36019, 202,
     {22427, 22424, 22426}, 29737, 22500, 22501, 21943, 22502, 29739, 9253, 22503},
    {22308, 22459, 32600, 22463, {32329, 32323, 32326}, {32334, 32332, 32333}, 22440, 22443, 36022, 203,
     {22438, 22435, 22437}, 30449, 22504, 22505, 21947, 22506, 30451, 9431, 22507},
    {22317, 22460, 32601, 22464, {32341, 32335, 32338}, {32346, 32344, 32345}, 22451, 22454, 36025, 204,
     {22449, 22446, 22448}, 31161, 22508, 22509, 21951, 22510, 31163, 9609, 22511},
};

void wheel_carrier(qel_t* qel, const zvec& z, const wheel_record& w) {
    z[w.base] = z[22465];
    z[w.base + 1] = z[w.torque];
    z[w.power] = z[w.torque] * z[w.speed];
    z[w.base + 2] = z[w.power];
    z[w.w_copy] = z[w.carrier_w[0]];
    z[w.wa_copy] = z[kWa];
    z[w.wa_copy + 1] = z[kWa + 1];
    z[w.wa_copy + 2] = z[kWa + 2];
    for (int j = 0; j < 3; ++j) {
        z[w.resolved + j] = at(z, kR, 0, j) * z[w.wa_copy] + at(z, kR, 1, j) * z[w.wa_copy + 1] +
                            at(z, kR, 2, j) * z[w.wa_copy + 2];
    }
    z[w.w_copy + 1] = z[w.carrier_w[1]];
    z[w.w_copy + 2] = z[w.carrier_w[2]];
    {
        local_orientation R;
        vector3 sequence, angles;
        R.enter();
        sequence.enter();
        angles.enter();
        Modelica_Mechanics_MultiBody_Frames_Orientation* rec = R.shape();
        qel_array_t* seq = sequence.shape(3);
        qel_array_t* out = angles.shape(3);
        /* A R^T: the carrier frame relative to the chassis frame. */
        for (int i = 0; i < 3; ++i) {
            const int a = w.carrier_rows[i];
            for (int j = 0; j < 3; ++j) {
                R.T.var[3 * i + j] =
                    z[a] * at(z, kR, j, 0) + z[a + 1] * at(z, kR, j, 1) + z[a + 2] * at(z, kR, j, 2);
            }
        }
        sequence.var[0] = 3.0;
        sequence.var[1] = 1.0;
        sequence.var[2] = 2.0;
        func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(qel, rec, seq, z[w.guess], out);
        z[w.angles[0]] = angles.var[0];
        z[w.angles[1]] = angles.var[1];
        z[w.angles[2]] = angles.var[2];
    }
    z[w.base + 3] = z[w.angles[0]];
    z[w.base + 4] = z[w.fz];
    z[w.base + 5] = z[w.fy];
    z[w.base + 6] = z[w.fx];
    z[w.spin_copy] = z[w.spin];
    z[w.base + 7] = z[w.spin_copy];
    z[w.slip_product] = z[w.kappa] * z[w.slip_factor];
    z[w.base + 8] = z[w.slip_product];
}

}  // namespace

void derivatives_10_sensor_and_perception(qel_t* qel) {
    const zvec z(qel);
    chassis_sensor(qel, z);
    driver_perception(qel, z);
    for (const wheel_record& w : kWheelRecords) wheel_carrier(qel, z, w);
}
