/* Initialization piece 2: the front-right linkage's branch choices, the
 * king pin rotation, the road contact frames, the grid and the first half
 * of the patch reduction. */
#include <math.h>

#include <limits>

#include "Zolmar5_equ_init/initialize_front_right_forms.h"
#include "branch_choice.h"
#include "initialize_2_3_fixture.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;
using zolmar5_trace::Kind;

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The tracing run shows three things about the piece's order: no entry is stored twice, none is
// read before the piece has stored it if it stores it at all, and the first and last writes mark
// where its stretch begins and ends.
TEST_F(Initialize23, Piece2ReturnsZeroWritesEachEntryOnceAndReadsNothingBeforeItsWrite) {
    std::vector<Event> events = traced(model_ode_initialize_2);
    EXPECT_EQ(written_twice(events), std::vector<int>{});
    EXPECT_EQ(reads_before_write(events), std::vector<int>{});
    std::vector<int> w = writes(events);
    /* First and last of the stretches the piece runs */
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.front(), 23997);
    EXPECT_EQ(w.back(), 30218);
    /* The two branch choices and the hub frame's origin are the piece's */
    for (int i : {21911, 21912, 30243, 30244, 30245, 30239, 30240, 29777}) {
        EXPECT_EQ(std::count(w.begin(), w.end(), i), 1) << i;
    }
    /* 28 + 255 grid values, the grid's checked calls */
    EXPECT_EQ(count_calls(events, "qel_atan2_equation"), 2 + 15);
    EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
    // Piece 2 turns no switches, unlike piece 3, so it needs no initial flag here.
    EXPECT_EQ(count_calls(events, "qel_turn_switch"), 0);
}

// texts_of keeps the order of the calls, so a fixed index also fixes the order of evaluation. The
// text is what a failed operation reports in the log, so it must match the model's expression to
// the letter. The sizes are asserted before the higher indices are used.
TEST_F(Initialize23, Piece2ChecksItsOperationsWithTheModelsTextsInOrder) {
    std::vector<Event> events = traced(model_ode_initialize_2);
    const std::string up = "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.";
    std::vector<std::string> roots = texts_of(events, "qel_sqrt_equation");
    ASSERT_GE(roots.size(), 3u);
    EXPECT_EQ(roots[0], "sqrt(" + up + "upperInnerJoints.motion.k1b)");
    EXPECT_EQ(roots[1], "sqrt(" + up + "kingPin.motion.length2_n2_a)");
    EXPECT_EQ(roots[2], "sqrt(" + up + "kingPin.motion2.k1b)");
    std::vector<std::string> angles = texts_of(events, "qel_atan2_equation");
    EXPECT_EQ(angles[0], "atan2(" + up + "upperInnerJoints.motion.ksin_angle, " + up +
                             "upperInnerJoints.motion.kcos_angle)");
    EXPECT_EQ(angles[1], "atan2(" + up + "kingPin.motion2.ksin_angle, " + up +
                             "kingPin.motion2.kcos_angle)");
    std::vector<std::string> divisions = texts_of(events, "qel_divide_equation");
    ASSERT_GE(divisions.size(), 6u);
    const std::string rod = up + "kingPin.motion.";
    EXPECT_EQ(divisions[0], rod + "rRod_a[1] / (0.4736032094485847 + " + rod + "s)");
    // Component 3 is divided before component 2. The test fixes this order of evaluation, which is
    // not the order of the indices; n2_a below follows the same pattern.
    EXPECT_EQ(divisions[1], rod + "rRod_a[3] / (0.4736032094485847 + " + rod + "s)");
    EXPECT_EQ(divisions[2], rod + "rRod_a[2] / (0.4736032094485847 + " + rod + "s)");
    EXPECT_EQ(divisions[3], rod + "n2_a[1] / " + rod + "length_n2_a");
    EXPECT_EQ(divisions[4], rod + "n2_a[3] / " + rod + "length_n2_a");
    EXPECT_EQ(divisions[5], rod + "n2_a[2] / " + rod + "length_n2_a");
    std::vector<std::string> cosines = texts_of(events, "qel_cos_equation");
    EXPECT_EQ(cosines[0], "cos(" + up + "upperInnerJoints.motion.angle)");
    EXPECT_EQ(cosines[1], "cos(" + up + "kingPin.motion2.angle)");
    /* The patch's longitudinal direction closes the piece */
    EXPECT_EQ(roots.back(),
              "sqrt(temp_00024778 * temp_00024778 + temp_00024779 * temp_00024779 + "
              "temp_00024780 * temp_00024780)");
}

/* The angle each branch choice gives from the stored coefficients. */
struct Root {
    int choice, A, B, C, k2, ksin, kcos, angle;
};
// The upper inner joint comes first, the king pin second. Their coefficients have the same layout
// 306 entries apart (24396 and 24702, for example), while the two choices are neighbours.
const Root kRoots[2] = {
    {21911, 24396, 24397, 24398, 24400, 24404, 24403, 24394},
    {21912, 24702, 24703, 24704, 24706, 24710, 24709, 24700},
};

// The choice is compared with 1.0 exactly. Zero, NaN and the double just below 1 all lead to the
// second root, in which the k2 terms have the opposite sign.
TEST_F(Initialize23, ABranchChoiceOfExactlyOneTakesTheFirstRootAnyOtherTheSecond) {
    const struct {
        double choice;
        bool first;
    } cases[] = {{1.0, true}, {0.0, false}, {kNaN, false}, {0.9999999999999999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        // Has to live until run2() returns, since the selectors give its values only during its
        // lifetime. The end of the pass releases it before the next case makes its own.
        BranchChoice fixed(c.choice, c.choice);
        run2();
        for (const Root& r : kRoots) {
            const double A = at(r.A), B = at(r.B), C = at(r.C), k2 = at(r.k2);
            // Formed from the coefficients that this same run stored, with the terms in the order
            // that allows an exact comparison.
            const double ksin = c.first ? -A * k2 + C * -B : A * k2 + C * -B;
            const double kcos = c.first ? B * k2 + C * -A : -B * k2 + C * -A;
            EXPECT_EQ(at(r.ksin), ksin);
            EXPECT_EQ(at(r.kcos), kcos);
            EXPECT_EQ(at(r.angle), atan2(ksin, kcos));
            // NaN is unequal even to itself, so the stored choice cannot be compared in that case;
            // the second root's values above already show its effect.
            if (!std::isnan(c.choice)) {
                EXPECT_EQ(at(r.choice), c.choice);
            }
        }
    }
}

/* The selector itself: the root nearer the guess, the first on a tie. A
 * constraint with B = 0 has the roots +-a: e = z, r_a = x, r_b = 2x,
 * L = 2 (A = -4, C = 1). */
TEST(FrontRightBranchSelector, PicksTheRootNearerTheGuessAndTheFirstOnATie) {
    Zolmar5Model model(3);
    ASSERT_EQ(model.evaluate_parameters(), 0);
    double e[3] = {0, 0, 1}, ra[3] = {1, 0, 0}, rb[3] = {2, 0, 0};
    int three = 3;
    // Each descriptor gives one dimension of three elements over a local array. The allocated
    // count is 0 because the storage belongs to the test.
    qel_array_t E = {&three, 1, 3, 0, e}, RA = {&three, 1, 3, 0, ra}, RB = {&three, 1, 3, 0, rb};
    // With A = -4, B = 0, C = 1 the root term k2 is sqrt(16 - 1). The first root then has ksin = 4
    // * sqrt(15) and kcos = 4, an angle of about 1.318, and the second is its negative. A guess of
    // 0 lies equally far from both and gives 1, whereas -0.1 is nearer the second and gives 0.
    const double first = atan2(4.0 * sqrt(15.0), 4.0);
    const struct {
        double guess, expected;
    } cases[] = {{0.0, 1.0}, {0.1, 1.0}, {-0.1, 0.0}, {first, 1.0}, {-first, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guess);
        EXPECT_EQ(
            func_Zolmar5_vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion_selectBranch_exp78(
                model.qel(), 2.0, &E, c.guess, &RA, &RB),
            c.expected);
        // The king pin's selector takes the same arguments and must follow the same rule, tie
        // included.
        EXPECT_EQ(
            func_Zolmar5_vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2_selectBranch_exp79(
                model.qel(), 2.0, &E, c.guess, &RA, &RB),
            c.expected);
    }
}

TEST_F(Initialize23, AConstraintWithoutRealSolutionFloorsK1bAndKeepsTheAngleFinite) {
    // Set after the constructor has already run piece 2 with the ordinary length, so only the run
    // below sees it.
    at(10147) = 10.0; /* a king-pin rod far longer than the arms reach */
    run2();
    EXPECT_LE(at(24401), 1e-12);
    // A discriminant at or below 1e-12 is replaced by 1e-12, whose square root is 1e-06. The root
    // term therefore stays real and positive, and atan2 gets finite arguments instead of NaN.
    EXPECT_EQ(at(24402), 1e-12);
    EXPECT_EQ(at(37686), 1e-06);
    EXPECT_EQ(at(24400), 1e-06);
    EXPECT_TRUE(std::isfinite(at(24394)));
}

TEST_F(Initialize23, TheKingPinRotationAtAngleZeroIsExactlyTheIdentity) {
    at(37688) = 1.0;
    at(37689) = 0.0;
    /* The two entries piece 2 forms beside the angle's cosine and sine */
    at(24688) = 0.9959875167186804 * at(37688) + 0.004012483281319662;
    // At cosine 1 the bracket subtracts a number from itself and cancels exactly, and a sine of 0
    // removes the first term. Merging the constants in another way could leave a rounding
    // remainder, and the identity would no longer be exact.
    at(24689) = -0.9923919234990406 * at(37689) + (0.00668747213553276 * at(37688) - 0.00668747213553276);
    // Nine different values from -0.25 to 0.55, so a swapped row or column would show. Multiplied
    // by the identity they must come back bit for bit.
    for (int k = 0; k < 9; ++k) at(24726 + k) = 0.1 * (k + 1) - 0.35;
    zolmar5::init23::front_right_carrier(zolmar5::zvec(model.qel()));
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(at(24688 + k), identity[k]) << k;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(at(25137 + k), at(24726 + k)) << k;
}

/* ---- Road contact and grid over a level road ---- */

class LevelRoad : public Initialize23 {
protected:
    /* The hub frame's origin at height h over an empty road slot (the
     * road functions' fallbacks: level road, u along x), the wheel
     * upright. */
    void upright_hub(double h) {
        set3(30243, 5.0, -0.75, h);
        set3(29756, 0.0, 1.0, 0.0);
    }
    // The records are prepared before the step uses them, and the road slot stays empty just for
    // this call. Hub position and axis must be set beforehand, because the grid is built from
    // them.
    void contact_and_grid() {
        zolmar5::init23::piece2_records r;
        r.prepare();
        EmptyRoadSlot empty(model.qel());
        zolmar5::init23::front_right_contact_and_grid(model.qel(), zolmar5::zvec(model.qel()), r);
    }
    // Must follow contact_and_grid(), whose grid the first half reduces. The second half belongs
    // to piece 3, so it takes that piece's records and continues from the entries the first half
    // stored.
    void patch() {
        zolmar5::init23::piece2_records r2;
        r2.prepare();
        zolmar5::init23::front_right_patch_first_half(model.qel(), zolmar5::zvec(model.qel()), r2);
        zolmar5::init23::piece3_records r3;
        r3.prepare();
        zolmar5::init23::front_right_patch_second_half(model.qel(), zolmar5::zvec(model.qel()), r3);
    }
};

// An upright wheel on a level road makes each rotation an exact identity, so the frames are
// compared without a tolerance.
TEST_F(LevelRoad, AnUprightWheelHasIdentityFramesAndAPointBelowTheHubCompressedByRho0MinusD) {
    upright_hub(0.3);
    at(5906) = 0.0; /* no undulation */
    contact_and_grid();
    EXPECT_EQ(at(30239), 0.0);
    EXPECT_EQ(at(30240), 0.0);
    EXPECT_EQ(at(29777), 0.3);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(at(29886 + k), identity[k]) << "M1 " << k;
        EXPECT_EQ(at(29877 + k), identity[k]) << "T " << k;
        EXPECT_EQ(at(29895 + k), identity[k]) << "M2 " << k;
    }
    int below = 0;
    for (int n = 0; n < 15; ++n) {
        // Only grid points with a zero offset here lie straight below the hub, where the distance
        // to the road is simply the hub height of 0.3. The other points are skipped.
        if (at(17937 + n) != 0.0) continue;
        ++below;
        EXPECT_EQ(at(29787 + n), at(19116 + n) - 0.3) << n;
        EXPECT_EQ(at(29832 + n), 0.0) << n;
    }
    // Shows that the loop really checked a point and did not skip all 15.
    EXPECT_GT(below, 0);
}

// A zero wavelength is the divisor at each of the 15 grid points. Each point must report its own
// index text, with the second index outside and the third inside: [1,1,1], [1,1,2], [1,1,3],
// [1,2,1] and so on.
TEST_F(LevelRoad, AZeroWavelengthWarnsOncePerPointWithItsOwnTextInPointOrder) {
    upright_hub(0.3);
    at(5907) = 0.0;
    // Drops what the constructor's runs logged, so that only the warnings of the call below are
    // counted.
    model.clear_log();
    contact_and_grid();
    std::vector<std::string> expected;
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 3; ++j) {
            expected.push_back(
                "6.283185307179586 * vehicle.chassis.wheel_2.contact.resultingContactPoint."
                "geometric.compressionProfile.r1_G_grid[1," +
                std::to_string(i) + "," + std::to_string(j) + "] / ground.longitudinal_wavelength");
        }
    }
    std::vector<std::string> seen;
    for (const LogLine& l : model.lines()) {
        if (l.text.find("<DivideByZero") == std::string::npos) continue;
        const std::string key = "name=\"exp\">\"";
        // Cuts the expression out of the log line: it starts just after the key's closing quote
        // mark and ends at the next one.
        const size_t a = l.text.find(key) + key.size();
        seen.push_back(l.text.substr(a, l.text.find("\"", a) - a));
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(LevelRoad, AWheelOffTheRoadHasTheFallbackPatchAndNoVerticalStiffness) {
    // The hub stands 0.05 above the unloaded radius, so no grid point is compressed and there is
    // no area to average over.
    upright_hub(at(12305) + 0.05);
    contact_and_grid();
    patch();
    EXPECT_DOUBLE_EQ(at(30191), 0.0);
    EXPECT_DOUBLE_EQ(at(30192), 0.0);
    // Without contact the patch point falls back to one unloaded radius straight below the hub.
    EXPECT_DOUBLE_EQ(at(30193), -at(12305));
    EXPECT_EQ(at(30186), 0.0);
    EXPECT_EQ(at(29654), 0.0);
    EXPECT_EQ(at(29732), 0.0);
    EXPECT_EQ(at(29734), 0.0);
    EXPECT_EQ(at(29733), 0.0);
}

TEST_F(LevelRoad, ACompressedWheelHasAUnitPatchFrameAndItsDeflection) {
    // One hundredth below the unloaded radius; with the undulation off, the deflection should come
    // out as that same 0.01.
    upright_hub(at(12305) - 0.01);
    at(5906) = 0.0;
    contact_and_grid();
    patch();
    /* Upright on a flat patch: e_z = g, rho_g = delta_max */
    EXPECT_NEAR(at(30210), 0.0, 1e-12);
    EXPECT_NEAR(at(30212), 1.0, 1e-12);
    EXPECT_NEAR(at(30188), at(30186), 1e-15);
    EXPECT_NEAR(at(30186), 0.01, 1e-9);
    // The patch frame is stored row by row from 30270, and each of its three rows must have length
    // 1.
    for (int r = 0; r < 3; ++r) {
        const int row = 30270 + 3 * r;
        EXPECT_NEAR(at(row) * at(row) + at(row + 1) * at(row + 1) + at(row + 2) * at(row + 2), 1.0,
                    1e-12);
    }
}

}  // namespace
}  // namespace zolmar5_test
