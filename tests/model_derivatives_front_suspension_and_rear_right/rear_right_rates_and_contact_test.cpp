/* Derivative piece 2: the rear-right linkage's rates and the rear-right
 * wheel's road contact and compression grid. */
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <set>
#include <vector>

#include "derivative_state.h"
#include "derivatives_loop_closure_forms.h"
#include "wrapped_calls.h"
#include "zolmar5_model.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

int index_of(const std::vector<int>& v, int x) {
    auto it = std::find(v.begin(), v.end(), x);
    return it == v.end() ? -1 : (int)(it - v.begin());
}
int warnings(const Zolmar5Model& model) {
    int n = 0;
    for (const LogLine& line : model.lines()) n += line.category == logWarning;
    return n;
}

class Piece2 : public ::testing::Test {
protected:
    Zolmar5Model model{3};
    DerivativeState state{model};
    void SetUp() override {
        state.apply(0.0);
        ASSERT_EQ(model.run(model_ode_derivatives_1), 0);
    }
};

TEST_F(Piece2, WritesIts873EntriesOnceEachWithoutReadingAheadAndReturnsZero) {
    CompiledCalls compiled;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_2, &events), 0);
    const std::vector<int> w = writes(events);
    EXPECT_EQ(w.size(), 873u);
    EXPECT_EQ(std::set<int>(w.begin(), w.end()).size(), 873u);
    EXPECT_TRUE(reads_before_write(events).empty());
    EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
    EXPECT_EQ(calls(events).back().first, "qel_dynamic_function_free");

    /* Inputs: the hub's state, 174 results of piece 0 and 51 of piece 1. */
    int states = 0, earlier = 0;
    for (int i : inputs(events)) {
        if (i >= 21983 && i <= 22038) ++states;
        else if (i >= 22039) ++earlier;
    }
    EXPECT_EQ(states, 1);
    EXPECT_EQ(earlier, 174 + 51);

    /* Nine compiled-function calls; the road is asked for contact point 4. */
    EXPECT_EQ(compiled.names(),
              (std::vector<std::string>{"maxWithoutEvent_d", "maxWithoutEvent_d", "maxWithoutEvent_d",
                                        "sG_plane", "uv2ez", "uv2ex", "uv2ez", "from_nxz",
                                        "meanValues22"}));
    EXPECT_EQ(compiled.contact_points(), (std::vector<int>{4, 4, 4, 4}));
}

TEST_F(Piece2, RunsItsGroupsInOrder) {
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_2, &events), 0);
    const std::vector<int> w = writes(events);
    /* Carried-over rates and frames: the first 51 statements. */
    const std::vector<int> carried = {
        23194, 23305, 23193, 23304, 23195, 23306, 36736, 36735, 36726, 36727, 36728, 36729, 36731,
        34756, 36730, 34755, 36737, 34757, 34753, 34752, 34754, 34750, 34749, 34751, 34744, 34743,
        34745, 28668, 28669, 28670, 28665, 28666, 28667, 28662, 28663, 28664, 28481, 28482, 28483,
        28478, 28479, 28480, 28475, 28476, 28477, 28158, 28167, 28170, 26966, 26975, 26978};
    EXPECT_EQ(std::vector<int>(w.begin(), w.begin() + 51), carried);
    /* The groups' first statements, in the piece's order. */
    const int firsts[] = {35554, 28793, 35618, 27917, 28159, 31719, 31663, 31427, 31282};
    std::vector<int> at;
    for (int f : firsts) at.push_back(index_of(w, f));
    EXPECT_EQ(at[0], 51);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    /* The hub frame's order. */
    const std::vector<int> hub = {
        31719, 31718, 27583, 27586, 27589, 32335, 32338, 32341, 31180, 27584, 27587, 27590, 32336,
        32339, 32342, 31181, 27655, 28421, 27598, 27574, 27613, 22410, 31168, 31165, 31667, 27656,
        28422, 27599, 27575, 27614, 22411, 31169, 31166, 31668, 27657, 28423, 27600, 27585, 27588,
        27591, 27576, 27615, 22412, 32337, 32340, 32343, 31182, 31170, 31167, 31669};
    EXPECT_EQ(std::vector<int>(w.begin() + at[5], w.begin() + at[6]), hub);
    /* The road contact ends with M2[3][1]; the cell centres end the piece. */
    EXPECT_EQ(w[at[7] - 1], 31325);
    EXPECT_EQ(std::vector<int>(w.end() - 24, w.end()), range(31525, 31548));
}

TEST_F(Piece2, ChecksItsRodsAndRoadTextsInOrder) {
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_2, &events), 0);
    const auto all = calls(events);
    /* 17 divisions in the linkage groups, then the wheel: two hub calls,
     * 4 × 4 normalisations' roots and 4 × 3 divisions, then 15 × 7 grid
     * calls and 15 cosines. */
    EXPECT_EQ(count_calls(events, "qel_cos_equation"), 1 + 15);
    EXPECT_EQ(count_calls(events, "qel_atan2_equation"), 15);
    EXPECT_EQ(count_calls(events, "qel_sqrt_equation"), 16 + 15);
    EXPECT_EQ(count_calls(events, "qel_sin_equation"), 1 + 15 * 3);
    std::vector<std::string> grid;
    for (const auto& c : all) {
        if (c.second.find("compressionProfile") != std::string::npos) grid.push_back(c.second);
    }
    ASSERT_EQ(grid.size(), 15u * 7 + 15);
    const std::string cp = "vehicle.chassis.wheel_4.contact.resultingContactPoint.geometric.compressionProfile";
    EXPECT_EQ(grid[0], "6.283185307179586 * " + cp + ".r1_G_grid[1,1,1] / ground.longitudinal_wavelength");
    EXPECT_EQ(grid[3], "sin(6.283185307179586 * " + cp + ".r1_G_grid[2,1,1] / ground.lateral_wavelength)");
    EXPECT_EQ(grid[7 * 14 + 4], "sqrt(" + cp + ".r1_C_grid[3,5,3] ^ 2 + " + cp + ".r1_C_grid[1,5,3] ^ 2)");
    EXPECT_EQ(grid[7 * 14 + 5], "atan2(" + cp + ".r1_C_grid[1,5,3], - " + cp + ".r1_C_grid[3,5,3])");
    EXPECT_EQ(grid[7 * 14 + 6], "sin(" + cp + ".r_S_grid[1,5,3])");
    EXPECT_EQ(grid[7 * 15 + 4], "cos(" + cp + ".r_S_grid[1,2,2])");
    /* The wheel axes' guarded normalisations: root, then root and division
     * per component. */
    std::vector<std::string> w1;
    for (const auto& c : all) {
        if (c.second.find("temp_00025496") != std::string::npos) w1.push_back(c.second);
    }
    const std::string root = "sqrt(temp_00025496 * temp_00025496 + temp_00025497 * temp_00025497 + "
                             "temp_00025498 * temp_00025498)";
    EXPECT_EQ(w1, (std::vector<std::string>{root, root, "temp_00025496 / " + root, root,
                                            "temp_00025497 / " + root, root,
                                            "temp_00025498 / " + root}));
}

/* ---- The wheel on a flat road. ---- */

class FlatRoad : public Piece2 {
protected:
    /* An upright wheel: the spin axis exactly along y. P's first row picks
     * the upright hub's third row, which T_up makes (0, 1, 0). */
    void stand_upright() {
        const double F33 = 0.9996573249755573;
        double y = 1.0 / F33;
        while (F33 * y > 1.0) y = nextafter(y, 0.0);
        while (F33 * y < 1.0) y = nextafter(y, 2.0);
        ASSERT_EQ(F33 * y, 1.0);
        put(model, 28424, Mat{Vec{0, 0, 0}, Vec{0, 0, 0}, Vec{0, y, 0}});
        put(model, 14022, Mat{Vec{0, 0, 1}, Vec{1, 0, 0}, Vec{0, 1, 0}});
        put(model, 14464, Mat{Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}});
        put(model, 28019, Vec{2.0, -0.7, 0.4});
    }
};

TEST_F(FlatRoad, HubAngleZeroGivesOneAndNegativeZero) {
    model.at(22007) = -model.at(5244);
    CompiledCalls flat(Road::Flat);
    ASSERT_EQ(model.run(model_ode_derivatives_2), 0);
    EXPECT_EQ(model.at(31717), 0.0);
    EXPECT_EQ(model.at(31719), 1.0);
    EXPECT_EQ(model.at(31718), 0.0);
    EXPECT_TRUE(std::signbit(model.at(31718)));
}

TEST_F(FlatRoad, ContactLiesBelowTheWheelCentreAndTheFramesAreTheWorldAxes) {
    stand_upright();
    model.at(5906) = 0.0;
    CompiledCalls flat(Road::Flat);
    model.clear_log();
    ASSERT_EQ(model.run(model_ode_derivatives_2), 0);
    EXPECT_EQ(warnings(model), 0) << model.text();
    const Vec centre = vec_at(model, 31667);
    EXPECT_EQ(vec_at(model, 31180), (Vec{0, 1, 0}));
    EXPECT_EQ(model.at(31663), centre[0]);
    EXPECT_EQ(model.at(31664), centre[1]);
    const double d = model.at(31201);
    EXPECT_EQ(d, centre[2]);
    ASSERT_GT(d, 0.0);
    EXPECT_EQ(vec_at(model, 31174), (Vec{0, 0, 1}));
    /* Wheel, contact and road axes coincide: M1 and M2 are the identity. */
    const Mat I = {Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}};
    EXPECT_EQ(mat_at(model, 31310), I);
    EXPECT_EQ(mat_at(model, 31319), I);
    EXPECT_EQ(mat_at(model, 31301), I);
    for (int k = 0; k < 15; ++k) {
        /* Amplitude 0: every height is a zero. */
        EXPECT_EQ(model.at(31427 + k), 0.0) << k;
        /* The ground point lies straight below the tread point. */
        EXPECT_EQ(model.at(31502 + k), -d) << k;
        EXPECT_NEAR(model.at(31271 + k), model.at(18048 + k), 1e-15) << k;
    }
    /* Grid points [3, j]: the unloaded grid's angle 0. */
    for (int k : {6, 7, 8}) {
        ASSERT_EQ(model.at(18033 + k), 0.0);
        EXPECT_EQ(model.at(31211 + k), model.at(19236 + k) - d) << k;
        EXPECT_EQ(model.at(31256 + k), 0.0) << k;
        EXPECT_EQ(model.at(31241 + k), -model.at(31286 + k)) << k;
    }
}

TEST_F(FlatRoad, CellCentresAverageTheirFourCornersLayerByLayer) {
    CompiledCalls flat(Road::Flat);
    ASSERT_EQ(model.run(model_ode_derivatives_2), 0);
    const int layer[3] = {31226, 31271, 31241}; /* along w1, w2, w3 */
    for (int l = 0; l < 3; ++l) {
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 2; ++b) {
                auto X = [&](int i, int j) { return model.at(layer[l] + 3 * i + j); };
                const double mean = (((X(a, b) + X(a + 1, b)) + X(a, b + 1)) + X(a + 1, b + 1)) * 0.25;
                EXPECT_EQ(model.at(31525 + 8 * l + 2 * a + b), mean) << l << a << b;
            }
        }
    }
    /* The grid points' w3 components. */
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(model.at(31241 + k), cos(model.at(31256 + k)) * (-model.at(31286 + k)));
    }
}

TEST_F(Piece2, ARoadWithoutContactMakesTheEvaluationFail) {
    CompiledCalls none(Road::NoContact);
    model.clear_log();
    EXPECT_EQ(model.run(model_ode_derivatives_2), -1);
    /* The road's own text reaches the log as the Modelica error. */
    EXPECT_TRUE(model.logged("ModelicaError")) << model.text();
    EXPECT_TRUE(model.logged("test road: no contact below the wheel")) << model.text();
    /* Nothing after the search ran. */
    EXPECT_EQ(none.names().back(), "sG_plane");
}

/* ---- The rods' lever arms. ---- */

TEST_F(Piece2, LeverArmsAreKeptAwayFromZero) {
    /* The king pin rod's lever arm is (e_k × r_k)[2] when the rod runs
     * along y of an upper arm aligned with the world. */
    const Mat I = {Vec{1, 0, 0}, Vec{0, 1, 0}, Vec{0, 0, 1}};
    put(model, 28436, I);
    put(model, 27646, I);
    put(model, 27889, Vec{0, 1, 0});
    put(model, 18811, Vec{0, 0, 1});
    const double nan = NAN;
    struct Case {
        double x, clamped;
    };
    for (Case c : {Case{0.0, -1e-10}, Case{5e-11, 1e-10}, Case{-5e-11, -1e-10}, Case{4e-10, 4e-10},
                   Case{-4e-10, -4e-10}, Case{nan, -1e-10}}) {
        SCOPED_TRACE(c.x);
        put(model, 18823, Vec{c.x, 0, 0});
        ASSERT_EQ(model.run(model_ode_derivatives_2), 0);
        if (std::isnan(c.x)) {
            EXPECT_TRUE(std::isnan(model.at(27887)));
        } else {
            EXPECT_EQ(model.at(27887), c.x);
        }
        EXPECT_EQ(model.at(27888), c.clamped);
    }
    /* The stabilizer's drop link and the steer link clamp the same way. */
    EXPECT_EQ(model.at(28784), zolmar5::d12::lever_clamp(model.at(28783)));
    EXPECT_EQ(model.at(28125), zolmar5::d12::lever_clamp(model.at(28124)));
}

/* ---- A whole evaluation. ---- */

TEST_F(Piece2, AMovingStateLogsNothingAndRepeatsBitForBit) {
    CompiledCalls flat(Road::Flat);
    model.clear_log();
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_2, &events), 0);
    EXPECT_EQ(warnings(model), 0) << model.text();
    std::vector<double> first;
    for (int i : writes(events)) first.push_back(model.at(i));
    for (double v : first) EXPECT_TRUE(std::isfinite(v));
    ASSERT_EQ(model.run(model_ode_derivatives_2), 0);
    size_t k = 0;
    for (int i : writes(events)) {
        double a = first[k++], b = model.at(i);
        EXPECT_EQ(memcmp(&a, &b, sizeof a), 0) << i;
    }
    /* Fixed vectors' rates are zero. */
    for (int i : {35650, 35651, 35652, 35683, 35684, 35685, 35545, 35546, 35547, 32226, 32227}) {
        EXPECT_EQ(model.at(i), 0.0) << i;
    }
    EXPECT_EQ(model.at(31717), model.at(5244) + model.at(22007));
}

}  // namespace
}  // namespace zolmar5_test

namespace zolmar5_test {
namespace {

/* After the real piece 0 on the model's start values and road. */
TEST(PiecesAfterPiece0, RunInSequenceOnTheRoadFile) {
    Zolmar5Model model(3);
    ASSERT_EQ(model.evaluate_parameters(), 0);
    model.at(21462) = 1.0; /* the shaft's signs, which the initialization fixes */
    model.at(21463) = 1.0;
    CompiledCalls real(Road::Real);
    ASSERT_EQ(model.run(model_ode_derivatives_0), 0);
    std::vector<zolmar5_trace::Event> one, two;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_1, &one), 0);
    ASSERT_EQ(model.run_traced(model_ode_derivatives_2, &two), 0);
    for (int i : writes(one)) EXPECT_TRUE(std::isfinite(model.at(i))) << i;
    EXPECT_EQ(writes(two).size(), 873u);
    /* The rear-right wheel stands over the road near its contact point. */
    EXPECT_NEAR(model.at(31201), model.at(31669), 0.01);
    EXPECT_EQ(real.contact_points(), (std::vector<int>{4, 4, 4, 4}));
}

}  // namespace
}  // namespace zolmar5_test
