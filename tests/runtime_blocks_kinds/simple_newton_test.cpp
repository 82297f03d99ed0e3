/* The simple Newton kind on small nonlinear blocks: convergence, and the
 * failures that must not pass for convergence (a residual that is not a
 * number, a singular linear solve, an unevaluable residual). */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "nonlinear_block.h"
#include "problems.h"
#include "qel_simple_newton.h"

namespace qel_test {
namespace {

struct NewtonCase {
    const char* name;
    int n;
    ResidualFn residual;
    RegionFn evaluable;
    std::vector<double> start;
    int expected_result;
    std::vector<double> expected_x; /* empty: not checked */
    const char* expected_node;      /* "" : none expected */
    const char* expected_fragment;
};

void PrintTo(const NewtonCase& c, std::ostream* os) { *os << c.name; }

class SimpleNewtonSolve : public ::testing::TestWithParam<NewtonCase> {};

TEST_P(SimpleNewtonSolve, SolvesOrReportsFailure) {
    const NewtonCase& c = GetParam();
    BlockInstance instance;
    NonlinearBlock block;
    block.n = c.n;
    block.residual = c.residual;
    block.evaluable = c.evaluable;
    for (int i = 0; i < c.n; i++) instance.z()[kIv + i] = c.start[i];
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "nl", QEL_SIMPLE_NEWTON_SOLVER), 0);

    EXPECT_EQ(instance.solve(0), c.expected_result) << instance.text();
    std::vector<double> x = iteration_variables(instance, c.n);
    for (size_t i = 0; i < c.expected_x.size(); i++) {
        EXPECT_NEAR(x[i], c.expected_x[i], 1e-8) << "x" << i;
    }
    if (*c.expected_node != '\0') {
        EXPECT_TRUE(instance.has(c.expected_node, c.expected_fragment)) << instance.text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimpleNewtonSolve,
    ::testing::Values(
        NewtonCase{"OneVariable", 1, cubic, nullptr, {2}, 0, {kCubicRoot}, "", ""},
        NewtonCase{"TwoVariables", 2, circle_line, nullptr, {1, 0.5}, 0,
                   {M_SQRT2, M_SQRT2}, "", ""},
        NewtonCase{"ThreeVariables", 3, three_variables, nullptr, {0.8, 2.2, 2.5}, 0,
                   {1, 2, 3}, "", ""},
        /* A norm that is not a number is not below the tolerance: failure. */
        NewtonCase{"NaNResidualAtStart", 1, sqrt_minus_two, nullptr, {-1}, -1, {},
                   "IllegalResidualOutput", "Not a number as output from"},
        /* The singular solve is a failure, not a step. */
        NewtonCase{"SingularJacobian", 2, dependent, nullptr, {0, 0}, -1, {},
                   "BlockJacobianSolveFailed", "Failed to solve the linear system"},
        /* The first step from 3 leaves the region where log is defined. */
        NewtonCase{"UnevaluableRegion", 1, log_plain, positive, {3}, -1, {}, "ErrOutput",
                   "returned from function evaluation in"},
        NewtonCase{"NoRoot", 1, no_root, nullptr, {0.5}, -1, {}, "SimpleNewtonNonConvergence",
                   "Failed to converge"}),
    [](const ::testing::TestParamInfo<NewtonCase>& info) { return std::string(info.param.name); });

TEST(SimpleNewton, SolvedStartNeedsNoJacobian) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = log_minus_one;
    instance.z()[kIv] = M_E;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "nl", QEL_SIMPLE_NEWTON_SOLVER), 0);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_RESIDUAL], 1);
    EXPECT_EQ(instance.block(0)->block_solver->nb_jevals, 0);
}

TEST(SimpleNewton, JacobianUsesAnAbsoluteStepOfOneTenThousandth) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = cubic;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "nl", QEL_SIMPLE_NEWTON_SOLVER), 0);
    qel_block_solver_t* bs = instance.block(0)->block_solver;
    bs->x[0] = 1e6;
    cubic(bs->x, bs->res);
    ASSERT_EQ(qel_simple_newton_jac(bs), 0);
    double x = 1e6, h = 1e-4, r0, r1;
    double xh = x + h;
    cubic(&x, &r0);
    cubic(&xh, &r1);
    EXPECT_EQ(bs->jac[0], (r1 - r0) / h);
    EXPECT_EQ(bs->x[0], 1e6);
}

}  // namespace
}  // namespace qel_test
