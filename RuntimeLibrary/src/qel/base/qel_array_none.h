/* Runtime strings, the array record of compiled functions and the
 * conversions between row-major and column-major element order. */
#ifndef QEL_ARRAY_NONE_H
#define QEL_ARRAY_NONE_H

#include <stddef.h>

#include "qel_dyn_mem.h"
#include "qel_types.h"

/* Longest string a string assignment keeps, without its terminator. */
#define QEL_MAX_STRING_LENGTH 16383

typedef struct _qel_array_t {
    int* size;
    int num_dims;
    int num_elems;
    int num_elems_alloced;
    qel_real_t* var;
} qel_array_t;

void qel_set_str(char** dest, const char* src, qel_local_dynamic_function_memory_t* mark);
void qel_swap_string(char** dest, char** src);
void qel_swap_real(double* a, double* b);
void* qel_func_to_voidp(void (*pointer)(void));

void qel_set(double* dest, double src, qel_array_t* arr, size_t offset);
void qel_copy_to_arr(qel_array_t* dest, const double* src, size_t offset);
void qel_copy_to_ptr(double* dest, qel_array_t* src, size_t offset);

void qel_matrix_to_fortran_real(qel_array_t* arr, const double* src, double* dest);
void qel_matrix_from_fortran_real(qel_array_t* arr, const double* src, double* dest);
void qel_matrix_to_fortran_int(qel_array_t* arr, const double* src, int* dest);
void qel_matrix_from_fortran_int(qel_array_t* arr, const int* src, double* dest);
void qel_copy_matrix_to_int(qel_array_t* arr, const double* src, int* dest);
void qel_copy_matrix_from_int(qel_array_t* arr, const int* src, double* dest);

#endif
