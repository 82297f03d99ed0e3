/* Serialized states that do not fit the unit (truncated, wrong counts,
 * wrong sizes, huge lengths) are refused without a change to the unit. */
#include <gtest/gtest.h>

#include <math.h>

#include <functional>

#include "snapshot_unit.h"
#include "state_layout.h"

namespace qel_test {
namespace {

// Damages a good serialized state in many ways and checks that the unit refuses each one without
// being changed. The fixture steps two equal units to t = 0.2 and serializes one of them; a test
// copies those bytes, damages the copy at an offset taken from kLayout and hands it to
// expect_refused. After each test the unit runs on beside its twin, which exposes damage that the
// refusal itself did not show. The layout depends on the label's length, here 10 characters
// without the terminator.
const StateLayout kLayout{sizeof "oscillator" - 1};
// A handle value that is only compared, never followed. Being neither null nor a real state, it
// shows whether a refused call wrote to the caller's handle, even if it wrote null.
const fmi2FMUstate kUntouched = reinterpret_cast<fmi2FMUstate>(0x5eed);

/* A CVODE unit four steps in, its serialized state, and a twin that takes
 * the same steps but is never offered a corrupted state. */
class RefusedState : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(unit.initialize(), fmi2OK);
        ASSERT_EQ(twin.initialize(), fmi2OK);
        double t = 0.0;
        unit.steps(t, 4);
        // steps advances t through its reference, so the twin needs the clock set back to start
        // from 0 as well.
        t = 0.0;
        twin.steps(t, 4);
        fmi2FMUstate state = nullptr;
        ASSERT_EQ(unit.fmi.GetFMUstate(unit.c, &state), fmi2OK);
        good = unit.serialize(state);
        unit.fmi.FreeFMUstate(unit.c, &state);
    }
    void TearDown() override {
        /* The unit goes on exactly as its twin. */
        double t = 0.2;
        // Both units go from 0.2 to 0.4 with the same calls and neither was restored, so even
        // CVODE must give equal numbers and no tolerance applies. A refusal that disturbed the
        // integrator's history would show here although values() had looked unchanged right after
        // it.
        const std::vector<double> expected = twin.steps(t, 4);
        t = 0.2;
        EXPECT_EQ(unit.steps(t, 4), expected);
    }
    // Holds a refusal to three things: the status is fmi2Error, the caller's handle keeps its old
    // value, and the unit's outputs are exactly what they were before the call.
    void expect_refused(const std::vector<char>& bytes, const std::string& what) {
        const std::vector<double> before = unit.values();
        fmi2FMUstate state = kUntouched;
        EXPECT_EQ(unit.fmi.DeSerializeFMUstate(unit.c, bytes.data(), bytes.size(), &state),
                  fmi2Error)
            << what;
        EXPECT_EQ(state, kUntouched) << what;
        EXPECT_EQ(unit.values(), before) << what;
    }

    // Must stay ahead of the units: they are built from it and call its function table in their
    // destructors, and members are destroyed in reverse order.
    Importer importer{QEL_UNIT_OSCILLATOR};
    OscillatorUnit unit{importer};
    OscillatorUnit twin{importer};
    std::vector<char> good;
};

TEST_F(RefusedState, EveryTruncationIsRefused) {
    // Covers each length from 0 to one byte short of the full state, so a cut falls inside every
    // field as well as between fields.
    for (size_t length = 0; length < good.size(); ++length) {
        std::vector<char> cut(good.begin(), good.begin() + length);
        expect_refused(cut, "length " + std::to_string(length));
    }
    EXPECT_TRUE(importer.logged("ends inside")) << importer.log();
}

TEST_F(RefusedState, TrailingBytesAreRefused) {
    std::vector<char> longer = good;
    // The size has to match exactly; a buffer that merely holds enough bytes is not accepted.
    longer.push_back(0);
    expect_refused(longer, "one byte more");
    EXPECT_TRUE(importer.logged("expects")) << importer.log();
}

TEST_F(RefusedState, CountsThatDoNotFitTheUnitAreRefused) {
    const size_t q_offset = kLayout.solver();
    // The order is read from the good bytes because CVODE picks it while running. It sets the
    // length of the history: one order more asks for one more vector of 2 doubles, 16 bytes that
    // the state does not have.
    const int q = field<int32_t>(good, q_offset);
    struct Case {
        const char* what;
        std::function<void(std::vector<char>&)> corrupt;
    };
    // Counts are wrong by one, negative or huge. The huge ones would wrap a size computed from
    // them: 1 << 62 strings of 8 bytes come to 0 in 64 bits, and a label length of ~0 plus its
    // 8-byte length field comes to 7. A count therefore has to be checked before it enters such a
    // sum. In the block header, offset 8 holds n_ivs, which is 2 here, and offset 12 the solver
    // kind, also 2.
    const Case cases[] = {
        {"unknown mode", [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.mode(), 77); }},
        {"negative mode", [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.mode(), -1); }},
        {"n_z one more",
         [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.sizes(), OS_N_Z + 1); }},
        {"n_z huge",
         [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.sizes(), 0x7fffffff); }},
        {"n_v negative", [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.sizes() + 4, -1); }},
        {"string offset",
         [](std::vector<char>& b) { set_field<uint64_t>(b, kLayout.string_offsets() + 24, 7); }},
        {"string count",
         [](std::vector<char>& b) { set_field<uint64_t>(b, kLayout.string_counts() + 16, 2); }},
        {"number of strings",
         [](std::vector<char>& b) { set_field<uint64_t>(b, kLayout.string_number(), 2); }},
        {"number of strings huge",
         [](std::vector<char>& b) { set_field<uint64_t>(b, kLayout.string_number(), 1ull << 62); }},
        {"string length huge",
         [](std::vector<char>& b) { set_field<uint64_t>(b, kLayout.label(), ~0ull); }},
        {"string length past the end",
         [](std::vector<char>& b) { set_field<uint64_t>(b, kLayout.label(), b.size()); }},
        {"string length one more",
         [](std::vector<char>& b) { set_field<uint64_t>(b, kLayout.label(), kLayout.label_length + 1); }},
        {"no blocks", [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.block_count(), 0); }},
        {"two blocks", [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.block_count(), 2); }},
        {"negative block count",
         [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.block_count(), -5); }},
        {"n_ivs one more",
         [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.block_header() + 8, 3); }},
        {"n_ivs huge",
         [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.block_header() + 8, 1 << 30); }},
        {"other solver kind",
         [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.block_header() + 12, 1); }},
        {"no integrator part",
         [](std::vector<char>& b) { set_field<int32_t>(b, kLayout.has_solver(), 0); }},
        {"integrator order one more",
         [q_offset, q](std::vector<char>& b) { set_field<int32_t>(b, q_offset, q + 1); }},
        {"integrator order beyond its history",
         [q_offset](std::vector<char>& b) { set_field<int32_t>(b, q_offset, 13); }},
        {"integrator order negative",
         [q_offset](std::vector<char>& b) { set_field<int32_t>(b, q_offset, -1); }},
        {"integrator order huge",
         [q_offset](std::vector<char>& b) { set_field<int32_t>(b, q_offset, 0x7fffffff); }},
    };
    for (const Case& c : cases) {
        // Each case starts from the good bytes, so that one damage cannot hide behind another.
        std::vector<char> bytes = good;
        c.corrupt(bytes);
        expect_refused(bytes, c.what);
    }
}

/* Values that fit the layout but that no run could have left: the state
 * would poison every later step or send the integrator on an endless
 * run. Each is refused with a message that names what is wrong. */
TEST_F(RefusedState, ValuesNoRunCouldLeaveAreRefused) {
    const int q = field<int32_t>(good, kLayout.solver());
    // Where the integrator's fields start depends on the order. With q = 3 the history takes 4
    // vectors of 16 bytes and the working states 16 more, so f lies 80 bytes after history().
    const size_t f = kLayout.integrator_fields(q);
    struct Case {
        const char* what;
        size_t offset;
        double value; /* written as a double, or as an int32 when is_int */
        // Selects the width of the write: a double put into an int32 field would also overwrite
        // the 4 bytes after it, and another check might then refuse the state.
        bool is_int;
        const char* message;
    };
    // These cases keep the total size and the leading order intact, so only a look at the values
    // can refuse them. Some are plain finite numbers that contradict the rest: a last return time
    // of 0.0 in a state saved at 0.2, a matrix of size 3 for 2 states, or pivot 2 where only 0 and
    // 1 are rows. In the Newton matrix, 28 skips its header and 16 the first column of 2 doubles.
    const Case cases[] = {
        {"problem state", kLayout.problem() + 8, NAN, false, "<value name=\"field\">states</value>"},
        {"problem time", kLayout.problem_time(), INFINITY, false, "<value name=\"field\">time</value>"},
        {"next time event", kLayout.next_time_event(), -INFINITY, false, "next_time_event"},
        {"history", kLayout.history() + 8, NAN, false, "cv_zn"},
        {"working state", kLayout.working_states(q), -INFINITY, false, "y_work"},
        {"coefficient", f + 240, NAN, false, "cv_l"},
        /* The second column: the first is written twice, the copy read last. */
        {"Newton matrix", kLayout.newton_matrix(q) + 28 + 16, INFINITY, false, "d_M"},
        {"negative step size", f + 16 + 8, -1e-3, false, "a negative step size"},
        {"no next step after steps", f + 16 + 24, 0.0, false, "holds no step size"},
        {"saved at another time", f + 16 + 56, 0.0, false, "cv_tretlast"},
        {"order above the method's", f, 6, true, "cv_qprime"},
        {"negative step count", f + 404, -1, true, "cv_nst"},
        {"matrix of another size", kLayout.newton_matrix(q) + 4, 3, true, "d_M"},
        {"pivot outside the matrix", kLayout.pivots(q), 2, true, "d_lpivots"},
        {"state of the instance", kLayout.z() + 8 * OS_X1, NAN, false,
         "The serialized state holds a state that is not finite"},
        {"last accepted output", kLayout.z_last() + 8 * OS_Y, INFINITY, false,
         "last accepted values hold a variable that is not finite"},
        {"negative event tolerance", kLayout.scalars() + 28, -1.0, false, "events_epsilon"},
        {"relative tolerance option", kLayout.z() + 8 * OS_CS_REL_TOL, NAN, false, "_cs_rel_tol"},
        {"integrator option", kLayout.z() + 8 * OS_CS_SOLVER, 7.0, false, "_cs_solver"},
    };
    for (const Case& c : cases) {
        std::vector<char> bytes = good;
        if (c.is_int) {
            set_field<int32_t>(bytes, c.offset, (int32_t)c.value);
        } else {
            set_field<double>(bytes, c.offset, c.value);
        }
        // Without this, a message left by an earlier case could satisfy the check below.
        importer.clear_messages();
        expect_refused(bytes, c.what);
        EXPECT_TRUE(importer.logged(c.message)) << c.what << "\n" << importer.log();
    }
}

TEST_F(RefusedState, GoodStateIsTakenAfterTheRefusals) {
    fmi2FMUstate state = nullptr;
    // This only creates a state and does not set it on the unit, so the comparison with the twin
    // after the test still holds.
    EXPECT_EQ(unit.fmi.DeSerializeFMUstate(unit.c, good.data(), good.size(), &state), fmi2OK);
    unit.fmi.FreeFMUstate(unit.c, &state);
}

}  // namespace
}  // namespace qel_test

namespace qel_test {
namespace {

/* A unit that was only instantiated creates its integrator to read the
 * integrator's part; when that part is refused, the unit is left without
 * one and initializes as usual. */
TEST(RefusedStateInNewUnit, LeavesTheUnitAsInstantiated) {
    Importer importer(QEL_UNIT_OSCILLATOR);
    OscillatorUnit source(importer);
    ASSERT_EQ(source.initialize(), fmi2OK);
    double t = 0.0;
    source.steps(t, 4);
    fmi2FMUstate state = nullptr;
    ASSERT_EQ(source.fmi.GetFMUstate(source.c, &state), fmi2OK);
    std::vector<char> bytes = source.serialize(state);
    source.fmi.FreeFMUstate(source.c, &state);
    // Keeps everything before the integrator's part, then its 4-byte order and 6 bytes of the
    // first history value. The earlier parts can thus be read in full, and reading fails only once
    // the integrator is involved.
    bytes.resize(kLayout.solver() + 10);

    OscillatorUnit target(importer);
    // The steps of initialize() are spelled out here because the refused call has to come between
    // the setup and the initialization mode.
    ASSERT_EQ(target.fmi.SetupExperiment(target.c, fmi2False, 0.0, 0.0, fmi2True, 10.0), fmi2OK);
    fmi2FMUstate copy = kUntouched;
    EXPECT_EQ(target.fmi.DeSerializeFMUstate(target.c, bytes.data(), bytes.size(), &copy),
              fmi2Error);
    EXPECT_EQ(copy, kUntouched);
    ASSERT_EQ(target.fmi.EnterInitializationMode(target.c), fmi2OK);
    ASSERT_EQ(target.fmi.ExitInitializationMode(target.c), fmi2OK);
    OscillatorUnit reference(importer);
    ASSERT_EQ(reference.initialize(), fmi2OK);
    double t1 = 0.0, t2 = 0.0;
    // The reference never saw the damaged bytes, and both start at 0 with their own clocks, so the
    // outputs must be exactly equal.
    EXPECT_EQ(target.steps(t1, 3), reference.steps(t2, 3));
}

}  // namespace
}  // namespace qel_test
