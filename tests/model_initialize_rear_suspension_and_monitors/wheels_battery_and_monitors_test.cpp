/* Initialization piece 14: its block statuses, switch turns, write set and
 * calls; the tyre patch's smooth step and deflection rate, the wheel
 * inclination at the clamp, the power-loss warning and the force pair. */
#include <gtest/gtest.h>
#include <math.h>

#include <algorithm>
#include <string>
#include <vector>

#include "expected_writes.h"
#include "init_fixture.h"
#include "qel_try.h"

namespace {

using zolmar5_test::Zolmar5Model;

const double kNaN = nan("");

class Piece14 : public ::testing::Test {
protected:
    Piece14() : m(3) { init_test::prepare(m); }
    int run_traced(std::vector<zolmar5_trace::Event>* events) {
        return m.run_traced(model_ode_initialize_14, events);
    }
    Zolmar5Model m;
};

TEST_F(Piece14, ReturnsTheOrOfItsFiveSolvesAndRunsOnPastAFailedBlock) {
    std::vector<zolmar5_trace::Event> all_solved;
    EXPECT_EQ(run_traced(&all_solved), 0);
    EXPECT_EQ(init_test::solves().solved, (std::vector<int>{2, 3, 4, 5, 6}));

    struct Case {
        std::vector<std::pair<int, int>> statuses;
        int result;
    };
    const Case cases[] = {
        {{{3, -1}}, -1},
        {{{2, 1}, {6, 2}}, 3},
        {{{4, 1}, {5, 2}}, 3},
    };
    for (const Case& c : cases) {
        init_test::prepare(m);
        for (const auto& s : c.statuses) init_test::solves().status[s.first] = s.second;
        std::vector<zolmar5_trace::Event> events;
        EXPECT_EQ(run_traced(&events), c.result);
        EXPECT_EQ(init_test::solves().solved, (std::vector<int>{2, 3, 4, 5, 6}));
        EXPECT_EQ(zolmar5_test::writes(events), zolmar5_test::writes(all_solved));
    }
}

TEST_F(Piece14, WritesEachOfItsEntriesOnceInOrderReadingNoneBefore) {
    init_test::arm_all_monitors(m);
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(run_traced(&events), 0);
    const std::vector<int> written = zolmar5_test::writes(events);
    EXPECT_EQ(written, init_test::piece14_writes(init_test::switch_index(m, 0), init_test::pre_index(m, 0)));
    /* Reads of an entry before its write are only those that take the
     * entry's previous value on purpose: a switch turned from its stored
     * value, and the hold-divisions' previous quotients (the wheels'
     * non-planar deflections, motor 1's temperature rates). */
    const int sw = init_test::switch_index(m, 0);
    const std::vector<int> held = {29026, 29738, 30450, 31162, 21969, 21970};
    std::vector<int> other;
    for (int i : zolmar5_test::reads_before_write(events)) {
        const bool is_switch = i >= sw && i < sw + m.qel()->n_sw;
        if (!is_switch && std::find(held.begin(), held.end(), i) == held.end()) other.push_back(i);
    }
    EXPECT_EQ(other, std::vector<int>{});
}

TEST_F(Piece14, MakesItsCheckedOperationsAndFunctionCalls) {
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(run_traced(&events), 0);
    const std::pair<const char*, int> counts[] = {
        {"qel_divide_equation", 24}, {"qel_divide_hold_equation", 6}, {"qel_atan_equation", 12},
        {"qel_cos_equation", 8},     {"qel_asin_equation", 4},        {"qel_atan2_equation", 1},
        {"qel_solve_block_residual", 5}, {"qel_dynamic_function_free", 1},
    };
    for (const auto& c : counts) {
        EXPECT_EQ(zolmar5_test::count_calls(events, c.first), c.second) << c.first;
    }
    EXPECT_EQ(init_test::plain_math().abs, 17);
    EXPECT_EQ(init_test::plain_math().max, 18);
    EXPECT_EQ(init_test::plain_math().min, 36);
    EXPECT_EQ(init_test::count_compiled("axesRotationsAngles"), 2);
    EXPECT_EQ(init_test::count_compiled("uv2xyz"), 4);
    EXPECT_EQ(init_test::count_compiled("from_nxy"), 4);
    EXPECT_EQ(init_test::count_compiled("forcePair"), 1);
    /* Wheel N asks the road through its own contact point N. */
    std::vector<double> contact_points;
    for (const init_test::CompiledCall& c : init_test::compiled_calls()) {
        if (c.function == "uv2xyz") contact_points.push_back(c.scalars[0]);
    }
    EXPECT_EQ(contact_points, (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
}

/* Switches turn only at the initial instant or at an event; a NaN flag
 * counts as set. With every monitor armed the piece turns 67 relation
 * and 60 time switches. */
TEST_F(Piece14, TurnsAllItsSwitchesOnlyAtInitialOrEventInstants) {
    struct Case {
        double at_initial, at_event;
        int relation, time;
    };
    const Case cases[] = {{1.0, 0.0, 67, 60}, {kNaN, 0.0, 67, 60}, {0.0, 1.0, 67, 60}, {0.0, 0.0, 0, 0}};
    for (const Case& c : cases) {
        init_test::prepare(m);
        init_test::arm_all_monitors(m);
        m.qel()->atInitial = c.at_initial;
        m.qel()->atEvent = c.at_event;
        std::vector<zolmar5_trace::Event> events;
        ASSERT_EQ(run_traced(&events), 0);
        EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch"), c.relation) << c.at_initial;
        EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch_time"), c.time) << c.at_initial;
    }
}

/* Wheel 1's tyre patch: the longitudinal deflection's rate. S is the
 * smooth step; its argument (10 FreeRate) u with FreeRate = -Vsx when the
 * wheel stands (vWx = 0). */
TEST_F(Piece14, DeflectionRateFollowsTheSmoothStepAndTheRelaxationLength) {
    struct Case {
        const char* name;
        double u, vWx, sigmakappa, Vsx;
        int output;
        double expected;
    };
    const Case cases[] = {
        {"growth weight S(0.25)", 0.25, 0.0, 0.5, -0.1, 29016, 0.15625},
        {"u = 0 gives -Vsx", 0.0, 3.0, 0.5, 0.75, 21937, -0.75},
        {"free rate", 0.1, 10.0, 0.5, 0.0, 29011, -2.0},
        {"zero relaxation length", 0.0, 3.0, 0.0, 0.75, 21937, kNaN},
    };
    for (const Case& c : cases) {
        init_test::prepare(m);
        m.at(21993) = c.u;
        m.at(28940) = c.vWx;
        m.at(29005) = c.sigmakappa;
        m.at(28952) = c.Vsx;
        ASSERT_EQ(init_test::run(m, model_ode_initialize_14), 0) << c.name;
        if (isnan(c.expected)) {
            EXPECT_TRUE(isnan(m.at(c.output))) << c.name;
            EXPECT_EQ(m.count("DivideByZero"), 1) << c.name;
        } else {
            EXPECT_EQ(m.at(c.output), c.expected) << c.name;
        }
    }
}

/* Each wheel's tyre patch names its own wheel in its texts. */
TEST_F(Piece14, TyrePatchTextsNameTheirWheel) {
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(run_traced(&events), 0);
    std::vector<std::string> slip_limits, relaxations, deflections;
    for (const auto& c : zolmar5_test::calls(events)) {
        if (c.second.rfind("abs(3 * ", 0) == 0) slip_limits.push_back(c.second);
        if (c.second.find(".forces.patchForces.sigmakappa") != std::string::npos) relaxations.push_back(c.second);
        if (c.first == "qel_divide_hold_equation" && c.second.find(".forces.CZ)") != std::string::npos) {
            deflections.push_back(c.second);
        }
    }
    ASSERT_EQ(slip_limits.size(), 4u);
    ASSERT_EQ(relaxations.size(), 4u);
    ASSERT_EQ(deflections.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        const std::string w = "vehicle.chassis.wheel_" + std::to_string(n) + ".";
        EXPECT_EQ(slip_limits[n - 1], "abs(3 * " + w + "forces.patchForces.Dx) / max(abs(" + w +
                                          "forces.patchForces.Kx), 1)");
        EXPECT_EQ(relaxations[n - 1], "abs(" + w + "summary_vW_x) * " + w + "forces.patchForces.u / " + w +
                                          "forces.patchForces.sigmakappa");
        EXPECT_EQ(deflections[n - 1], "(- " + w + "forces.fz_nonplanar) / (- " + w + "forces.CZ)");
    }
}

/* Wheel 1's inclination: the dot product of road normal and wheel axis is
 * clamped to [-1, 1] before the arcsine, so rounding past 1 gives the
 * right angle without a range warning. */
TEST_F(Piece14, InclinationClampsTheDotProductBeforeTheArcsine) {
    const double over = 1.0 + ldexp(1.0, -52);
    struct Case {
        double d, gamma;
    };
    const Case cases[] = {{over, 1.5707963267948966}, {-over, -1.5707963267948966}};
    for (const Case& c : cases) {
        init_test::prepare(m);
        m.at(29038) = c.d; /* eW_z */
        m.at(29039) = 0.0;
        m.at(29040) = 0.0;
        m.at(29044) = 1.0; /* eC_y */
        m.at(29045) = 0.0;
        m.at(29046) = 0.0;
        ASSERT_EQ(init_test::run(m, model_ode_initialize_14), 0);
        EXPECT_EQ(m.at(29067), c.gamma);
        EXPECT_EQ(m.count("RangeError"), 0);
    }
}

/* Motor 1's power loss is -z[21939] z[31940]: a negative loss warns once
 * per episode. */
TEST_F(Piece14, NegativePowerLossWarnsOncePerEpisode) {
    const char* const warning = "Negative power loss in component!";
    auto evaluate = [&](double mechanical_loss) {
        init_test::clear_records(m);
        m.at(31940) = mechanical_loss;
        EXPECT_EQ(init_test::run(m, model_ode_initialize_14), 0);
        return m.count(warning);
    };
    ASSERT_GT(m.at(21939), 0.0);
    EXPECT_EQ(evaluate(0.1), 1);
    EXPECT_EQ(init_test::latch(m, 74), 1);
    EXPECT_EQ(evaluate(0.1), 0);
    EXPECT_EQ(evaluate(-0.1), 0);
    EXPECT_EQ(init_test::latch(m, 74), 0);
    EXPECT_EQ(evaluate(0.1), 1);
    /* Outside initial and event instants the switch keeps its value. */
    m.qel()->atInitial = 0.0;
    m.qel()->atEvent = 0.0;
    evaluate(-0.1);
    EXPECT_EQ(init_test::latch(m, 74), 1);
}

/* The pack's start rates: a 10 A draw (limitDischarge.x = -10) from a pack
 * of 10 Ah (36000 A s) lowers the charge by 10 A s per second and the
 * state of charge by 1 per hour; at 370 V the pack delivers 3700 W. */
TEST_F(Piece14, BatteryStartRatesOfChargeAndPower) {
    ASSERT_EQ(m.at(31878), -10.0);
    ASSERT_EQ(m.at(22024), 370.0);
    m.at(14565) = 36000.0;
    ASSERT_EQ(init_test::run(m, model_ode_initialize_14), 0) << m.text();
    EXPECT_EQ(m.at(21965), 10.0);
    EXPECT_DOUBLE_EQ(m.at(31854), 1.0);
    EXPECT_EQ(m.at(31868), 3700.0);
    EXPECT_EQ(m.at(31869), 3700.0);
}

/* The resistance model's temperature factor (T - Tref) alpha + 1 must
 * reach 1e-15. Near 1e-15 it takes only multiples of 2^-53 (the sum with 1
 * is exact), so the nearest values on either side are 10 and 9 times
 * 2^-53: 1.11e-15 passes, 0.999e-15 stops the piece. */
TEST_F(Piece14, TemperatureFactorMustReach1e15) {
    for (int k : {10, 9}) {
        SCOPED_TRACE(k);
        init_test::prepare(m);
        m.at(9710) = 301.0;
        m.at(9699) = 300.0;
        m.at(9700) = -(1.0 - k * 0x1p-53);
        ASSERT_EQ((m.at(9710) - m.at(9699)) * m.at(9700) + 1.0, k * 0x1p-53);
        EXPECT_EQ(init_test::run(m, model_ode_initialize_14), k == 10 ? 0 : -1);
        if (k == 10) {
            EXPECT_TRUE(init_test::assertions().empty());
        } else {
            ASSERT_EQ(init_test::assertions().size(), 1u);
            EXPECT_EQ(init_test::assertions()[0].text, "Temperature outside scope of model!");
        }
    }
}

TEST_F(Piece14, EqualForcePairPointsStopThePieceBeforeTheJointForce) {
    for (int k = 0; k < 3; ++k) m.at(10365 + k) = m.at(10362 + k);
    std::vector<zolmar5_trace::Event> events;
    EXPECT_EQ(run_traced(&events), -1);
    ASSERT_EQ(init_test::assertions().size(), 1u);
    EXPECT_EQ(init_test::assertions()[0].text, "Points in a force pair calculation cannot be at the same location");
    EXPECT_EQ(init_test::assertions()[0].level, 0);
    const std::vector<int> written = zolmar5_test::writes(events);
    for (int k = 22818; k <= 22820; ++k) {
        EXPECT_EQ(std::count(written.begin(), written.end(), k), 0) << k;
    }
    EXPECT_EQ(init_test::compiled_calls().back().label, "f1");
}

}  // namespace
