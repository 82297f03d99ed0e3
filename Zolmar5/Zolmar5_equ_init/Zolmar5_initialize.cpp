/* The initialization callback: the eighteen initialization pieces in order. */
#include "Zolmar5_sequence_functions.h"
#include "qel_dyn_mem.h"

// Runs the initialization from a table of functions: model_ode_initialize calls
// model_ode_initialize_base, which hands the table and its length to model_run_pieces. An entry
// left out would leave a null pointer at the end.
model_piece_t model_ode_initialize_pieces[N_initialization_pieces] = {
    model_ode_initialize_0,  model_ode_initialize_1,  model_ode_initialize_2,
    model_ode_initialize_3,  model_ode_initialize_4,  model_ode_initialize_5,
    model_ode_initialize_6,  model_ode_initialize_7,  model_ode_initialize_8,
    model_ode_initialize_9,  model_ode_initialize_10, model_ode_initialize_11,
    model_ode_initialize_12, model_ode_initialize_13, model_ode_initialize_14,
    model_ode_initialize_15, model_ode_initialize_16, model_ode_initialize_17,
};

int model_ode_initialize_base(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    int status = model_run_pieces(qel, model_ode_initialize_pieces, N_initialization_pieces);
    // The status waits in a local so that this release also runs when a piece fails.
    qel_dynamic_function_free(&mark);
    return status;
}

int model_ode_initialize(qel_t* qel) { return model_ode_initialize_base(qel); }
