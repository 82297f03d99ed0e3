/* Derivative piece 10: state derivatives from the torn block's result and
 * the outputs that the importer reads by value reference. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "derivatives_states_and_outputs.h"

int model_ode_derivatives_10(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    status |= derivatives_10_state_derivatives(qel);
    derivatives_10_sensor_and_perception(qel);
    derivatives_10_driver_and_road(qel);
    derivatives_10_chassis_frames(qel);
    qel_dynamic_function_free(&mark);
    return status;
}
