/* The rear-right tyre's vertical load (the second stretch of piece 8) on a
 * fixture where the linkage stands still and only the hub moves along the
 * contact normal: the fade-in over rho_transition, the limited deflection
 * rate, the load that never pulls, and the king pin's branch sign. */
#include <gtest/gtest.h>

#include <math.h>

#include "Zolmar5_equ_init/initialize_rear_right_tyre.h"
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

/* A turning chassis carries its rate through the linkage to the hub; with
 * general hub axes, contact point and contact normal every term of the
 * deflection rate counts. */
void turn_the_linkage(Zolmar5Model& model) {
    set(model, 22743, {0.3, -0.2, 0.5});    /* chassis rate */
    set(model, 27395, {0.1, 0.25, -0.15});  /* lower arm rate */
    set(model, 33772, {0.4, -0.3, 0.2});    /* king pin's lower point */
    set(model, 33769, {0.35, -0.2, 0.25});  /* upper inner joint's centre */
    set(model, 27911, {1, 0, 0});           /* king pin's rod frame rows */
    set(model, 27920, {0, 1, 0});
    set(model, 27923, {0, 0, 1});
    set_identity(model, 27970);             /* steering revolute */
    set_identity(model, 28424);             /* upright */
    set_identity(model, 27583);             /* mounted frame */
    set(model, 31165, {0.8, 0.0, 0.6});     /* hub axes R3, eC_y, R2 */
    set(model, 31180, {0.0, 1.0, 0.0});
    set(model, 31168, {-0.6, 0.0, 0.8});
    set(model, 31177, {0.6, 0.0, -0.8});    /* wheel frame C */
    set(model, 31183, {0.8, 0.0, 0.6});
    set(model, 31615, {0.1173, 0.0291, -0.2713}); /* contact point in C */
    set(model, 31634, {0.6, -0.28, 0.75});  /* contact normal */
}

/* The deflection rate sums each component of the wheel point's velocity
 * from the hub centre's velocity on, (h1 + wH2 d3) - wH3 d2, and the normal
 * components left to right: the same grouping as the simulation's. */
TEST_F(VerticalLoad, SumsTheDeflectionRateFromTheHubVelocityOn) {
    turn_the_linkage(model);
    ASSERT_EQ(model.run(vertical_load), 0) << model.text();
    double n[3], h[3], o[3], d[3];
    for (int k = 0; k < 3; ++k) {
        n[k] = model.at(31634 + k);
        h[k] = model.at(32623 + k);
        o[k] = model.at(31650 + k);
        d[k] = model.at(31646 + k);
        ASSERT_NE(o[k], 0.0) << "the hub turns";
    }
    const double a1 = (h[0] + o[1] * d[2]) - o[2] * d[1];
    const double a2 = (h[1] + o[2] * d[0]) - o[0] * d[2];
    const double a3 = (h[2] + o[0] * d[1]) - o[1] * d[0];
    const double rate = -((n[0] * a1 + n[1] * a2) + n[2] * a3);
    const double b1 = h[0] + (o[1] * d[2] - o[2] * d[1]);
    const double b2 = h[1] + (o[2] * d[0] - o[0] * d[2]);
    const double b3 = h[2] + (o[0] * d[1] - o[1] * d[0]);
    ASSERT_NE(rate, -((n[0] * b1 + n[1] * b2) + n[2] * b3)) << "the groupings agree here";
    EXPECT_EQ(model.at(31613), rate);
}

/* The hub's angular velocity in world coordinates: its hub-axis
 * components with the rows R3, eC_y and R2 in that order, summed as
 * (w1 R3 + w2 eC_y) + w3 R2, as the simulation sums it. */
TEST_F(VerticalLoad, SumsTheHubRateInWorldAxesInTheHubAxesOrder) {
    turn_the_linkage(model);
    /* turned hub axes R3, eC_y, R2, every component in play */
    set(model, 31165, {0.57030557565825191, 0.28812080823232111, -0.7692450521366152});
    set(model, 31180, {0.3956869717073036, 0.7243001433518016, 0.56464247339503537});
    set(model, 31168, {0.71984954733208895, -0.62639899601141891, 0.29906676010829569});
    ASSERT_EQ(model.run(vertical_load), 0) << model.text();
    const double w[3] = {model.at(31670), model.at(31671), model.at(31672)};
    bool differs = false;
    for (int c = 0; c < 3; ++c) {
        const double R3 = model.at(31165 + c), R1 = model.at(31180 + c), R2 = model.at(31168 + c);
        const double written = (w[0] * R3 + w[1] * R1) + w[2] * R2;
        differs = differs || written != (w[1] * R1 + w[2] * R2) + w[0] * R3;
        EXPECT_EQ(model.at(31650 + c), written) << "component " << c + 1;
    }
    EXPECT_TRUE(differs) << "the groupings agree here";
}

/* The hub centre's velocity walks the last lever back as the simulation
 * does: p6 - ((c1 eC_y + c2 R2) + c3 R3), c the lever's rate w x r. */
TEST_F(VerticalLoad, WalksTheLastLeverBackAsTheSimulationDoes) {
    turn_the_linkage(model);
    set(model, 31165, {0.57030557565825191, 0.28812080823232111, -0.7692450521366152});
    set(model, 31180, {0.3956869717073036, 0.7243001433518016, 0.56464247339503537});
    set(model, 31168, {0.71984954733208895, -0.62639899601141891, 0.29906676010829569});
    set(model, 14461, {0.01, 0.06, -0.02}); /* the last lever */
    ASSERT_EQ(model.run(vertical_load), 0) << model.text();
    const int p6[3] = {34217, 34226, 34235};
    const double c[3] = {model.at(35908), model.at(35909), model.at(35910)};
    bool differs = false;
    for (int k = 0; k < 3; ++k) {
        const double R1 = model.at(31180 + k), R2 = model.at(31168 + k), R3 = model.at(31165 + k);
        const double written = model.at(p6[k]) - ((c[0] * R1 + c[1] * R2) + c[2] * R3);
        differs = differs || written != (model.at(p6[k]) - R1 * c[0]) - (R3 * c[2] + R2 * c[1]);
        EXPECT_EQ(model.at(32623 + k), written) << "component " << k + 1;
    }
    EXPECT_TRUE(differs) << "the groupings agree here";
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
