#include "supervisor.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "csv_lock.h"
#include "remover.h"
#include "remover_words.h"
#include "run_record.h"

namespace qel_import {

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
 * for as long as it takes to arrive: a stop signal returns once the
 * process is continued, with the signal held again. */
void take_now(int sig) {
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, sig);
    raise(sig);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    sigprocmask(SIG_BLOCK, &just_this, nullptr);
}

/* Writes the one byte that a process waiting on the pipe `fd` takes as
 * its word. */
void write_word(int fd) {
    const char word = 1;
    while (write(fd, &word, 1) < 0 && errno == EINTR) {
    }
}

/* In a run whose supervisor is gone before its word that lets the run go
 * on (the pipe ends without it, or cannot be read): the run ends at
 * once. The supervisor's death closes its end of the pipe before the
 * system sends the run its death signal (PR_SET_PDEATHSIG), which may
 * come after the run has gone on a while. Every descriptor goes first,
 * the CSV file's and its lock among them, and then the run's copy of the
 * supervisor's end of the remover's socket (`words`, -1 for none), whose
 * closing wakes the remover, told of no run: a close returns only once
 * the file is let go, so that the run's own hold of the lock is gone by
 * then. */
[[noreturn]] void end_unheard(int words) {
    close_all_but(words, 0);
    if (words >= 0) close(words);
    _exit(1);
}

/* The seconds the supervisor waits for the remover's word that it is
 * ready, and for its end after telling it to end, at most: it answers at
 * once, unless it is stopped or traced. */
constexpr double kRemoverSeconds = 3;

/* The seconds it then waits for a remover it killed to be reported dead:
 * one traced by a debugger is reported only once the debugger lets it
 * go, and is left to the system to reap. */
constexpr double kKilledRemoverSeconds = 1;

/* What the supervisor says of a remover that exited with `status`. */
std::string remover_failure(int status) {
    switch (WEXITSTATUS(status)) {
    case kCannotLeave:
        return "could not leave the importer's session and take its own name (setsid, prctl)";
    case kCannotSend:
        return "could not say that it is ready (sendmsg failed)";
    case kCannotReceive:
        return "could not receive a word from the importer (recvmsg failed, or a descriptor "
               "passed along was cut)";
    default:
        return "ended with exit status " + std::to_string(WEXITSTATUS(status));
    }
}

/* The seconds from `began` on the monotonic clock. */
double seconds_since(const timespec& began) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - began.tv_sec) + (double)(now.tv_nsec - began.tv_nsec) * 1e-9;
}

timespec as_timespec(double seconds) {
    return {(time_t)seconds, (long)((seconds - (double)(time_t)seconds) * 1e9)};
}

/* Reaps the child `pid` where it ends within `seconds`, its status in
 * `status`; whether it did. SIGCHLD is held (blocked) by the caller, and
 * waited for here. */
bool reaped_within(pid_t pid, double seconds, int& status) {
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    for (;;) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) return true;
        /* Reaped already, or none of this process's. */
        if (ended < 0 && errno != EINTR) return true;
        const double left = seconds - seconds_since(began);
        if (left <= 0) return false;
        const timespec wait = as_timespec(left);
        sigtimedwait(&child, nullptr, &wait);
    }
}

/* Every signal but those whose default action neither ends nor stops a
 * process, and those that cannot be caught. */
bool may_be_passed_on(int sig) {
    return sig != SIGKILL && sig != SIGSTOP && sig != SIGCHLD && sig != SIGURG && sig != SIGWINCH;
}

/* The signals that stop a job: the terminal sends them to its whole
 * process group. */
bool stops_the_job(int sig) { return sig == SIGTSTP || sig == SIGTTIN || sig == SIGTTOU; }

/* The signals of a crash, which a unit's fault in a call ends the run
 * with, whether or not a core is dumped. */
bool is_crash(int sig) {
    return sig == SIGSEGV || sig == SIGBUS || sig == SIGABRT || sig == SIGFPE || sig == SIGILL;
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
    /* An ignored SIGCHLD would let the run and the remover go unwaited
     * for. */
    sigaction(SIGCHLD, nullptr, &child_signal_at_start_);
    set_default_action(SIGCHLD);
    sigprocmask(SIG_BLOCK, &waited_, nullptr);
    void* page =
        mmap(nullptr, sizeof(RunRecord), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        record_error_ = errno;
        return;
    }
    record_ = new (page) RunRecord();
    start_remover();
}

Supervisor::~Supervisor() {
    if (in_run_) {
        record_->done = true;
        return;
    }
    remove_what_was_made(true);
    end_remover();
    sigaction(SIGCHLD, &child_signal_at_start_, nullptr);
    sigprocmask(SIG_SETMASK, &mask_at_start_, nullptr);
}

/* The remover is a child of this process, so that this process reaps it
 * whoever the system's first process is (a container's may reap nothing),
 * in a session of its own. Nothing is made until it says that it is out of
 * this process group: a group kill in the moment before would take it
 * with this process. Without it (no process to be had, or no word from
 * it within a few seconds) the run goes on as before, and says so. */
void Supervisor::start_remover() {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) {
        go_on_alone(std::string("cannot be started (socketpair: ") + strerror(errno) + ")");
        return;
    }
    const pid_t remover = fork();
    if (remover == 0) {
        close(pair[0]);
        remove_once_orphaned(pair[1], record_);
    }
    const int reason = errno;
    close(pair[1]);
    if (remover < 0) {
        close(pair[0]);
        go_on_alone(std::string("cannot be started (fork: ") + strerror(reason) + ")");
        return;
    }
    remover_ = remover;
    words_ = pair[0];
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    for (;;) {
        const double left = kRemoverSeconds - seconds_since(began);
        pollfd word = {words_, POLLIN, 0};
        const int n = left > 0 ? poll(&word, 1, (int)(left * 1000) + 1) : 0;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            drop_remover(std::string("could not be heard (poll: ") + strerror(errno) + ")");
            return;
        }
        if (n == 0) {
            drop_remover("did not say within " + std::to_string((int)kRemoverSeconds) +
                         " s that it is ready");
            return;
        }
        Message ready;
        int fd = -1;
        const Got got = receive_message(words_, ready, fd);
        if (fd >= 0) close(fd);
        if (got == Got::Interrupted) continue;
        if (got == Got::Message && ready.word == kReady) return;
        drop_remover(got == Got::Failed && errno != 0
                         ? std::string("could not be heard (recvmsg: ") + strerror(errno) + ")"
                         : std::string());
        return;
    }
}

void Supervisor::tell(unsigned char word, Thing thing, const Made* made, int fd) {
    if (words_ < 0) return;
    Message message;
    memset(&message, 0, sizeof message);
    message.word = word;
    message.thing = (unsigned char)thing;
    message.run = run_;
    if (made != nullptr) {
        message.device = made->device;
        message.inode = made->inode;
        message.changed = made->changed;
        memcpy(message.name, made->name.data(), std::min(made->name.size(), (size_t)NAME_MAX));
    }
    if (!send_message(words_, message, fd)) {
        /* A remover that missed a word would remove the wrong things, or
         * not the right ones. One that has ended (its end is closed) says
         * why by its status. */
        const bool ended = errno == EPIPE || errno == ECONNRESET;
        drop_remover(ended ? std::string()
                           : std::string("could not be told what the run does (sendmsg: ") +
                                 strerror(errno) + ")");
    }
}

void Supervisor::about_to_make(Thing thing, const Made& made) {
    /* A name too long to be made is not made: a part of it would name
     * another file. */
    if (made.name.size() <= NAME_MAX) tell(kMaking, thing, &made, made.folder);
}

void Supervisor::made(Thing thing, const Made& made) {
    (thing == Thing::CsvFile ? file_ : folder_) = made;
    tell(kMade, thing, &made);
}

void Supervisor::not_made(Thing thing) { tell(kNotMade, thing, nullptr); }

void Supervisor::drop_remover(const std::string& why) {
    if (remover_ < 0) return;
    /* Killed before its end of the words is closed: a remover that finds
     * it closed takes this process for killed, and removes what it was
     * told of while the run goes on. Killed before its end is looked at:
     * it ended by itself where it did, which its status says. One killed
     * from outside before, alone, is replaced by none, without a word, as
     * in the run. */
    kill(remover_, SIGKILL);
    close(words_);
    words_ = -1;
    int status = 0;
    const bool reaped = reaped_within(remover_, kKilledRemoverSeconds, status);
    remover_ = -1;
    if (!why.empty()) {
        go_on_alone(why);
    } else if (reaped && WIFEXITED(status)) {
        go_on_alone(remover_failure(status));
    }
}

void Supervisor::go_on_alone(const std::string& why) {
    if (alone_said_) return;
    alone_said_ = true;
    say(std::string("no remover (") + kRemoverName + ") watches the run, as it " + why +
        ": were qel_import killed by SIGKILL, what the run made would be left (the folder the "
        "unit is unpacked into, a CSV file it made, without its header)");
}

bool Supervisor::remover_ended() {
    int status = 0;
    if (remover_ < 0 || waitpid(remover_, &status, WNOHANG) != remover_) return false;
    remover_ = -1;
    close(words_);
    words_ = -1;
    /* One killed alone, from outside, is replaced by none, and says
     * nothing of an exchange. */
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0) go_on_alone(remover_failure(status));
    return true;
}

void Supervisor::end_remover() {
    if (remover_ < 0 || remover_ended()) return;
    Message end;
    memset(&end, 0, sizeof end);
    end.word = kEnd;
    /* Not told (it ended meanwhile, or the word failed), it is killed. */
    const bool told = send_message(words_, end, -1);
    close(words_);
    words_ = -1;
    int status = 0;
    bool reaped = told && reaped_within(remover_, kRemoverSeconds, status);
    if (!reaped) {
        /* Unreaped, its process ID is still its own. Stopped, it ends at
         * once; traced, it is reported dead only once its tracer lets it
         * go, and is left to the system to reap then. */
        kill(remover_, SIGKILL);
        reaped = reaped_within(remover_, kKilledRemoverSeconds, status);
    }
    if (reaped && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        go_on_alone(remover_failure(status));
    }
    remover_ = -1;
}

bool Supervisor::start_run(std::string& error) {
    if (record_ == nullptr) {
        error = std::string("cannot start the run: ") + strerror(record_error_);
        return false;
    }
    const pid_t supervisor = getpid();
    /* The run waits on it until the remover holds the run's identity:
     * were this process killed before, the remover could not tell when
     * the run has ended, and a run that outlives its supervisor a while (a
     * unit may let it) would write on after the removal. Without the pipe
     * the run goes on at once. */
    int go[2] = {-1, -1};
    if (pipe2(go, O_CLOEXEC) != 0) go[0] = go[1] = -1;
    fflush(nullptr);
    run_ = fork();
    if (run_ < 0) {
        error = std::string("cannot start the run: ") + strerror(errno);
        for (const int fd : go) {
            if (fd >= 0) close(fd);
        }
        return false;
    }
    if (run_ > 0) {
        if (go[0] >= 0) close(go[0]);
        /* Taken before the run is let go, and so before it can have been
         * reaped: its ID cannot be another process's yet. */
        int run_end = -1;
#ifdef SYS_pidfd_open
        run_end = (int)syscall(SYS_pidfd_open, run_, 0);
#endif
        tell(kRun, Thing::UnpackingFolder, nullptr, run_end);
        if (run_end >= 0) close(run_end);
        if (go[1] >= 0) {
            write_word(go[1]);
            close(go[1]);
        }
        supervise();
    }
    in_run_ = true;
    record = record_;
    /* The run does not outlive its supervisor, were it killed first. */
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != supervisor) raise(SIGKILL);
    if (go[1] >= 0) close(go[1]);
    if (go[0] >= 0) {
        char now;
        ssize_t got;
        while ((got = read(go[0], &now, 1)) < 0 && errno == EINTR) {
        }
        if (got != 1) end_unheard(words_);
        close(go[0]);
    }
    /* The supervisor's end of the remover's socket is its own once the
     * remover knows the run: its closing tells the remover that the
     * supervisor is gone. Until then the run holds it too, so that a
     * supervisor killed before its word of the run closes it only once
     * the run, killed with it or ended without the word, has gone as well,
     * and let go of the CSV file's lock: the remover, told of no run to
     * wait for, found the file locked by the dying run and left it. */
    if (words_ >= 0) close(words_);
    words_ = -1;
    remover_ = -1;
    for (const Made* made : {&folder_, &file_}) {
        if (made->folder >= 0) close(made->folder);
    }
    sigaction(SIGCHLD, &child_signal_at_start_, nullptr);
    sigprocmask(SIG_SETMASK, &mask_at_start_, nullptr);
    return true;
}

void Supervisor::supervise() {
    /* A remover dropped as the run started was waited for by SIGCHLD,
     * which may have taken the run's own: its end is looked for first. */
    int ended = 0;
    if (run_ended(ended)) end_as(ended);
    for (;;) {
        siginfo_t info;
        const int sig = sigwaitinfo(&waited_, &info);
        if (sig < 0) continue;
        if (sig == SIGCHLD) {
            remover_ended();
            int status = 0;
            if (run_ended(status)) end_as(status);
        } else {
            /* Also one sent to the process group, which the run has had
             * too: a second one changes nothing. */
            kill(run_, sig);
            if (stops_the_job(sig)) {
                stop_wanted_ = sig;
            } else {
                /* A run stopped alone (by its own ID, a debugger) acts on
                 * no signal until it is continued. The continue answers a
                 * stop still wanted too. */
                if (sig != SIGCONT) kill(run_, SIGCONT);
                stop_wanted_ = 0;
            }
        }
        if (stop_wanted_ != 0 && run_stopped_) stop_now();
    }
}

/* Whether the run has ended, its status in `status`; whether it is
 * stopped is noted. */
bool Supervisor::run_ended(int& status) {
    while (waitpid(run_, &status, WNOHANG | WUNTRACED | WCONTINUED) == run_) {
        if (WIFEXITED(status) || WIFSIGNALED(status)) return true;
        run_stopped_ = WIFSTOPPED(status);
    }
    return false;
}

/* The job is stopping, and the run with it: this process stops by the
 * signal it got, so that a shell sees the job stopped. The SIGCONT that
 * continues it goes on to the run. One already here (fg came before this
 * process got so far) has answered the stop: raising the stop signal
 * would throw it away, and leave both processes stopped. It goes on to
 * the run next. */
void Supervisor::stop_now() {
    const int sig = stop_wanted_;
    stop_wanted_ = 0;
    sigset_t pending;
    if (sigismember(&waited_, SIGCONT) == 1 && sigpending(&pending) == 0 &&
        sigismember(&pending, SIGCONT) == 1) {
        return;
    }
    take_now(sig);
}

void Supervisor::end_as(int status) {
    remove_what_was_made(true);
    end_remover();
    if (rows_ >= 0) unlock_after_a_run(rows_);
    if (WIFSIGNALED(status) && (WCOREDUMP(status) || is_crash(WTERMSIG(status)))) {
        /* A crash is the unit's, in the call it was in; a core is the
         * run's. The shell, which sees this process's end, can tell
         * neither. */
        const int sig = WTERMSIG(status);
        say(std::string("SIG") + (sigabbrev_np(sig) != nullptr ? sigabbrev_np(sig) : "?") + " (" +
            strsignal(sig) + ")" +
            (record_->call[0] != '\0' ? " during " + call_in_progress() : std::string()) +
            (WCOREDUMP(status) ? ": the run dumped core" : ""));
    }
    if (!WIFSIGNALED(status) && !record_->done) {
        /* The unit's exit(), in the run's place: whatever its status, the
         * run did not finish. */
        const std::string ended =
            record_->call[0] != '\0' ? "the unit ended the process during " + call_in_progress()
                                     : std::string("the run ended before it was done");
        say(ended + " (exit status " + std::to_string(WEXITSTATUS(status)) + ")");
    }
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        /* A core of this process's own would be taken for the run's: a
         * core handler (a core_pattern that is a pipe) takes one whatever
         * the size limit says, but none of a process that is not
         * dumpable. Each step goes on where it fails. */
        prctl(PR_SET_DUMPABLE, 0);
        struct rlimit core;
        if (getrlimit(RLIMIT_CORE, &core) == 0) {
            core.rlim_cur = 0;
            setrlimit(RLIMIT_CORE, &core);
        }
        set_default_action(sig);
        take_now(sig);
        _exit(128 + sig);
    }
    _exit(record_->done ? WEXITSTATUS(status) : 1);
}

void Supervisor::remove_what_was_made(bool tell) {
    std::string left;
    if (!remove_made(folder_, left) && tell) {
        const std::string folder = path_of(folder_);
        say("the folder the unit was unpacked into is left, " + folder + ": cannot remove " +
            folder.substr(0, folder.size() - folder_.name.size()) + left);
    }
    struct stat st;
    const uint64_t whole = record_ != nullptr ? record_->header_size : 0;
    left.clear();
    if (still_there(file_, st) && !(whole > 0 && (uint64_t)st.st_size >= whole) &&
        !remove_made(file_, left) && tell) {
        const std::string file = path_of(file_);
        say("the CSV file the run made is left without its header, " + file + ": cannot remove " +
            file.substr(0, file.size() - file_.name.size()) + left);
    }
}

void Supervisor::say(const std::string& message) const {
    if (record_ != nullptr && record_->progress_line) {
        fputs("\r\033[K", stderr);
        record_->progress_line = false;
    }
    fprintf(stderr, "qel_import: %s\n", message.c_str());
}

std::string Supervisor::call_in_progress() const {
    return std::string(record_->call) + (record_->where[0] != '\0' ? " " : "") + record_->where;
}

void calling(const char* call) {
    if (record == nullptr) return;
    const size_t n = strnlen(call, sizeof record->call - 1);
    memcpy(record->call, call, n);
    record->call[n] = '\0';
}

void calling_where(const char* where, const std::string& at) {
    if (record == nullptr) return;
    /* Once or twice a step: no string is made for it. */
    const size_t room = sizeof record->where - 1;
    const size_t n = strnlen(where, room);
    const size_t m = std::min(at.size(), room - n);
    memcpy(record->where, where, n);
    memcpy(record->where + n, at.data(), m);
    record->where[n + m] = '\0';
}

void note_header_size(uint64_t size) {
    if (record != nullptr) record->header_size = size;
}

void note_progress_line(bool shown) {
    if (record != nullptr) record->progress_line = shown;
}

}  // namespace qel_import
