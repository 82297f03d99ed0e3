/* Derivative piece 0: the front-right linkage up to its king-pin rod.
 *
 * The lower arm turns with its angle state; the upper inner joint follows
 * from the king-pin rod's length. The piece stops at the length of the
 * king pin's n2_a = v x e (v the universal joint's first axis, e the rod's
 * unit vector); the next piece carries on from there. */
#include "derivatives_vehicle_and_rear_positions.h"
#include "linkage_instances.h"

namespace zolmar5 {

namespace {

constexpr int T = kBodyT;
constexpr int kArm = 25149;  /* frontSuspension.rightLinkage.stabilizerFrame.R.T */
constexpr int kFrameB = 24150, kMountA = 24162, kKingPinLow = 24738;
constexpr int kUpperMount = 25109, kUpperArmMount = 24347, kUpperCentre = 24423;
constexpr int kUpperArm = 24359, kKingPinUp = 24744, kKingPinAxis = 24771;

inline void joint_chain(const zvec& z, int k) {
    translate(z, kFrontMount, kBodyOrigin, 12417, T, k);  /* frontMount.translation.r */
    translate(z, 25118, kFrontMount, 11144, T, k);        /* lower arm mount */
    translate(z, 24007, 25118, 15138, T, k);              /* lower inner joint centre */
}

/* Component k of the frame-b point and of the chains to the king pin's
 * lower point and the upper inner joint centre, with d of that joint. */
inline void upper_chain(const zvec& z, int k) {
    translate(z, kFrameB, 24007, 15145, kArm, k);
    translate(z, kMountA, kFrameB, 10868, kArm, k);
    translate(z, kKingPinLow, kMountA, 15114, kArm, k);
    translate(z, kUpperMount, kFrontMount, 11109, T, k);
    translate(z, kUpperArmMount, kUpperMount, 11116, T, k);
    translate(z, kUpperCentre, kUpperArmMount, 16864, T, k);
    closing_difference(z, kFrontRightUpper, kKingPinLow, kUpperCentre, k);
}

inline void upper_arm(const zvec& z, int k) {
    translate(z, 24356, kUpperCentre, 16888, kUpperArm, k);
    translate(z, 24553, 24356, 10996, kUpperArm, k);
    translate(z, kKingPinUp, 24553, 16973, kUpperArm, k);
    z[kKingPinAxis + k - 1] = z[kKingPinUp + k - 1] - z[kKingPinLow + k - 1];
}

#define ZOLMAR5_FR_KING_PIN "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion"

void king_pin_rod(qel_t* qel, const zvec& z) {
    constexpr int kRod = 24605, kE = 24602, kS = 10146;
    constexpr int kN2 = 24618, kLength2 = 24621, kLengthTemp = 37687, kLength = 24622;
    resolve(z, kRod, kArm, kKingPinAxis, 1);
    rod_direction(qel, z, kE, kRod, 1, 0.4736032094485847 + z[kS],
                  ZOLMAR5_FR_KING_PIN ".rRod_a[1] / (0.4736032094485847 + " ZOLMAR5_FR_KING_PIN ".s)");
    resolve(z, kRod, kArm, kKingPinAxis, 3);
    rod_direction(qel, z, kE, kRod, 3, 0.4736032094485847 + z[kS],
                  ZOLMAR5_FR_KING_PIN ".rRod_a[3] / (0.4736032094485847 + " ZOLMAR5_FR_KING_PIN ".s)");
    resolve(z, kRod, kArm, kKingPinAxis, 2);
    rod_direction(qel, z, kE, kRod, 2, 0.4736032094485847 + z[kS],
                  ZOLMAR5_FR_KING_PIN ".rRod_a[2] / (0.4736032094485847 + " ZOLMAR5_FR_KING_PIN ".s)");
    /* v = (0.028500000000000015, 0.00958, 0.0008000000000000022) */
    z[kN2] = -0.0008000000000000022 * z[kE + 1] + z[kE + 2] * 0.00958;
    z[kN2 + 1] = -0.028500000000000015 * z[kE + 2] + z[kE] * 0.0008000000000000022;
    z[kN2 + 2] = -0.00958 * z[kE] + z[kE + 1] * 0.028500000000000015;
    z[kLength2] = z[kN2 + 2] * z[kN2 + 2] + (z[kN2] * z[kN2] + z[kN2 + 1] * z[kN2 + 1]);
    z[kLengthTemp] = qel_sqrt_equation(qel, z[kLength2], "sqrt(" ZOLMAR5_FR_KING_PIN ".length2_n2_a)");
    z[kLength] = z[kLengthTemp];
}

#undef ZOLMAR5_FR_KING_PIN

}  // namespace

void front_right_linkage(qel_t* qel) {
    zvec z(qel);
    joint_chain(z, 1);
    state_revolute_first_column(qel, z, kFrontRightLower);
    upper_chain(z, 1);
    for (int k = 2; k <= 3; ++k) {
        joint_chain(z, k);
        child_column(z, kArm, kFrontRightLower.rot, T, k);
        upper_chain(z, k);
    }
    upper_inner_joint(qel, z, kFrontRightUpper, kUpperArm);
    upper_arm(z, 1);
    for (int k = 2; k <= 3; ++k) {
        child_column(z, kUpperArm, kFrontRightUpper.rot, T, k);
        upper_arm(z, k);
    }
    king_pin_rod(qel, z);
}

}  // namespace zolmar5
