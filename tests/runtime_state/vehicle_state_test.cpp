/* The vehicle unit's serialized state: its 39 simulation blocks and the
 * co-simulation problem of 56 states take the sizes the layout gives. */
#include <gtest/gtest.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "Zolmar5_model.h"
#include "importer.h"

namespace qel_test {
namespace {

template <typename T>
T read(const std::vector<char>& bytes, size_t& at) {
    T value;
    memcpy(&value, bytes.data() + at, sizeof value);
    at += sizeof value;
    return value;
}

TEST(VehicleState, BlocksAndProblemTakeTheirLayoutSizes) {
    Importer importer(QEL_UNIT_ZOLMAR5);
    const std::string resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    fmi2Component c = importer.instantiate(Zolmar5_guid, resources, "car");
    ASSERT_NE(c, nullptr) << importer.log();
    const UnitFunctions& f = importer.fmi();
    fmi2FMUstate state = nullptr;
    ASSERT_EQ(f.GetFMUstate(c, &state), fmi2OK) << importer.log();
    size_t size = 0;
    ASSERT_EQ(f.SerializedFMUstateSize(c, state, &size), fmi2OK);
    std::vector<char> bytes(size);
    ASSERT_EQ(f.SerializeFMUstate(c, state, bytes.data(), size), fmi2OK);

    /* Walk the instance part up to the blocks. */
    size_t at = 4;
    const int n_z = read<int32_t>(bytes, at);
    const int n_v = read<int32_t>(bytes, at);
    at += 8 * (2 * (size_t)n_z + (size_t)n_v) + 144;
    const uint64_t n_strings = read<uint64_t>(bytes, at);
    for (uint64_t i = 0; i < n_strings; ++i) at += read<uint64_t>(bytes, at);
    at += 88;
    const size_t blocks_start = at;

    ASSERT_EQ(read<int32_t>(bytes, at), 39);
    int total_ivs = 0;
    for (int i = 0; i < 39; ++i) {
        at += 8;
        const int n_ivs = read<int32_t>(bytes, at);
        EXPECT_EQ(read<int32_t>(bytes, at), 2) << "block " << i; /* the linear kind */
        const bool single = i == 3 || i == 19 || i == 24 || i == 29 || i == 34;
        const int expected = i == 0 ? 22 : i == 4 ? 2 : single ? 1 : 0;
        EXPECT_EQ(n_ivs, expected) << "block " << i;
        total_ivs += n_ivs;
        at += 68 * (size_t)n_ivs;
    }
    EXPECT_EQ(total_ivs, 29);
    EXPECT_EQ(at - blocks_start, 2600u);
    /* An instantiated unit has no integrator yet: the problem alone. */
    EXPECT_EQ(size - at, 8u * 56 + 28);

    fmi2FMUstate copy = nullptr;
    EXPECT_EQ(f.DeSerializeFMUstate(c, bytes.data(), bytes.size(), &copy), fmi2OK) << importer.log();
    f.FreeFMUstate(c, &copy);
    f.FreeFMUstate(c, &state);
    f.FreeInstance(c);
}

}  // namespace
}  // namespace qel_test
