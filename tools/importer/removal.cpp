#include "removal.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace qel_import {

namespace {

bool is_dot_or_dot_dot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

void empty_folder(int fd);

/* Removes the entry `name` of the open folder `parent`, a folder with
 * what it holds; whether it is gone. */
bool remove_entry(int parent, const char* name) {
    if (unlinkat(parent, name, 0) == 0) return true;
    if (errno != EISDIR) return false;
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) empty_folder(fd);
    return unlinkat(parent, name, AT_REMOVEDIR) == 0;
}

/* Removes everything in the open folder `fd`, which it closes: one
 * descriptor a level, and no path, so that neither the depth nor the
 * length of a path bounds it. The folder is read again after a pass that
 * removed something, as entries removed while it is read may hide others,
 * until a pass removes nothing. */
void empty_folder(int fd) {
    DIR* folder = fdopendir(fd);
    if (folder == nullptr) {
        close(fd);
        return;
    }
    for (bool removed = true; removed;) {
        removed = false;
        rewinddir(folder);
        while (const dirent* entry = readdir(folder)) {
            if (!is_dot_or_dot_dot(entry->d_name) && remove_entry(dirfd(folder), entry->d_name)) {
                removed = true;
            }
        }
    }
    closedir(folder);
}

}  // namespace

bool note_made(const std::string& folder, const std::string& name, Made& made) {
    const int fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (fd < 0) return false;
    if (fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        const int reason = errno;
        close(fd);
        errno = reason;
        return false;
    }
    made.folder = fd;
    made.name = name;
    made.device = st.st_dev;
    made.inode = st.st_ino;
    return true;
}

bool still_there(const Made& made, struct stat& st) {
    return made.folder >= 0 &&
           fstatat(made.folder, made.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
           st.st_dev == made.device && st.st_ino == made.inode;
}

void remove_made(const Made& made) {
    struct stat st;
    if (!still_there(made, st)) return;
    if (S_ISDIR(st.st_mode)) {
        const int fd =
            openat(made.folder, made.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) empty_folder(fd);
        unlinkat(made.folder, made.name.c_str(), AT_REMOVEDIR);
    } else {
        unlinkat(made.folder, made.name.c_str(), 0);
    }
}

}  // namespace qel_import
