/* Unpacking an FMU archive into a private temporary directory. */
#ifndef QEL_IMPORT_FMU_ARCHIVE_H
#define QEL_IMPORT_FMU_ARCHIVE_H

#include <string>

namespace qel_import {

/* A private directory under the system's temporary directory, removed with
 * everything in it when the object goes, and also when the importer is
 * ended by SIGINT, SIGTERM, SIGHUP or SIGPIPE: it then ends as the signal
 * asks, at once, also in the middle of a step of the unit. A signal that
 * was ignored when the directory was made (as nohup ignores SIGHUP) stays
 * ignored. One such directory at a time. */
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/* Extracts `archive` into `dir` with the unzip program. Refuses archives
 * with absolute entry names or ".." components; false with a message in
 * `error`. */
bool extract_archive(const std::string& archive, const std::string& dir, std::string& error);

/* The real path of `relative` inside `dir`, when it is a regular file that
 * resolves to a place inside `dir`; empty otherwise. */
std::string file_inside(const std::string& dir, const std::string& relative);

}  // namespace qel_import

#endif
