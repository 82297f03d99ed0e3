/* Start conditions of the car for the checks that look at one whole
 * evaluation of the model.
 *
 * Each row sets the inputs and the chassis motion's start parameters of a
 * fresh instance before it initializes at t = 0. The first row is the
 * model's own start (the car at rest); the others roll, steer, drive and
 * brake the wheels and turn the body, so that the equations meet values
 * other than the zeros and ones of a standing car and the rounding of a
 * statement shows in its result. All of them initialize successfully. */
#ifndef ZOLMAR5_TEST_START_STATES_H
#define ZOLMAR5_TEST_START_STATES_H

#include <ostream>
#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace zolmar5_test {

struct StartState {
    const char* name;
    double speed;          /* start speed along the road (m/s) */
    double across;         /* start position across the road (m) */
    double orientation[3]; /* start orientation angles pV_G[1..3] (rad) */
    double steering;       /* input 1: steering-wheel angle command (rad) */
    double torque[4];      /* inputs 2 to 5: torque commands of motors 1 to 4 */
};

extern const std::vector<StartState> kStartStates;

/* Sets the row's inputs and start parameters; the initialization evaluates
 * the dependent parameters from them. */
void apply(Zolmar5Model& model, const StartState& state);

/* For test names and messages: the row's name. */
std::string start_state_name(const StartState& state);
void PrintTo(const StartState& state, std::ostream* os);

}  // namespace zolmar5_test

#endif
