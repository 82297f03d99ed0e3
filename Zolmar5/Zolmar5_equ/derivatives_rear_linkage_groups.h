/* The rear suspension linkages (vehicle.chassis.rearSuspension.leftLinkage
 * and .rightLinkage) as derivative pieces 13 and 14 see them: for each
 * equation group, the entries it reads and writes, written out for the left
 * linkage and carried to the right one through the entry map of
 * derivatives_rear_linkage_entry_map.h, and the message texts of each linkage.
 *
 * One routine per group evaluates either linkage from its instance; the
 * routines are templates on the instance, so each linkage compiles to its
 * own straight run of statements with its entries as constants. Where the
 * right linkage holds a value as a number (an entry without a twin), its
 * routine takes the number, and a zero component's product is left out of
 * the sum, as the model writes it. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_LINKAGE_GROUPS_H
#define ZOLMAR5_DERIVATIVES_REAR_LINKAGE_GROUPS_H

#include "derivatives_joint_load_forms.h"
#include "derivatives_rear_linkage_entry_map.h"

namespace zolmar5 {
namespace joint_forces {

#define JF_DECLARE(f) int f;
#define JF_TWIN(f) right_twin(l.f),
#define JF_DECLARE_PART(type, f) type f;
#define JF_TWIN_PART(type, f) mirrored(l.f),

/* ---- A rod body fixed to an arm (lower arm link1, link2, crossRod; upper
 * arm the same): start offset from the arm's frame a, rod vector, offset of
 * the body point from the start, fixed body rotation and its rate, the
 * arm's angular velocity crossed with the two offsets (inputs), and the
 * start point, body point, their velocities, the body frame and the rod's
 * end (outputs). */
#define JF_ROD_FIELDS(X) \
    X(start) X(rod) X(offset) X(rotation) X(rotation_rate) X(w_x_start) X(w_x_offset) \
    X(start_point) X(body_point) X(start_velocity_1) X(start_velocity_2) X(start_velocity_3) \
    X(body_velocity) X(body_velocity_copy) X(orientation) X(angular_velocity) X(end_point)
struct rod_body {
    JF_ROD_FIELDS(JF_DECLARE)
};
constexpr rod_body mirrored(const rod_body& l) { return {JF_ROD_FIELDS(JF_TWIN)}; }

/* ---- A body of the upright placed from one of its frames: the base point
 * and its velocity, the body point's offset, the upright's angular velocity
 * crossed with it, the fixed body rotation and its rate (inputs), and the
 * body point, its velocity and the body frame (outputs). */
#define JF_UPRIGHT_BODY_FIELDS(X) \
    X(base) X(base_velocity_1) X(base_velocity_2) X(base_velocity_3) X(offset) X(w_x_offset) \
    X(rotation) X(rotation_rate) X(body_point) X(body_velocity) X(body_velocity_copy) \
    X(orientation) X(angular_velocity)
struct upright_body {
    JF_UPRIGHT_BODY_FIELDS(JF_DECLARE)
};
constexpr upright_body mirrored(const upright_body& l) { return {JF_UPRIGHT_BODY_FIELDS(JF_TWIN)}; }

/* ---- An arm's summaries: the end forces resolved along the arm's summary
 * axes (joint axis, in-plane, normal), the axes' rate, frame N[1], the
 * axial vector from frame b to frame a with its unit vectors, and the
 * negated force sum of the rod bodies carried back into the arm frame. */
#define JF_ARM_FIELDS(X) \
    X(arm) X(arm_rate) X(frame_a) X(frame_a_velocity_1) X(frame_a_velocity_2) \
    X(frame_a_velocity_3) X(frame_b) X(summary_axes) X(summary_orientation) X(force_b) \
    X(force_b_world) X(summary_b) X(summary_b_magnitude) X(force_a) X(force_a_world) \
    X(summary_a) X(summary_a_magnitude) X(summary_rate) X(frame_n_offset) X(frame_n) \
    X(axial) X(minus_unit_length) X(minus_unit) X(unit_length) X(unit) X(rod_force_sum) \
    X(rod_force_world) X(rod_force_back)
#define JF_ARM_PARTS(X) X(rod_body, link1) X(rod_body, link2) X(rod_body, cross_rod)
struct arm_entries {
    JF_ARM_FIELDS(JF_DECLARE)
    JF_ARM_PARTS(JF_DECLARE_PART)
};
constexpr arm_entries mirrored(const arm_entries& l) {
    return {JF_ARM_FIELDS(JF_TWIN) JF_ARM_PARTS(JF_TWIN_PART)};
}

struct arm_texts {
    const char* summary_b_magnitude;
    const char* summary_a_magnitude;
    unit_texts minus_unit;
    unit_texts unit;
};

/* ---- Lower inner joints, lower arm and upright ---- */
#define JF_LOWER_FIELDS(X) \
    X(acceleration) X(acceleration_source) X(load_force) X(load_torque) X(joint1_offset) \
    X(joint2_offset) X(joint1_force) X(joint1_offset_copy) X(joint1) X(joint2_force) \
    X(joint2_offset_copy) X(joint2) X(joint1_force_magnitude) X(joint2_force_magnitude) \
    X(chassis) X(joint_centre) X(rod_torque_sum) X(rod_torque_world) X(rod_torque_back) \
    X(upright) X(upright_rate) X(upright_a) X(upright_c) X(upright_frame_b_offset) \
    X(upright_frame_b) X(upright_frame_n_offset) X(upright_frame_n) \
    X(upright_frame_d_offset) X(upright_frame_d)
#define JF_LOWER_PARTS(X) X(arm_entries, arm) X(upright_body, to_frame_b) X(upright_body, to_frame_c)
struct lower_entries {
    JF_LOWER_FIELDS(JF_DECLARE)
    JF_LOWER_PARTS(JF_DECLARE_PART)
};
constexpr lower_entries mirrored(const lower_entries& l) {
    return {JF_LOWER_FIELDS(JF_TWIN) JF_LOWER_PARTS(JF_TWIN_PART)};
}
struct lower_texts {
    const char* joint1_force_magnitude;
    const char* joint2_force_magnitude;
    arm_texts arm;
};

/* ---- Upper inner joints and upper arm ---- */
#define JF_UPPER_FIELDS(X) \
    X(angle) X(angle_offset) X(relative_angle) X(angle_rate) X(angle_rate_copy) X(chassis) \
    X(joint_centre) X(joint1_offset) X(joint1) X(joint2_offset) X(joint2) X(joint1_force) \
    X(joint1_force_magnitude)
#define JF_UPPER_PARTS(X) X(arm_entries, arm)
struct upper_entries {
    JF_UPPER_FIELDS(JF_DECLARE)
    JF_UPPER_PARTS(JF_DECLARE_PART)
};
constexpr upper_entries mirrored(const upper_entries& l) {
    return {JF_UPPER_FIELDS(JF_TWIN) JF_UPPER_PARTS(JF_TWIN_PART)};
}
struct upper_texts {
    const char* joint1_force_magnitude;
    arm_texts arm;
};

/* ---- King pin ---- */
#define JF_KING_PIN_FIELDS(X) \
    X(lower_force) X(lower_torque) X(joint2_force) X(lower_arm) X(lower_arm_rate) \
    X(upper_arm) X(upper_arm_rate) X(motion_frame) X(upright) X(upright_rate) X(joint1) \
    X(joint2) X(joint1_velocity_1) X(joint1_velocity_2) X(joint1_velocity_3) \
    X(rod_direction) X(rod_direction_rate) X(rod_force) X(axis) X(minus_axis) X(lever) \
    X(extra_torque) X(sine_coefficients) X(cosine_coefficients) X(point_offset) X(rod) \
    X(rotation) X(rotation_rate) X(angle_offset) X(w_x_point_offset) X(angle) X(angle_rate) \
    X(axial_vector) X(frame_c_force) X(joint1_less_rod) X(motion) X(point) X(point_velocity) \
    X(point_velocity_copy) X(orientation) X(angular_velocity) X(rod_end) X(relative_angle) \
    X(angle_rate_copy) X(joint1_magnitude) X(axis_world) X(joint1_axial) \
    X(joint1_signed_axial) X(joint1_perpendicular) X(joint1_perpendicular_magnitude) \
    X(joint2_magnitude) X(minus_axis_world) X(joint2_axial) X(joint2_signed_axial) \
    X(joint2_perpendicular) X(joint2_perpendicular_magnitude) X(unit_length) X(unit) \
    X(minus_unit_length) X(minus_unit) X(joint2_force_world) X(force_sum) X(moment) \
    X(moment_balance) X(frame_c_magnitude) X(along_lever) X(along_lever_magnitude) \
    X(across_lever) X(across_lever_magnitude)
struct king_pin_entries {
    JF_KING_PIN_FIELDS(JF_DECLARE)
};
constexpr king_pin_entries mirrored(const king_pin_entries& l) { return {JF_KING_PIN_FIELDS(JF_TWIN)}; }
struct king_pin_texts {
    angle_texts motion;
    const char* joint1_magnitude;
    const char* joint1_axial;
    const char* joint1_perpendicular;
    const char* joint2_magnitude;
    const char* joint2_axial;
    const char* joint2_perpendicular;
    unit_texts unit;
    unit_texts minus_unit;
    const char* frame_c_magnitude;
    const char* along_lever;
    const char* across_lever;
};

/* ---- Steer link, steering lever and inner steer-link mount ---- */
#define JF_STEER_FIELDS(X) \
    X(chassis) X(chassis_rate) X(upright) X(upright_rate) X(rod_frame) X(rod_frame_rate) \
    X(joint2_force) X(mount_force) X(mount_torque) X(rod_force) X(rod_direction) \
    X(rod_direction_rate) X(lever_axial) X(link_axial) X(lever_base) \
    X(lever_base_velocity_1) X(lever_base_velocity_2) X(lever_base_velocity_3) \
    X(w_x_lever_offset) X(inner_joint) X(inner_joint_velocity_1) X(inner_joint_velocity_2) \
    X(inner_joint_velocity_3) X(w_x_rod_offset) X(outer_joint) X(mount_point) X(lever) \
    X(lever_body) X(lever_offset) X(lever_rotation) X(lever_rotation_rate) X(rod_offset) \
    X(rod) X(rod_rotation) X(rod_rotation_rate) X(lever_force_magnitude) X(along_lever) \
    X(along_lever_magnitude) X(across_lever) X(across_lever_magnitude) X(lever_point) \
    X(lever_velocity) X(lever_velocity_copy) X(lever_orientation) X(lever_angular_velocity) \
    X(lever_end) X(lever_unit_length) X(lever_unit) X(lever_minus_unit_length) \
    X(lever_minus_unit) X(joint1_less_rod) X(motion) X(rod_point) X(rod_velocity) \
    X(rod_velocity_copy) X(rod_orientation) X(rod_angular_velocity) X(rod_end) \
    X(external_torque) X(lever_torque) X(further_torque) X(joint1_magnitude) X(link_world) \
    X(joint1_axial) X(joint1_signed_axial) X(joint1_perpendicular) \
    X(joint1_perpendicular_magnitude) X(joint2_magnitude) X(minus_link_world) \
    X(joint2_axial) X(joint2_signed_axial) X(joint2_perpendicular) \
    X(joint2_perpendicular_magnitude) X(link_unit_length) X(link_unit) \
    X(link_minus_unit_length) X(link_minus_unit) X(joint2_force_world) X(force_sum) \
    X(moment) X(moment_balance)
struct steer_entries {
    JF_STEER_FIELDS(JF_DECLARE)
};
constexpr steer_entries mirrored(const steer_entries& l) { return {JF_STEER_FIELDS(JF_TWIN)}; }
struct steer_texts {
    const char* lever_force_magnitude;
    const char* along_lever;
    const char* across_lever;
    unit_texts lever_unit;
    unit_texts lever_minus_unit;
    angle_texts motion;
    const char* joint1_magnitude;
    const char* joint1_axial;
    const char* joint1_perpendicular;
    const char* joint2_magnitude;
    const char* joint2_axial;
    const char* joint2_perpendicular;
    unit_texts link_unit;
    unit_texts link_minus_unit;
};

/* ---- Spring or damper line ---- */
#define JF_LINE_FIELDS(X) \
    X(relative) X(length) X(direction) X(excess) X(reference_length) X(chassis_point) \
    X(arm_point) X(chassis) X(arm) X(distance_for_point) X(distance_for_shift) \
    X(arm_distance) X(chassis_offset) X(arm_offset) X(point1) X(point2) X(vis_length) \
    X(unit) X(chassis_shift) X(chassis_end) X(arm_shift) X(arm_end) X(difference) \
    X(relative_in_arm) X(vis_s) X(relative_unit)
struct line_entries {
    JF_LINE_FIELDS(JF_DECLARE)
};
constexpr line_entries mirrored(const line_entries& l) { return {JF_LINE_FIELDS(JF_TWIN)}; }
struct line_texts {
    const char* vis_length;
    const char* unit[3];
    const char* vis_s;
    const char* relative_unit[3];
};

/* ---- One linkage: its groups' entries and texts ---- */
struct rear_linkage {
    bool left;
    lower_entries lower;
    lower_texts lower_text;
    upper_entries upper;
    upper_texts upper_text;
    king_pin_entries king_pin;
    king_pin_texts king_pin_text;
    steer_entries steer;
    steer_texts steer_text;
    line_entries spring;
    line_texts spring_text;
    line_entries damper;
    line_texts damper_text;
};

}  // namespace joint_forces
}  // namespace zolmar5

#endif
