/* Snapshots of the runtime instance: the variable vector with its last
 * successful and directional-derivative arrays, the strings, the event and
 * tolerance state and the blocks' solver states; and their serialization.
 *
 * Serialized instance part: n_z, n_v (int32), z, z_last (n_z doubles), dz
 * (n_v doubles), the string offsets and counts (9 + 9 uint64), the number
 * of strings (uint64) and each string as a uint64 length and its
 * characters, an 88-byte block of scalars (event phase to at_time_event,
 * then the termination flag), then the block part. External objects are
 * not part of a snapshot: a restore that ends or undoes a termination
 * destroys or builds them. */
#ifndef QEL_STATE_H
#define QEL_STATE_H

#include <stddef.h>
#include <stdint.h>

#include "qel.h"
#include "qel_state_encoding.h"

struct qel_save_block_state_t;
struct qel_save_ode_problem_t;

typedef struct qel_save_t {
    qel_z_t* z_t; /* own copies of the strings with the table's layout */
    int n_v;
    int n_z;
    double** z;
    double** z_last;
    double** dz;
    qel_options_t options; /* only the block solvers' res_tol and events_epsilon */
    int event_phase;
    int save_restore_solver_state_mode;
    int is_initialized;
    int recomputeVariables;
    int recompute_init_dependent;
    double events_epsilon;
    double tmp_events_epsilon;
    double newton_tolerance;
    qel_time_event_t time_event_info;
    double at_time_event;
    int user_terminate; /* the unit was terminated when the snapshot was taken */
    int n_dae_blocks;
    struct qel_save_block_state_t** block_states;
    struct qel_save_ode_problem_t* ode_problem; /* co-simulation units only */
} qel_save_t;

/* Takes a snapshot into save (a zeroed record, or one to overwrite); 0, or
 * -1 after logging. */
int qel_get_state(qel_t* qel, qel_save_t* save);
/* Restores a snapshot of this model; 0, or -1 after logging (a snapshot
 * that does not fit the instance is refused before anything changes). */
int qel_set_state(qel_t* qel, qel_save_t* save);
/* Frees everything the record holds and the record. */
int qel_free_state(qel_t* qel, qel_save_t* save);

/* The serialized size of the instance part and the block states. */
int qel_get_state_size(qel_t* qel, qel_save_t* save, size_t* size);
/* Writes the instance part and the block states; the position after. */
uint8_t* qel_serialize_state(qel_t* qel, qel_save_t* save, uint8_t* out);
/* Reads the instance part and the block states into a zeroed record,
 * checking every count against the instance; 0, or -1 after logging (the
 * record then holds what was read so far and is freed by the caller). */
int qel_deserialize_state(qel_t* qel, qel_state_reader_t* in, qel_save_t* save);

#endif
