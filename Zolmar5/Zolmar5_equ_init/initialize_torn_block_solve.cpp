/* Initialization piece 10: solves the torn multibody block of the
 * initialization system (entry 0 of its block list, "(init)1") from what
 * pieces 0 to 9 computed, and passes the solver's status on. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"

int model_ode_initialize_10(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    status |= qel_solve_block_residual(qel->dae_init_block_residuals[0]);
    qel_dynamic_function_free(&mark);
    return status;
}
