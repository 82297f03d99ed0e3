/* Readers of named real matrices in MAT data files. Every call opens and
 * reads the file anew; nothing is cached between calls. A file that cannot
 * be opened answers that the matrix does not exist, with sizes (1, 1) and a
 * zero-filled matrix, each after a logged message of the reader. */
#include "dataFiles.h"
#include "funcs_frame.h"

void func_Quorvel_Velmora_DataFiles_readMatMatrixExists_def59(qel_t* qel, const char* fileName,
                                                               const char* matrixName,
                                                               double* exists) {
    qel_local_dynamic_function_memory_t mark = {};
    const double result = qel_fn_bool(MatReadMatrixExists(fileName, matrixName) != 0);
    if (exists != NULL) *exists = result;
    qel_dynamic_function_free(&mark);
}

double func_Quorvel_Velmora_DataFiles_readMatMatrixExists_exp59(qel_t* qel, const char* fileName,
                                                                 const char* matrixName) {
    double exists = 0.0;
    func_Quorvel_Velmora_DataFiles_readMatMatrixExists_def59(qel, fileName, matrixName, &exists);
    return exists;
}

/* (rows, columns) of the named matrix, through an int copy of the output. */
void func_Quorvel_Velmora_DataFiles_readMatMatrixSizes_def61(qel_t* qel, const char* fileName,
                                                              const char* matrixName,
                                                              qel_array_t* dim) {
    qel_local_dynamic_function_memory_t mark = {};
    int local_size[1] = {2};
    double local_data[2] = {0.0, 0.0};
    qel_array_t local = {local_size, 1, 2, 2, local_data};
    qel_array_t* out = dim != NULL ? dim : &local;
    int* sizes = qel_fn_pool_ints(&mark, out->num_elems);
    qel_copy_matrix_to_int(out, out->var, sizes);
    MatReadMatrixSizes(fileName, matrixName, sizes);
    qel_copy_matrix_from_int(out, sizes, out->var);
    qel_dynamic_function_free(&mark);
}

/* The caller passes room for rows x cols values (or no output at all). */
void func_Quorvel_Velmora_Internal_DataFiles_readMatMatrixExt_def62(qel_t* qel,
                                                                     const char* fileName,
                                                                     const char* matrixName,
                                                                     double rows, double cols,
                                                                     qel_array_t* matrix) {
    qel_local_dynamic_function_memory_t mark = {};
    const int sizes[2] = {(int)rows, (int)cols};
    qel_array_t* out = matrix != NULL ? matrix : qel_fn_pool_array(&mark, 2, sizes);
    MatReadMatrix(fileName, matrixName, (int)rows, (int)cols, out->var);
    qel_dynamic_function_free(&mark);
}

/* Sizes first, then the matrix. The sizes are read a second time before
 * the matrix, as the Modelica function does; the first answer dimensions
 * both the output and the read, so the read never exceeds the output. */
void func_Quorvel_Velmora_DataFiles_readMatMatrix_def60(qel_t* qel, const char* fileName,
                                                         const char* matrixName,
                                                         qel_array_t* matrix) {
    qel_local_dynamic_function_memory_t mark = {};
    int size_dims[1] = {2};
    double size_data[2] = {0.0, 0.0};
    qel_array_t sizes = {size_dims, 1, 2, 2, size_data};
    func_Quorvel_Velmora_DataFiles_readMatMatrixSizes_def61(qel, fileName, matrixName, &sizes);
    const double rows = size_data[0];
    const double cols = size_data[1];
    const int dims[2] = {(int)rows, (int)cols};
    qel_array_t* out = matrix != NULL ? matrix : qel_fn_pool_array(&mark, 2, dims);
    func_Quorvel_Velmora_DataFiles_readMatMatrixSizes_def61(qel, fileName, matrixName, &sizes);
    func_Quorvel_Velmora_Internal_DataFiles_readMatMatrixExt_def62(qel, fileName, matrixName, rows, cols, out);
    qel_dynamic_function_free(&mark);
}
