/* The compiled functions that derivative pieces 6 and 7 call, seen
 * through link-time wrappers: every call the pieces make (not the calls
 * compiled functions make among themselves) is recorded with its array
 * records and scalar arguments while a CompiledCalls recorder lives on the
 * thread. A recorder may also stand in for the road surface. */
#ifndef ZOLMAR5_TEST_COMPILED_CALLS_6_7_H
#define ZOLMAR5_TEST_COMPILED_CALLS_6_7_H

#include <string>
#include <vector>

namespace zolmar5_test {

/* One array argument as the callee received it. */
struct ArrayArgument {
    int num_dims = 0;
    std::vector<int> extents;   /* empty when size was null */
    int num_elems = 0;
    int num_elems_alloced = 0;
    bool has_storage = false;
    std::vector<double> values; /* the elements at entry */
};

struct CompiledCall {
    std::string name;           /* short name: "meanValues22", "sG_plane", ... */
    std::vector<ArrayArgument> arrays; /* in argument order */
    std::vector<double> scalars;       /* in argument order */
};

/* Road answers used in place of the road surface's. */
struct RoadStandIn {
    double search[3];   /* u, v, distance */
    double normal[3];
    double tangent[3];
};

class CompiledCalls {
public:
    CompiledCalls();
    ~CompiledCalls();
    CompiledCalls(const CompiledCalls&) = delete;
    CompiledCalls& operator=(const CompiledCalls&) = delete;

    const std::vector<CompiledCall>& calls() const;
    std::vector<std::string> names() const;
    int count(const std::string& name) const;
    void clear();
    /* Answer the road queries with `road` instead of the road surface. */
    void stand_in_for_road(const RoadStandIn& road);
};

}  // namespace zolmar5_test

#endif
