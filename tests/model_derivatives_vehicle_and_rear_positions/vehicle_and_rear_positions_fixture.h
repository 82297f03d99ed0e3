/* Derivative piece 0 on the vehicle model, with test doubles of its three
 * blocks and a path-position table.
 *
 * The sample clocks (blocks 2 and 1) are doubles that leave the clock's
 * discrete values as the test set them; block 3, the DC-bus balance, is a
 * double of its residual, solved by the runtime's linear block solver.
 * The tests set the inputs their case needs directly in the vector. */
#ifndef ZOLMAR5_TEST_VEHICLE_AND_REAR_POSITIONS_FIXTURE_H
#define ZOLMAR5_TEST_VEHICLE_AND_REAR_POSITIONS_FIXTURE_H

#include <string>
#include <vector>

#include "qel_block_residual.h"
#include "zolmar5_model.h"

namespace piece0_test {

using Events = std::vector<zolmar5_trace::Event>;

/* Switch n and time of the model (fixed offsets of its layout). */
constexpr int kTime = 37833;
constexpr int sw(int n) { return 37920 + n; }

/* States, their derivatives and a few results the tests read. */
constexpr int state(int k) { return 21977 + k; }
constexpr int der(int k) { return 21921 + k; }

class Piece0 {
public:
    Piece0();
    ~Piece0();
    Piece0(const Piece0&) = delete;
    Piece0& operator=(const Piece0&) = delete;

    zolmar5_test::Zolmar5Model& model() { return model_; }
    qel_t* qel() { return model_.qel(); }
    double& at(int i) { return model_.at(i); }

    /* Runs the piece; -1 when it threw. */
    int run() { return model_.run(model_ode_derivatives_0); }
    int run_traced(Events* events) { return model_.run_traced(model_ode_derivatives_0, events); }

    /* Continuous evaluation (both flags 0) or an event evaluation. */
    void between_events() { qel()->atInitial = 0.0, qel()->atEvent = 0.0; }
    void at_event(double flag = 1.0) { qel()->atInitial = 0.0, qel()->atEvent = flag; }

    /* Makes the solve of block n fail (its residual function raises). */
    void fail_block(int n);
    /* Puts the model's own function of block n (1, 2 or 3) back. */
    void use_model_block(int n);
    /* Calls of the block doubles, in order, by block number. */
    static std::vector<int>& block_calls();

    /* Puts a road object for the file into the road slot. */
    void use_road(const std::string& file);

    /* The body at rest at the world origin, aligned with the world frame. */
    void body_at_rest();

    /* A consistent vehicle between two events: the body at rest, time 7.5
     * inside the first period of the desired-velocity profile (rising),
     * the tracker's filters, a half-charged pack of 100 cells at 4 V
     * (400 V) on a 400 V bus, four motors without torque commands. */
    void vehicle_ready();
    /* Motor m (1..4): its parameters as in vehicle_ready. */
    void motor_ready(int m);

private:
    zolmar5_test::Zolmar5Model model_;
    qel_block_residual_func_t model_blocks_[4] = {};
};

/* A straight flat road 10 m long without border values: beyond u = 10 it
 * cannot evaluate a point. Returns its path, a file in the program's
 * temporary folder (removed as the program exits: the road registry keeps
 * the road by its path as long as the process lives). */
std::string short_road_file();

}  // namespace piece0_test

#endif
