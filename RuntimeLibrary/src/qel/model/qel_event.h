/* The runtime's event machinery: one-time initialization, event entry, the
 * global event iteration, exit with the next time event, the bookkeeping of
 * completed integrator steps, and termination. */
#ifndef QEL_EVENT_H
#define QEL_EVENT_H

#include <stddef.h>

#include "qel.h"

/* What an event iteration reports to the FMI layer. */
typedef struct qel_event_info_t {
    char iteration_converged;
    char state_value_references_changed;
    char state_values_changed;
    char nominals_of_states_changed;
    char terminate_simulation;
    char next_event_time_defined;
    double next_event_time;
} qel_event_info_t;

int qel_initialize(qel_t* qel);
/* After a successful initialization: 0 when every state, state derivative
 * and algebraic variable (the outputs among them) is finite; otherwise logs
 * an error naming the first one that is not, with its value, and gives -1. */
int qel_check_initial_values(qel_t* qel);
/* The same test on the variable vector z of the instance's model (the
 * instance's own, or a snapshot's); the message under the node `node`
 * begins with `lead` ("Initialization ended with"). */
int qel_check_finite_values(qel_t* qel, const double* z, const char* node, const char* lead);
int qel_enter_event_mode(qel_t* qel);
int qel_event_iteration(qel_t* qel, qel_boolean intermediate_results,
                        qel_event_info_t* event_info);
int qel_exit_event_mode(qel_t* qel, qel_event_info_t* event_info);
int qel_next_time_event(qel_t* qel);
int qel_min_time_event(qel_time_event_t* event, int def, int phase, double time);
int qel_completed_integrator_step(qel_t* qel, double* triggered_event);
int qel_block_completed_integrator_step(qel_t* qel);
int qel_update_and_terminate(qel_t* qel);
void qel_me_reset_warnings(qel_t* qel);
int qel_get_nominal_continuous_states(qel_t* qel, double x_nominal[], size_t nx);

#endif
