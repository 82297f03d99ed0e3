/* Delay interface of the instance. Models with delay or spatial-distribution
 * operators are refused until the delay buffers are available. */
#include "qel_delay.h"

#include <stdlib.h>

int qel_init_delay_if(qel_t* qel, int n_delays, int n_spatialdists, qel_generic_func_t init,
                      qel_generic_func_t sample) {
    qel->init_delay = init;
    qel->sample_delay = sample;
    qel->delay_event_mode = 0;
    qel->n_delays = 0;
    qel->n_spatialdists = 0;
    if (n_delays > 0 || n_spatialdists > 0) {
        qel_log_node(qel->log, logError, "DelaysUnavailable",
                     "The model uses <delays:%d> delays and <spatialdists:%d> spatial "
                     "distributions, which this runtime does not support yet",
                     n_delays, n_spatialdists);
        return -1;
    }
    return 0;
}

int qel_destroy_delay_if(qel_t* qel) {
    qel->delays = NULL;
    qel->spatialdists = NULL;
    qel->n_delays = 0;
    qel->n_spatialdists = 0;
    return 0;
}
