/* Rear suspension velocity kinematics of derivative pieces 3 and 5: the
 * stretches that follow the motor limits. They feed the torn multibody
 * block (transport terms, zero lever rates, resolved temporaries, joint
 * rates and loop determinants) and the joint-force pieces. */
#include "derivatives_linkage_velocity_forms.h"
#include "derivatives_linkage_velocity_stages.h"

namespace zolmar5 {
namespace d35 {

namespace {

/* Frames and angular velocities (orientation row-major, angular velocity
 * in the frame). */
enum {
    E = 22238, wB = 22743,           /* chassis body */
    SR = 28436, wR = 27395,          /* rear-right lower arm's stabilizer frame */
    SL = 27244, wL = 26193,          /* rear-left lower arm's stabilizer frame */
    UL = 26444, wU = 26587,          /* rear-left upper arm */
    wS = 28551,                      /* rear stabilizer bar */
    KR = 28007, wKR = 28016,         /* rear-right king pin's rod frame */
    KL = 26809, wKL = 26818,         /* rear-left king pin's rod frame */
    wUR = 27514, wUL = 26312,        /* rear uprights */
    UF = 23161, wUF = 23304,         /* front-left upper arm */
    wP = 25209,                      /* a front-suspension body of piece 1 */
    w4 = 31740, w3 = 31028           /* rear wheels */
};

#define RL "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints."
#define RR "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints."
#define LINK2 "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.motion."
#define STAB "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion."
#define RATE_TEXT(J)                                                                          \
    "(" J "_der_ksin_angle * " J "kcos_angle - " J "ksin_angle * " J "_der_kcos_angle) / (" J \
    "ksin_angle * " J "ksin_angle + " J "kcos_angle * " J "kcos_angle)"
#define LINK2_DIVISION(K) \
    LINK2 "rRod_a[" K "] / (" LINK2 "rod_length + " LINK2 "s)"
#define KINGPIN_DIVISION(K) \
    RL "kingPin.motion._der_rRod_a[" K "] / (" RL "kingPin.motion.rod_length + " RL "kingPin.motion.s)"
#define KINGPIN_E2_RATE(K)                                                                   \
    "(" RL "kingPin.motion._der_n2_a[" K "] * " RL "kingPin.motion.length_n2_a - " RL         \
    "kingPin.motion.n2_a[" K "] * " RL "kingPin.motion._der_length_n2_a) / " RL              \
    "kingPin.motion.length_n2_a ^ 2"

/* A transport term with its zeros: out, zeros, angular velocity, lever. */
struct transport {
    int out, zeros, w, r;
};

template <int N>
void transports(const zvec& z, const transport (&rows)[N]) {
    for (const transport& t : rows) cross_with_zeros(z, t.out, t.zeros, t.w, t.r);
}

/* ---- Piece 3 ---- */

constexpr transport kRightArmTransports[] = {
    {35512, 35518, wR, 17500}, {35515, 35521, wR, 15976}, {35488, 35503, wR, 17458},
    {35491, 35506, wR, 11875}, {35524, 35530, wR, 17513}, {35527, 35533, wR, 15879},
    {35668, 35671, wUR, 14089}, {35539, 35548, wUR, 14000},
};
constexpr transport kStabilizerBarTransports[] = {
    {35737, 35743, wS, 18952}, {35734, 35740, wS, 17746},
};
constexpr transport kLeftUpperArmTransports[] = {
    {35407, 35413, wU, 17375}, {35410, 35416, wU, 15690}, {35392, 35401, wU, 17362},
    {35395, 35404, wU, 15683}, {35419, 35425, wU, 17388}, {35422, 35428, wU, 15754},
};

/* The wheel's rotating frame rows (the hub frame turned about the spin
 * axis d by the hub angle) and the tyre torque on the hub along the
 * carrier's third axis. */
struct hub_rows {
    int co, msin, H2, H3, d, e, W1, W2, W3;
    transport wheel;
    int tW, g, p1, p2, F1, F2, tau; /* tW: tW_x, tW_y and t_n */
};

constexpr hub_rows kWheel4Rows = {31719, 31718, 31168, 31165, 31180, 31720, 31673, 31676, 31679,
                                  {35893, 35911, w4, 12366},
                                  31072, 31706, 36459, 36461, 31770, 31772, 31774};
constexpr hub_rows kWheel3Rows = {31007, 31006, 30456, 30453, 30468, 31008, 30961, 30964, 30967,
                                  {35857, 35875, w3, 12326},
                                  30360, 30994, 36443, 36445, 31058, 31060, 31062};

void wheel_rows(const zvec& z, const hub_rows& h) {
    for (int c = 0; c < 3; ++c) z[h.W3 + c] = z[h.co] * z[h.H2 + c] - z[h.msin] * z[h.H3 + c];
    const auto W1 = [&](int c) { z[h.W1 + c] = z[h.msin] * z[h.H2 + c] + z[h.co] * z[h.H3 + c]; };
    const auto W2 = [&](int c) { z[h.W2 + c] = z[h.e] * z[h.d + c]; };
    W1(2);
    W2(2);
    cross_with_zeros(z, h.wheel.out, h.wheel.zeros, h.wheel.w, h.wheel.r);
    W1(1);
    W2(1);
    W1(0);
    z[h.tau] = hub_torque(z, h.g, h.tW, h.p2, h.F1, h.p1, h.F2);
}

void wheel_row_2_1(const zvec& z, const hub_rows& h) { z[h.W2] = z[h.e] * z[h.d]; }

/* A point-velocity chain of two links over one body, component c. */
struct chain2 {
    int T, w, start[3];
    int r1, x1, v1[3];
    int r2, x2, v2[3];
};

constexpr chain2 kUpperJointsArmSide = {SL, wL, {33426, 33480, 33500},
                                        11423, 35272, {33427, 33481, 33501},
                                        13646, 35275, {33428, 33482, 33502}};
constexpr chain2 kUpperJointsChassisSide = {E, wB, {33565, 33566, 33567},
                                            11780, 35374, {33545, 33546, 33547},
                                            15652, 35368, {33562, 33563, 33564}};
constexpr chain2 kStabilizerArmSide = {SL, wL, {33426, 33480, 33500},
                                       13887, 35695, {33958, 33959, 33960},
                                       17782, 35707, {33981, 33982, 33983}};

void chain_component(const zvec& z, const chain2& ch, int c, bool second_link) {
    if (c == 0) cross(z, ch.x1, ch.w, ch.r1);
    z[ch.v1[c]] = link_rear(z, ch.start[c], ch.T, c, ch.x1);
    if (!second_link) return;
    if (c == 0) cross(z, ch.x2, ch.w, ch.r2);
    z[ch.v2[c]] = link_rear(z, ch.v1[c], ch.T, c, ch.x2);
}

constexpr revolute_rate kUpperInnerJoints = {
    33548, 15641, 15764, 17402, 26462, 26481, 26482, 26483, 26486, 26485, 37717, 26488, 26489,
    21915, 26467, wB,
    33552, 33553, 33555, 33554, 33556, 33558, 33559, 33557, 33561, 33560, 33551, 32511, 26476,
    26587, true,
    RL "upperInnerJoints.motion._der_k1b / (2 * temp_00123698)",
    RATE_TEXT(RL "upperInnerJoints.motion.")};

constexpr revolute_rate kStabilizerRevolute = {
    33964, 17712, 17775, 18962, 28484, 28502, 28503, 28504, 28507, 28506, 37736, 28509, 28510,
    21919, 28488, wB,
    33968, 33969, 33971, 33970, 33972, 33974, 33975, 33973, 33977, 33976, 33967, 32578, 28497,
    28551, false,
    STAB "_der_k1b / (2 * temp_00123718)", RATE_TEXT(STAB)};

/* The rear-left linkage's spring and damper force on its stabilizer frame,
 * resolved in the frame: f[c] = -SL_c . a - SL_c . b, a and b the line
 * forces of spring and damper. */
enum { kSpringForce = 36283, kDamperForce = 36292, kForceA = 27123, kForceB = 27177,
       kForce = 27180, kMoment = 27183, kArm = 13880 };

void force_part(const zvec& z, int c) {
    z[kForceB + c] = -row_dot(z, SL, c, kDamperForce);
    z[kForceA + c] = -row_dot(z, SL, c, kSpringForce);
    z[kForce + c] = z[kForceA + c] + z[kForceB + c];
}

/* The stabilizer's left drop link: rod vector, component c. */
void drop_link_component(const zvec& z, int c) {
    enum { M = 28475 };
    z[28532 + c] = z[28529 + c] + col_dot(z, M, c, 17746);
    z[28584 + c] = col_dot(z, M, c, 17772);
    z[28578 + c] = z[28584 + c] + z[28532 + c];
    z[28620 + c] = z[28578 + c] - col_dot(z, M, c, 17790);
    z[28599 + c] = z[28620 + c] - z[28614 + c];
}

double drop_link_length(const zvec& z) { return z[10166] + z[17785]; }

}  // namespace

void rear_kinematics_piece3(qel_t* qel) {
    zvec z(qel);
    /* Rear-right linkage force moment, components 2 and 1. */
    z[28376] = cross_c(z, 15893, 28372, 1);
    z[28375] = cross_c(z, 15893, 28372, 0);
    transports(z, kRightArmTransports);
    wheel_rows(z, kWheel4Rows);
    zeros(z, {35927, 35926, 35928, 35924, 35923, 35925, 35918, 35917, 35919, 35915, 35914, 35916,
              35921, 35920, 35922});
    zeros(z, {35552, 35551, 35553});
    zeros(z, {35678, 35677, 35679});
    /* Rate of the rear-right king pin's relative position in its rod
     * frame. */
    resolved_rate_with_copy(z, {35665, KR, 35653, 35656, wKR, 37411, 37408, 37417});
    zeros(z, {35693, 35692, 35694});
    z[37384] = dot(z, 27920, wR);
    z[37383] = dot(z, 27911, wR);
    z[37382] = row_dot(z, SR, 2, 32562); /* temp_00116947 */
    z[37381] = row_dot(z, SR, 1, 32562); /* temp_00116944 */

    /* Rear-right king pin: the rows of its rod rate that fall here. */
    {
        const double L = 0.28071337695236404 + z[10160];
        z[33850] = (-z[33840] * z[27909] - z[33848] * z[27891]) +
                   (z[27890] * z[33849] + z[27910] * z[33839]);
        z[33841] = row_dot(z, SR, 0, 32562) + (z[37378] * z[wR + 2] - z[37379] * z[wR + 1]);
        z[33838] = qel_divide_equation(qel, z[33841], L,
                                       RR "kingPin.motion._der_rRod_a[1] / (0.28071337695236404 + " RR
                                          "kingPin.motion.s)");
        z[33851] = -z[33838] * z[27910] - z[27889] * z[33849];
        z[33852] = z[33838] * z[27909] + z[27889] * z[33848];
        z[37380] = row_dot(z, SR, 0, 32562); /* temp_00116941 */
    }

    zeros(z, {35579, 35578, 35580, 35576, 35575, 35577});
    zeros(z, {35501, 35500, 35502});
    zeros(z, {35603, 35602, 35604});
    zeros(z, {35645, 35644, 35646, 35642, 35641});
    z[37325] = dot(z, 27675, wB);
    z[37324] = dot(z, 27672, wB);
    z[35643] = 0.0;
    z[37323] = dot(z, 27669, wB);
    z[37285] = dot(z, 27282, wB);
    z[37284] = dot(z, 27279, wB);
    z[37385] = dot(z, 27923, wR);
    z[37386] = dot(z, 27970, wKR);
    wheel_row_2_1(z, kWheel4Rows);
    z[37286] = dot(z, 27285, wB);
    zeros(z, {35498, 35497, 35499});
    zeros(z, {35510, 35509, 35511});
    zeros(z, {35585, 35584, 35586, 35591, 35590, 35592, 35588, 35587, 35589});

    /* Rear-left upper inner joints: the constraint point's velocity on the
     * lower-arm side and on the chassis side, their difference, and the
     * joint's coefficient rates. */
    for (int c = 0; c < 3; ++c) {
        chain_component(z, kUpperJointsArmSide, c, true);
        chain_component(z, kUpperJointsChassisSide, c, true);
        z[35365 + c] = z[kUpperJointsArmSide.v2[c]] - z[kUpperJointsChassisSide.v2[c]];
    }
    z.copy(35362, 36238, 3);
    resolved_rate_plain(z, {33548, E, 35362, 35365, wB, 37191, 0, 0});
    revolute_coefficient_rates(qel, kUpperInnerJoints, false);
    resolved_rate_with_copy(z, {35377, E, 35362, 35365, wB, 37197, 37194, 37203});

    /* Rear-left linkage force and the stabilizer's drop link, interleaved
     * as the sequence has them. */
    for (int c = 0; c < 3; ++c) z[kDamperForce + c] = z[28870] * z[27130 + c];
    z[kForceB + 1] = -row_dot(z, SL, 1, kDamperForce);
    for (int c = 0; c < 3; ++c) z[kSpringForce + c] = z[28865] * z[27079 + c];
    z[kForceA + 1] = -row_dot(z, SL, 1, kSpringForce);
    z[kForce + 1] = z[kForceA + 1] + z[kForceB + 1];
    for (int c = 0; c < 3; ++c) drop_link_component(z, c);
    z[28603] = row_dot(z, SL, 1, 28599);
    z[28606] = -qel_divide_equation(qel, z[28603], drop_link_length(z), LINK2_DIVISION("2"));
    z[kForceB] = -row_dot(z, SL, 0, kDamperForce);
    z[kForceA] = -row_dot(z, SL, 0, kSpringForce);
    z[kForce] = z[kForceA] + z[kForceB];
    z[kMoment + 2] = cross_c(z, kArm, kForce, 2);
    force_part(z, 2);
    z[28604] = row_dot(z, SL, 2, 28599);
    z[28605] = qel_divide_equation(qel, z[28604], drop_link_length(z), LINK2_DIVISION("3"));

    /* Rear stabilizer's left revolute. */
    for (int c = 0; c < 3; ++c) {
        chain_component(z, kStabilizerArmSide, c, true);
        if (c == 0) cross(z, 35704, wB, 17722);
        z[33978 + c] = link_rear(z, 33961 + c, E, c, 35704);
        z[35701 + c] = z[kStabilizerArmSide.v2[c]] - z[33978 + c];
    }
    z.copy(35698, 36367, 3);
    resolved_rate_plain(z, {33964, E, 35698, 35701, wB, 37441, 0, 0});
    revolute_coefficient_rates(qel, kStabilizerRevolute, true);
    revolute_angle_rate(qel, kStabilizerRevolute);
    transports(z, kStabilizerBarTransports);
    z[37439] = dot(z, 28491, wB);
    z[37438] = dot(z, 28488, wB);
    z[37440] = dot(z, 28494, wB);
    resolved_rate_with_copy(z, {35719, E, 35698, 35701, wB, 37450, 37447, 37456});
    zeros(z, {35723, 35722, 35724, 35729, 35728, 35730, 35732, 35731, 35733, 35726, 35725, 35727,
              35717, 35716, 35718});

    /* The drop link's unit vector (second component stored negated) and
     * its loop determinant. */
    z[28602] = row_dot(z, SL, 0, 28599);
    z[28607] = qel_divide_equation(qel, z[28602], drop_link_length(z), LINK2_DIVISION("1"));
    guarded_determinant_rear(z, {28607, 28606, 28605, -1.0, SL, 36371, 28475, 18927, 18939, 28596,
                                 28597});

    revolute_angle_rate(qel, kUpperInnerJoints);
    transports(z, kLeftUpperArmTransports);
    guarded_determinant_rear(z, {26687, 26688, 26689, 1.0, SL, 36250, UL, 17329, 17341, 26685,
                                 26686});

    /* Rear-left king pin's upper point from the upper inner joints'
     * chassis-side point over the upper arm, component 1 (piece 4 forms
     * components 2 and 3). */
    cross(z, 35389, wU, 15676);
    z[33591] = link_rear(z, 33562, UL, 0, 35389);
    cross(z, 35443, wU, 11614);
    z[33629] = link_rear(z, 33591, UL, 0, 35443);
    cross(z, 35446, wU, 15761);
    z[33631] = link_rear(z, 33629, UL, 0, 35446);
    cross(z, 35449, wU, 11669);
    z[33630] = link_rear_back(z, 33631, UL, 0, 35449);
}

/* ---- Piece 5 ---- */

namespace {

constexpr transport kLeftArmTransports[] = {
    {35320, 35326, wL, 15577}, {35323, 35329, wL, 13575}, {35266, 35299, wL, 15564},
    {35269, 35302, wL, 11416}, {35332, 35338, wL, 15590}, {35335, 35341, wL, 13639},
    {35464, 35467, wUL, 13828}, {35347, 35356, wUL, 13669},
};
constexpr transport kChassisTransports[] = {
    {34632, 34635, wB, 12673}, {34638, 34641, wB, 12685}, {34644, 34647, wB, 12697},
    {34626, 34629, wB, 12661}, {34620, 34623, wB, 12649}, {34614, 34617, wB, 12637},
    {34608, 34611, wB, 12625},
};

/* Third components of a steer link's rotation rows: e3_a[3] = e1 e2_a[2] -
 * e2 e2_a[1], then T_rel[i][3] = T2[i,1] e[3] + T2[i,2] e2_a[3] + T2[i,3]
 * e3_a[3] with the literal rotation T2 (its zero element takes no term). */
struct steer_rows {
    int e, e2a, e3a3, rows[3];
    double T2[9];
};

constexpr steer_rows kFrontRightSteer = {
    24851, 24872, 24877, {24886, 24889, 24892},
    {0.1766398888564651, -0.01709863150644064, -0.9841270174450971, -0.97954847456767,
     0.09481968380844354, -0.17746552773600113, 0.09634903028534461, 0.9953476098143169, 0.0}};
constexpr steer_rows kFrontLeftSteer = {
    23659, 23680, 23685, {23694, 23697, 23700},
    {0.1766398888564651, -0.01709863150644064, 0.9841270174450971, 0.97954847456767,
     -0.09481968380844354, -0.17746552773600113, 0.09634903028534461, 0.9953476098143169, 0.0}};

void steer_link_rows(const zvec& z, const steer_rows& s) {
    z[s.e3a3] = z[s.e] * z[s.e2a + 1] - z[s.e + 1] * z[s.e2a];
    for (int i = 0; i < 2; ++i) {
        z[s.rows[i]] = (s.T2[3 * i] * z[s.e + 2] + s.T2[3 * i + 1] * z[s.e2a + 2]) +
                       s.T2[3 * i + 2] * z[s.e3a3];
    }
    z[s.rows[2]] = s.T2[6] * z[s.e + 2] + s.T2[7] * z[s.e2a + 2];
}

}  // namespace

void rear_kinematics_piece5(qel_t* qel) {
    zvec z(qel);
    /* Rear-left linkage force moment, components 2 and 1. */
    z[kMoment + 1] = cross_c(z, kArm, kForce, 1);
    z[kMoment] = cross_c(z, kArm, kForce, 0);
    transports(z, kLeftArmTransports);
    wheel_rows(z, kWheel3Rows);
    zeros(z, {35891, 35890, 35892, 35888, 35887, 35889, 35882, 35881, 35883, 35879, 35878, 35880,
              35885, 35884, 35886});
    zeros(z, {35360, 35359, 35361});
    zeros(z, {35474, 35473});
    z[37253] = dot(z, 26777, wKL);
    z[37252] = dot(z, 26774, wKL);
    z[35475] = 0.0;
    /* Rate of the steer link's inner end relative to the king pin's lower
     * point, in the king pin's rod frame. */
    resolved_rate_with_copy(z, {35452, KL, 35437, 35440, wKL, 37257, 37254, 37263});
    zeros(z, {35315, 35314, 35316});
    z[37249] = dot(z, 26721, wL);
    z[37248] = dot(z, 26718, wL);

    /* Rear-left king pin: rate of its rod vector in the lower arm's frame,
     * of its unit vector and of the unit vectors e2_a, e3_a (the first
     * universal axis (-0.0166, 0, 0) leaves n2_a[1] and e2_a[1] zero). */
    {
        /* n2_a[2], n2_a[3] at 26703, 26704; e2_a[2], e2_a[3] at 26707,
         * 26708 (component 1 of both is not stored). */
        enum { u = 26860, v = 32521, U = 37242, n2a = 26702, len = 26706, e2a = 26706, e = 26687 };
        const double L = z[11627] + z[10154];
        z[U + 1] = row_dot(z, SL, 1, u);
        z[U] = row_dot(z, SL, 0, u);
        z[33640] = row_dot(z, SL, 2, v) + cross_c(z, U, wL, 2);
        z[33637] = qel_divide_equation(qel, z[33640], L, KINGPIN_DIVISION("3"));
        z[33641] = 0.016600000000000004 * z[33637];
        z[U + 2] = row_dot(z, SL, 2, u);
        z[33639] = row_dot(z, SL, 1, v) + cross_c(z, U, wL, 1);
        z[33636] = qel_divide_equation(qel, z[33639], L, KINGPIN_DIVISION("2"));
        z[33642] = -0.016600000000000004 * z[33636];
        z[33643] = (2.0 * z[33642]) * z[n2a + 2] + (2.0 * z[33641]) * z[n2a + 1];
        z[33644] = qel_divide_equation(qel, z[33643], z[37718] + z[37718],
                                       RL "kingPin.motion._der_length2_n2_a / (2 * temp_00123699)");
        z[33645] = qel_divide_equation(qel, z[33641] * z[len] - z[n2a + 1] * z[33644],
                                       z[len] * z[len], KINGPIN_E2_RATE("2"));
        z[33646] = qel_divide_equation(qel, z[33642] * z[len] - z[n2a + 2] * z[33644],
                                       z[len] * z[len], KINGPIN_E2_RATE("3"));
        z[37247] = row_dot(z, SL, 2, v); /* temp_00114961 */
        z[37246] = row_dot(z, SL, 1, v); /* temp_00114958 */
        z[33647] = (-z[33637] * z[e2a + 1] - z[33645] * z[e + 2]) +
                   (z[e + 1] * z[33646] + z[e2a + 2] * z[33636]);
        z[33638] = row_dot(z, SL, 0, v) + cross_c(z, U, wL, 0);
        z[33635] = qel_divide_equation(qel, z[33638], L, KINGPIN_DIVISION("1"));
        z[33648] = -z[33635] * z[e2a + 2] - z[e] * z[33646];
        z[33649] = z[33635] * z[e2a + 1] + z[e] * z[33645];
        z[37245] = row_dot(z, SL, 0, v); /* temp_00114955 */
    }

    zeros(z, {35309, 35308, 35310, 35306, 35305, 35307});
    zeros(z, {35297, 35296, 35298});
    zeros(z, {35399, 35398, 35400});
    zeros(z, {35462, 35461, 35463, 35459, 35458, 35460, 35456, 35455});
    z[37190] = dot(z, 26473, wB);
    z[37189] = dot(z, 26470, wB);
    z[35457] = 0.0;
    z[37188] = dot(z, 26467, wB);
    z[37126] = dot(z, 26080, wB);
    z[37125] = dot(z, 26077, wB);
    z[37250] = dot(z, 26724, wL);
    z[37251] = dot(z, 26771, wKL);
    wheel_row_2_1(z, kWheel3Rows);
    z[37127] = dot(z, 26083, wB);
    zeros(z, {35294, 35293, 35295});
    zeros(z, {35318, 35317, 35319});
    zeros(z, {35381, 35380, 35382, 35387, 35386, 35388, 35384, 35383, 35385});
    zeros(z, {35946, 35945, 35947});
    transports(z, kChassisTransports);
    z[31804] = z[129];
    cross_with_zeros(z, 35155, 35164, wP, 11168);
    steer_link_rows(z, kFrontRightSteer);
    steer_link_rows(z, kFrontLeftSteer);

    /* Front-left king pin's rod rate: its upper point over the upper arm
     * minus its lower point (piece 1). */
    const int links[4] = {14903, 10600, 14988, 10655};
    const int x[4] = {34767, 34824, 34827, 34830};
    const int v[4][3] = {{32748, 32752, 32756}, {32795, 32888, 32894},
                         {32797, 32890, 32896}, {32796, 32889, 32895}};
    for (int c = 0; c < 3; ++c) {
        for (int k = 0; k < 4; ++k) {
            if (c == 0) cross(z, x[k], wUF, links[k]);
            const int prev = k == 0 ? 32701 + c : v[k - 1][c];
            z[v[k][c]] = k < 3 ? link_front(z, prev, UF, c, x[k]) : link_front_back(z, prev, UF, c, x[k]);
        }
        z[32419 + c] = z[v[3][c]] - z[32704 + c];
    }
}

}  // namespace d35
}  // namespace zolmar5
