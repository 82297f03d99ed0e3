/* Derivative piece 0: the body's free motion and the dashboard's speed
 * measurement.
 *
 * The body's orientation T (rows driverCommands.perceptsOut.e0_x, e0_y,
 * e0_z: the body axes in world coordinates) follows from the Cardan angles
 * phi1, phi2, phi3 (turns about z, the new x, the new y); w_a is its
 * angular velocity in body coordinates. The dashboard measures the speed
 * of a body-fixed point along a body-fixed direction and filters it with
 * a second-order low pass of unit gain. */
#include "derivatives_vehicle_and_rear_positions.h"
#include "kinematics_forms.h"

namespace zolmar5 {

namespace {

/* Cardan angles phi1..phi3 (states 38..40) and their rates (41..43). */
constexpr int kPhi1 = 22015, kPhi2 = 22016, kPhi3 = 22017;
constexpr int kPhi1Rate = 22018, kPhi2Rate = 22019, kPhi3Rate = 22020;
constexpr int kDerPhi1 = 21959, kDerPhi2 = 21960, kDerPhi3 = 21961;
/* Sines and cosines; sin(phi2) is T[2,3] itself. */
constexpr int kC3 = 34437, kC1 = 34440, kS3 = 34439, kS1 = 34441, kC2 = 34438, kS2 = 22243;
/* T, row by row */
constexpr int kT = 22238;
/* w_a: computed once, then the copy the model reads */
constexpr int kW = 31790, kWa = 22743;
/* Body position states 32..34 and velocity states 35..37; the copies of
 * the position derivatives are the body frame's world velocity. */
constexpr int kDerPosition = 21953, kVelocity = 22012, kFrameVelocity = 32361;

/* Dashboard: measuring direction n, the offset r1 of the dashboard frame
 * and the offset r2 of the sensor point, all in body coordinates. */
constexpr int kSensorAxis = 12539, kDashboardOffset = 12552, kSensorOffset = 14610;
constexpr int kSensorAxisWorld = 32277;
constexpr int kWxDashboard = 37614, kDashboardVelocity = 34250;
constexpr int kWCopy = 32293, kWxSensor = 37611, kSensorVelocity = 32274;
/* vehicle.dashboard.velocityFilter: z[1], w0[1], D[1], x1[1] (state 0),
 * x2[1] (state 1) and their derivatives */
constexpr int kFilterInput = 32271, kW0 = 9969, kDamping = 12527;
constexpr int kX1 = 21977, kX2 = 21978, kDerX1 = 21921, kDerX2 = 21922;

/* Component k of T^T n: the measuring direction in world coordinates. */
void sensor_axis(const zvec& z, int k) {
    z[kSensorAxisWorld + k - 1] = z[kSensorAxis] * z[at(kT, 1, k)] +
                                  z[kSensorAxis + 1] * z[at(kT, 2, k)] +
                                  z[kSensorAxis + 2] * z[at(kT, 3, k)];
}

/* World component k of the body frame's velocity, then of the dashboard
 * frame and the sensor point. */
void body_velocity(const zvec& z, int k) {
    z[kDerPosition + k - 1] = z[kVelocity + k - 1];
    z[kFrameVelocity + k - 1] = z[kDerPosition + k - 1];
}
void point_velocities(const zvec& z, int k) {
    translate(z, kDashboardVelocity, kFrameVelocity, kWxDashboard, kT, k);
    translate(z, kSensorVelocity, kDashboardVelocity, kWxSensor, kT, k);
}

}  // namespace

void body_and_dashboard(qel_t* qel) {
    zvec z(qel);
    z[kDerX1] = z[kX2];

    /* world x components */
    z[kC3] = qel_cos_equation(qel, z[kPhi3], "cos(vehicle.chassis.motion.freeMotion.phi3)");
    z[kC1] = qel_cos_equation(qel, z[kPhi1], "cos(vehicle.chassis.motion.freeMotion.phi1)");
    z[kS3] = qel_sin_equation(qel, z[kPhi3], "sin(vehicle.chassis.motion.freeMotion.phi3)");
    z[kS2] = qel_sin_equation(qel, z[kPhi2], "sin(vehicle.chassis.motion.freeMotion.phi2)");
    z[kS1] = qel_sin_equation(qel, z[kPhi1], "sin(vehicle.chassis.motion.freeMotion.phi1)");
    z[at(kT, 1, 1)] = -z[kS1] * (z[kS3] * z[kS2]) + z[kC3] * z[kC1];
    z[kC2] = qel_cos_equation(qel, z[kPhi2], "cos(vehicle.chassis.motion.freeMotion.phi2)");
    z[at(kT, 2, 1)] = -z[kS1] * z[kC2];
    z[at(kT, 3, 1)] = z[kS2] * z[kC3] * z[kS1] + z[kS3] * z[kC1];
    sensor_axis(z, 1);
    body_velocity(z, 1);

    /* angular velocity, with the first and then the other two components
     * of w_a x r1 as soon as they can be formed */
    z[kDerPhi3] = z[kPhi3Rate];
    z[kDerPhi1] = z[kPhi1Rate];
    z[kW + 1] = z[kDerPhi1] * z[kS2] + z[kDerPhi3];
    z[kWa + 1] = z[kW + 1];
    z[kDerPhi2] = z[kPhi2Rate];
    z[kW + 2] = z[kC2] * z[kC3] * z[kDerPhi1] + z[kS3] * z[kDerPhi2];
    z[kWa + 2] = z[kW + 2];
    cross(z, kWxDashboard, kWa, kDashboardOffset, 1);
    z[kW] = z[kC3] * z[kDerPhi2] - z[kS3] * z[kC2] * z[kDerPhi1];
    z[kWa] = z[kW];
    cross(z, kWxDashboard, kWa, kDashboardOffset, 2);
    cross(z, kWxDashboard, kWa, kDashboardOffset, 3);

    translate(z, kDashboardVelocity, kFrameVelocity, kWxDashboard, kT, 1);
    z.copy(kWCopy, kWa, 3);
    cross3(z, kWxSensor, kWCopy, kSensorOffset);
    translate(z, kSensorVelocity, kDashboardVelocity, kWxSensor, kT, 1);

    /* world y components */
    z[at(kT, 1, 2)] = z[kS2] * z[kS3] * z[kC1] + z[kC3] * z[kS1];
    z[at(kT, 2, 2)] = z[kC1] * z[kC2];
    z[at(kT, 3, 2)] = -z[kS2] * z[kC3] * z[kC1] + z[kS3] * z[kS1];
    sensor_axis(z, 2);
    body_velocity(z, 2);
    point_velocities(z, 2);

    /* world z components */
    z[at(kT, 1, 3)] = -z[kS3] * z[kC2];
    z[at(kT, 3, 3)] = z[kC2] * z[kC3];
    sensor_axis(z, 3);
    body_velocity(z, 3);
    point_velocities(z, 3);

    /* speed along the measuring direction, then the filter */
    z[kFilterInput] = z[kSensorVelocity] * z[kSensorAxisWorld] +
                      z[kSensorVelocity + 1] * z[kSensorAxisWorld + 1] +
                      z[kSensorVelocity + 2] * z[kSensorAxisWorld + 2];
    z[kDerX2] = -(z[kW0] * z[kW0]) * z[kX1] +
                (z[kFilterInput] * (z[kW0] * z[kW0]) + -2.0 * z[kDamping] * z[kW0] * z[kDerX1]);
}

}  // namespace zolmar5
