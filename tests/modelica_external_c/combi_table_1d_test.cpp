/* One-dimensional combi tables of our Modelica Standard Library layer. */
#include <string>
#include <vector>

#include "ModelicaStandardTables.h"
#include "mat_fixtures.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

// Holds at most one table at a time in table_, which create replaces, value reads and TearDown
// closes. Tests that expect an error from a lookup call the C function directly inside raises,
// since value would count the error as a failure.
class CombiTable1DTest : public TablesTest {
protected:
    void TearDown() override {
        // Runs for tests without a table too; closing a null table is allowed, as
        // MissingTableAnswersZero checks.
        ModelicaStandardTables_CombiTable1D_close(table_);
        TablesTest::TearDown();
    }

    /* A table from an array (row-major); true when it was created without
     * an error. */
    bool create(const std::vector<double>& rowMajor, size_t rows, size_t cols, const std::vector<int>& columns,
                int smoothness, int extrapolation) {
        // Closes the table of an earlier call, so that tests can call create repeatedly in a loop
        // without leaking.
        ModelicaStandardTables_CombiTable1D_close(table_);
        table_ = nullptr;
        // volatile keeps the variable in memory, so its value stays defined even if an error
        // leaves the lambda by a long jump. It remains null when the creation raises.
        void* volatile created = nullptr;
        bool failed = raises([&] {
            created = ModelicaStandardTables_CombiTable1D_init2("NoName", "NoName", rowMajor.data(), rows, cols,
                                                                columns.data(), columns.size(), smoothness,
                                                                extrapolation, 0);
        });
        table_ = created;
        // Both conditions are needed: a call that returns null without raising counts as a failure
        // as well.
        return !failed && created != nullptr;
    }

    // Outputs are counted from 1. If the lookup raises, the test is marked as failed with the log
    // and the function returns 0.
    double value(int output, double u) {
        volatile double y = 0;
        EXPECT_FALSE(raises([&] { y = ModelicaStandardTables_CombiTable1D_getValue(table_, output, u); }))
            << log();
        return y;
    }

    // Owned by the fixture; null whenever no table is open, so that nothing is closed twice.
    void* table_ = nullptr;
};

/* u: 0, 1, 2.5, 3, 5, 6; column 2 as in the support tables' tests, column
 * 3 the line 2u + 1. */
const std::vector<double> kTable = {0, 0, 1, 1, 1, 3, 2.5, 0.5, 6, 3, 2, 7, 5, 2, 11, 6, 4, 13};

TEST_F(CombiTable1DTest, ColumnsMapOutputsToMatrixColumns) {
    // Output 1 reads matrix column 3 and output 2 column 2. At u = 1.5 the first is 2 * 1.5 + 1 =
    // 4; the second lies a third of the way from 1 at u = 1 to 0.5 at u = 2.5, that is 1 - 0.5 / 3
    // = 5/6.
    ASSERT_TRUE(create(kTable, 6, 3, {3, 2}, MODELICA_TABLE_LINEAR_SEGMENTS, MODELICA_TABLE_LAST_TWO_POINTS));
    EXPECT_DOUBLE_EQ(value(1, 1.5), 4.0);
    EXPECT_DOUBLE_EQ(value(2, 1.5), 5.0 / 6.0);
    EXPECT_DOUBLE_EQ(ModelicaStandardTables_CombiTable1D_minimumAbscissa(table_), 0.0);
    EXPECT_DOUBLE_EQ(ModelicaStandardTables_CombiTable1D_maximumAbscissa(table_), 6.0);
}

TEST_F(CombiTable1DTest, ExtrapolationKinds) {
    struct Case {
        int extrapolation;
        double u;
        double y;
    } cases[] = {
        {MODELICA_TABLE_HOLD_LAST_POINT, -1, 0},   {MODELICA_TABLE_HOLD_LAST_POINT, 9, 4},
        {MODELICA_TABLE_LAST_TWO_POINTS, -1, -1},  {MODELICA_TABLE_LAST_TWO_POINTS, 7, 6},
        {MODELICA_TABLE_PERIODIC, 7, 1},           {MODELICA_TABLE_PERIODIC, -5.5, 0.5},
    };
    // Holding gives the end values 0 and 4. The end segments have slopes 1 and 2, so the line
    // through the last two points gives -1 at u = -1 and 4 + 2 = 6 at u = 7. With the period of 6,
    // u = 7 becomes 1 and u = -5.5 becomes 0.5.
    for (const Case& c : cases) {
        ASSERT_TRUE(create(kTable, 6, 3, {2}, MODELICA_TABLE_LINEAR_SEGMENTS, c.extrapolation));
        EXPECT_DOUBLE_EQ(value(1, c.u), c.y) << c.extrapolation << " u=" << c.u;
    }
}

TEST_F(CombiTable1DTest, PeriodicArgumentWholePeriodsAwayTakesTheNearerEnd) {
    /* Column 2 runs from 0 at u = 0 to 4 at u = 6: a period of 6 whose
     * ends differ. Whole periods past the right end give its value, whole
     * periods before the left end the left one's. */
    struct Case {
        double u;
        double y;
    } cases[] = {{12, 4}, {18, 4}, {-6, 0}, {-12, 0}, {6, 4}, {7, 1}};
    // Every argument maps to an abscissa of the table, where all six kinds return the stored
    // value, so one list of expectations serves them all.
    for (int smoothness : {1, 2, 3, 4, 5, 6}) {
        ASSERT_TRUE(create(kTable, 6, 3, {2}, smoothness, MODELICA_TABLE_PERIODIC));
        for (const Case& c : cases) {
            EXPECT_DOUBLE_EQ(value(1, c.u), c.y) << "smoothness " << smoothness << " u=" << c.u;
        }
    }
}

TEST_F(CombiTable1DTest, NoExtrapolationRaisesOutsideTheTable) {
    ASSERT_TRUE(create(kTable, 6, 3, {2}, MODELICA_TABLE_LINEAR_SEGMENTS, MODELICA_TABLE_NO_EXTRAPOLATION));
    // The right end itself still belongs to the table; only arguments beyond it raise.
    EXPECT_DOUBLE_EQ(value(1, 6), 4.0);
    EXPECT_TRUE(raises([&] { ModelicaStandardTables_CombiTable1D_getValue(table_, 1, 6.5); }));
    EXPECT_TRUE(logged("CombiTable1D: the argument u = 6.5 lies outside the table's abscissae [0, 6] and "
                       "extrapolation is not allowed.\n"))
        << log();
}

TEST_F(CombiTable1DTest, StraightLineIsReproducedByEveryKindButConstant) {
    // Kind 3, constant segments, is left out because it cannot follow a slope. Column 3 has slope
    // 2 in every segment, so the others must return the line, also in extrapolation: -3 at u = -2
    // and 17 at u = 8.
    for (int smoothness : {1, 2, 4, 5, 6}) {
        ASSERT_TRUE(create(kTable, 6, 3, {3}, smoothness, MODELICA_TABLE_LAST_TWO_POINTS)) << log();
        for (double u : {-2.0, 0.0, 0.7, 2.5, 2.75, 5.9, 6.0, 8.0}) {
            EXPECT_DOUBLE_EQ(value(1, u), 2 * u + 1) << "smoothness " << smoothness << " u=" << u;
        }
    }
}

TEST_F(CombiTable1DTest, CubicKindsMatchTextbookHermiteInterpolation) {
    /* The same values as the support tables' cubic kinds on these data. */
    struct Case {
        double u;
        double akima;
        double makima;
        double fritschButland;
    } cases[] = {
        {0.3, 0.422, 0.3873140096618358, 0.363},
        {2.7, 1.0238461538461545, 1.012517038777909, 1.028000000000001},
        {5.6, 2.979199999999999, 3.0125473684210515, 3.007999999999999},
    };
    // The order has to match the columns of the cases above, since k selects both the kind and the
    // expected value.
    const int kinds[] = {MODELICA_TABLE_CONTINUOUS_DERIVATIVE, MODELICA_TABLE_MODIFIED_CONTINUOUS_DERIVATIVE,
                         MODELICA_TABLE_MONOTONE_CONTINUOUS_DERIVATIVE1};
    for (int k = 0; k < 3; k++) {
        ASSERT_TRUE(create(kTable, 6, 3, {2}, kinds[k], MODELICA_TABLE_HOLD_LAST_POINT));
        // The arguments lie inside the table, so the extrapolation kind has no influence here.
        for (const Case& c : cases) {
            double expected = k == 0 ? c.akima : k == 1 ? c.makima : c.fritschButland;
            EXPECT_NEAR(value(1, c.u), expected, 1e-13) << "smoothness " << kinds[k] << " u=" << c.u;
        }
    }
}

TEST_F(CombiTable1DTest, ConstantSegmentsHoldFromEachAbscissa) {
    ASSERT_TRUE(create(kTable, 6, 3, {2}, MODELICA_TABLE_CONSTANT_SEGMENTS, MODELICA_TABLE_HOLD_LAST_POINT));
    EXPECT_EQ(value(1, 0), 0.0);
    EXPECT_EQ(value(1, 0.99), 0.0);
    EXPECT_EQ(value(1, 1), 1.0);
    // u = 5.5 takes the value of the row at u = 5, and not until u = 6 does the last row's 4
    // apply.
    EXPECT_EQ(value(1, 5.5), 2.0);
    EXPECT_EQ(value(1, 6), 4.0);
}

TEST_F(CombiTable1DTest, SingleRowAnswersItsValue) {
    // One row has no segment to take a slope from, so the value 7 holds on both sides despite the
    // extrapolation through the last two points.
    ASSERT_TRUE(create({2, 7}, 1, 2, {2}, MODELICA_TABLE_CONTINUOUS_DERIVATIVE, MODELICA_TABLE_LAST_TWO_POINTS));
    EXPECT_EQ(value(1, -4), 7.0);
    EXPECT_EQ(value(1, 40), 7.0);
}

TEST_F(CombiTable1DTest, InvalidTablesRaiseAtCreation) {
    struct Case {
        std::vector<double> table;
        size_t rows;
        size_t cols;
        std::vector<int> columns;
        int smoothness;
        int extrapolation;
        // Some cases give only the end of the message, so the text is looked for within the log
        // and need not be all of it.
        const char* message;
    } cases[] = {
        {{0, 1, 1, 2, 1, 3}, 3, 2, {2}, 1, 2,
         "CombiTable1D: the abscissae (first column) are not strictly increasing:\n"
         "   table(2,1) = 1 >= table(3,1) = 1.\n"},
        {{1, 1, 0, 2}, 2, 2, {2}, 1, 2, "table(1,1) = 1 >= table(2,1) = 0.\n"},
        {{0, 1, 1, 2}, 2, 2, {3}, 1, 2, "CombiTable1D: column 3 is out of range for the table matrix of 2 columns.\n"},
        {{0, 1, 1, 2}, 2, 2, {2}, 7, 2, "CombiTable1D: unknown smoothness 7 (has to be 1 to 6).\n"},
        {{0, 1, 1, 2}, 2, 2, {2}, 1, 0, "CombiTable1D: unknown extrapolation 0 (has to be 1 to 4).\n"},
        {{0, 1}, 2, 1, {1}, 1, 2, "needs an abscissa column and a value column.\n"},
        {{0}, 0, 2, {2}, 1, 2, "CombiTable1D: the table matrix (0 x 2) has no usable size.\n"},
    };
    for (const Case& c : cases) {
        // Without this a message from an earlier case could satisfy the check of a later one.
        clearLog();
        EXPECT_FALSE(create(c.table, c.rows, c.cols, c.columns, c.smoothness, c.extrapolation)) << c.message;
        // A failed creation must leave no handle behind, or the next create would try to close it.
        EXPECT_EQ(table_, nullptr);
        EXPECT_TRUE(logged(c.message)) << c.message << "\n" << log();
    }
}

TEST_F(CombiTable1DTest, OutputOutOfRangeRaises) {
    // The limit is the number of selected columns, 2, and not the 3 columns of the matrix.
    ASSERT_TRUE(create(kTable, 6, 3, {2, 3}, 1, 2));
    EXPECT_TRUE(raises([&] { ModelicaStandardTables_CombiTable1D_getValue(table_, 3, 1.0); }));
    EXPECT_TRUE(logged("CombiTable1D: output 3 is out of range (the table has 2 outputs).\n")) << log();
}

TEST_F(CombiTable1DTest, MissingTableAnswersZero) {
    // A null table gives zeros without an error, and close accepts it too, which create and
    // TearDown depend on.
    EXPECT_EQ(ModelicaStandardTables_CombiTable1D_getValue(nullptr, 1, 2.0), 0.0);
    EXPECT_EQ(ModelicaStandardTables_CombiTable1D_minimumAbscissa(nullptr), 0.0);
    EXPECT_EQ(ModelicaStandardTables_CombiTable1D_maximumAbscissa(nullptr), 0.0);
    ModelicaStandardTables_CombiTable1D_close(nullptr);
}

TEST_F(CombiTable1DTest, TableFromTextAndMatFiles) {
    // The rows separate their numbers by blanks, commas and semicolons in turn, and a comment line
    // precedes the matrix, so the reader has to cope with all of these.
    std::string txt = writeFile("t.txt", "#1\n# speed over position\ndouble speed(3,3)\n0 0 1\n1, 10, 3\n2;20;5\n");
    std::string mat = path("t.mat");
    ASSERT_TRUE(writeMatFile(mat, MAT_FT_MAT5, {{"speed", 3, 3, {0, 0, 1, 1, 10, 3, 2, 20, 5}}}));
    const int columns[] = {2, 3};
    for (const std::string& file : {txt, mat}) {
        void* volatile t = nullptr;
        EXPECT_FALSE(raises([&] {
            // With a file name given, the matrix pointer is null and its sizes are 0; the
            // dimensions come from the file.
            t = ModelicaStandardTables_CombiTable1D_init2(file.c_str(), "speed", nullptr, 0, 0, columns, 2,
                                                          MODELICA_TABLE_LINEAR_SEGMENTS,
                                                          MODELICA_TABLE_LAST_TWO_POINTS, 0);
        })) << log();
        table_ = t;
        // Halfway between 10 and 20 is 15. Output 2 at u = 3 lies past the end and continues the
        // last slope of 2: 5 + 2 = 7.
        EXPECT_DOUBLE_EQ(value(1, 1.5), 15.0) << file;
        EXPECT_DOUBLE_EQ(value(2, 3), 7.0) << file;
        ModelicaStandardTables_CombiTable1D_close(table_);
        // Reset after closing, otherwise TearDown would close the same table again.
        table_ = nullptr;
    }
}

TEST_F(CombiTable1DTest, FileWithoutTableNameRaises) {
    const int columns[] = {2};
    EXPECT_TRUE(raises([&] {
        // NoName as the table name counts as no name, so the call raises on that ground and the
        // result needs no closing.
        ModelicaStandardTables_CombiTable1D_init2("x.txt", "NoName", nullptr, 0, 0, columns, 1, 1, 2, 0);
    }));
    EXPECT_TRUE(logged("CombiTable1D: the table file \"x.txt\" is given, but not the table's name.\n")) << log();
}

}  // namespace
}  // namespace qel_test
