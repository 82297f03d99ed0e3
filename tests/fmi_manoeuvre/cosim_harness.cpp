/*
 * Drives one unit through its FMI co-simulation calls and compares the trajectories it produces. A
 * run is built from a spec, initialized, then stepped; before a step the coupled inputs are
 * computed from the unit's current outputs, and after it the chosen values are appended to a
 * trajectory. Status codes from these calls pass through one check, which keeps the first failure
 * text, and initializing or stepping is refused once that text is set. The closing functions
 * combine such runs into googletest checks on threads, saved states and resets, comparing either
 * bit for bit or within the spec's tolerance.
 */
#include "cosim_harness.h"

#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <sstream>
#include <thread>

namespace qel_test {

namespace {

const char* status_name(fmi2Status status) {
    switch (status) {
        case fmi2OK: return "OK";
        case fmi2Warning: return "Warning";
        case fmi2Discard: return "Discard";
        case fmi2Error: return "Error";
        case fmi2Fatal: return "Fatal";
        case fmi2Pending: return "Pending";
    }
    return "unknown";
}

// Compares representations rather than values: 0.0 and -0.0 differ here, while two NaNs with
// identical bits match, unlike with ==.
bool same_bits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

std::string log_excerpt(const Importer& importer) {
    const std::vector<Message>& all = importer.messages();
    const size_t head = 50, tail = 150;
    std::ostringstream out;
    for (size_t i = 0; i < all.size(); ++i) {
        // Jumps over the middle of a long log. With 260 messages, 0 to 49 are printed, then the
        // note says 60 were left out, and i moves to 110, which this same pass prints before the
        // loop goes on to 259.
        if (all.size() > head + tail && i == head) {
            out << "  ... (" << all.size() - head - tail << " messages left out) ...\n";
            i = all.size() - tail;
        }
        out << "  [" << status_name(all[i].status) << "] " << all[i].category << ": "
            << all[i].text << "\n";
    }
    return out.str();
}

// The spec is held by reference, so it must outlive the run. A failed instantiation does not
// throw; it fills the failure text, which callers see through ok().
CosimRun::CosimRun(const UnitSpec& spec) : spec_(spec), importer_(spec.library) {
    c_ = importer_.instantiate(spec.token, spec.resources, spec.name);
    if (c_ == nullptr) {
        failure_ = spec.name + ": fmi2Instantiate returned no instance\nthe unit's log:\n" +
                   log_excerpt(importer_);
    }
}

// The instance is freed in the body because the importer member, whose function table is used
// here, is destroyed after it.
CosimRun::~CosimRun() {
    if (c_ != nullptr) {
        importer_.fmi().FreeInstance(c_);
    }
}

bool CosimRun::check(fmi2Status status, const char* call) {
    if (status == fmi2OK) {
        return true;
    }
    // Later failures are often consequences of the first, so the text is written once and then
    // kept, with the time and log as they stood at that moment.
    if (failure_.empty()) {
        std::ostringstream out;
        out << spec_.name << ": " << call << " returned " << status_name(status) << " at t = "
            << time_ << "\nthe unit's log:\n"
            << log_excerpt(importer_);
        failure_ = out.str();
    }
    return false;
}

bool CosimRun::initialize() {
    if (!ok()) {
        return false;
    }
    const UnitFunctions& f = importer_.fmi();
    time_ = 0.0;
    if (spec_.prepare && !check(spec_.prepare(f, c_), "setting the unit's inputs")) {
        return false;
    }
    return check(f.SetupExperiment(c_, fmi2False, 0.0, 0.0, fmi2True, spec_.stop),
                 "fmi2SetupExperiment") &&
           check(f.EnterInitializationMode(c_), "fmi2EnterInitializationMode") &&
           check(f.ExitInitializationMode(c_), "fmi2ExitInitializationMode");
}

// A null trajectory means the values are not wanted and counts as success without any read. Time
// and row are appended after the read has succeeded, so a failed read leaves both vectors in step.
bool CosimRun::record(Trajectory* out) {
    if (out == nullptr) {
        return true;
    }
    out->width = spec_.recorded.size();
    std::vector<double> row(out->width);
    if (!spec_.recorded.empty() &&
        !check(importer_.fmi().GetReal(c_, spec_.recorded.data(), row.size(), row.data()),
               "fmi2GetReal")) {
        return false;
    }
    out->times.push_back(time_);
    out->values.insert(out->values.end(), row.begin(), row.end());
    return true;
}

// Works in two phases: the sums for all connections are gathered first and set in a single call at
// the end, so an input set for one connection cannot alter a source read for another. A connection
// without terms sets its input to 0.
bool CosimRun::couple() {
    const std::vector<Connection>& coupling = spec_.coupling;
    std::vector<fmi2ValueReference> inputs;
    std::vector<double> values;
    for (const Connection& connection : coupling) {
        /* Each term's source, then its motion. */
        std::vector<fmi2ValueReference> sources;
        for (const CouplingTerm& term : connection.terms) {
            sources.push_back(term.source);
            // A term without a motion repeats its source as a filler, so that term k always finds
            // its source at 2k and its motion at 2k + 1.
            sources.push_back(term.against_motion ? term.motion : term.source);
        }
        std::vector<double> read(sources.size());
        if (!sources.empty() &&
            !check(importer_.fmi().GetReal(c_, sources.data(), sources.size(), read.data()),
                   "fmi2GetReal of the coupling's sources")) {
            return false;
        }
        double sum = 0.0;
        for (size_t k = 0; k < connection.terms.size(); ++k) {
            const CouplingTerm& term = connection.terms[k];
            const double value = term.gain * read[2 * k];
            if (!term.against_motion) {
                sum += value;
                continue;
            }
            const double motion = read[2 * k + 1];
            double sign = motion > 0.0 ? 1.0 : motion < 0.0 ? -1.0 : 0.0;
            // Inside the width the sign becomes a ramp, which avoids a jump at zero motion. With
            // gain 2, source 3 and width 0.1, a motion of 0.05 gives 6 * 0.5 = 3, and a motion of
            // -0.2 gives -6.
            if (term.width > 0.0 && fabs(motion) < term.width) sign = motion / term.width;
            sum += value * sign;
        }
        inputs.push_back(connection.input);
        values.push_back(sum);
    }
    return inputs.empty() ||
           check(importer_.fmi().SetReal(c_, inputs.data(), inputs.size(), values.data()),
                 "fmi2SetReal of the coupled inputs");
}

bool CosimRun::run_to(double end, Trajectory* out) {
    if (!ok()) {
        return false;
    }
    const double first = time_;
    // Rounding absorbs floating-point error in the quotient: from 0.2 to 1.0 in steps of 0.1 gives
    // 8 steps. When end equals the current time, n is 0 and the call succeeds without recording
    // anything.
    const long n = lround((end - first) / spec_.step);
    for (long i = 1; i <= n; ++i) {
        // Computing from the starting time keeps rounding errors from adding up, and the last
        // point is exactly end, so a later call continues from that very value.
        const double next = i == n ? end : first + (double)i * spec_.step;
        if (!couple()) {
            return false;
        }
        if (!check(importer_.fmi().DoStep(c_, time_, next - time_, fmi2True), "fmi2DoStep")) {
            return false;
        }
        time_ = next;
        if (!record(out)) {
            return false;
        }
    }
    return true;
}

bool CosimRun::read(const std::vector<fmi2ValueReference>& vrs, std::vector<double>* values) {
    values->assign(vrs.size(), 0.0);
    return vrs.empty() ||
           check(importer_.fmi().GetReal(c_, vrs.data(), vrs.size(), values->data()), "fmi2GetReal");
}

// The handle is cleared first because FMI takes a non-null one as an earlier state to overwrite.
// Pass a variable that owns no state.
bool CosimRun::save_state(fmi2FMUstate* state) {
    *state = nullptr;
    return check(importer_.fmi().GetFMUstate(c_, state), "fmi2GetFMUstate");
}

// The harness keeps its own clock beside the unit's, so the caller must pass the time at which the
// state was saved.
bool CosimRun::restore_state(fmi2FMUstate state, double time) {
    if (!check(importer_.fmi().SetFMUstate(c_, state), "fmi2SetFMUstate")) {
        return false;
    }
    time_ = time;
    return true;
}

void CosimRun::free_state(fmi2FMUstate* state) {
    if (*state != nullptr) {
        check(importer_.fmi().FreeFMUstate(c_, state), "fmi2FreeFMUstate");
    }
}

bool CosimRun::reset() {
    time_ = 0.0;
    return check(importer_.fmi().Reset(c_), "fmi2Reset");
}

RunResult run_whole(const UnitSpec& spec, const std::vector<fmi2ValueReference>& read_at_end) {
    RunResult result;
    CosimRun run(spec);
    result.ok = run.initialize() && run.record(&result.trajectory) &&
                run.run_to(spec.stop, &result.trajectory) && run.read(read_at_end, &result.constants);
    result.failure = run.failure();
    return result;
}

std::string first_difference(const UnitSpec& spec, const Trajectory& a, const Trajectory& b) {
    std::ostringstream out;
    // The shapes must agree before the loops below index both trajectories with the same point and
    // column.
    if (a.points() != b.points() || a.width != b.width) {
        out << "the runs recorded " << a.points() << " and " << b.points() << " points";
        return out.str();
    }
    for (size_t p = 0; p < a.points(); ++p) {
        if (!same_bits(a.times[p], b.times[p])) {
            out << "point " << p << " lies at t = " << a.times[p] << " and " << b.times[p];
            return out.str();
        }
        for (size_t k = 0; k < a.width; ++k) {
            if (!same_bits(a.at(p, k), b.at(p, k))) {
                out.precision(17);
                out << "at t = " << a.times[p] << " value reference " << spec.recorded[k] << " is "
                    << a.at(p, k) << " against " << b.at(p, k);
                return out.str();
            }
        }
    }
    return "";
}

std::string outside_tolerance(const UnitSpec& spec, const Trajectory& a, const Trajectory& b) {
    std::ostringstream out;
    if (a.points() != b.points() || a.width != b.width) {
        out << "the runs recorded " << a.points() << " and " << b.points() << " points";
        return out.str();
    }
    double worst = 0.0;
    size_t worst_p = 0, worst_k = 0;
    for (size_t p = 0; p < a.points(); ++p) {
        for (size_t k = 0; k < a.width; ++k) {
            // The scale is absolute near zero and relative for large values. With tolerance 1e-6,
            // b = 3 and a difference of 8e-6, the excess is 8e-6 / 4e-6 = 2, twice what is
            // allowed.
            const double excess =
                fabs(a.at(p, k) - b.at(p, k)) / (spec.tolerance * (1.0 + fabs(b.at(p, k))));
            if (!(excess <= 1.0) && !(excess <= worst)) { /* NaN counts as outside */
                worst = isnan(excess) ? INFINITY : excess;
                worst_p = p;
                worst_k = k;
            }
        }
    }
    // An excess is stored only when it is not within 1, so zero here means that no value fell
    // outside.
    if (worst == 0.0) {
        return "";
    }
    out.precision(17);
    out << "at t = " << a.times[worst_p] << " value reference " << spec.recorded[worst_k] << " is "
        << a.at(worst_p, worst_k) << " against " << b.at(worst_p, worst_k) << " ("
        << worst << " times the tolerance " << spec.tolerance << ")";
    return out.str();
}

void expect_two_threads_match_one(const UnitSpec& spec, const RunResult* reference) {
    RunResult own;
    if (reference == nullptr) {
        own = run_whole(spec);
        reference = &own;
    }
    ASSERT_TRUE(reference->ok) << reference->failure;
    RunResult first, second;
    std::thread one([&] { first = run_whole(spec); });
    std::thread two([&] { second = run_whole(spec); });
    // Both threads are joined before any assertion, since a failing ASSERT returns from the
    // function and destroying a joinable std::thread ends the process.
    one.join();
    two.join();
    ASSERT_TRUE(first.ok) << "first thread: " << first.failure;
    ASSERT_TRUE(second.ok) << "second thread: " << second.failure;
    EXPECT_EQ(first_difference(spec, first.trajectory, reference->trajectory), "")
        << "first thread against the single run";
    EXPECT_EQ(first_difference(spec, second.trajectory, reference->trajectory), "")
        << "second thread against the single run";
}

void expect_restored_state_continues(const UnitSpec& spec) {
    CosimRun run(spec);
    ASSERT_TRUE(run.initialize() && run.run_to(spec.snapshot, nullptr)) << run.failure();
    fmi2FMUstate state = nullptr;
    ASSERT_TRUE(run.save_state(&state)) << run.failure();
    Trajectory uninterrupted, restored;
    const bool continued = run.run_to(spec.stop, &uninterrupted);
    const bool repeated = continued && run.restore_state(state, spec.snapshot) &&
                          run.run_to(spec.stop, &restored);
    // Freed before the assertion, whose early return would otherwise skip it.
    run.free_state(&state);
    ASSERT_TRUE(continued && repeated) << run.failure();
    // Two empty trajectories would compare as equal, so the check insists on at least one step
    // after the snapshot.
    ASSERT_GT(uninterrupted.points(), 0u) << "the saved state lies at the stop time";
    EXPECT_EQ(outside_tolerance(spec, restored, uninterrupted), "")
        << "the run continued from the state saved at t = " << spec.snapshot;
}

void expect_reset_repeats_the_run(const UnitSpec& spec) {
    CosimRun run(spec);
    Trajectory first, second;
    ASSERT_TRUE(run.initialize() && run.record(&first) && run.run_to(spec.stop, &first))
        << run.failure();
    // The second run goes through the whole initialization again, including the spec's prepare
    // call, because fmi2Reset returns the unit to its state just after instantiation.
    ASSERT_TRUE(run.reset() && run.initialize() && run.record(&second) &&
                run.run_to(spec.stop, &second))
        << run.failure();
    EXPECT_EQ(first_difference(spec, second, first), "") << "the run after fmi2Reset";
}

}  // namespace qel_test
