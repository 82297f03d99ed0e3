/* The Brent solver on one-variable blocks: bracketing from the start in
 * the direction of the smaller residual, bounds and unevaluable regions,
 * the Newton start, acceptance of a small residual without sign change,
 * and the failures with their flags. The solver is reached here the way
 * the Newton kind hands one-variable blocks to it: as the solve operation
 * of the block solver, with a standalone Brent record. */
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "nonlinear_block.h"
#include "problems.h"
#include "qel_brent_solver.h"

namespace qel_test {
namespace {

const qel_block_solver_kind_ops_t brent_kind = {
    "brent", nullptr, qel_brent_solver_solve, qel_brent_solver_delete,
    qel_brent_completed_integrator_step};

/* Registers the block and makes Brent its solver. */
qel_block_solver_t* add_brent(BlockInstance& instance, NonlinearBlock* block) {
    if (add_nonlinear(instance, 0, block, "br", QEL_SIMPLE_NEWTON_SOLVER) != 0) return nullptr;
    qel_block_solver_t* bs = instance.block(0)->block_solver;
    qel_brent_solver_t* record = nullptr;
    if (qel_brent_solver_new(&record) != 0) return nullptr;
    bs->solver = record;
    bs->kind = &brent_kind;
    return bs;
}

void minus_log_minus_one(const double* x, double* r) { r[0] = -log(x[0]) - 1; }
void shifted_line(const double* x, double* r) { r[0] = x[0] + 1; }
void square(const double* x, double* r) { r[0] = x[0] * x[0]; }
/* Touches down to 1e-9 at 1 without crossing zero. */
void near_touch(const double* x, double* r) { r[0] = fabs(x[0] - 1) + 1e-9; }
void minus_two(const double* x, double* r) { r[0] = x[0] - 2; }
bool non_negative(const double* x) { return x[0] >= 0; }
bool nowhere(const double*) { return false; }
bool at_least_one(const double* x) { return x[0] >= 1; }

struct BrentCase {
    const char* name;
    ResidualFn residual;
    RegionFn evaluable;
    double min, max; /* the block's bounds; +-DBL_MAX when it gives none */
    double start;
    int use_newton;
    int ignore_errors;
    int expected_result;
    double expected_x; /* NAN: not checked */
    const char* expected_node;
    const char* expected_fragment;
};

void PrintTo(const BrentCase& c, std::ostream* os) { *os << c.name; }

class BrentSolve : public ::testing::TestWithParam<BrentCase> {};

TEST_P(BrentSolve, SolvesOrReportsFailure) {
    const BrentCase& c = GetParam();
    BlockInstance instance(7);
    instance.options()->use_newton_for_brent = c.use_newton;
    instance.options()->brent_ignore_error_flag = c.ignore_errors;
    NonlinearBlock block;
    block.residual = c.residual;
    block.evaluable = c.evaluable;
    block.min = {c.min};
    block.max = {c.max};
    instance.z()[kIv] = c.start;
    ASSERT_NE(add_brent(instance, &block), nullptr);

    EXPECT_EQ(instance.solve(0), c.expected_result) << instance.text();
    if (!isnan(c.expected_x)) {
        EXPECT_NEAR(instance.z()[kIv], c.expected_x, 1e-12);
    }
    if (*c.expected_node != '\0') {
        EXPECT_TRUE(logged(instance, c.expected_node, c.expected_fragment)) << instance.text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrentSolve,
    ::testing::Values(
        BrentCase{"Cubic", cubic, nullptr, -DBL_MAX, DBL_MAX, 2, 0, 0, 0, kCubicRoot, "BrentSolve",
                  "<value name=\"brent_exit_flag\">BRENT_SUCCESS</value>"},
        BrentCase{"CubicWithNewtonStart", cubic, nullptr, -DBL_MAX, DBL_MAX, 2, 1, 0, 0,
                  kCubicRoot, "BrentNewton", "Starting Newton to find a good initial for Brent"},
        BrentCase{"WithinBounds", sqrt_minus_two, nullptr, 0, 100, 1, 0, 0, 0, 4, "", ""},
        /* Steps into x <= 0 fail and are halved until they land beside the root. */
        BrentCase{"UnevaluableBelowZero", minus_log_minus_one, positive, -DBL_MAX, DBL_MAX, 5, 0,
                  0, 0, exp(-1.0), "BrentBracketStepReduced",
                  "Reducing bracketing step in negative direction"},
        /* The root lies in the unevaluable region: the lowest evaluable
         * point becomes the minimum and the search fails upwards. */
        BrentCase{"RootInUnevaluableRegion", shifted_line, non_negative, -DBL_MAX, DBL_MAX, 1, 0,
                  0, QEL_BRENT_ROOT_BRACKETING_FAILED, 1, "BrentBracketStepTooSmall",
                  "Too small bracketing step - modifying"},
        /* A double root: no sign change, and the smallest residual seen is
         * far from zero once scaled by the derivative. */
        BrentCase{"SingularDoubleRoot", square, nullptr, -DBL_MAX, DBL_MAX, 1, 0, 0,
                  QEL_BRENT_ROOT_BRACKETING_FAILED, 1, "BrentBracketFailed",
                  "Could not bracket the root in"},
        BrentCase{"SingularDoubleRootIgnored", square, nullptr, -DBL_MAX, DBL_MAX, 1, 0, 1, 0, 1,
                  "BrentBracketFailed", ""},
        BrentCase{"SmallResidualWithoutSignChangeAccepted", near_touch, nullptr, -DBL_MAX,
                  DBL_MAX, 1, 0, 0, 0, 1, "BrentBracketingResidualAccepted",
                  "Could not bracket the root but accepting the smallest residual"},
        BrentCase{"NoRoot", no_root, nullptr, -DBL_MAX, DBL_MAX, 0.5, 0, 0,
                  QEL_BRENT_ROOT_BRACKETING_FAILED, 0.5, "BrentBracketFailed", ""},
        BrentCase{"UnevaluableEverywhere", cubic, nowhere, -10, 10, 2, 0, 0,
                  QEL_BRENT_FIRST_SYSFUNC_ERR, NAN, "Error",
                  "Residual function evaluation failed at initial point for"},
        BrentCase{"UnevaluableEverywhereIgnored", cubic, nowhere, -10, 10, 2, 0, 1, 0, NAN,
                  "Error", "Residual function evaluation failed at initial point for"},
        /* Neither the start nor the minimum can be evaluated; the maximum can. */
        BrentCase{"StartUnevaluableMaximumTried", minus_two, at_least_one, 0.5, 10, 0.7, 0, 0,
                  0, 2, "Warning", "will try <value name=\"initial_guess\">        1.0000000000000000E+01"}),
    [](const ::testing::TestParamInfo<BrentCase>& info) { return std::string(info.param.name); });

/* The position of the first trial after the start. */
double first_trial(double start) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = minus_two;
    instance.z()[kIv] = start;
    EXPECT_NE(add_brent(instance, &block), nullptr);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_DOUBLE_EQ(instance.z()[kIv], 2);
    return block.residual_points.at(1);
}

TEST(BrentSolver, FirstBracketingStepGoesTowardsTheRoot) {
    EXPECT_DOUBLE_EQ(first_trial(3), 3.001); /* f0 > 0: upwards */
    EXPECT_DOUBLE_EQ(first_trial(1), 0.999); /* f0 < 0: downwards */
}

TEST(BrentSolver, ZeroResidualAtStartNeedsNoBracketing) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = minus_two;
    instance.z()[kIv] = 2;
    ASSERT_NE(add_brent(instance, &block), nullptr);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_EQ(block.residual_points.size(), 1u);
}

TEST(BrentSolver, LongStepOverTheFirstStartLandsOnIt) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = [](const double* x, double* r) { r[0] = x[0] + 5; };
    instance.z()[kIv] = 0;
    ASSERT_NE(add_brent(instance, &block), nullptr);
    ASSERT_EQ(instance.solve(0), 0);
    ASSERT_DOUBLE_EQ(instance.z()[kIv], -5);

    /* Downwards from 10 the doubling steps would jump over 0, the value
     * at the first solve: the trial lands on it. */
    instance.z()[kIv] = 10;
    block.residual_points.clear();
    ASSERT_EQ(instance.solve(0), 0);
    EXPECT_DOUBLE_EQ(instance.z()[kIv], -5);
    const std::vector<double>& p = block.residual_points;
    EXPECT_NE(std::find(p.begin(), p.end(), 0.0), p.end());
}

TEST(BrentSolver, BoundNarrowedAtAnUnevaluableRegionIsNotKept) {
    BlockInstance instance(7);
    NonlinearBlock block;
    block.residual = shifted_line;
    block.evaluable = non_negative;
    instance.z()[kIv] = 1;
    ASSERT_NE(add_brent(instance, &block), nullptr);
    ASSERT_EQ(instance.solve(0), QEL_BRENT_ROOT_BRACKETING_FAILED);
    ASSERT_TRUE(instance.has("BrentBracketStepTooSmall"));

    /* The region is gone: the root -1 below the earlier lowest point is found. */
    block.evaluable = nullptr;
    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_DOUBLE_EQ(instance.z()[kIv], -1);
}

TEST(BrentSolver, LaterSolvesReadStartAndClampIt) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = sqrt_minus_two;
    block.min = {0};
    block.max = {3};
    instance.z()[kIv] = 1;
    ASSERT_NE(add_brent(instance, &block), nullptr);
    /* The root 4 is beyond the maximum and the residual at 3 is far from zero. */
    EXPECT_EQ(instance.solve(0), QEL_BRENT_ROOT_BRACKETING_FAILED);
    EXPECT_EQ(instance.z()[kIv], 1); /* the start is put back */

    instance.z()[kIv] = 7;
    instance.solve(0);
    EXPECT_TRUE(instance.has("StartOutOfBounds", "Clamping to")) << instance.text();
    EXPECT_EQ(instance.block(0)->block_solver->initial[0], 3);

    instance.z()[kIv] = NAN;
    EXPECT_EQ(instance.solve(0), 100);
    EXPECT_TRUE(instance.has("ErrorReadingInitialGuess", "when reading initial guess."));
}

TEST(BrentSolver, RestartsFromTheLastAcceptedStep) {
    BlockInstance instance;
    instance.options()->start_from_last_integrator_step = 1;
    instance.qel()->save_restore_solver_state_mode = 1;
    NonlinearBlock block;
    block.residual = cubic;
    instance.z()[kIv] = 2;
    ASSERT_NE(add_brent(instance, &block), nullptr);
    ASSERT_EQ(instance.solve(0), 0);
    qel_block_solver_t* bs = instance.block(0)->block_solver;
    EXPECT_NEAR(bs->last_accepted_x[0], kCubicRoot, 1e-12);

    instance.z()[kIv] = 50;
    block.residual_points.clear();
    ASSERT_EQ(instance.solve(0), 0);
    EXPECT_NEAR(block.residual_points.at(0), kCubicRoot, 1e-12);
}

TEST(BrentSolver, DerivativeStepTurnsAwayFromTheMaximum) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = cubic;
    block.max = {1};
    instance.z()[kIv] = 1;
    qel_block_solver_t* bs = add_brent(instance, &block);
    ASSERT_NE(bs, nullptr);
    instance.solve(0);
    block.residual_points.clear();
    double df = 0;
    ASSERT_EQ(brentdf(1, -6, &df, bs), 0);
    EXPECT_EQ(block.residual_points.at(0), 1 - 1e-8);
    EXPECT_NEAR(df, 1, 1e-6);
}

TEST(BrentSolver, DerivativeFromTheDirectionalDerivativeFunction) {
    BlockInstance instance;
    NonlinearBlock block;
    block.residual = cubic;
    block.jacobian = cubic_jacobian;
    instance.z()[kIv] = 2;
    qel_block_solver_t* bs = add_brent(instance, &block);
    ASSERT_NE(bs, nullptr);
    ASSERT_EQ(instance.solve(0), 0);
    double df = 0;
    ASSERT_EQ(brentdf(2, -1, &df, bs), 0);
    EXPECT_EQ(df, 10);
    EXPECT_EQ(bs->dx[0], 0);
}

TEST(BrentSolver, FlagNames) {
    EXPECT_STREQ(qel_brent_flag_to_name(-16), "BRENT_ROOT_BRACKETING_FAILED");
    EXPECT_STREQ(qel_brent_flag_to_name(-14), "QEL_BRENT_FIRST_SYSFUNC_ERR");
    EXPECT_STREQ(qel_brent_flag_to_name(-13), "BRENT_SYSFUNC_FAIL");
    EXPECT_STREQ(qel_brent_flag_to_name(5), "BRENT_ERROR");
}

}  // namespace
}  // namespace qel_test
