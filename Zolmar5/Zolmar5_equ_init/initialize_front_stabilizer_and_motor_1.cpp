/* Initialization piece 4: the front-right and rear-left spring and damper
 * line forces, the front stabilizer's linkages with their branch choices,
 * the front-left linkage's king pin rates and steer link, motor 1's
 * operating limits, the front-left wheel's tyre moments and hub loads and
 * the rear-left linkage's lower and upper inner joints. Its status is
 * always 0. */
#include "Zolmar5_sequence_functions.h"
#include "initialize_front_stabilizer_and_rear_left.h"

using namespace zolmar5::init45;

int model_ode_initialize_4(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    piece4_arrays arrays;
    arrays.prepare();

    front_right_line_forces(qel);
    front_stabilizer_left_position(qel, &arrays);
    front_stabilizer_right(qel, &arrays);
    front_stabilizer_left_rates(qel);
    front_left_king_pin_rates(qel);
    motor1_limits(qel);
    front_left_wheel_loads(qel);
    front_left_steer_link(qel);
    rear_left_lower_joint(qel);
    rear_left_line_forces(qel);
    rear_left_upper_joint_position(qel);

    qel_dynamic_function_free(&mark);
    return status;
}
