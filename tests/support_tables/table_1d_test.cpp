/* One-argument tables: every interpolation kind with its derivatives,
 * extrapolation on both sides, and the segment cache. */
#include <math.h>

#include <memory>
#include <string>
#include <vector>

#include "QuorvelTable1D.h"
#include "mat_fixtures.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

// Checks QuorvelTable1D by building small tables and comparing its answers with closed formulas,
// with hand-worked numbers, with finite differences of its own values, or with a second table that
// should agree. Column 1 holds the abscissae, so queries name column 2 or 3. The derivative calls
// take du, and then ddu, and are expected to follow the chain rule f'' du^2 + f' ddu. Messages are
// checked through a log that tests clear when an earlier loop pass could have left the same text.
const int kCubicKinds[] = {QUORVEL_INTERP_AKIMA, QUORVEL_INTERP_FRITSCH_BUTLAND, QUORVEL_INTERP_STEFFEN,
                           QUORVEL_INTERP_MAKIMA};
const int kAllKinds[] = {QUORVEL_INTERP_LINEAR,          QUORVEL_INTERP_AKIMA,   QUORVEL_INTERP_CONSTANT,
                         QUORVEL_INTERP_FRITSCH_BUTLAND, QUORVEL_INTERP_STEFFEN, QUORVEL_INTERP_MAKIMA};

// Array tables come from make, which has them loaded on return. File tables are constructed inside
// the tests, because they pass a path with null data and sizes and need delayLoad before the first
// query.
class Table1DTest : public TablesTest {
protected:
    /* A table from abscissae and one or two value columns. */
    std::unique_ptr<QuorvelTable1D> make(int kind, int left, int right, const std::vector<double>& u,
                                         const std::vector<double>& y,
                                         const std::vector<double>& y2 = std::vector<double>()) {
        // An empty y2 means one value column, giving rows of (u, y); otherwise rows are (u, y,
        // y2). A test that queries column 3 must therefore pass y2.
        int cols = y2.empty() ? 2 : 3;
        std::vector<double> data;
        for (size_t i = 0; i < u.size(); i++) {
            data.push_back(u[i]);
            data.push_back(y[i]);
            if (!y2.empty()) {
                data.push_back(y2[i]);
            }
        }
        // Rows first, then columns: kU with kY alone gives {6, 2}, matching the row by row order
        // in which data was filled.
        int sizes[2] = {(int)u.size(), cols};
        auto table = std::make_unique<QuorvelTable1D>(kind, left, right, QUORVEL_TABLE_FROM_ARRAY, "t", "t",
                                                      "NoName", data.data(), sizes);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one. A failed load is recorded and the test goes on with the
        // table.
        EXPECT_TRUE(table->isLoaded()) << log();
        return table;
    }
};

// The widths are 1, 1.5, 0.5, 2, 1 and the slopes 1, -1/3, 3, 0, 2. This gives uneven spacing,
// changes of direction and a flat interval at once, and the expected numbers below depend on it.
const std::vector<double> kU = {0, 1, 2.5, 3, 5, 6};
const std::vector<double> kY = {0, 1, 0.5, 2, 2, 4};

// A line has f'' = 0, so interpDer must give slope times du (2 * 1.5 = 3 and -1 * 1.5 = -1.5) and
// interpDerDer only slope times ddu (2 * 0.25 = 0.5). The points cover both outsides, abscissae
// and interval interiors.
TEST_F(Table1DTest, StraightLineIsReproducedByEveryKindButConstant) {
    const std::vector<double> u = {0, 1, 3, 4, 7};
    std::vector<double> y1;
    std::vector<double> y2;
    for (double x : u) {
        y1.push_back(2 * x + 1);
        y2.push_back(5 - x);
    }
    const double points[] = {-2, 0, 0.5, 1, 2.25, 3, 6.9, 7, 9};
    // The kinds are given by number; 2, the constant kind, is left out because steps cannot follow
    // a line.
    for (int kind : {0, 1, 3, 4, 5}) {
        auto t = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, u, y1, y2);
        for (double x : points) {
            EXPECT_DOUBLE_EQ(t->interp(2, x), 2 * x + 1) << "kind " << kind << " u=" << x;
            EXPECT_DOUBLE_EQ(t->interp(3, x), 5 - x) << "kind " << kind << " u=" << x;
            EXPECT_DOUBLE_EQ(t->interpDer(2, x, 1.5), 3.0) << "kind " << kind << " u=" << x;
            EXPECT_DOUBLE_EQ(t->interpDer(3, x, 1.5), -1.5) << "kind " << kind << " u=" << x;
            EXPECT_DOUBLE_EQ(t->interpDerDer(2, x, 1.5, 0.25), 0.5) << "kind " << kind << " u=" << x;
        }
    }
}

// The constant kind steps just after an abscissa, not at it: at u = 2.5 it still answers 1, the
// value of row 2, and not 0.5. The first abscissa has no interval below it, so it answers its own
// row and is checked before the loop.
TEST_F(Table1DTest, ValueAtAnAbscissa) {
    auto linear = make(QUORVEL_INTERP_LINEAR, 0, 0, kU, kY);
    auto constant = make(QUORVEL_INTERP_CONSTANT, 0, 0, kU, kY);
    EXPECT_EQ(linear->interp(2, kU[0]), kY[0]);
    EXPECT_EQ(constant->interp(2, kU[0]), kY[0]);
    for (size_t j = 1; j < kU.size(); j++) {
        EXPECT_DOUBLE_EQ(linear->interp(2, kU[j]), kY[j]) << j;
        // Compared exactly because a constant segment hands back a table value without arithmetic;
        // the cubic kinds below evaluate a polynomial and get a tolerance.
        EXPECT_EQ(constant->interp(2, kU[j]), kY[j - 1]) << "the interval (u(j-1), u(j)] takes row j-1";
        EXPECT_EQ(constant->interp(2, kU[j] - 0.01), kY[j - 1]);
    }
    for (int kind : kCubicKinds) {
        auto t = make(kind, 0, 0, kU, kY);
        for (size_t j = 0; j < kU.size(); j++) {
            EXPECT_NEAR(t->interp(2, kU[j]), kY[j], 1e-14) << "kind " << kind << " row " << j + 1;
        }
    }
}

TEST_F(Table1DTest, HoldExtrapolationKeepsEndValuesWithZeroDerivatives) {
    for (int kind : kAllKinds) {
        auto t = make(kind, QUORVEL_EXTRAP_HOLD, QUORVEL_EXTRAP_HOLD, kU, kY);
        /* Akima holds by evaluating its end segments at the end abscissa. */
        EXPECT_NEAR(t->interp(2, -3), kY.front(), 1e-14) << kind;
        EXPECT_NEAR(t->interp(2, 10), kY.back(), 1e-14) << kind;
        EXPECT_EQ(t->interpDer(2, -3, 1), 0.0) << kind;
        EXPECT_EQ(t->interpDer(2, 10, 1), 0.0) << kind;
        // With du and ddu both 1, neither the f'' term nor the f' term may contribute, unless they
        // happen to cancel.
        EXPECT_EQ(t->interpDerDer(2, -3, 1, 1), 0.0) << kind;
        EXPECT_EQ(t->interpDerDer(2, 10, 1, 1), 0.0) << kind;
    }
}

// Outside the table even the constant kind follows a line through the two end rows, though it has
// slope 0 inside. At u = 7 that is 4 + 2 * 1 = 6.
TEST_F(Table1DTest, LinearAndConstantContinueThroughTheLastTwoPoints) {
    for (int kind : {QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_CONSTANT}) {
        auto t = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU, kY);
        EXPECT_DOUBLE_EQ(t->interp(2, -2), -2.0) << kind;  // rows 1, 2: slope 1
        EXPECT_DOUBLE_EQ(t->interp(2, 7), 6.0) << kind;    // rows 5, 6: slope 2
        EXPECT_DOUBLE_EQ(t->interpDer(2, -2, 3), 3.0) << kind;
        EXPECT_DOUBLE_EQ(t->interpDer(2, 7, 3), 6.0) << kind;
        // The line has no curvature, so the du of 3 drops out and slope times ddu remains: 2 * 0.5
        // = 1.
        EXPECT_DOUBLE_EQ(t->interpDerDer(2, 7, 3, 0.5), 1.0) << kind;
    }
}

// The end slopes are read from the table itself, so this test fixes only how the table goes on
// from them: a straight line through the end value with that slope. How node slopes are computed
// is checked by the tests with worked numbers further down.
TEST_F(Table1DTest, MonotoneAndModifiedAkimaContinueAlongTheEndTangent) {
    for (int kind : {QUORVEL_INTERP_FRITSCH_BUTLAND, QUORVEL_INTERP_STEFFEN, QUORVEL_INTERP_MAKIMA}) {
        auto t = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU, kY);
        double endSlope = t->interpDer(2, kU.back(), 1);
        double startSlope = t->interpDer(2, kU.front(), 1);
        EXPECT_DOUBLE_EQ(t->interp(2, kU.back() + 2), kY.back() + 2 * endSlope) << kind;
        EXPECT_DOUBLE_EQ(t->interp(2, kU.front() - 2), kY.front() - 2 * startSlope) << kind;
        EXPECT_DOUBLE_EQ(t->interpDer(2, kU.back() + 2, 0.5), 0.5 * endSlope) << kind;
        // On the tangent f'' is 0, so the result is ddu times the end slope whatever du is.
        EXPECT_DOUBLE_EQ(t->interpDerDer(2, kU.back() + 2, 0.5, 4), 4 * endSlope) << kind;
    }
}

TEST_F(Table1DTest, AkimaContinuesItsEndCubics) {
    auto t = make(QUORVEL_INTERP_AKIMA, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU, kY);
    /* Beyond both ends the value joins the table continuously and smoothly. */
    for (double end : {kU.front(), kU.back()}) {
        // side points away from the table, so end + side * 1e-8 lies just outside and end - side *
        // 1e-8 just inside; the derivative is compared across the end this way.
        double side = end == kU.front() ? -1 : 1;
        EXPECT_NEAR(t->interp(2, end + side * 1e-8), t->interp(2, end), 1e-7);
        EXPECT_NEAR(t->interpDer(2, end + side * 1e-8, 1), t->interpDer(2, end - side * 1e-8, 1), 1e-6);
    }
    /* Below the table, the extension segment runs over the width of the
     * second interval (1.5) to u(1) = 0. With the first interval's slope
     * m = 1, the second's mR = -1/3, the continued slopes mL = 2m - mR = 7/3
     * and mLL = 2mL - m = 11/3, its start derivative is
     * (mLL + mL - (m - mR)(h - hR) hR / (h + hR)^2) / 2 = 3.08 and its start
     * value y(1) - mL hR = -3.5. */
    EXPECT_NEAR(t->interpDer(2, -1.5, 1), 3.08, 1e-13);
    // The start value is reached by going back over the width hR = 1.5 with slope mL: 0 - 7/3 *
    // 1.5 = -3.5.
    EXPECT_NEAR(t->interp(2, -1.5), -3.5, 1e-13);
    /* Its end derivative is Akima's node derivative at u(1): 5/3. */
    EXPECT_NEAR(t->interpDer(2, -1e-12, 1), 5.0 / 3.0, 1e-9);
    /* With hold the value stays at the end, and so do the derivatives 0. */
    auto held = make(QUORVEL_INTERP_AKIMA, QUORVEL_EXTRAP_HOLD, QUORVEL_EXTRAP_HOLD, kU, kY);
    EXPECT_DOUBLE_EQ(held->interp(2, 9), kY.back());
    EXPECT_EQ(held->interpDer(2, 9, 1), 0.0);
}

// The message is checked in full, so changing its wording in the table class breaks this test. A
// continued line would give 4 + 2 * 4 = 12 at u = 10, so the expected 0 cannot be mistaken for a
// real extrapolation.
TEST_F(Table1DTest, UnknownExtrapolationKindGivesZeroOutsideOnly) {
    const char* message =
        "Unknown extrapolation method (expoType=2) in function \"QuorvelTable1D:extrap\"\n"
        "has to be (0: hold, or 1: last 2 points)\n";
    for (int kind : {QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_CONSTANT, QUORVEL_INTERP_STEFFEN}) {
        // Each kind has to log the message itself; without clearing, the text from the previous
        // pass would satisfy the check.
        clearLog();
        auto t = make(kind, 2, 2, kU, kY);
        EXPECT_EQ(t->interp(2, 10), 0.0) << kind;
        EXPECT_EQ(t->interpDer(2, -1, 1), 0.0) << kind;
        EXPECT_TRUE(logged(message)) << log();
        // Inside the table the bad setting must not matter. The constant kind differs only because
        // u(2) belongs to the interval below it, which takes row 1.
        EXPECT_DOUBLE_EQ(t->interp(2, kU[1]), kind == QUORVEL_INTERP_CONSTANT ? kY[0] : kY[1]) << kind;
    }
    /* Akima continues its cubic for every kind but hold. */
    clearLog();
    auto akima = make(QUORVEL_INTERP_AKIMA, 2, 2, kU, kY);
    EXPECT_NE(akima->interp(2, 6.5), 0.0);
    EXPECT_FALSE(logged("Unknown extrapolation method"));
}

// The last two points are asked for although there is only one row, so the table has to answer 7
// without forming a slope, below, at and above the abscissa alike.
TEST_F(Table1DTest, SingleRowAnswersItsValueEverywhere) {
    for (int kind : kAllKinds) {
        auto t = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, {2}, {7});
        for (double x : {-1.0, 2.0, 5.0}) {
            EXPECT_EQ(t->interp(2, x), 7.0) << kind;
            EXPECT_EQ(t->interpDer(2, x, 1), 0.0) << kind;
            EXPECT_EQ(t->interpDerDer(2, x, 1, 1), 0.0) << kind;
        }
    }
}

// du = 1 yields f' from interpDer, and du = 1 with ddu = 0 yields f'' from interpDerDer. Each is
// compared with a central difference of the function one order lower.
TEST_F(Table1DTest, DerivativesAreThoseOfTheValue) {
    /* Away from the abscissae, inside and beyond both ends. */
    const double points[] = {-0.7, 0.3, 1.9, 2.7, 4.1, 5.6, 6.8};
    // Small enough that x - h and x + h stay in the same segment for each point, since a
    // difference taken across an abscissa would mix two polynomials.
    const double h = 1e-5;
    for (int kind : kAllKinds) {
        auto t = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU, kY);
        for (double x : points) {
            double f1 = t->interpDer(2, x, 1);
            double f2 = t->interpDerDer(2, x, 1, 0);
            double fdValue = (t->interp(2, x + h) - t->interp(2, x - h)) / (2 * h);
            double fdSlope = (t->interpDer(2, x + h, 1) - t->interpDer(2, x - h, 1)) / (2 * h);
            EXPECT_NEAR(f1, fdValue, 1e-6) << "kind " << kind << " u=" << x;
            EXPECT_NEAR(f2, fdSlope, 1e-5) << "kind " << kind << " u=" << x;
            /* Chain rule along u(t): du and ddu. */
            EXPECT_DOUBLE_EQ(t->interpDer(2, x, -2.5), -2.5 * f1) << kind;
            // The first derivative of u enters squared: du = 3 and ddu = 0.5 give 9 f'' + 0.5 f'.
            EXPECT_NEAR(t->interpDerDer(2, x, 3, 0.5), 9 * f2 + 0.5 * f1, 1e-12) << kind;
        }
    }
}

// At u = 0.3 the Hermite weights are 0.216 for y(2) = 1, 0.147 for the left slope and -0.063 for
// the right. Akima's slopes 5/3 and 13/21 give 0.216 + 0.245 - 0.039 = 0.422. Fritsch-Butland has
// the end slope 1 and, where the direction changes, 0, giving 0.216 + 0.147 = 0.363.
TEST_F(Table1DTest, CubicKindsMatchTextbookHermiteInterpolation) {
    /* Values of the cubic Hermite interpolant with the textbook node
     * derivatives (Akima 1970, modified Akima, Fritsch-Butland with end
     * slopes), computed independently. */
    struct Case {
        double u;
        double akima;
        double makima;
        double fritschButland;
    } cases[] = {
        {0.3, 0.422, 0.3873140096618358, 0.363},
        {1.9, 0.6156043956043955, 0.6222749706227966, 0.6759999999999999},
        {2.7, 1.0238461538461545, 1.012517038777909, 1.028000000000001},
        {4.1, 1.9238937500000002, 2.0035680778032035, 2.0},
        {5.6, 2.979199999999999, 3.0125473684210515, 3.007999999999999},
    };
    auto akima = make(QUORVEL_INTERP_AKIMA, 0, 0, kU, kY);
    auto makima = make(QUORVEL_INTERP_MAKIMA, 0, 0, kU, kY);
    auto fritsch = make(QUORVEL_INTERP_FRITSCH_BUTLAND, 0, 0, kU, kY);
    for (const Case& c : cases) {
        EXPECT_NEAR(akima->interp(2, c.u), c.akima, 1e-13) << c.u;
        EXPECT_NEAR(makima->interp(2, c.u), c.makima, 1e-13) << c.u;
        EXPECT_NEAR(fritsch->interp(2, c.u), c.fritschButland, 1e-13) << c.u;
    }
}

TEST_F(Table1DTest, CubicKindsHaveContinuousSlopeAtEveryRow) {
    const double e = 1e-8;
    for (int kind : kCubicKinds) {
        auto t = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU, kY);
        // Only inner rows are visited, since the first and last have no segment of the table on
        // one side.
        for (size_t j = 1; j + 1 < kU.size(); j++) {
            EXPECT_NEAR(t->interp(2, kU[j] - e), t->interp(2, kU[j] + e), 1e-6) << kind << " row " << j + 1;
            EXPECT_NEAR(t->interpDer(2, kU[j] - e, 1), t->interpDer(2, kU[j] + e, 1), 1e-5)
                << kind << " row " << j + 1;
        }
    }
}

// The data rise from 0 to 1 with flat stretches at both ends, so each value must stay in that
// range and no slope may be negative, apart from rounding of about 1e-15.
TEST_F(Table1DTest, MonotoneKindsDoNotOvershootMonotoneData) {
    const std::vector<double> u = {0, 1, 2, 3, 4, 5};
    const std::vector<double> y = {0, 0, 0.2, 1, 1, 1};
    for (int kind : {QUORVEL_INTERP_FRITSCH_BUTLAND, QUORVEL_INTERP_STEFFEN}) {
        auto t = make(kind, 0, 0, u, y);
        for (double x = 0; x <= 5; x += 0.05) {
            double v = t->interp(2, x);
            EXPECT_GE(v, -1e-15) << kind << " u=" << x;
            EXPECT_LE(v, 1.0 + 1e-15) << kind << " u=" << x;
            EXPECT_GE(t->interpDer(2, x, 1), -1e-15) << kind << " u=" << x;
        }
        /* Flat neighbours give a zero node derivative. */
        EXPECT_EQ(t->interpDer(2, 1, 1), 0.0) << kind;
        // Here both neighbouring intervals are flat, while at u = 1 only the left one is and the
        // right has slope 0.2.
        EXPECT_EQ(t->interpDer(2, 4, 1), 0.0) << kind;
    }
}

// Steffen limits the node derivative to twice the smaller slope: the parabola's slope is 5.5, half
// of it 2.75, so the minimum is 1 and the result 2. Fritsch-Butland takes a weighted harmonic
// mean, with equal weights for equal widths, about 1.82.
TEST_F(Table1DTest, NodeDerivativesOfTheMonotoneMethods) {
    /* Slopes 1 and 10 over equal widths at u = 1. */
    auto steffen = make(QUORVEL_INTERP_STEFFEN, 0, 0, {0, 1, 2}, {0, 1, 11});
    auto fritsch = make(QUORVEL_INTERP_FRITSCH_BUTLAND, 0, 0, {0, 1, 2}, {0, 1, 11});
    EXPECT_DOUBLE_EQ(steffen->interpDer(2, 1, 1), 2.0);
    EXPECT_DOUBLE_EQ(fritsch->interpDer(2, 1, 1), 6.0 / (3.0 / 1.0 + 3.0 / 10.0));
    /* A change of direction gives 0. */
    auto turn = make(QUORVEL_INTERP_STEFFEN, 0, 0, {0, 1, 2}, {0, 1, 0});
    EXPECT_EQ(turn->interpDer(2, 1, 1), 0.0);
}

TEST_F(Table1DTest, AkimaNodeBetweenEqualSlopePairsTakesTheMean) {
    /* Slopes 1, 1, 3, 3: at u = 2 both weights vanish. */
    auto t = make(QUORVEL_INTERP_AKIMA, 0, 0, {0, 1, 2, 3, 4}, {0, 1, 2, 5, 8});
    // Akima weights each side by the slope difference on the other side, |3 - 3| and |1 - 1|. Both
    // are 0, so the usual quotient would be 0/0 and the mean (1 + 3) / 2 = 2 takes its place.
    EXPECT_DOUBLE_EQ(t->interpDer(2, 2, 1), 2.0);
}

// The slopes are 0, 0, 0, 2, 1. At u = 1 the whole window is flat and the weights sum to 0, so the
// quotient has no value and 0 must be supplied. At u = 2 the weights do not vanish, but both
// adjoining slopes are 0.
TEST_F(Table1DTest, ModifiedAkimaOfFlatWindowHasZeroDerivative) {
    auto t = make(QUORVEL_INTERP_MAKIMA, 0, 0, {0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 3, 4});
    EXPECT_EQ(t->interpDer(2, 1, 1), 0.0);
    EXPECT_EQ(t->interpDer(2, 2, 1), 0.0);
    EXPECT_EQ(t->interp(2, 1.5), 1.0);
}

TEST_F(Table1DTest, EveryCubicKindOnTwoRowsIsTheStraightLine) {
    /* Modified Akima needs a third row for its continued slopes; on two rows
     * it falls back to the line, as the other kinds give. */
    for (int kind : kCubicKinds) {
        // Two rows leave a single slope, (5 - 1) / 2 = 2, and the queries at -1 and 3 check that
        // extrapolation keeps to the same line.
        auto t = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, {0, 2}, {1, 5});
        for (double x : {-1.0, 0.0, 0.5, 1.0, 2.0, 3.0}) {
            EXPECT_DOUBLE_EQ(t->interp(2, x), 1 + 2 * x) << "kind " << kind << " u=" << x;
            EXPECT_DOUBLE_EQ(t->interpDer(2, x, 1), 2.0) << "kind " << kind << " u=" << x;
            EXPECT_EQ(t->interpDerDer(2, x, 1, 0), 0.0) << "kind " << kind << " u=" << x;
        }
    }
}

// One table prepares its segments ahead, the other computes them when queried. The comparison is
// exact, so both ways must do the same arithmetic in the same order; a rearranged formula in one
// of them would fail here.
TEST_F(Table1DTest, PrecalculatedAndDirectSegmentsAgree) {
    for (int kind : kAllKinds) {
        auto pre = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU, kY, kY);
        auto direct = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU, kY, kY);
        direct->setPrecalculate(false);
        // Runs from below the first abscissa to beyond the last, so the extrapolation segments are
        // compared too.
        for (double x = -1; x <= 7; x += 0.37) {
            for (int col : {2, 3}) {
                EXPECT_EQ(pre->interp(col, x), direct->interp(col, x)) << kind << " u=" << x;
                EXPECT_EQ(pre->interpDer(col, x, 1), direct->interpDer(col, x, 1)) << kind << " u=" << x;
                EXPECT_EQ(pre->interpDerDer(col, x, 1, 1), direct->interpDerDer(col, x, 1, 1)) << kind;
            }
        }
    }
    EXPECT_FALSE(logged("Index out of range")) << log();
}

TEST_F(Table1DTest, SameIntervalAndColumnReuseTheSegment) {
    auto t = make(QUORVEL_INTERP_LINEAR, 0, 0, {0, 1, 2}, {0, 10, 20}, {0, 1, 2});
    // Without precalculation a segment is computed by the query that needs it, which is what makes
    // the reuse below visible.
    t->setPrecalculate(false);
    EXPECT_DOUBLE_EQ(t->interp(2, 0.5), 5.0);
    /* New values without a recalculation: the same interval and column keep
     * the segment already computed... */
    double replaced[] = {0, 100, 0, 1, 200, 1, 2, 300, 2};
    t->loadArray(replaced);
    // The old slope of 10 gives 6; the new values would give 100 + 100 * 0.6 = 160. Whoever
    // replaces the data must therefore force a recalculation to see it.
    EXPECT_DOUBLE_EQ(t->interp(2, 0.6), 6.0);
    /* ...a forced recalculation or another column computes anew. */
    t->forceRecalc(0);
    EXPECT_DOUBLE_EQ(t->interp(2, 0.6), 160.0);
    EXPECT_DOUBLE_EQ(t->interp(3, 0.5), 0.5);
}

// The table still counts as loaded, as make expects, and only its answers are 0. Linear
// interpolation at 1.5 would give about 0.83, so the 0 is not a table value.
TEST_F(Table1DTest, UnknownInterpolationKindIsReportedAndAnswersZero) {
    auto t = make(9, 0, 0, kU, kY);
    EXPECT_TRUE(logged("Unknown interpolation method (interpType=9) in \"QuorvelTable1D\"\n"
                       "has to be 0 (linear), or 1 (cubic), or 2 (constant)\n"))
        << log();
    EXPECT_EQ(t->interp(2, 1.5), 0.0);
    EXPECT_EQ(t->interpDer(2, 1.5, 1), 0.0);
}

TEST_F(Table1DTest, FileTablesInterpolateLikeTheArray) {
    /* Files deliver the matrix column by column, arrays row by row. */
    std::string spaced;
    std::string commas;
    std::vector<double> rowMajor;
    for (size_t i = 0; i < kU.size(); i++) {
        // to_string writes six decimals, which is exact for values such as 2.5 and 0.5. The
        // equality checks below need this; abscissae with more digits would read back as different
        // numbers.
        std::string u = std::to_string(kU[i]);
        std::string y = std::to_string(kY[i]);
        std::string y2 = std::to_string(2 * kY[i]);
        spaced += u + " " + y + " " + y2 + "\n";
        commas += u + "," + y + "," + y2 + "\n";
        rowMajor.insert(rowMajor.end(), {kU[i], kY[i], 2 * kY[i]});
    }
    // The text format carries a header with the name and the size, and t(6,3) must be kept in step
    // with the length of kU. The CSV file holds just the rows.
    std::string txt = writeFile("t.txt", "#1\ndouble t(6,3)\n" + spaced);
    std::string csv = writeFile("t.csv", commas);
    std::string mat = path("t.mat");
    ASSERT_TRUE(writeMatFile(mat, MAT_FT_MAT5, {{"t", 6, 3, rowMajor}}));
    for (int kind : kAllKinds) {
        // The third column is 2 * kY written out, the same values the files carry.
        auto array = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU, kY,
                          std::vector<double>{0, 2, 1, 4, 4, 8});
        for (const std::string& file : {txt, csv, mat}) {
            QuorvelTable1D t(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS,
                             QUORVEL_TABLE_FROM_FILE, "d", "t", file.c_str(), nullptr, nullptr);
            // Stops the test if the file did not load, since the queries that follow depend on its
            // data.
            ASSERT_TRUE(t.delayLoad()) << file << log();
            for (double x = -1; x <= 7; x += 0.45) {
                for (int col : {2, 3}) {
                    EXPECT_EQ(t.interp(col, x), array->interp(col, x)) << kind << " " << file << " u=" << x;
                    EXPECT_EQ(t.interpDer(col, x, 1), array->interpDer(col, x, 1)) << kind << " " << file;
                    EXPECT_EQ(t.interpDerDer(col, x, 1, 1), array->interpDerDer(col, x, 1, 1)) << kind;
                }
            }
        }
    }
}

// The single-row rule must hold for data read from a file as well, where the row count is known
// only once the file is loaded.
TEST_F(Table1DTest, FileTableOfOneRowHolds) {
    std::string file = writeFile("t.txt", "#1\ndouble t(1,2)\n3 8\n");
    QuorvelTable1D t(QUORVEL_INTERP_LINEAR, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS,
                     QUORVEL_TABLE_FROM_FILE, "d", "t", file.c_str(), nullptr, nullptr);
    ASSERT_TRUE(t.delayLoad()) << log();
    EXPECT_EQ(t.interp(2, -5), 8.0);
    EXPECT_EQ(t.interp(2, 50), 8.0);
    EXPECT_EQ(t.interpDer(2, 50, 1), 0.0);
}

}  // namespace
}  // namespace qel_test
