#include "temp_dir.h"

#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace qel_import {

bool TempDir::make(std::string& notice, std::string& error) {
    const char* base = getenv("TMPDIR");
    const bool absolute = base != nullptr && base[0] == '/';
    const std::string folder = absolute ? base : "/tmp";
    if (!absolute && base != nullptr && base[0] != '\0') {
        notice = std::string("TMPDIR is ") + base + ", not an absolute path: the unit is unpacked in /tmp";
    }
    const std::string where = folder + (absolute ? " (TMPDIR)" : "");
    std::string pattern = folder + "/qel_import_XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr) {
        error = "cannot create a temporary directory in " + where + ": " + strerror(errno);
        return false;
    }
    if (!note_made(folder, pattern.substr(pattern.rfind('/') + 1), made_)) {
        error = "cannot create a temporary directory in " + where + ": " + strerror(errno);
        rmdir(pattern.c_str());
        return false;
    }
    path_ = pattern;
    return true;
}

}  // namespace qel_import
