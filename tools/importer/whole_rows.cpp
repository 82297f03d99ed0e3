#include "whole_rows.h"

#include <errno.h>
#include <signal.h>
#include <string.h>
#include <sys/stat.h>

#include <atomic>
#include <initializer_list>

namespace qel_import {

namespace {

/* Where the run is, as the handler finds it: outside a row's write, in
 * one, or a signal's number, noted in a row's write or ending the run.
 * One word, changed only by atomic exchanges: a unit's thread may take
 * the signal while the run writes, and a signal noted as the row ends is
 * then either found by row_ends() or ends the run itself. */
constexpr int kOutside = 0;
constexpr int kInRow = -1;
std::atomic<int> where{kOutside};
static_assert(std::atomic<int>::is_always_lock_free, "a handler may use it");

/* Ends the process by `sig` now, by its default action: in a handler,
 * where `sig` is held, once it is let through. Calls that are safe in a
 * handler only. */
void end_by(int sig) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
    raise(sig);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, sig);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
}

void on_ending_signal(int sig) {
    const int saved_errno = errno;
    int seen = where.load();
    for (;;) {
        if (seen == kOutside) {
            /* No row begins from here on: the run ends now. */
            if (where.compare_exchange_weak(seen, sig)) {
                end_by(sig);
                break;
            }
        } else if (seen == kInRow) {
            /* For row_ends(), once the row is in the file. */
            if (where.compare_exchange_weak(seen, sig)) break;
        } else {
            /* Another signal ends the run, now or after the row. */
            break;
        }
    }
    errno = saved_errno;
}

}  // namespace

void end_between_rows(int rows) {
    /* Rows that go to a pipe or a terminal are not held anyway (row_begins()
     * is for a regular file's), and there the default action is what
     * ends the command by the signal sent: the kernel ends the process as
     * the signal is sent, where a handler would have to run first, and the
     * same Ctrl-C ends the pipe's reader too: the run's write waiting on
     * the full pipe then fails, and its SIGPIPE would come before the
     * handler and end the command by itself. A file whose kind cannot be
     * had is taken for one of those. */
    struct stat st;
    if (fstat(rows, &st) != 0 || !S_ISREG(st.st_mode)) return;
    sigset_t blocked;
    if (sigprocmask(SIG_BLOCK, nullptr, &blocked) != 0) return;
    for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction found;
        /* Where it cannot be asked or set, the signal keeps its default
         * action, which may cut the row it comes in. */
        if (sigaction(sig, nullptr, &found) != 0 || (found.sa_flags & SA_SIGINFO) != 0 ||
            found.sa_handler != SIG_DFL || sigismember(&blocked, sig) != 0) {
            continue;
        }
        struct sigaction action;
        memset(&action, 0, sizeof action);
        action.sa_handler = on_ending_signal;
        sigemptyset(&action.sa_mask);
        for (const int held : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&action.sa_mask, held);
        /* A unit's call that a noted signal interrupts goes on, as it would
         * have were the signal not there. */
        action.sa_flags = SA_RESTART;
        sigaction(sig, &action, nullptr);
    }
}

void row_begins() {
    int seen = kOutside;
    /* A signal that a unit's thread took just now ends the run. */
    if (!where.compare_exchange_strong(seen, kInRow)) end_by(seen);
}

void row_ends() {
    int seen = kInRow;
    if (!where.compare_exchange_strong(seen, kOutside)) end_by(seen);
}

}  // namespace qel_import
