/* Growable scratch arrays of a runtime instance. */
#ifndef QEL_WORK_ARRAY_H
#define QEL_WORK_ARRAY_H

#include <stddef.h>

typedef struct qel_real_work_array_t {
    double* rwork;
    /* Capacity in elements as requested, 0 for a request of zero or less even though the buffer
       holds one. */
    size_t n;
} qel_real_work_array_t;

typedef struct qel_int_work_array_t {
    int* iwork;
    size_t n;
} qel_int_work_array_t;

qel_real_work_array_t* qel_create_real_work_array(int n);
qel_int_work_array_t* qel_create_int_work_array(int n);
/* Null means growing failed; the record then keeps its old buffer and capacity. */
double* qel_get_real_work_array(qel_real_work_array_t* wa, int n);
int* qel_get_int_work_array(qel_int_work_array_t* wa, int n);
void qel_delete_real_work_array(qel_real_work_array_t* wa);
void qel_delete_int_work_array(qel_int_work_array_t* wa);

#endif
