/* The lock that keeps two runs from writing one CSV file. */
#ifndef QEL_IMPORT_CSV_LOCK_H
#define QEL_IMPORT_CSV_LOCK_H

namespace qel_import {

/* Takes the lock of a run that writes the regular file `fd`, or lets it
 * go: `type` is F_WRLCK (a run's), F_RDLCK (enough to find a run's, and
 * to keep a next run off) or F_UNLCK. It is an open file description lock
 * (F_OFD_SETLK) over the whole file, not a flock lock: a script that
 * guards its run with flock(1) (`flock out.csv -c 'qel_import ...'`)
 * holds one of those on the file, and the two kinds do not conflict. It
 * is held until every descriptor of that description is closed, or let
 * go. False with errno's reason: EAGAIN or EACCES where another holds a
 * lock that conflicts. */
bool lock_whole_file(int fd, short type);

}  // namespace qel_import

#endif
