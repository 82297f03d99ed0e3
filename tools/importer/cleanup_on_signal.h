/* What a signal that ends the importer leaves behind: nothing of its own.
 *
 * Every signal whose default action ends the process (SIGINT, SIGHUP,
 * SIGTERM, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGPOLL, SIGPROF,
 * SIGVTALRM, SIGXCPU, SIGSTKFLT, SIGPWR, the real-time signals, and the
 * signals of a crash: SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV,
 * SIGSYS) first removes the folder the unit was unpacked into and a CSV
 * file the importer made but has not begun to write, and then ends the
 * importer as it asks, at once, also in the middle of a step of the unit.
 * A signal that was ignored when the handler was put in place (as nohup
 * ignores SIGHUP), or that something else in the process already
 * handles, is left as it was. SIGXFSZ alone is ignored throughout, so that
 * a file-size limit fails the write that passes it.
 *
 * The handler is in place while there is something to remove, and stays
 * so until that is removed: a second signal, the same or another, at once
 * or in another thread, waits for the first one's clean-up, which is then
 * raised again with its default action. */
#ifndef QEL_IMPORT_CLEANUP_ON_SIGNAL_H
#define QEL_IMPORT_CLEANUP_ON_SIGNAL_H

#include <signal.h>

namespace qel_import {

/* What a signal removes. */
enum class Removed { Folder, File };

/* The most components an entry of the unpacked unit may have in its name
 * ("binaries/linux64/unit.so" has 3) for a signal's clean-up to reach
 * it. */
constexpr int kDeepestEntry = 64;

/* Has a signal remove the folder (with everything in it, links not
 * followed) or the file at `path`, or nothing of the kind with an empty
 * path. False, and nothing recorded, for a path longer than PATH_MAX. */
bool remove_on_signal(Removed what, const char* path);

/* Ignores SIGXFSZ, which then fails the write that passes a file-size
 * limit (EFBIG) as a full disk does, where it would kill the importer
 * with a row cut short. */
void ignore_file_size_signal();

/* The ending signals that come from outside held (blocked) while a
 * folder or a file comes into being, so that none is left between its
 * making and its recording; a signal meanwhile comes once they are let
 * go. */
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld() { release(); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    void release();

private:
    sigset_t before_;
    bool held_ = true;
};

}  // namespace qel_import

#endif
