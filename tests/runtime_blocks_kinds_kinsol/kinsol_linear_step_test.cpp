/* The linear step of the Newton block solver: singular Jacobians are
 * regularized first and solved for the minimum norm next, a 1 x 1
 * singular Jacobian takes a tenth of the nominal, equilibrated factors
 * give the same solution, Broyden-type updates happen only between
 * Jacobian evaluations within a run, steepest descent and aggressive
 * rescaling still solve. */
#include <gtest/gtest.h>

#include <math.h>

#include <ostream>
#include <string>
#include <vector>

#include "kinsol_test_support.h"

namespace qel_test {
namespace {

void circle(const double* x, const double*, double* r) {
    r[0] = x[0] * x[0] + x[1] * x[1] - 4;
    r[1] = x[0] - x[1];
}

NonlinearBlock make(int n, ResidualFn residual) {
    NonlinearBlock block;
    block.n = n;
    block.residual = residual;
    return block;
}

/* The event letters of a progress message ("   2xJm  1.8e+00 ..."). */
std::string letters(const std::string& message) {
    std::string field = message.substr(4, 4);
    return field.substr(0, field.find(' '));
}

/* Two copies of one equation: singular everywhere. */
void repeated(const double* x, const double*, double* r) {
    r[0] = x[0] + x[1] - 2;
    r[1] = 2 * (x[0] + x[1] - 2);
}

TEST(KinsolLinearStep, RegularizesTheFirstSingularJacobianAndSolvesTheNextForTheMinimumNorm) {
    BlockInstance instance(5);
    NonlinearBlock block = make(2, repeated);
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "repeated"), 0);

    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_NEAR(instance.z()[kIv] + instance.z()[kIv + 1], 2, 1e-12);
    std::vector<std::string> progress = progress_messages(instance);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_NE(letters(progress[0]).find('r'), std::string::npos) << progress[0];
    /* A singular step asks for a fresh Jacobian within the next iteration
     * ('x'), which is singular again. */
    EXPECT_NE(letters(progress[1]).find('m'), std::string::npos) << progress[1];
    EXPECT_NE(letters(progress[1]).find('x'), std::string::npos) << progress[1];
    EXPECT_EQ(category_of(instance, "Regularization"), logWarning);
    EXPECT_TRUE(instance.has("MinimumNorm", "Will try to find the minimum norm solution"));
    EXPECT_TRUE(instance.has("MinimumNorm", "Found the minimum norm solution."));
    EXPECT_EQ(kinsol_of(instance, 0)->handling_of_singular_jacobian_flag, 2);
}

/* Residual 0 is a million million times smaller than residual 1: its
 * scaling factor is clamped, and the condition of the Jacobian, 1e12, is
 * above the regularization threshold 1 / res_tol. */
void tiny_row(const double* x, const double*, double* r) {
    r[0] = 1e-12 * (x[0] - 1);
    r[1] = x[1] - 2;
}

TEST(KinsolLinearStep, IllConditionedJacobianAfterAClampedScalingIsRegularized) {
    BlockInstance instance(4);
    NonlinearBlock block = make(2, tiny_row);
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "tiny"), 0);

    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_NEAR(instance.z()[kIv + 1], 2, 1e-12);
    EXPECT_TRUE(instance.has("Regularization", "Calculated condition number in"));
    EXPECT_TRUE(instance.has("MaxScalingUsed"));
    /* No singular factorization had chosen a handling yet: the first is
     * regularization. */
    std::vector<std::string> progress = progress_messages(instance);
    ASSERT_FALSE(progress.empty());
    EXPECT_NE(letters(progress[0]).find('r'), std::string::npos) << progress[0];
}

TEST(KinsolLinearStep, MinimumNormHandlingOfAnIllConditionedJacobianUsesTheCurrentOne) {
    BlockInstance instance(3);
    NonlinearBlock block = make(2, tiny_row);
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "tiny"), 0);
    instance.solve(0);
    qel_block_solver_t* bs = solver_of(instance, 0);
    qel_kinsol_solver_t* s = kinsol_of(instance, 0);
    /* A minimum-norm handling chosen earlier, and a stale copy. */
    s->handling_of_singular_jacobian_flag = 2;
    s->J_is_singular_flag = 0;
    SUNMatZero(s->J_sing);
    bs->using_max_min_scaling_flag = 1;
    const double J[4] = {1e-12, 0, 0, 1};
    for (int k = 0; k < 4; k++) SM_DATA_D(bs->J)[k] = J[k];

    qel_regularize_and_do_condition_estimate_on_scaled_jacobian(bs);
    EXPECT_EQ(s->J_is_singular_flag, 1);
    EXPECT_EQ(std::vector<double>(SM_DATA_D(s->J_sing), SM_DATA_D(s->J_sing) + 4),
              std::vector<double>(J, J + 4));
}

/* Flat below 1: at 0 the derivative is exactly zero. */
void flat_start(const double* x, const double*, double* r) { r[0] = 2 - fmax(x[0], 1); }

TEST(KinsolLinearStep, OneVariableSingularJacobianStepsATenthOfTheNominal) {
    BlockInstance instance(5);
    NonlinearBlock block = make(1, flat_start);
    block.nominal = {2};
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "flat"), 0);
    instance.solve(0);
    /* sign(J) sign(b) 0.1 nominal, with sign(0) = -1 and b = -1 */
    EXPECT_NE(instance.text().find("<vector name=\"unbounded_step\">        2.0000000000000001E-01"),
              std::string::npos)
        << instance.text();
}

/* Rows (and columns) of very different size. */
void rows_apart(const double* x, const double*, double* r) {
    r[0] = 1e8 * (x[0] + x[1] - 3);
    r[1] = 1e-4 * (x[0] * x[0] - x[1] + 1);
}
void rows_and_columns_apart(const double* x, const double*, double* r) {
    r[0] = 1e8 * (1e6 * x[0] + x[1] - 1e6 - 2);
    r[1] = 1e-4 * (1e6 * x[0] * x[0] - 1e6 + x[1] - 2);
}

struct EquilibrationCase {
    const char* name;
    ResidualFn residual;
    std::vector<double> start;
    std::vector<double> solution;
    const char* equed; /* the equilibrations that may be applied */
};

void PrintTo(const EquilibrationCase& c, std::ostream* os) { *os << c.name; }

class KinsolEquilibration : public ::testing::TestWithParam<EquilibrationCase> {};

TEST_P(KinsolEquilibration, GivesTheSameSolution) {
    const EquilibrationCase& c = GetParam();
    for (int equilibrate = 0; equilibrate <= 1; equilibrate++) {
        BlockInstance instance(3);
        instance.options()->use_jacobian_equilibration_flag = equilibrate;
        NonlinearBlock block = make(2, c.residual);
        instance.z()[kIv] = c.start[0];
        instance.z()[kIv + 1] = c.start[1];
        ASSERT_EQ(add_nonlinear(instance, 0, &block, c.name), 0);
        EXPECT_EQ(instance.solve(0), 0) << equilibrate << instance.text();
        EXPECT_NEAR(instance.z()[kIv], c.solution[0], 1e-8) << equilibrate;
        EXPECT_NEAR(instance.z()[kIv + 1], c.solution[1], 1e-8) << equilibrate;
        char equed = kinsol_of(instance, 0)->equed;
        if (equilibrate) {
            EXPECT_NE(std::string(c.equed).find(equed), std::string::npos) << equed;
        } else {
            EXPECT_EQ(equed, 'N');
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scalings, KinsolEquilibration,
    ::testing::Values(EquilibrationCase{"RowsApart", rows_apart, {1.5, 1.5}, {1, 2}, "R"},
                      EquilibrationCase{"RowsAndColumnsApart", rows_and_columns_apart, {1.01, 2.5},
                                        {1, 2}, "B"}),
    [](const ::testing::TestParamInfo<EquilibrationCase>& info) {
        return std::string(info.param.name);
    });

/* ---- updates between Jacobian evaluations ---- */

struct UpdateCase {
    const char* name;
    int update_mode;
    int experimental;
    const char* node;
};

void PrintTo(const UpdateCase& c, std::ostream* os) { *os << c.name; }

class KinsolJacobianUpdates : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(KinsolJacobianUpdates, SolveWithUpdatesBetweenEvaluations) {
    const UpdateCase& c = GetParam();
    BlockInstance instance(4);
    instance.options()->jacobian_update_mode = (qel_block_solver_jacobian_update_mode_t)c.update_mode;
    instance.options()->experimental_mode = c.experimental;
    instance.options()->max_iter_no_jacobian = 50;
    NonlinearBlock block = make(2, circle);
    instance.z()[kIv] = 1;
    instance.z()[kIv + 1] = 0.5;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);

    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_NEAR(instance.z()[kIv], sqrt(2), 1e-6);
    EXPECT_NEAR(instance.z()[kIv + 1], sqrt(2), 1e-6);
    EXPECT_TRUE(instance.has(c.node));
    /* Updates replace evaluations. */
    EXPECT_LT(solver_of(instance, 0)->nb_jevals, solver_of(instance, 0)->nb_iters);
}

INSTANTIATE_TEST_SUITE_P(
    Updates, KinsolJacobianUpdates,
    ::testing::Values(UpdateCase{"Broyden", 1, 0, "BroydenJacobianUpdate"},
                      UpdateCase{"ModifiedBFGS", 2, 4096, "ModifiedBFGSJacobianUpdate"},
                      UpdateCase{"SparseBroyden", 2, 2048, "SparseBroydenJacobianUpdate"}),
    [](const ::testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

/* KINSOL counts an iteration as soon as it starts it, so its count is
 * already 1 at the first linear solve of a run. The update is a secant
 * between two iterates of one run: at the first linear solve of a later
 * run the step and the residual change on hand belong to the previous
 * run, and no update may be made from them. */
void affine(const double* x, const double* p, double* r) {
    r[0] = 2 * x[0] + x[1] - p[0];
    r[1] = x[0] - 3 * x[1] - p[1];
}

TEST(KinsolLinearStep, FirstLinearSolveOfALaterRunMakesNoBroydenUpdate) {
    BlockInstance instance(4);
    instance.options()->jacobian_update_mode = qel_broyden_jacobian_update_mode;
    NonlinearBlock block = make(2, affine);
    block.p = {3, -2};
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "affine"), 0);
    ASSERT_EQ(instance.solve(0), 0);

    instance.bare().clear_lines();
    block.p = {10, 1};
    EXPECT_EQ(instance.solve(0), 0);
    EXPECT_NEAR(2 * instance.z()[kIv] + instance.z()[kIv + 1], 10, 1e-9);
    EXPECT_NEAR(instance.z()[kIv] - 3 * instance.z()[kIv + 1], 1, 1e-9);
    EXPECT_FALSE(instance.has("BroydenJacobianUpdate")) << instance.text();
    EXPECT_FALSE(instance.has("JacobianUpdated"));
}

/* ---- steepest descent and aggressive scaling ---- */

struct VariantCase {
    const char* name;
    int experimental;
    int scaling;
    const char* node;
    const char* fragment;
};

void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

class KinsolStepVariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(KinsolStepVariants, StillSolveTheBlock) {
    const VariantCase& c = GetParam();
    BlockInstance instance(4);
    instance.options()->experimental_mode = c.experimental;
    instance.options()->residual_equation_scaling_mode =
        (qel_block_solver_residual_scaling_mode_t)c.scaling;
    NonlinearBlock block = make(2, circle);
    instance.z()[kIv] = 1;
    instance.z()[kIv + 1] = 0.5;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);

    EXPECT_EQ(instance.solve(0), 0) << instance.text();
    EXPECT_NEAR(instance.z()[kIv], sqrt(2), 1e-6);
    EXPECT_TRUE(instance.has(c.node, c.fragment)) << instance.text();
}

INSTANTIATE_TEST_SUITE_P(
    Variants, KinsolStepVariants,
    ::testing::Values(
        /* The first run takes steepest-descent steps ('d'). */
        VariantCase{"SteepestDescentFirst", 2, 1, "Progress", "d  "},
        VariantCase{"AggressiveScaling", 0, 4, "AggressiveResidualScalingUpdate",
                    "Updating f_scale aggressively"}),
    [](const ::testing::TestParamInfo<VariantCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qel_test
