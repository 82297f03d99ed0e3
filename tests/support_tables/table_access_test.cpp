/* The tables' function interface: create, query, close, and the Modelica
 * errors raised for tables that cannot be loaded. */
#include <functional>
#include <string>
#include <vector>

#include "mat_fixtures.h"
#include "tblAccess.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

// Handles stored in the fields are closed after each test, also when an ASSERT ends it early. A
// table kept in a local variable must be closed by the test itself.
class TableAccessTest : public TablesTest {
protected:
    // Fields a test did not use are still null, which the close functions accept. The tables go
    // before the base fixture is torn down, while its set-up is still in place.
    void TearDown() override {
        QuorvelTable1dClose(table1d_);
        QuorvelTable2dClose(table2d_);
        QuorvelTable3dClose(table3d_);
        QuorvelTableClose(data_);
        TablesTest::TearDown();
    }

    // Counts occurrences of a text in the log, which lets a test tell one report from a repeated
    // one. The search resumes one character after each hit, so overlapping matches count too.
    int count(const std::string& text) const {
        std::string all = log();
        int n = 0;
        for (size_t pos = all.find(text); pos != std::string::npos; pos = all.find(text, pos + 1)) {
            n++;
        }
        return n;
    }

    // TearDown closes whatever these hold. A test that closes one early must store a new handle or
    // null at once, or the same table would be closed twice.
    QuorvelTable1D* table1d_ = nullptr;
    QuorvelTable2D* table2d_ = nullptr;
    QuorvelTable3D* table3d_ = nullptr;
    DataTable* data_ = nullptr;
};

// Pairs of u and value: (0, 0), (10, 10), (20, 40). The slope is 1 in the first segment and 3 in
// the second, so a result shows which segment was used.
double kPath[] = {0, 0, 10, 10, 20, 40};
// Rows, then columns. Tables read from a file are given it as well, but their real size comes from
// the file, as the two-row files below show.
int kPathSize[] = {3, 2};

TEST_F(TableAccessTest, OneBasedKindsSelectInterpolationAndExtrapolation) {
    // The kinds count from 1 here: 2 extends the end segment, for which table_3d_test.cpp gives
    // the class constructor 1. At u = 25 that yields 40 + 3 * 5 = 55, at u = -5 it yields -5.
    // Constant segments keep the value of their left row, so u = 15 gives 10.
    struct Case {
        int interp, left, right;
        double u;
        double value;
    } cases[] = {
        {1, 1, 1, 5, 5},      // linear
        {1, 1, 1, 25, 40},    // hold
        {1, 2, 2, 25, 55},    // last two points
        {1, 2, 2, -5, -5},
        {3, 1, 1, 15, 10},    // constant segments
        {3, 2, 2, 25, 55},    // constant with linear extrapolation
    };
    for (const Case& c : cases) {
        QuorvelTable1D* t = QuorvelTable1dCreate(c.interp, c.left, c.right, 1, "path", "NoName", "NoName", kPath,
                                                 kPathSize);
        double value = 0;
        // Columns count from 1 and the abscissae take column 1, so 2 is the first column of
        // values. If an error were raised, value would keep its 0.
        EXPECT_FALSE(raises([&] { value = QuorvelTableInterp1(t, 2, c.u); }));
        EXPECT_DOUBLE_EQ(value, c.value) << c.interp << " " << c.left << " u=" << c.u;
        // This handle is local and unknown to TearDown, so each pass has to close its own table.
        QuorvelTable1dClose(t);
    }
}

TEST_F(TableAccessTest, FileTableIsReadAtItsFirstQueryOnly) {
    std::string file = writeFile("path.txt", "#1\ndouble path_velocity(2,2)\n0 1\n10 3\n");
    const std::string loading = "... \"" + file + "\" loading (\"path_velocity\" for interpolation)\n";
    // The fourth argument, 2, selects a table from a file, so there is no array to pass. The size
    // says three rows, yet the file's two rows are what counts.
    table1d_ = QuorvelTable1dCreate(1, 2, 2, 2, "pathVelocity", "path_velocity", file.c_str(), nullptr, kPathSize);
    // Creation alone must not touch the file; the count is taken before the first query.
    EXPECT_EQ(count(loading), 0);
    double a = 0;
    double b = 0;
    EXPECT_FALSE(raises([&] {
        a = QuorvelTableInterp1(table1d_, 2, 5);
        // The slope is (3 - 1) / 10 = 0.2, and the rate 2 of the argument doubles it to 0.4.
        b = QuorvelTableInterp1Der(table1d_, 2, 5, 2);
    }));
    EXPECT_DOUBLE_EQ(a, 2.0);
    EXPECT_DOUBLE_EQ(b, 0.4);
    // Two queries ran, yet the loading line appears once: the second one used the data already in
    // memory.
    EXPECT_EQ(count(loading), 1) << log();
}

TEST_F(TableAccessTest, MissingFileRaisesAtQueryAndIsRetriedLater) {
    // This only names a file; nothing exists under that name until writeFile below.
    std::string file = path("later.txt");
    table1d_ = QuorvelTable1dCreate(1, 1, 1, 2, "pathVelocity", "t", file.c_str(), nullptr, kPathSize);
    ASSERT_NE(table1d_, nullptr);
    // Volatile makes the store a real one, so the check below sees whether the line after the
    // query ran, whichever way the error left the callable.
    volatile bool after = false;
    EXPECT_TRUE(raises([&] {
        QuorvelTableInterp1(table1d_, 2, 1.0);
        after = true;
    }));
    EXPECT_FALSE(after) << "nothing after the error runs";
    EXPECT_TRUE(logged("QuorvelTableInterp1 : 'pathVelocity' table is not loaded properly.\n")) << log();

    // The same handle is used again: the failed load was not final, and the next query finds the
    // new file. Its slope is 4, so 0.25 gives 1.
    writeFile("later.txt", "#1\ndouble t(2,2)\n0 0\n1 4\n");
    double value = 0;
    EXPECT_FALSE(raises([&] { value = QuorvelTableInterp1(table1d_, 2, 0.25); })) << log();
    EXPECT_DOUBLE_EQ(value, 1.0);
}

TEST_F(TableAccessTest, EveryQueryNamesItselfWhenTheTableIsNotLoaded) {
    // Creation accepts a file that does not exist, because reading waits for the first query. That
    // leaves four valid handles to tables that cannot load.
    const char* missing = "/nonexistent/none.txt";
    int sizes3[3] = {1, 2, 2};
    table1d_ = QuorvelTable1dCreate(1, 1, 1, 2, "one", "t", missing, nullptr, kPathSize);
    table2d_ = QuorvelTable2dCreate(1, 1, 1, 1, 1, 2, "two", "t", missing, nullptr, kPathSize);
    table3d_ = QuorvelTable3dCreate(1, 1, 1, 1, 1, 1, 1, 1, 2, "three", "t", missing, nullptr, sizes3);
    data_ = DataTableCreate("data", "t", missing);
    // These two only give the queries a place to write to; their contents are not looked at.
    int sizes[3];
    double values[4];
    void* t1 = table1d_;
    void* t2 = table2d_;
    void* t3 = table3d_;
    void* td = data_;
    // Each message is compared as written in its row and not built from the function's name:
    // QuorvelTableFindU1 reports under QuorvelTableGetY, and the QuorvelTable3 row and column
    // maxima report under the names without the 3. The first two rows carry no table description.
    struct Case {
        std::function<void()> query;
        const char* message;
    } cases[] = {
        {[&] { QuorvelTableGetStatus(t1); }, "QuorvelTableGetStatus : table is not loaded properly.\n"},
        {[&] { QuorvelTableGetDescriptor(t1); }, "QuorvelTableGetTableDescriptor : table is not loaded properly.\n"},
        {[&] { QuorvelTableGetU1(t1, 1); }, "QuorvelTableGetU1 : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableGetU2(t2, 1); }, "QuorvelTableGetU2 : 'two' table is not loaded properly.\n"},
        {[&] { QuorvelTableGetY(t1, 1, 2); }, "QuorvelTableGetY : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableMaxRowY(t1, 1); }, "QuorvelTableMaxRowY : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableMaxColY(t1, 1); }, "QuorvelTableMaxColY : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableFindU1(t1, 2, 1.0); }, "QuorvelTableGetY : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableSize(t1, 2, sizes); }, "QuorvelTableSize : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableSizeU1(t1); }, "QuorvelTableSizeU1 : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableSizeU2(t1); }, "QuorvelTableSizeU2 : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableSizeU3(t3); }, "QuorvelTableSizeU3 : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTableSizeY(t1); }, "QuorvelTableSizeY : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableCheckScopeU1(t1, 0); }, "QuorvelTableCheckScopeU1 : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableCheckScopeU2(t2, 0); }, "QuorvelTableCheckScopeU2 : 'two' table is not loaded properly.\n"},
        {[&] { QuorvelTable3GetU1(t3, 1, 1); }, "QuorvelTable3GetU1 : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTable3GetU2(t3, 1, 1); }, "QuorvelTable3GetU2 : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTable3GetY(t3, 1, 1, 1); }, "QuorvelTable3GetY : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTable3MaxRowY(t3, 1, 1); }, "QuorvelTableMaxRowY : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTable3MaxColY(t3, 1, 1); }, "QuorvelTableMaxColY : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTable3FindU1(t3, 1, 1, 0); }, "QuorvelTableGetY : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTable3CheckScopeU1(t3, 1, 0); }, "QuorvelTable3CheckScopeU1 : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTable3CheckScopeU2(t3, 1, 0); }, "QuorvelTable3CheckScopeU2 : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTable3CheckScopeU3(t3, 0); }, "QuorvelTable3CheckScopeU3 : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTableInterp1(t1, 2, 0); }, "QuorvelTableInterp1 : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableInterp1Der(t1, 2, 0, 1); }, "QuorvelTableInterp1Der : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableInterp1DerDer(t1, 2, 0, 1, 1); }, "QuorvelTableInterp1DerDer : 'one' table is not loaded properly.\n"},
        {[&] { QuorvelTableInterp2(t2, 0, 0); }, "QuorvelTableInterp2 : 'two' table is not loaded properly.\n"},
        {[&] { QuorvelTableInterp2Der(t2, 0, 0, 1, 1); }, "QuorvelTableInterp2Der : 'two' table is not loaded properly.\n"},
        {[&] { QuorvelTableInterp2DerDer(t2, 0, 0, 1, 1, 1, 1); }, "QuorvelTableInterp2DerDer : 'two' table is not loaded properly.\n"},
        {[&] { QuorvelTableInterp3(t3, 0, 0, 0); }, "QuorvelTableInterp3 : 'three' table is not loaded properly.\n"},
        {[&] { QuorvelTableInterp3Der(t3, 0, 0, 0, 1, 1, 1); }, "QuorvelTableInterp3Der : 'three' table is not loaded properly.\n"},
        {[&] { DataTableGetValue(td, 1, 1); }, "DataTableGetValue : 'data' table is not loaded properly.\n"},
        {[&] { DataTableGetValues(td, 2, 2, values); }, "DataTableGetValues : 'data' table is not loaded properly.\n"},
    };
    for (const Case& c : cases) {
        // Some rows expect the same text, such as QuorvelTableGetY and QuorvelTableFindU1 on table
        // 'one'. Without clearing, the earlier report would satisfy the later row.
        clearLog();
        EXPECT_TRUE(raises([&] { c.query(); })) << c.message;
        EXPECT_TRUE(logged(c.message)) << c.message << "\n" << log();
    }
}

TEST_F(TableAccessTest, NullHandleIsRefusedWithoutBeingRead) {
    EXPECT_TRUE(raises([] { QuorvelTableInterp1(nullptr, 2, 1.0); }));
    // With no table to take a description from, the message uses a fixed text in its place.
    EXPECT_TRUE(logged("QuorvelTableInterp1 : '(no table)' table is not loaded properly.\n")) << log();
    EXPECT_TRUE(raises([] { DataTableGetValue(nullptr, 1, 1); }));
    // Closing null has to return quietly, since TearDown does it for every field a test left
    // unused.
    QuorvelTable1dClose(nullptr);
    QuorvelTable2dClose(nullptr);
    QuorvelTable3dClose(nullptr);
    QuorvelTableClose(nullptr);
}

TEST_F(TableAccessTest, UnknownTableTypeRaisesAtCreation) {
    // The error leaves the creation before its result is assigned, so the null set here must
    // survive. Volatile forces the check below to read the variable again.
    QuorvelTable1D* volatile t = nullptr;
    EXPECT_TRUE(raises([&] { t = QuorvelTable1dCreate(1, 1, 1, 7, "d", "t", "NoName", kPath, kPathSize); }));
    EXPECT_EQ(t, nullptr);
    // Argument 5 counts the parameters of the base constructor, where the type follows the number
    // of arguments, the interpolation and two extrapolations. In QuorvelTable1dCreate it is the
    // fourth.
    EXPECT_TRUE(logged("Argument 5 (tableType=7) of function \"QuorvelTable:QuorvelTable\"\n"
                       "has to be (1: FromArray, 2: FromFile, 3: AccessArray, or 4: AccessFile)\n"))
        << log();
}

TEST_F(TableAccessTest, ColumnOutsideTheTableRaises) {
    table1d_ = QuorvelTable1dCreate(1, 1, 1, 3, "path", "NoName", "NoName", kPath, kPathSize);
    // One below the first column, one past the last of the two, and a negative one. Interpolation
    // refuses a bad column, while the element accessors clamp theirs.
    for (int icol : {0, 3, -1}) {
        clearLog();
        EXPECT_TRUE(raises([&] { QuorvelTableInterp1(table1d_, icol, 1.0); })) << icol;
        EXPECT_TRUE(logged("QuorvelTableInterp1 : column " + std::to_string(icol) +
                           " is out of range for 'path' table.\n"))
            << log();
    }
}

TEST_F(TableAccessTest, LoadFunctionsAnswerWithoutRaising) {
    table1d_ = QuorvelTable1dCreate(1, 1, 1, 2, "d", "t", "/nonexistent/x.txt", nullptr, kPathSize);
    std::string file = writeFile("t.csv", "0,1\n2,5\n");
    // The load functions answer 0 or 1, so -1 would show that a call was not reached.
    volatile int array = -1;
    volatile int missing = -1;
    volatile int loaded = -1;
    EXPECT_FALSE(raises([&] {
        // A load that fails answers 0 and leaves the table open to another attempt, which the next
        // call makes with a different file.
        missing = QuorvelTableLoadFile(table1d_, "t", "/nonexistent/y.txt");
        loaded = QuorvelTableLoadFile(table1d_, "t", file.c_str());
        // The table is already loaded, so this answers 1 without taking the array. The query at
        // the end proves it: u = 1 gives 3 from the CSV rows (0, 1) and (2, 5), whereas kPath
        // would give 1.
        array = QuorvelTableLoadArray(table1d_, kPath, kPathSize);
    }));
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(array, 1) << "an already loaded table";
    // A null handle gets the failure answer 0 here, where the queries raise an error.
    EXPECT_EQ(QuorvelTableLoadMemory(nullptr, kPath, kPathSize), 0);
    double value = 0;
    EXPECT_FALSE(raises([&] { value = QuorvelTableInterp1(table1d_, 2, 1.0); }));
    EXPECT_DOUBLE_EQ(value, 3.0);
}

TEST_F(TableAccessTest, AccessorsAnswerThroughTheInterface) {
    table1d_ = QuorvelTable1dCreate(1, 1, 1, 1, "path", "NoName", "NoName", kPath, kPathSize);
    // Filled with -1, which is no possible size, so an element left unwritten can be recognised.
    int sizes[3] = {-1, -1, -1};
    EXPECT_FALSE(raises([&] {
        EXPECT_EQ(QuorvelTableGetStatus(table1d_), 1);
        EXPECT_STREQ(QuorvelTableGetDescriptor(table1d_), "path");
        EXPECT_EQ(QuorvelTableGetU1(table1d_, 3), 20.0);
        EXPECT_EQ(QuorvelTableGetY(table1d_, 2, 2), 10.0);
        EXPECT_EQ(QuorvelTableSizeU1(table1d_), 3);
        // Only columns of values count: the table has two columns, one of which holds the
        // abscissae. QuorvelTableSize reports the same 1 as its second size.
        EXPECT_EQ(QuorvelTableSizeY(table1d_), 1);
        EXPECT_EQ(QuorvelTableCheckScopeU1(table1d_, 21), 1);
        // The inverse of interpolation: 25 is halfway between 10 at u = 10 and 40 at u = 20, hence
        // 15.
        EXPECT_DOUBLE_EQ(QuorvelTableFindU1(table1d_, 2, 25), 15.0);
        QuorvelTableSize(table1d_, 2, sizes);
    }));
    EXPECT_EQ(sizes[0], 3);
    EXPECT_EQ(sizes[1], 1);
    EXPECT_EQ(sizes[2], -1) << "only the first n sizes are written";

    std::string file = writeFile("d.csv", "1,2\n3,4\n");
    data_ = DataTableCreate("data", "d", file.c_str());
    double values[6] = {};
    // Three rows are asked of a table with two. The row number is clamped, so the last row, 3 and
    // 4, is delivered twice, and the values arrive row by row.
    EXPECT_FALSE(raises([&] { DataTableGetValues(data_, 3, 2, values); }));
    EXPECT_EQ(std::vector<double>(values, values + 6), (std::vector<double>{1, 2, 3, 4, 3, 4}));
}

TEST_F(TableAccessTest, InverseOfASingleDataRowIsItsAbscissa) {
    /* One row of u = 7 (over one argument), and a two-argument table with
     * one data row of u1 = 7 under its column abscissae: no second row to
     * interpolate towards, and none to read past. */
    double row[] = {7, 3};
    int rowSize[2] = {1, 2};
    double grid[] = {0, 1, 2, 7, 3, 5};
    int gridSize[2] = {2, 3};
    table1d_ = QuorvelTable1dCreate(1, 1, 1, 1, "row", "NoName", "NoName", row, rowSize);
    table2d_ = QuorvelTable2dCreate(1, 1, 1, 1, 1, 1, "grid", "NoName", "NoName", grid, gridSize);
    double found[4] = {};
    EXPECT_FALSE(raises([&] {
        found[0] = QuorvelTableFindU1(table1d_, 2, 3.0);
        // Far below the only value, 3. An extrapolation would need a second row for its slope, so
        // the answer remains 7.
        found[1] = QuorvelTableFindU1(table1d_, 2, -100.0);
        // 4 lies between the values 3 and 5 of the row, but the inverse works down a column, where
        // there is again only one point.
        found[2] = QuorvelTableFindU1(table2d_, 2, 4.0);
        found[3] = QuorvelTableFindU1(table2d_, 1, 100.0);
    })) << log();
    EXPECT_EQ(std::vector<double>(found, found + 4), (std::vector<double>{7, 7, 7, 7}));
}

TEST_F(TableAccessTest, MatTableDeclaringMoreValuesThanItsFileIsRefusedOnce) {
    /* A corrupted header claiming 16 million rows: refused before anything
     * is allocated or read, reported once, and not read again at later
     * queries (each of which still fails). */
    const mat_ft versions[] = {MAT_FT_MAT4, MAT_FT_MAT5, MAT_FT_MAT73};
    for (mat_ft version : versions) {
        // The counts below must be exactly 1 and 3 for each format, so the reports of the previous
        // format have to go first.
        clearLog();
        std::string file = path("corrupt.mat");
        // The file starts out valid, with rows (0, 1), (1, 2) and (2, 4). Only the declared row
        // count is changed afterwards, so the refusal can have no other cause.
        ASSERT_TRUE(writeMatFile(file, version, {{"tab", 3, 2, {0, 1, 1, 2, 2, 4}}}));
        ASSERT_TRUE(corruptDeclaredRows(file, "tab", 3, 16000000)) << version;
        // Closes the table of the previous format before its handle is overwritten; in the first
        // pass the handle is null.
        QuorvelTable1dClose(table1d_);
        table1d_ = QuorvelTable1dCreate(1, 1, 1, 2, "corrupt", "tab", file.c_str(), nullptr, kPathSize);
        for (int query = 0; query < 3; query++) {
            EXPECT_TRUE(raises([&] { QuorvelTableInterp1(table1d_, 2, 0.5); })) << version;
        }
        // One refusal over three queries shows that the failure is remembered for this file,
        // unlike a missing file, which is looked for again.
        EXPECT_EQ(count("TableMatFile:: Table (tab) declares (16000000,2) values, more than file " + file +
                        " holds.\n"),
                  1)
            << version << "\n"
            << log();
        EXPECT_EQ(count("QuorvelTableInterp1 : 'corrupt' table is not loaded properly.\n"), 3) << version;
    }
}

TEST_F(TableAccessTest, TwoAndThreeArgumentTablesThroughTheInterface) {
    double grid[] = {0, 0, 1, 0, 0, 1, 1, 1, 3};
    int sizes2[2] = {3, 3};
    table2d_ = QuorvelTable2dCreate(1, 2, 2, 2, 2, 1, "grid", "NoName", "NoName", grid, sizes2);
    // Two slices one after the other, with u3 = 0 and u3 = 1 in their corners. The second holds
    // the values of the first plus 10, which makes the derivative along u3 equal to 10 everywhere.
    double stacked[] = {0, 0, 1, 0, 0, 1, 1, 1, 3, 1, 0, 1, 0, 10, 11, 1, 11, 13};
    int sizes3[3] = {2, 3, 3};
    table3d_ = QuorvelTable3dCreate(1, 1, 1, 1, 1, 1, 2, 2, 1, "cube", "NoName", "NoName", stacked, sizes3);
    double a = 0, b = 0, c = 0, d = 0;
    EXPECT_FALSE(raises([&] {
        // At the centre of the cell the result is the mean of its corners, (0 + 1 + 1 + 3) / 4 =
        // 1.25.
        a = QuorvelTableInterp2(table2d_, 0.5, 0.5);
        // Along u1 at u2 = 0.5 the value goes from 0.5 to 2, a slope of 1.5; the rate 0 switches
        // off the share of u2.
        b = QuorvelTableInterp2Der(table2d_, 0.5, 0.5, 1, 0);
        c = QuorvelTableInterp3(table3d_, 0.5, 0.5, 0.5);
        d = QuorvelTableInterp3Der(table3d_, 0.5, 0.5, 0.5, 0, 0, 1);
    }));
    EXPECT_DOUBLE_EQ(a, 1.25);
    EXPECT_DOUBLE_EQ(b, 1.5);
    EXPECT_DOUBLE_EQ(c, (1.25 + 11.25) / 2);
    EXPECT_DOUBLE_EQ(d, 10.0);
}

}  // namespace
}  // namespace qel_test
