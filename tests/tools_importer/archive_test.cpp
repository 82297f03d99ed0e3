/* The unit's file and its archive: a file that is no unit, an archive
 * whose entries leave its tree, a temporary folder that cannot take the
 * unit, and the unzip program as the importer starts it. */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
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

/* A file that is not a unit is named as such, whatever its name. */
TEST(ImporterTool, SaysWhatIsWrongWithAFileThatIsNotAUnit) {
    char dir[] = "/tmp/qel_import_kind_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string text_fmu = std::string(dir) + "/notes.fmu";
    const std::string text_so = std::string(dir) + "/notes.so";
    std::ofstream(text_fmu) << "not a unit\n";
    std::ofstream(text_so) << "not a unit\n";
    struct Case {
        std::string unit;
        std::string message;
    };
    const Case kCases[] = {
        {text_fmu, text_fmu + " is not an FMU archive: it is not a zip file"},
        {text_so, text_so + " is neither an FMU archive (a zip file) nor a unit library"},
        {std::string(dir) + "/missing.fmu",
         "cannot read the unit " + std::string(dir) + "/missing.fmu: No such file or directory"},
        {dir, std::string("cannot read the unit ") + dir + ": Is a directory"},
    };
    std::vector<Case> cases(std::begin(kCases), std::end(kCases));
    /* The superuser reads what the mode forbids. */
    const std::string unreadable = std::string(dir) + "/unreadable.fmu";
    std::ofstream(unreadable) << "not readable\n";
    chmod(unreadable.c_str(), 0);
    if (geteuid() != 0) {
        cases.push_back({unreadable, "cannot read the unit " + unreadable + ": Permission denied"});
    }
    for (const auto& c : cases) {
        Outcome r = run({c.unit, "--token", "d3ca70000000000000000000000000d1"});
        EXPECT_EQ(r.exit_code, 1) << c.unit;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.unit << "\n" << r.err;
        EXPECT_EQ(r.err.find("needs --token"), std::string::npos) << r.err;
    }
    unlink(text_fmu.c_str());
    unlink(text_so.c_str());
    unlink(unreadable.c_str());
    rmdir(dir);
}

/* ---- An archive with an entry outside its tree ------------------------------ */

uint32_t crc32_of(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void put16(std::string& out, unsigned v) {
    out += (char)(v & 0xFF);
    out += (char)((v >> 8) & 0xFF);
}

void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

/* A zip archive with one stored entry. */
std::string zip_with(const std::string& name, const std::string& data) {
    std::string local, central, end;
    const uint32_t crc = crc32_of(data);
    put32(local, 0x04034b50);
    for (unsigned v : {20u, 0u, 0u, 0u, 0u}) put16(local, v);
    put32(local, crc);
    put32(local, (uint32_t)data.size());
    put32(local, (uint32_t)data.size());
    put16(local, (unsigned)name.size());
    put16(local, 0);
    local += name + data;
    put32(central, 0x02014b50);
    for (unsigned v : {20u, 20u, 0u, 0u, 0u, 0u}) put16(central, v);
    put32(central, crc);
    put32(central, (uint32_t)data.size());
    put32(central, (uint32_t)data.size());
    put16(central, (unsigned)name.size());
    for (unsigned v : {0u, 0u, 0u, 0u}) put16(central, v);
    put32(central, 0);
    put32(central, 0);
    central += name;
    put32(end, 0x06054b50);
    for (unsigned v : {0u, 0u, 1u, 1u}) put16(end, v);
    put32(end, (uint32_t)central.size());
    put32(end, (uint32_t)local.size());
    put16(end, 0);
    return local + central + end;
}

TEST(ImporterTool, RefusesAnArchiveWhoseEntriesLeaveItsTree) {
    char dir[] = "/tmp/qel_import_zip_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    for (const char* name : {"../escaped.txt", "/tmp/absolute.txt", "a/../../b.txt"}) {
        const std::string archive = std::string(dir) + "/evil.fmu";
        std::ofstream(archive, std::ios::binary) << zip_with(name, "x");
        Outcome r = run({archive});
        EXPECT_EQ(r.exit_code, 1) << name;
        EXPECT_NE(r.err.find("the archive holds an entry outside its own tree"), std::string::npos)
            << name << "\n" << r.err;
        unlink(archive.c_str());
    }
    EXPECT_NE(access((std::string(dir) + "/../escaped.txt").c_str(), F_OK), 0);
    rmdir(dir);
}

/* ---- Where the unit is unpacked ------------------------------------------- */

/* A TMPDIR that cannot take the folder is named with the system's
 * reason; one that is not an absolute path is said to be passed over for
 * /tmp, where the run goes on. */
TEST(ImporterTool, SaysWhereTheUnitCannotBeUnpacked) {
    Folder dir;
    std::ofstream(dir / "file") << "not a folder\n";
    struct Case {
        std::string tmpdir;
        int exit_code;
        std::string message;
    };
    const Case kCases[] = {
        {dir / "missing", 1,
         "cannot create a temporary directory in " + dir / "missing" +
             " (TMPDIR): No such file or directory"},
        {dir / "file", 1,
         "cannot create a temporary directory in " + dir / "file" + " (TMPDIR): Not a directory"},
        {"relative/tmp", 0,
         "TMPDIR is relative/tmp, not an absolute path: the unit is unpacked in /tmp"},
    };
    for (const Case& c : kCases) {
        ChildSetup setup;
        setup.environment = {{"TMPDIR", c.tmpdir}};
        const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", dir / "out.csv"},
                                dir / "err.txt", setup);
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 60, killed), c.exit_code) << c.tmpdir;
        EXPECT_NE(contents(dir / "err.txt").find("qel_import: " + c.message + "\n"),
                  std::string::npos)
            << contents(dir / "err.txt");
        EXPECT_EQ(access((dir / "out.csv").c_str(), F_OK) == 0, c.exit_code == 0) << c.tmpdir;
        unlink((dir / "out.csv").c_str());
    }
}

/* unzip on a full disk asks "Continue? (y/n/^C)" for each file it cannot
 * write. Here a stand-in asks so, then answers as unzip does at the end
 * of its input (the code of a full disk, 50), while the importer's own
 * input holds answers and stays open: the run ends at once, naming the
 * folder and the lack of space, and leaves nothing. */
TEST(ImporterTool, AFullTemporaryFolderEndsTheRunAtOnce) {
    Folder tmp, out, bin;
    const std::string asked = out / "answered";
    ChildSetup setup;
    setup.environment = {
        {"TMPDIR", tmp.path()},
        {"PATH", stand_in_unzip(bin.path(),
                                "while echo 'write error (disk full?).  Continue? (y/n/^C) ' >&2 &&"
                                " read answer; do echo \"$answer\" >> " + asked + "; done\n"
                                "exit 50")}};
    int answers[2];
    ASSERT_EQ(pipe2(answers, O_CLOEXEC), 0);
    ASSERT_EQ(write(answers[1], "y\ny\ny\ny\ny\n", 10), 10);
    setup.in = answers[0];
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", out / "out.csv"},
                            out / "err.txt", setup);
    close(answers[0]);
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 20, killed), 1) << contents(out / "err.txt");
    close(answers[1]);
    EXPECT_LT(seconds_since(began), 10.0);
    const std::string err = contents(out / "err.txt");
    const std::string said = "qel_import: cannot extract the archive " + std::string(QEL_DECAY_FMU) +
                             " into " + tmp.path() + "/qel_import_";
    ASSERT_NE(err.find(said), std::string::npos) << err;
    EXPECT_NE(err.find(": no space left on its file system\n", err.find(said)), std::string::npos)
        << err;
    EXPECT_EQ(contents(asked), "") << "unzip read the importer's input";
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
    EXPECT_EQ(access((out / "out.csv").c_str(), F_OK), -1) << "the CSV file the run made is left";
}

/* unzip gets nothing of the importer's but its output: the signals as
 * the importer found them (its handler is the importer's alone; SIGXFSZ,
 * which the importer ignores, as it was), none blocked, no input, and a
 * process group of its own, and it is killed when the importer dies. */
TEST(ImporterTool, UnzipStartsWithNothingOfTheImporters) {
    Folder tmp, out;
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"LD_PRELOAD", QEL_UNPACK_SHIM},
                         {"QEL_SHIM_REPORT", out / "report"}};
    setup.ignored = SIGHUP;
    int input[2];
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    setup.in = input[0];
    const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", out / "out.csv"},
                            out / "err.txt", setup);
    close(input[0]);
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 60, killed), 0) << contents(out / "err.txt");
    close(input[1]);
    const std::string start =
        "INT default, HUP ignored, TERM default, QUIT default, PIPE default, XFSZ default, "
        "none blocked, own group, input /dev/null, on the importer's death Killed\n";
    EXPECT_EQ(contents(out / "report"), start + start) << "listing, then extracting";
}

}  // namespace
}  // namespace qel_import_test
