/* The XML copy of the log in the working directory. */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "log_test_support.h"
#include "temp_folder.h"

namespace qel_test {
namespace {

namespace fs = std::filesystem;

// The tests compare the first 64 characters of a file with this text, so a change of its length
// means changing that number too.
const char kHeader[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<QELLog category=\"info\">\n";

/* Each test runs in a fresh, empty working directory. */
class LogFile : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before anything can fail, since TearDown returns to this folder.
        previous_ = fs::current_path();
        std::string pattern = qel_test::temp_root() + "/qel_log_file_XXXXXX";
        // mkdtemp replaces the X characters in the string itself, so dir_ takes the pattern only
        // afterwards.
        ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
        dir_ = pattern;
        fs::current_path(dir_);
    }
    void TearDown() override {
        // Leaves the folder before deleting it, so the process is not left in a directory that no
        // longer exists.
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }

    // Call this before the first message, because the file name is built from the instance name.
    static void copy_to_file(BareInstance& instance, const char* instance_name) {
        instance.qel()->qel_callbacks.instance_name = instance_name;
        instance.qel()->qel_callbacks.log_options.copy_log_to_file_flag = 1;
    }
    /* Deleting the log finishes and closes the file. */
    static void finish(BareInstance& instance) {
        qel_log_delete(instance.log());
        // Clears the pointer so that the deleted log cannot be reached through the instance.
        instance.qel()->log = nullptr;
    }
    // Directory order is unspecified, which does no harm while the tests expect one file or none.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
    static std::string read(const std::string& name) {
        // Binary mode keeps the line ends as written. A file that cannot be opened reads as an
        // empty string.
        std::ifstream in(name, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    fs::path previous_;
    fs::path dir_;
};

TEST_F(LogFile, HoldsWholeLinesWithCategoryPrefixesAndSingleHashes) {
    BareInstance instance;
    copy_to_file(instance, "test");
    qel_log_t* log = instance.log();
    qel_log_node(log, logInfo, "Info", "a#b <v:#i%d#>", 12);
    qel_log_node(log, logWarning, "W", "x\ny");
    qel_log_node(log, logError, "E", "bad ##");
    std::string long_text(4000, 'z');
    qel_log_comment(log, logInfo, long_text.c_str());
    // Left open on purpose: the expected text shows that deleting the log writes the closing tag
    // before the end of the document.
    qel_log_enter(log, logInfo, "Open");
    finish(instance);

    EXPECT_EQ(sizeof kHeader - 1, 64u);
    std::string content = read("TestModel_test.xml");
    ASSERT_EQ(content.compare(0, 64, kHeader), 0) << content;
    std::string after_header = content.substr(64);
    // The runtime notice is skipped without checking its wording. Its closing tag and newline are
    // 14 characters, hence the offset below.
    size_t notice_end = after_header.find("</QELRuntime>\n");
    ASSERT_EQ(after_header.rfind("<QELRuntime>", 0), 0u) << after_header;
    ASSERT_NE(notice_end, std::string::npos);
    EXPECT_EQ(after_header.substr(notice_end + 14),
              "<Info>a#b <value name=\"v\">\"#i12#\"</value></Info>\n"
              "<!-- WARNING: --> <W category=\"warning\">x&#10;y</W>\n"
              "<!-- ERROR:   --> <E category=\"error\">bad ##</E>\n" +
                  long_text +
                  "\n"
                  "<Open>\n"
                  "</Open>\n"
                  "</QELLog>\n");
    /* the host got doubled hashes and the long line in pieces */
    EXPECT_EQ(body_texts(instance)[0], "<Info>a##b <value name=\"v\">\"#i12#\"</value></Info>");
    EXPECT_EQ(body_texts(instance)[2], "<E category=\"error\">bad ####</E>");
    // Three nodes, three pieces of the 4000-character line, and the opening and closing tags of
    // Open.
    EXPECT_EQ(body_texts(instance).size(), 3u + 3u + 2u);
}

// Slashes, backslashes and runs of dots become one underscore per character, while the single dot
// in v1.2 survives. So "../evil" turns into three underscores and evil, after the underscore that
// joins it to the model name. Null and empty names share a fallback.
TEST_F(LogFile, NameStaysInTheWorkingDirectory) {
    const struct {
        const char* instance_name;
        const char* file;
    } cases[] = {
        {"test", "TestModel_test.xml"},
        {"v1.2", "TestModel_v1.2.xml"},
        {"", "TestModel_runtime_log.xml"},
        {nullptr, "TestModel_runtime_log.xml"},
        {"../evil", "TestModel____evil.xml"},
        {"a/b/c", "TestModel_a_b_c.xml"},
        {"/abs", "TestModel__abs.xml"},
        {"..\\..\\x", "TestModel_______x.xml"},
        {"...", "TestModel____.xml"},
        {"..", "TestModel___.xml"},
    };
    for (const auto& c : cases) {
        {
            BareInstance instance;
            copy_to_file(instance, c.instance_name);
            qel_log_node(instance.log(), logInfo, "M", "");
            finish(instance);
        }
        // A null name must not be streamed as a C string, so the failure message gets a
        // substitute.
        const char* shown = c.instance_name ? c.instance_name : "(null)";
        EXPECT_EQ(files(), std::vector<std::string>{c.file}) << shown;
        EXPECT_EQ(read(c.file).compare(0, 64, kHeader), 0) << shown;
        // The next case expects exactly one file, so this one's must go. files() returns a
        // finished list, so removing entries does not disturb the loop.
        for (const std::string& name : files()) fs::remove(dir_ / name);
    }
}

TEST_F(LogFile, NothingLoggedCreatesNoFile) {
    BareInstance instance(1);
    copy_to_file(instance, "quiet");
    // The message is expected to be filtered out, which shows that the copy flag alone does not
    // create a file.
    qel_log_node(instance.log(), logInfo, "Hidden", "");
    finish(instance);
    EXPECT_TRUE(files().empty());
}

TEST_F(LogFile, UncreatableFileIsReportedAndLoggingGoesOn) {
    BareInstance instance;
    copy_to_file(instance, "test");
    // The slash in the model name is kept, unlike one in the instance name, so the path leads into
    // a folder that does not exist.
    instance.qel()->qel_callbacks.model_name = "missing-dir/TestModel";
    ::testing::internal::CaptureStderr();
    qel_log_node(instance.log(), logWarning, "W", "still here");
    // The second message shows that the failure is reported once: the captured text must equal a
    // single notice, and the cleared flag stops further attempts. Both messages still reach the
    // host.
    qel_log_node(instance.log(), logWarning, "W", "and here");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "Could not open runtime log file missing-dir/TestModel_test.xml");
    EXPECT_EQ(instance.qel()->qel_callbacks.log_options.copy_log_to_file_flag, 0);
    EXPECT_EQ(body_texts(instance).size(), 2u);
    finish(instance);
    EXPECT_TRUE(files().empty());
}

}  // namespace
}  // namespace qel_test
