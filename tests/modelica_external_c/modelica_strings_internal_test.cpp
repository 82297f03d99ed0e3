/* String, file-status and print functions of our Modelica Standard
 * Library layer. */
#include <stdio.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ModelicaInternal.h"
#include "ModelicaStrings.h"
#include "table_test_support.h"

namespace qel_test {
namespace {

class ModelicaStringsInternalTest : public TablesTest {};

TEST_F(ModelicaStringsInternalTest, SkipWhiteSpaceFindsTheNextCharacter) {
    // Positions count from 1. next is the first character at or after start that is not white
    // space, or length + 1 when none is left: three spaces from 1 give 4, and "ab" from 3 gives 3.
    struct Case {
        const char* text;
        int start;
        int next;
    } cases[] = {{"", 1, 1}, {"   ", 1, 4}, {" a", 1, 2}, {"a", 1, 1}, {"ab \t\nc", 3, 6}, {"ab", 3, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(ModelicaStrings_skipWhiteSpace(c.text, c.start), c.next) << "'" << c.text << "' " << c.start;
    }
    EXPECT_EQ(ModelicaStrings_length("abc"), 3);
    EXPECT_EQ(ModelicaStrings_length(""), 0);
}

TEST_F(ModelicaStringsInternalTest, EmptinessAsTheModelDecidesIt) {
    /* A string is empty when it has no characters or only white space. */
    auto isEmpty = [](const char* s) {
        int next = ModelicaStrings_skipWhiteSpace(s, 1);
        int length = ModelicaStrings_length(s);
        // For three spaces the length 3 is less than next 4, so the text counts as empty; for " a"
        // both are 2, so it does not.
        return length < 1 || length < next;
    };
    EXPECT_TRUE(isEmpty(""));
    EXPECT_TRUE(isEmpty("   "));
    EXPECT_FALSE(isEmpty(" a"));
    EXPECT_FALSE(isEmpty("a"));
}

TEST_F(ModelicaStringsInternalTest, SkipWhiteSpaceOutsideTheStringRaises) {
    // "abc" allows 1 to 4, the last being the place just behind the text; 0 and 5 are the nearest
    // values outside.
    for (int start : {0, 5}) {
        clearLog();
        EXPECT_TRUE(raises([&] { ModelicaStrings_skipWhiteSpace("abc", start); })) << start;
        EXPECT_TRUE(logged("skipWhiteSpace: startIndex (= " + std::to_string(start) +
                           ") has to be in the range 1 to 4.\n"))
            << log();
    }
}

TEST_F(ModelicaStringsInternalTest, StatTellsTheKindOfEntry) {
    std::string file = writeFile("f.txt", "x");
    EXPECT_EQ(ModelicaInternal_stat(file.c_str()), MODELICA_FILE_REGULAR);
    EXPECT_EQ(ModelicaInternal_stat(dir_.c_str()), MODELICA_FILE_DIRECTORY);
    EXPECT_EQ(ModelicaInternal_stat(path("missing").c_str()), MODELICA_FILE_NO_FILE);
    EXPECT_EQ(ModelicaInternal_stat(""), MODELICA_FILE_NO_FILE);
    // A character device on POSIX systems, so neither a regular file nor a directory.
    EXPECT_EQ(ModelicaInternal_stat("/dev/null"), MODELICA_FILE_SPECIAL);
}

TEST_F(ModelicaStringsInternalTest, PrintAppendsLinesOrLogsThem) {
    std::string file = path("out.txt");
    ModelicaInternal_print("Simulation terminated due to speed", file.c_str());
    ModelicaInternal_print("second", file.c_str());
    // Reading starts as soon as the second call returns, so print must have written its text out
    // by then, and the second call must append instead of replacing the first line.
    std::ifstream in(file);
    std::stringstream content;
    content << in.rdbuf();
    EXPECT_EQ(content.str(), "Simulation terminated due to speed\nsecond\n");

    ModelicaInternal_print("Simulation terminated due to battery", "");
    EXPECT_TRUE(logged("Simulation terminated due to battery\n")) << log();
}

TEST_F(ModelicaStringsInternalTest, PrintToUnwritableFileRaises) {
    // The folder does not exist, and opening for appending creates a missing file but no missing
    // folder.
    std::string file = path("no/such/folder/out.txt");
    EXPECT_TRUE(raises([&] { ModelicaInternal_print("x", file.c_str()); }));
    EXPECT_TRUE(logged("print: the file \"" + file + "\" cannot be opened for appending.\n")) << log();
}

}  // namespace
}  // namespace qel_test
