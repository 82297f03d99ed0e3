/* Derivative piece 15, first stretch: the rear stabilizer's linkages
 * (vehicle.chassis.rearSuspension.stabilizer.leftLinkage and
 * .rightLinkage).
 *
 * Each linkage is a revolute bearing on the body, an arm link1 turning in
 * it and a rod link2 from the suspension's stabilizer frame (joint 1) to
 * the arm's end (joint 2). After the torn multibody block has delivered the
 * joint forces, the stretch splits the bearing force and the rod's forces
 * along and across the linkage's fixed direction and along and across the
 * rod, reports points, velocities and the frame of the arm's body, the unit
 * vectors of the arm and of the rod, half the rod vector, and carries the
 * rod's joint-2 load to the stabilizer frame. The left linkage's first
 * statements (its joint points and bearing force magnitudes) end piece 14;
 * the right linkage runs whole here. Both linkages are one family: the
 * right one's entries lie 187 above the left one's, apart from the inputs
 * and results listed in its row of the instance table. */
#include "derivatives_summaries.h"
#include "derivatives_summary_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

struct stabilizer_linkage {
    /* Inputs */
    int A, wA, rA;     /* arm frame: orientation, angular velocity (arm axes), origin */
    int p, rE;         /* arm vector link1.n1_axial_vector (world) and the arm's end point */
    int d;             /* rod vector link2.motion.rRod_0 (world) */
    int g, tau;        /* link2.fJ2 (arm axes) and its moment about the arm's end */
    int S, wS, rS;     /* stabilizer frame: orientation, angular velocity, origin */
    int fS, tS;        /* stabilizer frame's force and torque */
    int a;             /* the linkage's fixed split direction */
    int C, wC, c, b;   /* arm body: fixed rotation and its rate, centre-of-mass offset, body vector */
    int L, s, e;       /* rod_length, s and the rod direction terms */
    int vP, u1, u2;    /* bearing centre velocity, wA x (toFrameB offset), wA x c */
    /* Results */
    int along, along_length, across, across_length; /* -g split along a */
    int body_point, origin_velocity, body_velocity, body_velocity_copy;
    int body_frame, body_rate, end_point;
    int half_rod;
    int joint1_length, joint1_axial, joint1_signed, joint1_across, joint1_across_length;
    int joint2_length, joint2_axial, joint2_signed, joint2_across, joint2_across_length;
    int g_world, joint1_resultant, moved_torque, torque_resultant;
    guarded_direction arm_unit, minus_arm_unit, rod_unit, minus_rod_unit;
    /* Texts */
    const char* along_text;
    const char* across_text;
    const char* joint1_length_text;
    const char* joint1_axial_text;
    const char* joint1_across_text;
    const char* joint2_length_text;
    const char* joint2_axial_text;
    const char* joint2_across_text;
};

/* The bearing's points and force magnitudes of the right linkage (the left
 * linkage's end piece 14). */
struct stabilizer_bearing {
    int A, rA, frame_n, frame_n_point; /* arm frame, its origin, link1.toFrameN[1] offset and point */
    int angular_speed, angular_speed_copy;
    int B, centre, joint1_offset, joint2_offset, joint1_point, joint2_point;
    int h, h_length, minus_h_length;
    int a, along, along_length, across, across_length;
    int g, minus_g_length;
    const char* h_length_text;
    const char* minus_h_length_text;
    const char* along_text;
    const char* across_text;
    const char* minus_g_length_text;
};

#define STAB "vehicle.chassis.rearSuspension.stabilizer."
#define ARM_VECTOR(side) STAB side ".link1.n1_axial_vector"
#define ROD_VECTOR(side) STAB side ".link2.motion.rRod_0"
#define UNITS(X)                                                                   \
    {Z5_UNIT_TEXT(X, "1"), Z5_UNIT_TEXT(X, "2"), Z5_UNIT_TEXT(X, "3")}
#define NEGATED_UNITS(X)                                                           \
    {Z5_NEGATED_UNIT_TEXT(X, "1"), Z5_NEGATED_UNIT_TEXT(X, "2"), Z5_NEGATED_UNIT_TEXT(X, "3")}

/* Right entries lie 187 above the left ones within the linkage's block. */
constexpr int R = 187;

#define LINKAGE_TEXTS(side, frame, along_temp, across_temp)                              \
    Z5_NORM_TEXT(along_temp), Z5_NORM_TEXT(across_temp),                                \
        Z5_NEGATED_NORM_TEXT("vehicle.chassis.rearSuspension." frame ".stabilizerFrame.f"), \
        Z5_NORM_TEXT(STAB side ".link2.fJ1_axial_vector"),                               \
        Z5_NORM_TEXT(STAB side ".link2.fJ1_perpendicular_vector"),                       \
        Z5_NORM_TEXT(STAB side ".link2.fJ2"), Z5_NORM_TEXT(STAB side ".link2.fJ2_axial_vector"), \
        Z5_NORM_TEXT(STAB side ".link2.fJ2_perpendicular_vector")

constexpr stabilizer_linkage kLeft = {
    28475, 28551, 28532, 28584, 28578, 28599, 28617, 28581,
    27244, 26193, 27241, 27253, 27256,
    14186, 8840, 4314, 18952, 18955, 10166, 17785, 28605,
    33978, 35734, 35737,
    34518, 28540, 34521, 28541,
    28542, 34015, 32579, 28545, 28557, 28566, 28569,
    28608,
    28623, 28629, 28624, 28632, 28625,
    28626, 28635, 28627, 28638, 28628,
    36595, 28647, 34337, 28650,
    {28584, false, 37800, 28587, Z5_NORM_TEXT(ARM_VECTOR("leftLinkage")), UNITS(ARM_VECTOR("leftLinkage"))},
    {28584, true, 37801, 28590, Z5_NEGATED_NORM_TEXT(ARM_VECTOR("leftLinkage")),
     NEGATED_UNITS(ARM_VECTOR("leftLinkage"))},
    {28599, false, 37802, 28641, Z5_NORM_TEXT(ROD_VECTOR("leftLinkage")), UNITS(ROD_VECTOR("leftLinkage"))},
    {28599, true, 37803, 28644, Z5_NEGATED_NORM_TEXT(ROD_VECTOR("leftLinkage")),
     NEGATED_UNITS(ROD_VECTOR("leftLinkage"))},
    LINKAGE_TEXTS("leftLinkage", "leftLinkage", "temp_00023354", "temp_00023362"),
};

constexpr stabilizer_linkage kRight = {
    28475 + R, 28551 + R, 28532 + R, 28584 + R, 28578 + R, 28599 + R, 28617 + R, 28581 + R,
    28436, 27395, 28433, 28445, 28448,
    14204, 8892, 4404, 18994, 18997, 10167, 17871, 28605 + R,
    34042, 35773, 35776,
    34530, 28540 + R, 34533, 28541 + R,
    28542 + R, 34070, 32583, 28545 + R, 28557 + R, 28566 + R, 28569 + R,
    28608 + R,
    28623 + R, 28629 + R, 28624 + R, 28632 + R, 28625 + R,
    28626 + R, 28635 + R, 28627 + R, 28638 + R, 28628 + R,
    36598, 28647 + R, 34340, 28650 + R,
    {28584 + R, false, 37804, 28587 + R, Z5_NORM_TEXT(ARM_VECTOR("rightLinkage")),
     UNITS(ARM_VECTOR("rightLinkage"))},
    {28584 + R, true, 37805, 28590 + R, Z5_NEGATED_NORM_TEXT(ARM_VECTOR("rightLinkage")),
     NEGATED_UNITS(ARM_VECTOR("rightLinkage"))},
    {28599 + R, false, 37806, 28641 + R, Z5_NORM_TEXT(ROD_VECTOR("rightLinkage")),
     UNITS(ROD_VECTOR("rightLinkage"))},
    {28599 + R, true, 37807, 28644 + R, Z5_NEGATED_NORM_TEXT(ROD_VECTOR("rightLinkage")),
     NEGATED_UNITS(ROD_VECTOR("rightLinkage"))},
    LINKAGE_TEXTS("rightLinkage", "rightLinkage", "temp_00023733", "temp_00023741"),
};

constexpr stabilizer_bearing kRightBearing = {
    28662, 28719, 12181, 28659,
    32582, 28674,
    22238, 28716, 17815, 17822, 28707, 28710,
    28713, 28722, 28723,
    14204, 34524, 28724, 34527, 28725,
    28804, 28726,
    Z5_NORM_TEXT(STAB "rightLinkage.revolute.fJ1"),
    Z5_NEGATED_NORM_TEXT(STAB "rightLinkage.revolute.fJ1"),
    Z5_NORM_TEXT("temp_00023710"),
    Z5_NORM_TEXT("temp_00023718"),
    Z5_NEGATED_NORM_TEXT(STAB "rightLinkage.link2.fJ2"),
};

/* A projection of -v onto the direction a (or onto its normal plane), the
 * result copied to `out` and its length stored. */
enum projection_kind { kAlong, kAcross };
inline void split_negated(qel_t* qel, const zvec& z, projection_call& call, projection_kind kind, int v,
                          int a, int out, int length, const char* length_text) {
    qel_array_t* vd = call.v.shape(3);
    qel_array_t* nd = call.n.shape(3);
    qel_array_t* od = call.out.shape(3);
    for (int k = 0; k < 3; ++k) call.v.var[k] = -z[v + k];
    z.load(call.n.var, a, 3);
    if (kind == kAlong) {
        func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19(qel, vd, nd, od);
    } else {
        func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21(qel, vd, nd, od);
    }
    z.store(out, call.out.var, 3);
    z[length] = qel_sqrt_equation(qel, squares(z, out), length_text);
}

/* The bearing's joint points and the first force magnitudes of the right
 * linkage. */
void right_bearing(qel_t* qel, const zvec& z, piece_15_calls* calls) {
    const stabilizer_bearing& b = kRightBearing;
    for (int i = 0; i < 3; ++i) z[b.frame_n_point + i] = point_in_frame(z, b.rA, b.A, b.frame_n, i);
    z[b.angular_speed_copy] = z[b.angular_speed];
    for (int i = 0; i < 3; ++i) z[b.joint1_point + i] = point_in_frame(z, b.centre, b.B, b.joint1_offset, i);
    for (int i = 0; i < 3; ++i) z[b.joint2_point + i] = point_in_frame(z, b.centre, b.B, b.joint2_offset, i);
    z[b.h_length] = qel_sqrt_equation(qel, squares(z, b.h), b.h_length_text);
    z[b.minus_h_length] = qel_sqrt_equation(qel, squares(z, b.h), b.minus_h_length_text);
    split_negated(qel, z, calls->right_bearing_along, kAlong, b.h, b.a, b.along, b.along_length, b.along_text);
    split_negated(qel, z, calls->right_bearing_across, kAcross, b.h, b.a, b.across, b.across_length,
                  b.across_text);
    z[b.minus_g_length] = qel_sqrt_equation(qel, squares(z, b.g), b.minus_g_length_text);
}

/* A rod joint force split along the rod: joint 1's force -fS along the rod
 * resolved in the stabilizer frame (S d, rRod_a), joint 2's force g along
 * the rod seen from joint 2 resolved in the arm frame (-(A d)). The axial
 * part's length is signed against the world rod vector, d for joint 1 and
 * -d for joint 2 (the sign taken first); the rest across the rod and its
 * length follow. */
enum rod_joint { kJoint1, kJoint2 };
struct rod_joint_split {
    int force, axial, signed_length, across, across_length;
    const char* axial_text;
    const char* across_text;
};
inline void rod_joint_force(qel_t* qel, const zvec& z, projection_call& call, rod_joint joint,
                            const rod_joint_split& j, int M, int d) {
    const bool joint1 = joint == kJoint1;
    qel_array_t* vd = call.v.shape(3);
    qel_array_t* nd = call.n.shape(3);
    qel_array_t* od = call.out.shape(3);
    if (joint1) {
        for (int k = 0; k < 3; ++k) call.v.var[k] = -z[j.force + k];
    } else {
        z.load(call.v.var, j.force, 3);
    }
    for (int i = 0; i < 3; ++i) {
        const double resolved =
            (element(z, M, i, 0) * z[d] + element(z, M, i, 1) * z[d + 1]) + element(z, M, i, 2) * z[d + 2];
        call.n.var[i] = joint1 ? resolved : -resolved;
    }
    func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19(qel, vd, nd, od);
    z.store(j.axial, call.out.var, 3);
    double sign;
    if (joint1) {
        sign = qel_sign((z[d] * z[j.axial] + z[d + 1] * z[j.axial + 1]) + z[d + 2] * z[j.axial + 2]);
    } else {
        sign = qel_sign((-z[d] * z[j.axial] + -z[d + 1] * z[j.axial + 1]) + -z[d + 2] * z[j.axial + 2]);
    }
    z[j.signed_length] = qel_sqrt_equation(qel, squares(z, j.axial), j.axial_text) * -sign;
    for (int k = 0; k < 3; ++k) {
        z[j.across + k] = (joint1 ? -z[j.force + k] : z[j.force + k]) - z[j.axial + k];
    }
    z[j.across_length] = qel_sqrt_equation(qel, squares(z, j.across), j.across_text);
}

void linkage(qel_t* qel, const zvec& z, const stabilizer_linkage& l, stabilizer_linkage_calls& calls) {
    /* -g along and across the fixed direction a */
    split_negated(qel, z, calls.rod_along, kAlong, l.g, l.a, l.along, l.along_length, l.along_text);
    split_negated(qel, z, calls.rod_across, kAcross, l.g, l.a, l.across, l.across_length, l.across_text);

    /* The arm body's centre-of-mass point, its velocity (with that of the
     * arm frame's origin), its frame and angular velocity, the arm's end. */
    for (int i = 0; i < 3; ++i) z[l.body_point + i] = point_in_frame(z, l.rA, l.A, l.c, i);
    for (int i = 0; i < 3; ++i) {
        z[l.origin_velocity + 2 * i] = point_in_frame(z, l.vP, l.A, l.u1, i);
        z[l.body_velocity + i] = (element(z, l.A, 1, i) * z[l.u2 + 1] + element(z, l.A, 2, i) * z[l.u2 + 2]) +
                                 (z[l.origin_velocity + 2 * i] + element(z, l.A, 0, i) * z[l.u2]);
        z[l.body_velocity_copy + i] = z[l.body_velocity + i];
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            z[l.body_frame + 3 * i + j] = (element(z, l.C, i, 0) * element(z, l.A, 0, j) +
                                           element(z, l.C, i, 1) * element(z, l.A, 1, j)) +
                                          element(z, l.C, i, 2) * element(z, l.A, 2, j);
        }
    }
    for (int i = 0; i < 3; ++i) {
        z[l.body_rate + i] = (element(z, l.C, i, 0) * z[l.wA] + element(z, l.C, i, 1) * z[l.wA + 1]) +
                             (element(z, l.C, i, 2) * z[l.wA + 2] + z[l.wC + i]);
    }
    for (int i = 0; i < 3; ++i) z[l.end_point + i] = point_in_frame(z, l.rA, l.A, l.b, i);

    guarded_unit_vector(qel, z, l.arm_unit);
    guarded_unit_vector(qel, z, l.minus_arm_unit);

    /* Half the rod vector in the stabilizer frame, from the rod direction
     * terms (component 1 at e + 2, component 2 negated at e + 1). */
    z[l.half_rod] = ((z[l.L] + z[l.s]) * z[l.e + 2]) / 2.0;
    z[l.half_rod + 1] = ((z[l.L] + z[l.s]) * -z[l.e + 1]) / 2.0;
    z[l.half_rod + 2] = ((z[l.L] + z[l.s]) * z[l.e]) / 2.0;

    /* The rod's joint forces along and across the rod. */
    z[l.joint1_length] = qel_sqrt_equation(qel, squares(z, l.fS), l.joint1_length_text);
    rod_joint_force(qel, z, calls.joint1_axial, kJoint1,
                    {l.fS, l.joint1_axial, l.joint1_signed, l.joint1_across, l.joint1_across_length,
                     l.joint1_axial_text, l.joint1_across_text},
                    l.S, l.d);
    z[l.joint2_length] = qel_sqrt_equation(qel, squares(z, l.g), l.joint2_length_text);
    rod_joint_force(qel, z, calls.joint2_axial, kJoint2,
                    {l.g, l.joint2_axial, l.joint2_signed, l.joint2_across, l.joint2_across_length,
                     l.joint2_axial_text, l.joint2_across_text},
                    l.A, l.d);

    guarded_unit_vector(qel, z, l.rod_unit);
    guarded_unit_vector(qel, z, l.minus_rod_unit);

    /* The rod's joint-2 force in world axes, then in the stabilizer frame
     * together with its joint-1 force -fS. */
    for (int i = 0; i < 3; ++i) {
        z[l.g_world + i] = (element(z, l.A, 0, i) * z[l.g] + element(z, l.A, 1, i) * z[l.g + 1]) +
                           element(z, l.A, 2, i) * z[l.g + 2];
    }
    for (int i = 0; i < 3; ++i) {
        z[l.joint1_resultant + i] =
            (element(z, l.S, i, 1) * z[l.g_world + 1] + element(z, l.S, i, 2) * z[l.g_world + 2]) +
            (element(z, l.S, i, 0) * z[l.g_world] - z[l.fS + i]);
    }

    /* The joint-2 moment carried from the arm's end to the stabilizer
     * frame's origin, less the frame's own torque. */
    torque_transfer_call& t = calls.load_transfer;
    Modelica_Mechanics_MultiBody_Frames_Orientation* arm = t.arm.shape();
    z.load(t.arm.T.var, l.A, 9);
    z.load(t.arm.w.var, l.wA, 3);
    Modelica_Mechanics_MultiBody_Frames_Orientation* frame = t.frame.shape();
    z.load(t.frame.T.var, l.S, 9);
    z.load(t.frame.w.var, l.wS, 3);
    qel_array_t* r1 = t.r1.shape(3);
    z.load(t.r1.var, l.rE, 3);
    qel_array_t* r2 = t.r2.shape(3);
    z.load(t.r2.var, l.rS, 3);
    qel_array_t* f = t.f.shape(3);
    z.load(t.f.var, l.g, 3);
    qel_array_t* torque = t.t.shape(3);
    for (int k = 0; k < 3; ++k) t.t.var[k] = -z[l.tau + k];
    qel_array_t* out = t.out.shape(3);
    func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20(qel, arm, frame, r1, r2, f, torque, out);
    z.store(l.moved_torque, t.out.var, 3);
    for (int i = 0; i < 3; ++i) z[l.torque_resultant + i] = z[l.moved_torque + i] - z[l.tS + i];
}

}  // namespace

void derivatives_15_rear_stabilizer(qel_t* qel, piece_15_calls* calls) {
    const zvec z(qel);
    linkage(qel, z, kLeft, calls->left);
    right_bearing(qel, z, calls);
    linkage(qel, z, kRight, calls->right);
}
