#include "header_room.h"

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
#include <linux/magic.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qel_import {

namespace {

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
 * system, as the kernel lets it, and whether that can be told. */
enum class Reserve { Taken, NotTaken, Untold };

/* Whether this process may take the reserve of a file system whose
 * reserve is for `user` and `group`: with CAP_SYS_RESOURCE in the initial
 * user namespace, as the reserve's user (its file-system user ID), or as a
 * member of the reserve's group where that is not 0. A process in another
 * user namespace (a container's root) cannot be told: its IDs there are
 * not those the file system compares, and its capabilities there do not
 * count. */
Reserve takes_the_reserve(uid_t user, gid_t group) {
    /* The initial user namespace's inode (PROC_USER_INIT_INO). */
    struct stat space;
    if (stat("/proc/self/ns/user", &space) != 0 || space.st_ino != 0xEFFFFFFDU) {
        return Reserve::Untold;
    }
    struct __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    struct __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3];
    const uint32_t resource = CAP_TO_MASK(CAP_SYS_RESOURCE);
    if (syscall(SYS_capget, &header, capabilities) == 0 &&
        (capabilities[CAP_TO_INDEX(CAP_SYS_RESOURCE)].effective & resource) != 0) {
        return Reserve::Taken;
    }
    /* An ID that cannot be one asks for the one in force, changing none. */
    if ((uid_t)setfsuid((uid_t)-1) == user) return Reserve::Taken;
    if (group == 0) return Reserve::NotTaken;
    if ((gid_t)setfsgid((gid_t)-1) == group) return Reserve::Taken;
    const int count = getgroups(0, nullptr);
    if (count < 0) return Reserve::Untold;
    std::vector<gid_t> groups((size_t)count + 1);
    const int got = getgroups(count, groups.data());
    if (got < 0) return Reserve::Untold;
    return std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got
               ? Reserve::Taken
               : Reserve::NotTaken;
}

/* The clusters that the ext4 driver keeps back on the file system on
 * `device` even from the reserve's users (its "reserved_clusters"), as
 * its directory in /sys tells them, in `clusters`; false where /sys tells
 * nothing of the device. It mounts ext2 and ext3 too, where it keeps none
 * unless an administrator sets them; where another driver mounts them,
 * /sys has no such directory, and none are kept (`clusters` 0). */
bool kept_clusters(dev_t device, bool ext4, uint64_t& clusters) {
    clusters = 0;
    const std::string block =
        "/sys/dev/block/" + std::to_string(major(device)) + ":" + std::to_string(minor(device));
    char target[PATH_MAX];
    const ssize_t n = readlink(block.c_str(), target, sizeof target - 1);
    if (n <= 0) return false;
    target[n] = '\0';
    const char* name = strrchr(target, '/');
    std::string kept;
    if (!read_text(std::string("/sys/fs/ext4/") + (name != nullptr ? name + 1 : target) +
                       "/reserved_clusters",
                   kept)) {
        return !ext4 && errno == ENOENT;
    }
    char* end = nullptr;
    errno = 0;
    clusters = strtoull(kept.c_str(), &end, 10);
    return errno == 0 && end != kept.c_str() && (*end == '\n' || *end == '\0');
}

/* The free blocks of a file system that this process may take: `fewest`
 * where it cannot be told whether they are more, and `most` where it
 * cannot be told whether they are fewer. */
struct FreeBlocks {
    uint64_t fewest, most;
};

/* The free blocks of the file system of `fd` (on `device`, its statistics
 * `room`) that this process may take: those free to users that are not
 * privileged, and on ext2, ext3 and ext4 those of the reserve too where
 * the kernel lets this process take them (root, as the reserve is for
 * root unless set for another user or group). Of those, the ext4 driver
 * keeps back the clusters it holds for its own needs even from the
 * reserve's users. Where any of this cannot be told, at fewest the blocks
 * free to users that are not privileged (room counted that is not there
 * emptied the file, and a full disk then took its rows), and at most all
 * the free blocks, less those clusters where they are told. */
FreeBlocks blocks_free_to_this_process(int fd, dev_t device, const struct statvfs& room) {
    const FreeBlocks all = {room.f_bavail, std::max(room.f_bavail, room.f_bfree)};
    struct statfs system;
    std::string type, options;
    unsigned long user = 0, group = 0;
    if (room.f_bfree <= room.f_bavail || fstatfs(fd, &system) != 0 ||
        system.f_type != EXT2_SUPER_MAGIC || !mount_of(device, type, options) ||
        !option_number(options, "resuid", user) || !option_number(options, "resgid", group)) {
        return all;
    }
    const Reserve reserve = takes_the_reserve((uid_t)user, (gid_t)group);
    if (reserve == Reserve::NotTaken) return {room.f_bavail, room.f_bavail};
    uint64_t clusters = 0;
    if (!kept_clusters(device, type != "ext2" && type != "ext3", clusters)) return all;
    /* Counted as blocks: the files without extents, whose room is counted
     * from these alone, have blocks of a cluster each; a cluster of more
     * blocks only leaves fewer free than `most` says. */
    const uint64_t left =
        std::max<uint64_t>(room.f_bavail, room.f_bfree > clusters ? room.f_bfree - clusters : 0);
    return {reserve == Reserve::Taken ? left : (uint64_t)room.f_bavail, left};
}

/* Whether `data` blocks and the `map` blocks that map them fit in those
 * the file holds (`held`, which cutting it frees where it does not keep
 * them) and `free_blocks` more. */
bool fits(uint64_t data, uint64_t map, uint64_t held, uint64_t free_blocks) {
    const uint64_t room = free_blocks > UINT64_MAX - held ? UINT64_MAX : held + free_blocks;
    return map <= room && data <= room - map;
}

/* Gives back the blocks that a reservation took before it failed, past
 * the end of the file (its status `before` the reservation): the file is
 * cut to its own length, which frees them, and its modification time,
 * which the reservation or the cut changed, put back where this process
 * may (as the file's owner, or root). Where it cannot be cut, they stay
 * the file's until it is cut or removed, as the reservation left them. */
void give_back(int fd, const struct stat& before) {
    struct stat now;
    if (fstat(fd, &now) != 0) return;
    if (now.st_blocks > before.st_blocks && ftruncate(fd, now.st_size) == 0 &&
        fstat(fd, &now) != 0) {
        return;
    }
    if (now.st_mtim.tv_sec == before.st_mtim.tv_sec &&
        now.st_mtim.tv_nsec == before.st_mtim.tv_nsec) {
        return;
    }
    const struct timespec times[2] = {{0, UTIME_OMIT}, before.st_mtim};
    /* Where it is refused, only the time is not as it was. */
    (void)futimens(fd, times);
}

}  // namespace

bool room_for(int fd, size_t size) {
    struct rlimit limit;
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        size > limit.rlim_cur) {
        errno = EFBIG;
        return false;
    }
    /* The blocks the header takes, those the file holds, and those free to
     * this process; a file system that tells no size, or cannot be asked,
     * tells none of them. */
    struct statvfs room;
    struct stat st;
    const bool have_status = fstat(fd, &st) == 0;
    const bool told = have_status && fstatvfs(fd, &room) == 0 && room.f_blocks != 0 &&
                      (room.f_frsize != 0 || room.f_bsize != 0);
    const uint64_t unit = !told ? 1 : room.f_frsize != 0 ? room.f_frsize : room.f_bsize;
    const uint64_t data = size / unit + (size % unit != 0 ? 1 : 0);
    const uint64_t held = told ? (uint64_t)st.st_blocks * 512 / unit : 0;
    const FreeBlocks free_blocks =
        told ? blocks_free_to_this_process(fd, st.st_dev, room) : FreeBlocks{0, 0};
    /* Where too few are free already, nothing is reserved: a reservation
     * that fails keeps what it took (ext4 also a block that maps it, even
     * once that is given back), and the disk is left without it. */
    if (told && !fits(data, 0, held, free_blocks.most)) {
        errno = ENOSPC;
        return false;
    }
    int reason = 0;
    while ((reason = fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, (off_t)size) == 0 ? 0 : errno) ==
           EINTR) {
    }
    if (reason == 0) return true;
    if (reason == ENOSPC || reason == EDQUOT) {
        if (have_status) give_back(fd, st);
        errno = reason;
        return false;
    }
    /* A file system that cannot reserve room (ext2, ext3 without extents,
     * NFS before 4.2, many FUSE ones: EOPNOTSUPP) is judged by its free
     * blocks: the header fits where the blocks it takes, with those that
     * map them, are no more than those free to this process and those the
     * file holds, which it writes over or which cutting it frees. One that
     * tells no size, or cannot be asked, lets the header go. A refusal
     * puts back the modification time, which the reservation that could
     * not be made sets all the same (ext2, ext3). */
    if (!told || fits(data, map_blocks(data, unit), held, free_blocks.fewest)) return true;
    if (have_status) give_back(fd, st);
    errno = ENOSPC;
    return false;
}

}  // namespace qel_import
