#include "fmu_archive.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <string>
#include <vector>

#include "write_all.h"

namespace qel_import {

namespace {

/* The components of an entry's name below the folder ("a//./b" is a,
 * b); false where the name leaves the folder: an absolute path, a ".."
 * component, a backslash (a separator elsewhere), or no component at all. */
bool components_of(const std::string& name, std::vector<std::string>& parts) {
    parts.clear();
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) return false;
    for (size_t start = 0; start <= name.size();) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == "..") return false;
        if (!part.empty() && part != ".") parts.push_back(part);
        start = end + 1;
    }
    return !parts.empty();
}

enum class EntryKind { File, Folder, Link, Special };

/* What an entry is, by its name and, where the archive was made on a
 * Unix system, by its mode; a file made executable there is so here. */
EntryKind kind_of(zip_t* zip, zip_uint64_t index, const std::string& name, mode_t& mode) {
    mode = 0644;
    bool folder = name.back() == '/';
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) == 0 &&
        system == ZIP_OPSYS_UNIX) {
        const mode_t unix_mode = (mode_t)(attributes >> 16);
        if (S_ISLNK(unix_mode)) return EntryKind::Link;
        if ((unix_mode & S_IFMT) != 0 && !S_ISREG(unix_mode) && !S_ISDIR(unix_mode)) {
            return EntryKind::Special;
        }
        folder = folder || S_ISDIR(unix_mode);
        if ((unix_mode & 0111) != 0) mode = 0755;
    }
    return folder ? EntryKind::Folder : EntryKind::File;
}

/* The folder of the first `n` components of `parts` below the open folder
 * `root`, each made where it is missing and opened without following a
 * link; -1 with errno's reason. The caller closes what is not `root`. */
int open_folder(int root, const std::vector<std::string>& parts, size_t n) {
    int at = root;
    for (size_t i = 0; i < n; ++i) {
        if (mkdirat(at, parts[i].c_str(), 0755) != 0 && errno != EEXIST) {
            const int reason = errno;
            if (at != root) close(at);
            errno = reason;
            return -1;
        }
        const int next = openat(at, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int reason = errno;
        if (at != root) close(at);
        errno = reason;
        if (next < 0) return -1;
        at = next;
    }
    return at;
}

/* One archive being extracted into one folder. */
class Extraction {
public:
    Extraction(const std::string& archive, const std::string& dir, std::string& error)
        : archive_(archive), dir_(dir), error_(error) {}
    ~Extraction() {
        if (zip_ != nullptr) zip_discard(zip_);
        if (root_ >= 0) close(root_);
    }
    Extraction(const Extraction&) = delete;
    Extraction& operator=(const Extraction&) = delete;

    bool run() {
        const int fd = open(archive_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            error_ = "cannot read the archive " + archive_ + ": " + strerror(errno);
            return false;
        }
        int code = 0;
        zip_ = zip_fdopen(fd, ZIP_RDONLY | ZIP_CHECKCONS, &code);
        if (zip_ == nullptr) {
            close(fd);
            zip_error_t reason;
            zip_error_init_with_code(&reason, code);
            error_ = "cannot read the archive " + archive_ + ": " + zip_error_strerror(&reason);
            zip_error_fini(&reason);
            return false;
        }
        const zip_int64_t count = zip_get_num_entries(zip_, 0);
        /* Every entry is judged before any is written. */
        std::vector<std::string> parts;
        for (zip_int64_t i = 0; i < count; ++i) {
            if (!judge((zip_uint64_t)i, parts)) return false;
        }
        root_ = open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (root_ < 0) return system_failure(nullptr);
        for (zip_int64_t i = 0; i < count; ++i) {
            if (!extract((zip_uint64_t)i, parts)) return false;
        }
        return true;
    }

private:
    std::string name_of(zip_uint64_t index) {
        const char* name = zip_get_name(zip_, index, 0);
        return name != nullptr ? name : "";
    }

    bool judge(zip_uint64_t index, std::vector<std::string>& parts) {
        const std::string name = name_of(index);
        if (!components_of(name, parts)) {
            error_ = "the archive " + archive_ + " holds an entry outside its own tree: " + name;
            return false;
        }
        if ((int)parts.size() > kDeepestEntry) {
            error_ = "the archive " + archive_ + " holds an entry nested deeper than " +
                     std::to_string(kDeepestEntry) + " folders: " + name;
            return false;
        }
        mode_t mode;
        switch (kind_of(zip_, index, name, mode)) {
        case EntryKind::Link:
            error_ = "the archive " + archive_ + " holds a symbolic link, which is not unpacked: " +
                     name;
            return false;
        case EntryKind::Special:
            error_ = "the archive " + archive_ +
                     " holds an entry that is neither a file nor a folder: " + name;
            return false;
        default:
            return true;
        }
    }

    bool extract(zip_uint64_t index, std::vector<std::string>& parts) {
        const std::string name = name_of(index);
        components_of(name, parts);
        mode_t mode;
        const bool folder = kind_of(zip_, index, name, mode) == EntryKind::Folder;
        const int parent = open_folder(root_, parts, folder ? parts.size() : parts.size() - 1);
        if (parent < 0) return system_failure(&name);
        if (folder) {
            if (parent != root_) close(parent);
            return true;
        }
        const int out = openat(parent, parts.back().c_str(),
                               O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode);
        const int reason = errno;
        if (parent != root_) close(parent);
        errno = reason;
        if (out < 0) return system_failure(&name);
        const bool copied = copy(index, name, out);
        if (close(out) != 0 && copied) return system_failure(&name);
        return copied;
    }

    /* The entry's data into `out`, checked against its size and CRC. */
    bool copy(zip_uint64_t index, const std::string& name, int out) {
        zip_stat_t st;
        zip_stat_init(&st);
        zip_file_t* in = zip_stat_index(zip_, index, 0, &st) == 0 ? zip_fopen_index(zip_, index, 0)
                                                                  : nullptr;
        if (in == nullptr) return unreadable(name, zip_error_strerror(zip_get_error(zip_)));
        static char buffer[1 << 16];
        zip_uint64_t total = 0;
        zip_int64_t n;
        while ((n = zip_fread(in, buffer, sizeof buffer)) > 0) {
            total += (zip_uint64_t)n;
            size_t done = 0;
            if (!write_all(out, buffer, (size_t)n, done)) {
                zip_fclose(in);
                return system_failure(&name);
            }
        }
        if (n < 0) {
            unreadable(name, zip_error_strerror(zip_file_get_error(in)));
            zip_fclose(in);
            return false;
        }
        const int closed = zip_fclose(in);
        if (closed != 0) {
            zip_error_t reason;
            zip_error_init_with_code(&reason, closed);
            unreadable(name, zip_error_strerror(&reason));
            zip_error_fini(&reason);
            return false;
        }
        if ((st.valid & ZIP_STAT_SIZE) != 0 && total != st.size) {
            return unreadable(name, "it holds " + std::to_string(total) +
                                        " bytes, its header says " + std::to_string(st.size));
        }
        return true;
    }

    /* The entry cannot be read as the archive says (a CRC error, data
     * that does not inflate, an encrypted entry): the library's reason. */
    bool unreadable(const std::string& name, const std::string& reason) {
        error_ = "cannot read the entry " + name + " of the archive " + archive_ + ": " + reason;
        return false;
    }

    /* The folder cannot take the unit: errno's reason. */
    bool system_failure(const std::string* name) {
        error_ = "cannot extract the archive " + archive_ + " into " + dir_ +
                 (name != nullptr ? " (at " + *name + ")" : std::string()) + ": " + strerror(errno);
        return false;
    }

    const std::string& archive_;
    const std::string& dir_;
    std::string& error_;
    zip_t* zip_ = nullptr;
    int root_ = -1;
};

}  // namespace

bool extract_archive(const std::string& archive, const std::string& dir, std::string& error) {
    Extraction extraction(archive, dir, error);
    return extraction.run();
}

std::string file_inside(const std::string& dir, const std::string& relative) {
    const std::string candidate = dir + "/" + relative;
    struct stat st;
    if (lstat(candidate.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::string();
    }
    char resolved[PATH_MAX];
    char resolved_dir[PATH_MAX];
    if (realpath(candidate.c_str(), resolved) == nullptr ||
        realpath(dir.c_str(), resolved_dir) == nullptr) {
        return std::string();
    }
    const std::string prefix = std::string(resolved_dir) + "/";
    if (std::string(resolved).compare(0, prefix.size(), prefix) != 0) {
        return std::string();
    }
    return resolved;
}

}  // namespace qel_import
