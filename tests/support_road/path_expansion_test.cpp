/* Expansion of a leading environment variable in file names. */
#include <stdlib.h>
#include <string.h>

#include <string>

#include <gtest/gtest.h>

#include "bare_instance.h"
#include "guarded_call.h"
#include "quorvelUtilities.h"

using road_test::guardedCall;

namespace {

// Sets environment variables to awkward values and compares the expanded path, or the message
// logged, with a literal expectation. The fixture makes its bare instance current before each
// test, so messages about a bad variable end up in the lines of instance_, where the tests look
// for them. The plain C results are heap buffers that the caller frees. The last test instead
// clears the current instance, calls the Modelica-facing functions through guardedCall and finds
// the expanded path in the instance's function memory.
class PathExpansion : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing backslash and blank matter: the expected "C:/data/roads" has lost both, so
        // joining the rest of the path gives one separator.
        setenv("QV_ROAD", "C:\\data\\roads\\ ", 1);
        setenv("QV_BLANK", " \t ", 1);
        setenv("QV_SLASHES", "///", 1);
        setenv("QV_EMPTY", "", 1);
        // Removed explicitly, since the variable could come in from the environment the test
        // program was started in.
        unsetenv("QV_UNSET");
        qel_set_current(instance_.qel());
    }
    // Runs before instance_ is destroyed, so the current pointer does not outlive its object.
    void TearDown() override { qel_set_current(nullptr); }

    std::string expand(const char* path) {
        char* expanded = getExpandedPath(path);
        // A null result becomes a visible text, which keeps it apart from an empty expansion.
        std::string result = expanded != nullptr ? expanded : "<null>";
        free(expanded);
        return result;
    }

    qel_test::BareInstance instance_;
};

TEST_F(PathExpansion, LeadingVariableIsReplacedByItsValue) {
    struct Case {
        const char* path;
        const char* expanded;
    } cases[] = {
        {"$QV_ROAD/track.crg", "C:/data/roads/track.crg"},
        {"${QV_ROAD}/track.crg", "C:/data/roads/track.crg"},
        {"%QV_ROAD%\\track.crg", "C:/data/roads/track.crg"},
        {"${QV_ROAD}x/a", "C:/data/roads/a"},
        {"%QV_ROAD%y\\sub\\b.crg", "C:/data/roads/sub/b.crg"},
        {"$QV_ROAD", "C:/data/roads"},
        {"$QV_BLANK/track.crg", "/track.crg"},
        {"$QV_SLASHES/track.crg", "/track.crg"},
        /* No variable: the path byte for byte, backslashes included. */
        {"plain\\folder/road.crg", "plain\\folder/road.crg"},
        {"", ""},
        {"x$QV_ROAD/a", "x$QV_ROAD/a"},
    };
    // In "${QV_ROAD}x/a" the "x" between the closing brace and the next separator is dropped,
    // giving "C:/data/roads/a".
    for (const Case& c : cases) {
        EXPECT_EQ(expand(c.path), c.expanded) << c.path;
    }
    EXPECT_TRUE(instance_.lines().empty()) << instance_.text();
    // A null path expands to an empty string, not to null.
    EXPECT_EQ(expand(nullptr), "");
}

TEST_F(PathExpansion, ProblemsLeaveThePathAsItWasWithAMessage) {
    struct Case {
        const char* path;
        const char* message;
    } cases[] = {
        {"$/a", "quorvelExpandPath:: Empty variable name in: $/a"},
        {"${/a", "quorvelExpandPath:: Empty variable name in: ${/a"},
        {"%\\a", "quorvelExpandPath:: Empty variable name in: %\\a"},
        {"${QV_ROAD/a", "quorvelExpandPath:: Missing closing '}' in: ${QV_ROAD/a"},
        {"%QV_ROAD\\a", "quorvelExpandPath:: Missing closing '%' in: %QV_ROAD\\a"},
        {"${}/a", "quorvelExpandPath:: Unable to getenv() for: ${}/a"},
        {"%%/a", "quorvelExpandPath:: Unable to getenv() for: %%/a"},
        {"$QV_UNSET/a", "quorvelExpandPath:: Unable to getenv() for: $QV_UNSET/a"},
    };
    for (const Case& c : cases) {
        // Several cases share a message text up to the path, so each starts with an empty log.
        instance_.clear_lines();
        EXPECT_EQ(expand(c.path), c.path);
        EXPECT_TRUE(instance_.contains(c.message)) << c.path << "\n" << instance_.text();
    }
}

TEST_F(PathExpansion, LongPathsAndValuesAreCutTo1023Characters) {
    /* The remainder is taken from the path cut to 1023 characters. */
    std::string path = "$QV_ROAD/" + std::string(2000, 'r');
    // "$QV_ROAD" takes 8 characters, so the remainder starts at the slash at index 8 and keeps
    // 1015 characters: the slash and 1014 times 'r'.
    EXPECT_EQ(expand(path.c_str()), "C:/data/roads" + path.substr(8, 1023 - 8));

    std::string value(3000, 'v');
    setenv("QV_LONG", value.c_str(), 1);
    // The limit applies to the value by itself: 1023 characters plus "/a" make 1025.
    EXPECT_EQ(expand("$QV_LONG/a"), value.substr(0, 1023) + "/a");

    /* A name that fills the whole working buffer is looked up cut. */
    std::string longName = "$" + std::string(1500, 'N') + "/a";
    // The lookup fails, and the path comes back at its full 1503 characters, not cut.
    EXPECT_EQ(expand(longName.c_str()), longName);
}

TEST_F(PathExpansion, WindowsFormUsesBackslashes) {
    char* expanded = getExpandedPathWin("$QV_ROAD/sub/track.crg");
    EXPECT_STREQ(expanded, "C:\\data\\roads\\sub\\track.crg");
    free(expanded);
}

TEST_F(PathExpansion, ModelicaStringsComeFromTheFunctionMemory) {
    qel_set_current(nullptr);
    const char* expanded = nullptr;
    const char* value = nullptr;
    const char* unset = nullptr;
    const char* empty = nullptr;
    ASSERT_EQ(guardedCall(instance_.qel(),
                          [&] {
                              expanded = quorvelExpandPath("${QV_ROAD}/t.crg");
                              // The raw value is returned here, whereas expansion reduces the same
                              // slashes to nothing.
                              value = quorvelGetEnv("QV_SLASHES");
                              unset = quorvelGetEnv("QV_UNSET");
                              empty = quorvelGetEnv("QV_EMPTY");
                          }),
              0);
    EXPECT_STREQ(expanded, "C:/data/roads/t.crg");
    EXPECT_STREQ(value, "///");
    // Unset and empty variables both give a non-null empty string, so a caller cannot tell them
    // apart.
    ASSERT_NE(unset, nullptr);
    EXPECT_STREQ(unset, "");
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    const qel_dynamic_function_memory_t* pool = instance_.qel()->dyn_fcn_mem;
    const char* begin = static_cast<const char*>(pool->memory_block);
    // The pointer has to lie inside the memory block, whose end is exclusive; such a string
    // belongs to the pool and is not passed to free.
    EXPECT_TRUE(expanded >= begin && expanded < begin + pool->block_size);
}

}  // namespace
