/* The structure of the torn block's Jacobian as both registrations answer
 * it: twelve part functions each (dimension answer, column pointers and row
 * indices of L, A12, A21 and A22). The sparse torn solver asks for the
 * structure once, when it sets the block up; the answers never change. */
#include "torn_block_0_structure.h"
#include "torn_block_0_values.h"
#include "torn_block_jacobian.h"

namespace {

/* values[0 .. count-1] into (*out)[0 .. count-1], in index order. */
void store(qel_int_t** out, const qel_int_t* values, int count) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    qel_int_t* a = *out;
    for (int k = 0; k < count; k++) a[k] = values[k];
    qel_dynamic_function_free(&mark);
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

/* ---- Both registrations: the values of L that read the variable vector ---- */

void L_0_varying_count(qel_int_t** out) {
    const qel_int_t count = torn_block_0_L_n_varying;
    store(out, &count, 1);
}
void L_0_varying_positions(qel_int_t** out) {
    store(out, torn_block_0_L_varying, torn_block_0_L_n_varying);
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
