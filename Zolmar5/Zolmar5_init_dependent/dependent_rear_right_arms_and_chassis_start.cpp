/* Dependent-parameter piece 14: z[17509 .. 18326].
 *
 * The rear-right lower arm's cross rod and upper joints and arm, the rear
 * stabilizer's linkages, the wheel grids, the chassis' start orientation,
 * the battery's internal resistance, the motor bearing mounts, the
 * chassis-motion initialization and the front-left linkage's inertia
 * terms. */
#include <stdio.h>

#include "Zolmar5_sequence_functions.h"
#include "body_groups.h"

#define RR "vehicle.chassis.rearSuspension.rightLinkage"
#define RRU RR ".steerAndUpperJoints"
#define RS "vehicle.chassis.rearSuspension.stabilizer"
#define BC "vehicle.powertrain.batteryPack.core"
#define PT "vehicle.powertrain"

namespace zolmar5 {
namespace geometry {
namespace {

struct translation_row {
    int t, r;
    const char* path;
    bool leading_copy;
};
constexpr translation_row kRearRightUpperJointTranslations[] = {
    {17530, 15985, RRU ".upperInnerJoints.toJointCenter.r", false},
    {17537, 15988, RRU ".upperInnerJoints.toJoint1.r", false},
    {17544, 15991, RRU ".upperInnerJoints.toJoint2.r", false},
    {17551, 15994, RRU ".upperInnerJoints.toFrameB.r", true},
    {17561, 15997, RRU ".upperArm.toLink1.r", false},
    {17568, 16000, RRU ".upperArm.toLink2.r", false},
};
constexpr translation_row kRearRightUpperArmTranslations[] = {
    {17632, 16012, RRU ".upperArm.toCrossRod.r", false},
    {17639, 16015, RRU ".upperArm.toFrameB.r", false},
};

struct link_row {
    int t, r;
    const char* path;
};
constexpr link_row kRearRightUpperArmLinks[] = {
    {17575, 16003, RRU ".upperArm.link1.r"},
    {17594, 16006, RRU ".upperArm.link2.r"},
    {17613, 16009, RRU ".upperArm.crossRod.r"},
};

constexpr stabilizer_linkage kRearStabilizer[] = {
    {17712, RS ".leftLinkage.", 16143, 16147, 4354, 0, 58317, 58338, 23544},
    {17797, RS ".rightLinkage.", 16189, 16195, 4444, 58386, 59016, 59037, 23923},
};

/* Motor bearing mounts: first element, first input, path of the mount's
 * translation (without ".r"). */
struct motor_row {
    int o, b;
    const char* translation;
};
constexpr motor_row kMotorMounts[] = {
    {18091, 16491, PT ".motor1.multibody3D.bearingMount.translation"},
    {18110, 16504, PT ".motor2.multibody3D.bearingMount.translation"},
    {18129, 16517, PT ".motor3.multibody3D.bearingMount.translation"},
    {18148, 16530, PT ".motor4.multibody3D.bearingMount.translation"},
};

/* The fixed-axes inertia of the rear-right upright's box: C * M stored
 * column by column with C's first row not multiplied out. */
void rear_right_fixed_axes_inertia(const zvec& z) {
    const double s = 0.4228854653311236, c = 0.9061831399952656;
    box_inertia_axial(z, 17649, 0.0278, 11892);
    constant_rotation(z, 17650, {s, 5938}, {c, 5939});
    constant_rotation(z, 17651, {c, 5938}, {-s, 5939});
    zero_element(z, 17652);
    constant_rotation(z, 17653, {s, 16039}, {c, 16041});
    constant_rotation(z, 17654, {c, 16039}, {-s, 16041});
    zero_element(z, 17655);
    constant_rotation(z, 17656, {s, 16040}, {c, 16042});
    constant_rotation(z, 17657, {c, 16040}, {-s, 16042});
}

/* The product A * B that piece 16 composes into the chassis' start
 * orientation. */
void start_orientation_product(const zvec& z) {
    static const int A[3][3] = {{14558, 5955, 14559}, {5956, 5957, 5958}, {14560, 5959, 14561}};
    static const int B[3][3] = {{16478, 16479, 9680}, {16480, 16481, 16482}, {16483, 16484, 16485}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            row_product(z, 18081 + 3 * i + j, {A[i][0], B[0][j], A[i][1], B[1][j], A[i][2], B[2][j]});
        }
    }
}

/* The battery cell's internal resistance r_int, chosen by the integer
 * selector z[21620]: 5 takes it as given, 2 from the nominal heat at the
 * nominal current, 3 from the minimum cell voltage at the maximum
 * discharge current, 4 from the maximum discharge power. Any other value
 * selects nothing and leaves 0, which the log reports. */
void internal_resistance(qel_t* qel, const zvec& z) {
    form_mark("singles");
    const double selector = z[21620];
    double r_int;
    if (selector == 5.0) {
        r_int = z[5341];
    } else if (selector == 2.0) {
        r_int = qel_divide_equation(qel, z[5340], z[12454] * z[12454],
                                    BC ".heatNom / " BC ".iNom_int ^ 2");
    } else if (selector == 3.0) {
        const double q2 = qel_divide_equation(qel, z[5337], (z[5361] + z[5361]) - z[12454],
                                              BC ".vNom / (2 * " BC ".iCellMaxDch - " BC
                                                 ".iNom_int)");
        const double q1 = qel_divide_equation(qel, z[5337] - z[5360], z[5361] - z[12454],
                                              "(" BC ".vNom - " BC ".vCellMin) / (" BC
                                              ".iCellMaxDch - " BC ".iNom_int)");
        r_int = qel_min(q1, q2);
    } else if (selector == 4.0) {
        const double p =
            qel_divide_equation(qel, z[5363], z[16486], BC ".pCellMaxDch / " BC ".vCellMinLimP");
        r_int = qel_divide_equation(qel, z[5337] - z[16486], p - z[12454],
                                    "(" BC ".vNom - " BC ".vCellMinLimP) / (" BC
                                    ".pCellMaxDch / " BC ".vCellMinLimP - " BC ".iNom_int)");
    } else {
        r_int = 0.0;
        char value[32];
        format_text(value, sizeof value, "%.17g", selector);
        qel_log_node(qel->log, logWarning, "InternalResistanceNotSelected",
                     "The selector of <parameter:%s> has the value <val:%s>; only 2, 3, 4 and 5 "
                     "select a way of computing the internal resistance, so it is 0",
                     BC ".r_int", value);
    }
    z[18090] = r_int;
}

/* The motor's bearing mount: the vector orthogonal to its translation, a
 * copy of it, its width, a second copy and the mount's frame. */
void motor_bearing_mount(qel_t* qel, const zvec& z, array_pool& arrays, const motor_row& m) {
    orthogonal_vector(qel, z, arrays, m.o, m.b);
    copy_run(z, m.o + 3, m.b, 3);
    width_from_length(qel, z, m.o + 6, m.b + 3, m.translation);
    copy_run(z, m.o + 7, m.b + 4, 3);
    frame_from_xy(qel, z, arrays, m.o + 10, m.b + 7, m.b + 10);
}

/* The chassis-motion initialization on the road frame T, whose rows are
 * the road's tangent, lateral and normal directions. */
void chassis_motion_initialization(qel_t* qel, const zvec& z, array_pool& arrays) {
    static const int T[3][3] = {{14632, 14633, 14634}, {16558, 16559, 16560}, {14635, 14636, 14637}};
    guarded_unit_vector(qel, z, 18170, 16549, temporaries(2191)); /* eG_0_x_p */
    form_mark("singles");                                          /* ds1 */
    z[18173] = qel_max(0.001, qel_sqrt_equation(qel, squared_length(z, 16552),
                                                "sqrt(temp_00002163 * temp_00002163 + "
                                                "temp_00002164 * temp_00002164 + "
                                                "temp_00002165 * temp_00002165)") /
                                  2.0);
    guarded_unit_vector(qel, z, 18174, 16555, temporaries(2239)); /* eG_0_x_n */

    /* Column j of T against v = z[5303 ..], and the start point: P0 plus
     * column j of T against o = z[12436 ..]. */
    static const int kTargets[3][2] = {{18177, 18178}, {18179, 18180}, {18184, 18185}};
    for (int j = 0; j < 3; ++j) {
        if (j == 2) {
            static const int kRoadFrame[9] = {T[0][0], T[0][1], T[0][2], T[1][0], T[1][1],
                                              T[1][2], T[2][0], T[2][1], T[2][2]};
            axes_rotation_angles(qel, z, arrays, 18181, kRoadFrame, 0.0);
        }
        row_product(z, kTargets[j][0], {T[0][j], 5303, T[1][j], 5304, T[2][j], 5305});
        form_mark("singles");
        z[kTargets[j][1]] =
            (z[14623 + j] + z[T[0][j]] * z[12436]) + (z[T[1][j]] * z[12437] + z[T[2][j]] * z[12438]);
    }
}

/* The rear-right linkage's upper joints and arm. */
void rear_right(qel_t* qel, const zvec& z, array_pool& arrays) {
    rod_body_rest(z, 17506, 15953, 8400, 8410, 3584); /* lowerArm.crossRod */
    orthogonal_vector(qel, z, arrays, 17519, 15972);   /* lowerArm.toLink2.r */
    width_from_length(qel, z, 17522, 15975, RR ".lowerArm.toLink2");
    guarded_unit_vector(qel, z, 17523, 15979, named(RRU ".upperInnerJoints.motion.n"));
    copy_run(z, 17526, 15979, 3);
    checked_length(qel, z, 17529, 15982, temporaries(54474));
    for (const translation_row& r : kRearRightUpperJointTranslations) {
        translation_group(qel, z, r.t, r.r, named(r.path), r.leading_copy);
    }
    for (const link_row& l : kRearRightUpperArmLinks) {
        link_group(qel, z, arrays, l.t, l.r, named(l.path));
    }
    for (const translation_row& r : kRearRightUpperArmTranslations) {
        translation_group(qel, z, r.t, r.r, named(r.path), r.leading_copy);
    }
    for (int j = 0; j < 3; ++j) sum(z, 17646 + j, 15994 + j, 16027 + j); /* the two toFrameB */
    rear_right_fixed_axes_inertia(z);
    copy_run(z, 17658, 16043, 3);
    scaled_matrix(z, 17661, 16046, 11912); /* upright.toFrame_c rod */
    copy_run(z, 17670, 16058, 6);
    copy_run(z, 17676, 16068, 3);
    copy_run(z, 17679, 16077, 3);
    rotated_matrix(z, 17682, 16083, layout::symmetric_product, 8683); /* kingPin.R_I.T */
    rotated_matrix(z, 17691, 16095, layout::symmetric_product, 8728); /* steeringLever.R_I.T */
    copy_run(z, 17700, 16107, 3);
    scaled_matrix(z, 17703, 16110, 12098); /* steerLink.rod */
}

/* The rest: stabilizer, wheels, battery, motors, chassis motion and the
 * front-left linkage. */
void stabilizer_powertrain_front_left(qel_t* qel, const zvec& z, array_pool& arrays) {
    for (const stabilizer_linkage& s : kRearStabilizer) {
        stabilizer_linkage_sequence(qel, z, arrays, s);
    }
    copy_run(z, 17883, 16237, 3);
    /* Each wheel's hub mount vector and compression-profile grid. */
    for (int w = 0; w < 4; ++w) copy_run(z, 17886 + 48 * w, 16240 + 57 * w, 48);
    copy_run(z, 18078, 16468, 3);
    start_orientation_product(z);
    internal_resistance(qel, z);
    for (const motor_row& m : kMotorMounts) motor_bearing_mount(qel, z, arrays, m);
    copy_run(z, 18167, 16543, 3);
    chassis_motion_initialization(qel, z, arrays);

    /* Front-left linkage */
    guarded_unit_vector(qel, z, 18186, 16575, temporaries(30195));
    copy_run(z, 18189, 16593, 3);
    scaled_matrix(z, 18192, 16596, 12777); /* lowerArm.link1 */
    copy_run(z, 18201, 16602, 3);
    scaled_matrix(z, 18204, 16605, 12796); /* lowerArm.link2 */
    copy_run(z, 18213, 16611, 3);
    scaled_matrix(z, 18216, 16614, 12815);                  /* lowerArm.crossRod */
    rotated_matrix(z, 18225, 16629, layout::rows, 10456); /* upright.toFrame_b */
    rotated_matrix(z, 18234, 16641, layout::rows, 10484); /* upright.toFrame_c */
    copy_run(z, 18243, 16662, 9);
    copy_run(z, 18252, 16674, 6);
    copy_run(z, 18258, 16681, 3);
    copy_run(z, 18261, 16685, 3);
    rod_box_inertia(z, 18264, 14923, 16691); /* upperArm.link1 */
    copy_run(z, 18267, 16692, 3);
    copy_run(z, 18270, 16698, 3);
    rod_box_inertia(z, 18273, 14942, 16704); /* upperArm.link2 */
    copy_run(z, 18276, 16705, 3);
    copy_run(z, 18279, 16711, 3);
    rod_box_inertia(z, 18282, 14961, 16717); /* upperArm.crossRod */
    copy_run(z, 18285, 16718, 3);
    copy_run(z, 18288, 16724, 3);
    copy_run(z, 18291, 16728, 3);
    cross_product(z, 18294, 12974, 16733); /* king pin: rRod_ia x offset direction */
    copy_run(z, 18297, 16733, 3);
    copy_run(z, 18300, 16742, 9);
    copy_run(z, 18309, 16754, 9);
    rotated_matrix(z, 18318, 16766, layout::rows, 10728); /* steerLink.rod */
}

}  // namespace
}  // namespace geometry
}  // namespace zolmar5

int model_init_eval_dependent_parameters_14(qel_t* qel) {
    using namespace zolmar5::geometry;
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::zvec z(qel);
    piece_arrays<30, 10, 0> arrays(qel);
    rear_right(qel, z, arrays);
    stabilizer_powertrain_front_left(qel, z, arrays);
    qel_dynamic_function_free(&mark);
    return status;
}
