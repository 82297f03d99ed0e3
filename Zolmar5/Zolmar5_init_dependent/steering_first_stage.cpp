/* First stage of the rear-right steering and upper joints
 * (vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints): copies
 * and lengths of the upper-arm, kingpin, steering-lever and steer-link
 * vectors, the kingpin and steer-link rod frames, the symmetric matrices of
 * kingpin and steering lever, the half steer-link vector; then the first
 * copy of the rear-right upperMount.translation2.r that opens the mount
 * run. The right linkages have no statements for kingPin.motion,
 * kingPin.motion2, kingPin.fromJoint2, steeringLever.body or
 * steeringLever.toFrameB here. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

void rear_right_steering_first_stage_12009(piece_frame* f) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    const model_name p(kRearRight, ".steerAndUpperJoints");
    /* upperArm.mountA.translation.r: its first copy closes the run before. */
    length(qel, z, 12009, 8642, model_name(p, ".upperArm.mountA.translation.r"));
    z.copy(12010, 8642, 3);
    triplet(qel, z, 12013, 8645, model_name(p, ".upperArm.toFrameN[1].r"));
    /* The kingpin rod frame sits between its length and second copy. */
    z.copy(12020, 8657, 3);
    length(qel, z, 12023, 8657, model_name(p, ".kingPin.rod.r"));
    rod_frame(f, z, 12024, 8657);
    z.copy(12033, 8657, 3);
    z.copy(12036, 8661, 3);
    z.copy(12039, 8664, 3);
    symmetric_inertia(z, 12042, 8668);
    z.copy(12051, 8696, 9);
    z.copy(12060, 8706, 3);
    z.copy(12063, 8709, 3);
    symmetric_inertia(z, 12066, 8713);
    triplet(qel, z, 12075, 8738, model_name(p, ".steeringLever.toFrameN[1].r"));
    z.copy(12082, 8741, 9);
    z.copy(12091, 8750, 3);
    length(qel, z, 12094, 8750, model_name(p, ".steerLink.rod.r"));
    half(z, 12095, 8750);
    rod_frame(f, z, 12098, 8750);
    z.copy(12107, 8750, 3);
    z.copy(12110, 8787, 9);
    z.copy(12119, 8802, 3);
}

}  // namespace zolmar5
