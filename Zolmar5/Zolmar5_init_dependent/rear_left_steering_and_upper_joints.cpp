/* Rear-left steering and upper joints (piece 2, entries 8092..8228): the
 * rest of the upper arm's cross-rod body, the arm's translations, the king
 * pin with its rod, motion and joint vectors, and the first half of the
 * steering lever. */
#include "dependent_components.h"

#define RL_JOINTS "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints."

namespace zolmar5 {

void rear_left_steering_and_upper_joints(qel_t* qel, const zvec& z) {
    /* Upper-arm cross-rod body: inertia (its leading scalar copy closes
     * piece 1) and its two frames with unit rows. */
    symmetric_inertia(z, 8092, 3188);
    normalise_matrix(qel, z, 8101, 3197, RL_JOINTS "upperArm.crossRod.body.R_cm.T");
    normalise_matrix(qel, z, 8110, 3206, RL_JOINTS "upperArm.crossRod.body.R_I.T");
    /* Upper arm: mountA.translation.r, toFrameN[1].r, the closing inertia. */
    z.copy(8119, 3224, 3);
    alias_run(z, 8122, 3227, 3);
    symmetric_inertia(z, 8125, 3250);

    /* King pin: motion.r = r0J2, and the rod extended along r0J2 by the
     * scalar in 3266. */
    alias_run(z, 8134, 3263, 3);
    unit_vector_offset(qel, z, 8137, 3263, 3266, RL_JOINTS "kingPin.r0J2");
    /* Body parameter prelude: scalar, two vectors, the mass, the inertia
     * components I_11, I_22, I_33, I_21, I_31, I_32. */
    z[8140] = z[3267];
    z.copy(8141, 3268, 3);
    z.copy(8144, 3271, 3);
    z[8147] = z[3274];
    alias_run(z, 8148, 3287, 6);
    /* The inertia frame with unit rows, twice, each block computed. */
    normalise_matrix(qel, z, 8154, 3275, RL_JOINTS "kingPin.R_I.T");
    normalise_matrix(qel, z, 8163, 3275, RL_JOINTS "kingPin.R_I.T");
    /* motion2.n = -r0J2; its two angles in radians. */
    negated_copy(z, 8172, 3263);
    negated_copy(z, 8173, 3264);
    negated_copy(z, 8174, 3265);
    degrees_to_radians(z, 8175, 3259);
    degrees_to_radians(z, 8176, 3260);
    z[8177] = z[3261];
    /* fromJoint2.r = (0, -0.019999999999999907, 0.28) - r0J2. */
    negated_copy(z, 8178, 3263);
    constant_difference(z, 8179, -0.019999999999999907, 3264);
    constant_difference(z, 8180, 0.28, 3265);
    z[8181] = z[3262];
    symmetric_inertia(z, 8182, 3287);
    normalise_vector(qel, z, 8191, 3263, RL_JOINTS "kingPin.r0J2");

    /* Steering lever: body.r, then its joint-part prelude and twice its
     * inertia frame with unit rows. */
    z.copy(8194, 3296, 3);
    z[8197] = z[3302];
    z.copy(8198, 3303, 3);
    z.copy(8201, 3306, 3);
    z[8204] = z[3309];
    alias_run(z, 8205, 3322, 6);
    normalise_matrix(qel, z, 8211, 3310, RL_JOINTS "steeringLever.R_I.T");
    normalise_matrix(qel, z, 8220, 3310, RL_JOINTS "steeringLever.R_I.T");
}

}  // namespace zolmar5
