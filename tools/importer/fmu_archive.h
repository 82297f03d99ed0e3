/* Unpacking an FMU archive into a private temporary directory. */
#ifndef QEL_IMPORT_FMU_ARCHIVE_H
#define QEL_IMPORT_FMU_ARCHIVE_H

#include <string>

namespace qel_import {

/* The most components an entry's name may have, its folders and its own
 * name ("binaries/linux64/unit.so" has 3): a file may lie in 63 folders,
 * and a folder may be the 64th. */
constexpr int kMostComponents = 64;

/* Extracts the zip archive `archive` into the folder `dir`, in this
 * process, as unzip and Python's zipfile read it (data descriptors and
 * local headers of zeros too). Every entry is checked before anything is
 * written: one whose name leaves the folder (an absolute path, a ".."
 * component, a backslash) or has more than kMostComponents components,
 * one that is a symbolic link or another special file, two that name one
 * path ("a" and "./a", a file "a" and "a/b"), entries whose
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
