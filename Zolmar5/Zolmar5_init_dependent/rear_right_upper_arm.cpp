/* Rear-right upper arm (piece 2, entries 8568..8656): the frames of the
 * first link, the second link and cross rod as complete arm body groups
 * (one scalar, 4065, shared by the three bodies) and the arm's closing
 * translations and inertia. */
#include "dependent_components.h"

#define RR_UPPER_ARM "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperArm."

namespace zolmar5 {

void rear_right_upper_arm(qel_t* qel, const zvec& z) {
    normalise_matrix(qel, z, 8568, 3922, RR_UPPER_ARM "link1.body.R_cm.T");
    normalise_matrix(qel, z, 8577, 3931, RR_UPPER_ARM "link1.body.R_I.T");

    z[8586] = z[4065];
    symmetric_inertia(z, 8587, 3968);
    normalise_matrix(qel, z, 8596, 3977, RR_UPPER_ARM "link2.body.R_cm.T");
    normalise_matrix(qel, z, 8605, 3986, RR_UPPER_ARM "link2.body.R_I.T");

    z[8614] = z[4065];
    symmetric_inertia(z, 8615, 4023);
    normalise_matrix(qel, z, 8624, 4032, RR_UPPER_ARM "crossRod.body.R_cm.T");
    normalise_matrix(qel, z, 8633, 4041, RR_UPPER_ARM "crossRod.body.R_I.T");

    /* mountA.translation.r, toFrameN[1].r, the closing inertia. */
    z.copy(8642, 4059, 3);
    alias_run(z, 8645, 4062, 3);
    symmetric_inertia(z, 8648, 4085);
}

}  // namespace zolmar5
