/* Vector and frame mathematics: lengths, normalisations, resolution between
 * frames, projections, perpendicular vectors, force pairs and torque
 * transfer, against closed-form values. */
#include "funcs_test_support.h"

namespace funcs_test {
namespace {

// Passes small hand-worked vectors to the vector and frame functions and compares the results,
// mostly exactly, since the inputs are chosen to give clean doubles. Inputs and outputs are Arr
// buffers built before Call and read after it; Call yields 0 on success and -1 when an assertion
// stops the function. Divisions by zero do not stop a function, so they are observed through the
// log and the NaN results. The fixture adds nothing to FuncsTest.
class VectorsTest : public FuncsTest {};

TEST_F(VectorsTest, LengthOfVectorAndOfEmptyVector) {
    Arr v = Arr::vec({3, 4, 0});
    Arr empty({0});
    double len = -1, len_empty = -1;
    ASSERT_EQ(0, Call([&] {
        len = func_Modelica_Math_Vectors_length_exp12(qel(), v.get());
        len_empty = func_Modelica_Math_Vectors_length_exp12(qel(), empty.get());
    }));
    EXPECT_EQ(5.0, len);
    // EXPECT_EQ(0.0, ...) would accept -0.0 as well, so the sign of the empty sum is checked
    // explicitly.
    EXPECT_TRUE(IsPosZero(len_empty));
}

struct NormalizeCase {
    const char* label;
    double v[3];
    double expected[3];
};

TEST_F(VectorsTest, NormalizeDividesByLengthOrByEps) {
    // The divisor is the larger of length and eps, here 1e-13. For (3, 4, 0) it is 5, giving 0.6
    // and 0.8; for a length of 1e-14 it is eps, and the quotient rounds to the double just below
    // 0.1, hence the long literal.
    const NormalizeCase cases[] = {
        {"regular", {3, 4, 0}, {0.6, 0.8, 0}},
        {"zero vector takes eps and stays zero", {0, 0, 0}, {0, 0, 0}},
        {"below eps divides by eps", {1e-14, 0, 0}, {0.09999999999999999, 0, 0}},
    };
    for (const NormalizeCase& c : cases) {
        SCOPED_TRACE(c.label);
        Arr v = Arr::vec({c.v[0], c.v[1], c.v[2]});
        Arr out({3});
        ASSERT_EQ(0, Call([&] { func_Modelica_Math_Vectors_normalize_def14(qel(), v.get(), 1e-13, out.get()); }));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.expected[i], out[i]) << i;
    }
    // With eps as the lower bound the divisor is never zero in these cases, not even for the zero
    // vector.
    EXPECT_FALSE(Logged("DivideByZero"));
}

/* Written over its own input, each element divides by the length of the
 * vector as it stands then, as the element-wise form does: (3, 4, 0) gives
 * 3/5 first, then 4 / |(0.6, 4, 0)|. */
TEST_F(VectorsTest, NormalizationsOverTheirInputTakeTheLengthAgainPerElement) {
    // About 0.989; a length taken once before the loop would give 4 / 5 = 0.8 instead.
    const double second = 4.0 / sqrt(0.6 * 0.6 + 4.0 * 4.0);
    Arr v = Arr::vec({3, 4, 0});
    ASSERT_EQ(0, Call([&] { func_Modelica_Math_Vectors_normalize_def14(qel(), v.get(), 1e-13, v.get()); }));
    EXPECT_EQ(0.6, v[0]);
    EXPECT_EQ(second, v[1]);
    Arr r = Arr::vec({3, 4, 0});
    // normalize2 has no eps argument but shows the same element-by-element behaviour when input
    // and output are one array.
    ASSERT_EQ(0, Call([&] { func_Quorvel_Mechanics_MultiBody_Frames_normalize2_def80(qel(), r.get(), r.get()); }));
    EXPECT_EQ(0.6, r[0]);
    EXPECT_EQ(second, r[1]);
}

TEST_F(VectorsTest, Normalize2OfZeroVectorWarnsPerElementAndYieldsNaN) {
    Arr zero = Arr::vec({0, 0, 0});
    Arr out({3});
    ASSERT_EQ(0, Call([&] { func_Quorvel_Mechanics_MultiBody_Frames_normalize2_def80(qel(), zero.get(), out.get()); }));
    // Each element is 0 / 0. NaN is unequal even to itself, so isnan is needed here.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(isnan(out[i]));
    // One division per element, so three warnings, each naming the function, while the call still
    // returns 0.
    EXPECT_EQ(3, Count("DivideByZeroInFunc"));
    EXPECT_EQ(3, Count("Quorvel.Mechanics.MultiBody.Frames.normalize2"));
    EXPECT_TRUE(Logged("r[i1] / Modelica.Math.Vectors.length(r)"));
}

TEST_F(VectorsTest, NullOutputStillEvaluatesAndWarns) {
    Arr zero = Arr::vec({0, 0, 0});
    ASSERT_EQ(0, Call([&] { func_Quorvel_Mechanics_MultiBody_Frames_normalize2_def80(qel(), zero.get(), nullptr); }));
    // Without an output array the warnings are the evidence that the elements were still computed.
    EXPECT_EQ(3, Count("DivideByZeroInFunc"));
}

struct OrthogonalCase {
    double v[3];
    double n[3];
    // Needed because 0.0 == -0.0: the value comparison alone cannot tell which zero was produced
    // by negation.
    int neg_zero_at; /* element expected to be -0.0, or -1 */
};

TEST_F(VectorsTest, OrthogonalVectorZeroesSmallestAndSwapsTheOthers) {
    // The element of smallest magnitude becomes 0; the other two swap places, and the slot of the
    // largest gets the negated value. For (3, -1, 2) that gives (-2, 0, 3), whose product with the
    // input is -6 + 6 = 0. In the unit-vector cases the negated value is 0, which leaves a -0.0 in
    // the slot of the 1.
    const OrthogonalCase cases[] = {
        {{3, -1, 2}, {-2, 0, 3}, -1},
        {{0, 0, 1}, {1, 0, 0}, 2},
        {{1, 0, 0}, {0, 1, 0}, 0},
        {{0, 1, 0}, {1, 0, 0}, 1},
    };
    for (const OrthogonalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.v[0] << "," << c.v[1] << "," << c.v[2]);
        Arr v = Arr::vec({c.v[0], c.v[1], c.v[2]});
        // The 9s show that all three elements are written, the zeroed one included.
        Arr n({3}, {9, 9, 9});
        ASSERT_EQ(0, Call([&] { func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7(qel(), v.get(), n.get()); }));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.n[i], n[i]) << i;
            EXPECT_EQ(i == c.neg_zero_at, IsNegZero(n[i])) << i;
        }
    }
}

TEST_F(VectorsTest, SolveZeqXcrossY) {
    Arr x = Arr::vec({1, 0, 0}), z = Arr::vec({0, 0, 1}), y({3});
    // The answer can be checked by hand: (1, 0, 0) x (0, 1, 0) = (0, 0, 1), which is z.
    ASSERT_EQ(0, Call([&] { func_Quorvel_Mechanics_MultiBody_Frames_solveZeqXcrossYwrtY_def16(qel(), x.get(), z.get(), y.get()); }));
    EXPECT_EQ(0.0, y[0]);
    EXPECT_EQ(1.0, y[1]);
    EXPECT_EQ(0.0, y[2]);
    EXPECT_FALSE(Logged("DivideByZero"));

    Arr x0 = Arr::vec({0, 0, 0});
    // A zero x leaves y undetermined: each element divides by zero, with one warning apiece. The
    // count of 3 relies on the first call having logged none.
    ASSERT_EQ(0, Call([&] { func_Quorvel_Mechanics_MultiBody_Frames_solveZeqXcrossYwrtY_def16(qel(), x0.get(), z.get(), y.get()); }));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(isnan(y[i]));
    EXPECT_EQ(3, Count("Quorvel.Mechanics.MultiBody.Frames.solveZeqXcrossYwrtY"));
}

struct ForcePairCase {
    const char* name;
    double expected[3];
};

TEST_F(VectorsTest, ForcePairSelectsF1OnlyForExactName) {
    Arr f = Arr::vec({0, 1, 0}), t = Arr::vec({0, 0, 0});
    Arr r1 = Arr::vec({0, 0, 0}), r2 = Arr::vec({1, 0, 0});
    // With no torque the whole force belongs to f1, and f2 is zero. A trailing blank or a capital
    // letter is enough to select f2, and no error is raised for an unknown name.
    const ForcePairCase cases[] = {
        {"f1", {0, 1, 0}}, {"f2", {0, 0, 0}}, {"f1 ", {0, 0, 0}}, {"F1", {0, 0, 0}},
    };
    for (const ForcePairCase& c : cases) {
        SCOPED_TRACE(c.name);
        Arr out({3}, {9, 9, 9});
        ASSERT_EQ(0, Call([&] {
            func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15(qel(), f.get(), t.get(), r1.get(), r2.get(), c.name, out.get());
        }));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(c.expected[i], out[i]) << i;
    }
}

TEST_F(VectorsTest, ForcePairTorqueIsSplitIntoOpposedForces) {
    /* A torque about z between points one metre apart on x: f1 and f2 are
     * equal and opposite along y, and r_2 x f2 gives the torque back. */
    Arr f = Arr::vec({0, 0, 0}), t = Arr::vec({0, 0, 2});
    Arr r1 = Arr::vec({0, 0, 0}), r2 = Arr::vec({1, 0, 0});
    Arr f1({3}), f2({3});
    ASSERT_EQ(0, Call([&] {
        // The points are 1 apart, so a torque of 2 needs forces of 2 / 1 = 2; with f zero the two
        // must cancel.
        func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15(qel(), f.get(), t.get(), r1.get(), r2.get(), "f1", f1.get());
        func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15(qel(), f.get(), t.get(), r1.get(), r2.get(), "f2", f2.get());
    }));
    EXPECT_EQ((std::vector<double>{0, -2, 0}), f1.values());
    EXPECT_EQ((std::vector<double>{0, 2, 0}), f2.values());
}

TEST_F(VectorsTest, ForcePairAtOnePointFailsBeforeWritingOutput) {
    Arr f = Arr::vec({0, 1, 0}), t = Arr::vec({0, 0, 0});
    // One array serves as both points, which makes their distance exactly zero.
    Arr r = Arr::vec({1, 2, 3});
    Arr out({3}, {9, 9, 9});
    EXPECT_EQ(-1, Call([&] {
        func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15(qel(), f.get(), t.get(), r.get(), r.get(), "f1", out.get());
    }));
    EXPECT_TRUE(Logged("AssertionError"));
    EXPECT_TRUE(Logged("Points in a force pair calculation cannot be at the same location"));
    // The untouched 9s prove that the assertion comes before any write to the output.
    EXPECT_EQ((std::vector<double>{9, 9, 9}), out.values());
}

TEST_F(VectorsTest, ProjectionsOntoVectorAndPlane) {
    // The length 5 of n must cancel out: (v . n) / (n . n) * n = 15 / 25 * (0, 0, 5) = (0, 0, 3).
    // The plane part is what remains, so the two results add up to v.
    Arr v = Arr::vec({1, 2, 3}), n = Arr::vec({0, 0, 5});
    Arr onto_vector({3}), onto_plane({3});
    ASSERT_EQ(0, Call([&] {
        func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19(qel(), v.get(), n.get(), onto_vector.get());
        func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21(qel(), v.get(), n.get(), onto_plane.get());
    }));
    EXPECT_EQ((std::vector<double>{0, 0, 3}), onto_vector.values());
    EXPECT_EQ((std::vector<double>{1, 2, 0}), onto_plane.values());
}

TEST_F(VectorsTest, ResolveBetweenFrames) {
    /* Frame 2 is frame 1 turned by 90 degrees about z. */
    Orientation R({0, 1, 0, -1, 0, 0, 0, 0, 1});
    Arr v1 = Arr::vec({1, 2, 3}), v2({3}), back({3});
    ASSERT_EQ(0, Call([&] {
        // resolve2 multiplies by the matrix rows: (0, 1, 0) . v1 = 2, (-1, 0, 0) . v1 = -1, and z
        // stays 3. resolve1 applies the transpose to that result, so it must run second and
        // returns v1.
        func_Modelica_Mechanics_MultiBody_Frames_resolve2_def18(qel(), &R.rec, v1.get(), v2.get());
        func_Modelica_Mechanics_MultiBody_Frames_resolve1_def13(qel(), &R.rec, v2.get(), back.get());
    }));
    EXPECT_EQ((std::vector<double>{2, -1, 3}), v2.values());
    EXPECT_EQ(v1.values(), back.values());
}

TEST_F(VectorsTest, ResolveMayWriteOverItsInput) {
    Orientation R({0, 1, 0, -1, 0, 0, 0, 0, 1});
    Arr v = Arr::vec({1, 2, 3});
    // Unlike the normalisations above, this must use the original input throughout: if the first
    // result 2 were read back for the second element, that would be -2 instead of -1.
    ASSERT_EQ(0, Call([&] { func_Modelica_Mechanics_MultiBody_Frames_resolve2_def18(qel(), &R.rec, v.get(), v.get()); }));
    EXPECT_EQ((std::vector<double>{2, -1, 3}), v.values());
}

TEST_F(VectorsTest, ResolveRelativeGoesThroughTheCommonFrame) {
    Orientation R1({0, 1, 0, -1, 0, 0, 0, 0, 1});  /* 90 degrees about z */
    Orientation R2({1, 0, 0, 0, 0, 1, 0, -1, 0});  /* 90 degrees about x */
    Arr v1 = Arr::vec({1, 0, 0}), v2({3});
    ASSERT_EQ(0, Call([&] {
        // The transpose of R1 takes v1 to the common frame, then R2 takes it to the second one;
        // exchanging the two orientations would give a different vector.
        func_Modelica_Mechanics_MultiBody_Frames_resolveRelative_def17(qel(), v1.get(), &R1.rec, &R2.rec, v2.get());
    }));
    /* v in the common frame is (0, 1, 0); in frame R2 it is (0, 0, -1). */
    EXPECT_EQ((std::vector<double>{0, 0, -1}), v2.values());
}

TEST_F(VectorsTest, TransformTorquesLocationAddsLeverArmMoment) {
    Orientation Ra;                                 /* identity */
    Orientation Rb({1, 0, 0, 0, 0, 1, 0, -1, 0});  /* 90 degrees about x */
    Arr r1 = Arr::vec({1, 0, 0}), r2 = Arr::vec({0, 0, 0});
    // The torque at the first point is zero, so the result is the lever-arm moment alone. Its sign
    // depends on the order of the points: with r1 and r2 exchanged it would be (0, -1, 0).
    Arr fa = Arr::vec({0, 1, 0}), ta = Arr::vec({0, 0, 0}), tb({3});
    ASSERT_EQ(0, Call([&] {
        func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20(qel(), &Ra.rec, &Rb.rec, r1.get(), r2.get(),
                                                                               fa.get(), ta.get(), tb.get());
    }));
    /* (r_1 - r_2) x f_a = (0, 0, 1), seen from frame b as (0, 1, 0). */
    EXPECT_EQ((std::vector<double>{0, 1, 0}), tb.values());
}

}  // namespace
}  // namespace funcs_test
