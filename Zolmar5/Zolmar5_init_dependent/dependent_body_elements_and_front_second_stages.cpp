/* Dependent-parameter piece 7: the data of tables 6 and 7, the profile
 * offsets and chassis-state sensor, the body mass elements, the front-left
 * linkage's lower inner joints, lower arm, upright, upper arm and steering
 * stages and mounts, and the front-right linkage's hardpoint vectors and
 * second stages up to its steering. It writes 12591-13272. */
#include "Zolmar5_sequence_functions.h"
#include "battery_dashboard_world.h"
#include "dependent_groups.h"
#include "external_objects.h"

using namespace zolmar5;

namespace {

/* The statement groups in the order they run. */
void (*const kGroups[])(piece_frame*) = {
    table_data_12591,
    profile_offsets_sensor_12601,
    sensor_width_12609,
    body_mass_elements_12613,
    front_left_lower_inner_joints_12721,
    front_left_lower_arm_stages_bc_12755,
    front_left_upright_bodies_12841,
    front_left_upright_second_stage_12879,
    front_left_upper_arm_second_stage_12916,
    front_left_upper_arm_directions_12967,
    front_left_steering_second_stage_12973,
    front_left_lower_arm_mounts_13071,
    front_left_body_mount_directions_13082,
    front_right_hardpoint_vectors_13100,
    front_right_lower_arm_stage_b_13172,
    front_right_upright_bodies_13180,
    front_right_upright_second_stage_13211,
    front_right_upper_arm_directions_13248,
    front_right_steering_second_stage_13254,
};

}  // namespace

int model_init_eval_dependent_parameters_7(qel_t* qel) {
    piece_frame frame;
    piece_frame_enter(&frame, qel);
    for (auto group : kGroups) group(&frame);
    return piece_frame_leave(&frame);
}
