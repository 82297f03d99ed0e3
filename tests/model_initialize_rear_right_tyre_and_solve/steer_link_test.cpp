/* The lever arms that the torn block divides by (the rear-right steer
 * link's stretch of piece 8): kept at least 1e-10 from zero with their
 * sign, zero and not-a-number going negative. */
#include <gtest/gtest.h>

#include <math.h>

#include "Zolmar5_equ_init/initialize_rear_right_tyre.h"
#include "support.h"

namespace zolmar5_test {
namespace {

int steer_link(qel_t* qel) {
    zolmar5::init89::rear_right_steer_link(qel);
    return 0;
}

/* The king pin's lever: the unit x axis of the lower arm seen through an
 * upper arm whose first row is (a, 0, 0), against the axes' cross product
 * (0, 1, 0) × (0, 0, 1) = (1, 0, 0): the lever is a itself. The steer
 * link's lever: a rod along x seen through an upright whose first row is
 * (b, 0, 0), about 0.0276 b. */
class Levers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        set_identity(model, 22238);
        set_identity(model, 28436);
        set(model, 27889, {1, 0, 0});
        set(model, 18811, {0, 1, 0});
        set(model, 18823, {0, 0, 1});
        model.fill(27646, 27654, 0.0);
        model.fill(28424, 28432, 0.0);
        model.fill(28225, 28227, 0.0);
        set(model, 28019, {0.3340134727821619 + model.at(10162), 0.0, 0.0});
    }
    Zolmar5Model model{3};
};

TEST_F(Levers, KeepsTheKingPinsLeverAwayFromZeroWithItsSign) {
    const double cases[][2] = {{0.0, -1e-10},    {-0.0, -1e-10}, {4e-11, 1e-10}, {-4e-11, -1e-10},
                               {0.25, 0.25},     {-0.25, -0.25}, {NAN, -1e-10}};
    for (const auto& c : cases) {
        model.at(27646) = c[0];
        ASSERT_EQ(model.run(steer_link), 0);
        if (isnan(c[0])) {
            EXPECT_TRUE(isnan(model.at(27887)));
        } else {
            EXPECT_EQ(model.at(27887), c[0]);
        }
        EXPECT_EQ(model.at(27888), c[1]) << c[0];
    }
}

TEST_F(Levers, KeepsTheSteerLinksLeverAwayFromZeroWithItsSign) {
    struct Case {
        double row;
        double lever; /* z[28125], or 0 where it passes z[28124] */
    };
    const Case cases[] = {{0.0, -1e-10}, {1e-9, 1e-10}, {-1e-9, -1e-10}, {10.0, 0.0}, {-10.0, 0.0}, {NAN, -1e-10}};
    for (const Case& c : cases) {
        model.at(28424) = c.row;
        ASSERT_EQ(model.run(steer_link), 0);
        if (c.lever == 0.0) {
            ASSERT_GT(fabs(model.at(28124)), 1e-10);
            EXPECT_EQ(model.at(28125), model.at(28124)) << c.row;
        } else {
            EXPECT_EQ(model.at(28125), c.lever) << c.row;
        }
    }
}

/* The tyre torques on the hub carrier's axes 1 and 3 sum their terms left
 * to right, as the simulation does: g1 tW_x + g2 tW_y + g3 t_n + pa Fa -
 * pb Fb, with the lever's component along the spin axis formed first. */
TEST_F(Levers, SumsTheHubTorquesLeftToRight) {
    set(model, 31703, {0.05, 0.99, -0.12}); /* contact axes on carrier axis 1 */
    set(model, 31709, {-0.12, 0.07, 0.99}); /* and on axis 3 */
    set(model, 31072, {-31.7, 129.9, 17.9}); /* tW_x, tW_y, t_n */
    set(model, 36456, {0.0131, 0.0178, -0.2987});
    set(model, 31180, {0.0, 1.0, 0.0});
    model.at(36459) = -0.3365;
    model.at(36461) = -0.3365;
    set(model, 31770, {3472.0, -1574.6, 2988.1});
    ASSERT_EQ(model.run(steer_link), 0) << model.text();
    ASSERT_EQ(model.at(36460), 0.0178);
    struct Torque {
        int M, g, pa, Fa, pb, Fb;
    };
    for (const Torque& q : {Torque{31773, 31703, 36460, 31772, 36461, 31771},
                            Torque{31775, 31709, 36459, 31771, 36460, 31770}}) {
        const double moments = (model.at(q.g) * model.at(31072) + model.at(q.g + 1) * model.at(31073)) +
                               model.at(q.g + 2) * model.at(31074);
        const double lever = model.at(q.pa) * model.at(q.Fa), other = model.at(q.pb) * model.at(q.Fb);
        const double written = (moments + lever) - other;
        ASSERT_NE(written, moments + (lever - other)) << q.M << ": the groupings agree here";
        EXPECT_EQ(model.at(q.M), written) << q.M;
    }
}

}  // namespace
}  // namespace zolmar5_test
