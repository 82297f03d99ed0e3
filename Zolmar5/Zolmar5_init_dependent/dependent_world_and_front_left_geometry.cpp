/* Dependent-parameter piece 4: world display sizes, gravity and parameter
 * copies, king pins, the driver's longitudinal tracker, the chassis-state
 * sensor, the body's resolved inertias, the front-left linkage and the
 * first part of the front-right linkage (entries 9996..10878, booleans
 * 21884..21893). It reads dependent parameters of pieces 0 and 1, so it
 * runs after them in each evaluation. */
#include "Zolmar5_sequence_functions.h"
#include "dependent_components.h"

int model_init_eval_dependent_parameters_4(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    int status = 0;
    zolmar5::zvec z(qel);
    /* One set of frame-call arguments per call: the sensor, then the
     * front-left linkage's six. */
    zolmar5::frame_call_site sites[1 + zolmar5::N_left_linkage_frame_calls];
    for (zolmar5::frame_call_site& site : sites) zolmar5::frame_call_site_init(&site);

    zolmar5::world_king_pins_tracker_and_sensor(qel, z, &sites[0]);
    zolmar5::body_inertias_and_front_left_lower_inner_joints(z);
    zolmar5::front_left_linkage(qel, z, &sites[1]);
    zolmar5::front_right_linkage_first_part(qel, z);

    qel_dynamic_function_free(&mark);
    return status;
}
