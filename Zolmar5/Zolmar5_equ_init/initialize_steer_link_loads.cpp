/* Initialization pieces 15 and 16: the steer link of each suspension
 * linkage. Its joint 2 acts on the steering lever, its joint 1 sits at the
 * linkage's inner attachment: at the front the frame connector
 * steerLinkFrame (joint-1 force its force), at the rear the mount
 * innerSteerLinkMount (joint-1 force its frame b's force negated).
 *
 * First the load on the steering lever along and across the lever, the
 * lever's axis unit vectors and the joint-1 force along the rod; then both
 * joints' axial and perpendicular parts, the rod's unit vectors, the
 * resultants in body axes, and the points on the spring's and the damper's
 * lines. The rod vector in the steer link's own axes is a number of the
 * model (the right linkages' mirrored in y; at the rear its x component is
 * zero and left out of every sum). */
#include "initialize_joint_loads.h"
#include "initialize_joint_load_forms.h"

namespace zolmar5 {
namespace init_loads {
namespace {

struct steer_link_instance {
    bool rear;                /* joint-1 force is the mount force negated */
    bool two_component_lever; /* the front-right lever's second component is zero */
    int lever;                /* lever parameter of a left linkage, or -1 */
    constant3 lever_c;
    constant3 rod; /* the steer link's rod vector in its own axes */

    /* 31.110's entries */
    int joint2_force, lever_axis, mount_force, rod_orientation;
    int torque_sum, torque_a, torque_b; /* rear right only, else -1 */
    int lever_force_magnitude, along_vector, along, across_vector, across, lever_length, lever_unit,
        lever_minus_length, lever_minus_unit, joint1_magnitude, rod_world, joint1_axial_vector;
    struct lever_texts {
        const char *lever_force_magnitude, *along, *across;
        unit_texts lever_unit, lever_minus_unit;
        const char* joint1_magnitude;
    } lever_text;

    /* the outer loads' entries */
    int outer_frame, outer_rate, joint2, reference, reference_torque, axial_vector;
    int spring_direction, spring_origin, spring_offset, spring_travel;
    int damper_direction, damper_origin, damper_offset, damper_travel;
    int joint1_axial, joint1_perpendicular, joint2_magnitude, joint2_axial, joint2_perpendicular,
        joint1_perpendicular_vector, joint2_axial_vector, joint2_perpendicular_vector, unit,
        minus_unit, force_resultant, torque_resultant, spring_offset_point, spring_travel_point,
        damper_offset_point, damper_travel_point;
    int minus_rod_world, length, minus_length, joint2_force_world, joint2_torque_at_reference;
    struct outer_texts {
        const char *joint1_axial, *joint1_perpendicular, *joint2_magnitude, *joint2_axial,
            *joint2_perpendicular;
        unit_texts unit, minus_unit;
    } outer_text;
};

#define SL(L) L ".steerAndUpperJoints.steerLink"
#define LEVER(L) L ".steerAndUpperJoints.steeringLever.n1_axial_vector"
#define LEVER_TEXTS(L, ALONG, ACROSS, JOINT1) \
    { JF_NEG_LENGTH(SL(L) ".fJ2"), ALONG, ACROSS, JF_UNIT(LEVER(L)), JF_NEG_UNIT(LEVER(L)), JOINT1 }
#define OUTER_TEXTS(L)                                                                          \
    {                                                                                           \
        JF_LENGTH(SL(L) ".fJ1_axial_vector"), JF_LENGTH(SL(L) ".fJ1_perpendicular_vector"),     \
            JF_LENGTH(SL(L) ".fJ2"), JF_LENGTH(SL(L) ".fJ2_axial_vector"),                      \
            JF_LENGTH(SL(L) ".fJ2_perpendicular_vector"), JF_UNIT(SL(L) ".n1_axial_vector"),    \
            JF_NEG_UNIT(SL(L) ".n1_axial_vector")                                               \
    }
#define FL "vehicle.chassis.frontSuspension.leftLinkage"
#define FR "vehicle.chassis.frontSuspension.rightLinkage"
#define RL "vehicle.chassis.rearSuspension.leftLinkage"
#define RR "vehicle.chassis.rearSuspension.rightLinkage"

constexpr constant3 kNone = {{0.0, 0.0, 0.0}};
/* The rod vectors (0.055, +-0.305, 0.03) at the front, (0, +-0.333, 0.026)
 * at the rear, as the model stores them. */
constexpr constant3 kFrontLeftRod = {{0.05499999999999999, 0.30499999999999994, 0.030000000000000002}};
constexpr constant3 kFrontRightRod = {{0.05499999999999999, -0.30499999999999994, 0.030000000000000002}};
constexpr constant3 kRearLeftRod = {{0.0, 0.333, 0.026}};
constexpr constant3 kRearRightRod = {{0.0, -0.333, 0.026}};

/* o: the offset of the linkage's own variables from the front left's. */
constexpr steer_link_instance instance(bool rear, int o, int lever, constant3 lever_c, constant3 rod,
                                       int mount_force, int along_vector, int across_vector, int rod_world,
                                       int length, int outer_frame, int outer_rate, int reference,
                                       int reference_torque, int spring_offset, int spring_travel,
                                       int damper_offset, int damper_travel, int outer_world,
                                       int torque_temp) {
    return {rear, lever_c.c[1] == 0.0 && lever < 0, lever, lever_c, rod,
            23755 + o, 23630 + o, mount_force, 23743 + o, -1, -1, -1,
            23597 + o, along_vector, 23598 + o, across_vector, 23599 + o, length, 23633 + o,
            length + 1, 23636 + o, 23761 + o, rod_world, 23767 + o, {},
            outer_frame, outer_rate, 23758 + o, reference, reference_torque, 23779 + o,
            23798 + o, 23807 + o, spring_offset, spring_travel,
            23849 + o, 23858 + o, damper_offset, damper_travel,
            23762 + o, 23763 + o, 23764 + o, 23765 + o, 23766 + o, 23770 + o, 23773 + o, 23776 + o,
            23782 + o, 23785 + o, 23788 + o, 23791 + o, 23801 + o, 23804 + o, 23852 + o, 23855 + o,
            outer_world, length + 2, length + 3, outer_world + 3, torque_temp, {}};
}
constexpr steer_link_instance with_texts(steer_link_instance e, const steer_link_instance::lever_texts& l,
                                         const steer_link_instance::outer_texts& t) {
    e.lever_text = l;
    e.outer_text = t;
    return e;
}
/* The rear-right linkage forms the first component of its torque sum
 * (steerAndUpperJoints.torqueSum) here; the other linkages form it in the
 * torn block. */
constexpr steer_link_instance with_torque_sum(steer_link_instance e, int sum, int a, int b) {
    e.torque_sum = sum;
    e.torque_a = a;
    e.torque_b = b;
    return e;
}

constexpr steer_link_instance kSteerLink[4] = {
    with_texts(instance(false, 0, 1180, kNone, kFrontLeftRod, 23936, 34448, 34451, 36484, 37758, 23945,
                        23029, 23752, 23923, 10144, 23932, 10145, 26009, 36487, 34310),
               LEVER_TEXTS(FL, JF_LENGTH("temp_00018073"), JF_LENGTH("temp_00018081"),
                           JF_LENGTH(FL ".steerLinkFrame.f")),
               OUTER_TEXTS(FL)),
    with_texts(instance(false, 1192, -1, {{-0.12200000000000001, 0.0, 0.08}}, kFrontRightRod, 25128, 34459,
                        34461, 36514, 37768, 25137, 24227, 24944, 25115, 10150, 25124, 10151, 26014, 36517,
                        34316),
               LEVER_TEXTS(FR, "sqrt(temp_00019353[1] * temp_00019353[1] + temp_00019353[3] * temp_00019353[3])",
                           JF_LENGTH("temp_00019361"), JF_LENGTH(FR ".steerLinkFrame.f")),
               OUTER_TEXTS(FR)),
    with_texts(instance(true, 3281, 3296, kNone, kRearLeftRod, 27210, 34494, 34497, 36556, 37786, 27232,
                        26312, 27207, 27213, 10158, 27228, 10159, 28871, 36559, 34328),
               LEVER_TEXTS(RL, JF_LENGTH("temp_00021630"), JF_LENGTH("temp_00021638"),
                           JF_NEG_LENGTH(RL ".innerSteerLinkMount.frame_b.f")),
               OUTER_TEXTS(RL)),
    with_torque_sum(
        with_texts(instance(true, 4473, -1, {{0.15000000000000036, 0.03699999999999992, 0.13}}, kRearRightRod,
                            28402, 34506, 34509, 36586, 37796, 28424, 27514, 28399, 28405, 10164, 28420,
                            10165, 28876, 36589, 34334),
                   LEVER_TEXTS(RR, JF_LENGTH("temp_00022910"), JF_LENGTH("temp_00022918"),
                               JF_NEG_LENGTH(RR ".innerSteerLinkMount.frame_b.f")),
                   OUTER_TEXTS(RR)),
        28213, 28115, 27661),
};

inline vec3 joint1_force(const zvec& z, const steer_link_instance& e) {
    return e.rear ? negated(z, e.mount_force) : entries(z, e.mount_force);
}
inline vec3 lever_of(const zvec& z, const steer_link_instance& e) {
    return e.lever >= 0 ? entries(z, e.lever) : values(e.lever_c);
}

}  // namespace

void steer_link_lever_loads(qel_t* qel, linkage l) {
    const zvec z(qel);
    const steer_link_instance& e = kSteerLink[l];
    const steer_link_instance::lever_texts& t = e.lever_text;

    /* The steer link's joint-2 force, negated, along and across the lever. */
    z[e.lever_force_magnitude] = magnitude(qel, z, e.joint2_force, t.lever_force_magnitude);
    if (e.two_component_lever) {
        const vec3 along = projection_onto_vector(qel, negated(z, e.joint2_force), lever_of(z, e));
        const int a = e.along_vector;
        z[a] = along[1];
        z[a + 1] = along[3];
        z[e.along] = qel_sqrt_equation(qel, z[a] * z[a] + z[a + 1] * z[a + 1], t.along);
    } else {
        project_onto_vector(qel, z, e.along_vector, negated(z, e.joint2_force), lever_of(z, e));
        z[e.along] = magnitude(qel, z, e.along_vector, t.along);
    }
    project_onto_plane(qel, z, e.across_vector, negated(z, e.joint2_force), lever_of(z, e));
    z[e.across] = magnitude(qel, z, e.across_vector, t.across);

    guarded_unit(qel, z, e.lever_length, e.lever_unit, e.lever_axis, false, t.lever_unit);
    guarded_unit(qel, z, e.lever_minus_length, e.lever_minus_unit, e.lever_axis, true, t.lever_minus_unit);
    if (e.torque_sum >= 0) z[e.torque_sum] = z[e.torque_a] + z[e.torque_b];

    /* Joint 1 along the rod: the rod out of its own axes, into the body's. */
    z[e.joint1_magnitude] = magnitude(qel, z, e.mount_force, t.joint1_magnitude);
    for (int j = 1; j <= 3; ++j) z[e.rod_world + j - 1] = out_of(z, e.rod_orientation, j, e.rod);
    const vec3 axis = {{into(z, kBodyAxes, 1, entries(z, e.rod_world)),
                        into(z, kBodyAxes, 2, entries(z, e.rod_world)),
                        into(z, kBodyAxes, 3, entries(z, e.rod_world))}};
    project_onto_vector(qel, z, e.joint1_axial_vector, joint1_force(z, e), axis);
}

void steer_link_outer_loads(qel_t* qel, linkage l) {
    const zvec z(qel);
    const steer_link_instance& e = kSteerLink[l];
    const steer_link_instance::outer_texts& t = e.outer_text;

    /* Joint 1: the rest of its axial split, the sign against the rod. */
    z[e.joint1_axial] =
        signed_axial(qel, z, e.joint1_axial_vector, dot(e.rod, entries(z, e.joint1_axial_vector)), t.joint1_axial);
    const vec3 f1 = joint1_force(z, e);
    for (int k = 0; k < 3; ++k) z[e.joint1_perpendicular_vector + k] = f1.c[k] - z[e.joint1_axial_vector + k];
    z[e.joint1_perpendicular] = magnitude(qel, z, e.joint1_perpendicular_vector, t.joint1_perpendicular);

    /* Joint 2 along the negated rod, out of the outer side's axes and back. */
    const constant3 minus_rod = negative(e.rod);
    z[e.joint2_magnitude] = magnitude(qel, z, e.joint2_force, t.joint2_magnitude);
    for (int i = 1; i <= 3; ++i) z[e.minus_rod_world + i - 1] = out_of(z, e.outer_frame, i, minus_rod);
    {
        const vec3 axis = {{into(z, e.outer_frame, 1, entries(z, e.minus_rod_world)),
                            into(z, e.outer_frame, 2, entries(z, e.minus_rod_world)),
                            into(z, e.outer_frame, 3, entries(z, e.minus_rod_world))}};
        project_onto_vector(qel, z, e.joint2_axial_vector, entries(z, e.joint2_force), axis);
    }
    z[e.joint2_axial] =
        signed_axial(qel, z, e.joint2_axial_vector, dot(minus_rod, entries(z, e.joint2_axial_vector)), t.joint2_axial);
    for (int k = 0; k < 3; ++k) {
        z[e.joint2_perpendicular_vector + k] = z[e.joint2_force + k] - z[e.joint2_axial_vector + k];
    }
    z[e.joint2_perpendicular] = magnitude(qel, z, e.joint2_perpendicular_vector, t.joint2_perpendicular);

    guarded_unit(qel, z, e.length, e.unit, e.axial_vector, false, t.unit);
    guarded_unit(qel, z, e.minus_length, e.minus_unit, e.axial_vector, true, t.minus_unit);

    /* Resultants in body axes: the joint-2 force carried over and the
     * joint-1 force added (the rear subtracts the mount force). */
    for (int i = 1; i <= 3; ++i) {
        z[e.joint2_force_world + i - 1] = out_of(z, e.outer_frame, i, entries(z, e.joint2_force));
    }
    for (int r = 1; r <= 3; ++r) {
        const vec3 x = entries(z, e.joint2_force_world);
        if (e.rear) {
            z[e.force_resultant + r - 1] = into_less(z, kBodyAxes, r, x, z[e.mount_force + r - 1]);
        } else {
            z[e.force_resultant + r - 1] = (z[e.mount_force + r - 1] + z[at(kBodyAxes, r, 1)] * x[1]) +
                                           (z[at(kBodyAxes, r, 2)] * x[2] + z[at(kBodyAxes, r, 3)] * x[3]);
        }
    }
    transform_torques(qel, z, e.joint2_torque_at_reference, {e.outer_frame, e.outer_rate}, {kBodyAxes, kBodyRate},
                      e.joint2, e.reference, e.joint2_force, kZeroTorque);
    for (int k = 0; k < 3; ++k) {
        z[e.torque_resultant + k] = z[e.joint2_torque_at_reference + k] - z[e.reference_torque + k];
    }

    /* Points on the spring's and the damper's lines of action. */
    for (int k = 0; k < 3; ++k) {
        z[e.spring_offset_point + k] = z[e.spring_origin + k] + z[e.spring_offset] * z[e.spring_direction + k];
    }
    for (int k = 0; k < 3; ++k) {
        z[e.spring_travel_point + k] = z[e.spring_origin + k] + z[e.spring_travel] * z[e.spring_direction + k];
    }
    for (int k = 0; k < 3; ++k) {
        z[e.damper_offset_point + k] = z[e.damper_origin + k] + z[e.damper_offset] * z[e.damper_direction + k];
    }
    for (int k = 0; k < 3; ++k) {
        z[e.damper_travel_point + k] = z[e.damper_origin + k] + z[e.damper_travel] * z[e.damper_direction + k];
    }
}

}  // namespace init_loads
}  // namespace zolmar5
