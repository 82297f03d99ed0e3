/* Rear linkages: the king pin. Its first motion's angle and rate, the
 * frames carried by its second rotation, the split of both joint forces
 * along the king-pin axis (the joint-1 force is -lowerArm.frame_b.f), the
 * unit vectors of its axial vector, the joint forces' sum and the moment of
 * the joint-2 force about joint 1 in the lower-arm frame, and the load at
 * frame c along and across the lever. */
#include "derivatives_rear_joint_loads.h"
#include "derivatives_rear_linkage_instances.h"

using namespace zolmar5;
using namespace zolmar5::joint_forces;

namespace {

/* The right linkage's king-pin geometry, as numbers: r0J2, the lever and
 * the coefficients of sin_phi and cos_phi (their first components are 0
 * and left out). */
constexpr double kRightAxis2 = 0.019999999999999907;
constexpr double kRightAxis3 = 0.28;
constexpr vec3 kRightLever = {{0.15000000000000036, 0.03699999999999992, 0.13}};
constexpr double kRightSine2 = 0.016557814417190203;
constexpr double kRightSine3 = 0.0011827010297992947; /* subtracted */
constexpr double kRightCosine2 = 1.9632837094668296e-05;
constexpr double kRightCosine3 = 0.00027485971932535744;

template <const rear_linkage& L>
void king_pin(qel_t* qel) {
    const zvec z(qel);
    constexpr const king_pin_entries& e = L.king_pin;
    const king_pin_texts& t = L.king_pin_text;

    /* The joint-1 force less its part along the rod. */
    for (int k = 0; k < 3; ++k) {
        z[e.joint1_less_rod + k] = (-z[e.rod_force]) * z[e.rod_direction + k] - z[e.lower_force + k];
    }

    /* sin_phi, cos_phi and their rates from the rod direction e and its
     * rate; the left linkage's first component of e enters sin_phi and
     * cos_phi reduced by its product with 0.0166 squared. */
    const int m = e.motion, n = e.rod_direction, d = e.rod_direction_rate;
    if constexpr (L.left) {
        const int p = e.sine_coefficients, q = e.cosine_coefficients;
        z[m] = (z[p] * (z[n] + (-0.016600000000000004 * z[n]) * 0.016600000000000004) + z[p + 1] * z[n + 1]) +
               z[p + 2] * z[n + 2];
        z[m + 1] =
            (z[q] * (z[n] + (-0.016600000000000004 * z[n]) * 0.016600000000000004) + z[q + 1] * z[n + 1]) +
            z[q + 2] * z[n + 2];
        z[m + 2] = (z[p] * z[d] + z[p + 1] * z[d + 1]) + z[p + 2] * z[d + 2];
        z[m + 3] = (z[q] * z[d] + z[q + 1] * z[d + 1]) + z[q + 2] * z[d + 2];
    } else {
        z[m] = kRightSine2 * z[n + 1] - kRightSine3 * z[n + 2];
        z[m + 1] = kRightCosine2 * z[n + 1] + kRightCosine3 * z[n + 2];
        z[m + 2] = kRightSine2 * z[d + 1] - kRightSine3 * z[d + 2];
        z[m + 3] = kRightCosine2 * z[d + 1] + kRightCosine3 * z[d + 2];
    }
    joint_angle(qel, z, m, t.motion);

    /* Frames carried by the second rotation (the upright frame). */
    store_shifted(z, e.point, e.upright, e.point_offset, e.joint1);
    const int joint1_velocity[3] = {e.joint1_velocity_1, e.joint1_velocity_2, e.joint1_velocity_3};
    for (int i = 1; i <= 3; ++i) {
        z[e.point_velocity + i - 1] =
            shifted(z, e.upright, i, entries(z, e.w_x_point_offset), z[joint1_velocity[i - 1]]);
        z[e.point_velocity_copy + i - 1] = z[e.point_velocity + i - 1];
    }
    store_product(z, e.orientation, e.rotation, e.upright);
    store_offset_into(z, e.angular_velocity, e.rotation, e.upright_rate, e.rotation_rate);
    store_shifted(z, e.rod_end, e.upright, e.rod, e.joint1);
    z[e.relative_angle] = z[e.angle] - z[e.angle_offset];
    z[e.angle_rate_copy] = z[e.angle_rate];

    /* Joint 1: -lowerArm.frame_b.f along r0J2, resolved through the first
     * motion's frame into the lower arm; the sign test takes r0J2 itself. */
    z[e.joint1_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.lower_force), t.joint1_magnitude);
    for (int k = 1; k <= 3; ++k) {
        if constexpr (L.left) {
            z[e.axis_world + k - 1] = out_of(z, e.motion_frame, k, entries(z, e.axis));
        } else {
            z[e.axis_world + k - 1] =
                z[at(e.motion_frame, 2, k)] * kRightAxis2 + z[at(e.motion_frame, 3, k)] * kRightAxis3;
        }
    }
    {
        const vec3 axis = {{into(z, e.lower_arm, 1, entries(z, e.axis_world)),
                            into(z, e.lower_arm, 2, entries(z, e.axis_world)),
                            into(z, e.lower_arm, 3, entries(z, e.axis_world))}};
        project_onto_vector(qel, z, e.joint1_axial, negated(z, e.lower_force), axis);
    }
    {
        const int x = e.joint1_axial;
        double along;
        if constexpr (L.left) {
            along = dot(entries(z, e.axis), entries(z, x));
        } else {
            along = kRightAxis2 * z[x + 1] + kRightAxis3 * z[x + 2];
        }
        z[e.joint1_signed_axial] = signed_axial(qel, z, x, along, t.joint1_axial);
    }
    for (int k = 0; k < 3; ++k) z[e.joint1_perpendicular + k] = (-z[e.lower_force + k]) - z[e.joint1_axial + k];
    z[e.joint1_perpendicular_magnitude] =
        qel_sqrt_equation(qel, sumsq(z, e.joint1_perpendicular), t.joint1_perpendicular);

    /* Joint 2: kingPin.fJ2 along -r0J2, out of the upper arm and back. */
    z[e.joint2_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.joint2_force), t.joint2_magnitude);
    for (int k = 1; k <= 3; ++k) {
        if constexpr (L.left) {
            z[e.minus_axis_world + k - 1] = out_of(z, e.upper_arm, k, entries(z, e.minus_axis));
        } else {
            z[e.minus_axis_world + k - 1] =
                z[at(e.upper_arm, 2, k)] * -kRightAxis2 + z[at(e.upper_arm, 3, k)] * -kRightAxis3;
        }
    }
    {
        const vec3 axis = {{into(z, e.upper_arm, 1, entries(z, e.minus_axis_world)),
                            into(z, e.upper_arm, 2, entries(z, e.minus_axis_world)),
                            into(z, e.upper_arm, 3, entries(z, e.minus_axis_world))}};
        project_onto_vector(qel, z, e.joint2_axial, entries(z, e.joint2_force), axis);
    }
    {
        const int x = e.joint2_axial;
        double along;
        if constexpr (L.left) {
            along = dot(entries(z, e.minus_axis), entries(z, x));
        } else {
            along = -kRightAxis2 * z[x + 1] + -kRightAxis3 * z[x + 2];
        }
        z[e.joint2_signed_axial] = signed_axial(qel, z, x, along, t.joint2_axial);
    }
    for (int k = 0; k < 3; ++k) z[e.joint2_perpendicular + k] = z[e.joint2_force + k] - z[e.joint2_axial + k];
    z[e.joint2_perpendicular_magnitude] =
        qel_sqrt_equation(qel, sumsq(z, e.joint2_perpendicular), t.joint2_perpendicular);

    unit_vector(qel, z, e.unit_length, e.unit, e.axial_vector, false, t.unit);
    unit_vector(qel, z, e.minus_unit_length, e.minus_unit, e.axial_vector, true, t.minus_unit);

    /* fJ2 carried into the lower arm plus fJ1, and the moment of fJ2 about
     * joint 1 less the lower arm's cut torque. */
    store_out_of(z, e.joint2_force_world, e.upper_arm, entries(z, e.joint2_force));
    for (int r = 1; r <= 3; ++r) {
        z[e.force_sum + r - 1] =
            into_less(z, e.lower_arm, r, entries(z, e.joint2_force_world), z[e.lower_force + r - 1]);
    }
    {
        vec3 torque = kZeroTorque;
        if constexpr (L.left) torque = entries(z, e.extra_torque);
        transform_torques(qel, z, e.moment, {e.upper_arm, e.upper_arm_rate}, {e.lower_arm, e.lower_arm_rate},
                          e.joint2, e.joint1, e.joint2_force, torque);
    }
    for (int k = 0; k < 3; ++k) z[e.moment_balance + k] = z[e.moment + k] - z[e.lower_torque + k];

    /* -kingPin.frame_c.f along the lever and across it. */
    z[e.frame_c_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.frame_c_force), t.frame_c_magnitude);
    {
        vec3 lever = kRightLever;
        if constexpr (L.left) lever = entries(z, e.lever);
        project_onto_vector(qel, z, e.along_lever, negated(z, e.frame_c_force), lever);
    }
    z[e.along_lever_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.along_lever), t.along_lever);
    {
        vec3 lever = kRightLever;
        if constexpr (L.left) lever = entries(z, e.lever);
        project_onto_plane(qel, z, e.across_lever, negated(z, e.frame_c_force), lever);
    }
    z[e.across_lever_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.across_lever), t.across_lever);
}

}  // namespace

void derivatives_13_rear_left_king_pin(qel_t* qel) { king_pin<kRearLeft>(qel); }
void derivatives_14_rear_right_king_pin(qel_t* qel) { king_pin<kRearRight>(qel); }
