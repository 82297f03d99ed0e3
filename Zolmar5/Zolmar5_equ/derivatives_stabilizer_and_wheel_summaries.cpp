/* Derivative piece 15: the rear stabilizer's linkages, the rear suspension
 * summary and the force and contact summaries of wheels 1, 2 and the first
 * part of wheel 3. It solves no block, takes nothing from the function
 * memory pool and returns 0. */
#include "Zolmar5_sequence_functions.h"
#include "derivatives_summaries.h"
#include "qel_dyn_mem.h"
#include "Zolmar5_zvec.h"

int model_ode_derivatives_15(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    zolmar5::deriv::piece_15_calls calls;
    calls.enter();
    derivatives_15_rear_stabilizer(qel, &calls);
    derivatives_15_rear_suspension_summary(qel, &calls);
    derivatives_15_16_wheel_summary(qel, 1, &calls.wheel[0]);
    derivatives_15_16_wheel_summary(qel, 2, &calls.wheel[1]);
    derivatives_15_16_wheel_3_summary_head(qel, &calls.wheel[2]);
    qel_dynamic_function_free(&mark);
    return status;
}
