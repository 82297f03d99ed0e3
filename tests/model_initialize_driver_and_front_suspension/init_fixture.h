/* What the tests of initialization pieces 11 and 12 share: a vehicle model
 * whose parameters are evaluated and whose earlier pieces' results are set
 * directly, evaluating its initial equations, and the entries each piece
 * writes in the order it writes them. */
#ifndef INIT_11_12_FIXTURE_H
#define INIT_11_12_FIXTURE_H

#include <vector>

#include "zolmar5_model.h"

namespace init_11_12_test {

/* Evaluates the parameters and sets every entry that the earlier pieces of
 * the initialization sequence write to a smooth pattern of moderate values,
 * with the orientation matrices the pieces read set to proper rotations,
 * the chassis on the road, the checked lengths well above their limits,
 * and each motor between its power bounds with |P| above its bound; time
 * 0, atInitial 1, every switch of the pieces 0.0; the log starts empty. */
void prepare_inputs(zolmar5_test::Zolmar5Model& m);

/* A rotation matrix, row by row. */
std::vector<double> rotation(double yaw, double pitch, double roll);
void set_matrix(zolmar5_test::Zolmar5Model& m, int at, const std::vector<double>& rows);
void set_vector(zolmar5_test::Zolmar5Model& m, int at, double x1, double x2, double x3);

double& switch_of(zolmar5_test::Zolmar5Model& m, int k);
double& pre_integer(zolmar5_test::Zolmar5Model& m, int k);
unsigned char& latch(zolmar5_test::Zolmar5Model& m, int site);

/* Entries the pieces write apart from switches, in the model's order; piece
 * 11's without what the solve of block 1 writes. */
std::vector<int> piece11_writes(const qel_t* qel);
std::vector<int> piece12_writes();

/* The iteration variable and the solved variables of initialization block 1. */
const std::vector<int>& block1_entries();

}  // namespace init_11_12_test

#endif
