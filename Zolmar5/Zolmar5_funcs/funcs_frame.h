/* Shared frame of the compiled Modelica functions: fixed-size local arrays,
 * pool arrays of run-time size, 1-based element access and the small vector
 * forms (scalar product, sum of squares, cross product) that every family
 * uses with one operation grouping.
 *
 * Nothing here owns memory across a call: fixed-size arrays live in the
 * calling function's automatic storage, run-time-size arrays come from the
 * instance's function memory pool under the caller's mark. All types are
 * trivially destructible, so a throw to a try point may cross any frame
 * that uses them. */
#ifndef ZOLMAR5_FUNCS_FRAME_H
#define ZOLMAR5_FUNCS_FRAME_H

#include <math.h>
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "Zolmar5_funcs.h"
#include "qel_array_none.h"
#include "qel_dyn_mem.h"
#include "qel_math.h"
#include "qel_try.h"

/* A local 3-vector: record, size list and elements in one automatic object. */
typedef struct {
    int size[1];
    double data[3];
    qel_array_t arr;
} qel_fn_vec3_t;

/* A local 3x3 matrix, row-major. */
typedef struct {
    int size[2];
    double data[9];
    qel_array_t arr;
} qel_fn_mat33_t;

/* A local orientation record with its own matrix and angular velocity. */
typedef struct {
    qel_fn_mat33_t T;
    qel_fn_vec3_t w;
    Modelica_Mechanics_MultiBody_Frames_Orientation rec;
} qel_fn_orientation_t;

static inline qel_array_t* qel_fn_vec3(qel_fn_vec3_t* v) {
    v->size[0] = 3;
    v->data[0] = 0.0;
    v->data[1] = 0.0;
    v->data[2] = 0.0;
    v->arr.size = v->size;
    v->arr.num_dims = 1;
    v->arr.num_elems = 3;
    v->arr.num_elems_alloced = 3;
    v->arr.var = v->data;
    return &v->arr;
}

static inline qel_array_t* qel_fn_vec3_of(qel_fn_vec3_t* v, double x1, double x2, double x3) {
    qel_array_t* a = qel_fn_vec3(v);
    v->data[0] = x1;
    v->data[1] = x2;
    v->data[2] = x3;
    return a;
}

static inline qel_array_t* qel_fn_mat33(qel_fn_mat33_t* m) {
    m->size[0] = 3;
    m->size[1] = 3;
    for (int i = 0; i < 9; ++i) m->data[i] = 0.0;
    m->arr.size = m->size;
    m->arr.num_dims = 2;
    m->arr.num_elems = 9;
    m->arr.num_elems_alloced = 9;
    m->arr.var = m->data;
    return &m->arr;
}

static inline Modelica_Mechanics_MultiBody_Frames_Orientation* qel_fn_orientation(qel_fn_orientation_t* r) {
    r->rec.T = qel_fn_mat33(&r->T);
    r->rec.w = qel_fn_vec3(&r->w);
    return &r->rec;
}

/* The caller's output array, or a zeroed local one in its place. */
static inline qel_array_t* qel_fn_vec3_out(qel_array_t* out, qel_fn_vec3_t* local) {
    return out != NULL ? out : qel_fn_vec3(local);
}

static inline qel_array_t* qel_fn_mat33_out(qel_array_t* out, qel_fn_mat33_t* local) {
    return out != NULL ? out : qel_fn_mat33(local);
}

/* Pool requests are rounded and aligned here: the pool hands out exactly
 * what is asked, so earlier requests of other code (strings, int arrays)
 * may leave its position at any byte. */
#define QEL_FN_ALIGN ((size_t)8)

static inline void* qel_fn_pool_alloc(qel_local_dynamic_function_memory_t* mark, size_t bytes) {
    char* raw = (char*)qel_dynamic_function_pool_alloc(mark, bytes + QEL_FN_ALIGN - 1, 1);
    uintptr_t p = ((uintptr_t)raw + QEL_FN_ALIGN - 1) & ~(uintptr_t)(QEL_FN_ALIGN - 1);
    return (void*)p;
}

/* One zero-filled pool block holding the record, the size list and the
 * elements, in that order. Negative extents (a grid reduced below one row)
 * count as empty. */
static inline qel_array_t* qel_fn_pool_array(qel_local_dynamic_function_memory_t* mark,
                                             int num_dims, const int* sizes) {
    int n = 1;
    for (int d = 0; d < num_dims; ++d) n *= sizes[d] > 0 ? sizes[d] : 0;
    size_t rec_bytes = (sizeof(qel_array_t) + QEL_FN_ALIGN - 1) & ~(QEL_FN_ALIGN - 1);
    size_t size_bytes = ((size_t)num_dims * sizeof(int) + QEL_FN_ALIGN - 1) & ~(QEL_FN_ALIGN - 1);
    char* block = (char*)qel_fn_pool_alloc(mark, rec_bytes + size_bytes + (size_t)n * sizeof(double));
    qel_array_t* a = (qel_array_t*)block;
    a->size = (int*)(block + rec_bytes);
    for (int d = 0; d < num_dims; ++d) a->size[d] = sizes[d] > 0 ? sizes[d] : 0;
    a->num_dims = num_dims;
    a->num_elems = n;
    a->num_elems_alloced = n;
    a->var = (double*)(block + rec_bytes + size_bytes);
    return a;
}

static inline qel_array_t* qel_fn_pool_vector(qel_local_dynamic_function_memory_t* mark, int n) {
    return qel_fn_pool_array(mark, 1, &n);
}

/* Integer copy of a double array for an external function. */
static inline int* qel_fn_pool_ints(qel_local_dynamic_function_memory_t* mark, int n) {
    return (int*)qel_fn_pool_alloc(mark, (size_t)(n > 0 ? n : 1) * sizeof(int));
}

/* 1-based element access; indexes held as doubles are truncated by the
 * caller's (int) conversion at the point of access. */
static inline double* qel_fn_at1(const qel_array_t* a, int i) {
    return &a->var[i - 1];
}

static inline double* qel_fn_at2(const qel_array_t* a, int i, int j) {
    return &a->var[(i - 1) * a->size[1] + (j - 1)];
}

static inline double* qel_fn_at3(const qel_array_t* a, int i, int j, int k) {
    return &a->var[((i - 1) * a->size[1] + (j - 1)) * a->size[2] + (k - 1)];
}

/* Extent of dimension d (1-based). */
static inline int qel_fn_size(const qel_array_t* a, int d) {
    return a->size[d - 1];
}

/* Whole-array assignment: num_elems of the target from an evaluated
 * temporary (which may be the target's own source). */
static inline void qel_fn_assign(qel_array_t* dest, const double* src) {
    if (dest->num_elems > 0) memmove(dest->var, src, (size_t)dest->num_elems * sizeof(double));
}

/* Scalar product of two 3-vectors, in index order from +0.0. */
static inline double qel_fn_dot3(const double* a, const double* b) {
    double s = 0.0;
    s = s + a[0] * b[0];
    s = s + a[1] * b[1];
    s = s + a[2] * b[2];
    return s;
}

/* Sum of squares of a 3-vector, in index order from +0.0. */
static inline double qel_fn_sumsq3(const double* a) {
    return qel_fn_dot3(a, a);
}

/* out = a x b (out distinct from a and b). */
static inline void qel_fn_cross3(const double* a, const double* b, double* out) {
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

/* Boolean result as exactly 1.0 or 0.0. */
static inline double qel_fn_bool(int condition) {
    return condition ? 1.0 : 0.0;
}

#endif
