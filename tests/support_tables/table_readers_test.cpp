/* The three table file readers: text tables ("#1"), CSV and MAT files. */
#include <string>
#include <vector>

#include "TableCsvFile.h"
#include "TableMatFile.h"
#include "TableTxtFile.h"
#include "mat_fixtures.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

// Each test writes its input into the fixture's temporary folder, opens a reader on it and
// compares dimensions, values and log text. Values are expected column by column: with R rows, the
// element in row r and column c, both counted from 0, stands at c * R + r.
class TableReadersTest : public TablesTest {
protected:
    /* The table's values column by column, as the readers deliver them. */
    std::vector<double> readTxt(const std::string& file, const char* name, bool* ok) {
        // The calls go in order: open, findTable, then the dimensions, then readData. The && keeps
        // findTable from running on a reader that did not open, and a table that is not found
        // leaves the result empty with *ok false.
        TableTxtFile reader(file.c_str());
        std::vector<double> out;
        *ok = reader.isOpen() && reader.findTable(name);
        if (*ok) {
            // The -1.0 marks elements the reader did not write, so that a gap shows in the
            // comparison instead of passing for a zero. The cast comes first so that the product
            // is formed in size_t.
            out.assign((size_t)reader.nRows() * reader.nCols(), -1.0);
            *ok = reader.readData(reader.nRows(), reader.nCols(), out.data());
        }
        return out;
    }
};

/* ---- text tables ---- */

TEST_F(TableReadersTest, TextFormatLineDecidesWhetherTheFileOpens) {
    // A null message means that the reader itself must log nothing. That holds for the two good
    // format lines, but also for the empty file, which does not open and yet gives no TableTxtFile
    // message.
    struct Case {
        const char* content;
        bool open;
        const char* message;
    } cases[] = {
        {"#1\n", true, nullptr},
        {"#1   \t\r\n", true, nullptr},
        {"#1 x\n", false, "TableTxtFile:: Invalid file format: \""},
        {"#2\n", false, "TableTxtFile:: Invalid file format: \""},
        {"", false, nullptr},
    };
    for (const Case& c : cases) {
        // The cases share one file name, so the message of "#1 x" would also satisfy the check for
        // "#2" if the log were not emptied in between.
        clearLog();
        std::string file = writeFile("t.txt", c.content);
        TableTxtFile reader(file.c_str());
        EXPECT_EQ(reader.isOpen(), c.open) << c.content;
        if (c.message != nullptr) {
            EXPECT_TRUE(logged(std::string(c.message) + file + "\"\n")) << log();
        } else {
            EXPECT_FALSE(logged("TableTxtFile::")) << log();
        }
    }
}

// Opening fails in the constructor without an exception: isOpen turns false and the path appears
// in the log.
TEST_F(TableReadersTest, TextMissingFileIsReported) {
    TableTxtFile reader(path("missing.txt").c_str());
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(logged("TableTxtFile:: Unable to open file: \"" + path("missing.txt") + "\"\n"));
}

// The file holds the rows (0,0), (10,20), (20,20), which become the column 0, 10, 20 followed by
// the column 0, 20, 20. The table "other" in front has a different size and different values, so
// taking the wrong one would show.
TEST_F(TableReadersTest, TextTableIsFoundAmongCommentsAndDeliveredColumnMajor) {
    std::string file = writeFile("t.txt",
                                 "#1\n"
                                 "## a comment line\n"
                                 "double other(1,2)\n"
                                 "5 6\n"
                                 "double speed(3,2)   # the speed over the path\n"
                                 "0 0\n"
                                 "10 20\n"
                                 "20 20\n");
    bool ok = false;
    std::vector<double> m = readTxt(file, "speed", &ok);
    ASSERT_TRUE(ok) << log();
    EXPECT_EQ(m, (std::vector<double>{0, 10, 20, 0, 20, 20}));
}

// A row is filled by count, not by line: in "1 # 7 7" the hash hides both sevens and the 2 of the
// next line completes the row (1,2). Surplus values are not carried over, so the 9 of "0 0 9" is
// lost. Text gives up the rest of its row: "1 x 5" becomes (1,0,0), and the 5 is not read.
TEST_F(TableReadersTest, TextRowsFollowTheGrammar) {
    struct Case {
        const char* name;
        const char* body;
        std::vector<double> columnMajor;
    } cases[] = {
        {"row over two lines", "double t(2,2)\n1\n2\n3 4\n", {1, 3, 2, 4}},
        {"values beyond the row dropped", "double t(2,2)\n0 0 9\n1 1\n", {0, 1, 0, 1}},
        {"hash ends the data of a line", "double t(2,2)\n1 # 7 7\n2\n3 4\n", {1, 3, 2, 4}},
        {"empty and comment lines skipped", "double t(2,2)\n\n##\n1 2\n   \n3 4\n", {1, 3, 2, 4}},
        {"text completes the row with zeros", "double t(2,3)\n1 x 5\n6 7 8\n", {1, 6, 0, 7, 0, 8}},
        {"carriage returns", "double t(2,2)\r\n1 2\r\n3 4\r\n", {1, 3, 2, 4}},
    };
    for (const Case& c : cases) {
        std::string file = writeFile("t.txt", std::string("#1\n") + c.body);
        bool ok = false;
        std::vector<double> m = readTxt(file, "t", &ok);
        EXPECT_TRUE(ok) << c.name << "\n" << log();
        EXPECT_EQ(m, c.columnMajor) << c.name;
    }
}

// The header of u has to stop the reading of t. Otherwise its line "5 6" would be taken as the
// third row, and the shortage would go unnoticed.
TEST_F(TableReadersTest, TextTableEndsAtNextHeaderAndReportsMissingRows) {
    std::string file = writeFile("t.txt", "#1\ndouble t(3,2)\n1 2\n3 4\ndouble u(1,2)\n5 6\n");
    bool ok = true;
    readTxt(file, "t", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(logged("TableTxtFile:: Table (t) defined as (3,2), but only 2 rows found.\n")) << log();
}

// The second blank counts as part of the name, which is why the same file answers to " speed" but
// not to "speed".
TEST_F(TableReadersTest, TextHeaderNameNeedsExactlyOneBlankAfterKeyword) {
    std::string file = writeFile("t.txt", "#1\ndouble  speed(1,2)\n1 2\n");
    TableTxtFile reader(file.c_str());
    EXPECT_FALSE(reader.findTable("speed"));
    EXPECT_TRUE(reader.findTable(" speed"));
}

// Beside zero, negative and non-numeric sizes there are two kinds of overflow. 65536 * 65536 is
// 2^32, which is 0 in 32-bit arithmetic although both factors are valid, and 99999999999 does not
// fit a 32-bit int by itself.
TEST_F(TableReadersTest, TextHeaderSizeMustBePositiveAndFit) {
    const char* headers[] = {"double t(0,2)", "double t(2,-1)", "double t(x,2)", "double t(65536,65536)",
                             "double t(99999999999,2)"};
    for (const char* header : headers) {
        clearLog();
        std::string file = writeFile("t.txt", std::string("#1\n") + header + "\n1 2\n");
        TableTxtFile reader(file.c_str());
        EXPECT_FALSE(reader.findTable("t")) << header;
        EXPECT_TRUE(logged("TableTxtFile:: Table (t) has an invalid size in file: \"" + file + "\"\n"))
            << header << "\n" << log();
    }
}

// Each of the two data lines has 25890 characters. Fractions of .125 are exact in binary, so the
// values can be compared without a tolerance. With two rows the last column, 2999, lies at 5998
// and 5999, and both must hold 2999.125.
TEST_F(TableReadersTest, TextLineLongerThanAnyBufferIsReadInFull) {
    const int cols = 3000;
    std::string row;
    for (int j = 0; j < cols; j++) {
        row += std::to_string(j) + ".125 ";
    }
    std::string file = writeFile("t.txt", "#1\ndouble t(2," + std::to_string(cols) + ")\n" + row + "\n" + row + "\n");
    bool ok = false;
    std::vector<double> m = readTxt(file, "t", &ok);
    ASSERT_TRUE(ok) << log();
    EXPECT_EQ(m[2 * (cols - 1)], cols - 1 + 0.125);
    EXPECT_EQ(m[2 * (cols - 1) + 1], cols - 1 + 0.125);
}

/* ---- CSV ---- */

struct CsvResult {
    // 0 is success, 5 a matrix that is too large, and -1 is set by readCsv itself when the file
    // did not open.
    int status;
    int rows;
    int cols;
    std::vector<double> columnMajor;
};

// Collects what one read delivers into a value that outlives the reader. A null matrix leaves
// columnMajor empty, while status, rows and cols are still those the reader gave.
CsvResult readCsv(const std::string& file) {
    TableCsvFile reader(file.c_str());
    CsvResult r{-1, 0, 0, {}};
    if (!reader.isOpen()) {
        return r;
    }
    double* m = reader.readData(&r.status, nullptr);
    r.rows = reader.nRows();
    r.cols = reader.nCols();
    if (m != nullptr) {
        r.columnMajor.assign(m, m + (size_t)r.rows * r.cols);
    }
    // The matrix belongs to the caller and is released with free, not delete. By now r holds its
    // own copy, and a null pointer does no harm here.
    free(m);
    return r;
}

// The widest line sets the number of columns and shorter ones are filled with zeros: "1,2,3" and
// "4,5" give the rows (1,2,3) and (4,5,0). An empty field between separators is zero, whereas a
// run of blanks and tabs separates only once. Unlike in text tables, an empty line is a row of its
// own, all zeros. An empty file is a success with no rows.
TEST_F(TableReadersTest, CsvLinesFollowTheGrammar) {
    struct Case {
        const char* content;
        int rows;
        int cols;
        std::vector<double> columnMajor;
    } cases[] = {
        {"1,2,3\n4,5\n", 2, 3, {1, 4, 2, 5, 3, 0}},
        {"1;;3\n", 1, 3, {1, 0, 3}},
        {"a,b\n", 1, 3, {0, 0, 0}},
        {"  1 \t 2  \r\n3\t4\n", 2, 2, {1, 3, 2, 4}},
        {"1e3,-2.5\n", 1, 2, {1000, -2.5}},
        {"1,2\n\n3,4\n", 3, 2, {1, 0, 3, 2, 0, 4}},
        {"", 0, 0, {}},
    };
    for (const auto& c : cases) {
        CsvResult r = readCsv(writeFile("t.csv", c.content));
        EXPECT_EQ(r.status, 0) << c.content;
        EXPECT_EQ(r.rows, c.rows) << c.content;
        EXPECT_EQ(r.cols, c.cols) << c.content;
        EXPECT_EQ(r.columnMajor, c.columnMajor) << c.content;
    }
}

// The first line has 20001 characters before its end. If it were split at a buffer's end there
// would be more than two rows. With two rows, the 7 of column 5000 stands at 2 * 5000.
TEST_F(TableReadersTest, CsvLongLineStaysOneRow) {
    std::string line;
    for (int j = 0; j < 5000; j++) {
        line += "1.5,";
    }
    line += "7\n";
    CsvResult r = readCsv(writeFile("t.csv", line + "2\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.rows, 2);
    EXPECT_EQ(r.cols, 5001);
    EXPECT_EQ(r.columnMajor[2 * 5000], 7.0);
}

// The file has only about 200 kB, but one wide line widens the other 50000 rows as well. 50001 *
// 50000 = 2500050000 exceeds the largest 32-bit int, 2147483647, so the size has to be refused
// before the matrix is filled.
TEST_F(TableReadersTest, CsvMatrixBeyondIntRangeIsRefused) {
    /* 50001 rows of which one holds 50000 values: 2.5e9 elements. */
    std::string content;
    for (int j = 0; j < 50000; j++) {
        content += "1,";
    }
    content += "\n";
    for (int i = 0; i < 50000; i++) {
        content += "1\n";
    }
    std::string file = writeFile("big.csv", content);
    CsvResult r = readCsv(file);
    EXPECT_EQ(r.status, 5);
    EXPECT_TRUE(r.columnMajor.empty());
    EXPECT_TRUE(logged("TableCsvFile:: Table in file \"" + file + "\" is too large")) << log();
}

TEST_F(TableReadersTest, CsvMissingFileIsReported) {
    TableCsvFile reader(path("missing.csv").c_str());
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(logged("TableCsvFile:: Unable to open file: \"" + path("missing.csv") + "\"\n"));
}

/* ---- MAT ---- */

const MatVariable kTable{"tab", 2, 3, {1, 2, 3, 4, 5, 6}};

// The compression is a field of its own because the v5 and v7 cases share MAT_FT_MAT5 and differ
// only in it.
struct MatVersion {
    const char* name;
    mat_ft version;
    matio_compression compression;
};

const MatVersion kVersions[] = {
    {"v4", MAT_FT_MAT4, MAT_COMPRESSION_NONE},
    {"v5", MAT_FT_MAT5, MAT_COMPRESSION_NONE},
    {"v7 compressed", MAT_FT_MAT5, MAT_COMPRESSION_ZLIB},
    {"v7.3", MAT_FT_MAT73, MAT_COMPRESSION_NONE},
};

// The variable "other" comes first in the file, so the search has to pass over it. kTable lists
// its values by rows, (1,2,3) and (4,5,6), hence the expected 1, 4, 2, 5, 3, 6.
TEST_F(TableReadersTest, MatTableOfEveryVersionIsReadColumnMajor) {
    for (const MatVersion& v : kVersions) {
        std::string file = path("t.mat");
        ASSERT_TRUE(writeMatFile(file, v.version, {{"other", 1, 1, {9}}, kTable}, v.compression)) << v.name;
        TableMatFile reader(file.c_str());
        ASSERT_TRUE(reader.isOpen()) << v.name;
        ASSERT_TRUE(reader.findTable("tab", true)) << v.name << log();
        ASSERT_EQ(reader.nRows(), 2);
        ASSERT_EQ(reader.nCols(), 3);
        std::vector<double> m(6, -1.0);
        ASSERT_TRUE(reader.readData(2, 3, m.data())) << v.name;
        EXPECT_EQ(m, (std::vector<double>{1, 4, 2, 5, 3, 6})) << v.name;
    }
}

// The part before the dot names the structure, the part after it the field. An existing structure
// without the wanted field counts as not found.
TEST_F(TableReadersTest, MatStructureFieldIsReachedByDottedName) {
    for (const MatVersion& v : kVersions) {
        if (v.version == MAT_FT_MAT4) {
            continue;  // version 4 has no structures
        }
        std::string file = path("s.mat");
        MatVariable s{"tables", 2, 3, {1, 2, 3, 4, 5, 6}, MatKind::Struct, "speed"};
        ASSERT_TRUE(writeMatFile(file, v.version, {s}, v.compression)) << v.name;
        TableMatFile reader(file.c_str());
        ASSERT_TRUE(reader.findTable("tables.speed", true)) << v.name << log();
        std::vector<double> m(6, -1.0);
        ASSERT_TRUE(reader.readData(2, 3, m.data())) << v.name;
        EXPECT_EQ(m, (std::vector<double>{1, 4, 2, 5, 3, 6})) << v.name;
        EXPECT_FALSE(reader.findTable("tables.road", true)) << v.name;
    }
}

// A table that exists but is unfit leaves two messages, first the reason and then the general "not
// found". A name that is absent leaves only the second, hence its null reason. The reason for
// "empty" is compared up to the colon, as the file's path follows.
TEST_F(TableReadersTest, MatVerificationNamesTheReason) {
    std::string file = path("bad.mat");
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5,
                             {{"ints", 2, 2, {1, 2, 3, 4}, MatKind::Int32},
                              {"cplx", 2, 2, {1, 2, 3, 4}, MatKind::Complex},
                              {"empty", 0, 0, {}}}));
    struct Case {
        const char* name;
        const char* reason;
    } cases[] = {
        {"ints", "TableMatFile:: Table (ints) is not the required double precision type.\n"},
        {"cplx", "TableMatFile:: Table (cplx) can not be complex.\n"},
        {"empty", "TableMatFile:: Table (empty) has an invalid size in file: "},
        {"absent", nullptr},
    };
    for (const Case& c : cases) {
        clearLog();
        TableMatFile reader(file.c_str());
        EXPECT_FALSE(reader.findTable(c.name, true)) << c.name;
        if (c.reason != nullptr) {
            EXPECT_TRUE(logged(c.reason)) << c.name << "\n" << log();
        }
        EXPECT_TRUE(logged(std::string("TableMatFile:: Table (") + c.name + ") not found in file: " + file + "\n"))
            << log();
    }
}

// With false as its second argument, findTable reports a missing name only by its result. The
// check covers the reader's whole message prefix, so any other message of the reader would fail it
// too. The found table is released before the next search.
TEST_F(TableReadersTest, MatProbingAbsentNameIsQuiet) {
    std::string file = path("t.mat");
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5, {kTable}));
    clearLog();
    TableMatFile reader(file.c_str());
    EXPECT_TRUE(reader.findTable("tab", false));
    reader.freeTable();
    EXPECT_FALSE(reader.findTable("tab_2", false));
    EXPECT_FALSE(logged("TableMatFile::")) << log();
}

// The text is shorter than the 128-byte header of a version 5 file, and the reader must refuse it
// on opening, not only when a table is sought.
TEST_F(TableReadersTest, MatFileThatIsNoMatFileDoesNotOpen) {
    std::string file = writeFile("junk.mat", "this is not a MAT file at all, not even close");
    TableMatFile reader(file.c_str());
    EXPECT_FALSE(reader.isOpen());
    EXPECT_TRUE(logged("TableMatFile:: Unable to open file: \"" + file + "\"\n")) << log();
}

}  // namespace
}  // namespace qel_test
