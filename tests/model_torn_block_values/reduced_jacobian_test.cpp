/* What the sparse torn solver makes of the values: the reduced matrix
 * A22 - A21 L^-1 A12 is the negated Jacobian of the block's residuals in its
 * iteration variables, and the solver's solution makes the residuals vanish,
 * in both equation systems, on the model's own parameters. */
#include <math.h>

#include <algorithm>

#include "values_fixture.h"

namespace {

using namespace torn_values_test;

class ReducedJacobian : public ::testing::TestWithParam<System> {};

/* The block is affine in its iteration variables, so a unit step gives the
 * column of the Jacobian up to the rounding of the residuals. */
TEST_P(ReducedJacobian, IsTheNegatedJacobianOfTheResiduals) {
    BlockModel model(GetParam().initialization);
    model.prepare(1);
    const std::vector<double> m = reduced_matrix(model.parts());
    const int n = torn_block_0_n;
    std::vector<double> x(n, 0.0), r0(n), r(n);
    ASSERT_EQ(model.residual(x.data(), r0.data()), 0);
    int columns_with_entries = 0;
    for (int k = 0; k < n; ++k) {
        std::fill(x.begin(), x.end(), 0.0);
        x[k] = 1.0;
        ASSERT_EQ(model.residual(x.data(), r.data()), 0);
        bool any = false;
        for (int i = 0; i < n; ++i) {
            const double difference = r[i] - r0[i];
            const double scale = 1.0 + fabs(r0[i]) + fabs(r[i]);
            EXPECT_NEAR(m[(size_t)i * n + k], -difference, 1e-9 * scale)
                << "residual " << i << ", iteration variable " << k;
            any = any || m[(size_t)i * n + k] != 0.0;
        }
        columns_with_entries += any;
    }
    EXPECT_EQ(columns_with_entries, n);
    EXPECT_TRUE(model.lines().empty()) << model.text();
}

int solve_block(qel_t* qel) {
    qel_block_residual_t* block = qel->dae_block_residuals[0];
    return qel_solve_block_residual(block);
}
int solve_init_block(qel_t* qel) {
    qel_block_residual_t* block = qel->dae_init_block_residuals[0];
    return qel_solve_block_residual(block);
}

/* Twice, so that the second solve reuses the set-up of the first and asks
 * for the values again. */
TEST_P(ReducedJacobian, SolverSolutionMakesEveryResidualVanish) {
    BlockModel model(GetParam().initialization);
    model.prepare(2);
    const int n = torn_block_0_n;
    std::vector<double> x(n, 0.0), r0(n), r(n);
    ASSERT_EQ(model.residual(x.data(), r0.data()), 0);
    double scale = 1.0;
    for (double v : r0) scale = std::max(scale, fabs(v));
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_EQ(model.run(GetParam().initialization ? solve_init_block : solve_block), 0)
            << model.text();
        for (int k = 0; k < n; ++k) x[k] = model.at(torn_block_0_iteration[k]);
        ASSERT_EQ(model.residual(x.data(), r.data()), 0);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(r[i], 0.0, 1e-10 * scale) << "residual " << i;
        model.at(torn_block_0_iteration[0]) += 1.0; /* a start that is no solution */
    }
    EXPECT_TRUE(model.lines().empty()) << model.text();
}

INSTANTIATE_TEST_SUITE_P(Systems, ReducedJacobian, TORN_VALUES_SYSTEMS);

}  // namespace
