#include "csv_lock.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>

#include <limits>

namespace qel_import {

namespace {

/* The byte of a run's mark: the last a file can have. */
constexpr off_t kMark = std::numeric_limits<off_t>::max();

/* `type` on the bytes from `start`, `length` of them (0: however far
 * the file grows), as the lock `command` takes it. */
bool lock_bytes(int fd, int command, short type, off_t start, off_t length) {
    struct flock bytes;
    memset(&bytes, 0, sizeof bytes);
    bytes.l_type = type;
    bytes.l_whence = SEEK_SET;
    bytes.l_start = start;
    bytes.l_len = length;
    return fcntl(fd, command, &bytes) == 0;
}

/* Whether errno says that another's lock conflicts. */
bool held_by_another() { return errno == EAGAIN || errno == EACCES; }

}  // namespace

bool lock_whole_file(int fd, short type) {
    /* From the first byte on, however far the file grows: the mark too. */
    return lock_bytes(fd, F_OFD_SETLK, type, 0, 0);
}

bool lock_for_a_run(int fd) {
    const bool marked = lock_bytes(fd, F_SETLK, F_WRLCK, kMark, 1);
    if (!marked && held_by_another()) return false;
    if (lock_bytes(fd, F_OFD_SETLK, F_WRLCK, 0, kMark)) return true;
    const int reason = errno;
    if (marked) lock_bytes(fd, F_SETLK, F_UNLCK, kMark, 1);
    errno = reason;
    return false;
}

void unlock_after_a_run(int fd) {
    lock_whole_file(fd, F_UNLCK);
    lock_bytes(fd, F_SETLK, F_UNLCK, kMark, 1);
}

Holder lock_holder(int fd, pid_t& pid) {
    struct flock held;
    memset(&held, 0, sizeof held);
    held.l_type = F_WRLCK;
    held.l_whence = SEEK_SET;
    held.l_start = kMark;
    held.l_len = 1;
    /* What holds the mark's byte: another run's mark, an open file
     * description lock (a run's whole file as an earlier qel_import took
     * it, a remover's), or another process's record lock over it. */
    if (fcntl(fd, F_GETLK, &held) == 0 && held.l_type != F_UNLCK) {
        /* (A lock to the last byte is told as one to the file's end.) */
        if (held.l_start == kMark || held.l_pid == -1) return Holder::Run;
        pid = held.l_pid;
        return Holder::Process;
    }
    /* Else what holds a byte before it. */
    memset(&held, 0, sizeof held);
    held.l_type = F_WRLCK;
    held.l_whence = SEEK_SET;
    held.l_start = 0;
    held.l_len = kMark;
    if (fcntl(fd, F_OFD_GETLK, &held) != 0 || held.l_type == F_UNLCK) return Holder::None;
    if (held.l_pid == -1) return Holder::Run;
    pid = held.l_pid;
    return Holder::Process;
}

}  // namespace qel_import
