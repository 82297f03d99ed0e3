/* What the tests of derivative pieces 13 and 14 share: a vehicle model
 * whose parameters are evaluated and whose earlier pieces' results are set
 * directly, the entries each piece writes in the order the model writes
 * them, and the compiled-function calls the pieces make (wrapped at link
 * time). */
#ifndef JOINT_FORCES_FIXTURE_H
#define JOINT_FORCES_FIXTURE_H

#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace joint_forces_test {

/* Evaluates the parameters and gives every entry that pieces 13 and 14 read
 * from earlier pieces or the torn block a moderate value of its own, with
 * the orientation matrices they read set to proper rotations; the
 * recorded compiled calls and the log start empty. */
void prepare_inputs(zolmar5_test::Zolmar5Model& m);

/* Runs piece 13, then piece 14; 0 when both returned 0. */
int run_both(zolmar5_test::Zolmar5Model& m);

/* A rotation matrix, row by row, turned by the three angles about z, y, x. */
std::vector<double> rotation(double yaw, double pitch, double roll);
void set_matrix(zolmar5_test::Zolmar5Model& m, int at, const std::vector<double>& rows);
void set_vector(zolmar5_test::Zolmar5Model& m, int at, double x1, double x2, double x3);

/* The entries each piece writes, in the order the model writes them. */
std::vector<int> piece13_writes();
std::vector<int> piece14_writes();

/* A call of a wrapped function: "force_pair", "onto_vector", "onto_plane",
 * "torques", "angles" or "max"; the extents of its array records (result
 * last, an orientation's matrix and vector in its place), each record's
 * element count and allocation count; the force pair's label; scalar
 * arguments. */
struct CompiledCall {
    std::string function;
    std::vector<std::vector<int>> dims;
    std::vector<int> elements;
    std::vector<int> allocated;
    std::string label;
    std::vector<double> scalars;
};
std::vector<CompiledCall>& compiled_calls();
int count(const std::string& function);

}  // namespace joint_forces_test

#endif
