/* Initialization piece 13: the rear linkages after the torn multibody
 * block, the front and rear closing quantities and the checks of the
 * springs' bump stops, the rear universal joints and the rear line forces.
 * Its checks are errors: a failed one ends the initialization at the try
 * point, so the later stretches do not run. It turns no switch, solves no
 * block and allocates nothing; it returns 0. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "initialize_rear_suspension_after_solve.h"

int model_ode_initialize_13(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    initialize_13_front_stabilizer(qel);
    initialize_13_front_bump_stops(qel);
    initialize_13_front_closing(qel);
    initialize_13_rear_left_arms(qel);
    initialize_13_rear_left_joints(qel);
    initialize_13_rear_right_arms(qel);
    initialize_13_rear_right_joints(qel);
    initialize_13_rear_stabilizer(qel);
    initialize_13_rear_bump_stops(qel);
    initialize_13_rear_closing(qel);
    qel_dynamic_function_free(&mark);
    return 0;
}
