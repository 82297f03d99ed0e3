/* Evaluating the start values on an instance laid out like the model. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Zolmar5_init_independent.h"
#include "qel_options.h"
#include "start_values_fixture.h"

namespace {

using zolmar5_test::ModelInstance;

// An entry of the variable vector and the exact value expected there after the evaluation.
struct Documented {
    int index;
    double value;
};

/* Values that the vehicle's documentation states, across its components. */
const Documented kDocumented[] = {
    // desired-velocity trapezoid: amplitude, rising, width, falling, period, start time, periods
    {181, 15.0}, {182, 5.0}, {183, 5.0}, {184, 5.0}, {185, 20.0}, {187, 5.0}, {21517, 1.0},
    // driver: steering angle limit, tracker gains and filters, brake limit, metering weights
    {131, 50.0}, {132, 6.283185307179586}, {148, 30.0}, {149, 0.3}, {150, 1.0}, {151, 2.0},
    {152, 1.0}, {153, 1e-06}, {155, 500.0}, {135, 0.0}, {136, 5.0}, {139, 10.0}, {145, 10.0},
    {147, 2.0}, {188, 1.0}, {191, 1.0}, {192, 1.0}, {196, 1.0},
    // body: seat position, body position, mass and inertia
    {234, -1.3}, {235, 0.4}, {236, 0.5}, {252, -1.5}, {254, 1.32}, {262, 1.0}, {266, 1.0},
    {449, -1.3}, {451, 0.261}, {452, 1426.0}, {453, 530.0}, {454, 2700.0}, {455, 2815.0},
    {456, 0.0001}, {437, 1.0}, {445, 1.0},
    // air resistance
    {459, 0.38}, {460, 2.7}, {464, 1.0}, {465, 5.0}, {466, -1.0}, {468, 0.5}, {5902, 1.0},
    // front-left hard points, densities, upright points, king pin and lever
    {470, 0.37}, {471, -0.1}, {472, -0.31}, {475, 0.105}, {477, 0.35}, {478, -0.105},
    {480, 0.34}, {482, 0.02}, {488, 0.02}, {520, 1.0}, {524, 1.0}, {666, 3000.0},
    {686, 0.001}, {907, 3000.0}, {1114, 3000.0}, {924, 0.001}, {892, -0.04999999999999993},
    {895, 0.050000000000000044}, {896, 0.1}, {802, 0.02}, {831, 1.0}, {836, 1.0}, {902, 1.0},
    {906, 1.0}, {1147, -0.03}, {1149, 0.47}, {1180, -0.12200000000000001}, {1182, 0.08},
    // rear-left points, king pin and lever
    {2585, -2.407}, {2586, 0.329}, {2589, 0.329}, {2590, -0.13}, {2591, -2.6}, {2596, 0.115},
    {2598, 0.02}, {3264, -0.019999999999999907}, {3265, 0.28}, {3296, 0.15000000000000036},
    {3297, -0.03699999999999992}, {3298, 0.13},
    // springs, dampers, stabilizers, slip angles
    {1273, 0.5399305510896749}, {1285, 0.5399305510896749}, {2552, 4460.0}, {2553, 28300.0},
    {2554, 300000.0}, {2555, -0.08}, {2556, 60000.0}, {2557, 0.1}, {2558, 0.01}, {2568, 0.01},
    {2561, 4460.0}, {4477, 4185.0}, {4478, 64000.0}, {4479, 300000.0}, {4486, 4185.0},
    {4487, 64000.0}, {3389, 0.44401126111845407}, {3401, 0.44401126111845407},
    {2569, 3500.0}, {2570, 3500.0}, {4494, 5000.0}, {4495, 5000.0}, {4498, 500.0},
    {2582, 0.25}, {2583, 1.0}, {4507, 0.25}, {4508, 1.0}, {2401, 3000.0}, {2491, 3000.0},
    {2421, 0.001}, {2343, -0.241}, {2344, 0.345}, {2353, -0.345},
    // steering
    {2177, 1.0}, {2181, 1.0}, {2250, -0.04999999999999999}, {2251, 0.5925}, {2252, 0.093},
    {2238, 0.7516648189186454}, {2239, -0.007}, {2260, 3000.0}, {2280, 0.001}, {2292, 1.0},
    // wheels
    {4638, 2.5}, {4639, 7700.0}, {4641, 0.01}, {4643, 1.0}, {4654, 0.01}, {4655, 2.5},
    {4656, 0.15}, {4657, 0.025}, {4658, 1.0}, {4833, 2.5}, {4836, 0.01}, {4849, 0.01},
    {4850, 2.5}, {4851, 0.15}, {4852, 0.025}, {5028, 2.5}, {5045, 2.5}, {5047, 0.025},
    {5223, 2.5}, {5224, 7700.0}, {5226, 0.01}, {5239, 0.01}, {5240, 2.5}, {5241, 0.15},
    {5242, 0.025}, {5243, 1.0},
    // ground, path, world, chassis start orientation
    {5906, 0.01}, {5907, 2.7}, {5908, 1.5}, {5909, 20.0}, {5911, 1.0}, {5916, 9.80665},
    {5928, 20.0}, {5942, 1.0}, {5957, 1.0}, {5964, 1.0}, {5965, 1.0},
    // battery and motors
    {5415, 1e-15}, {21564, 100.0}, {21565, 1.0}, {21620, 5.0}, {5418, 75.0}, {5420, 1.0},
    {5430, 1.0}, {5444, 0.1}, {5446, 100.0}, {5447, 100.0}, {5458, 10.0}, {5465, 1.0},
    {5471, 0.25}, {5472, 100.0}, {5473, 100.0}, {5474, 35000.0}, {5475, 35000.0}, {5478, 1.0},
    {5570, 10.0}, {5682, 10.0}, {5794, 10.0}, {5531, 1.0}, {5577, 1.0}, {5801, 1.0},
    {21566, 1.0}, {21578, 1.0},
    // integers and booleans
    {21502, 2.0}, {21503, 3.0}, {21506, 2.0}, {21507, 2.0}, {21596, 5.0}, {21752, 0.0},
    {21753, 1.0}, {21758, 1.0}, {21759, 1.0}, {21767, 1.0}, {21770, 1.0}, {21774, 1.0},
    {21775, 1.0}, {21780, 1.0}, {21785, 1.0}, {21786, 0.0}, {21797, 0.0}, {21816, 0.0},
    {21818, 0.0}, {21828, 0.0}, {21830, 0.0}, {21840, 0.0}, {21842, 0.0}, {21841, 1.0},
    {21810, 1.0}, {21853, 1.0}, {21854, 1.0}, {21763, 0.0},
    // real constant, algebraic starts
    {125, -1e60}, {31928, 288.15}, {32018, 288.15}, {32106, 288.15}, {32196, 288.15},
};

/* Entries that receive no start value and keep what the vector holds. */
const int kWithoutStartValue[] = {
    27, 60, 129, 134, 154, 186, 218, 232, 261, 283, 415, 1272, 1284, 2098, 2109, 2168, 2170,
    2195, 2310, 2389, 2551, 2560, 2580, 2581, 3388, 3396, 3400, 3405, 4214, 4225, 4226, 4227,
    4228, 4229, 4230, 4231, 4232, 4476, 4485, 4505, 4506, 5299, 5300, 5301, 5899, 5900, 5901,
    21498, 21599, 21600, 21601, 21605, 21606,
};

// A failed ASSERT returns from this helper only, so the calling test records the failure and still
// goes on to its own checks.
void evaluate(ModelInstance& m) { ASSERT_EQ(model_init_eval_independent(m.qel()), 0); }

// The comparison is exact, with no tolerance. Values that come from a subtraction therefore stand
// in the table with their rounding, such as -0.04999999999999993 for entry 892 where -0.05 would
// fail.
TEST(StartValues, WriteTheDocumentedValues) {
    ModelInstance m;
    evaluate(m);
    for (const Documented& d : kDocumented) {
        EXPECT_EQ(m.at(d.index), d.value) << "entry " << d.index;
    }
}

TEST(StartValues, GiveTheUprightBarsTheirDocumentedVectors) {
    ModelInstance m;
    evaluate(m);
    // toFrame_b.r = point B - point C of the front-left and rear-left uprights
    const double front[3] = {-0.044, -0.09999999999999998, 0.37};
    // Like the front vector, these are rounded differences of two stored points, so the last
    // digits matter.
    const double rear[3] = {0.0, -0.06999999999999995, 0.15000000000000002};
    for (int k = 0; k < 3; ++k) {
        // Each point takes three consecutive entries, 891 to 893 and 894 to 896 in front. For k =
        // 1 the difference is -0.04999999999999993 - 0.050000000000000044, which gives the
        // expected -0.09999999999999998.
        EXPECT_EQ(m.at(891 + k) - m.at(894 + k), front[k]) << "component " << k;
        EXPECT_EQ(m.at(3007 + k) - m.at(3010 + k), rear[k]) << "component " << k;
    }
    // the four motors' link capacitances add up to 0.4
    EXPECT_EQ(((m.at(5444) + m.at(5556)) + m.at(5668)) + m.at(5780), 0.4);
}

// The whole vector is filled with a marker before the evaluation, so an entry that still holds the
// marker was not written. The marker has to differ from any start value, or a write of that value
// would go unnoticed.
TEST(StartValues, LeaveEntriesWithoutStartValueUntouched) {
    ModelInstance m;
    m.fill(-12345.0);
    evaluate(m);
    for (int index : kWithoutStartValue) {
        EXPECT_EQ(m.at(index), -12345.0) << "entry " << index;
    }
    // the dependent parameters, states and the rest of the algebraic range are not written
    EXPECT_EQ(m.at(6148), -12345.0);
    // Single entries stand for the ranges here; their neighbours are not checked.
    EXPECT_EQ(m.at(21872), -12345.0);
    EXPECT_EQ(m.at(21977), -12345.0);
    EXPECT_EQ(m.at(23202), -12345.0);
    EXPECT_EQ(m.at(32197), -12345.0);
    EXPECT_EQ(m.at(37835), -12345.0);
}

// Filling with 1.0 first makes a zero afterwards proof of a write; on a vector that already held
// zeros the test would pass even if nothing were cleared.
TEST(StartValues, ClearTheDiscreteBooleansAndTheirPreviousValues) {
    ModelInstance m;
    m.fill(1.0);
    evaluate(m);
    // Both ranges have the same length and order, so offset k reaches a discrete boolean in one
    // and its previous value in the other.
    for (int k = 0; k < zolmar5_test::kDiscreteBooleans; ++k) {
        EXPECT_EQ(m.at(zolmar5_test::kFirstDiscreteBoolean + k), 0.0) << "discrete boolean " << k;
        EXPECT_EQ(m.at(zolmar5_test::kFirstPreDiscreteBoolean + k), 0.0) << "previous value " << k;
    }
    // Twelve more entries that have to be cleared, both ends included.
    for (int i = 21909; i <= 21920; ++i) EXPECT_EQ(m.at(i), 0.0) << "entry " << i;
    // the previous switches behind the previous discrete booleans are not written
    EXPECT_EQ(m.at(zolmar5_test::kFirstPreDiscreteBoolean + zolmar5_test::kDiscreteBooleans), 1.0);
}

// One piece with the inclusive range in which it has to write something, and one entry outside
// that range which it has to leave alone.
struct PieceCase {
    int (*piece)(qel_t*);
    int first_written;
    int last_written;
    int first_untouched;
};

// The pieces are called one at a time here to show where the order is split. Piece 0 ends at 4224
// and piece 1 begins at 4233, because entries 4225 to 4232 receive no start value. A start value
// moved from one piece to another needs these bounds adjusted.
TEST(StartValues, EachPieceStoresItsOwnPartOfTheOrder) {
    const PieceCase cases[] = {
        {model_init_eval_independent_start_0, 131, 4224, 4233},   // constants and reals to 4224
        {model_init_eval_independent_start_1, 4233, 5995, 5996},  // reals to the tenth structural one
        {model_init_eval_independent_start_2, 5996, 6147, 131},   // everything else
    };
    for (const PieceCase& c : cases) {
        // A new instance for each case keeps the writes of one piece from being counted for the
        // next.
        ModelInstance m;
        m.fill(-7.0);
        ASSERT_EQ(c.piece(m.qel()), 0);
        int written = 0;
        // Counts the entries that no longer hold the fill value. Gaps are allowed, since some
        // entries inside a range have no start value, for example 4476 in the range of piece 1, so
        // the check asks only for more than zero. A start value of -7.0 would count as not
        // written.
        for (int i = c.first_written; i <= c.last_written; ++i) written += (m.at(i) != -7.0);
        EXPECT_GT(written, 0);
        EXPECT_EQ(m.at(c.first_untouched), -7.0);
    }
    // the constants belong to piece 0, the integer and boolean parameters and strings to piece 2
    ModelInstance m0;
    m0.fill(-7.0);
    model_init_eval_independent_start_0(m0.qel());
    EXPECT_EQ(m0.at(125), -1e60);
    // Entry 21753 lies far above 4224 and is still written by piece 0, so the range in the case
    // table does not bound everything a piece stores.
    EXPECT_EQ(m0.at(21753), 1.0);
    // Still the fill value after piece 0; the same entry becomes 3.0 after piece 2 below.
    EXPECT_EQ(m0.at(21603), -7.0);
    EXPECT_EQ(m0.str(148), "");
    ModelInstance m2;
    m2.fill(-7.0);
    model_init_eval_independent_start_2(m2.qel());
    EXPECT_EQ(m2.at(21603), 3.0);
    EXPECT_EQ(m2.at(21871), 1.0);
    // Strings have their own numbering: string 148 is unrelated to entry 148 of the variable
    // vector, which holds the real value 30.0.
    EXPECT_EQ(m2.str(148), "OpenCRG");
    // The vector was filled with -7.0, so this zero was written by piece 2 and is not a leftover.
    EXPECT_EQ(m2.at(37841), 0.0);
    // The last entry in the range of piece 0, which piece 2 has to leave alone.
    EXPECT_EQ(m2.at(4224), -7.0);
}

// The evaluation has to leave the position in the function memory pool where it found it. If it
// did not, repeated evaluations on one instance would use up the pool.
TEST(StartValues, ReleaseTheFunctionMemoryMark) {
    ModelInstance m;
    qel_dynamic_function_memory_t* pool = m.qel()->dyn_fcn_mem;
    char* before = pool->cur_pos;
    evaluate(m);
    EXPECT_EQ(pool->cur_pos, before);
}

TEST(StartValues, ASecondEvaluationGivesTheSameValues) {
    ModelInstance m;
    evaluate(m);
    // A copy, because the second evaluation writes into the same vector.
    std::vector<double> first(m.z(), m.z() + zolmar5_test::kVectorSize);
    std::vector<std::string> first_strings;
    for (int i = 0; i < zolmar5_test::kStringCount; ++i) first_strings.push_back(m.str(i));
    evaluate(m);
    // Comparing bytes is stricter than comparing with ==, since it tells 0.0 from -0.0 and accepts
    // a NaN with the same bits. It covers the whole vector, so entries without a start value must
    // also stay as they were.
    EXPECT_EQ(std::memcmp(first.data(), m.z(), first.size() * sizeof(double)), 0);
    for (int i = 0; i < zolmar5_test::kStringCount; ++i) EXPECT_EQ(m.str(i), first_strings[i]) << i;
}

// The reference is taken before the parameters are changed, and the inner block ends the first
// instance before the second is built. Since whole vectors are compared, entries without a start
// value also have to begin equal in both instances.
TEST(StartValues, ARebuiltInstanceGetsTheStartValuesBack) {
    std::vector<double> reference;
    {
        ModelInstance m;
        evaluate(m);
        reference.assign(m.z(), m.z() + zolmar5_test::kVectorSize);
        // an importer changes parameters before the instance is reset
        m.at(187) = 9.0;
        // Changes an entry that piece 2 writes, while 187 lies in the range of piece 0, so the
        // final checks cover start values from two pieces.
        m.at(21603) = 6.0;
    }
    ModelInstance rebuilt;
    evaluate(rebuilt);
    EXPECT_EQ(std::memcmp(reference.data(), rebuilt.z(), reference.size() * sizeof(double)), 0);
    EXPECT_EQ(rebuilt.at(187), 5.0);
    EXPECT_EQ(rebuilt.at(21603), 3.0);
}

// A runtime option by name and the value expected in its entry of the variable vector. Entries are
// looked up by name, so the rows may stand in any order.
struct OptionStart {
    const char* name;
    double value;
};

/* The runtime options and their start values. */
const OptionStart kOptions[] = {
    {"_block_jacobian_check", 0}, {"_block_jacobian_check_tol", 1e-6},
    {"_block_solver_experimental_mode", 0}, {"_block_solver_profiling", 0},
    {"_cs_experimental_mode", 0}, {"_cs_profiling", 0}, {"_cs_rel_tol", 1e-6}, {"_cs_solver", 0},
    {"_cs_step_size", 0.001}, {"_enforce_bounds", 1}, {"_events_default_tol", 1e-10},
    {"_events_tol_factor", 1e-4}, {"_iteration_variable_scaling", 1}, {"_log_level", 3},
    {"_log_start_time", -1e20}, {"_log_stop_time", 1e20}, {"_mathematical_domain_warnings_limit", -1},
    {"_nle_active_bounds_mode", 0}, {"_nle_brent_ignore_error", 0},
    {"_nle_jacobian_calculation_mode", 0},
    {"_nle_jacobian_finite_difference_delta", 1.490116119384766e-08},
    {"_nle_jacobian_update_mode", 2}, {"_nle_solver_check_jac_cond", 0},
    {"_nle_solver_default_tol", 1e-10}, {"_nle_solver_exit_criterion", 3},
    {"_nle_solver_max_iter", 100}, {"_nle_solver_max_iter_no_jacobian", 10},
    {"_nle_solver_max_residual_scaling_factor", 1e10},
    {"_nle_solver_min_residual_scaling_factor", 1e-10}, {"_nle_solver_min_tol", 1e-12},
    {"_nle_solver_regularization_tolerance", -1}, {"_nle_solver_step_limit_factor", 10},
    {"_nle_solver_tol_factor", 1e-4}, {"_nle_solver_use_last_integrator_step", 1},
    {"_nle_solver_use_nominals_as_fallback", 1}, {"_rescale_after_singular_jac", 1},
    {"_rescale_each_step", 0}, {"_residual_equation_scaling", 1}, {"_runtime_log_to_file", 0},
    {"_time_events_default_tol", 2.220446049250313e-14}, {"_use_Brent_in_1d", 1},
    {"_use_jacobian_equilibration", 0}, {"_use_newton_for_brent", 1},
};

TEST(StartValues, GiveEveryRuntimeOptionItsStartValue) {
    ModelInstance m;
    evaluate(m);
    // Ties the table to the library's option list: an option added or removed there stops the test
    // here until the table has the same number of rows.
    ASSERT_EQ(sizeof kOptions / sizeof kOptions[0], (size_t)fmi_runtime_options_map_length);
    for (const OptionStart& o : kOptions) {
        int index = get_option_index(o.name);
        // Index 0 counts as an unknown name. The assertion ends the test at once, so entry 0 is
        // not compared in place of the option.
        ASSERT_NE(index, 0) << o.name;
        EXPECT_EQ(m.at(index), o.value) << o.name;
    }
}

// Follows the options one step further, from the variable vector into the options structure. The
// evaluation has to come first, because the update takes the values that the vector holds at that
// moment.
TEST(StartValues, BecomeTheRuntimeOptionsWhenTheOptionsAreRead) {
    ModelInstance m;
    evaluate(m);
    qel_update_runtime_options(m.qel());
    const qel_options_t& o = m.qel()->options;
    const qel_block_solver_options_t& b = o.block_solver_options;
    EXPECT_EQ(o.log_options->user_log_level, 3);
    EXPECT_EQ(o.cs_step_size, 0.001);
    EXPECT_EQ(o.mathematical_domain_warnings_limit, -1);
    EXPECT_EQ(o.time_events_default_tol, 2.220446049250313e-14);
    EXPECT_EQ(b.max_iter, 100);
    // The vector holds modes as plain numbers: the start value 2 of _nle_jacobian_update_mode has
    // to arrive as this enumerator, and the 3 of _nle_solver_exit_criterion as the one below.
    // Renumbering either enumeration would change what a stored start value selects.
    EXPECT_EQ(b.jacobian_update_mode, qel_reuse_jacobian_update_mode);
    EXPECT_EQ(b.solver_exit_criterion_mode, qel_exit_criterion_hybrid);
    EXPECT_EQ(b.jacobian_finite_difference_delta, 1.490116119384766e-08);
    EXPECT_EQ(b.use_newton_for_brent, 1);
    EXPECT_EQ(b.start_from_last_integrator_step, 1);
    EXPECT_EQ(b.use_Brent_in_1d_flag, 1);
    EXPECT_EQ(o.cs_solver, 0);
}

}  // namespace
