/* Derivative piece 16: what it writes and calls, in order; the switch
 * groups only at initialization and events while every block is solved;
 * the OR of the solve statuses; the road direction queries; the thermal
 * networks of motors 2 to 4; battery, motor and temperature summaries. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "derivatives_summaries.h"
#include "summaries_expectations.h"
#include "summaries_support.h"

namespace {

using piece_test::compiled_calls;
using piece_test::prepare;
using piece_test::solves;
using piece_test::switch_entry;
using zolmar5_test::Zolmar5Model;

std::vector<int> expand(const piece_test::Run* runs, size_t n) {
    std::vector<int> out;
    for (size_t k = 0; k < n; ++k) {
        for (int i = 0; i < runs[k].count; ++i) out.push_back(runs[k].first + i);
    }
    return out;
}

/* Blocks 5 to 18, then 20 to 38. */
std::vector<int> solve_order() {
    std::vector<int> out = zolmar5_test::range(5, 18);
    for (int b = 20; b <= 38; ++b) out.push_back(b);
    return out;
}

class Piece16 : public ::testing::Test {
protected:
    void SetUp() override { prepare(model); }
    int run() { return model.run(model_ode_derivatives_16); }
    std::vector<zolmar5_trace::Event> traced() {
        std::vector<zolmar5_trace::Event> events;
        result = model.run_traced(model_ode_derivatives_16, &events);
        return events;
    }
    std::vector<int> real_writes(const std::vector<zolmar5_trace::Event>& events) {
        std::vector<int> out;
        for (int i : zolmar5_test::writes(events)) {
            if (i < model.qel()->offs_sw) out.push_back(i);
        }
        return out;
    }
    std::vector<int> switches_written(const std::vector<zolmar5_trace::Event>& events) {
        std::vector<int> out;
        for (int i : zolmar5_test::writes(events)) {
            if (i >= model.qel()->offs_sw) out.push_back(i - model.qel()->offs_sw);
        }
        return out;
    }
    Zolmar5Model model{3};
    int result = 0;
};

TEST_F(Piece16, WritesItsEntriesOnceEachInOrder) {
    const std::vector<zolmar5_trace::Event> events = traced();
    ASSERT_EQ(result, 0);
    const std::vector<int> written = zolmar5_test::writes(events);
    EXPECT_EQ(written, expand(piece_test::kPiece16Writes, std::size(piece_test::kPiece16Writes)));
    EXPECT_EQ(written.size(), 435u);
    EXPECT_EQ(std::set<int>(written.begin(), written.end()).size(), written.size());
}

struct Group {
    const char* name;
    int count, first, last;
};
const Group kGroups[] = {
    {"wheel_3, rest", 10, 31038, 31065},
    {"wheel_4", 120, 31081, 31777},
    {"chassis motion summary", 40, 31784, 31837},
    {"charge rate", 1, 31854, 31854},
    {"internal loss, cell voltage", 2, 31855, 31884},
    {"sensor voltages and currents", 4, 31856, 31886},
    {"cell power", 1, 31859, 31859},
    {"pack powers", 9, 31860, 31869},
    {"discharge-current limit", 1, 31879, 31879},
    {"pack summaries", 10, 31885, 31895},
    {"motor 1 head", 9, 31906, 31921},
    {"converter temperature", 1, 31929, 31929},
    {"machine temperature", 1, 31930, 31930},
    {"motor 1 tail, motor 2 head", 48, 31935, 32011},
    {"motor 2 heat flows", 2, 32016, 32017},
    {"motor 2 tail, motor 3 head", 49, 32023, 32099},
    {"motor 3 heat flows", 2, 32104, 32105},
    {"motor 3 tail, motor 4 head", 49, 32111, 32189},
    {"motor 4 heat flows", 2, 32194, 32195},
    {"motor 4 tail, sensor frames", 74, 32201, 32358},
};

TEST_F(Piece16, RunsItsGroupsInOrder) {
    const std::vector<int> written = zolmar5_test::writes(traced());
    size_t at = 0;
    for (const Group& g : kGroups) {
        ASSERT_LE(at + g.count, written.size()) << g.name;
        EXPECT_EQ(written[at], g.first) << g.name;
        EXPECT_EQ(written[at + g.count - 1], g.last) << g.name;
        at += g.count;
    }
    EXPECT_EQ(at, written.size());
}

TEST_F(Piece16, ReadsBeforeWritingOnlyTheHeldQuotient) {
    EXPECT_EQ(zolmar5_test::reads_before_write(traced()), (std::vector<int>{31162}));
}

TEST_F(Piece16, ChecksItsMathsWithTheModelsTextsInOrder) {
    std::vector<std::pair<std::string, std::string>> expected;
    for (const piece_test::Call& c : piece_test::kPiece16Calls) expected.emplace_back(c.function, c.text);
    expected.emplace_back("qel_dynamic_function_free", "");
    std::vector<std::pair<std::string, std::string>> made;
    for (const auto& c : zolmar5_test::calls(traced())) {
        if (c.first != "qel_solve_block_residual") made.push_back(c);
    }
    EXPECT_EQ(made, expected);
}

/* Outside initialization and events no switch moves, whatever the
 * indicators say, while all 33 blocks are solved in their order. */
TEST_F(Piece16, AnOrdinaryEvaluationTurnsNoSwitchButSolvesEveryBlock) {
    std::vector<double> before;
    for (int k = 0; k < model.qel()->n_sw; ++k) {
        switch_entry(model, k) = (k % 3 == 0) ? 1.0 : 0.0;
        before.push_back(switch_entry(model, k));
    }
    model.at(31853) = 2.0; /* state of charge far beyond its limit */
    const std::vector<zolmar5_trace::Event> events = traced();
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch"), 0);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch_time"), 0);
    for (int k = 0; k < model.qel()->n_sw; ++k) EXPECT_EQ(switch_entry(model, k), before[k]) << k;
    EXPECT_EQ(solves().solved, solve_order());
}

/* The switches the piece turns: the monitors' violation, start, arming,
 * initial start and initial arming switches, the latches' start and initial
 * start switches, the loss-power switches and, only at initialization with
 * a limiter's limits ignored, the limiters' switches. */
std::set<int> turned_switches(bool limiters) {
    std::set<int> out = {9,   184, 7,   214, 215, 11,  185, 8,   216, 217, 15,  186, 13,  218, 219, 17,
                         187, 14,  220, 221, 21,  188, 19,  222, 223, 23,  189, 20,  224, 225, 27,  190,
                         25,  226, 227, 29,  191, 26,  228, 229, 33,  192, 31,  230, 231, 35,  193, 32,
                         232, 233, 43,  196, 41,  236, 237, 45,  197, 42,  238, 239, 77,  198, 75,  240,
                         241, 79,  199, 76,  242, 243, 83,  200, 81,  244, 245, 85,  201, 82,  246, 247};
    for (int k = 194; k <= 213; ++k) out.insert(k);
    for (int k = 234; k <= 259; ++k) out.insert(k);
    for (int k : {47, 87, 115, 143, 171}) out.insert(k);
    if (limiters) {
        for (int k : {0, 1, 4, 5}) out.insert(k);
    }
    return out;
}

struct FlagCase {
    const char* name;
    double at_initial, at_event;
    double limiter_flag; /* limits applied at initialization */
    int relation_turns, time_turns;
};
class SwitchGroups : public ::testing::TestWithParam<FlagCase> {};

TEST_P(SwitchGroups, TurnAtInitializationAndEvents) {
    Zolmar5Model model(3);
    prepare(model);
    const FlagCase& c = GetParam();
    model.qel()->atInitial = c.at_initial;
    model.qel()->atEvent = c.at_event;
    model.at(21758) = c.limiter_flag;
    model.at(21759) = c.limiter_flag;
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_16, &events), 0);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch"), c.relation_turns);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch_time"), c.time_turns);
    std::vector<int> written;
    for (int i : zolmar5_test::writes(events)) {
        if (i >= model.qel()->offs_sw) written.push_back(i - model.qel()->offs_sw);
    }
    const bool limiters = c.relation_turns == 57;
    EXPECT_EQ(std::set<int>(written.begin(), written.end()), turned_switches(limiters));
    EXPECT_EQ(written.size(), turned_switches(limiters).size());
    EXPECT_EQ(piece_test::solves().solved, solve_order());
}

/* The limiters' pair of switches belongs to the input-range check, which
 * runs only while (1 - flag) * atInitial is nonzero. */
INSTANTIATE_TEST_SUITE_P(
    Zolmar5, SwitchGroups,
    ::testing::Values(FlagCase{"Event", 0.0, 1.0, 1.0, 53, 60}, FlagCase{"EventNaN", 0.0, NAN, 1.0, 53, 60},
                      FlagCase{"EventLimitsIgnored", 0.0, 1.0, 0.0, 53, 60},
                      FlagCase{"Initial", 1.0, 0.0, 1.0, 53, 60},
                      FlagCase{"InitialLimitsIgnored", 1.0, 0.0, 0.0, 57, 60},
                      FlagCase{"InitialNaN", NAN, 0.0, 1.0, 57, 60}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

/* At an event each monitor's relation switches follow its indicator: the
 * discharge current above its upper limit, and far above the constant
 * lower limit -1e60. */
TEST_F(Piece16, MonitorSwitchesFollowTheirIndicatorsAtAnEvent) {
    model.qel()->atEvent = 1.0;
    model.at(model.qel()->offs_t) = 10.0;
    model.at(21486) = 5.0; /* start time */
    model.at(31878) = 400.0;
    model.at(31880) = 300.0; /* its upper limit is then 300 + 1e-15 */
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(switch_entry(model, 43), 1.0); /* violation, upper */
    EXPECT_EQ(switch_entry(model, 196), 1.0); /* start */
    EXPECT_EQ(switch_entry(model, 41), 0.0);  /* arming: strictly inside */
    EXPECT_EQ(switch_entry(model, 236), 1.0); /* initial start */
    EXPECT_EQ(switch_entry(model, 237), 0.0);
    EXPECT_EQ(switch_entry(model, 45), 0.0); /* violation, lower */
    EXPECT_EQ(switch_entry(model, 42), 1.0); /* arming, lower */
    EXPECT_EQ(switch_entry(model, 239), 1.0);
    model.at(model.qel()->offs_t) = 1.0; /* before the start time */
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(switch_entry(model, 196), 0.0);
    EXPECT_EQ(switch_entry(model, 236), 0.0);
}

/* A failed solve changes nothing in the flow: the statuses combine by OR
 * and every statement after it still runs. */
TEST_F(Piece16, ReturnsTheOrOfItsSolvesAndRunsEveryStatement) {
    solves().status = {{5, 1}, {24, 4}, {38, 16}};
    const std::vector<zolmar5_trace::Event> events = traced();
    EXPECT_EQ(result, 1 | 4 | 16);
    EXPECT_EQ(zolmar5_test::writes(events).size(), 435u);
    EXPECT_EQ(solves().solved, solve_order());
}

/* ---- Road direction queries ---- */

TEST_F(Piece16, RoadDirectionQueriesLeaveTheVectorUnchanged) {
    ASSERT_EQ(run(), 0);
    const std::vector<piece_test::CompiledCall> all = compiled_calls();
    ASSERT_GE(all.size(), 12u);
    const char* kinds[3] = {"uv2ex", "uv2ez", "uv2ex"};
    for (int n = 0; n < 12; ++n) {
        const piece_test::CompiledCall& c = all[all.size() - 12 + n];
        const int wheel = n / 3 + 1;
        EXPECT_EQ(c.function, kinds[n % 3]) << n;
        EXPECT_EQ(c.scalars, (std::vector<double>{(double)wheel, model.at(29527 + 712 * (wheel - 1)),
                                                  model.at(29528 + 712 * (wheel - 1))}))
            << n;
        EXPECT_EQ(c.extents, std::vector<std::vector<int>>{{3}}) << n;
    }

    const int n = model.qel()->n_z;
    const std::vector<double> before(model.z(), model.z() + n);
    compiled_calls().clear();
    static zolmar5::deriv::piece_16_calls calls;
    calls.enter();
    ASSERT_EQ(model.run([](qel_t* qel) {
        derivatives_16_road_directions(qel, &calls);
        return 0;
    }),
              0);
    EXPECT_EQ(compiled_calls().size(), 12u);
    EXPECT_EQ(memcmp(before.data(), model.z(), n * sizeof(double)), 0);
}

/* ---- Drive motors ---- */

/* Motor 2's thermal network (block 24) with equal conductances: the node
 * lies halfway between converter and machine. */
TEST_F(Piece16, SolvesTheThermalNetworksOfMotorsTwoToFour) {
    solves().stubbed = false;
    const int networks[3][4] = {{9803, 9804, 9806, 9808}, {9862, 9863, 9865, 9867}, {9921, 9922, 9924, 9926}};
    for (const auto& n : networks) {
        model.at(n[0]) = 100.0; /* Ga */
        model.at(n[1]) = 100.0; /* Gb */
        model.at(n[2]) = 303.15; /* converter */
        model.at(n[3]) = 293.15; /* machine */
    }
    ASSERT_EQ(run(), 0);
    const int entries[3][7] = {{32015, 32018, 32014, 32013, 32016, 10137, 32017},
                               {32103, 32106, 32102, 32101, 32104, 10138, 32105},
                               {32193, 32196, 32192, 32191, 32194, 10139, 32195}};
    const int machine_source[3] = {5555, 5667, 5779}, loss[3] = {32033, 32121, 32211};
    for (int m = 0; m < 3; ++m) {
        const int* e = entries[m];
        EXPECT_NEAR(model.at(e[0]), -5.0, 1e-9) << m;
        EXPECT_NEAR(model.at(e[1]), 298.15, 1e-9) << m;
        EXPECT_NEAR(model.at(e[2]), 5.0, 1e-9) << m;
        EXPECT_NEAR(model.at(e[3]), 500.0, 1e-7) << m;
        EXPECT_EQ(model.at(e[4]), model.at(e[5]) - model.at(e[3])) << m;
        EXPECT_EQ(model.at(e[6]), (model.at(e[3]) - model.at(machine_source[m])) - model.at(loss[m])) << m;
    }
}

/* The selection flag picks the converter current and its power, or the
 * current drawn from the pack and its power. */
TEST_F(Piece16, MotorsReportTheSelectedCurrentAndPower) {
    for (double flag : {1.0, 0.0, (double)NAN}) {
        model.at(21879) = flag;
        model.at(21877) = flag;
        ASSERT_EQ(run(), 0);
        const bool converter = flag == 1.0;
        EXPECT_EQ(model.at(32046), model.at(converter ? 32072 : 32071)) << flag;
        EXPECT_EQ(model.at(32047), model.at(converter ? 32010 : 32011)) << flag;
        EXPECT_EQ(model.at(31958), model.at(converter ? 31920 : 31921)) << flag;
    }
    EXPECT_EQ(model.at(31916), model.at(31917) - model.at(31987));
}

/* Each limit is the smaller of the motor's parameter and the pack's limit;
 * a pack limit that is not a number is passed on. */
TEST_F(Piece16, MotorLimitsAreTheSmallerOfMotorAndPack) {
    model.at(9757) = 100.0;
    model.at(9758) = 100.0;
    model.at(32179) = 40.0;  /* charge current */
    model.at(32178) = NAN;   /* discharge current */
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(model.at(31948), 40.0);
    EXPECT_EQ(model.at(31953), 40.0);
    EXPECT_TRUE(isnan(model.at(31949)));
    EXPECT_TRUE(isnan(model.at(31952)));
}

/* With the hub bearing frame at the world frame, the mount frame is the
 * bearing mount's rotation transposed, placed at -M r, not turning. */
TEST_F(Piece16, AMotorMountAtTheWorldFrame) {
    for (int k = 0; k < 9; ++k) model.at(32299 + k) = (k % 4 == 0) ? 1.0 : 0.0;
    model.fill(22401, 22403, 0.0);
    model.fill(32308, 32310, 0.0);
    const double M[9] = {0.0, 1.0, 0.0, -1.0, 0.0, 0.0, 0.0, 0.0, 1.0};
    for (int k = 0; k < 9; ++k) model.at(18101 + k) = M[k];
    const double r[3] = {0.1, 0.2, 0.3};
    for (int k = 0; k < 3; ++k) model.at(18098 + k) = r[k];
    ASSERT_EQ(run(), 0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_EQ(model.at(31964 + 3 * i + j), M[3 * j + i]) << i << j;
        EXPECT_EQ(model.at(31961 + i), -(M[3 * i] * r[0] + M[3 * i + 1] * r[1] + M[3 * i + 2] * r[2])) << i;
        EXPECT_EQ(model.at(31973 + i), 0.0) << i;
    }
}

/* ---- Battery pack ---- */

TEST_F(Piece16, BatterySummariesOfOneCellAndOfThePack) {
    model.at(21725) = 100.0; /* cells in series */
    model.at(21724) = 100.0;
    model.at(21731) = 1.0; /* in parallel */
    model.at(21730) = 1.0;
    model.at(22024) = 370.0;  /* pack voltage */
    model.at(32254) = 380.0;  /* open-circuit voltage */
    model.at(31878) = 20.0;   /* discharge current */
    model.at(31862) = -10.0;  /* voltage drop */
    model.at(22021) = 720000.0;
    model.at(16487) = 720000.0;
    model.at(14565) = 720000.0;
    model.at(31880) = 0.0;
    model.at(5415) = 1e-15;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(model.at(31854), 3600.0 * (-20.0 / 720000.0));
    EXPECT_EQ(model.at(31855), 200.0);
    EXPECT_EQ(model.at(31884), 3.7);
    EXPECT_EQ(model.at(31856), 3.7);
    EXPECT_EQ(model.at(31857), 3.8);
    EXPECT_EQ(model.at(31885), 3.8);
    EXPECT_EQ(model.at(31858), -20.0);
    EXPECT_EQ(model.at(31886), -20.0);
    EXPECT_EQ(model.at(31859), 3.7 * -20.0);
    for (int e : {31860, 31865, 31866, 31868, 31869, 31887, 31889}) EXPECT_EQ(model.at(e), -7400.0) << e;
    for (int e : {31861, 31888, 31890}) EXPECT_EQ(model.at(e), 7400.0) << e;
    EXPECT_EQ(model.at(31864), -0.1);
    EXPECT_EQ(model.at(31867), 0.0);
    EXPECT_EQ(model.at(31879), 1e-15);
    EXPECT_EQ(model.at(31891), model.at(21967));
    EXPECT_EQ(model.at(31892), 1.0);
    EXPECT_EQ(model.at(31894), 0.0);
    EXPECT_EQ(model.at(31895), 720000.0);
}

TEST_F(Piece16, AZeroNominalCapacityWarnsAndThePieceGoesOn) {
    model.at(14565) = 0.0;
    EXPECT_EQ(run(), 0);
    EXPECT_TRUE(model.logged("DivideByZero"));
    EXPECT_TRUE(
        model.logged("(- vehicle.powertrain.batteryPack.limitDischarge.x) / vehicle.powertrain.batteryPack.Q_cap_all_nom"));
    EXPECT_TRUE(isinf(model.at(31854)));
    EXPECT_EQ(model.at(32358), model.at(32358)); /* the last statement ran */
}

/* ---- Motor 1's temperatures in their display unit ---- */

struct UnitCase {
    double unit;
    double converted; /* of 300 K, as the model computes it */
    double about;
};
class DisplayUnit : public ::testing::TestWithParam<UnitCase> {};

TEST_P(DisplayUnit, ConvertsMotorOnesTemperatures) {
    Zolmar5Model model(3);
    prepare(model);
    model.at(21748) = GetParam().unit;
    model.at(22025) = 300.0;
    model.at(22026) = 300.0;
    ASSERT_EQ(model.run(model_ode_derivatives_16), 0);
    EXPECT_EQ(model.at(31929), GetParam().converted);
    EXPECT_EQ(model.at(31930), GetParam().converted);
    EXPECT_NEAR(model.at(31929), GetParam().about, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, DisplayUnit,
                         ::testing::Values(UnitCase{1.0, 300.0, 300.0}, UnitCase{2.0, 300.0 - 273.15, 26.85},
                                           UnitCase{3.0, (300.0 - 273.15) * 1.8 + 32.0, 80.33},
                                           UnitCase{0.0, 300.0, 300.0}, UnitCase{4.0, 300.0, 300.0}),
                         /* Named by the selector: Unit1 to Unit4, Unit0. */
                         [](const ::testing::TestParamInfo<UnitCase>& info) {
                             return "Unit" + std::to_string((int)info.param.unit);
                         });

}  // namespace
