/* Dependent-parameter piece 13: z[16784 .. 17508].
 *
 * The front-right linkage (lower-arm bodies, lower inner joints' auxiliary
 * axis, upper inner joints, upper arm, inertia of upright, king pin,
 * steering lever and steer link), the steering column mounts and rack;
 * then the front stabilizer's linkages, the rear-left linkage (joints, arm
 * bodies, upright boxes, king pin, steering lever, steer link) and the
 * rear-right lower arm as far as its cross rod. */
#include "Zolmar5_sequence_functions.h"
#include "body_groups.h"

#define FR "vehicle.chassis.frontSuspension.rightLinkage"
#define FRU FR ".steerAndUpperJoints"
#define ST "vehicle.chassis.frontSuspension.steering"
#define FS "vehicle.chassis.frontSuspension.stabilizer"
#define RL "vehicle.chassis.rearSuspension.leftLinkage"
#define RLU RL ".steerAndUpperJoints"
#define RR "vehicle.chassis.rearSuspension.rightLinkage"

namespace zolmar5 {
namespace geometry {
namespace {

/* A rod body: first element, rod vector (length at +3, half at +4),
 * density, unit rows of R_cm.T, offset. */
struct rod_row {
    int g, a, f, m, p;
};

/* Translation vectors: first element, vector, path, leading copy. */
struct translation_row {
    int t, r;
    const char* path;
    bool leading_copy;
};
constexpr translation_row kFrontRightUpperJointTranslations[] = {
    {16860, 15213, FRU ".upperInnerJoints.toJointCenter.r", false},
    {16867, 15216, FRU ".upperInnerJoints.toJoint1.r", false},
    {16874, 15219, FRU ".upperInnerJoints.toJoint2.r", false},
    {16881, 15222, FRU ".upperInnerJoints.toFrameB.r", true},
    {16891, 15225, FRU ".upperArm.toLink1.r", false},
    {16898, 15228, FRU ".upperArm.toLink2.r", false},
};
constexpr translation_row kFrontRightUpperArmTranslations[] = {
    {16962, 15240, FRU ".upperArm.toCrossRod.r", false},
    {16969, 15243, FRU ".upperArm.toFrameB.r", false},
};
constexpr translation_row kSteeringColumnMounts[] = {
    {17042, 15366, ST ".steeringWheel.steeringColumn.mountA.translation.r", false},
    {17049, 15378, ST ".steeringWheel.steeringColumn.mountB.translation.r", false},
};

struct link_row {
    int t, r;
    const char* path;
};
constexpr link_row kFrontRightUpperArmLinks[] = {
    {16905, 15231, FRU ".upperArm.link1.r"},
    {16924, 15234, FRU ".upperArm.link2.r"},
    {16943, 15237, FRU ".upperArm.crossRod.r"},
};

/* The inertia of one body of the front-right linkage in fixed axes: the
 * fixed matrix C times M, stored column by column. C's second row has no
 * third coefficient. */
void fixed_axes_inertia(const zvec& z) {
    const double c11 = -0.11405089077598737, c12 = 0.030608893848655092, c13 = -0.993003267834787;
    const double c21 = 0.25920656994542585, c22 = 0.9658219059936087;
    const double c31 = 0.9590643087980757, c32 = -0.2573929710000542, c33 = -0.11808687509386656;
    /* columns of M: (15267, 15270, 15273), (15268, 15271, 5937), (15269, 15272, 15274) */
    static const int M[3][3] = {{15267, 15270, 15273}, {15268, 15271, 5937}, {15269, 15272, 15274}};
    for (int j = 0; j < 3; ++j) {
        const int t = 16979 + 3 * j;
        constant_rotation(z, t, {c11, M[j][0]}, {c12, M[j][1]}, {c13, M[j][2]});
        constant_rotation(z, t + 1, {c21, M[j][0]}, {c22, M[j][1]});
        constant_rotation(z, t + 2, {c31, M[j][0]}, {c32, M[j][1]}, {c33, M[j][2]});
    }
}

/* First half: the front-right linkage and the steering. */
void front_right_and_steering(qel_t* qel, const zvec& z, array_pool& arrays) {
    static const rod_row kLink1 = {16784, 15084, 7039, 7049, 1358};
    static const rod_row kLink2 = {16826, 15162, 7067, 7077, 1413};
    static const rod_row kCrossRod = {16839, 15181, 7095, 7105, 1468};

    rod_copy_mass_centre(z, kLink1.g, kLink1.a, kLink1.f, kLink1.m, kLink1.p);
    copy_run(z, 16791, 15100, 3);
    orthogonal_vector(qel, z, arrays, 16794, 15103); /* lowerArm.toCrossRod.r */
    width_from_length(qel, z, 16797, 15106, FR ".lowerArm.toCrossRod");
    orthogonal_vector(qel, z, arrays, 16798, 15110); /* lowerArm.toFrameB.r */
    width_from_length(qel, z, 16801, 15113, FR ".lowerArm.toFrameB");
    orthogonal_vector(qel, z, arrays, 16802, 15117); /* lowerSpringDamperMount.translation1.r */
    orthogonal_vector(qel, z, arrays, 16805, 15124); /* stabilizerMount.translation3.r */
    near_zero_flags(z, 16808, 15131, 15132);          /* lowerInnerJoints auxiliary axis */
    orthogonal_vector(qel, z, arrays, 16811, 15134); /* lowerInnerJoints.toJointCenter.r */
    orthogonal_vector(qel, z, arrays, 16814, 15141); /* lowerInnerJoints.toFrameB.r */
    orthogonal_vector(qel, z, arrays, 16817, 15148); /* lowerInnerJoints.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 16820, 15155); /* lowerInnerJoints.toJoint2.r */
    orthogonal_vector(qel, z, arrays, 16823, 15162); /* lowerArm.link2.r */
    rod_copy_mass_centre(z, kLink2.g, kLink2.a, kLink2.f, kLink2.m, kLink2.p);
    copy_run(z, 16833, 15178, 3);
    orthogonal_vector(qel, z, arrays, 16836, 15181); /* lowerArm.crossRod.r */
    rod_copy_mass_centre(z, kCrossRod.g, kCrossRod.a, kCrossRod.f, kCrossRod.m, kCrossRod.p);
    copy_run(z, 16846, 15197, 3);
    orthogonal_vector(qel, z, arrays, 16849, 15200); /* lowerArm.toLink2.r */
    width_from_length(qel, z, 16852, 15203, FR ".lowerArm.toLink2");

    guarded_unit_vector(qel, z, 16853, 15207, named(FRU ".upperInnerJoints.motion.n"));
    copy_run(z, 16856, 15207, 3);
    checked_length(qel, z, 16859, 15210, temporaries(39587));
    for (const translation_row& r : kFrontRightUpperJointTranslations) {
        translation_group(qel, z, r.t, r.r, named(r.path), r.leading_copy);
    }
    for (const link_row& l : kFrontRightUpperArmLinks) {
        link_group(qel, z, arrays, l.t, l.r, named(l.path));
    }
    for (const translation_row& r : kFrontRightUpperArmTranslations) {
        translation_group(qel, z, r.t, r.r, named(r.path), r.leading_copy);
    }
    for (int i = 0; i < 3; ++i) sum(z, 16976 + i, 15222 + i, 15255 + i); /* the two toFrameB */
    fixed_axes_inertia(z);
    copy_run(z, 16988, 15275, 3);
    scaled_matrix(z, 16991, 15278, 10898); /* upright.toFrame_c rod */
    copy_run(z, 17000, 15290, 6);
    copy_run(z, 17006, 15300, 3);
    copy_run(z, 17009, 15309, 3);
    rotated_matrix(z, 17012, 15315, layout::symmetric_product, 7378); /* kingPin.R_I.T */
    rotated_matrix(z, 17021, 15327, layout::symmetric_product, 7423); /* steeringLever.R_I.T */
    copy_run(z, 17030, 15339, 3);
    scaled_matrix(z, 17033, 15342, 11084); /* steerLink.rod */
    for (const translation_row& r : kSteeringColumnMounts) {
        translation_group(qel, z, r.t, r.r, named(r.path), r.leading_copy);
    }
    copy_run(z, 17056, 15390, 6);
    rotated_matrix(z, 17062, 15402, layout::symmetric_product, 7646); /* rack.body.R_I.T */
}

constexpr stabilizer_linkage kFrontStabilizer[] = {
    {17071, FS ".leftLinkage.", 15432, 15436, 2429, 0, 44265, 44286, 20219},
    {17156, FS ".rightLinkage.", 15478, 15484, 2519, 44334, 44964, 44985, 20598},
};

constexpr rod_row kRearLeftUpperArmRods[] = {
    {17355, 15693, 8035, 8045, 3084},
    {17368, 15712, 8063, 8073, 3139},
    {17381, 15731, 8091, 8101, 3194},
};

/* Second half: the front stabilizer, the rear-left linkage and the rear-right
 * lower arm. */
void front_stabilizer_and_rear(qel_t* qel, const zvec& z, array_pool& arrays) {
    for (const stabilizer_linkage& s : kFrontStabilizer) {
        stabilizer_linkage_sequence(qel, z, arrays, s);
    }
    copy_run(z, 17242, 15526, 3);

    /* Rear-left linkage */
    cross_product(z, 17245, 13529, 15529); /* lowerInnerJoints: n x flags */
    copy_run(z, 17248, 15532, 12);
    copy_run(z, 17260, 15553, 3);
    copy_run(z, 17263, 15557, 3);
    rod_box_inertia(z, 17266, 13581, 15563); /* lowerArm.link1 */
    copy_run(z, 17269, 15564, 3);
    copy_run(z, 17272, 15570, 3);
    rod_box_inertia(z, 17275, 13600, 15576); /* lowerArm.link2 */
    copy_run(z, 17278, 15577, 3);
    copy_run(z, 17281, 15583, 3);
    rod_box_inertia(z, 17284, 13619, 15589); /* lowerArm.crossRod */
    copy_run(z, 17287, 15590, 3);
    copy_run(z, 17290, 15596, 3);
    copy_run(z, 17293, 15600, 3);
    copy_run(z, 17296, 15604, 3);
    scaled_matrix(z, 17299, 15607, 11470); /* upright.toFrame_b */
    copy_run(z, 17308, 15613, 3);
    scaled_matrix(z, 17311, 15616, 11498); /* upright.toFrame_c */
    copy_run(z, 17320, 15628, 6);
    copy_run(z, 17326, 15638, 3);
    guarded_unit_vector(qel, z, 17329, 15644, named(RLU ".kingPin.revolute_axis"));
    orthogonal_vector(qel, z, arrays, 17332, 15648); /* upperInnerJoints.toJointCenter.r */
    orthogonal_vector(qel, z, arrays, 17335, 15655); /* upperInnerJoints.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 17338, 15662); /* upperInnerJoints.toJoint2.r */
    for (int i = 0; i < 3; ++i) sum(z, 17341 + i, 13772 + i, 15669 + i);
    orthogonal_vector(qel, z, arrays, 17344, 15672); /* upperInnerJoints.toFrameB.r */
    orthogonal_vector(qel, z, arrays, 17347, 15679); /* upperArm.toLink1.r */
    width_from_length(qel, z, 17350, 15682, RLU ".upperArm.toLink1");
    orthogonal_vector(qel, z, arrays, 17351, 15686); /* upperArm.toLink2.r */
    width_from_length(qel, z, 17354, 15689, RLU ".upperArm.toLink2");
    for (const rod_row& r : kRearLeftUpperArmRods) {
        rod_body_group(qel, z, arrays, r.g, r.a, r.f, r.m, r.p);
    }
    orthogonal_vector(qel, z, arrays, 17394, 15750); /* upperArm.toCrossRod.r */
    width_from_length(qel, z, 17397, 15753, RLU ".upperArm.toCrossRod");
    orthogonal_vector(qel, z, arrays, 17398, 15757); /* upperArm.toFrameB.r */
    width_from_length(qel, z, 17401, 15760, RLU ".upperArm.toFrameB");
    row_product(z, 17402, {15764, 15641, 15765, 15642, 15766, 15643});
    /* The king pin's offset direction: (0, unit vector in the y-z plane). */
    zero_element(z, 17403);
    guarded_unit_vector2(qel, z, 17404, 15773, temporaries(49808));
    /* v x (0.0166.., 0, 0) */
    zero_element(z, 17406);
    constant_rotation(z, 17407, {0.016600000000000004, 15777});
    constant_rotation(z, 17408, {-0.016600000000000004, 15776});
    copy_run(z, 17409, 15784, 3);
    rotated_matrix(z, 17412, 15790, layout::symmetric_product, 8163); /* kingPin.R_I.T */
    copy_run(z, 17421, 15802, 3);
    rotated_matrix(z, 17424, 15808, layout::symmetric_product, 8220); /* steeringLever.R_I.T */
    copy_run(z, 17433, 15823, 3);
    scaled_matrix(z, 17436, 15826, 11742); /* steerLink.rod */
    copy_run(z, 17445, 15832, 6);

    /* Rear-right lower arm */
    rod_body_group(qel, z, arrays, 17451, 15856, 8344, 8354, 3474); /* link1 */
    orthogonal_vector(qel, z, arrays, 17464, 15875); /* lowerArm.toCrossRod.r */
    width_from_length(qel, z, 17467, 15878, RR ".lowerArm.toCrossRod");
    orthogonal_vector(qel, z, arrays, 17468, 15882); /* lowerArm.toFrameB.r */
    width_from_length(qel, z, 17471, 15885, RR ".lowerArm.toFrameB");
    orthogonal_vector(qel, z, arrays, 17472, 15889); /* lowerSpringDamperMount.translation1.r */
    orthogonal_vector(qel, z, arrays, 17475, 15896); /* stabilizerMount.translation3.r */
    near_zero_flags(z, 17478, 15903, 15904);          /* lowerInnerJoints auxiliary axis */
    orthogonal_vector(qel, z, arrays, 17481, 15906); /* lowerInnerJoints.toJointCenter.r */
    orthogonal_vector(qel, z, arrays, 17484, 15913); /* lowerInnerJoints.toFrameB.r */
    orthogonal_vector(qel, z, arrays, 17487, 15920); /* lowerInnerJoints.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 17490, 15927); /* lowerInnerJoints.toJoint2.r */
    rod_body_group(qel, z, arrays, 17493, 15934, 8372, 8382, 3529); /* link2 */
    orthogonal_vector(qel, z, arrays, 17506, 15953); /* crossRod: piece 14 goes on */
}

}  // namespace
}  // namespace geometry
}  // namespace zolmar5

int model_init_eval_dependent_parameters_13(qel_t* qel) {
    using namespace zolmar5::geometry;
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::zvec z(qel);
    piece_arrays<76, 5, 0> arrays(qel);
    front_right_and_steering(qel, z, arrays);
    front_stabilizer_and_rear(qel, z, arrays);
    qel_dynamic_function_free(&mark);
    return status;
}
