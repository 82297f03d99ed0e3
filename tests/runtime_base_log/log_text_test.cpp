/* How text, node types, names and values are escaped on their way into a
 * log line. */
#include <gtest/gtest.h>

#include "log_test_support.h"

namespace qel_test {
namespace {

// Checks the escaping rules, which differ by where a string ends up: comment text, element name,
// string value, value reference or name attribute. Tables pair an input with the form the host
// receives, and each row logs through a fresh BareInstance. A hash mark from the caller's text is
// doubled in comments, values and names, while the marks of a value reference stay single.
struct TextCase {
    const char* input;
    const char* written;
};

TEST(LogText, CommentTextIsEscapedForTheHost) {
    // Escaping happens in two steps: a newline first becomes a character reference, and the hash
    // mark in that reference is then doubled. Quotes stay as they are in comment text.
    const TextCase cases[] = {
        {"plain text", "plain text"},
        {"a#b", "a##b"},
        {"##", "####"},
        {"line\nbreak", "line&##10;break"},
        {"x<y && y>z", "x&lt;y &amp;&amp; y&gt;z"},
        {"\"quoted\" 'text'", "\"quoted\" 'text'"},
    };
    for (const TextCase& c : cases) {
        BareInstance instance;
        qel_log_comment(instance.log(), logInfo, c.input);
        EXPECT_EQ(body_texts(instance), std::vector<std::string>{c.written}) << c.input;
    }
}

TEST(LogText, NodeTypesBecomeElementNames) {
    // A character not allowed at its place becomes one underscore, so the length is kept: "a
    // b<c>#" gives "a_b_c__". Digits and hyphens are allowed except at the start, and an empty
    // type still needs a name, a lone underscore.
    const TextCase cases[] = {
        {"DoStep", "DoStep"},
        {"ns:x-y.z_1", "ns:x-y.z_1"},
        {"_lead", "_lead"},
        {"1abc", "_abc"},
        {"-x", "_x"},
        {"a b<c>#", "a_b_c__"},
        {"", "_"},
    };
    for (const TextCase& c : cases) {
        BareInstance instance;
        qel_log_node(instance.log(), logInfo, c.input, "");
        std::string name = c.written;
        EXPECT_EQ(body_texts(instance), std::vector<std::string>{"<" + name + "></" + name + ">"})
            << c.input;
    }
}

TEST(LogText, StringValuesAreBareOnlyWhenTheyLookLikeIdentifiers) {
    // Quoted values double an inner quote, as in "say ""hi""", and markup and hash marks are
    // escaped inside the quotes too. Bytes outside ASCII pass unchanged but force the quotes.
    const TextCase cases[] = {
        {"abc_1", "abc_1"},
        {"_x", "_x"},
        {"1abc", "\"1abc\""},
        {"+x", "\"+x\""},
        {"-x", "\"-x\""},
        {"a b", "\"a b\""},
        {"", "\"\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"a<b#\n", "\"a&lt;b##&##10;\""},
        {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},
    };
    for (const TextCase& c : cases) {
        BareInstance instance;
        qel_log_node(instance.log(), logInfo, "S", "<s:%s>", c.input);
        std::string expected = std::string("<S><value name=\"s\">") + c.written + "</value></S>";
        EXPECT_EQ(body_texts(instance), std::vector<std::string>{expected}) << c.input;
    }
}

TEST(LogText, NullStringValueIsWrittenAsEmptyString) {
    BareInstance instance;
    // The cast makes the argument a character pointer, the type %s reads. A plain null could be
    // passed as something else.
    qel_log_node(instance.log(), logInfo, "S", "<s:%s>", static_cast<const char*>(nullptr));
    EXPECT_EQ(body_texts(instance),
              std::vector<std::string>{"<S><value name=\"s\">\"\"</value></S>"});
}

TEST(LogText, ValueReferencesKeepSingleHashMarksNextToDoubledLiterals) {
    struct VrefCase {
        char type;
        int vref;
        const char* written;
    };
    const VrefCase cases[] = {
        {'r', 0, "\"#r0#\""},
        {'i', 12, "\"#i12#\""},
        {'b', 536870913, "\"#b536870913#\""},
        {'s', 7, "\"#s7#\""},
    };
    for (const VrefCase& c : cases) {
        BareInstance instance;
        qel_log_vrefs(instance.log(), qel_log_get_current_node(instance.log()), logInfo, "v",
                      c.type, &c.vref, 1);
        EXPECT_EQ(body_texts(instance),
                  std::vector<std::string>{std::string("<vector name=\"v\">") + c.written +
                                           "</vector>"});
    }
    BareInstance instance;
    // Both kinds of hash mark meet in one line here: the literal one before the bracket is
    // doubled, those around i12 are not.
    qel_log_node(instance.log(), logInfo, "V", "size #<n:#i%d#>", 12);
    EXPECT_EQ(body_texts(instance),
              std::vector<std::string>{"<V>size ##<value name=\"n\">\"#i12#\"</value></V>"});
}

TEST(LogText, NodeNamesAreEscapedAsAttributeValues) {
    BareInstance instance;
    qel_log_t* log = instance.log();
    // A return of 1 means the label was accepted. The test stops otherwise, as the node below
    // would carry no name to check.
    ASSERT_EQ(qel_log_label_(log, qel_log_get_current_node(log), "a\"b<c>&#"), 1);
    qel_log_node_t node = qel_log_enter(log, logInfo, "N");
    qel_log_leave(log, node);
    // The name sits between double quotes in the tag, so a quote in it must become an entity,
    // unlike in comment text.
    EXPECT_EQ(body_texts(instance),
              (std::vector<std::string>{"<N name=\"a&quot;b&lt;c&gt;&amp;##\">", "</N>"}));
}

}  // namespace
}  // namespace qel_test
