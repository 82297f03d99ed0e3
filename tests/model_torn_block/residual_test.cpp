/* Residuals of the torn multibody block and the quotient-rule form of its
 * normalised vectors, on values chosen to show each case. */
#include <gtest/gtest.h>

#include <math.h>
#include <cmath>

#include "torn_block_fixture.h"

namespace {

using torn_block_test::TornBlockModel;

/* The front steering shaft: p = z[25413..25415], q = z[25401..25403], their
 * derivatives z[33191..33193], z[33182..33184] and second derivatives
 * z[34288..34290], z[34279..34281]; T = z[37828]; R = z[34297]. */
struct ShaftCase {
    const char* what;
    double p1;     /* with q = (1, 0, 0): u = p1 */
    double T;
    double expected; /* residual 9; NAN: not a number; INFINITY: not finite */
    int warnings;
};

/* Warnings logged: each is one node, however many lines its text takes. */
int warnings(const TornBlockModel& model) {
    const std::string text = model.text();
    int n = 0;
    for (size_t at = text.find("<DivideByZero"); at != std::string::npos;
         at = text.find("<DivideByZero", at + 1)) {
        ++n;
    }
    return n;
}

double residual_9(TornBlockModel& model, const ShaftCase& c,
                  std::vector<zolmar5_trace::Event>* events = nullptr) {
    for (int i = 0; i < model.size(); ++i) model.at(i) = 0.0;
    model.at(25413) = c.p1;
    model.at(25401) = 1.0;
    model.at(33191) = 0.5;   /* p' */
    model.at(33183) = 0.25;  /* q'_2 */
    model.at(34288) = 2.0;   /* p''_1 */
    model.at(37828) = c.T;
    model.at(34297) = 0.125; /* R */
    double residual[22];
    zolmar5_trace::Recording recording;
    torn_block_0_residuals(model.qel(), residual);
    if (events != nullptr) *events = recording.events();
    return residual[9];
}

TEST(TornBlockResiduals, SteeringShaftResidualGuardsItsDerivatives) {
    const ShaftCase cases[] = {
        /* u = 1.5 and u = -1.5: both guarded derivatives vanish, r = -R. */
        {"above the interval", 1.5, 2.0, -0.125, 0},
        {"below the interval", -1.5, 2.0, -0.125, 0},
        /* u = 1 exactly: the derivatives are used and c = 1:
         * u' = p'1 q1 = 0.5, u'' = p''1 q1 = 2, D1 = (0.5 * -2)/(2T) = -0.25,
         * r = (2*2 - (-0.25)*0.5)/4 - R. */
        {"on the bound", 1.0, 2.0, (2.0 * 2.0 - (-0.25) * 0.5) / 4.0 - 0.125, 0},
        {"not a number", NAN, 2.0, NAN, 0},
        {"zero root", 0.5, 0.0, INFINITY, 2},
    };
    for (const ShaftCase& c : cases) {
        TornBlockModel model;
        const double r = residual_9(model, c);
        if (isnan(c.expected)) {
            EXPECT_TRUE(isnan(r)) << c.what;
        } else if (isinf(c.expected)) {
            EXPECT_FALSE(isfinite(r)) << c.what;
        } else {
            EXPECT_EQ(r, c.expected) << c.what;
        }
        EXPECT_EQ(warnings(model), c.warnings) << c.what;
    }
    /* The zero root divides with the first quotient's text, then the
     * second's; both are the model's source texts of the quotients. */
    TornBlockModel model;
    std::vector<zolmar5_trace::Event> events;
    residual_9(model, cases[4], &events);
    const auto calls = zolmar5_test::calls(events);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].second.rfind("((- 2 * min(1, max(-1, vehicle.chassis.frontSuspension.steering."
                                    "steeringShaft.p_2[1] * ", 0),
              0u);
    EXPECT_EQ(calls[0].second.size(), 2062u);
    EXPECT_EQ(calls[1].second.rfind("(noEvent(if 1 < max(-1, vehicle.chassis.frontSuspension.steering."
                                    "steeringShaft.p_2[1] * ", 0),
              0u);
    EXPECT_EQ(calls[1].second.size(), 6222u);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_divide_equation"), 2);
}

TEST(TornBlockResiduals, DotProductsAndBodyBalance) {
    TornBlockModel model;
    for (int i = 0; i < model.size(); ++i) model.at(i) = 0.0;
    model.at(25326) = 1.0; /* p = (1, 0, 0) */
    model.at(25330) = 2.0;
    model.at(25331) = 3.0;
    model.at(25332) = 4.0;
    model.at(25323) = 1.0; /* q = (1, 0, 0) */
    model.at(25367) = 2.0;
    model.at(25368) = 3.0;
    model.at(25369) = 4.0;
    /* Residual 2 with w = 0: (r1 f3 - r3 f1) + J2 . a - t. */
    model.at(12366) = 2.0;
    model.at(12368) = 3.0;
    model.at(31726) = 5.0;
    model.at(31728) = 7.0;
    for (int k = 0; k < 3; ++k) {
        model.at(14521 + k) = 1.0 + k;
        model.at(31743 + k) = 0.5 * (k + 1);
    }
    model.at(31716) = 1.5;
    double residual[22];
    torn_block_0_residuals(model.qel(), residual);
    EXPECT_EQ(residual[14], 2.0);
    EXPECT_EQ(residual[16], -2.0);
    EXPECT_EQ(residual[2], (2.0 * 7.0 - 3.0 * 5.0) + ((1.0 * 0.5 + 2.0 * 1.0) + 3.0 * 1.5) - 1.5);
    /* The lower inner joints' residuals are differences from 0, not
     * negations: with no torque they are +0.0. */
    for (int i : {1, 3, 5, 7}) {
        EXPECT_EQ(residual[i], 0.0) << i;
        EXPECT_FALSE(std::signbit(residual[i])) << i;
    }
    /* A rack without mass leaves only its net force. */
    model.at(7655) = 0.0;
    model.at(22241) = 1.0;
    model.at(25544) = 9.0;
    model.at(25533) = 2.5;
    torn_block_0_residuals(model.qel(), residual);
    EXPECT_EQ(residual[19], -2.5);
}

int assign_function = 0;
int run_assign_function(qel_t* qel) {
    torn_block_0_assign[assign_function](qel);
    return 0;
}

/* Second derivative of a normalised vector, r = (3, 4, 0), r' = (0, 0, 1),
 * r'' = 0, |r| = 5: the steering shaft's first instance (scaled by
 * z[21462]) computed alone, everything else of its function at zero. */
TEST(TornBlockForms, NormalisedVectorSecondDerivative) {
    for (double factor : {1.0, -1.0}) {
        TornBlockModel model;
        for (int i = 0; i < model.size(); ++i) model.at(i) = 0.0;
        model.at(25437) = 3.0;
        model.at(25438) = 4.0;
        model.at(34258) = 1.0;
        model.at(25316) = 5.0;
        model.at(21462) = factor;
        int f = 0;
        while (f + 1 < torn_block_0_n_assign_functions && torn_block_0_assign_first[f + 1] <= 3597) {
            ++f;
        }
        ASSERT_LE(torn_block_0_assign_first[f], 3593);
        assign_function = f;
        ASSERT_EQ(model.run(run_assign_function), 0);
        EXPECT_EQ(model.at(34260), -0.024000000000000004 * factor);
        EXPECT_EQ(model.at(34261), (-4.0 / 125.0) * factor);
        EXPECT_EQ(model.at(34262), 0.0);
    }
}

}  // namespace
