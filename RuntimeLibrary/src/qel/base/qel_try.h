/* Try points, the current instance of a thread and the global services
 * built on it (global log, assertions, internal errors, termination).
 *
 * Model code reports fatal problems by throwing to the innermost try point
 * of its instance. A try point is opened with qel_prepare_try, which returns
 * the depth whose resume point the caller records, and closed with
 * qel_finalize_try. Frames between a try point and a throw must not hold
 * objects that need destruction; locals changed after the resume point is
 * recorded must be volatile. */
#ifndef QEL_TRY_H
#define QEL_TRY_H

#include <setjmp.h>

#include "qel.h"

typedef enum {
    QEL_ASSERT_ERROR = 0,
    QEL_ASSERT_WARNING = 1
} qel_assert_level_t;

void qel_init_tls(void);
void qel_free_tls(void);

int qel_set_current(qel_t* qel);
qel_t* qel_get_current(void);
int qel_current_is_set(void);

int qel_prepare_try(qel_t* qel);
void qel_finalize_try(qel_t* qel, int depth);
/* After a throw to the try point at `depth`: the block nesting level and
 * the function memory pool return to where they stood when it was opened,
 * since the frames left by the throw released neither. */
void qel_resume_try(qel_t* qel, int depth);

/* After the body of the try point at `depth` ended without a throw. A
 * throw with text that a try point at this same index caught was recovered
 * from (an equation block's solver tried again and the residual succeeded):
 * its text is no cause of a later failure. A shallower try point ending
 * says nothing of it: the block below may have given up and returned an
 * error code, whose cause the text still is. */
static inline void qel_try_completed(qel_t* qel, int depth) {
    if (qel->thrown_error[0] != '\0' && qel->thrown_error_try == depth) {
        qel->thrown_error[0] = '\0';
        qel->thrown_error_try = -1;
    }
}

/* Runs `body` (a statement) under a try point of qel. `result` (a volatile
 * int lvalue) receives -1 when a throw ended the body; the body sets it
 * itself on the direct path. */
#define QEL_TRY_CALL(qel, result, body)                      \
    do {                                                     \
        int qel_try_depth_ = qel_prepare_try(qel);           \
        if (setjmp((qel)->try_location[qel_try_depth_]) == 0) { \
            body;                                            \
            qel_try_completed((qel), qel_try_depth_);        \
        } else {                                             \
            qel_resume_try((qel), qel_try_depth_);           \
            (result) = -1;                                   \
        }                                                    \
        qel_finalize_try((qel), qel_try_depth_);             \
    } while (0)

/* Resumes at the innermost open try point of the current instance; returns
 * only when there is none. A throw without text is a failure of its own
 * (nothing rethrows a caught one): it clears the instance's thrown error. */
void qel_throw(void);
/* Keeps `msg` (without its trailing line breaks) as the current
 * instance's thrown error, with the index of the try point it resumes at,
 * then resumes there. */
void qel_throw_error(const char* msg);

int qel_generic_func(qel_t* qel, qel_generic_func_t func);

int qel_global_log(int warning, const char* name, const char* fmt, const char* value);
void* qel_global_calloc(size_t n, size_t size);
void qel_assert_failed(const char* msg, int level);
void qel_internal_error(qel_t* qel, const char* msg);
void qel_flag_termination(qel_t* qel, const char* msg);

#endif
