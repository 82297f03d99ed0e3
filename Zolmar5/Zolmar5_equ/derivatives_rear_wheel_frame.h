/* The frame of derivative pieces 3, 4 and 5.
 *
 * A piece starts with status 0 and an empty function-memory mark, and owns
 * one array argument (record, size array and element storage) for every
 * array argument of every compiled-function call it makes. At entry every
 * argument holds zeros, has no size array or storage attached and carries
 * its fixed number of dimensions and elements; right before its call the
 * argument is shaped (size array and storage attached, extents written).
 * The piece releases its mark and returns its status, which is always 0:
 * no statement of these pieces changes it.
 *
 * Everything here is plain data in the piece's stack frame: a failure
 * inside a compiled function leaves the piece by a non-local jump, which
 * must find nothing to destroy. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_WHEEL_FRAME_H
#define ZOLMAR5_DERIVATIVES_REAR_WHEEL_FRAME_H

#include <string.h>

#include "Zolmar5_zvec.h"

namespace zolmar5 {
namespace d35 {

/* The largest array these pieces pass: a 3 x 5 x 3 grid. */
enum { kMaxArgElements = 45 };

/* One array argument of one call. */
struct array_arg {
    qel_array_t rec;
    int size[3];
    double data[kMaxArgElements];
};

/* Number of dimensions and elements of an argument (0 elements for the
 * empty patch lists of the friction map, which still own one element). */
struct arg_shape {
    int num_dims;
    int num_elems;
};

/* Entry state of n arguments. */
inline void args_enter(array_arg* args, const arg_shape* shapes, int n) {
    for (int i = 0; i < n; ++i) {
        array_arg* a = &args[i];
        const int stored = shapes[i].num_elems > 0 ? shapes[i].num_elems : 1;
        memset(a->data, 0, (size_t)stored * sizeof(double));
        a->size[0] = a->size[1] = a->size[2] = 0;
        a->rec.size = nullptr;
        a->rec.num_dims = shapes[i].num_dims;
        a->rec.num_elems = shapes[i].num_elems;
        a->rec.num_elems_alloced = 0;
        a->rec.var = nullptr;
    }
}

/* Shapes an argument right before its call: its own size array and
 * storage, and its extents (d1 and d2 are ignored below the argument's
 * number of dimensions). */
inline qel_array_t* shaped(array_arg* a, int d0, int d1 = 0, int d2 = 0) {
    a->rec.size = a->size;
    a->rec.var = a->data;
    a->size[0] = d0;
    if (a->rec.num_dims > 1) a->size[1] = d1;
    if (a->rec.num_dims > 2) a->size[2] = d2;
    return &a->rec;
}

/* Shapes of the common arguments. */
constexpr arg_shape kGrid{3, 45};     /* 3 x 5 x 3 */
constexpr arg_shape kScalarGrid{3, 15}; /* 1 x 5 x 3 */
constexpr arg_shape kCells{3, 24};    /* 3 x 4 x 2 */
constexpr arg_shape kScalarCells{3, 8}; /* 1 x 4 x 2 */
constexpr arg_shape kVector{1, 3};
constexpr arg_shape kMatrix{2, 9};
constexpr arg_shape kEmpty{1, 0};

/* Status and mark of a piece. */
struct piece_state {
    int status;
    qel_local_dynamic_function_memory_t mark;
};

inline void piece_enter(piece_state* s) {
    s->status = 0;
    s->mark.mem = nullptr;
    s->mark.start_pos = nullptr;
    s->mark.cur_trailing_memory = 0;
}

inline int piece_leave(piece_state* s) {
    qel_dynamic_function_free(&s->mark);
    return s->status;
}

}  // namespace d35
}  // namespace zolmar5

#endif
