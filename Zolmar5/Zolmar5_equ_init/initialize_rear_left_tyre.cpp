/* Initialization piece 6: the rear-left wheel's (wheel_3) contact frame,
 * tyre forces with its start spin, moments and hub wrench, the rear-left
 * linkage's king pin and steering link, motor 3's limits with the piece's
 * switches, the rear stabilizer's position level and the rear-right lower
 * arm's frame. */
#include "Zolmar5_sequence_functions.h"
#include "initialize_rear_corner_sections.h"

using namespace zolmar5::i67;
using zolmar5::d35::arg_shape;

namespace {

/* The array arguments in the order the piece sets them up. */
constexpr arg_shape kShapes[] = {
    zolmar5::d35::kCells, zolmar5::d35::kGrid,                        /* normals */
    zolmar5::d35::kVector, zolmar5::d35::kCells, zolmar5::d35::kScalarCells,
    zolmar5::d35::kVector,                                            /* weighted mean */
    zolmar5::d35::kMatrix, zolmar5::d35::kVector, zolmar5::d35::kVector, /* frame from x, y */
    zolmar5::d35::kEmpty, zolmar5::d35::kEmpty, zolmar5::d35::kEmpty, zolmar5::d35::kEmpty,
    zolmar5::d35::kEmpty,                                             /* friction patches */
    zolmar5::d35::kVector, zolmar5::d35::kVector, zolmar5::d35::kVector,
    zolmar5::d35::kVector, zolmar5::d35::kVector, zolmar5::d35::kVector, /* branch selectors */
};
constexpr int kArgs = sizeof kShapes / sizeof kShapes[0];
static_assert(kArgs == 20, "piece 6 passes 20 arrays");

}  // namespace

int model_ode_initialize_6(qel_t* qel) {
    zolmar5::d35::piece_state state;
    zolmar5::d35::piece_enter(&state);
    array_arg args[kArgs];
    zolmar5::d35::args_enter(args, kShapes, kArgs);

    rear_left_contact_frame(qel, &args[0]);
    rear_left_velocity_chain(qel);
    rear_left_tyre_forces(qel, &args[9]);
    rear_left_hub_terms(qel);
    motor3_limits_and_rim(qel);
    rear_left_moments_and_wrench(qel);
    rear_left_linkage_first(qel);
    rear_left_steering_link(qel);
    rear_left_linkage_second(qel);
    rear_stabilizer_position(qel, &args[14]);

    return zolmar5::d35::piece_leave(&state);
}
