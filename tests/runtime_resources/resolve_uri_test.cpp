/* Resolution of modelica:// and file:// URIs to file-system paths. */
#include <gtest/gtest.h>

#include <string>

#include "bare_instance.h"
#include "qel_load_resource.h"
#include "resource_test_support.h"

namespace qel_test {
namespace {

struct UriCase {
    const char* uri;
    const char* location; /* answer for the library "Library" */
    const char* result;
    const char* error; /* text of the logged error, or null for none */
};

const UriCase kCases[] = {
    {"file:///C:/dir/a%20b.txt", nullptr, "/C:/dir/a b.txt", nullptr},
    {"file:///opt/unit/resources/road.crg", nullptr, "/opt/unit/resources/road.crg", nullptr},
    {"FILE:///x/y", nullptr, "/x/y", nullptr},
    {"file:/x/y", nullptr, "/x/y", nullptr},
    {"file://localhost/x/a%20b", nullptr, "/x/a b", nullptr},
    {"file://LOCALHOST/x/y", nullptr, "/x/y", nullptr},
    {"file://localhost:21/x", nullptr, "localhost:21/x", nullptr},
    {"file://user@localhost/p", nullptr, "user@localhost/p", nullptr},
    {"file://localhost@host/p", nullptr, "localhost@host/p", nullptr},
    {"file://srv:8080/x", nullptr, "srv:8080/x", nullptr},
    {"file://user:pw@host:21/p%41th", nullptr, "user:pw@host:21/pAth", nullptr},
    {"file://host", nullptr, "host", "File URI is empty"},
    {"file:", nullptr, "", "File URI is empty"},
    {"file:///tmp/x%4", nullptr, "/tmp/x", "Invalid percent encoding at the end of URI"},
    {"file:///tmp/x%", nullptr, "/tmp/x", "Invalid percent encoding at the end of URI"},
    {"file:///tmp/x%zz/y", nullptr, "/tmp/x", "Invalid percent encoding in URI"},
    {"modelica://Library.Sub.Pkg/file.txt", "L", "L/Sub/Pkg/file.txt", nullptr},
    {"Modelica://Library/file%20one.txt", "/libs/Library", "/libs/Library/file one.txt", nullptr},
    {"modelica://Library.Sub.Pkg/file.txt", nullptr, "modelica://Library.Sub.Pkg/file.txt",
     "Modelica library not found"},
    {"modelica:///Library/file.txt", "L", "modelica:///Library/file.txt",
     "Modelica URI names no library"},
    {"relative/path.txt", nullptr, "relative/path.txt", nullptr},
    {"C:/dir/file.txt", nullptr, "C:/dir/file.txt", nullptr},
    {"C:\\dir\\file.txt", nullptr, "C:\\dir\\file.txt", nullptr},
    {"mailto:someone", nullptr, "mailto:someone", nullptr},
    {"http://host/x", nullptr, "http://host/x", nullptr},
};

TEST(ResolveUri, ResolvesEachKindOfReference) {
    for (const UriCase& c : kCases) {
        BareInstance instance;
        g_library_location = c.location;
        char res[512];
        memset(res, 'x', sizeof res);
        qel_resolve_uri(instance.qel(), res, c.uri, sizeof res);
        EXPECT_STREQ(res, c.result) << c.uri;
        if (c.error != nullptr) {
            EXPECT_TRUE(instance.contains(c.error)) << c.uri << "\n" << instance.text();
        } else {
            EXPECT_FALSE(instance.contains("<Error>")) << c.uri << "\n" << instance.text();
        }
    }
    g_library_location = nullptr;
}

TEST(ResolveUri, ResultLongerThanTheBufferIsCutAndReported) {
    const std::string long_path = "/" + std::string(100, 'p');
    const std::string uris[] = {"file://" + long_path, long_path};
    for (const std::string& uri : uris) {
        BareInstance instance;
        char res[32];
        memset(res, 'x', sizeof res);
        qel_resolve_uri(instance.qel(), res, uri.c_str(), 20);
        EXPECT_EQ(std::string(res), long_path.substr(0, 19)) << uri;
        EXPECT_TRUE(instance.contains("File path too long")) << uri;
        for (size_t i = 20; i < sizeof res; ++i) EXPECT_EQ(res[i], 'x');
    }
}

TEST(ResolveUri, OverlongLibraryPathIsReportedNotCopied) {
    BareInstance instance;
    g_library_location = "L";
    std::string uri = "modelica://Library." + std::string(300, 'P') + "/f";
    char res[512];
    qel_resolve_uri(instance.qel(), res, uri.c_str(), sizeof res);
    EXPECT_TRUE(instance.contains("File path too long"));
    EXPECT_STREQ(res, "");
    g_library_location = nullptr;
}

}  // namespace
}  // namespace qel_test
