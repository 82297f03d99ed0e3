/* Derivative pieces 13 and 14: after the torn multibody block and the
 * front joint-force pieces, the reported joint loads and body frames of
 * the rear suspension linkages, the closing loads of the front stabilizer's
 * right linkage, front summaries, wheel angles and slip angle, and the head
 * of the rear stabilizer's left linkage. Nothing they write feeds a state
 * derivative; piece 15 reads the rear dampers' length excesses.
 *
 * The pieces run the stretches below in this order. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_JOINT_LOADS_H
#define ZOLMAR5_DERIVATIVES_REAR_JOINT_LOADS_H

#include "Zolmar5_model.h"

/* Piece 13. */
void derivatives_13_front_stabilizer(qel_t* qel);
void derivatives_13_front_wheel_angles(qel_t* qel);
void derivatives_13_rear_left_lower_arm(qel_t* qel);
void derivatives_13_rear_left_upper_arm(qel_t* qel);
void derivatives_13_rear_left_king_pin(qel_t* qel);
/* Up to the second component of steerLink.fJ1_perpendicular_vector. */
void derivatives_13_rear_left_steer_link_head(qel_t* qel);

/* Piece 14. */
void derivatives_14_rear_left_steer_link_tail(qel_t* qel);
void derivatives_14_rear_left_spring_damper(qel_t* qel);
void derivatives_14_rear_right_lower_arm(qel_t* qel);
void derivatives_14_rear_right_upper_arm(qel_t* qel);
void derivatives_14_rear_right_king_pin(qel_t* qel);
void derivatives_14_rear_right_steer_link(qel_t* qel);
void derivatives_14_rear_right_spring_damper(qel_t* qel);
void derivatives_14_rear_stabilizer_head(qel_t* qel);

#endif
