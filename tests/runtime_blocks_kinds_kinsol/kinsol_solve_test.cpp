/* The solve sequence of the Newton block solver: a table of nonlinear
 * blocks, solved or refused with their statuses and reports; the settings
 * made at the first solve; the retry chain near the last accepted step. */
#include <gtest/gtest.h>

#include <float.h>
#include <math.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "kinsol_test_support.h"

namespace qel_test {
namespace {

const double kAny = std::numeric_limits<double>::quiet_NaN();

void circle(const double* x, const double*, double* r) {
    r[0] = x[0] * x[0] + x[1] * x[1] - 4;
    r[1] = x[0] - x[1];
}
void square(const double* x, const double*, double* r) { r[0] = x[0] * x[0] - 4; }
void to_three(const double* x, const double*, double* r) { r[0] = x[0] - 3; }
void to_five(const double* x, const double*, double* r) { r[0] = x[0] - 5; }
void to_two(const double* x, const double*, double* r) { r[0] = x[0] - 2; }
/* Two copies of one equation: the Jacobian is singular everywhere, every
 * point with x + y = 2 solves the block. */
void repeated(const double* x, const double*, double* r) {
    r[0] = x[0] + x[1] - 2;
    r[1] = 2 * (x[0] + x[1] - 2);
}
void no_root(const double* x, const double*, double* r) { r[0] = x[0] * x[0] + 1; }
int above_one(const double* x) { return x[0] > 1; }
/* Roots 1 and 4; with x held in [2, 10] only 4 counts. From 2.4 Newton
 * heads for the excluded root and stalls on the lower bound. */
void two_roots(const double* x, const double*, double* r) { r[0] = (x[0] - 1) * (x[0] - 4); }

struct SolveCase {
    const char* name;
    NonlinearBlock block;
    std::vector<double> initial;
    void (*configure)(qel_block_solver_options_t* options);
    int expected;
    std::vector<double> solution; /* kAny: not checked */
    std::vector<const char*> reported;
    std::vector<const char*> not_reported;
};

void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

NonlinearBlock make(int n, ResidualFn residual) {
    NonlinearBlock block;
    block.n = n;
    block.residual = residual;
    return block;
}

NonlinearBlock bounded(ResidualFn residual, double lo, double hi) {
    NonlinearBlock block = make(1, residual);
    block.min = {lo};
    block.max = {hi};
    return block;
}

NonlinearBlock nominal_fallback_block() {
    NonlinearBlock block = make(1, to_two);
    block.evaluable = above_one;
    block.nominal = {3};
    block.start_set = {0};
    return block;
}

NonlinearBlock blocked_start_block() {
    NonlinearBlock block = bounded(two_roots, 2, 10);
    block.nominal = {6};
    block.start_set = {0};
    return block;
}

void defaults(qel_block_solver_options_t*) {}
void retry_from_start(qel_block_solver_options_t* o) { o->start_from_last_integrator_step = 1; }
void without_scaling(qel_block_solver_options_t* o) {
    o->residual_equation_scaling_mode = qel_residual_scaling_none;
}
void nominal_fallback(qel_block_solver_options_t* o) { o->use_nominals_as_fallback_in_init = 1; }
void brent(qel_block_solver_options_t* o) { o->use_Brent_in_1d_flag = 1; }
void nominal_fallback_and_retry_from_start(qel_block_solver_options_t* o) {
    o->use_nominals_as_fallback_in_init = 1;
    o->start_from_last_integrator_step = 1;
}

class KinsolSolveTable : public ::testing::TestWithParam<SolveCase> {};

TEST_P(KinsolSolveTable, SolvesOrRefusesTheBlock) {
    const SolveCase& c = GetParam();
    BlockInstance instance(5);
    c.configure(instance.options());
    NonlinearBlock block = c.block;
    for (size_t i = 0; i < c.initial.size(); i++) instance.z()[kIv + i] = c.initial[i];
    ASSERT_EQ(add_nonlinear(instance, 0, &block, c.name), 0);

    EXPECT_EQ(instance.solve(0), c.expected) << instance.text();
    for (size_t i = 0; i < c.solution.size(); i++) {
        if (!isnan(c.solution[i])) {
            EXPECT_NEAR(instance.z()[kIv + i], c.solution[i], 1e-9) << i;
        }
    }
    for (const char* type : c.reported) EXPECT_TRUE(instance.has(type)) << type;
    for (const char* type : c.not_reported) EXPECT_FALSE(instance.has(type)) << type;
    /* Solving without bounds gives the shared option back. */
    EXPECT_EQ(instance.options()->enforce_bounds_flag, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, KinsolSolveTable,
    ::testing::Values(
        /* The first solve always runs once more with rescaled residuals. */
        SolveCase{"WellPosed", make(2, circle), {1, 1}, defaults, 0, {sqrt(2), sqrt(2)},
                  {"Rescaling"}, {"NonlinearBlockConvergenceError"}},
        SolveCase{"StepLimitedByABound", bounded(square, 0, 3), {0.5}, defaults, 0, {2},
                  {"LimitationBounds"}, {"ActiveBounds"}},
        SolveCase{"SolutionOnAnActiveBound", bounded(to_three, 0, 3), {0}, defaults, 0, {3},
                  {"ActiveBounds"}, {"NonlinearBlockConvergenceError"}},
        SolveCase{"SolutionBeyondABound", bounded(to_five, 0, 3), {1}, defaults,
                  KIN_LINESEARCH_NONCONV, {3}, {"NonlinearBlockConvergenceError", "Rescaling"},
                  {"NonlinearSolverIgnoreBounds"}},
        /* The first solve is repeated without bounds, and its solution
         * refused. */
        SolveCase{"SolutionBeyondABoundFoundWithoutBounds", bounded(to_five, 0, 3), {1},
                  retry_from_start, -100, {5}, {"NonlinearSolverIgnoreBounds"}, {}},
        SolveCase{"SingularJacobian", make(2, repeated), {0, 0}, defaults, 0, {kAny, kAny},
                  {"Regularization", "MinimumNorm"}, {"NonlinearBlockConvergenceError"}},
        SolveCase{"NoSolution", make(1, no_root), {1}, defaults, KIN_MAXITER_REACHED, {kAny},
                  {"NonlinearBlockConvergenceError", "NonlinearBlockConvergenceWarning"}, {}},
        /* Without residual scaling a failed run is the result. */
        SolveCase{"NoSolutionWithoutScaling", make(1, no_root), {1}, without_scaling,
                  KIN_LINESEARCH_NONCONV, {kAny}, {"NonlinearBlockConvergenceError"},
                  {"Rescaling"}},
        /* The failed residual, and then the failed Jacobian, at the start. */
        SolveCase{"StartCannotBeEvaluated", nominal_fallback_block(), {0}, defaults, 1, {kAny},
                  {"InitialEvaluation"}, {"NewtonSolve"}},
        SolveCase{"NominalStartAfterAFailedEvaluation", nominal_fallback_block(), {0},
                  nominal_fallback, 0, {2}, {"NominalsAsInitialGuess"}, {"InitialEvaluation"}},
        /* A solution found from the nominal start is kept: the first solve
         * is not repeated without bounds. */
        SolveCase{"NominalStartSolvesWhereBoundsBlockedTheStart", blocked_start_block(), {2.4},
                  nominal_fallback_and_retry_from_start, 0, {4}, {"NominalsAsInitialGuess"},
                  {"NonlinearSolverIgnoreBounds"}},
        /* A block of one variable goes to the Brent solver, KINSOL never
         * runs. */
        SolveCase{"OneVariableWithBrent", make(1, square), {0.5}, brent, 0, {2}, {},
                  {"NewtonSolve", "SolverOptions"}}),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

/* ---- settings of the first solve ---- */

struct SetupIntervalCase {
    int max_iter_no_jacobian;
    long sub_interval;
};

class KinsolSetupIntervals : public ::testing::TestWithParam<SetupIntervalCase> {};

TEST_P(KinsolSetupIntervals, SubIntervalDividesTheSetupInterval) {
    BlockInstance instance(3);
    instance.options()->max_iter_no_jacobian = GetParam().max_iter_no_jacobian;
    NonlinearBlock block = make(2, circle);
    instance.z()[kIv] = instance.z()[kIv + 1] = 1;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    EXPECT_EQ(qel_kinsol_mem(solver_of(instance, 0))->kin_msbset_sub, GetParam().sub_interval);
}

/* KINSOL's own default sub-interval is 5. */
INSTANTIATE_TEST_SUITE_P(Intervals, KinsolSetupIntervals,
                         ::testing::Values(SetupIntervalCase{10, 5}, SetupIntervalCase{9, 3},
                                           SetupIntervalCase{7, 1}, SetupIntervalCase{4, 2},
                                           SetupIntervalCase{0, 5}),
                         /* Named by the setup interval: SetupInterval10, ..., SetupInterval0. */
                         [](const ::testing::TestParamInfo<SetupIntervalCase>& info) {
                             return "SetupInterval" + std::to_string(info.param.max_iter_no_jacobian);
                         });

TEST(KinsolFirstSolve, DerivesToleranceScalingAndMaximumStepFromOptionsAndNominals) {
    BlockInstance instance(3);
    NonlinearBlock block = make(3, to_two);
    block.residual = [](const double* x, const double*, double* r) {
        for (int i = 0; i < 3; i++) r[i] = x[i] - 2;
    };
    block.nominal = {0.5, -20, 3};
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "three"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    qel_kinsol_solver_t* s = kinsol_of(instance, 0);
    /* regularization_tolerance -1: 1 / res_tol */
    EXPECT_DOUBLE_EQ(s->kin_reg_tol, 1e6);
    EXPECT_DOUBLE_EQ(s->kin_stol, 1e-6);
    /* step_limit_factor 10 times the largest nominal */
    EXPECT_DOUBLE_EQ(s->max_nw_step, 200);
    EXPECT_DOUBLE_EQ(qel_kinsol_mem(solver_of(instance, 0))->kin_mxnstepin, 200);
    EXPECT_DOUBLE_EQ(NV_Ith_S(s->kin_y_scale, 0), 2);
    EXPECT_DOUBLE_EQ(NV_Ith_S(s->kin_y_scale, 1), 1.0 / 20);
}

/* ---- the retry chain near the last accepted step ---- */

/* y = p with y held in [1, 2]: solvable for p = 1.5; for p = 0.99995 the
 * best point is the bound, with a residual of 5e-5, below 100 res_tol. */
void to_parameter(const double* x, const double* p, double* r) { r[0] = x[0] - p[0]; }

struct NearStepCase {
    const char* name;
    double last_step_time;
    double solve_time;
    bool accepted;
};

void PrintTo(const NearStepCase& c, std::ostream* os) { *os << c.name; }

class KinsolNearLastStep : public ::testing::TestWithParam<NearStepCase> {};

TEST_P(KinsolNearLastStep, AcceptsALessAccurateSolutionOnlyCloseToTheLastAcceptedStep) {
    const NearStepCase& c = GetParam();
    BlockInstance instance(3);
    instance.options()->start_from_last_integrator_step = 1;
    instance.qel()->save_restore_solver_state_mode = 1;
    NonlinearBlock block = make(1, to_parameter);
    block.p = {1.5};
    block.min = {1};
    block.max = {2};
    instance.z()[kIv] = 1.2;
    instance.z()[kTime] = c.last_step_time;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "bounded"), 0);
    /* The first solve also takes its solution as the last accepted step. */
    ASSERT_EQ(instance.solve(0), 0);
    ASSERT_DOUBLE_EQ(kinsol_of(instance, 0)->time_of_last_completed_step, c.last_step_time);

    block.p = {0.99995};
    instance.z()[kTime] = c.solve_time;
    int status = instance.solve(0);
    EXPECT_TRUE(instance.has("NonlinearBlockConvergenceError", "Could not converge even after"));
    EXPECT_EQ(instance.has("AcceptedLessAccurateSolution"), c.accepted);
    if (c.accepted) {
        EXPECT_EQ(status, 0);
        EXPECT_NEAR(instance.z()[kIv], 1, 1e-12);
    } else {
        EXPECT_NE(status, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Times, KinsolNearLastStep,
    ::testing::Values(
        /* At time 0 a relative distance is undefined; the absolute test
         * decides there. */
        NearStepCase{"AtTimeZero", 0, 0, true},
        NearStepCase{"JustAfterTimeZero", 0, 0.005, true},
        NearStepCase{"WithinOnePercentLater", 100, 100.5, true},
        NearStepCase{"FarFromTheLastStep", 1, 2, false},
        NearStepCase{"AbsolutelyCloseButRelativelyFar", 0, 0.02, false}),
    [](const ::testing::TestParamInfo<NearStepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qel_test
