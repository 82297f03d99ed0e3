/* The stretches of the dependent-parameter pieces 2 to 5, each the
 * statements of one group of components in evaluation order. The pieces
 * run them in order inside their own frame (status, function-memory mark,
 * frame-call arguments). */
#ifndef ZOLMAR5_DEPENDENT_COMPONENTS_H
#define ZOLMAR5_DEPENDENT_COMPONENTS_H

#include "dependent_component_forms.h"

namespace zolmar5 {

/* ---- Piece 2: rear suspension bodies, rear stabilizer, wheel 1 ---- */

/* Entries 8092..8228: rear-left upper-arm cross rod, king pin, first half
 * of the steering lever. */
void rear_left_steering_and_upper_joints(qel_t* qel, const zvec& z);
/* Entries 8229..8409: rear-left steering lever and steer link, rear-left
 * linkage vectors and mounts, mirrored points, rear-right lower-arm links. */
void rear_left_steer_link_and_right_lower_arm_links(qel_t* qel, const zvec& z);
/* Entries 8410..8567: rear-right lower-arm cross rod and upright. */
void rear_right_lower_arm_cross_rod_and_upright(qel_t* qel, const zvec& z);
/* Entries 8568..8656: rear-right upper arm. */
void rear_right_upper_arm(qel_t* qel, const zvec& z);
/* Entries 8657..8801: rear-right king pin, steering lever, steer link. */
void rear_right_steering_joints(qel_t* qel, const zvec& z);
/* Entries 8802..8945: rear-right mounts, rear stabilizer links and mount,
 * rear springs, slip-angle sensor and a shape width. */
void rear_stabilizer_and_springs(qel_t* qel, const zvec& z);

/* ---- Wheels (pieces 2 and 3) ---- */

/* Tyre-force group of wheel 1..4: the tyre-model coefficients, the two
 * string triples and the boolean, all but the last string copy (the last
 * string of wheel 1's group is the first statement of piece 3). */
void wheel_tyre_force_group(qel_t* qel, const zvec& z, int wheel);
/* The last string copy of a wheel's tyre-force group. */
void wheel_tyre_force_group_last_string(qel_t* qel, int wheel);
/* Hub group of wheel 1..4: the hub body's inertia frame (twice), hub
 * vectors, a string triple and the tyre sizes. */
void wheel_hub_group(qel_t* qel, const zvec& z, int wheel);

/* ---- Piece 3: chassis, battery, motors, dashboard ---- */

/* Entries 9658..9695 and integers 21681, 21682: chassis offsets, start
 * pose, mounts and copies, extremes of four integers. */
void chassis_start_pose_and_mounts(qel_t* qel, const zvec& z);
/* Entries 9696..9732, integers 21683..21706, 21747, strings 185, 186. */
void battery_pack(qel_t* qel, const zvec& z);
/* Entries 9733..9968, integers 21748..21751, booleans 21876..21883. */
void motors(qel_t* qel, const zvec& z);
/* Integers 21707..21720, entries 9969..9995: integer extremes, the
 * dashboard and two constant tables. */
void dashboard_and_constant_tables(const zvec& z);

/* ---- Piece 4 ---- */

/* Entries 9996..10241, booleans 21884..21893: world display sizes,
 * gravity and parameter copies, king-pin axial vectors and slides, the
 * driver's longitudinal tracker and the chassis-state sensor. */
void world_king_pins_tracker_and_sensor(qel_t* qel, const zvec& z, frame_call_site* sensor);
/* Entries 10242..10370: resolved inertias of the body's mass-property
 * shapes and the front-left lower inner joints. */
void body_inertias_and_front_left_lower_inner_joints(const zvec& z);

/* ---- Linkage geometry (pieces 4 and 5) ---- */

/* Frame-call sites of one linkage block, in call order. */
enum { N_left_linkage_frame_calls = 6, N_front_right_linkage_frame_calls = 3 };

/* Entries 10371..10796: the front-left linkage block. */
void front_left_linkage(qel_t* qel, const zvec& z, frame_call_site* sites);
/* Entries 10797..10878: first part of the front-right block. */
void front_right_linkage_first_part(qel_t* qel, const zvec& z);
/* Entries 10879..11146: rest of the front-right block. */
void front_right_linkage_rest(qel_t* qel, const zvec& z, frame_call_site* sites);
/* Entries 11385..11738: first part of the rear-left block, up to the
 * length of the steer-link rod. Uses the first five sites. */
void rear_left_linkage_first_part(qel_t* qel, const zvec& z, frame_call_site* sites);

/* ---- Piece 5 ---- */

/* Entries 11147..11384: steering, front stabilizer, front springs and the
 * point pair of the rear-left lower arm's two points. */
void steering_front_stabilizer_and_springs(qel_t* qel, const zvec& z);

}  // namespace zolmar5

#endif
