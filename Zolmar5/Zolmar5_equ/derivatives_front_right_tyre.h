/* Derivative piece 8: the front-right wheel (wheel_2) from its contact grid
 * to the moment its tyre puts on the hub, motor 2's torque limit, the wheel
 * joint, the front-right king pin's rates, the steering shaft and column,
 * and the velocity terms the torn multibody block reads.
 *
 * The piece is one sequence of statements, run by model_ode_derivatives_8
 * as the stretches below, in this order. Each stretch holds the local array
 * records of the compiled-function calls it makes. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_RIGHT_TYRE_H
#define ZOLMAR5_DERIVATIVES_FRONT_RIGHT_TYRE_H

#include "Zolmar5_model.h"

/* The contact grid reduced to the resulting contact frame and the
 * penetration. */
void derivatives_8_contact_patch(qel_t* qel);
/* Vertical load, hub velocity, friction, slips and the Magic Formula forces
 * under pure and combined slip. */
void derivatives_8_tyre_forces(qel_t* qel);
/* Tyre moments, lateral relaxation, the moment at the hub, the wheel joint
 * and motor 2's torque limit. */
void derivatives_8_moments_and_hub(qel_t* qel);
/* King-pin rates, velocity terms of the torn block, steering shaft and
 * column. */
void derivatives_8_velocity_terms(qel_t* qel);

#endif
