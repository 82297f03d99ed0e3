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
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "cleanup_on_signal.h"

namespace qel_import {

namespace {

int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
    remove(path);
    return 0;
}

/* Gives the program `fd` as its descriptor `standard`, also where the
 * importer's own was closed, so that `fd` is that number already. */
bool becomes(int fd, int standard) {
    return fd == standard ? fcntl(fd, F_SETFD, 0) == 0 : dup2(fd, standard) == standard;
}

/* How a program the importer ran ended. */
struct Ended {
    bool waited = false;
    int status = 0;
    bool succeeded() const { return waited && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

/* Runs a program with its arguments (no shell); its standard output goes
 * to `output` when given, else is discarded. Its standard input is
 * /dev/null, so that a question it asks (unzip's "Continue? (y/n/^C)" on
 * a full disk) ends it rather than waiting for the user or reading the
 * importer's input. It runs in a process group of its own, where a signal
 * sent to the importer's group (a terminal's Ctrl-C, GNU timeout's second
 * signal) does not reach it: the importer, by its handler or by the
 * signal's default action, decides, also for a signal it ignores. It is
 * killed when the importer dies, also by SIGKILL. */
Ended run(const std::vector<std::string>& args, std::string* output) {
    Ended ended;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) return ended;
    const pid_t importer = getpid();
    SignalsHeld held;
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        return ended;
    }
    if (pid == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        /* An importer gone before the line above has no one to kill it. */
        if (getppid() != importer) _exit(127);
        restore_signals_for_program(held.before());
        const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (nothing < 0 || !becomes(nothing, STDIN_FILENO) || !becomes(pipe_fds[1], STDOUT_FILENO)) {
            _exit(127);
        }
        execvp(argv[0], argv.data());
        _exit(127);
    }
    /* Also here, so that it holds before the importer goes on, whichever
     * of the two comes first. */
    setpgid(pid, pid);
    stop_on_signal(pid);
    held.release();
    close(pipe_fds[1]);
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_fds[0], buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (output != nullptr) output->append(buffer, (size_t)n);
    }
    close(pipe_fds[0]);
    pid_t waited;
    while ((waited = waitpid(pid, &ended.status, 0)) < 0 && errno == EINTR) {
    }
    ended.waited = waited == pid;
    stop_on_signal(0);
    return ended;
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

bool TempDir::make(std::string& notice, std::string& error) {
    const char* base = getenv("TMPDIR");
    const bool absolute = base != nullptr && base[0] == '/';
    const std::string folder = absolute ? base : "/tmp";
    if (!absolute && base != nullptr && base[0] != '\0') {
        notice = std::string("TMPDIR is ") + base + ", not an absolute path: the unit is unpacked in /tmp";
    }
    const std::string where = folder + (absolute ? " (TMPDIR)" : "");
    std::string pattern = folder + "/qel_import_XXXXXX";
    SignalsHeld held;
    if (mkdtemp(&pattern[0]) == nullptr) {
        error = "cannot create a temporary directory in " + where + ": " + strerror(errno);
        return false;
    }
    if (!remove_on_signal(Removed::Folder, pattern.c_str())) {
        rmdir(pattern.c_str());
        error = "cannot create a temporary directory in " + where + ": " + strerror(ENAMETOOLONG);
        return false;
    }
    path_ = pattern;
    return true;
}

TempDir::~TempDir() {
    if (!path_.empty()) {
        /* A signal meanwhile removes the rest. */
        nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
        remove_on_signal(Removed::Folder, "");
    }
}

bool extract_archive(const std::string& archive, const std::string& dir, std::string& error) {
    std::string listing;
    if (!run({"unzip", "-Z1", archive}, &listing).succeeded()) {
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
    const Ended unpacked = run({"unzip", "-qq", "-o", archive, "-d", dir}, nullptr);
    if (!unpacked.succeeded()) {
        error = "cannot extract the archive " + archive;
        /* unzip's own code for a full disk. */
        constexpr int kDiskFull = 50;
        if (unpacked.waited && WIFEXITED(unpacked.status) &&
            WEXITSTATUS(unpacked.status) == kDiskFull) {
            error += " into " + dir + ": no space left on its file system";
        } else if (unpacked.waited && WIFSIGNALED(unpacked.status)) {
            error += std::string(": unzip was ended by ") + strsignal(WTERMSIG(unpacked.status));
        }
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
