/* The rear-right wheel's road contact and compression grid, section by
 * section: an upright and a cambered wheel on the level road, the road's
 * undulation under grid points, a zero wavelength, and a unit without a
 * road object. */
#include <gtest/gtest.h>

#include "Zolmar5_equ_init/initialize_rear_corner_sections.h"
#include "support.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::i67;
using zolmar5::d35::arg_shape;

int contact_frame(qel_t* qel) {
    array_arg args[9];
    const arg_shape shapes[9] = {zolmar5::d35::kVector, zolmar5::d35::kVector,
                                 zolmar5::d35::kVector, zolmar5::d35::kVector,
                                 zolmar5::d35::kVector, zolmar5::d35::kVector,
                                 zolmar5::d35::kMatrix, zolmar5::d35::kVector,
                                 zolmar5::d35::kVector};
    zolmar5::d35::args_enter(args, shapes, 9);
    rear_right_contact_frame(qel, args);
    return 0;
}
int grid(qel_t* qel) {
    array_arg args[4];
    const arg_shape shapes[4] = {zolmar5::d35::kCells, zolmar5::d35::kGrid,
                                 zolmar5::d35::kScalarCells, zolmar5::d35::kGrid};
    zolmar5::d35::args_enter(args, shapes, 4);
    rear_right_grid(qel, args);
    return 0;
}

/* The fixed toe and camber rotation of the carrier. */
const double kToe[3][3] = {{0.9999862922474267, 0.005235963831419592, 0.0},
                           {-0.005234169597385679, 0.9996436219202884, -0.026176948307873208},
                           {-0.0001370615545569644, 0.026176589480742682, 0.9996573249755573}};

/* The carrier chain reduced to the fixed rotation: king pin, its frame and
 * the hub-side rotation P along the world axes, every offset zero, the
 * hub at (20, 0.375, 0.3), and M's first column Rtoe a so that the spin
 * axis comes out as a (within rounding). */
class RearRightContact : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        for (int m : {27970, 28007, 14022}) set_identity(model, m);
        for (int o : {12079, 14003, 11944, 11937, 14041, 14019, 14461}) set(model, o, {0, 0, 0});
        set(model, 28019, {20.0, 0.375, 0.3});
        set(model, 28424, {1.0});
        set(model, 28427, {0.0});
        set(model, 28430, {0.0});
        for (int i = 0; i < 3; ++i) {
            set(model, 27583 + 3 * i, {kToe[i][0]});
            set(model, 32335 + 3 * i, {kToe[i][0]});
        }
    }
    void spin_axis(double a2, double a3) {
        for (int i = 0; i < 3; ++i) {
            set(model, 14464 + 3 * i, {kToe[i][1] * a2 + kToe[i][2] * a3, 0.0, 0.0});
        }
        set(model, 31180, {0.0});
    }
    double z(int i) { return model.at(i); }
    Zolmar5Model model{3};
};

TEST_F(RearRightContact, UprightWheelOnTheLevelRoad) {
    spin_axis(1.0, 0.0);
    ASSERT_EQ(model.run(contact_frame), 0) << model.text();
    const double eps = 1e-12;
    EXPECT_NEAR(z(31181), 1.0, eps);
    EXPECT_NEAR(z(31663), 20.0, eps);
    EXPECT_NEAR(z(31664), 0.375, eps);
    EXPECT_NEAR(z(31201), 0.3, eps);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(z(31174 + i), i == 2 ? 1.0 : 0.0, eps);   /* n */
        EXPECT_NEAR(z(31177 + i), i == 0 ? 1.0 : 0.0, eps);   /* e_x */
        EXPECT_NEAR(z(31183 + i), i == 2 ? 1.0 : 0.0, eps);   /* e_z */
        EXPECT_NEAR(z(31171 + i), i == 1 ? 1.0 : 0.0, eps);   /* e_y */
        EXPECT_NEAR(z(31208 + i), i == 2 ? 1.0 : 0.0, eps);   /* e_n */
        EXPECT_EQ(z(36639 + i), z(31174 + i));                 /* n' = n */
    }
    EXPECT_NEAR(z(31310), 1.0, eps);
    EXPECT_NEAR(z(31311), 0.0, eps);
    EXPECT_NEAR(z(31312), 0.0, eps);
    EXPECT_NEAR(z(31314), 1.0, eps);
    EXPECT_NEAR(z(31319), 1.0, eps);
    EXPECT_NEAR(z(31337), z(18033), eps);
    EXPECT_NEAR(z(31352), z(18048), eps);
}

TEST_F(RearRightContact, CamberedWheelReachesTheRoadAlongItsPlane) {
    const double g = 0.05;
    spin_axis(cos(g), sin(g));
    ASSERT_EQ(model.run(contact_frame), 0) << model.text();
    const double eps = 1e-12;
    EXPECT_NEAR(z(31201), 0.3 / cos(g), eps);
    EXPECT_NEAR(z(31314), cos(g), eps); /* A[2,2] */
    EXPECT_NEAR(z(31315), -sin(g), eps);
    EXPECT_NEAR(z(31184), -sin(g), eps);
    EXPECT_NEAR(z(31185), cos(g), eps);
    EXPECT_NEAR(z(31352), cos(g) * z(18048) - sin(g) * (z(31201) + z(18063)), eps);
}

TEST_F(RearRightContact, WithoutRoadObjectTheRoadIsLevelAtHeightZero) {
    spin_axis(1.0, 0.0);
    void* road = model.qel()->ext_objs[1];
    model.qel()->ext_objs[1] = nullptr;
    const int status = model.run(contact_frame);
    model.qel()->ext_objs[1] = road;
    ASSERT_EQ(status, 0) << model.text();
    EXPECT_EQ(z(31663), 0.0);
    EXPECT_EQ(z(31664), 0.0);
    EXPECT_EQ(z(31201), 0.3);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(z(31301 + i), i % 4 == 0 ? 1.0 : 0.0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(z(31174 + i), i == 2 ? 1.0 : 0.0);
}

/* The grid on axes along the world's at the ground point (0, 0), the hub
 * 0.3 above it and the grid points' heights cancelling it. */
class RearRightGrid : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        set(model, 31177, {1, 0, 0, 0, 1, 0, 0, 0, 1}); /* e_x, a, e_z */
        set(model, 31171, {0, 1, 0});
        set(model, 31208, {0, 0, 1});
        set_identity(model, 31301);
        set(model, 31310, {1, 0, 0, 0, 1, 0});
        set(model, 31319, {1, 0});
        set(model, 31663, {0.0, 0.0});
        set(model, 31201, {0.3});
        for (int k = 0; k < 15; ++k) model.at(18063 + k) = -0.3;
        set(model, 5906, {0.01, 2.7, 1.5});
        /* Points (1,1) and (1,2) under road points (0.675, 0.375) and
         * (2.025, 0.375). */
        set(model, 31337, {0.675});
        set(model, 31352, {0.375});
        set(model, 18034, {2.025});
        set(model, 18049, {0.375});
    }
    double z(int i) { return model.at(i); }
    Zolmar5Model model{3};
};

TEST_F(RearRightGrid, UndulationIsFixedToTheRoad) {
    ASSERT_EQ(model.run(grid), 0) << model.text();
    EXPECT_NEAR(z(31427), 0.01, 1e-15);
    EXPECT_NEAR(z(31428), -0.01, 1e-15);
    EXPECT_EQ(z(31397), 0.675);
    EXPECT_EQ(z(31412), 0.375);
}

TEST_F(RearRightGrid, ZeroWavelengthGivesNanPointsAndZeroAreas) {
    set(model, 5907, {0.0});
    model.clear_log();
    ASSERT_EQ(model.run(grid), 0) << model.text();
    for (int k = 0; k < 15; ++k) {
        EXPECT_TRUE(isfinite(z(31397 + k)) && isfinite(z(31412 + k))) << k;
        EXPECT_TRUE(isnan(z(31427 + k))) << k;
        EXPECT_TRUE(isnan(z(31211 + k))) << k;
    }
    for (int c = 0; c < 24; ++c) EXPECT_TRUE(isnan(z(31525 + c))) << c;
    for (int c = 0; c < 8; ++c) EXPECT_EQ(z(31517 + c), 0.0) << c;
    int warnings = 0;
    for (const LogLine& l : model.lines()) {
        if (l.text.find("DivideByZero") != std::string::npos) {
            EXPECT_NE(l.text.find("/ ground.longitudinal_wavelength"), std::string::npos) << l.text;
            ++warnings;
        }
    }
    EXPECT_EQ(warnings, 15);
}

}  // namespace
}  // namespace zolmar5_test
