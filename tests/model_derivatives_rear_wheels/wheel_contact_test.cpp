/* The left wheels' hub, road query, frames and compression grid: a spin
 * axis along the road normal, the grid on a flat road and a zero
 * wavelength of the road's waviness. */
#include <gtest/gtest.h>

#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "support.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::d35;

int hub3(qel_t* qel) {
    array_arg args[9];
    const arg_shape shapes[9] = {kVector, kVector, kVector, kVector, kVector,
                                 kVector, kVector, kVector, kMatrix};
    args_enter(args, shapes, 9);
    hub_and_contact_frames(qel, kHubWheel3, args);
    return 0;
}

/* The grid of the rear-left wheel as piece 4 evaluates it, with the frame
 * products the hub stage would have formed first. */
int grid3(qel_t* qel) {
    const hub_wheel& w = kHubWheel3;
    zolmar5::zvec z(qel);
    grid_R(z, w, 0, 2);
    grid_M(z, w, 0, 0);
    grid_R(z, w, 0, 0);
    grid_R(z, w, 0, 1);
    grid_P(z, w, 0, 0);
    grid_M(z, w, 0, 1);
    for (int j = 0; j < 3; ++j) grid_R(z, w, 1, j);
    grid_P(z, w, 0, 1);
    grid_first_point(qel, w);
    for (int p = 1; p < 15; ++p) grid_point(qel, w, p);
    grid_closing(qel, w);
    return 0;
}

int count_warnings(Zolmar5Model& model, const char* name) {
    return model.count(std::string("<") + name);
}

TEST(WheelContactFrames, SpinAxisAlongTheRoadNormalGivesZeroAxesWithoutWarnings) {
    Zolmar5Model model{5};
    ASSERT_EQ(model.evaluate_parameters(), 0);
    /* Without a road object the road normal is (0, 0, 1); the carrier's
     * first row along it makes the spin axis d = (0, 0, A11). */
    void* road = model.qel()->ext_objs[1];
    model.qel()->ext_objs[1] = nullptr;
    set_matrix_identity(model, 13691);
    set_matrix_identity(model, 14388);
    set(model, 27232, {0, 0, 1, 0, 0, 0, 0, 0, 0});
    set(model, 26821, {20.0, 0.75, 0.3});
    model.clear_log();
    ASSERT_EQ(model.run(hub3), 0);
    model.qel()->ext_objs[1] = road;
    const hub_wheel& w = kHubWheel3;
    EXPECT_EQ(model.at(w.d), 0.0);
    EXPECT_EQ(model.at(w.d + 1), 0.0);
    EXPECT_GT(model.at(w.d + 2), 0.0);
    EXPECT_EQ(model.at(w.eW_z + 2), 1.0);
    EXPECT_EQ(model.at(w.uv), 0.0);
    EXPECT_EQ(model.at(w.uv + 1), 0.0);
    EXPECT_EQ(model.at(w.h), model.at(w.hub + 2));
    for (int len : {w.len_a, w.len_g, w.len_b, w.len_c}) EXPECT_EQ(model.at(len), 0.0);
    for (int v : {w.a, w.g, w.b, w.c}) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(model.at(v + k), 0.0) << v + k;
    }
    /* The road frame is the identity without a road. */
    for (int k = 0; k < 9; ++k) EXPECT_EQ(model.at(w.T + k), k % 4 == 0 ? 1.0 : 0.0) << k;
    EXPECT_EQ(count_warnings(model, "DivideByZero"), 0);
    EXPECT_EQ(count_warnings(model, "RangeError"), 0);
}

TEST(WheelContactFrames, HubAngleIsOffsetPlusStateWithItsCosineAndNegatedSine) {
    Zolmar5Model model{3};
    ASSERT_EQ(model.evaluate_parameters(), 0);
    place_left_uprights(model);
    model.at(5049) = 0.25;
    model.at(22003) = 7.0; /* beyond 2 pi: not wrapped */
    ASSERT_EQ(model.run(hub3), 0);
    EXPECT_EQ(model.at(31005), 7.25);
    EXPECT_EQ(model.at(31007), cos(7.25));
    EXPECT_EQ(model.at(31006), -sin(7.25));
    /* The offset sums equal their parameters. */
    EXPECT_EQ(model.at(32263), model.at(19279));
    EXPECT_EQ(model.at(32262), model.at(19278));
}

/* A flat road under an upright wheel: frames C and E along the world axes,
 * the road frame the identity, the contact reference point at the road
 * origin, h below the wheel centre, and an unloaded grid of radius R at
 * the given angles and lateral positions. */
const double kAngle[5] = {-0.4, -0.2, 0.0, 0.2, 0.4};
const double kLateral[3] = {-0.1, 0.0, 0.1};

void flat_road(Zolmar5Model& model, double R, double h, double amplitude) {
    const hub_wheel& w = kHubWheel3;
    set(model, w.a, {1, 0, 0});
    set(model, w.d, {0, 1, 0});
    set(model, w.g, {0, 0, 1});
    set(model, w.b, {0, 1, 0});
    set(model, w.c, {0, 0, 1});
    set_matrix_identity(model, w.T);
    set(model, w.uv, {0, 0});
    model.at(w.h) = h;
    model.at(5906) = amplitude;
    for (int j = 0; j < 5; ++j) {
        for (int k = 0; k < 3; ++k) {
            const int p = 3 * j + k;
            model.at(w.r0 + p) = sin(kAngle[j]) * R;
            model.at(w.r0 + 15 + p) = kLateral[k];
            model.at(w.r0 + 30 + p) = -cos(kAngle[j]) * R;
            model.at(w.rho0 + p) = R;
        }
    }
}

TEST(CompressionGrid, FlatRoadUnderAnUprightWheel) {
    Zolmar5Model model{3};
    ASSERT_EQ(model.evaluate_parameters(), 0);
    flat_road(model, 0.5, 0.25, 0.0);
    ASSERT_EQ(model.run(grid3), 0);
    const hub_wheel& w = kHubWheel3;
    for (int j = 0; j < 5; ++j) {
        for (int k = 0; k < 3; ++k) {
            const int p = 3 * j + k;
            EXPECT_EQ(model.at(w.H + p), 0.0);
            EXPECT_EQ(model.at(w.C1 + p), 0.5 * sin(kAngle[j])) << p;
            EXPECT_EQ(model.at(w.C3 + p), -0.25) << p;
            EXPECT_EQ(model.at(w.r_S + 15 + p), kLateral[k]) << p;
            /* Cartesian grid reproduces the road point. */
            EXPECT_NEAR(model.at(w.S1 + p), model.at(w.C1 + p), 1e-15) << p;
            EXPECT_NEAR(model.at(w.S3 + p), model.at(w.C3 + p), 1e-15) << p;
            const bool inside = 0.5 * cos(kAngle[j]) > 0.25;
            EXPECT_EQ(model.at(w.delta + p) > 0.0, inside) << p;
        }
    }
    /* The centre point (3, 2): compression R - h, polar angle 0. */
    EXPECT_EQ(model.at(w.delta + 7), 0.25);
    EXPECT_EQ(model.at(w.r_S + 7), 0.0);
    EXPECT_EQ(model.at(w.r_S + 30 + 7), 0.25);
    EXPECT_EQ(model.at(w.S1 + 7), 0.0);
    EXPECT_EQ(model.at(w.S3 + 7), -0.25);
}

TEST(CompressionGrid, WavinessRaisesTheRoadUnderThePoints) {
    Zolmar5Model flat{3}, wavy{3};
    for (Zolmar5Model* m : {&flat, &wavy}) ASSERT_EQ(m->evaluate_parameters(), 0);
    flat_road(flat, 0.5, 0.25, 0.0);
    flat_road(wavy, 0.5, 0.25, 0.01);
    /* Move the contact point where the waviness is not zero. */
    for (Zolmar5Model* m : {&flat, &wavy}) set(*m, kHubWheel3.uv, {0.7, 0.4});
    ASSERT_EQ(flat.run(grid3), 0);
    ASSERT_EQ(wavy.run(grid3), 0);
    const hub_wheel& w = kHubWheel3;
    for (int p = 0; p < 15; ++p) {
        const double H = wavy.at(w.H + p);
        EXPECT_NE(H, 0.0) << p;
        EXPECT_EQ(wavy.at(w.G1 + p), flat.at(w.G1 + p)) << p;
        EXPECT_EQ(wavy.at(w.C1 + p), flat.at(w.C1 + p)) << p;
        EXPECT_DOUBLE_EQ(wavy.at(w.C3 + p), H - 0.25) << p;
        EXPECT_EQ(wavy.at(w.delta + p) > flat.at(w.delta + p), H > 0.0) << p;
    }
}

TEST(CompressionGrid, ZeroWavelengthWarnsOncePerPointAndCompletes) {
    Zolmar5Model model{3};
    ASSERT_EQ(model.evaluate_parameters(), 0);
    model.qel()->options.mathematical_domain_warnings_limit = -1;
    place_left_uprights(model);
    model.at(5907) = 0.0;
    model.clear_log();
    ASSERT_EQ(model.run(piece4), 0);
    int warnings = 0;
    for (const LogLine& line : model.lines()) {
        if (line.text.find("<DivideByZero") != std::string::npos &&
            line.text.find("longitudinal_wavelength") != std::string::npos) {
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 15);
    const hub_wheel& w = kHubWheel3;
    for (int p = 0; p < 15; ++p) {
        EXPECT_TRUE(isfinite(model.at(w.G1 + p))) << p;
        EXPECT_TRUE(isfinite(model.at(w.G2 + p))) << p;
        EXPECT_TRUE(isnan(model.at(w.delta + p))) << p;
    }
}

}  // namespace
}  // namespace zolmar5_test
