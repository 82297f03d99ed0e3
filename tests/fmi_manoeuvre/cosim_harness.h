/* A co-simulation harness that drives a built unit only through its
 * exported FMI functions, as an importer does: load it, instantiate it, set
 * it up, initialize it and step it from the start to a stop time with a
 * fixed communication step, recording chosen value references at the start
 * point and after every step. Used by the checks that hold for every unit
 * (threads, saved states, resets) and by the vehicle's manoeuvre. */
#ifndef QEL_TEST_COSIM_HARNESS_H
#define QEL_TEST_COSIM_HARNESS_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "importer.h"

namespace qel_test {

/* A loop closed around the unit, as a co-simulation master closes it
 * between units: before every step the real input `input` is set to the
 * sum of gain times source over its terms, the sources read from the unit
 * at the current communication point. A term that acts against a motion
 * (a brake) is also multiplied by the sign of `motion`, or by motion /
 * width while |motion| < width (0: the plain sign), as the importer's
 * sign(VAR,WIDTH) factor does. */
struct CouplingTerm {
    double gain;
    fmi2ValueReference source;
    bool against_motion = false;
    fmi2ValueReference motion = 0;
    double width = 0.0;
};
struct Connection {
    fmi2ValueReference input;
    std::vector<CouplingTerm> terms;
};

/* One unit and how to run it. */
struct UnitSpec {
    std::string name;
    std::string library;   /* path of the built unit */
    std::string token;     /* instantiation token */
    std::string resources; /* resource location URI */
    std::vector<fmi2ValueReference> recorded; /* read after every step */
    double stop = 1.0;     /* runs go from 0 to stop */
    double step = 0.1;     /* communication step */
    double snapshot = 0.5; /* where the state is saved in the saved-state check */
    /* A restored state continues within |a - b| <= tolerance * (1 + |b|). */
    double tolerance = 1e-6;
    /* Called before the experiment is set up (inputs, options); may be empty. */
    std::function<fmi2Status(const UnitFunctions&, fmi2Component)> prepare;
    /* Applied before every step; all sources are read before any input is
     * set. */
    std::vector<Connection> coupling;
};

/* The recorded values: one row per communication point. */
struct Trajectory {
    size_t width = 0;
    std::vector<double> times;
    std::vector<double> values; /* row-major, `width` per point */

    size_t points() const { return times.size(); }
    double at(size_t point, size_t column) const { return values[point * width + column]; }
};

/* A unit loaded and instantiated; its FMI calls report the first failure
 * with the call's name and the unit's log. */
class CosimRun {
public:
    explicit CosimRun(const UnitSpec& spec);
    ~CosimRun();
    CosimRun(const CosimRun&) = delete;
    CosimRun& operator=(const CosimRun&) = delete;

    /* Prepare, set up (0 to stop, no tolerance), enter and exit
     * initialization; the time is then 0. */
    bool initialize();
    /* Steps of the communication size from the current time to `end`
     * (points computed from the current time as first + i * step, the last
     * one `end` itself), each after setting the coupled inputs; appends the
     * values after each step to `out` when given. */
    bool run_to(double end, Trajectory* out);
    /* Records the values at the current time. */
    bool record(Trajectory* out);
    /* Reads real values now (parameters, for instance). */
    bool read(const std::vector<fmi2ValueReference>& vrs, std::vector<double>* values);
    bool save_state(fmi2FMUstate* state);
    bool restore_state(fmi2FMUstate state, double time);
    void free_state(fmi2FMUstate* state);
    bool reset();

    bool ok() const { return failure_.empty(); }
    /* What failed, with the unit's log; empty while all went well. */
    const std::string& failure() const { return failure_; }
    double time() const { return time_; }
    Importer& importer() { return importer_; }
    fmi2Component component() const { return c_; }

private:
    bool check(fmi2Status status, const char* call);
    /* Sets the coupled inputs from the unit's current values. */
    bool couple();

    const UnitSpec& spec_;
    Importer importer_;
    fmi2Component c_ = nullptr;
    double time_ = 0.0;
    std::string failure_;
};

/* A whole run from 0 to the stop time, start point included. */
struct RunResult {
    bool ok = false;
    std::string failure;
    Trajectory trajectory;
    std::vector<double> constants; /* the `read_at_end` values (parameters) */
};
/* `read_at_end` is read after the last step, so that the run itself is the
 * same as one without it. */
RunResult run_whole(const UnitSpec& spec, const std::vector<fmi2ValueReference>& read_at_end = {});

/* The unit's log for a failure message: every message, or the first 50 and
 * the last 150 of a long one. */
std::string log_excerpt(const Importer& importer);

/* Empty when the two trajectories are bit for bit the same, else where
 * they first differ. */
std::string first_difference(const UnitSpec& spec, const Trajectory& a, const Trajectory& b);
/* Empty when every value of `a` is within the unit's tolerance of `b`,
 * else where the largest difference is. */
std::string outside_tolerance(const UnitSpec& spec, const Trajectory& a, const Trajectory& b);

/* The three checks that hold for every unit; each runs the unit itself,
 * `reference` (an uninterrupted run, when one is at hand) spares a run. */
void expect_two_threads_match_one(const UnitSpec& spec, const RunResult* reference = nullptr);
void expect_restored_state_continues(const UnitSpec& spec);
void expect_reset_repeats_the_run(const UnitSpec& spec);

}  // namespace qel_test

#endif
