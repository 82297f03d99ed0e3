/* Forms of piece 3 that go beyond copies and arithmetic: Modelica div as a
 * truncated 32-bit integer, the extreme of four integers, the quotient
 * chosen by a boolean. */
#include <gtest/gtest.h>

#include <math.h>

#include "Zolmar5_init_dependent/dependent_forms.h"
#include "dependent_test_support.h"
#include "wrapped_calls.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

// Selected inputs are placed in z, the third dependent-parameter piece is run, and its results are
// compared with values worked out by hand. Besides the results, the tests look at how they came
// about: the texts handed to qel_divide_equation, the recorded qel_min and qel_max calls, and the
// warnings in the log. This function gives the piece the form that run and run_traced take. Inputs
// have to be set before the run, and most tests build a fresh model for each case.
int piece3(qel_t* qel) { return model_init_eval_dependent_parameters_3(qel); }

const char kAmbientDiv[] =
    "div(vehicle.powertrain.batteryPack.thermal.adaptAmbient.batteryGeometry.ns, "
    "vehicle.powertrain.batteryPack.thermal.adaptAmbient.batteryGeometry.gs)";

/* Integer 21685 = div(ns, gs) of the ambient adapter's battery geometry. */
TEST(IntegerQuotient, TruncatesTowardZeroAndDefinesEveryOtherQuotient) {
    const double nan = NAN, inf = INFINITY;
    // Inputs, the expected integer quotient, and whether a division by zero is to be reported.
    struct Case {
        double ns, gs, result;
        bool warns;
    };
    // 100 / 16 = 6.25 gives 6 and -7 / 2 = -3.5 gives -3. Whatever does not fit an int gives
    // -2147483648, but only a zero divisor also warns. The last case reaches the same number as a
    // proper quotient, so the result alone does not tell an error.
    const Case cases[] = {
        {96, 16, 6, false},           {100, 16, 6, false},
        {3, 2, 1, false},             {7, 2, 3, false},
        {-7, 2, -3, false},           {0, 5, 0, false},
        {7, 0, -2147483648.0, true},  {-7, 0, -2147483648.0, true},
        {0, 0, -2147483648.0, true},  {nan, 2, -2147483648.0, false},
        {inf, 2, -2147483648.0, false}, {-inf, 2, -2147483648.0, false},
        {1e10, 1, -2147483648.0, false}, {2147483647, 1, 2147483647, false},
        {-2147483648.0, 1, -2147483648.0, false},
    };
    for (const Case& c : cases) {
        // A new model for each case keeps the message count below to this one run.
        Zolmar5Model model(3);
        model.at(21544) = c.ns;
        model.at(21546) = c.gs;
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(piece3, &events), 0);
        // Comparing bits tells 0 from -0, which an ordinary comparison treats as equal.
        EXPECT_EQ(bits(model.at(21685)), bits(c.result)) << c.ns << " / " << c.gs;
        EXPECT_EQ(model.count("DivideByZero"), c.warns ? 1 : 0) << c.ns << " / " << c.gs;
        if (c.warns) {
            EXPECT_TRUE(model.logged(kAmbientDiv));
        }
    }
}

TEST(IntegerQuotient, ConversionOfTheQuotient) {
    const double nan = NAN, inf = INFINITY;
    // The fraction is cut off before the range matters: 2147483647.9 still fits, while
    // 2147483648.0 does not and turns into the most negative integer. -0.5 has to give a positive
    // zero.
    const double cases[][2] = {
        {3.9, 3},
        {-3.9, -3},
        {-0.5, 0},
        {2147483647.9, 2147483647},
        {-2147483648.9, -2147483648.0},
        {2147483648.0, -2147483648.0},
        {-2147483649.0, -2147483648.0},
        {nan, -2147483648.0},
        {inf, -2147483648.0},
        {-inf, -2147483648.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(bits(zolmar5::truncated_int32(c[0])), bits(c[1])) << c[0];
    }
}

TEST(IntegerQuotient, ByTheLiteralOneKeepsTheCountAndItsText) {
    Zolmar5Model model;
    model.at(21564) = 96.0;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece3, &events), 0);
    EXPECT_EQ(model.at(21705), 96.0);
    const std::vector<std::string> texts = texts_of(events, "qel_divide_equation");
    ASSERT_GE(texts.size(), 2u);
    // Counted from the end: these two are the sixth and fifth from last of the piece's divisions,
    // so a division added or removed after them shifts the indices. Dividing by the literal 1
    // still goes through the runtime function.
    EXPECT_EQ(texts[texts.size() - 6], "div(vehicle.powertrain.batteryPack.ns, 1)");
    EXPECT_EQ(texts[texts.size() - 5], "div(vehicle.powertrain.batteryPack.np, 1)");
}

/* Integers 21681 (min) and 21682 (max) of 21533, 21536, 21539, 21542. */
TEST(FourWayExtreme, PairsTheLastTwoFirst) {
    Zolmar5Model model;
    set(model, 21533, {3});
    set(model, 21536, {1});
    set(model, 21539, {4});
    set(model, 21542, {2});
    // Has to exist before the run in order to record its calls.
    WrappedCalls wrapped;
    ASSERT_EQ(model.run(piece3), 0);
    EXPECT_EQ(model.at(21681), 1.0);
    EXPECT_EQ(model.at(21682), 4.0);
    using Pairs = std::vector<std::pair<double, double>>;
    Pairs mins, maxs;
    // Splits the calls by function while keeping their order, which is what the test compares.
    for (const WrappedCall& c : wrapped.calls()) {
        if (c.name == "qel_min") mins.emplace_back(c.x, c.y);
        if (c.name == "qel_max") maxs.emplace_back(c.x, c.y);
    }
    ASSERT_GE(mins.size(), 3u);
    ASSERT_GE(maxs.size(), 3u);
    // For 3, 1, 4, 2 the last pair goes first: min(4, 2) = 2, then min(3, 1) = 1, then min(1, 2) =
    // 1. The maxima give 4, 3 and max(3, 4) = 4 in the same way.
    const Pairs min_order = {{4, 2}, {3, 1}, {1, 2}};
    const Pairs max_order = {{4, 2}, {3, 1}, {3, 4}};
    // Only the first three calls are compared, since the piece may go on to take other extremes.
    EXPECT_EQ(Pairs(mins.begin(), mins.begin() + 3), min_order);
    EXPECT_EQ(Pairs(maxs.begin(), maxs.begin() + 3), max_order);
}

TEST(FourWayExtreme, OfEqualIntegers) {
    Zolmar5Model model;
    // Another group of four, with results in 21707 and 21708. With all inputs tied, minimum and
    // maximum have to agree.
    for (int i : {21583, 21586, 21589, 21592}) model.at(i) = 2.0;
    ASSERT_EQ(model.run(piece3), 0);
    EXPECT_EQ(model.at(21707), 2.0);
    EXPECT_EQ(model.at(21708), 2.0);
}

/* The battery's nominal charge (9696) and motor 1's reduced inertia
 * (9752): the quotient only where the flag is exactly true. */
TEST(ConditionalQuotient, DividesOnlyWhenItsFlagIsTrue) {
    const double nan = NAN;
    struct Case {
        double flag, numerator, denominator, alternative;
        double result;
        int divisions;
        bool warns;
    };
    // With the flag at 1, 2.0e5 / 400 = 500 by one division. At 0, 0.5 or NaN the alternative 7 is
    // taken and no division is made, so even a zero denominator raises no warning.
    const Case battery[] = {
        {1.0, 2.0e5, 400.0, 7.0, 500.0, 1, false},
        {0.0, 2.0e5, 400.0, 7.0, 7.0, 0, false},
        {0.0, 2.0e5, 0.0, 7.0, 7.0, 0, false},
        {nan, 2.0e5, 400.0, 7.0, 7.0, 0, false},
        {0.5, 2.0e5, 400.0, 7.0, 7.0, 0, false},
        {1.0, 2.0e5, 0.0, 7.0, INFINITY, 1, true},
    };
    const std::string battery_text =
        "vehicle.powertrain.batteryPack.core.energyNom / vehicle.powertrain.batteryPack.core.vNom";
    for (const Case& c : battery) {
        Zolmar5Model model(3);
        model.at(21784) = c.flag;
        model.at(5339) = c.numerator;
        model.at(5337) = c.denominator;
        model.at(5338) = c.alternative;
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(piece3, &events), 0);
        EXPECT_EQ(model.at(9696), c.result) << c.flag;
        int n = 0;
        // The piece makes other divisions too, so only those with the battery's text are counted.
        for (const std::string& t : texts_of(events, "qel_divide_equation")) n += t == battery_text;
        EXPECT_EQ(n, c.divisions) << c.flag;
        EXPECT_EQ(model.logged("DivideByZero"), c.warns) << c.flag;
    }
    // The denominator is squared before dividing: 0.5 / 10 ^ 2 = 0.005.
    const Case motor[] = {
        {1.0, 0.5, 10.0, 7.0, 0.005, 1, false},
        {0.0, 0.5, 10.0, 7.0, 7.0, 0, false},
        {1.0, 0.5, 0.0, 7.0, INFINITY, 1, true},
    };
    const std::string motor_text =
        "vehicle.powertrain.motor1.mechanical.J_total / vehicle.powertrain.motor1.mechanical.ratio ^ 2";
    for (const Case& c : motor) {
        Zolmar5Model model(3);
        model.at(21808) = c.flag;
        model.at(5456) = c.numerator;
        model.at(5458) = c.denominator;
        model.at(5457) = c.alternative;
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(piece3, &events), 0);
        EXPECT_EQ(model.at(9752), c.result) << c.flag;
        // Entry 9751 takes the unsquared ratio whatever the flag says.
        EXPECT_EQ(model.at(9751), c.denominator);
        int n = 0;
        for (const std::string& t : texts_of(events, "qel_divide_equation")) n += t == motor_text;
        EXPECT_EQ(n, c.divisions) << c.flag;
        // Searching for the motor's own text ties the warning to this quotient.
        EXPECT_EQ(model.logged(motor_text), c.warns) << c.flag;
    }
}

}  // namespace
}  // namespace zolmar5_test
