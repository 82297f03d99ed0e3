/* The front steering's torque-sensor mounts, bearing frames, rack and
 * steering mounts; the chassis-state sensor's toSensor translation; the
 * chassis motion's fixed frame, toSummary translation and start
 * orientation; and the statements of neighbouring components in the same
 * runs (chassis mount directions, the front-left lower inner joints'
 * auxiliary axis and directions). */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

const char kSteering[] = "vehicle.chassis.frontSuspension.steering";

/* Rows 2 and 3 of a bearing frame whose x direction is a constant of the
 * model. */
void bearing_frame(piece_frame* f, const zvec& z, int t, const double (&nx)[3], int ny) {
    double y[3];
    load3(z, y, ny);
    frame_nxy(f, z, t, nx, y, 2);
}

}  // namespace

/* Torque-sensor mounts A and B, bearing frames, rack-and-pinion mounts,
 * rack body and steering mounts (piece 8). */
void front_steering_mounts_13380(piece_frame* f) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    width(qel, z, 13380, 11192,
          model_name(kSteering, ".steeringWheel.torqueSensor.rotationalMountA.translation.length"));
    z.copy(13381, 11193, 3);
    frame_nxy_at(f, z, 13384, 11196, 11199);
    orthogonal(f, z, 13393, 11202);
    z.copy(13396, 11202, 3);
    width(qel, z, 13399, 11205,
          model_name(kSteering, ".steeringWheel.torqueSensor.rotationalMountB.translation.length"));
    z.copy(13400, 11206, 3);
    frame_nxy_at(f, z, 13403, 11209, 11212);
    static const double kUpperBearing[3] = {-0.37999999999999995, 0.02999999999999997,
                                            0.22000000000000003};
    bearing_frame(f, z, 13412, kUpperBearing, 11215);
    z.copy(13418, 11218, 3);
    static const double kRackPinionBearing[3] = {-0.04999999999999999, 0.0, 0.1};
    bearing_frame(f, z, 13421, kRackPinionBearing, 11221);
    z.copy(13427, 11224, 3);
    orthogonal(f, z, 13430, 11227); /* rackPinion.supportMount */
    orthogonal(f, z, 13433, 11234); /* rackPinion.steerMount */
    z.copy(13436, 11250, 3);        /* rack body position */
    matrix_entries(z, 13439, 11253); /* rack body inertia I11, I22, I33, I21, I31, I32 */
    orthogonal(f, z, 13445, 11262); /* supportMount */
    orthogonal(f, z, 13448, 11269); /* steeringMount */
    orthogonal(f, z, 13451, 11276); /* upperMount.translation1 */
    orthogonal(f, z, 13454, 11283); /* suspensionMount */
}

/* Copies and the rack inertia resolved with the rack body's rows
 * (piece 11). */
void front_steering_copies_15393(piece_frame* f) {
    zvec z(f->qel);
    z.copy(15393, 13393, 3);
    z.copy(15396, 13430, 6);
    symmetric_times_matrix(z, 15402, 13439, 7646);
    z.copy(15411, 13445, 12);
}

void sensor_width_12609(piece_frame* f) {
    zvec z(f->qel);
    width(f->qel, z, 12609, 10223, "sensorPackage.chassisStates.toSensor.length");
    z.copy(12610, 10224, 3);
}

void sensor_direction_copy_14648(piece_frame* f) { zvec(f->qel).copy(14648, 12603, 3); }

/* Chassis motion (piece 10): fixed width, toSummary triplet, the start
 * orientation C = E2(pG_0[3]) * B with B = E1(pG_0[2]) * E3(pG_0[1]) from
 * piece 6, the directions of the chassis mounts, and the entries of the
 * elementary rotations of pV_G. */
void chassis_motion_14527(piece_frame* f) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    width(qel, z, 14527, 12401, "vehicle.chassis.motion.fixed.length");
    triplet(qel, z, 14528, 12402, "vehicle.chassis.motion.toSummary.r");
    static const int kA[3][3] = {{9676, 5940, 9677}, {5941, 5942, 5943}, {9678, 5944, 9679}};
    static const int kB[3][3] = {{12405, 12406, 9675}, {12407, 12408, 12409}, {12410, 12411, 12412}};
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            z[14535 + 3 * a + b] = (z[kA[a][0]] * z[kB[0][b]] + z[kA[a][1]] * z[kB[1][b]]) +
                                   z[kA[a][2]] * z[kB[2][b]];
        }
    }
    orthogonal(f, z, 14544, 12413); /* vehicle.chassis.frontMount */
    orthogonal(f, z, 14547, 12420); /* vehicle.chassis.rearMount */
    /* E3(pV_G[1]) at (1,1), (1,2), (2,1), (2,2); E1(pV_G[2]) at (2,2),
     * (2,3), (3,2), (3,3); E2(pV_G[3]) at (1,1), (1,3), (3,1), (3,3). */
    static const char* const kCos[3] = {"cos(vehicle.chassis.motion.initialization.pV_G[1])",
                                        "cos(vehicle.chassis.motion.initialization.pV_G[2])",
                                        "cos(vehicle.chassis.motion.initialization.pV_G[3])"};
    static const char* const kSin[3] = {"sin(vehicle.chassis.motion.initialization.pV_G[1])",
                                        "sin(vehicle.chassis.motion.initialization.pV_G[2])",
                                        "sin(vehicle.chassis.motion.initialization.pV_G[3])"};
    for (int k = 0; k < 3; ++k) {
        const int t = 14550 + 4 * k, angle = 12439 + k;
        const double sign = k < 2 ? 1.0 : -1.0; /* E2 has -sin above the diagonal */
        z[t] = qel_cos_equation(qel, z[angle], kCos[k]);
        const double s1 = qel_sin_equation(qel, z[angle], kSin[k]);
        z[t + 1] = sign > 0 ? s1 : -s1;
        const double s2 = qel_sin_equation(qel, z[angle], kSin[k]);
        z[t + 2] = sign > 0 ? -s2 : s2;
        z[t + 3] = qel_cos_equation(qel, z[angle], kCos[k]);
    }
}

/* Front-left lower inner joints: auxiliary axis from the unit axis and the
 * orthogonal directions of the first copies of its four translations. */
void front_left_inner_joint_directions_14756(piece_frame* f) {
    zvec z(f->qel);
    auxiliary_axis(z, 14756, 12721);
    for (int k = 0; k < 4; ++k) orthogonal(f, z, 14759 + 3 * k, 12724 + 7 * k);
}

}  // namespace zolmar5
