/*
 * Wraps the unit's function table in one of the same shape, whose functions announce each call by
 * name through calling() before they forward it. The wrappers that return a status also record it,
 * and after an fmi2Fatal they answer fmi2Fatal themselves without entering the unit again. The
 * state is shared by the whole file, so one unit is guarded at a time, and guarded() has to run
 * before its wrappers are used.
 */
#include "unit_guard.h"

#include "supervisor.h"

namespace qel_import {

namespace {

/* The names of the calls, as a message names them. */
#define QEL_CALL_NAME(name) constexpr char k##name[] = "fmi2" #name;
// These are named arrays because a string literal cannot be a template argument, as Guard's `name`
// is.
QEL_CALL_NAME(Instantiate)
QEL_CALL_NAME(FreeInstance)
QEL_CALL_NAME(SetupExperiment)
QEL_CALL_NAME(EnterInitializationMode)
QEL_CALL_NAME(ExitInitializationMode)
QEL_CALL_NAME(Terminate)
QEL_CALL_NAME(DoStep)
QEL_CALL_NAME(GetReal)
QEL_CALL_NAME(GetInteger)
QEL_CALL_NAME(GetBoolean)
QEL_CALL_NAME(SetReal)
QEL_CALL_NAME(SetInteger)
QEL_CALL_NAME(SetBoolean)
QEL_CALL_NAME(GetRealStatus)
QEL_CALL_NAME(GetBooleanStatus)
QEL_CALL_NAME(GetString)
QEL_CALL_NAME(SetString)
QEL_CALL_NAME(CancelStep)
#undef QEL_CALL_NAME

/* The unit's own functions, and whether one has answered fmi2Fatal: the
 * table's functions are plain function pointers, which carry no state of
 * their own. */
const Functions* unit_functions = nullptr;
bool fatal = false;
fmi2Status last = fmi2OK;

// Left undefined here; the specialization below takes a pointer type apart into its arguments, so
// one call() fits each signature.
template <class Signature>
struct Guard;

template <class... Arguments>
struct Guard<fmi2Status (*)(Arguments...)> {
    template <fmi2Status (*Functions::*function)(Arguments...), const char* name>
    static fmi2Status call(Arguments... arguments) {
        if (fatal) {
            return fmi2Fatal;
        }
        calling(name);
        const fmi2Status s = (unit_functions->*function)(arguments...);
        // Plain assignment cannot clear an earlier fatal answer, since this line is reached only
        // while `fatal` is false.
        fatal = s == fmi2Fatal;
        last = s;
        return s;
    }
};

fmi2Component instantiate(fmi2String name, fmi2Type type, fmi2String token, fmi2String resources,
                          const fmi2CallbackFunctions* callbacks, fmi2Boolean visible,
                          fmi2Boolean logging) {
    calling(kInstantiate);
    return unit_functions->Instantiate(name, type, token, resources, callbacks, visible, logging);
}

void free_instance(fmi2Component c) {
    // After fmi2Fatal the instance is not released, as FMI allows no further calls on it.
    if (!fatal) {
        calling(kFreeInstance);
        unit_functions->FreeInstance(c);
    }
}

}  // namespace

Functions guarded(const Functions& unit) {
    // Only the address is kept, so `unit` must outlive the use of the returned table.
    unit_functions = &unit;
    fatal = false;
    last = fmi2OK;
    Functions g = unit;
// A null pointer stays null, so tests for optional functions work on the guarded table too.
#define QEL_GUARD(name)                                                                         \
    g.name = unit.name == nullptr                                                               \
                 ? nullptr                                                                      \
                 : &Guard<decltype(Functions::name)>::call<&Functions::name, k##name>
    QEL_GUARD(SetupExperiment);
    QEL_GUARD(EnterInitializationMode);
    QEL_GUARD(ExitInitializationMode);
    QEL_GUARD(Terminate);
    QEL_GUARD(DoStep);
    QEL_GUARD(GetReal);
    QEL_GUARD(GetInteger);
    QEL_GUARD(GetBoolean);
    QEL_GUARD(SetReal);
    QEL_GUARD(SetInteger);
    QEL_GUARD(SetBoolean);
    QEL_GUARD(GetRealStatus);
    QEL_GUARD(GetBooleanStatus);
    QEL_GUARD(GetString);
    QEL_GUARD(SetString);
    QEL_GUARD(CancelStep);
#undef QEL_GUARD
    // These two return no fmi2Status, so Guard does not match them and they have wrappers of their
    // own.
    g.Instantiate = instantiate;
    g.FreeInstance = free_instance;
    return g;
}

bool fatal_answered() { return fatal; }

fmi2Status last_status() { return last; }

}  // namespace qel_import
