/*
 * Checks reusable work arrays that grow on demand: a request within the current size returns the
 * same memory untouched, and a larger one returns zero-filled memory of the new size.
 */
#include <gtest/gtest.h>

#include "qel_work_array.h"

namespace {

TEST(WorkArray, RealArrayKeepsContentsWhileLargeEnoughAndGrowsZeroFilled) {
    qel_real_work_array_t* wa = qel_create_real_work_array(4);
    ASSERT_NE(wa, nullptr);
    double* first = qel_get_real_work_array(wa, 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(first[i], 0.0);
    for (int i = 0; i < 4; ++i) first[i] = i + 1.5;

    double* same = qel_get_real_work_array(wa, 2);
    EXPECT_EQ(same, first);
    // Element 3 lies beyond the two requested and still holds 3 + 1.5, so a smaller request
    // neither shrinks nor clears the array.
    EXPECT_EQ(same[3], 4.5);
    EXPECT_EQ(wa->n, 4u);

    double* grown = qel_get_real_work_array(wa, 100);
    EXPECT_EQ(wa->n, 100u);
    // Growing does not carry the old values over: the first four elements are zero again.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(grown[i], 0.0) << "element " << i;
    grown[99] = 1.0;
    qel_delete_real_work_array(wa);
}

TEST(WorkArray, IntArrayKeepsContentsWhileLargeEnoughAndGrowsZeroFilled) {
    qel_int_work_array_t* wa = qel_create_int_work_array(3);
    ASSERT_NE(wa, nullptr);
    int* first = qel_get_int_work_array(wa, 3);
    first[2] = 42;
    EXPECT_EQ(qel_get_int_work_array(wa, 1), first);
    EXPECT_EQ(first[2], 42);

    int* grown = qel_get_int_work_array(wa, 50);
    EXPECT_EQ(wa->n, 50u);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(grown[i], 0) << "element " << i;
    qel_delete_int_work_array(wa);
}

TEST(WorkArray, NegativeOrZeroCountsAskForNothing) {
    // A negative count is treated as 0, yet the array still gets a non-null block, which later
    // requests for nothing return unchanged.
    qel_real_work_array_t* wa = qel_create_real_work_array(-5);
    ASSERT_NE(wa, nullptr);
    EXPECT_EQ(wa->n, 0u);
    EXPECT_NE(wa->rwork, nullptr);
    double* kept = wa->rwork;
    EXPECT_EQ(qel_get_real_work_array(wa, -1), kept);
    EXPECT_EQ(qel_get_real_work_array(wa, 0), kept);
    qel_delete_real_work_array(wa);

    qel_delete_real_work_array(nullptr);
    qel_delete_int_work_array(nullptr);
}

}  // namespace
