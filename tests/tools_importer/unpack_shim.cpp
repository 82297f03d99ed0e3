/* A test fixture preloaded into the importer (LD_PRELOAD): it holds the
 * importer up where it creates the CSV file, makes its folder, starts the
 * run, unpacks the unit or loads it, so that a signal can be sent exactly
 * then, and it makes the folder the unit is unpacked into fill up, tell
 * another room free than it has, or take a link in place of a folder.
 * Set in the environment:
 *
 *   QEL_SHIM_HOLD_IN  creating, mkdir, started, unpacking, dlopen,
 *                     emptying or flipping: that call, once done, makes the file
 *                     QEL_SHIM_MARK and waits a second before it returns;
 *                     creating is the first open() or openat() that
 *                     creates a file (the CSV file's), mkdir the making of
 *                     the folder the unit is unpacked into
 *                     ($TMPDIR/qel_import_*), started the importer's
 *                     second fork() (the run's; the first is the
 *                     remover's), in the importer, before it tells the
 *                     remover of the run and lets the run go on, unpacking
 *                     the first write to a file under binaries/ in that
 *                     folder, which by then holds the model description
 *                     and the folders of the library, and part of the
 *                     library, emptying the first ftruncate() (the CSV
 *                     file's, before its header is written: to 0 bytes
 *                     where the run made it, to the header's length where
 *                     it was there), and flipping the first fcntl(F_SETFL)
 *                     that changes O_NONBLOCK on a regular file (the
 *                     flag the importer changes for an instant where
 *                     kcmp is refused, before it reads standard error's)
 *   QEL_SHIM_HOLD_SECONDS  the seconds of that wait, where not one
 *   QEL_SHIM_LET_GO   any value: that wait ends too once the file
 *                     QEL_SHIM_MARK is removed, so that a test lets the
 *                     importer go on once it has done what it does there
 *   QEL_SHIM_ROOM     the files in that folder take this many bytes in
 *                     all: the write that passes them writes what fits,
 *                     the next fails with ENOSPC, as on a full disk
 *   QEL_SHIM_FREE     the bytes its file system says it has free
 *                     (fstatvfs, statvfs), whatever it has; "sizeless":
 *                     no size at all, no blocks free or in all, as a
 *                     tmpfs without a limit says
 *   QEL_SHIM_PLANT    a folder's name: once the importer has made a folder
 *                     of that name in the unpacking folder, the folder is
 *                     replaced with a symbolic link to QEL_SHIM_PLANT_TO,
 *                     as another process may do while the unit is unpacked,
 *                     or, with QEL_SHIM_PLANT_IN, it gets a hard link of
 *                     that name to the file QEL_SHIM_PLANT_TO
 *   QEL_SHIM_REFUSE   dumpable, core-limit or kcmp: prctl(PR_SET_DUMPABLE,
 *                     ...), setrlimit(RLIMIT_CORE, ...), or the system call
 *                     kcmp, fails with EPERM, as a security module or a
 *                     container may refuse it
 *   QEL_SHIM_SLOW_START  any value: each fork() of the importer keeps the
 *                     parent waiting a second before it returns there, and
 *                     so does the parent's next write() of one byte to a
 *                     pipe (the word that lets the run go on), as a loaded
 *                     machine may leave the importer unscheduled while its
 *                     children go on
 *   QEL_SHIM_SLOW_CHILD  any value: each fork() of the importer keeps the
 *                     child waiting a second before it returns there, as a
 *                     loaded machine may leave a new process unscheduled
 *   QEL_SHIM_NO_DEATH_SIGNAL  any value: prctl(PR_SET_PDEATHSIG, ...)
 *                     succeeds and sets nothing, so that the run outlives
 *                     its killed importer, as where the system sends the
 *                     death signal only after the run has gone on a while
 *   QEL_SHIM_LOCK_OUTLIVES  milliseconds: the run, as it waits for the
 *                     importer's word to go on (its first read() of one
 *                     byte from a pipe), forks a holder, which closes its
 *                     copies of packet sockets (the importer's end of the
 *                     exchange with the remover) and holds the rest, the
 *                     CSV file's descriptor and its lock among them, until
 *                     that long after the run has ended, as a dying
 *                     process may let go of the lock after the socket
 *
 * The shim acts only in the importer itself.
 */
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "shim_room.h"

namespace {

bool in_the_importer() { return strcmp(program_invocation_short_name, "qel_import") == 0; }

void hold_if_asked(const char* call) {
    const char* hold = getenv("QEL_SHIM_HOLD_IN");
    const char* mark = getenv("QEL_SHIM_MARK");
    if (hold == nullptr || mark == nullptr || strcmp(hold, call) != 0 || !in_the_importer()) return;
    const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
    /* A signal that interrupts the wait does not shorten it. */
    const char* seconds = getenv("QEL_SHIM_HOLD_SECONDS");
    timespec left = {seconds != nullptr ? atoi(seconds) : 1, 0};
    if (getenv("QEL_SHIM_LET_GO") != nullptr) {
        /* Looked at every 10 ms, for as long as the wait would last. */
        for (long looks = 100L * left.tv_sec; looks > 0 && access(mark, F_OK) == 0; --looks) {
            timespec look = {0, 10000000};
            while (nanosleep(&look, &look) != 0 && errno == EINTR) {
            }
        }
        return;
    }
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

/* Whether `path` lies in the unpacking folder. */
bool unpacked(const char* path) {
    const char* tmp = getenv("TMPDIR");
    if (tmp == nullptr || !in_the_importer()) return false;
    const std::string folder = std::string(tmp) + "/qel_import_";
    return strncmp(path, folder.c_str(), folder.size()) == 0;
}

/* The path of the file `fd` below the unpacking folder, or empty. */
std::string unpacked_path(int fd) {
    char link[64], path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0) return std::string();
    path[n] = '\0';
    return unpacked(path) ? std::string(path) : std::string();
}

/* Whether QEL_SHIM_REFUSE names `what`. */
bool refused(const char* what) {
    const char* refuse = getenv("QEL_SHIM_REFUSE");
    return refuse != nullptr && strcmp(refuse, what) == 0 && in_the_importer();
}

/* The free room of the unpacking folder's file system, as QEL_SHIM_FREE
 * says, to the byte: in blocks of one byte. */
void fake_free_room(struct statvfs* room) {
    const char* free = getenv("QEL_SHIM_FREE");
    if (free == nullptr) return;
    if (strcmp(free, "sizeless") == 0) {
        room->f_blocks = room->f_bfree = room->f_bavail = 0;
        return;
    }
    const unsigned long long bytes = strtoull(free, nullptr, 10);
    room->f_blocks = room->f_blocks * room->f_frsize > bytes ? room->f_blocks * room->f_frsize : bytes;
    room->f_bfree = room->f_bavail = bytes;
    room->f_frsize = 1;
}

/* Holds the importer up where it has created its first file (the CSV
 * file's); once: the mark is made by an open() too. */
void hold_once_created() {
    static bool held = false;
    if (held) return;
    held = true;
    hold_if_asked("creating");
}

/* Whether the importer has forked and is to be kept waiting once more,
 * at its next word to a pipe (QEL_SHIM_SLOW_START). */
bool slow_after_fork = false;

void wait_a_second() {
    timespec left = {1, 0};
    while (nanosleep(&left, &left) != 0) {
    }
}

/* See QEL_SHIM_LOCK_OUTLIVES: in the run, once, as it reads a byte from
 * `fd`. */
void leave_a_holder_if_asked(int fd) {
    static bool left = false;
    const char* ms = getenv("QEL_SHIM_LOCK_OUTLIVES");
    struct stat st;
    if (left || ms == nullptr || !in_the_importer() || fstat(fd, &st) != 0 ||
        !S_ISFIFO(st.st_mode)) {
        return;
    }
    left = true;
    int run_ends[2];
    if (pipe2(run_ends, O_CLOEXEC) != 0) return;
    using Fork = pid_t (*)();
    static const Fork real_fork = reinterpret_cast<Fork>(dlsym(RTLD_NEXT, "fork"));
    const pid_t holder = real_fork();
    if (holder != 0) {
        close(run_ends[0]);
        if (holder < 0) close(run_ends[1]);
        return;
    }
    close(run_ends[1]);
    for (int d = 0; d < 1024; ++d) {
        int type = 0;
        socklen_t size = sizeof type;
        if (getsockopt(d, SOL_SOCKET, SO_TYPE, &type, &size) == 0 && type == SOCK_SEQPACKET) {
            close(d);
        }
    }
    /* The run's end closes the other end of the pipe: a minute at most. */
    pollfd ended = {run_ends[0], POLLIN, 0};
    while (poll(&ended, 1, 60000) < 0 && errno == EINTR) {
    }
    const long after = atol(ms);
    timespec left_ms = {after / 1000, after % 1000 * 1000000};
    while (nanosleep(&left_ms, &left_ms) != 0 && errno == EINTR) {
    }
    _exit(0);
}

/* fcntl() and fcntl64() (which glibc may call in its place) alike: the
 * argument, whatever its type, passed on as a word. */
using Fcntl = int (*)(int, int, ...);

int flip_or_pass_on(Fcntl real, int fd, int command, void* argument) {
    if (command != F_SETFL) return real(fd, command, argument);
    const int before = real(fd, F_GETFL);
    const int result = real(fd, command, argument);
    static bool held = false;
    struct stat st;
    if (result == 0 && before >= 0 && ((before ^ (int)(long)argument) & O_NONBLOCK) != 0 &&
        fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && !held) {
        held = true;
        hold_if_asked("flipping");
    }
    return result;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) ssize_t read(int fd, void* data, size_t size) {
    using Real = ssize_t (*)(int, void*, size_t);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "read"));
    if (size == 1) leave_a_holder_if_asked(fd);
    return real(fd, data, size);
}

__attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
    using Real = int (*)(const char*, int, ...);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "open"));
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list ap;
        va_start(ap, flags);
        mode = (mode_t)va_arg(ap, int);
        va_end(ap);
    }
    const int fd = real(path, flags, mode);
    if (fd >= 0 && (flags & O_CREAT) != 0) hold_once_created();
    return fd;
}

__attribute__((visibility("default"))) int openat(int at, const char* path, int flags, ...) {
    using Real = int (*)(int, const char*, int, ...);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "openat"));
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list ap;
        va_start(ap, flags);
        mode = (mode_t)va_arg(ap, int);
        va_end(ap);
    }
    const int fd = real(at, path, flags, mode);
    if (fd >= 0 && (flags & O_CREAT) != 0) hold_once_created();
    return fd;
}

__attribute__((visibility("default"))) void* dlopen(const char* file, int flags) {
    using Real = void* (*)(const char*, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "dlopen"));
    void* handle = real(file, flags);
    if (file != nullptr) hold_if_asked("dlopen");
    return handle;
}

__attribute__((visibility("default"))) int fstatvfs(int fd, struct statvfs* room) {
    using Real = int (*)(int, struct statvfs*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fstatvfs"));
    const int result = real(fd, room);
    if (result == 0 && !unpacked_path(fd).empty()) fake_free_room(room);
    return result;
}

__attribute__((visibility("default"))) int statvfs(const char* path, struct statvfs* room) {
    using Real = int (*)(const char*, struct statvfs*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "statvfs"));
    const int result = real(path, room);
    if (result == 0 && unpacked(path)) fake_free_room(room);
    return result;
}

__attribute__((visibility("default"))) int mkdirat(int at, const char* name, mode_t mode) {
    using Real = int (*)(int, const char*, mode_t);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "mkdirat"));
    const int result = real(at, name, mode);
    if (result == 0 && strncmp(name, "qel_import_", 11) == 0 && unpacked_path(at).empty()) {
        hold_if_asked("mkdir");
    }
    const char* plant = getenv("QEL_SHIM_PLANT");
    const char* target = getenv("QEL_SHIM_PLANT_TO");
    static bool planted = false;
    if (result == 0 && !planted && plant != nullptr && target != nullptr &&
        strcmp(name, plant) == 0 && !unpacked_path(at).empty()) {
        planted = true;
        if (const char* in = getenv("QEL_SHIM_PLANT_IN")) {
            const std::string path = unpacked_path(at) + "/" + name + "/" + in;
            link(target, path.c_str());
        } else {
            unlinkat(at, name, AT_REMOVEDIR);
            symlinkat(target, at, name);
        }
    }
    return result;
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* data, size_t size) {
    using Real = ssize_t (*)(int, const void*, size_t);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "write"));
    if (size == 1 && slow_after_fork) {
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode)) {
            const ssize_t n = real(fd, data, size);
            slow_after_fork = false;
            wait_a_second();
            return n;
        }
    }
    const std::string path = unpacked_path(fd);
    if (path.empty()) return real(fd, data, size);
    static long long written = 0;
    static bool held = false;
    const char* room = getenv("QEL_SHIM_ROOM");
    if (!fits_in_room(room != nullptr ? atoll(room) : -1, written, size)) return -1;
    const ssize_t n = real(fd, data, size);
    if (n > 0) written += n;
    if (!held && path.find("/binaries/") != std::string::npos) {
        held = true;
        hold_if_asked("unpacking");
    }
    return n;
}

__attribute__((visibility("default"))) int prctl(int option, ...) {
    using Real = int (*)(int, unsigned long, unsigned long, unsigned long, unsigned long);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "prctl"));
    va_list ap;
    va_start(ap, option);
    unsigned long arguments[4];
    for (unsigned long& a : arguments) a = va_arg(ap, unsigned long);
    va_end(ap);
    if (option == PR_SET_DUMPABLE && refused("dumpable")) {
        errno = EPERM;
        return -1;
    }
    if (option == PR_SET_PDEATHSIG && getenv("QEL_SHIM_NO_DEATH_SIGNAL") != nullptr &&
        in_the_importer()) {
        return 0;
    }
    return real(option, arguments[0], arguments[1], arguments[2], arguments[3]);
}

__attribute__((visibility("default"))) int setrlimit(__rlimit_resource_t resource,
                                                     const struct rlimit* limit) {
    using Real = int (*)(__rlimit_resource_t, const struct rlimit*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "setrlimit"));
    if (resource == RLIMIT_CORE && refused("core-limit")) {
        errno = EPERM;
        return -1;
    }
    return real(resource, limit);
}

__attribute__((visibility("default"))) int ftruncate(int fd, off_t length) {
    using Real = int (*)(int, off_t);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "ftruncate"));
    const int result = real(fd, length);
    static bool held = false;
    if (result == 0 && !held) {
        held = true;
        hold_if_asked("emptying");
    }
    return result;
}

__attribute__((visibility("default"))) int ftruncate64(int fd, off_t length) {
    return ftruncate(fd, length);
}

__attribute__((visibility("default"))) int fcntl(int fd, int command, ...) {
    static const Fcntl real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, "fcntl"));
    va_list ap;
    va_start(ap, command);
    void* argument = va_arg(ap, void*);
    va_end(ap);
    return flip_or_pass_on(real, fd, command, argument);
}

__attribute__((visibility("default"))) int fcntl64(int fd, int command, ...) {
    static const Fcntl real = reinterpret_cast<Fcntl>(dlsym(RTLD_NEXT, "fcntl64"));
    va_list ap;
    va_start(ap, command);
    void* argument = va_arg(ap, void*);
    va_end(ap);
    return flip_or_pass_on(real, fd, command, argument);
}

__attribute__((visibility("default"))) long syscall(long number, ...) {
    using Real = long (*)(long, ...);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "syscall"));
    va_list ap;
    va_start(ap, number);
    long arguments[6];
    for (long& a : arguments) a = va_arg(ap, long);
    va_end(ap);
    if (number == SYS_kcmp && refused("kcmp")) {
        errno = EPERM;
        return -1;
    }
    return real(number, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4],
                arguments[5]);
}

__attribute__((visibility("default"))) pid_t fork() {
    using Real = pid_t (*)();
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fork"));
    const pid_t pid = real();
    static int forks = 0;
    if (pid > 0 && in_the_importer() && ++forks == 2) hold_if_asked("started");
    if (pid > 0 && in_the_importer() && getenv("QEL_SHIM_SLOW_START") != nullptr) {
        wait_a_second();
        slow_after_fork = true;
    }
    if (pid == 0 && in_the_importer() && getenv("QEL_SHIM_SLOW_CHILD") != nullptr) wait_a_second();
    return pid;
}

}  // extern "C"
