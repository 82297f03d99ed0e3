/* The front-left tyre moments, the rear-left carrier and road contact, and
 * the quantities that initialization pieces 4 and 5 compute twice. */
#include <gtest/gtest.h>

#include <string>

#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "Zolmar5_equ/kinematics_forms.h"
#include "Zolmar5_equ_init/initialize_front_stabilizer_and_rear_left.h"
#include "support_4_5.h"

namespace zolmar5_test {
namespace {

class WheelsAndLinkages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        standing_chassis(model);
    }
    Zolmar5Model model{3};
};

TEST_F(WheelsAndLinkages, ZeroCorneringStiffnessLeavesTheResidualShiftAtTheLateralShift) {
    model.at(28950) = 0.0;    /* Ky */
    model.at(28969) = 0.02;   /* SVy */
    model.at(28970) = 0.0123; /* SHy */
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(model.at(36400), 0.0);
    EXPECT_EQ(bits(model.at(28985)), bits(0.0123));
}

TEST_F(WheelsAndLinkages, CarrierOfAnUnturnedKingPinIsTheFixedRotation) {
    /* The king pin's turn R and its rod frame K both the identity: the
     * rotated king pin M = R K is the identity and the carrier W = F M. */
    set_identity(model, 26771);
    set_identity(model, 26809);
    zolmar5::zvec z(model.qel());
    const zolmar5::d35::hub_wheel& w = zolmar5::d35::kHubWheel3;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) zolmar5::product(z, 27232, 26771, 26809, i, j);
    }
    for (int k = 0; k < 9; ++k) EXPECT_EQ(model.at(27232 + k), k % 4 == 0 ? 1.0 : 0.0) << k;
    for (int j = 0; j < 3; ++j) z[w.W + j] = zolmar5::d35::carrier_element(z, w, 0, j);
    EXPECT_EQ(bits(model.at(26381)), bits(0.9999862922474267));
    EXPECT_EQ(bits(model.at(26382)), bits(-0.005235963831419592));
    EXPECT_EQ(bits(model.at(26383)), bits(0.0));
}

/* The rear-left wheel's road contact (groups 3 and 4 of piece 5) alone. */
int wheel_contact(qel_t* qel) {
    zolmar5::init45::piece5_arrays arrays;
    arrays.prepare();
    zolmar5::init45::rear_left_wheel_contact(qel, &arrays);
    return 0;
}

TEST_F(WheelsAndLinkages, SpinAxisAlongTheRoadNormalGivesZeroFrames) {
    /* Without a road object the road is level at height 0 with the normal
     * (0, 0, 1); a vertical spin axis has no rolling direction. */
    void* road = model.qel()->ext_objs[1];
    model.qel()->ext_objs[1] = nullptr;
    set(model, 30955, {10.0, 0.7, 0.3});
    set(model, 30468, {0.0, 0.0, 1.0});
    const int status = model.run(wheel_contact);
    model.qel()->ext_objs[1] = road;
    ASSERT_EQ(status, 0);
    EXPECT_EQ(model.at(30951), 0.0);
    EXPECT_EQ(model.at(30952), 0.0);
    EXPECT_EQ(model.at(30489), 0.3);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(model.at(30589 + k), k % 4 == 0 ? 1.0 : 0.0) << k;
    for (int axis : {30465, 30471, 30459, 30496}) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(model.at(axis + k), 0.0) << axis + k;
    }
    for (int k = 0; k < 18; ++k) EXPECT_EQ(model.at(30598 + k), 0.0) << 30598 + k;
    for (int g : {30625, 30640, 30655, 30685, 30700}) EXPECT_EQ(model.at(g), 0.0) << g;
}

TEST_F(WheelsAndLinkages, ZeroWavelengthWarnsOncePerGridPointInPointOrder) {
    model.qel()->options.mathematical_domain_warnings_limit = -1;
    model.at(5907) = 0.0; /* ground.longitudinal_wavelength */
    ASSERT_EQ(model.run(piece4), 0);
    model.clear_log();
    ASSERT_EQ(model.run(piece5), 0);
    std::vector<std::string> points;
    for (const LogLine& line : model.lines()) {
        if (line.text.find("DivideByZero") == std::string::npos) continue;
        const size_t at = line.text.find("r1_G_grid[");
        ASSERT_NE(at, std::string::npos) << line.text;
        EXPECT_NE(line.text.find("/ ground.longitudinal_wavelength"), std::string::npos);
        points.push_back(line.text.substr(at + 10, 5));
    }
    EXPECT_EQ(points, (std::vector<std::string>{"1,1,1", "1,1,2", "1,1,3", "1,2,1", "1,2,2",
                                                "1,2,3", "1,3,1", "1,3,2", "1,3,3", "1,4,1",
                                                "1,4,2", "1,4,3", "1,5,1", "1,5,2", "1,5,3"}));
    for (int n = 0; n < 15; ++n) {
        EXPECT_TRUE(isnan(model.at(30514 + n))) << n; /* profile point, along x_C */
        EXPECT_TRUE(isnan(model.at(30529 + n))) << n; /* along z_W */
    }
}

void expect_same_bits(Zolmar5Model& model, int a, int b, int n) {
    for (int k = 0; k < n; ++k) EXPECT_EQ(bits(model.at(a + k)), bits(model.at(b + k))) << a + k;
}

TEST_F(WheelsAndLinkages, QuantitiesComputedTwiceAgree) {
    /* A turning chassis, the front lower arms' stabilizer frames along it
     * with their own rates, and the steering lever's frame: the rates are
     * not zero. */
    set(model, 22743, {0.01, -0.02, 0.03});
    set(model, 32361, {1.0, 0.1, -0.05});
    set_identity(model, 23957);
    set(model, 22952, {0.1, 0.5, 0.2});
    set(model, 22910, {0.01, 0.02, 0.03});
    set_identity(model, 25149);
    set(model, 24150, {0.1, -0.5, 0.2});
    set(model, 24108, {-0.01, 0.02, 0.03});
    set_identity(model, 23945);
    set(model, 23752, {-0.1, -0.3, 0.0});
    ASSERT_EQ(model.run(piece4), 0);
    ASSERT_EQ(model.run(piece5), 0);
    /* Front stabilizer, left then right: da'' = da, a' = a'' = a. */
    expect_same_bits(model, 35194, 33284, 3);
    expect_same_bits(model, 37038, 25622, 3);
    expect_same_bits(model, 37047, 25622, 3);
    expect_same_bits(model, 35239, 33348, 3);
    expect_same_bits(model, 37077, 25809, 3);
    expect_same_bits(model, 37086, 25809, 3);
    EXPECT_NE(model.at(33284), 0.0);
    /* Rear-left upper inner joint: a_c = a. */
    expect_same_bits(model, 37191, 26462, 3);
    /* Steer link: der_rRod_a_L and du, each by its own grouping. */
    for (int k = 0; k < 3; ++k) {
        const double du = model.at(32836 + k);
        EXPECT_NEAR(model.at(23686 + k), du, 1e-12 * (1.0 + fabs(du))) << k;
    }
    EXPECT_NE(model.at(32836), 0.0);
}

TEST_F(WheelsAndLinkages, LowerInnerJointStartsAtRestWhateverItsStateHeld) {
    model.at(21989) = 0.4;
    model.at(21990) = -3.0;
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(model.at(21989), 0.0);
    EXPECT_EQ(model.at(21990), 0.0);
    EXPECT_EQ(model.at(21933), 0.0);
    /* The lower arm turns with the chassis alone. */
    EXPECT_EQ(model.at(26070), model.at(2597));
}

}  // namespace
}  // namespace zolmar5_test
