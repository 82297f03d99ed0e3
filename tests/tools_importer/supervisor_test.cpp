/* What a run leaves when the unit ends the process, uses up its
 * descriptors, or unpacks into folders as deep and paths as long as the
 * archive may hold: nothing, and a unit's exit() fails the run, naming the
 * call it came in. */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

/* The folders given to a user who is not root (ordinary_user), as the
 * importer runs as that user. */
void hand_over(ChildSetup& setup, const std::vector<const Folder*>& folders) {
    ordinary_user(setup);
    for (const Folder* f : folders) {
        EXPECT_EQ(chown(f->path().c_str(), setup.user, setup.group), 0) << f->path();
    }
}

/* Runs the stand-in unit's archive (with the entries `more`) with `args`,
 * unpacked in a TMPDIR of its own; with `held`, sends SIGTERM once the
 * unit holds its initialization up (hold_in=1); with `ordinary`, as a
 * user who is not root. */
Ended run_stand_in(const std::vector<std::string>& args, ChildSetup setup = {}, bool held = false,
                   const std::vector<ZipEntry>& more = {}, bool ordinary = false) {
    Folder tmp, out;
    if (ordinary) hand_over(setup, {&tmp, &out});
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
    const Ended whole = run_stand_in({"--set", "lock_folders=1"}, {}, false, {}, true);
    EXPECT_EQ(whole.exit_code, 0) << whole.err;
    const Ended ended = run_stand_in({"--set", "lock_folders=1", "--set", "hold_in=1"}, {}, true, {},
                                     true);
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
    Folder tmp, out;
    ChildSetup setup;
    hand_over(setup, {&tmp, &out});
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

}  // namespace
}  // namespace qel_import_test
