/* Rear-right lower-arm cross rod and upright (piece 2, entries
 * 8410..8567): the cross rod's frames, the lower arm's translations, the
 * upright's two bodies with the translation between them, the hub's
 * mounts and axes, and the opening of the upper arm's first link. */
#include "dependent_components.h"

#define RR "vehicle.chassis.rearSuspension.rightLinkage."

namespace zolmar5 {

/* upright.toFrame_c.r = (0, -0.050000000000000044, 0.13) - z[3845..3847] */
static void upright_to_frame_c(const zvec& z, int t) {
    negated_copy(z, t, 3845);
    constant_difference(z, t + 1, -0.050000000000000044, 3846);
    constant_difference(z, t + 2, 0.13, 3847);
}

void rear_right_lower_arm_cross_rod_and_upright(qel_t* qel, const zvec& z) {
    /* Lower arm: cross-rod frames, toLink1.r, mountA.translation.r,
     * toFrameN[1].r and the closing inertia. */
    normalise_matrix(qel, z, 8410, 3587, RR "lowerArm.crossRod.body.R_cm.T");
    normalise_matrix(qel, z, 8419, 3596, RR "lowerArm.crossRod.body.R_I.T");
    z.copy(8428, 3617, 3);
    z.copy(8431, 3614, 3);
    alias_run(z, 8434, 3620, 3);
    symmetric_inertia(z, 8437, 3643);

    /* Upright: toFrame_b body, toFrame_c.r, toFrame_c body; one scalar
     * (3858) shared by both bodies. */
    z[8446] = z[3858];
    symmetric_inertia(z, 8447, 3668);
    normalise_matrix(qel, z, 8456, 3680, RR "upright.toFrame_b.body.R_cm.T");
    normalise_matrix(qel, z, 8465, 3689, RR "upright.toFrame_b.body.R_I.T");
    upright_to_frame_c(z, 8474);
    z[8477] = z[3858];
    symmetric_inertia(z, 8478, 3723);
    normalise_matrix(qel, z, 8487, 3732, RR "upright.toFrame_c.body.R_cm.T");
    normalise_matrix(qel, z, 8496, 3741, RR "upright.toFrame_c.body.R_I.T");

    /* Hub: mount2, mount1 and bearing translations, four further vectors,
     * the axes n0H and n0C. */
    z[8505] = z[3759];
    z.copy(8506, 3760, 3);
    z.copy(8509, 3781, 3);
    z.copy(8512, 3784, 3);
    z.copy(8515, 3787, 3);
    z.copy(8518, 3790, 3);
    z.copy(8521, 3793, 3);
    z.copy(8524, 3796, 3);
    z.copy(8527, 3852, 3);
    z.copy(8530, 3855, 3);
    z[8533] = z[3851];
    /* upright.toFrameN[1].r, the vector that toFrame_c.r subtracts, and
     * toFrame_c.r computed again. */
    alias_run(z, 8534, 3848, 3);
    z.copy(8537, 3845, 3);
    upright_to_frame_c(z, 8540);
    symmetric_inertia(z, 8543, 3875);
    /* Their sum is the reference angle of the upper inner joints' branch
     * selection at initialization. */
    degrees_to_radians(z, 8552, 3881);
    degrees_to_radians(z, 8553, 3882);
    alias_run(z, 8554, 3884, 3);
    z[8557] = z[3890];

    /* Upper arm, link1 body: shared scalar (4065) and inertia; its frames
     * open the next stretch. */
    z[8558] = z[4065];
    symmetric_inertia(z, 8559, 3913);
}

}  // namespace zolmar5
