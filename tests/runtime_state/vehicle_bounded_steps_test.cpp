/* Values an importer's user may mistype, and a damaged saved state, that
 * drive the vehicle's integrator into steps far finer than any ordinary
 * run takes. Run as the README's manoeuvre runs them, each case ends
 * sooner than the whole ordinary manoeuvre would, with an error that says
 * why: the steps collapse in place (no progress), or they crawl, 2,000
 * internal steps covering less than 0.04 s, and the message names the
 * states that hold them down. The end comes as soon in one communication
 * step of 25 s, or of 1 s, as in steps of 0.02 s, and at an integrator
 * tolerance of 1e-10, whose least advance is smaller, as at the default
 * 1e-6. Without it some of them ran for hours: a start height of 0 steps
 * at about 5e-11 s, a tyre stiffness of 2500 instead of 250000 or a wheel
 * mass given in grams needed minutes for every step of 0.02 s, and so did
 * a saved state in which a wheel spins at 1e10 rad/s.
 *
 * How long a case may take is measured against the ordinary manoeuvre in
 * the same process, in processor time, so that neither a slower machine
 * nor other tests running beside this one move the bound: a fixed number
 * of seconds held on one machine and failed on another of half its
 * speed. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "Zolmar5_model.h"
#include "cosim_harness.h"
#include "vehicle_state_layout.h"
#include "wall_clock.h"
#include "zolmar5_driver_loop.h"
#include "zolmar5_entries.h"

namespace qel_test {
namespace {

using namespace zolmar5_entries;

/* The whole ordinary manoeuvre, 25 s in steps of 0.02 s, costs about 46
 * times its first second (125.7 s of processor time against 2.72 s on a
 * 2.0 GHz Xeon; most of the work comes after the car sets off). A case
 * may cost no more than that; the costliest take about half of it. */
const double kWholeRunInFirstSeconds = 46.0;

/* _cs_rel_tol */
const fmi2ValueReference kRelativeTolerance = 5971;

const char* const kTooManySteps = "The communication step takes too many internal steps: ";
const char* const kNoProgress = "The integration makes no progress: ";

struct Hostile {
    const char* name;
    /* A parameter set before initialization (none when 0). */
    fmi2ValueReference parameter;
    double value;
    /* Whether the driver's loop is closed before every step. */
    bool loop_closed;
    /* The run goes from 0 towards this time in communication steps of
     * this length. */
    double until;
    double step;
    /* Where the state is saved, damaged and restored (none when 0): the
     * working state of the integrator at `damaged_state` (a state's
     * index) then holds 1e10, and one step follows. */
    double saved_at;
    int damaged_state;
    /* How the run ends. */
    const char* message;
    /* _cs_rel_tol, when not the default. */
    double rel_tol = 0;
};

void PrintTo(const Hostile& h, std::ostream* out) { *out << h.name; }

const Hostile kHostile[] = {
    /* vehicle.chassis start height above the road, 0.30216 m; also in one
     * step over the whole manoeuvre. */
    {"StartHeightZero", 5893, 0.0, true, 0.1, 0.02, 0, 0, kTooManySteps},
    {"StartHeightZeroInOneStepOf25s", 5893, 0.0, true, 25.0, 25.0, 0, 0, kTooManySteps},
    /* vehicle.chassis.wheel_1.forces.CZ, 250000 N/m; also in steps of 1 s. */
    {"TyreStiffness2500", 4509, 2500.0, true, 1.0, 0.02, 0, 0, kTooManySteps},
    {"TyreStiffness2500InStepsOf1s", 4509, 2500.0, true, 25.0, 1.0, 0, 0, kTooManySteps},
    {"TyreStiffness2500InStepsOf1sAt1e_10", 4509, 2500.0, true, 25.0, 1.0, 0, 0, kTooManySteps,
     1e-10},
    /* The mass of wheel 1, 20 kg, given in grams. */
    {"WheelMassInGrams", 4702, 20000.0, true, 1.0, 0.02, 0, 0, kTooManySteps},
    /* vehicle.chassis.body.massProperties.body.I_11, without the loop. */
    {"BodyInertiaNegative", 453, -530.0, false, 2.0, 0.02, 0, 0, kTooManySteps},
    {"BodyInertiaHugeNegative", 453, -1e300, true, 0.02, 0.02, 0, 0, kTooManySteps},
    /* A lever arm of the rear left suspension: the steps collapse below
     * the rounding of the time in the fifth step. */
    {"LeverArmNegative", 3298, -1.0, true, 0.2, 0.02, 0, 0, kNoProgress},
    /* vehicle.chassis.wheel_1.hubSpinRate at 1e10 rad/s, 7 s into the
     * manoeuvre. */
    {"SavedWheelSpinHuge", 0, 0.0, true, 7.02, 0.02, 7.0, 19, kTooManySteps},
};

UnitSpec vehicle(const Hostile& h) {
    UnitSpec u;
    u.name = "Zolmar5";
    u.library = QEL_UNIT_ZOLMAR5;
    u.token = Zolmar5_guid;
    u.resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    u.stop = 25.0;
    u.step = h.step;
    if (h.loop_closed) u.coupling = driver_coupling();
    if (h.parameter != 0) {
        const fmi2ValueReference vr[2] = {h.parameter, kRelativeTolerance};
        const double value[2] = {h.value, h.rel_tol};
        const size_t n = h.rel_tol > 0 ? 2 : 1;
        u.prepare = [vr, value, n](const UnitFunctions& f, fmi2Component c) {
            return f.SetReal(c, vr, n, value);
        };
    }
    return u;
}

/* Saves the state, puts 1e10 into one working state of the integrator in
 * its serialized form, and restores that. */
void restore_damaged(CosimRun& run, const Hostile& h) {
    const UnitFunctions& f = run.importer().fmi();
    fmi2Component c = run.component();
    fmi2FMUstate state = nullptr;
    ASSERT_TRUE(run.save_state(&state)) << run.failure();
    size_t size = 0;
    ASSERT_EQ(f.SerializedFMUstateSize(c, state, &size), fmi2OK);
    std::vector<char> bytes(size);
    ASSERT_EQ(f.SerializeFMUstate(c, state, bytes.data(), size), fmi2OK);
    run.free_state(&state);
    const VehicleStateLayout layout(bytes);
    set_field<double>(bytes, layout.working_states + 8 * (size_t)h.damaged_state, 1e10);
    ASSERT_EQ(f.DeSerializeFMUstate(c, bytes.data(), bytes.size(), &state), fmi2OK)
        << run.importer().log();
    ASSERT_TRUE(run.restore_state(state, h.saved_at)) << run.failure();
    run.free_state(&state);
}

/* The processor time the ordinary manoeuvre takes for its first second,
 * the driver's loop closed, in an instance of its own. */
double ordinary_first_second() {
    const Hostile ordinary{"Ordinary", 0, 0.0, true, 1.0, 0.02, 0, 0, nullptr};
    const UnitSpec spec = vehicle(ordinary);
    CosimRun run(spec);
    const double started = processor_seconds();
    EXPECT_TRUE(run.initialize() && run.run_to(ordinary.until, nullptr)) << run.failure();
    return processor_seconds() - started;
}

/* The number the log gave first as <value name="NAME">, or NaN. */
double logged_value(const Importer& importer, const char* name) {
    const std::string text = importer.log();
    const std::string key = std::string("<value name=\"") + name + "\">";
    const size_t at = text.find(key);
    return at == std::string::npos ? NAN : strtod(text.c_str() + at + key.size(), nullptr);
}

class VehicleBoundedSteps : public ::testing::TestWithParam<Hostile> {};

TEST_P(VehicleBoundedSteps, EndsSoonerThanTheOrdinaryRunWithAnErrorThatSaysWhy) {
    const Hostile& h = GetParam();
    /* The first second is measured before the case and again after it, so
     * that a change in what the machine does meanwhile counts for both. */
    const double before = ordinary_first_second();
    const UnitSpec spec = vehicle(h);
    CosimRun run(spec);
    const double started = processor_seconds();
    ASSERT_TRUE(run.initialize()) << run.failure();
    std::string how_it_ended;
    if (h.saved_at > 0) {
        ASSERT_TRUE(run.run_to(h.saved_at, nullptr)) << run.failure();
        restore_damaged(run, h);
        if (HasFatalFailure()) return;
        /* The step after the restore takes the state's own inputs. */
        const fmi2Status s =
            run.importer().fmi().DoStep(run.component(), h.saved_at, h.until - h.saved_at, fmi2True);
        how_it_ended = s == fmi2Error ? "fmi2DoStep returned Error" : "another status";
    } else {
        EXPECT_FALSE(run.run_to(h.until, nullptr)) << "reached t = " << h.until;
        how_it_ended = run.failure();
    }
    const double cost = processor_seconds() - started;
    const double after = ordinary_first_second();
    const double first_second = 0.5 * (before + after);
    EXPECT_LT(cost, kWholeRunInFirstSeconds * first_second)
        << "the case took " << cost << " s and the ordinary manoeuvre's first second " << before
        << " s before it and " << after << " s after it; the run ended at t = " << run.time();
    EXPECT_NE(how_it_ended.find("fmi2DoStep returned Error"), std::string::npos) << how_it_ended;
    EXPECT_TRUE(run.importer().logged(h.message)) << log_excerpt(run.importer());
    if (h.message == kTooManySteps) {
        /* How far it came, at what mean step size, what may be wrong, and
         * which states (by their names) hold the steps down. */
        EXPECT_TRUE(run.importer().logged("<value name=\"mean_h\">")) << log_excerpt(run.importer());
        EXPECT_TRUE(run.importer().logged("<value name=\"t\">")) << log_excerpt(run.importer());
        EXPECT_TRUE(run.importer().logged("A parameter or start value may be mistyped"));
        EXPECT_TRUE(run.importer().logged("at the relative tolerance _cs_rel_tol of <value "
                                          "name=\"rel_tol\">"))
            << log_excerpt(run.importer());
        EXPECT_TRUE(run.importer().logged("<value name=\"state\">\"vehicle.")) << log_excerpt(run.importer());
        /* The tolerance the run used, and the least advance the crawl check
         * takes from it: 0.04 s at the default 1e-6, and below it 0.04 s
         * times the cube root of the tolerance over 1e-6 (1.857e-3 s at
         * 1e-10). The message gives 6 digits. Only below the default does
         * it say that the tolerance may be too tight. */
        const double rel_tol = h.rel_tol > 0 ? h.rel_tol : 1e-6;
        const double least_advance = rel_tol < 1e-6 ? 0.04 * cbrt(rel_tol / 1e-6) : 0.04;
        EXPECT_NEAR(logged_value(run.importer(), "rel_tol") / rel_tol, 1.0, 1e-5)
            << log_excerpt(run.importer());
        EXPECT_NEAR(logged_value(run.importer(), "least_advance") / least_advance, 1.0, 1e-5)
            << log_excerpt(run.importer());
        EXPECT_EQ(run.importer().logged("A relative tolerance far tighter than the model needs "
                                        "also makes the steps finer."),
                  rel_tol < 1e-6)
            << log_excerpt(run.importer());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, VehicleBoundedSteps, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<Hostile>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qel_test
