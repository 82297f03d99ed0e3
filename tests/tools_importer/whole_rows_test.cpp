/* A signal that ends the run from outside (Ctrl-C's SIGINT, SIGTERM,
 * SIGHUP, Ctrl-\'s SIGQUIT) in the middle of a row's write to a CSV file
 * ends it once the row is whole, by that signal: the system cuts a write
 * of several pages between two of them where the signal ends the process
 * (a row of 700 columns was cut in 3 of 40 runs ended by Ctrl-C), and the
 * CSV file then ended in half a row that a reader takes for values. The
 * write fixture (write_shim.cpp) sends the signal with half of a row
 * written, and writes the rest, as the system does where the process
 * handles the signal. A signal ignored as the run starts stays ignored,
 * and a write to a pipe whose reader holds it is no row to wait for, nor
 * is a signal there anything but what ends the command. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* The signals the run holds off a row, and the exit status a shell shows
 * for the command each ends. */
struct Ending {
    int sig;
    const char* name;
    int shell_status;
};
const Ending kEndings[] = {{SIGINT, "SIGINT", 130},
                           {SIGTERM, "SIGTERM", 143},
                           {SIGHUP, "SIGHUP", 129},
                           {SIGQUIT, "SIGQUIT", 131}};

/* The write fixture on `csv`, sending `sig` in the middle of the second
 * write, the first row's. */
ChildSetup signal_in_first_row(const std::string& tmp, const std::string& csv, int sig) {
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp},
                         {"LD_PRELOAD", QEL_WRITE_SHIM},
                         {"QEL_SHIM_FILE", csv},
                         {"QEL_SHIM_SIGNAL_IN", "2"},
                         {"QEL_SHIM_SIGNAL", std::to_string(sig)}};
    return setup;
}

/* The run ends by the signal once its first row is whole, and at once:
 * the step after that row (10^9 Euler steps) is far longer than the test
 * waits. The unpacked unit goes, as after any signal. */
TEST(ImporterTool, ASignalInTheMiddleOfARowEndsTheRunOnceTheRowIsWhole) {
    for (const Ending& e : kEndings) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        timespec began;
        clock_gettime(CLOCK_MONOTONIC, &began);
        const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "1e4", "--step", "1000", "--set",
                                 "_cs_solver=1", "--set", "_cs_step_size=1e-6", "--output", "x",
                                 "--csv", csv},
                                out / "err.txt", signal_in_first_row(tmp.path(), csv, e.sig));
        ASSERT_GT(pid, 0);
        bool killed = false;
        int status = 0;
        wait_at_most(pid, 20, killed, &status);
        EXPECT_FALSE(killed) << e.name << " did not end the run\n" << contents(out / "err.txt");
        EXPECT_TRUE(WIFSIGNALED(status) && 128 + WTERMSIG(status) == e.shell_status)
            << e.name << ": status " << status << "\n" << contents(out / "err.txt");
        EXPECT_LT(seconds_since(began), 10.0) << e.name;
        EXPECT_EQ(contents(csv), "time,x\n0,1\n") << e.name;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << e.name;
    }
}

/* Ignored as the run starts (nohup's SIGHUP, a shell's trap '' INT), the
 * signal in the middle of a row changes nothing: the run goes on to its
 * end, every row whole. */
TEST(ImporterTool, ASignalIgnoredAtTheStartIsIgnoredInTheMiddleOfARow) {
    const std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "0.3", "--step", "0.1",
                                           "--output", "x", "--csv"};
    Folder plain;
    std::vector<std::string> plain_args = args;
    plain_args.push_back(plain / "out.csv");
    bool killed = false;
    ASSERT_EQ(wait_at_most(start(plain_args, plain / "err.txt"), 60, killed), 0)
        << contents(plain / "err.txt");
    const std::string rows = contents(plain / "out.csv");
    ASSERT_EQ(rows.rfind("time,x\n0.0,1\n0.1,", 0), 0u) << rows;
    for (const Ending& e : kEndings) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        ChildSetup setup = signal_in_first_row(tmp.path(), csv, e.sig);
        setup.ignored = e.sig;
        std::vector<std::string> run_args = args;
        run_args.push_back(csv);
        int status = 0;
        EXPECT_EQ(wait_at_most(start(run_args, out / "err.txt", setup), 60, killed, &status), 0)
            << e.name << " ignored: status " << status << "\n" << contents(out / "err.txt");
        EXPECT_EQ(contents(csv), rows) << e.name << " ignored";
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << e.name << " ignored";
    }
}

/* A long run of unit_decay.fmu in a process group of its own, its rows
 * to a new pipe whose reading end goes to `reader`; -1 where it did not
 * start. */
pid_t long_run_into_a_pipe(ChildSetup setup, const Folder& tmp, const Folder& out, int& reader) {
    int rows[2];
    if (pipe2(rows, O_CLOEXEC) != 0) return -1;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.out = rows[1];
    setup.own_group = true;
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "1e5", "--step", "1e-3", "--output",
                             "x"},
                            out / "err.txt", setup);
    close(rows[1]);
    reader = rows[0];
    return pid;
}

/* A run whose rows go to a pipe that its reader has stopped reading waits
 * in a write of a row: Ctrl-C (SIGINT to the process group) and SIGTERM
 * to the importer end it there, at once, as they end a wait in a step. */
TEST(ImporterTool, ASignalEndsARunThatWaitsForItsPipesReader) {
    struct Case {
        const char* what;
        int sig;
        bool to_group;
    };
    const Case kCases[] = {{"Ctrl-C", SIGINT, true}, {"SIGTERM to the importer", SIGTERM, false}};
    for (const Case& c : kCases) {
        Folder tmp, out;
        int pipe_end = -1;
        const pid_t pid = long_run_into_a_pipe(ChildSetup(), tmp, out, pipe_end);
        ASSERT_GT(pid, 0);
        const int room = fcntl(pipe_end, F_GETPIPE_SZ);
        ASSERT_GT(room, 0);
        /* Full, but for what a last page leaves (a row that does not fit
         * there goes to the next), and no fuller a tenth of a second
         * later: the run waits in a write. */
        int held = -1;
        EXPECT_TRUE(wait_until([&] {
            const int before = held;
            usleep(100000);
            return ioctl(pipe_end, FIONREAD, &held) == 0 && held >= room - 4096 && held == before;
        })) << c.what << ": the pipe does not fill\n" << contents(out / "err.txt");
        timespec sent;
        clock_gettime(CLOCK_MONOTONIC, &sent);
        kill(c.to_group ? -pid : pid, c.sig);
        bool killed = false;
        int status = 0;
        wait_at_most(pid, 20, killed, &status);
        EXPECT_FALSE(killed) << c.what << " did not end the run";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig)
            << c.what << ": status " << status << "\n" << contents(out / "err.txt");
        EXPECT_LT(seconds_since(sent), 5.0) << c.what;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
        close(pipe_end);
    }
}

/* Ctrl-C (or a closed terminal's SIGHUP) on `qel_import ... | reader`
 * reaches the pipe's reader too. Once the reader has ended, a run that
 * still waits in a write to the full pipe finds it without a reader, and
 * the SIGPIPE that write raises ends the run first where the run handles
 * the signal sent, so that the command ended by SIGPIPE (141), not by the
 * user's signal, where the reader ended before the run got to its
 * handler. The race is made likely rather than timed: the importer runs
 * on one processor at the lowest priority (SCHED_IDLE, chrt -i) and the
 * reader on the same one at an ordinary priority, so that the reader,
 * woken by the same signal, ends before the run is back. The importer
 * that handled these signals where its rows went to a pipe ended by
 * SIGPIPE in every round of two tries of this test (40 of 40, SIGINT and
 * SIGHUP alike; without the two priorities and the one processor, in 1 of
 * 20 Ctrl-Cs). Each round must end by the signal sent. */
TEST(ImporterTool, CtrlCOnAPipelineEndsTheCommandByItsSignalAlsoWhereItEndsThePipesReader) {
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    ASSERT_EQ(sched_getaffinity(0, sizeof cpus, &cpus), 0);
    int cpu = 0;
    while (cpu < CPU_SETSIZE && !CPU_ISSET(cpu, &cpus)) ++cpu;
    ASSERT_LT(cpu, CPU_SETSIZE);
    Folder probe;
    ChildSetup launched;
    launched.launcher = {"chrt", "-i", "0", "taskset", "-c", std::to_string(cpu)};
    bool killed = false;
    if (wait_at_most(start({"--version"}, probe / "err.txt", launched), 60, killed) != 0) {
        GTEST_SKIP() << "cannot run the importer under chrt -i 0 taskset -c " << cpu << ": "
                     << contents(probe / "err.txt");
    }
    const struct {
        const char* what;
        int sig;
    } kCases[] = {{"Ctrl-C", SIGINT}, {"a closed terminal's SIGHUP", SIGHUP}};
    for (const auto& c : kCases) {
        for (int round = 0; round < 10; ++round) {
            Folder tmp, out;
            int pipe_end = -1;
            const pid_t pid = long_run_into_a_pipe(launched, tmp, out, pipe_end);
            ASSERT_GT(pid, 0);
            /* The reader, in the run's process group on its processor,
             * holds the pipe and reads nothing, until the signal ends it
             * by its default action. */
            const pid_t reader = fork();
            if (reader == 0) {
                setpgid(0, pid);
                for (const int sig : {SIGINT, SIGHUP}) signal(sig, SIG_DFL);
                sigset_t none;
                sigemptyset(&none);
                sigprocmask(SIG_SETMASK, &none, nullptr);
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                sched_setaffinity(0, sizeof one, &one);
                for (;;) pause();
            }
            ASSERT_GT(reader, 0);
            setpgid(reader, pid);
            const int room = fcntl(pipe_end, F_GETPIPE_SZ);
            int held = -1;
            const bool full = wait_until([&] {
                const int before = held;
                usleep(100000);
                return ioctl(pipe_end, FIONREAD, &held) == 0 && held >= room - 4096 &&
                       held == before;
            });
            /* The reader's the only end left. */
            close(pipe_end);
            EXPECT_TRUE(full) << c.what << ": the pipe does not fill\n" << contents(out / "err.txt");
            kill(-pid, c.sig);
            int status = 0, reader_status = 0;
            wait_at_most(pid, 20, killed, &status);
            EXPECT_FALSE(killed) << c.what << " did not end the run";
            wait_at_most(reader, 20, killed, &reader_status);
            EXPECT_TRUE(WIFSIGNALED(reader_status) && WTERMSIG(reader_status) == c.sig)
                << c.what << ": the reader's status " << reader_status;
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig)
                << c.what << ", round " << round << ": status " << status << " ("
                << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "no signal") << ")\n"
                << contents(out / "err.txt");
            EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
            if (::testing::Test::HasFailure()) return;
        }
    }
}

}  // namespace
}  // namespace qel_import_test
