/* The sparse torn Jacobian: the compressed-sparse-column parts L, A12, A21
 * and A22 of a torn block, the sparsity of L^-1 * A12 computed once, and
 * the dense Schur complement A22 - A21 * L^-1 * A12 at every evaluation.
 *
 * An evaluation touches pattern entries only: one sparse forward
 * substitution per iteration variable, written straight into M1's entries
 * in an order fixed at set-up (the schedule, below), and one sparse
 * product restricted to torn variables that reach the residuals; it
 * allocates nothing. */
#include "qel_linear_solver_sparse.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#if defined(__SSE2__) && !defined(QEL_PORTABLE_SUBSTITUTION)
#include <immintrin.h>
#endif

#include "qel_block_residual.h"
#include "qel_block_solver.h"
#include "qel_linear_solver.h"

qel_matrix_sparse_csc_t* qel_linear_solver_create_sparse_matrix(int rows, int cols, int nnz) {
    qel_matrix_sparse_csc_t* A = (qel_matrix_sparse_csc_t*)calloc(1, sizeof *A);
    if (A == nullptr) {
        return nullptr;
    }
    A->type.type = QEL_MATRIX_SPARSE_CSC;
    A->nbr_rows = rows;
    A->nbr_cols = cols;
    A->nnz = nnz;
    A->col_ptrs = (qel_int_t*)calloc((size_t)cols + 1, sizeof(qel_int_t));
    A->row_ind = (qel_int_t*)calloc(nnz > 0 ? (size_t)nnz : 1, sizeof(qel_int_t));
    A->x = (double*)calloc(nnz > 0 ? (size_t)nnz : 1, sizeof(double));
    if (A->col_ptrs == nullptr || A->row_ind == nullptr || A->x == nullptr) {
        qel_linear_solver_delete_sparse_matrix(A);
        return nullptr;
    }
    return A;
}

void qel_linear_solver_delete_sparse_matrix(qel_matrix_sparse_csc_t* A) {
    if (A == nullptr) {
        return;
    }
    free(A->col_ptrs);
    free(A->row_ind);
    free(A->x);
    free(A);
}

static int compare(const void* a, const void* b) {
    qel_int_t x = *(const qel_int_t*)a;
    qel_int_t y = *(const qel_int_t*)b;
    return (x > y) - (x < y);
}

static qel_linear_solver_sparse_t* sparse_data(qel_block_solver_t* bs) {
    return ((qel_linear_solver_t*)bs->solver)->Jsp;
}

/* ---- structure ---- */

typedef struct {
    const char* part;
    int dimensions, col_ptrs, row_ind;
} part_requests_t;

static const part_requests_t part_requests[4] = {
    {"L", QEL_BLOCK_JACOBIAN_L_DIMENSIONS, QEL_BLOCK_JACOBIAN_L_COLPTR,
     QEL_BLOCK_JACOBIAN_L_ROWIND},
    {"A12", QEL_BLOCK_JACOBIAN_A12_DIMENSIONS, QEL_BLOCK_JACOBIAN_A12_COLPTR,
     QEL_BLOCK_JACOBIAN_A12_ROWIND},
    {"A21", QEL_BLOCK_JACOBIAN_A21_DIMENSIONS, QEL_BLOCK_JACOBIAN_A21_COLPTR,
     QEL_BLOCK_JACOBIAN_A21_ROWIND},
    {"A22", QEL_BLOCK_JACOBIAN_A22_DIMENSIONS, QEL_BLOCK_JACOBIAN_A22_COLPTR,
     QEL_BLOCK_JACOBIAN_A22_ROWIND},
};

static void report_structure_failure(qel_block_solver_t* bs, const char* what, const char* part) {
    char fmt[200];
    snprintf(fmt, sizeof fmt, "The method to retrieve the Jacobian %s (for %s) in <block: %%s> failed.",
             what, part);
    qel_log_node(bs->log, logError, "JacobianSparsity", fmt, bs->label);
}

int qel_linear_solver_init_sparse_matrices(qel_block_solver_t* bs) {
    qel_linear_solver_sparse_t* sp = sparse_data(bs);
    if (bs->Jacobian_structure == nullptr) {
        qel_log_node(bs->log, logError, "MissingJacobianSparsity",
                     "The method to compute the Jacobian structure is missing in <block: %s>.",
                     bs->label);
        return -1;
    }
    qel_matrix_sparse_csc_t** parts[4] = {&sp->L, &sp->A12, &sp->A21, &sp->A22};
    for (int p = 0; p < 4; p++) {
        const part_requests_t* rq = &part_requests[p];
        qel_int_t dims[3] = {0, 0, 0};
        qel_int_t* out = dims;
        if (bs->Jacobian_structure(bs->problem_data, nullptr, &out, rq->dimensions) != 0) {
            report_structure_failure(bs, "dimensions", rq->part);
            return -1;
        }
        /* A part without rows or columns is absent from this block. */
        if (dims[1] <= 0 || dims[2] <= 0) {
            continue;
        }
        qel_matrix_sparse_csc_t* A =
            qel_linear_solver_create_sparse_matrix(dims[2], dims[1], dims[0] > 0 ? dims[0] : 0);
        if (A == nullptr) {
            qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                         "Could not allocate memory for block solver");
            return -1;
        }
        *parts[p] = A;
        if (bs->Jacobian_structure(bs->problem_data, nullptr, &A->col_ptrs, rq->col_ptrs) != 0) {
            report_structure_failure(bs, "column pointers", rq->part);
            return -1;
        }
        if (bs->Jacobian_structure(bs->problem_data, nullptr, &A->row_ind, rq->row_ind) != 0) {
            report_structure_failure(bs, "row indices", rq->part);
            return -1;
        }
    }
    return 0;
}

/* A fault found in the structure of a part: the log format (its attributes
 * the part's name, then up to four numbers) and its numbers. */
typedef struct {
    const char* fmt;
    const char* part;
    int v[4];
} structure_fault_t;

static int fault(structure_fault_t* f, const char* fmt, const char* part, int a = 0, int b = 0,
                 int c = 0, int d = 0) {
    f->fmt = fmt;
    f->part = part;
    f->v[0] = a;
    f->v[1] = b;
    f->v[2] = c;
    f->v[3] = d;
    return 1;
}

/* What the set-up and every evaluation rely on in one part, checked once
 * before anything indexes with it: column pointers from 0 up to nnz that
 * never decrease (so every column lies inside the row indices), row indices
 * inside the part and strictly ascending within a column (a repeated row
 * would overwrite the work vector instead of adding to it), and for L each
 * column beginning with its diagonal (the reciprocal goes there, and the
 * forward substitution takes the rest as lying below it). 1 with the fault
 * described in f, 0 when the part is sound. */
static int csc_fault(const qel_matrix_sparse_csc_t* A, const char* name, int lower_triangular,
                     structure_fault_t* f) {
    const qel_int_t* ptr = A->col_ptrs;
    if (ptr[0] != 0) {
        return fault(f, "Torn matrix <matrix: %s>: the first column pointer is <value: %d>, not 0",
                     name, ptr[0]);
    }
    for (qel_int_t c = 0; c < A->nbr_cols; c++) {
        if (ptr[c + 1] < ptr[c]) {
            return fault(f,
                         "Torn matrix <matrix: %s>: column pointer <index: %d> is <value: %d>, "
                         "below the one before it, <value: %d>",
                         name, c + 1, ptr[c + 1], ptr[c]);
        }
    }
    if (ptr[A->nbr_cols] != A->nnz) {
        return fault(
            f,
            "Torn matrix <matrix: %s>: the last column pointer is <value: %d>, not the number of "
            "non-zero elements, <nnz: %d>",
            name, ptr[A->nbr_cols], A->nnz);
    }
    for (qel_int_t c = 0; c < A->nbr_cols; c++) {
        if (lower_triangular && (ptr[c] == ptr[c + 1] || A->row_ind[ptr[c]] != c)) {
            return fault(
                f, "Torn matrix <matrix: %s>: column <column: %d> does not begin with its diagonal",
                name, c);
        }
        for (qel_int_t k = ptr[c]; k < ptr[c + 1]; k++) {
            qel_int_t r = A->row_ind[k];
            if (r < 0 || r >= A->nbr_rows) {
                return fault(f,
                             "Torn matrix <matrix: %s>: row index <row: %d> in column <column: %d> "
                             "lies outside the <rows: %d> rows",
                             name, r, c, A->nbr_rows);
            }
            if (k > ptr[c] && r <= A->row_ind[k - 1]) {
                return fault(
                    f,
                    "Torn matrix <matrix: %s>: row index <row: %d> in column <column: %d> does not "
                    "follow row <row: %d> in ascending order",
                    name, r, c, A->row_ind[k - 1]);
            }
        }
    }
    return 0;
}

/* A part's size against the block: rows and columns it must have. */
static int size_fault(const qel_matrix_sparse_csc_t* A, const char* name, int rows, int cols,
                      structure_fault_t* f) {
    if (A == nullptr) {
        return fault(f, "Torn matrix <matrix: %s> is missing", name);
    }
    if (A->nbr_rows != rows || A->nbr_cols != cols) {
        return fault(f,
                     "Torn matrix <matrix: %s> has <rows: %d> rows and <columns: %d> columns where "
                     "the block "
                     "needs <rows: %d> and <columns: %d>",
                     name, A->nbr_rows, A->nbr_cols, rows, cols);
    }
    return 0;
}

/* The parts must fit together and the n iteration variables of the block,
 * and each must be sound. 0, or 1 with the first fault in f. */
static int structure_fault(const qel_linear_solver_sparse_t* sp, int n, structure_fault_t* f) {
    if (sp->A22 != nullptr &&
        (size_fault(sp->A22, "A22", n, n, f) || csc_fault(sp->A22, "A22", 0, f))) {
        return 1;
    }
    if (sp->L == nullptr) {
        return 0;
    }
    int t = sp->L->nbr_cols;
    return size_fault(sp->L, "L", t, t, f) || csc_fault(sp->L, "L", 1, f) ||
           size_fault(sp->A12, "A12", t, n, f) || csc_fault(sp->A12, "A12", 0, f) ||
           size_fault(sp->A21, "A21", n, t, f) || csc_fault(sp->A21, "A21", 0, f);
}

/* Which values of L the block rewrites at every evaluation, when it says
 * so: the columns whose diagonal is among them. 0 (also when the block
 * does not say: L_n_varying_diagonals stays -1), 1 with a fault of the
 * answer in f, or -1 after a failure that is logged. */
static int read_varying_values(qel_block_solver_t* bs, qel_linear_solver_sparse_t* sp,
                               structure_fault_t* f) {
    const qel_matrix_sparse_csc_t* L = sp->L;
    sp->L_n_varying_diagonals = -1;
    qel_int_t count = -1;
    qel_int_t* out = &count;
    if (bs->Jacobian_structure(bs->problem_data, nullptr, &out,
                               QEL_BLOCK_JACOBIAN_L_VARYING_COUNT) != 0 ||
        count < 0) {
        return 0;
    }
    if (count > L->nnz) {
        return fault(f, "Torn matrix <matrix: %s>: <count: %d> values said to change, more than its "
                        "<nnz: %d>",
                     "L", count, L->nnz);
    }
    qel_int_t* positions = (qel_int_t*)malloc((count > 0 ? (size_t)count : 1) * sizeof(qel_int_t));
    if (positions == nullptr) {
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        return -1;
    }
    out = positions;
    if (bs->Jacobian_structure(bs->problem_data, nullptr, &out,
                               QEL_BLOCK_JACOBIAN_L_VARYING_POSITIONS) != 0) {
        free(positions);
        report_structure_failure(bs, "positions of the changing values", "L");
        return -1;
    }
    int faulty = 0;
    for (qel_int_t i = 0; i < count && !faulty; i++) {
        if (positions[i] < 0 || positions[i] >= L->nnz) {
            faulty = fault(f, "Torn matrix <matrix: %s>: changing value <index: %d> is at "
                              "<position: %d>, outside its <nnz: %d> values",
                           "L", i, positions[i], L->nnz);
        } else if (i > 0 && positions[i] <= positions[i - 1]) {
            faulty = fault(f, "Torn matrix <matrix: %s>: changing value <index: %d> at "
                              "<position: %d> does not follow <position: %d> in ascending order",
                           "L", i, positions[i], positions[i - 1]);
        }
    }
    qel_int_t n = 0;
    qel_int_t* columns = nullptr;
    if (!faulty) {
        columns = (qel_int_t*)malloc(((size_t)L->nbr_cols + 1) * sizeof(qel_int_t));
        /* Both lists increase: one pass finds the diagonals among them. */
        for (qel_int_t c = 0, i = 0; columns != nullptr && c < L->nbr_cols; c++) {
            while (i < count && positions[i] < L->col_ptrs[c]) i++;
            if (i < count && positions[i] == L->col_ptrs[c]) columns[n++] = c;
        }
    }
    free(positions);
    if (faulty) {
        return 1;
    }
    if (columns == nullptr) {
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        return -1;
    }
    sp->L_varying_diagonals = columns;
    sp->L_n_varying_diagonals = n;
    return 0;
}

void qel_linear_solver_sparse_compute_sparsity_backsolve_dfs(const qel_matrix_sparse_csc_t* L,
                                                             qel_int_t* pattern, qel_int_t column,
                                                             qel_int_t* marks, qel_int_t* count) {
    /* Every torn variable that forward substitution reaches from `column`.
     * The pattern itself serves as the work list, so deep chains in L
     * need no recursion; the order is fixed by sorting afterwards. */
    qel_int_t next = *count;
    pattern[(*count)++] = column;
    marks[column] = 1;
    while (next < *count) {
        qel_int_t p = pattern[next++];
        for (qel_int_t k = L->col_ptrs[p]; k < L->col_ptrs[p + 1]; k++) {
            qel_int_t q = L->row_ind[k];
            if (marks[q] == -1) {
                marks[q] = 1;
                pattern[(*count)++] = q;
            }
        }
    }
}

static int build_patterns(qel_block_solver_t* bs, qel_linear_solver_sparse_t* sp) {
    const qel_matrix_sparse_csc_t* L = sp->L;
    const qel_matrix_sparse_csc_t* A12 = sp->A12;
    const qel_matrix_sparse_csc_t* A21 = sp->A21;
    int ncols = A12->nbr_cols;
    int nt = L->nbr_cols;

    sp->nz_patterns = (qel_int_t**)calloc((size_t)ncols, sizeof(qel_int_t*));
    sp->nz_pattern_sizes = (qel_int_t**)calloc((size_t)ncols, sizeof(qel_int_t*));
    sp->M1_patterns = (qel_int_t**)calloc((size_t)ncols, sizeof(qel_int_t*));
    sp->nz_sizes = (qel_int_t*)calloc((size_t)ncols, sizeof(qel_int_t));
    sp->M1_sizes = (qel_int_t*)calloc((size_t)ncols, sizeof(qel_int_t));
    sp->nz_offsets = (qel_int_t*)calloc((size_t)ncols, sizeof(qel_int_t));
    qel_int_t* pattern = (qel_int_t*)calloc((size_t)nt + 1, sizeof(qel_int_t));
    qel_int_t* marks = (qel_int_t*)calloc((size_t)nt, sizeof(qel_int_t));
    if (sp->nz_patterns == nullptr || sp->nz_pattern_sizes == nullptr ||
        sp->M1_patterns == nullptr || sp->nz_sizes == nullptr || sp->M1_sizes == nullptr ||
        sp->nz_offsets == nullptr || pattern == nullptr || marks == nullptr) {
        free(pattern);
        free(marks);
        return -1;
    }

    long total = 0;
    for (int c = 0; c < ncols; c++) {
        for (int t = 0; t < nt; t++) marks[t] = -1;
        qel_int_t count = 0;
        for (int k = A12->col_ptrs[c]; k < A12->col_ptrs[c + 1]; k++) {
            qel_int_t r = A12->row_ind[k];
            if (marks[r] == -1) {
                qel_linear_solver_sparse_compute_sparsity_backsolve_dfs(L, pattern, r, marks, &count);
            }
        }
        qsort(pattern, (size_t)count, sizeof(qel_int_t), compare);
        sp->nz_patterns[c] = (qel_int_t*)malloc((count > 0 ? (size_t)count : 1) * sizeof(qel_int_t));
        sp->nz_pattern_sizes[c] =
            (qel_int_t*)malloc((count > 0 ? (size_t)count : 1) * sizeof(qel_int_t));
        if (sp->nz_patterns[c] == nullptr || sp->nz_pattern_sizes[c] == nullptr) {
            free(pattern);
            free(marks);
            return -1;
        }
        for (int i = 0; i < count; i++) {
            qel_int_t p = pattern[i];
            sp->nz_patterns[c][i] = p;
            sp->nz_pattern_sizes[c][i] = (L->col_ptrs[p + 1] - L->col_ptrs[p] - 1) % 2;
        }
        sp->nz_sizes[c] = count;
        if (c + 1 < ncols) {
            sp->nz_offsets[c + 1] = sp->nz_offsets[c] + count;
        }
        total += count;
    }
    free(pattern);
    free(marks);

    sp->M1 = qel_linear_solver_create_sparse_matrix(L->nbr_rows, ncols, (int)total);
    if (sp->M1 == nullptr) {
        return -1;
    }
    for (int c = 0; c < ncols; c++) {
        sp->M1->col_ptrs[c] = sp->nz_offsets[c];
        memcpy(sp->M1->row_ind + sp->nz_offsets[c], sp->nz_patterns[c],
               sizeof(qel_int_t) * (size_t)sp->nz_sizes[c]);
    }
    sp->M1->col_ptrs[ncols] = (qel_int_t)total;
    /* M1's values live in the substitution's lanes (see below). */
    free(sp->M1->x);
    sp->M1->x = nullptr;

    /* Torn variables that no residual uses are computed in M1 but never
     * enter the product with A21. */
    for (int c = 0; c < ncols; c++) {
        int begin = sp->nz_offsets[c];
        int size = sp->nz_sizes[c];
        sp->M1_patterns[c] = (qel_int_t*)malloc((size > 0 ? (size_t)size : 1) * sizeof(qel_int_t));
        if (sp->M1_patterns[c] == nullptr) {
            return -1;
        }
        int m = 0;
        for (int l = begin; l < begin + size; l++) {
            qel_int_t t = sp->M1->row_ind[l];
            if (A21->col_ptrs[t + 1] > A21->col_ptrs[t]) {
                sp->M1_patterns[c][m++] = l;
            }
        }
        sp->M1_sizes[c] = m;
    }
    return 0;
}

/* ---- the ordered forward substitution ----
 *
 * Column c of M1 = L^-1 * A12 is computed row by row: for a torn variable t
 * of the column's pattern
 *     y_t = (a_t - L[t,p1] * y_p1 - L[t,p2] * y_p2 - ...) * (1 / L[t,t])
 * with a_t its entry in A12's column (+0 without one) and p1 < p2 < ... the
 * pattern's variables whose columns of L hold an entry in row t. These are
 * the operations, in the order per variable, of the column-wise
 * substitution (qel_linear_solver_sparse_backsolve), which subtracts
 * L[t,p] * y_p from t's entry when it reaches p, in increasing p; only the
 * order between different variables differs, and no value depends on it.
 *
 * Columns go in pairs, chosen at set-up for the terms their patterns share.
 * The two lanes of a slot hold the two columns' values of one torn variable
 * side by side, and a row of the pair's joint pattern computes both with
 * the same instructions (on x86-64 SSE2's two-lane operations, each lane
 * exactly the operations above). Where a variable lies in one column's
 * pattern only, its lane of the other column holds a value nothing reads
 * (built from zeros). Where a row of both columns reads a variable of one
 * column only, the term is masked to +0 in the other lane: subtracting +0
 * leaves every value as it was, signed zeros included. A column without a
 * partner leaves its second lane unused.
 *
 * Where the processor has AVX, two pairs, chosen for the terms they share,
 * go together in four lanes the same way (a slot four values, a lane mask
 * four bits, four entries of A12 per row): fewer rows for the same columns,
 * each lane still exactly the operations above.
 *
 * The set-up orders each pair's rows in runs: rows whose terms are all
 * computed, with the same number of terms, and all with or all without
 * entries in A12 and masked terms, one after the other. A run is then a
 * loop without branches over rows that do not wait for each other. A row
 * is a record of indices: its slot (the index of its first lane), the
 * position of its diagonal in L, per term the position of L's entry and
 * the term's slot, per term the lanes it keeps when the row masks, and the
 * positions of its two entries in A12 (`none` for a lane without one) when
 * it has any; 16-bit when the parts allow it, else 32-bit. */
struct qel_sparse_schedule_t {
    int width;             /* lanes per slot: 2, or 4 for AVX's four lanes */
    int wide;              /* 32-bit records, else 16-bit */
    void* records;
    qel_int_t* runs;       /* per run: its number of terms, its run_* flags, its rows */
    qel_int_t n_pairs;
    qel_int_t* pair_runs;  /* per pair: its first run, then the end */
    size_t* pair_records;  /* per pair: the start of its records */
    size_t* pair_lanes;    /* per pair: the start of its slots in `lanes` */
    double* lanes;         /* `width` values per slot, aligned to a slot */
    qel_int_t* entry_lane; /* per entry of M1: its value in `lanes` */
};

enum { run_a12 = 1, run_masked = 2 };

static void free_schedule(qel_sparse_schedule_t* s) {
    if (s == nullptr) {
        return;
    }
    free(s->records);
    free(s->runs);
    free(s->pair_runs);
    free(s->pair_records);
    free(s->pair_lanes);
    free(s->lanes);
    free(s->entry_lane);
    free(s);
}

/* The entries of L below its diagonal, row by row: row t's entries are
 * row_entries[row_start[t] .. row_start[t+1]-1], each the position of the
 * entry in L, in increasing column. */
typedef struct {
    qel_int_t* row_start;
    qel_int_t* row_entries;
    qel_int_t* entry_column; /* per position in L: its column */
} l_rows_t;

static void free_l_rows(l_rows_t* r) {
    free(r->row_start);
    free(r->row_entries);
    free(r->entry_column);
}

static int build_l_rows(const qel_matrix_sparse_csc_t* L, l_rows_t* r) {
    int nt = L->nbr_cols;
    int below = L->nnz - nt;
    r->row_start = (qel_int_t*)calloc((size_t)nt + 1, sizeof(qel_int_t));
    r->row_entries = (qel_int_t*)malloc((below > 0 ? (size_t)below : 1) * sizeof(qel_int_t));
    r->entry_column = (qel_int_t*)malloc((size_t)L->nnz * sizeof(qel_int_t));
    if (r->row_start == nullptr || r->row_entries == nullptr || r->entry_column == nullptr) {
        return -1;
    }
    for (qel_int_t p = 0; p < nt; p++) {
        for (qel_int_t k = L->col_ptrs[p]; k < L->col_ptrs[p + 1]; k++) {
            r->entry_column[k] = p;
            if (k > L->col_ptrs[p]) {
                r->row_start[L->row_ind[k] + 1]++;
            }
        }
    }
    for (qel_int_t t = 0; t < nt; t++) {
        r->row_start[t + 1] += r->row_start[t];
    }
    /* Columns in increasing order fill each row in increasing column; the
     * counts, moved on while filling, end as the rows' starts again. */
    for (qel_int_t p = 0; p < nt; p++) {
        for (qel_int_t k = L->col_ptrs[p] + 1; k < L->col_ptrs[p + 1]; k++) {
            r->row_entries[r->row_start[L->row_ind[k]]++] = k;
        }
    }
    for (qel_int_t t = nt; t > 0; t--) {
        r->row_start[t] = r->row_start[t - 1];
    }
    r->row_start[0] = 0;
    return 0;
}

/* The terms two columns' patterns share: the entries below the diagonal of
 * L in the columns of the torn variables both reach. */
static long shared_terms(const qel_linear_solver_sparse_t* sp, int a, int b) {
    const qel_int_t* pa = sp->nz_patterns[a];
    const qel_int_t* pb = sp->nz_patterns[b];
    const qel_int_t* ptr = sp->L->col_ptrs;
    long shared = 0;
    for (qel_int_t i = 0, j = 0; i < sp->nz_sizes[a] && j < sp->nz_sizes[b];) {
        if (pa[i] < pb[j]) {
            i++;
        } else if (pb[j] < pa[i]) {
            j++;
        } else {
            shared += ptr[pa[i] + 1] - ptr[pa[i]] - 1;
            i++;
            j++;
        }
    }
    return shared;
}

/* Pairs of the columns of A12, the pair sharing most terms first, into
 * pairs[2k], pairs[2k+1] (the second -1 for a column alone); returns the
 * number of pairs, or -1 when memory runs out. Beyond a few dozen columns
 * neighbours pair, which keeps the set-up's work linear. */
static qel_int_t pair_columns(const qel_linear_solver_sparse_t* sp, qel_int_t* pairs) {
    int ncols = sp->A12->nbr_cols;
    qel_int_t n = 0;
    if (ncols > 64) {
        for (int c = 0; c < ncols; c += 2, n++) {
            pairs[2 * n] = c;
            pairs[2 * n + 1] = c + 1 < ncols ? c + 1 : -1;
        }
        return n;
    }
    long* shared = (long*)malloc((size_t)ncols * (size_t)ncols * sizeof(long));
    char* paired = (char*)calloc((size_t)ncols, 1);
    if (shared == nullptr || paired == nullptr) {
        free(shared);
        free(paired);
        return -1;
    }
    for (int a = 0; a < ncols; a++) {
        for (int b = a + 1; b < ncols; b++) {
            shared[a * ncols + b] = shared_terms(sp, a, b);
        }
    }
    for (;;) {
        int best_a = -1, best_b = -1;
        long best = 0;
        for (int a = 0; a < ncols; a++) {
            for (int b = a + 1; b < ncols && !paired[a]; b++) {
                if (!paired[b] && shared[a * ncols + b] > best) {
                    best = shared[a * ncols + b];
                    best_a = a;
                    best_b = b;
                }
            }
        }
        if (best_a < 0) {
            break;
        }
        paired[best_a] = paired[best_b] = 1;
        pairs[2 * n] = best_a;
        pairs[2 * n + 1] = best_b;
        n++;
    }
    for (int c = 0; c < ncols; c++) {
        if (!paired[c]) {
            pairs[2 * n] = c;
            pairs[2 * n + 1] = -1;
            n++;
        }
    }
    free(shared);
    free(paired);
    return n;
}

/* Work arrays of the ordering, nt entries each (twice that for a12) but
 * `first` and `ready`: per kind of row, 4 * (largest number of terms + 1).
 * A row's kind is four times its number of terms plus its run_* flags. */
typedef struct {
    qel_int_t* slot;    /* per torn variable: its slot in the pair's joint pattern, or -1 */
    qel_int_t* pattern; /* per slot: its torn variable, increasing */
    qel_int_t* lanes;   /* per slot: bit l set in the pattern of the group's column l */
    qel_int_t* kind;    /* per slot */
    qel_int_t* a12;     /* per slot and lane: the position of its entry in A12, or -1 */
    int width;          /* lanes per slot */
    qel_int_t* waiting; /* per slot: terms not yet computed */
    qel_int_t* next;    /* per slot: the next ready slot of its kind */
    qel_int_t* batch;
    qel_int_t* first;   /* per kind: a ready slot, or -1 */
    qel_int_t* ready;   /* per kind: how many are ready */
} ordering_t;

static void put(ordering_t* o, qel_int_t slot) {
    qel_int_t d = o->kind[slot];
    o->next[slot] = o->first[d];
    o->first[d] = slot;
    o->ready[d]++;
}

/* The joint pattern of the group's columns cols[0 .. o->width-1] (-1: no
 * column in that lane) in o's pattern, increasing, and lanes, their slots
 * in o's slot; returns its size. */
static qel_int_t joint_pattern(const qel_linear_solver_sparse_t* sp, ordering_t* o,
                               const qel_int_t* cols) {
    qel_int_t size = 0;
    for (int lane = 0; lane < o->width; lane++) {
        for (qel_int_t i = 0; cols[lane] >= 0 && i < sp->nz_sizes[cols[lane]]; i++) {
            qel_int_t t = sp->nz_patterns[cols[lane]][i];
            if (o->slot[t] < 0) {
                o->slot[t] = size;
                o->pattern[size++] = t;
            }
        }
    }
    qsort(o->pattern, (size_t)size, sizeof(qel_int_t), compare);
    for (qel_int_t i = 0; i < size; i++) {
        o->slot[o->pattern[i]] = i;
        o->lanes[i] = 0;
    }
    for (int lane = 0; lane < o->width; lane++) {
        for (qel_int_t i = 0; cols[lane] >= 0 && i < sp->nz_sizes[cols[lane]]; i++) {
            o->lanes[o->slot[sp->nz_patterns[cols[lane]][i]]] |= 1 << lane;
        }
    }
    return size;
}

template <typename T>
static void append_row(T* out, size_t* n, const qel_matrix_sparse_csc_t* L, const l_rows_t* rows,
                       const ordering_t* o, qel_int_t slot) {
    qel_int_t t = o->pattern[slot];
    const int w = o->width;
    out[(*n)++] = (T)(w * slot);
    out[(*n)++] = (T)L->col_ptrs[t];
    size_t masks = *n;
    for (qel_int_t e = rows->row_start[t]; e < rows->row_start[t + 1]; e++) {
        qel_int_t k = rows->row_entries[e];
        qel_int_t s = o->slot[rows->entry_column[k]];
        if (s >= 0) {
            out[(*n)++] = (T)k;
            out[(*n)++] = (T)(w * s);
        }
    }
    if (o->kind[slot] & run_masked) {
        for (size_t m = masks, end = *n; m < end; m += 2) {
            out[(*n)++] = (T)o->lanes[out[m + 1] / w];
        }
    }
    if (o->kind[slot] & run_a12) {
        for (int lane = 0; lane < w; lane++) {
            qel_int_t k = o->a12[w * slot + lane];
            out[(*n)++] = k >= 0 ? (T)k : (T)~(T)0;
        }
    }
}

/* Orders the rows of the group of columns cols into runs (appended at
 * runs[3 * *n_runs ..]) and their records (at records + *n_records). */
template <typename T>
static void order_pair(const qel_linear_solver_sparse_t* sp, const l_rows_t* rows, ordering_t* o,
                       qel_int_t max_terms, const qel_int_t* cols, qel_int_t* runs,
                       qel_int_t* n_runs, T* records, size_t* n_records) {
    const qel_matrix_sparse_csc_t* L = sp->L;
    const qel_matrix_sparse_csc_t* A12 = sp->A12;
    const int w = o->width;
    qel_int_t size = joint_pattern(sp, o, cols);
    qel_int_t kinds = 4 * (max_terms + 1);
    for (qel_int_t d = 0; d < kinds; d++) {
        o->first[d] = -1;
        o->ready[d] = 0;
    }
    for (qel_int_t i = 0; i < w * size; i++) {
        o->a12[i] = -1;
    }
    for (int lane = 0; lane < w; lane++) {
        qel_int_t c = cols[lane];
        for (qel_int_t k = c >= 0 ? A12->col_ptrs[c] : 0; c >= 0 && k < A12->col_ptrs[c + 1];
             k++) {
            o->a12[w * o->slot[A12->row_ind[k]] + lane] = k;
        }
    }
    for (qel_int_t i = 0; i < size; i++) {
        qel_int_t t = o->pattern[i], d = 0, masked = 0;
        for (qel_int_t e = rows->row_start[t]; e < rows->row_start[t + 1]; e++) {
            qel_int_t s = o->slot[rows->entry_column[rows->row_entries[e]]];
            if (s >= 0) {
                d++;
                /* A lane of this row that the term's variable lacks. */
                masked |= (o->lanes[i] & ~o->lanes[s]) != 0;
            }
        }
        int with_a12 = 0;
        for (int lane = 0; lane < w; lane++) {
            with_a12 |= o->a12[w * i + lane] >= 0;
        }
        o->kind[i] = 4 * d + (masked ? run_masked : 0) + (with_a12 ? run_a12 : 0);
        o->waiting[i] = d;
        if (d == 0) {
            put(o, i);
        }
    }
    qel_int_t done = 0;
    while (done < size) {
        /* The most ready rows of one kind, the first kind among equals, as
         * one run in increasing slot. */
        qel_int_t d = 0;
        for (qel_int_t e = 1; e < kinds; e++) {
            if (o->ready[e] > o->ready[d]) d = e;
        }
        qel_int_t count = 0;
        for (qel_int_t s = o->first[d]; s >= 0; s = o->next[s]) {
            o->batch[count++] = s;
        }
        o->first[d] = -1;
        o->ready[d] = 0;
        qsort(o->batch, (size_t)count, sizeof(qel_int_t), compare);
        runs[3 * *n_runs] = d / 4;
        runs[3 * *n_runs + 1] = d % 4;
        runs[3 * *n_runs + 2] = count;
        (*n_runs)++;
        for (qel_int_t i = 0; i < count; i++) {
            append_row(records, n_records, L, rows, o, o->batch[i]);
        }
        for (qel_int_t i = 0; i < count; i++) {
            qel_int_t t = o->pattern[o->batch[i]];
            for (qel_int_t k = L->col_ptrs[t] + 1; k < L->col_ptrs[t + 1]; k++) {
                qel_int_t s = o->slot[L->row_ind[k]]; /* in the pattern: reached from t */
                if (--o->waiting[s] == 0) {
                    put(o, s);
                }
            }
        }
        done += count;
    }
    for (qel_int_t i = 0; i < size; i++) {
        o->slot[o->pattern[i]] = -1;
    }
}

/* The terms of the joint pattern of the columns cols[0 .. n-1] (-1: none),
 * the entries below the diagonal of L in its rows and columns; mark holds
 * nt zeros, and again on return. */
static long joint_terms(const qel_linear_solver_sparse_t* sp, const l_rows_t* rows,
                        const qel_int_t* cols, int n, char* mark) {
    long terms = 0;
    for (int pass = 0; pass < 3; pass++) {
        for (int q = 0; q < n; q++) {
            for (qel_int_t i = 0; cols[q] >= 0 && i < sp->nz_sizes[cols[q]]; i++) {
                qel_int_t t = sp->nz_patterns[cols[q]][i];
                if (pass == 0) {
                    mark[t] = 1;
                } else if (pass == 1 && mark[t] == 1) {
                    mark[t] = 2; /* counted once */
                    for (qel_int_t e = rows->row_start[t]; e < rows->row_start[t + 1]; e++) {
                        terms += mark[rows->entry_column[rows->row_entries[e]]] != 0;
                    }
                } else if (pass == 2) {
                    mark[t] = 0;
                }
            }
        }
    }
    return terms;
}

/* The pairs of pair_columns as groups of `width` columns into groups: two
 * lanes a pair, four lanes two pairs, the two sharing most terms first (as
 * pair_columns pairs columns; beyond a few dozen pairs neighbours); returns
 * the number of groups, or -1 when memory runs out. */
static qel_int_t group_columns(const qel_linear_solver_sparse_t* sp, const l_rows_t* rows,
                               const qel_int_t* pairs, qel_int_t n_pairs, int width,
                               qel_int_t* groups) {
    if (width == 2) {
        memcpy(groups, pairs, 2 * (size_t)n_pairs * sizeof(qel_int_t));
        return n_pairs;
    }
    qel_int_t n = 0;
    if (n_pairs > 32) {
        for (qel_int_t k = 0; k < n_pairs; k += 2, n++) {
            for (int q = 0; q < 4; q++) {
                groups[4 * n + q] = k + q / 2 < n_pairs ? pairs[2 * k + q] : -1;
            }
        }
        return n;
    }
    int np = (int)n_pairs;
    long* shared = (long*)malloc((size_t)np * (size_t)np * sizeof(long));
    char* paired = (char*)calloc((size_t)np, 1);
    char* mark = (char*)calloc((size_t)sp->L->nbr_cols, 1);
    if (shared == nullptr || paired == nullptr || mark == nullptr) {
        free(shared);
        free(paired);
        free(mark);
        return -1;
    }
    for (int a = 0; a < np; a++) {
        for (int b = a + 1; b < np; b++) {
            qel_int_t cols[4] = {pairs[2 * a], pairs[2 * a + 1], pairs[2 * b], pairs[2 * b + 1]};
            shared[a * np + b] = joint_terms(sp, rows, cols, 2, mark) +
                                 joint_terms(sp, rows, cols + 2, 2, mark) -
                                 joint_terms(sp, rows, cols, 4, mark);
        }
    }
    for (;;) {
        int best_a = -1, best_b = -1;
        long best = -1;
        for (int a = 0; a < np; a++) {
            for (int b = a + 1; b < np && !paired[a]; b++) {
                if (!paired[b] && shared[a * np + b] > best) {
                    best = shared[a * np + b];
                    best_a = a;
                    best_b = b;
                }
            }
        }
        if (best_a < 0) {
            break;
        }
        paired[best_a] = paired[best_b] = 1;
        for (int q = 0; q < 2; q++) {
            groups[4 * n + q] = pairs[2 * best_a + q];
            groups[4 * n + 2 + q] = pairs[2 * best_b + q];
        }
        n++;
    }
    for (int a = 0; a < np; a++) {
        if (!paired[a]) {
            groups[4 * n] = pairs[2 * a];
            groups[4 * n + 1] = pairs[2 * a + 1];
            groups[4 * n + 2] = groups[4 * n + 3] = -1;
            n++;
        }
    }
    free(shared);
    free(paired);
    free(mark);
    return n;
}

/* Builds sp->schedule of `width` lanes (2 or 4) from L and the patterns; 0,
 * or -1 when memory runs out (nothing is left behind). */
static int build_schedule(qel_linear_solver_sparse_t* sp, int width) {
    const qel_matrix_sparse_csc_t* L = sp->L;
    const qel_matrix_sparse_csc_t* A12 = sp->A12;
    int nt = L->nbr_cols;
    int ncols = A12->nbr_cols;
    l_rows_t rows = {nullptr, nullptr, nullptr};
    ordering_t o = {nullptr, nullptr, nullptr, nullptr, nullptr, width,
                    nullptr, nullptr, nullptr, nullptr, nullptr};
    const int w = width;
    qel_sparse_schedule_t* s = (qel_sparse_schedule_t*)calloc(1, sizeof *s);
    qel_int_t* pairs = (qel_int_t*)malloc(2 * (size_t)ncols * sizeof(qel_int_t));
    qel_int_t* groups = (qel_int_t*)malloc(4 * (size_t)ncols * sizeof(qel_int_t));
    qel_int_t n_pairs = 0;
    int ok = s != nullptr && pairs != nullptr && groups != nullptr &&
             build_l_rows(L, &rows) == 0 && (n_pairs = pair_columns(sp, pairs)) >= 0;
    if (ok) {
        s->width = w;
        s->n_pairs = group_columns(sp, &rows, pairs, n_pairs, w, groups);
        ok = s->n_pairs >= 0;
    }

    /* Sizes: per slot of a group at most 2 + width indices and three per
     * term, no more than the columns' own slots and terms need. */
    qel_int_t max_terms = 0;
    size_t n_indices = 0;
    if (ok) {
        for (qel_int_t t = 0; t < nt; t++) {
            qel_int_t d = rows.row_start[t + 1] - rows.row_start[t];
            max_terms = d > max_terms ? d : max_terms;
        }
        for (int c = 0; c < ncols; c++) {
            for (qel_int_t i = 0; i < sp->nz_sizes[c]; i++) {
                qel_int_t t = sp->nz_patterns[c][i];
                n_indices += 2 + (size_t)w + 3 * (size_t)(rows.row_start[t + 1] - rows.row_start[t]);
            }
        }
        o.slot = (qel_int_t*)malloc((size_t)nt * sizeof(qel_int_t));
        o.pattern = (qel_int_t*)malloc((size_t)nt * sizeof(qel_int_t));
        o.lanes = (qel_int_t*)malloc((size_t)nt * sizeof(qel_int_t));
        o.kind = (qel_int_t*)malloc((size_t)nt * sizeof(qel_int_t));
        o.a12 = (qel_int_t*)malloc((size_t)w * (size_t)nt * sizeof(qel_int_t));
        o.waiting = (qel_int_t*)malloc((size_t)nt * sizeof(qel_int_t));
        o.next = (qel_int_t*)malloc((size_t)nt * sizeof(qel_int_t));
        o.batch = (qel_int_t*)malloc((size_t)nt * sizeof(qel_int_t));
        o.first = (qel_int_t*)malloc(4 * ((size_t)max_terms + 1) * sizeof(qel_int_t));
        o.ready = (qel_int_t*)malloc(4 * ((size_t)max_terms + 1) * sizeof(qel_int_t));
        s->wide = (long)w * nt > 65535 || L->nnz > 65535 || A12->nnz >= 65535;
        size_t width = s->wide ? sizeof(int32_t) : sizeof(uint16_t);
        size_t total = (size_t)sp->M1->nnz;
        s->records = malloc((n_indices > 0 ? n_indices : 1) * width);
        s->runs = (qel_int_t*)malloc((3 * total + 3) * sizeof(qel_int_t));
        s->pair_runs = (qel_int_t*)malloc(((size_t)s->n_pairs + 1) * sizeof(qel_int_t));
        s->pair_records = (size_t*)malloc(((size_t)s->n_pairs + 1) * sizeof(size_t));
        s->pair_lanes = (size_t*)malloc(((size_t)s->n_pairs + 1) * sizeof(size_t));
        s->entry_lane = (qel_int_t*)malloc((total > 0 ? total : 1) * sizeof(qel_int_t));
        ok = o.slot != nullptr && o.pattern != nullptr && o.lanes != nullptr &&
             o.kind != nullptr && o.a12 != nullptr && o.waiting != nullptr &&
             o.next != nullptr && o.batch != nullptr && o.first != nullptr &&
             o.ready != nullptr && s->records != nullptr && s->runs != nullptr &&
             s->pair_runs != nullptr && s->pair_records != nullptr &&
             s->pair_lanes != nullptr && s->entry_lane != nullptr;
    }
    for (qel_int_t t = 0; ok && t < nt; t++) o.slot[t] = -1;
    /* Each group's slots, and where each entry of M1 lies among them. */
    if (ok) {
        size_t n_lanes = 0;
        for (qel_int_t k = 0; k < s->n_pairs; k++) {
            s->pair_lanes[k] = n_lanes;
            qel_int_t size = joint_pattern(sp, &o, groups + w * k);
            for (int lane = 0; lane < w; lane++) {
                qel_int_t c = groups[w * k + lane];
                for (qel_int_t i = 0; c >= 0 && i < sp->nz_sizes[c]; i++) {
                    s->entry_lane[sp->nz_offsets[c] + i] =
                        (qel_int_t)(n_lanes + (size_t)w * (size_t)o.slot[sp->nz_patterns[c][i]] +
                                    (size_t)lane);
                }
            }
            for (qel_int_t i = 0; i < size; i++) o.slot[o.pattern[i]] = -1;
            n_lanes += (size_t)w * (size_t)size;
        }
        s->pair_lanes[s->n_pairs] = n_lanes;
        s->lanes = (double*)aligned_alloc((size_t)w * sizeof(double),
                                          (n_lanes + (size_t)w) * sizeof(double));
        ok = s->lanes != nullptr;
        if (ok) {
            memset(s->lanes, 0, (n_lanes + (size_t)w) * sizeof(double));
        }
    }
    if (ok) {
        qel_int_t n_runs = 0;
        size_t n_records = 0;
        for (qel_int_t k = 0; k < s->n_pairs; k++) {
            s->pair_runs[k] = n_runs;
            s->pair_records[k] = n_records;
            if (s->wide) {
                order_pair(sp, &rows, &o, max_terms, groups + w * k, s->runs, &n_runs,
                           (int32_t*)s->records, &n_records);
            } else {
                order_pair(sp, &rows, &o, max_terms, groups + w * k, s->runs, &n_runs,
                           (uint16_t*)s->records, &n_records);
            }
        }
        s->pair_runs[s->n_pairs] = n_runs;
        s->pair_records[s->n_pairs] = n_records;
        qel_int_t* runs = (qel_int_t*)realloc(s->runs, (3 * (size_t)n_runs + 3) * sizeof(qel_int_t));
        if (runs != nullptr) {
            s->runs = runs;
        }
        size_t width = s->wide ? sizeof(int32_t) : sizeof(uint16_t);
        void* records = realloc(s->records, (n_records > 0 ? n_records : 1) * width);
        if (records != nullptr) {
            s->records = records;
        }
    }
    free_l_rows(&rows);
    free(pairs);
    free(groups);
    qel_int_t* work[] = {o.slot, o.pattern, o.lanes, o.kind, o.a12,
                         o.waiting, o.next, o.batch, o.first, o.ready};
    for (qel_int_t* w : work) free(w);
    if (!ok) {
        free_schedule(s);
        return -1;
    }
    sp->schedule = s;
    return 0;
}

/* A run of rows of a pair, each with D terms (D < 0: `terms`), the flags
 * F (run_*); y holds the pair's lanes. */
#if defined(__SSE2__) && !defined(QEL_PORTABLE_SUBSTITUTION)
#define QEL_SUBSTITUTION_SSE2 1

template <typename T>
static inline __m128d a12_start(const T* r, const double* a12) {
    const T none = (T)~(T)0;
    return _mm_set_pd(r[1] != none ? a12[r[1]] : 0.0, r[0] != none ? a12[r[0]] : 0.0);
}

template <typename T, int D, int F>
static const T* substitute_rows(const T* r, qel_int_t rows, qel_int_t terms, const double* Lx,
                                const double* a12, double* y) {
    /* Per lane code: the lanes a masked term keeps. */
    alignas(16) static const uint64_t keep[4][2] = {
        {0, 0}, {~0ull, 0}, {0, ~0ull}, {~0ull, ~0ull}};
    const qel_int_t d = D >= 0 ? D : terms;
    const int masked = (F & run_masked) != 0;
    for (qel_int_t i = 0; i < rows; i++, r += 2 + (2 + masked) * d + ((F & run_a12) ? 2 : 0)) {
        __m128d acc = (F & run_a12) ? a12_start(r + 2 + (2 + masked) * d, a12) : _mm_setzero_pd();
#pragma GCC unroll 8
        for (qel_int_t j = 0; j < d; j++) {
            __m128d p = _mm_mul_pd(_mm_set1_pd(Lx[r[2 + 2 * j]]), _mm_load_pd(y + r[3 + 2 * j]));
            if (F & run_masked) {
                p = _mm_and_pd(p, _mm_load_pd((const double*)keep[r[2 + 2 * d + j]]));
            }
            acc = _mm_sub_pd(acc, p);
        }
        _mm_store_pd(y + r[0], _mm_mul_pd(acc, _mm_set1_pd(Lx[r[1]])));
    }
    return r;
}

template <typename T, int F>
static const T* substitute_run(const T* r, qel_int_t terms, qel_int_t rows, const double* Lx,
                               const double* a12, double* y) {
    if (F & run_masked) {
        return substitute_rows<T, -1, F>(r, rows, terms, Lx, a12, y);
    }
    switch (terms) {
        case 0: return substitute_rows<T, 0, F>(r, rows, terms, Lx, a12, y);
        case 1: return substitute_rows<T, 1, F>(r, rows, terms, Lx, a12, y);
        case 2: return substitute_rows<T, 2, F>(r, rows, terms, Lx, a12, y);
        case 3: return substitute_rows<T, 3, F>(r, rows, terms, Lx, a12, y);
        case 4: return substitute_rows<T, 4, F>(r, rows, terms, Lx, a12, y);
        case 5: return substitute_rows<T, 5, F>(r, rows, terms, Lx, a12, y);
        case 6: return substitute_rows<T, 6, F>(r, rows, terms, Lx, a12, y);
        default: return substitute_rows<T, -1, F>(r, rows, terms, Lx, a12, y);
    }
}

/* The same with four lanes in AVX's 256-bit registers, compiled for AVX
 * alone and run only where the processor has it: each lane the same
 * multiplication, subtraction and masking as in the two-lane code, no
 * fused operation. */
template <typename T, int D, int F>
__attribute__((target("avx"))) static const T* substitute_rows_avx(const T* r, qel_int_t rows,
                                                                    qel_int_t terms,
                                                                    const double* Lx,
                                                                    const double* a12, double* y) {
    /* Per lane code (bit l: lane l): the lanes a masked term keeps. */
    alignas(32) static const uint64_t keep[16][4] = {
        {0, 0, 0, 0},         {~0ull, 0, 0, 0},         {0, ~0ull, 0, 0},
        {~0ull, ~0ull, 0, 0}, {0, 0, ~0ull, 0},         {~0ull, 0, ~0ull, 0},
        {0, ~0ull, ~0ull, 0}, {~0ull, ~0ull, ~0ull, 0}, {0, 0, 0, ~0ull},
        {~0ull, 0, 0, ~0ull}, {0, ~0ull, 0, ~0ull},     {~0ull, ~0ull, 0, ~0ull},
        {0, 0, ~0ull, ~0ull}, {~0ull, 0, ~0ull, ~0ull}, {0, ~0ull, ~0ull, ~0ull},
        {~0ull, ~0ull, ~0ull, ~0ull}};
    const T none = (T)~(T)0;
    const qel_int_t d = D >= 0 ? D : terms;
    const int masked = (F & run_masked) != 0;
    for (qel_int_t i = 0; i < rows; i++, r += 2 + (2 + masked) * d + ((F & run_a12) ? 4 : 0)) {
        __m256d acc = _mm256_setzero_pd();
        if (F & run_a12) {
            const T* a = r + 2 + (2 + masked) * d;
            acc = _mm256_set_pd(a[3] != none ? a12[a[3]] : 0.0, a[2] != none ? a12[a[2]] : 0.0,
                                a[1] != none ? a12[a[1]] : 0.0, a[0] != none ? a12[a[0]] : 0.0);
        }
#pragma GCC unroll 8
        for (qel_int_t j = 0; j < d; j++) {
            __m256d p = _mm256_mul_pd(_mm256_broadcast_sd(Lx + r[2 + 2 * j]),
                                      _mm256_load_pd(y + r[3 + 2 * j]));
            if (F & run_masked) {
                p = _mm256_and_pd(p, _mm256_load_pd((const double*)keep[r[2 + 2 * d + j]]));
            }
            acc = _mm256_sub_pd(acc, p);
        }
        _mm256_store_pd(y + r[0], _mm256_mul_pd(acc, _mm256_broadcast_sd(Lx + r[1])));
    }
    return r;
}

template <typename T, int F>
__attribute__((target("avx"))) static const T* substitute_run_avx(const T* r, qel_int_t terms,
                                                                   qel_int_t rows,
                                                                   const double* Lx,
                                                                   const double* a12, double* y) {
    if (F & run_masked) {
        return substitute_rows_avx<T, -1, F>(r, rows, terms, Lx, a12, y);
    }
    switch (terms) {
        case 0: return substitute_rows_avx<T, 0, F>(r, rows, terms, Lx, a12, y);
        case 1: return substitute_rows_avx<T, 1, F>(r, rows, terms, Lx, a12, y);
        case 2: return substitute_rows_avx<T, 2, F>(r, rows, terms, Lx, a12, y);
        case 3: return substitute_rows_avx<T, 3, F>(r, rows, terms, Lx, a12, y);
        case 4: return substitute_rows_avx<T, 4, F>(r, rows, terms, Lx, a12, y);
        case 5: return substitute_rows_avx<T, 5, F>(r, rows, terms, Lx, a12, y);
        case 6: return substitute_rows_avx<T, 6, F>(r, rows, terms, Lx, a12, y);
        default: return substitute_rows_avx<T, -1, F>(r, rows, terms, Lx, a12, y);
    }
}

/* The columns of a four-lane group into its lanes y. */
template <typename T>
__attribute__((target("avx"), noinline)) static void substitute_group_avx(
    const T* r, const qel_int_t* runs, const qel_int_t* runs_end, const double* Lx,
    const double* a12, double* y) {
    for (const qel_int_t* run = runs; run < runs_end; run += 3) {
        switch (run[1]) {
            case 0: r = substitute_run_avx<T, 0>(r, run[0], run[2], Lx, a12, y); break;
            case run_a12: r = substitute_run_avx<T, run_a12>(r, run[0], run[2], Lx, a12, y); break;
            case run_masked:
                r = substitute_run_avx<T, run_masked>(r, run[0], run[2], Lx, a12, y);
                break;
            default:
                r = substitute_run_avx<T, run_a12 | run_masked>(r, run[0], run[2], Lx, a12, y);
                break;
        }
    }
}

/* Whether this processor (and its operating system) runs AVX code. */
static int has_avx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}
#endif

/* The same lane by lane in plain C++, for machines without SSE2, for any
 * number of lanes w: a masked term is left out of the lanes it does not
 * keep. */
template <typename T>
static const T* substitute_run_portable(const T* r, qel_int_t terms, int flags, qel_int_t rows,
                                        int w, const double* Lx, const double* a12, double* y) {
    const T none = (T)~(T)0;
    const int masked = (flags & run_masked) != 0;
    const qel_int_t with_a12 = (flags & run_a12) ? w : 0;
    for (qel_int_t i = 0; i < rows; i++, r += 2 + (2 + masked) * terms + with_a12) {
        const T* start = r + 2 + (2 + masked) * terms;
        for (int lane = 0; lane < w; lane++) {
            double acc = with_a12 && start[lane] != none ? a12[start[lane]] : 0.0;
            for (qel_int_t j = 0; j < terms; j++) {
                if (masked && !(r[2 + 2 * terms + j] & (1 << lane))) {
                    continue;
                }
                acc -= Lx[r[2 + 2 * j]] * y[r[3 + 2 * j] + lane];
            }
            y[r[0] + lane] = acc * Lx[r[1]];
        }
    }
    return r;
}

/* The columns of a group of w lanes into its lanes y, from its records r
 * and its runs, L's diagonal holding its reciprocals: four lanes with AVX,
 * two with SSE2, else (or when `portable`) lane by lane. Kept out of line:
 * its loops get the registers to themselves. */
template <typename T>
__attribute__((noinline)) static void substitute_pair(const T* r, const qel_int_t* runs,
                                                      const qel_int_t* runs_end, int w,
                                                      int portable, const double* Lx,
                                                      const double* a12, double* y) {
#ifdef QEL_SUBSTITUTION_SSE2
    if (w == 4 && !portable && qel_linear_solver_sparse_substitution_width() == 4) {
        substitute_group_avx<T>(r, runs, runs_end, Lx, a12, y);
        return;
    }
#endif
    portable = portable || w != 2;
    for (const qel_int_t* run = runs; run < runs_end; run += 3) {
#ifdef QEL_SUBSTITUTION_SSE2
        if (!portable) {
            switch (run[1]) {
                case 0: r = substitute_run<T, 0>(r, run[0], run[2], Lx, a12, y); break;
                case run_a12: r = substitute_run<T, run_a12>(r, run[0], run[2], Lx, a12, y); break;
                case run_masked:
                    r = substitute_run<T, run_masked>(r, run[0], run[2], Lx, a12, y);
                    break;
                default:
                    r = substitute_run<T, run_a12 | run_masked>(r, run[0], run[2], Lx, a12, y);
                    break;
            }
            continue;
        }
#endif
        r = substitute_run_portable<T>(r, run[0], run[1], run[2], w, Lx, a12, y);
    }
}

/* C[:, column] -= A * M1[:, column] over the entries of M1 at positions,
 * their values taken from the schedule's lanes; the operations of
 * qel_linear_solver_sparse_multiply_column. */
static void multiply_lanes(const qel_matrix_sparse_csc_t* A, const qel_matrix_sparse_csc_t* M1,
                           const qel_sparse_schedule_t* s, const qel_int_t* positions,
                           qel_int_t count, qel_int_t column, double* C) {
    double* Ccol = C + (size_t)column * (size_t)A->nbr_rows;
    for (qel_int_t i = 0; i < count; i++) {
        qel_int_t l = positions[i];
        double m = s->lanes[s->entry_lane[l]];
        qel_int_t t = M1->row_ind[l];
        for (qel_int_t k = A->col_ptrs[t]; k < A->col_ptrs[t + 1]; k++) {
            Ccol[A->row_ind[k]] -= A->x[k] * m;
        }
    }
}

void qel_linear_solver_sparse_m1_values(const qel_linear_solver_sparse_t* sp, double* x) {
    for (qel_int_t l = 0; sp->M1 != nullptr && l < sp->M1->nnz; l++) {
        x[l] = sp->schedule->lanes[sp->schedule->entry_lane[l]];
    }
}

static void log_sparsity(qel_block_solver_t* bs, const qel_linear_solver_sparse_t* sp) {
    if (qel_block_solver_log_level(bs) < 4) {
        return;
    }
    qel_log_node_t node = qel_log_enter_fmt(bs->log, logInfo, "LinearSparsity",
                                            "Sparsity information in <block:%s>", bs->label);
    const struct {
        const char* fmt;
        const qel_matrix_sparse_csc_t* A;
    } parts[] = {
        {"Torn matrix L <numberOfColumns: %d> <numberOfRows: %d> <nonZeroElements: %d>", sp->L},
        {"Torn matrix A12 <numberOfColumns: %d> <numberOfRows: %d> <nonZeroElements: %d>", sp->A12},
        {"Torn matrix A21 <numberOfColumns: %d> <numberOfRows: %d> <nonZeroElements: %d>", sp->A21},
        {"Torn matrix A22 <numberOfColumns: %d> <numberOfRows: %d> <nonZeroElements: %d>", sp->A22},
        {"Torn matrix L^(-1)A12 <numberOfColumns: %d> <numberOfRows: %d> <nonZeroElements: %d>",
         sp->M1},
    };
    for (const auto& part : parts) {
        if (part.A != nullptr) {
            qel_log_fmt(bs->log, node, logInfo, part.fmt, part.A->nbr_cols, part.A->nbr_rows,
                        part.A->nnz);
        }
    }
    qel_log_leave(bs->log, node);
}

static int substitution_width() { return qel_linear_solver_sparse_substitution_width(); }

int qel_linear_solver_sparse_setup(qel_block_solver_t* bs) {
    qel_linear_solver_t* solver = (qel_linear_solver_t*)bs->solver;
    qel_linear_solver_sparse_t* sp =
        (qel_linear_solver_sparse_t*)calloc(1, sizeof(qel_linear_solver_sparse_t));
    if (sp == nullptr) {
        qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for block solver");
        return -1;
    }
    solver->Jsp = sp;
    sp->L_n_varying_diagonals = -1;
#ifndef QEL_SUBSTITUTION_SSE2
    sp->portable_substitution = 1;
#endif
    int ok = qel_linear_solver_init_sparse_matrices(bs) == 0;
    if (ok && sp->L == nullptr && sp->A22 == nullptr) {
        qel_log_node(bs->log, logError, "JacobianSparsity",
                     "Failed to retrieve the sparsity structure of the Jacobian in <block: %s>.",
                     bs->label);
        ok = 0;
    }
    structure_fault_t f;
    if (ok && structure_fault(sp, bs->n, &f)) {
        qel_log_node_t node = qel_log_enter_fmt(
            bs->log, logError, "JacobianSparsity",
            "Failed to retrieve the sparsity structure of the Jacobian in <block: %s>.", bs->label);
        qel_log_fmt(bs->log, node, logError, f.fmt, f.part, f.v[0], f.v[1], f.v[2], f.v[3]);
        qel_log_leave(bs->log, node);
        ok = 0;
    }
    if (ok && sp->L != nullptr) {
        int r = read_varying_values(bs, sp, &f);
        if (r == 1) {
            qel_log_node_t node = qel_log_enter_fmt(
                bs->log, logError, "JacobianSparsity",
                "Failed to retrieve the sparsity structure of the Jacobian in <block: %s>.",
                bs->label);
            qel_log_fmt(bs->log, node, logError, f.fmt, f.part, f.v[0], f.v[1], f.v[2], f.v[3]);
            qel_log_leave(bs->log, node);
        }
        ok = r == 0;
    }
    if (ok && sp->L != nullptr) {
        sp->max_threads = 1;
        int work_size = sp->L->nbr_cols;
        if (sp->A22 != nullptr && sp->A22->nbr_cols > work_size) {
            work_size = sp->A22->nbr_cols;
        }
        sp->work_x = (double**)calloc(1, sizeof(double*));
        if (sp->work_x == nullptr ||
            (sp->work_x[0] = (double*)calloc((size_t)work_size, sizeof(double))) == nullptr ||
            build_patterns(bs, sp) != 0 ||
            build_schedule(sp, sp->portable_substitution ? 2 : substitution_width()) != 0) {
            qel_log_node(bs->log, logError, "MemoryAllocationFailed",
                         "Could not allocate memory for block solver");
            ok = 0;
        }
    }
    if (!ok) {
        /* Nothing half-built stays behind: the next solve sees no torn data
         * and builds it again. */
        qel_linear_solver_sparse_delete(bs);
        return -1;
    }
    log_sparsity(bs, sp);
    return 0;
}

int qel_linear_solver_sparse_substitution_width() {
#ifdef QEL_SUBSTITUTION_SSE2
    static const int width = has_avx() ? 4 : 2;
    return width;
#else
    return 2;
#endif
}

int qel_linear_solver_sparse_rebuild_schedule(qel_linear_solver_sparse_t* sp, int width) {
    if (sp == nullptr || sp->schedule == nullptr || (width != 2 && width != 4)) {
        return -1;
    }
    qel_sparse_schedule_t* old = sp->schedule;
    if (build_schedule(sp, width) != 0) {
        return -1;
    }
    free_schedule(old);
    return 0;
}

int qel_linear_solver_sparse_schedule_width(const qel_linear_solver_sparse_t* sp) {
    return sp->schedule != nullptr ? sp->schedule->width : 0;
}

/* ---- evaluation ---- */

void qel_linear_solver_sparse_backsolve(const qel_matrix_sparse_csc_t* L,
                                        const qel_matrix_sparse_csc_t* B, const qel_int_t* pattern,
                                        const qel_int_t* parities, qel_int_t pattern_size,
                                        qel_int_t column, double* work) {
    for (qel_int_t k = B->col_ptrs[column]; k < B->col_ptrs[column + 1]; k++) {
        work[B->row_ind[k]] = B->x[k];
    }
    /* L's diagonal holds its reciprocal here; the entries below it are
     * taken in pairs after the odd one. */
    for (qel_int_t i = 0; i < pattern_size; i++) {
        qel_int_t p = pattern[i];
        qel_int_t k = L->col_ptrs[p];
        qel_int_t end = L->col_ptrs[p + 1];
        double y = work[p] * L->x[k];
        work[p] = y;
        k++;
        if (parities[i]) {
            work[L->row_ind[k]] -= L->x[k] * y;
            k++;
        }
        for (; k < end; k += 2) {
            work[L->row_ind[k]] -= L->x[k] * y;
            work[L->row_ind[k + 1]] -= L->x[k + 1] * y;
        }
    }
}

void qel_linear_solver_sparse_multiply_column(const qel_matrix_sparse_csc_t* A,
                                              const qel_matrix_sparse_csc_t* B,
                                              const qel_int_t* positions, qel_int_t count,
                                              qel_int_t column, double* C) {
    double* Ccol = C + (size_t)column * (size_t)A->nbr_rows;
    for (qel_int_t i = 0; i < count; i++) {
        qel_int_t l = positions[i];
        double m = B->x[l];
        qel_int_t t = B->row_ind[l];
        for (qel_int_t k = A->col_ptrs[t]; k < A->col_ptrs[t + 1]; k++) {
            Ccol[A->row_ind[k]] -= A->x[k] * m;
        }
    }
}

/* The dense matrix is column-major with dense_rows rows: its own row count
 * is the stride between columns, whatever the sparse matrix's shape. */
void qel_linear_solver_csc_to_dense(const qel_matrix_sparse_csc_t* A, double* x,
                                    qel_int_t dense_rows) {
    for (qel_int_t c = 0; c < A->nbr_cols; c++) {
        for (qel_int_t k = A->col_ptrs[c]; k < A->col_ptrs[c + 1]; k++) {
            x[(size_t)c * (size_t)dense_rows + (size_t)A->row_ind[k]] = A->x[k];
        }
    }
}

void qel_linear_solver_sparse_add_inplace(const qel_matrix_sparse_csc_t* A, double* C,
                                          qel_int_t dense_rows) {
    for (qel_int_t c = 0; c < A->nbr_cols; c++) {
        for (qel_int_t k = A->col_ptrs[c]; k < A->col_ptrs[c + 1]; k++) {
            C[(size_t)c * (size_t)dense_rows + (size_t)A->row_ind[k]] += A->x[k];
        }
    }
}

int qel_linear_solver_sparse_compute_jacobian(qel_block_solver_t* bs) {
    qel_linear_solver_sparse_t* sp = sparse_data(bs);
    if (bs->Jacobian == nullptr) {
        qel_log_node(bs->log, logError, "MissingJacobian",
                     "The method to compute the Jacobian is missing in <block: %s>.", bs->label);
        return -1;
    }
    int result = 0;
    /* L whole, or, once its values that never change are in place with
     * their diagonal inverted, only the others. */
    int whole = !sp->L_written_whole;
    if (sp->L != nullptr) {
        result |= bs->Jacobian(bs->problem_data, nullptr, &sp->L->x,
                               whole ? QEL_BLOCK_JACOBIAN_L_VALUES
                                     : QEL_BLOCK_JACOBIAN_L_VARYING_VALUES);
        result |=
            bs->Jacobian(bs->problem_data, nullptr, &sp->A12->x, QEL_BLOCK_JACOBIAN_A12_VALUES);
        result |=
            bs->Jacobian(bs->problem_data, nullptr, &sp->A21->x, QEL_BLOCK_JACOBIAN_A21_VALUES);
    }
    if (sp->A22 != nullptr) {
        result |=
            bs->Jacobian(bs->problem_data, nullptr, &sp->A22->x, QEL_BLOCK_JACOBIAN_A22_VALUES);
    }
    if (result != 0) {
        qel_log_node(bs->log, logError, "Jacobian",
                     "Failed to evaluate the sparse Jacobian in <block: %s>.", bs->label);
        return result;
    }

    int n = bs->n;
    double* J = SM_DATA_D(bs->J);
    memset(J, 0, sizeof(double) * (size_t)n * (size_t)n);
    if (sp->L == nullptr) {
        qel_linear_solver_csc_to_dense(sp->A22, J, (qel_int_t)SM_ROWS_D(bs->J));
        return 0;
    }

    qel_matrix_sparse_csc_t* L = sp->L;
    if (whole) {
        for (qel_int_t c = 0; c < L->nbr_cols; c++) {
            qel_int_t k = L->col_ptrs[c];
            L->x[k] = 1 / L->x[k];
        }
        sp->L_written_whole = sp->L_n_varying_diagonals >= 0;
    } else {
        for (qel_int_t i = 0; i < sp->L_n_varying_diagonals; i++) {
            qel_int_t k = L->col_ptrs[sp->L_varying_diagonals[i]];
            L->x[k] = 1 / L->x[k];
        }
    }
    const qel_sparse_schedule_t* s = sp->schedule;
    for (qel_int_t k = 0; k < s->n_pairs; k++) {
        const qel_int_t* runs = s->runs + 3 * s->pair_runs[k];
        const qel_int_t* runs_end = s->runs + 3 * s->pair_runs[k + 1];
        double* y = s->lanes + s->pair_lanes[k];
        if (s->wide) {
            substitute_pair((const int32_t*)s->records + s->pair_records[k], runs, runs_end,
                            s->width, sp->portable_substitution, L->x, sp->A12->x, y);
        } else {
            substitute_pair((const uint16_t*)s->records + s->pair_records[k], runs, runs_end,
                            s->width, sp->portable_substitution, L->x, sp->A12->x, y);
        }
    }
    for (qel_int_t c = 0; c < sp->A12->nbr_cols; c++) {
        multiply_lanes(sp->A21, sp->M1, s, sp->M1_patterns[c], sp->M1_sizes[c], c, J);
    }
    if (sp->A22 != nullptr) {
        qel_linear_solver_sparse_add_inplace(sp->A22, J, (qel_int_t)SM_ROWS_D(bs->J));
    }
    return 0;
}

void qel_linear_solver_sparse_delete(qel_block_solver_t* bs) {
    qel_linear_solver_t* solver = (qel_linear_solver_t*)bs->solver;
    if (solver == nullptr || solver->Jsp == nullptr) {
        return;
    }
    qel_linear_solver_sparse_t* sp = solver->Jsp;
    int ncols = sp->A12 != nullptr ? sp->A12->nbr_cols : 0;
    qel_int_t** lists[3] = {sp->nz_patterns, sp->nz_pattern_sizes, sp->M1_patterns};
    for (qel_int_t** list : lists) {
        if (list == nullptr) continue;
        for (int c = 0; c < ncols; c++) {
            free(list[c]);
        }
        free(list);
    }
    free(sp->nz_sizes);
    free(sp->nz_offsets);
    free(sp->M1_sizes);
    if (sp->work_x != nullptr) {
        for (int i = 0; i < sp->max_threads; i++) {
            free(sp->work_x[i]);
        }
        free(sp->work_x);
    }
    qel_linear_solver_delete_sparse_matrix(sp->L);
    qel_linear_solver_delete_sparse_matrix(sp->A12);
    qel_linear_solver_delete_sparse_matrix(sp->A21);
    qel_linear_solver_delete_sparse_matrix(sp->A22);
    qel_linear_solver_delete_sparse_matrix(sp->M1);
    free_schedule(sp->schedule);
    free(sp->L_varying_diagonals);
    free(sp);
    solver->Jsp = nullptr;
}
