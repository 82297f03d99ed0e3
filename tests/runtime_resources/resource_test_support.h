/* Temporary folders for the resource tests and the library location the
 * test executable answers for modelica:// URIs. */
#ifndef QEL_TEST_RESOURCE_SUPPORT_H
#define QEL_TEST_RESOURCE_SUPPORT_H

#include <string>

namespace qel_test {

/* A fresh directory under the system's temporary folder, removed with
 * everything in it when the object goes. */
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    /* Creates the directories of relative (separated by '/') below it. */
    std::string make_dir(const std::string& relative) const;
    /* Creates an empty file below it (its folder must exist). */
    std::string make_file(const std::string& relative) const;

private:
    std::string path_;
};

/* What qel_get_library_location answers for the library "Library"; null
 * answers "not found" for it. Every other name is unknown. */
extern const char* g_library_location;

}  // namespace qel_test

#endif
