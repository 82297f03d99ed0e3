/* The steering shaft at initialization: its two initial switches and the
 * signs they fix, and the rates of its geometry up to the column angle
 * term, whose rate is 0 while the clamp holds the term at +-1. */
#include <math.h>

#include <algorithm>

#include "front_left_fixture.h"
#include "shaft_texts_0.h"

namespace zolmar5_test {
namespace {

using zolmar5::init01::shaft_geometry;
using zolmar5::init01::shaft_rates;
using zolmar5_trace::Event;

// The switch and sign entries are single values. The relative vector, the direction and the two T
// rows are each the first of three consecutive entries, which the tests reach as base + k.
constexpr int kSwitch0 = 38180, kSwitch1 = 38181;
constexpr int kRelAB = 25437, kDirection = 21447, kSign1 = 21462, kSign2 = 21463;
constexpr int kT2 = 25330, kT3 = 25339;

class Shaft0 : public Pieces01 {
protected:
    // Piece 0 runs before each test, so a section run on its own finds the rest of its inputs
    // filled. A test then replaces just the entries it studies.
    Shaft0() { run_piece0(); }
};

// One row of the switch table. switch_before and switch_after concern the first switch alone,
// while turns counts the calls for both switches together, so a full evaluation gives 2.
struct SwitchCase {
    const char* name;
    double r[3];
    double switch_before;
    double at_initial; /* atInitial; atEvent is 0 */
    double switch_after;
    double sign;
    int turns;
};

TEST_F(Shaft0, InitialSwitchFollowsTheShaftDirectionsFirstComponent) {
    // The comparison is strict: 1e-12 turns the switch on, 0.0 turns it off. NaN turns it neither
    // way, so the old value stays. With both flags 0 nothing is evaluated, and 0.3 leaves the
    // switch at 0 with sign -1. A NaN flag differs from 0 and so enables the evaluation.
    const SwitchCase cases[] = {
        {"negative", {-0.3, 0.1, 0.2}, 0.0, 1.0, 0.0, -1.0, 2},
        {"zero turns a switch that is on off", {0.0, 0.1, 0.2}, 1.0, 1.0, 0.0, -1.0, 2},
        {"zero leaves a switch that is off", {0.0, 0.1, 0.2}, 0.0, 1.0, 0.0, -1.0, 2},
        {"positive, however small", {1e-12, 0.1, 0.2}, 0.0, 1.0, 1.0, 1.0, 2},
        {"not a number keeps it on", {NAN, 0.1, 0.2}, 1.0, 1.0, 1.0, 1.0, 2},
        {"not a number keeps it off", {NAN, 0.1, 0.2}, 0.0, 1.0, 0.0, -1.0, 2},
        {"outside initialization and events", {0.3, 0.1, 0.2}, 0.0, 0.0, 0.0, -1.0, 0},
        {"a flag that is not a number counts as set", {0.3, 0.1, 0.2}, 0.0, NAN, 1.0, 1.0, 2},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        set3(kRelAB, c.r[0], c.r[1], c.r[2]);
        at(kSwitch0) = c.switch_before;
        at(kSwitch1) = 0.0;
        model.qel()->atInitial = c.at_initial;
        model.qel()->atEvent = 0.0;
        std::vector<Event> events;
        ASSERT_EQ(run_section_traced(shaft_geometry, &events), 0);
        EXPECT_EQ(count_calls(events, "qel_turn_switch"), c.turns);
        EXPECT_TRUE(same_bits(at(kSwitch0), c.switch_after));
        EXPECT_EQ(at(kSign1), c.sign);
        /* The first row of T_2 is the direction times the sign; T_3's
         * carries both signs. */
        for (int k = 0; k < 3; ++k) {
            // The divisor is the one the section has just stored, so the quotient repeats its
            // arithmetic and can be compared by bits.
            const double quotient = c.r[k] / at(25316);
            EXPECT_TRUE(same_bits(at(kT2 + k), quotient * c.sign)) << k;
            // T_2 already contains the first sign, so that sign cancels here. With quotient 0.6,
            // first sign -1 and second sign 1, T_2 holds -0.6 and T_3 holds 0.6.
            EXPECT_TRUE(same_bits(at(kT3 + k), (c.sign * at(kSign2)) * at(kT2 + k))) << k;
        }
        // The second switch depends on the resulting geometry, so its sign is checked against the
        // stored switch and not against a table value.
        EXPECT_EQ(at(kSign2), at(kSwitch1) == 1.0 ? 1.0 : -1.0);
    }
}

// The quotient 0.0 times the sign -1 is -0.0. EXPECT_EQ treats both zeros as equal, so the row
// needs a comparison by bits. The switch starts on, so the run also has to turn it off.
TEST_F(Shaft0, ADirectionOfZeroGivesTheNegativeZeroRow) {
    set3(kRelAB, 0.0, 0.1, 0.2);
    at(kSwitch0) = 1.0;
    ASSERT_EQ(run_section(shaft_geometry), 0);
    EXPECT_EQ(at(kSwitch0), 0.0);
    EXPECT_EQ(at(kSign1), -1.0);
    EXPECT_TRUE(same_bits(at(kT2), -0.0));
}

TEST_F(Shaft0, TheSecondSwitchFollowsTheDirectionAlongFrameBsFirstAxis) {
    ASSERT_EQ(run_section(shaft_geometry), 0);
    // The indicator is a dot product of entries read back after the run. The test needs it to be
    // nonzero: at exactly 0 the switch would be off for both directions of the shaft, and the
    // reversed expectation could not hold.
    const double indicator = (at(kDirection) * at(21450) + at(kDirection + 1) * at(21451)) +
                             at(kDirection + 2) * at(21452);
    EXPECT_EQ(at(kSwitch1), indicator > 0.0 ? 1.0 : 0.0);
    /* Reversing the shaft reverses the indicator. */
    const double r[3] = {at(kRelAB), at(kRelAB + 1), at(kRelAB + 2)};
    set3(kRelAB, -r[0], -r[1], -r[2]);
    ASSERT_EQ(run_section(shaft_geometry), 0);
    EXPECT_EQ(at(kSwitch1), indicator > 0.0 ? 0.0 : 1.0);
}

TEST_F(Shaft0, FixedDirectionsInFrameAEqualTheirVariableTwinBitForBit) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(same_bits(at(21450 + k), at(25360 + k))) << k;
        EXPECT_TRUE(same_bits(at(37617 + k), at(kRelAB + k))) << k;
    }
}

/* ---- Rates ---- */

struct AngleCase {
    const char* name;
    // As q_3 is the first unit vector, the dot product p_2 . q_3 is p1 itself, which lets a case
    // place the term exactly on or beside the clamp's limit.
    double p1;      /* p_2 = (p1, 0, 0), q_3 = (1, 0, 0) */
    bool clamped;
};

TEST_F(Shaft0, TheColumnAngleTermDoesNotMoveWhileItsClampHolds) {
    // Equality counts as clamped, because at 1 the root sqrt(1 - 1) is 0 and could not serve as a
    // divisor. 1 + 2^-52 is the next double above 1.
    const AngleCase cases[] = {
        {"inside", 0.5, false},
        {"at one", 1.0, true},
        {"just above one", 1.0 + 0x1p-52, true},
        {"at minus one", -1.0, true},
        {"below minus one", -1.5, true},
    };
    for (const AngleCase& c : cases) {
        SCOPED_TRACE(c.name);
        model.clear_log();
        set3(25413, c.p1, 0.0, 0.0);
        set3(25401, 1.0, 0.0, 0.0);
        std::vector<Event> events;
        ASSERT_EQ(run_section_traced(shaft_rates, &events), 0);
        const std::vector<std::string> divisions = texts_of(events, "qel_divide_equation");
        // The message text identifies the term's own division among the others of the section. Its
        // absence shows that the division was skipped, not merely that its result was 0.
        const bool divided = std::count(divisions.begin(), divisions.end(), kAngleRateText) == 1;
        if (c.clamped) {
            // The comparison by bits also rules out -0.0. With the term's rate 0, the total must
            // equal its other part exactly, without a tolerance.
            EXPECT_TRUE(same_bits(at(33200), 0.0));
            EXPECT_FALSE(divided);
            EXPECT_EQ(model.count("DivideByZero"), 0);
            EXPECT_EQ(at(32477), at(32481));
        } else {
            // Product rule for the rate of p_2 . q_3. The parentheses follow the grouping in the
            // message text, since floating-point sums depend on their order and the result is
            // compared exactly.
            const double N = ((at(25413) * at(33182) + at(33191) * at(25401)) +
                              (at(25414) * at(33183) + at(33192) * at(25402))) +
                             (at(25415) * at(33184) + at(33193) * at(25403));
            // For p1 = 0.5 the root is sqrt(0.75), about 0.866, the divisor in the derivative of
            // asin.
            EXPECT_EQ(at(37828), sqrt(1.0 - 0.25));
            EXPECT_EQ(at(33200), N / at(37828));
            EXPECT_TRUE(divided);
        }
        EXPECT_EQ(at(22042), at(32477));
    }
}

TEST_F(Shaft0, RatesCarryTheModelsMessageTexts) {
    std::vector<Event> events;
    ASSERT_EQ(run_section_traced(shaft_rates, &events), 0);
    const std::vector<std::string> divisions = texts_of(events, "qel_divide_equation");
    // The highest fixed index below is 7, so a shorter list has to stop the test here.
    ASSERT_GE(divisions.size(), 8u);
    // Each component makes two divisions, first the rate of the length and then the quotient rule.
    // Outer texts therefore stand at odd indices, and 6 and 7 are the pair of one component.
    EXPECT_EQ(divisions[1], kShaftRateOuter3);
    EXPECT_EQ(divisions[6], kBisectorRateInner3);
    EXPECT_EQ(divisions[7], kBisectorRateOuter3);
    EXPECT_EQ(std::count(divisions.begin(), divisions.end(), kPlanarRateInner), 2);
    EXPECT_EQ(divisions.back(), kAngleRateText);
    /* Seven normalised vectors, two divisions per rate component:
     * 3 + 2 + 2 + 3 + 3 + 3 + 3 components, and the angle term. */
    EXPECT_EQ(divisions.size(), 2u * 19u + 1u);
    EXPECT_EQ(texts_of(events, "qel_sqrt_equation"), std::vector<std::string>{kAngleRootText});
}

TEST_F(Shaft0, TheShaftMovesWithTheBodySoItsFrameARatesVanish) {
    /* Both ends and frame a are fixed on the body: with any body motion
     * the rates of quantities resolved in frame a are round-off. */
    set3(20898, 0.1, -0.2, 0.3);
    set3(19817, 1.0, 0.0, 0.0);
    at(19822) = 0.5;
    // The whole piece runs again because the body's velocities are formed in a section before the
    // shaft's rates. The nonzero velocity asserted next shows that the body does move, so the
    // small rates are not trivial.
    run_piece0();
    ASSERT_NE(at(22743), 0.0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(at(34256 + k), 0.0, 1e-12) << k;
        EXPECT_NEAR(at(32605 + k), 0.0, 1e-12) << k;
        EXPECT_NEAR(at(33182 + k), 0.0, 1e-12) << k;
        EXPECT_NEAR(at(33191 + k), 0.0, 1e-12) << k;
    }
    // Here the angle term's rate is itself round-off, so the two totals agree within a tolerance,
    // unlike the exact equality of the clamped cases.
    EXPECT_NEAR(at(32477), at(32481), 1e-12);
    EXPECT_EQ(at(21983), 0.0);
    EXPECT_EQ(at(22787), at(481));
}

}  // namespace
}  // namespace zolmar5_test
