/* The locks that keep two runs from writing one CSV file. */
#ifndef QEL_IMPORT_CSV_LOCK_H
#define QEL_IMPORT_CSV_LOCK_H

#include <sys/types.h>

namespace qel_import {

/* Takes a lock over the whole regular file `fd`, or lets one go: `type`
 * is F_RDLCK (enough to find a run's, and to keep a next run off; the
 * remover's) or F_UNLCK. It is an open file description lock
 * (F_OFD_SETLK), not a flock lock: a script that guards its run with
 * flock(1) (`flock out.csv -c 'qel_import ...'`) holds one of those on
 * the file, and the two kinds do not conflict. It is held until every
 * descriptor of that description is closed, or let go. False with errno's
 * reason: EAGAIN or EACCES where another holds a lock that conflicts. */
bool lock_whole_file(int fd, short type);

/* Takes the locks of a run that writes the regular file `fd`. First its
 * mark: a record lock (F_SETLK) of this process on the last byte a file
 * can have, which no file reaches. A run's other lock belongs to the open
 * file description, which a shell hands to every run it starts under one
 * redirection (`xargs -P2 qel_import ... > all.log`): the mark is this
 * process's, and another process's conflicts with it through that one
 * description too. Then an open file description lock (as above, a write
 * lock) over every byte before the mark, which the run, a child of this
 * process, shares (a record lock goes to no child), and which outlives
 * this process where the run does. The two do not overlap: the kernel
 * would have them conflict, of one process as they are. This process
 * holds the mark until it ends, or closes any descriptor of the file
 * (which lets go of every record lock it holds on it): only the
 * supervisor holds it, which opens the file once. False with errno's
 * reason, and nothing taken: EAGAIN or EACCES where another holds a lock
 * that conflicts; another reason where the file system has no such locks
 * (EINVAL, ENOLCK, EOPNOTSUPP). */
bool lock_for_a_run(int fd);

/* Lets go of what lock_for_a_run() took: the description's lock first,
 * which the shell's copy of standard output's description would hold
 * on, and then this process's mark, so that no next run through the same
 * description takes the mark while the description's lock, which it
 * would take for its own, is still to be let go. */
void unlock_after_a_run(int fd);

/* Who holds the lock that refused lock_for_a_run(): a run (its mark, or an
 * open file description lock, which belongs to no process), another
 * process with a record lock (`pid`, lockf(3), Python's fcntl.lockf), or
 * none found (let go meanwhile). */
enum class Holder { None, Run, Process };
Holder lock_holder(int fd, pid_t& pid);

}  // namespace qel_import

#endif
