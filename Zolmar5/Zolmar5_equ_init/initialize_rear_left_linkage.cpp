/* Initialization piece 5, groups 1 and 2: the rear-left linkage's upper
 * inner joint, king pin and wheel carrier.
 *
 * The upper arm's angle closes its loop with the lower arm's outer point;
 * its branch is chosen here once for the whole simulation. The king pin
 * runs from the lower arm's outer point to the upper arm; it turns about
 * its own axis until its lever reaches the steer link's chassis-side point
 * (a second branch choice). The rotated king pin carries the wheel: two
 * fixed rotations and a chain of fixed offsets give the carrier axes and
 * the rear-left wheel's (wheel_3) hub frame origin. */
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "initialize_linkage_family_instances.h"
#include "initialize_front_stabilizer_and_rear_left.h"

namespace zolmar5 {
namespace init45 {

namespace {

/* Lower arm: its orientation T_L, rate w_L, the joint rotation R_L. */
constexpr int kArmFrame = 27244, kArmRate = 26193, kLowerJointRotation = 26077;
/* Velocities of P0 and Q0 (piece 4), of P1, P2 (lower arm) and Q1, Q2
 * (chassis), and the rate of rho = P2 - Q2 with rho's copy and T_c rho's. */
constexpr int kVP0[3] = {33426, 33480, 33500};
constexpr int kVP1[3] = {33427, 33481, 33501};
constexpr int kVP2[3] = {33428, 33482, 33502};
constexpr int kVQ0[3] = {33565, 33566, 33567};
constexpr int kVQ1 = 33545, kVQ2 = 33562;
constexpr int kRho = 36238, kRhoRate = 35365, kRhoCopy = 35362, kRhoResolved = 37191;
/* The upper arm (frame_b of the joint): orientation, second rate
 * component, R w_c alone, and its chain of points F1 .. F4 (toFrameB,
 * upperArm.mountA, upperArm.toFrameB, kingPin.fromJoint2) to the king pin's
 * upper point; the king pin axis n_K = F4 - P2. */
constexpr int kUpperArm = 26444, kUpperArmRate = 26587, kUpperRw = 37188;
constexpr int kQ2 = 26508, kP2 = 26821;
constexpr int kF1 = 26441, kF2 = 26638, kF3 = 26830, kF4 = 26827, kKingPinAxis = 26860;
constexpr int kToFrameB = 15676, kUpperMountA = 11614, kUpperToFrameB = 15761,
              kFromJoint2 = 11669;

/* Component i of the upper arm's points. */
void upper_arm_points(const zvec& z, int i) {
    const int Tb = kUpperArm, k = kFromJoint2;
    z[kF1 + i - 1] = placed(z, kQ2 + i - 1, kToFrameB, Tb, i);
    z[kF2 + i - 1] = placed(z, kF1 + i - 1, kUpperMountA, Tb, i);
    z[kF3 + i - 1] = placed(z, kF2 + i - 1, kUpperToFrameB, Tb, i);
    z[kF4 + i - 1] = (z[kF3 + i - 1] - z[k] * z[at(Tb, 1, i)]) -
                     (z[k + 2] * z[at(Tb, 3, i)] + z[at(Tb, 2, i)] * z[k + 1]);
    z[kKingPinAxis + i - 1] = z[kF4 + i - 1] - z[kP2 + i - 1];
}

/* King pin: the steer link's chassis-side point Pm (from M1 by
 * 11801) and Ps (a fixed offset further), and dP = Ps - P2, which the
 * king pin frame resolves into the turn's input a. */
constexpr int kM1 = 31842, kPm = 27207, kPs = 27033, kDP = 36263;
constexpr double kSteerPointOffset[3] = {-2.55, 0.33, -0.026};

/* Rotated king pin M = R K (27232): the carrier's first frame. */
constexpr int kRotatedKingPin = 27232;

void rotated_king_pin(const zvec& z, int i, int j) {
    product(z, kRotatedKingPin, kRearLeftKingPinTurn.R, kRearLeftKingPinRod.R_b, i, j);
}

/* The carrier (W = F M, X = G W), its axes E1 = eC_y, E2, E3, its chain
 * of points and the hub frame origin, as the simulation forms them for
 * wheel_3; i, j 1-based. */
const d35::hub_wheel& kCarrier = d35::kHubWheel3;
void carrier_W(const zvec& z, int i, int j) {
    z[kCarrier.W + 3 * (i - 1) + (j - 1)] = d35::carrier_element(z, kCarrier, i - 1, j - 1);
}
void carrier_X(const zvec& z, int i, int j) {
    z[kCarrier.X + 3 * (i - 1) + (j - 1)] = d35::x_element(z, kCarrier, i - 1, j - 1);
}
/* Component j of carrier axis m (E1 at 30468, E2 at 30456, E3 at 30453). */
void carrier_axis(const zvec& z, int m, int j) {
    const int axis = m == 1 ? kCarrier.d : m == 2 ? kCarrier.N2 : kCarrier.N3;
    z[axis + j - 1] = d35::n_element(z, kCarrier, m - 1, j - 1);
}
void carrier_point(const zvec& z, int k, int j) {
    z[kCarrier.x[k - 1] + j - 1] = d35::chain_point(z, kCarrier, k - 1, j - 1);
}
void hub_origin(const zvec& z, int j) {
    z[kCarrier.hub + j - 1] = d35::hub_point(z, kCarrier, j - 1);
}

}  // namespace

void rear_left_upper_joint(qel_t* qel, piece5_arrays* arrays) {
    zvec z(qel);
    const length_revolute& j = kRearLeftUpperInner;
    revolute_branch(qel, z, j, &arrays->upper_e, &arrays->upper_a, &arrays->upper_b);
    revolute_angle(qel, z, j);
    revolute_cos(qel, z, j);
    revolute_sin(qel, z, j);
    revolute_R(z, j, 1, 3);
    revolute_R(z, j, 1, 1);
    revolute_R(z, j, 1, 2);
    revolute_frame_b(z, j, kChassisFrame, kUpperArm, 1, 1);
    body_point_rates(z, kRearMountPoint);
    body_point_rates(z, kUpperMountPoint);
    body_point_rates(z, kUpperArmMountPoint);
    body_point_rates(z, kUpperJointCentre);
    revolute_R_row(z, j, 2);

    /* Rate of rho: the lower arm's points over w_L x (mountA, toFrameB),
     * the chassis points over w_c x (upperArmMount, toJointCenter). */
    for (int i = 1; i <= 3; ++i) {
        if (i == 1) body_point_rates(z, kLowerArmPointA);
        z[kVP1[i - 1]] = placed(z, kVP0[i - 1], kLowerArmPointA.c, kArmFrame, i);
        if (i == 1) body_point_rates(z, kLowerArmPointB);
        z[kVP2[i - 1]] = placed(z, kVP1[i - 1], kLowerArmPointB.c, kArmFrame, i);
        z[kVQ1 + i - 1] = placed(z, kVQ0[i - 1], kUpperArmMountPoint.c, kChassisFrame, i);
        z[kVQ2 + i - 1] = placed(z, kVQ1 + i - 1, kUpperJointCentre.c, kChassisFrame, i);
        z[kRhoRate + i - 1] = z[kVP2[i - 1]] - z[kVQ2 + i - 1];
    }
    z.copy(kRhoCopy, kRho, 3);
    /* da = T_c d(rho) - w_c x a_c, with a_c = T_c rho_c. */
    const int ac = kRhoResolved, da = j.da;
    z[ac + 2] = resolved(z, kChassisFrame, kRhoCopy, 3);
    z[ac + 1] = resolved(z, kChassisFrame, kRhoCopy, 2);
    z[da] = turning_rate(z, kChassisFrame, kRhoRate, ac, kChassisRate, 1);
    z[ac] = resolved(z, kChassisFrame, kRhoCopy, 1);
    z[da + 1] = turning_rate(z, kChassisFrame, kRhoRate, ac, kChassisRate, 2);
    z[da + 2] = turning_rate(z, kChassisFrame, kRhoRate, ac, kChassisRate, 3);
    revolute_rates(qel, z, j);

    revolute_w_rel(z, j, 2);
    z[kUpperArmRate + 1] = revolute_w_b(z, j, kChassisRate, 2);
    body_point_rates(z, kUpperArmFramePoint);
    revolute_w_rel(z, j, 3);
    z[kUpperRw] = revolute_R_w(z, j, kChassisRate, 1);
    revolute_w_rel(z, j, 1);
    revolute_R_row(z, j, 3);
    z[kUpperRw + 2] = revolute_R_w(z, j, kChassisRate, 3);
    body_point_rates(z, kLowerArmMountPoint);
    body_point_rates(z, kLowerJointCentre);
    body_point_rates(z, kLowerJointFramePoint);
    /* (R_L w_c)1 and (R_L w_c)3 of the lower arm. */
    z[37125] = resolved(z, kLowerJointRotation, kChassisRate, 1);
    z[37127] = resolved(z, kLowerJointRotation, kChassisRate, 3);

    revolute_frame_b(z, j, kChassisFrame, kUpperArm, 2, 1);
    revolute_frame_b(z, j, kChassisFrame, kUpperArm, 3, 1);
    upper_arm_points(z, 1);
    for (int k = 2; k <= 3; ++k) {
        revolute_frame_b(z, j, kChassisFrame, kUpperArm, 1, k);
        revolute_frame_b(z, j, kChassisFrame, kUpperArm, 2, k);
        revolute_frame_b(z, j, kChassisFrame, kUpperArm, 3, k);
        upper_arm_points(z, k);
    }
}

void rear_left_king_pin_and_carrier(qel_t* qel, piece5_arrays* arrays) {
    zvec z(qel);
    const rod& r = kRearLeftKingPinRod;
    const length_revolute& j = kRearLeftKingPinTurn;

    /* King pin rod: direction, n2_a, e2_a, e3_a and the rod frame's third
     * row. */
    rod_rRod_a(z, r, 1);
    rod_direction(qel, z, r, 1);
    rod_rRod_a(z, r, 2);
    rod_direction(qel, z, r, 2);
    rod_n2(z, r, 3);
    rod_rRod_a(z, r, 3);
    rod_direction(qel, z, r, 3);
    rod_n2(z, r, 2);
    rod_n2_length(qel, z, r);
    rod_e2(qel, z, r, 3);
    rod_e2(qel, z, r, 2);
    rod_e3(z, r, 1);
    rod_R_rel(z, r, 3, 1);
    rod_e3(z, r, 2);
    rod_R_rel(z, r, 3, 2);
    rod_e3(z, r, 3);
    rod_R_rel(z, r, 3, 3);

    /* The king pin frame's rows with the turn's input a = R_b dP. */
    for (int k = 1; k <= 3; ++k) {
        rod_R_b(z, r, 3, k);
        z[kPm + k - 1] = placed(z, kM1 + k - 1, 11801, kChassisFrame, k);
        z[kPs + k - 1] = placed_by(z, kPm + k - 1, kSteerPointOffset, kChassisFrame, k);
        z[kDP + k - 1] = z[kPs + k - 1] - z[kP2 + k - 1];
    }
    z[j.a + 2] = resolved(z, r.R_b, kDP, 3);
    for (int row = 2; row >= 1; --row) {
        for (int k = 1; k <= 3; ++k) rod_R_rel(z, r, row, k);
        for (int k = 1; k <= 3; ++k) rod_R_b(z, r, row, k);
        z[j.a + row - 1] = resolved(z, r.R_b, kDP, row);
    }

    /* The king pin's turn about its axis. */
    revolute_position(qel, z, j);
    revolute_branch(qel, z, j, &arrays->king_e, &arrays->king_a, &arrays->king_b);
    revolute_angle(qel, z, j);
    revolute_cos(qel, z, j);
    revolute_R(z, j, 1, 1);
    revolute_sin(qel, z, j);
    revolute_R(z, j, 1, 2);
    revolute_R(z, j, 1, 3);
    rotated_king_pin(z, 1, 1);
    revolute_R_row(z, j, 2);
    rotated_king_pin(z, 2, 1);
    carrier_W(z, 1, 1);
    revolute_R_row(z, j, 3);

    /* Carrier and hub frame. */
    rotated_king_pin(z, 3, 1);
    carrier_W(z, 2, 1);
    carrier_W(z, 3, 1);
    for (int i = 1; i <= 3; ++i) carrier_X(z, i, 1);
    carrier_axis(z, 1, 1);
    rotated_king_pin(z, 1, 2);
    rotated_king_pin(z, 2, 2);
    carrier_W(z, 1, 2);
    rotated_king_pin(z, 3, 2);
    carrier_W(z, 2, 2);
    carrier_W(z, 3, 2);
    for (int i = 1; i <= 3; ++i) carrier_X(z, i, 2);
    carrier_axis(z, 1, 2);
    for (int c = 1; c <= 2; ++c) {
        for (int k = 1; k <= 6; ++k) carrier_point(z, k, c);
        carrier_axis(z, 2, c);
        carrier_axis(z, 3, c);
        hub_origin(z, c);
    }
    for (int i = 1; i <= 3; ++i) rotated_king_pin(z, i, 3);
    for (int k = 1; k <= 3; ++k) carrier_point(z, k, 3);
    for (int i = 1; i <= 3; ++i) carrier_W(z, i, 3);
    for (int k = 4; k <= 6; ++k) carrier_point(z, k, 3);
    for (int i = 1; i <= 3; ++i) carrier_X(z, i, 3);
    for (int m = 1; m <= 3; ++m) carrier_axis(z, m, 3);
    hub_origin(z, 3);
}

}  // namespace init45
}  // namespace zolmar5
