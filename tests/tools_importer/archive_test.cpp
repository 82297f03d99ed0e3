/* The unit's file and its archive: a file that is no unit, an archive
 * that cannot be unpacked as it is, what one unpacks to, and a temporary
 * folder that cannot take the unit. */
#include <gtest/gtest.h>

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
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
    /* The superuser reads what the mode forbids: the unit that may not be
     * read is run by a user who is not root, in a folder it may enter. */
    ChildSetup user;
    const std::string trouble = ordinary_user(user);
    if (!trouble.empty()) GTEST_SKIP() << trouble;
    const Folder made(user);
    const std::string dir = made.path();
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
    const std::string unreadable = std::string(dir) + "/unreadable.fmu";
    std::ofstream(unreadable) << "not readable\n";
    chmod(unreadable.c_str(), 0);
    cases.push_back({unreadable, "cannot read the unit " + unreadable + ": Permission denied"});
    for (const auto& c : cases) {
        const std::string err = made / "err.txt";
        bool killed = false;
        const int code = wait_at_most(
            start({c.unit, "--token", "d3ca70000000000000000000000000d1"}, err, user), 60, killed);
        const std::string said = contents(err);
        EXPECT_EQ(code, 1) << c.unit << "\n" << said;
        EXPECT_NE(said.find(c.message), std::string::npos) << c.unit << "\n" << said;
        EXPECT_EQ(said.find("needs --token"), std::string::npos) << said;
    }
}

/* ---- An archive that cannot be unpacked as it is ------------------------ */

/* An archive whose entries leave the folder, a symbolic link or another
 * special file, one nested too deep to be removed again, two entries of
 * one path (naming both), entries whose data overlap or one larger than
 * the archive, a damaged archive and one that is no zip archive are
 * refused, naming what is wrong, and nothing is written outside the
 * folder or left in it. */
TEST(ImporterTool, RefusesAnArchiveThatCannotBeUnpackedAsItIs) {
    Folder dir, tmp;
    std::string deep;
    for (int i = 0; i < 64; ++i) deep += "d/";
    const std::string description = stand_in_description();
    const std::string good = zip_archive({{"modelDescription.xml", description}});
    /* Twenty entries that unpack 4 MiB of zeros each from the same 4 kB,
     * which alone take more than the rest of the archive. */
    const std::string zeros(4 << 20, '\0');
    std::vector<ZipEntry> bomb = {{"e0", zeros}};
    bomb[0].deflated = true;
    for (int i = 1; i < 20; ++i) {
        bomb.push_back({"e" + std::to_string(i), ""});
        bomb.back().data_of = 0;
    }
    const std::string overlapping = zip_archive(bomb);
    ZipEntry larger{"big", "x"}, largest{"big", "x"};
    larger.declared_packed_size = 1000000;
    largest.declared_packed_size = LLONG_MAX;
    ZipEntry corrupt_streamed{"modelDescription.xml", description, 0100644, true};
    corrupt_streamed.deflated = true;
    corrupt_streamed.descriptor = true;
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
        {"a file in 64 folders, 65 components", zip_archive({{deep + "x", "x"}}),
         "holds an entry of more than 64 components (its folders and its own name): " + deep +
             "x"},
        {"a file twice, once as ./", zip_archive({{"a", "1"}, {"./a", "2"}}),
         "holds two files of one name, a: the entries a and ./a"},
        {"a file twice in a folder",
         zip_archive({{"resources/a.txt", "1"}, {"./resources//a.txt", "2"}}),
         "holds two files of one name, resources/a.txt: the entries resources/a.txt and "
         "./resources//a.txt"},
        {"a file twice, byte for byte", zip_archive({{"a", "1"}, {"a", "1"}}),
         "holds two files of one name, a: the entries a and a"},
        {"a file, then a file in a folder of its name", zip_archive({{"a", "x"}, {"a/b", "y"}}),
         "holds a file and a folder of one name, a: the entries a and a/b"},
        {"a file in a folder, then a file of the folder's name",
         zip_archive({{"a/b/c", "y"}, {"./a/b", "x"}}),
         "holds a file and a folder of one name, a/b: the entries a/b/c and ./a/b"},
        {"a folder, then a file of its name", zip_archive({{"a/", "", 040755}, {"a", "x"}}),
         "holds a file and a folder of one name, a: the entries a/ and a"},
        {"a folder by its mode, then a file of its name",
         zip_archive({{"a", "", 040755}, {"./a", "x"}}),
         "holds a file and a folder of one name, a: the entries a and ./a"},
        {"a file that names the folder", zip_archive({{"./.", "x"}}),
         "holds a file that names the folder itself: ./."},
        {"entries whose data overlap", overlapping,
         "holds entries whose data overlap, as in a zip bomb: up to the entry e1 they take " +
             std::to_string(2 * deflated(zeros).size()) + " bytes, more than the " +
             std::to_string(overlapping.size()) + " bytes of the archive"},
        {"an entry larger than the archive", zip_archive({larger}),
         "is damaged: its entry big declares 1000000 compressed bytes, more than the " +
             std::to_string(zip_archive({larger}).size()) + " bytes of the whole archive"},
        {"an entry larger than bytes can count (zip64)", zip_archive({largest}),
         "is damaged: its entry big declares 9223372036854775807 compressed bytes"},
        {"a corrupt entry", zip_archive({{"modelDescription.xml", description, 0100644, true}}),
         "cannot read the entry modelDescription.xml of the archive " + dir / "bad.fmu" +
             ": CRC error"},
        {"a corrupt entry after which its CRC comes", zip_archive({corrupt_streamed}),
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

/* The stand-in unit, with `more` entries after its own. */
std::vector<ZipEntry> stand_in_with(const std::vector<ZipEntry>& more) {
    std::vector<ZipEntry> all = {{"modelDescription.xml", stand_in_description()},
                                 {"binaries/linux64/stand_in.so", contents(QEL_STAND_IN_UNIT), 0100755}};
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

/* Bytes that deflate no further than data of a unit do. */
std::string varied(size_t n) {
    std::string data(n, '\0');
    uint32_t x = 12345;
    for (char& c : data) {
        x = x * 1103515245u + 12345u;
        c = (char)(x >> 24);
    }
    return data;
}

/* An entry whose data run past the size its header declares is refused
 * at that size: what it would write beyond would fill the room left (1
 * MiB here), and a 64 MiB one declared as 1,000 bytes is refused as soon
 * as its first 1,001 bytes are read. One whose data end short of it is
 * refused too. */
TEST(ImporterTool, RefusesAnEntryThatHoldsMoreOrLessThanItsHeaderSays) {
    struct Case {
        const char* what;
        ZipEntry entry;
        std::string said;
    };
    auto lying = [](std::string data, long long declared, bool deflated, bool descriptor) {
        ZipEntry e{"resources/data.bin", std::move(data)};
        e.declared_size = declared;
        e.deflated = deflated;
        e.descriptor = descriptor;
        return e;
    };
    const Case kCases[] = {
        {"64 MiB declared as 1,000 bytes", lying(std::string(64 << 20, '\0'), 1000, true, false),
         "it holds more than the 1000 bytes its header says"},
        {"a byte more than declared", lying(varied(70000), 69999, true, false),
         "it holds more than the 69999 bytes its header says"},
        {"a byte less than declared", lying(varied(70000), 70001, true, false),
         "it holds 70000 bytes, its header says 70001"},
        {"data declared as none", lying(varied(10), 0, true, true),
         "it holds more than the 0 bytes its header says"},
        {"none declared as a byte", lying("", 1, true, true), "it holds 0 bytes, its header says 1"},
        {"stored, a byte more than declared", lying(varied(65537), 65536, false, false),
         "it holds more than the 65536 bytes its header says"},
        {"stored, a byte less than declared", lying(varied(65536), 65537, false, true),
         "Zip archive inconsistent"},
    };
    for (const Case& c : kCases) {
        Folder dir, tmp;
        const std::string archive = dir / "lying.fmu";
        std::ofstream(archive, std::ios::binary) << zip_archive(stand_in_with({c.entry}));
        ChildSetup setup;
        setup.environment = {
            {"TMPDIR", tmp.path()}, {"LD_PRELOAD", QEL_UNPACK_SHIM}, {"QEL_SHIM_ROOM", "1048576"}};
        timespec began;
        clock_gettime(CLOCK_MONOTONIC, &began);
        const pid_t pid = start({archive, "--csv", dir / "out.csv"}, dir / "err.txt", setup);
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 60, killed), 1) << c.what;
        EXPECT_LT(seconds_since(began), 10.0) << c.what;
        const std::string err = contents(dir / "err.txt");
        EXPECT_NE(err.find("qel_import: cannot read the entry resources/data.bin of the archive " +
                           archive + ": " + c.said + "\n"),
                  std::string::npos)
            << c.what << "\n" << err;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
    }
}

/* Files that declare more than the room the folder has free are refused
 * before anything is written (here, no write would have room), naming
 * both sizes, also where they add up to more than 2^64 bytes; as much
 * room as they declare, or more, lets the run go, and so does a file
 * system that tells no size (a tmpfs without a limit). */
TEST(ImporterTool, RefusesAnArchiveLargerThanTheRoomLeftBeforeWritingIt) {
    const std::string library = contents(QEL_STAND_IN_UNIT);
    const std::string declared =
        std::to_string(stand_in_description().size() + library.size()) + " bytes";
    const std::string largest =
        "the largest, binaries/linux64/stand_in.so, " + std::to_string(library.size()) + " bytes";
    const long long size = (long long)(stand_in_description().size() + library.size());
    std::vector<ZipEntry> huge;
    for (int i = 0; i < 3; ++i) {
        huge.push_back({"resources/huge" + std::to_string(i), ""});
        huge.back().declared_size = LLONG_MAX;
    }
    struct Case {
        std::vector<ZipEntry> more;
        /* What the file system says it has free; empty: what it has. */
        std::string free;
        /* What the refusal says the files take, and of the largest. */
        std::string take, largest;
    };
    const Case kCases[] = {
        {{}, std::to_string(size - 1), declared, largest},
        {{}, "0", declared, largest},
        {{}, std::to_string(size / 2), declared, largest},
        {huge, "1000000000000", "18446744073709551615 bytes",
         "the largest, resources/huge0, 9223372036854775807 bytes"},
        {{}, std::to_string(size), "", ""},
        {{}, std::to_string(size + 1), "", ""},
        {{}, "", "", ""},
        {{}, "sizeless", "", ""},
    };
    for (const Case& c : kCases) {
        Folder dir, tmp;
        const std::string archive = dir / "unit.fmu";
        std::ofstream(archive, std::ios::binary) << zip_archive(stand_in_with(c.more));
        const bool runs = c.take.empty();
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()}, {"LD_PRELOAD", QEL_UNPACK_SHIM}};
        if (!c.free.empty()) setup.environment.push_back({"QEL_SHIM_FREE", c.free});
        if (!runs) setup.environment.push_back({"QEL_SHIM_ROOM", "0"});
        const pid_t pid = start({archive, "--csv", dir / "out.csv"}, dir / "err.txt", setup);
        bool killed = false;
        const int code = wait_at_most(pid, 60, killed);
        const std::string err = contents(dir / "err.txt");
        EXPECT_EQ(code, runs ? 0 : 1) << "free " << c.free << "\n" << err;
        if (!runs) {
            const std::string said = "qel_import: cannot extract the archive " + archive + " into " +
                                     tmp.path() + "/qel_import_";
            const size_t at = err.find(said);
            ASSERT_NE(at, std::string::npos) << err;
            EXPECT_NE(err.find(": its files take " + c.take + ", more than the " + c.free +
                                   " bytes free there (" + c.largest + ")\n",
                               at),
                      std::string::npos)
                << err;
        }
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << "free " << c.free;
    }
}


/* The folder the run `pid`, held in the stand-in unit's initialization,
 * has unpacked the archive into, once the unit says it is there; empty
 * when the run ended before, `ended` then true. */
std::string held_unpacked(pid_t pid, const Folder& tmp, const std::string& mark, bool& ended) {
    ended = false;
    int status = 0;
    wait_until([&] {
        ended = ended || waitpid(pid, &status, WNOHANG) == pid;
        return ended || access(mark.c_str(), F_OK) == 0;
    });
    const std::vector<std::string> made = entries(tmp.path());
    return !ended && made.size() == 1 ? tmp / made[0] : std::string();
}

/* What the archive holds is there as it holds it, while the unit runs:
 * every file with its data, an executable one executable, an empty
 * folder, a folder known by its mode alone and the files in it, a file
 * 64 components deep, and what names the folder itself (./) or comes
 * twice as a folder, entries stored and deflated, with and without a
 * data descriptor, of sizes about the reads' 64 kB. */
TEST(ImporterTool, UnpacksEveryEntryAsTheArchiveHoldsIt) {
    std::string deep;
    for (int i = 0; i < 63; ++i) deep += "d/";
    std::vector<ZipEntry> more = {
        {"./", "", 040755},
        {"resources", "", 040755},
        {"resources/data.txt", "one\n"},
        {"resources/output/", "", 040755},
        {"./binaries//linux64/helper", "#!/bin/sh\n", 0100755},
        {"binaries/linux64/", "", 040755},
        {"./binaries/", "", 040755},
        {deep + "x", "deep"},
        {"sizes/empty", ""},
    };
    const std::string data = varied(65537);
    for (size_t size : {65535u, 65536u, 65537u}) {
        for (int way = 0; way < 3; ++way) {
            more.push_back({"sizes/" + std::to_string(size) + "." + std::to_string(way),
                            data.substr(0, size)});
            more.back().deflated = way > 0;
            more.back().descriptor = way == 2;
        }
    }
    more.push_back({"sizes/empty.deflated", ""});
    more.back().deflated = true;
    std::vector<ZipEntry> all = stand_in_with(more);
    all[0].deflated = true;
    all[1].deflated = true;
    all[1].descriptor = true;
    Folder dir, tmp;
    const std::string archive = dir / "unit.fmu";
    std::ofstream(archive, std::ios::binary) << zip_archive(all);
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", dir / "initializing"}};
    const pid_t pid =
        start({archive, "--set", "hold_in=1", "--csv", dir / "out.csv"}, dir / "err.txt", setup);
    ASSERT_GT(pid, 0);
    bool ended = false;
    const std::string unpacked = held_unpacked(pid, tmp, dir / "initializing", ended);
    EXPECT_NE(unpacked, "") << contents(dir / "err.txt");
    if (!unpacked.empty()) {
        for (const ZipEntry& e : all) {
            if (e.mode != 0100644 && e.mode != 0100755) continue;
            const std::string path = unpacked + "/" + e.name;
            struct stat st;
            ASSERT_EQ(stat(path.c_str(), &st), 0) << e.name << ": " << strerror(errno);
            EXPECT_TRUE(S_ISREG(st.st_mode)) << e.name;
            EXPECT_TRUE(contents(path) == e.data) << e.name << " differs";
            EXPECT_EQ((st.st_mode & S_IXUSR) != 0, e.mode == 0100755) << e.name << " mode " << std::oct
                                                                      << st.st_mode;
        }
        for (const char* folder : {"resources/output", "sizes", "binaries/linux64"}) {
            struct stat st;
            EXPECT_TRUE(stat((unpacked + "/" + folder).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
                << folder;
        }
        EXPECT_EQ(entries(unpacked + "/resources/output"), std::vector<std::string>{});
    }
    if (!ended) {
        kill(pid, SIGTERM);
        bool killed = false;
        wait_at_most(pid, 60, killed);
    }
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
}

/* A link planted in the unit's folder while it is unpacked (by another
 * process; here the unpack shim, as a folder is made) is not followed: a
 * folder swapped for a symbolic link, or a hard link to a file elsewhere
 * put where an entry's file goes. The run fails naming the entry, and
 * nothing is written where the link points. */
TEST(ImporterTool, ALinkPlantedWhileTheUnitIsUnpackedIsNotFollowed) {
    struct Case {
        const char* what;
        const char* file;
    };
    const Case kCases[] = {{"the folder made a symbolic link", nullptr},
                           {"a hard link where the file goes", "a.txt"}};
    for (const Case& c : kCases) {
        Folder dir, tmp, elsewhere;
        const std::string archive = dir / "unit.fmu";
        std::ofstream(archive, std::ios::binary)
            << zip_archive(stand_in_with({{"resources/a.txt", "planted\n"}}));
        std::ofstream(elsewhere / "victim.txt") << "as it was\n";
        ChildSetup setup;
        setup.environment = {{"TMPDIR", tmp.path()},
                             {"LD_PRELOAD", QEL_UNPACK_SHIM},
                             {"QEL_SHIM_PLANT", "resources"},
                             {"QEL_SHIM_PLANT_TO", c.file != nullptr ? elsewhere / "victim.txt"
                                                                     : elsewhere.path()}};
        if (c.file != nullptr) setup.environment.push_back({"QEL_SHIM_PLANT_IN", c.file});
        const pid_t pid = start({archive, "--csv", dir / "out.csv"}, dir / "err.txt", setup);
        bool killed = false;
        EXPECT_EQ(wait_at_most(pid, 60, killed), 1) << c.what;
        const std::string err = contents(dir / "err.txt");
        EXPECT_NE(err.find("qel_import: cannot extract the archive " + archive + " into " +
                           tmp.path() + "/qel_import_"),
                  std::string::npos)
            << c.what << "\n" << err;
        EXPECT_NE(err.find(" (at resources/a.txt): "), std::string::npos) << c.what << "\n" << err;
        EXPECT_EQ(entries(elsewhere.path()), std::vector<std::string>{"victim.txt"}) << c.what;
        EXPECT_EQ(contents(elsewhere / "victim.txt"), "as it was\n") << c.what;
        EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{}) << c.what;
    }
}

/* An archive of 600 files, each in a folder of its own, unpacks with no
 * more than 512 descriptors open at a time (below `ulimit -n`'s usual
 * 1024), as unpacking keeps none open per file or folder. */
TEST(ImporterTool, UnpacksSixHundredFilesUnderALimitOfOpenFiles) {
    std::vector<ZipEntry> more;
    for (int i = 0; i < 600; ++i) {
        const std::string folder = "resources/d" + std::to_string(i) + "/";
        more.push_back({folder, "", 040755});
        more.push_back({folder + "f", std::to_string(i)});
    }
    Folder dir, tmp;
    const std::string archive = dir / "unit.fmu";
    std::ofstream(archive, std::ios::binary) << zip_archive(stand_in_with(more));
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}};
    setup.open_files = 512;
    const pid_t pid = start({archive, "--csv", dir / "out.csv"}, dir / "err.txt", setup);
    bool killed = false;
    EXPECT_EQ(wait_at_most(pid, 60, killed), 0) << contents(dir / "err.txt");
    EXPECT_EQ(contents(dir / "out.csv").rfind("time,y\n", 0), 0u) << contents(dir / "err.txt");
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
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

/* The folder the unit is unpacked into is its user's alone (mode 0700),
 * whatever the umask leaves to others: no other user of the machine reads
 * the unit, or what it writes there, while it runs. */
TEST(ImporterTool, TheUnpackedUnitIsItsUsersAlone) {
    Folder dir, tmp;
    ChildSetup setup;
    setup.environment = {{"TMPDIR", tmp.path()}, {"QEL_STAND_IN_MARK", dir / "held"}};
    const std::vector<std::string> args = {stand_in_fmu(dir.path()), "--set", "hold_in=1", "--csv",
                                           dir / "out.csv"};
    /* The run starts with the test's umask: none, so that the mode is the
     * one the folder was made with. */
    const mode_t umask_before = umask(0);
    const pid_t pid = start(args, dir / "err.txt", setup);
    umask(umask_before);
    bool ended = false;
    const std::string unpacked = held_unpacked(pid, tmp, dir / "held", ended);
    struct stat st;
    const bool found = !unpacked.empty() && stat(unpacked.c_str(), &st) == 0;
    EXPECT_TRUE(found) << contents(dir / "err.txt");
    if (found) {
        EXPECT_EQ(st.st_mode & 07777, 0700u) << std::oct << st.st_mode;
    }
    if (!ended) {
        kill(pid, SIGTERM);
        bool killed = false;
        wait_at_most(pid, 60, killed);
    }
    EXPECT_EQ(entries(tmp.path()), std::vector<std::string>{});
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

/* A unit library run without --resources is given the resources of the
 * unit it lies in, unpacked: from DIR/binaries/PLATFORM/, DIR/resources
 * where DIR holds resources/ or modelDescription.xml (it was given
 * .../binaries/linux64/resources, which no unit has, and a unit that reads
 * a table there failed); any other library a folder resources beside it,
 * and --resources the folder it names. The stand-in unit with
 * read_resource=1 opens y.txt there, or fails naming the file. */
TEST(ImporterTool, GivesAnUnpackedUnitsLibraryItsResources) {
    const struct {
        const char* what;
        std::vector<std::string> files; /* made in the test's folder; a trailing / a folder */
        const char* library;
        std::vector<std::string> more;
        const char* missing; /* the file the unit fails to open, or null */
    } kCases[] = {
        {"an unpacked unit",
         {"u/modelDescription.xml", "u/resources/y.txt"}, "u/binaries/linux64/stand_in.so", {},
         nullptr},
        {"an unpacked unit without its description",
         {"u/resources/y.txt"}, "u/binaries/x86_64-linux/stand_in.so", {}, nullptr},
        {"an unpacked unit without resources",
         {"u/modelDescription.xml"}, "u/binaries/linux64/stand_in.so", {}, "u/resources/y.txt"},
        {"a library beside its resources",
         {"lib/resources/y.txt", "resources/y.txt"}, "lib/stand_in.so", {}, nullptr},
        {"a folder binaries/linux64 in no unit",
         {"u/other/"}, "u/binaries/linux64/stand_in.so", {},
         "u/binaries/linux64/resources/y.txt"},
        {"a library in a folder not named binaries",
         {"u/resources/y.txt"}, "u/bin/linux64/stand_in.so", {}, "u/bin/linux64/resources/y.txt"},
        {"--resources", {"u/modelDescription.xml", "u/resources/y.txt", "given/"},
         "u/binaries/linux64/stand_in.so", {"--resources", "given"}, "given/y.txt"},
    };
    for (const auto& c : kCases) {
        Folder dir;
        const auto make = [&](const std::string& path, const std::string& text) {
            for (size_t slash = path.find('/'); slash != std::string::npos;
                 slash = path.find('/', slash + 1)) {
                mkdir((dir / path.substr(0, slash)).c_str(), 0755);
            }
            if (path.back() != '/') std::ofstream(dir / path, std::ios::binary) << text;
        };
        for (const std::string& file : c.files) make(file, "1\n");
        make(c.library, contents(QEL_STAND_IN_UNIT));
        chmod((dir / c.library).c_str(), 0755);
        std::ofstream(dir / "stand_in.xml") << stand_in_description();
        ChildSetup setup;
        setup.cwd = dir.path();
        std::vector<std::string> args = {dir / c.library, "--description", dir / "stand_in.xml",
                                         "--set", "read_resource=1", "--stop-time", "0.1",
                                         "--csv", dir / "out.csv"};
        args.insert(args.end(), c.more.begin(), c.more.end());
        bool killed = false;
        EXPECT_EQ(wait_at_most(start(args, dir / "err.txt", setup), 60, killed),
                  c.missing == nullptr ? 0 : 1)
            << c.what << "\n" << contents(dir / "err.txt");
        if (c.missing != nullptr) {
            EXPECT_NE(contents(dir / "err.txt")
                          .find("Failed to open resource file " + dir / c.missing + "\n"),
                      std::string::npos)
                << c.what << "\n" << contents(dir / "err.txt");
        } else {
            EXPECT_EQ(contents(dir / "out.csv"), "time,y\n0.0,0\n0.1,0.1\n") << c.what;
        }
    }
}

}  // namespace
}  // namespace qel_import_test
