/* The importer's remover where a word between it and the importer fails,
 * where it is killed from outside, or where a debugger holds it: the run
 * goes on without it, which is said once (but of one killed from outside,
 * which failed no word), and the command ends within a few seconds of the
 * run, leaving nothing behind. While it waits, it holds no descriptor but
 * its own. */
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

constexpr char kAlone[] = "qel_import: no remover (qel-import-rm) watches the run, as it ";

/* How often `part` stands in `text`. */
size_t times_in(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

/* A word that cannot be sent or received, either way (its errno as the
 * system gives it under memory pressure), a descriptor cut from a word,
 * and a remover that cannot be started: the run goes on to its end
 * without a remover, says so once with the reason, and leaves nothing.
 * (A failed "ready" left the importer waiting for it without end, deaf to
 * Ctrl-C and SIGTERM; a cut descriptor went unnoticed.) A failed word
 * after the run, the last, ends the remover without a word. The words
 * from the importer, in order: the CSV file about to be made, and made;
 * the folder for the unit about to be made, and made; the run; the end. */
TEST(ImporterTool, AFailedWordWithTheRemoverLeavesTheRunToGoOnWithoutIt) {
    struct Case {
        const char* what;
        const char* in;
        const char* call;
        int nth;
        int error;
        /* What is said, after kAlone; null for nothing. */
        const char* said;
        /* The importer slow as it closes its end of the exchange: a
         * remover that ran then, its end closed before it was killed, took
         * the importer for killed and removed the unpacked unit (where the
         * run's word fails, the run started holds a copy of that end until
         * then; the folder's word fails before there is a run). */
        bool slow_close = false;
    };
    const char* const kReady = "could not say that it is ready (sendmsg failed)";
    const char* const kNotReceived =
        "could not receive a word from the importer (recvmsg failed, or a descriptor passed "
        "along was cut)";
    const Case kCases[] = {
        {"its ready not sent (ENOBUFS)", "remover", "sendmsg", 1, ENOBUFS, kReady},
        {"its ready not sent (ENOMEM)", "remover", "sendmsg", 1, ENOMEM, kReady},
        {"its ready not sent (EAGAIN)", "remover", "sendmsg", 1, EAGAIN, kReady},
        {"its ready not sent (EIO)", "remover", "sendmsg", 1, EIO, kReady},
        {"its ready not received", "importer", "recvmsg", 1, EIO,
         "could not be heard (recvmsg: Input/output error)"},
        {"the CSV file's word not sent", "importer", "sendmsg", 1, ENOBUFS,
         "could not be told what the run does (sendmsg: No buffer space available)"},
        {"the run's word not sent", "importer", "sendmsg", 5, ENOMEM,
         "could not be told what the run does (sendmsg: Cannot allocate memory)"},
        {"the run's word not sent, the importer slow as it closes its end", "importer", "sendmsg",
         5, ENOMEM, "could not be told what the run does (sendmsg: Cannot allocate memory)", true},
        {"the folder's made not sent, the importer slow as it closes its end", "importer",
         "sendmsg", 4, ENOMEM,
         "could not be told what the run does (sendmsg: Cannot allocate memory)", true},
        {"the first word not received", "remover", "recvmsg", 1, EIO, kNotReceived},
        {"the CSV file's folder cut from its word", "remover", "cut", 1, 0, kNotReceived},
        {"the run's descriptor cut from its word", "remover", "cut", 5, 0, kNotReceived},
        {"no process for it", "importer", "fork", 1, EAGAIN,
         "cannot be started (fork: Resource temporarily unavailable)"},
        {"no socket for it", "importer", "socketpair", 1, EMFILE,
         "cannot be started (socketpair: Too many open files)"},
        {"its ready 5 s late", "remover", "stall", 1, 0, "did not say within 3 s that it is ready"},
        {"the end's word not sent", "importer", "sendmsg", 6, ENOBUFS, nullptr},
    };
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()},
                             {"LD_PRELOAD", QEL_EXCHANGE_SHIM},
                             {"QEL_SHIM_FAIL_IN", c.in},
                             {"QEL_SHIM_FAIL_CALL", c.call},
                             {"QEL_SHIM_FAIL_NTH", std::to_string(c.nth)},
                             {"QEL_SHIM_FAIL_ERRNO", std::to_string(c.error)}};
        if (c.slow_close) setup.environment.push_back({"QEL_SHIM_SLOW_CLOSE", "1"});
        const pid_t pid = start({stand_in_fmu(out.path()), "--stop-time", "0.2", "--csv", csv},
                                out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 20, killed), 0) << c.what << "\n" << contents(out / "err.txt");
        EXPECT_FALSE(killed) << c.what << ": the command hung";
        const std::string err = contents(out / "err.txt");
        if (c.said != nullptr) {
            EXPECT_EQ(times_in(err, kAlone + std::string(c.said) + ": were qel_import killed by "
                                                                     "SIGKILL, what the run made "
                                                                     "would be left"),
                      1u)
                << c.what << "\n" << err;
        }
        EXPECT_EQ(times_in(err, "qel_import:"), c.said != nullptr ? 1u : 0u) << c.what << "\n" << err;
        EXPECT_EQ(contents(csv), "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n") << c.what;
        EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
            << c.what << ": a process of the importer is left";
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
    }
}

/* A remover that cannot take a word ends at once, and the importer says
 * so while the run goes on, not only once it has ended: the run here
 * waits in its last call until the test has looked. */
TEST(ImporterTool, ARemoverThatCannotTakeAWordIsSaidToBeGoneWhileTheRunGoesOn) {
    Folder tmp, out;
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"QEL_STAND_IN_MARK", out / "held"},
                         {"LD_PRELOAD", QEL_EXCHANGE_SHIM},
                         {"QEL_SHIM_FAIL_IN", "remover"},
                         {"QEL_SHIM_FAIL_CALL", "cut"},
                         {"QEL_SHIM_FAIL_NTH", "5"}};
    const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=3", "--stop-time", "0.2",
                             "--csv", out / "out.csv"},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
        << contents(out / "err.txt");
    EXPECT_TRUE(wait_until([&] { return contents(out / "err.txt").find(kAlone) != std::string::npos; },
                           10))
        << "nothing said while the run goes on\n" << contents(out / "err.txt");
    unlink((out / "held").c_str());
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 30, killed), 0) << contents(out / "err.txt");
    EXPECT_EQ(times_in(contents(out / "err.txt"), kAlone), 1u) << contents(out / "err.txt");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A remover killed alone from outside (the out-of-memory killer, an
 * administrator's kill -9) failed no word of its own: it is replaced by
 * none, and nothing is said, whether its end is found in the run or by a
 * word to it that then fails (here the CSV file's that it is made, the
 * remover killed as the file is created). The run ends whole, and leaves
 * nothing. */
TEST(ImporterTool, ARemoverKilledFromOutsideGoesWithoutAWord) {
    struct Case {
        const char* what;
        /* Where the importer is held while its remover is killed
         * (unpack_shim.cpp). */
        const char* held_in;
        bool in_the_run;
    };
    const Case kCases[] = {{"killed in the run", "dlopen", true},
                           {"killed before the CSV file's word", "creating", false}};
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()},
                             {"LD_PRELOAD", QEL_UNPACK_SHIM},
                             {"QEL_SHIM_HOLD_IN", c.held_in},
                             {"QEL_SHIM_MARK", out / "held"},
                             {"QEL_SHIM_HOLD_SECONDS", "60"},
                             {"QEL_SHIM_LET_GO", "1"}};
        const pid_t pid = start({stand_in_fmu(out.path()), "--stop-time", "0.2", "--csv", csv},
                                out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << c.what << "\n" << contents(out / "err.txt");
        const pid_t run = c.in_the_run ? run_of(pid) : -1;
        const pid_t remover = remover_of(tmp.path(), pid, run);
        EXPECT_GT(remover, 0) << c.what << ": no one remover";
        if (remover > 0) {
            kill(remover, SIGKILL);
            EXPECT_TRUE(wait_until([&] { return gone(remover); }, 10)) << c.what;
        }
        unlink((out / "held").c_str());
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 30, killed), 0) << c.what << "\n" << contents(out / "err.txt");
        const std::string err = contents(out / "err.txt");
        EXPECT_EQ(times_in(err, "qel_import:"), 0u) << c.what << "\n" << err;
        EXPECT_EQ(contents(csv), "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n") << c.what;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
        EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
            << c.what << ": a process of the importer is left";
    }
}

/* The canonical path of `path` (links resolved), as /proc names a
 * descriptor's file; empty where it cannot be had. */
std::string canonical(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

/* While the run goes on, the remover holds no descriptor but its standard
 * streams on /dev/null, its socket, the run's process descriptor and the
 * folders of what was made (TMPDIR, and the CSV file's where the run made
 * it): not the CSV file's description where the file was there before
 * (opened, and locked, before the remover is started), which would hold
 * the file's lock as long as the remover lives, nor one that the
 * importer's caller left open without close-on-exec (a file here; a pipe
 * that the caller reads to its end would be kept open). */
TEST(ImporterTool, WhileItWaitsTheRemoverHoldsNoDescriptorButItsOwn) {
    struct Case {
        const char* what;
        bool csv_there;
    };
    const Case kCases[] = {{"the CSV file there before the run", true},
                           {"the CSV file made by the run", false}};
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        if (c.csv_there) std::ofstream(csv) << "time,y\n0.0,7\n";
        /* The caller's, open without close-on-exec: the importer inherits
         * it. */
        const int callers = open((out / "callers.txt").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(callers, 0) << strerror(errno);
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", out / "held"}};
        const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=3", "--stop-time",
                                 "0.2", "--csv", csv},
                                out / "err.txt", setup);
        close(callers);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << c.what << "\n" << contents(out / "err.txt");
        const pid_t remover = remover_of(tmp.path(), pid, run_of(pid));
        EXPECT_GT(remover, 0) << c.what << ": no one remover";
        std::vector<std::string> folders, others;
        std::vector<int> streams;
        int sockets = 0, runs = 0;
        const std::string fds = "/proc/" + std::to_string(remover) + "/fd";
        const std::vector<std::string> kFolders = {canonical(tmp.path()), canonical(out.path())};
        for (const std::string& fd : remover > 0 ? entries(fds) : std::vector<std::string>{}) {
            char target[PATH_MAX];
            const ssize_t n = readlink((fds + "/" + fd).c_str(), target, sizeof target);
            const std::string file = n > 0 ? std::string(target, (size_t)n) : "?";
            const bool stream = fd == "0" || fd == "1" || fd == "2";
            if (stream && file == "/dev/null") {
                streams.push_back(atoi(fd.c_str()));
            } else if (!stream && file.rfind("socket:[", 0) == 0) {
                ++sockets;
            } else if (!stream && (file == "anon_inode:[pidfd]" || file.rfind("pidfd:", 0) == 0)) {
                ++runs;
            } else if (!stream &&
                       std::find(kFolders.begin(), kFolders.end(), file) != kFolders.end()) {
                folders.push_back(file);
            } else {
                others.push_back(fd + " " + file);
            }
        }
        std::sort(streams.begin(), streams.end());
        EXPECT_EQ(streams, (std::vector<int>{0, 1, 2})) << c.what << ": its standard streams";
        EXPECT_EQ(sockets, 1) << c.what << ": its sockets";
        /* None where the system has no process descriptors. */
        EXPECT_LE(runs, 1) << c.what << ": the run's process descriptors";
        std::sort(folders.begin(), folders.end());
        std::vector<std::string> made = {kFolders[0]};
        if (!c.csv_there) made.push_back(kFolders[1]);
        std::sort(made.begin(), made.end());
        EXPECT_EQ(folders, made) << c.what << ": the folders it holds";
        EXPECT_EQ(others, std::vector<std::string>{}) << c.what << ": its other descriptors";
        unlink((out / "held").c_str());
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 30, killed), 0) << c.what << "\n" << contents(out / "err.txt");
        EXPECT_EQ(contents(csv), "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n") << c.what;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
    }
}

/* The remover's report of its end, which its tracer takes first: waited
 * for at most `seconds`; whether it came. */
bool tracer_takes_the_end(pid_t traced, double seconds) {
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    while (seconds_since(began) < seconds) {
        int status = 0;
        const pid_t got = waitpid(traced, &status, __WALL | WNOHANG);
        if (got == traced && (WIFEXITED(status) || WIFSIGNALED(status))) return true;
        if (got < 0 && errno != EINTR) return errno == ECHILD;
        if (got == traced && WIFSTOPPED(status)) {
            /* A stop of the trace's: it stays held. */
            continue;
        }
        usleep(10000);
    }
    return false;
}

/* A remover held by a debugger (traced and stopped, as gdb -p or strace
 * -p hold it) holds the command up a few seconds at most once the run is
 * done: it is killed, and left to the system to reap once the debugger
 * lets it go, with nothing of the run left. (The command waited for as
 * long as the debugger held it, deaf to Ctrl-C.) */
TEST(ImporterTool, ARemoverHeldByADebuggerHoldsTheCommandUpAFewSecondsAtMost) {
    /* The remover, left by its importer, is reaped here. */
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Folder tmp, out;
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", out / "held"}};
    const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=3", "--stop-time", "0.2",
                             "--csv", out / "out.csv"},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
        << contents(out / "err.txt");
    const pid_t run = run_of(pid);
    const pid_t remover = remover_of(tmp.path(), pid, run);
    ASSERT_GT(remover, 0) << "no one remover";
    const bool traced = ptrace(PTRACE_SEIZE, remover, nullptr, nullptr) == 0 &&
                        ptrace(PTRACE_INTERRUPT, remover, nullptr, nullptr) == 0;
    const int reason = errno;
    /* The run ends once the mark goes. */
    unlink((out / "held").c_str());
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    bool killed = false;
    if (!traced) {
        wait_at_most(pid, 15, killed);
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        GTEST_SKIP() << "the system refuses to let this process trace the remover: "
                     << strerror(reason);
    }
    EXPECT_EQ(wait_at_most(pid, 15, killed), 0) << contents(out / "err.txt");
    const double took = seconds_since(began);
    EXPECT_LT(took, 6.0) << "the command waited for its traced remover";
    EXPECT_EQ(contents(out / "out.csv"), "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
    /* The debugger lets it go. */
    EXPECT_TRUE(tracer_takes_the_end(remover, 10)) << "the remover was not killed";
    EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10));
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

/* SIGKILL to the importer after it has started the run and before it has
 * told the remover of it (the importer slow to go on there), while the
 * run, which holds the CSV file and its lock, is slow to end (a debugger
 * holds it as it exits): the remover waits until the run has gone, and
 * removes the file then. (It took the importer's end for the run's, found
 * the file locked by the dying run, and left it.) */
TEST(ImporterTool, SigkillBeforeTheRemoverKnowsTheRunLeavesNothing) {
    /* The run, left by its importer, is reaped here. */
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"QEL_STAND_IN_MARK", out / "held"},
                         {"LD_PRELOAD", QEL_UNPACK_SHIM},
                         {"QEL_SHIM_SLOW_START", "1"}};
    const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv", csv},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    /* The importer waits a second once the run is started, before its word
     * to the remover; the run waits for the importer's word to go on. */
    const pid_t run = run_of(pid);
    ASSERT_GT(run, 0) << "no process of the run\n" << contents(out / "err.txt");
    const bool traced = ptrace(PTRACE_SEIZE, run, nullptr, (void*)PTRACE_O_TRACEEXIT) == 0;
    const int reason = errno;
    usleep(300000);
    EXPECT_EQ(access(csv.c_str(), F_OK), 0) << "the CSV file is not made yet";
    kill(pid, SIGKILL);
    bool killed = false;
    wait_at_most(pid, 10, killed);
    if (!traced) {
        EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10));
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        prctl(PR_SET_CHILD_SUBREAPER, 0);
        GTEST_SKIP() << "the system refuses to let this process trace the run: "
                     << strerror(reason);
    }
    /* The run, killed with its importer, is held as it exits, its files
     * still open, for as long as a remover that did not wait would take. */
    bool exiting = false;
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    while (!exiting && seconds_since(began) < 10) {
        int status = 0;
        const pid_t got = waitpid(run, &status, __WALL | WNOHANG);
        if (got == run && WIFSTOPPED(status) && status >> 8 == (SIGTRAP | PTRACE_EVENT_EXIT << 8)) {
            exiting = true;
        } else if (got == run && WIFSTOPPED(status)) {
            ptrace(PTRACE_CONT, run, nullptr, (void*)(long)WSTOPSIG(status));
        } else if (got != 0) {
            break;
        } else {
            usleep(10000);
        }
    }
    EXPECT_TRUE(exiting) << "the run was not held as it exits";
    usleep(500000);
    ptrace(PTRACE_DETACH, run, nullptr, nullptr);
    EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
        << "a process of the importer is left";
    EXPECT_TRUE(wait_until([&] { return access(csv.c_str(), F_OK) != 0; }, 10))
        << "the CSV file is left";
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << "the unpacked unit is left";
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

/* SIGKILL to the importer once it has started the run, before its word
 * that lets the run go on (the importer held there): the run, whose pipe
 * then ends without the word, ends at once, and nothing is left. So where
 * its death signal comes late or not at all (held back here): the run,
 * woken by the end of the pipe, took it for the word, went on, and wrote
 * its CSV file after its command was gone. So too where the CSV file's
 * lock outlives the end of the socket that wakes the remover, told of no
 * run (here a holder the run forks keeps it a second after the run's
 * end, as the system may let go of a dying process's files in either
 * order): the remover waits for the lock to go, and removes the file.
 * (It found the file locked, and left it.) */
TEST(ImporterTool, SigkillBeforeTheWordThatLetsTheRunGoOnLeavesNothing) {
    struct Case {
        const char* what;
        /* The unit an archive, unpacked before the run goes on; else a
         * library, loaded from where it is. */
        bool archive;
        /* The unpack shim's setting, and its value. */
        const char* setting;
        const char* value;
    };
    const Case kCases[] = {
        {"an archive, the run's death signal held back", true, "QEL_SHIM_NO_DEATH_SIGNAL", "1"},
        {"a library, the run's death signal held back", false, "QEL_SHIM_NO_DEATH_SIGNAL", "1"},
        {"an archive, the CSV file's lock held a second after the run's end", true,
         "QEL_SHIM_LOCK_OUTLIVES", "1000"},
    };
    /* The run and its holder, left by the importer, are reaped here. */
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()},
                             {"QEL_STAND_IN_MARK", out / "initializing"},
                             {"LD_PRELOAD", QEL_UNPACK_SHIM},
                             {"QEL_SHIM_HOLD_IN", "started"},
                             {"QEL_SHIM_HOLD_SECONDS", "60"},
                             {"QEL_SHIM_MARK", out / "held"},
                             {c.setting, c.value}};
        std::vector<std::string> args = c.archive
                                            ? std::vector<std::string>{stand_in_fmu(out.path())}
                                            : stand_in_library(out.path());
        args.insert(args.end(), {"--set", "hold_in=1", "--csv", csv});
        const pid_t pid = start(args, out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << c.what << "\n" << contents(out / "err.txt");
        const pid_t run = run_of(pid);
        ASSERT_GT(run, 0) << c.what << ": no process of the run\n" << contents(out / "err.txt");
        const std::string children =
            "/proc/" + std::to_string(run) + "/task/" + std::to_string(run) + "/children";
        if (strcmp(c.setting, "QEL_SHIM_LOCK_OUTLIVES") == 0) {
            EXPECT_TRUE(wait_until([&] { return !contents(children).empty(); }, 10))
                << c.what << ": no holder of the lock";
        }
        EXPECT_EQ(access(csv.c_str(), F_OK), 0) << c.what << ": the CSV file is not made yet";
        kill(pid, SIGKILL);
        bool killed = false;
        wait_at_most(pid, 10, killed);
        EXPECT_TRUE(wait_until([&] { return gone(run); }, 5)) << c.what << ": the run goes on";
        EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
            << c.what << ": a process of the importer is left";
        EXPECT_NE(access((out / "initializing").c_str(), F_OK), 0)
            << c.what << ": the run went on to initialize the unit";
        EXPECT_NE(access(csv.c_str(), F_OK), 0) << c.what << ": the CSV file is left";
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{})
            << c.what << ": the unpacked unit is left";
        for (const pid_t p : importer_processes(tmp.path())) kill(p, SIGKILL);
        wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10);
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace qel_import_test
