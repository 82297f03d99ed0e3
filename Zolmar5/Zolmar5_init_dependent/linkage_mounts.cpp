/* Mount translations of the suspension linkages and the chassis: the
 * translation triplet (first copy, length, second copy) of each mount
 * vector, the orthogonal directions of the body mounts' first copies, and
 * the statements of neighbouring components that share their index runs
 * (the rear-left steer-link rod, rear-right lower-arm matrices, the chassis
 * motion's start parameters). */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

/* The six body mounts of a linkage, in the order of their triplets. */
const char* const kBodyMounts[6] = {
    ".upperMount.translation2.r",        ".upperArmMount.translation.r",
    ".springMount.translation.r",        ".damperMount.translation.r",
    ".innerSteerLinkMount.translation.r", ".lowerArmMount.translation.r",
};

/* The two mounts on a lower arm from the length of the spring-damper
 * mount's vector on: its first copy at o - 3 .. o - 1 belongs to the group
 * before. */
void lower_arm_mounts(piece_frame* f, const char* linkage, int o, int translation1,
                      int translation3) {
    zvec z(f->qel);
    length(f->qel, z, o, translation1, model_name(linkage, ".lowerSpringDamperMount.translation1.r"));
    z.copy(o + 1, translation1, 3);
    triplet(f->qel, z, o + 4, translation3, model_name(linkage, ".stabilizerMount.translation3.r"));
}

/* Orthogonal directions of body mounts first .. first + count - 1, whose
 * first copies lie 7 apart from `copies`. */
void body_mount_directions(piece_frame* f, int t, int copies, int count) {
    zvec z(f->qel);
    for (int k = 0; k < count; ++k) orthogonal(f, z, t + 3 * k, copies + 7 * k);
}

}  // namespace

/* Rear-left steer-link rod: half of its vector, its frame, a second copy
 * of the vector and a copy of its symmetric matrix. */
void rear_left_steer_link_rod_11739(piece_frame* f) {
    zvec z(f->qel);
    half(z, 11739, 8244);
    rod_frame(f, z, 11742, 8244);
    z.copy(11751, 8244, 3);
    z.copy(11754, 8281, 9);
}

/* Rear-left lowerSpringDamperMount.translation1.r and
 * stabilizerMount.translation3.r. */
void rear_left_lower_arm_mount_vectors_11763(piece_frame* f) {
    zvec z(f->qel);
    z.copy(11763, 8298, 3);
    z.copy(11766, 8307, 3);
}

void rear_left_body_mounts_11769(piece_frame* f) {
    zvec z(f->qel);
    for (int k = 0; k < 6; ++k) {
        triplet(f->qel, z, 11769 + 7 * k, 8310 + 3 * k, model_name(kRearLeft, kBodyMounts[k]));
    }
}

/* Rear-right lower arm: the symmetric matrices of link1, link2 and the
 * cross rod. */
void rear_right_lower_arm_matrices_11844(piece_frame* f) {
    zvec z(f->qel);
    z.copy(11844, 8345, 9);
    z.copy(11853, 8373, 9);
    z.copy(11862, 8401, 9);
}

/* First copy of the rear-right lowerArm.toLink1.r. */
void rear_right_first_link_copy_11871(piece_frame* f) {
    zvec z(f->qel);
    z.copy(11871, 8428, 3);
}

/* Rear-right body mounts from the length of upperMount.translation2.r on
 * (its first copy opens the run at 12119). */
void rear_right_body_mounts_12122(piece_frame* f) {
    zvec z(f->qel);
    length(f->qel, z, 12122, 8802, model_name(kRearRight, kBodyMounts[0]));
    z.copy(12123, 8802, 3);
    for (int k = 1; k < 6; ++k) {
        triplet(f->qel, z, 12119 + 7 * k, 8802 + 3 * k, model_name(kRearRight, kBodyMounts[k]));
    }
}

/* First copy of the rear stabilizer's leftLinkage.link1.toFrameN[1].r. */
void rear_stabilizer_first_link_copy_12161(piece_frame* f) {
    zvec z(f->qel);
    z.copy(12161, 8858, 3);
}

/* Chassis front mount from its length on (first copy at 12413), then the
 * rear mount. */
void chassis_mounts_12416(piece_frame* f) {
    zvec z(f->qel);
    length(f->qel, z, 12416, 9681, "vehicle.chassis.frontMount.translation.r");
    z.copy(12417, 9681, 3);
    triplet(f->qel, z, 12420, 9684, "vehicle.chassis.rearMount.translation.r");
}

/* Start parameters of the chassis motion: copies of the start position on
 * the road, height and angles, and zeros; 12439..12441 are
 * vehicle.chassis.motion.initialization.pV_G[1..3]. */
void chassis_motion_start_12427(piece_frame* f) {
    zvec z(f->qel);
    /* Source index of each value, or -1 for the literal 0. */
    static const int kSource[27] = {
        9687, 9688, -1,   9687, 9688, 9689, 9687, 9688, 9689,
        -1,   -1,   9690, 9693, 9691, 9692, 9693, 9691, 9692,
        9694, 5321, 5322, 9695, -1,   -1,   9695, 5319, 5320,
    };
    for (int k = 0; k < 27; ++k) z[12427 + k] = kSource[k] < 0 ? 0.0 : (double)z[kSource[k]];
}

void front_left_lower_arm_mounts_13071(piece_frame* f) {
    lower_arm_mounts(f, kFrontLeft, 13071, 10749, 10752);
}

void front_left_body_mount_directions_13082(piece_frame* f) {
    body_mount_directions(f, 13082, 10755, 6);
}

void rear_left_lower_arm_mounts_13879(piece_frame* f) {
    lower_arm_mounts(f, kRearLeft, 13879, 11763, 11766);
}

void rear_left_body_mount_directions_13890(piece_frame* f) {
    body_mount_directions(f, 13890, 11769, 3);
}

void rear_left_body_mount_directions_13899(piece_frame* f) {
    body_mount_directions(f, 13899, 11790, 3);
}

void front_right_lower_arm_mounts_15120(piece_frame* f) {
    lower_arm_mounts(f, kFrontRight, 15120, 13112, 13115);
}

void rear_right_lower_arm_mounts_15892(piece_frame* f) {
    lower_arm_mounts(f, kRearRight, 15892, 13920, 13923);
}

}  // namespace zolmar5
