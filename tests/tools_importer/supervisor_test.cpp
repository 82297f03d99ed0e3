/* What a run leaves when the unit ends the process, uses up its
 * descriptors, or unpacks into folders as deep and paths as long as the
 * archive may hold: nothing, and a unit's exit() fails the run, naming the
 * call it came in. Nor does a run leave a process or a zombie where the
 * system's first process reaps nothing, a kill of the importer by its
 * name, or SIGKILL in its first milliseconds, what the run made. */
#include <gtest/gtest.h>

#include <errno.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <string.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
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

struct Ended {
    int exit_code;
    int status;
    std::string err;
    std::string csv;
    bool csv_there;
    std::vector<std::string> left;
};

/* Runs the stand-in unit's archive (with the entries `more`) with `args`,
 * unpacked in a TMPDIR of its own; with `held`, sends SIGTERM once the
 * unit holds its initialization up (hold_in=1). Where `setup` names a
 * user (ordinary_user()), its folders are that user's. */
Ended run_stand_in(const std::vector<std::string>& args, ChildSetup setup = {}, bool held = false,
                   const std::vector<ZipEntry>& more = {}) {
    Folder tmp(setup), out(setup);
    std::vector<std::string> all = {stand_in_fmu(out.path(), more), "--csv", out / "out.csv"};
    all.insert(all.end(), args.begin(), args.end());
    setup.environment.push_back({"TMPDIR", tmp.path()});
    setup.environment.push_back({"QEL_STAND_IN_MARK", out / "held"});
    const pid_t pid = start(all, out / "err.txt", setup);
    if (held) {
        EXPECT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << contents(out / "err.txt");
        kill(pid, SIGTERM);
    }
    bool killed = false;
    Ended r;
    r.exit_code = wait_at_most(pid, 60, killed, &r.status);
    EXPECT_FALSE(killed) << "the run hung\n" << contents(out / "err.txt");
    r.err = contents(out / "err.txt");
    r.csv = contents(out / "out.csv");
    r.csv_there = access((out / "out.csv").c_str(), F_OK) == 0;
    r.left = entries(tmp.path());
    return r;
}

/* A unit that calls exit(), as some do on a fatal error, in a static
 * constructor or in a step, fails the run, naming where, whatever its
 * status (an exit(0) was reported as success); the rows written before
 * stay, and nothing else is left. */
TEST(ImporterTool, AUnitThatEndsTheProcessFailsTheRunAndLeavesNothing) {
    struct Case {
        const char* what;
        const char* exit_on_load;
        std::vector<std::string> args;
        std::string said;
        const char* rows;
    };
    const Case kCases[] = {
        {"exit(0) as it is loaded", "0", {}, "during dlopen (exit status 0)", nullptr},
        {"exit(5) as it is loaded", "5", {}, "during dlopen (exit status 5)", nullptr},
        {"exit(0) in the third step", nullptr, {"--set", "exit_at=3"},
         "during fmi2DoStep at t = 0.2 (exit status 0)", "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n"},
        {"exit(0) in the first step", nullptr, {"--set", "exit_at=1"},
         "during fmi2DoStep at t = 0.0 (exit status 0)", "time,y\n0.0,0\n"},
    };
    for (const Case& c : kCases) {
        ChildSetup setup;
        if (c.exit_on_load != nullptr) setup.environment = {{"QEL_STAND_IN_EXIT_ON_LOAD", c.exit_on_load}};
        const Ended r = run_stand_in(c.args, setup);
        EXPECT_EQ(r.exit_code, 1) << c.what << "\n" << r.err;
        EXPECT_NE(r.err.find("qel_import: the unit ended the process " + c.said + "\n"),
                  std::string::npos)
            << c.what << "\n" << r.err;
        EXPECT_EQ(r.csv_there, c.rows != nullptr) << c.what;
        if (c.rows != nullptr) {
            EXPECT_EQ(r.csv, c.rows) << c.what;
        }
        EXPECT_EQ(r.left, std::vector<std::string>{}) << c.what;
    }
}

/* A unit that uses up every descriptor the process may have leaves the
 * removal of its folder untouched, at the end of a whole run and on a
 * signal while it holds them. */
TEST(ImporterTool, AUnitThatUsesUpTheDescriptorsLeavesNothing) {
    const Ended whole = run_stand_in({"--set", "descriptors=1", "--stop-time", "0.2"});
    EXPECT_EQ(whole.exit_code, 0) << whole.err;
    EXPECT_EQ(whole.csv, "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n") << whole.err;
    EXPECT_EQ(whole.left, std::vector<std::string>{});

    const Ended ended = run_stand_in({"--set", "descriptors=1", "--set", "hold_in=1"}, {}, true);
    EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGTERM)
        << "status " << ended.status << "\n" << ended.err;
    EXPECT_FALSE(ended.csv_there);
    EXPECT_EQ(ended.left, std::vector<std::string>{});
}

/* Folders as deep as the archive may nest them (64) and paths longer than
 * PATH_MAX below the unpacking folder go when the run ends, whole or by a
 * signal. */
TEST(ImporterTool, TheDeepestAndLongestEntriesAnArchiveMayHoldLeaveNothing) {
    std::string deep, long_name;
    for (int i = 0; i < 64; ++i) deep += "d/";
    for (int i = 0; i < 20; ++i) long_name += std::string(204, 'p') + "/";
    ASSERT_EQ(long_name.size(), 4100u);
    struct Case {
        const char* what;
        ZipEntry entry;
    };
    const Case kCases[] = {
        {"a folder 64 deep", {deep, "", 040755}},
        {"a file 64 deep", {deep.substr(0, deep.size() - 2) + "f", "x"}},
        {"a folder of a 4,100-byte name", {long_name, "", 040755}},
        {"a file of a 4,100-byte name", {long_name + "f", "x"}},
    };
    for (const Case& c : kCases) {
        const Ended whole = run_stand_in({"--stop-time", "0.1"}, {}, false, {c.entry});
        EXPECT_EQ(whole.exit_code, 0) << c.what << "\n" << whole.err;
        EXPECT_EQ(whole.left, std::vector<std::string>{}) << c.what << ", a whole run";

        const Ended ended = run_stand_in({"--set", "hold_in=1"}, {}, true, {c.entry});
        EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGTERM)
            << c.what << ": status " << ended.status << "\n" << ended.err;
        EXPECT_EQ(ended.left, std::vector<std::string>{}) << c.what << ", SIGTERM";
    }
}

/* Names that begin with dots but are neither "." nor ".." are removed as
 * any other: a removal that took "..x" for ".." left it, and the folder. */
TEST(ImporterTool, NamesOfDotsAreRemovedAsAnyOther) {
    const std::vector<ZipEntry> more = {{"..x", "a"},           {".../", "", 040755},
                                        {".../f", "b"},         {".x", "c"},
                                        {"resources/..x/", "", 040755},
                                        {"resources/..x/..y", "d"}, {"resources/...", "e"}};
    const Ended whole = run_stand_in({"--stop-time", "0.1"}, {}, false, more);
    EXPECT_EQ(whole.exit_code, 0) << whole.err;
    EXPECT_EQ(whole.left, std::vector<std::string>{});
    const Ended ended = run_stand_in({"--set", "hold_in=1"}, {}, true, more);
    EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGTERM)
        << "status " << ended.status << "\n" << ended.err;
    EXPECT_EQ(ended.left, std::vector<std::string>{});
}

/* Folders of its own that the unit makes read-only (a copy of read-only
 * resources, mode 0555, holding a file) or shuts (mode 000), run by a user
 * who is not root (root passes every permission check): they get their
 * owner's permissions back and go, at the end of a whole run and on a
 * signal, and nothing is said of them (they were left, without a word). */
TEST(ImporterTool, FoldersTheUnitLocksAreRemoved) {
    ChildSetup user;
    const std::string trouble = ordinary_user(user);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    const Ended whole = run_stand_in({"--set", "lock_folders=1"}, user);
    EXPECT_EQ(whole.exit_code, 0) << whole.err;
    const Ended ended = run_stand_in({"--set", "lock_folders=1", "--set", "hold_in=1"}, user, true);
    EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGTERM)
        << "status " << ended.status << "\n" << ended.err;
    for (const Ended* r : {&whole, &ended}) {
        EXPECT_EQ(r->left, std::vector<std::string>{}) << (r == &whole ? "whole" : "SIGTERM");
        EXPECT_EQ(r->err.find("is left"), std::string::npos) << r->err;
    }
}

/* What the removal cannot remove even with the owner's permissions (here
 * a folder of root's, with a file, put into the unpacked unit of a run of
 * another user) is named on standard error, with the reason, and the rest
 * goes. */
TEST(ImporterTool, WhatCannotBeRemovedIsNamed) {
    if (geteuid() != 0) GTEST_SKIP() << "a folder of another user's needs root to be made";
    ChildSetup setup;
    const std::string trouble = ordinary_user(setup);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    Folder tmp(setup), out(setup);
    setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", out / "held"}};
    const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--set",
                             "lock_folders=1", "--csv", out / "out.csv"},
                            out / "err.txt", setup);
    ASSERT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
        << contents(out / "err.txt");
    const std::vector<std::string> unpacked = entries(tmp.path());
    ASSERT_EQ(unpacked.size(), 1u);
    const std::string folder = tmp / unpacked[0];
    const std::string planted = folder + "/resources/planted";
    ASSERT_EQ(mkdir(planted.c_str(), 0755), 0);
    std::ofstream(planted + "/file") << "root's\n";
    kill(pid, SIGTERM);
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 60, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_NE(contents(out / "err.txt")
                  .find("qel_import: the folder the unit was unpacked into is left, " + folder +
                        ": cannot remove " + planted + "/file: Permission denied\n"),
              std::string::npos)
        << contents(out / "err.txt");
    EXPECT_EQ(entries(folder), std::vector<std::string>{"resources"});
    EXPECT_EQ(entries(folder + "/resources"), std::vector<std::string>{"planted"});
}

/* In a PID namespace of its own, as a container runs it (docker run ...
 * python sweep.py, unshare -p -f), the importer's first process reaps
 * nothing but the importer it started: however a run ends, the importer
 * leaves no process and no zombie there (a remover that was nobody's child
 * stayed, a zombie, after every run, until process IDs ran out). */
TEST(ImporterTool, ARunLeavesNoZombieWhereTheFirstProcessReapsNothing) {
    Folder tmp, out;
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t outer = fork();
    if (outer == 0) {
        close(report[0]);
        if (unshare(CLONE_NEWPID) != 0) _exit(77);
        const pid_t first = fork();
        if (first != 0) {
            int status = 0;
            waitpid(first, &status, 0);
            _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
        }
        /* The namespace's first process: it waits for each importer it
         * starts, by its ID alone, and then takes what else is there. */
        const std::string fmu = stand_in_fmu(out.path());
        struct Case {
            std::vector<std::string> args;
            int sig;
            const char* tmpdir;
        };
        const Case kCases[] = {{{"--stop-time", "0.2"}, 0, ""},
                               {{"--set", "fail_at=2"}, 0, ""},
                               {{"--set", "hold_in=1"}, SIGTERM, ""},
                               {{}, 0, "/missing"}};
        for (const Case& c : kCases) {
            ChildSetup setup;
            setup.environment = {{"TMPDIR", tmp.path() + c.tmpdir}, {"QEL_STAND_IN_MARK", out / "held"}};
            std::vector<std::string> args = {fmu, "--csv", out / "out.csv"};
            args.insert(args.end(), c.args.begin(), c.args.end());
            unlink((out / "held").c_str());
            const pid_t importer = start(args, out / "err.txt", setup);
            if (c.sig != 0) {
                wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; });
                kill(importer, c.sig);
            }
            bool killed = false;
            wait_at_most(importer, 60, killed);
        }
        /* A process that ends a moment later is a zombie by then. */
        usleep(300000);
        char left[2] = {0, 0};
        for (pid_t p; (p = waitpid(-1, nullptr, WNOHANG)) != 0;) {
            if (p < 0) break;
            left[0] = (char)std::min(left[0] + 1, 100);
        }
        left[1] = waitpid(-1, nullptr, WNOHANG) == 0;
        if (write(report[1], left, sizeof left) != (ssize_t)sizeof left) _exit(1);
        _exit(0);
    }
    close(report[1]);
    char left[2] = {0, 0};
    const ssize_t got = read(report[0], left, sizeof left);
    close(report[0]);
    int status = 0;
    waitpid(outer, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no PID namespace of its own to be had: " << strerror(EPERM);
    }
    ASSERT_EQ(got, 2) << "status " << status;
    EXPECT_EQ(left[0], 0) << "zombies left by 4 runs";
    EXPECT_EQ(left[1], 0) << "a process of the importer is left";
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* Whether the process `pid` has `name` in its name (comm), as pkill
 * matches a pattern. */
bool named(pid_t pid, const std::string& name) {
    return contents("/proc/" + std::to_string(pid) + "/comm").find(name) != std::string::npos;
}

/* A kill of the importer by its name, as a user stops a sweep (pkill -9
 * qel_import, killall -9 qel_import), or of both processes of the run by
 * their IDs, is a SIGKILL of the importer with its run: what the run made
 * goes all the same (the 28 MB of an unpacked unit were left by each),
 * and then the process that removed it. */
TEST(ImporterTool, AKillByNameLeavesNothing) {
    for (const bool by_name : {true, false}) {
        const char* what = by_name ? "by name" : "the importer and its run by their IDs";
        Folder tmp, out;
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", out / "held"}};
        const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv",
                                 out / "out.csv"},
                                out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << contents(out / "err.txt");
        const pid_t run = run_of(pid);
        ASSERT_GT(run, 0) << "no process of the run";
        /* The test's own importer only: another test's runs have another
         * TMPDIR. */
        size_t hit = 0;
        for (const pid_t p : importer_processes(tmp.path())) {
            if (by_name ? named(p, "qel_import") : (p == pid || p == run)) {
                kill(p, SIGKILL);
                ++hit;
            }
        }
        EXPECT_EQ(hit, 2u) << what << ": the processes killed";
        bool killed = false;
        wait_at_most(pid, 10, killed);
        EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
            << what << ": a process of the importer is left";
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << what;
        EXPECT_EQ(access((out / "out.csv").c_str(), F_OK), -1) << what << ": the CSV file is left";
    }
}

/* SIGKILL to the importer or to its process group at any moment of its
 * first 20 ms (a batch tool's group kill or a short timeout meets them on
 * every run it kills that had just started) leaves neither the folder it
 * makes for the unit nor the CSV file it makes: nothing is made before
 * the remover is there, out of the group, to remove it. (An empty folder
 * and an empty CSV file were left by 2 to 8 % of such kills.) */
TEST(ImporterTool, SigkillInTheFirstMillisecondsLeavesNothing) {
    /* Their processes, which a killed importer leaves to the system, are
     * reaped here. */
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    const std::string fmu = stand_in_fmu(out.path());
    constexpr int kKills = 80;
    std::vector<std::string> left;
    for (int k = 0; k < kKills; ++k) {
        /* Moments spread over the 20 ms, from the start of the process;
         * every other kill is of its process group. */
        const long delay_ns = 20000000L * k / kKills;
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}};
        setup.own_group = k % 2 == 1;
        const pid_t pid = start({fmu, "--set", "hold_in=1", "--csv", csv}, out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        const timespec delay = {0, delay_ns};
        nanosleep(&delay, nullptr);
        kill(setup.own_group ? -pid : pid, SIGKILL);
        bool killed = false;
        wait_at_most(pid, 10, killed);
        EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
            << "a process of the importer is left, killed after " << delay_ns / 1000 << " us";
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        for (const std::string& name : entries(tmp.path())) {
            left.push_back(name + " (after " + std::to_string(delay_ns / 1000) + " us)");
        }
        if (access(csv.c_str(), F_OK) == 0) {
            left.push_back("the CSV file (after " + std::to_string(delay_ns / 1000) + " us)");
        }
        system(("rm -rf '" + tmp.path() + "'/* '" + csv + "'").c_str());
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
    EXPECT_EQ(left, std::vector<std::string>{}) << "left by SIGKILL in the first 20 ms";
}

/* SIGKILL to the importer's process group while its remover, slow to be
 * scheduled, has not yet left the group: the remover dies with the
 * importer, and nothing is left, since nothing is made before the
 * remover is out of the group. */
TEST(ImporterTool, AGroupKillBeforeTheRemoverIsApartLeavesNothing) {
    Folder tmp, out;
    const std::string csv = out / "out.csv";
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"LD_PRELOAD", QEL_UNPACK_SHIM},
                         {"QEL_SHIM_SLOW_CHILD", "1"}};
    setup.own_group = true;
    const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv", csv},
                            out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    usleep(300000);
    kill(-pid, SIGKILL);
    bool killed = false;
    wait_at_most(pid, 10, killed);
    EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10));
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
    EXPECT_EQ(access(csv.c_str(), F_OK), -1) << "the CSV file is left";
}

/* The environment that holds the importer up for `seconds` where it has
 * just made `what` (unpack_shim.cpp: creating, the CSV file; mkdir, the
 * folder for the unit), before it has told the remover what it made; the
 * unit unpacked into `tmp`, the mark made at `mark`. */
std::vector<std::pair<std::string, std::string>> held_where_made(const char* what,
                                                                 const std::string& tmp,
                                                                 const std::string& mark,
                                                                 int seconds = 1) {
    return {{"TMPDIR", tmp},
            {"LD_PRELOAD", QEL_UNPACK_SHIM},
            {"QEL_SHIM_HOLD_IN", what},
            {"QEL_SHIM_HOLD_SECONDS", std::to_string(seconds)},
            {"QEL_SHIM_MARK", mark}};
}

/* SIGKILL to the importer just after it made the CSV file or the folder
 * for the unit, before it could tell the remover what it made, removes
 * them: the remover was told before they were made. Something else put
 * in place of either meanwhile (another program's file, a folder with a
 * file in it) is left: only what a run that was just starting leaves
 * there (an empty file, an empty folder) goes. */
TEST(ImporterTool, SigkillJustAfterAMakingRemovesOnlyWhatWasMade) {
    struct Case {
        const char* what;
        const char* held_in;
        /* What is put in place of what was made, and found in the end. */
        bool replaced;
    };
    const Case kCases[] = {{"the CSV file just made", "creating", false},
                           {"the folder just made", "mkdir", false},
                           {"another's file in place of the CSV file", "creating", true},
                           {"another's folder in place of the folder", "mkdir", true}};
    for (const Case& c : kCases) {
        Folder tmp, out;
        const std::string csv = out / "out.csv";
        ChildSetup setup;
        setup.environment = held_where_made(c.held_in, tmp.path(), out / "held");
        const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv", csv},
                                out / "err.txt", setup);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
            << c.what << "\n" << contents(out / "err.txt");
        const bool folder = strcmp(c.held_in, "mkdir") == 0;
        std::vector<std::string> made = entries(tmp.path());
        ASSERT_EQ(made.size(), folder ? 1u : 0u) << c.what;
        if (c.replaced && folder) {
            const std::string other = out / "other";
            ASSERT_EQ(mkdir(other.c_str(), 0755), 0);
            std::ofstream(other + "/file") << "another's\n";
            ASSERT_EQ(rename(other.c_str(), (tmp / made[0]).c_str()), 0) << c.what;
        } else if (c.replaced) {
            std::ofstream(out / "other.csv") << "another program's rows\n";
            ASSERT_EQ(rename((out / "other.csv").c_str(), csv.c_str()), 0) << c.what;
        }
        kill(pid, SIGKILL);
        bool killed = false;
        wait_at_most(pid, 10, killed);
        EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
            << c.what << ": a process of the importer is left";
        if (c.replaced && folder) {
            EXPECT_EQ(entries(tmp.path()), made) << c.what;
            EXPECT_EQ(contents(tmp / made[0] + "/file"), "another's\n") << c.what;
        } else {
            EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
        }
        if (c.replaced && !folder) {
            EXPECT_EQ(contents(csv), "another program's rows\n") << c.what;
        } else {
            EXPECT_EQ(access(csv.c_str(), F_OK), -1) << c.what << ": the CSV file is left";
        }
    }
}

/* A CSV file the importer has just made, before it could tell the remover
 * so, may be taken by a next run at once (empty, it is there when that
 * run begins): SIGKILL to the importer then leaves the file to the run
 * that holds its lock. */
TEST(ImporterTool, SigkillJustAfterTheCsvIsMadeLeavesItToANextRunThatTookIt) {
    Folder tmp, next_tmp, out;
    const std::string csv = out / "out.csv";
    ChildSetup first;
    first.environment = held_where_made("creating", tmp.path(), out / "held", 60);
    const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv", csv},
                            out / "err.txt", first);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
        << contents(out / "err.txt");
    ChildSetup next;
    next.environment = {{"TMPDIR", next_tmp.path()}, {"QEL_STAND_IN_MARK", out / "next_held"}};
    const pid_t next_pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv", csv},
                                 out / "next.txt", next);
    ASSERT_GT(next_pid, 0);
    EXPECT_TRUE(wait_until([&] { return access((out / "next_held").c_str(), F_OK) == 0; }))
        << contents(out / "next.txt");
    kill(pid, SIGKILL);
    bool killed = false;
    wait_at_most(pid, 10, killed);
    EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10));
    EXPECT_EQ(access(csv.c_str(), F_OK), 0) << "the next run's CSV file is removed";
    kill(next_pid, SIGTERM);
    wait_at_most(next_pid, 10, killed);
    EXPECT_EQ(access(csv.c_str(), F_OK), 0) << "the CSV file that was there as the next run began";
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* SIGKILL to the importer just after it made the CSV file, before it
 * could tell the remover so, while a next run that took the file at once
 * holds its lock: the remover, told of no run, waits for the lock to go,
 * as a dying process's may outlive the end that woke it. Where the next
 * run writes the file whole and ends meanwhile, its lock let go, the
 * remover judges the file again as it is then, and leaves it. (It went by
 * what it had found before its wait, an empty file, and removed the next
 * run's rows.) The next run is held as it loads the unit, the file's lock
 * taken and the file still empty, until the remover has begun its wait
 * (it opens the file to try the lock), and the remover is stopped until
 * the next run has ended. */
TEST(ImporterTool, SigkillJustAfterTheCsvIsMadeLeavesItToANextRunThatWroteItMeanwhile) {
    Folder tmp, next_tmp, out;
    const std::string csv = out / "out.csv";
    ChildSetup first;
    first.environment = held_where_made("creating", tmp.path(), out / "held", 60);
    const pid_t pid = start({stand_in_fmu(out.path()), "--set", "hold_in=1", "--csv", csv},
                            out / "err.txt", first);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(wait_until([&] { return access((out / "held").c_str(), F_OK) == 0; }))
        << contents(out / "err.txt");
    const pid_t remover = remover_of(tmp.path(), pid, -1);
    ASSERT_GT(remover, 0) << "no one remover";
    ChildSetup next;
    next.environment = {{"TMPDIR", next_tmp.path()},
                        {"LD_PRELOAD", QEL_UNPACK_SHIM},
                        {"QEL_SHIM_HOLD_IN", "dlopen"},
                        {"QEL_SHIM_HOLD_SECONDS", "60"},
                        {"QEL_SHIM_LET_GO", "1"},
                        {"QEL_SHIM_MARK", out / "next_held"}};
    const pid_t next_pid = start({stand_in_fmu(out.path()), "--stop-time", "0.2", "--csv", csv},
                                 out / "next.txt", next);
    ASSERT_GT(next_pid, 0);
    EXPECT_TRUE(wait_until([&] { return access((out / "next_held").c_str(), F_OK) == 0; }))
        << contents(out / "next.txt");
    const int opens = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(opens, 0) << strerror(errno);
    EXPECT_GE(inotify_add_watch(opens, csv.c_str(), IN_OPEN), 0) << strerror(errno);
    kill(pid, SIGKILL);
    bool killed = false;
    wait_at_most(pid, 10, killed);
    pollfd opened = {opens, POLLIN, 0};
    EXPECT_EQ(poll(&opened, 1, 10000), 1) << "the remover did not try the file's lock";
    close(opens);
    kill(remover, SIGSTOP);
    EXPECT_TRUE(wait_until([&] { return stopped(remover) || gone(remover); }, 10));
    unlink((out / "next_held").c_str());
    EXPECT_EQ(wait_at_most(next_pid, 30, killed), 0) << contents(out / "next.txt");
    kill(remover, SIGCONT);
    EXPECT_TRUE(wait_until([&] { return importer_processes(tmp.path()).empty(); }, 10))
        << "a process of the importer is left";
    EXPECT_EQ(contents(csv), "time,y\n0.0,0\n0.1,0.1\n0.2,0.2\n")
        << "the next run's CSV file is removed";
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
    EXPECT_EQ(entries(next_tmp.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qel_import_test
