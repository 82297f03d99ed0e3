#include "csv_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <linux/capability.h>
#include <linux/kcmp.h>
#include <linux/magic.h>

#include <algorithm>
#include <vector>

#include "csv_lock.h"
#include "supervisor.h"

namespace qel_import {

namespace {

/* Whether two statuses are of one file: its device and inode. */
bool same_identity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/* Whether `path` names this process's standard output itself, through
 * links (/dev/stdout, /dev/fd/1, /proc/self/fd/1, a link to one), also
 * where standard output was closed and something else stands in for it. */
bool names_standard_output(const std::string& path) {
    const std::string pid = std::to_string(getpid());
    const std::string own[] = {"/proc/" + pid + "/fd/1", "/proc/" + pid + "/task/" + pid + "/fd/1"};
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
        if (full == own[0] || full == own[1]) return true;
        char target[PATH_MAX];
        const ssize_t n = readlink(full.c_str(), target, sizeof target - 1);
        if (n <= 0) return false;
        target[n] = '\0';
        at = target[0] == '/' ? std::string(target) : full.substr(0, full.rfind('/') + 1) + target;
    }
    return false;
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

/* The blocks that map a file of `n` blocks of `unit` bytes where the file
 * system maps them by 4-byte block numbers (ext2, ext3, ext4's files
 * without extents), as it takes them: none for the first twelve, which
 * the inode maps; one for the next unit / 4; past those, a block of
 * blocks for the next (unit / 4)^2 and one for every unit / 4 of them;
 * past those, one for the next (unit / 4)^3, one for every (unit / 4)^2
 * and one for every unit / 4 of them. A file past those cannot be mapped:
 * UINT64_MAX. */
uint64_t map_blocks(uint64_t n, uint64_t unit) {
    const uint64_t per_block = std::max<uint64_t>(unit / 4, 1);
    auto times_per_block = [&](uint64_t blocks) {
        return blocks > UINT64_MAX / per_block ? UINT64_MAX : blocks * per_block;
    };
    uint64_t left = n > 12 ? n - 12 : 0, map = 0, reach = 1;
    for (int depth = 1; depth <= 3 && left > 0; ++depth) {
        reach = times_per_block(reach);
        const uint64_t here = std::min(left, reach);
        left -= here;
        /* A block for every unit / 4 of them, every (unit / 4)^2, ...,
         * up to the one for all this depth maps. */
        for (uint64_t mapped = per_block, level = 1; level <= (uint64_t)depth;
             ++level, mapped = times_per_block(mapped)) {
            map += here / mapped + (here % mapped != 0 ? 1 : 0);
        }
    }
    return left > 0 ? UINT64_MAX : map;
}

/* The text of the file at `path`, read whole; false where it cannot be. */
bool read_text(const std::string& path, std::string& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return n == 0;
        }
        text.append(buffer, (size_t)n);
    }
}

/* The type and the super options (resuid=, resgid=, ...) of the file
 * system on `device`, as /proc/self/mountinfo lists its mount; false where
 * it lists none. */
bool mount_of(dev_t device, std::string& type, std::string& options) {
    std::string text;
    if (!read_text("/proc/self/mountinfo", text)) return false;
    const std::string id =
        " " + std::to_string(major(device)) + ":" + std::to_string(minor(device)) + " ";
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        /* The ID, its parent's, then the device: "36 35 8:1 / /mnt rw - ext2 /dev/sda1 rw". */
        const size_t device_at = line.find(' ', line.find(' ') + 1);
        const size_t past = line.find(" - ");
        if (device_at == std::string::npos || line.compare(device_at, id.size(), id) != 0 ||
            past == std::string::npos) {
            continue;
        }
        const size_t type_end = line.find(' ', past + 3);
        const size_t source_end =
            type_end == std::string::npos ? type_end : line.find(' ', type_end + 1);
        if (source_end == std::string::npos) return false;
        type = line.substr(past + 3, type_end - past - 3);
        options = line.substr(source_end + 1);
        return true;
    }
    return false;
}

/* The number of the super option `name` (resuid, resgid) in `options`, 0
 * where they do not list it, as they list neither where it is 0; false
 * where it is no number. */
bool option_number(const std::string& options, const std::string& name, unsigned long& out) {
    const std::string all = "," + options, key = "," + name + "=";
    const size_t at = all.find(key);
    out = 0;
    if (at == std::string::npos) return true;
    const char* first = all.c_str() + at + key.size();
    char* end = nullptr;
    errno = 0;
    out = strtoul(first, &end, 10);
    return errno == 0 && end != first && (*end == ',' || *end == '\0');
}

/* Whether this process may take the reserve of an ext2, ext3 or ext4 file
 * system whose reserve is for `user` and `group`, as the kernel lets it:
 * with CAP_SYS_RESOURCE in the initial user namespace, as the reserve's
 * user (its file-system user ID), or as a member of the reserve's group
 * where that is not 0. A process in another user namespace (a container's
 * root) is taken not to: its IDs there are not those the file system
 * compares, and its capabilities there do not count. */
bool takes_the_reserve(uid_t user, gid_t group) {
    /* The initial user namespace's inode (PROC_USER_INIT_INO). */
    struct stat space;
    if (stat("/proc/self/ns/user", &space) != 0 || space.st_ino != 0xEFFFFFFDU) return false;
    struct __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    struct __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3];
    const uint32_t resource = CAP_TO_MASK(CAP_SYS_RESOURCE);
    if (syscall(SYS_capget, &header, capabilities) == 0 &&
        (capabilities[CAP_TO_INDEX(CAP_SYS_RESOURCE)].effective & resource) != 0) {
        return true;
    }
    /* An ID that cannot be one asks for the one in force, changing none. */
    if ((uid_t)setfsuid((uid_t)-1) == user) return true;
    if (group == 0) return false;
    if ((gid_t)setfsgid((gid_t)-1) == group) return true;
    const int count = getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups((size_t)count);
    const int got = getgroups(count, groups.data());
    return got > 0 &&
           std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

/* The free blocks of the file system of `fd` (on `device`, its statistics
 * `room`) that this process may take: those free to users that are not
 * privileged, and on ext2, ext3 and ext4 those of the reserve too where
 * the kernel lets this process take them (root, as the reserve is for
 * root unless set for another user or group). Of those, ext4 keeps back
 * the clusters it holds for its own needs even from the reserve's users,
 * which its directory in /sys tells; ext2 and ext3 keep none. Where any
 * of this cannot be told, the blocks free to users that are not
 * privileged: room counted that is not there empties the file, and a
 * full disk then takes its rows. */
uint64_t blocks_free_to_this_process(int fd, dev_t device, const struct statvfs& room) {
    struct statfs system;
    std::string type, options;
    unsigned long user = 0, group = 0;
    if (room.f_bfree <= room.f_bavail || fstatfs(fd, &system) != 0 ||
        system.f_type != EXT2_SUPER_MAGIC || !mount_of(device, type, options) ||
        !option_number(options, "resuid", user) || !option_number(options, "resgid", group) ||
        !takes_the_reserve((uid_t)user, (gid_t)group)) {
        return room.f_bavail;
    }
    if (type == "ext2" || type == "ext3") return room.f_bfree;
    const std::string block =
        "/sys/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device));
    char target[PATH_MAX];
    const ssize_t n = readlink(block.c_str(), target, sizeof target - 1);
    if (n <= 0) return room.f_bavail;
    target[n] = '\0';
    const char* name = strrchr(target, '/');
    std::string kept;
    if (!read_text(std::string("/sys/fs/ext4/") + (name != nullptr ? name + 1 : target) +
                       "/reserved_clusters",
                   kept)) {
        return room.f_bavail;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long clusters = strtoull(kept.c_str(), &end, 10);
    if (errno != 0 || end == kept.c_str() || (*end != '\n' && *end != '\0')) return room.f_bavail;
    /* Its files without extents, the only ones asked, have blocks of a
     * cluster each. */
    return std::max<uint64_t>(room.f_bavail, room.f_bfree > clusters ? room.f_bfree - clusters : 0);
}

}  // namespace

CsvFile::~CsvFile() {
    if (fd_ < 0) return;
    /* Standard output's file lives on in the processes that share it. */
    if (regular_) lock_whole_file(fd_, F_UNLCK);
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
        return shares_no_offset_with_errors(error) && lock(error);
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
    return shares_no_offset_with_errors(error) && lock(error);
}

/* Standard error opened apart on the file of the rows writes its lines
 * where its own offset stands, over the rows, and the rows over its lines
 * (the unit's warnings before the first row, the progress line): one or
 * the other is lost, however the run ends. It is refused before anything
 * is written, naming the cause and the remedy. */
bool CsvFile::shares_no_offset_with_errors(std::string& error) const {
    bool rows_append = false, errors_append = false;
    if (!errors_opened_apart(fd_, rows_append, errors_append)) return true;
    const std::string rows = standard_output_ ? (rows_append ? ">> FILE" : "> FILE")
                                              : "--csv " + path_;
    const std::string errors = std::string(errors_append ? " 2>> " : " 2> ") +
                               (standard_output_ ? std::string("FILE") : path_);
    error = "cannot write " +
            (standard_output_ ? std::string("the file of standard output")
                              : "the CSV file " + path_) +
            ": this run's own standard error is opened on the same file apart (" + rows + errors +
            "), at an offset of its own, where its lines and the rows would write over each "
            "other: " +
            (standard_output_
                 ? std::string("redirect standard error with 2>&1, which shares standard "
                               "output's offset, or to another file")
                 : "write the rows to standard output and standard error with them (> " + path_ +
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

/* Two runs writing one file mixed their rows between holes of NUL bytes.
 * A file system that refuses the lock for another reason than another's
 * (without such locks: EINVAL, ENOLCK, EOPNOTSUPP) is written unlocked. */
bool CsvFile::lock(std::string& error) {
    struct stat st;
    if (fstat(fd_, &st) != 0) {
        error = failure();
        return false;
    }
    regular_ = S_ISREG(st.st_mode);
    if (regular_ && !lock_whole_file(fd_, F_WRLCK) && (errno == EAGAIN || errno == EACCES)) {
        error = "cannot write " + name() + ": " + who_holds_the_lock();
        return false;
    }
    return true;
}

/* Who holds the lock that refused this run's: a run's is an open file
 * description lock, which belongs to no process; a POSIX record lock
 * (lockf(3), Python's fcntl.lockf, flock on NFS) names its process. */
std::string CsvFile::who_holds_the_lock() const {
    struct flock held;
    memset(&held, 0, sizeof held);
    held.l_type = F_WRLCK;
    held.l_whence = SEEK_SET;
    const bool found = fcntl(fd_, F_OFD_GETLK, &held) == 0 && held.l_type != F_UNLCK;
    if (found && held.l_pid == -1) return "another run writes it (it is locked)";
    /* Let go meanwhile, it was held all the same. */
    const std::string process = found && held.l_pid > 0
                                    ? "another process (process ID " + std::to_string(held.l_pid) + ")"
                                    : std::string("another process");
    return process + " holds a lock on it (a record lock, as lockf(3) and Python's fcntl.lockf "
                     "take), and qel_import writes no file that another holds locked";
}

int CsvFile::start(size_t header_size, std::string& error) {
    /* Standard output's file is written where it stands: a shell emptied
     * it (>) or appends to it (>>). */
    if (!regular_ || standard_output_) return fd_;
    if (created_.folder >= 0) {
        note_header_size(header_size);
    } else if (!room_for(header_size)) {
        error = failure() + "; it is left as it was";
        return -1;
    }
    /* Emptied and written from its start. */
    if (ftruncate(fd_, 0) != 0 || lseek(fd_, 0, SEEK_SET) != 0) {
        error = failure();
        return -1;
    }
    return fd_;
}

/* Whether `size` bytes fit in the file from its start: within the
 * file-size limit, and with room for them on its file system, where it
 * says (blocks it already has count). */
bool CsvFile::room_for(size_t size) {
    struct rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        size > limit.rlim_cur) {
        errno = EFBIG;
        return false;
    }
    int reason = 0;
    while ((reason = fallocate(fd_, FALLOC_FL_KEEP_SIZE, 0, (off_t)size) == 0 ? 0 : errno) ==
           EINTR) {
    }
    if (reason == 0) return true;
    if (reason == ENOSPC || reason == EDQUOT) {
        errno = reason;
        return false;
    }
    /* A file system that cannot reserve room (ext2, ext3 without extents,
     * NFS before 4.2, many FUSE ones: EOPNOTSUPP) is asked for its free
     * blocks: the header fits where the blocks it takes, with those that
     * map them, are no more than those free to this process and those the
     * file holds, which the emptying frees. One that tells no size, or
     * cannot be asked, lets the header go. */
    struct statvfs room;
    struct stat st;
    if (fstatvfs(fd_, &room) != 0 || fstat(fd_, &st) != 0 || room.f_blocks == 0) return true;
    const uint64_t unit = room.f_frsize != 0 ? room.f_frsize : room.f_bsize;
    if (unit == 0) return true;
    const uint64_t data = size / unit + (size % unit != 0 ? 1 : 0);
    const uint64_t map = map_blocks(data, unit);
    const uint64_t held = (uint64_t)st.st_blocks * 512 / unit;
    const uint64_t free_blocks = blocks_free_to_this_process(fd_, st.st_dev, room);
    const uint64_t fits = free_blocks > UINT64_MAX - held ? UINT64_MAX : held + free_blocks;
    if (map <= fits && data <= fits - map) return true;
    errno = ENOSPC;
    return false;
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
