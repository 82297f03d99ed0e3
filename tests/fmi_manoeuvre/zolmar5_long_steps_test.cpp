/* The vehicle's whole manoeuvre, 0 to 25 s, with the driver's loop closed
 * only every 0.2, 0.5 or 1 s, or once, at the start of a single step of
 * 25 s. A communication step may take as many internal integrator steps as
 * its length over 2e-5 s (at least 2,000): the longest steps take up to
 * 614 in a step of 0.2 s (of 10,000 allowed), 2,192 in one of 0.5 s (of
 * 25,000) and 3,988 in one of 1 s (of 50,000); the step of 25 s, whose
 * commands are those of the start, where the car stands, some 500 (of
 * 1,250,000). With the commands held that long the loop itself is another
 * one (at 1 s the car overshoots the desired speed and leaves the road),
 * so only the run is judged: it reaches 25 s through every point of its
 * grid, with every recorded value a number. Each step size is a test of
 * its own, so that they run in parallel. */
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

UnitSpec with_step(double step) {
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
    u.step = step;
    u.coupling = driver_coupling();
    return u;
}

class Zolmar5LongSteps : public ::testing::TestWithParam<double> {};

TEST_P(Zolmar5LongSteps, ManoeuvreRunsToItsEnd) {
    const UnitSpec spec = with_step(GetParam());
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

INSTANTIATE_TEST_SUITE_P(CommunicationSteps, Zolmar5LongSteps, ::testing::Values(0.2, 0.5, 1.0, 25.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                             std::string name = std::to_string(info.param);
                             name = name.substr(0, name.find_last_not_of('0') + 1);
                             if (name.back() == '.') name.pop_back();
                             for (char& ch : name) {
                                 if (ch == '.') ch = '_';
                             }
                             return name + "s";
                         });

}  // namespace
}  // namespace qel_test
