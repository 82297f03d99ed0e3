/* The structure of the torn block's Jacobian as both registrations answer
 * it: twelve part functions each (dimension answer, column pointers and row
 * indices of L, A12, A21 and A22), their part tables and the structure
 * callbacks. The sparse torn solver asks for the structure once, when it
 * sets the block up; the answers never change. */
#include <stdlib.h>

#include "Zolmar5_pending.h"
#include "torn_block_0_structure.h"
#include "torn_block_jacobian.h"

namespace {

/* values[0 .. count-1] into (*out)[0 .. count-1], in index order. */
void store(qel_int_t** out, const qel_int_t* values, int count) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    qel_int_t* a = *out;
    for (int k = 0; k < count; k++) a[k] = values[k];
    qel_dynamic_function_free(&mark);
}

/* Which slot of the part table answers which structure request, in the
 * order the requests are compared. */
struct structure_request {
    int code;
    jacobian_structure_part_t jacobian_parts_t::*slot;
};
constexpr structure_request kStructureRequests[] = {
    {QEL_BLOCK_JACOBIAN_L_DIMENSIONS, &jacobian_parts_t::L_dim},
    {QEL_BLOCK_JACOBIAN_L_COLPTR, &jacobian_parts_t::L_col},
    {QEL_BLOCK_JACOBIAN_L_ROWIND, &jacobian_parts_t::L_row},
    {QEL_BLOCK_JACOBIAN_A12_DIMENSIONS, &jacobian_parts_t::A12_dim},
    {QEL_BLOCK_JACOBIAN_A12_COLPTR, &jacobian_parts_t::A12_col},
    {QEL_BLOCK_JACOBIAN_A12_ROWIND, &jacobian_parts_t::A12_row},
    {QEL_BLOCK_JACOBIAN_A21_DIMENSIONS, &jacobian_parts_t::A21_dim},
    {QEL_BLOCK_JACOBIAN_A21_COLPTR, &jacobian_parts_t::A21_col},
    {QEL_BLOCK_JACOBIAN_A21_ROWIND, &jacobian_parts_t::A21_row},
    {QEL_BLOCK_JACOBIAN_A22_DIMENSIONS, &jacobian_parts_t::A22_dim},
    {QEL_BLOCK_JACOBIAN_A22_COLPTR, &jacobian_parts_t::A22_col},
    {QEL_BLOCK_JACOBIAN_A22_ROWIND, &jacobian_parts_t::A22_row},
};

/* The callback of one registration: a fresh part table per request, the
 * slot the code names, the table freed again. A code that names no part
 * writes nothing and is no failure. */
int answer_structure(jacobian_parts_t* (*make_table)(void), qel_int_t** out, int request) {
    jacobian_parts_t* parts = make_table();
    if (parts == nullptr) {
        return -1;
    }
    for (const structure_request& r : kStructureRequests) {
        if (r.code == request) {
            (parts->*r.slot)(out);
            break;
        }
    }
    free(parts);
    return 0;
}

}  // namespace

/* ---- Simulation registration ---- */

void L_0_dim(qel_int_t** out) { store(out, torn_block_0_L_dimensions, 3); }
void L_0_col(qel_int_t** out) { store(out, torn_block_0_L_col_ptrs, torn_block_0_L_columns + 1); }
void L_0_row(qel_int_t** out) { store(out, torn_block_0_L_row_ind, torn_block_0_L_nnz); }
void A12_0_dim(qel_int_t** out) { store(out, torn_block_0_A12_dimensions, 3); }
void A12_0_col(qel_int_t** out) {
    store(out, torn_block_0_A12_col_ptrs, torn_block_0_A12_columns + 1);
}
void A12_0_row(qel_int_t** out) { store(out, torn_block_0_A12_row_ind, torn_block_0_A12_nnz); }
void A21_0_dim(qel_int_t** out) { store(out, torn_block_0_A21_dimensions, 3); }
void A21_0_col(qel_int_t** out) {
    store(out, torn_block_0_A21_col_ptrs, torn_block_0_A21_columns + 1);
}
void A21_0_row(qel_int_t** out) { store(out, torn_block_0_A21_row_ind, torn_block_0_A21_nnz); }
void A22_0_dim(qel_int_t** out) { store(out, torn_block_0_A22_dimensions, 3); }
void A22_0_col(qel_int_t** out) {
    store(out, torn_block_0_A22_col_ptrs, torn_block_0_A22_columns + 1);
}
void A22_0_row(qel_int_t** out) { store(out, torn_block_0_A22_row_ind, torn_block_0_A22_nnz); }

/* The value slots wait for the values of the parts, which are not built
 * into this unit yet; the registrations' values callback is the matching
 * stand-in, so these slots are never reached. */
jacobian_parts_t* jacobian_init_0(void) {
    jacobian_parts_t* parts = (jacobian_parts_t*)malloc(sizeof(jacobian_parts_t));
    if (parts == nullptr) {
        return nullptr;
    }
    *parts = {L_0_dim,   L_0_col,   L_0_row,   pending_jacobian_part_values,
              A12_0_dim, A12_0_col, A12_0_row, pending_jacobian_part_values,
              A21_0_dim, A21_0_col, A21_0_row, pending_jacobian_part_values,
              A22_0_dim, A22_0_col, A22_0_row, pending_jacobian_part_values};
    return parts;
}

int zolmar5_equ::jacobian_struct_0(qel_t*, qel_real_t*, qel_int_t** out, int request) {
    return answer_structure(jacobian_init_0, out, request);
}

/* ---- Initialization registration: the same answers, the same tables ---- */

void L_0_dim_init(qel_int_t** out) { store(out, torn_block_0_L_dimensions, 3); }
void L_0_col_init(qel_int_t** out) {
    store(out, torn_block_0_L_col_ptrs, torn_block_0_L_columns + 1);
}
void L_0_row_init(qel_int_t** out) { store(out, torn_block_0_L_row_ind, torn_block_0_L_nnz); }
void A12_0_dim_init(qel_int_t** out) { store(out, torn_block_0_A12_dimensions, 3); }
void A12_0_col_init(qel_int_t** out) {
    store(out, torn_block_0_A12_col_ptrs, torn_block_0_A12_columns + 1);
}
void A12_0_row_init(qel_int_t** out) {
    store(out, torn_block_0_A12_row_ind, torn_block_0_A12_nnz);
}
void A21_0_dim_init(qel_int_t** out) { store(out, torn_block_0_A21_dimensions, 3); }
void A21_0_col_init(qel_int_t** out) {
    store(out, torn_block_0_A21_col_ptrs, torn_block_0_A21_columns + 1);
}
void A21_0_row_init(qel_int_t** out) {
    store(out, torn_block_0_A21_row_ind, torn_block_0_A21_nnz);
}
void A22_0_dim_init(qel_int_t** out) { store(out, torn_block_0_A22_dimensions, 3); }
void A22_0_col_init(qel_int_t** out) {
    store(out, torn_block_0_A22_col_ptrs, torn_block_0_A22_columns + 1);
}
void A22_0_row_init(qel_int_t** out) {
    store(out, torn_block_0_A22_row_ind, torn_block_0_A22_nnz);
}

jacobian_parts_t* jacobian_init_0_init(void) {
    jacobian_parts_t* parts = (jacobian_parts_t*)malloc(sizeof(jacobian_parts_t));
    if (parts == nullptr) {
        return nullptr;
    }
    *parts = {L_0_dim_init,   L_0_col_init,   L_0_row_init,   pending_jacobian_part_values,
              A12_0_dim_init, A12_0_col_init, A12_0_row_init, pending_jacobian_part_values,
              A21_0_dim_init, A21_0_col_init, A21_0_row_init, pending_jacobian_part_values,
              A22_0_dim_init, A22_0_col_init, A22_0_row_init, pending_jacobian_part_values};
    return parts;
}

int zolmar5_equ_init::jacobian_struct_0(qel_t*, qel_real_t*, qel_int_t** out, int request) {
    return answer_structure(jacobian_init_0_init, out, request);
}
