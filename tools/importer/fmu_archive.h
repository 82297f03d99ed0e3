/* Unpacking an FMU archive into a private temporary directory. */
#ifndef QEL_IMPORT_FMU_ARCHIVE_H
#define QEL_IMPORT_FMU_ARCHIVE_H

#include <string>

namespace qel_import {

/* The most components an entry's name may have ("binaries/linux64/unit.so"
 * has 3). */
constexpr int kDeepestEntry = 64;

/* Extracts the zip archive `archive` into the folder `dir`, in this
 * process. Every entry is checked before anything is written: one whose
 * name leaves the folder (an absolute path, a ".." component, a
 * backslash) or nests deeper than kDeepestEntry folders, and one
 * that is a symbolic link or another special file, refuse the archive.
 * Files and folders are made below `dir` only, no link followed; every
 * entry's data is checked against its CRC. False with a message in
 * `error`: the archive and the library's reason where it cannot be read
 * (not a zip archive, inconsistent, a corrupt entry), and `dir` with the
 * system's reason where it cannot take the unit (a full file system, a
 * file-size limit). */
bool extract_archive(const std::string& archive, const std::string& dir, std::string& error);

/* The real path of `relative` inside `dir`, when it is a regular file that
 * resolves to a place inside `dir`; empty otherwise. */
std::string file_inside(const std::string& dir, const std::string& relative);

}  // namespace qel_import

#endif
