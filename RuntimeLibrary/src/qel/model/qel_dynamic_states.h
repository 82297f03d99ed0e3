/* Dynamic state selection: sets of candidate variables of which a changing
 * subset serves as states.
 *
 * A set has n_variables candidates; n_states of them are integrated as
 * states and the other n_algebraics are computed from the constraints.
 * The choice is good while the constraint Jacobian (n_algebraics rows by
 * n_variables columns, filled by generated code) is well conditioned in
 * the columns of the chosen algebraics; a pivoted QR factorization tells.
 * The values of the chosen variables are copied into fixed slots that the
 * integrator and the equations use. All references are value references
 * into the variable vector. */
#ifndef QEL_DYNAMIC_STATES_H
#define QEL_DYNAMIC_STATES_H

#include "qel.h"

typedef int (*qel_dynamic_state_coefficients_func_t)(qel_t* qel, double* matrix);

typedef struct qel_dynamic_state_set_t {
    int n_variables;
    int n_states;
    int n_algebraics;
    int* variables_value_references;     /* the candidates, in a fixed order */
    int* state_value_references;         /* candidates chosen as states */
    int* ds_state_value_references;      /* slots receiving the state values */
    int* ds_state_value_local_index;
    int* algebraic_value_references;     /* chosen algebraics, in candidate order */
    int* ds_algebraic_value_references;  /* slots receiving the algebraic values */
    int* ds_algebraic_value_local_index; /* position of each algebraic among the candidates */
    int* temp_algebraic;                 /* a proposed better choice */
    double* coefficent_matrix;           /* n_algebraics x n_variables, column-major */
    double* sub_coefficent_matrix;       /* the columns of the current algebraics */
    double* dgeqp3_work;
    double* dgeqp3_tau;
    int* dgeqp3_jpvt;
    int dgeqp3_lwork;
    qel_dynamic_state_coefficients_func_t coefficents;
} qel_dynamic_state_set_t;

/* Fills set index: the first n_states candidates are the initial states,
 * the rest the initial algebraics. 0, or -1 when memory runs out. */
int qel_dynamic_state_add_set(qel_t* qel, int index, int n_variables, int n_states,
                              const int* variable_value_references,
                              const int* ds_state_value_references,
                              const int* ds_algebraic_value_references,
                              qel_dynamic_state_coefficients_func_t coefficients);
int qel_dynamic_state_delete_set(qel_t* qel, int index);

/* Copies the values of the chosen variables into the ds slots. */
int qel_dynamic_state_copy_to_ds_values_single(qel_t* qel, int index_set);
int qel_dynamic_state_copy_to_ds_values(qel_t* qel);

/* 1 when a better choice exists (left in temp_algebraic), else 0. */
int qel_dynamic_state_check_for_new_states(qel_t* qel, int index_set);
/* Adopts temp_algebraic and sets the instance's updated_states flag. */
int qel_dynamic_state_perform_update(qel_t* qel, int index_set);
/* Check and, when better, update: one set, or every set. */
int qel_dynamic_state_update_states(qel_t* qel, int index_set);
int qel_dynamic_state_update(qel_t* qel);
/* 1 as soon as one set has a better choice; nothing is changed. */
int qel_dynamic_state_verify_choice(qel_t* qel);
/* The variable arguments are n_states value references (int): 1 when
 * they are the set's current states in order, else 0. */
int qel_dynamic_state_check_is_state(qel_t* qel, int index, ...);

#endif
