/* Upper inner joints and upper arm of the suspension linkages (the upper
 * wishbone under steerAndUpperJoints). The second stage derives the joint
 * axis, the translations of the inner joints and of the arm, the cross rod
 * and the arm's frame from six first-stage vectors: the inner joint points
 * P1, P2, their midpoint and, seen from the midpoint, P1 (A), P2 (B) and
 * the outer joint point (O). The third stage normalises the axis and takes
 * lengths, half vectors and frames of the links. The smaller groups copy
 * the rear-right arm's body matrices, take the two upper-arm width
 * directions and copy them. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

/* Second stage at t from the first stage at u (shared with the front-right
 * instance among the upright bodies). */
void upper_arm_second_stage(piece_frame* f, int t, int u) {
    zvec z(f->qel);
    const int P1 = u, P2 = u + 3, M = u + 6, A = u + 9, B = u + 12, O = u + 15;
    for (int k = 0; k < 3; ++k) z[t + k] = z[P1 + k] - z[P2 + k];      /* motion.n */
    for (int k = 0; k < 3; ++k) z[t + 3 + k] = z[P1 + k] - z[P2 + k];  /* the same again */
    for (int k = 0; k < 3; ++k) z[t + 6 + k] = (z[P2 + k] + z[P1 + k]) * 0.5;
    for (int k = 0; k < 3; ++k) z[t + 9 + k] = z[P1 + k] - (z[P2 + k] + z[P1 + k]) * 0.5;
    for (int k = 0; k < 3; ++k) z[t + 12 + k] = z[P2 + k] - (z[P2 + k] + z[P1 + k]) * 0.5;
    for (int k = 0; k < 3; ++k) z[t + 15 + k] = z[M + k] - (z[P2 + k] + z[P1 + k]) * 0.5;
    z.copy(t + 18, A, 3);                                              /* upperArm.toLink1.r */
    z.copy(t + 21, B, 3);                                              /* upperArm.toLink2.r */
    for (int k = 0; k < 3; ++k) z[t + 24 + k] = z[O + k] - z[A + k];   /* upperArm.link1.r */
    for (int k = 0; k < 3; ++k) z[t + 27 + k] = z[O + k] - z[B + k];   /* upperArm.link2.r */
    for (int k = 0; k < 3; ++k) {                                      /* upperArm.crossRod.r */
        z[t + 30 + k] = ((z[O + k] - z[B + k]) / 3 + z[B + k]) - ((z[O + k] - z[A + k]) / 3 + z[A + k]);
    }
    for (int k = 0; k < 3; ++k) z[t + 33 + k] = (z[O + k] - z[A + k]) / 3 + z[A + k];
    z.copy(t + 36, O, 3);                                              /* upperArm.toFrameB.r */
    {
        /* Frame of the arm: x along A - B, z = (O - A) x (B - A). */
        double a[3], b[3], o[3];
        load3(z, a, A);
        load3(z, b, B);
        load3(z, o, O);
        const double nx[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
        const double nz[3] = {
            (b[2] - a[2]) * (o[1] - a[1]) - (b[1] - a[1]) * (o[2] - a[2]),
            (b[0] - a[0]) * (o[2] - a[2]) - (b[2] - a[2]) * (o[0] - a[0]),
            (b[1] - a[1]) * (o[0] - a[0]) - (b[0] - a[0]) * (o[1] - a[1]),
        };
        frame_nxz(f, z, t + 39, nx, nz);
    }
    z.copy(t + 48, O, 3);
}

namespace {

/* Third stage at w from the second stage at t; `temp` names the elements of
 * the repeated axis difference (t + 3 .. t + 5). */
void third_stage(piece_frame* f, const char* linkage, int w, int t, const char* const (&temp)[3]) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    const model_name p(linkage, ".steerAndUpperJoints");
    normalise_vector(qel, z, w, t, model_name(p, ".upperInnerJoints.motion.n"));
    z.copy(w + 3, t, 3);
    char text[kTextSize];
    length_text_of(text, sizeof text, temp[0], temp[1], temp[2]);
    length_with_text(qel, z, w + 6, t + 3, text);
    triplet(qel, z, w + 7, t + 6, model_name(p, ".upperInnerJoints.toJointCenter.r"));
    triplet(qel, z, w + 14, t + 9, model_name(p, ".upperInnerJoints.toJoint1.r"));
    triplet(qel, z, w + 21, t + 12, model_name(p, ".upperInnerJoints.toJoint2.r"));
    z.copy(w + 28, t + 15, 3);
    triplet(qel, z, w + 31, t + 15, model_name(p, ".upperInnerJoints.toFrameB.r"));
    triplet(qel, z, w + 38, t + 18, model_name(p, ".upperArm.toLink1.r"));
    triplet(qel, z, w + 45, t + 21, model_name(p, ".upperArm.toLink2.r"));
    quintuple(f, z, w + 52, t + 24, model_name(p, ".upperArm.link1.r"));
    quintuple(f, z, w + 71, t + 27, model_name(p, ".upperArm.link2.r"));
    quintuple(f, z, w + 90, t + 30, model_name(p, ".upperArm.crossRod.r"));
    triplet(qel, z, w + 109, t + 33, model_name(p, ".upperArm.toCrossRod.r"));
    triplet(qel, z, w + 116, t + 36, model_name(p, ".upperArm.toFrameB.r"));
    /* Frame b of the arm seen from the inner joints' frame. */
    for (int k = 0; k < 3; ++k) z[w + 123 + k] = z[t + 15 + k] + z[t + 48 + k];
}

/* Orthogonal directions of the first copies of upperArm.mountA.translation.r
 * and upperArm.toFrameN[1].r. */
void width_directions(piece_frame* f, int t, int mountA, int toFrameN) {
    zvec z(f->qel);
    orthogonal(f, z, t, mountA);
    orthogonal(f, z, t + 3, toFrameN);
}

}  // namespace

/* Rear-right upper arm: body matrices of link1, link2 and the cross rod,
 * then the first copy of upperArm.mountA.translation.r. */
void rear_right_upper_arm_copies_11979(piece_frame* f) {
    zvec z(f->qel);
    z.copy(11979, 8559, 9);
    z.copy(11988, 8587, 9);
    z.copy(11997, 8615, 9);
    z.copy(12006, 8642, 3);
}

void front_left_upper_arm_second_stage_12916(piece_frame* f) { upper_arm_second_stage(f, 12916, 10551); }

void front_left_upper_arm_directions_12967(piece_frame* f) { width_directions(f, 12967, 10596, 10603); }

void front_right_upper_arm_directions_13248(piece_frame* f) { width_directions(f, 13248, 10992, 10999); }

void rear_left_upper_arm_second_stage_13724(piece_frame* f) { upper_arm_second_stage(f, 13724, 11565); }

void rear_left_upper_arm_directions_13775(piece_frame* f) { width_directions(f, 13775, 11610, 11617); }

void rear_right_upper_arm_directions_14055(piece_frame* f) { width_directions(f, 14055, 12006, 12013); }

void front_left_upper_arm_third_stage_14868(piece_frame* f) {
    static const char* const kTemp[3] = {"temp_00033144", "temp_00033145", "temp_00033146"};
    third_stage(f, kFrontLeft, 14868, 12916, kTemp);
}

void front_left_upper_arm_direction_copies_14994(piece_frame* f) { zvec(f->qel).copy(14994, 12967, 6); }

void front_right_upper_arm_direction_copies_15303(piece_frame* f) { zvec(f->qel).copy(15303, 13248, 6); }

void rear_left_upper_arm_third_stage_15641(piece_frame* f) {
    static const char* const kTemp[3] = {"temp_00048044", "temp_00048045", "temp_00048046"};
    third_stage(f, kRearLeft, 15641, 13724, kTemp);
}

void rear_left_upper_arm_direction_copies_15767(piece_frame* f) { zvec(f->qel).copy(15767, 13775, 6); }

}  // namespace zolmar5
