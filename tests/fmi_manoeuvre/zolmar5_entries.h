/* Value references of the vehicle quantities the manoeuvre is judged by. A
 * real's value reference is its entry in the unit's variable vector. */
#ifndef QEL_TEST_ZOLMAR5_ENTRIES_H
#define QEL_TEST_ZOLMAR5_ENTRIES_H

#include "fmi2_types.h"

namespace zolmar5_entries {

/* vehicle.dashboard.velocityFilter.z[1]: the vehicle's speed, measured
 * along the body's forward axis (the driver perceives it filtered). */
const fmi2ValueReference kSpeed = 32271;
/* desiredVelocity.y: the speed the driver is asked to follow. */
const fmi2ValueReference kDesiredSpeed = 22345;
/* Position of the body's frame on the road plane: the states
 * vehicle.chassis.motion.freeMotion.r[1] and r[2] (world x, y). */
const fmi2ValueReference kPositionX = 22009;
const fmi2ValueReference kPositionY = 22010;
/* vehicle.chassis.wheel_1 .. wheel_4 .forces.fz_nonplanar: the vertical
 * tyre loads, front left, front right, rear left, rear right. */
const fmi2ValueReference kWheelLoads[4] = {29025, 29737, 30449, 31161};
/* The continuous states, in order (their derivatives lie just before). */
const fmi2ValueReference kFirstState = 21977;
const int kStates = 56;

/* The unit's real inputs: steeringWheelAngle, the steering-wheel angle
 * command, and motorTorque[1..4], the torque commands (N m at the motor) of
 * motors 1 to 4, front left, front right, rear left, rear right. */
const fmi2ValueReference kSteeringInput = 22033;
const fmi2ValueReference kMotorTorqueInputs[4] = {22034, 22035, 22036, 22037};
/* The driver model's commands, outputs the importer feeds back:
 * driverCommands.steering, the look-ahead steering command;
 * driverCommands.brake, the brake command (0 to 500); and
 * driverCommands.accelerator, the accelerator command (0 to 1). */
const fmi2ValueReference kSteeringCommand = 22359;
const fmi2ValueReference kBrakeCommand = 22360;
const fmi2ValueReference kAcceleratorCommand = 22361;
/* vehicle.chassis.wheel_1 .. wheel_4 .hubSpinRate: the wheels' spin
 * (rad/s, positive rolling forward), which a brake acts against. */
const fmi2ValueReference kWheelSpinRates[4] = {21996, 22000, 22004, 22008};

/* The world's gravity acceleration (a parameter). */
const fmi2ValueReference kGravity = 5916;

/* The car's mass is the sum of the masses of its bodies: each body of the
 * multibody system, each with its own gravity parameter. */
const fmi2ValueReference kBodyMasses[] = {
    /* vehicle.chassis.body.massProperties: the body itself (its mass
     * massProperties.body.m), then the driverSeat, frontPassengerSeat,
     * rearLeftSeat, rearMidSeat, rearRightSeat, trunk, top and tank items */
    6463, 261, 283, 305, 327, 349, 371, 393, 415,
    /* vehicle.chassis.frontSuspension.leftLinkage: lower-arm link1, link2
     * and crossRod bodies, upright bodies, upper-arm link1, link2 and
     * crossRod bodies, the steering parts and the steer link */
    14790, 14803, 14816, 12847, 12860, 16691, 16704, 16717, 6842, 6899, 13052,
    /* vehicle.chassis.frontSuspension.rightLinkage: the same bodies */
    16787, 16829, 16842, 10878, 13192, 18416, 18429, 18442, 7362, 7407, 13310,
    /* the steering column's body and the steering rack
     * (vehicle.chassis.frontSuspension.steering), the front stabilizer's
     * two links */
    7517, 7655, 18553, 18595,
    /* vehicle.chassis.rearSuspension.leftLinkage: lower-arm link1, link2
     * and crossRod bodies, upright bodies, upper-arm link1, link2 and
     * crossRod bodies, kingPin, steeringLever and the steer link */
    15563, 15576, 15589, 13655, 13668, 17361, 17374, 17387, 8147, 8204, 13860,
    /* vehicle.chassis.rearSuspension.rightLinkage: the same bodies */
    17457, 17499, 17512, 11892, 13999, 18843, 18856, 18869, 8667, 8712, 14117,
    /* vehicle.chassis.rearSuspension.stabilizer: its two links */
    18951, 18993,
    /* the wheels, vehicle.chassis.wheel_1 to wheel_4 */
    9119, 9297, 9475, 9653};

}  // namespace zolmar5_entries

#endif
