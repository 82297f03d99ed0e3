/* The rear tyres' stages: vertical load, friction and longitudinal force,
 * then lateral force, combined slip and moments, run on prepared inputs;
 * and the right wheel's mirrored lateral sense against the left wheel. */
#include <gtest/gtest.h>
#include <math.h>

#include <algorithm>
#include <array>

#include "Zolmar5_equ/derivatives_linkage_velocity_stages.h"
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "support.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::d35;

int longitudinal4(qel_t* qel) {
    array_arg friction[5];
    const arg_shape empty[5] = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    args_enter(friction, empty, 5);
    tyre_longitudinal(qel, kTyreWheel4, friction);
    return 0;
}
int longitudinal3(qel_t* qel) {
    array_arg friction[5];
    const arg_shape empty[5] = {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    args_enter(friction, empty, 5);
    tyre_longitudinal(qel, kTyreWheel3, friction);
    return 0;
}
int rear_kinematics3(qel_t* qel) {
    rear_kinematics_piece3(qel);
    return 0;
}
int rear_kinematics5(qel_t* qel) {
    rear_kinematics_piece5(qel);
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

/* A rear wheel upright on a level road, its upright frame and the frames
 * after it at rest except for the given velocity of the upright's origin,
 * with deflection rho. */
void rear_wheel_at(Zolmar5Model& model, const tyre_wheel& t, double rho, double vx, double vz) {
    model.at(t.rho) = rho;
    set(model, t.normal, {0, 0, 1});
    set(model, t.dir_x, {1, 0, 0});
    set(model, t.dir_y, {0, 1, 0});
    set(model, t.point, {0, 0, -0.3});
    set(model, t.eC_y, {0, 1, 0});
    set(model, t.hub2, {0, 0, 1});
    set(model, t.hub3, {1, 0, 0});
    set(model, t.w_upright, {0, 0, 0});
    set_matrix_identity(model, t.T_upright);
    set_matrix_identity(model, t.T_mount);
    model.at(t.v_upright.c[0]) = vx;
    model.at(t.v_upright.c[1]) = 0.0;
    model.at(t.v_upright.c[2]) = vz;
    set(model, t.road_uv, {20, -0.75});
    model.at(t.spin_rate) = 0.0;
    model.at(t.u_state) = 0.0;
}
void wheel4_at(Zolmar5Model& model, double rho, double vx, double vz) {
    rear_wheel_at(model, kTyreWheel4, rho, vx, vz);
}

class Tyre : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(model.evaluate_parameters(), 0); }
    double at(int i) { return model.at(i); }
    Zolmar5Model model{3};
    const tyre_wheel& t = kTyreWheel4;
};

TEST_F(Tyre, OffTheGroundCarriesNoLoadWhateverTheRate) {
    wheel4_at(model, -0.001, 0.0, -1.0);
    ASSERT_EQ(model.run(longitudinal4), 0);
    EXPECT_EQ(at(t.stiffness), 0.0);
    EXPECT_EQ(at(t.damping), 0.0);
    EXPECT_EQ(at(t.spring), 0.0);
    EXPECT_EQ(at(t.fz), 0.0);
    EXPECT_EQ(at(t.dfz), -1.0);
    EXPECT_EQ(at(t.sigma_kappa), 0.1);
    /* Without load the peak, stiffness, stiffness factor and force vanish;
     * the factor divides by the negative floor. */
    EXPECT_EQ(at(t.Dx), 0.0);
    EXPECT_EQ(at(t.Kx), 0.0);
    EXPECT_EQ(at(t.Bx), 0.0);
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
    ASSERT_EQ(at(5226), 0.01);
    struct Case {
        double rho, factor;
    };
    for (const Case& c : {Case{0.0, 0.0}, Case{0.005, 0.5}, Case{0.01, 1.0}, Case{0.02, 1.0}}) {
        wheel4_at(model, c.rho, 0.0, 0.0);
        ASSERT_EQ(model.run(longitudinal4), 0);
        EXPECT_EQ(at(t.stiffness), c.factor * at(9480)) << c.rho;
        EXPECT_EQ(at(t.damping), c.factor * at(9481)) << c.rho;
        EXPECT_EQ(at(t.spring), c.rho * at(t.stiffness)) << c.rho;
    }
}

TEST_F(Tyre, CompressionRateBeyondItsKneeGrowsWithTheOuterSlope) {
    ASSERT_EQ(at(5239), 0.01);
    ASSERT_EQ(at(5241), 0.15);
    struct Case {
        double rate, limited;
    };
    for (const Case& c : {Case{1.15, 0.16}, Case{0.1, 0.1}, Case{-1.15, -0.16}}) {
        /* The hub sinks at the rate while the contact normal points up. */
        wheel4_at(model, 0.02, 0.0, -c.rate);
        ASSERT_EQ(model.run(longitudinal4), 0);
        EXPECT_EQ(at(t.rate), c.rate);
        EXPECT_DOUBLE_EQ(at(t.rate_limited), c.limited) << c.rate;
    }
    /* A rebound whose damper force outweighs the spring: no pulling load. */
    wheel4_at(model, 0.0001, 0.0, 1.0);
    ASSERT_EQ(model.run(longitudinal4), 0);
    EXPECT_LT(at(t.fz_sum), 0.0);
    EXPECT_EQ(at(t.fz), 0.0);
}

TEST_F(Tyre, LowSpeedDampingFadesOutUpToVlow) {
    ASSERT_EQ(at(5223), 2.5);
    ASSERT_EQ(at(5224), 7700.0);
    struct Case {
        double vx, gain;
    };
    for (const Case& c : {Case{0.0, 7700.0}, Case{1.25, 3850.0}, Case{-1.25, 3850.0},
                          Case{2.5, 0.0}, Case{10.0, 0.0}}) {
        wheel4_at(model, 0.02, c.vx, 0.0);
        ASSERT_EQ(model.run(longitudinal4), 0);
        EXPECT_EQ(at(t.vx), c.vx);
        EXPECT_EQ(at(t.kVlow), c.gain) << c.vx;
    }
}

TEST_F(Tyre, FrictionWithoutPatchesIsTheGroundsBaseFriction) {
    model.at(5911) = 0.8;
    wheel4_at(model, 0.02, 5.0, 0.0);
    ASSERT_EQ(model.run(longitudinal4), 0);
    EXPECT_EQ(at(t.mu), 0.8);
}

/* Both rear wheels' longitudinal stage, by the piece that runs it. */
struct RearWheel {
    const char* name;
    const tyre_wheel& t;
    model_piece_t longitudinal;
    /* The fixed mounting rotation Q of frame F2 against F1, X(gamma) Z(delta)
     * with delta 0.3 and gamma -1.5 degrees (right) or -0.3 and 1.5 degrees
     * (left), as the model stores it. */
    double Q[9];
};
const RearWheel kRearWheels[] = {
    {"rear right", kTyreWheel4, longitudinal4,
     {0.9999862922474267, 0.005235963831419592, 0.0, -0.005234169597385679, 0.9996436219202884,
      -0.026176948307873208, -0.0001370615545569644, 0.026176589480742682, 0.9996573249755573}},
    {"rear left", kTyreWheel3, longitudinal3,
     {0.9999862922474267, -0.005235963831419592, 0.0, 0.005234169597385679, 0.9996436219202884,
      0.026176948307873208, -0.0001370615545569644, -0.026176589480742682, 0.9996573249755573}},
};

using vec3 = std::array<double, 3>;
using mat3 = std::array<double, 9>; /* rows */

/* Turns by a about axis 3, then b about the new axis 1, then c about the
 * new axis 2. */
mat3 rotation(double a, double b, double c) {
    const mat3 Z = {cos(a), sin(a), 0, -sin(a), cos(a), 0, 0, 0, 1};
    const mat3 X = {1, 0, 0, 0, cos(b), sin(b), 0, -sin(b), cos(b)};
    const mat3 Y = {cos(c), 0, -sin(c), 0, 1, 0, sin(c), 0, cos(c)};
    auto mul = [](const mat3& A, const mat3& B) {
        mat3 C{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) C[3 * i + j] += A[3 * i + k] * B[3 * k + j];
        return C;
    };
    return mul(Y, mul(X, Z));
}
vec3 times(const mat3& A, const vec3& v) {
    vec3 r{};
    for (int i = 0; i < 3; ++i) r[i] = A[3 * i] * v[0] + A[3 * i + 1] * v[1] + A[3 * i + 2] * v[2];
    return r;
}
vec3 transposed_times(const mat3& A, const vec3& v) {
    vec3 r{};
    for (int j = 0; j < 3; ++j) r[j] = A[j] * v[0] + A[3 + j] * v[1] + A[6 + j] * v[2];
    return r;
}
vec3 cross(const vec3& a, const vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
vec3 plus(const vec3& a, const vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

/* The upright turning and moving: its rate is carried through the fixed
 * mounting rotation Q and the rotations M and N^T to the hub, and each
 * lever adds w x r, resolved in world axes, to the velocity of the hub
 * centre. */
TEST_F(Tyre, RearVelocityChainCarriesTheUprightMotionToTheHub) {
    const vec3 w1 = {0.3, -0.7, 1.1}, v1 = {12.0, 0.4, -0.1};
    const mat3 T1 = rotation(0.2, -0.05, 0.1), T2 = rotation(0.25, 0.03, -0.02);
    const mat3 M = rotation(-0.4, 0.2, 0.3), N = rotation(0.1, -0.3, 0.6);
    const mat3 T4 = rotation(0.05, 0.02, 1.4); /* rows eC_y, hub2, hub3 */
    const vec3 r[7] = {{0.02, -0.03, 0.1}, {-0.01, 0.05, -0.2}, {0.03, 0.01, 0.04},
                       {0.0, -0.02, 0.06}, {0.04, 0.0, -0.01}, {-0.02, 0.03, 0.05},
                       {0.01, 0.06, -0.02}};
    for (const RearWheel& w : kRearWheels) {
        SCOPED_TRACE(w.name);
        const tyre_wheel& t = w.t;
        rear_wheel_at(model, t, 0.02, 0.0, 0.0);
        auto put = [&](int first, const double* v, int n) {
            for (int k = 0; k < n; ++k) model.at(first + k) = v[k];
        };
        put(t.w_upright, w1.data(), 3);
        for (int k = 0; k < 3; ++k) model.at(t.v_upright.c[k]) = v1[k];
        put(t.T_upright, T1.data(), 9);
        put(t.T_mount, T2.data(), 9);
        put(t.M, M.data(), 9);
        put(t.N, N.data(), 9);
        put(t.eC_y, &T4[0], 3);
        put(t.hub2, &T4[3], 3);
        put(t.hub3, &T4[6], 3);
        for (int k = 0; k < 7; ++k) put(t.r[k], r[k].data(), 3);
        ASSERT_EQ(model.run(w.longitudinal), 0) << model.text();

        mat3 Q;
        std::copy(w.Q, w.Q + 9, Q.begin());
        const vec3 w2 = times(Q, w1), w3 = times(M, w2), w4 = transposed_times(N, w3);
        vec3 p[6];
        vec3 point = v1;
        for (int k = 0; k < 6; ++k) {
            const vec3 c = cross(k < 3 ? w1 : w2, r[k]);
            point = plus(point, transposed_times(k < 3 ? T1 : T2, c));
            p[k] = point;
        }
        const vec3 c7 = cross(w4, r[6]);
        const vec3 hub = {point[0] - (c7[0] * T4[0] + c7[1] * T4[3] + c7[2] * T4[6]),
                          point[1] - (c7[0] * T4[1] + c7[1] * T4[4] + c7[2] * T4[7]),
                          point[2] - (c7[0] * T4[2] + c7[1] * T4[5] + c7[2] * T4[8])};
        const vec3 hub_w = {w4[2], w4[0], w4[1]};
        const vec3 hub_w_world = transposed_times(T4, w4);
        const double tol = 1e-14;
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(at(t.w2 + k), w2[k], tol) << "rate in the mounted frame " << k + 1;
            EXPECT_NEAR(at(t.w3 + k), w3[k], tol) << k + 1;
            EXPECT_NEAR(at(t.w4 + k), w4[k], tol) << k + 1;
            EXPECT_NEAR(at(t.hub_w + k), hub_w[k], tol) << "hub rate on the hub axes " << k + 1;
            EXPECT_NEAR(at(t.hub_w_world + k), hub_w_world[k], tol) << "hub rate " << k + 1;
            for (int j = 0; j < 6; ++j)
                EXPECT_NEAR(at(t.p[j].c[k]), p[j][k], 10 * tol) << "point " << j + 1 << ", " << k + 1;
            EXPECT_NEAR(at(t.hub_velocity + k), hub[k], 10 * tol) << "hub centre velocity " << k + 1;
        }
    }
}

/* A rear wheel whose upright turns and moves, with general frames, levers,
 * contact normal and contact point, so that every term of the hub's motion
 * counts. */
void turning_rear_wheel(Zolmar5Model& model, const tyre_wheel& t) {
    rear_wheel_at(model, t, 0.02, 0.0, 0.0);
    auto put = [&](int first, const double* v, int n) {
        for (int k = 0; k < n; ++k) model.at(first + k) = v[k];
    };
    const vec3 w1 = {0.3, -0.7, 1.1}, v1 = {12.0, 0.4, -0.1};
    const mat3 T1 = rotation(0.2, -0.05, 0.1), T2 = rotation(0.25, 0.03, -0.02);
    const mat3 M = rotation(-0.4, 0.2, 0.3), N = rotation(0.1, -0.3, 0.6);
    const mat3 T4 = rotation(0.3, -0.2, 1.1);
    const vec3 r[7] = {{0.02, -0.03, 0.1}, {-0.01, 0.05, -0.2}, {0.03, 0.01, 0.04},
                       {0.0, -0.02, 0.06}, {0.04, 0.0, -0.01}, {-0.02, 0.03, 0.05},
                       {0.01, 0.06, -0.02}};
    put(t.w_upright, w1.data(), 3);
    for (int k = 0; k < 3; ++k) model.at(t.v_upright.c[k]) = v1[k];
    put(t.T_upright, T1.data(), 9);
    put(t.T_mount, T2.data(), 9);
    put(t.M, M.data(), 9);
    put(t.N, N.data(), 9);
    put(t.eC_y, &T4[0], 3);
    put(t.hub2, &T4[3], 3);
    put(t.hub3, &T4[6], 3);
    for (int k = 0; k < 7; ++k) put(t.r[k], r[k].data(), 3);
    set(model, t.normal, {0.6, -0.28, 0.75});
    set(model, t.point, {0.0131, 0.0071, -0.2987});
}

/* The compression rate sums each component of the wheel point's velocity
 * from the hub centre's velocity on, (h1 + wH2 d3) - wH3 d2, and the three
 * normal components left to right; the contact point's velocity instead
 * adds the cross product as a whole, h1 + (wH2 d3 - wH3 d2). Computed here
 * from the hub motion the stage stored. */
TEST_F(Tyre, CompressionRateSumsEachComponentFromTheHubVelocityOn) {
    for (const RearWheel& w : kRearWheels) {
        SCOPED_TRACE(w.name);
        const tyre_wheel& t = w.t;
        turning_rear_wheel(model, t);
        ASSERT_EQ(model.run(w.longitudinal), 0) << model.text();
        const double n[3] = {at(t.normal), at(t.normal + 1), at(t.normal + 2)};
        const double h[3] = {at(t.hub_velocity), at(t.hub_velocity + 1), at(t.hub_velocity + 2)};
        const double o[3] = {at(t.hub_w_world), at(t.hub_w_world + 1), at(t.hub_w_world + 2)};
        const double d[3] = {at(t.point), at(t.point + 1), at(t.point + 2)};
        const double a1 = (h[0] + o[1] * d[2]) - o[2] * d[1];
        const double a2 = (h[1] + o[2] * d[0]) - o[0] * d[2];
        const double a3 = (h[2] + o[0] * d[1]) - o[1] * d[0];
        const double rate = -((n[0] * a1 + n[1] * a2) + n[2] * a3);
        const double b1 = h[0] + (o[1] * d[2] - o[2] * d[1]);
        const double b2 = h[1] + (o[2] * d[0] - o[0] * d[2]);
        const double b3 = h[2] + (o[0] * d[1] - o[1] * d[0]);
        ASSERT_NE(rate, -((n[0] * b1 + n[1] * b2) + n[2] * b3)) << "the groupings agree here";
        EXPECT_EQ(bits(at(t.rate)), bits(rate)) << at(t.rate) << ", written " << rate;
        const double r = at(t.rate_limited);
        const double v[3] = {b1 + n[0] * r, b2 + n[1] * r, b3 + n[2] * r};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(bits(at(t.velocity + k)), bits(v[k])) << "contact point velocity " << k + 1;
        }
    }
}

/* The hub's angular velocity in world coordinates pairs its hub-axis
 * components (w4[3], w4[1], w4[2]) with F4's rows R3, R1, R2 and sums them
 * in that order: (w1 R3 + w2 R1) + w3 R2. */
TEST_F(Tyre, HubRateInWorldAxesSumsTheHubAxesInTheirOrder) {
    for (const RearWheel& w : kRearWheels) {
        SCOPED_TRACE(w.name);
        const tyre_wheel& t = w.t;
        turning_rear_wheel(model, t);
        ASSERT_EQ(model.run(w.longitudinal), 0) << model.text();
        const double h[3] = {at(t.hub_w), at(t.hub_w + 1), at(t.hub_w + 2)};
        bool differs = false;
        for (int c = 0; c < 3; ++c) {
            const double R1 = at(t.eC_y + c), R2 = at(t.hub2 + c), R3 = at(t.hub3 + c);
            const double written = (h[0] * R3 + h[1] * R1) + h[2] * R2;
            differs = differs || written != (h[1] * R1 + h[2] * R2) + h[0] * R3;
            EXPECT_EQ(bits(at(t.hub_w_world + c)), bits(written)) << "component " << c + 1;
        }
        EXPECT_TRUE(differs) << "the groupings agree here";
    }
}

/* Under load: Kx = exp(PKX3 dfz) Fz (PKX1 + dfz PKX2) LKX, with the load
 * change dfz = (Fz - Fz0') / Fz0'. A wheel pressed 0.02 into the road
 * (beyond the onset) and not moving vertically carries Fz = 0.02 CZ. */
TEST_F(Tyre, LongitudinalSlipStiffnessUnderLoad) {
    const double stiffness = 200000.0, nominal = 3000.0;
    const double pkx1 = 21.7, pkx2 = 13.1, pkx3 = -0.4, lkx = 0.9;
    for (const RearWheel& w : kRearWheels) {
        SCOPED_TRACE(w.name);
        const tyre_wheel& t = w.t;
        rear_wheel_at(model, t, 0.02, 5.0, 0.0);
        model.at(t.mf + CZ) = stiffness;
        model.at(t.wp + FZ0PRIME) = nominal;
        model.at(t.mf + PKX1) = pkx1;
        model.at(t.mf + PKX2) = pkx2;
        model.at(t.mf + PKX3) = pkx3;
        model.at(t.mf + LKX) = lkx;
        ASSERT_EQ(model.run(w.longitudinal), 0) << model.text();
        const double Fz = 0.02 * stiffness, dfz = (Fz - nominal) / nominal;
        EXPECT_EQ(at(t.fz), Fz);
        EXPECT_EQ(at(t.dfz), dfz);
        const double Kx = exp(pkx3 * dfz) * Fz * (pkx1 + dfz * pkx2) * lkx;
        EXPECT_NEAR(at(t.Kx), Kx, 1e-12 * Kx);
    }
}

/* The longitudinal relaxation length multiplies left to right:
 * (((R0 / FNOMIN) Fz) (PTX1 + dfz PTX2)) exp(-PTX3 dfz) LSGKP, floored at
 * 0.1. */
TEST_F(Tyre, LongitudinalRelaxationLengthMultipliesLeftToRight) {
    const double stiffness = 210000.0, nominal = 3100.0, radius = 0.3135, fnomin = 4100.0;
    const double ptx1 = 2.1, ptx2 = 1.4112, ptx3 = 0.5677, lsgkp = 0.93;
    for (const RearWheel& w : kRearWheels) {
        SCOPED_TRACE(w.name);
        const tyre_wheel& t = w.t;
        rear_wheel_at(model, t, 0.021, 5.0, 0.0);
        model.at(t.mf + CZ) = stiffness;
        model.at(t.wp + FZ0PRIME) = nominal;
        model.at(t.wp + R0) = radius;
        model.at(t.mf + FNOMIN) = fnomin;
        model.at(t.mf + PTX1) = ptx1;
        model.at(t.mf + PTX2) = ptx2;
        model.at(t.mf + PTX3) = ptx3;
        model.at(t.mf + LSGKP) = lsgkp;
        ASSERT_EQ(model.run(w.longitudinal), 0) << model.text();
        const double Fz = 0.021 * stiffness, dfz = (Fz - nominal) / nominal;
        ASSERT_EQ(at(t.fz), Fz);
        ASSERT_EQ(at(t.dfz), dfz);
        const double q = radius / fnomin, e = exp((-ptx3) * dfz);
        const double written = (((q * Fz) * (ptx1 + dfz * ptx2)) * e) * lsgkp;
        ASSERT_NE(written, (q * ((Fz * (ptx1 + dfz * ptx2)) * e)) * lsgkp) << "the groupings agree here";
        EXPECT_EQ(bits(at(t.sigma_kappa)), bits(written)) << at(t.sigma_kappa) << ", written " << written;
    }
}

TEST(TyreForms, StiffnessFactorDivisorStaysAwayFromZero) {
    struct Case {
        double product, divisor;
    };
    const Case cases[] = {{0.002, 0.002},  {0.001, 0.001},   {0.0005, 0.001}, {0.0, -0.001},
                          {-0.0005, -0.001}, {-0.002, -0.002}, {NAN, -0.001}};
    for (const Case& c : cases) EXPECT_EQ(away_from_zero(c.product, 0.001), c.divisor) << c.product;
}

/* Inputs of the lateral stage of a wheel, from the longitudinal stage and
 * earlier pieces: a loaded, rolling and slightly slipping tyre. */
void lateral_inputs(Zolmar5Model& model, const tyre_wheel& w, double inclination, double vy) {
    model.at(w.fz) = 3200.0;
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
    model.at(w.point_axial) = 0.002;
    set(model, w.eC_y, {0, 1, 0});
    set(model, w.hub2, {0, 0, 1});
    set(model, w.hub3, {1, 0, 0});
    set(model, w.hub_w, {0.01, 0.2, -0.02});
    model.at(w.hub_cos) = 0.6;
    model.at(w.hub_msin) = -0.8;
}

/* The tyre torques on the hub axes t3 and t2 sum the tyre's moments along
 * the axis and the axis's component of p x F left to right:
 * g1 tW_x + g2 tW_y + g3 t_n + pa Fa - pb Fb. */
TEST_F(Tyre, HubTorquesSumTheirTermsLeftToRight) {
    const struct {
        const char* name;
        const tyre_wheel& t;
        model_piece_t lateral;
    } wheels[] = {{"rear right", kTyreWheel4, lateral4}, {"rear left", kTyreWheel3, lateral3}};
    for (const auto& w : wheels) {
        SCOPED_TRACE(w.name);
        const tyre_wheel& t = w.t;
        lateral_inputs(model, t, 0.02, 0.3);
        set(model, t.frame, {0.98, 0.15, 0.13, -0.16, 0.97, 0.11, -0.12, -0.17, 0.97});
        set(model, t.eC_y, {0.05, 0.99, -0.12});
        set(model, t.hub2, {-0.2, 0.1, 0.97});
        set(model, t.hub3, {0.97, -0.03, 0.21});
        set(model, t.point_copy, {0.0131, 0.0071, -0.2987});
        model.at(t.point_axial) = 0.0257;
        model.at(t.frame_hub_row) = -0.19;
        ASSERT_EQ(model.run(w.lateral), 0) << model.text();
        struct Torque {
            const char* axis;
            int M, g, pa, Fa, pb, Fb;
        };
        const Torque torques[] = {
            {"t3", t.M_t3, t.ex_t3, t.point_axial, t.F_t2, t.p_t2, t.F_t1},
            {"t2", t.M_t2, t.frame_hub_row, t.p_t3, t.F_t1, t.point_axial, t.F_t3},
        };
        for (const Torque& q : torques) {
            const double moments = (at(q.g) * at(t.tWx) + at(q.g + 1) * at(t.tWy)) + at(q.g + 2) * at(t.tn);
            const double lever = at(q.pa) * at(q.Fa), other = at(q.pb) * at(q.Fb);
            const double written = (moments + lever) - other;
            ASSERT_NE(written, moments + (lever - other)) << q.axis << ": the groupings agree here";
            EXPECT_EQ(bits(at(q.M)), bits(written)) << q.axis << " " << at(q.M) << ", written " << written;
        }
    }
}

/* The tyre torque on the hub's remaining axis, formed with the wheel's
 * rotating rows: g1 tW_x + g2 tW_y + g3 t_n + p2 F1 - p1 F2, summed left to
 * right. */
TEST_F(Tyre, TorqueOnTheRemainingHubAxisSumsLeftToRight) {
    const struct {
        const char* name;
        model_piece_t stage;
        int g, tW, p1, p2, F1, F2, tau;
    } wheels[] = {
        {"rear right", rear_kinematics3, 31706, 31072, 36459, 36461, 31770, 31772, 31774},
        {"rear left", rear_kinematics5, 30994, 30360, 36443, 36445, 31058, 31060, 31062},
    };
    for (const auto& w : wheels) {
        SCOPED_TRACE(w.name);
        set(model, w.g, {0.05, 0.99, -0.12});
        set(model, w.tW, {-31.7, 129.9, 17.9});
        model.at(w.p1) = 0.0178;
        model.at(w.p2) = -0.3365;
        model.at(w.F1) = 3472.0;
        model.at(w.F2) = -1574.6;
        ASSERT_EQ(model.run(w.stage), 0) << model.text();
        const double moments = (0.05 * -31.7 + 0.99 * 129.9) + -0.12 * 17.9;
        const double lever = -0.3365 * 3472.0, other = 0.0178 * -1574.6;
        const double written = (moments + lever) - other;
        ASSERT_NE(written, moments + (lever - other)) << "the groupings agree here";
        EXPECT_EQ(bits(at(w.tau)), bits(written)) << at(w.tau) << ", written " << written;
    }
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
    for (const auto& d : data) model.at(L.mf + d.coefficient) = d.value;
    model.at(L.wp + GYRO) = 0.01;
    for (int k = 0; k <= MBELT; ++k) model.at(kTyreWheel4.mf + k) = model.at(kTyreWheel3.mf + k);
    for (int k = 0; k <= R0; ++k) model.at(kTyreWheel4.wp + k) = model.at(kTyreWheel3.wp + k);
    for (int k = 0; k <= INCLINATION_LIMIT; ++k) {
        model.at(kTyreWheel4.ip + k) = model.at(kTyreWheel3.ip + k);
    }
    lateral_inputs(model, kTyreWheel3, 0.02, 0.3);
    lateral_inputs(model, kTyreWheel4, -0.02, -0.3);
    ASSERT_EQ(model.run(lateral3), 0);
    ASSERT_EQ(model.run(lateral4), 0);
    const tyre_wheel& R = kTyreWheel4;
    struct Pair {
        const char* name;
        int left, right;
    };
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
        EXPECT_EQ(bits(at(p.right)), bits(at(p.left))) << p.name << " " << at(p.left);
    }
    const Pair negated[] = {
        {"summary_alpha", L.alpha, R.alpha}, {"f_y", L.fy, R.fy},
        {"summary_tW_x", L.tWx, R.tWx}, {"torque about the contact normal", L.tn, R.tn},
    };
    for (const Pair& p : negated) {
        EXPECT_NE(at(p.left), 0.0) << p.name;
        EXPECT_EQ(bits(at(p.right)), bits(-at(p.left))) << p.name << " " << at(p.left);
    }
}

}  // namespace
}  // namespace zolmar5_test
