/* The runtime's gate to the model's equations: guarded model callbacks,
 * lazy parameter evaluation, derivative and event-indicator requests with
 * one retry, switch turning and the last successful values. */
#ifndef QEL_MODEL_EVALUATION_H
#define QEL_MODEL_EVALUATION_H

#include <stddef.h>

#include "qel.h"

/* Guarded model calls: the callback's result, or -1 when a throw ended it. */
int qel_ode_derivatives(qel_t* qel);
int qel_ode_derivatives_dir_der(qel_t* qel);
int qel_ode_update_old(qel_t* qel);
int qel_ode_initialize(qel_t* qel);
int qel_ode_next_time_event(qel_t* qel, qel_time_event_t* event);
int qel_dae_R(qel_t* qel, double* res);
int qel_destruct_external_objects(qel_t* qel);
int qel_init_delay_blocks(qel_t* qel);
int qel_sample_delay_blocks(qel_t* qel);

/* Parameter evaluation through dirty flags. */
int qel_init_eval_independent(qel_t* qel);
int qel_init_eval_dependent(qel_t* qel);
int qel_init_eval_generic(qel_t* qel, int (*prerequisite)(qel_t*), int* dirty_flag,
                          qel_generic_func_t eval_function, const char* error_item,
                          const char* error_message);
void qel_init_eval_independent_set_dirty(qel_t* qel);
void qel_init_eval_dependent_set_dirty(qel_t* qel);

/* Requests. */
int qel_get_derivatives(qel_t* qel, double derivatives[], size_t nx);
int qel_get_derivatives_impl(qel_t* qel, double derivatives[], size_t nx);
int qel_get_event_indicators(qel_t* qel, double indicators[], size_t ni);
int qel_get_event_indicators_impl(qel_t* qel, double indicators[], size_t ni);
int qel_dae_R_perturbed(qel_t* qel, double* res);

/* Switches and comparisons. */
double qel_turn_switch(qel_t* qel, double ev_ind, double sw, int rel);
double qel_turn_switch_time(qel_t* qel, double ev_ind, double sw, int rel);
int qel_compare_switches(const double* pre, const double* post, int size);
int qel_compare_strings(const char* const* pre, const char* const* post, int size);
int qel_compare_discrete_reals(const double* pre, const double* post, const double* nominals,
                               int size);
double qel_in_stream_eps(void);

/* Last successful values. */
void qel_save_last_successful_values(qel_t* qel);
void qel_reset_last_internal_successful_values(qel_t* qel);
void qel_reset_last_successful_values(qel_t* qel);
void qel_reset_internal_variables(qel_t* qel);

#endif
