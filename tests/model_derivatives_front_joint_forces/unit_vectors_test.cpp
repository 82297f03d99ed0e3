/* The normalisation guards: each unit vector (and that of its negation) is
 * divided by its length, formed again per element, only when the stored
 * length is at least 1e-13; below it, and for a length that is not a
 * number, each element is divided by 1e-13 without a checked call. */
#include <gtest/gtest.h>

#include <math.h>

#include <string>

#include "front_forces_fixture.h"

namespace {

using zolmar5_test::Zolmar5Model;
using zolmar5_trace::Event;

/* One pair of guarded unit vectors and how to give its vector a value. */
struct Guard {
    const char* name;
    model_piece_t piece;
    int vector;      /* the input vector, or -1: the lower arm's r0 - r_b */
    int length, unit, neg_length, neg_unit;
    const char* path; /* in every text of the pair */
};

struct Length {
    const char* name;
    double x;
    bool checked;
    double unit[3], neg_unit[3];
};

const Guard kGuards[] = {
    {"LeftLowerArm", model_ode_derivatives_11, -1, 37753, 23011, 37752, 23008,
     "leftLinkage.lowerArm.n2_axial_vector"},
    {"RightKingPin", model_ode_derivatives_12, 24771, 37766, 24774, 37767, 24777,
     "rightLinkage.steerAndUpperJoints.kingPin.n1_axial_vector"},
    {"LeftSteerLink", model_ode_derivatives_11, 23779, 37760, 23782, 37761, 23785,
     "leftLinkage.steerAndUpperJoints.steerLink.n1_axial_vector"},
    {"StabilizerRod", model_ode_derivatives_12, 25737, 37774, 25779, 37775, 25782,
     "stabilizer.leftLinkage.link2.motion.rRod_0"},
};

const Length kLengths[] = {
    {"AtTheBound", 1e-13, true, {1.0, 0.0, 0.0}, {-1.0, -0.0, -0.0}},
    {"BelowTheBound", 5e-14, false, {0.5, 0.0, 0.0}, {-0.5, -0.0, -0.0}},
    {"Zero", 0.0, false, {0.0, 0.0, 0.0}, {-0.0, -0.0, -0.0}},
    {"NotANumber", NAN, false, {NAN, 0.0, 0.0}, {NAN, -0.0, -0.0}},
};

class UnitVectors : public ::testing::TestWithParam<std::tuple<Guard, Length>> {};

void expect_same(double got, double want, const char* what, int k) {
    if (isnan(want)) {
        EXPECT_TRUE(isnan(got)) << what << k;
    } else {
        EXPECT_EQ(got, want) << what << k;
        EXPECT_EQ(signbit(got), signbit(want)) << what << k;
    }
}

TEST_P(UnitVectors, TakeTheCheckedDivisionOnlyFromTheBoundOn) {
    const Guard& g = std::get<0>(GetParam());
    const Length& l = std::get<1>(GetParam());
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    if (g.vector < 0) {
        /* the lower arm's axis points from the outer ball joint r_b to r0 */
        front_forces_test::set_vector(m, 22952, l.x, 0.0, 0.0);
        front_forces_test::set_vector(m, 23540, 0.0, 0.0, 0.0);
    } else {
        front_forces_test::set_vector(m, g.vector, l.x, 0.0, 0.0);
    }
    m.clear_log();
    std::vector<Event> events;
    ASSERT_EQ(m.run_traced(g.piece, &events), 0);

    if (!isnan(l.x)) {
        EXPECT_EQ(m.at(g.length), fabs(l.x));
        EXPECT_EQ(m.at(g.neg_length), fabs(l.x));
    } else {
        EXPECT_TRUE(isnan(m.at(g.length)));
    }
    for (int k = 0; k < 3; ++k) {
        expect_same(m.at(g.unit + k), l.unit[k], "unit ", k);
        expect_same(m.at(g.neg_unit + k), l.neg_unit[k], "negated unit ", k);
    }

    int roots = 0, divisions = 0;
    for (const auto& c : zolmar5_test::calls(events)) {
        if (c.second.find(g.path) == std::string::npos) continue;
        if (c.first == "qel_sqrt_equation") ++roots;
        if (c.first == "qel_divide_equation") ++divisions;
    }
    EXPECT_EQ(roots, l.checked ? 8 : 2);
    EXPECT_EQ(divisions, l.checked ? 6 : 0);
    for (const zolmar5_test::LogLine& line : m.lines()) {
        EXPECT_NE(line.category, logWarning) << line.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Guards, UnitVectors, ::testing::Combine(::testing::ValuesIn(kGuards), ::testing::ValuesIn(kLengths)),
    [](const ::testing::TestParamInfo<std::tuple<Guard, Length>>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

}  // namespace
