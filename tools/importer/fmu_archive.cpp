#include "fmu_archive.h"

#include <ftw.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace qel_import {

namespace {

int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
    remove(path);
    return 0;
}

/* Runs a program with its arguments (no shell); its standard output goes
 * to `output` when given, else is discarded. True when it exits with 0. */
bool run(const std::vector<std::string>& args, std::string* output) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) {
        return false;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        return false;
    }
    if (pid == 0) {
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
    if (waitpid(pid, &status, 0) != pid) {
        return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    if (mkdtemp(buffer.data()) != nullptr) {
        path_ = buffer.data();
    }
}

TempDir::~TempDir() {
    if (!path_.empty()) {
        nftw(path_.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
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
