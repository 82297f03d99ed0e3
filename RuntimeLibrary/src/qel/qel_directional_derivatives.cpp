/* Directional derivatives are not available in this build: a request is
 * refused rather than answered with zeros. */
#include "qel_directional_derivatives.h"

int qel_get_directional_derivative(qel_t* qel, const qel_value_reference[], size_t,
                                   const qel_value_reference[], size_t, const double[], double[]) {
    qel_log_node(qel->log, logError, "DirectionalDerivativeFailed",
                 "Directional derivatives are not available in this build of the runtime");
    return -1;
}
