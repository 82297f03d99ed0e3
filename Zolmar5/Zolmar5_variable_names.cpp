/* The variables of Zolmar5 that the unit publishes by name: its real
 * inputs, what the manoeuvre reports, the 56 states and the parameters that
 * set up the manoeuvre, the driver and the car's body, each with the value
 * reference it has in the variable vector and how the model uses it. The
 * model description (and with it the importer's CSV columns) is written
 * from this table; the runtime options are listed by their own table.
 *
 * The model gives its real inputs and some states no name of their own:
 * they are listed as _input[k] and _state[k], k counting from 1 in layout
 * order. */
#include "qel_model_variables.h"

#define REAL(index) ((qel_value_reference)(index))

#define PARAMETER QEL_CAUSALITY_PARAMETER
#define INPUT QEL_CAUSALITY_INPUT
#define OUTPUT QEL_CAUSALITY_OUTPUT
#define LOCAL QEL_CAUSALITY_LOCAL
#define FIXED QEL_VARIABILITY_FIXED
#define CONTINUOUS QEL_VARIABILITY_CONTINUOUS

const qel_model_variable_t model_variables[] = {
    /* The real inputs: the steering command and the torque commands of the
     * four motors (motor k drives wheel k). */
    {REAL(22033), "_input[1]", INPUT, CONTINUOUS, "steering-wheel angle command (rad), clamped to the steering column's angle limit"},
    {REAL(22034), "_input[2]", INPUT, CONTINUOUS, "torque command of motor 1 (front-left wheel)"},
    {REAL(22035), "_input[3]", INPUT, CONTINUOUS, "torque command of motor 2 (front-right wheel)"},
    {REAL(22036), "_input[4]", INPUT, CONTINUOUS, "torque command of motor 3 (rear-left wheel)"},
    {REAL(22037), "_input[5]", INPUT, CONTINUOUS, "torque command of motor 4 (rear-right wheel)"},

    /* What the manoeuvre reports: the desired and the actual speed, the
     * battery's state of charge and, per wheel (front-left, front-right,
     * rear-left, rear-right), the vertical tyre load, the longitudinal slip
     * and the slip angle. The car's position is among the states below. */
    {REAL(22345), "desiredVelocity.y", OUTPUT, CONTINUOUS, "desired velocity (m/s)"},
    {REAL(31829), "vehicle.chassis.summary_v_x", OUTPUT, CONTINUOUS, "vehicle speed along the chassis x axis (m/s)"},
    {REAL(22115), "driverCommands.driverOutputs.v_veh_percepts", OUTPUT, CONTINUOUS, "vehicle speed as the driver perceives it: the dashboard speed (m/s)"},
    {REAL(31853), "vehicle.powertrain.batteryPack.core.capacity.SoC", OUTPUT, CONTINUOUS, "battery state of charge"},
    {REAL(29025), "vehicle.chassis.wheel_1.forces.fz_nonplanar", OUTPUT, CONTINUOUS, "vertical load of the front-left tyre (N)"},
    {REAL(29737), "vehicle.chassis.wheel_2.forces.fz_nonplanar", OUTPUT, CONTINUOUS, "vertical load of the front-right tyre (N)"},
    {REAL(30449), "vehicle.chassis.wheel_3.forces.fz_nonplanar", OUTPUT, CONTINUOUS, "vertical load of the rear-left tyre (N)"},
    {REAL(31161), "vehicle.chassis.wheel_4.forces.fz_nonplanar", OUTPUT, CONTINUOUS, "vertical load of the rear-right tyre (N)"},
    {REAL(29027), "vehicle.chassis.wheel_1.forces.kappa", OUTPUT, CONTINUOUS, "longitudinal slip of the front-left tyre"},
    {REAL(29739), "vehicle.chassis.wheel_2.forces.kappa", OUTPUT, CONTINUOUS, "longitudinal slip of the front-right tyre"},
    {REAL(30451), "vehicle.chassis.wheel_3.forces.kappa", OUTPUT, CONTINUOUS, "longitudinal slip of the rear-left tyre"},
    {REAL(31163), "vehicle.chassis.wheel_4.forces.kappa", OUTPUT, CONTINUOUS, "longitudinal slip of the rear-right tyre"},
    {REAL(28946), "vehicle.chassis.wheel_1.summary_alpha", OUTPUT, CONTINUOUS, "slip angle of the front-left tyre (rad)"},
    {REAL(29658), "vehicle.chassis.wheel_2.summary_alpha", OUTPUT, CONTINUOUS, "slip angle of the front-right tyre (rad)"},
    {REAL(30370), "vehicle.chassis.wheel_3.summary_alpha", OUTPUT, CONTINUOUS, "slip angle of the rear-left tyre (rad)"},
    {REAL(31082), "vehicle.chassis.wheel_4.summary_alpha", OUTPUT, CONTINUOUS, "slip angle of the rear-right tyre (rad)"},

    /* The driver's further output signals and the preview of the desired
     * velocity that its tracker filters. */
    {REAL(22109), "driverCommands.driverOutputs.rV_x", LOCAL, CONTINUOUS, "look-ahead vector to the first preview point, along the heading frame's x axis (m)"},
    {REAL(22110), "driverCommands.driverOutputs.rV_y", LOCAL, CONTINUOUS, "look-ahead vector to the first preview point, along the heading frame's y axis (m)"},
    {REAL(22116), "driverCommands.driverOutputs.vV_x_percepts", LOCAL, CONTINUOUS, "perceived velocity along the body's x axis (m/s)"},
    {REAL(22117), "driverCommands.driverOutputs.vV_y_percepts", LOCAL, CONTINUOUS, "perceived velocity along the body's y axis (m/s)"},
    {REAL(22346), "desiredVelocityPreview.y", LOCAL, CONTINUOUS, "desired velocity of the driver's preview (m/s)"},

    /* The 56 states in layout order; a state the model gives no name of its
     * own is listed as _state[k], k counting the states from 1. */
    {REAL(21977), "vehicle.dashboard.velocityFilter.x1[1]", LOCAL, CONTINUOUS, "dashboard speed filter, first state"},
    {REAL(21978), "vehicle.dashboard.velocityFilter.x2[1]", LOCAL, CONTINUOUS, "dashboard speed filter, second state"},
    {REAL(21979), "driverCommands.longitudinalTracker.integrator.y", LOCAL, CONTINUOUS, "integrator of the longitudinal tracker"},
    {REAL(21980), "_state[4]", LOCAL, CONTINUOUS, "driver metric: integral of the weighted motor power"},
    {REAL(21981), "_state[5]", LOCAL, CONTINUOUS, "driver metric: integral of the squared speed error"},
    {REAL(21982), "_state[6]", LOCAL, CONTINUOUS, "driver metric integral"},
    {REAL(21983), "_state[7]", LOCAL, CONTINUOUS, "front-left linkage: lower inner joint angle coordinate"},
    {REAL(21984), "_state[8]", LOCAL, CONTINUOUS, "front-left linkage: lower inner joint angular rate"},
    {REAL(21985), "_state[9]", LOCAL, CONTINUOUS, "front-right linkage: lower inner joint angle coordinate"},
    {REAL(21986), "_state[10]", LOCAL, CONTINUOUS, "front-right linkage: lower inner joint angular rate"},
    {REAL(21987), "_state[11]", LOCAL, CONTINUOUS, "steering rack travel"},
    {REAL(21988), "_state[12]", LOCAL, CONTINUOUS, "steering rack rate"},
    {REAL(21989), "_state[13]", LOCAL, CONTINUOUS, "rear-left linkage: lower inner joint angle coordinate"},
    {REAL(21990), "_state[14]", LOCAL, CONTINUOUS, "rear-left linkage: lower inner joint angular rate"},
    {REAL(21991), "_state[15]", LOCAL, CONTINUOUS, "rear-right linkage: lower inner joint angle coordinate"},
    {REAL(21992), "_state[16]", LOCAL, CONTINUOUS, "rear-right linkage: lower inner joint angular rate"},
    {REAL(21993), "vehicle.chassis.wheel_1.forces.patchForces.u", LOCAL, CONTINUOUS, "front-left tyre: longitudinal contact-patch deflection"},
    {REAL(21994), "vehicle.chassis.wheel_1.forces.patchForces.v", LOCAL, CONTINUOUS, "front-left tyre: lateral contact-patch deflection"},
    {REAL(21995), "_state[19]", LOCAL, CONTINUOUS, "front-left wheel: hub rotation angle coordinate"},
    {REAL(21996), "_state[20]", LOCAL, CONTINUOUS, "front-left wheel: hub spin rate"},
    {REAL(21997), "vehicle.chassis.wheel_2.forces.patchForces.u", LOCAL, CONTINUOUS, "front-right tyre: longitudinal contact-patch deflection"},
    {REAL(21998), "vehicle.chassis.wheel_2.forces.patchForces.v", LOCAL, CONTINUOUS, "front-right tyre: lateral contact-patch deflection"},
    {REAL(21999), "_state[23]", LOCAL, CONTINUOUS, "front-right wheel: hub rotation angle coordinate"},
    {REAL(22000), "_state[24]", LOCAL, CONTINUOUS, "front-right wheel: hub spin rate"},
    {REAL(22001), "vehicle.chassis.wheel_3.forces.patchForces.u", LOCAL, CONTINUOUS, "rear-left tyre: longitudinal contact-patch deflection"},
    {REAL(22002), "vehicle.chassis.wheel_3.forces.patchForces.v", LOCAL, CONTINUOUS, "rear-left tyre: lateral contact-patch deflection"},
    {REAL(22003), "_state[27]", LOCAL, CONTINUOUS, "rear-left wheel: hub rotation angle coordinate"},
    {REAL(22004), "_state[28]", LOCAL, CONTINUOUS, "rear-left wheel: hub spin rate"},
    {REAL(22005), "vehicle.chassis.wheel_4.forces.patchForces.u", LOCAL, CONTINUOUS, "rear-right tyre: longitudinal contact-patch deflection"},
    {REAL(22006), "vehicle.chassis.wheel_4.forces.patchForces.v", LOCAL, CONTINUOUS, "rear-right tyre: lateral contact-patch deflection"},
    {REAL(22007), "_state[31]", LOCAL, CONTINUOUS, "rear-right wheel: hub rotation angle coordinate"},
    {REAL(22008), "_state[32]", LOCAL, CONTINUOUS, "rear-right wheel: hub spin rate"},
    {REAL(22009), "_state[33]", OUTPUT, CONTINUOUS, "position of the chassis free motion, world x (m)"},
    {REAL(22010), "_state[34]", OUTPUT, CONTINUOUS, "position of the chassis free motion, world y (m)"},
    {REAL(22011), "_state[35]", OUTPUT, CONTINUOUS, "position of the chassis free motion, world z (m)"},
    {REAL(22012), "_state[36]", LOCAL, CONTINUOUS, "body velocity, world x"},
    {REAL(22013), "_state[37]", LOCAL, CONTINUOUS, "body velocity, world y"},
    {REAL(22014), "_state[38]", LOCAL, CONTINUOUS, "body velocity, world z"},
    {REAL(22015), "vehicle.chassis.motion.freeMotion.phi1", LOCAL, CONTINUOUS, "body orientation angle 1"},
    {REAL(22016), "vehicle.chassis.motion.freeMotion.phi2", LOCAL, CONTINUOUS, "body orientation angle 2"},
    {REAL(22017), "vehicle.chassis.motion.freeMotion.phi3", LOCAL, CONTINUOUS, "body orientation angle 3"},
    {REAL(22018), "_state[42]", LOCAL, CONTINUOUS, "rate of body orientation angle 1"},
    {REAL(22019), "_state[43]", LOCAL, CONTINUOUS, "rate of body orientation angle 2"},
    {REAL(22020), "_state[44]", LOCAL, CONTINUOUS, "rate of body orientation angle 3"},
    {REAL(22021), "vehicle.powertrain.batteryPack.core.capacity.Q", LOCAL, CONTINUOUS, "battery charge"},
    {REAL(22022), "_state[46]", LOCAL, CONTINUOUS, "battery pack state"},
    {REAL(22023), "_state[47]", LOCAL, CONTINUOUS, "battery pack state (integrated voltage-drop power)"},
    {REAL(22024), "vehicle.powertrain.initVoltage.v", LOCAL, CONTINUOUS, "DC bus voltage"},
    {REAL(22025), "_state[49]", LOCAL, CONTINUOUS, "motor 1 thermal state"},
    {REAL(22026), "_state[50]", LOCAL, CONTINUOUS, "motor 1 thermal state"},
    {REAL(22027), "_state[51]", LOCAL, CONTINUOUS, "motor 1 loss energy"},
    {REAL(22028), "_state[52]", LOCAL, CONTINUOUS, "motor 2 loss energy"},
    {REAL(22029), "_state[53]", LOCAL, CONTINUOUS, "motor 3 loss energy"},
    {REAL(22030), "_state[54]", LOCAL, CONTINUOUS, "motor 4 loss energy"},
    {REAL(22031), "driverCommands.longitudinalTracker.pdFilterLP.x[1]", LOCAL, CONTINUOUS, "state of the tracker speed filter"},
    {REAL(22032), "driverCommands.longitudinalTracker.lpFilter.x[1]", LOCAL, CONTINUOUS, "state of the tracker reference filter"},


    /* Parameters that set up the manoeuvre, the driver and the car's body;
     * the importer may change them before initialization. */
    {REAL(181), "desiredVelocity.amplitude", PARAMETER, FIXED, "top of the desired-velocity trapezoid (m/s)"},
    {REAL(182), "desiredVelocity.rising", PARAMETER, FIXED, "rise time of the desired velocity (s)"},
    {REAL(183), "desiredVelocity.width", PARAMETER, FIXED, "time the desired velocity holds its top (s)"},
    {REAL(184), "desiredVelocity.falling", PARAMETER, FIXED, "fall time of the desired velocity (s)"},
    {REAL(185), "desiredVelocity.period", PARAMETER, FIXED, "period of the desired-velocity trapezoid (s)"},
    {REAL(187), "desiredVelocity.startTime", PARAMETER, FIXED, "start of the first rise of the desired velocity (s)"},
    {REAL(148), "driverCommands.longitudinalTracker.K_brk", PARAMETER, FIXED, nullptr},
    {REAL(149), "driverCommands.longitudinalTracker.K_acc", PARAMETER, FIXED, nullptr},
    {REAL(150), "driverCommands.longitudinalTracker.K", PARAMETER, FIXED, nullptr},
    {REAL(151), "driverCommands.longitudinalTracker.Ti", PARAMETER, FIXED, nullptr},
    {REAL(158), "driverCommands.longitudinalTracker.pid.k1", PARAMETER, FIXED, nullptr},
    {REAL(159), "driverCommands.longitudinalTracker.pid.k2", PARAMETER, FIXED, nullptr},
    {REAL(177), "driverCommands.longitudinalTracker.pdReference.k1", PARAMETER, FIXED, nullptr},
    {REAL(178), "driverCommands.longitudinalTracker.pdReference.k2", PARAMETER, FIXED, nullptr},
    {REAL(452), "vehicle.chassis.body.massProperties.body.m", PARAMETER, FIXED, "mass of the car's body (kg)"},
    {REAL(453), "vehicle.chassis.body.massProperties.body.I_11", PARAMETER, FIXED, "inertia of the car's body (kg.m2)"},
    {REAL(454), "vehicle.chassis.body.massProperties.body.I_22", PARAMETER, FIXED, "inertia of the car's body (kg.m2)"},
    {REAL(455), "vehicle.chassis.body.massProperties.body.I_33", PARAMETER, FIXED, "inertia of the car's body (kg.m2)"},
    {REAL(456), "vehicle.chassis.body.massProperties.body.I_21", PARAMETER, FIXED, "inertia of the car's body (kg.m2)"},
    {REAL(457), "vehicle.chassis.body.massProperties.body.I_31", PARAMETER, FIXED, "inertia of the car's body (kg.m2)"},
    {REAL(458), "vehicle.chassis.body.massProperties.body.I_32", PARAMETER, FIXED, "inertia of the car's body (kg.m2)"},
};

const int model_variables_length = (int)(sizeof model_variables / sizeof model_variables[0]);
