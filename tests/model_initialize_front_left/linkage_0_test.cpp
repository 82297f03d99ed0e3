/* The front-left linkage's two loop closures at initialization: the
 * branch selectors decided here, the sign patterns they pick, and the
 * floor of the radicand when a loop cannot close. */
#include <math.h>

#include "front_left_fixture.h"

namespace zolmar5_test {
namespace {

using zolmar5::init01::inner_joints;
using zolmar5::init01::steering_and_upright;

/* Entries of one closure: coefficients, root, selector, products, angle,
 * length and the two terms of the guess. */
struct Closure {
    const char* name;
    section_t section;
    int A, B, C, k1b, root, selector, ksin, kcos, angle, length, guess1, guess2;
};

const Closure kClosures[] = {
    {"upper inner joints", inner_joints, 23198, 23199, 23200, 23204, 37675, 21909, 23206, 23205,
     23196, 10141, 6724, 6725},
    {"king pin motion2", steering_and_upright, 23504, 23505, 23506, 23510, 37679, 21910, 23512,
     23511, 23502, 10143, 6870, 6871},
};

class Linkage0 : public Pieces01 {
protected:
    Linkage0() { run_piece0(); }

    /* The two solutions of A cos + B sin + C = 0 as the closure forms them. */
    double solution(const Closure& c, bool first) {
        const double A = at(c.A), B = at(c.B), C = at(c.C), k = at(c.root);
        return first ? atan2(-A * k - C * B, B * k - C * A) : atan2(A * k - C * B, -B * k - C * A);
    }
};

TEST_F(Linkage0, TheSelectorPicksTheSolutionNearerTheGuessAndATieTakesTheFirst) {
    for (const Closure& c : kClosures) {
        SCOPED_TRACE(c.name);
        const double first = solution(c, true), second = solution(c, false);
        ASSERT_GT(fabs(first - second), 1e-6);
        struct {
            const char* name;
            double guess;
            double selector;
        } cases[] = {{"near the first", first, 1.0},
                     {"near the second", second, 0.0},
                     {"equally far", 1e300, 1.0}};
        for (const auto& g : cases) {
            SCOPED_TRACE(g.name);
            at(c.guess1) = g.guess;
            at(c.guess2) = 0.0;
            ASSERT_EQ(run_section(c.section), 0);
            EXPECT_EQ(at(c.selector), g.selector);
            const double A = at(c.A), B = at(c.B), C = at(c.C), k = at(c.root);
            const double sA = g.selector == 1.0 ? -A : A, sB = g.selector == 1.0 ? B : -B;
            EXPECT_TRUE(same_bits(at(c.ksin), sA * k - C * B));
            EXPECT_TRUE(same_bits(at(c.kcos), sB * k - C * A));
            EXPECT_TRUE(same_bits(at(c.angle), atan2(at(c.ksin), at(c.kcos))));
            EXPECT_NEAR(at(c.angle), g.selector == 1.0 ? first : second, 1e-12);
        }
    }
}

TEST_F(Linkage0, ALoopThatCannotCloseTakesTheFlooredRadicandWithoutAWarning) {
    for (const Closure& c : kClosures) {
        SCOPED_TRACE(c.name);
        at(c.length) = 100.0;
        model.clear_log();
        ASSERT_EQ(run_section(c.section), 0);
        EXPECT_EQ(at(c.k1b), 1e-12);
        EXPECT_EQ(at(c.root), 1e-6);
        EXPECT_TRUE(isfinite(at(c.angle)));
        EXPECT_EQ(model.count("RangeError"), 0) << model.text();
    }
}

TEST_F(Linkage0, TheSteeringAngleOffsetComesFromTheShaftsFixedDirections) {
    /* For the joint type "convel" both getPhi12 calls give 0, so the
     * offset is getPhiDiff's angle. */
    EXPECT_EQ(at(21445), 0.0);
    EXPECT_EQ(at(21444), 0.0);
    EXPECT_EQ(at(21442), 0.0);
    EXPECT_EQ(at(21443), at(21446));
    EXPECT_EQ(at(21441), at(21446));
    EXPECT_EQ(at(25177), at(25329) - at(21441));
}

TEST_F(Linkage0, TheRackStateHoldsItsStartValueWhenPhiRelAndTheRatioAreZero) {
    /* phi_rel = (asin(p_2 . q_3) + column angle) - offset: with p_2 . q_3
     * = 0 and the column at the offset it is exactly 0. */
    set3(25413, 0.0, 1.0, 0.0);
    set3(25401, 1.0, 0.0, 0.0);
    at(22033) = at(21441);
    ASSERT_LT(fabs(at(21441)), at(132));
    at(7604) = 0.0;             /* gear ratio */
    at(21987) = 0.125;
    model.clear_log();
    ASSERT_EQ(run_section(steering_and_upright), 0);
    EXPECT_EQ(at(25177), 0.0);
    EXPECT_EQ(at(21987), 0.125);
    EXPECT_EQ(model.count("ZeroDividedByZero"), 1);
    EXPECT_EQ(at(36193), 0.125 + at(2240));
}

TEST_F(Linkage0, TheColumnAngleIsLimitedToItsRange) {
    for (double input : {-10.0, 0.25, 10.0}) {
        at(22033) = input;
        ASSERT_EQ(run_section(steering_and_upright), 0);
        EXPECT_EQ(at(25187), fmax(fmin(input, at(132)), -at(132)));
    }
}

}  // namespace
}  // namespace zolmar5_test
