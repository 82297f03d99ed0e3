/* The vehicle unit driven through its FMI functions over its whole
 * manoeuvre, 0 to 25 s, its driver's commands fed back to its steering and
 * motor torque inputs: it stands at rest on its four tyres until the
 * desired speed starts to rise at 5 s, follows the trapezoid up to 15 m/s
 * and back down by 20 s, stays on the road and never produces a NaN. The
 * checks that hold for every unit (threads, saved state, reset) run on it
 * too. One run of the manoeuvre per process serves every assertion. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <sstream>

#include "Zolmar5_model.h"
#include "cosim_harness.h"
#include "qel_model_variables.h"
#include "zolmar5_driver_loop.h"
#include "zolmar5_entries.h"

namespace qel_test {
namespace {

using namespace zolmar5_entries;

/* Columns of the recorded trajectory. */
enum {
    kSpeedColumn,
    kDesiredColumn,
    kXColumn,
    kYColumn,
    kSteeringColumn,
    kLoadColumn,
    kStateColumn = kLoadColumn + 4
};

const double kStopTime = 25.0;
const double kRoadLength = 250.0;  /* the road's reference line runs along x from 0 */
const double kRoadHalfWidth = 4.0; /* lateral extent of the road, either side */

const UnitSpec& zolmar5() {
    static const UnitSpec spec = [] {
        UnitSpec u;
        u.name = "Zolmar5";
        u.library = QEL_UNIT_ZOLMAR5;
        u.token = Zolmar5_guid;
        u.resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
        u.recorded = {kSpeed, kDesiredSpeed, kPositionX, kPositionY, kSteeringCommand};
        u.recorded.insert(u.recorded.end(), kWheelLoads, kWheelLoads + 4);
        for (int i = 0; i < kStates; ++i) {
            u.recorded.push_back(kFirstState + (fmi2ValueReference)i);
        }
        u.stop = kStopTime;
        u.step = 0.02;
        u.snapshot = 12.0; /* in the middle of the plateau at 15 m/s */
        u.tolerance = 1e-3;
        u.coupling = driver_coupling();
        return u;
    }();
    return spec;
}

/* Parameters read at the end of the run: the body masses and gravity. */
std::vector<fmi2ValueReference> body_masses_and_gravity() {
    std::vector<fmi2ValueReference> vrs(std::begin(kBodyMasses), std::end(kBodyMasses));
    vrs.push_back(kGravity);
    return vrs;
}

/* The manoeuvre, run once in this process on first use. */
const RunResult& manoeuvre() {
    static const RunResult run = run_whole(zolmar5(), body_masses_and_gravity());
    return run;
}

std::string value_report(const Trajectory& run, size_t p) {
    std::ostringstream out;
    out << "t = " << run.times[p] << ": speed " << run.at(p, kSpeedColumn) << " m/s, desired "
        << run.at(p, kDesiredColumn) << " m/s, position (" << run.at(p, kXColumn) << ", "
        << run.at(p, kYColumn) << ") m, steering command " << run.at(p, kSteeringColumn)
        << " rad, wheel loads " << run.at(p, kLoadColumn) << ", "
        << run.at(p, kLoadColumn + 1) << ", " << run.at(p, kLoadColumn + 2) << ", "
        << run.at(p, kLoadColumn + 3) << " N";
    return out.str();
}

class Zolmar5Manoeuvre : public ::testing::Test {
protected:
    static void SetUpTestSuite() { manoeuvre(); }
    /* A failed run fails every test; the first one shows the unit's log. */
    void SetUp() override {
        static bool log_shown = false;
        if (!manoeuvre().ok) {
            const std::string& failure = manoeuvre().failure;
            const std::string shown =
                log_shown ? failure.substr(0, failure.find('\n')) + " (its log is shown above)" : failure;
            log_shown = true;
            FAIL() << "the manoeuvre did not run to " << kStopTime << " s: " << shown;
        }
    }
    const Trajectory& run() const { return manoeuvre().trajectory; }

    /* Expects `holds` at every recorded point whose time lies in
     * [from, to]; reports the first point where it does not. */
    template <typename Condition>
    void expect_between(double from, double to, const char* what, Condition holds) {
        size_t checked = 0;
        for (size_t p = 0; p < run().points(); ++p) {
            const double t = run().times[p];
            if (t < from || t > to) {
                continue;
            }
            ++checked;
            if (!holds(p)) {
                ADD_FAILURE() << what << " fails first at " << value_report(run(), p);
                return;
            }
        }
        EXPECT_GT(checked, 0u) << "no point between " << from << " and " << to << " s";
    }
};

TEST_F(Zolmar5Manoeuvre, StandsAtRestOnItsFourTyresBeforeFiveSeconds) {
    double mass = 0.0;
    const std::vector<double>& constants = manoeuvre().constants;
    for (size_t i = 0; i + 1 < constants.size(); ++i) {
        mass += constants[i];
    }
    const double weight = mass * constants.back();
    ASSERT_GT(weight, 0.0) << "mass " << mass << " kg";
    std::ostringstream what;
    what << "speed below 0.05 m/s and wheel loads summing to the weight " << weight << " N ("
         << mass << " kg) within 1 %";
    expect_between(0.0, 5.0 - 1e-9, what.str().c_str(), [&](size_t p) {
        const double loads = (run().at(p, kLoadColumn) + run().at(p, kLoadColumn + 1)) +
                             (run().at(p, kLoadColumn + 2) + run().at(p, kLoadColumn + 3));
        return fabs(run().at(p, kSpeedColumn)) < 0.05 && fabs(loads - weight) <= 0.01 * weight;
    });
}

TEST_F(Zolmar5Manoeuvre, FollowsTheDesiredSpeedFromSixToTwentySeconds) {
    expect_between(6.0, 20.0, "speed within 1 m/s of the desired speed", [&](size_t p) {
        return fabs(run().at(p, kSpeedColumn) - run().at(p, kDesiredColumn)) <= 1.0;
    });
}

TEST_F(Zolmar5Manoeuvre, ReachesATopSpeedOfFifteenMetresPerSecond) {
    size_t top = 0;
    for (size_t p = 1; p < run().points(); ++p) {
        if (run().at(p, kSpeedColumn) > run().at(top, kSpeedColumn)) {
            top = p;
        }
    }
    EXPECT_NEAR(run().at(top, kSpeedColumn), 15.0, 0.5) << "top speed at " << value_report(run(), top);
}

/* The car is built symmetric, so on the straight road it runs straight
 * with hardly any steering: while it holds 15 m/s the driver's look-ahead
 * command stays below 0.005 rad (the road's waviness, odd across the road,
 * asks for a little). */
TEST_F(Zolmar5Manoeuvre, RunsStraightWithLessThanFiveMilliradiansOfSteeringAtTopSpeed) {
    expect_between(10.0, 15.0, "steering command below 0.005 rad", [&](size_t p) {
        return fabs(run().at(p, kSteeringColumn)) < 0.005;
    });
}

/* The brakes hold the car once it has stopped: it neither rolls back nor
 * creeps on. */
TEST_F(Zolmar5Manoeuvre, ComesToRestAfterTheDesiredSpeedReturnsToZero) {
    expect_between(22.0, kStopTime, "speed below 0.02 m/s", [&](size_t p) {
        return fabs(run().at(p, kSpeedColumn)) < 0.02;
    });
}

TEST_F(Zolmar5Manoeuvre, StaysOnTheRoad) {
    expect_between(0.0, kStopTime, "staying on the road (0 <= x <= 250 m, |y| < 4 m)", [&](size_t p) {
        const double x = run().at(p, kXColumn), y = run().at(p, kYColumn);
        return x >= 0.0 && x <= kRoadLength && fabs(y) < kRoadHalfWidth;
    });
}

/* Every state and every recorded output at every point is a number (and
 * finite: an infinite one would turn into NaN at the next operation). */
TEST_F(Zolmar5Manoeuvre, NoStateOrOutputIsEverNaN) {
    const UnitSpec& spec = zolmar5();
    for (size_t p = 0; p < run().points(); ++p) {
        for (size_t k = 0; k < run().width; ++k) {
            if (!isfinite(run().at(p, k))) {
                FAIL() << "value reference " << spec.recorded[k] << " is " << run().at(p, k)
                       << " at t = " << run().times[p];
            }
        }
    }
}

/* What the model description promises of its outputs: none depends on an
 * input directly, so an importer may feed them back to the inputs without
 * an algebraic loop. With the car accelerating at 6.5 s, changing any
 * input and reading the outputs again (the unit evaluates its equations
 * anew for a changed input, at the same states and time) leaves every
 * output as it was, bit for bit. */
TEST(Zolmar5UnitChecks, NoOutputChangesWithAnInputAtTheSameStates) {
    CosimRun run(zolmar5());
    ASSERT_TRUE(run.initialize()) << run.failure();
    ASSERT_TRUE(run.run_to(6.5, nullptr)) << run.failure();
    std::vector<fmi2ValueReference> outputs;
    for (int i = 0; i < model_variables_length; ++i) {
        if (model_variables[i].causality == QEL_CAUSALITY_OUTPUT) outputs.push_back(model_variables[i].vr);
    }
    ASSERT_GE(outputs.size(), 20u);
    const UnitFunctions& f = run.importer().fmi();
    fmi2Component c = run.component();
    const fmi2ValueReference inputs[5] = {kSteeringInput, kMotorTorqueInputs[0], kMotorTorqueInputs[1],
                                          kMotorTorqueInputs[2], kMotorTorqueInputs[3]};
    const double changes[5] = {0.05, 20.0, 20.0, 20.0, 20.0};
    double held[5];
    ASSERT_EQ(f.GetReal(c, inputs, 5, held), fmi2OK);
    /* Setting the inputs to what they hold makes the unit evaluate anew. */
    ASSERT_EQ(f.SetReal(c, inputs, 5, held), fmi2OK);
    std::vector<double> before(outputs.size()), after(outputs.size());
    ASSERT_EQ(f.GetReal(c, outputs.data(), outputs.size(), before.data()), fmi2OK);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(inputs[k]);
        const double changed = held[k] + changes[k];
        ASSERT_EQ(f.SetReal(c, &inputs[k], 1, &changed), fmi2OK);
        ASSERT_EQ(f.GetReal(c, outputs.data(), outputs.size(), after.data()), fmi2OK);
        for (size_t i = 0; i < outputs.size(); ++i) {
            EXPECT_EQ(memcmp(&before[i], &after[i], sizeof(double)), 0)
                << "output " << outputs[i] << " went from " << before[i] << " to " << after[i];
        }
        ASSERT_EQ(f.SetReal(c, &inputs[k], 1, &held[k]), fmi2OK);
    }
}

/* The checks every unit passes; the thread check compares with the shared
 * run of the manoeuvre. */
TEST(Zolmar5UnitChecks, TwoInstancesInTwoThreadsMatchOneInstance) {
    expect_two_threads_match_one(zolmar5(), &manoeuvre());
}

TEST(Zolmar5UnitChecks, StateSavedAtTwelveSecondsContinuesTheRun) {
    expect_restored_state_continues(zolmar5());
}

TEST(Zolmar5UnitChecks, ResetThenSecondRunRepeatsTheFirst) {
    expect_reset_repeats_the_run(zolmar5());
}

}  // namespace
}  // namespace qel_test
