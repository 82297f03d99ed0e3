#include "cleanup_on_signal.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdint.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qel_import {

namespace {

/* The handler runs wherever the signal finds the importer, inside the
 * unit's code too, so it calls only functions that are safe there: system
 * calls on paths and descriptors, no allocation, no stdio. */

/* The signals sent from outside that end a process by default, and
 * those of a crash, which may also be sent. */
const int kSentSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGPIPE,   SIGALRM, SIGTERM,
                            SIGUSR1, SIGUSR2, SIGPOLL, SIGPROF,   SIGVTALRM,
                            SIGXCPU, SIGSTKFLT, SIGPWR};
const int kCrashSignals[] = {SIGILL, SIGTRAP, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};

/* What a signal removes, empty where there is nothing. */
char folder_path[PATH_MAX];
char file_path[PATH_MAX];

/* 1 once a signal has begun the clean-up, in whichever thread. */
int cleaning_up = 0;

/* The dispositions the handler replaced, by signal number, for when
 * there is nothing left to remove. */
struct sigaction found_actions[NSIG];
bool installed[NSIG];
bool handler_in_place = false;

/* A stack of the handler's own, so that a crash by an overflow of the
 * importer's stack still gets its clean-up; large enough for the
 * removal's descent into the deepest folder. */
alignas(16) char handler_stack[256 * 1024];

/* The ending signals that come from outside: those above and the
 * real-time ones, whose default action ends the process too. */
void add_sent_signals(sigset_t& set) {
    for (int sig : kSentSignals) sigaddset(&set, sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
}

sigset_t handled_signals() {
    sigset_t set;
    sigemptyset(&set);
    add_sent_signals(set);
    for (int sig : kCrashSignals) sigaddset(&set, sig);
    return set;
}

bool is_dot_or_dot_dot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

/* Removes the folder `name` in the folder `parent` with everything in it,
 * links not followed, down to entries `kDeepestEntry` levels below the
 * folder of depth 0. The entries are read again after a pass that removed
 * some, until one removes none, as removing while reading may skip some. */
void remove_tree_at(int parent, const char* name, int depth) {
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        /* Entries as the kernel hands them out. */
        struct Entry {
            uint64_t inode;
            int64_t offset;
            unsigned short length;
            unsigned char type;
            char name[1];
        };
        alignas(8) char buffer[1024];
        for (bool removed = true; removed;) {
            removed = false;
            lseek(fd, 0, SEEK_SET);
            long n;
            while ((n = syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0) {
                for (long at = 0; at < n;) {
                    const Entry* e = reinterpret_cast<const Entry*>(buffer + at);
                    at += e->length;
                    if (is_dot_or_dot_dot(e->name)) continue;
                    if (unlinkat(fd, e->name, 0) == 0) {
                        removed = true;
                    } else if (errno == EISDIR && depth + 1 < kDeepestEntry) {
                        remove_tree_at(fd, e->name, depth + 1);
                        removed = removed || faccessat(fd, e->name, F_OK, AT_SYMLINK_NOFOLLOW) != 0;
                    }
                }
            }
        }
        close(fd);
    }
    unlinkat(parent, name, AT_REMOVEDIR);
}

void clean_up_and_end(int sig) {
    if (__atomic_exchange_n(&cleaning_up, 1, __ATOMIC_SEQ_CST) != 0) {
        /* Another thread cleans up, and then ends the importer. */
        for (;;) pause();
    }
    if (folder_path[0] != '\0') remove_tree_at(AT_FDCWD, folder_path, 0);
    if (file_path[0] != '\0') unlink(file_path);
    /* Only now the signal does what it asks; the others, held while the
     * handler runs, are not taken any more. */
    struct sigaction by_default;
    memset(&by_default, 0, sizeof by_default);
    by_default.sa_handler = SIG_DFL;
    sigemptyset(&by_default.sa_mask);
    sigaction(sig, &by_default, nullptr);
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, sig);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(sig);
    _exit(128 + sig);
}

void put_handler_in_place() {
    static bool stack_given = false;
    if (!stack_given) {
        stack_t stack;
        memset(&stack, 0, sizeof stack);
        stack.ss_sp = handler_stack;
        stack.ss_size = sizeof handler_stack;
        stack_given = sigaltstack(&stack, nullptr) == 0;
    }
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = clean_up_and_end;
    action.sa_flags = SA_ONSTACK;
    action.sa_mask = handled_signals();
    for (int sig = 1; sig < NSIG; ++sig) {
        installed[sig] = false;
        if (sigismember(&action.sa_mask, sig) == 1 &&
            sigaction(sig, nullptr, &found_actions[sig]) == 0 &&
            (found_actions[sig].sa_flags & SA_SIGINFO) == 0 &&
            found_actions[sig].sa_handler == SIG_DFL) {
            installed[sig] = sigaction(sig, &action, nullptr) == 0;
        }
    }
    handler_in_place = true;
}

void give_back_found_actions() {
    for (int sig = 1; sig < NSIG; ++sig) {
        if (installed[sig]) sigaction(sig, &found_actions[sig], nullptr);
        installed[sig] = false;
    }
    handler_in_place = false;
}

/* The handler in place exactly while there is something to clean up.
 * Called with the signals held. */
void keep_handler_as_needed() {
    const bool needed = folder_path[0] != '\0' || file_path[0] != '\0';
    if (needed && !handler_in_place) put_handler_in_place();
    if (!needed && handler_in_place) give_back_found_actions();
}

}  // namespace

SignalsHeld::SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
    add_sent_signals(set);
    sigprocmask(SIG_BLOCK, &set, &before_);
}

void SignalsHeld::release() {
    if (held_) sigprocmask(SIG_SETMASK, &before_, nullptr);
    held_ = false;
}

bool remove_on_signal(Removed what, const char* path) {
    const size_t length = strlen(path);
    if (length >= PATH_MAX) return false;
    SignalsHeld held;
    char* recorded = what == Removed::Folder ? folder_path : file_path;
    memcpy(recorded, path, length + 1);
    keep_handler_as_needed();
    return true;
}

void ignore_file_size_signal() {
    struct sigaction ignore;
    memset(&ignore, 0, sizeof ignore);
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace qel_import
