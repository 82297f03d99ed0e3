/* What the tests of initialization pieces 13 and 14 share: a vehicle model
 * with its parameters evaluated and every entry the pieces read from
 * earlier pieces given a value of its own, as the runtime's initialization
 * call leaves the instance (initial instant, no hysteresis band); the
 * block solves, assertion reports and compiled-function calls the pieces
 * make, recorded through link-time wrappers (see CMakeLists.txt). */
#ifndef INIT_13_14_FIXTURE_H
#define INIT_13_14_FIXTURE_H

#include <map>
#include <string>
#include <vector>

#include "qel_try.h"
#include "zolmar5_model.h"

namespace init_test {

/* Block solves: stubbed with a status per block (0 when absent), or run
 * for real. */
struct Solves {
    bool stubbed = true;
    std::map<int, int> status;
    std::vector<int> solved; /* block indices, in call order */
};
Solves& solves();

/* Calls of the compiled functions the pieces call: short name, the extents
 * and element counts of the array arguments (an orientation's matrix and
 * vector in its place), their elements at the call, scalar arguments and
 * the force pair's label. */
struct CompiledCall {
    std::string function;
    std::vector<std::vector<int>> dims;
    std::vector<int> elements;
    std::vector<std::vector<double>> arrays;
    std::vector<double> scalars;
    std::string label;
};
std::vector<CompiledCall>& compiled_calls();
int count_compiled(const std::string& function);

/* Assertions reported, in order. */
struct Assertion {
    std::string text;
    int level;
};
std::vector<Assertion>& assertions();

extern int compiled_depth;

/* Calls of qel_abs, qel_max and qel_min that the pieces make themselves
 * (not those inside the compiled functions they call). */
struct PlainMath {
    int abs = 0, max = 0, min = 0;
};
PlainMath& plain_math();

/* Evaluates the parameters, gives every entry the two pieces read from the
 * state derivatives on a value of its own, the monitored battery
 * quantities values inside their limits and the motors' power losses a
 * positive sign; the instance stands at the initial instant (atInitial and
 * atEvent 1, time 0, no event hysteresis), all switches off, all latches
 * clear; block solves stubbed to succeed; records cleared. */
void prepare(zolmar5_test::Zolmar5Model& m);
/* Every limit monitor starting at the current time and armed only while
 * its value is inside its limits, with every monitored value inside: the
 * piece then turns all its switches. */
void arm_all_monitors(zolmar5_test::Zolmar5Model& m);
/* Clears the records (calls, solves, assertions, log). */
void clear_records(zolmar5_test::Zolmar5Model& m);

double& switch_entry(zolmar5_test::Zolmar5Model& m, int k);
double& pre_entry(zolmar5_test::Zolmar5Model& m, int k);
double& time_entry(zolmar5_test::Zolmar5Model& m);
unsigned char& latch(zolmar5_test::Zolmar5Model& m, int k);
void set_string(zolmar5_test::Zolmar5Model& m, int k, const std::string& text);

/* The switch and pre-value entries as the trace records them. */
int switch_index(zolmar5_test::Zolmar5Model& m, int k);
int pre_index(zolmar5_test::Zolmar5Model& m, int k);

/* Runs a piece untraced under a try point; -1 when it threw. */
int run(zolmar5_test::Zolmar5Model& m, model_piece_t piece);
/* Runs code with the instance current on the thread but no try point open,
 * as a caller outside the runtime's evaluation would: an error-level
 * assertion then comes back. */
template <typename F>
void without_try_point(zolmar5_test::Zolmar5Model& m, F body) {
    qel_set_current(m.qel());
    body();
    qel_set_current(nullptr);
}

}  // namespace init_test

#endif
