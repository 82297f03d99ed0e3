/* Lower arm of the suspension linkages: a triangle of link1 and link2 with
 * a cross rod between their one-third points, and the fixed translations
 * toLink1, toLink2, toCrossRod, toFrameB, mountA.translation and
 * toFrameN[1]. Its parameters come in four stages: A, translation triplets
 * of toLink1, mountA and toFrameN[1]; B, their widths and orthogonal
 * directions; C, triplets of toLink2, toCrossRod and toFrameB and a link
 * quintuple per link; D, copies of the stage-B directions, the directions
 * and widths of stage C, and a link block (direction, copies, rod product,
 * point in world coordinates) per link. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

/* Stage B from the toLink1 width on; the direction of toLink1 itself is
 * the statement before. */
void stage_b(piece_frame* f, const char* linkage, int t, int toLink1_length, int mountA_copy,
             int toFrameN_copy, int toFrameN_length) {
    zvec z(f->qel);
    width(f->qel, z, t, toLink1_length, model_name(linkage, ".lowerArm.toLink1.length"));
    orthogonal(f, z, t + 1, mountA_copy);
    orthogonal(f, z, t + 4, toFrameN_copy);
    width(f->qel, z, t + 7, toFrameN_length, model_name(linkage, ".lowerArm.toFrameN[1].length"));
}

/* Stage C of a left linkage: toLink2, link1, link2, crossRod, toCrossRod
 * and toFrameB from the input vectors at `in` (toLink2.r, link1.r,
 * link2.r, crossRod.r, toCrossRod.r, toFrameB.r). */
void left_stage_c(piece_frame* f, const char* linkage, int t, const int (&in)[6]) {
    zvec z(f->qel);
    triplet(f->qel, z, t, in[0], model_name(linkage, ".lowerArm.toLink2.r"));
    quintuple(f, z, t + 7, in[1], model_name(linkage, ".lowerArm.link1.r"));
    quintuple(f, z, t + 26, in[2], model_name(linkage, ".lowerArm.link2.r"));
    quintuple(f, z, t + 45, in[3], model_name(linkage, ".lowerArm.crossRod.r"));
    triplet(f->qel, z, t + 64, in[4], model_name(linkage, ".lowerArm.toCrossRod.r"));
    triplet(f->qel, z, t + 71, in[5], model_name(linkage, ".lowerArm.toFrameB.r"));
}

/* Stage-C values of one link and its body data. */
struct link_inputs {
    int quintuple; /* first copy; length +3, half vector +4, second copy +16 */
    int q;         /* rod-product factor */
    int T;         /* row-normalised body orientation */
    int p;         /* body point */
};

/* Link block at y: direction and copy of the first copy, rod product,
 * point in world coordinates of the half vector, copy of the second copy. */
void link_block(piece_frame* f, int y, const link_inputs& in) {
    zvec z(f->qel);
    orthogonal(f, z, y, in.quintuple);
    z.copy(y + 3, in.quintuple, 3);
    z[y + 6] = rod_product(z[in.quintuple + 3], z[in.q], 0.03);
    world_point(z, y + 7, in.T, in.quintuple + 4, in.p);
    z.copy(y + 10, in.quintuple + 16, 3);
}

/* Stage D of a left linkage from the toLink2 width on: the link blocks and
 * the directions and widths of toCrossRod and toFrameB. `c` is the first
 * index of its stage C. */
void left_stage_d_tail(piece_frame* f, const char* linkage, int t, int c,
                       const link_inputs (&links)[3]) {
    zvec z(f->qel);
    width(f->qel, z, t, c + 3, model_name(linkage, ".lowerArm.toLink2.length"));
    for (int k = 0; k < 3; ++k) link_block(f, t + 1 + 13 * k, links[k]);
    orthogonal(f, z, t + 40, c + 64);
    width(f->qel, z, t + 43, c + 67, model_name(linkage, ".lowerArm.toCrossRod.length"));
    orthogonal(f, z, t + 44, c + 71);
    width(f->qel, z, t + 47, c + 74, model_name(linkage, ".lowerArm.toFrameB.length"));
}

}  // namespace

/* Rear-right stage A from the toLink1 length on (its first copy closes the
 * group before). */
void rear_right_lower_arm_stage_a_11874(piece_frame* f) {
    zvec z(f->qel);
    length(f->qel, z, 11874, 8428, model_name(kRearRight, ".lowerArm.toLink1.r"));
    z.copy(11875, 8428, 3);
    triplet(f->qel, z, 11878, 8431, model_name(kRearRight, ".lowerArm.mountA.translation.r"));
    triplet(f->qel, z, 11885, 8434, model_name(kRearRight, ".lowerArm.toFrameN[1].r"));
}

void front_left_lower_arm_stages_bc_12755(piece_frame* f) {
    stage_b(f, kFrontLeft, 12755, 10401, 10405, 10412, 10415);
    left_stage_c(f, kFrontLeft, 12763, {10419, 10422, 10425, 10428, 10431, 10434});
}

void front_right_lower_arm_stage_b_13172(piece_frame* f) {
    stage_b(f, kFrontRight, 13172, 10860, 10864, 10871, 10874);
}

void rear_left_lower_arm_stages_bc_13563(piece_frame* f) {
    stage_b(f, kRearLeft, 13563, 11415, 11419, 11426, 11429);
    left_stage_c(f, kRearLeft, 13571, {11433, 11436, 11439, 11442, 11445, 11448});
}

void rear_right_lower_arm_stage_b_13980(piece_frame* f) {
    stage_b(f, kRearRight, 13980, 11874, 11878, 11885, 11888);
}

/* Front-left stage D: copies of the three stage-B directions (toLink1's
 * from the lower inner joints' run), the toLink2 direction, then the rest. */
void front_left_lower_arm_stage_d_14771(piece_frame* f) {
    zvec z(f->qel);
    z.copy(14771, 12752, 3);
    z.copy(14774, 12756, 3);
    z.copy(14777, 12759, 3);
    orthogonal(f, z, 14780, 12763);
    const link_inputs links[3] = {
        {12770, 6501, 6511, 517}, {12789, 6529, 6539, 572}, {12808, 6557, 6567, 627}};
    left_stage_d_tail(f, kFrontLeft, 14783, 12763, links);
}

/* Front-right stage C, first part: link1 from its length on (its first
 * copy closes the group before), toCrossRod and toFrameB. */
void front_right_lower_arm_stage_c_15087(piece_frame* f) {
    zvec z(f->qel);
    length(f->qel, z, 15087, 13100, model_name(kFrontRight, ".lowerArm.link1.r"));
    half(z, 15088, 13100);
    rod_frame(f, z, 15091, 13100);
    z.copy(15100, 13100, 3);
    triplet(f->qel, z, 15103, 13103, model_name(kFrontRight, ".lowerArm.toCrossRod.r"));
    triplet(f->qel, z, 15110, 13106, model_name(kFrontRight, ".lowerArm.toFrameB.r"));
}

/* Front-right link2: its length and half vector end piece 10 ... */
void front_right_lower_arm_stage_c_15165(piece_frame* f) {
    zvec z(f->qel);
    length(f->qel, z, 15165, 13133, model_name(kFrontRight, ".lowerArm.link2.r"));
    half(z, 15166, 13133);
}

/* ... its frame and second copy open piece 11, then crossRod and toLink2. */
void front_right_lower_arm_stage_c_15169(piece_frame* f) {
    zvec z(f->qel);
    rod_frame(f, z, 15169, 13133);
    z.copy(15178, 13133, 3);
    quintuple(f, z, 15181, 13136, model_name(kFrontRight, ".lowerArm.crossRod.r"));
    triplet(f->qel, z, 15200, 13139, model_name(kFrontRight, ".lowerArm.toLink2.r"));
}

/* Front-right stage D: only the copies of the three directions here. */
void front_right_lower_arm_stage_d_15258(piece_frame* f) {
    zvec z(f->qel);
    z.copy(15258, 13169, 3);
    z.copy(15261, 13173, 3);
    z.copy(15264, 13176, 3);
}

/* Rear-left stage D from the toLink2 width on; its first statements are in
 * the lower inner joints' run before. */
void rear_left_lower_arm_stage_d_15556(piece_frame* f) {
    const link_inputs links[3] = {
        {13578, 7806, 7816, 2633}, {13597, 7834, 7844, 2688}, {13616, 7862, 7872, 2743}};
    left_stage_d_tail(f, kRearLeft, 15556, 13571, links);
}

/* Rear-right stage C: link1 from its length on, toCrossRod, toFrameB. */
void rear_right_lower_arm_stage_c_15859(piece_frame* f) {
    zvec z(f->qel);
    length(f->qel, z, 15859, 13908, model_name(kRearRight, ".lowerArm.link1.r"));
    half(z, 15860, 13908);
    rod_frame(f, z, 15863, 13908);
    z.copy(15872, 13908, 3);
    triplet(f->qel, z, 15875, 13911, model_name(kRearRight, ".lowerArm.toCrossRod.r"));
    triplet(f->qel, z, 15882, 13914, model_name(kRearRight, ".lowerArm.toFrameB.r"));
}

}  // namespace zolmar5
