/* The front-left wheel on the road at initialization: the contact search
 * and its failures, the compression-profile grid's special points and the
 * contact patch's fallbacks and deflection limit. */
#include <math.h>

#include "Zolmar5_equ/derivatives_front_wheel_instances.h"
#include "front_left_fixture.h"

namespace zolmar5_test {
namespace {

using zolmar5::init01::contact_grid;
using zolmar5::init01::contact_patch;
using zolmar5::init01::road_contact;
using zolmar5_trace::Event;

constexpr int kHub = 29531, kU = 29527, kV = 29528, kH = 29065, kRoadFrame = 29165;

class WheelContact01 : public Pieces01 {
protected:
    WheelContact01() { run_piece0(); }
};

TEST_F(WheelContact01, OnTheRoadTheContactIsBelowTheHub) {
    /* The road's reference line runs along x with v = y, elevation 0. */
    EXPECT_NEAR(at(kU), at(kHub), 0.05);
    EXPECT_NEAR(at(kV), at(kHub + 1), 0.05);
    EXPECT_GT(at(kH), 0.2);
    EXPECT_NEAR(at(29038 + 2), 1.0, 1e-12);
}

TEST_F(WheelContact01, AnEmptyRoadSlotGivesTheHubHeightAndALevelRoad) {
    qel_t* qel = model.qel();
    void* road = qel->ext_objs[1];
    qel->ext_objs[1] = nullptr;
    const int status = run_section(road_contact);
    qel->ext_objs[1] = road;
    ASSERT_EQ(status, 0);
    EXPECT_EQ(at(kU), 0.0);
    EXPECT_EQ(at(kV), 0.0);
    EXPECT_EQ(at(kH), at(kHub + 2));
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int n = 0; n < 9; ++n) EXPECT_EQ(at(kRoadFrame + n), identity[n]) << n;
    EXPECT_EQ(at(29040), 1.0);
}

TEST_F(WheelContact01, AFailedRoadSearchFailsThePieceBeforeItWritesTheContact) {
    set3(29044, 0.0, 0.0, 1.0); /* the spin axis along the road normal */
    std::vector<Event> events;
    EXPECT_EQ(run_section_traced(road_contact, &events), -1);
    EXPECT_EQ(writes(events), std::vector<int>{});
    EXPECT_TRUE(model.logged("tqxOpenCRG")) << model.text();
}

/* ---- Grid ---- */

struct AxisCase {
    const char* name;
    double first, third; /* signs of the zeros of coordinates 1 and 3 */
    double angle;
};

TEST_F(WheelContact01, APointOnTheSpinAxisTakesItsAngleFromTheSignsOfItsZeros) {
    const AxisCase cases[] = {
        {"+0, +0", 1.0, 1.0, M_PI},
        {"-0, +0", -1.0, 1.0, -M_PI},
        {"+0, -0", 1.0, -1.0, 0.0},
        {"-0, -0", -1.0, -1.0, -0.0},
    };
    const char* atan2_text = zolmar5::d67::kWheel1Grid.texts[0].angle;
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.name);
        /* Grid point 1 placed at the contact point itself, on a flat
         * profile, with M's first column c.first and third c.third. */
        at(29261) = at(kU);
        at(29276) = at(kV);
        at(kH) = 0.0;
        at(5906) = 0.0;
        for (int n = 0; n < 7; ++n) at(29183 + n) = 1.0;
        for (int row = 0; row < 3; ++row) {
            at(29174 + 3 * row) = c.first;
            at(29174 + 3 * row + 1) = 0.0;
            at(29174 + 3 * row + 2) = c.third;
        }
        model.clear_log();
        ASSERT_EQ(run_section(contact_grid), 0);
        EXPECT_TRUE(same_bits(at(29351), c.first * 0.0));
        EXPECT_TRUE(same_bits(at(29366), c.third * 0.0));
        EXPECT_TRUE(same_bits(at(29120), c.angle));
        EXPECT_EQ(at(29075), at(19056));
        EXPECT_EQ(at(29150), 0.0);
        EXPECT_EQ(at(29090), 0.0);
        EXPECT_EQ(at(29105), 0.0);
        EXPECT_EQ(model.count(atan2_text), 1) << model.text();
        EXPECT_EQ(model.count("IllegalAtan2Input"), model.count(atan2_text));
    }
}

TEST_F(WheelContact01, AZeroWavelengthWarnsOncePerGridPointInPointOrder) {
    at(5907) = 0.0;
    model.clear_log();
    ASSERT_EQ(run_section(contact_grid), 0);
    std::vector<std::string> warnings;
    for (const LogLine& line : model.lines()) {
        if (line.text.find("DivideByZero") != std::string::npos) warnings.push_back(line.text);
    }
    ASSERT_EQ(warnings.size(), 15u) << model.text();
    for (int n = 0; n < 15; ++n) {
        EXPECT_NE(warnings[n].find(zolmar5::d67::kWheel1Grid.texts[n].longitudinal_division),
                  std::string::npos)
            << n;
        EXPECT_TRUE(isnan(at(29291 + n))) << n;
    }
}

/* ---- Contact patch ---- */

class ContactPatch1 : public WheelContact01 {
protected:
    /* Wheel frame along the world axes, the road normal w_z = (0, 0,
     * normal), all grid angles equal and the lateral positions -1, 0, 1
     * (so that every cell has exactly no area and no weight), every
     * compression 0 but one. */
    void flat_patch(double normal, double compression) {
        set3(29041, 1.0, 0.0, 0.0);
        set3(29044, 0.0, 1.0, 0.0);
        set3(29047, 0.0, 0.0, 1.0);
        set3(29072, 0.0, 0.0, normal);
        for (int n = 0; n < 15; ++n) {
            at(29120 + n) = 0.0;
            at(29135 + n) = n % 3 - 1.0;
            at(29075 + n) = 0.0;
        }
        at(29075 + 7) = compression;
        at(4655) = 2.5;
        at(4657) = 0.025;
    }
};

TEST_F(ContactPatch1, WithoutCompressionThePatchFallsBackBelowTheWheelCentre) {
    flat_patch(1.0, 0.0);
    for (int n = 0; n < 15; ++n) at(29075 + n) = -0.01;
    ASSERT_EQ(run_section(contact_patch), 0);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(at(29460 + n), 0.0) << n;
    EXPECT_EQ(at(29479), 0.0);
    EXPECT_EQ(at(29480), 0.0);
    EXPECT_EQ(at(29481), (1e-09 * -at(12265)) / 1e-09);
    EXPECT_NEAR(at(29481), -at(12265), 1e-15);
    EXPECT_EQ(at(29474), 0.0);
    EXPECT_EQ(at(29476), 0.0);
    EXPECT_EQ(at(28942), 0.0);
}

TEST_F(ContactPatch1, TheDeflectionContinuesBeyondItsLimitWithTheSlope) {
    const struct {
        double normal, compression, rho;
    } cases[] = {
        {1.0, 0.02, 0.020000000000000004},
        {1.0, 0.03, 0.03749999999999999},
        {-1.0, 0.03, -0.03749999999999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.compression * c.normal);
        flat_patch(c.normal, c.compression);
        ASSERT_EQ(run_section(contact_patch), 0);
        EXPECT_EQ(at(29474), c.compression);
        EXPECT_EQ(at(29476), c.normal * c.compression);
        EXPECT_EQ(at(28942), c.rho);
        /* eW1_0_z is the road normal; the contact frame is the wheel's. */
        EXPECT_EQ(at(29500), c.normal);
    }
}

}  // namespace
}  // namespace zolmar5_test
