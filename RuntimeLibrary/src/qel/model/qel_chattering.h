/* Chattering detection: counts how often each switch changes over a
 * cluster of closely spaced events and warns when one keeps flipping. It
 * only logs; it never changes the simulation. */
#ifndef QEL_CHATTERING_H
#define QEL_CHATTERING_H

#include "qel.h"

typedef struct qel_chattering_t {
    int chattering_detection_mode;
    int clear_counter;
    int logging_counter;
    double* pre_switches;
    int* chattering;
    int max_chattering;
} qel_chattering_t;

qel_chattering_t* qel_chattering_create(int n_sw);
void qel_chattering_delete(qel_chattering_t* chattering);
void qel_chattering_init(qel_t* qel);
void qel_chattering_save_switches(qel_t* qel);
void qel_chattering_check(qel_t* qel);
void qel_chattering_completed_integrator_step(qel_t* qel);

#endif
