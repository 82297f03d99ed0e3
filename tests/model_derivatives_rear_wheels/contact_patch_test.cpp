/* The rear-right wheel's contact patch in derivative piece 3: the
 * compression grid condensed into a contact point, a contact frame and the
 * tyre deflection `summary_rho`, on a flat patch of road. */
#include <gtest/gtest.h>

#include "support.h"

namespace zolmar5_test {
namespace {

enum {
    kCompression = 31211, kGridX = 31226, kGridZ = 31241, kRSGrid = 31256, kCentres = 31525,
    kEC = 31177, kPointC = 31615, kMaxCompression = 31610, kUnlimited = 31612, kRho = 31078,
    kMeanNormal = 31618, kRoadNormalC = 31604, kR0 = 12385
};

/* A flat patch under the wheel: polar angles and lateral positions of the
 * 5 x 3 grid, the compressed points in one plane below the wheel centre and
 * their cell centres, the wheel frame along the world axes (eC_y negated
 * when flipped) and the given point compressions. */
void flat_patch(Zolmar5Model& model, const double (&compression)[15], bool flipped = false) {
    const double angle[5] = {-0.4, -0.2, 0.0, 0.2, 0.4};
    const double lateral[3] = {-0.1, 0.0, 0.1};
    for (int j = 0; j < 5; ++j) {
        for (int k = 0; k < 3; ++k) {
            const int p = 3 * j + k;
            model.at(kRSGrid + p) = angle[j];
            model.at(kRSGrid + 15 + p) = lateral[k];
            model.at(kRSGrid + 30 + p) = 0.3;
            model.at(kGridX + p) = 0.3 * sin(angle[j]);
            model.at(kGridZ + p) = -0.28;
            model.at(kCompression + p) = compression[p];
        }
    }
    const int layer[3] = {kGridX, kRSGrid + 15, kGridZ};
    for (int c = 0; c < 3; ++c) {
        for (int j = 0; j < 4; ++j) {
            for (int k = 0; k < 2; ++k) {
                const int p = 3 * j + k;
                const int l = layer[c];
                model.at(kCentres + 8 * c + 2 * j + k) =
                    0.25 * (((model.at(l + p) + model.at(l + p + 3)) + model.at(l + p + 1)) +
                            model.at(l + p + 4));
            }
        }
    }
    set(model, kEC, {1, 0, 0, 0, flipped ? -1.0 : 1.0, 0, 0, 0, 1});
    set(model, 31208, {0, 0, 1});
    set(model, 31168, {0, 0, 1});
}

class ContactPatch : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(model.evaluate_parameters(), 0); }
    Zolmar5Model model{3};
};

TEST_F(ContactPatch, WithoutContactTheLowestPointOfTheUnloadedWheel) {
    double none[15];
    for (double& c : none) c = -0.01;
    flat_patch(model, none);
    ASSERT_EQ(model.run(piece3), 0);
    const double R0 = model.at(kR0);
    EXPECT_NEAR(model.at(kPointC), 0.0, 1e-15);
    EXPECT_NEAR(model.at(kPointC + 1), 0.0, 1e-15);
    EXPECT_NEAR(model.at(kPointC + 2), -R0, 1e-15 * R0);
    for (int c = 0; c < 8; ++c) EXPECT_EQ(model.at(31596 + c), 0.0) << "weight " << c;
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(model.at(kMeanNormal + c), model.at(kRoadNormalC + c), 1e-15);
    }
    EXPECT_EQ(model.at(kMaxCompression), 0.0);
    EXPECT_EQ(model.at(kUnlimited), 0.0);
    EXPECT_EQ(model.at(kRho), 0.0);
}

TEST_F(ContactPatch, DeflectionHasUnitSlopeInsideItsBandAndTheParameterSlopeOutside) {
    struct Case {
        double largest;
        bool flipped; /* contact normal against the wheel plane's radial direction */
        double unlimited, rho;
    };
    const Case cases[] = {
        {0.02, false, 0.02, 0.02},
        {0.035, false, 0.035, 0.05},
        {0.035, true, -0.035, -0.05},
    };
    for (const Case& c : cases) {
        Zolmar5Model m{3};
        ASSERT_EQ(m.evaluate_parameters(), 0);
        ASSERT_EQ(m.at(5240), 2.5);
        ASSERT_EQ(m.at(5242), 0.025);
        double compression[15];
        for (int p = 0; p < 15; ++p) compression[p] = c.largest - 0.002 * (p == 7 ? 0 : 1 + p % 3);
        flat_patch(m, compression, c.flipped);
        ASSERT_EQ(m.run(piece3), 0);
        EXPECT_EQ(m.at(kMaxCompression), c.largest);
        EXPECT_EQ(m.at(kUnlimited), c.unlimited);
        EXPECT_DOUBLE_EQ(m.at(kRho), c.rho) << c.largest << (c.flipped ? " flipped" : "");
        /* The contact frame follows the wheel frame on this flat patch. */
        EXPECT_NEAR(m.at(31694), 1.0, 1e-15);
        EXPECT_NEAR(m.at(31698), c.flipped ? -1.0 : 1.0, 1e-15);
        EXPECT_NEAR(m.at(31702), c.flipped ? -1.0 : 1.0, 1e-15);
    }
}

TEST_F(ContactPatch, NegativeCompressionsCarryNoWeight) {
    /* Only the grid point (3, 2) is compressed: the four cells around it
     * carry a quarter of its compression times their areas. */
    double compression[15];
    for (double& c : compression) c = -0.02;
    compression[7] = 0.01;
    flat_patch(model, compression);
    ASSERT_EQ(model.run(piece3), 0);
    for (int p = 0; p < 15; ++p) {
        EXPECT_EQ(model.at(31573 + p), p == 7 ? 0.01 : 0.0) << p;
    }
    const int around[4] = {2, 3, 4, 5}; /* cells (2,1), (2,2), (3,1), (3,2) */
    for (int c = 0; c < 8; ++c) {
        const bool corner = c == around[0] || c == around[1] || c == around[2] || c == around[3];
        EXPECT_EQ(model.at(31588 + c), corner ? 0.25 * 0.01 : 0.0) << c;
        if (!corner) {
            EXPECT_EQ(model.at(31596 + c), 0.0) << c;
        }
    }
    EXPECT_EQ(model.at(kMaxCompression), 0.01);
}

}  // namespace
}  // namespace zolmar5_test
