#include "csv_file.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include "cleanup_on_signal.h"

namespace qel_import {

CsvFile::~CsvFile() {
    if (fd_ >= 0) {
        close(fd_);
        if (!kept_ && !created_.empty()) {
            SignalsHeld held;
            unlink(created_.c_str());
            remove_on_signal(Removed::File, "");
        }
    }
}

const std::string& CsvFile::name() const {
    static const std::string kStandardOutput = "standard output";
    return path_.empty() ? kStandardOutput : path_;
}

bool CsvFile::open(std::string& error) {
    if (path_.empty()) return true;
    const int flags = O_WRONLY | O_CLOEXEC;
    fd_ = ::open(path_.c_str(), flags);
    if (fd_ < 0 && errno == ENOENT) {
        fd_ = ::open(path_.c_str(), flags | O_CREAT | O_EXCL, 0666);
        if (fd_ >= 0) {
            created_ = path_;
        } else if (errno == EEXIST) {
            /* A link to a file not yet there: the file is made at its
             * target, which is what is removed again. (Or a file made
             * in the meantime, opened as it is.) */
            const bool link = is_link(path_);
            fd_ = ::open(path_.c_str(), link ? flags | O_CREAT : flags, 0666);
            char target[PATH_MAX];
            if (link && fd_ >= 0 && realpath(path_.c_str(), target) != nullptr) {
                created_ = target;
            }
        }
    }
    if (fd_ < 0) {
        error = failure();
        return false;
    }
    /* A path too long to record is left to the system's own end. */
    if (!created_.empty()) remove_on_signal(Removed::File, created_.c_str());
    return true;
}

int CsvFile::start(std::string& error) {
    if (path_.empty()) return STDOUT_FILENO;
    /* Emptied and written from its start: a descriptor that held
     * something else before (standard error, where it was closed) keeps
     * its offset through ftruncate. */
    struct stat st;
    if (fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) &&
        (ftruncate(fd_, 0) != 0 || lseek(fd_, 0, SEEK_SET) != 0)) {
        error = failure();
        return -1;
    }
    return fd_;
}

void CsvFile::keep() {
    if (!kept_ && !created_.empty()) remove_on_signal(Removed::File, "");
    kept_ = true;
}

std::string CsvFile::failure() const { return "cannot write " + name() + ": " + strerror(errno); }

bool CsvFile::is_link(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace qel_import
