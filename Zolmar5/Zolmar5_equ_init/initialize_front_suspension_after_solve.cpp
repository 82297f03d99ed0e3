/* Initialization piece 12: the kinematics of the front suspension and the
 * steering once the torn block of the initialization system is solved, with
 * the model's checks on joint singularities, line-element lengths and the
 * steering shaft's ends. It solves no block and returns 0; a failed check
 * leaves it through the evaluation's try point. */
#include "Zolmar5_sequence_functions.h"
#include "initialize_front_suspension_after_solve.h"

using namespace zolmar5::init_11_12;

int model_ode_initialize_12(qel_t* qel) {
    piece_frame f(qel, nullptr, 0, nullptr, 0);
    front_left_bodies(f);
    front_left_joints_and_lines(f);
    front_right_bodies(f);
    front_right_joints_and_lines(f);
    steering_column_frames(f);
    steering_shaft_frames(f);
    steering_shaft_end_vectors(f);
    rack_and_stabilizer_links(f);
    return zolmar5::front_forces::leave(f);
}
