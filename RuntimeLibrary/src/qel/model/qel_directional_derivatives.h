/* Directional derivatives: the FMI request, answered by the model's
 * directional-derivative callback, and a finite-difference directional
 * derivative of a compiled function given through callbacks. */
#ifndef QEL_DIRECTIONAL_DERIVATIVES_H
#define QEL_DIRECTIONAL_DERIVATIVES_H

#include <stddef.h>

#include "qel.h"

/* Seeds the known variables' entries of the directional-derivative vector
 * with dvKnown, runs the model's callback and reads the unknowns' entries
 * into dvUnknown. 0 on success. A model without a directional-derivative
 * callback (its description says providesDirectionalDerivative="false")
 * is refused. */
int qel_get_directional_derivative(qel_t* qel, const qel_value_reference vUnknown_ref[],
                                   size_t nUnknown, const qel_value_reference vKnown_ref[],
                                   size_t nKnown, const double dvKnown[], double dvUnknown[]);

/* Writes one attribute per input or output (bounds, nominals); 0 on success. */
typedef int (*qel_directional_derivative_attributes_func_t)(void* args, double* values);
/* Evaluates the function: 0 on success, positive for a failure worth
 * retrying from the other side, negative otherwise. */
typedef int (*qel_directional_derivative_base_func_t)(qel_t* qel, void* args, double* input,
                                                      double* output);

typedef struct qel_directional_derivative_callbacks_t {
    size_t n_input;
    size_t n_output;
    double* input;    /* the point */
    double* d_input;  /* the direction */
    double* output;   /* the function value */
    double* d_output; /* the directional derivative */
    qel_directional_derivative_attributes_func_t F_max;
    qel_directional_derivative_attributes_func_t F_min;
    qel_directional_derivative_attributes_func_t F_input_nominal;
    qel_directional_derivative_attributes_func_t F_output_nominal;
    qel_directional_derivative_base_func_t F;
    const char* label; /* the function's name for messages */
} qel_directional_derivative_callbacks_t;

qel_directional_derivative_callbacks_t* qel_create_directional_derivative_callbacks(size_t n_input,
                                                                                    size_t n_output);
void qel_init_directional_derivative_callbacks(
    qel_directional_derivative_callbacks_t* dd, qel_directional_derivative_attributes_func_t F_max,
    qel_directional_derivative_attributes_func_t F_min,
    qel_directional_derivative_attributes_func_t F_input_nominal,
    qel_directional_derivative_attributes_func_t F_output_nominal,
    qel_directional_derivative_base_func_t F, const char* label);
void qel_free_directional_derivative_callbacks(qel_directional_derivative_callbacks_t* dd);

/* Fills d_output by forward differences along d_input, leaving output at
 * the function value; 0 on success, else the failing step's result. */
int qel_evaluate_directional_derivative(qel_t* qel, qel_directional_derivative_callbacks_t* dd,
                                        void* args);

#endif
