/* The generated evaluation pieces of the vehicle model and the sequences
 * that run them.
 *
 * Each piece is straight-line code over the variable vector that takes the
 * instance and returns 0 or the OR of the statuses of the blocks it solves.
 * The sequences run their pieces in order from a table, so that tests can
 * put stand-ins in their place; every piece of a sequence runs, whatever
 * the earlier ones returned, and the sequence returns the OR of all. */
#ifndef ZOLMAR5_SEQUENCE_FUNCTIONS_H
#define ZOLMAR5_SEQUENCE_FUNCTIONS_H

#include "Zolmar5_model.h"

typedef int (*model_piece_t)(qel_t* qel);

enum {
    N_dependent_parameter_pieces = 19,
    N_derivative_pieces = 17,
    N_initialization_pieces = 18
};

/* Runs pieces[0 .. n-1] in order and returns the OR of their results. */
int model_run_pieces(qel_t* qel, model_piece_t const* pieces, int n);

/* ---- Dependent parameters (Zolmar5_init_dependent) ---- */
extern model_piece_t model_init_eval_dependent_parameters_pieces[N_dependent_parameter_pieces];
int model_init_eval_dependent_parameters(qel_t* qel);
int model_init_eval_dependent_variables(qel_t* qel);
int model_init_eval_dependent_parameters_0(qel_t* qel);
int model_init_eval_dependent_parameters_1(qel_t* qel);
int model_init_eval_dependent_parameters_2(qel_t* qel);
int model_init_eval_dependent_parameters_3(qel_t* qel);
int model_init_eval_dependent_parameters_4(qel_t* qel);
int model_init_eval_dependent_parameters_5(qel_t* qel);
int model_init_eval_dependent_parameters_6(qel_t* qel);
int model_init_eval_dependent_parameters_7(qel_t* qel);
int model_init_eval_dependent_parameters_8(qel_t* qel);
int model_init_eval_dependent_parameters_9(qel_t* qel);
int model_init_eval_dependent_parameters_10(qel_t* qel);
int model_init_eval_dependent_parameters_11(qel_t* qel);
int model_init_eval_dependent_parameters_12(qel_t* qel);
int model_init_eval_dependent_parameters_13(qel_t* qel);
int model_init_eval_dependent_parameters_14(qel_t* qel);
int model_init_eval_dependent_parameters_15(qel_t* qel);
int model_init_eval_dependent_parameters_16(qel_t* qel);
int model_init_eval_dependent_parameters_17(qel_t* qel);
int model_init_eval_dependent_parameters_18(qel_t* qel);

/* ---- Derivatives (Zolmar5_equ) ---- */
extern model_piece_t model_ode_derivatives_pieces[N_derivative_pieces];
int model_ode_derivatives_base(qel_t* qel);
int model_ode_derivatives_0(qel_t* qel);
int model_ode_derivatives_1(qel_t* qel);
int model_ode_derivatives_2(qel_t* qel);
int model_ode_derivatives_3(qel_t* qel);
int model_ode_derivatives_4(qel_t* qel);
int model_ode_derivatives_5(qel_t* qel);
int model_ode_derivatives_6(qel_t* qel);
int model_ode_derivatives_7(qel_t* qel);
int model_ode_derivatives_8(qel_t* qel);
int model_ode_derivatives_9(qel_t* qel);
int model_ode_derivatives_10(qel_t* qel);
int model_ode_derivatives_11(qel_t* qel);
int model_ode_derivatives_12(qel_t* qel);
int model_ode_derivatives_13(qel_t* qel);
int model_ode_derivatives_14(qel_t* qel);
int model_ode_derivatives_15(qel_t* qel);
int model_ode_derivatives_16(qel_t* qel);

/* ---- Initialization (Zolmar5_equ_init) ---- */
extern model_piece_t model_ode_initialize_pieces[N_initialization_pieces];
int model_ode_initialize_base(qel_t* qel);
int model_ode_initialize_0(qel_t* qel);
int model_ode_initialize_1(qel_t* qel);
int model_ode_initialize_2(qel_t* qel);
int model_ode_initialize_3(qel_t* qel);
int model_ode_initialize_4(qel_t* qel);
int model_ode_initialize_5(qel_t* qel);
int model_ode_initialize_6(qel_t* qel);
int model_ode_initialize_7(qel_t* qel);
int model_ode_initialize_8(qel_t* qel);
int model_ode_initialize_9(qel_t* qel);
int model_ode_initialize_10(qel_t* qel);
int model_ode_initialize_11(qel_t* qel);
int model_ode_initialize_12(qel_t* qel);
int model_ode_initialize_13(qel_t* qel);
int model_ode_initialize_14(qel_t* qel);
int model_ode_initialize_15(qel_t* qel);
int model_ode_initialize_16(qel_t* qel);
int model_ode_initialize_17(qel_t* qel);

#endif
