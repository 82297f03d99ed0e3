/* The block functions of the torn multibody block: the evaluation modes,
 * the attribute answers, the two registrations, and what every evaluation
 * guarantees (no torn value read before it is written, every value affine
 * in the iteration variables). */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <set>

#include "torn_block_fixture.h"

namespace {

using torn_block_test::TornBlockModel;
using zolmar5_trace::Event;

// Position i of x belongs to the variable at kIteration[i]. The order is part of the contract: the
// tests use it to find the values written back and compare it with the answer to mode 1024.
const int kIteration[22] = {25326, 32632, 22747, 22748, 22746, 22740, 22741, 36042,
                            33220, 33694, 33420, 32205, 32115, 32900, 32027, 31939,
                            25323, 25328, 25327, 25325, 25441, 22044};

// Gives every component its own nonzero magnitude and alternates the signs, so swapped or dropped
// components show. With scale 1 the values run 0.25, -0.35, 0.45 and so on to about -2.35.
std::vector<double> some_x(double scale) {
    std::vector<double> x(22);
    for (int i = 0; i < 22; ++i) x[i] = scale * (0.25 + 0.1 * i) * (i % 2 ? -1.0 : 1.0);
    return x;
}

TEST(TornBlockRegistration, BothSystemsRegisterTheirOwnBlockFunction) {
    TornBlockModel model;
    const qel_block_residual_t* sim = model.qel()->dae_block_residuals[0];
    const qel_block_residual_t* init = model.qel()->dae_init_block_residuals[0];
    EXPECT_EQ(sim->F, dae_block_0);
    EXPECT_STREQ(sim->label, "1");
    EXPECT_EQ(init->F, dae_init_block_0);
    EXPECT_STREQ(init->label, "(init)1");
    for (const qel_block_residual_t* b : {sim, init}) {
        EXPECT_EQ(b->n, 22);
        EXPECT_EQ(b->n_sr, 3670);
        // One check on the sum stands for four zero counts, as long as none of them is negative.
        EXPECT_EQ(b->n_nr + b->n_str + b->n_sw + b->n_dr, 0);
    }
}

TEST(TornBlockEvaluation, WritesBackXThenComputesFromIt) {
    TornBlockModel model;
    model.randomize(2);
    // The residuals start as NaN, so any the call fails to write is caught by the isfinite check
    // below.
    std::vector<double> x = some_x(1.0), residual(22, NAN);
    ASSERT_EQ(model.call(dae_block_0, x.data(), residual.data(), 2), 0);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(model.at(kIteration[i]), x[i]) << i;
    for (int i = 0; i < 22; ++i) EXPECT_TRUE(isfinite(residual[i])) << i;
    /* The initial guess read right after is x itself. */
    std::vector<double> guess(22, NAN);
    // Mode 1 reads the iteration variables back from the vector, so this also shows that the
    // evaluation left them as they were written.
    ASSERT_EQ(model.call(dae_block_0, guess.data(), nullptr, 1), 0);
    EXPECT_EQ(guess, x);
}

/* Modes that evaluate the block, against mode 2 from the same vector. */
TEST(TornBlockEvaluation, EvaluationModesFollowTheirBits) {
    std::vector<double> x = some_x(0.5);
    // Every model in this test is randomised with the same argument, so differences can come only
    // from the mode.
    TornBlockModel reference;
    reference.randomize(3);
    std::vector<double> r_ref(22);
    ASSERT_EQ(reference.call(dae_block_0, x.data(), r_ref.data(), 2), 0);
    const std::vector<double> torn_ref = reference.torn_values();

    struct Case {
        int mode;
        bool residuals;
    };
    // Mode 6 combines bits 2 and 4, and mode 4 evaluates the torn values without residuals, hence
    // the null pointer. In 0x4002 the bit that on its own asks for start values must not disturb
    // the evaluation.
    for (const Case& c : {Case{6, true}, Case{4, false}, Case{0x4002, true}}) {
        TornBlockModel model;
        model.randomize(3);
        std::vector<double> r(22, -1.0);
        ASSERT_EQ(model.call(dae_block_0, x.data(), c.residuals ? r.data() : nullptr, c.mode), 0);
        EXPECT_EQ(model.torn_values(), torn_ref) << c.mode;
        if (c.residuals) {
            EXPECT_EQ(r, r_ref) << c.mode;
        }
    }
    /* Bit 16 evaluates from the values already in the vector; x is not read. */
    TornBlockModel model;
    model.randomize(3);
    // Puts x directly into the vector, which is where modes with bit 16 take it from.
    for (int i = 0; i < 22; ++i) model.at(kIteration[i]) = x[i];
    std::vector<double> r(22, -1.0);
    // Mode 18 is 16 + 2. The null x pointer is part of the test, as the call must manage without
    // it.
    ASSERT_EQ(model.call(dae_block_0, nullptr, r.data(), 18), 0);
    EXPECT_EQ(r, r_ref);
    EXPECT_EQ(model.torn_values(), torn_ref);
    TornBlockModel model20;
    model20.randomize(3);
    for (int i = 0; i < 22; ++i) model20.at(kIteration[i]) = x[i];
    // Mode 20 is 16 + 4, so neither x nor residuals are needed and both pointers are null.
    ASSERT_EQ(model20.call(dae_block_0, nullptr, nullptr, 20), 0);
    EXPECT_EQ(model20.torn_values(), torn_ref);
}

TEST(TornBlockEvaluation, ModesWithoutAnAnswerWriteNothing) {
    TornBlockModel model;
    model.randomize(4);
    const std::vector<double> before(model.z(), model.z() + model.size());
    const int modes[] = {0,      16,     32,     64,      128,      256,     512,
                         2048,   4096,   8192,   0x8000,  0x10000,  0x200000, 0x400000};
    for (int mode : modes) {
        // The value 5.0 is a marker: a call that writes to either array changes it and fails the
        // comparison.
        std::vector<double> x(22, 5.0), r(22, 5.0);
        EXPECT_EQ(model.call(dae_block_0, x.data(), r.data(), mode), 0) << mode;
        EXPECT_EQ(model.call(dae_init_block_0, x.data(), r.data(), mode), 0) << mode;
        EXPECT_EQ(x, std::vector<double>(22, 5.0)) << mode;
        EXPECT_EQ(r, std::vector<double>(22, 5.0)) << mode;
    }
    // Comparing bytes and not doubles also catches a change from 0.0 to -0.0. One check after the
    // loop covers all the modes and both block functions.
    EXPECT_EQ(memcmp(before.data(), model.z(), before.size() * sizeof(double)), 0);
    /* The dense Jacobian is refused by its routine, not by the block. */
    EXPECT_EQ(evaluate_evaluate_jacobian_0(model.qel(), nullptr, nullptr, 256), -1);
    EXPECT_EQ(evaluate_evaluate_jacobian_init_0(model.qel(), nullptr, nullptr, 256), -1);
}

TEST(TornBlockAnswers, StartValuesAndFlagsWriteOnlyTheirNinePlaces) {
    TornBlockModel model;
    // Positions in x, not indexes into the variable vector. The other 13 must keep the 7.0 they
    // were filled with, so a caller has to set defaults for them beforehand.
    const std::set<int> places = {2, 3, 4, 5, 6, 11, 12, 14, 15};
    std::vector<double> start(22, 7.0), set(22, 7.0);
    ASSERT_EQ(model.call(dae_block_0, start.data(), nullptr, 0x4000), 0);
    ASSERT_EQ(model.call(dae_init_block_0, set.data(), nullptr, 0x80000), 0);
    for (int i = 0; i < 22; ++i) {
        EXPECT_EQ(start[i], places.count(i) ? 0.0 : 7.0) << i;
        EXPECT_EQ(set[i], places.count(i) ? 1.0 : 7.0) << i;
    }
    std::vector<double> refs(22);
    ASSERT_EQ(model.call(dae_init_block_0, refs.data(), nullptr, 1024), 0);
    for (int i = 0; i < 22; ++i) EXPECT_EQ(refs[i], kIteration[i]) << i;
}

// The pairs are variable index and value, set before the call; residual is the position whose
// nominal is compared.
struct NominalCase {
    const char* what;
    std::vector<std::pair<int, double>> values;
    int residual;
    double nominal;
};

// The cases show two rules. The axis row takes the largest magnitude as it is, so 0.25, -0.75 and
// 0.5 give 0.75 and a zero axis gives 0. The scaled rows and the rows with a constant do not go
// below one: 0.5 gives 1, while -3 gives 3.
TEST(TornBlockAnswers, EquationNominalsAreTheLargestTermWeights) {
    const NominalCase cases[] = {
        {"zero axis", {{15903, 0.0}, {15904, 0.0}, {15905, 0.0}}, 1, 0.0},
        {"axis component", {{15903, 0.25}, {15904, -0.75}, {15905, 0.5}}, 1, 0.75},
        {"scale below one", {{7655, 0.5}}, 19, 1.0},
        {"scale above one", {{7655, -3.0}}, 19, 3.0},
        {"row with constant", {{13423, 0.1}, {13426, -0.2}}, 0, 1.0},
        {"second row", {{13422, -4.0}, {13425, 2.0}}, 13, 4.0},
    };
    for (const NominalCase& c : cases) {
        TornBlockModel model;
        for (const auto& v : c.values) model.at(v.first) = v.second;
        std::vector<double> nominal(22, NAN);
        ASSERT_EQ(model.call(dae_block_0, nullptr, nominal.data(), 0x100000), 0) << c.what;
        EXPECT_EQ(nominal[c.residual], c.nominal) << c.what;
    }
    /* A body balance whose inertia and lever entries all lie below one. */
    TornBlockModel model;
    // The largest magnitude set here is 0.75, yet the expected nominal of residual 2 is 1, so this
    // balance has a lower limit of one too.
    for (int i = 14518; i <= 14526; ++i) model.at(i) = 0.5;
    model.at(12366) = -0.25;
    model.at(12368) = 0.75;
    std::vector<double> nominal(22, NAN);
    ASSERT_EQ(model.call(dae_init_block_0, nullptr, nominal.data(), 0x100000), 0);
    EXPECT_EQ(nominal[2], 1.0);
    for (int i : {9, 10, 11, 12, 14, 15, 16, 17, 18, 20, 21}) EXPECT_EQ(nominal[i], 1.0) << i;
}

TEST(TornBlockEvaluation, NoTornValueIsReadBeforeItIsWritten) {
    TornBlockModel model;
    model.randomize(5);
    // A NaN left in a torn entry spreads into whatever is computed from it, so an early read tends
    // to show in the results. The recorded events also find early reads whose value has no effect.
    for (int p = 0; p < torn_block_0_n_torn; ++p) model.at(torn_block_0_solved[p]) = NAN;
    std::vector<double> x = some_x(1.0), residual(22, NAN);
    std::vector<Event> events;
    ASSERT_EQ(model.call_traced(dae_block_0, x.data(), residual.data(), 2, &events), 0);
    const std::vector<int> early = zolmar5_test::reads_before_write(events);
    // The message is evaluated only when the check fails, so early[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(early.empty()) << early.size() << " entries read early, first " << early[0];
    for (int p = 0; p < torn_block_0_n_torn; ++p) {
        EXPECT_TRUE(isfinite(model.at(torn_block_0_solved[p]))) << "position " << p + 1;
    }
    for (int i = 0; i < 22; ++i) EXPECT_TRUE(isfinite(residual[i])) << i;
    EXPECT_EQ(model.count("DivideByZero"), 0);
}

/* With everything outside the block held fixed, each torn value and each
 * residual is affine in x: v(x) - v(0) is the sum of x_i (v(e_i) - v(0)). */
TEST(TornBlockEvaluation, EveryValueIsAffineInTheIterationVariables) {
    // Returns through a pointer because ASSERT_EQ needs a function returning void. Each call
    // builds a new model with the same random data, so x is the only thing that differs between
    // runs. The residuals are appended after the torn values, and index k below runs over both.
    auto evaluate = [](const std::vector<double>& x, std::vector<double>* values) {
        TornBlockModel model;
        model.randomize(6);
        std::vector<double> xx = x, residual(22);
        ASSERT_EQ(model.call(dae_block_0, xx.data(), residual.data(), 2), 0);
        *values = model.torn_values();
        values->insert(values->end(), residual.begin(), residual.end());
    };
    std::vector<double> v0;
    evaluate(std::vector<double>(22, 0.0), &v0);
    std::vector<std::vector<double>> unit(22);
    for (int i = 0; i < 22; ++i) {
        // Changes one variable at a time; the difference from v0 is then the coefficient of x_i.
        std::vector<double> e(22, 0.0);
        e[i] = 1.0;
        evaluate(e, &unit[i]);
    }
    const std::vector<double> x = some_x(0.7);
    std::vector<double> vx;
    evaluate(x, &vx);
    int nonlinear = 0;
    for (size_t k = 0; k < v0.size(); ++k) {
        // The scale adds up the magnitudes of the terms, so the tolerance allows for rounding when
        // large terms cancel. For a value 3 + 2x, v0 is 3 and the unit run gives 5; at x = 0.5 the
        // prediction is 0.5 * 2 = 1, which matches 4 - 3.
        double predicted = 0.0, scale = fabs(v0[k]) + fabs(vx[k] - v0[k]);
        for (int i = 0; i < 22; ++i) {
            predicted += x[i] * (unit[i][k] - v0[k]);
            scale += fabs(x[i] * (unit[i][k] - v0[k])) + fabs(unit[i][k]);
        }
        // Written as a negated comparison so that NaN counts as a failure. The tiny constant keeps
        // the bound above zero when all terms are zero.
        if (!(fabs((vx[k] - v0[k]) - predicted) <= 1e-10 * scale + 1e-300)) ++nonlinear;
    }
    EXPECT_EQ(nonlinear, 0);
}

TEST(TornBlockEvaluation, BothRegistrationsAgreeBitForBit) {
    TornBlockModel sim, init;
    sim.randomize(7);
    init.randomize(7);
    std::vector<double> x = some_x(1.3), r_sim(22), r_init(22);
    ASSERT_EQ(sim.call(dae_block_0, x.data(), r_sim.data(), 2), 0);
    ASSERT_EQ(init.call(dae_init_block_0, x.data(), r_init.data(), 2), 0);
    // Compares the whole variable vector by bytes, so the two functions must also leave the same
    // signed zeros and NaNs.
    EXPECT_EQ(memcmp(sim.z(), init.z(), sim.size() * sizeof(double)), 0);
    EXPECT_EQ(memcmp(r_sim.data(), r_init.data(), 22 * sizeof(double)), 0);
    const int modes[] = {1, 1024, 0x4000, 0x80000, 0x20000};
    for (int mode : modes) {
        // The buffers have 3670 places, the n_sr of the block, and not just 22. Both start with
        // the same 3.0, so the full length can be compared even where a mode writes only some
        // places.
        std::vector<double> a(3670, 3.0), b(3670, 3.0);
        ASSERT_EQ(sim.call(dae_block_0, a.data(), nullptr, mode), 0);
        ASSERT_EQ(init.call(dae_init_block_0, b.data(), nullptr, mode), 0);
        EXPECT_EQ(memcmp(a.data(), b.data(), a.size() * sizeof(double)), 0) << mode;
    }
    std::vector<double> na(22), nb(22);
    ASSERT_EQ(sim.call(dae_block_0, nullptr, na.data(), 0x100000), 0);
    ASSERT_EQ(init.call(dae_init_block_0, nullptr, nb.data(), 0x100000), 0);
    EXPECT_EQ(memcmp(na.data(), nb.data(), 22 * sizeof(double)), 0);
}

/* The king pin of the rear-left linkage with a rod length of 0: its rod
 * force divides by it five times, in this order. */
TEST(TornBlockEvaluation, ZeroRodLengthWarnsAtEachDivisionInOrder) {
    TornBlockModel model;
    model.randomize(8);
    // Must come after randomize, which would otherwise overwrite the zero.
    model.at(11627) = 0.0;
    std::vector<double> x = some_x(1.0), residual(22);
    ASSERT_EQ(model.call(dae_block_0, x.data(), residual.data(), 2), 0);
    const std::string kpl = "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin";
    // The warnings quote the divisor as source text, so these strings have to match the model's
    // expressions character for character, including the printed digits of the constant.
    const std::string m_a = "((" + kpl + ".motion.e2_a[2] * " + kpl + ".motion.t_ia_a[2] + " + kpl +
                            ".motion.e2_a[3] * " + kpl + ".motion.t_ia_a[3]) / " + kpl +
                            ".motion.rod_length)";
    const std::string m_b = "(-0.016600000000000004 * " + kpl + ".motion.t_ia_a[1] / (" + kpl +
                            ".motion.rod_length * (-0.016600000000000004 * " + kpl +
                            ".motion.e3_a[1])))";
    std::vector<std::string> warned;
    for (const zolmar5_test::LogLine& line : model.lines()) {
        if (line.text.find("DivideByZero") == std::string::npos) continue;
        // A warning that matches neither text is kept in full, so an unexpected division makes the
        // comparison fail and shows its own text.
        warned.push_back(line.text.find(m_b) != std::string::npos   ? "M_b"
                         : line.text.find(m_a) != std::string::npos ? "M_a"
                                                                    : line.text);
    }
    EXPECT_EQ(warned, (std::vector<std::string>{"M_a", "M_b", "M_a", "M_b", "M_a"}));
    // The evaluation still returns 0 after dividing by zero; the damage shows only in the warnings
    // and in values like these, which are no longer finite.
    for (int vr : {26682, 26683, 26684}) EXPECT_FALSE(isfinite(model.at(vr))) << vr;
}

/* The steering column: with the torque-mode flag set, the command is the
 * iteration variable itself and the rate term a negative zero; otherwise
 * the input is clamped to the lock z[132] (a NaN input reaches the lock,
 * which is why real inputs refuse NaN when they are set). */
TEST(TornBlockEvaluation, SteeringCommandFollowsTheTorqueModeFlag) {
    TornBlockModel model;
    model.randomize(9);
    model.at(21884) = 1.0;
    std::vector<double> x = some_x(1.0), residual(22);
    ASSERT_EQ(model.call(dae_block_0, x.data(), residual.data(), 2), 0);
    // x[21] is the last iteration variable, entry 22044 of the vector.
    EXPECT_EQ(model.at(22043), x[21]);
    EXPECT_EQ(model.at(22049), 0.0);
    // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign needs a check of its own.
    EXPECT_TRUE(signbit(model.at(22049)));

    model.at(21884) = 0.0;
    // Far above the lock of 2.0 set next, so the clamp decides the result.
    model.at(22045) = 1e6;
    model.at(132) = 2.0;
    model.at(25187) = 0.5;
    model.at(6148) = 3.0;
    model.at(32477) = 0.25;
    ASSERT_EQ(model.call(dae_block_0, x.data(), residual.data(), 2), 0);
    // With the input clamped to 2.0 this is ((1.5 * 3) - 0.340425) * 3 / 0.618, about 20.19. The
    // comparison is exact, so the expression has to keep this grouping; another order could round
    // differently.
    EXPECT_EQ(model.at(22043), (((2.0 - 0.5) * 3.0) - 1.3617 * 0.25) * 3.0 / 0.618);
    // With the flag clear the rate term is the negated iteration variable, here about 2.35.
    EXPECT_EQ(model.at(22049), -x[21]);
    model.at(22045) = NAN;
    ASSERT_EQ(model.call(dae_block_0, x.data(), residual.data(), 2), 0);
    EXPECT_EQ(model.at(22043), (((2.0 - 0.5) * 3.0) - 1.3617 * 0.25) * 3.0 / 0.618);
}

}  // namespace
