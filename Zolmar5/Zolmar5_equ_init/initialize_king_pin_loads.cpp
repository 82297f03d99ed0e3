/* Initialization pieces 15 and 16: the king pin of each suspension
 * linkage, the rod from joint 1 (the lower arm's outer joint, force
 * -lowerArm.frame_b.f) to joint 2 (the upper arm's outer joint, force
 * kingPin.fJ2). Both joint forces are split along and across the rod,
 * the rod's axial vector is normalised in both senses, the joint-2 load is
 * carried to joint 1, and the load at frame c is split along and across
 * the steering lever.
 *
 * The right linkages hold the rod vector, its negation, the lever and the
 * joint-2 torque as numbers (the left ones' start values mirrored in y);
 * a zero component of such a number is left out of every sum. */
#include "initialize_joint_loads.h"
#include "initialize_joint_load_forms.h"

namespace zolmar5 {
namespace init_loads {
namespace {

struct king_pin_instance {
    /* Where the left linkages read parameters (entries), the right ones
     * take the constants. */
    bool constants;
    int rod_vector, minus_rod_vector, lever, joint2_torque;
    constant3 rod_vector_c, minus_rod_vector_c, lever_c;
    bool two_component_lever; /* the lever's second component is a zero constant */

    int frame_b_force, frame_b_torque, lower_arm, lower_arm_rate, rod_orientation, upper_arm,
        upper_arm_rate, joint1, joint2, joint2_force, frame_c_force, axial_vector;
    /* written */
    int joint1_magnitude, joint1_axial, joint1_perpendicular, joint2_magnitude, joint2_axial,
        joint2_perpendicular, joint1_axial_vector, joint1_perpendicular_vector,
        joint2_axial_vector, joint2_perpendicular_vector, unit, minus_unit, force_resultant,
        torque_resultant, frame_c_magnitude, along_lever, across_lever;
    int rod_vector_world, minus_rod_vector_world, joint2_force_world, joint2_torque_at_joint1,
        along_lever_vector, across_lever_vector, length, minus_length;

    struct texts {
        const char *joint1_magnitude, *joint1_axial, *joint1_perpendicular, *joint2_magnitude,
            *joint2_axial, *joint2_perpendicular;
        unit_texts unit, minus_unit;
        const char *frame_c_magnitude, *along_lever, *across_lever;
    } text;
};

#define KP(L) L ".steerAndUpperJoints.kingPin"
#define KP_TEXTS(L, ALONG, ACROSS)                                                            \
    {                                                                                         \
        JF_NEG_LENGTH(L ".lowerArm.frame_b.f"), JF_LENGTH(KP(L) ".fJ1_axial_vector"),         \
            JF_LENGTH(KP(L) ".fJ1_perpendicular_vector"), JF_LENGTH(KP(L) ".fJ2"),            \
            JF_LENGTH(KP(L) ".fJ2_axial_vector"), JF_LENGTH(KP(L) ".fJ2_perpendicular_vector"), \
            JF_UNIT(KP(L) ".n1_axial_vector"), JF_NEG_UNIT(KP(L) ".n1_axial_vector"),         \
            JF_NEG_LENGTH(KP(L) ".frame_c.f"), ALONG, ACROSS                                  \
    }
#define FL "vehicle.chassis.frontSuspension.leftLinkage"
#define FR "vehicle.chassis.frontSuspension.rightLinkage"
#define RL "vehicle.chassis.rearSuspension.leftLinkage"
#define RR "vehicle.chassis.rearSuspension.rightLinkage"

constexpr constant3 kNone = {{0.0, 0.0, 0.0}};

/* Entries of the front-left linkage and the offsets of the others: the
 * linkage's own variables, its king-pin rod and upper-arm variables, and
 * its outputs move by offsets of their own. */
constexpr king_pin_instance linkage_entries(bool constants, int own, int rod, int upper_b, int out,
                                            int stabilizer, int parameter, int lever, int torque_temp,
                                            int along, int across, int world, int length) {
    return {constants, 10090 + parameter, 10093 + parameter, 1180 + lever, 23552 + rod, kNone, kNone,
            kNone, false,
            22996 + own, 22999 + own, 23957 + stabilizer, 22910 + own, 23528 + rod, 23161 + own,
            23304 + own, 23540 + rod, 23549 + upper_b, 23543 + rod, 23555 + out, 23579 + out,
            23561 + out, 23562 + out, 23563 + out, 23564 + out, 23565 + out, 23566 + out,
            23567 + out, 23570 + out, 23573 + out, 23576 + out, 23582 + out, 23585 + out,
            23588 + out, 23591 + out, 23594 + out, 23595 + out, 23596 + out,
            36475 + world, 36478 + world, 36481 + world, 34307 + torque_temp, along, across,
            37756 + length, 37757 + length, {}};
}

constexpr king_pin_instance with_texts(king_pin_instance e, const king_pin_instance::texts& t) {
    e.text = t;
    return e;
}
constexpr king_pin_instance with_constants(king_pin_instance e, constant3 rod, constant3 lever, bool two) {
    e.rod_vector_c = rod;
    e.minus_rod_vector_c = negative(rod);
    e.lever_c = lever;
    e.two_component_lever = two;
    return e;
}

/* The right linkages' numbers: the left start values mirrored in y. */
constexpr constant3 kFrontRightRod = {{-0.03, 0.04999999999999993, 0.47}};
constexpr constant3 kFrontRightLever = {{-0.12200000000000001, 0.0, 0.08}};
constexpr constant3 kRearRightRod = {{0.0, 0.019999999999999907, 0.28}};
constexpr constant3 kRearRightLever = {{0.15000000000000036, 0.03699999999999992, 0.13}};

constexpr king_pin_instance kKingPin[4] = {
    with_texts(linkage_entries(false, 0, 0, 0, 0, 0, 0, 0, 0, 34442, 34445, 0, 0),
               KP_TEXTS(FL, JF_LENGTH("temp_00018050"), JF_LENGTH("temp_00018058"))),
    with_constants(
        with_texts(linkage_entries(true, 1198, 1198, 1195, 1192, 1192, 0, 0, 6, 34454, 34456, 30, 10),
                   KP_TEXTS(FR, "sqrt(temp_00019330[1] * temp_00019330[1] + temp_00019330[3] * temp_00019330[3])",
                            JF_LENGTH("temp_00019338"))),
        kFrontRightRod, kFrontRightLever, true),
    with_texts(linkage_entries(false, 3283, 3281, 3281, 3281, 3287, 9, 2116, 18, 34488, 34491, 72, 28),
               KP_TEXTS(RL, JF_LENGTH("temp_00021607"), JF_LENGTH("temp_00021615"))),
    with_constants(
        with_texts(linkage_entries(true, 4485, 4479, 4476, 4473, 4479, 0, 0, 24, 34500, 34503, 102, 38),
                   KP_TEXTS(RR, JF_LENGTH("temp_00022887"), JF_LENGTH("temp_00022895"))),
        kRearRightRod, kRearRightLever, false),
};

/* n . x for the rod vector or its negation, entries or numbers. */
double axis_product(const zvec& z, const king_pin_instance& e, bool minus, const vec3& x) {
    if (e.constants) return dot(minus ? e.minus_rod_vector_c : e.rod_vector_c, x);
    return dot(entries(z, minus ? e.minus_rod_vector : e.rod_vector), x);
}
/* Column i of M with the rod vector or its negation. */
double resolved_out(const zvec& z, const king_pin_instance& e, int m, int i, bool minus) {
    if (e.constants) return out_of(z, m, i, minus ? e.minus_rod_vector_c : e.rod_vector_c);
    return out_of(z, m, i, entries(z, minus ? e.minus_rod_vector : e.rod_vector));
}

}  // namespace

void king_pin_loads(qel_t* qel, linkage l) {
    const zvec z(qel);
    const king_pin_instance& e = kKingPin[l];

    /* Joint 1: -lowerArm.frame_b.f along the rod, the rod resolved out of
     * its own axes and into the lower arm's. */
    z[e.joint1_magnitude] = magnitude(qel, z, e.frame_b_force, e.text.joint1_magnitude);
    for (int i = 1; i <= 3; ++i) z[e.rod_vector_world + i - 1] = resolved_out(z, e, e.rod_orientation, i, false);
    {
        const vec3 axis = {{into(z, e.lower_arm, 1, entries(z, e.rod_vector_world)),
                            into(z, e.lower_arm, 2, entries(z, e.rod_vector_world)),
                            into(z, e.lower_arm, 3, entries(z, e.rod_vector_world))}};
        project_onto_vector(qel, z, e.joint1_axial_vector, negated(z, e.frame_b_force), axis);
    }
    z[e.joint1_axial] = signed_axial(qel, z, e.joint1_axial_vector,
                                     axis_product(z, e, false, entries(z, e.joint1_axial_vector)),
                                     e.text.joint1_axial);
    for (int k = 0; k < 3; ++k) {
        z[e.joint1_perpendicular_vector + k] = -z[e.frame_b_force + k] - z[e.joint1_axial_vector + k];
    }
    z[e.joint1_perpendicular] = magnitude(qel, z, e.joint1_perpendicular_vector, e.text.joint1_perpendicular);

    /* Joint 2: kingPin.fJ2 along the negated rod, out of the upper arm's
     * axes and back into them. */
    z[e.joint2_magnitude] = magnitude(qel, z, e.joint2_force, e.text.joint2_magnitude);
    for (int i = 1; i <= 3; ++i) z[e.minus_rod_vector_world + i - 1] = resolved_out(z, e, e.upper_arm, i, true);
    {
        const vec3 axis = {{into(z, e.upper_arm, 1, entries(z, e.minus_rod_vector_world)),
                            into(z, e.upper_arm, 2, entries(z, e.minus_rod_vector_world)),
                            into(z, e.upper_arm, 3, entries(z, e.minus_rod_vector_world))}};
        project_onto_vector(qel, z, e.joint2_axial_vector, entries(z, e.joint2_force), axis);
    }
    z[e.joint2_axial] = signed_axial(qel, z, e.joint2_axial_vector,
                                     axis_product(z, e, true, entries(z, e.joint2_axial_vector)),
                                     e.text.joint2_axial);
    for (int k = 0; k < 3; ++k) {
        z[e.joint2_perpendicular_vector + k] = z[e.joint2_force + k] - z[e.joint2_axial_vector + k];
    }
    z[e.joint2_perpendicular] = magnitude(qel, z, e.joint2_perpendicular_vector, e.text.joint2_perpendicular);

    guarded_unit(qel, z, e.length, e.unit, e.axial_vector, false, e.text.unit);
    guarded_unit(qel, z, e.minus_length, e.minus_unit, e.axial_vector, true, e.text.minus_unit);

    /* Resultants at joint 1 in the lower arm's axes. */
    for (int i = 1; i <= 3; ++i) {
        z[e.joint2_force_world + i - 1] = out_of(z, e.upper_arm, i, entries(z, e.joint2_force));
    }
    for (int r = 1; r <= 3; ++r) {
        z[e.force_resultant + r - 1] =
            into_less(z, e.lower_arm, r, entries(z, e.joint2_force_world), z[e.frame_b_force + r - 1]);
    }
    transform_torques(qel, z, e.joint2_torque_at_joint1, {e.upper_arm, e.upper_arm_rate},
                      {e.lower_arm, e.lower_arm_rate}, e.joint2, e.joint1, e.joint2_force,
                      e.constants ? kZeroTorque : entries(z, e.joint2_torque));
    for (int k = 0; k < 3; ++k) {
        z[e.torque_resultant + k] = z[e.joint2_torque_at_joint1 + k] - z[e.frame_b_torque + k];
    }

    /* -kingPin.frame_c.f along the steering lever and across it. */
    z[e.frame_c_magnitude] = magnitude(qel, z, e.frame_c_force, e.text.frame_c_magnitude);
    const vec3 lever = e.constants ? values(e.lever_c) : entries(z, e.lever);
    if (e.two_component_lever) {
        /* The lever's zero second component: only components 1 and 3 of
         * the part along it are kept. */
        const vec3 along = projection_onto_vector(qel, negated(z, e.frame_c_force), lever);
        z[e.along_lever_vector] = along[1];
        z[e.along_lever_vector + 1] = along[3];
        const int a = e.along_lever_vector;
        z[e.along_lever] = qel_sqrt_equation(qel, z[a] * z[a] + z[a + 1] * z[a + 1], e.text.along_lever);
    } else {
        project_onto_vector(qel, z, e.along_lever_vector, negated(z, e.frame_c_force), lever);
        z[e.along_lever] = magnitude(qel, z, e.along_lever_vector, e.text.along_lever);
    }
    project_onto_plane(qel, z, e.across_lever_vector, negated(z, e.frame_c_force),
                       e.constants ? values(e.lever_c) : entries(z, e.lever));
    z[e.across_lever] = magnitude(qel, z, e.across_lever_vector, e.text.across_lever);
}

}  // namespace init_loads
}  // namespace zolmar5
