#include "resource_test_support.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <filesystem>

#include "qel_model.h"
#include "temp_folder.h"

namespace qel_test {

const char* g_library_location = nullptr;

TempDir::TempDir() {
    std::string pattern = temp_root() + "/qel_resources_XXXXXX";
    const char* made = mkdtemp(&pattern[0]);
    path_ = made != nullptr ? made : "";
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::make_dir(const std::string& relative) const {
    std::string dir = path_ + "/" + relative;
    std::filesystem::create_directories(dir);
    return dir;
}

std::string TempDir::make_file(const std::string& relative) const {
    std::string file = path_ + "/" + relative;
    FILE* f = fopen(file.c_str(), "w");
    if (f != nullptr) fclose(f);
    return file;
}

}  // namespace qel_test

/* The model's by-name answer, supplied here by the test executable. */
const char* qel_get_library_location(const char* library) {
    return strcmp(library, "Library") == 0 ? qel_test::g_library_location : nullptr;
}
