/* The steering axis of the front linkages after the torn block: the king
 * pin (its rod angle, the bodies fixed to it, the split of its joint forces
 * along and across the pin, its resultant force and torque, the split of
 * its frame-c force along the lever) and the steering lever and steering
 * link (the lever's and the rod's bodies, the link angle, the split of the
 * link's joint forces along its axis, the joint-force sum and the moment
 * about the inner joint).
 *
 * Both linkages run the same statements; where the right linkage holds
 * model data in place of a left parameter, the instance tables carry the
 * constant, and where a zero element of such a constant makes a result
 * element vanish, the right linkage leaves it out. */
#include "derivatives_front_joint_force_forms.h"
#include "derivatives_front_joint_forces.h"

namespace zolmar5 {
namespace front_forces {
namespace {

#define ZF_FRONT "vehicle.chassis.frontSuspension."

/* ---- King pin ---- */

struct king_pin {
    int e_r, de_r, f_ax;         /* unit rod direction, its rate, axial rod force */
    int f_b, t_b;                /* the lower arm's outer frame force and torque */
    vec3 k;                      /* constant axis of the rod-angle measurement */
    vector_operand a_s, a_c;     /* sine and cosine reference vectors */
    int r_J1, v_J1, M, T_k, w_k; /* joint 1, its velocity, rod frame, king pin body frame */
    int r_p, h_p, r_e;           /* body point offset, w_k x r_p, rod end offset */
    int R_I, w_I, phi_2, omega_2, phi_0;
    int T_L, w_L, T_U, w_U;      /* lower and upper arm frames */
    vector_operand a, b;         /* r0J2 and its negation */
    int f_J2, r_U;
    vector_operand t_J2;
    int d, f_c;
    vector_operand lever;
    bool lever_second_zero;      /* the right lever's second element is 0.0 */

    int rod_free;                /* joint-1 force without its axial rod part */
    int angle;                   /* sin_phi, cos_phi, der_sin_phi, der_cos_phi, phi, rate */
    int point, point_velocity, point_copy, turned, turned_w, rod_end, angle_offset, speed;
    int f_b_magnitude, Ma, fJ1_axial, fJ1_signed, fJ1_perp, fJ1_perp_magnitude;
    int fJ2_magnitude, Tb, fJ2_axial, fJ2_signed, fJ2_perp, fJ2_perp_magnitude;
    int d_length, d_unit, neg_d_length, neg_d_unit;
    int world_fJ2, resultant, moment, resultant_torque;
    int f_c_magnitude;
    int along[3];                /* the right linkage stores elements 1 and 3 only */
    int along_magnitude, normal, normal_magnitude;

    angle_texts angle_text;
    const char* f_b_text;
    const char* fJ1_axial_text;
    const char* fJ1_perp_text;
    const char* fJ2_text;
    const char* fJ2_axial_text;
    const char* fJ2_perp_text;
    unit_texts d_text, neg_d_text;
    const char* f_c_text;
    const char* along_text;
    const char* normal_text;
};

#define ZF_KING_PIN_TEXTS(L, ALONG, ALONG_LENGTH, NORMAL)                                     \
    ZF_ANGLE_TEXTS(L ".steerAndUpperJoints.kingPin.motion"),                                  \
        ZF_NEG_LENGTH(L ".lowerArm.frame_b.f"),                                               \
        ZF_LENGTH(L ".steerAndUpperJoints.kingPin.fJ1_axial_vector"),                         \
        ZF_LENGTH(L ".steerAndUpperJoints.kingPin.fJ1_perpendicular_vector"),                 \
        ZF_LENGTH(L ".steerAndUpperJoints.kingPin.fJ2"),                                      \
        ZF_LENGTH(L ".steerAndUpperJoints.kingPin.fJ2_axial_vector"),                         \
        ZF_LENGTH(L ".steerAndUpperJoints.kingPin.fJ2_perpendicular_vector"),                 \
        ZF_UNIT(L ".steerAndUpperJoints.kingPin.n1_axial_vector"),                            \
        ZF_NEG_UNIT(L ".steerAndUpperJoints.kingPin.n1_axial_vector"),                        \
        ZF_NEG_LENGTH(L ".steerAndUpperJoints.kingPin.frame_c.f"), ALONG_LENGTH(ALONG),      \
        ZF_LENGTH(NORMAL)

constexpr king_pin kLeftKingPin = {
    23404, 23431, 23410, 22996, 22999,
    {{-0.028500000000000015, 0.00958, -0.0008000000000000022}},
    entries(15003), entries(16736),
    23540, 32704, 23528, 23945, 23029, 12986, 34809, 12983,
    6849, 1168, 23502, 32425, 6870,
    23957, 22910, 23161, 23304,
    entries(10090), entries(10093),
    23543, 23549, entries(23552), 23579, 23555, entries(1180), false,
    23396, 23449, 23455, 32422, 23458, 23464, 23473, 23482, 23488, 23489,
    23561, 36475, 23567, 23562, 23570, 23563,
    23564, 36478, 23573, 23565, 23576, 23566,
    37756, 23582, 37757, 23585,
    36481, 23588, 34307, 23591, 23594,
    {34442, 34443, 34444}, 23595, 34445, 23596,
    ZF_KING_PIN_TEXTS(ZF_FRONT "leftLinkage", "temp_00018050", ZF_LENGTH, "temp_00018058"),
};

constexpr king_pin kRightKingPin = {
    24602, 24629, 24608, 24194, 24197,
    {{0.028500000000000015, 0.00958, 0.0008000000000000022}},
    constant(-0.009422655740014508, 0.028333845151986455, -0.0036156849570207574),
    constant(-5.7305338009848085e-05, 9.550889668308001e-05, 0.0008977836288209534),
    24738, 32978, 24726, 25137, 24227, 13264, 35031, 13261,
    7369, 2000, 24700, 32466, 7387,
    25149, 24108, 24359, 24502,
    constant(-0.03, 0.04999999999999993, 0.47), constant(0.03, -0.04999999999999993, -0.47),
    24741, 24744, constant(-0.0, -0.0, -0.0), 24771, 24747,
    constant(-0.12200000000000001, 0.0, 0.08), true,
    24594, 24647, 24653, 32463, 24656, 24662, 24671, 24680, 24686, 24687,
    24753, 36505, 24759, 24754, 24762, 24755,
    24756, 36508, 24765, 24757, 24768, 24758,
    37766, 24774, 37767, 24777,
    36511, 24780, 34313, 24783, 24786,
    {34454, -1, 34455}, 24787, 34456, 24788,
    ZF_KING_PIN_TEXTS(ZF_FRONT "rightLinkage", "temp_00019330", ZF_LENGTH_13, "temp_00019338"),
};

template <const king_pin& I>
void king_pin_loads(piece_frame& f) {
    const zvec& z = f.z;
    for (int i = 0; i < 3; ++i) z[I.rod_free + i] = (-z[I.f_ax]) * z[I.e_r + i] - z[I.f_b + i];

    /* Rod angle: the rod direction less its part along k, against the sine
     * and cosine reference vectors. */
    {
        const vec3 e = load3(z, I.e_r);
        const double A = dot3_12(I.k, e);
        const vec3 u = {{e[1] - A * I.k[1], e[2] - A * I.k[2], e[3] - A * I.k[3]}};
        const vec3 de = load3(z, I.de_r);
        z[I.angle] = dot3_12(u, load3(z, I.a_s));
        z[I.angle + 1] = dot3_12(u, load3(z, I.a_c));
        z[I.angle + 2] = dot3_12(de, load3(z, I.a_s));
        z[I.angle + 3] = dot3_12(de, load3(z, I.a_c));
    }
    joint_angle(f, I.angle, I.angle_text);

    store_shifted(z, I.point, I.T_k, load3(z, I.r_p), I.r_J1);
    for (int j = 1; j <= 3; ++j) {
        z[I.point_velocity + j - 1] = shifted(z, I.T_k, j, load3(z, I.h_p), z[I.v_J1 + j - 1]);
        z[I.point_copy + j - 1] = z[I.point_velocity + j - 1];
    }
    store_product(z, I.turned, I.R_I, I.T_k);
    for (int r = 1; r <= 3; ++r) {
        z[I.turned_w + r - 1] = offset_rotated(z, I.R_I, r, load3(z, I.w_k), z[I.w_I + r - 1]);
    }
    store_shifted(z, I.rod_end, I.T_k, load3(z, I.r_e), I.r_J1);
    z[I.angle_offset] = z[I.phi_2] - z[I.phi_0];
    z[I.speed] = z[I.omega_2];

    z[I.f_b_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.f_b)), I.f_b_text);

    /* Joint 1 takes -f_b: its part along the pin vector a, resolved from the
     * rod frame through the world into the lower arm frame. */
    for (int i = 1; i <= 3; ++i) z[I.Ma + i - 1] = transformed(z, I.M, i, load3(z, I.a));
    {
        const vec3 Ma = load3(z, I.Ma);
        const vec3 n = {{rotated(z, I.T_L, 1, Ma), rotated(z, I.T_L, 2, Ma), rotated(z, I.T_L, 3, Ma)}};
        z.store(I.fJ1_axial, project_onto_vector(f, neg(load3(z, I.f_b)), n), 3);
    }
    {
        const double s = -qel_sign(dot3_12(load3(z, I.a), load3(z, I.fJ1_axial)));
        z[I.fJ1_signed] = s * qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ1_axial)), I.fJ1_axial_text);
    }
    for (int i = 0; i < 3; ++i) z[I.fJ1_perp + i] = (-z[I.f_b + i]) - z[I.fJ1_axial + i];
    z[I.fJ1_perp_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ1_perp)), I.fJ1_perp_text);

    z[I.fJ2_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.f_J2)), I.fJ2_text);
    for (int i = 1; i <= 3; ++i) z[I.Tb + i - 1] = transformed(z, I.T_U, i, load3(z, I.b));
    {
        const vec3 Tb = load3(z, I.Tb);
        const vec3 n = {{rotated(z, I.T_U, 1, Tb), rotated(z, I.T_U, 2, Tb), rotated(z, I.T_U, 3, Tb)}};
        z.store(I.fJ2_axial, project_onto_vector(f, load3(z, I.f_J2), n), 3);
    }
    {
        const double s = -qel_sign(dot3_12(load3(z, I.b), load3(z, I.fJ2_axial)));
        z[I.fJ2_signed] = s * qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ2_axial)), I.fJ2_axial_text);
    }
    for (int i = 0; i < 3; ++i) z[I.fJ2_perp + i] = z[I.f_J2 + i] - z[I.fJ2_axial + i];
    z[I.fJ2_perp_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ2_perp)), I.fJ2_perp_text);

    unit_vector(f, I.d_length, I.d_unit, I.d, false, I.d_text);
    unit_vector(f, I.neg_d_length, I.neg_d_unit, I.d, true, I.neg_d_text);

    /* Resultant of the two joints in the lower arm frame. */
    for (int i = 1; i <= 3; ++i) z[I.world_fJ2 + i - 1] = transformed(z, I.T_U, i, load3(z, I.f_J2));
    {
        const vec3 y = load3(z, I.world_fJ2);
        for (int i = 1; i <= 3; ++i) {
            z[I.resultant + i - 1] = (z[at(I.T_L, i, 3)] * y[3] + z[at(I.T_L, i, 2)] * y[2]) +
                                     (z[at(I.T_L, i, 1)] * y[1] - z[I.f_b + i - 1]);
        }
    }
    transform_torques(f, I.moment, {I.T_U, I.w_U}, {I.T_L, I.w_L}, I.r_U, I.r_J1, I.f_J2,
                      load3(z, I.t_J2));
    for (int i = 0; i < 3; ++i) z[I.resultant_torque + i] = z[I.moment + i] - z[I.t_b + i];

    /* Frame c force split along and across the lever. */
    z[I.f_c_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.f_c)), I.f_c_text);
    {
        const double* along = project_onto_vector(f, neg(load3(z, I.f_c)), load3(z, I.lever));
        if constexpr (I.lever_second_zero) {
            z[I.along[0]] = along[0];
            z[I.along[2]] = along[2];
            z[I.along_magnitude] = qel_sqrt_equation(
                f.qel, z[I.along[2]] * z[I.along[2]] + z[I.along[0]] * z[I.along[0]], I.along_text);
        } else {
            z.store(I.along[0], along, 3);
            z[I.along_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.along[0])), I.along_text);
        }
    }
    z.store(I.normal, project_onto_plane(f, neg(load3(z, I.f_c)), load3(z, I.lever)), 3);
    z[I.normal_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.normal)), I.normal_text);
}

/* ---- Steering lever and steering link ---- */

struct steer_link {
    vector_operand d;            /* king pin lever */
    int fJ2, f_S, f_rod, t_J1;   /* outer-joint force, steer-link frame force, rod force, inner torque */
    int T_k, w_k, r_k, v_k, wp1; /* king pin body frame */
    int T_c, w_c;                /* chassis */
    int T_r, w_r, r_J1, v_J1, wp3; /* rod frame at the inner joint */
    int r_J2, n_L, n_S, e_a, e_dot;
    int R_I, w_I, p1;
    vector_operand p2;
    bool p2_second_zero;
    int R_cm, w_cm, p3, p4;
    vec3 u, a, b, c;             /* inner joint axis, sine and cosine axes, link axis */

    int neg_fJ2_magnitude;
    int along[3];                /* the right linkage stores elements 1 and 3 only */
    int along_magnitude, normal, normal_magnitude;
    int r_p1, v_p1, v_p1_copy, T_I, w_I_abs, r_p2;
    int n_L_length, n_L_unit, neg_n_L_length, neg_n_L_unit;
    int frame_force, angle;
    int r_p3, v_p3, v_p3_copy, T_cm, w_cm_abs, r_p4;
    int f_S_magnitude, h1, fJ1_axial, F1, fJ1_perp, fJ1_perp_magnitude;
    int fJ2_magnitude, h2, fJ2_axial, F2, fJ2_perp, fJ2_perp_magnitude;
    int n_S_length, n_S_unit, neg_n_S_length, neg_n_S_unit;
    int h3, force_sum, moment, moment_difference;

    const char* neg_fJ2_text;
    const char* along_text;
    const char* normal_text;
    unit_texts n_L_text, neg_n_L_text;
    angle_texts angle_text;
    const char* f_S_text;
    const char* fJ1_axial_text;
    const char* fJ1_perp_text;
    const char* fJ2_text;
    const char* fJ2_axial_text;
    const char* fJ2_perp_text;
    unit_texts n_S_text, neg_n_S_text;
};

#define ZF_STEER(L) L ".steerAndUpperJoints"
#define ZF_STEER_TEXTS(L, ALONG, ALONG_LENGTH, NORMAL)                                        \
    ZF_NEG_LENGTH(ZF_STEER(L) ".steerLink.fJ2"), ALONG_LENGTH(ALONG), ZF_LENGTH(NORMAL),      \
        ZF_UNIT(ZF_STEER(L) ".steeringLever.n1_axial_vector"),                                \
        ZF_NEG_UNIT(ZF_STEER(L) ".steeringLever.n1_axial_vector"),                            \
        ZF_ANGLE_TEXTS(ZF_STEER(L) ".steerLink.motion"), ZF_LENGTH(L ".steerLinkFrame.f"),    \
        ZF_LENGTH(ZF_STEER(L) ".steerLink.fJ1_axial_vector"),                                 \
        ZF_LENGTH(ZF_STEER(L) ".steerLink.fJ1_perpendicular_vector"),                         \
        ZF_LENGTH(ZF_STEER(L) ".steerLink.fJ2"),                                              \
        ZF_LENGTH(ZF_STEER(L) ".steerLink.fJ2_axial_vector"),                                 \
        ZF_LENGTH(ZF_STEER(L) ".steerLink.fJ2_perpendicular_vector"),                         \
        ZF_UNIT(ZF_STEER(L) ".steerLink.n1_axial_vector"),                                    \
        ZF_NEG_UNIT(ZF_STEER(L) ".steerLink.n1_axial_vector")

constexpr steer_link kLeftSteerLink = {
    entries(1180), 23755, 23936, 23665, 23923,
    23945, 23029, 23540, 32704, 34848,
    22238, 22743,
    23743, 23719, 23752, 32789, 34860,
    23758, 23630, 23779, 23659, 23686,
    6906, 1203, 13020, entries(13017), false, 6956, 1233, 13053, 13056,
    {{0.30499999999999994, -0.05499999999999999, 0.0}},
    {{0.005299196665693953, 0.0293864542370301, -0.3084774786302449}},
    {{0.016966261324663466, 0.09408563098222467, 0.009254324358907346}},
    {{0.05499999999999999, 0.30499999999999994, 0.030000000000000002}},
    23597, {34448, 34449, 34450}, 23598, 34451, 23599,
    23600, 32426, 23603, 23609, 23618, 23621,
    37758, 23633, 37759, 23636,
    23645, 23704,
    23710, 32432, 23713, 23725, 23734, 23737,
    23761, 36484, 23767, 23762, 23770, 23763,
    23764, 36487, 23773, 23765, 23776, 23766,
    37760, 23782, 37761, 23785,
    36490, 23788, 34310, 23791,
    ZF_STEER_TEXTS(ZF_FRONT "leftLinkage", "temp_00018073", ZF_LENGTH, "temp_00018081"),
};

constexpr steer_link kRightSteerLink = {
    constant(-0.12200000000000001, 0.0, 0.08), 24947, 25128, 24857, 25115,
    25137, 24227, 24738, 32978, 35049,
    22238, 22743,
    24935, 24911, 24944, 33101, 35061,
    24950, 24822, 24971, 24851, 24878,
    7414, 2029, 13282, constant(-0.12200000000000001, 0.0, 0.08), true, 7462, 2059, 13311, 13314,
    {{-0.30499999999999994, -0.05499999999999999, 0.0}},
    {{0.005299196665693953, -0.0293864542370301, -0.3084774786302449}},
    {{0.016966261324663466, -0.09408563098222467, 0.009254324358907346}},
    {{0.05499999999999999, -0.30499999999999994, 0.030000000000000002}},
    24789, {34459, -1, 34460}, 24790, 34461, 24791,
    24792, 32467, 24795, 24801, 24810, 24813,
    37768, 24825, 37769, 24828,
    24837, 24896,
    24902, 32473, 24905, 24917, 24926, 24929,
    24953, 36514, 24959, 24954, 24962, 24955,
    24956, 36517, 24965, 24957, 24968, 24958,
    37770, 24974, 37771, 24977,
    36520, 24980, 34316, 24983,
    ZF_STEER_TEXTS(ZF_FRONT "rightLinkage", "temp_00019353", ZF_LENGTH_13, "temp_00019361"),
};

template <const steer_link& I>
void steer_link_loads(piece_frame& f) {
    const zvec& z = f.z;

    /* The outer-joint force against the king pin lever. */
    z[I.neg_fJ2_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ2)), I.neg_fJ2_text);
    {
        const double* along = project_onto_vector(f, neg(load3(z, I.fJ2)), load3(z, I.d));
        if constexpr (I.d.at < 0) {
            z[I.along[0]] = along[0];
            z[I.along[2]] = along[2];
            z[I.along_magnitude] = qel_sqrt_equation(
                f.qel, z[I.along[2]] * z[I.along[2]] + z[I.along[0]] * z[I.along[0]], I.along_text);
        } else {
            z.store(I.along[0], along, 3);
            z[I.along_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.along[0])), I.along_text);
        }
    }
    z.store(I.normal, project_onto_plane(f, neg(load3(z, I.fJ2)), load3(z, I.d)), 3);
    z[I.normal_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.normal)), I.normal_text);

    /* Steering lever body on the king pin body frame. */
    store_shifted(z, I.r_p1, I.T_k, load3(z, I.p1), I.r_k);
    for (int i = 1; i <= 3; ++i) {
        z[I.v_p1 + i - 1] = shifted(z, I.T_k, i, load3(z, I.wp1), z[I.v_k + i - 1]);
        z[I.v_p1_copy + i - 1] = z[I.v_p1 + i - 1];
    }
    store_product(z, I.T_I, I.R_I, I.T_k);
    for (int r = 1; r <= 3; ++r) {
        z[I.w_I_abs + r - 1] = offset_rotated(z, I.R_I, r, load3(z, I.w_k), z[I.w_I + r - 1]);
    }
    if constexpr (I.p2_second_zero) {
        for (int i = 1; i <= 3; ++i) {
            z[I.r_p2 + i - 1] = z[at(I.T_k, 3, i)] * I.p2.value[3] +
                                (z[I.r_k + i - 1] + z[at(I.T_k, 1, i)] * I.p2.value[1]);
        }
    } else {
        store_shifted(z, I.r_p2, I.T_k, load3(z, I.p2), I.r_k);
    }

    unit_vector(f, I.n_L_length, I.n_L_unit, I.n_L, false, I.n_L_text);
    unit_vector(f, I.neg_n_L_length, I.neg_n_L_unit, I.n_L, true, I.neg_n_L_text);

    for (int i = 0; i < 3; ++i) z[I.frame_force + i] = (-z[I.f_rod]) * z[I.e_a + i] + z[I.f_S + i];

    /* Link angle about the inner joint's first axis u, whose third element
     * is zero and adds no term. */
    {
        const vec3 e = load3(z, I.e_a);
        const double s = I.u[2] * e[2] + I.u[1] * e[1];
        const vec3 w = {{e[1] - s * I.u[1], e[2] - s * I.u[2], e[3]}};
        const vec3 de = load3(z, I.e_dot);
        z[I.angle] = dot3_12(I.a, w);
        z[I.angle + 1] = dot3_12(I.b, w);
        z[I.angle + 2] = dot3_12(I.a, de);
        z[I.angle + 3] = dot3_12(I.b, de);
    }
    joint_angle(f, I.angle, I.angle_text);

    /* Rod body on the rod frame. */
    store_shifted(z, I.r_p3, I.T_r, load3(z, I.p3), I.r_J1);
    for (int i = 1; i <= 3; ++i) {
        z[I.v_p3 + i - 1] = shifted(z, I.T_r, i, load3(z, I.wp3), z[I.v_J1 + i - 1]);
        z[I.v_p3_copy + i - 1] = z[I.v_p3 + i - 1];
    }
    store_product(z, I.T_cm, I.R_cm, I.T_r);
    for (int r = 1; r <= 3; ++r) {
        z[I.w_cm_abs + r - 1] = offset_rotated(z, I.R_cm, r, load3(z, I.w_r), z[I.w_cm + r - 1]);
    }
    store_shifted(z, I.r_p4, I.T_r, load3(z, I.p4), I.r_J1);

    /* Joint 1 along the link axis c, carried by the rod frame into the
     * chassis frame of f_S. */
    z[I.f_S_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.f_S)), I.f_S_text);
    for (int i = 1; i <= 3; ++i) z[I.h1 + i - 1] = out_of(z, I.T_r, i, I.c);
    {
        const vec3 h = load3(z, I.h1);
        const vec3 n = {{into(z, I.T_c, 1, h), into(z, I.T_c, 2, h), into(z, I.T_c, 3, h)}};
        z.store(I.fJ1_axial, project_onto_vector(f, load3(z, I.f_S), n), 3);
    }
    {
        const double s = -qel_sign(dot12_3(I.c, load3(z, I.fJ1_axial)));
        z[I.F1] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ1_axial)), I.fJ1_axial_text) * s;
    }
    for (int i = 0; i < 3; ++i) z[I.fJ1_perp + i] = z[I.f_S + i] - z[I.fJ1_axial + i];
    z[I.fJ1_perp_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ1_perp)), I.fJ1_perp_text);

    /* Joint 2 along -c, carried by the king pin body frame. */
    z[I.fJ2_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ2)), I.fJ2_text);
    const vec3 minus_c = neg(I.c);
    for (int i = 1; i <= 3; ++i) z[I.h2 + i - 1] = out_of(z, I.T_k, i, minus_c);
    {
        const vec3 h = load3(z, I.h2);
        const vec3 n = {{into(z, I.T_k, 1, h), into(z, I.T_k, 2, h), into(z, I.T_k, 3, h)}};
        z.store(I.fJ2_axial, project_onto_vector(f, load3(z, I.fJ2), n), 3);
    }
    {
        const double s = -qel_sign(dot12_3(minus_c, load3(z, I.fJ2_axial)));
        z[I.F2] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ2_axial)), I.fJ2_axial_text) * s;
    }
    for (int i = 0; i < 3; ++i) z[I.fJ2_perp + i] = z[I.fJ2 + i] - z[I.fJ2_axial + i];
    z[I.fJ2_perp_magnitude] = qel_sqrt_equation(f.qel, sumsq(load3(z, I.fJ2_perp)), I.fJ2_perp_text);

    unit_vector(f, I.n_S_length, I.n_S_unit, I.n_S, false, I.n_S_text);
    unit_vector(f, I.neg_n_S_length, I.neg_n_S_unit, I.n_S, true, I.neg_n_S_text);

    /* Sum of the two joint forces in chassis coordinates. */
    for (int i = 1; i <= 3; ++i) z[I.h3 + i - 1] = out_of(z, I.T_k, i, load3(z, I.fJ2));
    {
        const vec3 h = load3(z, I.h3);
        for (int i = 1; i <= 3; ++i) {
            z[I.force_sum + i - 1] = (z[I.f_S + i - 1] + z[at(I.T_c, i, 1)] * h[1]) +
                                     (z[at(I.T_c, i, 2)] * h[2] + z[at(I.T_c, i, 3)] * h[3]);
        }
    }
    transform_torques(f, I.moment, {I.T_k, I.w_k}, {I.T_c, I.w_c}, I.r_J2, I.r_J1, I.fJ2,
                      kZeroTorque);
    for (int i = 0; i < 3; ++i) z[I.moment_difference + i] = z[I.moment + i] - z[I.t_J1 + i];
}

}  // namespace

void front_left_king_pin(piece_frame& f) { king_pin_loads<kLeftKingPin>(f); }
void front_right_king_pin(piece_frame& f) { king_pin_loads<kRightKingPin>(f); }
void front_left_steer_link(piece_frame& f) { steer_link_loads<kLeftSteerLink>(f); }
void front_right_steer_link(piece_frame& f) { steer_link_loads<kRightSteerLink>(f); }

}  // namespace front_forces
}  // namespace zolmar5
