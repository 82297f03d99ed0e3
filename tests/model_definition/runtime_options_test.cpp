/* The runtime options of Zolmar5: read from the model's option parameters,
 * converted into the option records, and the tolerances of an experiment. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include "Zolmar5_model.h"
#include "qel.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_options.h"

namespace {

class Zolmar5Options : public ::testing::Test {
protected:
    static void ignore(qel_callbacks_t*, qel_log_category_t, qel_log_category_t, const char*) {}
    static int nothing(qel_callbacks_t*, qel_log_category_t) { return 0; }

    void SetUp() override {
        qel = static_cast<qel_t*>(calloc(1, sizeof(qel_t)));
        qel_callbacks_t* cb = &qel->qel_callbacks;
        cb->emit_log = ignore;
        cb->is_log_category_emitted = nothing;
        ASSERT_EQ(qel_new(&qel, cb), 0);
        ASSERT_EQ(qel_init_eval_independent(qel), 0);
        qel_update_runtime_options(qel);
    }
    void TearDown() override {
        qel_delete(qel);
        free(qel);
    }
    double& z(int index) { return (*qel->z)[index]; }
    const qel_block_solver_options_t& bso() { return qel->options.block_solver_options; }
    qel_t* qel = nullptr;
};

TEST_F(Zolmar5Options, TakeTheModelsStartValues) {
    EXPECT_EQ(bso().max_iter, 100);
    EXPECT_EQ(bso().max_iter_no_jacobian, 10);
    EXPECT_EQ(bso().use_Brent_in_1d_flag, 1);
    EXPECT_EQ(bso().use_newton_for_brent, 1);
    EXPECT_EQ(bso().start_from_last_integrator_step, 1);
    EXPECT_EQ(bso().use_nominals_as_fallback_in_init, 1);
    EXPECT_EQ(bso().rescale_after_singular_jac_flag, 1);
    EXPECT_EQ(bso().enforce_bounds_flag, 1);
    EXPECT_EQ(bso().jacobian_update_mode, qel_reuse_jacobian_update_mode);
    EXPECT_EQ(bso().solver_exit_criterion_mode, qel_exit_criterion_hybrid);
    EXPECT_EQ(bso().jacobian_finite_difference_delta, 1.490116119384766e-08);
    EXPECT_EQ(qel->options.cs_step_size, 0.001);
    EXPECT_EQ(qel->options.cs_rel_tol, 1e-6);
    EXPECT_EQ(qel->options.cs_solver, 0);
    EXPECT_EQ(qel->options.mathematical_domain_warnings_limit, -1);
    EXPECT_EQ(qel->qel_callbacks.log_options.user_log_level, 3);
    EXPECT_EQ(qel->qel_callbacks.log_options.log_start_time, -1e20);
    EXPECT_EQ(qel->qel_callbacks.log_options.copy_log_to_file_flag, 0);
}

struct Conversion {
    int index;
    double parameter;
    int qel_block_solver_options_t::*member;
    int expected;
};

TEST_F(Zolmar5Options, ConvertModesToTheValuesTheyAccept) {
    typedef int qel_block_solver_options_t::*field;
    const Conversion cases[] = {
        {21607, 7, (field)&qel_block_solver_options_t::jacobian_update_mode, 2},
        {21607, 1, (field)&qel_block_solver_options_t::jacobian_update_mode, 1},
        {21611, -3, (field)&qel_block_solver_options_t::residual_equation_scaling_mode, 1},
        {21611, 5, (field)&qel_block_solver_options_t::residual_equation_scaling_mode, 5},
        {21605, 2, (field)&qel_block_solver_options_t::active_bounds_mode, 0},
        {21605, 1, (field)&qel_block_solver_options_t::active_bounds_mode, 1},
        {21606, 12, (field)&qel_block_solver_options_t::jacobian_calculation_mode, 0},
        {21606, 9, (field)&qel_block_solver_options_t::jacobian_calculation_mode, 9},
        {21608, 5, (field)&qel_block_solver_options_t::solver_exit_criterion_mode, 3},
        {21602, 5, (field)&qel_block_solver_options_t::iteration_variable_scaling_mode, 1},
        {21602, 2, (field)&qel_block_solver_options_t::iteration_variable_scaling_mode, 2},
        {21609, 250.9, &qel_block_solver_options_t::max_iter, 250},
        {21609, -7.9, &qel_block_solver_options_t::max_iter, -7},
        /* Values an int cannot hold saturate; NaN reads as 0. */
        {21609, 1e300, &qel_block_solver_options_t::max_iter, 2147483647},
        {21609, NAN, &qel_block_solver_options_t::max_iter, 0},
    };
    for (const Conversion& c : cases) {
        z(c.index) = c.parameter;
        qel_update_runtime_options(qel);
        EXPECT_EQ(bso().*c.member, c.expected) << c.index << " = " << c.parameter;
    }
}

TEST_F(Zolmar5Options, ExperimentToleranceScalesEventAndSolverTolerances) {
    qel_setup_experiment(qel, 1, 1e-4, 0.0, 1, 10.0);
    EXPECT_DOUBLE_EQ(qel->events_epsilon, 1e-8);
    EXPECT_DOUBLE_EQ(qel->newton_tolerance, 1e-8);
    EXPECT_DOUBLE_EQ(bso().res_tol, 1e-8);
    EXPECT_DOUBLE_EQ(bso().events_epsilon, 1e-8);
    EXPECT_EQ(qel->time_events_epsilon, 2.220446049250313e-14);
    EXPECT_EQ(bso().time_events_epsilon, 2.220446049250313e-14);

    qel_setup_experiment(qel, 0, 0.0, 0.0, 0, 0.0);
    EXPECT_EQ(qel->events_epsilon, 1e-10);
    EXPECT_EQ(qel->newton_tolerance, 1e-10);
}

TEST_F(Zolmar5Options, LogLevelFollowsTheLogWindow) {
    qel_log_options_t& o = qel->qel_callbacks.log_options;
    z(5975) = 5.0; /* _log_start_time */
    z(21603) = 6;  /* _log_level */
    qel_update_runtime_options(qel);
    o.default_log_level = 2;
    z(qel->offs_t) = 4.0;
    qel_set_log_level(qel);
    EXPECT_EQ(o.log_level, 2);
    z(qel->offs_t) = 5.0;
    qel_set_log_level(qel);
    EXPECT_EQ(o.log_level, 6);
    z(qel->offs_t) = NAN;
    qel_set_log_level(qel);
    EXPECT_EQ(o.log_level, 2);
}

}  // namespace
