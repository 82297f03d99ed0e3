/* Two-argument tables: bilinear, Akima's bicubic patches and constant
 * interpolation with extrapolation per side and first derivatives. */
#include <math.h>
#include <stdio.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QuorvelTable2D.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

using Surface = std::function<double(double, double)>;

// Checks QuorvelTable2D on a small uneven grid whose values come from a formula, so that each
// expected answer can be computed from the same formula, from neighbouring grid values or from a
// second table. make lays out the matrix for array tables, and file tables are built in the tests
// and loaded with delayLoad before they are queried. Results are checked inside the grid, beyond
// one argument and beyond both, and rejected settings are checked through the log and an answer of
// 0.
class Table2DTest : public TablesTest {
protected:
    /* A table of f over the grid lines u1 (rows) and u2 (columns). */
    std::unique_ptr<QuorvelTable2D> make(int kind, int extrap1, int extrap2, const std::vector<double>& u1,
                                         const std::vector<double>& u2, const Surface& f) {
        std::vector<double> data;
        // The corner element belongs to neither axis but must be present: the first row holds it
        // and then u2, and each later row holds one u1 followed by its values.
        data.push_back(0.0);
        for (double z : u2) {
            data.push_back(z);
        }
        for (double x : u1) {
            data.push_back(x);
            for (double z : u2) {
                data.push_back(f(x, z));
            }
        }
        // One more than the number of grid lines each way, for the axis row and column; kU1 and
        // kU2 give {5, 5}.
        int sizes[2] = {(int)u1.size() + 1, (int)u2.size() + 1};
        // Each extrapolation kind is passed twice because the constructor takes one per side;
        // tests made through here use the same kind on both sides of an argument.
        return std::make_unique<QuorvelTable2D>(kind, extrap1, extrap1, extrap2, extrap2, QUORVEL_TABLE_FROM_ARRAY,
                                                "t", "t", "NoName", data.data(), sizes);
    }
};

const std::vector<double> kU1 = {0, 1, 3, 4};
const std::vector<double> kU2 = {0, 2, 3, 5};
// The three surfaces grow harder: a plane, one with an added x z term that is still linear along
// each grid line, and a curved one that the interpolants match only at grid values.
const Surface kPlane = [](double x, double z) { return 2 * x - 3 * z + 1; };
const Surface kBilinear = [](double x, double z) { return 1 + x + 2 * z + 0.5 * x * z; };
const Surface kWavy = [](double x, double z) { return sin(x) * cos(0.7 * z) + 0.1 * x * x; };

/* Inside, below and above both arguments. */
const double kPoints[][2] = {{0.5, 1},  {2, 2.5}, {3.5, 4.9}, {-1, 1},  {5, 1},   {2, -1},
                             {2, 6.5}, {-1, -2}, {5.5, 7},   {-0.5, 6}, {4.5, -0.5}, {0, 0}};

// The derivative combines both directions: 2 * 0.5 - 3 * 2 = -5 at each point, corners outside the
// grid included.
TEST_F(Table2DTest, PlaneIsReproducedInsideAndBeyondByLinearAndAkima) {
    for (int kind : {QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_AKIMA}) {
        auto t = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU1, kU2, kPlane);
        ASSERT_TRUE(t->isLoaded()) << log();
        for (const auto& p : kPoints) {
            EXPECT_NEAR(t->interp(p[0], p[1]), kPlane(p[0], p[1]), 1e-12) << kind << " " << p[0] << "," << p[1];
            EXPECT_NEAR(t->interpDer(p[0], p[1], 0.5, 2), 2 * 0.5 - 3 * 2, 1e-12) << kind << " " << p[0] << ","
                                                                                   << p[1];
            EXPECT_EQ(t->interpDerDer(p[0], p[1], 1, 1, 1, 1), 0.0);
        }
    }
}

TEST_F(Table2DTest, AkimaPatchOfPlaneHasOnlyLinearCoefficients) {
    auto t = make(QUORVEL_INTERP_AKIMA, 0, 0, kU1, kU2, kPlane);
    /* Every slot, the extension cells below the first lines included. */
    for (int i = 2; i <= 5; i++) {
        for (int j = 2; j <= 5; j++) {
            Akima2D patch;
            // Stops on failure, because patch is not initialised here and its coefficients could
            // not be compared.
            ASSERT_TRUE(t->calcCoeffsAkima(i, j, &patch));
            // c[4 * a + b] belongs to the power a of x - x0 and b of z - z0. For the plane, c[4]
            // is the slope 2 along u1, c[1] the slope -3 along u2 and c[0] the value at the
            // patch's origin; the other 13 must vanish.
            EXPECT_NEAR(patch.c[4 * 1 + 0], 2.0, 1e-12) << i << "," << j;
            EXPECT_NEAR(patch.c[4 * 0 + 1], -3.0, 1e-12) << i << "," << j;
            EXPECT_NEAR(patch.c[0], kPlane(patch.x0, patch.z0), 1e-12) << i << "," << j;
            for (int k = 0; k < 16; k++) {
                if (k != 0 && k != 1 && k != 4) {
                    EXPECT_NEAR(patch.c[k], 0.0, 1e-12) << i << "," << j << " c" << k;
                }
            }
        }
    }
}

TEST_F(Table2DTest, BilinearValuesAreReproducedInsideEveryCell) {
    for (int kind : {QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_AKIMA}) {
        auto t = make(kind, 0, 0, kU1, kU2, kBilinear);
        // Steps of 0.25 and 0.5 add up without rounding, so the loops land exactly on the grid
        // lines and on the last corner (4, 5).
        for (double x = 0; x <= 4; x += 0.25) {
            for (double z = 0; z <= 5; z += 0.5) {
                EXPECT_NEAR(t->interp(x, z), kBilinear(x, z), 1e-12) << kind << " " << x << "," << z;
            }
        }
    }
}

TEST_F(Table2DTest, AkimaPassesThroughGridValuesWithConsistentDerivatives) {
    auto t = make(QUORVEL_INTERP_AKIMA, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU1, kU2,
                  kWavy);
    for (double x : kU1) {
        for (double z : kU2) {
            EXPECT_NEAR(t->interp(x, z), kWavy(x, z), 1e-12) << x << "," << z;
        }
    }
    const double h = 1e-6;
    for (const auto& p : kPoints) {
        // The shift moves the points off the grid lines, so the differences with h = 1e-6 stay
        // within one patch on both sides.
        double x = p[0] + 0.013;
        double z = p[1] + 0.017;
        double d1 = (t->interp(x + h, z) - t->interp(x - h, z)) / (2 * h);
        double d2 = (t->interp(x, z + h) - t->interp(x, z - h)) / (2 * h);
        // Total derivative along a path with du1 = 1.5 and du2 = -0.5, made of the two partial
        // differences.
        EXPECT_NEAR(t->interpDer(x, z, 1.5, -0.5), 1.5 * d1 - 0.5 * d2, 1e-6) << x << "," << z;
    }
}

// With one line each way there is no slope to continue, so 4.5 holds everywhere although the last
// two points are asked for.
TEST_F(Table2DTest, SingleValueAnswersEverywhere) {
    for (int kind : {QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_AKIMA, QUORVEL_INTERP_CONSTANT}) {
        auto t = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, {1}, {2},
                      [](double, double) { return 4.5; });
        EXPECT_EQ(t->interp(-3, 9), 4.5);
        EXPECT_EQ(t->interpDer(-3, 9, 1, 1), 0.0);
    }
}

// The values at u2 = 0, 2, 3 are 0, 4, 9. At 2.5 the line gives 6.5 with slope 5, so du2 = 2 gives
// 10, and du1 adds nothing because a single row does not vary along u1.
TEST_F(Table2DTest, SingleDataRowIsLinearAlongU2AndHeldAlongU1) {
    auto t = make(QUORVEL_INTERP_LINEAR, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, {1},
                  {0, 2, 3}, [](double, double z) { return z * z; });
    EXPECT_DOUBLE_EQ(t->interp(1, 1), 2.0);
    EXPECT_DOUBLE_EQ(t->interp(-7, 1), 2.0);
    EXPECT_DOUBLE_EQ(t->interp(9, 2.5), 6.5);
    EXPECT_DOUBLE_EQ(t->interpDer(1, 2.5, 1, 2), 10.0);
    EXPECT_DOUBLE_EQ(t->interpDer(9, 2.5, 1, 2), 10.0);
}

// The size is known only after loading, so the fallback from Akima to linear cannot be reported by
// the constructor. The row holds 0, 10, 30 at u2 = 0, 1, 2, hence 20 at 1.5 and 5 at 0.5.
TEST_F(Table2DTest, FileTableOfOneDataRowSwitchesToLinearAtFirstQuery) {
    std::string file = writeFile("t.txt", "#1\ndouble t(2,4)\n0 0 1 2\n1 0 10 30\n");
    QuorvelTable2D t(QUORVEL_INTERP_AKIMA, 1, 1, 1, 1, QUORVEL_TABLE_FROM_FILE, "d", "t", file.c_str(), nullptr,
                     nullptr);
    EXPECT_FALSE(logged("Switching to linear interpolation!"));
    ASSERT_TRUE(t.delayLoad()) << log();
    EXPECT_TRUE(logged("Table \"t(2,4)\" does not have appropriate\ndimensions for 2D spline interpolation.\n"
                       "Switching to linear interpolation!\n"))
        << log();
    EXPECT_DOUBLE_EQ(t.interp(1, 1.5), 20.0);
    EXPECT_DOUBLE_EQ(t.interp(5, 0.5), 5.0) << "a single data row holds along u1";
}

// Holding u1 fixes it at the nearest border line while u2 is still interpolated, so the answer
// equals a query on that line. Beyond both arguments only the corner value is left.
TEST_F(Table2DTest, HoldAlongU1InterpolatesTheBorderRow) {
    auto t = make(QUORVEL_INTERP_LINEAR, QUORVEL_EXTRAP_HOLD, QUORVEL_EXTRAP_HOLD, kU1, kU2, kWavy);
    auto border = make(QUORVEL_INTERP_LINEAR, 0, 0, kU1, kU2, kWavy);
    EXPECT_DOUBLE_EQ(t->interp(-2, 2.6), border->interp(0, 2.6));
    EXPECT_DOUBLE_EQ(t->interp(9, 2.6), border->interp(4, 2.6));
    EXPECT_DOUBLE_EQ(t->interp(9, 8), kWavy(4, 5));
    EXPECT_DOUBLE_EQ(t->interpDer(9, 2.6, 1, 0), 0.0);
}

TEST_F(Table2DTest, LinearExtrapolationInBothIsTheCornerCellContinued) {
    auto t = make(QUORVEL_INTERP_LINEAR, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU1, kU2,
                  kWavy);
    /* Corner cell above both: rows u1 = 3, 4 and columns u2 = 3, 5. */
    double x = 6;
    double z = 7;
    // Each column is first continued along u1, where the cell is 1 wide and needs no division; the
    // two results are then continued along u2, where the cell is 2 wide.
    double fa = kWavy(3, 3) + (kWavy(4, 3) - kWavy(3, 3)) * (x - 3);
    double fb = kWavy(3, 5) + (kWavy(4, 5) - kWavy(3, 5)) * (x - 3);
    EXPECT_NEAR(t->interp(x, z), fa + (fb - fa) / 2 * (z - 3), 1e-12);
    /* Only u1 beyond: the two border rows' interpolations, continued. */
    double ga = t->interp(3, 2.5);
    double gb = t->interp(4, 2.5);
    // u1 = 6 lies 2 beyond the last line and the last interval is 1 wide, so the difference of the
    // border rows counts twice.
    EXPECT_NEAR(t->interp(6, 2.5), gb + (gb - ga) * 2, 1e-12);
}

TEST_F(Table2DTest, ConstantTakesTheLowerLeftCorner) {
    auto t = make(QUORVEL_INTERP_CONSTANT, 0, 0, kU1, kU2, kWavy);
    EXPECT_EQ(t->interp(0.5, 2.5), kWavy(0, 2));
    EXPECT_EQ(t->interp(3.9, 4.9), kWavy(3, 3));
    // The point (1, 2) lies on two grid lines at once and steps back along both, to the corner (0,
    // 0).
    EXPECT_EQ(t->interp(1, 2), kWavy(0, 0)) << "a grid line belongs to the cell below it";
    EXPECT_EQ(t->interpDer(0.5, 2.5, 1, 1), 0.0);
}

// The answers must be bit for bit equal, so cells prepared ahead and cells computed on demand have
// to share their arithmetic, in the extrapolated range as well.
TEST_F(Table2DTest, PrecalculatedAndDirectCellsAgree) {
    for (int kind : {QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_AKIMA}) {
        auto pre = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU1, kU2, kWavy);
        auto direct = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU1, kU2, kWavy);
        direct->setPrecalculate(false);
        for (double x = -1; x <= 5; x += 0.41) {
            for (double z = -1; z <= 6; z += 0.53) {
                EXPECT_EQ(pre->interp(x, z), direct->interp(x, z)) << kind << " " << x << "," << z;
                EXPECT_EQ(pre->interpDer(x, z, 1, 1), direct->interpDer(x, z, 1, 1)) << kind;
            }
        }
    }
    EXPECT_FALSE(logged("Index out of range")) << log();
}

TEST_F(Table2DTest, FileTableInterpolatesLikeTheArray) {
    std::string text = "#1\ndouble t(5,5)\n0";
    for (double z : kU2) {
        text += " " + std::to_string(z);
    }
    text += "\n";
    for (double x : kU1) {
        text += std::to_string(x);
        for (double z : kU2) {
            char value[32];
            // Seventeen significant digits let a double survive the trip through text unchanged,
            // which the exact comparison with the array table needs. The grid lines are whole
            // numbers, so to_string is enough for them.
            snprintf(value, sizeof value, " %.17g", kWavy(x, z));
            text += value;
        }
        text += "\n";
    }
    std::string file = writeFile("t.txt", text);
    for (int kind : {QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_AKIMA, QUORVEL_INTERP_CONSTANT}) {
        auto array = make(kind, QUORVEL_EXTRAP_LAST_TWO_POINTS, QUORVEL_EXTRAP_LAST_TWO_POINTS, kU1, kU2, kWavy);
        QuorvelTable2D t(kind, 1, 1, 1, 1, QUORVEL_TABLE_FROM_FILE, "d", "t", file.c_str(), nullptr, nullptr);
        ASSERT_TRUE(t.delayLoad()) << log();
        for (const auto& p : kPoints) {
            EXPECT_EQ(t.interp(p[0], p[1]), array->interp(p[0], p[1])) << kind;
            EXPECT_EQ(t.interpDer(p[0], p[1], 1, 2), array->interpDer(p[0], p[1], 1, 2)) << kind;
        }
    }
}

TEST_F(Table2DTest, UnsupportedKindsAreReportedAtConstruction) {
    struct Case {
        int kind;
        const char* message;
    } cases[] = {
        {QUORVEL_INTERP_FRITSCH_BUTLAND, "Bivariate monotone C1 interpolation is not implemented\n"},
        {QUORVEL_INTERP_STEFFEN, "Bivariate monotone C1 interpolation is not implemented\n"},
        {QUORVEL_INTERP_MAKIMA, "Bivariate modified Akima interpolation is not implemented\n"},
    };
    for (const Case& c : cases) {
        // Two of the kinds share one message, so text left by the first would hide a missing
        // report from the second.
        clearLog();
        auto t = make(c.kind, 0, 0, kU1, kU2, kPlane);
        EXPECT_TRUE(logged(c.message)) << log();
        // The plane is 4 - 6 + 1 = -1 at this point, so 0 shows that no interpolation took place.
        EXPECT_EQ(t->interp(2, 2), 0.0);
    }
}

// Only queries outside the grid are affected: the plane would continue to 13 at (9, 2) but 0 is
// returned, while (2, 2) still gives its value -1.
TEST_F(Table2DTest, UnknownExtrapolationKindIsReportedAndGivesZero) {
    auto t = make(QUORVEL_INTERP_LINEAR, 3, 3, kU1, kU2, kPlane);
    EXPECT_EQ(t->interp(9, 2), 0.0);
    EXPECT_TRUE(logged("Unknown extrapolation method (expoType=3) in function \"QuorvelTable2D:extrap\"\n"
                       "has to be (0: hold, or 1: last 2 points)\n"))
        << log();
    EXPECT_DOUBLE_EQ(t->interp(2, 2), kPlane(2, 2));
}

}  // namespace
}  // namespace qel_test
