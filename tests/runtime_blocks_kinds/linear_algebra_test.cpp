/* The dense linear-algebra functions on 2 x 2 examples worked by hand. */
#include <gtest/gtest.h>

#include <math.h>

#include "qel_linear_algebra.h"

namespace {

/* [[1, 2], [3, 4]] column-major. */
const double kA[4] = {1, 3, 2, 4};

// The weights multiply the elements before squaring: (1 * 3)^2 + (2 * 4)^2 = 73, averaged over 2.
// A length of zero must give 0 rather than the not-a-number of 0 / 0.
TEST(LinearAlgebra, NormsOfVectors) {
    const double x[2] = {3, 4};
    const double w[2] = {1, 2};
    EXPECT_DOUBLE_EQ(qel_linear_algebra_norm(x, 2), 5);
    EXPECT_DOUBLE_EQ(qel_linear_algebra_wrms(w, x, 2), sqrt((9.0 + 64.0) / 2));
    EXPECT_EQ(qel_linear_algebra_wrms(w, x, 0), 0);
    EXPECT_DOUBLE_EQ(qel_linear_algebra_ddot(x, w, 2), 11);
}

// The values -5 and 5 tie in magnitude and the first one wins. BLAS itself counts from one and
// would answer 2.
TEST(LinearAlgebra, IndexOfFirstLargestMagnitudeIsZeroBased) {
    const double x[3] = {1, -5, 5};
    EXPECT_EQ(qel_linear_algebra_idamax(x, 3), 1);
}

// The second vector is overwritten and carried on: y goes from (3, 4) to (3, 8) by the product,
// then to (5, 12) by adding 2 x.
TEST(LinearAlgebra, ElementwiseAndCombinedVectorOperations) {
    const double x[2] = {1, 2};
    double y[2] = {3, 4};
    qel_linear_algebra_dxemy(x, y, 2);
    EXPECT_EQ(y[0], 3);
    EXPECT_EQ(y[1], 8);
    qel_linear_algebra_daxpy(2, x, y, 2);
    EXPECT_EQ(y[0], 5);
    EXPECT_EQ(y[1], 12);

    /* Opposite factors form the difference first: 3 (0.3 - 0.1) is 0.6,
     * where 3 * 0.3 - 3 * 0.1 rounds to 0.5999999999999999. */
    const double a[1] = {0.3};
    const double b[1] = {0.1};
    double z[1];
    qel_linear_algebra_daxpby(3, a, -3, b, z, 1);
    EXPECT_EQ(z[0], 0.6);
    // Equal factors, with y[0] now 5: 2 * (1 + 5) = 12.
    qel_linear_algebra_daxpby(2, x, 2, y, z, 1);
    EXPECT_EQ(z[0], 12);
    qel_linear_algebra_daxpby(2, x, 1, y, z, 1);
    EXPECT_EQ(z[0], 7);
}

TEST(LinearAlgebra, MatrixVectorProductsAndRankOneUpdate) {
    const double x[2] = {1, 1};
    double y[2] = {10, 20};
    // A factor of 0 for y discards the old 10 and 20, leaving the row sums 3 and 7.
    qel_linear_algebra_dgemv(1, kA, x, 0, y, 2, 0);
    EXPECT_EQ(y[0], 3);
    EXPECT_EQ(y[1], 7);
    // The last argument selects the transpose, so the column sums 4 and 6 are added to the
    // previous y.
    qel_linear_algebra_dgemv(1, kA, x, 1, y, 2, 1);
    EXPECT_EQ(y[0], 3 + 4);
    EXPECT_EQ(y[1], 7 + 6);

    double A[4] = {1, 3, 2, 4};
    const double u[2] = {1, 2};
    const double v[2] = {3, 5};
    // Adds 2 u v^T. With u and v different, a swapped row and column would show: A[1] is row 1,
    // column 0 and gains 2 * 2 * 3 = 12, while A[2] gains 2 * 1 * 5 = 10.
    qel_linear_algebra_dger(2, u, v, A, 2);
    EXPECT_EQ(A[0], 1 + 2 * 3);
    EXPECT_EQ(A[1], 3 + 2 * 2 * 3);
    EXPECT_EQ(A[2], 2 + 2 * 5);
    EXPECT_EQ(A[3], 4 + 2 * 2 * 5);
}

TEST(LinearAlgebra, MatrixNormsAndConditionEstimate) {
    // 'I' takes the largest row sum, 3 + 4; '1' the largest column sum, 2 + 4; 'M' the largest
    // entry.
    EXPECT_EQ(qel_linear_algebra_dlange(kA, 2, 'I'), 7);
    EXPECT_EQ(qel_linear_algebra_dlange(kA, 2, '1'), 6);
    EXPECT_EQ(qel_linear_algebra_dlange(kA, 2, 'M'), 4);
    double identity[4] = {1, 0, 0, 1};
    int pivots[2];
    ASSERT_EQ(qel_linear_algebra_LU_factorize(identity, pivots, 2), 0);
    // The estimate needs the LU factors together with the norm of the matrix before factorization,
    // here 1. The result is the reciprocal condition number, 1 for the identity.
    EXPECT_EQ(qel_linear_algebra_dgecon(identity, 1, 2, 'I'), 1);
}

// Factorizing overwrites A and fills pivots, and the solve needs both; it then replaces the
// right-hand side in x with the solution.
TEST(LinearAlgebra, LUSolvesInPlaceAndReportsSingularity) {
    double A[4] = {2, 1, 1, 3};
    int pivots[2];
    double x[2] = {3, 5};
    ASSERT_EQ(qel_linear_algebra_LU_factorize(A, pivots, 2), 0);
    ASSERT_EQ(qel_linear_algebra_LU_solve(A, pivots, x, 2), 0);
    EXPECT_NEAR(x[0], 0.8, 1e-15);
    EXPECT_NEAR(x[1], 1.4, 1e-15);

    double singular[4] = {1, 1, 1, 1};
    // Elimination leaves 1 - 1 = 0 as the second pivot, and the return value is its one-based
    // position.
    EXPECT_EQ(qel_linear_algebra_LU_factorize(singular, pivots, 2), 2);
}

}  // namespace
