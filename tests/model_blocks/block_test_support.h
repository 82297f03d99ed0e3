/* Shared pieces of the vehicle's block tests: the runtime calls that the
 * block functions make, recorded through link-time wrappers, and a model
 * instance on which a block can be evaluated or solved as the derivative
 * evaluation would. */
#ifndef QEL_TEST_VEHICLE_BLOCKS_H
#define QEL_TEST_VEHICLE_BLOCKS_H

#include <string>
#include <vector>

#include "Zolmar5_equ/block_frame.h"
#include "zolmar5_model.h"

namespace vehicle_test {

struct Assertion {
    std::string text;
    int level;
};
/* Assertions raised since the last clear, with their exact texts. */
std::vector<Assertion>& assertions();

struct SwitchTurn {
    double indicator;
    double value;
    int kind;
};
/* Arguments of every qel_turn_switch call since the last clear. */
std::vector<SwitchTurn>& switch_turns();

/* Solves the entry of a block list under a try point, as a piece does. */
int solve(zolmar5_test::Zolmar5Model& m, qel_block_residual_t* block);

/* Copies the current discrete values and switches into their previous
 * values, as the runtime does on entering an event. */
void copy_pre(zolmar5_test::Zolmar5Model& m);

}  // namespace vehicle_test

#endif
