/* Ascending sort of a Real vector together with its permutation: a
 * quicksort over position vectors that hands short parts to an insertion
 * sort. Positions are 1-based whole numbers held as doubles. The quicksort
 * is not stable (equal values meet the pivot and are swapped); the
 * insertion merge is. */
#include "funcs_frame.h"

/* Value of v at the position held in element i of a position vector. */
static inline double value_at(const qel_array_t* v, const qel_array_t* positions, int i) {
    return *qel_fn_at1(v, (int)*qel_fn_at1(positions, i));
}

void func_Quorvel_Math_RealVectors_sort_def8(qel_t* qel, qel_array_t* v, qel_array_t* sorted,
                                             qel_array_t* indices) {
    qel_local_dynamic_function_memory_t mark = {};
    const int n = qel_fn_size(v, 1);
    qel_array_t* out_sorted = sorted != NULL ? sorted : qel_fn_pool_vector(&mark, n);
    qel_array_t* out_indices = indices != NULL ? indices : qel_fn_pool_vector(&mark, n);
    qel_array_t* p = qel_fn_pool_vector(&mark, n);
    for (int i = 1; i <= n; ++i) *qel_fn_at1(p, i) = (double)i;
    func_Quorvel_Math_RealVectors_Internal_qSort2_def9(qel, v, p, out_indices);
    for (int i = 1; i <= n; ++i) *qel_fn_at1(out_sorted, i) = value_at(v, out_indices, i);
    qel_dynamic_function_free(&mark);
}

/* Sorts positions first..last of idxSorted in place through a pool copy,
 * by quicksort or insertion sort. */
static void sort_part(qel_t* qel, qel_local_dynamic_function_memory_t* mark, qel_array_t* v,
                      qel_array_t* idxSorted, int first, int count, int use_quicksort) {
    qel_array_t* part = qel_fn_pool_vector(mark, count);
    qel_array_t* part_sorted = qel_fn_pool_vector(mark, count);
    for (int i = 1; i <= count; ++i) *qel_fn_at1(part, i) = *qel_fn_at1(idxSorted, first + i - 1);
    if (use_quicksort) {
        func_Quorvel_Math_RealVectors_Internal_qSort2_def9(qel, v, part, part_sorted);
    } else {
        func_Quorvel_Math_RealVectors_Internal_iSort_def10(qel, v, part, part_sorted);
    }
    for (int i = 1; i <= count; ++i) *qel_fn_at1(idxSorted, first + i - 1) = *qel_fn_at1(part_sorted, i);
}

void func_Quorvel_Math_RealVectors_Internal_qSort2_def9(qel_t* qel, qel_array_t* v,
                                                        qel_array_t* idx,
                                                        qel_array_t* idxSorted) {
    qel_local_dynamic_function_memory_t mark = {};
    const int c = qel_fn_size(idx, 1);
    qel_array_t* out = idxSorted != NULL ? idxSorted : qel_fn_pool_vector(&mark, c);
    qel_fn_assign(out, idx->var);
    if (c > 1) {
        const double pivot = value_at(v, out, (int)floor(c * 0.5));
        int e = 1;
        int f = qel_fn_size(out, 1);
        while (e <= f) {
            while (pivot > value_at(v, out, e)) e = e + 1;
            while (value_at(v, out, f) > pivot) f = f - 1;
            if (e <= f) {
                const double swap = *qel_fn_at1(out, e);
                *qel_fn_at1(out, e) = *qel_fn_at1(out, f);
                *qel_fn_at1(out, f) = swap;
                e = e + 1;
                f = f - 1;
            }
        }
        /* The left part's method follows the left cursor, not its length. */
        if (f >= 1) sort_part(qel, &mark, v, out, 1, f > 0 ? f : 0, e > 10);
        if (c >= e) sort_part(qel, &mark, v, out, e, (int)floor((double)(c - e)) + 1, e < c - 10);
    }
    qel_dynamic_function_free(&mark);
}

void func_Quorvel_Math_RealVectors_Internal_iSort_def10(qel_t* qel, qel_array_t* v,
                                                        qel_array_t* idx,
                                                        qel_array_t* idxSorted) {
    qel_local_dynamic_function_memory_t mark = {};
    const int m = qel_fn_size(idx, 1);
    qel_array_t* out = idxSorted != NULL ? idxSorted : qel_fn_pool_vector(&mark, m);
    qel_array_t* w = qel_fn_pool_vector(&mark, m);
    qel_array_t* none = qel_fn_pool_vector(&mark, 0);
    qel_array_t* merged = qel_fn_pool_vector(&mark, m);
    qel_array_t* pos = qel_fn_pool_vector(&mark, m);
    for (int i = 1; i <= m; ++i) *qel_fn_at1(w, i) = value_at(v, idx, i);
    func_Quorvel_Math_RealVectors_Internal_insert_def11(qel, w, none, merged, pos);
    for (int i = 1; i <= m; ++i) *qel_fn_at1(out, i) = *qel_fn_at1(idx, (int)*qel_fn_at1(pos, i));
    qel_dynamic_function_free(&mark);
}

/* Inserts the elements of x one by one into y, which is taken as sorted;
 * only strictly greater elements move, so equal values keep their order. */
void func_Quorvel_Math_RealVectors_Internal_insert_def11(qel_t* qel, qel_array_t* x,
                                                         qel_array_t* y, qel_array_t* merged,
                                                         qel_array_t* positions) {
    qel_local_dynamic_function_memory_t mark = {};
    const int nx = qel_fn_size(x, 1);
    const int ny = qel_fn_size(y, 1);
    qel_array_t* out = merged != NULL ? merged : qel_fn_pool_vector(&mark, nx + ny);
    qel_array_t* pos = positions != NULL ? positions : qel_fn_pool_vector(&mark, nx + ny);
    qel_array_t* t = qel_fn_pool_vector(&mark, nx + ny);
    for (int i = 1; i <= ny; ++i) *qel_fn_at1(t, i) = *qel_fn_at1(y, i);
    for (int i = 1; i <= nx; ++i) *qel_fn_at1(t, ny + i) = *qel_fn_at1(x, i);
    qel_fn_assign(out, t->var);
    const int N = qel_fn_size(out, 1);
    for (int i = 1; i <= N; ++i) *qel_fn_at1(pos, i) = (double)i;
    for (int g = ny; N > g; ++g) {
        const int p = g + 1;
        const double h = *qel_fn_at1(out, p);
        const double t0 = *qel_fn_at1(pos, p);
        int j = p - 1;
        while (j >= 1 && *qel_fn_at1(out, j) > h) {
            *qel_fn_at1(out, j + 1) = *qel_fn_at1(out, j);
            *qel_fn_at1(pos, j + 1) = *qel_fn_at1(pos, j);
            j = j - 1;
        }
        *qel_fn_at1(out, j + 1) = h;
        *qel_fn_at1(pos, j + 1) = t0;
    }
    qel_dynamic_function_free(&mark);
}
