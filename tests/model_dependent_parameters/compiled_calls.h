/* The compiled-function calls of the dependent-parameter pieces, as the
 * test executable sees them: the functions with array arguments and the
 * external objects' constructors and destructors are wrapped at link time
 * (see CMakeLists.txt), and every call is recorded with its array records
 * and, for the objects, the handle made or destroyed. */
#ifndef ZOLMAR5_TEST_COMPILED_CALLS_H
#define ZOLMAR5_TEST_COMPILED_CALLS_H

#include <string>
#include <vector>

#include "qel.h"

namespace dependent_test {

/* One array argument as the callee received it. */
struct ArrayArgument {
    const qel_array_t* record;
    const int* size;
    std::vector<int> dims;
    int num_elems;
    int num_elems_alloced;
    const double* var;
    std::vector<double> values; /* the elements when the call returned */
};

/* A call of a wrapped function: its short name ("from_nxy", "orthogonal",
 * "combi_table", ...), the array records (outputs first, then inputs in
 * argument order), and for constructors and destructors the slot object's
 * handle and the file name passed. */
struct CompiledCall {
    std::string function;
    std::vector<ArrayArgument> arrays;
    void* handle = nullptr;
    std::string file;
    double table_type = 0.0;
    double interpolation = 0.0;
};

std::vector<CompiledCall>& compiled_calls();

/* Number of objects constructed and not yet destroyed. */
int live_objects();

}  // namespace dependent_test

#endif
