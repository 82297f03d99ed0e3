/* Rear linkages: the upper inner joints (the joint angle from its offset,
 * its rate, the two pivot positions, the joint force's magnitude) and the
 * upper arm (its rod bodies, the forces acting on it along its summary
 * axes, axial vector, the rod bodies' force sum carried back). */
#include "derivatives_rear_joint_loads.h"
#include "derivatives_rear_arm_forms.h"
#include "derivatives_rear_linkage_instances.h"

using namespace zolmar5;
using namespace zolmar5::joint_forces;

namespace {

template <const rear_linkage& L>
void upper_inner_joints_and_arm(qel_t* qel) {
    const zvec z(qel);
    constexpr const upper_entries& e = L.upper;
    const upper_texts& t = L.upper_text;

    z[e.relative_angle] = z[e.angle] - z[e.angle_offset];
    z[e.angle_rate_copy] = z[e.angle_rate];
    /* The pivots are fixed to the chassis. */
    store_shifted(z, e.joint1, e.chassis, e.joint1_offset, e.joint_centre);
    store_shifted(z, e.joint2, e.chassis, e.joint2_offset, e.joint_centre);
    z[e.joint1_force_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.joint1_force), t.joint1_force_magnitude);

    arm_rod_body(z, e.arm, e.arm.link1);
    arm_rod_body(z, e.arm, e.arm.link2);
    arm_rod_body(z, e.arm, e.arm.cross_rod);
    /* The arm carries -kingPin.fJ2 at frame b and -upperInnerJoints.fJ1 at
     * frame a. */
    arm_summaries(qel, z, e.arm, t.arm, true);
}

}  // namespace

void derivatives_13_rear_left_upper_arm(qel_t* qel) { upper_inner_joints_and_arm<kRearLeft>(qel); }
void derivatives_14_rear_right_upper_arm(qel_t* qel) { upper_inner_joints_and_arm<kRearRight>(qel); }
