#include "supervisor.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <new>

namespace qel_import {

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

/* Every signal but those whose default action neither ends nor stops a
 * process, and those that cannot be caught. */
bool may_be_passed_on(int sig) {
    return sig != SIGKILL && sig != SIGSTOP && sig != SIGCHLD && sig != SIGURG && sig != SIGWINCH;
}

/* The signals that stop a job: the terminal sends them to its whole
 * process group. */
bool stops_the_job(int sig) { return sig == SIGTSTP || sig == SIGTTIN || sig == SIGTTOU; }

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
    remove_what_was_made(true);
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
    /* The run waits on it until the remover is there: on a loaded
     * machine the run could otherwise go far (unpack, initialize the
     * unit) before this process is given the time to start it, and a
     * SIGKILL meanwhile would leave everything. Without it the run goes
     * on at once. */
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
        start_remover();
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

/* The remover is a grandchild in a session of its own: no signal sent to
 * the run's process group or session reaches it, and it is nobody's
 * child here, so that nothing waits for it. Without it (no process to be
 * had) the run goes on as before. */
void Supervisor::start_remover() {
    int life[2];
    if (pipe2(life, O_CLOEXEC) != 0) return;
    const pid_t middle = fork();
    if (middle == 0) {
        setsid();
        const pid_t remover = fork();
        if (remover != 0) _exit(remover > 0 ? 0 : 1);
        close(life[1]);
        remove_once_orphaned(life[0]);
    }
    close(life[0]);
    int status = 0;
    while (middle > 0 && waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    if (middle <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        close(life[1]);
        return;
    }
    /* Held open to the end: a byte written on it says that this process
     * has removed what it had to; its closing without one, that it was
     * killed first. */
    life_ = life[1];
}

/* In the remover: waits for the supervisor's word. After an ordinary end
 * it has removed what it had to, and there is nothing left to do: what is
 * there then (the CSV file a next run has emptied as it began) is no
 * longer this run's. After the supervisor was killed (SIGKILL, its run
 * killed with it), the pipe's end closes unwritten: waits for the run's
 * end, and removes what the run made and is still there, but for a CSV
 * file a next run has taken meanwhile (its lock says so). */
void Supervisor::remove_once_orphaned(int life) {
    /* Taken while the run is certainly unreaped: its ID cannot be another
     * process's. */
    int run_end = -1;
#ifdef SYS_pidfd_open
    run_end = (int)syscall(SYS_pidfd_open, run_, 0);
#endif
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
    int keep[] = {life, run_end, folder_.folder, file_.folder};
    close_all_but(keep, sizeof keep / sizeof keep[0]);
    if (chdir("/") != 0) {
        /* It holds no folder then only where it can. */
    }
    char byte;
    ssize_t got;
    while ((got = read(life, &byte, 1)) < 0 && errno == EINTR) {
    }
    if (got == 1) _exit(0);
    if (run_end >= 0) {
        pollfd ended = {run_end, POLLIN, 0};
        while (poll(&ended, 1, -1) < 0 && errno == EINTR) {
        }
    } else {
        /* A zombie that nothing reaps has ended all the same. */
        const std::string stat = "/proc/" + std::to_string(run_) + "/stat";
        while (kill(run_, 0) == 0 && !is_zombie(stat)) usleep(10000);
    }
    /* Held until the file is removed: a run that opens it meanwhile is
     * refused, as beside any other run. */
    int held = -1;
    if (locked_by_another(file_, held)) file_.folder = -1;
    remove_what_was_made(false);
    _exit(0);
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
            if (stops_the_job(sig)) stop_wanted_ = sig;
            if (sig == SIGCONT) stop_wanted_ = 0;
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
 * continues it goes on to the run. */
void Supervisor::stop_now() {
    const int sig = stop_wanted_;
    stop_wanted_ = 0;
    take_now(sig);
}

void Supervisor::end_as(int status) {
    remove_what_was_made(true);
    if (life_ >= 0) write_word(life_);
    if (rows_ >= 0) lock_whole_file(rows_, F_UNLCK);
    if (WIFSIGNALED(status) && WCOREDUMP(status)) {
        /* The core is the run's; the shell, which sees this process's
         * end, cannot tell. */
        const int sig = WTERMSIG(status);
        say(std::string("SIG") + (sigabbrev_np(sig) != nullptr ? sigabbrev_np(sig) : "?") + " (" +
            strsignal(sig) + ")" +
            (record_->call[0] != '\0' ? " during " + call_in_progress() : std::string()) +
            ": the run dumped core");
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
