/* Derivative piece 1, group 7: the steering shaft's kinematics, the rod
 * frames of the four steer links, the stabilizer revolutes' rotations, the
 * spring and damper mount moments and constant chassis terms.
 *
 * The three families share one run of 274 statements in the sorted order
 * of the model's equations; none reads what another writes. The run is
 * written out below in that order, family forms as inline functions with
 * their instance data. */
#include "derivatives_loop_closure_forms.h"
#include "derivatives_front_suspension_positions.h"

namespace zolmar5 {

using namespace d12;

namespace {

/* ---- Steer-link rod frames (rear right, rear left, front right, front
 * left): unit direction e, n2_a = c × e, its length, e2_a, e3_a and the
 * first two components of the rod frame's fixed-combination rows. ---- */

struct term_t {
    double a;
    int ia;   /* a·e[ia] */
    double b;
    int ib;   /* + e[ib]·b, none when 0 */
};
/* Row j-component: a·v[j] + e[j]·b (+ c·e2[j] inside the bracket). */
struct row_t {
    int at;      /* element of the row's first component */
    double a;
    bool of_e2;  /* v is e2_a, else e3_a */
    double b, c; /* c == 0: no e2 term */
};
struct steer_link_t {
    int d, r, s;
    double L0;
    int e, n2, len2, root, len, e2, e3;
    term_t n2_terms[3];
    row_t rows[3];
    int n_rows;
    const char* e_text[3];
    const char* root_text;
    const char* e2_text[3];
};

#define SL(side) "vehicle.chassis." side ".steerAndUpperJoints.steerLink.motion"
#define SL_TEXTS(side, L0)                                                                       \
    {SL(side) ".rRod_a[1] / (" L0 " + " SL(side) ".s)", SL(side) ".rRod_a[2] / (" L0 " + " SL(side) \
     ".s)", SL(side) ".rRod_a[3] / (" L0 " + " SL(side) ".s)"},                                    \
        "sqrt(" SL(side) ".length2_n2_a)",                                                        \
    {                                                                                              \
        SL(side) ".n2_a[1] / " SL(side) ".length_n2_a", SL(side) ".n2_a[2] / " SL(side)             \
        ".length_n2_a", SL(side) ".n2_a[3] / " SL(side) ".length_n2_a"                             \
    }

enum { kRR, kRL, kFR, kFL };

const steer_link_t kSteerLinks[4] = {
    {28252, 28135, 10162, 0.3340134727821619, 28132, 28148, 28151, 37732, 28152, 28153, 28156,
     {{0.333, 2, -0.026, 3}, {-0.333, 1, 0.0, 0}, {0.026, 1, 0.0, 0}},
     {{28165, -0.0778411714456703, false, -0.9969657727464698, 0.0},
      {28168, -0.9969657727464698, false, 0.0778411714456703, 0.0}},
     2, SL_TEXTS("rearSuspension.rightLinkage", "0.3340134727821619")},
    {27060, 26943, 10156, 0.3340134727821619, 26940, 26956, 26959, 37722, 26960, 26961, 26964,
     {{-0.333, 2, -0.026, 3}, {0.333, 1, 0.0, 0}, {0.026, 1, 0.0, 0}},
     {{26973, -0.0778411714456703, false, 0.9969657727464698, 0.0},
      {26976, 0.9969657727464698, false, 0.0778411714456703, 0.0}},
     2, SL_TEXTS("rearSuspension.leftLinkage", "0.3340134727821619")},
    {24971, 24854, 10148, 0.31136794953880526, 24851, 24867, 24870, 37691, 24871, 24872, 24875,
     {{-0.05499999999999999, 3, 0.0, 0}, {0.30499999999999994, 3, 0.0, 0},
      {0.05499999999999999, 1, -0.30499999999999994, 2}},
     {{24884, -0.9841270174450971, false, 0.1766398888564651, -0.01709863150644064},
      {24887, -0.17746552773600113, false, -0.97954847456767, 0.09481968380844354},
      {24890, 0.9953476098143169, true, 0.09634903028534461, 0.0}},
     3, SL_TEXTS("frontSuspension.rightLinkage", "0.31136794953880526")},
    {23779, 23662, 10142, 0.31136794953880526, 23659, 23675, 23678, 37680, 23679, 23680, 23683,
     {{-0.05499999999999999, 3, 0.0, 0}, {-0.30499999999999994, 3, 0.0, 0},
      {0.05499999999999999, 1, 0.30499999999999994, 2}},
     {{23692, 0.9841270174450971, false, 0.1766398888564651, -0.01709863150644064},
      {23695, -0.17746552773600113, false, 0.97954847456767, -0.09481968380844354},
      {23698, 0.9953476098143169, true, 0.09634903028534461, 0.0}},
     3, SL_TEXTS("frontSuspension.leftLinkage", "0.31136794953880526")},
};

/* rRod_a[3] = e_z·d. */
void sl_r3(const zvec& z, const steer_link_t& l) {
    z[l.r + 2] = (z[l.d] * z[kB + 6] + z[l.d + 1] * z[kB + 7]) + z[l.d + 2] * z[kB + 8];
}
void sl_e(qel_t* qel, const zvec& z, const steer_link_t& l, int i) {
    z[l.e + i - 1] = qel_divide_equation(qel, z[l.r + i - 1], l.L0 + z[l.s], l.e_text[i - 1]);
}
void sl_n2(const zvec& z, const steer_link_t& l, int i) {
    const term_t& t = l.n2_terms[i - 1];
    if (t.ib == 0) {
        z[l.n2 + i - 1] = t.a * z[l.e + t.ia - 1];
    } else {
        z[l.n2 + i - 1] = t.a * z[l.e + t.ia - 1] + z[l.e + t.ib - 1] * t.b;
    }
}
void sl_length(qel_t* qel, const zvec& z, const steer_link_t& l) {
    z[l.len2] = dot(z, l.n2, l.n2);
    z[l.root] = qel_sqrt_equation(qel, z[l.len2], l.root_text);
    z[l.len] = z[l.root];
}
void sl_e2(qel_t* qel, const zvec& z, const steer_link_t& l, int i) {
    z[l.e2 + i - 1] = qel_divide_equation(qel, z[l.n2 + i - 1], z[l.len], l.e2_text[i - 1]);
}
/* e3_a[2] = e3·e2_a[1] − e1·e2_a[3]; e3_a[1] = e2·e2_a[3] − e3·e2_a[2]. */
void sl_e3(const zvec& z, const steer_link_t& l, int i) {
    const int e = l.e, e2 = l.e2;
    if (i == 2) {
        z[l.e3 + 1] = z[e + 2] * z[e2] - z[e] * z[e2 + 2];
    } else {
        z[l.e3] = z[e + 1] * z[e2 + 2] - z[e + 2] * z[e2 + 1];
    }
}
void sl_row(const zvec& z, const steer_link_t& l, int row, int j) {
    const row_t& r = l.rows[row];
    const double v = z[(r.of_e2 ? l.e2 : l.e3) + j - 1];
    if (r.c == 0.0) {
        z[r.at + j - 1] = r.a * v + z[l.e + j - 1] * r.b;
    } else {
        z[r.at + j - 1] = r.a * v + (z[l.e + j - 1] * r.b + r.c * z[l.e2 + j - 1]);
    }
}
/* Components j of all rows of an instance, in row order. */
void sl_rows(const zvec& z, const steer_link_t& l, int j) {
    for (int row = 0; row < l.n_rows; ++row) sl_row(z, l, row, j);
}

/* The rear links, positions 33-47 and 48-62: e in the order 1, 3, 2. */
void sl_rear_run(qel_t* qel, const zvec& z, const steer_link_t& l) {
    sl_e(qel, z, l, 1);
    sl_n2(z, l, 2);
    sl_e(qel, z, l, 3);
    sl_e(qel, z, l, 2);
    sl_n2(z, l, 1);
    sl_n2(z, l, 3);
    sl_length(qel, z, l);
    for (int i : {2, 1, 3}) sl_e2(qel, z, l, i);
    sl_e3(z, l, 2);
    sl_rows(z, l, 2);
}
/* The front links, positions 64-80 and 81-97: e in the order 2, 3, 1,
 * with rRod_a[3] between e[2] and e[3]. */
void sl_front_run(qel_t* qel, const zvec& z, const steer_link_t& l) {
    sl_e(qel, z, l, 2);
    sl_r3(z, l);
    sl_e(qel, z, l, 3);
    sl_n2(z, l, 2);
    sl_n2(z, l, 1);
    sl_e(qel, z, l, 1);
    sl_n2(z, l, 3);
    sl_length(qel, z, l);
    for (int i : {2, 1, 3}) sl_e2(qel, z, l, i);
    sl_e3(z, l, 2);
    sl_rows(z, l, 2);
}
void sl_first_components(const zvec& z, const steer_link_t& l) {
    sl_e3(z, l, 1);
    sl_rows(z, l, 1);
}

/* ---- Line-force mount moments: fc[3] = −(e_z·F), the first (and at the
 * rear second) components of tc = h × fc and tu = tc + m × fc. ---- */

struct mount_t {
    int F, fc;
    double h[3];
    int tc1, tu1, tc2, tu2, m;
};
const mount_t kMounts[8] = {
    {36358, 28360, {-2.7, -0.541, 0.325}, 28363, 28393, 28364, 28394, 12144},  /* RR damper */
    {36349, 28309, {-2.7, -0.541, 0.325}, 28312, 28387, 28313, 28388, 12137},  /* RR spring */
    {36289, 27168, {-2.7, 0.541, 0.325}, 27171, 27201, 27172, 27202, 11794},   /* RL damper */
    {36280, 27117, {-2.7, 0.541, 0.325}, 27120, 27195, 27121, 27196, 11787},   /* RL spring */
    {36174, 25079, {0.025, -0.55, 0.45}, 25082, 25112, 0, 0, 11130},           /* FR damper */
    {36165, 25028, {0.025, -0.55, 0.45}, 25031, 25106, 0, 0, 11123},           /* FR spring */
    {36105, 23887, {0.025, 0.55, 0.45}, 23890, 23920, 0, 0, 10780},            /* FL damper */
    {36096, 23836, {0.025, 0.55, 0.45}, 23839, 23914, 0, 0, 10773},            /* FL spring */
};
void mount_first(const zvec& z, const mount_t& m) {
    const int F = m.F, fc = m.fc;
    z[fc + 2] = ((-z[kB + 6] * z[F]) - z[F + 1] * z[kB + 7]) - z[F + 2] * z[kB + 8];
    z[m.tc1] = m.h[1] * z[fc + 2] - m.h[2] * z[fc + 1];
    z[m.tu1] = z[m.tc1] - (z[fc + 1] * z[m.m + 2] - z[fc + 2] * z[m.m + 1]);
}
void mount_second(const zvec& z, const mount_t& m) {
    const int fc = m.fc;
    z[m.tc2] = m.h[2] * z[fc] - m.h[0] * z[fc + 2];
    z[m.tu2] = z[m.tc2] - (z[fc + 2] * z[m.m] - z[fc] * z[m.m + 2]);
}

/* ---- Stabilizer revolutes' rotations: columns 1 and 2. ---- */

struct revolute_t {
    int R, n, c, s;
};
const revolute_t kRevolutes[4] = {
    {28675, 17797, 37737, 37738}, {28488, 17712, 37734, 37735},
    {25813, 17156, 37710, 37711}, {25626, 17071, 37707, 37708}};
void revolute_column(const zvec& z, const revolute_t& r, int j) {
    for (int i = 1; i <= 3; ++i) rot(z, r.R, r.n, r.c, r.s, i, j);
}

/* ---- The steering shaft. ---- */

#define SHAFT "vehicle.chassis.frontSuspension.steering.steeringShaft"
constexpr int kEx = kB, kEy = kB + 3, kEz = kB + 6;
constexpr int kA1 = 25474, kA2 = 25477, kA3 = 25480;
constexpr int kRel = 25437, kS = 25316, kU = 25330, kV = 25339;
constexpr int kSigma1 = 21462, kSigma2 = 21463;
constexpr int kB1 = 25450, kB2 = 25453, kN4 = 25360, kM2 = 25407, kM3 = 25422;
constexpr int kG = 25357, kK = 25404, kJ = 25416;

/* One link of the shaft's velocity chains: x = w × c, then component k of
 * V' = V + Tᵀ·x: (V[k] + x1·e_x[k]) + (x2·e_y[k] + x3·e_z[k]). */
struct shaft_link_t {
    int c;             /* translation in the vector, or 0 for the constant */
    double cc[3];
    int x;
    int Vout[3], Vin[3];
};
const shaft_link_t kShaftLinks[7] = {
    {11273, {0, 0, 0}, 35161, {33263, 33267, 33271}, {32493, 32494, 32495}},
    {0, {-0.45, 0.4, 0.45}, 35158, {33262, 33266, 33270}, {33263, 33267, 33271}},
    {11287, {0, 0, 0}, 35119, {33219, 33234, 33248}, {32493, 32494, 32495}},
    {11280, {0, 0, 0}, 35116, {33218, 33233, 33247}, {33219, 33234, 33248}},
    {11266, {0, 0, 0}, 35113, {33214, 33229, 33243}, {33218, 33233, 33247}},
    {0, {-0.191, -0.395, -0.05}, 35110, {33217, 33232, 33246}, {33214, 33229, 33243}},
    {0, {-0.04999999999999999, 0.5925, 0.093}, 35948, {34253, 34254, 34255}, {33217, 33232, 33246}},
};
void shaft_link_cross(const zvec& z, const shaft_link_t& l) {
    const int w = kW;
    double c1, c2, c3;
    if (l.c != 0) {
        c1 = z[l.c];
        c2 = z[l.c + 1];
        c3 = z[l.c + 2];
    } else {
        c1 = l.cc[0];
        c2 = l.cc[1];
        c3 = l.cc[2];
    }
    z[l.x] = z[w + 1] * c3 - z[w + 2] * c2;
    z[l.x + 1] = z[w + 2] * c1 - z[w] * c3;
    z[l.x + 2] = z[w] * c2 - z[w + 1] * c1;
}
void shaft_link_velocity(const zvec& z, const shaft_link_t& l, int k) {
    z[l.Vout[k - 1]] = (z[l.Vin[k - 1]] + z[l.x] * z[kEx + k - 1]) +
                       (z[l.x + 1] * z[kEy + k - 1] + z[l.x + 2] * z[kEz + k - 1]);
}

}  // namespace

void derivatives_1_shaft_and_rods(qel_t* qel) {
    const zvec z(qel);
    const steer_link_t& RR = kSteerLinks[kRR];
    const steer_link_t& RL = kSteerLinks[kRL];
    const steer_link_t& FR = kSteerLinks[kFR];
    const steer_link_t& FL = kSteerLinks[kFL];

    /* the shaft's length and axis (first row of T_2). */
    z[kS] = qel_sqrt_equation(
        qel, dot(z, kRel, kRel),
        "sqrt(" SHAFT ".r_rel_ab[1] * " SHAFT ".r_rel_ab[1] + " SHAFT ".r_rel_ab[2] * " SHAFT
        ".r_rel_ab[2] + " SHAFT ".r_rel_ab[3] * " SHAFT ".r_rel_ab[3])");
    z[kU] = qel_divide_equation(qel, z[kRel], z[kS], "(" SHAFT ".r_rel_ab[1] / " SHAFT ".s)") *
            z[kSigma1];
    z[kU + 1] = qel_divide_equation(qel, z[kRel + 1], z[kS], "(" SHAFT ".r_rel_ab[2] / " SHAFT ".s)") *
                z[kSigma1];
    z[kU + 2] = qel_divide_equation(qel, z[kRel + 2], z[kS], "(" SHAFT ".r_rel_ab[3] / " SHAFT ".s)") *
                z[kSigma1];

    /* the chassis's angular velocity in the front-left lower inner
     * joint's moving frame, components 1 and 3. */
    z[36675] = row_dot(z, 22794, 1, kW);
    z[36677] = row_dot(z, 22794, 3, kW);
    /* rear stabilizer revolutes, column 1. */
    revolute_column(z, kRevolutes[0], 1);
    revolute_column(z, kRevolutes[1], 1);
    sl_r3(z, RR);
    sl_r3(z, RL);
    /* rear mount moments, first components. */
    for (int i = 0; i < 4; ++i) mount_first(z, kMounts[i]);
    /* rear stabilizer revolutes, column 2. */
    revolute_column(z, kRevolutes[0], 2);
    revolute_column(z, kRevolutes[1], 2);
    sl_rear_run(qel, z, RR);
    sl_rear_run(qel, z, RL);
    z[31803] = z[129];
    sl_front_run(qel, z, FR);
    sl_front_run(qel, z, FL);
    /* front stabilizer revolutes, column 2 then column 1. */
    for (int i = 2; i < 4; ++i) {
        revolute_column(z, kRevolutes[i], 2);
        revolute_column(z, kRevolutes[i], 1);
    }
    /* front mount moments, first components. */
    for (int i = 4; i < 8; ++i) mount_first(z, kMounts[i]);
    /* constant chassis terms, the air-resistance moment about x and
     * the velocity term of a point fixed on the chassis. */
    z[31799] = z[129];
    z[31805] = z[5299] + z[31799];
    z[22777] = z[22776] * z[468];
    constexpr int q = 10344;
    z[34654] = 0.0;
    z[34653] = 0.0;
    z[34651] = z[kW + 2] * z[q] - z[kW] * z[q + 2];
    z[34650] = z[kW + 1] * z[q + 2] - z[kW + 2] * z[q + 1];
    z[34655] = 0.0;
    z[34652] = z[kW] * z[q + 1] - z[kW + 1] * z[q];
    /* rear mount moments, second components. */
    for (int i = 0; i < 4; ++i) mount_second(z, kMounts[i]);
    sl_first_components(z, RR);
    sl_first_components(z, RL);
    z[31802] = z[129];
    sl_first_components(z, FR);
    sl_first_components(z, FL);

    /* torque terms that are zero in this model. */
    z[25511] = 0.0;
    z[25510] = 0.0;
    /* the chassis's angular velocity in frame-b coordinates. */
    constexpr int wb = 25209;
    z[wb] = (-0.8634134034251778 * z[kW] + 0.0681642160598824 * z[kW + 1]) +
            0.49987091777247145 * z[kW + 2];
    z[wb + 1] = dot(z, 13412, kW);
    z[wb + 2] = dot(z, 13415, kW);
    /* the rack's rates. */
    z[21931] = z[21988];
    z[32476] = z[21931] * z[7604];
    z[32481] = z[32476];

    /* bisector and cross pin at frame a. */
    constexpr int t = 34392, nt = 37693, n12 = 25354, nn = 37694, h = 25396, F = 34393, nF = 37695,
                  p = 25413;
    z[t] = 1.0 + z[kU];
    z[nt] = qel_sqrt_equation(
        qel, (z[t] * z[t] + z[kU + 1] * z[kU + 1]) + z[kU + 2] * z[kU + 2],
        "sqrt(temp_00008128 * temp_00008128 + " SHAFT ".T_2[1,2] * " SHAFT ".T_2[1,2] + " SHAFT
        ".T_2[1,3] * " SHAFT ".T_2[1,3])");
    z[n12] = qel_divide_equation(qel, z[t], z[nt], "temp_00008128 / temp_00123673");
    z[n12 + 1] = qel_divide_equation(qel, z[kU + 1], z[nt], SHAFT ".T_2[1,2] / temp_00123673");
    z[nn] = qel_sqrt_equation(qel, z[n12] * z[n12] + z[n12 + 1] * z[n12 + 1],
                              "sqrt((- " SHAFT ".n_12[2]) * (- " SHAFT ".n_12[2]) + " SHAFT
                              ".n_12[1] * " SHAFT ".n_12[1])");
    z[h + 1] = qel_divide_equation(qel, z[n12], z[nn], SHAFT ".n_12[1] / temp_00123674");
    z[F] = (-z[kU + 2]) * z[h + 1];
    z[h] = qel_divide_equation(qel, -z[n12 + 1], z[nn], "(- " SHAFT ".n_12[2]) / temp_00123674");
    z[F + 1] = z[h] * z[kU + 2];
    z[F + 2] = z[kU] * z[h + 1] - z[kU + 1] * z[h];
    z[nF] = qel_sqrt_equation(
        qel, (z[F] * z[F] + z[F + 1] * z[F + 1]) + z[F + 2] * z[F + 2],
        "sqrt(temp_00008209 * temp_00008209 + temp_00008210 * temp_00008210 + temp_00008211 * "
        "temp_00008211)");
    z[p] = qel_divide_equation(qel, z[F], z[nF], "temp_00008209 / temp_00123676");

    /* T_3's first row and frame b's axes resolved in frame a. */
    const double ss_u3 = z[kSigma2] * z[kSigma1];
    z[kV + 2] = ss_u3 * z[kU + 2];
    for (int i = 0; i < 3; ++i) {
        z[kB1 + i] = (-0.8634134034251778 * z[kEx + i] + 0.0681642160598824 * z[kEy + i]) +
                     0.49987091777247145 * z[kEz + i];
    }
    z[kN4 + 2] = dot(z, kB1, kA3);
    for (int i = 0; i < 3; ++i) {
        z[kB2 + i] = (z[13412] * z[kEx + i] + z[13413] * z[kEy + i]) + z[13414] * z[kEz + i];
    }
    z[kM2] = dot(z, kB2, kA1);
    z[kN4] = dot(z, kB1, kA1);
    z[kM2 + 2] = dot(z, kB2, kA3);
    z[kM3 + 1] = z[kN4 + 2] * z[kM2] - z[kN4] * z[kM2 + 2];
    constexpr int G = 34402, nG = 37700, K = 34405, nK = 37701, J = 34408, nJ = 37702;
    z[G + 2] = z[kV + 2] + z[kN4 + 2];
    z[kV] = (z[kSigma2] * z[kSigma1]) * z[kU];
    z[G] = z[kV] + z[kN4];
    z[kN4 + 1] = dot(z, kB1, kA2);
    z[kV + 1] = (z[kSigma2] * z[kSigma1]) * z[kU + 1];
    z[G + 1] = z[kV + 1] + z[kN4 + 1];

    /* bisector and cross pin at frame b, the rest of p_2. */
    z[nG] = qel_sqrt_equation(
        qel, (z[G] * z[G] + z[G + 1] * z[G + 1]) + z[G + 2] * z[G + 2],
        "sqrt(temp_00008404 * temp_00008404 + temp_00008405 * temp_00008405 + temp_00008406 * "
        "temp_00008406)");
    z[kG + 2] = qel_divide_equation(qel, z[G + 2], z[nG], "temp_00008406 / temp_00123681");
    z[kM2 + 1] = dot(z, kB2, kA2);
    z[kM3 + 2] = z[kN4] * z[kM2 + 1] - z[kN4 + 1] * z[kM2];
    z[kG + 1] = qel_divide_equation(qel, z[G + 1], z[nG], "temp_00008405 / temp_00123681");
    z[K] = z[kM3 + 1] * z[kG + 2] - z[kM3 + 2] * z[kG + 1];
    z[kG] = qel_divide_equation(qel, z[G], z[nG], "temp_00008404 / temp_00123681");
    z[kM3] = z[kN4 + 1] * z[kM2 + 2] - z[kN4 + 2] * z[kM2 + 1];
    z[K + 1] = z[kM3 + 2] * z[kG] - z[kM3] * z[kG + 2];
    z[K + 2] = z[kM3] * z[kG + 1] - z[kM3 + 1] * z[kG];
    z[nK] = qel_sqrt_equation(
        qel, (z[K] * z[K] + z[K + 1] * z[K + 1]) + z[K + 2] * z[K + 2],
        "sqrt(temp_00008431 * temp_00008431 + temp_00008432 * temp_00008432 + temp_00008433 * "
        "temp_00008433)");
    z[kK] = qel_divide_equation(qel, z[K], z[nK], "temp_00008431 / temp_00123682");
    z[kK + 2] = qel_divide_equation(qel, z[K + 2], z[nK], "temp_00008433 / temp_00123682");
    z[J + 1] = z[kV + 2] * z[kK] - z[kV] * z[kK + 2];
    z[kK + 1] = qel_divide_equation(qel, z[K + 1], z[nK], "temp_00008432 / temp_00123682");
    z[J] = z[kV + 1] * z[kK + 2] - z[kV + 2] * z[kK + 1];
    z[J + 2] = z[kV] * z[kK + 1] - z[kV + 1] * z[kK];
    z[nJ] = qel_sqrt_equation(
        qel, (z[J] * z[J] + z[J + 1] * z[J + 1]) + z[J + 2] * z[J + 2],
        "sqrt(temp_00008458 * temp_00008458 + temp_00008459 * temp_00008459 + temp_00008460 * "
        "temp_00008460)");
    z[kJ + 1] = qel_divide_equation(qel, z[J + 1], z[nJ], "temp_00008459 / temp_00123683");
    z[kJ + 2] = qel_divide_equation(qel, z[J + 2], z[nJ], "temp_00008460 / temp_00123683");
    constexpr int q3 = 25401;
    z[q3] = z[kJ + 1] * z[kV + 2] - z[kJ + 2] * z[kV + 1];
    z[p + 1] = qel_divide_equation(qel, z[F + 1], z[nF], "temp_00008210 / temp_00123676");
    z[kJ] = qel_divide_equation(qel, z[J], z[nJ], "temp_00008458 / temp_00123683");
    z[q3 + 1] = z[kJ + 2] * z[kV] - z[kJ] * z[kV + 2];
    z[p + 2] = qel_divide_equation(qel, z[F + 2], z[nF], "temp_00008211 / temp_00123676");
    z[q3 + 2] = z[kJ] * z[kV + 1] - z[kJ + 1] * z[kV];

    /* velocities of frame b's and frame a's origins along their
     * mounting chains; dv = v_b − v_a. */
    constexpr int dv = 35954;
    for (const shaft_link_t& l : kShaftLinks) {
        shaft_link_cross(z, l);
        shaft_link_velocity(z, l, 1);
    }
    z[dv] = z[33262] - z[34253];
    for (int k = 2; k <= 3; ++k) {
        for (const shaft_link_t& l : kShaftLinks) shaft_link_velocity(z, l, k);
        z[dv + k - 1] = z[kShaftLinks[1].Vout[k - 1]] - z[kShaftLinks[6].Vout[k - 1]];
    }

    /* the time derivative of r_rel_ab in frame-a coordinates. */
    constexpr int wa = 25483, rho = 37617, copy = 35951, der = 34256;
    z[wa] = -0.44721359549995787 * z[kW] + 0.894427190999916 * z[kW + 2];
    z[copy] = z[36526];
    z[copy + 1] = z[36527];
    z[copy + 2] = z[36528];
    z[rho + 1] = dot(z, kA2, copy);
    z[wa + 1] = dot(z, 13421, kW);
    z[rho] = dot(z, kA1, copy);
    z[der + 2] = (z[rho] * z[wa + 1] - z[rho + 1] * z[wa]) + dot(z, kA3, dv);
    z[rho + 2] = dot(z, kA3, copy);
    z[wa + 2] = dot(z, 13424, kW);
    z[der] = (z[rho + 1] * z[wa + 2] - z[rho + 2] * z[wa + 1]) + dot(z, kA1, dv);
    z[der + 1] = (z[rho + 2] * z[wa] - z[rho] * z[wa + 2]) + dot(z, kA2, dv);
}

}  // namespace zolmar5
