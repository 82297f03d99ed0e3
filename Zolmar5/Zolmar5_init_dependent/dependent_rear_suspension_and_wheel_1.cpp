/* Dependent-parameter piece 2: inertia matrices and unit-row frames of the
 * rear suspension's bodies and joint parts, the rear linkages' geometry,
 * the rear stabilizer and springs, and wheel 1's tyre coefficients, all
 * from independent parameters (entries 8092..9085, boolean 21872, strings
 * 149..153). */
#include "Zolmar5_sequence_functions.h"
#include "dependent_components.h"

int model_init_eval_dependent_parameters_2(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    int status = 0;
    zolmar5::zvec z(qel);
    zolmar5::rear_left_steering_and_upper_joints(qel, z);
    zolmar5::rear_left_steer_link_and_right_lower_arm_links(qel, z);
    zolmar5::rear_right_lower_arm_cross_rod_and_upright(qel, z);
    zolmar5::rear_right_upper_arm(qel, z);
    zolmar5::rear_right_steering_joints(qel, z);
    zolmar5::rear_stabilizer_and_springs(qel, z);
    /* Wheel 1's tyre-force group; its last string copy opens piece 3. */
    zolmar5::wheel_tyre_force_group(qel, z, 1);
    qel_dynamic_function_free(&mark);
    return status;
}
