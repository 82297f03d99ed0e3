/* The unit's log in proportion: its messages of status OK (a unit may log
 * one for every FMI call) only with --log-all, those of every other status
 * always, each line headed by the unit's instance name, which is not the
 * importer's. */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* The lines of `text` that begin with `head`. */
size_t lines_beginning(const std::string& text, const std::string& head) {
    size_t n = 0;
    for (size_t at = 0; at < text.size(); at = text.find('\n', at) + 1) {
        n += text.compare(at, head.size(), head) == 0 ? 1 : 0;
        if (text.find('\n', at) == std::string::npos) break;
    }
    return n;
}

/* The stand-in logs one message of each status as it leaves its
 * initialization (log_calls=2). */
TEST(ImporterTool, PrintsTheUnitsMessagesOfStatusOkOnlyWithLogAll) {
    const struct {
        const char* line;
        bool by_default;
    } kStatuses[] = {
        {"[OK][logStatuses] stand_in: a message of status 0\n", false},
        {"[Warning][logStatuses] stand_in: a message of status 1\n", true},
        {"[Discard][logStatuses] stand_in: a message of status 2\n", true},
        {"[Error][logStatuses] stand_in: a message of status 3\n", true},
        {"[Fatal][logStatuses] stand_in: a message of status 4\n", true},
        {"[Pending][logStatuses] stand_in: a message of status 5\n", true},
    };
    Folder dir;
    for (const bool all : {false, true}) {
        std::vector<std::string> args = stand_in_library(dir.path());
        args.insert(args.end(), {"--set", "log_calls=2"});
        if (all) args.push_back("--log-all");
        const Outcome r = run(args);
        EXPECT_EQ(r.exit_code, 0) << r.err;
        for (const auto& s : kStatuses) {
            EXPECT_EQ(r.err.find(s.line) != std::string::npos, all || s.by_default)
                << (all ? "with" : "without") << " --log-all: " << s.line << r.err;
        }
    }
}

/* A unit that logs a line of status OK for every call it takes (log_calls=1)
 * writes none of them by default, and one for each call with --log-all. */
TEST(ImporterTool, LeavesOutALineForEveryCallUnlessAskedForTheWholeLog) {
    Folder dir;
    std::vector<std::string> args = stand_in_library(dir.path());
    args.insert(args.end(), {"--set", "log_calls=1"});
    const Outcome quiet = run(args);
    EXPECT_EQ(quiet.exit_code, 0) << quiet.err;
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.rows.size(), 12u);

    args.push_back("--log-all");
    const Outcome all = run(args);
    EXPECT_EQ(all.exit_code, 0) << all.err;
    /* Ten steps of 0.1 from 0 to 1, each one call, and every line the
     * unit's own. */
    EXPECT_EQ(lines_beginning(all.err, "[OK][logAll] stand_in: fmi2DoStep called"), 10u) << all.err;
    EXPECT_EQ(lines_beginning(all.err, "[OK][logAll] stand_in: "), lines_beginning(all.err, "["))
        << all.err;
    EXPECT_NE(all.err.find("[OK][logAll] stand_in: fmi2FreeInstance called\n"), std::string::npos)
        << all.err;
    EXPECT_EQ(all.rows, quiet.rows);
}

/* The instance is named after the model identifier, or for a unit library
 * run without a description after its file's name without .so, so that no
 * line of the unit's reads as the importer's own ("[Error][ERROR]
 * qel_import: ..."). */
TEST(ImporterTool, NamesTheInstanceAfterTheModelIdentifier) {
    Folder dir;
    const std::string described = dir / "described.xml";
    std::ofstream(described) << stand_in_description("described_name");
    const struct {
        std::vector<std::string> args;
        const char* line;
    } kCases[] = {
        {{stand_in_fmu(dir.path()), "--set", "log_calls=2"},
         "[Warning][logStatuses] stand_in: a message of status 1\n"},
        {{QEL_STAND_IN_UNIT, "--description", described, "--set", "log_calls=2"},
         "[Warning][logStatuses] described_name: a message of status 1\n"},
        {{QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1", "--output", "16",
          "--tolerance", "2"},
         "[Error][ERROR] unit_decay: <Error category=\"error\">Cannot set up an experiment"},
    };
    for (const auto& c : kCases) {
        const Outcome r = run(c.args);
        EXPECT_NE(r.err.find(c.line), std::string::npos) << c.line << "\n" << r.err;
        EXPECT_EQ(r.err.find("] qel_import:"), std::string::npos) << r.err;
    }
}

/* A message is printed whole, whatever its length: the importer formats
 * it into a buffer of 512 bytes first, and one that does not fit into it
 * again into one of its length, so lengths around that are the ones that
 * might lose a character. */
TEST(ImporterTool, PrintsTheUnitsMessagesWholeWhateverTheirLength) {
    for (const size_t length : {1, 510, 511, 512, 513, 4096}) {
        Folder dir;
        /* Its last character another, so that one lost shows. */
        const std::string text = std::string(length - 1, 'm') + "!";
        std::vector<std::string> args = stand_in_library(dir.path());
        args.insert(args.end(), {"--stop-time", "0", "--csv", dir / "out.csv"});
        ChildSetup setup;
        setup.environment = {{"QEL_STAND_IN_MESSAGE", text}};
        bool killed = false;
        EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", setup), 60, killed), 0) << length;
        EXPECT_EQ(contents(dir / "err.txt"), "[Warning][logStatusError] stand_in: " + text + "\n")
            << length;
    }
}

}  // namespace
}  // namespace qel_import_test
