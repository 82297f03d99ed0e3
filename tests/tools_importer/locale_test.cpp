/* The numbers the importer writes and reads keep the C locale's form when
 * the unit takes the user's locale for the whole process, as units that
 * embed a GUI toolkit or an interpreter do, and that locale writes a
 * decimal comma: the rows, the progress lines, the importer's messages and
 * the unit's log read as in a run without it, and a value of the command
 * line read after the unit is loaded means what it says. The locale,
 * de_DE.UTF-8, is made with localedef into a folder of the test's own, as
 * the machine need not have it installed. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* de_DE.UTF-8 made into `dir`, for LOCPATH; empty where it was made and
 * writes a decimal comma, else what went wrong. */
std::string make_decimal_comma_locale(const Folder& dir) {
    const std::string made = dir / "de_DE.UTF-8";
    const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "' >'" +
                                dir / "localedef.txt" + "' 2>&1";
    /* Its status is no guide: localedef answers 1 for warnings alone. */
    if (system(command.c_str()) == -1) return "localedef could not be started";
    /* Looked at in a child process: the C library keeps memory of a
     * locale found through LOCPATH, which a leak checker would count. */
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        setenv("LOCPATH", dir.path().c_str(), 1);
        const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", (locale_t)0);
        const std::string told = german != (locale_t)0 ? nl_langinfo_l(RADIXCHAR, german) : "";
        const ssize_t written = write(ends[1], told.data(), told.size());
        _exit(german != (locale_t)0 && written == (ssize_t)told.size() ? 0 : 1);
    }
    close(ends[1]);
    std::string point;
    char buffer[64];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) point.append(buffer, (size_t)n);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "localedef made no de_DE.UTF-8 (the package locales holds its sources, "
               "/usr/share/i18n/locales):\n" + contents(dir / "localedef.txt");
    }
    return point == "," ? std::string() : "de_DE.UTF-8 writes the decimal point \"" + point + "\"";
}

/* Standard error with the elapsed seconds of the progress lines, which
 * vary, left out. */
std::string without_seconds(const std::string& err) {
    return std::regex_replace(err, std::regex(", [0-9]+ s elapsed"), ", _ s elapsed");
}

TEST(ImporterTool, WritesAndReadsNumbersWithADecimalPointUnderAUnitsLocaleOfADecimalComma) {
    Folder dir;
    const std::string locale_error = make_decimal_comma_locale(dir);
    ASSERT_EQ(locale_error, "");
    struct Case {
        const char* what;
        std::vector<std::string> args;
        /* The unit takes the locale already when it is loaded, before the
         * importer reads the values of --set; else in fmi2Instantiate. */
        bool on_load;
        int exit_code;
        std::vector<std::string> rows;
        std::string err;
    };
    const Case kCases[] = {
        {"the rows and the progress",
         {"--progress"},
         false,
         0,
         {"time,y", "0.0,0", "0.1,0.1", "0.2,0.2", "0.3,0.30000000000000004", "0.4,0.4", "0.5,0.5",
          "0.6,0.6000000000000001", "0.7,0.7000000000000001", "0.8,0.8", "0.9,0.9", "1.0,1"},
         "qel_import: t = 0.1 s of 1.0 s (10 %), _ s elapsed\n"
         "qel_import: t = 0.2 s of 1.0 s (20 %), _ s elapsed\n"
         "qel_import: t = 0.3 s of 1.0 s (30 %), _ s elapsed\n"
         "qel_import: t = 0.4 s of 1.0 s (40 %), _ s elapsed\n"
         "qel_import: t = 0.5 s of 1.0 s (50 %), _ s elapsed\n"
         "qel_import: t = 0.6 s of 1.0 s (60 %), _ s elapsed\n"
         "qel_import: t = 0.7 s of 1.0 s (70 %), _ s elapsed\n"
         "qel_import: t = 0.8 s of 1.0 s (80 %), _ s elapsed\n"
         "qel_import: t = 0.9 s of 1.0 s (90 %), _ s elapsed\n"
         "qel_import: t = 1.0 s of 1.0 s (100 %), _ s elapsed\n"},
        {"a failed step",
         {"--set", "fail_at=3"},
         false,
         1,
         {"time,y", "0.0,0", "0.1,0.1", "0.2,0.2"},
         "qel_import: the step from t = 0.2 failed (Error)\n"},
        /* The unit formats its message with %.17g through the logger. */
        {"the unit's log",
         {"--set", "one_step=1", "--stop-time", "0.25"},
         false,
         1,
         {"time,y", "0.00,0", "0.10,0.1", "0.20,0.2"},
         "[Error][logStatusError] stand_in: fmi2DoStep: the step from 0.20000000000000001 by "
         "0.049999999999999989 is not the step from 0.20000000000000001 by 0.10000000000000001 "
         "that this unit takes\n"
         "qel_import: the step from t = 0.20 failed (Error)\n"},
        {"a value set",
         {"--set", "p=0.5", "--output", "p", "--stop-time", "0.2"},
         true,
         0,
         {"time,p", "0.0,0.5", "0.1,0.5", "0.2,0.5"},
         ""},
        {"a value with a decimal comma",
         {"--set", "p=0,5", "--output", "p"},
         true,
         2,
         {},
         "qel_import: cannot set p to 0,5: a Real variable takes a finite number, written "
         "with a decimal point (0.5), not a comma\n"
         "Try 'qel_import --help' for more information.\n"},
    };
    const std::vector<std::pair<std::string, std::string>> kDecimalComma = {
        {"LOCPATH", dir.path()}, {"LC_ALL", "de_DE.UTF-8"}, {"QEL_STAND_IN_LOCALE", ""}};
    for (const Case& c : kCases) {
        for (const bool comma : {false, true}) {
            ChildSetup setup;
            if (comma) setup.environment = kDecimalComma;
            if (comma && c.on_load) setup.environment.push_back({"QEL_STAND_IN_LOCALE_ON_LOAD", ""});
            std::vector<std::string> args = stand_in_library(dir.path());
            args.insert(args.end(), c.args.begin(), c.args.end());
            const std::string csv = dir / "out.csv", err = dir / "err.txt";
            args.insert(args.end(), {"--csv", csv});
            bool killed = false;
            const int code = wait_at_most(start(args, err, setup), 60, killed);
            const std::string what =
                std::string(c.what) + (comma ? ", the unit in de_DE.UTF-8" : ", in the C locale");
            const std::string said = contents(err);
            EXPECT_EQ(code, c.exit_code) << what << "\n" << said;
            EXPECT_EQ(without_seconds(said), c.err) << what;
            std::vector<std::string> rows;
            std::istringstream text(contents(csv));
            for (std::string line; std::getline(text, line);) rows.push_back(line);
            EXPECT_EQ(rows, c.rows) << what;
            unlink(csv.c_str());
        }
    }
}

/* The C locale is the importer's own, for its numbers alone: the unit's
 * thread has the unit's locale back after every number the importer
 * writes, so that what the unit itself prints (banner=3, at every step,
 * after the rows before it) follows the locale it chose. */
TEST(ImporterTool, LeavesTheUnitItsOwnLocaleForWhatItPrints) {
    Folder dir;
    const std::string locale_error = make_decimal_comma_locale(dir);
    ASSERT_EQ(locale_error, "");
    for (const bool comma : {false, true}) {
        ChildSetup setup;
        if (comma) {
            setup.environment = {
                {"LOCPATH", dir.path()}, {"LC_ALL", "de_DE.UTF-8"}, {"QEL_STAND_IN_LOCALE", ""}};
        }
        const std::string printed = dir / "printed.txt", csv = dir / "out.csv";
        setup.out = open(printed.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(setup.out, 0);
        std::vector<std::string> args = stand_in_library(dir.path());
        args.insert(args.end(), {"--set", "banner=3", "--stop-time", "0.3", "--csv", csv});
        bool killed = false;
        const int code = wait_at_most(start(args, dir / "err.txt", setup), 60, killed);
        close(setup.out);
        const std::string what = comma ? "the unit in de_DE.UTF-8" : "in the C locale";
        EXPECT_EQ(code, 0) << what << "\n" << contents(dir / "err.txt");
        const std::string line =
            std::string("stand-in unit: a half is ") + (comma ? "0,5" : "0.5") + "\n";
        EXPECT_EQ(contents(printed), line + line + line) << what;
        EXPECT_EQ(contents(csv), "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n0.3,0.3\n") << what;
        unlink(printed.c_str());
        unlink(csv.c_str());
    }
}

}  // namespace
}  // namespace qel_import_test
