/* A run ended by a signal: whichever signal ends it, it removes what it
 * made (the unpacked unit, a CSV file it has not begun to write), while it
 * unpacks the unit, initializes it or steps it, and however often the
 * signal comes, and then ends as the signal asks; a signal it ignores,
 * also one sent to its process group, changes nothing. */
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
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

/* Every signal whose default action ends a process: those a user, a
 * script, a batch system or the system sends, the real-time ones, and
 * those of a crash, which may be sent too. (SIGXFSZ is the importer's to
 * ignore: it fails the write that passes a file-size limit.) */
std::vector<int> ending_signals() {
    std::vector<int> signals = {SIGINT,  SIGHUP,  SIGTERM,   SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1,
                                SIGUSR2, SIGPOLL, SIGPROF,   SIGVTALRM, SIGXCPU, SIGSTKFLT,
                                SIGPWR,  SIGILL,  SIGTRAP,   SIGABRT, SIGSYS};
    /* A sanitizer's runtime handles these itself, and the importer leaves
     * a signal that something else handles. */
#if !defined(__SANITIZE_ADDRESS__)
    signals.insert(signals.end(), {SIGBUS, SIGFPE, SIGSEGV});
#endif
    signals.push_back(SIGRTMIN);
    signals.push_back(SIGRTMIN + 1);
    signals.push_back(SIGRTMAX);
    return signals;
}

std::string name_of(int sig) {
    return sig >= SIGRTMIN && sig <= SIGRTMAX ? "SIGRTMIN+" + std::to_string(sig - SIGRTMIN)
                                              : "SIG" + std::string(sigabbrev_np(sig));
}

/* Waits for the run `pid`, which a signal has been sent to end, and
 * checks that `sig` ended it, within seconds. */
void expect_ended_by(pid_t pid, int sig, const std::string& err) {
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 10, killed, &status);
    EXPECT_FALSE(killed) << name_of(sig) << " did not end the run";
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
        << name_of(sig) << ": status " << status << "\n"
        << contents(err);
}

/* A run ended by any of those signals removes the unit it unpacked into
 * $TMPDIR, then ends as the signal asks, at once, also in the middle of a
 * long step; the rows written before stay whole. */
TEST(ImporterTool, ASignalRemovesTheUnpackedUnitAndEndsTheRun) {
    for (const int sig : ending_signals()) {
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
        EXPECT_LT(seconds_since(sent), 5.0) << name_of(sig);
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << name_of(sig);
        EXPECT_EQ(contents(csv), rows) << name_of(sig);
    }
}

/* A CPU-time limit, as a batch system sets one, ends the run by SIGXCPU
 * (the hard limit's SIGKILL comes a minute later), and leaves nothing. */
TEST(ImporterTool, ACpuTimeLimitEndsTheRunAndLeavesNothing) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.cpu_seconds = 1;
    const pid_t pid = start(long_step(csv), out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 50, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
        << "status " << status << "\n" << contents(out / "err.txt");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
    EXPECT_EQ(contents(csv), "time,x\n0,1\n");
}

/* A CPU-time limit whose hard limit is the soft one, as bash's ulimit -t
 * sets both, has the kernel kill the run (SIGKILL) at the limit: the run
 * ends by it all the same, and leaves nothing but its rows. So does the
 * run's process killed as the out-of-memory killer kills it. */
TEST(ImporterTool, ARunKilledByTheSystemLeavesNothing) {
    for (const bool cpu_limit : {true, false}) {
        const char* what = cpu_limit ? "a hard CPU limit" : "SIGKILL to the run's process";
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}};
        setup.cpu_seconds = cpu_limit ? 1 : 0;
        setup.cpu_hard_too = true;
        const pid_t pid = start(long_step(csv), out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        if (!cpu_limit) {
            EXPECT_TRUE(wait_until([&] { return contents(csv) == "time,x\n0,1\n"; })) << what;
            const pid_t run = run_of(pid);
            EXPECT_GT(run, 0) << "no process of the run";
            kill(run > 0 ? run : pid, SIGKILL);
        }
        bool killed = false;
        int status = 0;
        wait_at_most(pid, 50, killed, &status);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << what << ": status " << status << "\n" << contents(out / "err.txt");
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << what;
        EXPECT_EQ(contents(csv), "time,x\n0,1\n") << what;
    }
}

/* SIGKILL sent to the importer alone (kill -9 of the process a user
 * finds, Python's subprocess.run with a timeout, timeout -s KILL) or to
 * its whole process group (a batch tool's group kill) ends the run with
 * it, and what the run made goes all the same: the unpacked unit (28 MB
 * of the vehicle's were left each time), and a CSV file the run made
 * before its header was whole; rows written stay. Nothing of the
 * importer is left then: not running, not holding its standard output (a
 * caller that reads it to its end waits for every holder), and not
 * holding the CSV file's lock (a second run may write it). So also where
 * the importer is slow to go on once the run has started (a loaded
 * machine): the run goes no further until all is ready for a kill. */
TEST(ImporterTool, SigkillToTheImporterLeavesNothing) {
    struct Case {
        const char* what;
        bool group;
        /* Held in the unit's initialization, before the header. */
        bool before_header;
        /* The importer kept from going on for a second once the run has
         * started, as on a loaded machine. */
        bool slow_start;
    };
    const Case kCases[] = {{"the importer, in a step", false, false, false},
                           {"its process group, in a step", true, false, false},
                           {"the importer, before the header", false, true, false},
                           {"the importer, slow to go on, before the header", false, true, true}};
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        int output[2];
        ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", out / "held"}};
        if (c.slow_start) {
            setup.environment.push_back({"LD_PRELOAD", QEL_UNPACK_SHIM});
            setup.environment.push_back({"QEL_SHIM_SLOW_START", "1"});
        }
        setup.out = output[1];
        setup.own_group = c.group;
        const std::vector<std::string> args =
            c.before_header ? std::vector<std::string>{stand_in_fmu(out.path()), "--set", "hold_in=1",
                                                       "--csv", csv}
                            : long_step(csv);
        const pid_t pid = start(args, out / "err.txt", setup);
        close(output[1]);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] {
            return c.before_header ? access((out / "held").c_str(), F_OK) == 0
                                   : contents(csv) == "time,x\n0,1\n";
        })) << c.what << "\n" << contents(out / "err.txt");
        const pid_t run = run_of(pid);
        ASSERT_GT(run, 0) << "no process of the run";
        kill(c.group ? -pid : pid, SIGKILL);
        bool killed = false;
        int status = 0;
        wait_at_most(pid, 10, killed, &status);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << c.what;
        EXPECT_TRUE(wait_until([&] { return gone(run); }, 10)) << c.what << ": the run outlives it";
        EXPECT_TRUE(wait_until([&] { return entries(tmp.path()).empty(); }, 10))
            << c.what << ": the unpacked unit is left";
        if (c.before_header) {
            EXPECT_TRUE(wait_until([&] { return access(csv.c_str(), F_OK) != 0; }, 10))
                << c.what << ": the CSV file is left";
        } else {
            EXPECT_EQ(contents(csv), "time,x\n0,1\n") << c.what;
        }
        pollfd ended = {output[0], POLLIN, 0};
        char byte;
        EXPECT_TRUE(poll(&ended, 1, 10000) == 1 && read(output[0], &byte, 1) == 0)
            << c.what << ": standard output is held";
        close(output[0]);
        EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
            << c.what << ": a process of the importer is left";
        std::string err;
        EXPECT_EQ(run_plain({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", csv}, err), 0)
            << c.what << "\n" << err;
        if (!gone(run)) kill(run, SIGKILL);
    }
}

/* What the run made goes only once the run has ended too, were it to
 * outlive its killed importer a while (here a unit lets go of the signal
 * the run gets as the importer dies, and writes into its folder later):
 * files made meanwhile go as well. So also where the importer is slow to
 * go on after it starts the run and after it lets the run go on (a loaded
 * machine): the run goes no further until the remover knows it; and where
 * the remover's wait on the run's process descriptor fails. */
TEST(ImporterTool, AfterSigkillToTheImporterTheFolderGoesOnceTheRunHasEnded) {
    for (const int k : {0, 1, 2}) {
        const bool slow_start = k == 1;
        const char* what = slow_start ? "slow to go on" : k == 2 ? "no wait on its descriptor" : "at once";
        Folder tmp, out;
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", out / "held"}};
        if (slow_start) {
            setup.environment.push_back({"LD_PRELOAD", QEL_UNPACK_SHIM});
            setup.environment.push_back({"QEL_SHIM_SLOW_START", "1"});
        }
        if (k == 2) {
            /* The remover's wait on the run's process descriptor fails: it
             * waits by the run's ID instead. */
            setup.environment.insert(setup.environment.end(),
                                     {{"LD_PRELOAD", QEL_EXCHANGE_SHIM},
                                      {"QEL_SHIM_FAIL_IN", "remover"},
                                      {"QEL_SHIM_FAIL_CALL", "poll"},
                                      {"QEL_SHIM_FAIL_ERRNO", std::to_string(ENOMEM)}});
        }
        const pid_t pid = start({stand_in_fmu(out.path()), "--set", "outlive=1", "--csv",
                                 out / "out.csv"},
                                out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << what << "\n" << contents(out / "err.txt");
        const pid_t run = run_of(pid);
        ASSERT_GT(run, 0) << "no process of the run";
        kill(pid, SIGKILL);
        bool killed = false;
        wait_at_most(pid, 10, killed);
        EXPECT_TRUE(wait_until([&] { return gone(run); }, 10)) << what << ": the run did not end";
        EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10)) << what;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << what;
        EXPECT_EQ(access((out / "out.csv").c_str(), F_OK), -1) << what << ": the CSV file is left";
    }
}

/* The one child of the process `pid`, waited for at most 10 s; -1 where
 * there is none, or more than one. */
pid_t only_child_of(pid_t pid) {
    const std::string children =
        "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children";
    std::vector<pid_t> found;
    wait_until([&] {
        found.clear();
        std::istringstream listed(contents(children));
        for (pid_t child; listed >> child;) found.push_back(child);
        return found.size() == 1;
    }, 10);
    return found.size() == 1 ? found[0] : -1;
}

/* After SIGKILL to the importer, a helper process that the unit forked
 * and that outlives the run (as a solver or a licence server a unit
 * starts may; here for 30 s), holding every descriptor the run had, holds
 * up nothing: the unpacked unit goes once the run has ended, while the
 * helper goes on. (Where the run kept its copy of the importer's end of
 * the remover's socket, the helper held it too, and the remover, not
 * woken, left the unpacked unit in TMPDIR until the helper ended.) The
 * CSV file is one that was there, which stays: one that the run made
 * before its header would be left too, as the helper holds the run's
 * descriptor of it, and so its lock, which the remover cannot tell from a
 * next run's. */
TEST(ImporterTool, AfterSigkillAHelperTheUnitForkedHoldsUpNoRemoval) {
    /* The helper, left by the run, is reaped here. */
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    std::ofstream(csv) << "time,y\n0.0,7\n";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"QEL_STAND_IN_MARK", out / "held"},
                         {"QEL_STAND_IN_HELPER", "30"}};
    const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv", csv},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
        << contents(out / "err.txt");
    const pid_t run = run_of(pid);
    const pid_t helper = run > 0 ? only_child_of(run) : -1;
    EXPECT_GT(helper, 0) << "no one helper of the run's\n" << contents(out / "err.txt");
    EXPECT_EQ(entries(tmp.path()).size(), 1u) << "the unpacked unit";
    kill(pid, SIGKILL);
    bool killed = false;
    wait_at_most(pid, 10, killed);
    EXPECT_TRUE(wait_until([&] { return run > 0 && gone(run); }, 10)) << "the run outlives it";
    EXPECT_TRUE(wait_until([&] { return entries(tmp.path()).empty(); }, 10))
        << "the unpacked unit is left while the unit's helper goes on";
    EXPECT_TRUE(helper > 0 && !gone(helper)) << "the helper ended before the unpacked unit went";
    if (helper > 0) kill(helper, SIGKILL);
    EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
        << "a process of the importer is left";
    EXPECT_EQ(contents(csv), "time,y\n0.0,7\n");
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

/* A run of the importer with `args` and `setup` (TMPDIR `tmp`), held by
 * its fixture, which makes the mark `mark` then, once it is held: its
 * remover is stopped, as a loaded machine may leave it unscheduled for a
 * while. The importer's process ID, with the run's and the remover's. */
struct HeldRun {
    pid_t importer = -1, run = -1, remover = -1;
};
HeldRun held_with_its_remover_stopped(const std::vector<std::string>& args, const ChildSetup& setup,
                                      const std::string& tmp, const std::string& mark,
                                      const std::string& err) {
    HeldRun held;
    held.importer = start(args, err, setup);
    if (held.importer <= 0 ||
        !wait_until([&] { return access(mark.c_str(), F_OK) == 0; })) {
        return held;
    }
    held.run = run_of(held.importer);
    held.remover = remover_of(tmp, held.importer, held.run);
    if (held.remover > 0) kill(held.remover, SIGSTOP);
    return held;
}

/* The same for a run of the stand-in unit writing `csv`, held as `hold`
 * says (hold_in), its mark at `mark` (the unit in `out`). */
HeldRun held_with_its_remover_stopped(const Folder& out, const std::string& tmp,
                                      const std::string& mark, const std::string& hold,
                                      const std::string& csv, const std::string& err) {
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp}, {"QEL_STAND_IN_MARK", mark}};
    return held_with_its_remover_stopped({stand_in_fmu(out.path()), "--set", "hold_in=" + hold,
                                          "--csv", csv},
                                         setup, tmp, mark, err);
}

/* Continues the remover `remover`, and waits for its end. */
bool remover_ends(pid_t remover) {
    kill(remover, SIGCONT);
    return wait_until([&] { return gone(remover); }, 10);
}

/* A remover slow to wake after an ordinary end finds the CSV file as the
 * next run left it, emptied as that run began (its header did not fit on
 * the disk), and touches nothing: that file is the next run's. One that
 * does not end at all (stopped, as here) is ended with the command, which
 * then ends as the run did. */
TEST(ImporterTool, AfterAnOrdinaryEndTheRemoverTouchesNothing) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    const HeldRun first =
        held_with_its_remover_stopped(out, tmp.path(), out / "held", "3", csv, out / "err.txt");
    ASSERT_GT(first.remover, 0) << contents(out / "err.txt");
    unlink((out / "held").c_str());
    bool killed = false;
    EXPECT_EQ(wait_at_most(first.importer, 30, killed), 0) << contents(out / "err.txt");
    EXPECT_TRUE(gone(first.remover)) << "the stopped remover outlives the command";
    ChildSetup next;
    next.environment = {{"LD_PRELOAD", QEL_WRITE_SHIM}, {"QEL_SHIM_FILE", csv},
                        {"QEL_SHIM_ROOM", "0"}};
    EXPECT_EQ(wait_at_most(start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", csv},
                                 out / "next.txt", next),
                           30, killed),
              1);
    EXPECT_NE(contents(out / "next.txt")
                  .find("; it keeps nothing of this run, nor what it held before\n"),
              std::string::npos)
        << contents(out / "next.txt");
    EXPECT_TRUE(remover_ends(first.remover));
    EXPECT_EQ(access(csv.c_str(), F_OK), 0) << "the next run's CSV file is removed";
}

/* A run of the stand-in unit that made `csv`, killed (SIGKILL) as it
 * initializes, before its header, while its remover is stopped: its
 * process IDs, once its run has ended too (within 10 s). */
HeldRun killed_before_its_header(const Folder& out, const std::string& tmp, const std::string& csv) {
    const HeldRun held =
        held_with_its_remover_stopped(out, tmp, out / "held", "1", csv, out / "err.txt");
    if (held.remover <= 0) return held;
    kill(held.importer, SIGKILL);
    bool killed = false;
    wait_at_most(held.importer, 10, killed);
    wait_until([&] { return gone(held.run); }, 10);
    return held;
}

/* After SIGKILL to the importer, a next run may take the CSV file the
 * killed run made (empty, there when it began) before the remover wakes:
 * the remover leaves a file locked by a run, which keeps its rows. */
TEST(ImporterTool, AfterSigkillTheRemoverLeavesACsvANextRunWrites) {
    Folder tmp, next_tmp, out;
    const std::string csv = out / "out.csv";
    const HeldRun first = killed_before_its_header(out, tmp.path(), csv);
    ASSERT_GT(first.remover, 0) << contents(out / "err.txt");
    ASSERT_TRUE(gone(first.run)) << "the run outlives it";
    ASSERT_EQ(contents(csv), "");
    bool killed = false;
    const HeldRun next =
        held_with_its_remover_stopped(out, next_tmp.path(), out / "next_held", "3", csv, out / "next.txt");
    ASSERT_GT(next.remover, 0) << contents(out / "next.txt");
    kill(next.remover, SIGCONT);
    EXPECT_TRUE(remover_ends(first.remover));
    unlink((out / "next_held").c_str());
    EXPECT_EQ(wait_at_most(next.importer, 30, killed), 0) << contents(out / "next.txt");
    EXPECT_EQ(contents(csv).rfind("time,y\n0.0,0\n", 0), 0u)
        << "the next run's CSV file is removed: " << contents(csv);
    EXPECT_TRUE(wait_until([&] { return importer_processes(next_tmp.path()).empty(); }, 10));
}

/* After SIGKILL to the importer before its header, a next run may take
 * the CSV file the killed run made, write it whole and end, its lock let
 * go, all before the remover wakes: the remover leaves a file that holds
 * more than the killed run wrote there (it removed the next run's rows,
 * the file's identity and the killed run's header size alone being what
 * it went by). */
TEST(ImporterTool, AfterSigkillALateRemoverLeavesACsvANextRunHasWritten) {
    Folder tmp, next_tmp, out;
    const std::string csv = out / "out.csv";
    const HeldRun first = killed_before_its_header(out, tmp.path(), csv);
    ASSERT_GT(first.remover, 0) << contents(out / "err.txt");
    ASSERT_TRUE(gone(first.run)) << "the run outlives it";
    ASSERT_EQ(contents(csv), "");
    bool killed = false;
    ChildSetup next;
    next.environment = {{"TMPDIR", next_tmp.path()}};
    EXPECT_EQ(wait_at_most(start({stand_in_fmu(out.path()), "--stop-time", "0.2", "--csv", csv},
                                 out / "next.txt", next),
                           30, killed),
              0)
        << contents(out / "next.txt");
    const std::string rows = "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n";
    ASSERT_EQ(contents(csv), rows);
    EXPECT_TRUE(remover_ends(first.remover));
    EXPECT_EQ(contents(csv), rows) << "the next run's CSV file is removed";
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << "the killed run's unit is left";
}

/* After SIGKILL to the importer, a remover that wakes late removes the CSV
 * file the killed run made only while it is as that run left it: empty
 * and unchanged since it was made, where the run had not come to its
 * header; fewer bytes than the header and no line break, where the run
 * was emptying the file (its header's size noted before) or writing its
 * header (read also on a file system without locks). What another wrote
 * after the run's last change is the other's, whatever its size: a next
 * run's header and row, fewer bytes than the killed run's header
 * (removed, when the sizes alone were what the remover went by), a file a
 * next run cut to its header's length before it too was killed (removed
 * where it emptied it, as empty as the killed run had left it), and as
 * many bytes as the header or more
 * without a line break. So is a file whose mode another changed (its
 * status change time is not the one the file was made with, where its
 * modification time still is), one a next run holds locked before it has
 * emptied it (empty and unchanged, but the next run's), and one the
 * remover cannot open (mode 000, as a user who is not root: root opens
 * any), whether empty as the emptying left it (removed, as no byte was
 * there to read) or a part of its header. */
TEST(ImporterTool, AfterSigkillALateRemoverRemovesACsvOnlyAsTheKilledRunLeftIt) {
    /* Where the killed run is held, once it has made the file. */
    enum class Held { BeforeHeader, Emptying, InHeader };
    /* What is done to the file then, before the remover wakes. */
    enum class Then {
        Nothing,
        NextRunWritesIt,
        NextRunEmptiesItAndIsKilled,
        NextRunHoldsIt,
        AnotherAppends,
        ModeChanged,
        ModeCleared
    };
    struct Case {
        const char* what;
        Held held;
        Then then;
        /* The file system has no open file description locks. */
        bool no_locks;
        /* What the file holds when the remover wakes, and whether it
         * stays. */
        std::string found;
        bool stays;
        /* The killed run is a user's who is not root. */
        bool ordinary = false;
    };
    /* The killed run's header, held in its emptying: longer than the next
     * run's header and row. */
    const std::string header = "time,y,last_time,discard_at\n";
    const Case kCases[] = {
        {"killed as it empties the file; a next run writes a header and a row", Held::Emptying,
         Then::NextRunWritesIt, false, "time,y\n0.0,0\n", true},
        {"killed before its header; a next run cuts the file to its header's length and is "
         "killed",
         Held::BeforeHeader, Then::NextRunEmptiesItAndIsKilled, false, std::string(7, '\0'), true},
        {"killed as it empties the file; another appends more than its header, no line break",
         Held::Emptying, Then::AnotherAppends, false, std::string(40, 'x'), true},
        {"killed as it empties the file; another appends as many bytes as its header, no line "
         "break",
         Held::Emptying, Then::AnotherAppends, false, std::string(header.size(), 'x'), true},
        {"killed before its header; another changes its mode", Held::BeforeHeader,
         Then::ModeChanged, false, "", true},
        {"killed before its header; a next run holds it before its emptying", Held::BeforeHeader,
         Then::NextRunHoldsIt, false, "", true},
        {"killed as it empties the file", Held::Emptying, Then::Nothing, false, "", false},
        {"killed as it empties the file; its mode 000, a user's who is not root", Held::Emptying,
         Then::ModeCleared, false, "", true, true},
        {"killed with a part of its header written; its mode 000, a user's who is not root",
         Held::InHeader, Then::ModeCleared, false, "tim", true, true},
        {"killed with a part of its header written", Held::InHeader, Then::Nothing, false, "tim",
         false},
        {"killed with a part of its header written, without locks", Held::InHeader, Then::Nothing,
         true, "tim", false},
    };
    ChildSetup ordinary;
    const std::string trouble = ordinary_user(ordinary);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    for (const Case& c : kCases) {
        ChildSetup setup;
        if (c.ordinary) setup = ordinary;
        /* The killed run's TMPDIR and its files, that user's where it is
         * the run's. */
        Folder tmp(setup), next_tmp, out(setup);
        const std::string csv = out / "late.csv";
        const std::string mark = out / "held";
        std::vector<std::string> args = {stand_in_fmu(out.path()), "--csv", csv};
        setup.environment = {{"TMPDIR", tmp.path()}};
        if (c.held == Held::BeforeHeader) {
            args.insert(args.end(), {"--set", "hold_in=1"});
            setup.environment.push_back({"QEL_STAND_IN_MARK", mark});
        } else if (c.held == Held::Emptying) {
            /* Its header is `header`. */
            args.insert(args.end(),
                        {"--output", "y", "--output", "last_time", "--output", "discard_at"});
            setup.environment.insert(setup.environment.end(), {{"LD_PRELOAD", QEL_UNPACK_SHIM},
                                                               {"QEL_SHIM_HOLD_IN", "emptying"},
                                                               {"QEL_SHIM_HOLD_SECONDS", "60"},
                                                               {"QEL_SHIM_MARK", mark}});
        } else {
            setup.environment.insert(setup.environment.end(), {{"LD_PRELOAD", QEL_WRITE_SHIM},
                                                               {"QEL_SHIM_FILE", csv},
                                                               {"QEL_SHIM_MOST", "3"},
                                                               {"QEL_SHIM_HOLD_AFTER", "1"},
                                                               {"QEL_SHIM_MARK", mark}});
            if (c.no_locks) {
                setup.environment.push_back({"QEL_SHIM_LOCK_ERROR", std::to_string(ENOLCK)});
            }
        }
        const HeldRun killed =
            held_with_its_remover_stopped(args, setup, tmp.path(), mark, out / "err.txt");
        pid_t next_run = -1;
        ASSERT_GT(killed.importer, 0) << c.what;
        kill(killed.importer, SIGKILL);
        bool timed_out = false;
        wait_at_most(killed.importer, 10, timed_out);
        ASSERT_GT(killed.remover, 0) << c.what << "\n" << contents(out / "err.txt");
        EXPECT_TRUE(wait_until([&] { return gone(killed.run); }, 10))
            << c.what << ": the run outlives it";
        if (c.then == Then::NextRunWritesIt) {
            ChildSetup next;
            next.environment = {{"TMPDIR", next_tmp.path()}};
            const pid_t pid = start({stand_in_fmu(out.path()), "--stop-time", "0", "--csv", csv},
                                    out / "next.txt", next);
            EXPECT_EQ(wait_at_most(pid, 30, timed_out), 0)
                << c.what << "\n" << contents(out / "next.txt");
        } else if (c.then == Then::NextRunEmptiesItAndIsKilled) {
            ChildSetup next;
            next.environment = {{"TMPDIR", next_tmp.path()},
                                {"LD_PRELOAD", QEL_UNPACK_SHIM},
                                {"QEL_SHIM_HOLD_IN", "emptying"},
                                {"QEL_SHIM_HOLD_SECONDS", "60"},
                                {"QEL_SHIM_MARK", out / "next_held"}};
            const pid_t pid =
                start({stand_in_fmu(out.path()), "--csv", csv}, out / "next.txt", next);
            EXPECT_TRUE(wait_until([&] { return access((out / "next_held").c_str(), F_OK) == 0; }))
                << c.what << "\n" << contents(out / "next.txt");
            kill(pid, SIGKILL);
            wait_at_most(pid, 10, timed_out);
            EXPECT_TRUE(wait_until([&] { return importer_processes(next_tmp.path()).empty(); }, 10))
                << c.what << ": the next run's processes are left";
        } else if (c.then == Then::NextRunHoldsIt) {
            ChildSetup next;
            next.environment = {{"TMPDIR", next_tmp.path()},
                                {"QEL_STAND_IN_MARK", out / "next_held"}};
            next_run = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv", csv},
                             out / "next.txt", next);
            EXPECT_TRUE(wait_until([&] { return access((out / "next_held").c_str(), F_OK) == 0; }))
                << c.what << "\n" << contents(out / "next.txt");
        } else if (c.then == Then::AnotherAppends) {
            std::ofstream(csv, std::ios::app) << c.found;
        } else if (c.then == Then::ModeChanged) {
            EXPECT_EQ(chmod(csv.c_str(), 0600), 0) << c.what;
        }
        EXPECT_EQ(access(csv.c_str(), F_OK), 0) << c.what;
        EXPECT_EQ(contents(csv), c.found) << c.what;
        if (c.then == Then::ModeCleared) {
            EXPECT_EQ(chmod(csv.c_str(), 0), 0) << c.what;
        }
        EXPECT_TRUE(remover_ends(killed.remover)) << c.what;
        EXPECT_EQ(access(csv.c_str(), F_OK) == 0, c.stays) << c.what;
        /* Read back as the test can. */
        if (c.then == Then::ModeCleared) chmod(csv.c_str(), 0600);
        if (c.stays) {
            EXPECT_EQ(contents(csv), c.found) << c.what;
        }
        if (next_run > 0) {
            kill(next_run, SIGTERM);
            wait_at_most(next_run, 10, timed_out);
            EXPECT_TRUE(wait_until([&] { return importer_processes(next_tmp.path()).empty(); }, 10))
                << c.what << ": the next run's processes are left";
        }
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{})
            << c.what << ": the killed run's unit is left";
    }
}

/* A signal that comes as the run empties a CSV file that was there, before
 * its header is written (held there by the fixture), ends the run only
 * once the header is in the file, in place of the old rows: the file is
 * never left empty, its old rows lost and no header (2 to 7 in 100 runs
 * ended by timeout at random moments were). */
TEST(ImporterTool, ASignalAsAnExistingCsvIsEmptiedEndsTheRunOnceItsHeaderIsWritten) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
        Folder tmp, out;
        const std::string csv = out / "old.csv";
        std::ofstream(csv) << "time,y\n0.0,7\n";
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()},
                             {"LD_PRELOAD", QEL_UNPACK_SHIM},
                             {"QEL_SHIM_HOLD_IN", "emptying"},
                             {"QEL_SHIM_MARK", out / "held"}};
        const pid_t pid = start({stand_in_fmu(out.path()), "--csv", csv}, out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << strsignal(sig) << "\n" << contents(out / "err.txt");
        kill(pid, sig);
        bool killed = false;
        int status = 0;
        wait_at_most(pid, 30, killed, &status);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
            << strsignal(sig) << ": status " << status << "\n" << contents(out / "err.txt");
        EXPECT_EQ(contents(csv), "time,y\n") << strsignal(sig);
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << strsignal(sig);
    }
}

/* However the run ends, whole, failed, ended by the unit or by a signal,
 * and also where it cannot start, no process of the importer's stays
 * behind it: the command ends once they all have (a process still there
 * holds the folders of TMPDIR and of the CSV file, so that a file system
 * mounted there cannot be unmounted). */
TEST(ImporterTool, EveryEndLeavesNoProcessOfTheImporter) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int sig;
        /* TMPDIR a folder that is not there, so that the run cannot start. */
        bool no_tmpdir;
    };
    const Case kCases[] = {{"a whole run", {"--stop-time", "0.2"}, 0, false},
                           {"a failed step", {"--set", "fail_at=2"}, 0, false},
                           {"the unit's exit()", {"--set", "exit_at=2"}, 0, false},
                           {"SIGTERM", {"--set", "hold_in=1"}, SIGTERM, false},
                           {"SIGSTOP, then SIGKILL to the run", {"--set", "hold_in=1"}, SIGKILL, false},
                           {"no TMPDIR to unpack into", {}, 0, true}};
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string tmpdir = c.no_tmpdir ? tmp / "missing" : tmp.path();
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmpdir}, {"QEL_STAND_IN_MARK", out / "held"}};
        std::vector<std::string> args = {stand_in_fmu(out.path()), "--csv", out / "out.csv"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const pid_t pid = start(args, out / "err.txt", setup);
        if (c.sig != 0) {
            EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
                << c.what << "\n" << contents(out / "err.txt");
            if (c.sig == SIGKILL) {
                const pid_t run = run_of(pid);
                kill(run, SIGSTOP);
                kill(run, SIGKILL);
            } else {
                kill(pid, c.sig);
            }
        }
        bool killed = false;
        wait_at_most(pid, 60, killed);
        EXPECT_FALSE(killed) << c.what;
        EXPECT_EQ(importer_processes(tmpdir), std::vector<pid_t>{})
            << c.what << ": a process of the importer outlives the command";
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
        if (c.no_tmpdir) {
            EXPECT_EQ(access((out / "out.csv").c_str(), F_OK), -1) << c.what << ": the CSV file is left";
        }
    }
}

/* The run stopped by its own process ID (htop's stop, kill -STOP in a
 * script, a debugger that attaches) leaves the importer running, as GNU
 * timeout is left running: continued and ended, or ended while stopped,
 * the command ends as the run ends, leaving nothing. (The importer stopped
 * with the run, nothing continued it, and it stayed stopped for good.) A
 * signal that ends a process sent to the importer then (Ctrl-C, kill
 * -TERM) ends the stopped run at once, as GNU timeout ends its stopped
 * child: it is continued to take the signal. (The command waited until
 * someone continued the run.) */
TEST(ImporterTool, ARunStoppedByItsOwnIdEndsTheCommandAsItEnds) {
    struct Case {
        const char* what;
        bool continued;
        int sig;
        /* The signal sent to the importer, not to the run. */
        bool to_importer;
    };
    const Case kCases[] = {{"stopped, continued, SIGTERM", true, SIGTERM, false},
                           {"stopped, continued, SIGINT", true, SIGINT, false},
                           {"stopped, SIGKILL", false, SIGKILL, false},
                           {"stopped, SIGTERM to the importer", false, SIGTERM, true},
                           {"stopped, SIGINT to the importer", false, SIGINT, true},
                           {"stopped, SIGHUP to the importer", false, SIGHUP, true}};
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        const pid_t pid = start(long_step(csv), out / "err.txt", {{{"TMPDIR", tmp.path()}}});
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return contents(csv) == "time,x\n0,1\n"; }));
        const pid_t run = run_of(pid);
        ASSERT_GT(run, 0) << "no process of the run";
        kill(run, SIGSTOP);
        EXPECT_TRUE(wait_until([&] { return stopped(run); }, 10)) << c.what;
        usleep(200000);
        EXPECT_FALSE(stopped(pid)) << c.what << ": the importer stopped with its run";
        if (c.continued) {
            kill(run, SIGCONT);
            EXPECT_TRUE(wait_until([&] { return !stopped(run); }, 10)) << c.what;
        }
        timespec sent;
        clock_gettime(CLOCK_MONOTONIC, &sent);
        kill(c.to_importer ? pid : run, c.sig);
        expect_ended_by(pid, c.sig, out / "err.txt");
        EXPECT_LT(seconds_since(sent), 5.0) << c.what;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(contents(csv), "time,x\n0,1\n") << c.what;
        if (!gone(run)) kill(run, SIGKILL);
    }
}

/* A unit that stops its own process (raise(SIGSTOP), to wait for a
 * debugger) is continued by the run's process ID, and the run goes on to
 * its end. */
TEST(ImporterTool, AUnitThatStopsItsProcessGoesOnOnceContinued) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    const pid_t pid = start({stand_in_fmu(out.path()), "--set", "stop_self=2", "--stop-time", "0.3",
                             "--csv", csv},
                            out / "err.txt", {{{"TMPDIR", tmp.path()}}});
    ASSERT_GT(pid, 0);
    const pid_t run = run_of(pid);
    ASSERT_GT(run, 0) << "no process of the run";
    EXPECT_TRUE(wait_until([&] { return stopped(run); }, 20)) << contents(out / "err.txt");
    usleep(200000);
    EXPECT_FALSE(stopped(pid)) << "the importer stopped with its run";
    kill(run, SIGCONT);
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 20, killed), 0) << contents(out / "err.txt");
    EXPECT_EQ(contents(csv), "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n0.3,0.3\n");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A signal blocked or ignored when the importer starts is not passed on
 * to the run, where a unit that takes every signal for itself (their
 * default actions, none blocked) would die of it: sent to the importer,
 * it leaves the run alone; another still ends it. */
TEST(ImporterTool, ASignalBlockedOrIgnoredAtTheStartIsNotPassedOn) {
    for (const bool blocked : {true, false}) {
        for (const int sig : {SIGUSR1, SIGHUP, SIGALRM}) {
            const std::string what = name_of(sig) + (blocked ? " blocked" : " ignored");
            Folder tmp, out;
            ChildSetup setup;
            setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", out / "held"}};
            if (blocked) {
                setup.blocked = {sig};
            } else {
                setup.ignored = sig;
            }
            const pid_t pid = start({stand_in_fmu(out.path()), "--set", "own_signals=1", "--set",
                                     "hold_in=1", "--csv", out / "out.csv"},
                                    out / "err.txt", setup);
            ASSERT_GT(pid, 0);
            EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
                << what << "\n" << contents(out / "err.txt");
            kill(pid, sig);
            usleep(300000);
            int status = 0;
            EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << what << " ended the run: status " << status;
            kill(pid, SIGTERM);
            expect_ended_by(pid, SIGTERM, out / "err.txt");
            EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << what;
        }
    }
}

/* A signal blocked when the run starts, as the program that started it
 * chose, stays blocked in the run: SIGUSR1 sent to the run and to its
 * group does not end it; another signal still does, and leaves nothing. */
TEST(ImporterTool, ARunStartedWithASignalBlockedIsNotEndedByIt) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.blocked = {SIGUSR1};
    setup.own_group = true;
    const pid_t pid = start(long_step(csv), out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_until([&] { return contents(csv) == "time,x\n0,1\n"; }));
    kill(pid, SIGUSR1);
    kill(-pid, SIGUSR1);
    usleep(300000);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "SIGUSR1 ended the run: status " << status;
    kill(pid, SIGTERM);
    expect_ended_by(pid, SIGTERM, out / "err.txt");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* What a pipe's reader gets until every writer has closed it, read as it
 * comes (the writer never waits on a full pipe), for `seconds` at most. */
std::string read_to_end(int fd, double seconds) {
    std::string text;
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    for (;;) {
        const double left = seconds - seconds_since(began);
        pollfd readable = {fd, POLLIN, 0};
        if (left <= 0 || poll(&readable, 1, (int)(left * 1000) + 1) <= 0) return text;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return text;
        text.append(buffer, (size_t)n);
    }
}

/* A signal blocked when the importer starts stays blocked while the run
 * writes its header, and after: SIGTERM sent to the run, and to the
 * importer (which passes on none that was blocked), while the run is held
 * before its header (as it loads the unit) stays pending, and the run ends
 * whole. So where the rows go to a pipe, which is not emptied, and around
 * whose header the run holds no signal of its own; and where they go to a
 * CSV file, around whose emptying and header it holds every signal it
 * can: the blocked one, pending as they are let go, stays blocked. */
TEST(ImporterTool, ASignalBlockedAtTheStartStaysBlockedWhileTheHeaderIsWritten) {
    for (const bool to_file : {false, true}) {
        const char* what = to_file ? "rows to a CSV file" : "rows to a pipe";
        Folder tmp, out;
        int output[2];
        ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()},
                             {"LD_PRELOAD", QEL_UNPACK_SHIM},
                             {"QEL_SHIM_HOLD_IN", "dlopen"},
                             {"QEL_SHIM_MARK", out / "held"},
                             {"QEL_SHIM_HOLD_SECONDS", "60"},
                             {"QEL_SHIM_LET_GO", "1"}};
        setup.out = output[1];
        setup.blocked = {SIGTERM};
        std::vector<std::string> args = {stand_in_fmu(out.path()), "--stop-time", "0.2"};
        if (to_file) args.insert(args.end(), {"--csv", out / "out.csv"});
        const pid_t pid = start(args, out / "err.txt", setup);
        close(output[1]);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << what << "\n" << contents(out / "err.txt");
        const pid_t run = run_of(pid);
        EXPECT_GT(run, 0) << what << ": no process of the run";
        if (run > 0) kill(run, SIGTERM);
        kill(pid, SIGTERM);
        unlink((out / "held").c_str());
        const std::string piped = read_to_end(output[0], 30);
        close(output[0]);
        bool killed = false;
        int status = 0;
        EXPECT_EQ(wait_at_most(pid, 30, killed, &status), 0)
            << what << ": status " << status << "\n" << contents(out / "err.txt");
        const std::string rows = "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n";
        EXPECT_EQ(to_file ? contents(out / "out.csv") : piped, rows) << what;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << what;
    }
}

/* The core file of a unit's crash is the run's: the importer, which then
 * ends by the same signal, leaves none of its own, also where the system
 * refuses one of the two ways it keeps from dumping (making itself not
 * dumpable, which a core handler that is a pipe heeds where it ignores
 * the size limit; the size limit 0), and says that the run dumped core,
 * which its status no longer tells. The run changes directory first, so
 * that a core file of the importer's would be apart from the run's. */
TEST(ImporterTool, TheCoreFileOfACrashIsTheRuns) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's runtime handles SIGSEGV";
#endif
    const std::string pattern = contents("/proc/sys/kernel/core_pattern");
    if (pattern.rfind("core", 0) != 0) GTEST_SKIP() << "core files are written as " << pattern;
    for (const char* refused : {"", "dumpable", "core-limit"}) {
        Folder tmp, out, run_dir;
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()},
                             {"QEL_STAND_IN_DIR", run_dir.path()},
                             {"LD_PRELOAD", QEL_UNPACK_SHIM},
                             {"QEL_SHIM_REFUSE", refused}};
        setup.cwd = out.path();
        setup.core_files = true;
        const pid_t pid = start({stand_in_fmu(out.path()), "--set", "chdir_in=1", "--set",
                                 "hold_in=2", "--csv", out / "out.csv"},
                                out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        expect_ended_by(pid, SIGSEGV, out / "err.txt");
        auto cores_in = [](const Folder& dir) {
            size_t n = 0;
            for (const std::string& name : entries(dir.path())) n += name.rfind("core", 0) == 0;
            return n;
        };
        const std::string what = std::string("refused: ") + refused;
        EXPECT_EQ(cores_in(run_dir), 1u) << what << ": the run's core file";
        EXPECT_EQ(cores_in(out), 0u) << what << ": the importer's core file";
        EXPECT_NE(contents(out / "err.txt")
                      .find("qel_import: SIGSEGV (Segmentation fault) during fmi2DoStep at t = 0.0: "
                            "the run dumped core\n"),
                  std::string::npos)
            << what << "\n" << contents(out / "err.txt");
    }
}

/* A run started with SIGCHLD ignored, which has the system reap children
 * by itself, is still waited for: it ends as it should, whole or by a
 * signal, and leaves nothing. */
TEST(ImporterTool, ARunStartedWithChildSignalsIgnoredEndsAsItShould) {
    Folder tmp, out;
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.ignored = SIGCHLD;
    bool killed = false;
    EXPECT_EQ(wait_at_most(start({QEL_DECAY_FMU, "--stop-time", "0.1", "--output", "x", "--csv",
                                  out / "whole.csv"},
                                 out / "err.txt", setup),
                           20, killed),
              0)
        << contents(out / "err.txt");
    EXPECT_EQ(contents(out / "whole.csv").rfind("time,x\n", 0), 0u);
    const std::string csv = out / "out.csv";
    const pid_t pid = start(long_step(csv), out / "err.txt", setup);
    EXPECT_TRUE(wait_until([&] { return contents(csv) == "time,x\n0,1\n"; }));
    kill(pid, SIGTERM);
    expect_ended_by(pid, SIGTERM, out / "err.txt");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A unit that crashes in a call (a fault of its own, abort(), ...) takes
 * its unpacked archive with it, and the run's end is named, with the
 * signal and the call, also where no core is dumped (a core size limit of
 * 0, as almost everywhere): the shell shows only the importer's status.
 * Without a core file, nothing is said of one. */
TEST(ImporterTool, AUnitThatCrashesLeavesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a sanitizer's runtime handles SIGSEGV";
#endif
    struct Case {
        int sig;
        /* Raised by the unit; else its own null pointer written through. */
        bool raised;
    };
    const Case kCases[] = {{SIGSEGV, false}, {SIGSEGV, true}, {SIGBUS, true},
                           {SIGABRT, true},  {SIGFPE, true},  {SIGILL, true}};
    for (const Case& c : kCases) {
        const std::string what = name_of(c.sig) + (c.raised ? " raised" : " of a null pointer");
        Folder tmp, out;
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}};
        if (c.raised) setup.environment.push_back({"QEL_STAND_IN_CRASH", std::to_string(c.sig)});
        const pid_t pid = start({stand_in_fmu(out.path()), "--set", c.raised ? "hold_in=0" : "hold_in=2",
                                 "--csv", out / "out.csv"},
                                out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        expect_ended_by(pid, c.sig, out / "err.txt");
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << what;
        const std::string err = contents(out / "err.txt");
        EXPECT_NE(err.find("qel_import: " + name_of(c.sig) + " (" + strsignal(c.sig) +
                           ") during fmi2DoStep at t = 0.0\n"),
                  std::string::npos)
            << what << "\n" << err;
        EXPECT_EQ(err.find("dumped core"), std::string::npos) << what << "\n" << err;
    }
}

/* A second signal that comes before the first one's clean-up is done
 * waits for it: the same signal twice, the signal to the run and then to
 * its process group, as GNU timeout sends it, and two different ones. */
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
        {"SIGUSR1, then SIGALRM", SIGUSR1, SIGALRM, false},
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
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "1e6", "--step", "0.01", "--output", "x"},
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
    for (const int sig : {SIGHUP, SIGUSR1, SIGALRM}) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}};
        setup.ignored = sig;
        const pid_t pid = start(long_step(csv), out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return contents(csv) == "time,x\n0,1\n"; }));
        kill(pid, sig);
        usleep(300000);
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << name_of(sig) << " ended the run";
        kill(pid, SIGTERM);
        expect_ended_by(pid, SIGTERM, out / "err.txt");
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << name_of(sig);
    }
}

/* The environment that holds a run up at `where` (unpack_shim.cpp), the
 * unit unpacked into `tmp`, the mark made in `out`. */
ChildSetup held_in(const char* where, const Folder& tmp, const Folder& out) {
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"LD_PRELOAD", QEL_UNPACK_SHIM},
                         {"QEL_SHIM_HOLD_IN", where},
                         {"QEL_SHIM_MARK", out / "held"}};
    return setup;
}

/* What the folder the unit is being unpacked into holds, as names below
 * it. */
std::vector<std::string> unpacked_so_far(const Folder& tmp) {
    const std::vector<std::string> folders = entries(tmp.path());
    if (folders.size() != 1) return folders;
    std::vector<std::string> names = entries(tmp / folders[0]);
    for (const std::string& sub : entries(tmp / folders[0] + "/binaries")) {
        names.push_back("binaries/" + sub);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/* A run ignoring SIGINT goes on when SIGINT is sent to its process group,
 * as a terminal sends Ctrl-C, also while the unit is unpacked. */
TEST(ImporterTool, AnIgnoredSignalSentToTheGroupLetsTheUnpackingGoOn) {
    Folder tmp, out;
    ChildSetup setup = held_in("unpacking", tmp, out);
    setup.ignored = SIGINT;
    setup.own_group = true;
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", out / "out.csv"},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
        << contents(out / "err.txt");
    kill(-pid, SIGINT);
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 60, killed), 0) << contents(out / "err.txt");
    EXPECT_EQ(contents(out / "out.csv").rfind("time,", 0), 0u) << contents(out / "err.txt");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A signal while the archive is unpacked ends the unpacking and removes
 * what it made: the run is held in its first write of the unit's
 * library, when the model description and the library's folders are
 * there, the library in part. The CSV file it made goes too. */
TEST(ImporterTool, ASignalWhileTheArchiveIsUnpackedLeavesNothing) {
    for (const int sig : {SIGTERM, SIGINT, SIGUSR1, SIGALRM, SIGXCPU}) {
        Folder tmp, out;
        const pid_t pid = start(long_step(out / "out.csv"), out / "err.txt",
                                held_in("unpacking", tmp, out));
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << contents(out / "err.txt");
        EXPECT_EQ(unpacked_so_far(tmp),
                  (std::vector<std::string>{"binaries", "binaries/linux64", "modelDescription.xml"}))
            << "where the run is held";
        kill(pid, sig);
        expect_ended_by(pid, sig, out / "err.txt");
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << name_of(sig);
        EXPECT_EQ(access((out / "out.csv").c_str(), F_OK), -1) << name_of(sig);
    }
}

/* A signal while the unit initializes (the stand-in unit waits there)
 * removes the unpacked unit and the CSV file the run made. */
TEST(ImporterTool, ASignalWhileTheUnitInitializesLeavesNothing) {
    for (const int sig : {SIGTERM, SIGUSR2, SIGALRM, SIGPROF}) {
        Folder tmp, out;
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", out / "initializing"}};
        const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv",
                                 out / "out.csv"},
                                out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return access((out / "initializing").c_str(), F_OK) == 0; }))
            << contents(out / "err.txt");
        EXPECT_EQ(entries(tmp.path()).size(), 1u) << "the unpacked unit";
        kill(pid, sig);
        expect_ended_by(pid, sig, out / "err.txt");
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << name_of(sig);
        EXPECT_EQ(access((out / "out.csv").c_str(), F_OK), -1) << name_of(sig);
    }
}

/* A signal before the first row removes the CSV file the run made, and
 * leaves one that was there as it was: here the run is held where it has
 * just created the file (the signal then comes before the run has noted
 * it), where it has just made the folder for the unit (a signal then also
 * removes that folder), or where it has just loaded a unit library. */
TEST(ImporterTool, ASignalBeforeTheFirstRowRemovesTheCsvFileItMade) {
    struct Case {
        const char* held_in;
        bool csv_there;
    };
    const Case kCases[] = {{"creating", false}, {"mkdir", false}, {"mkdir", true},
                           {"dlopen", false},   {"dlopen", true}};
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        if (c.csv_there) std::ofstream(csv) << "the rows of an earlier run\n";
        const std::vector<std::string> args =
            strcmp(c.held_in, "dlopen") == 0
                ? std::vector<std::string>{QEL_UNIT_DECAY, "--token", "d3ca70000000000000000000000000d1",
                                           "--csv", csv}
                : long_step(csv);
        const pid_t pid = start(args, out / "err.txt", held_in(c.held_in, tmp, out));
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << contents(out / "err.txt");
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
