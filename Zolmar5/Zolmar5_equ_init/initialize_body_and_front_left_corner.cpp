/* Initialization piece 0: body and steering start, front-left linkage,
 * front-left wheel on the road. Domain problems only log; the piece
 * always returns 0 (a compiled function that fails leaves it by a jump). */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "initialize_front_left_sections.h"

int model_ode_initialize_0(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::init01::body_start_state(qel);
    zolmar5::init01::shaft_geometry(qel);
    zolmar5::init01::body_velocities(qel);
    zolmar5::init01::shaft_rates(qel);
    zolmar5::init01::inner_joints(qel);
    zolmar5::init01::steering_and_upright(qel);
    zolmar5::init01::road_contact(qel);
    zolmar5::init01::contact_grid(qel);
    qel_dynamic_function_free(&mark);
    return 0;
}
