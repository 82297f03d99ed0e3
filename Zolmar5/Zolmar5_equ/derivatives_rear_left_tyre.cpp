/* Derivative piece 5: the second half of the rear-left wheel's (wheel_3)
 * contact patch, its tyre forces and moments, motor 3's torque limit, the
 * second stretch of the rear suspension's velocity kinematics, the
 * front-left linkage and the start of the front-left wheel's (wheel_1) road
 * contact and compression grid (piece 6 continues it). */
#include "Zolmar5_sequence_functions.h"
#include "derivatives_rear_motor_limit.h"
#include "derivatives_linkage_velocity_stages.h"
#include "derivatives_rear_wheels.h"

using namespace zolmar5::d35;

namespace {

/* In call order: mean normal, contact frame, the friction map's five empty
 * patch lists, the front-left wheel's surface search, road normal, road
 * tangent, second road normal and road frame. */
constexpr arg_shape kShapes[] = {
    kCells, kScalarCells, kVector, kVector,    /* weightedMeanValues2 */
    kVector, kVector, kMatrix,                 /* from_nxy */
    kEmpty, kEmpty, kEmpty, kEmpty, kEmpty,    /* ground mu */
    kVector, kVector, kVector,                 /* sG_plane */
    kVector,                                   /* uv2ez */
    kVector,                                   /* uv2ex */
    kVector,                                   /* uv2ez */
    kVector, kVector, kMatrix,                 /* from_nxz */
};
constexpr int kArgs = sizeof kShapes / sizeof kShapes[0];
static_assert(kArgs == 21, "piece 5 passes 21 arrays");

/* The front-left wheel's grid in this piece: points 1 to 4 complete, point
 * 5 up to its road point's component along g. */
constexpr int kLastFullPoint = 4;
constexpr int kLastPoint = 5;

}  // namespace

int model_ode_derivatives_5(qel_t* qel) {
    piece_state state;
    piece_enter(&state);
    array_arg args[kArgs];
    args_enter(args, kShapes, kArgs);

    patch_frame_and_deflection(qel, kPatchWheel3, &args[0]);
    tyre_longitudinal(qel, kTyreWheel3, &args[7]);
    tyre_lateral(qel, kTyreWheel3);
    motor_torque_limit(qel, kMotor3);
    rear_kinematics_piece5(qel);
    front_left_linkage(qel);
    hub_and_contact_frames(qel, kHubWheel1, &args[12]);
    grid_first_point(qel, kHubWheel1);
    for (int p = 1; p <= kLastFullPoint; ++p) grid_point(qel, kHubWheel1, p);
    grid_point_to_wheel_g(qel, kHubWheel1, kLastPoint);

    return piece_leave(&state);
}
