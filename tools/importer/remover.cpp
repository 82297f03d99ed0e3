#include "remover.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "removal.h"
#include "remover_words.h"

namespace qel_import {

const char kRemoverName[] = "qel-import-rm";

namespace {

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

/* In the remover: what it was told of a thing, and whether it was told
 * its identity. */
struct Told {
    Made made;
    bool identified = false;
};

/* Whether the file open at `fd` was read to its `size` bytes, none of
 * them a line break: false where a read fails or the file ends sooner
 * (something cut it meanwhile). */
bool read_without_a_line_break(int fd, off_t size) {
    char chunk[4096];
    off_t at = 0;
    while (at < size) {
        const ssize_t n = pread(fd, chunk, (size_t)std::min<off_t>(size - at, sizeof chunk), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || memchr(chunk, '\n', (size_t)n) != nullptr) return false;
        at += n;
    }
    return true;
}

/* Whether a CSV file that a run made, found with the status `st` and open
 * for reading at `fd` (-1 where it could not be opened), is still as that
 * run left it before its header was whole, changed by no other process
 * since. Where the run had not come to its header (`header_size` 0), it
 * had not changed the file since it made it: the file is empty, and its
 * status change time is still the one it had then (a next run that
 * emptied it and was killed before its header leaves it empty, but
 * changed). Where the run had noted its header's size, it was emptying
 * the file or writing its header when it ended, and its own last change
 * may be one that its record never saw: the file holds fewer bytes than
 * the header and no line break, as the emptying or a header write cut
 * short leaves it, where a next run's holds at least its whole header
 * line. A file whose bytes cannot be read is not taken to be the run's. */
bool still_as_the_run_left_it(const Made& made, const struct stat& st, int fd,
                              uint64_t header_size) {
    if (header_size == 0) {
        return st.st_size == 0 && st.st_ctim.tv_sec == made.changed.tv_sec &&
               st.st_ctim.tv_nsec == made.changed.tv_nsec;
    }
    return (uint64_t)st.st_size < header_size && fd >= 0 &&
           read_without_a_line_break(fd, st.st_size);
}

/* The seconds a remover told of no run waits for another's lock on the
 * CSV file to go. The supervisor was killed before its word of the run:
 * it, or the run killed with it, lets go of its end of the socket and of
 * the file's lock as the system closes its files, in the system's order,
 * so that the lock may outlive the end that woke this process a moment.
 * One held longer is another's (a next run's). Told of the run, this
 * process has waited for its end, and a lock found then is another's. */
constexpr double kDyingLockSeconds = 3;

/* In the remover, once the run has ended: what it was told of and is
 * still there goes, but for a CSV file that another process holds locked
 * (a next run that took it meanwhile; held until the file is removed, so
 * that a run that opens it then is refused, as beside any other run), or
 * that is no longer as the run left it before its header was whole
 * (still_as_the_run_left_it): a next run may have taken it, written it
 * and ended, its lock let go, while this process was stopped or slow to
 * wake, and what another wrote after the run's last change is the
 * other's, whatever its size. A thing whose identity never came is
 * removed only as a run that was just starting leaves it. Where it was
 * told of no run (`run_known` false), a lock on the file is waited for
 * kDyingLockSeconds at most. */
void remove_what_was_told(const Told& folder, const Told& file, const RunRecord* record,
                          bool run_known) {
    std::string left;
    if (folder.identified) {
        remove_made(folder.made, left);
    } else {
        remove_if_just_made(folder.made, true);
    }
    const double lock_seconds = run_known ? 0 : kDyingLockSeconds;
    if (!file.identified) {
        remove_if_just_made(file.made, false, lock_seconds);
        return;
    }
    int held = -1;
    struct stat st;
    const uint64_t whole = record != nullptr ? record->header_size : 0;
    if (!locked_by_another(file.made, held, lock_seconds) && still_there(file.made, st) &&
        still_as_the_run_left_it(file.made, st, held, whole)) {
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

}  // namespace

void close_all_but(int keep, unsigned from) {
    if (keep >= (int)from) {
        if ((unsigned)keep > from) close_between(from, (unsigned)keep - 1);
        from = (unsigned)keep + 1;
    }
    close_between(from, ~0u);
}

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
    close_all_but(words, STDERR_FILENO + 1);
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
            thing.made.changed = message.changed;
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
    remove_what_was_told(told[0], told[1], record, run > 0 || run_end >= 0);
    _exit(0);
}

}  // namespace qel_import
