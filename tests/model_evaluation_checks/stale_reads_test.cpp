/* Every value that a derivative evaluation reads (its pieces, the block
 * residuals solved inside them and, after them, the event indicators) must
 * be current: a constant or parameter, a state, an input or the time, an
 * entry the same evaluation has already written, or a discrete value,
 * switch or pre value that the evaluation leaves alone (they change only
 * at events). Two further reads look back on purpose:
 *  - a block solve starts from the iteration variables' last values;
 *  - a hold division passes the target's last value, which it returns when
 *    numerator and denominator are both zero.
 * Any other read sees a value left over from an earlier evaluation. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <map>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "qel_model_evaluation.h"
#include "start_states.h"
#include "zolmar5_model.h"

namespace {

using zolmar5_test::StartState;
using zolmar5_test::Zolmar5Model;
using zolmar5_trace::Event;
using zolmar5_trace::Kind;

/* Records where each block solve begins and ends in the event list. */
class SolveSpans : public zolmar5_trace::Substitution {
public:
    std::vector<std::pair<size_t, size_t>> spans;
    double written(int, double value) override { return value; }
    void solved(qel_t*, const std::vector<int>&) override {
        const zolmar5_trace::Recorder& r = zolmar5_trace::recorder();
        spans.emplace_back(r.solve_start, r.events.size());
    }
};

struct Evaluation {
    std::vector<Event> events;
    std::vector<std::pair<size_t, size_t>> solves;
    std::set<int> iteration_variables;
};

/* Initializes from the start state, then records one derivative
 * evaluation followed by the event indicators, as the integrator asks for
 * them. */
void evaluate(Zolmar5Model& model, const StartState& state, Evaluation* out) {
    qel_t* qel = model.qel();
    ASSERT_TRUE(zolmar5_test::initialize(model, state));
    std::vector<double> indicators(qel->n_relations);
    SolveSpans spans;
    {
        zolmar5_trace::Recording recording;
        zolmar5_trace::recorder().substitution = &spans;
        const int derivatives = qel_ode_derivatives(qel);
        const int relations = qel_dae_R(qel, indicators.data());
        zolmar5_trace::recorder().substitution = nullptr;
        ASSERT_EQ(derivatives, 0) << model.text();
        ASSERT_EQ(relations, 0) << model.text();
        out->events = recording.events();
    }
    out->solves = spans.spans;
    for (int b = 0; b < qel->n_dae_blocks; ++b) {
        const qel_block_residual_t* block = qel->dae_block_residuals[b];
        if (block->init) continue; /* not solved yet: its lists are not read */
        for (int i = 0; i < block->n; ++i) {
            out->iteration_variables.insert(block->value_references[i]);
        }
    }
}

bool inside_solve(const Evaluation& e, size_t position) {
    for (const auto& s : e.solves) {
        if (position >= s.first && position < s.second) return true;
    }
    return false;
}

/* The read at `position` passes the previous value of its entry to a hold
 * division that then writes the entry. */
bool hold_previous_value(const std::vector<Event>& events, size_t position) {
    bool held = false;
    for (size_t k = position + 1; k < events.size(); ++k) {
        const Event& e = events[k];
        if (e.kind == Kind::Call && strcmp(e.name, "qel_divide_hold_equation") == 0) held = true;
        if (e.kind == Kind::Write) return held && e.index == events[position].index;
    }
    return false;
}

struct StaleRead {
    int index;
    double read, written_later;
};

std::vector<StaleRead> stale_reads(const qel_t* qel, const Evaluation& e) {
    std::map<int, double> later; /* first value written, per entry */
    for (const Event& ev : e.events) {
        if (ev.kind == Kind::Write) later.emplace(ev.index, ev.value);
    }
    std::set<int> written, reported;
    std::vector<StaleRead> out;
    for (size_t k = 0; k < e.events.size(); ++k) {
        const Event& ev = e.events[k];
        if (ev.kind == Kind::Write) written.insert(ev.index);
        if (ev.kind != Kind::Read) continue;
        const int i = ev.index;
        const bool parameter = i < qel->offs_real_dx;
        const bool state_or_input = i >= qel->offs_real_x && i < qel->offs_real_w;
        const bool time = i == qel->offs_t;
        const bool discrete = i >= qel->offs_real_d;
        if (parameter || state_or_input || time || written.count(i) != 0) continue;
        if (discrete && later.count(i) == 0) continue;
        if (e.iteration_variables.count(i) != 0 && inside_solve(e, k)) continue;
        if (hold_previous_value(e.events, k)) continue;
        if (!reported.insert(i).second) continue;
        const auto w = later.find(i);
        out.push_back({i, ev.value, w != later.end() ? w->second : NAN});
    }
    return out;
}

class StaleReads : public ::testing::TestWithParam<StartState> {};

TEST_P(StaleReads, EveryReadOfADerivativeEvaluationIsCurrent) {
    Zolmar5Model model{3};
    Evaluation e;
    ASSERT_NO_FATAL_FAILURE(evaluate(model, GetParam(), &e));
    std::ostringstream list;
    list.precision(17);
    for (const StaleRead& s : stale_reads(model.qel(), e)) {
        list << " z[" << s.index << "] read " << s.read << ", later written " << s.written_later
             << "\n";
    }
    EXPECT_TRUE(list.str().empty()) << "reads of values left from an earlier evaluation:\n"
                                    << list.str();
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, StaleReads, ::testing::ValuesIn(zolmar5_test::kStartStates),
                         [](const ::testing::TestParamInfo<StartState>& info) {
                             return zolmar5_test::start_state_name(info.param);
                         });

/* The battery pack's limit monitors watch the cell voltage, the cell
 * current and the pack current. Their switch groups, their event blocks
 * and their event indicators all read these three entries; the derivative
 * evaluation computes them first (the pack current in its first piece,
 * the cell quantities in its last, each just before the monitors that
 * watch it). */
TEST(StaleReads, BatteryMonitorsWatchValuesOfTheSameEvaluation) {
    Zolmar5Model model{3};
    Evaluation e;
    ASSERT_NO_FATAL_FAILURE(evaluate(model, zolmar5_test::kStartStates[1], &e));
    constexpr int kCellVoltage = 31884, kCellCurrent = 31886, kPackCurrent = 31878;
    for (int watched : {kCellVoltage, kCellCurrent, kPackCurrent}) {
        size_t first_write = e.events.size(), first_read = e.events.size(), reads = 0;
        for (size_t k = 0; k < e.events.size(); ++k) {
            const Event& ev = e.events[k];
            if (ev.index != watched) continue;
            if (ev.kind == Kind::Write && first_write == e.events.size()) first_write = k;
            if (ev.kind == Kind::Read) {
                ++reads;
                /* the hold division's own look back at the pack current */
                if (first_read == e.events.size() && !hold_previous_value(e.events, k)) {
                    first_read = k;
                }
            }
        }
        ASSERT_LT(first_write, e.events.size()) << "z[" << watched << "] is not written";
        EXPECT_GT(reads, 0u) << "z[" << watched << "]";
        EXPECT_LT(first_write, first_read) << "z[" << watched << "]";
    }
}

}  // namespace
