/* Function memory pool: short-lived memory of generated code.
 *
 * One main block handed out by bumping a position, with heap blocks taking
 * the overflow. A generated function takes a mark at its first allocation
 * and returns the pool to that mark on every return path. */
#ifndef QEL_DYN_MEM_H
#define QEL_DYN_MEM_H

#include <stddef.h>

typedef struct qel_dynamic_function_memory_t {
    char* cur_pos;
    char* start_pos;
    size_t block_size;
    void* memory_block;
    size_t nbr_trailing_memory;
    size_t cur_trailing_memory;
    char** trailing_memory;
} qel_dynamic_function_memory_t;

typedef struct qel_local_dynamic_function_memory_t {
    qel_dynamic_function_memory_t* mem;
    char* start_pos;
    size_t cur_trailing_memory;
} qel_local_dynamic_function_memory_t;

/* Size of the main block of a new instance's pools (1 MiB). */
#define QEL_DYNAMIC_FUNCTION_POOL_SIZE ((size_t)0x100000)

qel_dynamic_function_memory_t* qel_dynamic_function_pool_create(size_t pool_size);
void qel_dynamic_function_pool_destroy(qel_dynamic_function_memory_t* pool);
void* qel_dynamic_function_pool_direct_alloc(qel_dynamic_function_memory_t* pool, size_t block,
                                             int reset_memory);
void* qel_dynamic_function_pool_alloc(qel_local_dynamic_function_memory_t* mark, size_t block,
                                      int reset_memory);
void qel_dynamic_function_init(qel_local_dynamic_function_memory_t* mark);
void qel_dynamic_function_free(qel_local_dynamic_function_memory_t* mark);
void qel_dynamic_function_resize(qel_dynamic_function_memory_t* pool);
qel_dynamic_function_memory_t* qel_dynamic_function_memory(void);

#endif
