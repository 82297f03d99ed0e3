/* Initialization piece 14, first stretch: the orientation of the rear-left
 * and rear-right linkage frames relative to the chassis as three angles
 * about the axes 3, 1, 2; the rear wheel-side points relative to a
 * chassis-fixed reference point in chassis coordinates; and the rear slip
 * angle at the point 2.7 m behind that reference point. */
#include "initialize_latch_and_rear_frame_forms.h"
#include "initialize_wheels_battery_and_monitors.h"

namespace zolmar5 {
namespace init1314 {
namespace {

/* A rear linkage frame P relative to the chassis: its rows (axes 3, 1, 2
 * of the hub frame), its angular velocity in its own coordinates and the
 * chassis rate in world coordinates, the guess of the first angle and
 * where the angles go. */
struct linkage_frame {
    int rows[3];
    int rate;
    int chassis_rate_world;
    int guess;
    int angles[3];
};
constexpr linkage_frame kRearLeftFrame = {{32329, 32323, 32326}, 28903, 36387, 4505, {37831, 37832, 28902}};
constexpr linkage_frame kRearRightFrame = {{32341, 32335, 32338}, 28910, 36390, 4506, {28892, 28890, 28909}};

void relative_angles(qel_t* qel, const zvec& z, const linkage_frame& P, angle_call* call) {
    qel_array_t* out = call->angles.shape(3);
    Modelica_Mechanics_MultiBody_Frames_Orientation* R = call->relative.shape();
    for (int i = 1; i <= 3; ++i) {
        for (int k = 1; k <= 3; ++k) R->T->var[3 * (i - 1) + (k - 1)] = to_frame(z, kChassis, k, entries(z, P.rows[i - 1]));
    }
    for (int i = 1; i <= 3; ++i) {
        R->w->var[i - 1] = z[P.rate + i - 1] - to_frame(z, P.rows[i - 1], 1, entries(z, P.chassis_rate_world));
    }
    qel_array_t* axes = call->sequence.shape(3);
    axes->var[0] = 3.0;
    axes->var[1] = 1.0;
    axes->var[2] = 2.0;
    func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(qel, R, axes, z[P.guess], out);
    for (int k = 0; k < 3; ++k) z[P.angles[k]] = out->var[k];
}

/* A rear wheel-side point less the reference point, in world and then in
 * chassis coordinates. */
void wheel_side_point(const zvec& z, int point, int world, const int (&chassis)[3]) {
    constexpr int kReferencePoint = 31842;
    for (int m = 0; m < 3; ++m) z[world + m] = z[point + m] - z[kReferencePoint + m];
    for (int i = 1; i <= 3; ++i) z[chassis[i - 1]] = to_frame(z, kChassis, i, entries(z, world));
}

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

using namespace zolmar5;
using namespace zolmar5::init1314;

void initialize_14_rear_angles(qel_t* qel, piece_14_frame* frame) {
    const zvec z(qel);
    /* The chassis rate in world coordinates (its first component comes
     * from piece 13). */
    z[36388] = to_world(z, kChassis, 2, entries(z, 28906));
    z[36389] = to_world(z, kChassis, 3, entries(z, 28906));
    relative_angles(qel, z, kRearLeftFrame, &frame->rear_left);

    z[28910] = z[32346];
    z[28911] = z[32344];
    z[28912] = z[32345];
    z.copy(28913, kChassisRate, 3);
    store_to_world(z, 36390, kChassis, 28913);
    relative_angles(qel, z, kRearRightFrame, &frame->rear_right);

    z[28916] = z[32334];
    z[28917] = z[32332];
    z[28918] = z[32333];
    wheel_side_point(z, 22407, 36393, {28879, 28881, 28883});
    z[28919] = z[32346];
    z[28920] = z[32344];
    z[28921] = z[32345];
    wheel_side_point(z, 22410, 36396, {28880, 28882, 28884});

    /* The rear point: the chassis rate crossed with (-2.7, 0, 0), whose
     * first component is zero; its velocity in world and in chassis
     * coordinates; the slip angle there, the lateral speed over the
     * longitudinal speed's magnitude held at the lower bound z[8943]. */
    z[37528] = -2.7 * z[22745];
    z[37529] = 2.7 * z[22744];
    constexpr int kReferenceVelocity[3] = {33434, 33487, 33507};
    for (int k = 1; k <= 3; ++k) {
        z[28921 + k] = (z[kReferenceVelocity[k - 1]] + z[37528] * z[at(kChassis, 2, k)]) +
                       z[37529] * z[at(kChassis, 3, k)];
    }
    for (int i = 1; i <= 3; ++i) z[28927 + i] = to_frame(z, kChassis, i, entries(z, 28922));
    z[28932] = z[28929] * z[8944];
    z[28931] = qel_max(z[8943], qel_abs(z[28928]));
    z[28893] = qel_atan2_equation(qel, z[28932], z[28931],
                                  "atan2(vehicle.chassis.rearSuspension.slipAngle.slipAngle.vy, "
                                  "vehicle.chassis.rearSuspension.slipAngle.slipAngle.vx)");
    for (int k = 0; k < 3; ++k) z[28933 + k] = -2.7 * z[22238 + k] + z[31842 + k];
    z.copy(28925, kChassisRate, 3);
}
