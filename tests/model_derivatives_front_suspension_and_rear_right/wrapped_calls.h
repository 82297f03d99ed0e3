/* Calls of the compiled functions that derivative pieces 1 and 2 make, and
 * the road-surface queries under them, seen through link-time wrappers. */
#ifndef ZOLMAR5_TEST_DERIVATIVES_WRAPPED_CALLS_H
#define ZOLMAR5_TEST_DERIVATIVES_WRAPPED_CALLS_H

#include <string>
#include <vector>

namespace zolmar5_test {

/* What answers the road-surface queries: the contact search (in the checked
 * form that reports a failure), the normal and the tangent. */
enum class Road {
    Real,      /* the road object of the instance */
    Flat,      /* the plane z = 0 with (u, v) = (x, y), normal (0, 0, 1),
                  tangent (1, 0, 0); the contact lies straight below the point */
    NoContact, /* the contact search finds nothing and writes nothing */
};

/* While alive, the wrapped calls are recorded by name in call order and the
 * road queries are answered as chosen; afterwards the real road answers. */
class CompiledCalls {
public:
    explicit CompiledCalls(Road road = Road::Flat);
    ~CompiledCalls();
    CompiledCalls(const CompiledCalls&) = delete;
    CompiledCalls& operator=(const CompiledCalls&) = delete;

    const std::vector<std::string>& names() const;
    int count(const std::string& name) const;
    /* The contact-point indices the road queries received. */
    const std::vector<int>& contact_points() const;
    void clear();
};

}  // namespace zolmar5_test

#endif
