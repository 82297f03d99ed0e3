/* Initialization piece 3: the patch's second half, the velocities, the
 * tyre with the start spin, the hub, the steer link and the damper. */
#include <math.h>

#include <algorithm>
#include <limits>

#include "Zolmar5_equ_init/initialize_front_right_forms.h"
#include "initialize_2_3_fixture.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;
namespace i23 = zolmar5::init23;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Entries from 37920 up are the stored switches. The piece may read a switch's old value before
// turning it, so the read-before-write check is applied to the other entries only.
std::vector<int> without_switches(const std::vector<int>& entries) {
    std::vector<int> out;
    for (int i : entries) {
        if (i < 37920) out.push_back(i);
    }
    return out;
}

// Starts from the fixture's state at rest. moving() overwrites what the fixture and piece 2 left,
// so it has to come after run2() and before run3().
class Piece3 : public Initialize23 {
protected:
    /* The chassis turning and moving, the lower arm turning against it. */
    void moving() {
        set3(22743, 0.1, -0.2, 0.3);
        set3(32493, 12.0, 0.2, -0.1);
        set3(33213, 12.0, 0.0, 0.0);
        at(33228) = 0.1;
        at(33242) = -0.05;
        set3(24001, 0.02, -0.01, 0.03);
    }
};

TEST_F(Piece3, ReturnsZeroWritesEachEntryOnceAndReadsNothingBeforeItsWrite) {
    run2();
    // Switches turn only under an initial or event flag; without this line the checks on the
    // turned switches below would find none.
    model.qel()->atInitial = 1.0;
    std::vector<Event> events = traced(model_ode_initialize_3);
    EXPECT_EQ(written_twice(events), std::vector<int>{});
    EXPECT_EQ(without_switches(reads_before_write(events)), std::vector<int>{});
    std::vector<int> w = writes(events);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.front(), 30125);
    EXPECT_EQ(w.back(), 33416);
    /* States given their start values here */
    for (int i : {21997, 21998, 21999, 22000, 22021, 22022, 22024}) {
        EXPECT_EQ(std::count(w.begin(), w.end(), i), 1) << i;
    }
    /* Only the 25 switches of the battery and motor 2 are turned, each at
     * most once, the head of every chain always */
    std::vector<int> turned;
    for (int i : w) {
        if (i >= 37920) turned.push_back(i - 37920);
    }
    const std::vector<int> mine = {37, 38, 39, 40, 88, 89, 90, 91, 92, 93, 94, 95, 96,
                                   103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114};
    for (int k : turned) EXPECT_NE(std::find(mine.begin(), mine.end(), k), mine.end()) << k;
    for (int k : {39, 37, 94, 88, 91, 103, 104, 109, 110}) {
        EXPECT_NE(std::find(turned.begin(), turned.end(), k), turned.end()) << k;
    }
    // A switch entry may be written only through qel_turn_switch. Equal counts show that none is
    // stored directly, and the written_twice check above already limits each one to a single turn.
    EXPECT_EQ(count_calls(events, "qel_turn_switch"), (int)turned.size());
    EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
}

// The piece forms these rates and vectors twice, into separate entries. The comparison is exact,
// so both evaluations must keep the same order of terms; a regrouped sum could differ in its last
// bit and fail here.
TEST_F(Piece3, RecomputedRatesEqualTheirFirstEvaluationBitForBit) {
    run2();
    moving();
    run3();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(at(35046 + k), at(33084 + k)) << k; /* steer link vector rate */
        EXPECT_EQ(at(36945 + k), at(24854 + k)) << k; /* steer link rod vector */
        EXPECT_EQ(at(34965 + k), at(32961 + k)) << k; /* upper inner relative velocity */
    }
    // Guards the loop above against passing merely because both sides are zero, as they are for a
    // car at rest.
    EXPECT_NE(at(33084), 0.0);
}

// The rate passes only when the discriminant is strictly greater than 1e-12. At 1e-12 itself the
// result is 0, at 2e-12 the raw rate goes through unchanged, and NaN fails the comparison and so
// gives 0.
TEST_F(Piece3, TheDiscriminantsRateIsHeldAtZeroUpToAndIncludingItsFloor) {
    run2();
    moving();
    const struct {
        double k1a;
        bool passes;
    } cases[] = {{1e-12, false}, {0.5e-12, false}, {kNaN, false}, {2e-12, true}, {0.3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k1a);
        // Piece 2 has already stored these two discriminants, one for each joint. They are
        // replaced between the pieces, so that piece 3 sees the chosen value.
        at(24401) = c.k1a;
        at(24707) = c.k1a;
        run3();
        // With a raw rate of zero, the held and the passed case could not be told apart.
        ASSERT_NE(at(32971), 0.0);
        EXPECT_EQ(at(32972), c.passes ? at(32971) : 0.0);
        EXPECT_EQ(at(33095), c.passes ? at(33094) : 0.0);
    }
}

TEST_F(Piece3, AtRestTheLinkageRatesVanishAndTheWheelStartsWithoutSpin) {
    run2();
    run3();
    for (int i : {32964, 33087, 24502, 24227, 30343, 32617, 30189, 30242, 29735, 21943, 22000}) {
        EXPECT_EQ(at(i), 0.0) << i;
    }
    EXPECT_EQ(at(21986), 0.0);
    EXPECT_EQ(at(21999), 0.0);
}

/* ---- Limiters, steps and clamps, with the model's parameters ---- */

TEST_F(Piece3, TheDeflectionAndRateLimitersKeepTheirBandAndContinueWithTheirSlope) {
    // The expected numbers below are worked out from these four parameters, so the assertions stop
    // the test first if the parameter set changes.
    const double L = at(4852), ks = at(4850), vb = at(4851), kv = at(4849);
    ASSERT_EQ(L, 0.025);
    ASSERT_EQ(ks, 2.5);
    ASSERT_EQ(vb, 0.15);
    ASSERT_EQ(kv, 0.01);
    // Inside the band the value passes through up to rounding. Beyond it only the excess is
    // scaled: 0.05 gives 0.025 + 2.5 * (0.05 - 0.025) = 0.0875, and 0.3 gives 0.15 + 0.01 * 0.15 =
    // 0.1515. Negative input mirrors this.
    const struct {
        double x, band, slope, expected;
    } cases[] = {
        {0.01, L, ks, 0.010000000000000002}, {0.05, L, ks, 0.0875}, {-0.05, L, ks, -0.0875},
        {0.3, vb, kv, 0.1515},                {-0.3, vb, kv, -0.1515}, {0.1, vb, kv, 0.1},
    };
    for (const auto& c : cases) EXPECT_EQ(i23::soft_limit(c.x, c.band, c.slope), c.expected) << c.x;
}

// The factor depends on the deflection divided by the transition deflection. It is 0 up to a ratio
// of 0, 0.5 at a ratio of one half, and stays at 1 from a ratio of 1 on.
TEST_F(Piece3, StiffnessAndDampingFadeInOverTheTransitionDeflection) {
    const double rt = at(4836);
    const struct {
        double rho, factor;
    } cases[] = {{-0.001, 0.0}, {0.0, 0.0}, {rt / 2, 0.5}, {rt, 1.0}, {2 * rt, 1.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(i23::step_up(qel_divide_equation(model.qel(), c.rho, rt, "")), c.factor) << c.rho;
    }
}

// The magnitude never falls below 1e-10: 5e-11 becomes 1e-10, while 0.3 is left alone. Zero and
// NaN do not count as positive, so both end at -1e-10.
TEST(FrontRightForceDenominator, IsKeptAwayFromZeroWithItsSign) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double aux, expected;
    } cases[] = {{0.3, 0.3},       {5e-11, 1e-10}, {0.0, -1e-10},
                 {-5e-11, -1e-10}, {-0.3, -0.3},   {nan, -1e-10}};
    for (const auto& c : cases) EXPECT_EQ(i23::signed_clamp(c.aux), c.expected) << c.aux;
}

/* ---- Tyre ---- */

TEST_F(Piece3, ALiftedWheelHasNoForceAndZeroStiffnessFactors) {
    // A negative depth lifts the hub: its origin stands 0.05 above the unloaded radius, so the
    // tyre does not reach the road.
    stand_on_road(10.0, -0.05);
    run2();
    run3();
    EXPECT_EQ(at(29737), 0.0);
    EXPECT_EQ(at(29669), 0.0); /* Bx */
    EXPECT_EQ(at(29678), 0.0); /* By */
    EXPECT_EQ(at(22501), 0.0);
    EXPECT_EQ(at(22500), 0.0);
    // This entry keeps its lower bound of 0.1 even when the wheel carries no load.
    EXPECT_GE(at(29718), 0.1);
}

TEST_F(Piece3, AnExtremeCompressionStartsTheSpinWithTheFallbackRadius) {
    run2();
    run3();
    /* Re = R0 - rho exactly: R0 = 1, FREFF = 1, DREFF = 0, rho_Fz0 = 1 */
    at(12305) = 1.0;
    at(9129) = 1.0;
    at(9128) = 0.0;
    at(12281) = 1.0;
    set3(32617, 3.0, 0.0, 0.0);
    const struct {
        double rho, radius;
    } cases[] = {{1.0 - 0.45, 0.96}, {0.5, 0.5}, {0.6, 0.96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rho);
        // The tyre step is called by itself, so the deflection and parameters set here reach it
        // without the rest of the piece running again.
        at(29654) = c.rho;
        i23::piece3_records r;
        r.prepare();
        i23::front_right_tyre_forces(model.qel(), zolmar5::zvec(model.qel()), r);
        EXPECT_EQ(at(29656), 1.0 - c.rho);
        EXPECT_EQ(at(21468), c.radius);
        EXPECT_EQ(at(22000), at(21470) / c.radius);
        EXPECT_EQ(at(21943), at(22000));
    }
}

TEST_F(Piece3, WithoutCorneringStiffnessTheResidualShiftIsTheLateralShift) {
    run2();
    run3();
    at(29662) = 0.0;
    at(29681) = 1.0;
    // With 29662 at zero the extra share in 36416 has to vanish exactly, which leaves 29697 equal
    // to 29682.
    i23::front_right_tyre_moments(model.qel(), zolmar5::zvec(model.qel()));
    EXPECT_EQ(at(36416), 0.0);
    EXPECT_EQ(at(29697), at(29682));
}

}  // namespace
}  // namespace zolmar5_test
