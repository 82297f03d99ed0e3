/*
 * Exercises a memory pool for temporaries that works like a stack: a function takes a mark,
 * allocates through it, and releases the mark to give everything since then back at once. Requests
 * come from one main block, or from separate overflow blocks when it has no room. Overflow blocks
 * of a released mark stay allocated until the next mark is taken, and a mark on an empty pool that
 * has overflowed also enlarges the main block. Marks must be released in reverse order of taking.
 * The tests read the pool's fields directly, and the last group covers how a pool is found through
 * the current instance.
 */
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include "bare_instance.h"
#include "qel_dyn_mem.h"
#include "qel_try.h"

namespace {

// Tests a half-open range, so the address just past the block is outside. The addresses are
// compared as integers because ordering pointers into unrelated blocks has no defined result in
// the language.
bool in_main_block(const qel_dynamic_function_memory_t* pool, const void* p) {
    uintptr_t a = (uintptr_t)p;
    uintptr_t start = (uintptr_t)pool->start_pos;
    return a >= start && a < start + pool->block_size;
}

bool all_bytes(const void* p, size_t n, unsigned char value) {
    const unsigned char* c = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
        if (c[i] != value) return false;
    }
    return true;
}

/* A small pool of its own, so that overflow is easy to reach. */
class PoolTest : public ::testing::Test {
protected:
    // The tests depend on this size: requests of 300, 500 and 1000 bytes cannot fit, while a
    // single doubling to 512 has room for 300.
    void SetUp() override { pool_ = qel_dynamic_function_pool_create(256); }
    void TearDown() override { qel_dynamic_function_pool_destroy(pool_); }

    /* Takes a mark on this pool, as a generated function does at its first
     * allocation. */
    qel_local_dynamic_function_memory_t mark() {
        // Naming the pool here keeps the mark from falling back on the pool of the current
        // instance. The position fields start empty and the init call fills them in.
        qel_local_dynamic_function_memory_t m = {pool_, NULL, 0};
        qel_dynamic_function_init(&m);
        return m;
    }

    qel_dynamic_function_memory_t* pool_ = nullptr;
};

TEST_F(PoolTest, RequestLargerThanFreeSpaceGoesToOverflowEvenWhenMainBlockIsNearlyEmpty) {
    qel_local_dynamic_function_memory_t m = mark();
    void* small = qel_dynamic_function_pool_alloc(&m, 16, 1);
    void* big = qel_dynamic_function_pool_alloc(&m, 300, 1);
    EXPECT_TRUE(in_main_block(pool_, small));
    EXPECT_FALSE(in_main_block(pool_, big));
    EXPECT_TRUE(all_bytes(big, 300, 0));
    EXPECT_EQ(pool_->nbr_trailing_memory, 1u);

    /* The main block now counts as full: even a small request overflows. */
    void* after = qel_dynamic_function_pool_alloc(&m, 8, 1);
    EXPECT_FALSE(in_main_block(pool_, after));
    EXPECT_EQ(pool_->nbr_trailing_memory, 2u);
    // The two counters differ in meaning: nbr_trailing_memory counts the overflow blocks held, and
    // cur_trailing_memory those in use by open marks. They agree here because nothing has been
    // released yet.
    EXPECT_EQ(pool_->cur_trailing_memory, 2u);
    qel_dynamic_function_free(&m);
}

TEST_F(PoolTest, MarkOnEmptyPoolAfterOverflowDoublesMainBlockAndDropsOverflowBlocks) {
    qel_local_dynamic_function_memory_t first = mark();
    qel_dynamic_function_pool_alloc(&first, 300, 1);
    qel_dynamic_function_free(&first);
    // Releasing does not enlarge the block. That waits for the next mark, which is why the size is
    // still 256 here and becomes 512 below.
    EXPECT_EQ(pool_->block_size, 256u);

    qel_local_dynamic_function_memory_t second = mark();
    void* p = qel_dynamic_function_pool_alloc(&second, 300, 1);
    EXPECT_EQ(pool_->block_size, 512u);
    EXPECT_EQ(pool_->trailing_memory, nullptr);
    EXPECT_EQ(pool_->nbr_trailing_memory, 0u);
    EXPECT_TRUE(in_main_block(pool_, p));
    EXPECT_TRUE(all_bytes(p, 300, 0));
    qel_dynamic_function_free(&second);
}

TEST_F(PoolTest, ResizeLeavesPoolThatNeverOverflowedUnchanged) {
    qel_local_dynamic_function_memory_t m = mark();
    qel_dynamic_function_pool_alloc(&m, 64, 1);
    qel_dynamic_function_free(&m);
    // The 64 bytes fitted in the main block, so the explicit resize has no overflow to act on and
    // must keep both the size and the address.
    void* block = pool_->memory_block;
    qel_dynamic_function_resize(pool_);
    EXPECT_EQ(pool_->block_size, 256u);
    EXPECT_EQ(pool_->memory_block, block);
}

TEST_F(PoolTest, ReleasingInnerMarkKeepsOuterTemporaries) {
    qel_local_dynamic_function_memory_t outer = mark();
    char* kept = (char*)qel_dynamic_function_pool_alloc(&outer, 40, 1);
    memset(kept, 0x5A, 40);

    qel_local_dynamic_function_memory_t inner = mark();
    char* scratch = (char*)qel_dynamic_function_pool_alloc(&inner, 40, 1);
    // The fill leaves a pattern behind, so the later check for zeros shows that reused memory is
    // cleared and was not merely untouched.
    memset(scratch, 0x77, 40);
    // This overflow makes the main block count as full. Releasing the inner mark has to undo that
    // as well, or the next 40 bytes would not land at the address of scratch.
    qel_dynamic_function_pool_alloc(&inner, 1000, 1); /* overflow inside the inner call */
    qel_dynamic_function_free(&inner);

    EXPECT_TRUE(all_bytes(kept, 40, 0x5A));
    /* The next inner call reuses the inner call's memory, zero-filled. */
    qel_local_dynamic_function_memory_t again = mark();
    char* reused = (char*)qel_dynamic_function_pool_alloc(&again, 40, 1);
    EXPECT_EQ(reused, scratch);
    EXPECT_TRUE(all_bytes(reused, 40, 0));
    qel_dynamic_function_free(&again);
    EXPECT_TRUE(all_bytes(kept, 40, 0x5A));
    qel_dynamic_function_free(&outer);
}

TEST_F(PoolTest, OverflowBlocksOfReleasedInnerMarkAreFreedAtNextMarkAndOuterOnesKept) {
    qel_local_dynamic_function_memory_t outer = mark();
    char* outer_big = (char*)qel_dynamic_function_pool_alloc(&outer, 500, 1);
    memset(outer_big, 0x33, 500);

    qel_local_dynamic_function_memory_t inner = mark();
    qel_dynamic_function_pool_alloc(&inner, 500, 1);
    qel_dynamic_function_pool_alloc(&inner, 500, 1);
    EXPECT_EQ(pool_->nbr_trailing_memory, 3u);
    qel_dynamic_function_free(&inner);
    // The release only lowers the count in use from 3 to 1. The two inner blocks remain allocated
    // until the mark below is taken, which brings nbr_trailing_memory down to 1 too.
    EXPECT_EQ(pool_->cur_trailing_memory, 1u);

    qel_local_dynamic_function_memory_t next = mark();
    EXPECT_EQ(pool_->nbr_trailing_memory, 1u);
    EXPECT_EQ(pool_->trailing_memory[0], outer_big);
    EXPECT_TRUE(all_bytes(outer_big, 500, 0x33));
    qel_dynamic_function_free(&next);
    qel_dynamic_function_free(&outer);
}

TEST_F(PoolTest, ReleasingMarkThatNeverAllocatedChangesNothing) {
    qel_local_dynamic_function_memory_t outer = mark();
    qel_dynamic_function_pool_alloc(&outer, 48, 1);
    char* pos = pool_->cur_pos;

    // A function that never allocated leaves its mark in this state. Releasing it must be
    // recognised as having nothing to give back, since moving the pool's position would expose the
    // 48 bytes that outer still holds.
    qel_local_dynamic_function_memory_t unused = {NULL, NULL, 0};
    qel_dynamic_function_free(&unused);
    EXPECT_EQ(pool_->cur_pos, pos);
    qel_dynamic_function_free(&outer);
}

TEST_F(PoolTest, OpenMarkSurvivesResizeByInnerMarkOnEmptyPool) {
    /* The outer function took its mark but holds nothing; an inner call
     * overflows and returns, the next inner mark finds the pool empty and
     * moves the main block. The outer release must land in the new block. */
    qel_local_dynamic_function_memory_t outer = mark();

    qel_local_dynamic_function_memory_t inner = mark();
    qel_dynamic_function_pool_alloc(&inner, 300, 1);
    qel_dynamic_function_free(&inner);
    qel_local_dynamic_function_memory_t resizing = mark();
    qel_dynamic_function_free(&resizing);
    ASSERT_EQ(pool_->block_size, 512u);

    qel_dynamic_function_free(&outer);
    EXPECT_EQ(pool_->cur_pos, pool_->start_pos);
    EXPECT_EQ(pool_->cur_trailing_memory, 0u);
    qel_local_dynamic_function_memory_t later = mark();
    EXPECT_TRUE(in_main_block(pool_, qel_dynamic_function_pool_alloc(&later, 64, 1)));
    qel_dynamic_function_free(&later);
}

/* Each request, whatever its size, must start at an address usable for any
 * type, in the main block and in overflow blocks alike. */
TEST(PoolAlignment, EveryAllocationIsAlignedForAnyType) {
    // The sizes are mostly not multiples of the alignment, so unrounded requests would soon drift
    // off it. The 600 cannot fit in a pool of 500 and forces an overflow, after which the 5 is
    // served from overflow as well.
    const size_t sizes[] = {1, 3, 7, 8, 9, 15, 17, 24, 33, 100, 600, 5};
    qel_dynamic_function_memory_t* pool = qel_dynamic_function_pool_create(500);
    qel_local_dynamic_function_memory_t m = {pool, NULL, 0};
    qel_dynamic_function_init(&m);
    for (size_t size : sizes) {
        void* p = qel_dynamic_function_pool_alloc(&m, size, 1);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ((uintptr_t)p % alignof(max_align_t), 0u) << "request of " << size << " bytes";
    }
    EXPECT_GT(pool->nbr_trailing_memory, 0u) << "the table should reach overflow";
    qel_dynamic_function_free(&m);
    qel_dynamic_function_pool_destroy(pool);
}

TEST(PoolAlignment, RequestWhoseRoundedSizeOverflowsGetsNothing) {
    qel_dynamic_function_memory_t* pool = qel_dynamic_function_pool_create(256);
    char* pos = pool->cur_pos;
    // Rounding such a size up to the alignment wraps past SIZE_MAX to a tiny number: with 16-byte
    // alignment, SIZE_MAX - 3 would become 0. Without a check that request would appear to fit, so
    // null is expected and the pool must stay as it was.
    EXPECT_EQ(qel_dynamic_function_pool_direct_alloc(pool, SIZE_MAX, 1), nullptr);
    EXPECT_EQ(qel_dynamic_function_pool_direct_alloc(pool, SIZE_MAX - 3, 0), nullptr);
    EXPECT_EQ(pool->cur_pos, pos);
    EXPECT_EQ(pool->nbr_trailing_memory, 0u);
    qel_dynamic_function_pool_destroy(pool);
}

TEST(PoolOfInstance, MarkWithoutPoolAndNullPoolUseTheCurrentInstancePool) {
    qel_test::BareInstance instance;
    qel_t* qel = instance.qel();
    // Must come before the calls below, because a null pool is resolved through the current
    // instance.
    qel_set_current(qel);
    EXPECT_EQ(qel_dynamic_function_memory(), qel->dyn_fcn_mem);

    // No init call is made: the first allocation finds the pool, stores it in the mark and records
    // the position to return to.
    qel_local_dynamic_function_memory_t m = {NULL, NULL, 0};
    void* p = qel_dynamic_function_pool_alloc(&m, 32, 1);
    EXPECT_EQ(m.mem, qel->dyn_fcn_mem);
    EXPECT_TRUE(in_main_block(qel->dyn_fcn_mem, p));
    // This request belongs to no mark, but it lies above the position recorded in m, so releasing
    // m gives it back too and the pool ends up empty.
    void* direct = qel_dynamic_function_pool_direct_alloc(NULL, 32, 1);
    EXPECT_TRUE(in_main_block(qel->dyn_fcn_mem, direct));
    qel_dynamic_function_free(&m);
    EXPECT_EQ(qel->dyn_fcn_mem->cur_pos, qel->dyn_fcn_mem->start_pos);
    // The instance is destroyed at the end of this scope and must not remain current after that.
    qel_set_current(NULL);
}

TEST(PoolOfInstance, WithoutCurrentInstanceAllocationGivesNull) {
    // A precondition for the rest: a test that left an instance current would make the allocations
    // below succeed.
    ASSERT_FALSE(qel_current_is_set());
    qel_local_dynamic_function_memory_t m = {NULL, NULL, 0};
    EXPECT_EQ(qel_dynamic_function_pool_alloc(&m, 32, 1), nullptr);
    EXPECT_EQ(qel_dynamic_function_pool_direct_alloc(NULL, 32, 1), nullptr);
    qel_dynamic_function_free(&m);
}

}  // namespace
