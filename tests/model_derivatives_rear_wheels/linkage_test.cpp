/* Velocity kinematics of the rear and left linkages: the loop
 * determinants' guard, the event-free floor of the revolute joints' root,
 * and their angle rates against the time derivative of their angle. */
#include <gtest/gtest.h>

#include <array>

#include "Zolmar5_equ/derivatives_rear_wheel_forms.h"
#include "support.h"

namespace zolmar5_test {
namespace {

using vec = std::array<double, 3>;

double dot3(const vec& a, const vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
vec cross3(const vec& a, const vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
vec at_time(const vec& p, const vec& v, double t) {
    return {p[0] + t * v[0], p[1] + t * v[1], p[2] + t * v[2]};
}
vec get3(Zolmar5Model& model, int i) { return {model.at(i), model.at(i + 1), model.at(i + 2)}; }

/* Position level of a revolute joint closed by a length constraint, as a
 * function of the variable vector p: the coefficients A, B, C of A cos +
 * B sin + C = 0 and the branch's ksin and kcos. */
struct Loop {
    vec n, r;   /* unit axis; the constraint point's fixed vector */
    double c0;  /* constant part of C */
    bool b_is_r_cross_n; /* B = 2 p . (r x n) (else 2 r . (n x p), the same) */
    double sigma;
    double A(const vec& p) const { return -2.0 * (dot3(r, p) - dot3(n, r) * dot3(n, p)); }
    double B(const vec& p) const { return 2.0 * dot3(p, cross3(r, n)); }
    double C(const vec& p) const { return dot3(p, p) - 2.0 * dot3(n, r) * dot3(n, p) + c0; }
    double K(const vec& p) const { return A(p) * A(p) + B(p) * B(p) - C(p) * C(p); }
    double ksin(const vec& p) const { return -B(p) * C(p) - sigma * A(p) * sqrt(K(p)); }
    double kcos(const vec& p) const { return -A(p) * C(p) + sigma * B(p) * sqrt(K(p)); }
    double angle(const vec& p) const { return atan2(ksin(p), kcos(p)); }
    double angle_rate(const vec& p, const vec& v) const {
        const double h = 1e-6;
        return (angle(at_time(p, v, h)) - angle(at_time(p, v, -h))) / (2.0 * h);
    }
};

/* Writes the loop's position level at p into the joint's entries. */
struct LoopEntries {
    int p, A, B, C, K, k1b, Q, Qp, kcos, ksin, flag, ea;
};

Loop loop_at(Zolmar5Model& model, int n, int r, const vec& p, double flag) {
    Loop loop;
    loop.n = get3(model, n);
    loop.r = get3(model, r);
    loop.sigma = flag == 1.0 ? 1.0 : -1.0;
    loop.c0 = 0.0;
    const double s = sqrt(loop.A(p) * loop.A(p) + loop.B(p) * loop.B(p));
    loop.c0 = 0.3 * s - loop.C(p); /* C at p = 0.3 sqrt(A^2 + B^2): the loop closes */
    return loop;
}

void write_loop(Zolmar5Model& model, const Loop& loop, const LoopEntries& e, const vec& p,
                double flag) {
    for (int k = 0; k < 3; ++k) model.at(e.p + k) = p[k];
    model.at(e.ea) = dot3(loop.n, loop.r);
    model.at(e.A) = loop.A(p);
    model.at(e.B) = loop.B(p);
    model.at(e.C) = loop.C(p);
    model.at(e.K) = loop.K(p);
    if (e.k1b >= 0) model.at(e.k1b) = loop.K(p);
    model.at(e.Q) = sqrt(loop.K(p));
    model.at(e.Qp) = sqrt(loop.K(p));
    model.at(e.ksin) = loop.ksin(p);
    model.at(e.kcos) = loop.kcos(p);
    model.at(e.flag) = flag;
}

class Linkages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        place_left_uprights(model);
        /* Everything at rest in world-aligned frames. */
        set_matrix_identity(model, 22238);
        set(model, 22743, {0, 0, 0});
        set_matrix_identity(model, 27244);
        set(model, 26193, {0, 0, 0});
        set_matrix_identity(model, 26444);
        set_matrix_identity(model, 26809);
        model.at(26706) = 1.0;
        for (int i : {33630, 33428, 33482, 33502, 33563, 33564}) model.at(i) = 0.0;
        for (int i = 35389; i <= 35391; ++i) model.at(i) = 0.0;
        for (int i = 35443; i <= 35451; ++i) model.at(i) = 0.0;
    }
    Zolmar5Model model{3};
};

TEST_F(Linkages, UpperInnerJointsAngleRateIsTheRateOfItsAngle) {
    /* The constraint point's rate comes from the lower-arm side's start
     * velocity (the chassis side at rest). */
    const vec p = {0.1, 0.25, -0.05}, v = {0.3, -0.2, 0.5};
    for (double flag : {1.0, 0.0}) {
        const Loop loop = loop_at(model, 15641, 15764, p, flag);
        write_loop(model, loop, {26462, 26481, 26482, 26483, 26486, 26487, 26485, 37717, 26488,
                                 26489, 21915, 17402},
                   p, flag);
        set(model, 33426, {v[0]});
        set(model, 33480, {v[1]});
        set(model, 33500, {v[2]});
        set(model, 33565, {0, 0, 0});
        ASSERT_EQ(model.run(piece3), 0);
        EXPECT_EQ(get3(model, 33548), v) << "the rate of r_b";
        const double expected = loop.angle_rate(p, v);
        EXPECT_NEAR(model.at(33551), expected, 1e-6 * fabs(expected)) << flag;
        EXPECT_EQ(model.at(32511), model.at(33551));
    }
}

TEST_F(Linkages, RearLeftKingPinRevoluteAngleRateIsTheRateOfItsAngle) {
    /* The steer link's inner end moves at the chassis start velocity; the
     * king pin's lower point and rod frame are at rest. */
    const vec p = {0.05, -0.3, 0.12}, v = {-0.4, 0.1, 0.2};
    for (double flag : {1.0, 0.0}) {
        const Loop loop = loop_at(model, 11659, 10105, p, flag);
        write_loop(model, loop, {26766, 26785, 26786, 26787, 26790, -1, 26789, 37721, 26792,
                                 26793, 21916, 13803},
                   p, flag);
        set(model, 33434, {v[0]});
        set(model, 33487, {v[1]});
        set(model, 33507, {v[2]});
        ASSERT_EQ(model.run(piece4), 0);
        EXPECT_EQ(get3(model, 33615), v) << "the rate of p in the rod frame";
        const double expected = loop.angle_rate(p, v);
        EXPECT_NEAR(model.at(33618), expected, 1e-6 * fabs(expected)) << flag;
        EXPECT_EQ(model.at(32527), model.at(33618));
    }
}

TEST_F(Linkages, FrontLeftKingPinRevoluteAngleRateIsTheRateOfItsAngle) {
    /* The steering rack at rest; the steer link's inner end moves at its
     * start velocity, the king pin's lower point and body at rest. */
    set(model, 22910, {0, 0, 0});
    set(model, 23304, {0, 0, 0});
    set(model, 32701, {0, 0, 0, 0, 0, 0});
    model.at(23424) = 1.0;
    set_matrix_identity(model, 23528);
    model.at(21931) = 0.0;
    const vec p = {0.08, 0.2, -0.1}, v = {0.25, 0.15, -0.3};
    for (double flag : {1.0, 0.0}) {
        const Loop loop = loop_at(model, 10645, 10096, p, flag);
        write_loop(model, loop, {23485, 23504, 23505, 23506, 23509, -1, 23508, 37679, 23511,
                                 23512, 21910, 12995},
                   p, flag);
        set(model, 33217, {v[0]});
        set(model, 33232, {v[1]});
        set(model, 33246, {v[2]});
        ASSERT_EQ(model.run(piece5), 0);
        EXPECT_EQ(get3(model, 32772), v) << "the rate of r_a in the king pin's frame";
        const double expected = loop.angle_rate(p, v);
        EXPECT_NEAR(model.at(32775), expected, 1e-6 * fabs(expected)) << flag;
        EXPECT_EQ(model.at(32425), model.at(32775));
    }
}

TEST_F(Linkages, RootRateIsZeroWhileTheLoopCannotClose) {
    /* K at the floor 1e-12 counts as not closing (strict comparison). */
    const vec v = {0.3, -0.2, 0.5};
    set(model, 33426, {v[0]});
    set(model, 33480, {v[1]});
    set(model, 33500, {v[2]});
    set(model, 33565, {0, 0, 0});
    set(model, 26462, {0.1, 0.25, -0.05});
    for (int i : {26481, 26482, 26483}) model.at(i) = 0.5;
    model.at(37717) = 1e-6;
    struct Case {
        double K;
        bool passes;
    };
    for (const Case& c : {Case{1e-12, false}, Case{2e-12, true}, Case{NAN, false}}) {
        model.at(26486) = c.K;
        ASSERT_EQ(model.run(piece3), 0);
        EXPECT_NE(model.at(33558), 0.0);
        EXPECT_EQ(model.at(33559), c.passes ? model.at(33558) : 0.0) << c.K;
        if (!c.passes) {
            EXPECT_EQ(model.at(33557), 0.0) << c.K;
        }
    }
}

TEST_F(Linkages, LoopDeterminantKeepsAwayFromZeroWithItsSign) {
    struct Case {
        double aux, aux2;
    };
    const Case cases[] = {{0.0, -1e-10}, {5e-11, 1e-10}, {-5e-11, -1e-10},
                          {0.3, 0.3},    {-0.3, -0.3},   {NAN, -1e-10}};
    for (const Case& c : cases) {
        EXPECT_EQ(zolmar5::d35::away_from_zero(c.aux, 1e-10), c.aux2) << c.aux;
    }
    /* In the piece: a joint axis along the lever makes the determinant 0. */
    set(model, 17329, {1, 0, 0});
    set(model, 17341, {1, 0, 0});
    ASSERT_EQ(model.run(piece3), 0);
    EXPECT_EQ(model.at(26685), 0.0);
    EXPECT_EQ(model.at(26686), -1e-10);
}

TEST_F(Linkages, DropLinkStoresTheSecondComponentOfItsUnitVectorNegated) {
    /* rRod_0 = (0.1, 0.2, 0.2) in the lower arm's frame (the identity),
     * rod length + s = 0.3. */
    set_matrix_identity(model, 28475);
    for (int i : {17746, 17772, 17790}) set(model, i, {0, 0, 0});
    set(model, 28529, {0.1, 0.2, 0.2});
    set(model, 28614, {0, 0, 0});
    model.at(10166) = 0.25;
    model.at(17785) = 0.05;
    ASSERT_EQ(model.run(piece3), 0);
    EXPECT_DOUBLE_EQ(model.at(28607), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(model.at(28606), -2.0 / 3.0);
    EXPECT_DOUBLE_EQ(model.at(28605), 2.0 / 3.0);
    /* The world unit vector restores the sign. */
    EXPECT_DOUBLE_EQ(model.at(36372), 2.0 / 3.0);
}

TEST_F(Linkages, AtRestTransportTermsVanishAndChainsKeepTheirStartVelocities) {
    for (int w : {27395, 27514, 26312, 28016, 26818, 23304, 25209, 31740, 31028}) {
        set(model, w, {0, 0, 0});
    }
    set(model, 33426, {1.0});
    set(model, 33480, {2.0});
    set(model, 33500, {3.0});
    /* The upper inner joints' two sides move together: their angle rate
     * is 0 at a closed loop. */
    set(model, 33565, {1.0, 2.0, 3.0});
    set(model, 26488, {1.0, 0.0});
    model.at(37717) = 1.0;
    ASSERT_EQ(model.run(piece3), 0);
    EXPECT_EQ(model.at(33551), 0.0);
    for (int out : {35512, 35488, 35668, 35539, 35893, 35407, 35392, 35419}) {
        EXPECT_EQ(get3(model, out), (vec{0, 0, 0})) << out;
    }
    EXPECT_EQ(model.at(33428), 1.0);
    EXPECT_EQ(model.at(33482), 2.0);
    EXPECT_EQ(model.at(33502), 3.0);
    EXPECT_EQ(model.at(33958), 1.0);
    for (int t : {37384, 37383, 37325, 37324, 37323, 37285, 37284, 37385, 37386, 37286}) {
        EXPECT_EQ(model.at(t), 0.0) << t;
    }
}

}  // namespace
}  // namespace zolmar5_test
