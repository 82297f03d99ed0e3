/* Saved states of the ODE problem and solver and their serialized layout:
 * the problem's states, time-event information and time, then, when
 * present, the solver part (the integrator's own part followed by the two
 * solver flags). Integers are 32-bit, reals 64-bit, in host byte order,
 * packed without gaps. */
#include "qel_ode_solver_state.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

namespace {

// Copies bytes instead of storing through a cast pointer, as the packed layout gives no alignment
// for out. Returns the position after the value, so that calls can be chained.
qel_byte_t* put_i32(qel_byte_t* out, int v) {
    memcpy(out, &v, 4);
    return out + 4;
}

qel_byte_t* put_f64(qel_byte_t* out, double v) {
    memcpy(out, &v, 8);
    return out + 8;
}

// Mirror of put_i32: fills v and returns the position of the next value.
const qel_byte_t* get_i32(const qel_byte_t* in, int* v) {
    memcpy(v, in, 4);
    return in + 4;
}

const qel_byte_t* get_f64(const qel_byte_t* in, double* v) {
    memcpy(v, in, 8);
    return in + 8;
}

/* The values a restored problem starts from must be numbers: a state
 * that is not finite would poison every later step, a time that is not
 * finite would never be reached or left. */
bool finite_problem(qel_log_t* log, const qel_save_ode_problem_t* saved, size_t n) {
    // Lets one loop check the state array and the two scalars, which are passed by address as
    // arrays of length 1. With 3 states it makes 5 checks.
    struct field {
        const char* name;
        const double* values;
        size_t n;
    };
    const field fields[] = {{"states", saved->states, n},
                            {"time", &saved->time, 1},
                            {"next_time_event", &saved->event_info.next_time_event, 1}};
    for (const field& f : fields) {
        for (size_t i = 0; i < f.n; ++i) {
            // False for NaN as well as for both infinities. The first such value is logged and
            // ends the check.
            if (!isfinite(f.values[i])) {
                qel_log_node(log, logError, "DeserializeState",
                             "The serialized co-simulation problem holds a value that is not "
                             "finite: <field: %s> <index: %d> <value: %g>.",
                             f.name, (int)i, f.values[i]);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

/* ---- Saved solver ------------------------------------------------------------- */

qel_save_ode_solver_t* qel_new_ode_solver_state(qel_ode_solver_t* solver) {
    qel_save_ode_solver_t* saved = (qel_save_ode_solver_t*)calloc(1, sizeof *saved);
    if (saved == NULL) {
        return NULL;
    }
    // Integrators that keep no saved state leave this operation null. The saved integrator pointer
    // then stays null, and the functions below skip the integrator part.
    if (solver->new_integrator_state != NULL) {
        saved->integrator = solver->new_integrator_state(solver->integrator);
        if (saved->integrator == NULL) {
            free(saved);
            return NULL;
        }
        // The release function is kept in the record itself, so the record can be freed later
        // without the solver at hand.
        saved->free_integrator_state = solver->free_integrator_state;
    }
    return saved;
}

void qel_free_ode_solver_state(qel_save_ode_solver_t* saved) {
    if (saved == NULL) {
        return;
    }
    // Null when the integrator had no part to save, in which case only the record is freed.
    if (saved->free_integrator_state != NULL) {
        saved->free_integrator_state(saved->integrator);
    }
    free(saved);
}

// Fills a record made by qel_new_ode_solver_state from the live solver. A null argument gives -1,
// which qel_get_ode_problem_state relies on for a problem that has no solver.
int qel_get_ode_solver_state(qel_ode_solver_t* solver, qel_save_ode_solver_t* saved) {
    if (saved == NULL || solver == NULL) {
        return -1;
    }
    // The integrator part comes first, so the two flags are copied only once it has succeeded.
    if (solver->get_integrator_state != NULL && saved->integrator != NULL &&
        solver->get_integrator_state(solver->integrator, saved->integrator) != 0) {
        return -1;
    }
    saved->initialize_solver = solver->initialize_solver;
    saved->need_event_update = solver->need_event_update;
    return 0;
}

// The reverse of qel_get_ode_solver_state. The flags are restored as well, so an event update or a
// restart that was pending when the state was saved is carried out by the next solve.
int qel_set_ode_solver_state(qel_ode_solver_t* solver, qel_save_ode_solver_t* saved) {
    if (saved == NULL || solver == NULL) {
        return -1;
    }
    // If the integrator refuses its part, the solver's flags keep their current values.
    if (solver->set_integrator_state != NULL && saved->integrator != NULL &&
        solver->set_integrator_state(solver->integrator, saved->integrator) != 0) {
        return -1;
    }
    solver->initialize_solver = saved->initialize_solver;
    solver->need_event_update = saved->need_event_update;
    return 0;
}

// Adds to size instead of setting it. The integrator contributes its own length, then 8 bytes
// follow for the two 32-bit flags. A null record adds nothing and still counts as success.
int qel_get_ode_solver_state_size(qel_ode_solver_t* solver, qel_save_ode_solver_t* saved,
                                  size_t* size) {
    if (saved == NULL) {
        return 0;
    }
    if (solver != NULL && solver->get_integrator_state_size != NULL && saved->integrator != NULL &&
        solver->get_integrator_state_size(solver->integrator, saved->integrator, size) != 0) {
        return -1;
    }
    *size += 8;
    return 0;
}

// Writes the integrator part and then the two flags. The order and widths must stay in step with
// qel_ode_solver_deserialize_state and with the size computed above.
qel_byte_t* qel_ode_solver_serialize_state(qel_ode_solver_t* solver, qel_save_ode_solver_t* saved,
                                           qel_byte_t* out) {
    if (solver->get_serialized_integrator_state != NULL && saved->integrator != NULL) {
        out = solver->get_serialized_integrator_state(solver->integrator, saved->integrator, out);
    }
    out = put_i32(out, saved->initialize_solver);
    return put_i32(out, saved->need_event_update);
}

const qel_byte_t* qel_ode_solver_deserialize_state(qel_ode_solver_t* solver,
                                                   qel_save_ode_solver_t* saved,
                                                   const qel_byte_t* in) {
    // The same condition as when writing, so that the flags are looked for at the right offset.
    if (solver->get_deserialized_integrator_state != NULL && saved->integrator != NULL) {
        in = solver->get_deserialized_integrator_state(solver->integrator, saved->integrator, in);
        // Null marks an integrator part that was rejected, and it is passed on before the flags
        // are read.
        if (in == NULL) {
            return NULL;
        }
    }
    in = get_i32(in, &saved->initialize_solver);
    return get_i32(in, &saved->need_event_update);
}

/* ---- Saved problem ------------------------------------------------------------ */

qel_save_ode_problem_t* qel_new_ode_problem_state(qel_ode_problem_t* problem) {
    qel_save_ode_problem_t* saved = (qel_save_ode_problem_t*)calloc(1, sizeof *saved);
    if (saved == NULL) {
        return NULL;
    }
    const size_t n = problem->sizes.states;
    // One element is allocated even without states, so that null can only mean a failed
    // allocation.
    saved->states = (double*)calloc(n > 0 ? n : 1, sizeof(double));
    if (saved->states == NULL) {
        free(saved);
        return NULL;
    }
    if (problem->ode_solver != NULL) {
        /* Without its integrator part the record could not restore the
         * unit: the whole record fails. */
        saved->saved_ode_solver = qel_new_ode_solver_state(problem->ode_solver);
        if (saved->saved_ode_solver == NULL) {
            qel_log_node(problem->log, logError, "Error",
                         "Failed to allocate the saved state of the integrator.");
            // The full release is needed here because the state array already exists; the missing
            // solver part is null, which the release accepts.
            qel_free_ode_problem_state(saved);
            return NULL;
        }
        saved->has_saved_ode_solver = 1;
    }
    return saved;
}

// Frees the record with its state array and solver part. Null is accepted, both for the record and
// for the solver part.
void qel_free_ode_problem_state(qel_save_ode_problem_t* saved) {
    if (saved == NULL) {
        return;
    }
    free(saved->states);
    qel_free_ode_solver_state(saved->saved_ode_solver);
    free(saved);
}

int qel_get_ode_problem_state(qel_ode_problem_t* problem, qel_save_ode_problem_t* saved) {
    if (saved == NULL) {
        return -1;
    }
    if (problem->sizes.states > 0) {
        memcpy(saved->states, problem->states, problem->sizes.states * sizeof(double));
    }
    saved->event_info = problem->event_info;
    saved->time = problem->time;
    // The flag is recomputed at each save. If there is no solver, or its state could not be taken,
    // it becomes 0 and the save still succeeds with the problem part alone; restoring such a
    // record restarts the integrator.
    saved->has_saved_ode_solver =
        qel_get_ode_solver_state(problem->ode_solver, saved->saved_ode_solver) == 0;
    return 0;
}

int qel_set_ode_problem_state(qel_ode_problem_t* problem, qel_save_ode_problem_t* saved) {
    if (saved == NULL) {
        return -1;
    }
    // Checked before anything is copied, so a record that does not fit leaves the problem as it
    // was.
    if (saved->has_saved_ode_solver &&
        (problem->ode_solver == NULL || saved->saved_ode_solver == NULL)) {
        qel_log_node(problem->log, logError, "Error",
                     "The saved state holds an integrator state, but the unit has no integrator.");
        return -1;
    }
    if (problem->sizes.states > 0) {
        memcpy(problem->states, saved->states, problem->sizes.states * sizeof(double));
    }
    problem->event_info = saved->event_info;
    problem->time = saved->time;
    if (saved->has_saved_ode_solver) {
        // The integrator is restored after the problem's own states and time are in place.
        if (qel_set_ode_solver_state(problem->ode_solver, saved->saved_ode_solver) != 0) {
            qel_log_node(problem->log, logError, "Error", "Failed to restore the integrator state.");
            return -1;
        }
    } else if (problem->ode_solver != NULL) {
        /* The integrator's history belongs to other states: it restarts. */
        problem->ode_solver->initialize_solver = 1;
    }
    return 0;
}

// Adds to size, so the caller sets its starting value. The fixed 28 bytes are two 32-bit event
// flags, two reals for the next event and the time, and the 32-bit solver flag: 4 + 4 + 8 + 8 + 4.
// With 2 states the problem part takes 16 + 28 = 44 bytes, and a solver part without integrator
// data brings it to 52.
int qel_get_ode_problem_state_size(qel_ode_problem_t* problem, qel_save_ode_problem_t* saved,
                                   size_t* size) {
    if (saved == NULL) {
        return -1;
    }
    *size += 8 * problem->sizes.states + 28;
    /* Only a present solver part is written. */
    if (!saved->has_saved_ode_solver) {
        return 0;
    }
    return qel_get_ode_solver_state_size(problem->ode_solver, saved->saved_ode_solver, size);
}

// Writes the record, not the live problem, which supplies only the state count and the solver's
// operations. Returns the position after the last byte. A field added here must also be added to
// the reader and to the size.
qel_byte_t* qel_ode_problem_serialize_state(qel_ode_problem_t* problem,
                                            qel_save_ode_problem_t* saved, qel_byte_t* out) {
    const size_t n = problem->sizes.states;
    for (size_t i = 0; i < n; ++i) {
        out = put_f64(out, saved->states[i]);
    }
    out = put_i32(out, saved->event_info.nominals_updated);
    out = put_i32(out, saved->event_info.exists_time_event);
    out = put_f64(out, saved->event_info.next_time_event);
    out = put_f64(out, saved->time);
    // Written even when it is 0, since the reader decides from it whether a solver part follows.
    out = put_i32(out, saved->has_saved_ode_solver);
    if (saved->has_saved_ode_solver && problem->ode_solver != NULL &&
        saved->saved_ode_solver != NULL) {
        out = qel_ode_solver_serialize_state(problem->ode_solver, saved->saved_ode_solver, out);
    }
    return out;
}

// Reads into a record made by qel_new_ode_problem_state and leaves the live problem's states and
// time alone; qel_set_ode_problem_state applies them later. The state count is not stored in the
// data, so it has to match that of the problem that wrote it. Null means the data was rejected,
// and the record may by then be partly overwritten.
const qel_byte_t* qel_ode_problem_de_serialize_state(qel_ode_problem_t* problem,
                                                     const qel_byte_t* in,
                                                     qel_save_ode_problem_t* saved) {
    const size_t n = problem->sizes.states;
    for (size_t i = 0; i < n; ++i) {
        in = get_f64(in, &saved->states[i]);
    }
    in = get_i32(in, &saved->event_info.nominals_updated);
    in = get_i32(in, &saved->event_info.exists_time_event);
    in = get_f64(in, &saved->event_info.next_time_event);
    in = get_f64(in, &saved->time);
    in = get_i32(in, &saved->has_saved_ode_solver);
    // The problem part is checked before the solver part is read, because the saved time is used
    // again in the integrator's check below.
    if (!finite_problem(problem->log, saved, n)) {
        return NULL;
    }
    // Nothing follows the flag in this case, so the position just after it is the end of the data.
    if (!saved->has_saved_ode_solver) {
        return in;
    }
    /* The length of the solver part depends on the live integrator. */
    if (problem->ode_solver == NULL || saved->saved_ode_solver == NULL) {
        qel_log_node(problem->log, logError, "Error",
                     "The serialized state holds an integrator state, but the unit has no "
                     "integrator.");
        return NULL;
    }
    qel_ode_solver_t* solver = problem->ode_solver;
    in = qel_ode_solver_deserialize_state(solver, saved->saved_ode_solver, in);
    if (in == NULL) {
        qel_log_node(problem->log, logError, "Error",
                     "The serialized integrator state is malformed.");
        return NULL;
    }
    void* integrator = saved->saved_ode_solver->integrator;
    // Runs last, as it needs both the complete integrator part and the saved time to compare it
    // with. It is skipped for integrators that have no saved state. The check logs its own reason,
    // so no message is added here.
    if (solver->check_integrator_state != NULL && integrator != NULL &&
        solver->check_integrator_state(solver->integrator, integrator, saved->time, problem->log) != 0) {
        return NULL;
    }
    return in;
}
