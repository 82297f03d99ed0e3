/* Reading and writing variables by value reference, through the FMI
 * functions of the bouncing-ball test model. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bouncing_ball_layout.h"
#include "importer.h"

namespace {

const char kToken[] = "0123456789abcdef0123456789abcdef";

constexpr fmi2ValueReference kNegated = 0x8000000;

fmi2ValueReference integer_ref(int index) { return 0x10000000u + index; }
fmi2ValueReference boolean_ref(int index) { return 0x20000000u + index; }
fmi2ValueReference string_ref(int index) { return 0x30000000u + index; }

class ValueAccess : public ::testing::Test {
protected:
    void SetUp() override {
        c = unit.instantiate(kToken, "file:///tmp/resources");
        ASSERT_NE(c, nullptr);
        unit.clear_messages();
    }
    void TearDown() override { fmi.FreeInstance(c); }

    double real(fmi2ValueReference vr) {
        double v = NAN;
        EXPECT_EQ(fmi.GetReal(c, &vr, 1, &v), fmi2OK);
        return v;
    }

    qel_test::Importer unit{QEL_UNIT_BOUNCING_BALL};
    const qel_test::UnitFunctions& fmi = unit.fmi();
    fmi2Component c = nullptr;
};

TEST_F(ValueAccess, ReadsStartValuesOfEveryType) {
    EXPECT_EQ(real(BB_G), 9.81);
    EXPECT_EQ(real(BB_E), 0.8);
    fmi2ValueReference ints[] = {integer_ref(BB_LOG_LEVEL), integer_ref(BB_MAX_BOUNCES)};
    fmi2Integer iv[2] = {0, 0};
    ASSERT_EQ(fmi.GetInteger(c, ints, 2, iv), fmi2OK);
    EXPECT_EQ(iv[0], 3);
    EXPECT_EQ(iv[1], 100);
    fmi2ValueReference b = boolean_ref(BB_LOG_TO_FILE);
    fmi2Boolean bv = 7;
    ASSERT_EQ(fmi.GetBoolean(c, &b, 1, &bv), fmi2OK);
    EXPECT_EQ(bv, fmi2False);
    fmi2ValueReference s[] = {string_ref(0), string_ref(1)};
    fmi2String sv[2] = {nullptr, nullptr};
    ASSERT_EQ(fmi.GetString(c, s, 2, sv), fmi2OK);
    EXPECT_STREQ(sv[0], "bouncing ball");
    EXPECT_STREQ(sv[1], "red");
}

TEST_F(ValueAccess, DependentParametersFollowTheirInputsOnRead) {
    EXPECT_DOUBLE_EQ(real(BB_V_IMPACT), std::sqrt(2 * 9.81 * 1.0));
    fmi2ValueReference h0 = BB_H0;
    double two = 2.0;
    ASSERT_EQ(fmi.SetReal(c, &h0, 1, &two), fmi2OK);
    EXPECT_DOUBLE_EQ(real(BB_V_IMPACT), std::sqrt(2 * 9.81 * 2.0));
}

TEST_F(ValueAccess, FailedParameterEvaluationIsReportedOnRead) {
    fmi2ValueReference h0 = BB_H0;
    double negative = -1.0;
    ASSERT_EQ(fmi.SetReal(c, &h0, 1, &negative), fmi2OK);
    fmi2ValueReference v = BB_V_IMPACT;
    double out = 0;
    EXPECT_EQ(fmi.GetReal(c, &v, 1, &out), fmi2Error);
    EXPECT_TRUE(unit.logged("AssertionError"));
    EXPECT_TRUE(unit.logged("DependentParametersEvaluationFailed"));
}

TEST_F(ValueAccess, NegatedAliasesStoreAndReadTheNegatedValue) {
    fmi2ValueReference alias = BB_DRAG | kNegated;
    double set = 1.5;
    ASSERT_EQ(fmi.SetReal(c, &alias, 1, &set), fmi2OK);
    EXPECT_EQ(real(BB_DRAG), -1.5);
    EXPECT_EQ(real(alias), 1.5);

    /* The integrator option takes 0 to 3: -2 through the alias stores 2. */
    fmi2ValueReference ialias = integer_ref(BB_CS_SOLVER) | kNegated;
    fmi2Integer minus_two = -2;
    ASSERT_EQ(fmi.SetInteger(c, &ialias, 1, &minus_two), fmi2OK);
    fmi2ValueReference plain = integer_ref(BB_CS_SOLVER);
    fmi2Integer got = 0;
    ASSERT_EQ(fmi.GetInteger(c, &plain, 1, &got), fmi2OK);
    EXPECT_EQ(got, 2);
}

struct Refusal {
    fmi2ValueReference vr;
    const char* message;
};

TEST_F(ValueAccess, RefusesProtectedVariablesBeforeWritingAnything) {
    const Refusal reals[] = {
        {BB_G, "Cannot set Real constant"},
        {BB_MASS, "Cannot set Real final parameter"},
        {BB_RADIUS, "Cannot set Real evaluated parameter"},
        {BB_V_IMPACT, "Cannot set Real dependent parameter"},
        {BB_ENERGY, "Cannot set Real output"},
        {BB_ENERGY | kNegated, "Cannot set Real output"},
    };
    for (const Refusal& r : reals) {
        unit.clear_messages();
        /* A valid reference first: it must stay unwritten. */
        fmi2ValueReference vrs[] = {BB_E, r.vr};
        double values[] = {0.1, 42.0};
        EXPECT_EQ(fmi.SetReal(c, vrs, 2, values), fmi2Error) << r.message;
        EXPECT_TRUE(unit.logged("CannotSetVariable")) << r.message;
        EXPECT_TRUE(unit.logged(r.message)) << r.message;
        EXPECT_TRUE(unit.logged("#r" + std::to_string(r.vr) + "#")) << r.message;
        EXPECT_EQ(real(BB_E), 0.8) << r.message;
    }
    unit.clear_messages();
    fmi2ValueReference structural = integer_ref(BB_MAX_BOUNCES);
    fmi2Integer n = 3;
    EXPECT_EQ(fmi.SetInteger(c, &structural, 1, &n), fmi2Error);
    EXPECT_TRUE(unit.logged("Cannot set Integer structural parameter"));

    unit.clear_messages();
    fmi2ValueReference name = string_ref(0);
    fmi2String text = "other";
    EXPECT_EQ(fmi.SetString(c, &name, 1, &text), fmi2Error);
    EXPECT_TRUE(unit.logged("Cannot set String constant"));
}

TEST_F(ValueAccess, RefusesValueReferencesThatDoNotFitTheCall) {
    const fmi2ValueReference bad_reals[] = {
        integer_ref(BB_LOG_LEVEL),  /* integer type bits on a real call */
        0x40000000u + BB_E,         /* no such type */
        BB_LOG_LEVEL,               /* real type bits on an integer entry */
        5000,                       /* outside the vector */
        0x7FFFFFF,                  /* largest index */
    };
    for (fmi2ValueReference vr : bad_reals) {
        unit.clear_messages();
        double v = 1.0;
        EXPECT_EQ(fmi.SetReal(c, &vr, 1, &v), fmi2Error) << vr;
        EXPECT_EQ(fmi.GetReal(c, &vr, 1, &v), fmi2Error) << vr;
        EXPECT_TRUE(unit.logged("InvalidValueReference")) << vr;
        EXPECT_TRUE(unit.logged("does not refer to a <value name=\"type\">Real</value> variable"))
            << unit.log();
    }
    fmi2ValueReference far_string = string_ref(2);
    fmi2String s = nullptr;
    EXPECT_EQ(fmi.GetString(c, &far_string, 1, &s), fmi2Error);
    fmi2ValueReference real_as_bool = boolean_ref(BB_E);
    fmi2Boolean b = 0;
    EXPECT_EQ(fmi.GetBoolean(c, &real_as_bool, 1, &b), fmi2Error);
    EXPECT_EQ(fmi.GetReal(c, nullptr, 1, nullptr), fmi2Error);
}

TEST_F(ValueAccess, MissingArraysAreRefusedWithTheirCountAndType) {
    const fmi2ValueReference e = BB_E;
    double v = 0.0;
    fmi2Integer i = 0;
    struct Case {
        fmi2Status status;
        const char* expected;
    };
    const Case cases[] = {
        {fmi.SetReal(c, nullptr, 2, &v),
         "Argument vr must not be null when setting <value name=\"count\">2</value> "
         "<value name=\"type\">Real</value> values"},
        {fmi.GetInteger(c, nullptr, 3, &i),
         "Argument vr must not be null when reading <value name=\"count\">3</value> "
         "<value name=\"type\">Integer</value> values"},
        {fmi.GetReal(c, &e, 1, nullptr),
         "Argument value must not be null when accessing <value name=\"count\">1</value> "
         "<value name=\"type\">Real</value> values"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(k.status, fmi2Error) << k.expected;
        EXPECT_TRUE(unit.logged(k.expected)) << unit.log();
    }
    EXPECT_FALSE(unit.logged("%s")) << unit.log();
}

TEST_F(ValueAccess, StringsAreCopiedAndTypeChecked) {
    fmi2ValueReference colour = string_ref(1);
    char buffer[] = "blue";
    fmi2String text = buffer;
    ASSERT_EQ(fmi.SetString(c, &colour, 1, &text), fmi2OK);
    buffer[0] = 'g';
    fmi2String got = nullptr;
    ASSERT_EQ(fmi.GetString(c, &colour, 1, &got), fmi2OK);
    EXPECT_STREQ(got, "blue");

    fmi2ValueReference not_string = BB_E;
    EXPECT_EQ(fmi.SetString(c, &not_string, 1, &text), fmi2Error);
    EXPECT_TRUE(unit.logged("Error setting string, value reference points to non-string."));
    fmi2String none = nullptr;
    EXPECT_EQ(fmi.SetString(c, &colour, 1, &none), fmi2Error);
}

TEST_F(ValueAccess, BooleansAreNarrowedAndWidened) {
    fmi2ValueReference b = boolean_ref(BB_LOG_TO_FILE);
    fmi2Boolean yes = 5;  /* any non-zero value is true */
    ASSERT_EQ(fmi.SetBoolean(c, &b, 1, &yes), fmi2OK);
    fmi2Boolean got = 0;
    ASSERT_EQ(fmi.GetBoolean(c, &b, 1, &got), fmi2OK);
    EXPECT_EQ(got, fmi2True);
    fmi2Boolean no = 0;
    ASSERT_EQ(fmi.SetBoolean(c, &b, 1, &no), fmi2OK);
    ASSERT_EQ(fmi.GetBoolean(c, &b, 1, &got), fmi2OK);
    EXPECT_EQ(got, fmi2False);
}

TEST_F(ValueAccess, RefusesRealInputsThatAreNotFiniteAndStoresNothing) {
    fmi2ValueReference wind = BB_WIND;
    double three = 3.0;
    ASSERT_EQ(fmi.SetReal(c, &wind, 1, &three), fmi2OK);
    const double bad[] = {NAN, INFINITY, -INFINITY};
    for (double v : bad) {
        unit.clear_messages();
        /* A valid reference first: it must stay unwritten. */
        fmi2ValueReference refs[] = {BB_E, BB_WIND};
        double values[] = {0.1, v};
        EXPECT_EQ(fmi.SetReal(c, refs, 2, values), fmi2Error) << v;
        EXPECT_TRUE(unit.logged("InvalidInputValue")) << v;
        EXPECT_TRUE(unit.logged("#r" + std::to_string(BB_WIND) + "#")) << v;
        EXPECT_EQ(real(BB_WIND), 3.0) << v;
        EXPECT_EQ(real(BB_E), 0.8) << v;
    }
    /* The negated alias of the input is refused the same way. */
    fmi2ValueReference alias = BB_WIND | kNegated;
    double nan = NAN;
    EXPECT_EQ(fmi.SetReal(c, &alias, 1, &nan), fmi2Error);
    EXPECT_EQ(real(BB_WIND), 3.0);
    /* Large finite inputs and non-finite values of other reals are stored. */
    double large = 1e300;
    EXPECT_EQ(fmi.SetReal(c, &wind, 1, &large), fmi2OK);
    EXPECT_EQ(real(BB_WIND), 1e300);
    fmi2ValueReference state = BB_H;
    EXPECT_EQ(fmi.SetReal(c, &state, 1, &nan), fmi2OK);
}

TEST_F(ValueAccess, InputsAndStatesAreWritable) {
    fmi2ValueReference refs[] = {BB_WIND, BB_H};
    double values[] = {3.0, 0.25};
    ASSERT_EQ(fmi.SetReal(c, refs, 2, values), fmi2OK);
    EXPECT_EQ(real(BB_WIND), 3.0);
    EXPECT_EQ(real(BB_H), 0.25);
}

}  // namespace
