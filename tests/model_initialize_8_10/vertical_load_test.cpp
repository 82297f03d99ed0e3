/* The rear-right tyre's vertical load (the second stretch of piece 8) on a
 * fixture where the linkage stands still and only the hub moves along the
 * contact normal: the fade-in over rho_transition, the limited deflection
 * rate, the load that never pulls, and the king pin's branch sign. */
#include <gtest/gtest.h>

#include <math.h>

#include "Zolmar5_equ_init/initialize_8_9.h"
#include "support.h"

namespace zolmar5_test {
namespace {

int vertical_load(qel_t* qel) {
    zolmar5::init89::rear_right_vertical_load(qel);
    return 0;
}

class VerticalLoad : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        model.fill(22743, 22745, 0.0);  /* chassis at rest */
        model.fill(27395, 27397, 0.0);  /* lower arm at rest */
        model.fill(27678, 27680, 0.0);  /* upper joint at rest */
        set(model, 27908, {1.0});       /* king pin's normal length */
        set(model, 37731, {1.0});       /* its root */
        set(model, 27988, {1.0});       /* its discriminant */
        set(model, 27990, {1.0, 0.0});  /* ksin, kcos */
        set(model, 31634, {0, 0, 1});   /* contact normal */
        set(model, 31078, {0.01});      /* deflection */
    }
    /* The hub and the king pin's lower and upper points moving together
     * with the given normal velocity: a deflection rate of -v. */
    void sink(double v) {
        set(model, 33769, {0.0, 0.0, v});
        set(model, 33772, {0.0, 0.0, v});
    }
    const char* const kRhoRatio =
        "vehicle.chassis.wheel_4.summary_rho / vehicle.chassis.wheel_4.forces.verticalDynamics.rho_transition";
    Zolmar5Model model{3};
};

/* Inside +-0.15 the rate passes; beyond it the excess counts 0.01 times. */
TEST_F(VerticalLoad, LimitsTheDeflectionRateBeyondItsBand) {
    const double cases[][2] = {{0.25, 0.151}, {-0.25, -0.151}, {0.1, 0.1}, {-0.1, -0.1}};
    for (const auto& c : cases) {
        sink(-c[0]);
        ASSERT_EQ(model.run(vertical_load), 0);
        EXPECT_EQ(model.at(31613), c[0]);
        EXPECT_EQ(model.at(31666), c[1]) << c[0];
    }
}

/* Stiffness and damping fade in over the first rho_transition (0.01). */
TEST_F(VerticalLoad, FadesTheCoefficientsInOverTheTransition) {
    const double cases[][2] = {{0.01, 1.0}, {0.02, 1.0}, {0.005, 0.5}, {0.0, 0.0}, {-0.01, 0.0}};
    for (const auto& c : cases) {
        model.at(31078) = c[0];
        sink(-0.1);
        ASSERT_EQ(model.run(vertical_load), 0);
        EXPECT_EQ(model.at(31156), c[1] * model.at(9480)) << c[0];
        EXPECT_EQ(model.at(31157), c[1] * model.at(9481)) << c[0];
    }
    EXPECT_EQ(model.at(31161), 0.0);
}

/* The tyre never pulls: a negative or not-a-number sum gives no load. */
TEST_F(VerticalLoad, GivesNoLoadForANegativeOrUndefinedSum) {
    model.at(31078) = 0.0001;
    sink(0.25);
    ASSERT_EQ(model.run(vertical_load), 0);
    ASSERT_LT(model.at(31160), 0.0);
    EXPECT_EQ(model.at(31161), 0.0);
    EXPECT_FALSE(signbit(model.at(31161)));
    model.at(31078) = NAN;
    ASSERT_EQ(model.run(vertical_load), 0);
    ASSERT_TRUE(isnan(model.at(31160)));
    EXPECT_EQ(model.at(31161), 0.0);
}

/* Both divisions of the fade-in are made, and both report a zero
 * transition. */
TEST_F(VerticalLoad, ReportsAZeroTransitionTwice) {
    model.at(5226) = 0.0;
    model.clear_log();
    ASSERT_EQ(model.run(vertical_load), 0);
    EXPECT_EQ(model.count(kRhoRatio), 2);
}

/* The king pin's branch flag: only exactly 1.0 takes the first sign; the
 * flag flips the root's terms of ksin's rate and leaves the rest. */
TEST_F(VerticalLoad, TakesTheKingPinsBranchFromAFlagOfExactlyOne) {
    set(model, 33772, {0.1, 0.2, 0.3}); /* the king pin's lower point moving */
    set_identity(model, 28007);         /* its rod frame */
    set(model, 27983, {0.3, 0.4, 0.2}); /* its angle equation's coefficients */
    set(model, 27987, {0.5});           /* and their root */
    model.at(21918) = 0.0;
    ASSERT_EQ(model.run(vertical_load), 0);
    const double other = model.at(33887);
    const double rest = -model.at(33881) * model.at(27984) - model.at(33880) * model.at(27985);
    for (double flag : {0.5, double(NAN), 2.0}) {
        model.at(21918) = flag;
        ASSERT_EQ(model.run(vertical_load), 0);
        EXPECT_EQ(model.at(33887), other) << flag;
    }
    model.at(21918) = 1.0;
    ASSERT_EQ(model.run(vertical_load), 0);
    ASSERT_NE(other - rest, 0.0);
    EXPECT_NEAR(model.at(33887) - rest, -(other - rest), 1e-12 * fabs(other - rest));
}

}  // namespace
}  // namespace zolmar5_test
