/* Shared helpers of the table and data-file tests: a runtime instance that
 * is current on the thread, so that Modelica messages reach its log and
 * Modelica errors return to a try point; the decoded log text; and small
 * files written for one test. */
#ifndef QEL_TEST_TABLE_TEST_SUPPORT_H
#define QEL_TEST_TABLE_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bare_instance.h"
#include "qel_try.h"
#include "temp_folder.h"

namespace qel_test {

/* The log writes '#' and quotes inside quoted values doubled, line ends and
 * markup characters as references; messages are compared in their own
 * spelling. */
inline std::string decodeLog(const std::string& text) {
    static const char* const pairs[][2] = {{"&##10;", "\n"}, {"&quot;", "\""}, {"&lt;", "<"},
                                           {"&gt;", ">"},     {"&amp;", "&"},   {"##", "#"},
                                           {"\"\"", "\""}};
    std::string out = text;
    for (const auto& pair : pairs) {
        std::string from = pair[0];
        std::string to = pair[1];
        for (size_t pos = out.find(from); pos != std::string::npos; pos = out.find(from, pos + to.size())) {
            out.replace(pos, from.size(), to);
        }
    }
    return out;
}

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        qel_set_current(nullptr);
        qel_set_current(instance_.qel());
        std::string pattern = qel_test::temp_root() + "/qel_tables_XXXXXX";
        const char* dir = mkdtemp(&pattern[0]);
        ASSERT_NE(dir, nullptr);
        dir_ = dir;
    }

    void TearDown() override {
        qel_set_current(nullptr);
        std::string command = "rm -rf '" + dir_ + "'";
        (void)system(command.c_str());
    }

    /* Runs f under a try point; true when a Modelica error ended it. The
     * callable must keep nothing that needs destruction in its own frame. */
    template <class F>
    bool raises(F&& f) {
        volatile int result = 0;
        qel_t* qel = instance_.qel();
        QEL_TRY_CALL(qel, result, f());
        qel_set_current(qel);
        return result == -1;
    }

    std::string log() const { return decodeLog(instance_.text()); }
    bool logged(const std::string& text) const { return log().find(text) != std::string::npos; }
    void clearLog() { instance_.clear_lines(); }

    /* Writes a file of that name into the test's own folder. */
    std::string writeFile(const std::string& name, const std::string& content) {
        std::string path = dir_ + "/" + name;
        FILE* fp = fopen(path.c_str(), "wb");
        EXPECT_NE(fp, nullptr);
        if (fp != nullptr) {
            fwrite(content.data(), 1, content.size(), fp);
            fclose(fp);
        }
        return path;
    }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    BareInstance instance_;
    std::string dir_;
};

}  // namespace qel_test

#endif
