/* Input derivatives: real inputs extrapolated inside one communication
 * step, the refusals of bad orders, of too many inputs and of variables
 * that are not real inputs. */
#include <gtest/gtest.h>

#include <math.h>

#include "decay_layout.h"
#include "running_unit.h"

namespace {

using qel_test::RunningUnit;

const char kDecayToken[] = "d3ca70000000000000000000000000d1";
const fmi2ValueReference kU = DC_U;
const fmi2ValueReference kNegatedU = DC_U | 0x8000000u;

/* der(x) = u: with k = 0 the state integrates the input. */
class InputDerivatives : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(decay.set_real(DC_K, 0.0), fmi2OK);
        ASSERT_EQ(decay.set_real(DC_K_AFTER, 0.0), fmi2OK);
        ASSERT_EQ(decay.set_real(DC_U_THRESHOLD, 1e9), fmi2OK);
        ASSERT_EQ(decay.set_real(DC_CS_REL_TOL, 1e-10), fmi2OK);
        ASSERT_EQ(decay.set_real(kU, 2.0), fmi2OK);
        ASSERT_EQ(decay.initialize(), fmi2OK);
    }
    fmi2Status derivative(fmi2ValueReference vr, int order, double value) {
        return decay.fmi.SetRealInputDerivatives(decay.c, &vr, 1, &order, &value);
    }
    bool logged(const std::string& text) const { return decay.unit.logged(text); }

    RunningUnit decay{QEL_UNIT_DECAY, kDecayToken};
};

TEST_F(InputDerivatives, FirstOrderDerivativeExtrapolatesTheInput) {
    ASSERT_EQ(derivative(kU, 1, 1.0), fmi2OK);
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    /* The model was last evaluated at the end of the step. */
    EXPECT_DOUBLE_EQ(decay.real(DC_U_SEEN), 2.5);
    EXPECT_NEAR(decay.real(DC_X), 1.0 + 2.0 * 0.5 + 0.5 * 0.25, 1e-8);
}

TEST_F(InputDerivatives, OrdersOfOneInputCombineAndLastForOneStep) {
    ASSERT_EQ(derivative(kU, 1, 1.0), fmi2OK);
    ASSERT_EQ(derivative(kU, 3, 6.0), fmi2OK);
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    const double h = 0.5;
    const double u_end = 2.0 + h + h * h * h;
    EXPECT_DOUBLE_EQ(decay.real(DC_U_SEEN), u_end);
    const double x_end = 1.0 + 2.0 * h + h * h / 2 + h * h * h * h / 4;
    EXPECT_NEAR(decay.real(DC_X), x_end, 1e-8);
    /* The next step keeps the input where the last one left it. */
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    EXPECT_DOUBLE_EQ(decay.real(DC_U_SEEN), u_end);
    EXPECT_NEAR(decay.real(DC_X), x_end + u_end * 0.5, 1e-8);
}

TEST_F(InputDerivatives, SecondOrderDerivativeIsHalvedByItsFactor) {
    ASSERT_EQ(derivative(kU, 2, 4.0), fmi2OK);
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    EXPECT_DOUBLE_EQ(decay.real(DC_U_SEEN), 2.0 + 0.5);
}

TEST_F(InputDerivatives, NegatedAliasExtrapolatesTheSameInput) {
    ASSERT_EQ(derivative(kNegatedU, 1, -1.0), fmi2OK);
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    EXPECT_DOUBLE_EQ(decay.real(DC_U_SEEN), 2.5);
}

TEST_F(InputDerivatives, UnsupportedOrdersAreRefusedAfterEarlierEntries) {
    for (int order : {0, 4}) {
        decay.unit.clear_messages();
        const fmi2ValueReference vrs[] = {kU, kU};
        const fmi2Integer orders[] = {1, order};
        const fmi2Real values[] = {1.0, 5.0};
        EXPECT_EQ(decay.fmi.SetRealInputDerivatives(decay.c, vrs, 2, orders, values), fmi2Error);
        EXPECT_TRUE(logged("Failed to set the input derivative, un-supported order: <value "
                           "name=\"order\">" + std::to_string(order) + "</value>"))
            << decay.unit.log();
    }
    /* The first-order entries before the refused ones were stored. */
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    EXPECT_DOUBLE_EQ(decay.real(DC_U_SEEN), 2.5);
}

TEST_F(InputDerivatives, MoreDistinctReferencesThanInputsAreRefused) {
    ASSERT_EQ(derivative(kU, 1, 1.0), fmi2OK);
    EXPECT_EQ(derivative(kNegatedU, 1, 1.0), fmi2Error);
    EXPECT_TRUE(logged("Failed to set the input derivative, inconsistent number of real inputs."));
}

TEST_F(InputDerivatives, OnlyRealInputsTakeDerivatives) {
    const struct {
        const char* name;
        fmi2ValueReference vr;
    } refused[] = {
        {"state", DC_X},
        {"algebraic", DC_Y},
        {"parameter", DC_K},
        {"integer input", qel_test::integer_vr(DC_M)},
        {"real type bits on an integer input", DC_M},
    };
    for (const auto& r : refused) {
        decay.unit.clear_messages();
        EXPECT_EQ(derivative(r.vr, 1, 100.0), fmi2Error) << r.name;
        EXPECT_TRUE(logged("is not a real input.")) << r.name;
    }
    /* Nothing was stored: the step integrates the constant input. */
    ASSERT_EQ(decay.step(0.5), fmi2OK);
    EXPECT_NEAR(decay.real(DC_X), 1.0 + 2.0 * 0.5, 1e-8);
    EXPECT_DOUBLE_EQ(decay.real(DC_Y), 2 * decay.real(DC_X));
}

TEST_F(InputDerivatives, NullComponentIsFatal) {
    const fmi2Integer order = 1;
    const double value = 1;
    EXPECT_EQ(decay.fmi.SetRealInputDerivatives(nullptr, &kU, 1, &order, &value), fmi2Fatal);
    EXPECT_EQ(decay.fmi.DoStep(nullptr, 0, 0.1, fmi2True), fmi2Fatal);
    EXPECT_EQ(decay.fmi.GetRealStatus(nullptr, fmi2LastSuccessfulTime, nullptr), fmi2Fatal);
}

}  // namespace
