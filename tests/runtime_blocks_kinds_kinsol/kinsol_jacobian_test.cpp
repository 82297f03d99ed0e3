/* The Jacobian of the Newton block solver: every source solves the same
 * block, compression and directional derivatives save residual
 * evaluations, the check finds a wrong Jacobian, the finite-difference
 * variants weigh the two sides near bounds, columns are grouped for
 * compression and zero columns are repaired. */
#include <gtest/gtest.h>

#include <math.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "kinsol_test_support.h"

namespace qel_test {
namespace {

/* x0^2 = 4, x1^3 = 8, x0 x2 = 6: the solution is (2, 2, 3). Column 0
 * touches rows 0 and 2, column 1 row 1, column 2 row 2. */
void sparse(const double* x, const double*, double* r) {
    // Each equation fixes one unknown after the other: x0 = 2 from the first, x1 = 2 from the
    // second on its own, x2 = 6 / 2 = 3 from the last.
    r[0] = x[0] * x[0] - 4;
    r[1] = x[1] * x[1] * x[1] - 8;
    r[2] = x[0] * x[2] - 6;
}
void sparse_derivative(const double* x, const double*, double* J) {
    // Written column by column: entry 3 * j + i is the derivative of residual i by variable j. At
    // (1, 1, 1) the columns are (2, 0, 1), (0, 3, 0) and (0, 0, 1).
    const double columns[9] = {2 * x[0], 0, x[2], 0, 3 * x[1] * x[1], 0, 0, 0, x[0]};
    for (int k = 0; k < 9; k++) J[k] = columns[k];
}

NonlinearBlock sparse_block() {
    NonlinearBlock block;
    block.n = 3;
    block.residual = sparse;
    block.derivative = sparse_derivative;
    // Column-major like the derivative and with ones exactly where it can be nonzero. Columns 0
    // and 1 share no row, while 0 and 2 meet in row 2, so two groups are enough. Keep this in step
    // with sparse and sparse_derivative.
    block.dependency = {1, 0, 1, 0, 1, 0, 0, 0, 1};
    return block;
}

// One source of the Jacobian: the calculation mode as a plain number, cast to the enum when used,
// and the callbacks the block offers beside its residual.
struct SourceCase {
    const char* name;
    int mode;
    int callbacks;
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }

/* Solves the sparse block from (1, 1, 1); returns the residual
 * evaluations spent. */
long solve_sparse(BlockInstance& instance, NonlinearBlock& block, int mode, int callbacks) {
    instance.options()->jacobian_calculation_mode = (qel_block_solver_jacobian_calculation_mode_t)mode;
    for (int i = 0; i < 3; i++) instance.z()[kIv + i] = 1;
    // EXPECT and not ASSERT, since ASSERT returns without a value and so cannot be used in a
    // function that returns one.
    EXPECT_EQ(add_nonlinear(instance, 0, &block, "sparse", callbacks), 0);
    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_NEAR(instance.z()[kIv], 2, 1e-8);
    EXPECT_NEAR(instance.z()[kIv + 1], 2, 1e-8);
    EXPECT_NEAR(instance.z()[kIv + 2], 3, 1e-8);
    // Counts what the solver evaluated, difference columns included. The callers compare such
    // totals between two sources, so both runs need the same start and the same block.
    return solver_of(instance, 0)->nb_fevals;
}

class KinsolJacobianSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(KinsolJacobianSource, SolvesTheBlock) {
    BlockInstance instance(3);
    NonlinearBlock block = sparse_block();
    // The evaluation count is ignored here. The checks inside the helper already demand the
    // solution from each source.
    solve_sparse(instance, block, GetParam().mode, GetParam().callbacks);
}

// Modes 8 and 9 get a block with a Jacobian callback, since one takes its values and the other its
// dependency pattern. Directional derivatives have no mode of their own: they are used under mode
// 0 because the block offers them.
INSTANTIATE_TEST_SUITE_P(
    Modes, KinsolJacobianSource,
    ::testing::Values(SourceCase{"OneSided", 0, kResidualOnly},
                      SourceCase{"Central", 1, kResidualOnly},
                      SourceCase{"CentralAtBound", 2, kResidualOnly},
                      SourceCase{"CentralAtBoundAndZero", 3, kResidualOnly},
                      SourceCase{"CentralInLaterRuns", 4, kResidualOnly},
                      SourceCase{"CentralAtBoundInLaterRuns", 5, kResidualOnly},
                      SourceCase{"CentralAtBoundAndZeroInLaterRuns", 6, kResidualOnly},
                      SourceCase{"CentralAtSmallResidual", 7, kResidualOnly},
                      SourceCase{"External", 8, kWithJacobian},
                      SourceCase{"Compressed", 9, kWithJacobian},
                      SourceCase{"DirectionalDerivatives", 0, kWithDirectionalDerivative}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

TEST(KinsolJacobian, ExternalJacobianIsAskedForDenseValues) {
    BlockInstance instance(3);
    NonlinearBlock block = sparse_block();
    solve_sparse(instance, block, qel_calculate_externally_jacobian_calculation_mode, kWithJacobian);
    // One dense request for each Jacobian, and below none for the pattern, which only compression
    // needs.
    EXPECT_EQ(block.dense_requests, solver_of(instance, 0)->nb_jevals);
    EXPECT_EQ(block.dependency_requests, 0);
}

TEST(KinsolJacobian, CompressionStepsStructurallyOrthogonalColumnsTogether) {
    BlockInstance column_wise(3);
    NonlinearBlock plain = sparse_block();
    // The same callbacks as in the compressed run, so the mode alone separates the two. Under mode
    // 0 the Jacobian callback is offered but the columns are still differenced.
    long plain_evaluations = solve_sparse(column_wise, plain, 0, kWithJacobian);

    BlockInstance compressed(3);
    NonlinearBlock grouped = sparse_block();
    long grouped_evaluations = solve_sparse(compressed, grouped, 9, kWithJacobian);
    // The pattern is fetched once for the whole solve and not once for each Jacobian, because the
    // grouping does not depend on the values.
    EXPECT_EQ(grouped.dependency_requests, 1);
    EXPECT_EQ(grouped.dense_requests, 0);
    /* Two groups instead of three columns per Jacobian. */
    long jacobians = solver_of(compressed, 0)->nb_jevals;
    // Needed for the next comparison: only with equally many Jacobians does the difference in
    // evaluations come from the columns alone, 3 - 2 = 1 for each Jacobian.
    EXPECT_EQ(solver_of(column_wise, 0)->nb_jevals, jacobians);
    EXPECT_EQ(plain_evaluations - grouped_evaluations, jacobians);
}

TEST(KinsolJacobian, DirectionalDerivativesReplaceFiniteDifferences) {
    BlockInstance differences(3);
    NonlinearBlock plain = sparse_block();
    long plain_evaluations = solve_sparse(differences, plain, 0, kResidualOnly);

    BlockInstance directional(3);
    NonlinearBlock derived = sparse_block();
    long derived_evaluations = solve_sparse(directional, derived, 0, kWithDirectionalDerivative);
    long jacobians = solver_of(directional, 0)->nb_jevals;
    // One request for each of the three columns, each along one variable.
    EXPECT_EQ(derived.directional_requests, 3 * jacobians);
    /* Each finite-difference Jacobian costs the base point and a column
     * each. */
    EXPECT_EQ(plain_evaluations - derived_evaluations, 4 * jacobians);
}

/* ---- the check ---- */

struct CheckCase {
    // One run with the check switched on. A nonzero error goes into the block's jacobian_error and
    // spoils the derivative it reports, while the residual stays right, so the finite differences
    // serve as the reference.
    const char* name;
    int mode;
    int callbacks;
    double error;
    const char* fragment; /* of the "JacobianCheck" lines; empty: none */
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class KinsolJacobianCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(KinsolJacobianCheck, ComparesWithFiniteDifferences) {
    const CheckCase& c = GetParam();
    BlockInstance instance(3);
    instance.options()->block_jacobian_check = 1;
    instance.options()->block_jacobian_check_tol = 1e-3;
    NonlinearBlock block = sparse_block();
    block.jacobian_error = c.error;
    instance.options()->jacobian_calculation_mode = (qel_block_solver_jacobian_calculation_mode_t)c.mode;
    for (int i = 0; i < 3; i++) instance.z()[kIv + i] = 1;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "sparse", c.callbacks), 0);
    // The result is left unchecked: with a wrong Jacobian the solve may or may not converge, and
    // only the report counts here.
    instance.solve(0);
    std::vector<std::string> lines = lines_with(instance, "JacobianCheck");
    if (c.fragment[0] == '\0') {
        EXPECT_TRUE(lines.empty()) << instance.text();
    } else {
        ASSERT_FALSE(lines.empty());
        // Only the first report is compared. A wrong Jacobian can be reported for several entries
        // and again at later iterates.
        EXPECT_NE(lines[0].find(c.fragment), std::string::npos) << lines[0];
        EXPECT_EQ(category_of(instance, "JacobianCheck"), logError);
    }
}

// The rows cover both sources that can be wrong, external values and directional derivatives, then
// a correct one that must stay silent, and finally two setups with no independent Jacobian to
// compare.
INSTANTIATE_TEST_SUITE_P(
    Sources, KinsolJacobianCheck,
    ::testing::Values(
        CheckCase{"WrongExternalJacobian", 8, kWithJacobian, 0.1, "name=\"external\""},
        CheckCase{"WrongDirectionalDerivatives", 0, kWithDirectionalDerivative, 0.1,
                  "name=\"analytic\""},
        CheckCase{"RightExternalJacobian", 8, kWithJacobian, 0, ""},
        CheckCase{"NothingToCheck", 0, kResidualOnly, 0, "No block jacobian specified"},
        /* Asked for an external Jacobian the block lacks: differences are
         * compared with themselves. */
        CheckCase{"ExternalAskedButOnlyDirectionalDerivatives", 8, kWithDirectionalDerivative, 0.1,
                  ""}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// For x^2 a difference quotient is exact apart from rounding, ((u + h)^2 - u^2) / h = 2u + h, so
// the result reveals which sides were used and how they were weighted.
void quadratic(const double* x, const double*, double* r) { r[0] = x[0] * x[0]; }

NonlinearBlock quadratic_block() {
    NonlinearBlock block;
    block.n = 1;
    block.residual = quadratic;
    return block;
}

// The error is taken relative to one plus the compared value: 0.001 / 3.001 is about 3.3e-4, below
// the tolerance 1e-3, and 0.01 / 3.01 is about 3.3e-3, above it.
TEST(KinsolJacobian, CheckToleratesARelativeErrorBelowTheTolerance) {
    BlockInstance instance(3);
    instance.options()->block_jacobian_check_tol = 1e-3;
    NonlinearBlock block = quadratic_block();
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "quadratic"), 0);
    qel_block_solver_t* bs = solver_of(instance, 0);
    const double analytic[1] = {2.0};
    const double close[1] = {2.001}; /* 0.001 / 3.001 apart */
    const double far[1] = {2.01};
    // The close pair has to come first. The log keeps its lines, so after the far pair the check
    // for an absent report could not hold.
    qel_kinsol_check_jacobian(bs, analytic, close);
    EXPECT_FALSE(instance.has("JacobianCheck"));
    qel_kinsol_check_jacobian(bs, analytic, far);
    EXPECT_TRUE(instance.has("JacobianCheck", "name=\"relativeError\""));
}

/* ---- finite-difference variants ---- */

struct DifferenceCase {
    // One point, its bounds and a mode, with the derivative that the mode's weighting must give.
    // Bounds closer than the step shorten or turn a side, and the last two inputs matter to the
    // modes that change their behaviour during a simulation.
    const char* name;
    int mode;
    double u, lo, hi;
    // Mode 4 depends on this: at 0.485 it gives the right quotient 0.98 in the first run and the
    // central 0.97 in later ones.
    bool first_run;
    // Mode 7 depends on this: 0 stands for no residual yet and keeps the quotient one-sided, while
    // the small value 0.001 turns it central.
    double last_fnorm;
    // Two rows traced: at 0.499 under the bound 0.5 the right step is 0.001 and the left one 0.01,
    // so the offset is 0.001 / 11 - 0.01 * 10 / 11 = -0.009. At 0.485 the distance 0.015 is 0.75
    // of two steps, giving 0.75 * 0.01 - 0.25 * 0.01 = 0.005.
    double expected; /* d(x^2)/dx as differenced with delta 0.01 */
};

void PrintTo(const DifferenceCase& c, std::ostream* os) { *os << c.name; }

class KinsolFiniteDifferences : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(KinsolFiniteDifferences, WeighTheSidesAsTheModeSays) {
    const DifferenceCase& c = GetParam();
    BlockInstance instance(3);
    NonlinearBlock block = quadratic_block();
    instance.z()[kIv] = 1;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "quadratic"), 0);
    // Run for what it sets up, namely the solver memory and the matrix used below; its result does
    // not matter.
    instance.solve(0);
    qel_block_solver_t* bs = solver_of(instance, 0);
    qel_kinsol_solver_t* s = kinsol_of(instance, 0);
    KINMem kin_mem = qel_kinsol_mem(bs);
    // Set after the solve and straight in the solver's own data, so that the solve neither uses
    // these values nor overwrites them.
    bs->options->jacobian_calculation_mode = (qel_block_solver_jacobian_calculation_mode_t)c.mode;
    bs->options->jacobian_finite_difference_delta = 0.01;
    bs->x[0] = c.u;
    bs->min[0] = c.lo;
    bs->max[0] = c.hi;
    s->is_first_newton_solve_flag = c.first_run;
    s->last_fnorm = c.last_fnorm;

    ASSERT_EQ(kin_dF(1, s->kin_y, kin_mem->kin_fval, bs->J, bs, kin_mem->kin_vtemp1,
                     kin_mem->kin_vtemp2),
              0);
    // The tolerance is far below the gaps between the variants, which differ by 0.001 or more, so
    // a wrong weight cannot pass as rounding.
    EXPECT_NEAR(SM_DATA_D(bs->J)[0], c.expected, 1e-12);
    // The differencing moves x to evaluate each side and has to put it back, or the solver would
    // go on from a shifted point.
    EXPECT_DOUBLE_EQ(bs->x[0], c.u);
}

/* For x^2 a right quotient is 2u + step and a left one 2u - step. The step
 * base is max(|u|, 1) = 1, so h = 0.01. */
INSTANTIATE_TEST_SUITE_P(
    Variants, KinsolFiniteDifferences,
    ::testing::Values(
        /* One-sided steps away from an upper bound they would cross. */
        DifferenceCase{"OneSidedTurnsAtUpperBound", 0, 0.499, -10, 0.5, false, 0, 0.998 - 0.01},
        DifferenceCase{"OneSidedAtZero", 0, 0, -10, 10, false, 0, 0.01},
        DifferenceCase{"OneSidedAtZeroOnUpperBound", 0, 0, -10, 0, false, 0, -0.01},
        /* Central with a short right side: weights 1/11 and 10/11. */
        DifferenceCase{"CentralShortRightSide", 1, 0.499, -10, 0.5, false, 0, 0.998 - 0.009},
        DifferenceCase{"CentralAtBoundShortRightSide", 2, 0.499, -10, 0.5, false, 0,
                       0.998 - 0.009},
        /* Within two steps of the bound the right side weighs 0.75. */
        DifferenceCase{"CentralAtBoundBlended", 2, 0.485, -10, 0.5, false, 0, 0.97 + 0.005},
        DifferenceCase{"CentralBothSidesFull", 1, 0.485, -10, 0.5, false, 0, 0.97},
        DifferenceCase{"AtBoundFarFromBoundsIsOneSided", 2, 0.2, -10, 10, false, 0, 0.4 + 0.01},
        /* Near zero with both bounds nonzero the right side weighs
         * 0.5 + 0.5 |u| / h. */
        DifferenceCase{"CentralNearZero", 3, 0.004, -10, 10, false, 0, 0.008 + 0.004},
        DifferenceCase{"OneSidedInTheFirstRun", 4, 0.485, -10, 0.5, true, 0, 0.97 + 0.01},
        DifferenceCase{"CentralInLaterRuns", 4, 0.485, -10, 0.5, false, 0, 0.97},
        DifferenceCase{"OneSidedBeforeAnyResidual", 7, 0.485, -10, 10, false, 0, 0.97 + 0.01},
        DifferenceCase{"CentralAtSmallResidual", 7, 0.485, -10, 10, false, 0.001, 0.97}),
    [](const ::testing::TestParamInfo<DifferenceCase>& info) {
        return std::string(info.param.name);
    });

/* ---- column partition ---- */

struct PartitionCase {
    // A dependency pattern and the grouping expected from it. Columns may share a group only when
    // no row has an entry in both, because one evaluation then serves them all and each row change
    // belongs to a single column.
    const char* name;
    std::vector<double> dependency; /* 3 x 3, column-major */
    int expected;
    // Group numbers counted from 1. For the pattern where the third column overlaps both others,
    // {1, 1, 2} puts columns 0 and 1 together and leaves column 2 alone.
    std::vector<int> groups;
    // Column numbers ordered by group. In these patterns the groups take the columns in ascending
    // order, so the list is 0, 1, 2.
    std::vector<int> index;
};

void PrintTo(const PartitionCase& c, std::ostream* os) { *os << c.name; }

class KinsolColumnPartition : public ::testing::TestWithParam<PartitionCase> {};

TEST_P(KinsolColumnPartition, GroupsStructurallyOrthogonalColumns) {
    const PartitionCase& c = GetParam();
    BlockInstance instance(3);
    NonlinearBlock block = sparse_block();
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "sparse"), 0);
    qel_kinsol_solver_t* s = kinsol_of(instance, 0);
    // Overwrites the solver's pattern directly, after registration has allocated it and before the
    // grouping reads it. The block's own pattern plays no part in this test.
    for (int k = 0; k < 9; k++) SM_DATA_D(s->J_Dependency)[k] = c.dependency[k];

    EXPECT_EQ(qel_kin_setup_column_partition(solver_of(instance, 0)), c.expected);
    // The arrays are compared only after success; on failure the return value and the report are
    // what counts.
    if (c.expected == 0) {
        EXPECT_EQ(std::vector<int>(s->jac_compression_groups, s->jac_compression_groups + 3),
                  c.groups);
        EXPECT_EQ(std::vector<int>(s->jac_compression_group_index,
                                   s->jac_compression_group_index + 3),
                  c.index);
    } else {
        EXPECT_TRUE(instance.has("ColumnPartitioning", "dependency data may be corrupt"));
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// In the fourth pattern column 0 meets column 1 in row 0 and column 2 in row 1, but those two
// share no row, so column 1 opens the second group and takes column 2 into it. In the last one a
// NaN stands where a 0 or 1 belongs, and the grouping must fail instead of returning an incomplete
// partition.
INSTANTIATE_TEST_SUITE_P(
    Patterns, KinsolColumnPartition,
    ::testing::Values(
        PartitionCase{"ThirdColumnOverlapsBoth", {1, 0, 0, 0, 1, 0, 1, 1, 0}, 0, {1, 1, 2}, {0, 1, 2}},
        PartitionCase{"Diagonal", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0, {1, 1, 1}, {0, 1, 2}},
        PartitionCase{"Full", {1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, {1, 2, 3}, {0, 1, 2}},
        PartitionCase{"SecondTakesTheThird", {1, 1, 0, 1, 0, 0, 0, 1, 1}, 0, {1, 2, 2}, {0, 1, 2}},
        PartitionCase{"NaNLeavesAColumnOut", {1, 0, 0, kNaN, 1, 0, 0, 0, 1}, -1, {}, {}}),
    [](const ::testing::TestParamInfo<PartitionCase>& info) { return std::string(info.param.name); });

/* ---- zero columns ---- */

/* The residual moves in steps of 1e-6: the default difference step sees no
 * change, a hundred times that step does. */
void stepped(const double* x, const double*, double* r) {
    // At the start 0.25 this gives -0.25 and stays there until x0 crosses the next multiple of
    // 1e-6. The second equation is smooth, so only column 0 needs repair.
    r[0] = floor(x[0] * 1e6) * 1e-6 - 0.5;
    r[1] = x[1] - 2;
}

TEST(KinsolJacobian, RecomputesAZeroColumnWithLargerSteps) {
    BlockInstance instance(4);
    NonlinearBlock block;
    block.n = 2;
    block.residual = stepped;
    instance.z()[kIv] = 0.25;
    instance.z()[kIv + 1] = 1;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "stepped"), 0);

    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    // The tolerance is the width of one plateau: points on the same plateau have the same
    // residual, so the solver cannot place x0 more precisely.
    EXPECT_NEAR(instance.z()[kIv], 0.5, 1e-6);
    // The report names the variable by its value reference, r1 for column 0 here and r2 for column
    // 1 in the next test.
    EXPECT_TRUE(instance.has("ZeroColumnJacobianUpdate", "#r1#"));
    // Once the column is repaired the matrix is no longer singular, so the solver must not fall
    // back on regularization.
    EXPECT_FALSE(instance.has("Regularization"));
}

TEST(KinsolJacobian, RepairRecomputesOnlyColumnsThatAreExactlyZero) {
    BlockInstance instance(4);
    NonlinearBlock block = sparse_block();
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "sparse"), 0);
    instance.z()[kIv] = instance.z()[kIv + 1] = instance.z()[kIv + 2] = 1;
    ASSERT_EQ(instance.solve(0), 0);
    qel_block_solver_t* bs = solver_of(instance, 0);
    // Points into the matrix of the solver itself, so the zeros written below are seen by the
    // repair and its new values show up here.
    double* J = SM_DATA_D(bs->J);
    // The counter-check: after a normal solve each column has a nonzero entry, so nothing may be
    // recomputed and the result is 0.
    EXPECT_EQ(qel_kinsol_zero_column_jacobian_handling(bs), 0);
    // Clears column 1, which starts at index 3 in column-major order. The other columns stay as
    // the solve left them.
    for (int i = 0; i < 3; i++) J[3 + i] = 0;
    EXPECT_EQ(qel_kinsol_zero_column_jacobian_handling(bs), 1);
    /* d(x1^3)/dx1 at the solution x1 = 2 */
    EXPECT_NEAR(J[3 + 1], 12, 1e-3);
    // Residual 0 does not contain x1, so both evaluations agree and the quotient is exactly 0.
    EXPECT_EQ(J[3 + 0], 0);
    EXPECT_TRUE(instance.has("ZeroColumnJacobianUpdate", "#r2#"));
}

// A column with a NaN must not be taken for a zero one, or the repair would treat an illegal value
// as a step chosen too small. Negative zero compares equal to zero and counts as zero.
TEST(KinsolJacobian, IsZeroColumnCountsNaNAsNonzero) {
    const double zeros[3] = {0, -0.0, 0};
    const double with_nan[3] = {0, kNaN, 0};
    EXPECT_EQ(qel_kinsol_is_zero_column(zeros, 3), 1);
    EXPECT_EQ(qel_kinsol_is_zero_column(with_nan, 3), 0);
    // With length 0 there is no nonzero entry to find, so the empty column counts as zero.
    EXPECT_EQ(qel_kinsol_is_zero_column(zeros, 0), 1);
}

}  // namespace
}  // namespace qel_test
