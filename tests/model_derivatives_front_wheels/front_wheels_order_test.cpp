/* Derivative pieces 6 and 7 as wholes: what they write and in which
 * order, what they read, the runtime and compiled-function calls they
 * make and the records they hand over. */
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <set>

#include "compiled_calls_6_7.h"
#include "front_wheels_fixture.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;
using zolmar5_trace::Kind;

const int kSwitch69 = 37920 + 69;

class PieceOrder67 : public Pieces67 {
protected:
    /* Piece 7 against a level road under the front-right wheel. */
    void stand_in_for_road(CompiledCalls& calls) {
        calls.stand_in_for_road({{5.0, -0.75, 0.3}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}});
    }
    std::vector<Event> traced(model_piece_t piece) {
        std::vector<Event> events;
        EXPECT_EQ(model.run_traced(piece, &events), 0);
        return events;
    }
};

/* The checked mathematics of an event list, pool releases of compiled
 * functions left out. */
std::vector<std::pair<std::string, std::string>> checked(const std::vector<Event>& events) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& c : calls(events)) {
        if (c.first != "qel_dynamic_function_free") out.push_back(c);
    }
    return out;
}

std::vector<int> without_switches(const std::vector<int>& entries) {
    std::vector<int> out;
    for (int i : entries) {
        if (i < 37920 || i >= 38180) out.push_back(i);
    }
    return out;
}

TEST_F(PieceOrder67, Piece6WritesItsEntriesOnceInGroupOrder) {
    std::vector<Event> events = traced(model_ode_derivatives_6);
    EXPECT_EQ(writes(events), concatenated(expected_groups_6()));
}

TEST_F(PieceOrder67, Piece7WritesItsEntriesOnceInGroupOrder) {
    CompiledCalls calls;
    stand_in_for_road(calls);
    std::vector<Event> events = traced(model_ode_derivatives_7);
    EXPECT_EQ(writes(events), concatenated(expected_groups_7()));
}

TEST_F(PieceOrder67, ExpectedOrdersNameEveryEntryOnce) {
    /* A guard on the expectations themselves: a repeated entry in them
     * would hide a repeated write. */
    for (const std::vector<int>& entries :
         {concatenated(expected_groups_6()), concatenated(expected_groups_7())}) {
        std::set<int> unique(entries.begin(), entries.end());
        EXPECT_EQ(unique.size(), entries.size());
    }
}

TEST_F(PieceOrder67, NoEntryIsReadBeforeTheStatementThatWritesIt) {
    model.qel()->atEvent = 1.0;
    EXPECT_EQ(without_switches(reads_before_write(traced(model_ode_derivatives_6))),
              std::vector<int>{});
    CompiledCalls calls;
    stand_in_for_road(calls);
    EXPECT_EQ(reads_before_write(traced(model_ode_derivatives_7)), std::vector<int>{});
}

TEST_F(PieceOrder67, TheLateralDeflectionRateIsFinalWhenPiece6Returns) {
    std::vector<int> six = writes(traced(model_ode_derivatives_6));
    EXPECT_EQ(std::count(six.begin(), six.end(), 21938), 1);
    CompiledCalls calls;
    stand_in_for_road(calls);
    std::vector<int> seven = writes(traced(model_ode_derivatives_7));
    EXPECT_EQ(std::count(seven.begin(), seven.end(), 21938), 0);
}

TEST_F(PieceOrder67, Motor1SwitchesAreWrittenInTheMotorGroupOnlyAtEvents) {
    /* Demand and available power at the upper bound (all zero): switches
     * 69 and 70 turn true and the chain stops there. */
    model.qel()->atEvent = 1.0;
    std::vector<int> w = writes(traced(model_ode_derivatives_6));
    auto limit = std::find(w.begin(), w.end(), 31910);
    ASSERT_NE(limit, w.end());
    ASSERT_GE(limit - w.begin(), 2);
    EXPECT_EQ(*(limit - 2), kSwitch69);
    EXPECT_EQ(*(limit - 1), kSwitch69 + 1);
    EXPECT_EQ(without_switches(w), concatenated(expected_groups_6()));
}

/* ---- Compiled functions ---- */

void expect_record(const ArrayArgument& a, std::vector<int> extents, const char* what) {
    SCOPED_TRACE(what);
    int elements = 1;
    for (int e : extents) elements *= e;
    EXPECT_EQ(a.num_dims, (int)extents.size());
    EXPECT_EQ(a.extents, extents);
    EXPECT_EQ(a.num_elems, elements);
    EXPECT_EQ(a.num_elems_alloced, 0);
    EXPECT_TRUE(a.has_storage);
}

std::vector<double> entries_of(Zolmar5Model& m, std::initializer_list<std::pair<int, int>> runs) {
    std::vector<double> out;
    for (const auto& r : runs) {
        for (int i = r.first; i < r.first + r.second; ++i) out.push_back(m.at(i));
    }
    return out;
}

TEST_F(PieceOrder67, Piece6HandsEachCallItsOwnShapedRecords) {
    for (int i = 29075; i < 29165; ++i) at(i) = 0.001 * (i % 17) - 0.004;
    CompiledCalls calls;
    ASSERT_EQ(model.run(model_ode_derivatives_6), 0);
    ASSERT_EQ(calls.names(),
              (std::vector<std::string>{"meanValues22", "projectedAreasXY", "elementwiseMax",
                                        "meanValues22", "weightedMeanValues2", "normals",
                                        "weightedMeanValues2", "from_nxy", "ground_mu"}));
    const std::vector<CompiledCall>& c = calls.calls();
    expect_record(c[0].arrays[0], {3, 5, 3}, "cell centres: grid");
    expect_record(c[0].arrays[1], {3, 4, 2}, "cell centres: means");
    EXPECT_EQ(c[0].arrays[0].values, entries_of(model, {{29090, 15}, {29135, 15}, {29105, 15}}));
    expect_record(c[1].arrays[0], {3, 5, 3}, "areas: grid");
    expect_record(c[1].arrays[1], {1, 4, 2}, "areas");
    EXPECT_EQ(c[1].arrays[0].values, entries_of(model, {{29120, 45}}));
    expect_record(c[2].arrays[0], {1, 5, 3}, "floor: compressions");
    expect_record(c[2].arrays[1], {1, 5, 3}, "floor: zeros");
    expect_record(c[2].arrays[2], {1, 5, 3}, "floor: result");
    EXPECT_EQ(c[2].arrays[0].values, entries_of(model, {{29075, 15}}));
    EXPECT_EQ(c[2].arrays[1].values, std::vector<double>(15, 0.0));
    expect_record(c[3].arrays[0], {1, 5, 3}, "cell compressions: grid");
    expect_record(c[3].arrays[1], {1, 4, 2}, "cell compressions");
    EXPECT_EQ(c[3].arrays[0].values, entries_of(model, {{29437, 15}}));
    expect_record(c[4].arrays[0], {3, 4, 2}, "contact point: values");
    expect_record(c[4].arrays[1], {1, 4, 2}, "contact point: weights");
    expect_record(c[4].arrays[2], {3}, "contact point: default");
    expect_record(c[4].arrays[3], {3}, "contact point");
    EXPECT_EQ(c[4].arrays[2].values, (std::vector<double>{0.0, 0.0, -at(12265)}));
    EXPECT_EQ(c[4].scalars, std::vector<double>{1e-9});
    expect_record(c[5].arrays[0], {3, 5, 3}, "normals: grid");
    expect_record(c[5].arrays[1], {3, 4, 2}, "normals");
    EXPECT_EQ(c[5].arrays[0].values, c[0].arrays[0].values);
    expect_record(c[6].arrays[2], {3}, "mean normal: default");
    EXPECT_EQ(c[6].arrays[2].values, entries_of(model, {{29468, 3}}));
    EXPECT_EQ(c[6].arrays[1].values, entries_of(model, {{29460, 8}}));
    EXPECT_EQ(c[6].scalars, std::vector<double>{1e-9});
    expect_record(c[7].arrays[0], {3}, "W1: x");
    expect_record(c[7].arrays[1], {3}, "W1: y");
    expect_record(c[7].arrays[2], {3, 3}, "W1");
    EXPECT_EQ(c[7].arrays[0].values, entries_of(model, {{29504, 3}}));
    EXPECT_EQ(c[7].arrays[1].values, entries_of(model, {{29501, 3}}));
    for (int k = 0; k < 5; ++k) expect_record(c[8].arrays[k], {0}, "friction patches");
    EXPECT_EQ(c[8].scalars,
              (std::vector<double>{at(29527), at(29528), 1.0, at(5911), 0.04}));
}

TEST_F(PieceOrder67, Piece7HandsEachCallItsOwnShapedRecords) {
    place_front_right_hub(12.0);
    steady_front_linkages();
    CompiledCalls calls;
    stand_in_for_road(calls);
    ASSERT_EQ(model.run(model_ode_derivatives_7), 0);
    ASSERT_EQ(calls.names(),
              (std::vector<std::string>{"maxWithoutEvent_d", "maxWithoutEvent_d",
                                        "maxWithoutEvent_d", "maxWithoutEvent_d", "sG_plane",
                                        "uv2ez", "uv2ex", "uv2ez", "from_nxz", "meanValues22"}));
    const std::vector<CompiledCall>& c = calls.calls();
    /* The discriminants of the stabilizer's two revolutes and of the
     * right linkage's two length-constrained joints, floor 1e-12. */
    const int discriminants[4] = {25645, 25832, 24401, 24707};
    const int rates[4] = {33294, 33358, 32971, 33094};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(c[k].scalars,
                  (std::vector<double>{at(discriminants[k]), 1e-12, at(rates[k]), 0.0}));
    }
    expect_record(c[4].arrays[0], {3}, "search: point");
    expect_record(c[4].arrays[1], {3}, "search: plane normal");
    expect_record(c[4].arrays[2], {3}, "search: result");
    EXPECT_EQ(c[4].arrays[0].values, entries_of(model, {{30243, 3}}));
    EXPECT_EQ(c[4].arrays[1].values, entries_of(model, {{29756, 3}}));
    EXPECT_EQ(c[4].arrays[2].values, std::vector<double>(3, 0.0));
    EXPECT_EQ(c[4].scalars, (std::vector<double>{2.0, 1.0}));
    for (int k = 5; k < 8; ++k) {
        expect_record(c[k].arrays[0], {3}, "road query");
        EXPECT_EQ(c[k].scalars, (std::vector<double>{2.0, 5.0, -0.75, 1.0}));
    }
    expect_record(c[8].arrays[0], {3}, "road frame: x");
    expect_record(c[8].arrays[1], {3}, "road frame: z");
    expect_record(c[8].arrays[2], {3, 3}, "road frame");
    expect_record(c[9].arrays[0], {3, 5, 3}, "cell centres: grid");
    expect_record(c[9].arrays[1], {3, 4, 2}, "cell centres");
    EXPECT_EQ(c[9].arrays[0].values, entries_of(model, {{29802, 15}, {29847, 15}, {29817, 15}}));
    EXPECT_EQ(at(30239), 5.0);
    EXPECT_EQ(at(30240), -0.75);
    EXPECT_EQ(at(29777), 0.3);
}

/* ---- Runtime calls ---- */

#define LL "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints."
#define RL "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints."
#define LKPM LL "kingPin.motion"
#define RSLM RL "steerLink.motion"

std::string rate_ratio(const std::string& joint, const std::string& temp) {
    return joint + "._der_k1b / (2 * " + temp + ")";
}
std::string angle_rate(const std::string& j) {
    return "(" + j + "._der_ksin_angle * " + j + ".kcos_angle - " + j + ".ksin_angle * " + j +
           "._der_kcos_angle) / (" + j + ".ksin_angle * " + j + ".ksin_angle + " + j +
           ".kcos_angle * " + j + ".kcos_angle)";
}
std::string unit_rate(const std::string& j, int k) {
    const std::string c = std::to_string(k);
    return "(" + j + "._der_n2_a[" + c + "] * " + j + ".length_n2_a - " + j + ".n2_a[" + c +
           "] * " + j + "._der_length_n2_a) / " + j + ".length_n2_a ^ 2";
}
std::string rod_rate(const std::string& row, const std::string& n1, const std::string& w,
                     const std::string& rod, int k, const std::string& denominator) {
    const int a[3][2] = {{2, 3}, {3, 1}, {1, 2}};
    const std::string i = std::to_string(a[k - 1][0]), j = std::to_string(a[k - 1][1]);
    std::string s = "(";
    for (int c = 1; c <= 3; ++c) {
        const std::string cc = std::to_string(c);
        s += row + cc + "] * " + n1 + "[" + cc + "]" + (c < 3 ? " + " : "");
    }
    return s + " - (" + w + "[" + i + "] * " + rod + "[" + j + "] - " + w + "[" + j + "] * " + rod +
           "[" + i + "])) / " + denominator;
}

TEST_F(PieceOrder67, FrontLeftLinkageMakesSevenCheckedDivisions) {
    std::vector<Event> group = between(traced(model_ode_derivatives_6), 34858, 23652);
    const std::string den = "(" LKPM ".rod_length + " LKPM ".s)";
    EXPECT_EQ(texts_of(group, "qel_divide_equation"),
              (std::vector<std::string>{
                  LKPM "._der_rRod_a[3] / " + den, LKPM "._der_rRod_a[2] / " + den,
                  LKPM "._der_rRod_a[1] / " + den,
                  LKPM "._der_length2_n2_a / (2 * temp_00123656)", unit_rate(LKPM, 1),
                  unit_rate(LKPM, 2), unit_rate(LKPM, 3)}));
    EXPECT_EQ(checked(group).size(), 7u);
    EXPECT_EQ(texts_of(group, "qel_divide_equation")[0],
              "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion._der_"
              "rRod_a[3] / (vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints."
              "kingPin.motion.rod_length + vehicle.chassis.frontSuspension.leftLinkage."
              "steerAndUpperJoints.kingPin.motion.s)");
}

TEST_F(PieceOrder67, FrontRightLinkageMakesNineteenCheckedDivisions) {
    CompiledCalls road;
    stand_in_for_road(road);
    std::vector<Event> group = between(traced(model_ode_derivatives_7), 24693, 34922);
    const std::string kp_row = "vehicle.chassis.frontSuspension.rightLinkage.stabilizerFrame.R.T[";
    const std::string kp_w = "vehicle.chassis.frontSuspension.rightLinkage.lowerArm.crossRod.body.w_a";
    const std::string kp_den = "(0.4736032094485847 + " RL "kingPin.motion.s)";
    const std::string sl_den = "(0.31136794953880526 + " RSLM ".s)";
    const std::string w_c = "vehicle.chassis.body.massProperties.body.w_a";
    std::vector<std::string> expected = {
        rate_ratio(RL "upperInnerJoints.motion", "temp_00123666"),
        angle_rate(RL "upperInnerJoints.motion")};
    for (int k = 3; k >= 1; --k) {
        expected.push_back(rod_rate(kp_row + std::to_string(k) + ",", RL "kingPin._der_n1_axial_vector",
                                    kp_w, RL "kingPin.motion.rRod_a", k, kp_den));
    }
    const std::string KP = RL "kingPin.motion";
    expected.push_back("(" + KP + ".e3_a[1] * (0.00958 * " + KP + ".der_rRod_a_L[3] - 8.000000000000022E-4 * " +
                       KP + ".der_rRod_a_L[2]) + " + KP + ".e3_a[2] * (8.000000000000022E-4 * " + KP +
                       ".der_rRod_a_L[1] - 0.028500000000000015 * " + KP + ".der_rRod_a_L[3]) + " + KP +
                       ".e3_a[3] * (0.028500000000000015 * " + KP + ".der_rRod_a_L[2] - 0.00958 * " + KP +
                       ".der_rRod_a_L[1])) / " + KP + ".length_n2_a");
    expected.push_back(rate_ratio(RL "kingPin.motion2", "temp_00123670"));
    expected.push_back(angle_rate(RL "kingPin.motion2"));
    const char* rows[3] = {"x", "y", "z"};
    for (int k = 3; k >= 1; --k) {
        expected.push_back(rod_rate(std::string("driverCommands.perceptsOut.e0_") + rows[k - 1] + "[",
                                    RL "steerLink._der_n1_axial_vector", w_c, RSLM ".rRod_a", k,
                                    sl_den));
    }
    expected.push_back(
        "(vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.e3_a[1] * "
        "(-0.05499999999999999 * vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints."
        "steerLink.motion.der_rRod_a_L[3]) + vehicle.chassis.frontSuspension.rightLinkage."
        "steerAndUpperJoints.steerLink.motion.e3_a[2] * (- -0.30499999999999994 * vehicle.chassis."
        "frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[3]) + "
        "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.e3_a[3] * "
        "(-0.30499999999999994 * vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints."
        "steerLink.motion.der_rRod_a_L[2] - -0.05499999999999999 * vehicle.chassis.frontSuspension."
        "rightLinkage.steerAndUpperJoints.steerLink.motion.der_rRod_a_L[1])) / vehicle.chassis."
        "frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.length_n2_a");
    for (int k = 3; k >= 1; --k) {
        expected.push_back(RSLM "._der_rRod_a[" + std::to_string(k) + "] / " + sl_den);
    }
    expected.push_back(RSLM "._der_length2_n2_a / (2 * temp_00123671)");
    for (int k = 1; k <= 3; ++k) expected.push_back(unit_rate(RSLM, k));
    EXPECT_EQ(texts_of(group, "qel_divide_equation"), expected);
    EXPECT_EQ(checked(group).size(), 19u);
    EXPECT_EQ(expected[0],
              "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints."
              "motion._der_k1b / (2 * temp_00123666)");
    EXPECT_EQ(expected[8],
              "(driverCommands.perceptsOut.e0_z[1] * vehicle.chassis.frontSuspension.rightLinkage."
              "steerAndUpperJoints.steerLink._der_n1_axial_vector[1] + driverCommands.perceptsOut."
              "e0_z[2] * vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink."
              "_der_n1_axial_vector[2] + driverCommands.perceptsOut.e0_z[3] * vehicle.chassis."
              "frontSuspension.rightLinkage.steerAndUpperJoints.steerLink._der_n1_axial_vector[3] - "
              "(vehicle.chassis.body.massProperties.body.w_a[1] * vehicle.chassis.frontSuspension."
              "rightLinkage.steerAndUpperJoints.steerLink.motion.rRod_a[2] - vehicle.chassis.body."
              "massProperties.body.w_a[2] * vehicle.chassis.frontSuspension.rightLinkage."
              "steerAndUpperJoints.steerLink.motion.rRod_a[1])) / (0.31136794953880526 + vehicle."
              "chassis.frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.motion.s)");
}

/* The grid texts of point [i,j], in call order, and the cosine. */
std::vector<std::string> grid_texts(int wheel, int i, int j) {
    char g[160];
    snprintf(g, sizeof g,
             "vehicle.chassis.wheel_%d.contact.resultingContactPoint.geometric.compressionProfile.",
             wheel);
    const std::string p = g, ij = std::to_string(i) + "," + std::to_string(j) + "]";
    const std::string x = "6.283185307179586 * " + p + "r1_G_grid[1," + ij + " / ground.longitudinal_wavelength";
    const std::string y = "6.283185307179586 * " + p + "r1_G_grid[2," + ij + " / ground.lateral_wavelength";
    return {x, "sin(" + x + ")", y, "sin(" + y + ")",
            "sqrt(" + p + "r1_C_grid[3," + ij + " ^ 2 + " + p + "r1_C_grid[1," + ij + " ^ 2)",
            "atan2(" + p + "r1_C_grid[1," + ij + ", - " + p + "r1_C_grid[3," + ij + ")",
            "sin(" + p + "r_S_grid[1," + ij + ")", "cos(" + p + "r_S_grid[1," + ij + ")"};
}

TEST_F(PieceOrder67, FrontRightGridChecksEveryPointWithItsOwnTextsCosinesLast) {
    place_front_right_hub(12.0);
    CompiledCalls road;
    stand_in_for_road(road);
    std::vector<Event> grid = between(traced(model_ode_derivatives_7), 29786, 30124);
    std::vector<std::string> expected, cosines;
    for (int p = 0; p < 15; ++p) {
        std::vector<std::string> t = grid_texts(2, p / 3 + 1, p % 3 + 1);
        expected.insert(expected.end(), t.begin(), t.end() - 1);
        cosines.push_back(t.back());
    }
    expected.insert(expected.end(), cosines.begin(), cosines.end());
    std::vector<std::string> seen;
    for (const auto& c : checked(grid)) seen.push_back(c.second);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(seen[5],
              "atan2(vehicle.chassis.wheel_2.contact.resultingContactPoint.geometric."
              "compressionProfile.r1_C_grid[1,1,1], - vehicle.chassis.wheel_2.contact."
              "resultingContactPoint.geometric.compressionProfile.r1_C_grid[3,1,1])");
}

TEST_F(PieceOrder67, FrontLeftGridContinuesFromPoint23) {
    std::vector<Event> events = traced(model_ode_derivatives_6);
    std::vector<Event> grid = between(events, 29356, 29119);
    std::vector<std::string> expected = {grid_texts(1, 2, 3)[4], grid_texts(1, 2, 3)[5],
                                         grid_texts(1, 2, 3)[6]};
    for (int p = 6; p < 15; ++p) {
        std::vector<std::string> t = grid_texts(1, p / 3 + 1, p % 3 + 1);
        expected.insert(expected.end(), t.begin(), t.end() - 1);
    }
    for (int p = 0; p < 15; ++p) expected.push_back(grid_texts(1, p / 3 + 1, p % 3 + 1)[7]);
    std::vector<std::string> seen;
    for (const auto& c : checked(grid)) seen.push_back(c.second);
    EXPECT_EQ(seen, expected);
}

TEST_F(PieceOrder67, ZeroWavelengthWarnsOncePerPointAndTheEvaluationGoesOn) {
    at(5907) = 0.0;
    place_front_right_hub(12.0);
    CompiledCalls road;
    stand_in_for_road(road);
    steady_front_linkages();
    model.clear_log();
    EXPECT_EQ(model.run(model_ode_derivatives_7), 0);
    int warnings = 0;
    for (const LogLine& line : model.lines()) {
        warnings += line.text.find("DivideByZero") != std::string::npos &&
                    line.text.find("ground.longitudinal_wavelength") != std::string::npos;
    }
    EXPECT_EQ(warnings, 15);
    EXPECT_EQ(model.count("DivideByZero"), 15);
    for (int p = 0; p < 15; ++p) {
        EXPECT_TRUE(model.logged(grid_texts(2, p / 3 + 1, p % 3 + 1)[0])) << p;
        EXPECT_TRUE(isnan(at(29787 + p))) << p;
        EXPECT_TRUE(isfinite(at(29973 + p)) && isfinite(at(29988 + p))) << p;
    }
}

TEST_F(PieceOrder67, PiecesReturnZeroAndRepeatTheirValues) {
    place_front_right_hub(12.0);
    CompiledCalls road;
    stand_in_for_road(road);
    std::vector<int> entries = concatenated(expected_groups_6());
    std::vector<int> seven = concatenated(expected_groups_7());
    entries.insert(entries.end(), seven.begin(), seven.end());
    auto run_both = [&] {
        EXPECT_EQ(model.run(model_ode_derivatives_6), 0);
        EXPECT_EQ(model.run(model_ode_derivatives_7), 0);
        std::vector<double> v;
        for (int i : entries) v.push_back(at(i));
        return v;
    };
    std::vector<double> first = run_both();
    std::vector<double> second = run_both();
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(memcmp(first.data(), second.data(), first.size() * sizeof(double)), 0);
}

TEST_F(PieceOrder67, EachPieceReleasesItsMarkLast) {
    std::vector<Event> six = traced(model_ode_derivatives_6);
    ASSERT_FALSE(calls(six).empty());
    EXPECT_EQ(calls(six).back().first, "qel_dynamic_function_free");
    EXPECT_NE(six.back().kind, Kind::Write);
    CompiledCalls road;
    stand_in_for_road(road);
    std::vector<Event> seven = traced(model_ode_derivatives_7);
    EXPECT_EQ(calls(seven).back().first, "qel_dynamic_function_free");
    EXPECT_NE(seven.back().kind, Kind::Write);
}

}  // namespace
}  // namespace zolmar5_test
