/* Initialization piece 9: closes the rear stabilizer's right linkage at
 * velocity level and forms the remaining inputs of the torn multibody
 * block. No switches, no block solves. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "initialize_rear_right_tyre.h"

int model_ode_initialize_9(qel_t* qel) {
    using namespace zolmar5::init89;
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    rear_stabilizer_right_closing(qel);
    chassis_frame_loads(qel);
    qel_dynamic_function_free(&mark);
    return status;
}
