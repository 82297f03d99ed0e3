/* Rear linkages: the steer link, the steering lever and the inner
 * steer-link mount. The steer link's load on the lever along and across
 * the lever, the lever body's frames and axial unit vectors, the steer
 * link's swing angle and rate, its rod body's frames, the split of both
 * joint forces along the link's nominal direction (0, a, 0.026) (the
 * joint-1 force is -innerSteerLinkMount.frame_b.f), the link's axial unit
 * vectors, the joint forces' sum and the moment carried to the mount.
 *
 * The left linkage's group straddles pieces 13 and 14: the head ends after
 * the second component of steerLink.fJ1_perpendicular_vector, the tail
 * begins with its third. */
#include "derivatives_rear_joint_loads.h"
#include "derivatives_rear_linkage_instances.h"

using namespace zolmar5;
using namespace zolmar5::joint_forces;

namespace {

/* The steer link's nominal vector (0, a, b) with a = 0.333 on the left and
 * -0.333 on the right, and a times the nominal length 0.3340134727821619. */
constexpr double link_lateral(bool left) { return left ? 0.333 : -0.333; }
constexpr double link_lateral_by_length(bool left) { return left ? 0.11122648643645992 : -0.11122648643645992; }
/* The right linkage's lever vector, as numbers. */
constexpr vec3 kRightLever = {{0.15000000000000036, 0.03699999999999992, 0.13}};

template <const rear_linkage& L>
void steer_link_head(qel_t* qel) {
    const zvec z(qel);
    constexpr const steer_entries& e = L.steer;
    const steer_texts& t = L.steer_text;
    constexpr double a = link_lateral(L.left);
    constexpr double a_length = link_lateral_by_length(L.left);

    /* The steer link's load on the lever, -steerLink.fJ2, along and across
     * the lever vector. */
    z[e.lever_force_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.joint2_force), t.lever_force_magnitude);
    {
        vec3 lever = kRightLever;
        if constexpr (L.left) lever = entries(z, e.lever);
        project_onto_vector(qel, z, e.along_lever, negated(z, e.joint2_force), lever);
    }
    z[e.along_lever_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.along_lever), t.along_lever);
    {
        vec3 lever = kRightLever;
        if constexpr (L.left) lever = entries(z, e.lever);
        project_onto_plane(qel, z, e.across_lever, negated(z, e.joint2_force), lever);
    }
    z[e.across_lever_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.across_lever), t.across_lever);

    /* The steering lever's body on the upright. */
    store_shifted(z, e.lever_point, e.upright, e.lever_offset, e.lever_base);
    const int base_velocity[3] = {e.lever_base_velocity_1, e.lever_base_velocity_2, e.lever_base_velocity_3};
    for (int i = 1; i <= 3; ++i) {
        z[e.lever_velocity + i - 1] =
            shifted(z, e.upright, i, entries(z, e.w_x_lever_offset), z[base_velocity[i - 1]]);
        z[e.lever_velocity_copy + i - 1] = z[e.lever_velocity + i - 1];
    }
    store_product(z, e.lever_orientation, e.lever_rotation, e.upright);
    store_offset_into(z, e.lever_angular_velocity, e.lever_rotation, e.upright_rate, e.lever_rotation_rate);
    if constexpr (L.left) {
        store_shifted(z, e.lever_end, e.upright, e.lever_body, e.lever_base);
    } else {
        for (int i = 1; i <= 3; ++i) z[e.lever_end + i - 1] = shifted(z, e.upright, i, kRightLever, z[e.lever_base + i - 1]);
    }
    unit_vector(qel, z, e.lever_unit_length, e.lever_unit, e.lever_axial, false, t.lever_unit);
    unit_vector(qel, z, e.lever_minus_unit_length, e.lever_minus_unit, e.lever_axial, true, t.lever_minus_unit);

    /* The inner joint force less its part along the rod. */
    for (int k = 0; k < 3; ++k) {
        z[e.joint1_less_rod + k] = (-z[e.rod_force]) * z[e.rod_direction + k] - z[e.mount_force + k];
    }

    /* The swing angle from the unit rod vector n and its rate u:
     * sin_phi = L0 n1, cos_phi = L0 (a n2 + b n3), as the model forms it. */
    const int m = e.motion, n = e.rod_direction, u = e.rod_direction_rate;
    z[m] = 0.3340134727821619 * z[n];
    {
        const double q = a * z[n + 2] + z[n + 1] * -0.026;
        z[m + 1] = (z[n + 2] - a * q) * 0.00868435029233621 + a_length * (q * 0.026 + z[n + 1]);
    }
    z[m + 2] = 0.3340134727821619 * z[u];
    z[m + 3] = 0.00868435029233621 * z[u + 2] + a_length * z[u + 1];
    joint_angle(qel, z, m, t.motion);

    /* The rod's body. */
    store_shifted(z, e.rod_point, e.rod_frame, e.rod_offset, e.inner_joint);
    const int joint_velocity[3] = {e.inner_joint_velocity_1, e.inner_joint_velocity_2, e.inner_joint_velocity_3};
    for (int i = 1; i <= 3; ++i) {
        z[e.rod_velocity + i - 1] =
            shifted(z, e.rod_frame, i, entries(z, e.w_x_rod_offset), z[joint_velocity[i - 1]]);
        z[e.rod_velocity_copy + i - 1] = z[e.rod_velocity + i - 1];
    }
    store_product(z, e.rod_orientation, e.rod_rotation, e.rod_frame);
    store_offset_into(z, e.rod_angular_velocity, e.rod_rotation, e.rod_frame_rate, e.rod_rotation_rate);
    store_shifted(z, e.rod_end, e.rod_frame, e.rod, e.inner_joint);

    /* steerLink.external_torque[1]: the left linkage's is formed inside the
     * torn block. */
    if constexpr (!L.left) z[e.external_torque] = z[e.lever_torque] + z[e.further_torque];

    /* Joint 1: -innerSteerLinkMount.frame_b.f along the nominal vector taken
     * out of the rod frame into the chassis; the sign test takes (0, a, b). */
    z[e.joint1_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.mount_force), t.joint1_magnitude);
    for (int j = 1; j <= 3; ++j) {
        z[e.link_world + j - 1] = 0.026 * z[at(e.rod_frame, 3, j)] + a * z[at(e.rod_frame, 2, j)];
    }
    {
        const vec3 axis = {{into(z, e.chassis, 1, entries(z, e.link_world)),
                            into(z, e.chassis, 2, entries(z, e.link_world)),
                            into(z, e.chassis, 3, entries(z, e.link_world))}};
        project_onto_vector(qel, z, e.joint1_axial, negated(z, e.mount_force), axis);
    }
    {
        const int x = e.joint1_axial;
        z[e.joint1_signed_axial] = signed_axial(qel, z, x, 0.026 * z[x + 2] + a * z[x + 1], t.joint1_axial);
    }
    for (int k = 0; k < 2; ++k) z[e.joint1_perpendicular + k] = (-z[e.mount_force + k]) - z[e.joint1_axial + k];
}

template <const rear_linkage& L>
void steer_link_tail(qel_t* qel) {
    const zvec z(qel);
    constexpr const steer_entries& e = L.steer;
    const steer_texts& t = L.steer_text;
    constexpr double a = link_lateral(L.left);

    z[e.joint1_perpendicular + 2] = (-z[e.mount_force + 2]) - z[e.joint1_axial + 2];
    z[e.joint1_perpendicular_magnitude] =
        qel_sqrt_equation(qel, sumsq(z, e.joint1_perpendicular), t.joint1_perpendicular);

    /* Joint 2: steerLink.fJ2 along the reversed nominal vector, taken out of
     * the upright frame and back. */
    z[e.joint2_magnitude] = qel_sqrt_equation(qel, sumsq(z, e.joint2_force), t.joint2_magnitude);
    for (int j = 1; j <= 3; ++j) {
        z[e.minus_link_world + j - 1] = -0.026 * z[at(e.upright, 3, j)] - a * z[at(e.upright, 2, j)];
    }
    {
        const vec3 axis = {{into(z, e.upright, 1, entries(z, e.minus_link_world)),
                            into(z, e.upright, 2, entries(z, e.minus_link_world)),
                            into(z, e.upright, 3, entries(z, e.minus_link_world))}};
        project_onto_vector(qel, z, e.joint2_axial, entries(z, e.joint2_force), axis);
    }
    {
        const int x = e.joint2_axial;
        z[e.joint2_signed_axial] = signed_axial(qel, z, x, -0.026 * z[x + 2] - a * z[x + 1], t.joint2_axial);
    }
    for (int k = 0; k < 3; ++k) z[e.joint2_perpendicular + k] = z[e.joint2_force + k] - z[e.joint2_axial + k];
    z[e.joint2_perpendicular_magnitude] =
        qel_sqrt_equation(qel, sumsq(z, e.joint2_perpendicular), t.joint2_perpendicular);

    unit_vector(qel, z, e.link_unit_length, e.link_unit, e.link_axial, false, t.link_unit);
    unit_vector(qel, z, e.link_minus_unit_length, e.link_minus_unit, e.link_axial, true, t.link_minus_unit);

    /* fJ2 in chassis coordinates plus fJ1, and the moment of fJ2 about the
     * mount point less the mount's torque. */
    store_out_of(z, e.joint2_force_world, e.upright, entries(z, e.joint2_force));
    for (int r = 1; r <= 3; ++r) {
        z[e.force_sum + r - 1] = into_less(z, e.chassis, r, entries(z, e.joint2_force_world), z[e.mount_force + r - 1]);
    }
    transform_torques(qel, z, e.moment, {e.upright, e.upright_rate}, {e.chassis, e.chassis_rate}, e.outer_joint,
                      e.mount_point, e.joint2_force, kZeroTorque);
    for (int k = 0; k < 3; ++k) z[e.moment_balance + k] = z[e.moment + k] - z[e.mount_torque + k];
}

}  // namespace

void derivatives_13_rear_left_steer_link_head(qel_t* qel) { steer_link_head<kRearLeft>(qel); }
void derivatives_14_rear_left_steer_link_tail(qel_t* qel) { steer_link_tail<kRearLeft>(qel); }
void derivatives_14_rear_right_steer_link(qel_t* qel) {
    steer_link_head<kRearRight>(qel);
    steer_link_tail<kRearRight>(qel);
}
