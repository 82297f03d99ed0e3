/* Initialization pieces 8 and 9 as whole pieces: the entries each writes,
 * once each and in the model's order, nothing read before it is written,
 * motor 4's 21 switches, the checked operations with their texts in order,
 * and the status. */
#include <gtest/gtest.h>

#include <math.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "expected_8_9.h"
#include "zolmar5_model.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

std::vector<int> expand(const i810::Run* runs, size_t n) {
    std::vector<int> out;
    for (size_t i = 0; i < n; ++i) {
        for (int k = 0; k < runs[i].count; ++k) out.push_back(runs[i].first + k);
    }
    return out;
}

class WholePieces : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        /* The initialization system runs with the event flags set. */
        model.qel()->atInitial = 1.0;
        model.qel()->atEvent = 1.0;
        offs_sw = model.qel()->offs_sw;
    }
    /* Writes to the variable vector proper (switches apart). */
    std::vector<int> variable_writes() const {
        std::vector<int> out;
        for (int w : writes(events)) {
            if (w < offs_sw) out.push_back(w);
        }
        return out;
    }
    std::vector<int> switch_writes() const {
        std::vector<int> out;
        for (int w : writes(events)) {
            if (w >= offs_sw) out.push_back(w - offs_sw);
        }
        return out;
    }
    Zolmar5Model model{3};
    std::vector<Event> events;
    int offs_sw = 0;
};

TEST_F(WholePieces, Piece8WritesItsEntriesInOrderAndTheSpinStateTwice) {
    ASSERT_EQ(model.run_traced(model_ode_initialize_8, &events), 0);
    const std::vector<int> w = variable_writes();
    EXPECT_EQ(w, expand(i810::kPiece8Writes, i810::kPiece8WritesCount));
    const std::set<int> distinct(w.begin(), w.end());
    EXPECT_EQ(distinct.size(), 772u);
    EXPECT_EQ(w.size(), 773u);
    /* The one entry written twice: z[35678], held at zero, by the slip
     * forces and again by the king pin's rates. */
    std::vector<int> twice;
    std::set<int> seen;
    for (int i : w) {
        if (!seen.insert(i).second) twice.push_back(i);
    }
    EXPECT_EQ(twice, std::vector<int>{35678});
    EXPECT_EQ(model.at(35678), 0.0);
    /* The four states, two derivatives and three initial parameters. */
    for (int i : {22005, 22006, 22007, 22008, 21950, 21951, 21476, 21478, 21479}) {
        EXPECT_TRUE(distinct.count(i)) << i;
    }
}

/* Voltage below every threshold and the demanded torque at zero: every
 * guarded update of motor 4 runs, each switch once. */
TEST_F(WholePieces, Piece8TurnsMotor4sTwentyOneSwitches) {
    model.at(22024) = -1.0;
    ASSERT_EQ(model.run_traced(model_ode_initialize_8, &events), 0);
    EXPECT_EQ(count_calls(events, "qel_turn_switch"), 21);
    std::vector<int> expected;
    for (int k : {150, 151, 152, 144, 145, 146, 147, 148, 149}) expected.push_back(k);
    for (int k = 159; k <= 170; ++k) expected.push_back(k);
    EXPECT_EQ(switch_writes(), expected);
}

TEST_F(WholePieces, Piece8TurnsNoSwitchOutsideEvents) {
    model.qel()->atInitial = 0.0;
    model.qel()->atEvent = 0.0;
    ASSERT_EQ(model.run_traced(model_ode_initialize_8, &events), 0);
    EXPECT_EQ(count_calls(events, "qel_turn_switch"), 0);
    EXPECT_TRUE(switch_writes().empty());
}

TEST_F(WholePieces, Piece8ReadsNothingBeforeWritingIt) {
    ASSERT_EQ(model.run_traced(model_ode_initialize_8, &events), 0);
    std::vector<int> early;
    for (int i : reads_before_write(events)) {
        if (i < offs_sw) early.push_back(i); /* a switch update reads its old value */
    }
    EXPECT_TRUE(early.empty()) << early.front();
}

/* The voltage between the two thresholds divides for the torque limit's
 * ratio; the other calls run whatever the branch. */
TEST_F(WholePieces, Piece8ChecksItsMathsWithTheModelsTextsInOrder) {
    model.at(5755) = 400.0;
    model.at(5756) = 300.0;
    model.at(22024) = 350.0;
    ASSERT_EQ(model.run_traced(model_ode_initialize_8, &events), 0);
    std::vector<std::pair<std::string, std::string>> checked;
    for (const auto& c : calls(events)) {
        if (c.first != "qel_turn_switch" && c.first != "qel_dynamic_function_free") checked.push_back(c);
    }
    ASSERT_EQ(checked.size(), i810::kPiece8CallsCount);
    for (size_t i = 0; i < checked.size(); ++i) {
        EXPECT_EQ(checked[i].first, i810::kPiece8Calls[i].function) << "call " << i;
        EXPECT_EQ(checked[i].second, i810::kPiece8Calls[i].text) << "call " << i;
    }
    EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
    EXPECT_EQ(calls(events).back().first, "qel_dynamic_function_free");
}

TEST_F(WholePieces, Piece9Writes240EntriesFromTheRevolutesSpeedOn) {
    ASSERT_EQ(model.run_traced(model_ode_initialize_9, &events), 0);
    const std::vector<int> w = variable_writes();
    EXPECT_EQ(w, expand(i810::kPiece9Writes, i810::kPiece9WritesCount));
    EXPECT_EQ(std::set<int>(w.begin(), w.end()).size(), 240u);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.front(), 32582);
    EXPECT_EQ(w.back(), 28389);
    EXPECT_TRUE(switch_writes().empty());
    EXPECT_TRUE(reads_before_write(events).empty());
}

TEST_F(WholePieces, Piece9ChecksItsDivisionsWithTheModelsTextsInOrder) {
    ASSERT_EQ(model.run_traced(model_ode_initialize_9, &events), 0);
    const auto c = calls(events);
    ASSERT_EQ(c.size(), i810::kPiece9CallsCount + 1);
    for (size_t i = 0; i < i810::kPiece9CallsCount; ++i) {
        EXPECT_EQ(c[i].first, i810::kPiece9Calls[i].function) << "call " << i;
        EXPECT_EQ(c[i].second, i810::kPiece9Calls[i].text) << "call " << i;
    }
    EXPECT_EQ(c.back().first, "qel_dynamic_function_free");
}

/* A zero denominator is reported with the model's text and the piece goes
 * on with the quotient: the steering shaft's axis of length 0. */
TEST_F(WholePieces, Piece9ReportsAZeroShaftLengthAndStillReturnsZero) {
    model.at(37705) = 0.0;
    model.at(34412) = 1.0;
    model.at(34413) = 0.0;
    ASSERT_EQ(model.run(model_ode_initialize_9), 0);
    EXPECT_TRUE(model.logged("temp_00008600 / temp_00123686"));
    EXPECT_TRUE(model.logged("temp_00008601 / temp_00123686"));
    EXPECT_TRUE(isinf(model.at(25379)));
    EXPECT_TRUE(isnan(model.at(25380)));
}

}  // namespace
}  // namespace zolmar5_test
