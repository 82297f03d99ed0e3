/* The checked mathematics of pieces 13 and 14, call by call with the
 * Modelica source text of each expression, when every guarded
 * normalisation takes its division branch; the texts the model quotes,
 * verbatim; and what the guards leave out. */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "joint_forces_fixture.h"

namespace {

using Calls = std::vector<std::pair<std::string, std::string>>;
using zolmar5_test::Zolmar5Model;

/* The message rule, written independently of the pieces' macros. */
std::string component(const std::string& p, int k) { return p + "[" + std::to_string(k) + "]"; }
// The model writes a negated component with its own parentheses and a space after the sign:
// negated("v", 2) is "(- v[2])".
std::string negated(const std::string& p, int k) { return "(- " + component(p, k) + ")"; }
// Indices count from 1 as in Modelica: length("v") is "sqrt(v[1] * v[1] + v[2] * v[2] + v[3] *
// v[3])".
std::string length(const std::string& p) {
    std::string s = "sqrt(";
    for (int k = 1; k <= 3; ++k) s += (k > 1 ? " + " : "") + component(p, k) + " * " + component(p, k);
    return s + ")";
}
// The length of the negated vector has the same value as length(p) but another text, "sqrt((-
// v[1]) * (- v[1]) + ...", so the two cannot stand in for each other here.
std::string negated_length(const std::string& p) {
    std::string s = "sqrt(";
    for (int k = 1; k <= 3; ++k) s += (k > 1 ? " + " : "") + negated(p, k) + " * " + negated(p, k);
    return s + ")";
}
// For a length whose three components are separate scalars, not elements of one vector.
std::string length3(const std::string& a, const std::string& b, const std::string& c) {
    return "sqrt(" + a + " * " + a + " + " + b + " * " + b + " + " + c + " * " + c + ")";
}

// Builds the expected call list by appending in the order in which its methods are called, so the
// order of statements below is itself part of what is tested. Inside this struct sqrt and atan2
// name these members: they take a text and store it, and compute nothing.
struct Expected {
    Calls calls;
    void sqrt(const std::string& text) { calls.push_back({"qel_sqrt_equation", text}); }
    void divide(const std::string& text) { calls.push_back({"qel_divide_equation", text}); }
    void atan2(const std::string& text) { calls.push_back({"qel_atan2_equation", text}); }
    /* A guarded normalisation that passes its guard. */
    void unit(const std::string& p) {
        // Seven calls in all: this length is the one the guard tests, and each of the three
        // components then evaluates the length again before its division. Below the guard the
        // divisions by the length do not take place, so this sequence fits only vectors that pass.
        sqrt(length(p));
        for (int k = 1; k <= 3; ++k) {
            sqrt(length(p));
            divide(component(p, k) + " / " + length(p));
        }
    }
    // Same seven calls as unit, with the negated texts in both the numerator and the length.
    void negated_unit(const std::string& p) {
        sqrt(negated_length(p));
        for (int k = 1; k <= 3; ++k) {
            sqrt(negated_length(p));
            divide(negated(p, k) + " / " + negated_length(p));
        }
    }
    // Five calls: the angle, the quotient s / c twice, the factor that contains it, and the
    // angle's rate, which contains the factor. Inner expressions come before the outer ones that
    // use them. For s = 3, c = 4, a sine rate of 4 and a cosine rate of 0, the quotient is 0.75,
    // the factor -1 / 1.5625 = -0.64 and the rate -0.64 * 16 / 16 = -0.64.
    void angle(const std::string& m) {
        const std::string s = m + ".sin_phi", c = m + ".cos_phi";
        atan2("atan2(" + s + ", " + c + ")");
        divide("(" + s + " / " + c + ")");
        divide("(" + s + " / " + c + ")");
        const std::string factor = "-1 / (1 + (" + s + " / " + c + ") ^ 2)";
        divide(factor);
        divide(factor + " * (" + m + ".der_sin_phi * " + c + " - " + s + " * " + m + ".der_cos_phi) / " + c + " ^ 2");
    }
    // Sixteen calls: two load lengths and two normalisations. The b end comes before the a end,
    // and the negated unit vector before the plain one, the reverse of the king pin and steering
    // lever in rear_head.
    void arm(const std::string& a) {
        sqrt(length3(a + ".summary_f_b_joint_axis", a + ".summary_f_b_plane", a + ".summary_f_b_normal"));
        sqrt(length3(a + ".summary_f_a_joint_axis", a + ".summary_f_a_plane", a + ".summary_f_a_normal"));
        negated_unit(a + ".n2_axial_vector");
        unit(a + ".n2_axial_vector");
    }
    // The calls of one rear linkage up to the axial load at the steer link's first joint: 53
    // square roots, 32 divisions and 2 arc tangents, 87 in all. It stops there because piece 13
    // ends the left linkage at that point and piece 14 goes on with rear_tail. The four
    // temporaries are parameters because their numbers differ between left and right, while the
    // other texts differ just in the prefix p.
    void rear_head(const std::string& p, const std::string& kp_along, const std::string& kp_across,
                   const std::string& sl_along, const std::string& sl_across) {
        const std::string s = p + ".steerAndUpperJoints.";
        sqrt(length(p + ".lowerInnerJoints.fJ1"));
        sqrt(length(p + ".lowerInnerJoints.fJ2"));
        arm(p + ".lowerArm");
        sqrt(length(s + "upperInnerJoints.fJ1"));
        arm(s + "upperArm");
        angle(s + "kingPin.motion");
        sqrt(negated_length(p + ".lowerArm.frame_b.f"));
        sqrt(length(s + "kingPin.fJ1_axial_vector"));
        sqrt(length(s + "kingPin.fJ1_perpendicular_vector"));
        sqrt(length(s + "kingPin.fJ2"));
        sqrt(length(s + "kingPin.fJ2_axial_vector"));
        sqrt(length(s + "kingPin.fJ2_perpendicular_vector"));
        unit(s + "kingPin.n1_axial_vector");
        negated_unit(s + "kingPin.n1_axial_vector");
        sqrt(negated_length(s + "kingPin.frame_c.f"));
        sqrt(length(kp_along));
        sqrt(length(kp_across));
        sqrt(negated_length(s + "steerLink.fJ2"));
        sqrt(length(sl_along));
        sqrt(length(sl_across));
        unit(s + "steeringLever.n1_axial_vector");
        negated_unit(s + "steeringLever.n1_axial_vector");
        angle(s + "steerLink.motion");
        sqrt(negated_length(p + ".innerSteerLinkMount.frame_b.f"));
        sqrt(length(s + "steerLink.fJ1_axial_vector"));
    }
    // Continues where rear_head stops, with 16 square roots and 18 divisions. For the left linkage
    // these calls open piece 14; for the right they directly follow its head in the same piece.
    void rear_tail(const std::string& p) {
        const std::string s = p + ".steerAndUpperJoints.";
        sqrt(length(s + "steerLink.fJ1_perpendicular_vector"));
        sqrt(length(s + "steerLink.fJ2"));
        sqrt(length(s + "steerLink.fJ2_axial_vector"));
        sqrt(length(s + "steerLink.fJ2_perpendicular_vector"));
        unit(s + "steerLink.n1_axial_vector");
        negated_unit(s + "steerLink.n1_axial_vector");
        // Spring and damper make the same eight calls each: a length and three divisions, twice.
        for (const char* element : {".spring", ".damper"}) {
            const std::string e = p + element;
            sqrt(negated_length(e + ".lineForce.r_rel_0"));
            // The divisor is the stored length, not the square root's text, so no square root is
            // repeated for each component as it is in unit.
            for (int k = 1; k <= 3; ++k) divide(negated(e + ".lineForce.r_rel_0", k) + " / " + e + ".vis.length");
            sqrt(length(e + ".vis.r_rel_a"));
            for (int k = 1; k <= 3; ++k) divide(component(e + ".vis.r_rel_a", k) + " / " + e + ".vis.s");
        }
    }
};

// 42 calls for the front, 87 for the left rear head and the closing release, 130 in all.
Calls piece13_calls() {
    Expected e;
    const std::string f = "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.";
    e.sqrt(length(f + "revolute.fJ1"));
    e.sqrt(negated_length(f + "revolute.fJ1"));
    e.sqrt(length("temp_00020385"));
    e.sqrt(length("temp_00020393"));
    e.sqrt(negated_length(f + "link2.fJ2"));
    e.sqrt(length("temp_00020408"));
    e.sqrt(length("temp_00020416"));
    e.unit(f + "link1.n1_axial_vector");
    e.negated_unit(f + "link1.n1_axial_vector");
    e.sqrt(negated_length("vehicle.chassis.frontSuspension.rightLinkage.stabilizerFrame.f"));
    e.sqrt(length(f + "link2.fJ1_axial_vector"));
    e.sqrt(length(f + "link2.fJ1_perpendicular_vector"));
    e.sqrt(length(f + "link2.fJ2"));
    e.sqrt(length(f + "link2.fJ2_axial_vector"));
    e.sqrt(length(f + "link2.fJ2_perpendicular_vector"));
    e.unit(f + "link2.motion.rRod_0");
    e.negated_unit(f + "link2.motion.rRod_0");
    e.atan2("atan2(vehicle.chassis.frontSuspension.slipAngle.slipAngle.vy, "
            "vehicle.chassis.frontSuspension.slipAngle.slipAngle.vx)");
    e.rear_head("vehicle.chassis.rearSuspension.leftLinkage", "temp_00021607", "temp_00021615", "temp_00021630",
                "temp_00021638");
    // The trace also lists the release at the end of a piece, which carries no text.
    e.calls.push_back({"qel_dynamic_function_free", ""});
    return e.calls;
}

// 34 calls for the left tail, 87 and 34 for the right linkage, 5 for the rear stabilizer and the
// closing release, 161 in all.
Calls piece14_calls() {
    Expected e;
    e.rear_tail("vehicle.chassis.rearSuspension.leftLinkage");
    e.rear_head("vehicle.chassis.rearSuspension.rightLinkage", "temp_00022887", "temp_00022895", "temp_00022910",
                "temp_00022918");
    e.rear_tail("vehicle.chassis.rearSuspension.rightLinkage");
    const std::string r = "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.";
    e.sqrt(length(r + "revolute.fJ1"));
    e.sqrt(negated_length(r + "revolute.fJ1"));
    e.sqrt(length("temp_00023331"));
    e.sqrt(length("temp_00023339"));
    e.sqrt(negated_length(r + "link2.fJ2"));
    e.calls.push_back({"qel_dynamic_function_free", ""});
    return e.calls;
}

// Uses EXPECT because ASSERT returns without a value and so works only in void functions. After a
// failed run the calls traced so far are still returned.
Calls recorded(Zolmar5Model& model, model_piece_t piece) {
    std::vector<zolmar5_trace::Event> events;
    EXPECT_EQ(model.run_traced(piece, &events), 0);
    return zolmar5_test::calls(events);
}

class MessageTexts : public ::testing::Test {
protected:
    void SetUp() override { joint_forces_test::prepare_inputs(model); }
    Zolmar5Model model{3};
};

// Compares function and text at each position, so a missing, additional or swapped call shows up
// at its index.
TEST_F(MessageTexts, EachPieceChecksItsMathsWithTheModelsTextsInOrder) {
    struct Case {
        model_piece_t piece;
        Calls expected;
        // These totals are written down separately from the lists, as a check on the lists
        // themselves. 82 square roots are 29 in front and 53 in the rear head; 90 are 16 + 53 + 16
        // for the linkages and 5 for the stabilizer.
        int sqrt, divide, atan2;
    };
    /* Every guard passes, so every call site runs once. */
    const Case cases[] = {
        {model_ode_derivatives_13, piece13_calls(), 82, 44, 3},
        {model_ode_derivatives_14, piece14_calls(), 90, 68, 2},
    };
    // One model serves both cases, so piece 14 runs on what piece 13 has just written; keep the
    // table in this order.
    for (const Case& c : cases) {
        const Calls calls = recorded(model, c.piece);
        // Has to stop the test on a mismatch, since the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(calls.size(), c.expected.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].first, c.expected[i].first) << "call " << i;
            EXPECT_EQ(calls[i].second, c.expected[i].second) << "call " << i;
        }
        auto n = [&](const char* f) {
            return std::count_if(calls.begin(), calls.end(), [&](const auto& x) { return x.first == f; });
        };
        EXPECT_EQ(n("qel_sqrt_equation"), c.sqrt);
        EXPECT_EQ(n("qel_divide_equation"), c.divide);
        EXPECT_EQ(n("qel_atan2_equation"), c.atan2);
        EXPECT_TRUE(model.lines().empty()) << model.text();
    }
}

/* Texts the model quotes, character for character. */
TEST_F(MessageTexts, IncludeTheQuotedTextsVerbatim) {
    Calls all = recorded(model, model_ode_derivatives_13);
    // Runs after piece 13, the order run_both uses as well.
    const Calls more = recorded(model, model_ode_derivatives_14);
    all.insert(all.end(), more.begin(), more.end());
    const char* quoted[] = {
        "sqrt(vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.fJ1[1] * "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.fJ1[1] + "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.fJ1[2] * "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.fJ1[2] + "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.fJ1[3] * "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints.fJ1[3])",
        "sqrt(temp_00021607[1] * temp_00021607[1] + temp_00021607[2] * temp_00021607[2] + temp_00021607[3] * "
        "temp_00021607[3])",
        "(- vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[1]) / "
        "sqrt((- vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[1]) * (- "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[1]) + (- "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[2]) * (- "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[2]) + (- "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[3]) * (- "
        "vehicle.chassis.rearSuspension.leftLinkage.lowerArm.n2_axial_vector[3]))",
        "atan2(vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.sin_phi, "
        "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.cos_phi)",
        "-1 / (1 + (vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.sin_phi / "
        "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.motion.cos_phi) ^ 2)",
        "sqrt(temp_00021630[1] * temp_00021630[1] + temp_00021630[2] * temp_00021630[2] + temp_00021630[3] * "
        "temp_00021630[3])",
        "(- vehicle.chassis.rearSuspension.leftLinkage.spring.lineForce.r_rel_0[1]) / "
        "vehicle.chassis.rearSuspension.leftLinkage.spring.vis.length",
        "vehicle.chassis.rearSuspension.leftLinkage.damper.vis.r_rel_a[3] / "
        "vehicle.chassis.rearSuspension.leftLinkage.damper.vis.s",
        "sqrt(temp_00020385[1] * temp_00020385[1] + temp_00020385[2] * temp_00020385[2] + temp_00020385[3] * "
        "temp_00020385[3])",
        "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[1] / "
        "sqrt(vehicle.chassis.frontSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[1] * "
        "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[1] + "
        "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[2] * "
        "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[2] + "
        "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[3] * "
        "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[3])",
        "atan2(vehicle.chassis.frontSuspension.slipAngle.slipAngle.vy, "
        "vehicle.chassis.frontSuspension.slipAngle.slipAngle.vx)",
        "sqrt(temp_00023331[1] * temp_00023331[1] + temp_00023331[2] * temp_00023331[2] + temp_00023331[3] * "
        "temp_00023331[3])",
        "sqrt((- vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.fJ2[1]) * (- "
        "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.fJ2[1]) + (- "
        "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.fJ2[2]) * (- "
        "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.fJ2[2]) + (- "
        "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.fJ2[3]) * (- "
        "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.link2.fJ2[3]))",
    };
    for (const char* q : quoted) {
        // Looks for the text anywhere in either piece and ignores the function name and position,
        // which the test above covers. These literals do not pass through the builders, so a
        // mistake in the message rule cannot hide in both.
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const auto& c) { return c.second == q; })) << q;
    }
}

/* The right steer link, steering lever and mount: 29 distinct texts. */
TEST_F(MessageTexts, EachRearSteerLinkHasTwentyNineTexts) {
    const Calls calls = recorded(model, model_ode_derivatives_14);
    std::vector<std::string> texts;
    for (const auto& c : calls) {
        const std::string& t = c.second;
        // The temporaries carry no linkage name and are found by number: the prefix matches
        // temp_00022910 and temp_00022918 but not the king pin's temp_00022887 and temp_00022895.
        // The last condition keeps the first occurrence of a text, as a normalisation repeats its
        // length four times.
        if ((t.find("rightLinkage.steerAndUpperJoints.steer") != std::string::npos ||
             t.find("rightLinkage.innerSteerLinkMount") != std::string::npos ||
             t.find("temp_0002291") != std::string::npos) &&
            std::find(texts.begin(), texts.end(), t) == texts.end()) {
            texts.push_back(t);
        }
    }
    // Four texts for each of four unit vectors (lever and link, plain and negated) make 16, the
    // angle adds 4 because its quotient occurs twice, the mount adds 1, the two temporaries 2, and
    // the link's joint loads 6, with fJ2 counted both plain and negated.
    EXPECT_EQ(texts.size(), 29u);
}

}  // namespace
