/* Derivative piece 1: the front suspension's kinematics. Both front king
 * pins' steering closures, the front-left inner joints, the front
 * stabilizer's linkages, the front springs and dampers, the chassis's air
 * resistance, the steering shaft with its rates and the steer links' rod
 * frames, in the sorted order of the model's equations. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "derivatives_front_suspension_positions.h"

int model_ode_derivatives_1(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::derivatives_1_front_right_kingpin(qel);
    zolmar5::derivatives_1_front_left_joints(qel);
    zolmar5::derivatives_1_front_left_kingpin(qel);
    zolmar5::derivatives_1_front_stabilizer(qel);
    zolmar5::derivatives_1_front_springs_dampers(qel);
    zolmar5::derivatives_1_air_and_shaft_position(qel);
    zolmar5::derivatives_1_shaft_and_rods(qel);
    zolmar5::derivatives_1_rates(qel);
    qel_dynamic_function_free(&mark);
    return status;
}
