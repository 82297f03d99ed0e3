/* The grouping of the sums the model states for its statements, checked
 * bit for bit on inputs where another grouping rounds differently: terms of
 * half an ulp of 1 (2^-53) vanish when added to 1 one at a time and count
 * when added to each other first. */
#include <gtest/gtest.h>

#include "joint_forces_fixture.h"

namespace {

using joint_forces_test::prepare_inputs;
using joint_forces_test::run_both;
using zolmar5_test::Zolmar5Model;

class StatementForms : public ::testing::Test {
protected:
    void SetUp() override {
        prepare_inputs(model);
        /* Mixed magnitudes in the operands of the statements below. */
        const double scale[] = {1.0e4, 3.0e-4, 7.0, 1.1e-2, 2.3e3, 0.9};
        int k = 0;
        for (int v : {13794, 26821, 35431, 33428, 26312, 3284, 36553, 26279, 26238, 26241, 12165, 28532, 26940,
                      10153, 17230, 25930, 26687, 26712}) {
            for (int c = 0; c < 3; ++c) model.at(v + c) *= scale[(k++) % 6];
        }
        model.at(33482) *= 1.0e5;
        model.at(33502) *= 1.0e-5;
        ASSERT_EQ(run_both(model), 0);
    }
    double z(int i) { return model.at(i); }
    /* M[r,c] of the matrix at m, from 1. */
    double M(int m, int r, int c) { return model.at(m + 3 * (r - 1) + (c - 1)); }
    Zolmar5Model model{3};
};

/* King pin: the point offset c and the rod end on the upright frame T2
 * from joint 1, (T2[2,i] c2 + T2[3,i] c3) + (r_i + T2[1,i] c1); the same
 * grouping for the velocity; the output frame's rate
 * (P[i,3] w3 + w0_i) + (P[i,1] w1 + P[i,2] w2); the joint forces' sum
 * (TL[i,2] g2 + TL[i,3] g3) + (TL[i,1] g1 - fL_i). */
constexpr double kHalfUlp = 1.1102230246251565e-16; /* 2^-53 */

TEST_F(StatementForms, KingPinStatementsGroupTheirSumsAsTheModelStates) {
    const int T2 = 27232, P = 8154, TL = 27244;
    for (int i = 0; i < 3; ++i) {
        const double row = i == 0 ? 0.0 : 1.0; /* T2 rows 0, 1, 1 */
        joint_forces_test::set_vector(model, T2 + 3 * i, row, row, row);
        joint_forces_test::set_vector(model, P + 3 * i, 1.0, 0.0, 1.0);
        joint_forces_test::set_vector(model, TL + 3 * i, 1.0, 1.0, 1.0);
        joint_forces_test::set_vector(model, 26444 + 3 * i, i == 0, i == 1, i == 2);
    }
    joint_forces_test::set_vector(model, 13794, 5.0, kHalfUlp, kHalfUlp);
    joint_forces_test::set_vector(model, 26821, 1.0, 1.0, 1.0);
    joint_forces_test::set_vector(model, 26312, kHalfUlp, 0.0, kHalfUlp);
    joint_forces_test::set_vector(model, 3284, 1.0, 1.0, 1.0);
    joint_forces_test::set_vector(model, 26824, 1.0, kHalfUlp, kHalfUlp);
    joint_forces_test::set_vector(model, 26279, 0.0, 0.0, 0.0);
    ASSERT_EQ(run_both(model), 0);
    EXPECT_EQ(z(26736), 1.0 + 2 * kHalfUlp);
    EXPECT_EQ(z(26754), 1.0); /* (h + 1) + (h + 0): each half ulp vanishes */
    EXPECT_EQ(z(26869), 1.0 + 2 * kHalfUlp);
    const int v[3] = {33428, 33482, 33502};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(z(26736 + i - 1), (M(T2, 2, i) * z(13795) + M(T2, 3, i) * z(13796)) +
                                        (z(26821 + i - 1) + M(T2, 1, i) * z(13794)));
        EXPECT_EQ(z(32524 + i - 1), (M(T2, 2, i) * z(35432) + M(T2, 3, i) * z(35433)) +
                                        (z(v[i - 1]) + M(T2, 1, i) * z(35431)));
        EXPECT_EQ(z(26754 + i - 1), (M(P, i, 3) * z(26314) + z(3284 + i - 1)) +
                                        (M(P, i, 1) * z(26312) + M(P, i, 2) * z(26313)));
        EXPECT_EQ(z(26869 + i - 1), (M(TL, i, 2) * z(36554) + M(TL, i, 3) * z(36555)) +
                                        (M(TL, i, 1) * z(36553) - z(26279 + i - 1)));
    }
    /* sin_phi with the first rod-direction component reduced. */
    const double e1 = z(26687) + (-0.016600000000000004 * z(26687)) * 0.016600000000000004;
    EXPECT_EQ(z(26730), (z(15775) * e1 + z(15776) * z(26688)) + z(15777) * z(26689));
}

/* Lower arm: the rod bodies' force and moment sums carried back,
 * ((-T[i,1]) g1 - g2 T[i,2]) - g3 T[i,3], through their world-resolved
 * intermediates (T[1,j] x1 + T[2,j] x2) + T[3,j] x3. */
TEST_F(StatementForms, LowerArmCarriesItsSumsBackThroughTheWorldFrame) {
    const int T = 27244;
    for (int sum : {0, 3}) {
        for (int j = 1; j <= 3; ++j) {
            EXPECT_EQ(z(36230 + sum + j - 1), (M(T, 1, j) * z(26238 + sum) + M(T, 2, j) * z(26239 + sum)) +
                                                  M(T, 3, j) * z(26240 + sum));
        }
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(z(26297 + sum + i - 1), ((-M(T, i, 1)) * z(36230 + sum) - z(36231 + sum) * M(T, i, 2)) -
                                                  z(36232 + sum) * M(T, i, 3));
        }
    }
}

/* Rear stabilizer head: ((a3 Tb[3,i]) + (Tb[2,i] a2)) + (pB_i + (a1 Tb[1,i])). */
TEST_F(StatementForms, RearStabilizerFrameNGroupsAsTheModelStates) {
    const int Tb = 28475;
    for (int i = 0; i < 3; ++i) {
        const double row = i == 0 ? 0.0 : 1.0;
        joint_forces_test::set_vector(model, Tb + 3 * i, row, row, row);
    }
    joint_forces_test::set_vector(model, 12165, 3.0, kHalfUlp, kHalfUlp);
    joint_forces_test::set_vector(model, 28532, 1.0, 1.0, 1.0);
    ASSERT_EQ(run_both(model), 0);
    EXPECT_EQ(z(28472), 1.0 + 2 * kHalfUlp);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(z(28472 + i - 1), ((z(12167) * M(Tb, 3, i)) + (M(Tb, 2, i) * z(12166))) +
                                        (z(28532 + i - 1) + (z(12165) * M(Tb, 1, i))));
    }
}

/* Right upright frame b from frame c by the fixed offset (0, 0.07, 0.15):
 * 0.15 U[3,i] + (c_i + 0.07 U[2,i]), the grouping of the initialization's
 * equation for the same frame (the joint-force equations leave it open). */
TEST_F(StatementForms, RightUprightFrameBAddsTheOffsetsSecondTermToFrameCFirst) {
    const int U = 28424, c = 28421, b = 27625;
    joint_forces_test::set_matrix(model, U, joint_forces_test::rotation(0.7, -0.4, 0.9));
    joint_forces_test::set_vector(model, c, 20.3, -0.71, 0.27);
    ASSERT_EQ(run_both(model), 0);
    bool differs = false;
    for (int i = 1; i <= 3; ++i) {
        const double u2 = M(U, 2, i), u3 = M(U, 3, i);
        const double written = 0.15000000000000002 * u3 + (z(c + i - 1) + 0.06999999999999995 * u2);
        differs = differs ||
                  written != (u3 * 0.15000000000000002 + u2 * 0.06999999999999995) + z(c + i - 1);
        EXPECT_EQ(z(b + i - 1), written) << "component " << i;
    }
    EXPECT_TRUE(differs) << "the groupings agree here";
}

/* Front stabilizer drop link: half the rod vector from its direction terms,
 * ((s + L) q) / 2.0, q = (q3, -q2, q1). */
TEST_F(StatementForms, FrontDropLinkHalfRodIsFormedFromItsDirectionTerms) {
    const double L = z(10153) + z(17230);
    EXPECT_EQ(z(25933), (L * z(25932)) / 2.0);
    EXPECT_EQ(z(25934), (L * (-z(25931))) / 2.0);
    EXPECT_EQ(z(25935), (L * z(25930)) / 2.0);
}

/* Steer link: cos_phi = (n3 - a q) 0.00868435029233621 + a L0 (q 0.026 + n2)
 * with q = a n3 - 0.026 n2, a = 0.333 on the left, -0.333 on the right. */
TEST_F(StatementForms, SteerLinkCosineIsFormedAsTheModelWritesIt) {
    struct Side {
        int n, cos;
        double a, a_length;
    };
    for (const Side& s : {Side{26940, 26983, 0.333, 0.11122648643645992},
                          Side{28132, 28175, -0.333, -0.11122648643645992}}) {
        const double q = s.a * z(s.n + 2) - 0.026 * z(s.n + 1);
        EXPECT_EQ(z(s.cos), (z(s.n + 2) - s.a * q) * 0.00868435029233621 + s.a_length * (q * 0.026 + z(s.n + 1)));
    }
}

}  // namespace
