/* A run ended by a signal: it removes what it made (the unpacked unit, a
 * CSV file it has not begun to write) and the unzip program it runs,
 * whenever the signal comes and however often, and then ends as the
 * signal asks; a signal it ignores, also one sent to its process group,
 * changes nothing. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* The decay unit's archive in a step of 10^9 Euler steps, far longer than
 * a test waits, with the CSV given. */
std::vector<std::string> long_step(const std::string& csv) {
    return {QEL_DECAY_FMU, "--stop-time", "1e4", "--step", "1000", "--set", "_cs_solver=1",
            "--set", "_cs_step_size=1e-6", "--output", "x", "--csv", csv};
}

/* Waits for the run `pid`, which a signal has been sent to end, and
 * checks that `sig` ended it, within seconds. */
void expect_ended_by(pid_t pid, int sig, const std::string& err) {
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 10, killed, &status);
    EXPECT_FALSE(killed) << strsignal(sig) << " did not end the run";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
        << strsignal(sig) << ": status " << status << "\n"
        << contents(err);
}

/* Shell commands for a stand-in unzip that marks, with its process id,
 * the moment it begins to extract, and then makes file after file in the
 * folder until it is stopped, as a large archive keeps unzip busy. */
std::string busy_extraction(const std::string& mark) {
    return "echo $$ > " + mark + ".new && mv " + mark + ".new " + mark +
           "\ni=0; while :; do : > \"$dir/late$i\"; i=$((i+1)); done";
}

/* Starts a run, $TMPDIR in `tmp`, whose unzip is the stand-in of
 * busy_extraction, made in `bin`; once it has begun to extract, its
 * process id is in `unzip` (0 if it never begins). */
pid_t start_busy_unpacking(const Folder& tmp, const Folder& out, const Folder& bin, pid_t& unzip) {
    const std::string mark = out / "extracting";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"PATH", stand_in_unzip(bin.path(), busy_extraction(mark))}};
    const pid_t pid = start(long_step(out / "out.csv"), out / "err.txt", setup);
    if (pid > 0) unzip = marked_pid(mark);
    EXPECT_GT(unzip, 0) << contents(out / "err.txt");
    return pid;
}

/* A run ended by SIGINT, SIGHUP, SIGTERM or SIGQUIT removes the unit it
 * unpacked into $TMPDIR, then ends as the signal asks, at once, also in
 * the middle of a long step; the rows written before stay whole. */
TEST(ImporterTool, ASignalRemovesTheUnpackedUnitAndEndsTheRun) {
    for (const int sig : {SIGINT, SIGHUP, SIGTERM, SIGQUIT}) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        const pid_t pid = start(long_step(csv), out / "err.txt", {{{"TMPDIR", tmp.path()}}});
        ASSERT_GT(pid, 0);
        const std::string rows = "time,x\n0,1\n";
        EXPECT_TRUE(wait_until([&] { return contents(csv) == rows; })) << contents(out / "err.txt");
        EXPECT_EQ(entries(tmp.path()).size(), 1u) << "the unpacked unit";
        timespec sent;
        clock_gettime(CLOCK_MONOTONIC, &sent);
        kill(pid, sig);
        expect_ended_by(pid, sig, out / "err.txt");
        EXPECT_LT(seconds_since(sent), 5.0) << strsignal(sig);
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << strsignal(sig);
        EXPECT_EQ(contents(csv), rows) << strsignal(sig);
    }
}

/* A second signal that comes before the first one's clean-up is done
 * waits for it: the same signal twice, and the signal to the run and
 * then to its process group, as GNU timeout sends it. */
TEST(ImporterTool, ASignalThatComesTwiceLeavesNothing) {
    struct Case {
        const char* what;
        int first, second;
        bool second_to_group;
    };
    const Case kCases[] = {
        {"SIGHUP twice", SIGHUP, SIGHUP, false},
        {"SIGTERM to the run, then to its group", SIGTERM, SIGTERM, true},
        {"SIGINT, then SIGTERM", SIGINT, SIGTERM, false},
    };
    for (const Case& c : kCases) {
        for (int round = 0; round < 10; ++round) {
            Folder tmp, out;
            ChildSetup setup;
            setup.environment = {{"TMPDIR", tmp.path()}};
            setup.own_group = true;
            const std::string csv = out / "out.csv";
            /* Short steps, a row each: the signals find the run in a write
             * as often as in the unit. */
            const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "1e5", "--step", "1e-3",
                                     "--output", "x", "--csv", csv},
                                    out / "err.txt", setup);
            ASSERT_GT(pid, 0);
            struct stat st;
            for (int ms = 0; ms < 60000 && (stat(csv.c_str(), &st) != 0 || st.st_size < 100); ++ms) {
                usleep(1000);
            }
            kill(pid, c.first);
            kill(c.second_to_group ? -pid : pid, c.second);
            expect_ended_by(pid, c.first, out / "err.txt");
            EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what << ", " << round;
        }
    }
}

/* Standard output closed by its reader, as head does, ends the run by
 * SIGPIPE at its next row, and the unpacked unit is removed. */
TEST(ImporterTool, AClosedPipeRemovesTheUnpackedUnitAndEndsTheRun) {
    Folder tmp, out;
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0) << "the run holds no end of the pipe but its output";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.out = fds[1];
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "1e6", "--step", "0.01", "--output", "x",
                             "--csv", ""},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    close(fds[1]);
    FILE* rows = fdopen(fds[0], "r");
    char line[256];
    EXPECT_NE(fgets(line, sizeof line, rows), nullptr);
    EXPECT_STREQ(line, "time,x\n");
    EXPECT_NE(fgets(line, sizeof line, rows), nullptr);
    fclose(rows);
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 30, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << "status " << status << "\n"
                                                                    << contents(out / "err.txt");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A signal ignored when the run starts, as nohup ignores SIGHUP, stays
 * ignored; another still ends the run and removes its unit. */
TEST(ImporterTool, ASignalIgnoredAtTheStartStaysIgnored) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.ignored = SIGHUP;
    const pid_t pid = start(long_step(csv), out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_until([&] { return contents(csv) == "time,x\n0,1\n"; }));
    kill(pid, SIGHUP);
    usleep(300000);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "SIGHUP ended the run";
    kill(pid, SIGTERM);
    expect_ended_by(pid, SIGTERM, out / "err.txt");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A run that ignores SIGINT goes on when SIGINT is sent to its process
 * group, as a terminal sends Ctrl-C, also while the unit is unpacked: the
 * stand-in unzip here takes SIGINT (as unzip does, whatever it inherits)
 * and would fail the run. */
TEST(ImporterTool, AnIgnoredSignalSentToTheGroupLetsTheUnpackingGoOn) {
    Folder tmp, out, bin;
    const std::string mark = out / "extracting";
    ChildSetup setup;
    setup.environment = {
        {"TMPDIR", tmp.path()},
        {"PATH", stand_in_unzip(bin.path(),
                                "exec perl -e '$SIG{INT} = sub { exit 1 };"
                                " open(my $m, \">\", \"" + mark + "\"); print $m \"$$\"; close $m;"
                                " sleep 2; exec @ARGV' -- $unzip \"$@\"")}};
    setup.ignored = SIGINT;
    setup.own_group = true;
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", out / "out.csv"},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    EXPECT_GT(marked_pid(mark), 0) << contents(out / "err.txt");
    kill(-pid, SIGINT);
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 60, killed), 0) << contents(out / "err.txt");
    EXPECT_EQ(contents(out / "out.csv").rfind("time,", 0), 0u) << contents(out / "err.txt");
}

/* A signal while the archive is unpacked stops the unpacking before the
 * folder is removed: the stand-in unzip here keeps making files in it
 * until it is stopped. */
TEST(ImporterTool, ASignalWhileTheArchiveIsUnpackedLeavesNothing) {
    for (const int sig : {SIGTERM, SIGINT}) {
        Folder tmp, out, bin;
        pid_t unzip = 0;
        const pid_t pid = start_busy_unpacking(tmp, out, bin, unzip);
        ASSERT_GT(pid, 0);
        usleep(50000);
        kill(pid, sig);
        expect_ended_by(pid, sig, out / "err.txt");
        EXPECT_TRUE(unzip > 0 && gone(unzip)) << strsignal(sig);
        usleep(200000);
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << strsignal(sig);
    }
}

/* An importer killed while it unpacks (by SIGKILL, or a signal it does
 * not handle) takes unzip with it, which would otherwise go on filling
 * the folder. The folder itself is left: SIGKILL gives no chance to
 * remove it. */
TEST(ImporterTool, UnzipNeverOutlivesTheImporter) {
    for (const int sig : {SIGKILL, SIGUSR1, SIGALRM}) {
        Folder tmp, out, bin;
        pid_t unzip = 0;
        const pid_t pid = start_busy_unpacking(tmp, out, bin, unzip);
        ASSERT_GT(pid, 0);
        kill(pid, sig);
        expect_ended_by(pid, sig, out / "err.txt");
        /* SIGKILL takes effect at once, and so does the death signal. */
        EXPECT_TRUE(unzip > 0 && wait_until([&] { return gone(unzip); }, 5)) << strsignal(sig);
        if (unzip > 0 && !gone(unzip)) kill(unzip, SIGKILL);
    }
}

/* A signal before the first row removes the CSV file the run made, and
 * leaves one that was there as it was: here the run is held where it has
 * just made the folder for the unit (a signal then also removes that
 * folder), or where it has just loaded a unit library. */
TEST(ImporterTool, ASignalBeforeTheFirstRowRemovesTheCsvFileItMade) {
    struct Case {
        const char* held_in;
        bool csv_there;
    };
    const Case kCases[] = {{"mkdtemp", false}, {"mkdtemp", true}, {"dlopen", false}, {"dlopen", true}};
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        if (c.csv_there) std::ofstream(csv) << "the rows of an earlier run\n";
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()},
                             {"LD_PRELOAD", QEL_UNPACK_SHIM},
                             {"QEL_SHIM_HOLD_IN", c.held_in},
                             {"QEL_SHIM_MARK", out / "held"}};
        const std::vector<std::string> args =
            strcmp(c.held_in, "dlopen") == 0
                ? std::vector<std::string>{QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                                           "--csv", csv}
                : long_step(csv);
        const pid_t pid = start(args, out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }));
        kill(pid, SIGTERM);
        expect_ended_by(pid, SIGTERM, out / "err.txt");
        const std::string what = std::string(c.held_in) + (c.csv_there ? ", a CSV there" : "");
        EXPECT_EQ(contents(csv), c.csv_there ? "the rows of an earlier run\n" : "") << what;
        EXPECT_EQ(access(csv.c_str(), F_OK) == 0, c.csv_there) << what;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << what;
    }
}

}  // namespace
}  // namespace qel_import_test
