/* The file of the rows as scripts share it: a script's own lock on the
 * file, which does not refuse the run it guards. */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* Starts `launcher` (a shell's or Python's command that runs "$@" with its
 * redirections) with the importer and `args` after it, in the folder
 * `dir`, as `setup`'s user where one is given and with its environment. */
pid_t start_launched(const std::vector<std::string>& launcher, const std::vector<std::string>& args,
                     const std::string& dir, const ChildSetup& setup = {}) {
    std::vector<std::string> all = launcher;
    all.push_back(QEL_IMPORT);
    all.insert(all.end(), args.begin(), args.end());
    const pid_t pid = fork();
    if (pid == 0) {
        default_signals();
        for (const auto& e : setup.environment) setenv(e.first.c_str(), e.second.c_str(), 1);
        if (chdir(dir.c_str()) != 0) _exit(127);
        if (setup.user >= 0 && (setgroups(0, nullptr) != 0 || setgid((gid_t)setup.group) != 0 ||
                                setuid((uid_t)setup.user) != 0)) {
            _exit(126);
        }
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

/* A shell that runs the importer with `redirections`. */
std::vector<std::string> shell(const std::string& redirections, const char* program = "sh") {
    return {program, "-c", "exec \"$@\" " + redirections, program};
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
                            (c.named ? csv : std::string("standard output")) +
                            ": another run writes it (it is locked)\n"),
                  std::string::npos)
            << c.what << "\n" << contents(dir / "second.txt");
        unlink((dir / "held").c_str());
        EXPECT_EQ(wait_at_most(first, 60, killed), 0) << c.what << "\n" << contents(dir / "first.txt");
        close(script);
    }
}

}  // namespace
}  // namespace qel_import_test
