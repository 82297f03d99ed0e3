/* The sections of initialization piece 12, in the order the piece runs
 * them: the front linkages (bodies, joint angles, line elements) and the
 * steering (column, shaft, shaft ends, rack, the front stabilizer's first
 * links). The piece calls no compiled function with array arguments, so
 * its frame has no descriptors. */
#ifndef ZOLMAR5_INITIALIZE_FRONT_SUSPENSION_AFTER_SOLVE_H
#define ZOLMAR5_INITIALIZE_FRONT_SUSPENSION_AFTER_SOLVE_H

#include "Zolmar5_equ/derivatives_front_joint_force_frame.h"

namespace zolmar5 {
namespace init_11_12 {

using front_forces::piece_frame;

/* Left lower arm's attachment point, left upright, left upper inner joints
 * and upper arm, left king-pin force row. */
void front_left_bodies(piece_frame& f);
/* Left king pin and steer link with their checks, the bodies between,
 * spring and damper with their checks; then the state derivative of the
 * right lower inner joint, its joint points and the first rows of the right
 * lower arm's link1. */
void front_left_joints_and_lines(piece_frame& f);
/* Right lower arm from link1's orientation on, right upright, right upper
 * inner joints and upper arm, right king-pin force row. */
void front_right_bodies(piece_frame& f);
/* Right joints and line elements as on the left; then four steering scalars
 * and the steering column inertia's centre of mass with its velocity. */
void front_right_joints_and_lines(piece_frame& f);

/* Steering column and torque-sensor frames. */
void steering_column_frames(piece_frame& f);
/* Steering shaft joint frames, their rates, the shaft-end checks and the
 * last end-a vector. */
void steering_shaft_frames(piece_frame& f);
/* Steering shaft end-frame vectors. */
void steering_shaft_end_vectors(piece_frame& f);
/* Rack body and the front stabilizer's first link bodies. */
void rack_and_stabilizer_links(piece_frame& f);

}  // namespace init_11_12
}  // namespace zolmar5

#endif
