/* Snapshots of the simulation blocks' solvers inside a unit-state
 * snapshot: iterates, bounds, nominals, start values, flags and, for kinds
 * that keep one, the kind's saved solver state.
 *
 * Serialized block part: the block count (int32), then per block at_event,
 * init, n_ivs, solver_type (int32 each), the arrays last_accepted_x, x,
 * nominal, min, max, residual_nominal, initial, start_set (n_ivs doubles
 * each), value_references (n_ivs int32), and the kind's two saved records
 * when it has them. */
#ifndef QEL_BLOCK_RESIDUAL_STATE_H
#define QEL_BLOCK_RESIDUAL_STATE_H

#include <stddef.h>
#include <stdint.h>

#include "qel.h"
#include "qel_block_solver.h"
#include "qel_options.h"
#include "qel_state_encoding.h"

struct qel_save_t;

typedef struct qel_save_block_state_t {
    qel_block_solver_kind_t solver_type;
    int n_ivs;
    int at_event;
    int init;
    qel_real_t* last_accepted_x;
    void* kinsol_state;         /* the kind's saved state (copy), or null */
    void* kinsol_state_current; /* the kind's current state, or null */
    qel_real_t* x;
    qel_real_t* min;
    qel_real_t* max;
    qel_real_t* nominal;
    qel_real_t* residual_nominal;
    qel_real_t* initial;
    qel_real_t* start_set;
    int* value_references;
} qel_save_block_state_t;

/* The saved-state operations of a kind, or null. */
const qel_block_saved_state_ops_t* qel_block_saved_state_ops(qel_block_solver_kind_t kind);

/* Take, restore and free the block part of a snapshot; 0, or -1 after
 * logging (memory, or a snapshot that does not fit the instance). */
int qel_get_block_residual_states(qel_t* qel, struct qel_save_t* save);
int qel_set_block_residual_states(qel_t* qel, struct qel_save_t* save);
void qel_free_block_residual_states(qel_t* qel, struct qel_save_t* save);

/* 0, or -1 when the snapshot's blocks do not fit the instance's. */
int qel_check_block_residual_states(qel_t* qel, const struct qel_save_t* save);

/* Adds the serialized size of the per-block items (the block count is
 * counted by the enclosing size). */
int qel_get_block_residual_states_size(qel_t* qel, struct qel_save_t* save, size_t* size);
uint8_t* qel_serialize_block_residuals(qel_t* qel, struct qel_save_t* save, uint8_t* position);
/* Reads the block part into a snapshot being built; every count is
 * checked against the instance's blocks. 0, or -1 after logging. */
int qel_deserialize_block_residuals(qel_t* qel, qel_state_reader_t* in, struct qel_save_t* save);

#endif
