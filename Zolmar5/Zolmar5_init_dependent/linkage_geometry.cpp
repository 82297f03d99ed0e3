/* Geometry of the front-left, front-right and rear-left suspension
 * linkages (pieces 4 and 5): copies of the bodies' inertia matrices, the
 * fixed translations with their lengths, the rods' frames and half
 * vectors, the lower arm's frame from three points, the hub's unit axes
 * and a few hardpoint vectors. Every input comes from independent
 * parameters or pieces 0 to 2. */
#include "dependent_components.h"

namespace zolmar5 {

namespace {

/* The full Modelica name of a linkage's component. */
struct component_name {
    char text[160];
    component_name(const char* linkage, const char* component) {
        snprintf(text, sizeof text, "%s%s", linkage, component);
    }
};

/* A body's 3x3 inertia matrix, written by an earlier piece. */
void inertia_copy(const zvec& z, int t, int s) { z.copy(t, s, 9); }

/* A fixed translation r = z[s .. s+2]: copy, length, copy again. */
void translation_triple(qel_t* qel, const zvec& z, int t, int s, const char* linkage,
                        const char* component) {
    const component_name v(linkage, component);
    alias_run(z, t, s, 3);
    vector_length(qel, z, t + 3, s, v.text);
    alias_run(z, t + 4, s, 3);
}

/* The hub bearing's translation with its length, and the six entries that
 * follow its source. */
void bearing_triple(qel_t* qel, const zvec& z, int t, int s, const char* linkage,
                    const char* component) {
    const component_name v(linkage, component);
    alias_run(z, t, s, 3);
    vector_length(qel, z, t + 3, s, v.text);
    z.copy(t + 4, s, 3);
    z.copy(t + 7, s + 3, 3);
    z.copy(t + 10, s + 6, 3);
}

/* A rod r = z[s .. s+2]: copy and length ... */
void rod_start(qel_t* qel, const zvec& z, int t, int s, const char* linkage,
               const char* component) {
    const component_name v(linkage, component);
    alias_run(z, t, s, 3);
    vector_length(qel, z, t + 3, s, v.text);
}

/* ... then, from t + 4, the half vector r / 2 where the rod has one, the
 * rod's frame (x along r, y in the plane of r and the y axis) and r
 * copied again. */
void rod_rest(qel_t* qel, const zvec& z, frame_call_site* site, int t, int s, bool half) {
    if (half) {
        for (int k = 0; k < 3; ++k) z[t + k] = z[s + k] / 2.0;
        t += 3;
    }
    static const double kYAxis[3] = {0.0, 1.0, 0.0};
    double r[3];
    z.load(r, s, 3);
    frame_call(qel, z, site, ZOLMAR5_FROM_NXY, r, kYAxis, t);
    z.copy(t + 9, s, 3);
}

void rod_block(qel_t* qel, const zvec& z, frame_call_site* site, int t, int s,
               const char* linkage, const char* component, bool half) {
    rod_start(qel, z, t, s, linkage, component);
    rod_rest(qel, z, site, t + 4, s, half);
}

void unit_axis(qel_t* qel, const zvec& z, int t, int s, const char* linkage,
               const char* component) {
    const component_name v(linkage, component);
    normalise_vector(qel, z, t, s, v.text);
}

/* The lower arm's points from P (independent), A and B: B - P, B - A, the
 * third points along both differences and their difference. Each
 * difference is formed anew where it is used. */
void lower_arm_points(const zvec& z, int t, int p, int a, int b) {
    for (int k = 0; k < 3; ++k) z[t + k] = z[b + k] - z[p + k];
    for (int k = 0; k < 3; ++k) z[t + 3 + k] = z[b + k] - z[a + k];
    for (int k = 0; k < 3; ++k) {
        z[t + 6 + k] = ((z[b + k] - z[a + k]) / 3.0 + z[a + k]) -
                       ((z[b + k] - z[p + k]) / 3.0 + z[p + k]);
    }
    for (int k = 0; k < 3; ++k) z[t + 9 + k] = (z[b + k] - z[p + k]) / 3.0 + z[p + k];
}

/* The lower arm's frame: x along P - A, z along (B - P) x (A - P). */
void lower_arm_frame(qel_t* qel, const zvec& z, frame_call_site* site, int t, int p, int a,
                     int b) {
    double n_x[3], n_z[3];
    for (int k = 0; k < 3; ++k) n_x[k] = z[p + k] - z[a + k];
    n_z[0] = (z[a + 2] - z[p + 2]) * (z[b + 1] - z[p + 1]) -
             (z[a + 1] - z[p + 1]) * (z[b + 2] - z[p + 2]);
    n_z[1] = (z[a] - z[p]) * (z[b + 2] - z[p + 2]) - (z[a + 2] - z[p + 2]) * (z[b] - z[p]);
    n_z[2] = (z[a + 1] - z[p + 1]) * (z[b] - z[p]) - (z[a] - z[p]) * (z[b + 1] - z[p + 1]);
    frame_call(qel, z, site, ZOLMAR5_FROM_NXZ, n_x, n_z, t);
}

/* a and b, their midpoint m and a, b and the literal point c relative to
 * it; m is formed anew in each use. */
void point_pair(const zvec& z, int t, int a, int b, const double c[3]) {
    z.copy(t, a, 3);
    z.copy(t + 3, b, 3);
    for (int k = 0; k < 3; ++k) z[t + 6 + k] = (z[b + k] + z[a + k]) / 2.0;
    for (int k = 0; k < 3; ++k) z[t + 9 + k] = z[a + k] - (z[b + k] + z[a + k]) / 2.0;
    for (int k = 0; k < 3; ++k) z[t + 12 + k] = z[b + k] - (z[b + k] + z[a + k]) / 2.0;
    for (int k = 0; k < 3; ++k) z[t + 15 + k] = c[k] - (z[b + k] + z[a + k]) / 2.0;
}

/* A left linkage. Its statements are written with the front-left indices;
 * the rear-left block has every target 1014 and every dependent source
 * 1305 further on, its own independent points and fixed point, and stops
 * after the length of the steer-link rod. */
struct left_linkage {
    const char* path;
    int target_shift;
    int source_shift;
    int joint_point;    /* P, from which lowerArm.toLink1.r is copied */
    int upright_point;  /* the independent point the upright difference subtracts */
    double fixed_point[3];
    bool whole;
};

constexpr left_linkage kFrontLeft = {"vehicle.chassis.frontSuspension.leftLinkage.", 0, 0, 660,
                                     888, {-0.044, 0.65, 0.37}, true};
constexpr left_linkage kRearLeft = {"vehicle.chassis.rearSuspension.leftLinkage.", 1014, 1305, 2776,
                                    3004, {-2.7, 0.68, 0.15}, false};

void left_linkage_block(qel_t* qel, const zvec& z, frame_call_site* sites, const left_linkage& l) {
    const int dt = l.target_shift;
    const int ds = l.source_shift;
    const char* path = l.path;
#define T(i) ((i) + dt)
#define S(i) ((i) + ds)
    /* Lower arm: bodies, translations, points and frame. */
    inertia_copy(z, T(10371), S(6502));
    inertia_copy(z, T(10380), S(6530));
    inertia_copy(z, T(10389), S(6558));
    translation_triple(qel, z, T(10398), S(6585), path, "lowerArm.toLink1.r");
    translation_triple(qel, z, T(10405), S(6588), path, "lowerArm.mountA.translation.r");
    translation_triple(qel, z, T(10412), S(6591), path, "lowerArm.toFrameN[1].r");
    z.copy(T(10419), S(6594), 3);
    lower_arm_points(z, T(10422), l.joint_point, S(6594), S(6597));
    z.copy(T(10434), S(6597), 3);
    lower_arm_frame(qel, z, &sites[0], T(10437), l.joint_point, S(6594), S(6597));
    alias_run(z, T(10446), S(6597), 3);

    /* Upright and hub. */
    rod_block(qel, z, &sites[1], T(10449), S(6609), path, "upright.toFrame_b.r", true);
    inertia_copy(z, T(10468), S(6613));
    rod_block(qel, z, &sites[2], T(10477), S(6640), path, "upright.toFrame_c.r", true);
    inertia_copy(z, T(10496), S(6644));
    translation_triple(qel, z, T(10505), S(6672), path, "upright.hub.mount2.translation.r");
    translation_triple(qel, z, T(10512), S(6675), path, "upright.hub.mount1.translation.r");
    bearing_triple(qel, z, T(10519), S(6678), path, "upright.hub.bearing.translation.r");
    unit_axis(qel, z, T(10532), S(6693), path, "upright.hub.n0H");
    unit_axis(qel, z, T(10535), S(6696), path, "upright.hub.n0C");
    /* The hub's fixed offset (0, d, 0): +d on a left linkage. */
    z[T(10538)] = 0.0;
    z[T(10539)] = z[S(6699)];
    z[T(10540)] = 0.0;
    translation_triple(qel, z, T(10541), S(6700), path, "upright.toFrameN[1].r");
    for (int k = 0; k < 3; ++k) z[T(10548) + k] = z[S(6703) + k] - z[l.upright_point + k];
    point_pair(z, T(10551), S(6718), S(6721), l.fixed_point);

    /* Upper arm. */
    inertia_copy(z, T(10569), S(6731));
    inertia_copy(z, T(10578), S(6759));
    inertia_copy(z, T(10587), S(6787));
    translation_triple(qel, z, T(10596), S(6814), path,
                       "steerAndUpperJoints.upperArm.mountA.translation.r");
    translation_triple(qel, z, T(10603), S(6817), path,
                       "steerAndUpperJoints.upperArm.toFrameN[1].r");

    /* King pin: motion.r and its length (motion.rod_length), the rod, the
     * body vectors and inertia, motion2.n, fromJoint2.r. */
    z.copy(T(10610), S(6829), 3);
    {
        const component_name v(path, "steerAndUpperJoints.kingPin.motion.r");
        vector_length(qel, z, T(10613), S(6829), v.text);
    }
    rod_block(qel, z, &sites[3], T(10614), S(6832), path, "steerAndUpperJoints.kingPin.rod.r",
              false);
    z.copy(T(10630), S(6836), 3);
    z.copy(T(10633), S(6839), 3);
    symmetric_inertia(z, T(10636), S(6843));
    unit_axis(qel, z, T(10645), S(6867), path, "steerAndUpperJoints.kingPin.motion2.n");
    alias_run(z, T(10648), S(6867), 3);
    translation_triple(qel, z, T(10651), S(6873), path,
                       "steerAndUpperJoints.kingPin.fromJoint2.r");
    inertia_copy(z, T(10658), S(6877));

    /* Steering lever. */
    rod_block(qel, z, &sites[4], T(10667), S(6889), path,
              "steerAndUpperJoints.steeringLever.body.r", false);
    z.copy(T(10683), S(6893), 3);
    z.copy(T(10686), S(6896), 3);
    symmetric_inertia(z, T(10689), S(6900));
    translation_triple(qel, z, T(10698), S(6924), path,
                       "steerAndUpperJoints.steeringLever.toFrameB.r");
    translation_triple(qel, z, T(10705), S(6927), path,
                       "steerAndUpperJoints.steeringLever.toFrameN[1].r");
    inertia_copy(z, T(10712), S(6930));

    /* Steer link: the rear-left block ends after the rod's length. */
    rod_start(qel, z, T(10721), S(6939), path, "steerAndUpperJoints.steerLink.rod.r");
    if (!l.whole) return;
    rod_rest(qel, z, &sites[5], T(10725), S(6939), true);
    inertia_copy(z, T(10740), S(6976));

    /* Mounts of the linkage on the chassis. */
    z.copy(T(10749), S(6993), 3);
    z.copy(T(10752), S(7002), 3);
    translation_triple(qel, z, T(10755), S(7005), path, "upperMount.translation2.r");
    translation_triple(qel, z, T(10762), S(7008), path, "upperArmMount.translation.r");
    translation_triple(qel, z, T(10769), S(7011), path, "springMount.translation.r");
    translation_triple(qel, z, T(10776), S(7014), path, "damperMount.translation.r");
    translation_triple(qel, z, T(10783), S(7017), path, "innerSteerLinkMount.translation.r");
    translation_triple(qel, z, T(10790), S(7020), path, "lowerArmMount.translation.r");
#undef T
#undef S
}

const char kFrontRight[] = "vehicle.chassis.frontSuspension.rightLinkage.";

}  // namespace

void front_left_linkage(qel_t* qel, const zvec& z, frame_call_site* sites) {
    left_linkage_block(qel, z, sites, kFrontLeft);
}

void rear_left_linkage_first_part(qel_t* qel, const zvec& z, frame_call_site* sites) {
    left_linkage_block(qel, z, sites, kRearLeft);
}

void front_right_linkage_first_part(qel_t* qel, const zvec& z) {
    /* Hardpoint vectors from the mirrored hardpoints h1..h4 (piece 0) and
     * fixed points that carry the right side's sign. */
    const int h1 = 7023, h2 = 7026, h3 = 7029, h4 = 7032;
    z.copy(10797, h1, 3);
    z.copy(10800, h1, 3);
    constant_difference(z, 10803, -0.014, h1);
    constant_difference(z, 10804, -0.7, h1 + 1);
    constant_difference(z, 10805, -0.1, h1 + 2);
    negated_copy(z, 10806, h1);
    constant_difference(z, 10807, -0.65, h1 + 1);
    constant_difference(z, 10808, -0.08, h1 + 2);
    negated_copy(z, 10809, h1);
    constant_difference(z, 10810, -0.75, h1 + 1);
    negated_copy(z, 10811, h1 + 2);
    z.copy(10812, h2, 3);
    for (int k = 0; k < 3; ++k) z[10815 + k] = z[h2 + k] - z[h1 + k];
    z.copy(10818, h3, 3);
    negated_copy(z, 10821, h3);
    constant_difference(z, 10822, -0.65, h3 + 1);
    constant_difference(z, 10823, -0.08, h3 + 2);
    z.copy(10824, h4, 3);
    z[10827] = (-(z[h4] + z[h3])) / 2.0;
    z[10828] = -0.75 - ((z[h4 + 1] + z[h3 + 1]) / 2.0);
    z[10829] = (-(z[h4 + 2] + z[h3 + 2])) / 2.0;

    /* Lower arm. */
    inertia_copy(z, 10830, 7040);
    inertia_copy(z, 10839, 7068);
    inertia_copy(z, 10848, 7096);
    translation_triple(qel, z, 10857, 7123, kFrontRight, "lowerArm.toLink1.r");
    translation_triple(qel, z, 10864, 7126, kFrontRight, "lowerArm.mountA.translation.r");
    translation_triple(qel, z, 10871, 7129, kFrontRight, "lowerArm.toFrameN[1].r");
    /* In place of the toFrame_b rod block of the left side. */
    z[10878] = ((0.3857926904439741 * z[7141]) * 0.02) * 0.02;
}

/* p + transpose(R) * w into z[t .. t+2], R the unit rows at r. */
static void resolved_point(const zvec& z, int t, int p, int w, int r) {
    for (int k = 0; k < 3; ++k) {
        z[t + k] = ((z[r + k] * z[w] + z[w + 1] * z[r + 3 + k]) + z[w + 2] * z[r + 6 + k]) +
                   z[p + k];
    }
}

void front_right_linkage_rest(qel_t* qel, const zvec& z, frame_call_site* sites) {
    const char* path = kFrontRight;
    /* Upright and hub. */
    inertia_copy(z, 10879, 7142);
    resolved_point(z, 10888, 1558, 1561, 7151);
    rod_block(qel, z, &sites[0], 10891, 7169, path, "upright.toFrame_c.r", true);
    inertia_copy(z, 10910, 7173);
    translation_triple(qel, z, 10919, 7201, path, "upright.hub.mount2.translation.r");
    translation_triple(qel, z, 10926, 7204, path, "upright.hub.mount1.translation.r");
    bearing_triple(qel, z, 10933, 7207, path, "upright.hub.bearing.translation.r");
    unit_axis(qel, z, 10946, 7222, path, "upright.hub.n0H");
    unit_axis(qel, z, 10949, 7225, path, "upright.hub.n0C");
    /* The hub's fixed offset (0, -d, 0) on the right. */
    z[10952] = 0.0;
    negated_copy(z, 10953, 7228);
    z[10954] = 0.0;
    translation_triple(qel, z, 10955, 7229, path, "upright.toFrameN[1].r");
    for (int k = 0; k < 3; ++k) z[10962 + k] = z[7232 + k] - z[1729 + k];

    /* Upper arm. */
    inertia_copy(z, 10965, 7254);
    inertia_copy(z, 10974, 7282);
    inertia_copy(z, 10983, 7310);
    translation_triple(qel, z, 10992, 7337, path,
                       "steerAndUpperJoints.upperArm.mountA.translation.r");
    translation_triple(qel, z, 10999, 7340, path, "steerAndUpperJoints.upperArm.toFrameN[1].r");

    /* King pin and steering lever. */
    rod_block(qel, z, &sites[1], 11006, 7352, path, "steerAndUpperJoints.kingPin.rod.r", false);
    z.copy(11022, 7356, 3);
    z.copy(11025, 7359, 3);
    symmetric_inertia(z, 11028, 7363);
    inertia_copy(z, 11037, 7391);
    z.copy(11046, 7401, 3);
    z.copy(11049, 7404, 3);
    symmetric_inertia(z, 11052, 7408);
    translation_triple(qel, z, 11061, 7433, path,
                       "steerAndUpperJoints.steeringLever.toFrameN[1].r");
    inertia_copy(z, 11068, 7436);

    /* Steer link. */
    rod_block(qel, z, &sites[2], 11077, 7445, path, "steerAndUpperJoints.steerLink.rod.r", true);
    inertia_copy(z, 11096, 7482);

    /* Mounts of the linkage on the chassis. */
    translation_triple(qel, z, 11105, 7497, path, "upperMount.translation2.r");
    translation_triple(qel, z, 11112, 7500, path, "upperArmMount.translation.r");
    translation_triple(qel, z, 11119, 7503, path, "springMount.translation.r");
    translation_triple(qel, z, 11126, 7506, path, "damperMount.translation.r");
    translation_triple(qel, z, 11133, 7509, path, "innerSteerLinkMount.translation.r");
    translation_triple(qel, z, 11140, 7512, path, "lowerArmMount.translation.r");
}

}  // namespace zolmar5
