/* Nesting of nodes, their categories, the category gate with verbosity
 * levels, the build notice and the repairs after misuse of the node API. */
#include <gtest/gtest.h>

#include <algorithm>

#include "log_test_support.h"

namespace qel_test {
namespace {

using Texts = std::vector<std::string>;

// Checks the stack of open nodes as the host sees it: nesting, categories, gating, the build
// notice and the repair of wrong calls. Tests enter and leave nodes through the log of a
// BareInstance, then compare the emitted lines and often the current node, whose id is 0 once all
// nodes are closed. Nodes must be left innermost first, and several tests break that order on
// purpose to pin down the error lines and the state afterwards. Smaller category numbers are more
// severe, which the gate and the severity checks build on.
qel_log_node_t current(BareInstance& instance) {
    return qel_log_get_current_node(instance.log());
}

TEST(LogNodes, NestedNodesAreIndentedTwoBlanksPerLevel) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    qel_log_node_t outer = qel_log_enter(log, logInfo, "Outer");
    qel_log_node_t inner = qel_log_enter(log, logInfo, "Inner");
    qel_log_comment(log, logInfo, "deep");
    // A node logged in one call stays on one line with its content, while enter and leave put the
    // two tags on separate lines.
    qel_log_node(log, logInfo, "Leaf", "<k:%d>", 3);
    qel_log_leave(log, inner);
    qel_log_leave(log, outer);
    EXPECT_EQ(body_texts(instance), (Texts{"<Outer>", "  <Inner>", "    deep",
                                           "    <Leaf><value name=\"k\">3</value></Leaf>",
                                           "  </Inner>", "</Outer>"}));
    EXPECT_EQ(current(instance).inner_id, 0);
}

TEST(LogNodes, CategoryAttributeMarksOnlyAChangeFromTheParent) {
    struct Case {
        qel_log_category_t parent;
        qel_log_category_t child;
        const char* child_tag;
    };
    // The comparison is made on categories limited to information, so a child of verbosity 5 under
    // an information node carries no attribute. A change in either direction is marked, also from
    // warning back to information.
    const Case cases[] = {
        {logInfo, logInfo, "<C>"},
        {logInfo, static_cast<qel_log_category_t>(5), "<C>"},
        {logInfo, logWarning, "<C category=\"warning\">"},
        {logInfo, logError, "<C category=\"error\">"},
        {logWarning, logInfo, "<C category=\"info\">"},
        {logWarning, logWarning, "<C>"},
        {logError, logWarning, "<C category=\"warning\">"},
    };
    for (const Case& c : cases) {
        BareInstance instance;
        qel_log_node_t parent = qel_log_enter(instance.log(), c.parent, "P");
        qel_log_node_t child = qel_log_enter(instance.log(), c.child, "C");
        qel_log_leave(instance.log(), child);
        qel_log_leave(instance.log(), parent);
        ASSERT_GE(body_texts(instance).size(), 2u);
        EXPECT_EQ(body_texts(instance)[1], std::string("  ") + c.child_tag)
            << c.parent << " " << c.child;
    }
}

TEST(LogNodes, NamedNodeMoreSevereThanItsParentTakesTheParentsCategory) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    qel_log_node_t parent = qel_log_enter(log, logInfo, "P");
    // The label is kept for the next child entered under this node, which makes that child a named
    // one.
    qel_log_label_(log, parent, "n");
    qel_log_node_t child = qel_log_enter(log, logError, "C");
    qel_log_leave(log, child);
    qel_log_leave(log, parent);
    EXPECT_EQ(body_texts(instance),
              (Texts{"<P>", "  Logger error: A named node may be no more severe than its parent.",
                     "  <C name=\"n\">", "  </C>", "</P>"}));
    // The requested error category must not survive anywhere: the child, its closing tag and the
    // logger's own message are all information.
    for (const LogLine& line : body_lines(instance)) EXPECT_EQ(line.category, logInfo);
}

TEST(LogNodes, HostSeesLineCategoryAndSeverestClosedContent) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    qel_log_node_t outer = qel_log_enter(log, logInfo, "Outer");
    qel_log_node(log, logError, "Failed", "x");
    qel_log_node(log, logWarning, "Odd", "y");
    qel_log_leave(log, outer);
    std::vector<LogLine> lines = body_lines(instance);
    ASSERT_EQ(lines.size(), 4u);
    // Pairs of line category and severest content. The closing tag of Outer is itself information
    // but reports error, the worst of what was logged inside it, and the milder warning that came
    // later does not lower that.
    const qel_log_category_t expected[][2] = {
        {logInfo, logInfo}, {logError, logError}, {logWarning, logWarning}, {logInfo, logError}};
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].category, expected[i][0]) << lines[i].text;
        EXPECT_EQ(lines[i].severest, expected[i][1]) << lines[i].text;
    }
    EXPECT_EQ(lines[3].text, "</Outer>");
}

TEST(LogNodes, GatePassesCategoriesByLogLevel) {
    struct Case {
        int log_level;
        int category;
        bool shown;
    };
    /* The host shows warnings above level 2 and information above level 3;
     * verbosity levels (4 and more) also need the log level to reach them. */
    const Case cases[] = {
        {1, logError, true},   {2, logWarning, false}, {3, logWarning, true},
        {3, logInfo, false},   {4, logInfo, true},     {4, 4, true},
        {4, 5, false},         {5, 5, true},           {5, 6, false},
        {9, 9, true},
    };
    for (const Case& c : cases) {
        BareInstance instance(c.log_level);
        qel_log_node(instance.log(), static_cast<qel_log_category_t>(c.category), "M", "text");
        std::vector<LogLine> lines = body_lines(instance);
        EXPECT_EQ(lines.size(), c.shown ? 1u : 0u) << c.log_level << " " << c.category;
        if (c.shown && !lines.empty()) {
            // Verbosity levels exist only for the gate. The host receives them as information, so
            // category 9 at level 9 arrives as logInfo.
            EXPECT_EQ(lines[0].category, c.category < logInfo ? c.category : logInfo);
            EXPECT_EQ(lines[0].severest, c.category < logInfo ? c.category : logInfo);
        }
    }
}

TEST(LogNodes, DisabledFilteringLetsEverythingThrough) {
    BareInstance instance(1);
    // At level 1 just the errors would pass, so category 7 can show up here only because the gate
    // is switched off.
    qel_log_set_filtering(instance.log(), 0);
    qel_log_node(instance.log(), static_cast<qel_log_category_t>(7), "Chatty", "text");
    EXPECT_EQ(body_texts(instance), Texts{"<Chatty>text</Chatty>"});
}

TEST(LogNodes, BuildNoticePrecedesTheFirstItemShownOnce) {
    BareInstance instance(1);
    // A hidden item must not trigger the notice, or an instance that logs nothing visible would
    // still produce a line.
    qel_log_node(instance.log(), logInfo, "Hidden", "not shown at level 1");
    EXPECT_TRUE(instance.lines().empty());
    qel_log_node(instance.log(), logError, "E1", "");
    qel_log_node(instance.log(), logError, "E2", "");
    // Reads the raw lines, because the body helpers would drop the very notice under test. Three
    // lines means one notice for two errors.
    const std::vector<LogLine>& lines = instance.lines();
    ASSERT_EQ(lines.size(), 3u);
    const std::string date_open = "<QELRuntime><value name=\"build_date\">\"";
    const std::string between = "\"</value> <value name=\"build_time\">\"";
    const std::string close = "\"</value></QELRuntime>";
    const std::string& notice = lines[0].text;
    size_t time_at = notice.find(between);
    // Searching backwards from position 0 tests for a prefix. This check and the two after it must
    // be fatal, since the offsets used to cut out date and time are valid only if they hold.
    ASSERT_EQ(notice.rfind(date_open, 0), 0u) << notice;
    ASSERT_NE(time_at, std::string::npos) << notice;
    ASSERT_EQ(notice.substr(notice.size() - close.size()), close) << notice;
    std::string date = notice.substr(date_open.size(), time_at - date_open.size());
    size_t time_begin = time_at + between.size();
    std::string time = notice.substr(time_begin, notice.size() - close.size() - time_begin);
    // The notice is information, yet it comes through at level 1, which hides ordinary
    // information.
    EXPECT_EQ(lines[0].category, logInfo);
    // The notice splits the build date into two values, and joining them with a blank must give
    // back the full string.
    EXPECT_EQ(date + " " + time, qel_log_get_build_date());
    /* "Mmm dd yyyy hh:mm:ss", the day padded with a blank */
    const std::string shape = "Aaa #9 9999 99:99:99";
    const std::string built = qel_log_get_build_date();
    // Equal length keeps the index in the loop below valid for both strings.
    ASSERT_EQ(built.size(), shape.size()) << built;
    for (size_t i = 0; i < shape.size(); ++i) {
        char ch = built[i];
        // Letters and digits in the shape stand for character classes, the hash mark for a digit
        // or a blank, and the remaining characters, blanks and colons, must match exactly.
        bool ok = shape[i] == 'A'   ? (ch >= 'A' && ch <= 'Z')
                  : shape[i] == 'a' ? (ch >= 'a' && ch <= 'z')
                  : shape[i] == '9' ? (ch >= '0' && ch <= '9')
                  : shape[i] == '#' ? (ch == ' ' || (ch >= '0' && ch <= '9'))
                                    : ch == shape[i];
        EXPECT_TRUE(ok) << built << " at " << i;
    }
    EXPECT_EQ(lines[1].text, "<E1 category=\"error\"></E1>");
    EXPECT_EQ(lines[2].text, "<E2 category=\"error\"></E2>");
}

TEST(LogNodes, PendingLabelSurvivesTheBuildNotice) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    // Set before anything was shown, so the notice, itself a node, is written between the label
    // and the node it is meant for. Neither the notice nor the comment may use the label up.
    qel_log_label_(log, current(instance), "first");
    qel_log_comment_(log, logInfo, "c");
    qel_log_node(log, logInfo, "Named", "");
    EXPECT_EQ(body_texts(instance), Texts{"c<Named name=\"first\"></Named>"});
}

/* Each misuse is logged as information and repaired. */
TEST(LogNodes, MisuseIsReportedAndRepaired) {
    // The misuse is a plain function pointer, which works because the lambdas below capture
    // nothing and get the log as their argument.
    struct Case {
        const char* what;
        void (*misuse)(qel_log_t* log);
        Texts expected;
    };
    const Case cases[] = {
        {"leave the root",
         [](qel_log_t* log) { qel_log_leave(log, qel_log_get_current_node(log)); },
         {"Logger error: leave_: trying to leave a node not on the stack."}},
        {"leave a node already left",
         [](qel_log_t* log) {
             qel_log_node_t a = qel_log_enter(log, logInfo, "A");
             qel_log_leave(log, a);
             qel_log_node_t b = qel_log_enter(log, logInfo, "B");
             // The node a is gone and b is current, so two errors follow: a is not the current
             // node, and it is not on the stack either. Nothing is closed, and the next call
             // leaves b normally.
             qel_log_leave(log, a);
             qel_log_leave(log, b);
         },
         {"<A>", "</A>", "<B>",
          "  Logger error: leave_: trying to leave another node than the current one.",
          "  Logger error: leave_: trying to leave a node not on the stack.", "</B>"}},
        {"leave the outer node while the inner is open",
         [](qel_log_t* log) {
             qel_log_node_t a = qel_log_enter(log, logInfo, "A");
             qel_log_enter(log, logInfo, "B");
             // Here a is still on the stack, so there is one error and the repair closes B and
             // then A. Both closing tags end up on one line.
             qel_log_leave(log, a);
         },
         {"<A>", "  <B>",
          "    Logger error: leave_: trying to leave another node than the current one.",
          "  </B></A>"}},
        {"name a child of a node that is not current",
         [](qel_log_t* log) {
             qel_log_node_t root = qel_log_get_current_node(log);
             qel_log_node_t a = qel_log_enter(log, logInfo, "A");
             // A return of 0 means the label was refused, so the caller can tell that its next
             // child stays unnamed.
             EXPECT_EQ(qel_log_label_(log, root, "x"), 0);
             qel_log_leave(log, a);
         },
         {"<A>",
          "  Logger error: qel_log_label_: trying to name a child not of the current node.",
          "</A>"}},
        /* the error is written as a comment, which closes the leaf first */
        {"name a child of a leaf",
         [](qel_log_t* log) {
             qel_log_node_t v = qel_log_enter_vector_(log, qel_log_get_current_node(log),
                                                      logInfo, "v");
             EXPECT_EQ(qel_log_label_(log, v, "x"), 0);
         },
         {"<vector name=\"v\">", "</vector>",
          "Logger error: trying to enter a comment or subnode within a leaf node; closing it "
          "first.",
          "Logger error: qel_log_label_: trying to name a child of a leaf node."}},
        {"enter a node inside a leaf",
         [](qel_log_t* log) {
             // A vector is a leaf, which may hold values but no comments or nodes. Entering N
             // closes it first, reports that, and then opens N beside the vector and not inside
             // it.
             qel_log_enter_vector_(log, qel_log_get_current_node(log), logInfo, "v");
             qel_log_int_(log, 1);
             qel_log_node(log, logInfo, "N", "");
         },
         {"<vector name=\"v\">1</vector>",
          "Logger error: trying to enter a comment or subnode within a leaf node; closing it "
          "first.",
          "<N></N>"}},
        {"comment inside a leaf",
         [](qel_log_t* log) {
             qel_log_enter_vector_(log, qel_log_get_current_node(log), logInfo, "v");
             qel_log_comment(log, logInfo, "c");
         },
         {"<vector name=\"v\"></vector>",
          "Logger error: trying to enter a comment or subnode within a leaf node; closing it "
          "first.",
          "c"}},
    };
    for (const Case& c : cases) {
        BareInstance instance;
        c.misuse(instance.log());
        EXPECT_EQ(body_texts(instance), c.expected) << c.what;
        // The leaf rows never call leave themselves, so this holds only if the repair closed the
        // vector.
        EXPECT_EQ(current(instance).inner_id, 0) << c.what;
    }
}

TEST(LogNodes, LoggerErrorsAreHiddenWhenInformationIsNot) {
    // Logger errors are logged as information, which level 3 hides. The misuse then leaves no
    // trace, and the warning after it comes out as usual.
    BareInstance instance(3);
    qel_log_t* log = instance.log();
    qel_log_leave(log, qel_log_get_current_node(log));
    qel_log_node(log, logWarning, "W", "");
    EXPECT_EQ(body_texts(instance), Texts{"<W category=\"warning\"></W>"});
}

TEST(LogNodes, UnwindClosesDownToTheSavedNodeWithoutComplaint) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    qel_log_node_t kept = qel_log_enter(log, logInfo, "Kept");
    qel_log_node_t saved = qel_log_enter(log, logInfo, "Saved");
    // The returned handles are dropped, as they would be lost in an interrupted call. The saved
    // outer handle is enough for the unwind.
    qel_log_enter_(log, logWarning, "Interrupted");
    qel_log_enter_vector_(log, qel_log_get_current_node(log), logWarning, "v");
    qel_log_real_(log, 1.0);
    /* control came back from a failed call with these nodes still open */
    qel_log_unwind(log, saved);
    // The unwind closes the saved node as well, so its parent is current afterwards.
    EXPECT_EQ(current(instance).inner_id, kept.inner_id);
    qel_log_leave(log, kept);
    // The interrupted node and its vector share one line, because the calls ending in an
    // underscore do not emit. Their closing tags come innermost first, with no logger error.
    EXPECT_EQ(body_texts(instance),
              (Texts{"<Kept>", "  <Saved>",
                     std::string("    <Interrupted category=\"warning\"><vector name=\"v\">") +
                         kReal1 + "</vector></Interrupted>",
                     "  </Saved>", "</Kept>"}));
}

TEST(LogNodes, DeepNestingGrowsTheFrameStackAndKeepsIdsUnique) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    const int depth = 100;
    std::vector<int> ids;
    for (int i = 0; i < depth; ++i) ids.push_back(qel_log_enter_(log, logInfo, "N").inner_id);
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // std::unique finds just adjacent duplicates, so the ids are sorted first. If it returns the
    // end, no id occurred twice while all 100 nodes were open.
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(current(instance).inner_id, ids.back());
    // The handle is rebuilt from its id alone. This closes nodes 50 to 99, so node 49 becomes
    // current, and qel_log_leave_all closes the other 50.
    qel_log_unwind(log, qel_log_node_t{ids[depth / 2]});
    EXPECT_EQ(current(instance).inner_id, ids[depth / 2 - 1]);
    qel_log_leave_all(log);
    EXPECT_EQ(current(instance).inner_id, 0);
    std::string all = body_text(instance);
    size_t opened = 0, closed = 0;
    // Tags are counted in the joined text, so the result does not depend on how they are spread
    // over lines.
    for (size_t p = all.find("<N>"); p != std::string::npos; p = all.find("<N>", p + 1)) ++opened;
    for (size_t p = all.find("</N>"); p != std::string::npos; p = all.find("</N>", p + 1)) ++closed;
    EXPECT_EQ(opened, static_cast<size_t>(depth));
    EXPECT_EQ(closed, static_cast<size_t>(depth));
    EXPECT_EQ(all.find("Logger error"), std::string::npos);
}

TEST(LogNodes, NodesMayStayOpenAcrossCalls) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    // The formatted text goes onto the line of the opening tag, while text added later through the
    // handle gets an indented line of its own.
    qel_log_node_t iteration = qel_log_enter_fmt(log, logInfo, "EventIteration", "<at:%d>", 1);
    qel_log_fmt(log, iteration, logInfo, "step <n:%d>", 2);
    qel_log_leave(log, iteration);
    EXPECT_EQ(body_texts(instance),
              (Texts{"<EventIteration><value name=\"at\">1</value>",
                     "  step <value name=\"n\">2</value>", "</EventIteration>"}));
}

TEST(LogNodes, HostSideHelpers) {
    const struct {
        int category;
        const char* text;
        int clamped;
    } cases[] = {
        {0, "ERROR", 0}, {1, "WARNING", 1}, {2, "INFO", 2}, {3, "FATAL", 2}, {7, "FATAL", 2},
    };
    // Values above 2 get the text FATAL but are clamped to information, so the text must not be
    // used to judge severity.
    for (const auto& c : cases) {
        qel_log_category_t category = static_cast<qel_log_category_t>(c.category);
        EXPECT_STREQ(qel_callback_log_category_to_string(category), c.text);
        EXPECT_EQ(clamp_category(category), c.clamped);
    }
    // The smaller number wins, whichever argument it comes in.
    EXPECT_EQ(severest(logWarning, logError), logError);
    EXPECT_EQ(severest(logInfo, logWarning), logWarning);
}

}  // namespace
}  // namespace qel_test
