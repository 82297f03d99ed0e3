/* The frame of a dependent-parameter piece.
 *
 * A piece is a straight run of statements between a fixed entry and exit:
 * the status starts at 0 and no statement changes it, a function-memory
 * mark is taken and released (nothing is ever allocated through it), and
 * every array argument of every compiled-function call has an array record
 * of its own, with its own dimension sizes and element storage, set up
 * zero-filled at entry. A call site takes its records from the frame in
 * call order, outputs first and then inputs in argument order, so no two
 * calls, and no input and output of one call, share a record or storage.
 *
 * The frame is plain data: a failure inside a compiled function leaves the
 * piece by a non-local jump, which must find nothing to destroy. */
#ifndef ZOLMAR5_DEPENDENT_PIECE_FRAME_H
#define ZOLMAR5_DEPENDENT_PIECE_FRAME_H

#include <string.h>

#include "Zolmar5_zvec.h"
#include "qel_try.h"

namespace zolmar5 {

/* Room for the largest piece: piece 8 has 105 array records, piece 9 the
 * most elements (417). */
enum { kPieceArrayRecords = 112, kPieceArrayElements = 512 };

struct piece_frame {
    qel_t* qel;
    int status;
    qel_local_dynamic_function_memory_t mark;
    int records_used;
    int elements_used;
    qel_array_t records[kPieceArrayRecords];
    int sizes[kPieceArrayRecords][3];
    double elements[kPieceArrayElements];
};

/* Entry of a piece: status 0, an empty mark, every record without sizes
 * or elements and all element storage 0.0. */
inline void piece_frame_enter(piece_frame* f, qel_t* qel) {
    memset(f, 0, sizeof *f);
    f->qel = qel;
}

/* Exit of a piece: the mark is released and the status returned. */
inline int piece_frame_leave(piece_frame* f) {
    qel_dynamic_function_free(&f->mark);
    return f->status;
}

/* The next array record of the piece with its dimension sizes (1 to 3 of
 * them; a zero ends the list): `size` and `var` point at the record's own
 * storage, which holds zeros, and nothing is marked allocated. */
inline qel_array_t* piece_array(piece_frame* f, int d0, int d1 = 0, int d2 = 0) {
    const int dims[3] = {d0, d1, d2};
    int num_dims = 0;
    int num_elems = 1;
    while (num_dims < 3 && dims[num_dims] > 0) num_elems *= dims[num_dims++];
    if (f->records_used >= kPieceArrayRecords ||
        f->elements_used + num_elems > kPieceArrayElements) {
        qel_internal_error(f->qel, "dependent-parameter piece needs more array records");
    }
    const int r = f->records_used++;
    qel_array_t* a = &f->records[r];
    for (int k = 0; k < num_dims; ++k) f->sizes[r][k] = dims[k];
    a->size = f->sizes[r];
    a->num_dims = num_dims;
    a->num_elems = num_elems;
    a->num_elems_alloced = 0;
    a->var = &f->elements[f->elements_used];
    f->elements_used += num_elems;
    return a;
}

/* An input vector of three values. */
inline qel_array_t* piece_vector_in(piece_frame* f, const double v[3]) {
    qel_array_t* a = piece_array(f, 3);
    a->var[0] = v[0];
    a->var[1] = v[1];
    a->var[2] = v[2];
    return a;
}

}  // namespace zolmar5

#endif
