/* Derivative piece 7, first run: the front stabilizer's velocity level on
 * both sides with its torsion torque (and the front-right spring and
 * damper forces in the lower-arm frame, which the sorted order places
 * among them), then the front-right linkage's velocity kinematics. */
#include "derivatives_front_linkage_instances.h"
#include "derivatives_front_wheels.h"

namespace zolmar5 {
namespace d67 {
namespace {

const int E = kChassisOrientation;
const int w_c = kChassisAngularVelocity;

/* Velocity chains of one stabilizer side's link ends, then the rate of
 * the joint-to-rod-end vector, the angle rate and the arm's angular
 * velocity. The left chain passes the stabilizer centre and mount; the
 * right one starts its joint-centre chain from the left mount. */
void stabilizer_rates(qel_t* qel, const zvec& z, const stabilizer_side& p, bool left) {
    fixed_offset(z, p.wA, p.ta, p.Ca);
    point_velocity(z, p.Ca, p.S, p.VA[0], p.V1[0], 0);
    fixed_offset(z, p.wA, p.tj, p.Cb);
    point_velocity(z, p.Cb, p.S, p.V1[0], p.V2[0], 0);
    if (left) {
        fixed_offset(z, w_c, kStabilizerToCenter, kStabilizerCentreCross);
        point_velocity(z, kStabilizerCentreCross, E, kStabilizerReferenceVelocity,
                       kStabilizerCentreVelocity[0], 0);
        fixed_offset(z, w_c, kStabilizerMountOffset, kStabilizerMountCross);
        point_velocity(z, kStabilizerMountCross, E, kStabilizerCentreVelocity[0],
                       kStabilizerMountVelocity[0], 0);
    }
    fixed_offset(z, w_c, p.tq, p.Ce);
    point_velocity(z, p.Ce, E, kStabilizerMountVelocity[0], p.V5[0], 0);
    z[p.dv] = z[p.V2[0]] - z[p.V5[0]];
    for (int k = 1; k < 3; ++k) {
        point_velocity(z, p.Ca, p.S, p.VA[k], p.V1[k], k);
        point_velocity(z, p.Cb, p.S, p.V1[k], p.V2[k], k);
        if (left) {
            point_velocity(z, kStabilizerCentreCross, E, kStabilizerReferenceVelocity + k,
                           kStabilizerCentreVelocity[k], k);
            point_velocity(z, kStabilizerMountCross, E, kStabilizerCentreVelocity[k],
                           kStabilizerMountVelocity[k], k);
        }
        point_velocity(z, p.Ce, E, kStabilizerMountVelocity[k], p.V5[k], k);
        z[p.dv + k] = z[p.V2[k]] - z[p.V5[k]];
    }
    rod_vector_rate(z, p);
    stabilizer_angle_rate(qel, z, p);
    arm_angular_velocity(z, p);
}

/* The relative velocity in chassis axes from its second copy and the
 * second copy of the joint-to-rod-end vector (the left and right sides
 * share this stretch of the acceleration-level terms). */
void stabilizer_relative_terms(const zvec& z, const stabilizer_side& p) {
    chassis_relative_velocity(z, p, 1);
    chassis_relative_velocity(z, p, 0);
    z.copy(p.dvc, p.dv, 3);
    resolved_rod_vector(z, p.rho_c, p.dc, 0);
    resolved_rod_vector(z, p.rho_c, p.dc, 2);
    resolved_rod_rate(z, p.vc, p.rho_c, p.dvc, 1);
    resolved_rod_vector(z, p.rho_c, p.dc, 1);
    resolved_rod_rate(z, p.vc, p.rho_c, p.dvc, 0);
    chassis_relative_velocity(z, p, 2);
    resolved_rod_rate(z, p.vc, p.rho_c, p.dvc, 2);
}

/* The front-right spring and damper forces resolved in the right lower-
 * arm frame. */
void right_spring_damper_forces(const zvec& z) {
    const int S = kStabilizerRight.S;
    for (int j = 0; j < 3; ++j) z[36177 + j] = z[26013] * z[25041 + j];
    auto against = [&](int row, int f) {
        const int s = S + 3 * row;
        return ((-z[s] * z[f]) - (z[f + 1] * z[s + 1])) - (z[f + 2] * z[s + 2]);
    };
    z[25089] = against(1, 36177);
    for (int j = 0; j < 3; ++j) z[36168 + j] = z[26005] * z[24990 + j];
    z[25035] = against(1, 36168);
    z[25092] = z[25035] + z[25089];
    z[25088] = against(0, 36177);
    z[25034] = against(0, 36168);
    z[25091] = z[25034] + z[25088];
    z[25096] = ((-z[25091]) * z[15122]) + (z[15121] * z[25092]);
    z[25090] = against(2, 36177);
    z[25036] = against(2, 36168);
    z[25093] = z[25036] + z[25090];
}

void front_stabilizer(qel_t* qel, const zvec& z) {
    const stabilizer_side& L = kStabilizerLeft;
    const stabilizer_side& R = kStabilizerRight;

    stabilizer_rates(qel, z, L, true);
    stabilizer_torsion(z, L, R);
    rod_direction(qel, z, L, 0);
    pivot_determinant(z, L);

    /* Left acceleration-level terms */
    fixed_offset_with_zeros(z, L.wb, L.mu, L.X, 35219, 35218, 35220);
    z[35216] = 0.0;
    z[35215] = 0.0;
    z[L.Y + 1] = cross_of(z, L.wb, L.tb, 1);
    z[L.Y] = cross_of(z, L.wb, L.tb, 0);
    arm_chassis_rate(z, L, 2);
    arm_chassis_rate(z, L, 1);
    z[35217] = 0.0;
    z[L.Y + 2] = cross_of(z, L.wb, L.tb, 2);
    arm_chassis_rate(z, L, 0);
    stabilizer_relative_terms(z, L);
    static constexpr int kLeftZeros[] = {35201, 35200, 35202, 35192, 35191, 35193,
                                         35198, 35197, 35199};
    for (int i : kLeftZeros) z[i] = 0.0;

    for (int k = 0; k < 3; ++k) arm_chain(z, R, k);
    rod_direction(qel, z, R, 1);
    right_spring_damper_forces(z);
    rod_direction(qel, z, R, 2);
    stabilizer_rates(qel, z, R, false);

    /* Right acceleration-level terms */
    fixed_offset_with_zeros(z, R.wb, R.mu, R.X, 35258, 35257, 35259);
    fixed_offset_with_zeros(z, R.wb, R.tb, R.Y, 35255, 35254, 35256);
    arm_chassis_rate(z, R, 1);
    arm_chassis_rate(z, R, 0);
    arm_chassis_rate(z, R, 2);
    stabilizer_relative_terms(z, R);
    static constexpr int kRightZeros[] = {35243, 35242, 35244, 35204, 35203, 35205, 35207, 35206,
                                          35208, 35246, 35245, 35247, 35237, 35236, 35238};
    for (int i : kRightZeros) z[i] = 0.0;

    rod_direction(qel, z, R, 0);
    pivot_determinant(z, R);
}

/* Front-right linkage: lower-arm and chassis points, upper inner joint,
 * upper arm, king pin, its second joint and the upright, steering arm and
 * steer link. T_l, w_l: lower arm; T_u, w_u: upper arm; T_k, w_k: king
 * pin body; T_n, w_n: upright. */
void front_right_linkage(qel_t* qel, const zvec& z) {
    const int T_l = 25149, w_l = 24108, T_u = 24359, w_u = 24502, T_k = 24726, w_k = 24735;
    const int T_m2 = 24688, T_n = 25137, w_n = 24227, T_sr = 24884, w_s = 24911;
    const int cos_m2 = 37688, sin_m2 = 37689;

    /* Row 2 of the second king-pin joint's rotation, axis folded in */
    z[24693] = 0.063344165329726 * z[sin_m2] +
               (0.10477039679001322 + (-0.10477039679001322) * z[cos_m2]);
    z[24692] = 0.9888542131074454 * z[cos_m2] + 0.011145786892554584;

    /* Lower ball joint and upper arm inner point, and their difference */
    fixed_offset(z, w_l, 10868, 34938);
    point_velocity(z, 34938, T_l, 32906, 32955, 0);
    fixed_offset(z, w_l, 15114, 34941);
    point_velocity(z, 34941, T_l, 32955, 32978, 0);
    fixed_offset(z, w_c, 11116, 34956);
    point_velocity(z, 34956, E, 32981, 32958, 0);
    fixed_offset(z, w_c, 16864, 34950);
    point_velocity(z, 34950, E, 32958, 32975, 0);
    z[34947] = z[32978] - z[32975];
    static constexpr int kLowerArm[3] = {32906, 32914, 32922};
    static constexpr int kLowerMid[3] = {32955, 32956, 32957};
    static constexpr int kBallJoint[3] = {32978, 32979, 32980};
    static constexpr int kChassisRef[3] = {32981, 32982, 32983};
    static constexpr int kChassisMid[3] = {32958, 32959, 32960};
    static constexpr int kInner[3] = {32975, 32976, 32977};
    for (int k = 1; k < 3; ++k) {
        point_velocity(z, 34938, T_l, kLowerArm[k], kLowerMid[k], k);
        point_velocity(z, 34941, T_l, kLowerMid[k], kBallJoint[k], k);
        point_velocity(z, 34956, E, kChassisRef[k], kChassisMid[k], k);
        point_velocity(z, 34950, E, kChassisMid[k], kInner[k], k);
        z[34947 + k] = z[kBallJoint[k]] - z[kInner[k]];
    }

    /* Upper inner joint and the upper arm */
    relative_position_rate(z, kRightUpperInnerPosition);
    constraint_coefficient_rates(z, kRightUpperInnerJoint);
    constrained_angle_rate(qel, z, kRightUpperInnerJoint);
    for (int k = 0; k < 3; ++k) {
        z[24391 + k] = z[32450] * z[16853 + k];
        angular_velocity(z, 24382, w_c, 24391, w_u, k);
    }
    fixed_offset_with_zeros(z, w_u, 18430, 34995, 35002, 35001, 35003);
    fixed_offset_with_zeros(z, w_u, 16902, 34998, 35005, 35004, 35006);
    fixed_offset_with_zeros(z, w_u, 18417, 34980, 34990, 34989, 34991);
    fixed_offset_with_zeros(z, w_u, 16895, 34983, 34993, 34992, 34994);
    fixed_offset_with_zeros(z, w_u, 18443, 35007, 35014, 35013, 35015);
    fixed_offset_with_zeros(z, w_u, 16966, 35010, 35017, 35016, 35018);
    guarded_denominator(z, kRightKingPinDenominator);

    /* Upper ball joint, and the king pin axial vector's rate */
    static constexpr int kUpper1[3] = {33013, 33017, 33021};
    static constexpr int kUpper2[3] = {33037, 33039, 33080};
    static constexpr int kUpper3[3] = {33038, 33040, 33081};
    for (int k = 0; k < 3; ++k) {
        if (k == 0) fixed_offset(z, w_u, 16888, 34977);
        point_velocity(z, 34977, T_u, kInner[k], kUpper1[k], k);
        if (k == 0) fixed_offset(z, w_u, 10996, 35019);
        point_velocity(z, 35019, T_u, kUpper1[k], kUpper2[k], k);
        if (k == 0) fixed_offset(z, w_u, 16973, 35022);
        point_velocity(z, 35022, T_u, kUpper2[k], kUpper3[k], k);
        z[32460 + k] = z[kUpper3[k]] - z[kBallJoint[k]];
    }

    /* King pin rod joint and the king pin body */
    rod_joint_body(qel, z, kRightKingPin, 24635, w_l, w_k);

    /* Steering-side point relative to the lower ball joint */
    fixed_offset(z, w_c, 11137, 35098);
    static constexpr int kSteering[3] = {33213, 33228, 33242};
    for (int k = 0; k < 3; ++k) {
        point_velocity(z, 35098, E, kSteering[k], 33101 + k, k);
        z[35040 + k] = z[33101 + k] - z[kBallJoint[k]];
    }

    /* Second king-pin joint and the upright */
    relative_position_rate(z, kRightKingPinMotion2Position);
    king_pin_motion2_right_coefficient_rates(z);
    constrained_angle_rate(qel, z, kRightKingPinMotion2);
    z[24697] = 0.063344165329726 * z[32466];
    angular_velocity(z, T_m2, w_k, 24697, w_n, 0);
    z[24691] = 0.9923919234990406 * z[sin_m2] +
               (0.00668747213553276 * z[cos_m2] - 0.00668747213553276);
    z[24698] = -0.10557360888287652 * z[32466];
    angular_velocity(z, T_m2, w_k, 24697, w_n, 1);
    z[24699] = -0.9923919234990406 * z[32466];
    angular_velocity(z, T_m2, w_k, 24697, w_n, 2);
    for (int j = 0; j < 3; ++j) {
        z[25140 + j] = z[T_k + 6 + j] * z[24693] + (z[24691] * z[T_k + j] + z[T_k + 3 + j] * z[24692]);
    }
    fixed_offset_with_zeros(z, w_n, 13264, 35031, 35035, 35034, 35036);

    /* Steering arm, and the steer link axial vector's rate */
    z[35043] = 0.08 * z[w_n + 1];
    z[35044] = (-z[w_n]) * 0.08 + z[w_n + 2] * (-0.12200000000000001);
    z[35045] = 0.12200000000000001 * z[w_n + 1];
    for (int k = 0; k < 3; ++k) {
        z[33098 + k] = column_times(z, T_n, k, 35043);
        z[33104 + k] = z[33098 + k] + z[kBallJoint[k]];
        z[32470 + k] = z[33104 + k] - z[33101 + k];
    }

    /* Steer link rod joint, its orientation and angular velocity */
    rod_joint_body(qel, z, kRightSteerLink, T_sr, w_c, w_s);
    auto steer_link_orientation = [&](int i, int j) {
        const int Ts = T_sr + 3 * i;
        z[24935 + 3 * i + j] =
            z[E + 6 + j] * z[Ts + 2] + (z[Ts] * z[E + j] + z[E + 3 + j] * z[Ts + 1]);
    };
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) steer_link_orientation(i, j);
    }
    steer_link_orientation(2, 2);
    steer_link_orientation(2, 1);
    fixed_offset_with_zeros(z, w_s, 13311, 35061, 35065, 35064, 35066);
    steer_link_orientation(2, 0);
    z[36952] = row_times(z, T_sr, 1, w_c);
    z[36951] = row_times(z, T_sr, 0, w_c);
    z[36953] = row_times(z, T_sr, 2, w_c);

    /* Steer link rod: direction-vector rates */
    {
        const rod_direction_chain& c = kRightSteerLinkChain;
        chain_axial(z, c, 1);
        chain_axial(z, c, 0);
        chain_rod_rate(qel, z, c, 2);
        chain_n2_rate(z, c, 0);
        chain_n2_rate(z, c, 1);
        chain_axial(z, c, 2);
        chain_rod_rate(qel, z, c, 1);
        chain_rod_rate(qel, z, c, 0);
        chain_n2_rate(z, c, 2);
        chain_unit_rates(qel, z, c);
        chain_resolved_axial_rate(z, c);
    }
    guarded_denominator(z, kRightSteerLinkDenominator);
    fixed_offset_with_zeros(z, w_n, 10888, 34920, 34930, 34929, 34931);
}

}  // namespace

void piece7_stabilizer_linkage(qel_t* qel) {
    const zvec z(qel);
    front_stabilizer(qel, z);
    front_right_linkage(qel, z);
}

}  // namespace d67
}  // namespace zolmar5
