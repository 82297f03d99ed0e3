/* The file of the rows as scripts share it: standard error redirected
 * into it (`> run.log 2>&1`), whose lines among the rows are the user's
 * choice; another program's bytes after the rows, which fail the run; and
 * a script's own lock on the file, which does not refuse the run it
 * guards. */
#include <gtest/gtest.h>

#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* Whether `program` is found on PATH. */
bool on_path(const std::string& program) {
    const char* path = getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

/* Starts `launcher` (a shell's or Python's command that runs "$@" with its
 * redirections) with the importer and `args` after it, in the folder
 * `dir`, as `setup`'s user where one is given and with its environment. */
pid_t start_launched(const std::vector<std::string>& launcher, const std::vector<std::string>& args,
                     const std::string& dir, ChildSetup setup = {}) {
    setup.launcher = launcher;
    setup.cwd = dir;
    return start(args, std::string(), setup);
}

/* A shell that runs the importer with `redirections`. */
std::vector<std::string> shell(const std::string& redirections, const char* program = "sh") {
    return {program, "-c", "exec \"$@\" " + redirections, program};
}

/* The header and the rows among the other lines of `text`. */
std::string rows_of(const std::string& text) {
    std::istringstream lines(text);
    std::string rows;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("time,", 0) == 0 || (!line.empty() && isdigit((unsigned char)line[0]))) {
            rows += line + "\n";
        }
    }
    return rows;
}

/* Where standard error is the file of the rows, as the usual ways to keep
 * a run's whole output make it (a shell's 2>&1 and &>, >> into a log,
 * nohup's nohup.out, Python's stderr=subprocess.STDOUT), the unit's log,
 * what it prints and the progress line come among the rows, as the user
 * chose: the run ends with success, every row in the file (every such run
 * failed as "cut or written over" where the unit logged a line). So does
 * a run whose file grows past the 64 KiB that the check of the rows reads
 * back at a time, one whose one description of the file is non-blocking,
 * and one whose two opened apart are no regular file (`> /dev/null 2>
 * /dev/null`). The description the caller shares with the run keeps its
 * status flags. */
TEST(ImporterTool, StandardErrorInTheFileOfTheRowsIsTheUsersChoice) {
    struct Case {
        const char* what;
        std::vector<std::string> launcher;
        int runs;
        const char* stop_time = "2";
        /* The file's least size, where the case needs one. */
        size_t at_least = 0;
        /* The system refuses to compare two descriptors (kcmp), as a
         * container may: the two are still found to share one offset. */
        bool kcmp_refused = false;
        /* The status flags, besides O_WRONLY, of a description of run.log
         * that the test opens (emptying it) and keeps, given as standard
         * output, where -1 (the launcher opens the file). */
        int flags = -1;
        /* The rows go to run.log, where not to /dev/null. */
        bool logged = true;
    };
    const Case kCases[] = {
        {"> run.log 2>&1", shell("> run.log 2>&1"), 1},
        {"&> run.log", shell("&> run.log", "bash"), 1},
        {">> run.log 2>&1, twice (nohup's nohup.out too)", shell(">> run.log 2>&1"), 2},
        {">> run.log 2>> run.log", shell(">> run.log 2>> run.log"), 1},
        {"Python's stderr=subprocess.STDOUT",
         {"python3", "-c",
          "import subprocess, sys\n"
          "with open('run.log', 'w') as f:\n"
          "    sys.exit(subprocess.run(sys.argv[1:], stdout=f, stderr=subprocess.STDOUT).returncode)\n"},
         1},
        {"> run.log 2>&1, past 64 KiB", shell("> run.log 2>&1"), 1, "200", 3 << 16},
        {"> run.log 2>&1, kcmp refused", shell("> run.log 2>&1"), 1, "2", 0, true},
        {">> run.log 2>&1, kcmp refused", shell(">> run.log 2>&1"), 1, "2", 0, true},
        {"the caller's description 2>&1", shell("2>&1"), 1, "2", 0, false, 0},
        {"the caller's description 2>&1, kcmp refused", shell("2>&1"), 1, "2", 0, true, 0},
        {"the caller's non-blocking description 2>&1", shell("2>&1"), 1, "2", 0, false, O_NONBLOCK},
        {"the caller's non-blocking description 2>&1, kcmp refused", shell("2>&1"), 1, "2", 0, true,
         O_NONBLOCK},
        {"> /dev/null 2> /dev/null", shell("> /dev/null 2> /dev/null"), 1, "2", 0, false, -1, false},
        {"> /dev/null 2> /dev/null, kcmp refused", shell("> /dev/null 2> /dev/null"), 1, "2", 0, true,
         -1, false},
    };
    for (const Case& c : kCases) {
        if (!on_path(c.launcher[0])) {
            fprintf(stderr, "skipped %s: no %s on PATH\n", c.what, c.launcher[0].c_str());
            continue;
        }
        Folder dir;
        std::vector<std::string> args = stand_in_library(dir.path());
        args.insert(args.end(), {"--stop-time", c.stop_time, "--set", "log_calls=1", "--log-all",
                                 "--set", "banner=1", "--progress"});
        std::string expected;
        for (int run = 0; run < c.runs; ++run) {
            bool killed = false;
            ChildSetup setup;
            if (c.kcmp_refused) {
                setup.environment = {{"LD_PRELOAD", QEL_UNPACK_SHIM}, {"QEL_SHIM_REFUSE", "kcmp"}};
            }
            if (c.flags >= 0) {
                setup.out = open((dir / "run.log").c_str(),
                                 O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | c.flags, 0644);
                ASSERT_GE(setup.out, 0) << strerror(errno);
            }
            const int flags_before = setup.out >= 0 ? fcntl(setup.out, F_GETFL) : -1;
            const int code =
                wait_at_most(start_launched(c.launcher, args, dir.path(), setup), 60, killed);
            EXPECT_EQ(code, 0) << c.what << ", run " << run + 1 << "\n" << contents(dir / "run.log");
            if (setup.out >= 0) {
                EXPECT_EQ(fcntl(setup.out, F_GETFL), flags_before)
                    << c.what << ": the description's status flags changed";
                close(setup.out);
            }
            if (!c.logged) continue;
            std::vector<std::string> alone = stand_in_library(dir.path());
            alone.insert(alone.end(), {"--stop-time", c.stop_time, "--csv", dir / "alone.csv"});
            std::string err;
            ASSERT_EQ(run_plain(alone, err), 0) << err;
            expected += contents(dir / "alone.csv");
        }
        if (!c.logged) {
            EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"stand_in.xml"}) << c.what;
            continue;
        }
        const std::string log = contents(dir / "run.log");
        EXPECT_GE(log.size(), c.at_least) << c.what;
        EXPECT_EQ(rows_of(log), expected) << c.what << "\n" << log.substr(0, 2000);
        /* Lines of the log between the rows, or the case shows nothing. */
        const size_t header = log.find("time,y\n");
        EXPECT_NE(log.find("[OK][logAll] stand_in: fmi2DoStep called\n", header), std::string::npos)
            << c.what << "\n" << log;
        EXPECT_NE(log.find("stand-in unit: a step\n", header), std::string::npos) << c.what;
        EXPECT_NE(log.find("qel_import: t = "), std::string::npos) << c.what << ": no progress";
    }
}

/* Where standard error shares the file, the checks of the file hold as
 * they do otherwise: a run whose file is cut, emptied or removed under
 * it fails at its end, and of two runs redirected into one file at once,
 * the second is refused and the first fails (the shell empties the file
 * for the second). A file the run may not read (mode 0200, a user who is
 * not root) is judged by its holes and by where the rows landed. */
TEST(ImporterTool, ACutOrRemovedFileSharedWithStandardErrorFailsTheRun) {
    enum class Change {
        SecondRun,
        EmptiedDuringTheRows,
        EmptiedAfterTheLastRow,
        CutToHalf,
        WrittenOver,
        Removed
    };
    struct Case {
        const char* what;
        const char* redirections;
        Change change;
        bool readable;
    };
    const Case kCases[] = {
        {"a second run at once", "> run.log 2>&1", Change::SecondRun, true},
        {"emptied during the rows", "> run.log 2>&1", Change::EmptiedDuringTheRows, true},
        {"emptied during the rows", ">> run.log 2>&1", Change::EmptiedDuringTheRows, true},
        {"emptied during the rows, unreadable", "> run.log 2>&1", Change::EmptiedDuringTheRows,
         false},
        {"emptied during the rows, unreadable", ">> run.log 2>&1", Change::EmptiedDuringTheRows,
         false},
        {"emptied after the last row", "> run.log 2>&1", Change::EmptiedAfterTheLastRow, true},
        {"emptied after the last row", ">> run.log 2>&1", Change::EmptiedAfterTheLastRow, true},
        {"cut to half after the last row", "> run.log 2>&1", Change::CutToHalf, true},
        {"cut to half after the last row", ">> run.log 2>> run.log", Change::CutToHalf, true},
        {"a row written over", "> run.log 2>&1", Change::WrittenOver, true},
        {"a row written over", ">> run.log 2>> run.log", Change::WrittenOver, true},
        {"removed", ">> run.log 2>&1", Change::Removed, true},
    };
    ChildSetup ordinary;
    const std::string trouble = ordinary_user(ordinary);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    for (const Case& c : kCases) {
        const std::string what = std::string(c.redirections) + ", " + c.what;
        /* Held after its last row, or going on with a line of the unit's
         * after every row. */
        const bool held = c.change != Change::SecondRun && c.change != Change::EmptiedDuringTheRows;
        ChildSetup setup;
        if (!c.readable) setup = ordinary;
        Folder dir(setup), tmp(setup);
        const std::string log = dir / "run.log";
        setup.environment = {{"QEL_STAND_IN_MARK", dir / "held"}, {"TMPDIR", tmp.path()}};
        if (!c.readable) {
            const int made = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0200);
            ASSERT_EQ(fchown(made, setup.user, setup.group), 0);
            close(made);
        }
        std::vector<std::string> args = {stand_in_fmu(tmp.path())};
        if (held) {
            args.insert(args.end(), {"--set", "hold_in=3", "--stop-time", "100"});
        } else {
            args.insert(args.end(), {"--set", "banner=1", "--stop-time", "3e5", "--step", "1"});
        }
        const pid_t pid = start_launched(shell(c.redirections), args, dir.path(), setup);
        struct stat st;
        if (held) {
            ASSERT_TRUE(wait_until([&] { return access((dir / "held").c_str(), F_OK) == 0; }))
                << what << "\n" << contents(log);
        } else {
            ASSERT_TRUE(wait_until([&] { return stat(log.c_str(), &st) == 0 && st.st_size > 100000; }))
                << what << "\n" << contents(log);
        }
        bool killed = false;
        if (c.change == Change::SecondRun) {
            const pid_t second = start_launched(shell(c.redirections), args, dir.path(), setup);
            EXPECT_EQ(wait_at_most(second, 60, killed), 1) << what;
            EXPECT_EQ(contents(log).rfind("qel_import: cannot write standard output: another run "
                                          "writes it (it is locked)\n",
                                          0),
                      0u)
                << what << "\n" << contents(log).substr(0, 300);
        } else if (c.change == Change::Removed) {
            ASSERT_EQ(unlink(log.c_str()), 0);
        } else if (c.change == Change::WrittenOver) {
            const int other = open(log.c_str(), O_WRONLY);
            EXPECT_EQ(pwrite(other, "9.9,9", 5, 20), 5);
            close(other);
        } else {
            ASSERT_EQ(stat(log.c_str(), &st), 0);
            ASSERT_EQ(truncate(log.c_str(), c.change == Change::CutToHalf ? st.st_size / 2 : 0), 0);
        }
        unlink((dir / "held").c_str());
        EXPECT_EQ(wait_at_most(pid, 120, killed), 1) << what;
        /* A test that is not root runs as the run's user, and reads the
         * file only once its mode lets it. */
        if (!c.readable && c.change != Change::Removed) {
            ASSERT_EQ(chmod(log.c_str(), 0600), 0);
        }
        /* The message goes where standard error goes: into the file, where
         * it is still there. */
        if (c.change != Change::Removed) {
            EXPECT_NE(contents(log).find("qel_import: the file of standard output was cut or "
                                         "written over during the run"),
                      std::string::npos)
                << what << "\n" << contents(log).substr(0, 300);
        }
    }
}

/* Bytes that another program appends after the rows, 1 MB with >> here,
 * as it might while the run ends (its unit is terminated), fail the run,
 * whatever the file is: named, standard output's (emptied, or appended
 * to), or shared with standard error (exit 0, the rows followed by the
 * other's bytes, which a reader took for a last row). A file written over
 * in place (1<>) keeps the lines after the rows that it held before, as
 * the run leaves them. */
TEST(ImporterTool, AnotherProgramsBytesAfterTheRowsFailTheRun) {
    struct Case {
        const char* redirections;
        bool named;
    };
    const Case kCases[] = {{"2> err.txt", true},
                           {"> out.csv 2> err.txt", false},
                           {">> out.csv 2> err.txt", false},
                           {"> out.csv 2>&1", false},
                           {">> out.csv 2>&1", false},
                           {"&> out.csv", false}};
    const std::string bytes(1 << 20, 'J');
    for (const Case& c : kCases) {
        Folder dir, tmp;
        const std::string csv = dir / "out.csv";
        ChildSetup setup;
        setup.environment = {{"QEL_STAND_IN_MARK", dir / "held"}, {"TMPDIR", tmp.path()}};
        std::vector<std::string> args = {stand_in_fmu(tmp.path()), "--set", "hold_in=3",
                                         "--stop-time", "1"};
        if (c.named) args.insert(args.end(), {"--csv", csv});
        const pid_t pid = start_launched(
            shell(c.redirections, strncmp(c.redirections, "&>", 2) == 0 ? "bash" : "sh"), args,
            dir.path(), setup);
        ASSERT_TRUE(wait_until([&] { return access((dir / "held").c_str(), F_OK) == 0; }))
            << c.redirections << "\n" << contents(dir / "err.txt") << contents(csv);
        const int other = open(csv.c_str(), O_WRONLY | O_APPEND);
        EXPECT_EQ(write(other, bytes.data(), bytes.size()), (ssize_t)bytes.size());
        close(other);
        unlink((dir / "held").c_str());
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 60, killed), 1) << c.redirections;
        const std::string said = contents(strstr(c.redirections, "err.txt") ? dir / "err.txt" : csv);
        EXPECT_NE(said.find(std::string("qel_import: ") +
                            (c.named ? "the CSV file " + csv : "the file of standard output") +
                            " was appended to during the run (by another program): it holds bytes "
                            "after the rows that this run did not write\n"),
                  std::string::npos)
            << c.redirections << "\n" << said.substr(said.size() > 400 ? said.size() - 400 : 0);
    }

    Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string earlier(1000, '#');
    std::ofstream(csv) << earlier;
    bool killed = false;
    const pid_t pid = start_launched(shell("1<> out.csv 2> err.txt"),
                                     {QEL_DECAY_FMU, "--stop-time", "0.01", "--output", "x"},
                                     dir.path());
    EXPECT_EQ(wait_at_most(pid, 60, killed), 0) << contents(dir / "err.txt");
    const std::string rows = "time,x\n0.00,1\n0.01,0.9900508029769851\n";
    EXPECT_EQ(contents(csv), rows + earlier.substr(rows.size()));
}

/* A script that guards its run with its own lock on the file, as
 * flock(1) takes one (`flock all.csv -c 'qel_import ... >> all.csv'`,
 * `flock -s`, `flock out.csv -c 'qel_import ... --csv out.csv'`), does not
 * have the run refused (it was, "another run writes it (it is locked)"),
 * while two runs on the file still exclude each other under that lock. */
TEST(ImporterTool, AScriptsOwnLockDoesNotRefuseTheRunItGuards) {
    struct Case {
        const char* what;
        int lock;
        bool named;
    };
    const Case kCases[] = {{"flock all.csv, >> all.csv", LOCK_EX, false},
                           {"flock -s all.csv, >> all.csv", LOCK_SH, false},
                           {"flock all.csv, --csv all.csv", LOCK_EX, true},
                           {"flock -s all.csv, --csv all.csv", LOCK_SH, true}};
    for (const Case& c : kCases) {
        Folder dir, tmp;
        const std::string csv = dir / "all.csv";
        /* The script's lock, through a descriptor of its own, as flock(1)
         * opens the file. */
        const int script = open(csv.c_str(), O_RDONLY | O_CREAT, 0644);
        ASSERT_GE(script, 0);
        ASSERT_EQ(flock(script, c.lock | LOCK_NB), 0);
        ChildSetup setup;
        setup.environment = {{"QEL_STAND_IN_MARK", dir / "held"}, {"TMPDIR", tmp.path()}};
        auto run_into = [&](const std::vector<std::string>& args, const char* err) {
            std::vector<std::string> all = args;
            if (c.named) all.insert(all.end(), {"--csv", csv});
            return start_launched(shell(std::string(c.named ? "" : ">> all.csv ") + "2> " + err), all,
                                  dir.path(), setup);
        };
        bool killed = false;
        const std::vector<std::string> brief = {QEL_DECAY_FMU, "--stop-time", "0.01", "--output",
                                                "x"};
        EXPECT_EQ(wait_at_most(run_into(brief, "err.txt"), 60, killed), 0)
            << c.what << "\n" << contents(dir / "err.txt");
        EXPECT_EQ(contents(csv), "time,x\n0.00,1\n0.01,0.9900508029769851\n") << c.what;

        const pid_t first =
            run_into({stand_in_fmu(tmp.path()), "--set", "hold_in=3", "--stop-time", "0.1"},
                     "first.txt");
        const bool held = wait_until([&] {
            return access((dir / "held").c_str(), F_OK) == 0 || gone(first);
        }) && access((dir / "held").c_str(), F_OK) == 0;
        EXPECT_TRUE(held) << c.what << "\n" << contents(dir / "first.txt");
        if (!held) {
            wait_at_most(first, 60, killed);
            close(script);
            continue;
        }
        EXPECT_EQ(wait_at_most(run_into(brief, "second.txt"), 60, killed), 1) << c.what;
        EXPECT_NE(contents(dir / "second.txt")
                      .find(std::string("qel_import: cannot write ") +
                            (c.named ? csv : std::string("standard output")) +
                            ": another run writes it (it is locked)\n"),
                  std::string::npos)
            << c.what << "\n" << contents(dir / "second.txt");
        unlink((dir / "held").c_str());
        EXPECT_EQ(wait_at_most(first, 60, killed), 0) << c.what << "\n" << contents(dir / "first.txt");
        close(script);
    }
}

}  // namespace
}  // namespace qel_import_test
