/* Snapshots of the runtime instance and their serialization. A snapshot
 * belongs to one model: restoring or reading one whose sizes differ from
 * the instance's is refused before anything is changed. */
#include "qel_state.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "qel_block_residual_state.h"
#include "qel_event.h"
#include "qel_model_evaluation.h"
#include "qel_options.h"

namespace {

/* Nine string offsets, nine string counts and the number of strings. */
const size_t kStringTableBytes = 19 * sizeof(uint64_t);
/* From event_phase to the termination flag. */
const size_t kScalarBytes = 88;
/* n_z and n_v ahead of the arrays. */
const size_t kSizesBytes = 2 * sizeof(int32_t);

const char kExternalObjects[] = "Using function with external objects may lead to unexpected result.";

// Only warns: the calling operation goes on whether or not the instance holds external objects.
// The type argument is the log node name, so the message shows which operation raised it.
void warn_external_objects(qel_t* qel, const char* type) {
    if (qel->n_ext_objs > 0) {
        qel_log_node(qel->log, logWarning, type, kExternalObjects);
    }
}

void out_of_memory(qel_t* qel, const char* type) {
    qel_log_node(qel->log, logError, type, "Out of memory for the model state.");
}

/* The nine offsets or counts of a string table, in layout order. */
void table_fields(const qel_z_offsets_t* o, uint64_t out[9]) {
    // Widening to uint64_t gives comparison and serialization the same 8-byte values whatever the
    // platform's size_t, with no struct padding in between. The order of this list is also the
    // order in the serialized form, so exchanging two entries changes the format.
    const size_t fields[9] = {o->ci, o->cd, o->pi, o->pd, o->ps, o->pf, o->pe, o->w, o->wp};
    for (int i = 0; i < 9; ++i) out[i] = fields[i];
}

// Compares the layout of two string tables, not their texts: the nine offsets, the nine counts and
// the total must agree. This is what lets texts be exchanged slot by slot between a snapshot and
// the instance.
bool same_table(const qel_z_strings_t* a, const qel_z_strings_t* b) {
    uint64_t x[9], y[9];
    table_fields(&a->offs, x);
    table_fields(&b->offs, y);
    if (memcmp(x, y, sizeof x) != 0) return false;
    table_fields(&a->nums, x);
    table_fields(&b->nums, y);
    return memcmp(x, y, sizeof x) == 0 && a->n == b->n;
}

// A NULL text is copied as an empty string, so a NULL result means just one thing, that memory ran
// out. The caller owns the copy and releases it with free.
char* copy_text(const char* text) {
    const char* source = text != NULL ? text : "";
    const size_t n = strlen(source) + 1;
    char* copy = (char*)malloc(n);
    if (copy != NULL) memcpy(copy, source, n);
    return copy;
}

/* A value array with its holder, as the instance keeps them. */
double** new_holder(int n) {
    // At least one element is allocated, so a model with n = 0 still gets a real array and NULL is
    // left to mean failure. The calloc makes a new array start as zeros.
    double** holder = (double**)malloc(sizeof(double*));
    if (holder == NULL) return NULL;
    *holder = (double*)calloc(n > 0 ? (size_t)n : 1, sizeof(double));
    if (*holder == NULL) {
        free(holder);
        return NULL;
    }
    return holder;
}

// Accepts NULL and also a holder whose array is NULL, so records that were only partly built can
// be released through it.
void free_holder(double** holder) {
    if (holder != NULL) {
        free(*holder);
        free(holder);
    }
}

// Frees the texts and the slot array but not z_t itself, and leaves n as it was. Setting values to
// NULL is what tells prepare_record to allocate new slots.
void free_strings(qel_z_t* z_t) {
    if (z_t == NULL) return;
    if (z_t->strings.values != NULL) {
        for (size_t i = 0; i < z_t->strings.n; ++i) free(z_t->strings.values[i]);
    }
    free(z_t->strings.values);
    z_t->strings.values = NULL;
}

/* The snapshot's arrays and string slots for the instance's sizes; a
 * record of other sizes gets new ones. */
int prepare_record(qel_t* qel, qel_save_t* save) {
    // Arrays are kept when the sizes match, so a record can be overwritten repeatedly without new
    // allocations. All three are replaced before any is tested, which leaves no freed pointer in
    // the record if one allocation fails. The new sizes are not stored here: the callers set n_z
    // and n_v once this function has succeeded.
    if (save->z == NULL || save->n_z != qel->n_z || save->n_v != qel->n_v) {
        free_holder(save->z);
        free_holder(save->z_last);
        free_holder(save->dz);
        save->z = new_holder(qel->n_z);
        save->z_last = new_holder(qel->n_z);
        save->dz = new_holder(qel->n_v);
        if (save->z == NULL || save->z_last == NULL || save->dz == NULL) return -1;
    }
    if (save->z_t == NULL) {
        save->z_t = (qel_z_t*)calloc(1, sizeof(qel_z_t));
        if (save->z_t == NULL) return -1;
    }
    const size_t n = qel->z_t.strings.n;
    // The count drops to 0 before the allocation and is set again after it, so a failure leaves an
    // empty table that can still be freed. New slots are NULL, which makes freeing them before
    // their first text harmless.
    if (save->z_t->strings.values == NULL || save->z_t->strings.n != n) {
        free_strings(save->z_t);
        save->z_t->strings.n = 0;
        save->z_t->strings.values = (qel_string_t*)calloc(n > 0 ? n : 1, sizeof(qel_string_t));
        if (save->z_t->strings.values == NULL) return -1;
        save->z_t->strings.n = n;
    }
    return 0;
}

/* Whether a snapshot of the given sizes belongs to this instance's model. */
bool fits(qel_t* qel, const qel_save_t* save, const char* type) {
    // The pointers come first because the comparison below reads through z_t. A zeroed record that
    // was never filled is refused here.
    if (save->z == NULL || save->z_last == NULL || save->dz == NULL || save->z_t == NULL ||
        save->z_t->strings.values == NULL) {
        qel_log_node(qel->log, logError, type, "State is corrupt, cannot be set!");
        return false;
    }
    // Equal sizes are what keep the copies in qel_set_state within the arrays of both sides, and
    // an equal table layout does the same for the string slots.
    if (save->n_z != qel->n_z || save->n_v != qel->n_v ||
        !same_table(&save->z_t->strings, &qel->z_t.strings)) {
        qel_log_node(qel->log, logError, type,
                     "The state belongs to another model: <n_z: %d> <n_v: %d> <strings: %d> "
                     "against the model's <n_z: %d> <n_v: %d> <strings: %d>.",
                     save->n_z, save->n_v, (int)save->z_t->strings.n, qel->n_z, qel->n_v,
                     (int)qel->z_t.strings.n);
        return false;
    }
    // The block states are checked last, once the instance part is known to match; a result of 0
    // means they fit.
    return qel_check_block_residual_states(qel, save) == 0;
}

// Going through int32_t fixes the written width at 4 bytes, which the 88-byte scalar block relies
// on.
uint8_t* put_i32(uint8_t* out, int value) {
    const int32_t v = value;
    return qel_serialize_array(out, &v, 1, sizeof v);
}

uint8_t* put_f64(uint8_t* out, double value) { return qel_serialize_array(out, &value, 1, sizeof value); }

// The value is read into a local first, so the caller's variable keeps its old content when the
// input is too short.
int get_i32(qel_state_reader_t* in, int* value) {
    int32_t v = 0;
    if (qel_state_read(in, &v, 1, sizeof v) != 0) return -1;
    *value = v;
    return 0;
}

int get_f64(qel_state_reader_t* in, double* value) { return qel_state_read(in, value, 1, sizeof *value); }

/* A deserialized snapshot's values beyond its framing: tolerances are
 * numbers not below 0, a defined time event has a time, and an initialized
 * snapshot's states, derivatives and variables are finite, as leaving
 * initialization and every step leave them. */
bool plausible(qel_t* qel, const qel_save_t* save) {
    const char* node = "DeserializeState";
    struct named {
        const char* field;
        double value;
    };
    // Each tolerance is paired with a name so that the log can say which one was refused. The two
    // block solver tolerances are separate from the instance's own events_epsilon and are checked
    // as well.
    const named tolerances[] = {{"res_tol", save->options.block_solver_options.res_tol},
                                {"block events_epsilon", save->options.block_solver_options.events_epsilon},
                                {"events_epsilon", save->events_epsilon},
                                {"tmp_events_epsilon", save->tmp_events_epsilon},
                                {"newton_tolerance", save->newton_tolerance}};
    for (const named& t : tolerances) {
        // isfinite turns away NaN as well as the infinities. A value of 0 passes, while -1e-6 is
        // refused.
        if (!(isfinite(t.value) && t.value >= 0)) {
            qel_log_node(qel->log, logError, node,
                         "The serialized state holds a tolerance that is not a finite number of "
                         "at least 0: <field: %s> <value: %g>.",
                         t.field, t.value);
            return false;
        }
    }
    // The time is one of the variables, found at index offs_t, so the variable array must have
    // been read before this check. The time of the next event counts only when that event is
    // defined; otherwise its field may hold anything.
    const double time = (*save->z)[qel->offs_t];
    if (!isfinite(time) || !isfinite(save->at_time_event) ||
        (save->time_event_info.defined && !isfinite(save->time_event_info.time))) {
        qel_log_node(qel->log, logError, node,
                     "The serialized state holds a time that is not finite: <time: %g> "
                     "<next_time_event: %g> <at_time_event: %g>.",
                     time, save->time_event_info.time, save->at_time_event);
        return false;
    }
    // The options are checked in the snapshot's own variables, not in the instance's, so a bad
    // value is found before a restore could put it into use.
    if (qel_check_runtime_options(qel, *save->z) != 0) {
        return false;
    }
    // A snapshot taken before initialization passes without this test, since its values need not
    // be finite yet. For an initialized one both the current and the last accepted values are
    // examined.
    return !save->is_initialized ||
           (qel_check_finite_values(qel, *save->z, node, "The serialized state holds") == 0 &&
            qel_check_finite_values(qel, *save->z_last, node,
                                    "The serialized state's last accepted values hold") == 0);
}

// Always returns -1, so that a reading step can log the part where the input ran out and leave in
// a single statement.
int ended(qel_t* qel, const char* what) {
    qel_log_node(qel->log, logError, "DeserializeState", "The serialized state ends inside <part: %s>.",
                 what);
    return -1;
}

}  // namespace

// Fills the record with copies, never with pointers into the instance, so the instance can go on
// computing without altering the snapshot. The record is first brought to the instance's sizes,
// then the arrays, strings and scalars are copied, and the block states come last.
int qel_get_state(qel_t* qel, qel_save_t* save) {
    warn_external_objects(qel, "GetState");
    if (qel->qel_callbacks.log_options.log_level > 4) {
        qel_log_node(qel->log, logInfo, "GetState", "Retrieving the model state");
    }
    if (prepare_record(qel, save) != 0) {
        out_of_memory(qel, "GetState");
        return -1;
    }
    // The sizes are stored only now that the arrays of these lengths exist; a later call compares
    // them to decide whether the arrays can be reused.
    save->n_z = qel->n_z;
    save->n_v = qel->n_v;
    memcpy(*save->z, *qel->z, (size_t)qel->n_z * sizeof(double));
    memcpy(*save->z_last, *qel->z_last, (size_t)qel->n_z * sizeof(double));
    memcpy(*save->dz, *qel->dz, (size_t)qel->n_v * sizeof(double));

    qel_z_strings_t* saved = &save->z_t->strings;
    const qel_z_strings_t* live = &qel->z_t.strings;
    // A reused record still holds the texts of the previous snapshot, so each slot is freed before
    // it is filled. If a copy fails, that slot is left NULL and the later ones keep their old
    // texts, so the record can still be freed.
    for (size_t i = 0; i < live->n; ++i) {
        free(saved->values[i]);
        saved->values[i] = copy_text(live->values[i]);
        if (saved->values[i] == NULL) {
            out_of_memory(qel, "GetState");
            return -1;
        }
    }
    saved->offs = live->offs;
    saved->nums = live->nums;
    saved->n = live->n;

    // Of the options only these two values are taken over; the other members of save->options are
    // not set here and must not be read from a snapshot.
    save->options.block_solver_options.res_tol = qel->options.block_solver_options.res_tol;
    save->options.block_solver_options.events_epsilon =
        qel->options.block_solver_options.events_epsilon;
    save->event_phase = qel->eventPhase;
    save->save_restore_solver_state_mode = qel->save_restore_solver_state_mode;
    save->is_initialized = qel->is_initialized;
    save->recomputeVariables = qel->recomputeVariables;
    save->recompute_init_dependent = qel->recompute_init_dependent;
    save->events_epsilon = qel->events_epsilon;
    save->tmp_events_epsilon = qel->tmp_events_epsilon;
    save->newton_tolerance = qel->newton_tolerance;
    save->time_event_info = qel->nextTimeEvent;
    save->at_time_event = qel->atTimeEvent;
    save->user_terminate = qel->user_terminate;
    return qel_get_block_residual_states(qel, save);
}

// Restores in a fixed order: check that the snapshot fits, evaluate dependent parameters if
// needed, copy arrays and strings, copy scalars, settle the termination, then refresh what depends
// on the restored values. The fit check has to stay ahead of everything that writes to the
// instance. The snapshot's own content is only copied, so the caller still owns it afterwards.
int qel_set_state(qel_t* qel, qel_save_t* save) {
    if (qel == NULL) {
        return -1;
    }
    if (save == NULL) {
        qel_log_node(qel->log, logError, "SetState", "State is corrupt, cannot be set!");
        return -1;
    }
    if (!fits(qel, save, "SetState")) {
        return -1;
    }
    warn_external_objects(qel, "SetState");
    if (qel->qel_callbacks.log_options.log_level > 4) {
        qel_log_node(qel->log, logInfo, "SetState", "Setting the model state");
    }
    /* Dependent parameters and external objects must exist before
     * initialized values arrive; without them the restored unit is not
     * usable. A unit terminated since the snapshot was taken has lost its
     * external objects: they are built again the same way. */
    const bool revives = qel->user_terminate != 0 && save->user_terminate == 0;
    // Two cases need the evaluation: an instance not yet initialized receiving an initialized
    // snapshot, and a terminated instance going back to a running one. With user_terminate 1 in
    // the instance and 0 in the snapshot, revives is true even if both are initialized.
    if ((!qel->is_initialized && save->is_initialized) || revives) {
        const int was_initialized = qel->is_initialized;
        if (revives) {
            // A terminated instance may still be marked as initialized, so for this one call it is
            // presented as not initialized and as needing its dependent parameters again. Both
            // flags are later overwritten from the snapshot.
            qel->is_initialized = 0;
            qel->recompute_init_dependent = 1;
        }
        // This has to come before the arrays are copied: anything the evaluation writes to the
        // variables is then replaced by the snapshot's values, not the other way round.
        const int result = qel_init_eval_dependent(qel);
        // Put back before the result is examined, so a failed evaluation does not leave the
        // instance with a changed initialization flag.
        qel->is_initialized = was_initialized;
        if (result != 0) {
            qel_log_node(qel->log, logError, "SetState",
                         "The state was not set: the dependent parameters could not be "
                         "evaluated.");
            return -1;
        }
    }
    // Both assignments keep the values as they are, because the fit check has already required
    // equal sizes.
    qel->n_v = save->n_v;
    qel->n_z = save->n_z;
    memcpy(*qel->z, *save->z, (size_t)save->n_z * sizeof(double));
    memcpy(*qel->z_last, *save->z_last, (size_t)save->n_z * sizeof(double));
    memcpy(*qel->dz, *save->dz, (size_t)save->n_v * sizeof(double));

    qel_z_strings_t* live = &qel->z_t.strings;
    const qel_z_strings_t* saved = &save->z_t->strings;
    // The copy is made before the old text is freed, so a slot still holds a valid string when
    // memory runs out. The snapshot keeps its own texts and can be restored again.
    for (size_t i = 0; i < saved->n; ++i) {
        char* copy = copy_text(saved->values[i]);
        if (copy == NULL) {
            out_of_memory(qel, "SetState");
            return -1;
        }
        free(live->values[i]);
        live->values[i] = copy;
    }
    live->offs = saved->offs;
    live->nums = saved->nums;
    live->n = saved->n;

    qel->options.block_solver_options.res_tol = save->options.block_solver_options.res_tol;
    qel->options.block_solver_options.events_epsilon =
        save->options.block_solver_options.events_epsilon;
    qel->eventPhase = save->event_phase;
    qel->save_restore_solver_state_mode = save->save_restore_solver_state_mode;
    qel->is_initialized = save->is_initialized;
    qel->recomputeVariables = save->recomputeVariables;
    qel->recompute_init_dependent = save->recompute_init_dependent;
    qel->events_epsilon = save->events_epsilon;
    qel->tmp_events_epsilon = save->tmp_events_epsilon;
    qel->newton_tolerance = save->newton_tolerance;
    qel->nextTimeEvent = save->time_event_info;
    qel->atTimeEvent = save->at_time_event;
    /* A snapshot of a terminated unit ends the unit as termination does. */
    if (save->user_terminate != 0 && qel->user_terminate == 0) {
        // The test compares the snapshot's flag with the instance's old one, so it must run before
        // user_terminate is assigned below. An instance that was already terminated does not have
        // its external objects destroyed a second time.
        qel_destruct_external_objects(qel);
    }
    // Reduced to 0 or 1: a stored flag of 2 becomes 1.
    qel->user_terminate = save->user_terminate != 0;

    // These calls follow the copies so that they work with the restored variables and tolerances
    // instead of the previous ones.
    qel_update_runtime_options(qel);
    qel_set_log_level(qel);
    return qel_set_block_residual_states(qel, save);
}

// The texts go before z_t, because they are reached through it, and the record itself goes last.
// The caller's pointer is invalid afterwards. NULL is accepted and counts as success.
int qel_free_state(qel_t* qel, qel_save_t* save) {
    if (save == NULL) {
        return 0;
    }
    free_strings(save->z_t);
    free(save->z_t);
    free_holder(save->z);
    free_holder(save->z_last);
    free_holder(save->dz);
    qel_free_block_residual_states(qel, save);
    free(save);
    return 0;
}

// For n_z = 3, n_v = 1 and one string "ab", the sizes take 8 bytes, the arrays 8 * (2 * 3 + 1) =
// 56 and the string table 152, together 216. The string adds 8 + 2 = 10, as its terminator is not
// counted, and the last 88 + 4 bring it to 318 before the block states. Any change to what
// qel_serialize_state writes must be repeated here.
int qel_get_state_size(qel_t* qel, qel_save_t* save, size_t* size) {
    size_t bytes = kSizesBytes + sizeof(double) * (2 * (size_t)save->n_z + (size_t)save->n_v) +
                   kStringTableBytes;
    const qel_z_strings_t* strings = &save->z_t->strings;
    for (size_t i = 0; i < strings->n; ++i) {
        bytes += sizeof(uint64_t) + (strings->values[i] != NULL ? strlen(strings->values[i]) : 0);
    }
    bytes += kScalarBytes + sizeof(int32_t);
    *size = bytes;
    return qel_get_block_residual_states_size(qel, save, size);
}

// The buffer's length is not passed in, so the caller must provide the number of bytes that
// qel_get_state_size reports for the same record. Each helper returns the position after what it
// wrote, and that result has to be carried on to the next call.
uint8_t* qel_serialize_state(qel_t* qel, qel_save_t* save, uint8_t* out) {
    warn_external_objects(qel, "SerializeState");
    out = put_i32(out, save->n_z);
    out = put_i32(out, save->n_v);
    out = qel_serialize_array(out, *save->z, (size_t)save->n_z, sizeof(double));
    out = qel_serialize_array(out, *save->z_last, (size_t)save->n_z, sizeof(double));
    out = qel_serialize_array(out, *save->dz, (size_t)save->n_v, sizeof(double));
    const qel_z_strings_t* strings = &save->z_t->strings;
    uint64_t table[9];
    table_fields(&strings->offs, table);
    out = qel_serialize_array(out, table, 9, sizeof table[0]);
    table_fields(&strings->nums, table);
    out = qel_serialize_array(out, table, 9, sizeof table[0]);
    const uint64_t n = strings->n;
    out = qel_serialize_array(out, &n, 1, sizeof n);
    for (size_t i = 0; i < strings->n; ++i) out = qel_serialize_string(out, strings->values[i]);

    // From here to the termination flag there are eight 4-byte integers and seven 8-byte doubles,
    // 32 + 56 = 88 bytes, which is kScalarBytes. Adding or removing a field means changing that
    // constant and the matching reads in qel_deserialize_state.
    out = put_i32(out, save->event_phase);
    out = put_i32(out, save->save_restore_solver_state_mode);
    out = put_i32(out, save->is_initialized);
    out = put_f64(out, save->options.block_solver_options.res_tol);
    out = put_f64(out, save->options.block_solver_options.events_epsilon);
    out = put_f64(out, save->events_epsilon);
    out = put_f64(out, save->tmp_events_epsilon);
    out = put_f64(out, save->newton_tolerance);
    out = put_i32(out, save->recomputeVariables);
    out = put_i32(out, save->recompute_init_dependent);
    out = put_i32(out, save->time_event_info.defined);
    out = put_i32(out, save->time_event_info.phase);
    out = put_f64(out, save->time_event_info.time);
    out = put_f64(out, save->at_time_event);
    out = put_i32(out, save->user_terminate);
    return qel_serialize_block_residuals(qel, save, out);
}

// Reads in the order in which qel_serialize_state writes and compares each size with the instance
// before relying on it. The instance is not restored here; that takes a later qel_set_state with
// the finished record.
int qel_deserialize_state(qel_t* qel, qel_state_reader_t* in, qel_save_t* save) {
    warn_external_objects(qel, "DeserializeState");
    int n_z = 0, n_v = 0;
    if (get_i32(in, &n_z) != 0 || get_i32(in, &n_v) != 0) return ended(qel, "sizes");
    // Compared before anything is allocated, so the arrays get their lengths from the model and
    // not from numbers in the input.
    if (n_z != qel->n_z || n_v != qel->n_v) {
        qel_log_node(qel->log, logError, "DeserializeState",
                     "The serialized state has <n_z: %d> and <n_v: %d>, the model has <n_z: %d> "
                     "and <n_v: %d>.",
                     n_z, n_v, qel->n_z, qel->n_v);
        return -1;
    }
    if (prepare_record(qel, save) != 0) {
        out_of_memory(qel, "DeserializeState");
        return -1;
    }
    save->n_z = n_z;
    save->n_v = n_v;
    if (qel_state_read(in, *save->z, (size_t)n_z, sizeof(double)) != 0 ||
        qel_state_read(in, *save->z_last, (size_t)n_z, sizeof(double)) != 0 ||
        qel_state_read(in, *save->dz, (size_t)n_v, sizeof(double)) != 0) {
        return ended(qel, "variables");
    }

    uint64_t offs[9], nums[9], n = 0;
    if (qel_state_read(in, offs, 9, sizeof offs[0]) != 0 ||
        qel_state_read(in, nums, 9, sizeof nums[0]) != 0 || qel_state_read(in, &n, 1, sizeof n) != 0) {
        return ended(qel, "string table");
    }
    // The live table is brought into the same uint64_t form as the input, so both can be compared
    // byte by byte.
    uint64_t live_offs[9], live_nums[9];
    table_fields(&qel->z_t.strings.offs, live_offs);
    table_fields(&qel->z_t.strings.nums, live_nums);
    if (memcmp(offs, live_offs, sizeof offs) != 0 || memcmp(nums, live_nums, sizeof nums) != 0 ||
        n != (uint64_t)qel->z_t.strings.n) {
        // The 64-bit count is limited to the largest int for printing: 4294967296 is shown as
        // 2147483647 instead of being cut to 0.
        qel_log_node(qel->log, logError, "DeserializeState",
                     "The serialized state's strings (<n: %d>) do not fit the model's "
                     "(<strings: %d>).",
                     (int)(n > 0x7fffffff ? 0x7fffffff : n), (int)qel->z_t.strings.n);
        return -1;
    }
    save->z_t->strings.offs = qel->z_t.strings.offs;
    save->z_t->strings.nums = qel->z_t.strings.nums;
    // The count n was found equal to the model's, which is also the number of slots prepare_record
    // allocated, so the index stays within them. If a string cannot be read, the slots after it
    // are still NULL in a record that began zeroed, and it can be freed as usual.
    for (size_t i = 0; i < (size_t)n; ++i) {
        save->z_t->strings.values[i] = qel_deserialize_string(in);
        if (save->z_t->strings.values[i] == NULL) return ended(qel, "strings");
    }

    // One test covers the fifteen reads that follow, which is why their results are not looked at.
    // It holds only as long as those reads add up to kScalarBytes.
    if (qel_state_remaining(in) < kScalarBytes) return ended(qel, "scalars");
    get_i32(in, &save->event_phase);
    get_i32(in, &save->save_restore_solver_state_mode);
    get_i32(in, &save->is_initialized);
    get_f64(in, &save->options.block_solver_options.res_tol);
    get_f64(in, &save->options.block_solver_options.events_epsilon);
    get_f64(in, &save->events_epsilon);
    get_f64(in, &save->tmp_events_epsilon);
    get_f64(in, &save->newton_tolerance);
    get_i32(in, &save->recomputeVariables);
    get_i32(in, &save->recompute_init_dependent);
    get_i32(in, &save->time_event_info.defined);
    get_i32(in, &save->time_event_info.phase);
    get_f64(in, &save->time_event_info.time);
    get_f64(in, &save->at_time_event);
    get_i32(in, &save->user_terminate);
    // Needs the variables and all scalars, so it runs once they have been read and before the
    // block part is taken from the input.
    if (!plausible(qel, save)) return -1;
    return qel_deserialize_block_residuals(qel, in, save);
}
