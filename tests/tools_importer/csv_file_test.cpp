/* The CSV file: its header, when it is created, emptied and written, a
 * file that cannot be opened or written, and one that is the unit. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

TEST(ImporterTool, QuotesAColumnNameThatHoldsAComma) {
    char dir[] = "/tmp/qel_import_md_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string description = std::string(dir) + "/modelDescription.xml";
    std::ofstream(description)
        << "<fmiModelDescription fmiVersion=\"2.0\" guid=\"d3ca70000000000000000000000000d1\">\n"
           "<CoSimulation modelIdentifier=\"unit_decay\"/>\n<ModelVariables>\n"
           "<ScalarVariable name=\"R[1,2]\" valueReference=\"16\" causality=\"output\"><Real/>"
           "</ScalarVariable>\n</ModelVariables>\n</fmiModelDescription>\n";
    Outcome r = run({QEL_UNIT_DECAY, "--description", description, "--stop-time", "0.1"});
    unlink(description.c_str());
    rmdir(dir);
    ASSERT_EQ(r.exit_code, 0) << r.err;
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
    char dir[] = "/tmp/qel_import_kill_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string csv = std::string(dir) + "/out.csv";
    const std::string err = std::string(dir) + "/err.txt";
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
    unlink(csv.c_str());
    unlink(err.c_str());
    rmdir(dir);
}

/* A file that cannot take the rows fails the run, naming it, rather than
 * reporting success with the rows lost. */
TEST(ImporterTool, CsvThatCannotBeWrittenFailsTheRun) {
    if (access("/dev/full", W_OK) != 0) {
        GTEST_SKIP() << "no /dev/full";
    }
    char dir[] = "/tmp/qel_import_full_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string err = std::string(dir) + "/err.txt";
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", "/dev/full"}, err);
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string text = contents(err);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << text;
    EXPECT_NE(text.find("qel_import: cannot write /dev/full: No space left on device"),
              std::string::npos)
        << text;
    unlink(err.c_str());
    rmdir(dir);
}

/* A CSV path that cannot be written is refused with the system's reason
 * before the unit is loaded (the unit logs nothing), not after the run has
 * been set up; a file the run could not start leaves no trace, and one
 * that was there stays as it was. */
TEST(ImporterTool, CsvThatCannotBeOpenedIsRefusedBeforeTheUnitIsLoaded) {
    char dir[] = "/tmp/qel_import_open_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string d = dir;
    const std::string locked = d + "/locked";
    ASSERT_EQ(mkdir(locked.c_str(), 0500), 0);
    struct Case {
        std::string csv;
        const char* reason;
    };
    std::vector<Case> cases = {{d + "/missing/out.csv", "No such file or directory"},
                               {d, "Is a directory"}};
    /* The superuser writes where the mode forbids it. */
    if (geteuid() != 0) cases.push_back({locked + "/out.csv", "Permission denied"});
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(run_plain({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", c.csv}, err), 1) << c.csv;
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
    unlink(kept.c_str());
    rmdir(locked.c_str());
    rmdir(dir);
}

/* An existing file is replaced from the first row on: a longer one keeps
 * none of its lines. A link to a file not yet there is written through to
 * its target, as a shell's redirection does, and a run that fails before
 * its first row removes the target it created, not the link. */
TEST(ImporterTool, CsvReplacesAnExistingFileAndWritesThroughALink) {
    char dir[] = "/tmp/qel_import_replace_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string d = dir;
    const std::string expected = "time,x\n0.0,1\n0.1,0.90483473651597535\n";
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

    unlink(link.c_str());
    unlink(longer.c_str());
    rmdir(dir);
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

}  // namespace
}  // namespace qel_import_test
