/*
 * Counts, per switch, how often its value changes from one check to the next and logs a warning
 * once a count grows too large. qel_chattering_check opens or extends a cluster and compares the
 * switches with the saved copy, which it then replaces; completed integrator steps without another
 * check close the cluster and clear the counts. The saved copy must be filled before the first
 * check, or the comparison runs against zeros.
 */
#include "qel_chattering.h"

#include <stdlib.h>
#include <string.h>

namespace {
/* A switch that changes more often than this within one cluster chatters. */
constexpr int kChangesBeforeWarning = 5;
/* Warnings written per cluster at most. */
constexpr int kWarningsPerCluster = 5;
/* Completed steps without an event that close a cluster. */
constexpr int kStepsClosingCluster = 3;
}  // namespace

qel_chattering_t* qel_chattering_create(int n_sw) {
    qel_chattering_t* c = (qel_chattering_t*)calloc(1, sizeof *c);
    if (c == NULL) {
        return NULL;
    }
    // At least one element, so that NULL from calloc means only that memory ran out.
    size_t n = n_sw > 0 ? (size_t)n_sw : 1;
    c->pre_switches = (double*)calloc(n, sizeof(double));
    c->chattering = (int*)calloc(n, sizeof(int));
    if (c->pre_switches == NULL || c->chattering == NULL) {
        // The struct came zeroed, so an array that failed is NULL and the delete frees just what
        // exists.
        qel_chattering_delete(c);
        return NULL;
    }
    return c;
}

void qel_chattering_delete(qel_chattering_t* chattering) {
    if (chattering == NULL) {
        return;
    }
    free(chattering->pre_switches);
    free(chattering->chattering);
    free(chattering);
}

void qel_chattering_save_switches(qel_t* qel) {
    if (qel->chattering == NULL || qel->n_sw <= 0) {
        return;
    }
    memcpy(qel->chattering->pre_switches, qel_get_sw(qel), (size_t)qel->n_sw * sizeof(double));
}

void qel_chattering_init(qel_t* qel) { qel_chattering_save_switches(qel); }

void qel_chattering_check(qel_t* qel) {
    qel_chattering_t* c = qel->chattering;
    if (c == NULL) {
        return;
    }
    const double* sw = qel_get_sw(qel);
    c->clear_counter = 0;
    c->chattering_detection_mode = 1;
    for (int i = 0; i < qel->n_sw; ++i) {
        if (sw[i] != c->pre_switches[i]) {
            c->chattering[i]++;
            if (c->chattering[i] > c->max_chattering) {
                c->max_chattering = c->chattering[i];
            }
        }
    }
    // The maximum stays up until the cluster closes, so from the sixth change of one switch on
    // every check warns, until five warnings are out.
    if (c->max_chattering > kChangesBeforeWarning && c->logging_counter < kWarningsPerCluster) {
        c->logging_counter++;
        qel_log_node_t node = qel_log_enter_fmt(qel->log, logWarning, "Chattering",
                                                "Possible chattering detected at <t:%E>",
                                                *qel_get_t(qel));
        qel_log_reals(qel->log, node, logWarning, "pre-switches ", c->pre_switches, qel->n_sw);
        qel_log_reals(qel->log, node, logWarning, "post-switches", sw, qel->n_sw);
        qel_log_reals(qel->log, node, logWarning, "states", qel_get_real_x(qel), qel->n_real_x);
        qel_log_leave(qel->log, node);
    }
    // Last, because the comparison and the log above need the old values.
    qel_chattering_save_switches(qel);
}

void qel_chattering_completed_integrator_step(qel_t* qel) {
    qel_chattering_t* c = qel->chattering;
    if (c == NULL || !c->chattering_detection_mode) {
        return;
    }
    c->clear_counter++;
    // A check resets this counter, so only three steps in a row without one reach the closing
    // code.
    if (c->clear_counter < kStepsClosingCluster) {
        return;
    }
    if (c->max_chattering > kChangesBeforeWarning) {
        qel_log_node(qel->log, logWarning, "Chattering",
                     "Leaving event cluster at <t:%E>, have taken <n_steps:%d> integrator steps "
                     "without detecting any events.",
                     *qel_get_t(qel), kStepsClosingCluster);
    }
    if (qel->n_sw > 0) {
        memset(c->chattering, 0, (size_t)qel->n_sw * sizeof(int));
    }
    c->max_chattering = 0;
    c->logging_counter = 0;
    c->chattering_detection_mode = 0;
}
