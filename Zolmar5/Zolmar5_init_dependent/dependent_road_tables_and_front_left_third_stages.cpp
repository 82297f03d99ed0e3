/* Dependent-parameter piece 10: wheel 4's hub, the chassis motion, battery,
 * motor and dashboard values, the path-position table, the road's extent
 * and circuit data, the world arrows and temperature-limit flags, the
 * tables' abscissa limits and tables 6 and 7, the body mass copies, the
 * front-left linkage's third stages and the front-right lower arm and
 * inner joints. It writes 14464-15168 and the booleans 21894-21908. */
#include "Zolmar5_sequence_functions.h"
#include "battery_dashboard_world.h"
#include "dependent_groups.h"
#include "external_objects.h"
#include "labelled_strings.h"
#include "road_extent.h"

using namespace zolmar5;

namespace {

/* The statement groups in the order they run. */
void (*const kGroups[])(piece_frame*) = {
    wheel_4_group_b_14464,
    chassis_motion_14527,
    battery_pack_14562,
    motor_copies_14567,
    dashboard_shapes_14603,
    build_path_position_table,
    road_extent_14617,
    world_arrows_14640,
    temperature_limit_flags_21895,
    table_limits_14642,
    build_tables_6_7,
    sensor_direction_copy_14648,
    body_mass_element_copies_14651,
    front_left_inner_joint_directions_14756,
    front_left_lower_arm_stage_d_14771,
    front_left_upright_bodies_14831,
    front_left_upright_third_stage_14861,
    front_left_upper_arm_third_stage_14868,
    front_left_upper_arm_direction_copies_14994,
    front_left_third_stage_15000,
    front_right_lower_arm_stage_c_15087,
    front_right_spring_damper_mount_copy_15117,
    front_right_lower_arm_mounts_15120,
    front_right_lower_inner_joints_15131,
    front_right_lower_arm_stage_c_15165,
};

}  // namespace

int model_init_eval_dependent_parameters_10(qel_t* qel) {
    piece_frame frame;
    piece_frame_enter(&frame, qel);
    for (auto group : kGroups) group(&frame);
    return piece_frame_leave(&frame);
}
