/* Calls of the dependent-parameter pieces that the trace does not record,
 * counted through link-time wrappers while a WrappedCalls recorder is
 * alive on the thread. */
#ifndef ZOLMAR5_TEST_WRAPPED_CALLS_H
#define ZOLMAR5_TEST_WRAPPED_CALLS_H

#include <string>
#include <vector>

namespace zolmar5_test {

struct WrappedCall {
    std::string name;
    double x = 0.0, y = 0.0;      /* arguments of qel_min and qel_max */
    const void* pointer = nullptr; /* the pointer released by free */
    std::string text;              /* the string copied, the file looked up */
};

class WrappedCalls {
public:
    WrappedCalls();
    ~WrappedCalls();
    WrappedCalls(const WrappedCalls&) = delete;
    WrappedCalls& operator=(const WrappedCalls&) = delete;

    const std::vector<WrappedCall>& calls() const;
    int count(const std::string& name) const;
    bool freed(const void* pointer) const;
};

}  // namespace zolmar5_test

#endif
