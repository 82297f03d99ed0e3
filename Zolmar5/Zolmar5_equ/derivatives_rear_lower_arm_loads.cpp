/* Rear linkages: the lower inner joints (the pivot load split into the two
 * joints' forces, the joints' positions), the lower arm (its rod bodies,
 * end forces along its summary axes, axial vector, the rod bodies' force
 * and moment sums carried back) and the frames of the upright. */
#include "derivatives_rear_joint_loads.h"
#include "derivatives_rear_arm_forms.h"
#include "derivatives_rear_linkage_instances.h"

using namespace zolmar5;
using namespace zolmar5::joint_forces;

namespace {

template <const rear_linkage& L>
void lower_inner_joints_arm_and_upright(qel_t* qel) {
    const zvec z(qel);
    constexpr const lower_entries& e = L.lower;
    const lower_texts& t = L.lower_text;

    z[e.acceleration] = z[e.acceleration_source];
    /* The load at the joints' frame b is shared by joint 1 and joint 2. */
    force_pair(qel, z, e.joint1_force, e.load_force, e.load_torque, e.joint1_offset, e.joint2_offset, "f1");
    store_shifted(z, e.joint1, e.chassis, e.joint1_offset_copy, e.joint_centre);
    force_pair(qel, z, e.joint2_force, e.load_force, e.load_torque, e.joint1_offset, e.joint2_offset, "f2");
    store_shifted(z, e.joint2, e.chassis, e.joint2_offset_copy, e.joint_centre);
    z[e.joint1_force_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.joint1_force), t.joint1_force_magnitude);
    z[e.joint2_force_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.joint2_force), t.joint2_force_magnitude);

    arm_rod_body(z, e.arm, e.arm.link1);
    arm_rod_body(z, e.arm, e.arm.link2);
    arm_rod_body(z, e.arm, e.arm.cross_rod);
    arm_summaries(qel, z, e.arm, t.arm, false);
    carry_back(z, e.rod_torque_world, e.rod_torque_back, e.arm.arm, e.rod_torque_sum);

    upright_body_frame(z, e.upright, e.upright_rate, e.to_frame_b);
    upright_body_frame(z, e.upright, e.upright_rate, e.to_frame_c);
    /* Frame b sits at upright.toFrame_b.r from frame c; the right linkage
     * holds that offset as numbers, without its zero first component, and
     * sums as the initialization's equation for the same frame:
     * 0.15 U[3,i] + (c_i + 0.07 U[2,i]). */
    if constexpr (L.left) {
        store_shifted(z, e.upright_frame_b, e.upright, e.upright_frame_b_offset, e.upright_c);
    } else {
        for (int i = 1; i <= 3; ++i) {
            z[e.upright_frame_b + i - 1] =
                0.15000000000000002 * z[at(e.upright, 3, i)] +
                (z[e.upright_c + i - 1] + 0.06999999999999995 * z[at(e.upright, 2, i)]);
        }
    }
    store_shifted(z, e.upright_frame_n, e.upright, e.upright_frame_n_offset, e.upright_a);
    store_shifted(z, e.upright_frame_d, e.upright, e.upright_frame_d_offset, e.upright_a);
}

}  // namespace

void derivatives_13_rear_left_lower_arm(qel_t* qel) { lower_inner_joints_arm_and_upright<kRearLeft>(qel); }
void derivatives_14_rear_right_lower_arm(qel_t* qel) { lower_inner_joints_arm_and_upright<kRearRight>(qel); }
