/* Initialization pieces 11 and 12 write their entries once each, in the
 * model's order, from parameters, earlier pieces and their own earlier
 * statements only; the backward solves read the value they may keep. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>

#include "init_fixture.h"

namespace {

using namespace init_11_12_test;
using zolmar5_test::Zolmar5Model;
using zolmar5_trace::Event;

bool is_switch(const qel_t* qel, int i) { return i >= qel->offs_sw && i < qel->offs_sw + 262; }

bool in_block1(int i) {
    const std::vector<int>& b = block1_entries();
    return std::find(b.begin(), b.end(), i) != b.end();
}

/* The writes of the piece's own statements: no switch, nothing the block
 * solver writes. */
std::vector<int> statement_writes(const qel_t* qel, const std::vector<Event>& events) {
    std::vector<int> out;
    for (int i : zolmar5_test::writes(events)) {
        if (!is_switch(qel, i) && !in_block1(i)) out.push_back(i);
    }
    return out;
}

TEST(InitializationPieces11And12, WriteTheirEntriesOnceInOrderOverAPoisonedVector) {
    Zolmar5Model m;
    prepare_inputs(m);
    const std::vector<int> w11 = piece11_writes(m.qel());
    const std::vector<int> w12 = piece12_writes();
    for (int i : w11) m.at(i) = NAN;
    for (int i : w12) m.at(i) = NAN;

    std::vector<Event> e11, e12;
    EXPECT_EQ(m.run_traced(model_ode_initialize_11, &e11), 0) << m.text();
    EXPECT_EQ(m.run_traced(model_ode_initialize_12, &e12), 0) << m.text();
    EXPECT_EQ(statement_writes(m.qel(), e11), w11);
    EXPECT_EQ(zolmar5_test::writes(e12), w12);

    std::set<int> all(w11.begin(), w11.end());
    EXPECT_EQ(all.size(), w11.size());
    all.insert(w12.begin(), w12.end());
    EXPECT_EQ(all.size(), w11.size() + w12.size());

    /* Each switch is turned at most once. */
    std::map<int, int> turned;
    for (int i : zolmar5_test::writes(e11)) {
        if (is_switch(m.qel(), i)) ++turned[i];
    }
    for (const auto& t : turned) EXPECT_EQ(t.second, 1) << t.first;
    EXPECT_TRUE(std::none_of(e12.begin(), e12.end(), [&](const Event& e) {
        return e.kind == zolmar5_trace::Kind::Write && is_switch(m.qel(), e.index);
    }));

    /* Before its write an entry is read only as the switch being turned or
     * the value a backward solve keeps on 0/0 (and by the block's solve). */
    const std::set<int> kept = {22071, 21977, 22060, 22070, 22065, 22063, 31878};
    std::set<int> early;
    for (int i : zolmar5_test::reads_before_write(e11)) {
        if (!in_block1(i)) early.insert(i);
    }
    for (int i : early) EXPECT_TRUE(kept.count(i) || is_switch(m.qel(), i)) << i;
    for (int i : kept) EXPECT_TRUE(early.count(i)) << i;
    EXPECT_TRUE(zolmar5_test::reads_before_write(e12).empty());

    /* Finite inputs give finite results: nothing poisoned was read. */
    for (int i : all) EXPECT_FALSE(isnan(m.at(i))) << i;
    for (const zolmar5_test::LogLine& line : m.lines()) {
        EXPECT_NE(line.category, logWarning) << line.text;
        EXPECT_NE(line.category, logError) << line.text;
    }
}

TEST(InitializationPieces11And12, ReleaseTheirMarkLastAndRepeatBitForBit) {
    Zolmar5Model m;
    prepare_inputs(m);
    std::vector<Event> e11, e12;
    ASSERT_EQ(m.run_traced(model_ode_initialize_11, &e11), 0);
    ASSERT_EQ(m.run_traced(model_ode_initialize_12, &e12), 0);
    for (const std::vector<Event>* e : {&e11, &e12}) {
        ASSERT_FALSE(e->empty());
        EXPECT_EQ(e->back().kind, zolmar5_trace::Kind::Call);
        EXPECT_STREQ(e->back().name, "qel_dynamic_function_free");
    }
    const std::vector<int> w11 = piece11_writes(m.qel());
    const std::vector<int> w12 = piece12_writes();
    std::vector<double> first;
    for (int i : w11) first.push_back(m.at(i));
    for (int i : w12) first.push_back(m.at(i));
    ASSERT_EQ(m.run(model_ode_initialize_11), 0);
    ASSERT_EQ(m.run(model_ode_initialize_12), 0);
    size_t k = 0;
    for (int i : w11) EXPECT_EQ(memcmp(&first[k++], &m.at(i), sizeof(double)), 0) << i;
    for (int i : w12) EXPECT_EQ(memcmp(&first[k++], &m.at(i), sizeof(double)), 0) << i;
}

}  // namespace

namespace {

std::set<int> switches_written(Zolmar5Model& m, double at_initial, double at_event) {
    m.qel()->atInitial = at_initial;
    m.qel()->atEvent = at_event;
    /* the limiters' bands turn only at initialization: their limits apply */
    m.at(21758) = m.at(21759) = 1.0;
    std::vector<Event> events;
    EXPECT_EQ(m.run_traced(model_ode_initialize_11, &events), 0) << m.text();
    std::set<int> out;
    for (int i : zolmar5_test::writes(events)) {
        if (is_switch(m.qel(), i)) out.insert(i - m.qel()->offs_sw);
    }
    return out;
}

TEST(InitializationPieces11And12, TurnSwitchesOnlyAtInitialOrAtAnEventANotANumberCounting) {
    Zolmar5Model m;
    prepare_inputs(m);
    const std::set<int> at_initial = switches_written(m, 1.0, 0.0);
    EXPECT_FALSE(at_initial.empty());
    for (double flag : {static_cast<double>(NAN), 1.0}) {
        Zolmar5Model n;
        prepare_inputs(n);
        EXPECT_EQ(switches_written(n, 0.0, flag), at_initial) << flag;
    }
    Zolmar5Model quiet;
    prepare_inputs(quiet);
    for (int k = 0; k < 260; ++k) switch_of(quiet, k) = (k % 3 == 0) ? 1.0 : 0.0;
    EXPECT_TRUE(switches_written(quiet, 0.0, 0.0).empty());
    for (int k = 0; k < 260; ++k) EXPECT_EQ(switch_of(quiet, k), (k % 3 == 0) ? 1.0 : 0.0) << k;
}

}  // namespace
