/* The named variables a model publishes to its importer: one row per
 * variable with its value reference, its name, how the model uses it
 * (causality and variability, in the sense of an FMI 2.0 model
 * description), a short description, its unit and what it depends on.
 * The model supplies the table, its summary and default experiment; the
 * model-description writer reads them together with the runtime options,
 * so that the description never disagrees with the code. The runtime reads
 * the table for two things: what an importer may set, and when (never an
 * output, a local or a calculated parameter; a parameter only before
 * initialization unless it is tunable), and the names by which its
 * refusals of a set call the variables.
 *
 * A state's derivative is not a row of its own: the description names it
 * der(<state name>) and finds it by the layout (the derivative of the
 * state at offs_real_dx + k belongs to the state at offs_real_x + k); its
 * unit is the state's per second. */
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

/* What a calculated variable depends on while the unit runs, as far as
 * the model knows it. An output computed from the states and time alone
 * has no direct feedthrough from the inputs: an importer may close a loop
 * from it to an input without an algebraic loop. */
typedef enum {
    QEL_DEPENDS_ON_ALL,    /* states and inputs: nothing is claimed */
    QEL_DEPENDS_ON_STATES, /* the states and time, no input */
    QEL_DEPENDS_ON_TIME    /* time (and parameters) alone */
} qel_dependency_t;

typedef struct {
    qel_value_reference vr;
    const char* name;
    qel_causality_t causality;
    qel_variability_t variability;
    const char* description; /* null when the model says nothing more */
    const char* unit;        /* SI unit ("1": dimensionless), null: none */
    qel_dependency_t dependencies;
} qel_model_variable_t;

extern const qel_model_variable_t model_variables[];
extern const int model_variables_length;

/* The experiment an importer runs when the user chooses nothing. */
typedef struct {
    double start_time;
    double stop_time;
    double tolerance;
    double step_size;
} qel_default_experiment_t;

extern const qel_default_experiment_t model_default_experiment;

/* What the model is, in one line: the description's root carries it. */
extern const char* const model_summary;

#endif
