/* The byte layout and size of a serialized unit state. */
#include <gtest/gtest.h>

#include "snapshot_unit.h"
#include "state_layout.h"

namespace qel_test {
namespace {

// Pins down the bytes of a serialized state: where its fields lie, how long it is for a fixed-step
// integrator and for CVODE, and that a buffer too small for it is refused. The first two tests
// build a Serialized, which runs a unit to t = 0.2 and keeps its outputs beside its bytes, and
// then read the bytes at the offsets kLayout gives. The last test uses a unit that was only
// instantiated.
const StateLayout kLayout{sizeof "oscillator" - 1};

/* A unit after initialization and four steps, and its serialized state. */
struct Serialized {
    // Declared before the unit, which is built from it and still uses it when destroyed.
    Importer importer{QEL_UNIT_OSCILLATOR};
    OscillatorUnit unit;
    std::vector<double> values;
    std::vector<char> bytes;
    explicit Serialized(int solver) : unit(importer, solver) {
        // EXPECT is used throughout because the ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_EQ(unit.initialize(), fmi2OK);
        double t = 0.0;
        unit.steps(t, 4);
        // Read at the same point as the snapshot, in the order of OscillatorUnit::values(): x1 and
        // x2 come first, which the tests use as values[0] and values[1].
        values = unit.values();
        fmi2FMUstate state = nullptr;
        EXPECT_EQ(unit.fmi.GetFMUstate(unit.c, &state), fmi2OK);
        bytes = unit.serialize(state);
        unit.fmi.FreeFMUstate(unit.c, &state);
    }
};

TEST(SerializedState, FieldsLieWhereTheLayoutPutsThem) {
    Serialized s(kEuler);
    const std::vector<char>& b = s.bytes;
    EXPECT_EQ(field<int32_t>(b, kLayout.mode()), 2); /* continuous-time mode */
    EXPECT_EQ(field<int32_t>(b, kLayout.sizes()), (int32_t)kLayout.n_z);
    EXPECT_EQ(field<int32_t>(b, kLayout.sizes() + 4), (int32_t)kLayout.n_v);
    EXPECT_EQ(field<double>(b, kLayout.z() + 8 * OS_X1), s.values[0]);
    EXPECT_EQ(field<double>(b, kLayout.z() + 8 * OS_TIME), 0.2);
    EXPECT_EQ(field<uint64_t>(b, kLayout.string_counts() + 16), 1u); /* one parameter string */
    EXPECT_EQ(field<uint64_t>(b, kLayout.string_number()), 1u);
    EXPECT_EQ(field<uint64_t>(b, kLayout.label()), kLayout.label_length);
    EXPECT_EQ(std::string(b.data() + kLayout.label() + 8, kLayout.label_length), "oscillator");
    EXPECT_EQ(field<int32_t>(b, kLayout.is_initialized()), 1);
    EXPECT_EQ(field<int32_t>(b, kLayout.terminated()), 0);
    EXPECT_EQ(field<int32_t>(b, kLayout.block_count()), 1);
    EXPECT_EQ(field<int32_t>(b, kLayout.block_header() + 8), 2); /* n_ivs */
    EXPECT_EQ(field<int32_t>(b, kLayout.block_header() + 12), 2); /* the linear kind */
    EXPECT_EQ(field<int32_t>(b, kLayout.block_value_references()), OS_A1);
    EXPECT_EQ(field<int32_t>(b, kLayout.block_value_references() + 4), OS_A2);
    EXPECT_EQ(field<double>(b, kLayout.problem()), s.values[0]);
    EXPECT_EQ(field<double>(b, kLayout.problem() + 8), s.values[1]);
    // The offset is the 2 states of 8 bytes plus 16, the same place as problem_time().
    EXPECT_EQ(field<double>(b, kLayout.problem() + 32), 0.2); /* the problem's time */
    EXPECT_EQ(field<int32_t>(b, kLayout.has_solver()), 1);
    /* The fixed-step integrators keep no record: only the two solver flags. */
    EXPECT_EQ(b.size(), kLayout.without_solver() + 8);
}

TEST(SerializedState, CvodeRecordFollowsWithItsHistoryOrder) {
    Serialized s(kCvode);
    const std::vector<char>& b = s.bytes;
    const int q = field<int32_t>(b, kLayout.solver());
    // The size below is computed from q, so a value outside CVODE's BDF orders 1 to 5 stops the
    // test first.
    ASSERT_GE(q, 1);
    ASSERT_LE(q, 5);
    const size_t d = kLayout.n_states;
    // The doubles are q + 1 history vectors, one working vector, and two matrices that each come
    // with a vector; the last term is the int32 pivots. With d = 2 and q = 3 this gives 632 + 64 +
    // 112 + 8 = 816 bytes.
    const size_t cvode = 632 + 8 * d * (q + 1) + 8 * (2 * d * d + 3 * d) + 4 * d;
    EXPECT_EQ(b.size(), kLayout.without_solver() + cvode + 8);
}

TEST(SerializeState, BufferTooSmallIsRefusedAndLeftUntouched) {
    Importer importer(QEL_UNIT_OSCILLATOR);
    OscillatorUnit unit(importer);
    fmi2FMUstate state = nullptr;
    ASSERT_EQ(unit.fmi.GetFMUstate(unit.c, &state), fmi2OK);
    size_t size = 0;
    ASSERT_EQ(unit.fmi.SerializedFMUstateSize(unit.c, state, &size), fmi2OK);
    // The 64 spare bytes catch writes past the end while still inside memory the test owns.
    std::vector<char> buffer(size + 64, 'q');
    // One byte short is enough for a refusal, and the comparison after it rules out a partial
    // write.
    EXPECT_EQ(unit.fmi.SerializeFMUstate(unit.c, state, buffer.data(), size - 1), fmi2Error);
    EXPECT_EQ(buffer, std::vector<char>(size + 64, 'q'));
    EXPECT_TRUE(importer.logged("cannot hold the state")) << importer.log();
    /* A larger buffer is fine; nothing is written past the state. */
    EXPECT_EQ(unit.fmi.SerializeFMUstate(unit.c, state, buffer.data(), size + 64), fmi2OK);
    for (size_t i = size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 'q') << i;
    unit.fmi.FreeFMUstate(unit.c, &state);
}

}  // namespace
}  // namespace qel_test
