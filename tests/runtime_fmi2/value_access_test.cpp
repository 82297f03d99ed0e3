/* Reading and writing variables by value reference, through the FMI
 * functions of the bouncing-ball test model. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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
    /* The error, not only the assertion's warning, says why. */
    bool said = false;
    for (const qel_test::Message& m : unit.messages()) {
        said = said || (m.status == fmi2Error &&
                        m.text == "<DependentParametersEvaluationFailed category=\"error\">Error "
                                  "evaluating dependent parameters and start values: Start height h0 "
                                  "must not be negative</DependentParametersEvaluationFailed>");
    }
    EXPECT_TRUE(said) << unit.log();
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
        EXPECT_TRUE(unit.logged("Real input wind (<value name=\"variable\">\"#r" +
                                std::to_string(BB_WIND) + "#\"</value>) must be a finite number"))
            << unit.log();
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
    fmi2ValueReference parameter = BB_DRAG;
    EXPECT_EQ(fmi.SetReal(c, &parameter, 1, &nan), fmi2OK);
}

/* What an importer may set, and when, by FMI 2.0's rules: parameters
 * (published or not) until initialization, inputs always, locals (the
 * states' derivatives among them), outputs and calculated values never.
 * Each refusal says why and leaves every value of the call unwritten. It
 * names the variable by FMI's placeholder #<type><value reference>#, and
 * where the model description lists the reference, by its name before it:
 * an importer that does not replace the placeholder still shows the
 * name. */
enum Phase { kInstantiated, kInitializing, kInitialized };

struct Setting {
    const char* what;
    fmi2ValueReference vr;
    char type; /* r, i, b or s */
    const char* name; /* in the description; null: not listed */
    /* The refusal's message in each phase, the variable at %s; null:
     * accepted. */
    const char* refusal[3];
};

const char kParameterAfter[] = "parameter %s after initialization";
const char kLocal[] = "local variable %s: it is computed";
const char kOutput[] = "output %s: outputs are computed";
const char kOtherAfter[] = "variable %s after initialization: only inputs";
const char kDerivative[] = "state derivative %s: it is computed by the model";

const Setting kSettings[] = {
    {"published parameter", BB_E, 'r', "e", {nullptr, kParameterAfter, kParameterAfter}},
    {"its negated alias", BB_E | kNegated, 'r', nullptr, {nullptr, kParameterAfter, kParameterAfter}},
    {"runtime option", BB_CS_STEP_SIZE, 'r', "_cs_step_size", {nullptr, kParameterAfter, kParameterAfter}},
    {"integer runtime option", integer_ref(BB_LOG_LEVEL), 'i', "_log_level",
     {nullptr, kParameterAfter, kParameterAfter}},
    {"boolean runtime option", boolean_ref(BB_LOG_TO_FILE), 'b', "_runtime_log_to_file",
     {nullptr, kParameterAfter, kParameterAfter}},
    {"string parameter, not published", string_ref(1), 's', nullptr,
     {nullptr, kParameterAfter, kParameterAfter}},
    {"input", BB_WIND, 'r', "wind", {nullptr, nullptr, nullptr}},
    {"state", BB_H, 'r', "h", {kLocal, kLocal, kLocal}},
    {"output", BB_ENERGY, 'r', "energy", {kOutput, kOutput, kOutput}},
    {"derivative", BB_DER_V, 'r', "der(v)", {kDerivative, kDerivative, kDerivative}},
    {"derivative's negated alias", BB_DER_H | kNegated, 'r', nullptr,
     {kDerivative, kDerivative, kDerivative}},
    {"discrete, not published", boolean_ref(BB_IN_CONTACT), 'b', nullptr,
     {nullptr, kOtherAfter, kOtherAfter}},
};

std::string message(const char* fmt, const Setting& s) {
    char placeholder[80];
    snprintf(placeholder, sizeof placeholder, "<value name=\"variable\">\"#%c%u#\"</value>", s.type,
             s.vr);
    const std::string variable =
        s.name != nullptr ? std::string(s.name) + " (" + placeholder + ")" : std::string(placeholder);
    char text[300];
    snprintf(text, sizeof text, fmt, variable.c_str());
    return text;
}

TEST_F(ValueAccess, SetsWhatFmiAllowsInEachPhaseAndRefusesTheRestWithTheReason) {
    for (int phase = kInstantiated; phase <= kInitialized; ++phase) {
        qel_test::Importer importer(QEL_UNIT_BOUNCING_BALL);
        const qel_test::UnitFunctions& f = importer.fmi();
        fmi2Component u = importer.instantiate(kToken, "file:///tmp/resources");
        ASSERT_NE(u, nullptr);
        ASSERT_EQ(f.SetupExperiment(u, fmi2False, 0.0, 0.0, fmi2True, 10.0), fmi2OK);
        if (phase >= kInitializing) {
            ASSERT_EQ(f.EnterInitializationMode(u), fmi2OK) << importer.log();
        }
        if (phase >= kInitialized) {
            ASSERT_EQ(f.ExitInitializationMode(u), fmi2OK) << importer.log();
        }
        for (const Setting& s : kSettings) {
            SCOPED_TRACE(std::string(s.what) + " in phase " + std::to_string(phase));
            importer.clear_messages();
            /* The input first: a refused call writes nothing of it. */
            const fmi2ValueReference vrs[] = {BB_WIND, s.vr};
            double before = 0.0;
            ASSERT_EQ(f.GetReal(u, vrs, 1, &before), fmi2OK);
            fmi2Status status = fmi2Error;
            if (s.type == 'r') {
                const double values[] = {before + 1.0, 0.5};
                status = f.SetReal(u, vrs, 2, values);
            } else if (s.type == 'i') {
                const fmi2Integer value = 4;
                status = f.SetInteger(u, &s.vr, 1, &value);
            } else if (s.type == 'b') {
                const fmi2Boolean value = fmi2True;
                status = f.SetBoolean(u, &s.vr, 1, &value);
            } else {
                const fmi2String value = "green";
                status = f.SetString(u, &s.vr, 1, &value);
            }
            const char* refusal = s.refusal[phase];
            if (refusal == nullptr) {
                EXPECT_EQ(status, fmi2OK) << importer.log();
                continue;
            }
            EXPECT_EQ(status, fmi2Error);
            EXPECT_TRUE(importer.logged("CannotSetVariable")) << importer.log();
            EXPECT_TRUE(importer.logged(message(refusal, s))) << importer.log();
            if (s.type == 'r') {
                double wind = -1.0;
                f.GetReal(u, vrs, 1, &wind);
                EXPECT_EQ(wind, before);
            }
        }
        f.FreeInstance(u);
    }
}

/* After initialization the parameters stay as they were: a refused set
 * changes neither the value read back nor the run. */
TEST_F(ValueAccess, RefusedParameterLeavesTheRunAsItWas) {
    double h[2] = {0.0, 0.0};
    for (int refused = 0; refused < 2; ++refused) {
        qel_test::Importer importer(QEL_UNIT_BOUNCING_BALL);
        const qel_test::UnitFunctions& f = importer.fmi();
        fmi2Component u = importer.instantiate(kToken, "file:///tmp/resources");
        ASSERT_NE(u, nullptr);
        ASSERT_EQ(f.SetupExperiment(u, fmi2False, 0.0, 0.0, fmi2True, 10.0), fmi2OK);
        ASSERT_EQ(f.EnterInitializationMode(u), fmi2OK);
        ASSERT_EQ(f.ExitInitializationMode(u), fmi2OK);
        fmi2ValueReference h0 = BB_H0;
        double two = 2.0;
        if (refused == 1) {
            EXPECT_EQ(f.SetReal(u, &h0, 1, &two), fmi2Error);
            double now = 0.0;
            ASSERT_EQ(f.GetReal(u, &h0, 1, &now), fmi2OK);
            EXPECT_EQ(now, 1.0);
        }
        ASSERT_EQ(f.DoStep(u, 0.0, 0.1, fmi2True), fmi2OK);
        fmi2ValueReference state = BB_H;
        ASSERT_EQ(f.GetReal(u, &state, 1, &h[refused]), fmi2OK);
        f.FreeInstance(u);
    }
    EXPECT_EQ(h[1], h[0]);
}

/* A reference of another type to a runtime option's entry is no Integer
 * variable, whatever the value or the negation bit: it is refused as
 * such, not judged against the real option's range. */
TEST_F(ValueAccess, IntegerReferenceToARealOptionIsRefusedAsNoIntegerVariable) {
    const fmi2ValueReference refs[] = {integer_ref(BB_CS_STEP_SIZE) | kNegated,
                                       integer_ref(BB_CS_STEP_SIZE)};
    for (fmi2ValueReference vr : refs) {
        for (fmi2Integer value : {1, -5}) {
            unit.clear_messages();
            EXPECT_EQ(fmi.SetInteger(c, &vr, 1, &value), fmi2Error);
            EXPECT_TRUE(unit.logged("does not refer to an <value name=\"type\">Integer</value> "
                                    "variable of the model"))
                << unit.log();
            EXPECT_FALSE(unit.logged("is refused")) << unit.log();
        }
    }
    EXPECT_EQ(real(BB_CS_STEP_SIZE), 0.001);
}

}  // namespace
