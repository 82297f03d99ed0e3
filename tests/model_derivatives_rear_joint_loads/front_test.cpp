/* The head of piece 13: the front stabilizer's right linkage closing loads,
 * the front hubs relative to the front mount, the front hub angles and the
 * front slip angle. */
#include <gtest/gtest.h>

#include <math.h>

#include "joint_forces_fixture.h"

namespace {

using joint_forces_test::prepare_inputs;
using joint_forces_test::set_vector;
using zolmar5_test::Zolmar5Model;

class Front : public ::testing::Test {
protected:
    void SetUp() override { prepare_inputs(model); }
    /* The front mount's world velocity with the given chassis components. */
    void mount_velocity(double longitudinal, double lateral) {
        for (int k = 0; k < 3; ++k) {
            model.at(32493 + k) = model.at(22238 + k) * longitudinal + model.at(22241 + k) * lateral;
        }
    }
    Zolmar5Model model{3};
};

TEST_F(Front, SlipAngleTakesTheLongitudinalSpeedsMagnitudeAboveItsFloor) {
    ASSERT_EQ(model.at(7791), 0.25);
    ASSERT_EQ(model.at(7792), 1.0);
    struct Case {
        const char* name;
        double longitudinal, lateral;
        double vx;
    };
    const Case cases[] = {
        {"standing", 0.0, 0.0, 0.25},
        {"slow, below the floor", 0.1, 0.05, 0.25},
        {"driving", 12.0, 0.8, 12.0},
        {"reversing", -3.0, 0.4, 3.0},
    };
    for (const Case& c : cases) {
        mount_velocity(c.longitudinal, c.lateral);
        ASSERT_EQ(model.run(model_ode_derivatives_13), 0);
        EXPECT_NEAR(model.at(26064), c.longitudinal, 1e-12) << c.name;
        EXPECT_NEAR(model.at(26067), c.vx, 1e-12) << c.name;
        EXPECT_EQ(model.at(26068), model.at(26065)) << c.name;
        EXPECT_EQ(model.at(26029), atan2(model.at(26068), model.at(26067))) << c.name;
        EXPECT_NEAR(model.at(26029), atan2(c.lateral, c.vx), 1e-12) << c.name;
    }
    EXPECT_TRUE(model.lines().empty()) << model.text();
}

TEST_F(Front, HubFramesAlignedWithTheChassisInTheReorderedAxesHaveZeroAngles) {
    /* Q rows 3, 1, 2 are the chassis rows 1, 2, 3. */
    const int row_of[3] = {1, 2, 0};
    for (int hub : {32299, 32311}) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) model.at(hub + 3 * r + c) = model.at(22238 + 3 * row_of[r] + c);
        }
    }
    ASSERT_EQ(model.run(model_ode_derivatives_13), 0);
    for (int i : {37829, 37830, 26038, 26028, 26026, 26045, 26025, 26027, 26030}) {
        EXPECT_NEAR(model.at(i), 0.0, 1e-12) << i;
    }
}

TEST_F(Front, HubsLiePlusMinusThreeQuartersOfAMetreFromTheFrontMount) {
    /* Hub bearing points 0.75 to either side of the front mount, in the
     * chassis's lateral direction. */
    for (int k = 0; k < 3; ++k) {
        model.at(22401 + k) = model.at(31839 + k) + 0.75 * model.at(22241 + k) + 0.2 * model.at(22238 + k);
        model.at(22404 + k) = model.at(31839 + k) - 0.75 * model.at(22241 + k) + 0.2 * model.at(22238 + k);
    }
    ASSERT_EQ(model.run(model_ode_derivatives_13), 0);
    EXPECT_NEAR(model.at(26019), 0.75, 1e-12);
    EXPECT_NEAR(model.at(26020), -0.75, 1e-12);
    EXPECT_NEAR(model.at(26023), 0.0, 1e-12);
    EXPECT_NEAR(model.at(26024), 0.0, 1e-12);
    EXPECT_NEAR(model.at(26031), 1.5, 1e-12);
    EXPECT_NEAR(model.at(26017), 0.2, 1e-12);
}

TEST_F(Front, DampersDissipateTheirCoefficientTimesTheSquaredRate) {
    model.at(26006) = 0.3;
    model.at(26008) = -3500.0 * 0.3;
    model.at(26009) = 0.02;
    model.at(10145) = 0.0;
    ASSERT_EQ(model.run(model_ode_derivatives_13), 0);
    EXPECT_EQ(model.at(26010), 3500.0 * 0.3 * 0.3);
    EXPECT_EQ(model.at(26007), 0.02);
}

TEST_F(Front, StabilizerLinkWithoutLoadsHasZeroLoads) {
    for (int v : {25851, 25942, 25158}) set_vector(model, v, 0.0, 0.0, 0.0);
    ASSERT_EQ(model.run(model_ode_derivatives_13), 0);
    for (int i = 25860; i <= 25866; ++i) EXPECT_EQ(model.at(i), 0.0) << i;
    for (int i = 25948; i <= 25965; ++i) EXPECT_EQ(model.at(i), 0.0) << i;
}

/* A drop-link force along the rod gives a negative signed axial force at
 * joint 1, one against it a positive one. */
TEST_F(Front, StabilizerLinkSignedAxialForceOpposesItsScalarProductWithTheRod) {
    /* Stabilizer frame aligned with the world, so S rho = rho. */
    const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) model.at(25149 + k) = I[k];
    set_vector(model, 25924, 0.1, 0.02, 0.3);
    const double rod = sqrt(0.1 * 0.1 + 0.02 * 0.02 + 0.3 * 0.3);
    for (double s : {1.0, -1.0}) {
        /* -fS = s 50 rho / |rho| */
        set_vector(model, 25158, -s * 50.0 * 0.1 / rod, -s * 50.0 * 0.02 / rod, -s * 50.0 * 0.3 / rod);
        ASSERT_EQ(model.run(model_ode_derivatives_13), 0);
        EXPECT_NEAR(model.at(25949), -s * 50.0, 1e-9) << s;
        EXPECT_NEAR(model.at(25950), 0.0, 1e-9) << s;
    }
}

}  // namespace
