/* Unit state snapshots. Not available in this build: every operation
 * reports an error instead of pretending to save or restore. */
#include "fmi2_me.h"

namespace {
fmi2Status unavailable(fmi2Component c) {
    if (c == nullptr) {
        return fmi2Fatal;
    }
    fmi2_me_t* me = (fmi2_me_t*)c;
    if (me->qel.log != nullptr) {
        qel_log_node(me->qel.log, logError, "FMUStateUnavailable",
                     "Saving and restoring the unit state is not available in this build");
    }
    return fmi2Error;
}
}  // namespace

fmi2Status fmi2_get_fmu_state(fmi2Component c, fmi2FMUstate*) { return unavailable(c); }
fmi2Status fmi2_set_fmu_state(fmi2Component c, fmi2FMUstate) { return unavailable(c); }
fmi2Status fmi2_free_fmu_state(fmi2Component c, fmi2FMUstate*) { return unavailable(c); }
fmi2Status fmi2_serialized_fmu_state_size(fmi2Component c, fmi2FMUstate, size_t*) {
    return unavailable(c);
}
fmi2Status fmi2_serialize_fmu_state(fmi2Component c, fmi2FMUstate, fmi2Byte[], size_t) {
    return unavailable(c);
}
fmi2Status fmi2_de_serialize_fmu_state(fmi2Component c, const fmi2Byte[], size_t, fmi2FMUstate*) {
    return unavailable(c);
}
