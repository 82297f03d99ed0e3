/* The string parameters after the start values are written. */
#include <gtest/gtest.h>

#include <string>

#include "Zolmar5_init_independent.h"
#include "start_values_fixture.h"

namespace {

using zolmar5_test::ModelInstance;

// A run of strings that share one text; both ends are included, so {10, 13} stands for four
// strings.
struct StringRange {
    int first;
    int last;
    const char* text;
};

// The gaps are deliberate: strings 93 to 120 are checked against kMotorGroup and the other missing
// ones against kResourceUris. Together the three lists cover 0 to 148 without overlap, so a string
// moved out of one list has to go into another.
const StringRange kTexts[] = {
    {0, 9, "NoName"}, {10, 13, "N.m"}, {14, 17, "W"}, {18, 21, "A"}, {22, 22, "1"},
    {35, 37, "pipe"}, {40, 41, "pipe"}, {44, 49, "unspecified"}, {51, 56, "unspecified"},
    {58, 63, "unspecified"}, {65, 70, "unspecified"}, {71, 71, "cylinder"}, {72, 75, "N.m"},
    {76, 76, ""}, {77, 77, "State of Charge (SoC)"},
    {78, 78, "The OCV model is outside of its valid range"}, {79, 79, "Battery cell OCV"},
    {80, 80, "This may be caused by exceeding the power capability (too high current)."},
    {81, 81, "Battery cell voltage"}, {82, 82, ""}, {83, 83, "Cell current"}, {84, 84, ""},
    {85, 85, "Cell power"}, {86, 87, ""}, {88, 88, "Battery temperature"}, {89, 89, ""},
    {90, 90, "1"},
    {91, 91, "The battery current has passed the limit of maximum discharge power. This typically "
             "results in a large voltage drop and failure to deliver power."},
    {92, 92, "Battery discharge current"}, {124, 124, "default_path.mat"}, {126, 126, "607"},
    {135, 135, "x"}, {136, 136, "z"}, {137, 137, "cone"}, {138, 138, "cylinder"},
    {139, 139, "sphere"}, {140, 140, "convel"}, {141, 141, "phi0_1"}, {142, 142, "gearwheel"},
    {143, 143, "Geometry weighted"}, {144, 144, "spokes"}, {145, 145, "pipe"}, {147, 147, "box"},
    {148, 148, "OpenCRG"},
};

// Position matters here: entry k is the expected text of string group + k.
const char* const kMotorGroup[] = {"Converter/inverter temperature", "Machine temperature", "W",
                                   "N.m", "rad/s", "V", "rad"};

/* Icon and shape-file resources of the vehicle library. */
const int kResourceUris[] = {23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 38, 39, 42, 43,
                             50, 57, 64, 121, 122, 123, 125, 127, 128, 129, 130, 131, 132, 133,
                             134, 146};

TEST(StartStrings, HoldTheirStartTexts) {
    ModelInstance m;
    ASSERT_EQ(model_init_eval_independent(m.qel()), 0);
    for (const StringRange& r : kTexts) {
        // str() returns a std::string, so this compares characters and not pointers; a null slot
        // would show up as "<null>".
        for (int i = r.first; i <= r.last; ++i) EXPECT_EQ(m.str(i), r.text) << "string " << i;
    }
    // The groups start at 93, 100, 107 and 114, so the last string reached is 114 + 6 = 120.
    for (int group = 93; group <= 114; group += 7) {
        for (int k = 0; k < 7; ++k) EXPECT_EQ(m.str(group + k), kMotorGroup[k]) << "string " << group + k;
    }
    for (int i : kResourceUris) {
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // prefix test.
        EXPECT_EQ(m.str(i).rfind("modelica://", 0), 0u) << "string " << i << ": " << m.str(i);
    }
}

TEST(StartStrings, LeaveTheDependentStringsEmpty) {
    ModelInstance m;
    ASSERT_EQ(model_init_eval_independent(m.qel()), 0);
    // These are strings 149 to 196, which the fixture created empty.
    for (int i = 149; i < zolmar5_test::kStringCount; ++i) EXPECT_EQ(m.str(i), "") << "string " << i;
}

TEST(StartStrings, AreIndependentCopies) {
    ModelInstance m;
    ASSERT_EQ(model_init_eval_independent(m.qel()), 0);
    // strings 0 and 1 start with the same text but in storage of their own
    ASSERT_NE(m.raw_str(0), m.raw_str(1));
    // Writes into the model's own storage, turning string 0 into "XoName"; if the two strings
    // shared storage, string 1 would change as well.
    m.raw_str(0)[0] = 'X';
    EXPECT_EQ(m.str(1), "NoName");
    // a second evaluation replaces the changed text by a fresh copy
    ASSERT_EQ(model_init_eval_independent(m.qel()), 0);
    EXPECT_EQ(m.str(0), "NoName");
}

}  // namespace
