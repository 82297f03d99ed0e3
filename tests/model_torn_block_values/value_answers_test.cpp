/* The value answers of the torn multibody block through its callbacks: what
 * each request writes, what the values predict of the torn sequence, the
 * same in both registrations, the checked
 * divisions with their texts, the entries the values read, and the codes
 * that name no part. */
#include <math.h>
#include <string.h>

#include <map>
#include <set>
#include <string>

#include "Zolmar5_equ/torn_block/torn_block_jacobian.h"
#include "values_fixture.h"

namespace {

using namespace torn_values_test;

constexpr int kNnz[4] = {13553, 720, 94, 14};
constexpr double kUntouched = -7777.0;

qel_block_solver_t* solver(zolmar5_test::Zolmar5Model& model, bool initialization) {
    qel_block_residual_t* block = initialization ? model.qel()->dae_init_block_residuals[0]
                                                 : model.qel()->dae_block_residuals[0];
    return block->block_solver;
}

/* One value request through a registration's block solver; the part's
 * values, after checking that nothing beyond them was written. */
std::vector<double> ask(zolmar5_test::Zolmar5Model& model, bool initialization, int part) {
    qel_block_solver_t* bs = solver(model, initialization);
    std::vector<double> v(kNnz[part] + 4, kUntouched);
    double* p = v.data();
    EXPECT_EQ(bs->Jacobian(bs->problem_data, nullptr, &p, kValueCodes[part]), 0);
    for (int k = kNnz[part]; k < kNnz[part] + 4; ++k) EXPECT_EQ(v[k], kUntouched) << "beyond";
    v.resize(kNnz[part]);
    return v;
}

/* The torn variables at the iteration variables x (written back first). */
std::vector<double> torn_at(BlockModel& model, const std::vector<double>& x) {
    std::vector<double> xx = x, r(torn_block_0_n);
    EXPECT_EQ(model.residual(xx.data(), r.data()), 0);
    std::vector<double> t(torn_block_0_n_torn);
    for (int p = 0; p < torn_block_0_n_torn; ++p) t[p] = model.at(torn_block_0_solved[p]);
    return t;
}

/* Each registration's L and A12 against its own torn sequence: every torn
 * variable is affine in the iteration variables, so a unit step of one
 * of them moves the torn variables by the column -L^-1 A12 e_k, up to the
 * rounding of the sequence. The values come from the block's derivative
 * functions, the steps from its assignments: a wrong value shows in every
 * torn variable downstream of its row. Both registrations answer the same
 * values, bit for bit. */
TEST(TornValueAnswers, EachRegistrationsValuesMoveTheTornVariablesAsTheSequenceDoes) {
    std::vector<std::vector<double>> answers[2];
    for (bool initialization : {false, true}) {
        SCOPED_TRACE(initialization ? "initialization" : "simulation");
        BlockModel model(initialization);
        model.prepare(3);
        std::vector<Part> p = model.parts();
        for (int k = 0; k < 4; ++k) {
            p[k].values = ask(model, initialization, k);
            answers[initialization].push_back(p[k].values);
        }
        const int n = torn_block_0_n, nt = torn_block_0_n_torn;
        ASSERT_EQ(p[L].columns(), nt);
        ASSERT_EQ(p[A12].columns(), n);
        std::vector<double> x(n, 0.0);
        const std::vector<double> t0 = torn_at(model, x);
        int moved = 0;
        for (int k = 0; k < n; ++k) {
            /* w = L^-1 A12 e_k, by forward substitution (diagonal first) */
            std::vector<double> w(nt, 0.0);
            for (int q = p[A12].col[k]; q < p[A12].col[k + 1]; ++q) w[p[A12].row[q]] = p[A12].values[q];
            for (int j = 0; j < nt; ++j) {
                if (w[j] == 0.0) continue;
                w[j] /= p[L].values[p[L].col[j]];
                for (int q = p[L].col[j] + 1; q < p[L].col[j + 1]; ++q)
                    w[p[L].row[q]] -= p[L].values[q] * w[j];
            }
            x.assign(n, 0.0);
            x[k] = 1.0;
            const std::vector<double> t1 = torn_at(model, x);
            for (int j = 0; j < nt; ++j) {
                const double step = t1[j] - t0[j];
                moved += step != 0.0;
                ASSERT_NEAR(-w[j], step, 1e-11 * (1.0 + fabs(t0[j]) + fabs(t1[j])))
                    << "torn variable " << j << " (z[" << torn_block_0_solved[j]
                    << "]), iteration variable " << k;
            }
        }
        EXPECT_GT(moved, 0);
        EXPECT_TRUE(model.lines().empty()) << model.text();
    }
    for (int p = 0; p < 4; ++p) {
        const std::vector<double>& simulation = answers[0][p];
        const std::vector<double>& initialization = answers[1][p];
        ASSERT_EQ(simulation.size(), initialization.size());
        EXPECT_EQ(memcmp(simulation.data(), initialization.data(),
                         simulation.size() * sizeof(double)),
                  0)
            << "part " << p;
        for (double v : simulation) ASSERT_TRUE(isfinite(v)) << "part " << p;
    }
    BlockModel model(false);
    EXPECT_EQ(model.qel()->dae_block_residuals[0]->J, zolmar5_equ::jacobian_0);
    EXPECT_EQ(model.qel()->dae_init_block_residuals[0]->J, zolmar5_equ_init::jacobian_0);
}

/* The solver overwrites L's diagonal with its reciprocals between two
 * solves; the next request writes every value again. */
TEST(TornValueAnswers, EveryRequestWritesEveryValueAgain) {
    BlockModel model(false);
    model.prepare(4);
    const std::vector<double> first = ask(model, false, L);
    qel_block_solver_t* bs = solver(model, false);
    std::vector<double> v(kNnz[L], kUntouched);
    double* p = v.data();
    ASSERT_EQ(bs->Jacobian(bs->problem_data, nullptr, &p, QEL_BLOCK_JACOBIAN_L_VALUES), 0);
    for (double& d : v) d = 1.0 / d;
    ASSERT_EQ(bs->Jacobian(bs->problem_data, nullptr, &p, QEL_BLOCK_JACOBIAN_L_VALUES), 0);
    EXPECT_EQ(memcmp(v.data(), first.data(), v.size() * sizeof(double)), 0);
}

/* A code that is no value request (3, a sum of requests, a structure code)
 * writes nothing and fails, in both registrations. */
TEST(TornValueAnswers, CodesThatNameNoPartWriteNothingAndFail) {
    BlockModel model(false);
    for (bool initialization : {false, true}) {
        qel_block_solver_t* bs = solver(model, initialization);
        for (int code : {3, 5, 6, 7, 8, 16, -1}) {
            std::vector<double> v(8, kUntouched);
            double* p = v.data();
            EXPECT_EQ(bs->Jacobian(bs->problem_data, nullptr, &p, code), -1) << code;
            EXPECT_EQ(v, std::vector<double>(8, kUntouched)) << code;
        }
    }
}

/* The values of L that read the variable vector are named by position, in
 * both registrations; the request for them writes exactly those, with the
 * bits of the whole request, and every other value of L is a literal: the
 * same whatever the variable vector holds. */
TEST(TornValueAnswers, ChangingValuesOfLAreNamedAndWrittenAlone) {
    for (bool initialization : {false, true}) {
        SCOPED_TRACE(initialization);
        BlockModel model(initialization);
        model.prepare(7);
        qel_block_solver_t* bs = solver(model, initialization);
        int count = -1;
        int* out = &count;
        ASSERT_EQ(bs->Jacobian_structure(bs->problem_data, nullptr, &out,
                                         QEL_BLOCK_JACOBIAN_L_VARYING_COUNT),
                  0);
        ASSERT_EQ(count, 7360);
        std::vector<int> positions(count);
        out = positions.data();
        ASSERT_EQ(bs->Jacobian_structure(bs->problem_data, nullptr, &out,
                                         QEL_BLOCK_JACOBIAN_L_VARYING_POSITIONS),
                  0);
        std::vector<bool> varying(kNnz[L], false);
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(positions[i] >= 0 && positions[i] < kNnz[L]) << i;
            if (i > 0) {
                ASSERT_LT(positions[i - 1], positions[i]) << i;
            }
            varying[positions[i]] = true;
        }

        const std::vector<double> whole = ask(model, initialization, L);
        std::vector<double> v(kNnz[L], kUntouched);
        double* p = v.data();
        ASSERT_EQ(bs->Jacobian(bs->problem_data, nullptr, &p, QEL_BLOCK_JACOBIAN_L_VARYING_VALUES),
                  0);
        int changed = 0;
        model.prepare(8);
        const std::vector<double> other = ask(model, initialization, L);
        for (int k = 0; k < kNnz[L]; ++k) {
            if (varying[k]) {
                ASSERT_EQ(memcmp(&v[k], &whole[k], sizeof(double)), 0) << "position " << k;
                changed += memcmp(&other[k], &whole[k], sizeof(double)) != 0;
            } else {
                ASSERT_EQ(v[k], kUntouched) << "position " << k;
                ASSERT_EQ(memcmp(&other[k], &whole[k], sizeof(double)), 0) << "position " << k;
            }
        }
        EXPECT_GT(changed, count / 2);
        EXPECT_TRUE(model.lines().empty()) << model.text();
    }
}

/* The part tables that jacobian_init_0 and jacobian_init_0_init hand out
 * hold each registration's sixteen functions in the order of the parts. */
TEST(TornValueAnswers, PartTablesListEachRegistrationsFunctions) {
    jacobian_parts_t* simulation = jacobian_init_0();
    jacobian_parts_t* initialization = jacobian_init_0_init();
    ASSERT_NE(simulation, nullptr);
    ASSERT_NE(initialization, nullptr);
    EXPECT_EQ(simulation->L_eval, L_0_eval);
    EXPECT_EQ(simulation->A12_eval, A12_0_eval);
    EXPECT_EQ(simulation->A21_eval, A21_0_eval);
    EXPECT_EQ(simulation->A22_eval, A22_0_eval);
    EXPECT_EQ(simulation->A22_row, A22_0_row);
    EXPECT_EQ(initialization->L_eval, L_0_eval_init);
    EXPECT_EQ(initialization->A12_eval, A12_0_eval_init);
    EXPECT_EQ(initialization->A21_eval, A21_0_eval_init);
    EXPECT_EQ(initialization->A22_eval, A22_0_eval_init);
    EXPECT_EQ(initialization->L_dim, L_0_dim_init);
    free(simulation);
    free(initialization);
}

/* The four value requests of one solve, traced. */
struct Traced {
    std::vector<zolmar5_trace::Event> events[4];
};
int g_part;
bool g_initialization;
int ask_piece(qel_t* qel) {
    static std::vector<double> v;
    v.assign(kNnz[g_part], 0.0);
    double* p = v.data();
    return (g_initialization ? zolmar5_equ_init::jacobian_0
                             : zolmar5_equ::jacobian_0)(qel, nullptr, &p, kValueCodes[g_part]);
}
Traced trace_values(zolmar5_test::Zolmar5Model& model, bool initialization) {
    Traced t;
    g_initialization = initialization;
    for (g_part = 0; g_part < 4; ++g_part) {
        EXPECT_EQ(model.run_traced(ask_piece, &t.events[g_part]), 0);
    }
    return t;
}

/* Every quotient whose denominator is not a literal is a checked division
 * with the text of the derivative's quotient; nothing else is called but
 * the release of the function's memory mark, last. */
TEST(TornValueAnswers, CheckedDivisionsCarryTheirTexts) {
    BlockModel model(false);
    model.prepare(5);
    for (bool initialization : {false, true}) {
        SCOPED_TRACE(initialization);
        const Traced t = trace_values(model, initialization);
        const int expected_calls[4] = {498, 24, 14, 0};
        const int expected_texts[4] = {349, 24, 8, 0};
        for (int p = 0; p < 4; ++p) {
            auto calls = zolmar5_test::calls(t.events[p]);
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.back().first, "qel_dynamic_function_free");
            calls.pop_back();
            std::set<std::string> texts;
            for (const auto& c : calls) {
                EXPECT_EQ(c.first, "qel_divide_equation");
                texts.insert(c.second);
            }
            EXPECT_EQ((int)calls.size(), expected_calls[p]) << "part " << p;
            EXPECT_EQ((int)texts.size(), expected_texts[p]) << "part " << p;
        }
        /* L: the first text and the first of the steering shaft's nested
         * pairs; A21: the inner and the outer quotient of residual 9. */
        const auto l = zolmar5_test::calls(t.events[L]);
        EXPECT_EQ(l.front().second,
                  "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion."
                  "rRod_a[1] / (vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints."
                  "kingPin.motion.rod_length + vehicle.chassis.frontSuspension.leftLinkage."
                  "steerAndUpperJoints.kingPin.motion.s)");
        const auto a21 = zolmar5_test::calls(t.events[A21]);
        EXPECT_EQ(a21[0].second.size(), 2119u);
        EXPECT_EQ(a21[1].second.size(), 4709u);
        EXPECT_EQ(a21[13].second.size(), 3801u);
        EXPECT_EQ(a21[0].second, a21[12].second);
        EXPECT_EQ(a21[1].second.rfind("(noEvent(if 1 < max(-1, ", 0), 0u);
    }
    EXPECT_TRUE(model.lines().empty()) << model.text();
}

/* The values read parameters and variables computed before the block, never
 * a torn or an iteration variable: L reads 2,375 distinct entries. */
TEST(TornValueAnswers, ValuesReadNothingTheBlockComputes) {
    BlockModel model(false);
    model.prepare(6);
    const Traced t = trace_values(model, false);
    std::set<int> block(torn_block_0_solved, torn_block_0_solved + torn_block_0_n_torn);
    block.insert(torn_block_0_iteration, torn_block_0_iteration + torn_block_0_n);
    for (int p = 0; p < 4; ++p) {
        std::set<int> read;
        for (const zolmar5_trace::Event& e : t.events[p]) {
            EXPECT_NE(e.kind, zolmar5_trace::Kind::Write) << "part " << p << " writes " << e.index;
            if (e.kind == zolmar5_trace::Kind::Read) {
                EXPECT_EQ(block.count(e.index), 0u) << "part " << p << " reads " << e.index;
                read.insert(e.index);
            }
        }
        if (p != L) continue;
        std::map<std::string, int> by_kind;
        for (int i : read) {
            by_kind[i < 6148 ? "independent" : i < 21495 ? "dependent" : i < 21921 ? "boolean"
                    : i < 22033 ? "state" : "algebraic"]++;
        }
        EXPECT_EQ(read.size(), 2375u);
        EXPECT_EQ(by_kind, (std::map<std::string, int>{{"algebraic", 930}, {"boolean", 13},
                                                       {"dependent", 1422}, {"independent", 9},
                                                       {"state", 1}}));
    }
}

/* A zero denominator: the warning names the derivative's text, the value is
 * what the division gives, and the values after it are written all the
 * same. */
TEST(TornValueAnswers, ZeroDenominatorWarnsAndGoesOn) {
    BlockModel model(false);
    model.prepare(7);
    model.at(37675) = 0.0; /* temp_00123655, the front-left upper inner joint's root */
    const std::vector<double> v = ask(model, false, L);
    EXPECT_TRUE(isnan(v[424]));
    for (int k = 425; k < kNnz[L]; ++k) ASSERT_TRUE(isfinite(v[k])) << k;
    EXPECT_EQ(model.count("DivideByZero"), 1) << model.text();
    const std::string text = model.text();
    EXPECT_NE(text.find("\"2 * temp_00123655 * (2 * temp_00123655) ^ 2 / ((2 * temp_00123655) ^ "
                        "2) ^ 2\""),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\"0.00000000000000E+00, 0.00000000000000E+00\""), std::string::npos)
        << text;
}

}  // namespace
