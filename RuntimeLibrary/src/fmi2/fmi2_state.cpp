/* Unit state snapshots at the FMI boundary: save, restore, free, size,
 * serialize and deserialize. A snapshot holds the runtime instance's state
 * (with the blocks' solver states) and, for a co-simulation unit, the ODE
 * problem with its integrator's state.
 *
 * Serialized unit state: the component's mode (int32), the instance part,
 * then for a co-simulation unit the saved ODE problem. Serialized bytes
 * come from the importer: they are read only within the size given, every
 * count is checked against this unit, and a state that does not fit is
 * refused without changing the unit. */
#include <stdlib.h>
#include <string.h>

#include "fmi2_cs.h"
#include "fmi2_me.h"
#include "qel_ode_problem.h"
#include "qel_ode_solver_state.h"
#include "qel_options.h"
#include "qel_state.h"
#include "qel_state_encoding.h"

namespace {

/* The record behind an fmi2FMUstate handle. */
typedef struct fmi2_save_me_t {
    qel_save_t* qel_state;
    fmi2_mode_t fmu_mode;
} fmi2_save_me_t;

const size_t kModeBytes = sizeof(int32_t);

fmi2_me_t* me_of(fmi2Component c) { return (fmi2_me_t*)c; }

bool usable(fmi2_me_t* me) { return fmi2_me_usable(me); }

fmi2Status refuse(fmi2_me_t* me, const char* type, const char* message) {
    qel_log_node(me->qel.log, logError, type, message);
    return fmi2Error;
}

qel_ode_problem_t* problem_of(fmi2_me_t* me) {
    return me->fmu_type == fmi2CoSimulation ? ((fmi2_cs_t*)me)->ode_problem : NULL;
}

bool known_mode(int mode) { return mode >= initializationMode && mode <= terminated; }

fmi2_save_me_t* new_handle(void) {
    fmi2_save_me_t* handle = (fmi2_save_me_t*)calloc(1, sizeof *handle);
    if (handle == NULL) {
        return NULL;
    }
    handle->qel_state = (qel_save_t*)calloc(1, sizeof(qel_save_t));
    if (handle->qel_state == NULL) {
        free(handle);
        return NULL;
    }
    return handle;
}

void free_handle(qel_t* qel, fmi2_save_me_t* handle) {
    if (handle == NULL) {
        return;
    }
    if (handle->qel_state != NULL) {
        qel_free_ode_problem_state(handle->qel_state->ode_problem);
        handle->qel_state->ode_problem = NULL;
        qel_free_state(qel, handle->qel_state);
    }
    free(handle);
}

/* The serialized size of a snapshot; 0, or -1 after logging. */
int state_size(fmi2_me_t* me, fmi2_save_me_t* handle, size_t* size) {
    size_t bytes = 0;
    if (qel_get_state_size(&me->qel, handle->qel_state, &bytes) != 0) {
        return -1;
    }
    qel_ode_problem_t* problem = problem_of(me);
    if (problem != NULL &&
        qel_get_ode_problem_state_size(problem, handle->qel_state->ode_problem, &bytes) != 0) {
        qel_log_node(me->qel.log, logError, "SerializeState",
                     "The state holds no saved co-simulation problem.");
        return -1;
    }
    *size = bytes + kModeBytes;
    return 0;
}

int32_t read_i32_at(const uint8_t* at) {
    int32_t v;
    memcpy(&v, at, sizeof v);
    return v;
}

/* The length that the serialized ODE problem at `in` must have for this
 * unit, from the counts it carries: the problem's states and flags, and,
 * when it holds a solver part, the live integrator's part adjusted to the
 * history order the stream states (one state vector per order, as the
 * integrator writes them). 0, or -1 after logging. */
int expected_problem_bytes(fmi2_me_t* me, qel_ode_problem_t* problem, const uint8_t* in,
                           size_t remaining, size_t* expected) {
    const size_t n = problem->sizes.states;
    const size_t head = 8 * n + 28;
    if (remaining < head) {
        qel_log_node(me->qel.log, logError, "DeserializeState",
                     "The serialized state ends inside <part: %s>.", "co-simulation problem");
        return -1;
    }
    if (read_i32_at(in + head - 4) == 0) {
        *expected = head;
        return 0;
    }
    qel_ode_solver_t* solver = problem->ode_solver;
    if (solver == NULL) {
        qel_log_node(me->qel.log, logError, "DeserializeState",
                     "The serialized state holds an integrator state, but the unit has no "
                     "integrator.");
        return -1;
    }
    qel_save_ode_solver_t* live = qel_new_ode_solver_state(solver);
    size_t live_bytes = 0;
    if (live == NULL || qel_get_ode_solver_state(solver, live) != 0 ||
        qel_get_ode_solver_state_size(solver, live, &live_bytes) != 0) {
        qel_free_ode_solver_state(live);
        qel_log_node(me->qel.log, logError, "DeserializeState",
                     "The integrator's state could not be taken for comparison.");
        return -1;
    }
    long long bytes = (long long)(head + live_bytes);
    if (solver->get_serialized_integrator_state != NULL && live->integrator != NULL) {
        uint8_t* sample = (uint8_t*)malloc(live_bytes > 0 ? live_bytes : 1);
        if (sample == NULL || remaining < head + sizeof(int32_t)) {
            free(sample);
            qel_free_ode_solver_state(live);
            qel_log_node(me->qel.log, logError, "DeserializeState",
                         "The serialized state ends inside <part: %s>.", "integrator");
            return -1;
        }
        qel_ode_solver_serialize_state(solver, live, (qel_byte_t*)sample);
        const long long order_live = read_i32_at(sample);
        const long long order_stream = read_i32_at(in + head);
        const long long width = 8LL * (long long)(n > 0 ? n : 1);
        bytes += width * (order_stream - order_live);
        free(sample);
    }
    qel_free_ode_solver_state(live);
    if (bytes < (long long)head || (unsigned long long)bytes != (unsigned long long)remaining) {
        qel_log_node(me->qel.log, logError, "DeserializeState",
                     "The serialized co-simulation problem has <bytes: %d> bytes where this unit "
                     "expects <expected: %d>.",
                     (int)(remaining > 0x7fffffff ? 0x7fffffff : remaining),
                     (int)(bytes > 0x7fffffff || bytes < 0 ? -1 : bytes));
        return -1;
    }
    *expected = (size_t)bytes;
    return 0;
}

/* The integrator of a co-simulation unit, of the kind and with the settings
 * that the option parameters in a snapshot's variable vector name. */
fmi2Status create_named_solver(fmi2_me_t* me, const qel_save_t* saved) {
    qel_t* qel = &me->qel;
    qel_options_t named = qel->options;
    qel_log_options_t named_log = *qel->options.log_options;
    named.log_options = &named_log;
    qel_read_runtime_options(qel, *saved->z, &named);
    return fmi2_enter_init_mode_cs_with(problem_of(me), ((fmi2_cs_t*)me)->cs_data, qel, &named);
}

}  // namespace

fmi2Status fmi2_get_fmu_state(fmi2Component c, fmi2FMUstate* FMUstate) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_me_t* me = me_of(c);
    if (!usable(me)) {
        return fmi2Error;
    }
    if (FMUstate == NULL) {
        return refuse(me, "GetState", "Argument FMUstate must not be null.");
    }
    fmi2_save_me_t* handle = (fmi2_save_me_t*)*FMUstate;
    const bool fresh = handle == NULL;
    if (fresh && (handle = new_handle()) == NULL) {
        return refuse(me, "GetState", "Out of memory for the model state.");
    }
    if (qel_get_state(&me->qel, handle->qel_state) != 0) {
        if (fresh) free_handle(&me->qel, handle);
        return fmi2Error;
    }
    qel_ode_problem_t* problem = problem_of(me);
    if (problem != NULL) {
        /* A new saved problem each time: the integrator may have been
         * created or replaced since this handle was last filled. */
        qel_free_ode_problem_state(handle->qel_state->ode_problem);
        handle->qel_state->ode_problem = qel_new_ode_problem_state(problem);
        if (handle->qel_state->ode_problem == NULL ||
            qel_get_ode_problem_state(problem, handle->qel_state->ode_problem) != 0) {
            if (fresh) free_handle(&me->qel, handle);
            return refuse(me, "GetState", "The co-simulation problem's state could not be saved.");
        }
    }
    handle->fmu_mode = me->fmu_mode;
    *FMUstate = handle;
    return fmi2OK;
}

fmi2Status fmi2_set_fmu_state(fmi2Component c, fmi2FMUstate FMUstate) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_me_t* me = me_of(c);
    if (!usable(me)) {
        return fmi2Error;
    }
    fmi2_save_me_t* handle = (fmi2_save_me_t*)FMUstate;
    if (handle == NULL || handle->qel_state == NULL) {
        return refuse(me, "SetState", "State is corrupt, cannot be set!");
    }
    qel_ode_problem_t* problem = problem_of(me);
    if (problem != NULL && handle->qel_state->ode_problem == NULL) {
        return refuse(me, "SetState", "The state holds no saved co-simulation problem.");
    }
    if (qel_set_state(&me->qel, handle->qel_state) != 0) {
        return fmi2Error;
    }
    if (problem != NULL) {
        fmi2_cs_t* cs = (fmi2_cs_t*)me;
        if (me->fmu_mode == instantiatedMode && handle->qel_state->is_initialized &&
            problem->ode_solver == NULL &&
            fmi2_enter_init_mode_cs(problem, cs->cs_data, &me->qel) != fmi2OK) {
            return fmi2Error;
        }
        if (qel_set_ode_problem_state(problem, handle->qel_state->ode_problem) != 0) {
            return fmi2Error;
        }
    }
    me->fmu_mode = handle->fmu_mode;
    return fmi2OK;
}

fmi2Status fmi2_free_fmu_state(fmi2Component c, fmi2FMUstate* FMUstate) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    if (FMUstate == NULL || *FMUstate == NULL) {
        return fmi2OK;
    }
    free_handle(&me_of(c)->qel, (fmi2_save_me_t*)*FMUstate);
    /* The importer's handle must not keep pointing at freed memory. */
    *FMUstate = NULL;
    return fmi2OK;
}

fmi2Status fmi2_serialized_fmu_state_size(fmi2Component c, fmi2FMUstate FMUstate, size_t* size) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_me_t* me = me_of(c);
    if (!usable(me)) {
        return fmi2Error;
    }
    fmi2_save_me_t* handle = (fmi2_save_me_t*)FMUstate;
    if (handle == NULL || handle->qel_state == NULL || size == NULL) {
        return refuse(me, "SerializeState", "Arguments FMUstate and size must not be null.");
    }
    return state_size(me, handle, size) == 0 ? fmi2OK : fmi2Error;
}

fmi2Status fmi2_serialize_fmu_state(fmi2Component c, fmi2FMUstate FMUstate,
                                    fmi2Byte serializedState[], size_t size) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_me_t* me = me_of(c);
    if (!usable(me)) {
        return fmi2Error;
    }
    fmi2_save_me_t* handle = (fmi2_save_me_t*)FMUstate;
    if (handle == NULL || handle->qel_state == NULL || serializedState == NULL) {
        return refuse(me, "SerializeState",
                      "Arguments FMUstate and serializedState must not be null.");
    }
    size_t needed = 0;
    if (state_size(me, handle, &needed) != 0) {
        return fmi2Error;
    }
    if (size < needed) {
        qel_log_node(me->qel.log, logError, "SerializeState",
                     "The buffer of <size: %u> bytes cannot hold the state of <needed: %u> bytes.",
                     (unsigned)size, (unsigned)needed);
        return fmi2Error;
    }
    uint8_t* out = (uint8_t*)serializedState;
    const int32_t mode = handle->fmu_mode;
    out = qel_serialize_array(out, &mode, 1, sizeof mode);
    out = qel_serialize_state(&me->qel, handle->qel_state, out);
    qel_ode_problem_t* problem = problem_of(me);
    if (problem != NULL) {
        out = (uint8_t*)qel_ode_problem_serialize_state(problem, handle->qel_state->ode_problem,
                                                         (qel_byte_t*)out);
    }
    return fmi2OK;
}

fmi2Status fmi2_de_serialize_fmu_state(fmi2Component c, const fmi2Byte serializedState[],
                                       size_t size, fmi2FMUstate* FMUstate) {
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_me_t* me = me_of(c);
    if (!usable(me)) {
        return fmi2Error;
    }
    if (serializedState == NULL || FMUstate == NULL) {
        return refuse(me, "DeserializeState",
                      "Arguments serializedState and FMUstate must not be null.");
    }
    qel_state_reader_t in = {(const uint8_t*)serializedState,
                             (const uint8_t*)serializedState + size};
    int32_t mode = 0;
    if (qel_state_read(&in, &mode, 1, sizeof mode) != 0 || !known_mode(mode)) {
        return refuse(me, "DeserializeState", "The serialized state does not begin with a mode.");
    }
    fmi2_save_me_t* handle = new_handle();
    if (handle == NULL) {
        return refuse(me, "DeserializeState", "Out of memory for the model state.");
    }
    handle->fmu_mode = (fmi2_mode_t)mode;
    qel_t* qel = &me->qel;
    if (qel_deserialize_state(qel, &in, handle->qel_state) != 0) {
        free_handle(qel, handle);
        return fmi2Error;
    }
    qel_ode_problem_t* problem = problem_of(me);
    if (problem != NULL) {
        /* The integrator decides the layout of its part: a unit that has
         * none yet creates it as restoring would, the kind the state's own
         * option parameters name (the unit may not have read its own yet,
         * and they may differ from the state's). */
        const bool create_solver = me->fmu_mode == instantiatedMode &&
                                   handle->qel_state->is_initialized && problem->ode_solver == NULL;
        if (create_solver && create_named_solver(me, handle->qel_state) != fmi2OK) {
            free_handle(qel, handle);
            return fmi2Error;
        }
        size_t expected = 0;
        const qel_byte_t* start = (const qel_byte_t*)in.position;
        qel_save_ode_problem_t* saved = NULL;
        const qel_byte_t* end = NULL;
        if (expected_problem_bytes(me, problem, in.position, qel_state_remaining(&in), &expected) ==
                0 &&
            (saved = qel_new_ode_problem_state(problem)) != NULL) {
            end = qel_ode_problem_de_serialize_state(problem, start, saved);
        }
        handle->qel_state->ode_problem = saved;
        if (end == NULL || (size_t)(end - start) != expected) {
            if (end != NULL) {
                qel_log_node(qel->log, logError, "DeserializeState",
                             "The serialized co-simulation problem is malformed.");
            }
            if (create_solver) {
                /* Leave the unit as it was: without an integrator. */
                qel_free_ode_solver(problem->ode_solver);
                problem->ode_solver = NULL;
            }
            free_handle(qel, handle);
            return fmi2Error;
        }
        in.position = (const uint8_t*)end;
    }
    if (qel_state_remaining(&in) != 0) {
        qel_log_node(qel->log, logError, "DeserializeState",
                     "The serialized state has <extra: %u> bytes after its end.",
                     (unsigned)qel_state_remaining(&in));
        free_handle(qel, handle);
        return fmi2Error;
    }
    *FMUstate = handle;
    return fmi2OK;
}
