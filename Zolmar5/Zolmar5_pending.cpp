#include "Zolmar5_pending.h"

#include "qel_try.h"

int model_part_unavailable(qel_t* qel, const char* part) {
    qel_log_node(qel->log, logError, "ModelPartUnavailable",
                 "<part:%s> of the model is not built into this unit yet", part);
    qel_throw();
    return -1;
}

int pending_dae_block(qel_t* qel, qel_real_t*, qel_real_t*, int) {
    return model_part_unavailable(qel, "Simulation equation blocks");
}

int pending_dae_init_block(qel_t* qel, qel_real_t*, qel_real_t*, int) {
    return model_part_unavailable(qel, "Initialization equation blocks");
}

int pending_jacobian(qel_t* qel, qel_real_t*, qel_real_t**, int) {
    return model_part_unavailable(qel, "Torn block Jacobian values");
}

int pending_jacobian_struct(qel_t* qel, qel_real_t*, qel_int_t**, int) {
    return model_part_unavailable(qel, "Torn block Jacobian structure");
}

int model_ode_event_indicators(qel_t* qel, double**) {
    return model_part_unavailable(qel, "Event indicators");
}

int model_ode_derivatives(qel_t* qel) { return model_part_unavailable(qel, "Derivatives"); }

int model_ode_initialize(qel_t* qel) { return model_part_unavailable(qel, "Initialization system"); }

int model_init_eval_dependent(qel_t* qel) {
    return model_part_unavailable(qel, "Dependent parameters");
}
