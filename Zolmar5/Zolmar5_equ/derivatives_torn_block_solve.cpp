/* Derivative piece 9: the solve of the torn multibody block (block 0). From
 * here on its iteration and torn variables are current in the vector. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"

int model_ode_derivatives_9(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    status |= qel_solve_block_residual(qel->dae_block_residuals[0]);
    qel_dynamic_function_free(&mark);
    return status;
}
