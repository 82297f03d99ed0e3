/* The rear stabilizer's right linkage at velocity level (the end of piece
 * 8 and the start of piece 9) and the chassis-frame loads of piece 9, on
 * small fixtures: the limited discriminant's rate, the branch sign, the
 * triple product kept away from zero, the mirrored lever arms, the zeros
 * and copies. */
#include <gtest/gtest.h>

#include <math.h>

#include "Zolmar5_equ_init/initialize_rear_right_tyre.h"
#include "support.h"

namespace zolmar5_test {
namespace {

int stabilizer_rates(qel_t* qel) {
    zolmar5::init89::rear_stabilizer_right_rates(qel);
    return 0;
}

/* The revolute about the chassis z axis at angle 0, chassis and lower arm
 * along the world axes, the drop link from the lower arm's origin to the
 * revolute's point q = (-1, -1, v) with length 1, and the fixed vectors f
 * = (1, 0, 0), g = (0, g2, 0) of the triple product. */
class StabilizerClosing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        set_identity(model, 22238);               /* chassis */
        set_identity(model, 28436);               /* lower arm (body A) */
        set(model, 17797, {0, 0, 1});             /* revolute axis */
        set(model, 37737, {1.0, 0.0});            /* cos, sin of its angle */
        set(model, 28675, {1, 0, 0});             /* first row of its rotation */
        model.fill(17832, 17834, 0.0);
        model.fill(17858, 17860, 0.0);
        model.fill(17876, 17878, 0.0);
        model.fill(28801, 28803, 0.0);
        set(model, 10167, {1.0});
        set(model, 17871, {0.0});
        set(model, 18969, {1, 0, 0});
    }
    void place(double v, double g2) {
        set(model, 28716, {-1.0, -1.0, v});
        set(model, 18981, {0.0, g2, 0.0});
    }
    Zolmar5Model model{3};
};

struct TripleCase {
    double v, g2;     /* the fixture's third rod component and g's sign */
    double product;   /* z[28783] that results */
    double limited;   /* z[28784] */
};

TEST_F(StabilizerClosing, KeepsTheTripleProductAwayFromZeroWithItsSign) {
    const TripleCase cases[] = {
        {0.0, 1.0, 0.0, -1e-10},      {0.0, -1.0, -0.0, -1e-10},  {4e-11, 1.0, 4e-11, 1e-10},
        {-4e-11, 1.0, -4e-11, -1e-10}, {0.25, 1.0, 0.25, 0.25},    {-0.25, 1.0, -0.25, -0.25},
        {NAN, 1.0, NAN, -1e-10},
    };
    for (const TripleCase& c : cases) {
        place(c.v, c.g2);
        ASSERT_EQ(model.run(model_ode_initialize_9), 0);
        if (isnan(c.product)) {
            EXPECT_TRUE(isnan(model.at(28783)));
        } else {
            EXPECT_EQ(model.at(28783), c.product) << c.v;
            EXPECT_EQ(signbit(model.at(28783)), signbit(c.product)) << c.v << " " << c.g2;
        }
        EXPECT_EQ(model.at(28784), c.limited) << c.v << " " << c.g2;
    }
}

/* The second rod component is stored negated; the world direction takes
 * the quotient's own sign back. */
TEST_F(StabilizerClosing, StoresTheRodsSecondUnitComponentNegated) {
    place(0.5, 1.0);
    ASSERT_EQ(model.run(model_ode_initialize_9), 0);
    EXPECT_EQ(model.at(28790), -1.0);
    EXPECT_EQ(model.at(28793), 1.0);
    EXPECT_EQ(model.at(36382), -1.0);
    EXPECT_EQ(model.at(36383), 0.5);
}

TEST_F(StabilizerClosing, ReportsAZeroRodLengthOncePerComponent) {
    place(0.5, 1.0);
    set(model, 10167, {0.0});
    model.clear_log();
    ASSERT_EQ(model.run(model_ode_initialize_9), 0);
    for (int k = 1; k <= 3; ++k) {
        const std::string text = "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_a[" +
                                 std::to_string(k) + "] / (";
        EXPECT_EQ(model.count(text), 1) << k;
    }
    EXPECT_TRUE(isinf(model.at(28794)));
    EXPECT_TRUE(isinf(model.at(28792)));
}

TEST_F(StabilizerClosing, HoldsItsZerosAndCopiesTheConstant) {
    for (int i : {35761, 35762, 35763, 35767, 35768, 35769, 35770, 35771, 35772, 35779, 35780, 35781,
                  35782, 35783, 35784, 34743, 34744, 34749, 34750, 34751, 34752, 34753, 34754, 25510, 25511,
                  34653, 34654, 34655, 34712}) {
        model.at(i) = 7.0;
    }
    place(0.5, 1.0);
    model.at(129) = 3.25;
    ASSERT_EQ(model.run(model_ode_initialize_9), 0);
    for (int i : {35761, 35762, 35763, 35767, 35768, 35769, 35770, 35771, 35772, 35779, 35780, 35781,
                  35782, 35783, 35784, 34743, 34744, 34749, 34750, 34751, 34752, 34753, 34754, 25510, 25511,
                  34653, 34654, 34655, 34712}) {
        EXPECT_EQ(model.at(i), 0.0) << i;
    }
    for (int i : {31799, 31800, 31801, 31802, 31803}) EXPECT_EQ(model.at(i), 3.25) << i;
}

/* The right linkages' lever arms mirror the left ones' in y: a force
 * along x gives opposite torques about z at the front, and about z at the
 * rear. */
TEST_F(StabilizerClosing, MirrorsTheLeverArmsOfTheRightLinkages) {
    place(0.5, 1.0);
    set(model, 23887, {1.0});                 /* front-left damper, F along x */
    model.fill(36105, 36107, 0.0);
    set(model, 36174, {-1.0, 0.0, 0.0});      /* front-right damper: F = -Rc f */
    set(model, 25081, {0.0});
    set(model, 36289, {-1.0, 0.0, 0.0});      /* rear-left damper */
    set(model, 36358, {-1.0, 0.0, 0.0});      /* rear-right damper */
    set(model, 27170, {0.0});
    set(model, 28362, {0.0});
    ASSERT_EQ(model.run(model_ode_initialize_9), 0);
    EXPECT_EQ(model.at(25079), 1.0);
    EXPECT_EQ(model.at(23892), -0.55);
    EXPECT_EQ(model.at(25084), 0.55);
    EXPECT_EQ(model.at(27168), 1.0);
    EXPECT_EQ(model.at(27173), -0.541);
    EXPECT_EQ(model.at(28365), 0.541);
    EXPECT_EQ(model.at(27172), 0.325);
    EXPECT_EQ(model.at(28364), 0.325);
}

/* The discriminant's rate passes only while the discriminant is strictly
 * above its floor 1e-12. */
class StabilizerRates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        set_identity(model, 22238);
        set_identity(model, 28436);
        set(model, 17797, {0, 0, 1});
        set(model, 22743, {0.0, 0.0, 0.5}); /* chassis turning about z */
        set(model, 28687, {0.0});
        set(model, 28689, {0.3, 0.4, 0.2}); /* the angle equation's coefficients */
        set(model, 28693, {0.5});
        set(model, 37739, {0.5});
        set(model, 28696, {0.6, 0.8});      /* kcos, ksin */
    }
    Zolmar5Model model{3};
};

TEST_F(StabilizerRates, PassesTheDiscriminantsRateOnlyAboveItsFloor) {
    model.at(28694) = 1e-12;
    ASSERT_EQ(model.run(stabilizer_rates), 0);
    EXPECT_EQ(model.at(34039), 0.0);
    EXPECT_EQ(model.at(34037), 0.0);
    model.at(28694) = nextafter(1e-12, 1.0);
    ASSERT_EQ(model.run(stabilizer_rates), 0);
    EXPECT_NE(model.at(34038), 0.0);
    EXPECT_EQ(model.at(34039), model.at(34038));
}

/* The branch flag exactly 1 takes the negative root; 0, 0.5 and NaN the
 * positive one. The sign flips only the root's terms. */
TEST_F(StabilizerRates, TakesTheNegativeBranchOnlyForAFlagOfExactlyOne) {
    model.at(28694) = 1.0;
    model.at(21920) = 0.0;
    ASSERT_EQ(model.run(stabilizer_rates), 0);
    const double ksin_plus = model.at(34041), kcos_plus = model.at(34040);
    for (double other : {0.5, double(NAN)}) {
        model.at(21920) = other;
        ASSERT_EQ(model.run(stabilizer_rates), 0);
        EXPECT_EQ(model.at(34041), ksin_plus) << other;
        EXPECT_EQ(model.at(34040), kcos_plus) << other;
    }
    model.at(21920) = 1.0;
    ASSERT_EQ(model.run(stabilizer_rates), 0);
    EXPECT_NE(model.at(34041), ksin_plus);
    /* ksin' = σ (k2' root + root' k2) + rest: the σ part changes sign. */
    const double rest = model.at(34035) * (-model.at(28690)) + (-model.at(34034)) * model.at(28691);
    EXPECT_NEAR(model.at(34041) - rest, -(ksin_plus - rest), 1e-12);
}

TEST_F(StabilizerRates, ReportsAnAngleWithoutDirection) {
    model.at(28694) = 1.0;
    set(model, 28696, {0.0, 0.0});
    model.clear_log();
    ASSERT_EQ(model.run(stabilizer_rates), 0);
    EXPECT_EQ(model.count("motion._der_ksin_angle * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion.kcos_angle"), 1);
    EXPECT_TRUE(isnan(model.at(34031)));
}

}  // namespace
}  // namespace zolmar5_test
