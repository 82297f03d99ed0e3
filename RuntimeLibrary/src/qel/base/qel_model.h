/* What a model's generated code supplies by name to the runtime. Every unit
 * links exactly one model, which defines these functions and data. */
#ifndef QEL_MODEL_H
#define QEL_MODEL_H

#include "qel.h"

/* Describes the model to the runtime instance *qel: sizes, string layout,
 * tables, block registrations, callback table. Returns 0. */
int qel_new(qel_t** qel, qel_callbacks_t* qel_callbacks);

/* Releases the model's external objects; called only under a try point. */
int model_destruct_external_objects(qel_t* qel);

/* The model identifier, static text. */
const char* qel_get_model_identifier(void);

/* Location of a Modelica library known to the model, or null. */
const char* qel_get_library_location(const char* library);

/* Experiment hook, called last by the experiment set-up. */
void model_propagate_fmi_parameters(qel_t* qel, double relative_tolerance, double start_time,
                                    double stop_time, double default_step_size);

#endif
