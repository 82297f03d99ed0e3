/* Dependent-parameter piece 11: the front-right linkage's lower arm,
 * upper wishbone, upright and third-stage steering, the front steering's
 * copies and rack inertia, the front stabilizer's third stage, the
 * rear-left linkage's third stages and the rear-right lower arm, mounts
 * and inner joints. It writes 15169-15931. */
#include "Zolmar5_sequence_functions.h"
#include "dependent_groups.h"

using namespace zolmar5;

namespace {

/* The statement groups in the order they run. */
void (*const kGroups[])(piece_frame*) = {
    front_right_lower_arm_stage_c_15169,
    front_right_upper_arm_second_stage_15207,
    front_right_lower_arm_stage_d_15258,
    front_right_upright_bodies_15267,
    front_right_upright_third_stage_15296,
    front_right_upper_arm_direction_copies_15303,
    front_right_third_stage_15309,
    front_steering_copies_15393,
    front_stabilizer_third_stage_15423,
    rear_left_inner_joint_directions_15529,
    rear_left_lower_arm_stage_d_15556,
    rear_left_upright_bodies_15604,
    rear_left_upright_third_stage_15634,
    rear_left_upper_arm_third_stage_15641,
    rear_left_upper_arm_direction_copies_15767,
    rear_left_third_stage_15773,
    rear_right_lower_arm_stage_c_15859,
    rear_right_spring_damper_mount_copy_15889,
    rear_right_lower_arm_mounts_15892,
    rear_right_lower_inner_joints_15903,
};

}  // namespace

int model_init_eval_dependent_parameters_11(qel_t* qel) {
    piece_frame frame;
    piece_frame_enter(&frame, qel);
    for (auto group : kGroups) group(&frame);
    return piece_frame_leave(&frame);
}
