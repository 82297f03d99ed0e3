/* The next time event of Zolmar5: the phases of the desired-velocity
 * source through one period, its preview, and the activation times of the
 * latched monitor flags with their parameter conditions. */
#include <gtest/gtest.h>

#include <stdlib.h>

#include "Zolmar5_model.h"
#include "qel.h"
#include "qel_model.h"
#include "qel_try.h"

namespace {

/* Entries of the desired-velocity source and its switches. */
enum {
    kStartTime = 187, kPeriods = 21517, kCount = 37837, kPeriodStart = 37835, kRising = 6193,
    kWidth = 10218, kFalling = 12601, kS0 = 176, kS1 = 177, kS2 = 178,
    kPreviewPeriods = 21679, kPreviewStart = 6200, kPreviewS0 = 180,
    kActivationFirst = 21480,
    /* Latch 11: enable flag, value and limit. */
    kFlag11 = 21797, kValue11 = 12460, kLimit11 = 12568,
};

class NextTimeEvent : public ::testing::Test {
protected:
    static void silent(qel_callbacks_t*, qel_log_category_t, qel_log_category_t, const char*) {}
    static int nothing(qel_callbacks_t*, qel_log_category_t) { return 0; }

    void SetUp() override {
        qel = static_cast<qel_t*>(calloc(1, sizeof(qel_t)));
        qel_callbacks_t* cb = &qel->qel_callbacks;
        cb->emit_log = silent;
        cb->is_log_category_emitted = nothing;
        cb->model_name = "Zolmar5";
        cb->instance_name = "time events";
        ASSERT_EQ(qel_new(&qel, cb), 0);
        /* Activation times in the past, so that only what a test sets
         * counts. */
        for (int k = 0; k < 15; ++k) {
            z(kActivationFirst + k) = -1.0;
        }
        /* The start values of the source: start 5, one period, rising,
         * width and falling of 5 each; the period count starts at -1. */
        z(kStartTime) = 5.0;
        z(kPeriods) = 1;
        z(kCount) = -1;
        z(kRising) = 5.0;
        z(kWidth) = 10.0;
        z(kFalling) = 15.0;
        for (int s : {kS0, kS1, kS2}) {
            sw(s) = 1.0;
        }
    }
    void TearDown() override {
        qel_delete(qel);
        free(qel);
    }
    double& z(int index) { return (*qel->z)[index]; }
    double& sw(int number) { return (*qel->z)[qel->offs_sw + number]; }
    double& pre_latch(int k) { return (*qel->z)[qel->offs_pre_boolean_d + k]; }
    void at(double t) { *qel_get_t(qel) = t; }

    /* The event the model offers, or -1 when none. */
    double next(qel_time_event_t event = {0, 0, 0.0}) {
        EXPECT_EQ(model_ode_next_time_event(qel, &event), 0);
        if (!event.defined) {
            return -1;
        }
        EXPECT_EQ(event.phase, 0);
        return event.time;
    }

    qel_t* qel = nullptr;
};

TEST_F(NextTimeEvent, SourceOffersEachPhaseEndOfItsPeriod) {
    at(0.0);
    EXPECT_EQ(next(), 5.0);
    /* The first period has begun at 5; the switches turn as time passes
     * each phase end. */
    z(kCount) = 0;
    z(kPeriodStart) = 5.0;
    sw(kS0) = 0.0;
    at(5.0);
    EXPECT_EQ(next(), 10.0);
    sw(kS1) = 0.0;
    at(10.0);
    EXPECT_EQ(next(), 15.0);
    sw(kS2) = 0.0;
    at(15.0);
    EXPECT_EQ(next(), 20.0);
    /* The one period is used up. */
    z(kCount) = 1;
    at(20.0);
    EXPECT_EQ(next(), -1);
}

TEST_F(NextTimeEvent, SourceWithoutPeriodsOffersNothing) {
    z(kPeriods) = 0;
    at(0.0);
    EXPECT_EQ(next(), -1);
}

TEST_F(NextTimeEvent, PreviewSourceHasItsOwnEntries) {
    z(kPeriods) = 0;
    z(kPreviewPeriods) = -1; /* unlimited */
    z(kPreviewStart) = 3.0;
    (*qel->z)[qel->offs_sw + kPreviewS0] = 1.0;
    at(0.0);
    EXPECT_EQ(next(), 3.0);
}

TEST_F(NextTimeEvent, CandidateMustLieAheadByMoreThanTheTolerance) {
    at(5.0 - 1e-14);
    EXPECT_EQ(next(), -1);
    at(5.0 - 1e-13);
    EXPECT_EQ(next(), 5.0);
}

TEST_F(NextTimeEvent, EarlierRecordedEventStays) {
    at(0.0);
    EXPECT_EQ(next({1, 0, 2.0}), 2.0);
}

struct LatchCase {
    const char* name;
    double flag;
    double value;
    double pre;
    bool offered;
};

const LatchCase kLatch11[] = {
    {"enable flag off", 0.0, 9.0, 0.0, true},
    {"value below the limit", 1.0, 1.0, 0.0, true},
    {"value above the limit", 1.0, 9.0, 0.0, false},
    {"already latched", 0.0, 1.0, 1.0, false},
};

TEST_F(NextTimeEvent, LatchOffersItsActivationTimeUnderItsCondition) {
    z(kPeriods) = 0;
    z(kLimit11) = 5.0;
    for (const LatchCase& c : kLatch11) {
        /* Latches 11 and 12 share entry 21485; latch 12 is latched. */
        z(kActivationFirst + 5) = 7.0;
        pre_latch(12) = 1.0;
        z(kFlag11) = c.flag;
        z(kValue11) = c.value;
        pre_latch(11) = c.pre;
        at(1.0);
        EXPECT_EQ(next(), c.offered ? 7.0 : -1) << c.name;
    }
}

TEST_F(NextTimeEvent, LatchPairWithoutConditionGivesOneEvent) {
    z(kPeriods) = 0;
    z(kActivationFirst) = 4.0;
    at(1.0);
    qel_time_event_t event = {0, 0, 0.0};
    ASSERT_EQ(model_ode_next_time_event(qel, &event), 0);
    EXPECT_EQ(event.defined, 1);
    EXPECT_EQ(event.time, 4.0);
    /* Once time has passed it, the activation time is not offered. */
    at(4.0);
    EXPECT_EQ(next(), -1);
}

TEST_F(NextTimeEvent, AtInitializationLatchedFlagsStillOfferTheirTime) {
    z(kPeriods) = 0;
    z(kActivationFirst + 1) = 6.0;
    pre_latch(3) = 1.0;
    pre_latch(4) = 1.0;
    at(0.0);
    EXPECT_EQ(next(), -1);
    qel->atInitial = 1.0;
    EXPECT_EQ(next(), 6.0);
}

}  // namespace
