/* What the tests of derivative pieces 11 and 12 share: a vehicle model whose
 * parameters are evaluated and whose earlier pieces' results are set
 * directly, the entries each piece writes in the order it writes them, and
 * the compiled-function calls the pieces make (wrapped at link time). */
#ifndef FRONT_FORCES_FIXTURE_H
#define FRONT_FORCES_FIXTURE_H

#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace front_forces_test {

/* Evaluates the parameters and sets every entry that the earlier pieces of
 * the derivative sequence write to a smooth pattern of moderate values,
 * with the orientation matrices the pieces read set to proper rotations;
 * the log starts empty. */
void prepare_inputs(zolmar5_test::Zolmar5Model& m);

/* A rotation matrix, row by row, turned by the three angles about z, y, x. */
std::vector<double> rotation(double yaw, double pitch, double roll);
void set_matrix(zolmar5_test::Zolmar5Model& m, int at, const std::vector<double>& rows);
void set_vector(zolmar5_test::Zolmar5Model& m, int at, double x1, double x2, double x3);

/* The entries each piece writes, in the order the model writes them. */
std::vector<int> piece11_writes();
std::vector<int> piece12_writes();

/* One array argument or result as the compiled function received it. */
struct ArrayArgument {
    const qel_array_t* record;
    const int* size;
    std::vector<int> dims;
    int num_dims;
    int num_elems;
    int num_elems_alloced;
    const double* var;
    std::vector<double> values; /* when the call returned */
};

/* A call of a wrapped function: "force_pair", "onto_vector", "onto_plane",
 * "torques" or "max"; its arrays (result first, then the arguments in
 * order, an orientation's matrix and vector in its place); the force
 * pair's name; the maximum's arguments and result. */
struct CompiledCall {
    std::string function;
    std::vector<ArrayArgument> arrays;
    std::string name;
    double a = 0.0, b = 0.0, result = 0.0;
};

std::vector<CompiledCall>& compiled_calls();

}  // namespace front_forces_test

#endif
