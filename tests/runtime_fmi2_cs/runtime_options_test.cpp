/* Runtime options take effect wherever FMI 2.0 lets an importer set them:
 * before or after fmi2SetupExperiment, as long as it is before
 * fmi2EnterInitializationMode, where the unit reads them for the last
 * time. Run with the decay test model through its exported functions. */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "decay_layout.h"
#include "running_unit.h"

namespace {

using qel_test::RunningUnit;

const char kDecayToken[] = "d3ca70000000000000000000000000d1";

/* An option's setting: a call that sets it (and what it needs) on a unit. */
struct OptionCase {
    const char* name;
    std::function<fmi2Status(RunningUnit&)> set;
};

const OptionCase kOptions[] = {
    {"_cs_rel_tol 1e-3", [](RunningUnit& u) { return u.set_real(DC_CS_REL_TOL, 1e-3); }},
    {"_cs_solver explicit Euler", [](RunningUnit& u) { return u.set_integer(DC_CS_SOLVER, 1); }},
    {"_cs_step_size 0.05 of the RK2 integrator",
     [](RunningUnit& u) {
         const fmi2Status s = u.set_integer(DC_CS_SOLVER, 2);
         return s != fmi2OK ? s : u.set_real(DC_CS_STEP_SIZE, 0.05);
     }},
};

enum class When { Never, BeforeSetUp, AfterSetUp };

/* x from 0 to 1 in steps of 0.1 (the model's event at 0.5 included), the
 * option set at `when`. */
std::vector<double> run(const OptionCase& option, When when) {
    RunningUnit decay(QEL_UNIT_DECAY, kDecayToken);
    std::vector<double> x;
    if (when == When::BeforeSetUp) {
        EXPECT_EQ(option.set(decay), fmi2OK) << decay.unit.log();
    }
    EXPECT_EQ(decay.fmi.SetupExperiment(decay.c, fmi2False, 0.0, 0.0, fmi2True, 1.0), fmi2OK);
    if (when == When::AfterSetUp) {
        EXPECT_EQ(option.set(decay), fmi2OK) << decay.unit.log();
    }
    EXPECT_EQ(decay.fmi.EnterInitializationMode(decay.c), fmi2OK) << decay.unit.log();
    EXPECT_EQ(decay.fmi.ExitInitializationMode(decay.c), fmi2OK) << decay.unit.log();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(decay.step(0.1), fmi2OK) << decay.unit.log();
        x.push_back(decay.real(DC_X));
    }
    return x;
}

TEST(RuntimeOptions, SetAfterTheExperimentsSetUpTakeEffectAsWhenSetBefore) {
    for (const OptionCase& option : kOptions) {
        SCOPED_TRACE(option.name);
        const std::vector<double> by_default = run(option, When::Never);
        const std::vector<double> before = run(option, When::BeforeSetUp);
        const std::vector<double> after = run(option, When::AfterSetUp);
        EXPECT_NE(before, by_default);
        EXPECT_EQ(after, before);
    }
}

/* The log level set after the set-up holds from the start of
 * initialization: information (level 4) reaches the importer. */
TEST(RuntimeOptions, LogLevelSetAfterTheSetUpHoldsFromInitialization) {
    RunningUnit decay(QEL_UNIT_DECAY, kDecayToken);
    ASSERT_EQ(decay.fmi.SetupExperiment(decay.c, fmi2False, 0.0, 0.0, fmi2True, 1.0), fmi2OK);
    ASSERT_EQ(decay.set_integer(DC_LOG_LEVEL, 4), fmi2OK);
    decay.unit.clear_messages();
    ASSERT_EQ(decay.fmi.EnterInitializationMode(decay.c), fmi2OK);
    ASSERT_EQ(decay.fmi.ExitInitializationMode(decay.c), fmi2OK);
    ASSERT_EQ(decay.step(0.1), fmi2OK);
    EXPECT_TRUE(decay.unit.logged("Starting initialization.")) << decay.unit.log();
    EXPECT_TRUE(decay.unit.logged("Starting doStep")) << decay.unit.log();
}

}  // namespace
