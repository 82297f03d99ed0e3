/* What reads and writes by value reference cost: a read evaluates the
 * equations only when a computed variable is read after something it
 * depends on changed, and a write marks dirty only what it changed. Counted
 * on an initialized instance of the bouncing-ball test model. */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ball_instance.h"
#include "qel_get_set.h"
#include "qel_model_evaluation.h"

namespace {

int g_evaluations = 0;
int (*g_derivatives)(qel_t*) = nullptr;

int counted_derivatives(qel_t* qel) {
    ++g_evaluations;
    return g_derivatives(qel);
}

/* An initialized instance whose equations were last evaluated at its
 * current values. */
class InitializedBall {
public:
    InitializedBall() {
        EXPECT_EQ(qel_init_eval_dependent(ball.qel), 0);
        g_derivatives = ball.qel->model->ode_derivatives;
        ball.qel->model->ode_derivatives = counted_derivatives;
        ball.z(BB_TIME) = 1.0;
        EXPECT_EQ(qel_ode_derivatives(ball.qel), 0);
        ball.qel->is_initialized = 1;
        ball.qel->recomputeVariables = 0;
        qel_save_last_successful_values(ball.qel);
        g_evaluations = 0;
    }
    BallInstance ball;
};

struct AccessCase {
    const char* name;
    std::function<int(qel_t*)> write;
    int result; /* of the write */
    std::vector<qel_value_reference> reads; /* each read twice */
    int evaluations;
    int dependent_dirty; /* after the write */
};

const qel_value_reference kEnergy = BB_ENERGY;
const qel_value_reference kWind = BB_WIND;
const qel_value_reference kE = BB_E;

int set_real(qel_t* qel, qel_value_reference vr, double v) { return qel_set_real(qel, &vr, 1, &v); }

int set_height(qel_t* q, double h) {
    const double x[2] = {h, (*q->z)[BB_V]};
    return qel_set_continuous_states(q, x, 2);
}

/* After initialization a parameter is refused: it marks nothing dirty and
 * costs no evaluation. */
TEST(ValueAccessEvaluation, ReadsEvaluateOnlyWhatChanged) {
    const AccessCase cases[] = {
        {"state set, computed variable read", [](qel_t* q) { return set_height(q, 0.3); }, 0,
         {kEnergy}, 1, 0},
        {"state set, input and parameter read", [](qel_t* q) { return set_height(q, 0.3); }, 0,
         {BB_WIND, kE}, 0, 0},
        {"states set to their values", [](qel_t* q) { return set_height(q, (*q->z)[BB_H]); }, 0,
         {kEnergy}, 0, 0},
        {"input set to its value", [](qel_t* q) { return set_real(q, kWind, (*q->z)[BB_WIND]); }, 0,
         {kEnergy}, 0, 0},
        {"input changed", [](qel_t* q) { return set_real(q, kWind, 2.0); }, 0, {kEnergy}, 1, 0},
        {"parameter changed", [](qel_t* q) { return set_real(q, kE, 0.7); }, -1, {kEnergy}, 0, 0},
        {"time set to its value", [](qel_t* q) { return qel_set_time(q, 1.0); }, 0, {kEnergy}, 0, 0},
        {"time moved on", [](qel_t* q) { return qel_set_time(q, 1.5); }, 0, {kEnergy}, 1, 0},
    };
    for (const AccessCase& c : cases) {
        SCOPED_TRACE(c.name);
        InitializedBall b;
        qel_t* qel = b.ball.qel;
        ASSERT_EQ(c.write(qel), c.result);
        EXPECT_EQ(qel->recompute_init_dependent, c.dependent_dirty);
        for (int k = 0; k < 2; ++k) {
            std::vector<double> values(c.reads.size());
            ASSERT_EQ(qel_get_real(qel, c.reads.data(), c.reads.size(), values.data()), 0);
        }
        EXPECT_EQ(g_evaluations, c.evaluations);
    }
}

/* Before initialization a changed parameter marks the dependent ones for
 * evaluation, one set to its value does not. */
TEST(ValueAccessEvaluation, ParameterWritesMarkDependentsOnlyWhenChanged) {
    const struct {
        double e;
        int dependent_dirty;
    } cases[] = {{0.8, 0}, {0.7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.e);
        BallInstance ball;
        ASSERT_EQ(qel_init_eval_dependent(ball.qel), 0);
        ASSERT_EQ(ball.z(BB_E), 0.8);
        ASSERT_EQ(set_real(ball.qel, kE, c.e), 0);
        EXPECT_EQ(ball.qel->recompute_init_dependent, c.dependent_dirty);
    }
}

/* Going back in time restores what the equations computed at the last
 * accepted point; the states, inputs and the new time stay as set. Going
 * forward restores nothing. */
TEST(ValueAccessEvaluation, EarlierTimeRestoresTheInternalVariables) {
    const struct {
        double time;
        double energy;
    } cases[] = {{0.5, 4.0}, {1.5, 99.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        InitializedBall b;
        qel_t* qel = b.ball.qel;
        b.ball.z(BB_ENERGY) = 4.0;
        qel_save_last_successful_values(qel);
        b.ball.z(BB_ENERGY) = 99.0;
        b.ball.z(BB_H) = 0.3;
        b.ball.z(BB_WIND) = 2.0;
        ASSERT_EQ(qel_set_time(qel, c.time), 0);
        EXPECT_EQ(b.ball.z(BB_ENERGY), c.energy);
        EXPECT_EQ(b.ball.z(BB_H), 0.3);
        EXPECT_EQ(b.ball.z(BB_WIND), 2.0);
        EXPECT_EQ(b.ball.z(BB_TIME), c.time);
        EXPECT_EQ(qel->recomputeVariables, 1);
    }
}

/* The range check a setter can build its refusals from: the first
 * reference in the range is refused with the given text and the reference
 * as passed, type and negation bits included; a call without one passes. */
TEST(ValueAccessEvaluation, RangeCheckRefusesTheFirstReferenceInTheRange) {
    BallInstance ball;
    const qel_value_reference negated = (qel_value_reference)BB_E | (1u << 27);
    const qel_value_reference refs[3] = {BB_ENERGY, negated, BB_WIND};
    const size_t e = BB_E;
    EXPECT_EQ(qel_cannot_set(ball.qel, refs, 3, e, e + 1, "Refused <variable: #r%d#>"), -1);
    EXPECT_TRUE(ball.logged("Refused <value name=\"variable\">\"#r" + std::to_string(negated) + "#\""))
        << ball.log;
    EXPECT_EQ(ball.count("Refused"), 1);
    EXPECT_EQ(qel_cannot_set(ball.qel, refs, 3, e, e, "Refused <variable: #r%d#>"), 0);
    EXPECT_EQ(qel_cannot_set(ball.qel, refs, 0, 0, 1000, "Refused <variable: #r%d#>"), 0);
    EXPECT_EQ(ball.count("Refused"), 1);
}

}  // namespace
