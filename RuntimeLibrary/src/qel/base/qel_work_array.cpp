/*
 * Allocates, grows and frees zero-filled scratch buffers of doubles or ints, each owned by a small
 * record that also stores its capacity. The get functions hand out the record's own buffer and
 * replace it only when a request exceeds that capacity. A pointer obtained earlier is therefore
 * dead after a larger request or a delete, and callers must not free it.
 */
#include "qel_work_array.h"

#include <stdlib.h>

namespace {

/* Requested counts arrive as int; a negative one asks for nothing. At least
 * one element is always held so that the array pointer is never null. */
inline size_t requested(int n) {
    return n > 0 ? (size_t)n : 0;
}

inline size_t held(size_t n) {
    return n > 0 ? n : 1;
}

}  // namespace

qel_real_work_array_t* qel_create_real_work_array(int n) {
    qel_real_work_array_t* wa = (qel_real_work_array_t*)calloc(1, sizeof(qel_real_work_array_t));
    if (wa == NULL) {
        return NULL;
    }
    // Stays 0 for a request of zero or less, although one element is allocated.
    wa->n = requested(n);
    wa->rwork = (double*)calloc(held(wa->n), sizeof(double));
    if (wa->rwork == NULL) {
        free(wa);
        return NULL;
    }
    return wa;
}

qel_int_work_array_t* qel_create_int_work_array(int n) {
    qel_int_work_array_t* wa = (qel_int_work_array_t*)calloc(1, sizeof(qel_int_work_array_t));
    if (wa == NULL) {
        return NULL;
    }
    wa->n = requested(n);
    wa->iwork = (int*)calloc(held(wa->n), sizeof(int));
    if (wa->iwork == NULL) {
        free(wa);
        return NULL;
    }
    return wa;
}

/* Growing discards the old contents: callers fill the array after asking. */
double* qel_get_real_work_array(qel_real_work_array_t* wa, int n) {
    size_t want = requested(n);
    // A reused buffer keeps its last contents; only a new one is zeroed.
    if (wa->n >= want) {
        return wa->rwork;
    }
    double* grown = (double*)calloc(want, sizeof(double));
    if (grown == NULL) {
        return NULL;
    }
    // The old buffer goes only once the new one exists, so a failed request leaves the record
    // intact.
    free(wa->rwork);
    wa->rwork = grown;
    wa->n = want;
    return grown;
}

int* qel_get_int_work_array(qel_int_work_array_t* wa, int n) {
    size_t want = requested(n);
    if (wa->n >= want) {
        return wa->iwork;
    }
    int* grown = (int*)calloc(want, sizeof(int));
    if (grown == NULL) {
        return NULL;
    }
    free(wa->iwork);
    wa->iwork = grown;
    wa->n = want;
    return grown;
}

void qel_delete_real_work_array(qel_real_work_array_t* wa) {
    if (wa == NULL) {
        return;
    }
    free(wa->rwork);
    free(wa);
}

void qel_delete_int_work_array(qel_int_work_array_t* wa) {
    if (wa == NULL) {
        return;
    }
    free(wa->iwork);
    free(wa);
}
