/* Shared pieces of the block tests: an instance with a small variable
 * vector and block lists, and an affine test block whose residuals,
 * Jacobian, switch and discrete variables are described by data. */
#ifndef QEL_TEST_BLOCK_TEST_SUPPORT_H
#define QEL_TEST_BLOCK_TEST_SUPPORT_H

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bare_instance.h"
#include "qel_block_residual.h"
#include "qel_block_solver.h"

namespace qel_test {

/* Where things live in the test vector. */
enum Layout {
    kTime = 0,
    kIv = 1,            /* iteration variables */
    kRealD = 40,        /* discrete reals */
    kIntegerD = 44,     /* discrete integers */
    kBooleanD = 48,     /* discrete booleans */
    kSw = 52,           /* switches */
    kPreRealD = 60,
    kPreIntegerD = 64,
    kPreBooleanD = 68,
    kTorn = 100,        /* torn variables of the sparse tests */
    kVectorSize = 400
};

/* A block with residuals r = A x - b - sw * b_sw (A column-major, the
 * derivative of the residuals). At a discrete update (mode 18) the switch
 * becomes x[sw_var] > sw_threshold, the counter its pre value plus one,
 * the mirror the switch's value, the discrete real dr_factor times itself. */
struct TestBlock {
    int n = 0;
    std::vector<double> A;
    std::vector<double> b;
    std::vector<double> b_sw;
    int iv = kIv;
    int sw = -1;
    int sw_var = 0;
    double sw_threshold = 0;
    int counter = -1;
    int mirror = -1;
    int dr = -1;           /* discrete real, multiplied by dr_factor at each update */
    double dr_factor = 1;
    double burn_seconds = 0; /* processor time spent in each residual evaluation */
    std::vector<double> nominal, min, max, start, start_set, equation_nominal, heuristic_nominal;
    std::set<int> failing_modes;
    bool throw_on_failure = false;
    std::map<int, int> calls;
};

/* Test blocks reachable from the block functions, one per slot. */
constexpr int kSlots = 4;
extern TestBlock* g_blocks[kSlots];
qel_block_residual_func_t test_block_function(int slot);

class BlockInstance {
public:
    explicit BlockInstance(int log_level = 5, int n_blocks = kSlots);
    ~BlockInstance();
    BlockInstance(const BlockInstance&) = delete;
    BlockInstance& operator=(const BlockInstance&) = delete;

    qel_t* qel() { return bare_.qel(); }
    BareInstance& bare() { return bare_; }
    double* z() { return *bare_.qel()->z; }
    qel_block_solver_options_t* options() { return &qel()->options.block_solver_options; }
    qel_block_residual_t* block(int i) { return qel()->dae_block_residuals[i]; }

    /* Registers `block` as simulation block `slot` with the linear kind. */
    int add(int slot, TestBlock* block, const char* label,
            int variability = QEL_CONTINUOUS_VARIABILITY,
            qel_block_solver_kind_t kind = QEL_LINEAR_SOLVER);
    int solve(int slot) { return qel_solve_block_residual(block(slot)); }

    /* One emitted line holds a node of this type and the fragment. */
    bool has(const std::string& type, const std::string& fragment = "") const;
    int count(const std::string& type) const;
    std::string text() const { return bare_.text(); }

private:
    BareInstance bare_;
};

/* Value-reference encoding of an integer variable at index i. */
inline double integer_vref(int i) { return 0x10000000 + i; }

}  // namespace qel_test

#endif
