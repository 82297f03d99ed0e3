/* Calls of compiled model functions from the dependent-parameter pieces 12
 * to 16: the array descriptors a piece holds for them and one call group
 * per function (fill the input arrays from the variable vector, call, copy
 * the results back in storage order).
 *
 * A piece owns one descriptor for every array argument of every call it
 * makes. All are laid out when the piece starts (elements 0.0, no size
 * array and no storage attached yet); each call takes the next unused ones,
 * attaches their storage and writes their sizes. No descriptor serves two
 * calls. */
#ifndef ZOLMAR5_COMPILED_FUNCTION_CALLS_H
#define ZOLMAR5_COMPILED_FUNCTION_CALLS_H

#include <array>

#include "Zolmar5_funcs.h"
#include "geometry_forms.h"
#include "qel_log.h"
#include "qel_try.h"

namespace zolmar5 {
namespace geometry {

#ifdef ZOLMAR5_TRACE
inline void descriptor_mark(const char* event, const char* shape) {
    zolmar5_trace::call(event, shape);
}
#else
inline void descriptor_mark(const char*, const char*) {}
#endif

/* The descriptors of one piece, by shape: vectors of three, 3x3 matrices
 * and pairs. */
class array_pool {
public:
    array_pool(const array_pool&) = delete;
    array_pool& operator=(const array_pool&) = delete;

    qel_array_t* vector3() { return take(kinds_[0]); }
    qel_array_t* matrix33() { return take(kinds_[1]); }
    qel_array_t* pair() { return take(kinds_[2]); }

protected:
    struct shape {
        qel_array_t* descriptors;
        double* storage;
        int* sizes;
        int count;
        int next;
        int dims;
        int elems;
        const char* name;
    };

    explicit array_pool(qel_t* qel) : qel_(qel) {}

    void lay_out(int k, qel_array_t* d, double* storage, int* sizes, int count, int dims,
                 int elems, const char* name) {
        kinds_[k] = {d, storage, sizes, count, 0, dims, elems, name};
        for (int i = 0; i < count; ++i) {
            for (int e = 0; e < elems; ++e) storage[i * elems + e] = 0.0;
            d[i].size = nullptr;
            d[i].num_dims = dims;
            d[i].num_elems = elems;
            d[i].num_elems_alloced = 0;
            d[i].var = nullptr;
            descriptor_mark("array descriptor", name);
        }
    }

private:
    qel_array_t* take(shape& s) {
        if (s.next >= s.count) {
            /* A piece asks for more descriptors than it laid out: an error
             * in the piece itself, reported rather than overrunning. */
            qel_log_node(qel_->log, logError, "InternalError",
                         "A dependent-parameter piece has no array descriptor <array:%s> left", s.name);
            qel_throw();
        }
        const int i = s.next++;
        qel_array_t* d = &s.descriptors[i];
        d->size = &s.sizes[i * s.dims];
        d->var = &s.storage[i * s.elems];
        if (s.dims == 1) {
            d->size[0] = s.elems;
        } else {
            d->size[0] = 3;
            d->size[1] = 3;
        }
        descriptor_mark("array descriptor use", s.name);
        return d;
    }

    qel_t* qel_;
    shape kinds_[3] = {};
};

/* The descriptors of a piece with N3 vectors, N33 matrices and N2 pairs. */
template <int N3, int N33, int N2>
class piece_arrays : public array_pool {
public:
    explicit piece_arrays(qel_t* qel) : array_pool(qel) {
        lay_out(0, vectors_.data(), vector_storage_.data(), vector_sizes_.data(), N3, 1, 3, "{3}");
        lay_out(1, matrices_.data(), matrix_storage_.data(), matrix_sizes_.data(), N33, 2, 9,
                "{3,3}");
        lay_out(2, pairs_.data(), pair_storage_.data(), pair_sizes_.data(), N2, 1, 2, "{2}");
    }

private:
    std::array<qel_array_t, N3> vectors_;
    std::array<double, 3 * N3> vector_storage_;
    std::array<int, N3> vector_sizes_;
    std::array<qel_array_t, N33> matrices_;
    std::array<double, 9 * N33> matrix_storage_;
    std::array<int, 2 * N33> matrix_sizes_;
    std::array<qel_array_t, N2> pairs_;
    std::array<double, 2 * N2> pair_storage_;
    std::array<int, N2> pair_sizes_;
};

/* ---- Call groups ---- */

/* z[t .. t+2]: a vector orthogonal to the vector at s. */
inline void orthogonal_vector(qel_t* qel, const zvec& z, array_pool& a, int t, int s) {
    form_mark("orthogonal vector");
    qel_array_t* e = a.vector3();
    qel_array_t* n = a.vector3();
    z.load(e->var, s, 3);
    func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7(qel, e, n);
    z.store(t, n->var, 3);
}

/* z[t .. t+8]: the frame (rows e_x, e_y, e_z) with x along the vector at
 * nx and y as near as orthogonal to the vector at ny, or to {0, 1, 0} when
 * ny is kFixedY. */
enum { kFixedY = -1 };
inline void frame_from_xy(qel_t* qel, const zvec& z, array_pool& a, int t, int nx, int ny) {
    form_mark("frame from x and y directions");
    qel_array_t* n_x = a.vector3();
    qel_array_t* n_y = a.vector3();
    qel_array_t* T = a.matrix33();
    z.load(n_x->var, nx, 3);
    if (ny == kFixedY) {
        n_y->var[0] = 0.0;
        n_y->var[1] = 1.0;
        n_y->var[2] = 0.0;
    } else {
        z.load(n_y->var, ny, 3);
    }
    func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, n_x, n_y, T);
    z.store(t, T->var, 9);
}

/* z[t .. t+8]: the frame with x along nx and z as near as orthogonal to
 * nz, both evaluated by the caller. */
inline void frame_from_xz(qel_t* qel, const zvec& z, array_pool& a, int t, const double nx[3],
                          const double nz[3]) {
    form_mark("frame from x and z directions");
    qel_array_t* n_x = a.vector3();
    qel_array_t* n_z = a.vector3();
    qel_array_t* T = a.matrix33();
    for (int k = 0; k < 3; ++k) {
        n_x->var[k] = nx[k];
        n_z->var[k] = nz[k];
    }
    func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def72(qel, n_x, n_z, T);
    z.store(t, T->var, 9);
}

/* z[t .. t+2]: the rotation angles about the axes 3, 1, 2 that compose the
 * matrix whose entries, row by row, are z[entries[0]] .. z[entries[8]]. */
inline void axes_rotation_angles(qel_t* qel, const zvec& z, array_pool& a, int t,
                                 const int (&entries)[9], double guess) {
    form_mark("axes rotation angles");
    qel_array_t* T = a.matrix33();
    qel_array_t* sequence = a.vector3();
    qel_array_t* angles = a.vector3();
    for (int k = 0; k < 9; ++k) T->var[k] = z[entries[k]];
    sequence->var[0] = 3.0;
    sequence->var[1] = 1.0;
    sequence->var[2] = 2.0;
    func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_axesRotationsAngles_def37(
        qel, T, sequence, guess, angles);
    z.store(t, angles->var, 3);
}

/* z[t], z[t+1]: the planar position of the ground path at coordinate s on
 * the path-position table of external-object slot 5, the path being of
 * length L. */
inline void ground_path_position(qel_t* qel, const zvec& z, array_pool& a, int t, double s,
                                 double L) {
    form_mark("ground path position");
    qel_array_t* r = a.pair();
    func_Zolmar5_ground_rP_G_def41(qel, s, 0.0, qel->ext_objs[5], L, r);
    z.store(t, r->var, 2);
}

/* z[t], z[t+1]: the smallest and largest abscissa of the one-dimensional
 * table in external-object slot `slot`. */
inline void table_abscissa_limits(qel_t* qel, const zvec& z, int t, int slot) {
    form_mark("table abscissa limits");
    z[t] = func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmin_exp0(qel, qel->ext_objs[slot]);
    form_mark("table abscissa limits");
    z[t + 1] =
        func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmax_exp2(qel, qel->ext_objs[slot]);
}

}  // namespace geometry
}  // namespace zolmar5

#endif
