#include "importer_tool_support.h"

#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace qel_import_test {

pid_t start(std::vector<std::string> args, const std::string& err, const ChildSetup& setup) {
    args.insert(args.begin(), QEL_IMPORT);
    const pid_t pid = fork();
    if (pid == 0) {
        freopen(err.c_str(), "w", stderr);
        for (const auto& e : setup.environment) setenv(e.first.c_str(), e.second.c_str(), 1);
        if (setup.out >= 0) dup2(setup.out, STDOUT_FILENO);
        if (setup.ignored != 0) signal(setup.ignored, SIG_IGN);
        if (setup.in >= 0) dup2(setup.in, STDIN_FILENO);
        if (setup.own_group) setpgid(0, 0);
        const rlimit no_core = {0, 0};
        setrlimit(RLIMIT_CORE, &no_core);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(&a[0]);
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (setup.own_group) setpgid(pid, pid);
    return pid;
}

std::string contents(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

double seconds_since(const timespec& then) {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)(now.tv_sec - then.tv_sec) + 1e-9 * (double)(now.tv_nsec - then.tv_nsec);
}

int wait_at_most(pid_t pid, double seconds, bool& killed, int* status_out) {
    int status = 0;
    killed = false;
    timespec began;
    clock_gettime(CLOCK_MONOTONIC, &began);
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (seconds_since(began) >= seconds) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            killed = true;
            break;
        }
        usleep(200);
    }
    if (status_out != nullptr) *status_out = status;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Outcome run(std::vector<std::string> args, double seconds) {
    char dir[] = "/tmp/qel_import_test_XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string csv = std::string(dir) + "/out.csv";
    const std::string err = std::string(dir) + "/err.txt";
    args.push_back("--csv");
    args.push_back(csv);
    const pid_t pid = start(args, err);
    bool killed = false;
    const int code = wait_at_most(pid, seconds, killed);
    Outcome r{code, "", {}, access(csv.c_str(), F_OK) == 0};
    r.err = contents(err);
    EXPECT_FALSE(killed) << "the run was still going after " << seconds << " s and was killed\n"
                         << r.err.substr(0, 2000);
    std::ifstream c(csv);
    for (std::string line; std::getline(c, line);) r.rows.push_back(line);
    unlink(csv.c_str());
    unlink(err.c_str());
    rmdir(dir);
    return r;
}

int run_plain(const std::vector<std::string>& args, std::string& err_text) {
    char dir[] = "/tmp/qel_import_plain_XXXXXX";
    EXPECT_NE(mkdtemp(dir), nullptr);
    const std::string err = std::string(dir) + "/err.txt";
    const pid_t pid = start(args, err);
    int status = 0;
    waitpid(pid, &status, 0);
    err_text = contents(err);
    unlink(err.c_str());
    rmdir(dir);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name != "." && name != "..") names.push_back(name);
        }
        closedir(d);
    }
    return names;
}

std::string stand_in_unzip(const std::string& bin, const std::string& extraction) {
    std::string unzip;
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        if (unzip.empty() && access((std::string(dir) + "/unzip").c_str(), X_OK) == 0) {
            unzip = std::string(dir) + "/unzip";
        }
    }
    EXPECT_FALSE(unzip.empty()) << "no unzip";
    const std::string script = bin + "/unzip";
    std::ofstream(script) << "#!/bin/sh\n"
                             "unzip=" << unzip << "\n"
                             "case \"$1\" in -Z1) exec $unzip \"$@\" ;; esac\n"
                             "for dir; do :; done\n"
                          << extraction << "\n";
    chmod(script.c_str(), 0755);
    const char* path = getenv("PATH");
    return bin + ":" + (path != nullptr ? path : "/usr/bin:/bin");
}

pid_t marked_pid(const std::string& mark) {
    if (!wait_until([&] { return access(mark.c_str(), F_OK) == 0; })) return 0;
    return (pid_t)atol(contents(mark).c_str());
}

bool gone(pid_t pid) {
    const std::string stat = contents("/proc/" + std::to_string(pid) + "/stat");
    const size_t name_end = stat.rfind(')');
    return stat.empty() || (name_end != std::string::npos && stat.compare(name_end, 4, ") Z ") == 0);
}

std::vector<std::string> times_of(const Outcome& r) {
    std::vector<std::string> times;
    for (size_t i = 1; i < r.rows.size(); ++i) {
        times.push_back(r.rows[i].substr(0, r.rows[i].find(',')));
    }
    return times;
}

::testing::AssertionResult increase(const std::vector<std::string>& times) {
    for (size_t i = 1; i < times.size(); ++i) {
        if (!(strtod(times[i].c_str(), nullptr) > strtod(times[i - 1].c_str(), nullptr))) {
            return ::testing::AssertionFailure()
                   << "the time " << times[i] << " follows " << times[i - 1];
        }
    }
    return ::testing::AssertionSuccess();
}

std::vector<double> numbers(const std::string& row) {
    std::vector<double> out;
    std::stringstream s(row);
    for (std::string cell; std::getline(s, cell, ',');) out.push_back(atof(cell.c_str()));
    return out;
}

}  // namespace qel_import_test
