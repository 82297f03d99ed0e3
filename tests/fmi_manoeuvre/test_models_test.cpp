/* The checks that hold for every unit, on the small hand-written test
 * models: two instances in two threads, a state saved mid-run and
 * restored, and a reset followed by a second run. Each model's run crosses
 * its events after the point where the state is saved. And the refusal to
 * set a state's derivative. */
#include <gtest/gtest.h>

#include <math.h>

#include <string>

#include "bouncing_ball_layout.h"
#include "cosim_harness.h"
#include "decay_layout.h"
#include "oscillator_layout.h"
#include "stateless.h"

namespace qel_test {
namespace {

const char kTestResources[] = "file:///tmp/resources";

fmi2Status set_real(const UnitFunctions& f, fmi2Component c, fmi2ValueReference vr, double v) {
    return f.SetReal(c, &vr, 1, &v);
}

std::vector<UnitSpec> test_units() {
    std::vector<UnitSpec> units;
    {
        /* Decay with its rate change at 0.3 and an input that feeds it. */
        UnitSpec u;
        u.name = "decay";
        u.library = QEL_UNIT_DECAY;
        u.token = "d3ca70000000000000000000000000d1";
        u.resources = kTestResources;
        u.recorded = {DC_X, DC_DER_X, DC_Y, DC_K_NOW, DC_TIME};
        u.stop = 1.0;
        u.step = 0.1;
        u.snapshot = 0.2;
        u.tolerance = 1e-5;
        u.prepare = [](const UnitFunctions& f, fmi2Component c) { return set_real(f, c, DC_U, 0.5); };
        units.push_back(u);
    }
    {
        /* Decay with its input closed around it: u = 0.5 x + 0.25 y = x
         * (y = 2 x) before every step. Explicit Euler with the
         * communication step then keeps x at 1 while the rate is 1 and
         * multiplies it by 1 - 0.1 (2 - 1) = 0.9 a step after 0.3. */
        UnitSpec u;
        u.name = "decay_coupled";
        u.library = QEL_UNIT_DECAY;
        u.token = "d3ca70000000000000000000000000d1";
        u.resources = kTestResources;
        u.recorded = {DC_X, DC_U, DC_Y, DC_K_NOW, DC_TIME};
        u.stop = 1.0;
        u.step = 0.1;
        u.snapshot = 0.2;
        u.tolerance = 1e-12;
        u.prepare = [](const UnitFunctions& f, fmi2Component c) {
            const fmi2ValueReference solver = 0x10000000 + DC_CS_SOLVER;
            const fmi2Integer euler = 1;
            return f.SetInteger(c, &solver, 1, &euler);
        };
        u.coupling = {{DC_U, {{0.5, DC_X}, {0.25, DC_Y}}}};
        units.push_back(u);
    }
    {
        /* Oscillator with its algebraic loop and the damping change at 0.35. */
        UnitSpec u;
        u.name = "oscillator";
        u.library = QEL_UNIT_OSCILLATOR;
        u.token = "05c111a7000000000000000000000001";
        u.resources = kTestResources;
        u.recorded = {OS_X1, OS_X2, OS_Y, OS_A1, OS_A2, OS_C_NOW, OS_TIME};
        u.stop = 1.0;
        u.step = 0.05;
        u.snapshot = 0.2;
        u.tolerance = 1e-5;
        u.prepare = [](const UnitFunctions& f, fmi2Component c) {
            return set_real(f, c, OS_FORCE, 0.25);
        };
        units.push_back(u);
    }
    {
        /* Bouncing ball: its state events (the bounces) all come after the
         * saved state. */
        UnitSpec u;
        u.name = "bouncing_ball";
        u.library = QEL_UNIT_BOUNCING_BALL;
        u.token = "0123456789abcdef0123456789abcdef";
        u.resources = kTestResources;
        u.recorded = {BB_H, BB_V, BB_ENERGY, BB_TIME};
        u.stop = 2.0;
        u.step = 0.01;
        u.snapshot = 0.3;
        u.tolerance = 1e-4;
        units.push_back(u);
    }
    {
        /* No states: the relation time > 0.5 turns after the saved state. */
        UnitSpec u;
        u.name = "stateless";
        u.library = QEL_UNIT_STATELESS;
        u.token = "5a7e1e5500000000000000000000005a";
        u.resources = kTestResources;
        u.recorded = {SL_Y, SL_TIME};
        u.stop = 1.0;
        u.step = 0.1;
        u.snapshot = 0.3;
        u.tolerance = 1e-12;
        u.prepare = [](const UnitFunctions& f, fmi2Component c) { return set_real(f, c, SL_U, 0.25); };
        units.push_back(u);
    }
    return units;
}

const std::vector<UnitSpec>& units() {
    static const std::vector<UnitSpec> all = test_units();
    return all;
}

class EveryUnit : public ::testing::TestWithParam<size_t> {
protected:
    const UnitSpec& spec() const { return units()[GetParam()]; }
};

TEST_P(EveryUnit, TwoInstancesInTwoThreadsMatchOneInstance) {
    expect_two_threads_match_one(spec());
}

TEST_P(EveryUnit, RestoredStateContinuesLikeTheUninterruptedRun) {
    expect_restored_state_continues(spec());
}

TEST_P(EveryUnit, ResetThenSecondRunRepeatsTheFirst) { expect_reset_repeats_the_run(spec()); }

/* The harness itself: a run records the start point and one point per
 * step, the last exactly at the stop time, and a value that changes at the
 * first step is seen to differ. */
TEST(CosimHarness, RecordsTheStartAndEveryCommunicationPoint) {
    const UnitSpec& decay = units()[0];
    const RunResult run = run_whole(decay);
    ASSERT_TRUE(run.ok) << run.failure;
    ASSERT_EQ(run.trajectory.points(), 11u);
    EXPECT_EQ(run.trajectory.times.front(), 0.0);
    EXPECT_EQ(run.trajectory.times.back(), 1.0);
    EXPECT_EQ(run.trajectory.at(10, 4), 1.0); /* the unit's own time */
    EXPECT_EQ(first_difference(decay, run.trajectory, run.trajectory), "");

    Trajectory changed = run.trajectory;
    changed.values[1 * changed.width + 0] += 1e-15;
    EXPECT_NE(first_difference(decay, changed, run.trajectory), "");
    EXPECT_EQ(outside_tolerance(decay, changed, run.trajectory), "");
    changed.values[1 * changed.width + 0] += 1e-3;
    EXPECT_NE(outside_tolerance(decay, changed, run.trajectory), "");
}

/* The coupling sets the input from the values at the start of each step:
 * the input recorded after a step is the state recorded before it. */
TEST(CosimHarness, CouplingSetsTheInputsBeforeEveryStep) {
    const UnitSpec& coupled = units()[1];
    ASSERT_EQ(coupled.name, "decay_coupled");
    const RunResult run = run_whole(coupled);
    ASSERT_TRUE(run.ok) << run.failure;
    const Trajectory& t = run.trajectory;
    ASSERT_EQ(t.points(), 11u);
    for (size_t p = 1; p < t.points(); ++p) {
        EXPECT_EQ(t.at(p, 1), t.at(p - 1, 0)) << "u after the step to t = " << t.times[p];
        const double expected = p <= 3 ? 1.0 : pow(0.9, (double)(p - 3));
        EXPECT_NEAR(t.at(p, 0), expected, 1e-14) << "x at t = " << t.times[p];
    }
}

/* A unit that cannot be instantiated reports it with the unit's log. */
TEST(CosimHarness, FailureNamesTheCallAndCarriesTheLog) {
    UnitSpec wrong = units()[0];
    wrong.token = "00000000000000000000000000000000";
    const RunResult run = run_whole(wrong);
    EXPECT_FALSE(run.ok);
    EXPECT_NE(run.failure.find("fmi2Instantiate"), std::string::npos) << run.failure;
    EXPECT_NE(run.failure.find("the unit's log:\n  ["), std::string::npos) << run.failure;
}

std::string unit_name(const ::testing::TestParamInfo<size_t>& info) {
    return units()[info.param].name;
}

/* The derivatives of the test units' states are locals der(<state>) of
 * their descriptions: set at no time, with the reason and the name. */
TEST(TestUnitDerivatives, AreRefusedInEveryPhaseWithTheirNames) {
    const struct {
        const char* library;
        const char* token;
        fmi2ValueReference derivative;
        const char* name;
    } cases[] = {
        {QEL_UNIT_DECAY, "d3ca70000000000000000000000000d1", DC_DER_X, "der(x)"},
        {QEL_UNIT_OSCILLATOR, "05c111a7000000000000000000000001", OS_DER_X1, "der(x1)"},
        {QEL_UNIT_OSCILLATOR, "05c111a7000000000000000000000001", OS_DER_X2, "der(x2)"},
        {QEL_UNIT_BOUNCING_BALL, "0123456789abcdef0123456789abcdef", BB_DER_H, "der(h)"},
    };
    for (const auto& k : cases) {
        Importer importer(k.library);
        const UnitFunctions& f = importer.fmi();
        fmi2Component c = importer.instantiate(k.token, kTestResources);
        ASSERT_NE(c, nullptr) << importer.log();
        const std::string refusal = std::string("Cannot set Real state derivative ") + k.name +
                                    " (<value name=\"variable\">\"#r" + std::to_string(k.derivative) +
                                    "#\"</value>): it is computed by the model";
        for (int phase = 0; phase < 3; ++phase) {
            SCOPED_TRACE(std::string(k.name) + " in phase " + std::to_string(phase));
            if (phase == 1) {
                ASSERT_EQ(f.SetupExperiment(c, fmi2False, 0.0, 0.0, fmi2True, 1.0), fmi2OK);
                ASSERT_EQ(f.EnterInitializationMode(c), fmi2OK) << importer.log();
            } else if (phase == 2) {
                ASSERT_EQ(f.ExitInitializationMode(c), fmi2OK) << importer.log();
            }
            importer.clear_messages();
            EXPECT_EQ(set_real(f, c, k.derivative, 7.0), fmi2Error);
            EXPECT_TRUE(importer.logged(refusal)) << importer.log();
        }
        f.FreeInstance(c);
    }
}

INSTANTIATE_TEST_SUITE_P(TestModels, EveryUnit, ::testing::Range<size_t>(0, 5), unit_name);

}  // namespace
}  // namespace qel_test
