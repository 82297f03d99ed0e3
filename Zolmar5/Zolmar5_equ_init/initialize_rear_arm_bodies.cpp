/* Initialization piece 13, rear linkages: the lower inner joints and the
 * lower arm's rods, the upright's bodies and the upper inner joints, and
 * the upper arm's link frames, from the solved state of the torn block.
 *
 * Every statement places a point or turns a frame fixed in a rigid part:
 * the lower arm's rods are fixed in the stabilizer frame, the upright's
 * bodies in the upright frame, the upper arm's links in the upper-arm
 * frame; velocities repeat the position chain with the base point's
 * velocity and the part's rate crossed with the offsets. */
#include "initialize_rear_suspension_after_solve.h"
#include "initialize_rear_linkage_sections.h"

namespace zolmar5 {
namespace init1314 {
namespace {

/* The lower inner joints' angular acceleration, their two joint points
 * (fixed in the chassis), the three rods of the lower arm, the arm's body
 * force and torque in world coordinates and its frame N[1]. */
template <const rear_linkage& L>
void lower_arm(const zvec& z) {
    constexpr const lower_arm_entries& e = L.lower;
    z[e.acceleration] = z[e.acceleration_source];
    z[e.acceleration_copy] = z[e.acceleration];
    store_placed(z, e.joint1, kChassis, e.p1, e.J);
    store_placed(z, e.joint2, kChassis, e.p2, e.J);
    for (const lower_rod& r : e.rods) {
        for (int i = 1; i <= 3; ++i) {
            z[r.A + i - 1] = placed(z, e.T, i, entries(z, r.a), z[e.o + i - 1]);
            z[r.B + i - 1] = placed(z, e.T, i, entries(z, r.b), z[r.A + i - 1]);
        }
        for (int i = 1; i <= 3; ++i) {
            z[r.VA[i]] = placed(z, e.T, i, entries(z, r.w_x_a), z[e.q[i]]);
            z[r.VB + i - 1] = placed(z, e.T, i, entries(z, r.w_x_b), z[r.VA[i]]);
            z[r.VC + i - 1] = z[r.VB + i - 1];
        }
        store_turned(z, r.Rb, r.M, e.T);
        store_turned_rate(z, r.wb, r.M, e.w, r.c);
        store_placed(z, r.E, e.T, r.l, r.A);
    }
    store_to_world(z, e.force_world, e.T, e.force);
    store_to_world(z, e.torque_world, e.T, e.torque);
    store_placed(z, e.frame_n, e.T, e.n, e.o);
}

/* The bodies toFrame_b and toFrame_c of the upright with the ends of its
 * frames b, d and N[1]; the upper inner joints' relative angle, its rate
 * and joint points; the upper arm's toLink1 end and the start of link1's
 * body. */
template <const rear_linkage& L>
void upright_and_upper_joints(const zvec& z) {
    constexpr const upright_entries& e = L.upright;
    store_placed(z, e.b_point, e.T_u, e.p_b, e.o_u);
    for (int i = 1; i <= 3; ++i) {
        z[e.b_velocity + i - 1] = placed(z, e.T_u, i, entries(z, e.w_x_pb), z[e.v_u[i]]);
        z[e.b_velocity_copy + i - 1] = z[e.b_velocity + i - 1];
    }
    store_turned(z, e.b_frame, e.M_b, e.T_u);
    store_turned_rate(z, e.b_rate, e.M_b, e.w_u, e.rate_b);
    if constexpr (!L.right) {
        store_placed(z, e.b_end, e.T_u, e.e_b, e.o_u);
    } else {
        /* The right upright holds toFrame_b.r as numbers; its zero first
         * component takes no term. */
        for (int i = 1; i <= 3; ++i) {
            z[e.b_end + i - 1] =
                0.15000000000000002 * z[at(e.T_u, 3, i)] + (z[e.o_u + i - 1] + 0.06999999999999995 * z[at(e.T_u, 2, i)]);
        }
    }
    store_placed(z, e.c_point, e.T_u, e.p_c, e.B);
    for (int i = 1; i <= 3; ++i) {
        z[e.c_velocity + i - 1] = placed(z, e.T_u, i, entries(z, e.w_x_pc), z[e.v_B[i]]);
        z[e.c_velocity_copy + i - 1] = z[e.c_velocity + i - 1];
    }
    store_turned(z, e.c_frame, e.M_c, e.T_u);
    store_turned_rate(z, e.c_rate, e.M_c, e.w_u, e.rate_c);
    store_placed(z, e.d_end, e.T_u, e.e_d, e.B);
    store_placed(z, e.n_end, e.T_u, e.e_n, e.B);

    z[e.relative_angle] = z[e.phi] - z[e.phi0];
    z[e.rate_copy] = z[e.phi_rate];
    store_placed(z, e.joint1, kChassis, e.e_1, e.J);
    store_placed(z, e.joint2, kChassis, e.e_2, e.J);

    for (int i = 1; i <= 3; ++i) {
        z[e.to_link1 + i - 1] = placed(z, e.T_a, i, entries(z, e.p_t), z[e.o_a + i - 1]);
        z[e.link1_point + i - 1] = placed(z, e.T_a, i, entries(z, e.p_l), z[e.to_link1 + i - 1]);
    }
    for (int i = 1; i <= 3; ++i) {
        z[e.to_link1_velocity[i]] = placed(z, e.T_a, i, entries(z, e.w_x_pt), z[e.v_a[i]]);
        z[e.link1_velocity + i - 1] = placed(z, e.T_a, i, entries(z, e.w_x_pl), z[e.to_link1_velocity[i]]);
        z[e.link1_velocity_copy + i - 1] = z[e.link1_velocity + i - 1];
    }
    /* link1's frame: its first five entries here, the rest with the other
     * links. */
    for (int k = 0; k < 5; ++k) {
        const int i = k / 3 + 1, j = k % 3 + 1;
        z[at(e.link1_frame, i, j)] = turned(z, e.M_l, e.T_a, i, j);
    }
}

/* A link body of the upper arm after its attachment point: both points
 * (by component), their velocities with the copy, its frame, rate and far
 * end. */
void upper_link_body(const zvec& z, const upper_arm_entries& e, const upper_link& k) {
    for (int i = 1; i <= 3; ++i) {
        z[k.Pa + i - 1] = placed(z, e.A, i, entries(z, k.a), z[e.r_o + i - 1]);
        z[k.Pc + i - 1] = placed(z, e.A, i, entries(z, k.c), z[k.Pa + i - 1]);
    }
    for (int i = 1; i <= 3; ++i) {
        z[k.Va[i]] = placed(z, e.A, i, entries(z, k.d_a), z[e.v_o[i]]);
        z[k.Vc + i - 1] = placed(z, e.A, i, entries(z, k.d_c), z[k.Va[i]]);
        z[k.Vc_copy + i - 1] = z[k.Vc + i - 1];
    }
    store_turned(z, k.T, k.C, e.A);
    store_turned_rate(z, k.W, k.C, e.w, k.k);
    store_placed(z, k.Pb, e.A, k.l, k.Pa);
}

/* The rest of link1's frame, the link bodies link2 and crossRod, the
 * links' force in world coordinates, frame N[1] and the king pin's force
 * -s e - g along its rod. */
template <const rear_linkage& L>
void upper_arm_links(const zvec& z) {
    constexpr const upper_arm_entries& e = L.upper;
    const upper_link& link1 = e.links[0];
    for (int k = 5; k < 9; ++k) {
        const int i = k / 3 + 1, j = k % 3 + 1;
        z[at(link1.T, i, j)] = turned(z, link1.C, e.A, i, j);
    }
    store_turned_rate(z, link1.W, link1.C, e.w, link1.k);
    store_placed(z, link1.Pb, e.A, link1.l, link1.Pa);
    upper_link_body(z, e, e.links[1]);
    upper_link_body(z, e, e.links[2]);
    store_to_world(z, e.force_world, e.A, e.force);
    store_placed(z, e.frame_n, e.A, e.n, e.r_o);
    for (int i = 0; i < 3; ++i) {
        z[e.king_pin_force + i] = (-z[e.rod_force]) * z[e.rod_direction + i] - z[e.frame_force + i];
    }
}

template <const rear_linkage& L>
void arms(qel_t* qel) {
    const zvec z(qel);
    lower_arm<L>(z);
    upright_and_upper_joints<L>(z);
    upper_arm_links<L>(z);
}

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

void initialize_13_rear_left_arms(qel_t* qel) { zolmar5::init1314::arms<zolmar5::init1314::kRearLeft>(qel); }
void initialize_13_rear_right_arms(qel_t* qel) { zolmar5::init1314::arms<zolmar5::init1314::kRearRight>(qel); }
