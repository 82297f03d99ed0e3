/* Initialization pieces 15, 16 and 17: the stabilizer linkages. Each ties
 * the stabilizer to a suspension linkage through a revolute joint, the arm
 * link1 and the rod link2, whose joint 1 sits at the suspension linkage's
 * stabilizerFrame and whose joint 2 at the arm's end.
 *
 * Link 1: its end loads (the revolute's and link 2's joint forces,
 * negated) along and across its arm, its axis unit vectors, half of link
 * 2's rod in its frame a and link 2's joint-1 force magnitude. Link 2: both
 * joint forces along and across the rod, the rod's unit vectors, its
 * resultant force and torque at the stabilizer frame.
 *
 * The front linkages run in pieces 15 and 16, the rear left in pieces 16
 * and 17, the rear right in piece 17. */
#include "initialize_joint_loads.h"
#include "initialize_joint_load_forms.h"

namespace zolmar5 {
namespace init_loads {
namespace {

struct link1_instance {
    int revolute_force, rod_force, arm, axial_vector, rod_length, rod_s, rod_terms, frame_force;
    int revolute_magnitude, frame_a_magnitude, frame_a_along_vector, frame_a_along, frame_a_across_vector,
        frame_a_across, frame_b_magnitude, frame_b_along_vector, frame_b_along, frame_b_across_vector,
        frame_b_across, length, unit, minus_length, minus_unit, rod_half, rod_joint1_magnitude;
    struct texts {
        const char *revolute_magnitude, *frame_a_magnitude, *frame_a_along, *frame_a_across,
            *frame_b_magnitude, *frame_b_along, *frame_b_across;
        unit_texts unit, minus_unit;
        const char* rod_joint1_magnitude;
    } text;
};

struct link2_instance {
    int rod, joint2_force, frame_force, frame_torque, frame_origin, frame, frame_rate, arm, arm_rate,
        arm_end, arm_end_torque;
    int joint1_axial_vector, joint1_axial, joint1_perpendicular_vector, joint1_perpendicular,
        joint2_magnitude, joint2_axial_vector, joint2_axial, joint2_perpendicular_vector,
        joint2_perpendicular, length, unit, minus_length, minus_unit, joint2_force_world,
        force_resultant, joint2_torque_at_joint1, torque_resultant;
    struct texts {
        const char *joint1_axial, *joint1_perpendicular, *joint2_magnitude, *joint2_axial,
            *joint2_perpendicular;
        unit_texts unit, minus_unit;
    } text;
};

#define LINK1_TEXTS(P, S, T1, T2, T3, T4)                                                     \
    {                                                                                         \
        JF_LENGTH(P ".revolute.fJ1"), JF_NEG_LENGTH(P ".revolute.fJ1"), JF_LENGTH(T1),        \
            JF_LENGTH(T2), JF_NEG_LENGTH(P ".link2.fJ2"), JF_LENGTH(T3), JF_LENGTH(T4),       \
            JF_UNIT(P ".link1.n1_axial_vector"), JF_NEG_UNIT(P ".link1.n1_axial_vector"),     \
            JF_NEG_LENGTH(S ".stabilizerFrame.f")                                             \
    }
#define LINK2_TEXTS(P)                                                                        \
    {                                                                                         \
        JF_LENGTH(P ".link2.fJ1_axial_vector"), JF_LENGTH(P ".link2.fJ1_perpendicular_vector"), \
            JF_LENGTH(P ".link2.fJ2"), JF_LENGTH(P ".link2.fJ2_axial_vector"),                \
            JF_LENGTH(P ".link2.fJ2_perpendicular_vector"), JF_UNIT(P ".link2.motion.rRod_0"), \
            JF_NEG_UNIT(P ".link2.motion.rRod_0")                                             \
    }
#define FLS "vehicle.chassis.frontSuspension.stabilizer.leftLinkage"
#define FRS "vehicle.chassis.frontSuspension.stabilizer.rightLinkage"
#define RLS "vehicle.chassis.rearSuspension.stabilizer.leftLinkage"
#define RRS "vehicle.chassis.rearSuspension.stabilizer.rightLinkage"
#define FL "vehicle.chassis.frontSuspension.leftLinkage"
#define FR "vehicle.chassis.frontSuspension.rightLinkage"
#define RL "vehicle.chassis.rearSuspension.leftLinkage"
#define RR "vehicle.chassis.rearSuspension.rightLinkage"

/* o: offset of the stabilizer linkage's own variables from the front
 * left's; the parameters, the suspension's frame force and the
 * temporaries come with each instance. */
constexpr link1_instance link1(int o, int arm, int rod_length, int rod_s, int frame_force, int temps,
                               int length, const link1_instance::texts& t) {
    return {25664 + o, 25755 + o, arm, 25722 + o, rod_length, rod_s, 25743 + o, frame_force,
            25673 + o, 25674 + o, temps, 25675 + o, temps + 3, 25676 + o, 25677 + o, temps + 6,
            25678 + o, temps + 9, 25679 + o, length, 25725 + o, length + 1, 25728 + o, 25746 + o,
            25761 + o, t};
}
constexpr link1_instance kLink1[4] = {
    link1(0, 13492, 17144, 10152, 23966, 34464, 37772,
          LINK1_TEXTS(FLS, FL, "temp_00020006", "temp_00020014", "temp_00020029", "temp_00020037")),
    link1(187, 13510, 17230, 10153, 25158, 34476, 37776,
          LINK1_TEXTS(FRS, FR, "temp_00020385", "temp_00020393", "temp_00020408", "temp_00020416")),
    link1(2862, 14186, 17785, 10166, 27253, 34512, 37800,
          LINK1_TEXTS(RLS, RL, "temp_00023331", "temp_00023339", "temp_00023354", "temp_00023362")),
    link1(3049, 14204, 10167, 17871, 28445, 34524, 37804,
          LINK1_TEXTS(RRS, RR, "temp_00023710", "temp_00023718", "temp_00023733", "temp_00023741")),
};

/* s: offset of the suspension linkage's stabilizer frame from the front
 * left's, w: of its lower arm's cross rod rate. */
constexpr link2_instance link2(int o, int s, int w, int length, int world, int torque,
                               const link2_instance::texts& t) {
    return {25737 + o, 25755 + o, 23966 + s, 23969 + s, 23954 + s, 23957 + s, 22910 + w, 25613 + o,
            25689 + o, 25716 + o, 25719 + o,
            25767 + o, 25762 + o, 25770 + o, 25763 + o, 25764 + o, 25773 + o, 25765 + o, 25776 + o,
            25766 + o, length, 25779 + o, length + 1, 25782 + o, world, 25785 + o, torque, 25788 + o, t};
}
constexpr link2_instance kLink2[4] = {
    link2(0, 0, 0, 37774, 36529, 34319, LINK2_TEXTS(FLS)),
    link2(187, 1192, 1198, 37778, 36532, 34322, LINK2_TEXTS(FRS)),
    link2(2862, 3287, 3283, 37802, 36595, 34337, LINK2_TEXTS(RLS)),
    link2(3049, 4479, 4485, 37806, 36598, 34340, LINK2_TEXTS(RRS)),
};

/* A force split along the arm and across it: the part along into its
 * temporaries and its magnitude, then the part across and its. */
void along_and_across(qel_t* qel, const zvec& z, int force, int arm, int along_vector, int along,
                      const char* along_text, int across_vector, int across, const char* across_text) {
    project_onto_vector(qel, z, along_vector, negated(z, force), entries(z, arm));
    z[along] = magnitude(qel, z, along_vector, along_text);
    project_onto_plane(qel, z, across_vector, negated(z, force), entries(z, arm));
    z[across] = magnitude(qel, z, across_vector, across_text);
}

}  // namespace

void stabilizer_link1_loads(qel_t* qel, stabilizer s) {
    const zvec z(qel);
    const link1_instance& e = kLink1[s];
    z[e.revolute_magnitude] = magnitude(qel, z, e.revolute_force, e.text.revolute_magnitude);
    z[e.frame_a_magnitude] = magnitude(qel, z, e.revolute_force, e.text.frame_a_magnitude);
    along_and_across(qel, z, e.revolute_force, e.arm, e.frame_a_along_vector, e.frame_a_along,
                     e.text.frame_a_along, e.frame_a_across_vector, e.frame_a_across, e.text.frame_a_across);
    z[e.frame_b_magnitude] = magnitude(qel, z, e.rod_force, e.text.frame_b_magnitude);
    along_and_across(qel, z, e.rod_force, e.arm, e.frame_b_along_vector, e.frame_b_along,
                     e.text.frame_b_along, e.frame_b_across_vector, e.frame_b_across, e.text.frame_b_across);
}

void stabilizer_link1_axis_length(qel_t* qel, stabilizer s) {
    const zvec z(qel);
    const link1_instance& e = kLink1[s];
    guarded_length(qel, z, e.length, e.axial_vector, e.text.unit);
}

void stabilizer_link1_axis_rest(qel_t* qel, stabilizer s) {
    const zvec z(qel);
    const link1_instance& e = kLink1[s];
    guarded_components(qel, z, e.length, e.unit, e.axial_vector, false, e.text.unit);
    guarded_unit(qel, z, e.minus_length, e.minus_unit, e.axial_vector, true, e.text.minus_unit);
    /* Half of link 2's rod in its frame a, from the rod's direction terms
     * (components 3, -2, 1 divided by the rod's length s + L). */
    const int d = e.rod_terms;
    z[e.rod_half] = ((z[e.rod_s] + z[e.rod_length]) * z[d + 2]) / 2;
    z[e.rod_half + 1] = ((z[e.rod_s] + z[e.rod_length]) * -z[d + 1]) / 2;
    z[e.rod_half + 2] = ((z[e.rod_s] + z[e.rod_length]) * z[d]) / 2;
    z[e.rod_joint1_magnitude] = magnitude(qel, z, e.frame_force, e.text.rod_joint1_magnitude);
}

void stabilizer_link2_loads(qel_t* qel, stabilizer s) {
    const zvec z(qel);
    const link2_instance& e = kLink2[s];

    /* Joint 1: the stabilizer frame's force negated, along the rod resolved
     * in the frame; the sign against the rod in world axes. */
    {
        const vec3 axis = {{into(z, e.frame, 1, entries(z, e.rod)), into(z, e.frame, 2, entries(z, e.rod)),
                            into(z, e.frame, 3, entries(z, e.rod))}};
        project_onto_vector(qel, z, e.joint1_axial_vector, negated(z, e.frame_force), axis);
    }
    z[e.joint1_axial] = signed_axial(qel, z, e.joint1_axial_vector,
                                     dot(entries(z, e.joint1_axial_vector), entries(z, e.rod)), e.text.joint1_axial);
    for (int k = 0; k < 3; ++k) {
        z[e.joint1_perpendicular_vector + k] = -z[e.frame_force + k] - z[e.joint1_axial_vector + k];
    }
    z[e.joint1_perpendicular] = magnitude(qel, z, e.joint1_perpendicular_vector, e.text.joint1_perpendicular);

    /* Joint 2 along the negated rod resolved in link 1's axes. */
    z[e.joint2_magnitude] = magnitude(qel, z, e.joint2_force, e.text.joint2_magnitude);
    {
        const vec3 axis = {{into(z, e.arm, 1, negated(z, e.rod)), into(z, e.arm, 2, negated(z, e.rod)),
                            into(z, e.arm, 3, negated(z, e.rod))}};
        project_onto_vector(qel, z, e.joint2_axial_vector, entries(z, e.joint2_force), axis);
    }
    z[e.joint2_axial] = signed_axial(qel, z, e.joint2_axial_vector,
                                     dot(entries(z, e.joint2_axial_vector), negated(z, e.rod)), e.text.joint2_axial);
    for (int k = 0; k < 3; ++k) {
        z[e.joint2_perpendicular_vector + k] = z[e.joint2_force + k] - z[e.joint2_axial_vector + k];
    }
    z[e.joint2_perpendicular] = magnitude(qel, z, e.joint2_perpendicular_vector, e.text.joint2_perpendicular);

    guarded_unit(qel, z, e.length, e.unit, e.rod, false, e.text.unit);
    guarded_unit(qel, z, e.minus_length, e.minus_unit, e.rod, true, e.text.minus_unit);
}

void stabilizer_link2_world_force(qel_t* qel, stabilizer s, int first, int last) {
    const zvec z(qel);
    const link2_instance& e = kLink2[s];
    for (int i = first; i <= last; ++i) {
        z[e.joint2_force_world + i - 1] = out_of(z, e.arm, i, entries(z, e.joint2_force));
    }
}

void stabilizer_link2_resultants(qel_t* qel, stabilizer s) {
    const zvec z(qel);
    const link2_instance& e = kLink2[s];
    for (int r = 1; r <= 3; ++r) {
        z[e.force_resultant + r - 1] =
            into_less(z, e.frame, r, entries(z, e.joint2_force_world), z[e.frame_force + r - 1]);
    }
    /* The moment of the joint-2 force about link 1's end is the negated
     * fromJoint2 torque. */
    transform_torques(qel, z, e.joint2_torque_at_joint1, {e.arm, e.arm_rate}, {e.frame, e.frame_rate}, e.arm_end,
                      e.frame_origin, e.joint2_force, negated(z, e.arm_end_torque));
    for (int k = 0; k < 3; ++k) {
        z[e.torque_resultant + k] = z[e.joint2_torque_at_joint1 + k] - z[e.frame_torque + k];
    }
}

}  // namespace init_loads
}  // namespace zolmar5
