/* A test fixture preloaded into the importer (LD_PRELOAD): it changes what
 * write(), close(), fcntl(), fallocate() and fstatvfs() do on one file, so
 * that a file that fails part-way, a run ended between two writes or held
 * in one, another's line among them, a file system without locks, or a
 * full one that cannot reserve room can be made at will. Set in the
 * environment:
 *
 *   QEL_SHIM_FILE          the file, as a path (/proc/self/fd/1 for
 *                          standard output, a pipe too), as it is when the
 *                          process starts, or else when it is first
 *                          written
 *   QEL_SHIM_MOST          each write to it takes at most this many bytes,
 *                          as a write may
 *   QEL_SHIM_ROOM          it takes this many bytes in all: the write that
 *                          passes them writes what fits, the next fails
 *                          with ENOSPC, as on a full disk
 *   QEL_SHIM_KILL_AFTER    after this many writes to it, the process is
 *                          killed (SIGKILL), as a signal may end it there
 *   QEL_SHIM_SIGNAL_IN     in this write to it (1 for the first), once the
 *                          first half of its bytes is written, the process
 *                          sends itself the signal QEL_SHIM_SIGNAL, and then
 *                          writes the rest, as the system goes on with a
 *                          write to a regular file that a signal comes in
 *                          where the process handles it; where the signal
 *                          ends the process at once, it ends it with the
 *                          write cut there, as the system cuts a write of
 *                          several pages between two of them
 *   QEL_SHIM_HOLD_AFTER    after this many writes to it, the write makes
 *                          the file QEL_SHIM_MARK and waits a minute before
 *                          it returns, so that a signal can be sent to the
 *                          importer then: with QEL_SHIM_MOST, a first write
 *                          held with a part of its bytes in the file
 *   QEL_SHIM_REMOVE_AFTER  after this many writes to it, the file and its
 *                          folder are removed
 *   QEL_SHIM_FILE_SIZE     a file-size limit (RLIMIT_FSIZE) in bytes, set as
 *                          the process starts, for a real EFBIG
 *   QEL_SHIM_CLOSE_ERROR   closing it fails with this errno (the file is
 *                          closed all the same), as on NFS where a write
 *                          that failed is reported only then
 *   QEL_SHIM_LOCK_ERROR    every lock's call on it, open file description
 *                          locks' and record locks' (F_OFD_SETLK,
 *                          F_OFD_SETLKW, F_OFD_GETLK, F_SETLK, F_SETLKW,
 *                          F_GETLK) fails with this errno, as on a file
 *                          system that has no such locks (EINVAL, ENOLCK)
 *   QEL_SHIM_LINE          a line written through the same descriptor, as
 *                          another process's (a second run's refusal)
 *                          lands among the rows where standard error is
 *                          their file:
 *   QEL_SHIM_LINE_BEFORE   just before the write to it of this number (1
 *                          for the first), or
 *   QEL_SHIM_LINE_AFTER    just after it, before it returns (and so before
 *                          the importer looks where it landed)
 *   QEL_SHIM_RESERVE_ERROR fallocate() on it fails with this errno: 95
 *                          (EOPNOTSUPP) as on a file system that cannot
 *                          reserve room (ext2, NFS before 4.2), or 28
 *                          (ENOSPC) as on one that has none
 *   QEL_SHIM_RESERVE_PART  with QEL_SHIM_RESERVE_ERROR: fallocate() first
 *                          reserves this many bytes of what it is asked
 *                          for, as one that runs out of room part-way does
 *   QEL_SHIM_FREE_BLOCKS   fstatvfs() on it says this many blocks are free,
 *                          to this user and to root, as a full disk says;
 *                          so does fstatfs(), which tells an ext2 file
 *                          system, and /proc/self/mountinfo, read by
 *                          open(), lists its mount alone, as ext2's
 *   QEL_SHIM_BLOCK_SIZE    of this many bytes (1024 where not given)
 *   QEL_SHIM_FREE_TO_ROOT  with QEL_SHIM_FREE_BLOCKS: the blocks free to
 *                          root and to whoever else may take the reserve,
 *                          these less QEL_SHIM_FREE_BLOCKS
 *   QEL_SHIM_ALL_BLOCKS    with QEL_SHIM_FREE_BLOCKS: the blocks it says
 *                          the file system has in all, 0 as one that tells
 *                          no size says (a tmpfs without a size limit);
 *                          where not given, its own, or one more than are
 *                          free where they are fewer
 *   QEL_SHIM_MOUNT_OPTIONS the super options that mount lists ("rw" where
 *                          not given), as resuid=N and resgid=N give the
 *                          reserve to another user or group
 *   QEL_SHIM_MOUNT_TYPE    the type it lists (ext2 where not given)
 *   QEL_SHIM_OTHER_MOUNT   the super options of another mount listed
 *                          before it, of a file system whose device number
 *                          is the file's with a digit more (7:50 beside
 *                          7:5)
 *   QEL_SHIM_KEPT_CLUSTERS the clusters the ext4 driver keeps back on it,
 *                          as /sys tells them (reserved_clusters), where
 *                          given; else /sys tells the device, but no such
 *                          clusters, as for a file system that another
 *                          driver mounts (ext2's own)
 */
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <libgen.h>
#include <limits.h>
#include <signal.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "shim_room.h"

namespace {

long long setting(const char* name) {
    const char* text = getenv(name);
    return text != nullptr ? atoll(text) : -1;
}

/* The file, once found known by its identity (it may be removed later,
 * and the importer moves standard output). */
bool found = false;
dev_t found_dev;
ino_t found_ino;

bool find_the_file() {
    const char* path = getenv("QEL_SHIM_FILE");
    struct stat named;
    if (path == nullptr || stat(path, &named) != 0) return false;
    found = true;
    found_dev = named.st_dev;
    found_ino = named.st_ino;
    return true;
}

/* Whether `fd` is the file. */
bool is_the_file(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    if (!found && !find_the_file()) return false;
    return st.st_dev == found_dev && st.st_ino == found_ino;
}

/* Makes the file QEL_SHIM_MARK, and waits a minute: a signal that
 * interrupts the wait does not shorten it. */
void hold() {
    if (const char* mark = getenv("QEL_SHIM_MARK")) {
        const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) close(fd);
    }
    timespec left = {60, 0};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

__attribute__((constructor)) void start() {
    find_the_file();
    const long long limit = setting("QEL_SHIM_FILE_SIZE");
    if (limit >= 0) {
        struct rlimit r = {(rlim_t)limit, (rlim_t)limit};
        setrlimit(RLIMIT_FSIZE, &r);
    }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void* data,
                                                              size_t size) {
    typedef ssize_t (*Write)(int, const void*, size_t);
    static const Write real = (Write)dlsym(RTLD_NEXT, "write");
    if (!is_the_file(fd)) return real(fd, data, size);

    static long long writes = 0, written = 0;
    const long long most = setting("QEL_SHIM_MOST");
    const long long room = setting("QEL_SHIM_ROOM");
    if (most > 0 && (long long)size > most) size = (size_t)most;
    if (!fits_in_room(room, written, size)) return -1;
    const char* line = getenv("QEL_SHIM_LINE");
    const size_t line_size = line != nullptr ? strlen(line) : 0;
    if (line != nullptr && writes + 1 == setting("QEL_SHIM_LINE_BEFORE")) real(fd, line, line_size);
    ssize_t n = -1;
    if (writes + 1 == setting("QEL_SHIM_SIGNAL_IN") && size > 1) {
        n = real(fd, data, size / 2);
        kill(getpid(), (int)setting("QEL_SHIM_SIGNAL"));
        const ssize_t rest =
            n == (ssize_t)(size / 2) ? real(fd, (const char*)data + n, size - (size_t)n) : 0;
        if (rest > 0) n += rest;
    } else {
        n = real(fd, data, size);
    }
    if (n > 0) written += n;
    ++writes;
    if (line != nullptr && writes == setting("QEL_SHIM_LINE_AFTER")) real(fd, line, line_size);
    if (writes == setting("QEL_SHIM_KILL_AFTER")) raise(SIGKILL);
    if (writes == setting("QEL_SHIM_HOLD_AFTER")) hold();
    if (writes == setting("QEL_SHIM_REMOVE_AFTER")) {
        char path[PATH_MAX];
        strncpy(path, getenv("QEL_SHIM_FILE"), sizeof path - 1);
        path[sizeof path - 1] = '\0';
        unlink(path);
        rmdir(dirname(path));
    }
    return n;
}

extern "C" __attribute__((visibility("default"))) int close(int fd) {
    typedef int (*Close)(int);
    static const Close real = (Close)dlsym(RTLD_NEXT, "close");
    const long long error = setting("QEL_SHIM_CLOSE_ERROR");
    if (error <= 0 || !is_the_file(fd)) return real(fd);
    real(fd);
    errno = (int)error;
    return -1;
}

namespace {

/* fcntl() and fcntl64() (which glibc may call in its place) alike: the
 * argument, whatever its type, passed on as a word. */
typedef int (*Fcntl)(int, int, ...);

int lock_or_pass_on(Fcntl real, int fd, int command, void* argument) {
    const long long error = setting("QEL_SHIM_LOCK_ERROR");
    const bool lock = command == F_OFD_SETLK || command == F_OFD_SETLKW || command == F_OFD_GETLK ||
                      command == F_SETLK || command == F_SETLKW || command == F_GETLK;
    if (error > 0 && lock && is_the_file(fd)) {
        errno = (int)error;
        return -1;
    }
    return real(fd, command, argument);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int fcntl(int fd, int command, ...) {
    static const Fcntl real = (Fcntl)dlsym(RTLD_NEXT, "fcntl");
    va_list rest;
    va_start(rest, command);
    void* argument = va_arg(rest, void*);
    va_end(rest);
    return lock_or_pass_on(real, fd, command, argument);
}

extern "C" __attribute__((visibility("default"))) int fcntl64(int fd, int command, ...) {
    static const Fcntl real = (Fcntl)dlsym(RTLD_NEXT, "fcntl64");
    va_list rest;
    va_start(rest, command);
    void* argument = va_arg(rest, void*);
    va_end(rest);
    return lock_or_pass_on(real, fd, command, argument);
}

namespace {

/* fallocate() and fallocate64() alike. */
typedef int (*Fallocate)(int, int, off_t, off_t);

int reserve_or_pass_on(Fallocate real, int fd, int mode, off_t at, off_t size) {
    const long long error = setting("QEL_SHIM_RESERVE_ERROR");
    if (error > 0 && is_the_file(fd)) {
        const long long part = setting("QEL_SHIM_RESERVE_PART");
        if (part > 0 && real(fd, mode, at, std::min<off_t>(size, (off_t)part)) != 0) return -1;
        errno = (int)error;
        return -1;
    }
    return real(fd, mode, at, size);
}

/* fstatvfs(), which the importer asks. */
typedef int (*Fstatvfs)(int, struct statvfs*);

int room_or_pass_on(Fstatvfs real, int fd, struct statvfs* room) {
    const int result = real(fd, room);
    const long long free_blocks = setting("QEL_SHIM_FREE_BLOCKS");
    if (result != 0 || free_blocks < 0 || !is_the_file(fd)) return result;
    const long long block = setting("QEL_SHIM_BLOCK_SIZE");
    const long long to_root = setting("QEL_SHIM_FREE_TO_ROOT");
    const long long all = setting("QEL_SHIM_ALL_BLOCKS");
    room->f_bsize = room->f_frsize = block > 0 ? (unsigned long)block : 1024;
    room->f_bavail = (fsblkcnt_t)free_blocks;
    room->f_bfree = (fsblkcnt_t)std::max(free_blocks, to_root);
    room->f_blocks = all >= 0 ? (fsblkcnt_t)all
                              : std::max<fsblkcnt_t>(room->f_blocks, room->f_bfree + 1);
    return 0;
}

/* fstatfs() and fstatfs64() alike: with QEL_SHIM_FREE_BLOCKS, the file's
 * file system is an ext2 one of the room fstatvfs() tells. */
typedef int (*Fstatfs)(int, struct statfs*);

int system_or_pass_on(Fstatfs real, int fd, struct statfs* system) {
    const int result = real(fd, system);
    if (result != 0 || setting("QEL_SHIM_FREE_BLOCKS") < 0 || !is_the_file(fd)) return result;
    struct statvfs room;
    if (fstatvfs(fd, &room) != 0) return -1;
    system->f_type = 0xEF53;
    system->f_bsize = (long)room.f_bsize;
    system->f_frsize = (long)room.f_frsize;
    system->f_blocks = room.f_blocks;
    system->f_bfree = room.f_bfree;
    system->f_bavail = room.f_bavail;
    return 0;
}

/* open() and open64() alike: with QEL_SHIM_FREE_BLOCKS,
 * /proc/self/mountinfo lists the file's ext2 file system alone, with
 * QEL_SHIM_MOUNT_OPTIONS (after another's, with QEL_SHIM_OTHER_MOUNT),
 * and the file system's directory of the ext4 driver in /sys is
 * kSysName's, which has its reserved_clusters with
 * QEL_SHIM_KEPT_CLUSTERS. */
typedef int (*Open)(const char*, int, ...);

/* The name of the file's device in /sys, with QEL_SHIM_FREE_BLOCKS. */
const char kSysName[] = "qel_shim";

/* The file's device number as /proc and /sys write it ("7:5"). */
std::string device_number() {
    return std::to_string(major(found_dev)) + ":" + std::to_string(minor(found_dev));
}

/* A file of `text` in memory, open for reading, as open() answers. */
int text_file(const std::string& text, int flags) {
    const int fd = memfd_create("shim", (flags & O_CLOEXEC) != 0 ? MFD_CLOEXEC : 0);
    if (fd < 0) return -1;
    if (pwrite(fd, text.data(), text.size(), 0) != (ssize_t)text.size()) {
        const int reason = errno;
        close(fd);
        errno = reason != 0 ? reason : EIO;
        return -1;
    }
    return fd;
}

/* The mode open() takes after its flags, where they create a file. */
mode_t mode_argument(int flags, va_list rest) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(rest, int)
                                                                        : 0;
}

int open_or_pass_on(Open real, const char* path, int flags, mode_t mode) {
    const std::string kept = std::string("/sys/fs/ext4/") + kSysName + "/reserved_clusters";
    const bool mounts = strcmp(path, "/proc/self/mountinfo") == 0;
    if (setting("QEL_SHIM_FREE_BLOCKS") < 0 || (!mounts && path != kept) ||
        (!found && !find_the_file())) {
        return real(path, flags, mode);
    }
    if (!mounts) {
        const char* clusters = getenv("QEL_SHIM_KEPT_CLUSTERS");
        if (clusters == nullptr) {
            errno = ENOENT;
            return -1;
        }
        return text_file(std::string(clusters) + "\n", flags);
    }
    const char* options = getenv("QEL_SHIM_MOUNT_OPTIONS");
    const char* type = getenv("QEL_SHIM_MOUNT_TYPE");
    const char* other = getenv("QEL_SHIM_OTHER_MOUNT");
    const std::string others =
        other != nullptr ? "2 0 " + device_number() + "0 / /other rw,relatime - " +
                               (type != nullptr ? type : "ext2") + " /dev/other " + other + "\n"
                         : std::string();
    return text_file(others + "1 0 " + device_number() + " / / rw,relatime - " +
                         (type != nullptr ? type : "ext2") + " /dev/shim " +
                         (options != nullptr ? options : "rw") + "\n",
                     flags);
}

/* readlink(): with QEL_SHIM_FREE_BLOCKS, the file's device in /sys is
 * kSysName's. */
typedef ssize_t (*Readlink)(const char*, char*, size_t);

ssize_t link_or_pass_on(Readlink real, const char* path, char* target, size_t size) {
    if (setting("QEL_SHIM_FREE_BLOCKS") < 0 || (!found && !find_the_file()) ||
        path != "/sys/dev/block/" + device_number()) {
        return real(path, target, size);
    }
    const std::string device = std::string("../../devices/virtual/block/") + kSysName;
    const size_t n = std::min(size, device.size());
    memcpy(target, device.data(), n);
    return (ssize_t)n;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int fallocate(int fd, int mode, off_t at,
                                                               off_t size) {
    static const Fallocate real = (Fallocate)dlsym(RTLD_NEXT, "fallocate");
    return reserve_or_pass_on(real, fd, mode, at, size);
}

extern "C" __attribute__((visibility("default"))) int fallocate64(int fd, int mode, off_t at,
                                                                 off_t size) {
    static const Fallocate real = (Fallocate)dlsym(RTLD_NEXT, "fallocate64");
    return reserve_or_pass_on(real, fd, mode, at, size);
}

extern "C" __attribute__((visibility("default"))) int fstatvfs(int fd, struct statvfs* room) {
    static const Fstatvfs real = (Fstatvfs)dlsym(RTLD_NEXT, "fstatvfs");
    return room_or_pass_on(real, fd, room);
}

extern "C" __attribute__((visibility("default"))) int fstatfs(int fd, struct statfs* system) {
    static const Fstatfs real = (Fstatfs)dlsym(RTLD_NEXT, "fstatfs");
    return system_or_pass_on(real, fd, system);
}

/* Of the same layout where the offsets are of 64 bits, as here. */
extern "C" __attribute__((visibility("default"))) int fstatfs64(int fd, struct statfs64* system) {
    static_assert(sizeof(struct statfs64) == sizeof(struct statfs), "one layout");
    static const Fstatfs real = (Fstatfs)dlsym(RTLD_NEXT, "fstatfs64");
    return system_or_pass_on(real, fd, reinterpret_cast<struct statfs*>(system));
}

extern "C" __attribute__((visibility("default"))) int open(const char* path, int flags, ...) {
    static const Open real = (Open)dlsym(RTLD_NEXT, "open");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = mode_argument(flags, rest);
    va_end(rest);
    return open_or_pass_on(real, path, flags, mode);
}

extern "C" __attribute__((visibility("default"))) int open64(const char* path, int flags, ...) {
    static const Open real = (Open)dlsym(RTLD_NEXT, "open64");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = mode_argument(flags, rest);
    va_end(rest);
    return open_or_pass_on(real, path, flags, mode);
}

extern "C" __attribute__((visibility("default"))) ssize_t readlink(const char* path, char* target,
                                                                 size_t size) {
    static const Readlink real = (Readlink)dlsym(RTLD_NEXT, "readlink");
    return link_or_pass_on(real, path, target, size);
}
