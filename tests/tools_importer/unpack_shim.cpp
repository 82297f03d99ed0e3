/* A test fixture preloaded into the importer (LD_PRELOAD): it holds the
 * importer up where it makes its folder or loads the unit, so that a
 * signal can be sent exactly then, and it tells how the unzip program is
 * started. Set in the environment:
 *
 *   QEL_SHIM_HOLD_IN  mkdtemp or dlopen: that call, once done, makes the
 *                     file QEL_SHIM_MARK and waits a second before it
 *                     returns
 *   QEL_SHIM_REPORT   each program the importer starts appends a line to
 *                     this file, as it is about to run: how each ending
 *                     signal and SIGXFSZ are handled, whether a signal is
 *                     blocked, its process group and standard input, and
 *                     the signal it gets when the importer dies
 *
 * Programs the importer starts inherit the variables; the shim acts only
 * in the importer itself.
 */
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>

namespace {

bool in_the_importer() { return strcmp(program_invocation_short_name, "qel_import") == 0; }

void hold_if_asked(const char* call) {
    const char* hold = getenv("QEL_SHIM_HOLD_IN");
    const char* mark = getenv("QEL_SHIM_MARK");
    if (hold == nullptr || mark == nullptr || strcmp(hold, call) != 0 || !in_the_importer()) return;
    const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
    /* A signal that interrupts the wait does not shorten it. */
    timespec left = {1, 0};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

const char* disposition(int sig) {
    struct sigaction action;
    sigaction(sig, nullptr, &action);
    if (action.sa_handler == SIG_DFL) return "default";
    if (action.sa_handler == SIG_IGN) return "ignored";
    return "handled";
}

void report_start() {
    const char* report = getenv("QEL_SHIM_REPORT");
    if (report == nullptr || !in_the_importer()) return;
    std::string line;
    const struct {
        int sig;
        const char* name;
    } kSignals[] = {{SIGINT, "INT"},   {SIGHUP, "HUP"},   {SIGTERM, "TERM"},
                    {SIGQUIT, "QUIT"}, {SIGPIPE, "PIPE"}, {SIGXFSZ, "XFSZ"}};
    for (const auto& s : kSignals) line += std::string(s.name) + " " + disposition(s.sig) + ", ";
    sigset_t blocked;
    sigprocmask(SIG_BLOCK, nullptr, &blocked);
    bool any = false;
    for (int sig = 1; sig < NSIG; ++sig) any = any || sigismember(&blocked, sig) == 1;
    line += any ? "some blocked, " : "none blocked, ";
    line += getpgrp() == getpid() ? "own group, " : "the importer's group, ";
    struct stat in, null;
    const bool nothing = fstat(STDIN_FILENO, &in) == 0 && stat("/dev/null", &null) == 0 &&
                         in.st_rdev == null.st_rdev && S_ISCHR(in.st_mode);
    line += nothing ? "input /dev/null, " : "input of the importer, ";
    int on_death = 0;
    prctl(PR_GET_PDEATHSIG, &on_death);
    line += std::string("on the importer's death ") + (on_death != 0 ? strsignal(on_death) : "none");
    line += "\n";
    const int fd = open(report, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        if (write(fd, line.data(), line.size()) < 0) {
        }
        close(fd);
    }
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) char* mkdtemp(char* pattern) {
    using Real = char* (*)(char*);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "mkdtemp"));
    char* made = real(pattern);
    hold_if_asked("mkdtemp");
    return made;
}

__attribute__((visibility("default"))) void* dlopen(const char* file, int flags) {
    using Real = void* (*)(const char*, int);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "dlopen"));
    void* handle = real(file, flags);
    if (file != nullptr) hold_if_asked("dlopen");
    return handle;
}

__attribute__((visibility("default"))) int execvp(const char* file, char* const argv[]) {
    using Real = int (*)(const char*, char* const[]);
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "execvp"));
    report_start();
    return real(file, argv);
}

}  // extern "C"
