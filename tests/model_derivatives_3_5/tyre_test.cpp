/* The rear tyres' stages: vertical load, friction and longitudinal force,
 * then lateral force, combined slip and moments, run on prepared inputs;
 * and the right wheel's mirrored lateral sense against the left wheel. */
#include <gtest/gtest.h>

#include "Zolmar5_equ/derivatives_3_5_wheel.h"
#include "support.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::d35;

// The model runs functions that take only a qel_t*, so these wrappers fix the wheel. All five
// friction arguments are entered as empty arrays, which leaves the wheel on the ground's base
// friction.
int longitudinal4(qel_t* qel) {
    array_arg friction[5];
    const arg_shape empty[5] = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    args_enter(friction, empty, 5);
    tyre_longitudinal(qel, kTyreWheel4, friction);
    return 0;
}
int lateral4(qel_t* qel) {
    tyre_lateral(qel, kTyreWheel4);
    return 0;
}
int lateral3(qel_t* qel) {
    tyre_lateral(qel, kTyreWheel3);
    return 0;
}

/* The rear-right wheel upright on a level road, its upright frame and the
 * frames after it at rest except for the given velocity of the upright's
 * origin, with deflection rho. */
void wheel4_at(Zolmar5Model& model, double rho, double vx, double vz) {
    // Sets inputs only; the caller still has to run the longitudinal stage before reading results,
    // and that stage before the lateral one.
    const tyre_wheel& t = kTyreWheel4;
    model.at(t.rho) = rho;
    set(model, t.normal, {0, 0, 1});
    set(model, t.dir_x, {1, 0, 0});
    set(model, t.dir_y, {0, 1, 0});
    set(model, t.point, {0, 0, -0.3});
    set(model, t.eC_y, {0, 1, 0});
    set(model, t.hub2, {0, 0, 1});
    set(model, t.hub3, {1, 0, 0});
    set(model, t.w_upright, {0, 0, 0});
    // With identity frames, no rotation and an upward normal, vx is the tyre's forward speed and
    // -vz its compression rate.
    set_matrix_identity(model, t.T_upright);
    set_matrix_identity(model, t.T_mount);
    model.at(t.v_upright.c[0]) = vx;
    model.at(t.v_upright.c[1]) = 0.0;
    model.at(t.v_upright.c[2]) = vz;
    set(model, t.road_uv, {20, -0.75});
    model.at(t.spin_rate) = 0.0;
    model.at(t.u_state) = 0.0;
}

class Tyre : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works on parameters that
    // were not evaluated.
    void SetUp() override { ASSERT_EQ(model.evaluate_parameters(), 0); }
    double at(int i) { return model.at(i); }
    Zolmar5Model model{3};
    const tyre_wheel& t = kTyreWheel4;
};

TEST_F(Tyre, OffTheGroundCarriesNoLoadWhateverTheRate) {
    // The tyre is 1 mm clear of the road while the hub sinks at 1, so an ungated damper would
    // produce a load here.
    wheel4_at(model, -0.001, 0.0, -1.0);
    ASSERT_EQ(model.run(longitudinal4), 0);
    EXPECT_EQ(at(t.stiffness), 0.0);
    EXPECT_EQ(at(t.damping), 0.0);
    EXPECT_EQ(at(t.spring), 0.0);
    EXPECT_EQ(at(t.fz), 0.0);
    // The relative load change is fz / Fz0' - 1, which is -1 at zero load.
    EXPECT_EQ(at(t.dfz), -1.0);
    EXPECT_EQ(at(t.sigma_kappa), 0.1);
    /* Without load the peak, stiffness, stiffness factor and force vanish;
     * the factor divides by the negative floor. */
    EXPECT_EQ(at(t.Dx), 0.0);
    EXPECT_EQ(at(t.Kx), 0.0);
    EXPECT_EQ(at(t.Bx), 0.0);
    // 0.0 and -0.0 compare equal, so the line above cannot see the sign; signbit shows that the
    // zero was divided by a negative number.
    EXPECT_TRUE(signbit(at(t.Bx)));
    ASSERT_EQ(model.run(lateral4), 0);
    EXPECT_EQ(at(t.Ky), 0.0);
    EXPECT_EQ(at(t.Dy), 0.0);
    EXPECT_EQ(at(t.By), 0.0);
    /* A zero stiffness over the negative floor: the zero changes sign. */
    EXPECT_NE(signbit(at(t.By)), signbit(at(t.Ky)));
    EXPECT_EQ(at(t.fy), 0.0);
}

TEST_F(Tyre, StiffnessAndDampingFadeInOverTheTransition) {
    // Pins the transition depth on which the factors below rest. A changed parameter then fails
    // here rather than as a puzzling force.
    ASSERT_EQ(at(5226), 0.01);
    struct Case {
        double rho, factor;
    };
    // The factor is rho / 0.01, held at 1 from there on. As the spring force also multiplies by
    // rho, a deflection of 0.005 carries a quarter of the force at 0.01, not half.
    for (const Case& c : {Case{0.0, 0.0}, Case{0.005, 0.5}, Case{0.01, 1.0}, Case{0.02, 1.0}}) {
        wheel4_at(model, c.rho, 0.0, 0.0);
        ASSERT_EQ(model.run(longitudinal4), 0);
        EXPECT_EQ(at(t.stiffness), c.factor * at(9480)) << c.rho;
        EXPECT_EQ(at(t.damping), c.factor * at(9481)) << c.rho;
        EXPECT_EQ(at(t.spring), c.rho * at(t.stiffness)) << c.rho;
    }
}

TEST_F(Tyre, CompressionRateBeyondItsKneeGrowsWithTheOuterSlope) {
    // 5239 is the slope beyond the knee and 5241 the knee itself.
    ASSERT_EQ(at(5239), 0.01);
    ASSERT_EQ(at(5241), 0.15);
    struct Case {
        double rate, limited;
    };
    // Up to 0.15 the rate passes unchanged. Beyond it only a hundredth of the excess counts: 0.15
    // + 0.01 * (1.15 - 0.15) = 0.16, and likewise with the opposite sign.
    for (const Case& c : {Case{1.15, 0.16}, Case{0.1, 0.1}, Case{-1.15, -0.16}}) {
        /* The hub sinks at the rate while the contact normal points up. */
        wheel4_at(model, 0.02, 0.0, -c.rate);
        ASSERT_EQ(model.run(longitudinal4), 0);
        EXPECT_EQ(at(t.rate), c.rate);
        // Subtracting the knee and adding it back can round, so this comparison allows a few units
        // in the last place, unlike the exact one above.
        EXPECT_DOUBLE_EQ(at(t.rate_limited), c.limited) << c.rate;
    }
    /* A rebound whose damper force outweighs the spring: no pulling load. */
    wheel4_at(model, 0.0001, 0.0, 1.0);
    ASSERT_EQ(model.run(longitudinal4), 0);
    // The unlimited sum must really be negative, otherwise the zero load below would prove nothing
    // about the cut-off.
    EXPECT_LT(at(t.fz_sum), 0.0);
    EXPECT_EQ(at(t.fz), 0.0);
}

TEST_F(Tyre, LowSpeedDampingFadesOutUpToVlow) {
    ASSERT_EQ(at(5223), 2.5);
    ASSERT_EQ(at(5224), 7700.0);
    struct Case {
        double vx, gain;
    };
    // The gain depends on the size of vx, not its sign: it is half of 7700 at half of 2.5 and
    // stays 0 from 2.5 upwards.
    for (const Case& c : {Case{0.0, 7700.0}, Case{1.25, 3850.0}, Case{-1.25, 3850.0},
                          Case{2.5, 0.0}, Case{10.0, 0.0}}) {
        wheel4_at(model, 0.02, c.vx, 0.0);
        ASSERT_EQ(model.run(longitudinal4), 0);
        EXPECT_EQ(at(t.vx), c.vx);
        EXPECT_EQ(at(t.kVlow), c.gain) << c.vx;
    }
}

TEST_F(Tyre, FrictionWithoutPatchesIsTheGroundsBaseFriction) {
    // Overwrites the parameter after SetUp has evaluated the model, so the new value must reach mu
    // through the stage itself.
    model.at(5911) = 0.8;
    wheel4_at(model, 0.02, 5.0, 0.0);
    ASSERT_EQ(model.run(longitudinal4), 0);
    EXPECT_EQ(at(t.mu), 0.8);
}

TEST(TyreForms, StiffnessFactorDivisorStaysAwayFromZero) {
    struct Case {
        double product, divisor;
    };
    // Products of at least 0.001 in size pass through. Smaller positive ones become 0.001, while
    // zero, small negative ones and NaN become -0.001. A zero product therefore gives a negative
    // divisor, which is where the negative zeros of an unloaded tyre come from.
    const Case cases[] = {{0.002, 0.002},  {0.001, 0.001},   {0.0005, 0.001}, {0.0, -0.001},
                          {-0.0005, -0.001}, {-0.002, -0.002}, {NAN, -0.001}};
    for (const Case& c : cases) EXPECT_EQ(away_from_zero(c.product, 0.001), c.divisor) << c.product;
}

/* Inputs of the lateral stage of a wheel, from the longitudinal stage and
 * earlier pieces: a loaded, rolling and slightly slipping tyre. */
void lateral_inputs(Zolmar5Model& model, const tyre_wheel& w, double inclination, double vy) {
    model.at(w.fz) = 3200.0;
    // Kept consistent with the load above, by the same relation that gives -1 for an unloaded
    // tyre.
    model.at(w.dfz) = 3200.0 / model.at(w.wp + FZ0PRIME) - 1.0;
    model.at(w.mu) = 0.95;
    model.at(w.inclination) = inclination;
    model.at(w.vx) = 12.0;
    model.at(w.vy) = vy;
    model.at(w.w) = 38.0;
    model.at(w.Re) = 0.31;
    model.at(w.sigma_alpha) = 0.35;
    model.at(w.kVlow) = 120.0;
    model.at(w.Kx) = 60000.0;
    model.at(w.kappa) = 0.03;
    model.at(w.Bxalpha) = 12.0;
    model.at(w.Fx0) = 1800.0;
    model.at(w.v_state) = 0.004;
    model.at(w.spin_rate) = 38.5;
    set(model, w.frame, {1, 0, 0.01, 0, 1, 0, -0.01, 0, 1});
    model.at(w.frame_hub_row) = 0.01;
    set(model, w.point_copy, {0.01, 0.002, -0.3});
    // The component of point_copy along eC_y = (0, 1, 0), so the two must change together.
    model.at(w.point_axial) = 0.002;
    set(model, w.eC_y, {0, 1, 0});
    set(model, w.hub2, {0, 0, 1});
    set(model, w.hub3, {1, 0, 0});
    set(model, w.hub_w, {0.01, 0.2, -0.02});
    // Cosine and negated sine of one angle: 0.36 + 0.64 = 1.
    model.at(w.hub_cos) = 0.6;
    model.at(w.hub_msin) = -0.8;
}

TEST_F(Tyre, RightWheelEvaluatesItsTyreInTheMirroredLateralSense) {
    /* Both wheels with the left wheel's tyre data, its zero coefficients
     * given values so that every term counts; the right wheel sees the
     * negated lateral velocity and inclination. */
    const tyre_wheel& L = kTyreWheel3;
    const struct {
        int coefficient;
        double value;
    } data[] = {{PEY3, 0.1},  {PEY4, 0.2},   {PHY1, 0.002}, {PHY2, 0.001}, {PHY3, 0.03},
                {PVY1, 0.01}, {PVY2, 0.005}, {PVY3, 0.1},   {PVY4, 0.05},  {QBZ3, 0.5},
                {QBZ4, 0.2},  {QBZ5, 0.1},   {QDZ3, 0.3},   {QDZ4, 0.2},   {QDZ6, 0.002},
                {QDZ7, 0.001}, {QDZ8, 0.4},  {QDZ9, 0.1},   {QHZ1, 0.002}, {QHZ2, 0.001},
                {QHZ3, 0.1},  {QHZ4, 0.05},  {RVY1, 0.05},  {RVY2, 0.01},  {RVY3, 0.1},
                {RVY4, 20.0}, {RVY6, 10.0},  {SSZ1, 0.01},  {SSZ2, 0.02},  {SSZ3, 0.03},
                {SSZ4, 0.04}, {QSX1, 0.02},  {QSX2, 0.5},   {QSX3, 0.05},  {QSY3, 0.01},
                {MBELT, 5.4}};
    // The values go into the left wheel's data only and reach the right wheel through the copy
    // loops below, so they have to be set first.
    for (const auto& d : data) model.at(L.mf + d.coefficient) = d.value;
    model.at(L.wp + GYRO) = 0.01;
    // The named offsets are the last entries of their blocks to be copied, so the bounds are
    // inclusive.
    for (int k = 0; k <= MBELT; ++k) model.at(kTyreWheel4.mf + k) = model.at(kTyreWheel3.mf + k);
    for (int k = 0; k <= R0; ++k) model.at(kTyreWheel4.wp + k) = model.at(kTyreWheel3.wp + k);
    for (int k = 0; k <= INCLINATION_LIMIT; ++k) {
        model.at(kTyreWheel4.ip + k) = model.at(kTyreWheel3.ip + k);
    }
    // The two calls differ only in the signs of inclination and lateral velocity. The longitudinal
    // stage is not run, since its results are supplied here.
    lateral_inputs(model, kTyreWheel3, 0.02, 0.3);
    lateral_inputs(model, kTyreWheel4, -0.02, -0.3);
    ASSERT_EQ(model.run(lateral3), 0);
    ASSERT_EQ(model.run(lateral4), 0);
    const tyre_wheel& R = kTyreWheel4;
    struct Pair {
        const char* name;
        int left, right;
    };
    // Quantities that the stage works out in the mirrored sense; with opposite inputs both wheels
    // must arrive at the same numbers.
    const Pair same[] = {
        {"Ky", L.Ky, R.Ky}, {"camber_y", L.camber_y, R.camber_y}, {"alphas", L.alphas, R.alphas},
        {"Gxalpha", L.Gxalpha, R.Gxalpha}, {"Fx", L.Fx, R.Fx}, {"muy", L.muy, R.muy},
        {"Dy", L.Dy, R.Dy}, {"By", L.By, R.By}, {"SHy", L.SHy, R.SHy},
        {"alphay", L.alphay, R.alphay}, {"Ey", L.Ey, R.Ey}, {"SVy", L.SVy, R.SVy},
        {"Fy0", L.Fy0, R.Fy0}, {"Bykappa", L.Bykappa, R.Bykappa}, {"Gykappa", L.Gykappa, R.Gykappa},
        {"DVykappa", L.DVykappa, R.DVykappa}, {"SVykappa", L.SVykappa, R.SVykappa},
        {"tWy", L.tWy, R.tWy}, {"gammaz", L.gammaz, R.gammaz}, {"Dt", L.Dt, R.Dt},
        {"Bt", L.Bt, R.Bt}, {"alphat", L.alphat, R.alphat}, {"alphateq", L.alphateq, R.alphateq},
        {"Et", L.Et, R.Et}, {"trail", L.trail, R.trail}, {"Fy_prime", L.Fy_prime, R.Fy_prime},
        {"Dr", L.Dr, R.Dr}, {"Br", L.Br, R.Br}, {"SHf", L.SHf, R.SHf},
        {"alphareq", L.alphareq, R.alphareq}, {"Mzr", L.Mzr, R.Mzr}, {"lever", L.lever, R.lever},
        {"Mz", L.Mz, R.Mz}, {"dv0", L.dv0, R.dv0}, {"alpha_sat", L.alpha_sat, R.alpha_sat},
        {"v_rate", L.v_rate, R.v_rate}, {"Mgyr", L.Mgyr, R.Mgyr},
    };
    for (const Pair& p : same) {
        // Compares bit patterns, so even a rounding difference or a zero of the other sign between
        // the wheels fails.
        EXPECT_EQ(bits(at(p.right)), bits(at(p.left))) << p.name << " " << at(p.left);
    }
    // Results given in the unmirrored sense, where the right wheel must show the opposite sign.
    const Pair negated[] = {
        {"summary_alpha", L.alpha, R.alpha}, {"f_y", L.fy, R.fy},
        {"summary_tW_x", L.tWx, R.tWx}, {"torque about the contact normal", L.tn, R.tn},
    };
    for (const Pair& p : negated) {
        // A zero would make the mirrored comparison say nothing about the force or moment, so the
        // inputs must produce a real value.
        EXPECT_NE(at(p.left), 0.0) << p.name;
        EXPECT_EQ(bits(at(p.right)), bits(-at(p.left))) << p.name << " " << at(p.left);
    }
}

}  // namespace
}  // namespace zolmar5_test
