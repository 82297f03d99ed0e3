/*
 * Tracks which instance is current on each thread and implements non-local error exits with setjmp
 * and longjmp. Opening a try point saves the block level and pool position under its depth; a
 * throw jumps to the innermost open depth, where the saved state is restored before the point is
 * closed. The outermost try point makes the instance current and clears it again when closed.
 * Logging, allocation and assertion helpers find their instance through that thread slot, so they
 * depend on a try point being open.
 */
#include "qel_try.h"

#include <pthread.h>
#include <stdio.h>
#include <string.h>

#include "qel_dyn_mem.h"
#include "qel_log.h"

/* The instance current on each thread. Created when the library is loaded,
 * deleted when it is unloaded; it has no destructor function because the
 * instances belong to the importer's components. */
static pthread_key_t qel_tls_handle;

__attribute__((constructor)) void qel_init_tls(void) {
    pthread_key_create(&qel_tls_handle, NULL);
}

__attribute__((destructor)) void qel_free_tls(void) {
    pthread_key_delete(qel_tls_handle);
}

int qel_set_current(qel_t* qel) {
    if (qel != NULL && pthread_getspecific(qel_tls_handle) != NULL) {
        fprintf(stderr, "qel_set_current(): current is not NULL\n");
    }
    return pthread_setspecific(qel_tls_handle, qel);
}

qel_t* qel_get_current(void) {
    qel_t* qel = (qel_t*)pthread_getspecific(qel_tls_handle);
    if (qel == NULL) {
        fprintf(stderr, "qel_get_current(): current is NULL\n");
    }
    return qel;
}

int qel_current_is_set(void) {
    return pthread_getspecific(qel_tls_handle) != NULL;
}

/* Kept out of line: inlined into a caller that records a resume point, its
 * locals would be live across setjmp. */
__attribute__((noinline)) int qel_prepare_try(qel_t* qel) {
    int depth;
    // No current instance means this is the outermost try point, so depth restarts at 0. A nested
    // call then gets depth 1 and leaves current_try_depth at 2, which makes a throw resume at
    // index 2 - 1 = 1.
    if (!qel_current_is_set()) {
        qel_set_current(qel);
        depth = 0;
    } else {
        depth = qel->current_try_depth;
        if (depth > QEL_MAX_TRY_DEPTH - 1) {
            return depth;
        }
    }
    qel->current_try_depth = depth + 1;
    qel->try_block_level[depth] = qel->block_level;
    qel_dynamic_function_memory_t* pool = qel->dyn_fcn_mem;
    qel->try_pool_position[depth] = pool != NULL ? pool->cur_pos : NULL;
    qel->try_pool_trailing[depth] = pool != NULL ? pool->cur_trailing_memory : 0;
    return depth;
}

void qel_resume_try(qel_t* qel, int depth) {
    if (depth < 0 || depth > QEL_MAX_TRY_DEPTH - 1) {
        return;
    }
    qel->block_level = qel->try_block_level[depth];
    qel_dynamic_function_memory_t* pool = qel->dyn_fcn_mem;
    // A null saved position means there was no pool when the try point was opened, so there is no
    // mark to release to.
    if (pool != NULL && qel->try_pool_position[depth] != NULL) {
        /* The same release as a mark taken at the try point. */
        qel_local_dynamic_function_memory_t mark = {pool, qel->try_pool_position[depth],
                                                    qel->try_pool_trailing[depth]};
        qel_dynamic_function_free(&mark);
    }
}

void qel_finalize_try(qel_t* qel, int depth) {
    if (depth < 0 || depth > QEL_MAX_TRY_DEPTH - 1) {
        fprintf(stderr, "qel_finalize_try(): Unexpected try depth=%d, resetting to 0\n", depth);
        qel->current_try_depth = 0;
        qel_set_current(NULL);
        return;
    }
    qel->current_try_depth = depth;
    // Only the outermost try point releases the thread's current instance; closing a nested one
    // must leave it set for the enclosing body.
    if (depth == 0) {
        qel_set_current(NULL);
    }
}

static void resume_at_innermost_try(qel_t* qel) {
    if (qel != NULL && qel->current_try_depth > 0) {
        longjmp(qel->try_location[qel->current_try_depth - 1], 1);
    }
}

void qel_throw(void) {
    qel_t* qel = qel_get_current();
    if (qel != NULL) {
        qel->thrown_error[0] = '\0';
        qel->thrown_error_try = -1;
    }
    resume_at_innermost_try(qel);
}

void qel_throw_error(const char* msg) {
    // Without a current instance there is nowhere to keep the text; qel_throw then reports the
    // missing instance on stderr and returns.
    if (!qel_current_is_set()) {
        qel_throw();
        return;
    }
    qel_t* qel = qel_get_current();
    char* kept = qel->thrown_error;
    // Text longer than the buffer is cut to fit and stays terminated.
    snprintf(kept, QEL_THROWN_ERROR_SIZE, "%s", msg != NULL ? msg : "");
    size_t n = strlen(kept);
    while (n > 0 && (kept[n - 1] == '\n' || kept[n - 1] == '\r')) kept[--n] = '\0';
    // This is the index the jump below resumes at, which lets qel_try_completed tell a recovered
    // error from one that is still the cause of a failure. It becomes -1 when no try point is
    // open.
    qel->thrown_error_try = qel->current_try_depth - 1;
    resume_at_innermost_try(qel);
}

int qel_generic_func(qel_t* qel, qel_generic_func_t func) {
    volatile int result = -1;
    QEL_TRY_CALL(qel, result, result = func(qel));
    return result;
}

int qel_global_log(int warning, const char* name, const char* fmt, const char* value) {
    if (qel_current_is_set()) {
        qel_t* qel = qel_get_current();
        qel_log_node(qel->log, warning ? logWarning : logInfo, name, fmt, value);
    } else {
        fprintf(stderr, "Warning, could not propagate the following message correctly to the log: %s, ",
                name);
        fprintf(stderr, fmt, value);
    }
    return 0;
}

void* qel_global_calloc(size_t n, size_t size) {
    /* Every caller runs inside a try point, so an instance is current; a
     * stray call without one gets nothing rather than a pool of no one. */
    if (!qel_current_is_set()) {
        return NULL;
    }
    // Rejects a product that would wrap around and yield too small a block; testing size first
    // avoids dividing by zero.
    if (size != 0 && n > ((size_t)-1) / size) {
        return NULL;
    }
    return qel_dynamic_function_pool_direct_alloc(qel_get_current()->dyn_fcn_mem, n * size, 1);
}

// A warning is logged and execution continues, an error is logged and then thrown, and any other
// level is ignored.
void qel_assert_failed(const char* msg, int level) {
    if (level == QEL_ASSERT_WARNING) {
        qel_global_log(1, "AssertionWarning", "<msg:%s>", msg);
    } else if (level == QEL_ASSERT_ERROR) {
        // Logging comes before the throw because the jump abandons this frame. The message after
        // the throw is reached only when no try point was open to resume at.
        qel_global_log(1, "AssertionError", "<msg:%s>", msg);
        qel_throw_error(msg);
        qel_global_log(1, "Error", "<msg:%s>", "Could not throw an exception from Assert call");
    }
}

void qel_internal_error(qel_t* qel, const char* msg) {
    qel_log_node(qel->log, logError, "Error", "Internal error <msg:%s>", msg);
    // Throws without text, so the message lives only in the log and any previously kept error text
    // is cleared.
    qel_throw();
    qel_log_node(qel->log, logError, "Error", "Could not throw an exception after internal error");
}

// Only raises the flag and logs; control returns normally to the caller.
void qel_flag_termination(qel_t* qel, const char* msg) {
    qel->model_terminate = 1;
    qel_log_node(qel->log, logWarning, "SimulationTerminated", "<msg:%s>", msg);
}
