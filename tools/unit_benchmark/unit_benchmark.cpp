/* Measures the vehicle unit through its FMI functions, as an importer uses
 * it:
 *   - instantiate plus initialize (setup, enter and exit initialization),
 *     the mean and the fastest of several runs;
 *   - memory per instance: the growth of the heap and of the resident set
 *     while ten initialized instances are alive, divided by ten;
 *   - the whole manoeuvre (0 to the stop time in communication steps): its
 *     real-time factor (simulated seconds per wall-clock second), the
 *     number of derivative evaluations and their mean cost.
 *
 *     unit_benchmark [resources folder] [stop time] [communication step]
 *
 * A derivative evaluation is counted and timed by wrapping the first and
 * the last piece of the derivative sequence. Any failure of the unit is
 * reported with the unit's own messages and ends the program with exit
 * code 1. */
#include <limits.h>
#include <malloc.h>
#include <math.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "Zolmar5_model.h"
#include "Zolmar5_pieces.h"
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

/* ---- Counting derivative evaluations ---------------------------------------- */

model_piece_t g_first_piece = nullptr;
model_piece_t g_last_piece = nullptr;
long g_evaluations = 0;
double g_evaluation_started = 0.0;
double g_evaluation_seconds = 0.0;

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
    const char* resources_uri;
    double stop_time;
    const fmi2CallbackFunctions* callbacks;
};

/* A new instance, initialized for a run to the stop time; null after a
 * failure, which is reported. */
fmi2Component start_instance(const Run& run, const char* name) {
    fmi2Component c = fmi2Instantiate(name, fmi2CoSimulation, Zolmar5_guid, run.resources_uri,
                                      run.callbacks, fmi2False, fmi2True);
    if (c == nullptr) {
        fprintf(stderr, "unit_benchmark: instantiation of %s failed\n", name);
        return nullptr;
    }
    const char* failed = nullptr;
    if (!ok(fmi2SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2True, run.stop_time))) {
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

}  // namespace

int main(int argc, char** argv) {
    const char* resources = argc > 1 ? argv[1] : ZOLMAR5_RESOURCES;
    const double stop_time = argc > 2 ? atof(argv[2]) : 25.0;
    const double step = argc > 3 ? atof(argv[3]) : 0.01;
    char absolute[PATH_MAX];
    if (realpath(resources, absolute) == nullptr || !(stop_time > 0.0) || !(step > 0.0)) {
        fprintf(stderr,
                "usage: unit_benchmark [resources folder] [stop time > 0] [step > 0]\n"
                "(resources folder %s not found or bad numbers)\n", resources);
        return 2;
    }
    static char uri[3 * PATH_MAX + 8];
    file_uri(absolute, uri, sizeof uri);
    const fmi2CallbackFunctions callbacks = {logger, calloc, free, nullptr, nullptr};
    const Run run = {uri, stop_time, &callbacks};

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
           heap_per / 1048576.0, resident_per / 1048576.0, kInstances);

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
    const double t0 = seconds();
    const long steps = (long)(stop_time / step + 0.5);
    double t = 0.0;
    for (long i = 0; i < steps; ++i) {
        const double next = i + 1 == steps ? stop_time : (double)(i + 1) * step;
        const fmi2Status s = close_driver_loop(c) ? fmi2DoStep(c, t, next - t, fmi2True) : fmi2Error;
        if (!ok(s)) {
            fprintf(stderr, "unit_benchmark: the step from t = %.17g failed (status %d)\n", t, (int)s);
            fmi2FreeInstance(c);
            return 1;
        }
        t = next;
    }
    const double wall = seconds() - t0;
    fmi2Terminate(c);
    fmi2FreeInstance(c);
    printf("manoeuvre 0 to %g s:        %.3f s wall clock, real-time factor %.1f\n", stop_time, wall,
           stop_time / wall);
    printf("derivative evaluations:    %ld, mean %.2f us each (%.1f %% of the run)\n", g_evaluations,
           g_evaluations > 0 ? 1e6 * g_evaluation_seconds / (double)g_evaluations : 0.0,
           100.0 * g_evaluation_seconds / wall);
    return 0;
}
