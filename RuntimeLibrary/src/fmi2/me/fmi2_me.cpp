/* The FMI boundary: instantiation, release and reset, the mode machine, the
 * logger bridge and the model-exchange operations that the co-simulation
 * layer drives. */
#include "fmi2_me.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

#include "qel_directional_derivatives.h"
#include "qel_event.h"
#include "qel_get_set.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_ode_problem.h"

/* ---- The mode machine ---------------------------------------------------- */

namespace {

// The enumerators are used directly as indices into mode_rules, so their order must match the rows
// of that table. A new operation needs an enumerator and a row at the same position, or a call is
// checked against the rule of another operation.
enum mode_checked_operation {
    OP_SETUP_EXPERIMENT,
    OP_ENTER_INITIALIZATION_MODE,
    OP_EXIT_INITIALIZATION_MODE,
    OP_ENTER_EVENT_MODE,
    OP_ENTER_CONTINUOUS_TIME_MODE
};

struct mode_rule {
    // The one mode in which the operation is admitted. An operation that should be legal in two
    // modes cannot be expressed by this table and would need a change in mode_allows.
    fmi2_mode_t required;
    const char* refusal;
};

/* Indexed by mode_checked_operation. A call in another mode is refused
 * with its message and changes nothing. */
const mode_rule mode_rules[] = {
    {instantiatedMode,
     "Can only set up an experiment right after the model is instantiated or has been reset."},
    {instantiatedMode, "Can only enter initialization mode after instantiating the model."},
    {initializationMode, "Can only exit initialization mode when being in initialization mode."},
    {continuousTimeMode, "Can only enter event mode from continuous time mode."},
    {eventMode, "Can only enter continuous time mode from event mode."},
};

// A plain cast without a null check. Callers either test the handle first, as on_component and
// fmi2_reset do, or rely on their own caller to pass a valid one.
fmi2_me_t* me_of(fmi2Component c) { return (fmi2_me_t*)c; }

bool usable(fmi2_me_t* me) { return fmi2_me_usable(me); }

// Only reads the mode; the operation itself moves me->fmu_mode once its work has succeeded. The
// refusal goes to the runtime log, so me->qel.log must exist, which on_component ensures by
// testing usable first.
bool mode_allows(fmi2_me_t* me, mode_checked_operation op) {
    if (me->fmu_mode == mode_rules[op].required) {
        return true;
    }
    qel_log_node(me->qel.log, logError, "FMIState", mode_rules[op].refusal);
    return false;
}

// Runtime calls report 0 for success. Whatever other number they return, positive or negative,
// becomes fmi2Error, so the kind of failure reaches the importer only through the log.
fmi2Status status_of(int result) { return result == 0 ? fmi2OK : fmi2Error; }

bool is_cs(fmi2_me_t* me) { return me->fmu_type == fmi2CoSimulation; }

qel_ode_problem_t* problem_of(fmi2_me_t* me) {
    // A component without the co-simulation layer has no problem record, so callers must treat
    // null as the normal model-exchange case and not as a failure.
    return me->co_simulation != NULL ? me->co_simulation->ode_problem(me) : NULL;
}

/* The co-simulation unit's integrator, or null before it exists. */
qel_ode_solver_t* solver_of(fmi2_me_t* me) {
    qel_ode_problem_t* problem = problem_of(me);
    // Null has two causes here: there is no problem record, or there is one whose integrator is
    // not created yet or was freed by fmi2_reset.
    return problem != NULL ? problem->ode_solver : NULL;
}

char* copy_with_importer(const fmi2CallbackFunctions* f, const char* text) {
    // The count includes the terminating zero, so memcpy brings it along: "abc" asks for 4 bytes.
    // The text must not be null, since strlen reads it unconditionally.
    size_t n = strlen(text) + 1;
    char* copy = (char*)f->allocateMemory(n, 1);
    if (copy != NULL) {
        memcpy(copy, text, n);
    }
    return copy;
}

// Accepts null so that the error paths can release each pointer without tracking which allocations
// succeeded. Memory from allocateMemory must come back through freeMemory of the same callbacks,
// not through free.
void release_with_importer(const fmi2CallbackFunctions* f, void* pointer) {
    if (pointer != NULL) {
        f->freeMemory(pointer);
    }
}

/* The host callbacks at the start of the runtime instance. */
void fill_callbacks(fmi2_me_t* me, fmi2Boolean loggingOn) {
    // Must run before qel_me_init, which hands these callbacks to qel_new, and again after
    // fmi2_reset has zeroed the record, because they are stored inside me->qel itself.
    qel_callbacks_t* cb = &me->qel.qel_callbacks;
    memset(&cb->log_options, 0, sizeof cb->log_options);
    cb->log_options.logging_on_flag = loggingOn ? 1 : 0;
    // Level 5 lies above both thresholds of fmi2_me_is_log_category_emitted, so warnings and infos
    // of the start-up pass when logging is on. qel_me_init later replaces it with the user's
    // level.
    cb->log_options.log_level = 5;
    cb->log_options.log_start_time = -1e20;
    cb->log_options.log_stop_time = 1e20;
    cb->emit_log = fmi2_me_emit_log;
    cb->is_log_category_emitted = fmi2_me_is_log_category_emitted;
    cb->allocate_memory = me->fmi_functions->allocateMemory;
    cb->free_memory = me->fmi_functions->freeMemory;
    cb->model_name = qel_get_model_identifier();
    // The name is borrowed from the component and not copied, so the runtime instance has to be
    // deleted before that string is released.
    cb->instance_name = me->fmu_instance_name;
    // The way back from the runtime to the component: fmi2_me_emit_log casts this pointer to reach
    // the importer's logger. While it is null, messages go to the console.
    cb->model_data = me;
}

bool is_separator(char c) { return c == '/' || c == '\\'; }

// Returns 0 to 15, or -1 for a character that is no hexadecimal digit, which uri_to_path uses to
// reject a malformed escape.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool is_drive_letter_path(const char* p) {
    // The second character is read only when the first is a letter, so an empty string is never
    // read past its terminator.
    return ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z')) && p[1] == ':';
}

/* Where the absolute path of a file URI begins, at its first separator, or
 * -1. An importer may write the authority empty (file:///p), leave it out
 * (file:/p, as Java's File.toURI() does) or name this machine
 * (file://localhost/p); a file of another host is none the unit can open. */
long file_uri_path_start(const char* uri) {
    // The scheme is compared with case, so "FILE:/p" is refused. The checks below read one
    // character further only after the preceding one matched, which keeps them within a short
    // string.
    if (strncmp(uri, "file:", 5) != 0) {
        return -1;
    }
    const char* rest = uri + 5;
    if (rest[0] != '/') {
        return -1;
    }
    if (rest[1] != '/') {
        // One slash only, as in file:/p: the path begins right after the five characters of the
        // scheme, at index 5.
        return 5;
    }
    if (is_separator(rest[2])) {
        return 7;
    }
    if (strncasecmp(rest + 2, "localhost", 9) == 0 && rest[11] == '/') {
        return 16;
    }
    return -1;
}

}  // namespace

/* ---- The frame of the operations on a component ------------------------ */

namespace {

/* A null component is fatal, an unusable one an error; otherwise `op` runs
 * on the component and its result is the call's. */
template <typename Op>
fmi2Status on_component(fmi2Component c, Op op) {
    // This test comes before everything else because usable and the operations dereference the
    // component. Nothing can be logged here, as the logger is only known through the component.
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_me_t* me = me_of(c);
    if (!usable(me)) {
        return fmi2Error;
    }
    return op(me);
}

/* The same for an operation of the mode table. */
template <typename Op>
fmi2Status on_component_in_mode(fmi2Component c, mode_checked_operation operation, Op op) {
    // Usability is checked before the mode, since mode_allows writes its refusal to the runtime
    // log. Capturing by reference is sound because the lambda runs before this call returns.
    return on_component(c, [&](fmi2_me_t* me) {
        return mode_allows(me, operation) ? op(me) : fmi2Error;
    });
}

/* Values set by the importer, which a co-simulation unit's integrator
 * must hear of. */
void note_input_change(fmi2_me_t* me, const fmi2ValueReference vr[], size_t nvr,
                       const void* discrete_values, const fmi2Real* real_values) {
    // The setters call this before they write to the runtime, so the co-simulation layer is told
    // of the new values while the runtime still holds the old ones. For model exchange it does
    // nothing.
    if (me->co_simulation != NULL) {
        me->co_simulation->note_input_change(me, vr, nvr, discrete_values, real_values);
    }
}

}  // namespace

void fmi2_log_to_importer(const fmi2CallbackFunctions* functions, fmi2String instanceName,
                          const char* message) {
    // Works without a component or a runtime log, which is why the paths that fail before either
    // exists use it. The message is passed as an argument of "%s", so a percent sign in it is not
    // taken for a conversion.
    if (functions != NULL && functions->logger != NULL) {
        functions->logger(functions->componentEnvironment, instanceName, fmi2Error, "ERROR", "%s",
                          message);
    }
}

bool fmi2_me_usable(fmi2Component c) {
    fmi2_me_t* me = me_of(c);
    // The log pointer doubles as the mark of a live runtime instance: fmi2_reset zeroes the whole
    // record when a rebuild fails, which leaves it null. The component itself must not be null.
    if (me->qel.log != NULL) {
        return true;
    }
    // The runtime log is gone in this state, so the message goes straight to the importer. It is
    // repeated at each refused call, since nothing records that it was given.
    const fmi2CallbackFunctions* f = me->fmi_functions;
    if (f != NULL && f->logger != NULL) {
        f->logger(f->componentEnvironment, me->fmu_instance_name, fmi2Error, "ERROR",
                  "The instance is unusable: its runtime state could not be rebuilt. Free it and "
                  "instantiate again.");
    }
    return false;
}

/* ---- Logger bridge -------------------------------------------------------- */

void fmi2_me_emit_log(qel_callbacks_t* callbacks, qel_log_category_t category,
                      qel_log_category_t severest_category, const char* message) {
    fmi2_me_t* me = (fmi2_me_t*)callbacks->model_data;
    // Without a component behind the callbacks there is no importer to tell, so errors and
    // warnings go to stderr and infos to stdout; a message of another category is dropped.
    if (me == NULL) {
        if (category == logError) {
            fprintf(stderr, "<!-- ERROR:   --> %s\n", message);
        } else if (category == logWarning) {
            fprintf(stderr, "<!-- WARNING: --> %s\n", message);
        } else if (category == logInfo) {
            fprintf(stdout, "%s\n", message);
        }
        return;
    }
    const fmi2CallbackFunctions* f = me->fmi_functions;
    if (f == NULL || f->logger == NULL) {
        return;
    }
    // The status follows the category of this message, while the text below follows the severest
    // category. The two can differ: an info whose severest category is an error arrives as fmi2OK
    // under "ERROR". A category that is neither warning nor info counts as an error.
    fmi2Status status = category == logWarning ? fmi2Warning
                        : category == logInfo  ? fmi2OK
                                               : fmi2Error;
    const char* text = severest_category == logError     ? "ERROR"
                       : severest_category == logWarning ? "WARNING"
                       : severest_category == logInfo    ? "INFO"
                                                         : "UNKNOWN CATEGORY";
    f->logger(f->componentEnvironment, callbacks->instance_name, status, text, "%s", message);
}

int fmi2_me_is_log_category_emitted(qel_callbacks_t* callbacks, qel_log_category_t category) {
    // The logging flag is the importer's switch and silences errors as well. It is ignored while
    // no component is attached, so that messages to the console still appear.
    if (callbacks->model_data != NULL && callbacks->log_options.logging_on_flag == 0) {
        return 0;
    }
    // Warnings need level 3 or more and infos level 4 or more. What is left, errors included,
    // passes at any level, so a level of 0 still reports errors.
    if (category == logWarning) {
        return callbacks->log_options.log_level > 2;
    }
    if (category == logInfo) {
        return callbacks->log_options.log_level > 3;
    }
    return 1;
}

/* ---- Version and logging -------------------------------------------------- */

const char* fmi2_get_types_platform(void) { return "default"; }

const char* fmi2_get_version(void) { return "2.0"; }

fmi2Status fmi2_set_debug_logging(fmi2Component c, fmi2Boolean loggingOn, size_t nCategories,
                                  const fmi2String categories[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        // This and the category checks below return before the log options are touched, so a
        // refused call leaves the previous logging settings in force.
        if (nCategories > 0 && categories == NULL) {
            qel_log_node(me->qel.log, logError, "Error",
                         "Argument categories must not be null when <nCategories:%d> are given",
                         (int)nCategories);
            return fmi2Error;
        }
        // The highest level asked for wins, whatever the order: logLevel4 followed by logLevel2
        // gives 4, which lets both warnings and infos through.
        int level = 0;
        for (size_t i = 0; i < nCategories; ++i) {
            const char* name = categories[i];
            // The digit is read only after the eight letters matched, and the character after it
            // only when the digit is valid, so short names are not overrun. The test for the
            // terminator refuses a name such as logLevel12.
            if (name != NULL && strncmp(name, "logLevel", 8) == 0 && name[8] >= '1' &&
                name[8] <= '6' && name[9] == '\0') {
                if (name[8] - '0' > level) {
                    level = name[8] - '0';
                }
                continue;
            }
            /* Conversions are attributes in the log's format language: the
             * category is one, and the text around it says what is known. */
            qel_log_node(me->qel.log, logError, "Error",
                         "The log category <category:%s> is not allowed: the unit knows "
                         "logLevel1 to logLevel6",
                         name != NULL ? name : "");
            return fmi2Error;
        }
        me->qel.qel_callbacks.log_options.logging_on_flag = loggingOn ? 1 : 0;
        me->qel.qel_callbacks.log_options.log_level = level;
        return fmi2OK;
    });
}

/* ---- Instantiation -------------------------------------------------------- */

int can_instantiate(fmi2Type fmuType, fmi2String instanceName,
                    const fmi2CallbackFunctions* functions) {
    // The result is a yes or no, 1 for a type that can be instantiated and 0 for one that cannot,
    // the opposite of the 0-for-success codes used by qel_me_init and uri_to_path.
    if (fmuType != fmi2ModelExchange) {
        return 1;
    }
    fmi2_log_to_importer(functions, instanceName, "The model is not compiled as a Model Exchange FMU.");
    return 0;
}

// Writes the decoded path and returns 0, or returns 1 for a URI it cannot use, possibly with path
// partly written and unterminated. The buffer needs no more than strlen(uri) bytes: at least the
// five characters of the scheme are dropped, which leaves room for the terminator, and decoding
// only shortens the text.
int uri_to_path(char* path, const char* uri) {
    const size_t len = strlen(uri);
    const long start = file_uri_path_start(uri);
    if (start < 0 || len <= (size_t)start + 1) {
        return 1;
    }
    /* A drive-letter path (file:///C:/dir) loses the separator before the
     * drive; a POSIX path keeps it, or it would turn relative. */
    size_t i = is_drive_letter_path(uri + start + 1) ? (size_t)start + 1 : (size_t)start;
    size_t n = 0;
    for (; i < len; ++i) {
        char ch = uri[i];
        if (ch == '%') {
            // Both digits must lie within the string. For a URI ending in "%2" the percent sign is
            // at len - 2, so i + 2 equals len and the escape is refused.
            if (i + 2 >= len) {
                return 1;
            }
            int hi = hex_value(uri[i + 1]);
            int lo = hex_value(uri[i + 2]);
            if (hi < 0 || lo < 0) {
                return 1;
            }
            // For "%20" the digits give 2 * 16 + 0 = 32, a space. The index then skips the two
            // digits, and the loop's own increment skips the percent sign.
            ch = (char)(hi * 16 + lo);
            i += 2;
        }
        path[n++] = ch;
    }
    // One trailing separator is dropped, so /a/resources/ and /a/resources give the same path.
    // Just one is removed, even when several follow each other.
    if (n > 0 && is_separator(path[n - 1])) {
        --n;
    }
    path[n] = '\0';
    return 0;
}

// The get/set module is torn down while the instance it was set up on still exists; the other way
// round it would be handed a deleted instance. qel_me_init also calls this on instances that are
// only partly built.
void qel_me_delete(qel_t* qel) {
    qel_get_set_module_destroy(qel);
    qel_delete(qel);
}

// Builds the runtime instance in stages and returns 0, or a non-zero code after deleting what was
// built. A caller must therefore not delete it again after a failure, and only has to release what
// it allocated itself.
int qel_me_init(qel_callbacks_t* callbacks, qel_t* qel, const char* token,
                const char* resource_path) {
    int result = qel_new(&qel, callbacks);
    if (result != 0) {
        // Creation can fail before the log exists, so the reason is reported only if there is
        // something to report it with.
        if (qel->log != NULL) {
            qel_log_node(qel->log, logError, "StructCreationFailure", "Creating internal struct failed.");
        }
        qel_me_delete(qel);
        return result;
    }
    if (qel_get_set_module_init(qel) != 0) {
        qel_log_comment(qel->log, logError, "qel_get_set_module_init() failed");
        qel_log_node(qel->log, logError, "ModuleInitializationFailure", "Failed to initialize modules");
        qel_me_delete(qel);
        return -1;
    }
    // The token is the GUID the importer read from the model description. A mismatch means that
    // value references could point at other variables than the importer believes, so the instance
    // is refused rather than used.
    if (strcmp(token, qel->guid) != 0) {
        qel_log_node(qel->log, logError, "ModelDescriptionFileInconsistency",
                     "The model and the description file are not consistent to each other.");
        qel_me_delete(qel);
        return -1;
    }
    // The runtime keeps this pointer and makes no copy here. The string belongs to the component
    // and must outlive the instance, which is why fmi2_me_free_instance releases it after the
    // deletion.
    qel->resource_location = (char*)resource_path;
    if (qel_init_eval_independent(qel) != 0) {
        /* Released here, so that a failed instantiation or reset leaves no
         * half-built instance behind. */
        qel_me_delete(qel);
        return -1;
    }
    // The options are refreshed before the log levels are taken from them. Until here the start-up
    // level set by fill_callbacks was in force; from now on the user's level decides what is
    // logged.
    qel_update_runtime_options(qel);
    qel_log_options_t* o = &qel->qel_callbacks.log_options;
    o->default_log_level = o->user_log_level;
    o->log_level = o->user_log_level;
    qel_copy_pre_values(qel);
    return 0;
}

// Fills a component record that the caller has allocated. The strings, the path and the event
// record come from the importer's allocator and belong to the component on success; each error
// exit releases those obtained so far.
fmi2Status fmi2_me_instantiate(fmi2Component c, fmi2String instanceName, fmi2Type fmuType,
                               fmi2String fmuGUID, fmi2String fmuResourceLocation,
                               const fmi2CallbackFunctions* functions, fmi2Boolean visible,
                               fmi2Boolean loggingOn) {
    (void)visible;
    fmi2_me_t* me = me_of(c);
    // The pointer is stored, not the structure, so the importer's callbacks must stay valid until
    // the component has been freed.
    me->fmi_functions = functions;
    me->co_simulation = NULL;
    me->fmu_instance_name = copy_with_importer(functions, instanceName);
    me->fmu_GUID = copy_with_importer(functions, fmuGUID);
    if (me->fmu_instance_name == NULL || me->fmu_GUID == NULL) {
        fmi2_log_to_importer(functions, instanceName, "Could not allocate memory for the instance.");
        release_with_importer(functions, me->fmu_instance_name);
        release_with_importer(functions, me->fmu_GUID);
        return fmi2Error;
    }
    fill_callbacks(me, loggingOn);

    // The empty string stands in for a null location so that the length and the error message can
    // be formed; the null itself is still refused below. The size is kept at 1 or more, so that no
    // allocation of zero bytes is requested, whose result could be null.
    const char* uri = fmuResourceLocation != NULL ? fmuResourceLocation : "";
    size_t path_size = strlen(uri) > 0 ? strlen(uri) : 1;
    char* path = (char*)functions->allocateMemory(path_size, 1);
    // The order of the tests matters: uri_to_path writes into path and may run only once the
    // allocation is known to have succeeded.
    if (path == NULL || fmuResourceLocation == NULL || uri_to_path(path, uri) != 0) {
        if (functions->logger != NULL) {
            functions->logger(functions->componentEnvironment, instanceName, fmi2Error, "ERROR",
                              "Invalid fmuResourceLocation <URI:%s>. Expected format: "
                              "'file:///absolute/path/resources'",
                              uri);
        }
        release_with_importer(functions, path);
        release_with_importer(functions, me->fmu_instance_name);
        release_with_importer(functions, me->fmu_GUID);
        return fmi2Error;
    }

    // Stands for having no stop time: fmi2_set_time then compares against a limit of about 1e20
    // until fmi2_setup_experiment supplies a real one.
    me->stopTime = 1e20;
    me->experiment = fmi2_experiment_t{};
    me->fmu_type = fmuType;
    me->fmu_mode = instantiatedMode;
    // Kept for fmi2_reset, which returns to this setting and so discards what
    // fmi2_set_debug_logging has changed since.
    me->initial_logging_on = loggingOn;
    me->fmu_resource_location = path;
    me->event_info = (qel_event_info_t*)functions->allocateMemory(1, sizeof(qel_event_info_t));
    me->has_entered_continuous_mode = 0;
    // The runtime is built last because it uses the callbacks, the GUID and the path. If it fails
    // it has already deleted itself, so only the importer's allocations remain to be released.
    if (me->event_info == NULL || qel_me_init(&me->qel.qel_callbacks, &me->qel, me->fmu_GUID, path) != 0) {
        release_with_importer(functions, me->event_info);
        release_with_importer(functions, path);
        release_with_importer(functions, me->fmu_instance_name);
        release_with_importer(functions, me->fmu_GUID);
        return fmi2Error;
    }
    return fmi2OK;
}

// Releases what the component owns but not the component record itself. After a failed reset the
// log is null, so the deletion of the runtime is skipped and only the strings and the event record
// are released.
void fmi2_me_free_instance(fmi2Component c) {
    fmi2_me_t* me = me_of(c);
    const fmi2CallbackFunctions* f = me->fmi_functions;
    /* The instance goes first: its log still emits through the importer's
     * logger, which receives the instance-name copy. */
    if (me->qel.log != NULL) {
        qel_me_delete(&me->qel);
    }
    release_with_importer(f, me->fmu_instance_name);
    release_with_importer(f, me->fmu_GUID);
    release_with_importer(f, me->fmu_resource_location);
    release_with_importer(f, me->event_info);
    // Cleared so that no later access or release goes through a pointer to freed memory.
    me->fmu_instance_name = me->fmu_GUID = me->fmu_resource_location = NULL;
    me->event_info = NULL;
}

fmi2Status fmi2_reset(fmi2Component c) {
    // Does not go through on_component, because that would refuse a component whose last reset
    // failed. Here such a component gets another attempt at being rebuilt.
    if (c == NULL) {
        return fmi2Fatal;
    }
    fmi2_me_t* me = me_of(c);
    qel_ode_problem_t* problem = problem_of(me);
    if (problem != NULL) {
        // The integrator is freed while the runtime instance still exists. Clearing the pointer
        // makes solver_of report that there is none.
        qel_free_ode_solver(problem->ode_solver);
        problem->ode_solver = NULL;
    }
    if (me->qel.log != NULL) {
        qel_me_delete(&me->qel);
    }
    /* The rebuilt instance starts from a zeroed record, not from leftovers
     * of the deleted one. */
    memset(&me->qel, 0, sizeof me->qel);
    // The callbacks lived in the record just zeroed and have to be restored before qel_me_init
    // reads them. The name, GUID and path belong to the component, survived the deletion and are
    // used again.
    fill_callbacks(me, me->initial_logging_on);
    me->stopTime = 1e20;
    me->experiment = fmi2_experiment_t{};
    if (qel_me_init(&me->qel.qel_callbacks, &me->qel, me->fmu_GUID, me->fmu_resource_location) != 0) {
        // Puts the record into the state that fmi2_me_usable recognizes, with a null log, whatever
        // the failed build left in it. The call after it is made only for the message it sends to
        // the importer.
        memset(&me->qel, 0, sizeof me->qel);
        usable(me);
        return fmi2Error;
    }
    if (problem != NULL) {
        // The co-simulation layer resets itself only after the runtime has been rebuilt, so its
        // hook finds a working instance.
        me->co_simulation->reset(me);
    }
    me->fmu_mode = instantiatedMode;
    return fmi2OK;
}

/* ---- Experiment, initialization and termination ------------------------- */

fmi2Status fmi2_set_time(fmi2Component c, fmi2Real time) {
    return on_component(c, [&](fmi2_me_t* me) {
        /* 100 rounding errors beyond the stop time, on the far side of it
         * whatever its sign. */
        const double limit = me->stopTime >= 0 ? me->stopTime * 1.0000000000000222
                                               : me->stopTime / 1.0000000000000222;
        // With a stop time of 10 the limit is about 10.000000000000222, and with -10 about
        // -9.999999999999778. A time that overshoots by rounding passes, while one clearly beyond
        // is refused before the runtime sees it.
        if (time > limit) {
            qel_log_node(me->qel.log, logError, "Error",
                         "Cannot set a time past the <stop_time: %g>. Asked <time: %g>",
                         me->stopTime, time);
            return fmi2Error;
        }
        return status_of(qel_set_time(&me->qel, time));
    });
}

fmi2Status fmi2_setup_experiment(fmi2Component c, fmi2Boolean toleranceDefined,
                                 fmi2Real tolerance, fmi2Real startTime,
                                 fmi2Boolean stopTimeDefined, fmi2Real stopTime) {
    return on_component_in_mode(c, OP_SETUP_EXPERIMENT, [&](fmi2_me_t* me) {
        /* A NaN start or stop time would make every later comparison of
         * times false: the unit could neither step nor stop. */
        if (!isfinite(startTime) || (stopTimeDefined && !isfinite(stopTime))) {
            qel_log_node(me->qel.log, logError, "Error",
                         "Cannot set up an experiment with a non-finite time: <start_time: %g> "
                         "<stop_time: %g>.",
                         startTime, stopTimeDefined ? stopTime : me->stopTime);
            return fmi2Error;
        }
        /* The tolerance scales those of events and equation blocks: with
         * one that is not a number, not positive or not below 1 they mean
         * nothing, and a run goes on with warnings and wrong results or
         * fails later for a reason that does not name the tolerance. An
         * undefined tolerance is not used, whatever its value. */
        if (toleranceDefined && !(isfinite(tolerance) && tolerance > 0 && tolerance < 1)) {
            qel_log_node(me->qel.log, logError, "Error",
                         "Cannot set up an experiment with the tolerance <tolerance: %g>: a "
                         "defined tolerance must be a finite number between 0 and 1, exclusive.",
                         tolerance);
            return fmi2Error;
        }
        qel_setup_experiment(&me->qel, toleranceDefined, tolerance, startTime, stopTimeDefined,
                             stopTime);
        // Remembered because fmi2_enter_initialization_mode applies the same experiment again; the
        // leading 1 marks it as set up.
        me->experiment = {1, toleranceDefined, tolerance, startTime, stopTimeDefined, stopTime};
        // Has to precede the call of fmi2_set_time, which checks against me->stopTime: a start of
        // 5 with a stop of 3 is refused there. Without a defined stop time the stored one stays,
        // 1e20 after instantiation or reset.
        if (stopTimeDefined) {
            me->stopTime = stopTime;
        }
        fmi2Status status = fmi2_set_time(c, startTime);
        qel_ode_problem_t* problem = problem_of(me);
        // The co-simulation layer keeps its own clock, which has to begin at the same time as the
        // runtime's.
        if (problem != NULL) {
            problem->time = startTime;
        }
        return status;
    });
}

fmi2Status fmi2_enter_initialization_mode(fmi2Component c) {
    return on_component_in_mode(c, OP_ENTER_INITIALIZATION_MODE, [&](fmi2_me_t* me) {
        /* The importer may set runtime options after setting up the
         * experiment: what holds now is what the unit initializes and
         * integrates with, and what the set-up derived from them. */
        const fmi2_experiment_t& x = me->experiment;
        if (x.set_up) {
            qel_setup_experiment(&me->qel, x.tolerance_defined, x.tolerance, x.start_time,
                                 x.stop_time_defined, x.stop_time);
        } else {
            // Without an experiment there are no arguments to apply again, so just the options and
            // the log level are refreshed.
            qel_update_runtime_options(&me->qel);
            qel_set_log_level(&me->qel);
        }
        // The mode changes only after this succeeds. A failed initialization leaves the component
        // in instantiated mode, where the importer may correct values and try again.
        if (qel_initialize(&me->qel) != 0) {
            return fmi2Error;
        }
        // Set before the co-simulation hook runs, so an error from the hook is returned with the
        // component already in initialization mode.
        me->fmu_mode = initializationMode;
        if (me->co_simulation != NULL) {
            return me->co_simulation->enter_initialization_mode(me);
        }
        return fmi2OK;
    });
}

fmi2Status fmi2_exit_initialization_mode(fmi2Component c) {
    return on_component_in_mode(c, OP_EXIT_INITIALIZATION_MODE, [&](fmi2_me_t* me) {
        /* Success with a state, derivative or output that is not a number
         * would only move the failure into the first step. */
        if (qel_check_initial_values(&me->qel) != 0) {
            return fmi2Error;
        }
        // Also needed for model exchange, as a stepping stone: fmi2_enter_event_mode admits a call
        // only from continuous-time mode. Such a unit ends in event mode, whereas a co-simulation
        // unit stays in this one.
        me->fmu_mode = continuousTimeMode;
        if (!is_cs(me)) {
            return fmi2_enter_event_mode(c);
        }
        // Values may have jumped during initialization, so an existing integrator is told of an
        // external event instead of carrying on from what it held before.
        qel_ode_solver_t* solver = solver_of(me);
        if (solver != NULL) {
            qel_ode_solver_external_event(solver);
        }
        return fmi2OK;
    });
}

fmi2Status fmi2_terminate(fmi2Component c) {
    // Not bound to a mode by the table, so it is accepted wherever the component is usable, and
    // fmu_mode stays as it was.
    return on_component(c, [](fmi2_me_t* me) { return status_of(qel_update_and_terminate(&me->qel)); });
}

/* ---- Event and continuous-time modes ------------------------------------- */

fmi2Status fmi2_enter_event_mode(fmi2Component c) {
    return on_component_in_mode(c, OP_ENTER_EVENT_MODE, [](fmi2_me_t* me) {
        // The runtime switches first and the mode follows, so a failure leaves the component in
        // continuous-time mode.
        if (qel_enter_event_mode(&me->qel) != 0) {
            return fmi2Error;
        }
        me->fmu_mode = eventMode;
        return fmi2OK;
    });
}

fmi2Status fmi2_new_discrete_state(fmi2Component c, fmi2EventInfo* eventInfo) {
    return on_component(c, [&](fmi2_me_t* me) {
        qel_event_info_t* info = me->event_info;
        // The importer's flag asks whether another iteration is needed, the runtime's whether it
        // has converged, so it is inverted on the way in and again on the way out: needed = 1
        // becomes converged = 0.
        info->iteration_converged = !eventInfo->newDiscreteStatesNeeded;
        info->terminate_simulation = (char)eventInfo->terminateSimulation;
        info->nominals_of_states_changed = (char)eventInfo->nominalsOfContinuousStatesChanged;
        info->state_values_changed = (char)eventInfo->valuesOfContinuousStatesChanged;
        info->next_event_time_defined = (char)eventInfo->nextEventTimeDefined;
        info->next_event_time = eventInfo->nextEventTime;
        // On failure the importer's structure keeps the values it came with, since results are
        // copied back only after a successful iteration.
        if (qel_event_iteration(&me->qel, 1, info) != 0) {
            return fmi2Error;
        }
        eventInfo->newDiscreteStatesNeeded = !info->iteration_converged;
        eventInfo->terminateSimulation = info->terminate_simulation;
        eventInfo->nominalsOfContinuousStatesChanged = info->nominals_of_states_changed;
        eventInfo->valuesOfContinuousStatesChanged = info->state_values_changed;
        eventInfo->nextEventTimeDefined = info->next_event_time_defined;
        eventInfo->nextEventTime = info->next_event_time;
        return fmi2OK;
    });
}

fmi2Status fmi2_enter_continuous_time_mode(fmi2Component c) {
    return on_component_in_mode(c, OP_ENTER_CONTINUOUS_TIME_MODE, [](fmi2_me_t* me) {
        // The warnings are reset at the first entry only. Later returns from event mode find the
        // flag set and keep what has been gathered since.
        if (!me->has_entered_continuous_mode) {
            qel_me_reset_warnings(&me->qel);
        }
        me->fmu_mode = continuousTimeMode;
        me->has_entered_continuous_mode = 1;
        return fmi2OK;
    });
}

fmi2Status fmi2_completed_integrator_step(fmi2Component c,
                                          fmi2Boolean noSetFMUStatePriorToCurrentPoint,
                                          int* enterEventMode, int* terminateSimulation) {
    (void)noSetFMUStatePriorToCurrentPoint;
    return on_component(c, [&](fmi2_me_t* me) {
        // The runtime reports the trigger as a double, and only exactly 1.0 asks for event mode.
        // Starting from 0.0 gives the importer a defined answer even when the call fails without
        // writing it.
        double triggered = 0.0;
        int result = qel_completed_integrator_step(&me->qel, &triggered);
        *enterEventMode = triggered == 1.0 ? 1 : 0;
        *terminateSimulation = 0;
        return status_of(result);
    });
}

fmi2Status fmi2_set_continuous_states(fmi2Component c, const fmi2Real x[], size_t nx) {
    return on_component(c, [&](fmi2_me_t* me) {
        return status_of(qel_set_continuous_states(&me->qel, x, nx));
    });
}

fmi2Status fmi2_get_derivatives(fmi2Component c, fmi2Real derivatives[], size_t nx) {
    return on_component(c, [&](fmi2_me_t* me) {
        return status_of(qel_get_derivatives(&me->qel, derivatives, nx));
    });
}

fmi2Status fmi2_get_event_indicators(fmi2Component c, fmi2Real indicators[], size_t ni) {
    return on_component(c, [&](fmi2_me_t* me) {
        return status_of(qel_get_event_indicators(&me->qel, indicators, ni));
    });
}

fmi2Status fmi2_get_continuous_states(fmi2Component c, fmi2Real x[], size_t nx) {
    return on_component(c, [&](fmi2_me_t* me) {
        // The smaller of the two counts is copied, so neither array is overrun: with nx = 5 and
        // three states, three values are written and the last two entries of x stay untouched.
        const size_t n = nx < (size_t)me->qel.n_real_x ? nx : (size_t)me->qel.n_real_x;
        memcpy(x, qel_get_real_x(&me->qel), n * sizeof(double));
        return fmi2OK;
    });
}

fmi2Status fmi2_get_nominals_of_continuous_states(fmi2Component c, fmi2Real x_nominal[],
                                                  size_t nx) {
    return on_component(c, [&](fmi2_me_t* me) {
        return status_of(qel_get_nominal_continuous_states(&me->qel, x_nominal, nx));
    });
}

/* ---- Values --------------------------------------------------------------- */

fmi2Status fmi2_get_real(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                         fmi2Real value[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        return status_of(qel_get_real(&me->qel, vr, nvr, value));
    });
}

fmi2Status fmi2_get_integer(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                            fmi2Integer value[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        return status_of(qel_get_integer(&me->qel, vr, nvr, value));
    });
}

fmi2Status fmi2_get_boolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                            fmi2Boolean value[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        /* The runtime's booleans are one byte each. */
        qel_boolean* bytes = (qel_boolean*)calloc(nvr > 0 ? nvr : 1, sizeof(qel_boolean));
        // One element is requested even for nvr = 0, because calloc may return null for a size of
        // zero, which would be taken here for a lack of memory.
        if (bytes == NULL) {
            return fmi2Error;
        }
        // A null value array is passed on as null, so that the runtime and not this wrapper
        // decides what it means.
        int result = qel_get_boolean(&me->qel, vr, nvr, value != NULL ? bytes : NULL);
        // Each byte is widened to the importer's larger type; a direct cast of the array would
        // misplace the elements. The copy also happens after a failed call, where entries the
        // runtime did not write read as false because calloc cleared them.
        for (size_t i = 0; value != NULL && i < nvr; ++i) {
            value[i] = bytes[i];
        }
        free(bytes);
        return status_of(result);
    });
}

fmi2Status fmi2_get_string(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                           fmi2String value[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        return status_of(qel_get_string(&me->qel, vr, nvr, value));
    });
}

fmi2Status fmi2_set_real(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                         const fmi2Real value[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        // Both checks look at the request before anything is changed, so a refused call neither
        // notifies the integrator nor writes to the runtime.
        if (qel_check_settable(&me->qel, vr, nvr, QEL_REAL) != 0 ||
            qel_check_runtime_option_reals(&me->qel, vr, nvr, value) != 0) {
            return fmi2Error;
        }
        // Reals are passed in both roles, as the raw values and as typed reals. The integer and
        // boolean setters pass null for the latter.
        note_input_change(me, vr, nvr, value, value);
        return status_of(qel_set_real(&me->qel, vr, nvr, value));
    });
}

fmi2Status fmi2_set_integer(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                            const fmi2Integer value[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        if (qel_check_settable(&me->qel, vr, nvr, QEL_INTEGER) != 0 ||
            qel_check_runtime_option_integers(&me->qel, vr, nvr, value) != 0) {
            return fmi2Error;
        }
        // Comes after the checks and before the write, the same order as in fmi2_set_real.
        note_input_change(me, vr, nvr, value, NULL);
        return status_of(qel_set_integer(&me->qel, vr, nvr, value));
    });
}

fmi2Status fmi2_set_boolean(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                            const fmi2Boolean value[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        if (qel_check_settable(&me->qel, vr, nvr, QEL_BOOLEAN) != 0) {
            return fmi2Error;
        }
        qel_boolean* bytes = (qel_boolean*)calloc(nvr > 0 ? nvr : 1, sizeof(qel_boolean));
        if (bytes == NULL) {
            return fmi2Error;
        }
        for (size_t i = 0; value != NULL && i < nvr; ++i) {
            // Normalized instead of narrowed: a plain conversion of 256 to one byte would give 0
            // and turn a true value into false.
            bytes[i] = value[i] ? 1 : 0;
        }
        note_input_change(me, vr, nvr, value != NULL ? bytes : NULL, NULL);
        int result = qel_set_boolean(&me->qel, vr, nvr, value != NULL ? bytes : NULL);
        // The buffer lives only for this call, so neither the notification nor the setter may keep
        // a pointer to it.
        free(bytes);
        return status_of(result);
    });
}

fmi2Status fmi2_set_string(fmi2Component c, const fmi2ValueReference vr[], size_t nvr,
                           const fmi2String value[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        return status_of(qel_set_string(&me->qel, vr, nvr, (const char**)value));
    });
}

fmi2Status fmi2_get_directional_derivative(fmi2Component c, const fmi2ValueReference vUnknown_ref[],
                                           size_t nUnknown, const fmi2ValueReference vKnown_ref[],
                                           size_t nKnown, const fmi2Real dvKnown[],
                                           fmi2Real dvUnknown[]) {
    return on_component(c, [&](fmi2_me_t* me) {
        // The unknowns go before the knowns in both argument lists. Each reference array travels
        // with its own count, and swapping the pairs would still compile.
        return status_of(qel_get_directional_derivative(&me->qel, vUnknown_ref, nUnknown,
                                                        vKnown_ref, nKnown, dvKnown, dvUnknown));
    });
}
