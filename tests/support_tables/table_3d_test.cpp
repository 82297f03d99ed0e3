/* Three-argument tables built from two-argument slices, and data tables. */
#include <memory>
#include <string>
#include <vector>

#include "QuorvelTable3D.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

// The array tables share one linear function of u1, u2 and u3, so an expected result can be worked
// out by hand from the arguments of the query.
class Table3DTest : public TablesTest {
protected:
    /* Slices over u1 {0, 2} x u2 {0, 1, 4}, each holding u1 + u2 + 10 u3
     * at its own u3 value. */
    std::unique_ptr<QuorvelTable3D> make(const std::vector<double>& u3Values, int extrap3 = 1) {
        std::vector<double> data;
        for (double u3 : u3Values) {
            // Element (0,0) carries the slice's u3, the rest of the first row its u2 abscissae and
            // the first column its u1 abscissae. The other zeros are overwritten below.
            const double rows[3][4] = {{u3, 0, 1, 4}, {0, 0, 0, 0}, {2, 0, 0, 0}};
            for (int r = 0; r < 3; r++) {
                for (int c = 0; c < 4; c++) {
                    double value = rows[r][c];
                    if (r > 0 && c > 0) {
                        // With u3 = 3, r = 2 and c = 3 this is 2 + 4 + 30 = 36, the value
                        // SliceAccessorsClampTheSliceNumber reads back.
                        value = rows[r][0] + rows[0][c] + 10 * u3;
                    }
                    data.push_back(value);
                }
            }
        }
        // Slices come first, then rows and columns with the abscissae counted in: three slices
        // give {3, 3, 4} and 36 values in data.
        int sizes[3] = {(int)u3Values.size(), 3, 4};
        auto t = std::make_unique<QuorvelTable3D>(QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_LINEAR, 1, 1, 1, 1,
                                                  extrap3, extrap3, QUORVEL_TABLE_FROM_ARRAY, "d", "t", "NoName",
                                                  data.data(), sizes);
        // The vector ends with this function, before a test calls delayLoad, so the table must not
        // need the array once its constructor has returned.
        return t;
    }
};

TEST_F(Table3DTest, InterpolatesBetweenSlicesAlongU3) {
    // Uneven spacing makes the weights depend on u3 distances: 2.2 lies 0.6 of the way from 1 to
    // 3, and 0.4 * 14.5 + 0.6 * 34.5 = 26.5.
    auto t = make({0, 1, 3});
    EXPECT_FALSE(t->isLoaded()) << "slices are built at the first query";
    ASSERT_TRUE(t->delayLoad()) << log();
    // The last two cases lie outside the slices and need extrap3 = 1 to continue the end segments:
    // u3 = 5 gives 52 and u3 = -1 gives -8.
    struct Case {
        double u1, u2, u3;
    } cases[] = {{1, 2, 1}, {0.5, 0.5, 0}, {2, 4, 3}, {1.5, 3, 2.2}, {1, 1, 0.25}, {1, 1, 5}, {1, 1, -1}};
    for (const Case& c : cases) {
        EXPECT_NEAR(t->interp(c.u1, c.u2, c.u3), c.u1 + c.u2 + 10 * c.u3, 1e-12) << c.u3;
        // The gradient is (1, 1, 10) everywhere, so the rates 0.5, 2 and -1 give -7.5 in every
        // case, including those on a breakpoint.
        EXPECT_NEAR(t->interpDer(c.u1, c.u2, c.u3, 0.5, 2, -1), 0.5 + 2 - 10, 1e-12) << c.u3;
    }
    EXPECT_EQ(t->checkScopeU3(-0.5), -1);
    EXPECT_EQ(t->checkScopeU3(2), 0);
    EXPECT_EQ(t->checkScopeU3(3.5), 1);
}

TEST_F(Table3DTest, SingleSliceAnswersForEveryU3) {
    auto t = make({2});
    ASSERT_TRUE(t->delayLoad()) << log();
    for (double u3 : {-10.0, 2.0, 7.0}) {
        // One slice leaves no slope along u3, so even with extrap3 = 1 the answer stays 1 + 1 +
        // 20.
        EXPECT_DOUBLE_EQ(t->interp(1, 1, u3), 22.0);
    }
}

TEST_F(Table3DTest, SliceAccessorsClampTheSliceNumber) {
    auto t = make({0, 1, 3});
    ASSERT_TRUE(t->delayLoad());
    // Element (1,1) holds the slice's own u3, which tells which slice answered: 0 falls back to
    // the first and 99 to the last.
    EXPECT_EQ(t->get_value(1, 1, 2), 1.0);
    EXPECT_EQ(t->get_value(1, 1, 0), 0.0);
    EXPECT_EQ(t->get_value(1, 1, 99), 3.0);
    EXPECT_EQ(t->get_u2(3, 1), 4.0);
    EXPECT_EQ(t->get_y(2, 3, 3), 2 + 4 + 30.0);
    // Here the slice number comes first, unlike in the accessors above: 5 lies beyond the last u2
    // abscissa, 4, of slice 2.
    EXPECT_EQ(t->checkScopeU2(2, 5), 1);
}

TEST_F(Table3DTest, FileSlicesAreNamedWithSuffixes) {
    std::string file = writeFile("t.txt",
                                 "#1\n"
                                 "double t_1(2,3)\n0 0 1\n1 0 10\n"
                                 "double t_2(2,3)\n5 0 1\n1 50 60\n"
                                 "double t_3(2,3)\n10 0 1\n1 100 110\n");
    // The file holds three slices although one is given here; the count found in the file replaces
    // it.
    int sizes[3] = {1, 0, 0};
    QuorvelTable3D t(QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_LINEAR, 0, 0, 0, 0, 0, 0, QUORVEL_TABLE_FROM_FILE, "d",
                     "t", file.c_str(), nullptr, sizes);
    ASSERT_TRUE(t.delayLoad()) << log();
    EXPECT_EQ(t.sizeU3(), 3);
    EXPECT_DOUBLE_EQ(t.interp(1, 0.5, 5), 55.0);
    // Halfway between the slices at 5 and 10, which give 55 and 105 at u2 = 0.5. Their slope of 10
    // times the rate 2 is the 20 below.
    EXPECT_DOUBLE_EQ(t.interp(1, 0.5, 7.5), 80.0);
    EXPECT_DOUBLE_EQ(t.interpDer(1, 0.5, 7.5, 0, 0, 2), 20.0);
}

// Only the slice absent from the file reads as 0. Loading still succeeds, and the slice after the
// gap is found by its own name.
TEST_F(Table3DTest, MissingFileSliceLeavesLaterSlicesEmpty) {
    std::string file = writeFile("t.txt",
                                 "#1\n"
                                 "double t_1(2,3)\n0 0 1\n1 0 10\n"
                                 "double t_3(2,3)\n10 0 1\n1 100 110\n");
    int sizes[3] = {3, 0, 0};
    QuorvelTable3D t(QUORVEL_INTERP_LINEAR, QUORVEL_INTERP_LINEAR, 0, 0, 0, 0, 0, 0, QUORVEL_TABLE_FROM_FILE, "d",
                     "t", file.c_str(), nullptr, sizes);
    ASSERT_TRUE(t.delayLoad()) << log();
    EXPECT_EQ(t.sizeU3(), 3) << "the number of slices given at creation stays";
    EXPECT_EQ(t.get_value(2, 3, 1), 10.0);
    EXPECT_EQ(t.get_value(2, 3, 2), 0.0);
    EXPECT_EQ(t.get_value(2, 3, 3), 110.0) << "the slice named t_3 is still found";
}

TEST_F(Table3DTest, DataTableReadsElementsWithClampedIndices) {
    std::string file = writeFile("d.csv", "1,2,3\n4,5,6\n");
    DataTable t("d", "data", file.c_str());
    EXPECT_FALSE(t.isLoaded());
    ASSERT_TRUE(t.delayLoad()) << log();
    EXPECT_EQ(t.get_value(1, 1), 1.0);
    // Row 0 is read as row 1 here; below, row 9 becomes row 2 and column -4 becomes column 1.
    EXPECT_EQ(t.get_value(0, 2), 2.0);
    EXPECT_EQ(t.get_value(9, 3), 6.0);
    EXPECT_EQ(t.get_value(2, -4), 4.0);
    EXPECT_EQ(t.sizeU2(), 3) << "a data table counts every column";
}

TEST_F(Table3DTest, DataTableOfOneColumnFailsTheDimensionCheck) {
    // A data table passes through the same check as a table over one argument, so it needs at
    // least two columns.
    std::string file = writeFile("d.csv", "1\n4\n");
    DataTable t("d", "data", file.c_str());
    EXPECT_FALSE(t.delayLoad());
    EXPECT_TRUE(logged("Table \"data(2,1)\" does not have appropriate\ndimensions for 1D interpolation.\n"))
        << log();
}

}  // namespace
}  // namespace qel_test
