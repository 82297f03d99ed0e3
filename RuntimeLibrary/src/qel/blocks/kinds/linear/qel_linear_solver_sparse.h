/* Compressed-sparse-column matrices and the sparse torn Jacobian of large
 * torn linear blocks.
 *
 * A torn block is described by four sparse parts: L (torn equations
 * against torn variables, lower triangular with its diagonal entry first in
 * every column), A12 (torn equations against iteration variables), A21
 * (residual equations against torn variables) and A22 (residual equations
 * against iteration variables). The dense Jacobian of the iteration
 * variables is the Schur complement A22 - A21 * L^-1 * A12. */
#ifndef QEL_LINEAR_SOLVER_SPARSE_H
#define QEL_LINEAR_SOLVER_SPARSE_H

#include "qel_types.h"

struct qel_block_solver_t;
struct qel_sparse_schedule_t;

typedef enum qel_matrix_type_e : int {
    QEL_MATRIX_DENSE = 0,
    QEL_MATRIX_SPARSE_CSC = 1
} qel_matrix_type_t;

/* Common head of matrix records. */
typedef struct qel_matrix_t {
    qel_matrix_type_t type;
} qel_matrix_t;

typedef struct qel_matrix_sparse_csc_t {
    qel_matrix_t type;
    qel_int_t nbr_cols;
    qel_int_t nbr_rows;
    qel_int_t nnz;
    qel_int_t* col_ptrs; /* column j: entries col_ptrs[j] .. col_ptrs[j+1]-1 */
    qel_int_t* row_ind;
    double* x;
} qel_matrix_sparse_csc_t;

/* The torn data of one block. */
typedef struct qel_linear_solver_sparse_t {
    qel_matrix_sparse_csc_t* L;
    qel_matrix_sparse_csc_t* A12;
    qel_matrix_sparse_csc_t* A21;
    qel_matrix_sparse_csc_t* A22;
    qel_matrix_sparse_csc_t* M1; /* L^-1 * A12, pattern fixed at set-up; no x */
    qel_int_t** nz_patterns;      /* per A12 column: reached torn variables, increasing */
    qel_int_t** nz_pattern_sizes; /* per pattern entry: parity of L's below-diagonal count */
    qel_int_t** M1_patterns;      /* per M1 column: entry positions that meet A21 */
    qel_int_t* nz_sizes;
    qel_int_t* M1_sizes;
    qel_int_t* nz_offsets;
    double** work_x; /* dense work vectors, zero between uses */
    qel_int_t max_threads;
    /* The forward substitutions through L as the set-up orders them for
     * speed (qel_linear_solver_sparse.cpp); every value bit for bit the
     * one the column-wise substitution gives. */
    struct qel_sparse_schedule_t* schedule;
    /* 1: the substitution lane by lane in plain C++, as on machines without
     * SSE2 (tests compare the paths); 0: four lanes at once where the
     * processor has AVX, else two. */
    int portable_substitution;
    /* When the block says which values of L can change between evaluations
     * (QEL_BLOCK_JACOBIAN_L_VARYING_COUNT), L is asked whole once and then
     * only for those; the diagonals among them are the columns
     * L_varying_diagonals (L_n_varying_diagonals of them), the only ones
     * inverted again. -1 when the block does not say: L whole every time. */
    qel_int_t L_n_varying_diagonals;
    qel_int_t* L_varying_diagonals;
    int L_written_whole; /* L's other values are in place, diagonal inverted */
} qel_linear_solver_sparse_t;

qel_matrix_sparse_csc_t* qel_linear_solver_create_sparse_matrix(int rows, int cols, int nnz);
void qel_linear_solver_delete_sparse_matrix(qel_matrix_sparse_csc_t* A);

/* Builds the block's torn data at its first solve; 0 or -1. */
int qel_linear_solver_sparse_setup(struct qel_block_solver_t* block_solver);
/* Creates and fills the structure of the four parts; 0 or -1. */
int qel_linear_solver_init_sparse_matrices(struct qel_block_solver_t* block_solver);
/* Writes A22 - A21 * L^-1 * A12 into the block solver's J; 0, -1 or the
 * failing values request's result. */
int qel_linear_solver_sparse_compute_jacobian(struct qel_block_solver_t* block_solver);
/* M1's values from the last Jacobian, in the order of its entries, into x
 * (M1->nnz of them): the substitution keeps them in its own layout. */
void qel_linear_solver_sparse_m1_values(const qel_linear_solver_sparse_t* sp, double* x);
/* The lanes the substitution uses on this processor: 4 with AVX, else 2. */
int qel_linear_solver_sparse_substitution_width(void);
/* The schedule built again for `width` lanes (2 or 4), so that tests can
 * run every path on the same data; a four-lane schedule runs lane by lane
 * on a processor without AVX. 0, or -1 (the old schedule kept). */
int qel_linear_solver_sparse_rebuild_schedule(qel_linear_solver_sparse_t* sp, int width);
int qel_linear_solver_sparse_schedule_width(const qel_linear_solver_sparse_t* sp);
/* Frees the torn data; a block without any is accepted. */
void qel_linear_solver_sparse_delete(struct qel_block_solver_t* block_solver);

/* Matrix operations. */
void qel_linear_solver_sparse_compute_sparsity_backsolve_dfs(const qel_matrix_sparse_csc_t* L,
                                                             qel_int_t* pattern, qel_int_t column,
                                                             qel_int_t* marks, qel_int_t* count);
void qel_linear_solver_sparse_backsolve(const qel_matrix_sparse_csc_t* L,
                                        const qel_matrix_sparse_csc_t* B, const qel_int_t* pattern,
                                        const qel_int_t* parities, qel_int_t pattern_size,
                                        qel_int_t column, double* work);
void qel_linear_solver_sparse_multiply_column(const qel_matrix_sparse_csc_t* A,
                                              const qel_matrix_sparse_csc_t* B,
                                              const qel_int_t* positions, qel_int_t count,
                                              qel_int_t column, double* C);
/* C += A and x = A's entries, C and x dense column-major with dense_rows
 * rows. */
void qel_linear_solver_sparse_add_inplace(const qel_matrix_sparse_csc_t* A, double* C,
                                          qel_int_t dense_rows);
void qel_linear_solver_csc_to_dense(const qel_matrix_sparse_csc_t* A, double* x,
                                    qel_int_t dense_rows);

#endif
