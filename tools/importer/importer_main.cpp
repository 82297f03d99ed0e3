/* qel_import: runs a co-simulation unit from the command line.
 *
 * Loads an FMU archive or a built unit library, instantiates it, sets up
 * the experiment, sets the given values, initializes, steps with a fixed
 * communication step to the stop time (setting the connected inputs from
 * the unit's own variables before every step) and writes the chosen
 * variables (by default the unit's outputs) as CSV, each column headed by
 * the variable's name. The unit's log goes through the FMI logger to
 * standard error, and so does the progress of the run.
 *
 * The process the user starts becomes the run's supervisor (supervisor.h):
 * it opens the CSV file (before any signal is held, as a FIFO may wait for
 * its reader), starts the remover, makes the CSV file where it is missing
 * and the private folder the archive is unpacked into, and starts the run
 * as a child, which unpacks the archive (fmu_archive.h), reads the
 * description, loads the library and runs it (cosimulation.h); the
 * supervisor removes what the run made however it ends. The CSV file,
 * never the unit's own file, is opened before the unit is loaded, so that
 * one that cannot be written is refused at once with the system's reason,
 * but it is replaced and written only once the unit is initialized and
 * every chosen variable has been read from it (csv_file.h).
 *
 * Here: the command line, the unit found and loaded, and the times of the
 * run checked before the unit is loaded. */
#include <ctype.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <float.h>
#include <limits.h>
#include <math.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "c_locale.h"
#include "communication_points.h"
#include "cosimulation.h"
#include "csv_file.h"
#include "fmu_archive.h"
#include "messages.h"
#include "model_description.h"
#include "numbers.h"
#include "options.h"
#include "supervisor.h"
#include "temp_dir.h"
#include "time_format.h"
#include "unit_functions.h"
#include "whole_rows.h"

namespace {

using qel_import::CommunicationPoints;
using qel_import::CsvFile;
using qel_import::fail;
using qel_import::Functions;
using qel_import::kBeyondDoubles;
using qel_import::kTooCloseToZero;
using qel_import::load;
using qel_import::ModelDescription;
using qel_import::NumberText;
using qel_import::Options;
using qel_import::read_number;
using qel_import::shortest;
using qel_import::simulate;

const char kUsage[] =
    "usage: qel_import [options] UNIT\n"
    "  UNIT                 an FMU archive (.fmu) or a built unit library (.so)\n"
    "An option's value follows it as the next argument, or after '=' (--step=0.1);\n"
    "after -- every argument is the unit, also one that begins with '-'.\n"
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
    "  --output NAME|VR     a variable to write, by name or value reference (repeatable;\n"
    "                       a reference that names variables of several types needs\n"
    "                       the name); without it, every output of the model\n"
    "                       description but its Strings\n"
    "  --all-outputs        every output of the model description but its Strings, and\n"
    "                       after them the variables of --output\n"
    "  --set NAME|VR=VALUE  a value to set before initialization (repeatable): an input,\n"
    "                       a parameter, or another variable whose initial is exact or\n"
    "                       approx, not a constant; a Real takes a finite number, an\n"
    "                       Integer a whole number from -2147483648 to 2147483647, an\n"
    "                       Enumeration the value of one of its type's items (or one\n"
    "                       within its min and max, where it declares them), a Boolean\n"
    "                       true or false (or 1 or 0), a String the text after '=';\n"
    "                       the unit's log level is its parameter _log_level\n"
    "  --connect IN=EXPR    before every step, set the real input IN to EXPR, a sum of\n"
    "                       terms [GAIN*]NAME|VR joined by + or - read from the unit\n"
    "                       (repeatable), e.g. --connect u=2*x-0.5*y; a term may end in\n"
    "                       *sign(VAR) (-1, 0 or 1 by the sign of VAR) or *sign(VAR,W)\n"
    "                       (VAR/W clipped to between -1 and 1), to act against a\n"
    "                       motion as a brake does\n"
    "  --csv FILE           where to write the results (default, or -: standard output)\n"
    "  --token TOKEN        instantiation token (default: from the model description)\n"
    "  --description FILE   model description of a unit library\n"
    "  --resources DIR      resources folder of a unit library (default: for a library\n"
    "                       in U/binaries/PLATFORM/ where the folder U holds resources/\n"
    "                       or modelDescription.xml, an unpacked unit, U/resources;\n"
    "                       else the folder resources beside the library)\n"
    "  --progress           show the simulated time while running; on by default when\n"
    "                       standard error is a terminal, where it is redrawn in place\n"
    "                       (elsewhere one line for every tenth of the run)\n"
    "  --log-all            every message of the unit's log; without it, those of\n"
    "                       status OK are left out (warnings, errors and the rest\n"
    "                       are printed)\n"
    "  --help, -h           this text\n"
    "  --version            the version of qel_import\n";

/* The options that take a value, as the next argument or after '='. */
const std::string kTakesValue[] = {"--stop-time", "--step",   "--start-time", "--tolerance",
                                   "--output",    "--set",    "--connect",    "--csv",
                                   "--token",     "--description", "--resources"};

/* The options that take none. */
const std::string kTakesNone[] = {"--all-outputs", "--progress", "--log-all"};

bool parse_options(int argc, char** argv, Options& o, std::string& error) {
    /* After "--" every argument is the unit, as getopt reads the end of
     * the options: a unit whose name begins with '-' too. */
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (!options_ended && arg == "--") {
            options_ended = true;
            continue;
        }
        /* A long option's value may follow it after '=', as getopt_long
         * reads it: --stop-time=0.2. */
        std::string attached;
        const bool has_attached =
            !options_ended && arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos;
        if (has_attached) {
            attached = arg.substr(arg.find('=') + 1);
            arg.resize(arg.find('='));
        }
        auto value = [&]() -> const char* {
            if (has_attached) return attached.c_str();
            return i + 1 < argc ? argv[++i] : nullptr;
        };
        const char* v = nullptr;
        if (!options_ended &&
            std::find(std::begin(kTakesNone), std::end(kTakesNone), arg) != std::end(kTakesNone)) {
            if (has_attached) {
                error = "option " + arg + " takes no value";
                return false;
            }
            o.all_outputs = o.all_outputs || arg == "--all-outputs";
            o.progress = o.progress || arg == "--progress";
            o.log_all = o.log_all || arg == "--log-all";
            continue;
        }
        if (options_ended || arg.size() < 2 || arg[0] != '-') {
            if (!o.unit.empty()) {
                error = "more than one unit given: " + o.unit + " and " + arg;
                return false;
            }
            o.unit = arg;
            continue;
        }
        if (std::find(std::begin(kTakesValue), std::end(kTakesValue), arg) == std::end(kTakesValue)) {
            error = "unknown option " + arg;
            return false;
        }
        if ((v = value()) == nullptr) {
            error = "option " + arg + " needs a value";
            return false;
        }
        double number = 0;
        /* The tolerance is the unit's to judge, as its set-up does for any
         * importer: any number a double holds, infinite or not a number
         * too, goes to it. */
        const bool tolerance = arg == "--tolerance";
        if (tolerance || arg == "--stop-time" || arg == "--start-time" || arg == "--step") {
            const NumberText read = read_number(v, number);
            if (read == NumberText::BeyondDoubles || read == NumberText::TooCloseToZero) {
                error = "option " + arg + " got " + v + ", " +
                        (read == NumberText::BeyondDoubles ? kBeyondDoubles : kTooCloseToZero);
                return false;
            }
            if (read != NumberText::Finite && !(tolerance && read == NumberText::NotFinite)) {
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
            /* A script's unset variable, as for --csv: no name to look
             * for the closest of. */
            if (*v == '\0') {
                error = "option --output needs a variable's name or value reference, got an "
                        "empty one";
                return false;
            }
            o.outputs.push_back(v);
        } else if (arg == "--set") {
            o.settings.push_back(v);
        } else if (arg == "--connect") {
            o.connections.push_back(v);
        } else if (arg == "--csv") {
            /* An empty name is a script's unset variable, not a choice of
             * standard output, which is "-", as for other tools. */
            if (*v == '\0') {
                error = "option --csv needs a file name (\"-\" for standard output), got an "
                        "empty one";
                return false;
            }
            o.csv = strcmp(v, "-") == 0 ? std::string() : std::string(v);
        } else if (arg == "--token") {
            o.token = v;
        } else if (arg == "--description") {
            o.description = v;
        } else if (arg == "--resources") {
            o.resources = v;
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

/* Whether the open file `fd` (or, with fd -1, the file at `path`) is the
 * file at `other`, links followed. */
bool is_file_at(int fd, const std::string& path, const std::string& other) {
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
    if (is_file_at(fd, o.csv, o.unit)) {
        return csv + " is the unit " + o.unit + " itself: write the rows to another file";
    }
    if (!o.description.empty() && is_file_at(fd, o.csv, o.description)) {
        return csv + " is the model description " + o.description +
               " itself: write the rows to another file";
    }
    return std::string();
}

std::string absolute(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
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

/* What to do where the unit's library cannot be loaded for want of the
 * Python runtime's symbols (`reason`, dlerror's, names an undefined one
 * that begins _Py or Py): a unit made to be loaded into a Python process
 * takes them from that process, and finds them here only where the
 * runtime is preloaded. Empty for any other reason. */
std::string python_remedy(const std::string& reason) {
    const std::string undefined = "undefined symbol: ";
    const size_t at = reason.find(undefined);
    if (at == std::string::npos) return std::string();
    const std::string symbol = reason.substr(at + undefined.size());
    if (symbol.compare(0, 3, "_Py") != 0 && symbol.compare(0, 2, "Py") != 0) return std::string();
    return ": the unit expects the Python runtime in the process that loads it, as a unit made "
           "to be loaded into Python does; run it with the libpython it was built for preloaded, "
           "e.g. LD_PRELOAD=/usr/lib/x86_64-linux-gnu/libpython3.11.so.1.0 qel_import ...";
}

/* Puts /dev/null on each of the standard descriptors that is closed, so
 * that no file the importer opens becomes one of them (a CSV file opened
 * as descriptor 2 took the unit's log). Answers whether standard output
 * was closed. */
bool open_standard_descriptors() {
    bool output_closed = false;
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        output_closed = output_closed || fd == STDOUT_FILENO;
        const int null = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        /* The lowest free descriptor: this one, as those below are open. */
        if (null >= 0 && null != fd) {
            dup2(null, fd);
            close(null);
        }
    }
    return output_closed;
}

/* The times of the run: what the command line did not choose, the
 * description's default experiment does, as in any importer. Then the
 * grid they make is checked before the unit is loaded: a positive step, a
 * stop time not before the start, points that move the time, a span and
 * a count of points that doubles hold, and for a unit that takes one step
 * size a stop time on its grid. Empty where the run can go; else why it
 * cannot, a command line it cannot run. */
std::string choose_times(Options& o, const ModelDescription& md) {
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
        return step + " is not positive: give --step";
    }
    if (!(o.stop_time >= o.start_time)) {
        return stop + " lies before " + start + ": give " +
               (o.stop_given ? "--start-time" : "--stop-time");
    }
    if (o.stop_time > o.start_time && !(o.start_time + o.step > o.start_time)) {
        return "a step of " + shortest(o.step) + " from the start time " + shortest(o.start_time) +
               " does not move the time: the times there are spaced wider than the step, and "
               "every communication point would repeat it";
    }
    const bool one_step_size = !md.can_handle_variable_communication_step_size;
    const CommunicationPoints points(o.start_time, o.step, o.stop_time, one_step_size);
    if (points.span_overflows()) {
        return "the span from the start time " + shortest(o.start_time) + " to the stop time " +
               shortest(o.stop_time) + " exceeds the largest double (" + shortest(DBL_MAX) +
               "): choose times closer together";
    }
    if (!(points.count() <= CommunicationPoints::kMostPoints)) {
        char steps[32];
        qel_import::c_snprintf(steps, sizeof steps, "%.3g", points.count());
        return "a step of " + shortest(o.step) + " from " + shortest(o.start_time) + " to " +
               shortest(o.stop_time) + " makes " +
               (isfinite(points.count()) ? std::string(steps) + " communication steps"
                                         : "more communication steps than a double can count") +
               ", more than can be run (at most 2^53): choose a longer step";
    }
    if (!points.on_grid()) {
        /* The points as the decimals they stand for, start + k step. */
        const qel_import::TimeFormat grid =
            qel_import::time_format(o.start_time, o.step, o.start_time);
        const auto point = [&](double k) {
            return grid.row_time(k, o.start_time + k * o.step, -INFINITY, INFINITY);
        };
        const double before = points.point_before_stop();
        return stop + " is no communication point of this unit, which takes the same step size "
               "in every step (its description does not declare "
               "canHandleVariableCommunicationStepSize true): with " + step + " from " + start +
               " the points next to it are " + point(before) + " and " + point(before + 1) +
               "; give --stop-time " + point(before) + " or " + point(before + 1) +
               ", or another step";
    }
    return std::string();
}

/* The resources folder of the unit library `library` (a real path) run
 * without --resources. An unpacked unit's library lies in
 * binaries/<platform>/ of the unit's folder, known by its resources/ or
 * its modelDescription.xml, and its resources are there (FMI 2.0 gives no
 * unit a folder resources beside its library); any other library's are in
 * a folder beside it. */
std::string default_resources(const std::string& library) {
    const std::string folder = library.substr(0, library.rfind('/'));
    const size_t platform = folder.rfind('/');
    const size_t binaries = platform == 0 || platform == std::string::npos
                                ? std::string::npos
                                : folder.rfind('/', platform - 1);
    if (binaries != std::string::npos &&
        folder.compare(binaries, platform - binaries, "/binaries") == 0) {
        const std::string unit = folder.substr(0, binaries);
        struct stat st;
        if ((stat((unit + "/resources").c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ||
            access((unit + "/modelDescription.xml").c_str(), F_OK) == 0) {
            return unit + "/resources";
        }
    }
    return folder + "/resources";
}

/* The unit, in the run: an archive unpacked into `temp`, its description
 * read and its library and resources found there, or a unit library with
 * the description, the token and the resources the command line gives.
 * Answers 0, or the exit status of a failure it has said. */
int find_unit(const Options& o, UnitKind kind, const qel_import::TempDir* temp,
              ModelDescription& md, std::string& library, std::string& resources) {
    std::string error;
    if (kind == UnitKind::Archive) {
        if (!qel_import::extract_archive(o.unit, temp->path(), error)) {
            return fail(error);
        }
        const std::string description =
            qel_import::file_inside(temp->path(), "modelDescription.xml");
        if (description.empty()) {
            return fail("the archive " + o.unit + " holds no modelDescription.xml");
        }
        if (!qel_import::read_model_description(description, "modelDescription.xml in " + o.unit,
                                                md, error)) {
            return fail(error);
        }
        const std::string in_archive = "binaries/linux64/" + md.model_identifier + ".so";
        library = qel_import::file_inside(temp->path(), in_archive);
        if (library.empty()) {
            return fail("the archive " + o.unit + " holds no " + in_archive);
        }
        resources = absolute(temp->path()) + "/resources";
        return 0;
    }
    library = absolute(o.unit);
    if (!o.description.empty() &&
        !qel_import::read_model_description(o.description, o.description, md, error)) {
        return fail(error);
    }
    if (o.token.empty() && md.guid.empty()) {
        return qel_import::refuse("a unit library needs --token or --description");
    }
    resources = o.resources.empty() ? default_resources(library) : absolute(o.resources);
    if (resources.empty()) {
        return fail("cannot find the resources folder " + o.resources);
    }
    return 0;
}

/* Answers whether the command line asks for the usage or the version,
 * which it then prints. */
bool printed_usage_or_version(int argc, char** argv) {
    for (int i = 1; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (strcmp(argv[i], "--help") == 0 || strcmp(argv[i], "-h") == 0) {
            fputs(kUsage, stdout);
            return true;
        }
        if (strcmp(argv[i], "--version") == 0) {
            fputs("qel_import " QEL_VERSION "\n", stdout);
            return true;
        }
    }
    return false;
}

/* Why the unit at `o.unit` cannot be run, by what it is, or empty. */
std::string unrunnable_unit(const Options& o, UnitKind& kind) {
    std::string reason;
    kind = unit_kind(o.unit, reason);
    if (kind == UnitKind::Missing) {
        return "cannot read the unit " + o.unit + ": " + reason;
    }
    if (kind == UnitKind::Other) {
        return o.unit + (ends_with(o.unit, ".fmu")
                             ? " is not an FMU archive: it is not a zip file"
                             : " is neither an FMU archive (a zip file) nor a unit library "
                               "(a shared library)");
    }
    return std::string();
}

}  // namespace

int main(int argc, char** argv) {
    const bool output_closed = open_standard_descriptors();
    /* A file-size limit then fails the write that passes it (EFBIG), as a
     * full disk does, rather than killing the importer with a row cut
     * short and the unpacked unit left behind. */
    qel_import::ignore_file_size_signal();
    if (printed_usage_or_version(argc, argv)) {
        return 0;
    }
    Options o;
    std::string error;
    if (!parse_options(argc, argv, o, error)) {
        return qel_import::refuse(error);
    }
    const std::string overwrites = csv_overwrites_input(o);
    if (!overwrites.empty()) {
        return fail(overwrites);
    }
    UnitKind kind = UnitKind::Missing;
    const std::string unrunnable = unrunnable_unit(o, kind);
    if (!unrunnable.empty()) {
        return fail(unrunnable);
    }
    /* What may wait (a FIFO's reader) waits before any signal is held. */
    CsvFile csv(o.csv);
    if (!csv.open(output_closed, error)) {
        return fail(error);
    }
    /* From here on this process is the run's supervisor (supervisor.h):
     * it starts the remover, then makes the CSV file and the folder the
     * unit is unpacked into, and removes them again however the run ends. */
    qel_import::Supervisor supervisor;
    if (!csv.make(supervisor, error)) {
        return fail(error);
    }
    supervisor.unlock_at_end(csv.descriptor());
    std::unique_ptr<qel_import::TempDir> temp;
    ModelDescription md;
    std::string library;
    std::string resources;
    if (kind == UnitKind::Archive) {
        temp.reset(new qel_import::TempDir());
        std::string notice;
        const bool made = temp->make(supervisor, notice, error);
        if (!notice.empty()) fprintf(stderr, "qel_import: %s\n", notice.c_str());
        if (!made) {
            return fail(error);
        }
    }
    /* Only the run goes on from here, a child of this process. */
    if (!supervisor.start_run(error)) {
        return fail(error);
    }
    /* Ctrl-C, SIGTERM, SIGHUP and SIGQUIT end it between two rows of a
     * regular file. */
    qel_import::end_between_rows(csv.descriptor());
    if (const int failed = find_unit(o, kind, temp.get(), md, library, resources)) {
        return failed;
    }
    const std::string times = choose_times(o, md);
    if (!times.empty()) {
        return qel_import::refuse(times);
    }
    qel_import::calling("dlopen");
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const std::string reason = dlerror();
        return fail("cannot load the unit: " + reason + python_remedy(reason));
    }
    Functions f;
    int result = load(handle, f, error) ? simulate(o, f, md, file_uri(resources), csv) : fail(error);
    qel_import::calling("dlclose");
    dlclose(handle);
    return result;
}
