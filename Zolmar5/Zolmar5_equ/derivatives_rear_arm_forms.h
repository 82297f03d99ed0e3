/* What a rear linkage's lower and upper arm have in common: their three rod
 * bodies, the end forces along the arm's summary axes, frame N[1], the
 * axial vector with its unit vectors, and the rod bodies' force sum
 * carried back into the arm frame; and the bodies of the upright. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_ARM_FORMS_H
#define ZOLMAR5_DERIVATIVES_REAR_ARM_FORMS_H

#include "derivatives_rear_linkage_groups.h"

namespace zolmar5 {
namespace joint_forces {

/* A rod body of an arm: start point and body point (interleaved by
 * component), their velocities from the arm's rate crossed with the two
 * offsets (start, body point, its second entry, by component), the body
 * frame's orientation and angular velocity, and the rod's end. */
inline void arm_rod_body(const zvec& z, const arm_entries& a, const rod_body& r) {
    for (int i = 1; i <= 3; ++i) {
        z[r.start_point + i - 1] = shifted(z, a.arm, i, entries(z, r.start), z[a.frame_a + i - 1]);
        z[r.body_point + i - 1] = shifted(z, a.arm, i, entries(z, r.offset), z[r.start_point + i - 1]);
    }
    const int frame_a_velocity[3] = {a.frame_a_velocity_1, a.frame_a_velocity_2, a.frame_a_velocity_3};
    const int start_velocity[3] = {r.start_velocity_1, r.start_velocity_2, r.start_velocity_3};
    for (int i = 1; i <= 3; ++i) {
        z[start_velocity[i - 1]] = shifted(z, a.arm, i, entries(z, r.w_x_start), z[frame_a_velocity[i - 1]]);
        z[r.body_velocity + i - 1] = shifted(z, a.arm, i, entries(z, r.w_x_offset), z[start_velocity[i - 1]]);
        z[r.body_velocity_copy + i - 1] = z[r.body_velocity + i - 1];
    }
    store_product(z, r.orientation, r.rotation, a.arm);
    store_offset_into(z, r.angular_velocity, r.rotation, a.arm_rate, r.rotation_rate);
    store_shifted(z, r.end_point, a.arm, r.rod, r.start_point);
}

/* The arm's end forces along its summary axes (joint axis, in-plane,
 * normal). The summary orientation S T is formed row by row, its first row
 * interleaved with the frame-b force taken to the world frame; each row is
 * followed by its summary. The lower arm's end forces are the torn block's
 * frame forces; the upper arm's are the negated joint forces acting on it
 * (`negated_ends`). Then the summaries' rate, frame N[1], the axial vector
 * from frame b to frame a with the unit vectors of its negation and of
 * itself, and the rod bodies' force sum carried back. */
inline void arm_summaries(qel_t* qel, const zvec& z, const arm_entries& a, const arm_texts& t,
                          bool negated_ends) {
    const int S = a.summary_orientation;
    for (int c = 1; c <= 3; ++c) {
        z[at(S, 1, c)] = product(z, a.summary_axes, a.arm, 1, c);
        const vec3 f = negated_ends ? negated(z, a.force_b) : entries(z, a.force_b);
        z[a.force_b_world + c - 1] = out_of(z, a.arm, c, f);
    }
    z[a.summary_b] = into(z, S, 1, entries(z, a.force_b_world));
    for (int r = 2; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) z[at(S, r, c)] = product(z, a.summary_axes, a.arm, r, c);
        z[a.summary_b + r - 1] = into(z, S, r, entries(z, a.force_b_world));
    }
    z[a.summary_b_magnitude] = qel_sqrt_equation(qel, sumsq(z, a.summary_b), t.summary_b_magnitude);

    store_out_of(z, a.force_a_world, a.arm, negated_ends ? negated(z, a.force_a) : entries(z, a.force_a));
    for (int r = 1; r <= 3; ++r) z[a.summary_a + r - 1] = into(z, S, r, entries(z, a.force_a_world));
    z[a.summary_a_magnitude] = qel_sqrt_equation(qel, sumsq(z, a.summary_a), t.summary_a_magnitude);

    for (int r = 1; r <= 3; ++r) z[a.summary_rate + r - 1] = into(z, a.summary_axes, r, entries(z, a.arm_rate));
    store_shifted(z, a.frame_n, a.arm, a.frame_n_offset, a.frame_a);

    store_difference(z, a.axial, a.frame_a, a.frame_b);
    unit_vector(qel, z, a.minus_unit_length, a.minus_unit, a.axial, true, t.minus_unit);
    unit_vector(qel, z, a.unit_length, a.unit, a.axial, false, t.unit);

    carry_back(z, a.rod_force_world, a.rod_force_back, a.arm, a.rod_force_sum);
}

/* A body of the upright: its body point from the base point, the body
 * point's velocity with its second entry (by component), and its frame. */
inline void upright_body_frame(const zvec& z, int upright, int upright_rate, const upright_body& b) {
    store_shifted(z, b.body_point, upright, b.offset, b.base);
    const int base_velocity[3] = {b.base_velocity_1, b.base_velocity_2, b.base_velocity_3};
    for (int i = 1; i <= 3; ++i) {
        z[b.body_velocity + i - 1] = shifted(z, upright, i, entries(z, b.w_x_offset), z[base_velocity[i - 1]]);
        z[b.body_velocity_copy + i - 1] = z[b.body_velocity + i - 1];
    }
    store_product(z, b.orientation, b.rotation, upright);
    store_offset_into(z, b.angular_velocity, b.rotation, upright_rate, b.rotation_rate);
}

}  // namespace joint_forces
}  // namespace zolmar5

#endif
