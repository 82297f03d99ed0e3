/* Initialization piece 12, front linkages: the bodies of both front
 * double-wishbone linkages once the torn block is solved (wishbone arms,
 * uprights, upper inner joints), the king-pin and steer-link angles of
 * their universal-spherical joints with the singularity checks, the
 * geometry of their springs and dampers with the length checks, and the
 * bodies fixed to the upright and the steer-link frame.
 *
 * Both linkages run the same statements on their own entries; where the
 * right linkage holds model data in place of a left parameter, the
 * instance tables carry the constant. */
#include "initialize_switch_and_latch_forms.h"
#include "initialize_front_suspension_after_solve.h"

namespace zolmar5 {
namespace init_11_12 {
namespace {

using front_forces::angle_texts;
using front_forces::constant;
using front_forces::dot3_12;
using front_forces::entries;
using front_forces::load1;
using front_forces::load3;
using front_forces::offset_rotated;
using front_forces::rotated;
using front_forces::scalar_operand;
using front_forces::shifted;
using front_forces::store_product;
using front_forces::store_shifted;
using front_forces::vector_operand;

#define ZI_FRONT "vehicle.chassis.frontSuspension."

constexpr int kChassis = 22238; /* chassis orientation, rows e0_x, e0_y, e0_z */

/* ---- Uprights ---- */

/* The upright frame (shared with the steering lever) and its two bodies
 * toFrame_b.body and toFrame_c.body, with the ends of toFrame_b (from P2),
 * toFrame_d and toFrameN[1] (from P1). */
struct upright {
    int R, w, P1, P2;
    int vP1[3], vP2[3];
    int wcb, wcc;                 /* w x cb, w x cc */
    int cb, Qb, wb_rel;
    vector_operand rb;
    int cc, Qc, wc_rel, rd, rn;
    int Cb, vCb_temp, vCb, Rb, wb, Eb;
    int Cc, vCc_temp, vCc, Rc, wc, Ed, En;
};

constexpr upright kLeftUpright = {
    23945, 23029, 23170, 23942, {32666, 32670, 32674}, {32667, 32671, 32675}, 34701, 34704,
    12848, 6622, 738, entries(12851), 12861, 6653, 793, 12913, 10545,
    23020, 32403, 23023, 23035, 23044, 23140,
    23059, 32406, 23062, 23068, 23077, 23146, 23143,
};

/* The right toFrame_b translation is model data; its middle value is two
 * units in the last place below 0.1. */
constexpr upright kRightUpright = {
    25137, 24227, 24368, 25134, {32940, 32944, 32948}, {32941, 32945, 32949}, 34920, 34923,
    10888, 7151, 1582, constant(-0.044, 0.09999999999999998, 0.37), 13193, 7182, 1634, 13245, 10959,
    24218, 32444, 24221, 24233, 24242, 24338,
    24257, 32447, 24260, 24266, 24275, 24344, 24341,
};

/* A body fixed in a frame at c from the point P: its centre of mass, the
 * velocity (temporary, then its copy, per component), orientation and
 * angular velocity. */
void fixed_body(const zvec& z, int R, int w, int P, const int (&vP)[3], int c, int wc, int Q,
                int w_rel, int C, int vC_temp, int vC, int R_out, int w_out) {
    store_shifted(z, C, R, load3(z, c), P);
    const vec3 q = load3(z, wc);
    for (int k = 1; k <= 3; ++k) {
        z[vC_temp + k - 1] = shifted(z, R, k, q, z[vP[k - 1]]);
        z[vC + k - 1] = z[vC_temp + k - 1];
    }
    store_product(z, R_out, Q, R);
    const vec3 wv = load3(z, w);
    for (int r = 1; r <= 3; ++r) z[w_out + r - 1] = offset_rotated(z, Q, r, wv, z[w_rel + r - 1]);
}

void upright_rows(const zvec& z, const upright& u) {
    fixed_body(z, u.R, u.w, u.P2, u.vP2, u.cb, u.wcb, u.Qb, u.wb_rel, u.Cb, u.vCb_temp, u.vCb, u.Rb,
               u.wb);
    store_shifted(z, u.Eb, u.R, load3(z, u.rb), u.P2);
    fixed_body(z, u.R, u.w, u.P1, u.vP1, u.cc, u.wcc, u.Qc, u.wc_rel, u.Cc, u.vCc_temp, u.vCc, u.Rc,
               u.wc);
    store_shifted(z, u.Ed, u.R, load3(z, u.rd), u.P1);
    store_shifted(z, u.En, u.R, load3(z, u.rn), u.P1);
}

/* ---- Upper inner joints and the king-pin force row ---- */

struct upper_inner_joints {
    int angle, offset, rate, J, t1, t2;
    int relative_angle, relative_rate, mount1, mount2;
};

constexpr upper_inner_joints kLeftUpperJoints = {23196, 6724, 32409, 23225, 14886, 14893,
                                                 23182, 23183, 23216, 23219};
constexpr upper_inner_joints kRightUpperJoints = {24394, 7247, 32450, 24423, 16871, 16878,
                                                  24380, 24381, 24414, 24417};

void upper_inner_joint_rows(const zvec& z, const upper_inner_joints& j) {
    z[j.relative_angle] = z[j.angle] - z[j.offset];
    z[j.relative_rate] = z[j.rate];
    store_shifted(z, j.mount1, kChassis, load3(z, j.t1), j.J);
    store_shifted(z, j.mount2, kChassis, load3(z, j.t2), j.J);
}

/* (-s) e - f: the force along the king-pin rod less the lower arm's outer
 * frame force. */
void king_pin_force_row(const zvec& z, int target, int s, int e, int f) {
    const double minus_s = -z[s];
    for (int k = 0; k < 3; ++k) z[target + k] = minus_s * z[e + k] - z[f + k];
}

/* ---- Wishbone arms ---- */

struct arm {
    arm_frame A;
    bar bars[3];      /* link1, link2, crossRod */
    int g, u;         /* g resolved into the world */
    int h, u2;        /* the lower arms' second vector (h < 0: none) */
    int n, N;         /* toFrameN[1] and its end */
};

constexpr arm kLeftUpperArm = {
    {23161, 23304, 23158, {32748, 32752, 32756}},
    {{14910, 16692, 16695, 6740, 989, 34773, 34770, 23256, 23232, {32749, 32753, 32757}, 32410,
      23235, 23244, 23253, 23262},
     {14917, 16705, 16708, 6768, 1044, 34788, 34785, 23286, 23265, {32760, 32762, 32764}, 32413,
      23268, 23274, 23283, 23292},
     {14981, 16718, 16721, 6796, 1099, 34800, 34797, 23319, 23295, {32766, 32768, 32770}, 32416,
      23298, 23307, 23316, 23325}},
    23346, 36060, -1, -1, 10607, 23381,
};

constexpr arm kRightLowerArm = {
    {25149, 24108, 24150, {32906, 32914, 32922}},
    {{10861, 16788, 16791, 7049, 1379, 34875, 34872, 24060, 24036, {32905, 32913, 32921}, 32435,
      24039, 24048, 24057, 24066},
     {15204, 16830, 16833, 7077, 1434, 34899, 34896, 24090, 24069, {32928, 32930, 32932}, 32438,
      24072, 24078, 24087, 24096},
     {15107, 16843, 16846, 7105, 1489, 34911, 34908, 24123, 24099, {32934, 32936, 32938}, 32441,
      24102, 24111, 24120, 24129}},
    24153, 36117, 24156, 36120, 10875, 24200,
};

constexpr arm kRightUpperArm = {
    {24359, 24502, 24356, {33013, 33017, 33021}},
    {{16895, 18417, 18420, 7263, 1824, 34983, 34980, 24454, 24430, {33014, 33018, 33022}, 32451,
      24433, 24442, 24451, 24460},
     {16902, 18430, 18433, 7291, 1879, 34998, 34995, 24484, 24463, {33025, 33027, 33029}, 32454,
      24466, 24472, 24481, 24490},
     {16966, 18443, 18446, 7319, 1934, 35010, 35007, 24517, 24493, {33031, 33033, 33035}, 32457,
      24496, 24505, 24514, 24523}},
    24544, 36131, -1, -1, 11003, 24579,
};

/* The arm's resolved vectors and its attachment point (rows 8 to 10). */
void arm_closing_rows(const zvec& z, const arm& a) {
    store_resolved(z, a.u, a.A.R, a.g);
    if (a.h >= 0) store_resolved(z, a.u2, a.A.R, a.h);
    store_shifted(z, a.N, a.A.R, load3(z, a.n), a.A.O);
}

void arm_rows(const zvec& z, const arm& a) {
    for (const bar& b : a.bars) bar_rows(z, a.A, b);
    arm_closing_rows(z, a);
}

/* ---- Joint angles of the universal-spherical joints ---- */

constexpr const char* kJointSingularityText =
    "\n"
    "        A Quorvel.Mechanics.MultiBody.Joints.UniversalSpherical joint is in the singular "
    "configuration of the\n"
    "        universal joint. This typically occurs when the universal joint has been rotated "
    "close to 90 degrees. \n"
    "        Try another \"n1_a\" vector or a joint with two spherical joints if possible";

/* A joint: its check value, latch, rod direction v and its rate u, the
 * results from sin_phi on (sin_phi, cos_phi, der_sin_phi, der_cos_phi,
 * angle, rate), the axis n and the two vectors p1 and p2 across it. */
struct joint {
    int check, site, v, u, out;
    vec3 n;
    vector_operand p1, p2;
    bool n_in_plane; /* the steer links' n has no z component */
    angle_texts text;
};

#define ZI_MOTION(L, J) ZI_FRONT L ".steerAndUpperJoints." J ".motion"

constexpr joint kLeftKingPin = {
    23423, 4, 23404, 23431, 23449,
    {{-0.028500000000000015, 0.00958, -0.0008000000000000022}},
    entries(15003), entries(16736), false,
    ZF_ANGLE_TEXTS(ZI_MOTION("leftLinkage", "kingPin")),
};
constexpr joint kLeftSteerLink = {
    23678, 5, 23659, 23686, 23704,
    {{0.30499999999999994, -0.05499999999999999, 0.0}},
    constant(0.005299196665693953, 0.0293864542370301, -0.3084774786302449),
    constant(0.016966261324663466, 0.09408563098222467, 0.009254324358907346), true,
    ZF_ANGLE_TEXTS(ZI_MOTION("leftLinkage", "steerLink")),
};
constexpr joint kRightKingPin = {
    24621, 8, 24602, 24629, 24647,
    {{0.028500000000000015, 0.00958, 0.0008000000000000022}},
    constant(-0.009422655740014508, 0.028333845151986455, -0.0036156849570207574),
    constant(-5.7305338009848085e-05, 9.550889668308001e-05, 0.0008977836288209534), false,
    ZF_ANGLE_TEXTS(ZI_MOTION("rightLinkage", "kingPin")),
};
constexpr joint kRightSteerLink = {
    24870, 9, 24851, 24878, 24896,
    {{-0.30499999999999994, -0.05499999999999999, 0.0}},
    constant(0.005299196665693953, -0.0293864542370301, -0.3084774786302449),
    constant(0.016966261324663466, -0.09408563098222467, 0.009254324358907346), true,
    ZF_ANGLE_TEXTS(ZI_MOTION("rightLinkage", "steerLink")),
};

/* The check, then the rod direction projected across n against p1 and p2,
 * their rates, and the negated arc tangent with its rate. */
void joint_rows(piece_frame& f, const joint& j) {
    const zvec& z = f.z;
    assertion_site(f.qel, j.site, z[j.check] > 1e-10, kJointSingularityText);
    const vec3 v = load3(z, j.v);
    const vec3& n = j.n;
    vec3 w;
    if (j.n_in_plane) {
        const double c = n[2] * v[2] + n[1] * v[1];
        w = {{v[1] - c * n[1], v[2] - c * n[2], v[3]}};
    } else {
        const double c = dot3_12(n, v);
        w = {{v[1] - c * n[1], v[2] - c * n[2], v[3] - c * n[3]}};
    }
    const vec3 p1 = load3(z, j.p1);
    const vec3 p2 = load3(z, j.p2);
    const vec3 u = load3(z, j.u);
    z[j.out] = dot3_12(p1, w);
    z[j.out + 1] = dot3_12(p2, w);
    z[j.out + 2] = dot3_12(p1, u);
    z[j.out + 3] = dot3_12(p2, u);
    front_forces::joint_angle(f, j.out, j.text);
}

/* ---- Bodies on the upright and on the steer-link frame ---- */

struct frame {
    int R, w, O;
    int vO[3];
};

/* A body: centre-of-mass offset c, w x c, orientation Q, added angular
 * velocity, end point x (the right steering lever's is model data whose
 * zero middle element adds no term). */
struct body {
    int c, wc, Q, w_rel;
    vector_operand x;
    bool x_middle_zero;
    int C, vC_temp, vC, R_out, w_out, E;
};

struct linkage_bodies {
    frame upright, steer_link;
    body king_pin, lever, rod;
    int motion2_angle, motion2_offset, motion2_rate, angle_less_offset, angle_rate;
    int steer_force, frame_force, rod_force;  /* steer-link force = frame force - rod force v */
    int steer_direction;
};

constexpr linkage_bodies kLeftBodies = {
    {23945, 23029, 23540, {32704, 32705, 32706}},
    {23743, 23719, 23752, {32789, 32790, 32791}},
    {12986, 34809, 6849, 1168, entries(12983), false, 23455, 32422, 23458, 23464, 23473, 23482},
    {13020, 34848, 6906, 1203, entries(13017), false, 23600, 32426, 23603, 23609, 23618, 23621},
    {13053, 34860, 6956, 1233, entries(13056), false, 23710, 32432, 23713, 23725, 23734, 23737},
    23502, 6870, 32425, 23488, 23489,
    23645, 23936, 23665, 23659,
};

constexpr linkage_bodies kRightBodies = {
    {25137, 24227, 24738, {32978, 32979, 32980}},
    {24935, 24911, 24944, {33101, 33102, 33103}},
    {13264, 35031, 7369, 2000, entries(13261), false, 24653, 32463, 24656, 24662, 24671, 24680},
    {13282, 35049, 7414, 2029, constant(-0.12200000000000001, 0.0, 0.08), true, 24792, 32467, 24795,
     24801, 24810, 24813},
    {13311, 35061, 7462, 2059, entries(13314), false, 24902, 32473, 24905, 24917, 24926, 24929},
    24700, 7387, 32466, 24686, 24687,
    24837, 25128, 24857, 24851,
};

void body_rows(const zvec& z, const frame& F, const body& b) {
    fixed_body(z, F.R, F.w, F.O, F.vO, b.c, b.wc, b.Q, b.w_rel, b.C, b.vC_temp, b.vC, b.R_out,
               b.w_out);
    const vec3 x = load3(z, b.x);
    if (b.x_middle_zero) {
        for (int k = 1; k <= 3; ++k) {
            z[b.E + k - 1] = z[at(F.R, 3, k)] * x[3] + (z[F.O + k - 1] + z[at(F.R, 1, k)] * x[1]);
        }
    } else {
        store_shifted(z, b.E, F.R, x, F.O);
    }
}

/* ---- Springs and dampers ---- */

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

/* A spring or damper between the linkage-side anchor A0 (on the lower arm,
 * orientation R_A) and the chassis-side anchor B0: r = A0 - B0 and its
 * length, the end points moved a along and b back along the line after the
 * fixed offsets pA (arm frame) and pB (chassis frame). */
struct line_element {
    int length, site, r, A0, R_A, B0, a, b, pA, pB;
    int reduced;             /* the damper's reduced length (-1: spring) */
    scalar_operand offset;   /* what the damper's length is reduced by */
    int vis_length, e, ae, be, EA, EB, d, r_rel_a, s, unit;
    const char* length_text;
    const char* e_text[3];
    const char* s_text;
    const char* unit_text[3];
};

#define ZI_LINE_TEXTS(E)                                                                     \
    ZF_NEG_LENGTH(E ".lineForce.r_rel_0"),                                                   \
        {ZF_NEG(E ".lineForce.r_rel_0", 1) " / " E ".vis.length",                            \
         ZF_NEG(E ".lineForce.r_rel_0", 2) " / " E ".vis.length",                            \
         ZF_NEG(E ".lineForce.r_rel_0", 3) " / " E ".vis.length"},                           \
        ZF_LENGTH(E ".vis.r_rel_a"),                                                         \
    {                                                                                        \
        E ".vis.r_rel_a[1] / " E ".vis.s", E ".vis.r_rel_a[2] / " E ".vis.s",                \
            E ".vis.r_rel_a[3] / " E ".vis.s"                                                \
    }

constexpr line_element kLeftSpring = {
    23794, 6, 23795, 23893, 23957, 23807, 1280, 6986, 1274, 1277, -1, {-1, 0.0},
    23823, 23824, 23827, 23830, 23817, 23820, 36102, 23814, 23810, 23811,
    ZI_LINE_TEXTS(ZI_FRONT "leftLinkage.spring"),
};
constexpr line_element kLeftDamper = {
    23845, 7, 23846, 23893, 23957, 23858, 1292, 6990, 1286, 1289, 26009, {1285, 0.0},
    23874, 23875, 23878, 23881, 23868, 23871, 36111, 23865, 23861, 23862,
    ZI_LINE_TEXTS(ZI_FRONT "leftLinkage.damper"),
};
constexpr line_element kRightSpring = {
    24986, 10, 24987, 25085, 25149, 24999, 2105, 7491, 2099, 2102, -1, {-1, 0.0},
    25015, 25016, 25019, 25022, 25009, 25012, 36171, 25006, 25002, 25003,
    ZI_LINE_TEXTS(ZI_FRONT "rightLinkage.spring"),
};
/* The right damper's length is reduced by model data. */
constexpr line_element kRightDamper = {
    25037, 11, 25038, 25085, 25149, 25050, 2116, 7494, 2110, 2113, 26014,
    {-1, 0.5399305510896749},
    25066, 25067, 25070, 25073, 25060, 25063, 36180, 25057, 25053, 25054,
    ZI_LINE_TEXTS(ZI_FRONT "rightLinkage.damper"),
};

/* A length floored at 1e-6 without an event. */
inline double at_least_micro(qel_t* qel, double length) {
    return func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, length, 1e-6);
}

/* End point (p3 M[3,i] + M[2,i] p2) + ((anchor_i + moved_i) + p1 M[1,i]). */
inline double line_end(const zvec& z, int M, int i, const vec3& p, int anchor, int moved) {
    return (p[3] * z[at(M, 3, i)] + z[at(M, 2, i)] * p[2]) +
           ((z[anchor + i - 1] + z[moved + i - 1]) + p[1] * z[at(M, 1, i)]);
}

void line_rows(piece_frame& f, const line_element& L) {
    const zvec& z = f.z;
    qel_t* qel = f.qel;
    assertion_site(qel, L.site, z[L.length] > 1e-10, kLineForceDistanceText);
    if (L.reduced >= 0) z[L.reduced] = z[L.length] - load1(z, L.offset);

    const vec3 r = load3(z, L.r);
    z[L.vis_length] = at_least_micro(
        qel, qel_sqrt_equation(qel, r[3] * r[3] + (r[1] * r[1] + r[2] * r[2]), L.length_text));
    for (int i = 0; i < 3; ++i) {
        z[L.e + i] = qel_divide_equation(qel, -z[L.r + i], z[L.vis_length], L.e_text[i]);
    }
    const double a = z[L.a];
    for (int i = 0; i < 3; ++i) z[L.ae + i] = z[L.e + i] * a;
    const double b = z[L.b];
    for (int i = 0; i < 3; ++i) z[L.be + i] = (-z[L.e + i]) * b;
    const vec3 pA = load3(z, L.pA);
    for (int i = 1; i <= 3; ++i) z[L.EA + i - 1] = line_end(z, L.R_A, i, pA, L.A0, L.ae);
    const vec3 pB = load3(z, L.pB);
    for (int i = 1; i <= 3; ++i) z[L.EB + i - 1] = line_end(z, kChassis, i, pB, L.B0, L.be);
    for (int i = 0; i < 3; ++i) z[L.d + i] = z[L.EB + i] - z[L.EA + i];
    const vec3 d = load3(z, L.d);
    for (int i = 1; i <= 3; ++i) z[L.r_rel_a + i - 1] = rotated(z, L.R_A, i, d);

    const vec3 q = load3(z, L.r_rel_a);
    z[L.s] = at_least_micro(
        qel, qel_sqrt_equation(qel, q[3] * q[3] + (q[1] * q[1] + q[2] * q[2]), L.s_text));
    for (int i = 0; i < 3; ++i) {
        z[L.unit + i] = qel_divide_equation(qel, z[L.r_rel_a + i], z[L.s], L.unit_text[i]);
    }
}

/* ---- One linkage's joints, bodies and line elements ---- */

void joints_and_lines(piece_frame& f, const joint& king_pin, const joint& steer_link,
                      const linkage_bodies& B, const line_element& spring,
                      const line_element& damper) {
    const zvec& z = f.z;
    joint_rows(f, king_pin);
    body_rows(z, B.upright, B.king_pin);
    z[B.angle_less_offset] = z[B.motion2_angle] - z[B.motion2_offset];
    z[B.angle_rate] = z[B.motion2_rate];
    body_rows(z, B.upright, B.lever);
    const double s = z[B.rod_force];
    for (int k = 0; k < 3; ++k) {
        z[B.steer_force + k] = z[B.frame_force + k] - s * z[B.steer_direction + k];
    }
    joint_rows(f, steer_link);
    body_rows(z, B.steer_link, B.rod);
    line_rows(f, spring);
    line_rows(f, damper);
}

/* The left lower arm's frame, for its attachment point. */
constexpr int kLeftLowerArmR = 23957, kLeftLowerArmO = 22952;

}  // namespace

void front_left_bodies(piece_frame& f) {
    const zvec& z = f.z;
    store_shifted(z, 23002, kLeftLowerArmR, load3(z, 10416), kLeftLowerArmO);
    upright_rows(z, kLeftUpright);
    upper_inner_joint_rows(z, kLeftUpperJoints);
    arm_rows(z, kLeftUpperArm);
    king_pin_force_row(z, 23396, 23410, 23404, 22996);
}

void front_left_joints_and_lines(piece_frame& f) {
    const zvec& z = f.z;
    joints_and_lines(f, kLeftKingPin, kLeftSteerLink, kLeftBodies, kLeftSpring, kLeftDamper);
    /* The right lower inner joint's angular acceleration from the torn
     * block, its joint points, and the right lower arm's link1 up to the
     * velocity of its centre of mass. */
    z[21930] = z[32900];
    z[23984] = z[21930];
    store_shifted(z, 24019, kChassis, load3(z, 15152), 24007);
    store_shifted(z, 24025, kChassis, load3(z, 15159), 24007);
    bar_points(z, kRightLowerArm.A, kRightLowerArm.bars[0]);
}

void front_right_bodies(piece_frame& f) {
    const zvec& z = f.z;
    bar_frame(z, kRightLowerArm.A, kRightLowerArm.bars[0]);
    bar_rows(z, kRightLowerArm.A, kRightLowerArm.bars[1]);
    bar_rows(z, kRightLowerArm.A, kRightLowerArm.bars[2]);
    arm_closing_rows(z, kRightLowerArm);
    upright_rows(z, kRightUpright);
    upper_inner_joint_rows(z, kRightUpperJoints);
    arm_rows(z, kRightUpperArm);
    king_pin_force_row(z, 24594, 24608, 24602, 24194);
}

void front_right_joints_and_lines(piece_frame& f) {
    const zvec& z = f.z;
    joints_and_lines(f, kRightKingPin, kRightSteerLink, kRightBodies, kRightSpring, kRightDamper);
    /* The steering column's speed terms and its inertia body's centre of
     * mass on the column end frame. */
    z[25179] = (-z[25178]) * z[32476];
    z[25176] = z[32476];
    z[25188] = z[32477];
    z[25192] = z[25209] + z[32477];
    constexpr int kColumnEnd = 25450, kColumnEndOrigin = 25300;
    store_shifted(z, 25200, kColumnEnd, load3(z, 11168), kColumnEndOrigin);
    const int velocity[3] = {33262, 33266, 33270};
    const vec3 wc = load3(z, 35155);
    for (int k = 1; k <= 3; ++k) {
        z[32477 + k] = shifted(z, kColumnEnd, k, wc, z[velocity[k - 1]]);
        z[25202 + k] = z[32477 + k];
    }
}

}  // namespace init_11_12
}  // namespace zolmar5
