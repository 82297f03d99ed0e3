/* How generated equation code reaches the variable vector.
 *
 * Generated pieces name an entry by its index, z[i], and always address the
 * array the instance designates at the moment of the access: they keep no
 * base address across statements, calls or block solves. Runs of
 * consecutive entries (block copies, array arguments of compiled functions)
 * go through copy, load and store, never through a pointer into the vector.
 *
 * Test builds of the generated pieces (ZOLMAR5_TRACE) replace this accessor
 * with one that records every read and write and every call of the runtime's
 * checked mathematics, switch turning and block solving, in order; the
 * tests check write sets, write order and reads before writes with it. */
#ifndef ZOLMAR5_ZVEC_H
#define ZOLMAR5_ZVEC_H

#include <string.h>

#include "qel.h"
#include "qel_block_residual.h"
#include "qel_dyn_mem.h"
#include "qel_math.h"
#include "qel_model_evaluation.h"

#ifdef ZOLMAR5_TRACE
#include "zolmar5_trace.h"
#else

namespace zolmar5 {

class zvec {
public:
    explicit zvec(qel_t* qel) : z_(qel->z) {}

    double& operator[](int i) const { return (*z_)[i]; }

    /* z[target .. target+n-1] = z[source .. source+n-1]; the runs do not
     * overlap. */
    void copy(int target, int source, int n) const {
        memcpy(*z_ + target, *z_ + source, (size_t)n * sizeof(double));
    }
    /* out[0 .. n-1] = z[source .. source+n-1] */
    void load(double* out, int source, int n) const {
        memcpy(out, *z_ + source, (size_t)n * sizeof(double));
    }
    /* z[target .. target+n-1] = in[0 .. n-1] */
    void store(int target, const double* in, int n) const {
        memcpy(*z_ + target, in, (size_t)n * sizeof(double));
    }

private:
    double** z_;
};

}  // namespace zolmar5

#endif

#endif
