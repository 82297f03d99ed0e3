/* A packaged unit runs from its own archive: unpacked into a fresh
 * directory, its library loads with everything it needs beyond the C and
 * C++ runtime taken from beside it (not from the build tree, not from the
 * machine's own packages), and it initializes and steps. Its resources
 * folder holds what the unit reads and nothing else.
 *
 * This program links no library of the unit's own, so that whatever the
 * unit brings in is loaded for it alone. */
#include <gtest/gtest.h>

#include <ctype.h>
#include <dirent.h>
#include <link.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "importer.h"
#include "temp_folder.h"

namespace {

const std::set<std::string> kPlatform = {
    "ld-linux-x86-64.so.2", "libc.so.6",   "libm.so.6",      "libmvec.so.1",
    "libpthread.so.0",      "libdl.so.2",  "librt.so.1",     "libresolv.so.2",
    "libutil.so.1",         "libstdc++.so.6", "libgcc_s.so.1"};

std::string basename_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

/* The real paths of the objects loaded into this process. */
std::set<std::string> loaded_objects() {
    std::set<std::string> out;
    dl_iterate_phdr(
        [](struct dl_phdr_info* info, size_t, void* data) {
            char real[PATH_MAX];
            if (info->dlpi_name != nullptr && info->dlpi_name[0] == '/' &&
                realpath(info->dlpi_name, real) != nullptr) {
                static_cast<std::set<std::string>*>(data)->insert(real);
            }
            return 0;
        },
        &out);
    return out;
}

std::set<std::string> files_in(const std::string& dir) {
    std::set<std::string> out;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) {
            if (e->d_name[0] != '.') out.insert(dir + "/" + e->d_name);
        }
        closedir(d);
    }
    return out;
}

std::string guid_of(const std::string& description) {
    std::ifstream in(description);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    const size_t at = all.find("guid=\"");
    return at == std::string::npos ? "" : all.substr(at + 6, all.find('"', at + 6) - at - 6);
}

/* The archive unpacked into the fresh folder `made`, or into the folder
 * `inner` made inside it; its real path, or empty when that failed. */
std::string unpacked(const qel_test::TempFolder& made, const char* fmu,
                     const std::string& inner = "") {
    char real[PATH_MAX];
    if (made.path().empty() || realpath(made.path().c_str(), real) == nullptr) return "";
    const std::string dir = inner.empty() ? std::string(real) : std::string(real) + "/" + inner;
    const std::string unzip = "unzip -q '" + std::string(fmu) + "' -d '" + dir + "'";
    return system(unzip.c_str()) == 0 ? dir : std::string();
}

/* A path with every byte outside the unreserved characters and '/'
 * percent-encoded, as an importer writes it into a URI. */
std::string percent_encoded(const std::string& path) {
    std::string out;
    for (unsigned char c : path) {
        if (isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += (char)c;
        } else {
            char hex[4];
            snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

struct PackagedUnit {
    const char* fmu;
    const char* identifier;
    double step;
    int steps;
};

void PrintTo(const PackagedUnit& unit, std::ostream* os) { *os << unit.fmu; }

/* Instantiates the unit with its resources at `uri`, initializes it,
 * steps it through its run and frees it, each call expected to pass. */
void run_through(qel_test::Importer& importer, const PackagedUnit& unit, const std::string& guid,
                 const std::string& uri) {
    const qel_test::UnitFunctions& fmi = importer.fmi();
    fmi2Component c = importer.instantiate(guid, uri);
    ASSERT_NE(c, nullptr) << importer.log();
    EXPECT_EQ(fmi.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2False, 0.0), fmi2OK);
    EXPECT_EQ(fmi.EnterInitializationMode(c), fmi2OK) << importer.log();
    EXPECT_EQ(fmi.ExitInitializationMode(c), fmi2OK) << importer.log();
    for (int i = 0; i < unit.steps; ++i) {
        ASSERT_EQ(fmi.DoStep(c, i * unit.step, unit.step, fmi2True), fmi2OK) << importer.log();
    }
    EXPECT_EQ(fmi.Terminate(c), fmi2OK);
    fmi.FreeInstance(c);
}

class ArchiveRun : public ::testing::TestWithParam<PackagedUnit> {};

TEST_P(ArchiveRun, LoadsEverythingBeyondTheRuntimeFromBesideItselfAndSteps) {
    const PackagedUnit& unit = GetParam();
    const qel_test::TempFolder made("qel_archive_run_");
    const std::string dir = unpacked(made, unit.fmu);
    ASSERT_NE(dir, "") << "cannot unpack " << unit.fmu;
    const std::string bin = dir + "/binaries/linux64";
    const std::set<std::string> shipped = files_in(bin);

    const std::set<std::string> before = loaded_objects();
    {
        qel_test::Importer importer(bin + "/" + unit.identifier + ".so");
        run_through(importer, unit, guid_of(dir + "/modelDescription.xml"),
                    "file://" + dir + "/resources");

        std::set<std::string> brought;
        for (const std::string& object : loaded_objects()) {
            if (before.count(object) == 0) brought.insert(object);
        }
        for (const std::string& object : brought) {
            EXPECT_TRUE(shipped.count(object) == 1 || kPlatform.count(basename_of(object)) == 1)
                << object << " was loaded for the unit from outside its archive";
        }
        for (const std::string& file : shipped) {
            EXPECT_EQ(brought.count(file), 1u) << file << " was not loaded from the archive";
        }
    }
}

/* Every file of the resources folder is one the unit reads: taken away,
 * the unit cannot initialize or step, and says which file it missed. A
 * file whose absence the unit does not notice (a script, a note, a
 * leftover) does not belong in the archive. */
TEST_P(ArchiveRun, ResourcesHoldOnlyWhatTheUnitReads) {
    namespace fs = std::filesystem;
    const PackagedUnit& unit = GetParam();
    const qel_test::TempFolder made("qel_archive_run_");
    const std::string dir = unpacked(made, unit.fmu);
    ASSERT_NE(dir, "") << "cannot unpack " << unit.fmu;
    const fs::path resources = fs::path(dir) / "resources";
    ASSERT_TRUE(fs::is_directory(resources)) << "the archive has no resources folder";
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(resources)) {
        if (!e.is_directory()) files.push_back(e.path());
    }
    const fs::path aside = fs::path(dir) / "aside";
    for (const fs::path& file : files) {
        const std::string relative = fs::relative(file, resources).string();
        SCOPED_TRACE(relative);
        fs::rename(file, aside);
        bool ran = false;
        std::string log;
        {
            qel_test::Importer importer(dir + "/binaries/linux64/" + unit.identifier + ".so");
            const qel_test::UnitFunctions& fmi = importer.fmi();
            fmi2Component c = importer.instantiate(guid_of(dir + "/modelDescription.xml"),
                                                   "file://" + resources.string());
            if (c != nullptr) {
                ran = fmi.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2False, 0.0) == fmi2OK &&
                      fmi.EnterInitializationMode(c) == fmi2OK &&
                      fmi.ExitInitializationMode(c) == fmi2OK;
                for (int i = 0; ran && i < unit.steps; ++i) {
                    ran = fmi.DoStep(c, i * unit.step, unit.step, fmi2True) == fmi2OK;
                }
                fmi.FreeInstance(c);
            }
            log = importer.log();
        }
        fs::rename(aside, file);
        EXPECT_FALSE(ran) << "the unit runs without it: it is not a file the unit reads";
        EXPECT_NE(log.find(relative), std::string::npos) << "the unit's log does not name it:\n" << log;
    }
}

/* Importers write the resources' location in each of the forms a file URI
 * of an absolute path may take: with an empty authority, without one (as
 * Java's File.toURI() does) and naming this machine. A folder whose name
 * holds a space and a letter beyond ASCII reaches the unit only through
 * its percent escapes. */
TEST_P(ArchiveRun, RunsFromAFolderGivenInEachFormOfAFileUri) {
    const PackagedUnit& unit = GetParam();
    const qel_test::TempFolder made("qel_archive_run_");
    const std::string dir = unpacked(made, unit.fmu, "unit r\xC3\xA9sum\xC3\xA9");
    ASSERT_NE(dir, "") << "cannot unpack " << unit.fmu;
    const std::string resources = percent_encoded(dir + "/resources");
    ASSERT_NE(resources.find("%20"), std::string::npos);
    ASSERT_NE(resources.find("%C3%A9"), std::string::npos);
    for (const std::string& uri :
         {"file://" + resources, "file:" + resources, "file://localhost" + resources,
          "file://LOCALHOST" + resources + "/"}) {
        SCOPED_TRACE(uri);
        qel_test::Importer importer(dir + "/binaries/linux64/" + unit.identifier + ".so");
        run_through(importer, unit, guid_of(dir + "/modelDescription.xml"), uri);
        EXPECT_EQ(importer.log().find("ERROR"), std::string::npos) << importer.log();
    }
}

INSTANTIATE_TEST_SUITE_P(
    PackagedUnits, ArchiveRun,
    ::testing::Values(PackagedUnit{QEL_ZOLMAR5_FMU, "Zolmar5", 0.02, 2},
                      PackagedUnit{QEL_DECAY_FMU, "unit_decay", 0.1, 3}),
    [](const ::testing::TestParamInfo<PackagedUnit>& info) {
        return std::string(info.param.identifier);
    });

}  // namespace
