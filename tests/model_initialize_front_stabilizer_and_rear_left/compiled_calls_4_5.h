/* Calls of compiled model functions from initialization pieces 4 and 5,
 * which the trace does not record: counted through link-time wrappers
 * while a CompiledCalls recorder is alive on the thread, with every array
 * argument as the callee receives it (shape and elements). */
#ifndef ZOLMAR5_TEST_INITIALIZE_4_5_COMPILED_CALLS_H
#define ZOLMAR5_TEST_INITIALIZE_4_5_COMPILED_CALLS_H

#include <string>
#include <vector>

namespace zolmar5_test {

struct ArrayAtCall {
    std::vector<int> size; /* the extents in the size array */
    int num_dims = 0;
    int num_elems = 0;
    int num_elems_alloced = 0;
    std::vector<double> elements; /* empty without storage */
};

struct CompiledCall {
    /* max, max_d, select83 .. select86, sg_plane, uv2ez, uv2ex, nxz,
     * means, areas, emax, weighted */
    std::string name;
    std::vector<ArrayAtCall> arrays; /* in parameter order */
    std::vector<double> scalars;     /* in parameter order */
};

class CompiledCalls {
public:
    CompiledCalls();
    ~CompiledCalls();
    CompiledCalls(const CompiledCalls&) = delete;
    CompiledCalls& operator=(const CompiledCalls&) = delete;

    const std::vector<CompiledCall>& calls() const;
    std::vector<std::string> names() const;
};

}  // namespace zolmar5_test

#endif
