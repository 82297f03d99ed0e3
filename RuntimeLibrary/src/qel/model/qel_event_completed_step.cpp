/* The bookkeeping after every accepted integrator step: delays, last
 * successful values, the blocks' own step bookkeeping, chattering counts
 * and the model's old values. */
#include "qel_block_residual.h"
#include "qel_chattering.h"
#include "qel_event.h"
#include "qel_dynamic_states.h"
#include "qel_model_evaluation.h"
#include "qel_options.h"

int qel_block_completed_integrator_step(qel_t* qel) {
    for (int i = 0; i < qel->n_dae_blocks; ++i) {
        const int result = qel_block_residual_completed_integrator_step(qel->dae_block_residuals[i]);
        if (result != 0) {
            return result;
        }
    }
    return 0;
}

int qel_completed_integrator_step(qel_t* qel, double* triggered_event) {
    qel_log_t* log = qel->log;
    *triggered_event = 0.0;
    const bool opened = qel->qel_callbacks.log_options.log_level > 4;
    qel_log_node_t node = qel_log_get_current_node(log);
    if (opened) {
        node = qel_log_enter_fmt(log, logInfo, "CompletedIntegratorStep",
                                 "Completed integrator step was called at <t:%g> indicating a "
                                 "successful step.",
                                 *qel_get_t(qel));
    }
    qel->delay_event_mode = 0;
    if (qel->sample_delay != NULL && qel_sample_delay_blocks(qel) != 0) {
        qel_log_comment(log, logError, "Delay sampling after completed integrator step failed.");
        if (opened) {
            qel_log_unwind(log, node);
        }
        return -1;
    }
    qel_save_last_successful_values(qel);
    (void)qel_block_completed_integrator_step(qel);
    qel_chattering_completed_integrator_step(qel);
    if (qel->model->ode_update_old != NULL) {
        (void)qel_ode_update_old(qel);
    }
    if (qel->n_dynamic_state_sets > 0 && qel_dynamic_state_verify_choice(qel) == 1) {
        *triggered_event = 1.0;
    }
    if (opened) {
        qel_log_leave(log, node);
    }
    qel_set_log_level(qel);
    return 0;
}
