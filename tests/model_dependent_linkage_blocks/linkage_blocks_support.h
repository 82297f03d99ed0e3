/* What the tests of dependent-parameter pieces 0 and 1 share: running a
 * piece with its trace, and reading a recorded trace by target range. */
#ifndef ZOLMAR5_TEST_LINKAGE_BLOCKS_SUPPORT_H
#define ZOLMAR5_TEST_LINKAGE_BLOCKS_SUPPORT_H

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "zolmar5_model.h"

namespace dependent_test {

using Events = std::vector<zolmar5_trace::Event>;

/* Runs the piece traced on the model; fails the test when it does not
 * return 0. */
Events run_traced(zolmar5_test::Zolmar5Model& model, model_piece_t piece);

/* Entries read by the statements that write targets lo .. hi, from the
 * first event after the last write below lo to the last write in the
 * range (a piece writes its targets in ascending order). */
std::set<int> sources_of(const Events& events, int lo, int hi);

/* Runtime calls made by the statements that write targets lo .. hi. */
std::vector<std::pair<std::string, std::string>> calls_of(const Events& events, int lo, int hi);

/* Bit-identical doubles, or both NaN. */
bool same(double a, double b);

/* s with every occurrence of from replaced by to. */
std::string replaced(std::string s, const std::string& from, const std::string& to);

}  // namespace dependent_test

#endif
