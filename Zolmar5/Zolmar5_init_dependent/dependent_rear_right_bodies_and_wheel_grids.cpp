/* Dependent-parameter piece 12: z[15932 .. 16783].
 *
 * The rear-right linkage (lower arm links, upper inner joints and upper
 * arm, upright, king pin and steering lever), the rear stabilizer's
 * linkages, the copies of the four wheels' contact grids; then the chassis
 * motion, the battery pack, the motor bearing mounts, the road directions,
 * the ground path positions, the table limits and the front-left linkage's
 * upper joints and upper arm. */
#include "Zolmar5_sequence_functions.h"
#include "body_groups.h"

#define RR "vehicle.chassis.rearSuspension.rightLinkage"
#define RRU RR ".steerAndUpperJoints"
#define RS "vehicle.chassis.rearSuspension.stabilizer"
#define FLU "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints"
#define PT "vehicle.powertrain"

namespace zolmar5 {
namespace geometry {
namespace {

/* Links of the rear-right lower arm: first element, rod vector, path. */
struct link_row {
    int t, r;
    const char* path;
};
constexpr link_row kRearRightLowerLinks[] = {
    {15934, 13941, RR ".lowerArm.link2.r"},
    {15953, 13944, RR ".lowerArm.crossRod.r"},
};

/* Upper inner joints of the rear-right steer-and-upper joints, from the
 * three joint points p1, p2, p3, and the upper-arm points from the link
 * points a, b and the frame point g. */
void rear_right_upper_joints(const zvec& z) {
    const int p1 = 13959, p2 = 13962, p3 = 13965;
    for (int i = 0; i < 3; ++i) difference(z, 15979 + i, p1 + i, p2 + i); /* motion.n */
    for (int i = 0; i < 3; ++i) difference(z, 15982 + i, p1 + i, p2 + i);
    for (int i = 0; i < 3; ++i) midpoint(z, 15985 + i, p2 + i, p1 + i); /* toJointCenter.r */
    for (int i = 0; i < 3; ++i) offset_from_midpoint(z, 15988 + i, p1 + i, p2 + i, p1 + i);
    for (int i = 0; i < 3; ++i) offset_from_midpoint(z, 15991 + i, p2 + i, p2 + i, p1 + i);
    for (int i = 0; i < 3; ++i) offset_from_midpoint(z, 15994 + i, p3 + i, p2 + i, p1 + i);

    const int a = 13968, b = 13971, g = 13974;
    copy_run(z, 15997, a, 3);
    copy_run(z, 16000, b, 3);
    for (int i = 0; i < 3; ++i) difference(z, 16003 + i, g + i, a + i); /* link1.r */
    for (int i = 0; i < 3; ++i) difference(z, 16006 + i, g + i, b + i); /* link2.r */
    for (int i = 0; i < 3; ++i) {
        difference_of_third_points(z, 16009 + i, g + i, b + i, g + i, a + i); /* crossRod.r */
    }
    for (int i = 0; i < 3; ++i) point_at_one_third(z, 16012 + i, g + i, a + i); /* toCrossRod.r */
    copy_run(z, 16015, g, 3);                                                     /* toFrameB.r */
}

/* The rear-right upper arm's frame: x from link 2's point b to link 1's
 * point a, z along (g - a) x (b - a). */
void rear_right_upper_arm_frame(qel_t* qel, const zvec& z, array_pool& arrays) {
    const int a = 13968, b = 13971, g = 13974;
    double nx[3], nz[3];
    for (int i = 0; i < 3; ++i) nx[i] = z[a + i] - z[b + i];
    nz[0] = (z[b + 2] - z[a + 2]) * (z[g + 1] - z[a + 1]) - (z[b + 1] - z[a + 1]) * (z[g + 2] - z[a + 2]);
    nz[1] = (z[b] - z[a]) * (z[g + 2] - z[a + 2]) - (z[b + 2] - z[a + 2]) * (z[g] - z[a]);
    nz[2] = (z[b + 1] - z[a + 1]) * (z[g] - z[a]) - (z[b] - z[a]) * (z[g + 1] - z[a + 1]);
    frame_from_xz(qel, z, arrays, 16018, nx, nz);
}

/* The rear stabilizer's linkages: the revolute axis r, the joint offsets
 * and the link vectors (inputs r, q, a, b, c, d, three elements each from
 * `in`). The right-hand axis is the negated r, and its two half offsets are
 * exchanged with the left's. */
void rear_stabilizer_left(qel_t* qel, const zvec& z) {
    const int r = 14180, q = 14183, a = 14186, b = 14189, c = 14192, d = 14195;
    checked_length(qel, z, 16146, r, named(RS ".leftLinkage.revolute.r0J1"));
    for (int i = 0; i < 3; ++i) half_offset(z, 16147 + i, r + i);
    for (int i = 0; i < 3; ++i) offset_less_half(z, 16150 + i, r + i, r + i);
    for (int i = 0; i < 3; ++i) negative_half_offset(z, 16153 + i, r + i);
    for (int i = 0; i < 3; ++i) offset_less_half(z, 16156 + i, q + i, r + i);
    copy_run(z, 16159, a, 3);
    copy_run(z, 16162, a, 3);
    copy_run(z, 16165, a, 3);
    copy_run(z, 16168, b, 3);
    copy_run(z, 16171, c, 3);
    for (int i = 0; i < 3; ++i) difference(z, 16174 + i, d + i, c + i);
    for (int i = 0; i < 3; ++i) difference(z, 16177 + i, d + i, c + i);
    for (int i = 0; i < 3; ++i) difference(z, 16180 + i, b + i, d + i);
    for (int i = 0; i < 3; ++i) difference(z, 16183 + i, d + i, c + i);
    for (int i = 0; i < 3; ++i) difference(z, 16186 + i, d + i, c + i);
}

void rear_stabilizer_right(const zvec& z) {
    const int r = 14198, q = 14201, a = 14204, b = 14207, c = 14210, d = 14213;
    for (int i = 0; i < 3; ++i) negation(z, 16189 + i, r + i);
    for (int i = 0; i < 3; ++i) negation(z, 16192 + i, r + i);
    for (int i = 0; i < 3; ++i) half_offset(z, 16195 + i, r + i);
    for (int i = 0; i < 3; ++i) negative_half_offset(z, 16198 + i, r + i);
    for (int i = 0; i < 3; ++i) offset_less_half(z, 16201 + i, r + i, r + i);
    for (int i = 0; i < 3; ++i) offset_less_half(z, 16204 + i, q + i, r + i);
    copy_run(z, 16207, a, 3);
    copy_run(z, 16210, a, 3);
    copy_run(z, 16213, a, 3);
    copy_run(z, 16216, b, 3);
    copy_run(z, 16219, c, 3);
    for (int i = 0; i < 3; ++i) difference(z, 16222 + i, d + i, c + i);
    for (int i = 0; i < 3; ++i) difference(z, 16225 + i, d + i, c + i);
    for (int i = 0; i < 3; ++i) difference(z, 16228 + i, b + i, d + i);
    for (int i = 0; i < 3; ++i) difference(z, 16231 + i, d + i, c + i);
    for (int i = 0; i < 3; ++i) difference(z, 16234 + i, d + i, c + i);
}

/* Chassis motion: eight entries of L * R (the entry (1,3) is an earlier
 * piece's), each L_i1 R_1j + L_i2 R_2j + L_i3 R_3j. */
void chassis_motion_product(const zvec& z) {
    static const int L[3][3] = {{5965, 5966, 5967}, {5968, 14554, 14555}, {5969, 14556, 14557}};
    static const int R[3][3] = {{14550, 14551, 5960}, {14552, 14553, 5961}, {5962, 5963, 5964}};
    static const int kEntries[8][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (int e = 0; e < 8; ++e) {
        const int i = kEntries[e][0];
        const int j = kEntries[e][1];
        row_product(z, 16478 + e, {L[i][0], R[0][j], L[i][1], R[1][j], L[i][2], R[2][j]});
    }
}

/* Battery pack: the limited minimum cell voltage vCellMinLimP, the charge
 * Q_cap, half the nominal capacity and the capacity in ampere hours. */
void battery_pack(const zvec& z) {
    form_mark("singles");
    z[16486] = qel_max(z[5360], z[14562]);
    product(z, 16487, 14563, 21727);
    half(z, 16488, 14565);
    form_mark("singles");
    z[16489] = z[14565] / 3600.0;
    form_mark("singles");
    z[16490] = z[14565] / 3600.0;
}

/* Bearing mounts of the four motors: the translation r (a copy, its
 * length, a second copy) and six further values u. */
struct motor_row {
    int t, r;
    const char* path;
};
constexpr motor_row kMotorMounts[] = {
    {16491, 14567, PT ".motor1.multibody3D.bearingMount.translation.r"},
    {16504, 14576, PT ".motor2.multibody3D.bearingMount.translation.r"},
    {16517, 14585, PT ".motor3.multibody3D.bearingMount.translation.r"},
    {16530, 14594, PT ".motor4.multibody3D.bearingMount.translation.r"},
};

/* Road points p1, p2, p3 and the road's tangent u and normal w. */
void road_directions(const zvec& z) {
    const int p1 = 14623, p2 = 14626, p3 = 14629, u = 14632, w = 14635;
    for (int i = 0; i < 3; ++i) difference(z, 16549 + i, p2 + i, p1 + i);
    for (int i = 0; i < 3; ++i) difference(z, 16552 + i, p2 + i, p3 + i);
    for (int i = 0; i < 3; ++i) difference(z, 16555 + i, p1 + i, p3 + i);
    /* w x u, the road's lateral direction */
    cross_element_negated_first(z, 16558, w + 1, u + 2, w + 2, u + 1);
    cross_element_negated_first(z, 16559, w + 2, u, w, u + 2);
    cross_element_negated_first(z, 16560, w, u + 1, w + 1, u);
}

/* Front-left upper-arm rods: first element, rod vector, density, unit rows
 * of R_cm.T, offset. */
struct rod_row {
    int g, a, f, m, p;
};
constexpr rod_row kFrontLeftUpperArmRods[] = {
    {16685, 14920, 6730, 6740, 968},
    {16698, 14939, 6758, 6768, 1023},
    {16711, 14958, 6786, 6796, 1078},
};

/* First half: the rear-right linkage, the rear stabilizer and the wheel grids. */
void rear_right_and_wheels(qel_t* qel, const zvec& z, array_pool& arrays) {
    copy_run(z, 15932, 13939, 2); /* end of lowerInnerJoints.toJoint2.r */
    for (const link_row& l : kRearRightLowerLinks) {
        link_group(qel, z, arrays, l.t, l.r, named(l.path));
    }
    translation_group(qel, z, 15972, 13947, named(RR ".lowerArm.toLink2.r"));
    rear_right_upper_joints(z);
    rear_right_upper_arm_frame(qel, z, arrays);
    copy_run(z, 16027, 13974, 3);
    copy_run(z, 16030, 13977, 3);
    copy_run(z, 16033, 13981, 6);

    /* Two inertia values of one box under a fixed rotation. */
    constant_rotation(z, 16039, {0.4228854653311236, 13988});
    constant_rotation(z, 16040, {0.9061831399952656, 13988});
    constant_rotation(z, 16041, {0.9061831399952656, 13989});
    constant_rotation(z, 16042, {-0.4228854653311236, 13989});

    copy_run(z, 16043, 13993, 3);
    thin_box_inertia(z, 16046, 11908, 13999); /* upright.toFrame_c body */
    copy_run(z, 16049, 14000, 3);
    copy_run(z, 16052, 14006, 9);
    orthogonal_vector(qel, z, arrays, 16061, 14037); /* upright.hub.fixedOffset.r */
    width_from_length(qel, z, 16064, 14040, RR ".upright.hub.fixedOffset");
    copy_run(z, 16065, 14044, 3);
    orthogonal_vector(qel, z, arrays, 16068, 14048); /* upright.toFrame_d.r */
    copy_run(z, 16071, 14055, 6);
    copy_run(z, 16077, 14062, 3);
    copy_run(z, 16080, 14071, 3);
    symmetric_product(z, 16083, 14074, 8683); /* kingPin.R_I.T */
    copy_run(z, 16092, 14089, 3);
    symmetric_product(z, 16095, 14092, 8728); /* steeringLever.R_I.T */
    copy_run(z, 16104, 14098, 3);
    copy_run(z, 16107, 14111, 3);
    rod_box_inertia(z, 16110, 12094, 14117); /* steerLink.rod body */
    copy_run(z, 16113, 14118, 3);
    copy_run(z, 16116, 14133, 21);
    copy_run(z, 16137, 14164, 3);
    copy_run(z, 16140, 14177, 6);

    rear_stabilizer_left(qel, z);
    rear_stabilizer_right(z);
    orthogonal_vector(qel, z, arrays, 16237, 14216); /* stabilizer toCenter.r */

    /* wheel_1 .. wheel_4: hub mount, revolute surface and hub frame rows */
    for (int w = 0; w < 4; ++w) {
        copy_run(z, 16240 + 57 * w, 14226 + 76 * w, 3);
        copy_run(z, 16243 + 57 * w, 14245 + 76 * w, 54);
    }
}

/* Second half: chassis motion, battery, motors, road, ground path, tables and
 * the front-left upper joints. */
void chassis_powertrain_front_left(qel_t* qel, const zvec& z, array_pool& arrays) {
    orthogonal_vector(qel, z, arrays, 16468, 14528); /* motion.toSummary.r */
    width_from_length(qel, z, 16471, 14531, "vehicle.chassis.motion.toSummary");
    copy_run(z, 16472, 14544, 6);
    chassis_motion_product(z);
    battery_pack(z);
    for (const motor_row& m : kMotorMounts) {
        translation_group(qel, z, m.t, m.r, named(m.path));
        copy_run(z, m.t + 7, m.r + 3, 6);
    }
    copy_run(z, 16543, 14603, 3);
    copy_run(z, 16546, 14613, 3);
    road_directions(z);

    /* Path positions one unit ahead of, at and behind the coordinate. */
    ground_path_position(qel, z, arrays, 16561, z[5306] + 1.0, z[14639]);
    ground_path_position(qel, z, arrays, 16563, z[5306], z[14639]);
    ground_path_position(qel, z, arrays, 16565, z[5306] - 1.0, z[14639]);
    form_mark("singles");
    z[16567] = qel_max(0.0, z[9996] - z[14640]); /* gravity arrow beyond its limit */
    table_abscissa_limits(qel, z, 16568, 6);
    table_abscissa_limits(qel, z, 16570, 7);

    copy_run(z, 16572, 14648, 3);
    cross_product(z, 16575, 12721, 14756); /* lowerInnerJoints: n x flags */
    copy_run(z, 16578, 14759, 12);
    copy_run(z, 16590, 14780, 3);
    copy_run(z, 16593, 14784, 3);
    rod_box_inertia(z, 16596, 12773, 14790); /* lowerArm.link1 */
    copy_run(z, 16599, 14791, 3);
    copy_run(z, 16602, 14797, 3);
    rod_box_inertia(z, 16605, 12792, 14803); /* lowerArm.link2 */
    copy_run(z, 16608, 14804, 3);
    copy_run(z, 16611, 14810, 3);
    rod_box_inertia(z, 16614, 12811, 14816); /* lowerArm.crossRod */
    copy_run(z, 16617, 14817, 3);
    copy_run(z, 16620, 14823, 3);
    copy_run(z, 16623, 14827, 3);
    copy_run(z, 16626, 14831, 3);
    scaled_matrix(z, 16629, 14834, 10456); /* upright.toFrame_b */
    copy_run(z, 16638, 14840, 3);
    scaled_matrix(z, 16641, 14843, 10484); /* upright.toFrame_c */
    copy_run(z, 16650, 14855, 6);
    copy_run(z, 16656, 14865, 3);

    guarded_unit_vector(qel, z, 16659, 14871, named(FLU ".kingPin.revolute_axis"));
    orthogonal_vector(qel, z, arrays, 16662, 14875); /* upperInnerJoints.toJointCenter.r */
    orthogonal_vector(qel, z, arrays, 16665, 14882); /* upperInnerJoints.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 16668, 14889); /* upperInnerJoints.toJoint2.r */
    for (int i = 0; i < 3; ++i) sum(z, 16671 + i, 12964 + i, 14896 + i);
    orthogonal_vector(qel, z, arrays, 16674, 14899); /* upperInnerJoints.toFrameB.r */
    orthogonal_vector(qel, z, arrays, 16677, 14906); /* upperArm.toLink1.r */
    width_from_length(qel, z, 16680, 14909, FLU ".upperArm.toLink1");
    orthogonal_vector(qel, z, arrays, 16681, 14913); /* upperArm.toLink2.r */
    width_from_length(qel, z, 16684, 14916, FLU ".upperArm.toLink2");
    for (const rod_row& r : kFrontLeftUpperArmRods) {
        rod_body_group(qel, z, arrays, r.g, r.a, r.f, r.m, r.p);
    }
    orthogonal_vector(qel, z, arrays, 16724, 14977); /* upperArm.toCrossRod.r */
    width_from_length(qel, z, 16727, 14980, FLU ".upperArm.toCrossRod");
    orthogonal_vector(qel, z, arrays, 16728, 14984); /* upperArm.toFrameB.r */
    width_from_length(qel, z, 16731, 14987, FLU ".upperArm.toFrameB");
    dot_product(z, 16732, 14868, 14991);
    guarded_unit_vector(qel, z, 16733, 15000, temporaries(34908));

    /* (-0.0285.., 0.00958, -0.0008..) x v, the king pin's offset */
    const int v = 15003;
    constant_rotation(z, 16736, {0.0008000000000000022, v + 1}, {0.00958, v + 2});
    constant_rotation(z, 16737, {0.028500000000000015, v + 2}, {-0.0008000000000000022, v});
    constant_rotation(z, 16738, {-0.028500000000000015, v + 1}, {-0.00958, v});

    copy_run(z, 16739, 15012, 3);
    rotated_matrix(z, 16742, 15018, layout::symmetric_product, 6858); /* kingPin.R_I.T */
    copy_run(z, 16751, 15030, 3);
    rotated_matrix(z, 16754, 15036, layout::symmetric_product, 6915); /* steeringLever.R_I.T */
    copy_run(z, 16763, 15051, 3);
    scaled_matrix(z, 16766, 15054, 10728); /* steerLink.rod */
    copy_run(z, 16775, 15060, 6);
    orthogonal_vector(qel, z, arrays, 16781, 15084); /* front-right lowerArm.link1.r */
}

}  // namespace
}  // namespace geometry
}  // namespace zolmar5

int model_init_eval_dependent_parameters_12(qel_t* qel) {
    using namespace zolmar5::geometry;
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::zvec z(qel);
    piece_arrays<38, 3, 3> arrays(qel);
    rear_right_and_wheels(qel, z, arrays);
    chassis_powertrain_front_left(qel, z, arrays);
    qel_dynamic_function_free(&mark);
    return status;
}
