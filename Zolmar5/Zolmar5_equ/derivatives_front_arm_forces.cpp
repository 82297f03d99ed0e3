/* Lower and upper control arms of the front linkages after the torn block:
 * the chassis outputs that open piece 11, the lower inner joints' force
 * pair, the motion of the arms' three rod bodies (link1, link2, crossRod),
 * the end forces in each arm's summary frame, the arms' axial unit vectors
 * and summed rod loads carried back into the arm frame, and the upright's
 * two rod bodies and connection points.
 *
 * Both linkages run the same statements in the same order on their own
 * entries; the right linkage's upright reads the constant offset of its
 * frame_b point in place of the left's parameter. */
#include "derivatives_front_joint_force_forms.h"
#include "derivatives_front_joint_forces.h"

namespace zolmar5 {
namespace front_forces {
namespace {

#define ZF_FRONT "vehicle.chassis.frontSuspension."

/* One rod body fixed in an arm frame. */
struct rod {
    int a, q, l;              /* offset to its start, start to centre of mass, start to end */
    int wa, wq;               /* w x a, w x q */
    int C;                    /* centre-of-mass frame relative to the arm frame */
    int omega;                /* constant angular velocity of that frame */
    int start, cm;            /* positions (world) */
    int start_velocity[3];    /* three separate entries */
    int cm_velocity, cm_copy; /* first store and its copy */
    int orientation, angular_velocity, end;
};

/* The arm frame and everything of an arm that both arms share. */
struct arm {
    int r0, R;                /* origin and orientation of the arm frame */
    int velocity[3];          /* velocity of r0, three separate entries */
    int w;                    /* angular velocity, arm-resolved */
    rod rods[3];
    int D;                    /* summary frame relative to the arm frame */
    bool negate_end_forces;   /* the upper arm's summary takes -f */
    int f_b, f_a;             /* end forces, arm-resolved */
    int G;                    /* summary frame orientation D R */
    int u_b, summary_b, magnitude_b;
    int u_a, summary_a, magnitude_a;
    const char* magnitude_b_text;
    const char* magnitude_a_text;
    int summary_w;            /* D w */
    int n_N, connection;      /* toFrameN[1] offset and position */
    int r_b, axis;            /* outer frame position and n2_axial_vector = r0 - r_b */
    int neg_length, neg_unit, length, unit;
    unit_texts neg_unit_text, unit_text;
    int F, g_F, carried_F;    /* summed rod force, R^T F, -R R^T F */
};

/* Positions, velocities, orientation, angular velocity and end of a rod. */
void rod_motion(piece_frame& f, const arm& A, const rod& k) {
    const zvec& z = f.z;
    const vec3 a = load3(z, k.a);
    const vec3 q = load3(z, k.q);
    for (int i = 1; i <= 3; ++i) {
        z[k.start + i - 1] = shifted(z, A.R, i, a, z[A.r0 + i - 1]);
        z[k.cm + i - 1] = shifted(z, A.R, i, q, z[k.start + i - 1]);
    }
    const vec3 wa = load3(z, k.wa);
    const vec3 wq = load3(z, k.wq);
    for (int i = 1; i <= 3; ++i) {
        z[k.start_velocity[i - 1]] = shifted(z, A.R, i, wa, z[A.velocity[i - 1]]);
        z[k.cm_velocity + i - 1] = shifted(z, A.R, i, wq, z[k.start_velocity[i - 1]]);
        z[k.cm_copy + i - 1] = z[k.cm_velocity + i - 1];
    }
    store_product(z, k.orientation, k.C, A.R);
    const vec3 w = load3(z, A.w);
    for (int r = 1; r <= 3; ++r) {
        z[k.angular_velocity + r - 1] = offset_rotated(z, k.C, r, w, z[k.omega + r - 1]);
    }
    store_shifted(z, k.end, A.R, load3(z, k.l), k.start);
}

/* u = R^T f (or R^T (-f)) in the world. */
inline double end_force(const zvec& z, const arm& A, int force, int i) {
    const vec3 v = load3(z, force);
    return transformed(z, A.R, i, A.negate_end_forces ? neg(v) : v);
}

/* The rods, the end forces in the summary frame, the summary angular
 * velocity, the connection frame, the axial unit vectors and the carried
 * rod force: what the lower and upper arms share. */
void arm_loads(piece_frame& f, const arm& A) {
    const zvec& z = f.z;
    for (const rod& k : A.rods) rod_motion(f, A, k);

    /* Outer end: rows of G = D R, each followed by the summary component
     * it completes; row 1 interleaved with u_b. */
    for (int i = 1; i <= 3; ++i) {
        z[at(A.G, 1, i)] = product(z, A.D, A.R, 1, i);
        z[A.u_b + i - 1] = end_force(z, A, A.f_b, i);
    }
    z[A.summary_b] = rotated(z, A.G, 1, load3(z, A.u_b));
    for (int r = 2; r <= 3; ++r) {
        for (int i = 1; i <= 3; ++i) z[at(A.G, r, i)] = product(z, A.D, A.R, r, i);
        z[A.summary_b + r - 1] = rotated(z, A.G, r, load3(z, A.u_b));
    }
    z[A.magnitude_b] = qel_sqrt_equation(f.qel, sumsq(load3(z, A.summary_b)), A.magnitude_b_text);

    /* Inner end. */
    for (int i = 1; i <= 3; ++i) z[A.u_a + i - 1] = end_force(z, A, A.f_a, i);
    for (int r = 1; r <= 3; ++r) z[A.summary_a + r - 1] = rotated(z, A.G, r, load3(z, A.u_a));
    z[A.magnitude_a] = qel_sqrt_equation(f.qel, sumsq(load3(z, A.summary_a)), A.magnitude_a_text);

    const vec3 w = load3(z, A.w);
    for (int r = 1; r <= 3; ++r) z[A.summary_w + r - 1] = rotated(z, A.D, r, w);
    store_shifted(z, A.connection, A.R, load3(z, A.n_N), A.r0);

    /* The axis points from the outer ball joint to the arm frame origin. */
    for (int i = 0; i < 3; ++i) z[A.axis + i] = z[A.r0 + i] - z[A.r_b + i];
    unit_vector(f, A.neg_length, A.neg_unit, A.axis, true, A.neg_unit_text);
    unit_vector(f, A.length, A.unit, A.axis, false, A.unit_text);

    for (int i = 1; i <= 3; ++i) z[A.g_F + i - 1] = transformed(z, A.R, i, load3(z, A.F));
    for (int r = 1; r <= 3; ++r) z[A.carried_F + r - 1] = carried_back(z, A.R, r, load3(z, A.g_F));
}

/* ---- Lower inner joints, lower arm and upright ---- */

/* One body of the upright, on the king pin body frame. */
struct upright_body {
    int base, base_velocity[3], q, wq, C, omega;
    int cm, cm_velocity, cm_copy, orientation, angular_velocity;
};

struct lower_linkage {
    int alpha, alpha_copy;     /* the arm's angular acceleration about the joint axis */
    int f, t;                  /* force and torque of the inner-joint pair */
    int j1, j2, j1_copy, j2_copy;
    int centre, P;             /* joint centre, chassis orientation */
    int fJ1, joint1, fJ2, joint2, fJ1_magnitude, fJ2_magnitude;
    const char* fJ1_text;
    const char* fJ2_text;
    arm A;
    int N, g_N, carried_N;     /* summed rod torque */
    int K, w_K;                /* king pin body frame */
    upright_body to_b, to_c;
    int p_c, p_u;
    bool e_b_constant;         /* the right upright's frame_b offset is model data */
    int e_b, e_N, e_d;
    int frame_b_point, frame_N_point, frame_d_point;
};

/* The right upright's offset from the end of toFrame_c to its frame_b point,
 * king-pin-body-resolved; the middle value is two units in the last place
 * below 0.1. */
constexpr vec3 kRightUprightFrameB = {{-0.044, 0.09999999999999998, 0.37}};

#define ZF_LOWER_TEXTS(L)                                                                        \
    ZF_LENGTH(L ".lowerInnerJoints.fJ1"), ZF_LENGTH(L ".lowerInnerJoints.fJ2")
#define ZF_LOWER_ARM_TEXTS(L)                                                                    \
    ZF_LENGTH3(L ".lowerArm.summary_f_b_joint_axis", L ".lowerArm.summary_f_b_plane",            \
               L ".lowerArm.summary_f_b_normal"),                                                \
        ZF_LENGTH3(L ".lowerArm.summary_f_a_joint_axis", L ".lowerArm.summary_f_a_plane",        \
                   L ".lowerArm.summary_f_a_normal")
#define ZF_UPPER_ARM_TEXTS(L)                                                                    \
    ZF_LENGTH3(L ".upperArm.summary_f_b_joint_axis", L ".upperArm.summary_f_b_plane",            \
               L ".upperArm.summary_f_b_normal"),                                                \
        ZF_LENGTH3(L ".upperArm.summary_f_a_joint_axis", L ".upperArm.summary_f_a_plane",        \
                   L ".upperArm.summary_f_a_normal")

constexpr lower_linkage kLeftLower = {
    21928, 22786, 22832, 22812, 10362, 10365, 12735, 12742, 22809, 22238,
    22818, 22821, 22824, 22827, 22830, 22831,
    ZF_LOWER_TEXTS(ZF_FRONT "leftLinkage"),
    {22952, 23957, {32638, 32642, 32646}, 22910,
     {{10402, 14791, 14794, 34665, 34662, 6511, 538, 22862, 22838, {32637, 32641, 32645}, 32394,
       22841, 22850, 22859, 22868},
      {12767, 14804, 14807, 34674, 34671, 6539, 593, 22892, 22871, {32648, 32652, 32656}, 32397,
       22874, 22880, 22889, 22898},
      {12831, 14817, 14820, 34692, 34689, 6567, 648, 22925, 22901, {32660, 32662, 32664}, 32400,
       22904, 22913, 22922, 22931}},
     10437, false, 22996, 22990, 22978, 36466, 22971, 22970, 36463, 22975, 22974,
     ZF_LOWER_ARM_TEXTS(ZF_FRONT "leftLinkage"),
     22987, 10416, 23002, 23540, 23005, 37752, 23008, 37753, 23011,
     ZF_NEG_UNIT(ZF_FRONT "leftLinkage.lowerArm.n2_axial_vector"),
     ZF_UNIT(ZF_FRONT "leftLinkage.lowerArm.n2_axial_vector"),
     22955, 36046, 23014},
    22958, 36049, 23017,
    23945, 23029,
    {23942, {32667, 32671, 32675}, 12848, 34701, 6622, 738, 23020, 32403, 23023, 23035, 23044},
    {23170, {32666, 32670, 32674}, 12861, 34704, 6653, 793, 23059, 32406, 23062, 23068, 23077},
    23942, 23170,
    false, 12851, 10545, 12913,
    23140, 23143, 23146,
};

constexpr lower_linkage kRightLower = {
    21930, 23984, 24030, 24010, 13127, 13130, 15152, 15159, 24007, 22238,
    24016, 24019, 24022, 24025, 24028, 24029,
    ZF_LOWER_TEXTS(ZF_FRONT "rightLinkage"),
    {24150, 25149, {32906, 32914, 32922}, 24108,
     {{10861, 16788, 16791, 34875, 34872, 7049, 1379, 24060, 24036, {32905, 32913, 32921}, 32435,
       24039, 24048, 24057, 24066},
      {15204, 16830, 16833, 34899, 34896, 7077, 1434, 24090, 24069, {32928, 32930, 32932}, 32438,
       24072, 24078, 24087, 24096},
      {15107, 16843, 16846, 34911, 34908, 7105, 1489, 24123, 24099, {32934, 32936, 32938}, 32441,
       24102, 24111, 24120, 24129}},
     13142, false, 24194, 24188, 24176, 36496, 24169, 24168, 36493, 24173, 24172,
     ZF_LOWER_ARM_TEXTS(ZF_FRONT "rightLinkage"),
     24185, 10875, 24200, 24738, 24203, 37762, 24206, 37763, 24209,
     ZF_NEG_UNIT(ZF_FRONT "rightLinkage.lowerArm.n2_axial_vector"),
     ZF_UNIT(ZF_FRONT "rightLinkage.lowerArm.n2_axial_vector"),
     24153, 36117, 24212},
    24156, 36120, 24215,
    25137, 24227,
    {25134, {32941, 32945, 32949}, 10888, 34920, 7151, 1582, 24218, 32444, 24221, 24233, 24242},
    {24368, {32940, 32944, 32948}, 13193, 34923, 7182, 1634, 24257, 32447, 24260, 24266, 24275},
    25134, 24368,
    true, 0, 10959, 13245,
    24338, 24341, 24344,
};

/* Steps that open piece 11 and belong to no linkage: the third component of
 * the body mass element's angular velocity plus its offset, the chassis
 * point p_0 + m_s, and the third component of the chassis-resolved
 * velocity of the reference point. */
void chassis_outputs(piece_frame& f) {
    const zvec& z = f.z;
    z[22760] = offset_rotated(z, 6470, 3, load3(z, 22743), z[448]);
    for (int i = 0; i < 3; ++i) z[22766 + i] = z[12565 + i] + z[22165 + i];
    z[22772] = rotated(z, 22238, 3, load3(z, 22769));
}

/* Everything of the lower arm up to the first element of the velocity of
 * the upright's toFrame_b body, which the right linkage stores last in
 * piece 11. */
template <const lower_linkage& I>
void lower_arm_up_to_cut(piece_frame& f) {
    const zvec& z = f.z;
    z[I.alpha_copy] = z[I.alpha];

    force_pair(f, I.fJ1, I.f, I.t, I.j1, I.j2, "f1");
    store_shifted(z, I.joint1, I.P, load3(z, I.j1_copy), I.centre);
    force_pair(f, I.fJ2, I.f, I.t, I.j1, I.j2, "f2");
    store_shifted(z, I.joint2, I.P, load3(z, I.j2_copy), I.centre);
    z[I.fJ1_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ1)), I.fJ1_text);
    z[I.fJ2_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ2)), I.fJ2_text);

    arm_loads(f, I.A);
    for (int i = 1; i <= 3; ++i) z[I.g_N + i - 1] = transformed(z, I.A.R, i, load3(z, I.N));
    for (int r = 1; r <= 3; ++r) {
        z[I.carried_N + r - 1] = carried_back(z, I.A.R, r, load3(z, I.g_N));
    }

    const upright_body& b = I.to_b;
    store_shifted(z, b.cm, I.K, load3(z, b.q), b.base);
    z[b.cm_velocity] = shifted(z, I.K, 1, load3(z, b.wq), z[b.base_velocity[0]]);
}

/* The rest of an upright body from its velocity's first copy on. */
template <const lower_linkage& I>
void lower_arm_from_cut(piece_frame& f) {
    const zvec& z = f.z;
    const upright_body& b = I.to_b;
    z[b.cm_copy] = z[b.cm_velocity];
    for (int i = 2; i <= 3; ++i) {
        z[b.cm_velocity + i - 1] = shifted(z, I.K, i, load3(z, b.wq), z[b.base_velocity[i - 1]]);
        z[b.cm_copy + i - 1] = z[b.cm_velocity + i - 1];
    }
    const vec3 w_K = load3(z, I.w_K);
    store_product(z, b.orientation, b.C, I.K);
    for (int r = 1; r <= 3; ++r) {
        z[b.angular_velocity + r - 1] = offset_rotated(z, b.C, r, w_K, z[b.omega + r - 1]);
    }

    const upright_body& c = I.to_c;
    store_shifted(z, c.cm, I.K, load3(z, c.q), c.base);
    for (int i = 1; i <= 3; ++i) {
        z[c.cm_velocity + i - 1] = shifted(z, I.K, i, load3(z, c.wq), z[c.base_velocity[i - 1]]);
        z[c.cm_copy + i - 1] = z[c.cm_velocity + i - 1];
    }
    store_product(z, c.orientation, c.C, I.K);
    for (int r = 1; r <= 3; ++r) {
        z[c.angular_velocity + r - 1] = offset_rotated(z, c.C, r, w_K, z[c.omega + r - 1]);
    }

    const vec3 e_b = I.e_b_constant ? kRightUprightFrameB : load3(z, I.e_b);
    store_shifted(z, I.frame_b_point, I.K, e_b, I.p_c);
    store_shifted(z, I.frame_N_point, I.K, load3(z, I.e_N), I.p_u);
    store_shifted(z, I.frame_d_point, I.K, load3(z, I.e_d), I.p_u);
}

/* ---- Upper inner joints and upper arm ---- */

struct upper_linkage {
    int phi, phi0, phi_speed, angle, speed_copy;
    int centre, P, j1, j2, joint1, joint2;
    int fJ1, fJ1_magnitude;
    const char* fJ1_text;
    arm A;
};

#define ZF_UPPER(L) L ".steerAndUpperJoints"

constexpr upper_linkage kLeftUpper = {
    23196, 6724, 32409, 23182, 23183,
    23225, 22238, 14886, 14893, 23216, 23219,
    23222, 23228, ZF_LENGTH(ZF_UPPER(ZF_FRONT "leftLinkage") ".upperInnerJoints.fJ1"),
    {23158, 23161, {32748, 32752, 32756}, 23304,
     {{14910, 16692, 16695, 34773, 34770, 6740, 989, 23256, 23232, {32749, 32753, 32757}, 32410,
       23235, 23244, 23253, 23262},
      {14917, 16705, 16708, 34788, 34785, 6768, 1044, 23286, 23265, {32760, 32762, 32764}, 32413,
       23268, 23274, 23283, 23292},
      {14981, 16718, 16721, 34800, 34797, 6796, 1099, 23319, 23295, {32766, 32768, 32770}, 32416,
       23298, 23307, 23316, 23325}},
     12955, true, 23543, 23222, 23369, 36472, 23362, 23361, 36469, 23366, 23365,
     ZF_UPPER_ARM_TEXTS(ZF_UPPER(ZF_FRONT "leftLinkage")),
     23378, 10607, 23381, 23549, 23384, 37754, 23387, 37755, 23390,
     ZF_NEG_UNIT(ZF_UPPER(ZF_FRONT "leftLinkage") ".upperArm.n2_axial_vector"),
     ZF_UNIT(ZF_UPPER(ZF_FRONT "leftLinkage") ".upperArm.n2_axial_vector"),
     23346, 36060, 23393},
};

constexpr upper_linkage kRightUpper = {
    24394, 7247, 32450, 24380, 24381,
    24423, 22238, 16871, 16878, 24414, 24417,
    24420, 24426, ZF_LENGTH(ZF_UPPER(ZF_FRONT "rightLinkage") ".upperInnerJoints.fJ1"),
    {24356, 24359, {33013, 33017, 33021}, 24502,
     {{16895, 18417, 18420, 34983, 34980, 7263, 1824, 24454, 24430, {33014, 33018, 33022}, 32451,
       24433, 24442, 24451, 24460},
      {16902, 18430, 18433, 34998, 34995, 7291, 1879, 24484, 24463, {33025, 33027, 33029}, 32454,
       24466, 24472, 24481, 24490},
      {16966, 18443, 18446, 35010, 35007, 7319, 1934, 24517, 24493, {33031, 33033, 33035}, 32457,
       24496, 24505, 24514, 24523}},
     15246, true, 24741, 24420, 24567, 36502, 24560, 24559, 36499, 24564, 24563,
     ZF_UPPER_ARM_TEXTS(ZF_UPPER(ZF_FRONT "rightLinkage")),
     24576, 11003, 24579, 24744, 24582, 37764, 24585, 37765, 24588,
     ZF_NEG_UNIT(ZF_UPPER(ZF_FRONT "rightLinkage") ".upperArm.n2_axial_vector"),
     ZF_UNIT(ZF_UPPER(ZF_FRONT "rightLinkage") ".upperArm.n2_axial_vector"),
     24544, 36131, 24591},
};

template <const upper_linkage& I>
void upper_arm(piece_frame& f) {
    const zvec& z = f.z;
    z[I.angle] = z[I.phi] - z[I.phi0];
    z[I.speed_copy] = z[I.phi_speed];
    store_shifted(z, I.joint1, I.P, load3(z, I.j1), I.centre);
    store_shifted(z, I.joint2, I.P, load3(z, I.j2), I.centre);
    z[I.fJ1_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ1)), I.fJ1_text);
    arm_loads(f, I.A);
}

}  // namespace

void front_chassis_outputs(piece_frame& f) { chassis_outputs(f); }

void front_left_lower_arm(piece_frame& f) {
    lower_arm_up_to_cut<kLeftLower>(f);
    lower_arm_from_cut<kLeftLower>(f);
}
void front_right_lower_arm_first(piece_frame& f) { lower_arm_up_to_cut<kRightLower>(f); }
void front_right_lower_arm_rest(piece_frame& f) { lower_arm_from_cut<kRightLower>(f); }

void front_left_upper_arm(piece_frame& f) { upper_arm<kLeftUpper>(f); }
void front_right_upper_arm(piece_frame& f) { upper_arm<kRightUpper>(f); }

}  // namespace front_forces
}  // namespace zolmar5
