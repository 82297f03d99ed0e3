/* The nine temperature-unit labels and the temperatures converted into the
 * chosen units: the units 0 to 3 of the unit table, and selectors outside
 * it, which get the Kelvin label with a warning, as their temperatures
 * stay in kelvin. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dependent_inputs.h"

namespace {

struct UnitCase {
    double unit;
    const char* label;
    double converted;  /* of 300 K */
    bool warns;
};

const UnitCase kUnits[] = {
    {0, "(unit: )", 300.0, false},
    {1, "(unit: Kelvin)", 300.0, false},
    {2, "(unit: Celsius)", 300.0 - 273.15, false},
    {3, "(unit: Fahrenheit)", (300.0 - 273.15) * 1.8 + 32, false},
    {4, "(unit: Kelvin)", 300.0, true},
    {-1, "(unit: Kelvin)", 300.0, true},
    {2147483647.0, "(unit: Kelvin)", 300.0, true},
};

void PrintTo(const UnitCase& c, std::ostream* os) { *os << "unit " << c.unit; }

class TemperatureLabels : public ::testing::TestWithParam<UnitCase> {};

TEST_P(TemperatureLabels, LabelAndConversionFollowTheUnit) {
    const UnitCase& c = GetParam();
    zolmar5_test::Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    for (int i = 21747; i <= 21751; ++i) model.at(i) = c.unit;
    /* Temperatures of battery and motors 2 to 4, and one of the limits. */
    for (int i : {9710, 9806, 9808, 9865, 9867, 9924, 9926, 10119}) model.at(i) = 300.0;
    model.clear_log();
    ASSERT_EQ(model.run(dependent_test::piece(6)), 0) << model.text();
    for (int k = 188; k <= 196; ++k) EXPECT_EQ(dependent_test::get_string(model, k), c.label) << k;
    for (int i : {12460, 12482, 12483, 12497, 12498, 12512, 12513, 12568}) {
        EXPECT_EQ(model.at(i), c.converted) << i;
    }
    /* One warning per unit selector (battery pack and four motors). */
    EXPECT_EQ(model.count("TemperatureUnit"), c.warns ? 5 : 0) << model.text();
}

/* Named by the selector: Unit0 to Unit4, UnitMinus1, Unit2147483647. */
INSTANTIATE_TEST_SUITE_P(Units, TemperatureLabels, ::testing::ValuesIn(kUnits),
                         [](const ::testing::TestParamInfo<UnitCase>& info) {
                             const long long unit = (long long)info.param.unit;
                             return unit < 0 ? "UnitMinus" + std::to_string(-unit)
                                             : "Unit" + std::to_string(unit);
                         });

TEST(TemperatureLabel, FahrenheitFillsTheLabelExactly) {
    zolmar5_test::Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    model.at(21747) = 3;
    model.at(9710) = 273.15;
    ASSERT_EQ(model.run(dependent_test::piece(6)), 0) << model.text();
    EXPECT_EQ(dependent_test::get_string(model, 188).size(), 18u);
    EXPECT_EQ(model.at(12460), 32.0);
}

TEST(TemperatureLabel, ANotANumberSelectorIsShownInKelvin) {
    zolmar5_test::Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    model.at(21747) = NAN;
    model.at(9710) = 300.0;
    ASSERT_EQ(model.run(dependent_test::piece(6)), 0) << model.text();
    EXPECT_EQ(dependent_test::get_string(model, 188), "(unit: Kelvin)");
    EXPECT_EQ(model.at(12460), 300.0);
    EXPECT_EQ(model.count("TemperatureUnit"), 1);
}

TEST(TemperatureLabel, ASecondEvaluationReplacesTheLabels) {
    zolmar5_test::Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    model.at(21749) = 2;
    ASSERT_EQ(model.run(dependent_test::piece(6)), 0) << model.text();
    EXPECT_EQ(dependent_test::get_string(model, 191), "(unit: Celsius)");
    model.at(21749) = 3;
    ASSERT_EQ(model.run(dependent_test::piece(6)), 0) << model.text();
    EXPECT_EQ(dependent_test::get_string(model, 191), "(unit: Fahrenheit)");
    EXPECT_EQ(dependent_test::get_string(model, 192), "(unit: Fahrenheit)");
}

/* A converted temperature against its converted limits: 1 above the upper
 * or below the lower limit, 0 at a limit and for NaN. */
TEST(TemperatureLimitFlags, CompareTheConvertedValues) {
    zolmar5_test::Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    ASSERT_EQ(dependent_test::run_pieces(model, 6, 9), 0) << model.text();
    struct Case {
        double value, upper, lower;
        double above, below;
    };
    const Case cases[] = {{50, 40, 0, 1, 0}, {-5, 40, 0, 0, 1}, {40, 40, 0, 0, 0}, {NAN, 40, 0, 0, 0}};
    for (const Case& c : cases) {
        model.at(12460) = c.value;
        model.at(12568) = c.upper;
        model.at(12569) = c.lower;
        ASSERT_EQ(model.run(dependent_test::piece(10)), 0) << model.text();
        EXPECT_EQ(model.at(21895), c.above) << c.value;
        EXPECT_EQ(model.at(21896), c.below) << c.value;
    }
}

}  // namespace
