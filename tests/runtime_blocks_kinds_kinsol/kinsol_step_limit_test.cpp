/* Limitation of the Newton step against bounds and ranges: a step that
 * crosses a bound either limits the whole step or puts its variable on the
 * bound while the rest of the step goes on; ranges limit large steps. */
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>

#include <ostream>
#include <string>
#include <vector>

#include "kinsol_test_support.h"

namespace qel_test {
namespace {

const double kFree = DBL_MAX;
const double kInside = 0.9999999999999998;

/* x_i = 0.5: solved once to build the bound tables. */
void halves(const double* x, const double*, double* r) {
    r[0] = x[0] - 0.5;
    r[1] = x[1] - 0.5;
}

struct LimitCase {
    const char* name;
    std::vector<double> lo, hi;
    double step_limit_factor;
    int enforce;
    std::vector<double> u, p;
    std::vector<double> step;  /* the step handed to KINSOL */
    double ratio;              /* max_step_ratio */
    double max_newton_step;    /* KINSOL's maximum step */
    int limiting, active;
    int bounding_index;
    int range_most_limiting;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class KinsolStepLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(KinsolStepLimit, LimitsTheStep) {
    const LimitCase& c = GetParam();
    BlockInstance instance(5);
    instance.options()->step_limit_factor = c.step_limit_factor;
    NonlinearBlock block;
    block.n = 2;
    block.residual = halves;
    block.min = c.lo;
    block.max = c.hi;
    instance.z()[kIv] = instance.z()[kIv + 1] = 0.2;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "halves"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    instance.options()->enforce_bounds_flag = c.enforce;

    qel_block_solver_t* bs = solver_of(instance, 0);
    qel_kinsol_solver_t* s = kinsol_of(instance, 0);
    KINMem kin_mem = qel_kinsol_mem(bs);
    bs->x[0] = c.u[0];
    bs->x[1] = c.u[1];
    N_Vector x = N_VNew_Serial(2, bs->sunctx);
    N_Vector b = N_VNew_Serial(2, bs->sunctx);
    NV_Ith_S(x, 0) = c.p[0];
    NV_Ith_S(x, 1) = c.p[1];
    double sJpnorm = 3;
    double sFdotJp = -5;
    qel_kinsol_limit_step(kin_mem, x, b, &sJpnorm, &sFdotJp);

    EXPECT_DOUBLE_EQ(NV_Ith_S(x, 0), c.step[0]);
    EXPECT_DOUBLE_EQ(NV_Ith_S(x, 1), c.step[1]);
    EXPECT_DOUBLE_EQ(s->max_step_ratio, c.ratio);
    EXPECT_NEAR(kin_mem->kin_mxnewtstep, c.max_newton_step, 1e-12 * c.max_newton_step);
    EXPECT_EQ(s->last_num_limiting_bounds, c.limiting);
    EXPECT_EQ(s->last_num_active_bounds, c.active);
    EXPECT_EQ(s->last_bounding_index, c.bounding_index);
    EXPECT_EQ(s->range_most_limiting, c.range_most_limiting);
    /* KINSOL never counts these steps as maximal ones. */
    EXPECT_EQ(kin_mem->kin_ncscmx, 0);
    if (c.active > 0 && c.ratio < 1) {
        EXPECT_DOUBLE_EQ(sJpnorm, 3 * c.ratio);
        EXPECT_DOUBLE_EQ(sFdotJp, -5 * c.ratio);
    } else {
        EXPECT_EQ(sJpnorm, 3);
        EXPECT_EQ(sFdotJp, -5);
    }
    N_VDestroy(x);
    N_VDestroy(b);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KinsolStepLimit,
    ::testing::Values(
        /* Bounds off: KINSOL may take twice the step. */
        LimitCase{"BoundsNotEnforced", {-kFree, -kFree}, {1, kFree}, 10, 0, {0, 0}, {4, 0},
                  {4, 0}, 1, 8, 0, 0, -1, 0},
        /* The step crosses the bound far beyond it: a quarter of it is
         * taken, cut by KINSOL's line search. */
        LimitCase{"LimitingBound", {-kFree, -kFree}, {1, kFree}, 10, 1, {0, 0}, {4, 0}, {4, 0},
                  kInside / 4, kInside, 1, 0, 0, 0},
        /* The step ends within the bound's tolerance band: the variable
         * goes onto the bound, the other component is taken whole. */
        LimitCase{"ActiveBoundWithinBand", {-kFree, -kFree}, {1, kFree}, 10, 1, {0, 0},
                  {1.0000005, 3}, {kInside, 3}, 1, sqrt(kInside * kInside + 9) * kInside, 1, 1, -1,
                  0},
        LimitCase{"InsideBandTowardsBound", {-kFree, -kFree}, {1, kFree}, 10, 1, {0.9999995, 0},
                  {0.1, 0}, {(1 - 0.9999995) * kInside, 0}, 1, (1 - 0.9999995) * kInside * kInside,
                  1, 1, -1, 0},
        LimitCase{"InsideBandAwayFromBound", {-kFree, -kFree}, {1, kFree}, 10, 1, {0.9999995, 0},
                  {-0.1, 0}, {-0.1, 0}, 1, 0.1, 0, 0, -1, 0},
        LimitCase{"LowerBound", {0, -kFree}, {kFree, kFree}, 10, 1, {1, 0}, {-2, 0}, {-2, 0},
                  kInside / 2, kInside, 1, 0, 0, 0},
        /* A step of which only a fraction below twice the step tolerance
         * (1e-6 here) fits before the bound puts the variable on it; a
         * fraction above it limits the whole step. */
        LimitCase{"ActiveBelowTwiceTheStepTolerance", {-kFree, -kFree}, {1, kFree}, 10, 1, {0, 0},
                  {6e5, 0}, {kInside, 0}, 1, kInside * kInside, 1, 1, -1, 0},
        LimitCase{"LimitingAboveTwiceTheStepTolerance", {-kFree, -kFree}, {1, kFree}, 10, 1,
                  {0, 0}, {4e5, 0}, {4e5, 0}, kInside / 4e5, kInside, 1, 0, 0, 0},
        /* One variable onto its bound, the rest of the step cut by the
         * other's bound, and the line-search scalars with it. */
        LimitCase{"ActiveAndLimiting", {-kFree, -kFree}, {1, 2}, 10, 1, {0, 0}, {1.0000005, 4},
                  {kInside, 4 * (2 * kInside / 4)}, 2 * kInside / 4,
                  sqrt(kInside * kInside + 4 * kInside * kInside) * kInside, 2, 1, 1, 0},
        /* Bounds on both sides of zero give no range limit, and a factor
         * above 1 skips the range check. */
        LimitCase{"WideBoundsNoRange", {-1e300, -kFree}, {1e300, kFree}, 10, 1, {0, 0}, {1e6, 0},
                  {1e6, 0}, 1, 1e6, 0, 0, -1, 0},
        /* A factor of 0.5 allows steps of half the larger of value and
         * nominal: 1 of 3. */
        LimitCase{"RangeLimited", {-kFree, -kFree}, {kFree, kFree}, 0.5, 1, {2, 0}, {3, 0},
                  {3, 0}, 1.0 / 3, 1, 0, 0, 0, 1},
        /* A variable put on its bound moves no further than its range
         * allows (0.5 of its nominal), and the rest of the step stays
         * whole. */
        LimitCase{"RangeLimitsTheMoveOntoAnActiveBound", {-kFree, -kFree}, {4, kFree}, 0.5, 1,
                  {0, 0}, {4.0000001, 0.25}, {0.5, 0.25}, 1, sqrt(0.5 * 0.5 + 0.25 * 0.25) * kInside,
                  1, 1, -1, 0}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST(KinsolStepLimit, RangeLimitIsAFactorOfTheRangeForBoundsOnOneSideOfZero) {
    BlockInstance instance(3);
    NonlinearBlock block;
    block.n = 2;
    block.residual = halves;
    block.min = {0.25, -1};
    block.max = {2.25, 1};
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "halves"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    qel_kinsol_solver_t* s = kinsol_of(instance, 0);
    EXPECT_DOUBLE_EQ(s->range_limits[0], 2 * 10);
    EXPECT_DOUBLE_EQ(s->range_limits[1], DBL_MAX);
    /* Upper before lower bound, in variable order. */
    ASSERT_EQ(s->num_bounds, 4);
    EXPECT_EQ(std::vector<int>(s->bound_kind, s->bound_kind + 4), (std::vector<int>{1, -1, 1, -1}));
    EXPECT_EQ(std::vector<double>(s->bounds, s->bounds + 4),
              (std::vector<double>{2.25, 0.25, 1, -1}));
}

/* Without its bound tables the block would be solved as if it had no
 * bounds: the solve fails instead, and the next one builds them. */
TEST(KinsolStepLimit, FailedAllocationOfTheBoundTablesFailsTheSolve) {
    BlockInstance instance(3);
    NonlinearBlock block;
    block.n = 4;
    block.residual = [](const double* x, const double*, double* r) {
        for (int i = 0; i < 4; i++) r[i] = x[i] - 0.5;
    };
    /* Seven finite bounds: no other array of the solver has that length. */
    block.min = {0, 0, 0, -kFree};
    block.max = {1, 1, 1, 1};
    for (int i = 0; i < 4; i++) instance.z()[kIv + i] = 0.2;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "quarter"), 0);

    fail_next_calloc(7, sizeof(int));
    EXPECT_NE(instance.solve(0), 0);
    fail_next_calloc(0, 0);
    EXPECT_TRUE(instance.has("MemoryAllocationFailed", "Could not allocate memory for the bounds of"))
        << instance.text();
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_WRITE_BACK], 0);
    EXPECT_EQ(instance.z()[kIv], 0.2);

    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_EQ(kinsol_of(instance, 0)->num_bounds, 7);
    EXPECT_NEAR(instance.z()[kIv], 0.5, 1e-9);
}

TEST(KinsolStepLimit, WarnsAboutAVariableWhoseBoundsCoincide) {
    BlockInstance instance(3);
    NonlinearBlock block;
    block.n = 2;
    block.residual = halves;
    block.min = {0.5, -1};
    block.max = {0.5, 1};
    instance.z()[kIv] = 0.5;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "halves"), 0);
    instance.solve(0);
    EXPECT_TRUE(instance.has("MinAndMaxEqual", "#r1#"));
    EXPECT_FALSE(instance.has("MinAndMaxEqual", "#r2#"));
}

}  // namespace
}  // namespace qel_test
