/* Initialization piece 7: the rest of the rear stabilizer's left side, the
 * rear-right linkage's spring, damper, upper inner joints and king pin,
 * and the rear-right wheel's (wheel_4) road contact with its compression
 * grid. It turns and reads no switch. */
#include "Zolmar5_sequence_functions.h"
#include "initialize_rear_corner_sections.h"

using namespace zolmar5::i67;
using zolmar5::d35::arg_shape;

namespace {

/* The array arguments in the order the piece sets them up. */
constexpr arg_shape kShapes[] = {
    zolmar5::d35::kVector, zolmar5::d35::kVector, zolmar5::d35::kVector,
    zolmar5::d35::kVector, zolmar5::d35::kVector, zolmar5::d35::kVector, /* branch selectors */
    zolmar5::d35::kVector, zolmar5::d35::kVector, zolmar5::d35::kVector, /* plane search */
    zolmar5::d35::kVector, zolmar5::d35::kVector, zolmar5::d35::kVector, /* road directions */
    zolmar5::d35::kMatrix, zolmar5::d35::kVector, zolmar5::d35::kVector, /* frame from x, z */
    zolmar5::d35::kCells, zolmar5::d35::kGrid,                         /* cell centres */
    zolmar5::d35::kScalarCells, zolmar5::d35::kGrid,                   /* cell areas */
};
constexpr int kArgs = sizeof kShapes / sizeof kShapes[0];
static_assert(kArgs == 19, "piece 7 passes 19 arrays");

}  // namespace

int model_ode_initialize_7(qel_t* qel) {
    zolmar5::d35::piece_state state;
    zolmar5::d35::piece_enter(&state);
    array_arg args[kArgs];
    zolmar5::d35::args_enter(args, kShapes, kArgs);

    rear_stabilizer_rest(qel);
    rear_left_load_and_joint_rates(qel);
    rear_right_spring_damper(qel);
    rear_right_kingpin(qel, &args[0]);
    rear_right_contact_frame(qel, &args[6]);
    rear_right_grid(qel, &args[15]);

    return zolmar5::d35::piece_leave(&state);
}
