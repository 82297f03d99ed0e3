/* Wrappers of the combi tables, the MAT matrix readers, the file-system
 * and string utilities and the print function. */
#include <matio.h>
#include <stdio.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "funcs_test_support.h"

namespace funcs_test {
namespace {

// Runs the table, MAT file, string, file-system and print wrappers against small data and checks
// returned values, output arrays and log text. Wrappers are invoked inside Call, which yields 0 on
// success; captured locals and Arr buffers carry the results out to the checks. Tests that touch
// files get their paths from TempFile, which records them in files_ so that TearDown can remove
// them, and MatFile builds its matrix file on such a path.
class TablesFilesTest : public FuncsTest {
protected:
    // A recorded path may never have been created, as with "absent.mat", so the result of unlink
    // is ignored.
    void TearDown() override {
        for (const std::string& p : files_) unlink(p.c_str());
    }
    // The process id keeps test processes running side by side apart, but within one test each
    // name must differ. A leftover of the same name is removed first, so the missing-file tests
    // find nothing and the append test starts from an empty state.
    std::string TempFile(const std::string& name) {
        std::string p = testing::TempDir() + "model_funcs_tf_" + std::to_string(getpid()) + "_" + name;
        unlink(p.c_str());
        files_.push_back(p);
        return p;
    }
    /* A MAT file with one real 2x3 matrix "m" (rows 1 2 3 and 4 5 6). */
    std::string MatFile() {
        std::string path = TempFile("m.mat");
        // MAT files store columns first: (1,4), (2,5), (3,6). The reader test expects 1 to 6 in
        // row order, so it also checks the transposition.
        const double col_major[6] = {1, 4, 2, 5, 3, 6};
        mat_t* mat = Mat_CreateVer(path.c_str(), nullptr, MAT_FT_MAT5);
        size_t dims[2] = {2, 3};
        matvar_t* var = Mat_VarCreate("m", MAT_C_DOUBLE, MAT_T_DOUBLE, 2, dims, (void*)col_major, 0);
        Mat_VarWrite(mat, var, MAT_COMPRESSION_NONE);
        Mat_VarFree(var);
        // Closing completes the file, which must happen before a reader opens the returned path.
        Mat_Close(mat);
        return path;
    }
    std::vector<std::string> files_;
};

TEST_F(TablesFilesTest, CombiTableFromArray) {
    /* y = 2u + 1 in column 2 and y = u^2 in column 3 at u = 0, 1, 2 */
    Arr table({3, 3}, {0, 1, 0, 1, 3, 1, 2, 5, 4}), columns = Arr::vec({2, 3});
    void* t = nullptr;
    double umin = -1, umax = -1, y1 = -1, y2 = -1, y_trunc = -1;
    ASSERT_EQ(0, Call([&] {
        // The data come from the array argument; no table file is prepared for this test.
        t = func_Modelica_Blocks_Types_ExternalCombiTable1D_constructor_exp3(qel(), "NoName", "NoName", table.get(),
                                                                           columns.get(), 1, 2, 0);
        umin = func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmin_exp0(qel(), t);
        umax = func_Modelica_Blocks_Tables_Internal_getTable1DAbscissaUmax_exp2(qel(), t);
        // Column numbers count within columns, so 1 means table column 2: 2 * 1.5 + 1 = 4.
        y1 = func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65(qel(), t, 1, 1.5);
        // Linear between (1, 1) and (2, 4): 1 + 0.5 * 3 = 2.5, where the square itself would be
        // 2.25.
        y2 = func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65(qel(), t, 2, 1.5);
        // The column number 2.9 is cut to 2; rounding to 3 would ask for a column that the table
        // object does not have.
        y_trunc = func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65(qel(), t, 2.9, 1.5);
        // The table must outlive the reads above, so it is destroyed last; afterwards the pointer
        // is merely compared with null.
        func_Modelica_Blocks_Types_ExternalCombiTable1D_destructor_def1(qel(), t);
    }));
    EXPECT_NE(nullptr, t);
    EXPECT_EQ(0.0, umin);
    EXPECT_EQ(2.0, umax);
    EXPECT_DOUBLE_EQ(4.0, y1);
    EXPECT_DOUBLE_EQ(2.5, y2);
    EXPECT_EQ(y2, y_trunc);
}

TEST_F(TablesFilesTest, MatMatrixReaders) {
    const std::string file = MatFile();
    Arr sizes({2}), m({2, 3});
    double exists = -1, missing = -1;
    ASSERT_EQ(0, Call([&] {
        exists = func_Quorvel_Velmora_DataFiles_readMatMatrixExists_exp59(qel(), file.c_str(), "m");
        missing = func_Quorvel_Velmora_DataFiles_readMatMatrixExists_exp59(qel(), file.c_str(), "other");
        func_Quorvel_Velmora_DataFiles_readMatMatrixSizes_def61(qel(), file.c_str(), "m", sizes.get());
        func_Quorvel_Velmora_DataFiles_readMatMatrix_def60(qel(), file.c_str(), "m", m.get());
        /* without an output the matrix is read into the pool and dropped */
        func_Quorvel_Velmora_DataFiles_readMatMatrix_def60(qel(), file.c_str(), "m", nullptr);
    }));
    EXPECT_EQ(1.0, exists);
    EXPECT_EQ(0.0, missing);
    EXPECT_EQ((std::vector<double>{2, 3}), sizes.values());
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4, 5, 6}), m.values());
}

TEST_F(TablesFilesTest, MatSizesOfMissingFileAreOneByOneAfterMessage) {
    const std::string file = TempFile("absent.mat");
    // The preset 7s prove that the 1 x 1 fallback is really written.
    Arr sizes({2}, {7, 7});
    ASSERT_EQ(0, Call([&] {
        func_Quorvel_Velmora_DataFiles_readMatMatrixSizes_def61(qel(), file.c_str(), "m", sizes.get());
    }));
    EXPECT_EQ((std::vector<double>{1, 1}), sizes.values());
    EXPECT_EQ(1, Count("MatDataFile:: Unable to open file"));

    /* a null output still performs the read */
    ASSERT_EQ(0, Call([&] { func_Quorvel_Velmora_DataFiles_readMatMatrixSizes_def61(qel(), file.c_str(), "m", nullptr); }));
    // The log keeps the first call's message, so the count rises from 1 to 2.
    EXPECT_EQ(2, Count("MatDataFile:: Unable to open file"));
}

struct EmptyCase {
    const char* text;
    double empty;
};

TEST_F(TablesFilesTest, IsEmptyMeansWhiteSpaceOnly) {
    // " a" shows that a leading blank does not decide the result, and "\t" that a tab counts as
    // white space.
    const EmptyCase cases[] = {{"", 1}, {"   ", 1}, {" a", 0}, {"a", 0}, {"\t", 1}};
    for (const EmptyCase& c : cases) {
        double empty = -1;
        ASSERT_EQ(0, Call([&] { empty = func_Modelica_Utilities_Strings_isEmpty_exp4(qel(), c.text); }));
        EXPECT_EQ(c.empty, empty) << "'" << c.text << "'";
    }
}

TEST_F(TablesFilesTest, FileKindsAndExistence) {
    const std::string file = MatFile();
    const std::string dir = testing::TempDir();
    // TempFile reserves and clears the name, and nothing creates the file.
    const std::string absent = TempFile("nothing-here");
    double kinds[3], exist[3];
    ASSERT_EQ(0, Call([&] {
        kinds[0] = func_Modelica_Utilities_Internal_FileSystem_stat_exp58(qel(), absent.c_str());
        kinds[1] = func_Modelica_Utilities_Internal_FileSystem_stat_exp58(qel(), file.c_str());
        kinds[2] = func_Modelica_Utilities_Internal_FileSystem_stat_exp58(qel(), dir.c_str());
        exist[0] = func_Modelica_Utilities_Files_exist_exp57(qel(), absent.c_str());
        exist[1] = func_Modelica_Utilities_Files_exist_exp57(qel(), file.c_str());
        exist[2] = func_Modelica_Utilities_Files_exist_exp57(qel(), dir.c_str());
    }));
    // The kinds are 1 for no file, 2 for a regular file and 3 for a directory; exist counts a
    // directory as existing.
    EXPECT_EQ((std::vector<double>{1, 2, 3}), std::vector<double>(kinds, kinds + 3));
    EXPECT_EQ((std::vector<double>{0, 1, 1}), std::vector<double>(exist, exist + 3));
}

TEST_F(TablesFilesTest, PrintToLogOrAppendToFile) {
    const std::string file = TempFile("printed.txt");
    ASSERT_EQ(0, Call([&] {
        // An empty file name sends the text to the log, while a path sends it to that file.
        func_Modelica_Utilities_Streams_print_def73(qel(), "Simulation terminated due to speed", "");
        func_Modelica_Utilities_Streams_print_def73(qel(), "first", file.c_str());
        func_Modelica_Utilities_Streams_print_def73(qel(), "second", file.c_str());
    }));
    EXPECT_EQ(1, Count("Simulation terminated due to speed"));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    // Both lines must be there, each with its line end; if the second call overwrote the file,
    // "first" would be lost.
    EXPECT_EQ("first\nsecond\n", text.str());
}

}  // namespace
}  // namespace funcs_test
