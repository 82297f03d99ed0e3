#include "qel_array_none.h"

#include <limits.h>
#include <stdlib.h>
#include <string.h>

namespace {

/* Drops the fraction (toward zero). Values an int cannot hold saturate and
 * NaN gives 0, so the conversion is defined for every double. */
inline int real_to_int(double v) {
    if (v != v) return 0;
    if (v >= (double)INT_MAX) return INT_MAX;
    if (v <= (double)INT_MIN) return INT_MIN;
    return (int)v;
}

/* Index into row-major storage of the element whose column-major index is
 * i: the digits of i are taken with the first extent varying fastest and
 * recombined with the last extent varying fastest. */
inline size_t row_major_index_of_column_major(const qel_array_t* arr, size_t i) {
    size_t index = 0;
    for (int k = 0; k < arr->num_dims; ++k) {
        size_t extent = (size_t)arr->size[k];
        index = index * extent + i % extent;
        i /= extent;
    }
    return index;
}

/* The reverse: column-major storage index of the element whose row-major
 * index is i. */
inline size_t column_major_index_of_row_major(const qel_array_t* arr, size_t i) {
    size_t index = 0;
    for (int k = arr->num_dims - 1; k >= 0; --k) {
        size_t extent = (size_t)arr->size[k];
        index = index * extent + i % extent;
        i /= extent;
    }
    return index;
}

size_t element_count(const qel_array_t* arr) {
    return arr->num_elems > 0 ? (size_t)arr->num_elems : 0;
}

}  // namespace

void qel_set_str(char** dest, const char* src, qel_local_dynamic_function_memory_t* mark) {
    size_t len = strnlen(src, QEL_MAX_STRING_LENGTH);
    char* copy;
    if (mark != NULL) {
        copy = (char*)qel_dynamic_function_pool_alloc(mark, len + 1, 0);
    } else {
        copy = (char*)calloc(len + 1, 1);
    }
    if (copy != NULL) {
        memcpy(copy, src, len);
        copy[len] = '\0';
    }
    *dest = copy;
}

void qel_swap_string(char** dest, char** src) {
    char* old_dest = *dest;
    char* old_src = *src;
    /* The copy of the old value must outlive this call: its mark is never
     * released, so it lives until the caller's enclosing mark is. */
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    char* pool_copy;
    qel_set_str(&pool_copy, old_dest, &mark);
    free(old_dest);
    qel_set_str(dest, old_src, NULL);
    *src = pool_copy;
}

void qel_swap_real(double* a, double* b) {
    double t = *a;
    *a = *b;
    *b = t;
}

void* qel_func_to_voidp(void (*pointer)(void)) {
    return reinterpret_cast<void*>(pointer);
}

void qel_set(double* dest, double src, qel_array_t* arr, size_t offset) {
    size_t n = element_count(arr);
    for (size_t i = 0; i < n; ++i) {
        dest[offset + i] = src;
    }
}

void qel_copy_to_arr(qel_array_t* dest, const double* src, size_t offset) {
    size_t n = element_count(dest);
    if (n != 0) {
        memcpy(dest->var, src + offset, n * sizeof(double));
    }
}

void qel_copy_to_ptr(double* dest, qel_array_t* src, size_t offset) {
    size_t n = element_count(src);
    if (n != 0) {
        memcpy(dest + offset, src->var, n * sizeof(double));
    }
}

void qel_matrix_to_fortran_real(qel_array_t* arr, const double* src, double* dest) {
    size_t n = element_count(arr);
    for (size_t i = 0; i < n; ++i) {
        dest[i] = src[row_major_index_of_column_major(arr, i)];
    }
}

void qel_matrix_from_fortran_real(qel_array_t* arr, const double* src, double* dest) {
    size_t n = element_count(arr);
    for (size_t i = 0; i < n; ++i) {
        dest[i] = src[column_major_index_of_row_major(arr, i)];
    }
}

void qel_matrix_to_fortran_int(qel_array_t* arr, const double* src, int* dest) {
    size_t n = element_count(arr);
    for (size_t i = 0; i < n; ++i) {
        dest[i] = real_to_int(src[row_major_index_of_column_major(arr, i)]);
    }
}

void qel_matrix_from_fortran_int(qel_array_t* arr, const int* src, double* dest) {
    size_t n = element_count(arr);
    for (size_t i = 0; i < n; ++i) {
        dest[i] = (double)src[column_major_index_of_row_major(arr, i)];
    }
}

void qel_copy_matrix_to_int(qel_array_t* arr, const double* src, int* dest) {
    size_t n = element_count(arr);
    for (size_t i = 0; i < n; ++i) {
        dest[i] = real_to_int(src[i]);
    }
}

void qel_copy_matrix_from_int(qel_array_t* arr, const int* src, double* dest) {
    size_t n = element_count(arr);
    for (size_t i = 0; i < n; ++i) {
        dest[i] = (double)src[i];
    }
}
