/* Support of the tests of derivative pieces 8, 9 and 10 and of the
 * derivative sequence.
 *
 * Block solves and the compiled functions the pieces call are wrapped at
 * link time (see CMakeLists.txt): a solve can be stubbed with a chosen
 * status per block, every compiled-function call is recorded with the
 * extents of its array records, and the path-position query can be made to
 * raise a Modelica error. */
#ifndef ZOLMAR5_TEST_DERIVATIVE_SUPPORT_H
#define ZOLMAR5_TEST_DERIVATIVE_SUPPORT_H

#include <map>
#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace derivative_test {

/* ---- Block solves ---- */

struct Solves {
    bool stubbed = true;                /* false: the real solver runs */
    std::map<int, int> status;          /* by block index; 0 when absent */
    std::vector<int> solved;            /* block indices, in call order */
};
Solves& solves();

/* ---- Compiled-function calls ---- */

struct CompiledCall {
    std::string function;                 /* short name: "from_nxy", "rP_G", ... */
    std::vector<std::vector<int>> arrays; /* extents of the array arguments, in argument order */
    std::vector<int> elements;            /* their element counts */
    std::vector<double> scalars;          /* scalar arguments, in argument order */
};
std::vector<CompiledCall>& compiled_calls();
std::vector<std::string> compiled_function_names();
/* The next path-position query raises a Modelica error. */
extern bool g_raise_in_path_position;

/* ---- Inputs ---- */

/* Evaluates the parameters, then gives every entry from the state
 * derivatives on that the piece reads (states, inputs, entries of earlier
 * pieces and of the torn block) a finite value of its own; switches start
 * off, the chassis stands on the road, and the recorded solves and calls
 * are cleared. */
void prepare(zolmar5_test::Zolmar5Model& model, model_piece_t piece);

/* Entries read by the piece that it does not write. */
std::vector<int> piece_inputs(zolmar5_test::Zolmar5Model& model, model_piece_t piece);

/* Switch k of the model. */
double& switch_entry(zolmar5_test::Zolmar5Model& model, int k);

}  // namespace derivative_test

#endif
