#include "supervisor.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <new>

namespace qel_import {

/* What the run tells its supervisor, in a page both share; read once the
 * run has ended. */
struct RunRecord {
    /* The unit's call in progress, as the supervisor's message names it. */
    char call[256];
    /* The size of a CSV file the run made once its header is whole; 0
     * before the header is written. */
    uint64_t header_size;
    /* Whether main() has returned in the run. */
    bool done;
};

namespace {

/* The run's record, in the run. */
RunRecord* record = nullptr;

void set_action(int sig, void (*handler)(int)) {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

void set_default_action(int sig) { set_action(sig, SIG_DFL); }

/* Raises `sig`, which this process holds blocked, and lets it through
 * for as long as it takes to arrive. */
void take_now(int sig) {
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, sig);
    raise(sig);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    sigprocmask(SIG_BLOCK, &just_this, nullptr);
}

/* Every signal but those whose default action neither ends nor stops a
 * process, and those that cannot be caught. */
bool may_be_passed_on(int sig) {
    return sig != SIGKILL && sig != SIGSTOP && sig != SIGCHLD && sig != SIGURG && sig != SIGWINCH;
}

}  // namespace

void ignore_file_size_signal() { set_action(SIGXFSZ, SIG_IGN); }

Supervisor::Supervisor() {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_BLOCK, &none, &mask_at_start_);
    sigemptyset(&passed_on_);
    for (int sig = 1; sig < NSIG; ++sig) {
        struct sigaction found;
        /* The C library's own signals cannot be queried. */
        if (may_be_passed_on(sig) && sigaction(sig, nullptr, &found) == 0 &&
            (found.sa_flags & SA_SIGINFO) == 0 && found.sa_handler == SIG_DFL &&
            sigismember(&mask_at_start_, sig) == 0) {
            sigaddset(&passed_on_, sig);
        }
    }
    waited_ = passed_on_;
    sigaddset(&waited_, SIGCHLD);
    /* An ignored SIGCHLD would let the run go unwaited for. */
    sigaction(SIGCHLD, nullptr, &child_signal_at_start_);
    set_default_action(SIGCHLD);
    sigprocmask(SIG_BLOCK, &waited_, nullptr);
}

Supervisor::~Supervisor() {
    if (in_run_) {
        record_->done = true;
        return;
    }
    remove_what_was_made();
    sigaction(SIGCHLD, &child_signal_at_start_, nullptr);
    sigprocmask(SIG_SETMASK, &mask_at_start_, nullptr);
}

bool Supervisor::start_run(std::string& error) {
    void* page =
        mmap(nullptr, sizeof(RunRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        error = std::string("cannot start the run: ") + strerror(errno);
        return false;
    }
    record_ = new (page) RunRecord();
    const pid_t supervisor = getpid();
    fflush(nullptr);
    run_ = fork();
    if (run_ < 0) {
        error = std::string("cannot start the run: ") + strerror(errno);
        return false;
    }
    if (run_ > 0) supervise();
    in_run_ = true;
    record = record_;
    /* The run does not outlive its supervisor, were it killed first. */
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != supervisor) raise(SIGKILL);
    for (const Made* made : {&folder_, &file_}) {
        if (made->folder >= 0) close(made->folder);
    }
    sigaction(SIGCHLD, &child_signal_at_start_, nullptr);
    sigprocmask(SIG_SETMASK, &mask_at_start_, nullptr);
    return true;
}

void Supervisor::supervise() {
    for (;;) {
        siginfo_t info;
        const int sig = sigwaitinfo(&waited_, &info);
        int status = 0;
        if (sig == SIGCHLD) {
            if (run_ended(status)) end_as(status);
        } else if (sig > 0) {
            /* Also one sent to the process group, which the run has had
             * too: a second one changes nothing. */
            kill(run_, sig);
        }
    }
}

/* Whether the run has ended, its status in `status`; a run that stopped
 * is followed. */
bool Supervisor::run_ended(int& status) {
    while (waitpid(run_, &status, WNOHANG | WUNTRACED | WCONTINUED) == run_) {
        if (WIFEXITED(status) || WIFSIGNALED(status)) return true;
        if (WIFSTOPPED(status)) stop_as(WSTOPSIG(status));
    }
    return false;
}

/* The run has stopped (Ctrl-Z, SIGTTOU under stty tostop, SIGSTOP): this
 * process stops by the same signal. The SIGCONT that continues it goes on
 * to the run. */
void Supervisor::stop_as(int sig) {
    if (sigismember(&passed_on_, sig) == 1) {
        take_now(sig);
    } else {
        raise(SIGSTOP);
    }
}

void Supervisor::end_as(int status) {
    remove_what_was_made();
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        /* A core file is the run's: this process leaves none over it. */
        struct rlimit core;
        if (getrlimit(RLIMIT_CORE, &core) == 0) {
            core.rlim_cur = 0;
            setrlimit(RLIMIT_CORE, &core);
        }
        set_default_action(sig);
        take_now(sig);
        _exit(128 + sig);
    }
    if (!record_->done) {
        /* The unit's exit(), in the run's place: whatever its status, the
         * run did not finish. */
        const std::string ended =
            record_->call[0] != '\0' ? std::string("the unit ended the process during ") + record_->call
                                     : std::string("the run ended before it was done");
        fprintf(stderr, "qel_import: %s (exit status %d)\n", ended.c_str(), WEXITSTATUS(status));
        _exit(1);
    }
    _exit(WEXITSTATUS(status));
}

void Supervisor::remove_what_was_made() {
    remove_made(folder_);
    struct stat st;
    const uint64_t whole = record_ != nullptr ? record_->header_size : 0;
    if (still_there(file_, st) && !(whole > 0 && (uint64_t)st.st_size >= whole)) remove_made(file_);
}

void calling(const char* call, const std::string& at) {
    if (record == nullptr) return;
    const size_t room = sizeof record->call - 1;
    const size_t n = strnlen(call, room);
    const size_t m = std::min(at.size(), room - n);
    memcpy(record->call, call, n);
    memcpy(record->call + n, at.data(), m);
    record->call[n + m] = '\0';
}

void note_header_size(uint64_t size) {
    if (record != nullptr) record->header_size = size;
}

}  // namespace qel_import
