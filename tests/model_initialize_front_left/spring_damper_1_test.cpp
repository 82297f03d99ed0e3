/* The front-left spring and damper at initialization: the spring's force
 * law at the bounds of its regions, and the zero companion triples. */
#include <math.h>

#include "front_left_fixture.h"

namespace zolmar5_test {
namespace {

using zolmar5::init01::spring_damper;
using zolmar5::init01::steering_frames;

// The constructor evaluates the pieces before each test body, so the tests start from computed
// slots, overwrite a few and rerun single sections.
class SpringDamper1 : public Pieces01 {
protected:
    SpringDamper1() { run_pieces(); }
};

// The force law compares strictly: x equal to a bound belongs to the region above it. On s11, for
// instance, the quadratic (x - s12)^2 h1 is added to k (x - s0); with s12 = x + 1 that adds about
// 0.75. Below s11 the law is linear again, with stiffness k + c1 from s1 on.
TEST_F(SpringDamper1, ADeflectionOnABoundTakesTheBranchAbove) {
    const double x = at(26002);
    const double s0 = at(2551), f0 = at(2552), k = at(2553), c1 = at(2554), s1 = at(2555),
                 c2 = at(2556), s2 = at(2557), h1 = 0.75, h2 = 1.25;
    at(11363) = h1;
    at(11365) = h2;
    /* Bounds s11, s12, s21, s22 with x on one of them, the others apart. */
    const struct {
        const char* name;
        double s11, s12, s21, s22, force;
    } cases[] = {
        {"on s11", x, x + 1, x + 2, x + 3, ((x - (x + 1)) * (x - (x + 1))) * h1 + k * (x - s0)},
        {"on s12", x - 1, x, x + 1, x + 2, (x - s0) * k},
        {"on s21", x - 2, x - 1, x, x + 1, k * (x - s0) + ((x - x) * (x - x)) * h2},
        {"on s22", x - 3, x - 2, x - 1, x, (x - s2) * (k + c2) + k * (s2 - s0)},
        {"below s11", x + 1, x + 2, x + 3, x + 4, (x - s1) * (k + c1) + k * (s1 - s0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        at(7781) = c.s11;
        at(7782) = c.s12;
        at(7783) = c.s21;
        at(7784) = c.s22;
        ASSERT_EQ(run_section(spring_damper), 0);
        // The bounds and expected forces were built from x, so the section must leave this slot as
        // it was.
        ASSERT_EQ(at(26002), x);
        EXPECT_EQ(at(26003), f0 - c.force);
    }
}

TEST_F(SpringDamper1, DamperAndSpringShareTheArmSidePoint) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(at(23846 + k), at(23893 + k) - at(23858 + k));
        EXPECT_EQ(at(23795 + k), at(23893 + k) - at(23807 + k));
    }
    EXPECT_EQ(at(23845), at(37681));
    EXPECT_EQ(at(26008), -at(2569) * at(26006));
}

// The slots are first set to -1.0, so one that neither section writes fails the test instead of
// passing on an earlier zero. The bit comparison also rejects -0.0, which == would accept.
TEST_F(SpringDamper1, CompanionTriplesAreExactlyZero) {
    for (int e : {34763, 34762, 34761, 34766, 34765, 34764, 34760, 34759, 34758, 35941, 35940,
                  35939, 34748, 34747, 34746, 34742, 34741, 34740, 34745, 34682, 34681, 34680,
                  34679, 34678, 34677, 34688, 34687, 34686, 34685, 34684, 34683, 25363, 34605,
                  34606, 34607, 34894, 34895}) {
        at(e) = -1.0;
    }
    ASSERT_EQ(run_section(steering_frames), 0);
    ASSERT_EQ(run_section(spring_damper), 0);
    for (int e : {34763, 34762, 34761, 34766, 34765, 34764, 34760, 34759, 34758, 35941, 35940,
                  35939, 34748, 34747, 34746, 34742, 34741, 34740, 34745, 34682, 34681, 34680,
                  34679, 34678, 34677, 34688, 34687, 34686, 34685, 34684, 34683, 25363, 34605,
                  34606, 34607, 34894, 34895}) {
        EXPECT_TRUE(same_bits(at(e), 0.0)) << e;
    }
}

TEST_F(SpringDamper1, JointAndHubAnglesStartAtTheirOffsets) {
    at(1322) = -0.0;
    at(4659) = 0.0;
    ASSERT_EQ(run_section(steering_frames), 0);
    EXPECT_TRUE(same_bits(at(23985), 0.0)); /* -0.0 + 0.0 */
    EXPECT_EQ(at(29581), 0.0);
    EXPECT_EQ(at(29537), at(29029));
    EXPECT_EQ(at(29538), at(29030));
    // -sin(0) is -0.0, which equals 0.0 under ==, so the sign bit is tested.
    EXPECT_TRUE(signbit(at(29582)));        /* -sin(0) */
}

}  // namespace
}  // namespace zolmar5_test
