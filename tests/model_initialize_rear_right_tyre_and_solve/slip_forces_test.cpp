/* The rear-right tyre's slip forces, initial spin and lateral relaxation
 * (the third and fifth stretches of piece 8) on a wheel standing on a
 * level road: the guarded stiffness divisor, the floor of the effective
 * rolling radius and the relaxation state's rate at its start. */
#include <gtest/gtest.h>

#include <math.h>

#include "Zolmar5_equ_init/initialize_rear_right_tyre.h"
#include "support.h"

namespace zolmar5_test {
namespace {

using zolmar5::init89::piece8_arrays;

int slip_forces(qel_t* qel) {
    piece8_arrays arrays;
    zolmar5::init89::records_enter(&arrays);
    zolmar5::init89::rear_right_slip_forces(qel, &arrays);
    return 0;
}
int slip_forces_and_moments(qel_t* qel) {
    slip_forces(qel);
    zolmar5::init89::rear_right_tyre_moments(qel);
    return 0;
}

class SlipForces : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        set_identity(model, 31177);       /* wheel frame */
        set_identity(model, 31694);       /* contact frame */
        set(model, 31640, {1, 0, 0});     /* contact x axis */
        set(model, 31637, {0, 1, 0});     /* contact y axis */
        set(model, 31634, {0, 0, 1});     /* contact normal */
        set(model, 31078, {0.01});        /* deflection */
        set(model, 31161, {3000.0});      /* vertical load */
        set(model, 31090, {0.0});         /* its normalised change */
        set(model, 32623, {5.0, 0.0, 0.0}); /* hub rolling along x */
    }
    Zolmar5Model model{3};
};

/* A temporary of exactly 0 (here a zero stiffness factor) or not a number
 * divides by -0.001. */
TEST_F(SlipForces, DividesByMinusAThousandthForAZeroTemporary) {
    for (double factor : {0.0, double(NAN)}) {
        model.at(12363) = factor;
        ASSERT_EQ(model.run(slip_forces), 0);
        ASSERT_NE(model.at(31087), 0.0);
        EXPECT_EQ(model.at(31093), model.at(31087) / -0.001) << factor;
    }
    model.at(12363) = 1e-9;
    ASSERT_EQ(model.run(slip_forces), 0);
    ASSERT_GT(model.at(34432), 0.0);
    EXPECT_EQ(model.at(31093), model.at(31087) / 0.001);
}

/* The slip stiffness multiplies left to right, as the simulation does:
 * ((exp(PKX3 dfz) Fz) (PKX1 + dfz PKX2)) LKX. */
TEST_F(SlipForces, MultipliesTheSlipStiffnessLeftToRight) {
    const double Fz = 4410.0, dfz = 0.4225806451612903;
    const double pkx1 = 19.9, pkx2 = 13.1, pkx3 = -0.37, lkx = 1.1;
    model.at(31161) = Fz;
    model.at(31090) = dfz;
    set(model, 9522, {pkx1, pkx2, pkx3});
    model.at(9490) = lkx;
    ASSERT_EQ(model.run(slip_forces), 0) << model.text();
    const double e = exp(pkx3 * dfz);
    const double written = ((e * Fz) * (pkx1 + dfz * pkx2)) * lkx;
    ASSERT_NE(written, (e * (Fz * (pkx1 + dfz * pkx2))) * lkx) << "the groupings agree here";
    EXPECT_EQ(model.at(31087), written);
}

/* The lateral relaxation length multiplies left to right, as the
 * simulation does: (1 - |gamma| PKY3) PTY1 sin(2 atan(..)) R0 LFZ0 LSGAL,
 * the camber factor times PTY1 first. */
TEST_F(SlipForces, MultipliesTheLateralRelaxationLengthLeftToRight) {
    const double Fz = 4410.0, gamma = 0.0213, pky3 = 0.7, pty1 = 2.1, pty2 = 1.9, r0 = 0.3135;
    const double fnomin = 4100.0, lfz0 = 1.05, lsgal = 0.93;
    model.at(31161) = Fz;
    model.at(31634 + 1) = sin(gamma); /* the normal tipped against the spin axis */
    model.at(31634 + 2) = cos(gamma);
    set(model, 31180, {0, 1, 0});
    model.at(9539) = pky3;
    set(model, 9605, {pty1, pty2});
    model.at(12385) = r0;
    model.at(9482) = fnomin;
    model.at(9486) = lfz0;
    model.at(9512) = lsgal;
    ASSERT_EQ(model.run(slip_forces), 0) << model.text();
    const double g = model.at(31079);
    ASSERT_NE(g, 0.0);
    const double a = atan(fmax(Fz, 1.0) / ((pty2 * fnomin) * lfz0)), s = sin(a + a);
    const double written = (((((1.0 - fabs(-g) * pky3) * pty1) * s) * r0) * lfz0) * lsgal;
    ASSERT_NE(written, ((((1.0 - fabs(-g) * pky3) * (pty1 * s)) * r0) * lfz0) * lsgal)
        << "the groupings agree here";
    EXPECT_EQ(model.at(31142), written);
}

/* The longitudinal relaxation length multiplies left to right, as the
 * simulation does: (((R0 / FNOMIN) Fz) (PTX1 + dfz PTX2)) exp(-PTX3 dfz)
 * LSGKP. */
TEST_F(SlipForces, MultipliesTheLongitudinalRelaxationLengthLeftToRight) {
    const double Fz = 4410.0, dfz = 0.4225806451612903;
    const double radius = 0.3135, fnomin = 4100.0, ptx1 = 2.1, ptx2 = 1.4112, ptx3 = 0.5677;
    const double lsgkp = 0.93;
    model.at(31161) = Fz;
    model.at(31090) = dfz;
    model.at(12385) = radius;
    model.at(9482) = fnomin;
    set(model, 9602, {ptx1, ptx2, ptx3});
    model.at(9511) = lsgkp;
    ASSERT_EQ(model.run(slip_forces), 0) << model.text();
    const double q = radius / fnomin, e = exp((-ptx3) * dfz);
    const double written = (((q * Fz) * (ptx1 + dfz * ptx2)) * e) * lsgkp;
    ASSERT_NE(written, (q * ((Fz * (ptx1 + dfz * ptx2)) * e)) * lsgkp) << "the groupings agree here";
    EXPECT_EQ(model.at(31141), written);
}

/* The effective rolling radius must exceed 0.45 R0 strictly, else 0.96 R0
 * takes its place. */
/* A deflection d for which R0 - d is exactly 0.45 R0 (the radius here is
 * R0 - d with unit stiffness terms). */
double deflection_at_floor(double r0) {
    double d = r0 - 0.45 * r0;
    for (int step = 0; step < 8 && r0 - d != 0.45 * r0; ++step) d = nextafter(d, r0 - d > 0.45 * r0 ? 1.0 : 0.0);
    return d;
}

TEST_F(SlipForces, ReplacesARollingRadiusAtTheFloorStrictly) {
    const double r0 = 0.6; /* 0.45 R0 and R0 - 0.45 R0 share a binade */
    model.at(12385) = r0;
    model.at(12361) = 1.0;
    model.at(9484) = 0.0;
    model.at(9485) = 1.0;
    model.at(31078) = deflection_at_floor(r0);
    ASSERT_EQ(model.run(slip_forces), 0);
    ASSERT_EQ(model.at(31080), 0.45 * r0);
    EXPECT_EQ(model.at(21476), 0.96 * r0);
    model.at(31078) = nextafter(deflection_at_floor(r0), 0.0);
    ASSERT_EQ(model.run(slip_forces), 0);
    ASSERT_GT(model.at(31080), 0.45 * r0);
    EXPECT_EQ(model.at(21476), model.at(31080));
    /* The initial spin is the rolling speed over that radius. */
    EXPECT_EQ(model.at(21479), model.at(21478) / model.at(21476));
    EXPECT_EQ(model.at(22008), model.at(21479));
    EXPECT_EQ(model.at(21951), model.at(22008));
}

/* The relaxation state starts at 0, so its rate is the unblended one:
 * -z[31077]. */
TEST_F(SlipForces, StartsTheLateralRelaxationWithTheUnblendedRate) {
    model.at(22006) = 0.3;
    ASSERT_EQ(model.run(slip_forces_and_moments), 0);
    EXPECT_EQ(model.at(22006), 0.0);
    ASSERT_TRUE(isfinite(model.at(31077)));
    EXPECT_EQ(model.at(21950), -model.at(31077));
    EXPECT_EQ(model.at(36455), 0.0);
    EXPECT_EQ(model.at(31153), 0.0);
}

}  // namespace
}  // namespace zolmar5_test
