#include "cosimulation.h"

#include <errno.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "communication_points.h"
#include "coupling.h"
#include "messages.h"
#include "numbers.h"
#include "time_format.h"

namespace qel_import {

namespace {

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

/* The variables to write: the unit's outputs when none is chosen or all
 * are asked for, then the chosen ones not among them. */
bool chosen_outputs(const Options& o, const ModelDescription& md, std::vector<Target>& outputs,
                    std::string& error) {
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
            return false;
        }
        bool listed = false;
        for (size_t i = 0; i < n_unit_outputs; ++i) {
            listed = listed || outputs[i].vr == t.vr;
        }
        if (!listed) {
            outputs.push_back(t);
        }
    }
    return true;
}

/* The values of the settings NAME=NUMBER, each checked against its
 * variable's type before the unit is instantiated. */
bool read_settings(const Options& o, const ModelDescription& md,
                   std::vector<std::pair<Target, double>>& settings, std::string& error) {
    for (const std::string& spec : o.settings) {
        const size_t eq = spec.find('=');
        Target t;
        double value = 0;
        const NumberText read = eq == std::string::npos
                                    ? NumberText::NotANumber
                                    : read_number(spec.c_str() + eq + 1, value);
        if (read == NumberText::NotANumber) {
            error = "a setting must read NAME=NUMBER: " + spec;
            return false;
        }
        if (eq == 0) {
            error = "the setting " + spec + " has no name: a setting must read NAME=NUMBER";
            return false;
        }
        if (!resolve(md, spec.substr(0, eq), t, error)) {
            return false;
        }
        const Variable* known = md.find(t.vr);
        if (known != nullptr && known->causality == "output") {
            error = "cannot set " + t.label + ": it is an output, computed by the unit";
            return false;
        }
        const std::string given = spec.substr(eq + 1);
        if (read == NumberText::BeyondDoubles) {
            error = "cannot set " + t.label + " to " + given + ", " + kBeyondDoubles;
            return false;
        }
        if (t.type == VariableType::Integer &&
            !(value == floor(value) && value >= INT32_MIN && value <= INT32_MAX)) {
            error = "cannot set " + t.label + " to " + given + ": an " + t.declared +
                    " variable takes a whole number from -2147483648 to 2147483647";
            return false;
        }
        if (t.type == VariableType::Boolean && value != 0 && value != 1) {
            error = "cannot set " + t.label + " to " + given +
                    ": a Boolean variable takes 0 (false) or 1 (true)";
            return false;
        }
        settings.push_back({t, value});
    }
    return true;
}

}  // namespace

int simulate(const Options& o, const Functions& f, const ModelDescription& md,
             const std::string& resources_uri, CsvFile& csv) {
    std::string error;
    std::vector<Target> outputs;
    std::vector<std::pair<Target, double>> settings;
    Coupling coupling;
    if (!chosen_outputs(o, md, outputs, error) || !read_settings(o, md, settings, error) ||
        !build_coupling(md, o.connections, coupling, error)) {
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
    if (result == 0) {
        line = "time";
        for (const Target& target : outputs) {
            line += "," + csv_cell(target.label);
        }
        put(line + "\n");
    }
    if (result == 0) {
        row(format.row_time(t, last_row, points.after(0)));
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
        row(format.row_time(t, last_row, points.after(k)));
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

}  // namespace qel_import
