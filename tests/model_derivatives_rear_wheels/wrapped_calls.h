/* Calls of compiled model functions from derivative pieces 3 to 5, which
 * the trace does not record: counted through link-time wrappers while a
 * WrappedCalls recorder is alive on the thread, with the shape of every
 * array argument as the callee receives it. */
#ifndef ZOLMAR5_TEST_DERIVATIVES_3_5_WRAPPED_CALLS_H
#define ZOLMAR5_TEST_DERIVATIVES_3_5_WRAPPED_CALLS_H

#include <string>
#include <vector>

namespace zolmar5_test {

struct ArrayArgument {
    std::vector<int> size; /* the extents in the size array */
    int num_dims = 0;
    int num_elems = 0;
    int num_elems_alloced = 0;
    bool storage = false;  /* var not null */
};

struct WrappedCall {
    std::string name; /* short name: areas, max, means, weighted, normals, nxy, nxz, mu,
                         max_d, sg_plane, uv2ez, uv2ex */
    std::vector<ArrayArgument> arrays;
    double contact_point = 0.0; /* the road queries' and friction map's contact point */
};

class WrappedCalls {
public:
    WrappedCalls();
    ~WrappedCalls();
    WrappedCalls(const WrappedCalls&) = delete;
    WrappedCalls& operator=(const WrappedCalls&) = delete;

    const std::vector<WrappedCall>& calls() const;
    std::vector<std::string> names() const;
};

}  // namespace zolmar5_test

#endif
