/* The dependent start values: 95 variables whose start values the model
 * defines from parameters (the wheels' initial parameters, 28 states and 55
 * algebraic variables). Each is a copy of its source parameter, four of
 * them scaled by 0.96; no target is the source of another row, so every
 * target takes its source as it stood on entry. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"

namespace {

struct start_value_row {
    int target, source;
    bool scaled; /* 0.96 times the source */
};

const start_value_row kDependentStartValues[] = {
    /* Wheels 1 to 4: forces.Re_start = 0.96 R0, a further initial parameter,
     * contact.vW_x_start (the same parameter for all four) */
    {21464, 12265, true},
    {21465, 4653, false},
    {21466, 9695, false},
    {21468, 12305, true},
    {21469, 4848, false},
    {21470, 9695, false},
    {21472, 12345, true},
    {21473, 5043, false},
    {21474, 9695, false},
    {21476, 12385, true},
    {21477, 5238, false},
    {21478, 9695, false},
    /* driverCommands.longitudinalTracker: integrator.y, pdFilterLP.x[1] and
     * the state of lpFilter */
    {21979, 163, false},
    {22031, 165, false},
    {22032, 167, false},
    /* three driver states that the initialization sets from the same
     * parameters */
    {21980, 193, false},
    {21981, 195, false},
    {21982, 197, false},
    /* vehicle.chassis.frontSuspension.leftLinkage: kingPin.motion.rRod_a */
    {23407, 6829, false},
    {23408, 6830, false},
    {23409, 6831, false},
    /* front-left spring and damper: lineForce.length and lineForce.r_rel_0[3] */
    {23794, 1273, false},
    {23797, 1273, false},
    {23845, 1285, false},
    {23848, 1285, false},
    /* vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion:
     * rRod_0, then rRod_a */
    {25737, 15463, false},
    {25738, 15464, false},
    {25739, 15465, false},
    {25740, 15463, false},
    {25741, 15464, false},
    {25742, 15465, false},
    /* the same for the front stabilizer's rightLinkage.link2.motion */
    {25924, 15511, false},
    {25925, 15512, false},
    {25926, 15513, false},
    {25927, 15511, false},
    {25928, 15512, false},
    {25929, 15513, false},
    /* vehicle.chassis.rearSuspension.leftLinkage: kingPin.motion.rRod_a */
    {26690, 8134, false},
    {26691, 8135, false},
    {26692, 8136, false},
    /* rear-left spring and damper: lineForce.length and lineForce.r_rel_0[3] */
    {27075, 3389, false},
    {27078, 3389, false},
    {27126, 3401, false},
    {27129, 3401, false},
    /* vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.motion:
     * rRod_0, then rRod_a */
    {28599, 16174, false},
    {28600, 16175, false},
    {28601, 16176, false},
    {28602, 16174, false},
    {28603, 16175, false},
    {28604, 16176, false},
    /* the same for the rear stabilizer's rightLinkage.link2.motion */
    {28786, 16222, false},
    {28787, 16223, false},
    {28788, 16224, false},
    {28789, 16222, false},
    {28790, 16223, false},
    {28791, 16224, false},
    /* Wheels 1 to 4: forces.fz_nonplanar, an algebraic that starts at R0, and
     * the wheel state that the initialization sets to vW_x_start / Re_start
     * (an initial parameter, 0 until the initialization has run) */
    {29025, 9076, false},
    {29065, 12265, false},
    {21996, 21467, false},
    {29737, 9254, false},
    {29777, 12305, false},
    {22000, 21471, false},
    {30449, 9432, false},
    {30489, 12345, false},
    {22004, 21475, false},
    {31161, 9610, false},
    {31201, 12385, false},
    {22008, 21479, false},
    /* vehicle.chassis.motion.freeMotion states; 22015 to 22017 (phi1 to phi3)
     * take the body's start angles 19819 to 19821, 22018 to 22020 the start
     * position of piece 17 */
    {22009, 18178, false},
    {22010, 18180, false},
    {22011, 18185, false},
    {22012, 19817, false},
    {22013, 19818, false},
    {22014, 19822, false},
    {22015, 19819, false},
    {22016, 19820, false},
    {22017, 19821, false},
    {22018, 20898, false},
    {22019, 20899, false},
    {22020, 20900, false},
    /* vehicle.powertrain.batteryPack.core.capacity: SoC and Q */
    {31853, 9707, false},
    {22021, 16488, false},
    /* two thermal states that a small linear block reads, then four pairs of
     * algebraic variables */
    {22025, 9747, false},
    {22026, 9749, false},
    {31935, 9754, false},
    {31947, 9755, false},
    {32023, 9813, false},
    {32035, 9814, false},
    {32111, 9872, false},
    {32123, 9873, false},
    {32201, 9931, false},
    {32213, 9932, false},
    /* vehicle.powertrain.initVoltage.v, vehicle.dashboard.velocityFilter.x1[1]
     * and x2[1] */
    {22024, 5445, false},
    {21977, 5867, false},
    {21978, 5868, false},
};

}  // namespace

int model_init_eval_dependent_variables(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    const zolmar5::zvec z(qel);
    for (const start_value_row& r : kDependentStartValues) {
        if (r.scaled) {
            z[r.target] = 0.96 * z[r.source];
        } else {
            z[r.target] = z[r.source];
        }
    }
    qel_dynamic_function_free(&mark);
    return 0;
}
