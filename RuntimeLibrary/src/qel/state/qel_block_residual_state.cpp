/* Block state snapshots: one record per simulation block; the
 * initialization blocks are not saved. */
#include "qel_block_residual_state.h"

#include <stdlib.h>
#include <string.h>

#include "qel_block_residual.h"
#include "qel_block_solver.h"
#include "qel_kinsol_solver_state.h"
#include "qel_state.h"

namespace {

/* The per-block header: at_event, init, n_ivs, solver_type. */
const size_t kHeaderBytes = 16;
/* Eight arrays of doubles and one of int32 per iteration variable. */
const size_t kBytesPerIterationVariable = 8 * sizeof(double) + sizeof(int32_t);

/* The kinds with a saved state of their own: the KINSOL kind's Newton
 * state. */
const qel_block_saved_state_ops_t* const saved_state_kinds[] = {
    nullptr,                     /* QEL_SIMPLE_NEWTON_SOLVER */
    &qel_kinsol_saved_state_ops, /* QEL_KINSOL_SOLVER */
    nullptr, /* QEL_LINEAR_SOLVER */
    nullptr, /* QEL_MINPACK_SOLVER */
    nullptr, /* QEL_REALTIME_SOLVER */
};

// Folds a missing block and a block without a solver into one null result, so callers test a
// single pointer. There is no range check: i must lie below qel->n_dae_blocks.
qel_block_solver_t* solver_of(qel_t* qel, int i) {
    qel_block_residual_t* block = qel->dae_block_residuals[i];
    return block != nullptr ? block->block_solver : nullptr;
}

/* The arrays of a record in the order of the serialized layout, and the
 * block solver's arrays of the same names. */
struct array_pair {
    // The address of the record's pointer rather than the pointer itself, so that new_record can
    // store a fresh allocation through it; the other users read through it.
    qel_real_t** saved;
    qel_real_t* live;
};

// The one place that fixes the array order. Allocation, copying, writing and reading all walk this
// table, so swapping two entries changes the serialized layout, and adding one also means changing
// the size 8 at each caller and kBytesPerIterationVariable. With bs null the live sides are null,
// for callers that work on the record alone. The value references are ints and are therefore
// handled separately everywhere.
void arrays_of(qel_save_block_state_t* s, qel_block_solver_t* bs, array_pair out[8]) {
    out[0] = {&s->last_accepted_x, bs != nullptr ? bs->last_accepted_x : nullptr};
    out[1] = {&s->x, bs != nullptr ? bs->x : nullptr};
    out[2] = {&s->nominal, bs != nullptr ? bs->nominal : nullptr};
    out[3] = {&s->min, bs != nullptr ? bs->min : nullptr};
    out[4] = {&s->max, bs != nullptr ? bs->max : nullptr};
    out[5] = {&s->residual_nominal, bs != nullptr ? bs->residual_nominal : nullptr};
    out[6] = {&s->initial, bs != nullptr ? bs->initial : nullptr};
    out[7] = {&s->start_set, bs != nullptr ? bs->start_set : nullptr};
}

// Accepts null and half-built records: new_record zero-fills the record, so an array that was
// never allocated is a null pointer, which free ignores. The two solver states can also still be
// null here, and the kind's delete operation is then called with null.
void free_record(qel_save_block_state_t* s) {
    if (s == nullptr) return;
    const qel_block_saved_state_ops_t* ops = qel_block_saved_state_ops(s->solver_type);
    if (ops != nullptr) {
        ops->delete_saved_state(s->kinsol_state);
        ops->delete_saved_state(s->kinsol_state_current);
    }
    array_pair arrays[8];
    arrays_of(s, nullptr, arrays);
    for (array_pair& a : arrays) free(*a.saved);
    free(s->value_references);
    free(s);
}

/* A zeroed record with its nine arrays for n iteration variables. */
qel_save_block_state_t* new_record(qel_block_solver_kind_t kind, int n) {
    qel_save_block_state_t* s = (qel_save_block_state_t*)calloc(1, sizeof *s);
    if (s == nullptr) return nullptr;
    // The kind is set before anything can fail, because free_record uses it to choose the
    // operations that delete the solver states.
    s->solver_type = kind;
    s->n_ivs = n;
    // At least one element is requested, since calloc may return null for a count of zero and a
    // block with no iteration variables would then look like an allocation failure.
    const size_t count = n > 0 ? (size_t)n : 1;
    array_pair arrays[8];
    arrays_of(s, nullptr, arrays);
    bool ok = true;
    for (array_pair& a : arrays) {
        *a.saved = (qel_real_t*)calloc(count, sizeof(qel_real_t));
        // The loop runs on after a failure; the outcome is collected in ok and tested once,
        // together with the value references.
        ok = ok && *a.saved != nullptr;
    }
    s->value_references = (int*)calloc(count, sizeof(int));
    if (!ok || s->value_references == nullptr) {
        free_record(s);
        return nullptr;
    }
    return s;
}

void out_of_memory(qel_t* qel) {
    qel_log_node(qel->log, logError, "Error", "Out of memory for the block states of a snapshot.");
}

uint8_t* put_int(uint8_t* out, int value) {
    // The fixed-width copy makes each integer take four bytes in the stream, whatever the width of
    // int; the header size and the bytes per iteration variable depend on this.
    const int32_t v = value;
    return qel_serialize_array(out, &v, 1, sizeof v);
}

// On failure *value keeps its former content, so the caller must test the result before using it.
int read_int(qel_state_reader_t* in, int* value) {
    int32_t v = 0;
    if (qel_state_read(in, &v, 1, sizeof v) != 0) return -1;
    *value = v;
    return 0;
}

}  // namespace

const qel_block_saved_state_ops_t* qel_block_saved_state_ops(qel_block_solver_kind_t kind) {
    const int n_kinds = (int)(sizeof saved_state_kinds / sizeof saved_state_kinds[0]);
    // The kind serves as a table index, so both ends are tested first: with five entries, -1 and 5
    // give null, the same answer as for a kind that has no saved state.
    if ((int)kind < 0 || (int)kind >= n_kinds) return nullptr;
    return saved_state_kinds[kind];
}

// Changes nothing in either argument, which lets the restore call it first and refuse a snapshot
// before any solver has been touched.
int qel_check_block_residual_states(qel_t* qel, const qel_save_t* save) {
    // Equal counts are what allow the loop below to use one index for both the record array and
    // the instance's blocks.
    if (save->n_dae_blocks != qel->n_dae_blocks) {
        qel_log_node(qel->log, logError, "Error",
                     "The snapshot holds <blocks: %d> blocks, the model has <n_dae_blocks: %d>.",
                     save->n_dae_blocks, qel->n_dae_blocks);
        return -1;
    }
    for (int i = 0; i < save->n_dae_blocks; ++i) {
        const qel_save_block_state_t* s = save->block_states[i];
        qel_block_solver_t* bs = solver_of(qel, i);
        if (bs == nullptr || s == nullptr) {
            qel_log_node(qel->log, logError, "Error", "Block <index: %d> has no solver state.", i);
            return -1;
        }
        // The restore copies n_ivs elements into the solver's arrays and hands the saved states to
        // the kind's operations, so both the size and the kind have to agree.
        if (s->n_ivs != bs->n || s->solver_type != bs->solver_type) {
            qel_log_node(qel->log, logError, "Error",
                         "The snapshot of block <index: %d> has <n_ivs: %d> iteration variables "
                         "and <solver: %d>, the block has <n: %d> and <solver: %d>.",
                         i, s->n_ivs, (int)s->solver_type, bs->n, (int)bs->solver_type);
            return -1;
        }
    }
    return 0;
}

int qel_get_block_residual_states(qel_t* qel, qel_save_t* save) {
    // Whatever the snapshot held before is released first, so save must arrive either zeroed or
    // with a valid block part. The same structure can be filled repeatedly.
    qel_free_block_residual_states(qel, save);
    save->block_states = (qel_save_block_state_t**)calloc(
        qel->n_dae_blocks > 0 ? (size_t)qel->n_dae_blocks : 1, sizeof(qel_save_block_state_t*));
    if (save->block_states == nullptr) {
        out_of_memory(qel);
        return -1;
    }
    // Set as soon as the zeroed pointer array exists: if a later block fails,
    // qel_free_block_residual_states walks all entries and skips those that are still null.
    save->n_dae_blocks = qel->n_dae_blocks;
    for (int i = 0; i < qel->n_dae_blocks; ++i) {
        qel_block_solver_t* bs = solver_of(qel, i);
        if (bs == nullptr) {
            qel_log_node(qel->log, logError, "Error", "Block <index: %d> has no solver state.", i);
            return -1;
        }
        qel_save_block_state_t* s = new_record(bs->solver_type, bs->n);
        if (s == nullptr) {
            out_of_memory(qel);
            return -1;
        }
        // The record is handed to the snapshot before it is filled, so the error returns below
        // need no cleanup of their own; the caller frees the partial snapshot.
        save->block_states[i] = s;
        s->at_event = bs->at_event;
        s->init = bs->init;
        const size_t n = (size_t)bs->n;
        array_pair arrays[8];
        arrays_of(s, bs, arrays);
        for (array_pair& a : arrays) memcpy(*a.saved, a.live, n * sizeof(qel_real_t));
        memcpy(s->value_references, bs->value_references, n * sizeof(int));
        const qel_block_saved_state_ops_t* ops = qel_block_saved_state_ops(bs->solver_type);
        if (ops != nullptr) {
            // Two separate records are kept: one receives a copy of the state the solver itself
            // has stored, the other the state it is in at this moment. Both are allocated before
            // either is filled.
            s->kinsol_state = ops->saved_state_new(bs);
            s->kinsol_state_current = ops->saved_state_new(bs);
            if (s->kinsol_state == nullptr || s->kinsol_state_current == nullptr) {
                out_of_memory(qel);
                return -1;
            }
            ops->copy_saved_state(bs, ops->solver_saved_state(bs), s->kinsol_state);
            ops->save_state(bs, s->kinsol_state_current);
        }
    }
    return 0;
}

int qel_set_block_residual_states(qel_t* qel, qel_save_t* save) {
    // A mismatch in any block ends the call before the first write, so the instance is never left
    // with some blocks restored and others not. The check also proves that each block, solver and
    // record used below is non-null.
    if (qel_check_block_residual_states(qel, save) != 0) return -1;
    for (int i = 0; i < save->n_dae_blocks; ++i) {
        qel_save_block_state_t* s = save->block_states[i];
        qel_block_residual_t* block = qel->dae_block_residuals[i];
        qel_block_solver_t* bs = block->block_solver;
        bs->at_event = s->at_event;
        bs->n = s->n_ivs;
        bs->init = s->init;
        // The flag exists in the block as well as in its solver. The snapshot stores only the
        // solver's value, and both are set from it.
        block->init = s->init;
        const size_t n = (size_t)s->n_ivs;
        array_pair arrays[8];
        arrays_of(s, bs, arrays);
        // The reverse of the copy made when the snapshot was taken: the same table, with source
        // and destination exchanged. The data goes into the solver's existing arrays, so their
        // addresses stay valid.
        for (array_pair& a : arrays) memcpy(a.live, *a.saved, n * sizeof(qel_real_t));
        memcpy(bs->value_references, s->value_references, n * sizeof(int));
        const qel_block_saved_state_ops_t* ops = qel_block_saved_state_ops(s->solver_type);
        if (ops != nullptr && s->kinsol_state != nullptr && s->kinsol_state_current != nullptr) {
            // Each record returns to where it came from: the first into the solver's own stored
            // state, the second into its current state.
            ops->copy_saved_state(bs, s->kinsol_state, ops->solver_saved_state(bs));
            ops->restore_state_set(bs, s->kinsol_state_current);
        }
    }
    return 0;
}

void qel_free_block_residual_states(qel_t* qel, qel_save_t* save) {
    (void)qel;
    if (save->block_states != nullptr) {
        // Counts by the snapshot's own n_dae_blocks, not the instance's, so a snapshot of a
        // different model can still be released.
        for (int i = 0; i < save->n_dae_blocks; ++i) free_record(save->block_states[i]);
    }
    free(save->block_states);
    // Clearing the pointer and the count turns a second call into a no-op.
    save->block_states = nullptr;
    save->n_dae_blocks = 0;
}

// Adds to *size instead of setting it, so the caller must have initialized it. For example, a
// block with 3 iteration variables and no saved solver state adds 16 + 68 * 3 = 220 bytes. The
// records are used without a null test, so the snapshot must be complete.
int qel_get_block_residual_states_size(qel_t* qel, qel_save_t* save, size_t* size) {
    (void)qel;
    for (int i = 0; i < save->n_dae_blocks; ++i) {
        const qel_save_block_state_t* s = save->block_states[i];
        *size += kHeaderBytes + kBytesPerIterationVariable * (size_t)s->n_ivs;
        const qel_block_saved_state_ops_t* ops = qel_block_saved_state_ops(s->solver_type);
        if (ops != nullptr) *size += 2 * ops->saved_state_size(s->n_ivs);
    }
    return 0;
}

// Writes without any bound: the buffer must hold the bytes computed by
// qel_get_block_residual_states_size plus four for the block count. Returns the position just
// after the last byte, where the next part continues. The order here must match
// qel_deserialize_block_residuals step by step.
uint8_t* qel_serialize_block_residuals(qel_t* qel, qel_save_t* save, uint8_t* position) {
    (void)qel;
    position = put_int(position, save->n_dae_blocks);
    for (int i = 0; i < save->n_dae_blocks; ++i) {
        qel_save_block_state_t* s = save->block_states[i];
        position = put_int(position, s->at_event);
        position = put_int(position, s->init);
        position = put_int(position, s->n_ivs);
        position = put_int(position, (int)s->solver_type);
        const size_t n = (size_t)s->n_ivs;
        array_pair arrays[8];
        arrays_of(s, nullptr, arrays);
        for (array_pair& a : arrays) {
            position = qel_serialize_array(position, *a.saved, n, sizeof(qel_real_t));
        }
        // Written one by one rather than as an array, so that each reference passes through the
        // int32 conversion.
        for (size_t k = 0; k < n; ++k) position = put_int(position, s->value_references[k]);
        const qel_block_saved_state_ops_t* ops = qel_block_saved_state_ops(s->solver_type);
        if (ops != nullptr) {
            position = ops->serialize_saved_state(position, s->kinsol_state, s->n_ivs);
            position = ops->serialize_saved_state(position, s->kinsol_state_current, s->n_ivs);
        }
    }
    return position;
}

int qel_deserialize_block_residuals(qel_t* qel, qel_state_reader_t* in, qel_save_t* save) {
    int n_blocks = 0;
    if (read_int(in, &n_blocks) != 0) {
        qel_log_node(qel->log, logError, "Error", "The serialized state ends before its block states.");
        return -1;
    }
    // Compared before the allocation, so that a damaged count can neither size the array nor drive
    // the loop past the instance's blocks.
    if (n_blocks != qel->n_dae_blocks) {
        qel_log_node(qel->log, logError, "Error",
                     "The serialized state holds <blocks: %d> blocks, the model has "
                     "<n_dae_blocks: %d>.",
                     n_blocks, qel->n_dae_blocks);
        return -1;
    }
    // The pointer is overwritten without freeing an earlier one, so save must come in without
    // block states. After an error return it may hold a partial set, which
    // qel_free_block_residual_states can release.
    save->block_states = (qel_save_block_state_t**)calloc(n_blocks > 0 ? (size_t)n_blocks : 1,
                                                          sizeof(qel_save_block_state_t*));
    if (save->block_states == nullptr) {
        out_of_memory(qel);
        return -1;
    }
    save->n_dae_blocks = n_blocks;
    for (int i = 0; i < n_blocks; ++i) {
        // In stream order: at_event, init, n_ivs, solver_type.
        int header[4];
        qel_block_solver_t* bs = solver_of(qel, i);
        if (read_int(in, &header[0]) != 0 || read_int(in, &header[1]) != 0 ||
            read_int(in, &header[2]) != 0 || read_int(in, &header[3]) != 0) {
            qel_log_node(qel->log, logError, "Error",
                         "The serialized state ends inside block <index: %d>.", i);
            return -1;
        }
        const int n = header[2];
        const qel_block_solver_kind_t kind = (qel_block_solver_kind_t)header[3];
        // Only after this test are n and kind used for size arithmetic, allocation and the choice
        // of operations; until then they are just numbers from the stream.
        if (bs == nullptr || n != bs->n || kind != bs->solver_type) {
            qel_log_node(qel->log, logError, "Error",
                         "The serialized state of block <index: %d> has <n_ivs: %d> iteration "
                         "variables and <solver: %d>, which does not fit the model's block.",
                         i, n, (int)kind);
            return -1;
        }
        const qel_block_saved_state_ops_t* ops = qel_block_saved_state_ops(kind);
        const size_t kind_bytes = ops != nullptr ? 2 * ops->saved_state_size(n) : 0;
        // One test covers the whole rest of the block, which is why the reads below ignore their
        // results. With n = 3 and no solver states, 68 * 3 = 204 bytes must remain. It also covers
        // the two solver states, whose operation gets only a position and no end of the data.
        if (qel_state_remaining(in) < kBytesPerIterationVariable * (size_t)n + kind_bytes) {
            qel_log_node(qel->log, logError, "Error",
                         "The serialized state ends inside block <index: %d>.", i);
            return -1;
        }
        qel_save_block_state_t* s = new_record(kind, n);
        if (s == nullptr) {
            out_of_memory(qel);
            return -1;
        }
        save->block_states[i] = s;
        s->at_event = header[0];
        s->init = header[1];
        array_pair arrays[8];
        arrays_of(s, nullptr, arrays);
        for (array_pair& a : arrays) qel_state_read(in, *a.saved, (size_t)n, sizeof(qel_real_t));
        for (int k = 0; k < n; ++k) read_int(in, &s->value_references[k]);
        if (ops != nullptr) {
            // The kind's operation creates the record and returns the position after it, so the
            // reader is moved forward by hand; the second state starts where the first one ended.
            in->position = ops->deserialize_saved_state(in->position, &s->kinsol_state, n);
            in->position = ops->deserialize_saved_state(in->position, &s->kinsol_state_current, n);
            if (s->kinsol_state == nullptr || s->kinsol_state_current == nullptr) {
                out_of_memory(qel);
                return -1;
            }
        }
    }
    return 0;
}
