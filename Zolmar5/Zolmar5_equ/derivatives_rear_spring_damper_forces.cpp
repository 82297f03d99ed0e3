/* Derivative piece 0: the rear dampers and springs.
 *
 * Each is a line force between a point on the lower arm (the spring-damper
 * mount) and a point on the body (the element's mount, then a fixed
 * attachment offset o). A damper pushes against its length rate; a spring
 * carries its preload F0 minus a characteristic over its deflection, which
 * is linear in the middle, stiffer beyond the compression bump stop and
 * the rebound stop, with quadratic transitions. The damper's velocity
 * chain also yields the lower arm's angular velocity and the derivative of
 * the lower inner joint's angle state. */
#include "derivatives_vehicle_and_rear_positions.h"
#include "kinematics_forms.h"

namespace zolmar5 {

namespace {

constexpr int T = 22238;                 /* body orientation */
constexpr int kW = 22743;                /* body angular velocity w_a */
constexpr int kFrameVelocity = 32361;    /* body frame origin's world velocity */
constexpr int kRearMountOffset = 12424;  /* vehicle.chassis.rearMount.translation.r */
/* rear mount point's velocity, components 1, 2, 3 */
constexpr int kRearMountVelocity[3] = {33434, 33487, 33507};
constexpr int kRearMountCross = 35942;   /* w x rearMount.translation.r */

struct damper {
    const char* length_text;
    const char* e_text[3];
    const char* rate_text;
    double o2;  /* lateral component of o = (-2.7, o2, 0.325) */
    /* the side's lower inner joint: angle state, its speed, its derivative,
     * axis, relative rotation, lower arm orientation, frame-b point */
    int angle_state_der, speed_state, u, rot, arm, frame_b;
    int upper_mount;             /* upper mount point (world) */
    /* lowerArmMount, toJointCenter, toFrameB, lowerSpringDamperMount,
     * upperMount.translation2, damperMount translations */
    int r_lam, r_jc, r_fb, r_lsd, r_um, m;
    int d;                       /* damping coefficient */
    int b, mount_end, a, r_rel, root, length, e, der_r_rel, rate, force, F, fc, t3, T3;
    int w_rel, w_b, c_lam, c_jc, c_fb, c_lsd, c_um, c_m, c_o;
    int v_lam[3], v_jc[3], v_fb[3], v_b[3], v_um[3], v_m[3], v_a[3];
};

struct spring {
    const char* length_text;
    const char* e_text[3];
    double o2;
    int b;                       /* the damper's lower attachment point */
    int upper_mount, m;
    int record;                  /* s0, F0, c, c1, s1, c2, s2, ds1, ds2 */
    int breakpoints;             /* s11, s12, s21, s22 */
    int k1, k2, offset;
    int reference;               /* reference-length parameter, -1: the model's number */
    int mount_end, a, r_rel, length, e, elongation, deflection, force, F, fc, t3, T3;
};

#define ZOLMAR5_LINE_FORCE_TEXTS(P)                                                            \
    "sqrt(" P ".r_rel_0[1] * " P ".r_rel_0[1] + " P ".r_rel_0[2] * " P ".r_rel_0[2] + " P        \
    ".r_rel_0[3] * " P ".r_rel_0[3])",                                                         \
        {P ".r_rel_0[1] / " P ".length", P ".r_rel_0[2] / " P ".length",                        \
         P ".r_rel_0[3] / " P ".length"}

#define ZOLMAR5_RATE_TEXT(P, TEMP)                                                              \
    "(" P ".r_rel_0[1] * " P "._der_r_rel_0[1] + " P "._der_r_rel_0[1] * " P ".r_rel_0[1] + (" P \
    ".r_rel_0[2] * " P "._der_r_rel_0[2] + " P "._der_r_rel_0[2] * " P ".r_rel_0[2]) + (" P       \
    ".r_rel_0[3] * " P "._der_r_rel_0[3] + " P "._der_r_rel_0[3] * " P ".r_rel_0[3])) / (2 * " TEMP \
    ")"

#define ZOLMAR5_RIGHT_DAMPER "vehicle.chassis.rearSuspension.rightLinkage.damper.lineForce"
#define ZOLMAR5_LEFT_DAMPER "vehicle.chassis.rearSuspension.leftLinkage.damper.lineForce"

constexpr damper kRightDamper = {
    ZOLMAR5_LINE_FORCE_TEXTS(ZOLMAR5_RIGHT_DAMPER),
    ZOLMAR5_RATE_TEXT(ZOLMAR5_RIGHT_DAMPER, "temp_00123715"),
    -0.541,
    21935, 21992, 15903, 27279, 28436, 27437,
    28390,
    12158, 15910, 15917, 15893, 12123, 12144,
    4495,
    28366, 28357, 28331, 28319, 37733, 28318, 28322, 34088, 28873, 28875, 36358, 28360, 28365, 28395,
    27288, 27395, 35494, 35482, 35485, 37522, 35569, 37525, 37519,
    {33701, 33709, 33717}, {33698, 33706, 33714}, {33700, 33708, 33716}, {34097, 34098, 34099},
    {33775, 33776, 33777}, {34094, 34095, 34096}, {34091, 34092, 34093},
};

constexpr damper kLeftDamper = {
    ZOLMAR5_LINE_FORCE_TEXTS(ZOLMAR5_LEFT_DAMPER),
    ZOLMAR5_RATE_TEXT(ZOLMAR5_LEFT_DAMPER, "temp_00123704"),
    0.541,
    21933, 21990, 13529, 26077, 27244, 26235,
    27198,
    11808, 13536, 13557, 13880, 11773, 11794,
    4494,
    27174, 27165, 27139, 27127, 37723, 27126, 27130, 34076, 28868, 28870, 36289, 27168, 27173, 27203,
    26086, 26193, 35287, 35260, 35263, 37513, 35371, 37516, 37510,
    {33433, 33486, 33506}, {33424, 33478, 33498}, {33426, 33480, 33500}, {34085, 34086, 34087},
    {33565, 33566, 33567}, {34082, 34083, 34084}, {34079, 34080, 34081},
};

constexpr spring kRightSpring = {
    ZOLMAR5_LINE_FORCE_TEXTS("vehicle.chassis.rearSuspension.rightLinkage.spring.lineForce"),
    -0.541,
    28366, 28390, 12137,
    4485, 8939, 12238, 12240, 10164, -1,
    28306, 28280, 28268, 28267, 28271, 28420, 28866, 28867, 36349, 28309, 28314, 28389,
};

constexpr spring kLeftSpring = {
    ZOLMAR5_LINE_FORCE_TEXTS("vehicle.chassis.rearSuspension.leftLinkage.spring.lineForce"),
    0.541,
    27174, 27198, 11787,
    4476, 8933, 12234, 12236, 10158, 3389,
    27114, 27088, 27076, 27075, 27079, 27228, 28864, 28865, 36280, 27117, 27122, 27197,
};

#undef ZOLMAR5_LINE_FORCE_TEXTS
#undef ZOLMAR5_RATE_TEXT
#undef ZOLMAR5_RIGHT_DAMPER
#undef ZOLMAR5_LEFT_DAMPER

/* Component k of the body-side attachment: the mount end, then o. */
inline void body_attachment(const zvec& z, int upper_mount, int m, int mount_end, int a, double o2,
                            int k) {
    translate(z, mount_end, upper_mount, m, T, k);
    translate_by(z, a, mount_end, -2.7, o2, 0.325, T, k);
}

/* w x o with o's numbers folded in. */
inline void cross_attachment(const zvec& z, int target, double o2) {
    if (o2 < 0.0) {
        z[target] = 0.541 * z[kW + 2] + 0.325 * z[kW + 1];
        z[target + 1] = -0.325 * z[kW] - 2.7 * z[kW + 2];
        z[target + 2] = 2.7 * z[kW + 1] - 0.541 * z[kW];
    } else {
        z[target] = -0.541 * z[kW + 2] + 0.325 * z[kW + 1];
        z[target + 1] = -0.325 * z[kW] - 2.7 * z[kW + 2];
        z[target + 2] = 2.7 * z[kW + 1] + 0.541 * z[kW];
    }
}

/* Component k of a world velocity step v' = v + m^T c. */
inline void velocity_step(const zvec& z, int target, int from, int c, int m, int k) {
    z[target] = (z[c + 2] * z[at(m, 3, k)] + z[at(m, 2, k)] * z[c + 1]) +
                (z[from] + z[c] * z[at(m, 1, k)]);
}

/* Force along the line, the cut force's first two components at the
 * upper mount (second first) and the third component of the cut torques
 * about the attachment and about the upper mount. */
inline void line_force_ends(qel_t* qel, const zvec& z, int force, int e, int r_rel, int length,
                            const char* const e_text[3], int F, int fc, int t3, int T3, int m,
                            double o2) {
    z[F] = -z[force] * z[e];
    z[e + 1] = qel_divide_equation(qel, z[r_rel + 1], z[length], e_text[1]);
    z[F + 1] = -z[force] * z[e + 1];
    z[e + 2] = qel_divide_equation(qel, z[r_rel + 2], z[length], e_text[2]);
    z[F + 2] = -z[force] * z[e + 2];
    z[fc + 1] = -z[at(T, 2, 1)] * z[F] - z[F + 1] * z[at(T, 2, 2)] - z[F + 2] * z[at(T, 2, 3)];
    z[fc] = -z[at(T, 1, 1)] * z[F] - z[F + 1] * z[at(T, 1, 2)] - z[F + 2] * z[at(T, 1, 3)];
    z[t3] = (o2 < 0.0 ? 0.541 : -0.541) * z[fc] + 2.7 * -z[fc + 1];
    z[T3] = z[t3] - (z[fc] * z[m + 1] + z[m] * -z[fc + 1]);
}

/* Component i of the lower arm's angular velocity, T_rel w + u times the
 * joint's rate, and of the joint's share u times the rate. */
inline void lower_arm_rate(const zvec& z, const damper& d, int i) {
    z[d.w_rel + i - 1] = z[d.angle_state_der] * z[d.u + i - 1];
    z[d.w_b + i - 1] = (z[kW + 2] * z[at(d.rot, i, 3)] + z[d.w_rel + i - 1]) +
                       (z[at(d.rot, i, 1)] * z[kW] + z[kW + 1] * z[at(d.rot, i, 2)]);
}

void damper_line_force(qel_t* qel, const zvec& z, const damper& d, bool first_side) {
    for (int k = 1; k <= 3; ++k) {
        translate(z, d.b, d.frame_b, d.r_lsd, d.arm, k);
        body_attachment(z, d.upper_mount, d.m, d.mount_end, d.a, d.o2, k);
        z[d.r_rel + k - 1] = z[d.b + k - 1] - z[d.a + k - 1];
    }
    const int r = d.r_rel;
    z[d.root] = qel_sqrt_equation(qel, z[r + 2] * z[r + 2] + (z[r] * z[r] + z[r + 1] * z[r + 1]),
                                  d.length_text);
    z[d.length] = z[d.root];
    z[d.e] = qel_divide_equation(qel, z[r], z[d.length], d.e_text[0]);

    /* velocities, first components; the rear mount's velocity is shared
     * by both sides */
    if (first_side) {
        cross3(z, kRearMountCross, kW, kRearMountOffset);
        velocity_step(z, kRearMountVelocity[0], kFrameVelocity, kRearMountCross, T, 1);
    }
    cross3(z, d.c_lam, kW, d.r_lam);
    velocity_step(z, d.v_lam[0], kRearMountVelocity[0], d.c_lam, T, 1);
    cross3(z, d.c_jc, kW, d.r_jc);
    velocity_step(z, d.v_jc[0], d.v_lam[0], d.c_jc, T, 1);
    z[d.angle_state_der] = z[d.speed_state];
    lower_arm_rate(z, d, 2);
    lower_arm_rate(z, d, 3);
    cross(z, d.c_fb, d.w_b, d.r_fb, 1);
    lower_arm_rate(z, d, 1);
    cross(z, d.c_fb, d.w_b, d.r_fb, 2);
    cross(z, d.c_fb, d.w_b, d.r_fb, 3);
    velocity_step(z, d.v_fb[0], d.v_jc[0], d.c_fb, d.arm, 1);
    cross3(z, d.c_lsd, d.w_b, d.r_lsd);
    velocity_step(z, d.v_b[0], d.v_fb[0], d.c_lsd, d.arm, 1);
    cross3(z, d.c_um, kW, d.r_um);
    velocity_step(z, d.v_um[0], kRearMountVelocity[0], d.c_um, T, 1);
    cross3(z, d.c_m, kW, d.m);
    velocity_step(z, d.v_m[0], d.v_um[0], d.c_m, T, 1);
    cross_attachment(z, d.c_o, d.o2);
    velocity_step(z, d.v_a[0], d.v_m[0], d.c_o, T, 1);
    z[d.der_r_rel] = z[d.v_b[0]] - z[d.v_a[0]];

    /* second and third components with the same cross products */
    for (int k = 2; k <= 3; ++k) {
        const int i = k - 1;
        if (first_side) {
            velocity_step(z, kRearMountVelocity[i], kFrameVelocity + i, kRearMountCross, T, k);
        }
        velocity_step(z, d.v_lam[i], kRearMountVelocity[i], d.c_lam, T, k);
        velocity_step(z, d.v_jc[i], d.v_lam[i], d.c_jc, T, k);
        velocity_step(z, d.v_fb[i], d.v_jc[i], d.c_fb, d.arm, k);
        velocity_step(z, d.v_b[i], d.v_fb[i], d.c_lsd, d.arm, k);
        velocity_step(z, d.v_um[i], kRearMountVelocity[i], d.c_um, T, k);
        velocity_step(z, d.v_m[i], d.v_um[i], d.c_m, T, k);
        velocity_step(z, d.v_a[i], d.v_m[i], d.c_o, T, k);
        z[d.der_r_rel + i] = z[d.v_b[i]] - z[d.v_a[i]];
    }

    const int v = d.der_r_rel;
    z[d.rate] = qel_divide_equation(
        qel,
        (z[v + 2] * z[r + 2] + z[v + 2] * z[r + 2]) +
            ((z[v] * z[r] + z[v] * z[r]) + (z[v + 1] * z[r + 1] + z[v + 1] * z[r + 1])),
        z[d.root] + z[d.root], d.rate_text);
    z[d.force] = -z[d.d] * z[d.rate];
    line_force_ends(qel, z, d.force, d.e, d.r_rel, d.length, d.e_text, d.F, d.fc, d.t3, d.T3, d.m,
                    d.o2);
}

/* The spring characteristic K(s); no event at its breakpoints. */
inline double spring_characteristic(const zvec& z, const spring& sp, double s) {
    const int p = sp.record;
    const double s0 = z[p], c = z[p + 2], c1 = z[p + 3], s1 = z[p + 4], c2 = z[p + 5];
    const double s2 = z[p + 6];
    const int b = sp.breakpoints;
    if (s < z[b]) return (s - s1) * (c + c1) + c * (s1 - s0);
    if (s < z[b + 1]) return (s - z[b + 1]) * (s - z[b + 1]) * z[sp.k1] + c * (s - s0);
    if (s < z[b + 2]) return (s - s0) * c;
    if (s < z[b + 3]) return (s - z[b + 2]) * (s - z[b + 2]) * z[sp.k2] + c * (s - s0);
    return (s - s2) * (c + c2) + c * (s2 - s0);
}

void spring_line_force(qel_t* qel, const zvec& z, const spring& sp) {
    for (int k = 1; k <= 3; ++k) {
        body_attachment(z, sp.upper_mount, sp.m, sp.mount_end, sp.a, sp.o2, k);
        z[sp.r_rel + k - 1] = z[sp.b + k - 1] - z[sp.a + k - 1];
    }
    const int r = sp.r_rel;
    z[sp.length] = qel_sqrt_equation(
        qel, z[r + 2] * z[r + 2] + (z[r] * z[r] + z[r + 1] * z[r + 1]), sp.length_text);
    z[sp.e] = qel_divide_equation(qel, z[r], z[sp.length], sp.e_text[0]);
    /* the right spring's reference length is a number of the model */
    z[sp.elongation] =
        z[sp.length] - (sp.reference < 0 ? 0.44401126111845407 : static_cast<double>(z[sp.reference]));
    z[sp.deflection] = z[sp.elongation] - z[sp.offset];
    z[sp.force] = z[sp.record + 1] - spring_characteristic(z, sp, z[sp.deflection]);
    line_force_ends(qel, z, sp.force, sp.e, sp.r_rel, sp.length, sp.e_text, sp.F, sp.fc, sp.t3,
                    sp.T3, sp.m, sp.o2);
}

}  // namespace

void rear_line_forces(qel_t* qel) {
    zvec z(qel);
    damper_line_force(qel, z, kRightDamper, true);
    spring_line_force(qel, z, kRightSpring);
    damper_line_force(qel, z, kLeftDamper, false);
    spring_line_force(qel, z, kLeftSpring);
}

}  // namespace zolmar5
