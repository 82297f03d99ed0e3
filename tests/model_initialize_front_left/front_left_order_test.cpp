/* Initialization pieces 0 and 1 as wholes: what they write and in which
 * order, what they read before writing it, the runtime calls they make,
 * and their result when the equations meet domain problems. */
#include <math.h>

#include <set>

#include "expected_writes_0_1.h"
#include "front_left_fixture.h"
#include "section_texts_0_1.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

std::vector<int> concatenated(const std::vector<WriteSection>& sections) {
    std::vector<int> out;
    for (const WriteSection& s : sections) out.insert(out.end(), s.entries.begin(), s.entries.end());
    return out;
}

class PieceOrder01 : public Pieces01 {
protected:
    std::vector<Event> traced(model_piece_t piece) {
        std::vector<Event> events;
        EXPECT_EQ(model.run_traced(piece, &events), 0);
        return events;
    }
};

TEST_F(PieceOrder01, ExpectedOrdersNameEveryEntryOnce) {
    /* A guard on the expectations: a repeated entry in them would hide a
     * repeated write. */
    for (const std::vector<int>& entries :
         {concatenated(expected_sections_0()), concatenated(expected_sections_1())}) {
        std::set<int> unique(entries.begin(), entries.end());
        EXPECT_EQ(unique.size(), entries.size());
    }
    EXPECT_EQ(concatenated(expected_sections_0()).size(), 850u + 24u);
    EXPECT_EQ(concatenated(expected_sections_1()).size(), 556u + 94u);
}

TEST_F(PieceOrder01, Piece0WritesItsEntriesOnceInOrder) {
    EXPECT_EQ(writes(traced(model_ode_initialize_0)), concatenated(expected_sections_0()));
}

TEST_F(PieceOrder01, Piece1WritesItsEntriesOnceInOrder) {
    run_piece0();
    EXPECT_EQ(writes(traced(model_ode_initialize_1)), concatenated(expected_sections_1()));
}

TEST_F(PieceOrder01, EachSectionWritesItsShareOfThePiece) {
    /* The sections are the pieces' parts in the same order, so that a
     * later piece sees the same entries from either. */
    const section_t sections0[] = {
        zolmar5::init01::body_start_state, zolmar5::init01::shaft_geometry,
        zolmar5::init01::body_velocities,  zolmar5::init01::shaft_rates,
        zolmar5::init01::inner_joints,     zolmar5::init01::steering_and_upright,
        zolmar5::init01::road_contact,     zolmar5::init01::contact_grid};
    const section_t sections1[] = {
        zolmar5::init01::contact_patch,     zolmar5::init01::arm_velocities,
        zolmar5::init01::upright_velocities, zolmar5::init01::tyre_longitudinal,
        zolmar5::init01::tyre_lateral,      zolmar5::init01::steering_frames,
        zolmar5::init01::spring_damper};
    const std::vector<WriteSection> expected0 = expected_sections_0();
    const std::vector<WriteSection> expected1 = expected_sections_1();
    ASSERT_EQ(expected0.size(), 8u);
    ASSERT_EQ(expected1.size(), 7u);
    for (size_t n = 0; n < 8; ++n) {
        SCOPED_TRACE(expected0[n].name);
        std::vector<Event> events;
        ASSERT_EQ(run_section_traced(sections0[n], &events), 0);
        EXPECT_EQ(writes(events), expected0[n].entries);
    }
    for (size_t n = 0; n < 7; ++n) {
        SCOPED_TRACE(expected1[n].name);
        std::vector<Event> events;
        ASSERT_EQ(run_section_traced(sections1[n], &events), 0);
        EXPECT_EQ(writes(events), expected1[n].entries);
    }
}

TEST_F(PieceOrder01, NoEntryIsReadBeforeTheStatementThatWritesIt) {
    /* Only the two initial switches and the rack state's hold division
     * read the value they replace. */
    std::vector<int> early = reads_before_write(traced(model_ode_initialize_0));
    std::set<int> unique(early.begin(), early.end());
    EXPECT_EQ(unique, (std::set<int>{21987, 38180, 38181}));
    EXPECT_EQ(reads_before_write(traced(model_ode_initialize_1)), std::vector<int>{});
}

TEST_F(PieceOrder01, CheckedMathematicsCountsOfBothPieces) {
    std::vector<Event> zero = traced(model_ode_initialize_0);
    EXPECT_EQ(count_calls(zero, "qel_turn_switch"), 2);
    EXPECT_EQ(count_calls(zero, "qel_divide_hold_equation"), 1);
    EXPECT_EQ(count_calls(zero, "qel_asin_equation"), 1);
    EXPECT_EQ(count_calls(zero, "qel_atan2_equation"), 2 + 15);
    EXPECT_EQ(count_calls(zero, "qel_cos_equation"), 3 + 3 + 15);
    EXPECT_EQ(count_calls(zero, "qel_sin_equation"), 3 + 3 + 2 * 15 + 15);
    EXPECT_EQ(count_calls(zero, "qel_dynamic_function_free"), 1);
    std::vector<Event> one = traced(model_ode_initialize_1);
    EXPECT_EQ(count_calls(one, "qel_exp_equation"), 2);
    EXPECT_EQ(count_calls(one, "qel_asin_equation"), 1);
    EXPECT_EQ(count_calls(one, "qel_turn_switch"), 0);
    EXPECT_EQ(count_calls(one, "qel_dynamic_function_free"), 1);
    /* The release of the pieces' mark comes last. */
    EXPECT_EQ(calls(zero).back().first, "qel_dynamic_function_free");
    EXPECT_EQ(calls(one).back().first, "qel_dynamic_function_free");
}

TEST_F(PieceOrder01, CheckedOperationsCarryTheModelsTextsInOrder) {
    run_pieces();
    const struct {
        const char* name;
        section_t section;
        std::vector<std::string> texts;
    } cases[] = {
        {"shaft geometry", zolmar5::init01::shaft_geometry,
         {std::begin(kShaftGeometryTexts), std::end(kShaftGeometryTexts)}},
        {"steering frames", zolmar5::init01::steering_frames,
         {std::begin(kSteeringFramesTexts), std::end(kSteeringFramesTexts)}},
        {"spring and damper", zolmar5::init01::spring_damper,
         {std::begin(kSpringDamperTexts), std::end(kSpringDamperTexts)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Event> events;
        ASSERT_EQ(run_section_traced(c.section, &events), 0);
        EXPECT_EQ(checked_texts(events), c.texts);
    }
}

TEST_F(PieceOrder01, BothPiecesReturnZeroAfterWarningsAndNotANumber) {
    at(20898) = NAN;   /* a start angle rate: every velocity is NaN */
    at(5907) = 0.0;    /* the longitudinal wavelength */
    at(12242) = 0.0;   /* the nominal load */
    EXPECT_EQ(model.run(model_ode_initialize_0), 0);
    EXPECT_EQ(model.run(model_ode_initialize_1), 0);
    EXPECT_GE(model.count("DivideByZero"), 16);
    EXPECT_TRUE(isnan(at(22743)));
    EXPECT_TRUE(isnan(at(29477)));
}

TEST_F(PieceOrder01, TheStartStateIsConsistentForTheModelsData) {
    run_pieces();
    /* The front-left wheel stands on the road, loaded and not spinning
     * at rest; the shaft's vector in frame a is the same at both levels. */
    EXPECT_GT(at(29025), 0.0);
    EXPECT_TRUE(isfinite(at(22496)) && isfinite(at(22497)));
    EXPECT_TRUE(isfinite(at(21996)));
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(same_bits(at(37617 + k), at(25437 + k))) << k;
        EXPECT_TRUE(same_bits(at(21450 + k), at(25360 + k))) << k;
    }
    EXPECT_EQ(model.count("DivideByZero"), 0) << model.text();
}

}  // namespace
}  // namespace zolmar5_test
