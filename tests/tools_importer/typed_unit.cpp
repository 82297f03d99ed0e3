/* A stand-in co-simulation unit with variables of every type, numbered
 * from 0 within each type as many exporters number them, so that a value
 * reference read or written with the wrong type's function reaches
 * another variable, or none. Each typed function answers only its own
 * type's references; any other is an error, logged. Its description is
 * typed_description() (importer_tool_support.h).
 *
 *   Real     0 y = t, output          Integer  0 n = count0 + steps, output
 *            1 w = -t, output                  1 mode, Enumeration parameter
 *            2 a NaN, its sign bit set         2 phase = mode, Enumeration output
 *            3 inf, 4 -inf, outputs            3 count0, parameter
 *            5 h, output, initial exact   Boolean  0 flag = strict, output
 *            6 gain, parameter                 1 strict, parameter
 *            7 twice_gain = 2 gain,       String   0 note, output: a comma, quotes
 *              calculated parameter                and a line break
 *            8 limit, constant                 1 solverType, parameter
 *            9 time, independent, which a strict unit refuses to give
 *           10 x = gain t, local
 *           11 late = 0, local, which the unit gives only before its first step
 *
 * Built with QEL_TYPED_UNIT_WITHOUT_STRINGS it exports no string
 * functions, as a unit without String variables may do; built with
 * QEL_TYPED_UNIT_WITHOUT_STRING_SETTER it exports fmi2GetString alone, as
 * a unit whose Strings are all outputs may do. With the
 * environment variable QEL_TYPED_UNIT_MARK set, fmi2Instantiate makes the
 * file it names: a test can tell that the unit was instantiated. */
#include <fcntl.h>
#include <math.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "fmi2_types.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {

struct Unit {
    fmi2CallbackFunctions callbacks;
    double t = 0;
    double h = 1, gain = 1;
    int steps = 0;
    int mode = 1, count0 = 0;
    bool strict = false;
    std::string solver_type = "euler";
};

Unit* unit_of(fmi2Component c) { return static_cast<Unit*>(c); }

const char kNote[] = "a \"quoted\", two-line\ntext";

/* Refuses `vr` in `function`, saying so through the importer's logger. */
fmi2Status refuse(Unit* u, const char* function, fmi2ValueReference vr) {
    u->callbacks.logger(u->callbacks.componentEnvironment, "typed", fmi2Error, "logStatusError",
                        "%s: no variable of its type has value reference %u", function, vr);
    return fmi2Error;
}

/* Reads or writes each of the `n` variables of `vr` through `access`,
 * which answers whether the unit has such a variable of its type (then
 * and there); the first it has not is refused, naming `function`. */
template <class Value, class Access>
fmi2Status each(fmi2Component c, const char* function, const fmi2ValueReference vr[], size_t n,
                Value value[], Access access) {
    Unit* u = unit_of(c);
    for (size_t i = 0; i < n; ++i) {
        if (!access(u, vr[i], value[i])) return refuse(u, function, vr[i]);
    }
    return fmi2OK;
}

}  // namespace

EXPORT fmi2Component fmi2Instantiate(fmi2String, fmi2Type, fmi2String, fmi2String,
                                     const fmi2CallbackFunctions* callbacks, fmi2Boolean,
                                     fmi2Boolean) {
    if (const char* mark = getenv("QEL_TYPED_UNIT_MARK")) {
        const int fd = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) close(fd);
    }
    Unit* u = new Unit();
    u->callbacks = *callbacks;
    return u;
}

EXPORT void fmi2FreeInstance(fmi2Component c) { delete unit_of(c); }

EXPORT fmi2Status fmi2SetupExperiment(fmi2Component c, fmi2Boolean, fmi2Real, fmi2Real start,
                                      fmi2Boolean, fmi2Real) {
    unit_of(c)->t = start;
    return fmi2OK;
}

EXPORT fmi2Status fmi2EnterInitializationMode(fmi2Component) { return fmi2OK; }
EXPORT fmi2Status fmi2ExitInitializationMode(fmi2Component) { return fmi2OK; }
EXPORT fmi2Status fmi2Terminate(fmi2Component) { return fmi2OK; }

EXPORT fmi2Status fmi2DoStep(fmi2Component c, fmi2Real t, fmi2Real h, fmi2Boolean) {
    unit_of(c)->t = t + h;
    ++unit_of(c)->steps;
    return fmi2OK;
}

EXPORT fmi2Status fmi2GetReal(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                              fmi2Real value[]) {
    return each(c, "fmi2GetReal", vr, n, value, [](Unit* u, fmi2ValueReference r, fmi2Real& v) {
        switch (r) {
        case 0: v = u->t; return true;
        case 1: v = -u->t; return true;
        case 2: v = copysign(NAN, -1.0); return true;
        case 3: v = INFINITY; return true;
        case 4: v = -INFINITY; return true;
        case 5: v = u->h; return true;
        case 6: v = u->gain; return true;
        case 7: v = 2 * u->gain; return true;
        case 8: v = 10; return true;
        case 9: v = u->t; return !u->strict;
        case 10: v = u->gain * u->t; return true;
        /* late: there before the first step only. */
        case 11: v = 0; return u->steps == 0;
        default: return false;
        }
    });
}

EXPORT fmi2Status fmi2SetReal(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                              const fmi2Real value[]) {
    return each(c, "fmi2SetReal", vr, n, value, [](Unit* u, fmi2ValueReference r, fmi2Real v) {
        if (r == 5) u->h = v;
        if (r == 6) u->gain = v;
        return r == 5 || r == 6;
    });
}

EXPORT fmi2Status fmi2GetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                 fmi2Integer value[]) {
    return each(c, "fmi2GetInteger", vr, n, value,
                [](Unit* u, fmi2ValueReference r, fmi2Integer& v) {
                    switch (r) {
                    case 0: v = u->count0 + u->steps; return true;
                    case 1: case 2: v = u->mode; return true;
                    case 3: v = u->count0; return true;
                    default: return false;
                    }
                });
}

EXPORT fmi2Status fmi2SetInteger(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                 const fmi2Integer value[]) {
    return each(c, "fmi2SetInteger", vr, n, value,
                [](Unit* u, fmi2ValueReference r, fmi2Integer v) {
                    if (r == 1) u->mode = v;
                    if (r == 3) u->count0 = v;
                    return r == 1 || r == 3;
                });
}

EXPORT fmi2Status fmi2GetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                 fmi2Boolean value[]) {
    return each(c, "fmi2GetBoolean", vr, n, value,
                [](Unit* u, fmi2ValueReference r, fmi2Boolean& v) {
                    v = u->strict ? fmi2True : fmi2False;
                    return r <= 1;
                });
}

EXPORT fmi2Status fmi2SetBoolean(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                 const fmi2Boolean value[]) {
    return each(c, "fmi2SetBoolean", vr, n, value,
                [](Unit* u, fmi2ValueReference r, fmi2Boolean v) {
                    if (r == 1) u->strict = v != fmi2False;
                    return r == 1;
                });
}

#ifndef QEL_TYPED_UNIT_WITHOUT_STRINGS
EXPORT fmi2Status fmi2GetString(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                fmi2String value[]) {
    return each(c, "fmi2GetString", vr, n, value,
                [](Unit* u, fmi2ValueReference r, fmi2String& v) {
                    v = r == 0 ? kNote : u->solver_type.c_str();
                    return r <= 1;
                });
}
#endif

#if !defined(QEL_TYPED_UNIT_WITHOUT_STRINGS) && !defined(QEL_TYPED_UNIT_WITHOUT_STRING_SETTER)
EXPORT fmi2Status fmi2SetString(fmi2Component c, const fmi2ValueReference vr[], size_t n,
                                const fmi2String value[]) {
    return each(c, "fmi2SetString", vr, n, value,
                [](Unit* u, fmi2ValueReference r, fmi2String v) {
                    if (r == 1) u->solver_type = v;
                    return r == 1;
                });
}
#endif

EXPORT fmi2Status fmi2GetBooleanStatus(fmi2Component, const fmi2StatusKind, fmi2Boolean*) {
    return fmi2Discard;
}

EXPORT fmi2Status fmi2GetRealStatus(fmi2Component, const fmi2StatusKind, fmi2Real*) {
    return fmi2Discard;
}
