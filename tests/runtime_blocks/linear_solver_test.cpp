/* The linear solver kind on small dense blocks: regular and singular
 * Jacobians, equilibration, not-a-number reports, cached factorizations,
 * the active set of switch-flipping variables, and LAPACK's handler of
 * illegal arguments. */
#include <gtest/gtest.h>

#include <math.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "block_test_support.h"
#include "qel_lapack.h"
#include "qel_linear_solver.h"

namespace qel_test {
namespace {

// Solves small dense systems through whole blocks and compares solution, return code, log nodes
// and call counts with values worked out by hand. Each block test fills a TestBlock with a matrix,
// a right-hand side and perhaps failing modes or a switch, registers it with add and calls solve,
// which reads the start values from z at kIv and leaves the solution there. Some tests also read
// the solver record behind the block, to check which scaling or dependent set was recorded.
// Repeated solves on one instance show what is kept between calls. The last test calls LAPACK
// directly.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One linear system A x = b with the outcome expected of it. Because A is column-major, {1e6, 1,
// 1e6, -1} means the rows (1e6, 1e6) and (1, -1). An empty x0 starts from zero, and an empty
// expected_x leaves the values in z unchecked, as in the cases that fail.
struct DenseCase {
    const char* name;
    int n;
    std::vector<double> A; /* column-major derivative of the residuals */
    std::vector<double> b;
    std::vector<double> x0; /* model values before the solve */
    int equilibrate;
    int expected_result;
    std::vector<double> expected_x;
    const char* expected_node;     /* a node the solve logs, or "" */
    const char* expected_fragment; /* text inside that node */
    char equed = 0;                /* the equilibration applied; 0: not checked */
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DenseCase. It makes failure messages show the case name instead of a dump of the struct's bytes.
void PrintTo(const DenseCase& c, std::ostream* os) { *os << c.name; }

// The parameterized cases are registered as Cases/DenseLinearSolve, which keeps them apart from
// the plain TESTs below that use the same suite name without this fixture.
class DenseLinearSolve : public ::testing::TestWithParam<DenseCase> {};

TEST_P(DenseLinearSolve, SolvesOrReports) {
    const DenseCase& c = GetParam();
    BlockInstance instance;
    instance.options()->use_jacobian_equilibration_flag = c.equilibrate;
    TestBlock block;
    block.n = c.n;
    block.A = c.A;
    block.b = c.b;
    // The start matters for singular systems, where the result is the start plus the smallest
    // correction that satisfies the equations.
    for (int i = 0; i < c.n; i++) instance.z()[kIv + i] = c.x0.empty() ? 0 : c.x0[i];
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);

    EXPECT_EQ(instance.solve(0), c.expected_result) << instance.text();
    for (size_t i = 0; i < c.expected_x.size(); i++) {
        // The tolerance is relative above 1 and absolute below: an expected 1e3 may be off by
        // 1e-9, an expected 1e-6 by 1e-12.
        EXPECT_NEAR(instance.z()[kIv + i], c.expected_x[i], 1e-12 * fmax(1, fabs(c.expected_x[i])))
            << "x" << i;
    }
    if (c.equed != 0) {
        // The solver record is held as an untyped pointer, so this cast is valid only while the
        // block uses the linear solver kind.
        auto* solver = static_cast<qel_linear_solver_t*>(instance.block(0)->block_solver->solver);
        EXPECT_EQ(solver->equed, c.equed);
    }
    if (*c.expected_node != '\0') {
        EXPECT_TRUE(instance.has(c.expected_node, c.expected_fragment)) << instance.text();
    }
}

// In the three equilibrated regular cases equed tells which scaling was applied. Row maxima of 1e6
// and 1 give 'R'. Row maxima of 1e6 and 2e6 are close enough to be left alone, but the columns
// differ by 1e6, giving 'C'. For 'B', dividing the rows by 1e6 and 1 still leaves column maxima of
// 1 and 1e-3. In SingularCorrectionFromCurrent the start (3, 1) sums to 4 where 2 is required, so
// each variable moves by -1 to (2, 0). SingularInconsistent asks the same sum to be both 1 and 2,
// which no correction can satisfy.
INSTANTIATE_TEST_SUITE_P(
    Cases, DenseLinearSolve,
    ::testing::Values(
        DenseCase{"Regular2x2", 2, {2, 1, 1, 3}, {3, 5}, {}, 0, 0, {0.8, 1.4}, "", ""},
        DenseCase{"Regular1x1", 1, {4}, {2}, {}, 0, 0, {0.5}, "", ""},
        /* Rows of very different size are equilibrated and still solved exactly. */
        DenseCase{"EquilibratedRows", 2, {1e6, 1, 1e6, -1}, {2e6, 0}, {}, 1, 0, {1, 1}, "", "",
                  'R'},
        /* Columns six orders apart: the small variable is scaled up for the
         * factorization, and the solution back down. */
        DenseCase{"EquilibratedColumns", 2, {1e6, 2e6, 1, -1}, {2, 1}, {}, 1, 0, {1e-6, 1}, "",
                  "", 'C'},
        /* Rows and then columns far apart. */
        DenseCase{"EquilibratedRowsAndColumns", 2, {1e6, 1, 1e3, -1e-3}, {2e6, 0}, {}, 1, 0,
                  {1, 1e3}, "", "", 'B'},
        /* All-ones: the minimum-norm correction moves both variables alike. */
        DenseCase{"SingularConsistent", 2, {1, 1, 1, 1}, {2, 2}, {0, 0}, 0, 0, {1, 1},
                  "SingularJacobian", "Singular Jacobian detected for"},
        DenseCase{"SingularCorrectionFromCurrent", 2, {1, 1, 1, 1}, {2, 2}, {3, 1}, 0, 0, {2, 0},
                  "Info", "Successfully calculated the minimum norm solution"},
        DenseCase{"SingularInconsistent", 2, {1, 1, 1, 1}, {1, 2}, {0, 0}, 0, -1, {},
                  "UnsolveableLinearSystem", "Failed to calculate a valid minimum norm solution"},
        /* Equilibration factors belong to the LU path: a singular Jacobian
         * whose rows were equilibrated is still solved consistently. */
        DenseCase{"SingularWithEquilibration", 2, {1e3, 1, 1e3, 1}, {2e3, 2}, {0, 0}, 1, 0,
                  {1, 1}, "SingularJacobian", ""},
        DenseCase{"NaNInJacobian", 3, {1, 0, kNaN, 0, 1, 0, 0, 0, 1}, {1, 1, 1}, {}, 0, -1, {},
                  "NaNOutput", "Not a number in the Jacobian"},
        DenseCase{"NaNInRightHandSide", 2, {1, 0, 0, 1}, {1, kNaN}, {}, 0, -1, {}, "NaNOutput",
                  "Not a number in block"}),
    [](const ::testing::TestParamInfo<DenseCase>& info) { return std::string(info.param.name); });

// The row and column are expected zero-based: the entry at position 2 of the column-major array
// belongs to row 2, column 0.
TEST(DenseLinearSolve, ReportsNaNJacobianEntryWithItsRowAndColumn) {
    BlockInstance instance;
    TestBlock block;
    block.n = 3;
    block.A = {1, 0, kNaN, 0, 1, 0, 0, 0, 1}; /* row 2, column 0 */
    block.b = {1, 1, 1};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), -1);
    std::string text = instance.text();
    size_t at = text.find("<NaNOutput");
    // This must stop the test, since substr throws when its start position is npos.
    ASSERT_NE(at, std::string::npos);
    // Cutting out the one node keeps a row or col value logged elsewhere from satisfying the
    // checks below.
    std::string node = text.substr(at, text.find("</NaNOutput>", at) - at);
    EXPECT_NE(node.find("name=\"row\" flags=\"index\">2<"), std::string::npos) << node;
    EXPECT_NE(node.find("name=\"col\" flags=\"index\">0<"), std::string::npos) << node;
}

// With nothing to iterate on, the solve still evaluates the block's equations, and a failure there
// becomes its return value. The first failure is logged as an error node, the second on the same
// instance under a warning name.
TEST(DenseLinearSolve, BlockWithoutIterationVariablesReportsFailedEvaluation) {
    BlockInstance instance;
    TestBlock block;
    block.failing_modes = {QEL_BLOCK_MODE_RESIDUAL};
    ASSERT_EQ(instance.add(0, &block, "event"), 0);
    EXPECT_EQ(instance.solve(0), -1);
    EXPECT_TRUE(instance.has("ErrEvalEq", "Failed to evaluate equations in")) << instance.text();

    /* Later failures are warnings. */
    EXPECT_EQ(instance.solve(0), -1);
    EXPECT_TRUE(instance.has("WarnEvalEq", "Failed to evaluate equations in"));
}

// Exactly one residual evaluation is expected, so a block with side effects in its equations does
// not run them twice in a solve.
TEST(DenseLinearSolve, BlockWithoutIterationVariablesSucceedsWithOneEvaluation) {
    BlockInstance instance;
    TestBlock block;
    ASSERT_EQ(instance.add(0, &block, "event"), 0);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_RESIDUAL], 1);
}

// The residual can be evaluated here and only the Jacobian mode fails, so the failure is reported
// under its own node names rather than those for equations.
TEST(DenseLinearSolve, FailedJacobianIsAnErrorFirstAndAWarningLater) {
    BlockInstance instance;
    TestBlock block;
    block.n = 1;
    block.A = {1};
    block.b = {1};
    block.failing_modes = {QEL_BLOCK_MODE_JACOBIAN};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), -1);
    EXPECT_TRUE(instance.has("ErrJac", "Failed in Jacobian calculation for"));
    // Checked before the second solve, so that the WarnJac node found afterwards must come from
    // that solve.
    EXPECT_FALSE(instance.has("WarnJac"));
    EXPECT_EQ(instance.solve(0), -1);
    EXPECT_TRUE(instance.has("WarnJac", "Failed in Jacobian calculation for"));
}

// The block raises an error instead of returning a failure code. The solve has to catch it and
// return -1, with try depth and block level back at zero; a leftover count would make the next
// solve look nested.
TEST(DenseLinearSolve, ErrorRaisedInsideTheBlockFailsTheSolveAndClosesTheTryPoint) {
    BlockInstance instance;
    TestBlock block;
    block.n = 2;
    block.A = {1, 0, 0, 1};
    block.b = {1, 1};
    block.failing_modes = {QEL_BLOCK_MODE_RESIDUAL};
    block.throw_on_failure = true;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), -1);
    EXPECT_TRUE(instance.has("ErrEvalEq"));
    EXPECT_EQ(instance.qel()->current_try_depth, 0);
    EXPECT_EQ(instance.qel()->block_level, 0);
}

// Constant variability lets the solver keep its first Jacobian and the finding that it is
// singular. Only the right-hand side changes, from 2 to 3 to 4, yet each solve must still follow
// the minimum-norm path instead of using a factorization with a zero pivot.
TEST(DenseLinearSolve, ConstantSingularJacobianStaysOnTheMinimumNormPath) {
    BlockInstance instance;
    TestBlock block;
    block.n = 2;
    block.A = {1, 1, 1, 1};
    block.b = {2, 2};
    ASSERT_EQ(instance.add(0, &block, "blk", QEL_CONSTANT_VARIABILITY), 0);
    for (int k = 0; k < 3; k++) {
        block.b = {2.0 + k, 2.0 + k};
        EXPECT_EQ(instance.solve(0), 0) << k;
        // The equations fix only the sum of the two variables, so only the sum is compared.
        EXPECT_NEAR(instance.z()[kIv] + instance.z()[kIv + 1], 2.0 + k, 1e-12);
    }
    // One Jacobian evaluation and one singularity report for three solves show that both were kept
    // from the first.
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_JACOBIAN], 1);
    EXPECT_EQ(instance.count("SingularJacobian"), 1);
}

// The coefficient goes through 2, 3 and 4 while b stays 4, so the solutions are 2, 4/3 and 1. A
// factorization kept from the first solve would give 2 each time.
TEST(DenseLinearSolve, ContinuousJacobianIsEvaluatedAtEverySolve) {
    BlockInstance instance;
    TestBlock block;
    block.n = 1;
    block.A = {2};
    block.b = {4};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    for (int k = 0; k < 3; k++) {
        block.A = {2.0 + k};
        EXPECT_EQ(instance.solve(0), 0);
        EXPECT_DOUBLE_EQ(instance.z()[kIv], 4 / (2.0 + k));
    }
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_JACOBIAN], 3);
}

// Equilibration is switched on and the coefficient is tiny, yet equed must stay 'N' and the
// solution must come out as 1 / 1e-8 = 1e8.
TEST(DenseLinearSolve, OneByOneBlockIsNeverEquilibrated) {
    BlockInstance instance;
    instance.options()->use_jacobian_equilibration_flag = 1;
    TestBlock block;
    block.n = 1;
    block.A = {1e-8};
    block.b = {1};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 0);
    auto* solver = static_cast<qel_linear_solver_t*>(instance.block(0)->block_solver->solver);
    EXPECT_EQ(solver->equed, 'N');
    EXPECT_DOUBLE_EQ(instance.z()[kIv], 1e8);
}

// This is the system of Regular2x2 with nominals six orders of magnitude apart. Scaled by them,
// the unknowns are 0.8 / 1000 = 0.0008 and 1.4 / 0.001 = 1400; the expected 0.8 and 1.4 show that
// the solution is scaled back before it reaches z.
TEST(DenseLinearSolve, NominalsScaleTheJacobianColumnsAndTheSolution) {
    BlockInstance instance;
    TestBlock block;
    block.n = 2;
    block.A = {2, 1, 1, 3};
    block.b = {3, 5};
    block.nominal = {1000, 0.001};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_NEAR(instance.z()[kIv], 0.8, 1e-12);
    EXPECT_NEAR(instance.z()[kIv + 1], 1.4, 1e-12);
}

/* Three variables whose Jacobian leaves x0 + x1 free; the switch x0 > 0.5
 * sits exactly at x0, so x0 is active and held, and x1 takes the whole
 * correction. */
TEST(DenseLinearSolve, ActiveVariableIsHeldInTheMinimumNormCorrection) {
    BlockInstance instance;
    TestBlock block;
    block.n = 3;
    // By rows this reads x0 + x1 = 1, x2 = 2 and 0 = 0, so only the split between x0 and x1 is
    // open.
    block.A = {1, 0, 0, 1, 0, 0, 0, 1, 0};
    block.b = {1, 2, 0};
    block.sw = kSw;
    block.sw_var = 0;
    block.sw_threshold = 0.5;
    // Equal to the threshold, which is what makes x0 active. The sum is then 0.5 short of 1, and
    // x1 alone has to supply it.
    instance.z()[kIv] = 0.5;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);

    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_TRUE(instance.has("ActiveVariable", "Found active iteration variable, number"));
    EXPECT_NEAR(instance.z()[kIv], 0.5, 1e-12);
    EXPECT_NEAR(instance.z()[kIv + 1], 0.5, 1e-12);
    EXPECT_NEAR(instance.z()[kIv + 2], 2, 1e-12);
}

// The same system and start, with the threshold moved to 10. No variable is active now, so the
// missing 0.5 is split evenly: x0 goes from 0.5 to 0.75 and x1 to 0.25.
TEST(DenseLinearSolve, WithoutASwitchNearbyTheCorrectionIsShared) {
    BlockInstance instance;
    TestBlock block;
    block.n = 3;
    block.A = {1, 0, 0, 1, 0, 0, 0, 1, 0};
    block.b = {1, 2, 0};
    block.sw = kSw;
    block.sw_threshold = 10;
    instance.z()[kIv] = 0.5;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);

    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_FALSE(instance.has("ActiveVariable"));
    EXPECT_NEAR(instance.z()[kIv], 0.75, 1e-12);
    EXPECT_NEAR(instance.z()[kIv + 1], 0.25, 1e-12);
}

// Both variables belong to the one dependent direction, as (1, -1) leaves both equations
// unchanged. A set that covers the whole block is recorded with a count of zero, and no extra rows
// are expected for it.
TEST(DenseLinearSolve, DependentSetOfAllVariablesRecordsZeroMembers) {
    BlockInstance instance;
    TestBlock block;
    block.n = 2;
    block.A = {1, 1, 1, 1};
    block.b = {2, 2};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    EXPECT_EQ(instance.solve(0), 0);
    auto* solver = static_cast<qel_linear_solver_t*>(instance.block(0)->block_solver->solver);
    EXPECT_EQ(solver->dependent_set[1 * 2 + 0], 0); /* count of set 0, last column */
    EXPECT_EQ(solver->n_extra_rows, 0);
}

// The leading dimension is the fourth argument of dgetrf and must be at least m = 3, so passing 1
// gives info = -4. The handler must return after printing: one that stopped the program, as the
// reference handler does, would end the whole test run.
TEST(LapackArgumentErrors, AreReportedOnStandardOutputAndTheRoutineReturns) {
    int m = 3;
    int n = 3;
    int lda = 1; /* illegal: below m */
    double a[9] = {0};
    int ipiv[3];
    int info = 0;
    ::testing::internal::CaptureStdout();
    dgetrf_(&m, &n, a, &lda, ipiv, &info);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(info, -4);
    // The two spaces before the 4 belong to the format, which prints the parameter number two
    // characters wide.
    EXPECT_EQ(out, " ** On entry to DGETRF parameter number  4 had an illegal value\n");
}

}  // namespace
}  // namespace qel_test
