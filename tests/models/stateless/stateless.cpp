/*
 * Computes an output directly from the input and time, with no states to integrate. The same
 * function serves as initialization and as the regular evaluation. Its relation on time is treated
 * as a state event: event_indicators supplies the crossing function, and the switch is renewed
 * only in event evaluations. qel_new declares the sizes before registering these callbacks.
 */
#include "stateless.h"

#include "qel.h"
#include "qel_delay.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_model_variables.h"

const char stateless_guid[] = "5a7e1e5500000000000000000000005a";

namespace {

// Must name the same relation that derivatives passes to qel_turn_switch.
const int relations[1] = {QEL_REL_GT};

double& z(qel_t* qel, int index) { return (*qel->z)[index]; }

int eval_independent(qel_t* qel) {
    z(qel, SL_T_CROSS) = 0.5;
    z(qel, SL_CS_SOLVER) = 0;
    z(qel, SL_LOG_LEVEL) = 3;
    return 0;
}

int derivatives(qel_t* qel) {
    // Between events late keeps its last value, even once time has passed t_cross; y below is
    // refreshed on every call.
    if (qel->atEvent == 1.0) {
        z(qel, SL_SWITCH) = qel_turn_switch(qel, z(qel, SL_TIME) - z(qel, SL_T_CROSS),
                                            z(qel, SL_SWITCH), QEL_REL_GT);
        z(qel, SL_LATE) = z(qel, SL_SWITCH);
    }
    // For example, u = 2 at time 0.5 gives 6.5.
    z(qel, SL_Y) = 3 * z(qel, SL_U) + z(qel, SL_TIME);
    return 0;
}

// Uses the same difference as the switch in derivatives, and the two must stay alike. It runs from
// -0.1 at time 0.4 to 0.1 at 0.6, changing sign at t_cross.
int event_indicators(qel_t* qel, double** res) {
    (*res)[0] = z(qel, SL_TIME) - z(qel, SL_T_CROSS);
    return 0;
}

// Announces nothing although the crossing time is known; the crossing has to be found through the
// indicator.
int next_time_event(qel_t*, qel_time_event_t*) { return 0; }

int nothing(qel_t*) { return 0; }

}  // namespace

int qel_new(qel_t** qel, qel_callbacks_t* callbacks) {
    qel_z_strings_t* s = &(*qel)->z_t.strings;
    s->offs.ci = s->offs.cd = s->offs.pi = s->offs.ps = s->offs.pf = s->offs.pe = s->offs.pd =
        s->offs.w = s->offs.wp = 0;
    s->nums.ci = s->nums.cd = s->nums.pi = s->nums.ps = s->nums.pf = s->nums.pe = s->nums.pd =
        s->nums.w = s->nums.wp = 0;
    s->n = 0;
    // One real and two integer parameters take indices 0 to 2, the input 3 and the algebraic 4.
    // The zero counts for dx and x make the model stateless.
    int result = qel_init(qel, stateless_guid,
                          0, 0, 1, 0, 0, 0, 0,   /* reals: ci cd pi pi_s pi_f pi_e pd */
                          0, 0, 2, 0, 0, 0, 0,   /* integers */
                          0, 0, 0, 0, 0, 0, 0,   /* booleans */
                          0, 0, 1, 1, 0,         /* dx x u w real_d */
                          0, 0, 1, 0,            /* integer_d integer_u boolean_d boolean_u */
                          1, 0,                  /* switches */
                          0, 0, 0,               /* blocks, init blocks, assertions */
                          0, NULL, 1, relations, 0, NULL, 1, 0, -1, callbacks);
    if (result != 0) {
        return result;
    }
    /* No directional derivatives: the unit refuses the request, as a
     * description of it says (providesDirectionalDerivative="false"). */
    qel_model_init(*qel, NULL, derivatives, event_indicators, derivatives, eval_independent,
                   nothing, next_time_event, nothing);
    qel_init_delay_if(*qel, 0, 0, nothing, nothing);
    return 0;
}

int model_destruct_external_objects(qel_t*) { return 0; }

const char* qel_get_model_identifier(void) { return "Stateless"; }

const char* qel_get_library_location(const char*) { return NULL; }

void model_propagate_fmi_parameters(qel_t*, double, double, double, double) {}

/* Sorted by name. */
const char* const fmi_runtime_options_map_names[] = {"_cs_solver", "_log_level"};
// Both options are integers, so both carry the offset; the order follows the names above.
const int fmi_runtime_options_map_vrefs[] = {0x10000000 + SL_CS_SOLVER, 0x10000000 + SL_LOG_LEVEL};
const int fmi_runtime_options_map_length = 2;

/* The variables the model publishes. */
const qel_model_variable_t model_variables[] = {
    {SL_U, "u", QEL_CAUSALITY_INPUT, QEL_VARIABILITY_CONTINUOUS, nullptr, nullptr, QEL_DEPENDS_ON_ALL},
    {SL_Y, "y", QEL_CAUSALITY_OUTPUT, QEL_VARIABILITY_CONTINUOUS, "3 u + time", nullptr, QEL_DEPENDS_ON_ALL},
};
const int model_variables_length = (int)(sizeof model_variables / sizeof model_variables[0]);
