/* The Jacobian of the torn multibody block in its four sparse parts L, A12,
 * A21 and A22, as the sparse torn solver asks for it: the part functions
 * (dimension answer, column pointers, row indices and values of each part),
 * the part table that lists them, and each registration's value and
 * structure callbacks.
 *
 * The simulation registration (label "1") and the initialization
 * registration (label "(init)1") each have their own part functions (the
 * latter ending in _init), their own part table and their own callbacks
 * under the same names in their own namespace; both answer the same
 * structure, from the one set of tables that the block's description gives
 * (torn_block_0_structure.h). */
#ifndef TORN_BLOCK_JACOBIAN_H
#define TORN_BLOCK_JACOBIAN_H

#include "Zolmar5_model.h"

/* A structure function writes its constants into elements 0 .. N-1 of the
 * array *out (N: 3 for a dimension answer, columns + 1 for column
 * pointers, non-zeros for row indices); a values function writes the
 * part's non-zero values into *out in the order of its row indices. */
typedef void (*jacobian_structure_part_t)(qel_int_t** out);
typedef void (*jacobian_values_part_t)(qel_t* qel, qel_real_t** out);

/* The sixteen part functions of one registration, part by part. */
typedef struct jacobian_parts_t {
    jacobian_structure_part_t L_dim, L_col, L_row;
    jacobian_values_part_t L_eval;
    jacobian_structure_part_t A12_dim, A12_col, A12_row;
    jacobian_values_part_t A12_eval;
    jacobian_structure_part_t A21_dim, A21_col, A21_row;
    jacobian_values_part_t A21_eval;
    jacobian_structure_part_t A22_dim, A22_col, A22_row;
    jacobian_values_part_t A22_eval;
} jacobian_parts_t;

void L_0_dim(qel_int_t** out);
void L_0_col(qel_int_t** out);
void L_0_row(qel_int_t** out);
void A12_0_dim(qel_int_t** out);
void A12_0_col(qel_int_t** out);
void A12_0_row(qel_int_t** out);
void A21_0_dim(qel_int_t** out);
void A21_0_col(qel_int_t** out);
void A21_0_row(qel_int_t** out);
void A22_0_dim(qel_int_t** out);
void A22_0_col(qel_int_t** out);
void A22_0_row(qel_int_t** out);
/* Values of the current variable vector into (*out)[0 .. nnz-1]: 13,553 for
 * L, 720 for A12, 94 for A21, 14 for A22. */
void L_0_eval(qel_t* qel, qel_real_t** out);
void A12_0_eval(qel_t* qel, qel_real_t** out);
void A21_0_eval(qel_t* qel, qel_real_t** out);
void A22_0_eval(qel_t* qel, qel_real_t** out);

void L_0_dim_init(qel_int_t** out);
void L_0_col_init(qel_int_t** out);
void L_0_row_init(qel_int_t** out);
void A12_0_dim_init(qel_int_t** out);
void A12_0_col_init(qel_int_t** out);
void A12_0_row_init(qel_int_t** out);
void A21_0_dim_init(qel_int_t** out);
void A21_0_col_init(qel_int_t** out);
void A21_0_row_init(qel_int_t** out);
void A22_0_dim_init(qel_int_t** out);
void A22_0_col_init(qel_int_t** out);
void A22_0_row_init(qel_int_t** out);
void L_0_eval_init(qel_t* qel, qel_real_t** out);

/* Both registrations: the number of L's values that read the variable
 * vector (one int), their positions, increasing, and those values alone
 * into the whole array of L's values; the other values of L are literals. */
void L_0_varying_count(qel_int_t** out);
void L_0_varying_positions(qel_int_t** out);
void L_0_varying_eval(qel_t* qel, qel_real_t** out);
void A12_0_eval_init(qel_t* qel, qel_real_t** out);
void A21_0_eval_init(qel_t* qel, qel_real_t** out);
void A22_0_eval_init(qel_t* qel, qel_real_t** out);

/* A copy of a registration's part table on the process heap (the caller
 * frees it); null when it cannot be allocated. The callbacks below do not
 * need one: they answer from the registration's own constant table. */
jacobian_parts_t* jacobian_init_0(void);
jacobian_parts_t* jacobian_init_0_init(void);

/* The callbacks registered for block 0. The value callback has the part
 * whose values code (QEL_BLOCK_JACOBIAN_L_VALUES, _A12_, _A21_, _A22_,
 * QEL_BLOCK_JACOBIAN_L_VARYING_VALUES) names write into *out, the
 * structure callback the part function whose structure code names it
 * (QEL_BLOCK_JACOBIAN_L_VARYING_COUNT and _POSITIONS among them); x is not
 * read. 0, or -1 for a code that names nothing, which writes nothing. */
namespace zolmar5_equ {
int jacobian_0(qel_t* qel, qel_real_t* x, qel_real_t** out, int request);
int jacobian_struct_0(qel_t* qel, qel_real_t* x, qel_int_t** out, int request);
}
namespace zolmar5_equ_init {
int jacobian_0(qel_t* qel, qel_real_t* x, qel_real_t** out, int request);
int jacobian_struct_0(qel_t* qel, qel_real_t* x, qel_int_t** out, int request);
}

#endif
