/* Where the rows go when they are standard output, or a file another
 * program may touch: a CSV named as standard output is standard output
 * (its file known by device and inode), whose file is locked as a named
 * one is; a run whose file was cut or
 * written over under it fails at its end; an empty name is refused; and a
 * CSV that waits for its reader (a FIFO) waits where a signal ends it. */
#include <gtest/gtest.h>

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* The decay unit's rows of x from 0 to `stop` in steps of 1e-4. */
std::vector<std::string> decay_to(const char* stop) {
    return {QEL_DECAY_FMU, "--stop-time", stop, "--step", "1e-4", "--output", "x"};
}

/* The size of the file at `path`, 0 where it is missing. */
off_t size_of(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

/* Whether the process `pid` waits in the open() of a FIFO for its
 * reader, within 10 s; where the system does not tell where a process
 * waits, after 0.3 s. */
bool waits_for_reader(pid_t pid) {
    const std::string wchan = "/proc/" + std::to_string(pid) + "/wchan";
    const std::string told = contents(wchan);
    if (told.empty() || told == "0") {
        usleep(300000);
        return true;
    }
    return wait_until([&] { return contents(wchan) == "wait_for_partner"; }, 10);
}

/* --csv "" (a script's unset variable) is refused as a command line it
 * cannot read, writing nothing; "-" is standard output. */
TEST(ImporterTool, AnEmptyCsvNameIsRefused) {
    Folder dir;
    const int out = open((dir / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ChildSetup setup;
    setup.out = out;
    bool killed = false;
    std::vector<std::string> args = {QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", ""};
    EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", setup), 60, killed), 2);
    EXPECT_NE(contents(dir / "err.txt")
                  .find("qel_import: option --csv needs a file name (\"-\" for standard output), "
                        "got an empty one\n"),
              std::string::npos)
        << contents(dir / "err.txt");
    EXPECT_EQ(contents(dir / "out.txt"), "");
    args.back() = "-";
    EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", setup), 60, killed), 0)
        << contents(dir / "err.txt");
    close(out);
    EXPECT_EQ(contents(dir / "out.txt").rfind("time,y\n0.00,2\n", 0), 0u) << contents(dir / "out.txt");
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"err.txt", "out.txt"}));
}

/* With standard output closed, a CSV that names it fails at once, as the
 * default does (it wrote into the /dev/null put in its place, with
 * success); a CSV of any other name, /dev/null too, is written. */
TEST(ImporterTool, ACsvNamingAClosedStandardOutputFails) {
    Folder dir;
    ASSERT_EQ(symlink("/dev/stdout", (dir / "link").c_str()), 0);
    struct Case {
        std::string csv;
        bool written;
    };
    const Case kCases[] = {{"/dev/stdout", false}, {"/dev/fd/1", false},     {"-", false},
                           {dir / "link", false},  {"/proc/self/fd/1", false}, {"/dev/null", true},
                           {dir / "out.csv", true}};
    for (const Case& c : kCases) {
        ChildSetup setup;
        setup.closed = {1};
        bool killed = false;
        const int code = wait_at_most(
            start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", c.csv}, dir / "err.txt", setup), 60,
            killed);
        const std::string err = contents(dir / "err.txt");
        if (c.written) {
            EXPECT_EQ(code, 0) << c.csv << "\n" << err;
        } else {
            EXPECT_EQ(code, 1) << c.csv;
            EXPECT_NE(err.find("qel_import: cannot write standard output: Bad file descriptor\n"),
                      std::string::npos)
                << c.csv << "\n" << err;
        }
    }
    EXPECT_EQ(contents(dir / "out.csv").rfind("time,y\n0.00,2\n", 0), 0u);
}

/* Standard output redirected into a file is written where it stands (a
 * shell appending with >> keeps what the file held), and locked as a
 * named CSV is: of two runs redirected into one file at once (the shell
 * empties it for the second before that one starts), the second is
 * refused, and the first fails at its end, as its rows are no longer what
 * it wrote (both ended with success, the file 3.5 MB of NUL bytes among
 * the rows of both). */
TEST(ImporterTool, StandardOutputsFileIsLockedAndChecked) {
    Folder dir;
    const std::string file = dir / "out.csv";
    {
        std::string text = "# an earlier line\n";
        const int appended = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_EQ(write(appended, text.data(), text.size()), (ssize_t)text.size());
        close(appended);
        ChildSetup setup;
        setup.out = open(file.c_str(), O_WRONLY | O_APPEND);
        bool killed = false;
        EXPECT_EQ(wait_at_most(start({QEL_DECAY_FMU, "--stop-time", "0.01", "--output", "x"},
                                     dir / "err.txt", setup),
                               60, killed),
                  0)
            << contents(dir / "err.txt");
        close(setup.out);
        EXPECT_EQ(contents(file), text + "time,x\n0.00,1\n0.01,0.9900508029769851\n");
    }
    ChildSetup first_setup;
    first_setup.out = open(file.c_str(), O_WRONLY | O_TRUNC);
    const pid_t first = start(decay_to("50"), dir / "first.txt", first_setup);
    close(first_setup.out);
    ASSERT_TRUE(wait_until([&] { return size_of(file) > 1000; })) << contents(dir / "first.txt");
    ChildSetup second_setup;
    second_setup.out = open(file.c_str(), O_WRONLY | O_TRUNC);
    second_setup.cwd = dir.path();
    bool killed = false;
    EXPECT_EQ(wait_at_most(start(decay_to("0.1"), dir / "second.txt", second_setup), 60, killed), 1);
    close(second_setup.out);
    EXPECT_NE(contents(dir / "second.txt")
                  .find(std::string("qel_import: cannot write standard output (out.csv)") +
                        kAnotherRunWritesIt),
              std::string::npos)
        << contents(dir / "second.txt");
    int status = 0;
    EXPECT_EQ(wait_at_most(first, 120, killed, &status), 1) << "status " << status;
    EXPECT_NE(contents(dir / "first.txt")
                  .find("qel_import: the file of standard output was cut or written over during "
                        "the run"),
              std::string::npos)
        << contents(dir / "first.txt");
}

/* Folders with a file system of their own, a tmpfs each, unmounted
 * again at the end of the scope. */
class Mounts {
public:
    /* Mounts a tmpfs on each of `folders`; false with the reason in
     * `error` where one cannot be mounted (not root, or a container that
     * forbids it). */
    bool mount_on(const std::vector<std::string>& folders, std::string& error) {
        for (const std::string& folder : folders) {
            if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=1m") != 0) {
                error = "cannot mount a tmpfs on " + folder + ": " + strerror(errno);
                return false;
            }
            mounted_.push_back(folder);
        }
        return true;
    }
    ~Mounts() {
        for (const std::string& folder : mounted_) umount2(folder.c_str(), MNT_DETACH);
    }

private:
    std::vector<std::string> mounted_;
};

/* Standard output's file is known by its device and its inode: a --csv
 * whose inode has the same number on another file system (as two tmpfs
 * mounts, or btrfs subvolumes, give) is a file of its own, which the rows
 * go to, and standard output's file gets none of them. */
TEST(ImporterTool, AFileOfStandardOutputsInodeNumberElsewhereIsNotStandardOutput) {
    Folder dir;
    ASSERT_EQ(mkdir((dir / "out").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir / "csv").c_str(), 0755), 0);
    Mounts mounts;
    std::string error;
    if (!mounts.mount_on({dir / "out", dir / "csv"}, error)) GTEST_SKIP() << error;
    const std::string out = dir / "out/out.csv";
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(out_fd, 0);
    struct stat st_out, st_csv;
    ASSERT_EQ(fstat(out_fd, &st_out), 0);
    /* Files made on the other one until one's inode has that number; on
     * a system whose tmpfs numbers its inodes across mounts, none does. */
    std::string csv;
    for (int i = 0; i < 100 && csv.empty(); ++i) {
        const std::string made = dir / ("csv/" + std::to_string(i) + ".csv");
        std::ofstream(made) << "";
        if (stat(made.c_str(), &st_csv) == 0 && st_csv.st_ino == st_out.st_ino) csv = made;
    }
    if (csv.empty()) {
        close(out_fd);
        GTEST_SKIP() << "no file on the second tmpfs has inode " << st_out.st_ino;
    }
    ASSERT_NE(st_csv.st_dev, st_out.st_dev);
    ChildSetup setup;
    setup.out = out_fd;
    bool killed = false;
    EXPECT_EQ(wait_at_most(start({QEL_DECAY_FMU, "--stop-time", "0.01", "--output", "x", "--csv", csv},
                                 dir / "err.txt", setup),
                           60, killed),
              0)
        << contents(dir / "err.txt");
    close(out_fd);
    EXPECT_EQ(contents(csv), "time,x\n0.00,1\n0.01,0.9900508029769851\n");
    EXPECT_EQ(contents(out), "");
}

/* Another program that cuts the CSV file or writes over its rows during
 * the run fails it at its end, named or standard output's: the file's
 * size alone does not tell where a write lands within it, nor a cut that
 * the rows after it have filled up again. A file the run may not read
 * (mode 0200, run by a user who is not root) is judged by its size and
 * its holes. */
TEST(ImporterTool, ACsvCutOrWrittenOverDuringTheRunFailsIt) {
    enum class Change { Cut, WrittenOver, AppendedTo, CutAfterTheLastRow };
    struct Case {
        const char* what;
        bool named;
        Change change;
        bool readable;
    };
    const Case kCases[] = {
        {"a named CSV cut", true, Change::Cut, true},
        {"a named CSV written over", true, Change::WrittenOver, true},
        {"a named CSV cut after its last row", true, Change::CutAfterTheLastRow, true},
        {"standard output's file cut", false, Change::Cut, true},
        {"standard output's file written over", false, Change::WrittenOver, true},
        {"standard output's file appended to (>>)", false, Change::AppendedTo, true},
        {"an unreadable CSV cut", true, Change::Cut, false},
        {"an unreadable CSV cut after its last row", true, Change::CutAfterTheLastRow, false},
        {"an unreadable standard output's file appended to", false, Change::AppendedTo, false}};
    ChildSetup ordinary;
    const std::string trouble = ordinary_user(ordinary);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    for (const Case& c : kCases) {
        ChildSetup setup;
        if (!c.readable) setup = ordinary;
        Folder dir(setup);
        const std::string file = dir / "out.csv";
        setup.environment = {{"QEL_STAND_IN_MARK", dir / "held"}};
        if (!c.readable) {
            const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0200);
            ASSERT_EQ(fchown(made, setup.user, setup.group), 0);
            close(made);
        }
        std::vector<std::string> args = decay_to("10");
        if (c.change == Change::CutAfterTheLastRow) {
            args = {stand_in_fmu(dir.path()), "--set", "hold_in=3", "--stop-time", "100"};
        }
        if (c.named) {
            args.insert(args.end(), {"--csv", file});
        } else {
            setup.out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC |
                                               (c.change == Change::AppendedTo ? O_APPEND : 0),
                             0644);
        }
        const pid_t pid = start(args, dir / "err.txt", setup);
        if (setup.out >= 0) close(setup.out);
        if (c.change == Change::CutAfterTheLastRow) {
            ASSERT_TRUE(wait_until([&] { return access((dir / "held").c_str(), F_OK) == 0; }))
                << contents(dir / "err.txt");
        } else {
            ASSERT_TRUE(wait_until([&] { return size_of(file) > 100000; })) << contents(dir / "err.txt");
        }
        const int other = open(file.c_str(), O_WRONLY | (c.change == Change::AppendedTo ? O_APPEND : 0));
        if (c.change == Change::WrittenOver) {
            EXPECT_EQ(pwrite(other, "9.9,9", 5, 20), 5);
        } else if (c.change == Change::AppendedTo) {
            EXPECT_EQ(write(other, "a line of another's\n", 20), 20);
        } else {
            /* After the last row, cut to half, or (unreadable) to nothing. */
            const off_t cut_to = c.change == Change::Cut || !c.readable ? 0 : size_of(file) / 2;
            EXPECT_EQ(ftruncate(other, cut_to), 0);
        }
        close(other);
        unlink((dir / "held").c_str());
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 120, killed), 1) << c.what << "\n" << contents(dir / "err.txt");
        EXPECT_NE(contents(dir / "err.txt")
                      .find(std::string(c.named ? "the CSV file " + file : "the file of standard output") +
                            " was cut or written over during the run"),
                  std::string::npos)
            << c.what << "\n" << contents(dir / "err.txt");
    }
}

/* The lock on standard output's file goes with the run, whole or ended
 * by a signal, although the file stays open in the process that started
 * the run (a script's exec 3>out.csv): a later run is not refused. */
TEST(ImporterTool, TheLockOnStandardOutputsFileGoesWithTheRun) {
    for (const bool signalled : {false, true}) {
        Folder dir;
        const std::string file = dir / "out.csv";
        ChildSetup setup;
        setup.out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const pid_t pid = start(decay_to(signalled ? "1e4" : "0.1"), dir / "err.txt", setup);
        if (signalled) {
            EXPECT_TRUE(wait_until([&] { return size_of(file) > 1000; }));
            kill(pid, SIGTERM);
        }
        bool killed = false;
        int status = 0;
        wait_at_most(pid, 60, killed, &status);
        EXPECT_TRUE(signalled ? WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM
                              : WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "status " << status << "\n" << contents(dir / "err.txt");
        ChildSetup later;
        later.out = open(file.c_str(), O_WRONLY | O_TRUNC);
        EXPECT_EQ(wait_at_most(start(decay_to("0.1"), dir / "err.txt", later), 60, killed), 0)
            << (signalled ? "after SIGTERM\n" : "after a whole run\n") << contents(dir / "err.txt");
        close(later.out);
        close(setup.out);
    }
}

/* A caller's POSIX record lock on the file it hands the importer (lockf,
 * Python's fcntl.lockf) refuses the run, which says that another process
 * holds a lock on it, naming the process, not that another run writes it;
 * a run's own lock, which belongs to no process, is still named so. A
 * shared lock (fcntl.lockf with LOCK_SH: a read lock, on a file opened for
 * reading) is named with its process as an exclusive one is. */
TEST(ImporterTool, ACallersRecordLockIsNamedAsSuch) {
    const struct {
        const char* kind;
        bool shared;
    } kLocks[] = {{"exclusive", false}, {"shared", true}};
    for (const auto& lock : kLocks) {
        for (const bool named : {false, true}) {
            SCOPED_TRACE(std::string(lock.kind) + " lock");
            Folder dir, tmp;
            const std::string file = dir / "out.csv";
            const int held =
                open(file.c_str(), (lock.shared ? O_RDONLY : O_WRONLY | O_TRUNC) | O_CREAT, 0644);
            ASSERT_GE(held, 0);
            if (lock.shared) {
                struct flock read_lock;
                memset(&read_lock, 0, sizeof read_lock);
                read_lock.l_type = F_RDLCK;
                read_lock.l_whence = SEEK_SET;
                ASSERT_EQ(fcntl(held, F_SETLK, &read_lock), 0) << strerror(errno);
            } else {
                ASSERT_EQ(lockf(held, F_TLOCK, 0), 0) << strerror(errno);
            }
            ChildSetup setup;
            setup.environment = {{"TMPDIR", tmp.path()}};
            std::vector<std::string> args = decay_to("0.1");
            if (named) {
                args.insert(args.end(), {"--csv", file});
            } else {
                setup.out = open(file.c_str(), O_WRONLY);
            }
            bool killed = false;
            EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", setup), 60, killed), 1);
            if (setup.out >= 0) close(setup.out);
            EXPECT_NE(contents(dir / "err.txt")
                          .find("qel_import: cannot write " + (named ? file : "standard output") +
                                ": another process (process ID " + std::to_string(getpid()) +
                                ") holds a lock on it (a record lock, as lockf(3) and Python's "
                                "fcntl.lockf take), and qel_import writes no file that another "
                                "holds locked\n"),
                      std::string::npos)
                << (named ? "--csv" : "standard output") << "\n" << contents(dir / "err.txt");
            EXPECT_EQ(contents(file), "") << (named ? "--csv" : "standard output");
            EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
            close(held);
        }
    }
}

/* Python's command that runs "$@" with standard output and standard error
 * opened apart on run.log, standard output emptying it: each opened with
 * O_NONBLOCK where `nonblocking` names it. */
std::vector<std::string> opened_apart_by_python(const char* nonblocking) {
    const std::string output = strcmp(nonblocking, "output") == 0 ? " | os.O_NONBLOCK" : "";
    const std::string error = strcmp(nonblocking, "error") == 0 ? " | os.O_NONBLOCK" : "";
    return {"python3", "-c",
            "import os, sys\n"
            "out = os.open('run.log', os.O_WRONLY | os.O_CREAT | os.O_TRUNC" + output + ", 0o644)\n"
            "err = os.open('run.log', os.O_WRONLY" + error + ")\n"
            "os.dup2(out, 1)\n"
            "os.dup2(err, 2)\n"
            "os.execvp(sys.argv[1], sys.argv[1:])\n"};
}

/* Standard error opened on the file of the rows apart, at an offset of
 * its own (`> run.log 2> run.log`, one of the two appending, or `--csv
 * run.log 2> run.log`), would write its lines over the rows and the rows
 * over its lines: the run is refused before anything is written, naming
 * the cause and the remedy, and the file holds what it held and that
 * message, whole. Runs with the unit's log, its banner and the progress
 * line on had their rows cover the warnings before the first row and
 * ended 0, the log lost; `>> run.log 2> run.log` was blamed on another
 * program. Where the system refuses to compare the two descriptors
 * (kcmp), their status flags tell them apart, also where one of the two
 * is non-blocking and the other not (those were taken for one, where
 * kcmp was refused: the run ended 1 with rows lost under the progress
 * lines). */
TEST(ImporterTool, StandardErrorOpenedApartOnTheRowsIsNamedAsTheirCause) {
    struct Case {
        const char* redirections;
        /* The rows go to --csv run.log, not standard output. */
        bool named;
        /* The form the message names them by. */
        const char* form;
        /* What the file holds before the run, where the shell leaves it. */
        const char* before;
        /* The command that opens the two, where not a shell with the
         * redirections. */
        std::vector<std::string> launcher = {};
    };
    const Case kCases[] = {
        {"> run.log 2> run.log", false, "> FILE 2> FILE", ""},
        {"> run.log 2>> run.log", false, "> FILE 2>> FILE", ""},
        {">> run.log 2> run.log", false, ">> FILE 2> FILE", ""},
        {"2> run.log", true, "--csv run.log 2> run.log", ""},
        {"2>> run.log", true, "--csv run.log 2>> run.log", "time,y\n0.0,0\n"},
        {"Python's > run.log 2> run.log, standard error non-blocking", false, "> FILE 2> FILE", "",
         opened_apart_by_python("error")},
        {"Python's > run.log 2> run.log, standard output non-blocking", false, "> FILE 2> FILE", "",
         opened_apart_by_python("output")},
    };
    const bool python = system("command -v python3 > /dev/null 2>&1") == 0;
    for (const Case& c : kCases) {
        if (!c.launcher.empty() && !python) {
            fprintf(stderr, "skipped %s: no python3 on PATH\n", c.redirections);
            continue;
        }
        for (const bool kcmp : {true, false}) {
            const std::string what = std::string(c.redirections) + (kcmp ? "" : ", kcmp refused");
            Folder dir;
            const std::string file = dir / "run.log";
            std::ofstream(file) << c.before;
            ChildSetup setup;
            setup.launcher = c.launcher.empty()
                                 ? std::vector<std::string>{"sh", "-c",
                                                            std::string("exec \"$@\" ") + c.redirections,
                                                            "sh"}
                                 : c.launcher;
            setup.cwd = dir.path();
            if (!kcmp) setup.environment = {{"LD_PRELOAD", QEL_UNPACK_SHIM}, {"QEL_SHIM_REFUSE", "kcmp"}};
            std::vector<std::string> args = stand_in_library(dir.path());
            args.insert(args.end(), {"--stop-time", "2", "--progress", "--log-all", "--set",
                                     "log_calls=2", "--set", "banner=1"});
            if (c.named) args.insert(args.end(), {"--csv", "run.log"});
            bool killed = false;
            EXPECT_EQ(wait_at_most(start(args, std::string(), setup), 60, killed), 1) << what;
            const std::string cause = std::string("this run's own standard error is opened on the "
                                                  "same file apart (") +
                                      c.form + "), at an offset of its own, where its lines and "
                                      "the rows would write over each other: ";
            const std::string said =
                c.named ? "qel_import: cannot write the CSV file run.log: " + cause +
                              "write the rows to standard output and standard error with them "
                              "(> run.log 2>&1, which shares one offset), or standard error to "
                              "another file\n"
                        : "qel_import: cannot write the file of standard output: " + cause +
                              "redirect standard error with 2>&1, which shares standard output's "
                              "offset, or to another file\n";
            EXPECT_EQ(contents(file), c.before + said) << what;
        }
    }
    /* Both appending apart (`>> log 2>> log`), each line lands at the end,
     * never on a row: a file another program cuts is said to be cut. */
    Folder dir;
    const std::string file = dir / "run.log";
    ChildSetup setup;
    setup.launcher = {"sh", "-c", "exec \"$@\" >> run.log 2>> run.log", "sh"};
    setup.cwd = dir.path();
    setup.environment = {{"QEL_STAND_IN_MARK", dir / "held"}};
    std::vector<std::string> args = stand_in_library(dir.path());
    args.insert(args.end(), {"--stop-time", "2", "--progress", "--set", "hold_in=3"});
    const pid_t pid = start(args, std::string(), setup);
    ASSERT_TRUE(wait_until([&] { return access((dir / "held").c_str(), F_OK) == 0; }))
        << contents(file);
    ASSERT_EQ(truncate(file.c_str(), 10), 0);
    unlink((dir / "held").c_str());
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 60, killed), 1) << contents(file);
    EXPECT_NE(contents(file).find("qel_import: the file of standard output was cut or written "
                                  "over during the run (by another program"),
              std::string::npos)
        << contents(file);
}

/* `text` with each `from` in it replaced by `to`. */
std::string with_each(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/* The rows refused as written to standard error's own file by another
 * name, apart from it (`--csv /dev/stderr 2> log`, and every other name
 * that reaches the file through a descriptor), are named with the file
 * the user gave standard error, relative to the working directory where
 * it is in it, else whole (also in a folder whose name only begins with
 * the working directory's), quoted as a shell reads it back: pasted in
 * place of the two, the remedy the message offers runs, and its file
 * holds the rows and nothing else. The message named "(--csv /dev/stderr
 * 2> /dev/stderr)" and offered "> /dev/stderr 2>&1", which in the shell
 * is whatever the shell's standard error is. Where standard error's file
 * no longer has a name that leads to it, none is made up; the rows to
 * standard output keep their message of FILE. */
TEST(ImporterTool, RowsToStandardErrorsFileByAnotherNameAreRefusedWithARemedyThatRuns) {
    struct Case {
        const char* what;
        /* After "$@" in the shell's command, the importer's --csv and the
         * redirections; PID is the importer's process ID. */
        const char* tail;
        /* The file standard error is opened on, in the folder. */
        const char* file;
        /* Where the run starts, in the folder. */
        const char* cwd;
        /* What "cannot write the CSV file" names, and the two as the
         * message gives them; DIR is the folder. */
        const char* csv;
        const char* form;
        /* The file as the remedy names it, where it offers one. */
        const char* remedy;
    };
    const Case kCases[] = {
        {"/dev/stderr", "--csv /dev/stderr 2> run.log", "run.log", ".", "/dev/stderr",
         "--csv /dev/stderr 2> run.log", "run.log"},
        {"/dev/fd/2", "--csv /dev/fd/2 2> run.log", "run.log", ".", "/dev/fd/2",
         "--csv /dev/fd/2 2> run.log", "run.log"},
        {"/proc/self/fd/2", "--csv /proc/self/fd/2 2> run.log", "run.log", ".", "/proc/self/fd/2",
         "--csv /proc/self/fd/2 2> run.log", "run.log"},
        {"/proc/thread-self/fd/2", "--csv /proc/thread-self/fd/2 2> run.log", "run.log", ".",
         "/proc/thread-self/fd/2", "--csv /proc/thread-self/fd/2 2> run.log", "run.log"},
        {"/proc/PID/fd/2", "--csv /proc/$$/fd/2 2> run.log", "run.log", ".", "/proc/PID/fd/2",
         "--csv /proc/PID/fd/2 2> run.log", "run.log"},
        {"a link to /dev/stderr", "--csv err-link 2> run.log", "run.log", ".", "err-link",
         "--csv err-link 2> run.log", "run.log"},
        {"another descriptor on the file", "--csv /dev/fd/3 3> run.log 2> run.log", "run.log", ".",
         "/dev/fd/3", "--csv /dev/fd/3 2> run.log", "run.log"},
        {"standard error appending", "--csv /dev/stderr 2>> run.log", "run.log", ".",
         "/dev/stderr", "--csv /dev/stderr 2>> run.log", "run.log"},
        {"a name with blanks and the shell's characters",
         "--csv /dev/stderr 2> \"sub/it's \\$HOME & (more).log\"", "sub/it's $HOME & (more).log",
         ".", "/dev/stderr", "--csv /dev/stderr 2> 'sub/it'\\''s $HOME & (more).log'",
         "'sub/it'\\''s $HOME & (more).log'"},
        {"a file outside the working directory", "--csv /dev/stderr 2> ../run.log", "run.log",
         "sub", "/dev/stderr", "--csv /dev/stderr 2> DIR/run.log", "DIR/run.log"},
        {"a file in a folder whose name begins with the working directory's",
         "--csv /dev/stderr 2> ../ab/run.log", "ab/run.log", "a", "/dev/stderr",
         "--csv /dev/stderr 2> DIR/ab/run.log", "DIR/ab/run.log"},
        {"a named file with a blank", "--csv 'my run.log' 2> 'my run.log'", "my run.log", ".",
         "my run.log", "--csv 'my run.log' 2> 'my run.log'", "'my run.log'"},
        {"/dev/stderr, standard output the file too", "--csv /dev/stderr > run.log 2> run.log",
         "run.log", ".", nullptr, "> FILE 2> FILE", nullptr},
    };
    for (const Case& c : kCases) {
        Folder dir;
        char real[PATH_MAX];
        ASSERT_NE(realpath(dir.path().c_str(), real), nullptr);
        for (const char* folder : {"sub", "a", "ab"}) {
            ASSERT_EQ(mkdir((dir / folder).c_str(), 0755), 0) << folder;
        }
        ASSERT_EQ(symlink("/dev/stderr", (dir / "err-link").c_str()), 0);
        const std::string file = dir / c.file;
        ChildSetup setup;
        setup.launcher = {"sh", "-c", std::string("exec \"$@\" ") + c.tail, "sh"};
        setup.cwd = dir / c.cwd;
        const std::vector<std::string> args = stand_in_library(dir.path());
        const pid_t pid = start(args, std::string(), setup);
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 60, killed), 1) << c.what << "\n" << contents(file);
        const auto named = [&](const char* text) {
            return with_each(with_each(text, "PID", std::to_string(pid)), "DIR", real);
        };
        const std::string cause = "this run's own standard error is opened on the same file apart (" +
                                  named(c.form) +
                                  "), at an offset of its own, where its lines and the rows would "
                                  "write over each other: ";
        const std::string said =
            c.remedy != nullptr
                ? "qel_import: cannot write the CSV file " + named(c.csv) + ": " + cause +
                      "write the rows to standard output and standard error with them (> " +
                      named(c.remedy) + " 2>&1, which shares one offset), or standard error to "
                      "another file\n"
                : "qel_import: cannot write the file of standard output: " + cause +
                      "redirect standard error with 2>&1, which shares standard output's "
                      "offset, or to another file\n";
        const std::string message = contents(file);
        EXPECT_EQ(message, said) << c.what;
        if (c.remedy == nullptr) continue;

        /* The remedy as the message gives it, pasted in place of --csv and
         * the redirections, where the user ran the command. */
        const std::string before = "standard error with them (", after = ", which shares one offset)";
        const size_t from = message.find(before), to = message.find(after);
        ASSERT_TRUE(from != std::string::npos && to != std::string::npos) << c.what << "\n" << message;
        const std::string remedy = message.substr(from + before.size(), to - from - before.size());
        Folder expected_dir;
        ChildSetup plain;
        plain.launcher = {"sh", "-c", "exec \"$@\" > rows.csv", "sh"};
        plain.cwd = expected_dir.path();
        EXPECT_EQ(wait_at_most(start(stand_in_library(expected_dir.path()), expected_dir / "err.txt",
                                     plain),
                               60, killed),
                  0)
            << contents(expected_dir / "err.txt");
        ASSERT_EQ(contents(expected_dir / "err.txt"), "");
        /* Standard error the folder's file until the remedy's redirections,
         * so that one that names the test's own writes no rows there. */
        ChildSetup pasted = setup;
        pasted.launcher = {"sh", "-c", "exec \"$@\" " + remedy, "sh"};
        EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", pasted), 60, killed), 0)
            << c.what << ": " << remedy << "\n" << contents(file);
        EXPECT_EQ(contents(file), contents(expected_dir / "rows.csv")) << c.what << ": " << remedy;
    }

    /* Standard error's file removed and another made under its name: the
     * message, read through a descriptor of the removed file, names none. */
    Folder dir;
    ChildSetup setup;
    setup.launcher = {"sh", "-c",
                      "exec 2> run.log 3< run.log; rm run.log; : > run.log; \"$@\" --csv /dev/stderr; "
                      "status=$?; cat <&3 > said.txt; exit $status",
                      "sh"};
    setup.cwd = dir.path();
    bool killed = false;
    EXPECT_EQ(wait_at_most(start(stand_in_library(dir.path()), std::string(), setup), 60, killed), 1)
        << contents(dir / "said.txt");
    EXPECT_EQ(contents(dir / "said.txt"),
              "qel_import: cannot write the CSV file /dev/stderr: this run's own standard error is "
              "opened on the same file apart (--csv /dev/stderr 2> FILE), at an offset of its own, "
              "where its lines and the rows would write over each other: write the rows to "
              "standard output and standard error with them (> FILE 2>&1, which shares one "
              "offset), or standard error to another file\n");
    EXPECT_EQ(contents(dir / "run.log"), "");
}

/* A CSV that is a FIFO whose reader has not started makes the run wait
 * for it, and a signal then ends the run at once, by that signal, leaving
 * nothing (Ctrl-C and SIGTERM did nothing: the signals were held while it
 * waited); Ctrl-Z's SIGTSTP stops it, and continued, it writes the rows
 * once a reader comes. */
TEST(ImporterTool, ACsvWaitingForItsReaderIsEndedByASignal) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        Folder tmp, dir;
        const std::string fifo = dir / "fifo";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}};
        const pid_t pid = start({QEL_DECAY_FMU, "--csv", fifo}, dir / "err.txt", setup);
        EXPECT_TRUE(waits_for_reader(pid)) << contents(dir / "err.txt");
        kill(pid, sig);
        bool killed = false;
        int status = 0;
        wait_at_most(pid, 5, killed, &status);
        EXPECT_FALSE(killed) << strsignal(sig) << " left the run waiting";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
            << strsignal(sig) << ": status " << status << "\n" << contents(dir / "err.txt");
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << strsignal(sig);
    }
    Folder tmp, dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    /* A group of its own, which the test's process keeps from being
     * orphaned, where the system would discard a stop (under setsid). */
    setup.own_group = true;
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.02", "--csv", fifo}, dir / "err.txt",
                            setup);
    EXPECT_TRUE(waits_for_reader(pid)) << contents(dir / "err.txt");
    kill(pid, SIGTSTP);
    EXPECT_TRUE(wait_until([&] { return stopped(pid); }, 10)) << "SIGTSTP left the run waiting";
    kill(pid, SIGCONT);
    /* The importer waiting in its open() again counts as the FIFO's writer
     * already: the reader's reads wait for its rows or its end, and with
     * no importer there they end at once. */
    EXPECT_TRUE(waits_for_reader(pid)) << "the run does not wait again";
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    fcntl(reader, F_SETFL, 0);
    std::string rows;
    char buffer[4096];
    for (ssize_t n; (n = read(reader, buffer, sizeof buffer)) > 0;) rows.append(buffer, (size_t)n);
    close(reader);
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 60, killed), 0) << contents(dir / "err.txt");
    EXPECT_EQ(rows, "time,y\n0.00,2\n0.01,1.9801016059539702\n0.02,1.9603991765724187\n") << rows;
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

}  // namespace
}  // namespace qel_import_test
