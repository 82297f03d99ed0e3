/* Nonlinear test blocks for the Newton block solver: residuals, their
 * derivative and the answers of a block function given by data, solved
 * through the block framework on the small test instance of the block
 * tests. The iteration variables live at kIv.. of the test vector and
 * their value references are their indices. */
#ifndef QEL_TEST_KINSOL_TEST_SUPPORT_H
#define QEL_TEST_KINSOL_TEST_SUPPORT_H

#include <map>
#include <string>
#include <vector>

#include "block_test_support.h"
#include "qel_kinsol_solver_impl.h"

namespace qel_test {

/* r = f(x; p) and its derivative dr/dx, column-major. */
using ResidualFn = void (*)(const double* x, const double* p, double* r);
using DerivativeFn = void (*)(const double* x, const double* p, double* J);

struct NonlinearBlock {
    int n = 0;
    ResidualFn residual = nullptr;
    DerivativeFn derivative = nullptr;
    std::vector<double> p;
    std::vector<double> nominal, min, max, start, start_set;
    /* Dependency pattern answered to the Jacobian callback (column-major). */
    std::vector<double> dependency;
    /* The residual cannot be evaluated where this says 0 (the block
     * function then returns -1). */
    int (*evaluable)(const double* x) = nullptr;
    /* Added to every entry of the Jacobian the block delivers itself. */
    double jacobian_error = 0;
    /* Calls of the block function by evaluation mode, and requests to its
     * Jacobian and directional-derivative callbacks. */
    std::map<int, int> calls;
    int dense_requests = 0;
    int dependency_requests = 0;
    int directional_requests = 0;
};

/* How a test block is registered: with or without its own Jacobian
 * callback and directional derivatives. */
enum BlockCallbacks { kResidualOnly = 0, kWithJacobian = 1, kWithDirectionalDerivative = 2 };

extern NonlinearBlock* g_nonlinear[kSlots];

/* Registers `block` as simulation block `slot` of the KINSOL kind. */
int add_nonlinear(BlockInstance& instance, int slot, NonlinearBlock* block, const char* label,
                  int callbacks = kResidualOnly);

inline qel_block_solver_t* solver_of(BlockInstance& instance, int slot) {
    return instance.block(slot)->block_solver;
}
inline qel_kinsol_solver_t* kinsol_of(BlockInstance& instance, int slot) {
    return qel_kinsol_of(solver_of(instance, slot));
}

/* The emitted lines that hold a node of this type, in order. */
std::vector<std::string> lines_with(const BlockInstance& instance, const std::string& type);

/* The category of the first emitted line that opens a node of this type;
 * -1 when there is none. */
int category_of(BlockInstance& instance, const std::string& type);

/* The next calloc of `count` elements of `size` bytes fails (count 0:
 * none). */
void fail_next_calloc(size_t count, size_t size);

/* The progress lines' messages of a block, in order. */
std::vector<std::string> progress_messages(const BlockInstance& instance);

}  // namespace qel_test

#endif
