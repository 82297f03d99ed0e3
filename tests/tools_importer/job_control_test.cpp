/* A run on a terminal, as a job of a shell: Ctrl-C and Ctrl-\ end both of
 * its processes and leave nothing, Ctrl-Z stops it and SIGCONT continues
 * it, and a run in the background that writes to a terminal set to stop
 * such writes (stty tostop) stops until it is brought to the foreground.
 * The importer stops only once its run has, and not for a stop that a
 * continue has answered. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* The importer as a job on a pseudo-terminal of its own. The terminal's
 * session leader stands in for the shell: it starts the importer in a
 * process group of its own, in the foreground or in the background, tells
 * the test every change of the job's state (waitpid's status), and brings
 * the job to the foreground (its group the terminal's, then SIGCONT) when
 * the test asks. */
class TerminalJob {
public:
    TerminalJob(const std::vector<std::string>& args,
                const std::vector<std::pair<std::string, std::string>>& environment, bool foreground,
                bool stop_background_writes) {
        int reports[2], commands[2];
        EXPECT_EQ(pipe(reports), 0);
        EXPECT_EQ(pipe(commands), 0);
        shell_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
        if (shell_ == 0) {
            close(reports[0]);
            close(commands[1]);
            run_shell(args, environment, foreground, stop_background_writes, reports[1], commands[0]);
        }
        close(reports[1]);
        close(commands[0]);
        reports_ = reports[0];
        commands_ = commands[1];
        fcntl(terminal_, F_SETFL, O_NONBLOCK);
        EXPECT_EQ(read_whole(reports_, &job_, sizeof job_, 60), true) << "the job did not start";
    }

    ~TerminalJob() {
        if (job_ > 0) kill(-job_, SIGKILL);
        if (shell_ > 0) {
            kill(shell_, SIGKILL);
            waitpid(shell_, nullptr, 0);
        }
        close(terminal_);
        close(reports_);
        close(commands_);
    }

    pid_t job() const { return job_; }

    /* Keys typed on the terminal. */
    void type(const char* keys) { EXPECT_EQ(write(terminal_, keys, strlen(keys)), (ssize_t)strlen(keys)); }

    /* The job's next change of state, within `seconds`. */
    bool next_state(int& status, double seconds = 20) {
        return read_whole(reports_, &status, sizeof status, seconds);
    }

    void foreground() { EXPECT_EQ(write(commands_, "f", 1), 1); }

    /* What the terminal showed. */
    const std::string& shown() {
        drain();
        return shown_;
    }

private:
    [[noreturn]] static void run_shell(const std::vector<std::string>& args,
                                       const std::vector<std::pair<std::string, std::string>>& environment,
                                       bool foreground, bool stop_background_writes, int reports,
                                       int commands) {
        termios mode;
        tcgetattr(STDIN_FILENO, &mode);
        if (stop_background_writes) mode.c_lflag |= TOSTOP;
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
        /* As a shell does, so that handing the terminal on does not stop it. */
        signal(SIGTTOU, SIG_IGN);
        const pid_t job = fork();
        if (job == 0) {
            setpgid(0, 0);
            if (foreground) tcsetpgrp(STDIN_FILENO, getpid());
            default_signals();
            for (const auto& e : environment) setenv(e.first.c_str(), e.second.c_str(), 1);
            allow_preloading_under_sanitizers();
            std::vector<std::string> all = args;
            all.insert(all.begin(), QEL_IMPORT);
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(&a[0]);
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        setpgid(job, job);
        if (foreground) tcsetpgrp(STDIN_FILENO, job);
        if (write(reports, &job, sizeof job) != sizeof job) _exit(1);
        fcntl(commands, F_SETFL, O_NONBLOCK);
        for (;;) {
            char command;
            if (read(commands, &command, 1) == 1) {
                tcsetpgrp(STDIN_FILENO, job);
                kill(-job, SIGCONT);
            }
            int status = 0;
            if (waitpid(job, &status, WNOHANG | WUNTRACED | WCONTINUED) == job) {
                if (write(reports, &status, sizeof status) != sizeof status) _exit(1);
                if (WIFEXITED(status) || WIFSIGNALED(status)) _exit(0);
            }
            usleep(2000);
        }
    }

    /* Reads `size` bytes from `fd` within `seconds`, the terminal drained
     * meanwhile so that nothing blocks on a full one. */
    bool read_whole(int fd, void* data, size_t size, double seconds) {
        timespec began;
        clock_gettime(CLOCK_MONOTONIC, &began);
        size_t got = 0;
        while (got < size && seconds_since(began) < seconds) {
            drain();
            pollfd ready = {fd, POLLIN, 0};
            if (poll(&ready, 1, 10) == 1) {
                const ssize_t n = read(fd, static_cast<char*>(data) + got, size - got);
                if (n <= 0) return false;
                got += (size_t)n;
            }
        }
        return got == size;
    }

    void drain() {
        char buffer[4096];
        for (ssize_t n; (n = read(terminal_, buffer, sizeof buffer)) > 0;) shown_.append(buffer, n);
    }

    pid_t shell_ = -1;
    pid_t job_ = -1;
    int terminal_ = -1;
    int reports_ = -1;
    int commands_ = -1;
    std::string shown_;
};

/* The decay unit's archive in a first step of 10^9 Euler steps, far longer
 * than a test waits. */
std::vector<std::string> long_step(const std::string& csv) {
    return {QEL_DECAY_FMU, "--stop-time", "1e4", "--step", "1000", "--set", "_cs_solver=1",
            "--set", "_cs_step_size=1e-6", "--output", "x", "--csv", csv};
}

/* The run's process of the job of the long step, once its first row is
 * in `csv`; -1 where the job did not start. */
pid_t run_once_it_writes(TerminalJob& job, const std::string& csv) {
    if (job.job() <= 0) return -1;
    EXPECT_TRUE(wait_until([&] { return contents(csv) == "time,x\n0,1\n"; })) << job.shown();
    return run_of(job.job());
}

/* The interrupt and the quit character typed on the terminal reach both
 * processes of the run in the foreground: it ends by that signal, with
 * nothing left but its rows. */
TEST(ImporterTool, TheInterruptCharacterOnTheTerminalEndsTheRunAndLeavesNothing) {
    struct Case {
        const char* key;
        int sig;
    };
    for (const Case& c : {Case{"\x03", SIGINT}, Case{"\x1c", SIGQUIT}}) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        TerminalJob job(long_step(csv), {{"TMPDIR", tmp.path()}}, true, false);
        const pid_t run = run_once_it_writes(job, csv);
        ASSERT_GT(run, 0) << "no process of the run";
        job.type(c.key);
        int status = 0;
        ASSERT_TRUE(job.next_state(status)) << strsignal(c.sig) << ": the run went on\n"
                                            << job.shown();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig)
            << strsignal(c.sig) << ": status " << status << "\n" << job.shown();
        EXPECT_TRUE(wait_until([&] { return gone(run); }, 10)) << "the run's process is left";
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << strsignal(c.sig);
        EXPECT_EQ(contents(csv), "time,x\n0,1\n") << strsignal(c.sig);
    }
}

/* Ctrl-Z stops the run, both of its processes, as a shell's job, and
 * SIGCONT sent to the importer alone continues it; Ctrl-C then ends it. */
TEST(ImporterTool, TheSuspendCharacterStopsTheRunAndSigcontContinuesIt) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    TerminalJob job({QEL_DECAY_FMU, "--stop-time", "1e5", "--step", "1e-3", "--output", "x", "--csv",
                     csv},
                    {{"TMPDIR", tmp.path()}}, true, false);
    ASSERT_GT(job.job(), 0);
    struct stat st;
    auto size = [&] { return stat(csv.c_str(), &st) == 0 ? st.st_size : 0; };
    EXPECT_TRUE(wait_until([&] { return size() > 1000; })) << job.shown();
    const pid_t run = run_of(job.job());
    ASSERT_GT(run, 0) << "no process of the run";
    job.type("\x1a");
    int status = 0;
    ASSERT_TRUE(job.next_state(status)) << "the importer did not stop\n" << job.shown();
    EXPECT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == SIGTSTP) << "status " << status;
    EXPECT_TRUE(stopped(run)) << "the run's process goes on";
    const off_t at_stop = size();
    usleep(300000);
    EXPECT_EQ(size(), at_stop) << "rows are written while the run is stopped";

    kill(job.job(), SIGCONT);
    ASSERT_TRUE(job.next_state(status)) << job.shown();
    EXPECT_TRUE(WIFCONTINUED(status)) << "status " << status;
    EXPECT_TRUE(wait_until([&] { return size() > at_stop + 1000; }, 20)) << "the run stays stopped";

    job.type("\x03");
    ASSERT_TRUE(job.next_state(status)) << job.shown();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "status " << status;
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A run in the background that writes to a terminal set to stop such
 * writes (stty tostop) stops by SIGTTOU, both of its processes, and once
 * brought to the foreground runs to its end. */
TEST(ImporterTool, ABackgroundRunWritingToTheTerminalStopsUntilItIsInTheForeground) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    /* The progress line is what the run writes to the terminal. */
    TerminalJob job({QEL_DECAY_FMU, "--stop-time", "1", "--step", "0.1", "--output", "x", "--csv", csv},
                    {{"TMPDIR", tmp.path()}}, false, true);
    ASSERT_GT(job.job(), 0);
    int status = 0;
    ASSERT_TRUE(job.next_state(status)) << "the importer did not stop\n" << job.shown();
    EXPECT_TRUE(WIFSTOPPED(status) && WSTOPSIG(status) == SIGTTOU) << "status " << status;
    const pid_t run = run_of(job.job());
    EXPECT_TRUE(run > 0 && stopped(run)) << "the run's process goes on";
    EXPECT_EQ(job.shown().find("qel_import: t ="), std::string::npos) << job.shown();

    job.foreground();
    ASSERT_TRUE(job.next_state(status)) << job.shown();
    EXPECT_TRUE(WIFCONTINUED(status)) << "status " << status;
    ASSERT_TRUE(job.next_state(status)) << job.shown();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n"
                                                                << job.shown();
    EXPECT_NE(job.shown().find("qel_import: t = 1.0 s of 1.0 s"), std::string::npos) << job.shown();
    const std::string rows = contents(csv);
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 12) << rows;
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* The fields of the process `pid`'s stat after its name: its state first,
 * then its parent, process group, session and terminal. */
std::vector<std::string> stat_fields(pid_t pid) {
    const std::string stat = contents("/proc/" + std::to_string(pid) + "/stat");
    std::vector<std::string> fields;
    const size_t name_end = stat.rfind(')');
    if (name_end == std::string::npos) return fields;
    std::istringstream rest(stat.substr(name_end + 1));
    for (std::string field; rest >> field;) fields.push_back(field);
    return fields;
}

/* What the descriptors of the process `pid` are open on. */
std::vector<std::string> open_files(pid_t pid) {
    std::vector<std::string> files;
    const std::string dir = "/proc/" + std::to_string(pid) + "/fd";
    for (const std::string& fd : entries(dir)) {
        char target[4096];
        const ssize_t n = readlink((dir + "/" + fd).c_str(), target, sizeof target);
        files.push_back(fd + " " + (n > 0 ? std::string(target, (size_t)n) : "?"));
    }
    return files;
}

/* The importer's third process, which removes what the run made were the
 * importer killed, stands apart from the job while the run goes on: in a
 * process group and a session of its own, without the terminal, its
 * standard streams on /dev/null, no other descriptor on the terminal or
 * the CSV file (whose lock it would hold), in no folder of the user's;
 * and it ends with the job. */
TEST(ImporterTool, TheRemoverStandsApartFromTheJob) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    TerminalJob job(long_step(csv), {{"TMPDIR", tmp.path()}}, true, false);
    const pid_t run = run_once_it_writes(job, csv);
    const pid_t remover = remover_of(tmp.path(), job.job(), run);
    ASSERT_GT(remover, 0) << "no one remover";
    const std::vector<std::string> mine = stat_fields(remover), jobs = stat_fields(job.job());
    ASSERT_GE(mine.size(), 5u);
    ASSERT_GE(jobs.size(), 5u);
    EXPECT_NE(mine[2], jobs[2]) << "the job's process group";
    EXPECT_NE(mine[3], jobs[3]) << "the job's session";
    EXPECT_EQ(mine[4], "0") << "a terminal (the job's is " << jobs[4] << ")";
    for (const std::string& file : open_files(remover)) {
        const std::string fd = file.substr(0, file.find(' '));
        const std::string target = file.substr(file.find(' ') + 1);
        if (fd == "0" || fd == "1" || fd == "2") {
            EXPECT_EQ(target, "/dev/null") << file;
        }
        EXPECT_EQ(target.find("/dev/pts"), std::string::npos) << file;
        EXPECT_NE(target, csv) << file;
    }
    char cwd[4096];
    const ssize_t n = readlink(("/proc/" + std::to_string(remover) + "/cwd").c_str(), cwd, sizeof cwd);
    EXPECT_EQ(std::string(cwd, n > 0 ? (size_t)n : 0), "/");
    job.type("\x03");
    int status = 0;
    ASSERT_TRUE(job.next_state(status)) << job.shown();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << "status " << status;
    EXPECT_TRUE(wait_until([&] { return gone(remover); }, 10)) << "the remover outlives the job";
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* Whether the process `pid` holds (blocks) `sig`, as the system says. */
bool holds(pid_t pid, int sig) {
    const std::string status = contents("/proc/" + std::to_string(pid) + "/status");
    const size_t at = status.find("SigBlk:\t");
    return at != std::string::npos &&
           ((strtoull(status.c_str() + at + 8, nullptr, 16) >> (sig - 1)) & 1) == 1;
}

/* The stand-in unit held in its initialization, keeping SIGTSTP for
 * itself (a handler that goes on): the importer's process in `pid`, its
 * run's in `run`. */
void start_held_keeping_suspend(const Folder& tmp, const Folder& out, pid_t& pid, pid_t& run) {
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"QEL_STAND_IN_MARK", out / "held"},
                         {"QEL_STAND_IN_KEEPS_SUSPEND", "1"}};
    pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv", out / "out.csv"},
                out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
        << contents(out / "err.txt");
    run = run_of(pid);
    ASSERT_GT(run, 0) << "no process of the run";
}

/* SIGTERM to the importer `pid` ends it by that signal, leaving nothing
 * in its TMPDIR `tmp`. */
void expect_ended_by_sigterm(pid_t pid, const Folder& tmp) {
    kill(pid, SIGTERM);
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 10, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* SIGTSTP sent to the importer alone stops the run, then the importer, as
 * often as it comes: the stop signal is held again once the importer is
 * continued (else one that comes while the importer is not waiting for
 * signals stops it alone, by its default action, the run going on);
 * SIGCONT to the importer continues both. A SIGSTOP of the importer alone
 * leaves the run going. */
TEST(ImporterTool, EachStopOfTheImporterStopsItsRunFirst) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.own_group = true;
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "1e5", "--step", "1e-3", "--output", "x",
                             "--csv", csv},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    struct stat st;
    EXPECT_TRUE(wait_until([&] { return stat(csv.c_str(), &st) == 0 && st.st_size > 1000; }));
    const pid_t run = run_of(pid);
    ASSERT_GT(run, 0) << "no process of the run";
    for (int round = 1; round <= 3; ++round) {
        kill(pid, SIGTSTP);
        EXPECT_TRUE(wait_until([&] { return stopped(pid); }, 10)) << "stop " << round;
        EXPECT_TRUE(stopped(run)) << "stop " << round << ": the run goes on";
        kill(pid, SIGCONT);
        EXPECT_TRUE(wait_until([&] { return !stopped(pid) && !stopped(run); }, 10))
            << "continuing " << round;
        /* Stopped where it waits for signals (SIGSTOP, which it cannot
         * hold), it shows the signals it holds outside that wait. */
        kill(pid, SIGSTOP);
        EXPECT_TRUE(wait_until([&] { return stopped(pid); }, 10));
        EXPECT_TRUE(holds(pid, SIGTSTP)) << "continuing " << round << ": SIGTSTP is not held again";
        usleep(100000);
        EXPECT_FALSE(stopped(run)) << "SIGSTOP of the importer alone stopped the run";
        kill(pid, SIGCONT);
        EXPECT_TRUE(wait_until([&] { return !stopped(pid); }, 10));
    }
    expect_ended_by_sigterm(pid, tmp);
}

/* A unit that keeps SIGTSTP for itself (a handler that goes on) keeps its
 * run going when the importer gets SIGTSTP: the importer, which stops
 * only once its run has, goes on too, so that a shell does not show a
 * stopped job that runs. The SIGCONT that then continues the job ends
 * that wait for the stop: the run stopped alone later (by its own ID) is
 * only waited for, and the importer goes on. SIGTERM then ends both. */
TEST(ImporterTool, TheImporterStopsOnlyWithItsRunAndNotOnceContinued) {
    Folder tmp, out;
    pid_t pid = -1, run = -1;
    ASSERT_NO_FATAL_FAILURE(start_held_keeping_suspend(tmp, out, pid, run));
    kill(pid, SIGTSTP);
    usleep(300000);
    EXPECT_FALSE(stopped(run)) << "the unit's handler of SIGTSTP did not keep the run going";
    EXPECT_FALSE(stopped(pid)) << "the importer stopped while its run goes on";
    kill(pid, SIGCONT);
    usleep(300000);
    kill(run, SIGSTOP);
    EXPECT_TRUE(wait_until([&] { return stopped(run); }, 10));
    usleep(300000);
    EXPECT_FALSE(stopped(pid)) << "the stop the job was continued from stopped the importer later";
    kill(pid, SIGCONT);
    expect_ended_by_sigterm(pid, tmp);
}

/* SIGTSTP sent to the importer, which passes it on and waits for its run
 * to stop, then SIGCONT (Ctrl-Z, then fg) while the importer is held up
 * (here stopped alone, as strace -f or a loaded machine holds it), so that
 * the SIGCONT is there by the time the importer sees its run stopped (here
 * by its own ID: the unit keeps SIGTSTP for itself). The continue has
 * answered the stop: the importer does not stop, and continues the run.
 * (The importer stopped all the same, throwing the SIGCONT away, and both
 * stayed stopped, as under strace -f in 2 of 3 tries.) */
TEST(ImporterTool, AStopThatAContinueHasAnsweredStopsNothing) {
    Folder tmp, out;
    pid_t pid = -1, run = -1;
    ASSERT_NO_FATAL_FAILURE(start_held_keeping_suspend(tmp, out, pid, run));
    for (int round = 1; round <= 3; ++round) {
        kill(pid, SIGTSTP);
        usleep(200000);
        kill(pid, SIGSTOP);
        EXPECT_TRUE(wait_until([&] { return stopped(pid); }, 10)) << "round " << round;
        kill(run, SIGSTOP);
        EXPECT_TRUE(wait_until([&] { return stopped(run); }, 10)) << "round " << round;
        kill(pid, SIGCONT);
        const bool going = wait_until([&] { return !stopped(pid) && !stopped(run); }, 10);
        EXPECT_TRUE(going) << "round " << round << ": the importer "
                           << (stopped(pid) ? "stays stopped" : "goes on") << ", its run "
                           << (stopped(run) ? "stays stopped" : "goes on");
        if (!going) break;
    }
    kill(pid, SIGCONT);
    expect_ended_by_sigterm(pid, tmp);
}

}  // namespace
}  // namespace qel_import_test
