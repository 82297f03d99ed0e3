/* The compiled functions that initialization pieces 0 and 1 call, seen
 * through link-time wrappers: while a CompiledCalls recorder lives on the
 * thread, every call is recorded with its array records (shape and
 * elements at entry) and scalar arguments, then passed on unchanged. */
#ifndef ZOLMAR5_TEST_COMPILED_CALLS_0_1_H
#define ZOLMAR5_TEST_COMPILED_CALLS_0_1_H

#include <string>
#include <vector>

namespace zolmar5_test {

struct ArrayArgument {
    int num_dims = 0;
    std::vector<int> extents;   /* empty when size was null */
    int num_elems = 0;
    int num_elems_alloced = 0;
    bool has_storage = false;
    std::vector<double> values; /* the elements at entry */
};

struct CompiledCall {
    std::string name;
    std::vector<ArrayArgument> arrays; /* in argument order */
    std::vector<double> scalars;       /* in argument order */
    std::string text;                  /* a string argument, if any */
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
