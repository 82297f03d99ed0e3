/* The dependent start values and the dependent-parameter callback. */
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "zolmar5_model.h"

namespace {

using zolmar5_test::Zolmar5Model;
using zolmar5_trace::Event;

/* Targets in the order of assignment, and their sources. */
const int kTargets[95] = {
    21464, 21465, 21466, 21468, 21469, 21470, 21472, 21473, 21474, 21476, 21477, 21478,
    21979, 22031, 22032, 21980, 21981, 21982, 23407, 23408, 23409, 23794, 23797, 23845,
    23848, 25737, 25738, 25739, 25740, 25741, 25742, 25924, 25925, 25926, 25927, 25928,
    25929, 26690, 26691, 26692, 27075, 27078, 27126, 27129, 28599, 28600, 28601, 28602,
    28603, 28604, 28786, 28787, 28788, 28789, 28790, 28791, 29025, 29065, 21996, 29737,
    29777, 22000, 30449, 30489, 22004, 31161, 31201, 22008, 22009, 22010, 22011, 22012,
    22013, 22014, 22015, 22016, 22017, 22018, 22019, 22020, 31853, 22021, 22025, 22026,
    31935, 31947, 32023, 32035, 32111, 32123, 32201, 32213, 22024, 21977, 21978};
// Entry k feeds kTargets[k]. An index can stand here more than once: 9695 feeds four targets, and
// 12265 feeds 21464 at k = 0 and again 29065 at k = 57.
const int kSources[95] = {
    12265, 4653, 9695, 12305, 4848, 9695, 12345, 5043, 9695, 12385, 5238, 9695,
    163, 165, 167, 193, 195, 197, 6829, 6830, 6831, 1273, 1273, 1285,
    1285, 15463, 15464, 15465, 15463, 15464, 15465, 15511, 15512, 15513, 15511, 15512,
    15513, 8134, 8135, 8136, 3389, 3389, 3401, 3401, 16174, 16175, 16176, 16174,
    16175, 16176, 16222, 16223, 16224, 16222, 16223, 16224, 9076, 12265, 21467, 9254,
    12305, 21471, 9432, 12345, 21475, 9610, 12385, 21479, 18178, 18180, 18185, 19817,
    19818, 19822, 19819, 19820, 19821, 20898, 20899, 20900, 9707, 16488, 9747, 9749,
    9754, 9755, 9813, 9814, 9872, 9873, 9931, 9932, 5445, 5867, 5868};

TEST(DependentStartValues, CopiesTheirSourcesInOrderFourScaledBy096) {
    Zolmar5Model m;
    // A source listed twice keeps the value of its last k, so 12265 ends as 1 + 0.37 * 57 = 22.09.
    // The comparison below reads the sources back from the model, so such overwrites do not
    // disturb it.
    for (int k = 0; k < 95; ++k) m.at(kSources[k]) = 1.0 + 0.37 * k;
    // This has to follow the loop, which has just put non-zero values here at k = 58, 61, 64 and
    // 67.
    m.at(21467) = m.at(21471) = m.at(21475) = m.at(21479) = 0.0; /* before initialization */
    std::vector<Event> events;
    ASSERT_EQ(m.run_traced(model_init_eval_dependent_variables, &events), 0);
    EXPECT_EQ(zolmar5_test::writes(events), std::vector<int>(kTargets, kTargets + 95));
    EXPECT_TRUE(zolmar5_test::reads_before_write(events).empty());
    for (int k = 0; k < 95; ++k) {
        // The scaling belongs to the assignment, not to the source: with 22.09 in 12265, target
        // 21464 gets 0.96 * 22.09, while 29065 gets 22.09 itself.
        const bool scaled = k == 0 || k == 3 || k == 6 || k == 9;
        const double expected = scaled ? 0.96 * m.at(kSources[k]) : m.at(kSources[k]);
        EXPECT_EQ(m.at(kTargets[k]), expected) << kTargets[k];
    }
    /* the four wheel states of a new instance start at 0 */
    for (int wheel_state : {21996, 22000, 22004, 22008}) EXPECT_EQ(m.at(wheel_state), 0.0);
    /* shared sources give identical values */
    EXPECT_EQ(m.at(21466), m.at(21478));
    EXPECT_EQ(memcmp(&m.at(25737), &m.at(25740), 3 * sizeof(double)), 0);
    EXPECT_EQ(m.at(23794), m.at(23797));
}

int counting_piece(qel_t*);
// The piece table holds plain function pointers that carry no state, so the count goes through a
// global, which the test resets before use.
int g_pieces_run = 0;
int counting_piece(qel_t*) {
    ++g_pieces_run;
    return 0;
}

/* With every piece in place the callback evaluates once per change and
 * never after initialization. */
TEST(DependentCallback, RunsAllPiecesThenTheStartValuesOnlyWhenMarked) {
    Zolmar5Model m;
    // The table is shared by the whole test program, so it is put back at the end. The checks in
    // between are EXPECTs, which carry on after a failure and so let the restore run.
    model_piece_t saved[N_dependent_parameter_pieces];
    memcpy(saved, model_init_eval_dependent_parameters_pieces, sizeof saved);
    for (model_piece_t& p : model_init_eval_dependent_parameters_pieces) p = counting_piece;
    g_pieces_run = 0;
    // The stub pieces write nothing, so 0.96 * 0.3 in 21464 has to come from the start-value step
    // after them.
    m.at(12265) = 0.3;
    EXPECT_EQ(qel_init_eval_dependent(m.qel()), 0);
    EXPECT_EQ(g_pieces_run, 19);
    EXPECT_EQ(m.at(21464), 0.96 * 0.3);
    // Nothing was marked since the first call, so the count stays at 19.
    EXPECT_EQ(qel_init_eval_dependent(m.qel()), 0);
    EXPECT_EQ(g_pieces_run, 19);
    // The mark alone would ask for an evaluation; with is_initialized set it must have no effect.
    m.qel()->recompute_init_dependent = 1;
    m.qel()->is_initialized = 1;
    EXPECT_EQ(qel_init_eval_dependent(m.qel()), 0);
    EXPECT_EQ(g_pieces_run, 19);
    memcpy(model_init_eval_dependent_parameters_pieces, saved, sizeof saved);
}

}  // namespace
