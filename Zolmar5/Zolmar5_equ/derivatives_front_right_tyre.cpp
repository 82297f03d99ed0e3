/* Derivative piece 8: the front-right wheel, motor 2's torque limit, the
 * front-right king pin, the steering, and the velocity terms of the torn
 * multibody block (solved next, in piece 9). It solves no block. */
#include "Zolmar5_sequence_functions.h"
#include "derivatives_front_right_tyre.h"
#include "qel_dyn_mem.h"
#include "Zolmar5_zvec.h"

int model_ode_derivatives_8(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    derivatives_8_contact_patch(qel);
    derivatives_8_tyre_forces(qel);
    derivatives_8_moments_and_hub(qel);
    derivatives_8_velocity_terms(qel);
    qel_dynamic_function_free(&mark);
    return status;
}
