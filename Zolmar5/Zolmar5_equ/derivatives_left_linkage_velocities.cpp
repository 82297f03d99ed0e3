/* Velocity kinematics of the left linkages: the rear-left linkage (first
 * stage of derivative piece 4) and the front-left linkage (piece 5). Each
 * closes the loop of lower arm, upper arm, upright and chassis with its king
 * pin (a rod joint), the king pin's revolute (its angle closed by the steer
 * link's length) and the steer link (a rod joint).
 *
 * The rear-left rows keep the grouping of the rear linkages; the front-left
 * rows the grouping of the front linkages (chains summed as (x3 T31 + T21
 * x2) + (v + x1 T11), coefficient rates as the front linkages form them). */
#include "derivatives_linkage_velocity_forms.h"
#include "derivatives_linkage_velocity_stages.h"

namespace zolmar5 {
namespace d35 {

namespace {

enum { E = 22238, wB = 22743 };

#define PERCEPTS "driverCommands.perceptsOut."
#define BODY_W "vehicle.chassis.body.massProperties.body.w_a"

/* The first velocity form of a rod joint, component k: ((row k of T) .
 * n1rate - cross(w_a, rRod_a)_k) / (L + s), with the row elements T1..T3,
 * the rate N, w_a W and rRod_a R named in the text; A, B the cross
 * product's indices. */
#define ROD_RATE_TEXT(T1, T2, T3, N, W, R, A, B, DEN)                                         \
    "(" T1 " * " N "[1] + " T2 " * " N "[2] + " T3 " * " N "[3] - (" W "[" A "] * " R "[" B \
    "] - " W "[" B "] * " R "[" A "])) / " DEN
#define ROD_RATE_TEXTS(ROW, N, W, R, DEN)                                                       \
    {                                                                                           \
        ROD_RATE_TEXT(ROW(1, 1), ROW(1, 2), ROW(1, 3), N, W, R, "2", "3", DEN),                 \
            ROD_RATE_TEXT(ROW(2, 1), ROW(2, 2), ROW(2, 3), N, W, R, "3", "1", DEN),             \
            ROD_RATE_TEXT(ROW(3, 1), ROW(3, 2), ROW(3, 3), N, W, R, "1", "2", DEN)              \
    }
#define E0(I, J) E0_##I(J)
#define E0_1(J) PERCEPTS "e0_x[" #J "]"
#define E0_2(J) PERCEPTS "e0_y[" #J "]"
#define E0_3(J) PERCEPTS "e0_z[" #J "]"
#define RT(PREFIX, I, J) PREFIX "stabilizerFrame.R.T[" #I "," #J "]"
#define RL_RT(I, J) RT("vehicle.chassis.rearSuspension.leftLinkage.", I, J)
#define FL_RT(I, J) RT("vehicle.chassis.frontSuspension.leftLinkage.", I, J)
#define RATE_TEXT(J)                                                                          \
    "(" J "_der_ksin_angle * " J "kcos_angle - " J "ksin_angle * " J "_der_kcos_angle) / (" J \
    "ksin_angle * " J "ksin_angle + " J "kcos_angle * " J "kcos_angle)"
#define E2_RATE_TEXT(M, K)                                                                     \
    "(" M "_der_n2_a[" K "] * " M "length_n2_a - " M "n2_a[" K "] * " M "_der_length_n2_a) / " \
    M "length_n2_a ^ 2"

/* Texts of one left linkage. */
struct linkage_texts {
    const char* kingpin_rate[3];   /* der_rRod_a_L of the king pin, components 1..3 */
    const char* kingpin_w1;        /* its first relative rate */
    const char* revolute_root;     /* rate of the king pin revolute's root */
    const char* revolute_rate;     /* the revolute's angle rate */
    const char* steer_rate[3];     /* der_rRod_a_L of the steer link */
    const char* steer_w1;
    const char* steer_unit_rate[3]; /* rate of the steer link's unit vector */
    const char* steer_length_rate;
    const char* steer_e2_rate[3];
};

#define LINKAGE_TEXTS(P, LEN, TEMP_ROOT, TEMP_LEN, ROW_T, KINGPIN_W1, STEER_W1)                  \
    {                                                                                            \
        ROD_RATE_TEXTS(ROW_T, P "steerAndUpperJoints.kingPin._der_n1_axial_vector",              \
                       P "lowerArm.crossRod.body.w_a", P "steerAndUpperJoints.kingPin.motion.rRod_a", \
                       "(" P "steerAndUpperJoints.kingPin.motion.rod_length + " P                \
                       "steerAndUpperJoints.kingPin.motion.s)"),                                 \
            KINGPIN_W1,                                                                          \
            P "steerAndUpperJoints.kingPin.motion2._der_k1b / (2 * " TEMP_ROOT ")",             \
            RATE_TEXT(P "steerAndUpperJoints.kingPin.motion2."),                                 \
            ROD_RATE_TEXTS(E0, P "steerAndUpperJoints.steerLink._der_n1_axial_vector", BODY_W,   \
                           P "steerAndUpperJoints.steerLink.motion.rRod_a",                      \
                           "(" LEN " + " P "steerAndUpperJoints.steerLink.motion.s)"),           \
            STEER_W1,                                                                            \
            {P "steerAndUpperJoints.steerLink.motion._der_rRod_a[1] / (" LEN " + " P             \
               "steerAndUpperJoints.steerLink.motion.s)",                                        \
             P "steerAndUpperJoints.steerLink.motion._der_rRod_a[2] / (" LEN " + " P             \
               "steerAndUpperJoints.steerLink.motion.s)",                                        \
             P "steerAndUpperJoints.steerLink.motion._der_rRod_a[3] / (" LEN " + " P             \
               "steerAndUpperJoints.steerLink.motion.s)"},                                       \
            P "steerAndUpperJoints.steerLink.motion._der_length2_n2_a / (2 * " TEMP_LEN ")",     \
        {                                                                                        \
            E2_RATE_TEXT(P "steerAndUpperJoints.steerLink.motion.", "1"),                        \
                E2_RATE_TEXT(P "steerAndUpperJoints.steerLink.motion.", "2"),                    \
                E2_RATE_TEXT(P "steerAndUpperJoints.steerLink.motion.", "3")                     \
        }                                                                                        \
    }

#define RLP "vehicle.chassis.rearSuspension.leftLinkage."
#define FLP "vehicle.chassis.frontSuspension.leftLinkage."
#define RL_KP RLP "steerAndUpperJoints.kingPin.motion."
#define RL_SL RLP "steerAndUpperJoints.steerLink.motion."
#define FL_KP FLP "steerAndUpperJoints.kingPin.motion."
#define FL_SL FLP "steerAndUpperJoints.steerLink.motion."

constexpr linkage_texts kRearLeftTexts = LINKAGE_TEXTS(
    RLP, "0.3340134727821619", "temp_00123702", "temp_00123703", RL_RT,
    "(" RL_KP "e3_a[2] * (- -0.016600000000000004 * " RL_KP "der_rRod_a_L[3]) + " RL_KP
    "e3_a[3] * (-0.016600000000000004 * " RL_KP "der_rRod_a_L[2])) / " RL_KP "length_n2_a",
    "(" RL_SL "e3_a[1] * (-0.026 * " RL_SL "der_rRod_a_L[3] - 0.333 * " RL_SL
    "der_rRod_a_L[2]) + " RL_SL "e3_a[2] * (0.333 * " RL_SL "der_rRod_a_L[1]) + " RL_SL
    "e3_a[3] * (- -0.026 * " RL_SL "der_rRod_a_L[1])) / " RL_SL "length_n2_a");

constexpr linkage_texts kFrontLeftTexts = LINKAGE_TEXTS(
    FLP, "0.31136794953880526", "temp_00123659", "temp_00123660", FL_RT,
    "(" FL_KP "e3_a[1] * (0.00958 * " FL_KP "der_rRod_a_L[3] - -8.000000000000022E-4 * " FL_KP
    "der_rRod_a_L[2]) + " FL_KP "e3_a[2] * (-8.000000000000022E-4 * " FL_KP
    "der_rRod_a_L[1] - -0.028500000000000015 * " FL_KP "der_rRod_a_L[3]) + " FL_KP
    "e3_a[3] * (-0.028500000000000015 * " FL_KP "der_rRod_a_L[2] - 0.00958 * " FL_KP
    "der_rRod_a_L[1])) / " FL_KP "length_n2_a",
    "(" FL_SL "e3_a[1] * (-0.05499999999999999 * " FL_SL "der_rRod_a_L[3]) + " FL_SL
    "e3_a[2] * (- 0.30499999999999994 * " FL_SL "der_rRod_a_L[3]) + " FL_SL
    "e3_a[3] * (0.30499999999999994 * " FL_SL "der_rRod_a_L[2] - -0.05499999999999999 * " FL_SL
    "der_rRod_a_L[1])) / " FL_SL "length_n2_a");

/* ((row k of T) . n - cross(w, r)_k) / L, the rear form. */
double rod_rate_rear(qel_t* qel, const zvec& z, int T, int n, int w, int r, int k, double L,
                     const char* text) {
    return qel_divide_equation(qel, row_dot(z, T, k, n) - cross_c(z, w, r, k), L, text);
}

}  // namespace

/* ======================= Rear-left linkage (piece 4) ======================= */

void rear_left_linkage(qel_t* qel) {
    zvec z(qel);
    const linkage_texts& tx = kRearLeftTexts;
    enum {
        UL = 26444, SL = 27244, wL = 26193, KL = 26809, wKL = 26818, TU = 27232, wU = 26312
    };
    /* Velocity of the king pin's lower point (piece 3). */
    const int lower_point[3] = {33428, 33482, 33502};

    /* King pin rod rate: its upper point (piece 3 started the chain over
     * the upper arm) minus its lower point. */
    z[32521] = z[33630] - z[33428];
    {
        const int start[2] = {33563, 33564};
        const int v[2][4] = {{33595, 33682, 33684, 33683}, {33599, 33688, 33690, 33689}};
        for (int i = 0; i < 2; ++i) {
            const int c = i + 1;
            z[v[i][0]] = link_rear(z, start[i], UL, c, 35389);
            z[v[i][1]] = link_rear(z, v[i][0], UL, c, 35443);
            z[v[i][2]] = link_rear(z, v[i][1], UL, c, 35446);
            z[v[i][3]] = link_rear_back(z, v[i][2], UL, c, 35449);
            z[32521 + c] = z[v[i][3]] - z[lower_point[c]];
        }
    }

    /* King pin: first velocity form and its relative angular velocity. */
    {
        const double L = z[11627] + z[10154];
        z[26714] = rod_rate_rear(qel, z, SL, 32521, wL, 26690, 2, L, tx.kingpin_rate[2]);
        z[26713] = rod_rate_rear(qel, z, SL, 32521, wL, 26690, 1, L, tx.kingpin_rate[1]);
        z[26715] = qel_divide_equation(
            qel,
            z[26710] * (0.016600000000000004 * z[26714]) +
                z[26711] * (-0.016600000000000004 * z[26713]),
            z[26706], tx.kingpin_w1);
        z[26712] = rod_rate_rear(qel, z, SL, 32521, wL, 26690, 0, L, tx.kingpin_rate[0]);
        z[26716] = -dot(z, 26709, 26712);
        z[26717] = z[26707] * z[26713] + z[26708] * z[26714];
        for (int c = 0; c < 3; ++c) {
            z[26727 + c] = (z[26715] * z[15781 + c] + z[26716] * z[18724 + c]) + z[26717] * z[19637 + c];
            z[wKL + c] = dot(z, 26718 + 3 * c, wL) + z[26727 + c];
        }
    }

    /* Steer link's inner end on the chassis, relative to the king pin's
     * lower point. */
    {
        const int start[3] = {33434, 33487, 33507};
        const int v1[3] = {33432, 33485, 33505};
        const int inner[3] = {33430, 33483, 33503};
        for (int c = 0; c < 3; ++c) {
            if (c == 0) cross(z, 35284, wB, 11801);
            z[v1[c]] = link_rear(z, start[c], E, c, 35284);
            if (c == 0) {
                /* cross(wB, (-2.55, 0.33, -0.026)) */
                z[35281] = -0.026 * z[wB + 1] - 0.33 * z[wB + 2];
                z[35282] = 0.026 * z[wB] - 2.55 * z[wB + 2];
                z[35283] = 0.33 * z[wB] + 2.55 * z[wB + 1];
            }
            z[inner[c]] = link_rear(z, v1[c], E, c, 35281);
            z[35440 + c] = z[inner[c]] - z[lower_point[c]];
        }
    }

    /* King pin revolute: rate of the inner end in the king pin's rod frame,
     * the coefficient rates, the angle rate and the upright's angular
     * velocity. */
    {
        z.copy(35437, 36263, 3);
        resolved_rate r = {33615, KL, 35437, 35440, wKL, 37239, 0, 0};
        z[37241] = row_dot(z, KL, 2, 35437);
        z[37240] = row_dot(z, KL, 1, 35437);
        z[33615] = resolved_rate_c(z, r, 35440, 0);
        z[37239] = row_dot(z, KL, 0, 35437);
        z[33616] = resolved_rate_c(z, r, 35440, 1);
        z[33617] = resolved_rate_c(z, r, 35440, 2);
        enum { n = 11659, lever = 10105, nr = 13803, pk = 26766, A = 26785, B = 26786, C = 26787,
               K = 26790, Q = 26789, d = 33615 };
        z[33619] = dot(z, n, d);
        z[33622] = 2.0 * dot(z, pk, d) - (2.0 * z[nr]) * z[33619];
        z[33621] = 2.0 * ((z[lever] * (z[n + 1] * z[d + 2] - z[n + 2] * z[d + 1]) +
                           z[lever + 1] * (z[n + 2] * z[d] - z[n] * z[d + 2])) +
                          z[lever + 2] * (z[n] * z[d + 1] - z[n + 1] * z[d]));
        z[33620] = -2.0 * (dot(z, lever, d) - z[33619] * z[nr]);
        z[33623] = (2.0 * z[33621]) * z[B] + (2.0 * z[33620]) * z[A];
        z[33625] = z[33623] - (2.0 * z[33622]) * z[C];
        z[33626] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
            qel, z[K], 1e-12, z[33625], 0.0);
        z[33624] = qel_divide_equation(qel, z[33626], z[37721] + z[37721], tx.revolute_root);
        const double sigma = branch_sign(z[21916]);
        z[33628] = -(z[33621] * z[C] + z[B] * z[33622]) - sigma * (z[33620] * z[Q] + z[A] * z[33624]);
        z[33627] = -(z[33620] * z[C] + z[A] * z[33622]) + sigma * (z[33621] * z[Q] + z[B] * z[33624]);
        z[33618] = qel_divide_equation(qel, z[33628] * z[26792] - z[26793] * z[33627],
                                       z[26793] * z[26793] + z[26792] * z[26792], tx.revolute_rate);
        z[32527] = z[33618];
        const int order[3] = {1, 2, 0};
        for (int c : order) {
            z[26780 + c] = z[32527] * z[n + c];
            z[wU + c] = dot(z, 26771 + 3 * c, wKL) + z[26780 + c];
        }
    }
    cross_with_zeros(z, 35431, 35434, wU, 13794);

    /* Steer link's outer end on the upright and its rod rate. */
    {
        cross(z, 35278, wU, 11716);
        const int term[3] = {33429, 33436, 33435};
        const int outer[3] = {33431, 33484, 33504};
        const int inner[3] = {33430, 33483, 33503};
        for (int c = 0; c < 3; ++c) {
            z[term[c]] = col_dot(z, TU, c, 35278);
            z[outer[c]] = z[term[c]] + z[lower_point[c]];
            z[32531 + c] = z[outer[c]] - z[inner[c]];
        }
    }

    /* Steer link (rod joint on the chassis; first universal axis (0, -0.026,
     * 0.333), rod length 0.3340134727821619 + s). */
    {
        enum { n1 = 27060, rate = 32531, rRod = 26943, e3a = 26964, e2a = 26961, len = 26960,
               d_rod = 26940, n2a = 26956 };
        const double L = 0.3340134727821619 + z[10156];
        for (int k = 0; k < 3; ++k) {
            z[26967 + k] = rod_rate_rear(qel, z, E, rate, wB, rRod, k, L, tx.steer_rate[k]);
        }
        const int g = 26967;
        z[26971] = -dot(z, e3a, g);
        z[26970] = qel_divide_equation(
            qel,
            (z[e3a] * (-0.026 * z[g + 2] - 0.333 * z[g + 1]) + z[e3a + 1] * (0.333 * z[g])) +
                z[e3a + 2] * (0.026 * z[g]),
            z[len], tx.steer_w1);
        z[26972] = dot(z, e2a, g);
        /* Relative angular velocity in the rod body's axes (-e2_a, y, z), the
         * triad turned by a fixed angle about e2_a. */
        z[26979] = -z[26971];
        z[26980] = 0.9969657727464698 * z[26970] - 0.0778411714456703 * z[26972];
        z[26981] = 0.0778411714456703 * z[26970] + 0.9969657727464698 * z[26972];
        z[27000] = z[26979] - dot(z, e2a, wB);
        z[27001] = dot(z, 26973, wB) + z[26980];
        z[27002] = dot(z, 26976, wB) + z[26981];
        /* Rod body's orientation, column by column. */
        for (int j = 0; j < 3; ++j) {
            z[27030 + j] = (z[26976] * z[E + j] + z[26977] * z[E + 3 + j]) + z[26978] * z[E + 6 + j];
            z[27024 + j] =
                ((-z[e2a]) * z[E + j] + (-z[e2a + 1]) * z[E + 3 + j]) + (-z[e2a + 2]) * z[E + 6 + j];
            z[27027 + j] = (z[26973] * z[E + j] + z[26974] * z[E + 3 + j]) + z[26975] * z[E + 6 + j];
        }
        cross_with_zeros(z, 35476, 35479, 27000, 13861);
        for (int k = 0; k < 3; ++k) z[35290 + k] = -z[e2a + k];
        z[37134] = dot(z, 35290, wB);
        z[37135] = dot(z, 26973, wB);
        z[37136] = dot(z, 26976, wB);
        for (int k = 0; k < 3; ++k) z[37128 + k] = row_dot(z, E, k, n1);
        for (int k = 0; k < 3; ++k) z[33443 + k] = row_dot(z, E, k, rate) + cross_c(z, 37128, wB, k);
        for (int k = 0; k < 3; ++k) {
            z[33440 + k] = qel_divide_equation(qel, z[33443 + k], L, tx.steer_unit_rate[k]);
        }
        z[33446] = -0.333 * z[33441] - 0.026 * z[33442];
        z[33447] = 0.333 * z[33440];
        z[33448] = 0.026 * z[33440];
        z[33449] = 2.0 * dot(z, n2a, 33446);
        z[33450] = qel_divide_equation(qel, z[33449], z[37722] + z[37722], tx.steer_length_rate);
        for (int k = 0; k < 3; ++k) {
            z[33451 + k] = qel_divide_equation(qel, z[33446 + k] * z[len] - z[n2a + k] * z[33450],
                                               z[len] * z[len], tx.steer_e2_rate[k]);
        }
        for (int k = 0; k < 3; ++k) {
            z[33454 + k] = cross_c(z, 33440, e2a, k) + cross_c(z, d_rod, 33451, k);
        }
        for (int k = 0; k < 3; ++k) z[37131 + k] = row_dot(z, E, k, rate);
        zeros(z, {35311, 35312, 35313});
    }
    guarded_determinant_rear(z, {26940, 26941, 26942, 1.0, E, 36267, TU, 13804, 10105, 26932, 26933});
    cross_with_zeros(z, 35344, 35353, wU, 13656);
}

/* ======================= Front-left linkage (piece 5) ======================= */

namespace {

/* Front form of a cross product component: (a x b)1 = -a3 b2 + a2 b3 and
 * cyclically; equal to cross_c, kept for the shape the front rows
 * document. */
double row_front(const zvec& z, int T, int k, int y) {
    /* y3 T[k][3] + (T[k][1] y1 + y2 T[k][2]) */
    const int r = T + 3 * k;
    return z[y + 2] * z[r + 2] + (z[r] * z[y] + z[y + 1] * z[r + 1]);
}

/* w_b[k] = (w_a3 T[k][3] + h_k) + (T[k][1] w_a1 + w_a2 T[k][2]). */
double angular_front(const zvec& z, int T, int k, int w, int h) {
    const int r = T + 3 * k;
    return (z[w + 2] * z[r + 2] + z[h]) + (z[r] * z[w] + z[w + 1] * z[r + 1]);
}

}  // namespace

void front_left_linkage(qel_t* qel) {
    zvec z(qel);
    const linkage_texts& tx = kFrontLeftTexts;
    enum { TL = 23957, wLA = 22910, TK = 23528, wK = 23537, TN = 23945, wN = 23029, TU = 23161,
           wUA = 23304 };

    /* King pin (rod joint on the lower arm; fixed offset (-0.0285, 0.00958,
     * -0.0008)). */
    {
        enum { rate = 32419, rRod = 23407, d = 23431, e3a = 23428, e2a = 23425, len = 23424 };
        const double L = z[10613] + z[10140];
        for (int k = 2; k >= 0; --k) {
            const int i = (k + 1) % 3, j = (k + 2) % 3;
            const double cross_term = z[rRod + j] * z[wLA + i] - z[rRod + i] * z[wLA + j];
            z[d + k] = qel_divide_equation(qel, row_front(z, TL, k, rate) - cross_term, L,
                                           tx.kingpin_rate[k]);
        }
        const double t1 = z[e3a] * (0.00958 * z[d + 2] - -8.000000000000022E-4 * z[d + 1]);
        const double t2 =
            z[e3a + 1] * (-8.000000000000022E-4 * z[d] - -0.028500000000000015 * z[d + 2]);
        const double t3 = z[e3a + 2] * (-0.028500000000000015 * z[d + 1] - 0.00958 * z[d]);
        z[23434] = qel_divide_equation(qel, t3 + (t1 + t2), z[len], tx.kingpin_w1);
        z[23435] = (-z[e3a + 2]) * z[d + 2] + (z[d] * (-z[e3a]) + (-z[e3a + 1]) * z[d + 1]);
        z[23436] = z[d + 2] * z[e2a + 2] + (z[e2a] * z[d] + z[d + 1] * z[e2a + 1]);
        for (int k = 0; k < 3; ++k) {
            z[23446 + k] = z[23436] * z[19370 + k] + (z[23434] * z[15009 + k] + z[18297 + k] * z[23435]);
            z[wK + k] = angular_front(z, 23437, k, wLA, 23446 + k);
        }
    }

    /* Steer link's inner end over the steering rack: the rack slides along
     * the chassis y axis by s_r (its rate a state derivative); the offset
     * (0, -0.79, 0) is walked backwards. */
    {
        const int start[3] = {33217, 33232, 33246};
        const int v1[3] = {33215, 33230, 33244}, v2[3] = {33216, 33231, 33245};
        const int v3[3] = {33213, 33228, 33242}, v4[3] = {33256, 33258, 33260};
        for (int c = 0; c < 3; ++c) {
            if (c == 0) cross(z, 35104, wB, 11231);
            z[v1[c]] = link_front(z, start[c], E, c, 35104);
            if (c == 0) {
                z[35101] = z[36193];
                z[35102] = -z[wB + 2] * z[35101];
                z[35103] = z[wB] * z[35101];
            }
            z[v2[c]] = (z[35103] * z[E + 6 + c] + z[E + 3 + c] * z[21931]) +
                       (z[v1[c]] + z[35102] * z[E + c]);
            if (c == 0) cross(z, 35107, wB, 11238);
            z[v3[c]] = link_front(z, v2[c], E, c, 35107);
            if (c == 0) {
                z[35152] = 0.79 * z[wB + 2];
                z[35153] = 0.0;
                z[35154] = -0.79 * z[wB];
            }
            z[v4[c]] = link_front_back(z, v3[c], E, c, 35152);
            if (c == 0) cross(z, 35140, wB, 10787);
            z[32789 + c] = link_front(z, v4[c], E, c, 35140);
            z[34818 + c] = z[32789 + c] - z[32704 + c];
        }
    }

    /* King pin revolute (axis a, lever r_b in the upright, closed by the
     * steer link's length). */
    {
        enum { a = 10645, ra = 23485, rb = 10096, arb = 12995, Kc = 23504, Ks = 23505, K0 = 23506,
               Dk = 23509, Rk = 23508, d = 32772 };
        z.copy(34815, 36079, 3);
        z[36773] = row_front(z, TK, 2, 34815);
        z[36772] = row_front(z, TK, 1, 34815);
        z[d] = (z[36772] * z[wK + 2] - z[36773] * z[wK + 1]) + row_front(z, TK, 0, 34818);
        z[36771] = row_front(z, TK, 0, 34815);
        z[d + 1] = (z[36773] * z[wK] - z[36771] * z[wK + 2]) + row_front(z, TK, 1, 34818);
        z[d + 2] = (z[36771] * z[wK + 1] - z[36772] * z[wK]) + row_front(z, TK, 2, 34818);

        z[32776] = z[d + 2] * z[a + 2] + (z[a] * z[d] + z[d + 1] * z[a + 1]);
        z[32779] = ((-2.0 * z[arb]) * z[32776] + (z[d + 2] + z[d + 2]) * z[ra + 2]) +
                   ((z[d] + z[d]) * z[ra] + (z[d + 1] + z[d + 1]) * z[ra + 1]);
        z[32778] = ((z[d + 1] * z[a] - z[d] * z[a + 1]) * (z[rb + 2] + z[rb + 2])) +
                   ((z[rb] + z[rb]) * (z[d + 2] * z[a + 1] - z[d + 1] * z[a + 2]) +
                    (z[d] * z[a + 2] - z[d + 2] * z[a]) * (z[rb + 1] + z[rb + 1]));
        z[32777] = ((z[d + 2] * z[rb + 2] + (z[rb] * z[d] + z[d + 1] * z[rb + 1])) -
                    z[32776] * z[arb]) *
                   (-2.0);
        z[32780] = (z[32778] + z[32778]) * z[Ks] + (z[32777] + z[32777]) * z[Kc];
        z[32782] = (-z[32779]) * z[K0] + (z[32780] + (-z[K0]) * z[32779]);
        z[32783] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
            qel, z[Dk], 1e-12, z[32782], 0.0);
        z[32781] = qel_divide_equation(qel, z[32783], z[37679] + z[37679], tx.revolute_root);
        const bool b = z[21910] == 1.0;
        z[32785] = ((b ? -z[32777] : z[32777]) * z[Rk] + z[32781] * (b ? -z[Kc] : z[Kc])) +
                   (z[32779] * (-z[Ks]) + (-z[32778]) * z[K0]);
        z[32784] = ((b ? z[32778] : -z[32778]) * z[Rk] + z[32781] * (b ? z[Ks] : -z[Ks])) +
                   ((-z[Kc]) * z[32779] + (-z[32777]) * z[K0]);
        z[32775] = qel_divide_equation(qel, z[23511] * z[32785] - z[32784] * z[23512],
                                       z[23512] * z[23512] + z[23511] * z[23511], tx.revolute_rate);
        z[32425] = z[32775];
        for (int k = 0; k < 3; ++k) {
            z[23499 + k] = z[32425] * z[a + k];
            z[wN + k] = angular_front(z, 23490, k, wK, 23499 + k);
        }
    }

    /* Spring and damper force on the lower arm's stabilizer frame and its
     * moment about the frame's origin. */
    for (int c = 0; c < 3; ++c) z[36108 + c] = z[26008] * z[23849 + c];
    for (int c = 0; c < 3; ++c) z[36099 + c] = z[26003] * z[23798 + c];
    for (int c = 0; c < 3; ++c) {
        z[23896 + c] = -row_front(z, TL, c, 36108);
        z[23842 + c] = -row_front(z, TL, c, 36099);
        z[23899 + c] = z[23842 + c] + z[23896 + c];
    }
    cross(z, 23902, 13072, 23899);

    cross_with_zeros(z, 34809, 34812, wN, 12986);

    /* Steer link's outer end on the upright and its rod rate. */
    cross(z, 34821, wN, 10702);
    for (int c = 0; c < 3; ++c) {
        z[32786 + c] = col_dot(z, TN, c, 34821);
        z[32792 + c] = z[32786 + c] + z[32704 + c];
        z[32429 + c] = z[32792 + c] - z[32789 + c];
    }

    /* Steer link (rod joint on the chassis; fixed offset (0.305, -0.055,
     * 0), rod length 0.31136794953880526 + s). */
    {
        enum { rate = 32429, rRod = 23662, d = 23686, e3a = 23683, e2a = 23680, len = 23679,
               Tsr = 23692, Ts = 23743, n1 = 23779, u = 23659, n2a = 23675 };
        const double L = z[10142] + 0.31136794953880526;
        for (int k = 2; k >= 0; --k) {
            const int i = (k + 1) % 3, j = (k + 2) % 3;
            const double cross_term = z[rRod + j] * z[wB + i] - z[rRod + i] * z[wB + j];
            z[d + k] = qel_divide_equation(qel, row_front(z, E, k, rate) - cross_term, L,
                                           tx.steer_rate[k]);
        }
        const double t1 = z[e3a] * (-0.05499999999999999 * z[d + 2]);
        const double t2 = z[e3a + 1] * (-0.30499999999999994 * z[d + 2]);
        const double t3 =
            z[e3a + 2] * (0.30499999999999994 * z[d + 1] - -0.05499999999999999 * z[d]);
        z[23689] = qel_divide_equation(qel, t3 + (t1 + t2), z[len], tx.steer_w1);
        z[23690] = (-z[e3a + 2]) * z[d + 2] + (z[d] * (-z[e3a]) + (-z[e3a + 1]) * z[d + 1]);
        z[23691] = z[d + 2] * z[e2a + 2] + (z[e2a] * z[d] + z[d + 1] * z[e2a + 1]);
        /* Relative angular velocity through the fixed rotation T2 (its
         * zero element takes no term), then the rod body's. */
        const double T2[3][3] = {{0.1766398888564651, -0.01709863150644064, 0.9841270174450971},
                                 {0.97954847456767, -0.09481968380844354, -0.17746552773600113},
                                 {0.09634903028534461, 0.9953476098143169, 0.0}};
        for (int k = 0; k < 3; ++k) {
            if (k < 2) {
                z[23701 + k] = z[23691] * T2[k][2] + (z[23689] * T2[k][0] + T2[k][1] * z[23690]);
            } else {
                z[23701 + k] = z[23689] * T2[k][0] + T2[k][1] * z[23690];
            }
            z[23719 + k] = angular_front(z, Tsr, k, wB, 23701 + k);
        }
        /* Rod body's orientation T_sr T_c. */
        const auto orientation = [&](int i, int j) {
            z[Ts + 3 * i + j] = z[E + 6 + j] * z[Tsr + 3 * i + 2] +
                                (z[Tsr + 3 * i] * z[E + j] + z[E + 3 + j] * z[Tsr + 3 * i + 1]);
        };
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 3; ++j) orientation(i, j);
        }
        orientation(2, 2);
        orientation(2, 1);
        cross_with_zeros(z, 34860, 34863, 23719, 13053);
        orientation(2, 0);
        z[36793] = row_front(z, Tsr, 1, wB);
        z[36792] = row_front(z, Tsr, 0, wB);
        z[36794] = row_front(z, Tsr, 2, wB);
        /* Rates of the rod vector, the unit vector and e2_a, e3_a. */
        const auto der_rRod = [&](int k) {
            const int q = 36786, i = (k + 1) % 3, j = (k + 2) % 3;
            return (z[q + i] * z[wB + j] - z[q + j] * z[wB + i]) +
                   ((z[E + 3 * k] * z[rate] + z[rate + 1] * z[E + 3 * k + 1]) +
                    z[rate + 2] * z[E + 3 * k + 2]);
        };
        const auto unit_rate = [&](int k) {
            z[32836 + k] = qel_divide_equation(qel, z[32839 + k], L, tx.steer_unit_rate[k]);
        };
        z[36787] = row_front(z, E, 1, n1);
        z[36786] = row_front(z, E, 0, n1);
        z[32841] = der_rRod(2);
        unit_rate(2);
        z[32842] = -0.05499999999999999 * z[32838];
        z[32843] = -0.30499999999999994 * z[32838];
        z[36788] = row_front(z, E, 2, n1);
        z[32840] = der_rRod(1);
        unit_rate(1);
        z[32839] = der_rRod(0);
        unit_rate(0);
        z[32844] = 0.05499999999999999 * z[32836] + z[32837] * 0.30499999999999994;
        z[32845] = (z[n2a + 2] * z[32844] + (z[32843] * z[n2a + 1] + z[32844] * z[n2a + 2])) +
                   ((z[32842] * z[n2a] + z[32842] * z[n2a]) + z[32843] * z[n2a + 1]);
        z[32846] = qel_divide_equation(qel, z[32845], z[37680] + z[37680], tx.steer_length_rate);
        for (int k = 0; k < 3; ++k) {
            z[32847 + k] = qel_divide_equation(qel, z[len] * z[32842 + k] - z[32846] * z[n2a + k],
                                               z[len] * z[len], tx.steer_e2_rate[k]);
        }
        enum { x = 32836, de2 = 32847 };
        z[32850] = ((-z[x + 2]) * z[e2a + 1] + z[de2 + 1] * (-z[u + 2])) +
                   (z[u + 1] * z[de2 + 2] + z[e2a + 2] * z[x + 1]);
        z[32851] = ((-z[x]) * z[e2a + 2] + z[de2 + 2] * (-z[u])) +
                   (z[u + 2] * z[de2] + z[e2a] * z[x + 2]);
        z[32852] = ((-z[x + 1]) * z[e2a] + z[de2] * (-z[u + 1])) +
                   (z[u] * z[de2 + 1] + z[e2a + 1] * z[x]);
        for (int k = 2; k >= 0; --k) z[36789 + k] = row_front(z, E, k, rate);
        zeros(z, {34836, 34837, 34838});
    }

    /* Transport terms on the upper arm. */
    cross_with_zeros(z, 34785, 34791, wUA, 16705);
    cross_with_zeros(z, 34788, 34794, wUA, 14917);
    cross_with_zeros(z, 34770, 34779, wUA, 16692);
    cross_with_zeros(z, 34773, 34782, wUA, 14910);
    cross_with_zeros(z, 34797, 34803, wUA, 16718);
    cross_with_zeros(z, 34800, 34806, wUA, 14981);

    /* King pin's loop determinant: its rod direction in world axes, in the
     * upper arm's frame, against kingPin.motion.e x kingPin.r0L1. */
    {
        enum { u = 23404, g = 36066, e = 16659, f = 16671 };
        for (int c = 0; c < 3; ++c) {
            z[g + c] = z[u + 2] * z[TL + 6 + c] + (z[TL + c] * z[u] + z[u + 1] * z[TL + 3 + c]);
        }
        const double m1 = z[f + 2] * z[e + 1] - z[f + 1] * z[e + 2];
        const double m2 = z[f] * z[e + 2] - z[f + 2] * z[e];
        const double m3 = z[f + 1] * z[e] - z[f] * z[e + 1];
        const double P1 = row_front(z, TU, 0, g), P2 = row_front(z, TU, 1, g),
                     P3 = row_front(z, TU, 2, g);
        z[23402] = P3 * m3 + (m1 * P1 + P2 * m2);
        z[23403] = away_from_zero(z[23402], 1e-10);
    }

    /* Transport terms on the lower arm and the upright. */
    cross_with_zeros(z, 34689, 34695, wLA, 14817);
    cross_with_zeros(z, 34692, 34698, wLA, 12831);
    cross_with_zeros(z, 34848, 34851, wN, 13020);
    cross_with_zeros_first_two(z, 34701, 34710, wN, 12848);
}

}  // namespace d35
}  // namespace zolmar5
