#include "block_test_support.h"

#include "qel_try.h"

namespace vehicle_test {

std::vector<Assertion>& assertions() {
    static std::vector<Assertion> all;
    return all;
}

std::vector<SwitchTurn>& switch_turns() {
    static std::vector<SwitchTurn> all;
    return all;
}

namespace {
qel_block_residual_t* g_block = nullptr;
int solve_current(qel_t*) { return qel_solve_block_residual(g_block); }
}  // namespace

int solve(zolmar5_test::Zolmar5Model& m, qel_block_residual_t* block) {
    g_block = block;
    return m.run(solve_current);
}

void copy_pre(zolmar5_test::Zolmar5Model& m) { qel_copy_pre_values(m.qel()); }

}  // namespace vehicle_test

/* The runtime is C++: its symbols are wrapped by their mangled names. */
extern "C" {
void __real__Z17qel_assert_failedPKci(const char* msg, int level);
double __real__Z15qel_turn_switchP5qel_tddi(qel_t* qel, double ev_ind, double sw, int rel);

void __wrap__Z17qel_assert_failedPKci(const char* msg, int level) {
    vehicle_test::assertions().push_back({msg, level});
    __real__Z17qel_assert_failedPKci(msg, level);
}

double __wrap__Z15qel_turn_switchP5qel_tddi(qel_t* qel, double ev_ind, double sw, int rel) {
    vehicle_test::switch_turns().push_back({ev_ind, sw, rel});
    return __real__Z15qel_turn_switchP5qel_tddi(qel, ev_ind, sw, rel);
}
}
