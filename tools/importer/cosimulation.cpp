#include "cosimulation.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "communication_points.h"
#include "coupling.h"
#include "messages.h"
#include "numbers.h"
#include "recorder.h"
#include "supervisor.h"
#include "time_format.h"
#include "unit_guard.h"

namespace qel_import {

namespace {

/* A value of the command line for a variable before initialization. */
struct Setting {
    Target target;
    Value value;
};

/* Whether `t` is an input of the unit's, which FMI 2.0 lets a master set
 * only from Initialization Mode on. */
bool is_input(const Target& t) {
    return t.described != nullptr && t.described->causality == "input";
}

/* The variables to write: the unit's outputs but its Strings, in the
 * description's order whatever their types, when none is chosen or all
 * are asked for, then the chosen ones not already written: one of the
 * same type and value reference as an output written (the output itself,
 * or an alias of it, which shares its value), or a variable that --output
 * named before (by its name, or by its reference, which stands for the
 * first of its aliases), or the independent variable, whose column is the
 * time. Each name the description gives an output, and each alias
 * --output names, keeps a column of its own, as another importer writes
 * them. */
bool chosen_outputs(const Options& o, const ModelDescription& md, std::vector<Target>& outputs,
                    std::string& error) {
    /* A description read always gives a token: without one the run has
     * no variables but those named. */
    if (md.guid.empty() && o.outputs.empty()) {
        error = "a unit library run without --description has no outputs to write: give its "
                "model description with --description FILE, or variables with --output";
        return false;
    }
    if (o.outputs.empty() || o.all_outputs) {
        for (const Variable& v : md.variables) {
            if (v.causality == "output" && v.type != VariableType::String) {
                outputs.push_back({v.name, v.value_reference, v.type, v.declared, &v});
            }
        }
    }
    const size_t n_unit_outputs = outputs.size();
    for (const std::string& spec : o.outputs) {
        Target t;
        if (!resolve(md, spec, t, error)) {
            /* "time" asked of a description that lists no variable of
             * that name means the time, which every row gives first: said
             * right after the name, before any closest names. Without a
             * description whether the unit has such a variable is not
             * known, and the message says what to give instead. */
            const std::string unknown_time = "unknown variable time";
            if (spec == "time" && !md.guid.empty() &&
                error.compare(0, unknown_time.size(), unknown_time) == 0) {
                error.insert(unknown_time.size(), ": the rows' first column is the time already");
            }
            return false;
        }
        /* The independent variable is the time, the first column: read
         * from the unit, it would be a second column, and a call that a
         * strict unit refuses. */
        if (t.described != nullptr && t.described->causality == "independent") {
            continue;
        }
        bool written = false;
        for (size_t i = 0; i < outputs.size() && !written; ++i) {
            const bool same_number = outputs[i].type == t.type && outputs[i].vr == t.vr;
            /* Without a description a variable is known by its number alone. */
            written = same_number && (i < n_unit_outputs || t.described == nullptr ||
                                      outputs[i].described == t.described);
        }
        if (!written) {
            outputs.push_back(t);
        }
    }
    return true;
}

/* Why the master may not set `v` before initialization, or empty where it
 * may: the standard lets it set an input, and a variable that is not a
 * constant whose initial is exact or approx. */
std::string not_settable(const Variable& v) {
    if (v.variability == "constant") {
        return "it is a constant";
    }
    if (v.causality == "independent") {
        return "it is the independent variable, the time the unit advances";
    }
    if (v.causality == "input" || v.initial == "exact" || v.initial == "approx") {
        return std::string();
    }
    const std::string computed = " (initial=\"" + v.initial + "\")";
    if (v.causality == "calculatedParameter") {
        return "it is a calculated parameter, computed by the unit from others" + computed;
    }
    if (v.causality == "output") {
        return "it is an output, computed by the unit" + computed;
    }
    return "the unit computes it" + computed;
}

/* Why the Enumeration `v` may not take `value`, a whole number (else
 * null: a text that is no number, or inf or nan, and with `named` the
 * name of one of its type's items), or empty where it may: a value of
 * one of its type's items, or where it declares a min or a max, a number
 * within them (on a side it leaves open, within its items). Its type is
 * the description's, by its declaredType: without one no value is known
 * to be its. */
std::string not_an_item(const ModelDescription& md, const Variable& v, const long* value,
                        bool named = false) {
    const EnumerationType* type = md.enumeration(v.enumeration_type);
    if (type != nullptr && type->items.empty()) type = nullptr;
    if (v.has_min || v.has_max) {
        long least = INT32_MIN, greatest = INT32_MAX;
        if (type != nullptr) {
            least = greatest = type->items[0].second;
            for (const auto& item : type->items) {
                least = std::min(least, item.second);
                greatest = std::max(greatest, item.second);
            }
        }
        least = v.has_min ? v.min : least;
        greatest = v.has_max ? v.max : greatest;
        if (value != nullptr && *value >= least && *value <= greatest) return std::string();
        return "the Enumeration variable takes a whole number from " + std::to_string(least) +
               " to " + std::to_string(greatest) + " (its " +
               (v.has_min && v.has_max ? "min and max" : v.has_min ? "min" : "max") + ")";
    }
    if (type == nullptr) {
        return v.enumeration_type.empty()
                   ? std::string("the Enumeration variable declares no type (declaredType), and "
                                 "so no values it takes")
                   : "the Enumeration variable's type " + v.enumeration_type +
                         " is no Enumeration type with items in the description, and so gives "
                         "no values it takes";
    }
    std::string items;
    for (const auto& item : type->items) {
        if (value != nullptr && item.second == *value) return std::string();
        items += (items.empty() ? "" : ", ") + std::to_string(item.second) + " (" + item.first +
                 ")";
    }
    return "an Enumeration variable of type " + type->name +
           " takes the value of one of its items" +
           (named ? std::string(", as a whole number, not its name") : std::string()) +
           ": " + items;
}

/* Whether `text` is the name of one of the items of the Enumeration
 * `v`'s type, written as the description writes it. */
bool names_an_item(const ModelDescription& md, const Variable& v, const std::string& text) {
    const EnumerationType* type = md.enumeration(v.enumeration_type);
    if (type == nullptr) return false;
    for (const auto& item : type->items) {
        if (item.first == text) return true;
    }
    return false;
}

/* The text of a setting's value without the blanks around it, as a
 * number is read. */
std::string trimmed(const std::string& text) {
    const char* const kBlanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == std::string::npos
               ? std::string()
               : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/* The values of the settings NAME=VALUE, each checked against its
 * variable before the unit is instantiated: a number the type can take
 * (a Boolean's also written true or false, as a description writes its
 * start), a String's text as given. */
bool read_settings(const Options& o, const ModelDescription& md, std::vector<Setting>& settings,
                   std::string& error) {
    for (const std::string& spec : o.settings) {
        const size_t eq = spec.find('=');
        if (eq == std::string::npos) {
            error = "a setting must read NAME=VALUE: " + spec;
            return false;
        }
        if (eq == 0) {
            error = "the setting " + spec + " has no name: a setting must read NAME=VALUE";
            return false;
        }
        Setting setting;
        Target& t = setting.target;
        if (!resolve(md, spec.substr(0, eq), t, error)) {
            return false;
        }
        const std::string why = t.described != nullptr ? not_settable(*t.described) : "";
        if (!why.empty()) {
            error = "cannot set " + t.label + ": " + why;
            return false;
        }
        const std::string given = spec.substr(eq + 1);
        if (t.type == VariableType::String) {
            setting.value.text = given;
            settings.push_back(setting);
            continue;
        }
        double& value = setting.value.number;
        const std::string word = trimmed(given);
        if (t.type == VariableType::Boolean && (word == "true" || word == "false")) {
            value = word == "true" ? 1 : 0;
            settings.push_back(setting);
            continue;
        }
        const NumberText read = read_number(given.c_str(), value);
        const std::string to = "cannot set " + t.label + " to " + (given.empty() ? "nothing" : given);
        if (read == NumberText::BeyondDoubles || read == NumberText::TooCloseToZero) {
            error = to + ", " + (read == NumberText::BeyondDoubles ? kBeyondDoubles : kTooCloseToZero);
            return false;
        }
        const bool finite = read == NumberText::Finite;
        const bool enumeration =
            t.described != nullptr && strcmp(t.declared, "Enumeration") == 0;
        if (enumeration && (read == NumberText::NotANumber || read == NumberText::NotFinite)) {
            /* The values it takes are named, and an item's name given in
             * place of its value is told so. The name is compared without
             * the blanks around it, as a number is read. */
            error = to + ": " +
                    not_an_item(md, *t.described, nullptr, names_an_item(md, *t.described, word));
            return false;
        }
        if (t.type == VariableType::Integer &&
            !(finite && value == floor(value) && value >= INT32_MIN && value <= INT32_MAX)) {
            error = to + ": an " + t.declared +
                    " variable takes a whole number from -2147483648 to 2147483647";
            return false;
        }
        if (t.type == VariableType::Boolean && !(finite && (value == 0 || value == 1))) {
            error = to + ": a Boolean variable takes true or 1, false or 0";
            return false;
        }
        if (enumeration) {
            const long item = (long)value;
            const std::string why = not_an_item(md, *t.described, &item);
            if (!why.empty()) {
                error = to + ": " + why;
                return false;
            }
        }
        if (!finite) {
            /* 0,5 is how a decimal comma's locale writes 0.5. */
            error = to + ": a Real variable takes a finite number" +
                    (given.find(',') != std::string::npos
                         ? ", written with a decimal point (0.5), not a comma"
                         : "");
            return false;
        }
        settings.push_back(setting);
    }
    return true;
}

/* What the command line names, resolved against the description before
 * the unit is instantiated. Answers the exit status: 2 for what cannot be
 * read or resolved, 1 for a variable whose type the unit has no function
 * for, 0 when the run can go on. */
int prepare(const Options& o, const Functions& f, const ModelDescription& md,
            std::vector<Target>& outputs, std::vector<Setting>& settings, Coupling& coupling) {
    std::string error;
    if (!chosen_outputs(o, md, outputs, error) || !read_settings(o, md, settings, error) ||
        !build_coupling(md, o.connections, coupling, error)) {
        return refuse(error);
    }
    for (const Target& t : outputs) {
        if (!can_read(f, t, error)) return fail(error);
    }
    for (const Setting& s : settings) {
        if (!can_write(f, s.target, error)) return fail(error);
    }
    return 0;
}

/* A communication step: from t to its end as the unit computes it, and
 * both as the rows write them. */
struct Step {
    double t, end;
    std::string from, to;
};

/* Whether a status call after a discarded step failed, which only
 * fmi2Discard does not: it means that the unit does not know. */
bool status_call_failed(fmi2Status s) { return !ok(s) && s != fmi2Discard; }

/* The end of a run whose step the unit discarded (fmi2Discard), which is
 * no step completed: the run ends with success only where the unit says
 * that the model asks to stop (fmi2Terminated), at a time within the step,
 * whose row is then written; otherwise it fails naming the step. The rows
 * written before the step stay. Answers the exit status. */
int after_discard(const Functions& f, fmi2Component c, const Step& step, Recorder& recorder) {
    const std::string the_step = "the step from t = " + step.from + " to " + step.to;
    const std::string rows_end = ": the rows end at t = " + step.from;
    fmi2Boolean terminated = fmi2False;
    const fmi2Status asked = f.GetBooleanStatus(c, fmi2Terminated, &terminated);
    if (status_call_failed(asked)) {
        return fail(std::string("the unit discarded ") + the_step +
                    " (fmi2Discard), and fmi2GetBooleanStatus(fmi2Terminated) failed (" +
                    status_name(asked) + ")" + rows_end);
    }
    const bool asked_to_stop = ok(asked) && terminated == fmi2True;
    double reached = NAN;
    const fmi2Status when = f.GetRealStatus(c, fmi2LastSuccessfulTime, &reached);
    if (status_call_failed(when)) {
        return fail(std::string("the unit discarded ") + the_step +
                    " (fmi2Discard), and fmi2GetRealStatus(fmi2LastSuccessfulTime) failed (" +
                    status_name(when) + ")" + rows_end);
    }
    const bool known = ok(when);
    const std::string at = known ? recorder.stop_time_text(reached) : std::string();
    if (!asked_to_stop) {
        return fail("the unit discarded " + the_step + " (fmi2Discard) without asking to stop" +
                    (known ? ", its last successful time t = " + at : std::string()) + rows_end);
    }
    if (!known) {
        clear_progress_line();
        fprintf(stderr,
                "qel_import: the model stopped the simulation in %s, and gives no last successful "
                "time%s\n",
                the_step.c_str(), rows_end.c_str());
        return 0;
    }
    if (!(reached >= step.t && reached <= step.end)) {
        return fail("the model asked to stop in " + the_step + ", but gives its last successful " +
                    "time as t = " + at + ", outside that step" + rows_end);
    }
    clear_progress_line();
    fprintf(stderr, "qel_import: the model stopped the simulation at t = %s\n", at.c_str());
    /* The stop's row is written only where the stop lies past the last
     * point as computed and as written (the 3rd point of 0.7 is
     * 2.0999999999999996, written 2.1, and a stop at 2.1 adds no row):
     * Recorder::stop_row holds the rule. */
    std::string error;
    return recorder.stop_row(reached, error) ? 0 : fail(error);
}

/* The unit's instance name, which heads the lines of its log: its model
 * identifier, or for a unit library without a description its file's name
 * without .so, so that none of its lines reads as the importer's own. */
std::string instance_name(const Options& o, const ModelDescription& md) {
    if (!md.model_identifier.empty()) {
        return md.model_identifier;
    }
    std::string name = o.unit.substr(o.unit.rfind('/') + 1);
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0) {
        name.resize(name.size() - 3);
    }
    return name;
}

}  // namespace

int simulate(const Options& o, const Functions& unit, const ModelDescription& md,
             const std::string& resources_uri, CsvFile& csv) {
    std::string error;
    std::vector<Target> outputs;
    std::vector<Setting> settings;
    Coupling coupling;
    if (const int refused = prepare(o, unit, md, outputs, settings, coupling)) {
        return refused;
    }

    /* Every call from here on goes through `f`, which calls none of the
     * unit's functions once one has answered fmi2Fatal. */
    const Functions f = guarded(unit);
    print_every_message(o.log_all);
    fmi2CallbackFunctions callbacks = {logger, calloc, free, nullptr, nullptr};
    const std::string token = o.token.empty() ? md.guid : o.token;
    fmi2Component c = f.Instantiate(instance_name(o, md).c_str(), fmi2CoSimulation, token.c_str(),
                                    resources_uri.c_str(), &callbacks, fmi2False, fmi2True);
    int result = 0;
    double t = o.start_time;
    auto stop = [&](const std::string& message) {
        result = fail(message);
    };
    if (c == nullptr) {
        stop("instantiation failed");
    }
    /* The settings as FMI 2.0 lets a master make them: an input only from
     * Initialization Mode on, the others (initial exact or approx) before
     * it, once the experiment is set up, as FMPy makes them: some units'
     * fmi2SetupExperiment gives every parameter its start value again, and
     * a value set before it would be lost. */
    auto set_all = [&](bool inputs) {
        for (size_t i = 0; result == 0 && i < settings.size(); ++i) {
            const Target& target = settings[i].target;
            if (is_input(target) != inputs) continue;
            calling_where("of ", target.label);
            if (!write_value(f, c, target, settings[i].value)) {
                stop("setting " + target.label + " failed");
            }
        }
    };
    /* A unit that cannot handle a variable step gets o.step in every
     * step, each from the end of the one before: the stop time was checked
     * to lie a whole number of steps from the start. The unit is told the
     * stop time that no step passes, where the steps' sum ends a rounding
     * past it (a unit asked to compute past its stop time fails the step). */
    const bool one_step_size = !md.can_handle_variable_communication_step_size;
    const CommunicationPoints points(o.start_time, o.step, o.stop_time, one_step_size);
    const double stop_time = fmax(o.stop_time, points.last_point());
    calling_where("");
    if (result == 0 && !ok(f.SetupExperiment(c, o.tolerance_defined, o.tolerance, o.start_time,
                                            fmi2True, stop_time))) {
        stop("setting up the experiment failed");
    }
    set_all(false);
    calling_where("");
    if (result == 0 && !ok(f.EnterInitializationMode(c))) {
        stop("initialization failed");
    }
    set_all(true);
    calling_where("");
    if (result == 0 && !ok(f.ExitInitializationMode(c))) {
        stop("leaving initialization failed");
    }
    const bool initialized = result == 0;
    /* Whether a pending step was called off (fmi2CancelStep). */
    bool cancelled = false;
    /* The inputs the connections drive take their values from the
     * initialized unit, and again after every step, before the next one:
     * each row shows the inputs the step from its time uses. */
    calling_where("after the initialization");
    if (result == 0 && !apply_coupling(f, c, coupling, error)) {
        stop(error + " after the initialization");
    }
    const TimeFormat format = time_format(o.start_time, o.step, o.stop_time);
    Recorder recorder(csv, f, c, outputs, format);
    if (result == 0 && !recorder.start(error)) {
        stop(error);
    }
    if (result == 0 && !recorder.point_row(0, t, points.after(0, t), error)) {
        stop(error);
    }
    Progress progress(o.progress, o.start_time, o.stop_time, format);
    bool last = points.count() == 0;
    for (double k = 1; result == 0 && !last; ++k) {
        const double next = points.point(k, t, last);
        if (!(next > t)) {
            /* Times this far from 0 are spaced wider than the step. */
            stop("the communication point after t = " + recorder.last_time() +
                 " does not move the time with a step of " + shortest(o.step) +
                 ": the step is shorter than the spacing of the times there");
            break;
        }
        const double h = one_step_size ? o.step : step_within(t, next, o.stop_time);
        calling_where("at t = ", recorder.last_time());
        const fmi2Status s = f.DoStep(c, t, h, fmi2True);
        if (s == fmi2Discard) {
            const Step discarded = {t, t + h, recorder.last_time(),
                                    recorder.time_text(k, next, points.after(k, next))};
            calling_where("after the step from t = ", discarded.from);
            result = after_discard(f, c, discarded, recorder);
            break;
        }
        if (s == fmi2Pending) {
            /* The unit computes the step asynchronously, and would have its
             * importer wait for it: the step is called off. */
            cancelled = f.CancelStep != nullptr;
            if (cancelled) {
                f.CancelStep(c);
            }
            stop("the unit answered the step from t = " + recorder.last_time() +
                 " with fmi2Pending, computing it asynchronously, which qel_import does not "
                 "support" + (cancelled ? ": the step is cancelled (fmi2CancelStep)"
                                        : ", and the unit exports no fmi2CancelStep"));
            break;
        }
        if (!ok(s)) {
            stop("the step from t = " + recorder.last_time() + " failed (" + status_name(s) + ")");
            break;
        }
        calling_where("after the step from t = ", recorder.last_time());
        t = next;
        if (!apply_coupling(f, c, coupling, error)) {
            stop(error + " at t = " + recorder.time_text(k, t, points.after(k, t)));
            break;
        }
        if (!recorder.point_row(k, t, points.after(k, t), error)) {
            stop(error);
        }
        progress.report(t, recorder.last_time(), last);
    }
    progress.finish();
    fmi2Status terminated = fmi2OK;
    calling_where("");
    if (c != nullptr) {
        /* Also after a failure of the importer's own (a CSV file that a
         * full disk refused): a unit that writes its results or its log
         * as it is terminated keeps them. Not after the unit's own error,
         * after which FMI 2.0 lets the master only free it, nor after a
         * step it cancelled. */
        if (initialized && !cancelled && last_status() < fmi2Error) {
            terminated = f.Terminate(c);
        }
        f.FreeInstance(c);
    }
    if (fatal_answered()) {
        fprintf(stderr, "qel_import: the unit answered fmi2Fatal, and none of its functions is "
                        "called again, fmi2FreeInstance neither\n");
    }
    if (result == 0 && !recorder.finish(error)) {
        result = fail(error);
    }
    /* Said once the recorder has found the rows whole where they went. */
    if (!ok(terminated)) {
        const std::string failed =
            std::string("terminating the unit failed (") + status_name(terminated) + ")";
        result = fail(result == 0 ? failed + ": the rows are written" : failed);
    }
    return result;
}

}  // namespace qel_import
