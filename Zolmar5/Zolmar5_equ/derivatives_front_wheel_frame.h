/* What derivative pieces 6 and 7 share: their array records, the
 * event guard of switch updates, and the small statement forms that the
 * wheel, motor, linkage and stabilizer equations of both pieces use.
 *
 * Every form keeps the operation grouping of the model's equations; each
 * value is read from the variable vector when its statement runs. Array
 * records are plain data in the piece's frame: a compiled function that
 * raises an error leaves the piece by a jump to the try point, which must
 * find nothing to destroy. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_WHEEL_FRAME_H
#define ZOLMAR5_DERIVATIVES_FRONT_WHEEL_FRAME_H

#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"

namespace zolmar5 {
namespace d67 {

/* ---- Array records ---- */

/* One array argument of one compiled-function call, with its own extents
 * and element storage (N elements; a record of no elements keeps one slot
 * that is never handed out). */
template <int N>
struct array_record {
    qel_array_t d;
    int extents[3];
    double data[N];

    /* At the piece's entry: elements zero, no extents or storage attached. */
    void prepare(int dims, int elems) {
        for (int k = 0; k < N; ++k) data[k] = 0.0;
        d.size = nullptr;
        d.num_dims = dims;
        d.num_elems = elems;
        d.num_elems_alloced = 0;
        d.var = nullptr;
    }
    /* Right before the call: attach extents and storage. */
    qel_array_t* shape(int e0) {
        d.size = extents;
        extents[0] = e0;
        d.var = data;
        return &d;
    }
    qel_array_t* shape(int e0, int e1) {
        d.size = extents;
        extents[0] = e0;
        extents[1] = e1;
        d.var = data;
        return &d;
    }
    qel_array_t* shape(int e0, int e1, int e2) {
        d.size = extents;
        extents[0] = e0;
        extents[1] = e1;
        extents[2] = e2;
        d.var = data;
        return &d;
    }
};

using vector3_record = array_record<3>;
using matrix33_record = array_record<9>;
using grid_record = array_record<45>;        /* 3 x 5 x 3 */
using layer_record = array_record<15>;       /* 1 x 5 x 3 */
using cells_record = array_record<24>;       /* 3 x 4 x 2 */
using cell_layer_record = array_record<8>;   /* 1 x 4 x 2 */
using empty_record = array_record<1>;        /* one dimension of size 0 */

/* A grid argument: three blocks of fifteen consecutive entries, block c
 * filling the elements [c,1,1] .. [c,5,3]. */
inline void load_grid(const zvec& z, grid_record& g, int layer1, int layer2, int layer3) {
    z.load(g.data, layer1, 15);
    z.load(g.data + 15, layer2, 15);
    z.load(g.data + 30, layer3, 15);
}

/* ---- Switch updates ---- */

/* Switches change only while the initial values are computed or an event
 * is handled; a flag that is not a number counts as set. */
inline bool at_initial_or_event(const qel_t* qel) {
    return qel->atInitial != 0.0 || qel->atEvent != 0.0;
}

/* ---- Blends, without events (a NaN argument takes the polynomial) ---- */

inline double step_up(double x) {
    if (x < 0.0) return 0.0;
    if (x > 1.0) return 1.0;
    return (x * x) * (3.0 - (x + x));
}

inline double step_down(double x) {
    if (x < 0.0) return 1.0;
    if (x > 1.0) return 0.0;
    return 1.0 - (x * x) * (3.0 - (x + x));
}

inline double smooth_sign(double x) {
    if (x < -1.0) return -1.0;
    if (x > 1.0) return 1.0;
    return ((1.0 + x) * (1.0 + x)) * (2.0 - x) / 2.0 - 1.0;
}

/* A denominator kept at least `floor` away from zero, without an event: a
 * value that is not a number takes the negative side. */
inline double away_from_zero(double raw, double floor) {
    return raw > 0.0 ? qel_max(raw, floor) : qel_min(raw, -floor);
}

/* A rate unchanged within +-limit and continued with the given slope
 * beyond it; no event. */
inline double rate_soft_limit(double x, double limit, double slope) {
    return qel_min(qel_max(-limit, x), limit) * (1.0 - slope) + slope * x;
}

/* ---- Guarded normalisation of a cross product ---- */

/* The texts of one unit vector: the root of its temporaries' sum of
 * squares and the division of each temporary by it. */
struct unit_texts {
    const char* root;
    const char* divide[3];
};

/* The vector whose components stand in z[temps .. temps+2] divided by its
 * length: the length into z[length], then each component into
 * z[target + k], by the checked division when the stored length is at
 * least 1e-13 (the root taken again each time), else by 1e-13. */
inline void normalise_temporaries(qel_t* qel, const zvec& z, int temps, int length, int target,
                                  const unit_texts& t) {
    z[length] = qel_sqrt_equation(
        qel, (z[temps] * z[temps] + z[temps + 1] * z[temps + 1]) + z[temps + 2] * z[temps + 2],
        t.root);
    for (int k = 0; k < 3; ++k) {
        if (z[length] >= 1e-13) {
            const double root = qel_sqrt_equation(
                qel,
                (z[temps] * z[temps] + z[temps + 1] * z[temps + 1]) + z[temps + 2] * z[temps + 2],
                t.root);
            z[target + k] = qel_divide_equation(qel, z[temps + k], root, t.divide[k]);
        } else {
            z[target + k] = z[temps + k] / 1e-13;
        }
    }
}

/* The texts of a unit vector whose temporaries are named by the three
 * literals a, b, c. */
#define D67_ROOT_TEXT(a, b, c) "sqrt(" a " * " a " + " b " * " b " + " c " * " c ")"
#define D67_UNIT_TEXTS(a, b, c)                                                        \
    {                                                                                  \
        D67_ROOT_TEXT(a, b, c), {                                                      \
            a " / " D67_ROOT_TEXT(a, b, c), b " / " D67_ROOT_TEXT(a, b, c),            \
                c " / " D67_ROOT_TEXT(a, b, c)                                         \
        }                                                                              \
    }

}  // namespace d67
}  // namespace zolmar5

#endif
