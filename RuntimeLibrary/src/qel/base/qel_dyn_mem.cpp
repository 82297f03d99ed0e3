#include "qel_dyn_mem.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "qel_try.h"

namespace {

/* Every request is rounded up to this granularity so that each block the
 * pool hands out can hold any type. The main block and the overflow blocks
 * come from the heap and are therefore aligned at least as much. */
constexpr size_t kAlignment = alignof(max_align_t);

/* Rounds a request up to the alignment granularity; 0 when the rounded size
 * would not fit in a size_t. */
inline size_t aligned_size(size_t block, int* ok) {
    if (block > SIZE_MAX - (kAlignment - 1)) {
        *ok = 0;
        return 0;
    }
    *ok = 1;
    return (block + kAlignment - 1) & ~(kAlignment - 1);
}

qel_dynamic_function_memory_t* current_pool(void) {
    if (!qel_current_is_set()) {
        return NULL;
    }
    return qel_get_current()->dyn_fcn_mem;
}

char* main_block_end(const qel_dynamic_function_memory_t* pool) {
    return pool->start_pos + pool->block_size;
}

/* Takes a request that does not fit into what is left of the main block.
 * The main block then counts as full until the pool returns to an earlier
 * mark, so live data never moves. */
void* overflow_alloc(qel_dynamic_function_memory_t* pool, size_t block) {
    void* fresh = calloc(1, block != 0 ? block : 1);
    if (fresh == NULL) {
        return NULL;
    }
    size_t count = pool->nbr_trailing_memory + 1;
    char** grown = (char**)realloc(pool->trailing_memory, count * sizeof(char*));
    if (grown == NULL) {
        free(fresh);
        return NULL;
    }
    grown[count - 1] = (char*)fresh;
    pool->trailing_memory = grown;
    pool->nbr_trailing_memory = count;
    pool->cur_trailing_memory = count;
    pool->cur_pos = main_block_end(pool);
    return fresh;
}

/* Frees the overflow blocks from index `from` on; the pool keeps `from`. */
void drop_trailing_from(qel_dynamic_function_memory_t* pool, size_t from) {
    for (size_t i = from; i < pool->nbr_trailing_memory; ++i) {
        free(pool->trailing_memory[i]);
        pool->trailing_memory[i] = NULL;
    }
    if (from < pool->nbr_trailing_memory) {
        pool->nbr_trailing_memory = from;
    }
}

}  // namespace

qel_dynamic_function_memory_t* qel_dynamic_function_pool_create(size_t pool_size) {
    qel_dynamic_function_memory_t* pool =
        (qel_dynamic_function_memory_t*)calloc(1, sizeof(qel_dynamic_function_memory_t));
    if (pool == NULL) {
        return NULL;
    }
    pool->memory_block = calloc(1, pool_size != 0 ? pool_size : 1);
    if (pool->memory_block == NULL) {
        free(pool);
        return NULL;
    }
    pool->block_size = pool_size;
    pool->start_pos = (char*)pool->memory_block;
    pool->cur_pos = pool->start_pos;
    return pool;
}

void qel_dynamic_function_pool_destroy(qel_dynamic_function_memory_t* pool) {
    if (pool == NULL) {
        return;
    }
    drop_trailing_from(pool, 0);
    free(pool->trailing_memory);
    free(pool->memory_block);
    free(pool);
}

void* qel_dynamic_function_pool_direct_alloc(qel_dynamic_function_memory_t* pool, size_t block,
                                             int reset_memory) {
    if (pool == NULL) {
        pool = current_pool();
        if (pool == NULL) {
            return NULL;
        }
    }
    int ok;
    size_t rounded = aligned_size(block, &ok);
    if (!ok) {
        return NULL;
    }
    size_t free_space = (size_t)(main_block_end(pool) - pool->cur_pos);
    if (rounded <= free_space) {
        char* result = pool->cur_pos;
        if (reset_memory) {
            memset(result, 0, block);
        }
        pool->cur_pos += rounded;
        return result;
    }
    return overflow_alloc(pool, block);
}

void* qel_dynamic_function_pool_alloc(qel_local_dynamic_function_memory_t* mark, size_t block,
                                      int reset_memory) {
    if (mark->mem == NULL) {
        qel_dynamic_function_init(mark);
        if (mark->mem == NULL) {
            return NULL;
        }
    }
    return qel_dynamic_function_pool_direct_alloc(mark->mem, block, reset_memory);
}

void qel_dynamic_function_init(qel_local_dynamic_function_memory_t* mark) {
    if (mark->mem == NULL) {
        mark->mem = current_pool();
        if (mark->mem == NULL) {
            return;
        }
    }
    qel_dynamic_function_memory_t* pool = mark->mem;
    if (pool->trailing_memory != NULL) {
        if (pool->cur_pos == pool->start_pos) {
            /* Nothing is alive: the moment to enlarge the main block. */
            qel_dynamic_function_resize(pool);
        } else {
            /* Blocks released by earlier marks are dropped now. */
            drop_trailing_from(pool, pool->cur_trailing_memory);
        }
    }
    mark->start_pos = pool->cur_pos;
    mark->cur_trailing_memory = pool->nbr_trailing_memory;
}

void qel_dynamic_function_free(qel_local_dynamic_function_memory_t* mark) {
    qel_dynamic_function_memory_t* pool = mark->mem;
    if (pool == NULL) {
        return;
    }
    /* A mark that held nothing while an inner mark found the pool empty and
     * resized it still points into the old main block; the pool was empty
     * at its position, so it goes back to the start of the new block. The
     * overflow count is bounded the same way. */
    uintptr_t pos = (uintptr_t)mark->start_pos;
    uintptr_t start = (uintptr_t)pool->start_pos;
    if (pos < start || pos > start + pool->block_size) {
        pool->cur_pos = pool->start_pos;
    } else {
        pool->cur_pos = mark->start_pos;
    }
    pool->cur_trailing_memory = mark->cur_trailing_memory < pool->nbr_trailing_memory
                                    ? mark->cur_trailing_memory
                                    : pool->nbr_trailing_memory;
}

void qel_dynamic_function_resize(qel_dynamic_function_memory_t* pool) {
    if (pool == NULL) {
        return;
    }
    drop_trailing_from(pool, 0);
    pool->nbr_trailing_memory = 0;
    pool->cur_trailing_memory = 0;
    if (pool->trailing_memory == NULL) {
        return;
    }
    free(pool->trailing_memory);
    pool->trailing_memory = NULL;
    /* The old contents are dead, so a fresh block replaces it; when the
     * doubled size cannot be had the pool keeps its present block. */
    if (pool->block_size <= SIZE_MAX / 2) {
        size_t doubled = pool->block_size != 0 ? 2 * pool->block_size : kAlignment;
        void* bigger = malloc(doubled);
        if (bigger != NULL) {
            free(pool->memory_block);
            pool->memory_block = bigger;
            pool->block_size = doubled;
        }
    }
    pool->start_pos = (char*)pool->memory_block;
    pool->cur_pos = pool->start_pos;
}

qel_dynamic_function_memory_t* qel_dynamic_function_memory(void) {
    return current_pool();
}
