/* The front and rear stabilizers (anti-roll bars): each a left and a right
 * linkage of link1, a revolute and link2, a stabilizer mount and the
 * translation toCenter to the bar centre c, the midpoint of the two joint-1
 * hardpoints. First stage: link translation triplets, inertia copies and
 * the hardpoints relative to c; second stage: widths, orthogonal
 * directions and joint-vector differences; third stage: the vectors of the
 * two revolute joints and links. The link2 vectors are measured from the
 * fixed points KL = (xK, 0.75, 0) and KR = (xK, -0.75, 0), xK = 0 at the
 * front and -2.7 at the rear. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

struct stabilizer_inputs {
    const char* path;
    int first;  /* first index of the first stage */
    int second; /* base of the second stage (its first direction is 3 before) */
    int rL, IL, rR, IR, rM, c;
    int PL1, PL2, PL3, PR1, PR2, PR3;
    bool rear;  /* xK = -2.7, else 0 */
};

const stabilizer_inputs kFront = {"vehicle.chassis.frontSuspension.stabilizer", 11290, 13460,
                                  7706, 7709, 7758, 7761, 7772, 7775,
                                  2343, 2340, 2337, 2352, 2349, 2346, false};
const stabilizer_inputs kRear = {"vehicle.chassis.rearSuspension.stabilizer", 12161, 14154,
                                 8858, 8861, 8910, 8913, 8924, 8927,
                                 4268, 4265, 4262, 4277, 4274, 4271, true};

/* point - c, element by element. */
void from_centre(const zvec& z, int t, int point, int c) {
    for (int k = 0; k < 3; ++k) z[t + k] = z[point + k] - z[c + k];
}

/* K - c for the fixed point K = (xK, y, 0). */
void fixed_point_from_centre(const zvec& z, int t, bool rear, double y, int c) {
    z[t] = rear ? -2.7 - z[c] : -z[c];
    z[t + 1] = y - z[c + 1];
    z[t + 2] = -z[c + 2];
}

/* The first stage; the rear's first copy of rL belongs to the mounts' run
 * before it, so it starts at offset 3 there. */
void first_stage(piece_frame* f, const stabilizer_inputs& in, bool with_first_copy) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    const int A = in.first;
    if (with_first_copy) z.copy(A, in.rL, 3);
    length(qel, z, A + 3, in.rL, model_name(in.path, ".leftLinkage.link1.toFrameN[1].r"));
    z.copy(A + 4, in.rL, 3);
    z.copy(A + 7, in.IL, 9);
    triplet(qel, z, A + 16, in.rR, model_name(in.path, ".rightLinkage.link1.toFrameN[1].r"));
    z.copy(A + 23, in.IR, 9);
    triplet(qel, z, A + 32, in.rM, model_name(in.path, ".stabilizerMount.translation.r"));
    from_centre(z, A + 39, in.PL1, in.c);
    from_centre(z, A + 42, in.PL1, in.c);
    from_centre(z, A + 45, in.PL2, in.c);
    from_centre(z, A + 48, in.PL3, in.c);
    fixed_point_from_centre(z, A + 51, in.rear, 0.75, in.c);
    from_centre(z, A + 54, in.PR1, in.c);
    from_centre(z, A + 57, in.PR1, in.c);
    from_centre(z, A + 60, in.PR2, in.c);
    from_centre(z, A + 63, in.PR3, in.c);
    fixed_point_from_centre(z, A + 66, in.rear, -0.75, in.c);
    z.copy(A + 69, in.c, 3); /* toCenter.r */
}

/* x - y, element by element. */
void difference(const zvec& z, int t, int x, int y) {
    for (int k = 0; k < 3; ++k) z[t + k] = z[x + k] - z[y + k];
}

/* The second stage; the direction of the first rL copy just before the
 * base belongs to the steering run before it at the rear. */
void second_stage(piece_frame* f, const stabilizer_inputs& in, bool with_direction) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    const int A = in.first, B = in.second;
    if (with_direction) orthogonal(f, z, B - 3, A);
    width(qel, z, B, A + 3, model_name(in.path, ".leftLinkage.link1.toFrameN[1].length"));
    z.copy(B + 1, A + 7, 9);
    orthogonal(f, z, B + 10, A + 16);
    width(qel, z, B + 13, A + 19, model_name(in.path, ".rightLinkage.link1.toFrameN[1].length"));
    z.copy(B + 14, A + 23, 9);
    orthogonal(f, z, B + 23, A + 32);
    z.copy(B + 26, A + 39, 3); /* leftLinkage.revolute.r0J1 */
    z.copy(B + 29, A + 42, 3);
    difference(z, B + 32, A + 45, A + 42);
    difference(z, B + 35, A + 45, A + 51);
    difference(z, B + 38, A + 48, A + 51);
    difference(z, B + 41, A + 45, A + 51);
    z.copy(B + 44, A + 54, 3);
    z.copy(B + 47, A + 57, 3);
    difference(z, B + 50, A + 60, A + 57);
    difference(z, B + 53, A + 60, A + 66);
    difference(z, B + 56, A + 63, A + 66);
    difference(z, B + 59, A + 60, A + 66);
    triplet(qel, z, B + 62, A + 69, model_name(in.path, ".toCenter.r"));
}

void third_stage(piece_frame* f, const stabilizer_inputs& in, int t) {
    zvec z(f->qel);
    const int B = in.second;
    const int r = B + 26, s = B + 44;
    z.copy(t, B - 3, 3);
    z.copy(t + 3, B + 10, 3);
    z.copy(t + 6, B + 23, 3);
    /* Left revolute: axis +r. */
    z.copy(t + 9, r, 3);
    length(f->qel, z, t + 12, r, model_name(in.path, ".leftLinkage.revolute.r0J1"));
    for (int k = 0; k < 3; ++k) z[t + 13 + k] = 0.5 * z[r + k];
    for (int k = 0; k < 3; ++k) z[t + 16 + k] = z[r + k] - 0.5 * z[r + k];
    for (int k = 0; k < 3; ++k) z[t + 19 + k] = -0.5 * z[r + k];
    for (int k = 0; k < 3; ++k) z[t + 22 + k] = z[B + 29 + k] - 0.5 * z[r + k];
    z.copy(t + 25, B + 32, 3);
    z.copy(t + 28, B + 32, 3);
    z.copy(t + 31, B + 32, 3);
    z.copy(t + 34, B + 35, 3);
    z.copy(t + 37, B + 38, 3);
    difference(z, t + 40, B + 41, B + 38);
    difference(z, t + 43, B + 41, B + 38);
    difference(z, t + 46, B + 35, B + 41);
    difference(z, t + 49, B + 41, B + 38);
    difference(z, t + 52, B + 41, B + 38);
    /* Right revolute: axis -s, with the roles of 0.5 and -0.5 swapped. */
    for (int k = 0; k < 3; ++k) z[t + 55 + k] = -z[s + k];
    for (int k = 0; k < 3; ++k) z[t + 58 + k] = -z[s + k];
    for (int k = 0; k < 3; ++k) z[t + 61 + k] = 0.5 * z[s + k];
    for (int k = 0; k < 3; ++k) z[t + 64 + k] = -0.5 * z[s + k];
    for (int k = 0; k < 3; ++k) z[t + 67 + k] = z[s + k] - 0.5 * z[s + k];
    for (int k = 0; k < 3; ++k) z[t + 70 + k] = z[B + 47 + k] - 0.5 * z[s + k];
    z.copy(t + 73, B + 50, 3);
    z.copy(t + 76, B + 50, 3);
    z.copy(t + 79, B + 50, 3);
    z.copy(t + 82, B + 53, 3);
    z.copy(t + 85, B + 56, 3);
    difference(z, t + 88, B + 59, B + 56);
    difference(z, t + 91, B + 59, B + 56);
    difference(z, t + 94, B + 53, B + 59);
    difference(z, t + 97, B + 59, B + 56);
    difference(z, t + 100, B + 59, B + 56);
    orthogonal(f, z, t + 103, B + 62);
}

}  // namespace

/* Rear first stage from the length of rL on, then the first product of the
 * rear-left spring, (V[4476] + s12) * V[4478]. */
void rear_stabilizer_first_stage_12164(piece_frame* f) {
    first_stage(f, kRear, false);
    zvec z(f->qel);
    z[12233] = (z[4476] + z[8934]) * z[4478];
}

void front_stabilizer_second_stage_13457(piece_frame* f) { second_stage(f, kFront, true); }

void rear_stabilizer_second_stage_14154(piece_frame* f) { second_stage(f, kRear, false); }

void front_stabilizer_third_stage_15423(piece_frame* f) { third_stage(f, kFront, 15423); }

/* Rear-left lower inner joints: an auxiliary axis e chosen from the
 * normalised joint axis (each element tests anew), the orthogonal
 * directions of the first copies of its four translations; then the head
 * of the rear-left lower arm's stage D. */
void rear_left_inner_joint_directions_15529(piece_frame* f) {
    zvec z(f->qel);
    auxiliary_axis(z, 15529, 13529);
    for (int k = 0; k < 4; ++k) orthogonal(f, z, 15532 + 3 * k, 13532 + 7 * k);
    z.copy(15544, 13560, 3);
    z.copy(15547, 13564, 3);
    z.copy(15550, 13567, 3);
    orthogonal(f, z, 15553, 13571);
}

}  // namespace zolmar5
