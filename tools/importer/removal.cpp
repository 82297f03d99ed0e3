#include "removal.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "csv_lock.h"

namespace qel_import {

namespace {

bool is_dot_or_dot_dot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

/* The first entry that could not be removed, and why. */
void note_left(std::string& left, const std::string& path, int reason) {
    if (left.empty()) left = path + ": " + strerror(reason);
}

/* Gives the owner read, write and search permission on the folder `fd`
 * where one is missing; whether it changed anything. */
bool give_owner_back(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || (st.st_mode & S_IRWXU) == S_IRWXU) return false;
    return fchmod(fd, (st.st_mode & 07777) | S_IRWXU) == 0;
}

/* The same for the folder `name` in the open folder `parent`, which may
 * not be opened as it is (mode 000); links are not followed. */
bool give_owner_back(int parent, const char* name) {
    struct stat st;
    if (fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
        (st.st_mode & S_IRWXU) == S_IRWXU) {
        return false;
    }
    return fchmodat(parent, name, (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW) == 0;
}

void empty_folder(int fd, const std::string& path, std::string& left);

/* Removes the entry `name` of the open folder `parent`, a folder with
 * what it holds; whether it is gone. `path` names it in `left`. */
bool remove_entry(int parent, const char* name, const std::string& path, std::string& left) {
    if (unlinkat(parent, name, 0) == 0) return true;
    if (errno != EISDIR) {
        note_left(left, path, errno);
        return false;
    }
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    int fd = openat(parent, name, flags);
    if (fd < 0 && errno == EACCES && give_owner_back(parent, name)) {
        fd = openat(parent, name, flags);
    }
    if (fd >= 0) {
        empty_folder(fd, path, left);
    } else {
        note_left(left, path, errno);
    }
    if (unlinkat(parent, name, AT_REMOVEDIR) == 0) return true;
    note_left(left, path, errno);
    return false;
}

/* Removes everything in the open folder `fd`, which it closes: one
 * descriptor a level, and no path, so that neither the depth nor the
 * length of a path bounds it. The folder is read again after a pass that
 * removed something, as entries removed while it is read may hide others,
 * until a pass removes nothing; a pass that removed nothing is tried once
 * more with the owner's permissions on the folder (one the unit made
 * read-only). */
void empty_folder(int fd, const std::string& path, std::string& left) {
    DIR* folder = fdopendir(fd);
    if (folder == nullptr) {
        note_left(left, path, errno);
        close(fd);
        return;
    }
    std::string failed;
    for (bool removed = true, opened = false; removed;) {
        removed = false;
        failed.clear();
        rewinddir(folder);
        while (const dirent* entry = readdir(folder)) {
            if (is_dot_or_dot_dot(entry->d_name)) continue;
            if (remove_entry(dirfd(folder), entry->d_name, path + "/" + entry->d_name, failed)) {
                removed = true;
            }
        }
        if (!removed && !failed.empty() && !opened) {
            opened = true;
            removed = give_owner_back(dirfd(folder));
        }
    }
    if (!failed.empty() && left.empty()) left = failed;
    closedir(folder);
}

}  // namespace

bool still_there(const Made& made, struct stat& st) {
    return made.folder >= 0 &&
           fstatat(made.folder, made.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_dev == made.device && st.st_ino == made.inode;
}

bool remove_made(const Made& made, std::string& left) {
    struct stat st;
    if (!still_there(made, st)) return true;
    return remove_entry(made.folder, made.name.c_str(), made.name, left);
}

namespace {

/* Whether another process holds a run's lock on `made` now; see
 * locked_by_another(). */
bool locked_now(const Made& made, int& held) {
    held = -1;
    if (made.folder < 0) return false;
    const int fd = openat(made.folder, made.name.c_str(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    if (fd < 0) return false;
    if (fstat(fd, &st) != 0 || st.st_dev != made.device || st.st_ino != made.inode) {
        close(fd);
        return false;
    }
    /* A read lock, as the file is open for reading only. A file system
     * that refuses it for another reason than another's lock has no such
     * locks: no run holds one there, and the file is still read. */
    if (!lock_whole_file(fd, F_RDLCK) && (errno == EAGAIN || errno == EACCES)) {
        close(fd);
        return true;
    }
    held = fd;
    return false;
}

}  // namespace

bool locked_by_another(const Made& made, int& held, double seconds) {
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    for (;;) {
        if (!locked_now(made, held)) return false;
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        const double waited = (double)(now.tv_sec - began.tv_sec) +
                              (double)(now.tv_nsec - began.tv_nsec) * 1e-9;
        if (waited >= seconds) return true;
        /* A signal that cuts the pause short only looks sooner. */
        const timespec pause = {0, 10000000};
        nanosleep(&pause, nullptr);
    }
}

void remove_if_just_made(Made made, bool folder, double lock_seconds) {
    if (made.folder < 0) return;
    if (folder) {
        /* Only an empty one goes. */
        unlinkat(made.folder, made.name.c_str(), AT_REMOVEDIR);
        return;
    }
    struct stat st;
    if (fstatat(made.folder, made.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode) || st.st_size != 0) {
        return;
    }
    made.device = st.st_dev;
    made.inode = st.st_ino;
    int held = -1;
    std::string left;
    /* Judged again once no other holds it: a lock waited for may have been
     * a next run's, which wrote the file before it ended. */
    if (!locked_by_another(made, held, lock_seconds) && still_there(made, st) &&
        st.st_size == 0) {
        remove_made(made, left);
    }
    if (held >= 0) close(held);
}

std::string path_of(const Made& made) {
    char folder[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(made.folder);
    const ssize_t n = readlink(link.c_str(), folder, sizeof folder - 1);
    if (n <= 0) return made.name;
    const std::string at(folder, (size_t)n);
    return (at == "/" ? at : at + "/") + made.name;
}

}  // namespace qel_import
