/* Initialization piece 14, the sequence: the stretches of its Parts with
 * the five block solves and the fifteen limit monitors at their places.
 * A block that fails does not stop the piece: its status is ORed into the
 * result and the next statement runs. An error-level check or monitor
 * report leaves at the try point, which gives the function memory back;
 * the mark is released here on the normal path. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "initialize_wheels_battery_and_monitors.h"

using zolmar5::init1314::piece_14_frame;

int model_ode_initialize_14(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    piece_14_frame frame;
    frame.enter();

    initialize_14_rear_angles(qel, &frame);
    for (int k = 1; k <= 4; ++k) initialize_14_wheel(qel, k, &frame);

    status |= initialize_14_battery_1(qel);
    initialize_14_limit_monitor(qel, 1, &mark); /* state of charge */
    initialize_14_battery_2(qel);
    initialize_14_limit_monitor(qel, 2, &mark); /* cell open-circuit voltage */
    initialize_14_battery_3(qel);
    initialize_14_limit_monitor(qel, 3, &mark); /* cell voltage */
    initialize_14_battery_4(qel);
    initialize_14_limit_monitor(qel, 4, &mark); /* cell current */
    initialize_14_battery_5(qel);
    initialize_14_limit_monitor(qel, 5, &mark); /* cell power */
    initialize_14_battery_6(qel);
    initialize_14_limit_monitor(qel, 6, &mark); /* battery temperature */
    initialize_14_battery_7(qel);
    initialize_14_limit_monitor(qel, 7, &mark); /* discharge current */
    initialize_14_battery_8(qel);

    status |= initialize_14_motor_before_block(qel, 1);
    initialize_14_motor_1_converter(qel);
    initialize_14_limit_monitor(qel, 8, &mark); /* motor 1 converter temperature */
    initialize_14_motor_1_machine(qel);
    initialize_14_limit_monitor(qel, 9, &mark); /* motor 1 machine temperature */
    initialize_14_motor_after_monitors(qel, 1);
    for (int k = 2; k <= 4; ++k) {
        status |= initialize_14_motor_before_block(qel, k);
        /* motor k's converter and machine temperatures */
        initialize_14_limit_monitor(qel, 2 * k + 6, &mark);
        initialize_14_limit_monitor(qel, 2 * k + 7, &mark);
        initialize_14_motor_after_monitors(qel, k);
    }

    initialize_14_summaries(qel, &frame);
    qel_dynamic_function_free(&mark);
    return status;
}
