/* Hardpoint vectors of the right-hand linkages: the rear-right joint points
 * and their differences to the fixed outer points (piece 6), then for each
 * right-hand linkage the first-stage vectors of its lower arm, lower inner
 * joints, lower-arm mounts and upper joints. The joint points are the
 * left-hand hardpoints mirrored; the fixed points carry the right-hand
 * sign in their second coordinate. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

/* Inputs of one right-hand linkage block (first index of each vector) and
 * its upper outer point UB. */
struct right_linkage_inputs {
    int out;
    int B;    /* lower outer point BJ - P1 */
    int A;    /* lowerArm.toLink1.r */
    int SD;   /* spring-damper point - P1 */
    int ST;   /* stabilizer point - P1 */
    int P1a;  /* P1 */
    int P1b;  /* P1, second copy: frame B sits at joint 1 */
    int P2;
    int D;    /* P2 - P1 */
    int P3;
    int P4;
    int T;    /* first copy of lowerArm.toLink1.r */
    double UB[3];
};

const right_linkage_inputs kFrontRightInputs = {
    13100, 10803, 1501, 10806, 10809, 10797, 10800, 10812, 10815, 10818, 10824, 10857,
    {-0.044, -0.65, 0.37}};
const right_linkage_inputs kRearRightInputs = {
    13908, 11817, 3617, 11820, 11823, 11811, 11814, 11826, 11829, 11832, 11838, 11871,
    {-2.7, -0.68, 0.15}};

void right_linkage_block(piece_frame* f, const right_linkage_inputs& in) {
    zvec z(f->qel);
    const int F = in.out;
    for (int k = 0; k < 3; ++k) z[F + k] = z[in.B + k] - z[in.A + k];  /* lowerArm.link1.r */
    for (int k = 0; k < 3; ++k) {                                       /* lowerArm.toCrossRod.r */
        z[F + 3 + k] = ((z[in.B + k] - z[in.A + k]) / 3) + z[in.A + k];
    }
    for (int k = 0; k < 3; ++k) z[F + 6 + k] = z[in.B + k];   /* lowerArm.toFrameB.r */
    for (int k = 0; k < 3; ++k) z[F + 9 + k] = z[in.B + k];   /* a further copy */
    for (int k = 0; k < 3; ++k) z[F + 12 + k] = z[in.SD + k]; /* lowerSpringDamperMount.translation1.r */
    for (int k = 0; k < 3; ++k) z[F + 15 + k] = z[in.ST + k]; /* stabilizerMount.translation3.r */
    /* Lower inner joints: axis, centre and the joints and frame B from the
     * centre. */
    for (int k = 0; k < 3; ++k) z[F + 18 + k] = z[in.P2 + k] - z[in.P1a + k];
    for (int k = 0; k < 3; ++k) z[F + 21 + k] = (z[in.P2 + k] + z[in.P1a + k]) * 0.5;
    for (int k = 0; k < 3; ++k) {
        z[F + 24 + k] = z[in.P1b + k] - (z[in.P2 + k] + z[in.P1a + k]) * 0.5;
    }
    for (int k = 0; k < 3; ++k) {
        z[F + 27 + k] = z[in.P1a + k] - (z[in.P2 + k] + z[in.P1a + k]) * 0.5;
    }
    for (int k = 0; k < 3; ++k) {
        z[F + 30 + k] = z[in.P2 + k] - (z[in.P2 + k] + z[in.P1a + k]) * 0.5;
    }
    for (int k = 0; k < 3; ++k) z[F + 33 + k] = z[in.B + k] - z[in.D + k];  /* lowerArm.link2.r */
    for (int k = 0; k < 3; ++k) {                                           /* lowerArm.crossRod.r */
        z[F + 36 + k] = (((z[in.B + k] - z[in.D + k]) / 3) + z[in.D + k]) -
                        (((z[in.B + k] - z[in.A + k]) / 3) + z[in.A + k]);
    }
    for (int k = 0; k < 3; ++k) z[F + 39 + k] = z[in.D + k];  /* lowerArm.toLink2.r */
    {
        /* Frame of the lower arm: x along A - D, z normal to the plane
         * through A, B and D, N = (B - A) x (D - A). */
        double a[3], b[3], d[3];
        load3(z, a, in.A);
        load3(z, b, in.B);
        load3(z, d, in.D);
        const double nx[3] = {a[0] - d[0], a[1] - d[1], a[2] - d[2]};
        const double nz[3] = {
            (d[2] - a[2]) * (b[1] - a[1]) - (d[1] - a[1]) * (b[2] - a[2]),
            (d[0] - a[0]) * (b[2] - a[2]) - (d[2] - a[2]) * (b[0] - a[0]),
            (d[1] - a[1]) * (b[0] - a[0]) - (d[0] - a[0]) * (b[1] - a[1]),
        };
        frame_nxz(f, z, F + 42, nx, nz);
    }
    /* Upper joint points, their midpoint and the points seen from it. */
    for (int k = 0; k < 3; ++k) z[F + 51 + k] = z[in.P3 + k];
    for (int k = 0; k < 3; ++k) z[F + 54 + k] = z[in.P4 + k];
    for (int k = 0; k < 3; ++k) z[F + 57 + k] = (z[in.P4 + k] + z[in.P3 + k]) / 2;
    for (int k = 0; k < 3; ++k) z[F + 60 + k] = z[in.P3 + k] - (z[in.P4 + k] + z[in.P3 + k]) / 2;
    for (int k = 0; k < 3; ++k) z[F + 63 + k] = z[in.P4 + k] - (z[in.P4 + k] + z[in.P3 + k]) / 2;
    for (int k = 0; k < 3; ++k) z[F + 66 + k] = in.UB[k] - (z[in.P4 + k] + z[in.P3 + k]) / 2;
    orthogonal(f, z, F + 69, in.T); /* of lowerArm.toLink1 */
}

}  // namespace

/* Rear-right joint points P1 .. P4 and their differences to the fixed
 * points: lower outer point (-2.7, -0.7, -0.13), spring-damper point
 * (-2.7, -0.63, -0.11) and stabilizer point (-2.7, -0.75, 0). */
void rear_right_hardpoints_11811(piece_frame* f) {
    zvec z(f->qel);
    const int P1 = 8328, P2 = 8331, P3 = 8334, P4 = 8337;
    z.copy(11811, P1, 3);
    z.copy(11814, P1, 3);
    z[11817] = -2.7 - z[P1];
    z[11818] = -0.7 - z[P1 + 1];
    z[11819] = -0.13 - z[P1 + 2];
    z[11820] = -2.7 - z[P1];
    z[11821] = -0.63 - z[P1 + 1];
    z[11822] = -0.11 - z[P1 + 2];
    z[11823] = -2.7 - z[P1];
    z[11824] = -0.75 - z[P1 + 1];
    z[11825] = -z[P1 + 2];
    z.copy(11826, P2, 3);
    for (int k = 0; k < 3; ++k) z[11829 + k] = z[P2 + k] - z[P1 + k];
    z.copy(11832, P3, 3);
    z[11835] = -2.7 - z[P3];
    z[11836] = -0.63 - z[P3 + 1];
    z[11837] = -0.11 - z[P3 + 2];
    z.copy(11838, P4, 3);
    z[11841] = -2.7 - (z[P4] + z[P3]) / 2;
    z[11842] = -0.75 - (z[P4 + 1] + z[P3 + 1]) / 2;
    z[11843] = (-(z[P4 + 2] + z[P3 + 2])) / 2;
}

void front_right_hardpoint_vectors_13100(piece_frame* f) {
    right_linkage_block(f, kFrontRightInputs);
}

void rear_right_hardpoint_vectors_13908(piece_frame* f) {
    right_linkage_block(f, kRearRightInputs);
}

}  // namespace zolmar5
