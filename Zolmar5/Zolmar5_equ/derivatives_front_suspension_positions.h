/* The statement groups of derivative piece 1, in the order the piece runs
 * them (see derivatives_front_suspension_positions.cpp). */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_SUSPENSION_POSITIONS_H
#define ZOLMAR5_DERIVATIVES_FRONT_SUSPENSION_POSITIONS_H

#include "qel.h"

namespace zolmar5 {

/* The front-right king pin's steering closure. */
void derivatives_1_front_right_kingpin(qel_t* qel);
/* The front-left lower and upper inner joints. */
void derivatives_1_front_left_joints(qel_t* qel);
/* The front-left king pin's steering closure. */
void derivatives_1_front_left_kingpin(qel_t* qel);
/* The front stabilizer's linkage angles and the lower-arm joint directions. */
void derivatives_1_front_stabilizer(qel_t* qel);
/* The front springs' and dampers' line forces. */
void derivatives_1_front_springs_dampers(qel_t* qel);
/* The chassis's air resistance and the steering shaft's relative position. */
void derivatives_1_air_and_shaft_position(qel_t* qel);
/* Steering shaft, steer-link rod frames, revolute rotations and mount
 * moments: one interleaved run of 274 statements. */
void derivatives_1_shaft_and_rods(qel_t* qel);
/* The steering shaft's rates, the front-right mount moments' second
 * components and the front-left upper inner joints' angle rate. */
void derivatives_1_rates(qel_t* qel);

}  // namespace zolmar5

#endif
