/* The runtime calls of initialization pieces 11 and 12 with their source
 * texts, in order: the domain-checked mathematics, the switch turning, the
 * solve of block 1 and the release of the mark. */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "init_fixture.h"

namespace {

using namespace init_11_12_test;
using zolmar5_test::Zolmar5Model;
using zolmar5_trace::Event;
using Calls = std::vector<std::pair<std::string, std::string>>;

// Compares the runtime calls traced during two initialization pieces with lists built here, each
// entry being a function name and its source text. piece11_calls and piece12_calls assemble the
// lists through add and the helpers for repeated groups; lines_of and own_calls bring the list and
// the trace to the same form. The whole sequences are compared, so a missing, extra, moved or
// differently spelled call fails. The lists assume the branches chosen by the inputs set in the
// tests, so the two must be changed together.
const std::string kDivide = "qel_divide_equation", kHold = "qel_divide_hold_equation";
const std::string kSqrt = "qel_sqrt_equation", kAtan2 = "qel_atan2_equation";
const std::string kTurn = "qel_turn_switch", kTurnTime = "qel_turn_switch_time";

const std::string kTracker = "driverCommands.longitudinalTracker.";

// Switch turns, the block solve and the release are expected with an empty text, so they are told
// apart by function name and position alone.
void add(Calls& c, const std::string& f, const std::string& text = "") { c.emplace_back(f, text); }

/* A source's quotient and its turned switches, as the model writes them. */
std::string quotient(const std::string& source) {
    // In piece 11 this text is expected four times for each source: once where its value is first
    // formed and three times in the later loop over both sources.
    return "(time - " + source + ".startTime) / " + source + ".period";
}

// The order of the statements is the expected order of events. Texts must keep the model's own
// brackets, signs and spacing, even where the expression could be simplified.
Calls piece11_calls() {
    Calls c;
    add(c, kSqrt,
        "sqrt(driverCommands.driverOutputs.vV_x_percepts * driverCommands.driverOutputs.vV_x_percepts + "
        "driverCommands.driverOutputs.vV_y_percepts * driverCommands.driverOutputs.vV_y_percepts + "
        "driverCommands.perception.speed.u[3] * driverCommands.perception.speed.u[3])");
    add(c, kAtan2, "atan2(driverCommands.driverOutputs.rV_y, driverCommands.driverOutputs.rV_x)");
    add(c, kTurn), add(c, kTurn);  /* dead zone */
    add(c, kTurn), add(c, kTurn);  /* accelerator band */
    add(c, kHold, "(- " + kTracker + "pid.y + " + kTracker + "pid.k2 * " + kTracker +
                      "integrator.y) / (- " + kTracker + "pid.k1)");
    add(c, kTurn), add(c, kTurn);  /* brake band */
    /* desiredVelocity before its start time: no phase switch, no ramp */
    add(c, kDivide, quotient("desiredVelocity"));
    // A single timed switch and no ramp quotient, because time 0 lies before this source's start
    // at 1.
    add(c, kTurnTime);
    const std::string f = "vehicle.dashboard.velocityFilter.";
    add(c, kHold, "(- der(" + f + "x2[1]) + " + f + "w0[1] ^ 2 * " + f + "z[1] + (- 2 * " + f + "D[1] * " +
                      f + "w0[1] * der(" + f + "x1[1]))) / " + f + "w0[1] ^ 2");
    add(c, kTurn);
    const std::string pd = kTracker + "pdFilterLP.";
    add(c, kDivide, "1.0 / " + pd + "a_end");
    // The divisor repeats 1.0 / a_end inside its text but adds no event of its own; the separate
    // division just before is a different call.
    add(c, kHold, "(- " + pd + "x[1]) / (- 1.0 / " + pd + "a_end)");
    add(c, kDivide, "((- " + pd + "a[2]) * " + pd + "x_scaled[1] + " + pd +
                        "a_end * driverCommands.driverOutputs.v_veh_percepts) / " + pd + "a[1]");
    add(c, kDivide, "(" + pd + "bb[2] - " + pd + "d * " + pd + "a[2]) * " + pd + "x_scaled[1] / " + pd + "a_end");
    add(c, kHold, "(- " + kTracker + "pdGain.y) / (- " + kTracker + "pdGain.k)");
    add(c, kHold, "(- " + kTracker + "pdReference.y + " + kTracker + "pdReference.k2 * desiredVelocity.y) / (- " +
                      kTracker + "pdReference.k1)");
    /* desiredVelocityPreview in its ramp */
    add(c, kDivide, quotient("desiredVelocityPreview"));
    // This source has started, so a second timed switch follows the first, and then the ramp's own
    // quotient.
    add(c, kTurnTime), add(c, kTurnTime);
    add(c, kDivide, "desiredVelocityPreview.amplitude * (time - desiredVelocityPreview.T_start) / "
                    "desiredVelocityPreview.T_rising");
    const std::string lp = kTracker + "lpFilter.";
    // The outer brackets are part of the text; the matching quotient of pdFilterLP above is
    // expected without them.
    add(c, kDivide, "(1.0 / " + lp + "a_end)");
    add(c, kHold, "(- " + lp + "y + " + lp + "d * " + lp + "u) / (- (" + lp + "bb[2] - " + lp + "d * " + lp +
                      "a[2]) * (1.0 / " + lp + "a_end))");
    add(c, kDivide, "((- " + lp + "a[2]) * " + lp + "x_scaled[1] + " + lp + "a_end * " + lp + "u) / " + lp + "a[1]");
    add(c, kDivide, lp + "x_scaled[1] / " + lp + "a_end");
    add(c, kDivide,
        "driverCommands.perceptsOut.wV_z / (if noEvent(abs(driverCommands.perceptsOut.vV) > 0.01) then "
        "driverCommands.perceptsOut.vV elseif noEvent(driverCommands.perceptsOut.vV >= 0) then 0.01 else -0.01)");
    add(c, kAtan2, "atan2(driverCommands.driverOutputs.vV_y_percepts, driverCommands.driverOutputs.vV_x_percepts)");
    // Each source gives five events: quotient, turn, quotient, turn, quotient. The last quotient
    // has no turn after it.
    for (const char* source : {"desiredVelocity", "desiredVelocityPreview"}) {
        add(c, kDivide, quotient(source)), add(c, kTurn);
        add(c, kDivide, quotient(source)), add(c, kTurn);
        add(c, kDivide, quotient(source));
    }
    // Each motor gives five turns and one division. The battery's quotient follows the first motor
    // alone, which makes 4 * 6 + 1 = 25 events for the loop.
    for (int motor = 1; motor <= 4; ++motor) {
        for (int k = 0; k < 5; ++k) add(c, kTurn);
        add(c, kDivide, "vehicle.powertrain.motor" + std::to_string(motor) +
                            ".core.limits.power / vehicle.powertrain.initVoltage.v");
        if (motor == 1) {
            add(c, kHold,
                "(- vehicle.powertrain.batteryPack.core.summary.v_drop) / (- (- "
                "vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1]))");
        }
    }
    // The solve comes after all the checked mathematics, and the release of the mark must be the
    // very last event.
    add(c, "qel_solve_block_residual");
    add(c, "qel_dynamic_function_free");
    return c;
}

const std::string kFront = "vehicle.chassis.frontSuspension.";

// Adds five events for one joint: the angle, the quotient sin_phi / cos_phi twice, the factor -1 /
// (1 + q ^ 2), and that factor times the quotient rule's numerator over cos_phi ^ 2. Nested
// quotients are spelled out in full in the later texts, so q is pasted in as a string.
void joint_calls(Calls& c, const std::string& linkage, const std::string& joint) {
    const std::string m = kFront + linkage + ".steerAndUpperJoints." + joint + ".motion.";
    const std::string q = "(" + m + "sin_phi / " + m + "cos_phi)";
    add(c, kAtan2, "atan2(" + m + "sin_phi, " + m + "cos_phi)");
    add(c, kDivide, q), add(c, kDivide, q);
    add(c, kDivide, "-1 / (1 + " + q + " ^ 2)");
    add(c, kDivide, "-1 / (1 + " + q + " ^ 2) * (" + m + "der_sin_phi * " + m + "cos_phi - " + m + "sin_phi * " +
                        m + "der_cos_phi) / " + m + "cos_phi ^ 2");
}

// Adds eight events for a spring or damper: the root of a sum of squares and three components
// divided by it, first for the negated r_rel_0 and vis.length, then for r_rel_a and vis.s.
void line_calls(Calls& c, const std::string& linkage, const std::string& element) {
    const std::string e = kFront + linkage + "." + element + ".";
    // The brackets enclose the minus sign, so each square reads as a product of two negated
    // elements.
    auto neg = [&](int k) { return "(- " + e + "lineForce.r_rel_0[" + std::to_string(k) + "])"; };
    add(c, kSqrt, "sqrt(" + neg(1) + " * " + neg(1) + " + " + neg(2) + " * " + neg(2) + " + " + neg(3) + " * " +
                      neg(3) + ")");
    for (int k = 1; k <= 3; ++k) add(c, kDivide, neg(k) + " / " + e + "vis.length");
    auto q = [&](int k) { return e + "vis.r_rel_a[" + std::to_string(k) + "]"; };
    add(c, kSqrt, "sqrt(" + q(1) + " * " + q(1) + " + " + q(2) + " * " + q(2) + " + " + q(3) + " * " + q(3) + ")");
    for (int k = 1; k <= 3; ++k) add(c, kDivide, q(k) + " / " + e + "vis.s");
}

/* The rate of a normalised vector's components, by the rule of its texts:
 * names X, rates D, norm N. */
void rate_calls(Calls& c, const std::string (&X)[3], const std::string (&D)[3], const std::string& N,
                std::initializer_list<int> components) {
    // This is the rate of the norm, (sum of 2 * X * D) / (2 * N), with each product written once
    // in either order. For X = (3, 4, 0), D = (1, 0, 0) and N = 5 it is 6 / 10 = 0.6.
    const std::string inner = "((" + X[0] + " * " + D[0] + " + " + D[0] + " * " + X[0] + " + (" + X[1] + " * " +
                              D[1] + " + " + D[1] + " * " + X[1] + ") + (" + X[2] + " * " + D[2] + " + " + D[2] +
                              " * " + X[2] + ")) / (2 * " + N + "))";
    // Components are numbered from 1 and listed in the order the piece computes them. The norm's
    // rate is divided anew for each one, so a component always adds two events.
    for (int i : components) {
        add(c, kDivide, inner);
        // The quotient rule (D * N - X * inner) / N ^ 2; with the numbers above, component 1 gives
        // (5 - 3 * 0.6) / 25 = 0.128.
        add(c, kDivide, "(" + D[i - 1] + " * " + N + " - " + X[i - 1] + " * " + inner + ") / " + N + " ^ 2");
    }
}

// Takes three consecutive temporaries starting at first: 8350 stands for temp_00008350 to
// temp_00008352. The four zeros are fixed, so first must have four digits to give a name of the
// right width.
void temp_rate_calls(Calls& c, int first, const std::string& N) {
    std::string X[3], D[3];
    for (int k = 0; k < 3; ++k) {
        X[k] = "temp_0000" + std::to_string(first + k);
        D[k] = "_der_" + X[k];
    }
    // The first component comes last, as in the plain quotients for temp_00008626 to temp_00008628
    // in piece 12.
    rate_calls(c, X, D, N, {2, 3, 1});
}

Calls piece12_calls() {
    Calls c;
    // The left side is completed before the right. Each side gives two joints of 5 events and two
    // line elements of 8, so 26 events.
    for (const char* linkage : {"leftLinkage", "rightLinkage"}) {
        joint_calls(c, linkage, "kingPin");
        joint_calls(c, linkage, "steerLink");
        line_calls(c, linkage, "spring");
        line_calls(c, linkage, "damper");
    }
    const std::string s = kFront + "steering.steeringShaft.";
    // The vector's first element is known by a temporary's name, while its rate keeps the matrix
    // name, so the names cannot be built from a common pattern.
    const std::string X[3] = {"temp_00008128", s + "T_2[1,2]", s + "T_2[1,3]"};
    const std::string D[3] = {s + "_der_T_2[1,1]", s + "_der_T_2[1,2]", s + "_der_T_2[1,3]"};
    // Just the third component is expected here; the other two elements still appear in the text
    // through the norm's rate.
    rate_calls(c, X, D, "temp_00123673", {3});
    temp_rate_calls(c, 8350, "temp_00123679");
    temp_rate_calls(c, 8377, "temp_00123680");
    // This root's result appears as temp_00123687 in the three divisions that follow, and again as
    // the norm in the last group of rates. The rates of temp_00008599 onward come in between.
    add(c, kSqrt, "sqrt(temp_00008626 * temp_00008626 + temp_00008627 * temp_00008627 + temp_00008628 * "
                  "temp_00008628)");
    add(c, kDivide, "temp_00008627 / temp_00123687");
    add(c, kDivide, "temp_00008628 / temp_00123687");
    add(c, kDivide, "temp_00008626 / temp_00123687");
    temp_rate_calls(c, 8599, "temp_00123686");
    temp_rate_calls(c, 8626, "temp_00123687");
    add(c, "qel_dynamic_function_free");
    return c;
}

// Joins name and text with the same separator as own_calls; the two must stay alike or the
// comparisons fail. Plain strings also make a mismatch easy to read.
std::vector<std::string> lines_of(const Calls& c) {
    std::vector<std::string> out;
    for (const auto& call : c) out.push_back(call.first + " | " + call.second);
    return out;
}

/* The piece's own calls: the compiled functions it calls release their own
 * marks, the piece's release is its last event. */
std::vector<std::string> own_calls(const std::vector<Event>& events) {
    std::vector<std::string> out;
    for (size_t k = 0; k < events.size(); ++k) {
        const Event& e = events[k];
        if (e.kind != zolmar5_trace::Kind::Call) continue;
        // The position is tested against the whole trace, not just its calls. If another event
        // followed the piece's release, that release would be dropped here too and the comparison
        // would fail for want of it.
        if (std::string(e.name) == "qel_dynamic_function_free" && k + 1 != events.size()) continue;
        out.push_back(std::string(e.name) + " | " + e.text);
    }
    return out;
}

TEST(InitializationPieceCalls, Piece11CallsTheCheckedMathsAndSwitchesInOrderWithTheirTexts) {
    Zolmar5Model m;
    // The general inputs come first, so that the settings below take effect over them.
    prepare_inputs(m);
    /* desiredVelocity starts at 1, the preview at 0: at time 0 the first is
     * before its start, the second in its ramp. Limits apply neither side. */
    m.at(187) = 1.0, m.at(6200) = 0.0;
    m.at(185) = m.at(6198) = 10.0;
    m.at(21517) = m.at(21679) = -1.0;
    m.at(6193) = m.at(6195) = 2.0;
    m.at(21758) = m.at(21759) = 0.0;
    m.at(160) = 0.1, m.at(6169) = -0.1;
    std::vector<Event> events;
    // The piece must succeed before its trace is worth comparing; on failure the model's text is
    // printed.
    ASSERT_EQ(m.run_traced(model_ode_initialize_11, &events), 0) << m.text();
    EXPECT_EQ(own_calls(events), lines_of(piece11_calls()));
}

TEST(InitializationPieceCalls, Piece12CallsTheCheckedMathsInOrderWithTheirTexts) {
    Zolmar5Model m;
    prepare_inputs(m);
    // The expected list for this piece has no switch turns, and the prepared inputs are used
    // without further settings.
    std::vector<Event> events;
    ASSERT_EQ(m.run_traced(model_ode_initialize_12, &events), 0) << m.text();
    EXPECT_EQ(own_calls(events), lines_of(piece12_calls()));
}

}  // namespace
