/* Planar rotations, rotation angles and axis-sequence angles of both
 * families (bare matrices and orientation records). */
#include "funcs_test_support.h"

namespace funcs_test {
namespace {

// Planar and Mul build reference matrices for the angle tests. All matrices are nine values in
// row-major order.
class RotationsTest : public FuncsTest {
protected:
    /* planarRotation(axis, angle) through the matrix family, row-major. */
    std::vector<double> Planar(const std::vector<double>& axis, double angle) {
        Arr e({3}, axis), T({3, 3});
        EXPECT_EQ(0, Call([&] {
            func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotation_def38(qel(), e.get(), angle, T.get());
        }));
        return T.values();
    }
    // Returns A * B, so when the product is applied to a vector, B acts first.
    static std::vector<double> Mul(const std::vector<double>& A, const std::vector<double>& B) {
        std::vector<double> C(9, 0.0);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) C[i * 3 + j] += A[i * 3 + k] * B[k * 3 + j];
        return C;
    }
    // Axis numbers are 1 to 3 as in a sequence argument; anything but 1 or 2 gives z.
    static std::vector<double> Axis(int k) {
        return k == 1 ? std::vector<double>{1, 0, 0} : k == 2 ? std::vector<double>{0, 1, 0} : std::vector<double>{0, 0, 1};
    }
};

TEST_F(RotationsTest, PlanarRotationAboutZByQuarterTurn) {
    // cos(M_PI / 2) is about 6e-17 in doubles, not 0. The comparisons are exact, so the expected
    // matrix must carry the same tiny value.
    const double c = cos(M_PI / 2);
    const std::vector<double> expected = {c, 1, 0, -1, c, 0, 0, 0, 1};
    EXPECT_EQ(expected, Planar({0, 0, 1}, M_PI / 2));

    Arr e = Arr::vec({0, 0, 1});
    // Starting from zeros instead of the default identity makes sure that the ones are really
    // written. The angular velocity is the axis times the rate 2.
    Orientation R({0, 0, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_EQ(0, Call([&] { func_Modelica_Mechanics_MultiBody_Frames_planarRotation_def71(qel(), e.get(), M_PI / 2, 2.0, &R.rec); }));
    EXPECT_EQ(expected, R.T.values());
    EXPECT_EQ((std::vector<double>{0, 0, 2}), R.w.values());
}

// Both families have the same signature for this function, so one loop can hold them to the same
// results.
typedef double (*angle_exp_fn)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
const angle_exp_fn kAngleFamilies[] = {
    func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_planarRotationAngle_exp39,
    func_Modelica_Mechanics_MultiBody_Frames_planarRotationAngle_exp70,
};

// For a half turn atan2 returns pi or -pi depending on the sign of a zero argument. The exact
// comparison pins that sign.
TEST_F(RotationsTest, HalfTurnAngleIsPlusPi) {
    for (angle_exp_fn angle_of : kAngleFamilies) {
        Arr e = Arr::vec({0, 0, 1}), v1 = Arr::vec({1, 0, 0}), v2 = Arr::vec({-1, 0, 0});
        double angle = 0;
        ASSERT_EQ(0, Call([&] { angle = angle_of(qel(), e.get(), v1.get(), v2.get()); }));
        EXPECT_EQ(M_PI, angle);
    }
}

TEST_F(RotationsTest, AngleRecoversTheRotation) {
    const double angles[] = {0.3, -2.5, 3.0, -0.0};
    for (angle_exp_fn angle_of : kAngleFamilies) {
        for (double phi : angles) {
            SCOPED_TRACE(phi);
            // 0.48, 0.6 and 0.64 have squares that add up to 1. v1 is not perpendicular to this
            // axis, so the function must ignore the part of v1 along it.
            const std::vector<double> axis = {0.48, 0.6, 0.64};  /* unit length */
            std::vector<double> T = Planar(axis, phi);
            Arr e({3}, axis), v1 = Arr::vec({1, -2, 0.5}), v2({3});
            // v2 is T * v1, the same vector seen from the rotated frame. Angles in such a test
            // must stay between -pi and pi, the range of atan2, or they can't be recovered.
            for (int i = 0; i < 3; ++i) v2[i] = T[i * 3] * v1[0] + T[i * 3 + 1] * v1[1] + T[i * 3 + 2] * v1[2];
            double angle = 99;
            ASSERT_EQ(0, Call([&] { angle = angle_of(qel(), e.get(), v1.get(), v2.get()); }));
            EXPECT_NEAR(phi, angle, 1e-14);
        }
    }
}

// v1 has no part in the plane of rotation, so both atan2 arguments are zero. That logs a warning
// and gives 0; it isn't an error.
TEST_F(RotationsTest, AngleOfVectorAlongAxisWarnsAndIsZero) {
    Arr e = Arr::vec({0, 0, 1}), v1 = Arr::vec({0, 0, 1}), v2 = Arr::vec({1, 0, 0});
    double angle = 99;
    ASSERT_EQ(0, Call([&] {
        angle = func_Modelica_Mechanics_MultiBody_Frames_planarRotationAngle_exp70(qel(), e.get(), v1.get(), v2.get());
    }));
    EXPECT_EQ(0.0, angle);
    EXPECT_EQ(1, Count("IllegalAtan2InputInFunc"));
    EXPECT_TRUE(Logged("Modelica.Mechanics.MultiBody.Frames.planarRotationAngle"));
}

struct AxesFamily {
    const char* label;
    bool record;
};

class AxesRotationsAnglesTest : public RotationsTest, public ::testing::WithParamInterface<AxesFamily> {
protected:
    // Fills both the matrix and the record from T9 and passes on the one the test parameter asks
    // for. The elements are set in place, so the pointers inside R.rec stay valid. The result is
    // the status of Call, for the caller to check.
    int Angles(const std::vector<double>& T9, const std::vector<double>& seq, double guess, Arr* angles) {
        Arr T({3, 3}, T9), sequence({3}, seq);
        Orientation R;
        for (int i = 0; i < 9; ++i) R.T[i] = T9[i];
        return Call([&] {
            if (GetParam().record) {
                func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(qel(), &R.rec, sequence.get(), guess, angles->get());
            } else {
                func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_axesRotationsAngles_def37(
                    qel(), T.get(), sequence.get(), guess, angles->get());
            }
        });
    }
};

const std::vector<double> kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// Both (0, 0, 0) and (pi, pi, pi) describe the identity, and the guess for the first angle
// decides. 3.0 is nearer to pi. pi / 2 is equally far from both, and the tie goes to pi.
TEST_P(AxesRotationsAnglesTest, IdentityPicksCandidateNearestGuess) {
    Arr angles({3});
    ASSERT_EQ(0, Angles(kIdentity, {1, 2, 3}, 0.0, &angles));
    // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign of the zero needs its own check.
    EXPECT_TRUE(IsNegZero(angles[0]));
    EXPECT_EQ(0.0, angles[1]);
    EXPECT_EQ(0.0, angles[2]);

    for (double guess : {3.0, M_PI / 2}) {
        SCOPED_TRACE(guess);
        ASSERT_EQ(0, Angles(kIdentity, {1, 2, 3}, guess, &angles));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(M_PI, angles[i]) << i;
    }
}

// With no rotation about x, both outer rotations turn about z and just their sum is fixed. The
// first angle is then free and takes the guess.
TEST_P(AxesRotationsAnglesTest, UndeterminedFirstAngleTakesGuess) {
    Arr angles({3});
    ASSERT_EQ(0, Angles(kIdentity, {3, 1, 3}, 0.25, &angles));
    EXPECT_EQ(0.25, angles[0]);
}

TEST_P(AxesRotationsAnglesTest, RecoversAnglesOfComposedRotation) {
    const std::vector<std::vector<double>> sequences = {{1, 2, 3}, {3, 1, 3}, {2, 3, 1}, {1, 2, 1}};
    const double a = 0.1, b = 0.2, c = 0.3;
    for (const auto& seq : sequences) {
        SCOPED_TRACE(testing::PrintToString(seq));
        // The first rotation of the sequence stands rightmost, because it is applied first. The
        // other solution has a first angle half a turn away, so guess 0 selects the one that
        // starts with 0.1.
        std::vector<double> T = Mul(Planar(Axis((int)seq[2]), c), Mul(Planar(Axis((int)seq[1]), b), Planar(Axis((int)seq[0]), a)));
        Arr angles({3});
        ASSERT_EQ(0, Angles(T, seq, 0.0, &angles));
        EXPECT_NEAR(a, angles[0], 1e-14);
        EXPECT_NEAR(b, angles[1], 1e-14);
        EXPECT_NEAR(c, angles[2], 1e-14);
    }
}

TEST_P(AxesRotationsAnglesTest, InvalidSequenceFailsBeforeWriting) {
    // Equal neighbouring axes are rejected, at the start or at the end. Equal outer axes, as in
    // {1, 2, 1} above, are allowed. The 7s must survive, so the check comes before any output.
    for (const std::vector<double>& seq : {std::vector<double>{1, 1, 2}, std::vector<double>{1, 2, 2}}) {
        SCOPED_TRACE(testing::PrintToString(seq));
        Arr angles({3}, {7, 7, 7});
        EXPECT_EQ(-1, Angles(kIdentity, seq, 0.0, &angles));
        EXPECT_EQ((std::vector<double>{7, 7, 7}), angles.values());
    }
    EXPECT_EQ(2, Count("input argument 'sequence[1:3]' is not valid"));
}

// The label becomes part of the test name, so it must be unique and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Families, AxesRotationsAnglesTest,
                         ::testing::Values(AxesFamily{"matrix", false}, AxesFamily{"record", true}),
                         [](const ::testing::TestParamInfo<AxesFamily>& info) { return std::string(info.param.label); });

TEST_F(RotationsTest, ResolveOfMatrixFamily) {
    // T is an exact quarter turn about z, so all results are whole numbers and can be compared
    // exactly. resolve2 gives T * v = (2, -1, 3), and resolve1 applies the transpose, which leads
    // back to (1, 2, 3).
    Arr T({3, 3}, {0, 1, 0, -1, 0, 0, 0, 0, 1}), v = Arr::vec({1, 2, 3}), v2({3}), v1({3});
    ASSERT_EQ(0, Call([&] {
        func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_resolve2_def40(qel(), T.get(), v.get(), v2.get());
        func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_resolve1_def36(qel(), T.get(), v2.get(), v1.get());
    }));
    EXPECT_EQ((std::vector<double>{2, -1, 3}), v2.values());
    EXPECT_EQ(v.values(), v1.values());
}

}  // namespace
}  // namespace funcs_test
