/* Initialization piece 13: after the torn multibody block, the closing
 * quantities of the front suspension, the rear linkages' bodies, joints and
 * line forces, the rear stabilizer's joint points and link 1 and the rear
 * dampers' travel, with the checks of the bump stops, the universal
 * joints and the line-force distances.
 *
 * model_ode_initialize_13 runs the stretches below in this order: front
 * stabilizer points, front bump stops, front closing quantities, the
 * rear-left linkage (arms, then joints and lines), the rear-right linkage
 * the same way, the rear stabilizer, rear bump stops, rear closing
 * quantities. */
#ifndef ZOLMAR5_INITIALIZE_REAR_SUSPENSION_AFTER_SOLVE_H
#define ZOLMAR5_INITIALIZE_REAR_SUSPENSION_AFTER_SOLVE_H

#include "Zolmar5_model.h"

/* Two points and one rate of the front stabilizer's right revolute frame. */
void initialize_13_front_stabilizer(qel_t* qel);
/* Bump stops of the front springs (latches 14 to 17) and of the rear
 * springs (latches 26 to 29). */
void initialize_13_front_bump_stops(qel_t* qel);
void initialize_13_rear_bump_stops(qel_t* qel);
/* Front dampers, the steered frames' angles relative to the chassis, the
 * wheel-side points and the front slip angle. */
void initialize_13_front_closing(qel_t* qel);
/* Rear linkages: lower arm, upright and upper arm; then the king pin and
 * steer link (latches 18, 19 / 22, 23) and the spring and damper lines
 * (latches 20, 21 / 24, 25). */
void initialize_13_rear_left_arms(qel_t* qel);
void initialize_13_rear_left_joints(qel_t* qel);
void initialize_13_rear_right_arms(qel_t* qel);
void initialize_13_rear_right_joints(qel_t* qel);
/* Rear stabilizer: joint points and link 1 of both linkages. */
void initialize_13_rear_stabilizer(qel_t* qel);
/* Rear dampers' power and travel, the rear-left hub's first rates. */
void initialize_13_rear_closing(qel_t* qel);

#endif
