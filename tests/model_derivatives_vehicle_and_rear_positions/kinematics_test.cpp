/* Derivative piece 0's suspension kinematics and rear line forces, by
 * their values: joints that close a loop through a length, the rear king
 * pins, the rear-right second motion at angle 0, springs and dampers.
 * Each case places the rear linkages on a clean geometry: the body at the
 * origin aligned with the world, every chain offset zero unless the case
 * sets it, the lower arms at angle 0. */
#include <gtest/gtest.h>
#include <math.h>

#include <string>
#include <vector>

#include "vehicle_and_rear_positions_fixture.h"

namespace piece0_test {
namespace {

void set3(Piece0& p, int first, double x, double y, double z) {
    p.at(first) = x, p.at(first + 1) = y, p.at(first + 2) = z;
}

/* The rear linkages on a clean geometry (see above). */
void clean_rear_geometry(Piece0& p) {
    p.vehicle_ready();
    const int offsets[] = {12424, 12158, 15910, 15917, 15900, 17868, 14220, 12197, 17808, 11808,
                           13536, 13557, 13887, 17782, 17722, 11882, 15886, 12123, 12130, 17534,
                           17558, 12010, 17643, 11423, 13646, 11773, 11780, 15652, 15676, 11614,
                           15761, 11669, 12151, 11801, 11716, 15893, 12144, 12137, 13880, 11794,
                           11787};
    for (int r : offsets) set3(p, r, 0.0, 0.0, 0.0);
    /* lower inner joints at angle 0; every axis along x */
    p.at(3438) = 0.0, p.at(2597) = 0.0;
    p.at(state(14)) = 0.0, p.at(state(15)) = 0.0, p.at(state(12)) = 0.0, p.at(state(13)) = 0.0;
    for (int u : {15903, 13529, 17797, 17712, 17523, 15641, 11659}) set3(p, u, 1.0, 0.0, 0.0);
}

/* Rear-right upper inner joint: R_u (nine entries), p, D, root */
constexpr int kRu = 27669, kPu = 27664, kDu = 27688, kK1bU = 27689, kRootTempU = 37728,
              kRootU = 27687, kAngleU = 27681;

struct ClosingCase {
    const char* label;
    double u[3], q[3], p[3], L;
};

class ClosingRevolute : public ::testing::TestWithParam<ClosingCase> {};

/* With either branch flag the b-side point R_u^T q lies at distance L from
 * the a-side point p, and the two branches are different solutions. */
TEST_P(ClosingRevolute, KeepsTheDistanceForBothBranches) {
    const ClosingCase& c = GetParam();
    double angles[2];
    for (int flag = 0; flag <= 1; ++flag) {
        Piece0 p;
        clean_rear_geometry(p);
        set3(p, 15886, c.p[0], c.p[1], c.p[2]); /* king-pin lower point (P) from the origin (C) */
        set3(p, 17523, c.u[0], c.u[1], c.u[2]);
        set3(p, 17646, c.q[0], c.q[1], c.q[2]);
        p.at(18884) = c.u[0] * c.q[0] + c.u[1] * c.q[1] + c.u[2] * c.q[2];
        p.at(10161) = c.L;
        p.at(21917) = flag;
        ASSERT_EQ(p.run(), 0) << p.model().text();
        EXPECT_GT(p.at(kDu), 1e-12);
        double b[3];
        for (int i = 0; i < 3; ++i) {
            b[i] = 0;
            for (int j = 0; j < 3; ++j) b[i] += p.at(kRu + 3 * j + i) * c.q[j];
        }
        const double dist = sqrt(pow(p.at(kPu) - b[0], 2) + pow(p.at(kPu + 1) - b[1], 2) +
                                 pow(p.at(kPu + 2) - b[2], 2));
        EXPECT_NEAR(dist, c.L, 1e-14) << "flag " << flag;
        /* R_u is a rotation about u */
        for (int i = 0; i < 3; ++i) {
            double Ru_u = 0;
            for (int j = 0; j < 3; ++j) Ru_u += p.at(kRu + 3 * i + j) * c.u[j];
            EXPECT_NEAR(Ru_u, c.u[i], 1e-15);
        }
        angles[flag] = p.at(kAngleU);
    }
    EXPECT_GT(fabs(angles[0] - angles[1]), 0.1);
}

INSTANTIATE_TEST_SUITE_P(
    RearRightUpperJoint, ClosingRevolute,
    ::testing::Values(ClosingCase{"axis_x", {1, 0, 0}, {0, 0.1, 0}, {0, 0.15, 0.05}, 0.15},
                      ClosingCase{"tilted", {0.6, 0, 0.8}, {0.05, 0.1, -0.02}, {0.1, 0.12, 0.07}, 0.18}),
    [](const ::testing::TestParamInfo<ClosingCase>& info) { return std::string(info.param.label); });

/* Just short of closing the loop (D about 0.5e-12) the discriminant is
 * floored at 1e-12 without an event: both root slots hold 1e-6. */
TEST(ClosingRevolute, DiscriminantBelowTheFloorGivesRootOneMillionth) {
    Piece0 p;
    clean_rear_geometry(p);
    set3(p, 15886, 0.0, 0.5, 0.0);
    set3(p, 17646, 0.0, 0.5, 0.0);
    p.at(18884) = 0.0;
    p.at(10161) = sqrt(5e-13);
    ASSERT_EQ(p.run(), 0);
    EXPECT_NEAR(p.at(kDu), 0.5e-12, 1e-15);
    EXPECT_EQ(p.at(kK1bU), 1e-12);
    EXPECT_EQ(p.at(kRootTempU), 1e-6);
    EXPECT_EQ(p.at(kRootU), 1e-6);
    EXPECT_EQ(p.model().count("RangeError"), 0);
}

/* Rear king pins: (0, 0.02, 0.28) on the right, mirrored on the left, both
 * on lower arms at angle 0. */
void king_pins(Piece0& p, double s) {
    set3(p, 17534, 0.0, 0.02, 0.28);   /* right: upper inner joint centre = king-pin upper point */
    set3(p, 15652, 0.0, -0.02, 0.28);  /* left */
    p.at(10160) = s, p.at(10154) = s;  /* kingPin.motion.s */
}

/* The rear left's rod length is a parameter, the length of kingPin.r0J2;
 * at its start value it is the rear right's number, and kingPin.fromJoint2.r
 * is zero, so both king pins agree (mirrored). */
TEST(RearKingPins, RearLeftAtItsStartValuesMatchesTheRearRight) {
    Piece0 p;
    clean_rear_geometry(p);
    const double r0J2[3] = {p.at(3263), p.at(3264), p.at(3265)};
    const double rod_length = sqrt(r0J2[0] * r0J2[0] + r0J2[1] * r0J2[1] + r0J2[2] * r0J2[2]);
    EXPECT_EQ(rod_length, 0.28071337695236404);
    p.at(11627) = rod_length;
    set3(p, 11669, -r0J2[0], -0.019999999999999907 - r0J2[1], 0.28 - r0J2[2]);
    EXPECT_EQ(p.at(11669) + p.at(11670) + p.at(11671), 0.0);
    king_pins(p, 0.01);
    ASSERT_EQ(p.run(), 0) << p.model().text();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(p.at(26827 + k), p.at(26830 + k)) << k;
    /* unit rod vectors e and the king pins' n2_a lengths */
    EXPECT_EQ(p.at(26687), p.at(27889));
    EXPECT_EQ(p.at(26688), -p.at(27890));
    EXPECT_EQ(p.at(26689), p.at(27891));
    EXPECT_EQ(p.at(26706), p.at(27908));
    EXPECT_DOUBLE_EQ(p.at(27891), 0.28 / (0.28071337695236404 + 0.01));
}

/* Rear-right second motion at angle 0: its rotation R2 with the axis
 * folded in is exactly the identity, so the upright has the king pin's
 * orientation. The steer link's chassis point is placed on the king pin's
 * lower point, where the angle comes out 0. */
TEST(RearKingPins, RearRightSecondMotionAtAngleZeroIsTheIdentity) {
    Piece0 p;
    clean_rear_geometry(p);
    set3(p, 15886, -2.55, -0.33, -0.026); /* king-pin lower point = steer-link chassis point */
    set3(p, 17534, -2.55, -0.31, 0.254);
    p.at(10160) = 0.0;
    p.at(10163) = 0.1;
    p.at(21918) = 1.0;
    ASSERT_EQ(p.run(), 0);
    ASSERT_EQ(p.at(27981), 0.0); /* the angle */
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.at(27970 + i), identity[i]) << "R2 entry " << i;
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.at(28424 + i), p.at(28007 + i)) << "entry " << i;
}

/* ---- rear springs and dampers ---- */

constexpr double kReference = 0.44401126111845407;

/* Both rear springs and dampers exactly at the reference length: the lower
 * attachment straight below the upper one. */
void line_forces_at_reference(Piece0& p) {
    clean_rear_geometry(p);
    /* mount translations that cancel the attachment offset o */
    set3(p, 12137, 2.7, 0.541, -0.325), set3(p, 12144, 2.7, 0.541, -0.325);
    set3(p, 11787, 2.7, -0.541, -0.325), set3(p, 11794, 2.7, -0.541, -0.325);
    set3(p, 15893, 0.0, 0.0, -kReference), set3(p, 13880, 0.0, 0.0, -kReference);
    p.at(10164) = 0.0, p.at(10158) = 0.0; /* deflection offsets */
    /* the spring records' breakpoints and transition coefficients */
    for (int record : {4485, 4476}) {
        const int bp = record == 4485 ? 8939 : 8933;
        const int k1 = record == 4485 ? 12238 : 12234, k2 = k1 + 2;
        const double c1 = p.at(record + 3), s1 = p.at(record + 4), c2 = p.at(record + 5);
        const double s2 = p.at(record + 6), ds1 = p.at(record + 7), ds2 = p.at(record + 8);
        p.at(bp) = s1 - ds1 / 2, p.at(bp + 1) = ds1 / 2 + s1;
        p.at(bp + 2) = s2 - ds2 / 2, p.at(bp + 3) = ds2 / 2 + s2;
        p.at(k1) = 0.5 * -c1 / (p.at(bp + 1) - p.at(bp));
        p.at(k2) = 0.5 * c2 / (p.at(bp + 3) - p.at(bp + 2));
    }
}

struct SpringSide {
    const char* label;
    int length, deflection, force, offset, breakpoints, record;
};
const SpringSide kSprings[] = {
    {"right", 28267, 28866, 28867, 10164, 8939, 4485},
    {"left", 27075, 28864, 28865, 10158, 8933, 4476},
};

TEST(RearSprings, CarryTheirPreloadAtTheReferenceLength) {
    Piece0 p;
    line_forces_at_reference(p);
    ASSERT_EQ(p.run(), 0) << p.model().text();
    for (const SpringSide& s : kSprings) {
        EXPECT_EQ(p.at(s.length), kReference) << s.label;
        EXPECT_EQ(p.at(s.deflection), 0.0) << s.label;
        EXPECT_EQ(p.at(s.force), 4185.0) << s.label;
    }
    /* at the upper end the right spring's force points up, from the lower
     * attachment towards the upper one */
    EXPECT_EQ(p.at(36351), 4185.0);
}

/* The force as the deflection offset moves the deflection to s. */
double spring_force(Piece0& p, const SpringSide& side, double s) {
    p.at(side.offset) = -s;
    EXPECT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(side.deflection), s);
    return p.at(side.force);
}

/* Continuous at the four breakpoints s11, s12, s21, s22; the rate is c + c1
 * below the bump stop, c in the middle, c + c2 beyond the rebound stop, and
 * it grows with compression. */
TEST(RearSprings, CharacteristicIsContinuousWithTheStopsRates) {
    for (const SpringSide& side : kSprings) {
        SCOPED_TRACE(side.label);
        Piece0 p;
        line_forces_at_reference(p);
        const double c = p.at(side.record + 2), c1 = p.at(side.record + 3);
        const double c2 = p.at(side.record + 5);
        for (int b = 0; b < 4; ++b) {
            const double at = p.at(side.breakpoints + b);
            const double below = spring_force(p, side, at - 1e-9);
            const double exactly = spring_force(p, side, at);
            const double above = spring_force(p, side, at + 1e-9);
            EXPECT_NEAR(below, exactly, 1e-3) << "breakpoint " << b;
            EXPECT_NEAR(above, exactly, 1e-3) << "breakpoint " << b;
        }
        const double s11 = p.at(side.breakpoints), s22 = p.at(side.breakpoints + 3);
        EXPECT_NEAR(spring_force(p, side, s11 - 0.02) - spring_force(p, side, s11 - 0.01),
                    (c + c1) * 0.01, 1e-6);
        EXPECT_NEAR(spring_force(p, side, -0.01) - spring_force(p, side, 0.01), c * 0.02, 1e-6);
        EXPECT_NEAR(spring_force(p, side, s22 + 0.01) - spring_force(p, side, s22 + 0.02),
                    (c + c2) * 0.01, 1e-6);
    }
}

/* The left spring subtracts its reference-length parameter, the right its
 * number: a longer left reference unloads only the left spring. */
TEST(RearSprings, OnlyTheLeftReferenceLengthIsAParameter) {
    Piece0 p;
    line_forces_at_reference(p);
    p.at(3389) = kReference + 0.001;
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(28867), 4185.0);
    /* compressed by 1 mm at 64 kN/m */
    EXPECT_NEAR(p.at(28865), 4185.0 + 64.0, 1e-9);
}

/* Dampers: no force while both ends move alike; lengthening gives a
 * force against it. */
TEST(RearDampers, NoForceForEqualEndVelocities) {
    Piece0 p;
    line_forces_at_reference(p);
    p.at(state(35)) = 10.0, p.at(state(36)) = -2.0, p.at(state(37)) = 0.5;
    ASSERT_EQ(p.run(), 0) << p.model().text();
    const int der_r_rel[2] = {34088, 34076}, rate[2] = {28873, 28868}, force[2] = {28875, 28870};
    const int F[2] = {36358, 36289};
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(p.at(der_r_rel[side] + k), 0.0);
        EXPECT_EQ(p.at(rate[side]), 0.0);
        EXPECT_EQ(p.at(force[side]), 0.0);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(p.at(F[side] + k), 0.0);
    }
    EXPECT_EQ(p.at(der(14)), 0.0);
    EXPECT_EQ(p.at(der(12)), 0.0);

    /* the right lower arm turning at 2 rad/s about its joint 0.5 m
     * inboard: the lower attachment moves down at 1 m/s, the damper
     * lengthens and pushes back with d = 5000 */
    p.at(state(15)) = 2.0;
    set3(p, 15910, 0.0, 0.5, 0.0);
    set3(p, 15893, 0.0, -0.5, -kReference);
    ASSERT_EQ(p.run(), 0);
    EXPECT_EQ(p.at(der(14)), 2.0);
    EXPECT_NEAR(p.at(rate[0]), 1.0, 1e-12);
    EXPECT_NEAR(p.at(force[0]), -5000.0, 1e-8);
    EXPECT_EQ(p.at(rate[1]), 0.0);
}

}  // namespace
}  // namespace piece0_test
