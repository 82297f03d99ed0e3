/* Derivative pieces 13 and 14: reported joint loads after the torn block.
 * Neither solves a block, so both return 0; a failed force-pair assertion
 * leaves through the evaluation's try point instead. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "derivatives_rear_joint_loads.h"

int model_ode_derivatives_13(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    derivatives_13_front_stabilizer(qel);
    derivatives_13_front_wheel_angles(qel);
    derivatives_13_rear_left_lower_arm(qel);
    derivatives_13_rear_left_upper_arm(qel);
    derivatives_13_rear_left_king_pin(qel);
    derivatives_13_rear_left_steer_link_head(qel);
    qel_dynamic_function_free(&mark);
    return status;
}

int model_ode_derivatives_14(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    derivatives_14_rear_left_steer_link_tail(qel);
    derivatives_14_rear_left_spring_damper(qel);
    derivatives_14_rear_right_lower_arm(qel);
    derivatives_14_rear_right_upper_arm(qel);
    derivatives_14_rear_right_king_pin(qel);
    derivatives_14_rear_right_steer_link(qel);
    derivatives_14_rear_right_spring_damper(qel);
    derivatives_14_rear_stabilizer_head(qel);
    qel_dynamic_function_free(&mark);
    return status;
}
