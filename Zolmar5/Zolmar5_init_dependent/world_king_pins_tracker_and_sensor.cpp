/* World display sizes, gravity and parameter copies, the king pins' axial
 * vectors and the rods' slide positions, the driver's longitudinal tracker
 * and the chassis-state sensor (piece 4, entries 9996..10241 and booleans
 * 21884..21893). */
#include "dependent_components.h"

#define TRACKER "driverCommands.longitudinalTracker."

namespace zolmar5 {

namespace {

/* Entries that hold the negated gravity constant (entry 5916). */
void negated_gravity(const zvec& z, int first, int last) {
    for (int t = first; t <= last; ++t) negated_copy(z, t, 5916);
}

}  // namespace

void world_king_pins_tracker_and_sensor(qel_t* qel, const zvec& z, frame_call_site* sensor) {
    /* World: gravity arrow length and axis display sizes. */
    z[9996] = z[5918] / 2.0;
    z[9997] = z[5924];
    z[9998] = qel_min(z[5918], 5.0 * z[5919]);
    z[9999] = 3.0 * z[5919];
    z[10000] = z[5919];
    z[10001] = 3.0 * z[5919];
    z[10002] = 1.05 * z[5918];
    z[21884] = z[21754];

    /* Gravity and copies of wheel, chassis, battery and motor parameters. */
    z[10003] = z[179];
    negated_gravity(z, 10004, 10012);
    alias_run(z, 10013, 5899, 4);
    negated_gravity(z, 10017, 10039);
    z[10040] = z[2195];
    negated_gravity(z, 10041, 10067);
    /* One tyre-model input of each wheel, each followed by -g. */
    static const int kWheelInputs[4] = {4642, 4837, 5032, 5227};
    for (int k = 0; k < 4; ++k) {
        z[10068 + 2 * k] = z[kWheelInputs[k]];
        negated_copy(z, 10069 + 2 * k, 5916);
    }
    alias_run(z, 10076, 5289, 3);
    z[10079] = z[5336];
    alias_run(z, 10080, 5354, 5);
    /* The first source of each motor. */
    z[10085] = z[5418];
    z[10086] = z[5529];
    z[10087] = z[5641];
    z[10088] = z[5753];

    for (int t = 21885; t <= 21887; ++t) z[t] = z[21763];
    for (int t = 21888; t <= 21890; ++t) z[t] = z[21764];
    for (int t = 21891; t <= 21893; ++t) z[t] = z[21766];

    /* Body mass; the king pins' fJ1 and fJ2 axial vectors (r0J2 and -r0J2)
     * and their levers, front left then rear left. */
    z[10089] = z[452];
    alias_run(z, 10090, 1147, 3);
    for (int k = 0; k < 3; ++k) negated_copy(z, 10093 + k, 1147 + k);
    alias_run(z, 10096, 1180, 3);
    alias_run(z, 10099, 3263, 3);
    for (int k = 0; k < 3; ++k) negated_copy(z, 10102 + k, 3263 + k);
    alias_run(z, 10105, 3296, 3);

    /* Chassis, battery and motor copies. */
    alias_run(z, 10108, 5329, 3);
    alias_run(z, 10111, 5346, 2);
    z[10113] = z[5365] + z[5359];
    z[10114] = z[5360] - z[5365];
    z[10115] = z[5362];
    negated_copy(z, 10116, 5361);
    z[10117] = z[5364];
    negated_copy(z, 10118, 5363);
    alias_run(z, 10119, 5373, 2);
    static const int kMotorCopies[16] = {5451, 5453, 5450, 5452, 5563, 5565, 5562, 5564,
                                         5675, 5677, 5674, 5676, 5787, 5789, 5786, 5788};
    for (int k = 0; k < 16; ++k) z[10121 + k] = z[kMotorCopies[k]];

    /* Slide positions s (motion.s) of the rods and rod length plus slide;
     * literal lengths are those of the rods' fixed vectors. */
    z[10137] = 0.0;
    z[10138] = 0.0;
    z[10139] = 0.0;
    z[10140] = z[1150];
    length_offset(qel, z, 10141, 1150, 1147,
                  "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2");
    z[10142] = z[1244];
    z[10143] = 0.31136794953880526 + z[1244];
    z[10144] = z[1272];
    z[10145] = z[1284];
    z[10146] = z[1982];
    z[10147] = 0.4736032094485847 + z[1982];
    z[10148] = z[2070];
    z[10149] = 0.31136794953880526 + z[2070];
    z[10150] = z[2098];
    z[10151] = z[2109];
    z[10152] = z[2429];
    z[10153] = z[2519];
    z[10154] = z[3266];
    length_offset(qel, z, 10155, 3266, 3263,
                  "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.r0J2");
    z[10156] = z[3360];
    z[10157] = 0.3340134727821619 + z[3360];
    z[10158] = z[3388];
    z[10159] = z[3400];
    z[10160] = z[4098];
    z[10161] = 0.28071337695236404 + z[4098];
    z[10162] = z[4186];
    z[10163] = 0.3340134727821619 + z[4186];
    z[10164] = z[4214];
    z[10165] = z[4225];
    z[10166] = z[4354];
    z[10167] = z[4444];

    for (int t = 10168; t <= 10179; ++t) z[t] = 0.0;
    z[10180] = (-z[5888]) - z[199];
    z[10181] = (-z[5889]) - z[200];
    z[10182] = (-z[5887]) - z[198];

    /* Longitudinal tracker: three six-value tables of the path, the
     * inverse of Tt, the two filters' numerators and end coefficients,
     * then the desired velocity's time values. */
    z.copy(10183, 6149, 6);
    z.copy(10189, 6155, 6);
    z.copy(10195, 6161, 6);
    z[10201] = qel_divide_equation(qel, 1.0, z[6167], "1 / " TRACKER "Tt");
    z[10202] = 0.0;
    z[10203] = z[6175];
    filter_end_coefficient(qel, z, 10204, 6176,
                           "sqrt(" TRACKER "pdFilterLP.a[1] * " TRACKER "pdFilterLP.a[1] + " TRACKER
                           "pdFilterLP.a[2] * " TRACKER "pdFilterLP.a[2])");
    z[10205] = 0.0;
    z[10206] = z[6179];
    filter_end_coefficient(qel, z, 10207, 6180,
                           "sqrt(" TRACKER "lpFilter.a[1] * " TRACKER "lpFilter.a[1] + " TRACKER
                           "lpFilter.a[2] * " TRACKER "lpFilter.a[2])");
    z.copy(10208, 6183, 6);
    z.copy(10214, 6189, 4);
    z[10218] = z[183] + z[6193];
    z[10219] = z[6196] + z[6195];

    /* Chassis-state sensor: toSensor.r, its length, and its frame. */
    alias_run(z, 10220, 6205, 3);
    vector_length(qel, z, 10223, 6205, "sensorPackage.chassisStates.toSensor.r");
    z.copy(10224, 6205, 3);
    z.copy(10227, 6208, 3);
    double x[3], y[3];
    z.load(x, 6214, 3);
    z.load(y, 6217, 3);
    frame_call(qel, z, sensor, ZOLMAR5_FROM_NXY, x, y, 10230);
    z.copy(10239, 6220, 3);
}

}  // namespace zolmar5
