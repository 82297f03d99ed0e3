/* Initialization piece 17, the last: the rest of the rear stabilizer, the
 * rear-axle summaries, the wheels' road-contact summaries, the chassis,
 * battery, motor and arm-load summaries, and the closing initial equations
 * (four wheel parameters, the loss energies at zero, the last pre values). */
#include "Zolmar5_sequence_functions.h"
#include "initialize_joint_loads.h"
#include "Zolmar5_zvec.h"
#include "qel_dyn_mem.h"

using namespace zolmar5::init_loads;

int model_ode_initialize_17(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    /* Rear stabilizer: the left linkage's link-2 resultants (its joint-2
     * force's first world component ends piece 16), then the right one. */
    stabilizer_link2_world_force(qel, kRearLeftStabilizer, 2, 3);
    stabilizer_link2_resultants(qel, kRearLeftStabilizer);
    stabilizer_link1_loads(qel, kRearRightStabilizer);
    stabilizer_link1_axis_length(qel, kRearRightStabilizer);
    stabilizer_link1_axis_rest(qel, kRearRightStabilizer);
    stabilizer_link2_loads(qel, kRearRightStabilizer);
    stabilizer_link2_world_force(qel, kRearRightStabilizer, 1, 3);
    stabilizer_link2_resultants(qel, kRearRightStabilizer);
    rear_axle_summary(qel);
    for (int wheel = 1; wheel <= 4; ++wheel) wheel_contact_summary(qel, wheel);
    chassis_motion_summary(qel);
    battery_pack_summary(qel);
    motor_summary(qel);
    arm_body_loads(qel);
    closing_initial_equations(qel);
    qel_dynamic_function_free(&mark);
    return 0;
}
