/* The named variables a model publishes to its importer: one row per
 * variable with its value reference, its name, how the model uses it
 * (causality and variability, in the sense of an FMI 2.0 model
 * description) and a short description. The model supplies the table; the
 * model-description writer reads it together with the runtime options, so
 * that the description never disagrees with the code. The runtime reads it
 * for one thing: it refuses to set an output.
 *
 * A state's derivative is not a row of its own: the description names it
 * der(<state name>) and finds it by the layout (the derivative of the
 * state at offs_real_x + k is the entry offs_real_dx + k). */
#ifndef QEL_MODEL_VARIABLES_H
#define QEL_MODEL_VARIABLES_H

#include "qel_types.h"

typedef enum {
    QEL_CAUSALITY_PARAMETER,             /* set by the importer before initialization */
    QEL_CAUSALITY_CALCULATED_PARAMETER,  /* computed from parameters, read only */
    QEL_CAUSALITY_INPUT,
    QEL_CAUSALITY_OUTPUT,
    QEL_CAUSALITY_LOCAL
} qel_causality_t;

typedef enum {
    QEL_VARIABILITY_CONSTANT,
    QEL_VARIABILITY_FIXED,
    QEL_VARIABILITY_TUNABLE,
    QEL_VARIABILITY_DISCRETE,
    QEL_VARIABILITY_CONTINUOUS
} qel_variability_t;

typedef struct {
    qel_value_reference vr;
    const char* name;
    qel_causality_t causality;
    qel_variability_t variability;
    const char* description; /* null when the model says nothing more */
} qel_model_variable_t;

extern const qel_model_variable_t model_variables[];
extern const int model_variables_length;

#endif
