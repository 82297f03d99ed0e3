/* Dependent-parameter piece 6: the rear linkages' mounts, right-hand
 * hardpoints, lower arm, upright and steering first stages, the rear
 * stabilizer and springs, the wheels' tyre and hub values, the chassis
 * motion's start parameters, battery pack, motors and dashboard with the
 * temperature labels, and the construction of external objects 0 to 4. It
 * writes the real parameters 11739-12590 and the integer parameters
 * 21721-21746, each once and in ascending order. */
#include "Zolmar5_sequence_functions.h"
#include "battery_dashboard_world.h"
#include "dependent_groups.h"
#include "external_objects.h"
#include "labelled_strings.h"

using namespace zolmar5;

namespace {

/* The two labels of a motor (one per temperature monitor), its unit
 * selector being 21747 + n. */
void motor_labels(piece_frame* f, int n) {
    static const char* const kMotors[4] = {"motor 1", "motor 2", "motor 3", "motor 4"};
    build_temperature_label(f, 187 + 2 * n, 21747 + n, kMotors[n - 1], true);
    build_temperature_label(f, 188 + 2 * n, 21747 + n, kMotors[n - 1], false);
}

/* The two start temperatures of motor n (2 to 4) in its display unit. */
void motor_temperatures(piece_frame* f, int n) {
    const int t = 12482 + 15 * (n - 2), source = 9806 + 59 * (n - 2), unit = 21747 + n;
    convert_temperature(f, t, source, unit);
    convert_temperature(f, t + 1, source + 2, unit);
}

}  // namespace

int model_init_eval_dependent_parameters_6(qel_t* qel) {
    piece_frame frame;
    piece_frame* f = &frame;
    piece_frame_enter(f, qel);
    rear_left_steer_link_rod_11739(f);
    rear_left_lower_arm_mount_vectors_11763(f);
    rear_left_body_mounts_11769(f);
    rear_right_hardpoints_11811(f);
    rear_right_lower_arm_matrices_11844(f);
    rear_right_first_link_copy_11871(f);
    rear_right_lower_arm_stage_a_11874(f);
    rear_right_upright_body_11892(f);
    rear_right_upright_first_stage_11908(f);
    rear_right_upper_arm_copies_11979(f);
    rear_right_steering_first_stage_12009(f);
    rear_right_body_mounts_12122(f);
    rear_stabilizer_first_link_copy_12161(f);
    rear_stabilizer_first_stage_12164(f);
    rear_springs_12234(f);
    wheel_group_a_12241(f);
    chassis_motion_orientation_12401(f);
    chassis_mounts_12416(f);
    chassis_motion_start_12427(f);
    /* Battery pack with its label and start temperature. */
    battery_pack_12454(f);
    build_temperature_label(f, 188, 21747, "the battery pack", true);
    convert_temperature(f, 12460, 9710, 21747);
    battery_pack_21733(f);
    /* Motors, each after its labels (and, from motor 2 on, its start
     * temperatures). */
    motor_labels(f, 1);
    motor_minima_and_copies(f, 1);
    for (int n = 2; n <= 4; ++n) {
        motor_labels(f, n);
        motor_temperatures(f, n);
        motor_minima_and_copies(f, n);
    }
    dashboard_12527(f);
    build_path_velocity_table(f);
    path_position_data_12555(f);
    build_road(f);
    world_driver_body_12561(f);
    temperature_limits_12568(f);
    motor_differences_12586(f);
    build_driver_tables(f);
    driver_filters_12589(f);
    return piece_frame_leave(f);
}
