/* The dependent-parameter callback: the nineteen dependent-parameter pieces,
 * then the parameter-dependent start values. */
#include "Zolmar5_sequence_functions.h"
#include "qel_dyn_mem.h"

// Computes the model's dependent parameters by handing this table of pieces to a runner, then
// evaluates the start values that depend on them. Table order matters because later pieces read
// what earlier ones wrote: the motor copies starting at element 14567 read from 12473, which the
// motor minima step fills.
model_piece_t model_init_eval_dependent_parameters_pieces[N_dependent_parameter_pieces] = {
    model_init_eval_dependent_parameters_0,  model_init_eval_dependent_parameters_1,
    model_init_eval_dependent_parameters_2,  model_init_eval_dependent_parameters_3,
    model_init_eval_dependent_parameters_4,  model_init_eval_dependent_parameters_5,
    model_init_eval_dependent_parameters_6,  model_init_eval_dependent_parameters_7,
    model_init_eval_dependent_parameters_8,  model_init_eval_dependent_parameters_9,
    model_init_eval_dependent_parameters_10, model_init_eval_dependent_parameters_11,
    model_init_eval_dependent_parameters_12, model_init_eval_dependent_parameters_13,
    model_init_eval_dependent_parameters_14, model_init_eval_dependent_parameters_15,
    model_init_eval_dependent_parameters_16, model_init_eval_dependent_parameters_17,
    model_init_eval_dependent_parameters_18,
};

int model_init_eval_dependent_parameters(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    int status = model_run_pieces(qel, model_init_eval_dependent_parameters_pieces,
                                  N_dependent_parameter_pieces);
    // The runner's status is held in a local so that this call comes before the return whatever
    // the pieces reported.
    qel_dynamic_function_free(&mark);
    return status;
}

int model_init_eval_dependent(qel_t* qel) {
    int status = model_init_eval_dependent_parameters(qel);
    // The start values are evaluated even when the parameters returned nonzero. The OR keeps
    // either nonzero status, but can blend two: 1 and 2 give 3.
    status |= model_init_eval_dependent_variables(qel);
    return status;
}
