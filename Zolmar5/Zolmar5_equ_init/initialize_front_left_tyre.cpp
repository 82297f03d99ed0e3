/* Initialization piece 1: front-left contact patch, linkage velocities,
 * vertical load and tyre forces with the wheel's initial spin, the
 * remaining steering frames, the front-left spring and damper. Domain
 * problems only log; the piece always returns 0 (a failing friction
 * lookup leaves it by a jump). */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "initialize_front_left_sections.h"

int model_ode_initialize_1(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::init01::contact_patch(qel);
    zolmar5::init01::arm_velocities(qel);
    zolmar5::init01::upright_velocities(qel);
    zolmar5::init01::tyre_longitudinal(qel);
    zolmar5::init01::tyre_lateral(qel);
    zolmar5::init01::steering_frames(qel);
    zolmar5::init01::spring_damper(qel);
    qel_dynamic_function_free(&mark);
    return 0;
}
