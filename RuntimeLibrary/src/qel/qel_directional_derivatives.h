/* Directional derivatives of the model's equations. */
#ifndef QEL_DIRECTIONAL_DERIVATIVES_H
#define QEL_DIRECTIONAL_DERIVATIVES_H

#include <stddef.h>

#include "qel.h"

int qel_get_directional_derivative(qel_t* qel, const qel_value_reference vUnknown_ref[],
                                   size_t nUnknown, const qel_value_reference vKnown_ref[],
                                   size_t nKnown, const double dvKnown[], double dvUnknown[]);

#endif
