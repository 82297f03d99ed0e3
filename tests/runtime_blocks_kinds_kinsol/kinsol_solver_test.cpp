/* The Newton block solver's record, creation, system function and one
 * KINSOL run with the classification of its result. */
#include <gtest/gtest.h>

#include <math.h>

#include <limits>
#include <string>

#include "kinsol_test_support.h"

namespace qel_test {
namespace {

/* x^2 + y^2 = 4, x = y: the solution is x = y = sqrt 2. */
void circle(const double* x, const double*, double* r) {
    r[0] = x[0] * x[0] + x[1] * x[1] - 4;
    r[1] = x[0] - x[1];
}

NonlinearBlock circle_block() {
    NonlinearBlock block;
    block.n = 2;
    block.residual = circle;
    return block;
}

TEST(KinsolSolver, SolvesAWellPosedBlockAndLeavesTheSolutionInTheModel) {
    BlockInstance instance(3);
    NonlinearBlock block = circle_block();
    instance.z()[kIv] = 1;
    instance.z()[kIv + 1] = 1;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);

    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_NEAR(instance.z()[kIv], sqrt(2), 1e-9);
    EXPECT_NEAR(instance.z()[kIv + 1], sqrt(2), 1e-9);
    qel_block_solver_t* bs = solver_of(instance, 0);
    EXPECT_GT(bs->nb_iters, 0);
    EXPECT_GT(bs->nb_jevals, 0);
    /* The last call of the block is the write-back of the solution. */
    EXPECT_GE(block.calls[QEL_BLOCK_MODE_WRITE_BACK], 1);
}

void nothing(const double*, const double*, double*) {}

TEST(KinsolSolver, SolvesABlockWithoutIterationVariables) {
    BlockInstance instance(6);
    NonlinearBlock block;
    block.n = 0;
    block.residual = nothing;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "empty"), 0);
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_EQ(instance.solve(0), 0);
    /* Its assignments run once per solve. */
    EXPECT_EQ(block.calls[QEL_BLOCK_MODE_WRITE_BACK], 2);
}

struct PrintLevelCase {
    int log_level;
    int print_level;
};

class KinsolPrintLevel : public ::testing::TestWithParam<PrintLevelCase> {};

TEST_P(KinsolPrintLevel, FollowsTheLogLevel) {
    BlockInstance instance(GetParam().log_level);
    NonlinearBlock block = circle_block();
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);
    EXPECT_EQ(qel_kinsol_mem(solver_of(instance, 0))->kin_printfl, GetParam().print_level);
}

INSTANTIATE_TEST_SUITE_P(Levels, KinsolPrintLevel,
                         ::testing::Values(PrintLevelCase{3, 0}, PrintLevelCase{4, 2},
                                           PrintLevelCase{5, 3}, PrintLevelCase{6, 3}),
                         [](const ::testing::TestParamInfo<PrintLevelCase>& info) {
                             return "LogLevel" + std::to_string(info.param.log_level);
                         });

TEST(KinsolSolver, InstallsItsOwnLinearSolverInKinsol) {
    BlockInstance instance(3);
    NonlinearBlock block = circle_block();
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);
    KINMem kin_mem = qel_kinsol_mem(solver_of(instance, 0));
    EXPECT_EQ(kin_mem->kin_lsetup, &qel_kin_lsetup_hook);
    EXPECT_EQ(kin_mem->kin_lsolve, &qel_kin_lsolve);
    EXPECT_EQ(kin_mem->kin_linit, nullptr);
    EXPECT_EQ(kin_mem->kin_lfree, nullptr);
    EXPECT_EQ(kin_mem->kin_user_data, solver_of(instance, 0));
    /* KINSOL's iterate is the block's own vector. */
    EXPECT_EQ(NV_DATA_S(kinsol_of(instance, 0)->kin_y), solver_of(instance, 0)->x);
}

/* The system function against one block: what it returns and reports for
 * a usable iterate, an unusable iterate and a failing evaluation. */
struct SystemFunctionCase {
    const char* name;
    double x0;
    bool evaluation_fails;
    int expected;
    const char* report; /* node type, or empty */
};

void PrintTo(const SystemFunctionCase& c, std::ostream* os) { *os << c.name; }

int evaluable_below_3(const double* x) { return x[0] < 3; }

class KinsolSystemFunction : public ::testing::TestWithParam<SystemFunctionCase> {};

TEST_P(KinsolSystemFunction, ClassifiesTheEvaluation) {
    const SystemFunctionCase& c = GetParam();
    BlockInstance instance(3);
    NonlinearBlock block = circle_block();
    if (c.evaluation_fails) block.evaluable = evaluable_below_3;
    instance.z()[kIv] = 1;
    instance.z()[kIv + 1] = 1;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    qel_block_solver_t* bs = solver_of(instance, 0);
    qel_kinsol_solver_t* s = kinsol_of(instance, 0);
    bs->x[0] = c.x0;
    bs->x[1] = 1;
    long before = bs->nb_fevals;

    EXPECT_EQ(kin_f(s->kin_y, s->work_vector, bs), c.expected);
    EXPECT_EQ(bs->nb_fevals, before + 1);
    if (c.report[0] != '\0') {
        EXPECT_TRUE(instance.has(c.report)) << instance.text();
    }
    if (c.expected == 0) {
        EXPECT_DOUBLE_EQ(NV_Ith_S(s->work_vector, 0), c.x0 * c.x0 + 1 - 4);
    }
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, KinsolSystemFunction,
    ::testing::Values(SystemFunctionCase{"Usable", 2, false, 0, ""},
                      /* KINSOL stops the run. */
                      SystemFunctionCase{"NaNIterate", kNaN, false, -1, "IllegalIterationVariableInput"},
                      /* KINSOL shortens the step. */
                      SystemFunctionCase{"FailingEvaluation", 4, true, 1, "ErrOutput"}),
    [](const ::testing::TestParamInfo<SystemFunctionCase>& info) {
        return std::string(info.param.name);
    });

/* x^2 = 4 is evaluable only below 3: the first full Newton step from 0.5
 * lands beyond, and the line search shortens it. */
void square(const double* x, const double*, double* r) { r[0] = x[0] * x[0] - 4; }

TEST(KinsolSolver, ShortensAStepIntoARegionThatCannotBeEvaluated) {
    BlockInstance instance(3);
    NonlinearBlock block;
    block.n = 1;
    block.residual = square;
    block.evaluable = evaluable_below_3;
    instance.z()[kIv] = 0.5;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "square"), 0);

    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_NEAR(instance.z()[kIv], 2, 1e-9);
    EXPECT_TRUE(instance.has("ErrOutput", "returned from function evaluation in"));
}

/* 1e6 x^3 = 0 converges slowly: with a step tolerance of 1e-2 KINSOL
 * stops on a small step while the residual is still above it. Whether
 * that counts as solved depends on the exit criterion; with the residual
 * criterion KINSOL tests the residual itself. */
void cube(const double* x, const double*, double* r) { r[0] = 1e6 * x[0] * x[0] * x[0]; }

struct ExitCriterionCase {
    const char* name;
    int criterion;
    int expected;
    qel_log_category_t report; /* category of the small-step report, or -1 */
};

class KinsolExitCriterion : public ::testing::TestWithParam<ExitCriterionCase> {};

TEST_P(KinsolExitCriterion, JudgesASmallStepWithALargeResidual) {
    BlockInstance instance(4);
    qel_block_solver_options_t* o = instance.options();
    o->solver_exit_criterion_mode = (qel_block_solver_exit_criterion_mode_t)GetParam().criterion;
    o->res_tol = 1e-2;
    o->residual_equation_scaling_mode = qel_residual_scaling_none;
    NonlinearBlock block;
    block.n = 1;
    block.residual = cube;
    instance.z()[kIv] = 1;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "cube"), 0);

    EXPECT_EQ(instance.solve(0), GetParam().expected) << instance.text();
    std::vector<std::string> reports = lines_with(instance, "NonlinearBlockConvergenceError");
    if (GetParam().report < 0) {
        EXPECT_TRUE(reports.empty());
    } else {
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(instance.text().find(
                      "The convergence criterion for step length (norm) is satisfied"),
                  std::string::npos);
        EXPECT_EQ(category_of(instance, "NonlinearBlockConvergenceError"), GetParam().report);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Criteria, KinsolExitCriterion,
    ::testing::Values(ExitCriterionCase{"StepAndResidual", 0, KIN_STEP_LT_STPTOL, logError},
                      /* the step alone decides */
                      ExitCriterionCase{"Step", 1, 0, (qel_log_category_t)-1},
                      ExitCriterionCase{"Residual", 2, 0, (qel_log_category_t)-1},
                      ExitCriterionCase{"Hybrid", 3, KIN_STEP_LT_STPTOL, logInfo}),
    [](const ::testing::TestParamInfo<ExitCriterionCase>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace qel_test
