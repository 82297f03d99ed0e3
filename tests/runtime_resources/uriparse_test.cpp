/* Splitting references into their components. */
#include <gtest/gtest.h>

#include <string.h>

#include <string>

#include "uriparse.h"

namespace qel_test {
namespace {

// Checks uriparse in two ways: a table compares the components it splits off, and sources of 8000
// characters and more check that the result stays inside the uri's own buffer. Both sides of a
// component comparison go through show, which turns a null pointer into "(null)", so a missing
// component is told apart from an empty one and prints readably.
const char* show(const char* component) { return component != nullptr ? component : "(null)"; }

// A null member means that the component must be absent, not empty. When result is not 0, only the
// scheme is compared.
struct SplitCase {
    const char* src;
    int result;
    const char* scheme;
    const char* user;
    const char* passwd;
    const char* host;
    const char* port;
    const char* path;
    const char* query;
    const char* fragment;
};

const SplitCase kSplits[] = {
    {"http://u:p@[::1]:80/a/b?q=1#frag", 0, "http", "u", "p", "[::1]", "80", "/a/b", "q=1", "frag"},
    {"file:///C:/dir/x.txt", 0, "file", nullptr, nullptr, nullptr, nullptr, "/C:/dir/x.txt",
     nullptr, nullptr},
    {"file://srv:8080/x", 0, "file", nullptr, nullptr, "srv", "8080", "/x", nullptr, nullptr},
    {"file://user@host/p", 0, "file", "user", nullptr, "host", nullptr, "/p", nullptr, nullptr},
    {"ftp://[a:b/c]", 0, "ftp", nullptr, nullptr, "[a:b", nullptr, "/c]", nullptr, nullptr},
    {"s://[v]:1/", 0, "s", nullptr, nullptr, "[v]:1", nullptr, "/", nullptr, nullptr},
    {"s://[abc]:1/", 0, "s", nullptr, nullptr, "[abc]", "1", "/", nullptr, nullptr},
    {"modelica://Lib.Pkg/f.txt", 0, "modelica", nullptr, nullptr, "Lib.Pkg", nullptr, "/f.txt",
     nullptr, nullptr},
    {"s://h?q#f", 0, "s", nullptr, nullptr, "h", nullptr, nullptr, "q", "f"},
    {"s:/p#f", 0, "s", nullptr, nullptr, nullptr, nullptr, "/p", nullptr, "f"},
    {"s:?q", 0, "s", nullptr, nullptr, nullptr, nullptr, nullptr, "q", nullptr},
    {"relative/path", 0, "relative/path", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"mailto:someone", 1, "mailto", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

TEST(UriParse, SplitsIntoComponents) {
    for (const SplitCase& c : kSplits) {
        uri u;
        memset(&u, 0, sizeof u);
        EXPECT_EQ(uriparse(c.src, &u), c.result) << c.src;
        EXPECT_STREQ(show(u.scheme), show(c.scheme)) << c.src;
        // A refused source still has its scheme split off: mailto:someone returns 1 with "mailto"
        // in place.
        if (c.result != 0) continue;
        EXPECT_STREQ(show(u.user), show(c.user)) << c.src;
        EXPECT_STREQ(show(u.passwd), show(c.passwd)) << c.src;
        EXPECT_STREQ(show(u.host), show(c.host)) << c.src;
        EXPECT_STREQ(show(u.port), show(c.port)) << c.src;
        EXPECT_STREQ(show(u.path), show(c.path)) << c.src;
        EXPECT_STREQ(show(u.query), show(c.query)) << c.src;
        EXPECT_STREQ(show(u.fragment), show(c.fragment)) << c.src;
    }
}

TEST(UriParse, SourceLongerThanTheBufferStaysInsideIt) {
    const std::string prefixes[] = {"file://host/", "file:///", "s:/", "", "s://"};
    for (const std::string& prefix : prefixes) {
        std::string src = prefix + std::string(8000, 'a');
        uri u;
        memset(&u, 0, sizeof u);
        EXPECT_EQ(uriparse(src.c_str(), &u), 0);
        const char* last = u.path != nullptr ? u.path : u.host != nullptr ? u.host : u.scheme;
        // The pointer's range is asserted before strlen reads through it.
        ASSERT_GE(last, u.buf);
        ASSERT_LT(last, u.buf + sizeof u.buf);
        /* The component ends inside the buffer. */
        EXPECT_LE(last + strlen(last), u.buf + QEL_URI_MAX_POSITION + 1) << prefix;
    }
}

}  // namespace
}  // namespace qel_test
