/* The unit's file and its archive: a file that is no unit, an archive
 * whose entries leave its tree, and the unpacked unit removed when a
 * signal ends the run. */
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

/* ---- An interrupted run ---------------------------------------------------- */

/* The names in the folder `dir`. */
std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(d);
    }
    return names;
}

/* The decay unit's archive in a step of 10^9 Euler steps, far longer than
 * a test waits, with the CSV given. */
std::vector<std::string> long_step(const std::string& csv) {
    return {QEL_DECAY_FMU, "--stop-time", "1e4", "--step", "1000", "--set", "_cs_solver=1",
            "--set", "_cs_step_size=1e-6", "--output", "x", "--csv", csv};
}

/* Waits at most a minute, for a loaded machine, until `ready` holds. */
template <class Ready>
bool wait_until(Ready ready) {
    for (int waited_ms = 0; waited_ms < 60000; waited_ms += 10) {
        if (ready()) return true;
        usleep(10000);
    }
    return ready();
}

/* A run ended by SIGINT, SIGTERM or SIGHUP removes the unit it unpacked
 * into $TMPDIR, then ends as the signal asks, at once, also in the middle
 * of a long step; the rows written before stay whole. */
TEST(ImporterTool, ASignalRemovesTheUnpackedUnitAndEndsTheRun) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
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
        bool killed = false;
        int status = 0;
        wait_at_most(pid, 10, killed, &status);
        EXPECT_LT(seconds_since(sent), 5.0) << strsignal(sig);
        EXPECT_FALSE(killed) << strsignal(sig) << " did not end the run";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig)
            << strsignal(sig) << ": status " << status;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << strsignal(sig);
        EXPECT_EQ(contents(csv), rows) << strsignal(sig);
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
    bool killed = false;
    wait_at_most(pid, 10, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A signal while the archive is unpacked ends the unpacking too, before
 * the folder is removed: here the unzip program waits a second before it
 * unpacks, and would then make the folder anew. */
TEST(ImporterTool, ASignalWhileTheArchiveIsUnpackedLeavesNothing) {
    Folder tmp, out, bin;
    std::string unzip;
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        if (unzip.empty() && access((std::string(dir) + "/unzip").c_str(), X_OK) == 0) {
            unzip = std::string(dir) + "/unzip";
        }
    }
    ASSERT_FALSE(unzip.empty()) << "no unzip";
    const std::string late = bin / "unzip";
    std::ofstream(late) << "#!/bin/sh\n"
                           "case \"$1\" in -Z1) ;; *) sleep 1 ;; esac\n"
                           "exec " << unzip << " \"$@\"\n";
    chmod(late.c_str(), 0755);
    ChildSetup setup;
    const char* path = getenv("PATH");
    setup.environment = {{"TMPDIR", tmp.path()},
                         {"PATH", bin.path() + ":" + (path != nullptr ? path : "/usr/bin")}};
    const pid_t pid = start(long_step(out / "out.csv"), out / "err.txt", setup);
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(wait_until([&] { return !entries(tmp.path()).empty(); }));
    kill(pid, SIGTERM);
    bool killed = false;
    int status = 0;
    wait_at_most(pid, 10, killed, &status);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << "status " << status;
    /* Past the second the unpacking waited. */
    usleep(1500000);
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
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

}  // namespace
}  // namespace qel_import_test
