/* A synthetic nonlinear equation block for the solver-kind tests: its
 * residuals, derivative, bounds, nominals and the region where it can be
 * evaluated are given by data. The iteration variables live at kIv in the
 * test vector of BlockInstance, and their value references are their
 * indices there. */
#ifndef QEL_TEST_NONLINEAR_BLOCK_H
#define QEL_TEST_NONLINEAR_BLOCK_H

#include <map>
#include <string>
#include <vector>

#include "block_test_support.h"

namespace qel_test {

typedef void (*ResidualFn)(const double* x, double* r);
/* Column-major derivative of the residuals. */
typedef void (*JacobianFn)(const double* x, double* J);
typedef bool (*RegionFn)(const double* x);

struct NonlinearBlock {
    int n = 1;
    ResidualFn residual = nullptr;
    /* With a derivative the block has a directional-derivative function. */
    JacobianFn jacobian = nullptr;
    /* Where the residual can be evaluated; everywhere when null. Outside,
     * the block raises an error to its try point, or returns fail_code. */
    RegionFn evaluable = nullptr;
    bool throw_outside = true;
    int fail_code = 1;
    /* Answers to the set-up requests; empty: the block gives none. */
    std::vector<double> min, max, nominal, start;
    std::map<int, int> calls;
    int dir_der_calls = 0;
    /* The first iteration variable at every residual evaluation. */
    std::vector<double> residual_points;
};

/* Registers `block` as simulation block `slot` of the instance. */
int add_nonlinear(BlockInstance& instance, int slot, NonlinearBlock* block, const char* label,
                  qel_block_solver_kind_t kind);

/* A node of this type was logged and the fragment appears in the log
 * (nodes with vectors or children span several lines). */
bool logged(const BlockInstance& instance, const std::string& type, const std::string& fragment);

/* The iteration variables in the instance's vector. */
std::vector<double> iteration_variables(BlockInstance& instance, int n);

}  // namespace qel_test

#endif
