/* Dependent-parameter piece 5: the rest of the front-right linkage, the
 * steering, the front stabilizer and springs, a point pair of the rear
 * lower arm, and the first part of the rear-left linkage (entries
 * 10879..11738). It reads dependent parameters of pieces 1 and 2, so it
 * runs after them in each evaluation. */
#include "Zolmar5_sequence_functions.h"
#include "dependent_components.h"

int model_init_eval_dependent_parameters_5(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    int status = 0;
    zolmar5::zvec z(qel);
    /* One set of frame-call arguments per call: three of the front-right
     * linkage, then five of the rear-left linkage's first part. */
    zolmar5::frame_call_site sites[zolmar5::N_front_right_linkage_frame_calls + 5];
    for (zolmar5::frame_call_site& site : sites) zolmar5::frame_call_site_init(&site);

    zolmar5::front_right_linkage_rest(qel, z, &sites[0]);
    zolmar5::steering_front_stabilizer_and_springs(qel, z);
    zolmar5::rear_left_linkage_first_part(qel, z,
                                          &sites[zolmar5::N_front_right_linkage_frame_calls]);

    qel_dynamic_function_free(&mark);
    return status;
}
