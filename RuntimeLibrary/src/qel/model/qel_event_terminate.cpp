/* Termination, state nominals and the warning bookkeeping of an event. */
#include <string.h>

#include "qel_event.h"
#include "qel_model_evaluation.h"

int qel_update_and_terminate(qel_t* qel) {
    if (qel->recomputeVariables == 1) {
        if (qel_ode_derivatives(qel) != 0) {
            qel_log_node(qel->log, logError, "DerivativeCalculationFailure",
                         "Evaluating the ode derivatives failed.");
            return -1;
        }
        qel->recomputeVariables = 0;
    }
    qel_destruct_external_objects(qel);
    qel->user_terminate = 1;
    return 0;
}

void qel_me_reset_warnings(qel_t* qel) {
    qel->nbr_math_warnings_logged = 0;
    if (qel->has_generated_assert_message != NULL && qel->n_asserts > 0) {
        memset(qel->has_generated_assert_message, 0, (size_t)qel->n_asserts);
    }
}

int qel_get_nominal_continuous_states(qel_t* qel, double x_nominal[], size_t nx) {
    if (nx != (size_t)qel->n_real_x) {
        qel_log_node(qel->log, logError, "Error",
                     "Wrong size of array when getting nominal values: size is <given_nx:%d>, "
                     "should be <actual_nx:%d>",
                     (int)nx, qel->n_real_x);
        return 1;
    }
    if (nx > 0) {
        memcpy(x_nominal, qel->nominals, nx * sizeof(double));
    }
    return 0;
}
