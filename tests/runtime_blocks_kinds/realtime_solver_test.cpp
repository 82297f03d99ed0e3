/* The real-time kind on small nonlinear blocks: convergence with a fresh
 * or a carried (Broyden) Jacobian, non-convergence reported as a warning,
 * and the failures of evaluation, Jacobian and factorization. */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "nonlinear_block.h"
#include "problems.h"
#include "qel_realtime_solver.h"

namespace qel_test {
namespace {

// Exact comparison: a difference step to either side of 1 is refused, while the base point itself
// can be evaluated.
bool only_at_one(const double* x) { return x[0] == 1; }
// At the start 1 the residual is -2, so the solver cannot stop there and has to ask for a
// Jacobian.
void one_minus_three(const double* x, double* r) { r[0] = x[0] - 3; }

// One row of the table. A nonzero broyden selects Jacobian updates instead of the default mode.
// Since a solve that does not converge also returns 0, expected_node is what tells the two
// outcomes apart.
struct RealtimeCase {
    const char* name;
    int n;
    ResidualFn residual;
    RegionFn evaluable;
    std::vector<double> start;
    int broyden;
    int expected_result;
    std::vector<double> expected_x; /* empty: not checked */
    const char* expected_node;
    const char* expected_fragment;
};

void PrintTo(const RealtimeCase& c, std::ostream* os) { *os << c.name; }

class RealtimeSolve : public ::testing::TestWithParam<RealtimeCase> {};

// Builds the block from the row, solves once and compares return value, iterate and log. The log
// is checked for failing rows as well, so a failure for the wrong reason does not pass.
TEST_P(RealtimeSolve, SolvesOrReports) {
    const RealtimeCase& c = GetParam();
    BlockInstance instance;
    if (c.broyden) instance.options()->jacobian_update_mode = qel_broyden_jacobian_update_mode;
    NonlinearBlock block;
    block.n = c.n;
    block.residual = c.residual;
    block.evaluable = c.evaluable;
    // Set before the solve, which gets its start from z through the block's initialize request.
    for (int i = 0; i < c.n; i++) instance.z()[kIv + i] = c.start[i];
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "rt", QEL_REALTIME_SOLVER), 0);

    EXPECT_EQ(instance.solve(0), c.expected_result) << instance.text();
    std::vector<double> x = iteration_variables(instance, c.n);
    // Loops over the expected values and not over x, so a row with an empty expected_x checks no
    // iterate.
    for (size_t i = 0; i < c.expected_x.size(); i++) {
        EXPECT_NEAR(x[i], c.expected_x[i], 1e-5) << "x" << i;
    }
    EXPECT_TRUE(instance.has(c.expected_node, c.expected_fragment)) << instance.text();
}

// Numbers behind the failing rows: dependent has s = 0 at (0, 0), so its second equation has
// derivative 2s = 0 in both variables and the matrix is singular. For log x the step from 3 gives
// 3 - 3 ln 3 = -0.296, outside the region. The row with only_at_one fails in the Jacobian, after a
// base evaluation that succeeds.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealtimeSolve,
    ::testing::Values(
        RealtimeCase{"OneVariable", 1, cubic, nullptr, {2}, 0, 0, {kCubicRoot},
                     "RealtimeConvergence", "Succeeded to converge"},
        RealtimeCase{"OneVariableBroyden", 1, cubic, nullptr, {2}, 1, 0, {kCubicRoot},
                     "RealtimeConvergence", "Succeeded to converge"},
        RealtimeCase{"TwoVariables", 2, circle_line, nullptr, {1.3, 1.5}, 0, 0,
                     {M_SQRT2, M_SQRT2}, "RealtimeConvergence", ""},
        RealtimeCase{"ThreeVariablesBroyden", 3, three_variables, nullptr, {0.9, 2.1, 2.9}, 1,
                     0, {1, 2, 3}, "RealtimeConvergence", ""},
        /* Not converging is no error: the last iterate stays. */
        RealtimeCase{"NoRoot", 1, no_root, nullptr, {0.5}, 0, 0, {}, "RealtimeNonConvergence",
                     "<value name=\"iteration\">10</value> and after elapsed"},
        RealtimeCase{"SingularJacobian", 2, dependent, nullptr, {0, 0}, 0, -1, {},
                     "BlockJacobianFactorizationFailed",
                     "Failed to perform the LU factorization of the block Jacobian"},
        RealtimeCase{"UnevaluableStart", 1, log_plain, positive, {-1}, 0, -1, {},
                     "BlockEvaluationFailed", "Failed to evaulation block function"},
        /* The first step from 3 leaves the region where log is defined. */
        RealtimeCase{"UnevaluableStep", 1, log_plain, positive, {3}, 0, -1, {},
                     "BlockEvaluationFailed", "Failed to evaulation block function"},
        /* A residual that is not a number is a failed evaluation, not an
         * iterate to continue from. */
        RealtimeCase{"NaNResidual", 1, sqrt_minus_two, nullptr, {-1}, 0, -1, {},
                     "IllegalResidualOutput", "Not a number as output from"},
        RealtimeCase{"JacobianColumnUnevaluableOnBothSides", 1, one_minus_three, only_at_one,
                     {1}, 0, -1, {}, "BlockJacobianFailed",
                     "Failed to approximate the block Jacobian"}),
    [](const ::testing::TestParamInfo<RealtimeCase>& info) { return std::string(info.param.name); });

// The residual log(e) - 1 vanishes up to rounding, so convergence has to be seen before the first
// step. The logged iteration number 0 proves it.
TEST(RealtimeSolver, SolvedStartConvergesAtIterationZero) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = log_minus_one;
    instance.z()[kIv] = M_E;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "rt", QEL_REALTIME_SOLVER), 0);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_TRUE(instance.has("RealtimeConvergence", "<value name=\"iteration\">0</value>"))
        << instance.text();
}

TEST(RealtimeSolver, NonConvergenceIsCountedAndContinues) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = no_root;
    instance.z()[kIv] = 0.5;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "rt", QEL_REALTIME_SOLVER), 0);
    EXPECT_EQ(instance.solve(0), 0);
    // The second solve starts from the iterate the first one left in z. The counter belongs to the
    // solver and adds up over solves, hence 2 below.
    EXPECT_EQ(instance.solve(0), 0);
    auto* s = static_cast<qel_realtime_solver_t*>(instance.block(0)->block_solver->solver);
    EXPECT_EQ(s->nbr_non_convergence, 2);
    EXPECT_TRUE(instance.has("RealtimeNonConvergence", "Continuing...")) << instance.text();
}

TEST(RealtimeSolver, BroydenSecondSolveKeepsTheFactorization) {
    BlockInstance instance(4);
    instance.options()->jacobian_update_mode = qel_broyden_jacobian_update_mode;
    instance.options()->block_profiling = 1;
    NonlinearBlock block;
    block.residual = cubic;
    instance.z()[kIv] = 2;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "rt", QEL_REALTIME_SOLVER), 0);
    ASSERT_EQ(instance.solve(0), 0);
    qel_block_solver_t* bs = instance.block(0)->block_solver;
    // The baseline: one Jacobian in the first solve. The counter is not reset between solves, so
    // the same value after the second solve means that no new one was computed.
    EXPECT_EQ(bs->nb_jevals, 1);

    // Drops the rows of the first solve. Its Jacobian row is marked J and would make the later
    // check for absent J rows fail.
    instance.bare().clear_lines();
    // Moves the start off the root found before, otherwise the solve could end without an update.
    // At 2.05 the residual is about -0.485, and the slope there is near enough to the carried one
    // for convergence.
    instance.z()[kIv] = 2.05;
    ASSERT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_NEAR(instance.z()[kIv], kCubicRoot, 1e-5);
    EXPECT_EQ(bs->nb_jevals, 1);
    /* Progress rows mark Broyden updates with B and Jacobians with J. */
    EXPECT_TRUE(instance.has("Progress", "   1B   ")) << instance.text();
    EXPECT_FALSE(instance.has("Progress", "J   ")) << instance.text();
    /* Measured times, but neither a Jacobian nor a factorization to time. */
    EXPECT_TRUE(instance.has("RealtimeConvergence",
                             "whereof <value name=\"Jac\">        0.0000000000000000E+00</value> "
                             "and <value name=\"LU\">        0.0000000000000000E+00</value>"))
        << instance.text();
}

TEST(RealtimeSolver, ProgressRowsFollowTheirHeader) {
    BlockInstance instance(4);
    NonlinearBlock block;
    block.residual = cubic;
    instance.z()[kIv] = 2;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "rt", QEL_REALTIME_SOLVER), 0);
    ASSERT_EQ(instance.solve(0), 0);
    // One header and six rows. The count depends on the start 2 and on the convergence test, so a
    // change to either can alter it.
    EXPECT_EQ(instance.count("Progress"), 1 + 6) << instance.text();
    EXPECT_TRUE(instance.has("Progress", "iter       res_norm      max_res: ind   wrms: ind"));
    /* Row 1: J marks the Jacobian; the residual after the first step is
     * f(2.1) = 0.061, at index 0. */
    EXPECT_TRUE(instance.has("Progress", "   1J    6.1000e-02  6.1000e-02:   0")) << instance.text();
}

// Calls the update directly on column-major 2 x 2 matrices. By the classic rank-one formula the
// identity becomes the rows (0.2, -1.6) and (-0.6, -0.2): df + J dx = (4, 3) is spread along dx
// and divided by |dx|^2 = 5. The checks ask only for the secant condition, 3.2 - 0.2 = 3 and 0.6 +
// 0.4 = 1.
TEST(RealtimeSolver, BroydenUpdateMeetsTheSecantConditionAndIgnoresTinySteps) {
    /* Step x_new = x - dx with residual change df: afterwards J (-dx) = df. */
    double J[4] = {1, 0, 0, 1};
    // Passed as non-const, unlike dx, so the expected values below are written as numbers and not
    // read back from this array.
    double df[2] = {3, 1};
    const double dx[2] = {1, 2};
    qel_realtime_solver_broyden_update(J, df, dx, 2);
    EXPECT_NEAR(-(J[0] * dx[0] + J[2] * dx[1]), 3, 1e-15);
    EXPECT_NEAR(-(J[1] * dx[0] + J[3] * dx[1]), 1, 1e-15);

    double K[4] = {1, 0, 0, 1};
    double df_small[2] = {1, 1};
    // Here |dx|^2 is only 5e-15. Dividing by it would change the entries by about 5e-8 / 5e-15 =
    // 1e7, so the update has to be skipped.
    const double dx_small[2] = {5e-8, 5e-8};
    qel_realtime_solver_broyden_update(K, df_small, dx_small, 2);
    // Exact comparison, because a skipped update leaves the matrix untouched.
    EXPECT_EQ(K[0], 1);
    EXPECT_EQ(K[1], 0);
    EXPECT_EQ(K[2], 0);
    EXPECT_EQ(K[3], 1);
}

TEST(RealtimeSolver, UnknownFailureCodeIsNamedAsSuch) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = cubic;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "rt", QEL_REALTIME_SOLVER), 0);
    qel_block_solver_t* bs = instance.block(0)->block_solver;
    // The handler is called directly, without a solve, so that the code can be chosen freely.
    // Registration is still needed, since it creates the solver and its x.
    qel_realtime_solver_error_handling(bs, bs->x, 3);
    EXPECT_TRUE(instance.has("UnknownFailure", "Unknown <value name=\"errorCode\">3</value> "
                                               "returned from the realtime solver"))
        << instance.text();
}

}  // namespace
}  // namespace qel_test
