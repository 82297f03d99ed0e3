#include "qel_model_evaluation.h"

#include <math.h>
#include <string.h>

#include "qel_model.h"
#include "qel_try.h"

/* ---- Guarded model calls ---------------------------------------------- */

int qel_ode_derivatives(qel_t* qel) {
    qel_log_t* log = qel->log;
    const int verbose = qel->qel_callbacks.log_options.log_level > 4;
    qel_log_node_t node = qel_log_get_current_node(log);
    if (verbose) {
        node = qel_log_enter_fmt(log, logInfo, "EquationSolve",
                                 "Model equations evaluation invoked at <t:%E>", *qel_get_t(qel));
        qel_log_reals(log, node, logInfo, "States", qel_get_real_x(qel), qel->n_real_x);
        qel_log_reals(log, node, logInfo, "Inputs", qel_get_real_u(qel), qel->n_real_u);
    }
    qel->block_level = 0;
    int result = qel_generic_func(qel, qel->model->ode_derivatives);
    if (verbose) {
        qel_log_reals(log, node, logInfo, "Derivatives", qel_get_real_dx(qel), qel->n_real_dx);
        qel_log_comment(log, logInfo, "Model equations evaluation finished");
        qel_log_unwind(log, node);
    }
    return result;
}

int qel_ode_derivatives_dir_der(qel_t* qel) {
    if (qel->model->ode_derivatives_dir_der == NULL) {
        qel_log_node(qel->log, logError, "DirectionalDerivativeFailed",
                     "The model provides no directional derivatives of its equations");
        return -1;
    }
    qel->block_level = 0;
    return qel_generic_func(qel, qel->model->ode_derivatives_dir_der);
}

int qel_ode_update_old(qel_t* qel) {
    qel->block_level = 0;
    return qel_generic_func(qel, qel->model->ode_update_old);
}

int qel_ode_initialize(qel_t* qel) {
    qel_log_t* log = qel->log;
    const int verbose = qel->qel_callbacks.log_options.log_level > 4;
    qel_log_node_t node = qel_log_get_current_node(log);
    if (verbose) {
        node = qel_log_enter_fmt(log, logInfo, "EquationSolve",
                                 "Model equations evaluation invoked at <t:%E>", *qel_get_t(qel));
    }
    int result = qel_generic_func(qel, qel->model->ode_initialize);
    if (verbose) {
        qel_log_comment(log, logInfo, "Model equations evaluation finished");
        qel_log_unwind(log, node);
    }
    return result;
}

int qel_ode_next_time_event(qel_t* qel, qel_time_event_t* event) {
    volatile int result = -1;
    QEL_TRY_CALL(qel, result, result = qel->model->ode_next_time_event(qel, event));
    return result;
}

int qel_dae_R(qel_t* qel, double* res) {
    volatile int result = -1;
    double* out = res;
    QEL_TRY_CALL(qel, result, result = qel->model->ode_event_indicators(qel, &out));
    return result;
}

int qel_destruct_external_objects(qel_t* qel) {
    return qel_generic_func(qel, model_destruct_external_objects);
}

int qel_init_delay_blocks(qel_t* qel) { return qel_generic_func(qel, qel->init_delay); }

int qel_sample_delay_blocks(qel_t* qel) { return qel_generic_func(qel, qel->sample_delay); }

/* ---- Parameters --------------------------------------------------------- */

namespace {

/* Evaluates parameters and start values; a failure is logged at the error
 * level with its cause, the text of the error the model threw (a file
 * that cannot be read, a failed assertion), which the model itself could
 * log only as a warning. */
int evaluate_parameters(qel_t* qel, qel_generic_func_t eval_function, const char* error_item,
                        const char* error_message) {
    qel->thrown_error[0] = '\0';
    const int result = qel_generic_func(qel, eval_function);
    if (result != 0) {
        qel_log_node_t node = qel_log_enter_(qel->log, logError, error_item);
        qel_log_comment_(qel->log, logError, error_message);
        if (qel->thrown_error[0] != '\0') {
            qel_log_comment_(qel->log, logError, ": ");
            qel_log_comment_(qel->log, logError, qel->thrown_error);
        }
        qel_log_leave(qel->log, node);
    }
    return result;
}

}  // namespace

int qel_init_eval_independent(qel_t* qel) {
    if (qel->recompute_init_independent != 1 || qel->is_initialized) {
        return 0;
    }
    int result = evaluate_parameters(qel, qel->model->init_eval_independent, "SetStartValuesFailed",
                                     "Error evaluating independent parameters and start values");
    if (result != 0) {
        return result;
    }
    qel->recompute_init_independent = 0;
    return 0;
}

int qel_init_eval_generic(qel_t* qel, int (*prerequisite)(qel_t*), int* dirty_flag,
                          qel_generic_func_t eval_function, const char* error_item,
                          const char* error_message) {
    if (prerequisite != NULL) {
        int result = prerequisite(qel);
        if (result != 0) {
            return result;
        }
    }
    if (*dirty_flag != 1 || qel->is_initialized) {
        return 0;
    }
    int result = evaluate_parameters(qel, eval_function, error_item, error_message);
    if (result != 0) {
        return result;
    }
    *dirty_flag = 0;
    return 0;
}

int qel_init_eval_dependent(qel_t* qel) {
    return qel_init_eval_generic(qel, qel_init_eval_independent, &qel->recompute_init_dependent,
                                 qel->model->init_eval_dependent,
                                 "DependentParametersEvaluationFailed",
                                 "Error evaluating dependent parameters and start values");
}

void qel_init_eval_independent_set_dirty(qel_t* qel) { qel->recompute_init_independent = 1; }

void qel_init_eval_dependent_set_dirty(qel_t* qel) { qel->recompute_init_dependent = 1; }

/* ---- Requests ----------------------------------------------------------- */

namespace {

/* Evaluates the equations when values changed, retrying once from the last
 * successful values. Returns 0 or -1 (both messages logged here). */
int recompute_with_retry(qel_t* qel, bool request_open, qel_log_node_t request,
                         const char* retry_message, const char* failure_message) {
    if (qel->recomputeVariables != 1 || qel->user_terminate != 0) {
        return 0;
    }
    if (qel_ode_derivatives(qel) != 0) {
        qel_log_node(qel->log, logWarning, "Warning", retry_message, *qel_get_t(qel));
        qel_reset_internal_variables(qel);
        if (qel_ode_derivatives(qel) != 0) {
            if (request_open) {
                qel_log_unwind(qel->log, request);
            }
            qel_log_node(qel->log, logError, "Error", failure_message, *qel_get_t(qel));
            qel_reset_internal_variables(qel);
            return -1;
        }
    }
    qel->recomputeVariables = 0;
    return 0;
}

}  // namespace

int qel_get_derivatives_impl(qel_t* qel, double derivatives[], size_t nx) {
    qel_log_t* log = qel->log;
    const int level = qel->qel_callbacks.log_options.log_level;
    qel_log_node_t node = qel_log_get_current_node(log);
    if (level > 4) {
        node = qel_log_enter_fmt(log, logInfo, "GetDerivatives", "Call to get derivatives at <t:%g>.",
                                 *qel_get_t(qel));
        if (level > 5) {
            qel_log_reals(log, node, logInfo, "switches", qel_get_sw(qel), qel->n_sw);
            qel_log_reals(log, node, logInfo, "booleans", qel_get_boolean_d(qel), qel->n_boolean_d);
            qel_log_reals(log, node, logInfo, "integers", qel_get_integer_d(qel), qel->n_integer_d);
        }
    }
    if (recompute_with_retry(qel, level > 4, node,
                             "Evaluating the derivatives failed at <t:%g>, retrying with restored values.",
                             "Evaluating the derivatives failed at <t:%g>") != 0) {
        return -1;
    }
    const double* dx = qel_get_real_dx(qel);
    for (size_t i = 0; i < nx; ++i) {
        derivatives[i] = dx[i];
    }
    for (size_t i = 0; i < nx; ++i) {
        if (!isfinite(derivatives[i])) {
            qel_log_node(log, logError, "Error",
                         "Evaluating the derivatives failed at <t:%g>. Produced NaN in <index:%I>",
                         *qel_get_t(qel), (int)i);
            if (level > 4) {
                qel_log_leave(log, node);
            }
            return -1;
        }
    }
    if (level > 4) {
        qel_log_leave(log, node);
    }
    return 0;
}

int qel_get_derivatives(qel_t* qel, double derivatives[], size_t nx) {
    return qel_get_derivatives_impl(qel, derivatives, nx);
}

int qel_get_event_indicators_impl(qel_t* qel, double indicators[], size_t ni) {
    qel_log_t* log = qel->log;
    const int verbose = qel->qel_callbacks.log_options.log_level > 4;
    qel_log_node_t node = qel_log_get_current_node(log);
    if (verbose) {
        node = qel_log_enter_fmt(log, logInfo, "GetEventIndicators",
                                 "Call to get event indicators at <t:%g>.", *qel_get_t(qel));
    }
    if (recompute_with_retry(
            qel, verbose, node,
            "Evaluating the derivatives failed while evaluating the event indicators at <t:%g>, "
            "retrying with restored values.",
            "Evaluating the derivatives failed while evaluating the event indicators at <t:%g>") !=
        0) {
        return -1;
    }
    if (qel_dae_R_perturbed(qel, indicators) != 0) {
        qel_log_node(log, logError, "EventIndicatorsEvaluationFailed",
                     "Error evaluating event indicators.");
        if (verbose) {
            qel_log_leave(log, node);
        }
        return -1;
    }
    if (verbose) {
        qel_log_reals(log, node, logInfo, "Event Indicators", indicators, (int)ni);
        qel_log_leave(log, node);
    }
    return 0;
}

int qel_get_event_indicators(qel_t* qel, double indicators[], size_t ni) {
    return qel_get_event_indicators_impl(qel, indicators, ni);
}

int qel_dae_R_perturbed(qel_t* qel, double* res) {
    if (qel_dae_R(qel, res) != 0) {
        return -1;
    }
    const double* sw = qel_get_sw(qel);
    const double e = qel->events_epsilon;
    for (int i = 0; i < qel->n_relations; ++i) {
        const int kind = qel->relations[i];
        if (sw[i] == 1.0) {
            if (kind == QEL_REL_GEQ) {
                res[i] += e;
            } else if (kind == QEL_REL_LEQ) {
                res[i] -= e;
            }
        } else {
            if (kind == QEL_REL_GT) {
                res[i] -= e;
            } else if (kind == QEL_REL_LT) {
                res[i] += e;
            }
        }
    }
    return 0;
}

/* ---- Switches ----------------------------------------------------------- */

double qel_turn_switch(qel_t* qel, double x, double sw, int rel) {
    const double e = qel->events_epsilon;
    const bool on = sw == 1.0;
    if (e != 0.0) {
        switch (rel) {
            case QEL_REL_GT:
                if (!on && x >= e) return 1.0;
                if (on && x <= 0) return 0.0;
                break;
            case QEL_REL_GEQ:
                if (!on && x >= 0) return 1.0;
                if (on && x <= -e) return 0.0;
                break;
            case QEL_REL_LT:
                if (!on && x <= -e) return 1.0;
                if (on && x >= 0) return 0.0;
                break;
            case QEL_REL_LEQ:
                if (!on && x <= 0) return 1.0;
                if (on && x >= e) return 0.0;
                break;
            default:
                break;
        }
        return sw;
    }
    switch (rel) {
        case QEL_REL_GT:
            if (x > 0) return 1.0;
            if (x <= 0) return 0.0;
            break;
        case QEL_REL_GEQ:
            if (x >= 0) return 1.0;
            if (x < 0) return 0.0;
            break;
        case QEL_REL_LT:
            if (x < 0) return 1.0;
            if (x >= 0) return 0.0;
            break;
        case QEL_REL_LEQ:
            if (x <= 0) return 1.0;
            if (x > 0) return 0.0;
            break;
        default:
            break;
    }
    return sw;
}

double qel_turn_switch_time(qel_t* qel, double x, double sw, int rel) {
    const double t = *qel_get_t(qel);
    const double e = qel->time_events_epsilon * (t > 1.0 ? t : 1.0);
    const bool on = sw == 1.0;
    switch (rel) {
        case QEL_REL_GT:
            if (!on && x > e) return 1.0;
            if (on && x <= e) return 0.0;
            break;
        case QEL_REL_GEQ:
            if (!on && x >= -e) return 1.0;
            if (on && x < -e) return 0.0;
            break;
        case QEL_REL_LT:
            if (!on && x < -e) return 1.0;
            if (on && x >= -e) return 0.0;
            break;
        case QEL_REL_LEQ:
            if (!on && x <= e) return 1.0;
            if (on && x > e) return 0.0;
            break;
        default:
            break;
    }
    return sw;
}

int qel_compare_switches(const double* pre, const double* post, int size) {
    for (int i = 0; i < size; ++i) {
        if (!(pre[i] == post[i])) {
            return 0;
        }
    }
    return 1;
}

int qel_compare_strings(const char* const* pre, const char* const* post, int size) {
    for (int i = 0; i < size; ++i) {
        if (strcmp(pre[i], post[i]) != 0) {
            return 0;
        }
    }
    return 1;
}

int qel_compare_discrete_reals(const double* pre, const double* post, const double* nominals,
                               int size) {
    for (int i = 0; i < size; ++i) {
        /* An unordered quotient compares false and so counts as equal. */
        if (fabs(pre[i] - post[i]) / nominals[i] > 2.220446049250313e-14) {
            return 0;
        }
    }
    return 1;
}

double qel_in_stream_eps(void) { return 1e-8; }

/* ---- Last successful values --------------------------------------------- */

void qel_save_last_successful_values(qel_t* qel) {
    memcpy(*qel->z_last + qel->offs_real_dx, *qel->z + qel->offs_real_dx,
           (size_t)(qel->n_z - qel->offs_real_dx) * sizeof(double));
}

void qel_reset_last_internal_successful_values(qel_t* qel) {
    memcpy(*qel->z + qel->offs_real_dx, *qel->z_last + qel->offs_real_dx,
           (size_t)(qel->n_z - qel->offs_real_dx) * sizeof(double));
}

void qel_reset_last_successful_values(qel_t* qel) {
    memcpy(*qel->z, *qel->z_last, (size_t)qel->n_z * sizeof(double));
}

void qel_reset_internal_variables(qel_t* qel) {
    double* x = qel_get_real_x(qel);
    double* u = qel_get_real_u(qel);
    memcpy(qel->real_x_work, x, (size_t)qel->n_real_x * sizeof(double));
    memcpy(qel->real_u_work, u, (size_t)qel->n_real_u * sizeof(double));
    const double t = *qel_get_t(qel);
    qel_reset_last_internal_successful_values(qel);
    memcpy(x, qel->real_x_work, (size_t)qel->n_real_x * sizeof(double));
    memcpy(u, qel->real_u_work, (size_t)qel->n_real_u * sizeof(double));
    *qel_get_t(qel) = t;
    if (qel->qel_callbacks.log_options.log_level > 5) {
        qel_log_node_t node = qel_log_enter_fmt(qel->log, logInfo, "ResettingInternalVariables",
                                                "Resetting internal variables at <t:%g>.", t);
        qel_log_leave(qel->log, node);
    }
}
