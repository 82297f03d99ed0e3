/* What a signal that ends the importer leaves behind: nothing of its own.
 *
 * The signals with which a program that cleans up after itself is ended
 * (SIGINT, SIGHUP, SIGTERM, SIGQUIT, SIGPIPE) first stop the unzip program
 * at work, remove the folder the unit was unpacked into and a CSV file the
 * importer made but has not begun to write, and then end the importer as
 * they ask, at once, also in the middle of a step of the unit. A signal
 * that was ignored when the handler was put in place (as nohup ignores
 * SIGHUP) stays ignored.
 *
 * The handler is in place while there is something to remove, and stays
 * so until that is removed: a second signal, the same or another, at once
 * or in another thread, waits for the first one's clean-up, which is then
 * raised again with its default action. */
#ifndef QEL_IMPORT_CLEANUP_ON_SIGNAL_H
#define QEL_IMPORT_CLEANUP_ON_SIGNAL_H

#include <signal.h>
#include <sys/types.h>

namespace qel_import {

/* What a signal removes. */
enum class Removed { Folder, File };

/* Has a signal remove the folder (with everything in it, links not
 * followed) or the file at `path`, or nothing of the kind with an empty
 * path. False, and nothing recorded, for a path longer than PATH_MAX. */
bool remove_on_signal(Removed what, const char* path);

/* Has a signal kill (SIGKILL) and wait for the child `pid` before it
 * removes anything, or none with 0. */
void stop_on_signal(pid_t pid);

/* Ignores SIGXFSZ, which then fails the write that passes a file-size
 * limit (EFBIG) as a full disk does, where it would kill the importer
 * with a row cut short; the programs it runs get SIGXFSZ as it was. */
void ignore_file_size_signal();

/* In a child made to run a program: the signals as the importer found
 * them (its handler gone, SIGXFSZ as it was) and the mask `mask`. */
void restore_signals_for_program(const sigset_t& mask);

/* The ending signals held (blocked) while a folder, a file or a process
 * comes into being, so that none is left between its making and its
 * recording; a signal meanwhile comes once they are let go. */
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld() { release(); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    /* The mask as it was before. */
    const sigset_t& before() const { return before_; }
    void release();

private:
    sigset_t before_;
    bool held_ = true;
};

}  // namespace qel_import

#endif
