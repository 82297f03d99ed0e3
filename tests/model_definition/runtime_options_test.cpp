/* The runtime options of Zolmar5: read from the model's option parameters,
 * converted into the option records, and the tolerances of an experiment. */
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include <string>

#include "Zolmar5_model.h"
#include "importer.h"
#include "qel.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_options.h"

namespace {

// Option parameters are followed from the variable array z into the records the runtime works
// with. The fixture builds an instance with silent callbacks, evaluates the independent start
// values and converts them with qel_update_runtime_options. Its tests write z directly, and have
// to call that function again before the change shows in the records. The last test takes the
// other way in, through the FMI setters of an imported unit, where a value out of range is refused
// before it is stored.
class Zolmar5Options : public ::testing::Test {
protected:
    static void ignore(qel_callbacks_t*, qel_log_category_t, qel_log_category_t, const char*) {}
    // Answers 0 for every category, so nothing is asked to be emitted; ignore drops whatever is
    // sent all the same.
    static int nothing(qel_callbacks_t*, qel_log_category_t) { return 0; }

    void SetUp() override {
        qel = static_cast<qel_t*>(calloc(1, sizeof(qel_t)));
        qel_callbacks_t* cb = &qel->qel_callbacks;
        cb->emit_log = ignore;
        cb->is_log_category_emitted = nothing;
        ASSERT_EQ(qel_new(&qel, cb), 0);
        // Has to come before the update: z is all zero after qel_new, and the conversion would
        // otherwise turn those zeros into options.
        ASSERT_EQ(qel_init_eval_independent(qel), 0);
        qel_update_runtime_options(qel);
    }
    void TearDown() override {
        qel_delete(qel);
        free(qel);
    }
    // Returns a reference into the array, so a test can store values that the FMI setters would
    // refuse, such as NaN or a negative iteration limit.
    double& z(int index) { return (*qel->z)[index]; }
    // Refers to the live record and not a copy, so it shows the result of the latest update or
    // experiment setup.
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
    // A start this far back puts ordinary simulation times inside the log window from the
    // beginning.
    EXPECT_EQ(qel->qel_callbacks.log_options.log_start_time, -1e20);
    EXPECT_EQ(qel->qel_callbacks.log_options.copy_log_to_file_flag, 0);
}

// One conversion: the z index of the parameter, the value to store there, the record's field that
// receives it and the integer expected in that field.
struct Conversion {
    int index;
    double parameter;
    int qel_block_solver_options_t::*member;
    int expected;
};

TEST_F(Zolmar5Options, ConvertModesToTheValuesTheyAccept) {
    // The mode fields are cast to this type so that one table can hold them together with
    // max_iter, which is used without a cast.
    typedef int qel_block_solver_options_t::*field;
    // A mode that is not accepted falls back to a fixed value and is not clamped to the nearest:
    // 21602 turns 5 into 1 although it accepts 2, and 21606 turns 12 into 0 although it accepts 9.
    // Plain integers lose their fraction toward zero, so -7.9 gives -7, where rounding down would
    // give -8.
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
    // All cases share one instance, and earlier values stay in z. That does no harm, because each
    // case stores its own parameter again and reads only the one field.
    for (const Conversion& c : cases) {
        // Bypasses the range check of the setters, which would refuse an iteration limit below 1,
        // so the conversion alone is tested.
        z(c.index) = c.parameter;
        qel_update_runtime_options(qel);
        EXPECT_EQ(bso().*c.member, c.expected) << c.index << " = " << c.parameter;
    }
}

TEST_F(Zolmar5Options, ExperimentToleranceScalesEventAndSolverTolerances) {
    // The tolerance 1e-4 is scaled by a further 1e-4 to 1e-8. Four fields have to receive it, two
    // in the instance and two in the block solver options. The comparisons allow for the rounding
    // of the product.
    qel_setup_experiment(qel, 1, 1e-4, 0.0, 1, 10.0);
    EXPECT_DOUBLE_EQ(qel->events_epsilon, 1e-8);
    EXPECT_DOUBLE_EQ(qel->newton_tolerance, 1e-8);
    EXPECT_DOUBLE_EQ(bso().res_tol, 1e-8);
    EXPECT_DOUBLE_EQ(bso().events_epsilon, 1e-8);
    // The tolerance for time events is separate and does not become 1e-8 with the others; it is
    // compared exactly in both places.
    EXPECT_EQ(qel->time_events_epsilon, 2.220446049250313e-14);
    EXPECT_EQ(bso().time_events_epsilon, 2.220446049250313e-14);

    // With the first flag at 0 the tolerance argument of 0.0 is not used. Both values return to
    // 1e-10, so nothing of the previous experiment's 1e-8 remains.
    qel_setup_experiment(qel, 0, 0.0, 0.0, 0, 0.0);
    EXPECT_EQ(qel->events_epsilon, 1e-10);
    EXPECT_EQ(qel->newton_tolerance, 1e-10);
}

TEST_F(Zolmar5Options, LogLevelFollowsTheLogWindow) {
    qel_log_options_t& o = qel->qel_callbacks.log_options;
    z(5975) = 5.0; /* _log_start_time */
    z(21603) = 6;  /* _log_level */
    // Carries the start time and the level from z into the log options; qel_set_log_level then
    // picks a level by the current time.
    qel_update_runtime_options(qel);
    // Set after the update and different from 6, so the results below tell which of the two levels
    // was chosen.
    o.default_log_level = 2;
    z(qel->offs_t) = 4.0;
    qel_set_log_level(qel);
    EXPECT_EQ(o.log_level, 2);
    // The start belongs to the window: at 4.0 the default level 2 applies, at exactly 5.0 the
    // user's level 6. A NaN time counts as outside and gives 2 again.
    z(qel->offs_t) = 5.0;
    qel_set_log_level(qel);
    EXPECT_EQ(o.log_level, 6);
    z(qel->offs_t) = NAN;
    qel_set_log_level(qel);
    EXPECT_EQ(o.log_level, 2);
}

/* ---- Ranges of the options ----------------------------------------------------- */

TEST_F(Zolmar5Options, StartValuesLieInTheirRanges) {
    // The fixture has already evaluated the start values, so the check sees them as the model
    // defines them, before a test has changed one.
    EXPECT_EQ(qel_check_runtime_options(qel, *qel->z), 0);
}

// One attempt to set an option, and whether it is taken or refused.
struct OptionValue {
    const char* option;
    fmi2ValueReference vr; /* an Integer's carries the type bits */
    // Held as a double for integer options too and converted before the call, so an integer entry
    // needs a whole number that fits fmi2Integer.
    double value;
    const char* range; /* the range the refusal names; null when taken */
};

// Added to form an integer's reference and also used as the threshold that tells the types apart:
// the z indices of reals stay far below it.
const fmi2ValueReference kInteger = 0x10000000;

/* Values set through the FMI functions: outside an option's range they are
 * refused at once, naming the option and its range, and not stored. */
const OptionValue kOptionValues[] = {
    {"_cs_rel_tol", 5971, NAN, "(0, 1)"},
    {"_cs_rel_tol", 5971, INFINITY, "(0, 1)"},
    {"_cs_rel_tol", 5971, 0.0, "(0, 1)"},
    {"_cs_rel_tol", 5971, 1e300, "(0, 1)"},
    {"_cs_rel_tol", 5971, 1e-3, nullptr},
    {"_time_events_default_tol", 5985, INFINITY, "(0, 1)"},
    {"_time_events_default_tol", 5985, 1e300, "(0, 1)"},
    {"_time_events_default_tol", 5985, 1e-12, nullptr},
    {"_cs_step_size", 5972, 0.0, "a positive finite number"},
    {"_events_default_tol", 5973, 0.0, nullptr},
    {"_events_default_tol", 5973, -1e-10, "[0, 1)"},
    {"_events_tol_factor", 5974, 2.0, "[0, 1]"},
    {"_nle_solver_regularization_tolerance", 5982, -1.0, nullptr},
    {"_nle_solver_regularization_tolerance", 5982, -0.5, "-1 or a positive finite number"},
    {"_nle_solver_max_residual_scaling_factor", 5979, 0.5, "a finite number of at least 1"},
    {"_nle_solver_min_residual_scaling_factor", 5980, 0.0, "(0, 1]"},
    {"_nle_jacobian_finite_difference_delta", 5977, 0.0, "(0, 1)"},
    {"_log_start_time", 5975, -INFINITY, nullptr},
    {"_log_stop_time", 5976, NAN, "a number"},
    {"_nle_solver_max_iter", kInteger + 21609, 0, "1 to 2147483647"},
    {"_nle_solver_max_iter_no_jacobian", kInteger + 21610, 0, nullptr},
    {"_block_solver_experimental_mode", kInteger + 21599, 2048 + 1, nullptr},
    {"_block_solver_experimental_mode", kInteger + 21599, 128,
     "0 or a sum of 1, 2, 4, 8, 16, 32, 64, 2048, 4096"},
    {"_log_level", kInteger + 21603, 7, "0 to 6"},
    {"_cs_solver", kInteger + 21601, -1, "0 to 3"},
    {"_cs_experimental_mode", kInteger + 21600, 2, "0 or 1"},
    /* The modes map every other value onto one of theirs. */
    {"_nle_jacobian_update_mode", kInteger + 21607, 7, nullptr},
    {"_mathematical_domain_warnings_limit", kInteger + 21604, -5, nullptr},
};

TEST(Zolmar5OptionRanges, ValuesOutsideAnOptionsRangeAreRefusedWhenSet) {
    qel_test::Importer unit(QEL_UNIT_ZOLMAR5);
    const std::string resources = std::string("file://") + QEL_ZOLMAR5_RESOURCES;
    fmi2Component c = unit.instantiate(Zolmar5_guid, resources, "car");
    ASSERT_NE(c, nullptr) << unit.log();
    const qel_test::UnitFunctions& f = unit.fmi();
    // All entries run on one instance in table order, so accepted values persist.
    // _events_default_tol first takes 0.0, and the refused -1e-10 after it has to leave that 0.0
    // in place.
    for (const OptionValue& o : kOptionValues) {
        const bool integer = o.vr >= kInteger;
        // The stored value is read anew for each entry, because it need not be the start value any
        // more.
        double before = NAN;
        fmi2Integer before_int = 0;
        if (integer) {
            ASSERT_EQ(f.GetInteger(c, &o.vr, 1, &before_int), fmi2OK) << o.option;
        } else {
            ASSERT_EQ(f.GetReal(c, &o.vr, 1, &before), fmi2OK) << o.option;
        }
        // Several entries expect the same option name and range, for example four for _cs_rel_tol,
        // so an old message would hide a missing one.
        unit.clear_messages();
        const fmi2Integer as_int = (fmi2Integer)o.value;
        const fmi2Status s =
            integer ? f.SetInteger(c, &o.vr, 1, &as_int) : f.SetReal(c, &o.vr, 1, &o.value);
        // Accepted values end here: the remaining checks concern only a refusal.
        if (o.range == nullptr) {
            EXPECT_EQ(s, fmi2OK) << o.option << " = " << o.value << "\n" << unit.log();
            continue;
        }
        // A refusal has to show in three ways: the status, a message with both the option's name
        // and its range, and a stored value that is unchanged.
        EXPECT_EQ(s, fmi2Error) << o.option << " = " << o.value;
        EXPECT_TRUE(unit.logged(std::string("<value name=\"option\">") + o.option + "</value>"))
            << o.option << "\n" << unit.log();
        EXPECT_TRUE(unit.logged(o.range)) << o.option << "\n" << unit.log();
        if (integer) {
            fmi2Integer after = 0;
            f.GetInteger(c, &o.vr, 1, &after);
            EXPECT_EQ(after, before_int) << o.option;
        } else {
            // NaN equals nothing, so the comparison fails if the getter does not store a value.
            double after = NAN;
            f.GetReal(c, &o.vr, 1, &after);
            EXPECT_EQ(after, before) << o.option;
        }
    }
    f.FreeInstance(c);
}

}  // namespace
