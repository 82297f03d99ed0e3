/* The checked mathematics of pieces 11 and 12, in the order the pieces call
 * it, each with the Modelica source text of its expression. The expected
 * lists are built here from the model's component paths by the rules the
 * model writes its texts with; a few texts are also compared whole. */
#include <gtest/gtest.h>

#include <stdio.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "front_forces_fixture.h"

namespace {

using zolmar5_test::Zolmar5Model;
using Call = std::pair<std::string, std::string>;
using Calls = std::vector<Call>;

const std::string kSqrt = "qel_sqrt_equation";
const std::string kDivide = "qel_divide_equation";
const std::string kAtan2 = "qel_atan2_equation";
const std::string kAcos = "qel_acos_equation";
const std::string kFront = "vehicle.chassis.frontSuspension.";

std::string el(const std::string& p, int k) { return p + "[" + std::to_string(k) + "]"; }
std::string neg(const std::string& p, int k) { return "(- " + el(p, k) + ")"; }
std::string length(const std::string& p) {
    std::string s = "sqrt(";
    for (int k = 1; k <= 3; ++k) s += (k > 1 ? " + " : "") + el(p, k) + " * " + el(p, k);
    return s + ")";
}
std::string neg_length(const std::string& p) {
    std::string s = "sqrt(";
    for (int k = 1; k <= 3; ++k) s += (k > 1 ? " + " : "") + neg(p, k) + " * " + neg(p, k);
    return s + ")";
}
std::string length3(const std::string& a, const std::string& b, const std::string& c) {
    return "sqrt(" + a + " * " + a + " + " + b + " * " + b + " + " + c + " * " + c + ")";
}

void add(Calls& c, const std::string& f, const std::string& text) { c.emplace_back(f, text); }

/* A guarded unit vector whose length passes the bound. */
void unit(Calls& c, const std::string& p) {
    add(c, kSqrt, length(p));
    for (int k = 1; k <= 3; ++k) {
        add(c, kSqrt, length(p));
        add(c, kDivide, el(p, k) + " / " + length(p));
    }
}
void neg_unit(Calls& c, const std::string& p) {
    add(c, kSqrt, neg_length(p));
    for (int k = 1; k <= 3; ++k) {
        add(c, kSqrt, neg_length(p));
        add(c, kDivide, neg(p, k) + " / " + neg_length(p));
    }
}

void angle(Calls& c, const std::string& motion) {
    const std::string s = motion + ".sin_phi", co = motion + ".cos_phi";
    const std::string q = "(" + s + " / " + co + ")";
    const std::string frac = "-1 / (1 + " + q + " ^ 2)";
    add(c, kAtan2, "atan2(" + s + ", " + co + ")");
    add(c, kDivide, q);
    add(c, kDivide, q);
    add(c, kDivide, frac);
    add(c, kDivide, frac + " * (" + motion + ".der_sin_phi * " + co + " - " + s + " * " + motion +
                        ".der_cos_phi) / " + co + " ^ 2");
}

Calls lower_arm(const std::string& L) {
    Calls c;
    add(c, kSqrt, length(L + ".lowerInnerJoints.fJ1"));
    add(c, kSqrt, length(L + ".lowerInnerJoints.fJ2"));
    const std::string a = L + ".lowerArm.summary_f_";
    add(c, kSqrt, length3(a + "b_joint_axis", a + "b_plane", a + "b_normal"));
    add(c, kSqrt, length3(a + "a_joint_axis", a + "a_plane", a + "a_normal"));
    neg_unit(c, L + ".lowerArm.n2_axial_vector");
    unit(c, L + ".lowerArm.n2_axial_vector");
    return c;
}

Calls upper_arm(const std::string& L) {
    Calls c;
    const std::string U = L + ".steerAndUpperJoints";
    add(c, kSqrt, length(U + ".upperInnerJoints.fJ1"));
    const std::string a = U + ".upperArm.summary_f_";
    add(c, kSqrt, length3(a + "b_joint_axis", a + "b_plane", a + "b_normal"));
    add(c, kSqrt, length3(a + "a_joint_axis", a + "a_plane", a + "a_normal"));
    neg_unit(c, U + ".upperArm.n2_axial_vector");
    unit(c, U + ".upperArm.n2_axial_vector");
    return c;
}

Calls king_pin(const std::string& L, const std::string& along, const std::string& normal,
               bool right) {
    Calls c;
    const std::string K = L + ".steerAndUpperJoints.kingPin";
    angle(c, K + ".motion");
    add(c, kSqrt, neg_length(L + ".lowerArm.frame_b.f"));
    add(c, kSqrt, length(K + ".fJ1_axial_vector"));
    add(c, kSqrt, length(K + ".fJ1_perpendicular_vector"));
    add(c, kSqrt, length(K + ".fJ2"));
    add(c, kSqrt, length(K + ".fJ2_axial_vector"));
    add(c, kSqrt, length(K + ".fJ2_perpendicular_vector"));
    unit(c, K + ".n1_axial_vector");
    neg_unit(c, K + ".n1_axial_vector");
    add(c, kSqrt, neg_length(K + ".frame_c.f"));
    add(c, kSqrt, right ? "sqrt(" + el(along, 1) + " * " + el(along, 1) + " + " + el(along, 3) +
                              " * " + el(along, 3) + ")"
                        : length(along));
    add(c, kSqrt, length(normal));
    return c;
}

Calls steer_link(const std::string& L, const std::string& along, const std::string& normal,
                 bool right) {
    Calls c;
    const std::string U = L + ".steerAndUpperJoints";
    add(c, kSqrt, neg_length(U + ".steerLink.fJ2"));
    add(c, kSqrt, right ? "sqrt(" + el(along, 1) + " * " + el(along, 1) + " + " + el(along, 3) +
                              " * " + el(along, 3) + ")"
                        : length(along));
    add(c, kSqrt, length(normal));
    unit(c, U + ".steeringLever.n1_axial_vector");
    neg_unit(c, U + ".steeringLever.n1_axial_vector");
    angle(c, U + ".steerLink.motion");
    add(c, kSqrt, length(L + ".steerLinkFrame.f"));
    add(c, kSqrt, length(U + ".steerLink.fJ1_axial_vector"));
    add(c, kSqrt, length(U + ".steerLink.fJ1_perpendicular_vector"));
    add(c, kSqrt, length(U + ".steerLink.fJ2"));
    add(c, kSqrt, length(U + ".steerLink.fJ2_axial_vector"));
    add(c, kSqrt, length(U + ".steerLink.fJ2_perpendicular_vector"));
    unit(c, U + ".steerLink.n1_axial_vector");
    neg_unit(c, U + ".steerLink.n1_axial_vector");
    return c;
}

Calls line_forces(const std::string& L) {
    Calls c;
    for (const char* element : {".spring", ".damper"}) {
        const std::string E = L + element;
        add(c, kSqrt, neg_length(E + ".lineForce.r_rel_0"));
        for (int k = 1; k <= 3; ++k) add(c, kDivide, neg(E + ".lineForce.r_rel_0", k) + " / " + E + ".vis.length");
        add(c, kSqrt, length(E + ".vis.r_rel_a"));
        for (int k = 1; k <= 3; ++k) add(c, kDivide, el(E + ".vis.r_rel_a", k) + " / " + E + ".vis.s");
    }
    return c;
}

/* The rate of component i of a normalised vector: the length's rate, then
 * the component's. */
void rate(Calls& c, const std::string X[3], const std::string D[3], const std::string& N, int i) {
    const std::string sum = X[0] + " * " + D[0] + " + " + D[0] + " * " + X[0] + " + (" + X[1] +
                            " * " + D[1] + " + " + D[1] + " * " + X[1] + ") + (" + X[2] + " * " +
                            D[2] + " + " + D[2] + " * " + X[2] + ")";
    const std::string first = "((" + sum + ") / (2 * " + N + "))";
    add(c, kDivide, first);
    add(c, kDivide, "(" + D[i - 1] + " * " + N + " - " + X[i - 1] + " * " + first + ") / " + N + " ^ 2");
}

void temp_rate(Calls& c, int first, const std::string& N, int i) {
    std::string X[3], D[3];
    for (int k = 0; k < 3; ++k) {
        char name[16];
        snprintf(name, sizeof name, "temp_%08d", first + k);
        X[k] = name;
        D[k] = std::string("_der_") + name;
    }
    rate(c, X, D, N, i);
}

Calls steering() {
    Calls c;
    const std::string S = kFront + "steering.steeringShaft";
    const std::string X[3] = {"temp_00008128", S + ".T_2[1,2]", S + ".T_2[1,3]"};
    const std::string D[3] = {S + "._der_T_2[1,1]", S + "._der_T_2[1,2]", S + "._der_T_2[1,3]"};
    rate(c, X, D, "temp_00123673", 3);
    for (int i : {2, 3, 1}) temp_rate(c, 8350, "temp_00123679", i);
    for (int i : {2, 3, 1}) temp_rate(c, 8377, "temp_00123680", i);
    add(c, kSqrt, length3("temp_00008626", "temp_00008627", "temp_00008628"));
    add(c, kDivide, "temp_00008627 / temp_00123687");
    add(c, kDivide, "temp_00008628 / temp_00123687");
    add(c, kDivide, "temp_00008626 / temp_00123687");
    for (int i : {2, 3, 1}) temp_rate(c, 8599, "temp_00123686", i);
    for (int i : {2, 3, 1}) temp_rate(c, 8626, "temp_00123687", i);
    add(c, kAcos, "acos(max(-1, min(1, " + S + ".T_2[1,1])))");
    add(c, kAcos, "acos(max(-1, min(1, " + S + ".T_3[1,1] * " + S + ".n_4[1] + " + S + ".T_3[1,2] * " +
                      S + ".n_4[2] + " + S + ".T_3[1,3] * " + S + ".n_4[3])))");
    return c;
}

Calls stabilizer() {
    Calls c;
    const std::string S = kFront + "stabilizer.leftLinkage";
    add(c, kSqrt, length(S + ".revolute.fJ1"));
    add(c, kSqrt, neg_length(S + ".revolute.fJ1"));
    add(c, kSqrt, length("temp_00020006"));
    add(c, kSqrt, length("temp_00020014"));
    add(c, kSqrt, neg_length(S + ".link2.fJ2"));
    add(c, kSqrt, length("temp_00020029"));
    add(c, kSqrt, length("temp_00020037"));
    unit(c, S + ".link1.n1_axial_vector");
    neg_unit(c, S + ".link1.n1_axial_vector");
    add(c, kSqrt, neg_length(kFront + "leftLinkage.stabilizerFrame.f"));
    add(c, kSqrt, length(S + ".link2.fJ1_axial_vector"));
    add(c, kSqrt, length(S + ".link2.fJ1_perpendicular_vector"));
    add(c, kSqrt, length(S + ".link2.fJ2"));
    add(c, kSqrt, length(S + ".link2.fJ2_axial_vector"));
    add(c, kSqrt, length(S + ".link2.fJ2_perpendicular_vector"));
    unit(c, S + ".link2.motion.rRod_0");
    neg_unit(c, S + ".link2.motion.rRod_0");
    return c;
}

int count(const Calls& c, const std::string& f) {
    int n = 0;
    for (const Call& call : c) n += call.first == f;
    return n;
}

void append(Calls& all, const Calls& part) { all.insert(all.end(), part.begin(), part.end()); }

TEST(FrontJointForceTexts, EachGroupMakesTheChecksItsModelStates) {
    const std::string L = kFront + "leftLinkage";
    const Calls lower = lower_arm(L), upper = upper_arm(L);
    const Calls pin = king_pin(L, "temp_00018050", "temp_00018058", false);
    const Calls steer = steer_link(L, "temp_00018073", "temp_00018081", false);
    EXPECT_EQ(count(lower, kSqrt), 12);
    EXPECT_EQ(count(lower, kDivide), 6);
    EXPECT_EQ(count(upper, kSqrt), 11);
    EXPECT_EQ(count(upper, kDivide), 6);
    EXPECT_EQ(count(pin, kSqrt), 17);
    EXPECT_EQ(count(pin, kDivide), 10);
    EXPECT_EQ(count(pin, kAtan2), 1);
    EXPECT_EQ(count(steer, kSqrt), 25);
    EXPECT_EQ(count(steer, kDivide), 16);
    EXPECT_EQ(count(steer, kAtan2), 1);
    EXPECT_EQ(count(steering(), kDivide), 29);
    EXPECT_EQ(count(steering(), kSqrt), 1);
    EXPECT_EQ(count(steering(), kAcos), 2);
    EXPECT_EQ(count(stabilizer(), kSqrt), 29);
    EXPECT_EQ(count(stabilizer(), kDivide), 12);
}

TEST(FrontJointForceTexts, PieceElevenCallsTheCheckedMathematicsInOrder) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(m.run_traced(model_ode_derivatives_11, &events), 0);
    const std::string L = kFront + "leftLinkage", R = kFront + "rightLinkage";
    Calls expected;
    append(expected, lower_arm(L));
    append(expected, upper_arm(L));
    append(expected, king_pin(L, "temp_00018050", "temp_00018058", false));
    append(expected, steer_link(L, "temp_00018073", "temp_00018081", false));
    append(expected, line_forces(L));
    append(expected, lower_arm(R));
    add(expected, "qel_dynamic_function_free", "");
    const Calls got = zolmar5_test::calls(events);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], expected[k]) << k;
}

TEST(FrontJointForceTexts, PieceTwelveCallsTheCheckedMathematicsInOrder) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(m.run_traced(model_ode_derivatives_12, &events), 0);
    const std::string R = kFront + "rightLinkage";
    Calls expected;
    append(expected, upper_arm(R));
    append(expected, king_pin(R, "temp_00019330", "temp_00019338", true));
    append(expected, steer_link(R, "temp_00019353", "temp_00019361", true));
    append(expected, line_forces(R));
    append(expected, steering());
    append(expected, stabilizer());
    add(expected, "qel_dynamic_function_free", "");
    const Calls got = zolmar5_test::calls(events);
    ASSERT_EQ(got.size(), expected.size());
    for (size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], expected[k]) << k;
}

/* Some texts as the model holds them, whole. */
TEST(FrontJointForceTexts, MatchTheModelsTextsLetterForLetter) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    std::vector<zolmar5_trace::Event> e11, e12;
    ASSERT_EQ(m.run_traced(model_ode_derivatives_11, &e11), 0);
    ASSERT_EQ(m.run_traced(model_ode_derivatives_12, &e12), 0);
    std::vector<std::string> texts;
    for (const auto& c : zolmar5_test::calls(e11)) texts.push_back(c.second);
    for (const auto& c : zolmar5_test::calls(e12)) texts.push_back(c.second);
    const char* const whole[] = {
        "sqrt(vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.fJ1[1] * vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.fJ1[1] + vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.fJ1[2] * vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.fJ1[2] + vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.fJ1[3] * vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints.fJ1[3])",
        "vehicle.chassis.frontSuspension.leftLinkage.spring.vis.r_rel_a[1] / vehicle.chassis.frontSuspension.leftLinkage.spring.vis.s",
        "sqrt(temp_00018050[1] * temp_00018050[1] + temp_00018050[2] * temp_00018050[2] + temp_00018050[3] * temp_00018050[3])",
        "(- vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.n1_axial_vector[1]) / sqrt((- vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.n1_axial_vector[1]) * (- vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.n1_axial_vector[1]) + (- vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.n1_axial_vector[2]) * (- vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.n1_axial_vector[2]) + (- vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.n1_axial_vector[3]) * (- vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.n1_axial_vector[3]))",
        "-1 / (1 + (vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.sin_phi / vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.cos_phi) ^ 2) * (vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.der_sin_phi * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.cos_phi - vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.sin_phi * vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.der_cos_phi) / vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.cos_phi ^ 2",
        "sqrt((- vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[1]) * (- vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[1]) + (- vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[2]) * (- vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[2]) + (- vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[3]) * (- vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[3]))",
        "sqrt(temp_00019330[1] * temp_00019330[1] + temp_00019330[3] * temp_00019330[3])",
        "sqrt(temp_00019353[1] * temp_00019353[1] + temp_00019353[3] * temp_00019353[3])",
        "(vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,3] * temp_00123673 - vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3] * ((temp_00008128 * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,1] * temp_00008128 + (vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,2] * vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,3] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,3] * vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3])) / (2 * temp_00123673))) / temp_00123673 ^ 2",
        "((temp_00008350 * _der_temp_00008350 + _der_temp_00008350 * temp_00008350 + (temp_00008351 * _der_temp_00008351 + _der_temp_00008351 * temp_00008351) + (temp_00008352 * _der_temp_00008352 + _der_temp_00008352 * temp_00008352)) / (2 * temp_00123679))",
        "(_der_temp_00008352 * temp_00123679 - temp_00008352 * ((temp_00008350 * _der_temp_00008350 + _der_temp_00008350 * temp_00008350 + (temp_00008351 * _der_temp_00008351 + _der_temp_00008351 * temp_00008351) + (temp_00008352 * _der_temp_00008352 + _der_temp_00008352 * temp_00008352)) / (2 * temp_00123679))) / temp_00123679 ^ 2",
        "sqrt((- vehicle.chassis.frontSuspension.leftLinkage.stabilizerFrame.f[1]) * (- vehicle.chassis.frontSuspension.leftLinkage.stabilizerFrame.f[1]) + (- vehicle.chassis.frontSuspension.leftLinkage.stabilizerFrame.f[2]) * (- vehicle.chassis.frontSuspension.leftLinkage.stabilizerFrame.f[2]) + (- vehicle.chassis.frontSuspension.leftLinkage.stabilizerFrame.f[3]) * (- vehicle.chassis.frontSuspension.leftLinkage.stabilizerFrame.f[3]))",
        "(- vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.rRod_0[2]) / sqrt((- vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.rRod_0[1]) * (- vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.rRod_0[1]) + (- vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.rRod_0[2]) * (- vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.rRod_0[2]) + (- vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.rRod_0[3]) * (- vehicle.chassis.frontSuspension.stabilizer.leftLinkage.link2.motion.rRod_0[3]))",
    };
    for (const char* text : whole) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
    }
}

}  // namespace
