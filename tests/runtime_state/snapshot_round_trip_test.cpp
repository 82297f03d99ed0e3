/* Saving and restoring the unit's state through the FMI functions:
 * continuing from a restored state repeats the run, with every integrator. */
#include <gtest/gtest.h>

#include "bouncing_ball_layout.h"
#include "snapshot_unit.h"

namespace qel_test {
namespace {

// Takes snapshots of running units, restores them directly or through serialized bytes, and checks
// that the run repeats. The round trips share one pattern: step to a point, save, step on to
// record the expected outputs, restore, set the test's own clock back and step again. The
// remaining tests cover the life of a handle, null arguments, strings, and a second model that
// warns about external objects or fails to restore. Handles are freed through the unit while it
// still exists.
struct IntegratorCase {
    Integrator solver;
    const char* name;
};
const IntegratorCase kIntegrators[] = {{kCvode, "CVODE"}, {kEuler, "Euler"}, {kRk2, "RK2"}};

/* Four steps to t = 0.2, then a snapshot; the six steps after it cross the
 * time event at 0.35. */
TEST(SnapshotRoundTrip, ContinuingFromARestoredStateRepeatsTheRun) {
    for (const IntegratorCase& ic : kIntegrators) {
        SCOPED_TRACE(ic.name);
        Importer importer(QEL_UNIT_OSCILLATOR);
        OscillatorUnit unit(importer, ic.solver);
        ASSERT_EQ(unit.initialize(), fmi2OK);
        double t = 0.0;
        unit.steps(t, 4);
        fmi2FMUstate state = nullptr;
        ASSERT_EQ(unit.fmi.GetFMUstate(unit.c, &state), fmi2OK);
        ASSERT_NE(state, nullptr);
        // The clock belongs to the test and is not part of the snapshot. After a restore the unit
        // is back at 0.2, so t has to be set back too, or DoStep would be given 0.5 as its
        // starting point.
        const double t_saved = t;
        // The expected run: 6 steps with 5 outputs each, 30 values. It also moves the unit to 0.5,
        // past the time event, so the restore has something to undo.
        const std::vector<double> first = unit.steps(t, 6);
        ASSERT_EQ(unit.fmi.SetFMUstate(unit.c, state), fmi2OK);
        t = t_saved;
        /* A restored state can be restored any number of times. */
        expect_same_run(unit.steps(t, 6), first, ic.solver);
        ASSERT_EQ(unit.fmi.SetFMUstate(unit.c, state), fmi2OK);
        t = t_saved;
        expect_same_run(unit.steps(t, 6), first, ic.solver);
        EXPECT_EQ(unit.fmi.FreeFMUstate(unit.c, &state), fmi2OK);
    }
}

TEST(SnapshotRoundTrip, DeserializedStateRestoresLikeTheSnapshot) {
    for (const IntegratorCase& ic : kIntegrators) {
        SCOPED_TRACE(ic.name);
        Importer importer(QEL_UNIT_OSCILLATOR);
        OscillatorUnit unit(importer, ic.solver);
        ASSERT_EQ(unit.initialize(), fmi2OK);
        double t = 0.0;
        unit.steps(t, 4);
        fmi2FMUstate state = nullptr;
        ASSERT_EQ(unit.fmi.GetFMUstate(unit.c, &state), fmi2OK);
        const std::vector<char> bytes = unit.serialize(state);
        const double t_saved = t;
        // The unit moves on before the bytes are read back, so the copy cannot match merely
        // because the unit still stands at the saved point.
        const std::vector<double> first = unit.steps(t, 6);

        fmi2FMUstate copy = nullptr;
        ASSERT_EQ(unit.fmi.DeSerializeFMUstate(unit.c, bytes.data(), bytes.size(), &copy), fmi2OK)
            << importer.log();
        // Writing the copy out again must give the same bytes, which shows that reading lost
        // nothing, including values that the 1e-5 tolerance for CVODE would let pass.
        EXPECT_EQ(unit.serialize(copy), bytes);
        ASSERT_EQ(unit.fmi.SetFMUstate(unit.c, copy), fmi2OK);
        t = t_saved;
        expect_same_run(unit.steps(t, 6), first, ic.solver);
        // The snapshot and the state read from the bytes are separate handles, and each is freed
        // on its own.
        unit.fmi.FreeFMUstate(unit.c, &state);
        unit.fmi.FreeFMUstate(unit.c, &copy);
    }
}

/* A freshly instantiated unit takes over a serialized state and steps on
 * without being initialized itself, with the integrator the state names
 * (the new unit was not told which one, nor set up). */
TEST(SnapshotRoundTrip, AnotherUnitContinuesFromASerializedState) {
    for (const IntegratorCase& ic : kIntegrators) {
        SCOPED_TRACE(ic.name);
        Importer importer(QEL_UNIT_OSCILLATOR);
        OscillatorUnit source(importer, ic.solver);
        ASSERT_EQ(source.initialize(), fmi2OK);
        double t = 0.0;
        source.steps(t, 4);
        fmi2FMUstate state = nullptr;
        ASSERT_EQ(source.fmi.GetFMUstate(source.c, &state), fmi2OK);
        const std::vector<char> bytes = source.serialize(state);
        // From here on only the bytes carry the state; neither the source's handle nor its later
        // steps can reach the target.
        source.fmi.FreeFMUstate(source.c, &state);
        const double t_saved = t;
        const std::vector<double> first = source.steps(t, 6);

        // The constructor leaves the solver option at kCvode, so in the Euler and RK2 cases the
        // integrator has to come from the bytes. With CVODE in its place, the exact comparison
        // would fail.
        OscillatorUnit target(importer);
        fmi2FMUstate copy = nullptr;
        ASSERT_EQ(target.fmi.DeSerializeFMUstate(target.c, bytes.data(), bytes.size(), &copy),
                  fmi2OK)
            << importer.log();
        ASSERT_EQ(target.fmi.SetFMUstate(target.c, copy), fmi2OK) << importer.log();
        t = t_saved;
        expect_same_run(target.steps(t, 6), first, ic.solver);
        target.fmi.FreeFMUstate(target.c, &copy);
    }
}

TEST(SnapshotRoundTrip, OverwrittenHandleHoldsTheLaterState) {
    Importer importer(QEL_UNIT_OSCILLATOR);
    OscillatorUnit unit(importer);
    /* Taken before initialization, then overwritten after it. */
    fmi2FMUstate state = nullptr;
    ASSERT_EQ(unit.fmi.GetFMUstate(unit.c, &state), fmi2OK);
    ASSERT_EQ(unit.initialize(), fmi2OK);
    double t = 0.0;
    unit.steps(t, 2);
    // Keeps the old handle value: GetFMUstate given a handle that is not null must refill that
    // state rather than create another one.
    fmi2FMUstate same = state;
    ASSERT_EQ(unit.fmi.GetFMUstate(unit.c, &state), fmi2OK);
    EXPECT_EQ(state, same);
    const std::vector<double> first = unit.steps(t, 3);
    ASSERT_EQ(unit.fmi.SetFMUstate(unit.c, state), fmi2OK);
    // Two steps of 0.05 add up to exactly this value, so the repeated run starts at the time the
    // first one did. The first content of the handle, taken before initialization, could not
    // continue from here.
    t = 2 * kStep;
    expect_same_run(unit.steps(t, 3), first, kCvode);
    unit.fmi.FreeFMUstate(unit.c, &state);
}

TEST(SnapshotRoundTrip, StringChangedAfterTheSnapshotReturns) {
    Importer importer(QEL_UNIT_OSCILLATOR);
    OscillatorUnit unit(importer);
    // No initialization is needed, since the label can be set and saved on a unit that was only
    // instantiated.
    ASSERT_EQ(unit.set_label("first"), fmi2OK);
    fmi2FMUstate state = nullptr;
    ASSERT_EQ(unit.fmi.GetFMUstate(unit.c, &state), fmi2OK);
    // A longer text makes sure that the snapshot holds its own copy of the characters: had it kept
    // only a reference to the unit's string, the restore would not bring back "first".
    ASSERT_EQ(unit.set_label("a much longer second text"), fmi2OK);
    ASSERT_EQ(unit.label(), "a much longer second text");
    ASSERT_EQ(unit.fmi.SetFMUstate(unit.c, state), fmi2OK);
    EXPECT_EQ(unit.label(), "first");
    unit.fmi.FreeFMUstate(unit.c, &state);
}

TEST(SnapshotRoundTrip, FreeClearsTheImportersHandle) {
    Importer importer(QEL_UNIT_OSCILLATOR);
    OscillatorUnit unit(importer);
    fmi2FMUstate state = nullptr;
    ASSERT_EQ(unit.fmi.GetFMUstate(unit.c, &state), fmi2OK);
    EXPECT_EQ(unit.fmi.FreeFMUstate(unit.c, &state), fmi2OK);
    EXPECT_EQ(state, nullptr);
    /* Freeing the cleared handle again is harmless. */
    EXPECT_EQ(unit.fmi.FreeFMUstate(unit.c, &state), fmi2OK);
    // A null pointer in place of the handle's address is accepted as well, not only a handle that
    // is null.
    EXPECT_EQ(unit.fmi.FreeFMUstate(unit.c, nullptr), fmi2OK);
}

TEST(SnapshotRoundTrip, NullArgumentsAreRefused) {
    Importer importer(QEL_UNIT_OSCILLATOR);
    OscillatorUnit unit(importer);
    const UnitFunctions& f = unit.fmi;
    // Stays null throughout, since each call that could fill it is expected to fail.
    fmi2FMUstate state = nullptr;
    size_t size = 0;
    char byte = 0;
    // Two levels of failure are told apart: with a valid instance a null argument gives fmi2Error,
    // while a null instance gives fmi2Fatal.
    EXPECT_EQ(f.SetFMUstate(unit.c, nullptr), fmi2Error);
    EXPECT_TRUE(importer.logged("State is corrupt, cannot be set!"));
    EXPECT_EQ(f.GetFMUstate(unit.c, nullptr), fmi2Error);
    EXPECT_EQ(f.SerializedFMUstateSize(unit.c, nullptr, &size), fmi2Error);
    EXPECT_EQ(f.SerializeFMUstate(unit.c, nullptr, &byte, 1), fmi2Error);
    EXPECT_EQ(f.DeSerializeFMUstate(unit.c, nullptr, 10, &state), fmi2Error);
    EXPECT_EQ(f.GetFMUstate(nullptr, &state), fmi2Fatal);
    EXPECT_EQ(f.SetFMUstate(nullptr, state), fmi2Fatal);
    EXPECT_EQ(f.FreeFMUstate(nullptr, &state), fmi2Fatal);
}

const char kBallToken[] = "0123456789abcdef0123456789abcdef";

TEST(SnapshotRoundTrip, ModelWithExternalObjectsWarnsAtEveryOperation) {
    Importer importer(QEL_UNIT_BOUNCING_BALL);
    // OscillatorUnit fits only the oscillator, so this test drives the functions directly and has
    // to free the state and the instance itself.
    fmi2Component c = importer.instantiate(kBallToken, "file:///tmp/resources");
    const UnitFunctions& f = importer.fmi();
    /* Warnings reach the importer from log level 3 on. */
    const fmi2String categories[] = {"logLevel3"};
    f.SetDebugLogging(c, fmi2True, 1, categories);
    fmi2FMUstate state = nullptr;
    ASSERT_EQ(f.GetFMUstate(c, &state), fmi2OK);
    EXPECT_TRUE(importer.logged("Using function with external objects may lead to unexpected result."));
    // Cleared so that the second check can only be met by a warning from SetFMUstate.
    importer.clear_messages();
    ASSERT_EQ(f.SetFMUstate(c, state), fmi2OK);
    EXPECT_TRUE(importer.logged("Using function with external objects may lead to unexpected result."));
    f.FreeFMUstate(c, &state);
    f.FreeInstance(c);
}

/* An initialized state restored into a unit that was only instantiated
 * needs its dependent parameters first; when they cannot be evaluated the
 * restore fails. */
TEST(SnapshotRoundTrip, RestoreReportsFailedDependentParameters) {
    Importer importer(QEL_UNIT_BOUNCING_BALL);
    const UnitFunctions& f = importer.fmi();
    fmi2Component source = importer.instantiate(kBallToken, "file:///tmp/resources");
    ASSERT_EQ(f.SetupExperiment(source, fmi2False, 0.0, 0.0, fmi2True, 10.0), fmi2OK);
    ASSERT_EQ(f.EnterInitializationMode(source), fmi2OK);
    ASSERT_EQ(f.ExitInitializationMode(source), fmi2OK);
    fmi2FMUstate state = nullptr;
    ASSERT_EQ(f.GetFMUstate(source, &state), fmi2OK);
    size_t size = 0;
    ASSERT_EQ(f.SerializedFMUstateSize(source, state, &size), fmi2OK);
    std::vector<char> bytes(size);
    ASSERT_EQ(f.SerializeFMUstate(source, state, bytes.data(), size), fmi2OK);
    f.FreeFMUstate(source, &state);
    // The bytes outlive both the state and the instance they came from.
    f.FreeInstance(source);

    fmi2Component target = importer.instantiate(kBallToken, "file:///tmp/resources");
    const fmi2ValueReference h0 = BB_H0;
    const double negative = -1.0;
    // This start value is what makes the dependent parameters fail in the target. The source ran
    // with its own value, so the serialized state itself is sound.
    ASSERT_EQ(f.SetReal(target, &h0, 1, &negative), fmi2OK);
    fmi2FMUstate copy = nullptr;
    // Reading the bytes must still succeed: the dependent parameters are needed only when the
    // state is set, so the failure belongs to SetFMUstate below.
    ASSERT_EQ(f.DeSerializeFMUstate(target, bytes.data(), bytes.size(), &copy), fmi2OK)
        << importer.log();
    importer.clear_messages();
    EXPECT_EQ(f.SetFMUstate(target, copy), fmi2Error);
    EXPECT_TRUE(importer.logged("dependent parameters could not be evaluated")) << importer.log();
    // A failed restore does not use up the handle, which still has to be freed, and before its
    // instance.
    f.FreeFMUstate(target, &copy);
    f.FreeInstance(target);
}

}  // namespace
}  // namespace qel_test
