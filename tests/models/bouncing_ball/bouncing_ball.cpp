/*
 * Simulates a ball that falls, bounces and loses speed, as callbacks that qel_new hands to the
 * runtime. eval_independent sets the start values, eval_dependent derives the impact speed from
 * them and creates the external object, and initialize sets the states and goes on to derivatives.
 * They share the variable vector, reached through z(). derivatives recomputes the continuous
 * values on each call, but runs update_at_event, where the velocity is turned round, only while
 * atEvent is 1. The external object is released by a further eval_dependent or by
 * model_destruct_external_objects, which keeps the process-wide count in step.
 */
#include "bouncing_ball.h"

#include <math.h>
#include <stdlib.h>

#include "qel_array_none.h"
#include "qel_block_residual.h"
#include "qel_delay.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_model_variables.h"
#include "qel_options.h"
#include "qel_try.h"

const char bouncing_ball_guid[] = "0123456789abcdef0123456789abcdef";

int bouncing_ball_live_objects = 0;
int bouncing_ball_fail_start_values = 0;

namespace {

const int relations[1] = {QEL_REL_LEQ};
const double nominals[2] = {1.0, 1.0};

// Returns a reference, so it serves reading and writing. Integers, booleans and switches are
// stored as doubles in the same vector, hence comparisons such as == 1.0.
double& z(qel_t* qel, int index) { return (*qel->z)[index]; }

int eval_independent(qel_t* qel) {
    if (bouncing_ball_fail_start_values) {
        qel_assert_failed("start values refused by the test", QEL_ASSERT_ERROR);
    }
    z(qel, BB_G) = 9.81;
    z(qel, BB_E) = 0.8;
    z(qel, BB_H0) = 1.0;
    z(qel, BB_DRAG) = 0.0;
    z(qel, BB_CS_STEP_SIZE) = 0.001;
    z(qel, BB_MASS) = 0.5;
    z(qel, BB_RADIUS) = 0.1;
    z(qel, BB_LOG_LEVEL) = 3;
    z(qel, BB_CS_SOLVER) = 0;
    z(qel, BB_MAX_BOUNCES) = 100;
    z(qel, BB_LOG_TO_FILE) = 0;
    qel_string_t* s = qel->z_t.strings.values;
    // A repeated evaluation finds the strings of the last one here; freeing them first avoids
    // losing that memory.
    free(s[0]);
    qel_set_str(&s[0], "bouncing ball", NULL);
    free(s[1]);
    qel_set_str(&s[1], "red", NULL);
    return 0;
}

void destroy_counter(void* object) {
    free(object);
    --bouncing_ball_live_objects;
}

int eval_dependent(qel_t* qel) {
    // Comes before the square root below, which would give NaN for a negative height. The default
    // values yield sqrt(2 * 9.81 * 1) = 4.43.
    if (z(qel, BB_H0) < 0) {
        qel_assert_failed("Start height h0 must not be negative", QEL_ASSERT_ERROR);
    }
    z(qel, BB_V_IMPACT) = sqrt(2 * z(qel, BB_G) * z(qel, BB_H0));
    // A second evaluation replaces the object, so the count stays at one per instance.
    if (qel->ext_objs[0] != NULL) {
        destroy_counter(qel->ext_objs[0]);
    }
    qel->ext_objs[0] = calloc(1, sizeof(int));
    ++bouncing_ball_live_objects;
    return 0;
}

double pre(qel_t* qel, int index) {
    // The previous values lie in two blocks, so the distance from a value to its previous one
    // depends on which side of offs_t the index is.
    const int offset = index < qel->offs_t ? qel->offs_pre_real_dx - qel->offs_real_dx
                                           : qel->offs_pre_real_d - qel->offs_real_d;
    return (*qel->z)[index + offset];
}

/* The bounce: when the ball reaches the ground, the velocity is reversed
 * and scaled by the coefficient of restitution. Switches and discrete
 * values change only at events. */
void update_at_event(qel_t* qel) {
    z(qel, BB_SWITCH) = qel_turn_switch(qel, z(qel, BB_H), z(qel, BB_SWITCH), QEL_REL_LEQ);
    z(qel, BB_IN_CONTACT) = z(qel, BB_SWITCH);
    // Bounces only when the switch has just turned on: a ball still on the ground has a previous
    // switch value of 1 and is left alone.
    if (z(qel, BB_SWITCH) == 1.0 && pre(qel, BB_SWITCH) == 0.0 && qel->atInitial == 0.0) {
        // Takes the previous velocity, so that a second pass with the same pre(v) does not reverse
        // it again: -4.43 becomes 0.8 * 4.43 = 3.54 each time.
        z(qel, BB_V) = -z(qel, BB_E) * pre(qel, BB_V);
        qel->reinit_triggered = 1;
    }
}

int derivatives(qel_t* qel) {
    // Goes first, since a bounce changes the velocity the lines below use.
    if (qel->atEvent == 1.0) {
        update_at_event(qel);
    }
    z(qel, BB_DER_H) = z(qel, BB_V);
    z(qel, BB_DER_V) = -z(qel, BB_G) - z(qel, BB_DRAG) * z(qel, BB_WIND) * z(qel, BB_V);
    z(qel, BB_ENERGY) = z(qel, BB_MASS) * (z(qel, BB_G) * z(qel, BB_H) +
                                           0.5 * z(qel, BB_V) * z(qel, BB_V));
    return 0;
}

int initialize(qel_t* qel) {
    z(qel, BB_H) = z(qel, BB_H0);
    z(qel, BB_V) = 0.0;
    z(qel, BB_IN_CONTACT) = 0.0;
    return derivatives(qel);
}

int event_indicators(qel_t* qel, double** res) {
    (*res)[0] = z(qel, BB_H);
    return 0;
}

int next_time_event(qel_t*, qel_time_event_t* event) {
    // The ball has no events known ahead by time; contact is found through the indicator h.
    event->defined = 0;
    return 0;
}

int nothing(qel_t*) { return 0; }

}  // namespace

int qel_new(qel_t** qel, qel_callbacks_t* callbacks) {
    qel_z_strings_t* s = &(*qel)->z_t.strings;
    // Written through *qel before qel_init, so the caller must pass a pointer to an existing
    // structure.
    s->offs.ci = 0;
    s->nums.ci = 1;
    s->offs.cd = 1;
    s->nums.cd = 0;
    s->offs.pi = 1;
    s->nums.pi = 1;
    s->offs.ps = s->offs.pf = s->offs.pe = s->offs.pd = s->offs.w = s->offs.wp = 2;
    s->nums.ps = s->nums.pf = s->nums.pe = s->nums.pd = s->nums.w = s->nums.wp = 0;
    s->n = 2;
    int result = qel_init(qel, bouncing_ball_guid,
                          1, 0, 6, 0, 1, 1, 1,   /* reals: ci cd pi pi_s pi_f pi_e pd */
                          0, 0, 3, 1, 0, 0, 0,   /* integers */
                          0, 0, 1, 0, 0, 0, 0,   /* booleans */
                          2, 2, 1, 1, 0,         /* dx x u w real_d */
                          0, 0, 1, 0,            /* integer_d integer_u boolean_d boolean_u */
                          1, 0,                  /* switches */
                          0, 0, 1,               /* blocks, init blocks, assertions */
                          0, NULL, 1, relations, 0, nominals, 1, 1, -1, callbacks);
    if (result != 0) {
        return result;
    }
    /* No directional derivatives: the unit refuses the request, as a
     * description of it says (providesDirectionalDerivative="false"). */
    qel_model_init(*qel, NULL, derivatives, event_indicators, initialize, eval_independent,
                   eval_dependent, next_time_event, nothing);
    qel_init_delay_if(*qel, 0, 0, nothing, nothing);
    qel_log_node((*qel)->log, logInfo, "QELRuntime", "Bouncing ball test model.");
    return 0;
}

int model_destruct_external_objects(qel_t* qel) {
    if (qel->ext_objs[0] != NULL) {
        destroy_counter(qel->ext_objs[0]);
        // Without this a second call would free the object twice.
        qel->ext_objs[0] = NULL;
    }
    return 0;
}

const char* qel_get_model_identifier(void) { return "BouncingBall"; }

const char* qel_get_library_location(const char*) { return NULL; }

void model_propagate_fmi_parameters(qel_t*, double, double, double, double) {}

const char* const fmi_runtime_options_map_names[] = {"_cs_solver", "_cs_step_size", "_log_level",
                                                     "_runtime_log_to_file"};
// Entry i belongs to name i above. Integer options carry 0x10000000 and booleans 0x20000000 on top
// of the index, reals nothing.
const int fmi_runtime_options_map_vrefs[] = {0x10000000 + BB_CS_SOLVER, BB_CS_STEP_SIZE,
                                             0x10000000 + BB_LOG_LEVEL,
                                             0x20000000 + BB_LOG_TO_FILE};
const int fmi_runtime_options_map_length = 4;

/* The variables the ball publishes: its energy is its output. */
const qel_model_variable_t model_variables[] = {
    {BB_E, "e", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED, "coefficient of restitution", "1", QEL_DEPENDS_ON_ALL},
    {BB_H0, "h0", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED, "start height", "m", QEL_DEPENDS_ON_ALL},
    {BB_DRAG, "drag", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED, nullptr, nullptr, QEL_DEPENDS_ON_ALL},
    {BB_WIND, "wind", QEL_CAUSALITY_INPUT, QEL_VARIABILITY_CONTINUOUS, nullptr, nullptr, QEL_DEPENDS_ON_ALL},
    {BB_H, "h", QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_CONTINUOUS, "height", "m", QEL_DEPENDS_ON_ALL},
    {BB_V, "v", QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_CONTINUOUS, "velocity", "m/s", QEL_DEPENDS_ON_ALL},
    {BB_ENERGY, "energy", QEL_CAUSALITY_OUTPUT, QEL_VARIABILITY_CONTINUOUS, nullptr, "J", QEL_DEPENDS_ON_ALL},
};
const int model_variables_length = (int)(sizeof model_variables / sizeof model_variables[0]);
