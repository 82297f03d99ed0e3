/* The start-value callback of Zolmar5 and its pieces. */
#ifndef ZOLMAR5_INIT_INDEPENDENT_H
#define ZOLMAR5_INIT_INDEPENDENT_H

#include "Zolmar5_model.h"

int model_init_eval_independent_globals(qel_t* qel);
int model_init_eval_independent_start(qel_t* qel);
int model_init_eval_independent_start_0(qel_t* qel);
int model_init_eval_independent_start_1(qel_t* qel);
int model_init_eval_independent_start_2(qel_t* qel);

#endif
