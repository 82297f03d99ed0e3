/* Initialization piece 13, rear linkages: the universal-spherical joints
 * of the steering and upper joints (king pin and steer link) with the
 * bodies on their rod sides, and the spring's and damper's line-force
 * geometry with its visual line.
 *
 * Both joints check that their universal part is not singular, and both
 * line forces that their frames are apart, before they use the quantity
 * checked; a failed check is an error that ends the initialization. */
#include "initialize_rear_suspension_after_solve.h"
#include "initialize_rear_linkage_sections.h"

namespace zolmar5 {
namespace init1314 {
namespace {

constexpr const char* kSingularJointText =
    "\n"
    "        A Quorvel.Mechanics.MultiBody.Joints.UniversalSpherical joint is in the singular configuration of the\n"
    "        universal joint. This typically occurs when the universal joint has been rotated close to 90 degrees. \n"
    "        Try another \"n1_a\" vector or a joint with two spherical joints if possible";

constexpr const char* kLineForceDistanceText =
    "\n"
    "The distance between the origin of frame_a and the origin of frame_b\n"
    "of a line force component became smaller as parameter s_small\n"
    "(= a small number, defined in the \"Advanced\" menu). The distance is\n"
    "set to s_small, although it is smaller, to avoid a division by zero\n"
    "when computing the direction of the line force. Possible reasons\n"
    "for this situation:\n"
    "- At initial time the distance may already be zero: Change the initial\n"
    "  positions of the bodies connected by this element.\n"
    "- Hardware stops are not modeled or are modeled not stiff enough.\n"
    "  Include stops, e.g., stiff springs, or increase the stiffness\n"
    "  if already present.\n"
    "- Another error in your model may lead to unrealistically large forces\n"
    "  and torques that would in reality destroy the stops.\n"
    "- The flange_b connector might be defined by a pre-defined motion,\n"
    "  e.g., with Modelica.Mechanics.Translational.Position and the\n"
    "  predefined flange_b.s is zero or negative.\n";

/* The smallest squared length of a universal joint's vector, and of a line
 * force's distance. */
constexpr double kSmall = 1e-10;

struct line_texts {
    const char* length;
    const char* direction[3];
    const char* vis_s;
    const char* vis_direction[3];
};

#define I13_LINE_TEXTS(E)                                                                          \
    {                                                                                              \
        JF_NEG_LENGTH(E ".lineForce.r_rel_0"),                                                     \
            {JF_NEG(E ".lineForce.r_rel_0", 1) " / " E ".vis.length",                              \
             JF_NEG(E ".lineForce.r_rel_0", 2) " / " E ".vis.length",                              \
             JF_NEG(E ".lineForce.r_rel_0", 3) " / " E ".vis.length"},                             \
            JF_LENGTH(E ".vis.r_rel_a"),                                                           \
        {                                                                                          \
            E ".vis.r_rel_a[1] / " E ".vis.s", E ".vis.r_rel_a[2] / " E ".vis.s",                  \
                E ".vis.r_rel_a[3] / " E ".vis.s"                                                  \
        }                                                                                          \
    }

struct linkage_texts {
    joint_forces::angle_texts king_pin, steer_link;
    line_texts spring, damper;
};

#define I13_LINKAGE_TEXTS(P)                                                                          \
    {                                                                                                 \
        JF_ANGLE(P "steerAndUpperJoints.kingPin.motion"), JF_ANGLE(P "steerAndUpperJoints.steerLink.motion"), \
            I13_LINE_TEXTS(P "spring"), I13_LINE_TEXTS(P "damper")                                    \
    }

constexpr linkage_texts kLeftTexts = I13_LINKAGE_TEXTS("vehicle.chassis.rearSuspension.leftLinkage.");
constexpr linkage_texts kRightTexts = I13_LINKAGE_TEXTS("vehicle.chassis.rearSuspension.rightLinkage.");

/* A point at the offset r fixed in the body, its velocity from the body's
 * rate crossed with r (each component copied at once), the body frame
 * turned by Q and its rate with Q's own rate q. */
void body_point(const zvec& z, const body_entries& b, int point, int r) {
    store_placed(z, point, b.T, r, b.base);
}
void body_point_velocity(const zvec& z, const body_entries& b, int velocity, int copy, int w_x_r) {
    for (int j = 1; j <= 3; ++j) {
        z[velocity + j - 1] = placed(z, b.T, j, entries(z, w_x_r), z[b.base_velocity[j]]);
        z[copy + j - 1] = z[velocity + j - 1];
    }
}
void body_frame(const zvec& z, const body_entries& b, int frame, int rate, int Q, int q) {
    store_turned(z, frame, Q, b.T);
    store_turned_rate(z, rate, Q, b.w, q);
}

/* The king pin's sine and cosine and their rates from its rod direction e
 * and its rate d. On the left the coefficient vectors are parameters whose
 * first components the parameter evaluation leaves at zero, with the rod
 * direction's first component tilted by the joint's small angle; on the
 * right they are numbers and the zero terms are left out. */
template <const rear_linkage& L>
void king_pin_sine_cosine(const zvec& z) {
    constexpr const joint_entries& e = L.joints;
    const int m = e.king_pin_motion, E = e.eK, D = e.dK;
    if constexpr (!L.right) {
        const int S = e.SK, C = e.CK;
        z[m] = (z[S] * (((-0.016600000000000004) * z[E]) * 0.016600000000000004 + z[E]) + z[S + 1] * z[E + 1]) +
               z[S + 2] * z[E + 2];
        z[m + 1] = (z[C] * (((-0.016600000000000004) * z[E]) * 0.016600000000000004 + z[E]) + z[C + 1] * z[E + 1]) +
                   z[C + 2] * z[E + 2];
        z[m + 2] = (z[S] * z[D] + z[S + 1] * z[D + 1]) + z[S + 2] * z[D + 2];
        z[m + 3] = (z[C] * z[D] + z[C + 1] * z[D + 1]) + z[C + 2] * z[D + 2];
    } else {
        z[m] = (-0.0011827010297992947) * z[E + 2] + 0.016557814417190203 * z[E + 1];
        z[m + 1] = 0.00027485971932535744 * z[E + 2] + 1.9632837094668296e-05 * z[E + 1];
        z[m + 2] = (-0.0011827010297992947) * z[D + 2] + 0.016557814417190203 * z[D + 1];
        z[m + 3] = 0.00027485971932535744 * z[D + 2] + 1.9632837094668296e-05 * z[D + 1];
    }
}

/* The steer link's sine and cosine and their rates. The rod length is
 * sqrt(0.333^2 + 0.026^2); the right linkage is mirrored in its first
 * lever component. */
template <const rear_linkage& L>
void steer_link_sine_cosine(const zvec& z) {
    constexpr const joint_entries& e = L.joints;
    const int m = e.steer_link_motion, E = e.eS, D = e.dS;
    z[m] = 0.3340134727821619 * z[E];
    if constexpr (!L.right) {
        z[m + 1] = (z[E + 2] - (0.333 * z[E + 2] + (-0.026) * z[E + 1]) * 0.333) * 0.00868435029233621 +
                   0.11122648643645992 * ((0.333 * z[E + 2] + (-0.026) * z[E + 1]) * 0.026 + z[E + 1]);
    } else {
        z[m + 1] = ((-0.333 * z[E + 2] + (-0.026) * z[E + 1]) * 0.333 + z[E + 2]) * 0.00868435029233621 +
                   (-0.11122648643645992) * ((-0.333 * z[E + 2] + (-0.026) * z[E + 1]) * 0.026 + z[E + 1]);
    }
    z[m + 2] = 0.3340134727821619 * z[D];
    if constexpr (!L.right) {
        z[m + 3] = 0.00868435029233621 * z[D + 2] + 0.11122648643645992 * z[D + 1];
    } else {
        z[m + 3] = 0.00868435029233621 * z[D + 2] + (-0.11122648643645992) * z[D + 1];
    }
}

template <const rear_linkage& L>
void universal_spherical_joints(qel_t* qel, const zvec& z, const linkage_texts& t) {
    constexpr const joint_entries& e = L.joints;

    /* King pin and the upright behind it. */
    latched_check(qel, e.king_pin_latch, z[e.hK] > kSmall, kSingularJointText, QEL_ASSERT_ERROR);
    king_pin_sine_cosine<L>(z);
    joint_forces::joint_angle(qel, z, e.king_pin_motion, t.king_pin);
    body_point(z, e.upright, e.p1, e.r1);
    body_point_velocity(z, e.upright, e.p1_velocity, e.p1_velocity_copy, e.c1);
    body_frame(z, e.upright, e.frame1, e.frame1_rate, e.Q1, e.q1);
    body_point(z, e.upright, e.p2, e.r2);
    z[e.second_angle] = z[e.aK] - z[e.oK];
    z[e.second_rate] = z[e.vK];
    body_point(z, e.upright, e.p3, e.r3);
    body_point_velocity(z, e.upright, e.p3_velocity, e.p3_velocity_copy, e.c3);
    body_frame(z, e.upright, e.frame2, e.frame2_rate, e.Q2, e.q2);
    if constexpr (!L.right) {
        body_point(z, e.upright, e.p4, e.r4);
    } else {
        /* The right steering lever's body vector is held as numbers. */
        const int T = e.upright.T;
        for (int j = 1; j <= 3; ++j) {
            z[e.p4 + j - 1] = (z[e.upright.base + j - 1] + 0.15000000000000036 * z[at(T, 1, j)]) +
                              (z[at(T, 2, j)] * 0.03699999999999992 + 0.13 * z[at(T, 3, j)]);
        }
    }
    for (int i = 0; i < 3; ++i) z[e.steer_force + i] = (-z[e.fS]) * z[e.eS + i] - z[e.bS + i];

    /* Steer link and its rod. */
    latched_check(qel, e.steer_link_latch, z[e.hS] > kSmall, kSingularJointText, QEL_ASSERT_ERROR);
    steer_link_sine_cosine<L>(z);
    joint_forces::joint_angle(qel, z, e.steer_link_motion, t.steer_link);
    body_point(z, e.rod, e.p5, e.r5);
    body_point_velocity(z, e.rod, e.p5_velocity, e.p5_velocity_copy, e.c5);
    body_frame(z, e.rod, e.frame3, e.frame3_rate, e.Q3, e.q3);
    body_point(z, e.rod, e.p6, e.r6);
}

/* The right damper holds its fixed length as a number. */
constexpr double kRightDamperFixedLength = 0.44401126111845407;

/* A line force between the chassis-side end pc and the suspension-side end
 * ps: its distance check, the damper's length less its fixed length, and
 * the visual line from ps + g + resolve1(Ts, qs) to pc + k + resolve1(C,
 * qc) seen in the stabilizer frame, each length held at 1e-06 or more. */
void line_force(qel_t* qel, const zvec& z, const line_entries& e, const line_texts& t) {
    latched_check(qel, e.latch, z[e.length] > kSmall, kLineForceDistanceText, QEL_ASSERT_ERROR);
    if (e.excess != kNone) {
        z[e.excess] = z[e.length] - (e.l0 != kNone ? z[e.l0] : kRightDamperFixedLength);
    }
    z[e.V] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(
        qel, qel_sqrt_equation(qel, joint_forces::sumsq(z, e.r_rel), t.length), 1e-06);
    for (int i = 0; i < 3; ++i) z[e.u + i] = qel_divide_equation(qel, -z[e.r_rel + i], z[e.V], t.direction[i]);
    for (int i = 0; i < 3; ++i) z[e.g + i] = z[e.u + i] * z[e.hs];
    for (int i = 0; i < 3; ++i) z[e.k + i] = (-z[e.u + i]) * z[e.hc];
    for (int i = 1; i <= 3; ++i) {
        z[e.a + i - 1] = (z[at(e.Ts, 3, i)] * z[e.qs + 2] + z[at(e.Ts, 2, i)] * z[e.qs + 1]) +
                         ((z[e.ps + i - 1] + z[e.g + i - 1]) + z[at(e.Ts, 1, i)] * z[e.qs]);
    }
    for (int i = 1; i <= 3; ++i) {
        z[e.b + i - 1] = (z[at(kChassis, 3, i)] * z[e.qc + 2] + z[at(kChassis, 2, i)] * z[e.qc + 1]) +
                         ((z[e.pc + i - 1] + z[e.k + i - 1]) + z[at(kChassis, 1, i)] * z[e.qc]);
    }
    for (int i = 0; i < 3; ++i) z[e.d + i] = z[e.b + i] - z[e.a + i];
    for (int i = 1; i <= 3; ++i) z[e.w + i - 1] = to_frame(z, e.Ts, i, entries(z, e.d));
    z[e.S] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(
        qel, qel_sqrt_equation(qel, joint_forces::sumsq(z, e.w), t.vis_s), 1e-06);
    for (int i = 0; i < 3; ++i) z[e.e + i] = qel_divide_equation(qel, z[e.w + i], z[e.S], t.vis_direction[i]);
}

template <const rear_linkage& L>
void joints_and_lines(qel_t* qel) {
    const zvec z(qel);
    const linkage_texts& t = L.right ? kRightTexts : kLeftTexts;
    universal_spherical_joints<L>(qel, z, t);
    line_force(qel, z, L.spring, t.spring);
    line_force(qel, z, L.damper, t.damper);
}

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

void initialize_13_rear_left_joints(qel_t* qel) {
    zolmar5::init1314::joints_and_lines<zolmar5::init1314::kRearLeft>(qel);
}
void initialize_13_rear_right_joints(qel_t* qel) {
    zolmar5::init1314::joints_and_lines<zolmar5::init1314::kRearRight>(qel);
}
