/* Initialization pieces 15 to 17: the entries 15 and 16 write, once each,
 * the cuts between the pieces, and values of the shared forms and of the
 * closing summaries on small fixtures. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "zolmar5_model.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;
using zolmar5_trace::Kind;

int piece15(qel_t* qel) { return model_ode_initialize_15(qel); }
int piece16(qel_t* qel) { return model_ode_initialize_16(qel); }
int piece17(qel_t* qel) { return model_ode_initialize_17(qel); }

class JointLoadPieces : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(model.evaluate_parameters(), 0) << model.text(); }
    Zolmar5Model model{3};
};

std::map<int, int> write_counts(const std::vector<Event>& events) {
    std::map<int, int> counts;
    for (const Event& e : events) {
        if (e.kind == Kind::Write) ++counts[e.index];
    }
    return counts;
}

TEST_F(JointLoadPieces, EachWritesItsEntriesOnce) {
    struct Case {
        model_piece_t piece;
        size_t distinct;
    };
    for (const Case& c : {Case{piece15, 526}, Case{piece16, 529}, Case{piece17, 460}}) {
        std::vector<Event> events;
        EXPECT_EQ(model.run_traced(c.piece, &events), 0) << model.text();
        const std::map<int, int> counts = write_counts(events);
        EXPECT_EQ(counts.size(), c.distinct);
        /* Pieces 15 and 16 stay within the algebraic variables. */
        if (c.piece != piece17) {
            EXPECT_GE(counts.begin()->first, 22824);
            EXPECT_LE(counts.rbegin()->first, 37803);
        }
        for (const auto& [index, n] : counts) {
            EXPECT_EQ(n, 1) << index;
        }
        EXPECT_TRUE(reads_before_write(events).empty());
    }
}

TEST_F(JointLoadPieces, CutsFallInsideTheirGroups) {
    std::vector<Event> events15, events16;
    ASSERT_EQ(model.run_traced(piece15, &events15), 0);
    ASSERT_EQ(model.run_traced(piece16, &events16), 0);
    const std::vector<int> w15 = writes(events15), w16 = writes(events16);
    ASSERT_FALSE(w15.empty());
    ASSERT_FALSE(w16.empty());
    /* Piece 15 ends with the stored length of the front-right stabilizer
     * link 1's axis; piece 16 ends with the first world component of the
     * rear-left link 2's joint-2 force. */
    EXPECT_EQ(w15.back(), 37776);
    EXPECT_EQ(w16.back(), 36595);
    /* Piece 16 opens with that normalisation's components, tested against
     * the stored length before the first of them is written. */
    const auto first_write = std::find_if(events16.begin(), events16.end(),
                                          [](const Event& e) { return e.kind == Kind::Write; });
    EXPECT_TRUE(std::any_of(events16.begin(), first_write,
                            [](const Event& e) { return e.kind == Kind::Read && e.index == 37776; }));
}

void set(Zolmar5Model& model, int first, std::initializer_list<double> values) {
    for (double v : values) model.at(first++) = v;
}

/* The front-left lower arm's axial vector n = rA - rB, normalised in both
 * senses: at or above 1e-13 by its length, below it (or for a length that
 * is not a number) by 1e-13, never with a warning. */
TEST_F(JointLoadPieces, GuardedNormalisationOfTheLowerArmAxis) {
    const int rA = 22952, rB = 23540, minus_unit = 23008, unit = 23011, length = 37753;
    struct Case {
        double n1;
        double unit1;
        double minus_unit1;
        bool divided;
    };
    const Case cases[] = {
        {0.0, 0.0, -0.0, false},
        {5e-14, 0.5, -0.5, false},
        {1e-13, 1.0, -1.0, true},
        {NAN, NAN, NAN, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n1);
        set(model, rA, {c.n1, 0.0, 0.0});
        set(model, rB, {0.0, 0.0, 0.0});
        model.clear_log();
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(piece15, &events), 0);
        const std::string text =
            "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.n2_axial_vector[1] / "
            "sqrt(vehicle.chassis.frontSuspension.leftLinkage.lowerArm.n2_axial_vector[1] * "
            "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.n2_axial_vector[1] + "
            "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.n2_axial_vector[2] * "
            "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.n2_axial_vector[2] + "
            "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.n2_axial_vector[3] * "
            "vehicle.chassis.frontSuspension.leftLinkage.lowerArm.n2_axial_vector[3])";
        const auto all = calls(events);
        const bool divided =
            std::find(all.begin(), all.end(), std::make_pair(std::string("qel_divide_equation"), text)) !=
            all.end();
        EXPECT_EQ(divided, c.divided);
        if (isnan(c.n1)) {
            EXPECT_TRUE(isnan(model.at(length)));
            EXPECT_TRUE(isnan(model.at(unit)));
            EXPECT_TRUE(isnan(model.at(minus_unit)));
        } else {
            EXPECT_EQ(model.at(length), c.n1);
            EXPECT_DOUBLE_EQ(model.at(unit), c.unit1);
            EXPECT_DOUBLE_EQ(model.at(minus_unit), c.minus_unit1);
            EXPECT_EQ(signbit(model.at(minus_unit)), signbit(c.minus_unit1));
            EXPECT_EQ(model.at(unit + 1), 0.0);
            EXPECT_TRUE(signbit(model.at(minus_unit + 1)));
        }
        EXPECT_FALSE(model.logged("DivideByZero")) << model.text();
    }
}

/* The front-right lower inner joints share their centre's load: the two
 * shares add up to it. */
TEST_F(JointLoadPieces, ForcePairSharesAddUpToTheLoad) {
    const int F = 24030, M0 = 24010, f1 = 24016, f2 = 24022;
    set(model, F, {1200.0, -35.5, 4100.25});
    set(model, M0, {12.0, -80.0, 3.5});
    ASSERT_EQ(model.run(piece15), 0) << model.text();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(model.at(f1 + k) + model.at(f2 + k), model.at(F + k), 1e-9 * 4100.25) << k;
    }
    EXPECT_NE(model.at(f1), model.at(f2));
}

TEST_F(JointLoadPieces, ForcePairAtOnePointStopsThePiece) {
    /* The front-left joints' positions made equal: piece 15's first call. */
    const int r1 = 10362, r2 = 10365, f2 = 22824;
    set(model, r2, {model.at(r1), model.at(r1 + 1), model.at(r1 + 2)});
    model.at(f2) = 123.0;
    EXPECT_EQ(model.run(piece15), -1);
    EXPECT_TRUE(model.logged("Points in a force pair calculation cannot be at the same location"))
        << model.text();
    EXPECT_EQ(model.at(f2), 123.0);
}

/* The steering shaft's joint angle at end a from a clamped cosine. */
TEST_F(JointLoadPieces, SteeringShaftAngleClampsItsCosine) {
    const int T2 = 25330, angle = 25317;
    model.at(T2) = nextafter(1.0, 2.0);
    model.clear_log();
    ASSERT_EQ(model.run(piece15), 0);
    EXPECT_EQ(model.at(angle), 0.0);
    EXPECT_EQ(model.count("RangeError"), 0) << model.text();

    model.at(T2) = -nextafter(1.0, 2.0);
    ASSERT_EQ(model.run(piece15), 0);
    EXPECT_DOUBLE_EQ(model.at(angle), M_PI);

    model.at(T2) = NAN;
    model.clear_log();
    ASSERT_EQ(model.run(piece15), 0);
    EXPECT_TRUE(isnan(model.at(angle)));
    EXPECT_EQ(model.count("RangeError"), 1) << model.text();
    EXPECT_TRUE(model.logged(
        "acos(max(-1, min(1, vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,1])))"));
}


/* Reversing with a lateral velocity: the longitudinal velocity is floored
 * at 0.25 m/s for the angle. */
TEST_F(JointLoadPieces, SideslipAngleFloorsTheLongitudinalVelocity) {
    set(model, 22238, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    set(model, 22743, {0, 0, 0});
    set(model, 32361, {-1.0, 0.5, 0.0});
    ASSERT_EQ(model.run(piece17), 0) << model.text();
    EXPECT_EQ(model.at(31829), -1.0);
    EXPECT_EQ(model.at(31830), 0.5);
    EXPECT_EQ(model.at(31832), 1.1071487177940904);
    EXPECT_EQ(model.at(31833), (model.at(31797) * -1.0 - 0.5 * model.at(31796)) / 1.25);
}

TEST_F(JointLoadPieces, BatteryCellVoltagesOfNinetySixCells) {
    model.at(22024) = 384.0;
    model.at(32254) = 408.0;
    model.at(31862) = 384.0 - 408.0;
    model.at(21724) = 96.0;
    model.at(21725) = 96.0;
    ASSERT_EQ(model.run(piece17), 0) << model.text();
    EXPECT_EQ(model.at(31856), 4.0);
    EXPECT_EQ(model.at(31857), 4.25);
    EXPECT_EQ(model.at(31864), -0.25);
}

/* The closing block: mirrored angles, the loss energies started at zero and
 * the pre values no earlier piece sets. */
TEST_F(JointLoadPieces, ClosingBlockOfTheLastPiece) {
    qel_t* qel = model.qel();
    model.at(37830) = 0.0;
    model.at(37832) = NAN;
    for (int i : {22023, 22027, 22028, 22029, 22030}) model.at(i) = 5.0;
    model.at(37835) = 3.5;
    model.at(37836) = 4.5;
    for (int k = 0; k < 79; ++k) model.at(qel->offs_pre_boolean_d + k) = 1.0;
    ASSERT_EQ(model.run(piece17), 0);
    EXPECT_EQ(model.at(26025), 0.0);
    EXPECT_TRUE(signbit(model.at(26025)));
    EXPECT_TRUE(isnan(model.at(28889)));
    for (int i : {22023, 22027, 22028, 22029, 22030}) EXPECT_EQ(model.at(i), 0.0) << i;
    EXPECT_EQ(model.at(qel->offs_pre_real_d), 3.5);
    EXPECT_EQ(model.at(qel->offs_pre_real_d + 1), 4.5);
    const std::set<int> cleared = {0,  31, 32, 33, 34, 37, 38, 41, 42, 45, 46, 49, 50, 53, 54, 55, 56,
                                   59, 60, 63, 64, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78};
    for (int k = 0; k < 79; ++k) {
        EXPECT_EQ(model.at(qel->offs_pre_boolean_d + k), cleared.count(k) ? 0.0 : 1.0) << k;
    }
}

/* With every input well away from zero each guarded normalisation takes
 * its division branch: the checked calls of each piece, counted, the texts
 * the model gives for a few of them, and the release of the piece's mark
 * as its last call. */
TEST_F(JointLoadPieces, CheckedCallsAndTheirTexts) {
    for (int i = 22000; i <= 37803; ++i) model.at(i) = 0.1 + 0.9 * ((i * 7919) % 1000) / 1000.0;
    struct Case {
        model_piece_t piece;
        std::map<std::string, int> counts;
        std::vector<std::string> texts;
    };
#define FL "vehicle.chassis.frontSuspension.leftLinkage"
#define SHAFT "vehicle.chassis.frontSuspension.steering.steeringShaft"
    const Case cases[] = {
        {piece15,
         {{"qel_sqrt_equation", 167}, {"qel_divide_equation", 72}, {"qel_acos_equation", 2},
          {"qel_dynamic_function_free", 1}},
         {"sqrt(" FL ".lowerInnerJoints.fJ2[1] * " FL ".lowerInnerJoints.fJ2[1] + " FL
          ".lowerInnerJoints.fJ2[2] * " FL ".lowerInnerJoints.fJ2[2] + " FL ".lowerInnerJoints.fJ2[3] * " FL
          ".lowerInnerJoints.fJ2[3])",
          "sqrt(" FL ".lowerArm.summary_f_a_joint_axis * " FL ".lowerArm.summary_f_a_joint_axis + " FL
          ".lowerArm.summary_f_a_plane * " FL ".lowerArm.summary_f_a_plane + " FL
          ".lowerArm.summary_f_a_normal * " FL ".lowerArm.summary_f_a_normal)",
          "sqrt(temp_00019330[1] * temp_00019330[1] + temp_00019330[3] * temp_00019330[3])",
          "acos(max(-1, min(1, " SHAFT ".T_3[1,1] * " SHAFT ".n_4[1] + " SHAFT ".T_3[1,2] * " SHAFT
          ".n_4[2] + " SHAFT ".T_3[1,3] * " SHAFT ".n_4[3])))"}},
        {piece16,
         {{"qel_sqrt_equation", 180}, {"qel_divide_equation", 84}, {"qel_dynamic_function_free", 1}},
         {"vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[1] / "
          "sqrt(vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[1] * "
          "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[1] + "
          "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[2] * "
          "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[2] + "
          "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[3] * "
          "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[3])"}},
        {piece17,
         {{"qel_sqrt_equation", 29}, {"qel_divide_equation", 23}, {"qel_atan2_equation", 1},
          {"qel_dynamic_function_free", 1}},
         {"atan2(vehicle.chassis.summary_v_y, max(0.25, vehicle.chassis.summary_v_x))",
          "vehicle.powertrain.initVoltage.v / vehicle.powertrain.batteryPack.core.sensors.ngs",
          "sqrt(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[1] * "
          "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[1] + "
          "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[2] * "
          "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[2] + "
          "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[3] * "
          "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[3])"}},
    };
#undef FL
#undef SHAFT
    for (const Case& c : cases) {
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(c.piece, &events), 0);
        const auto all = calls(events);
        std::map<std::string, int> counts;
        std::set<std::string> texts;
        for (const auto& call : all) {
            ++counts[call.first];
            texts.insert(call.second);
        }
        EXPECT_EQ(counts, c.counts);
        for (const std::string& t : c.texts) EXPECT_EQ(texts.count(t), 1u) << t;
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back().first, "qel_dynamic_function_free");
    }
    EXPECT_FALSE(model.logged("DivideByZero"));
    EXPECT_FALSE(model.logged("RangeError"));
}

/* The simulation evaluates the same joint loads and summaries after its
 * torn block. From one set of inputs, its derivative pieces 11 to 16 and
 * initialization pieces 15 to 17 must give the same doubles, bit for bit,
 * wherever both write: the grouping of every sum is the same. Left out are
 * what only initialization does (the closing block) and what the
 * simulation forms in its state-derivative piece (the driver filters'
 * derivatives, the sensor's angular acceleration). */
int g_derivative_piece = 0;
int derivative_piece(qel_t* qel) { return model_ode_derivatives_pieces[g_derivative_piece](qel); }

TEST_F(JointLoadPieces, SameDoublesAsTheSimulation) {
    for (int i = 22000; i <= 37803; ++i) model.at(i) = 0.1 + 0.9 * ((i * 7919) % 1000) / 1000.0;
    for (g_derivative_piece = 11; g_derivative_piece <= 16; ++g_derivative_piece) {
        /* The simulation's checks, last in piece 16, may refuse these
         * inputs; everything compared here stands before them. */
        model.run(derivative_piece);
    }
    const std::vector<double> simulation(model.z(), model.z() + 37808);
    const std::set<int> own = {21465, 21469, 21473, 21477, 22023, 22027, 22028, 22029, 22030, 26025,
                               28889, 21975, 21976, 22469, 22470, 22471};
    int compared = 0;
    for (model_piece_t piece : {piece15, piece16, piece17}) {
        std::vector<Event> events;
        ASSERT_EQ(model.run_traced(piece, &events), 0);
        for (int w : writes(events)) {
            /* the pre values of the closing block lie beyond the algebraic part */
            if (w > 37807 || own.count(w)) continue;
            ++compared;
            EXPECT_EQ(memcmp(&simulation[w], &model.at(w), sizeof(double)), 0)
                << w << ": " << simulation[w] << " != " << model.at(w);
        }
    }
    EXPECT_EQ(compared, 526 + 529 + 460 - 16 - 35);
}

}  // namespace
}  // namespace zolmar5_test
