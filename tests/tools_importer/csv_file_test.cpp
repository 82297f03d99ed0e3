/* The CSV file: its header, when it is created, emptied and written, a
 * file that cannot be opened or written, one that fails part-way or is
 * removed during the run, and one that is the unit. */
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

TEST(ImporterTool, QuotesAColumnNameThatHoldsAComma) {
    const Folder dir;
    const std::string description = dir / "modelDescription.xml";
    std::ofstream(description)
        << "<fmiModelDescription fmiVersion=\"2.0\" guid=\"d3ca70000000000000000000000000d1\">\n"
           "<CoSimulation modelIdentifier=\"unit_decay\"/>\n<ModelVariables>\n"
           "<ScalarVariable name=\"R[1,2]\" valueReference=\"16\" causality=\"output\"><Real/>"
           "</ScalarVariable>\n</ModelVariables>\n</fmiModelDescription>\n";
    Outcome r = run({QEL_UNIT_DECAY, "--description", description, "--stop-time", "0.1"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    ASSERT_GE(r.rows.size(), 1u) << "no header\n" << r.err;
    EXPECT_EQ(r.rows[0], "time,\"R[1,2]\"");
}

/* A value reference the unit does not have is found out when the unit is
 * first read, before the CSV is created; so is a file that cannot be
 * written. */
TEST(ImporterTool, UnreadableVariableLeavesNoCsv) {
    Outcome r = run({QEL_DECAY_FMU, "--stop-time", "0.1", "--output", "x", "--output", "99999"});
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_NE(r.err.find("does not refer to a <value name=\"type\">Real</value> variable"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("qel_import: cannot read 99999 from the unit"), std::string::npos) << r.err;
    EXPECT_FALSE(r.csv_created);
}

/* Every row reaches the CSV as it is written. Here the first step takes
 * 10^9 Euler steps, far longer than the test waits: the header and the row
 * of the start are in the file while it runs, and stay there when the run
 * is killed. (The unit library, not the archive: a killed run leaves its
 * unpacked archive behind.) */
TEST(ImporterTool, KilledRunKeepsTheRowsWrittenBeforeIt) {
    const Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string err = dir / "err.txt";
    /* Explicit Euler (_cs_solver, 0x10000008, 1) with steps (_cs_step_size,
     * 6) of a microsecond. */
    const pid_t pid = start({QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                             "--stop-time", "1e4", "--step", "1000", "--set", "0x10000008=1",
                             "--set", "6=1e-6", "--output", "14", "--csv", csv},
                            err);
    ASSERT_GT(pid, 0);
    const std::string expected = "time,14\n0,1\n";
    /* At most a minute, for a loaded machine; the rows come within one
     * start of the unit. */
    std::string written;
    for (int waited_ms = 0; written != expected && waited_ms < 60000; waited_ms += 10) {
        usleep(10000);
        written = contents(csv);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the run ended before it was killed\n" << contents(err);
    EXPECT_EQ(contents(csv), expected) << contents(err);
}

/* A file that cannot take the rows fails the run, naming it, rather than
 * reporting success with the rows lost. */
TEST(ImporterTool, CsvThatCannotBeWrittenFailsTheRun) {
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    const Folder dir;
    const std::string err = dir / "err.txt";
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", "/dev/full"}, err);
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string text = contents(err);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << text;
    EXPECT_NE(text.find("qel_import: cannot write /dev/full: No space left on device"),
              std::string::npos)
        << text;
}

const char kToken[] = "d3ca70000000000000000000000000d1";

/* A run of the unit library into `csv` (standard output when empty) with
 * the write fixture preloaded (write_shim.cpp) and its `settings`, acting
 * on the CSV unless they name another file. */
struct ShimRun {
    int exit_code;
    std::string err;
    std::string csv;
};

ShimRun run_with_shim(const std::string& csv,
                      const std::vector<std::pair<std::string, std::string>>& settings,
                      const std::vector<std::string>& args = {}, const std::string& err = "",
                      ChildSetup setup = {}) {
    std::vector<std::string> all = {QEL_UNIT_DECAY, "--token", kToken, "--stop-time", "1", "--step",
                                    "0.1", "--output", "14", "--output", "16"};
    all.insert(all.end(), args.begin(), args.end());
    if (!csv.empty()) {
        all.push_back("--csv");
        all.push_back(csv);
    }
    setup.environment.push_back({"LD_PRELOAD", QEL_WRITE_SHIM});
    setup.environment.push_back({"QEL_SHIM_FILE", csv});
    setup.environment.insert(setup.environment.end(), settings.begin(), settings.end());
    const std::string err_file = err.empty() ? csv + ".err" : err;
    const pid_t pid = start(all, err_file, setup);
    bool killed = false;
    const int code = wait_at_most(pid, 60, killed);
    ShimRun r{code, contents(err_file), contents(csv)};
    unlink(err_file.c_str());
    return r;
}

/* The first `n` lines of `text`. */
std::string first_lines(const std::string& text, size_t n) {
    size_t end = 0;
    for (size_t i = 0; i < n && end != std::string::npos; ++i) {
        end = text.find('\n', end);
        if (end != std::string::npos) ++end;
    }
    return text.substr(0, end == std::string::npos ? text.size() : end);
}

/* Each row goes to the file in one write: a run ended between two writes
 * (as a signal may end it) leaves whole rows, the header and one row for
 * each write. */
TEST(ImporterTool, ARunEndedBetweenTwoWritesLeavesWholeRows) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string expected = run_with_shim(csv, {}).csv;
    ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 12) << expected;
    for (size_t writes = 1; writes <= 4; ++writes) {
        const ShimRun r = run_with_shim(csv, {{"QEL_SHIM_KILL_AFTER", std::to_string(writes)}});
        EXPECT_EQ(r.exit_code, -1) << "the run was not ended\n" << r.err;
        EXPECT_EQ(r.csv, first_lines(expected, writes)) << "ended after " << writes << " writes";
    }
}

/* A write may take part of a row: the rest follows, and the file is as
 * when every write takes all. */
TEST(ImporterTool, ARowThatAWriteTakesInPartsIsWrittenWhole) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string expected = run_with_shim(csv, {}).csv;
    const ShimRun r = run_with_shim(csv, {{"QEL_SHIM_MOST", "7"}});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.csv, expected);
}

/* A file that fills up part-way through a row (a full disk left
 * "35.713,2.71067", a cut number that reads as a value) is cut back to its
 * last whole row, which the message names, and the run fails; one that
 * was there and fills up before its header is whole is emptied, and the
 * message says that its old rows are gone too. An archive's unpacked
 * folder is removed as after any other failure. */
TEST(ImporterTool, AFileThatFillsUpIsCutBackToItsLastWholeRow) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string expected = run_with_shim(csv, {}).csv;
    const size_t header = first_lines(expected, 1).size();
    const size_t two_rows = first_lines(expected, 3).size();
    const struct {
        size_t room;
        size_t lines_kept;
        std::string kept;
    } kCases[] = {
        {0, 0, "nothing of this run, nor what it held before"},
        {header - 3, 0, "nothing of this run, nor what it held before"},
        {header, 1, "the header alone"},
        {header + 5, 1, "the header alone"},
        {two_rows, 3, "the header and the rows up to t = 0.1"},
        {two_rows + 20, 3, "the header and the rows up to t = 0.1"},
    };
    for (const auto& c : kCases) {
        for (const char* most : {"0", "7"}) {
            const ShimRun r = run_with_shim(
                csv, {{"QEL_SHIM_ROOM", std::to_string(c.room)}, {"QEL_SHIM_MOST", most}});
            EXPECT_EQ(r.exit_code, 1) << r.err;
            EXPECT_NE(r.err.find("qel_import: cannot write " + csv +
                                 ": No space left on device; it keeps " + c.kept + "\n"),
                      std::string::npos)
                << "room for " << c.room << " bytes\n" << r.err;
            EXPECT_EQ(r.csv, first_lines(expected, c.lines_kept)) << "room for " << c.room;
        }
    }

    ASSERT_EQ(mkdir((dir / "tmp").c_str(), 0700), 0);
    ChildSetup setup;
    setup.environment.push_back({"TMPDIR", dir / "tmp"});
    std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--csv",
                                     csv};
    setup.environment.push_back({"LD_PRELOAD", QEL_WRITE_SHIM});
    setup.environment.push_back({"QEL_SHIM_FILE", csv});
    setup.environment.push_back({"QEL_SHIM_ROOM", "20"});
    bool killed = false;
    EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", setup), 60, killed), 1);
    const std::string kept =
        "No space left on device; it keeps the header and the rows up to t = 0.0";
    EXPECT_NE(contents(dir / "err.txt").find(kept + "\n"), std::string::npos)
        << contents(dir / "err.txt");
    EXPECT_EQ(rmdir((dir / "tmp").c_str()), 0) << "the unpacked unit is left in " << dir / "tmp";
}

/* A file-size limit fails the write that passes it, as a full disk does
 * (it killed the importer by SIGXFSZ, with a row cut short and no word). */
TEST(ImporterTool, AFileSizeLimitFailsTheRunWithWholeRows) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string expected = run_with_shim(csv, {}, {"--step", "0.01"}).csv;
    const ShimRun r = run_with_shim(csv, {{"QEL_SHIM_FILE_SIZE", "1000"}}, {"--step", "0.01"});
    EXPECT_EQ(r.exit_code, 1) << r.err;
    ASSERT_FALSE(r.csv.empty()) << r.err;
    EXPECT_LE(r.csv.size(), 1000u);
    EXPECT_EQ(expected.compare(0, r.csv.size(), r.csv), 0) << r.csv;
    ASSERT_EQ(r.csv.back(), '\n') << r.csv;
    const std::string last_row = r.csv.substr(r.csv.rfind('\n', r.csv.size() - 2) + 1);
    EXPECT_NE(r.err.find("qel_import: cannot write " + csv +
                         ": File too large; it keeps the header and the rows up to t = " +
                         last_row.substr(0, last_row.find(',')) + "\n"),
              std::string::npos)
        << r.err;
}

/* Standard output that is a pipe cannot be cut back: where it takes part
 * of a row and then fails, the message says so, and the run fails. */
TEST(ImporterTool, APipeThatFailsPartWaySaysItCannotBeCutBack) {
    Folder dir;
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    ChildSetup setup;
    setup.out = pipe_ends[1];
    const ShimRun r = [&] {
        ShimRun run =
            run_with_shim("", {{"QEL_SHIM_FILE", "/proc/self/fd/1"}, {"QEL_SHIM_ROOM", "60"}}, {},
                          dir / "err.txt", setup);
        close(pipe_ends[1]);
        return run;
    }();
    char text[256] = {};
    const ssize_t n = read(pipe_ends[0], text, sizeof text - 1);
    close(pipe_ends[0]);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_EQ(n, 60);
    EXPECT_NE(r.err.find("qel_import: cannot write standard output: No space left on device; the "
                         "header and the rows up to t = 0.0 went out whole, then a row cut short: "
                         "a pipe cannot be cut back\n"),
              std::string::npos)
        << r.err << "\nit wrote:\n" << text;
}

/* A CSV removed during the run with its folder loses every row: the run
 * says so and fails, instead of reporting success. */
TEST(ImporterTool, ACsvRemovedDuringTheRunFailsIt) {
    Folder dir;
    ASSERT_EQ(mkdir((dir / "results").c_str(), 0700), 0);
    const std::string csv = dir / "results/out.csv";
    const ShimRun r = run_with_shim(csv, {{"QEL_SHIM_REMOVE_AFTER", "2"}}, {}, dir / "err.txt");
    EXPECT_NE(access((dir / "results").c_str(), F_OK), 0) << "the folder was not removed";
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("qel_import: the CSV file " + csv +
                         " was removed during the run (it or its folder): its rows are lost\n"),
              std::string::npos)
        << r.err;
}

/* A header that cannot be written leaves no file the run made: the
 * message says it is removed. */
TEST(ImporterTool, AHeaderThatCannotBeWrittenLeavesNoFileTheRunMade) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    const ShimRun r = run_with_shim(csv, {{"QEL_SHIM_ROOM", "0"}}, {}, dir / "err.txt");
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("qel_import: cannot write " + csv +
                         ": No space left on device; it held nothing of this run, and is removed\n"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(access(csv.c_str(), F_OK), -1) << "the empty file is left";
}

/* A standard descriptor the run starts with closed (a script's 2>&-, a
 * daemon's start) never becomes the CSV file: with standard error closed
 * the unit's log went into the file, among the rows, after the NUL bytes
 * of the offset it left. Only standard output itself, when it is to take
 * the rows, fails the run, before the unit is loaded. */
TEST(ImporterTool, AClosedStandardDescriptorNeverBecomesTheCsv) {
    Folder dir;
    const std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "0.2", "--set",
                                           "_log_level=4", "--log-all", "--csv", dir / "out.csv"};
    bool killed = false;
    ASSERT_EQ(wait_at_most(start(args, dir / "err.txt"), 60, killed), 0) << contents(dir / "err.txt");
    const std::string expected = contents(dir / "out.csv");
    ASSERT_EQ(expected.rfind("time,y\n0.00,2\n", 0), 0u) << expected.substr(0, 200);
    ASSERT_NE(contents(dir / "err.txt").find("[OK][INFO]"), std::string::npos) << "the unit logs";
    for (const std::vector<int>& closed : {std::vector<int>{2}, {0, 2}, {1}, {0, 1, 2}}) {
        std::string what = "closed:";
        for (int fd : closed) what += " " + std::to_string(fd);
        ChildSetup setup;
        setup.closed = closed;
        unlink((dir / "out.csv").c_str());
        EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", setup), 60, killed), 0) << what;
        EXPECT_EQ(contents(dir / "out.csv"), expected) << what;
    }
    ChildSetup setup;
    setup.closed = {1};
    std::vector<std::string> to_output(args.begin(), args.end() - 2);
    EXPECT_EQ(wait_at_most(start(to_output, dir / "err.txt", setup), 60, killed), 1);
    const std::string err = contents(dir / "err.txt");
    EXPECT_NE(err.find("qel_import: cannot write standard output: Bad file descriptor\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(err.find("QELRuntime"), std::string::npos) << "the unit was loaded\n" << err;
}

/* A CSV path that cannot be written is refused with the system's reason
 * before the unit is loaded (the unit logs nothing), not after the run has
 * been set up; a file the run could not start leaves no trace, and one
 * that was there stays as it was. */
TEST(ImporterTool, CsvThatCannotBeOpenedIsRefusedBeforeTheUnitIsLoaded) {
    /* The superuser writes where the mode forbids it: the runs are a user's
     * who is not root, in a folder it may enter. */
    ChildSetup user;
    const std::string trouble = ordinary_user(user);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    const Folder dir(user);
    const std::string d = dir.path();
    /* The unit, where that user may read it whatever folder the build is
     * in. */
    const std::string unit = dir / "decay.fmu";
    std::ofstream(unit, std::ios::binary) << std::ifstream(QEL_DECAY_FMU, std::ios::binary).rdbuf();
    const std::string locked = d + "/locked";
    ASSERT_EQ(mkdir(locked.c_str(), 0500), 0);
    struct Case {
        std::string csv;
        const char* reason;
    };
    const Case cases[] = {{d + "/missing/out.csv", "No such file or directory"},
                          {d, "Is a directory"},
                          {locked + "/out.csv", "Permission denied"}};
    for (const Case& c : cases) {
        bool killed = false;
        const int code = wait_at_most(
            start({unit, "--stop-time", "0.1", "--csv", c.csv}, dir / "err.txt", user), 60, killed);
        const std::string err = contents(dir / "err.txt");
        EXPECT_EQ(code, 1) << c.csv << "\n" << err;
        EXPECT_NE(err.find("qel_import: cannot write " + c.csv + ": " + c.reason), std::string::npos)
            << c.csv << "\n" << err;
        EXPECT_EQ(err.find("QELRuntime"), std::string::npos) << "the unit was loaded\n" << err;
    }
    /* Found out only once the unit runs: an existing file is left as it
     * was, a new one is removed. */
    const std::string kept = d + "/kept.csv";
    std::ofstream(kept) << "earlier rows\n";
    const std::string fresh = d + "/fresh.csv";
    for (const std::string& csv : {kept, fresh}) {
        std::string err;
        EXPECT_EQ(run_plain({QEL_DECAY_FMU, "--stop-time", "0.1", "--output", "99999", "--csv", csv},
                            err),
                  1)
            << err;
        EXPECT_NE(err.find("qel_import: cannot read 99999 from the unit"), std::string::npos) << err;
    }
    EXPECT_EQ(contents(kept), "earlier rows\n");
    EXPECT_NE(access(fresh.c_str(), F_OK), 0);
}

/* An existing file is replaced from the first row on: a longer one keeps
 * none of its lines. A link to a file not yet there is written through to
 * its target, as a shell's redirection does, and a run that fails before
 * its first row removes the target it created, not the link. */
TEST(ImporterTool, CsvReplacesAnExistingFileAndWritesThroughALink) {
    const Folder dir;
    const std::string d = dir.path();
    const std::string expected = "time,x\n0.0,1\n0.1,0.9048347365159753\n";
    const std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "0.1", "--step", "0.1",
                                           "--output", "x", "--csv"};
    auto run_into = [&](const std::string& csv, std::vector<std::string> more = {}) {
        std::vector<std::string> all = args;
        all.push_back(csv);
        all.insert(all.end(), more.begin(), more.end());
        std::string err;
        const int code = run_plain(all, err);
        return code == 0 ? std::string() : err.empty() ? "failed" : err;
    };

    const std::string longer = d + "/longer.csv";
    std::ofstream(longer) << std::string(40, 'x') << "\n" << expected << expected << "old row\n";
    EXPECT_EQ(run_into(longer), "");
    EXPECT_EQ(contents(longer), expected);

    const std::string target = d + "/target.csv";
    const std::string link = d + "/link.csv";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    EXPECT_EQ(run_into(link), "");
    EXPECT_EQ(contents(target), expected);
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));

    unlink(target.c_str());
    EXPECT_NE(run_into(link, {"--output", "99999"}).find("cannot read 99999 from the unit"),
              std::string::npos);
    EXPECT_NE(access(target.c_str(), F_OK), 0) << "the target it created is left";
    ASSERT_EQ(lstat(link.c_str(), &st), 0) << "the link is gone";

    /* A relative target is found from the link's own folder, as the
     * system follows it, link after link: not from the working folder
     * (where rows.csv would be another file). */
    ASSERT_EQ(mkdir((d + "/out").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((d + "/other").c_str(), 0755), 0);
    ASSERT_EQ(symlink("rows.csv", (d + "/out/link.csv").c_str()), 0);
    ASSERT_EQ(symlink("../other/next.csv", (d + "/out/chain.csv").c_str()), 0);
    ASSERT_EQ(symlink("rows.csv", (d + "/other/next.csv").c_str()), 0);
    const struct {
        const char *csv, *written;
    } kRelative[] = {{"out/link.csv", "out/rows.csv"}, {"out/chain.csv", "other/rows.csv"}};
    for (const auto& c : kRelative) {
        std::vector<std::string> all = args;
        all.push_back(c.csv);
        ChildSetup in_dir;
        in_dir.cwd = d;
        bool killed = false;
        EXPECT_EQ(wait_at_most(start(all, d + "/err.txt", in_dir), 60, killed), 0)
            << c.csv << "\n" << contents(d + "/err.txt");
        EXPECT_EQ(contents(d + "/" + c.written), expected) << c.csv;
        EXPECT_NE(access((d + "/rows.csv").c_str(), F_OK), 0) << c.csv << ": written where it ran";
    }
}

/* The rows never replace the unit they come from: a --csv that is the
 * unit's own file, through a link or another name too, or standard output
 * appending to it, is refused naming both, and the unit stays as it was
 * (it was replaced by a CSV of 62 bytes). So is a unit library's model
 * description. */
TEST(ImporterTool, RefusesACsvThatIsTheUnitItself) {
    Folder dir;
    const std::string unit = dir / "self.fmu";
    const std::string original = contents(QEL_DECAY_FMU);
    std::ofstream(unit, std::ios::binary) << original;
    ASSERT_EQ(symlink(unit.c_str(), (dir / "link.csv").c_str()), 0);
    ASSERT_EQ(link(unit.c_str(), (dir / "hard.csv").c_str()), 0);
    for (const std::string& csv : {unit, dir / "link.csv", dir / "hard.csv"}) {
        std::string err;
        EXPECT_EQ(run_plain({unit, "--stop-time", "0.02", "--csv", csv}, err), 1) << csv;
        EXPECT_NE(err.find("qel_import: the CSV file " + csv + " is the unit " + unit +
                           " itself: write the rows to another file"),
                  std::string::npos)
            << err;
    }
    const int appended = open(unit.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(appended, 0);
    ChildSetup setup;
    setup.out = appended;
    const pid_t pid = start({unit, "--stop-time", "0.02"}, dir / "err.txt", setup);
    close(appended);
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 60, killed), 1);
    EXPECT_NE(contents(dir / "err.txt").find("qel_import: standard output is the unit " + unit),
              std::string::npos)
        << contents(dir / "err.txt");
    EXPECT_TRUE(contents(unit) == original) << "the unit was changed";

    const std::string description = dir / "modelDescription.xml";
    const std::string text = "<fmiModelDescription guid=\"d3ca70000000000000000000000000d1\">\n"
                             "<CoSimulation modelIdentifier=\"unit_decay\"/>\n";
    std::ofstream(description) << text;
    std::string err;
    EXPECT_EQ(run_plain({QEL_UNIT_DECAY, "--description", description, "--csv", description}, err),
              1);
    EXPECT_NE(err.find("qel_import: the CSV file " + description + " is the model description " +
                       description + " itself"),
              std::string::npos)
        << err;
    EXPECT_EQ(contents(description), text);
}

/* A file the run made stays once its header is in it whole, and goes
 * where the run ends before then: here the run is killed after the first
 * or the second of the writes that take the header 7 bytes at a time. */
TEST(ImporterTool, AFileTheRunMadeStaysOnceItsHeaderIsWhole) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string header = first_lines(run_with_shim(csv, {}).csv, 1);
    ASSERT_EQ(header, "time,14,16\n") << "a header of two writes of at most 7 bytes";
    for (const char* kill_after : {"1", "2"}) {
        unlink(csv.c_str());
        const ShimRun r =
            run_with_shim(csv, {{"QEL_SHIM_MOST", "7"}, {"QEL_SHIM_KILL_AFTER", kill_after}});
        EXPECT_EQ(r.exit_code, -1) << "the run was not ended\n" << r.err;
        const bool whole = strcmp(kill_after, "2") == 0;
        EXPECT_EQ(access(csv.c_str(), F_OK) == 0, whole) << "killed after " << kill_after << " writes";
        EXPECT_EQ(r.csv, whole ? header : "") << "killed after " << kill_after << " writes";
    }
}

/* A relative --csv names a file of the folder the run starts in, once: a
 * unit that changes the working directory neither writes nor removes a
 * file of that name where it goes (another program's results.csv there
 * was removed), while the file the run made is removed where the run ends
 * before its header, by a failure or a signal. The failure is a variable
 * that the description lists and the unit does not give. */
TEST(ImporterTool, AUnitThatChangesDirectoryTouchesNoOtherFile) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool signalled;
        int exit_code;
        const char* rows;
    };
    const Case kCases[] = {
        {"a whole run", {"--stop-time", "0.2"}, false, 0, "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n"},
        {"a failure before the header", {"--output", "absent"}, false, 1, nullptr},
        {"SIGTERM before the header", {"--set", "hold_in=1"}, true, -1, nullptr},
    };
    for (const Case& c : kCases) {
        Folder here, there;
        const std::string other = "another program's results\n";
        std::ofstream(there / "results.csv") << other;
        ChildSetup setup;
        setup.cwd = here.path();
        setup.environment = {{"QEL_STAND_IN_DIR", there.path()}, {"QEL_STAND_IN_MARK", here / "held"}};
        std::string description = stand_in_description();
        description.insert(description.find("  </ModelVariables>"),
                           "    <ScalarVariable name=\"absent\" valueReference=\"99999\"><Real/>"
                           "</ScalarVariable>\n");
        std::ofstream(here / "stand_in.xml") << description;
        std::vector<std::string> args = {QEL_STAND_IN_UNIT, "--description", here / "stand_in.xml"};
        args.insert(args.end(), {"--set", "chdir_in=1", "--csv", "results.csv"});
        args.insert(args.end(), c.args.begin(), c.args.end());
        const pid_t pid = start(args, here / "err.txt", setup);
        if (c.signalled) {
            EXPECT_TRUE(wait_until([&] { return access((here / "held").c_str(), F_OK) == 0; }))
                << c.what << "\n" << contents(here / "err.txt");
            kill(pid, SIGTERM);
        }
        bool killed = false;
        int status = 0;
        EXPECT_EQ(wait_at_most(pid, 60, killed, &status), c.exit_code)
            << c.what << "\n" << contents(here / "err.txt");
        if (c.signalled) {
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << c.what;
        }
        EXPECT_EQ(contents(there / "results.csv"), other) << c.what;
        EXPECT_EQ(access((here / "results.csv").c_str(), F_OK) == 0, c.rows != nullptr) << c.what;
        if (c.rows != nullptr) {
            EXPECT_EQ(contents(here / "results.csv"), c.rows) << c.what;
        }
    }
}

/* The file the run made is removed only while its name is still that
 * file: one put in its place during the run stays. */
TEST(ImporterTool, AFilePutInPlaceOfTheCsvIsNotRemoved) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    std::vector<std::string> args = stand_in_library(dir.path());
    args.insert(args.end(), {"--set", "hold_in=1", "--csv", csv});
    const pid_t pid = start(args, dir / "err.txt", {{{"QEL_STAND_IN_MARK", dir / "held"}}});
    EXPECT_TRUE(wait_until([&] { return access((dir / "held").c_str(), F_OK) == 0; }))
        << contents(dir / "err.txt");
    EXPECT_EQ(access(csv.c_str(), F_OK), 0) << "the run has made its file";
    std::ofstream(dir / "new.csv") << "another file\n";
    ASSERT_EQ(rename((dir / "new.csv").c_str(), csv.c_str()), 0);
    kill(pid, SIGTERM);
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 60, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << contents(dir / "err.txt");
    EXPECT_EQ(contents(csv), "another file\n");
}

/* A file that was there stays as it was where its header does not fit
 * (under ulimit -f 0 it was emptied), and a file the run made goes; where
 * the header fits, the file is replaced and keeps what fits whole. */
TEST(ImporterTool, AFileThatWasThereIsLeftAsItWasWhereItsHeaderDoesNotFit) {
    const std::string header = "time,14,16\n";
    const std::string first_row = "0.0,1,2\n";
    struct Case {
        long long limit;
        const char* kept;
        std::string rows;
    };
    const Case kCases[] = {
        {0, nullptr, ""},
        {1, nullptr, ""},
        {(long long)header.size() - 1, nullptr, ""},
        {(long long)header.size(), "the header alone", header},
        {(long long)(header.size() + first_row.size()), "the header and the rows up to t = 0.0",
         header + first_row},
    };
    Folder dir;
    const std::string csv = dir / "out.csv";
    /* Standard error through a pipe, which no file-size limit cuts. */
    const std::string err_pipe = dir / "err.fifo";
    ASSERT_EQ(mkfifo(err_pipe.c_str(), 0600), 0);
    for (const Case& c : kCases) {
        for (const bool there : {true, false}) {
            const std::string what = "a limit of " + std::to_string(c.limit) + " bytes, " +
                                     (there ? "a file there" : "no file there");
            unlink(csv.c_str());
            if (there) std::ofstream(csv) << "earlier rows\n";
            ChildSetup setup;
            setup.file_size = c.limit;
            const int reader = open(err_pipe.c_str(), O_RDONLY | O_NONBLOCK);
            const pid_t pid = start({QEL_UNIT_DECAY, "--token", kToken, "--stop-time", "1", "--step",
                                     "0.1", "--output", "14", "--output", "16", "--csv", csv},
                                    err_pipe, setup);
            bool killed = false;
            EXPECT_EQ(wait_at_most(pid, 60, killed), 1) << what;
            std::string err;
            char buffer[4096];
            for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) err.append(buffer, n);
            close(reader);
            const std::string said = c.kept != nullptr ? std::string("; it keeps ") + c.kept
                                     : there           ? std::string("; it is left as it was")
                                                       : "; it held nothing of this run, and is removed";
            EXPECT_NE(err.find("qel_import: cannot write " + csv + ": File too large" + said + "\n"),
                      std::string::npos)
                << what << "\n" << err;
            const bool left = c.kept == nullptr && there;
            EXPECT_EQ(contents(csv), left ? "earlier rows\n" : c.rows) << what;
            EXPECT_EQ(access(csv.c_str(), F_OK) == 0, there || c.kept != nullptr) << what;
        }
    }
}

/* The --output options that make run_with_shim's header `bytes` bytes
 * long (13 at least): after its columns 14 and 16, the value reference 0
 * written with leading zeros. */
std::vector<std::string> header_of(size_t bytes) {
    return {"--output", std::string(bytes - 12, '0')};
}

/* A file that was there is left as it was where its file system has no
 * room for the header: where it reserves room (fallocate), by its answer;
 * where it cannot (ext2, NFS before 4.2: EOPNOTSUPP; also another failure
 * than a full disk's), by its free blocks with those the file holds, which
 * the emptying frees. The header takes whole blocks, and past twelve
 * blocks also those that map them, as ext2 maps them: one for the next
 * unit / 4 blocks; past those, one for the blocks that map the next ones
 * and one for every unit / 4 of them. The reserve of ext2 is root's, or
 * the user's or the group's it is set for: their runs take it, another
 * user's does not. Where they fit, the file is replaced. (Where nothing
 * could be reserved the file was emptied, and a full disk took its old
 * rows; a header of 13 blocks was refused with the 14 it takes free,
 * three more counted; root's run was refused with only the reserve
 * free.) The cases of root's runs and of a user of root's group 0 need
 * root (`needing_root`): they are a test of their own, which skips where
 * the test is not root. */
void no_room_for_the_header(bool needing_root) {
    const std::string header = "time,14,16\n";
    /* A header of 101 bytes, 13 blocks of 8 bytes: the value references
     * 0 to 5 written with leading zeros, 14 digits each. */
    std::vector<std::string> longer;
    for (const char* reference : {"0", "1", "2", "3", "4", "5"}) {
        longer.insert(longer.end(), {"--output", std::string(13, '0') + reference});
    }
    const size_t longer_header = 101;
    /* Who runs it: the test's user, root, a user who is not root
     * (ordinary_user()), one of root's group 0, which the kernel does not
     * count as the reserve's group, one of another group than its user ID,
     * one of two supplementary groups as well (these three need root), or
     * the root of a user namespace of its own, as a container's root is,
     * mapped to a user who is not root. */
    enum class Who { Test, Root, Ordinary, OrdinaryOfGroupZero, OfAnotherGroup, InGroups,
                     ContainersRoot };
    struct Case {
        std::string what;
        int reserve_error;
        /* The blocks free, and their size; -1: the file system's own. */
        long long free_blocks;
        long long block_size;
        /* What the file holds before the run. */
        const char* before;
        bool fits;
        bool long_header = false;
        /* The header's bytes, where not the long one's nor 11. */
        size_t header_bytes = 0;
        /* The blocks free to root and to the reserve's users, where more
         * than those free to every user. */
        long long free_to_root = -1;
        Who who = Who::Test;
        /* The mount's super options, where not "rw"; its type, where not
         * ext2; those of another mount listed before it, of a device whose
         * number is the file's with a digit more, where given. */
        std::string mount_options = {};
        const char* mount_type = nullptr;
        std::string other_mount = {};
        /* The clusters the ext4 driver keeps back, where it tells them. */
        long long kept_clusters = -1;
        /* The blocks the file system says it has in all, where given: 0
         * where it tells no size. */
        long long all_blocks = -1;
    };
    std::vector<Case> cases = {
        {"no room to reserve", ENOSPC, -1, -1, "earlier rows\n", false},
        {"a disk quota reached", EDQUOT, -1, -1, "earlier rows\n", false},
        {"nothing reserved, no block free", EOPNOTSUPP, 0, 1024, "", false},
        {"nothing reserved, a block free", EOPNOTSUPP, 1, 1024, "", true},
        {"nothing reserved as the call is missing, no block free", ENOSYS, 0, 1024, "", false},
        {"nothing reserved, 11 blocks of 1 byte free", EOPNOTSUPP, 11, 1, "", true},
        {"nothing reserved, 10 blocks of 1 byte free", EOPNOTSUPP, 10, 1, "", false},
        {"nothing reserved, 3 blocks of 4 bytes free", EOPNOTSUPP, 3, 4, "", true},
        {"nothing reserved, 2 blocks of 4 bytes free", EOPNOTSUPP, 2, 4, "", false},
        {"nothing reserved, no block free, the file's own block", EOPNOTSUPP, 0, 4096,
         "earlier rows\n", true},
        {"nothing reserved, 13 blocks free for the 13 of a header past twelve", EOPNOTSUPP, 13, 8,
         "", false, true},
        {"nothing reserved, 14 blocks free for the 13 of a header past twelve", EOPNOTSUPP, 14, 8,
         "", true, true},
    };
    /* A file system that tells no size (a tmpfs without a size limit)
     * says that none of its blocks are free, and has room all the same:
     * only a reservation it refuses keeps the header out. (The header was
     * refused where it had room, judged by the blocks it said were free.) */
    for (const bool refused : {false, true}) {
        Case c = {refused ? "a file system that tells no size, no room to reserve"
                          : "nothing reserved, a file system that tells no size, none free",
                  refused ? ENOSPC : EOPNOTSUPP, 0, 1024, "", !refused};
        c.all_blocks = 0;
        cases.push_back(c);
    }
    /* Headers of 12 blocks, 13, 12 + unit / 4 and one more, at exactly the
     * blocks they take with those that map them, and one fewer. */
    for (const long long unit : {16, 32}) {
        const long long per_block = unit / 4;
        const struct {
            long long blocks, map;
        } kSizes[] = {{12, 0}, {13, 1}, {12 + per_block, 1}, {13 + per_block, 3}};
        for (const auto& size : kSizes) {
            for (const bool fewer : {false, true}) {
                const long long free_blocks = size.blocks + size.map - (fewer ? 1 : 0);
                Case c = {"", EOPNOTSUPP, free_blocks, unit, "", !fewer};
                c.what = "nothing reserved, a header of " + std::to_string(size.blocks) +
                         " blocks of " + std::to_string(unit) + " bytes, " +
                         std::to_string(free_blocks) + " free";
                c.header_bytes = (size_t)(size.blocks * unit);
                cases.push_back(c);
            }
        }
    }
    /* A header of 3 blocks of 8 KiB over a file of fewer bytes, which
     * holds none of them. The reserve is root's unless set for another
     * user or group: root's run takes it (the kernel lets root, its user,
     * whatever its capabilities), another user's does not, and the root
     * of another user namespace does not either (its capabilities count
     * only there), where it cannot reserve room: whether the reserve is
     * the user's it is mapped to cannot be told, and a file system that
     * reserves room is asked, as it knows. The options are the mount's
     * own, not those of another mount whose device number begins with the
     * same digits. The ext4 driver keeps back clusters even from those who
     * take the reserve, on ext2 too where it mounts it; where it does not
     * tell them, the blocks counted are those free to all. (A container's
     * root, a user of the reserve's group whose user ID is another, a user
     * for whom another mount sets the reserve, and root where more
     * clusters are kept back than are free counted the reserve; so did a
     * user of the reserve's group among others. A container's root that
     * the reserve is for was refused before the file system was asked.) */
    struct Reserve {
        const char* what;
        long long free_blocks, free_to_root;
        Who who;
        bool fits;
        bool set_for_the_user = false, set_for_the_group = false;
        /* Set for the last of the user's supplementary groups; for the
         * user on another mount listed before. */
        bool set_for_the_last_group = false, set_on_another_mount = false;
        const char* mount_type = nullptr;
        long long kept_clusters = -1;
        /* What fallocate() fails with; 0: the test's own file system,
         * which reserves room, answers. */
        int reserve_error = EOPNOTSUPP;
    };
    const Reserve kReserves[] = {
        {"root, only the reserve free, exactly enough", 0, 3, Who::Root, true},
        {"root, only the reserve free, one block fewer", 0, 2, Who::Root, false},
        {"root, a block free to all and the rest in the reserve", 1, 3, Who::Root, true},
        {"another user, only the reserve free", 0, 3, Who::Ordinary, false},
        {"another user, one block fewer free to all than it takes", 2, 5, Who::Ordinary, false},
        {"another user, exactly enough free to all", 3, 5, Who::Ordinary, true},
        {"another user, the reserve set for that user", 0, 3, Who::Ordinary, true, true},
        {"another user, the reserve set for that user, one block fewer", 0, 2, Who::Ordinary, false,
         true},
        {"another user, the reserve set for that user's group", 0, 3, Who::Ordinary, true, false,
         true},
        {"another user of root's group 0, only the reserve free", 0, 3, Who::OrdinaryOfGroupZero,
         false},
        {"another user, the reserve set for that user on another mount listed before", 0, 3,
         Who::Ordinary, false, false, false, false, true},
        {"a user of another group than its ID, the reserve set for that group", 0, 3,
         Who::OfAnotherGroup, true, false, true},
        {"a user of another group than its ID, the reserve set for that user", 0, 3,
         Who::OfAnotherGroup, true, true},
        {"a user of supplementary groups, the reserve set for the last of them", 0, 3,
         Who::InGroups, true, false, false, true},
        {"a container's root, only the reserve free", 0, 3, Who::ContainersRoot, false},
        {"a container's root, the reserve set for the user it is mapped to, which the file "
         "system reserves for it",
         0, 3, Who::ContainersRoot, true, true, false, false, false, nullptr, -1, 0},
        {"root on ext4, more clusters kept back than are free", 0, 3, Who::Root, false, false,
         false, false, false, "ext4", 5},
        {"root on ext4, the reserve less the clusters kept back exactly enough", 0, 5, Who::Root,
         true, false, false, false, false, "ext4", 2},
        {"root on ext4, the reserve less the clusters kept back one block fewer", 0, 5, Who::Root,
         false, false, false, false, false, "ext4", 3},
        {"root on ext4, the clusters kept back not told", 0, 3, Who::Root, false, false, false,
         false, false, "ext4"},
        {"root on ext2 that the ext4 driver mounts, a cluster kept back", 0, 3, Who::Root, false,
         false, false, false, false, "ext2", 1},
    };
    ChildSetup ordinary;
    const std::string trouble = ordinary_user(ordinary);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    /* The other group, and the supplementary groups, of those who need
     * root. */
    const int other_group = ordinary.group - 1;
    const std::vector<int> groups = {ordinary.group - 3, ordinary.group - 2};
    for (const Reserve& r : kReserves) {
        Case c = {r.what, r.reserve_error, r.free_blocks, 8192, "earlier rows\n", r.fits};
        c.header_bytes = 3 * 8192;
        c.free_to_root = r.free_to_root;
        c.who = r.who;
        c.mount_options = "rw";
        const int group = r.who == Who::OfAnotherGroup ? other_group : ordinary.group;
        if (r.set_for_the_user) c.mount_options += ",resuid=" + std::to_string(ordinary.user);
        if (r.set_for_the_group) c.mount_options += ",resgid=" + std::to_string(group);
        if (r.set_for_the_last_group) c.mount_options += ",resgid=" + std::to_string(groups.back());
        if (r.set_on_another_mount) c.other_mount = "rw,resuid=" + std::to_string(ordinary.user);
        c.mount_type = r.mount_type;
        c.kept_clusters = r.kept_clusters;
        cases.push_back(c);
    }
    Folder dir(ordinary);
    const std::string csv = dir / "out.csv";
    std::ofstream(csv) << "";
    const std::string rows = run_with_shim(csv, {}).csv;
    const std::string longer_rows = run_with_shim(csv, {}, longer).csv;
    ASSERT_EQ(rows.rfind(header, 0), 0u) << rows;
    ASSERT_EQ(longer_rows.find('\n'), longer_header - 1) << longer_rows;
    /* Whether the file system of `dir` reserves room, for the cases where
     * it answers. */
    const int probe = open((dir / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(probe, 0) << strerror(errno);
    const bool reserves = fallocate(probe, FALLOC_FL_KEEP_SIZE, 0, 3 * 8192) == 0;
    close(probe);
    ASSERT_EQ(unlink((dir / "probe").c_str()), 0);
    /* The cases that cannot run here, each with its reason: the test
     * shows as skipped, naming them, once the others have run. */
    std::string skipped;
    for (const Case& c : cases) {
        const bool needs_root = c.who == Who::Root || c.who == Who::OrdinaryOfGroupZero ||
                                c.who == Who::OfAnotherGroup || c.who == Who::InGroups;
        if (needs_root != needing_root) continue;
        const std::vector<std::string> args = c.long_header        ? longer
                                              : c.header_bytes > 0 ? header_of(c.header_bytes)
                                                                   : std::vector<std::string>{};
        const std::string expected = c.long_header        ? longer_rows
                                     : c.header_bytes > 0 ? run_with_shim(csv, {}, args).csv
                                                          : rows;
        if (c.header_bytes > 0) {
            ASSERT_EQ(expected.find('\n'), c.header_bytes - 1)
                << c.what << "\n" << expected.substr(0, 200);
        }
        std::ofstream(csv) << c.before;
        struct stat st;
        ASSERT_EQ(stat(csv.c_str(), &st), 0);
        if ((c.block_size == 4096 && st.st_blocks * 512 < 4096) ||
            (c.block_size == 8192 && st.st_blocks * 512 >= 8192)) {
            skipped += "\n" + c.what + ": the file holds " +
                       std::to_string((long long)st.st_blocks * 512) + " bytes of blocks, not " +
                       (c.block_size == 4096 ? "one of 4096" : "fewer than 8192");
            continue;
        }
        if (c.reserve_error == 0 && !reserves) {
            skipped += "\n" + c.what + ": the file system of " + dir.path() +
                       " cannot reserve room";
            continue;
        }
        std::vector<std::pair<std::string, std::string>> settings = {
            {"QEL_SHIM_RESERVE_ERROR", std::to_string(c.reserve_error)}};
        if (c.free_blocks >= 0) {
            settings.push_back({"QEL_SHIM_FREE_BLOCKS", std::to_string(c.free_blocks)});
            settings.push_back({"QEL_SHIM_BLOCK_SIZE", std::to_string(c.block_size)});
        }
        if (c.free_to_root >= 0) {
            settings.push_back({"QEL_SHIM_FREE_TO_ROOT", std::to_string(c.free_to_root)});
        }
        if (!c.mount_options.empty()) {
            settings.push_back({"QEL_SHIM_MOUNT_OPTIONS", c.mount_options});
        }
        if (c.mount_type != nullptr) settings.push_back({"QEL_SHIM_MOUNT_TYPE", c.mount_type});
        if (!c.other_mount.empty()) settings.push_back({"QEL_SHIM_OTHER_MOUNT", c.other_mount});
        if (c.kept_clusters >= 0) {
            settings.push_back({"QEL_SHIM_KEPT_CLUSTERS", std::to_string(c.kept_clusters)});
        }
        if (c.all_blocks >= 0) {
            settings.push_back({"QEL_SHIM_ALL_BLOCKS", std::to_string(c.all_blocks)});
        }
        ChildSetup setup;
        if (c.who != Who::Test && c.who != Who::Root) {
            setup = ordinary;
            if (c.who == Who::OrdinaryOfGroupZero) setup.group = 0;
            if (c.who == Who::OfAnotherGroup) setup.group = other_group;
            if (c.who == Who::InGroups) setup.groups = groups;
            setup.own_user_namespace = c.who == Who::ContainersRoot;
            ASSERT_EQ(chown(csv.c_str(), (uid_t)ordinary.user, (gid_t)ordinary.group), 0);
        }
        if (setup.own_user_namespace) {
            ChildSetup quiet = setup;
            quiet.out = open("/dev/null", O_WRONLY | O_CLOEXEC);
            bool killed = false;
            const int code = wait_at_most(start({"--version"}, "", quiet), 60, killed);
            close(quiet.out);
            if (code == 125) {
                skipped += "\n" + c.what + ": no user namespace of its own to be had";
                continue;
            }
        }
        const ShimRun r = run_with_shim(csv, settings, args, "", setup);
        if (c.fits) {
            EXPECT_EQ(r.exit_code, 0) << c.what << "\n" << r.err;
            EXPECT_EQ(r.csv, expected) << c.what;
            continue;
        }
        EXPECT_EQ(r.exit_code, 1) << c.what << "\n" << r.err;
        const int reason = c.reserve_error == EDQUOT ? EDQUOT : ENOSPC;
        EXPECT_NE(r.err.find("qel_import: cannot write " + csv + ": " + strerror(reason) +
                             "; it is left as it was\n"),
                  std::string::npos)
            << c.what << "\n" << r.err;
        EXPECT_EQ(r.csv, c.before) << c.what;
    }
    if (!skipped.empty()) GTEST_SKIP() << "cases that cannot run here:" << skipped;
}

TEST(ImporterTool, AFileThatWasThereIsLeftAsItWasWhereItsFileSystemHasNoRoomForTheHeader) {
    no_room_for_the_header(false);
}

/* Root's runs take the reserve, and runs of another user of root's group
 * 0 do not; a user of another group than its ID, or of supplementary
 * groups, takes the reserve set for its group: the cases above that need
 * root. */
TEST(ImporterTool, OnlyRootsRunsTakeRootsReserveForTheHeaderOfAFileThatWasThere) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "runs as root, and as another user of root's group 0, of another group "
                        "than its ID or of supplementary groups, need root";
    }
    no_room_for_the_header(true);
}

/* The 512-byte blocks that the file `path` takes, -1 where it cannot be
 * told. */
long long blocks_of(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (long long)st.st_blocks : -1;
}

/* A reservation that fails part-way (the disk or a quota runs out as it
 * goes) is given back: a file that was there keeps its bytes, its blocks
 * and its modification time (it kept the blocks reserved, past its end,
 * and the disk lost them until it was removed). */
TEST(ImporterTool, AReservationThatFailsPartWayIsGivenBack) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    /* Where the file system frees what a file holds past its end only as
     * the file is removed, nothing gives it back. */
    const int probe = open((dir / "probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(probe, 0);
    const bool reserves = fallocate(probe, FALLOC_FL_KEEP_SIZE, 0, 1 << 20) == 0;
    const bool gives_back = reserves && ftruncate(probe, 0) == 0 && blocks_of(dir / "probe") == 0;
    close(probe);
    if (!gives_back) {
        GTEST_SKIP() << "the file system of " << dir.path() << " keeps what is reserved";
    }
    const std::vector<std::string> args = header_of(64 << 10);
    const std::string before = "earlier rows\n";
    for (const int error : {ENOSPC, EDQUOT}) {
        std::ofstream(csv) << before;
        const struct timespec then[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, csv.c_str(), then, 0), 0);
        const long long held = blocks_of(csv);
        const ShimRun r = run_with_shim(csv,
                                        {{"QEL_SHIM_RESERVE_ERROR", std::to_string(error)},
                                         {"QEL_SHIM_RESERVE_PART", "32768"}},
                                        args);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_NE(r.err.find("qel_import: cannot write " + csv + ": " + strerror(error) +
                             "; it is left as it was\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.csv, before) << strerror(error);
        EXPECT_EQ(blocks_of(csv), held) << strerror(error) << ": the blocks reserved are left";
        struct stat st;
        ASSERT_EQ(stat(csv.c_str(), &st), 0);
        EXPECT_EQ(st.st_mtim.tv_sec, then[1].tv_sec) << strerror(error);
    }
}

/* Runs `argv` (found on PATH) to its end, a minute at most, its standard
 * output and error in `output`; its exit code, or -1. */
int run_program(const std::vector<std::string>& argv, const std::string& output) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0 || dup2(fd, STDERR_FILENO) < 0) _exit(126);
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    bool killed = false;
    return pid > 0 ? wait_at_most(pid, 60, killed) : -1;
}

/* Runs the importer with `args` (as `setup` says) to its end, a minute at
 * most, its standard error in `dir`/err.txt: whether it ended with exit
 * code 0 where `then` is null, else with 1, having said that `csv` had no
 * room and what became of it (`then`: "it is left as it was"). */
::testing::AssertionResult ends(const Folder& dir, const std::vector<std::string>& args,
                                const std::string& csv, const char* then,
                                const ChildSetup& setup = {}) {
    bool killed = false;
    const int code = wait_at_most(start(args, dir / "err.txt", setup), 60, killed);
    const std::string err = contents(dir / "err.txt");
    const std::string said =
        then != nullptr ? "qel_import: cannot write " + csv + ": No space left on device; " + then + "\n"
                        : std::string();
    if (then == nullptr ? code == 0 : code == 1 && err.find(said) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "exit code " << code << "; wanted " << (then == nullptr ? "0\n" : "1, and said: " + said)
           << "it said:\n"
           << err;
}

/* Mounts that no other process can copy: this process in a mount
 * namespace of its own, once, its mounts private, so that none it makes
 * propagates to the namespace it came from, where another process (a
 * service with a private /tmp, a container's runtime) would copy it into
 * a namespace of its own. A copy keeps the file system alive once this
 * process unmounts it, and mounting its image again then hands back that
 * file system with the options it had. Its children, the importer among
 * them, share it. Empty, or why it cannot be had. */
std::string private_mounts() {
    static const std::string trouble = [] {
        if (unshare(CLONE_NEWNS) != 0) {
            return std::string("cannot have a mount namespace of its own: ") + strerror(errno);
        }
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("cannot make its mounts private: ") + strerror(errno);
        }
        return std::string();
    }();
    return trouble;
}

/* The super options of the file system mounted at `mnt` (resuid=, ...),
 * as /proc/self/mountinfo lists them; "" where it lists no mount there. */
std::string super_options_at(const std::string& mnt) {
    char resolved[PATH_MAX];
    if (realpath(mnt.c_str(), resolved) == nullptr) return "";
    std::istringstream lines(contents("/proc/self/mountinfo"));
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        /* "36 35 7:5 / /mnt rw - ext2 /dev/loop5 rw,resuid=1000": the
         * mount point is the fifth field, the super options the last. */
        std::istringstream fields(line);
        std::string id, parent, device, root, point;
        fields >> id >> parent >> device >> root >> point;
        const size_t past = line.find(" - ");
        if (point != resolved || past == std::string::npos) continue;
        found = line.substr(line.rfind(' ') + 1);
    }
    return found;
}

/* An ext2 file system (or another of its kind: ext4, without a journal
 * unless `journal`) with blocks of `block_size` bytes (1 KiB) in an image
 * of `mib` MiB (4) in `dir`, its reserve `reserve_percent` of its blocks,
 * mounted on a loop device at `dir`/mnt (which needs root) in this
 * process's mount namespace of its own (private_mounts()), and unmounted
 * as it goes; `trouble` says why where it cannot be made or mounted. */
class Ext2Image {
public:
    Ext2Image(const Folder& dir, int reserve_percent, const std::string& type = "ext2",
              int block_size = 1024, int mib = 4, bool journal = false)
        : image_(dir / "ext2.img"), mnt_(dir / "mnt"), log_(dir / "ext2.txt") {
        {
            std::ofstream(image_) << "";
        }
        std::vector<std::string> make = {"mkfs." + type, "-q", "-F", "-b",
                                         std::to_string(block_size), "-m",
                                         std::to_string(reserve_percent)};
        if (type == "ext4" && !journal) make.insert(make.end(), {"-O", "^has_journal"});
        make.push_back(image_);
        trouble = private_mounts();
        if (!trouble.empty()) {
        } else if (truncate(image_.c_str(), (off_t)mib << 20) != 0 ||
                   mkdir(mnt_.c_str(), 0755) != 0) {
            trouble = std::string("cannot make the image: ") + strerror(errno);
        } else if (run_program(make, log_) != 0) {
            trouble = "cannot make an " + type + " image: " + contents(log_);
        } else {
            mount("loop");
        }
    }
    ~Ext2Image() { unmount(); }

    /* Mounts it with `options` (loop and more), its file system's super
     * options then to hold `super` (resuid=N) where given: false with
     * `trouble` where it cannot be mounted, or is mounted with other
     * options than those asked for. */
    bool mount(const std::string& options, const std::string& super = "") {
        mounted_ = run_program({"mount", "-o", options, image_, mnt_}, log_) == 0;
        if (!mounted_) {
            trouble = "cannot mount the image: " + contents(log_);
            return false;
        }
        const std::string got = super_options_at(mnt_);
        if (!super.empty() && ("," + got + ",").find("," + super + ",") == std::string::npos) {
            trouble = "the image is mounted with the super options \"" + got + "\", not with " +
                      super + " as asked: the kernel handed back a file system of it that an " +
                      "earlier mount left alive";
            return false;
        }
        return true;
    }
    void unmount() {
        if (mounted_) umount2(mnt_.c_str(), MNT_DETACH);
        mounted_ = false;
    }
    /* Sets the user its reserve is for, in the image (tune2fs -u). */
    bool reserve_for(int user) {
        return run_program({"tune2fs", "-u", std::to_string(user), image_}, log_) == 0;
    }
    const std::string& mnt() const { return mnt_; }
    std::string trouble;

private:
    std::string image_, mnt_, log_;
    bool mounted_ = false;
};

/* The same on a real file system that cannot reserve room: ext2 in an
 * image of 2 MiB, full to its last block. The header takes two blocks of
 * 1 KiB where the file held one: the file keeps its rows (they were
 * lost). With room again, the file is replaced. */
TEST(ImporterTool, AFileThatWasThereOnAFullExt2FileSystemIsLeftAsItWas) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting an ext2 image on a loop device needs root";
    Folder dir;
    Ext2Image ext2(dir, 5, "ext2", 1024, 2);
    if (!ext2.trouble.empty()) GTEST_SKIP() << ext2.trouble;
    const std::string csv = ext2.mnt() + "/old.csv", fill = ext2.mnt() + "/fill";
    const std::string before = "time,x\n0,1\n1,2\n";
    std::ofstream(csv) << before;
    /* Every block taken, root's reserve too. */
    const int filling = open(fill.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(filling, 0);
    const std::string block(1024, 'f');
    while (write(filling, block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    close(filling);
    /* The decay unit's description with every variable's name 150
     * characters longer, and its Reals written: a header of 1,254 bytes. */
    const std::string prefix(150, 'n');
    std::string description = contents(std::string(QEL_DECAY_FMU_DIR) + "/modelDescription.xml");
    const std::string named = "<ScalarVariable name=\"";
    for (size_t at = 0; (at = description.find(named, at)) != std::string::npos; at += named.size()) {
        description.insert(at + named.size(), prefix);
    }
    std::ofstream(dir / "long.xml") << description;
    std::vector<std::string> args = {QEL_UNIT_DECAY, "--description", dir / "long.xml",
                                     "--stop-time", "0.1", "--csv", csv};
    for (const char* name : {"k", "x0", "t_event", "k_after", "t_terminate", "u_threshold", "x", "y"}) {
        args.insert(args.end(), {"--output", prefix + name});
    }
    EXPECT_TRUE(ends(dir, args, csv, "it is left as it was"));
    EXPECT_EQ(contents(csv), before);
    ASSERT_EQ(unlink(fill.c_str()), 0);
    EXPECT_TRUE(ends(dir, args, csv, nullptr));
    const std::string rows = contents(csv);
    EXPECT_EQ(rows.find('\n'), 1253u) << rows.substr(0, 2000);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 12) << rows.substr(0, 2000);
}

/* Writes the file `path` in blocks of 1 KiB as `user` of `group`, no
 * other group, until its file system is full: whether the writes ended
 * with ENOSPC. */
bool fill_as(const std::string& path, int user, int group) {
    const pid_t pid = fork();
    if (pid == 0) {
        if (setgroups(0, nullptr) != 0 || setgid((gid_t)group) != 0 || setuid((uid_t)user) != 0) {
            _exit(126);
        }
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string block(1024, 'f');
        while (fd >= 0 && write(fd, block.data(), block.size()) > 0) {
        }
        _exit(errno == ENOSPC ? 0 : 1);
    }
    bool killed = false;
    return pid > 0 && wait_at_most(pid, 60, killed) == 0;
}

/* The arguments that run the decay unit's library into `csv` with its
 * description, which `dir`/aliases.xml gives `count` aliases of x, each
 * named with `length` characters (29) and written: a header of 5 +
 * (length + 1) * count bytes, and rows of as many columns. */
std::vector<std::string> aliases_of_x(const Folder& dir, int count, const std::string& csv,
                                      size_t length = 29) {
    std::string description = contents(std::string(QEL_DECAY_FMU_DIR) + "/modelDescription.xml");
    std::string aliases;
    std::vector<std::string> args = {
        QEL_UNIT_DECAY, "--description", dir / "aliases.xml", "--stop-time", "0.1", "--csv", csv};
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        const std::string name = "x_alias_" + std::string(length - 8 - number.size(), '0') + number;
        aliases += "    <ScalarVariable name=\"" + name + "\" valueReference=\"14\" causality=\"local\" "
                   "variability=\"continuous\"><Real/></ScalarVariable>\n";
        args.insert(args.end(), {"--output", name});
    }
    description.insert(description.find("  </ModelVariables>"), aliases);
    std::ofstream(dir / "aliases.xml") << description;
    return args;
}

/* The blocks free on the file system of `path`, to root and to every
 * user, as the system says. */
std::pair<unsigned long long, unsigned long long> free_blocks(const std::string& path) {
    struct statvfs room;
    if (statvfs(path.c_str(), &room) != 0) return {~0ULL, ~0ULL};
    return {room.f_bfree, room.f_bavail};
}

/* On ext2 the reserve is root's unless it is set for another user or
 * group (resuid, resgid): on one full to its reserve, a file that was
 * there is left as it was where a user who is not root writes it, and
 * root writes it (it was left as it was, though the reserve had room for
 * every row), and so does that user where the reserve is set for it, as
 * a mount option or in the file system. */
TEST(ImporterTool, OnAFullExt2FileSystemRootAndTheUserOfTheReserveWriteTheFileAnotherUserCannot) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting an ext2 image on a loop device needs root";
    ChildSetup user;
    const std::string trouble = ordinary_user(user);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    /* The image is mounted in it, where that user may enter. */
    Folder dir(user);
    Ext2Image ext2(dir, 5);
    if (!ext2.trouble.empty()) GTEST_SKIP() << ext2.trouble;
    const std::string csv = ext2.mnt() + "/old.csv";
    const std::string before = "time,x\n0,1\n1,2\n";
    std::ofstream(csv) << before;
    ASSERT_EQ(chown(csv.c_str(), (uid_t)user.user, (gid_t)user.group), 0);
    ASSERT_EQ(chmod(ext2.mnt().c_str(), 0777), 0);
    ASSERT_TRUE(fill_as(ext2.mnt() + "/fill", user.user, user.group));
    /* A header of 1,805 bytes, and 11 rows of 60 columns. */
    const std::vector<std::string> args = aliases_of_x(dir, 60, csv);
    const auto only_the_reserve = [&] {
        const auto room = free_blocks(ext2.mnt());
        return ::testing::AssertionResult(room.second == 0 && room.first >= 100)
               << room.first << " blocks free, " << room.second << " of them to every user";
    };
    ASSERT_TRUE(only_the_reserve());
    EXPECT_TRUE(ends(dir, args, csv, "it is left as it was", user));
    EXPECT_EQ(contents(csv), before);
    EXPECT_TRUE(ends(dir, args, csv, nullptr));
    const std::string rows = contents(csv);
    EXPECT_EQ(rows.find('\n'), 1804u) << rows.substr(0, 2000);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 12) << rows.substr(0, 2000);
    for (const bool in_the_file_system : {false, true}) {
        const char* how = in_the_file_system ? "tune2fs -u" : "mount -o resuid";
        ext2.unmount();
        if (in_the_file_system) {
            ASSERT_TRUE(ext2.reserve_for(user.user)) << how;
        }
        const std::string reserve = "resuid=" + std::to_string(user.user);
        ASSERT_TRUE(ext2.mount(in_the_file_system ? "loop" : "loop," + reserve, reserve))
            << how << ": " << ext2.trouble;
        std::ofstream(csv) << before;
        ASSERT_TRUE(only_the_reserve()) << how;
        EXPECT_TRUE(ends(dir, args, csv, nullptr, user)) << how;
        EXPECT_EQ(contents(csv), rows) << how;
    }
}

/* The reserve's user is the one the file system compares, the effective
 * user, not the real one: on an ext2 full to its reserve, which is set
 * for a user, a program whose real user is that user and whose effective
 * user is another (as a set-user-ID program runs) leaves the file as it
 * was (it counted the reserve, and the file was emptied, its header
 * refused), and one whose effective user is that user writes it. */
TEST(ImporterTool, OnAFullExt2FileSystemTheReserveIsForTheEffectiveUserNotTheRealOne) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting an ext2 image on a loop device needs root";
#if defined(__SANITIZE_ADDRESS__)
    /* Such a program is not dumpable, and LeakSanitizer, which traces its
     * own threads, fails it at its end (detect_leaks=0 in ASAN_OPTIONS did
     * not keep it from that). */
    GTEST_SKIP() << "LeakSanitizer cannot check a program whose real and effective users differ";
#endif
    ChildSetup user;
    const std::string trouble = ordinary_user(user);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    /* The image is mounted in it, where both users may enter. */
    Folder dir(user);
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    Ext2Image ext2(dir, 5);
    if (!ext2.trouble.empty()) GTEST_SKIP() << ext2.trouble;
    ext2.unmount();
    const std::string reserve = "resuid=" + std::to_string(user.user);
    ASSERT_TRUE(ext2.mount("loop," + reserve, reserve)) << ext2.trouble;
    const int other = user.user - 1;
    const std::string csv = ext2.mnt() + "/old.csv";
    const std::string before = "time,x\n0,1\n1,2\n";
    std::ofstream(csv) << before;
    ASSERT_EQ(chmod(csv.c_str(), 0666), 0);
    ASSERT_EQ(chmod(ext2.mnt().c_str(), 0777), 0);
    ASSERT_TRUE(fill_as(ext2.mnt() + "/fill", other, user.group));
    const auto room = free_blocks(ext2.mnt());
    ASSERT_TRUE(room.second == 0 && room.first >= 100)
        << room.first << " blocks free, " << room.second << " of them to every user";
    const std::vector<std::string> args = aliases_of_x(dir, 60, csv);
    ChildSetup set_user_id = user;
    set_user_id.user = other;
    set_user_id.real_user = user.user;
    EXPECT_TRUE(ends(dir, args, csv, "it is left as it was", set_user_id));
    EXPECT_EQ(contents(csv), before);
    ChildSetup reserves_user = user;
    reserves_user.real_user = other;
    EXPECT_TRUE(ends(dir, args, csv, nullptr, reserves_user));
    const std::string rows = contents(csv);
    EXPECT_EQ(rows.find('\n'), 1804u) << rows.substr(0, 2000);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 12) << rows.substr(0, 2000);
}

/* A header on ext2 takes its blocks and, past twelve, those that map
 * them: a header of 21,005 bytes, 21 blocks of 1 KiB and one that maps
 * them, over a file of one block, fits where exactly 21 blocks are free
 * (it was refused as one that does not fit) and is written; with one
 * fewer the file is left as it was, its modification time too, for root
 * and for the file's owner alike: ext2's refusal to reserve the room
 * sets it all the same (the refused file was dated now). */
TEST(ImporterTool, AHeaderOnExt2FitsInExactlyTheBlocksItAndItsMapTake) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting an ext2 image on a loop device needs root";
    ChildSetup owner;
    const std::string no_owner = ordinary_user(owner);
    /* The image is mounted in it, where that user may enter. */
    Folder dir(owner);
    Ext2Image ext2(dir, 0);
    if (!ext2.trouble.empty()) GTEST_SKIP() << ext2.trouble;
    const std::string csv = ext2.mnt() + "/old.csv";
    const std::string before = "time,x\n0,1\n1,2\n";
    std::ofstream(csv) << before;
    /* Files of one block each, which free one each as they go, made
     * before the rest is filled. */
    const int kOnes = 30;
    for (int i = 0; i < kOnes; ++i) {
        std::ofstream(ext2.mnt() + "/one." + std::to_string(i)) << std::string(1024, 'o');
    }
    ASSERT_TRUE(fill_as(ext2.mnt() + "/fill", 0, 0));
    /* The last blocks, which a block that maps more of the fill may have
     * left, taken by more files of one block. */
    for (int i = 0; free_blocks(ext2.mnt()).first > 0 && i < 100; ++i) {
        std::ofstream(ext2.mnt() + "/top." + std::to_string(i)) << std::string(1024, 't');
    }
    ASSERT_EQ(free_blocks(ext2.mnt()).first, 0u);
    const std::vector<std::string> args = aliases_of_x(dir, 700, csv);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(unlink((ext2.mnt() + "/one." + std::to_string(i)).c_str()), 0);
    }
    ASSERT_EQ(free_blocks(ext2.mnt()).first, 20u);
    const struct {
        const char* who;
        ChildSetup setup;
    } kRefused[] = {{"root", ChildSetup()}, {"the file's owner", owner}};
    for (const auto& r : kRefused) {
        if (r.setup.user >= 0) {
            if (!no_owner.empty()) continue;
            ASSERT_EQ(chown(csv.c_str(), r.setup.user, r.setup.group), 0) << strerror(errno);
        }
        /* 2020-01-01 12:00:00.5 UTC. */
        const struct timespec dated[2] = {{1577880000, 500000000}, {1577880000, 500000000}};
        ASSERT_EQ(utimensat(AT_FDCWD, csv.c_str(), dated, 0), 0) << strerror(errno);
        EXPECT_TRUE(ends(dir, args, csv, "it is left as it was", r.setup)) << r.who;
        EXPECT_EQ(contents(csv), before) << r.who;
        struct stat st;
        ASSERT_EQ(stat(csv.c_str(), &st), 0);
        EXPECT_TRUE(st.st_mtim.tv_sec == dated[1].tv_sec && st.st_mtim.tv_nsec == dated[1].tv_nsec)
            << r.who << ": modified at " << st.st_mtim.tv_sec << "." << st.st_mtim.tv_nsec;
        EXPECT_EQ(free_blocks(ext2.mnt()).first, 20u) << r.who;
    }
    ASSERT_EQ(unlink((ext2.mnt() + "/one.20").c_str()), 0);
    ASSERT_EQ(free_blocks(ext2.mnt()).first, 21u);
    EXPECT_TRUE(ends(dir, args, csv, "it keeps the header alone"));
    const std::string rows = contents(csv);
    EXPECT_EQ(rows.size(), 21005u);
    EXPECT_EQ(rows.find('\n'), 21004u) << rows.substr(0, 200);
    if (!no_owner.empty()) GTEST_SKIP() << "the file's owner's refusal: " << no_owner;
}

/* On ext4 the reserve's users take it, but not the clusters that ext4
 * keeps back for its own needs even from them (its "reserved_clusters"),
 * which the blocks free to root count: a file without extents (one of a
 * file system that had none, which cannot reserve room) is written by
 * root on a disk that another user filled, and left as it was where only
 * those clusters are free (it was emptied, and its header refused). */
TEST(ImporterTool, OnExt4RootTakesTheReserveButNotTheClustersExt4KeepsBack) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting an ext4 image on a loop device needs root";
    ChildSetup user;
    const std::string trouble = ordinary_user(user);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    /* The image is mounted in it, where that user may enter. */
    Folder dir(user);
    Ext2Image ext4(dir, 5, "ext4");
    if (!ext4.trouble.empty()) GTEST_SKIP() << ext4.trouble;
    const std::string csv = ext4.mnt() + "/old.csv";
    const std::string before = "time,x\n0,1\n1,2\n";
    const int fd = open(csv.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << strerror(errno);
    /* Its blocks mapped as ext2 and ext3 map them (chattr -e:
     * FS_IOC_GETFLAGS, FS_IOC_SETFLAGS less FS_EXTENT_FL). */
    const long kExtents = 0x00080000;
    long flags = 0;
    const bool mapped = ioctl(fd, _IOR('f', 1, long), &flags) == 0 &&
                        ((flags &= ~kExtents), ioctl(fd, _IOW('f', 2, long), &flags) == 0);
    const bool reserves = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 4096) == 0;
    close(fd);
    if (!mapped || reserves) GTEST_SKIP() << "no file without extents to be had on ext4";
    std::ofstream(csv) << before;
    ASSERT_EQ(chmod(ext4.mnt().c_str(), 0777), 0);
    ASSERT_TRUE(fill_as(ext4.mnt() + "/fill", user.user, user.group));
    ASSERT_EQ(free_blocks(ext4.mnt()).second, 0u);
    const std::vector<std::string> args = aliases_of_x(dir, 60, csv);
    EXPECT_TRUE(ends(dir, args, csv, nullptr));
    const std::string rows = contents(csv);
    EXPECT_EQ(rows.find('\n'), 1804u) << rows.substr(0, 2000);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 12) << rows.substr(0, 2000);
    std::ofstream(csv) << before;
    /* The rest as root, up to the clusters it cannot take. */
    ASSERT_TRUE(fill_as(ext4.mnt() + "/root's", 0, 0));
    ASSERT_GT(free_blocks(ext4.mnt()).first, 20u) << "no clusters kept back";
    EXPECT_TRUE(ends(dir, args, csv, "it is left as it was"));
    EXPECT_EQ(contents(csv), before);
}

/* On ext4, which reserves room, the kernel tells whether a process in a
 * user namespace of its own takes the reserve, as its user outside it
 * does: on one that another user filled to its reserve, a file that was
 * there is written by the root of such a namespace mapped to root (it
 * was refused before the kernel was asked, the file left as it was), and
 * left as it was by one mapped to that other user, whom the kernel
 * refuses. */
TEST(ImporterTool, OnAFullExt4FileSystemTheRootOfAUserNamespaceTakesTheReserveWhereTheKernelGrantsIt) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting an ext4 image on a loop device needs root";
    ChildSetup user;
    const std::string trouble = ordinary_user(user);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    /* The image is mounted in it, where that user may enter, and so may
     * root in a namespace of its own, which its mode alone lets in. */
    Folder dir(user);
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    Ext2Image ext4(dir, 5, "ext4");
    if (!ext4.trouble.empty()) GTEST_SKIP() << ext4.trouble;
    ChildSetup mapped_to_root, mapped_to_the_user = user;
    mapped_to_root.own_user_namespace = mapped_to_the_user.own_user_namespace = true;
    for (const ChildSetup& setup : {mapped_to_root, mapped_to_the_user}) {
        ChildSetup quiet = setup;
        quiet.out = open("/dev/null", O_WRONLY | O_CLOEXEC);
        bool killed = false;
        const int code = wait_at_most(start({"--version"}, "", quiet), 60, killed);
        close(quiet.out);
        if (code == 125) GTEST_SKIP() << "no user namespace of its own to be had";
        ASSERT_EQ(code, 0);
    }
    const std::string csv = ext4.mnt() + "/old.csv";
    const std::string before = "time,x\n0,1\n1,2\n";
    {
        const int fd = open(csv.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << strerror(errno);
        const bool reserves = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, 4096) == 0;
        close(fd);
        if (!reserves) GTEST_SKIP() << "ext4 cannot reserve room here";
    }
    std::ofstream(csv) << before;
    /* Written by both: neither's capabilities count for a file of the
     * other's, nor for a file of root's in the namespace mapped to the
     * user. */
    ASSERT_EQ(chmod(csv.c_str(), 0666), 0);
    ASSERT_EQ(chmod(ext4.mnt().c_str(), 0777), 0);
    ASSERT_TRUE(fill_as(ext4.mnt() + "/fill", user.user, user.group));
    const auto only_the_reserve = [&] {
        const auto room = free_blocks(ext4.mnt());
        return ::testing::AssertionResult(room.second == 0 && room.first >= 100)
               << room.first << " blocks free, " << room.second << " of them to every user";
    };
    ASSERT_TRUE(only_the_reserve());
    /* A header of 1,805 bytes, two blocks of 1 KiB where the file holds
     * one, and 11 rows of 60 columns. */
    const std::vector<std::string> args = aliases_of_x(dir, 60, csv);
    EXPECT_TRUE(ends(dir, args, csv, "it is left as it was", mapped_to_the_user));
    EXPECT_EQ(contents(csv), before);
    ASSERT_TRUE(only_the_reserve());
    EXPECT_TRUE(ends(dir, args, csv, nullptr, mapped_to_root));
    const std::string rows = contents(csv);
    EXPECT_EQ(rows.find('\n'), 1804u) << rows.substr(0, 2000);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 12) << rows.substr(0, 2000);
}

/* The file in /sys that tells and sets the clusters the ext4 driver keeps
 * back on the file system mounted at `mnt` (reserved_clusters), or "" where
 * that driver does not mount it. */
std::string kept_clusters_of(const std::string& mnt) {
    struct stat st;
    if (stat(mnt.c_str(), &st) != 0) return "";
    const std::string block = "/sys/dev/block/" + std::to_string(major(st.st_dev)) + ":" +
                              std::to_string(minor(st.st_dev));
    char target[PATH_MAX];
    const ssize_t n = readlink(block.c_str(), target, sizeof target - 1);
    if (n <= 0) return "";
    target[n] = '\0';
    const char* name = strrchr(target, '/');
    const std::string kept =
        "/sys/fs/ext4/" + std::string(name != nullptr ? name + 1 : target) + "/reserved_clusters";
    return access(kept.c_str(), W_OK) == 0 ? kept : "";
}

/* Sets the clusters kept back, through `file` (kept_clusters_of()):
 * whether they are `clusters` now. */
bool keep_back(const std::string& file, int clusters) {
    {
        std::ofstream(file) << clusters << "\n";
    }
    return contents(file) == std::to_string(clusters) + "\n";
}

/* Commits the file system of `path` (syncfs): the blocks its files freed
 * are then free to be taken again, where its journal holds them back
 * until it commits. */
bool committed(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool done = fd >= 0 && syncfs(fd) == 0;
    if (fd >= 0) close(fd);
    return done;
}

/* On ext4 with extents and its journal, as mkfs makes it, which reserves
 * the header's room: a header that takes exactly the blocks free with the
 * one the file holds replaces the file (it was emptied, its old rows lost,
 * and its header refused with "it keeps nothing of this run": the blocks
 * reserved, freed by the emptying, came back only as the journal
 * committed); with one block fewer the file is left as it was, and so are
 * its blocks and the free blocks of its file system (a refusal left what
 * was reserved on the file, and no block free to anyone). */
TEST(ImporterTool, OnExt4AHeaderTakesExactlyTheFreeBlocksAndOneFewerLeavesTheFileAndTheDiskAsTheyWere) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting an ext4 image on a loop device needs root";
    Folder dir;
    Ext2Image ext4(dir, 0, "ext4", 4096, 32, true);
    if (!ext4.trouble.empty()) GTEST_SKIP() << ext4.trouble;
    const std::string csv = ext4.mnt() + "/old.csv";
    const std::string before = "time,x\n0,1\n1,2\n2,3\n3,4\n";
    std::ofstream(csv) << before;
    /* A file of 290 blocks of 4 KiB and ten of one block each, made before
     * the rest is filled, which free as many as they go. */
    std::ofstream(ext4.mnt() + "/big") << std::string(290 * 4096, 'b');
    const int kOnes = 10;
    for (int i = 0; i < kOnes; ++i) {
        std::ofstream(ext4.mnt() + "/one." + std::to_string(i)) << std::string(4096, 'o');
    }
    ASSERT_TRUE(fill_as(ext4.mnt() + "/fill", 0, 0));
    for (int i = 0; free_blocks(ext4.mnt()).second > 0 && i < 100; ++i) {
        std::ofstream(ext4.mnt() + "/top." + std::to_string(i)) << std::string(4096, 't');
        committed(ext4.mnt());
    }
    ASSERT_EQ(free_blocks(ext4.mnt()).second, 0u);
    /* A header of 1,228,005 bytes: 300 blocks, over a file of one. */
    const std::vector<std::string> args = aliases_of_x(dir, 12280, csv, 99);
    ASSERT_EQ(unlink((ext4.mnt() + "/big").c_str()), 0);
    int ones = 0;
    for (; committed(ext4.mnt()) && free_blocks(ext4.mnt()).second < 298 && ones < kOnes; ++ones) {
        ASSERT_EQ(unlink((ext4.mnt() + "/one." + std::to_string(ones)).c_str()), 0);
    }
    const auto room = free_blocks(ext4.mnt());
    ASSERT_EQ(room.second, 298u);
    const long long held = blocks_of(csv);
    ASSERT_EQ(held, 8);
    EXPECT_TRUE(ends(dir, args, csv, "it is left as it was"));
    EXPECT_EQ(contents(csv), before);
    EXPECT_EQ(blocks_of(csv), held) << "blocks reserved are left on the file";
    EXPECT_TRUE(committed(ext4.mnt()));
    EXPECT_EQ(free_blocks(ext4.mnt()), room) << "as many blocks free as before the run";
    ASSERT_LT(ones, kOnes);
    ASSERT_EQ(unlink((ext4.mnt() + "/one." + std::to_string(ones)).c_str()), 0);
    ASSERT_TRUE(committed(ext4.mnt()));
    ASSERT_EQ(free_blocks(ext4.mnt()).second, 299u);
    EXPECT_TRUE(ends(dir, args, csv, "it keeps the header alone"));
    const std::string rows = contents(csv);
    EXPECT_EQ(rows.size(), 1228005u);
    EXPECT_EQ(rows.find('\n'), 1228004u) << rows.substr(0, 200);
}

/* The ext4 driver mounts ext2 and ext3 too, and keeps back from them the
 * clusters that an administrator sets (its reserved_clusters), even from
 * root: root's header of 21,005 bytes over a file of one block of 1 KiB,
 * which takes 21 more with the one that maps them, is written where 21 are
 * free and none kept back, and where one of them is kept back the file is
 * left as it was (root's run counted that one, and the file was emptied,
 * its header refused). */
TEST(ImporterTool, OnExt2AndExt3TheClustersTheExt4DriverKeepsBackAreCounted) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting an ext2 image on a loop device needs root";
    for (const char* type : {"ext2", "ext3"}) {
        Folder dir;
        Ext2Image image(dir, 0, type);
        if (!image.trouble.empty()) GTEST_SKIP() << image.trouble;
        const std::string kept = kept_clusters_of(image.mnt());
        if (kept.empty()) GTEST_SKIP() << "the ext4 driver does not mount " << type << " here";
        const std::string csv = image.mnt() + "/old.csv";
        const std::string before = "time,x\n0,1\n1,2\n";
        std::ofstream(csv) << before;
        const int kOnes = 30;
        for (int i = 0; i < kOnes; ++i) {
            std::ofstream(image.mnt() + "/one." + std::to_string(i)) << std::string(1024, 'o');
        }
        ASSERT_TRUE(fill_as(image.mnt() + "/fill", 0, 0)) << type;
        for (int i = 0; free_blocks(image.mnt()).first > 0 && i < 100; ++i) {
            std::ofstream(image.mnt() + "/top." + std::to_string(i)) << std::string(1024, 't');
            committed(image.mnt());
        }
        ASSERT_EQ(free_blocks(image.mnt()).first, 0u) << type;
        const std::vector<std::string> args = aliases_of_x(dir, 700, csv);
        for (int i = 0; i < 21; ++i) {
            ASSERT_EQ(unlink((image.mnt() + "/one." + std::to_string(i)).c_str()), 0);
        }
        ASSERT_TRUE(committed(image.mnt()));
        ASSERT_EQ(free_blocks(image.mnt()).first, 21u) << type;
        ASSERT_TRUE(keep_back(kept, 1)) << type;
        EXPECT_TRUE(ends(dir, args, csv, "it is left as it was")) << type;
        EXPECT_EQ(contents(csv), before) << type;
        ASSERT_TRUE(keep_back(kept, 0)) << type;
        EXPECT_TRUE(ends(dir, args, csv, "it keeps the header alone")) << type;
        const std::string rows = contents(csv);
        EXPECT_EQ(rows.size(), 21005u) << type;
        EXPECT_EQ(rows.find('\n'), 21004u) << type << "\n" << rows.substr(0, 200);
    }
}

/* A tmpfs mounted without a size limit (size=0) tells no size: the
 * system says it has no blocks, and none of them free. The header of a
 * file that was there, of two pages where the file holds one, is written
 * over it all the same, with every row (judged by the blocks said to be
 * free, it was refused, and the file left as it was). */
TEST(ImporterTool, OnATmpfsWithoutASizeLimitTheHeaderOfAFileThatWasThereIsWritten) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    const std::string trouble = private_mounts();
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    Folder dir;
    const std::string mnt = dir / "mnt";
    ASSERT_EQ(mkdir(mnt.c_str(), 0755), 0);
    if (mount("tmpfs", mnt.c_str(), "tmpfs", 0, "size=0") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs: " << strerror(errno);
    }
    /* Unmounted before the folder goes, which then holds nothing of it. */
    struct Unmount {
        const std::string& at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{mnt};
    struct statvfs room;
    ASSERT_EQ(statvfs(mnt.c_str(), &room), 0) << strerror(errno);
    if (room.f_blocks != 0) {
        GTEST_SKIP() << "a tmpfs of size=0 tells a size here: " << room.f_blocks << " blocks";
    }
    ASSERT_EQ(room.f_bavail, 0u);
    const std::string csv = mnt + "/old.csv";
    std::ofstream(csv) << "time,x\n0,1\n1,2\n";
    /* A header of 6,005 bytes, and 11 rows of 200 columns. */
    const std::vector<std::string> args = aliases_of_x(dir, 200, csv);
    ASSERT_EQ(blocks_of(csv) * 512, (long long)room.f_frsize);
    ASSERT_GT(6005u, room.f_frsize);
    EXPECT_TRUE(ends(dir, args, csv, nullptr));
    const std::string rows = contents(csv);
    EXPECT_EQ(rows.find('\n'), 6004u) << rows.substr(0, 200);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 12) << rows.substr(0, 200);
}

/* A failure that closing the file reports (NFS reports a write that
 * failed only then, and so may a disk quota) fails the run, naming the
 * file and the reason; its rows stay. */
TEST(ImporterTool, AFailureReportedAsTheCsvIsClosedFailsTheRun) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string expected = run_with_shim(csv, {}).csv;
    for (const int error : {EDQUOT, EIO}) {
        const ShimRun r = run_with_shim(csv, {{"QEL_SHIM_CLOSE_ERROR", std::to_string(error)}});
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_NE(r.err.find("qel_import: cannot write " + csv + ": " + strerror(error) +
                             " (as it was closed): the rows written may not all be in it\n"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(r.csv, expected);
    }
    const int out = open((dir / "rows.csv").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(out, 0);
    ChildSetup setup;
    setup.out = out;
    const ShimRun r = run_with_shim("", {{"QEL_SHIM_FILE", "/proc/self/fd/1"},
                                         {"QEL_SHIM_CLOSE_ERROR", std::to_string(EDQUOT)}},
                                    {}, dir / "err.txt", setup);
    close(out);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_NE(r.err.find("qel_import: cannot write standard output: " + std::string(strerror(EDQUOT)) +
                         " (as it was closed)"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(contents(dir / "rows.csv"), expected);
}

/* A second run that would write the file a run writes is refused at once,
 * naming the file, and changes nothing in it (two such runs both ended
 * with success, their rows mixed between holes of NUL bytes), and saying
 * what to do instead; so is one that names it through a link, or through
 * a descriptor. Runs that write /dev/null, or another file, go on side by
 * side, and once the first has ended the file is written again. */
TEST(ImporterTool, ASecondRunWritingTheSameCsvIsRefused) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    ASSERT_EQ(symlink(csv.c_str(), (dir / "link.csv").c_str()), 0);
    const std::vector<std::string> long_step = {QEL_UNIT_DECAY, "--token", kToken, "--stop-time",
                                                "1e4", "--step", "1000", "--set", "0x10000008=1",
                                                "--set", "6=1e-6", "--output", "14", "--csv", csv};
    const pid_t first = start(long_step, dir / "first.txt");
    const std::string rows = "time,14\n0,1\n";
    EXPECT_TRUE(wait_until([&] { return contents(csv) == rows; })) << contents(dir / "first.txt");
    const std::vector<std::string> brief = {QEL_UNIT_DECAY, "--token", kToken, "--stop-time", "0.1",
                                            "--output", "14", "--csv"};
    auto run_into = [&](const std::string& file, std::string& err) {
        std::vector<std::string> args = brief;
        args.push_back(file);
        return run_plain(args, err);
    };
    for (const std::string& same : {csv, dir / "link.csv"}) {
        std::string err;
        EXPECT_EQ(run_into(same, err), 1) << same;
        EXPECT_NE(err.find("qel_import: cannot write " + same + kAnotherRunWritesIt),
                  std::string::npos)
            << err;
    }
    /* Named through a descriptor (--csv /dev/fd/N, N open on the file),
     * the file is named too, as the system keeps it: the name given
     * names none once the run has ended. */
    const int on_it = open(csv.c_str(), O_WRONLY);
    ASSERT_GE(on_it, 0) << strerror(errno);
    const std::string through = "/dev/fd/" + std::to_string(on_it);
    std::vector<std::string> args = brief;
    args.push_back(through);
    ChildSetup in_dir;
    in_dir.cwd = dir.path();
    bool killed = false;
    EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", in_dir), 60, killed), 1);
    close(on_it);
    EXPECT_EQ(contents(dir / "err.txt"),
              "qel_import: cannot write " + through + " (out.csv)" + kAnotherRunWritesIt);
    EXPECT_EQ(contents(csv), rows);
    for (const std::string& other : {std::string("/dev/null"), dir / "other.csv"}) {
        std::string err;
        EXPECT_EQ(run_into(other, err), 0) << other << "\n" << err;
    }
    kill(first, SIGTERM);
    wait_at_most(first, 10, killed);
    std::string err;
    EXPECT_EQ(run_into(csv, err), 0) << err;
    EXPECT_EQ(contents(csv), contents(dir / "other.csv"));
}

/* A file system that refuses open file description locks for want of
 * them (EINVAL, ENOLCK), not because another run holds one, has the file
 * written unlocked, whether the run made it or it was there: the run is
 * not refused. */
TEST(ImporterTool, AFileSystemWithoutLocksHasTheCsvWrittenUnlocked) {
    Folder dir;
    const std::string csv = dir / "out.csv";
    const std::string expected = run_with_shim(csv, {}).csv;
    for (const int error : {EINVAL, ENOLCK}) {
        for (const bool there : {false, true}) {
            if (!there) unlink(csv.c_str());
            const ShimRun r = run_with_shim(csv, {{"QEL_SHIM_LOCK_ERROR", std::to_string(error)}});
            EXPECT_EQ(r.exit_code, 0) << strerror(error) << (there ? ", a file there" : "") << "\n"
                                      << r.err;
            EXPECT_EQ(r.csv, expected) << strerror(error);
        }
    }
}

/* A run that fails before it starts (here where its TMPDIR is missing)
 * lets go of the lock on standard output's file, which the caller keeps
 * open (a script that runs two units into one file it opened once): the
 * caller's next run into the file is not refused as one another run
 * writes. */
TEST(ImporterTool, ARunThatFailsEarlyLetsGoOfTheLockOnStandardOutputsFile) {
    Folder dir;
    const std::string file = dir / "out.csv";
    ChildSetup failing;
    failing.out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(failing.out, 0);
    failing.environment = {{"TMPDIR", dir / "missing"}};
    const std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "0.01", "--output", "x"};
    bool killed = false;
    EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", failing), 60, killed), 1);
    EXPECT_NE(contents(dir / "err.txt").find("cannot create a temporary directory in " +
                                             dir / "missing"),
              std::string::npos)
        << contents(dir / "err.txt");
    ChildSetup next;
    next.out = open(file.c_str(), O_WRONLY | O_TRUNC);
    EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", next), 60, killed), 0)
        << contents(dir / "err.txt");
    close(next.out);
    close(failing.out);
    EXPECT_EQ(contents(file), "time,x\n0.00,1\n0.01,0.9900508029769851\n");
}

/* What a unit prints on standard output, written at once or left in its
 * stdio buffer, goes to standard error when the rows go to standard
 * output, never among them (a quarter-car unit's banner gave 32 lines for
 * 3 rows): also where --csv names standard output (/dev/stdout, /dev/fd/1,
 * a link to it, "-") or the file that standard output is (`--csv rows.csv
 * > rows.csv`), which wrote the rows through an offset of their own, the
 * banner over the header and NUL bytes after the rows. */
TEST(ImporterTool, WhatTheUnitPrintsOnStandardOutputStaysOutOfTheRows) {
    struct Case {
        const char* banner;
        std::string printed;
    };
    const Case kCases[] = {{"banner=1", "stand-in unit: a step\n"},
                           {"banner=2", "stand-in unit: a step not flushed "}};
    /* How --csv names standard output, if at all. */
    const char* const kNames[] = {nullptr, "/dev/stdout", "/dev/fd/1", "-", "link", "rows.csv"};
    const std::string rows = "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n";
    for (const Case& c : kCases) {
        for (const char* name : kNames) {
            for (const bool to_pipe : {false, true}) {
                if (to_pipe && name != nullptr && strcmp(name, "rows.csv") == 0) continue;
                const std::string what = std::string(c.banner) + (to_pipe ? ", a pipe" : ", a file") +
                                         ", --csv " + (name != nullptr ? name : "not given");
                Folder dir;
                ASSERT_EQ(symlink("/dev/stdout", (dir / "link").c_str()), 0);
                int ends[2] = {-1, -1};
                if (to_pipe) {
                    ASSERT_EQ(pipe(ends), 0);
                } else {
                    ends[1] = open((dir / "rows.csv").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                }
                ChildSetup setup;
                setup.out = ends[1];
                std::vector<std::string> args = stand_in_library(dir.path());
                args.insert(args.end(), {"--set", c.banner, "--stop-time", "0.2"});
                if (name != nullptr) {
                    args.insert(args.end(), {"--csv", name[0] == '/' || name[0] == '-' ? name : dir / name});
                }
                const pid_t pid = start(args, dir / "err.txt", setup);
                close(ends[1]);
                bool killed = false;
                EXPECT_EQ(wait_at_most(pid, 60, killed), 0) << what << "\n" << contents(dir / "err.txt");
                std::string written;
                if (to_pipe) {
                    char buffer[4096];
                    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) written.append(buffer, n);
                    close(ends[0]);
                } else {
                    written = contents(dir / "rows.csv");
                }
                EXPECT_EQ(written, rows) << what;
                EXPECT_NE(contents(dir / "err.txt").find(c.printed + c.printed), std::string::npos)
                    << what << "\n" << contents(dir / "err.txt");
                EXPECT_EQ(entries(dir.path()).size(), to_pipe ? 3u : 4u) << what << ": a file - made";
            }
        }
    }
}

}  // namespace
}  // namespace qel_import_test
