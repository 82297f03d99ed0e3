/*
 * Simulates a damped oscillator whose equations include a small linear loop. qel_new declares the
 * sizes and strings, then registers the loop block and the callbacks the runtime calls. Parameters
 * come first, initialize sets the states on top of them, and derivatives then evaluates everything
 * else in the shared variable vector, solving the loop on the way. The damping changes only during
 * event evaluations, and next_time_event announces when that is due.
 */
#include "oscillator.h"

#include <stdlib.h>

#include "qel.h"
#include "qel_array_none.h"
#include "qel_block_residual.h"
#include "qel_delay.h"
#include "qel_event.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_model_variables.h"

const char oscillator_guid[] = "05c111a7000000000000000000000001";

namespace {

const double nominals[2] = {1.0, 1.0};
const double kTimeEventTolerance = 2.220446049250313e-14;
/* The loop's coefficients, column-major: rows are the residuals
 * 2 a1 + a2 - x1 and a1 - a2 - x2. */
const double kLoop[4] = {2.0, 1.0, 1.0, -1.0};

// Returns a reference into the variable vector, so assigning to the result changes the model in
// place.
double& z(qel_t* qel, int index) { return (*qel->z)[index]; }

int eval_independent(qel_t* qel) {
    z(qel, OS_K) = 4.0;
    z(qel, OS_C) = 0.1;
    z(qel, OS_C_AFTER) = 0.5;
    z(qel, OS_T_EVENT) = 0.35;
    z(qel, OS_CS_STEP_SIZE) = 0.01;
    z(qel, OS_CS_REL_TOL) = 1e-6;
    z(qel, OS_CS_SOLVER) = 0;
    z(qel, OS_LOG_LEVEL) = 3;
    qel_string_t* s = qel->z_t.strings.values;
    // The slot must hold null or a heap pointer, because the old label is released before the new
    // one is stored.
    free(s[OS_LABEL]);
    qel_set_str(&s[OS_LABEL], "oscillator", NULL);
    return 0;
}

int nothing(qel_t*) { return 0; }

// One callback serves several requests, chosen by mode. Plain residual and write-back modes copy x
// into the variable vector first; the discrete variant ignores x and evaluates the residuals at
// the values already stored there.
int loop_block(qel_t* qel, double* x, double* residual, int mode) {
    switch (mode) {
        case QEL_BLOCK_MODE_INITIALIZE:
            x[0] = z(qel, OS_A1);
            x[1] = z(qel, OS_A2);
            break;
        case QEL_BLOCK_MODE_RESIDUAL:
        case QEL_BLOCK_MODE_WRITE_BACK:
        case QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE:
            if (mode != (QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE)) {
                z(qel, OS_A1) = x[0];
                z(qel, OS_A2) = x[1];
            }
            if (mode & QEL_BLOCK_MODE_RESIDUAL) {
                residual[0] = 2 * z(qel, OS_A1) + z(qel, OS_A2) - z(qel, OS_X1);
                residual[1] = z(qel, OS_A1) - z(qel, OS_A2) - z(qel, OS_X2);
            }
            break;
        case QEL_BLOCK_MODE_JACOBIAN:
            // These are minus the partial derivatives of the residuals above, column by column:
            // -2, -1, -1, 1. A change to a residual equation must be repeated in kLoop.
            for (int k = 0; k < 4; ++k) residual[k] = -kLoop[k];
            break;
        case QEL_BLOCK_MODE_VALUE_REFERENCE:
            // In this mode x carries the vector indices of the unknowns, in the same order as
            // their values in the other modes.
            x[0] = OS_A1;
            x[1] = OS_A2;
            break;
        default:
            break;
    }
    return 0;
}

int derivatives(qel_t* qel) {
    // The switch and the damping stay frozen between events, so the right-hand side has no jump
    // inside an integration step.
    if (qel->atEvent == 1.0) {
        z(qel, OS_SW_EVENT) = qel_turn_switch_time(qel, z(qel, OS_TIME) - z(qel, OS_T_EVENT),
                                                   z(qel, OS_SW_EVENT), QEL_REL_GEQ);
        z(qel, OS_C_NOW) = z(qel, OS_SW_EVENT) == 1.0 ? z(qel, OS_C_AFTER) : z(qel, OS_C);
    }
    // The loop must be solved before y is formed from a1 and a2. A failure status is held until
    // the end, so the assignments below run regardless.
    int result = qel_solve_block_residual(qel->dae_block_residuals[0]);
    z(qel, OS_Y) = z(qel, OS_A1) + z(qel, OS_A2);
    z(qel, OS_DER_X1) = z(qel, OS_X2);
    // At the start x1 = 1 and x2 = 0 give a1 = a2 = 1/3 and y = 2/3; with no force the result is
    // -4 + 0.00667 = -3.99333.
    z(qel, OS_DER_X2) = -z(qel, OS_K) * z(qel, OS_X1) - z(qel, OS_C_NOW) * z(qel, OS_X2) +
                        z(qel, OS_FORCE) + z(qel, OS_Y) / 100;
    return result;
}

/* The derivatives above propagated along the seeds in the directional
 * vector; the loop solved by hand: a1 = (x1 + x2) / 3, a2 = (x1 - 2 x2) / 3. */
int directional_derivatives(qel_t* qel) {
    double* d = *qel->dz;
    // A seed of 1 on x2 alone gives a1 = 1/3, a2 = -2/3 and y = -1/3, hence der(x2) = -0.1 -
    // 0.00333 before the event. Seeds on k or the damping are not read.
    d[OS_A1] = (d[OS_X1] + d[OS_X2]) / 3;
    d[OS_A2] = (d[OS_X1] - 2 * d[OS_X2]) / 3;
    d[OS_Y] = d[OS_A1] + d[OS_A2];
    d[OS_DER_X1] = d[OS_X2];
    d[OS_DER_X2] = -z(qel, OS_K) * d[OS_X1] - z(qel, OS_C_NOW) * d[OS_X2] + d[OS_FORCE] +
                   d[OS_Y] / 100;
    return 0;
}

int initialize(qel_t* qel) {
    z(qel, OS_X1) = 1.0;
    z(qel, OS_X2) = 0.0;
    return derivatives(qel);
}

// The model's one switch is a time switch, so there is no indicator to fill in.
int event_indicators(qel_t*, double**) { return 0; }

int next_time_event(qel_t* qel, qel_time_event_t* event) {
    // At time 0 the difference is -0.35 and the event is announced; at 0.35 it is 0 and nothing
    // is, so the same event is not scheduled again.
    if (z(qel, OS_TIME) - z(qel, OS_T_EVENT) < -kTimeEventTolerance) {
        qel_min_time_event(event, 1, 0, z(qel, OS_T_EVENT));
    }
    return 0;
}

}  // namespace

int qel_new(qel_t** qel, qel_callbacks_t* callbacks) {
    qel_z_strings_t* s = &(*qel)->z_t.strings;
    s->offs.ci = s->offs.cd = s->offs.pi = 0;
    s->nums.ci = s->nums.cd = 0;
    s->nums.pi = 1;
    s->offs.ps = s->offs.pf = s->offs.pe = s->offs.pd = s->offs.w = s->offs.wp = 1;
    s->nums.ps = s->nums.pf = s->nums.pe = s->nums.pd = s->nums.w = s->nums.wp = 0;
    s->n = 1;
    // The counts must agree with the index layout: 6 real and 2 integer parameters fill 0 to 7,
    // then come two derivatives, two states, the input and three algebraics up to 15.
    int result = qel_init(qel, oscillator_guid,
                          0, 0, 6, 0, 0, 0, 0,   /* reals: ci cd pi pi_s pi_f pi_e pd */
                          0, 0, 2, 0, 0, 0, 0,   /* integers */
                          0, 0, 0, 0, 0, 0, 0,   /* booleans */
                          2, 2, 1, 3, 1,         /* dx x u w real_d */
                          0, 0, 0, 0,            /* integer_d integer_u boolean_d boolean_u */
                          1, 0,                  /* switches */
                          1, 0, 0,               /* blocks, init blocks, assertions */
                          0, NULL, 0, NULL, 0, nominals, 1, 0, -1, callbacks);
    if (result != 0) {
        return result;
    }
    // This becomes block 0, the one derivatives solves, with two unknowns.
    qel_dae_add_equation_block(*qel, loop_block, NULL, NULL, NULL, 2, 0, 0, 0, 0, 0, 0, 0, 0,
                               QEL_CONSTANT_VARIABILITY, 0, QEL_LINEAR_SOLVER, 0, "1", -1);
    qel_model_init(*qel, directional_derivatives, derivatives, event_indicators, initialize, eval_independent, nothing,
                   next_time_event, nothing);
    qel_init_delay_if(*qel, 0, 0, nothing, nothing);
    return 0;
}

int model_destruct_external_objects(qel_t*) { return 0; }

const char* qel_get_model_identifier(void) { return "Oscillator"; }

const char* qel_get_library_location(const char*) { return NULL; }

void model_propagate_fmi_parameters(qel_t*, double, double, double, double) {}

/* Sorted by name. */
const char* const fmi_runtime_options_map_names[] = {"_cs_rel_tol", "_cs_solver", "_cs_step_size",
                                                     "_log_level"};
// Entry i belongs to name i above, so both arrays must be reordered together. The integer options
// carry the 0x10000000 offset; the real ones are plain indices.
const int fmi_runtime_options_map_vrefs[] = {OS_CS_REL_TOL, 0x10000000 + OS_CS_SOLVER,
                                             OS_CS_STEP_SIZE, 0x10000000 + OS_LOG_LEVEL};
const int fmi_runtime_options_map_length = 4;

/* The variables the oscillator publishes. */
const qel_model_variable_t model_variables[] = {
    {OS_FORCE, "force", QEL_CAUSALITY_INPUT, QEL_VARIABILITY_CONTINUOUS, nullptr, nullptr, QEL_DEPENDS_ON_ALL},
    {OS_X1, "x1", QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_CONTINUOUS, nullptr, nullptr, QEL_DEPENDS_ON_ALL},
    {OS_X2, "x2", QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_CONTINUOUS, nullptr, nullptr, QEL_DEPENDS_ON_ALL},
    {OS_Y, "y", QEL_CAUSALITY_OUTPUT, QEL_VARIABILITY_CONTINUOUS, "a1 + a2", nullptr, QEL_DEPENDS_ON_ALL},
};
const int model_variables_length = (int)(sizeof model_variables / sizeof model_variables[0]);
