/*
 * Checks how the runtime copies and swaps strings, and who owns the result. A copy made without a
 * mark lives on the heap and is freed by the test, while a copy made with a mark lives in the pool
 * and goes away when the mark is released. The fixture makes its own instance current, so marks
 * that name no pool use that instance's pool.
 */
#include <gtest/gtest.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "bare_instance.h"
#include "qel_array_none.h"
#include "qel_try.h"

namespace {

// Looks at the main block only, so a copy placed in an overflow block would count as outside the
// pool.
bool in_pool(const qel_dynamic_function_memory_t* pool, const void* p) {
    uintptr_t a = (uintptr_t)p;
    uintptr_t start = (uintptr_t)pool->start_pos;
    return a >= start && a < start + pool->block_size;
}

class RuntimeStrings : public ::testing::Test {
protected:
    void SetUp() override { qel_set_current(instance_.qel()); }
    // Runs before the member instance_ is destroyed, so the current instance never points at a
    // dead object.
    void TearDown() override { qel_set_current(NULL); }

    qel_dynamic_function_memory_t* pool() { return instance_.qel()->dyn_fcn_mem; }

    qel_test::BareInstance instance_;
};

struct LengthCase {
    size_t source_length;
    size_t kept_length;
};

class SetStrLength : public RuntimeStrings, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(SetStrLength, CopyKeepsAtMost16383CharactersOnHeapAndInPool) {
    const LengthCase c = GetParam();
    std::string source(c.source_length, 'x');
    // The repeating alphabet makes a shifted or scrambled copy visible, which a run of equal
    // letters would hide.
    for (size_t i = 0; i < c.source_length; ++i) source[i] = (char)('a' + i % 26);

    char* heap_copy = nullptr;
    qel_set_str(&heap_copy, source.c_str(), NULL);
    ASSERT_NE(heap_copy, nullptr);
    EXPECT_EQ(strlen(heap_copy), c.kept_length);
    EXPECT_EQ(std::string(heap_copy), source.substr(0, c.kept_length));
    EXPECT_NE(heap_copy, source.c_str());
    free(heap_copy);

    // An empty mark is enough, since the copy takes the pool of the current instance.
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    char* pool_copy = nullptr;
    qel_set_str(&pool_copy, source.c_str(), &mark);
    EXPECT_TRUE(in_pool(pool(), pool_copy));
    EXPECT_EQ(std::string(pool_copy), source.substr(0, c.kept_length));
    qel_dynamic_function_free(&mark);
}

// The lengths sit on both sides of the limit: 16383 is kept whole, while 16384 loses one
// character.
INSTANTIATE_TEST_SUITE_P(Lengths, SetStrLength,
                         ::testing::Values(LengthCase{0, 0}, LengthCase{5, 5},
                                           LengthCase{16383, 16383}, LengthCase{16384, 16383},
                                           LengthCase{20000, 16383}),
                         [](const ::testing::TestParamInfo<LengthCase>& info) {
                             return "source_of_" + std::to_string(info.param.source_length);
                         });

TEST_F(RuntimeStrings, SwapGivesDestinationAHeapCopyAndSourceAPoolCopyOfTheOldDestination) {
    char* dest = strdup("alpha");
    // An array on the stack, so dest matching its text at a different address proves that a copy
    // was made.
    char src_text[] = "beta";
    char* src = src_text;

    // This mark must be open before the swap, because the old text "alpha" moves into the pool and
    // src stays valid only until the mark is released.
    qel_local_dynamic_function_memory_t enclosing = {NULL, NULL, 0};
    qel_dynamic_function_init(&enclosing);
    qel_swap_string(&dest, &src);

    EXPECT_STREQ(dest, "beta");
    EXPECT_NE(dest, src_text);
    EXPECT_STREQ(src, "alpha");
    EXPECT_TRUE(in_pool(pool(), src));
    /* The pool copy outlives the swap until the enclosing mark is released. */
    EXPECT_NE(pool()->cur_pos, pool()->start_pos);
    qel_dynamic_function_free(&enclosing);
    EXPECT_EQ(pool()->cur_pos, pool()->start_pos);
    free(dest);
}

}  // namespace
