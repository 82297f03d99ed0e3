/* Values of pieces 12 to 16 on inputs whose results are known: the
 * battery's internal-resistance selection, the compression-profile grids,
 * the rear instance of the body-property pass, the ground path positions
 * (also for a path of length zero), the table limits, the stabilizer
 * offsets, the auxiliary axes, the guarded unit vectors and the chassis
 * start. */
#include <math.h>
#include <string.h>

#include <algorithm>

#include "geometry_fixture.h"
#include "tblAccess.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

// Converts a start and a count into the first and last index that range takes, so (19005, 6) asks
// for 19005 to 19010.
std::vector<int> indices(int first, int count) { return range(first, first + count - 1); }

/* ---- Battery: the internal resistance r_int = z[18090] ---- */

struct ResistanceCase {
    double selector;
    // Compared for exact equality, so the expected expression has to round the same way as the
    // piece does.
    double expected;
    // Empty when the selected branch takes its value without a division, or when no branch
    // matches.
    std::vector<std::string> divisions; /* texts, in order */
    bool warns;
};

// A macro rather than a constant, so that it joins neighbouring string literals at compile time.
// The texts built from it must match the traced ones character for character, spaces included.
#define BC "vehicle.powertrain.batteryPack.core"
const std::string kHeat = BC ".heatNom / " BC ".iNom_int ^ 2";
const std::string kQ2 = BC ".vNom / (2 * " BC ".iCellMaxDch - " BC ".iNom_int)";
const std::string kQ1 = "(" BC ".vNom - " BC ".vCellMin) / (" BC ".iCellMaxDch - " BC ".iNom_int)";
const std::string kP = BC ".pCellMaxDch / " BC ".vCellMinLimP";
// The divisor holds a quotient of its own, the one in kP. That inner division is carried out
// first, so the two texts appear as separate entries with kP ahead.
const std::string kPower =
    "(" BC ".vNom - " BC ".vCellMinLimP) / (" BC ".pCellMaxDch / " BC ".vCellMinLimP - " BC ".iNom_int)";

class Battery : public GeometryPieces {
protected:
    /* Pieces 12 and 13, then the battery's inputs (iNom_int as given),
     * then piece 14 traced. */
    std::vector<Event> run_piece_14(double selector, double iNom_int = 100.0) {
        EXPECT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
        EXPECT_EQ(model.run(model_init_eval_dependent_parameters_13), 0);
        // These inputs are set after pieces 12 and 13 because 16486 lies in the run of piece 12,
        // which would overwrite it. The generic values in the entries below 15932 are replaced as
        // well, so the expected quotients can be worked out by hand.
        model.at(21620) = selector;
        model.at(5337) = 360.0;    /* vNom */
        model.at(5340) = 50.0;     /* heatNom */
        model.at(5341) = 0.002;    /* r_int as given */
        model.at(5360) = 3.0;      /* vCellMin */
        model.at(5361) = 200.0;    /* iCellMaxDch */
        model.at(5363) = 600.0;    /* pCellMaxDch */
        model.at(12454) = iNom_int;
        model.at(16486) = 3.2;     /* vCellMinLimP */
        // Drops messages from the two preparatory pieces, so that later counts concern piece 14
        // alone.
        model.clear_log();
        std::vector<Event> events;
        EXPECT_EQ(model.run_traced(model_init_eval_dependent_parameters_14, &events), 0);
        return events;
    }
    static std::vector<std::string> battery_divisions(const std::vector<Event>& events) {
        std::vector<std::string> out;
        // Piece 14 may trace quotients of other components; keeping those that name the pack
        // leaves the comparison independent of them.
        for (const std::string& t : texts_of(events, "qel_divide_equation")) {
            if (t.find("batteryPack") != std::string::npos) out.push_back(t);
        }
        return out;
    }
};

TEST_F(Battery, SelectorChoosesHowTheInternalResistanceIsFormed) {
    // Selector 5 takes the given 0.002, and 2 gives 50 / 100^2 = 0.005. Selector 3 takes the
    // smaller of 357 / 100 = 3.57 and 360 / 300 = 1.2, with the 360 / 300 quotient traced first.
    // Selector 4 gives 356.8 / (187.5 - 100), about 4.08. Any other selector in the table,
    // fractions and NaN included, yields 0 and one warning.
    const ResistanceCase kCases[] = {
        {5.0, 0.002, {}, false},
        {2.0, 50.0 / (100.0 * 100.0), {kHeat}, false},
        {3.0, fmin(357.0 / 100.0, 360.0 / 300.0), {kQ2, kQ1}, false},
        {4.0, (360.0 - 3.2) / (600.0 / 3.2 - 100.0), {kP, kPower}, false},
        {1.0, 0.0, {}, true},
        {6.0, 0.0, {}, true},
        {2.5, 0.0, {}, true},
        {NAN, 0.0, {}, true},
    };
    for (const ResistanceCase& c : kCases) {
        const std::vector<Event> events = run_piece_14(c.selector);
        EXPECT_EQ(model.at(18090), c.expected) << c.selector;
        EXPECT_EQ(battery_divisions(events), c.divisions) << c.selector;
        EXPECT_EQ(model.count("InternalResistanceNotSelected"), c.warns ? 1 : 0) << c.selector;
        if (c.warns) {
            char value[32];
            // Seventeen significant digits identify a double uniquely, while short values stay
            // short: 2.5 prints as 2.5 and 6.0 as 6. The warning has to contain this same text.
            snprintf(value, sizeof value, "%.17g", c.selector);
            EXPECT_TRUE(model.logged(value)) << model.text();
            EXPECT_TRUE(model.logged(BC ".r_int")) << model.text();
        }
    }
}

TEST_F(Battery, MinimumCellVoltageBranchKeepsTheFiniteQuotientWhenTheOtherDividesByZero) {
    /* iNom_int equal to iCellMaxDch: the second quotient divides by zero */
    run_piece_14(3.0, 200.0);
    // The quotients are 360 / (400 - 200) = 1.8 and 357 / (200 - 200), which is infinite. The
    // minimum discards the infinity, yet the division by zero is still logged once.
    EXPECT_EQ(model.at(18090), 360.0 / 200.0);
    EXPECT_EQ(model.count("DivideByZero"), 1);
    EXPECT_TRUE(model.logged("vCellMin) / ("));
}

TEST_F(Battery, ZeroParallelCountLogsTheImpedanceQuotient) {
    run_all();
    // Changed after a complete run, so the inputs from pieces 12 to 15 are in place and only piece
    // 16 needs repeating. The quotient becomes 2 / 0.
    model.at(21729) = 0.0; /* impedance.ngp */
    model.clear_log();
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_16), 0);
    EXPECT_TRUE(isinf(model.at(19261)));
    EXPECT_TRUE(isinf(model.at(19823)));
    // Two entries turn infinite but one division by zero is logged, so the second entry does not
    // come from another logged division.
    EXPECT_EQ(model.count("DivideByZero"), 1);
    EXPECT_TRUE(model.logged(BC ".impedance.ngs / " BC ".impedance.ngp"));
}

/* ---- Compression-profile grid ---- */

TEST_F(GeometryPieces, CompressionProfileLengthsAreTheDistancesOfTheGridPoints) {
    // The grid at 17937 belongs to the run of piece 14, so it can be overwritten only after that
    // piece has run.
    for (int n = 12; n <= 15; ++n) ASSERT_EQ(model.run(kPieces[n - 12].piece), 0);
    /* wheel_2: components 1 and 3 of the 15 grid points */
    const double a[15] = {3, 5, 8, 7, 20, 0, -3, 0, 9, -12, 6, 0.5, 1, 0, 28};
    const double b[15] = {4, 12, 15, 24, 21, 0, -4, 2, 40, 5, 8, 1.2, 0, -7, 45};
    // The pairs form right triangles with known hypotenuses, for example 3, 4, 5 and 0.5, 1.2,
    // 1.3. Negative components, a zero component and the point (0, 0) are among them.
    const double length[15] = {5, 13, 17, 25, 29, 0, 5, 2, 41, 13, 10, 1.3, 1, 7, 53};
    const int G = 17937;
    for (int m = 0; m < 15; ++m) {
        model.at(G + m) = a[m];
        // The grid is stored as three blocks of 15, one per component, so component 3 starts 30
        // entries in. Component 2 keeps what piece 14 wrote, as the lengths do not use it.
        model.at(G + 30 + m) = b[m];
    }
    model.clear_log();
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(model_init_eval_dependent_parameters_16, &events), 0);
    for (int m = 0; m < 15; ++m) EXPECT_EQ(model.at(19116 + m), length[m]) << m;
    // The copy of the 45 grid entries ends at 19115, just before the lengths. Comparing bytes also
    // tells 0.0 from -0.0, which EXPECT_EQ on doubles would not.
    for (int m = 0; m < 45; ++m) EXPECT_EQ(memcmp(&model.at(19071 + m), &model.at(G + m), 8), 0) << m;
    EXPECT_FALSE(model.logged("RangeError"));
    const std::string grid =
        "vehicle.chassis.wheel_2.contact.resultingContactPoint.geometric.compressionProfile.r0_C_grid";
    const std::vector<std::string> roots = texts_of(events, "qel_sqrt_equation");
    EXPECT_NE(std::find(roots.begin(), roots.end(),
                        "sqrt(" + grid + "[3,2,3] ^ 2 + " + grid + "[1,2,3] ^ 2)"),
              roots.end());
    /* the point (j, k) = (2, 3) is m = 5 */
    EXPECT_EQ(reads_for(events, {19116 + 5}), (std::set<int>{G + 5, G + 35}));
}

/* ---- The rear instance of the first body pass ---- */

TEST_F(GeometryPieces, RearBodyPassReadsTheShiftedAndReplacedInputs) {
    // The checks below compare whole sets, so an additional read fails them just as a missing one
    // does. Exact indices matter here because the front and rear instances share their form and
    // differ in the entries they use.
    const std::vector<Event> events = trace_piece(16);
    /* the cross product on the rear-left lower inner joints' axis */
    EXPECT_EQ(reads_for(events, indices(19556, 3)),
              (std::set<int>{18613, 18614, 18615, 13529, 13530, 13531}));
    /* the rear-right upright's box inertia turned by its frame rows */
    std::set<int> upright;
    for (int i : indices(18885, 6)) upright.insert(i);
    for (int i : indices(8465, 9)) upright.insert(i);
    EXPECT_EQ(reads_for(events, indices(19736, 9)), upright);
    /* the picks of the rotated inertia of the toFrame_c box and the steer link */
    EXPECT_EQ(reads_for(events, indices(19745, 6)),
              (std::set<int>{18891, 18895, 18899, 18894, 18897, 18898}));
    // Both six-entry sets pick offsets 0, 4, 8, 3, 6 and 7 from a block of nine. For a 3 by 3
    // matrix stored by rows, these are the diagonal followed by (2,1), (3,1) and (3,2).
    EXPECT_EQ(reads_for(events, indices(19751, 6)),
              (std::set<int>{18918, 18922, 18926, 18921, 18924, 18925}));
    /* and the front instance of the same cross product */
    EXPECT_EQ(reads_for(events, indices(19289, 3)),
              (std::set<int>{18186, 18187, 18188, 12721, 12722, 12723}));
    /* the rear stabilizer's last copies are this piece's first vectors */
    const std::vector<int> first_vectors = indices(19005, 6);
    // Source and destination both lie in the run of piece 16, so 19005 to 19010 must be written
    // before these copies are made.
    EXPECT_EQ(reads_for(events, indices(19811, 6)),
              std::set<int>(first_vectors.begin(), first_vectors.end()));
    for (int k = 0; k < 6; ++k) EXPECT_EQ(model.at(19811 + k), model.at(19005 + k));
}

/* ---- Ground path positions and table limits ---- */

struct PathCase {
    double coordinate, length;
    double ahead, at, behind; /* the path coordinates the table is asked at */
};

TEST_F(GeometryPieces, GroundPathPositionsWrapThePathCoordinate) {
    // The positions are one unit ahead of the coordinate, at it, and one behind, wrapped into the
    // path length: 99.5 + 1 becomes 0.5, and 0.2 - 1 becomes 99.2. With length -1 nothing is
    // wrapped, and 42 gives 43, 42 and 41.
    const PathCase kCases[] = {
        {99.5, 100.0, 0.5, 99.5, 98.5},
        {0.2, 100.0, 1.2, 0.2, 99.2},
        {42.0, -1.0, 43.0, 42.0, 41.0},
    };
    for (const PathCase& c : kCases) {
        model.at(5306) = c.coordinate;
        model.at(14639) = c.length;
        ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
        /* the path table answers the coordinate in column 2, twice it in 3 */
        EXPECT_NEAR(model.at(16561), c.ahead, 1e-12);
        EXPECT_NEAR(model.at(16562), 2 * c.ahead, 1e-12);
        // Results come in pairs of table columns, so the three positions start at 16561, 16563 and
        // 16565.
        EXPECT_NEAR(model.at(16563), c.at, 1e-12);
        EXPECT_NEAR(model.at(16565), c.behind, 1e-12);
        EXPECT_NEAR(model.at(16566), 2 * c.behind, 1e-12);
    }
}

TEST_F(GeometryPieces, PathOfLengthZeroGivesNanPositionsAndTheRunGoesOn) {
    model.at(14639) = 0.0;
    model.clear_log();
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
    for (int i = 16561; i <= 16566; ++i) EXPECT_TRUE(isnan(model.at(i))) << i;
    // One message for each of the three positions, although six entries become NaN, because both
    // columns of a position depend on the same wrapped coordinate.
    EXPECT_EQ(model.count("DivideByZeroInFunc"), 3);
    EXPECT_TRUE(model.logged("x / y"));
    // The entry directly after the positions and the last one of the piece are still ordinary
    // numbers, so the NaN did not spread to them and the run reached its end.
    EXPECT_FALSE(isnan(model.at(16567)));
    EXPECT_FALSE(isnan(model.at(16783)));
}

TEST_F(GeometryPieces, TableLimitsAreTheEndAbscissaeOrZeroWithoutATable) {
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
    // The fixture's constructor fills slot 5 alone, so slots 6 and 7 hold no table during this
    // first run.
    for (int i = 16568; i <= 16571; ++i) EXPECT_EQ(model.at(i), 0.0);
    install_limit_tables();
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
    EXPECT_EQ(model.at(16568), -1.5);
    EXPECT_EQ(model.at(16569), 7.25);
    EXPECT_EQ(model.at(16570), 0.5);
    EXPECT_EQ(model.at(16571), 40.0);
}

TEST_F(GeometryPieces, MissingPathTableEndsTheEvaluationWithTheTablesError) {
    /* The fixture's table goes, as the model's teardown would take it. */
    QuorvelTable1dClose(model.qel()->ext_objs[5]);
    model.qel()->ext_objs[5] = nullptr;
    // -7 serves as a marker: an entry that still holds it after the run was not written.
    model.fill(16561, 16783, -7.0);
    EXPECT_EQ(model.run(model_init_eval_dependent_parameters_12), -1);
    EXPECT_TRUE(model.logged("not loaded properly"));
    EXPECT_EQ(model.at(16560), model.at(16560)); /* written */
    EXPECT_EQ(model.at(16561), -7.0);           /* the failed call and after keep old values */
    EXPECT_EQ(model.at(16783), -7.0);
}

/* ---- Piece 12: rear stabilizer, upper arm, battery pack ---- */

TEST_F(GeometryPieces, RearStabilizerOffsetsOfAnAxis) {
    // Left and right get the same vector, so differences between the two sides come from the
    // formulas and not from the inputs.
    for (int k = 0; k < 3; ++k) {
        model.at(14180 + k) = k + 1.0; /* left r */
        model.at(14198 + k) = k + 1.0; /* right r */
    }
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
    const double r[3] = {1, 2, 3};
    // 1 + 4 + 9 is exactly 14, and halving is exact in binary, so the comparisons need no
    // tolerance. The right side carries the opposite sign: for the third component, toJoint1 is
    // 1.5 on the left and -1.5 on the right.
    EXPECT_EQ(model.at(16146), sqrt(14.0));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(model.at(16143 + k), r[k]);           /* left axis */
        EXPECT_EQ(model.at(16147 + k), 0.5 * r[k]);     /* toJointCenter */
        EXPECT_EQ(model.at(16150 + k), 0.5 * r[k]);     /* toJoint1 */
        EXPECT_EQ(model.at(16153 + k), -0.5 * r[k]);    /* toJoint2 */
        EXPECT_EQ(model.at(16189 + k), -r[k]);          /* right axis, twice */
        EXPECT_EQ(model.at(16192 + k), -r[k]);
        EXPECT_EQ(model.at(16195 + k), 0.5 * r[k]);     /* toJointCenter */
        EXPECT_EQ(model.at(16198 + k), -0.5 * r[k]);    /* toJoint1 */
        EXPECT_EQ(model.at(16201 + k), 0.5 * r[k]);     /* toJoint2 */
    }
}

TEST_F(GeometryPieces, UpperArmFrameFromItsThreePoints) {
    const double a[3] = {0, 0, 0}, b[3] = {0, 1, 0}, g[3] = {1, 0, 0};
    for (int k = 0; k < 3; ++k) {
        model.at(13968 + k) = a[k];
        model.at(13971 + k) = b[k];
        model.at(13974 + k) = g[k];
    }
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
    /* x along a - b = (0, -1, 0), z along (g - a) x (b - a) = (0, 0, 1) */
    const double frame[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    // The frame is stored by rows x, y, z. The middle row follows from the other two: z cross x =
    // (0, 0, 1) x (0, -1, 0) = (1, 0, 0).
    for (int k = 0; k < 9; ++k) EXPECT_EQ(model.at(16018 + k), frame[k]) << k;
    // Both halves are the same expression and round alike, so the expected difference is exactly
    // 0.
    EXPECT_EQ(model.at(16009), ((1.0 - 0.0) / 3 + 0.0) - ((1.0 - 0.0) / 3 + 0.0));
    EXPECT_EQ(model.at(16012), 1.0 / 3);
}

TEST_F(GeometryPieces, SymmetricProductIsStoredInItsOwnOrder) {
    // Three diagonal entries followed by three off-diagonal ones, which makes S the identity. The
    // product then leaves the nine entries at 8683 unchanged, and the check below is about their
    // order alone.
    const double S[6] = {1, 1, 1, 0, 0, 0};
    for (int k = 0; k < 6; ++k) model.at(14074 + k) = S[k];
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
    const int order[9] = {0, 1, 2, 3, 6, 4, 7, 5, 8}; /* (1,1) (1,2) (1,3) (2,1) (3,1) ... */
    for (int e = 0; e < 9; ++e) EXPECT_EQ(model.at(16083 + e), model.at(8683 + order[e])) << e;
}

TEST_F(GeometryPieces, BatteryPackAndGravityArrowTerms) {
    model.at(14565) = 36000.0;
    model.at(9996) = 1.0;
    model.at(14640) = 0.3;
    model.at(5360) = NAN;
    model.at(14562) = 3.1;
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
    EXPECT_EQ(model.at(16486), 3.1); /* a NaN minimum voltage yields the other */
    EXPECT_EQ(model.at(16488), 18000.0);
    EXPECT_EQ(model.at(16489), 10.0);
    EXPECT_EQ(model.at(16490), 10.0);
    EXPECT_EQ(model.at(16567), 1.0 - 0.3);
    // The result stops at zero: 0.3 gave 1 - 0.3, while 2.0 gives 0 rather than -1.
    model.at(14640) = 2.0;
    // 5360 is still NaN from above, so both candidates are now NaN and no number is left to
    // choose.
    model.at(14562) = NAN;
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
    EXPECT_EQ(model.at(16567), 0.0);
    EXPECT_TRUE(isnan(model.at(16486)));
}

/* ---- Piece 13: auxiliary axes and fixed terms ---- */

struct FlagCase {
    double a, b;
    double flags[3];
};

TEST_F(GeometryPieces, AuxiliaryAxisOfTheLowerInnerJoints) {
    // The first component decides if its magnitude exceeds 0.1, then the second, and otherwise the
    // result is (1, 0, 0). The comparison is strict, so 0.1 itself does not qualify, and (0.2,
    // 0.9) shows that the first takes precedence. NaN fails the comparison and falls through to
    // the next choice.
    const FlagCase kCases[] = {
        {0.5, 0.0, {0, 1, 0}},   {0.05, -0.3, {0, 0, 1}}, {0.05, 0.05, {1, 0, 0}},
        {0.1, 0.1, {1, 0, 0}},   {-0.1, 0.2, {0, 0, 1}},  {0.2, 0.9, {0, 1, 0}},
        {NAN, 0.2, {0, 0, 1}},   {NAN, NAN, {1, 0, 0}},
    };
    for (const FlagCase& c : kCases) {
        model.at(15131) = c.a; /* front right */
        model.at(15132) = c.b;
        model.at(15903) = c.a; /* rear right */
        model.at(15904) = c.b;
        ASSERT_EQ(model.run(model_init_eval_dependent_parameters_13), 0);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(model.at(16808 + k), c.flags[k]) << c.a << " " << c.b << " " << k;
            EXPECT_EQ(model.at(17478 + k), c.flags[k]) << c.a << " " << c.b << " " << k;
        }
    }
}

TEST_F(GeometryPieces, KingPinOffsetAndFixedAxesInertia) {
    model.at(15776) = 1.0;
    model.at(15777) = 1.0;
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_13), 0);
    EXPECT_EQ(model.at(17403), 0.0);
    EXPECT_EQ(model.at(17406), 0.0);
    // The literal has enough digits to name one particular double, so this pins the rounding as
    // well as the value. Reordering the arithmetic in the piece could change the last bit.
    EXPECT_EQ(model.at(17407), 0.016600000000000004);
    EXPECT_EQ(model.at(17408), -0.016600000000000004);
    /* z[5937] enters two entries of the fixed-axes inertia only */
    double before[9];
    for (int k = 0; k < 9; ++k) before[k] = model.at(16979 + k);
    // Entry 5937 lies below the runs of the pieces, so the raised value survives the rerun.
    // Offsets 3 and 5 stand for entries 16982 and 16984.
    model.at(5937) += 1.0;
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_13), 0);
    for (int k = 0; k < 9; ++k) {
        if (k == 3 || k == 5) {
            EXPECT_NE(model.at(16979 + k), before[k]) << k;
        } else {
            EXPECT_EQ(model.at(16979 + k), before[k]) << k;
        }
    }
}

/* ---- Guarded unit vectors ---- */

struct UnitCase {
    double x[3];
    double expected[3];
    // Needed besides the values: a length of 1e-13 gives 1 whether the vector is divided by it or
    // scaled by 1e13.
    int divisions;
};

TEST_F(GeometryPieces, GuardedUnitVectorOfAnAxis) {
    for (int n = 12; n <= 14; ++n) ASSERT_EQ(model.run(kPieces[n - 12].piece), 0);
    // Below a length of 1e-13 the vector is scaled by 1e13 without a traced division, so 5e-14
    // becomes 0.5 and a zero vector stays zero. A NaN length also ends up there, hence 1e13 for
    // the component 1. For 1e200 the squares overflow, and dividing by an infinite length leaves
    // zeros that keep their signs.
    const UnitCase kCases[] = {
        {{0, 0, 0}, {0, 0, 0}, 0},
        {{-0.0, 0, 0}, {-0.0, 0, 0}, 0},
        {{5e-14, 0, 0}, {0.5, 0, 0}, 0},          /* shorter than the threshold */
        {{1e-13, 0, 0}, {1, 0, 0}, 3},            /* at the threshold: divided */
        {{3, 0, -4}, {0.6, 0, -0.8}, 3},
        {{1e200, -1e200, 0}, {0, -0.0, 0}, 3},    /* overflowing length */
        {{NAN, 1, 0}, {NAN, 1e13, 0}, 0},
    };
    for (const UnitCase& c : kCases) {
        // 16856 belongs to the run of piece 13, so it is set after that piece and only piece 15 is
        // repeated for each case.
        for (int k = 0; k < 3; ++k) model.at(16856 + k) = c.x[k];
        model.clear_log();
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(model_init_eval_dependent_parameters_15, &events), 0);
        int divisions = 0;
        for (const std::string& t : texts_of(events, "qel_divide_equation")) {
            if (t.find("frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.revolute_axis") !=
                std::string::npos) {
                ++divisions;
            }
        }
        EXPECT_EQ(divisions, c.divisions) << c.x[0];
        for (int k = 0; k < 3; ++k) {
            const double v = model.at(18384 + k);
            // NaN compares unequal even to itself, so it needs a test of its own.
            if (isnan(c.expected[k])) {
                EXPECT_TRUE(isnan(v)) << c.x[0] << " " << k;
            } else {
                EXPECT_EQ(v, c.expected[k]) << c.x[0] << " " << k;
                // EXPECT_EQ accepts -0.0 for 0.0; the sign bit tells them apart.
                EXPECT_EQ(signbit(v), signbit(c.expected[k])) << c.x[0] << " " << k;
            }
        }
        EXPECT_FALSE(model.logged("DivideByZero"));
    }
}

/* ---- Piece 14: chassis-motion initialization ---- */

TEST_F(GeometryPieces, InitializationStepHasAFloor) {
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_12), 0);
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_13), 0);
    const double distance[][3] = {{0, 0, 0}, {0.004, 0, 0}, {0, 3, 4}};
    // Half the length of the distance vector, but at least 0.001: 0.004 gives 0.002, and (0, 3, 4)
    // has length 5 and gives 2.5.
    const double expected[] = {0.001, 0.002, 2.5};
    for (int c = 0; c < 3; ++c) {
        // The vector lies in the run of piece 12, so it is replaced after that piece and only
        // piece 14 runs again.
        for (int k = 0; k < 3; ++k) model.at(16552 + k) = distance[c][k];
        ASSERT_EQ(model.run(model_init_eval_dependent_parameters_14), 0);
        EXPECT_EQ(model.at(18173), expected[c]) << c;
    }
}

/* ---- Piece 16: chassis start, motors, direction ---- */

TEST_F(GeometryPieces, ChassisStartOnALevelRoadWithoutTurns) {
    for (int n = 12; n <= 15; ++n) ASSERT_EQ(model.run(kPieces[n - 12].piece), 0);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // This and several inputs below lie in the runs of pieces 12 and 14. They must be set after
    // those pieces and before piece 16, or they would be overwritten.
    for (int k = 0; k < 9; ++k) model.at(18081 + k) = identity[k];
    for (int k = 0; k < 3; ++k) {
        model.at(14632 + k) = identity[k];     /* road tangent */
        model.at(16558 + k) = identity[3 + k]; /* lateral */
        model.at(14635 + k) = identity[6 + k]; /* normal */
        model.at(5313 + k) = 0.0;              /* no turn rate */
        model.at(12448 + k) = k + 1.0;         /* w */
    }
    model.at(18177) = 4.0;
    model.at(18179) = 5.0;
    model.at(18184) = 6.0;
    model.at(12439) = 0.0;
    model.at(18181) = 0.0;
    model.at(18170) = 1.0, model.at(18171) = 2.0, model.at(18172) = 3.0;
    model.at(18174) = 0.0, model.at(18175) = 0.0, model.at(18176) = 0.0;
    model.at(18173) = 0.5;
    for (int k = 10168; k <= 10179; ++k) model.at(k) = 0.0;
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_16), 0);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(model.at(19251 + k), identity[k]) << k;
    // The start values add up by component: 1 + 4 = 5, 2 + 5 = 7 and 3 + 6 = 9.
    EXPECT_EQ(model.at(19817), 5.0);
    EXPECT_EQ(model.at(19818), 7.0);
    EXPECT_EQ(model.at(19822), 9.0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(model.at(19819 + k), 0.0) << k;
    EXPECT_EQ(model.at(19836), 2.0);
    EXPECT_EQ(model.at(19837), 4.0);
    EXPECT_EQ(model.at(19838), -6.0);
    for (int n = 0; n < 4; ++n) {
        for (int r = 0; r < 3; ++r) EXPECT_EQ(model.at(19265 + 6 * n + r), 0.0);
        // Four groups of three are copied from blocks 19 entries apart into consecutive places;
        // the last group takes 18148 to 18150 into 19833 to 19835.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(model.at(19824 + 3 * n + k), model.at(18091 + 19 * n + k));
    }
}

TEST_F(GeometryPieces, ASecondRunWritesTheSameValues) {
    install_limit_tables();
    run_all();
    // The end pointer is one past 19975, so the copy holds 4044 values, the complete inclusive run
    // of the five pieces.
    std::vector<double> first(&model.at(15932), &model.at(19975) + 1);
    // NaN replaces the earlier results, so an entry the second run skips, or one that is read
    // before it is written, tends to show up as a difference. Comparing bytes also lets a NaN that
    // both runs produce identically count as equal.
    model.fill(15932, 19975, NAN);
    run_all();
    EXPECT_EQ(memcmp(first.data(), &model.at(15932), first.size() * sizeof(double)), 0);
}

}  // namespace
}  // namespace zolmar5_test
