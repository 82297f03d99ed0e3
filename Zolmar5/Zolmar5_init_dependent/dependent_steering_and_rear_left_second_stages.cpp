/* Dependent-parameter piece 8: the rest of the front-right steering stage
 * and the front steering's mounts, frames and rack, the front stabilizer's
 * second stage, and the rear-left linkage's lower inner joints, lower arm,
 * upright, upper arm and steering stages and mounts. It writes
 * 13273-13898. */
#include "Zolmar5_sequence_functions.h"
#include "dependent_groups.h"

using namespace zolmar5;

namespace {

/* The statement groups in the order they run. */
void (*const kGroups[])(piece_frame*) = {
    front_right_steering_second_stage_13273,
    front_steering_mounts_13380,
    front_stabilizer_second_stage_13457,
    rear_left_lower_inner_joints_13529,
    rear_left_lower_arm_stages_bc_13563,
    rear_left_upright_bodies_13649,
    rear_left_upright_second_stage_13687,
    rear_left_upper_arm_second_stage_13724,
    rear_left_upper_arm_directions_13775,
    rear_left_steering_second_stage_13781,
    rear_left_lower_arm_mounts_13879,
    rear_left_body_mount_directions_13890,
};

}  // namespace

int model_init_eval_dependent_parameters_8(qel_t* qel) {
    piece_frame frame;
    piece_frame_enter(&frame, qel);
    for (auto group : kGroups) group(&frame);
    return piece_frame_leave(&frame);
}
