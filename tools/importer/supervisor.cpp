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

namespace qel_import {

const char kRemoverName[] = "qel-import-rm";

/* What the run tells its supervisor, in a page both share (and the
 * remover, which forks from the supervisor); read once the run has
 * ended. */
struct RunRecord {
    /* The call in progress, and what the run is doing meanwhile, as the
     * supervisor's message names them. */
    char call[64];
    char where[256];
    /* The size of a CSV file the run made once its header is whole; 0
     * before the header is written. */
    uint64_t header_size;
    /* Whether main() has returned in the run. */
    bool done;
    /* Whether the run's progress line stands unfinished on the terminal. */
    bool progress_line;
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

/* The seconds the supervisor waits for the remover's word that it is
 * ready, and for its end after telling it to end, at most: it answers at
 * once, unless it is stopped or traced. */
constexpr double kRemoverSeconds = 3;

/* The seconds it then waits for a remover it killed to be reported dead:
 * one traced by a debugger is reported only once the debugger lets it
 * go, and is left to the system to reap. */
constexpr double kKilledRemoverSeconds = 1;

/* What the supervisor tells the remover, a message each, on a
 * SOCK_SEQPACKET socket pair, which keeps them apart and passes
 * descriptors along: a thing about to be made (its folder's descriptor
 * passed along), its identity once made, that it was not made, the run
 * (its process descriptor passed along, taken before the run can have
 * ended, where the system has them), and an ordinary end. The remover's
 * one word back says that it is out of the job. */
enum Word : unsigned char { kReady, kMaking, kMade, kNotMade, kRun, kEnd };

struct Message {
    unsigned char word;
    unsigned char thing;
    pid_t run;
    dev_t device;
    ino_t inode;
    char name[NAME_MAX + 1];
};

/* Room for one descriptor passed along, aligned as the system wants it. */
union PassedDescriptor {
    char room[CMSG_SPACE(sizeof(int))];
    cmsghdr aligned;
};

/* Sends `message` on `socket`, with the descriptor `fd` where it is one;
 * false with errno's reason where it cannot be sent. */
bool send_message(int socket, const Message& message, int fd) {
    iovec data = {const_cast<Message*>(&message), sizeof message};
    msghdr header;
    memset(&header, 0, sizeof header);
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    PassedDescriptor passed;
    if (fd >= 0) {
        memset(&passed, 0, sizeof passed);
        header.msg_control = passed.room;
        header.msg_controllen = sizeof passed.room;
        cmsghdr* rights = CMSG_FIRSTHDR(&header);
        rights->cmsg_level = SOL_SOCKET;
        rights->cmsg_type = SCM_RIGHTS;
        rights->cmsg_len = CMSG_LEN(sizeof(int));
        memcpy(CMSG_DATA(rights), &fd, sizeof fd);
    }
    for (;;) {
        const ssize_t sent = sendmsg(socket, &header, MSG_NOSIGNAL);
        if (sent == (ssize_t)sizeof message) return true;
        if (sent < 0 && errno == EINTR) continue;
        /* A packet socket sends a message whole or not at all. */
        if (sent >= 0) errno = EMSGSIZE;
        return false;
    }
}

/* What a receive gives: a message, the other end closed, a signal that
 * came first, or a failure (errno's reason; or a message cut short or
 * cut of its descriptor, MSG_TRUNC or MSG_CTRUNC, with errno 0), after
 * which the exchange cannot be trusted to go on. */
enum class Got { Message, Closed, Interrupted, Failed };

/* Receives a message from `socket`, and the descriptor passed along with
 * it in `fd` (else -1). */
Got receive_message(int socket, Message& message, int& fd) {
    fd = -1;
    memset(&message, 0, sizeof message);
    iovec data = {&message, sizeof message};
    PassedDescriptor passed;
    msghdr header;
    memset(&header, 0, sizeof header);
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    header.msg_control = passed.room;
    header.msg_controllen = sizeof passed.room;
    const ssize_t got = recvmsg(socket, &header, MSG_CMSG_CLOEXEC);
    if (got == 0) return Got::Closed;
    if (got < 0) return errno == EINTR ? Got::Interrupted : Got::Failed;
    for (cmsghdr* c = CMSG_FIRSTHDR(&header); c != nullptr; c = CMSG_NXTHDR(&header, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS &&
            c->cmsg_len == CMSG_LEN(sizeof(int))) {
            memcpy(&fd, CMSG_DATA(c), sizeof fd);
        }
    }
    /* A descriptor the system could not pass along (this process had no
     * room for it) is not received, and neither is a message cut short:
     * the word without it would name nothing, or the wrong thing. */
    if ((header.msg_flags & (MSG_CTRUNC | MSG_TRUNC)) != 0 || got != (ssize_t)sizeof message) {
        if (fd >= 0) close(fd);
        fd = -1;
        errno = 0;
        return Got::Failed;
    }
    message.name[sizeof message.name - 1] = '\0';
    return Got::Message;
}

/* Why the remover ends before it is told to, as its exit status says. */
enum RemoverFailure : int { kCannotLeave = 3, kCannotSend = 4, kCannotReceive = 5 };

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

/* Whether the process whose stat file is at `stat` has ended, not yet
 * reaped. */
bool is_zombie(const std::string& stat) {
    char text[512];
    const int fd = open(stat.c_str(), O_RDONLY | O_CLOEXEC);
    const ssize_t n = fd >= 0 ? read(fd, text, sizeof text - 1) : -1;
    if (fd >= 0) close(fd);
    if (n <= 0) return false;
    text[n] = '\0';
    const char* name_end = strrchr(text, ')');
    return name_end != nullptr && strncmp(name_end, ") Z", 3) == 0;
}

/* Closes the descriptors from `from` to `to`, at once where the system
 * can. */
void close_between(unsigned from, unsigned to) {
#ifdef SYS_close_range
    if (syscall(SYS_close_range, from, to, 0) == 0) return;
#endif
    struct rlimit limit;
    const unsigned most = getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < 1u << 20
                              ? (unsigned)limit.rlim_cur
                              : 1u << 20;
    for (unsigned fd = from; fd <= to && fd < most; ++fd) close((int)fd);
}

/* Closes every descriptor from 3 on but those of `keep` (-1 for none). */
void close_all_but(int* keep, int n) {
    std::sort(keep, keep + n);
    unsigned from = 3;
    for (int i = 0; i < n; ++i) {
        if (keep[i] < (int)from) continue;
        if ((unsigned)keep[i] > from) close_between(from, (unsigned)keep[i] - 1);
        from = (unsigned)keep[i] + 1;
    }
    close_between(from, ~0u);
}

/* In the remover: what it was told of a thing, and whether it was told
 * its identity. */
struct Told {
    Made made;
    bool identified = false;
};

/* Whether a CSV file that a run made, found with the status `st`, holds
 * no more than the run wrote there before its header was whole: nothing
 * where the run had not come to its header (`header_size` 0), less than
 * the header's `header_size` bytes where it had. A file that holds more
 * has grown since, and is a next run's, which took it once the run had
 * ended (its lock is let go as it ends too). */
bool holds_no_more_than_an_unfinished_header(const struct stat& st, uint64_t header_size) {
    return header_size == 0 ? st.st_size == 0 : (uint64_t)st.st_size < header_size;
}

/* In the remover, once the run has ended: what it was told of and is
 * still there goes, but for a CSV file that holds more than the run wrote
 * before its header was whole, or that another process holds locked (a
 * next run that took it meanwhile; held until the file is removed, so
 * that a run that opens it then is refused, as beside any other run). A
 * thing whose identity never came is removed only as a run that was just
 * starting leaves it. */
void remove_what_was_told(const Told& folder, const Told& file, const RunRecord* record) {
    std::string left;
    if (folder.identified) {
        remove_made(folder.made, left);
    } else {
        remove_if_just_made(folder.made, true);
    }
    if (!file.identified) {
        remove_if_just_made(file.made, false);
        return;
    }
    int held = -1;
    struct stat st;
    const uint64_t whole = record != nullptr ? record->header_size : 0;
    if (!locked_by_another(file.made, held) && still_there(file.made, st) &&
        holds_no_more_than_an_unfinished_header(st, whole)) {
        remove_made(file.made, left);
    }
    if (held >= 0) close(held);
}

/* In the remover: waits until the run `run` has ended, by its process
 * descriptor `run_end` where it has one, else by its process ID. */
void wait_for_the_run(pid_t run, int run_end) {
    if (run_end >= 0) {
        pollfd ended = {run_end, POLLIN, 0};
        for (;;) {
            const int n = poll(&ended, 1, -1);
            if (n > 0) return;
            if (n < 0 && errno == EINTR) continue;
            /* Watched by its ID from here on. */
            break;
        }
    }
    if (run <= 0) return;
    /* A zombie that nothing reaps has ended all the same. */
    const std::string stat = "/proc/" + std::to_string(run) + "/stat";
    while (kill(run, 0) == 0 && !is_zombie(stat)) usleep(10000);
}

/* The remover: waits for the supervisor's words. After an ordinary end
 * the supervisor has removed what it had to, and there is nothing left to
 * do. After the supervisor was killed (SIGKILL, its run killed with it),
 * its end of the socket closes without that word: the remover waits for
 * the run's end, were it told of the run, removes what it was told of,
 * and ends. It holds the signals the supervisor holds: none but SIGKILL
 * and SIGSTOP ends or stops it. Where a word cannot be sent or received,
 * it ends at once, its exit status saying why (RemoverFailure), and
 * removes nothing: the supervisor, which finds it ended, goes on without
 * it. */
[[noreturn]] void remove_once_orphaned(int words, const RunRecord* record) {
    /* Out of the job: no signal sent to the run's process group or
     * session (a batch tool's group kill, the terminal's hangup) reaches
     * it, and a kill by the importer's name passes it by. */
    if (setsid() < 0 || prctl(PR_SET_NAME, kRemoverName, 0, 0, 0) != 0) _exit(kCannotLeave);
    Message ready;
    memset(&ready, 0, sizeof ready);
    ready.word = kReady;
    if (!send_message(words, ready, -1)) _exit(kCannotSend);
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (null >= 0) {
            dup2(null, fd);
        } else {
            close(fd);
        }
    }
    /* The rows' descriptor (and its lock), the terminal, and whatever the
     * importer was started with (a pipe its caller reads to its end) go. */
    int keep[] = {words};
    close_all_but(keep, 1);
    if (chdir("/") != 0) {
        /* It holds no folder then only where it can. */
    }
    Told told[2];
    int run_end = -1;
    pid_t run = -1;
    for (;;) {
        Message message;
        int fd = -1;
        const Got got = receive_message(words, message, fd);
        /* Only a closed end says that the supervisor is gone. */
        if (got == Got::Closed) break;
        if (got == Got::Interrupted) continue;
        if (got == Got::Failed) _exit(kCannotReceive);
        Told& thing = told[message.thing == (unsigned char)Thing::CsvFile ? 1 : 0];
        switch (message.word) {
        case kMaking:
            if (thing.made.folder >= 0) close(thing.made.folder);
            thing = Told();
            thing.made.folder = fd;
            thing.made.name = message.name;
            fd = -1;
            break;
        case kMade:
            thing.made.device = message.device;
            thing.made.inode = message.inode;
            thing.identified = thing.made.folder >= 0;
            break;
        case kNotMade:
            if (thing.made.folder >= 0) close(thing.made.folder);
            thing = Told();
            break;
        case kRun:
            run = message.run;
            run_end = fd;
            fd = -1;
            break;
        case kEnd:
            _exit(0);
        }
        if (fd >= 0) close(fd);
    }
    /* Told of no run, the supervisor was killed before it let the run go
     * on: nothing more is made. */
    wait_for_the_run(run, run_end);
    remove_what_was_told(told[0], told[1], record);
    _exit(0);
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
    close(words_);
    words_ = -1;
    /* Killed before its end is looked at: it ended by itself where it
     * did, which its status says. One killed from outside before, alone,
     * is replaced by none, without a word, as in the run. */
    kill(remover_, SIGKILL);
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
    /* The supervisor's end of the remover's socket is its own: its closing
     * tells the remover that the supervisor is gone. */
    if (words_ >= 0) close(words_);
    words_ = -1;
    remover_ = -1;
    if (go[1] >= 0) close(go[1]);
    if (go[0] >= 0) {
        char now;
        while (read(go[0], &now, 1) < 0 && errno == EINTR) {
        }
        close(go[0]);
    }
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
    if (rows_ >= 0) lock_whole_file(rows_, F_UNLCK);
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
