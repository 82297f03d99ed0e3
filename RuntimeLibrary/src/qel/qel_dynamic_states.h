/* Dynamic state selection: sets of candidate variables of which a changing
 * subset serves as states. */
#ifndef QEL_DYNAMIC_STATES_H
#define QEL_DYNAMIC_STATES_H

#include "qel.h"

typedef int (*qel_dynamic_state_coefficients_func_t)(qel_t* qel, double* matrix);

typedef struct qel_dynamic_state_set_t {
    int n_variables;
    int n_states;
    int n_algebraics;
    int* variables_value_references;
    int* state_value_references;
    int* ds_state_value_references;
    int* ds_state_value_local_index;
    int* algebraic_value_references;
    int* ds_algebraic_value_references;
    int* ds_algebraic_value_local_index;
    int* temp_algebraic;
    double* coefficent_matrix;
    double* sub_coefficent_matrix;
    double* dgeqp3_work;
    double* dgeqp3_tau;
    int* dgeqp3_jpvt;
    int dgeqp3_lwork;
    qel_dynamic_state_coefficients_func_t coefficents;
} qel_dynamic_state_set_t;

int qel_dynamic_state_delete_set(qel_t* qel, int index);

#endif
