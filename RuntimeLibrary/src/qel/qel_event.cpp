/* Initialization and event handling of the instance. Not available in this
 * build: every entry point reports that it cannot run. */
#include "qel_event.h"

namespace {
int unavailable(qel_t* qel, const char* what) {
    qel_log_node(qel->log, logError, "EventHandlingUnavailable",
                 "<operation:%s> is not available in this build of the runtime", what);
    return -1;
}
}  // namespace

int qel_initialize(qel_t* qel) { return unavailable(qel, "Initialization"); }
int qel_enter_event_mode(qel_t* qel) { return unavailable(qel, "EnterEventMode"); }
int qel_event_iteration(qel_t* qel, qel_boolean, struct qel_event_info_t*) {
    return unavailable(qel, "EventIteration");
}
int qel_exit_event_mode(qel_t* qel, struct qel_event_info_t*) {
    return unavailable(qel, "ExitEventMode");
}
int qel_next_time_event(qel_t* qel) { return unavailable(qel, "NextTimeEvent"); }
int qel_completed_integrator_step(qel_t* qel, double*) {
    return unavailable(qel, "CompletedIntegratorStep");
}
int qel_block_completed_integrator_step(qel_t* qel) {
    return unavailable(qel, "BlockCompletedIntegratorStep");
}
int qel_min_time_event(qel_time_event_t* event, int def, int phase, double time) {
    (void)event; (void)def; (void)phase; (void)time;
    return -1;
}
