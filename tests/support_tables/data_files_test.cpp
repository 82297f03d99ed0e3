/* Matrix data files in CSV and MAT form, through handles and one-shot
 * functions. */
#include <stdlib.h>

#include <string>
#include <vector>

#include "dataFiles.h"
#include "mat_fixtures.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

// The helpers wrap the one-shot functions and fill their outputs with -1 beforehand, so a 0 or 1
// in a result was written by the call under test and is not left over.
class DataFilesTest : public TablesTest {
protected:
    std::vector<double> readMat(const std::string& file, const char* name, int rows, int cols) {
        // The cast comes before the product, so the element count is computed in size_t rather
        // than int.
        std::vector<double> out((size_t)rows * cols, -1.0);
        MatReadMatrix(file.c_str(), name, rows, cols, out.data());
        return out;
    }
    std::vector<int> sizesOf(const std::string& file, const char* name) {
        int size[2] = {-1, -1};
        MatReadMatrixSizes(file.c_str(), name, size);
        return {size[0], size[1]};
    }
    /* The names of a MAT file's variables in file order, and its version. */
    std::vector<std::string> variables(const std::string& file, mat_ft* version = nullptr) {
        std::vector<std::string> names;
        // Goes to the MAT-file library directly, so what the writing functions produced is not
        // judged by the reading functions of the same module.
        mat_t* mat = Mat_Open(file.c_str(), MAT_ACC_RDONLY);
        // A file that cannot be opened gives an empty list and leaves the version untouched.
        if (mat == nullptr) {
            return names;
        }
        if (version != nullptr) {
            *version = Mat_GetVersion(mat);
        }
        // Each call hands over a new variable that must be freed here. Its name is copied into the
        // list first, because freeing the variable frees the name too.
        for (matvar_t* v = Mat_VarReadNextInfo(mat); v != nullptr; v = Mat_VarReadNextInfo(mat)) {
            names.push_back(v->name);
            Mat_VarFree(v);
        }
        Mat_Close(mat);
        return names;
    }
};

/* ---- CSV ---- */

TEST_F(DataFilesTest, CsvMatrixOfOtherSizeFillsTheCommonCorner) {
    std::string file = writeFile("m.csv", "1,2\n3,4\n");
    CsvDataFile* h = CsvDataFileCreate(file.c_str());
    int size[2] = {0, 0};
    // No explicit load comes before this; asking for the size is enough to have the file read.
    CsvDataFileGetMatrixSize(h, size);
    EXPECT_EQ(size[0], 2);
    EXPECT_EQ(size[1], 2);
    std::vector<double> exact(4);
    EXPECT_EQ(CsvDataFileGetMatrix(h, 2, 2, exact.data()), 1);
    EXPECT_EQ(exact, (std::vector<double>{1, 2, 3, 4}));
    // The 2 x 2 data land in the upper left corner of the 3 x 3 result and the rest becomes 0. As
    // the buffer starts at -1, the zeros prove that the remainder is written too.
    std::vector<double> larger(9, -1.0);
    // The answer is 0 although the corner was filled, so a caller must not take 0 to mean that the
    // buffer is unchanged.
    EXPECT_EQ(CsvDataFileGetMatrix(h, 3, 3, larger.data()), 0);
    EXPECT_EQ(larger, (std::vector<double>{1, 2, 0, 3, 4, 0, 0, 0, 0}));
    EXPECT_TRUE(logged("DataFiles :: Variable size(3,3) is inconsistent with csv file data in:\n   " + file + "!\n"))
        << log();
    /* A second explicit load gives the same matrix. */
    EXPECT_EQ(CsvDataFileLoad(h), 1);
    EXPECT_EQ(CsvDataFileLoad(h), 1);
    std::vector<double> again(4);
    EXPECT_EQ(CsvDataFileGetMatrix(h, 2, 2, again.data()), 1);
    EXPECT_EQ(again, exact);
    CsvDataFileClose(h);
}

// The fields are separated by semicolons here, by commas in the test above.
TEST_F(DataFilesTest, CsvOneShotFunctionsAndMissingFile) {
    std::string file = writeFile("m.csv", "1;2;3\n4;5;6\n");
    int size[2] = {0, 0};
    CsvReadMatrixSizes(file.c_str(), size);
    EXPECT_EQ(size[0], 2);
    EXPECT_EQ(size[1], 3);
    std::vector<double> m(6);
    CsvReadMatrix(file.c_str(), 2, 3, m.data());
    EXPECT_EQ(m, (std::vector<double>{1, 2, 3, 4, 5, 6}));

    std::string missing = path("missing.csv");
    // size still holds 2 and 3 from the file above, so the 1 x 1 answer for a missing file must
    // have been written by this call.
    CsvReadMatrixSizes(missing.c_str(), size);
    EXPECT_EQ(size[0], 1);
    EXPECT_EQ(size[1], 1);
    std::vector<double> zeros(4, -1.0);
    CsvReadMatrix(missing.c_str(), 2, 2, zeros.data());
    EXPECT_EQ(zeros, std::vector<double>(4, 0.0));
    EXPECT_TRUE(logged("CsvDataFile:: Unable to open file: \"" + missing + "\"\n")) << log();

    // A handle is made even for a missing file. The failure shows only when the data are wanted,
    // as a 0 from the load and from the matrix query.
    CsvDataFile* h = CsvDataFileCreate(missing.c_str());
    EXPECT_EQ(CsvDataFileLoad(h), 0);
    EXPECT_EQ(CsvDataFileGetMatrix(h, 2, 2, zeros.data()), 0);
    CsvDataFileClose(h);
    // A null handle counts as one without data, and closing it must be accepted.
    EXPECT_EQ(CsvDataFileGetMatrix(nullptr, 2, 2, zeros.data()), 0);
    CsvDataFileClose(nullptr);
}

/* ---- MAT ---- */

TEST_F(DataFilesTest, MatMatricesAreReadByNameRowMajor) {
    std::string file = path("m.mat");
    // The integer matrix comes first, so the reader has to step over an unsupported variable to
    // reach the two real ones.
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5,
                             {{"ints", 1, 2, {1, 2}, MatKind::Int32}, {"a", 2, 3, {1, 2, 3, 4, 5, 6}}, {"b", 1, 1, {7}}},
                             MAT_COMPRESSION_ZLIB));
    EXPECT_EQ(MatReadMatrixExists(file.c_str(), "a"), 1);
    // The variable is in the file, but only real matrices count as existing.
    EXPECT_EQ(MatReadMatrixExists(file.c_str(), "ints"), 0);
    EXPECT_EQ(MatReadMatrixExists(file.c_str(), "zz"), 0);
    EXPECT_EQ(sizesOf(file, "a"), (std::vector<int>{2, 3}));
    EXPECT_EQ(readMat(file, "a", 2, 3), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(readMat(file, "b", 1, 1), (std::vector<double>{7}));
    // The smaller request settles the element order: the 1 x 2 corner of the matrix is 1, 2 when
    // values run row by row, and would be 1, 3 if they ran column by column.
    EXPECT_EQ(readMat(file, "a", 1, 2), (std::vector<double>{1, 2}));
    EXPECT_TRUE(logged("DataFiles :: Variable size(1,2) is inconsistent with csv file data in:\n   " + file + "!\n"));
}

TEST_F(DataFilesTest, MatMissingMatrixOrFileGivesUnitSizeAndZeros) {
    std::string file = path("m.mat");
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT4, {{"a", 2, 2, {1, 2, 3, 4}}}));
    // A name that is not found reads as a 1 x 1 matrix of zero, so callers need the exists
    // function or the log to tell it from real data.
    EXPECT_EQ(sizesOf(file, "zz"), (std::vector<int>{1, 1}));
    EXPECT_TRUE(logged("MatDataFile:: Matrix \"zz\" not found in file: \"" + file + "\"\n")) << log();
    EXPECT_EQ(readMat(file, "zz", 2, 1), (std::vector<double>{0, 0}));

    std::string missing = path("missing.mat");
    // Starts a new log so that the message about the missing file cannot be confused with those of
    // the missing matrix.
    clearLog();
    EXPECT_EQ(sizesOf(missing, "a"), (std::vector<int>{1, 1}));
    EXPECT_TRUE(logged("MatDataFile:: Unable to open file: \"" + missing + "\"\n")) << log();
    EXPECT_EQ(readMat(missing, "a", 1, 2), (std::vector<double>{0, 0}));
    EXPECT_EQ(MatReadMatrixExists(missing.c_str(), "a"), 0);
}

// Neither an integer nor a complex matrix can be used. With nothing else in it the whole file is
// reported as invalid, whereas an integer matrix next to real ones is only passed over.
TEST_F(DataFilesTest, MatFileWithoutRealMatricesIsInvalid) {
    std::string file = path("m.mat");
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5,
                             {{"ints", 2, 2, {1, 2, 3, 4}, MatKind::Int32}, {"c", 1, 1, {1}, MatKind::Complex}}));
    EXPECT_EQ(MatReadMatrixExists(file.c_str(), "c"), 0);
    EXPECT_TRUE(logged("MatDataFile:: Invalid file: \"" + file + "\"\n")) << log();
}

// One unusable matrix does not spoil the file: the empty one is reported and treated as absent,
// and the one behind it is still read.
TEST_F(DataFilesTest, MatEmptyMatrixIsSkippedOthersStay) {
    std::string file = path("m.mat");
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5, {{"empty", 0, 3, {}}, {"a", 1, 1, {5}}}));
    EXPECT_EQ(MatReadMatrixExists(file.c_str(), "empty"), 0);
    EXPECT_TRUE(logged("MatDataFile:: Matrix \"empty\" in file \"" + file + "\" has no usable size (0,3).\n"))
        << log();
    EXPECT_EQ(readMat(file, "a", 1, 1), (std::vector<double>{5}));
}

TEST_F(DataFilesTest, MatMatrixDeclaringMoreValuesThanItsFileIsSkipped) {
    /* A corrupted header claiming 16 million rows is not allocated and read
     * past the end of the file; the other matrix stays. */
    const mat_ft versions[] = {MAT_FT_MAT4, MAT_FT_MAT5, MAT_FT_MAT73};
    for (mat_ft version : versions) {
        // The path is the same for every version, and so is the expected message; clearing the log
        // ties the message to this round.
        clearLog();
        std::string file = path("m.mat");
        ASSERT_TRUE(writeMatFile(file, version, {{"a", 1, 1, {5}}, {"big", 3, 2, {1, 2, 3, 4, 5, 6}}}));
        // Only the declared row count changes, from 3 to 16000000. Two columns of doubles would
        // then need 256 MB, while the file still holds six values.
        ASSERT_TRUE(corruptDeclaredRows(file, "big", 3, 16000000)) << version;
        // The refused matrix looks like a missing one, with size 1 x 1.
        EXPECT_EQ(sizesOf(file, "big"), (std::vector<int>{1, 1})) << version;
        EXPECT_TRUE(logged("MatDataFile:: Matrix \"big\" in file \"" + file +
                           "\" declares (16000000,2) values, more than the file holds.\n"))
            << version << "\n"
            << log();
        EXPECT_EQ(readMat(file, "a", 1, 1), (std::vector<double>{5})) << version;
    }
}

TEST_F(DataFilesTest, MatLongNamesReadFromFileAreFoundWhole) {
    std::string file = path("m.mat");
    const std::string longName = "a_matrix_name_of_forty_characters_long__";
    // The case depends on the exact length, so an edited literal stops the test here.
    ASSERT_EQ(longName.size(), 40u);
    const std::string prefix = longName.substr(0, 31);
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5, {{longName, 1, 2, {3, 4}}}));
    EXPECT_EQ(MatReadMatrixExists(file.c_str(), longName.c_str()), 1);
    // The first 31 characters alone must not match. A reader that cut names to that length would
    // find the matrix under its prefix and miss it under its full name.
    EXPECT_EQ(MatReadMatrixExists(file.c_str(), prefix.c_str()), 0);
    EXPECT_EQ(readMat(file, longName.c_str(), 1, 2), (std::vector<double>{3, 4}));
}

// The first query reads the file into the handle. Deleting the file afterwards shows that later
// queries of values, size and existence are all answered from memory.
TEST_F(DataFilesTest, RepeatedQueriesReadTheFileOnce) {
    std::string file = path("m.mat");
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5, {{"a", 1, 2, {3, 4}}}));
    MatDataFile* h = MatDataFileCreate(file.c_str());
    std::vector<double> out(2);
    EXPECT_EQ(MatDataFileGetMatrix(h, "a", 1, 2, out.data()), 1);
    ASSERT_EQ(remove(file.c_str()), 0);
    // Wipes the values of the first query, which would otherwise pass for those of the second.
    out.assign(2, 0.0);
    EXPECT_EQ(MatDataFileGetMatrix(h, "a", 1, 2, out.data()), 1);
    EXPECT_EQ(out, (std::vector<double>{3, 4}));
    int size[2];
    MatDataFileGetMatrixSize(h, "a", size);
    EXPECT_EQ(size[1], 2);
    EXPECT_EQ(MatDataFileMatrixExists(h, "a"), 1);
    MatDataFileClose(h);
    EXPECT_EQ(MatDataFileMatrixExists(nullptr, "a"), 0);
}

TEST_F(DataFilesTest, WritingReplacesOrAppends) {
    std::string file = path("w.mat");
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5, {{"x", 1, 1, {1}}, {"y", 1, 1, {2}}}));
    const double m[] = {1, 2, 3, 4, 5, 6};
    // The second argument chooses between replacing the file with 0 and appending to it with 1.
    // Here x and y disappear, and the new file is version 4 although the old one was version 5.
    EXPECT_EQ(MatWriteMatrix(file.c_str(), 0, "m", 2, 3, m), 1);
    mat_ft version = MAT_FT_UNDEFINED;
    EXPECT_EQ(variables(file, &version), (std::vector<std::string>{"m"}));
    EXPECT_EQ(version, MAT_FT_MAT4);
    EXPECT_EQ(readMat(file, "m", 2, 3), (std::vector<double>(m, m + 6)));

    EXPECT_EQ(MatWriteMatrix(file.c_str(), 1, "n", 1, 2, m), 1);
    EXPECT_EQ(variables(file), (std::vector<std::string>{"m", "n"}));
    EXPECT_EQ(readMat(file, "n", 1, 2), (std::vector<double>{1, 2}));

    /* Appending to a version 5 file keeps its version. */
    std::string v5 = path("v5.mat");
    ASSERT_TRUE(writeMatFile(v5, MAT_FT_MAT5, {{"x", 1, 1, {1}}}));
    // Appending leaves x in place and the file at version 5; version 4 is only used when the file
    // is started anew.
    EXPECT_EQ(MatWriteMatrix(v5.c_str(), 1, "n", 1, 2, m), 1);
    EXPECT_EQ(variables(v5, &version), (std::vector<std::string>{"x", "n"}));
    EXPECT_EQ(version, MAT_FT_MAT5);
}

TEST_F(DataFilesTest, AddedNameLongerThanTheLimitIsRefused) {
    std::string file = path("w.mat");
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5, {{"x", 1, 1, {1}}}));
    const double m[] = {1, 2};
    const std::string name30 = "a_name_of_thirty_characters___";
    ASSERT_EQ(name30.size(), 30u);
    // This call asks for replacement, so the name has to be checked before the old file is
    // touched. Otherwise a refused name would cost the caller the existing contents.
    EXPECT_EQ(MatWriteMatrix(file.c_str(), 0, name30.c_str(), 1, 2, m), 0);
    EXPECT_TRUE(logged("MatDataFile:: Matrix name \"" + name30 +
                       "\" is longer than 25 characters; the matrix is not added.\n"))
        << log();
    EXPECT_EQ(variables(file), (std::vector<std::string>{"x"})) << "the file is left as it was";

    // Exactly 25 characters is the longest accepted name, so this is the boundary from the other
    // side.
    const std::string name25 = name30.substr(0, 25);
    EXPECT_EQ(MatWriteMatrix(file.c_str(), 1, name25.c_str(), 1, 2, m), 1);
    EXPECT_EQ(MatReadMatrixExists(file.c_str(), name25.c_str()), 1);
}

TEST_F(DataFilesTest, UnwritableFileIsReportedAsNotWritten) {
    // The folders on this path do not exist, so the file cannot be created.
    std::string file = path("no/such/folder/w.mat");
    const double m[] = {1};
    EXPECT_EQ(MatWriteMatrix(file.c_str(), 0, "m", 1, 1, m), 0);
    EXPECT_TRUE(logged("MatDataFile:: Unable to open file for writing: \"" + file + "\"\n")) << log();
    // This path could be written; the refusal comes from the zero rows alone.
    EXPECT_EQ(MatWriteMatrix(path("w.mat").c_str(), 0, "m", 0, 1, m), 0) << "no rows";
    EXPECT_TRUE(logged("MatDataFile:: Matrix \"m\" has no usable size (0,1); the matrix is not added.\n"));
}

// Matrices added to a handle are gathered in memory and go to disk at the close, so the file is
// read back only after that. The file need not exist when the handle is created.
TEST_F(DataFilesTest, HandleWritesAddedMatricesWhenClosed) {
    std::string file = path("h.mat");
    MatDataFile* h = MatDataFileCreate(file.c_str());
    const double m[] = {9, 8};
    EXPECT_EQ(MatDataFileAddMatrix(h, "m", 2, 1, m), 1);
    // Without a handle nothing can be added, and the answer is 0 as for the other functions.
    EXPECT_EQ(MatDataFileAddMatrix(nullptr, "m", 2, 1, m), 0);
    MatDataFileClose(h);
    EXPECT_EQ(readMat(file, "m", 2, 1), (std::vector<double>{9, 8}));
}

TEST_F(DataFilesTest, FileNameMayStartWithAnEnvironmentVariable) {
    std::string file = path("e.mat");
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5, {{"a", 1, 1, {1}}}));
    // The final 1 replaces a value the variable may already have. Both spellings are tried below,
    // with and without braces.
    setenv("QEL_TEST_DATA_FOLDER", dir_.c_str(), 1);
    EXPECT_EQ(MatReadMatrixExists("$QEL_TEST_DATA_FOLDER/e.mat", "a"), 1);
    std::string csv = writeFile("e.csv", "4,5\n");
    int size[2] = {0, 0};
    CsvReadMatrixSizes("${QEL_TEST_DATA_FOLDER}/e.csv", size);
    EXPECT_EQ(size[1], 2);
    // The environment belongs to the whole process, so the variable is removed before other tests
    // run.
    unsetenv("QEL_TEST_DATA_FOLDER");
}

}  // namespace
}  // namespace qel_test
