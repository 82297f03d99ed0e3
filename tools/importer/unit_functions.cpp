#include "unit_functions.h"

#include <ctype.h>
#include <dlfcn.h>
#include <stdlib.h>

namespace qel_import {

bool load(void* handle, Functions& f, std::string& error) {
    struct Entry {
        const char* name;
        void** slot;
    } entries[] = {
        {"fmi2Instantiate", (void**)&f.Instantiate},
        {"fmi2FreeInstance", (void**)&f.FreeInstance},
        {"fmi2SetupExperiment", (void**)&f.SetupExperiment},
        {"fmi2EnterInitializationMode", (void**)&f.EnterInitializationMode},
        {"fmi2ExitInitializationMode", (void**)&f.ExitInitializationMode},
        {"fmi2Terminate", (void**)&f.Terminate},
        {"fmi2DoStep", (void**)&f.DoStep},
        {"fmi2GetReal", (void**)&f.GetReal},
        {"fmi2GetInteger", (void**)&f.GetInteger},
        {"fmi2GetBoolean", (void**)&f.GetBoolean},
        {"fmi2SetReal", (void**)&f.SetReal},
        {"fmi2SetInteger", (void**)&f.SetInteger},
        {"fmi2SetBoolean", (void**)&f.SetBoolean},
        {"fmi2GetRealStatus", (void**)&f.GetRealStatus},
        {"fmi2GetBooleanStatus", (void**)&f.GetBooleanStatus},
    };
    for (const Entry& e : entries) {
        *e.slot = dlsym(handle, e.name);
        if (*e.slot == nullptr) {
            error = std::string("the unit does not export ") + e.name;
            return false;
        }
    }
    const Entry optional[] = {
        {"fmi2GetString", (void**)&f.GetString},
        {"fmi2SetString", (void**)&f.SetString},
        {"fmi2CancelStep", (void**)&f.CancelStep},
    };
    for (const Entry& e : optional) *e.slot = dlsym(handle, e.name);
    return true;
}

bool resolve(const ModelDescription& md, const std::string& spec, Target& out, std::string& error) {
    if (const Variable* v = md.find(spec)) {
        out = {spec, v->value_reference, v->type, v->declared};
        return true;
    }
    char* end = nullptr;
    const bool hexadecimal = spec.size() > 2 && spec[0] == '0' && (spec[1] == 'x' || spec[1] == 'X');
    const unsigned long vr = strtoul(spec.c_str(), &end, hexadecimal ? 16 : 10);
    if (spec.empty() || *end != '\0' || !isdigit((unsigned char)spec[0]) || vr > 0xFFFFFFFFul) {
        error = "unknown variable " + spec;
        return false;
    }
    const Variable* v = md.find((unsigned)vr);
    static const VariableType kEncoded[] = {VariableType::Real, VariableType::Integer,
                                            VariableType::Boolean, VariableType::String};
    static const char* const kEncodedNames[] = {"Real", "Integer", "Boolean", "String"};
    const unsigned encoded = (unsigned)(vr >> 28) <= 3 ? (unsigned)(vr >> 28) : 3;
    out = {v != nullptr ? v->name : spec, (fmi2ValueReference)vr,
           v != nullptr ? v->type : kEncoded[encoded],
           v != nullptr ? v->declared : kEncodedNames[encoded]};
    if (out.type == VariableType::String) {
        error = "string variables are not supported: " + spec;
        return false;
    }
    return true;
}

bool read_value(const Functions& f, fmi2Component c, const Target& t, double& out) {
    fmi2Status s;
    if (t.type == VariableType::Integer) {
        fmi2Integer i = 0;
        s = f.GetInteger(c, &t.vr, 1, &i);
        out = i;
    } else if (t.type == VariableType::Boolean) {
        fmi2Boolean b = 0;
        s = f.GetBoolean(c, &t.vr, 1, &b);
        out = b ? 1 : 0;
    } else {
        s = f.GetReal(c, &t.vr, 1, &out);
    }
    return s == fmi2OK || s == fmi2Warning;
}

bool write_value(const Functions& f, fmi2Component c, const Target& t, double value) {
    fmi2Status s;
    if (t.type == VariableType::Integer) {
        const fmi2Integer i = (fmi2Integer)value;
        s = f.SetInteger(c, &t.vr, 1, &i);
    } else if (t.type == VariableType::Boolean) {
        const fmi2Boolean b = value != 0;
        s = f.SetBoolean(c, &t.vr, 1, &b);
    } else {
        s = f.SetReal(c, &t.vr, 1, &value);
    }
    return s == fmi2OK || s == fmi2Warning;
}

bool ok(fmi2Status s) { return s == fmi2OK || s == fmi2Warning; }

const char* status_name(fmi2Status s) {
    static const char* const kNames[] = {"OK", "Warning", "Discard", "Error", "Fatal", "Pending"};
    return (int)s >= 0 && (int)s <= 5 ? kNames[s] : "?";
}

}  // namespace qel_import
