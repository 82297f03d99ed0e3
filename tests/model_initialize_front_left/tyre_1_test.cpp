/* The front-left tyre at initialization: an unloaded wheel, the free
 * rolling start spin with its start radius, and the friction lookup that
 * stops the piece. */
#include <math.h>

#include "front_left_fixture.h"
#include "tyre_texts_1.h"

namespace zolmar5_test {
namespace {

using zolmar5::init01::tyre_lateral;
using zolmar5::init01::tyre_longitudinal;
using zolmar5::init01::upright_velocities;
using zolmar5_trace::Event;

class Tyre1 : public Pieces01 {
protected:
    Tyre1() { run_pieces(); }
    void run_tyre() {
        ASSERT_EQ(run_section(tyre_longitudinal), 0);
        ASSERT_EQ(run_section(tyre_lateral), 0);
    }
};

TEST_F(Tyre1, CheckedOperationsCarryTheModelsTextsInOrder) {
    std::vector<Event> events;
    ASSERT_EQ(run_section_traced(tyre_longitudinal, &events), 0);
    EXPECT_EQ(checked_texts(events),
              std::vector<std::string>(std::begin(kLongitudinalTexts), std::end(kLongitudinalTexts)));
    ASSERT_EQ(run_section_traced(tyre_lateral, &events), 0);
    EXPECT_EQ(checked_texts(events),
              std::vector<std::string>(std::begin(kLateralTexts), std::end(kLateralTexts)));
}

/* The deflection rate sums each component of the wheel point's velocity
 * from the hub velocity on, (V1 + W2 a3) - W3 a2, and the normal components
 * left to right. The king pin turning makes the hub turn. */
TEST_F(Tyre1, TheDeflectionRateSumsFromTheHubVelocityOn) {
    set3(23537, 0.4, -0.3, 0.5);
    set3(29498, 0.6, -0.28, 0.75); /* a tilted contact normal */
    ASSERT_EQ(run_section(upright_velocities), 0);
    double e[3], V[3], W[3], a[3];
    for (int k = 0; k < 3; ++k) {
        e[k] = at(29498 + k);
        V[k] = at(32614 + k);
        W[k] = at(29514 + k);
        a[k] = at(29510 + k);
        ASSERT_NE(W[k], 0.0) << "the hub turns";
    }
    const double v1 = (V[0] + W[1] * a[2]) - W[2] * a[1];
    const double v2 = (V[1] + W[2] * a[0]) - W[0] * a[2];
    const double v3 = (V[2] + W[0] * a[1]) - W[1] * a[0];
    const double rate = -((e[0] * v1 + e[1] * v2) + e[2] * v3);
    const double u1 = V[0] + (W[1] * a[2] - W[2] * a[1]);
    const double u2 = V[1] + (W[2] * a[0] - W[0] * a[2]);
    const double u3 = V[2] + (W[0] * a[1] - W[1] * a[0]);
    ASSERT_NE(rate, -((e[0] * u1 + e[1] * u2) + e[2] * u3)) << "the groupings agree here";
    EXPECT_TRUE(same_bits(at(29477), rate)) << at(29477) << ", written " << rate;
}

/* The longitudinal relaxation length multiplies left to right:
 * (((R0 / FNOMIN) Fz) (PTX1 + PTX2 dfz)) exp(-PTX3 dfz) LSGKP. */
TEST_F(Tyre1, TheLongitudinalRelaxationLengthMultipliesLeftToRight) {
    const double radius = 0.3135, fnomin = 4100.0, ptx1 = 2.1, ptx2 = 1.4112, ptx3 = 0.5677;
    const double lsgkp = 0.93, nominal = 3100.0, Fz = 4410.0;
    at(29025) = Fz;
    at(12242) = nominal;
    at(12265) = radius;
    at(8948) = fnomin;
    set3(9068, ptx1, ptx2, ptx3);
    at(8977) = lsgkp;
    ASSERT_EQ(run_section(tyre_longitudinal), 0);
    const double dfz = (Fz - nominal) / nominal;
    ASSERT_TRUE(same_bits(at(28954), dfz));
    const double q = radius / fnomin, e = exp((-ptx3) * dfz);
    const double written = (((q * Fz) * (ptx1 + ptx2 * dfz)) * e) * lsgkp;
    ASSERT_NE(written, (q * ((Fz * (ptx1 + ptx2 * dfz)) * e)) * lsgkp) << "the groupings agree here";
    EXPECT_TRUE(same_bits(at(29005), written)) << at(29005) << ", written " << written;
}

TEST_F(Tyre1, AnUnloadedWheelHasNoForces) {
    at(29025) = 0.0;
    run_tyre();
    EXPECT_EQ(at(28954), -1.0);       /* dfz */
    EXPECT_EQ(at(28956), 0.0);        /* Dx */
    EXPECT_EQ(at(28951), 0.0);        /* Kx */
    EXPECT_EQ(at(34417), 0.0);
    EXPECT_EQ(at(28957), 0.0);        /* Bx = 0 / -0.001 */
    EXPECT_EQ(at(28955), 0.0);        /* pure-slip force = its zero vertical shift */
    EXPECT_EQ(at(29005), 0.1);        /* sigmakappa */
    EXPECT_EQ(at(28950), 0.0);        /* Ky */
    EXPECT_EQ(at(28965), 0.0);        /* Dy */
    EXPECT_EQ(at(28969), 0.0);        /* SVy */
    EXPECT_EQ(at(28995), 0.0);
    EXPECT_EQ(at(22497), 0.0);
    EXPECT_EQ(at(22496), 0.0);
    EXPECT_EQ(at(29635), 0.0);
    EXPECT_GE(at(29006), 0.1);        /* sigmaalpha with the load term 1 */
    EXPECT_TRUE(same_bits(at(28966), at(28950) / -0.001)); /* By over the floor */
}

TEST_F(Tyre1, AtZeroLongitudinalSpeedTheWheelStartsWithoutSpin) {
    for (int k = 0; k < 3; ++k) {
        at(32614 + k) = 0.0;
        at(29514 + k) = 0.0;
        at(29510 + k) = 0.0;
    }
    at(29530) = 0.0;
    run_tyre();
    EXPECT_EQ(at(28940), 0.0);
    EXPECT_EQ(at(29008), at(4639)); /* kVlow */
    EXPECT_EQ(at(21466), 0.0);
    EXPECT_EQ(at(21996), 0.0);
    EXPECT_EQ(at(21939), 0.0);
    EXPECT_EQ(at(21993), 0.0);
    EXPECT_EQ(at(21994), 0.0);
}

TEST_F(Tyre1, TheStartRadiusIsTheRollingRadiusAbove045R0Else096R0) {
    /* summary_Re = R0 - rho_Fz0 (rho_d c + 0 atan(.)) with rho_d = 1: a
     * radius R0 for which R0 - (R0 - 0.45 R0) is 0.45 R0 exactly. */
    double R0 = 0.3;
    while (R0 - (R0 - 0.45 * R0) != 0.45 * R0) R0 = nextafter(R0, 1.0);
    at(12265) = R0;
    at(12241) = 1.0;
    at(28942) = 1.0;
    at(8950) = 0.0;
    const struct {
        const char* name;
        double c;
        bool rolling;
    } cases[] = {{"exactly 0.45 R0", R0 - 0.45 * R0, false},
                 {"just above", nextafter(R0 - 0.45 * R0, 0.0), true},
                 {"not a number", NAN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        at(8951) = c.c;
        run_tyre();
        if (!isnan(c.c)) {
            EXPECT_EQ(at(28944), R0 - c.c);
        }
        EXPECT_EQ(at(21464), c.rolling ? at(28944) : 0.96 * R0);
        EXPECT_EQ(at(21467), at(21466) / at(21464));
        EXPECT_EQ(at(21996), at(21467));
    }
}

TEST_F(Tyre1, ANegativeOrMissingBaseFrictionStopsThePieceAtTheLookup) {
    for (double mu0 : {-0.5, (double)NAN}) {
        SCOPED_TRACE(mu0);
        at(5911) = mu0;
        model.clear_log();
        std::vector<Event> events;
        EXPECT_EQ(run_section_traced(tyre_longitudinal, &events), -1);
        EXPECT_EQ(writes(events), (std::vector<int>{28954, 29478, 28943, 28962}));
        EXPECT_TRUE(model.logged("Friction patches are configured so that the resulting friction "
                                 "is less than 0."))
            << model.text();
    }
    /* The whole piece stops there too. */
    at(5911) = -0.5;
    std::vector<Event> events;
    EXPECT_EQ(model.run_traced(model_ode_initialize_1, &events), -1);
    EXPECT_EQ(writes(events).back(), 28962);
}

TEST_F(Tyre1, WithTheModelsDataTheLoadAndForcesAreThoseOfTheEquations) {
    /* The road friction is the base friction (no patches), the spin state
     * the free-rolling rate, the deflection states zero. */
    EXPECT_EQ(at(28947), at(5911));
    EXPECT_EQ(at(21996), at(21466) / at(21464));
    EXPECT_EQ(at(29584), 1.0);
    EXPECT_EQ(at(29540), at(29044));
    EXPECT_EQ(at(29025), fmax(at(29024), 0.0));
}

}  // namespace
}  // namespace zolmar5_test
