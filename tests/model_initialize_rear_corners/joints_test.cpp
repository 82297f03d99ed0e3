/* The rear stabilizer's bar arms and drop link and the rear-left steering
 * link, through the pieces on small geometries: the closed form of the
 * bar-arm revolute with its one-time branch choice, the torsion torque,
 * the drop link's direction with its negated middle component and guard,
 * and the steering link's rod body along its nominal direction. */
#include <gtest/gtest.h>

#include "support.h"

namespace zolmar5_test {
namespace {

class RearStabilizer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        place_vehicle(model);
        model.qel()->atInitial = 1.0;
        /* Left: lower-arm point one unit ahead of the bearing, no levers. */
        for (int lever : {13887, 17782, 14220, 12197, 17722}) set(model, lever, {0, 0, 0});
        set(model, 26235, {31.0, 0.0, 0.4});
        bar(17712, 17775, 18962, 17796);
        set(model, 8820, {0.0});
        /* Right: the same through the rear-right lower arm's last lever. */
        for (int lever : {12158, 15910, 15900, 17868, 17808}) set(model, lever, {0, 0, 0});
        set(model, 15917, {1, 0, 0});
        set(model, 3438, {0.0});
        bar(17797, 17861, 19004, 17882);
        set(model, 4496, {0.0, 0.0, 500.0});
    }
    /* Axis e = (0, 0, 1), far point r_b = (1, 0, 0), length 1. */
    void bar(int e, int r_b, int e_rb, int L) {
        set(model, e, {0, 0, 1});
        set(model, r_b, {1, 0, 0});
        set(model, e_rb, {0.0});
        set(model, L, {1.0});
    }
    Zolmar5Model model{3};
};

TEST_F(RearStabilizer, BarArmAngleFollowsTheBranchItsGuessSelects) {
    const double root3 = sqrt(3.0);
    struct Case {
        double guess, flag, ksin, angle;
    };
    /* A guess of 0 is equally far from both angles: the tie takes the
     * first branch. */
    const Case cases[] = {{0.0, 1.0, 2 * root3, M_PI / 3},
                          {1.0, 1.0, 2 * root3, M_PI / 3},
                          {-1.0, 0.0, -2 * root3, -M_PI / 3}};
    for (const Case& c : cases) {
        set(model, 8821, {c.guess});
        ASSERT_EQ(model.run(piece6), 0) << model.text();
        EXPECT_EQ(model.at(28502), -2.0);
        EXPECT_EQ(model.at(28503), 0.0);
        EXPECT_EQ(model.at(28504), 1.0);
        EXPECT_EQ(model.at(28505), 4.0);
        EXPECT_EQ(model.at(28507), 3.0);
        EXPECT_EQ(model.at(28508), 3.0);
        EXPECT_EQ(model.at(28506), root3);
        EXPECT_EQ(model.at(21919), c.flag) << "guess " << c.guess;
        EXPECT_NEAR(model.at(28510), c.ksin, 1e-15);
        EXPECT_EQ(model.at(28509), 2.0);
        EXPECT_NEAR(model.at(28500), c.angle, 1e-15);
        EXPECT_EQ(model.at(28849), model.at(28500));
    }
}

TEST_F(RearStabilizer, TwistOfOneHundredthGivesTorqueFive) {
    /* Equal bar angles; the right joint angle counts from an offset 0.01
     * lower (its guess compensates, so both take the first branch). */
    set(model, 8821, {0.0});
    set(model, 8872, {-0.01, 0.01});
    ASSERT_EQ(model.run(piece6), 0) << model.text();
    EXPECT_EQ(model.at(21919), 1.0);
    EXPECT_EQ(model.at(21920), 1.0);
    EXPECT_EQ(model.at(28500), model.at(28687));
    EXPECT_NEAR(model.at(28856), 0.01, 1e-15);
    EXPECT_NEAR(model.at(28878), 5.0, 1e-12);
}

TEST_F(RearStabilizer, AtRestTheLeftBarTurnsNeitherRelativelyNorAbsolutely) {
    set(model, 8821, {0.0});
    set(model, 22743, {0, 0, 0});
    set(model, 26193, {0, 0, 0});
    set(model, 33426, {0, 0, 0});
    set(model, 33480, {0.0});
    set(model, 33500, {0.0});
    ASSERT_EQ(model.run(piece6), 0) << model.text();
    ASSERT_EQ(model.run(piece7), 0) << model.text();
    for (int i : {33964, 33965, 33966, 33969, 33970, 33971, 33975, 33976, 33977, 33967}) {
        EXPECT_EQ(model.at(i), 0.0) << "entry " << i;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(model.at(28551 + i), 0.0);
}

/* Piece 7's left drop link on its own: the bar arm's relative rotation and
 * the chassis along the world axes, no arm levers, the foot at the origin
 * and the top at t. */
class DropLink : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        place_vehicle(model);
        ASSERT_EQ(model.run(piece6), 0) << model.text();
        set_identity(model, 28488);
        for (int lever : {17746, 17772, 17790}) set(model, lever, {0, 0, 0});
        set(model, 28614, {0, 0, 0});
        set(model, 10166, {0.3});
        set(model, 17785, {0.0});
        set(model, 18927, {1, 0, 0});
    }
    Zolmar5Model model{3};
};

TEST_F(DropLink, DirectionStoresItsMiddleComponentNegated) {
    set(model, 28529, {0.1, 0.2, 0.2});
    ASSERT_EQ(model.run(piece7), 0) << model.text();
    EXPECT_EQ(model.at(28607), 0.1 / 0.3);
    EXPECT_EQ(model.at(28606), -(0.2 / 0.3));
    EXPECT_EQ(model.at(28605), 0.2 / 0.3);
    EXPECT_EQ(model.at(36371), 0.1 / 0.3);
    EXPECT_EQ(model.at(36372), 0.2 / 0.3);
    EXPECT_EQ(model.at(36373), 0.2 / 0.3);
}

TEST_F(DropLink, GuardKeepsTheLoopCoefficientAwayFromZero) {
    /* The rod straight up and e_rod x b = (0, 0, t): the triple product is
     * t itself. */
    set(model, 28529, {0.0, 0.0, 0.3});
    const struct {
        double t, aux2;
    } cases[] = {{0.0, -1e-10}, {5e-11, 1e-10}, {-5e-11, -1e-10}, {NAN, -1e-10}, {0.3, 0.3}};
    for (const auto& c : cases) {
        set(model, 18939, {0.0, c.t, 0.0});
        ASSERT_EQ(model.run(piece7), 0) << model.text();
        EXPECT_EQ(model.at(28597), c.aux2) << "t = " << c.t;
    }
}

/* The rear-left steering link with its rod exactly along the nominal
 * direction (0, 0.333, 0.026) of the chassis frame, the chassis turned
 * about its vertical axis. */
TEST(SteeringLink, RodAlongItsNominalDirectionGivesTheChassisAxes) {
    Zolmar5Model model{3};
    ASSERT_EQ(model.evaluate_parameters(), 0);
    place_vehicle(model);
    const double c = cos(0.3), s = sin(0.3);
    set(model, 22238, {c, s, 0, -s, c, 0, 0, 0, 1});
    set(model, 11716, {0, 0, 0});
    set(model, 27033, {0, 0, 0});
    set(model, 10156, {0.0});
    /* R_c^T (0, 0.333, 0.026) */
    set(model, 26821, {-s * 0.333, c * 0.333, 0.026});
    set(model, 22743, {0.02, -0.01, 0.05});
    set(model, 33428, {1.0, 0.1, 0.02});
    ASSERT_EQ(model.run(piece6), 0) << model.text();
    for (int k = 0; k < 9; ++k) EXPECT_NEAR(model.at(27024 + k), model.at(22238 + k), 1e-15) << k;
    /* Both velocity forms give the rate of the rod direction, through
     * different sums. */
    for (int i = 0; i < 3; ++i) {
        const double first = model.at(26967 + i), second = model.at(33440 + i);
        EXPECT_NE(first, 0.0);
        EXPECT_NEAR(second, first, 1e-12 * fabs(first) + 1e-15) << i;
    }
}

}  // namespace
}  // namespace zolmar5_test
