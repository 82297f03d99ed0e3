/* The format language of messages: text with attributes in angle brackets,
 * each written as a named value node, and its errors. */
#include <gtest/gtest.h>

#include "log_test_support.h"

namespace qel_test {
namespace {

using Texts = std::vector<std::string>;

// Checks how a format string with attributes in angle brackets turns into lines at the host. A
// test builds a BareInstance, logs through the qel_log calls and compares the lines the host
// received, with the build notice filtered out by the shared helpers. Tables pair a format with
// its expected output, and a fresh instance per row keeps the buffer and open nodes of one row
// from reaching the next. The later tests cover the paths where a format is faulty, the node is
// not current or the message is gated off.
TEST(LogFormat, DoStepMessageIsOneLineWithThreeValueNodes) {
    BareInstance instance;
    qel_log_node(instance.log(), logInfo, "DoStep",
                 "Starting doStep at <t:%E> with final time <t:%E> (step-size <h:%E>)", 1.0, 2.0,
                 -1.5);
    EXPECT_EQ(body_texts(instance),
              Texts{std::string("<DoStep>Starting doStep at <value name=\"t\">") + kReal1 +
                    "</value> with final time <value name=\"t\">" + kReal2 +
                    "</value> (step-size <value name=\"h\">" + kRealMinus1p5 +
                    "</value>)</DoStep>"});
}

// Names the C type of the argument a row needs, because a table cannot hold the differently typed
// arguments themselves.
enum class Arg { Int, Real, Text };

TEST(LogFormat, ConversionsWriteTheirArgumentAsAValueNode) {
    struct Case {
        const char* fmt;
        Arg arg;
        std::string written;
    };
    const std::string real1 = kReal1;
    // Text around an attribute is kept: the blanks inside the brackets of the x_1 row end up
    // outside the value node, and a percent sign after the closing bracket is plain text. The
    // index conversions add a flags attribute, and %u still writes -42 with its sign.
    const Case cases[] = {
        {"<a:%d>", Arg::Int, "<value name=\"a\">-42</value>"},
        {"<a:%i>", Arg::Int, "<value name=\"a\">-42</value>"},
        {"<a:%u>", Arg::Int, "<value name=\"a\">-42</value>"},
        {"<a:%I>", Arg::Int, "<value name=\"a\" flags=\"index\">-42</value>"},
        {"<a:%R>", Arg::Int, "<value name=\"a\" flags=\"residual_index\">-42</value>"},
        {"<a:%e>", Arg::Real, "<value name=\"a\">" + real1 + "</value>"},
        {"<a:%f>", Arg::Real, "<value name=\"a\">" + real1 + "</value>"},
        {"<a:%F>", Arg::Real, "<value name=\"a\">" + real1 + "</value>"},
        {"<a:%g>", Arg::Real, "<value name=\"a\">" + real1 + "</value>"},
        {"<a:%G>", Arg::Real, "<value name=\"a\">" + real1 + "</value>"},
        {"<a:%s>", Arg::Text, "<value name=\"a\">word</value>"},
        {"<a:#r%d#>", Arg::Int, "<value name=\"a\">\"#r-42#\"</value>"},
        {"<a:#b%d#>", Arg::Int, "<value name=\"a\">\"#b-42#\"</value>"},
        {"< x_1 : %d >", Arg::Int, " <value name=\"x_1\">-42</value> "},
        {"<a:%d>%", Arg::Int, "<value name=\"a\">-42</value>%"},
    };
    for (const Case& c : cases) {
        BareInstance instance;
        // The argument must have the type its conversion reads, so the call is spelled out once
        // per type instead of passing one common value.
        switch (c.arg) {
        case Arg::Int: qel_log_node(instance.log(), logInfo, "M", c.fmt, -42); break;
        case Arg::Real: qel_log_node(instance.log(), logInfo, "M", c.fmt, 1.0); break;
        case Arg::Text: qel_log_node(instance.log(), logInfo, "M", c.fmt, "word"); break;
        }
        std::vector<std::string> texts = body_texts(instance);
        // Stops here if nothing was logged, since the next line reads the first element.
        ASSERT_FALSE(texts.empty()) << c.fmt;
        EXPECT_EQ(texts[0], "<M>" + c.written + "</M>") << c.fmt;
    }
}

TEST(LogFormat, SeveralAttributesInOneBracket) {
    BareInstance instance;
    qel_log_node(instance.log(), logInfo, "M", "sizes <n:%d, m:%d>; #<id:%s>", 3, 4, "a b");
    // The comma and blank between the two attributes are copied as text, the literal hash mark is
    // doubled for the host, and the string is quoted because it contains a blank.
    EXPECT_EQ(body_texts(instance),
              Texts{"<M>sizes <value name=\"n\">3</value>, <value name=\"m\">4</value>; "
                    "##<value name=\"id\">\"a b\"</value></M>"});
}

// A fault ends the scan at once but not the node. With "v=<x:%.3f> tail" the text "v=" is written,
// the specifier error follows, " tail" is dropped, and the closing tag still comes out on a line
// of its own.
TEST(LogFormat, ErrorsStopTheScanAndAreLogged) {
    const char kBrackets[] = "qel_log_fmt: format string ended while inside angle brackets.";
    struct Case {
        const char* fmt;
        const char* error; /* as the host sees it; null: only the bracket message */
        const char* written_before;
    };
    // The last two rows have no fault before the string ends. In "<x:%d" the conversion is
    // complete, so the value 5 is written before the missing bracket is noticed.
    const Case cases[] = {
        {"v=<x:%.3f> tail", "qel_log_fmt: unknown format specifier", "v="},
        {"<x:%", "qel_log_fmt: unknown format specifier", ""},
        {"<x:%q>", "qel_log_fmt: unknown format specifier", ""},
        {"<x %d>", "qel_log_fmt: expected ':'", ""},
        {"<x:d>", "qel_log_fmt: expected '%' or '##'", ""},
        {"<x:#q%d#>", "qel_log_fmt: unknown vref type", ""},
        {"<x:#r%i#>", "qel_log_fmt: expected '##&lt;type&gt;%d##'", ""},
        {"<x:#r%d>", "qel_log_fmt: expected '##&lt;type&gt;%d##'", ""},
        {"a <!x:%d>", "qel_log_fmt: unknown format character", "a "},
        {"<x:%d", nullptr, "<value name=\"x\">5</value>"},
        {"open <", nullptr, "open "},
    };
    for (const Case& c : cases) {
        BareInstance instance;
        // An int suits every row, since the one row that gets as far as writing a value uses %d.
        qel_log_node(instance.log(), logInfo, "M", c.fmt, 5);
        Texts expected{std::string("<M>") + c.written_before};
        if (c.error) expected.push_back(std::string("  Logger error: ") + c.error);
        // Expected in all rows: a scan stopped by another error also leaves the bracket unclosed,
        // so those rows report two errors, the specific one first.
        expected.push_back(std::string("  Logger error: ") + kBrackets);
        expected.push_back("</M>");
        EXPECT_EQ(body_texts(instance), expected) << c.fmt;
        EXPECT_EQ(qel_log_get_current_node(instance.log()).inner_id, 0) << c.fmt;
    }
}

TEST(LogFormat, AttributesOfANodeThatIsNotCurrentAreUnnamed) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    qel_log_node_t outer = qel_log_enter(log, logInfo, "Outer");
    qel_log_node_t inner = qel_log_enter(log, logInfo, "Inner");
    // Inner is current here, so the name k is refused. The value is still written, without a name,
    // and lands at the depth of Inner although Outer was passed.
    qel_log_fmt(log, outer, logInfo, "<k:%d>", 9);
    qel_log_leave(log, inner);
    qel_log_leave(log, outer);
    // The line of four blanks is the indentation of the message, already begun when the error took
    // a line of its own.
    EXPECT_EQ(body_texts(instance),
              (Texts{"<Outer>", "  <Inner>", "    ",
                     "    Logger error: qel_log_label_: trying to name a child not of the current "
                     "node.",
                     "    <value>9</value>", "  </Inner>", "</Outer>"}));
}

TEST(LogFormat, SuppressedMessageWritesNothing) {
    // Level 3 keeps information back, so neither the messages nor the error of the faulty format
    // may appear. The raw lines are checked, which rules out the build notice as well.
    BareInstance instance(3);
    qel_log_node(instance.log(), logInfo, "Hidden", "<a:%d>", 1);
    qel_log_node(instance.log(), logInfo, "Broken", "<a:%.3f>", 1.0);
    EXPECT_TRUE(instance.lines().empty());
    // Suppressed nodes must still be closed, or later output would be nested under a node nobody
    // saw.
    EXPECT_EQ(qel_log_get_current_node(instance.log()).inner_id, 0);
}

}  // namespace
}  // namespace qel_test
