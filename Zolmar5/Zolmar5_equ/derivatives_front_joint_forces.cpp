/* Derivative pieces 11 and 12: the front suspension's joint and rod forces
 * once the torn block is solved and the state derivatives are formed.
 * Neither solves a block; both return 0. */
#include "Zolmar5_sequence_functions.h"
#include "derivatives_front_joint_forces.h"

using namespace zolmar5::front_forces;

/* Piece 11 calls 4 force pairs, 6 projections onto a vector, 2 onto a plane
 * and 2 torque transfers: 58 vector descriptors (4 of them inside the 4
 * orientation records) and 4 matrices. */
int model_ode_derivatives_11(qel_t* qel) {
    piece_storage<54, 4> f(qel);
    front_chassis_outputs(f);
    front_left_lower_arm(f);
    front_left_upper_arm(f);
    front_left_king_pin(f);
    front_left_steer_link(f);
    front_left_line_forces(f);
    front_right_lower_arm_first(f);
    return leave(f);
}

/* Piece 12 calls 10 projections onto a vector, 4 onto a plane and 2 torque
 * transfers: 56 vector descriptors (4 inside the 4 orientation records) and
 * 4 matrices. */
int model_ode_derivatives_12(qel_t* qel) {
    piece_storage<52, 4> f(qel);
    front_right_lower_arm_rest(f);
    front_right_upper_arm(f);
    front_right_king_pin(f);
    front_right_steer_link(f);
    front_right_line_forces(f);
    steering_shaft(f);
    front_stabilizer_left_linkage(f);
    return leave(f);
}
