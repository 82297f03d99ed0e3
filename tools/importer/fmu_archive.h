/* Unpacking an FMU archive into a private temporary directory. */
#ifndef QEL_IMPORT_FMU_ARCHIVE_H
#define QEL_IMPORT_FMU_ARCHIVE_H

#include <string>

namespace qel_import {

/* A private directory under the system's temporary directory, removed with
 * everything in it when the object goes, and also when a signal ends the
 * importer (cleanup_on_signal.h). One such directory at a time. */
class TempDir {
public:
    TempDir() = default;
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /* Makes the directory in $TMPDIR, or in /tmp where TMPDIR is unset or
     * empty, and also where it is not an absolute path, which `notice`
     * then says. False with the folder and the system's reason in
     * `error`. */
    bool make(std::string& notice, std::string& error);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

/* Extracts the zip archive `archive` into the folder `dir`, in this
 * process, as unzip and Python's zipfile read it (data descriptors and
 * local headers of zeros too). Every entry is checked before anything is
 * written: one whose name leaves the folder (an absolute path, a ".."
 * component, a backslash) or nests deeper than a signal's clean-up
 * reaches, one that is a symbolic link or another special file, two that
 * name one path ("a" and "./a", a file "a" and "a/b"), entries whose
 * compressed sizes add up to more than the archive (their data overlap),
 * and files that declare more than the room free in `dir` refuse the
 * archive. Files and folders are made below `dir` only, no link followed;
 * every entry's data is read no further than the size it declares and
 * checked against that size and its CRC. False with a message in `error`:
 * the archive and the library's reason where it cannot be read (not a zip
 * archive, a corrupt entry), and `dir` with the system's reason where it
 * cannot take the unit (a full file system, a file-size limit). */
bool extract_archive(const std::string& archive, const std::string& dir, std::string& error);

/* The real path of `relative` inside `dir`, when it is a regular file that
 * resolves to a place inside `dir`; empty otherwise. */
std::string file_inside(const std::string& dir, const std::string& relative);

}  // namespace qel_import

#endif
