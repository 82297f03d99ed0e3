/* Support of the tests of derivative pieces 15 and 16.
 *
 * Block solves, assertions and the compiled functions the pieces call are
 * wrapped at link time (see CMakeLists.txt): a solve can be stubbed with a chosen
 * status per block or run for real, and every compiled-function call is
 * recorded with the extents of its array records and its scalar
 * arguments. */
#ifndef ZOLMAR5_TEST_SUMMARIES_SUPPORT_H
#define ZOLMAR5_TEST_SUMMARIES_SUPPORT_H

#include <map>
#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace piece_test {

struct Solves {
    bool stubbed = true;       /* false: the real solver runs */
    std::map<int, int> status; /* by block index; 0 when absent */
    std::vector<int> solved;   /* block indices, in call order */
};
Solves& solves();

struct CompiledCall {
    std::string function;                  /* short name: "projectOntoVector", "uv2ex", ... */
    std::vector<std::vector<int>> extents; /* of the array arguments, in argument order */
    std::vector<int> elements;             /* their element counts */
    std::vector<double> scalars;           /* scalar arguments, in argument order */
    std::vector<std::vector<double>> before; /* elements of each array at the call */
};
std::vector<CompiledCall>& compiled_calls();
std::vector<std::string> compiled_function_names();
int count_compiled(const std::string& function);

/* Evaluates the parameters, then gives every entry from the state
 * derivatives on that the two pieces read a finite value of its own: the
 * chassis and the wheels' contact points stand on the road, the monitors'
 * booleans are clear (no monitor active), switches are off but for the
 * loss-power switches (on: no negative loss), no assertion slot is set,
 * the instance is neither initializing nor at an event, and the recorded
 * solves and calls are cleared. */
void prepare(zolmar5_test::Zolmar5Model& model);

/* Switch k of the model. */
double& switch_entry(zolmar5_test::Zolmar5Model& model, int k);

/* Assertions reported through the runtime, in order. */
struct Assertion {
    std::string text;
    int level;
};
std::vector<Assertion>& assertions();

/* Replaces string variable k (the instance owns its strings). */
void set_string(zolmar5_test::Zolmar5Model& model, int k, const std::string& text);

}  // namespace piece_test

#endif
