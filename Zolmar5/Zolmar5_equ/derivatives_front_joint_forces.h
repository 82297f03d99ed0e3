/* The groups of statements of derivative pieces 11 and 12, in the order
 * the pieces run them. Each writes its entries of the variable vector and
 * binds the array descriptors of its compiled-function calls from the
 * piece's frame in call order. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_JOINT_FORCES_H
#define ZOLMAR5_DERIVATIVES_FRONT_JOINT_FORCES_H

#include "derivatives_front_joint_force_frame.h"

namespace zolmar5 {
namespace front_forces {

/* Chassis outputs that open piece 11. */
void front_chassis_outputs(piece_frame& f);

/* Lower inner joints, lower arm and upright. The right linkage's group is
 * cut after the first element of its toFrame_b body's velocity: piece 11
 * runs the first part, piece 12 the rest. */
void front_left_lower_arm(piece_frame& f);
void front_right_lower_arm_first(piece_frame& f);
void front_right_lower_arm_rest(piece_frame& f);

/* Upper inner joints and upper arm. */
void front_left_upper_arm(piece_frame& f);
void front_right_upper_arm(piece_frame& f);

/* King pin, with the lower arm's outer frame. */
void front_left_king_pin(piece_frame& f);
void front_right_king_pin(piece_frame& f);

/* Steering link, steering lever and steer-link frame. */
void front_left_steer_link(piece_frame& f);
void front_right_steer_link(piece_frame& f);

/* Spring, then damper. */
void front_left_line_forces(piece_frame& f);
void front_right_line_forces(piece_frame& f);

/* Steering column, intermediate shaft and rack. */
void steering_shaft(piece_frame& f);

/* The intermediate shaft's joint frames within steering_shaft: T_2's
 * absolute orientation, the rates it is built from and its angular
 * velocities; then T_3's second and third rows, absolute orientation,
 * rates and angular velocities. The initialization evaluates the same
 * statements. */
void steering_shaft_pinion_side(piece_frame& f);
void steering_shaft_column_side(piece_frame& f);

/* The front stabilizer's left linkage. */
void front_stabilizer_left_linkage(piece_frame& f);

}  // namespace front_forces
}  // namespace zolmar5

#endif
