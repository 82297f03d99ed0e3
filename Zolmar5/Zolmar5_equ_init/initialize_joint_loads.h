/* Initialization pieces 15, 16 and 17: after the torn block of the
 * initialization system is solved, the reported joint loads of the four
 * suspension linkages (vehicle.chassis.frontSuspension / rearSuspension,
 * leftLinkage / rightLinkage), the steering shaft's joint angles and the
 * stabilizer linkages' loads, then the closing summaries of the vehicle.
 *
 * Each equation group runs for one instance; the pieces call the groups in
 * their order. Where a cut between pieces falls inside a group, the group
 * is split at that statement. */
#ifndef ZOLMAR5_INITIALIZE_JOINT_LOADS_H
#define ZOLMAR5_INITIALIZE_JOINT_LOADS_H

#include "Zolmar5_model.h"

namespace zolmar5 {
namespace init_loads {

/* The suspension linkages, in the order the pieces run them. */
enum linkage { kFrontLeft, kFrontRight, kRearLeft, kRearRight };

/* Lower inner joints (the load split into the two joints' forces) and the
 * lower arm's loads in its summary axes; the front-left linkage's joint-1
 * force comes from piece 14. */
void lower_arm_loads(qel_t* qel, linkage l);
/* Upper inner joint 1 and the upper arm's loads in its summary axes. */
void upper_arm_loads(qel_t* qel, linkage l);
/* King pin: both joint forces along and across its axis, its axis unit
 * vectors, resultant force and torque at joint 1, the load at frame c along
 * and across the steering lever. */
void king_pin_loads(qel_t* qel, linkage l);
/* Steer link on the steering lever, the lever's axis unit vectors and the
 * steer link's joint-1 force along its rod. */
void steer_link_lever_loads(qel_t* qel, linkage l);
/* The rest of the steer link's loads and resultants, and the points on the
 * spring's and the damper's lines. */
void steer_link_outer_loads(qel_t* qel, linkage l);

/* The steering shaft's joint angles and the relative motion of its ends. */
void steering_shaft_angles(qel_t* qel);

/* The stabilizer linkages: front left, front right, rear left, rear right. */
enum stabilizer { kFrontLeftStabilizer, kFrontRightStabilizer, kRearLeftStabilizer, kRearRightStabilizer };

/* Link 1's end loads along and across its arm (the revolute's and link
 * 2's joint forces, negated). */
void stabilizer_link1_loads(qel_t* qel, stabilizer s);
/* The stored length of link 1's axial vector, which ends piece 15 for the
 * front-right linkage. */
void stabilizer_link1_axis_length(qel_t* qel, stabilizer s);
/* Link 1's axis unit vectors (tested against that stored length), half
 * of link 2's rod in its frame a and the magnitude of link 2's joint-1
 * force. */
void stabilizer_link1_axis_rest(qel_t* qel, stabilizer s);
/* Link 2's joint forces along and across its rod and its rod's unit
 * vectors. */
void stabilizer_link2_loads(qel_t* qel, stabilizer s);
/* Components first .. last (1 .. 3) of link 2's joint-2 force in world
 * axes; piece 16 ends after the rear-left linkage's first. */
void stabilizer_link2_world_force(qel_t* qel, stabilizer s, int first, int last);
/* Link 2's resultant force and torque at the stabilizer frame. */
void stabilizer_link2_resultants(qel_t* qel, stabilizer s);

/* Piece 17's stretches, in order. */
void rear_axle_summary(qel_t* qel);
void wheel_contact_summary(qel_t* qel, int wheel);
void chassis_motion_summary(qel_t* qel);
void battery_pack_summary(qel_t* qel);
void motor_summary(qel_t* qel);
void arm_body_loads(qel_t* qel);
void closing_initial_equations(qel_t* qel);

}  // namespace init_loads
}  // namespace zolmar5

#endif
