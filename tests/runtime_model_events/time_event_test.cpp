/* Time events: the merge of candidates, detection at event entry, events
 * missed, and several time events at one instant ordered by phase. */
#include <gtest/gtest.h>

#include "fmi2_me.h"
#include "qel_event.h"
#include "scripted_model.h"

namespace {

const double kT = 5.0;

/* ---- Merging candidates ------------------------------------------------------ */

struct MergeCase {
    const char* name;
    qel_time_event_t stored;
    qel_time_event_t offered;
    qel_time_event_t expected;
};

// Each triple is defined, phase, time. Around 5.0 a difference of 1e-14 is still the same instant
// and keeps the stored time, while 1e-13 counts as earlier and replaces it. Within one instant the
// smaller phase wins.
const MergeCase kMerges[] = {
    {"undefined takes any", {0, 3, 1.0}, {1, 2, 7.0}, {1, 2, 7.0}},
    {"earlier replaces", {1, 0, 7.0}, {1, 1, 6.0}, {1, 1, 6.0}},
    {"later stays out", {1, 1, 6.0}, {1, 0, 7.0}, {1, 1, 6.0}},
    {"same instant, larger phase stays out", {1, 1, 5.0}, {1, 2, 5.0 + 1e-15}, {1, 1, 5.0}},
    {"same instant, smaller phase replaces", {1, 1, 5.0}, {1, 0, 5.0}, {1, 0, 5.0}},
    {"within tolerance is the same instant", {1, 0, 5.0}, {1, 0, 5.0 - 1e-14}, {1, 0, 5.0}},
    {"beyond tolerance is earlier", {1, 0, 5.0}, {1, 0, 5.0 - 1e-13}, {1, 0, 5.0 - 1e-13}},
};

TEST(TimeEventMerge, KeepsTheEarliestCandidate) {
    for (const MergeCase& c : kMerges) {
        // The merge works in place, so it gets a copy of the constant case.
        qel_time_event_t event = c.stored;
        EXPECT_EQ(qel_min_time_event(&event, c.offered.defined, c.offered.phase, c.offered.time), 0);
        EXPECT_EQ(event.defined, c.expected.defined) << c.name;
        EXPECT_EQ(event.phase, c.expected.phase) << c.name;
        EXPECT_EQ(event.time, c.expected.time) << c.name;
    }
}

/* ---- Events of the scripted model ------------------------------------------ */

/* A time event of phase p turns switch p on; count is the number of
 * switches on. */
int phase_switches(qel_t* qel) {
    // Switches are only ever turned on here, so repeated evaluations in one event do no harm. The
    // count is taken after both, so it includes a switch turned on in the same evaluation.
    if (qel->atEvent == 1.0) {
        if (qel->atTimeEvent == 1.0 && qel->eventPhase == 0) {
            sm(qel, SM_SW0) = 1.0;
        }
        if (qel->atTimeEvent == 1.0 && qel->eventPhase == 1) {
            sm(qel, SM_SW1) = 1.0;
        }
        sm(qel, SM_COUNT) = sm(qel, SM_SW0) + sm(qel, SM_SW1);
    }
    return 0;
}

// Leaves a little room after kT: at kT + 1e-14 the event is still offered, at kT + 1e-9 it is not.
bool not_passed(qel_t* qel) { return sm(qel, SM_TIME) - kT < 2.220446049250313e-14; }

/* One event at kT. */
int one_event(qel_t* qel, qel_time_event_t* event) {
    // Once the event has turned switch 0 on it is no longer offered; otherwise the same event
    // would come up again after being handled.
    if (not_passed(qel) && sm(qel, SM_SW0) == 0.0) {
        qel_min_time_event(event, 1, 0, kT);
    }
    return 0;
}

/* Two events at kT, phase 1 offered first; each is handled once. */
int two_phases(qel_t* qel, qel_time_event_t* event) {
    // While both switches are off, the phase 0 candidate offered second replaces this one by its
    // smaller phase. When switch 0 is on, only phase 1 remains.
    if (not_passed(qel) && sm(qel, SM_SW1) == 0.0) {
        qel_min_time_event(event, 1, 1, kT);
    }
    if (not_passed(qel) && sm(qel, SM_SW0) == 0.0) {
        qel_min_time_event(event, 1, 0, kT);
    }
    return 0;
}

/* A phase-0 event that the model places at the current instant again and
 * again. */
int stuck(qel_t*, qel_time_event_t* event) {
    // Offered whatever the switches say, so handling it never makes it go away.
    qel_min_time_event(event, 1, 0, kT);
    return 0;
}

class TimeEvents : public ::testing::Test {
protected:
    void initialize(int (*next)(qel_t*, qel_time_event_t*)) {
        script.derivatives = phase_switches;
        // Has to be set before qel_initialize, which already asks for the first time event. The
        // initial equations stay null and do nothing.
        script.next_time_event = next;
        ASSERT_EQ(qel_initialize(qel), 0);
        unit.clear_log();
    }
    ScriptedInstance unit{5};
    qel_t* qel = unit.qel();
    qel_event_info_t info{};
};

TEST_F(TimeEvents, InitializationComputesTheNextTimeEvent) {
    initialize(one_event);
    EXPECT_EQ(qel->nextTimeEvent.defined, 1);
    EXPECT_EQ(qel->nextTimeEvent.time, kT);
}

TEST_F(TimeEvents, EventAtTheEventTimeIsATimeEventOfItsPhase) {
    initialize(one_event);
    // Slightly late but within the tolerance, so it still counts as the planned event.
    unit.set_time(kT + 1e-14);
    ASSERT_EQ(qel_enter_event_mode(qel), 0);
    EXPECT_EQ(qel->atTimeEvent, 1.0);
    EXPECT_EQ(qel->eventPhase, 0);
    ASSERT_EQ(qel_event_iteration(qel, 0, &info), 0);
    EXPECT_EQ(sm(qel, SM_COUNT), 1.0);
    EXPECT_EQ(info.next_event_time_defined, 0);
    // The first iteration turns switch 0 on, the second confirms that nothing changes any more.
    EXPECT_EQ(unit.count("<GlobalIteration>"), 2);
}

TEST_F(TimeEvents, EventBeforeTheEventTimeIsAStateEvent) {
    initialize(one_event);
    unit.set_time(1.0);
    ASSERT_EQ(qel_enter_event_mode(qel), 0);
    EXPECT_EQ(qel->atTimeEvent, 0.0);
    // Without a time event the phase is 1, so equations that react to a phase must test
    // atTimeEvent as well, as phase_switches does.
    EXPECT_EQ(qel->eventPhase, 1);
    ASSERT_EQ(qel_event_iteration(qel, 0, &info), 0);
    EXPECT_EQ(info.next_event_time_defined, 1);
    EXPECT_EQ(info.next_event_time, kT);
    EXPECT_TRUE(unit.logged("A next time event is defined and computed to occur at"));
}

TEST_F(TimeEvents, MissedTimeEventIsAnError) {
    initialize(one_event);
    // Too far past kT to count as the same instant, so entering event mode already fails and no
    // iteration is run.
    unit.set_time(kT + 1e-9);
    EXPECT_EQ(qel_enter_event_mode(qel), -1);
    EXPECT_TRUE(unit.logged("<NextTimeEventPassed"));
    EXPECT_TRUE(unit.logged("Consider to change option"));
}

TEST_F(TimeEvents, TwoPhasesAtOneInstantAreHandledInOneExit) {
    initialize(two_phases);
    unit.set_time(kT);
    ASSERT_EQ(qel_enter_event_mode(qel), 0);
    // One call handles both: phase 0 turns switch 0 on, then the phase 1 event found at the same
    // instant starts a second global iteration that turns switch 1 on. The count goes from 1 to 2.
    ASSERT_EQ(qel_event_iteration(qel, 0, &info), 0);
    EXPECT_EQ(sm(qel, SM_COUNT), 2.0);
    EXPECT_EQ(unit.count("Starting global event iteration at"), 2);
    EXPECT_EQ(qel->eventPhase, 1);
    EXPECT_EQ(qel->nbr_consec_time_events, 0);
    EXPECT_EQ(qel_log_get_current_node(qel->log).inner_id, 0);
}

TEST_F(TimeEvents, PhaseZeroEventAtTheSameInstantAgainAndAgainFails) {
    initialize(stuck);
    unit.set_time(kT);
    ASSERT_EQ(qel_enter_event_mode(qel), 0);
    // Each round finds the same phase 0 event at kT again. The third round is the last one started
    // before the call gives up, which keeps such a model from looping forever.
    EXPECT_EQ(qel_event_iteration(qel, 0, &info), -1);
    EXPECT_EQ(unit.count("Starting global event iteration at"), 3);
    EXPECT_TRUE(unit.logged("Time event phase failure. Got next time event"));
    EXPECT_EQ(qel_log_get_current_node(qel->log).inner_id, 0);
}

}  // namespace
