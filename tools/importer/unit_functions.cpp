/*
 * Binds the unit's FMI functions from a loaded library and moves single values through them.
 * load() fills the table, resolve() turns a text from the command line into a Target, and the
 * Target's type then selects the function that read_value() or write_value() calls. Those two call
 * the optional string functions unchecked, so can_read() or can_write() has to pass first.
 * Resolution tries the text as a name, then as a listed reference, and last by the type bits of
 * the reference.
 */
#include "unit_functions.h"

#include <ctype.h>
#include <dlfcn.h>
#include <stdint.h>

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>
#include <vector>

namespace qel_import {

bool load(void* handle, Functions& f, std::string& error) {
    // Each row ties an exported name to the pointer it fills, seen as a void*, so that one loop
    // can store functions of different signatures.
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
    // The search ends at the first missing name, so the message names that one alone and the slots
    // after it stay as they were.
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
    // A null stored here is no failure: it is the mark can_read() and can_write() test for.
    for (const Entry& e : optional) *e.slot = dlsym(handle, e.name);
    return true;
}

namespace {

/* The value reference that `spec` writes, decimal or 0x hexadecimal;
 * false where it is none. One beyond 32 bits is told apart in `beyond`. */
bool value_reference(const std::string& spec, fmi2ValueReference& out, bool& beyond) {
    // A bare 0x is too short to count as hexadecimal; read as decimal it stops at the x and is
    // refused.
    const bool hexadecimal = spec.size() > 2 && spec[0] == '0' && (spec[1] == 'x' || spec[1] == 'X');
    const char* first = spec.c_str() + (hexadecimal ? 2 : 0);
    const char* last = spec.c_str() + spec.size();
    beyond = false;
    // In decimal a letter from a to f passes this test, but from_chars() then consumes nothing and
    // the text is refused below.
    if (first == last || !isxdigit((unsigned char)*first)) {
        return false;
    }
    uint32_t vr = 0;
    const std::from_chars_result read = std::from_chars(first, last, vr, hexadecimal ? 16 : 10);
    // On overflow from_chars() still moves past all the digits, so 4294967296 gets through here
    // and is marked as beyond, while 12ab stops at the a and is simply no number.
    if (read.ptr != last) {
        return false;
    }
    beyond = read.ec == std::errc::result_out_of_range;
    out = vr;
    return read.ec == std::errc();
}

/* The edits (a character put in, left out, changed, or two swapped) that
 * turn `a` into `b`, letters compared without their case; counting stops
 * past `most`. */
size_t edits_between(const std::string& a, const std::string& b, size_t most) {
    const size_t n = a.size(), m = b.size();
    // One edit changes the length by at most one, so a larger difference in length already settles
    // the answer.
    if ((n > m ? n - m : m - n) > most) return most + 1;
    // Three rows of the distance table are enough: `now` for the first i characters of a, `last`
    // for i - 1 and `before` for i - 2, which the swap alone needs. For spede against speed the
    // last cell takes before[3] + 1 = 0 + 1, one edit.
    std::vector<size_t> before(m + 1), last(m + 1), now(m + 1);
    for (size_t j = 0; j <= m; ++j) last[j] = j;
    const auto same = [](char x, char y) {
        return tolower((unsigned char)x) == tolower((unsigned char)y);
    };
    for (size_t i = 1; i <= n; ++i) {
        now[0] = i;
        size_t least = now[0];
        for (size_t j = 1; j <= m; ++j) {
            const size_t changed = last[j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1);
            now[j] = std::min({last[j] + 1, now[j - 1] + 1, changed});
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1])) {
                now[j] = std::min(now[j], before[j - 2] + 1);
            }
            least = std::min(least, now[j]);
        }
        // When a whole row is over the limit, the result is too. A swap in the next row reaches
        // back past this one, but an entry there is at most one lower than the entry below it, and
        // the swap adds one.
        if (least > most) return most + 1;
        // The rows rotate without copying; the oldest lands in `now`, where the next pass
        // overwrites it.
        before.swap(last);
        last.swap(now);
    }
    return last[m];
}

/* The names of the description closest to `spec`, a mistyped one: those
 * within a limit of edits, the more the longer the name (a quarter of its
 * length, from one to three); at most three, the fewest edits first, names
 * of as many edits in the description's order. */
std::string closest_names(const ModelDescription& md, const std::string& spec) {
    // The division drops the remainder: 7 characters allow 1 edit, 8 allow 2, and 12 or more allow
    // 3.
    const size_t most = std::min<size_t>(3, std::max<size_t>(1, spec.size() / 4));
    std::vector<std::pair<size_t, const std::string*>> close;
    for (const Variable& v : md.variables) {
        const size_t edits = edits_between(spec, v.name, most);
        if (edits <= most) close.push_back({edits, &v.name});
    }
    std::stable_sort(close.begin(), close.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string names;
    for (size_t i = 0; i < close.size() && i < 3; ++i) {
        names += (i > 0 ? ", " : "") + *close[i].second;
    }
    return names;
}

}  // namespace

bool resolve(const ModelDescription& md, const std::string& spec, Target& out, std::string& error) {
    // Names come first, so a variable whose name looks like a number is found by that name and not
    // taken for a reference.
    if (const Variable* v = md.find(spec)) {
        out = {spec, v->value_reference, v->type, v->declared, v};
        return true;
    }
    fmi2ValueReference vr = 0;
    bool beyond = false;
    if (!value_reference(spec, vr, beyond)) {
        /* A text that begins as a number was meant as a reference. */
        const bool number = !spec.empty() && isdigit((unsigned char)spec[0]);
        /* A description read always gives a token: without one (a unit
         * library run with --token alone) no variable has a name. */
        if (!beyond && !number && md.guid.empty()) {
            error = "unknown variable " + spec + ": a unit library run without --description "
                    "knows no variable by its name: give its model description with "
                    "--description FILE, or the variable's value reference";
            return false;
        }
        // Similar names are looked up only for a text that does not begin as a number: 12ab gets
        // the plain message.
        const std::string closest = beyond || number ? std::string() : closest_names(md, spec);
        error = "unknown variable " + spec +
                (beyond ? ": no variable has this name, and as a value reference it lies beyond 32 "
                          "bits (at most 4294967295)"
                        : std::string()) +
                (closest.empty() ? std::string()
                                : "; the model description's closest names: " + closest);
        return false;
    }
    const std::vector<const Variable*> found = md.with_reference(vr);
    for (const Variable* v : found) {
        // Comparing with the first entry is enough, since entries that all match it also match
        // each other.
        if (v->type != found[0]->type) {
            error = "the value reference " + spec + " names variables of several types:";
            for (const Variable* w : found) {
                error += std::string(w == found[0] ? " " : ", ") + w->name + " (" + w->declared + ")";
            }
            error += "; give the name of the one meant";
            return false;
        }
    }
    if (!found.empty()) {
        // The label becomes the first alias's name in place of the number typed; an unlisted
        // reference below keeps the typed text.
        out = {found[0]->name, vr, found[0]->type, found[0]->declared, found[0]};
        return true;
    }
    /* On another's unit a number its description does not list names no
     * variable of a known type: the type the bits give would be a guess,
     * and a call with it fails in the unit or reaches another variable. */
    if (!md.references_encode_types) {
        error = "unknown variable " + spec +
                ": the model description lists no variable of this name or value reference";
        return false;
    }
    static const VariableType kEncoded[] = {VariableType::Real, VariableType::Integer,
                                            VariableType::Boolean, VariableType::String};
    // The top four of the 32 bits index kEncoded: 0x10000001 gives 1, an Integer, while 0x40000000
    // gives 4 and is refused before the table is read.
    const unsigned encoded = (unsigned)(vr >> 28);
    if (encoded >= 4) {
        error = "unknown variable " + spec +
                ": the model description does not list this value reference, and its bits 28 "
                "to 31 (" + std::to_string(encoded) + ") encode no type (0 Real, 1 Integer, "
                "2 Boolean, 3 String)";
        return false;
    }
    out = {spec, vr, kEncoded[encoded], type_name(kEncoded[encoded]), nullptr};
    return true;
}

// The other types pass at once, because load() fails when one of their functions is missing.
bool can_read(const Functions& f, const Target& t, std::string& error) {
    if (t.type == VariableType::String && f.GetString == nullptr) {
        error = "cannot read the String variable " + t.label +
                ": the unit does not export fmi2GetString";
        return false;
    }
    return true;
}

bool can_write(const Functions& f, const Target& t, std::string& error) {
    if (t.type == VariableType::String && f.SetString == nullptr) {
        error = "cannot set the String variable " + t.label +
                ": the unit does not export fmi2SetString";
        return false;
    }
    return true;
}

// The value is stored before the status is judged, so `out` counts only when the result is true.
bool read_value(const Functions& f, fmi2Component c, const Target& t, Value& out) {
    fmi2Status s;
    switch (t.type) {
    case VariableType::Integer: {
        fmi2Integer i = 0;
        s = f.GetInteger(c, &t.vr, 1, &i);
        out.number = i;
        break;
    }
    case VariableType::Boolean: {
        fmi2Boolean b = fmi2False;
        s = f.GetBoolean(c, &t.vr, 1, &b);
        // The unit may answer with a nonzero number other than 1, which is brought to 1 here.
        out.number = b != fmi2False ? 1 : 0;
        break;
    }
    case VariableType::String: {
        /* The unit's text lasts only until its next call. */
        fmi2String text = nullptr;
        s = f.GetString(c, &t.vr, 1, &text);
        // A std::string must not be assigned from a null pointer, so a null answer becomes the
        // empty text.
        out.text = text != nullptr ? text : "";
        break;
    }
    // Real is the type left for this branch; the unit writes straight into the double.
    default:
        s = f.GetReal(c, &t.vr, 1, &out.number);
    }
    return ok(s);
}

bool write_value(const Functions& f, fmi2Component c, const Target& t, const Value& value) {
    fmi2Status s;
    switch (t.type) {
    case VariableType::Integer: {
        // The cast drops a fraction and is defined only within fmi2Integer's range, so it relies
        // on the caller passing a number that fits.
        const fmi2Integer i = (fmi2Integer)value.number;
        s = f.SetInteger(c, &t.vr, 1, &i);
        break;
    }
    case VariableType::Boolean: {
        const fmi2Boolean b = value.number != 0 ? fmi2True : fmi2False;
        s = f.SetBoolean(c, &t.vr, 1, &b);
        break;
    }
    case VariableType::String: {
        // The pointer is borrowed from `value`, which outlives the call.
        const fmi2String text = value.text.c_str();
        s = f.SetString(c, &t.vr, 1, &text);
        break;
    }
    default:
        s = f.SetReal(c, &t.vr, 1, &value.number);
    }
    return ok(s);
}

// Discard and Pending count as failures here, as Error and Fatal do.
bool ok(fmi2Status s) { return s == fmi2OK || s == fmi2Warning; }

const char* status_name(fmi2Status s) {
    static const char* const kNames[] = {"OK", "Warning", "Discard", "Error", "Fatal", "Pending"};
    // The range test keeps a number outside the six statuses from indexing past the table.
    return (int)s >= 0 && (int)s <= 5 ? kNames[s] : "?";
}

}  // namespace qel_import
