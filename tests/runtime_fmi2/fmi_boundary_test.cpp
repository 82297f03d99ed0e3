/* The FMI boundary as an importer sees it: instantiation and its refusals,
 * the mode machine, debug logging, reset and release. */
#include <gtest/gtest.h>

#include <math.h>

#include <string>

#include "bouncing_ball_layout.h"
#include "importer.h"

namespace {

const char kToken[] = "0123456789abcdef0123456789abcdef";
const char kResources[] = "file:///tmp/resources";

// GoogleTest builds a new fixture for each test, so messages and the allocation count are not
// carried over from one test to the next.
class FmiBoundary : public ::testing::Test {
protected:
    qel_test::Importer unit{QEL_UNIT_BOUNCING_BALL};
    // Refers into unit and so has to be declared after it: members are initialized in the order of
    // their declaration.
    const qel_test::UnitFunctions& fmi = unit.fmi();

    /* Every message reached the logger with the importer's own component
     * environment, also those of a refused instantiation. */
    void expect_importers_environment() {
        // Without this check the loop would pass on an empty log. A failed ASSERT leaves only this
        // helper; the calling test goes on.
        ASSERT_FALSE(unit.messages().empty());
        for (const qel_test::Message& m : unit.messages()) {
            EXPECT_EQ(m.environment, unit.callbacks()->componentEnvironment) << m.text;
        }
    }
};

TEST_F(FmiBoundary, ReportsVersionAndPlatform) {
    EXPECT_STREQ(fmi.GetVersion(), "2.0");
    EXPECT_STREQ(fmi.GetTypesPlatform(), "default");
}

TEST_F(FmiBoundary, RefusesModelExchange) {
    EXPECT_EQ(unit.instantiate(kToken, kResources, "me", fmi2ModelExchange), nullptr);
    // Exactly one message is expected, which makes the entry at index 0 the refusal itself.
    ASSERT_EQ(unit.messages().size(), 1u);
    EXPECT_EQ(unit.messages()[0].text, "The model is not compiled as a Model Exchange FMU.");
    EXPECT_EQ(unit.messages()[0].status, fmi2Error);
    EXPECT_EQ(unit.messages()[0].category, "ERROR");
    expect_importers_environment();
    // A refused instantiation returns null, so the importer has no component to free; whatever the
    // unit allocated on the way must already be given back.
    EXPECT_EQ(unit.outstanding_allocations(), 0);
}

TEST_F(FmiBoundary, RefusesUnknownUnitType) {
    // FMI 2.0 defines only 0 (model exchange) and 1 (co-simulation), so 2 is the first value
    // outside the enumeration.
    EXPECT_EQ(unit.instantiate(kToken, kResources, "x", (fmi2Type)2), nullptr);
    // The text is compared as the unit emits it, spelling included; a change of the wording in the
    // runtime has to be made here too.
    EXPECT_TRUE(unit.logged("Valid choises for fmuType are fmi2ModelExchange and fmi2CoSimulation"));
    expect_importers_environment();
    EXPECT_EQ(unit.outstanding_allocations(), 0);
}

TEST_F(FmiBoundary, RefusesWrongTokenAndReleasesEverything) {
    std::string token = kToken;
    // Only the last of the 32 characters changes, from 'f' to 'e', so a comparison that stops at a
    // prefix would wrongly accept the token.
    token[31] = 'e';
    EXPECT_EQ(unit.instantiate(token, kResources), nullptr);
    EXPECT_TRUE(unit.logged("ModelDescriptionFileInconsistency"));
    EXPECT_TRUE(unit.logged("The model and the description file are not consistent to each other."));
    EXPECT_EQ(unit.outstanding_allocations(), 0);
}

TEST_F(FmiBoundary, RefusesMissingArguments) {
    // A copy of the importer's callbacks with a single member taken away: logger and environment
    // stay valid, so the refusal can still be reported and checked.
    fmi2CallbackFunctions no_memory = *unit.callbacks();
    no_memory.freeMemory = nullptr;
    EXPECT_EQ(fmi.Instantiate("a", fmi2CoSimulation, kToken, kResources, &no_memory, 0, 1), nullptr);
    EXPECT_TRUE(unit.logged("Memory management functions allocateMemory/freeMemory are required."));
    expect_importers_environment();

    // Cleared before the next refusal, so that each expected text must come from the call just
    // made.
    unit.clear_messages();
    EXPECT_EQ(fmi.Instantiate(nullptr, fmi2CoSimulation, kToken, kResources, unit.callbacks(), 0, 1),
              nullptr);
    EXPECT_TRUE(unit.logged("instanceName"));
    unit.clear_messages();
    EXPECT_EQ(fmi.Instantiate("a", fmi2CoSimulation, nullptr, kResources, unit.callbacks(), 0, 1),
              nullptr);
    EXPECT_TRUE(unit.logged("fmuGUID"));
    // Without callbacks, as without a logger below, there is no channel for a message; only the
    // null result and the final allocation balance can be checked.
    EXPECT_EQ(fmi.Instantiate("a", fmi2CoSimulation, kToken, kResources, nullptr, 0, 1), nullptr);

    fmi2CallbackFunctions no_logger = *unit.callbacks();
    no_logger.logger = nullptr;
    EXPECT_EQ(fmi.Instantiate("a", fmi2CoSimulation, kToken, kResources, &no_logger, 0, 1), nullptr);
    EXPECT_EQ(unit.outstanding_allocations(), 0);
}

TEST_F(FmiBoundary, RefusesMalformedResourceLocations) {
    // The list varies the parts of the location one by one: a missing path, an incomplete or
    // non-hexadecimal percent escape, another scheme, an empty string, a foreign host, missing
    // slashes, user information and a port.
    for (const char* uri : {"file://x", "file:///", "file:///C:/a%2", "http:///tmp/r", "",
                            "file:///a%zzb", "file://server/tmp/r", "file:tmp/r",
                            "file://user@localhost/tmp/r", "file://localhost:80/tmp/r"}) {
        unit.clear_messages();
        EXPECT_EQ(unit.instantiate(kToken, uri), nullptr) << uri;
        // The refusal repeats the location as it was given, even the empty one, which yields
        // "<URI:>".
        EXPECT_TRUE(unit.logged(std::string("Invalid fmuResourceLocation <URI:") + uri +
                                ">. Expected format: 'file:///absolute/path/resources'"))
            << uri;
        expect_importers_environment();
    }
    // A null location stands outside the loop because the expected text there is built from the
    // string; here only the refusal counts.
    EXPECT_EQ(fmi.Instantiate("a", fmi2CoSimulation, kToken, nullptr, unit.callbacks(), 0, 1),
              nullptr);
    EXPECT_EQ(unit.outstanding_allocations(), 0);
}

TEST_F(FmiBoundary, InstantiatesAndFreesWithoutLeakingImporterMemory) {
    fmi2Component c = unit.instantiate(kToken, kResources, "ball");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(unit.logged("QELRuntime"));
    // Shows that the unit really takes memory through the importer's callbacks; otherwise the zero
    // after FreeInstance would prove nothing.
    EXPECT_GT(unit.outstanding_allocations(), 0);
    fmi.FreeInstance(c);
    EXPECT_EQ(unit.outstanding_allocations(), 0);
    // Freeing null must be harmless, as the FMI standard asks; a crash here would fail the test.
    fmi.FreeInstance(nullptr);
}

// No unit is instantiated at all. The value references and buffers are valid, which leaves the
// null component as the reason for the fatal status.
TEST_F(FmiBoundary, NullComponentIsFatal) {
    const fmi2ValueReference vr = 1;
    double r = 0;
    EXPECT_EQ(fmi.SetupExperiment(nullptr, 0, 0, 0, 0, 0), fmi2Fatal);
    EXPECT_EQ(fmi.EnterInitializationMode(nullptr), fmi2Fatal);
    EXPECT_EQ(fmi.ExitInitializationMode(nullptr), fmi2Fatal);
    EXPECT_EQ(fmi.Terminate(nullptr), fmi2Fatal);
    EXPECT_EQ(fmi.Reset(nullptr), fmi2Fatal);
    EXPECT_EQ(fmi.GetReal(nullptr, &vr, 1, &r), fmi2Fatal);
    EXPECT_EQ(fmi.SetReal(nullptr, &vr, 1, &r), fmi2Fatal);
    EXPECT_EQ(fmi.DoStep(nullptr, 0, 1, 0), fmi2Fatal);
    EXPECT_EQ(fmi.CancelStep(nullptr), fmi2Fatal);
    EXPECT_EQ(fmi.SetDebugLogging(nullptr, 1, 0, nullptr), fmi2Fatal);
}

/* Operations called in a mode that does not allow them. */
struct ModeCase {
    const char* name;
    // A plain function pointer: the lambdas in the tables capture nothing and get the unit's
    // functions as an argument instead.
    fmi2Status (*call)(const qel_test::UnitFunctions&, fmi2Component);
    const char* message;
};

// Calls that are refused directly after instantiation, before initialization mode has been
// entered.
const ModeCase kOutOfOrder[] = {
    {"ExitInitializationMode",
     [](const qel_test::UnitFunctions& f, fmi2Component c) { return f.ExitInitializationMode(c); },
     "Can only exit initialization mode when being in initialization mode."},
    {"DoStep", [](const qel_test::UnitFunctions& f, fmi2Component c) { return f.DoStep(c, 0, 0.1, 0); },
     "Can only do a step if the model is an initialized slave."},
};

TEST_F(FmiBoundary, ModeMachineRefusesCallsOutOfOrder) {
    fmi2Component c = unit.instantiate(kToken, kResources);
    ASSERT_NE(c, nullptr);
    for (const ModeCase& m : kOutOfOrder) {
        unit.clear_messages();
        // The status is fmi2Error and not fmi2Fatal, so the component stays usable and one
        // instance can serve the whole table.
        EXPECT_EQ(m.call(fmi, c), fmi2Error) << m.name;
        EXPECT_TRUE(unit.logged("FMIState")) << m.name;
        EXPECT_TRUE(unit.logged(m.message)) << m.name;
    }
    /* Set-up stays allowed after a refused call. */
    EXPECT_EQ(fmi.SetupExperiment(c, 0, 0, 0, 1, 10), fmi2OK);
    fmi.FreeInstance(c);
}

TEST_F(FmiBoundary, ModeMachineFollowsTheLifeOfAUnit) {
    fmi2Component c = unit.instantiate(kToken, kResources);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(fmi.SetupExperiment(c, 0, 0, 0, 1, 1), fmi2OK);
    ASSERT_EQ(fmi.EnterInitializationMode(c), fmi2OK) << unit.log();

    // The calls refused while initializing. They run on the live component, so none of them may
    // change the mode; the ExitInitializationMode after the loop would fail if one did.
    const ModeCase in_initialization[] = {
        {"SetupExperiment",
         [](const qel_test::UnitFunctions& f, fmi2Component x) { return f.SetupExperiment(x, 0, 0, 0, 0, 0); },
         "Can only set up an experiment right after the model is instantiated or has been reset."},
        {"EnterInitializationMode",
         [](const qel_test::UnitFunctions& f, fmi2Component x) { return f.EnterInitializationMode(x); },
         "Can only enter initialization mode after instantiating the model."},
        {"DoStep", [](const qel_test::UnitFunctions& f, fmi2Component x) { return f.DoStep(x, 0, 0.1, 0); },
         "Can only do a step if the model is an initialized slave."},
    };
    for (const ModeCase& m : in_initialization) {
        unit.clear_messages();
        EXPECT_EQ(m.call(fmi, c), fmi2Error) << m.name;
        EXPECT_TRUE(unit.logged(m.message)) << m.name;
    }

    ASSERT_EQ(fmi.ExitInitializationMode(c), fmi2OK);
    unit.clear_messages();
    // The first exit has already left the mode, so an immediate second one is out of order. The
    // DoStep after it shows that this refusal does not disturb the initialized unit.
    EXPECT_EQ(fmi.ExitInitializationMode(c), fmi2Error);
    EXPECT_TRUE(unit.logged("Can only exit initialization mode when being in initialization mode."));
    EXPECT_EQ(fmi.DoStep(c, 0, 0.1, 0), fmi2OK);

    /* A reset returns to the start of the life: set-up is allowed again. */
    ASSERT_EQ(fmi.Reset(c), fmi2OK);
    EXPECT_EQ(fmi.SetupExperiment(c, 0, 0, 0, 1, 1), fmi2OK);
    EXPECT_EQ(fmi.EnterInitializationMode(c), fmi2OK);
    fmi.FreeInstance(c);
    EXPECT_EQ(unit.outstanding_allocations(), 0);
}

TEST_F(FmiBoundary, StatusQueriesAnswerAsCoSimulationUnit) {
    fmi2Component c = unit.instantiate(kToken, kResources);
    ASSERT_NE(c, nullptr);
    fmi2Status s;
    fmi2Integer i;
    fmi2Boolean b;
    fmi2String str;
    double t = -1;
    EXPECT_EQ(fmi.GetStatus(c, fmi2DoStepStatus, &s), fmi2Discard);
    EXPECT_EQ(fmi.GetIntegerStatus(c, fmi2DoStepStatus, &i), fmi2Discard);
    EXPECT_EQ(fmi.GetBooleanStatus(c, fmi2DoStepStatus, &b), fmi2Discard);
    // Set to true beforehand, so that the false expected below must have been written by the
    // query.
    b = fmi2True;
    EXPECT_EQ(fmi.GetBooleanStatus(c, fmi2Terminated, &b), fmi2OK);
    EXPECT_EQ(b, fmi2False);
    EXPECT_EQ(fmi.GetStringStatus(c, fmi2PendingStatus, &str), fmi2Discard);
    EXPECT_EQ(fmi.CancelStep(c), fmi2OK);
    // The stop time is undefined here. No step has been taken yet, so the last successful time is
    // the start time, 2.5; t began at -1 and cannot match by accident.
    EXPECT_EQ(fmi.SetupExperiment(c, 0, 0, 2.5, 0, 0), fmi2OK);
    EXPECT_EQ(fmi.GetRealStatus(c, fmi2LastSuccessfulTime, &t), fmi2OK);
    EXPECT_EQ(t, 2.5);
    EXPECT_EQ(fmi.GetRealStatus(c, fmi2DoStepStatus, &t), fmi2Discard);
    fmi2Real d;
    fmi2Integer order = 1;
    fmi2ValueReference vr = 16;
    // Output derivatives are answered with an error, unlike the status kinds above, which are
    // merely discarded.
    EXPECT_EQ(fmi.GetRealOutputDerivatives(c, &vr, 1, &order, &d), fmi2Error);
    fmi.FreeInstance(c);
}

TEST_F(FmiBoundary, DebugLoggingTakesTheHighestLevelAndRefusesUnknownCategories) {
    fmi2Component c = unit.instantiate(kToken, kResources);
    ASSERT_NE(c, nullptr);
    const fmi2String levels[] = {"logLevel2", "logLevel5"};
    EXPECT_EQ(fmi.SetDebugLogging(c, 1, 2, levels), fmi2OK);

    /* Level 0: only errors pass the unit's filter. */
    EXPECT_EQ(fmi.SetDebugLogging(c, 1, 0, nullptr), fmi2OK);
    /* The refusal names the category the importer gave, in the log's
     * form of a value (quoted and escaped where it is no plain word, '#'
     * doubled for the logger), and the categories the unit knows. */
    const struct {
        fmi2String category;
        // The category as it must appear in the message, written out by hand so that the unit's
        // own escaping is what gets tested.
        const char* shown;
    } bad[] = {
        {"logLevel7", "logLevel7"},
        {"logAll", "logAll"},
        {"log <all> #1", "\"log &lt;all&gt; ##1\""},
        {"", "\"\""},
    };
    for (const auto& k : bad) {
        unit.clear_messages();
        // The valid category comes first, so the refusal shows that the entries after the first
        // are examined as well.
        const fmi2String categories[] = {"logLevel3", k.category};
        EXPECT_EQ(fmi.SetDebugLogging(c, 1, 2, categories), fmi2Error) << k.category;
        // The level was set to 0 above, and the refusal still arrives: errors pass the filter even
        // there, and nothing else comes with them.
        ASSERT_EQ(unit.messages().size(), 1u) << unit.log();
        EXPECT_EQ(unit.messages()[0].status, fmi2Error);
        EXPECT_EQ(unit.messages()[0].text,
                  std::string("<Error category=\"error\">The log category <value name=\"category\">") +
                      k.shown +
                      "</value> is not allowed: the unit knows logLevel1 to logLevel6</Error>");
    }
    fmi.FreeInstance(c);
}

/* The level a category asks for holds until the runtime sets it again
 * from its option _log_level (3: errors and warnings): on entering
 * initialization and after every integrator step. Asked for before
 * initialization, logLevel6 shows nothing of it; after it, the first step
 * logs its details and the next one nothing. */
TEST_F(FmiBoundary, DebugLoggingHoldsUntilTheLogLevelOptionAppliesAgain) {
    const fmi2String detail[] = {"logLevel6"};
    // Counts the messages with status fmi2OK and then empties the log, so each call covers only
    // what was logged since the previous one. The comparison adds 1 or 0 to n.
    const auto information = [&]() {
        size_t n = 0;
        for (const qel_test::Message& m : unit.messages()) n += m.status == fmi2OK;
        unit.clear_messages();
        return n;
    };
    // The two passes differ only in when the detail is requested. Requested before, the counts
    // after initialization, first step and second step are 0, 0, 0; requested after, they are 0,
    // more than 0, 0.
    for (const bool before_initialization : {true, false}) {
        SCOPED_TRACE(before_initialization ? "before initialization" : "after initialization");
        fmi2Component c = unit.instantiate(kToken, kResources);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(fmi.SetupExperiment(c, 0, 0, 0, 1, 1), fmi2OK);
        if (before_initialization) {
            ASSERT_EQ(fmi.SetDebugLogging(c, 1, 1, detail), fmi2OK);
        }
        // Drops what instantiation, set-up and the logging request reported, so that the first
        // count covers initialization alone.
        unit.clear_messages();
        ASSERT_EQ(fmi.EnterInitializationMode(c), fmi2OK) << unit.log();
        ASSERT_EQ(fmi.ExitInitializationMode(c), fmi2OK) << unit.log();
        EXPECT_EQ(information(), 0u);
        if (!before_initialization) {
            ASSERT_EQ(fmi.SetDebugLogging(c, 1, 1, detail), fmi2OK);
        }
        ASSERT_EQ(fmi.DoStep(c, 0.0, 0.01, fmi2True), fmi2OK) << unit.log();
        if (before_initialization) {
            EXPECT_EQ(information(), 0u);
        } else {
            EXPECT_GT(information(), 0u);
        }
        // Continues at 0.01, where the first step ended. By then the option has replaced the
        // requested level in both passes.
        ASSERT_EQ(fmi.DoStep(c, 0.01, 0.01, fmi2True), fmi2OK) << unit.log();
        EXPECT_EQ(information(), 0u);
        fmi.FreeInstance(c);
    }
}

TEST_F(FmiBoundary, LoggingOffSilencesEvenErrors) {
    fmi2Component c = unit.instantiate(kToken, kResources, "quiet", fmi2CoSimulation, false);
    ASSERT_NE(c, nullptr);
    unit.clear_messages();
    // Only the message is suppressed: the out-of-order call must still return its error status.
    EXPECT_EQ(fmi.ExitInitializationMode(c), fmi2Error);
    EXPECT_TRUE(unit.messages().empty());
    fmi.FreeInstance(c);
}

TEST_F(FmiBoundary, StopTimeBoundsTheStartTime) {
    fmi2Component c = unit.instantiate(kToken, kResources);
    ASSERT_NE(c, nullptr);
    /* A start time past the stop time is refused; set-up itself runs. */
    EXPECT_EQ(fmi.SetupExperiment(c, 0, 0, 10.000000001, 1, 10), fmi2Error);
    EXPECT_TRUE(unit.logged("Cannot set a time past the"));
    EXPECT_EQ(fmi.Reset(c), fmi2OK);
    // This start is only 1e-13 past the stop time. It is still a different double than 10, so it
    // is accepted through a margin in the comparison and not because the literal rounds to 10.
    EXPECT_EQ(fmi.SetupExperiment(c, 0, 0, 10.0000000000001, 1, 10), fmi2OK);
    fmi.FreeInstance(c);
}

TEST_F(FmiBoundary, SetupExperimentRefusesNonFiniteTimes) {
    // Start and stop are made non-finite in turn, with NaN and with infinities. The third case has
    // no defined stop time, so there the start alone must cause the refusal.
    const struct {
        double start;
        fmi2Boolean stop_defined;
        double stop;
    } cases[] = {{NAN, 1, 10}, {0, 1, NAN}, {INFINITY, 0, 0}, {-INFINITY, 1, 10}, {0, 1, INFINITY}};
    fmi2Component c = unit.instantiate(kToken, kResources);
    ASSERT_NE(c, nullptr);
    // One component serves all the cases, and the valid set-up after the loop shows that the
    // refusals leave set-up allowed.
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.start << " " << t.stop);
        unit.clear_messages();
        EXPECT_EQ(fmi.SetupExperiment(c, 0, 0, t.start, t.stop_defined, t.stop), fmi2Error);
        EXPECT_TRUE(unit.logged("Cannot set up an experiment with a non-finite time")) << unit.log();
    }
    /* An undefined stop time is not looked at. */
    EXPECT_EQ(fmi.SetupExperiment(c, 0, 0, 0, 0, NAN), fmi2OK);
    fmi.FreeInstance(c);
}

/* A defined tolerance must be a number between 0 and 1, exclusive; an
 * undefined one is not looked at. A refused set-up changes nothing: the
 * unit keeps the start time of the set-up before it, initializes and steps
 * past the stop time it was refused with. */
TEST_F(FmiBoundary, SetupExperimentRefusesAToleranceOutsideZeroToOne) {
    const struct {
        fmi2Boolean defined;
        double tolerance;
        const char* shown; /* as the refusal writes it; null when accepted */
    } cases[] = {{1, NAN, " NAN"},
                 {1, INFINITY, " INF"},
                 {1, 1e300, " 1.0000000000000001E+300"},
                 {1, 1.0, " 1.0000000000000000E+00"},
                 {1, 0.0, " 0.0000000000000000E+00"},
                 {1, -1.0, " -1.0000000000000000E+00"},
                 {1, 1e-6, nullptr},
                 {1, 0.5, nullptr},
                 {0, NAN, nullptr}};
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << "defined " << t.defined << ", tolerance " << t.tolerance);
        // A new component for each case, so that every second set-up meets the same first one.
        fmi2Component c = unit.instantiate(kToken, kResources);
        ASSERT_NE(c, nullptr);
        // The accepted baseline: start 0, stop 10. The second set-up asks for start 1 and stop
        // 1.5, so the time read back tells which of the two is in force: 1 when accepted, 0 when
        // refused.
        ASSERT_EQ(fmi.SetupExperiment(c, 1, 1e-4, 0.0, 1, 10.0), fmi2OK);
        unit.clear_messages();
        const fmi2Status s = fmi.SetupExperiment(c, t.defined, t.tolerance, 1.0, 1, 1.5);
        double time = -1;
        ASSERT_EQ(fmi.GetRealStatus(c, fmi2LastSuccessfulTime, &time), fmi2OK);
        if (t.shown == nullptr) {
            EXPECT_EQ(s, fmi2OK) << unit.log();
            EXPECT_EQ(time, 1.0);
        } else {
            EXPECT_EQ(s, fmi2Error);
            EXPECT_TRUE(unit.logged("Cannot set up an experiment with the tolerance "
                                    "<value name=\"tolerance\">"))
                << unit.log();
            // The expected number begins with a space so that its whole text is compared, sign
            // included. It has 17 significant digits, which is why 1e300 ends in a 1: the nearest
            // double lies slightly above it.
            EXPECT_TRUE(unit.logged(std::string(t.shown) +
                                    "</value>: a defined tolerance must be a finite number "
                                    "between 0 and 1, exclusive."))
                << unit.log();
            EXPECT_EQ(time, 0.0);
            ASSERT_EQ(fmi.EnterInitializationMode(c), fmi2OK) << unit.log();
            ASSERT_EQ(fmi.ExitInitializationMode(c), fmi2OK) << unit.log();
            // The step ends at 2.0, past the refused stop time 1.5 but within the 10 of the first
            // set-up; success shows that the earlier stop time still holds.
            EXPECT_EQ(fmi.DoStep(c, 0.0, 2.0, fmi2True), fmi2OK) << unit.log();
        }
        fmi.FreeInstance(c);
    }
}

TEST_F(FmiBoundary, ResetRestoresStartValuesAndKeepsTheName) {
    fmi2Component c = unit.instantiate(kToken, kResources, "kept");
    ASSERT_NE(c, nullptr);
    const fmi2ValueReference e = 1;
    const double changed = 0.5;
    ASSERT_EQ(fmi.SetReal(c, &e, 1, &changed), fmi2OK);
    ASSERT_EQ(fmi.SetupExperiment(c, 0, 0, 0, 0, 0), fmi2OK);
    // A repeated set-up is allowed as long as initialization mode has not been entered.
    EXPECT_EQ(fmi.SetupExperiment(c, 0, 0, 0, 0, 0), fmi2OK);

    ASSERT_EQ(fmi.Reset(c), fmi2OK);
    double value = 0;
    ASSERT_EQ(fmi.GetReal(c, &e, 1, &value), fmi2OK);
    // Exact equality is meant: 0.8 is the start value of this variable, and the 0.5 written before
    // the reset must be gone.
    EXPECT_EQ(value, 0.8);
    unit.clear_messages();
    fmi2ValueReference constant = 0;
    // Writing a constant is refused, which serves here to provoke a message after the reset; its
    // instance field shows whether the name survived.
    EXPECT_EQ(fmi.SetReal(c, &constant, 1, &changed), fmi2Error);
    ASSERT_FALSE(unit.messages().empty());
    EXPECT_EQ(unit.messages()[0].instance, "kept");
    fmi.FreeInstance(c);
    EXPECT_EQ(unit.outstanding_allocations(), 0);
}

TEST_F(FmiBoundary, TerminateRefusesLaterWrites) {
    fmi2Component c = unit.instantiate(kToken, kResources);
    ASSERT_NE(c, nullptr);
    // Terminating is accepted straight after instantiation, without any initialization or step.
    EXPECT_EQ(fmi.Terminate(c), fmi2OK);
    const fmi2ValueReference e = 1;
    const double v = 0.3;
    // The reset test writes the same variable successfully on a new instance, so it is the
    // terminated state that makes this write fail.
    EXPECT_EQ(fmi.SetReal(c, &e, 1, &v), fmi2Error);
    EXPECT_TRUE(unit.logged("Cannot set Real variables when the model is terminated"));
    fmi.FreeInstance(c);
}

TEST_F(FmiBoundary, InstancesAreIndependent) {
    fmi2Component a = unit.instantiate(kToken, kResources, "a");
    fmi2Component b = unit.instantiate(kToken, kResources, "b");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const fmi2ValueReference e = 1;
    const double v = 0.25;
    // Both instances are alive when a is written. If they shared storage for their variables, b
    // would read 0.25 instead of its start value 0.8.
    ASSERT_EQ(fmi.SetReal(a, &e, 1, &v), fmi2OK);
    double got = 0;
    ASSERT_EQ(fmi.GetReal(b, &e, 1, &got), fmi2OK);
    EXPECT_EQ(got, 0.8);
    fmi.FreeInstance(a);
    fmi.FreeInstance(b);
}

}  // namespace

namespace {

/* A start height that is finite but overflows the energy leaves an output
 * that is infinite: the unit must not leave initialization mode as if all
 * were well. */
TEST_F(FmiBoundary, NonFiniteInitialOutputFailsTheExitFromInitialization) {
    fmi2Component c = unit.instantiate(kToken, kResources);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(fmi.SetupExperiment(c, 0, 0, 0, 1, 1), fmi2OK);
    const fmi2ValueReference vr[] = {BB_H0};
    // Just below the largest double, about 1.798e308, so the value is finite and the write is
    // accepted; any factor above roughly 1.06 takes it to infinity.
    const fmi2Real huge[] = {1.7e308};
    ASSERT_EQ(fmi.SetReal(c, vr, 1, huge), fmi2OK);
    ASSERT_EQ(fmi.EnterInitializationMode(c), fmi2OK) << unit.log();
    // Entering still succeeds; the infinite output is detected on the way out, and the error keeps
    // the unit in its mode.
    EXPECT_EQ(fmi.ExitInitializationMode(c), fmi2Error);
    // "#r17#" is the FMI notation for the Real variable with value reference 17, which an importer
    // may replace by the variable's name; it is compared here in its raw form.
    EXPECT_TRUE(unit.logged("Initialization ended with a variable that is not finite: "
                            "<value name=\"variable\">\"#r17#\"</value>"))
        << unit.log();
    /* Still in initialization mode: stepping is refused. */
    EXPECT_EQ(fmi.DoStep(c, 0, 0.1, fmi2True), fmi2Error);
    fmi.FreeInstance(c);
}

}  // namespace
