/* Tyre of the front wheels: vertical load, slips, Magic Formula forces,
 * moments and the lateral deflection rate, and the mirrored right wheel. */
#include <math.h>

#include "derivatives_front_wheel_instances.h"
#include "front_wheels_fixture.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::d67;

/* What the tyre statements read from the contact point and the vertical
 * load, chosen per case. */
struct TyreState {
    double Fz = 4000.0;
    double gamma = 0.0;
    double vx = 10.0;     /* contact velocity along eW1_0_x */
    double vy = 0.0;      /* contact velocity along the world y axis */
    double lateral_axis = 1.0;  /* eW1_0_y = (0, lateral_axis, 0) */
    double u = 0.0, v = 0.0;    /* contact-patch deflections */
    double spin = 30.0;         /* wheel spin relative to the carrier */
};

class Tyre67 : public Pieces67 {
protected:
    void prepare(const tyre_wheel& t, const TyreState& s) {
        const vertical_load_indexes& v = t.vertical;
        at(v.Fz) = s.Fz;
        at(v.dfz) = (s.Fz - at(v.Fz0prime)) / at(v.Fz0prime);
        at(v.gamma) = s.gamma;
        at(v.rho) = 0.02;
        at(v.rho_rate) = 0.0;
        set3(v.eW1_0_z, 0, 0, 1);
        set3(v.hub_velocity, s.vx, s.vy, 0);
        set3(v.w_hub, 0, 0, 0);
        set3(v.rW1_0, 0, 0, -0.3);
        set3(v.w_hub_local, 0, 0, 0);
        set3(v.hub_row1, 0, 1, 0);
        set3(v.hub_row2, 0, 0, 1);
        set3(v.hub_row3, 1, 0, 0);
        at(v.w_C) = 0.0;
        set3(t.slip.eW1_0_x, 1, 0, 0);
        set3(t.slip.eW1_0_y, 0, s.lateral_axis, 0);
        at(t.slip.spin_rate) = s.spin;
        at(t.slip.u) = s.u;
        at(t.slip.v) = s.v;
        at(t.force.road_u) = 50.0;
        at(t.force.road_v) = 0.5;
        static const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        set33(t.hub.TW1, identity);
        set3(t.hub.rW1_0_copy, 0, 0, -0.3);
        at(t.hub.angle_neg_sin) = -0.0;
        at(t.hub.angle_cos) = 1.0;
    }
    void run(const tyre_wheel& t) {
        friction_records records;
        records.prepare();
        tyre_forces_and_moments(model.qel(), zolmar5::zvec(model.qel()), t, records);
    }
    /* The right wheel's tyre parameters equal to the left wheel's. */
    void same_tyres() {
        for (int i = 8946; i <= 9074; ++i) at(i + 178) = at(i);
        for (int i = 12241; i <= 12265; ++i) at(i + 40) = at(i);
        for (int i = 4638; i <= 4658; ++i) at(i + 195) = at(i);
    }
};

TEST_F(Tyre67, LowSpeedDampingGainFadesOutUpToVlow) {
    struct Case {
        double vx, gain;
    };
    const Case cases[] = {{0.0, 7700.0}, {1.25, 3850.0}, {-1.25, 3850.0}, {2.5, 0.0}, {5.0, 0.0}};
    for (const Case& c : cases) {
        TyreState s;
        s.vx = c.vx;
        prepare(kWheel1Tyre, s);
        run(kWheel1Tyre);
        EXPECT_EQ(at(kWheel1Tyre.slip.kVlow), c.gain) << c.vx;
    }
}

/* A spinning, pitching and steering hub: the contact point moves with the
 * hub centre, plus w x c for the lever c from the centre to the contact
 * point, plus the compression rate along the contact normal N; component
 * by component N1 rate + c2 (-w3) + (h1 + c3 w2), N2 rate + c3 (-w1) +
 * (h2 + c1 w3), N3 rate + c1 (-w2) + (h3 + c2 w1). The same for both
 * front wheels. */
TEST_F(Tyre67, ContactPointVelocityIsTheHubsPlusItsRotationAndTheCompressionRate) {
    const double N[3] = {0.1, -0.2, 0.97}, h[3] = {10.0, 0.5, -0.25};
    const double w[3] = {0.5, 30.0, -2.0}, c[3] = {0.02, -0.01, -0.3};
    const double rate = 0.125;
    const double expected[3] = {(N[0] * rate + c[1] * (-w[2])) + (h[0] + c[2] * w[1]),
                                (N[1] * rate + c[2] * (-w[0])) + (h[1] + c[0] * w[2]),
                                (N[2] * rate + c[0] * (-w[1])) + (h[2] + c[1] * w[0])};
    for (const tyre_wheel* t : {&kWheel1Tyre, &kWheel2Tyre}) {
        SCOPED_TRACE(t == &kWheel1Tyre ? "front left" : "front right");
        prepare(*t, TyreState());
        const vertical_load_indexes& v = t->vertical;
        set3(v.eW1_0_z, N[0], N[1], N[2]);
        set3(v.hub_velocity, h[0], h[1], h[2]);
        set3(v.w_hub, w[0], w[1], w[2]);
        set3(v.rW1_0, c[0], c[1], c[2]);
        at(v.rho_rate) = rate;
        run(*t);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(at(t->slip.contact_velocity + k), expected[k]) << k + 1;
    }
    /* By hand: the hub runs at 10 m/s and the spin takes 9.02 m/s back at
     * the contact point (w x c = (-9.02, 0.11, -0.605)); the compression
     * rate adds 0.125 N. */
    EXPECT_NEAR(expected[0], 10.0 - 9.02 + 0.0125, 1e-15);
    EXPECT_NEAR(expected[1], 0.5 + 0.11 - 0.025, 1e-15);
    EXPECT_NEAR(expected[2], -0.25 - 0.605 + 0.12125, 1e-15);
}

TEST_F(Tyre67, AboveVlowTheSlipsAreTheDeflectionsOverTheRelaxationLengths) {
    TyreState s;
    s.u = 0.002;
    s.v = 0.003;
    prepare(kWheel1Tyre, s);
    run(kWheel1Tyre);
    const slip_indexes& p = kWheel1Tyre.slip;
    EXPECT_EQ(at(p.kappa), 0.002 / at(p.sigma_kappa));
    EXPECT_EQ(at(p.alpha), atan(0.003 / at(p.sigma_alpha)));
    EXPECT_GT(at(p.alpha), 0.0);
}

TEST_F(Tyre67, ZeroLoadGivesNoForceAndFloorsTheStiffnessFactors) {
    TyreState s;
    s.Fz = 0.0;
    s.u = 0.001;
    s.v = 0.001;
    s.gamma = 0.02;
    prepare(kWheel1Tyre, s);
    run(kWheel1Tyre);
    const force_indexes& f = kWheel1Tyre.force;
    for (int i : {kWheel1Tyre.slip.Kx, f.Dx, f.Dy, f.SVx, f.SVy, f.DVykappa, f.Fx, f.fy, f.DxCx,
                  f.DyCy, kWheel1Tyre.slip.Ky}) {
        EXPECT_EQ(at(i), 0.0) << i;
    }
    /* The zero peak takes the negative floor */
    EXPECT_EQ(at(f.By), 0.0);
    EXPECT_NE(signbit(at(f.By)), signbit(at(kWheel1Tyre.slip.Ky)));
    EXPECT_NE(signbit(at(f.Bx)), signbit(at(kWheel1Tyre.slip.Kx)));
    EXPECT_EQ(at(kWheel1Tyre.slip.sigma_kappa), 0.1);
}

TEST_F(Tyre67, PureSlipLeavesTheCombinedSlipWeightsAtOne) {
    TyreState s; /* no inclination, no deflection, above Vlow */
    prepare(kWheel1Tyre, s);
    run(kWheel1Tyre);
    const force_indexes& f = kWheel1Tyre.force;
    EXPECT_EQ(at(kWheel1Tyre.slip.alpha), 0.0);
    EXPECT_EQ(at(kWheel1Tyre.slip.kappa), 0.0);
    EXPECT_EQ(at(f.alphas), at(f.RHX1));
    EXPECT_EQ(at(f.Gxalpha), 1.0);
    EXPECT_EQ(at(f.kappas), at(f.SHykappa));
    EXPECT_EQ(at(f.Gykappa), 1.0);
    EXPECT_EQ(at(f.SVykappa), 0.0);
    EXPECT_LE(at(f.Ex), 1.0);
    EXPECT_LE(at(f.Ey), 1.0);
}

TEST_F(Tyre67, StandstillHasNoRollingResistanceMoment) {
    TyreState s;
    s.vx = 0.0;
    prepare(kWheel1Tyre, s);
    run(kWheel1Tyre);
    EXPECT_EQ(at(kWheel1Tyre.moment.My), 0.0);
}

TEST_F(Tyre67, TyreWithoutLoadLeavesNoForceOrTorqueAtTheHub) {
    TyreState s;
    s.Fz = 0.0;
    s.vx = 0.0;
    prepare(kWheel1Tyre, s);
    run(kWheel1Tyre);
    hub_spin_torque(zolmar5::zvec(model.qel()), kWheel1Tyre);
    const hub_indexes& h = kWheel1Tyre.hub;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(at(h.force + k), 0.0) << k;
        EXPECT_EQ(at(h.torque + k), 0.0) << k;
    }
}

TEST_F(Tyre67, AlignedContactFrameResolvesForcesAndMomentsUnchanged) {
    TyreState s;
    s.u = 0.002;
    s.v = 0.004;
    prepare(kWheel1Tyre, s);
    /* TW1 equal to the hub axes (x, spin, z) */
    static const double hub[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    set33(kWheel1Tyre.hub.TW1, hub);
    at(kWheel1Tyre.hub.Q + 6) = 0.0; /* Q[3][1], from the contact point */
    at(kWheel1Tyre.hub.contact + 1) = 0.0;
    run(kWheel1Tyre);
    const zolmar5::zvec z(model.qel());
    hub_spin_torque(z, kWheel1Tyre);
    const hub_indexes& h = kWheel1Tyre.hub;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(at(h.Q + k), hub[k]) << k;
    EXPECT_EQ(at(h.force), at(kWheel1Tyre.force.Fx));
    EXPECT_EQ(at(h.force + 1), at(kWheel1Tyre.force.fy));
    EXPECT_EQ(at(h.force + 2), at(kWheel1Tyre.vertical.Fz));
    const double r[3] = {0.0, 0.0, -0.3};
    const double f[3] = {at(h.force), at(h.force + 1), at(h.force + 2)};
    EXPECT_DOUBLE_EQ(at(h.torque), at(kWheel1Tyre.moment.Mx) + (r[1] * f[2] - r[2] * f[1]));
    EXPECT_DOUBLE_EQ(at(h.torque + 1), at(kWheel1Tyre.moment.My) + (r[2] * f[0] - r[0] * f[2]));
    EXPECT_DOUBLE_EQ(at(h.torque + 2), at(kWheel1Tyre.moment.Mz) + (r[0] * f[1] - r[1] * f[0]));
    /* Hub angle 0: the wheel body's rows are the hub rows */
    EXPECT_EQ(at(h.R_WB + 2), 0.0);
    EXPECT_EQ(at(h.R_WB + 8), 1.0);
    EXPECT_EQ(at(h.revolute_22), 1.0);
    EXPECT_EQ(at(h.w_WB + 1), at(kWheel1Tyre.slip.spin_rate));
}

TEST_F(Tyre67, RightWheelMirrorsTheLeftWheel) {
    /* Overturning, lever and gyroscopic coefficients that the vehicle's
     * tyre leaves at zero, so that every mirrored term takes part */
    at(9062) = 0.002; /* QSX1 */
    at(9063) = 0.5;   /* QSX2 */
    at(9064) = 0.1;   /* QSX3 */
    at(9058) = 0.01;  /* SSZ1 */
    at(9059) = 0.02;  /* SSZ2 */
    at(9074) = 0.5;   /* MBELT */
    at(12245) = 0.1;  /* cgyr */
    same_tyres();
    TyreState left;
    left.gamma = 0.03;
    left.vx = 1.5; /* below Vlow: the damping terms take part */
    left.vy = 0.4;
    left.u = 0.002;
    left.v = 0.004;
    TyreState right = left;
    right.gamma = -left.gamma;
    right.lateral_axis = -1.0; /* summary_vW_y mirrored */
    prepare(kWheel1Tyre, left);
    prepare(kWheel2Tyre, right);
    run(kWheel1Tyre);
    run(kWheel2Tyre);
    const tyre_wheel& L = kWheel1Tyre;
    const tyre_wheel& R = kWheel2Tyre;
    EXPECT_EQ(at(R.slip.vW_y), -at(L.slip.vW_y));
    /* Longitudinal, vertical and the tyre's own lateral quantities equal */
    for (auto field : {&slip_indexes::Kx, &slip_indexes::kappa, &slip_indexes::sigma_alpha,
                       &slip_indexes::Ky, &slip_indexes::gammaY, &slip_indexes::kVlow}) {
        EXPECT_EQ(at(R.slip.*field), at(L.slip.*field));
    }
    for (auto field : {&force_indexes::gammaX, &force_indexes::Fx, &force_indexes::Fy0,
                       &force_indexes::alphas, &force_indexes::alphay, &force_indexes::Bykappa,
                       &force_indexes::Gykappa, &force_indexes::DVykappa, &force_indexes::SVykappa}) {
        EXPECT_EQ(at(R.force.*field), at(L.force.*field));
    }
    for (auto field : {&moment_indexes::My, &moment_indexes::gammaz, &moment_indexes::alphat,
                       &moment_indexes::cos_alpha, &moment_indexes::FyPrime, &moment_indexes::lever,
                       &moment_indexes::dv_relax, &moment_indexes::v_rate, &moment_indexes::Mgyr,
                       &moment_indexes::MzTyre}) {
        EXPECT_EQ(at(R.moment.*field), at(L.moment.*field));
    }
    /* Slip angle, lateral force and the moments about x and z mirrored */
    EXPECT_NE(at(L.slip.alpha), 0.0);
    EXPECT_EQ(at(R.slip.alpha), -at(L.slip.alpha));
    EXPECT_NE(at(L.force.fy), 0.0);
    EXPECT_EQ(at(R.force.fy), -at(L.force.fy));
    EXPECT_NE(at(L.moment.Mx), 0.0);
    EXPECT_EQ(at(R.moment.Mx), -at(L.moment.Mx));
    EXPECT_NE(at(L.moment.Mz), 0.0);
    EXPECT_EQ(at(R.moment.Mz), -at(L.moment.Mz));
}

/* ---- Vertical load ---- */

class VerticalLoad67 : public Pieces67 {
protected:
    /* The carrier moving straight down at `rate` without rotation, the
     * deflection rho, contact normal N. */
    void prepare(double rho, double rate, double N3 = 1.0) {
        const vertical_load_indexes& v = kWheel1Tyre.vertical;
        static const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        at(v.rho) = rho;
        set3(v.w_A, 0, 0, 0);
        set33(v.R_A, identity);
        set33(v.R_B, identity);
        set3(v.v_start, 0, 0, -rate);
        set3(v.hub_row1, 0, 1, 0);
        set3(v.hub_row2, 0, 0, 1);
        set3(v.hub_row3, 1, 0, 0);
        set3(v.eW1_0_z, 0, 1.0 - N3, N3);
        set3(v.rW1_0, 0, 0, -0.3);
    }
    void run() { vertical_load(model.qel(), zolmar5::zvec(model.qel()), kWheel1Tyre); }
};

TEST_F(VerticalLoad67, DeflectionRateIsSoftLimited) {
    const vertical_load_indexes& v = kWheel1Tyre.vertical;
    prepare(0.02, 1.0);
    run();
    for (int k = 0; k < 3; ++k) EXPECT_EQ(at(v.hub_velocity + k), at(v.v_start + k));
    EXPECT_EQ(at(v.rho_rate_raw), 1.0);
    EXPECT_EQ(at(v.rho_rate), 0.1585);
    EXPECT_EQ(at(v.fz_damper), at(v.rho_rate) * at(v.DZ));
    prepare(0.02, 0.1);
    run();
    EXPECT_EQ(at(v.rho_rate), 0.1);
}

TEST_F(VerticalLoad67, StiffnessAndDampingFadeInOverTheTransition) {
    const vertical_load_indexes& v = kWheel1Tyre.vertical;
    prepare(0.0, 1.0);
    run();
    EXPECT_EQ(at(v.cz_effective), 0.0);
    EXPECT_EQ(at(v.dz_effective), 0.0);
    EXPECT_EQ(at(v.Fz), 0.0);
    prepare(0.5 * at(v.rho_transition), 0.0);
    run();
    EXPECT_EQ(at(v.cz_effective), 0.5 * at(v.CZ));
    /* Lifting off faster than the spring pushes: beyond the rate limit the
     * damping grows with slope 0.01 */
    const double spring = 0.02 * at(v.CZ);
    prepare(0.02, -(100.0 * spring / at(v.DZ) + 100.0));
    run();
    EXPECT_LT(at(v.fz_total), 0.0);
    EXPECT_EQ(at(v.Fz), 0.0);
    EXPECT_EQ(at(v.dfz), -1.0);
}

TEST_F(VerticalLoad67, NormalAlongTheSpinAxisLimitsTheInclination) {
    const vertical_load_indexes& v = kWheel1Tyre.vertical;
    prepare(0.02, 0.0, 0.0); /* N = eC_y */
    run();
    EXPECT_EQ(at(v.gamma_raw), -asin(1.0));
    EXPECT_EQ(at(v.gamma), -at(v.gamma_limit));
    EXPECT_EQ(at(v.gamma_limit), 1.0);
}

}  // namespace
}  // namespace zolmar5_test
