/* The decay test model's unit as other tools pack it: CMake's tar
 * (libarchive), zip writing to a pipe and jar write every file with a data
 * descriptor after it and a local header whose CRC and sizes are 0;
 * Python's zipfile stores or deflates. Each archive runs as the project's
 * own does. */
#include <gtest/gtest.h>

#include <stdint.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "importer_tool_support.h"

namespace qel_import_test {
namespace {

/* The exit code of `command` run by the shell. */
int shell(const std::string& command) {
    const int status = system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

uint32_t read32(const std::string& s, size_t at) {
    return (uint32_t)(unsigned char)s[at] | (uint32_t)(unsigned char)s[at + 1] << 8 |
           (uint32_t)(unsigned char)s[at + 2] << 16 | (uint32_t)(unsigned char)s[at + 3] << 24;
}

/* What the local headers of an archive show, found by their signature. */
struct Headers {
    /* Compression methods: 0 stored, 8 deflated. */
    std::set<unsigned> methods;
    /* A header with a data descriptor after its data, its CRC and
     * compressed size 0. */
    bool streamed = false;
};

Headers headers_of(const std::string& archive) {
    Headers h;
    for (size_t at = archive.find("PK\3\4"); at != std::string::npos && at + 30 <= archive.size();
         at = archive.find("PK\3\4", at + 4)) {
        const uint32_t flags = read32(archive, at + 6) & 0xFFFF;
        h.methods.insert(read32(archive, at + 8) & 0xFFFF);
        h.streamed = h.streamed || ((flags & 8) != 0 && read32(archive, at + 14) == 0 &&
                                    read32(archive, at + 18) == 0);
    }
    return h;
}

/* Packs a folder as zipfile does for a program that writes an archive. */
const char kPythonPacker[] =
    "import os, sys, zipfile\n"
    "source, archive, how = sys.argv[1:]\n"
    "method = zipfile.ZIP_DEFLATED if how == 'deflated' else zipfile.ZIP_STORED\n"
    "with zipfile.ZipFile(archive, 'w', method) as z:\n"
    "    for top, folders, files in os.walk(source):\n"
    "        for name in sorted(folders) + sorted(files):\n"
    "            path = os.path.join(top, name)\n"
    "            z.write(path, os.path.relpath(path, source))\n";

/* Each tool's archive of the unpacked unit writes the rows of the unit's
 * own archive; what its local headers show says that the tool packed it
 * as the case says. */
TEST(ImporterTool, RunsTheUnitAsOtherToolsPackIt) {
    Folder dir;
    std::ofstream(dir / "pack.py") << kPythonPacker;
    const std::string unit = QEL_DECAY_FMU_DIR;
    const std::string cmake = QEL_CMAKE;
    const std::string archive = dir / "unit.fmu";
    struct Case {
        const char* tool;
        /* The command that packs `unit` into `archive`. */
        std::string packs;
        bool streamed;
        std::set<unsigned> methods;
    };
    const Case kCases[] = {
        {"cmake",
         "cd '" + unit + "' && '" + cmake + "' -E tar cf '" + archive +
             "' --format=zip modelDescription.xml binaries resources",
         true, {0, 8}},
        {"zip", "cd '" + unit + "' && zip -q -r - . | cat > '" + archive + "'", true, {0, 8}},
        /* Without its performance data, which the JVM keeps in /tmp
         * (hsperfdata_USER) whatever TMPDIR says, and leaves there. */
        {"jar",
         "jar -J-XX:-UsePerfData --create --no-manifest --file '" + archive + "' -C '" + unit +
             "' .",
         true, {0, 8}},
        {"python3", "python3 '" + dir / "pack.py" + "' '" + unit + "' '" + archive + "' stored", false,
         {0}},
        {"python3", "python3 '" + dir / "pack.py" + "' '" + unit + "' '" + archive + "' deflated",
         false, {0, 8}},
    };
    const std::vector<std::string> args = {"--stop-time", "1"};
    std::vector<std::string> own = args;
    own.insert(own.begin(), QEL_DECAY_FMU);
    const Outcome expected = run(own);
    ASSERT_EQ(expected.exit_code, 0) << expected.err;
    ASSERT_EQ(expected.rows.size(), 102u) << expected.err;
    for (const Case& c : kCases) {
        ASSERT_EQ(shell(std::string("command -v ") + c.tool + " >/dev/null"), 0)
            << c.tool << " is not installed (scripts/setup.sh installs it)";
        ASSERT_EQ(shell(c.packs), 0) << c.packs;
        const Headers h = headers_of(contents(archive));
        EXPECT_EQ(h.streamed, c.streamed) << c.packs;
        EXPECT_EQ(h.methods, c.methods) << c.packs;
        std::vector<std::string> theirs = args;
        theirs.insert(theirs.begin(), archive);
        const Outcome r = run(theirs);
        EXPECT_EQ(r.exit_code, 0) << c.packs << "\n" << r.err;
        EXPECT_EQ(r.rows, expected.rows) << c.packs;
        unlink(archive.c_str());
    }
}

}  // namespace
}  // namespace qel_import_test
