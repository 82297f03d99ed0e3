/* The frame that derivative pieces 11 and 12 share: the front linkages'
 * joint and rod forces, the steering shaft and the front stabilizer's left
 * linkage, evaluated after the torn multibody block.
 *
 * A piece owns one array descriptor, element buffer and size array for every
 * array argument and result of every compiled-function call it makes, all in
 * its automatic storage and all zero-filled at entry, with no size array or
 * element buffer attached yet. A call binds the next unused descriptors
 * right before it is made (its result first, then its arguments in order,
 * an orientation record followed by its matrix and vector), so no two call
 * sites share a descriptor or a buffer.
 *
 * Everything here is plain data: the force pair's assertion leaves the piece
 * by a jump to the evaluation's try point, which finds nothing to destroy. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_JOINT_FORCE_FRAME_H
#define ZOLMAR5_DERIVATIVES_FRONT_JOINT_FORCE_FRAME_H

#include <string.h>

#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"
#include "qel_try.h"

namespace zolmar5 {
namespace front_forces {

struct vector_descriptor {
    qel_array_t a;
    int size[1];
    double data[3];
};

struct matrix_descriptor {
    qel_array_t a;
    int size[2];
    double data[9];
};

/* An orientation argument: the record with its matrix and vector. */
struct orientation_descriptor {
    Modelica_Mechanics_MultiBody_Frames_Orientation rec;
    matrix_descriptor T;
    vector_descriptor w;
};

/* What the statements of a piece see: the instance, its variable vector and
 * the piece's descriptors with the number bound so far. */
struct piece_frame {
    qel_t* qel;
    zvec z;
    int status;
    qel_local_dynamic_function_memory_t mark;
    vector_descriptor* vectors;
    int vector_count;
    int vectors_bound;
    orientation_descriptor* orientations;
    int orientation_count;
    int orientations_bound;

    piece_frame(qel_t* q, vector_descriptor* v, int nv, orientation_descriptor* o, int no)
        : qel(q), z(q), status(0), mark(), vectors(v), vector_count(nv), vectors_bound(0),
          orientations(o), orientation_count(no), orientations_bound(0) {}
};

inline void prepare(vector_descriptor& d) {
    memset(&d, 0, sizeof d);
    d.a.num_dims = 1;
    d.a.num_elems = 3;
}

inline void prepare(orientation_descriptor& d) {
    memset(&d, 0, sizeof d);
    d.T.a.num_dims = 2;
    d.T.a.num_elems = 9;
    d.w.a.num_dims = 1;
    d.w.a.num_elems = 3;
}

/* A piece's storage: NV vector arguments and results and NO orientation
 * records (each with its matrix and vector), prepared at entry. */
template <int NV, int NO>
struct piece_storage : piece_frame {
    vector_descriptor vector_storage[NV];
    orientation_descriptor orientation_storage[NO];

    explicit piece_storage(qel_t* q) : piece_frame(q, vector_storage, NV, orientation_storage, NO) {
        for (vector_descriptor& d : vector_storage) prepare(d);
        for (orientation_descriptor& d : orientation_storage) prepare(d);
    }
};

/* The exit of a piece: the mark goes back (it never allocated) and the
 * status, always 0, is the result. */
inline int leave(piece_frame& f) {
    qel_dynamic_function_free(&f.mark);
    return f.status;
}

inline qel_array_t* bind(vector_descriptor& d) {
    d.size[0] = 3;
    d.a.size = d.size;
    d.a.var = d.data;
    return &d.a;
}

inline qel_array_t* bind(matrix_descriptor& d) {
    d.size[0] = 3;
    d.size[1] = 3;
    d.a.size = d.size;
    d.a.var = d.data;
    return &d.a;
}

/* The next vector descriptor of the piece, bound to its own storage. */
inline qel_array_t* next_vector(piece_frame& f) {
    if (f.vectors_bound >= f.vector_count) {
        qel_internal_error(f.qel, "front joint-force piece ran out of array descriptors");
    }
    return bind(f.vectors[f.vectors_bound++]);
}

/* The next orientation record, pointing at its own matrix and vector. */
inline Modelica_Mechanics_MultiBody_Frames_Orientation* next_orientation(piece_frame& f) {
    if (f.orientations_bound >= f.orientation_count) {
        qel_internal_error(f.qel, "front joint-force piece ran out of orientation records");
    }
    orientation_descriptor& d = f.orientations[f.orientations_bound++];
    d.rec.T = bind(d.T);
    d.rec.w = bind(d.w);
    return &d.rec;
}

}  // namespace front_forces
}  // namespace zolmar5

#endif
