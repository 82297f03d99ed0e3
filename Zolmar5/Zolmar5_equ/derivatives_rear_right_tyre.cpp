/* Derivative piece 3: the rear-right wheel's (wheel_4) contact patch and
 * contact frame, vertical load, friction, tyre forces and moments, motor
 * 4's torque limit and the first stretch of the rear suspension's velocity
 * kinematics. */
#include "Zolmar5_sequence_functions.h"
#include "derivatives_rear_motor_limit.h"
#include "derivatives_linkage_velocity_stages.h"
#include "derivatives_rear_wheels.h"

using namespace zolmar5::d35;

namespace {

/* One argument per array argument of every call, in call order: cell
 * areas, positive compressions, cell means, contact point, cell normals,
 * mean normal, contact frame, and the friction map's five empty patch
 * lists. */
constexpr arg_shape kShapes[] = {
    kGrid, kScalarCells,                       /* projectedAreasXY */
    kScalarGrid, kScalarGrid, kScalarGrid,     /* elementwiseMax */
    kScalarGrid, kScalarCells,                 /* meanValues22 */
    kCells, kScalarCells, kVector, kVector,    /* weightedMeanValues2 */
    kGrid, kCells,                             /* normals */
    kCells, kScalarCells, kVector, kVector,    /* weightedMeanValues2 */
    kVector, kVector, kMatrix,                 /* from_nxy */
    kEmpty, kEmpty, kEmpty, kEmpty, kEmpty,    /* ground mu */
};
constexpr int kArgs = sizeof kShapes / sizeof kShapes[0];
static_assert(kArgs == 25, "piece 3 passes 25 arrays");

}  // namespace

int model_ode_derivatives_3(qel_t* qel) {
    piece_state state;
    piece_enter(&state);
    array_arg args[kArgs];
    args_enter(args, kShapes, kArgs);

    patch_point_and_direction(qel, kPatchWheel4, &args[0]);
    patch_frame_and_deflection(qel, kPatchWheel4, &args[13]);
    tyre_longitudinal(qel, kTyreWheel4, &args[20]);
    tyre_lateral(qel, kTyreWheel4);
    motor_torque_limit(qel, kMotor4);
    rear_kinematics_piece3(qel);

    return piece_leave(&state);
}
