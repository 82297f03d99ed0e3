/* The derivative callback: the seventeen derivative pieces in order. */
#include "Zolmar5_sequence_functions.h"
#include "qel_dyn_mem.h"

// Evaluates the model's derivatives by handing this table to model_run_pieces; the array position
// fixes each piece's place, so a piece that reads another's results must stay behind it.
model_piece_t model_ode_derivatives_pieces[N_derivative_pieces] = {
    model_ode_derivatives_0,  model_ode_derivatives_1,  model_ode_derivatives_2,
    model_ode_derivatives_3,  model_ode_derivatives_4,  model_ode_derivatives_5,
    model_ode_derivatives_6,  model_ode_derivatives_7,  model_ode_derivatives_8,
    model_ode_derivatives_9,  model_ode_derivatives_10, model_ode_derivatives_11,
    model_ode_derivatives_12, model_ode_derivatives_13, model_ode_derivatives_14,
    model_ode_derivatives_15, model_ode_derivatives_16,
};

// The status is held until the mark is released, so a failure takes the same cleanup path as
// success.
int model_ode_derivatives_base(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    int status = model_run_pieces(qel, model_ode_derivatives_pieces, N_derivative_pieces);
    qel_dynamic_function_free(&mark);
    return status;
}

int model_ode_derivatives(qel_t* qel) { return model_ode_derivatives_base(qel); }
