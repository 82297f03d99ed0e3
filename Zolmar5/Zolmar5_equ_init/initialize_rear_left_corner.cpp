/* Initialization piece 5: the rear-left linkage's upper inner joint, king
 * pin, wheel carrier and hub frame, and the rear-left wheel's road contact:
 * contact point and frames, compression-profile grid and contact-patch
 * aggregation. Its status is always 0; an unreadable road file leaves it
 * by the road's error. */
#include "Zolmar5_sequence_functions.h"
#include "initialize_front_stabilizer_and_rear_left.h"

using namespace zolmar5::init45;

int model_ode_initialize_5(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    piece5_arrays arrays;
    arrays.prepare();

    rear_left_upper_joint(qel, &arrays);
    rear_left_king_pin_and_carrier(qel, &arrays);
    rear_left_wheel_contact(qel, &arrays);
    rear_left_contact_patch(qel, &arrays);

    qel_dynamic_function_free(&mark);
    return status;
}
