/* The vehicle's whole manoeuvre, 0 to 25 s, with the driver's loop closed
 * only every 0.2, 0.5, 1 or 2.5 s, or once, at the start of a single step
 * of 25 s; each also with the integrator's relative tolerance _cs_rel_tol
 * at 1e-8 instead of 1e-6, and at 1e-10 in steps of 2.5 s and 1e-12 in
 * steps of 1 s. The integrator's internal steps must never be taken for a
 * crawl: every 2,000 of them within a communication step must cover at
 * least 0.04 s at 1e-6, a mean step of 2e-5 s, and less at a tighter
 * tolerance, whose steps are finer (1.9e-3 s at 1e-10, 4e-4 s at 1e-12);
 * no ordinary run comes near. The restarts after every communication
 * point, slow at the finest tolerances, come nearest.
 * With the commands held that long the loop itself is another one (at
 * 1 s the car overshoots the desired speed and leaves the road), so only
 * the run is judged: it reaches 25 s through every point of its grid, with
 * every recorded value a number. Each case is a test of its own, so that
 * they run in parallel. */
#include <gtest/gtest.h>

#include <math.h>

#include <string>

#include "Zolmar5_model.h"
#include "cosim_harness.h"
#include "zolmar5_driver_loop.h"
#include "zolmar5_entries.h"

namespace qel_test {
namespace {

using namespace zolmar5_entries;

const double kStopTime = 25.0;

/* _cs_rel_tol */
const fmi2ValueReference kRelativeTolerance = 5971;

struct LongSteps {
    double step;
    double rel_tol;
};

UnitSpec with_steps(const LongSteps& c) {
    UnitSpec u;
    u.name = "Zolmar5";
    u.library = QEL_UNIT_ZOLMAR5;
    u.token = Zolmar5_guid;
    u.resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    u.recorded = {kSpeed, kPositionX, kPositionY, kSteeringCommand};
    u.recorded.insert(u.recorded.end(), kWheelLoads, kWheelLoads + 4);
    for (int i = 0; i < kStates; ++i) {
        u.recorded.push_back(kFirstState + (fmi2ValueReference)i);
    }
    u.stop = kStopTime;
    u.step = c.step;
    u.coupling = driver_coupling();
    const double rel_tol = c.rel_tol;
    u.prepare = [rel_tol](const UnitFunctions& f, fmi2Component comp) {
        return f.SetReal(comp, &kRelativeTolerance, 1, &rel_tol);
    };
    return u;
}

class Zolmar5LongSteps : public ::testing::TestWithParam<LongSteps> {};

TEST_P(Zolmar5LongSteps, ManoeuvreRunsToItsEnd) {
    const UnitSpec spec = with_steps(GetParam());
    const RunResult run = run_whole(spec);
    ASSERT_TRUE(run.ok) << run.failure;
    const Trajectory& t = run.trajectory;
    ASSERT_EQ(t.points(), (size_t)lround(kStopTime / spec.step) + 1);
    EXPECT_EQ(t.times.back(), kStopTime);
    for (size_t p = 0; p < t.points(); ++p) {
        for (size_t k = 0; k < t.width; ++k) {
            ASSERT_TRUE(isfinite(t.at(p, k)))
                << "value reference " << spec.recorded[k] << " is " << t.at(p, k) << " at t = " << t.times[p];
        }
    }
}

/* Named by the step, and by a tolerance other than the default:
 * 2_5s_tol1e_8. */
std::string case_name(const ::testing::TestParamInfo<LongSteps>& info) {
    std::string name = std::to_string(info.param.step);
    name = name.substr(0, name.find_last_not_of('0') + 1);
    if (name.back() == '.') name.pop_back();
    for (char& ch : name) {
        if (ch == '.') ch = '_';
    }
    name += "s";
    if (info.param.rel_tol != 1e-6) {
        name += "_tol1e_" + std::to_string(lround(-log10(info.param.rel_tol)));
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(CommunicationSteps, Zolmar5LongSteps,
                         ::testing::Values(LongSteps{0.2, 1e-6}, LongSteps{0.5, 1e-6},
                                           LongSteps{1.0, 1e-6}, LongSteps{2.5, 1e-6},
                                           LongSteps{25.0, 1e-6}, LongSteps{0.2, 1e-8},
                                           LongSteps{0.5, 1e-8}, LongSteps{1.0, 1e-8},
                                           LongSteps{2.5, 1e-8}, LongSteps{25.0, 1e-8},
                                           LongSteps{2.5, 1e-10}, LongSteps{1.0, 1e-12}),
                         case_name);

}  // namespace
}  // namespace qel_test
