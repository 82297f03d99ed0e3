/* The interpolation table base: loading from arrays and files, checks,
 * the cached interval search and the element accessors. */
#include <string>
#include <vector>

#include "QuorvelTable.h"
#include "mat_fixtures.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

/* A base table whose search state a test can set. */
class SearchProbe : public QuorvelTable {
public:
    // An array table is checked and loaded inside the base constructor, so isLoaded gives the
    // outcome as soon as a probe exists.
    SearchProbe(int nipo, std::vector<double> rowMajor, int rows, int cols)
        : QuorvelTable(nipo, QUORVEL_INTERP_LINEAR, 0, 0, QUORVEL_TABLE_FROM_ARRAY, "probe", "probe", "NoName",
                       rowMajor.data(), sizesOf(rows, cols)) {}
    // Axis 0 is the state getIndexX starts from, axis 1 that of getIndexZ. No range is checked
    // here, so a test can plant a start outside the table.
    void setSearchState(int axis, int lastIndex, int step) {
        cache[axis].lastIndex = lastIndex;
        cache[axis].step = step;
    }

private:
    // The base constructor needs a pointer to the sizes before any member of the probe exists,
    // hence a static function with static storage. All probes share the array, and each
    // construction overwrites it.
    static int* sizesOf(int rows, int cols) {
        static int sizes[2];
        sizes[0] = rows;
        sizes[1] = cols;
        return sizes;
    }
};

class TableBaseTest : public TablesTest {};

TEST_F(TableBaseTest, IntervalSearchGivesUpperRowWhateverTheCachedStart) {
    /* Abscissae 0, 1, 2, 4, 8 in rows 1 to 5. */
    SearchProbe table(1, {0, 0, 1, 0, 2, 0, 4, 0, 8, 0}, 5, 2);
    ASSERT_TRUE(table.isLoaded()) << log();
    // The row is the upper end of the interval, and an abscissa belongs to the interval it closes:
    // x = 2 sits in row 3 and gives 3, while 1.5 also gives 3. Values up to the first abscissa
    // give row 1, values past the last give row 5.
    struct Case {
        double x;
        int row;
    } cases[] = {{-1, 1}, {0, 1}, {0.5, 2}, {1, 2}, {1.5, 3}, {2, 3}, {3, 4}, {4, 4}, {7.9, 5}, {8, 5}, {9, 5}};
    for (const Case& c : cases) {
        // Rows run from 1 to 5, so 0 and 6 are starts just outside the table on either side. A
        // stale or wild start may cost time but must not change the result.
        for (int start = 0; start <= 6; start++) {
            for (int step = 0; step <= 5; step++) {
                // Set again before every search, so that nothing a previous search left in the
                // cache decides the outcome.
                table.setSearchState(0, start, step);
                EXPECT_EQ(table.getIndexX(start, c.x), c.row) << "x=" << c.x << " start=" << start << " step=" << step;
            }
        }
    }
}

TEST_F(TableBaseTest, IntervalSearchAlongFirstRowOfTwoArgumentTable) {
    /* u2 abscissae 10, 20, 30 in columns 2 to 4; u1 abscissae 1, 2 in rows 2, 3. */
    SearchProbe table(2, {0, 10, 20, 30, 1, 0, 0, 0, 2, 0, 0, 0}, 3, 4);
    ASSERT_TRUE(table.isLoaded()) << log();
    // Column 1 holds the u1 abscissae, so the lowest answer is 2, also for x = 5 below the first
    // abscissa. Above the last one the answer stays at 4.
    struct Case {
        double x;
        int column;
    } cases[] = {{5, 2}, {10, 2}, {15, 3}, {20, 3}, {29, 4}, {31, 4}};
    for (const Case& c : cases) {
        for (int start = 1; start <= 5; start++) {
            table.setSearchState(1, start, 1);
            EXPECT_EQ(table.getIndexZ(start, c.x), c.column) << c.x;
        }
    }
    // With two arguments the first row holds abscissae as well, so the search along u1 starts at
    // row 2 instead of row 1.
    EXPECT_EQ(table.getIndexX(2, 0.5), 2);
    EXPECT_EQ(table.getIndexX(2, 1.5), 3);
    EXPECT_EQ(table.checkScopeU2(9.9), -1);
    // The end abscissa itself still counts as inside; only 30.1 is reported as above.
    EXPECT_EQ(table.checkScopeU2(30), 0);
    EXPECT_EQ(table.checkScopeU2(30.1), 1);
}

TEST_F(TableBaseTest, AbscissaeMustRiseStrictly) {
    // Positions in the messages are row and column counted from 1, so (2,1) and (3,1) name the
    // second and third u. A table over one argument has only its first column checked, one over
    // two arguments its first row too. A single row has no neighbour to compare with and loads.
    struct Case {
        const char* name;
        int nipo;
        int rows;
        int cols;
        std::vector<double> rowMajor;
        const char* message;  // null: the table loads
    } cases[] = {
        {"three rows rising", 1, 3, 2, {0, 1, 1, 2, 2, 3}, nullptr},
        {"three rows equal", 1, 3, 2, {0, 1, 1, 2, 1, 3}, "(2,1)=  1.000000000000000e+00 >=\n   (3,1)=  1.000000000000000e+00.\n"},
        {"two rows equal", 1, 2, 2, {1, 1, 1, 2}, "(1,1)=  1.000000000000000e+00 >=\n   (2,1)=  1.000000000000000e+00.\n"},
        {"two rows falling", 1, 2, 2, {2, 1, 1, 2}, "(1,1)=  2.000000000000000e+00 >=\n   (2,1)=  1.000000000000000e+00.\n"},
        {"two rows rising", 1, 2, 2, {1, 1, 2, 2}, nullptr},
        {"one row", 1, 1, 3, {5, 1, 2}, nullptr},
        {"first row of two arguments", 2, 3, 3, {0, 2, 1, 1, 5, 6, 2, 7, 8}, "first row of table \"tab(3,3)\" are\n"},
        {"first column of two arguments", 2, 3, 3, {0, 1, 2, 1, 5, 6, 1, 7, 8}, "first column of table \"tab(3,3)\" are\n"},
    };
    for (const Case& c : cases) {
        clearLog();
        int sizes[2] = {c.rows, c.cols};
        std::vector<double> data = c.rowMajor;
        QuorvelTable table(c.nipo, 0, 0, 0, QUORVEL_TABLE_FROM_ARRAY, "d", "tab", "NoName", data.data(), sizes);
        // The table must load exactly when no message is expected, so the rising cases guard
        // against a check that refuses too much.
        EXPECT_EQ(table.isLoaded(), c.message == nullptr) << c.name;
        if (c.message != nullptr) {
            EXPECT_TRUE(logged("NOT IN STRICT monotonically increasing order because:\n")) << c.name;
            EXPECT_TRUE(logged(c.message)) << c.name << "\n" << log();
        }
    }
}

TEST_F(TableBaseTest, DimensionsAndSizesAreCheckedBeforeUse) {
    // With two arguments one row is taken by the abscissae, so a single row leaves no data. In the
    // last case 65536 * 65536 is 2^32, which does not fit into a 32-bit int and would wrap to 0
    // there.
    struct Case {
        const char* name;
        int nipo;
        int rows;
        int cols;
        const char* message;
    } cases[] = {
        {"one column", 1, 3, 1, "Table \"tab(3,1)\" does not have appropriate\ndimensions for 1D interpolation.\n"},
        {"no rows", 1, 0, 2, "Table \"tab(0,2)\" does not have appropriate\ndimensions for 1D interpolation.\n"},
        {"negative rows", 1, -4, 2, "Table \"tab(-4,2)\" does not have appropriate\ndimensions for 1D interpolation.\n"},
        {"one row of two arguments", 2, 1, 3, "Table \"tab(1,3)\" does not have appropriate\ndimensions for 2D interpolation.\n"},
        {"beyond int", 1, 65536, 65536, "Table \"tab\" has an invalid size (65536 rows, 65536 columns, 1 tables).\n"},
    };
    // Far fewer values than the last case declares, so the size has to be refused before any
    // element is read.
    std::vector<double> data(64, 0.0);
    for (const Case& c : cases) {
        clearLog();
        int sizes[2] = {c.rows, c.cols};
        QuorvelTable table(c.nipo, 0, 0, 0, QUORVEL_TABLE_FROM_ARRAY, "d", "tab", "NoName", data.data(), sizes);
        EXPECT_FALSE(table.isLoaded()) << c.name;
        EXPECT_TRUE(logged(c.message)) << c.name << "\n" << log();
    }
}

TEST_F(TableBaseTest, CubicTableOfOneDataLineSwitchesToLinear) {
    int sizes[2] = {2, 4};
    double data[] = {0, 1, 2, 3, 5, 10, 20, 30};
    // Two rows are one line of abscissae and one of data, too few for a spline along u1. This is
    // only a warning: the table loads and stays usable.
    QuorvelTable table(2, QUORVEL_INTERP_AKIMA, 0, 0, QUORVEL_TABLE_FROM_ARRAY, "d", "tab", "NoName", data, sizes);
    EXPECT_TRUE(table.isLoaded());
    EXPECT_TRUE(logged("Table \"tab(2,4)\" does not have appropriate\ndimensions for 2D spline interpolation.\n"
                       "Switching to linear interpolation!\n"))
        << log();
}

TEST_F(TableBaseTest, ElementAccessorsClampTheirIndices) {
    /* u: 1, 2, 3; column 2: 10, 20, 30; column 3: 5, 50, 7. */
    double data[] = {1, 10, 5, 2, 20, 50, 3, 30, 7};
    int sizes[2] = {3, 3};
    QuorvelTable table(1, 0, 0, 0, QUORVEL_TABLE_FROM_ARRAY, "d", "tab", "NoName", data, sizes);
    ASSERT_TRUE(table.isLoaded());
    EXPECT_EQ(table.get_u1(0), 1.0);
    // An index within range is taken as it is, counted from 1; 0 and 7 next to it fall back to the
    // first and last row.
    EXPECT_EQ(table.get_u1(2), 2.0);
    EXPECT_EQ(table.get_u1(7), 3.0);
    EXPECT_EQ(table.get_y(2, 3), 50.0);
    // Both indices are clamped: row 9 becomes 3, and column 1 becomes 2, because the values of a
    // table over one argument start in column 2.
    EXPECT_EQ(table.get_y(9, 1), 30.0);
    EXPECT_EQ(table.get_value(0, 0), 1.0);
    EXPECT_EQ(table.get_value(9, 9), 7.0);
    // A position in the row-major array counted from 0: (2 - 1) * 3 + (3 - 1) = 5.
    EXPECT_EQ(table.get_index(2, 3), 5);
    EXPECT_EQ(table.maxRowY(2), 3);
    EXPECT_EQ(table.maxColumnY(1), 3);
    EXPECT_DOUBLE_EQ(table.find_u1(2, 25), 2.5);
    // Beyond the largest value, 30, the last segment is continued: it rises by 10 for each unit of
    // u, so 40 is reached at u = 4.
    EXPECT_DOUBLE_EQ(table.find_u1(2, 40), 4.0);
    EXPECT_EQ(table.sizeU1(), 3);
    // The two value columns are counted, without the abscissae; sizeY gives the same number.
    EXPECT_EQ(table.sizeU2(), 2);
    EXPECT_EQ(table.sizeU3(), 1);
    EXPECT_EQ(table.sizeY(), 2);

    /* Two arguments: indices count data rows and columns from 1. */
    double grid[] = {0, 10, 20, 1, 5, 6, 2, 7, 8};
    QuorvelTable table2(2, 0, 0, 0, QUORVEL_TABLE_FROM_ARRAY, "d", "tab", "NoName", grid, sizes);
    ASSERT_TRUE(table2.isLoaded());
    EXPECT_EQ(table2.get_u1(1), 1.0);
    EXPECT_EQ(table2.get_u2(2), 20.0);
    // Data row 2 and data column 1 are row 3 and column 2 of the array, which holds 7 there.
    EXPECT_EQ(table2.get_y(2, 1), 7.0);
    EXPECT_EQ(table2.sizeU1(), 2);
    EXPECT_EQ(table2.sizeU2(), 2);
}

TEST_F(TableBaseTest, TableThatIsNotLoadedAnswersNeutrally) {
    // One column fails the dimension check, which is a simple way to get a table that exists but
    // is not loaded.
    int sizes[2] = {3, 1};
    double data[] = {1, 2, 3};
    QuorvelTable table(1, 0, 0, 0, QUORVEL_TABLE_FROM_ARRAY, "d", "tab", "NoName", data, sizes);
    ASSERT_FALSE(table.isLoaded());
    EXPECT_EQ(table.get_u1(1), 0.0);
    EXPECT_EQ(table.get_y(1, 2), 0.0);
    EXPECT_EQ(table.get_value(1, 1), 0.0);
    // Index answers use -1, since 0 would be a valid position; values and sizes answer 0.
    EXPECT_EQ(table.get_index(1, 2), -1);
    EXPECT_EQ(table.maxRowY(1), -1);
    EXPECT_EQ(table.maxColumnY(1), -1);
    EXPECT_EQ(table.find_u1(2, 1.0), 0.0);
    EXPECT_EQ(table.sizeU1(), 0);
    EXPECT_EQ(table.sizeY(), 0);
    // 0 is also the answer for an argument in range, so a caller has to ask isLoaded before
    // relying on it.
    EXPECT_EQ(table.checkScopeU1(-5), 0);
}

TEST_F(TableBaseTest, FileAndTableNamesMustBeSet) {
    // "NoName" and a name of blanks both count as not set.
    struct Case {
        const char* tableName;
        const char* fileName;
        const char* message;
    } cases[] = {
        {"tab", "NoName", "The file name for a table (\"tab\") is not defined.\n"},
        {"tab", "   ", "The file name for a table (\"tab\") is not defined.\n"},
        {"NoName", "x.txt", "The file name (\"x.txt\") for a table is defined,\nbut not the corresponding table name (tableName).\n"},
        {"  ", "x.txt", "The file name (\"x.txt\") for a table is defined,\nbut not the corresponding table name (tableName).\n"},
    };
    for (const Case& c : cases) {
        clearLog();
        // Array and sizes may be null for a table from a file. The constructor reports no result
        // here; the answer comes from loadFile.
        QuorvelTable table(1, 0, 0, 0, QUORVEL_TABLE_FROM_FILE, "d", c.tableName, c.fileName, nullptr, nullptr);
        EXPECT_FALSE(table.loadFile());
        EXPECT_TRUE(logged(c.message)) << log();
    }
}

TEST_F(TableBaseTest, SameTableFromTextCsvAndMatFile) {
    std::string txt = writeFile("t.txt", "#1\ndouble tab(3,3)\n1 10 5\n2 20 50\n3 30 7\n");
    // A CSV file carries neither a table name nor a size, which is why its loading line below
    // names no table.
    std::string csv = writeFile("t.csv", "1,10,5\n2,20,50\n3,30,7\n");
    std::string mat = path("t.mat");
    // The values are handed over row by row, whereas a MAT file stores them by column, so they
    // must be turned round on the way.
    ASSERT_TRUE(writeMatFile(mat, MAT_FT_MAT5, {{"tab", 3, 3, {1, 10, 5, 2, 20, 50, 3, 30, 7}}}));
    struct Case {
        std::string file;
        std::string loading;
    } cases[] = {
        {txt, "... \"" + txt + "\" loading (\"tab\" for interpolation)\n"},
        {csv, "... \"" + csv + "\" loading data\n"},
        {mat, "... \"" + mat + "\" loading (\"tab\" for interpolation)\n"},
    };
    for (const Case& c : cases) {
        clearLog();
        QuorvelTable table(1, 0, 0, 0, QUORVEL_TABLE_FROM_FILE, "d", "tab", c.file.c_str(), nullptr, nullptr);
        EXPECT_FALSE(table.isLoaded()) << "a file is read at first use";
        ASSERT_TRUE(table.loadFile()) << c.file << "\n" << log();
        EXPECT_TRUE(logged(c.loading)) << log();
        EXPECT_EQ(table.get_y(3, 3), 7.0) << c.file;
        EXPECT_EQ(table.get_y(2, 2), 20.0) << c.file;
        // The other two elements lie on the diagonal and would survive swapped rows and columns.
        // This one is (3,1) and would read 5 instead of 3.
        EXPECT_EQ(table.get_u1(3), 3.0) << c.file;
    }
}

TEST_F(TableBaseTest, SliceTablesAreCountedInTheirFile) {
    // t_4 is left out, so counting ends at 3 although t_5 is there. The second file stops at 1 for
    // the same reason, with t_2 missing.
    std::string txt = writeFile("s.txt", "#1\ndouble t_1(2,3)\n0 1 2\n1 5 6\ndouble t_2(2,3)\n1 1 2\n1 7 8\n"
                                         "double t_3(2,3)\n2 1 2\n1 9 9\ndouble t_5(2,3)\n3 1 2\n1 0 0\n");
    std::string gap = writeFile("g.txt", "#1\ndouble t_1(2,3)\n0 1 2\n1 5 6\ndouble t_3(2,3)\n2 1 2\n1 9 9\n");
    std::string mat = path("s.mat");
    ASSERT_TRUE(writeMatFile(mat, MAT_FT_MAT5,
                             {{"t_1", 2, 3, {0, 1, 2, 1, 5, 6}}, {"t_2", 2, 3, {1, 1, 2, 1, 7, 8}}}));
    struct Case {
        std::string file;
        int count;
        int slices;
    } cases[] = {{txt, 3, 3}, {gap, 1, 9}, {mat, 2, 2}};
    for (const Case& c : cases) {
        QuorvelTable table(3, 0, 0, 0, QUORVEL_TABLE_FROM_FILE, "d", "t", c.file.c_str(), nullptr, nullptr);
        int count = -1;
        // Rows, columns and slices in this order, whereas the three-argument tables are created
        // with the slices first. The 9 is a marker: it stays in the file where only one slice is
        // counted, and otherwise gives way to the count.
        int sizes[3] = {0, 0, 9};
        table.tablesInFile(&count, sizes);
        EXPECT_EQ(count, c.count) << c.file;
        EXPECT_EQ(sizes[0], 2);
        EXPECT_EQ(sizes[1], 3);
        EXPECT_EQ(sizes[2], c.slices) << c.file;
    }
}

}  // namespace
}  // namespace qel_test
