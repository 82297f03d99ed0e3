/* Dependent-parameter piece 3: wheels, chassis start pose, battery pack,
 * motors, dashboard and constant tables (the road file has its own test
 * file). */
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <set>

#include "dependent_test_support.h"
#include "wrapped_calls.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

int piece3(qel_t* qel) { return model_init_eval_dependent_parameters_3(qel); }

/* The piece's writes in evaluation order: integers and booleans between
 * the real entries where their groups put them. */
std::vector<int> piece3_writes() {
    std::vector<int> w;
    // Both bounds are included, so run(9709, 9710) adds two entries.
    auto run = [&w](int first, int last) {
        for (int i = first; i <= last; ++i) w.push_back(i);
    };
    run(9086, 9123);
    for (int wheel = 2; wheel <= 4; ++wheel) {
        const int g = 8946 + 178 * (wheel - 1);
        run(g, g + 139);
        w.push_back(21871 + wheel);
        run(g + 140, g + 177);
    }
    run(9658, 9695);
    run(21681, 21682);
    run(9696, 9708);
    run(21683, 21684);
    run(9709, 9710);
    run(21685, 21691);
    w.push_back(9711);
    w.push_back(21747);
    run(21692, 21693);
    run(9712, 9722);
    run(21694, 21695);
    run(9723, 9731);
    run(21696, 21697);
    w.push_back(9732);
    run(21698, 21706);
    for (int m = 0; m < 4; ++m) {
        const int b = 9733 + 59 * m;
        run(b, b + 17);
        w.push_back(21748 + m);
        run(b + 18, b + 23);
        w.push_back(21876 + 2 * m);
        run(b + 24, b + 33);
        w.push_back(21877 + 2 * m);
        run(b + 34, b + 58);
    }
    run(21707, 21708);
    run(9969, 9987);
    run(21709, 21720);
    run(9988, 9995);
    return w;
}

TEST(DependentPiece3, WritesItsEntriesOnceInOrderFromIndependentParameters) {
    /* Each quotient chosen by a flag reads one of its branches: run with
     * the flags true, then false, and take the inputs of both runs. */
    Zolmar5Model model;
    // A set merges the inputs of both passes, so a parameter read in both counts once.
    std::set<int> read;
    for (double flag : {1.0, 0.0}) {
        for (int f : {21784, 21808, 21819, 21831, 21843}) model.at(f) = flag;
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(piece3, &events), 0);
        EXPECT_EQ(writes(events), piece3_writes());
        EXPECT_TRUE(reads_before_write(events).empty());
        for (int i : inputs(events)) read.insert(i);
    }
    const std::set<int> flags = {21781, 21782, 21783, 21784, 21808, 21809, 21810, 21819,
                                 21820, 21821, 21831, 21832, 21833, 21843, 21844, 21845};
    int reals = 0, integers = 0, booleans = 0;
    for (int i : read) {
        if (i >= 4666 && i <= 5967) {
            ++reals;
        } else if (i >= 21533 && i <= 21626) {
            ++integers;
        } else if (flags.count(i)) {
            ++booleans;
        } else {
            // Anything outside the three groups is reported with its index, including an entry
            // that the piece itself writes.
            ADD_FAILURE() << "reads " << i;
        }
    }
    EXPECT_EQ(reals, 825);
    EXPECT_EQ(integers, 38);
    // The flag list has 16 members, so this count also means that each of them was read.
    EXPECT_EQ(booleans, 16);
}

// The 144 roots belong to 72 normalised elements at two roots each, which is a hub frame of nine
// elements, normalised twice, for four wheels. They take 72 of the 83 divisions. The 34 string
// calls cover strings 154 to 187, one each.
TEST(DependentPiece3, MakesItsRuntimeCalls) {
    Zolmar5Model model;
    std::vector<const char*> old;
    for (int s = 154; s <= 187; ++s) old.push_back(string_value(model, s));
    // The last loop of this test fails on a log line of whatever category, so lines from building
    // the model have to be removed first.
    model.clear_log();
    std::vector<Event> events;
    WrappedCalls wrapped;
    ASSERT_EQ(model.run_traced(piece3, &events), 0);
    EXPECT_EQ(count_calls(events, "qel_sqrt_equation"), 144);
    EXPECT_EQ(count_calls(events, "qel_divide_equation"), 83);
    EXPECT_EQ(count_calls(events, "qel_sin_equation"), 6);
    EXPECT_EQ(count_calls(events, "qel_cos_equation"), 6);
    EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
    EXPECT_EQ(calls(events).back().first, "qel_dynamic_function_free");
    EXPECT_EQ(wrapped.count("qel_min"), 6);
    EXPECT_EQ(wrapped.count("qel_max"), 6);
    EXPECT_EQ(wrapped.count("qel_set_str"), 34);
    EXPECT_EQ(wrapped.count("qel_load_resource_file"), 1);
    for (const char* p : old) EXPECT_TRUE(wrapped.freed(p));
    for (const LogLine& line : model.lines()) ADD_FAILURE() << line.text;
}

TEST(DependentPiece3, WheelStringsAndHubFrames) {
    Zolmar5Model model;
    ASSERT_EQ(model.run(piece3), 0);
    for (int s = 154; s <= 184; ++s) EXPECT_STREQ(string_value(model, s), "unspecified") << s;
    // Strings 185 and 186 are both compared with string 89 itself rather than with a fixed text,
    // so the test does not depend on its default.
    EXPECT_STREQ(string_value(model, 185), string_value(model, 89));
    EXPECT_STREQ(string_value(model, 186), string_value(model, 89));

    // A changed source must reach all three of its copies, which lie three strings apart.
    free(model.qel()->z_t.strings.values[63]);
    model.qel()->z_t.strings.values[63] = strdup("rear left");
    ASSERT_EQ(model.run(piece3), 0);
    for (int s : {169, 172, 175}) EXPECT_STREQ(string_value(model, s), "rear left") << s;
}

/* The wheels' instance table: every source holds its own index, so each
 * target shows where it was copied from. */
TEST(DependentPiece3, WheelGroupsCopyTheirOwnSources) {
    struct Wheel {
        int force_run, force_last, from_run, from_last;  /* g..g+129 */
        int start_value, from_start_value, surface, from_surface;
        int block, from_block;  /* eight */
        int flag, from_flag;
        int vectors, from_vectors;  /* fifteen */
        int mass, from_mass;        /* t+33, t+34 from h+36, h+37 */
    };
    // The rows repeat one layout: real targets advance by 178 per wheel and their sources by 195,
    // while the flags advance by one. For the first row 9124 + 178 = 9302 and 4704 + 195 = 4899. A
    // new row must keep these steps.
    const Wheel wheels[] = {
        {9124, 9253, 4704, 4838, 9254, 4893, 9255, 4839, 9256, 4840, 21873, 21781, 9282, 4876, 9297,
         4897},
        {9302, 9431, 4899, 5033, 9432, 5088, 9433, 5034, 9434, 5035, 21874, 21782, 9460, 5071, 9475,
         5092},
        {9480, 9609, 5094, 5228, 9610, 5283, 9611, 5229, 9612, 5230, 21875, 21783, 9638, 5266, 9653,
         5287},
    };
    Zolmar5Model model;
    // Neighbouring sources then differ by one, so a copy that is off by a single place gives a
    // visibly wrong number.
    for (int i = 4666; i <= 5300; ++i) model.at(i) = i;
    for (int i = 21781; i <= 21783; ++i) model.at(i) = i;
    ASSERT_EQ(model.run(piece3), 0);
    for (const Wheel& w : wheels) {
        for (int k = 0; k < 129; ++k) EXPECT_EQ(model.at(w.force_run + k), w.from_run + k);
        EXPECT_EQ(model.at(w.force_last), w.from_last);
        EXPECT_EQ(model.at(w.start_value), w.from_start_value);
        EXPECT_EQ(model.at(w.surface), w.from_surface);
        for (int k = 0; k < 8; ++k) EXPECT_EQ(model.at(w.block + k), w.from_block + k);
        EXPECT_EQ(model.at(w.flag), w.from_flag);
        for (int k = 0; k < 15; ++k) EXPECT_EQ(model.at(w.vectors + k), w.from_vectors + k);
        EXPECT_EQ(model.at(w.mass), w.from_mass);
        EXPECT_EQ(model.at(w.mass + 1), w.from_mass + 1);
    }
    /* Wheel 1's hub: vectors 9104..9118 from 4681..4695, 9119, 9120 from
     * 4702, 4703. */
    for (int k = 0; k < 15; ++k) EXPECT_EQ(model.at(9104 + k), 4681 + k);
    EXPECT_EQ(model.at(9119), 4702);
    EXPECT_EQ(model.at(9120), 4703);
}

TEST(DependentPiece3, TyreSizes) {
    Zolmar5Model model;
    for (int wheel = 1; wheel <= 4; ++wheel) {
        // h is the first input of a wheel's group and t, below, the first of its results; the
        // steps are 195 and 178.
        const int h = 4666 + 195 * (wheel - 1);
        model.at(h + 33) = 225.0;
        model.at(h + 35) = 17.0;
        model.at(h + 36) = 20.0;
        model.at(h + 37) = 0.5;
    }
    ASSERT_EQ(model.run(piece3), 0);
    for (int wheel = 1; wheel <= 4; ++wheel) {
        const int t = 9086 + 178 * (wheel - 1);
        // The third value is a radius from a diameter in inches, 17 * 0.0254 / 2 = 0.2159 up to
        // rounding, and the fourth is the width of 225 mm in metres. The first two are plain
        // copies.
        EXPECT_EQ(get(model, t + 33, 5),
                  (std::vector<double>{20.0, 0.5, 0.21589999999999998, 0.225, 0.25}))
            << wheel;
    }
}

TEST(DependentPiece3, HubInertiaFrameIsNormalisedTwice) {
    Zolmar5Model model;
    set(model, 5056, {2, 0, 0, 0, 3, 4, 0, 0, 1});
    ASSERT_EQ(model.run(piece3), 0);
    // The rows are normalised one at a time: (2, 0, 0) has length 2, (0, 3, 4) has length 5 and
    // becomes (0, 0.6, 0.8). Both result blocks start from the source, so they hold the same
    // values.
    const std::vector<double> unit = {1, 0, 0, 0, 0.6, 0.8, 0, 0, 1};
    EXPECT_EQ(get(model, 9442, 9), unit);
    EXPECT_EQ(get(model, 9451, 9), unit);
}

TEST(DependentPiece3, ChangingOneWheelChangesOnlyThatWheelsEntries) {
    Zolmar5Model model;
    ASSERT_EQ(model.run(piece3), 0);
    const std::vector<double> before = get(model, 9086, 9995 - 9086 + 1);
    // The range covers the 195 inputs of wheel 3. Scaling and shifting them makes a stray use in
    // another wheel's entries visible in the comparison by bits.
    for (int i = 4899; i <= 5093; ++i) model.at(i) = model.at(i) * 3.0 + 1.0;
    ASSERT_EQ(model.run(piece3), 0);
    for (int i = 9086; i <= 9995; ++i) {
        // These 178 entries belong to the changed wheel and may differ.
        if (i >= 9302 && i <= 9479) continue;
        EXPECT_EQ(bits(model.at(i)), bits(before[i - 9086])) << i;
    }
}

TEST(DependentPiece3, StartPoseRotationsWithTheSignOfTheNegatedSines) {
    Zolmar5Model model;
    set(model, 5310, {0.0, 0.0, 0.0});
    ASSERT_EQ(model.run(piece3), 0);
    // The first two rotations store cosine, sine, negated sine, cosine. At angle zero the negated
    // sine is -0.0, which only a comparison by bits can tell from 0.0.
    const double first[8] = {1, 0, -0.0, 1, 1, 0, -0.0, 1};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(bits(model.at(9667 + k)), bits(first[k])) << k;
    // The third rotation has the negated sine before the sine, so its -0.0 stands one place
    // earlier.
    const double third[4] = {1, -0.0, 0, 1};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(bits(model.at(9676 + k)), bits(third[k])) << k;

    set(model, 5310, {0.5, -0.25, 2.0});
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(piece3, &events), 0);
    // Angles with different values and signs show which angle feeds which entry, something the
    // zero pose cannot do.
    EXPECT_EQ(model.at(9668), sin(0.5));
    EXPECT_EQ(model.at(9669), -sin(0.5));
    EXPECT_EQ(model.at(9672), sin(-0.25));
    EXPECT_EQ(model.at(9677), -sin(2.0));
    // Each angle's cosine is evaluated twice, once for each diagonal place, and the angles follow
    // in the order 1, 2, 3.
    EXPECT_EQ(texts_of(events, "qel_cos_equation"),
              (std::vector<std::string>{"cos(vehicle.chassis.motion.initialization.pG_0[1])",
                                        "cos(vehicle.chassis.motion.initialization.pG_0[1])",
                                        "cos(vehicle.chassis.motion.initialization.pG_0[2])",
                                        "cos(vehicle.chassis.motion.initialization.pG_0[2])",
                                        "cos(vehicle.chassis.motion.initialization.pG_0[3])",
                                        "cos(vehicle.chassis.motion.initialization.pG_0[3])"}));
}

TEST(DependentPiece3, MotorOffsetPointsCarryTheirAxleAndSide) {
    Zolmar5Model model;
    const int p[4] = {5506, 5618, 5730, 5842};
    for (int m = 0; m < 4; ++m) {
        set(model, p[m], {1, 1, 1, 0, 0, 0});
    }
    ASSERT_EQ(model.run(piece3), 0);
    // The first two motors share the axle at 0 and the last two the one at -2.7, while the side
    // alternates between 0.75 and -0.75. Swapping two motors therefore changes at least one
    // component.
    const double expected[4][3] = {{0, 0.75, 0}, {0, -0.75, 0}, {-2.7, 0.75, 0}, {-2.7, -0.75, 0}};
    for (int m = 0; m < 4; ++m) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(model.at(9733 + 59 * m + 50 + k), expected[m][k]) << m << " " << k;
        }
    }
}

TEST(DependentPiece3, DashboardFilterAndConstantTables) {
    Zolmar5Model model;
    model.at(5866) = 1.0;
    model.at(5909) = 20.0;
    model.at(5910) = -3.0;
    ASSERT_EQ(model.run(piece3), 0);
    // An input of 1 gives 2 pi, the step from a frequency in hertz to an angular frequency.
    EXPECT_EQ(model.at(9969), 6.283185307179586);
    // The eight entries are two tables of two rows, each row an abscissa and a value. Since both
    // rows of a table hold the same value, 20 or -3, the table is constant from 0 to 100.
    EXPECT_EQ(get(model, 9988, 8), (std::vector<double>{0, 20, 100, 20, 0, -3, 100, -3}));
}

TEST(DependentPiece3, BatteryCountsAreCopiedToEveryPart) {
    Zolmar5Model model;
    model.at(21564) = 96.0;
    model.at(21565) = 3.0;
    ASSERT_EQ(model.run(piece3), 0);
    // The two counts are given different values, so a target that takes the wrong one of the pair
    // is noticed.
    for (int t : {21683, 21692, 21694, 21696, 21698, 21700, 21705}) EXPECT_EQ(model.at(t), 96.0);
    for (int t : {21684, 21693, 21695, 21697, 21699, 21701, 21706}) EXPECT_EQ(model.at(t), 3.0);
}

TEST(DependentPiece3, RunsAgainToTheSameBits) {
    Zolmar5Model model;
    ASSERT_EQ(model.run(piece3), 0);
    const std::vector<double> first = get(model, 9086, 9995 - 9086 + 1);
    // Without the poisoning, an entry that the second run fails to write would still hold the
    // first result and compare equal.
    model.poison(9086, 9995);
    ASSERT_EQ(model.run(piece3), 0);
    const std::vector<double> second = get(model, 9086, 9995 - 9086 + 1);
    EXPECT_EQ(memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0);
}

}  // namespace
}  // namespace zolmar5_test
