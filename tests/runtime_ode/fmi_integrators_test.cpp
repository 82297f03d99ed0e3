/* The four integrators through the exported FMI functions of the test
 * models, against the exact solution (CVODE) or the exact discrete
 * solution of the fixed-step methods, with a time event at 0.3 where the
 * decay rate changes from 1 to 2. */
#include <gtest/gtest.h>

#include <math.h>

#include "decay_layout.h"
#include "running_unit.h"
#include "stateless.h"

namespace {

using qel_test::RunningUnit;

const char kDecayToken[] = "d3ca70000000000000000000000000d1";
const char kStatelessToken[] = "5a7e1e5500000000000000000000005a";

struct MethodCase {
    const char* name;
    int method;
    double expected; /* x(1) */
    double tolerance;
};

const MethodCase kMethods[] = {
    {"CVODE", 0, exp(-0.3) * exp(-2.0 * 0.7), 1e-6},
    /* Per step of 0.1: Euler multiplies by 1 - kh, the midpoint method by
     * 1 - kh + (kh)^2 / 2. */
    {"Euler", 1, pow(0.9, 3) * pow(0.8, 7), 1e-12},
    {"RK2", 2, pow(0.905, 3) * pow(0.82, 7), 1e-12},
};

TEST(Integrators, DecayWithATimeEventFollowsEachMethodsSolution) {
    for (const MethodCase& m : kMethods) {
        RunningUnit decay(QEL_UNIT_DECAY, kDecayToken);
        ASSERT_EQ(decay.set_integer(DC_CS_SOLVER, m.method), fmi2OK);
        ASSERT_EQ(decay.set_integer(DC_LOG_LEVEL, 4), fmi2OK);
        ASSERT_EQ(decay.initialize(), fmi2OK) << m.name;
        /* A step that ends on the event leaves it to the next step. */
        ASSERT_EQ(decay.run_to(0.3, 0.1), fmi2OK) << m.name;
        EXPECT_EQ(decay.real(DC_K_NOW), 1.0) << m.name;
        EXPECT_TRUE(decay.unit.logged("Detected time event at the final time.")) << m.name;
        ASSERT_EQ(decay.run_to(1.0, 0.1), fmi2OK) << m.name;
        EXPECT_EQ(decay.real(DC_K_NOW), 2.0) << m.name;
        EXPECT_NEAR(decay.real(DC_X), m.expected, m.tolerance) << m.name;
        EXPECT_DOUBLE_EQ(decay.real(DC_Y), 2 * decay.real(DC_X)) << m.name;
    }
}

TEST(Integrators, FixedStepWithinACommunicationStep) {
    /* One communication step of 1 with an integrator step of 0.05: twenty
     * steps, six before the event and fourteen after it. */
    RunningUnit decay(QEL_UNIT_DECAY, kDecayToken);
    ASSERT_EQ(decay.set_integer(DC_CS_SOLVER, 1), fmi2OK);
    ASSERT_EQ(decay.set_real(DC_CS_STEP_SIZE, 0.05), fmi2OK);
    ASSERT_EQ(decay.initialize(), fmi2OK);
    ASSERT_EQ(decay.step(1.0), fmi2OK);
    EXPECT_NEAR(decay.real(DC_X), pow(0.95, 6) * pow(0.9, 14), 1e-12);
}

TEST(Integrators, FixedStepSizeThatCannotAdvanceTimeIsRefusedWhenSet) {
    for (double h : {0.0, -0.01, (double)INFINITY, (double)NAN}) {
        RunningUnit decay(QEL_UNIT_DECAY, kDecayToken);
        ASSERT_EQ(decay.set_integer(DC_CS_SOLVER, 2), fmi2OK);
        ASSERT_EQ(decay.set_real(DC_CS_STEP_SIZE, 0.05), fmi2OK);
        EXPECT_EQ(decay.set_real(DC_CS_STEP_SIZE, h), fmi2Error) << h;
        EXPECT_TRUE(decay.unit.logged("_cs_step_size")) << h;
        EXPECT_TRUE(decay.unit.logged("a positive finite number")) << h;
        /* The refused value is not stored: the unit runs with the step it had. */
        EXPECT_EQ(decay.real(DC_CS_STEP_SIZE), 0.05) << h;
        ASSERT_EQ(decay.initialize(), fmi2OK) << h;
        EXPECT_EQ(decay.step(0.1), fmi2OK) << h;
    }
}

TEST(Integrators, NoStateSolverIsRefusedForAModelWithStates) {
    RunningUnit decay(QEL_UNIT_DECAY, kDecayToken);
    ASSERT_EQ(decay.set_integer(DC_CS_SOLVER, 3), fmi2OK);
    EXPECT_EQ(decay.initialize(), fmi2Error);
    EXPECT_TRUE(decay.unit.logged("Can only use the 'no state' solver for models without states, "
                                  "please choose another solver."));
}

TEST(Integrators, ModelWithoutStatesStepsWithTheNoStateSolver) {
    RunningUnit model(QEL_UNIT_STATELESS, kStatelessToken);
    ASSERT_EQ(model.set_real(SL_U, 1.0), fmi2OK);
    ASSERT_EQ(model.initialize(), fmi2OK);
    ASSERT_EQ(model.run_to(0.5, 0.1), fmi2OK);
    EXPECT_DOUBLE_EQ(model.real(SL_Y), 3.0 + 0.5);
    EXPECT_FALSE(model.boolean(SL_LATE));
    /* The relation time > 0.5 is found at the end of the step that
     * crosses it. */
    ASSERT_EQ(model.step(0.1), fmi2OK);
    EXPECT_TRUE(model.boolean(SL_LATE));
    ASSERT_EQ(model.set_real(SL_U, 2.0), fmi2OK);
    ASSERT_EQ(model.run_to(1.0, 0.1), fmi2OK);
    EXPECT_DOUBLE_EQ(model.real(SL_Y), 6.0 + 1.0);
}

}  // namespace
