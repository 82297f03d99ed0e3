/* Rear-right king pin, steering lever and steer link (piece 2, entries
 * 8657..8801). The right king pin has no r0J2 parameter: its fixed vector
 * (0, 0.019999999999999907, 0.28), its unit direction and its length are
 * numbers of the model, folded into the rod's literals. */
#include "dependent_components.h"

#define RR_JOINTS "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints."

namespace zolmar5 {

void rear_right_steering_joints(qel_t* qel, const zvec& z) {
    /* King pin: rod.r lengthened by the scalar in 4098 along its unit
     * direction, then the joint-part prelude. */
    z[8657] = 0.0;
    affine_point(z, 8658, 0.0712470499879093, 4098, 0.019999999999999907);
    affine_point(z, 8659, 0.997458699830735, 4098, 0.28);
    z[8660] = z[4099];
    z.copy(8661, 4100, 3);
    z.copy(8664, 4103, 3);
    z[8667] = z[4106];
    alias_run(z, 8668, 4119, 6);
    normalise_matrix(qel, z, 8674, 4107, RR_JOINTS "kingPin.R_I.T");
    normalise_matrix(qel, z, 8683, 4107, RR_JOINTS "kingPin.R_I.T");
    degrees_to_radians(z, 8692, 4094);
    degrees_to_radians(z, 8693, 4095);
    alias_run(z, 8694, 4096, 2);
    symmetric_inertia(z, 8696, 4119);

    /* Steering lever. */
    z[8705] = z[4128];
    z.copy(8706, 4129, 3);
    z.copy(8709, 4132, 3);
    z[8712] = z[4135];
    alias_run(z, 8713, 4148, 6);
    normalise_matrix(qel, z, 8719, 4136, RR_JOINTS "steeringLever.R_I.T");
    normalise_matrix(qel, z, 8728, 4136, RR_JOINTS "steeringLever.R_I.T");
    scaled_width(qel, z, 8737, 0.20191334775096, "0.20191334775096 / world.defaultWidthFraction");
    alias_run(z, 8738, 4125, 3);
    symmetric_inertia(z, 8741, 4148);

    /* Steer link: the fixed vector (0, -0.333, 0.026) lengthened by the
     * scalar in 4186; the lateral component carries the right side's
     * sign. */
    z[8750] = 0.0;
    z[8751] = (-0.9969657727464698 * z[4186]) - 0.333;
    affine_point(z, 8752, 0.0778411714456703, 4186, 0.026);
    z[8753] = z[4187];
    z.copy(8754, 4188, 3);
    z.copy(8757, 4191, 3);
    z[8760] = z[4194];
    alias_run(z, 8761, 4207, 6);
    normalise_matrix(qel, z, 8767, 4157, RR_JOINTS "steerLink.rod.body.R_cm.T");
    normalise_matrix(qel, z, 8776, 4166, RR_JOINTS "steerLink.rod.body.R_I.T");
    alias_run(z, 8785, 4184, 2);
    symmetric_inertia(z, 8787, 4207);
    z[8796] = z[4214];
    alias_run(z, 8797, 4222, 2);
    z[8799] = z[4225];
    alias_run(z, 8800, 4233, 2);
}

}  // namespace zolmar5
