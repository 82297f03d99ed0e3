#include "csv_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <linux/kcmp.h>

#include "csv_lock.h"
#include "header_room.h"
#include "supervisor.h"

namespace qel_import {

namespace {

/* Whether two statuses are of one file: its device and inode. */
bool same_identity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/* Whether a step of `path`, its links followed one by one, is a name for
 * which `is` holds: the folder resolved, the last name as it is. */
template <typename Test>
bool some_step(const std::string& path, Test is) {
    std::string at = path;
    for (int links = 0; links < 40; ++links) {
        const size_t slash = at.rfind('/');
        const std::string folder = slash == std::string::npos ? "."
                                   : slash == 0               ? "/"
                                                              : at.substr(0, slash);
        const std::string base = slash == std::string::npos ? at : at.substr(slash + 1);
        char resolved[PATH_MAX];
        if (base.empty() || realpath(folder.c_str(), resolved) == nullptr) return false;
        const std::string full =
            (strcmp(resolved, "/") == 0 ? std::string() : std::string(resolved)) + "/" + base;
        if (is(full)) return true;
        char target[PATH_MAX];
        const ssize_t n = readlink(full.c_str(), target, sizeof target - 1);
        if (n <= 0) return false;
        target[n] = '\0';
        at = target[0] == '/' ? std::string(target) : full.substr(0, full.rfind('/') + 1) + target;
    }
    return false;
}

/* Whether `path` names this process's standard output itself, through
 * links (/dev/stdout, /dev/fd/1, /proc/self/fd/1, a link to one), also
 * where standard output was closed and something else stands in for it. */
bool names_standard_output(const std::string& path) {
    const std::string pid = std::to_string(getpid());
    const std::string own[] = {"/proc/" + pid + "/fd/1", "/proc/" + pid + "/task/" + pid + "/fd/1"};
    return some_step(path, [&](const std::string& full) { return full == own[0] || full == own[1]; });
}

/* Whether `path` reaches its file through a process's descriptor
 * (/dev/stderr, /dev/fd/2, /proc/self/fd/2, /proc/PID/fd/N, a link to
 * one): in a shell, or once this process has ended, the same name is
 * another process's descriptor, or none. */
bool names_a_descriptor(const std::string& path) {
    return some_step(path, [](const std::string& full) { return full.compare(0, 6, "/proc/") == 0; });
}

/* The name of the file open on `fd` as the system keeps it, relative to
 * the working directory where the file is under it; empty where that name
 * no longer leads to the file (moved or removed since it was opened, or
 * out of this process's sight). */
std::string descriptors_name(int fd) {
    char target[PATH_MAX];
    const ssize_t n =
        readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    if (n <= 0 || target[0] != '/') return std::string();
    target[n] = '\0';
    std::string name = target;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) != nullptr && strcmp(cwd, "/") != 0 &&
        name.compare(0, strlen(cwd) + 1, std::string(cwd) + "/") == 0) {
        name.erase(0, strlen(cwd) + 1);
    }
    struct stat file, opened;
    if (stat(name.c_str(), &file) != 0 || fstat(fd, &opened) != 0 || !same_identity(file, opened)) {
        return std::string();
    }
    return name;
}

/* `name` as a shell reads it back, pasted into a command: in single
 * quotes where it holds a blank or a character the shell takes for its
 * own. */
std::string shell_word(const std::string& name) {
    static const char kPlain[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./:@+,-";
    if (!name.empty() && name.find_first_not_of(kPlain) == std::string::npos) return name;
    std::string quoted = "'";
    for (const char c : name) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/* Whether the file at `path` is standard output's, links followed. */
bool is_standard_outputs_file(const std::string& path) {
    struct stat file, out;
    return stat(path.c_str(), &file) == 0 && fstat(STDOUT_FILENO, &out) == 0 &&
           same_identity(file, out);
}

/* Whether standard error is the regular file `rows` is open on, opened
 * apart (`> log 2> log`, `--csv log 2>> log`): each at an offset of its
 * own, through a description of its own, rather than through one
 * (`> log 2>&1`). Then the lines of the one and the bytes of the other
 * land on each other, unless both append, which writes each at the end.
 * The system compares the two where it can (kcmp, which a container may
 * refuse); else a status flag changed on the one shows on the other only
 * where they share a description (O_NONBLOCK, which a regular file does
 * not heed, changed for that instant and put back). Where neither can be
 * had, they are taken as shared, as nothing tells them apart. */
bool errors_opened_apart(int rows, bool& rows_append, bool& errors_append) {
    struct stat file, errors;
    if (fstat(rows, &file) != 0 || fstat(STDERR_FILENO, &errors) != 0 || !S_ISREG(file.st_mode) ||
        !same_identity(file, errors)) {
        return false;
    }
    const int rows_flags = fcntl(rows, F_GETFL), errors_flags = fcntl(STDERR_FILENO, F_GETFL);
    if (rows_flags < 0 || errors_flags < 0) return false;
    rows_append = (rows_flags & O_APPEND) != 0;
    errors_append = (errors_flags & O_APPEND) != 0;
    if (rows_append && errors_append) return false;
    const pid_t self = getpid();
    const long same = syscall(SYS_kcmp, self, self, KCMP_FILE, rows, STDERR_FILENO);
    if (same >= 0) return same != 0;
    if (fcntl(rows, F_SETFL, rows_flags ^ O_NONBLOCK) != 0) return false;
    const int seen = fcntl(STDERR_FILENO, F_GETFL);
    /* Put back where it can be: a regular file does not heed the flag. */
    fcntl(rows, F_SETFL, rows_flags);
    /* Standard error's own flag, unchanged by the flip: a description of
     * its own, whose flag may differ from the rows' from the start. */
    return seen >= 0 && ((seen ^ errors_flags) & O_NONBLOCK) == 0;
}

}  // namespace

CsvFile::~CsvFile() {
    if (fd_ < 0) return;
    /* Standard output's file lives on in the processes that share it.
     * Only this run's own locks are let go: one refused through the
     * description another run writes through would let go of that run's
     * lock on it. */
    if (locked_) unlock_after_a_run(fd_);
    ::close(fd_);
}

const std::string& CsvFile::name() const {
    static const std::string kStandardOutput = "standard output";
    return standard_output_ ? kStandardOutput : path_;
}

bool CsvFile::open(bool output_closed, std::string& error) {
    standard_output_ = path_.empty() || names_standard_output(path_) ||
                       (!output_closed && is_standard_outputs_file(path_));
    if (standard_output_) {
        if (output_closed) {
            errno = EBADF;
            error = failure();
            return false;
        }
        /* The rows get a descriptor of their own, and standard output
         * itself goes to standard error: what the unit prints there (a
         * banner, text it never flushes) stays out of the rows. */
        fd_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
        if (fd_ < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
            error = failure();
            return false;
        }
        return lock(error) && shares_no_offset_with_errors(error);
    }
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT) {
        missing_ = true;
        return true;
    }
    if (fd_ < 0) {
        error = failure();
        return false;
    }
    return lock(error) && shares_no_offset_with_errors(error);
}

/* Standard error opened apart on the file of the rows writes its lines
 * where its own offset stands, over the rows, and the rows over its lines
 * (the unit's warnings before the first row, the progress line): one or
 * the other is lost, however the run ends. It is refused before anything
 * is written, naming the cause and the remedy. */
bool CsvFile::shares_no_offset_with_errors(std::string& error) const {
    bool rows_append = false, errors_append = false;
    if (!errors_opened_apart(fd_, rows_append, errors_append)) return true;
    /* The file as the user can give it to a shell: the path given, unless
     * that is a descriptor's (--csv /dev/stderr 2> log names log), quoted
     * where the shell would split or expand it. */
    std::string file = "FILE";
    if (!standard_output_) {
        const std::string named =
            names_a_descriptor(path_) ? descriptors_name(STDERR_FILENO) : path_;
        if (!named.empty()) file = shell_word(named);
    }
    const std::string rows = standard_output_ ? (rows_append ? ">> FILE" : "> FILE")
                                              : "--csv " + shell_word(path_);
    const std::string errors = std::string(errors_append ? " 2>> " : " 2> ") + file;
    error = "cannot write " +
            (standard_output_ ? std::string("the file of standard output")
                              : "the CSV file " + path_) +
            ": this run's own standard error is opened on the same file apart (" + rows + errors +
            "), at an offset of its own, where its lines and the rows would write over each "
            "other: " +
            (standard_output_
                 ? std::string("redirect standard error with 2>&1, which shares standard "
                               "output's offset, or to another file")
                 : "write the rows to standard output and standard error with them (> " + file +
                       " 2>&1, which shares one offset), or standard error to another file");
    return false;
}

/* Where a file at `path`, not there, is made: the folder and the name,
 * links followed (a link whose target is missing makes the file at its
 * target, as a shell's redirection does). False with errno's reason where
 * nothing can be made there; EEXIST where a file is there by now. */
bool CsvFile::where_made(const std::string& path, std::string& folder, std::string& name) {
    std::string at = path;
    for (int links = 0; links < 40; ++links) {
        const size_t slash = at.rfind('/');
        folder = slash == std::string::npos ? "." : slash == 0 ? "/" : at.substr(0, slash);
        name = slash == std::string::npos ? at : at.substr(slash + 1);
        if (name.empty()) {
            errno = EISDIR;
            return false;
        }
        struct stat st;
        if (lstat(at.c_str(), &st) != 0) return errno == ENOENT;
        if (!S_ISLNK(st.st_mode)) {
            errno = EEXIST;
            return false;
        }
        char target[PATH_MAX];
        const ssize_t n = readlink(at.c_str(), target, sizeof target - 1);
        if (n <= 0) return false;
        target[n] = '\0';
        at = target[0] == '/' ? std::string(target) : folder + "/" + target;
    }
    errno = ELOOP;
    return false;
}

bool CsvFile::make(Supervisor& supervisor, std::string& error) {
    if (!missing_) return true;
    missing_ = false;
    const int flags = O_WRONLY | O_CLOEXEC;
    std::string folder, name;
    Made made;
    if (where_made(path_, folder, name) &&
        (made.folder = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) >= 0) {
        made.name = name;
        supervisor.about_to_make(Thing::CsvFile, made);
        fd_ = openat(made.folder, name.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        struct stat st;
        const int reason = errno;
        const bool found = fd_ >= 0 && fstat(fd_, &st) == 0;
        if (fd_ >= 0 && !found) error = failure();
        if (found && lock(error)) {
            made.device = st.st_dev;
            made.inode = st.st_ino;
            /* Taken as it is made: a file changed since (emptied by a next
             * run that then ended before its header) is not this run's. */
            made.changed = st.st_ctim;
            created_ = made;
            supervisor.made(Thing::CsvFile, created_);
            return true;
        }
        /* Not made, or no longer this run's alone: another run that opened
         * it meanwhile holds its lock. */
        supervisor.not_made(Thing::CsvFile);
        ::close(made.folder);
        if (fd_ >= 0) return false;
        errno = reason;
    }
    if (errno == EEXIST) {
        /* A file made in the meantime, opened as it is. */
        fd_ = ::open(path_.c_str(), flags);
    }
    if (fd_ < 0) {
        error = failure();
        return false;
    }
    return lock(error);
}

/* Two runs writing one file mixed their rows between holes of NUL bytes;
 * two handed one description by a shell (`xargs -P2 qel_import ... >
 * all.log 2>&1`) mixed them whole, and both ended 0. The second is
 * refused before it writes anything, and before it looks at standard
 * error's description, whose flag the first may be changing for an
 * instant. A file system that refuses the lock for another reason than
 * another's (without such locks: EINVAL, ENOLCK, EOPNOTSUPP) is written
 * unlocked. */
bool CsvFile::lock(std::string& error) {
    struct stat st;
    if (fstat(fd_, &st) != 0) {
        error = failure();
        return false;
    }
    regular_ = S_ISREG(st.st_mode);
    if (!regular_) return true;
    locked_ = lock_for_a_run(fd_);
    if (!locked_ && (errno == EAGAIN || errno == EACCES)) {
        error = refusal_by_the_lock();
        return false;
    }
    return true;
}

/* What a run refused by another's lock says. Where the holder is a run,
 * the user started two at once on one file, often without naming it
 * (`xargs -P2 qel_import ... > all.log 2>&1`): the file is named as the
 * user gave it, or as the system keeps it where the user gave a
 * descriptor (standard output, --csv /dev/stderr), and the ways that
 * work are offered. A POSIX record lock (lockf(3), Python's fcntl.lockf,
 * flock on NFS) names its process. */
std::string CsvFile::refusal_by_the_lock() const {
    pid_t pid = 0;
    const Holder holder = lock_holder(fd_, pid);
    if (holder == Holder::Run) {
        std::string file = name();
        if (standard_output_ || names_a_descriptor(path_)) {
            const std::string named = descriptors_name(fd_);
            if (!named.empty()) file += " (" + shell_word(named) + ")";
        }
        return "cannot write " + file +
               ": another run writes it (it is locked): give each run a file of its own (--csv "
               "out_{}.csv, with xargs -I{}), or run them one after another";
    }
    /* Let go meanwhile, it was held all the same. */
    const std::string process = holder == Holder::Process && pid > 0
                                    ? "another process (process ID " + std::to_string(pid) + ")"
                                    : std::string("another process");
    return "cannot write " + name() + ": " + process +
           " holds a lock on it (a record lock, as lockf(3) and Python's fcntl.lockf take), and "
           "qel_import writes no file that another holds locked";
}

int CsvFile::start(size_t header_size, std::string& error) {
    /* Standard output's file is written where it stands: a shell emptied
     * it (>) or appends to it (>>). */
    if (!regular_ || standard_output_) return fd_;
    if (created_.folder >= 0) {
        note_header_size(header_size);
    } else if (!room_for(fd_, header_size)) {
        error = failure() + "; it is left as it was";
        return -1;
    }
    /* Written from its start: the file this run made, empty; one that was
     * there cut to the header's length, rather than emptied, and written
     * over. The room reserved for the header, past the old end, then stays
     * the file's: emptying it freed that room again, and ext4 gives freed
     * blocks back only as its journal commits, so that a header that
     * needed them all found none, the old rows gone. A shorter file is
     * lengthened to the header's length, not left at its own: ext4 drops
     * what a file holds past its end at every cut that does not lengthen
     * it, the reserved room too. */
    const off_t length = created_.folder >= 0 ? 0 : (off_t)header_size;
    if (ftruncate(fd_, length) != 0 || lseek(fd_, 0, SEEK_SET) != 0) {
        error = failure();
        return -1;
    }
    return fd_;
}

bool CsvFile::close(std::string& error) {
    const int fd = fd_;
    fd_ = -1;
    if (fd < 0 || ::close(fd) == 0) return true;
    error = failure() + " (as it was closed): the rows written may not all be in it";
    return false;
}

std::string CsvFile::failure() const { return "cannot write " + name() + ": " + strerror(errno); }

}  // namespace qel_import
