/* The unit as the importer calls it: the FMI functions loaded from its
 * library, the variables the command line names (resolved against the
 * model description or by their value references), and reading and
 * writing one of them. */
#ifndef QEL_IMPORT_UNIT_FUNCTIONS_H
#define QEL_IMPORT_UNIT_FUNCTIONS_H

#include <string>

#include "fmi2_types.h"
#include "model_description.h"

namespace qel_import {

struct Functions {
    fmi2Component (*Instantiate)(fmi2String, fmi2Type, fmi2String, fmi2String,
                                 const fmi2CallbackFunctions*, fmi2Boolean, fmi2Boolean);
    void (*FreeInstance)(fmi2Component);
    fmi2Status (*SetupExperiment)(fmi2Component, fmi2Boolean, fmi2Real, fmi2Real, fmi2Boolean,
                                  fmi2Real);
    fmi2Status (*EnterInitializationMode)(fmi2Component);
    fmi2Status (*ExitInitializationMode)(fmi2Component);
    fmi2Status (*Terminate)(fmi2Component);
    fmi2Status (*DoStep)(fmi2Component, fmi2Real, fmi2Real, fmi2Boolean);
    fmi2Status (*GetReal)(fmi2Component, const fmi2ValueReference[], size_t, fmi2Real[]);
    fmi2Status (*GetInteger)(fmi2Component, const fmi2ValueReference[], size_t, fmi2Integer[]);
    fmi2Status (*GetBoolean)(fmi2Component, const fmi2ValueReference[], size_t, fmi2Boolean[]);
    fmi2Status (*SetReal)(fmi2Component, const fmi2ValueReference[], size_t, const fmi2Real[]);
    fmi2Status (*SetInteger)(fmi2Component, const fmi2ValueReference[], size_t, const fmi2Integer[]);
    fmi2Status (*SetBoolean)(fmi2Component, const fmi2ValueReference[], size_t, const fmi2Boolean[]);
    fmi2Status (*GetRealStatus)(fmi2Component, const fmi2StatusKind, fmi2Real*);
    fmi2Status (*GetBooleanStatus)(fmi2Component, const fmi2StatusKind, fmi2Boolean*);
    /* Null where the unit does not export them: a run that needs one
     * says so. */
    fmi2Status (*GetString)(fmi2Component, const fmi2ValueReference[], size_t, fmi2String[]);
    fmi2Status (*SetString)(fmi2Component, const fmi2ValueReference[], size_t, const fmi2String[]);
    fmi2Status (*CancelStep)(fmi2Component);
};

/* Finds every function of `f` in the loaded library `handle`; false with
 * a message in `error` when one the run always calls is missing. */
bool load(void* handle, Functions& f, std::string& error);

/* A variable to read or write: its reference, type and CSV column name. */
struct Target {
    std::string label;
    fmi2ValueReference vr;
    VariableType type;
    /* The type as the description declares it (Enumeration for some
     * Integers), or as the reference encodes it. */
    const char* declared;
    /* Its entry in the description; null for a reference it does not
     * list. */
    const Variable* described;
};

/* Resolves NAME or a value reference (decimal, also with leading zeros,
 * or 0x hexadecimal, within 32 bits) against the description. A value
 * reference is unique only within its type, so one that the description
 * gives variables of several types is refused, naming them; several
 * variables of one type and one reference are aliases, and the first
 * stands for them. A reference the description does not list is refused,
 * but on this project's units and where no description is read
 * (ModelDescription::references_encode_types), where it takes its type
 * from bits 28 to 31 as this project's runtime encodes it (0 Real, 1
 * Integer, 2 Boolean, 3 String). False with a message naming `spec` in
 * `error`. */
bool resolve(const ModelDescription& md, const std::string& spec, Target& out, std::string& error);

/* A value of any type: the number of a Real, an Integer or a Boolean (0
 * or 1), the text of a String. */
struct Value {
    double number = 0;
    std::string text;
};

/* Whether the unit exports the function that reading (or writing) `t`
 * calls: the string functions are optional to the importer. False with a
 * message naming the variable in `error`. */
bool can_read(const Functions& f, const Target& t, std::string& error);
bool can_write(const Functions& f, const Target& t, std::string& error);

/* Reads `t` from the unit, each type with its own function (a String's
 * text copied at once); false when the unit refuses. */
bool read_value(const Functions& f, fmi2Component c, const Target& t, Value& out);

/* Writes `value`, which fits the variable's type: the settings are
 * checked as they are read. */
bool write_value(const Functions& f, fmi2Component c, const Target& t, const Value& value);

/* Whether a call succeeded: OK, or a Warning. */
bool ok(fmi2Status s);

/* The status as the messages name it: OK, Warning, Discard and so on. */
const char* status_name(fmi2Status s);

}  // namespace qel_import

#endif
