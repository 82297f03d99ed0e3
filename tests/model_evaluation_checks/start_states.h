/* Start conditions of the car for the checks that look at one whole
 * evaluation of the model.
 *
 * Each row sets the inputs and the chassis motion's start parameters of a
 * fresh instance before it initializes at t = 0. The first row is the
 * model's own start (the car at rest); the next ones roll, steer, drive and
 * brake the wheels and turn the body, so that the equations meet values
 * other than the zeros and ones of a standing car and the rounding of a
 * statement shows in its result. All of them initialize successfully.
 *
 * The car's own start holds the suspension, the rack and the tyres'
 * deflections still relative to the body, so the rows above leave every
 * relative velocity at zero. The last rows are the car in the middle of
 * its manoeuvre instead: the values of its states in the closed-loop run
 * (the driver loop of the unit's command-line run, communication step
 * 0.02 s) at three instants, with the inputs the loop set there. The
 * initialization stores them where it stores those states' start values,
 * so that every statement downstream, at position and at velocity level,
 * meets a body that moves, wishbones that swing, a rack that slides and
 * wheels that spin and slip. The states the initialization solves for
 * rather than takes as given keep their start: the rack travel (from the
 * steering command), the dashboard's speed filter and the speed tracker's
 * reference filter (at steady state). These rows leave the start
 * parameters at zero: the states replace what the initialization derives
 * from them. */
#ifndef ZOLMAR5_TEST_START_STATES_H
#define ZOLMAR5_TEST_START_STATES_H

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "zolmar5_model.h"

namespace zolmar5_test {

/* One state's value: its entry of the variable vector and the value. */
struct StateValue {
    int index;
    double value;
};

struct StartState {
    const char* name;
    double speed;          /* start speed along the road (m/s) */
    double across;         /* start position across the road (m) */
    double orientation[3]; /* start orientation angles pV_G[1..3] (rad) */
    double steering;       /* input 1: steering-wheel angle command (rad) */
    double torque[4];      /* inputs 2 to 5: torque commands of motors 1 to 4 */
    /* a running car's states, in place of their start values (empty for
     * a start) */
    std::vector<StateValue> states;
};

extern const std::vector<StartState> kStartStates;

/* Sets the row's inputs and start parameters; the initialization evaluates
 * the dependent parameters from them. */
void apply(Zolmar5Model& model, const StartState& state);

/* apply(), then the initialization at t = 0 with the row's state values in
 * place of the start values of those states. Fails when the initialization
 * fails or a state does not hold the row's value afterwards. `writes`, if
 * given, receives every entry the initialization wrote. */
::testing::AssertionResult initialize(Zolmar5Model& model, const StartState& state,
                                      std::set<int>* writes = nullptr);

/* For test names and messages: the row's name. */
std::string start_state_name(const StartState& state);
void PrintTo(const StartState& state, std::ostream* os);

}  // namespace zolmar5_test

#endif
