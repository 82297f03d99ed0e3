/* Initialization pieces 4 and 5 as whole pieces: what each writes (once
 * each, group after group, nothing read before it is written), the checked
 * operations and compiled functions each calls, and their status. */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "compiled_calls_4_5.h"
#include "support_4_5.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

class InitializationPieces : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(model.evaluate_parameters(), 0);
        standing_chassis(model);
    }

    /* Runs piece 4 (and then piece 5 when asked) and returns the traced
     * events of the last piece run. */
    std::vector<Event> traced(model_piece_t piece) {
        std::vector<Event> events;
        EXPECT_EQ(model.run_traced(piece, &events), 0);
        return events;
    }

    Zolmar5Model model{3};
};

struct WriteSummary {
    std::vector<int> order;        /* every write */
    int algebraic = 0;
    std::set<int> others;          /* writes outside the algebraic variables */
    bool duplicates = false;
};

WriteSummary summarize(const qel_t* qel, const std::vector<Event>& events) {
    WriteSummary s;
    s.order = writes(events);
    std::set<int> seen;
    for (int i : s.order) {
        if (!seen.insert(i).second) s.duplicates = true;
        if (algebraic(qel, i)) {
            ++s.algebraic;
        } else {
            s.others.insert(i);
        }
    }
    return s;
}

/* Each group starts with its first entry right after the previous group's
 * last one. */
struct GroupBounds {
    int first, last;
};

void expect_groups(const std::vector<int>& order, const std::vector<GroupBounds>& groups) {
    std::vector<size_t> starts;
    for (const GroupBounds& g : groups) {
        const auto it = std::find(order.begin(), order.end(), g.first);
        ASSERT_NE(it, order.end()) << "group starting at " << g.first;
        starts.push_back(it - order.begin());
    }
    EXPECT_EQ(starts.front(), 0u);
    for (size_t k = 0; k < groups.size(); ++k) {
        const size_t end = k + 1 < groups.size() ? starts[k + 1] - 1 : order.size() - 1;
        ASSERT_GT(end + 1, starts[k]) << "group " << k + 1 << " out of order";
        EXPECT_EQ(order[end], groups[k].last) << "group " << k + 1;
    }
}

std::set<int> switch_entries(const qel_t* qel, std::initializer_list<int> numbers) {
    std::set<int> out;
    for (int n : numbers) out.insert(qel->offs_sw + n);
    return out;
}

TEST_F(InitializationPieces, Piece4WritesItsVariablesOnceGroupByGroup) {
    const std::vector<Event> events = traced(piece4);
    const WriteSummary s = summarize(model.qel(), events);
    EXPECT_FALSE(s.duplicates);
    EXPECT_EQ(s.algebraic, 975);
    /* Branch flags, the lower inner joint's two states and the two state
     * derivatives, and the motor-1 switches that were reached. */
    std::set<int> others = s.others;
    for (int i : {21913, 21914, 21933, 21938, 21989, 21990}) {
        EXPECT_EQ(others.erase(i), 1u) << i;
    }
    const std::set<int> motor_switches = switch_entries(
        model.qel(), {48, 49, 50, 51, 52, 53, 54, 55, 56, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72,
                      73, 74});
    for (int i : others) EXPECT_EQ(motor_switches.count(i), 1u) << i;
    expect_groups(s.order, {{33413, 25095}, {23954, 25987}, {25146, 25094}, {37707, 25735},
                            {37024, 34704}, {34859, 22457}, {31940, 34785}, {23630, 31804},
                            {31842, 27129}, {37723, 27119}, {26247, 26485}});
    /* Only a switch's turning reads its value before the write. */
    for (int i : reads_before_write(events)) EXPECT_EQ(motor_switches.count(i), 1u) << i;
}

TEST_F(InitializationPieces, Piece5WritesItsVariablesOnceGroupByGroup) {
    ASSERT_EQ(model.run(piece4), 0);
    const std::vector<Event> events = traced(piece5);
    const WriteSummary s = summarize(model.qel(), events);
    EXPECT_FALSE(s.duplicates);
    EXPECT_EQ(s.algebraic, 641);
    EXPECT_EQ(s.others, (std::set<int>{21915, 21916}));
    /* Upper inner joint, king pin with carrier and hub, road contact and
     * frames, grid, patch aggregation. */
    expect_groups(s.order, {{21915, 26862}, {26690, 30957}, {30951, 30613}, {30715, 30543},
                            {30813, 30930}});
    EXPECT_TRUE(reads_before_write(events).empty());
}

TEST_F(InitializationPieces, StatusIsZeroAndTheMarkIsReleasedLast) {
    for (model_piece_t piece : {piece4, piece5}) {
        const std::vector<Event> events = traced(piece);
        const auto c = calls(events);
        ASSERT_FALSE(c.empty());
        EXPECT_EQ(c.back().first, "qel_dynamic_function_free");
        EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
    }
}

std::map<std::string, int> call_counts(const std::vector<Event>& events) {
    std::map<std::string, int> n;
    for (const auto& c : calls(events)) ++n[c.first];
    return n;
}

TEST_F(InitializationPieces, Piece4MakesItsCheckedCalls) {
    /* Outside initialization and events, with motor 1's switches all false:
     * no switch turns, and neither the derating nor the torque division is
     * reached. */
    model.qel()->atInitial = 0.0;
    const std::vector<Event> events = traced(piece4);
    const std::map<std::string, int> expected = {
        /* front-right forces 6, stabilizer 5 + 5, king pin rates 7, tyre 21,
         * steer link 17, rear-left forces 7 */
        {"qel_divide_equation", 68},
        /* front-right spring, two joints' roots, tyre 2, steer link,
         * rear-left damper and spring, upper inner joint */
        {"qel_sqrt_equation", 9},
        {"qel_atan2_equation", 2},
        {"qel_cos_equation", 1 + 1 + 3 + 1},
        {"qel_sin_equation", 3},
        {"qel_tan_equation", 4},
        {"qel_atan_equation", 6},
        {"qel_dynamic_function_free", 1},
    };
    EXPECT_EQ(call_counts(events), expected);
}

TEST_F(InitializationPieces, Piece5MakesItsCheckedCalls) {
    ASSERT_EQ(model.run(piece4), 0);
    const std::vector<Event> events = traced(piece5);
    const std::map<std::string, int> expected = {
        /* joint rates 2, king pin rod 5, four frame normalisations 12,
         * grid 30, patch direction 3 */
        {"qel_divide_equation", 2 + 5 + 12 + 30 + 3},
        {"qel_sqrt_equation", 1 + 1 + 16 + 15 + 4},
        {"qel_atan2_equation", 1 + 1 + 15},
        {"qel_cos_equation", 1 + 1 + 15},
        {"qel_sin_equation", 1 + 1 + 45},
        {"qel_dynamic_function_free", 1},
    };
    EXPECT_EQ(call_counts(events), expected);
}

TEST_F(InitializationPieces, RearLeftKingPinIssuesFiveDivisions) {
    ASSERT_EQ(model.run(piece4), 0);
    const std::vector<Event> events = traced(piece5);
    const std::string P = "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin";
    const std::string L = " / (" + P + ".motion.rod_length + " + P + ".motion.s)";
    std::vector<std::string> divisions;
    for (const auto& c : calls(events)) {
        if (c.first == "qel_divide_equation" && c.second.rfind(P + ".motion.", 0) == 0) {
            divisions.push_back(c.second);
        }
    }
    EXPECT_EQ(divisions, (std::vector<std::string>{
                             P + ".motion.rRod_a[1]" + L, P + ".motion.rRod_a[2]" + L,
                             P + ".motion.rRod_a[3]" + L,
                             P + ".motion.n2_a[3] / " + P + ".motion.length_n2_a",
                             P + ".motion.n2_a[2] / " + P + ".motion.length_n2_a"}));
}

TEST_F(InitializationPieces, FrontLeftTyreMomentsPassTheirTextsInOrder) {
    const std::vector<Event> events = traced(piece4);
    const std::string W = "vehicle.chassis.wheel_1";
    const std::string PF = W + ".forces.patchForces";
    const std::string KxKy = "(" + PF + ".Kx / max(abs(" + PF + ".Ky), 0.001))";
    const auto root = [&](const std::string& a) {
        return "sqrt(tan(" + PF + "." + a + ") ^ 2 + " + KxKy + " ^ 2 * " + W +
               ".forces.kappa ^ 2)";
    };
    const std::string BtA = PF + ".Bt * " + PF + ".alphateq";
    const std::string trail =
        "atan(" + BtA + " - " + PF + ".Et * (" + BtA + " - atan(" + BtA + ")))";
    const std::string ratio = "(" + W + ".summary_vW_x / " + W + ".forces.LONGVL)";
    const std::vector<std::string> expected = {
        W + ".forces.QSX3 * sensorPackage.wheelOutputs[1].f_y / " + W + ".forces.FNOMIN",
        W + ".summary_vW_x / " + W + ".R0",
        W + ".forces.QSY3 * " + W + ".summary_vW_x / " + W + ".forces.LONGVL",
        ratio, ratio, ratio, ratio,
        "(" + W + ".R0 / " + W + ".forces.FNOMIN)",
        "(" + W + ".forces.QBZ1 + " + W + ".forces.QBZ2 * " + PF + ".dfz + " + W +
            ".forces.QBZ3 * " + PF + ".dfz ^ 2) * (1 + " + W + ".forces.QBZ4 * " + PF +
            ".gammaz + " + W + ".forces.QBZ5 * abs(" + PF + ".gammaz)) * " + W +
            ".forces.LKY / (" + W + ".forces.LMUY * " + W + ".summary_friction)",
        "tan(" + PF + ".alphat)", "tan(" + PF + ".alphat)", KxKy, KxKy, root("alphat"),
        "atan(" + root("alphat") + ")",
        "atan(" + PF + ".Bt * " + W + ".forces.QCZ1 * " + PF + ".alphat)",
        "cos(" + W + ".summary_alpha)",
        "atan(" + BtA + ")", trail, "cos(" + W + ".forces.QCZ1 * " + trail + ")",
        W + ".forces.QBZ9 * " + W + ".forces.LKY / (" + W + ".forces.LMUY * " + W +
            ".summary_friction)",
        PF + ".SVy / max(abs(" + PF + ".Ky), 0.001)",
        "tan(" + PF + ".alphar)", "tan(" + PF + ".alphar)", KxKy, KxKy, root("alphar"),
        "atan(" + root("alphar") + ")",
        "atan(" + PF + ".Br * " + PF + ".alphareq)",
        "cos(atan(" + PF + ".Br * " + PF + ".alphareq))",
        "(sensorPackage.wheelOutputs[1].f_y / " + W + ".forces.FNOMIN)",
        "abs(" + W + ".summary_vW_x) * " + PF + ".v / " + PF + ".sigmaalpha",
        "abs(2 * " + PF + ".Dy) / max(abs(" + PF + ".Kx), 1)",
        "abs(" + PF + ".Dy) / max(abs(" + PF + ".Ky), 1)",
        "abs(" + W + ".summary_vW_x) / " + PF + ".Vlow",
        "abs(" + W + ".summary_w * " + W + ".summary_Re) / " + PF + ".Vlow",
    };
    EXPECT_EQ(texts_with(events, "wheel"), expected);
    EXPECT_EQ(expected.size(), 36u);
}

TEST_F(InitializationPieces, Piece4CallsTheBranchChoicesAndFloorsInOrder) {
    CompiledCalls recorder;
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"max", "select83", "max", "select84",
                                                          "max_d", "max_d", "max"}));
    /* Each branch choice gets copies of e, a and b as one-dimensional
     * arrays of three, and L and the guess G0 + G1. */
    struct Choice {
        size_t call;
        int e, a, b, L, G0, G1, flag;
    };
    for (const Choice& c : {Choice{1, 17071, 25622, 17134, 17155, 7668, 7669, 21913},
                            Choice{3, 17156, 25809, 17220, 17241, 7720, 7721, 21914}}) {
        const CompiledCall& call = recorder.calls()[c.call];
        ASSERT_EQ(call.arrays.size(), 3u);
        const int from[3] = {c.e, c.a, c.b};
        for (int k = 0; k < 3; ++k) {
            const ArrayAtCall& arg = call.arrays[k];
            EXPECT_EQ(arg.num_dims, 1);
            EXPECT_EQ(arg.size, std::vector<int>{3});
            EXPECT_EQ(arg.num_elems, 3);
            EXPECT_EQ(arg.num_elems_alloced, 0);
            EXPECT_EQ(arg.elements, (std::vector<double>{model.at(from[k]), model.at(from[k] + 1),
                                                         model.at(from[k] + 2)}));
        }
        EXPECT_EQ(call.scalars, (std::vector<double>{model.at(c.L),
                                                     model.at(c.G0) + model.at(c.G1)}));
        EXPECT_TRUE(model.at(c.flag) == 1.0 || model.at(c.flag) == 0.0);
    }
    /* The floors take (D, 1e-12) and (D, 1e-12, dD, 0). */
    EXPECT_EQ(recorder.calls()[0].scalars[1], 1e-12);
    EXPECT_EQ(recorder.calls()[4].scalars[1], 1e-12);
    EXPECT_EQ(recorder.calls()[4].scalars[3], 0.0);
}

TEST_F(InitializationPieces, Piece5CallsItsCompiledFunctionsWithTheirArrays) {
    ASSERT_EQ(model.run(piece4), 0);
    CompiledCalls recorder;
    ASSERT_EQ(model.run(piece5), 0);
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"select85", "max_d", "max", "select86", "sg_plane",
                                        "uv2ez", "uv2ex", "uv2ez", "nxz", "means", "areas",
                                        "emax", "means", "weighted"}));
    const auto shape = [](const ArrayAtCall& a) {
        std::vector<int> s = a.size;
        s.push_back(a.num_elems);
        s.push_back(a.num_elems_alloced);
        return s;
    };
    using S = std::vector<int>;
    const std::map<std::string, std::vector<S>> expected = {
        {"select85", {{3, 3, 0}, {3, 3, 0}, {3, 3, 0}}},
        {"select86", {{3, 3, 0}, {3, 3, 0}, {3, 3, 0}}},
        {"sg_plane", {{3, 3, 0}, {3, 3, 0}, {3, 3, 0}}},
        {"uv2ez", {{3, 3, 0}}},
        {"uv2ex", {{3, 3, 0}}},
        {"nxz", {{3, 3, 0}, {3, 3, 0}, {3, 3, 9, 0}}},
        {"areas", {{3, 5, 3, 45, 0}, {1, 4, 2, 8, 0}}},
        {"emax", {{1, 5, 3, 15, 0}, {1, 5, 3, 15, 0}, {1, 5, 3, 15, 0}}},
        {"weighted", {{3, 4, 2, 24, 0}, {1, 4, 2, 8, 0}, {3, 3, 0}, {3, 3, 0}}},
    };
    for (const CompiledCall& c : recorder.calls()) {
        const auto it = expected.find(c.name);
        if (it == expected.end()) continue;
        std::vector<S> got;
        for (const ArrayAtCall& a : c.arrays) got.push_back(shape(a));
        EXPECT_EQ(got, it->second) << c.name;
    }
    const std::vector<CompiledCall>& calls = recorder.calls();
    /* The grid's profile points go in as three layers, w1, w2, w3; the
     * clipped compressions come out as 1 x 4 x 2 cell means. */
    EXPECT_EQ(shape(calls[9].arrays[0]), (S{3, 5, 3, 45, 0}));
    EXPECT_EQ(shape(calls[9].arrays[1]), (S{3, 4, 2, 24, 0}));
    EXPECT_EQ(calls[9].arrays[0].elements[15], model.at(30559));
    EXPECT_EQ(calls[9].arrays[0].elements[30], model.at(30529));
    EXPECT_EQ(shape(calls[12].arrays[0]), (S{1, 5, 3, 15, 0}));
    EXPECT_EQ(shape(calls[12].arrays[1]), (S{1, 4, 2, 8, 0}));
    /* The road queries ask for contact point 3; the weighted mean falls
     * back to (0, 0, -R0) with the weight 1e-9. */
    for (size_t k : {4u, 5u, 6u, 7u}) EXPECT_EQ(calls[k].scalars[0], 3.0);
    EXPECT_EQ(calls[13].arrays[2].elements, (std::vector<double>{0.0, 0.0, -model.at(12345)}));
    EXPECT_EQ(calls[13].scalars, std::vector<double>{1e-9});
}

TEST_F(InitializationPieces, ZeroArgumentOfTheClippingIsFifteenZerosOnEveryCall) {
    ASSERT_EQ(model.run(piece4), 0);
    CompiledCalls recorder;
    ASSERT_EQ(model.run(piece5), 0);
    /* Results of the first call lie in the vector; the second call starts
     * from them. */
    ASSERT_EQ(model.run(piece5), 0);
    int clippings = 0;
    for (const CompiledCall& c : recorder.calls()) {
        if (c.name != "emax") continue;
        ++clippings;
        EXPECT_EQ(c.arrays[1].elements, std::vector<double>(15, 0.0));
    }
    EXPECT_EQ(clippings, 2);
}

TEST_F(InitializationPieces, Piece4ReturnsZeroOnNotANumberInputs) {
    /* Everything earlier pieces compute, and the flags that guard the
     * switches, not a number. */
    for (int i = model.qel()->offs_real_w; i < model.qel()->offs_real_w + model.qel()->n_real_w;
         ++i) {
        model.at(i) = NAN;
    }
    model.qel()->atInitial = NAN;
    EXPECT_EQ(model.run(piece4), 0);
    EXPECT_TRUE(isnan(model.at(26016))); /* the bar torque */
    EXPECT_EQ(model.at(21989), 0.0);     /* the lower inner joint starts at rest */
    EXPECT_EQ(model.at(21990), 0.0);
}

TEST_F(InitializationPieces, RoadThatCannotBeReachedEndsPiece5WithTheRoadsError) {
    /* A chassis position that is not a number: the road cannot map the
     * rear-left hub. */
    model.at(22165) = NAN;
    ASSERT_EQ(model.run(piece4), 0);
    EXPECT_EQ(model.run(piece5), -1);
    EXPECT_TRUE(model.logged("tqxOpenCRG")) << model.text();
}

TEST_F(InitializationPieces, RepeatedRunsGiveTheSameValues) {
    ASSERT_EQ(model.run(piece4), 0);
    ASSERT_EQ(model.run(piece5), 0);
    std::vector<double> first(model.z(), model.z() + model.qel()->offs_sw);
    ASSERT_EQ(model.run(piece4), 0);
    ASSERT_EQ(model.run(piece5), 0);
    for (int i = 0; i < model.qel()->offs_sw; ++i) {
        ASSERT_EQ(bits(first[i]), bits(model.at(i))) << i;
    }
}

}  // namespace
}  // namespace zolmar5_test
