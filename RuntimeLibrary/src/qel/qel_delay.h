/* Delays and spatial distributions of a model. */
#ifndef QEL_DELAY_H
#define QEL_DELAY_H

#include "qel.h"

int qel_init_delay_if(qel_t* qel, int n_delays, int n_spatialdists, qel_generic_func_t init,
                      qel_generic_func_t sample);
int qel_destroy_delay_if(qel_t* qel);

#endif
