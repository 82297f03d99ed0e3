#include "fmu_archive.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "write_all.h"

namespace qel_import {

namespace {

/* The components of an entry's name below the folder ("a//./b" is a,
 * b; "./" has none: it is the folder itself, as Python's zipfile takes
 * it); false where the name leaves the folder: an absolute path, a ".."
 * component, a backslash (a separator elsewhere), or an empty name. */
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
    return true;
}

enum class EntryKind { File, Folder, Link, Special };

/* What an entry is, by its name and, where the archive was made on a
 * Unix system, by its mode; a file made executable there is so here. */
EntryKind entry_kind(zip_t* zip, zip_uint64_t index, const std::string& name, mode_t& mode) {
    mode = 0644;
    bool folder = !name.empty() && name.back() == '/';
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

/* a + b, or the largest number where that does not fit: the sizes an
 * archive declares may be anything up to 2^64 - 1. */
zip_uint64_t sum_of(zip_uint64_t a, zip_uint64_t b) { return a + b < a ? UINT64_MAX : a + b; }

/* One entry of the archive as its central directory declares it. */
struct Entry {
    std::string name;
    /* Its path below the folder; none for the folder itself. */
    std::vector<std::string> parts;
    bool folder;
    mode_t mode;
    /* The bytes of its data, unpacked and as the archive holds them. */
    zip_uint64_t size;
    zip_uint64_t packed;
};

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
        struct stat file;
        if (fd < 0 || fstat(fd, &file) != 0) {
            error_ = "cannot read the archive " + archive_ + ": " + strerror(errno);
            if (fd >= 0) close(fd);
            return false;
        }
        /* No consistency check (ZIP_CHECKCONS): it refuses what unzip,
         * Python's zipfile and FMPy read, a local header whose CRC and
         * sizes are 0 with a data descriptor after the data, as
         * libarchive writes every entry (cmake -E tar --format=zip). In
         * its place the central directory's sizes bound every read, and
         * entries that name one path or whose data overlap, which it let
         * through, refuse the archive. */
        int code = 0;
        zip_ = zip_fdopen(fd, ZIP_RDONLY, &code);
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
        zip_uint64_t packed = 0;
        for (zip_int64_t i = 0; i < count; ++i) {
            if (!judge((zip_uint64_t)i) || !inside((zip_uint64_t)file.st_size, packed)) {
                return false;
            }
        }
        root_ = open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (root_ < 0) return system_failure(nullptr);
        if (!fits()) return false;
        for (zip_int64_t i = 0; i < count; ++i) {
            if (!extract((zip_uint64_t)i)) return false;
        }
        return true;
    }

private:
    bool judge(zip_uint64_t index) {
        const char* read_name = zip_get_name(zip_, index, 0);
        entries_.push_back(Entry{read_name != nullptr ? read_name : "", {}, false, 0644, 0, 0});
        Entry& e = entries_.back();
        const std::string& name = e.name;
        if (!components_of(name, e.parts)) {
            error_ = "the archive " + archive_ + " holds an entry outside its own tree: " + name;
            return false;
        }
        if ((int)e.parts.size() > kMostComponents) {
            error_ = "the archive " + archive_ + " holds an entry of more than " +
                     std::to_string(kMostComponents) + " components (its folders and its own " +
                     "name): " + name;
            return false;
        }
        switch (entry_kind(zip_, index, name, e.mode)) {
        case EntryKind::Link:
            error_ = "the archive " + archive_ + " holds a symbolic link, which is not unpacked: " +
                     name;
            return false;
        case EntryKind::Special:
            error_ = "the archive " + archive_ +
                     " holds an entry that is neither a file nor a folder: " + name;
            return false;
        case EntryKind::Folder:
            e.folder = true;
            break;
        default:
            break;
        }
        if (e.parts.empty() && !e.folder) {
            error_ = "the archive " + archive_ + " holds a file that names the folder itself: " + name;
            return false;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip_, index, 0, &st) != 0) {
            return unreadable(name, zip_error_strerror(zip_get_error(zip_)));
        }
        e.size = (st.valid & ZIP_STAT_SIZE) != 0 ? st.size : 0;
        e.packed = (st.valid & ZIP_STAT_COMP_SIZE) != 0 ? st.comp_size : 0;
        return claim();
    }

    /* The data of the entries so far, `packed` bytes with the latest one,
     * within the `size` bytes of the archive. Data that overlap (as in a
     * zip bomb, where every entry unpacks the same few kilobytes again)
     * add up to more than the archive holds; an entry alone larger than
     * the archive cannot be in it. The sum stays below twice the archive. */
    bool inside(zip_uint64_t size, zip_uint64_t& packed) {
        const Entry& e = entries_.back();
        if (e.packed > size) {
            error_ = "the archive " + archive_ + " is damaged: its entry " + e.name + " declares " +
                     std::to_string(e.packed) + " compressed bytes, more than the " +
                     std::to_string(size) + " bytes of the whole archive";
            return false;
        }
        packed += e.packed;
        if (packed <= size) return true;
        error_ = "the archive " + archive_ + " holds entries whose data overlap, as in a zip bomb: " +
                 "up to the entry " + e.name + " they take " + std::to_string(packed) +
                 " bytes, more than the " + std::to_string(size) + " bytes of the archive";
        return false;
    }

    /* The paths the latest entry makes, each a file or a folder once:
     * two entries of one file ("a" and "./a"), or a file that another
     * entry takes for a folder ("a" and "a/b"), refuse the archive,
     * naming both. A folder may come more than once. */
    bool claim() {
        const size_t index = entries_.size() - 1;
        const Entry& e = entries_[index];
        std::string path;
        for (size_t i = 0; i < e.parts.size(); ++i) {
            path += (i > 0 ? "/" : "") + e.parts[i];
            const bool folder = e.folder || i + 1 < e.parts.size();
            const auto claimed = claims_.emplace(path, Claim{folder, index});
            const Claim& before = claimed.first->second;
            if (claimed.second || (folder && before.folder)) continue;
            error_ = "the archive " + archive_ + " holds " +
                     (folder == before.folder ? "two files" : "a file and a folder") +
                     " of one name, " + path + ": the entries " + entries_[before.entry].name +
                     " and " + e.name;
            return false;
        }
        return true;
    }

    /* The files' declared sizes in all, against the room the folder's
     * file system has free; the reads never pass them. One that tells no
     * size (no blocks at all, as a tmpfs without a limit says) is not
     * judged. */
    bool fits() {
        zip_uint64_t total = 0;
        const Entry* largest = nullptr;
        for (const Entry& e : entries_) {
            if (e.folder) continue;
            total = sum_of(total, e.size);
            if (largest == nullptr || e.size > largest->size) largest = &e;
        }
        struct statvfs room;
        if (largest == nullptr || fstatvfs(root_, &room) != 0 || room.f_blocks == 0) return true;
        const zip_uint64_t free = (zip_uint64_t)room.f_bavail * room.f_frsize;
        if (total <= free) return true;
        error_ = "cannot extract the archive " + archive_ + " into " + dir_ + ": its files take " +
                 std::to_string(total) + " bytes, more than the " + std::to_string(free) +
                 " bytes free there (the largest, " + largest->name + ", " +
                 std::to_string(largest->size) + " bytes)";
        return false;
    }

    bool extract(zip_uint64_t index) {
        const Entry& e = entries_[index];
        if (e.parts.empty()) return true;
        const int parent = open_folder(root_, e.parts, e.folder ? e.parts.size() : e.parts.size() - 1);
        if (parent < 0) return system_failure(&e.name);
        if (e.folder) {
            if (parent != root_) close(parent);
            return true;
        }
        /* No path comes twice (claim): a file already there was put there
         * by another process, and is not written through. */
        const int out = openat(parent, e.parts.back().c_str(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, e.mode);
        const int reason = errno;
        if (parent != root_) close(parent);
        errno = reason;
        if (out < 0) return system_failure(&e.name);
        const bool copied = copy(index, out);
        if (close(out) != 0 && copied) return system_failure(&e.name);
        return copied;
    }

    /* The entry's data into `out`, checked against its CRC and read no
     * further than the size it declares: one byte more tells data that
     * run on past it (a deflated entry declared as 1,000 bytes may
     * inflate to gigabytes). */
    bool copy(zip_uint64_t index, int out) {
        const Entry& e = entries_[index];
        zip_file_t* in = zip_fopen_index(zip_, index, 0);
        if (in == nullptr) return unreadable(e.name, zip_error_strerror(zip_get_error(zip_)));
        static char buffer[1 << 16];
        zip_uint64_t total = 0;
        for (;;) {
            const zip_uint64_t left = e.size - total;
            const zip_int64_t n =
                zip_fread(in, buffer, left == 0 ? 1 : std::min<zip_uint64_t>(left, sizeof buffer));
            if (n < 0) {
                unreadable(e.name, zip_error_strerror(zip_file_get_error(in)));
                zip_fclose(in);
                return false;
            }
            if (n == 0) break;
            if (left == 0) {
                zip_fclose(in);
                return unreadable(e.name, "it holds more than the " + std::to_string(e.size) +
                                              " bytes its header says");
            }
            total += (zip_uint64_t)n;
            size_t done = 0;
            if (!write_all(out, buffer, (size_t)n, done)) {
                zip_fclose(in);
                return system_failure(&e.name);
            }
        }
        const int closed = zip_fclose(in);
        if (closed != 0) {
            zip_error_t reason;
            zip_error_init_with_code(&reason, closed);
            unreadable(e.name, zip_error_strerror(&reason));
            zip_error_fini(&reason);
            return false;
        }
        if (total != e.size) {
            return unreadable(e.name, "it holds " + std::to_string(total) +
                                          " bytes, its header says " + std::to_string(e.size));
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

    /* What a path below the folder is, and the first entry that claimed
     * it so: a file by its own entry, a folder by its own or by one below. */
    struct Claim {
        bool folder;
        size_t entry;
    };

    const std::string& archive_;
    const std::string& dir_;
    std::string& error_;
    zip_t* zip_ = nullptr;
    int root_ = -1;
    std::vector<Entry> entries_;
    std::map<std::string, Claim> claims_;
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
