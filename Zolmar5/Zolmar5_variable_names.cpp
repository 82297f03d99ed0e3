/* The variables of Zolmar5 that the unit publishes by name: its real
 * inputs, what the manoeuvre reports (the driver's commands among it), the
 * tyres' lateral forces, the 56 states and the parameters that set up the
 * manoeuvre, the driver, the car's body and the road's waviness, each with
 * the value reference it has in the variable vector, how the model uses
 * it, its unit and, for outputs, what it depends on. The model
 * description (and with it the importer's CSV columns) is written from
 * this table; the runtime options are listed by their own table.
 *
 * Names: the model's own where it has one. The model gives its real inputs
 * no name; they are named here for what they command. The driver's three
 * commands are entries of its output record, named here for what they are.
 * The tyres' lateral forces carry the names of the sensor package's wheel
 * outputs, which the model's tyre equations use for them. States that the
 * model names only through their neighbours are named beside them: the
 * body's position and velocity r[k] and v[k], and the rates
 * phi_d1..phi_d3, beside its orientation phi1..phi3; a revolute joint's
 * coordinate phi (its angle less a constant offset) and rate w, as the
 * model names a hub's rate rev.w; the rack's travel s and rate v in the
 * rack and pinion; a heat capacity's temperature T; a cell's open-circuit
 * voltage OCV beside its factor k_OCV. The wheels' spin rates, which a
 * brake acts against, and the energies lost in the battery pack and in
 * each motor are named for what they are; the three metrics of the
 * manoeuvre, which belong to no named component of the model, at the top
 * level, as the inputs are.
 *
 * Units: SI, as the quantity's Modelica type gives it ("1" for a ratio);
 * none for the signals of the driver's and the dashboard's blocks (filter,
 * integrator and metric states, gains), which the model types as plain
 * numbers. */
#include "qel_model_variables.h"

#define REAL(index) ((qel_value_reference)(index))

#define PARAMETER QEL_CAUSALITY_PARAMETER
#define INPUT QEL_CAUSALITY_INPUT
#define OUTPUT QEL_CAUSALITY_OUTPUT
#define LOCAL QEL_CAUSALITY_LOCAL
#define FIXED QEL_VARIABILITY_FIXED
#define CONTINUOUS QEL_VARIABILITY_CONTINUOUS
/* Outputs: computed from the states and time, or from time alone; none
 * of them reads an input. */
#define OF_STATES QEL_DEPENDS_ON_STATES
#define OF_TIME QEL_DEPENDS_ON_TIME
#define NOT_AN_OUTPUT QEL_DEPENDS_ON_ALL
#define NO_UNIT nullptr

const qel_model_variable_t model_variables[] = {
    /* The real inputs: the steering command and the torque commands of the
     * four motors (motor k drives wheel k through its gear). */
    {REAL(22033), "steeringWheelAngle", INPUT, CONTINUOUS, "steering-wheel angle command, clamped to the steering column's angle limit", "rad", NOT_AN_OUTPUT},
    {REAL(22034), "motorTorque[1]", INPUT, CONTINUOUS, "torque command of motor 1, which drives the front-left wheel (positive drives the car forward; the motor's limit is 75 N.m)", "N.m", NOT_AN_OUTPUT},
    {REAL(22035), "motorTorque[2]", INPUT, CONTINUOUS, "torque command of motor 2, which drives the front-right wheel (positive drives the car forward; the motor's limit is 75 N.m)", "N.m", NOT_AN_OUTPUT},
    {REAL(22036), "motorTorque[3]", INPUT, CONTINUOUS, "torque command of motor 3, which drives the rear-left wheel (positive drives the car forward; the motor's limit is 75 N.m)", "N.m", NOT_AN_OUTPUT},
    {REAL(22037), "motorTorque[4]", INPUT, CONTINUOUS, "torque command of motor 4, which drives the rear-right wheel (positive drives the car forward; the motor's limit is 75 N.m)", "N.m", NOT_AN_OUTPUT},

    /* What the manoeuvre reports: the desired and the actual speed, the
     * battery's state of charge and, per wheel (front-left, front-right,
     * rear-left, rear-right), the vertical tyre load, the longitudinal slip
     * and the slip angle. The car's position is among the states below. */
    {REAL(22345), "desiredVelocity.y", OUTPUT, CONTINUOUS, "desired velocity: 0 until 5 s, up to 15 m/s by 10 s, held until 15 s, back to 0 by 20 s", "m/s", OF_TIME},
    {REAL(31829), "vehicle.chassis.summary_v_x", OUTPUT, CONTINUOUS, "vehicle speed along the chassis x axis", "m/s", OF_STATES},
    {REAL(22115), "driverCommands.driverOutputs.v_veh_percepts", OUTPUT, CONTINUOUS, "vehicle speed as the driver perceives it: the dashboard speed", "m/s", OF_STATES},
    {REAL(31853), "vehicle.powertrain.batteryPack.core.capacity.SoC", OUTPUT, CONTINUOUS, "battery state of charge (0 empty, 1 full)", "1", OF_STATES},
    {REAL(29025), "vehicle.chassis.wheel_1.forces.fz_nonplanar", OUTPUT, CONTINUOUS, "vertical load of the front-left tyre", "N", OF_STATES},
    {REAL(29737), "vehicle.chassis.wheel_2.forces.fz_nonplanar", OUTPUT, CONTINUOUS, "vertical load of the front-right tyre", "N", OF_STATES},
    {REAL(30449), "vehicle.chassis.wheel_3.forces.fz_nonplanar", OUTPUT, CONTINUOUS, "vertical load of the rear-left tyre", "N", OF_STATES},
    {REAL(31161), "vehicle.chassis.wheel_4.forces.fz_nonplanar", OUTPUT, CONTINUOUS, "vertical load of the rear-right tyre", "N", OF_STATES},
    {REAL(29027), "vehicle.chassis.wheel_1.forces.kappa", OUTPUT, CONTINUOUS, "longitudinal slip of the front-left tyre", "1", OF_STATES},
    {REAL(29739), "vehicle.chassis.wheel_2.forces.kappa", OUTPUT, CONTINUOUS, "longitudinal slip of the front-right tyre", "1", OF_STATES},
    {REAL(30451), "vehicle.chassis.wheel_3.forces.kappa", OUTPUT, CONTINUOUS, "longitudinal slip of the rear-left tyre", "1", OF_STATES},
    {REAL(31163), "vehicle.chassis.wheel_4.forces.kappa", OUTPUT, CONTINUOUS, "longitudinal slip of the rear-right tyre", "1", OF_STATES},
    {REAL(28946), "vehicle.chassis.wheel_1.summary_alpha", OUTPUT, CONTINUOUS, "slip angle of the front-left tyre", "rad", OF_STATES},
    {REAL(29658), "vehicle.chassis.wheel_2.summary_alpha", OUTPUT, CONTINUOUS, "slip angle of the front-right tyre", "rad", OF_STATES},
    {REAL(30370), "vehicle.chassis.wheel_3.summary_alpha", OUTPUT, CONTINUOUS, "slip angle of the rear-left tyre", "rad", OF_STATES},
    {REAL(31082), "vehicle.chassis.wheel_4.summary_alpha", OUTPUT, CONTINUOUS, "slip angle of the rear-right tyre", "rad", OF_STATES},

    /* The driver's commands, for the importer to feed back to the inputs:
     * copies of the look-ahead command, the limited brake demand times the
     * brake scale and the limited accelerator demand. */
    {REAL(22359), "driverCommands.steering", OUTPUT, CONTINUOUS, "driver's look-ahead steering command: the steering-wheel angle that turns the car towards its preview point on the road's reference line", "rad", OF_STATES},
    {REAL(22360), "driverCommands.brake", OUTPUT, CONTINUOUS, "driver's brake command, 0 (released) to 500 (the brake limiter's upper limit)", "1", OF_STATES},
    {REAL(22361), "driverCommands.accelerator", OUTPUT, CONTINUOUS, "driver's accelerator command, 0 (released) to 1 (full travel)", "1", OF_STATES},

    /* The driver's further output signals and the preview of the desired
     * velocity that its tracker filters. */
    {REAL(22109), "driverCommands.driverOutputs.rV_x", LOCAL, CONTINUOUS, "look-ahead vector to the first preview point, along the heading frame's x axis", "m", NOT_AN_OUTPUT},
    {REAL(22110), "driverCommands.driverOutputs.rV_y", LOCAL, CONTINUOUS, "look-ahead vector to the first preview point, along the heading frame's y axis", "m", NOT_AN_OUTPUT},
    {REAL(22116), "driverCommands.driverOutputs.vV_x_percepts", LOCAL, CONTINUOUS, "perceived velocity along the body's x axis", "m/s", NOT_AN_OUTPUT},
    {REAL(22117), "driverCommands.driverOutputs.vV_y_percepts", LOCAL, CONTINUOUS, "perceived velocity along the body's y axis", "m/s", NOT_AN_OUTPUT},
    {REAL(22346), "desiredVelocityPreview.y", LOCAL, CONTINUOUS, "desired velocity of the driver's preview", "m/s", NOT_AN_OUTPUT},

    /* The tyres' lateral forces, as the sensor package carries them: each
     * the force on its wheel along the contact frame's y axis, which points
     * to the car's left on both sides, so that mirrored forces have
     * opposite signs. */
    {REAL(22496), "sensorPackage.wheelOutputs[1].f_y", LOCAL, CONTINUOUS, "lateral force of the front-left tyre on its wheel, along the contact frame's y axis (positive to the car's left)", "N", NOT_AN_OUTPUT},
    {REAL(22500), "sensorPackage.wheelOutputs[2].f_y", LOCAL, CONTINUOUS, "lateral force of the front-right tyre on its wheel, along the contact frame's y axis (positive to the car's left)", "N", NOT_AN_OUTPUT},
    {REAL(22504), "sensorPackage.wheelOutputs[3].f_y", LOCAL, CONTINUOUS, "lateral force of the rear-left tyre on its wheel, along the contact frame's y axis (positive to the car's left)", "N", NOT_AN_OUTPUT},
    {REAL(22508), "sensorPackage.wheelOutputs[4].f_y", LOCAL, CONTINUOUS, "lateral force of the rear-right tyre on its wheel, along the contact frame's y axis (positive to the car's left)", "N", NOT_AN_OUTPUT},

    /* The 56 states in layout order. */
    {REAL(21977), "vehicle.dashboard.velocityFilter.x1[1]", LOCAL, CONTINUOUS, "dashboard speed filter, first state", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(21978), "vehicle.dashboard.velocityFilter.x2[1]", LOCAL, CONTINUOUS, "dashboard speed filter, second state", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(21979), "driverCommands.longitudinalTracker.integrator.y", LOCAL, CONTINUOUS, "integrator of the longitudinal tracker", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(21980), "energyMetric", LOCAL, CONTINUOUS, "manoeuvre metric: time integral of the metered electrical power (four weighted channels, each the bus voltage times motor 1's current) times a gain", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(21981), "speedErrorMetric", LOCAL, CONTINUOUS, "manoeuvre metric: time integral of the squared speed error (desired velocity less the dashboard speed) times a gain", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(21982), "lateralDeviationMetric", LOCAL, CONTINUOUS, "manoeuvre metric: time integral of the squared lateral deviation of the car's reference point from the road's reference path times a gain", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(21983), "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.phi", LOCAL, CONTINUOUS, "front-left linkage: lower inner joint angle coordinate (the joint's angle less its constant offset)", "rad", NOT_AN_OUTPUT},
    {REAL(21984), "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.motion.w", LOCAL, CONTINUOUS, "front-left linkage: lower inner joint angular rate", "rad/s", NOT_AN_OUTPUT},
    {REAL(21985), "vehicle.chassis.frontSuspension.rightLinkage.lowerInnerJoints.motion.phi", LOCAL, CONTINUOUS, "front-right linkage: lower inner joint angle coordinate (the joint's angle less its constant offset)", "rad", NOT_AN_OUTPUT},
    {REAL(21986), "vehicle.chassis.frontSuspension.rightLinkage.lowerInnerJoints.motion.w", LOCAL, CONTINUOUS, "front-right linkage: lower inner joint angular rate", "rad/s", NOT_AN_OUTPUT},
    {REAL(21987), "vehicle.chassis.frontSuspension.steering.rackPinion.s", LOCAL, CONTINUOUS, "steering rack travel along its axis from its offset position (times the gear ratio: the pinion's turn)", "m", NOT_AN_OUTPUT},
    {REAL(21988), "vehicle.chassis.frontSuspension.steering.rackPinion.v", LOCAL, CONTINUOUS, "steering rack rate: the speed of the rack travel", "m/s", NOT_AN_OUTPUT},
    {REAL(21989), "vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.motion.phi", LOCAL, CONTINUOUS, "rear-left linkage: lower inner joint angle coordinate (the joint's angle less its constant offset)", "rad", NOT_AN_OUTPUT},
    {REAL(21990), "vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.motion.w", LOCAL, CONTINUOUS, "rear-left linkage: lower inner joint angular rate", "rad/s", NOT_AN_OUTPUT},
    {REAL(21991), "vehicle.chassis.rearSuspension.rightLinkage.lowerInnerJoints.motion.phi", LOCAL, CONTINUOUS, "rear-right linkage: lower inner joint angle coordinate (the joint's angle less its constant offset)", "rad", NOT_AN_OUTPUT},
    {REAL(21992), "vehicle.chassis.rearSuspension.rightLinkage.lowerInnerJoints.motion.w", LOCAL, CONTINUOUS, "rear-right linkage: lower inner joint angular rate", "rad/s", NOT_AN_OUTPUT},
    {REAL(21993), "vehicle.chassis.wheel_1.forces.patchForces.u", LOCAL, CONTINUOUS, "front-left tyre: longitudinal contact-patch deflection", "m", NOT_AN_OUTPUT},
    {REAL(21994), "vehicle.chassis.wheel_1.forces.patchForces.v", LOCAL, CONTINUOUS, "front-left tyre: lateral contact-patch deflection", "m", NOT_AN_OUTPUT},
    {REAL(21995), "vehicle.chassis.wheel_1.hub.rev.phi", LOCAL, CONTINUOUS, "front-left wheel: hub rotation angle coordinate (hub.rev.angle less its constant offset; grows as the wheel rolls forward)", "rad", NOT_AN_OUTPUT},
    {REAL(21996), "vehicle.chassis.wheel_1.hubSpinRate", LOCAL, CONTINUOUS, "front-left wheel: hub spin rate (positive rolling forward)", "rad/s", NOT_AN_OUTPUT},
    {REAL(21997), "vehicle.chassis.wheel_2.forces.patchForces.u", LOCAL, CONTINUOUS, "front-right tyre: longitudinal contact-patch deflection", "m", NOT_AN_OUTPUT},
    {REAL(21998), "vehicle.chassis.wheel_2.forces.patchForces.v", LOCAL, CONTINUOUS, "front-right tyre: lateral contact-patch deflection", "m", NOT_AN_OUTPUT},
    {REAL(21999), "vehicle.chassis.wheel_2.hub.rev.phi", LOCAL, CONTINUOUS, "front-right wheel: hub rotation angle coordinate (hub.rev.angle less its constant offset; grows as the wheel rolls forward)", "rad", NOT_AN_OUTPUT},
    {REAL(22000), "vehicle.chassis.wheel_2.hubSpinRate", LOCAL, CONTINUOUS, "front-right wheel: hub spin rate (positive rolling forward)", "rad/s", NOT_AN_OUTPUT},
    {REAL(22001), "vehicle.chassis.wheel_3.forces.patchForces.u", LOCAL, CONTINUOUS, "rear-left tyre: longitudinal contact-patch deflection", "m", NOT_AN_OUTPUT},
    {REAL(22002), "vehicle.chassis.wheel_3.forces.patchForces.v", LOCAL, CONTINUOUS, "rear-left tyre: lateral contact-patch deflection", "m", NOT_AN_OUTPUT},
    {REAL(22003), "vehicle.chassis.wheel_3.hub.rev.phi", LOCAL, CONTINUOUS, "rear-left wheel: hub rotation angle coordinate (hub.rev.angle less its constant offset; grows as the wheel rolls forward)", "rad", NOT_AN_OUTPUT},
    {REAL(22004), "vehicle.chassis.wheel_3.hubSpinRate", LOCAL, CONTINUOUS, "rear-left wheel: hub spin rate (positive rolling forward)", "rad/s", NOT_AN_OUTPUT},
    {REAL(22005), "vehicle.chassis.wheel_4.forces.patchForces.u", LOCAL, CONTINUOUS, "rear-right tyre: longitudinal contact-patch deflection", "m", NOT_AN_OUTPUT},
    {REAL(22006), "vehicle.chassis.wheel_4.forces.patchForces.v", LOCAL, CONTINUOUS, "rear-right tyre: lateral contact-patch deflection", "m", NOT_AN_OUTPUT},
    {REAL(22007), "vehicle.chassis.wheel_4.hub.rev.phi", LOCAL, CONTINUOUS, "rear-right wheel: hub rotation angle coordinate (hub.rev.angle less its constant offset; grows as the wheel rolls forward)", "rad", NOT_AN_OUTPUT},
    {REAL(22008), "vehicle.chassis.wheel_4.hubSpinRate", LOCAL, CONTINUOUS, "rear-right wheel: hub spin rate (positive rolling forward)", "rad/s", NOT_AN_OUTPUT},
    /* The body's position is what the manoeuvre is judged by, so it is an
     * output as well as a state: each depends on itself alone. */
    {REAL(22009), "vehicle.chassis.motion.freeMotion.r[1]", OUTPUT, CONTINUOUS, "position of the car's body in the world, x: along the road", "m", OF_STATES},
    {REAL(22010), "vehicle.chassis.motion.freeMotion.r[2]", OUTPUT, CONTINUOUS, "position of the car's body in the world, y: across the road (0 on its reference line)", "m", OF_STATES},
    {REAL(22011), "vehicle.chassis.motion.freeMotion.r[3]", OUTPUT, CONTINUOUS, "position of the car's body in the world, z: height", "m", OF_STATES},
    {REAL(22012), "vehicle.chassis.motion.freeMotion.v[1]", LOCAL, CONTINUOUS, "velocity of the car's body in the world, x: along the road", "m/s", NOT_AN_OUTPUT},
    {REAL(22013), "vehicle.chassis.motion.freeMotion.v[2]", LOCAL, CONTINUOUS, "velocity of the car's body in the world, y: across the road", "m/s", NOT_AN_OUTPUT},
    {REAL(22014), "vehicle.chassis.motion.freeMotion.v[3]", LOCAL, CONTINUOUS, "velocity of the car's body in the world, z: vertical", "m/s", NOT_AN_OUTPUT},
    {REAL(22015), "vehicle.chassis.motion.freeMotion.phi1", LOCAL, CONTINUOUS, "body orientation, Cardan angle 1, heading: the first turn, about the world's vertical z axis", "rad", NOT_AN_OUTPUT},
    {REAL(22016), "vehicle.chassis.motion.freeMotion.phi2", LOCAL, CONTINUOUS, "body orientation, Cardan angle 2, roll: the second turn, about the body's x axis", "rad", NOT_AN_OUTPUT},
    {REAL(22017), "vehicle.chassis.motion.freeMotion.phi3", LOCAL, CONTINUOUS, "body orientation, Cardan angle 3, pitch: the third turn, about the body's y axis", "rad", NOT_AN_OUTPUT},
    {REAL(22018), "vehicle.chassis.motion.freeMotion.phi_d1", LOCAL, CONTINUOUS, "rate of the body's heading phi1: the yaw rate while the body is level", "rad/s", NOT_AN_OUTPUT},
    {REAL(22019), "vehicle.chassis.motion.freeMotion.phi_d2", LOCAL, CONTINUOUS, "rate of the body's roll angle phi2", "rad/s", NOT_AN_OUTPUT},
    {REAL(22020), "vehicle.chassis.motion.freeMotion.phi_d3", LOCAL, CONTINUOUS, "rate of the body's pitch angle phi3", "rad/s", NOT_AN_OUTPUT},
    {REAL(22021), "vehicle.powertrain.batteryPack.core.capacity.Q", LOCAL, CONTINUOUS, "charge held by the battery pack", "C", NOT_AN_OUTPUT},
    {REAL(22022), "vehicle.powertrain.batteryPack.core.voltage.OCV", LOCAL, CONTINUOUS, "open-circuit voltage of a battery cell, held at its calculated start value (its derivative is zero); the pack's start voltage is voltage.ngs times it times voltage.k_OCV", "V", NOT_AN_OUTPUT},
    {REAL(22023), "vehicle.powertrain.batteryPack.energyLoss", LOCAL, CONTINUOUS, "energy dissipated in the battery pack's internal resistance since the start", "J", NOT_AN_OUTPUT},
    {REAL(22024), "vehicle.powertrain.initVoltage.v", LOCAL, CONTINUOUS, "DC bus voltage", "V", NOT_AN_OUTPUT},
    {REAL(22025), "vehicle.powertrain.motor1.thermal.converterMass.T", LOCAL, CONTINUOUS, "motor 1: temperature of the converter's thermal mass", "K", NOT_AN_OUTPUT},
    {REAL(22026), "vehicle.powertrain.motor1.thermal.machineMass.T", LOCAL, CONTINUOUS, "motor 1: temperature of the machine's thermal mass", "K", NOT_AN_OUTPUT},
    {REAL(22027), "vehicle.powertrain.motor1.energyLoss", LOCAL, CONTINUOUS, "motor 1: energy lost as heat since the start", "J", NOT_AN_OUTPUT},
    {REAL(22028), "vehicle.powertrain.motor2.energyLoss", LOCAL, CONTINUOUS, "motor 2: energy lost as heat since the start", "J", NOT_AN_OUTPUT},
    {REAL(22029), "vehicle.powertrain.motor3.energyLoss", LOCAL, CONTINUOUS, "motor 3: energy lost as heat since the start", "J", NOT_AN_OUTPUT},
    {REAL(22030), "vehicle.powertrain.motor4.energyLoss", LOCAL, CONTINUOUS, "motor 4: energy lost as heat since the start", "J", NOT_AN_OUTPUT},
    {REAL(22031), "driverCommands.longitudinalTracker.pdFilterLP.x[1]", LOCAL, CONTINUOUS, "state of the tracker's speed filter", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(22032), "driverCommands.longitudinalTracker.lpFilter.x[1]", LOCAL, CONTINUOUS, "state of the tracker's reference filter", NO_UNIT, NOT_AN_OUTPUT},

    /* Parameters that set up the manoeuvre, the driver, the car's body and
     * the road's waviness; the importer may change them before
     * initialization. */
    {REAL(181), "desiredVelocity.amplitude", PARAMETER, FIXED, "top of the desired-velocity trapezoid", "m/s", NOT_AN_OUTPUT},
    {REAL(182), "desiredVelocity.rising", PARAMETER, FIXED, "rise time of the desired velocity", "s", NOT_AN_OUTPUT},
    {REAL(183), "desiredVelocity.width", PARAMETER, FIXED, "time the desired velocity holds its top", "s", NOT_AN_OUTPUT},
    {REAL(184), "desiredVelocity.falling", PARAMETER, FIXED, "fall time of the desired velocity", "s", NOT_AN_OUTPUT},
    {REAL(185), "desiredVelocity.period", PARAMETER, FIXED, "period of the desired-velocity trapezoid", "s", NOT_AN_OUTPUT},
    {REAL(187), "desiredVelocity.startTime", PARAMETER, FIXED, "start of the first rise of the desired velocity", "s", NOT_AN_OUTPUT},
    {REAL(148), "driverCommands.longitudinalTracker.K_brk", PARAMETER, FIXED, "brake gain: brake demand per unit of the tracker's output below zero (the demand is then limited to 0..500)", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(149), "driverCommands.longitudinalTracker.K_acc", PARAMETER, FIXED, "accelerator gain: accelerator demand per unit of the tracker's output above zero (the demand is then limited to 0..1)", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(150), "driverCommands.longitudinalTracker.K", PARAMETER, FIXED, "gain of the speed error at the tracker's integrator input, which takes K / Ti of it", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(151), "driverCommands.longitudinalTracker.Ti", PARAMETER, FIXED, "integral time of the tracker", "s", NOT_AN_OUTPUT},
    {REAL(158), "driverCommands.longitudinalTracker.pid.k1", PARAMETER, FIXED, "weight of the gained speed error (pdGain's output) in the tracker's output pid.y", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(159), "driverCommands.longitudinalTracker.pid.k2", PARAMETER, FIXED, "weight of the integrator in the tracker's output pid.y", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(177), "driverCommands.longitudinalTracker.pdReference.k1", PARAMETER, FIXED, "weight of the filtered reference (lpFilter's output) in the tracker's reference sum", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(178), "driverCommands.longitudinalTracker.pdReference.k2", PARAMETER, FIXED, "weight of the desired velocity in the tracker's reference sum", NO_UNIT, NOT_AN_OUTPUT},
    {REAL(452), "vehicle.chassis.body.massProperties.body.m", PARAMETER, FIXED, "mass of the car's body", "kg", NOT_AN_OUTPUT},
    {REAL(453), "vehicle.chassis.body.massProperties.body.I_11", PARAMETER, FIXED, "inertia of the car's body about its x axis", "kg.m2", NOT_AN_OUTPUT},
    {REAL(454), "vehicle.chassis.body.massProperties.body.I_22", PARAMETER, FIXED, "inertia of the car's body about its y axis", "kg.m2", NOT_AN_OUTPUT},
    {REAL(455), "vehicle.chassis.body.massProperties.body.I_33", PARAMETER, FIXED, "inertia of the car's body about its z axis", "kg.m2", NOT_AN_OUTPUT},
    {REAL(456), "vehicle.chassis.body.massProperties.body.I_21", PARAMETER, FIXED, "product of inertia of the car's body, y-x", "kg.m2", NOT_AN_OUTPUT},
    {REAL(457), "vehicle.chassis.body.massProperties.body.I_31", PARAMETER, FIXED, "product of inertia of the car's body, z-x", "kg.m2", NOT_AN_OUTPUT},
    {REAL(458), "vehicle.chassis.body.massProperties.body.I_32", PARAMETER, FIXED, "product of inertia of the car's body, z-y", "kg.m2", NOT_AN_OUTPUT},
    {REAL(5906), "ground.height_amplitude", PARAMETER, FIXED, "amplitude of the road's waviness: the height it adds to the road surface is this times a sine along the road (wavelength 2.7 m) times a sine across it (wavelength 1.5 m); 0 makes the road flat", "m", NOT_AN_OUTPUT},
};

const int model_variables_length = (int)(sizeof model_variables / sizeof model_variables[0]);

/* The manoeuvre from start to end, at the communication step the driver's
 * loop is closed with and the integrator's default tolerance. */
const qel_default_experiment_t model_default_experiment = {0.0, 25.0, 1e-6, 0.02};

/* Said at the head of the model description. */
const char* const model_summary =
    "Full vehicle with an electric motor at each wheel on an OpenCRG road, doing an acceleration "
    "and braking manoeuvre; the importer closes the loop from the driver model's commands to the "
    "steering and motor-torque inputs";
