/*
 * Computes a state x that decays at a rate switched at a set time, with an inflow u, as callbacks
 * that qel_new registers with the runtime. Start values come from eval_independent, initialize
 * copies x0 into x, and derivatives yields the slope and the outputs from the vector reached
 * through z(). Events arise in two ways: event_indicators lets the crossing of the input threshold
 * be found, while next_time_event announces the rate change and the end time ahead. While atEvent
 * is 1, derivatives first runs update_at_event, which settles the switches, the rate, the counter
 * and the request to stop.
 */
#include "decay.h"

#include "qel.h"
#include "qel_delay.h"
#include "qel_event.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_model_variables.h"
#include "qel_try.h"

const char decay_guid[] = "d3ca70000000000000000000000000d1";

namespace {

// One relation for three switches: the other two depend on time and are announced by
// next_time_event.
const int relations[1] = {QEL_REL_GT};
const double nominals[1] = {1.0};
const double kTimeEventTolerance = 2.220446049250313e-14;

double& z(qel_t* qel, int index) { return (*qel->z)[index]; }

double pre(qel_t* qel, int index) {
    // Uses the distance between the discrete blocks only, so it suits values such as flip_count,
    // not the continuous ones.
    return (*qel->z)[index + qel->offs_pre_real_d - qel->offs_real_d];
}

int eval_independent(qel_t* qel) {
    z(qel, DC_K) = 1.0;
    z(qel, DC_X0) = 1.0;
    z(qel, DC_T_EVENT) = 0.3;
    z(qel, DC_K_AFTER) = 2.0;
    z(qel, DC_T_TERMINATE) = 1e10;
    z(qel, DC_U_THRESHOLD) = 1.0;
    z(qel, DC_CS_STEP_SIZE) = 0.1;
    z(qel, DC_CS_REL_TOL) = 1e-6;
    z(qel, DC_CS_SOLVER) = 0;
    z(qel, DC_LOG_LEVEL) = 3;
    z(qel, DC_CS_EXPERIMENTAL_MODE) = 0;
    z(qel, DC_FLIPS) = 0;
    z(qel, DC_CS_PROFILING) = 0;
    return 0;
}

int eval_dependent(qel_t*) { return 0; }

/* Discrete equations: they run only at events (and at initialization). */
void update_at_event(qel_t* qel) {
    // The same difference as in event_indicators, so the crossing that is found and the switch set
    // here agree on one threshold.
    z(qel, DC_SW_ABOVE) = qel_turn_switch(qel, z(qel, DC_U) - z(qel, DC_U_THRESHOLD),
                                          z(qel, DC_SW_ABOVE), QEL_REL_GT);
    z(qel, DC_ABOVE) = z(qel, DC_SW_ABOVE);
    const double t = z(qel, DC_TIME);
    z(qel, DC_SW_EVENT) =
        qel_turn_switch_time(qel, t - z(qel, DC_T_EVENT), z(qel, DC_SW_EVENT), QEL_REL_GEQ);
    z(qel, DC_SW_TERMINATE) =
        qel_turn_switch_time(qel, t - z(qel, DC_T_TERMINATE), z(qel, DC_SW_TERMINATE), QEL_REL_GEQ);
    // This is the only assignment of k_now, so the rate keeps its value between events: with the
    // default values 1.0 before 0.3 s and 2.0 from then on.
    z(qel, DC_K_NOW) = z(qel, DC_SW_EVENT) == 1.0 ? z(qel, DC_K_AFTER) : z(qel, DC_K);
    if (qel->atInitial == 0.0) {
        if (pre(qel, DC_FLIP_COUNT) < z(qel, DC_FLIPS)) {
            // Counting from the previous value makes repeated passes with the same pre() give the
            // same result. With flips at 2 the count goes 0, 1, 2 and then stays, as 2 < 2 is
            // false.
            z(qel, DC_FLIP_COUNT) = pre(qel, DC_FLIP_COUNT) + 1;
        }
        if (z(qel, DC_SW_TERMINATE) == 1.0) {
            qel_flag_termination(qel, "The decay has reached its end time");
        }
    }
}

int derivatives(qel_t* qel) {
    // Must run before the slope is computed, which needs the new rate. At initialization it is
    // also what gives k_now its first value, so atEvent has to be 1 then.
    if (qel->atEvent == 1.0) {
        update_at_event(qel);
    }
    z(qel, DC_DER_X) = -z(qel, DC_K_NOW) * z(qel, DC_X) + z(qel, DC_U);
    z(qel, DC_Y) = 2 * z(qel, DC_X);
    z(qel, DC_U_SEEN) = z(qel, DC_U);
    return 0;
}

int initialize(qel_t* qel) {
    z(qel, DC_X) = z(qel, DC_X0);
    return derivatives(qel);
}

int event_indicators(qel_t* qel, double** res) {
    (*res)[0] = z(qel, DC_U) - z(qel, DC_U_THRESHOLD);
    return 0;
}

int next_time_event(qel_t* qel, qel_time_event_t* event) {
    const double t = z(qel, DC_TIME);
    static const int candidates[] = {DC_T_EVENT, DC_T_TERMINATE};
    for (int index : candidates) {
        // A time already reached, or within the tolerance of t, is left out, or the same event
        // would be announced again. At t = 0 both candidates qualify and 0.3 is the earlier; at t
        // = 0.3 only 1e10 remains.
        if (t - z(qel, index) < -kTimeEventTolerance) {
            qel_min_time_event(event, 1, 0, z(qel, index));
        }
    }
    return 0;
}

int nothing(qel_t*) { return 0; }

}  // namespace

int qel_new(qel_t** qel, qel_callbacks_t* callbacks) {
    qel_z_strings_t* s = &(*qel)->z_t.strings;
    s->offs.ci = s->offs.cd = s->offs.pi = s->offs.ps = s->offs.pf = s->offs.pe = s->offs.pd =
        s->offs.w = s->offs.wp = 0;
    s->nums.ci = s->nums.cd = s->nums.pi = s->nums.ps = s->nums.pf = s->nums.pe = s->nums.pd =
        s->nums.w = s->nums.wp = 0;
    s->n = 0;
    // The counts have to match the DC_ indices. The eight real parameters are the six of the model
    // plus step size and tolerance, the five integers are flips and four runtime options; w is y
    // and u_seen.
    int result = qel_init(qel, decay_guid,
                          0, 0, 8, 0, 0, 0, 0,   /* reals: ci cd pi pi_s pi_f pi_e pd */
                          0, 0, 5, 0, 0, 0, 0,   /* integers */
                          0, 0, 0, 0, 0, 0, 0,   /* booleans */
                          1, 1, 1, 2, 1,         /* dx x u w real_d */
                          1, 1, 1, 1,            /* integer_d integer_u boolean_d boolean_u */
                          3, 0,                  /* switches */
                          0, 0, 0,               /* blocks, init blocks, assertions */
                          0, NULL, 1, relations, 0, nominals, 1, 0, -1, callbacks);
    if (result != 0) {
        return result;
    }
    /* No directional derivatives: the unit refuses the request, as its
     * description says (providesDirectionalDerivative="false"). */
    qel_model_init(*qel, NULL, derivatives, event_indicators, initialize, eval_independent,
                   eval_dependent, next_time_event, nothing);
    qel_init_delay_if(*qel, 0, 0, nothing, nothing);
    return 0;
}

int model_destruct_external_objects(qel_t*) { return 0; }

/* The name of its unit library, as an FMU archive requires. */
const char* qel_get_model_identifier(void) { return "unit_decay"; }

const char* qel_get_library_location(const char*) { return NULL; }

void model_propagate_fmi_parameters(qel_t*, double, double, double, double) {}

/* Sorted by name. */
const char* const fmi_runtime_options_map_names[] = {
    "_cs_experimental_mode", "_cs_profiling", "_cs_rel_tol", "_cs_solver", "_cs_step_size",
    "_log_level"};
// Runs parallel to the names, so both lists need the same order: _cs_rel_tol is third in each.
const int fmi_runtime_options_map_vrefs[] = {
    0x10000000 + DC_CS_EXPERIMENTAL_MODE, 0x10000000 + DC_CS_PROFILING, DC_CS_REL_TOL,
    0x10000000 + DC_CS_SOLVER, DC_CS_STEP_SIZE, 0x10000000 + DC_LOG_LEVEL};
const int fmi_runtime_options_map_length = 6;

/* The variables the decay unit publishes by name (its model description
 * and the importer's CSV columns come from here). */
#define NOT_AN_OUTPUT QEL_DEPENDS_ON_ALL
#define NO_UNIT nullptr
// References carry the same type offsets as the option map, 0x10000000 for integers and 0x20000000
// for booleans. y is the one row marked as depending on the states alone, since it is 2 x.
const qel_model_variable_t model_variables[] = {
    {DC_K, "k", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED, "decay rate before the time event", "1/s", NOT_AN_OUTPUT},
    {DC_X0, "x0", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED, "start value of x", NO_UNIT, NOT_AN_OUTPUT},
    {DC_T_EVENT, "t_event", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED, "time of the rate change", "s", NOT_AN_OUTPUT},
    {DC_K_AFTER, "k_after", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED, "decay rate after it", "1/s", NOT_AN_OUTPUT},
    {DC_T_TERMINATE, "t_terminate", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED,
     "time at which the model asks to stop", "s", NOT_AN_OUTPUT},
    {DC_U_THRESHOLD, "u_threshold", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED,
     "input level watched by a relation", NO_UNIT, NOT_AN_OUTPUT},
    {0x10000000 + DC_FLIPS, "flips", QEL_CAUSALITY_PARAMETER, QEL_VARIABILITY_FIXED,
     "how many times flip_count may count up at events", NO_UNIT, NOT_AN_OUTPUT},
    {DC_X, "x", QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_CONTINUOUS, "the decaying state", NO_UNIT, NOT_AN_OUTPUT},
    {DC_U, "u", QEL_CAUSALITY_INPUT, QEL_VARIABILITY_CONTINUOUS, "inflow added to the decay", NO_UNIT, NOT_AN_OUTPUT},
    {0x10000000 + DC_M, "m", QEL_CAUSALITY_INPUT, QEL_VARIABILITY_DISCRETE, "integer input the model ignores", NO_UNIT, NOT_AN_OUTPUT},
    {0x20000000 + DC_B, "b", QEL_CAUSALITY_INPUT, QEL_VARIABILITY_DISCRETE, "boolean input the model ignores", NO_UNIT, NOT_AN_OUTPUT},
    {DC_Y, "y", QEL_CAUSALITY_OUTPUT, QEL_VARIABILITY_CONTINUOUS, "2 x", nullptr, QEL_DEPENDS_ON_STATES},
    {DC_U_SEEN, "u_seen", QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_CONTINUOUS, "copy of the input u", NO_UNIT, NOT_AN_OUTPUT},
    {DC_K_NOW, "k_now", QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_DISCRETE, "the rate in force", "1/s", NOT_AN_OUTPUT},
    {0x10000000 + DC_FLIP_COUNT, "flip_count", QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_DISCRETE,
     "events counted, at most flips", NO_UNIT, NOT_AN_OUTPUT},
    {0x20000000 + DC_ABOVE, "above", QEL_CAUSALITY_LOCAL, QEL_VARIABILITY_DISCRETE,
     "u > u_threshold", NO_UNIT, NOT_AN_OUTPUT},
};
// Taken from the array itself, so a new row needs no change here.
const int model_variables_length = (int)(sizeof model_variables / sizeof model_variables[0]);

/* The decay from 0 to 1 s, past its rate change at 0.3 s. */
const qel_default_experiment_t model_default_experiment = {0.0, 1.0, 1e-6, 0.01};

const char* const model_summary =
    "Test model of the runtime: a state x decaying at rate k, which changes to k_after at a time "
    "event, with an inflow input u and the output y = 2 x";
