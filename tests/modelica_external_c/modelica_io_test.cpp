/* Reading tables from text and MAT files for the combi tables. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "ModelicaIO.h"
#include "mat_fixtures.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

// Fixture around a single call of ModelicaIO_readRealTable. read() turns both outcomes, a table or
// a raised error, into a plain vector, so a test compares values or checks for emptiness, then
// looks at m, n and the log.
class ModelicaIOTest : public TablesTest {
protected:
    /* The table row-major; empty when an error was raised. */
    std::vector<double> read(const std::string& file, const char* name, size_t* m, size_t* n) {
        // Volatile because it is assigned inside raises() and read after it: should an error leave
        // by longjmp, a plain local changed since the setjmp would have an indeterminate value.
        double* volatile table = nullptr;
        *m = 0;
        *n = 0;
        bool failed = raises([&] { table = ModelicaIO_readRealTable(file.c_str(), name, m, n, 1); });
        std::vector<double> out;
        if (!failed && table != nullptr) {
            // The block holds m times n doubles without gaps, 6 for a 2 x 3 table; after an error
            // the sizes are not used here.
            out.assign(table, table + *m * *n);
        }
        // The caller owns the table. After an error the assignment never happened, so this frees a
        // null pointer, which does nothing.
        free(table);
        return out;
    }
};

// Finding "tab" means passing over the table "other" and its value 9; "float" is accepted as a
// type beside "double". Commas, a semicolon, a tab and a space all separate values, and 6e0 reads
// as 6.
TEST_F(ModelicaIOTest, TextTableWithCommentsAndSeparators) {
    std::string file = writeFile("t.txt",
                                 "#1\n"
                                 "double other(1,1)\n9\n"
                                 "# a comment\n"
                                 "float tab(2,3)  # two rows\n"
                                 "1, 2; 3\n"
                                 "4\t5 6e0\n");
    size_t m = 0;
    size_t n = 0;
    EXPECT_EQ(read(file, "tab", &m, &n), (std::vector<double>{1, 2, 3, 4, 5, 6})) << log();
    EXPECT_EQ(m, 2u);
    EXPECT_EQ(n, 3u);
    EXPECT_TRUE(logged("... loading \"tab\" from \"" + file + "\"\n"));
}

TEST_F(ModelicaIOTest, TextFailuresRaiseErrors) {
    // The size cases are 0 rows and 70000 x 70000, which is 4,900,000,000 values and more than 32
    // bits can count.
    struct Case {
        const char* content;
        const char* message;
    } cases[] = {
        {"#2\ndouble tab(1,1)\n1\n", "does not begin with the line \"#1\".\n"},
        {"#1\ndouble other(1,1)\n1\n", "The table \"tab\" is not in the file \""},
        {"#1\ndouble tab(0,2)\n", "The table \"tab\" in the file \""},
        {"#1\ndouble tab(70000,70000)\n1\n", "has no usable size.\n"},
        {"#1\ndouble tab(2,2)\n1 2\n3\n", "ends before all its values.\n"},
    };
    for (const Case& c : cases) {
        // Without this a message left by the case before could satisfy the check.
        clearLog();
        std::string file = writeFile("t.txt", c.content);
        size_t m = 0;
        size_t n = 0;
        EXPECT_TRUE(read(file, "tab", &m, &n).empty()) << c.content;
        EXPECT_TRUE(logged(c.message)) << c.content << "\n" << log();
    }
    clearLog();
    size_t m = 0;
    size_t n = 0;
    read(path("missing.txt"), "tab", &m, &n);
    EXPECT_TRUE(logged("The table file \"" + path("missing.txt") + "\" cannot be opened for reading.\n")) << log();
}

// Six distinct values in a 2 x 3 shape let swapped rows and columns show in the values as well as
// in m and n.
TEST_F(ModelicaIOTest, MatTableOfEveryVersion) {
    struct Version {
        mat_ft version;
        matio_compression compression;
    } versions[] = {{MAT_FT_MAT4, MAT_COMPRESSION_NONE},
                    {MAT_FT_MAT5, MAT_COMPRESSION_NONE},
                    {MAT_FT_MAT5, MAT_COMPRESSION_ZLIB},
                    {MAT_FT_MAT73, MAT_COMPRESSION_NONE}};
    for (const Version& v : versions) {
        std::string file = path("t.mat");
        ASSERT_TRUE(writeMatFile(file, v.version, {{"tab", 2, 3, {1, 2, 3, 4, 5, 6}}}, v.compression));
        size_t m = 0;
        size_t n = 0;
        EXPECT_EQ(read(file, "tab", &m, &n), (std::vector<double>{1, 2, 3, 4, 5, 6})) << log();
        EXPECT_EQ(m, 2u);
        EXPECT_EQ(n, 3u);
    }
}

TEST_F(ModelicaIOTest, MatFailuresRaiseErrors) {
    std::string file = path("t.mat");
    // One file serves the three cases: it holds "complex" and "empty" but no "absent".
    ASSERT_TRUE(writeMatFile(file, MAT_FT_MAT5, {{"complex", 1, 1, {1}, MatKind::Complex}, {"empty", 0, 0, {}}}));
    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        {"complex", "The table \"complex\" in the file \"%s\" is not a real matrix.\n"},
        {"empty", "The table \"empty\" in the file \"%s\" has no usable size.\n"},
        {"absent", "The table \"absent\" is not in the file \"%s\".\n"},
    };
    for (const Case& c : cases) {
        clearLog();
        size_t m = 0;
        size_t n = 0;
        EXPECT_TRUE(read(file, c.name, &m, &n).empty());
        std::string message = c.message;
        // Puts the path in place of the two characters "%s". Each message has to contain them:
        // otherwise find() gives npos and replace() throws std::out_of_range.
        message.replace(message.find("%s"), 2, file);
        EXPECT_TRUE(logged(message)) << message << "\n" << log();
    }
}

TEST_F(ModelicaIOTest, MalformedDataLinesAreRefusedWithFileTableAndLine) {
    struct Case {
        const char* data;
        const char* message;
    } cases[] = {
        {"1 2\n3abc 4\n", "holds \"3abc\" in line 4, which is not a number.\n"},
        {"1 x 2\n3 4\n", "holds \"x\" in line 3, which is not a number.\n"},
        {"1 2\n3 4 junk\n", "holds \"junk\" in line 4, which is not a number.\n"},
        {"1 2\n3 4 5\n", "is declared with 2 x 2 values, but line 4 holds more.\n"},
        /* Values run on over lines: the surplus is on the line that
         * completes them. */
        {"1 2 3\n4 5\n", "is declared with 2 x 2 values, but line 4 holds more.\n"},
    };
    // The row "3 4 junk" already completes the four values, yet the rest of its line still has to
    // be refused.
    for (const Case& c : cases) {
        clearLog();
        std::string file = writeFile("t.txt", std::string("#1\ndouble tab(2,2)\n") + c.data);
        size_t m = 0;
        size_t n = 0;
        EXPECT_TRUE(read(file, "tab", &m, &n).empty()) << c.data;
        EXPECT_TRUE(logged("The table \"tab\" in the file \"" + file + "\" " + c.message)) << c.data << "\n"
                                                                                        << log();
    }
}

TEST_F(ModelicaIOTest, ByteOrderMarkBeforeTheFormatLineIsAccepted) {
    std::string file = writeFile("bom.txt", "\xEF\xBB\xBF#1\ndouble tab(1,2)\n1 2\n");
    size_t m = 0;
    size_t n = 0;
    EXPECT_EQ(read(file, "tab", &m, &n), (std::vector<double>{1, 2})) << log();
}

TEST_F(ModelicaIOTest, SingleAndInt32MatricesReadAsTheirDoubleTwins) {
    // Each value has an exact single-precision form, so the comparison with the double matrix can
    // be exact; 0.1 in this list would break it.
    const std::vector<double> values = {-3, 0.5, 7, 1e6, -2.25, 42};
    // The same list with fractions dropped, 0.5 to 0 and -2.25 to -2, since an int32 matrix cannot
    // hold them.
    const std::vector<double> ints = {-3, 0, 7, 1000000, -2, 42};
    struct Version {
        mat_ft version;
        matio_compression compression;
    } versions[] = {{MAT_FT_MAT4, MAT_COMPRESSION_NONE},
                    {MAT_FT_MAT5, MAT_COMPRESSION_NONE},
                    {MAT_FT_MAT5, MAT_COMPRESSION_ZLIB},
                    {MAT_FT_MAT73, MAT_COMPRESSION_NONE}};
    for (const Version& v : versions) {
        std::string file = path("kinds.mat");
        ASSERT_TRUE(writeMatFile(file, v.version,
                                 {{"d", 3, 2, values},
                                  {"s", 3, 2, values, MatKind::Single},
                                  {"di", 3, 2, ints},
                                  {"i", 3, 2, ints, MatKind::Int32}},
                                 v.compression));
        const std::pair<const char*, const char*> twins[] = {{"s", "d"}, {"i", "di"}};
        for (const auto& twin : twins) {
            size_t m = 0;
            size_t n = 0;
            std::vector<double> converted = read(file, twin.first, &m, &n);
            EXPECT_EQ(m, 3u);
            EXPECT_EQ(n, 2u);
            // This second read() overwrites m and n, so the sizes of the converted matrix are
            // checked before it.
            EXPECT_EQ(converted, read(file, twin.second, &m, &n))
                << "version " << v.version << " compression " << v.compression << " " << twin.first << "\n"
                << log();
        }
    }
}

TEST_F(ModelicaIOTest, MatHeaderDeclaringMoreValuesThanTheFileIsRefusedBeforeReading) {
    const mat_ft versions[] = {MAT_FT_MAT4, MAT_FT_MAT5, MAT_FT_MAT73};
    for (mat_ft version : versions) {
        clearLog();
        std::string file = path("corrupt.mat");
        ASSERT_TRUE(writeMatFile(file, version, {{"tab", 3, 2, {1, 2, 3, 4, 5, 6}}}));
        // With 16,000,000 rows and 2 columns the header announces 32,000,000 values, 256 MB as
        // doubles, while the table was written with 6.
        ASSERT_TRUE(corruptDeclaredRows(file, "tab", 3, 16000000)) << version;
        size_t m = 0;
        size_t n = 0;
        EXPECT_TRUE(read(file, "tab", &m, &n).empty());
        EXPECT_TRUE(logged("The table \"tab\" in the file \"" + file + "\" declares more values than the file holds.\n"))
            << version << "\n"
            << log();
    }
}

TEST_F(ModelicaIOTest, MatFileWhoseNameLengthCannotFitIsRefusedBeforeTheLibraryReadsIt) {
    /* A version 4 header naming a variable of 2 GB in a file of 271 bytes:
     * the library would allocate the name before reading it. */
    std::string bytes(20, '\0');
    // Type, rows, columns, imaginary flag and name length: a real 2 x 2 matrix whose name claims
    // 2147483647 bytes.
    const int32_t header[5] = {0, 2, 2, 0, 0x7FFFFFFF};
    memcpy(&bytes[0], header, sizeof header);
    // The explicit length 4 keeps the closing zero byte, which a plain C string conversion would
    // drop.
    bytes += std::string("tab\0", 4);
    // 271 bytes in total less the 20 of the header leave the 251 that the message reports.
    bytes.resize(271, '\0');
    const std::string file = writeFile("corrupt.mat", bytes);
    size_t m = 0;
    size_t n = 0;
    EXPECT_TRUE(read(file, "tab", &m, &n).empty());
    EXPECT_TRUE(logged("The table file \"" + file + "\" is corrupted: variable 1 at byte 0 declares a name of "
                       "2147483647 bytes where 251 follow its header.\n"))
        << log();
}

}  // namespace
}  // namespace qel_test
