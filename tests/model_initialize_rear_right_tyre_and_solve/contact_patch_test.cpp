/* The rear-right wheel's contact point and contact frame (the first
 * stretch of piece 8) on a flat patch: the wheel frame along the world
 * axes, road points of a level 5 x 3 grid under the wheel, every cell
 * centred under the wheel centre. */
#include <gtest/gtest.h>

#include <math.h>

#include "Zolmar5_equ_init/initialize_rear_right_tyre.h"
#include "support.h"

namespace zolmar5_test {
namespace {

using zolmar5::init89::piece8_arrays;

int contact_patch(qel_t* qel) {
    piece8_arrays arrays;
    zolmar5::init89::records_enter(&arrays);
    zolmar5::init89::rear_right_contact_patch(qel, &arrays);
    return 0;
}

const char* const kLengthX =
    "sqrt(temp_00025730 * temp_00025730 + temp_00025731 * temp_00025731 + temp_00025732 * temp_00025732)";

class ContactPatch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        set_identity(model, 31177);
        set(model, 31208, {0, 0, 1});
        set(model, 5240, {2.5});
        set(model, 5242, {0.025});
        road(1.0);
        model.fill(31517, 31524, 1.0);   /* cell areas */
        model.fill(31525, 31540, 0.0);   /* cell centres: x, y */
        model.fill(31541, 31548, -0.3);  /* and z */
    }
    /* Level road points 0.3 below the centre; side -1 lists the grid's
     * rows in the opposite order, which turns the cell normals over. */
    void road(double side) {
        for (int j = 0; j < 5; ++j) {
            for (int k = 0; k < 3; ++k) {
                const int p = 3 * j + k;
                model.at(31226 + p) = 0.05 * (j - 2);
                model.at(31271 + p) = side * 0.05 * (k - 1);
                model.at(31241 + p) = -0.3;
            }
        }
    }
    void compress(double c) { model.fill(31211, 31225, c); }
    Zolmar5Model model{3};
};

/* Inside the band of +-0.025 the compression passes, beyond it the excess
 * counts 2.5 times; the cell normals' side gives the sign. */
TEST_F(ContactPatch, LimitsTheCompressionBeyondItsBand) {
    struct Case {
        double side, compression, unlimited, rho;
    };
    const Case cases[] = {
        {1.0, 0.01, 0.01, 0.010000000000000002},   {1.0, 0.025, 0.025, 0.024999999999999994},
        {1.0, 0.035, 0.035, 0.05},                 {-1.0, 0.035, -0.035, -0.05},
        {-1.0, 0.01, -0.01, -0.010000000000000002},
    };
    for (const Case& c : cases) {
        road(c.side);
        compress(c.compression);
        ASSERT_EQ(model.run(contact_patch), 0);
        EXPECT_EQ(model.at(31610), c.compression);
        EXPECT_EQ(model.at(31612), c.unlimited) << c.side << " " << c.compression;
        EXPECT_EQ(model.at(31078), c.rho) << c.side << " " << c.compression;
    }
}

/* Without compression the point falls back to the lowest point of the
 * unloaded wheel and the mean normal to the road's. */
TEST_F(ContactPatch, FallsBackToTheUnloadedWheelWithoutCompression) {
    compress(-0.01);
    model.at(31213) = 0.0;
    ASSERT_EQ(model.run(contact_patch), 0);
    for (int i = 31573; i <= 31603; ++i) EXPECT_EQ(model.at(i), 0.0) << i;
    EXPECT_EQ(model.at(31610), 0.0);
    EXPECT_NEAR(model.at(31615), 0.0, 1e-15);
    EXPECT_NEAR(model.at(31616), 0.0, 1e-15);
    EXPECT_NEAR(model.at(31617), -model.at(12385), 1e-15);
    EXPECT_NEAR(model.at(31618), 0.0, 1e-15);
    EXPECT_NEAR(model.at(31619), 0.0, 1e-15);
    EXPECT_NEAR(model.at(31620), 1.0, 1e-15);
    EXPECT_EQ(model.at(31612), 0.0);
    EXPECT_EQ(model.at(31078), 0.0);
}

/* A length that is not a number takes the plain division by 1e-13: the
 * length is not taken again and nothing is reported. */
TEST_F(ContactPatch, DividesByTheFloorWhenTheLengthIsNotANumber) {
    compress(0.01);
    model.fill(31541, 31548, NAN);
    std::vector<zolmar5_trace::Event> events;
    model.clear_log();
    ASSERT_EQ(model.run_traced(contact_patch, &events), 0);
    EXPECT_TRUE(isnan(model.at(37826)));
    int lengths = 0, divisions = 0;
    for (const auto& c : calls(events)) {
        if (c.second == kLengthX) ++lengths;
        if (c.second.rfind("temp_0002573", 0) == 0) ++divisions;
    }
    EXPECT_EQ(lengths, 1);
    EXPECT_EQ(divisions, 0);
    EXPECT_TRUE(isnan(model.at(31621)));
    EXPECT_FALSE(model.logged("DivideByZero"));
}

/* A regular length takes the length again before each division. */
TEST_F(ContactPatch, TakesTheLengthAgainForEachComponent) {
    compress(0.01);
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(model.run_traced(contact_patch, &events), 0);
    int lengths = 0;
    for (const auto& c : calls(events)) {
        if (c.second == kLengthX) ++lengths;
    }
    EXPECT_EQ(lengths, 4);
    EXPECT_EQ(model.at(31621), 1.0);
    EXPECT_EQ(model.at(31640), 1.0);
}

}  // namespace
}  // namespace zolmar5_test
