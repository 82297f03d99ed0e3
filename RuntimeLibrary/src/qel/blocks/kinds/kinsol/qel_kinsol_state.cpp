/* The saved state of the Newton block solver: taken at each completed
 * integrator step, put back at the start of a solve, copied for unit-state
 * snapshots and serialized inside them. */
#include <stdlib.h>
#include <string.h>

#include "qel_block_residual.h"
#include "qel_kinsol_solver_impl.h"
#include "qel_state_encoding.h"

// Keeps a copy of the Newton state so that a solve can start again from the last accepted
// integrator step. A completed step reads the accepted variables from the model and copies
// matrices, pivots, scalings and flags from the live solver into its record; a restore writes the
// variables back to the model and then copies the other way. The singular-Jacobian flags decide
// which live matrix J_modified stands for, so they travel with it. The byte form has no field
// names or sizes: writer, reader and size function must agree on order and n. A table of untyped
// wrappers offers all this to unit-state snapshots.
static size_t count(long k) { return k > 0 ? (size_t)k : 1; }

// For n = 3 this gives two matrices of 9 doubles, 5 pivots and two scalings of 3 doubles. The
// caller owns the record and frees it with qel_kinsol_solver_delete_saved_state.
static qel_kinsol_solver_reset_t* new_record(int n) {
    qel_kinsol_solver_reset_t* r = (qel_kinsol_solver_reset_t*)calloc(1, sizeof *r);
    if (r == nullptr) return nullptr;
    // The cast makes the product a long; where long has 64 bits this avoids the int overflow that
    // starts at n = 46341.
    size_t nn = count((long)n * n);
    r->J = (double*)calloc(nn, sizeof(double));
    r->J_modified = (double*)calloc(nn, sizeof(double));
    r->lapack_ipiv = (int*)calloc(count(n + 2), sizeof(int));
    r->kin_y_scale = (double*)calloc(count(n), sizeof(double));
    r->kin_f_scale = (double*)calloc(count(n), sizeof(double));
    if (r->J == nullptr || r->J_modified == nullptr || r->lapack_ipiv == nullptr ||
        r->kin_y_scale == nullptr || r->kin_f_scale == nullptr) {
        // The record came from calloc, so arrays that could not be allocated are null and the
        // delete function can take it half-built.
        qel_kinsol_solver_delete_saved_state(r);
        return nullptr;
    }
    // The zero left by calloc would name neither way of handling a singular Jacobian.
    r->handling_of_singular_jacobian_flag = 1;
    return r;
}

qel_kinsol_solver_reset_t* qel_kinsol_solver_saved_state_new(qel_block_solver_t* bs) {
    return new_record(bs->n);
}

void qel_kinsol_solver_delete_saved_state(qel_kinsol_solver_reset_t* r) {
    if (r == nullptr) return;
    free(r->J);
    free(r->J_modified);
    free(r->lapack_ipiv);
    free(r->kin_y_scale);
    free(r->kin_f_scale);
    free(r);
}

/* The matrix the linear step uses with these flags. */
static SUNMatrix modified_matrix(qel_kinsol_solver_t* s, int singular, int handling) {
    // Handling matters only while the Jacobian is singular: singular 1 with handling 2 gives
    // J_sing, but singular 0 with handling 2 gives J_LU.
    if (singular && handling == 1) return s->JTJ;
    if (singular && handling == 2) return s->J_sing;
    return s->J_LU;
}

static void copy_reals(double* to, const double* from, long k) {
    // The guard keeps memcpy away from the null data pointers a block without variables can have.
    // k counts doubles, not bytes, and the two arrays must not overlap.
    if (k > 0) memcpy(to, from, sizeof(double) * (size_t)k);
}

// The record must have been made for this block's n, since its arrays are filled without a size
// check. The solver itself is not changed.
int qel_kinsol_solver_save_state(qel_block_solver_t* bs, qel_kinsol_solver_reset_t* r) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    long n = bs->n;
    if (n > 0) {
        // Chosen by the live flags, which are stored in the same record below, so a restore finds
        // the same matrix again.
        SUNMatrix used =
            modified_matrix(s, s->J_is_singular_flag, s->handling_of_singular_jacobian_flag);
        copy_reals(r->J_modified, SM_DATA_D(used), n * n);
        copy_reals(r->J, SM_DATA_D(bs->J), n * n);
    }
    r->kin_scale_update_time = bs->scale_update_time;
    r->force_rescaling = bs->force_rescaling;
    r->force_new_J_flag = s->force_new_J_flag;
    r->handling_of_singular_jacobian_flag = s->handling_of_singular_jacobian_flag;
    r->J_is_singular_flag = s->J_is_singular_flag;
    // Stores a distance instead of an absolute count: 12 iterations with the last set-up at 9 give
    // 3. The distance stays meaningful when KINSOL's counter has another value at the restore.
    r->mbset = (int)(qel_kinsol_iterations(bs) - kin_mem->kin_nnilset);
    copy_reals(r->kin_f_scale, NV_DATA_S(bs->f_scale), n);
    copy_reals(r->kin_y_scale, NV_DATA_S(s->kin_y_scale), n);
    // The copy is not limited to n > 0, because both arrays have at least two entries even then.
    memcpy(r->lapack_ipiv, s->lapack_ipiv, sizeof(int) * (size_t)(n + 2));
    return 0;
}

// Counterpart of qel_kinsol_solver_save_state; it reads the record without changing it, so the
// same record can be restored repeatedly.
int qel_kinsol_restore_state_set(qel_block_solver_t* bs, qel_kinsol_solver_reset_t* r) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    long n = bs->n;
    if (n > 0) {
        // The record's flags decide here, not the solver's, which still describe the state being
        // replaced and are overwritten only further down.
        SUNMatrix used =
            modified_matrix(s, r->J_is_singular_flag, r->handling_of_singular_jacobian_flag);
        copy_reals(SM_DATA_D(used), r->J_modified, n * n);
        copy_reals(SM_DATA_D(bs->J), r->J, n * n);
    }
    bs->scale_update_time = r->kin_scale_update_time;
    bs->force_rescaling = r->force_rescaling;
    s->force_new_J_flag = r->force_new_J_flag;
    s->handling_of_singular_jacobian_flag = r->handling_of_singular_jacobian_flag;
    s->J_is_singular_flag = r->J_is_singular_flag;
    /* KINSOL's set-up schedule resumes where it was. */
    kin_mem->kin_nnilset = qel_kinsol_iterations(bs) - r->mbset;
    copy_reals(NV_DATA_S(bs->f_scale), r->kin_f_scale, n);
    copy_reals(NV_DATA_S(s->kin_y_scale), r->kin_y_scale, n);
    memcpy(s->lapack_ipiv, r->lapack_ipiv, sizeof(int) * (size_t)(n + 2));
    return 0;
}

// Copies the contents of the arrays, since assigning the struct would leave two records sharing
// the same arrays and freeing them twice. Both records must have been made for the block's n.
int qel_kinsol_copy_saved_state(qel_block_solver_t* bs, const qel_kinsol_solver_reset_t* from,
                                qel_kinsol_solver_reset_t* to) {
    long n = bs->n;
    copy_reals(to->J, from->J, n * n);
    copy_reals(to->J_modified, from->J_modified, n * n);
    memcpy(to->lapack_ipiv, from->lapack_ipiv, sizeof(int) * (size_t)(n + 2));
    copy_reals(to->kin_y_scale, from->kin_y_scale, n);
    copy_reals(to->kin_f_scale, from->kin_f_scale, n);
    to->J_is_singular_flag = from->J_is_singular_flag;
    to->handling_of_singular_jacobian_flag = from->handling_of_singular_jacobian_flag;
    to->mbset = from->mbset;
    to->force_new_J_flag = from->force_new_J_flag;
    to->kin_scale_update_time = from->kin_scale_update_time;
    to->force_rescaling = from->force_rescaling;
    return 0;
}

/* ---- completed steps and restores ---- */

static void log_state_lines(qel_block_solver_t* bs, qel_log_node_t node) {
    // The distance comes from the saved record and the other values from the live solver, so both
    // callers log only after the copy, when the two agree.
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    KINMem kin_mem = qel_kinsol_mem(bs);
    qel_log_t* log = bs->log;
    qel_log_fmt(log, node, logInfo, "<mbset: %d> <nni: %d> < nnilset: %d>", s->saved_state->mbset,
                (int)qel_kinsol_iterations(bs), (int)kin_mem->kin_nnilset);
    qel_log_ints(log, node, logInfo, "handling_singular", &s->handling_of_singular_jacobian_flag, 1);
    qel_log_ints(log, node, logInfo, "is_singular", &s->J_is_singular_flag, 1);
    qel_log_ints(log, node, logInfo, "force_rescaling", &bs->force_rescaling, 1);
    qel_log_reals(log, node, logInfo, "residual_scaling_update_time", &bs->scale_update_time, 1);
    qel_log_reals(log, node, logInfo, "iv_scaling", NV_DATA_S(s->kin_y_scale), bs->n);
    qel_log_reals(log, node, logInfo, "residual_scaling", NV_DATA_S(bs->f_scale), bs->n);
}

// Does nothing unless solves are to start from the last accepted step. A block of one variable set
// to use Brent is handed to that solver, and the Newton state is then left alone.
int qel_kinsol_completed_integrator_step(qel_block_solver_t* bs) {
    int behaviour = qel_block_solver_use_save_restore_state_behaviour(bs);
    if (bs->n == 1 && bs->options->use_Brent_in_1d_flag && behaviour) {
        return qel_brent_completed_integrator_step(bs);
    }
    if (!behaviour) return 0;
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    s->time_of_last_completed_step = bs->cur_time;
    // In this mode the call fills last_accepted_x from the model. If it fails, the return below
    // comes before the save, so the record keeps the Newton state of the previous save.
    int r = bs->F(bs->problem_data, bs->last_accepted_x, bs->res, QEL_BLOCK_MODE_INITIALIZE);
    if (r != 0) {
        qel_log_node(bs->log, logError, "ReadLastIterationVariables",
                     "Failed to read the iteration variables, <errorCode: %d> in <block: %s>", r,
                     bs->label);
        return r;
    }
    // Evaluated once, so that the log node is entered and left under the same condition; node is
    // used only when it is set.
    int detailed = qel_block_solver_log_level(bs) >= 6;
    qel_log_node_t node = {0};
    if (detailed) {
        node = qel_log_enter_fmt(bs->log, logInfo, "KinsolSaveState",
                                 "Saving the Kinsol state in <block:%s>", bs->label);
        qel_log_reals(bs->log, node, logInfo, "ivs", bs->last_accepted_x, bs->n);
    }
    qel_kinsol_solver_save_state(bs, s->saved_state);
    if (detailed) {
        log_state_lines(bs, node);
        qel_log_leave(bs->log, node);
    }
    return 0;
}

int qel_kinsol_restore_state(qel_block_solver_t* bs) {
    qel_kinsol_solver_t* s = qel_kinsol_of(bs);
    // The model gets its accepted values back before the solver is touched; if that fails, the
    // live Newton state stays as it is.
    int r = bs->F(bs->problem_data, bs->last_accepted_x, bs->res, QEL_BLOCK_MODE_WRITE_BACK);
    if (r != 0) {
        qel_log_node(bs->log, logError, "ErrorSettingInitialGuess",
                     "<errorCode: %d> returned from <block: %s> when setting the initial guess.", r,
                     bs->label);
        return r;
    }
    int detailed = qel_block_solver_log_level(bs) >= 6;
    qel_log_node_t node = {0};
    if (detailed) {
        node = qel_log_enter_fmt(bs->log, logInfo, "KinsolRestoreState",
                                 "Restoring the Kinsol state in <block:%s>", bs->label);
        qel_log_reals(bs->log, node, logInfo, "ivs", bs->last_accepted_x, bs->n);
    }
    qel_kinsol_restore_state_set(bs, s->saved_state);
    if (detailed) {
        log_state_lines(bs, node);
        qel_log_leave(bs->log, node);
    }
    return 0;
}

/* ---- byte form ---- */

static uint8_t* write_int(uint8_t* position, int value) {
    int32_t v = (int32_t)value;
    return qel_serialize_array(position, &v, 1, sizeof v);
}

// Reads through a 32-bit variable to match write_int, then converts to int.
static const uint8_t* read_int(const uint8_t* position, int* value) {
    int32_t v = 0;
    position = qel_deserialize_array(&v, position, 1, sizeof v);
    *value = (int)v;
    return position;
}

// The caller must provide room for serialized_size(n) bytes. A change of the order or number of
// fields has to be made in the reader and the size function as well.
uint8_t* qel_kinsol_solver_serialize_saved_state(uint8_t* position,
                                                 const qel_kinsol_solver_reset_t* r, int n) {
    size_t k = n > 0 ? (size_t)n : 0;
    position = write_int(position, r->force_new_J_flag);
    position = write_int(position, r->force_rescaling);
    position = write_int(position, r->handling_of_singular_jacobian_flag);
    position = write_int(position, r->J_is_singular_flag);
    position = write_int(position, r->mbset);
    position = qel_serialize_array(position, &r->kin_scale_update_time, 1, sizeof(double));
    position = qel_serialize_array(position, r->kin_f_scale, k, sizeof(double));
    position = qel_serialize_array(position, r->kin_y_scale, k, sizeof(double));
    // The pivot array is two longer than n, so two integers are written even for a block without
    // variables.
    for (size_t i = 0; i < k + 2; i++) position = write_int(position, r->lapack_ipiv[i]);
    position = qel_serialize_array(position, r->J, k * k, sizeof(double));
    position = qel_serialize_array(position, r->J_modified, k * k, sizeof(double));
    return position;
}

// The bytes do not contain n: the caller must pass the one they were written with, and a full
// record must be readable from position. The caller owns the new record.
const uint8_t* qel_kinsol_solver_deserialize_saved_state(const uint8_t* position,
                                                         qel_kinsol_solver_reset_t** state, int n) {
    qel_kinsol_solver_reset_t* r = new_record(n);
    *state = r;
    // Without a record nothing is read, and the position comes back unmoved; *state is null and
    // tells the caller of the failure.
    if (r == nullptr) return position;
    size_t k = n > 0 ? (size_t)n : 0;
    // The flags are read in the order they were written; since they are all plain integers, a
    // swapped pair would go unnoticed.
    position = read_int(position, &r->force_new_J_flag);
    position = read_int(position, &r->force_rescaling);
    position = read_int(position, &r->handling_of_singular_jacobian_flag);
    position = read_int(position, &r->J_is_singular_flag);
    position = read_int(position, &r->mbset);
    position = qel_deserialize_array(&r->kin_scale_update_time, position, 1, sizeof(double));
    position = qel_deserialize_array(r->kin_f_scale, position, k, sizeof(double));
    position = qel_deserialize_array(r->kin_y_scale, position, k, sizeof(double));
    for (size_t i = 0; i < k + 2; i++) position = read_int(position, &r->lapack_ipiv[i]);
    position = qel_deserialize_array(r->J, position, k * k, sizeof(double));
    position = qel_deserialize_array(r->J_modified, position, k * k, sizeof(double));
    return position;
}

static size_t serialized_size(int n) {
    size_t k = n > 0 ? (size_t)n : 0;
    // 28 bytes are five 4-byte integers and one 8-byte time, followed by the pivots, two matrices
    // and two scalings. For n = 3 this is 28 + 20 + 192 = 240 bytes, for n = 0 it is 36.
    return 28 + 4 * (k + 2) + 8 * (2 * k * k + 2 * k);
}

// Adds to what *size holds, so the caller must set it beforehand and can sum several records.
int qel_kinsol_solver_saved_state_size(size_t* size, int n) {
    *size += serialized_size(n);
    return 0;
}

/* ---- the row of the unit-state snapshots ---- */

static void* saved_state_new(qel_block_solver_t* bs) { return qel_kinsol_solver_saved_state_new(bs); }
static void delete_saved_state(void* r) {
    qel_kinsol_solver_delete_saved_state((qel_kinsol_solver_reset_t*)r);
}
// Hands out the solver's own record, not a copy; the solver frees it on deletion, so the receiver
// must not.
static void* solver_saved_state(qel_block_solver_t* bs) { return qel_kinsol_of(bs)->saved_state; }
static int copy_saved_state(qel_block_solver_t* bs, const void* from, void* to) {
    return qel_kinsol_copy_saved_state(bs, (const qel_kinsol_solver_reset_t*)from,
                                       (qel_kinsol_solver_reset_t*)to);
}
static int save_state(qel_block_solver_t* bs, void* r) {
    return qel_kinsol_solver_save_state(bs, (qel_kinsol_solver_reset_t*)r);
}
static int restore_state_set(qel_block_solver_t* bs, void* r) {
    return qel_kinsol_restore_state_set(bs, (qel_kinsol_solver_reset_t*)r);
}
static uint8_t* serialize_saved_state(uint8_t* position, const void* r, int n) {
    return qel_kinsol_solver_serialize_saved_state(position, (const qel_kinsol_solver_reset_t*)r, n);
}
// The typed local is needed because a pointer to void* cannot stand in for a pointer to a record
// pointer. When memory is exhausted *r becomes null.
static const uint8_t* deserialize_saved_state(const uint8_t* position, void** r, int n) {
    qel_kinsol_solver_reset_t* record = nullptr;
    position = qel_kinsol_solver_deserialize_saved_state(position, &record, n);
    *r = record;
    return position;
}

// Matched by position against the operations type. The size entry is serialized_size, which
// returns the size, and not the public function that adds to a total.
const qel_block_saved_state_ops_t qel_kinsol_saved_state_ops = {
    saved_state_new,   delete_saved_state, solver_saved_state,    copy_saved_state,
    save_state,        restore_state_set,  serialized_size,       serialize_saved_state,
    deserialize_saved_state,
};
