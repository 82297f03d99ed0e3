/* The file of the rows as scripts share it: standard error redirected
 * into it (`> run.log 2>&1`), whose lines among the rows are the user's
 * choice; another program's bytes after the rows, which fail the run; a
 * script's own lock on the file, which does not refuse the run it
 * guards; and one description of it handed to runs side by side, which
 * only the first writes, and to runs in turn. */
#include <gtest/gtest.h>

#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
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
            EXPECT_EQ(contents(log).rfind(std::string("qel_import: cannot write standard output "
                                                      "(run.log)") +
                                              kAnotherRunWritesIt,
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
                            (c.named ? csv : std::string("standard output (all.csv)")) +
                            kAnotherRunWritesIt),
                  std::string::npos)
            << c.what << "\n" << contents(dir / "second.txt");
        unlink((dir / "held").c_str());
        EXPECT_EQ(wait_at_most(first, 60, killed), 0) << c.what << "\n" << contents(dir / "first.txt");
        close(script);
    }
}

/* The rows of a short run of unit_decay.fmu. */
const std::vector<std::string> kBriefDecay = {QEL_DECAY_FMU, "--stop-time", "0.01", "--output",
                                              "x"};
const char kBriefRows[] = "time,x\n0.00,1\n0.01,0.9900508029769851\n";

/* What a run refused through the description another run writes through
 * says, its file named `file` (none where empty). */
std::string refused(const std::string& file) {
    return "qel_import: cannot write standard output" + (file.empty() ? "" : " (" + file + ")") +
           kAnotherRunWritesIt;
}

/* The rows the stand-in unit writes with `args`, run alone into a file of
 * its own in `dir`. */
std::string alone(std::vector<std::string> args, const std::string& dir) {
    args.insert(args.end(), {"--csv", dir + "/alone.csv"});
    std::string err;
    EXPECT_EQ(run_plain(args, err), 0) << err;
    return contents(dir + "/alone.csv");
}

/* Runs started side by side under one redirection (`xargs -P2 qel_import
 * ... > all.log 2>&1`, two jobs of a script started with `> all.log`)
 * share one open file description of the file, and so its open file
 * description lock: both went on, and with standard error in the file
 * both ended 0, the second's header and rows among the first's; with
 * standard error elsewhere both failed at their end. The second is
 * refused before it writes anything, and the first ends 0, its rows
 * whole, followed by the second's message where standard error is the
 * file; also where the description appends, and where a script holds a
 * flock lock through it. The message names the file (it said only
 * "standard output", which in a script of many runs is any of its
 * files): as a shell reads it back, relative to where the runs started,
 * or whole where they started elsewhere; and it names what to do
 * instead. Where the file has no name left (removed meanwhile), it names
 * none, rather than the name the system keeps for it ("all.log
 * (deleted)"). */
TEST(ImporterTool, ASecondRunThroughTheFirstsDescriptionIsRefusedBeforeItWrites) {
    struct Case {
        const char* what;
        bool errors_in_it;
        int flags;
        bool flocked;
        /* The file's name in the folder, and as the message names it (DIR
         * the folder's real path, "" none). */
        const char* name = "all.log";
        const char* named = "all.log";
        /* The runs start in another folder, not the file's. */
        bool elsewhere = false;
        /* The file is removed once the first run holds. */
        bool removed = false;
    };
    const Case kCases[] = {
        {"> all.log 2>&1", true, 0, false},
        {">> all.log 2>&1", true, O_APPEND, false},
        {"> all.log", false, 0, false},
        {">> all.log", false, O_APPEND, false},
        {"> all.log 2>&1, flock on it", true, 0, true},
        {"> 'my all.log' 2>&1", true, 0, false, "my all.log", "'my all.log'"},
        {"> all.log, started elsewhere", false, 0, false, "all.log", "DIR/all.log", true},
        {"> all.log, removed", false, 0, false, "all.log", "", false, true},
    };
    for (const Case& c : kCases) {
        Folder dir, tmp, elsewhere;
        char real[PATH_MAX];
        ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
        std::string named = c.named;
        if (named.compare(0, 3, "DIR") == 0) named = real + named.substr(3);
        const std::string file = dir / c.name;
        const std::vector<std::string> held = {stand_in_fmu(tmp.path()), "--set", "hold_in=3",
                                               "--stop-time", "0.3"};
        const std::string rows = alone({stand_in_fmu(tmp.path()), "--stop-time", "0.3"}, dir.path());
        ChildSetup setup;
        setup.environment = {{"QEL_STAND_IN_MARK", dir / "held"}, {"TMPDIR", tmp.path()}};
        setup.cwd = c.elsewhere ? elsewhere.path() : dir.path();
        setup.out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | c.flags, 0644);
        ASSERT_GE(setup.out, 0) << strerror(errno);
        /* What the file holds, read also once it is removed. */
        const int reader = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(reader, 0) << strerror(errno);
        const std::string kept = "/proc/self/fd/" + std::to_string(reader);
        if (c.flocked) {
            ASSERT_EQ(flock(setup.out, LOCK_EX | LOCK_NB), 0) << strerror(errno);
        }
        if (c.errors_in_it) setup.launcher = shell("2>&1");
        auto start_one = [&](const std::vector<std::string>& args, const char* err) {
            return start(args, c.errors_in_it ? std::string() : dir / err, setup);
        };
        const pid_t first = start_one(held, "first.txt");
        const bool holding = wait_until([&] {
            return access((dir / "held").c_str(), F_OK) == 0 || gone(first);
        }) && access((dir / "held").c_str(), F_OK) == 0;
        EXPECT_TRUE(holding) << c.what << "\n" << contents(kept) << contents(dir / "first.txt");
        bool killed = false;
        if (holding) {
            if (c.removed) {
                EXPECT_EQ(unlink(file.c_str()), 0) << strerror(errno);
            }
            EXPECT_EQ(wait_at_most(start_one(kBriefDecay, "second.txt"), 60, killed), 1) << c.what;
            unlink((dir / "held").c_str());
        }
        /* A file removed under it fails the run at its end. */
        EXPECT_EQ(wait_at_most(first, 60, killed), c.removed ? 1 : 0)
            << c.what << "\n" << contents(kept) << contents(dir / "first.txt");
        close(setup.out);
        if (c.errors_in_it) {
            EXPECT_EQ(contents(kept), rows + refused(named)) << c.what;
        } else {
            EXPECT_EQ(contents(kept), rows) << c.what;
            EXPECT_EQ(contents(dir / "second.txt"), refused(named)) << c.what;
        }
        close(reader);
    }
}

/* Runs side by side whose rows go to what is no regular file go on, and
 * both end 0: their rows do not mix in a file there, and what they go to
 * is shared on purpose (to /dev/null through one description, `xargs -P2
 * qel_import ... > /dev/null`, or each through its own, --csv /dev/null;
 * to the one terminal they were started on). */
TEST(ImporterTool, RunsAtOnceIntoWhatIsNoRegularFileGoOn) {
    enum class Rows { NullShared, NullApart, Terminal };
    const struct {
        const char* what;
        Rows rows;
    } kCases[] = {{"> /dev/null", Rows::NullShared},
                  {"--csv /dev/null", Rows::NullApart},
                  {"> a terminal", Rows::Terminal}};
    for (const auto& c : kCases) {
        Folder dir, tmp;
        const std::string held = dir / "held";
        ChildSetup setup;
        setup.environment = {{"QEL_STAND_IN_MARK", held}, {"TMPDIR", tmp.path()}};
        int terminal = -1;
        if (c.rows == Rows::NullShared) {
            setup.out = open("/dev/null", O_WRONLY | O_CLOEXEC);
            ASSERT_GE(setup.out, 0) << strerror(errno);
        } else if (c.rows == Rows::Terminal) {
            terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            ASSERT_GE(terminal, 0) << strerror(errno);
            char name[128];
            ASSERT_TRUE(grantpt(terminal) == 0 && unlockpt(terminal) == 0 &&
                        ptsname_r(terminal, name, sizeof name) == 0)
                << strerror(errno);
            setup.out = open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
            ASSERT_GE(setup.out, 0) << name << ": " << strerror(errno);
            const int flags = fcntl(terminal, F_GETFL);
            ASSERT_TRUE(flags >= 0 && fcntl(terminal, F_SETFL, flags | O_NONBLOCK) == 0)
                << strerror(errno);
        }
        /* What the terminal shows, read while the runs go on, so that
         * neither waits on a full one. */
        std::string shown;
        const auto drain = [&] {
            char buffer[4096];
            for (ssize_t n; terminal >= 0 && (n = read(terminal, buffer, sizeof buffer)) > 0;) {
                shown.append(buffer, (size_t)n);
            }
        };
        /* The exit code of the run `pid`, the terminal drained until it
         * ends. */
        const auto code_of = [&](pid_t pid) {
            wait_until([&] {
                drain();
                return gone(pid);
            });
            bool killed = false;
            return wait_at_most(pid, 10, killed);
        };
        const auto with_rows = [&](std::vector<std::string> args) {
            if (c.rows == Rows::NullApart) args.insert(args.end(), {"--csv", "/dev/null"});
            return args;
        };
        const pid_t first = start(with_rows({stand_in_fmu(tmp.path()), "--set", "hold_in=3",
                                             "--stop-time", "0.3"}),
                                  dir / "first.txt", setup);
        const bool holding = wait_until([&] {
            drain();
            return access(held.c_str(), F_OK) == 0 || gone(first);
        }) && access(held.c_str(), F_OK) == 0;
        EXPECT_TRUE(holding) << c.what << "\n" << contents(dir / "first.txt");
        if (holding) {
            EXPECT_EQ(code_of(start(with_rows(kBriefDecay), dir / "second.txt", setup)), 0)
                << c.what << "\n" << contents(dir / "second.txt");
        }
        unlink(held.c_str());
        EXPECT_EQ(code_of(first), 0) << c.what << "\n" << contents(dir / "first.txt");
        if (setup.out >= 0) close(setup.out);
        if (terminal >= 0) {
            drain();
            close(terminal);
            /* Both runs' last rows, the second's while the first held. */
            EXPECT_NE(shown.find("0.01,0.9900508029769851"), std::string::npos) << shown;
            EXPECT_NE(shown.find("0.3,0.3"), std::string::npos) << shown;
        }
    }
}

/* A run refused through the description another run writes through lets
 * go of no lock on it: the description's lock is the first run's, and
 * outlasts its supervisor where its run outlives that a while (the
 * system may send the run's death signal late; here it is held back).
 * A third run, through a description of its own, is refused while that
 * run writes, and the file keeps the first run's rows. */
TEST(ImporterTool, ARunRefusedThroughAnothersDescriptionLeavesItsLock) {
    Folder dir, tmp;
    const std::string file = dir / "all.log";
    const std::vector<std::string> held = {stand_in_fmu(tmp.path()), "--set", "hold_in=3",
                                           "--stop-time", "0.3"};
    const std::string rows = alone({stand_in_fmu(tmp.path()), "--stop-time", "0.3"}, dir.path());
    ChildSetup setup;
    setup.environment = {{"QEL_STAND_IN_MARK", dir / "held"},
                         {"TMPDIR", tmp.path()},
                         {"LD_PRELOAD", QEL_UNPACK_SHIM},
                         {"QEL_SHIM_NO_DEATH_SIGNAL", "1"}};
    setup.cwd = dir.path();
    setup.out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(setup.out, 0) << strerror(errno);
    const pid_t first = start(held, dir / "first.txt", setup);
    ASSERT_TRUE(wait_until([&] { return access((dir / "held").c_str(), F_OK) == 0; }))
        << contents(dir / "first.txt");
    const pid_t run = run_of(first);
    ASSERT_GT(run, 0);
    bool killed = false;
    EXPECT_EQ(wait_at_most(start(kBriefDecay, dir / "second.txt", setup), 60, killed), 1);
    EXPECT_EQ(contents(dir / "second.txt"), refused("all.log"));
    kill(first, SIGKILL);
    wait_at_most(first, 10, killed);
    EXPECT_FALSE(gone(run)) << "the run did not outlive its supervisor";
    ChildSetup own;
    own.environment = {{"TMPDIR", tmp.path()}};
    std::vector<std::string> third = kBriefDecay;
    third.insert(third.end(), {"--csv", file});
    EXPECT_EQ(wait_at_most(start(third, dir / "third.txt", own), 60, killed), 1);
    EXPECT_EQ(contents(dir / "third.txt"),
              "qel_import: cannot write " + file + kAnotherRunWritesIt);
    unlink((dir / "held").c_str());
    EXPECT_TRUE(wait_until([&] { return gone(run) && importer_processes(tmp.path()).empty(); }));
    close(setup.out);
    EXPECT_EQ(contents(file), rows);
}

/* Runs in turn through one description (`{ qel_import a; qel_import b; }
 * > all.csv`) go on, each after the other's rows: also after one whose
 * supervisor was killed (SIGKILL, which lets go of no lock), its
 * description's lock left on the description the next run writes
 * through. */
TEST(ImporterTool, RunsInTurnThroughOneDescriptionGoOn) {
    for (const bool errors_in_it : {false, true}) {
        for (const bool first_killed : {false, true}) {
            const std::string what = std::string(errors_in_it ? "2>&1" : "2> err.txt") +
                                     (first_killed ? ", the first killed" : "");
            Folder dir, tmp;
            const std::string file = dir / "all.csv";
            ChildSetup setup;
            setup.environment = {{"QEL_STAND_IN_MARK", dir / "held"}, {"TMPDIR", tmp.path()}};
            setup.out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ASSERT_GE(setup.out, 0) << strerror(errno);
            if (errors_in_it) setup.launcher = shell("2>&1");
            const std::string err = errors_in_it ? std::string() : dir / "err.txt";
            bool killed = false;
            std::string first_rows = kBriefRows;
            if (first_killed) {
                first_rows = alone({stand_in_fmu(tmp.path()), "--stop-time", "0.3"}, dir.path());
                const pid_t first = start({stand_in_fmu(tmp.path()), "--set", "hold_in=3",
                                           "--stop-time", "0.3"},
                                          err, setup);
                ASSERT_TRUE(wait_until([&] { return access((dir / "held").c_str(), F_OK) == 0; }))
                    << what << "\n" << contents(file) << contents(dir / "err.txt");
                kill(first, SIGKILL);
                wait_at_most(first, 10, killed);
                EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }))
                    << what;
            } else {
                EXPECT_EQ(wait_at_most(start(kBriefDecay, err, setup), 60, killed), 0)
                    << what << "\n" << contents(file) << contents(dir / "err.txt");
            }
            EXPECT_EQ(wait_at_most(start(kBriefDecay, err, setup), 60, killed), 0)
                << what << "\n" << contents(file) << contents(dir / "err.txt");
            close(setup.out);
            EXPECT_EQ(contents(file), first_rows + kBriefRows) << what;
        }
    }
}

/* Another's whole line through the same description (a second run's
 * refusal, where standard error is the file) that lands between a row's
 * write and the look at where it landed, or just before the write, is
 * one of standard error's lines among the rows: the run ends 0 (it
 * failed as "cut or written over", its rows whole). So it is after the
 * header, after the last row, where the description appends, and among
 * the lines of a unit that writes one at every step. Where standard
 * error is elsewhere, another's line among the rows still fails the
 * run. */
TEST(ImporterTool, AnothersLineBesideARowsWriteIsALineOfStandardError) {
    struct Case {
        const char* redirections;
        const char* where;
        /* The write (1 the header's) the line comes before or after. */
        int write;
        /* The stand-in unit, a line of its own before every row but the
         * first, in place of unit_decay.fmu. */
        bool logging = false;
    };
    const Case kCases[] = {{"> run.log 2>&1", "QEL_SHIM_LINE_AFTER", 1},
                           {"> run.log 2>&1", "QEL_SHIM_LINE_AFTER", 4},
                           {"> run.log 2>&1", "QEL_SHIM_LINE_AFTER", 12},
                           {"> run.log 2>&1", "QEL_SHIM_LINE_BEFORE", 4},
                           {">> run.log 2>&1", "QEL_SHIM_LINE_AFTER", 4},
                           {">> run.log 2>&1", "QEL_SHIM_LINE_BEFORE", 4},
                           {"> run.log 2>&1", "QEL_SHIM_LINE_AFTER", 6, true},
                           {"> run.log 2>&1", "QEL_SHIM_LINE_BEFORE", 6, true},
                           {">> run.log 2>&1", "QEL_SHIM_LINE_AFTER", 6, true},
                           {"> run.log 2> err.txt", "QEL_SHIM_LINE_AFTER", 4}};
    const std::string line = refused("run.log");
    for (const Case& c : kCases) {
        const std::string what = std::string(c.redirections) + ", " + c.where + "=" +
                                 std::to_string(c.write) + (c.logging ? ", a line every step" : "");
        Folder dir;
        std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "0.01", "--step", "0.001",
                                         "--output", "x"};
        if (c.logging) {
            args = stand_in_library(dir.path());
            args.insert(args.end(), {"--stop-time", "0.5", "--set", "banner=1"});
        }
        /* Every write is one line, as the run writes it without the other's. */
        bool killed = false;
        ASSERT_EQ(wait_at_most(start_launched(shell(c.redirections), args, dir.path()), 60, killed),
                  0)
            << what;
        const std::string alone = contents(dir / "run.log");
        ChildSetup setup;
        setup.environment = {{"LD_PRELOAD", QEL_WRITE_SHIM},
                             {"QEL_SHIM_FILE", dir / "run.log"},
                             {"QEL_SHIM_LINE", line},
                             {c.where, std::to_string(c.write)}};
        const int code = wait_at_most(start_launched(shell(c.redirections), args, dir.path(), setup),
                                      60, killed);
        const std::string log = contents(dir / "run.log");
        if (strstr(c.redirections, "err.txt") != nullptr) {
            EXPECT_EQ(code, 1) << what << "\n" << log;
            EXPECT_NE(contents(dir / "err.txt").find("was cut or written over during the run"),
                      std::string::npos)
                << what << "\n" << contents(dir / "err.txt");
            continue;
        }
        EXPECT_EQ(code, 0) << what << "\n" << log;
        /* After the lines of the writes before it. */
        size_t at = 0;
        for (int n = strcmp(c.where, "QEL_SHIM_LINE_AFTER") == 0 ? c.write : c.write - 1; n > 0; --n) {
            at = alone.find('\n', at) + 1;
        }
        const std::string before = strncmp(c.redirections, ">>", 2) == 0 ? alone : std::string();
        EXPECT_EQ(log, before + alone.substr(0, at) + line + alone.substr(at)) << what;
    }
}

/* Where kcmp is refused, the run tells standard error opened apart by a
 * flag changed on the rows' description for an instant: runs started at
 * once through one description changed it each, and one that saw
 * another's change took standard error for opened apart and refused
 * itself. Four at once, the others started while the first has its flag
 * changed (and each held with its own changed, where it changes it): the
 * first ends 0, and the others are refused as runs that another writes
 * through, before they change anything. */
TEST(ImporterTool, RunsAtOnceThroughOneDescriptionDoNotTakeItForOpenedApart) {
    Folder dir, tmp;
    const std::string file = dir / "all.log";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"LD_PRELOAD", QEL_UNPACK_SHIM},
                         {"QEL_SHIM_REFUSE", "kcmp"},
                         {"QEL_SHIM_HOLD_IN", "flipping"},
                         {"QEL_SHIM_HOLD_SECONDS", "3"},
                         {"QEL_SHIM_MARK", dir / "flipped"}};
    setup.cwd = dir.path();
    setup.out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(setup.out, 0) << strerror(errno);
    setup.launcher = shell("2>&1");
    const pid_t first = start(kBriefDecay, std::string(), setup);
    ASSERT_TRUE(wait_until([&] { return access((dir / "flipped").c_str(), F_OK) == 0; }))
        << contents(file);
    std::vector<pid_t> others;
    for (int n = 0; n < 3; ++n) others.push_back(start(kBriefDecay, std::string(), setup));
    bool killed = false;
    for (const pid_t other : others) EXPECT_EQ(wait_at_most(other, 60, killed), 1);
    EXPECT_EQ(wait_at_most(first, 60, killed), 0) << contents(file);
    close(setup.out);
    const std::string log = contents(file);
    EXPECT_EQ(rows_of(log), kBriefRows) << log;
    EXPECT_EQ(log.find("opened on the same file apart"), std::string::npos) << log;
    const std::string said = refused("all.log");
    size_t refusals = 0;
    for (size_t at = log.find(said); at != std::string::npos; at = log.find(said, at + 1)) {
        ++refusals;
    }
    EXPECT_EQ(refusals, others.size()) << log;
}

}  // namespace
}  // namespace qel_import_test
