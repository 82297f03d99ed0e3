/* Chattering detection: switches that keep changing over a cluster of
 * closely spaced events are reported; three event-free steps close a
 * cluster. */
#include <gtest/gtest.h>

#include "qel_chattering.h"
#include "scripted_model.h"

namespace {

class Chattering : public ::testing::Test {
protected:
    void SetUp() override { qel_chattering_init(qel); }

    /* An event after which switch 0 has flipped. */
    void flip_event() {
        // Toggles between 0.0 and 1.0, so the check that follows finds the switch changed since
        // the last call. The write has to come before the check.
        sm(qel, SM_SW0) = 1.0 - sm(qel, SM_SW0);
        qel_chattering_check(qel);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            qel_chattering_completed_integrator_step(qel);
        }
    }
    int warnings() const { return unit.count("Possible chattering detected at"); }

    // Declared before qel, which is initialized from it.
    ScriptedInstance unit{3};
    qel_t* qel = unit.qel();
};

TEST_F(Chattering, SixthChangeInOneClusterWarnsAndLaterOnesUpToFive) {
    // Two steps are one short of closing the cluster, so the five changes add up.
    for (int i = 0; i < 5; ++i) {
        flip_event();
        steps(2);
    }
    EXPECT_EQ(warnings(), 0);
    flip_event();
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(unit.logged("<vector name=\"pre-switches \">"));
    EXPECT_TRUE(unit.logged("<vector name=\"post-switches\">"));
    EXPECT_TRUE(unit.logged("<vector name=\"states\">"));
    // Ten more changes would bring the total to eleven warnings if each one were reported; the
    // expected five show the cap.
    for (int i = 0; i < 10; ++i) {
        flip_event();
    }
    EXPECT_EQ(warnings(), 5);

    steps(2);
    EXPECT_FALSE(unit.logged("Leaving event cluster"));
    steps(1);
    EXPECT_TRUE(unit.logged("Leaving event cluster at"));
    EXPECT_TRUE(unit.logged("<value name=\"n_steps\">3</value>"));
}

TEST_F(Chattering, ClusterWithFewChangesClosesSilently) {
    for (int i = 0; i < 5; ++i) {
        flip_event();
    }
    // A cluster that never warned is closed without a message, so the log stays empty.
    steps(3);
    EXPECT_EQ(unit.log(), "");
}

TEST_F(Chattering, ThreeEventFreeStepsStartANewCluster) {
    for (int i = 0; i < 5; ++i) {
        flip_event();
    }
    // Had the count of five survived these steps, the next flip would be the sixth change and
    // would warn. It starts again at 1 instead.
    steps(3);
    flip_event();
    EXPECT_EQ(warnings(), 0);
    EXPECT_EQ(qel->chattering->max_chattering, 1);
}

TEST_F(Chattering, EventWithoutChangedSwitchesCountsNothing) {
    for (int i = 0; i < 8; ++i) {
        qel_chattering_check(qel);
    }
    EXPECT_EQ(qel->chattering->max_chattering, 0);
    EXPECT_EQ(warnings(), 0);
}

}  // namespace
