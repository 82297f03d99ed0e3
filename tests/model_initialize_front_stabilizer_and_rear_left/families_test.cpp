/* The statement families of initialization pieces 4 and 5 on small
 * fixtures: an instance's inputs are set in the vector, its forms run, and
 * the stored values are compared with the model's closed forms. */
#include <gtest/gtest.h>

#include <limits>

#include "Zolmar5_equ_init/initialize_linkage_family_instances.h"
#include "Zolmar5_equ_init/initialize_front_stabilizer_and_rear_left.h"
#include "support_4_5.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::init45;
using zolmar5_trace::Event;

// Runs single groups of initialization formulas on hand-set inputs and compares the results with
// values worked out by hand. An instance such as kFrontStabilizerLeft holds indices into the
// model's value vector, so a test writes inputs through model.at, calls the forms, and reads the
// results back from the same vector. Later forms read what earlier ones stored, so the calls must
// follow that order: for the joint, coefficients, root, branch, angle, rates. A test may overwrite
// an intermediate value to reach one case. Where the number or order of operations matters, a
// Recording captures the events.
class Families : public ::testing::Test {
protected:
    // Must stay the first member: qel and z below are initialised from it, and members are built
    // in declaration order.
    Zolmar5Model model{3};
    qel_t* qel = model.qel();
    zolmar5::zvec z{model.qel()};
};

/* ---- Revolute joint with length constraint ---- */

/* e = (0, 0, 1), a = b = (1, 0, 0), L = 0: the two points coincide at angle
 * 0, a double root. */
void double_root(Zolmar5Model& model, const length_revolute& j) {
    set(model, j.e, {0, 0, 1});
    set(model, j.b, {1, 0, 0});
    set(model, j.a, {1, 0, 0});
    model.at(j.L) = 0.0;
    // With G0 and G1 below also zero, the guess angle G0 + G1 is 0, exactly midway between the two
    // candidate angles.
    model.at(j.eb) = 0.0;
    model.at(j.G0) = 0.0;
    model.at(j.G1) = 0.0;
}

TEST_F(Families, RevoluteDoubleRootIsClampedAndATieChoosesTheFirstBranch) {
    const length_revolute& j = kFrontStabilizerLeft;
    double_root(model, j);
    model.at(j.flag) = 0.0;
    revolute_position(qel, z, j);
    // The expected numbers fit together by hand: A * A + B * B = 4 = S, and S - C * C = 4 - 4 = 0
    // = D. The zero D is then raised to 1e-12, whose root is 1e-6, so the two solutions stay
    // slightly apart.
    EXPECT_EQ(model.at(j.A), -2.0);
    EXPECT_EQ(model.at(j.B), 0.0);
    EXPECT_EQ(model.at(j.C), 2.0);
    EXPECT_EQ(model.at(j.S), 4.0);
    EXPECT_EQ(model.at(j.D), 0.0);
    EXPECT_EQ(model.at(j.k1b), 1e-12);
    EXPECT_EQ(model.at(j.root_temp), 1e-6);
    EXPECT_EQ(model.at(j.root), 1e-6);

    /* Both candidates lie 5e-7 from the guess 0: the first is taken. */
    piece4_arrays arrays;
    arrays.prepare();
    revolute_branch(qel, z, j, &arrays.left_e, &arrays.left_a, &arrays.left_b);
    EXPECT_EQ(model.at(j.flag), 1.0);

    // The branch choice has just stored flag 1, so with q = 1e-6 the sine term is -A q - B C =
    // 2e-6 and the cosine term is B q - A C = 4.
    revolute_angle(qel, z, j);
    EXPECT_EQ(model.at(j.ksin), 2e-6);
    EXPECT_EQ(model.at(j.kcos), 4.0);
    EXPECT_EQ(model.at(j.angle), atan2(2e-6, 4.0));
    // The arctangent of 5e-7 differs from 5e-7 by about 4e-20, so the tolerance of 1e-18 covers
    // the approximation.
    EXPECT_NEAR(model.at(j.angle), 5e-7, 1e-18);

    // Overriding the chosen flag gives the mirrored solution: A q - B C = -2e-6 over the same
    // cosine term 4, hence -5e-7.
    model.at(j.flag) = 0.0;
    revolute_angle(qel, z, j);
    EXPECT_EQ(model.at(j.ksin), -2e-6);
    EXPECT_NEAR(model.at(j.angle), -5e-7, 1e-18);
}

TEST_F(Families, RevoluteFlagSelectsTheFirstSolutionOnlyWhenExactlyOne) {
    const length_revolute& j = kFrontStabilizerRight;
    // The coefficients are stored directly, without revolute_coefficients or revolute_root. They
    // are small integers, so the results are exact: flag 1 gives -3 * 2 + 5 * 7 = 29 and -5 * 2 -
    // 3 * 7 = -31. The values 0.5 and NAN must land in the same case as 0.
    model.at(j.A) = 3.0;
    model.at(j.B) = -5.0;
    model.at(j.C) = 7.0;
    model.at(j.root) = 2.0;
    struct Case {
        double flag, ksin, kcos;
    };
    /* flag 1: (-A q - B C, B q - A C); otherwise (A q - B C, -B q - A C) */
    for (const Case& c : {Case{1.0, 29.0, -31.0}, Case{0.0, 41.0, -11.0}, Case{0.5, 41.0, -11.0},
                          Case{NAN, 41.0, -11.0}}) {
        model.at(j.flag) = c.flag;
        revolute_angle(qel, z, j);
        EXPECT_EQ(model.at(j.ksin), c.ksin) << c.flag;
        EXPECT_EQ(model.at(j.kcos), c.kcos) << c.flag;
        EXPECT_EQ(model.at(j.angle), atan2(c.ksin, c.kcos)) << c.flag;
    }
}

TEST_F(Families, RevoluteDiscriminantAtOrBelowTheFloorHasNoRate) {
    const length_revolute& j = kRearLeftUpperInner;
    set(model, j.e, {0, 0, 1});
    set(model, j.b, {1, 0, 0});
    set(model, j.a, {0.5, 0.7, 0.2});
    model.at(j.L) = 0.3;
    model.at(j.eb) = 0.0;
    set(model, j.da, {0.1, -0.2, 0.3});
    model.at(j.flag) = 1.0;
    // Runs once, before the loop: it stores a D of its own, which each case then replaces before
    // revolute_root reads it.
    revolute_coefficients(z, j);
    struct Case {
        double D;
        bool floored;
    };
    // The floor itself counts as floored, and so does NAN; only a D strictly above 1e-12 passes
    // through and keeps its rate.
    for (const Case& c : {Case{0.5e-12, true}, Case{1e-12, true}, Case{-3.0, true}, Case{NAN, true},
                          Case{2e-12, false}}) {
        model.at(j.D) = c.D;
        revolute_root(qel, z, j);
        revolute_angle(qel, z, j);
        revolute_rates(qel, z, j);
        if (c.floored) {
            EXPECT_EQ(model.at(j.k1b), 1e-12) << c.D;
            EXPECT_EQ(model.at(j.root), 1e-6) << c.D;
            // Comparing bits also rejects -0.0, which EXPECT_EQ on doubles would accept as equal
            // to 0.0.
            EXPECT_EQ(bits(model.at(j.der_k1b)), bits(0.0)) << c.D;
            EXPECT_EQ(bits(model.at(j.droot)), bits(0.0)) << c.D;
        } else {
            EXPECT_EQ(model.at(j.k1b), c.D);
            EXPECT_EQ(model.at(j.der_k1b), model.at(j.dD));
            // Without this check, the equality above would also hold if both rates were zero, and
            // the case would not differ from the floored ones.
            EXPECT_NE(model.at(j.dD), 0.0);
        }
    }
}

/* ---- Rod ---- */

TEST_F(Families, SteerLinkAlongItsFirstAxisGivesTheFixedRodFrame) {
    const rod& r = kFrontLeftSteerLink;
    set_identity(model, r.R_a);
    model.at(r.s) = 0.01;
    // The sum includes s because the rod vector is divided by a length plus s; with this L the
    // first direction entry becomes exactly 1.0.
    const double L = 0.31136794953880526 + 0.01;
    set(model, r.rRod_0, {L, 0.0, 0.0});
    for (int i = 1; i <= 3; ++i) {
        rod_rRod_a(z, r, i);
        rod_direction(qel, z, r, i);
    }
    // Each step uses the stored result of the one before: n2 from the direction, its length, e2 as
    // n2 over that length, e3 as the cross product (1, 0, 0) x (0, 0, 1) = (0, -1, 0), and last
    // the relative rotation.
    for (int i = 1; i <= 3; ++i) rod_n2(z, r, i);
    rod_n2_length(qel, z, r);
    for (int i : {1, 3, 2}) rod_e2(qel, z, r, i);
    for (int i = 1; i <= 3; ++i) rod_e3(z, r, i);
    for (int k = 1; k <= 3; ++k) {
        for (int j = 1; j <= 3; ++j) rod_R_rel(z, r, k, j);
    }
    // Entries are compared as bit patterns so that the expected -0.0 entries are told apart from
    // 0.0.
    const auto stored = [&](std::initializer_list<int> entries) {
        std::vector<uint64_t> out;
        for (int e : entries) out.push_back(bits(model.at(e)));
        return out;
    };
    const auto expected = [](std::initializer_list<double> values) {
        std::vector<uint64_t> out;
        for (double v : values) out.push_back(bits(v));
        return out;
    };
    EXPECT_EQ(stored({23659, 23660, 23661}), expected({1.0, 0.0, 0.0}));
    EXPECT_EQ(stored({23675, 23676, 23677}), expected({-0.0, -0.0, 0.05499999999999999}));
    EXPECT_EQ(model.at(23679), 0.05499999999999999);
    EXPECT_EQ(stored({23680, 23681, 23682}), expected({-0.0, -0.0, 1.0}));
    EXPECT_EQ(stored({23683, 23684, 23685}), expected({0.0, -1.0, 0.0}));
    // These nine entries form a rotation matrix, three per row, each row of length 1; for the
    // last, 0.0963^2 + 0^2 + 0.9953^2 = 1.
    EXPECT_EQ(stored({23692, 23693, 23694}),
              expected({0.1766398888564651, -0.9841270174450971, -0.01709863150644064}));
    EXPECT_EQ(stored({23695, 23696, 23697}),
              expected({0.97954847456767, 0.17746552773600113, -0.09481968380844354}));
    EXPECT_EQ(stored({23698, 23699, 23700}),
              expected({0.09634903028534461, 0.0, 0.9953476098143169}));
}

TEST_F(Families, StabilizerDropLinkStoresItsSecondDirectionNegated) {
    const rod& r = kFrontStabilizerLeftLink;
    set_identity(model, r.R_a);
    set(model, r.rRod_0, {0.0, 1.0, 0.0});
    model.at(r.rod_length) = 1.5;
    model.at(r.s) = 0.5;
    for (int i = 1; i <= 3; ++i) {
        rod_rRod_a(z, r, i);
        rod_direction(qel, z, r, i);
    }
    // The divisor is 1.5 + 0.5 = 2, so the second component is 1 / 2, stored with its sign
    // reversed. The world direction below is +0.5 again, so any reader of the stored entry has to
    // account for the sign.
    EXPECT_EQ(model.at(25744), -0.5);
    rod_world_direction(z, r, 2);
    EXPECT_EQ(model.at(r.d + 1), 0.5);
}

TEST_F(Families, LeverProductIsKeptAwayFromZeroWithItsSign) {
    const rod& r = kFrontStabilizerRightLink;
    /* With R_k = I, e = (0, 0, 1) and lever = (0, -1, 0), g is d[1]. */
    set_identity(model, r.R_k);
    set(model, r.e, {0, 0, 1});
    set(model, r.lever, {0, -1, 0});
    struct Case {
        double g, aux2;
    };
    // Magnitudes below 1e-10 are raised to 1e-10 with the sign kept; zero and NAN take the
    // negative side. The product g itself stays unguarded, and only aux2 holds the limited value.
    for (const Case& c : {Case{0.0, -1e-10}, Case{2e-11, 1e-10}, Case{-3e-11, -1e-10},
                          Case{0.5, 0.5}, Case{-0.5, -0.5}, Case{NAN, -1e-10}}) {
        set(model, r.d, {c.g, 0.0, 0.0});
        rod_lever_guard(z, r);
        EXPECT_EQ(bits(model.at(r.g)), bits(c.g)) << c.g;
        EXPECT_EQ(model.at(r.aux2), c.aux2) << c.g;
    }
}

/* ---- Spring law ---- */

class SpringLaw : public Families {
protected:
    // The breakpoints and stiffnesses read below are model parameters, so they must be evaluated
    // before any test body uses them.
    void SetUp() override { ASSERT_EQ(model.evaluate_parameters(), 0); }
    double at(int i) { return model.at(i); }
    double force(double x) { return spring_force(z, kFrontRightSpringLaw, x); }
};

TEST_F(SpringLaw, EachBreakpointTakesTheNextCase) {
    const spring_law& s = kFrontRightSpringLaw;
    const double K = at(s.K), x0 = at(s.x0), F0 = at(s.F0);
    const double s11 = at(s.s11), s12 = at(s.s12), s21 = at(s.s21), s22 = at(s.s22);
    // The breakpoints must be strictly increasing, or the expected values below would not belong
    // to separate cases.
    ASSERT_LT(s11, s12);
    ASSERT_LT(s12, s21);
    ASSERT_LT(s21, s22);
    EXPECT_EQ(force(s11), F0 - (((s11 - s12) * (s11 - s12)) * at(s.a1) + K * (s11 - x0)));
    EXPECT_EQ(force(s12), F0 - (s12 - x0) * K);
    // The quadratic term vanishes at s21, so this force equals the linear one, F0 - K * (s21 -
    // x0).
    EXPECT_EQ(force(s21), F0 - (((s21 - s21) * (s21 - s21)) * at(s.a2) + K * (s21 - x0)));
    EXPECT_EQ(force(s22),
              F0 - ((s22 - at(s.s2)) * (K + at(s.c2)) + K * (at(s.s2) - x0)));
    EXPECT_TRUE(isnan(force(NAN)));
}

TEST_F(SpringLaw, IsContinuousAtItsBreakpoints) {
    const spring_law& s = kFrontRightSpringLaw;
    for (int b : {s.s11, s.s12, s.s21, s.s22}) {
        const double x = at(b);
        // The largest double below x still falls in the previous case while x falls in the next,
        // so the difference measures the jump between the two formulas.
        const double below = nextafter(x, -INFINITY);
        EXPECT_NEAR(force(below), force(x), 1e-6) << x;
    }
    /* Both neighbours of s11 give K (s1 - x0) - (K + c1) w1 / 2. */
    const double w1 = at(s.s12) - at(s.s11);
    EXPECT_NEAR(force(at(s.s11)),
                at(s.F0) - (at(s.K) * (at(s.s1) - at(s.x0)) - (at(s.K) + at(s.c1)) * w1 / 2.0),
                1e-6);
}

/* ---- Normalisation with floor ---- */

TEST_F(Families, ShortVectorsAreDividedByTheFloor) {
    const floored_unit& n = kRollingDirection;
    struct Case {
        double x;
        int roots, divisions;
        double result;
    };
    // The largest double under the floor, which pins the comparison: a length of exactly 1e-13 is
    // still divided by itself and gives 1.0, with checked divisions, while this one is divided by
    // the constant without any.
    const double below = nextafter(1e-13, 0.0);
    for (const Case& c : {Case{0.0, 1, 0, 0.0}, Case{1e-13, 4, 3, 1.0},
                          Case{below, 1, 0, below / 1e-13}}) {
        set(model, n.temps, {c.x, 0.0, 0.0});
        // Created inside the loop, after the inputs are set, so the counts belong to this one
        // call.
        zolmar5_trace::Recording recording;
        normalise_with_floor(qel, z, n);
        EXPECT_EQ(count_calls(recording.events(), "qel_sqrt_equation"), c.roots) << c.x;
        EXPECT_EQ(count_calls(recording.events(), "qel_divide_equation"), c.divisions) << c.x;
        EXPECT_EQ(model.at(n.length), c.x);
        EXPECT_EQ(model.at(n.result), c.result) << c.x;
        EXPECT_EQ(model.at(n.result + 1), 0.0);
    }
}

/* ---- Body-point rate terms ---- */

TEST_F(Families, BodyPointsStoreInTheirOwnOrder) {
    const auto order = [&](auto&& run) {
        zolmar5_trace::Recording recording;
        run();
        return writes(recording.events());
    };
    // The instances differ in how many entries they store as well as in the order: four here, six
    // for the next, one for the last.
    EXPECT_EQ(order([&] { body_point_rates(z, kBodyPointG); }),
              (std::vector<int>{34711, 34710, 34702, 34701}));
    EXPECT_EQ(order([&] { body_point_rates(z, kBodyPointJ); }),
              (std::vector<int>{34695, 34697, 34689, 34691, 34696, 34690}));
    EXPECT_EQ(order([&] { body_point_rates(z, kUpperArmFramePoint); }), (std::vector<int>{35400}));
}

TEST_F(Families, BodyPointRateIsTheCrossProduct) {
    const point_rates& p = kBodyPointH;
    set(model, p.w, {1.0, 2.0, 3.0});
    set(model, p.r, {4.0, 5.0, 6.0});
    set(model, p.d, {7.0, 7.0, 7.0});
    body_point_rates(z, p);
    // By hand: 2 * 6 - 3 * 5 = -3, 3 * 4 - 1 * 6 = 6, 1 * 5 - 2 * 4 = -3.
    EXPECT_EQ(model.at(p.c), -3.0);
    EXPECT_EQ(model.at(p.c + 1), 6.0);
    EXPECT_EQ(model.at(p.c + 2), -3.0);
    // These entries were preset to 7, so the zeros prove that the call wrote them.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(model.at(p.d + k), 0.0);
}

}  // namespace
}  // namespace zolmar5_test
