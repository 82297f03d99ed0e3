/* Dependent-parameter piece 5: the rest of the front-right linkage, the
 * steering, the front stabilizer and springs, and the first part of the
 * rear-left linkage. The entries of pieces 1 and 2 that it reads are set
 * here directly (piece 2 by running it). */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <set>

#include "dependent_test_support.h"
#include "wrapped_calls.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

// Piece 5 is checked both as a whole and block by block. The first tests trace a run and compare
// which entries it reads and writes and which functions it calls. The others choose inputs with
// results that are easy to work out by hand, run the piece and read its targets. Where a test
// needs realistic axes, prepare sets them and runs piece 2 before piece 5. The last tests compare
// the bits of whole blocks, once against piece 4 and once against a repeated run.
#define FS "vehicle.chassis.frontSuspension."

int piece2(qel_t* qel) { return model_init_eval_dependent_parameters_2(qel); }
int piece5(qel_t* qel) { return model_init_eval_dependent_parameters_5(qel); }

/* Hub axes of the front-right and rear-left linkages as piece 1 would
 * leave them, and piece 2 run for the rear-left king pin. */
void prepare(Zolmar5Model& model) {
    set(model, 7222, {0.0, -1.0, 0.0, 0.0, 0.0, 1.0});
    set(model, 7998, {0.0, 1.0, 0.0, 0.0, 0.0, 1.0});
    // A failure leaves only this helper, not the calling test, which goes on with the failure
    // recorded.
    ASSERT_EQ(model.run(piece2), 0);
}

TEST(DependentPiece5, WritesItsEntriesOnceInOrder) {
    /* Each scaled axis is read only when its flags select it: take the
     * inputs of a run for each. */
    Zolmar5Model model;
    prepare(model);
    std::set<int> read;
    // With the first flag at 1, a second flag of 0 selects the axis from 7528 and 1 the axis from
    // 7543, so the union of both runs holds all inputs.
    for (double b2 : {0.0, 1.0}) {
        model.at(21774) = 1.0;
        model.at(21775) = b2;
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(piece5, &events), 0);
        // The 860 entries from 10879 to 11738 have to be written in exactly this order, with no
        // gap and no repeat.
        EXPECT_EQ(writes(events), range(10879, 11738));
        EXPECT_TRUE(reads_before_write(events).empty());
        for (int i : inputs(events)) read.insert(i);
    }
    // Four inputs of the left spring and the same four 9 places higher for the right one. 2552 and
    // 2555 lie between them but are not read.
    const std::set<int> independent = {2551, 2553, 2554, 2556, 2560, 2562, 2563, 2565};
    int piece1 = 0, piece2_entries = 0, others = 0, flags = 0;
    for (int i : read) {
        // Sorts each input by its index range. Anything outside the known ranges has to be on the
        // explicit list, so a newly read input fails with its index.
        if (i >= 7142 && i <= 8091) {
            ++piece1;
        } else if (i >= 8092 && i <= 8246) {
            ++piece2_entries;
        } else if (i == 21774 || i == 21775) {
            ++flags;
        } else {
            ++others;
            const bool listed = (i >= 1558 && i <= 1563) || (i >= 1729 && i <= 1731) ||
                                (i >= 2150 && i <= 2155) || (i >= 2165 && i <= 2167) ||
                                (i >= 2286 && i <= 2291) || (i >= 2337 && i <= 2354) ||
                                independent.count(i) || (i >= 2776 && i <= 2778) ||
                                (i >= 3004 && i <= 3006);
            EXPECT_TRUE(listed) << i;
        }
    }
    EXPECT_EQ(piece1, 430);
    // The listed ranges hold 6 + 3 + 6 + 3 + 6 + 18 + 8 + 3 + 3 = 56 indices. Since no others are
    // allowed, this count also proves that each of them is read.
    EXPECT_EQ(piece2_entries, 81);
    EXPECT_EQ(others, 56);
    EXPECT_EQ(flags, 2);
}

TEST(DependentPiece5, MakesItsRuntimeAndFrameFunctionCalls) {
    Zolmar5Model model;
    prepare(model);
    std::vector<Event> events;
    // Two recorders watch one run: events holds the runtime calls, wrapped the frame functions.
    WrappedCalls wrapped;
    ASSERT_EQ(model.run_traced(piece5, &events), 0);
    EXPECT_EQ(count_calls(events, "qel_sqrt_equation"), 45 + 2 * 15);
    EXPECT_EQ(count_calls(events, "qel_divide_equation"), 4 + 15);
    EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
    // Freeing the dynamic memory has to be the last call, as anything before it may still use that
    // memory.
    EXPECT_EQ(calls(events).back().first, "qel_dynamic_function_free");
    EXPECT_EQ(wrapped.count("from_nxy"), 7);
    EXPECT_EQ(wrapped.count("from_nxz"), 1);
    const std::vector<std::string> divisions = texts_of(events, "qel_divide_equation");
    const std::vector<std::string> springs = {
        "0.5 * (- " FS "leftSpring.c1) / (" FS "leftSpring.s12 - " FS "leftSpring.s11)",
        "0.5 * " FS "leftSpring.c2 / (" FS "leftSpring.s22 - " FS "leftSpring.s21)",
        "0.5 * (- " FS "rightSpring.c1) / (" FS "rightSpring.s12 - " FS "rightSpring.s11)",
        "0.5 * " FS "rightSpring.c2 / (" FS "rightSpring.s22 - " FS "rightSpring.s21)",
    };
    // The spring divisions are the seventh to tenth of the piece, left spring before right. FS is
    // a macro so that it joins the neighbouring literals at compile time.
    EXPECT_EQ(std::vector<std::string>(divisions.begin() + 6, divisions.begin() + 10), springs);
}

/* Torque-sensor axes 11171..11173 and 11180..11182 by the flags b1
 * (21774) and b2 (21775). */
TEST(DependentPiece5, ScaledAxesChosenByTheTwoFlags) {
    const double nan = NAN;
    struct Case {
        double b1, b2;
        bool first, second;
    };
    // A first flag of 0 switches both axes off. With it at 1, the second flag picks one of them.
    // NaN in either flag leaves both axes scaled.
    const Case cases[] = {
        {0, 0, false, false}, {1, 0, true, false}, {1, 1, false, true},
        {0, 1, false, false}, {nan, 0, true, true}, {1, nan, true, true},
    };
    for (const Case& c : cases) {
        Zolmar5Model model;
        set(model, 7528, {1.0, 2.0, 3.0});
        set(model, 7543, {-1.0, 0.5, 4.0});
        model.at(21774) = c.b1;
        model.at(21775) = c.b2;
        ASSERT_EQ(model.run(piece5), 0);
        for (int k = 0; k < 3; ++k) {
            const double first = c.first ? 0.4401136216933077 * model.at(7528 + k) : 0.0;
            // The unselected axis has to be a positive zero. Multiplying by 0 would not do: 0 *
            // -1.0 from entry 7543 is -0.0, and its bits differ.
            const double second = c.second ? 0.4401136216933077 * model.at(7543 + k) : 0.0;
            EXPECT_EQ(bits(model.at(11171 + k)), bits(first)) << c.b1 << " " << c.b2;
            EXPECT_EQ(bits(model.at(11180 + k)), bits(second)) << c.b1 << " " << c.b2;
        }
    }
}

TEST(DependentPiece5, SteeringWheelPointAndRackInertia) {
    Zolmar5Model model;
    set(model, 7519, {0, 1, 0, -1, 0, 0, 0, 0, 1});
    set(model, 2150, {10, 20, 30, 1, 2, 3});
    model.at(7655) = 0.0;
    ASSERT_EQ(model.run(piece5), 0);
    /* p + transpose(R) w = (10, 20, 30) + (-2, 1, 3) */
    EXPECT_EQ(get(model, 11168, 3), (std::vector<double>{8, 21, 33}));
    // Follows from entry 7655 being 0.
    EXPECT_EQ(get(model, 11253, 9), std::vector<double>(9, 0.0));
    set(model, 7516, {5, 6, 7});
    set(model, 2165, {1, 2, 3});
    ASSERT_EQ(model.run(piece5), 0);
    // A symmetric matrix stored as nine values: 1, 2, 3 from 2165 fill both sides of the diagonal.
    // The diagonal takes the 5 once and the 7 twice; the 6 in 7517 does not appear.
    const std::vector<double> column = {5, 1, 2, 1, 7, 3, 2, 3, 7};
    EXPECT_EQ(get(model, 11150, 9), column);
    EXPECT_EQ(get(model, 11159, 9), column);
}

TEST(DependentPiece5, StabilizerPointsRelativeToItsMount) {
    Zolmar5Model model;
    set(model, 7775, {1, 2, 3});
    // Each entry holds its own index, so a result shows where it came from: 2343 - 1, 2344 - 2 and
    // 2345 - 3 all give 2342.
    for (int i = 2337; i <= 2354; ++i) model.at(i) = i;
    ASSERT_EQ(model.run(piece5), 0);
    EXPECT_EQ(get(model, 11329, 3), (std::vector<double>{2342, 2342, 2342}));
    EXPECT_EQ(get(model, 11332, 3), get(model, 11329, 3));
    EXPECT_EQ(get(model, 11347, 3), get(model, 11344, 3));
    // The point (0, 0.75, 0) less the mount (1, 2, 3); its counterpart below has -0.75.
    EXPECT_EQ(get(model, 11341, 3), (std::vector<double>{-1, 0.75 - 2, -3}));
    EXPECT_EQ(get(model, 11356, 3), (std::vector<double>{-1, -0.75 - 2, -3}));
    EXPECT_EQ(get(model, 11359, 3), (std::vector<double>{1, 2, 3}));
}

TEST(DependentPiece5, FrontSpringCoefficients) {
    Zolmar5Model model(3);
    /* Left spring: u, g, c1, c2 and s11, s12, s21, s22 of piece 1. */
    set(model, 2551, {0.01, 0.0, 1000.0, 300000.0, 0.0, 60000.0});
    set(model, 7781, {-0.09, -0.07, 0.09, 0.11});
    /* Right spring with a transition region of zero width. */
    set(model, 7787, {-0.08, -0.08, 0.1, 0.1});
    ASSERT_EQ(model.run(piece5), 0);
    // About -60, 7.5e6 in size with a minus sign, 100 and 1.5e6 for the four coefficients. The
    // expressions follow the order of the model's operations so that exact comparison holds.
    EXPECT_EQ(model.at(11362), (0.01 + -0.07) * 1000.0);
    EXPECT_EQ(model.at(11363), (-300000.0 * 0.5) / (-0.07 - -0.09));
    EXPECT_EQ(model.at(11364), (0.01 + 0.09) * 1000.0);
    EXPECT_EQ(model.at(11365), (0.5 * 60000.0) / (0.11 - 0.09));
    // Both widths of the right spring, -0.08 - -0.08 and 0.1 - 0.1, are zero. The quotients become
    // infinite and each reports one division by zero; the run still succeeds.
    EXPECT_TRUE(isinf(model.at(11367)));
    EXPECT_TRUE(isinf(model.at(11369)));
    EXPECT_EQ(model.count("DivideByZero"), 2);
    EXPECT_TRUE(model.logged(FS "rightSpring.s12 - " FS "rightSpring.s11"));
}

TEST(DependentPiece5, RearLowerArmPointPair) {
    Zolmar5Model model;
    set(model, 7797, {1, 1, 1, 3, 5, 7, 1, 1, 1});
    ASSERT_EQ(model.run(piece5), 0);
    // In threes: the difference (3, 5, 7) - (1, 1, 1), the midpoint (2, 3, 4), then the three
    // points relative to that midpoint.
    EXPECT_EQ(get(model, 11370, 15),
              (std::vector<double>{2, 4, 6, 2, 3, 4, -1, -2, -3, 1, 2, 3, -1, -2, -3}));
}

TEST(DependentPiece5, RightHubOffsetIsNegated) {
    Zolmar5Model model;
    model.at(7228) = 0.02;
    model.at(8004) = 0.02;
    ASSERT_EQ(model.run(piece5), 0);
    // The same offset of 0.02 is used on both sides, so the sign alone tells right from left.
    EXPECT_EQ(get(model, 10952, 3), (std::vector<double>{0, -0.02, 0}));
    EXPECT_EQ(get(model, 11552, 3), (std::vector<double>{0, 0.02, 0}));
}

/* The rear-left block is the front-left block of piece 4 with its inputs
 * moved: entries 1305 on, targets 1014 on, its own points. */
TEST(DependentPiece5, RearLeftBlockRepeatsTheFrontLeftOne) {
    Zolmar5Model model;
    // A fixed seed repeats the same inputs from run to run with a given C library.
    srand(5);
    for (int i = 6502; i <= 6941; ++i) {
        const double v = (double)rand() / RAND_MAX - 0.5;
        // Unrelated values between -0.5 and 0.5 make a mixed-up input visible. The copy fills 7807
        // to 8246, which includes the entries of piece 2, so prepare is not needed.
        model.at(i) = v;
        model.at(i + 1305) = v;
    }
    for (int k = 0; k < 3; ++k) {
        // These points do not follow the shift of 1305 and are set as separate pairs.
        model.at(660 + k) = model.at(2776 + k) = 0.1 * (k + 1);
        model.at(888 + k) = model.at(3004 + k) = 0.2 * (k + 1);
    }
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_4), 0);
    ASSERT_EQ(model.run(piece5), 0);
    // The shifted targets run from 11385 to 11738, the end of the piece. The three skipped entries
    // depend on points that this test does not make equal.
    for (int t = 10371; t <= 10724; ++t) {
        if (t >= 10566 && t <= 10568) continue; /* c - m: the fixed points differ */
        EXPECT_EQ(bits(model.at(t + 1014)), bits(model.at(t))) << t;
    }
}

TEST(DependentPiece5, RunsAgainToTheSameBits) {
    Zolmar5Model model;
    prepare(model);
    ASSERT_EQ(model.run(piece5), 0);
    const std::vector<double> first = get(model, 10879, 11738 - 10879 + 1);
    // Overwrites all 860 results, so the second run cannot pass by leaving the old ones in place.
    model.poison(10879, 11738);
    ASSERT_EQ(model.run(piece5), 0);
    const std::vector<double> second = get(model, 10879, 11738 - 10879 + 1);
    // Comparing memory also accepts equal NaN bits and tells -0 from 0, which comparing doubles
    // would not.
    EXPECT_EQ(memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0);
}

}  // namespace
}  // namespace zolmar5_test
