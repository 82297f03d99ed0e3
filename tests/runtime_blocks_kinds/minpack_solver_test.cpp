/* The MINPACK kind on small nonlinear blocks: convergence with difference
 * or directional-derivative Jacobians, the tolerance and scaling handed to
 * hybrj, and the reports of its exit codes and of illegal values. */
#include <gtest/gtest.h>

#include <math.h>

#include <ostream>
#include <string>
#include <vector>

#include "nonlinear_block.h"
#include "problems.h"
#include "qel_minpack_solver.h"

namespace qel_test {
namespace {

// One row of the table. The functions and the start define the block, and the expected_ fields say
// what the solve must return, reach and log. A row without a jacobian is registered without a
// directional-derivative function, so hybrj has to work from differences.
struct MinpackCase {
    const char* name;
    int n;
    ResidualFn residual;
    JacobianFn jacobian;
    RegionFn evaluable;
    std::vector<double> start;
    int expected_result;
    std::vector<double> expected_x; /* empty: not checked */
    const char* expected_node;
    const char* expected_fragment;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const MinpackCase& c, std::ostream* os) { *os << c.name; }

class MinpackSolve : public ::testing::TestWithParam<MinpackCase> {};

TEST_P(MinpackSolve, SolvesOrReports) {
    const MinpackCase& c = GetParam();
    BlockInstance instance;
    NonlinearBlock block;
    block.n = c.n;
    block.residual = c.residual;
    block.jacobian = c.jacobian;
    block.evaluable = c.evaluable;
    // start needs at least n entries. The block hands these values on when it is asked to
    // initialize, by copying z from kIv into the solver's x.
    for (int i = 0; i < c.n; i++) instance.z()[kIv + i] = c.start[i];
    // A failed registration has to stop the test, since the solve below needs the block. The
    // registry keeps only the address of block, which therefore has to stay alive until the last
    // solve.
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "mp", QEL_MINPACK_SOLVER), 0);

    EXPECT_EQ(instance.solve(0), c.expected_result) << instance.text();
    // Residual evaluations write their trial point into z as well, so after a failed solve this
    // can be a rejected point. The failing rows leave expected_x empty for that reason.
    std::vector<double> x = iteration_variables(instance, c.n);
    for (size_t i = 0; i < c.expected_x.size(); i++) {
        EXPECT_NEAR(x[i], c.expected_x[i], 1e-5) << "x" << i;
    }
    EXPECT_TRUE(instance.has(c.expected_node, c.expected_fragment)) << instance.text();
    // Checked for failing rows too: the closing report of the solver has to appear whatever the
    // outcome.
    EXPECT_TRUE(logged(instance, "PowellHybridMethod", "Minpack solver finished with"));
}

// Text for hybrj's normal exit, where the step tolerance is met. It speaks of the iterates and
// says nothing about the size of the residual.
const char* const kConverged = "relative error between two consecutive iterates is at most";

// Two rows worked by hand: the cubic has residual -1 and slope 10 at 2, so Newton's first step
// goes to 2.1, near the root. For log x from 3 the step gives 3 - 3 ln 3 = -0.296, which the
// region function rejects.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinpackSolve,
    ::testing::Values(
        MinpackCase{"OneVariable", 1, cubic, nullptr, nullptr, {2}, 0, {kCubicRoot}, "Info",
                    kConverged},
        MinpackCase{"OneVariableDirectionalDerivative", 1, cubic, cubic_jacobian, nullptr, {2},
                    0, {kCubicRoot}, "Info", kConverged},
        MinpackCase{"TwoVariables", 2, circle_line, nullptr, nullptr, {1, 0.5}, 0,
                    {M_SQRT2, M_SQRT2}, "Info", kConverged},
        MinpackCase{"TwoVariablesDirectionalDerivative", 2, circle_line, circle_line_jacobian,
                    nullptr, {1, 0.5}, 0, {M_SQRT2, M_SQRT2}, "Info", kConverged},
        MinpackCase{"ThreeVariables", 3, three_variables, nullptr, nullptr, {0.8, 2.2, 2.5}, 0,
                    {1, 2, 3}, "Info", kConverged},
        /* Newton's step from 3 leaves the region where log is defined; the
         * block's error ends the iteration. */
        MinpackCase{"UnevaluableRegion", 1, log_plain, nullptr, positive, {3}, -1, {},
                    "ErrOutput", "returned from function evaluation in"},
        /* The derivative vanishes at 0 and there is no root. */
        MinpackCase{"NoRootSingularPoint", 1, no_root, nullptr, nullptr, {0.5}, -1, {}, "Error",
                    "iteration is not making good progress"},
        MinpackCase{"NaNStart", 1, cubic, nullptr, nullptr, {NAN}, -1, {}, "NaNInput",
                    "Not a number in <value name=\"input\">"},
        MinpackCase{"NaNResidual", 1, sqrt_minus_two, nullptr, nullptr, {-1}, -1, {},
                    "NANOutput", "Not a number in <value name=\"output\" flags=\"index\">0</value>"}),
    [](const ::testing::TestParamInfo<MinpackCase>& info) { return std::string(info.param.name); });

TEST(MinpackSolver, SolvedStartEndsAtOnce) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = log_minus_one;
    instance.z()[kIv] = M_E;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "mp", QEL_MINPACK_SOLVER), 0);
    EXPECT_EQ(instance.solve(0), 0);
    // Exact equality on purpose: even a tiny step away from the start would fail here, while a
    // tolerance would hide it.
    EXPECT_EQ(instance.z()[kIv], M_E);
    EXPECT_TRUE(instance.has("Info", kConverged));
}

TEST(MinpackSolver, StepToleranceAndScaling) {
    struct Case {
        int use_brent;
        int scaling_mode;
        double expected_ytol;
        double expected_yscale; /* NAN: chosen by hybrj */
    };
    const Case cases[] = {
        {0, qel_iter_var_scaling_nominal, 1e-6, 0.25},
        /* A one-variable block of a runtime that prefers Brent gets min_tol. */
        {1, qel_iter_var_scaling_nominal, 1e-12, 0.25},
        {0, qel_iter_var_scaling_heuristics, 1e-6, NAN},
    };
    for (const Case& c : cases) {
        BlockInstance instance;
        // The options are in place before the block is added, so the solver is created with them
        // already set.
        instance.options()->use_Brent_in_1d_flag = c.use_brent;
        instance.options()->iteration_variable_scaling_mode =
            (qel_block_solver_iv_scaling_mode_t)c.scaling_mode;
        NonlinearBlock block;
        block.residual = cubic;
        // The nominal value enters as its reciprocal: 4 gives the expected scale 1/4 = 0.25.
        block.nominal = {4};
        instance.z()[kIv] = 2;
        ASSERT_EQ(add_nonlinear(instance, 0, &block, "mp", QEL_MINPACK_SOLVER), 0);
        EXPECT_EQ(instance.solve(0), 0);
        // static_cast checks nothing at run time. It is valid because the block was added with
        // QEL_MINPACK_SOLVER; another kind would need its own type here.
        auto* s = static_cast<qel_minpack_solver_t*>(instance.block(0)->block_solver->solver);
        EXPECT_EQ(s->ytol, c.expected_ytol);
        // NAN compares unequal even to itself, so the marker has to be recognized with isnan and
        // not with ==.
        if (!isnan(c.expected_yscale)) {
            EXPECT_EQ(s->yscale[0], c.expected_yscale);
        } else {
            EXPECT_NE(s->yscale[0], 0.25);
        }
    }
}

TEST(MinpackSolver, IterationsAndJacobiansAreLogged) {
    BlockInstance instance(6);
    NonlinearBlock block;
    block.n = 2;
    block.residual = circle_line;
    instance.z()[kIv] = 1;
    instance.z()[kIv + 1] = 0.5;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "mp", QEL_MINPACK_SOLVER), 0);
    ASSERT_EQ(instance.solve(0), 0);
    EXPECT_TRUE(logged(instance, "MinpackInfo", "<value name=\"iteration_index\" flags=\"index\">1</value>"))
        << instance.text();
    EXPECT_TRUE(instance.has("JacobianUpdated", "mp"));
    EXPECT_TRUE(instance.has("matrix", "jacobian")) << instance.text();
    // One step cannot be enough: from (1, 0.5) Newton reaches (1.75, 1.75), where the circle
    // residual is still 2 * 3.0625 - 4 = 2.125.
    EXPECT_GT(instance.block(0)->block_solver->nb_iters, 1);
}

TEST(MinpackSolver, BlockWithoutIterationVariablesIsEvaluatedOnce) {
    BlockInstance instance;
    NonlinearBlock block;
    block.n = 0;
    // evaluate calls the residual without testing for null, so even an empty block needs a
    // function. A lambda without captures converts to the plain function pointer.
    block.residual = [](const double*, double*) {};
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "mp", QEL_MINPACK_SOLVER), 0);
    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_RESIDUAL], 1);
}

}  // namespace
}  // namespace qel_test
