/* The torn multibody block's Jacobian as the sparse torn solver receives it:
 * an instance of the vehicle model whose parameters are the model's own and
 * whose block inputs (the variables that earlier pieces compute) hold
 * reproducible plausible values; the four parts' structure and values asked
 * through either registration's block solver. */
#ifndef TORN_BLOCK_VALUES_FIXTURE_H
#define TORN_BLOCK_VALUES_FIXTURE_H

#include <gtest/gtest.h>
#include <stdint.h>

#include <vector>

#include "Zolmar5_equ/torn_block/torn_block_0_data.h"
#include "Zolmar5_torn_block.h"
#include "qel_block_solver.h"
#include "zolmar5_model.h"

namespace torn_values_test {

enum { L, A12, A21, A22 };
constexpr int kValueCodes[4] = {QEL_BLOCK_JACOBIAN_L_VALUES, QEL_BLOCK_JACOBIAN_A12_VALUES,
                                QEL_BLOCK_JACOBIAN_A21_VALUES, QEL_BLOCK_JACOBIAN_A22_VALUES};
constexpr int kStructureCodes[4][3] = {
    {QEL_BLOCK_JACOBIAN_L_DIMENSIONS, QEL_BLOCK_JACOBIAN_L_COLPTR, QEL_BLOCK_JACOBIAN_L_ROWIND},
    {QEL_BLOCK_JACOBIAN_A12_DIMENSIONS, QEL_BLOCK_JACOBIAN_A12_COLPTR,
     QEL_BLOCK_JACOBIAN_A12_ROWIND},
    {QEL_BLOCK_JACOBIAN_A21_DIMENSIONS, QEL_BLOCK_JACOBIAN_A21_COLPTR,
     QEL_BLOCK_JACOBIAN_A21_ROWIND},
    {QEL_BLOCK_JACOBIAN_A22_DIMENSIONS, QEL_BLOCK_JACOBIAN_A22_COLPTR,
     QEL_BLOCK_JACOBIAN_A22_ROWIND}};

struct Part {
    std::vector<int> dims, col, row;
    std::vector<double> values;
    int nnz() const { return dims[0]; }
    int columns() const { return dims[1]; }
};

class BlockModel : public zolmar5_test::Zolmar5Model {
public:
    explicit BlockModel(bool initialization, int log_level = 3)
        : Zolmar5Model(log_level), initialization_(initialization) {}

    qel_block_residual_t* block() {
        return initialization_ ? qel()->dae_init_block_residuals[0] : qel()->dae_block_residuals[0];
    }
    qel_block_residual_func_t function() {
        return initialization_ ? dae_init_block_0 : dae_block_0;
    }

    /* The model's parameters, and every variable that the block reads but
     * does not compute (the results of earlier pieces) a value in
     * [0.5, 1.5) from the seed: lengths, rod sums and aux2 terms are then
     * far from zero. */
    void prepare(uint64_t seed) {
        ASSERT_EQ(evaluate_parameters(), 0) << text();
        std::vector<zolmar5_trace::Event> events;
        std::vector<double> x(torn_block_0_n, 0.0), r(torn_block_0_n);
        ASSERT_EQ(residual_traced(x.data(), r.data(), &events), 0) << text();
        uint64_t s = seed * 0x9E3779B97F4A7C15ull + 1;
        for (int i : zolmar5_test::inputs(events)) {
            s ^= s << 13;
            s ^= s >> 7;
            s ^= s << 17;
            if (i >= kFirstAlgebraic) at(i) = 0.5 + (double)(s >> 11) / 9007199254740992.0;
        }
        clear_log();
    }

    /* The residuals at x (write-back included). */
    int residual(double* x, double* r) {
        call_ = {function(), x, r};
        return run(trampoline);
    }
    int residual_traced(double* x, double* r, std::vector<zolmar5_trace::Event>* events) {
        call_ = {function(), x, r};
        return run_traced(trampoline, events);
    }

    /* One request of the block solver's structure or value callback. */
    int structure(int code, int* out) {
        qel_block_solver_t* bs = block()->block_solver;
        int* p = out;
        return bs->Jacobian_structure(bs->problem_data, nullptr, &p, code);
    }
    int values(int code, double* out) {
        qel_block_solver_t* bs = block()->block_solver;
        double* p = out;
        return bs->Jacobian(bs->problem_data, nullptr, &p, code);
    }

    /* The four parts, structure and values, as the solver asks for them. */
    std::vector<Part> parts() {
        std::vector<Part> out(4);
        for (int p = 0; p < 4; ++p) {
            Part& part = out[p];
            part.dims.resize(3);
            EXPECT_EQ(structure(kStructureCodes[p][0], part.dims.data()), 0);
            part.col.resize(part.dims[1] + 1);
            part.row.resize(part.dims[0]);
            EXPECT_EQ(structure(kStructureCodes[p][1], part.col.data()), 0);
            EXPECT_EQ(structure(kStructureCodes[p][2], part.row.data()), 0);
            part.values.assign(part.dims[0], NAN);
            EXPECT_EQ(values(kValueCodes[p], part.values.data()), 0);
        }
        return out;
    }

    static constexpr int kFirstAlgebraic = 22038;

private:
    struct Call {
        qel_block_residual_func_t f;
        double* x;
        double* r;
    };
    static Call call_;
    static int trampoline(qel_t* qel) {
        return call_.f(qel, call_.x, call_.r, QEL_BLOCK_MODE_RESIDUAL);
    }
    bool initialization_;
};
inline BlockModel::Call BlockModel::call_;

/* A22 - A21 L^-1 A12, dense, row by row, by forward substitution through L
 * (diagonal first in every column). */
inline std::vector<double> reduced_matrix(const std::vector<Part>& p) {
    const int n = p[A22].columns();
    const int nt = p[L].columns();
    std::vector<double> m((size_t)n * n, 0.0), w(nt);
    for (int k = 0; k < n; ++k) {
        std::fill(w.begin(), w.end(), 0.0);
        for (int q = p[A12].col[k]; q < p[A12].col[k + 1]; ++q) w[p[A12].row[q]] = p[A12].values[q];
        for (int j = 0; j < nt; ++j) {
            if (w[j] == 0.0) continue;
            w[j] /= p[L].values[p[L].col[j]];
            for (int q = p[L].col[j] + 1; q < p[L].col[j + 1]; ++q)
                w[p[L].row[q]] -= p[L].values[q] * w[j];
        }
        for (int j = 0; j < nt; ++j)
            for (int q = p[A21].col[j]; q < p[A21].col[j + 1]; ++q)
                m[(size_t)p[A21].row[q] * n + k] -= p[A21].values[q] * w[j];
        for (int q = p[A22].col[k]; q < p[A22].col[k + 1]; ++q)
            m[(size_t)p[A22].row[q] * n + k] += p[A22].values[q];
    }
    return m;
}

struct System {
    const char* name;
    bool initialization;
};
inline std::string system_name(const ::testing::TestParamInfo<System>& info) {
    return info.param.name;
}
#define TORN_VALUES_SYSTEMS                                                                  \
    ::testing::Values(torn_values_test::System{"Simulation", false},                         \
                      torn_values_test::System{"Initialization", true}),                     \
        torn_values_test::system_name

}  // namespace torn_values_test

#endif
