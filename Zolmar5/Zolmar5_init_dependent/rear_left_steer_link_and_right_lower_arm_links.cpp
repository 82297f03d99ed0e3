/* Rear-left steer link and rear-right lower-arm links (piece 2, entries
 * 8229..8409): the closing entries of the rear-left steering lever, the
 * rear-left steer link, the rear-left linkage's vectors and mounts, the
 * rear-left points mirrored for the right side, and the first two bodies
 * of the rear-right lower arm. */
#include "dependent_components.h"

#define RL_JOINTS "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints."
#define RR_LOWER_ARM "vehicle.chassis.rearSuspension.rightLinkage.lowerArm."

namespace zolmar5 {

void rear_left_steer_link_and_right_lower_arm_links(qel_t* qel, const zvec& z) {
    /* Steering lever: toFrameB.r, toFrameN[1].r, its inertia. */
    z.copy(8229, 3296, 3);
    alias_run(z, 8232, 3299, 3);
    symmetric_inertia(z, 8235, 3322);

    /* Steer link: the rod is the fixed vector (0, 0.333, 0.026) lengthened
     * by the scalar in 3360 along its own unit direction. */
    z[8244] = 0.0;
    affine_point(z, 8245, 0.9969657727464698, 3360, 0.333);
    affine_point(z, 8246, 0.0778411714456703, 3360, 0.026);
    z[8247] = z[3361];
    z.copy(8248, 3362, 3);
    z.copy(8251, 3365, 3);
    z[8254] = z[3368];
    alias_run(z, 8255, 3381, 6);
    normalise_matrix(qel, z, 8261, 3331, RL_JOINTS "steerLink.rod.body.R_cm.T");
    normalise_matrix(qel, z, 8270, 3340, RL_JOINTS "steerLink.rod.body.R_I.T");
    alias_run(z, 8279, 3358, 2);
    symmetric_inertia(z, 8281, 3381);
    /* Two closing groups of the same shape, their sources twelve apart. */
    z[8290] = z[3389] / 4.0;
    z[8291] = z[3388];
    alias_run(z, 8292, 3397, 2);
    z[8294] = z[3401] / 4.0;
    z[8295] = z[3400];
    alias_run(z, 8296, 3409, 2);

    /* Rear-left linkage vectors from the points p1 (2585), p3 (2591) and
     * p4 (2594) to the fixed points A = (-2.7, 0.63, -0.11) and
     * B = (-2.7, 0.75, 0): A - p1, A - p3, B - (p3 + p4) / 2, B - p1. */
    constant_difference(z, 8298, -2.7, 2585);
    constant_difference(z, 8299, 0.63, 2586);
    constant_difference(z, 8300, -0.11, 2587);
    constant_difference(z, 8301, -2.7, 2591);
    constant_difference(z, 8302, 0.63, 2592);
    constant_difference(z, 8303, -0.11, 2593);
    z[8304] = -2.7 - ((z[2594] + z[2591]) / 2.0);
    z[8305] = 0.75 - ((z[2595] + z[2592]) / 2.0);
    z[8306] = (-(z[2596] + z[2593])) / 2.0;
    constant_difference(z, 8307, -2.7, 2585);
    constant_difference(z, 8308, 0.75, 2586);
    negated_copy(z, 8309, 2587);
    /* Mount translations of the rear-left linkage: upperMount.translation2,
     * upperArmMount, springMount, damperMount, innerSteerLinkMount,
     * lowerArmMount. */
    z.copy(8310, 3414, 3);
    z.copy(8313, 3417, 3);
    z.copy(8316, 3420, 3);
    z.copy(8319, 3423, 3);
    z.copy(8322, 3426, 3);
    z.copy(8325, 3429, 3);

    /* p1..p4 mirrored to the right side: second components sign-flipped. */
    z[8328] = z[2585];
    negated_copy(z, 8329, 2586);
    alias_run(z, 8330, 2587, 2);
    negated_copy(z, 8332, 2589);
    alias_run(z, 8333, 2590, 2);
    negated_copy(z, 8335, 2592);
    alias_run(z, 8336, 2593, 2);
    negated_copy(z, 8338, 2595);
    z[8339] = z[2596];

    alias_run(z, 8340, 3439, 3);
    z[8343] = z[3445];

    /* Rear-right lower arm: link1 and link2 bodies complete, then the
     * opening of the cross-rod body; one scalar (3623) shared by all. */
    z[8344] = z[3623];
    symmetric_inertia(z, 8345, 3468);
    normalise_matrix(qel, z, 8354, 3477, RR_LOWER_ARM "link1.body.R_cm.T");
    normalise_matrix(qel, z, 8363, 3486, RR_LOWER_ARM "link1.body.R_I.T");
    z[8372] = z[3623];
    symmetric_inertia(z, 8373, 3523);
    normalise_matrix(qel, z, 8382, 3532, RR_LOWER_ARM "link2.body.R_cm.T");
    normalise_matrix(qel, z, 8391, 3541, RR_LOWER_ARM "link2.body.R_I.T");
    z[8400] = z[3623];
    symmetric_inertia(z, 8401, 3578);
}

}  // namespace zolmar5
