/* A stand-in co-simulation unit for the importer's tests: the FMI 2.0
 * functions the importer calls, behaving as other units may. Its one
 * output, y (value reference 0), is the time. Its Integer parameters,
 * set before initialization:
 *
 *   1 discard_at  the step (1 for the first) that ends with fmi2Discard;
 *                 0, never
 *   2 terminated  what fmi2GetBooleanStatus(fmi2Terminated) then says:
 *                 0 false, 1 true, 2 the call fails (fmi2Discard)
 *   3 last_time   what fmi2GetRealStatus(fmi2LastSuccessfulTime) then
 *                 says: 0 the middle of the step, 1 the call fails
 *                 (fmi2Discard), 2 a time before the step, 3 the step's
 *                 end, 4 the step's start
 *   4 hold_in     1: fmi2ExitInitializationMode makes the file named by
 *                 the environment variable QEL_STAND_IN_MARK and sleeps a
 *                 minute; 2: the first step crashes (a null pointer
 *                 written through)
 *   6 fail_at     the step that ends with fmi2Error; 0, never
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
 *                 never flushes it
 *
 * A real parameter (value reference 5, p) is there to be set. Where the
 * environment variable QEL_STAND_IN_EXIT_ON_LOAD is set, a static
 * constructor calls exit() with it as the status when the library is
 * loaded. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include "fmi2_types.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Unit {
    double t = 0;
    double p = 0;
    int parameters[17] = {};
    int steps = 0;
    bool discarded = false;
    double step_start = 0, step_end = 0;
};

Unit* unit_of(fmi2Component c) { return static_cast<Unit*>(c); }

/* Integer parameters, by value reference. */
bool is_parameter(fmi2ValueReference vr) {
    return (vr >= 1 && vr <= 6 && vr != 5) || (vr >= 13 && vr <= 16);
}

__attribute__((constructor)) void exit_on_load() {
    if (const char* status = getenv("QEL_STAND_IN_EXIT_ON_LOAD")) exit(atoi(status));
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

}  // namespace

EXPORT fmi2Component fmi2Instantiate(fmi2String, fmi2Type, fmi2String, fmi2String,
                                     const fmi2CallbackFunctions*, fmi2Boolean, fmi2Boolean) {
    return new Unit();
}

EXPORT void fmi2FreeInstance(fmi2Component c) { delete unit_of(c); }

EXPORT fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean, fmi2Real, fmi2Real start,
                                      fmi2Boolean, fmi2Real) {
    unit_of(c)->t = start;
    return fmi2OK;
}

EXPORT fmi2Status fmi2EnterInitializationMode(fmi2Component c) {
    const char* dir = getenv("QEL_STAND_IN_DIR");
    if (unit_of(c)->parameters[14] == 1 && (dir == nullptr || chdir(dir) != 0)) return fmi2Error;
    return fmi2OK;
}

EXPORT fmi2Status fmi2ExitInitializationMode(fmi2Component c) {
    const int* parameters = unit_of(c)->parameters;
    const int last = parameters[15] == 1 ? use_up_descriptors() : -1;
    if (parameters[4] == 1) {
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
    return fmi2OK;
}

EXPORT fmi2Status fmi2Terminate(fmi2Component) { return fmi2OK; }

EXPORT fmi2Status fmi2DoStep(fmi2Component c, fmi2Real t, fmi2Real h, fmi2Boolean) {
    Unit* u = unit_of(c);
    if (u->discarded) return fmi2Error;
    if (u->parameters[4] == 2) {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    }
    ++u->steps;
    if (u->parameters[16] == 1) {
        static const char kBanner[] = "stand-in unit: a step\n";
        if (write(STDOUT_FILENO, kBanner, sizeof kBanner - 1) < 0) return fmi2Error;
    }
    if (u->parameters[16] == 2) printf("stand-in unit: a step not flushed ");
    if (u->steps == u->parameters[13]) exit(0);
    if (u->steps == u->parameters[6]) return fmi2Error;
    if (u->steps == u->parameters[1]) {
        u->discarded = true;
        u->step_start = t;
        u->step_end = t + h;
        return fmi2Discard;
    }
    u->t = t + h;
    return fmi2OK;
}

EXPORT fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                              fmi2Real value[]) {
    for (size_t i = 0; i < n; ++i) {
        if (vr[i] == 0) {
            value[i] = unit_of(c)->t;
        } else if (vr[i] == 5) {
            value[i] = unit_of(c)->p;
        } else {
            return fmi2Error;
        }
    }
    return fmi2OK;
}

EXPORT fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                              const fmi2Real value[]) {
    for (size_t i = 0; i < n; ++i) {
        if (vr[i] != 5) return fmi2Error;
        unit_of(c)->p = value[i];
    }
    return fmi2OK;
}

EXPORT fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                 fmi2Integer value[]) {
    for (size_t i = 0; i < n; ++i) {
        if (!is_parameter(vr[i])) return fmi2Error;
        value[i] = unit_of(c)->parameters[vr[i]];
    }
    return fmi2OK;
}

EXPORT fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                 const fmi2Integer value[]) {
    for (size_t i = 0; i < n; ++i) {
        if (!is_parameter(vr[i])) return fmi2Error;
        unit_of(c)->parameters[vr[i]] = value[i];
    }
    return fmi2OK;
}

EXPORT fmi2Status fmi2GetBoolean(fmi2Component, const fmi2ValueReference[], size_t n,
                                 fmi2Boolean[]) {
    return n == 0 ? fmi2OK : fmi2Error;
}

EXPORT fmi2Status fmi2SetBoolean(fmi2Component, const fmi2ValueReference[], size_t n,
                                 const fmi2Boolean[]) {
    return n == 0 ? fmi2OK : fmi2Error;
}

EXPORT fmi2Status fmi2GetBooleanStatus(fmi2Component c, const fmi2StatusKind kind,
                                       fmi2Boolean* value) {
    const Unit* u = unit_of(c);
    if (kind != fmi2Terminated || u->parameters[2] == 2) return fmi2Discard;
    *value = u->discarded && u->parameters[2] == 1 ? fmi2True : fmi2False;
    return fmi2OK;
}

EXPORT fmi2Status fmi2GetRealStatus(fmi2Component c, const fmi2StatusKind kind, fmi2Real* value) {
    const Unit* u = unit_of(c);
    if (kind != fmi2LastSuccessfulTime || !u->discarded || u->parameters[3] == 1) return fmi2Discard;
    const double h = u->step_end - u->step_start;
    switch (u->parameters[3]) {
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
