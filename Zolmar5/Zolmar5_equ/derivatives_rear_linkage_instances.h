/* The two rear linkages: the left linkage's entries as the model lays them
 * out, the right linkage's derived from them through the entry map, and
 * the message texts of each. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_LINKAGE_INSTANCES_H
#define ZOLMAR5_DERIVATIVES_REAR_LINKAGE_INSTANCES_H

#include "derivatives_rear_linkage_groups.h"

namespace zolmar5 {
namespace joint_forces {

// Builds the two constant linkage descriptions, kRearLeft and kRearRight, at compile time. The
// entry numbers are written once, for the left linkage, by builder functions for the equation
// groups, and a static_assert rejects a field still at zero. The right linkage sends the same
// builders' results through mirrored(), which looks each number up in the entry map; its steer
// group then adds three entries that have no left counterpart. Text macros fill the message
// structs from a name prefix. Nearly all of this is positional initialisation, so the member order
// declared for the groups governs the order of values here.
constexpr rod_body rod(int start, int rod_vector, int offset, int rotation, int rotation_rate, int w_x_start,
                       int w_x_offset, int start_point, int body_point, int v1, int v2, int v3,
                       int body_velocity, int body_velocity_copy, int orientation, int angular_velocity,
                       int end_point) {
    // The braces fill rod_body by position, so this list has to follow JF_ROD_FIELDS exactly. All
    // values are plain ints: two swapped ones would still compile and pass the zero check. The rod
    // vector comes before the body offset, although the numbers of the lower link1 run the other
    // way, 15567 for the rod and 15564 for the offset.
    return {start,       rod_vector, offset, rotation, rotation_rate,      w_x_start,   w_x_offset,
            start_point, body_point, v1,     v2,       v3,                 body_velocity, body_velocity_copy,
            orientation, angular_velocity, end_point};
}

/* Lower inner joints, lower arm (link1, link2, crossRod) and upright. */
constexpr lower_entries left_lower() {
    // The empty braces set each field to zero, which all_set() later takes as the mark of a
    // forgotten assignment. Entry 0 itself can therefore not be used as a real entry in these
    // descriptors.
    lower_entries e{};
    e.acceleration = 26069;
    // This entry lies far from the linkage's own variables and has a one-element run in the map:
    // 21934 goes to 21936, while the acceleration above goes from 26069 to 27271.
    e.acceleration_source = 21934;
    e.load_force = 26115;
    e.load_torque = 26095;
    // A vector is named by its first element, and only that number passes through the map. The run
    // 11376 to 11381 covers this offset and the next one, three elements each, and takes them to
    // 13935 and 13938. A run has to cover whole vectors, or the later elements would not lie where
    // the mapped first one implies.
    e.joint1_offset = 11376;
    e.joint2_offset = 11379;
    e.joint1_force = 26101;
    e.joint1_offset_copy = 13543;
    e.joint1 = 26104;
    e.joint2_force = 26107;
    e.joint2_offset_copy = 13550;
    e.joint2 = 26110;
    e.joint1_force_magnitude = 26113;
    e.joint2_force_magnitude = 26114;
    // The map gives the chassis frame an offset of 0, so both linkages read the same entry 22238.
    e.chassis = 22238;
    e.joint_centre = 26092;
    e.rod_torque_sum = 26241;
    e.rod_torque_world = 36233;
    e.rod_torque_back = 26300;
    e.upright = 27232;
    e.upright_rate = 26312;
    e.upright_a = 26453;
    e.upright_c = 27229;
    // The run that starts here has no twin, so the right descriptor holds -1 in this field, which
    // must not be used as an index. The three entries just before it, 13656 to 13658, do have one:
    // they are the offset of to_frame_b, and move down by 1754 to 11902.
    e.upright_frame_b_offset = 13659;
    e.upright_frame_b = 26423;
    e.upright_frame_n_offset = 11559;
    e.upright_frame_n = 26426;
    e.upright_frame_d_offset = 13721;
    e.upright_frame_d = 26429;
    arm_entries& a = e.arm;
    a.arm = 27244;
    a.arm_rate = 26193;
    a.frame_a = 26235;
    // Velocity components are separate fields because they are not adjacent, and each falls in a
    // run of its own: 33426 goes to 33700, 33480 to 33708 and 33500 to 33716. One base index plus
    // 0, 1, 2 would read other variables.
    a.frame_a_velocity_1 = 33426;
    a.frame_a_velocity_2 = 33480;
    a.frame_a_velocity_3 = 33500;
    a.frame_b = 26821;
    a.summary_axes = 11451;
    a.summary_orientation = 26261;
    // The king pin reads this same entry as lower_force, and the arm frame and its rate as
    // lower_arm and lower_arm_rate. The groups are tied together only by equal numbers, so a
    // change here has to be made there too.
    a.force_b = 26279;
    a.force_b_world = 36538;
    a.summary_b = 26254;
    a.summary_b_magnitude = 26253;
    a.force_a = 26273;
    a.force_a_world = 36535;
    a.summary_a = 26258;
    a.summary_a_magnitude = 26257;
    a.summary_rate = 26270;
    a.frame_n_offset = 11430;
    a.frame_n = 26285;
    a.axial = 26288;
    // In both arms the length for the negated unit vector comes first, 37780 before 37781. The
    // king pin, lever and steer link have the opposite order, so the numbers cannot be copied
    // across by pattern.
    a.minus_unit_length = 37780;
    a.minus_unit = 26291;
    a.unit_length = 37781;
    a.unit = 26294;
    a.rod_force_sum = 26238;
    a.rod_force_world = 36230;
    a.rod_force_back = 26297;
    a.link1 = rod(11416, 15567, 15564, 7816, 2654, 35269, 35266, 26145, 26121, 33425, 33479, 33499, 32496,
                  26124, 26133, 26142, 26151);
    a.link2 = rod(13575, 15580, 15577, 7844, 2709, 35323, 35320, 26175, 26154, 33518, 33520, 33522, 32499,
                  26157, 26163, 26172, 26181);
    a.cross_rod = rod(13639, 15593, 15590, 7872, 2764, 35335, 35332, 26208, 26184, 33524, 33526, 33528, 32502,
                      26187, 26196, 26205, 26214);
    // These two lists are positional in the order of JF_UPRIGHT_BODY_FIELDS, with the base point
    // first. The body to frame b starts from upright_c (27229), and the body to frame c starts
    // from upright_a (26453).
    e.to_frame_b = {27229, 33531, 33535, 33539, 13656, 35344, 7927, 2854, 26303, 32505, 26306, 26318, 26327};
    e.to_frame_c = {26453, 33530, 33534, 33538, 13669, 35347, 7958, 2909, 26342, 32508, 26345, 26351, 26360};
    return e;
}

/* Upper inner joints and upper arm (link1, link2, crossRod). */
constexpr upper_entries left_upper() {
    upper_entries e{};
    e.angle = 26479;
    e.angle_offset = 8029;
    e.relative_angle = 26465;
    e.angle_rate = 32511;
    e.angle_rate_copy = 26466;
    e.chassis = 22238;
    e.joint_centre = 26508;
    e.joint1_offset = 15659;
    e.joint1 = 26499;
    e.joint2_offset = 15666;
    e.joint2 = 26502;
    // The same entry is given again below as the arm's force_a: the joint force and the force at
    // the arm's frame a are one variable here, so the two assignments must stay equal.
    e.joint1_force = 26505;
    e.joint1_force_magnitude = 26511;
    arm_entries& a = e.arm;
    a.arm = 26444;
    a.arm_rate = 26587;
    a.frame_a = 26441;
    a.frame_a_velocity_1 = 33591;
    a.frame_a_velocity_2 = 33595;
    a.frame_a_velocity_3 = 33599;
    // This vector has a short run of its own, because the left numbering has extra entries around
    // it. The end force 26824 goes to 28022 (offset 1198) and this point goes to 28025 (offset
    // 1195), so the two are adjacent on the right but not on the left. The left entries 26827 to
    // 26829 between them are in no run, and using one would stop the build.
    a.frame_b = 26830;
    a.summary_axes = 13763;
    a.summary_orientation = 26652;
    a.force_b = 26824;
    a.force_b_world = 36544;
    a.summary_b = 26645;
    a.summary_b_magnitude = 26644;
    a.force_a = 26505;
    a.force_a_world = 36541;
    a.summary_a = 26649;
    a.summary_a_magnitude = 26648;
    a.summary_rate = 26661;
    a.frame_n_offset = 11621;
    a.frame_n = 26664;
    a.axial = 26667;
    a.minus_unit_length = 37782;
    a.minus_unit = 26670;
    a.unit_length = 37783;
    a.unit = 26673;
    a.rod_force_sum = 26629;
    a.rod_force_world = 36244;
    a.rod_force_back = 26676;
    a.link1 = rod(15683, 17365, 17362, 8045, 3105, 35395, 35392, 26539, 26515, 33592, 33596, 33600, 32512,
                  26518, 26527, 26536, 26545);
    a.link2 = rod(15690, 17378, 17375, 8073, 3160, 35410, 35407, 26569, 26548, 33603, 33605, 33607, 32515,
                  26551, 26557, 26566, 26575);
    a.cross_rod = rod(15754, 17391, 17388, 8101, 3215, 35422, 35419, 26602, 26578, 33609, 33611, 33613, 32518,
                      26581, 26590, 26599, 26608);
    return e;
}

/* King pin. */
constexpr king_pin_entries left_king_pin() {
    king_pin_entries e{};
    // The first inputs are results or frames of the other groups: the force and torque at the
    // lower arm's end, the force at the upper arm's end, both arm frames and the upright. Their
    // numbers repeat those in left_lower() and left_upper().
    e.lower_force = 26279;
    e.lower_torque = 26282;
    e.joint2_force = 26824;
    e.lower_arm = 27244;
    e.lower_arm_rate = 26193;
    e.upper_arm = 26444;
    e.upper_arm_rate = 26587;
    e.motion_frame = 26809;
    e.upright = 27232;
    e.upright_rate = 26312;
    e.joint1 = 26821;
    e.joint2 = 26830;
    e.joint1_velocity_1 = 33428;
    e.joint1_velocity_2 = 33482;
    e.joint1_velocity_3 = 33502;
    e.rod_direction = 26687;
    e.rod_direction_rate = 26712;
    e.rod_force = 26693;
    // The axis, its negation, the lever and the sine and cosine coefficients have no twin, so they
    // are -1 in the right descriptor and the right linkage has to be given their values as
    // numbers.
    e.axis = 10099;
    e.minus_axis = 10102;
    e.lever = 3296;
    // These three entries exist on the left only, which is why the offset drops by three across
    // them: 26830 moves by 1195, but frame_c_force at 26836 moves by 1192, to 28028.
    e.extra_torque = 26833;
    e.sine_coefficients = 15775;
    e.cosine_coefficients = 17406;
    e.point_offset = 13794;
    e.rod = 13791;
    e.rotation = 8154;
    e.rotation_rate = 3284;
    e.angle_offset = 8175;
    e.w_x_point_offset = 35431;
    // The angle starts a new run. It moves by 1198, to 27981, while angle_rate_copy at 26770 still
    // moves by 1199, to 27969.
    e.angle = 26783;
    e.angle_rate = 32527;
    e.axial_vector = 26860;
    e.frame_c_force = 26836;
    e.joint1_less_rod = 26679;
    e.motion = 26730;
    e.point = 26736;
    e.point_velocity = 32524;
    e.point_velocity_copy = 26739;
    e.orientation = 26745;
    e.angular_velocity = 26754;
    e.rod_end = 26763;
    e.relative_angle = 26769;
    e.angle_rate_copy = 26770;
    e.joint1_magnitude = 26842;
    e.axis_world = 36547;
    e.joint1_axial = 26848;
    e.joint1_signed_axial = 26843;
    e.joint1_perpendicular = 26851;
    e.joint1_perpendicular_magnitude = 26844;
    e.joint2_magnitude = 26845;
    e.minus_axis_world = 36550;
    e.joint2_axial = 26854;
    e.joint2_signed_axial = 26846;
    e.joint2_perpendicular = 26857;
    e.joint2_perpendicular_magnitude = 26847;
    e.unit_length = 37784;
    e.unit = 26863;
    e.minus_unit_length = 37785;
    e.minus_unit = 26866;
    e.joint2_force_world = 36553;
    e.force_sum = 26869;
    e.moment = 34325;
    e.moment_balance = 26872;
    e.frame_c_magnitude = 26875;
    // The along and across vectors of the king pin and of the steering lever fill one block, 34488
    // to 34499, and the right linkage's block follows directly: 34488 goes to 34500 and the
    // lever's 34497 to 34509.
    e.along_lever = 34488;
    e.along_lever_magnitude = 26876;
    e.across_lever = 34491;
    e.across_lever_magnitude = 26877;
    return e;
}

/* Steer link, steering lever and inner steer-link mount. The torque sum's
 * first component is computed inside the torn block for the left linkage,
 * so the left has no entries for it. */
constexpr steer_entries left_steer() {
    steer_entries e{};
    e.chassis = 22238;
    e.chassis_rate = 22743;
    e.upright = 27232;
    e.upright_rate = 26312;
    e.rod_frame = 27024;
    e.rod_frame_rate = 27000;
    e.joint2_force = 27036;
    e.mount_force = 27210;
    e.mount_torque = 27213;
    e.rod_force = 26946;
    e.rod_direction = 26940;
    e.rod_direction_rate = 26967;
    e.lever_axial = 26911;
    e.link_axial = 27060;
    // The lever starts at the king pin's joint1, so the point and its three velocity components
    // repeat the entries given in left_king_pin().
    e.lever_base = 26821;
    e.lever_base_velocity_1 = 33428;
    e.lever_base_velocity_2 = 33482;
    e.lever_base_velocity_3 = 33502;
    e.w_x_lever_offset = 35464;
    e.inner_joint = 27033;
    // The components are scattered on the left but adjacent on the right: 33430, 33483 and 33503
    // move by 461, 409 and 390 to 33891, 33892 and 33893. Each needs its own lookup.
    e.inner_joint_velocity_1 = 33430;
    e.inner_joint_velocity_2 = 33483;
    e.inner_joint_velocity_3 = 33503;
    e.w_x_rod_offset = 35476;
    e.outer_joint = 27039;
    e.mount_point = 27207;
    e.lever = 3296;
    e.lever_body = 13825;
    e.lever_offset = 13828;
    e.lever_rotation = 8211;
    e.lever_rotation_rate = 3319;
    e.rod_offset = 13861;
    e.rod = 13864;
    e.rod_rotation = 8261;
    e.rod_rotation_rate = 3349;
    e.lever_force_magnitude = 26878;
    e.along_lever = 34494;
    e.along_lever_magnitude = 26879;
    e.across_lever = 34497;
    e.across_lever_magnitude = 26880;
    e.lever_point = 26881;
    e.lever_velocity = 32528;
    e.lever_velocity_copy = 26884;
    e.lever_orientation = 26890;
    e.lever_angular_velocity = 26899;
    e.lever_end = 26902;
    e.lever_unit_length = 37786;
    e.lever_unit = 26914;
    e.lever_minus_unit_length = 37787;
    e.lever_minus_unit = 26917;
    e.joint1_less_rod = 26926;
    e.motion = 26982;
    e.rod_point = 26991;
    e.rod_velocity = 32534;
    e.rod_velocity_copy = 26994;
    e.rod_orientation = 27006;
    e.rod_angular_velocity = 27015;
    e.rod_end = 27018;
    // The left linkage has no such entries, but the fields may not stay zero or the static_assert
    // below would fail. The value -1 passes that check, and right_twin() hands it through
    // unchanged.
    e.external_torque = kNoTwin;
    e.lever_torque = kNoTwin;
    e.further_torque = kNoTwin;
    e.joint1_magnitude = 27042;
    e.link_world = 36556;
    e.joint1_axial = 27048;
    e.joint1_signed_axial = 27043;
    e.joint1_perpendicular = 27051;
    e.joint1_perpendicular_magnitude = 27044;
    e.joint2_magnitude = 27045;
    e.minus_link_world = 36559;
    e.joint2_axial = 27054;
    e.joint2_signed_axial = 27046;
    e.joint2_perpendicular = 27057;
    e.joint2_perpendicular_magnitude = 27047;
    e.link_unit_length = 37788;
    e.link_unit = 27063;
    e.link_minus_unit_length = 37789;
    e.link_minus_unit = 27066;
    e.joint2_force_world = 36562;
    e.force_sum = 27069;
    e.moment = 34328;
    e.moment_balance = 27072;
    return e;
}

/* The right linkage's first torque-sum component, steerLink.external_torque[1],
 * is the sum of two terms solved by the torn block. */
constexpr steer_entries right_steer() {
    // Mirroring comes first and the three assignments after it, because their numbers are already
    // right-hand entries. Sent through the map, 28213, 28115 and 27661 would match no run and stop
    // the build; set before mirroring, they would do just that.
    steer_entries e = mirrored(left_steer());
    e.external_torque = 28213;
    e.lever_torque = 28115;
    e.further_torque = 27661;
    return e;
}

/* Spring and damper lines: relative vector, length, direction, length
 * excess, reference length, the two attachment points, chassis and lower
 * arm frames, the distances and offsets along and off the line (inputs),
 * and the line geometry (outputs). */
constexpr line_entries line(int relative, int length, int direction, int excess, int reference_length,
                            int chassis_point, int distance_for_point, int distance_for_shift,
                            int arm_distance, int chassis_offset, int arm_offset, int point1, int point2,
                            int vis_length, int unit, int chassis_shift, int chassis_end, int arm_shift,
                            int arm_end, int difference, int relative_in_arm, int vis_s, int relative_unit) {
    // Three members are fixed here instead of passed in: the attachment point on the arm (27174),
    // the chassis frame (22238) and the lower arm's frame (27244). Spring and damper thus share
    // one arm point. They sit in the middle of the list, after chassis_point, so the parameters do
    // not line up one to one with JF_LINE_FIELDS.
    return {relative,   length,     direction, excess,        reference_length, chassis_point,
            27174,      22238,      27244,     distance_for_point, distance_for_shift, arm_distance,
            chassis_offset, arm_offset, point1, point2,       vis_length,       unit,
            chassis_shift, chassis_end, arm_shift, arm_end,   difference,       relative_in_arm,
            vis_s,      relative_unit};
}
// The spring has no reference length entry on either side, hence kNoTwin in that place.
constexpr line_entries kLeftSpring = line(27076, 27075, 27079, 27228, kNoTwin, 27088, 10158, 8291, 3396, 3393,
                                          3390, 27082, 27085, 27104, 27105, 27111, 27101, 27108, 27098, 36286,
                                          27095, 27091, 27092);
// The damper has a reference length entry, 3401, on the left only; the right descriptor gets -1
// for it. Its length excess, 28871, lies outside the linkage's main block and moves by just 5, to
// 28876.
constexpr line_entries kLeftDamper = line(27127, 27126, 27130, 28871, 3401, 27139, 10159, 8295, 3408, 3405,
                                          3402, 27133, 27136, 27155, 27156, 27162, 27152, 27159, 27149, 36295,
                                          27146, 27142, 27143);

/* ---- Every entry set: a descriptor left at zero would read entry 0 ---- */
#define JF_SET(f) e.f != 0 &&
// Nested descriptors are checked by the overload for their own type. Each expansion ends in &&,
// which the closing true in the functions below completes. The overloads for parts have to be
// declared before those that call them.
#define JF_SET_PART(type, f) all_set(e.f) &&
constexpr bool all_set(const rod_body& e) { return JF_ROD_FIELDS(JF_SET) true; }
constexpr bool all_set(const upright_body& e) { return JF_UPRIGHT_BODY_FIELDS(JF_SET) true; }
constexpr bool all_set(const arm_entries& e) { return JF_ARM_FIELDS(JF_SET) JF_ARM_PARTS(JF_SET_PART) true; }
constexpr bool all_set(const lower_entries& e) { return JF_LOWER_FIELDS(JF_SET) JF_LOWER_PARTS(JF_SET_PART) true; }
constexpr bool all_set(const upper_entries& e) { return JF_UPPER_FIELDS(JF_SET) JF_UPPER_PARTS(JF_SET_PART) true; }
constexpr bool all_set(const king_pin_entries& e) { return JF_KING_PIN_FIELDS(JF_SET) true; }
constexpr bool all_set(const steer_entries& e) { return JF_STEER_FIELDS(JF_SET) true; }
constexpr bool all_set(const line_entries& e) { return JF_LINE_FIELDS(JF_SET) true; }
#undef JF_SET
#undef JF_SET_PART
// The check finds fields that were left out, not wrong numbers, and it accepts -1. The right
// linkage needs no check of its own, since it is derived from these values.
static_assert(all_set(left_lower()) && all_set(left_upper()) && all_set(left_king_pin()) &&
                  all_set(left_steer()) && all_set(kLeftSpring) && all_set(kLeftDamper),
              "every entry of the left linkage is given");

/* ---- Message texts ---- */
#define JF_LOWER_TEXTS(P)                                                                            \
    {                                                                                                \
        JF_LENGTH(P "lowerInnerJoints.fJ1"), JF_LENGTH(P "lowerInnerJoints.fJ2"),                    \
        {                                                                                            \
            JF_LENGTH3(P "lowerArm.summary_f_b_joint_axis", P "lowerArm.summary_f_b_plane",          \
                       P "lowerArm.summary_f_b_normal"),                                             \
                JF_LENGTH3(P "lowerArm.summary_f_a_joint_axis", P "lowerArm.summary_f_a_plane",      \
                           P "lowerArm.summary_f_a_normal"),                                         \
                JF_NEG_UNIT(P "lowerArm.n2_axial_vector"), JF_UNIT(P "lowerArm.n2_axial_vector")     \
        }                                                                                            \
    }
// The order is that of upper_texts: one joint force, then the arm's frame b before frame a, and
// the negated unit vector before the plain one. Swapping two entries of the same type would
// compile and only attach the wrong text.
#define JF_UPPER_TEXTS(P)                                                                             \
    {                                                                                                 \
        JF_LENGTH(P "steerAndUpperJoints.upperInnerJoints.fJ1"),                                      \
        {                                                                                             \
            JF_LENGTH3(P "steerAndUpperJoints.upperArm.summary_f_b_joint_axis",                       \
                       P "steerAndUpperJoints.upperArm.summary_f_b_plane",                            \
                       P "steerAndUpperJoints.upperArm.summary_f_b_normal"),                          \
                JF_LENGTH3(P "steerAndUpperJoints.upperArm.summary_f_a_joint_axis",                   \
                           P "steerAndUpperJoints.upperArm.summary_f_a_plane",                        \
                           P "steerAndUpperJoints.upperArm.summary_f_a_normal"),                      \
                JF_NEG_UNIT(P "steerAndUpperJoints.upperArm.n2_axial_vector"),                        \
                JF_UNIT(P "steerAndUpperJoints.upperArm.n2_axial_vector")                             \
        }                                                                                             \
    }
// The text for joint1_magnitude names the lower arm's frame b force, negated, since the king pin's
// lower force is that very entry. ALONG and ACROSS are parameters because those names are numbered
// separately for each linkage and cannot be formed from the prefix. Here the plain unit vector
// precedes the negated one, unlike in the arm texts.
#define JF_KING_PIN_TEXTS(P, ALONG, ACROSS)                                                       \
    {                                                                                             \
        JF_ANGLE(P "steerAndUpperJoints.kingPin.motion"), JF_NEG_LENGTH(P "lowerArm.frame_b.f"),  \
            JF_LENGTH(P "steerAndUpperJoints.kingPin.fJ1_axial_vector"),                          \
            JF_LENGTH(P "steerAndUpperJoints.kingPin.fJ1_perpendicular_vector"),                  \
            JF_LENGTH(P "steerAndUpperJoints.kingPin.fJ2"),                                       \
            JF_LENGTH(P "steerAndUpperJoints.kingPin.fJ2_axial_vector"),                          \
            JF_LENGTH(P "steerAndUpperJoints.kingPin.fJ2_perpendicular_vector"),                  \
            JF_UNIT(P "steerAndUpperJoints.kingPin.n1_axial_vector"),                             \
            JF_NEG_UNIT(P "steerAndUpperJoints.kingPin.n1_axial_vector"),                         \
            JF_NEG_LENGTH(P "steerAndUpperJoints.kingPin.frame_c.f"), JF_LENGTH(ALONG),           \
            JF_LENGTH(ACROSS)                                                                     \
    }
// Lever texts come first, then the steer link's, following steer_texts. The joint1 magnitude is
// again named through the neighbouring part, here the inner mount's frame b force.
#define JF_STEER_TEXTS(P, ALONG, ACROSS)                                                             \
    {                                                                                                \
        JF_NEG_LENGTH(P "steerAndUpperJoints.steerLink.fJ2"), JF_LENGTH(ALONG), JF_LENGTH(ACROSS),   \
            JF_UNIT(P "steerAndUpperJoints.steeringLever.n1_axial_vector"),                          \
            JF_NEG_UNIT(P "steerAndUpperJoints.steeringLever.n1_axial_vector"),                      \
            JF_ANGLE(P "steerAndUpperJoints.steerLink.motion"),                                      \
            JF_NEG_LENGTH(P "innerSteerLinkMount.frame_b.f"),                                        \
            JF_LENGTH(P "steerAndUpperJoints.steerLink.fJ1_axial_vector"),                           \
            JF_LENGTH(P "steerAndUpperJoints.steerLink.fJ1_perpendicular_vector"),                   \
            JF_LENGTH(P "steerAndUpperJoints.steerLink.fJ2"),                                        \
            JF_LENGTH(P "steerAndUpperJoints.steerLink.fJ2_axial_vector"),                           \
            JF_LENGTH(P "steerAndUpperJoints.steerLink.fJ2_perpendicular_vector"),                   \
            JF_UNIT(P "steerAndUpperJoints.steerLink.n1_axial_vector"),                              \
            JF_NEG_UNIT(P "steerAndUpperJoints.steerLink.n1_axial_vector")                           \
    }
// E is the full element name without a closing dot, so the macro adds the dot itself. It must be a
// string literal, because the texts are joined by literal concatenation: the left spring's divisor
// becomes vehicle.chassis.rearSuspension.leftLinkage.spring.vis.s.
#define JF_LINE_TEXTS(E)                                                                           \
    {                                                                                              \
        JF_NEG_LENGTH(E ".lineForce.r_rel_0"),                                                     \
            {JF_NEG(E ".lineForce.r_rel_0", 1) " / " E ".vis.length",                              \
             JF_NEG(E ".lineForce.r_rel_0", 2) " / " E ".vis.length",                              \
             JF_NEG(E ".lineForce.r_rel_0", 3) " / " E ".vis.length"},                             \
            JF_LENGTH(E ".vis.r_rel_a"),                                                           \
        {                                                                                          \
            E ".vis.r_rel_a[1] / " E ".vis.s", E ".vis.r_rel_a[2] / " E ".vis.s",                  \
                E ".vis.r_rel_a[3] / " E ".vis.s"                                                  \
        }                                                                                          \
    }

// Both prefixes end in a dot, which the group text macros rely on when they append a member name
// directly.
#define JF_RL "vehicle.chassis.rearSuspension.leftLinkage."
#define JF_RR "vehicle.chassis.rearSuspension.rightLinkage."

// The values follow the member order of rear_linkage, each group's entries directly followed by
// its texts.
inline constexpr rear_linkage kRearLeft = {
    true,
    left_lower(),
    JF_LOWER_TEXTS(JF_RL),
    left_upper(),
    JF_UPPER_TEXTS(JF_RL),
    left_king_pin(),
    JF_KING_PIN_TEXTS(JF_RL, "temp_00021607", "temp_00021615"),
    left_steer(),
    JF_STEER_TEXTS(JF_RL, "temp_00021630", "temp_00021638"),
    kLeftSpring,
    JF_LINE_TEXTS(JF_RL "spring"),
    kLeftDamper,
    JF_LINE_TEXTS(JF_RL "damper"),
};

// As a constexpr object this makes the compiler run every left entry through the map, so a number
// missing from the table shows up here as a build error. The steer group uses right_steer()
// instead of a plain mirrored() call, to get its three extra torque entries.
inline constexpr rear_linkage kRearRight = {
    false,
    mirrored(left_lower()),
    JF_LOWER_TEXTS(JF_RR),
    mirrored(left_upper()),
    JF_UPPER_TEXTS(JF_RR),
    mirrored(left_king_pin()),
    JF_KING_PIN_TEXTS(JF_RR, "temp_00022887", "temp_00022895"),
    right_steer(),
    JF_STEER_TEXTS(JF_RR, "temp_00022910", "temp_00022918"),
    mirrored(kLeftSpring),
    JF_LINE_TEXTS(JF_RR "spring"),
    mirrored(kLeftDamper),
    JF_LINE_TEXTS(JF_RR "damper"),
};

}  // namespace joint_forces
}  // namespace zolmar5

#endif
