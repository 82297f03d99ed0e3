/* A stand-in co-simulation unit for the importer's tests: the FMI 2.0
 * functions the importer calls, behaving as other units may. Its one
 * output, y (value reference 0), is the time. Its Integer parameters,
 * set before initialization:
 *
 *   1 discard_at  the step (1 for the first) that ends with fmi2Discard;
 *                 0, never
 *   2 terminated  what fmi2GetBooleanStatus(fmi2Terminated) then says:
 *                 0 false, 1 true, 2 the call fails (fmi2Discard), 3 it
 *                 writes true but answers fmi2Discard, 4 the call fails
 *                 with fmi2Error
 *   3 last_time   what fmi2GetRealStatus(fmi2LastSuccessfulTime) then
 *                 says: 0 the middle of the step, 1 the call fails
 *                 (fmi2Discard), 2 a time before the step, 3 the step's
 *                 end, 4 the step's start, 5 the call fails with
 *                 fmi2Error, 6 with fmi2Fatal
 *   4 hold_in     1: fmi2ExitInitializationMode makes the file named by
 *                 the environment variable QEL_STAND_IN_MARK and sleeps a
 *                 minute; 2: the first step crashes (a null pointer
 *                 written through); 3: fmi2Terminate, after the last row,
 *                 makes that file and waits until it is removed (a minute
 *                 at most)
 *   6 fail_at     the step that ends with fmi2Error; 0, never
 *   7 one_step    1: the unit takes one step size throughout, as a unit
 *                 whose description leaves canHandleVariableCommunication-
 *                 StepSize out may: a step whose size differs, bit for
 *                 bit, from the first one's, or that does not start where
 *                 the step before ended, fails with fmi2Error, logged
 *   8 log_calls   1: every call from then on logs a line of status OK, as
 *                 some units log every FMI call; 2: besides,
 *                 fmi2ExitInitializationMode logs a line of each status,
 *                 fmi2OK to fmi2Pending
 *   9 terminate   the status fmi2Terminate answers (0 fmi2OK, 1 fmi2Warning,
 *                 2 fmi2Discard, 3 fmi2Error, 4 fmi2Fatal)
 *  10 fatal_at    the step that ends with fmi2Fatal; 0, never
 *  11 pending_at  the step that answers fmi2Pending; 0, never
 *  12 fatal_read  1: fmi2GetReal answers fmi2Fatal once a step is done;
 *                 2: it answers fmi2Warning then, with the values
 *  13 exit_at     the step (1 for the first) in which the unit calls
 *                 exit(0), as some units do on a fatal error; 0, never
 *  14 chdir_in    1: fmi2EnterInitializationMode changes the working
 *                 directory to the one named by the environment variable
 *                 QEL_STAND_IN_DIR
 *  15 descriptors 1: fmi2ExitInitializationMode uses up every file
 *                 descriptor the process may have (its soft limit lowered
 *                 to 256 first, so that this is quick), before hold_in's
 *                 mark is made (the last one lent to it) and its wait
 *  16 banner      1: every step writes a line on standard output with
 *                 write(); 2: every step prints a word with printf() and
 *                 never flushes it; 3: every step prints a line with the
 *                 number 0.5 with printf(), in the locale the process then
 *                 has, and flushes it
 *  17 own_signals 1: fmi2EnterInitializationMode sets every signal's
 *                 action to its default and unblocks them all, as a unit
 *                 that takes the signals for itself may
 *  18 lock_folders 1: fmi2EnterInitializationMode makes, in its resources
 *                 folder, locked/ (mode 0555) holding a file and shut/
 *                 (mode 000, inside locked/) holding one, and closed/
 *                 (mode 000) holding one, as a unit that copies read-only
 *                 resources or shuts a folder may
 *  19 stop_self   the step (1 for the first) in which the unit stops its
 *                 own process (raise(SIGSTOP)), as one that waits for a
 *                 debugger does; 0, never
 *  20 outlive     1: fmi2ExitInitializationMode lets the process outlive
 *                 the one that started it (the parent-death signal
 *                 cleared), makes hold_in's mark, and once that parent has
 *                 gone writes a file into its resources folder (made again
 *                 where it is gone) 0.3 s later and ends the process
 *  21 strict      1: the unit holds its master to two rules of FMI 2.0,
 *                 each refusal logged: a step that ends past the stop
 *                 time given to fmi2SetupExperiment fails with fmi2Error,
 *                 and so does a setting of the input u before
 *                 fmi2EnterInitializationMode
 *  22 leave_init  the status fmi2ExitInitializationMode answers (0
 *                 fmi2OK, 1 fmi2Warning, 2 fmi2Discard, 3 fmi2Error)
 *  23 reset_at_setup 1: fmi2SetupExperiment gives p and every Integer
 *                 parameter, this one too, its start value 0 again, as
 *                 units do whose set-up starts the model afresh
 *  24 read_resource 1: fmi2EnterInitializationMode opens y.txt in its
 *                 resources folder, as a unit that reads a table there
 *                 does, and fails with fmi2Error where it cannot, logged
 *                 naming the file
 *
 * Once the unit has answered fmi2Fatal or fmi2Pending, from any call, it
 * appends the name of every later call to the file the environment
 * variable QEL_STAND_IN_CALLS names, so that a test sees which are made.
 * A real parameter (value reference 5, p) is there to be set, and a real
 * input (value reference 100, u), which is read back as it was set. Where the
 * environment variable QEL_STAND_IN_EXIT_ON_LOAD is set, a static
 * constructor calls exit() with it as the status when the library is
 * loaded; where QEL_STAND_IN_LOCALE is set, fmi2Instantiate takes the
 * locale it names for the whole process (setlocale(LC_ALL, ...); an empty
 * one is the user's, from the environment), as units that embed a GUI
 * toolkit or an interpreter do; where QEL_STAND_IN_LOCALE_ON_LOAD is set,
 * a static constructor takes that one already when the library is loaded,
 * and exits with status 3 where it cannot; where QEL_STAND_IN_MESSAGE is
 * set, fmi2ExitInitializationMode logs its text as a warning. Where
 * QEL_STAND_IN_CRASH is set, the first step raises the signal of that
 * number, as a unit that crashes there (SIGSEGV, SIGABRT, ...) ends its
 * process; where QEL_STAND_IN_KEEPS_SUSPEND is set,
 * fmi2EnterInitializationMode gives SIGTSTP a handler that does nothing,
 * as a program that keeps the terminal's suspend key for itself may: the
 * process goes on. Where QEL_STAND_IN_HELPER is set,
 * fmi2ExitInitializationMode forks a helper process before hold_in's mark,
 * as a unit that starts a solver or a licence server may: it keeps every
 * descriptor it inherits, outlives the run (a child does not inherit the
 * parent-death signal) and ends that many seconds later. */
#include <errno.h>
#include <fcntl.h>
#include <locale.h>
#include <math.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <string>

#include "fmi2_types.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

/* The value references of the Integer parameters run from 1 to this one,
 * 5 (the Real p) aside. */
constexpr unsigned kLastParameter = 24;

struct Unit {
    double t = 0;
    double p = 0;
    double input = 0;
    /* The stop time fmi2SetupExperiment gave, if any, and whether the
     * unit is in Initialization Mode or later. */
    double stop_time = INFINITY;
    bool initializing = false;
    int parameters[kLastParameter + 1] = {};
    int steps = 0;
    bool discarded = false;
    double step_start = 0, step_end = 0;
    /* The first step's size, for a unit that takes one step size. */
    double first_h = 0;
    /* Whether it answered fmi2Fatal or fmi2Pending: later calls are
     * noted. */
    bool watched = false;
    fmi2CallbackFunctions callbacks = {};
    std::string name;
    /* The resources folder, from the resource location's file URI. */
    std::string resources;
};

Unit* unit_of(fmi2Component c) { return static_cast<Unit*>(c); }

bool is_integer_parameter(fmi2ValueReference vr) {
    return vr >= 1 && vr <= kLastParameter && vr != 5;
}

__attribute__((constructor)) void exit_on_load() {
    if (const char* status = getenv("QEL_STAND_IN_EXIT_ON_LOAD")) exit(atoi(status));
}

__attribute__((constructor)) void take_locale_on_load() {
    if (const char* locale = getenv("QEL_STAND_IN_LOCALE_ON_LOAD")) {
        if (setlocale(LC_ALL, locale) == nullptr) exit(3);
    }
}

/* Opens /dev/null until no descriptor is left; the last one opened. */
int use_up_descriptors() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur > 256) {
        limit.rlim_cur = 256;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    int last = -1;
    for (int fd; (fd = open("/dev/null", O_RDONLY)) >= 0;) last = fd;
    return last;
}

/* Logs `format` with the unit's status `s`, where it has a logger. */
template <class... Arguments>
void say(Unit* u, fmi2Status s, const char* format, Arguments... arguments) {
    if (u->callbacks.logger != nullptr) {
        u->callbacks.logger(u->callbacks.componentEnvironment, u->name.c_str(), s, "logStatusError",
                            format, arguments...);
    }
}

void do_nothing(int) {}

/* Every signal's action the default, none blocked. */
void take_every_signal() {
    for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

/* locked/ (0555) with a file and shut/ (000) with one inside it, and
 * closed/ (000) with a file, in `folder`; whether all were made. */
bool lock_folders(const std::string& folder) {
    const std::string locked = folder + "/locked", shut = locked + "/shut",
                      closed = folder + "/closed";
    bool made = (mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST) &&
                mkdir(locked.c_str(), 0755) == 0 && mkdir(shut.c_str(), 0755) == 0 &&
                mkdir(closed.c_str(), 0755) == 0;
    for (const std::string& dir : {locked, shut, closed}) {
        const int fd = made ? open((dir + "/file").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0444) : -1;
        made = fd >= 0 && close(fd) == 0;
    }
    return made && chmod(shut.c_str(), 0) == 0 && chmod(closed.c_str(), 0) == 0 &&
           chmod(locked.c_str(), 0555) == 0;
}

/* See outlive: the mark made, the parent waited out, a file written
 * into `folder` after 0.3 s, and the process ended. */
void outlive_the_parent(const std::string& folder) {
    prctl(PR_SET_PDEATHSIG, 0);
    const pid_t parent = getppid();
    if (const char* mark = getenv("QEL_STAND_IN_MARK")) {
        const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) close(fd);
    }
    while (getppid() == parent) usleep(10000);
    usleep(300000);
    mkdir(folder.substr(0, folder.rfind('/')).c_str(), 0755);
    mkdir(folder.c_str(), 0755);
    const int fd = open((folder + "/late").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) close(fd);
    _exit(0);
}

/* See QEL_STAND_IN_HELPER: a child that holds what it inherited for
 * `seconds`, then ends. */
void fork_a_helper(int seconds) {
    if (fork() != 0) return;
    timespec left = {seconds, 0};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    _exit(0);
}

/* What every function does first: its name noted after a fatal or pending
 * status, and logged when every call is. */
void called(Unit* u, const char* function) {
    if (u->watched) {
        if (const char* path = getenv("QEL_STAND_IN_CALLS")) {
            const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
            if (fd >= 0) {
                const std::string line = std::string(function) + "\n";
                const ssize_t written = write(fd, line.data(), line.size());
                (void)written;
                close(fd);
            }
        }
    }
    if (u->parameters[8] >= 1 && u->callbacks.logger != nullptr) {
        u->callbacks.logger(u->callbacks.componentEnvironment, u->name.c_str(), fmi2OK, "logAll",
                            "%s called", function);
    }
}

fmi2Status answer(Unit* u, fmi2Status s) {
    u->watched = u->watched || s == fmi2Fatal || s == fmi2Pending;
    return s;
}

bool same_bits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

EXPORT fmi2Component fmi2Instantiate(fmi2String name, fmi2Type, fmi2String,
                                     fmi2String resource_location,
                                     const fmi2CallbackFunctions* callbacks, fmi2Boolean,
                                     fmi2Boolean) {
    if (const char* locale = getenv("QEL_STAND_IN_LOCALE")) {
        if (setlocale(LC_ALL, locale) == nullptr) return nullptr;
    }
    Unit* u = new Unit();
    if (callbacks != nullptr) u->callbacks = *callbacks;
    u->name = name != nullptr ? name : "";
    /* The tests' folders need no percent-decoding. */
    const std::string location = resource_location != nullptr ? resource_location : "";
    if (location.rfind("file://", 0) == 0) u->resources = location.substr(7);
    return u;
}

EXPORT void fmi2FreeInstance(fmi2Component c) {
    called(unit_of(c), "fmi2FreeInstance");
    delete unit_of(c);
}

EXPORT fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean, fmi2Real, fmi2Real start,
                                      fmi2Boolean stop_defined, fmi2Real stop) {
    called(unit_of(c), "fmi2SetupExperiment");
    if (unit_of(c)->parameters[23] == 1) {
        unit_of(c)->p = 0;
        for (int& parameter : unit_of(c)->parameters) parameter = 0;
    }
    unit_of(c)->t = start;
    if (stop_defined) unit_of(c)->stop_time = stop;
    return fmi2OK;
}

EXPORT fmi2Status fmi2EnterInitializationMode(fmi2Component c) {
    called(unit_of(c), "fmi2EnterInitializationMode");
    unit_of(c)->initializing = true;
    const char* dir = getenv("QEL_STAND_IN_DIR");
    if (unit_of(c)->parameters[14] == 1 && (dir == nullptr || chdir(dir) != 0)) return fmi2Error;
    if (unit_of(c)->parameters[17] == 1) take_every_signal();
    if (getenv("QEL_STAND_IN_KEEPS_SUSPEND") != nullptr) signal(SIGTSTP, do_nothing);
    if (unit_of(c)->parameters[18] == 1 && !lock_folders(unit_of(c)->resources)) return fmi2Error;
    if (unit_of(c)->parameters[24] == 1) {
        const std::string table = unit_of(c)->resources + "/y.txt";
        const int fd = open(table.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            say(unit_of(c), fmi2Error, "Failed to open resource file %s", table.c_str());
            return fmi2Error;
        }
        close(fd);
    }
    return fmi2OK;
}

EXPORT fmi2Status fmi2ExitInitializationMode(fmi2Component c) {
    Unit* u = unit_of(c);
    called(u, "fmi2ExitInitializationMode");
    for (int s = fmi2OK; u->parameters[8] == 2 && s <= fmi2Pending; ++s) {
        u->callbacks.logger(u->callbacks.componentEnvironment, u->name.c_str(), (fmi2Status)s,
                            "logStatuses", "a message of status %d", s);
    }
    if (const char* text = getenv("QEL_STAND_IN_MESSAGE")) say(u, fmi2Warning, "%s", text);
    if (const char* seconds = getenv("QEL_STAND_IN_HELPER")) fork_a_helper(atoi(seconds));
    const int last = u->parameters[15] == 1 ? use_up_descriptors() : -1;
    if (u->parameters[20] == 1) outlive_the_parent(u->resources);
    if (u->parameters[4] == 1) {
        if (last >= 0) close(last);
        if (const char* mark = getenv("QEL_STAND_IN_MARK")) {
            const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
            if (fd >= 0) close(fd);
        }
        if (last >= 0) open("/dev/null", O_RDONLY);
        timespec left = {60, 0};
        while (nanosleep(&left, &left) != 0) {
        }
    }
    return (fmi2Status)u->parameters[22];
}

EXPORT fmi2Status fmi2Terminate(fmi2Component c) {
    Unit* u = unit_of(c);
    called(u, "fmi2Terminate");
    const char* mark = getenv("QEL_STAND_IN_MARK");
    if (u->parameters[4] == 3 && mark != nullptr) {
        const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) close(fd);
        for (int waited = 0; waited < 6000 && access(mark, F_OK) == 0; ++waited) usleep(10000);
    }
    return answer(u, (fmi2Status)u->parameters[9]);
}

EXPORT fmi2Status fmi2DoStep(fmi2Component c, fmi2Real t, fmi2Real h, fmi2Boolean) {
    Unit* u = unit_of(c);
    called(u, "fmi2DoStep");
    if (u->discarded) return fmi2Error;
    if (u->parameters[4] == 2) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    if (const char* crash = getenv("QEL_STAND_IN_CRASH")) raise(atoi(crash));
    ++u->steps;
    if (u->parameters[16] == 1) {
        static const char kBanner[] = "stand-in unit: a step\n";
        if (write(STDOUT_FILENO, kBanner, sizeof kBanner - 1) < 0) return fmi2Error;
    }
    if (u->parameters[16] == 2) printf("stand-in unit: a step not flushed ");
    if (u->parameters[16] == 3 &&
        (printf("stand-in unit: a half is %g\n", 0.5) < 0 || fflush(stdout) != 0)) {
        return fmi2Error;
    }
    if (u->steps == u->parameters[13]) exit(0);
    if (u->steps == u->parameters[19]) raise(SIGSTOP);
    if (u->parameters[7] == 1) {
        if (u->steps == 1) u->first_h = h;
        if (!same_bits(h, u->first_h) || !same_bits(t, u->t)) {
            if (u->callbacks.logger != nullptr) {
                u->callbacks.logger(u->callbacks.componentEnvironment, u->name.c_str(), fmi2Error,
                                    "logStatusError",
                                    "fmi2DoStep: the step from %.17g by %.17g is not the step "
                                    "from %.17g by %.17g that this unit takes",
                                    t, h, u->t, u->first_h);
            }
            return fmi2Error;
        }
    }
    if (u->parameters[21] == 1 && t + h > u->stop_time) {
        say(u, fmi2Error, "fmi2DoStep: the step from %.17g by %.17g ends past the stop time %.17g",
            t, h, u->stop_time);
        return fmi2Error;
    }
    if (u->steps == u->parameters[6]) return fmi2Error;
    if (u->steps == u->parameters[10]) return answer(u, fmi2Fatal);
    if (u->steps == u->parameters[11]) return answer(u, fmi2Pending);
    if (u->steps == u->parameters[1]) {
        u->discarded = true;
        u->step_start = t;
        u->step_end = t + h;
        return fmi2Discard;
    }
    u->t = t + h;
    return fmi2OK;
}

EXPORT fmi2Status fmi2CancelStep(fmi2Component c) {
    called(unit_of(c), "fmi2CancelStep");
    return fmi2OK;
}

EXPORT fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                              fmi2Real value[]) {
    Unit* u = unit_of(c);
    called(u, "fmi2GetReal");
    if (u->parameters[12] == 1 && u->steps > 0) return answer(u, fmi2Fatal);
    for (size_t i = 0; i < n; ++i) {
        if (vr[i] == 0) {
            value[i] = u->t;
        } else if (vr[i] == 5) {
            value[i] = u->p;
        } else if (vr[i] == 100) {
            value[i] = u->input;
        } else {
            return fmi2Error;
        }
    }
    return u->parameters[12] == 2 && u->steps > 0 ? fmi2Warning : fmi2OK;
}

EXPORT fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                              const fmi2Real value[]) {
    Unit* u = unit_of(c);
    called(u, "fmi2SetReal");
    for (size_t i = 0; i < n; ++i) {
        if (vr[i] == 100 && u->parameters[21] == 1 && !u->initializing) {
            say(u, fmi2Error, "fmi2SetReal: the input u may be set from Initialization Mode on");
            return fmi2Error;
        }
        if (vr[i] == 100) {
            u->input = value[i];
        } else if (vr[i] == 5) {
            u->p = value[i];
        } else {
            return fmi2Error;
        }
    }
    return fmi2OK;
}

EXPORT fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                 fmi2Integer value[]) {
    called(unit_of(c), "fmi2GetInteger");
    for (size_t i = 0; i < n; ++i) {
        if (!is_integer_parameter(vr[i])) return fmi2Error;
        value[i] = unit_of(c)->parameters[vr[i]];
    }
    return fmi2OK;
}

EXPORT fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                 const fmi2Integer value[]) {
    called(unit_of(c), "fmi2SetInteger");
    for (size_t i = 0; i < n; ++i) {
        if (!is_integer_parameter(vr[i])) return fmi2Error;
        unit_of(c)->parameters[vr[i]] = value[i];
    }
    return fmi2OK;
}

EXPORT fmi2Status fmi2GetBoolean(fmi2Component c, const fmi2ValueReference[], size_t n,
                                 fmi2Boolean[]) {
    called(unit_of(c), "fmi2GetBoolean");
    return n == 0 ? fmi2OK : fmi2Error;
}

EXPORT fmi2Status fmi2SetBoolean(fmi2Component c, const fmi2ValueReference[], size_t n,
                                 const fmi2Boolean[]) {
    called(unit_of(c), "fmi2SetBoolean");
    return n == 0 ? fmi2OK : fmi2Error;
}

EXPORT fmi2Status fmi2GetBooleanStatus(fmi2Component c, const fmi2StatusKind kind,
                                       fmi2Boolean* value) {
    Unit* u = unit_of(c);
    called(u, "fmi2GetBooleanStatus");
    const int says = u->parameters[2];
    if (kind != fmi2Terminated || says == 2) return fmi2Discard;
    if (says == 4) return fmi2Error;
    *value = u->discarded && (says == 1 || says == 3) ? fmi2True : fmi2False;
    return says == 3 ? fmi2Discard : fmi2OK;
}

EXPORT fmi2Status fmi2GetRealStatus(fmi2Component c, const fmi2StatusKind kind, fmi2Real* value) {
    Unit* u = unit_of(c);
    called(u, "fmi2GetRealStatus");
    const int says = u->parameters[3];
    if (kind != fmi2LastSuccessfulTime || !u->discarded || says == 1) return fmi2Discard;
    if (says == 5) return fmi2Error;
    if (says == 6) return answer(u, fmi2Fatal);
    const double h = u->step_end - u->step_start;
    switch (says) {
    case 2:
        *value = u->step_start - h;
        break;
    case 3:
        *value = u->step_end;
        break;
    case 4:
        *value = u->step_start;
        break;
    default:
        *value = u->step_start + 0.5 * h;
    }
    return fmi2OK;
}
