/* Initialization piece 4, groups 9 to 11: the rear-left linkage from the
 * chassis outwards.
 *
 * The lower arm turns about the lower inner joint, whose coordinate and
 * rate are states: the initialization starts them at 0, so the arm stands
 * at the joint's angle offset and turns with the chassis. From the arm's
 * frame follow the damper's and spring's lower point, their line forces
 * with the damper's elongation speed from the chain of point velocities,
 * and the points that close the upper inner joint's loop, up to its
 * discriminant (piece 5 continues the joint). */
#include "initialize_linkage_family_instances.h"
#include "initialize_front_stabilizer_and_rear_left.h"

namespace zolmar5 {
namespace init45 {

namespace {

/* Chassis chain: the body frame point X0 that carries the rear mount M1,
 * the lower arm mount M2 and the lower inner joint's centre J, with
 * rearMount.translation.r, lowerArmMount.translation.r and
 * lowerInnerJoints.toJointCenter.r. */
constexpr int kX0 = 22165, kM1 = 31842, kM2 = 27219, kJ = 26092;
constexpr int kRearMount = 12424, kArmMount = 11808, kToJointCentre = 13536;
/* The joint's frame point P0 on the lower arm (toFrameB.r) and the upper
 * mount point Q0 on the chassis (upperMount.translation2.r). */
constexpr int kP0 = 26235, kToFrameB = 13557, kQ0 = 27198, kUpperMount = 11773;
/* The joint's rotation R_L and the lower arm's orientation T_L. */
constexpr int kJointRotation = 26077, kArmFrame = 27244;
constexpr int kJointAxis = 13529;

constexpr state_revolute kLowerInnerJoint = {
    "cos(vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.motion.angle)",
    "sin(vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.motion.angle)",
    21989, 2597, kJointAxis, 26070, 37713, 37714, kJointRotation, kChassisFrame, kArmFrame};

/* Component k of the chassis chain M1, M2, J. */
void chassis_chain(const zvec& z, int k) {
    z[kM1 + k - 1] = placed(z, kX0 + k - 1, kRearMount, kChassisFrame, k);
    z[kM2 + k - 1] = placed(z, kM1 + k - 1, kArmMount, kChassisFrame, k);
    z[kJ + k - 1] = placed(z, kM2 + k - 1, kToJointCentre, kChassisFrame, k);
}

/* Component k of P0, the damper's lower point (shared with the spring),
 * Q0 and the damper's chassis points and relative position. */
void points_and_damper(const zvec& z, int k) {
    const line_force& D = kRearLeftDamper;
    z[kP0 + k - 1] = placed(z, kJ + k - 1, kToFrameB, kArmFrame, k);
    z[D.p_b + k - 1] = placed(z, kP0 + k - 1, kRearLeftArmMount, kArmFrame, k);
    z[kQ0 + k - 1] = placed(z, kM1 + k - 1, kUpperMount, kChassisFrame, k);
    line_mount(z, D.q, kQ0, kRearLeftDamperMount, k);
    line_side_a(z, D, k);
    line_relative(z, D, k);
}

/* Velocities of the chain's points, component by component. */
struct velocity3 {
    int c[3];
};
constexpr velocity3 kChassisVelocity = {{32361, 32362, 32363}};
constexpr velocity3 kVM1 = {{33434, 33487, 33507}};
constexpr velocity3 kVM2 = {{33433, 33486, 33506}};
constexpr velocity3 kVJ = {{33424, 33478, 33498}};
constexpr velocity3 kVP0 = {{33426, 33480, 33500}};
constexpr velocity3 kVLower = {{34085, 34086, 34087}};
constexpr velocity3 kVQ0 = {{33565, 33566, 33567}};
constexpr velocity3 kVMount = {{34082, 34083, 34084}};
constexpr velocity3 kVUpper = {{34079, 34080, 34081}};
/* Cross products of the chassis rate w_c or the arm's rate w_L with the
 * chain's offsets. */
constexpr int kWcRearMount = 35942, kWcArmMount = 35287, kWcJointCentre = 35260;
constexpr int kWLToFrameB = 35263, kWLArmMount = 37513;
constexpr int kWcUpperMount = 35371, kWcDamperMount = 37516, kWcDamperOffset = 37510;
/* The joint's rate (state 21990), the coordinate's derivative (21933),
 * their relative angular velocity and the arm's angular velocity w_L. */
constexpr int kJointRate = 21990, kJointCoordinateRate = 21933;
constexpr int kRelativeRate = 26086, kArmRate = 26193;

void cross_into(const zvec& z, int target, int w, int r) {
    for (int k = 1; k <= 3; ++k) z[target + k - 1] = crossed(z, w, r, k);
}

void carried(const zvec& z, const velocity3& target, const velocity3& from, int x, int M, int k) {
    z[target.c[k - 1]] = placed(z, from.c[k - 1], x, M, k);
}

/* Component k of w_L = R_L w_c + relative rate. */
void arm_rate(const zvec& z, int k) {
    const int R = kJointRotation, w = kChassisRate;
    z[kArmRate + k - 1] = (z[at(R, k, 3)] * z[w + 2] + z[kRelativeRate + k - 1]) +
                          (z[at(R, k, 1)] * z[w] + z[w + 1] * z[at(R, k, 2)]);
}
void relative_rate(const zvec& z, int k) {
    z[kRelativeRate + k - 1] = z[kJointCoordinateRate] * z[kJointAxis + k - 1];
}

/* Component k of the velocity chain from M1 on (component 1 takes the
 * cross products and the arm's rate on the way). */
void damper_velocity(const zvec& z, int k) {
    const line_force& D = kRearLeftDamper;
    if (k == 1) cross_into(z, kWcRearMount, kChassisRate, kRearMount);
    carried(z, kVM1, kChassisVelocity, kWcRearMount, kChassisFrame, k);
    if (k == 1) cross_into(z, kWcArmMount, kChassisRate, kArmMount);
    carried(z, kVM2, kVM1, kWcArmMount, kChassisFrame, k);
    if (k == 1) cross_into(z, kWcJointCentre, kChassisRate, kToJointCentre);
    carried(z, kVJ, kVM2, kWcJointCentre, kChassisFrame, k);
    if (k == 1) {
        /* The joint starts at rest. */
        z[kJointRate] = 0.0;
        z[kJointCoordinateRate] = z[kJointRate];
        relative_rate(z, 2);
        arm_rate(z, 2);
        relative_rate(z, 3);
        arm_rate(z, 3);
        z[kWLToFrameB] = crossed(z, kArmRate, kToFrameB, 1);
        relative_rate(z, 1);
        arm_rate(z, 1);
        z[kWLToFrameB + 1] = crossed(z, kArmRate, kToFrameB, 2);
        z[kWLToFrameB + 2] = crossed(z, kArmRate, kToFrameB, 3);
    }
    carried(z, kVP0, kVJ, kWLToFrameB, kArmFrame, k);
    if (k == 1) cross_into(z, kWLArmMount, kArmRate, kRearLeftArmMount);
    carried(z, kVLower, kVP0, kWLArmMount, kArmFrame, k);
    if (k == 1) cross_into(z, kWcUpperMount, kChassisRate, kUpperMount);
    carried(z, kVQ0, kVM1, kWcUpperMount, kChassisFrame, k);
    if (k == 1) cross_into(z, kWcDamperMount, kChassisRate, kRearLeftDamperMount);
    carried(z, kVMount, kVQ0, kWcDamperMount, kChassisFrame, k);
    if (k == 1) {
        for (int i = 1; i <= 3; ++i) {
            z[kWcDamperOffset + i - 1] = crossed_by(z, kChassisRate, D.c, i);
        }
    }
    carried(z, kVUpper, kVMount, kWcDamperOffset, kChassisFrame, k);
    z[D.u + k - 1] = z[kVLower.c[k - 1]] - z[kVUpper.c[k - 1]];
}

/* Upper inner joint's loop: lower arm points P1 (lowerArm.mountA) and P2
 * (lowerArm.toFrameB, the outer point), chassis points Q1
 * (upperArmMount.translation) and Q2 (upperInnerJoints.toJointCenter), and
 * rho = P2 - Q2. */
constexpr int kP1 = 26247, kP2 = 26821, kQ1 = 26432, kQ2 = 26508, kRho = 36238;
constexpr int kMountA = 11423, kArmToFrameB = 13646, kUpperArmMount = 11780,
              kUpperToJointCentre = 15652;

}  // namespace

void rear_left_lower_joint(qel_t* qel) {
    zvec z(qel);
    chassis_chain(z, 1);
    z[kLowerInnerJoint.angle_state] = 0.0;
    state_revolute_first_column(qel, z, kLowerInnerJoint);
    points_and_damper(z, 1);
    for (int k = 2; k <= 3; ++k) {
        chassis_chain(z, k);
        child_column(z, kArmFrame, kJointRotation, kChassisFrame, k);
        points_and_damper(z, k);
    }
}

void rear_left_line_forces(qel_t* qel) {
    zvec z(qel);
    const line_force& D = kRearLeftDamper;
    const line_force& S = kRearLeftSpring;
    line_length(qel, z, D);
    line_direction(qel, z, D, 1);
    for (int k = 1; k <= 3; ++k) damper_velocity(z, k);
    damper_speed_and_force(qel, z, D);
    line_vector_a(z, D, 1);
    line_direction(qel, z, D, 2);
    line_vector_a(z, D, 2);
    line_direction(qel, z, D, 3);
    line_vector_a(z, D, 3);
    line_projection_a(z, D);

    for (int k = 1; k <= 3; ++k) {
        line_mount(z, S.q, kQ0, kRearLeftSpringMount, k);
        line_side_a(z, S, k);
        line_relative(z, S, k);
    }
    line_length(qel, z, S);
    line_direction(qel, z, S, 1);
    spring_deflection_and_force(z, S);
    line_vector_a(z, S, 1);
    line_direction(qel, z, S, 2);
    line_vector_a(z, S, 2);
    line_direction(qel, z, S, 3);
    line_vector_a(z, S, 3);
    line_projection_a(z, S);
}

void rear_left_upper_joint_position(qel_t* qel) {
    zvec z(qel);
    const length_revolute& j = kRearLeftUpperInner;
    for (int i = 1; i <= 3; ++i) {
        z[kP1 + i - 1] = placed(z, kP0 + i - 1, kMountA, kArmFrame, i);
        z[kP2 + i - 1] = placed(z, kP1 + i - 1, kArmToFrameB, kArmFrame, i);
        z[kQ1 + i - 1] = placed(z, kQ0 + i - 1, kUpperArmMount, kChassisFrame, i);
        z[kQ2 + i - 1] = placed(z, kQ1 + i - 1, kUpperToJointCentre, kChassisFrame, i);
        z[kRho + i - 1] = z[kP2 + i - 1] - z[kQ2 + i - 1];
    }
    z[j.a + 2] = resolved(z, kChassisFrame, kRho, 3);
    z[j.a + 1] = resolved(z, kChassisFrame, kRho, 2);
    z[j.a] = resolved(z, kChassisFrame, kRho, 1);
    revolute_position(qel, z, j);
}

}  // namespace init45
}  // namespace zolmar5
