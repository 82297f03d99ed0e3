/* What a run makes and must not leave behind (the folder the unit is
 * unpacked into, a CSV file it creates), and its removal.
 *
 * Each is known by a descriptor of the folder that holds it, its name
 * there and its identity, taken when it is made: so it is found whatever
 * the run does to its working directory, at any depth and path length
 * below that folder, and it is removed only while that name is still what
 * was made (not a file put there in its place). */
#ifndef QEL_IMPORT_REMOVAL_H
#define QEL_IMPORT_REMOVAL_H

#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>

#include <string>

namespace qel_import {

struct Made {
    /* The folder that holds it (O_PATH), -1 while nothing is made. */
    int folder = -1;
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
    /* A CSV file's status change time as it was made (zero for a folder):
     * one that changed since was changed by another process. */
    timespec changed = {0, 0};
};

/* What is made for a run, and removed however it ends: the folder the
 * unit is unpacked into, with everything in it, and a CSV file the run
 * creates, unless it holds its header whole (note_header_size). */
enum class Thing { UnpackingFolder, CsvFile };

/* Whether `made` is still there under its name, its status in `st`. */
bool still_there(const Made& made, struct stat& st);

/* Removes `made` while it is still there: a folder with everything in it,
 * links not followed. A folder that cannot be read or emptied as it is (a
 * unit's read-only copy of its resources, a folder it shut) gets its
 * owner's permissions back, and is tried again. Where something is left,
 * answers false, with the first entry that could not be removed (a path
 * from `made`'s name down) and errno's reason in `left`. */
bool remove_made(const Made& made, std::string& left);

/* Removes `made`, a folder (`folder`) or a file known by its folder and
 * name alone (its maker was killed after it said it would make it, before
 * it told what it made), where it is what a run that was just starting
 * leaves: an empty folder; an empty regular file that no other process
 * holds locked, another's lock waited for as locked_by_another() waits,
 * `lock_seconds` at most. Anything else of that name may be another's. */
void remove_if_just_made(Made made, bool folder, double lock_seconds = 0);

/* Whether another process holds a run's lock on `made`, a file (either
 * of those lock_for_a_run takes, csv_lock.h): a run that writes it. A
 * lock that goes within `seconds` (looked at every 10 ms) is not taken
 * for held: a process that dies lets go of it as the system closes its
 * files, in the system's order. Where none is held, a lock is taken that keeps a next
 * run off (on a file system that has no such locks, none is), and the
 * descriptor, open for reading, is left in `held` (-1 where the file
 * cannot be opened as it is), to be closed once the file is removed. */
bool locked_by_another(const Made& made, int& held, double seconds = 0);

/* The path of `made`, as a message names it. */
std::string path_of(const Made& made);

}  // namespace qel_import

#endif
