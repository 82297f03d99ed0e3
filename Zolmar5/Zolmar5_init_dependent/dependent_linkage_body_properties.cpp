/* Dependent-parameter piece 15: z[18327 .. 19002].
 *
 * Body properties of the front-right linkage, the steering column mounts
 * and the front stabilizer's linkages; then those of the rear-left and
 * rear-right linkages and of the rear stabilizer's linkages. */
#include "Zolmar5_sequence_functions.h"
#include "body_groups.h"

#define FR "vehicle.chassis.frontSuspension.rightLinkage"
#define FRU FR ".steerAndUpperJoints"
#define ST "vehicle.chassis.frontSuspension.steering"
#define FS "vehicle.chassis.frontSuspension.stabilizer"
#define RR "vehicle.chassis.rearSuspension.rightLinkage"
#define RRU RR ".steerAndUpperJoints"
#define RS "vehicle.chassis.rearSuspension.stabilizer"

namespace zolmar5 {
namespace geometry {
namespace {

/* Rod inertia groups: first element, orthogonal vector, box mass, length,
 * centre of mass. */
struct inertia_row {
    int g, o, m, w, c;
};
/* Rod body groups: first element, rod vector, density, unit rows of
 * R_cm.T, offset. */
struct rod_row {
    int g, a, f, m, p;
};

constexpr rod_row kFrontRightUpperArmRods[] = {
    {18410, 16905, 7253, 7263, 1803},
    {18423, 16924, 7281, 7291, 1858},
    {18436, 16943, 7309, 7319, 1913},
};

/* A mount of the steering column: the vector orthogonal to its translation
 * c, a copy, its width from the length L, and a second copy c2. */
struct column_mount {
    int f, c, L, c2;
    const char* translation;
};
constexpr column_mount kSteeringColumnMounts[] = {
    {18500, 17042, 17045, 17046, ST ".steeringWheel.steeringColumn.mountA.translation"},
    {18510, 17049, 17052, 17053, ST ".steeringWheel.steeringColumn.mountB.translation"},
};

/* A front stabilizer linkage's bodies, from the first element f: the
 * inputs that piece 13 wrote for it. */
struct front_stabilizer_row {
    int f;
    const char* prefix;
    int axis2;      /* link2.revolute_axis */
    int center;     /* copy of revolute.toJointCenter.r (toJoint1 +7, toJoint2 +14) */
    int a, b;       /* sum a + b, b a copy of revolute.toFrameB.r */
    int frame_b;    /* second copy of revolute.toFrameB.r */
    rod_row link1;  /* link1.body */
    int link1_to_b; /* copy of link1.toFrameB.r, its length at +3 */
    int n, s;       /* revolute axis (unit) and the sum that piece 13 formed */
    int to_joint1;  /* copy of link2.toJoint1.r */
    int from_joint2; /* copy of link2.fromJoint2.r */
};
constexpr front_stabilizer_row kFrontStabilizer[] = {
    {18529, FS ".leftLinkage.", 17074, 17077, 15454, 17098, 17101,
     {18547, 17108, 7674, 7688, 2368}, 17127, 17071, 17134, 17137, 17145},
    {18571, FS ".rightLinkage.", 17159, 17163, 15502, 17184, 17187,
     {18589, 17194, 7726, 7740, 2458}, 17213, 17156, 17220, 17223, 17231},
};

void front_stabilizer_linkage(qel_t* qel, const zvec& z, array_pool& arrays,
                              const front_stabilizer_row& s) {
    char path[kNameSize];
    format_text(path, sizeof path, "%slink2.revolute_axis", s.prefix);
    guarded_unit_vector(qel, z, s.f, s.axis2, named(path));
    orthogonal_vector(qel, z, arrays, s.f + 3, s.center);       /* revolute.toJointCenter.r */
    orthogonal_vector(qel, z, arrays, s.f + 6, s.center + 7);   /* revolute.toJoint1.r */
    orthogonal_vector(qel, z, arrays, s.f + 9, s.center + 14);  /* revolute.toJoint2.r */
    for (int k = 0; k < 3; ++k) sum(z, s.f + 12 + k, s.a + k, s.b + k);
    orthogonal_vector(qel, z, arrays, s.f + 15, s.frame_b);     /* revolute.toFrameB.r */
    rod_body_group(qel, z, arrays, s.link1.g, s.link1.a, s.link1.f, s.link1.m, s.link1.p);
    orthogonal_vector(qel, z, arrays, s.f + 31, s.link1_to_b); /* link1.toFrameB.r */
    format_text(path, sizeof path, "%slink1.toFrameB", s.prefix);
    width_from_length(qel, z, s.f + 34, s.link1_to_b + 3, path);
    dot_product(z, s.f + 35, s.n, s.s);
    orthogonal_vector(qel, z, arrays, s.f + 36, s.to_joint1);   /* link2.toJoint1.r */
    orthogonal_vector(qel, z, arrays, s.f + 39, s.from_joint2); /* link2.fromJoint2.r */
}

/* First half: front-right linkage, steering column and front stabilizer. */
void front_bodies(qel_t* qel, const zvec& z, array_pool& arrays) {
    rod_inertia_group(z, 18327, 16781, 16787, 15087, 16788); /* lowerArm.link1 */
    copy_run(z, 18336, 16794, 3);
    copy_run(z, 18339, 16798, 3);
    copy_run(z, 18342, 16802, 6);
    cross_product(z, 18348, 15131, 16808); /* lowerInnerJoints: axis x flags */
    copy_run(z, 18351, 16811, 12);
    rod_inertia_group(z, 18363, 16823, 16829, 15165, 16830); /* lowerArm.link2 */
    rod_inertia_group(z, 18372, 16836, 16842, 15184, 16843); /* lowerArm.crossRod */
    copy_run(z, 18381, 16849, 3);
    guarded_unit_vector(qel, z, 18384, 16856, named(FRU ".kingPin.revolute_axis"));
    orthogonal_vector(qel, z, arrays, 18387, 16860); /* upperInnerJoints.toJointCenter.r */
    orthogonal_vector(qel, z, arrays, 18390, 16867); /* upperInnerJoints.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 18393, 16874); /* upperInnerJoints.toJoint2.r */
    for (int k = 0; k < 3; ++k) sum(z, 18396 + k, 15255 + k, 16881 + k);
    orthogonal_vector(qel, z, arrays, 18399, 16884); /* upperInnerJoints.toFrameB.r */
    orthogonal_vector(qel, z, arrays, 18402, 16891); /* upperArm.toLink1.r */
    width_from_length(qel, z, 18405, 16894, FRU ".upperArm.toLink1");
    orthogonal_vector(qel, z, arrays, 18406, 16898); /* upperArm.toLink2.r */
    width_from_length(qel, z, 18409, 16901, FRU ".upperArm.toLink2");
    for (const rod_row& r : kFrontRightUpperArmRods) {
        rod_body_group(qel, z, arrays, r.g, r.a, r.f, r.m, r.p);
    }
    orthogonal_vector(qel, z, arrays, 18449, 16962); /* upperArm.toCrossRod.r */
    width_from_length(qel, z, 18452, 16965, FRU ".upperArm.toCrossRod");
    orthogonal_vector(qel, z, arrays, 18453, 16969); /* upperArm.toFrameB.r */
    width_from_length(qel, z, 18456, 16972, FRU ".upperArm.toFrameB");
    dot_product(z, 18457, 16853, 16976);
    /* entries (1,1), (2,2), (3,3), (1,2), (1,3), (2,3) of piece 13's fixed-axes
     * inertia, which is stored column by column */
    symmetric_pick(z, 18458, 16979);
    rotated_matrix(z, 18464, 16991, layout::rows, 10898); /* upright.toFrame_c */
    copy_run(z, 18473, 17012, 18);
    rotated_matrix(z, 18491, 17033, layout::rows, 11084); /* steerLink.rod */
    for (const column_mount& m : kSteeringColumnMounts) {
        orthogonal_vector(qel, z, arrays, m.f, m.c);
        copy_run(z, m.f + 3, m.c, 3);
        width_from_length(qel, z, m.f + 6, m.L, m.translation);
        copy_run(z, m.f + 7, m.c2, 3);
    }
    copy_run(z, 18520, 17062, 9);
    for (const front_stabilizer_row& s : kFrontStabilizer) {
        front_stabilizer_linkage(qel, z, arrays, s);
    }
    guarded_unit_vector(qel, z, 18613, 17245, temporaries(45095));
}

constexpr inertia_row kRearLeftUpperArmInertia[] = {
    {18688, 17355, 17361, 15696, 17362},
    {18697, 17368, 17374, 15715, 17375},
    {18706, 17381, 17387, 15734, 17388},
};
constexpr rod_row kRearRightUpperArmRods[] = {
    {18837, 17575, 8558, 8568, 3919},
    {18850, 17594, 8586, 8596, 3974},
    {18863, 17613, 8614, 8624, 4029},
};

/* Second half: rear-left and rear-right linkages and the rear stabilizer. */
void rear_bodies(qel_t* qel, const zvec& z, array_pool& arrays) {
    /* rear-left lower-arm rods: a copy, then the scaled matrix */
    static const int kLowerArm[3][3] = {{17263, 17266, 13585}, {17272, 17275, 13604},
                                        {17281, 17284, 13623}};
    for (int r = 0; r < 3; ++r) {
        copy_run(z, 18616 + 12 * r, kLowerArm[r][0], 3);
        scaled_matrix(z, 18619 + 12 * r, kLowerArm[r][1], kLowerArm[r][2]);
    }
    rotated_matrix(z, 18652, 17299, layout::rows, 11470); /* upright.toFrame_b */
    rotated_matrix(z, 18661, 17311, layout::rows, 11498); /* upright.toFrame_c */
    copy_run(z, 18670, 17332, 9);
    copy_run(z, 18679, 17344, 6);
    copy_run(z, 18685, 17351, 3);
    for (const inertia_row& r : kRearLeftUpperArmInertia) {
        rod_inertia_group(z, r.g, r.o, r.m, r.w, r.c);
    }
    copy_run(z, 18715, 17394, 3);
    copy_run(z, 18718, 17398, 3);
    cross_product(z, 18721, 13782, 17403); /* king pin: rRod_ia x offset direction */
    copy_run(z, 18724, 17403, 3);
    copy_run(z, 18727, 17412, 9);
    copy_run(z, 18736, 17424, 9);
    rotated_matrix(z, 18745, 17436, layout::rows, 11742); /* steerLink.rod */

    rod_inertia_group(z, 18754, 17451, 17457, 15859, 17458); /* rear-right lowerArm.link1 */
    copy_run(z, 18763, 17464, 3);
    copy_run(z, 18766, 17468, 3);
    copy_run(z, 18769, 17472, 6);
    cross_product(z, 18775, 15903, 17478); /* lowerInnerJoints: axis x flags */
    copy_run(z, 18778, 17481, 12);
    rod_inertia_group(z, 18790, 17493, 17499, 15937, 17500); /* lowerArm.link2 */
    rod_inertia_group(z, 18799, 17506, 17512, 15956, 17513); /* lowerArm.crossRod */
    copy_run(z, 18808, 17519, 3);
    guarded_unit_vector(qel, z, 18811, 17526, named(RRU ".kingPin.revolute_axis"));
    orthogonal_vector(qel, z, arrays, 18814, 17530); /* upperInnerJoints.toJointCenter.r */
    orthogonal_vector(qel, z, arrays, 18817, 17537); /* upperInnerJoints.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 18820, 17544); /* upperInnerJoints.toJoint2.r */
    for (int k = 0; k < 3; ++k) sum(z, 18823 + k, 16027 + k, 17551 + k);
    orthogonal_vector(qel, z, arrays, 18826, 17554); /* upperInnerJoints.toFrameB.r */
    orthogonal_vector(qel, z, arrays, 18829, 17561); /* upperArm.toLink1.r */
    width_from_length(qel, z, 18832, 17564, RRU ".upperArm.toLink1");
    orthogonal_vector(qel, z, arrays, 18833, 17568); /* upperArm.toLink2.r */
    width_from_length(qel, z, 18836, 17571, RRU ".upperArm.toLink2");
    for (const rod_row& r : kRearRightUpperArmRods) {
        rod_body_group(qel, z, arrays, r.g, r.a, r.f, r.m, r.p);
    }
    orthogonal_vector(qel, z, arrays, 18876, 17632); /* upperArm.toCrossRod.r */
    width_from_length(qel, z, 18879, 17635, RRU ".upperArm.toCrossRod");
    orthogonal_vector(qel, z, arrays, 18880, 17639); /* upperArm.toFrameB.r */
    width_from_length(qel, z, 18883, 17642, RRU ".upperArm.toFrameB");
    dot_product(z, 18884, 17523, 17646);
    /* the six inertia values of the upright.toFrame_b box, from piece 14's
     * column-stored fixed-axes inertia */
    symmetric_pick(z, 18885, 17649);
    rotated_matrix(z, 18891, 17661, layout::rows, 11912); /* upright.toFrame_c */
    copy_run(z, 18900, 17682, 18);
    rotated_matrix(z, 18918, 17703, layout::rows, 12098); /* steerLink.rod */

    /* rear stabilizer, left linkage */
    guarded_unit_vector(qel, z, 18927, 17715, named(RS ".leftLinkage.link2.revolute_axis"));
    orthogonal_vector(qel, z, arrays, 18930, 17718); /* revolute.toJointCenter.r */
    orthogonal_vector(qel, z, arrays, 18933, 17725); /* revolute.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 18936, 17732); /* revolute.toJoint2.r */
    for (int k = 0; k < 3; ++k) sum(z, 18939 + k, 16165 + k, 17739 + k);
    orthogonal_vector(qel, z, arrays, 18942, 17742); /* revolute.toFrameB.r */
    rod_body_group(qel, z, arrays, 18945, 17749, 8826, 8840, 4293); /* link1.body */
    orthogonal_vector(qel, z, arrays, 18958, 17768); /* link1.toFrameB.r */
    width_from_length(qel, z, 18961, 17771, RS ".leftLinkage.link1.toFrameB");
    dot_product(z, 18962, 17712, 17775);
    orthogonal_vector(qel, z, arrays, 18963, 17778); /* link2.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 18966, 17786); /* link2.fromJoint2.r */

    /* rear stabilizer, right linkage (its width and the rest are piece 16's) */
    guarded_unit_vector(qel, z, 18969, 17800, named(RS ".rightLinkage.link2.revolute_axis"));
    orthogonal_vector(qel, z, arrays, 18972, 17804); /* revolute.toJointCenter.r */
    orthogonal_vector(qel, z, arrays, 18975, 17811); /* revolute.toJoint1.r */
    orthogonal_vector(qel, z, arrays, 18978, 17818); /* revolute.toJoint2.r */
    for (int k = 0; k < 3; ++k) sum(z, 18981 + k, 16213 + k, 17825 + k);
    orthogonal_vector(qel, z, arrays, 18984, 17828); /* revolute.toFrameB.r */
    rod_body_group(qel, z, arrays, 18987, 17835, 8878, 8892, 4383); /* link1.body */
    orthogonal_vector(qel, z, arrays, 19000, 17854); /* link1.toFrameB.r */
}

}  // namespace
}  // namespace geometry
}  // namespace zolmar5

int model_init_eval_dependent_parameters_15(qel_t* qel) {
    using namespace zolmar5::geometry;
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::zvec z(qel);
    piece_arrays<108, 0, 0> arrays(qel);
    front_bodies(qel, z, arrays);
    rear_bodies(qel, z, arrays);
    qel_dynamic_function_free(&mark);
    return status;
}
