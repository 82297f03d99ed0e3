/* The saved state of the Newton block solver: what a solve needs to start
 * again from the last accepted integrator step (Jacobian, the matrix the
 * linear step uses, pivots, scalings, singular-Jacobian flags and KINSOL's
 * count of iterations since its last set-up). The solver keeps one record;
 * unit-state snapshots hold more and serialize them.
 *
 * Matrices are n x n column-major, vectors n long; a record does not know
 * its n, the block (or the reader) supplies it. */
#ifndef QEL_KINSOL_SOLVER_STATE_H
#define QEL_KINSOL_SOLVER_STATE_H

#include <stddef.h>
#include <stdint.h>

#include "qel_block_solver.h"

typedef struct qel_kinsol_solver_reset_t {
    double* J;          /* the block's Jacobian */
    double* J_modified; /* the LU factor, the regularized matrix or the
                           minimum-norm copy, whichever the step uses */
    int* lapack_ipiv;   /* n + 2 pivots */
    double* kin_y_scale;
    double* kin_f_scale;
    int J_is_singular_flag;
    int handling_of_singular_jacobian_flag;
    int mbset;
    int force_new_J_flag;
    double kin_scale_update_time;
    int force_rescaling;
} qel_kinsol_solver_reset_t;

/* A fresh record for the block's n: zero matrices, vectors and pivots,
 * handling 1, the other flags 0; null when memory is exhausted. */
qel_kinsol_solver_reset_t* qel_kinsol_solver_saved_state_new(qel_block_solver_t* block_solver);
/* Frees a record; null is accepted. */
void qel_kinsol_solver_delete_saved_state(qel_kinsol_solver_reset_t* state);

/* Solver to record and record to solver; 0. */
int qel_kinsol_solver_save_state(qel_block_solver_t* block_solver, qel_kinsol_solver_reset_t* state);
int qel_kinsol_restore_state_set(qel_block_solver_t* block_solver, qel_kinsol_solver_reset_t* state);
/* Copies every field by content, n from the block; 0. */
int qel_kinsol_copy_saved_state(qel_block_solver_t* block_solver,
                                const qel_kinsol_solver_reset_t* source,
                                qel_kinsol_solver_reset_t* destination);

/* Puts the solver back to its last accepted integrator step at the start
 * of a solve; 0, or the model's code when the values cannot be written. */
int qel_kinsol_restore_state(qel_block_solver_t* block_solver);

/* Byte form of a record for n variables: flags, scale update time,
 * scalings, pivots and the two matrices, native byte order. */
uint8_t* qel_kinsol_solver_serialize_saved_state(uint8_t* position,
                                                 const qel_kinsol_solver_reset_t* state, int n);
/* Reads a record for n variables into a newly allocated one (*state; null
 * when memory is exhausted); returns the position after it. */
const uint8_t* qel_kinsol_solver_deserialize_saved_state(const uint8_t* position,
                                                         qel_kinsol_solver_reset_t** state, int n);
/* Adds the serialized size of a record for n variables; 0. */
int qel_kinsol_solver_saved_state_size(size_t* size, int n);

/* The kind's row of saved-state operations for unit-state snapshots. */
extern const qel_block_saved_state_ops_t qel_kinsol_saved_state_ops;

#endif
