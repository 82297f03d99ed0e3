/* qel_import: runs a co-simulation unit from the command line.
 *
 * Loads an FMU archive (unpacked into a private temporary directory, which
 * goes again when the run ends, also by SIGINT, SIGTERM, SIGHUP or SIGPIPE,
 * but not by SIGKILL) or a built unit library, instantiates it, sets the
 * given values, sets up the experiment, initializes, steps with a fixed
 * communication step to the stop time (setting the connected inputs from
 * the unit's own variables before every step) and writes the chosen
 * variables (by default the unit's outputs) as CSV, each column headed by
 * the variable's name. The CSV file, never the unit's own file, is opened
 * before the unit is loaded, so that one that cannot be written is refused
 * at once with the system's reason, but it is emptied and written only
 * once the unit is initialized and every chosen variable has been read
 * from it; a run that fails before then removes a file it created, and
 * leaves one that was there as it was. The unit's log goes through the FMI
 * logger to standard error, and so does the progress of the run. */
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <math.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <ctype.h>
#include <float.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "connection.h"
#include "fmi2_types.h"
#include "fmu_archive.h"
#include "model_description.h"

namespace {

using qel_import::ModelDescription;
using qel_import::Variable;
using qel_import::VariableType;

const char kUsage[] =
    "usage: qel_import [options] UNIT\n"
    "  UNIT                 an FMU archive (.fmu) or a built unit library (.so)\n"
    "  --stop-time T        end of the simulation (default: the model description's\n"
    "                       default experiment, else 10)\n"
    "  --step H             communication step size (default: the default experiment's,\n"
    "                       else 0.01)\n"
    "  --start-time T       start of the simulation (default: the default experiment's,\n"
    "                       else 0)\n"
    "  --tolerance TOL      relative tolerance handed to the experiment set-up (default:\n"
    "                       the default experiment's, else none), which the unit\n"
    "                       judges: this project's units refuse one that is not\n"
    "                       between 0 and 1, exclusive, and use it for events and\n"
    "                       equation blocks only (their integrator's is _cs_rel_tol)\n"
    "  --output NAME|VR     a variable to write, by name or value reference (repeatable);\n"
    "                       without it, every output of the model description\n"
    "  --all-outputs        every output of the model description, and after them the\n"
    "                       variables of --output\n"
    "  --set NAME|VR=VALUE  a value to set before initialization (repeatable; not an\n"
    "                       output; an Integer or an Enumeration takes a whole number\n"
    "                       from -2147483648 to 2147483647, a Boolean 0 or 1); the\n"
    "                       unit's log level is its parameter _log_level\n"
    "  --connect IN=EXPR    before every step, set the real input IN to EXPR, a sum of\n"
    "                       terms [GAIN*]NAME|VR joined by + or - read from the unit\n"
    "                       (repeatable), e.g. --connect u=2*x-0.5*y; a term may end in\n"
    "                       *sign(VAR) (-1, 0 or 1 by the sign of VAR) or *sign(VAR,W)\n"
    "                       (VAR/W between -W and W), to act against a motion as a\n"
    "                       brake does\n"
    "  --csv FILE           where to write the results (default: standard output)\n"
    "  --token TOKEN        instantiation token (default: from the model description)\n"
    "  --description FILE   model description of a unit library\n"
    "  --resources DIR      resources folder of a unit library\n"
    "  --progress           show the simulated time while running; on by default when\n"
    "                       standard error is a terminal, where it is redrawn in place\n"
    "                       (elsewhere one line for every tenth of the run)\n";

struct Options {
    std::string unit;
    double start_time = 0.0;
    double stop_time = 10.0;
    double step = 0.01;
    /* Not given: the model description's default experiment holds. */
    bool start_given = false, stop_given = false, step_given = false;
    bool tolerance_defined = false;
    double tolerance = 0.0;
    std::vector<std::string> outputs;
    std::vector<std::string> settings;
    std::vector<std::string> connections;
    std::string csv;
    std::string token;
    std::string description;
    std::string resources;
    bool all_outputs = false;
    bool progress = false;
};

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
};

/* A variable to read or write: its reference, type and CSV column name. */
struct Target {
    std::string label;
    fmi2ValueReference vr;
    VariableType type;
    /* The type as the description declares it (Enumeration for some
     * Integers), or as the reference encodes it. */
    const char* declared;
};

const char* status_name(fmi2Status s) {
    static const char* const kNames[] = {"OK", "Warning", "Discard", "Error", "Fatal", "Pending"};
    return (int)s >= 0 && (int)s <= 5 ? kNames[s] : "?";
}

/* Whether a progress line stands unfinished on the terminal; a message
 * first clears it, and the next progress report draws it again. */
bool progress_line_shown = false;

void clear_progress_line() {
    if (progress_line_shown) {
        fputs("\r\033[K", stderr);
        progress_line_shown = false;
    }
}

void logger(fmi2ComponentEnvironment, fmi2String instance, fmi2Status status, fmi2String category,
            fmi2String message, ...) {
    clear_progress_line();
    fprintf(stderr, "[%s][%s] %s: ", status_name(status), category != nullptr ? category : "",
            instance != nullptr ? instance : "");
    va_list ap;
    va_start(ap, message);
    vfprintf(stderr, message, ap);
    va_end(ap);
    fputc('\n', stderr);
}

int fail(const std::string& message) {
    clear_progress_line();
    fprintf(stderr, "qel_import: %s\n", message.c_str());
    return 1;
}

/* What the text of a number holds. */
enum class NumberText { Finite, NotANumber, BeyondDoubles };

/* Reads a finite number, telling a number too large for a double (1e400)
 * from text that is none (or inf or nan). */
NumberText read_number(const char* text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = strtod(text, &end);
    if (end == text || *end != '\0') {
        return NumberText::NotANumber;
    }
    if (isfinite(out)) {
        return NumberText::Finite;
    }
    return errno == ERANGE ? NumberText::BeyondDoubles : NumberText::NotANumber;
}

const char kBeyondDoubles[] =
    "a number beyond the range of a double (at most 1.7976931348623157e+308 in magnitude)";

bool parse_options(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--all-outputs") {
            o.all_outputs = true;
            continue;
        }
        if (arg == "--progress") {
            o.progress = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0) {
            if (!o.unit.empty()) {
                error = "more than one unit given";
                return false;
            }
            o.unit = arg;
            continue;
        }
        if ((v = value()) == nullptr) {
            error = "option " + arg + " needs a value";
            return false;
        }
        double number = 0;
        /* The tolerance is the unit's to judge, as its set-up does for any
         * importer: any number, infinite or not a number too, goes to it. */
        if (arg == "--tolerance") {
            char* end = nullptr;
            number = strtod(v, &end);
            if (end == v || *end != '\0') {
                error = "option " + arg + " needs a number, got " + v;
                return false;
            }
        } else if (arg == "--stop-time" || arg == "--start-time" || arg == "--step") {
            const NumberText read = read_number(v, number);
            if (read == NumberText::BeyondDoubles) {
                error = "option " + arg + " got " + v + ", " + kBeyondDoubles;
                return false;
            }
            if (read != NumberText::Finite) {
                error = "option " + arg + " needs a number, got " + v;
                return false;
            }
        }
        if (arg == "--stop-time") {
            o.stop_time = number;
            o.stop_given = true;
        } else if (arg == "--start-time") {
            o.start_time = number;
            o.start_given = true;
        } else if (arg == "--step") {
            o.step = number;
            o.step_given = true;
        } else if (arg == "--tolerance") {
            o.tolerance_defined = true;
            o.tolerance = number;
        } else if (arg == "--output") {
            o.outputs.push_back(v);
        } else if (arg == "--set") {
            o.settings.push_back(v);
        } else if (arg == "--connect") {
            o.connections.push_back(v);
        } else if (arg == "--csv") {
            o.csv = v;
        } else if (arg == "--token") {
            o.token = v;
        } else if (arg == "--description") {
            o.description = v;
        } else if (arg == "--resources") {
            o.resources = v;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    if (o.unit.empty()) {
        error = "no unit given";
        return false;
    }
    /* Values left open are checked once the unit's description has given
     * its defaults. */
    if (o.step_given && !(o.step > 0)) {
        error = "the step must be positive";
        return false;
    }
    if (o.start_given && o.stop_given && !(o.stop_time >= o.start_time)) {
        error = "the stop time must not lie before the start time";
        return false;
    }
    return true;
}

bool ends_with(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/* A file URI of an absolute path, with every byte outside the unreserved
 * set and '/' percent-encoded. */
std::string file_uri(const std::string& path) {
    std::string uri = "file://";
    for (unsigned char c : path) {
        if (isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += (char)c;
        } else {
            char hex[4];
            snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri;
}

/* What a unit file is, by its first bytes. */
enum class UnitKind { Missing, Archive, Library, Other };

/* Missing comes with the system's reason in `reason`. */
UnitKind unit_kind(const std::string& path, std::string& reason) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        reason = strerror(errno);
        return UnitKind::Missing;
    }
    if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? strerror(EISDIR) : "not a regular file";
        return UnitKind::Missing;
    }
    FILE* file = fopen(path.c_str(), "rb");
    if (file == nullptr) {
        reason = strerror(errno);
        return UnitKind::Missing;
    }
    unsigned char magic[4] = {0, 0, 0, 0};
    const size_t n = fread(magic, 1, sizeof magic, file);
    fclose(file);
    if (n == 4 && memcmp(magic, "PK\3\4", 4) == 0) {
        return UnitKind::Archive;
    }
    if (n == 4 && memcmp(magic, "\177ELF", 4) == 0) {
        return UnitKind::Library;
    }
    return UnitKind::Other;
}

/* Whether the open file `fd` (or, with fd -1, the file at `path`) and
 * the file at `other` are one, links followed. */
bool same_file(int fd, const std::string& path, const std::string& other) {
    struct stat a, b;
    const bool found = fd >= 0 ? fstat(fd, &a) == 0 : stat(path.c_str(), &a) == 0;
    return found && stat(other.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/* The rows must not replace what the run reads: the unit, or the
 * description of a unit library (`qel_import self.fmu --csv self.fmu`
 * replaced the unit with its own results). Empty when they do not. */
std::string csv_overwrites_input(const Options& o) {
    const int fd = o.csv.empty() ? STDOUT_FILENO : -1;
    const std::string csv = o.csv.empty() ? "standard output" : "the CSV file " + o.csv;
    if (same_file(fd, o.csv, o.unit)) {
        return csv + " is the unit " + o.unit + " itself: write the rows to another file";
    }
    if (!o.description.empty() && same_file(fd, o.csv, o.description)) {
        return csv + " is the model description " + o.description +
               " itself: write the rows to another file";
    }
    return std::string();
}

std::string absolute(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}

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
    };
    for (const Entry& e : entries) {
        *e.slot = dlsym(handle, e.name);
        if (*e.slot == nullptr) {
            error = std::string("the unit does not export ") + e.name;
            return false;
        }
    }
    return true;
}

/* Resolves NAME or a value reference (decimal or 0x hexadecimal) against
 * the description; a reference it does not list takes its type from bits
 * 28 to 31 as this runtime encodes it (0 Real, 1 Integer, 2 Boolean). */
bool resolve(const ModelDescription& md, const std::string& spec, Target& out, std::string& error) {
    if (const Variable* v = md.find(spec)) {
        out = {spec, v->value_reference, v->type, v->declared};
        return true;
    }
    char* end = nullptr;
    const unsigned long vr = strtoul(spec.c_str(), &end, 0);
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

/* The loop the connections close. The sources are read in one call and
 * then every input is set in one call, so that no sum sees an input
 * already changed by another connection. */
struct Coupling {
    struct Term {
        qel_import::ConnectionTerm text;
        size_t source;  /* index into `sources` */
        size_t sign_of; /* index into `sources` of a sign factor's variable */
    };
    std::vector<Target> inputs;
    std::vector<std::vector<Term>> sums; /* one per input */
    std::vector<fmi2ValueReference> sources;
    std::vector<fmi2ValueReference> input_refs;
    std::vector<double> read;
    std::vector<double> written;
};

bool resolve_real(const ModelDescription& md, const std::string& spec, Target& out,
                  std::string& error) {
    if (!resolve(md, spec, out, error)) {
        return false;
    }
    if (out.type != VariableType::Real) {
        error = "only real variables can be connected: " + spec;
        return false;
    }
    return true;
}

bool build_coupling(const ModelDescription& md, const std::vector<std::string>& specs,
                    Coupling& out, std::string& error) {
    for (const std::string& spec : specs) {
        qel_import::ConnectionText text;
        Target input;
        if (!qel_import::parse_connection(spec, text, error)) {
            return false;
        }
        if (!resolve_real(md, text.input, input, error)) {
            error = "connection " + spec + ": " + error;
            return false;
        }
        const Variable* known = md.find(input.vr);
        if (known != nullptr && known->causality != "input") {
            error = "connection " + spec + ": " + input.label + " is not an input of the unit";
            return false;
        }
        for (const Target& other : out.inputs) {
            if (other.vr == input.vr) {
                error = "the input " + input.label + " is connected twice";
                return false;
            }
        }
        std::vector<Coupling::Term> sum;
        /* The position of a variable among the sources, added once. */
        const auto source_index = [&](const std::string& name, size_t& index) {
            Target source;
            if (!resolve_real(md, name, source, error)) {
                error = "connection " + spec + ": " + error;
                return false;
            }
            index = 0;
            while (index < out.sources.size() && out.sources[index] != source.vr) ++index;
            if (index == out.sources.size()) {
                out.sources.push_back(source.vr);
            }
            return true;
        };
        for (const qel_import::ConnectionTerm& term : text.terms) {
            size_t k = 0, sign_of = 0;
            if (!source_index(term.source, k) ||
                (!term.sign_of.empty() && !source_index(term.sign_of, sign_of))) {
                return false;
            }
            sum.push_back({term, k, sign_of});
        }
        out.inputs.push_back(input);
        out.input_refs.push_back(input.vr);
        out.sums.push_back(sum);
    }
    out.read.assign(out.sources.size(), 0.0);
    out.written.assign(out.inputs.size(), 0.0);
    return true;
}

bool apply_coupling(const Functions& f, fmi2Component c, Coupling& k) {
    if (k.inputs.empty()) {
        return true;
    }
    const fmi2Status s = f.GetReal(c, k.sources.data(), k.sources.size(), k.read.data());
    if (s != fmi2OK && s != fmi2Warning) {
        return false;
    }
    for (size_t i = 0; i < k.sums.size(); ++i) {
        double sum = 0.0;
        for (const Coupling::Term& term : k.sums[i]) {
            sum += qel_import::term_value(term.text, k.read[term.source], k.read[term.sign_of]);
        }
        k.written[i] = sum;
    }
    const fmi2Status t = f.SetReal(c, k.input_refs.data(), k.input_refs.size(), k.written.data());
    return t == fmi2OK || t == fmi2Warning;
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

/* `value` fits the variable's type: the settings are checked as they are
 * read. */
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

/* The shortest text that reads back as `x` exactly; a whole number is
 * written without an exponent where that is no longer (10, not 1e+01). */
std::string shortest(double x) {
    char text[32];
    for (int digits = 1; digits <= 17; ++digits) {
        snprintf(text, sizeof text, "%.*g", digits, x);
        if (strtod(text, nullptr) == x) {
            break;
        }
    }
    if (x == floor(x) && fabs(x) < 1e17) {
        char whole[32];
        snprintf(whole, sizeof whole, "%.0f", x);
        if (strlen(whole) <= strlen(text)) {
            return whole;
        }
    }
    return text;
}

/* The number of decimals of the shortest text of `x` when it is a decimal
 * number with at most 9 of them, else -1. */
int decimals_of(double x) {
    char text[40];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        snprintf(text, sizeof text, "%.*f", decimals, x);
        if (strtod(text, nullptr) == x) {
            return decimals;
        }
    }
    return -1;
}

/* A time's text with 0 written without a sign (the third step of 0.7
 * from -2.1 ends at -4.4e-16, written 0.0, not -0.0). */
std::string unsigned_zero(std::string text) {
    if (text[0] == '-' && strtod(text.c_str(), nullptr) == 0.0) {
        text.erase(0, 1);
    }
    return text;
}

std::string with_decimals(double t, int decimals) {
    char text[400];
    snprintf(text, sizeof text, "%.*f", decimals, t);
    return unsigned_zero(text);
}

/* How a time is written. A communication point (start + k step, or the
 * stop time) is meant as a decimal number: it is written with the decimals
 * of the start, the step and the stop time (0.05, not 0.050000000000000003,
 * nor 0.30000000000000004 for the third step of 0.1). Any other time is
 * written in the shortest text that reads back as it. Values keep all 17
 * digits. */
struct TimeFormat {
    int grid_decimals; /* -1 when one of the three is not such a decimal */

    std::string grid_point(double t) const {
        return grid_decimals < 0 ? unsigned_zero(shortest(t)) : with_decimals(t, grid_decimals);
    }

    /* The text of a row's time t. The times as read increase from row to
     * row: where t's decimals would read no later than the last row's time
     * (`last`, as read) or no earlier than the next communication point
     * (`next`), it gets as many more as tell them apart (from
     * -39219072.49866 in steps of 0.00184, the 17th point lies one unit in
     * the last place below the stop time -39219072.46737999, which its 8
     * decimals would repeat: it is written -39219072.467379995). */
    std::string row_time(double t, double last, double next) const {
        std::string text = grid_point(t);
        for (int d = grid_decimals + 1; grid_decimals >= 0 && !between(text, last, next); ++d) {
            /* Past these, the shortest exact text, which lies between. */
            if (d > 17) {
                return unsigned_zero(shortest(t));
            }
            text = with_decimals(t, d);
        }
        return text;
    }

private:
    static bool between(const std::string& text, double last, double next) {
        const double read = strtod(text.c_str(), nullptr);
        return read > last && read < next;
    }
};

TimeFormat time_format(double start, double step, double stop) {
    int most = 0;
    for (double x : {start, step, stop}) {
        const int d = decimals_of(x);
        if (d < 0) {
            return {-1};
        }
        most = d > most ? d : most;
    }
    return {most};
}

/* A time or the step as the messages name it: its value and, when the
 * command line did not give it, where it came from. */
std::string as_chosen(const char* what, double value, bool given, double described) {
    std::string text = std::string(what) + " " + shortest(value);
    if (!given) {
        text += isfinite(described) ? " (from the model description's default experiment)"
                                    : " (qel_import's default)";
    }
    return text;
}

/* The communication points of a run: start + k step for k = 1, 2, ...,
 * computed from the start rather than accumulated, and last the stop
 * time. A stop time that lies no further past a point than the rounding
 * of the times can reach is that point: the start and the stop time each
 * carry up to half a unit in the last place from their decimal text, the
 * span computed from them another half unit of its own, and k steps the
 * step's relative rounding times the span (from 99999.999 to 100000.009
 * is 2.000000001862645 steps of 0.005). A remainder beyond that bound
 * is a step of its own, however short: from 1e10 to 10000000000.00011 in
 * steps of 0.0001 takes a step of 0.0001 and then one of 0.00001. */
struct CommunicationPoints {
    /* Beyond this count the points' numbers are no longer exact as
     * doubles, and some points would repeat. */
    static constexpr double kMostPoints = 9007199254740992.0; /* 2^53 */

    CommunicationPoints(double start, double step, double stop)
        : start_(start), step_(step), stop_(stop) {
        const double span = stop - start;
        if (!(stop > start)) {
            count_ = 0.0;
        } else if (!isfinite(span)) {
            count_ = INFINITY;
        } else {
            /* The nearest whole number of steps, and how far the stop
             * time lies past it (computed with one rounding). */
            const double whole = nearbyint(span / step);
            const double beyond = fma(-whole, step, span);
            const double rounding = 0.5 * (ulp(start) + ulp(stop) + ulp(span) + DBL_EPSILON * span);
            /* The bound's own three roundings. */
            const double margin = rounding * (1.0 + 4.0 * DBL_EPSILON);
            count_ = fmax(1.0, beyond <= margin ? whole : whole + 1.0);
        }
    }

    /* How many points follow the start; may exceed kMostPoints or be
     * infinite, and then the run cannot be made. */
    double count() const { return count_; }

    /* Whether the span from the start to the stop time is too large for a
     * double (and so is the count). */
    bool span_overflows() const { return stop_ > start_ && !isfinite(stop_ - start_); }

    /* The k-th point after the start, 1 <= k <= count(); `last` tells
     * whether it is the stop time, the last one. */
    double point(double k, bool& last) const {
        const double t = start_ + k * step_;
        last = k >= count_ || !(t < stop_);
        return last ? stop_ : t;
    }

private:
    /* One unit in the last place of x: the spacing of the doubles above
     * |x|. */
    static double ulp(double x) { return nextafter(fabs(x), INFINITY) - fabs(x); }

    double start_, step_, stop_;
    double count_;
};

/* The step from t to the point `next`. Where t + h, the step's end as the
 * unit computes it, would round past the stop time (from -1 to the stop
 * time 0.00001 the step 1.00001 ends at 1.0000000000065512e-05), the
 * longest shorter step whose end does not: a search over the doubles
 * between 0 and h, which are ordered as their bit patterns, in at most 64
 * halvings. */
double step_within(double t, double next, double stop) {
    const double h = next - t;
    if (!(t + h > stop)) {
        return h;
    }
    uint64_t fits = 0; /* the bits of 0.0: t + 0 = t lies below the stop time */
    uint64_t passes;
    memcpy(&passes, &h, sizeof h);
    while (passes - fits > 1) {
        const uint64_t middle = fits + (passes - fits) / 2;
        double shorter;
        memcpy(&shorter, &middle, sizeof shorter);
        if (t + shorter > stop) {
            passes = middle;
        } else {
            fits = middle;
        }
    }
    double longest;
    memcpy(&longest, &fits, sizeof longest);
    return longest;
}

/* Writes all of `text` to `fd`, in one call where the system takes it so:
 * a signal that ends the importer then finds every line written whole.
 * False with errno's reason. */
bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) {
            return false;
        }
        done += n > 0 ? (size_t)n : 0;
    }
    return true;
}

/* One row: the time, then the chosen variables, read from the unit first
 * so that a failed read writes nothing. */
bool format_row(const Functions& f, fmi2Component c, const std::string& time,
                const std::vector<Target>& outputs, std::vector<double>& values, std::string& row) {
    for (size_t i = 0; i < outputs.size(); ++i) {
        if (!read_value(f, c, outputs[i], values[i])) {
            return false;
        }
    }
    row = time;
    for (double value : values) {
        char cell[40];
        snprintf(cell, sizeof cell, ",%.17g", value);
        row += cell;
    }
    row += '\n';
    return true;
}

/* The simulated time on standard error: on a terminal one line redrawn in
 * place at most five times a second, elsewhere one line for every tenth of
 * the run, so that a log file gets ten. */
class Progress {
public:
    Progress(bool wanted, double start, double stop, const TimeFormat& format)
        : on_(wanted || isatty(STDERR_FILENO)), terminal_(isatty(STDERR_FILENO)),
          start_(start), stop_(stop), format_(format) {
        clock_gettime(CLOCK_MONOTONIC, &began_);
    }

    void report(double t) {
        if (!on_) {
            return;
        }
        const double elapsed = seconds_since(began_);
        const double fraction = stop_ > start_ ? (t - start_) / (stop_ - start_) : 1.0;
        if (terminal_) {
            if (elapsed - drawn_at_ < 0.2 && t < stop_) {
                return;
            }
            drawn_at_ = elapsed;
        } else {
            const int tenth = (int)floor(fraction * 10.0 + 1e-9);
            if (tenth <= tenths_shown_) {
                return;
            }
            tenths_shown_ = tenth;
        }
        fprintf(stderr, "%sqel_import: t = %s s of %s s (%d %%), %.0f s elapsed%s",
                terminal_ ? "\r\033[K" : "", format_.grid_point(t).c_str(),
                format_.grid_point(stop_).c_str(),
                (int)floor(fraction * 100.0 + 1e-9), elapsed, terminal_ ? "" : "\n");
        progress_line_shown = terminal_;
    }

    /* Leaves the last line standing on a terminal. */
    void finish() {
        if (progress_line_shown) {
            fputc('\n', stderr);
            progress_line_shown = false;
        }
    }

private:
    static double seconds_since(const timespec& then) {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        return (double)(now.tv_sec - then.tv_sec) + 1e-9 * (double)(now.tv_nsec - then.tv_nsec);
    }

    bool on_;
    bool terminal_;
    double start_;
    double stop_;
    TimeFormat format_;
    timespec began_;
    double drawn_at_ = -1.0;
    int tenths_shown_ = 0;
};

bool ok(fmi2Status s) { return s == fmi2OK || s == fmi2Warning; }

/* A CSV header cell: a name holding a comma, a quote or a line break (a
 * matrix element such as "R[1,2]") is quoted, its quotes doubled. */
std::string csv_cell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

/* The file the rows go to: standard output, or a file opened (created
 * when missing, and through a link whose target is missing, as a shell's
 * redirection does) before the unit is loaded, so that a path that cannot
 * be written fails the run at once with the system's reason. Nothing in
 * it changes until `start` empties it for the header; a file this
 * importer created is removed again when the run ends with an error
 * before that (a run killed before then leaves it empty). */
class CsvFile {
public:
    explicit CsvFile(const std::string& path) : path_(path) {}
    CsvFile(const CsvFile&) = delete;
    CsvFile& operator=(const CsvFile&) = delete;
    ~CsvFile() {
        if (fd_ >= 0) {
            close(fd_);
            if (!started_ && !created_.empty()) unlink(created_.c_str());
        }
    }

    const std::string& name() const {
        static const std::string kStandardOutput = "standard output";
        return path_.empty() ? kStandardOutput : path_;
    }

    /* Opens the file for writing; false with the reason in `error`. */
    bool open(std::string& error) {
        if (path_.empty()) return true;
        const int flags = O_WRONLY | O_CLOEXEC;
        fd_ = ::open(path_.c_str(), flags);
        if (fd_ < 0 && errno == ENOENT) {
            fd_ = ::open(path_.c_str(), flags | O_CREAT | O_EXCL, 0666);
            if (fd_ >= 0) {
                created_ = path_;
            } else if (errno == EEXIST) {
                /* A link to a file not yet there: the file is made at its
                 * target, which is what is removed again. (Or a file made
                 * in the meantime, opened as it is.) */
                const bool link = is_link(path_);
                fd_ = ::open(path_.c_str(), link ? flags | O_CREAT : flags, 0666);
                char target[PATH_MAX];
                if (link && fd_ >= 0 && realpath(path_.c_str(), target) != nullptr) {
                    created_ = target;
                }
            }
        }
        if (fd_ < 0) {
            error = failure();
            return false;
        }
        return true;
    }

    /* The descriptor for the rows, the file emptied first when it is a
     * regular one; -1 with the reason in `error`. */
    int start(std::string& error) {
        if (path_.empty()) return STDOUT_FILENO;
        struct stat st;
        if (fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && ftruncate(fd_, 0) != 0) {
            error = failure();
            return -1;
        }
        started_ = true;
        return fd_;
    }

    /* What a failed write of the file says: its name and errno's reason. */
    std::string failure() const { return "cannot write " + name() + ": " + strerror(errno); }

private:
    static bool is_link(const std::string& path) {
        struct stat st;
        return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }

    std::string path_;
    int fd_ = -1;
    /* The file this importer created, when it did. */
    std::string created_;
    bool started_ = false;
};

/* The simulation proper, once the unit is loaded. */
int simulate(const Options& o, const Functions& f, const ModelDescription& md,
             const std::string& resources_uri, CsvFile& csv) {
    std::string error;
    std::vector<Target> outputs;
    if (o.outputs.empty() || o.all_outputs) {
        for (const Variable& v : md.variables) {
            if (v.causality == "output" && v.type != VariableType::String) {
                outputs.push_back({v.name, v.value_reference, v.type, v.declared});
            }
        }
    }
    const size_t n_unit_outputs = outputs.size();
    for (const std::string& spec : o.outputs) {
        Target t;
        if (!resolve(md, spec, t, error)) {
            return fail(error);
        }
        bool listed = false;
        for (size_t i = 0; i < n_unit_outputs; ++i) {
            listed = listed || outputs[i].vr == t.vr;
        }
        if (!listed) {
            outputs.push_back(t);
        }
    }
    std::vector<std::pair<Target, double>> settings;
    for (const std::string& spec : o.settings) {
        const size_t eq = spec.find('=');
        Target t;
        double value = 0;
        const NumberText read = eq == std::string::npos
                                    ? NumberText::NotANumber
                                    : read_number(spec.c_str() + eq + 1, value);
        if (read == NumberText::NotANumber) {
            return fail("a setting must read NAME=NUMBER: " + spec);
        }
        if (eq == 0) {
            return fail("the setting " + spec + " has no name: a setting must read NAME=NUMBER");
        }
        if (!resolve(md, spec.substr(0, eq), t, error)) {
            return fail(error);
        }
        const Variable* known = md.find(t.vr);
        if (known != nullptr && known->causality == "output") {
            return fail("cannot set " + t.label + ": it is an output, computed by the unit");
        }
        const std::string given = spec.substr(eq + 1);
        if (read == NumberText::BeyondDoubles) {
            return fail("cannot set " + t.label + " to " + given + ", " + kBeyondDoubles);
        }
        if (t.type == VariableType::Integer &&
            !(value == floor(value) && value >= INT32_MIN && value <= INT32_MAX)) {
            return fail("cannot set " + t.label + " to " + given + ": an " + t.declared +
                        " variable takes a whole number from -2147483648 to 2147483647");
        }
        if (t.type == VariableType::Boolean && value != 0 && value != 1) {
            return fail("cannot set " + t.label + " to " + given +
                        ": a Boolean variable takes 0 (false) or 1 (true)");
        }
        settings.push_back({t, value});
    }

    Coupling coupling;
    if (!build_coupling(md, o.connections, coupling, error)) {
        return fail(error);
    }

    fmi2CallbackFunctions callbacks = {logger, calloc, free, nullptr, nullptr};
    const std::string token = o.token.empty() ? md.guid : o.token;
    fmi2Component c = f.Instantiate("qel_import", fmi2CoSimulation, token.c_str(),
                                    resources_uri.c_str(), &callbacks, fmi2False, fmi2True);
    int result = 0;
    double t = o.start_time;
    auto stop = [&](const std::string& message) {
        result = fail(message);
    };
    if (c == nullptr) {
        stop("instantiation failed");
    }
    for (size_t i = 0; result == 0 && i < settings.size(); ++i) {
        if (!write_value(f, c, settings[i].first, settings[i].second)) {
            stop("setting " + settings[i].first.label + " failed");
        }
    }
    if (result == 0 && !ok(f.SetupExperiment(c, o.tolerance_defined, o.tolerance, o.start_time,
                                            fmi2True, o.stop_time))) {
        stop("setting up the experiment failed");
    }
    if (result == 0 && !ok(f.EnterInitializationMode(c))) {
        stop("initialization failed");
    }
    if (result == 0 && !ok(f.ExitInitializationMode(c))) {
        stop("leaving initialization failed");
    }
    /* The inputs the connections drive take their values from the
     * initialized unit, and again after every step, before the next one:
     * each row shows the inputs the step from its time uses. */
    if (result == 0 && !apply_coupling(f, c, coupling)) {
        stop("setting the connected inputs failed");
    }
    /* Every chosen variable is read once before the CSV is emptied: one the
     * unit does not have leaves the file as it was, or none. */
    std::vector<double> values(outputs.size(), 0.0);
    for (size_t i = 0; result == 0 && i < outputs.size(); ++i) {
        if (!read_value(f, c, outputs[i], values[i])) {
            stop("cannot read " + outputs[i].label + " from the unit");
        }
    }
    int out = -1;
    if (result == 0 && (out = csv.start(error)) < 0) {
        stop(error);
    }
    /* Every row reaches the file as it is written, whole: a run stopped
     * from outside keeps the rows computed before, and a file that cannot
     * take them fails the run rather than losing them. */
    std::string line;
    auto put = [&](const std::string& text) {
        if (!write_all(out, text)) {
            stop(csv.failure());
        }
    };
    /* The last row's time as read from its text. */
    double last_row = -INFINITY;
    auto row = [&](const std::string& time) {
        if (!format_row(f, c, time, outputs, values, line)) {
            stop("reading the outputs failed");
        } else {
            put(line);
            last_row = strtod(time.c_str(), nullptr);
        }
    };
    const TimeFormat format = time_format(o.start_time, o.step, o.stop_time);
    const CommunicationPoints points(o.start_time, o.step, o.stop_time);
    /* The communication point after the k-th (the start is the 0th), or
     * none past the last. */
    auto point_after = [&](double k) {
        bool last = false;
        return k < points.count() ? points.point(k + 1, last) : INFINITY;
    };
    if (result == 0) {
        line = "time";
        for (const Target& target : outputs) {
            line += "," + csv_cell(target.label);
        }
        put(line + "\n");
    }
    if (result == 0) {
        row(format.row_time(t, last_row, point_after(0)));
    }
    Progress progress(o.progress, o.start_time, o.stop_time, format);
    bool last = points.count() == 0;
    for (double k = 1; result == 0 && !last; ++k) {
        const double next = points.point(k, last);
        if (!(next > t)) {
            /* Times this far from 0 are spaced wider than the step. */
            stop("the communication point after t = " + shortest(t) + " does not move the time " +
                 "with a step of " + shortest(o.step) + ": the step is shorter than the spacing " +
                 "of the times there");
            break;
        }
        const double h = step_within(t, next, o.stop_time);
        const fmi2Status s = f.DoStep(c, t, h, fmi2True);
        if (s == fmi2Discard) {
            double reached = t;
            f.GetRealStatus(c, fmi2LastSuccessfulTime, &reached);
            clear_progress_line();
            fprintf(stderr, "qel_import: the model stopped the simulation at t = %s\n",
                    shortest(reached).c_str());
            /* A model that stops at a communication point has its row
             * already, as written: the 3rd point of 0.7 is
             * 2.0999999999999996, written 2.1, where the model stops at
             * 2.1. */
            if (reached > last_row) {
                row(unsigned_zero(shortest(reached)));
            }
            break;
        }
        if (!ok(s)) {
            stop("the step from t = " + shortest(t) + " failed (" + status_name(s) + ")");
            break;
        }
        t = next;
        if (!apply_coupling(f, c, coupling)) {
            stop("setting the connected inputs at t = " + shortest(t) + " failed");
            break;
        }
        row(format.row_time(t, last_row, last ? INFINITY : point_after(k)));
        progress.report(t);
    }
    progress.finish();
    if (c != nullptr) {
        if (result == 0) {
            f.Terminate(c);
        }
        f.FreeInstance(c);
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            fputs(kUsage, stdout);
            return 0;
        }
    }
    Options o;
    std::string error;
    if (!parse_options(argc, argv, o, error)) {
        fprintf(stderr, "qel_import: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    const std::string overwrites = csv_overwrites_input(o);
    if (!overwrites.empty()) {
        return fail(overwrites);
    }
    CsvFile csv(o.csv);
    if (!csv.open(error)) {
        return fail(error);
    }
    std::unique_ptr<qel_import::TempDir> temp;
    ModelDescription md;
    std::string library;
    std::string resources;
    std::string reason;
    const UnitKind kind = unit_kind(o.unit, reason);
    if (kind == UnitKind::Missing) {
        return fail("cannot read the unit " + o.unit + ": " + reason);
    }
    if (kind == UnitKind::Other) {
        return fail(o.unit + (ends_with(o.unit, ".fmu")
                                  ? " is not an FMU archive: it is not a zip file"
                                  : " is neither an FMU archive (a zip file) nor a unit library "
                                    "(a shared library)"));
    }
    if (kind == UnitKind::Archive) {
        temp.reset(new qel_import::TempDir());
        if (!temp->ok()) {
            return fail("cannot create a temporary directory");
        }
        if (!qel_import::extract_archive(o.unit, temp->path(), error)) {
            return fail(error);
        }
        const std::string description = qel_import::file_inside(temp->path(), "modelDescription.xml");
        if (description.empty()) {
            return fail("the archive holds no modelDescription.xml");
        }
        if (!qel_import::read_model_description(description, md, error)) {
            return fail(error);
        }
        library = qel_import::file_inside(temp->path(), "binaries/linux64/" + md.model_identifier + ".so");
        if (library.empty()) {
            return fail("the archive holds no binaries/linux64/" + md.model_identifier + ".so");
        }
        resources = absolute(temp->path()) + "/resources";
    } else {
        library = absolute(o.unit);
        if (!o.description.empty() && !qel_import::read_model_description(o.description, md, error)) {
            return fail(error);
        }
        if (o.token.empty() && md.guid.empty()) {
            return fail("a unit library needs --token or --description");
        }
        resources = o.resources.empty() ? library.substr(0, library.rfind('/')) + "/resources"
                                        : absolute(o.resources);
        if (resources.empty()) {
            return fail("cannot find the resources folder " + o.resources);
        }
    }
    /* What the user did not choose, the description's default experiment
     * does, as in any importer. */
    const qel_import::DefaultExperiment& x = md.default_experiment;
    if (!o.start_given && isfinite(x.start_time)) o.start_time = x.start_time;
    if (!o.stop_given && isfinite(x.stop_time)) o.stop_time = x.stop_time;
    if (!o.step_given && isfinite(x.step_size)) o.step = x.step_size;
    if (!o.tolerance_defined && isfinite(x.tolerance)) {
        o.tolerance_defined = true;
        o.tolerance = x.tolerance;
    }
    const std::string step = as_chosen("the step", o.step, o.step_given, x.step_size);
    const std::string start =
        as_chosen("the start time", o.start_time, o.start_given, x.start_time);
    const std::string stop = as_chosen("the stop time", o.stop_time, o.stop_given, x.stop_time);
    if (!(o.step > 0)) {
        return fail(step + " is not positive: give --step");
    }
    if (!(o.stop_time >= o.start_time)) {
        return fail(stop + " lies before " + start + ": give " +
                    (o.stop_given ? "--start-time" : "--stop-time"));
    }
    if (o.stop_time > o.start_time && !(o.start_time + o.step > o.start_time)) {
        return fail("a step of " + shortest(o.step) + " from the start time " +
                    shortest(o.start_time) + " does not move the time: the times there are " +
                    "spaced wider than the step, and every communication point would repeat it");
    }
    const CommunicationPoints points(o.start_time, o.step, o.stop_time);
    if (points.span_overflows()) {
        return fail("the span from the start time " + shortest(o.start_time) + " to the stop time " +
                    shortest(o.stop_time) + " exceeds the largest double (" + shortest(DBL_MAX) +
                    "): choose times closer together");
    }
    if (!(points.count() <= CommunicationPoints::kMostPoints)) {
        char steps[32];
        snprintf(steps, sizeof steps, "%.3g", points.count());
        return fail("a step of " + shortest(o.step) + " from " + shortest(o.start_time) + " to " +
                    shortest(o.stop_time) + " makes " +
                    (isfinite(points.count()) ? std::string(steps) + " communication steps"
                                              : "more communication steps than a double can count") +
                    ", more than can be run (at most 2^53): choose a longer step");
    }
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return fail(std::string("cannot load the unit: ") + dlerror());
    }
    Functions f;
    int result = load(handle, f, error) ? simulate(o, f, md, file_uri(resources), csv) : fail(error);
    dlclose(handle);
    return result;
}
