/* The sections of initialization pieces 0 and 1, in the order the pieces
 * run them.
 *
 * Piece 0 starts the body and the steering from their start values, lays
 * out the steering shaft with its two initial orientation switches and
 * its rates, places the front-left linkage (two loop closures with their
 * branch choices), the steering rack and the front-left upright, and puts
 * the front-left wheel on the road with its compression-profile grid.
 * Piece 1 reduces that grid to the contact patch, takes the front-left
 * linkage to velocity level, forms the vertical load and the tyre forces
 * with the wheel's initial spin, the remaining steering frames and the
 * front-left spring and damper forces.
 *
 * Each section is straight-line code over the variable vector; a section
 * that calls compiled functions keeps its own array records, plain data
 * that a jump out of a failing compiled function leaves behind. */
#ifndef ZOLMAR5_INITIALIZE_FRONT_LEFT_SECTIONS_H
#define ZOLMAR5_INITIALIZE_FRONT_LEFT_SECTIONS_H

#include "qel.h"

namespace zolmar5 {
namespace init01 {

/* ---- Piece 0 ---- */

/* Rack at rest, body angles, orientation and chassis points to the two
 * ends of the steering shaft, the shaft's vector in its first frame. */
void body_start_state(qel_t* qel);
/* Shaft length, fixed directions, the two initial switches and their
 * signs, bisectors and the joint vectors p_2 and q_3. */
void shaft_geometry(qel_t* qel);
/* Body velocity and angle-rate states, angular velocity, velocities of
 * the shaft's two ends and the rate of the shaft vector. */
void body_velocities(qel_t* qel);
/* Rates of the shaft geometry and of its angle term, the steering speed,
 * the start of the front-left lower inner joint's angle. */
void shaft_rates(qel_t* qel);
/* Front-left lower and upper inner joints (upper loop closure with its
 * branch choice) and the king-pin rod frame. */
void inner_joints(qel_t* qel);
/* Steering column and angle offset, rack state, king-pin frame, second
 * king-pin joint (loop closure with its branch choice), upright and hub. */
void steering_and_upright(qel_t* qel);
/* Road contact of the front-left wheel: contact search, wheel, contact
 * and road frames, grid point 1 in road coordinates. */
void road_contact(qel_t* qel);
/* The other fourteen grid points and the profile of all fifteen. */
void contact_grid(qel_t* qel);

/* ---- Piece 1 ---- */

/* Cell weights, resulting contact point and frame, deflection. */
void contact_patch(qel_t* qel);
/* Load weights of the wheel and the linkage's velocities up to the king
 * pin. */
void arm_velocities(qel_t* qel);
/* Steering side, second king-pin joint, upright and hub velocities and
 * the vertical tyre load. */
void upright_velocities(qel_t* qel);
/* Friction, initial spin, longitudinal slip and force. */
void tyre_longitudinal(qel_t* qel);
/* Slip angle, lateral and combined-slip forces, force along the spin
 * axis. */
void tyre_lateral(qel_t* qel);
/* Remaining steering shaft and column frames, front-right lower inner
 * joint, hub angle, body point terms. */
void steering_frames(qel_t* qel);
/* Front-left damper and spring line forces and lower-arm velocity terms. */
void spring_damper(qel_t* qel);

}  // namespace init01
}  // namespace zolmar5

#endif
