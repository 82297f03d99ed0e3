/* Transformation matrices from two axis directions: regular, degenerate
 * (zero and parallel directions) and threshold cases of the three
 * builders. */
#include "funcs_test_support.h"

namespace funcs_test {
namespace {

typedef void (*from_two_axes_fn)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);

// rows is the expected 3 by 3 matrix stored row by row; its rows are the unit x, y and z axes of
// the frame being built.
struct AxesCase {
    const char* label;
    double first[3];
    double second[3];
    double rows[9];
};

class FramesFromAxesTest : public FuncsTest {
protected:
    // Copies the directions into fresh arrays for each call and returns the matrix as nine values
    // in row order. A nonzero status is reported without stopping, as ASSERT cannot be used in a
    // function that returns a value.
    std::vector<double> Build(from_two_axes_fn fn, const double* first, const double* second) {
        Arr a = Arr::vec({first[0], first[1], first[2]});
        Arr b = Arr::vec({second[0], second[1], second[2]});
        Arr T({3, 3});
        EXPECT_EQ(0, Call([&] { fn(qel(), a.get(), b.get(), T.get()); }));
        return T.values();
    }
    void ExpectRows(const double* expected, const std::vector<double>& T) {
        for (int i = 0; i < 9; ++i) EXPECT_NEAR(expected[i], T[i], 1e-15) << "element " << i;
    }
};

const double kS = 0.7071067811865475;  /* 1/sqrt(2) */

TEST_F(FramesFromAxesTest, FromXAndYDirections) {
    // x is normalised first, then y is stripped of its part along x: (1, 1, 0) becomes (0, 1, 0).
    // If the two are parallel, a substitute axis is used: for both along y it is (1, 0, 0), and z
    // = (0, 1, 0) cross (1, 0, 0) = (0, 0, -1). A zero y defaults to (0, 1, 0), which beside x =
    // (kS, kS, 0) becomes (-kS, kS, 0).
    const AxesCase cases[] = {
        {"axes", {1, 0, 0}, {0, 1, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"scaled and skewed y", {2, 0, 0}, {1, 1, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"both zero", {0, 0, 0}, {0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"parallel along x", {1, 0, 0}, {1, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"parallel along y", {0, 1, 0}, {0, 2, 0}, {0, 1, 0, 1, 0, 0, 0, 0, -1}},
        {"x along z", {0, 0, 3}, {0, 1, 0}, {0, 0, 1, 0, 1, 0, -1, 0, 0}},
        {"parallel along z", {0, 0, 1}, {0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1, 0}},
        {"zero y", {1, 1, 0}, {0, 0, 0}, {kS, kS, 0, -kS, kS, 0, 0, 0, 1}},
    };
    for (const AxesCase& c : cases) {
        SCOPED_TRACE(c.label);
        ExpectRows(c.rows, Build(func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22,
                                 c.first, c.second));
    }
    // Covers every case above: zero and parallel directions must be replaced before anything is
    // normalised.
    EXPECT_FALSE(Logged("DivideByZero"));
}

TEST_F(FramesFromAxesTest, BothXAndZVariants) {
    // Here the second direction sets the z row, and the y row follows as z cross x. For both along
    // z the substitute z is (1, 0, 0), so y = (1, 0, 0) cross (0, 0, 1) = (0, -1, 0).
    const AxesCase cases[] = {
        {"axes", {1, 0, 0}, {0, 0, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"both zero", {0, 0, 0}, {0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"parallel along x", {1, 0, 0}, {1, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"parallel along z", {0, 0, 1}, {0, 0, 1}, {0, 0, 1, 0, -1, 0, 1, 0, 0}},
        {"parallel along y", {0, 1, 0}, {0, 1, 0}, {0, 1, 0, 0, 0, 1, 1, 0, 0}},
    };
    // Both builders must give the same matrices for the same table, degenerate cases included.
    const from_two_axes_fn variants[] = {
        func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27,
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def72,
    };
    for (from_two_axes_fn fn : variants) {
        for (const AxesCase& c : cases) {
            SCOPED_TRACE(c.label);
            ExpectRows(c.rows, Build(fn, c.first, c.second));
        }
    }
}

TEST_F(FramesFromAxesTest, DirectionLengthThresholdIsInclusive) {
    /* A y direction of length 1e-10 is used, one of 0.99e-10 is replaced by
     * the default (0, 1, 0). */
    const double x[3] = {1, 0, 0};
    const double used[3] = {0, 0, 1e-10};
    const double replaced[3] = {0, 0, 0.99e-10};
    // The tiny vector is scaled to the full unit axis (0, 0, 1), and z = (1, 0, 0) cross (0, 0, 1)
    // = (0, -1, 0).
    const double rows_used[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    const double rows_identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    ExpectRows(rows_used, Build(func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22, x, used));
    ExpectRows(rows_identity,
               Build(func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22, x, replaced));
}

TEST_F(FramesFromAxesTest, NearlyParallelSecondDirectionTakesFallback) {
    /* With e_x = (1, 0, 0) and n_y = (c, -s, 0), |e_x x e_y_aux|^2 is s^2:
     * just above 1e-6 the direction is kept and the frame turns over
     * (e_z = -z); just below it the fallback (0, 1, 0) gives e_z = +z. */
    const double x[3] = {1, 0, 0};
    // Squared, these are about 1.0000002e-6 and 0.9999998e-6, one on each side of the threshold.
    const double s_above = 1.0000001e-3, s_below = 0.9999999e-3;
    // The first component brings the vector to unit length, so that the cross product with x has
    // length s exactly as intended, up to rounding.
    const double keep[3] = {sqrt(1.0 - s_above * s_above), -s_above, 0};
    const double drop[3] = {sqrt(1.0 - s_below * s_below), -s_below, 0};
    // Element 8 is the z component of the z axis, whose sign alone tells which path was taken.
    EXPECT_EQ(-1.0, Build(func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22, x, keep)[8]);
    EXPECT_EQ(1.0, Build(func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22, x, drop)[8]);
}

TEST_F(FramesFromAxesTest, NaNDirectionSpreadsWithoutWarning) {
    const double x[3] = {NAN, 0, 0};
    const double y[3] = {0, 1, 0};
    std::vector<double> T = Build(func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22, x, y);
    EXPECT_TRUE(isnan(T[0]));
    // NaN does not compare equal to zero, so a NaN length is no zero divisor; the NaN travels into
    // the matrix and the call still succeeds.
    EXPECT_FALSE(Logged("DivideByZero"));
}

// Only the status is checked, since there is no output array to read the matrix from.
TEST_F(FramesFromAxesTest, NullOutputIsAllowed) {
    Arr a = Arr::vec({1, 0, 0}), b = Arr::vec({0, 1, 0});
    EXPECT_EQ(0, Call([&] {
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel(), a.get(), b.get(), nullptr);
    }));
}

}  // namespace
}  // namespace funcs_test
