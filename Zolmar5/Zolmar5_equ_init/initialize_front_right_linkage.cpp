/* Initialization piece 2, first stretch: the front-right linkage's
 * position kinematics at the start (lower arm, upper inner joints and
 * king pin with their branch choices) and the wheel carrier up to the hub
 * frame's origin and spin axis. */
#include <initializer_list>

#include "initialize_front_right_forms.h"

namespace zolmar5 {
namespace init23 {

namespace {

const int R0 = kChassis;
const int w = kChassisRate;

/* Lower arm: its joint's rotation T_l (row 1 from piece 1) and the
 * lower-arm frame T_s = T_l R0. */
const int T_l = 23992, e_l = 15131, c_l = 37682, s_l = 37683;
const int T_s = 25149;
/* Upper arm: rotation T_u about e_u and its frame T_a = T_u R0. */
const int T_u = 24382, T_a = 24359;
/* King pin frame and its lower and upper points. */
const int M_k = 24726;
const int p0 = 31839;                      /* chassis reference point */
const int U1 = 25109, U2 = 24347, U3 = 24423; /* to the upper inner joint */
const int L1 = 25118, L2 = 24007, L3 = 24150, L4 = 24162, L5 = 24738;
const int V1 = 24356, V2 = 24553, V3 = 24744;
const int S = 24944;                       /* steer link's chassis end */
const int d_u = 36125, kp_axis = 24771, d_s = 36150;

const int kRod = 24605, kRodDir = 24602, kRodS = 10146;
const int kN2 = 24618, kE2 = 24623, kE3 = 24626;
const int kQ1 = 24635, kQ2 = 24638, kQ3 = 24641;
const int kRa2 = 24683;

/* Entry of the lower-inner joint's rotation about e_l. */
inline double lower_rotation(const zvec& z, int i, int j) {
    const double c = z[c_l], s = z[s_l];
    const int e = e_l;
    if (i == j) return rotation_diagonal(z[e + i - 1], c);
    double sine_term = 0.0;
    if (i == 2 && j == 1) sine_term = -z[e + 2] * s;
    if (i == 2 && j == 3) sine_term = s * z[e];
    if (i == 3 && j == 1) sine_term = s * z[e + 1];
    if (i == 3 && j == 2) sine_term = -z[e] * s;
    return rotation_off_diagonal(sine_term, z[e + i - 1], z[e + j - 1], c);
}

/* Component k of the world point x + m^T r. */
inline void point(const zvec& z, int target, int x, int r, int m, int k) {
    translate(z, target, x, r, m, k);
}

/* Upper inner joints: d_u in chassis axes, the constraint's coefficients
 * (the simulation's groupings), the root, the branch choice, the angle
 * and its cosine. */
void upper_inner_angle(qel_t* qel, const zvec& z, piece2_records& rec) {
    const closing_revolute& j = kFrontRightUpper;
    closing_p(z, j, R0, 3);
    closing_p(z, j, R0, 2);
    closing_p(z, j, R0, 1);
    const int u = j.u, q = j.q, p = j.p;
    z[j.beta] = (z[p + 1] * z[u] - z[p] * z[u + 1]) * (z[q + 2] + z[q + 2]) +
                ((z[q] + z[q]) * (z[p + 2] * z[u + 1] - z[p + 1] * z[u + 2]) +
                 (z[p] * z[u + 2] - z[p + 2] * z[u]) * (z[q + 1] + z[q + 1]));
    z[j.g] = z[p + 2] * z[u + 2] + (z[u] * z[p] + z[p + 1] * z[u + 1]);
    z[j.gamma] = ((-2.0 * z[j.h] * z[j.g] + z[j.L] * -z[j.L]) +
                  (z[q + 1] * z[q + 1] + z[q + 2] * z[q + 2])) +
                 ((z[p] * z[p] + z[p + 1] * z[p + 1]) + (z[q] * z[q] + z[p + 2] * z[p + 2]));
    z[j.alpha] = ((z[p + 2] * z[q + 2] + (z[q] * z[p] + z[p + 1] * z[q + 1])) - z[j.g] * z[j.h]) *
                 -2.0;
    z[j.N] = z[j.beta] * z[j.beta] + z[j.alpha] * z[j.alpha];
    z[j.D] = -z[j.gamma] * z[j.gamma] + z[j.N];
    z[j.k1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, z[j.D],
                                                                                      1e-12);
    z[j.root_temp] = qel_sqrt_equation(qel, z[j.k1b], j.sqrt_text);
    z[j.root] = z[j.root_temp];

    /* The root nearer the sum of the two guess angles, fixed for the run */
    qel_array_t* e = rec.upper_axis.shape(3);
    z.load(rec.upper_axis.data, u, 3);
    qel_array_t* ra = rec.upper_a.shape(3);
    z.load(rec.upper_a.data, p, 3);
    qel_array_t* rb = rec.upper_b.shape(3);
    z.load(rec.upper_b.data, q, 3);
    z[j.flag] =
        func_Zolmar5_vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion_selectBranch_exp78(
            qel, z[j.L], e, z[7248] + z[7247], ra, rb);

    z[j.ksin] = (z[j.flag] == 1.0 ? -z[j.alpha] : z[j.alpha]) * z[j.root] + z[j.gamma] * -z[j.beta];
    z[j.kcos] = (z[j.flag] == 1.0 ? z[j.beta] : -z[j.beta]) * z[j.root] + z[j.gamma] * -z[j.alpha];
    z[j.angle] = qel_atan2_equation(qel, z[j.ksin], z[j.kcos], j.atan2_text);
    z[j.c] = qel_cos_equation(qel, z[j.angle], j.cos_text);
}

/* King pin rod in lower-arm axes, its direction, the universal joint's
 * second and third axes and the king pin's axes q3, q2, q1 with the rows
 * of its frame M_k and the steer link's chassis end. */
void king_pin(qel_t* qel, const zvec& z) {
    static const char* const kRodText[3] = {
        I23_SUJ "kingPin.motion.rRod_a[1] / (0.4736032094485847 + " I23_SUJ "kingPin.motion.s)",
        I23_SUJ "kingPin.motion.rRod_a[2] / (0.4736032094485847 + " I23_SUJ "kingPin.motion.s)",
        I23_SUJ "kingPin.motion.rRod_a[3] / (0.4736032094485847 + " I23_SUJ "kingPin.motion.s)",
    };
    for (int k : {1, 3, 2}) {
        resolve(z, kRod, T_s, kp_axis, k);
        z[kRodDir + k - 1] = qel_divide_equation(qel, z[kRod + k - 1],
                                                 0.4736032094485847 + z[kRodS], kRodText[k - 1]);
    }
    const int e = kRodDir;
    z[kN2] = -0.0008000000000000022 * z[e + 1] + z[e + 2] * 0.00958;
    z[kN2 + 1] = -0.028500000000000015 * z[e + 2] + z[e] * 0.0008000000000000022;
    z[kN2 + 2] = -0.00958 * z[e] + z[e + 1] * 0.028500000000000015;
    z[24621] = z[kN2 + 2] * z[kN2 + 2] + (z[kN2] * z[kN2] + z[kN2 + 1] * z[kN2 + 1]);
    z[37687] = qel_sqrt_equation(qel, z[24621], "sqrt(" I23_SUJ "kingPin.motion.length2_n2_a)");
    z[24622] = z[37687];
    static const char* const kE2Text[3] = {
        I23_SUJ "kingPin.motion.n2_a[1] / " I23_SUJ "kingPin.motion.length_n2_a",
        I23_SUJ "kingPin.motion.n2_a[2] / " I23_SUJ "kingPin.motion.length_n2_a",
        I23_SUJ "kingPin.motion.n2_a[3] / " I23_SUJ "kingPin.motion.length_n2_a",
    };
    for (int k : {1, 3, 2}) {
        z[kE2 + k - 1] = qel_divide_equation(qel, z[kN2 + k - 1], z[24622], kE2Text[k - 1]);
    }

    /* e3 = e_rod x e2, each component followed by q3's */
    for (int k = 1; k <= 3; ++k) {
        cross(z, kE3, e, kE2, k);
        z[kQ3 + k - 1] = 0.9923919234990406 * z[e + k - 1] + 0.12021159293769307 * z[kE2 + k - 1] +
                         0.026597802489240117 * z[kE3 + k - 1];
    }
    /* Row 3 of M_k with the steer link's chassis end and d_s */
    for (int k = 1; k <= 3; ++k) {
        z[at(M_k, 3, k)] = column_times(z, T_s, k, kQ3);
        point(z, S, 25125, 11137, R0, k);
        z[d_s + k - 1] = z[S + k - 1] - z[L5 + k - 1];
    }
    resolve(z, kRa2, M_k, d_s, 3);
    for (int k = 0; k < 3; ++k) {
        z[kQ2 + k] = 0.10557360888287652 * z[e + k] - 0.9420225213915587 * z[kE2 + k] +
                     0.31850868480864936 * z[kE3 + k];
    }
    for (int k = 1; k <= 3; ++k) z[at(M_k, 2, k)] = column_times(z, T_s, k, kQ2);
    resolve(z, kRa2, M_k, d_s, 2);
    for (int k = 0; k < 3; ++k) {
        z[kQ1 + k] = -0.063344165329726 * z[e + k] + 0.3132774203712622 * z[kE2 + k] +
                     0.9475467136791766 * z[kE3 + k];
    }
    for (int k = 1; k <= 3; ++k) z[at(M_k, 1, k)] = column_times(z, T_s, k, kQ1);
    resolve(z, kRa2, M_k, d_s, 1);
}

/* King pin motion2: the upright turns about e_k in the king pin frame so
 * that the steer link keeps its length; the constant vectors are folded
 * into the coefficients. Ends with the angle's cosine, K[1,1], the sine
 * and K[1,2]. */
void king_pin_motion2(qel_t* qel, const zvec& z, piece2_records& rec) {
    const int r = kRa2;
    const double Ls = z[10149];
    z[24703] = 0.16 * (0.10557360888287652 * z[r] + 0.063344165329726 * z[r + 1]) +
               -0.24400000000000002 * (0.9923919234990406 * z[r + 1] - 0.10557360888287652 * z[r + 2]);
    z[24701] = -0.9923919234990406 * z[r + 2] +
               (z[r] * 0.063344165329726 + -0.10557360888287652 * z[r + 1]);
    z[24704] = (0.17423868410029963 * z[24701] + (0.021284000000000004 - Ls * Ls)) +
               ((z[r] * z[r] + z[r + 1] * z[r + 1]) + z[r + 2] * z[r + 2]);
    z[24702] = (0.08711934205014982 * z[24701] +
                (z[r] * -0.12200000000000001 + 0.08 * z[r + 2])) *
               -2.0;
    z[24705] = z[24703] * z[24703] + z[24702] * z[24702];
    z[24707] = -z[24704] * z[24704] + z[24705];
    z[24708] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, z[24707],
                                                                                      1e-12);
    z[37690] = qel_sqrt_equation(qel, z[24708], "sqrt(" I23_SUJ "kingPin.motion2.k1b)");
    z[24706] = z[37690];

    qel_array_t* e = rec.king_pin_axis.shape(3);
    rec.king_pin_axis.data[0] = 0.063344165329726;
    rec.king_pin_axis.data[1] = -0.10557360888287652;
    rec.king_pin_axis.data[2] = -0.9923919234990406;
    qel_array_t* ra = rec.king_pin_a.shape(3);
    z.load(rec.king_pin_a.data, r, 3);
    qel_array_t* rb = rec.king_pin_b.shape(3);
    rec.king_pin_b.data[0] = -0.12200000000000001;
    rec.king_pin_b.data[1] = 0.0;
    rec.king_pin_b.data[2] = 0.08;
    z[21912] =
        func_Zolmar5_vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2_selectBranch_exp79(
            qel, Ls, e, z[7388] + z[7387], ra, rb);

    const double A = z[24702], B = z[24703], C = z[24704], k2 = z[24706];
    z[24710] = (z[21912] == 1.0 ? -A : A) * k2 + C * -B;
    z[24709] = (z[21912] == 1.0 ? B : -B) * k2 + C * -A;
    z[24700] = qel_atan2_equation(qel, z[24710], z[24709],
                                  "atan2(" I23_SUJ "kingPin.motion2.ksin_angle, " I23_SUJ
                                  "kingPin.motion2.kcos_angle)");
    z[37688] = qel_cos_equation(qel, z[24700], "cos(" I23_SUJ "kingPin.motion2.angle)");
    z[24688] = 0.9959875167186804 * z[37688] + 0.004012483281319662;
    z[37689] = qel_sin_equation(qel, z[24700], "sin(" I23_SUJ "kingPin.motion2.angle)");
    z[24689] = -0.9923919234990406 * z[37689] + (0.00668747213553276 * z[37688] - 0.00668747213553276);
}

}  // namespace

void front_right_joints(qel_t* qel, const zvec& z, piece2_records& rec) {
    /* row 2 of T_l, then two entries of T_s */
    z[at(T_l, 2, 3)] = lower_rotation(z, 2, 3);
    z[at(T_l, 2, 1)] = lower_rotation(z, 2, 1);
    z[at(T_l, 2, 2)] = lower_rotation(z, 2, 2);
    product(z, T_s, T_l, R0, 2, 1);
    product(z, T_s, T_l, R0, 2, 2);

    /* chassis-rate lever terms of the lower arm's mount and joint */
    z[34893] = 0.0;
    cross(z, 34878, w, 11144, 1);
    cross(z, 34878, w, 11144, 3);
    cross(z, 34878, w, 11144, 2);
    z[34883] = 0.0;
    z[34882] = 0.0;
    cross(z, 34866, w, 15138, 3);
    cross(z, 34866, w, 15138, 2);
    z[34881] = 0.0;
    cross(z, 34866, w, 15138, 1);

    product(z, T_s, T_l, R0, 1, 2);

    /* the lower arm starts at rest relative to the chassis */
    z[21986] = 0.0;
    z[21929] = z[21986];
    z[24002] = z[21929] * z[e_l + 1];
    z[24109] = frame_rate(z, T_l, w, 24001, 2);
    z[34886] = 0.0;
    z[24003] = z[21929] * z[e_l + 2];
    resolve(z, 36828, T_l, w, 1);
    z[24001] = z[21929] * z[e_l];

    /* row 3 of T_l */
    z[at(T_l, 3, 1)] = lower_rotation(z, 3, 1);
    z[at(T_l, 3, 2)] = lower_rotation(z, 3, 2);
    z[at(T_l, 3, 3)] = lower_rotation(z, 3, 3);
    z[36830] = z[at(T_l, 3, 3)] * z[w + 2] + (z[at(T_l, 3, 1)] * z[w] + z[w + 1] * z[at(T_l, 3, 2)]);

    /* the point chains, x, y, z */
    point(z, U1, p0, 11109, R0, 1);
    point(z, U2, U1, 11116, R0, 1);
    point(z, U3, U2, 16864, R0, 1);
    point(z, L1, p0, 11144, R0, 1);
    point(z, L2, L1, 15138, R0, 1);
    product(z, T_s, T_l, R0, 3, 1);
    point(z, L3, L2, 15145, T_s, 1);
    point(z, L4, L3, 10868, T_s, 1);
    point(z, L5, L4, 15114, T_s, 1);
    z[d_u] = z[L5] - z[U3];

    point(z, L1, p0, 11144, R0, 2);
    point(z, L2, L1, 15138, R0, 2);
    product(z, T_s, T_l, R0, 3, 2);
    point(z, L3, L2, 15145, T_s, 2);
    point(z, L4, L3, 10868, T_s, 2);
    point(z, L5, L4, 15114, T_s, 2);
    point(z, U1, p0, 11109, R0, 2);
    point(z, U2, U1, 11116, R0, 2);
    point(z, U3, U2, 16864, R0, 2);
    z[d_u + 1] = z[L5 + 1] - z[U3 + 1];

    point(z, L1, p0, 11144, R0, 3);
    point(z, L2, L1, 15138, R0, 3);
    product(z, T_s, T_l, R0, 1, 3);
    product(z, T_s, T_l, R0, 2, 3);
    product(z, T_s, T_l, R0, 3, 3);
    point(z, L3, L2, 15145, T_s, 3);
    point(z, L4, L3, 10868, T_s, 3);
    point(z, L5, L4, 15114, T_s, 3);
    point(z, U1, p0, 11109, R0, 3);
    point(z, U2, U1, 11116, R0, 3);
    point(z, U3, U2, 16864, R0, 3);
    z[d_u + 2] = z[L5 + 2] - z[U3 + 2];

    /* 7 to 10: the upper inner joints' angle */
    upper_inner_angle(qel, z, rec);

    /* T_u with the first column of T_a */
    const closing_revolute& j = kFrontRightUpper;
    z[at(T_u, 1, 1)] = rotation_diagonal(z[j.u], z[j.c]);
    z[j.s] = qel_sin_equation(qel, z[j.angle], j.sin_text);
    rotation_rest_with_first_column(z, T_u, j.u, j.c, j.s, R0, T_a);

    /* the upper arm's points and the king pin axis, x, y, z */
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) child_column(z, T_a, T_u, R0, k);
        point(z, V1, U3, 16888, T_a, k);
        point(z, V2, V1, 10996, T_a, k);
        point(z, V3, V2, 16973, T_a, k);
        z[kp_axis + k - 1] = z[V3 + k - 1] - z[L5 + k - 1];
    }

    /* 13 to 21 */
    king_pin(qel, z);
    king_pin_motion2(qel, z, rec);
}

/* ---- Wheel carrier ---- */

namespace {

const int K = 24688, U = 25137, V = 24296;
constexpr double kC[8] = {0.9999862922474267,  0.005235963831419592, -0.005235764461960782,
                          0.9999482158335473,  -0.008726535498373886, -4.569182424308481e-05,
                          0.008726415877184453, 0.9999619230641713};

/* Entry [i, b+1] of V = C U with the simulation's groupings. */
inline void carrier_entry(const zvec& z, int i, int b) {
    if (i == 1) {
        z[V + b] = kC[0] * z[U + b] + kC[1] * z[U + 3 + b];
    } else if (i == 2) {
        z[V + 3 + b] = (kC[2] * z[U + b] + kC[3] * z[U + 3 + b]) + kC[4] * z[U + 6 + b];
    } else {
        z[V + 6 + b] = (kC[5] * z[U + b] + kC[6] * z[U + 3 + b]) + kC[7] * z[U + 6 + b];
    }
}

}  // namespace

void front_right_carrier(const zvec& z) {
    const d67::contact_frame_wheel& c = d67::kWheel2ContactFrame;
    const double cs = z[37688], sn = z[37689];

    /* King pin rotation K and the upright U = K M_k, first column */
    z[at(K, 1, 3)] = 0.10557360888287652 * sn + (0.06286223807400802 * cs - 0.06286223807400802);
    product(z, U, K, M_k, 1, 1);
    z[at(K, 2, 1)] = 0.9923919234990406 * sn + (0.00668747213553276 * cs - 0.00668747213553276);
    z[at(K, 2, 2)] = 0.9888542131074454 * cs + 0.011145786892554584;
    z[at(K, 2, 3)] = 0.063344165329726 * sn + (0.10477039679001322 + (-0.10477039679001322) * cs);
    product(z, U, K, M_k, 2, 1);
    carrier_entry(z, 1, 0);
    z[at(K, 3, 1)] = -0.10557360888287652 * sn + (0.06286223807400802 * cs - 0.06286223807400802);
    z[at(K, 3, 2)] = -0.063344165329726 * sn + (0.10477039679001322 + (-0.10477039679001322) * cs);
    z[at(K, 3, 3)] = 0.015158270173874389 * cs + 0.9848417298261256;
    product(z, U, K, M_k, 3, 1);
    carrier_entry(z, 2, 0);
    carrier_entry(z, 3, 0);
    d67::bearing_column(z, c, 0);
    d67::hub_axis_entry(z, c, 0, 0);

    /* Second column */
    product(z, U, K, M_k, 1, 2);
    product(z, U, K, M_k, 2, 2);
    carrier_entry(z, 1, 1);
    product(z, U, K, M_k, 3, 2);
    carrier_entry(z, 2, 1);
    carrier_entry(z, 3, 1);
    d67::bearing_column(z, c, 1);
    d67::hub_axis_entry(z, c, 0, 1);

    /* The carrier chain to the hub frame's origin, x and y */
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 6; ++k) d67::chain_component(z, c, k, i);
        d67::hub_axis_entry(z, c, 1, i);
        d67::hub_axis_entry(z, c, 2, i);
        d67::hub_centre_component(z, c, i);
    }

    /* Third column and z */
    product(z, U, K, M_k, 1, 3);
    product(z, U, K, M_k, 2, 3);
    product(z, U, K, M_k, 3, 3);
    for (int k = 0; k < 3; ++k) d67::chain_component(z, c, k, 2);
    for (int i = 1; i <= 3; ++i) carrier_entry(z, i, 2);
    for (int k = 3; k < 6; ++k) d67::chain_component(z, c, k, 2);
    d67::bearing_column(z, c, 2);
    for (int j = 0; j < 3; ++j) d67::hub_axis_entry(z, c, j, 2);
    d67::hub_centre_component(z, c, 2);
}

}  // namespace init23
}  // namespace zolmar5
