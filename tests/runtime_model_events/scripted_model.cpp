/*
 * Builds a small model whose equations are forwarded to the function pointers in `script`, and
 * wraps it in an instance that keeps its log in memory. qel_new registers fixed wrappers with the
 * runtime, and these look up `script` at each call, so a test can exchange equations while an
 * instance lives. The constructor fills in the callbacks before it calls qel_me_init, and the log
 * comes back through the model_data pointer. All instances share the one `script`, and destroying
 * an instance clears it.
 */
#include "scripted_model.h"

#include <stdlib.h>

#include "fmi2_me.h"
#include "qel_delay.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_model_variables.h"

Script script;

namespace {

const int relations[1] = {QEL_REL_GEQ};
const double nominals[1] = {1.0};
const char kGuid[] = "5c41b7ed000000000000000000000000";

// A null pointer counts as success and leaves the values as they are.
int derivatives(qel_t* qel) { return script.derivatives != NULL ? script.derivatives(qel) : 0; }

int initialize(qel_t* qel) { return script.initialize != NULL ? script.initialize(qel) : 0; }

int next_time_event(qel_t* qel, qel_time_event_t* event) {
    return script.next_time_event != NULL ? script.next_time_event(qel, event) : 0;
}

// The only indicator is x itself, so it changes sign where x does.
int event_indicators(qel_t* qel, double** res) {
    (*res)[0] = sm(qel, SM_X);
    return 0;
}

int eval_independent(qel_t* qel) {
    sm(qel, SM_LOG_LEVEL) = 5;
    return 0;
}

int nothing(qel_t*) { return 0; }

}  // namespace

// The reference points into the vector, so a write changes the model directly. It does not set
// recomputeVariables; set_time does that for the time.
double& sm(qel_t* qel, int index) { return (*qel->z)[index]; }

double sm_pre(qel_t* qel, int index) {
    // Previous values lie in blocks parallel to the current ones, and the shift depends on the
    // block. SM_X (3) lies before the time (6) and takes the first shift; SM_D (8) lies after it
    // and takes the second.
    const int offset = index < qel->offs_t ? qel->offs_pre_real_dx - qel->offs_real_dx
                                           : qel->offs_pre_real_d - qel->offs_real_d;
    return (*qel->z)[index + offset];
}

int qel_new(qel_t** qel, qel_callbacks_t* callbacks) {
    // The model has no strings, so all offsets and counts are zero.
    qel_z_strings_t* s = &(*qel)->z_t.strings;
    s->offs.ci = s->offs.cd = s->offs.pi = s->offs.ps = s->offs.pf = s->offs.pe = s->offs.pd =
        s->offs.w = s->offs.wp = 0;
    s->nums.ci = s->nums.cd = s->nums.pi = s->nums.ps = s->nums.pf = s->nums.pe = s->nums.pd =
        s->nums.w = s->nums.wp = 0;
    s->n = 0;
    // The counts passed here determine the layout of the vector, so the SM_ indices in the header
    // have to change along with them.
    int result = qel_init(qel, kGuid, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                          0, 1, 1, 1, 1, 1, 1, 0, 1, 0, 2, 0, 0, 0, 0, 0, NULL, 1, relations, 0,
                          nominals, 1, 0, -1, callbacks);
    if (result != 0) {
        return result;
    }
    qel_model_init(*qel, nothing, derivatives, event_indicators, initialize, eval_independent,
                   nothing, next_time_event, nothing);
    qel_init_delay_if(*qel, 0, 0, nothing, nothing);
    return 0;
}

int model_destruct_external_objects(qel_t*) { return 0; }
const char* qel_get_model_identifier(void) { return "Scripted"; }
const char* qel_get_library_location(const char*) { return NULL; }
void model_propagate_fmi_parameters(qel_t*, double, double, double, double) {}
// The names and the references are parallel arrays; the length has to match both.
const char* const fmi_runtime_options_map_names[] = {"_log_level"};
const int fmi_runtime_options_map_vrefs[] = {0x10000000 + SM_LOG_LEVEL};
const int fmi_runtime_options_map_length = 1;
const qel_model_variable_t model_variables[] = {
    {SM_U, "u", QEL_CAUSALITY_INPUT, QEL_VARIABILITY_CONTINUOUS, nullptr, nullptr, QEL_DEPENDS_ON_ALL},
};
const int model_variables_length = 1;

/* ---- The instance ------------------------------------------------------------ */

ScriptedInstance::ScriptedInstance(int log_level) {
    // Zeroed memory, so fields not set below start as 0 or null.
    qel_ = static_cast<qel_t*>(calloc(1, sizeof(qel_t)));
    qel_callbacks_t* cb = &qel_->qel_callbacks;
    cb->log_options.logging_on_flag = 1;
    cb->log_options.log_level = log_level;
    // The window is wide enough that the time of a test does not close the log.
    cb->log_options.log_start_time = -1e20;
    cb->log_options.log_stop_time = 1e20;
    cb->emit_log = &ScriptedInstance::emit;
    cb->is_log_category_emitted = &ScriptedInstance::emitted;
    cb->allocate_memory = calloc;
    cb->free_memory = free;
    cb->model_name = "Scripted";
    cb->instance_name = "scripted";
    // Lets the static emit find its instance. It has to be set before qel_me_init, which may
    // already log.
    cb->model_data = this;
    if (qel_me_init(cb, qel_, kGuid, "/tmp") != 0) {
        abort();
    }
    /* The option _log_level (5) is the user's level; tests choose their own. */
    cb->log_options.log_level = log_level;
    cb->log_options.user_log_level = log_level;
    cb->log_options.default_log_level = log_level;
}

ScriptedInstance::~ScriptedInstance() {
    // The runtime's cleanup still uses the structure, so it comes before the free.
    qel_me_delete(qel_);
    free(qel_);
    script = Script{};
}

void ScriptedInstance::emit(qel_callbacks_t* callbacks, qel_log_category_t, qel_log_category_t,
                            const char* message) {
    static_cast<ScriptedInstance*>(callbacks->model_data)->lines_.push_back(message);
}

int ScriptedInstance::emitted(qel_callbacks_t* callbacks, qel_log_category_t category) {
    // Errors pass at any level, warnings from 3 and information from 4. An instance made with
    // level 3 therefore records warnings but no information.
    const int level = callbacks->log_options.log_level;
    return category == logError || (category == logWarning && level > 2) ||
           (category == logInfo && level > 3);
}

std::string ScriptedInstance::log() const {
    std::string all;
    for (const std::string& line : lines_) {
        all += line + "\n";
    }
    return all;
}

int ScriptedInstance::count(const std::string& needle) const {
    const std::string all = log();
    int n = 0;
    // Advances by one character, so overlapping matches count: "aa" occurs twice in "aaa".
    for (size_t pos = all.find(needle); pos != std::string::npos; pos = all.find(needle, pos + 1)) {
        ++n;
    }
    return n;
}

void ScriptedInstance::set_time(double t) {
    sm(qel_, SM_TIME) = t;
    // The direct write bypasses the runtime's own setter, so the equations have to be marked for
    // evaluation by hand.
    qel_->recomputeVariables = 1;
}
