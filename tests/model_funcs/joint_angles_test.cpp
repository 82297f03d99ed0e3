/* Angle difference across an intermediate shaft and the relative angle
 * across one joint. */
#include "funcs_test_support.h"

namespace funcs_test {
namespace {

// Phi12 keeps the shaft directions along x and the inner reference along y, so a case varies just
// the joint kind, the outer reference and s.
class JointAnglesTest : public FuncsTest {
protected:
    // The start value 99 lies outside any angle expected here, so a call that leaves it unassigned
    // shows up. ref_o must hold three values, because this Arr constructor doesn't resize the data
    // to the shape.
    double Phi12(const char* kind, std::vector<double> ref_o, double s) {
        Arr n_r = Arr::vec({1, 0, 0}), n_o = Arr::vec({1, 0, 0}), ref_r = Arr::vec({0, 1, 0});
        Arr refo({3}, ref_o);
        double phi_12 = 99;
        EXPECT_EQ(0, Call([&] {
            phi_12 = func_Quorvel_Mechanics_Rotational3D_Internal_getPhi12_exp82(qel(), kind, 0.0, n_r.get(), n_o.get(),
                                                                                 ref_r.get(), refo.get(), s);
        }));
        return phi_12;
    }
};

// The kind must match exactly: a capital letter or a trailing blank already gives 0. For the
// perpendicular reference z the sign of s makes no difference.
TEST_F(JointAnglesTest, OnlyUniversalJointHasAnAngle) {
    EXPECT_EQ(0.0, Phi12("convel", {0, 0, 1}, 1));
    EXPECT_EQ(0.0, Phi12("Universal", {0, 0, 1}, 1));
    EXPECT_EQ(0.0, Phi12("universal ", {0, 0, 1}, 1));
    EXPECT_EQ(-M_PI / 2, Phi12("universal", {0, 0, 1}, 1));
    EXPECT_EQ(-M_PI / 2, Phi12("universal", {0, 0, 1}, -1));
}

// 1.0000000000000002 is the next double above 1, the size of overshoot rounding can cause.
// Unclamped, an arc sine or arc cosine of it would be NaN.
TEST_F(JointAnglesTest, ScalarProductBeyondOneIsClampedSilently) {
    EXPECT_EQ(M_PI / 2, Phi12("universal", {0, 0, -1.0000000000000002}, 1));
    EXPECT_EQ(M_PI / 2, Phi12("universal", {0, 0, -2}, 1));
    EXPECT_EQ(0, Count("RangeError"));
}

TEST_F(JointAnglesTest, AngleDifferenceOfTwistedReference) {
    /* All shafts along x; the second reference turned by 0.3 about x. */
    const double th = 0.3;
    Arr x = Arr::vec({1, 0, 0}), ref_1 = Arr::vec({0, 1, 0}), ref_2 = Arr::vec({0, cos(th), sin(th)});
    Arr q_1({3}), q_2({3});
    double phi_diff = 99;
    ASSERT_EQ(0, Call([&] {
        func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_def81(qel(), x.get(), x.get(), x.get(), ref_1.get(),
                                                                      ref_2.get(), 1, 1, &phi_diff, q_1.get(), q_2.get());
    }));
    EXPECT_NEAR(th, phi_diff, 1e-15);
    EXPECT_EQ((std::vector<double>{0, 1, 0}), q_1.values());
    EXPECT_NEAR(cos(th), q_2[1], 1e-15);
    EXPECT_NEAR(sin(th), q_2[2], 1e-15);

    // The exp form returns the angle alone, without q_1 and q_2, and must agree with the def form
    // to the last bit.
    double phi_exp = 99;
    ASSERT_EQ(0, Call([&] {
        phi_exp = func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_exp81(qel(), x.get(), x.get(), x.get(),
                                                                                ref_1.get(), ref_2.get(), 1, 1);
    }));
    EXPECT_EQ(phi_diff, phi_exp);
}

// Division by a zero length warns but doesn't throw, so Call still returns 0. Null is accepted for
// the two vector outputs.
TEST_F(JointAnglesTest, ZeroDirectionsGiveNaNAfterDivisionWarnings) {
    Arr z = Arr::vec({0, 0, 0});
    double phi_diff = 0;
    ASSERT_EQ(0, Call([&] {
        func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_def81(qel(), z.get(), z.get(), z.get(), z.get(), z.get(),
                                                                      1, 1, &phi_diff, nullptr, nullptr);
    }));
    EXPECT_TRUE(isnan(phi_diff));
    EXPECT_LT(0, Count("DivideByZeroInFunc"));
    EXPECT_TRUE(Logged("Quorvel.Mechanics.MultiBody.Frames.normalize2"));
}

}  // namespace
}  // namespace funcs_test
