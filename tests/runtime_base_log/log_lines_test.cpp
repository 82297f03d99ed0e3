/* Emitting lines: long lines reach the host in pieces of at most 1800
 * characters; gated lines wait in the buffer. */
#include <gtest/gtest.h>

#include "log_test_support.h"

namespace qel_test {
namespace {

using Texts = std::vector<std::string>;

// Checks how finished lines are cut into pieces for the host and how lines held back by the
// category gate are kept. A piece ends after the last blank or tag end within 1800 characters, or
// at exactly 1800 if there is none. The tests log long text, then compare the pieces, their
// categories and their indentation. The last two look at what a line carries over: rejected text
// stays in the buffer, while the severity of an emitted line does not affect the next.
TEST(LogLines, LongLinesAreSplitAfterBlanksOrTagEnds) {
    const std::string x1800(1800, 'x');
    struct Case {
        const char* what;
        std::string comment;
        Texts pieces;
    };
    // In the third row the blanks are characters 1001 and 1502, so the first piece has 1502
    // characters and the second 1000. In the fourth the blank is character 1801, so the cut falls
    // at 1800 and the blank starts the next piece.
    const Case cases[] = {
        {"exactly 1800", x1800, {x1800}},
        {"1801 without break", x1800 + "y", {x1800, "y"}},
        {"break after the last blank in the window",
         std::string(1000, 'a') + " " + std::string(500, 'b') + " " + std::string(1000, 'c'),
         {std::string(1000, 'a') + " " + std::string(500, 'b') + " ", std::string(1000, 'c')}},
        {"blank just past the window does not count",
         x1800 + " " + "tail", {x1800, " tail"}},
        {"three pieces", std::string(4000, 'z'),
         {std::string(1800, 'z'), std::string(1800, 'z'), std::string(400, 'z')}},
    };
    for (const Case& c : cases) {
        BareInstance instance;
        qel_log_comment(instance.log(), logInfo, c.comment.c_str());
        EXPECT_EQ(body_texts(instance), c.pieces) << c.what;
    }
}

TEST(LogLines, TagEndIsABreakPoint) {
    BareInstance instance;
    std::string text(3000, 'x');
    qel_log_node(instance.log(), logWarning, "N", text.c_str());
    std::vector<LogLine> pieces = body_lines(instance);
    // The opening tag has 22 characters and its end is the last break point in the first window,
    // so it goes out alone. The 3000 characters then split into 1800 and 1200, and the closing tag
    // fits behind the rest.
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "<N category=\"warning\">");
    EXPECT_EQ(pieces[1].text, std::string(1800, 'x'));
    EXPECT_EQ(pieces[2].text, std::string(1200, 'x') + "</N>");
    for (const LogLine& piece : pieces) {
        EXPECT_EQ(piece.category, logWarning);
        EXPECT_EQ(piece.severest, logWarning);
    }
}

TEST(LogLines, ContinuationPiecesRepeatTheIndentation) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    qel_log_node_t a = qel_log_enter(log, logInfo, "A");
    qel_log_node_t b = qel_log_enter(log, logInfo, "B");
    std::string words;
    // Gives 3000 characters with a blank after every fifth. With four blanks of indentation the
    // first piece can hold 359 words, 4 + 359 * 5 = 1799 characters.
    for (int i = 0; i < 600; ++i) words += "word ";
    qel_log_comment(log, logInfo, words.c_str());
    qel_log_leave(log, b);
    qel_log_leave(log, a);
    Texts texts = body_texts(instance);
    // Two opening and two closing lines plus at least two pieces of the comment, so the loop below
    // really sees a continuation.
    ASSERT_GE(texts.size(), 4u + 2u);
    std::string rebuilt;
    for (size_t i = 2; i + 2 < texts.size(); ++i) {
        // The indentation counts towards the limit in the first piece, where it is part of the
        // line, but is added on top in the later ones.
        EXPECT_LE(texts[i].size(), (i == 2 ? 0u : 4u) + 1800u);
        ASSERT_EQ(texts[i].compare(0, 4, "    "), 0) << i;
        // Repeated indentation is cut off again, so that the joined pieces show whether a
        // character was lost or doubled at a cut.
        rebuilt += i == 2 ? texts[i] : texts[i].substr(4);
    }
    EXPECT_EQ(rebuilt, "    " + words);
}

TEST(LogLines, LineRejectedAtEmitGoesOutWithTheNextThatPasses) {
    BareInstance instance(5);
    qel_log_t* log = instance.log();
    qel_log_comment_(log, logInfo, "held");
    // The text was accepted at level 5. Lowering the level before the emit makes the second check,
    // on the finished line, reject it.
    instance.qel()->qel_callbacks.log_options.log_level = 3;
    qel_log_emit(log);
    EXPECT_TRUE(body_texts(instance).empty());
    qel_log_node(log, logWarning, "W", "");
    std::vector<LogLine> lines = body_lines(instance);
    ASSERT_EQ(lines.size(), 1u);
    // The held text shares a line with the warning, and the line takes the category of the
    // warning.
    EXPECT_EQ(lines[0].text, "held<W category=\"warning\"></W>");
    EXPECT_EQ(lines[0].category, logWarning);
}

}  // namespace
}  // namespace qel_test

namespace qel_test {

TEST(LogLines, SeverestCategoryCountsTheLinesOwnText) {
    BareInstance instance(5);
    qel_log_comment(instance.log(), logError, "Initialization failed.");
    qel_log_node(instance.log(), logWarning, "Note", "inside a node");
    const std::vector<LogLine> lines = body_lines(instance);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].category, logError);
    EXPECT_EQ(lines[0].severest, logError);
    EXPECT_EQ(lines[1].category, logWarning);
    // The error on the line before was logged at the root as well, yet it must not raise the
    // severity reported here.
    EXPECT_EQ(lines[1].severest, logWarning);
}

}  // namespace qel_test
