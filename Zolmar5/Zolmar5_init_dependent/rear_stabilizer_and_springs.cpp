/* Rear-right linkage mounts, rear stabilizer links and mount, rear springs,
 * slip-angle sensor and a shape width (piece 2, entries 8802..8945). */
#include "dependent_components.h"

#define RS "vehicle.chassis.rearSuspension."

namespace zolmar5 {

/* One link of the rear stabilizer: the angles of its revolute joint, the
 * nested body group of link1.body.body, the link's toFrameN[1].r and two
 * closing copies. The right link's sources lie 90 entries after the left
 * link's. */
static void stabilizer_link(qel_t* qel, const zvec& z, int t, int s, const char* rcm,
                            const char* ri) {
    /* The derivatives subtract the first angle from the joint angle; the
     * sum of both is the guess of its branch selection. */
    degrees_to_radians(z, t, s);
    degrees_to_radians(z, t + 1, s + 1);
    alias_run(z, t + 2, s + 3, 3);
    z[t + 5] = z[s + 9];
    z[t + 6] = z[s + 46];
    z.copy(t + 7, s + 47, 3);
    z.copy(t + 10, s + 50, 3);
    z[t + 13] = z[s + 53];
    alias_run(z, t + 14, s + 66, 6);
    normalise_matrix(qel, z, t + 20, s + 16, rcm);
    normalise_matrix(qel, z, t + 29, s + 25, ri);
    alias_run(z, t + 38, s + 43, 3);
    symmetric_inertia(z, t + 41, s + 66);
    alias_run(z, t + 50, s + 72, 2);
}

/* A rear spring from its nine parameters at b: entries b+4 and b+6 are
 * the two bump-stop positions, b+7 and b+8 the widths of their transition
 * regions; s11..s22 bound those regions. */
static void rear_spring(const zvec& z, int t, int b) {
    z[t] = ((z[b] + z[b + 4]) * z[b + 2]) - ((z[b + 7] * z[b + 3]) / 2.0);
    z[t + 1] = ((z[b + 8] * z[b + 5]) / 2.0) + (z[b + 2] * (z[b] + z[b + 6]));
    z[t + 2] = z[b + 4] - (z[b + 7] / 2.0);
    z[t + 3] = (z[b + 7] / 2.0) + z[b + 4];
    z[t + 4] = z[b + 6] - (z[b + 8] / 2.0);
    z[t + 5] = (z[b + 8] / 2.0) + z[b + 6];
}

void rear_stabilizer_and_springs(qel_t* qel, const zvec& z) {
    /* Rear-right mounts: upperMount.translation2, upperArmMount,
     * springMount, damperMount, innerSteerLinkMount, lowerArmMount. */
    for (int k = 0; k < 6; ++k) z.copy(8802 + 3 * k, 4238 + 3 * k, 3);

    stabilizer_link(qel, z, 8820, 4280, RS "stabilizer.leftLinkage.link1.body.body.R_cm.T",
                    RS "stabilizer.leftLinkage.link1.body.body.R_I.T");
    stabilizer_link(qel, z, 8872, 4370, RS "stabilizer.rightLinkage.link1.body.body.R_cm.T",
                    RS "stabilizer.rightLinkage.link1.body.body.R_I.T");

    /* Stabilizer mount translation and the midpoint of the bar's ends. */
    z.copy(8924, 4460, 3);
    z[8927] = (z[4277] + z[4268]) / 2.0;
    z[8928] = (z[4278] + z[4269]) / 2.0;
    z[8929] = (z[4279] + z[4270]) / 2.0;
    z[8930] = z[4463];

    rear_spring(z, 8931, 4476);
    rear_spring(z, 8937, 4485);

    /* Slip-angle sensor: lower bound of vx and factor of vy. */
    alias_run(z, 8943, 4507, 2);
    scaled_width(qel, z, 8945, 2.7, "2.7 / world.defaultWidthFraction");
}

}  // namespace zolmar5
