/* The sections of initialization pieces 6 and 7, in the order the pieces
 * run them. Each is straight-line code over the variable vector; the array
 * arguments of its compiled-function calls belong to the piece's frame. */
#ifndef ZOLMAR5_INITIALIZE_REAR_CORNER_SECTIONS_H
#define ZOLMAR5_INITIALIZE_REAR_CORNER_SECTIONS_H

#include "initialize_rear_corner_forms.h"

namespace zolmar5 {
namespace i67 {

/* ---- Piece 6 ---- */
/* Rear-left wheel (wheel_3): resulting contact frame, largest compression
 * and vertical tyre factors. args: the nine arrays of its three calls
 * (normals out, grid; weighted mean out, normals, weights, fallback; frame
 * out, x and y directions). */
void rear_left_contact_frame(qel_t* qel, array_arg* args);
/* Rear-left king pin's joint rates and the velocity chain to the hub. */
void rear_left_velocity_chain(qel_t* qel);
/* Rear-left tyre: load, camber, friction, slips, start spin and forces.
 * empty: the friction map's five empty patch lists. */
void rear_left_tyre_forces(qel_t* qel, array_arg* empty);
/* Rear-left king pin's second velocity form, products and zeros for the
 * torn block, and the wheel's spin joint. */
void rear_left_hub_terms(qel_t* qel);
/* Motor 3's limits with the piece's switches, then the rear-left rim. */
void motor3_limits_and_rim(qel_t* qel);
/* Rear-left tyre moments, deflection rate and the wrench on the hub, with
 * the spin-proportional torque and the point-velocity terms among them. */
void rear_left_moments_and_wrench(qel_t* qel);
/* Rear-left linkage terms before and after the steering link. */
void rear_left_linkage_first(qel_t* qel);
void rear_left_steering_link(qel_t* qel);
void rear_left_linkage_second(qel_t* qel);
/* Rear stabilizer to the left bar arm's rotation rows 2 and 3, with the
 * rear-right lower arm's frame. selectors: the six arrays of the two
 * branch selectors (e, r_a, r_b left, then right). */
void rear_stabilizer_position(qel_t* qel, array_arg* selectors);

/* ---- Piece 7 ---- */
/* Rear stabilizer: zeros, the left revolute's rates again, the left bar
 * arm and its drop link. */
void rear_stabilizer_rest(qel_t* qel);
/* Rear-left spring and damper load (middle component and moment) and the
 * rear-left upper inner joints' constraint rates. */
void rear_left_load_and_joint_rates(qel_t* qel);
/* Rear-right damper and spring line forces and the lower arm's angular
 * velocity. */
void rear_right_spring_damper(qel_t* qel);
/* Rear-right upper inner joints, king pin and steering revolute, up to the
 * first column of the wheel carrier chain. selectors: as above, upper
 * inner joints then steering revolute. */
void rear_right_kingpin(qel_t* qel, array_arg* selectors);
/* The first column of the rear-right wheel carrier chain below R1's
 * (R2, R3 and the spin axis's first component), which closes section 14. */
void rear_right_carrier_first_column(qel_t* qel);
/* Rear-right wheel (wheel_4): hub chain, ground point in the wheel plane,
 * contact and road axes. args: plane search out, point, normal; normal,
 * tangent, second normal; road frame out, x and z directions. */
void rear_right_contact_frame(qel_t* qel, array_arg* args);
/* Rear-right compression-profile grid, cell centres and areas. args:
 * centres out, grid; areas out, grid. */
void rear_right_grid(qel_t* qel, array_arg* args);

}  // namespace i67
}  // namespace zolmar5

#endif
