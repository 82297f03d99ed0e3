/* Derivative piece 10: after the torn multibody block is solved (piece 9),
 * the state derivatives taken from its result, the tyres' longitudinal slip
 * relaxation, battery, motor and driver-filter derivatives (with the solves
 * of blocks 4 and 19), and the outputs read by value reference: the
 * chassis-states sensor, the driver's perception, commands and road frames,
 * the wheel-carrier records and the chassis body's mass-element frames.
 *
 * model_ode_derivatives_10 runs the stretches below in this order. */
#ifndef ZOLMAR5_DERIVATIVES_STATES_AND_OUTPUTS_H
#define ZOLMAR5_DERIVATIVES_STATES_AND_OUTPUTS_H

#include "Zolmar5_model.h"

/* State derivatives; returns the OR of the statuses of blocks 4 and 19. */
int derivatives_10_state_derivatives(qel_t* qel);
/* Chassis-states sensor, the driver's speed perception and first preview
 * point, the wheel-carrier angles and wheel output records. */
void derivatives_10_sensor_and_perception(qel_t* qel);
/* The driver's look-ahead and pedal commands, road frames at its path
 * stations, path speeds, percepts, the fixed frame chain, the output
 * signals and the angle sign conventions. */
void derivatives_10_driver_and_road(qel_t* qel);
/* Frames of the chassis-states sensor and of the chassis body's mass
 * elements; the last statements of the piece. */
void derivatives_10_chassis_frames(qel_t* qel);

#endif
