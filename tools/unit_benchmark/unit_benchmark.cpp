/* Measures the vehicle unit through its FMI functions, as an importer uses
 * it:
 *   - instantiate plus initialize (setup, enter and exit initialization),
 *     the mean and the fastest of several runs;
 *   - memory per instance: the growth of the heap and of the resident set
 *     while ten initialized instances are alive, divided by ten;
 *   - the manoeuvre (0 to the stop time in communication steps, the
 *     driver's loop closed): its real-time factor (simulated seconds per
 *     wall-clock second), the number of derivative evaluations and their
 *     mean cost, and the number of integrator steps;
 *   - on request, the largest differences of the vehicle's speed and of its
 *     wheel loads to a recording of another run.
 *
 *     unit_benchmark [options]
 *       --resources DIR   the unit's resources folder (default: the source
 *                         tree's)
 *       --stop-time T     the manoeuvre runs from 0 to T s (default 25)
 *       --step H          communication step (default 0.01 s)
 *       --rel-tol X       CVODE's relative tolerance, the runtime option
 *                         _cs_rel_tol (default: the unit's, 1e-6)
 *       --rk2 H           the fixed-step RK2 integrator (_cs_solver 2) with
 *                         the step H (_cs_step_size) instead of CVODE
 *       --run-only        the manoeuvre only: no instantiation timing, no
 *                         memory
 *       --record FILE     writes the time, the speed and the four wheel
 *                         loads at every communication point
 *       --reference FILE  the largest differences of the speed and of a
 *                         wheel load to such a recording, at the points both
 *                         runs have
 *
 * A derivative evaluation is counted and timed by wrapping the first and
 * the last piece of the derivative sequence, an integrator step by wrapping
 * the runtime's completed-step operation at link time. Any failure of the
 * unit is reported with the unit's own messages and ends the program with
 * exit code 1. */
#include <limits.h>
#include <malloc.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include <vector>

#include "Zolmar5_model.h"
/* The sequences' tables; scripts/bench.sh also builds this tool against
 * older revisions of the unit, where the same declarations are in
 * Zolmar5_pieces.h. */
#if __has_include("Zolmar5_sequence_functions.h")
#include "Zolmar5_sequence_functions.h"
#else
#include "Zolmar5_pieces.h"
#endif
#include "fmi2_types.h"

extern "C" {
fmi2Component fmi2Instantiate(fmi2String, fmi2Type, fmi2String, fmi2String,
                              const fmi2CallbackFunctions*, fmi2Boolean, fmi2Boolean);
void fmi2FreeInstance(fmi2Component);
fmi2Status fmi2SetupExperiment(fmi2Component, fmi2Boolean, fmi2Real, fmi2Real, fmi2Boolean,
                               fmi2Real);
fmi2Status fmi2EnterInitializationMode(fmi2Component);
fmi2Status fmi2ExitInitializationMode(fmi2Component);
fmi2Status fmi2DoStep(fmi2Component, fmi2Real, fmi2Real, fmi2Boolean);
fmi2Status fmi2GetReal(fmi2Component, const fmi2ValueReference*, size_t, fmi2Real*);
fmi2Status fmi2SetReal(fmi2Component, const fmi2ValueReference*, size_t, const fmi2Real*);
fmi2Status fmi2SetInteger(fmi2Component, const fmi2ValueReference*, size_t, const fmi2Integer*);
fmi2Status fmi2Terminate(fmi2Component);
}

namespace {

constexpr int kInstances = 10;

double seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

/* Errors and warnings of the unit go to standard error; information is
 * dropped so that logging does not enter the timings. */
void logger(fmi2ComponentEnvironment, fmi2String instance, fmi2Status status, fmi2String category,
            fmi2String message, ...) {
    if (status == fmi2OK) {
        return;
    }
    fprintf(stderr, "[%s] %s: ", category != nullptr ? category : "", instance != nullptr ? instance : "");
    va_list ap;
    va_start(ap, message);
    vfprintf(stderr, message, ap);
    va_end(ap);
    fputc('\n', stderr);
}

bool ok(fmi2Status s) { return s == fmi2OK || s == fmi2Warning; }

/* The driver's loop, closed as scripts/run.sh closes it: the steering input
 * (steeringWheelAngle) takes the look-ahead command, each motor's torque
 * input (motorTorque[k]) the accelerator command times the motor's torque
 * limit (75 N m) less the brake command times 0.75 N m acting against the
 * spin of the motor's wheel: fully above 1 rad/s, in proportion below. */
constexpr fmi2ValueReference kCommands[3] = {22359, 22361, 22360}; /* look-ahead, accelerator, brake */
constexpr fmi2ValueReference kWheelSpins[4] = {21996, 22000, 22004, 22008};
constexpr fmi2ValueReference kInputs[5] = {22033, 22034, 22035, 22036, 22037};

bool close_driver_loop(fmi2Component c) {
    fmi2Real command[3], spin[4];
    if (!ok(fmi2GetReal(c, kCommands, 3, command)) || !ok(fmi2GetReal(c, kWheelSpins, 4, spin))) {
        return false;
    }
    fmi2Real input[5] = {command[0]};
    for (int k = 0; k < 4; ++k) {
        double against = spin[k] > 0.0 ? 1.0 : spin[k] < 0.0 ? -1.0 : 0.0;
        if (fabs(spin[k]) < 1.0) against = spin[k] / 1.0;
        input[k + 1] = 75.0 * command[1] + -0.75 * command[2] * against;
    }
    return ok(fmi2SetReal(c, kInputs, 5, input));
}

/* What a recording holds: vehicle.chassis.summary_v_x (the speed along the
 * chassis, m/s), then the vertical loads of wheels 1 to 4 (N). */
constexpr fmi2ValueReference kRecorded[5] = {31829, 29025, 29737, 30449, 31161};

/* The runtime options of the integrator. */
constexpr fmi2ValueReference kRelTol = 5971;
constexpr fmi2ValueReference kStepSize = 5972;
constexpr fmi2ValueReference kSolver = 268457057; /* integer */
constexpr fmi2Integer kRk2 = 2;

/* ---- Counting derivative evaluations and integrator steps ------------------ */

model_piece_t g_first_piece = nullptr;
model_piece_t g_last_piece = nullptr;
long g_evaluations = 0;
double g_evaluation_started = 0.0;
double g_evaluation_seconds = 0.0;
long g_steps = 0;

int counted_first_piece(qel_t* qel) {
    ++g_evaluations;
    g_evaluation_started = seconds();
    return g_first_piece(qel);
}

int timed_last_piece(qel_t* qel) {
    const int status = g_last_piece(qel);
    g_evaluation_seconds += seconds() - g_evaluation_started;
    return status;
}

}  // namespace

/* The runtime is C++: its completed-step operation is wrapped by its mangled
 * name (tools/CMakeLists.txt). */
extern "C" {
int __real__Z29qel_completed_integrator_stepP5qel_tPd(qel_t* qel, double* triggered);
int __wrap__Z29qel_completed_integrator_stepP5qel_tPd(qel_t* qel, double* triggered) {
    ++g_steps;
    return __real__Z29qel_completed_integrator_stepP5qel_tPd(qel, triggered);
}
}

namespace {

/* ---- Memory ----------------------------------------------------------------- */

size_t heap_in_use() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

size_t resident_bytes() {
    FILE* f = fopen("/proc/self/statm", "r");
    unsigned long pages = 0, resident = 0;
    if (f != nullptr) {
        if (fscanf(f, "%lu %lu", &pages, &resident) != 2) {
            resident = 0;
        }
        fclose(f);
    }
    return (size_t)resident * (size_t)sysconf(_SC_PAGESIZE);
}

/* ---- The unit ----------------------------------------------------------------- */

struct Run {
    const char* resources_uri = nullptr;
    double stop_time = 25.0;
    double step = 0.01;
    double rel_tol = 0.0; /* 0: the unit's */
    double rk2_step = 0.0; /* 0: CVODE */
    const fmi2CallbackFunctions* callbacks = nullptr;
};

/* A new instance with the run's integrator options, initialized for a run
 * to the stop time; null after a failure, which is reported. */
fmi2Component start_instance(const Run& run, const char* name) {
    fmi2Component c = fmi2Instantiate(name, fmi2CoSimulation, Zolmar5_guid, run.resources_uri,
                                      run.callbacks, fmi2False, fmi2True);
    if (c == nullptr) {
        fprintf(stderr, "unit_benchmark: instantiation of %s failed\n", name);
        return nullptr;
    }
    const char* failed = nullptr;
    if (run.rel_tol > 0.0 && !ok(fmi2SetReal(c, &kRelTol, 1, &run.rel_tol))) {
        failed = "setting the relative tolerance";
    } else if (run.rk2_step > 0.0 && (!ok(fmi2SetInteger(c, &kSolver, 1, &kRk2)) ||
                                      !ok(fmi2SetReal(c, &kStepSize, 1, &run.rk2_step)))) {
        failed = "choosing the RK2 integrator";
    } else if (!ok(fmi2SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2True, run.stop_time))) {
        failed = "setting up the experiment";
    } else if (!ok(fmi2EnterInitializationMode(c))) {
        failed = "initialization";
    } else if (!ok(fmi2ExitInitializationMode(c))) {
        failed = "leaving initialization";
    }
    if (failed != nullptr) {
        fprintf(stderr, "unit_benchmark: %s of %s failed\n", failed, name);
        fmi2FreeInstance(c);
        return nullptr;
    }
    return c;
}

/* A file URI of an absolute path, percent-encoding what is not plain. */
void file_uri(const char* path, char* out, size_t size) {
    size_t n = (size_t)snprintf(out, size, "file://");
    for (const unsigned char* p = (const unsigned char*)path; *p != '\0' && n + 4 < size; ++p) {
        if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') ||
            strchr("/-._~", *p) != nullptr) {
            out[n++] = (char)*p;
        } else {
            n += (size_t)snprintf(out + n, size - n, "%%%02X", *p);
        }
    }
    out[n] = '\0';
}

/* One recorded point: the time, then the recorded values. */
struct Point {
    double t;
    double v[5];
};

bool read_recording(const char* path, std::vector<Point>* points) {
    FILE* f = fopen(path, "r");
    if (f == nullptr) {
        return false;
    }
    Point p;
    while (fscanf(f, "%lf %lf %lf %lf %lf %lf", &p.t, &p.v[0], &p.v[1], &p.v[2], &p.v[3],
                  &p.v[4]) == 6) {
        points->push_back(p);
    }
    fclose(f);
    return !points->empty();
}

/* The largest differences of the speed and of any wheel load between the
 * run and the reference at the times both hold (to a nanosecond); the number
 * of such times. */
int compare(const std::vector<Point>& run, const std::vector<Point>& reference, double* speed,
            double* load) {
    *speed = 0.0;
    *load = 0.0;
    int common = 0;
    size_t j = 0;
    for (const Point& p : run) {
        while (j < reference.size() && reference[j].t < p.t - 1e-9) ++j;
        if (j == reference.size() || fabs(reference[j].t - p.t) > 1e-9) continue;
        ++common;
        *speed = fmax(*speed, fabs(p.v[0] - reference[j].v[0]));
        for (int k = 1; k < 5; ++k) *load = fmax(*load, fabs(p.v[k] - reference[j].v[k]));
    }
    return common;
}

int usage(const char* problem) {
    fprintf(stderr,
            "unit_benchmark: %s\n"
            "usage: unit_benchmark [--resources DIR] [--stop-time T] [--step H] [--rel-tol X]\n"
            "                      [--rk2 H] [--run-only] [--record FILE] [--reference FILE]\n",
            problem);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* resources = ZOLMAR5_RESOURCES;
    const char* record = nullptr;
    const char* reference = nullptr;
    bool run_only = false;
    Run run;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool has_value = i + 1 < argc;
        if (strcmp(a, "--run-only") == 0) {
            run_only = true;
        } else if (!has_value) {
            return usage("an option without its value, or an unknown option");
        } else if (strcmp(a, "--resources") == 0) {
            resources = argv[++i];
        } else if (strcmp(a, "--stop-time") == 0) {
            run.stop_time = atof(argv[++i]);
        } else if (strcmp(a, "--step") == 0) {
            run.step = atof(argv[++i]);
        } else if (strcmp(a, "--rel-tol") == 0) {
            run.rel_tol = atof(argv[++i]);
        } else if (strcmp(a, "--rk2") == 0) {
            run.rk2_step = atof(argv[++i]);
        } else if (strcmp(a, "--record") == 0) {
            record = argv[++i];
        } else if (strcmp(a, "--reference") == 0) {
            reference = argv[++i];
        } else {
            return usage("unknown option");
        }
    }
    char absolute[PATH_MAX];
    if (realpath(resources, absolute) == nullptr) {
        return usage("the resources folder is not there");
    }
    if (!(run.stop_time > 0.0) || !(run.step > 0.0) || run.rel_tol < 0.0 || run.rk2_step < 0.0) {
        return usage("the times, the step and the tolerance must be positive numbers");
    }
    std::vector<Point> reference_points;
    if (reference != nullptr && !read_recording(reference, &reference_points)) {
        return usage("the reference recording cannot be read");
    }
    static char uri[3 * PATH_MAX + 8];
    file_uri(absolute, uri, sizeof uri);
    const fmi2CallbackFunctions callbacks = {logger, calloc, free, nullptr, nullptr};
    run.resources_uri = uri;
    run.callbacks = &callbacks;

    if (!run_only) {
        /* Instantiate plus initialize. The first run also loads the road. */
        const int repeats = 5;
        double total = 0.0, fastest = 1e300;
        for (int i = 0; i <= repeats; ++i) {
            const double t0 = seconds();
            fmi2Component c = start_instance(run, "bench");
            const double elapsed = seconds() - t0;
            if (c == nullptr) {
                fprintf(stderr, "unit_benchmark: the unit failed; nothing measured\n");
                return 1;
            }
            fmi2FreeInstance(c);
            if (i > 0) {
                total += elapsed;
                fastest = elapsed < fastest ? elapsed : fastest;
            }
        }
        printf("instantiate + initialize:  %.2f ms mean, %.2f ms fastest (%d runs after a first)\n",
               1e3 * total / repeats, 1e3 * fastest, repeats);

        /* Memory: ten instances alive at once. */
        const size_t heap_before = heap_in_use();
        const size_t resident_before = resident_bytes();
        fmi2Component instances[kInstances] = {};
        for (int i = 0; i < kInstances; ++i) {
            char name[32];
            snprintf(name, sizeof name, "bench%d", i);
            if ((instances[i] = start_instance(run, name)) == nullptr) {
                for (int j = 0; j < i; ++j) fmi2FreeInstance(instances[j]);
                fprintf(stderr, "unit_benchmark: the unit failed; memory not measured\n");
                return 1;
            }
        }
        const double heap_per = (double)(heap_in_use() - heap_before) / kInstances;
        const double resident_per = (double)(resident_bytes() - resident_before) / kInstances;
        for (fmi2Component c : instances) fmi2FreeInstance(c);
        printf("memory per instance:       %.2f MB heap, %.2f MB resident (%d initialized instances)\n",
               heap_per / 1e6, resident_per / 1e6, kInstances);
    }

    /* The manoeuvre: the steps from the initialized state. */
    fmi2Component c = start_instance(run, "manoeuvre");
    if (c == nullptr) {
        fprintf(stderr, "unit_benchmark: the unit failed; the manoeuvre did not run\n");
        return 1;
    }
    g_first_piece = model_ode_derivatives_pieces[0];
    g_last_piece = model_ode_derivatives_pieces[N_derivative_pieces - 1];
    model_ode_derivatives_pieces[0] = counted_first_piece;
    model_ode_derivatives_pieces[N_derivative_pieces - 1] = timed_last_piece;
    g_steps = 0;
    const double t0 = seconds();
    std::vector<Point> points;
    const long steps = (long)(run.stop_time / run.step + 0.5);
    points.reserve((size_t)steps + 1);
    Point start = {0.0, {}};
    if (!ok(fmi2GetReal(c, kRecorded, 5, start.v))) {
        fprintf(stderr, "unit_benchmark: the recorded values cannot be read\n");
        fmi2FreeInstance(c);
        return 1;
    }
    points.push_back(start);
    double t = 0.0;
    for (long i = 0; i < steps; ++i) {
        const double next = i + 1 == steps ? run.stop_time : (double)(i + 1) * run.step;
        fmi2Status s = close_driver_loop(c) ? fmi2DoStep(c, t, next - t, fmi2True) : fmi2Error;
        Point p = {next, {}};
        if (ok(s)) s = fmi2GetReal(c, kRecorded, 5, p.v);
        if (!ok(s)) {
            fprintf(stderr, "unit_benchmark: the step from t = %.17g failed (status %d)\n", t, (int)s);
            fmi2FreeInstance(c);
            return 1;
        }
        points.push_back(p);
        t = next;
    }
    const double wall = seconds() - t0;
    fmi2Terminate(c);
    fmi2FreeInstance(c);
    printf("manoeuvre 0 to %g s:        %.3f s wall clock, real-time factor %.2f\n", run.stop_time,
           wall, run.stop_time / wall);
    printf("derivative evaluations:    %ld, mean %.2f us each (%.1f %% of the run)\n", g_evaluations,
           g_evaluations > 0 ? 1e6 * g_evaluation_seconds / (double)g_evaluations : 0.0,
           100.0 * g_evaluation_seconds / wall);
    printf("integrator steps:          %ld\n", g_steps);

    if (record != nullptr) {
        FILE* f = fopen(record, "w");
        if (f == nullptr) {
            fprintf(stderr, "unit_benchmark: cannot write %s\n", record);
            return 1;
        }
        for (const Point& p : points) {
            fprintf(f, "%.17g %.17g %.17g %.17g %.17g %.17g\n", p.t, p.v[0], p.v[1], p.v[2], p.v[3],
                    p.v[4]);
        }
        fclose(f);
    }
    if (reference != nullptr) {
        double speed = 0.0, load = 0.0;
        const int common = compare(points, reference_points, &speed, &load);
        printf("largest difference to the reference: speed %.3g m/s, wheel load %.3g N (%d points)\n",
               speed, load, common);
    }
    return 0;
}
