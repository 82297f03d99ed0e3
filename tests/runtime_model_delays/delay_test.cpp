/* Delays: history with discontinuities, reading, time events and event
 * indicators. */
#include <gtest/gtest.h>

#include <math.h>

#include "delay_rig.h"
#include "qel_event.h"
#include "qel_try.h"

namespace qel_test {
namespace {

const qel_delay_point_t& tail_of(const qel_delaybuffer_t& b) {
    return b.buf[(b.head_index + b.size - 1) & (b.capacity - 1)];
}

/* A completed step: leave event mode and record the input. */
void step_sample(DelayRig& rig, int index, double t, double y) {
    rig.at(t);
    rig.event_mode(false);
    ASSERT_EQ(qel_delay_record_sample(rig.qel(), index, y), 0) << "t=" << t;
}

/* Leaving an event at the current time with the input's new value. */
void event_sample(DelayRig& rig, int index, double y) {
    rig.event_mode(true);
    ASSERT_EQ(qel_delay_record_sample(rig.qel(), index, y), 0);
    rig.event_mode(false);
}

bool time_events_selectable() {
    qel_time_event_t probe = {0, 0, 0.0};
    qel_min_time_event(&probe, 1, 0, 1.0);
    return probe.defined == 1;
}

TEST(Delay, FixedDelayStepGivesTimeEventAndSwitchesWithoutRamp) {
    DelayRig rig(1, 0);
    rig.at(0.0);
    rig.event(true);
    ASSERT_EQ(qel_delay_init(rig.qel(), 0, 1, 0, 1.0, 0.0), 0);
    rig.event(false);
    for (double t : {0.5, 1.0, 1.5, 2.0}) step_sample(rig, 0, t, 0.0);
    /* The input steps to 1 at t = 2. */
    rig.event(true);
    EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 1.0, 1.0), 0.0);
    event_sample(rig, 0, 1.0);
    rig.event(false);

    if (time_events_selectable()) {
        qel_time_event_t next = {0, 0, 0.0};
        ASSERT_EQ(qel_delay_next_time_event(rig.qel(), &next), 0);
        EXPECT_EQ(next.defined, 1);
        EXPECT_EQ(next.phase, 0);
        EXPECT_DOUBLE_EQ(next.time, 3.0);
    }
    step_sample(rig, 0, 2.5, 1.0);
    for (double t : {2.6, 2.9, 2.999999}) {
        rig.at(t);
        EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 1.0, 1.0), 0.0) << "t=" << t;
    }
    rig.at(3.0);
    EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 1.0, 1.0), 0.0);
    rig.event(true);
    EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 1.0, 1.0), 1.0);
    rig.event(false);
    rig.at(3.2);
    EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 1.0, 1.0), 1.0);
    if (time_events_selectable()) {
        /* Past the last discontinuity there is no further time event. */
        qel_time_event_t next = {0, 0, 0.0};
        ASSERT_EQ(qel_delay_next_time_event(rig.qel(), &next), 0);
        EXPECT_EQ(next.defined, 0);
    }
}

TEST(Delay, EventSamplesKeepLeftLimitAndOnlyTheLatestRightLimit) {
    DelayRig rig(1, 0);
    rig.at(0.0);
    ASSERT_EQ(qel_delay_init(rig.qel(), 0, 0, 0, 10.0, 0.0), 0);
    step_sample(rig, 0, 1.0, 2.0);
    const qel_delaybuffer_t& b = rig.delay_buffer(0);
    ASSERT_EQ(b.size, 3);
    const int left_segment = tail_of(b).segment;
    struct Case {
        double y;
        int size;
        double tail_y;
        int tail_segment;
    };
    const double tiny = rig.qel()->events_epsilon * 0.5;
    const Case cases[] = {
        {2.0 + tiny, 3, 2.0, left_segment},      /* no discontinuity */
        {5.0, 4, 5.0, left_segment + 1},         /* a jump opens a segment */
        {7.0, 4, 7.0, left_segment + 1},         /* a second right limit replaces the first */
        {7.0 + 7 * tiny, 4, 7.0, left_segment + 1},
    };
    for (const Case& c : cases) {
        event_sample(rig, 0, c.y);
        EXPECT_EQ(b.size, c.size) << c.y;
        EXPECT_EQ(tail_of(b).y, c.tail_y) << c.y;
        EXPECT_EQ(tail_of(b).segment, c.tail_segment) << c.y;
    }
}

TEST(Delay, ReadsInterpolateInsideASegmentAndStayUntilTheEvent) {
    DelayRig rig(1, 0);
    rig.at(0.0);
    ASSERT_EQ(qel_delay_init(rig.qel(), 0, 0, 0, 10.0, 4.0), 0);
    step_sample(rig, 0, 1.0, 10.0);
    step_sample(rig, 0, 2.0, 20.0);
    rig.at(3.0);
    /* The reading is still in the history before the start: the start
     * boundary is crossed only at its event. */
    EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 30.0, 1.5), 4.0);
    rig.event(true);
    EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 30.0, 1.5), 15.0);
    rig.event(false);
    EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 30.0, 1.5), 15.0);
    EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 30.0, 2.75), 5.5);
    /* The newest input takes part without becoming history. */
    EXPECT_EQ(qel_delay_evaluate(rig.qel(), 0, 30.0, 0.5), 25.0);
    EXPECT_EQ(rig.delay_buffer(0).size, 4);
}

TEST(Delay, VariableDelayIndicatorsCrossAtRecordedDiscontinuities) {
    DelayRig rig(2, 0);
    rig.at(0.0);
    ASSERT_EQ(qel_delay_init(rig.qel(), 0, 0, 0, 1.0, 0.0), 0);
    ASSERT_EQ(qel_delay_init(rig.qel(), 1, 1, 0, 1.0, 0.0), 0);
    step_sample(rig, 0, 0.5, 1.0);
    rig.event(true);
    double first = 0, second = 0;
    ASSERT_EQ(qel_delay_first_event_indicator(rig.qel(), 0, 0.25, &first), 0);
    ASSERT_EQ(qel_delay_second_event_indicator(rig.qel(), 0, 0.25, &second), 0);
    EXPECT_DOUBLE_EQ(first, 0.25); /* delayed time 0.25 against the start at 0 */
    EXPECT_EQ(second, 1.0);
    /* Before the start the next discontinuity lies ahead. */
    EXPECT_EQ(qel_delay_first_event_indicator_exp(rig.qel(), 0, 0.75), 1.0);
    EXPECT_DOUBLE_EQ(qel_delay_second_event_indicator_exp(rig.qel(), 0, 0.75), 0.25);
    rig.event(false);

    /* Once the start lies more than max_delay back, one segment is left. */
    for (double t : {1.0, 1.5, 2.0}) step_sample(rig, 0, t, 1.0);
    rig.event(true);
    EXPECT_EQ(qel_delay_first_event_indicator_exp(rig.qel(), 0, 0.5), 1.0);
    EXPECT_EQ(qel_delay_second_event_indicator_exp(rig.qel(), 0, 0.5), 1.0);

    /* A fixed delay has time events instead: no indicator is written. */
    double untouched = 42.0;
    EXPECT_EQ(qel_delay_first_event_indicator(rig.qel(), 1, 0.5, &untouched), -1);
    EXPECT_EQ(qel_delay_second_event_indicator(rig.qel(), 1, 0.5, &untouched), -1);
    EXPECT_EQ(untouched, 42.0);
}

TEST(Delay, SampleOutOfTimeOrderIsRefusedAndNothingChanges) {
    DelayRig rig(1, 0);
    rig.at(0.0);
    ASSERT_EQ(qel_delay_init(rig.qel(), 0, 0, 0, 10.0, 0.0), 0);
    step_sample(rig, 0, 1.0, 1.0);
    const qel_delaybuffer_t& b = rig.delay_buffer(0);
    const int size = b.size;
    for (double t : {1.0, 0.5}) {
        rig.at(t);
        EXPECT_EQ(qel_delay_record_sample(rig.qel(), 0, 9.0), -1) << t;
        EXPECT_EQ(b.size, size);
        EXPECT_EQ(tail_of(b).y, 1.0);
    }
    /* An event sample must lie at the newest point's time. */
    rig.at(1.5);
    rig.event_mode(true);
    EXPECT_EQ(qel_delay_record_sample(rig.qel(), 0, 9.0), -1);
    EXPECT_EQ(b.size, size);
}

TEST(Delay, IndexOutOfRangeIsRefused) {
    DelayRig rig(1, 0);
    for (int index : {-1, 1}) {
        EXPECT_EQ(qel_delay_new(rig.qel(), index), -1);
        EXPECT_EQ(qel_delay_init(rig.qel(), index, 0, 0, 1.0, 0.0), -1);
        EXPECT_EQ(qel_delay_record_sample(rig.qel(), index, 0.0), -1);
        EXPECT_EQ(qel_delay_delete(rig.qel(), index), -1);
        double indicator = 0;
        EXPECT_EQ(qel_delay_first_event_indicator(rig.qel(), index, 0.0, &indicator), -1);
        volatile int result = 0;
        QEL_TRY_CALL(rig.qel(), result, qel_delay_evaluate(rig.qel(), index, 0.0, 0.0));
        EXPECT_EQ(result, -1);
    }
    EXPECT_TRUE(rig.instance().contains("Delay index out of bounds"));
}

TEST(Delay, LongHistoryWithManyDiscontinuitiesGrowsAndReadsBack) {
    DelayRig rig(1, 0);
    rig.at(0.0);
    ASSERT_EQ(qel_delay_init(rig.qel(), 0, 0, 1, 1e6, 0.0), 0);
    /* 1000 steps with a jump after each: far beyond the first ring sizes. */
    for (int i = 1; i <= 1000; ++i) {
        step_sample(rig, 0, i, 2.0 * i);
        event_sample(rig, 0, 2.0 * i + 1.0);
    }
    const qel_delaybuffer_t& b = rig.delay_buffer(0);
    EXPECT_GE(b.capacity, 2002);
    EXPECT_GE(b.event_capacity, 1002);
    rig.at(1000.0);
    struct Case {
        double delay;
        double y;
    };
    /* Without events every reading passes discontinuities: between the
     * right limit 2k + 1 at k and the left limit 2k + 2 at k + 1. */
    const Case cases[] = {{999.5, 1.0}, {500.25, 999.0 + 0.75}, {0.5, 1999.5}, {10.0, 1981.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(qel_delay_evaluate(rig.qel(), 0, 2001.0, c.delay), c.y) << c.delay;
    }
}

}  // namespace
}  // namespace qel_test
