/* Tyre contact grids on small grids: the swept surface, projected areas,
 * normals, cell means, element-wise maxima, weighted means and
 * differences. */
#include "funcs_test_support.h"

namespace funcs_test {
namespace {

class ContactGridsTest : public FuncsTest {};

/* A [3, N, M] point grid with P(i, j) = f(i, j). */
template <class F>
Arr PointGrid(int N, int M, F f) {
    Arr g({3, N, M});
    for (int i = 1; i <= N; ++i) {
        for (int j = 1; j <= M; ++j) {
            const std::vector<double> p = f(i, j);
            // f counts from 1, storage from 0, with the layer varying slowest and the column
            // fastest. For N = 2, M = 3, the y value (k = 1) of point (2, 3) goes to (1 * 2 + 1) *
            // 3 + 2 = 11. f must return at least three values.
            for (int k = 0; k < 3; ++k) g[(k * N + (i - 1)) * M + (j - 1)] = p[k];
        }
    }
    return g;
}

TEST_F(ContactGridsTest, RevoluteSurfaceSweepsProfilePoint) {
    // One profile point at width 0.1 and radius 0.3, swept through two angles, so each of the
    // three layers holds two values.
    Arr profile({2, 1}, {0.1, 0.3}), phi = Arr::vec({0, M_PI / 2}), surf({3, 2, 1});
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_revoluteSurf_def26(qel(), profile.get(), phi.get(), surf.get());
    }));
    /* layer-major: x at phi 0 and pi/2, then y, then z */
    EXPECT_EQ(0.0, surf[0]);
    // The expected values follow x = 0.3 sin(phi), y = 0.1, z = -0.3 cos(phi): at phi = 0 the
    // point lies straight below the axis.
    EXPECT_EQ(0.3, surf[1]);
    EXPECT_EQ(0.1, surf[2]);
    EXPECT_EQ(0.1, surf[3]);
    EXPECT_EQ(-0.3, surf[4]);
    // M_PI / 2 is rounded, so its cosine is about 6e-17 rather than 0 and an exact comparison
    // would fail.
    EXPECT_NEAR(0.0, surf[5], 1e-16);
}

struct AreaCase {
    const char* label;
    double z[4];
    std::vector<double> xy;  /* x and y of (1,1), (1,2), (2,1), (2,2) */
    double area;
};

TEST_F(ContactGridsTest, ProjectedAreaIgnoresHeight) {
    const AreaCase cases[] = {
        {"unit square, flat", {0, 0, 0, 0}, {0, 0, 0, 1, 1, 0, 1, 1}, 1.0},
        {"unit square, warped", {0.3, -2, 5, 1}, {0, 0, 0, 1, 1, 0, 1, 1}, 1.0},
        {"collapsed to a point", {0, 0, 0, 0}, {2, 2, 2, 2, 2, 2, 2, 2}, 0.0},
        {"2 by 3 rectangle", {0, 0, 0, 0}, {0, 0, 0, 3, 2, 0, 2, 3}, 6.0},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.label);
        Arr g({3, 2, 2});
        // Spreads the interleaved x, y pairs into layers of four: x at 0 to 3, y at 4 to 7, z at 8
        // to 11. For the 2 by 3 rectangle that gives x = 0, 0, 2, 2 and y = 0, 3, 0, 3, hence an
        // area of 6.
        for (int k = 0; k < 4; ++k) {
            g[k] = c.xy[2 * k];
            g[4 + k] = c.xy[2 * k + 1];
            g[8 + k] = c.z[k];
        }
        // A grid of 2 by 2 points has a single cell, so there is one area.
        Arr area({1, 1, 1});
        ASSERT_EQ(0, Call([&] {
            func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(qel(), g.get(), area.get());
        }));
        EXPECT_DOUBLE_EQ(c.area, area[0]);
    }
    // Checked after the loop, so it also covers the cell whose corners all coincide.
    EXPECT_EQ(0, Count("RangeError"));
}

// In the first grid x grows with the row and y with the column, so row direction cross column
// direction is +z. The second grid swaps the two, which reverses the normals to -z.
TEST_F(ContactGridsTest, NormalsOfFlatGridFollowRowAndColumnOrder) {
    Arr up = PointGrid(3, 4, [](int i, int j) { return std::vector<double>{(double)i, (double)j, 0}; });
    Arr down = PointGrid(3, 4, [](int i, int j) { return std::vector<double>{(double)j, (double)i, 0}; });
    Arr n_up({3, 2, 3}), n_down({3, 2, 3});
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel(), up.get(), n_up.get());
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel(), down.get(), n_down.get());
    }));
    // 3 by 4 points make 2 by 3 cells, so each component layer holds six values: x from 0, y from
    // 6 and z from 12.
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(0.0, n_up[c]);
        EXPECT_EQ(0.0, n_up[6 + c]);
        EXPECT_EQ(1.0, n_up[12 + c]);
        EXPECT_EQ(-1.0, n_down[12 + c]);
    }
}

TEST_F(ContactGridsTest, MeanValuesOfCells) {
    Arr g = PointGrid(2, 3, [](int i, int j) { return std::vector<double>{(double)i, (double)(j * j), 1}; });
    Arr m({3, 1, 2});
    ASSERT_EQ(0, Call([&] { func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel(), g.get(), m.get()); }));
    // Each cell averages its four corners. In x both cells give (1 + 2) / 2 = 1.5; in y, which is
    // j * j, they give (1 + 4) / 2 = 2.5 and (4 + 9) / 2 = 6.5; the constant layer stays 1.
    EXPECT_EQ((std::vector<double>{1.5, 1.5, 2.5, 6.5, 1, 1}), m.values());
}

TEST_F(ContactGridsTest, GridsOfOneRowReduceToEmptyOutputs) {
    Arr g({3, 1, 4}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Cells and row differences need two rows, so one row leaves a dimension of 0. Cell means also
    // lose a column (4 to 3), while differences along rows keep all four columns and have a single
    // layer.
    Arr empty_means({3, 0, 3}), empty_diff({1, 0, 4});
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel(), g.get(), empty_means.get());
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceX_def34(qel(), g.get(), empty_diff.get());
        /* null outputs get pool arrays of the (empty) declared shape */
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel(), g.get(), nullptr);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(qel(), g.get(), nullptr);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel(), g.get(), nullptr);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceX_def34(qel(), g.get(), nullptr);
    }));
    EXPECT_EQ(0, empty_means.num_elems());
}

TEST_F(ContactGridsTest, DifferencesAlongRowsAndColumnsReadLayerOne) {
    // Layer one holds 11, 14, 19 and 21, 24, 29. The other layers are constant, so a difference
    // taken from them would be 0 and could not match.
    Arr g = PointGrid(2, 3, [](int i, int j) { return std::vector<double>{(double)(10 * i + j * j), 99, 99}; });
    Arr dx({1, 1, 3}), dy({1, 2, 2});
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceX_def34(qel(), g.get(), dx.get());
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceY_def35(qel(), g.get(), dy.get());
    }));
    // Between rows the j * j part cancels and leaves 10. Between columns the row part cancels and
    // leaves 4 - 1 = 3 and 9 - 4 = 5, the same in both rows.
    EXPECT_EQ((std::vector<double>{10, 10, 10}), dx.values());
    EXPECT_EQ((std::vector<double>{3, 5, 3, 5}), dy.values());
}

// A is taken only where A > B holds, and a comparison with NaN is false. So a NaN in A is replaced
// by 4, but a NaN in B is passed on although A has 5 there; swapping the arguments would change
// the result.
TEST_F(ContactGridsTest, ElementwiseMaxTakesBWhereEitherIsNaN) {
    Arr A({1, 1, 4}, {1, NAN, 5, 2}), B({1, 1, 4}, {3, 4, NAN, 2}), C({1, 1, 4});
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(qel(), A.get(), B.get(), C.get());
    }));
    EXPECT_EQ(3.0, C[0]);
    EXPECT_EQ(4.0, C[1]);
    EXPECT_TRUE(isnan(C[2]));
    EXPECT_EQ(2.0, C[3]);
}

TEST_F(ContactGridsTest, WeightedMeans) {
    /* Two layers over a 1x2 grid with weights 1 and 3. */
    Arr A({2, 1, 2}, {2, 6, 10, 20}), W({1, 1, 2}, {1, 3});
    Arr eps = Arr::vec({0}), e = Arr::vec({100, 200});
    Arr m1({2}), m2({2});
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues1_def32(qel(), A.get(), W.get(), eps.get(), m1.get());
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(qel(), A.get(), W.get(), e.get(), 4.0, m2.get());
    }));
    // With eps at 0 this is the plain weighted mean per layer: (2 * 1 + 6 * 3) / 4 = 5 and (10 * 1
    // + 20 * 3) / 4 = 17.5.
    EXPECT_EQ((std::vector<double>{5, 17.5}), m1.values());
    /* (20 + 400) / 8 and (70 + 800) / 8 */
    EXPECT_EQ((std::vector<double>{52.5, 108.75}), m2.values());
}

TEST_F(ContactGridsTest, WeightedMeansWithoutWeights) {
    Arr A({2, 1, 2}, {2, 6, 10, 20}), W({1, 1, 2}, {0, 0});
    Arr eps = Arr::vec({1e-3}), no_eps = Arr::vec({0}), e = Arr::vec({100, 200});
    Arr m1({2}), m2({2}), m0({2});
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues1_def32(qel(), A.get(), W.get(), eps.get(), m1.get());
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(qel(), A.get(), W.get(), e.get(), 0.5, m2.get());
    }));
    // The weighted sums are 0, and eps keeps the divisor away from 0, so the first function yields
    // 0. The second falls back to its defaults, as in (0 + 0.5 * 100) / 0.5 = 100.
    EXPECT_EQ((std::vector<double>{0, 0}), m1.values());
    EXPECT_EQ(e.values(), m2.values());
    EXPECT_EQ(0, Count("DivideByZero"));

    // Kept apart from the calls above because it divides 0 by 0, which would spoil the check that
    // they logged no division by zero. The call is still expected to return 0.
    ASSERT_EQ(0, Call([&] {
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues1_def32(qel(), A.get(), W.get(), no_eps.get(), m0.get());
    }));
    EXPECT_TRUE(isnan(m0[0]));
    // The function's name is expected twice, once for each of the two layers being averaged.
    EXPECT_EQ(2, Count("Tarmacor.Vehicles.Chassis.Wheels.Blocks.Utilities.weightedMeanValues1"));
}

}  // namespace
}  // namespace funcs_test
