#include "unit_guard.h"

namespace qel_import {

namespace {

/* The unit's own functions, and whether one has answered fmi2Fatal: the
 * table's functions are plain function pointers, which carry no state of
 * their own. */
const Functions* unit_functions = nullptr;
bool fatal = false;
fmi2Status last = fmi2OK;

template <class Signature>
struct Guard;

template <class... Arguments>
struct Guard<fmi2Status (*)(Arguments...)> {
    template <fmi2Status (*Functions::*function)(Arguments...)>
    static fmi2Status call(Arguments... arguments) {
        if (fatal) {
            return fmi2Fatal;
        }
        const fmi2Status s = (unit_functions->*function)(arguments...);
        fatal = s == fmi2Fatal;
        last = s;
        return s;
    }
};

void free_instance(fmi2Component c) {
    if (!fatal) {
        unit_functions->FreeInstance(c);
    }
}

}  // namespace

Functions guarded(const Functions& unit) {
    unit_functions = &unit;
    fatal = false;
    last = fmi2OK;
    Functions g = unit;
#define QEL_GUARD(name)                                                                         \
    g.name = unit.name == nullptr ? nullptr                                                     \
                                  : &Guard<decltype(Functions::name)>::call<&Functions::name>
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
    g.FreeInstance = free_instance;
    return g;
}

bool fatal_answered() { return fatal; }

fmi2Status last_status() { return last; }

}  // namespace qel_import
