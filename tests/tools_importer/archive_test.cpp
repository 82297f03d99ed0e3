/* The unit's file and its archive: a file that is no unit, an archive
 * that cannot be unpacked as it is, and a temporary folder that cannot
 * take the unit. */
#include <gtest/gtest.h>

#include <dirent.h>
#include <errno.h>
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

/* ---- An archive that cannot be unpacked as it is ------------------------ */

/* An archive whose entries leave the folder, a symbolic link or another
 * special file, one nested too deep to be removed again, a damaged
 * archive and one that is no zip archive are refused, naming what is
 * wrong, and nothing is written outside the folder or left in it. */
TEST(ImporterTool, RefusesAnArchiveThatCannotBeUnpackedAsItIs) {
    Folder dir, tmp;
    std::string deep;
    for (int i = 0; i < 64; ++i) deep += "d/";
    const std::string description = stand_in_description();
    const std::string good = zip_archive({{"modelDescription.xml", description}});
    struct Case {
        const char* what;
        std::string archive;
        std::string said;
    };
    const Case kCases[] = {
        {"a path up", zip_archive({{"../escaped.txt", "x"}}),
         "holds an entry outside its own tree: ../escaped.txt"},
        {"an absolute path", zip_archive({{dir / "absolute.txt", "x"}}),
         "holds an entry outside its own tree: " + dir / "absolute.txt"},
        {"a path up inside", zip_archive({{"a/../../b.txt", "x"}}),
         "holds an entry outside its own tree: a/../../b.txt"},
        {"a backslash", zip_archive({{"..\\escaped.txt", "x"}}),
         "holds an entry outside its own tree: ..\\escaped.txt"},
        {"a symbolic link", zip_archive({{"resources", dir.path(), 0120777}}),
         "holds a symbolic link, which is not unpacked: resources"},
        {"a link first, a file through it",
         zip_archive({{"modelDescription.xml", description},
                      {"binaries", dir.path(), 0120777},
                      {"binaries/escaped.txt", "x"}}),
         "holds a symbolic link, which is not unpacked: binaries"},
        {"a named pipe", zip_archive({{"fifo", "", 010644}}),
         "holds an entry that is neither a file nor a folder: fifo"},
        {"a file 65 folders deep", zip_archive({{deep + "x", "x"}}),
         "holds an entry nested deeper than 64 folders: " + deep + "x"},
        {"a corrupt entry", zip_archive({{"modelDescription.xml", description, 0100644, true}}),
         "cannot read the entry modelDescription.xml of the archive " + dir / "bad.fmu" +
             ": CRC error"},
        {"an archive cut short", good.substr(0, good.size() - 10), "Not a zip archive"},
        {"a zip header and nothing else", good.substr(0, 30), "Not a zip archive"},
    };
    for (const Case& c : kCases) {
        const std::string archive = dir / "bad.fmu";
        std::ofstream(archive, std::ios::binary) << c.archive;
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}};
        const pid_t pid = start({archive, "--csv", dir / "out.csv"}, dir / "err.txt", setup);
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 60, killed), 1) << c.what;
        const std::string err = contents(dir / "err.txt");
        EXPECT_NE(err.find(c.said), std::string::npos) << c.what << "\n" << err;
        EXPECT_NE(err.find(archive), std::string::npos) << c.what << ": the archive is not named\n" << err;
        EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"bad.fmu", "err.txt"})) << c.what;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
    }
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

/* A $TMPDIR that fills up, or a file-size limit, ends the run at once,
 * naming the folder and the system's reason, and leaves nothing. */
TEST(ImporterTool, AFullTemporaryFolderEndsTheRunAtOnce) {
    struct Case {
        const char* what;
        bool full;
        long long file_size;
        const char* reason;
    };
    const Case kCases[] = {
        {"a full file system", true, -1, "No space left on device"},
        {"a file-size limit", false, 100000, "File too large"},
    };
    for (const Case& c : kCases) {
        Folder tmp, out;
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}};
        if (c.full) {
            setup.environment.push_back({"LD_PRELOAD", QEL_UNPACK_SHIM});
            setup.environment.push_back({"QEL_SHIM_ROOM", "200000"});
        }
        setup.file_size = c.file_size;
        timespec began;
        clock_gettime(CLOCK_MONOTONIC, &began);
        const pid_t pid = start({QEL_DECAY_FMU, "--stop-time", "0.1", "--csv", out / "out.csv"},
                                out / "err.txt", setup);
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 20, killed), 1) << c.what << "\n" << contents(out / "err.txt");
        EXPECT_LT(seconds_since(began), 10.0) << c.what;
        const std::string err = contents(out / "err.txt");
        const std::string said = "qel_import: cannot extract the archive " +
                                 std::string(QEL_DECAY_FMU) + " into " + tmp.path() + "/qel_import_";
        ASSERT_NE(err.find(said), std::string::npos) << c.what << "\n" << err;
        EXPECT_NE(err.find(std::string(": ") + c.reason + "\n", err.find(said)), std::string::npos)
            << c.what << "\n" << err;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(access((out / "out.csv").c_str(), F_OK), -1)
            << c.what << ": the CSV file the run made is left";
    }
}

}  // namespace
}  // namespace qel_import_test
