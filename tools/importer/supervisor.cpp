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

/* The seconds the supervisor waits for the remover's end after telling
 * it to end, at most: it ends at once, unless it is stopped or traced. */
constexpr double kRemoverSeconds = 3;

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

/* Sends `message` on `socket`, with the descriptor `fd` where it is one. */
void send_message(int socket, const Message& message, int fd) {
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
    while (sendmsg(socket, &header, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

/* Receives a message from `socket`, and the descriptor passed along with
 * it in `fd` (else -1); answers what recvmsg() does: 0 once the other end
 * is closed. */
ssize_t receive_message(int socket, Message& message, int& fd) {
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
    for (cmsghdr* c = got > 0 ? CMSG_FIRSTHDR(&header) : nullptr; c != nullptr;
         c = CMSG_NXTHDR(&header, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS &&
            c->cmsg_len == CMSG_LEN(sizeof(int))) {
            memcpy(&fd, CMSG_DATA(c), sizeof fd);
        }
    }
    message.name[sizeof message.name - 1] = '\0';
    return got;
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

/* In the remover, once the run has ended: what it was told of and is
 * still there goes, but for a CSV file that holds its header whole, or
 * that another process holds locked (a next run that took it meanwhile;
 * held until the file is removed, so that a run that opens it then is
 * refused, as beside any other run). A thing whose identity never came is
 * removed only as a run that was just starting leaves it. */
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
        !(whole > 0 && (uint64_t)st.st_size >= whole)) {
        remove_made(file.made, left);
    }
    if (held >= 0) close(held);
}

/* The remover: waits for the supervisor's words. After an ordinary end
 * the supervisor has removed what it had to, and there is nothing left to
 * do. After the supervisor was killed (SIGKILL, its run killed with it),
 * its end of the socket closes without that word: the remover waits for
 * the run's end, were it told of the run, removes what it was told of,
 * and ends. It holds the signals the supervisor holds: none but SIGKILL
 * and SIGSTOP ends or stops it. */
[[noreturn]] void remove_once_orphaned(int words, const RunRecord* record) {
    /* Out of the job: no signal sent to the run's process group or
     * session (a batch tool's group kill, the terminal's hangup) reaches
     * it, and a kill by the importer's name passes it by. */
    setsid();
    prctl(PR_SET_NAME, kRemoverName, 0, 0, 0);
    Message ready;
    memset(&ready, 0, sizeof ready);
    ready.word = kReady;
    send_message(words, ready, -1);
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
        const ssize_t got = receive_message(words, message, fd);
        if (got == 0) break;
        if (got < 0) {
            /* Only a closed end says that the supervisor is gone. */
            if (errno != EINTR) usleep(10000);
            continue;
        }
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
    if (run_end >= 0) {
        pollfd ended = {run_end, POLLIN, 0};
        while (poll(&ended, 1, -1) < 0 && errno == EINTR) {
        }
    } else if (run > 0) {
        /* A zombie that nothing reaps has ended all the same. */
        const std::string stat = "/proc/" + std::to_string(run) + "/stat";
        while (kill(run, 0) == 0 && !is_zombie(stat)) usleep(10000);
    }
    /* Told of no run, the supervisor was killed before it let the run go
     * on: nothing more is made. */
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
 * with this process. Without it (no process to be had) the run goes on as
 * before. */
void Supervisor::start_remover() {
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0) return;
    const pid_t remover = fork();
    if (remover == 0) {
        close(pair[0]);
        remove_once_orphaned(pair[1], record_);
    }
    close(pair[1]);
    Message ready;
    int fd = -1;
    ssize_t got = -1;
    while (remover > 0 && (got = receive_message(pair[0], ready, fd)) < 0 && errno == EINTR) {
    }
    if (fd >= 0) close(fd);
    if (got <= 0 || ready.word != kReady) {
        close(pair[0]);
        if (remover > 0) {
            kill(remover, SIGKILL);
            while (waitpid(remover, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        return;
    }
    remover_ = remover;
    words_ = pair[0];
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
    send_message(words_, message, fd);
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

void Supervisor::end_remover() {
    if (remover_ < 0) return;
    tell(kEnd, Thing::UnpackingFolder, nullptr);
    close(words_);
    words_ = -1;
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    sigset_t child;
    sigemptyset(&child);
    sigaddset(&child, SIGCHLD);
    for (;;) {
        const pid_t ended = waitpid(remover_, nullptr, WNOHANG);
        if (ended == remover_ || (ended < 0 && errno != EINTR)) break;
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double left =
            kRemoverSeconds - (now.tv_sec - began.tv_sec) - (now.tv_nsec - began.tv_nsec) * 1e-9;
        if (left <= 0) {
            /* Unreaped, its process ID is still its own. */
            kill(remover_, SIGKILL);
            while (waitpid(remover_, nullptr, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        const timespec wait = {(time_t)left, (long)((left - (double)(time_t)left) * 1e9)};
        sigtimedwait(&child, nullptr, &wait);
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
    for (;;) {
        siginfo_t info;
        const int sig = sigwaitinfo(&waited_, &info);
        if (sig < 0) continue;
        if (sig == SIGCHLD) {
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
