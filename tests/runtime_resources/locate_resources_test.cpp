/* Finding the resources folder from the library's own location, and the
 * parent-folder search it uses. */
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "qel_util.h"
#include "resource_test_support.h"

namespace qel_test {
namespace {

TEST(FindParentDir, LooksAtMostThreeComponentsBack) {
    struct Case {
        const char* path;
        int found;
        const char* left; /* path after the search */
    };
    const Case cases[] = {
        {"/u/binaries/linux64/unit.so", 1, "/u"},
        {"/u/binaries/unit.so", 1, "/u"},
        {"C:\\u\\binaries\\win64\\unit.dll", 1, "C:\\u"},
        {"/u/binaries/a/b/unit.so", 0, "/u/binaries"},
        {"/binaries", 0, "/binaries"},
        {"unit.so", 0, "unit.so"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        char path[64];
        strcpy(path, c.path);
        EXPECT_EQ(qel_find_parent_dir(path, "binaries"), c.found) << c.path;
        EXPECT_STREQ(path, c.left) << c.path;
    }
}

/* Loads a copy of the probe library from a folder below `dir` and asks it
 * where its resources are. */
std::string locate_from(const TempDir& dir, const std::string& library_folder) {
    std::string folder = dir.make_dir(library_folder);
    std::string copy = folder + "/probe.so";
    std::filesystem::copy_file(QEL_LOCATE_PROBE, copy);
    void* handle = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return "(not loaded)";
    auto locate = (char* (*)(void* (*)(size_t, size_t)))dlsym(handle, "qel_probe_locate_resources");
    std::string answer = "(no function)";
    if (locate != nullptr) {
        char* found = locate(calloc);
        answer = found != nullptr ? found : "(null)";
        free(found);
    }
    dlclose(handle);
    return answer;
}

TEST(LocateResources, FindsTheResourcesFolderBesideBinaries) {
    TempDir dir;
    dir.make_dir("unit/resources");
    EXPECT_EQ(locate_from(dir, "unit/binaries/linux64"), dir.path() + "/unit/resources");
}

TEST(LocateResources, AnswersNullWithoutTheUnitLayout) {
    TempDir with_binaries;
    EXPECT_EQ(locate_from(with_binaries, "unit/binaries/linux64"), "(null)");
    TempDir deep;
    deep.make_dir("unit/resources");
    EXPECT_EQ(locate_from(deep, "unit/binaries/a/b"), "(null)");
}

}  // namespace
}  // namespace qel_test
