/*
 * Checks the copies between runtime arrays in row-major order and external arrays in column-major
 * order, the copies between double and int, and the copies that start at an offset. The tests
 * build their array descriptor with one helper, which borrows the storage of two vectors. The
 * conversions take the shape from that descriptor but read and write through separate data
 * pointers. Several tests feed the output of one direction into the opposite one, so an error in
 * either shows up in the round trip.
 */
#include <gtest/gtest.h>
#include <limits.h>
#include <math.h>

#include <vector>

#include "qel_array_none.h"

namespace {

// The descriptor stores pointers into both vectors and owns nothing, so they must outlive it and
// must not be resized while it is in use. The element count is the product of the extents,
// starting from 1: {2, 3} gives 6 and an empty list gives 1. The data must hold at least that many
// values.
qel_array_t array_of(std::vector<int>& extents, std::vector<double>& data) {
    int n = 1;
    for (int e : extents) n *= e;
    qel_array_t arr;
    arr.size = extents.data();
    arr.num_dims = (int)extents.size();
    arr.num_elems = n;
    arr.num_elems_alloced = n;
    arr.var = data.data();
    return arr;
}

TEST(ArrayOrder, TwoByThreeRowMajorBecomesColumnMajorAndBack) {
    std::vector<int> extents = {2, 3};
    std::vector<double> row_major = {11, 12, 13, 21, 22, 23};
    qel_array_t arr = array_of(extents, row_major);

    // Element (i, j) moves from i * 3 + j to i + j * 2. For example 13 at (0, 2) goes from index 2
    // to index 4.
    std::vector<double> column_major(6);
    qel_matrix_to_fortran_real(&arr, row_major.data(), column_major.data());
    EXPECT_EQ(column_major, (std::vector<double>{11, 21, 12, 22, 13, 23}));

    std::vector<double> back(6);
    qel_matrix_from_fortran_real(&arr, column_major.data(), back.data());
    EXPECT_EQ(back, row_major);
}

TEST(ArrayOrder, ThreeDimensionalElementKeepsItsPlaceThroughRoundTrip) {
    std::vector<int> extents = {2, 3, 4};
    std::vector<double> row_major(24);
    // Each element holds its own row-major index, so a value found after the conversion tells
    // where it came from. Element (1, 2, 3) is the last one and has offset 23 in both orders,
    // whereas (1, 0, 2) moves from 14 to 13 and tells the orders apart.
    for (int i = 0; i < 24; ++i) row_major[i] = i;
    qel_array_t arr = array_of(extents, row_major);

    std::vector<double> column_major(24);
    qel_matrix_to_fortran_real(&arr, row_major.data(), column_major.data());
    /* Element (1, 2, 3): row-major 1*12 + 2*4 + 3, column-major 1 + 2*2 + 3*6. */
    EXPECT_EQ(column_major[1 + 2 * 2 + 3 * 6], 1 * 12 + 2 * 4 + 3);
    /* Element (1, 0, 2). */
    EXPECT_EQ(column_major[1 + 0 * 2 + 2 * 6], 1 * 12 + 0 * 4 + 2);

    std::vector<double> back(24);
    qel_matrix_from_fortran_real(&arr, column_major.data(), back.data());
    EXPECT_EQ(back, row_major);
}

TEST(ArrayOrder, IntegerFormsConvertOrderAndType) {
    std::vector<int> extents = {2, 2};
    std::vector<double> row_major = {2.7, -2.7, 3.0, -0.5};
    qel_array_t arr = array_of(extents, row_major);

    std::vector<int> column_major(4);
    // Reordering gives 2.7, 3.0, -2.7, -0.5, and dropping the fractions then gives 2, 3, -2, 0.
    qel_matrix_to_fortran_int(&arr, row_major.data(), column_major.data());
    EXPECT_EQ(column_major, (std::vector<int>{2, 3, -2, 0}));

    std::vector<double> back(4);
    // The fractions are lost for good, so the way back restores the order but yields whole
    // numbers, not the starting values.
    qel_matrix_from_fortran_int(&arr, column_major.data(), back.data());
    EXPECT_EQ(back, (std::vector<double>{2, -2, 3, 0}));
}

TEST(ArrayOrder, ArrayWithoutDimensionsRepeatsElementZero) {
    std::vector<int> extents;
    std::vector<double> src = {4.5, 9.0, 9.0};
    qel_array_t arr = array_of(extents, src);
    // The helper counted one element for the empty extents. Raising the count to 3 makes the
    // conversion run over three places with no dimension to step through, so it keeps reading
    // index 0 and the 9.0 values never appear.
    arr.num_elems = 3;
    std::vector<double> dest(3);
    qel_matrix_to_fortran_real(&arr, src.data(), dest.data());
    EXPECT_EQ(dest, (std::vector<double>{4.5, 4.5, 4.5}));
    qel_matrix_from_fortran_real(&arr, src.data(), dest.data());
    EXPECT_EQ(dest, (std::vector<double>{4.5, 4.5, 4.5}));
}

struct TruncationCase {
    double value;
    int expected;
};

/* Doubles reach external integer arrays truncated toward zero; values an
 * int cannot hold saturate and NaN gives 0 rather than an undefined result. */
TEST(ArrayOrder, CopyToIntTruncatesTowardZeroAndIsDefinedForEveryDouble) {
    // Both limits of int are exact as doubles and test the edge itself, while 1e10 and the
    // infinities lie beyond it.
    const TruncationCase cases[] = {
        {2.7, 2},           {-2.7, -2},       {0.999, 0},     {-0.999, 0},
        {2147483647.0, INT_MAX}, {-2147483648.0, INT_MIN}, {1e10, INT_MAX},
        {-1e10, INT_MIN},   {HUGE_VAL, INT_MAX}, {-HUGE_VAL, INT_MIN}, {NAN, 0},
    };
    const int n = (int)(sizeof cases / sizeof cases[0]);
    std::vector<int> extents = {n};
    std::vector<double> src;
    for (const TruncationCase& c : cases) src.push_back(c.value);
    qel_array_t arr = array_of(extents, src);

    std::vector<int> dest(n);
    qel_copy_matrix_to_int(&arr, src.data(), dest.data());
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(dest[i], cases[i].expected) << "value " << cases[i].value;
    }
    std::vector<double> back(n);
    qel_copy_matrix_from_int(&arr, dest.data(), back.data());
    EXPECT_EQ(back[0], 2.0);
    EXPECT_EQ(back[1], -2.0);
}

TEST(ArrayCopy, SetAndCopiesHonourTheOffset) {
    std::vector<int> extents = {3};
    std::vector<double> elems = {1, 2, 3};
    qel_array_t arr = array_of(extents, elems);

    std::vector<double> flat = {0, 0, 0, 0, 0, 0};
    // Fills as many places as the array has elements, starting at index 2: indices 2 to 4 change
    // and index 5 stays 0.
    qel_set(flat.data(), 7.5, &arr, 2);
    EXPECT_EQ(flat, (std::vector<double>{0, 0, 7.5, 7.5, 7.5, 0}));

    // Writes to indices 3 to 5, replacing two of the 7.5 values and leaving the one at index 2.
    qel_copy_to_ptr(flat.data(), &arr, 3);
    EXPECT_EQ(flat, (std::vector<double>{0, 0, 7.5, 1, 2, 3}));

    // Here the offset applies to the source: flat[1] to flat[3] are 0, 7.5 and 1. They show up in
    // elems because the descriptor points at its storage.
    qel_copy_to_arr(&arr, flat.data(), 1);
    EXPECT_EQ(elems, (std::vector<double>{0, 7.5, 1}));
}

}  // namespace
