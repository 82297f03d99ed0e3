#include "fmu_archive.h"

#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace qel_import {

namespace {

int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
    remove(path);
    return 0;
}

/* ---- Removal when a signal ends the importer ---------------------------------
 * The handler runs wherever the signal finds the importer, inside the
 * unit's code too, so it calls only functions that are safe there: system
 * calls on descriptors, no allocation, no stdio. */

const int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
constexpr int kEndingSignalCount = sizeof kEndingSignals / sizeof kEndingSignals[0];

/* The directory a signal removes, empty when there is none. */
char removal_path[PATH_MAX];
/* The unzip program while it extracts into that directory, else 0. */
volatile sig_atomic_t extracting_pid = 0;
/* The dispositions before the directory was made, given back after it. */
struct sigaction previous_actions[kEndingSignalCount];
bool installed[kEndingSignalCount];

/* Deeper folders are left: no archive of a unit nests so deep. */
constexpr int kDeepestFolder = 64;

bool is_dot_or_dot_dot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

/* Removes the folder `name` in the folder `parent` with everything in it,
 * links not followed. The entries are read again after a pass that removed
 * some, until one removes none, as removing while reading may skip some. */
void remove_tree_at(int parent, const char* name, int depth) {
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        /* Entries as the kernel hands them out. */
        struct Entry {
            uint64_t inode;
            int64_t offset;
            unsigned short length;
            unsigned char type;
            char name[1];
        };
        alignas(8) char buffer[1024];
        for (bool removed = true; removed;) {
            removed = false;
            lseek(fd, 0, SEEK_SET);
            long n;
            while ((n = syscall(SYS_getdents64, fd, buffer, sizeof buffer)) > 0) {
                for (long at = 0; at < n;) {
                    const Entry* e = reinterpret_cast<const Entry*>(buffer + at);
                    at += e->length;
                    if (is_dot_or_dot_dot(e->name)) continue;
                    if (unlinkat(fd, e->name, 0) == 0) {
                        removed = true;
                    } else if (errno == EISDIR && depth < kDeepestFolder) {
                        remove_tree_at(fd, e->name, depth + 1);
                        removed = removed || faccessat(fd, e->name, F_OK, AT_SYMLINK_NOFOLLOW) != 0;
                    }
                }
            }
        }
        close(fd);
    }
    unlinkat(parent, name, AT_REMOVEDIR);
}

void remove_on_signal(int sig) {
    const pid_t child = extracting_pid;
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    if (removal_path[0] != '\0') {
        remove_tree_at(AT_FDCWD, removal_path, 0);
    }
    /* The handler was reset on entry: the signal, let through, now does
     * what it asks. */
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, sig);
    sigprocmask(SIG_UNBLOCK, &just_this, nullptr);
    raise(sig);
    _exit(128 + sig);
}

/* The ending signals blocked while a folder or a process comes into being,
 * so that none is left between its making and its recording. */
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : kEndingSignals) sigaddset(&set, sig);
        sigprocmask(SIG_BLOCK, &set, &before_);
    }
    ~SignalsHeld() { release(); }
    /* Gives the mask back early, as a child does before it runs a program. */
    void release() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

private:
    sigset_t before_;
};

void install_removal() {
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = remove_on_signal;
    /* Reset on entry, so that the signal raised again ends the importer;
     * the others wait meanwhile. */
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int sig : kEndingSignals) sigaddset(&action.sa_mask, sig);
    for (int i = 0; i < kEndingSignalCount; ++i) {
        installed[i] = false;
        if (sigaction(kEndingSignals[i], nullptr, &previous_actions[i]) == 0 &&
            previous_actions[i].sa_handler != SIG_IGN) {
            installed[i] = sigaction(kEndingSignals[i], &action, nullptr) == 0;
        }
    }
}

void uninstall_removal() {
    for (int i = 0; i < kEndingSignalCount; ++i) {
        if (installed[i]) sigaction(kEndingSignals[i], &previous_actions[i], nullptr);
        installed[i] = false;
    }
}

/* Runs a program with its arguments (no shell); its standard output goes
 * to `output` when given, else is discarded. True when it exits with 0. */
bool run(const std::vector<std::string>& args, std::string* output) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) {
        return false;
    }
    SignalsHeld held;
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        return false;
    }
    if (pid == 0) {
        /* The program ends as the signals ask; the folder is the
         * importer's to remove. */
        uninstall_removal();
        held.release();
        dup2(pipe_fds[1], STDOUT_FILENO);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        std::vector<char*> argv;
        for (const std::string& a : args) {
            argv.push_back(const_cast<char*>(a.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    extracting_pid = pid;
    held.release();
    close(pipe_fds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) {
        if (output != nullptr) {
            output->append(buffer, (size_t)n);
        }
    }
    close(pipe_fds[0]);
    int status = 0;
    const bool waited = waitpid(pid, &status, 0) == pid;
    extracting_pid = 0;
    return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool is_safe_entry(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos) {
        return false;
    }
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

TempDir::TempDir() {
    const char* base = getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && base[0] == '/' ? base : "/tmp") +
                          "/qel_import_XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (buffer.size() > sizeof removal_path) {
        return;
    }
    SignalsHeld held;
    if (mkdtemp(buffer.data()) != nullptr) {
        path_ = buffer.data();
        memcpy(removal_path, buffer.data(), buffer.size());
        install_removal();
    }
}

TempDir::~TempDir() {
    if (!path_.empty()) {
        /* A signal meanwhile removes the rest. */
        nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
        SignalsHeld held;
        removal_path[0] = '\0';
        uninstall_removal();
    }
}

bool extract_archive(const std::string& archive, const std::string& dir, std::string& error) {
    std::string listing;
    if (!run({"unzip", "-Z1", archive}, &listing)) {
        error = "cannot list the archive " + archive + " (is it a zip file, is unzip installed?)";
        return false;
    }
    size_t start = 0;
    while (start < listing.size()) {
        size_t end = listing.find('\n', start);
        if (end == std::string::npos) {
            end = listing.size();
        }
        const std::string entry = listing.substr(start, end - start);
        if (!entry.empty() && !is_safe_entry(entry)) {
            error = "the archive holds an entry outside its own tree: " + entry;
            return false;
        }
        start = end + 1;
    }
    if (!run({"unzip", "-qq", "-o", archive, "-d", dir}, nullptr)) {
        error = "cannot extract the archive " + archive;
        return false;
    }
    return true;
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
