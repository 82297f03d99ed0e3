/* Piece 1's four calls of compiled frame functions: how often, where in
 * the piece, and with which argument records. The test executable is
 * linked with both functions wrapped (see CMakeLists.txt), so every call
 * passes through a recorder here before the real function runs. */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linkage_blocks_support.h"
#include "qel_array_none.h"

namespace {

struct Record {
    int num_dims, num_elems, num_elems_alloced;
    std::vector<int> size;
    std::vector<double> values;
    const double* storage;
};

struct Call {
    size_t event;   /* trace events recorded before the call */
    std::vector<Record> arguments;
};

std::vector<Call> g_matrix_calls;
std::vector<Call> g_orthogonal_calls;

Record recorded(const qel_array_t* a) {
    Record r{a->num_dims, a->num_elems, a->num_elems_alloced, {}, {}, a->var};
    if (a->size != nullptr) r.size.assign(a->size, a->size + a->num_dims);
    if (a->var != nullptr) r.values.assign(a->var, a->var + a->num_elems);
    return r;
}

}  // namespace

extern "C" {
void __real__Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_(
    qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T);
void __real__Z61func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7P5qel_tP12_qel_array_tS2_(
    qel_t* qel, qel_array_t* v, qel_array_t* n);

void __wrap__Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_(
    qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T) {
    g_matrix_calls.push_back(
        {zolmar5_trace::recorder().events.size(), {recorded(n_x), recorded(n_y), recorded(T)}});
    __real__Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_(
        qel, n_x, n_y, T);
}

void __wrap__Z61func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7P5qel_tP12_qel_array_tS2_(
    qel_t* qel, qel_array_t* v, qel_array_t* n) {
    g_orthogonal_calls.push_back(
        {zolmar5_trace::recorder().events.size(), {recorded(v), recorded(n)}});
    __real__Z61func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7P5qel_tP12_qel_array_tS2_(
        qel, v, n);
}
}

namespace {

using dependent_test::Events;
using zolmar5_test::Zolmar5Model;

/* The last entry written before event position `at`, and the first after. */
std::pair<int, int> writes_around(const Events& events, size_t at) {
    int before = -1, after = -1;
    for (size_t i = 0; i < events.size(); ++i) {
        if (events[i].kind != zolmar5_trace::Kind::Write) continue;
        if (i < at) before = events[i].index;
        if (i >= at && after < 0) after = events[i].index;
    }
    return {before, after};
}

class CompiledCalls : public ::testing::Test {
protected:
    void SetUp() override {
        g_matrix_calls.clear();
        g_orthogonal_calls.clear();
    }
    Zolmar5Model model;
};

TEST_F(CompiledCalls, Piece0CallsNoCompiledFunction) {
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_0), 0);
    EXPECT_TRUE(g_matrix_calls.empty());
    EXPECT_TRUE(g_orthogonal_calls.empty());
}

TEST_F(CompiledCalls, EachCallStandsRightBeforeTheStoreOfItsResult) {
    Events events = dependent_test::run_traced(model, model_init_eval_dependent_parameters_1);
    ASSERT_EQ(g_matrix_calls.size(), 2u);
    ASSERT_EQ(g_orthogonal_calls.size(), 2u);
    EXPECT_EQ(writes_around(events, g_matrix_calls[0].event), std::make_pair(7527, 7528));
    EXPECT_EQ(writes_around(events, g_matrix_calls[1].event), std::make_pair(7542, 7543));
    EXPECT_EQ(writes_around(events, g_orthogonal_calls[0].event), std::make_pair(7590, 7591));
    EXPECT_EQ(writes_around(events, g_orthogonal_calls[1].event), std::make_pair(7607, 7608));
}

TEST_F(CompiledCalls, ArgumentRecordsAreThePiecesOwnPerCallSite) {
    model.at(2177) = 0.3;
    model.at(2181) = 0.7;
    ASSERT_EQ(model.run(model_init_eval_dependent_parameters_1), 0);
    ASSERT_EQ(g_matrix_calls.size(), 2u);
    ASSERT_EQ(g_orthogonal_calls.size(), 2u);
    for (const Call& c : g_matrix_calls) {
        const Record& n_x = c.arguments[0];
        const Record& n_y = c.arguments[1];
        const Record& T = c.arguments[2];
        EXPECT_EQ(n_x.num_dims, 1);
        EXPECT_EQ(n_x.num_elems, 3);
        EXPECT_EQ(n_x.num_elems_alloced, 0);
        EXPECT_EQ(n_x.size, std::vector<int>{3});
        EXPECT_EQ(n_x.values, (std::vector<double>{0.3, 0, 0}));
        EXPECT_EQ(n_y.values, (std::vector<double>{0, 0.7, 0}));
        EXPECT_EQ(T.num_dims, 2);
        EXPECT_EQ(T.num_elems, 9);
        EXPECT_EQ(T.num_elems_alloced, 0);
        EXPECT_EQ(T.size, (std::vector<int>{3, 3}));
        EXPECT_EQ(T.values, std::vector<double>(9, 0.0)) << "output storage starts zeroed";
    }
    EXPECT_NE(g_matrix_calls[0].arguments[2].storage, g_matrix_calls[1].arguments[2].storage);
    EXPECT_EQ(g_orthogonal_calls[0].arguments[0].values,
              (std::vector<double>{model.at(2235), model.at(2236), model.at(2237)}));
    EXPECT_EQ(g_orthogonal_calls[1].arguments[0].values,
              (std::vector<double>{-0.04999999999999999, 0.5925, 0.093}));
    for (const Call& c : g_orthogonal_calls) {
        for (const Record& r : c.arguments) {
            EXPECT_EQ(r.num_dims, 1);
            EXPECT_EQ(r.num_elems, 3);
            EXPECT_EQ(r.size, std::vector<int>{3});
        }
    }
    EXPECT_NE(g_orthogonal_calls[0].arguments[1].storage, g_orthogonal_calls[1].arguments[1].storage);
    /* The first row of the matrix: the unit x-axis along n_x. */
    EXPECT_EQ(model.at(7528), 1.0);
    EXPECT_EQ(model.at(7543), 1.0);
}

/* The kinds of piece 1's statements, read from its trace: a statement is
 * the reads and calls before a run of writes. With every parameter
 * distinct, a copy is a single write equal to its single read, a block
 * copy a run of writes equal to as many reads in order. */
TEST_F(CompiledCalls, Piece1StatementKinds) {
    for (int i = 131; i <= 6147; ++i) model.at(i) = 0.5 + 0.001 * (i % 997);
    Events events = dependent_test::run_traced(model, model_init_eval_dependent_parameters_1);
    std::vector<size_t> compiled;
    for (const Call& c : g_matrix_calls) compiled.push_back(c.event);
    for (const Call& c : g_orthogonal_calls) compiled.push_back(c.event);
    int copies = 0, block_copies = 0, block_copy_values = 0, normalised = 0, divisions = 0,
        compiled_values = 0, other = 0;
    size_t begin = 0;
    while (begin < events.size()) {
        size_t first_write = begin;
        while (first_write < events.size() && events[first_write].kind != zolmar5_trace::Kind::Write) {
            ++first_write;
        }
        if (first_write == events.size()) break;
        size_t end = first_write;
        while (end < events.size() && events[end].kind == zolmar5_trace::Kind::Write) ++end;
        std::vector<int> reads;
        bool root = false, division = false, from_function = false;
        for (size_t i = begin; i < first_write; ++i) {
            const zolmar5_trace::Event& e = events[i];
            if (e.kind == zolmar5_trace::Kind::Read) reads.push_back(e.index);
            if (e.kind == zolmar5_trace::Kind::Call) {
                root |= std::string(e.name) == "qel_sqrt_equation";
                division |= std::string(e.name) == "qel_divide_equation";
            }
        }
        for (size_t at : compiled) from_function |= at >= begin && at <= first_write;
        const int n = (int)(end - first_write);
        bool equal = (int)reads.size() == n;
        for (int k = 0; equal && k < n; ++k) {
            equal = model.at(events[first_write + k].index) == model.at(reads[k]);
        }
        if (from_function) {
            compiled_values += n;
        } else if (root) {
            normalised += n;
        } else if (division) {
            divisions += n;
        } else if (equal && n == 1) {
            ++copies;
        } else if (equal) {
            ++block_copies;
            block_copy_values += n;
            EXPECT_EQ(n, 3) << "block copy at z[" << events[first_write].index << "]";
        } else {
            other += n;
        }
        begin = end;
    }
    /* Every vector that a section copies element by element (toFrameN[1].r
     * of the arms, the upright, the steering lever and the stabilizer links,
     * the upper arms' mountA) counts as three copies. */
    EXPECT_EQ(copies, 320);
    EXPECT_EQ(block_copies, 76);
    EXPECT_EQ(block_copy_values, 228);
    EXPECT_EQ(normalised, 333);
    EXPECT_EQ(divisions, 5);
    EXPECT_EQ(compiled_values, 12);
    EXPECT_EQ(other, 53);
}

}  // namespace
