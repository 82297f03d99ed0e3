/* Initialization piece 4, groups 1 to 4: the front-right spring and damper
 * line forces, and the front stabilizer's two linkages.
 *
 * Each stabilizer linkage is a revolute joint on the chassis, closed by the
 * drop link (link2) that reaches down to the suspension's lower arm: the
 * joint's angle follows from where the lower arm holds the drop link's
 * lower point, with the branch chosen here once for the whole simulation.
 * The torsion bar between the two arms (stabilizerCompliance) twists by
 * the difference of their angles. */
#include "initialize_linkage_family_instances.h"
#include "initialize_front_stabilizer_and_rear_left.h"

namespace zolmar5 {
namespace init45 {

namespace {

/* Orientation of the front-right lower arm's stabilizer frame, in which the
 * front-right spring and damper forces are resolved, and their moment arm
 * (lowerSpringDamperMount.translation1.r). */
constexpr int kFrontRightArmFrame = 25149;
constexpr int kFrontRightForceArm = 15121;

/* A point of the stabilizer's chassis side: m0 and its velocity, the two
 * chassis offsets to the stabilizer's centre m2, the points and
 * velocities, and the cross products of the chassis rate with the
 * offsets. */
constexpr int kM0 = 31839, kDM0 = 32493, kCM1 = 13526, kCM2 = 11326;
constexpr int kM1 = 25978, kM2 = 25601, kDM1 = 33304, kDM2 = 33281;
constexpr int kWcCM1 = 35188, kWcCM2 = 35185;

/* One linkage of the front stabilizer. */
struct stabilizer_linkage {
    const length_revolute* joint;
    const rod* link;
    int T, w, p0, dp0[3];          /* the lower arm's stabilizer frame, rate, point */
    int c1, c2, c3, c4, c5, c6, c7; /* offsets (see the written points) */
    int p1, p2, p3, d, phi;
    int x1, x2, dp1, dp2, x3, dp3, dd;
    int d_copy, a_copy, dd_copy, a_copy2, da_again, Tc_dd;
    int T_b, w_b, R_w, wb_c4, wb_c5, p4, nax, p5, p6;
};

constexpr stabilizer_linkage kLeft = {
    &kFrontStabilizerLeft, &kFrontStabilizerLeftLink,
    23957, 22910, 22952, {32638, 32642, 32646},
    13079, 17141, 17081, 17105, 18554, 17131, 17149,
    23954, 25752, 25667, 36195, 25987,
    35170, 35182, 33278, 33301, 35179, 33298, 35176,
    35173, 37038, 37044, 37047, 35194, 37053,
    25613, 25689, 37035, 35209, 35212, 25670, 25722, 25716, 25758};

constexpr stabilizer_linkage kRight = {
    &kFrontStabilizerRight, &kFrontStabilizerRightLink,
    25149, 24108, 24150, {32906, 32914, 32922},
    15128, 17227, 17167, 17191, 18596, 17217, 17235,
    25146, 25939, 25854, 36205, 25988,
    35221, 35233, 33345, 33365, 35230, 33362, 35227,
    35224, 37077, 37083, 37086, 35239, 37092,
    25800, 25876, 37074, 35248, 35251, 25857, 25909, 25903, 25945};

/* Component j of the lower-arm points p1 (p0 + T^T c1) and p2, the drop
 * link's lower point. */
void arm_points(const zvec& z, const stabilizer_linkage& s, int j) {
    z[s.p1 + j - 1] = placed(z, s.p0 + j - 1, s.c1, s.T, j);
    z[s.p2 + j - 1] = placed(z, s.p1 + j - 1, s.c2, s.T, j);
}

/* Component j of the joint origin p3 = m2 + T_c^T c3 and of d = p2 - p3. */
void joint_origin(const zvec& z, const stabilizer_linkage& s, int j) {
    z[s.p3 + j - 1] = placed(z, kM2 + j - 1, s.c3, kChassisFrame, j);
    z[s.d + j - 1] = z[s.p2 + j - 1] - z[s.p3 + j - 1];
}

/* The joint's input a = T_c d, components 3, 2, 1. */
void joint_input(const zvec& z, const stabilizer_linkage& s) {
    const int a = s.joint->a;
    z[a + 2] = resolved(z, kChassisFrame, s.d, 3);
    z[a + 1] = resolved(z, kChassisFrame, s.d, 2);
    z[a] = resolved(z, kChassisFrame, s.d, 1);
}

/* Position level, branch choice, angle and the arm's angle from its
 * offset G0. */
void joint_angle(qel_t* qel, const zvec& z, const stabilizer_linkage& s, vector3_record* e,
                 vector3_record* a, vector3_record* b) {
    joint_input(z, s);
    revolute_position(qel, z, *s.joint);
    revolute_branch(qel, z, *s.joint, e, a, b);
    revolute_angle(qel, z, *s.joint);
    z[s.phi] = z[s.joint->angle] - z[s.joint->G0];
}

/* The cross products w x c1 and w x c2 of the lower arm. */
void arm_cross(const zvec& z, int target, int w, int c) {
    z[target] = crossed(z, w, c, 1);
    z[target + 1] = crossed(z, w, c, 2);
    z[target + 2] = crossed(z, w, c, 3);
}

/* Component j of the velocity chain: dp1, dp2 along the lower arm, dp3 from
 * the stabilizer centre's velocity, dd = dp2 - dp3. With centre set, the
 * centre's velocities dm1 and dm2 are formed first (the right linkage
 * does; the left reads them). */
void chain_velocity(const zvec& z, const stabilizer_linkage& s, int j, bool centre) {
    z[s.dp1 + j - 1] = placed(z, s.dp0[j - 1], s.x1, s.T, j);
    if (j == 1) arm_cross(z, s.x2, s.w, s.c2);
    z[s.dp2 + j - 1] = placed(z, s.dp1 + j - 1, s.x2, s.T, j);
    if (centre) {
        if (j == 1) arm_cross(z, kWcCM1, kChassisRate, kCM1);
        z[kDM1 + j - 1] = placed(z, kDM0 + j - 1, kWcCM1, kChassisFrame, j);
        if (j == 1) arm_cross(z, kWcCM2, kChassisRate, kCM2);
        z[kDM2 + j - 1] = placed(z, kDM1 + j - 1, kWcCM2, kChassisFrame, j);
        if (j == 1) arm_cross(z, s.x3, kChassisRate, s.c3);
    }
    z[s.dp3 + j - 1] = placed(z, kDM2 + j - 1, s.x3, kChassisFrame, j);
    z[s.dd + j - 1] = z[s.dp2 + j - 1] - z[s.dp3 + j - 1];
}

/* d' (copies of d), a' = T_c d' and the joint's da = T_c dd + a' x w_c, in
 * the order a'3, a'2, da1, a'1, da2, da3. */
void joint_input_rate(const zvec& z, const stabilizer_linkage& s) {
    z.copy(s.d_copy, s.d, 3);
    const int a = s.a_copy, da = s.joint->da;
    z[a + 2] = resolved(z, kChassisFrame, s.d_copy, 3);
    z[a + 1] = resolved(z, kChassisFrame, s.d_copy, 2);
    z[da] = turning_rate(z, kChassisFrame, s.dd, a, kChassisRate, 1);
    z[a] = resolved(z, kChassisFrame, s.d_copy, 1);
    z[da + 1] = turning_rate(z, kChassisFrame, s.dd, a, kChassisRate, 2);
    z[da + 2] = turning_rate(z, kChassisFrame, s.dd, a, kChassisRate, 3);
}

/* T_c dd (components 3, 2), dd'' (copies of dd), a'' = T_c d' a third time
 * and da'' = T_c dd'' + a'' x w_c (da again), then (T_c dd)1 and da''1. */
void joint_input_rate_again(const zvec& z, const stabilizer_linkage& s) {
    z[s.Tc_dd + 2] = resolved(z, kChassisFrame, s.dd, 3);
    z[s.Tc_dd + 1] = resolved(z, kChassisFrame, s.dd, 2);
    z.copy(s.dd_copy, s.dd, 3);
    const int a = s.a_copy2, da = s.da_again;
    z[a + 1] = resolved(z, kChassisFrame, s.d_copy, 2);
    z[a] = resolved(z, kChassisFrame, s.d_copy, 1);
    z[da + 2] = turning_rate(z, kChassisFrame, s.dd_copy, a, kChassisRate, 3);
    z[a + 2] = resolved(z, kChassisFrame, s.d_copy, 3);
    z[da + 1] = turning_rate(z, kChassisFrame, s.dd_copy, a, kChassisRate, 2);
    z[s.Tc_dd] = resolved(z, kChassisFrame, s.dd, 1);
    z[da] = turning_rate(z, kChassisFrame, s.dd_copy, a, kChassisRate, 1);
}

void frame_b(const zvec& z, const stabilizer_linkage& s, int i, int j) {
    revolute_frame_b(z, *s.joint, kChassisFrame, s.T_b, i, j);
}
void w_b(const zvec& z, const stabilizer_linkage& s, int i) {
    z[s.w_b + i - 1] = revolute_w_b(z, *s.joint, kChassisRate, i);
}
void R_w(const zvec& z, const stabilizer_linkage& s, int i) {
    z[s.R_w + i - 1] = revolute_R_w(z, *s.joint, kChassisRate, i);
}
void wb_cross(const zvec& z, const stabilizer_linkage& s, int target, int c, int k) {
    z[target + k - 1] = crossed(z, s.w_b, c, k);
}

/* Component j of the arm's points: p4 = p3 + T_b^T c4, the axial vector
 * nax = T_b^T c6, p5 = nax + p4, the arm end p6 = p5 - T_b^T c7, and the
 * drop link's rod vector p6 - p2. */
void arm_end(const zvec& z, const stabilizer_linkage& s, int j) {
    const int Tb = s.T_b, c6 = s.c6, c7 = s.c7;
    z[s.p4 + j - 1] = placed(z, s.p3 + j - 1, s.c4, Tb, j);
    z[s.nax + j - 1] = z[c6 + 2] * z[at(Tb, 3, j)] +
                       (z[at(Tb, 1, j)] * z[c6] + z[c6 + 1] * z[at(Tb, 2, j)]);
    z[s.p5 + j - 1] = z[s.nax + j - 1] + z[s.p4 + j - 1];
    z[s.p6 + j - 1] = (z[s.p5 + j - 1] - z[c7] * z[at(Tb, 1, j)]) -
                      (z[c7 + 2] * z[at(Tb, 3, j)] + z[at(Tb, 2, j)] * z[c7 + 1]);
    z[s.link->rRod_0 + j - 1] = z[s.p6 + j - 1] - z[s.p2 + j - 1];
}

/* The drop link: its direction in the lower arm's frame (second component
 * stored negated) and the guarded lever product. */
void drop_link(qel_t* qel, const zvec& z, const rod& r) {
    for (int i = 1; i <= 3; ++i) {
        rod_rRod_a(z, r, i);
        rod_direction(qel, z, r, i);
    }
    rod_lever(z, r);
}

}  // namespace

void front_right_line_forces(qel_t* qel) {
    zvec z(qel);
    const line_force& D = kFrontRightDamper;
    const line_force& S = kFrontRightSpring;
    /* The damper's third relative velocity: its chassis mount's (33416)
     * carried over w_c x c (37116), against the lower point's (33419). */
    z[33413] = placed(z, 33416, 37116, kChassisFrame, 3);
    z[D.u + 2] = z[33419] - z[33413];
    damper_speed_and_force(qel, z, D);
    line_vector_b(z, D, 1);
    line_direction(qel, z, D, 2);
    line_vector_b(z, D, 2);
    line_direction(qel, z, D, 3);
    line_vector_b(z, D, 3);
    line_projection_b(z, D, kFrontRightArmFrame, 1);

    for (int k = 1; k <= 3; ++k) {
        line_mount(z, S.q, 25109, kFrontRightSpringMount, k);
        line_side_a(z, S, k);
        line_relative(z, S, k);
    }
    line_length(qel, z, S);
    line_direction(qel, z, S, 1);
    spring_deflection_and_force(z, S);
    line_vector_b(z, S, 1);
    line_direction(qel, z, S, 2);
    line_vector_b(z, S, 2);
    line_direction(qel, z, S, 3);
    line_vector_b(z, S, 3);
    line_projection_b(z, S, kFrontRightArmFrame, 1);

    /* F = the negated spring and damper forces in the stabilizer frame and
     * its moment r_b x F: components 1 and 3 and the second moment here,
     * the rest at the end of the right stabilizer linkage. */
    z[25091] = z[S.projection_b] + z[D.projection_b];
    line_projection_b(z, D, kFrontRightArmFrame, 3);
    line_projection_b(z, S, kFrontRightArmFrame, 3);
    z[25093] = z[S.projection_b + 2] + z[D.projection_b + 2];
    const int rb = kFrontRightForceArm;
    z[25095] = -z[25093] * z[rb] + z[rb + 2] * z[25091];
}

void front_right_side_a_forces(qel_t* qel) {
    zvec z(qel);
    const line_force* const damper_then_spring[] = {&kFrontRightDamper, &kFrontRightSpring};
    for (const line_force* l : damper_then_spring) {
        line_vector_a(z, *l, 1);
        line_vector_a(z, *l, 2);
        line_vector_a(z, *l, 3);
        line_projection_a(z, *l);
    }
}

void front_stabilizer_left_position(qel_t* qel, piece4_arrays* arrays) {
    zvec z(qel);
    const stabilizer_linkage& s = kLeft;
    for (int j = 1; j <= 3; ++j) {
        arm_points(z, s, j);
        z[kM1 + j - 1] = placed(z, kM0 + j - 1, kCM1, kChassisFrame, j);
        z[kM2 + j - 1] = placed(z, kM1 + j - 1, kCM2, kChassisFrame, j);
        joint_origin(z, s, j);
    }
    joint_angle(qel, z, s, &arrays->left_e, &arrays->left_a, &arrays->left_b);
}

void front_stabilizer_right(qel_t* qel, piece4_arrays* arrays) {
    zvec z(qel);
    const stabilizer_linkage& s = kRight;
    const length_revolute& j = *s.joint;
    for (int k = 1; k <= 3; ++k) {
        arm_points(z, s, k);
        joint_origin(z, s, k);
    }
    joint_angle(qel, z, s, &arrays->right_e, &arrays->right_a, &arrays->right_b);

    /* The bar's torque from the twist between the two arms. */
    z[25994] = z[kRight.phi] - z[kLeft.phi];
    z[26016] = z[2572] - (-z[25994] - z[2571]) * z[2573];

    revolute_cos(qel, z, j);
    revolute_R(z, j, 1, 1);
    revolute_sin(qel, z, j);
    revolute_R(z, j, 1, 2);
    revolute_R(z, j, 1, 3);

    arm_cross(z, s.x1, s.w, s.c1);
    for (int k = 1; k <= 3; ++k) chain_velocity(z, s, k, true);
    joint_input_rate(z, s);
    revolute_rates(qel, z, j);

    revolute_w_rel(z, j, 2);
    revolute_R_row(z, j, 3);
    R_w(z, s, 3);
    revolute_w_rel(z, j, 3);
    revolute_R_row(z, j, 2);
    R_w(z, s, 2);
    static constexpr int kZeros[] = {35238, 35237, 35236, 35247, 35246, 35245, 35208, 35207,
                                     35206, 35205, 35204, 35203, 35244, 35243, 35242};
    d35::zeros(z, kZeros);
    joint_input_rate_again(z, s);

    R_w(z, s, 1);
    revolute_w_rel(z, j, 1);
    w_b(z, s, 2);
    w_b(z, s, 1);
    w_b(z, s, 3);
    frame_b(z, s, 3, 1);
    frame_b(z, s, 1, 1);
    z[35256] = 0.0;
    z[35255] = 0.0;
    wb_cross(z, s, s.wb_c4, s.c4, 3);
    wb_cross(z, s, s.wb_c4, s.c4, 2);
    frame_b(z, s, 2, 1);
    z[35254] = 0.0;
    wb_cross(z, s, s.wb_c4, s.c4, 1);
    z[35259] = 0.0;
    z[35258] = 0.0;
    wb_cross(z, s, s.wb_c5, s.c5, 3);
    wb_cross(z, s, s.wb_c5, s.c5, 2);
    z[35257] = 0.0;
    wb_cross(z, s, s.wb_c5, s.c5, 1);
    frame_b(z, s, 3, 2);
    frame_b(z, s, 1, 2);
    frame_b(z, s, 2, 2);
    frame_b(z, s, 3, 3);
    frame_b(z, s, 1, 3);
    frame_b(z, s, 2, 3);
    for (int k = 1; k <= 3; ++k) arm_end(z, s, k);
    drop_link(qel, z, *s.link);

    /* The rest of the front-right force and moment in the stabilizer
     * frame. */
    const line_force& D = kFrontRightDamper;
    const line_force& S = kFrontRightSpring;
    line_projection_b(z, D, kFrontRightArmFrame, 2);
    line_projection_b(z, S, kFrontRightArmFrame, 2);
    z[25092] = z[S.projection_b + 1] + z[D.projection_b + 1];
    const int rb = kFrontRightForceArm;
    z[25096] = -z[25091] * z[rb + 1] + z[rb] * z[25092];
    z[25094] = -z[25092] * z[rb + 2] + z[rb + 1] * z[25093];
}

void front_stabilizer_left_rates(qel_t* qel) {
    zvec z(qel);
    const stabilizer_linkage& s = kLeft;
    const length_revolute& j = *s.joint;
    revolute_cos(qel, z, j);
    revolute_sin(qel, z, j);
    revolute_R(z, j, 1, 3);
    revolute_R(z, j, 1, 1);
    revolute_R(z, j, 1, 2);
    frame_b(z, s, 1, 1);
    z[35199] = 0.0;
    z[35198] = 0.0;
    z[s.x3 + 2] = crossed(z, kChassisRate, s.c3, 3);
    z[s.x3 + 1] = crossed(z, kChassisRate, s.c3, 2);
    z[35197] = 0.0;
    z[s.x3] = crossed(z, kChassisRate, s.c3, 1);
    revolute_R_row(z, j, 2);

    arm_cross(z, s.x1, s.w, s.c1);
    for (int k = 1; k <= 3; ++k) chain_velocity(z, s, k, false);
    joint_input_rate(z, s);
    revolute_rates(qel, z, j);

    revolute_w_rel(z, j, 2);
    w_b(z, s, 2);
    z[35217] = 0.0;
    revolute_w_rel(z, j, 3);
    R_w(z, s, 1);
    revolute_w_rel(z, j, 1);
    revolute_R_row(z, j, 3);
    R_w(z, s, 3);
    static constexpr int kZeros[] = {35193, 35192, 35191, 35202, 35201, 35200};
    d35::zeros(z, kZeros);
    joint_input_rate_again(z, s);

    w_b(z, s, 3);
    z[35216] = 0.0;
    R_w(z, s, 2);
    w_b(z, s, 1);
    wb_cross(z, s, s.wb_c4, s.c4, 3);
    wb_cross(z, s, s.wb_c4, s.c4, 2);
    frame_b(z, s, 2, 1);
    z[35215] = 0.0;
    wb_cross(z, s, s.wb_c4, s.c4, 1);
    frame_b(z, s, 3, 1);
    z[35220] = 0.0;
    z[35219] = 0.0;
    wb_cross(z, s, s.wb_c5, s.c5, 3);
    wb_cross(z, s, s.wb_c5, s.c5, 2);
    z[35218] = 0.0;
    wb_cross(z, s, s.wb_c5, s.c5, 1);
    frame_b(z, s, 1, 2);
    frame_b(z, s, 2, 2);
    frame_b(z, s, 3, 2);
    frame_b(z, s, 1, 3);
    frame_b(z, s, 2, 3);
    frame_b(z, s, 3, 3);
    for (int k = 1; k <= 3; ++k) arm_end(z, s, k);
    drop_link(qel, z, *s.link);
}

}  // namespace init45
}  // namespace zolmar5
