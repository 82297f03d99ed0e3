/* Derivative piece 13: the angles of the front hub frames relative to the
 * chassis (axes taken in the order 3, 1, 2), their difference, the lateral
 * distance of the hub bearing points and the front slip angle at the
 * chassis's front mount. */
#include "derivatives_rear_joint_loads.h"
#include "derivatives_joint_load_forms.h"

using namespace zolmar5;
using namespace zolmar5::joint_forces;

namespace {

constexpr int kChassis = 22238;
constexpr int kChassisRate = 22743;
constexpr int kFrontMountVelocity = 32493;

/* The hub frame Q relative to the chassis R with its axes reordered 3, 1, 2,
 * M[i,j] = Q[s(i),:] . R[j,:], and its angular velocity relative to the
 * chassis (w reordered, at w .. w+2, less Q[s(i),:] . c with c the chassis
 * rate in the world frame), turned into angles about axes 3, 1, 2. */
void hub_angles(qel_t* qel, const zvec& z, int Q, int c, int w, int guess, const int (&out)[3]) {
    constexpr int kRow[3] = {3, 1, 2};
    vector3 result, sequence;
    local_orientation R;
    qel_array_t* angles = result_record(result);
    R.enter();
    Modelica_Mechanics_MultiBody_Frames_Orientation* frame = R.shape();
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            frame->T->var[3 * (i - 1) + (j - 1)] = (z[at(Q, kRow[i - 1], 1)] * z[at(kChassis, j, 1)] +
                                                     z[at(Q, kRow[i - 1], 2)] * z[at(kChassis, j, 2)]) +
                                                    z[at(Q, kRow[i - 1], 3)] * z[at(kChassis, j, 3)];
        }
    }
    for (int i = 1; i <= 3; ++i) frame->w->var[i - 1] = z[w + i - 1] - into(z, Q, kRow[i - 1], entries(z, c));
    qel_array_t* axes = vector_record(sequence, vec3{{3.0, 1.0, 2.0}});
    func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(qel, frame, axes, z[guess], angles);
    for (int k = 0; k < 3; ++k) z[out[k]] = angles->var[k];
}

}  // namespace

void derivatives_13_front_wheel_angles(qel_t* qel) {
    const zvec z(qel);
    /* Front left. */
    z[26039] = z[32310];
    z.copy(26042, kChassisRate, 3);
    store_out_of(z, 36215, kChassis, entries(z, 26042));
    z[26040] = z[32308];
    z[26041] = z[32309];
    hub_angles(qel, z, 32299, 36215, 26039, 2580, {37829, 37830, 26038});
    z[26025] = -z[37830];
    /* Front right. */
    z[26046] = z[32322];
    z.copy(26049, kChassisRate, 3);
    store_out_of(z, 36218, kChassis, entries(z, 26049));
    z[26047] = z[32320];
    z[26048] = z[32321];
    hub_angles(qel, z, 32311, 36218, 26046, 2581, {26028, 26026, 26045});
    z[26027] = -z[37829];

    /* Slip angle of the front mount: the lateral speed scaled by k over the
     * longitudinal speed's magnitude, held at v_min or more. */
    z[26065] = into(z, kChassis, 2, entries(z, kFrontMountVelocity));
    z[26068] = z[26065] * z[7792];
    z[26064] = into(z, kChassis, 1, entries(z, kFrontMountVelocity));
    z[26067] = qel_max(z[7791], qel_abs(z[26064]));
    z[26029] = qel_atan2_equation(qel, z[26068], z[26067],
                                  "atan2(vehicle.chassis.frontSuspension.slipAngle.slipAngle.vy, "
                                  "vehicle.chassis.frontSuspension.slipAngle.slipAngle.vx)");

    z[26030] = z[26027] + z[26028];
    z[26031] = z[26019] - z[26020];
    z[26052] = z[32310];
    z[26053] = z[32308];
    z[26054] = z[32309];
    z[26055] = z[32322];
    z[26056] = z[32320];
    z[26057] = z[32321];
    z.copy(26058, kFrontMountVelocity, 3);
    z.copy(26061, kChassisRate, 3);
    z[26066] = into(z, kChassis, 3, entries(z, kFrontMountVelocity));
}
